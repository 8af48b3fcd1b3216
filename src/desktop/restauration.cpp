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

namespace {

// The record files directly in `dossier`, in the restore's order.
QStringList ListerEnregistrements(const QString& dossier)
{
    const QFileInfoList entrees = QDir(dossier).entryInfoList(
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
    TrierCommeLeDossier(noms);
    return noms;
}

// The records being reopened wait in hidden folders of resDir (no listing
// takes them) until every window is back, so that a run killed during the
// restore loses none: ".restauration.tmp" fills while they are moved aside,
// ".restauration" holds them all while the windows reopen, and
// ".restauration.fini" is what is left to delete once they have. Each step
// from one to the next is one rename.
QString DossierRestauration(const char* suffixe = "")
{
    return resDir + QStringLiteral("/.restauration") + QLatin1String(suffixe);
}

// A folder of our own: a link in its place is never followed.
bool DossierReel(const QString& chemin)
{
    const QFileInfo info(chemin);
    return info.isDir() && !info.isSymLink();
}

// Something else than a folder of ours at one of these names (a link, a
// file) is taken away, the link itself and never what it points to.
void EcarterIntrus(const QString& chemin)
{
    const QFileInfo info(chemin);
    if (info.isSymLink() || (info.exists() && !info.isDir()))
        QFile::remove(chemin);
}

void SupprimerDossier(const QString& dossier)
{
    if (!DossierReel(dossier))
        return;
    for (const QString& nom : QDir(dossier).entryList(QDir::Files | QDir::Hidden | QDir::System))
        QFile::remove(dossier + QLatin1Char('/') + nom);
    QDir().rmdir(dossier);
}

// Moves every readable record file of resDir into the folder being
// filled; the texts of those that cannot be moved are returned, their
// files deleted, as when nothing is kept aside. Then the filled folder
// becomes the one the windows reopen from.
QList<QByteArray> MettreDeCote()
{
    QList<QByteArray> restes;
    const QString remplis = DossierRestauration(".tmp");
    const QStringList noms = ListerEnregistrements(resDir);
    if (!noms.isEmpty() && !DossierReel(remplis))
        QDir().mkdir(remplis);
    for (const QString& nom : noms) {
        const QByteArray texte = LireFichier(nom);
        if (texte.isNull())
            continue;
        const bool deCote = DossierReel(remplis)
            && QFile::rename(resDir + QLatin1Char('/') + nom, remplis + QLatin1Char('/') + nom);
        if (!deCote) {
            SupprimerFichierRessources(nom);
            restes << texte;
        }
    }
    if (DossierReel(remplis))
        QDir().rename(remplis, DossierRestauration());
    return restes;
}

EcritureFenetresOuvertes ecritureOuvertes = nullptr;

} // namespace

void InscrireEcritureFenetresOuvertes(EcritureFenetresOuvertes ecriture)
{
    ecritureOuvertes = ecriture;
}

void TrierCommeLeDossier(QStringList& noms)
{
    std::sort(noms.begin(), noms.end(), [](const QString& a, const QString& b) {
        const int c = QString::compare(a.toLower(), b.toLower(), Qt::CaseSensitive);
        return c != 0 ? c < 0 : a < b;
    });
}

QStringList FichiersEnregistrement()
{
    return ListerEnregistrements(resDir);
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
    for (const char* suffixe : {"", ".tmp", ".fini"})
        EcarterIntrus(DossierRestauration(suffixe));
    SupprimerDossier(DossierRestauration(".fini"));
    QString aCote = DossierRestauration();
    QList<QByteArray> enregistrements;
    if (DossierReel(aCote)) {
        // The last restore was cut short while its windows reopened: the
        // records it kept aside are the whole set again, and the record
        // files now in resDir are those its reopened windows wrote at once.
        for (const QString& nom : ListerEnregistrements(resDir)) {
            if (!LireFichier(nom).isNull())
                SupprimerFichierRessources(nom);
        }
    } else {
        // Everything is read and set aside before the first window reopens:
        // the readers of some kinds write their new record file at once,
        // under a number that may still be in the list.
        enregistrements = MettreDeCote();
        if (!DossierReel(aCote))
            aCote = DossierRestauration(".tmp");
    }
    if (DossierReel(aCote)) {
        for (const QString& nom : ListerEnregistrements(aCote)) {
            QByteArray texte;
            if (outils::LireFichier(aCote + QLatin1Char('/') + nom, texte, outils::Lien::Refuse))
                enregistrements << texte;
        }
    }
    for (const QByteArray& texte : enregistrements) {
        if (!texte.isEmpty())
            AfficherFichier(texte);
    }
    // Every window is back and has its record on the disk: the records kept
    // aside can go, the folder renamed first so that a kill while they go
    // cannot bring back half.
    if (DossierReel(aCote)) {
        if (ecritureOuvertes)
            ecritureOuvertes();
        const QString fini = DossierRestauration(".fini");
        SupprimerDossier(QDir().rename(aCote, fini) ? fini : aCote);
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
