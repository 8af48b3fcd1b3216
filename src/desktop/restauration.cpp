#include "desktop/restauration.h"

#include "app/globals.h"
#include "desktop/enregistrements.h"
#include "desktop/ressources.h"
#include "modules/conteneur.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace bureau {

namespace {

struct Genre {
    const char* nom;
    LecteurEnregistrement lecteur;
};

Genre genres[] = {
    {"reference", nullptr}, {"version", nullptr}, {"commentaire", nullptr},
    {"entree_commentaire", nullptr}, {"dictionnaire", nullptr},
    {"entree_dictionnaire", nullptr}, {"html", nullptr}, {"navigation", nullptr},
    {"web", nullptr}, {"recherche", nullptr}, {"histogramme", nullptr},
    {"bibleunan", nullptr}, {"promesse", nullptr}, {"chapitre", nullptr},
    {"livre", nullptr}, {"verset", nullptr}, {"passage", nullptr}, {"2versions", nullptr},
    {"3versions", nullptr}, {"4versions", nullptr}, {"1commentaire", nullptr},
    {"2commentaires", nullptr}, {"concordance", nullptr}, {"note", nullptr},
    {"note_html", nullptr}, {"note_html_navigation", nullptr},
    {"glossaire_navigation", nullptr}, {"base64", nullptr}, {"adresses", nullptr},
    {"sommaire", nullptr}, {"titres", nullptr}, {"book", nullptr}, {"modules", nullptr},
};

Genre* Trouver(const QByteArray& nom)
{
    for (Genre& g : genres) {
        if (nom == g.nom)
            return &g;
    }
    return nullptr;
}

} // namespace

QStringList GenresFenetres()
{
    QStringList liste;
    for (const Genre& g : genres)
        liste << QString::fromLatin1(g.nom);
    return liste;
}

bool InscrireLecteur(const char* genre, LecteurEnregistrement lecteur)
{
    Genre* g = Trouver(QByteArray(genre));
    if (!g)
        return false;
    g->lecteur = lecteur;
    return true;
}

bool LecteurInscrit(const char* genre)
{
    const Genre* g = Trouver(QByteArray(genre));
    return g && g->lecteur;
}

QStringList FichiersEnregistrement()
{
    const QFileInfoList entrees = QDir(resDir).entryInfoList(
        QDir::AllEntries | QDir::NoDotAndDotDot, QDir::NoSort);
    QStringList noms;
    for (const QFileInfo& info : entrees) {
        const QString nom = info.fileName();
        // Hidden entries are left out as the default listing does; only a
        // plain file (no folder, no link) can be a record.
        if (nom.startsWith(QLatin1Char('.')) || info.isSymLink() || !info.isFile())
            continue;
        if (!nom.endsWith(QLatin1String(".xml")) || nom == QLatin1String("prefs.xml"))
            continue;
        noms << nom;
    }
    // By the character codes of the lower-cased names: "1.xml", "10.xml", "2.xml".
    std::sort(noms.begin(), noms.end(), [](const QString& a, const QString& b) {
        const int c = QString::compare(a.toLower(), b.toLower(), Qt::CaseSensitive);
        return c != 0 ? c < 0 : a < b;
    });
    return noms;
}

QByteArray LireFichier(const QString& nom)
{
    if (!outils::NomSimple(nom))
        return QByteArray();
    QFile fichier(resDir + QLatin1Char('/') + nom);
    if (!fichier.open(QIODevice::ReadOnly))
        return QByteArray();
    QByteArray contenu = fichier.readAll();
    if (contenu.isNull())
        contenu = QByteArray("");
    return contenu;
}

void RestaurerBureau()
{
    // Everything is read and deleted before the first window reopens: the
    // readers of some kinds write their new record file at once, under a
    // number that may still be in the list.
    QList<QByteArray> enregistrements;
    for (const QString& nom : FichiersEnregistrement()) {
        const QByteArray texte = LireFichier(nom);
        if (texte.isNull())
            continue;
        SupprimerFichierRessources(nom);
        enregistrements << texte;
    }
    for (const QByteArray& texte : enregistrements) {
        if (!texte.isEmpty())
            AfficherFichier(texte);
    }
}

void AfficherFichier(const QByteArray& enregistrement)
{
    const QByteArray genre = GenreEnregistrement(enregistrement);
    if (genre.isNull())
        return;
    const Genre* g = Trouver(genre);
    if (g && g->lecteur)
        g->lecteur(enregistrement);
}

} // namespace bureau
