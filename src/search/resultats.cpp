/*
 * Composes the pages of the search result windows: each composer hands the writing to a data::
 * page writer and passes its outcome through PageEcrite, which removes the page file when writing
 * failed so that no stale page stays in place.
 */
#include "search/resultats.h"

#include "model/livres.h"
#include "modules/conteneur.h"
#include "pages/pagessimples.h"
#include "pages/speciales.h"
#include "runtime/globals.h"

#include <QFile>

namespace find {

QByteArray FiltreNotes(QByteArray filtre, bool notes)
{
    // Characters 3 and 4 switch together; a filter of five characters or fewer is returned
    // unchanged.
    if (filtre.size() > 4)
        filtre[3] = filtre[4] = notes ? '1' : '0';
    return filtre;
}

bool PageEcrite(bool ecrite, const QString& page)
{
    // The file is removed only when outils::NomSimple accepts the page name.
    if (!ecrite && outils::NomSimple(page))
        QFile::remove(resDir + QLatin1Char('/') + page);
    return ecrite;
}

bool ComposerResultat(int version, const QString& reference, int option, const QByteArray& filtre,
                      const QStringList& mots, const QString& page)
{
    // The reference, such as "GEN1.5", is split into its book code, chapter and verse.
    const pages::Touche t = pages::DecouperTouche(reference.toUtf8());
    const int livre = data::NumeroLivre(t.code);
    // A verse whose text filters to nothing still gets its own page, with
    // its heading, rather than leaving the previous hit's page in place.
    return PageEcrite(data::AfficherVerset(version, livre, t.chapitre, t.verset, option, filtre, mots, page)
                          || data::EcrireFichierVersetRecherche(page, QByteArray(), version, livre, t.chapitre,
                                                                t.verset),
                      page);
}

bool ComposerGroupes(const QByteArray& mot, int version, int option, const QStringList& mots,
                     const QStringList& refs, const QString& page)
{
    return PageEcrite(data::AfficherVersetsRegroupes(mot, version, option, mots, refs, page), page);
}

} // namespace find
