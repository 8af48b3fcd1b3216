#include "tools/export.h"

#include "app/globals.h"
#include "app/messages.h"
#include "model/catalogues.h"
#include "model/livres.h"
#include "modules/conteneur.h"
#include "modules/lecteurs.h"
#include "tools/fichiers.h"

#include <QDir>
#include <QFile>
#include <QVector>

namespace data {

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

QByteArray TexteExportLivre(const QString& conteneur, int livre, int* lus)
{
    QByteArray texte;
    int nombre = 0;
    const int chapitres = NombreChapitres(livre);
    for (int c = 1; c <= chapitres; ++c) {
        const QByteArray chapitre = LireChapitre(conteneur, livre, c);
        if (chapitre.isNull())
            continue;
        if (c > 1)
            texte += "\n\n";
        texte += chapitre;
        ++nombre;
    }
    if (lus)
        *lus = nombre;
    return texte;
}

bool ExporterHTML(int version)
{
    const QString conteneur = NomFichierVersion(version);
    // A container that is missing or has no table of contents would give a
    // file without text for every book: refuse before writing anything.
    QFile fichier(conteneur);
    qint64 adresseToc = 0;
    qint64 tailleToc = 0;
    if (!conteneur.isEmpty() && fichier.open(QIODevice::ReadOnly))
        AdresseTOC(fichier, adresseToc, tailleToc);
    fichier.close();
    if (tailleToc <= 0) {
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
        if (!outils::EcrireFichierSur(chemin, PageExportLivre(nom, TexteExportLivre(conteneur, livre)))) {
            outils::Message(QStringLiteral("IMPOSSIBLE D'ÉCRIRE LE FICHIER %1 !").arg(chemin));
            return false;
        }
    }
    outils::Message(QStringLiteral("Bible exportée en HTML dans le dossier vm3 de l'application."));
    return true;
}

} // namespace data
