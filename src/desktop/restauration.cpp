#include "desktop/restauration.h"

#include "desktop/chargements.h"
#include "desktop/enregistrements.h"
#include "desktop/genres.h"
#include "desktop/manquants.h"
#include "desktop/ressources.h"
#include "modules/conteneur.h"
#include "runtime/globals.h"
#include "runtime/messages.h"
#include "runtime/signaux.h"
#include "tools/fichiers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <algorithm>
#include <climits>
#include <memory>
#include <unistd.h>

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

// One record being reopened: its file in the folder set aside (empty for
// one held in memory only), its text, the number of the window it opened
// (0: none), whether a page or a record could not be written meanwhile,
// and whether its page was still loading when the last run ended (its
// window then does not load it by itself).
struct Reprise {
    QString nom;
    QByteArray texte;
    int numero = 0;
    bool echec = false;
    bool differe = false;
};

// Moves every readable record file of resDir into the folder being
// filled; those that cannot be moved go into `restes` as records held in
// memory only, their files deleted, as when nothing is kept aside. Then
// the filled folder becomes the one the windows reopen from. False when
// that folder cannot be made: the records then stay where they are,
// untouched, for a start that can write (a folder that takes no new entry
// takes no page either, and deleting them first would lose every window).
// `laisses` receives the names of the record files still in resDir
// afterwards, `lus` the texts of those moved, by name: each record is read
// once, here.
bool MettreDeCote(QList<Reprise>& restes, QStringList& laisses, QHash<QString, QByteArray>& lus)
{
    const QString remplis = DossierRestauration(".tmp");
    const QStringList noms = ListerEnregistrements(resDir);
    if (noms.isEmpty())
        return true;
    if (!DossierReel(remplis) && !QDir().mkdir(remplis)) {
        laisses = noms;
        return false;
    }
    for (const QString& nom : noms) {
        const QByteArray texte = LireFichier(nom);
        if (texte.isNull()) {
            laisses << nom;
            continue;
        }
        // The marker of a page that was loading goes with its record.
        const bool differe = chargements::Existe(chargements::Marque(nom));
        if (QFile::rename(resDir + QLatin1Char('/') + nom, remplis + QLatin1Char('/') + nom)) {
            lus.insert(nom, texte);
            if (differe)
                chargements::Creer(chargements::MarqueMiseDeCote(remplis, nom));
        } else {
            if (!SupprimerFichierRessources(nom))
                laisses << nom;
            restes << Reprise{QString(), texte, 0, false, differe};
        }
    }
    QDir().rename(remplis, DossierRestauration());
    return true;
}

// A window number never takes the name of a record file left in resDir
// (one that could not be read or set aside): its record would replace it.
void NumerosApres(const QStringList& noms)
{
    for (const QString& nom : noms) {
        bool nombre = false;
        const int n = nom.left(nom.size() - 4).toInt(&nombre);
        if (nombre && n >= num_fenetre && n < INT_MAX)
            num_fenetre = n + 1;
    }
}

// Whether nothing, not even a dangling link, has the name `nom` in resDir.
bool NomLibre(const QString& nom)
{
    const QFileInfo info(resDir + QLatin1Char('/') + nom);
    return !info.exists() && !info.isSymLink();
}

// A second name in resDir, that no other file has, for the record set
// aside at `chemin`: a hard link, so that a full disk does not stop it;
// where the file system has none, the record written as every record is.
bool Lier(const QString& chemin, const QByteArray& texte, const QString& nom)
{
    if (!NomLibre(nom))
        return false;
    const QString cible = resDir + QLatin1Char('/') + nom;
    return ::link(QFile::encodeName(chemin).constData(), QFile::encodeName(cible).constData()) == 0
        || outils::EcrireFichierRegulier(cible, texte);
}

// Puts the record set aside `r` back into resDir for the next start: under
// its window's number when the window is open (its exit then replaces it
// with its own record, and the window, held back, keeps its own marker),
// or under a name no window takes, its marker with it.
bool Rendre(const QString& aCote, const Reprise& r)
{
    const QString chemin = aCote + QLatin1Char('/') + r.nom;
    if (r.numero > 0 && Lier(chemin, r.texte, QString::number(r.numero) + QStringLiteral(".xml")))
        return true;
    for (int k = 1; k < 100000; ++k) {
        const QString nom = QStringLiteral("attente-%1.xml").arg(k);
        if (NomLibre(nom)) {
            if (!Lier(chemin, r.texte, nom))
                return false;
            if (r.differe)
                chargements::Creer(chargements::Marque(nom));
            return true;
        }
    }
    return false;
}

EcritureFenetresOuvertes ecritureOuvertes = nullptr;
RemplacementFenetre remplacement = nullptr;

// The kinds whose window cannot be opened at all without the modules its
// record names: their readers would open nothing, or another module's
// window, and the record would be lost.
bool RemplaceeSansModule(const QByteArray& genre)
{
    static const char* const genres[] = {
        genre::Version, genre::Commentaire, genre::EntreeCommentaire, genre::Dictionnaire,
        genre::EntreeDictionnaire, genre::Recherche, genre::Histogramme, genre::Concordance,
        genre::GlossaireNavigation, genre::Sommaire, genre::Book,
    };
    for (const char* g : genres) {
        if (genre == g)
            return true;
    }
    return false;
}

// The kinds of a module's front page (a version's, a commentary's or a
// dictionary's index): their readers open nothing when the page cannot be
// composed, which a module that is there means a damaged one, or one
// without a front page.
bool PageDeModule(const QByteArray& genre)
{
    return genre == genre::Version || genre == genre::Commentaire || genre == genre::Dictionnaire;
}

