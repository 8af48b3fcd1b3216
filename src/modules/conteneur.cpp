#include "modules/conteneur.h"
#include "modules/conteneur_interne.h"

#include "library/catalogue_livres.h"
#include "library/pages_livre.h"
#include "runtime/globals.h"
#include "runtime/messages.h"
#include "tools/fichiers.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <limits>

#include <sys/stat.h>
#include <unistd.h>

namespace lecture {

int ChercherBalise(const QByteArray& octets, const char* motif, int debut)
{
    const int longueur = int(qstrlen(motif));
    const int i = octets.indexOf(motif, qMax(debut, 0));
    if (i < 0 || i + longueur >= octets.size())
        return -1;
    return i;
}

int FinValeur(const QByteArray& octets, int debut)
{
    const int i = octets.indexOf('<', debut);
    return i < 0 ? octets.size() : i;
}

qint64 Nombre(const QByteArray& octets, int debut, int fin)
{
    fin = qMin(fin, octets.size());
    int i = debut;
    while (i < fin && (octets[i] == ' ' || octets[i] == '\t' || octets[i] == '\n' || octets[i] == '\r'))
        ++i;
    bool negatif = false;
    if (i < fin && (octets[i] == '-' || octets[i] == '+')) {
        negatif = octets[i] == '-';
        ++i;
    }
    qint64 valeur = 0;
    for (; i < fin && octets[i] >= '0' && octets[i] <= '9'; ++i) {
        valeur = valeur * 10 + (octets[i] - '0');
        if (valeur > std::numeric_limits<qint32>::max())
            return -1;
    }
    return negatif ? -valeur : valeur;
}

QByteArray LireA(QIODevice& appareil, qint64 adresse, qint64 taille)
{
    const qint64 total = appareil.size();
    if (adresse < 0 || taille <= 0 || adresse >= total)
        return QByteArray();
    taille = qMin(taille, total - adresse);
    if (!appareil.seek(adresse))
        return QByteArray();
    return appareil.read(taille);
}

void LireLigneQueue(QIODevice& appareil, const char* balise, FinBalise regle, qint64& adresse, qint64& taille)
{
    adresse = 0;
    taille = 0;
    const qint64 total = appareil.size();
    const qint64 debut = qMax<qint64>(0, total - 512);
    const QByteArray fenetre = LireA(appareil, debut, total - debut);
    const auto chercher = [&](const char* motif, int depuis) {
        return regle == FinBalise::OctetApres ? ChercherBalise(fenetre, motif, depuis)
                                              : fenetre.indexOf(motif, qMax(depuis, 0));
    };
    const int longueur = int(qstrlen(balise));
    int p = 0;
    for (;;) {
        const int t = chercher(balise, p);
        if (t < 0)
            break;
        int q = t + longueur;
        p = fenetre.size();
        for (;;) {
            const int a = chercher("<addr>", q);
            const int s = chercher("<size>", q);
            if (a < 0 && s < 0)
                break;
            if (a >= 0 && (s < 0 || a < s)) {
                const int fin = FinValeur(fenetre, a + 6);
                adresse = Nombre(fenetre, a + 6, fin);
                q = fin;
            } else {
                const int fin = FinValeur(fenetre, s + 6);
                taille = Nombre(fenetre, s + 6, fin);
                p = fin;
                break;
            }
        }
    }
}

QByteArray LireTable(QIODevice& appareil)
{
    qint64 adresse = 0, taille = 0;
    data::AdresseTOC(appareil, adresse, taille);
    if (taille <= 0)
        return QByteArray();
    return LireA(appareil, adresse, taille);
}

qint64 AdresseDansTable(const QByteArray& table, const QByteArray& nom)
{
    // Every chapter read goes through here: the names are compared where
    // they lie, and only the address of the one that matches is read.
    NomTable lu;
    for (int p = 0; NomSuivant(table, p, lu); p = lu.fin) {
        if (lu.longueur != nom.size()
            || std::memcmp(table.constData() + lu.debut, nom.constData(), size_t(lu.longueur)) != 0)
            continue;
        const int a = ChercherBalise(table, "<addr>", lu.fin);
        if (a < 0)
            return 0;
        const qint64 adresse = Nombre(table, a + 6, FinValeur(table, a + 6));
        return adresse > 0 ? adresse : 0;
    }
    return 0;
}

} // namespace lecture

