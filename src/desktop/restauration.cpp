#include "desktop/restauration.h"

#include "app/globals.h"
#include "desktop/enregistrements.h"
#include "desktop/genres.h"
#include "desktop/ressources.h"
#include "modules/conteneur.h"
#include "tools/fichiers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace bureau {

namespace {

// The reader of each kind, in the order of the kinds' descriptions.
QVector<LecteurEnregistrement>& Lecteurs()
{
    static QVector<LecteurEnregistrement> lecteurs(DescriptionsGenres().size(), nullptr);
    return lecteurs;
}

int Indice(const QByteArray& nom)
{
    const QVector<DescriptionGenre>& genres = DescriptionsGenres();
    for (int i = 0; i < genres.size(); ++i) {
        if (nom == genres.at(i).genre)
            return i;
    }
    return -1;
}

} // namespace

QStringList GenresFenetres()
{
    QStringList liste;
    for (const DescriptionGenre& g : DescriptionsGenres())
        liste << QString::fromLatin1(g.genre);
    return liste;
}

bool InscrireLecteur(const char* genre, LecteurEnregistrement lecteur)
{
    const int i = Indice(QByteArray(genre));
    if (i < 0)
        return false;
    Lecteurs()[i] = lecteur;
    return true;
}

bool LecteurInscrit(const char* genre)
{
    const int i = Indice(QByteArray(genre));
    return i >= 0 && Lecteurs().at(i);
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
    QByteArray contenu;
    if (!outils::NomSimple(nom)
        || !outils::LireFichier(resDir + QLatin1Char('/') + nom, contenu, outils::Lien::Refuse))
        return QByteArray();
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
    const int i = Indice(genre);
    if (i >= 0 && Lecteurs().at(i))
        Lecteurs().at(i)(enregistrement);
}

} // namespace bureau
