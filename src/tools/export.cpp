#include "tools/export.h"

#include "model/catalogues.h"
#include "model/livres.h"
#include "modules/conteneur.h"
#include "runtime/globals.h"
#include "runtime/messages.h"
#include "search/chapitres.h"
#include "tools/fichiers.h"

#include <QDir>
#include <QVector>

namespace data {

namespace {

// The book's chapters 1 to its chapter count as the container stores them,
// each present chapter but chapter 1 after two line feeds.
QByteArray TexteExportLivre(find::ChapitresConteneur& chapitres, int livre)
{
    QByteArray texte;
    const int nombre = NombreChapitres(livre);
    for (int c = 1; c <= nombre; ++c) {
        const QByteArray chapitre = chapitres.Chapitre(livre, c);
        if (chapitre.isNull())
            continue;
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
    // has no table, or holds a chapter that cannot be read would give files
    // without their text, and an export said to have succeeded.
    find::ChapitresConteneur chapitres(NomFichierVersion(version));
    if (!chapitres.Valide()) {
        outils::Message(chapitres.Endommage() ? MessageBibleIllisible(version)
                                              : QStringLiteral("Cette bible n'est pas disponible !"));
        return false;
    }
    const QVector<int> livres = LivresDisponibles(version);
    QVector<QByteArray> textes(NombreLivres + 1);
    for (int livre = 1; livre <= NombreLivres; ++livre) {
        if (livre >= livres.size() || livres.at(livre) == 0)
            continue;
        textes[livre] = TexteExportLivre(chapitres, livre);
        if (chapitres.Endommage()) {
            outils::Message(MessageBibleIllisible(version));
            return false;
        }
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
