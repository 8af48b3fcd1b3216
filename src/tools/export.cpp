#include "tools/export.h"

#include "model/catalogues.h"
#include "model/livres.h"
#include "modules/conteneur.h"
#include "modules/lecteurs.h"
#include "runtime/globals.h"
#include "runtime/messages.h"
#include "search/chapitres.h"
#include "tools/fichiers.h"

#include <QDir>
#include <QVector>

namespace data {

namespace {

// The book's chapters 1 to its chapter count as the container stores them,
// each present chapter but chapter 1 after two line feeds. `manquant`
// receives the first chapter missing before the version's last chapter of
// the book (data::ChapitreManquant), 0 when none is.
QByteArray TexteExportLivre(find::ChapitresConteneur& chapitres, int livre, int& manquant)
{
    QByteArray texte;
    const int nombre = NombreChapitres(livre);
    const int dernier = DernierChapitre(chapitres.Ouvert(), livre);
    manquant = dernier == 0 ? 1 : 0;
    for (int c = 1; c <= nombre; ++c) {
        const QByteArray chapitre = chapitres.Chapitre(livre, c);
        if (chapitre.isNull()) {
            if (c <= dernier && manquant == 0)
                manquant = c;
            continue;
        }
        if (c > 1)
            texte += "\n\n";
        texte += chapitre;
    }
    return texte;
}

} // namespace

QString DossierExport(int version)
{
    return vm3Dir + QLatin1Char('/') + NomVersion(version);
}

QByteArray PageExportLivre(const QString& nomLivre, const QByteArray& texte)
{
    QByteArray page = "<!doctype html>\n<html>\n<head>\n"
                      "<meta http-equiv=\"content-type\" content=\"text/html; charset=utf-8\" />\n"
                      "<link rel=\"stylesheet\" type=\"text/css\" href=\"styles.css\" />\n";
    page += "<title>" + nomLivre.toUtf8() + "</title>\n";
    page += "</head>\n<body>\n";
    page += texte;
    page += "\n</body>\n</html>";
    return page;
}

bool ExporterHTML(int version)
{
    // The table of contents is read once for the whole export, and every
    // book is read before any file is written: a container that is missing,
    // has no table, holds a chapter that cannot be read or lacks one of a
    // book it holds would give files without their text, and an export said
    // to have succeeded.
    find::ChapitresConteneur chapitres(NomFichierVersion(version));
    if (!chapitres.Valide()) {
        outils::Message(chapitres.Endommage() ? MessageBibleIllisible(version)
                                              : QStringLiteral("Cette bible n'est pas disponible !"));
        return false;
    }
    const QVector<int> livres = LivresDisponibles(version);
    QVector<QByteArray> textes(NombreLivres + 1);
    int livreManquant = 0, chapitreManquant = 0;
    for (int livre = 1; livre <= NombreLivres; ++livre) {
        if (livre >= livres.size() || livres.at(livre) == 0)
            continue;
        int manquant = 0;
        textes[livre] = TexteExportLivre(chapitres, livre, manquant);
        if (manquant != 0 && livreManquant == 0) {
            livreManquant = livre;
            chapitreManquant = manquant;
        }
        if (chapitres.Endommage()) {
            outils::Message(MessageBibleIllisible(version));
            return false;
        }
    }
    if (livreManquant != 0) {
        outils::Message(MessageChapitreManquant(chapitres.Ouvert(), version, livreManquant, chapitreManquant));
        return false;
    }

    const QString dossier = DossierExport(version);
    QDir().mkpath(dossier);
    for (int livre = 1; livre <= NombreLivres; ++livre) {
        if (livre >= livres.size() || livres.at(livre) == 0)
            continue;
        const QString nom = NomLivre(livre);
        const QString chemin = dossier + QLatin1Char('/') + nom + QStringLiteral(".html");
        if (!outils::EcrireFichierSur(chemin, PageExportLivre(nom, textes.at(livre)))) {
            outils::Message(QStringLiteral("IMPOSSIBLE D'ÉCRIRE LE FICHIER %1 !").arg(chemin));
            return false;
        }
        // Written: its text is no longer needed.
        textes[livre] = QByteArray();
    }
    outils::Message(QStringLiteral("Bible exportée en HTML dans le dossier vm3 de l'application."));
    return true;
}

} // namespace data