// What the readers of a restore had to say, said once it is over (from the
// event loop when there is one), one text a line.
void DireApresRestauration(const QStringList& messages)
{
    if (!messages.isEmpty())
        outils::MessageDiffere(messages.join(QStringLiteral("<br>")));
}

} // namespace

void InscrireEcritureFenetresOuvertes(EcritureFenetresOuvertes ecriture)
{
    ecritureOuvertes = ecriture;
}

void InscrireRemplacement(RemplacementFenetre r)
{
    remplacement = r;
}

bool RemplacerFenetre(const QByteArray& enregistrement, const QString& raison)
{
    // Without a reason the record names no module that could come back
    // (a tag missing takes a default): nothing to wait for.
    if (!remplacement || raison.isEmpty())
        return false;
    remplacement(enregistrement, raison);
    return true;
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
    QList<Reprise> reprises;
    QHash<QString, QByteArray> lus;
    if (DossierReel(aCote)) {
        // The last restore was cut short while its windows reopened: the
        // records it kept aside are the whole set again, and the record
        // files now in resDir are those its reopened windows wrote at once,
        // as are the markers of their pages.
        QStringList laisses;
        for (const QString& nom : ListerEnregistrements(resDir)) {
            if (LireFichier(nom).isNull() || !SupprimerFichierRessources(nom))
                laisses << nom;
        }
        chargements::Vider(laisses);
    } else {
        // Everything is read and set aside before the first window reopens:
        // the readers of some kinds write their new record file at once,
        // under a number that may still be in the list.
        QStringList laisses;
        const bool misDeCote = MettreDeCote(reprises, laisses, lus);
        NumerosApres(laisses);
        if (!misDeCote) {
            PasserNumerosOccupes();
            outils::SignalerEcritureImpossible();
            return;
        }
        // The markers went aside with their records; those of records left
        // in resDir stay for the start that reopens them.
        chargements::Vider(laisses);
        if (!DossierReel(aCote))
            aCote = DossierRestauration(".tmp");
    }
    // No window takes a number whose page or record could not be written.
    PasserNumerosOccupes();
    if (DossierReel(aCote)) {
        // The folder is listed all the same: a run killed while it set
        // records aside left some there that were not read now.
        for (const QString& nom : ListerEnregistrements(aCote)) {
            const auto lu = lus.constFind(nom);
            const bool differe = chargements::Existe(chargements::MarqueMiseDeCote(aCote, nom));
            QByteArray texte;
            if (lu != lus.constEnd())
                reprises << Reprise{nom, *lu, 0, false, differe};
            else if (outils::LireFichier(aCote + QLatin1Char('/') + nom, texte, outils::Lien::Refuse))
                reprises << Reprise{nom, texte, 0, false, differe};
        }
    }
    QStringList aDire;
    for (Reprise& r : reprises) {
        if (r.texte.isEmpty())
            continue;
        // The run is asked to end: the windows left go back for the next
        // start (those held in memory only are reopened all the same, or
        // they would be lost).
        if (!r.nom.isEmpty() && outils::ArretEnAttente()) {
            r.echec = true;
            continue;
        }
        const int numero = num_fenetre;
        const int echecs = outils::EchecsEcriture();
        const chargements::Reprise garde(r.differe);
        AfficherFichier(r.texte, &aDire);
        r.numero = num_fenetre > numero ? numero : 0;
        r.echec = outils::EchecsEcriture() > echecs;
    }
    DireApresRestauration(aDire);
    if (!DossierReel(aCote))
        return;
    EcrireEnregistrementsFenetres();
    // A record kept aside goes once its window's record is on the disk, or
    // when it legitimately opened nothing (a search that finds nothing
    // now). The others (a full disk kept the window from being made or its
    // record from being written) go back into resDir first; should one not
    // go back, all stay aside and the next start reopens them again.
    bool rendus = true;
    for (const Reprise& r : reprises) {
        if (r.nom.isEmpty())
            continue;
        const bool fait = r.numero > 0 ? EnregistrementSurDisque(r.numero) : !r.echec;
        if (!fait)
            rendus = Rendre(aCote, r) && rendus;
    }
    if (!rendus)
        return;
    // The folder is renamed first, so that a kill while its records go
    // cannot bring back half.
    const QString fini = DossierRestauration(".fini");
    SupprimerDossier(QDir().rename(aCote, fini) ? fini : aCote);
}

void EcrireEnregistrementsFenetres()
{
    if (ecritureOuvertes)
        ecritureOuvertes();
}

void AfficherFichier(const QByteArray& enregistrement, QStringList* messages)
{
    const QByteArray genre = GenreEnregistrement(enregistrement);
    if (genre.isNull())
        return;
    const int i = Indice(genre);
    if (i < 0 || !Lecteurs().at(i))
        return;
    std::unique_ptr<outils::MessagesRetenus> retenus;
    if (messages)
        retenus = std::make_unique<outils::MessagesRetenus>();
    if (remplacement && RemplaceeSansModule(genre) && ModuleIllisible(enregistrement)) {
        remplacement(enregistrement, QString());
    } else {
        const int numero = num_fenetre;
        Lecteurs().at(i)(enregistrement);
        // A front page that could not be composed although the module's
        // file is there: the module is damaged, or holds no front page, and
        // its window waits for it as for a missing one instead of being
        // lost with its record.
        if (remplacement && num_fenetre == numero && PageDeModule(genre))
            RemplacerFenetre(enregistrement, PagesIndexTexte(enregistrement));
    }
    if (!retenus)
        return;
    for (const QString& texte : retenus->Textes()) {
        if (!messages->contains(texte))
            *messages << texte;
    }
}

} // namespace bureau
