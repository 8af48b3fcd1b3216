/*
 * Builds the one-year plan's day page and its plain-text copy from the date shown. DateAffichee
 * moves today by the click offset, JourPlan turns that date into a plan day, and ReferencesUnAn
 * takes that day's four references from the generated table. Each reference is then read in the
 * chosen version. AfficherBibleUnAn writes an HTML page through the page helpers, while
 * TexteBibleUnAn returns text; both stop at an invalid date before reading anything. The weekday
 * and month tables feed the date line that both of them show.
 */
#include "library/plan.h"

#include "library/plan_table.h"
#include "model/livres.h"
#include "modules/conteneur.h"
#include "modules/filtre.h"
#include "modules/lecteurs.h"
#include "pages/copie.h"
#include "pages/pagesreferences.h"
#include "pages/squelette.h"
#include "runtime/horloge.h"

#include <limits>

using pages::Ajouter;

namespace {

// Indexed by Qt's dayOfWeek minus one, so Monday comes first.
const char* const jours[] = {"Lundi", "Mardi", "Mercredi", "Jeudi", "Vendredi", "Samedi", "Dimanche"};
// Indexed by the month number minus one.
const char* const mois[] = {"janvier", "février", "mars",      "avril",   "mai",      "juin",
                            "juillet", "août",    "septembre", "octobre", "novembre", "décembre"};

} // namespace

namespace data {

QList<QByteArray> ReferencesUnAn(int jour)
{
    // Plan days count from 1. Day 0, which JourPlan gives for an invalid date, and any day past
    // the table give an empty list, so the loops below add no reading.
    if (jour < 1 || jour > tables::JoursPlan)
        return {};
    const tables::LignePlan& l = tables::planUnAn[jour - 1];
    return {l.ancienTestament, l.psaume, l.proverbes, l.nouveauTestament};
}

int JourPlan(const QDate& date)
{
    if (!date.isValid())
        return 0;
    // Only the last day of a leap year, day of year 366, is capped; it repeats the readings of day
    // 365.
    return qMin(date.dayOfYear(), JoursPlanUnAn);
}

QByteArray DayString(int jour)
{
    return jour >= 1 && jour <= 7 ? QByteArray(jours[jour - 1]) : QByteArray();
}

QByteArray MonthString(int m)
{
    return m >= 1 && m <= 12 ? QByteArray(mois[m - 1]) : QByteArray();
}

QByteArray LigneDate(const QDate& date)
{
    return pages::Format("%s %d %s %d",
                         {DayString(date.dayOfWeek()), date.day(), MonthString(date.month()), date.year()});
}

QDate DateAffichee(qint64 decalage)
{
    const QDate aujourdhui = outils::Aujourdhui();
    // The day offset moves by one per click, but its sum with the Julian
    // day must not overflow whatever it holds.
    const qint64 jd = aujourdhui.toJulianDay();
    // Each bound is the limit minus the offset, a subtraction that cannot itself overflow. For
    // example, an offset of 10 with a Julian day less than 10 below the maximum returns an invalid
    // date instead of wrapping.
    if ((decalage > 0 && jd > std::numeric_limits<qint64>::max() - decalage)
        || (decalage < 0 && jd < std::numeric_limits<qint64>::min() - decalage))
        return QDate();
    return QDate::fromJulianDay(jd + decalage);
}

bool AfficherBibleUnAn(int version, const QByteArray& filtre, const QString& nomPage, qint64 decalage)
{
    const QDate date = DateAffichee(decalage);
    if (!date.isValid())
        return false;
    const QByteArray ligne = LigneDate(date);

    QByteArray page = pages::DebutPage();
    Ajouter(page, "<title>La Bible en un an (%s)</title>\n</head>\n<body>\n", {ligne});
    page += "<h1>La Bible en un an</h1>\n";
    Ajouter(page, "<h1><i>%s</i></h1>\n", {ligne});
    Ajouter(page, "<h1>%s</h1>\n", {pages::NomVersion(version)});
    for (const QByteArray& reference : ReferencesUnAn(JourPlan(date))) {
        const pages::ReferenceDecoupee r = pages::DecouperReference(reference);
        const int livre = NumeroLivre(r.livre);
        const QByteArray texte = LireReference(version, livre, r.chapitresVersets);
        // A reading the version lacks (its book, or the passage in its
        // module) says so at its place, as its copy does; one of a module
        // that cannot be opened adds nothing.
        const QByteArray absent =
            texte.isNull() ? pages::AvisAbsence(version, pages::LieuReference(livre, r.chapitresVersets))
                           : QByteArray();
        // The reading's heading is skipped along with its text, so a module that cannot be opened
        // leaves no trace on the page.
        if (texte.isNull() && absent.isEmpty())
            continue;
        Ajouter(page, "<h1>%s %s</h1>\n", {pages::NomLivre(livre), pages::RegleTiret(r.chapitresVersets)});
        // Only a real text goes through the display filter and Equilibrer; an absence notice is
        // inserted unchanged.
        page += absent.isEmpty() ? Equilibrer(Filtrer(texte, filtre)) : absent;
    }
    page += pages::FinPage;
    return EcrireFichier(nomPage, page);
}

QByteArray TexteBibleUnAn(int version, qint64 decalage)
{
    const QDate date = DateAffichee(decalage);
    if (!date.isValid())
        return QByteArray();
    QByteArray copie = "<<<La Bible en un an>>>\n";
    Ajouter(copie, "<%s>\n<<<%s>>>\n", {LigneDate(date), pages::NomVersion(version)});
    // A reading whose passage cannot be read adds nothing, but the blank
    // lines around it stay.
    const char* avant = "\n";
    // The first reading gets one newline after the header lines, and each later reading gets two.
    for (const QByteArray& reference : ReferencesUnAn(JourPlan(date))) {
        copie += avant;
        copie += LireReferenceSansMarqueurs(version, reference, false);
        avant = "\n\n";
    }
    return copie;
}

} // namespace data
