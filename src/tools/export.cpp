#include "tools/export.h"

#include "model/catalogues.h"
#include "model/livres.h"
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
    // The table of contents is read once for the whole export. A container
    // that is missing or has none would give a file without text for every
    // book: refuse before writing anything.
    find::ChapitresConteneur chapitres(NomFichierVersion(version));
    if (!chapitres.Valide()) {
        outils::Message(QStringLiteral("Cette bible n'est pas disponible !"));
        return false;
    }

    const QString dossier = DossierExport(version);
    QDir().mkpath(dossier);
    const QVector<int> livres = LivresDisponibles(version);
    for (int livre = 1; livre <= NombreLivres; ++livre) {
        if (livre >= livres.size() || livres.at(livre) == 0)
            continue;
        const QString nom = NomLivre(livre);
        const QString chemin = dossier + QLatin1Char('/') + nom + QStringLiteral(".html");
        if (!outils::EcrireFichierSur(chemin, PageExportLivre(nom, TexteExportLivre(chapitres, livre)))) {
            outils::Message(QStringLiteral("IMPOSSIBLE D'ÉCRIRE LE FICHIER %1 !").arg(chemin));
            return false;
        }
    }
    outils::Message(QStringLiteral("Bible exportée en HTML dans le dossier vm3 de l'application."));
    return true;
}

} // namespace data
