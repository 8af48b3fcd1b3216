// The reading plan and the promises:
//   vmdev page plan [-f FILTER] YYYY-MM-DD ABBR OUT.html   the plan's page of that day
//   vmdev copy plan YYYY-MM-DD ABBR                         the copy made on that day
//   vmdev page promise [-f FILTER] N ABBR OUT.html          the page of promise N (0 draws)
//   vmdev promise N                                         reference and theme title (0 draws)
// The date stands for "today": the plan's page and copy always show today.

#include "vmdev/vmdev.h"

#include "library/plan.h"
#include "library/promesses.h"
#include "runtime/horloge.h"

#include <QDate>

namespace {

QDate Date(const QString& texte)
{
    return QDate::fromString(texte, Qt::ISODate);
}

// A promise number 0 to 867; a text that is no number is a usage error, a
// number that names no promise is refused.
qint64 Numero(const QString& texte)
{
    bool nombre = false;
    const qint64 n = texte.toLongLong(&nombre);
    if (!nombre)
        throw vmdev::Usage();
    if (n < 0 || n > data::NombrePromesses)
        throw vmdev::Refus((QStringLiteral("Promesse inconnue : ") + texte).toStdString());
    return n;
}

// The page kinds take the display options (-f) alone.
void SansMiseEnPage(const vmdev::Arguments& a)
{
    if (a.interlineaire || a.sansVersion)
        throw vmdev::Usage();
}

int pagePlan(const QStringList& arguments)
{
    return vmdev::Executer("page", [&] {
        vmdev::Arguments a(arguments);
        SansMiseEnPage(a);
        a.attendre(3);
        const QDate date = Date(a.texte());
        if (!date.isValid())
            throw vmdev::Usage();
        const int version = a.version();
        outils::FixerAujourdhui(date);
        return vmdev::ComposerPage(a.texte(), [&](const QString& page) {
            return data::AfficherBibleUnAn(version, a.filtre, page, 0);
        });
    });
}

int copiePlan(const QStringList& arguments)
{
    return vmdev::Executer("copy", [&] {
        vmdev::Arguments a(arguments);
        // The copy takes no option.
        if (a.mots.size() != arguments.size())
            throw vmdev::Usage();
        a.attendre(2);
        const QDate date = Date(a.texte());
        if (!date.isValid())
            throw vmdev::Usage();
        const int version = a.version();
        outils::FixerAujourdhui(date);
        return vmdev::ImprimerCopie(data::TexteBibleUnAn(version));
    });
}

int pagePromesse(const QStringList& arguments)
{
    return vmdev::Executer("page", [&] {
        vmdev::Arguments a(arguments);
        SansMiseEnPage(a);
        a.attendre(3);
        qint64 numero = Numero(a.texte());
        const int version = a.version();
        QByteArray reference;
        return vmdev::ComposerPage(a.texte(), [&](const QString& page) {
            return data::AfficherPromesse(version, reference, a.filtre, numero, page);
        });
    });
}

int commandePromesse(const QStringList& arguments)
{
    return vmdev::Executer("promise", [&] {
        if (arguments.size() != 1)
            throw vmdev::Usage();
        qint64 numero = Numero(arguments.at(0));
        if (numero == 0)
            numero = data::TirerPromesse();
        vmdev::out() << QString::fromUtf8(data::ReferencePromesse(numero)) << "\t"
                     << QString::fromUtf8(data::TitrePromesse(numero)) << "\n";
        return 0;
    });
}

const VmdevGenre pageDuPlan("page", "plan", "plan YYYY-MM-DD ABBR  (the reading plan of that day)", &pagePlan);
const VmdevGenre copieDuPlan("copy", "plan", "plan YYYY-MM-DD ABBR  (the readings copied on that day)", &copiePlan);
const VmdevGenre pagePromise("page", "promise", "promise N ABBR  (promise N, 0 draws one)", &pagePromesse);
const VmdevCommande promesse("promise", "vmdev promise N  (reference and theme title of promise N; 0 draws one)",
                             &commandePromesse);

} // namespace
