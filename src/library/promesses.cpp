/*
 * Looks up promises by number in the generated tables and turns one into an HTML page or a
 * plain-text copy. A number is valid from 1 to NombrePromesses. ReferencePromesse maps it to its
 * reference, and TitrePromesse maps it to the title of the theme whose range holds it.
 * TiragePromesse turns a generator value into a number, and AfficherPromesse draws one when given
 * 0, then splits the reference into book and chapter-verse parts and reads it in the chosen
 * version.
 */
#include "library/promesses.h"

#include "library/livres_dates.h"
#include "library/promesses_table.h"
#include "model/catalogues.h"
#include "model/livres.h"
#include "modules/conteneur.h"
#include "pages/copie.h"
#include "pages/pagesreferences.h"
#include "pages/squelette.h"
#include "runtime/messages.h"

#include <QtGlobal>

#include <cstdlib>

using pages::Ajouter;

namespace {

// Takes a qint64 so that a number too large for an int is rejected instead of being truncated into
// range.
bool Promesse(qint64 n)
{
    return n >= 1 && n <= data::NombrePromesses;
}

} // namespace

namespace data {

QByteArray ReferencePromesse(qint64 n)
{
    if (!Promesse(n))
        return QByteArray();
    return QByteArray(tables::promesses[n - 1]);
}

QByteArray TitrePromesse(qint64 n)
{
    // Empty but not null, unlike the null from ReferencePromesse.
    if (!Promesse(n))
        return QByteArray("");
    // A linear scan of the themes; the first theme whose first-to-last range holds n gives the
    // title.
    for (const tables::ThemePromesses& t : tables::themesPromesses)
        if (n >= t.premiere && n <= t.derniere)
            return QByteArray(t.titre);
    return QByteArray("");
}

int TiragePromesse(qint64 r)
{
    // Each promise takes an equal share of the 2^31 values, give or take
    // one value; the last promise is as likely as the others.
    const qint64 valeurs = qint64(RAND_MAX) + 1;
    // Out-of-range values are clamped first. r = 0 gives 0 * 867 / (RAND_MAX + 1) + 1 = 1. r =
    // RAND_MAX gives 866 + 1 = 867, because RAND_MAX * 867 stays below (RAND_MAX + 1) * 867.
    const qint64 n = qBound<qint64>(0, r, RAND_MAX) * NombrePromesses / valeurs + 1;
    return int(qBound<qint64>(1, n, NombrePromesses));
}

int TirerPromesse()
{
    return TiragePromesse(bibliotheque::Aleatoire());
}

bool AfficherPromesse(int version, QByteArray& reference, const QByteArray& filtre, qint64& numero,
                      const QString& nomPage)
{
    if (numero == 0)
        numero = TirerPromesse();
    // A number outside the range keeps the caller's reference, which is then split and read as
    // given.
    if (Promesse(numero))
        reference = ReferencePromesse(numero);
    const pages::ReferenceDecoupee r = pages::DecouperReference(reference);
    const int livre = NumeroLivre(r.livre);
    // A book number of 0 ends the call after the message, before the page is built or written.
    if (livre == 0) {
        outils::Message(QStringLiteral("NOM DE LIVRE INCORRECT !"));
        return false;
    }
    QByteArray page = pages::DebutPage();
    Ajouter(page, "<title>%s %s (%s) (promesse)</title>\n</head>\n<body>\n",
            {pages::NomLivre(livre), pages::TexteHtml(r.chapitresVersets), pages::NomVersion(version)});
    Ajouter(page, "<h1>%s</h1>\n", {pages::NomVersion(version)});
    Ajouter(page, "<h3><i>%s</i></h3>\n", {TitrePromesse(numero)});
    LireReference(page, version, livre, r.chapitresVersets, filtre);
    page += pages::FinPage;
    return EcrireFichier(nomPage, page);
}

QByteArray TextePromesse(int version, qint64 numero)
{
    // For a number outside the range, the reader receives a null reference.
    const QByteArray texte = LireReferenceSansMarqueurs(version, ReferencePromesse(numero), false);
    if (texte.isNull())
        return QByteArray();
    QByteArray copie = pages::Format("<<<%s>>>\n\n<%s>\n\n", {NomVersionUtf8(version), TitrePromesse(numero)});
    return copie + texte;
}

} // namespace data