using namespace lecture;

namespace data {

void AdresseTOC(QIODevice& appareil, qint64& adresse, qint64& taille)
{
    // In a small container the table of contents itself lies in the window
    // before the trailer's line, which comes last and wins.
    LireLigneQueue(appareil, "<toc>", FinBalise::OctetApres, adresse, taille);
    if (adresse < 0 || taille < 0) {
        adresse = 0;
        taille = 0;
    }
}

qint64 AdresseFichier(QIODevice& appareil, const QByteArray& nom, qint64 adresseToc, qint64 tailleToc)
{
    if (adresseToc < 0 || tailleToc <= 0)
        return 0;
    return AdresseDansTable(LireA(appareil, adresseToc, tailleToc), nom);
}

namespace {

// The tag that closes an entry's data.
constexpr char Fermeture[] = "</data>";
constexpr int LongueurFermeture = sizeof(Fermeture) - 1;
// What follows it: "\n</file>\n".
constexpr int LongueurFinEntree = 9;
// What separates the last entry from the table: "</files>\n<toc>\n".
constexpr int LongueurAvantToc = 15;

// Where the data of the entry at `adresse` begins and its size, read from
// the entry's first bytes (`fenetre`, the 256 from `adresse` or up to the
// end of the container); false when they hold none.
bool LireEntete(const QByteArray& fenetre, qint64 adresse, qint64& debut, qint64& taille)
{
    const int s = ChercherBalise(fenetre, "<size>", 0);
    if (s < 0)
        return false;
    const int finTaille = FinValeur(fenetre, s + 6);
    taille = Nombre(fenetre, s + 6, finTaille);
    const int d = ChercherBalise(fenetre, "<data>", finTaille);
    if (d < 0 || taille < 0)
        return false;
    debut = adresse + d + 6;
    return true;
}

// The data of the entry at `adresse` in a container of `total` bytes, of
// which `lire(debut, n)` gives the `n` bytes from `debut` (fewer at its
// end, or when the file was cut meanwhile): the checks of every read of an
// entry, through a device or through a file's handle.
// `fin`: where the table says the entry ends, 0 when it does not say.
template <typename Lire>
QByteArray Entree(qint64 adresse, qint64 total, Lire lire, qint64 fin = 0)
{
    if (adresse <= 0 || adresse >= total)
        return QByteArray();
    qint64 debut, taille;
    if (!LireEntete(lire(adresse, qMin<qint64>(256, total - adresse)), adresse, debut, taille))
        return QByteArray();
    if (fin > 0 && debut + taille + LongueurFermeture + LongueurFinEntree != fin)
        return QByteArray();

    // The size alone delimits the data; the closing tag that the writer puts
    // right after it only confirms that the size is the one written, so a
    // damaged size never hands out bytes of whatever follows the entry.
    if (debut + taille + LongueurFermeture > total)
        return QByteArray();
    QByteArray octets = lire(debut, taille + LongueurFermeture);
    if (octets.size() != taille + LongueurFermeture || !octets.endsWith(Fermeture))
        return QByteArray();
    if (taille == 0)
        return QByteArray("");
    octets.truncate(int(taille));
    return octets;
}

} // namespace

QByteArray LireFichier(QIODevice& appareil, qint64 adresse)
{
    return Entree(adresse, appareil.size(),
                  [&appareil](qint64 debut, qint64 n) { return LireA(appareil, debut, n); });
}

namespace {

// Up to `n` bytes at `debut` of the file open on `descripteur`, fewer when
// the file now ends before (cut while it is read) or cannot be read.
QByteArray LireDescripteur(int descripteur, qint64 debut, qint64 n)
{
    if (n <= 0 || n > std::numeric_limits<int>::max())
        return QByteArray();
    QByteArray octets(int(n), Qt::Uninitialized);
    qint64 lus = 0;
    while (lus < n) {
        const ssize_t r = ::pread(descripteur, octets.data() + lus, size_t(n - lus), off_t(debut + lus));
        if (r < 0 && errno == EINTR)
            continue;
        if (r <= 0)
            break;
        lus += r;
    }
    octets.truncate(int(lus));
    return octets;
}

// The size and times of the file open on `descripteur`; false when they
// cannot be had.
bool Empreinte(int descripteur, qint64 (&empreinte)[5])
{
    struct stat etat;
    if (::fstat(descripteur, &etat) != 0)
        return false;
    empreinte[0] = qint64(etat.st_size);
    empreinte[1] = qint64(etat.st_mtim.tv_sec);
    empreinte[2] = qint64(etat.st_mtim.tv_nsec);
    empreinte[3] = qint64(etat.st_ctim.tv_sec);
    empreinte[4] = qint64(etat.st_ctim.tv_nsec);
    return true;
}


} // namespace

Conteneur::Conteneur(const QString& chemin) : chemin(chemin), fichier(), appareil(fichier)
{
    if (OuvrirConteneur(fichier, chemin)) {
        change = !Empreinte(fichier.handle(), empreinte);
        ReperesToc();
    }
    if (!table.isEmpty()) {
        descripteur = fichier.handle();
        taille = fichier.size();
    }
}

Conteneur::Conteneur(QIODevice& appareil) : appareil(appareil)
{
    auto* fichierOuvert = qobject_cast<QFileDevice*>(&appareil);
    if (fichierOuvert && fichierOuvert->handle() >= 0)
        change = !Empreinte(fichierOuvert->handle(), empreinte);
    ReperesToc();
    if (!table.isEmpty() && fichierOuvert && fichierOuvert->handle() >= 0) {
        descripteur = fichierOuvert->handle();
        taille = fichierOuvert->size();
    }
}

Conteneur::~Conteneur() = default;

void Conteneur::ReperesToc()
{
    qint64 tailleToc = 0;
    data::AdresseTOC(appareil, adresseToc, tailleToc);
    if (tailleToc > 0)
        table = LireA(appareil, adresseToc, tailleToc);
}

Conteneur::Place Conteneur::Adresse(const QByteArray& nom)
{
    Place place;
    if (table.isEmpty())
        return place;
    // The end of an entry: the address of the next one in the table, or
    // for the last the table's own place.
    const auto fin = [this](qint64 adresse, qint64 suivante) {
        const qint64 f = suivante > 0 ? suivante : adresseToc - LongueurAvantToc;
        return f > adresse ? f : 0;
    };
    // One entry is found quickest by walking the table; for more, the
    // names are indexed once. The first entry of a name wins, and a name
    // without a usable address has no entry, as in the walk.
    if (!dejaLu) {
        dejaLu = true;
        NomTable lu;
        for (int p = 0; NomSuivant(table, p, lu); p = lu.fin) {
            if (lu.longueur != nom.size()
                || std::memcmp(table.constData() + lu.debut, nom.constData(), size_t(lu.longueur)) != 0)
                continue;
            const int a = ChercherBalise(table, "<addr>", lu.fin);
            if (a < 0)
                return place;
            place.adresse = qMax<qint64>(Nombre(table, a + 6, FinValeur(table, a + 6)), 0);
            NomTable suivant;
            int q = lu.fin;
            qint64 apres = 0;
            if (NomSuivant(table, q, suivant)) {
                const int b = ChercherBalise(table, "<addr>", suivant.fin);
                apres = b < 0 ? -1 : Nombre(table, b + 6, FinValeur(table, b + 6));
            }
            place.fin = apres < 0 ? 0 : fin(place.adresse, apres);
            return place;
        }
        return place;
    }
    if (adresses.isEmpty()) {
        QByteArray precedent;
        bool premier = true;
        ParcourirTable(table, [&](const QByteArray& nomStocke, bool trouvee, qint64 adresse) {
            // The entry before ends where this one begins.
            if (!premier) {
                auto p = adresses.find(precedent);
                if (p != adresses.end() && p->fin < 0)
                    p->fin = trouvee ? fin(p->adresse, adresse) : 0;
            }
            premier = false;
            if (!adresses.contains(nomStocke)) {
                adresses.insert(nomStocke, Place{trouvee && adresse > 0 ? adresse : 0, -1});
                precedent = nomStocke;
            } else {
                precedent.clear();
            }
            return true;
        });
        auto p = adresses.find(precedent);
        if (p != adresses.end() && p->fin < 0)
            p->fin = fin(p->adresse, 0);
    }
    place = adresses.value(nom);
    place.fin = qMax<qint64>(place.fin, 0);
    return place;
}

QByteArray Conteneur::Lire(const QByteArray& nom)
{
    const Place place = Adresse(nom);
    if (place.adresse <= 0)
        return QByteArray();
    if (descripteur < 0)
        return LireFichier(appareil, place.adresse);
    const int d = descripteur;
    const auto lire = [d](qint64 debut, qint64 n) { return LireDescripteur(d, debut, n); };
    QByteArray octets = Entree(place.adresse, taille, lire);
    // Looked at after the read, so that a change during it counts; read
    // again with the table's end, which an entry read before the change
    // meets as well.
    if (!octets.isNull() && Change())
        octets = Entree(place.adresse, taille, lire, place.fin);
    return octets;
}


bool Conteneur::Change()
{
    if (change || descripteur < 0)
        return change;
    qint64 maintenant[5];
    change = !Empreinte(descripteur, maintenant) || !std::equal(maintenant, maintenant + 5, empreinte);
    return change;
}

bool OuvrirConteneur(QFile& fichier, const QString& chemin, QIODevice::OpenMode mode)
{
    return outils::OuvrirFichierRegulier(fichier, chemin, QIODevice::ReadOnly | (mode & QIODevice::Unbuffered),
                                         outils::Lien::Suivi);
}

QByteArray LireFichier(const QString& chemin, const QByteArray& nom)
{
    return Conteneur(chemin).Lire(nom);
}

QByteArray LireChapitreLivre(int livre, int page)
{
    const QByteArray nom = bibliotheque::NomPageBook(page);
    if (nom.isEmpty())
        return QByteArray();
    return LireFichier(NomFichierBook(livre), nom);
}

namespace {

// Pages are overwritten in place and then cut to their new length, rather
// than emptied first: a file emptied and rewritten is flushed to disk on
// closing (ext4 guards against losing it), which would make every
// recomposition wait on the disk.
// `nom` has been found safe (NomSimple, NomCopie).
bool OuvrirPage(QFile& fichier, const QString& nom)
{
    // Only a regular file is written: a link or a special file standing at
    // the page's name is refused, never followed.
    return outils::OuvrirFichierRegulier(fichier, resDir + "/" + nom, QIODevice::ReadWrite, outils::Lien::Refuse);
}

// The sized copy of a shipped page: a bare name in a folder of resDir
// ("html/…", "scripts/…").
bool NomCopie(const QString& nom)
{
    const int barre = nom.indexOf(QLatin1Char('/'));
    return barre > 0 && outils::NomSimple(nom.left(barre)) && outils::NomSimple(nom.mid(barre + 1));
}

// `signaler`: the folder's message, or the count alone for a writer whose
// caller says it in its own words.
bool FermerPage(QFile& fichier, const QString& nom, bool ecrit, qint64 taille, bool signaler = true)
{
    ecrit = ecrit && fichier.resize(taille);
    fichier.close();
    ecrit = ecrit && fichier.error() == QFileDevice::NoError;
    if (!ecrit) {
        // A page cut short (a full disk) is not shown as if it were whole:
        // without its file the window shows an empty view.
        QFile::remove(resDir + "/" + nom);
        if (signaler)
            outils::SignalerEcritureImpossible();
        else
            outils::CompterEchecEcriture();
    }
    return ecrit;
}

// Whether resDir/dossier, its links resolved, is a folder inside the
// resources folder (or the folder itself).
bool DossierDesRessources(const QString& dossier)
{
    const QString racine = QFileInfo(resDir).canonicalFilePath();
    const QFileInfo info(resDir + "/" + dossier);
    const QString reel = info.canonicalFilePath();
    return !racine.isEmpty() && info.isDir() && (reel == racine || reel.startsWith(racine + QLatin1Char('/')));
}

bool EcrireCopieDansRessources(const QString& nom, const QByteArray& octets, QString& raison)
{
    if (!NomCopie(nom)) {
        raison = QStringLiteral("son nom « %1 » ne désigne pas un fichier d'un dossier des ressources").arg(nom);
        return false;
    }
    const QString dossier = nom.left(nom.indexOf(QLatin1Char('/')));
    // The copy goes where the page lies, and only inside the resources
    // folder: a folder that is a link to elsewhere would have it written
    // there.
    if (!DossierDesRessources(dossier)) {
        raison = QStringLiteral("son dossier « %1 » n'est pas dans le dossier des ressources").arg(dossier);
        outils::CompterEchecEcriture();
        return false;
    }
    const QFileInfo place(resDir + "/" + nom);
    if (place.isSymLink() || (place.exists() && !place.isFile())) {
        raison = QStringLiteral("« %1 » n'est pas un fichier ordinaire").arg(nom);
        outils::CompterEchecEcriture();
        return false;
    }
    QFile fichier;
    if (!OuvrirPage(fichier, nom)) {
        raison = QStringLiteral("« %1 » ne peut pas être écrit").arg(nom);
        outils::CompterEchecEcriture();
        return false;
    }
    if (!FermerPage(fichier, nom, fichier.write(octets) == octets.size(), octets.size(), false)) {
        raison = QStringLiteral("« %1 » ne peut pas être écrit en entier (le disque est-il plein ?)").arg(nom);
        return false;
    }
    return true;
}

// A page that cannot even be opened for writing; a name refused as unsafe
// (`admis` false) is not the folder's fault and says nothing.
bool PageOuverte(QFile& fichier, const QString& nom, bool admis)
{
    if (!admis)
        return false;
    if (OuvrirPage(fichier, nom))
        return true;
    outils::SignalerEcritureImpossible();
    return false;
}

bool EcrirePage(const QString& nom, bool admis, const QByteArray& octets)
{
    QFile fichier;
    if (!PageOuverte(fichier, nom, admis))
        return false;
    return FermerPage(fichier, nom, fichier.write(octets) == octets.size(), octets.size());
}

constexpr int MorceauPage = 1 << 20;

} // namespace

bool EcrireFichier(const QString& nom, const QByteArray& octets)
{
    return EcrirePage(nom, outils::NomSimple(nom), octets);
}

bool EcrireCopie(const QString& nom, const QByteArray& octets, QString* raison)
{
    QString pourquoi;
    const bool ecrite = EcrireCopieDansRessources(nom, octets, pourquoi);
    if (!ecrite && raison)
        *raison = pourquoi;
    return ecrite;
}

EcrivainPage::EcrivainPage(const QString& nom)
    : nom(nom)
{
    erreur = !PageOuverte(fichier, nom, outils::NomSimple(nom));
    tampon.reserve(MorceauPage);
}

EcrivainPage::~EcrivainPage() = default;

void EcrivainPage::Ecrire(const QByteArray& octets)
{
    tampon += octets;
    if (tampon.size() < MorceauPage)
        return;
    if (!erreur && fichier.write(tampon) != tampon.size())
        erreur = true;
    ecrits += tampon.size();
    // The reserved capacity is kept for the next piece.
    tampon.resize(0);
}

bool EcrivainPage::Terminer()
{
    if (!fichier.isOpen())
        return false;
    if (!erreur && fichier.write(tampon) != tampon.size())
        erreur = true;
    ecrits += tampon.size();
    tampon.resize(0);
    return FermerPage(fichier, nom, !erreur, ecrits);
}

} // namespace data

namespace outils {

bool NomSimple(const QString& nom)
{
    return !nom.isEmpty() && nom != QLatin1String(".") && nom != QLatin1String("..")
        && !nom.contains(QLatin1Char('/')) && !nom.contains(QLatin1Char('\\'))
        && !nom.contains(QChar(0));
}

bool LireFichier(const QString& chemin, QByteArray& contenu, Lien lien)
{
    QFile fichier;
    if (!OuvrirFichierRegulier(fichier, chemin, QIODevice::ReadOnly, lien))
        return false;
    const QByteArray octets = fichier.readAll();
    if (fichier.error() != QFileDevice::NoError)
        return false;
    contenu = octets.isNull() ? QByteArray("") : octets;
    return true;
}

bool LireFichier(const QString& chemin, QByteArray& contenu)
{
    return LireFichier(chemin, contenu, Lien::Suivi);
}

QString NomDossier(const QString& chemin)
{
    for (int i = chemin.size() - 1; i >= 0; --i) {
        if (chemin[i] == QLatin1Char('/') || chemin[i] == QLatin1Char('\\'))
            return i == 0 ? QString() : chemin.left(i);
    }
    return QString();
}

} // namespace outils
