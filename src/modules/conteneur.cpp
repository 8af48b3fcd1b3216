#include "modules/conteneur.h"
#include "modules/conteneur_interne.h"

#include "library/catalogue_livres.h"
#include "library/pages_livre.h"
#include "model/catalogues.h"
#include "model/livres.h"
#include "modules/index.h"
#include "runtime/globals.h"
#include "runtime/messages.h"
#include "search/index.h"
#include "tools/fichiers.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <cerrno>
#include <cstring>
#include <limits>
#include <vector>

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

namespace {

// What the writer puts around the table of contents, and at the head of the
// container before its first entry.
constexpr char AvantTable[] = "</files>\n<toc>\n";
constexpr int LongueurAvantTable = sizeof(AvantTable) - 1;
constexpr char ApresTable[] = "</toc>\n";
constexpr int LongueurApresTable = sizeof(ApresTable) - 1;
constexpr char Prologue[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<";
constexpr int LongueurPrologue = sizeof(Prologue) - 1;

// The module type (data::TypeModule) of the container when its head is the
// one the writer gives a table of `lignes` entries ("<number>" counts
// them), under a root tag that also closes the file; 0 otherwise. The head
// and the table lie at the two ends of the file: a module copied over
// another and stopped midway has the head of the one and the table of the
// other, which seldom agree.
int TeteConforme(QIODevice& appareil, qint64 lignes)
{
    static const char* const racines[] = {"bible", "commentary", "dictionary", "book"};
    const QByteArray tete = LireA(appareil, 0, 128);
    if (!tete.startsWith(Prologue))
        return 0;
    for (int type = 1; type <= 4; ++type) {
        const char* racine = racines[type - 1];
        const QByteArray ouvrante = racine + QByteArrayLiteral(">\n<files>\n<number>");
        if (tete.indexOf(ouvrante, LongueurPrologue) != LongueurPrologue)
            continue;
        const int debut = LongueurPrologue + ouvrante.size();
        int fin = debut;
        while (fin < tete.size() && tete[fin] >= '0' && tete[fin] <= '9')
            ++fin;
        const QByteArray fermante = "</" + QByteArray(racine) + '>';
        const bool conforme = fin > debut && fin - debut <= 10 && tete.indexOf("</number>\n", fin) == fin
            && Nombre(tete, debut, fin) == lignes
            && LireA(appareil, appareil.size() - fermante.size(), fermante.size()) == fermante;
        return conforme ? type : 0;
    }
    return 0;
}

// The lines of the table, each ended by a line feed.
int Lignes(const QByteArray& table)
{
    int lignes = 0;
    const char* p = table.constData();
    const char* const fin = p + table.size();
    while ((p = static_cast<const char*>(std::memchr(p, '\n', size_t(fin - p))))) {
        ++lignes;
        ++p;
    }
    return lignes;
}

// A name of the table: where it begins and how many of its bytes the
// readers compare (at most 511).
struct NomLigne {
    int debut;
    int longueur;
};

// The names of a table whose every line is laid out as the writer lays it,
// "<input><name>" NAME "</name><addr>" DIGITS "</addr></input>\n", found
// line by line; false as soon as a line is laid out otherwise. Such a
// table holds no other "<name>" tag: its names are those the readers find.
bool NomsParLigne(const QByteArray& table, std::vector<NomLigne>& noms)
{
    static const char avant[] = "<input><name>";
    static const char apres[] = "</name><addr>";
    static const char finLigne[] = "</addr></input>\n";
    const int la = int(sizeof(avant)) - 1, lp = int(sizeof(apres)) - 1, lf = int(sizeof(finLigne)) - 1;
    const char* s = table.constData();
    const int n = table.size();
    for (int p = 0; p < n;) {
        const void* nl = std::memchr(s + p, '\n', size_t(n - p));
        if (!nl)
            return false;
        const int fin = int(static_cast<const char*>(nl) - s) + 1;
        if (fin - p < la + lp + 1 + lf || std::memcmp(s + p, avant, size_t(la)) != 0
            || std::memcmp(s + fin - lf, finLigne, size_t(lf)) != 0)
            return false;
        const int debut = p + la;
        const void* chevron = std::memchr(s + debut, '<', size_t(fin - debut));
        const int finNom = int(static_cast<const char*>(chevron) - s);
        if (fin - lf - finNom < lp + 1 || std::memcmp(s + finNom, apres, size_t(lp)) != 0)
            return false;
        for (int k = finNom + lp; k < fin - lf; ++k) {
            if (s[k] < '0' || s[k] > '9')
                return false;
        }
        noms.push_back({debut, qMin(finNom - debut, 511)});
        p = fin;
    }
    return true;
}

} // namespace

// Every opening of a container goes through here, a chapter window's among
// them: the names are found line by line, and hashed where they lie,
// without a copy.
bool NomsUniques(const QByteArray& table, int lignes, int* premier, int* second)
{
    std::vector<NomLigne> noms;
    noms.reserve(size_t(lignes));
    if (!NomsParLigne(table, noms)) {
        // Lines laid out otherwise: the names are those the readers walk.
        noms.clear();
        NomTable lu;
        for (int p = 0; NomSuivant(table, p, lu); p = lu.fin)
            noms.push_back({lu.debut, lu.longueur});
    }
    size_t taille = 16;
    while (taille < 2 * noms.size())
        taille *= 2;
    std::vector<int> cases(taille, -1);
    const char* s = table.constData();
    for (int i = 0; i < int(noms.size()); ++i) {
        const NomLigne& nom = noms[size_t(i)];
        for (size_t k = qHashBits(s + nom.debut, size_t(nom.longueur)) & (taille - 1);; k = (k + 1) & (taille - 1)) {
            if (cases[k] < 0) {
                cases[k] = i;
                break;
            }
            const NomLigne& autre = noms[size_t(cases[k])];
            if (autre.longueur == nom.longueur
                && std::memcmp(s + autre.debut, s + nom.debut, size_t(nom.longueur)) == 0) {
                if (premier)
                    *premier = autre.debut;
                if (second)
                    *second = nom.debut;
                return false;
            }
        }
    }
    return true;
}

QByteArray LireTable(QIODevice& appareil, qint64* adresseTable, int* type)
{
    qint64 adresse = 0, taille = 0;
    data::AdresseTOC(appareil, adresse, taille);
    if (taille <= 0 || adresse < LongueurAvantTable)
        return QByteArray();
    // Read with what the writer puts on both sides of it: a table that
    // does not stand exactly where the trailer says (bytes cut out of or
    // added to the entries before it) is not this container's table.
    const qint64 debut = adresse - LongueurAvantTable;
    const qint64 longueur = LongueurAvantTable + taille + LongueurApresTable;
    QByteArray table = LireA(appareil, debut, longueur);
    if (table.size() != longueur || !table.startsWith(AvantTable) || !table.endsWith(ApresTable))
        return QByteArray();
    table.chop(LongueurApresTable);
    table.remove(0, LongueurAvantTable);
    // Each entry has one line, ended by a line feed.
    if (!table.endsWith('\n'))
        return QByteArray();
    const int lignes = Lignes(table);
    const int racine = TeteConforme(appareil, lignes);
    if (racine == 0 || !NomsUniques(table, lignes))
        return QByteArray();
    if (adresseTable)
        *adresseTable = adresse;
    if (type)
        *type = racine;
    return table;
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

// How the writer lays out one entry: "<file>\n<size>", the size in decimal
// without leading zeros, "</size>\n<data>", the data, "</data>\n</file>\n".
constexpr char DebutEntree[] = "<file>\n<size>";
constexpr int LongueurDebutEntree = sizeof(DebutEntree) - 1;
constexpr char ApresTaille[] = "</size>\n<data>";
constexpr int LongueurApresTaille = sizeof(ApresTaille) - 1;
constexpr char QueueEntree[] = "</data>\n</file>\n";
constexpr int LongueurQueueEntree = sizeof(QueueEntree) - 1;
// The longest head of an entry: ten digits of size.
constexpr int TeteEntreeMax = LongueurDebutEntree + 10 + LongueurApresTaille;
constexpr qint64 LectureEntiere = 1 << 20;

// Where the data of the entry at `adresse` begin and their size, read from
// the entry's first bytes (`tete`); false unless they are an entry's head
// laid out exactly as the writer lays it, from its first byte: an address
// that falls anywhere else (inside another entry, a few bytes before one)
// is no entry.
bool LireEntete(const QByteArray& tete, qint64 adresse, qint64& debut, qint64& taille)
{
    if (!tete.startsWith(DebutEntree))
        return false;
    int fin = LongueurDebutEntree;
    while (fin < tete.size() && tete[fin] >= '0' && tete[fin] <= '9')
        ++fin;
    const int chiffres = fin - LongueurDebutEntree;
    if (chiffres == 0 || chiffres > 10 || (chiffres > 1 && tete[LongueurDebutEntree] == '0')
        || tete.indexOf(ApresTaille, fin) != fin)
        return false;
    taille = Nombre(tete, LongueurDebutEntree, fin);
    if (taille < 0)
        return false;
    debut = adresse + fin + LongueurApresTaille;
    return true;
}

// The data of the entry at `adresse` in a container of `total` bytes, of
// which `lire(debut, n)` gives the `n` bytes from `debut` (fewer at its
// end, or when the file was cut meanwhile): the checks of every read of an
// entry, through a device or through a file's handle.
// `fin`: where the table of contents says the entry ends (where the next
// one begins, or where the table stands for the last one), 0 when no table
// says it. The size alone delimits the data; the bytes that the writer
// puts after them, and the place where the table puts the next entry,
// confirm that it is this entry's size: a damaged size or an address that
// points at another entry hands out nothing.
template <typename Lire>
QByteArray Entree(qint64 adresse, qint64 total, Lire lire, qint64 fin = 0)
{
    if (adresse <= 0 || adresse >= total || fin < 0 || fin > total)
        return QByteArray();
    // An entry whose end the table gives is read in one piece (a chapter
    // is a few kilobytes); a larger one, or one without a table, has its
    // head read first, so that a damaged size never has more read.
    const bool entiere = fin > 0 && fin - adresse <= LectureEntiere;
    QByteArray octets = lire(adresse, entiere ? fin - adresse : qMin<qint64>(TeteEntreeMax, total - adresse));
    qint64 debut, taille;
    if (!LireEntete(octets, adresse, debut, taille))
        return QByteArray();
    const qint64 finDonnees = debut + taille + LongueurQueueEntree;
    if ((fin > 0 && finDonnees != fin) || finDonnees > total)
        return QByteArray();
    if (entiere)
        octets.remove(0, int(debut - adresse));
    else
        octets = lire(debut, taille + LongueurQueueEntree);
    if (octets.size() != taille + LongueurQueueEntree || !octets.endsWith(QueueEntree))
        return QByteArray();
    if (taille == 0)
        return QByteArray("");
    octets.truncate(int(taille));
    return octets;
}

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

} // namespace

QByteArray LireFichier(QIODevice& appareil, qint64 adresse)
{
    return Entree(adresse, appareil.size(),
                  [&appareil](qint64 debut, qint64 n) { return LireA(appareil, debut, n); });
}

} // namespace data

namespace lecture {

int NumeroMarqueChapitre(const QByteArray& texte, int debut)
{
    int i = debut + int(sizeof(MarqueChapitre)) - 1;
    const int fin = texte.indexOf('<', i);
    if (fin < 0)
        return 0;
    while (i < fin && (texte.at(i) == ' ' || texte.at(i) == '\n'))
        ++i;
    int numero = 0, chiffres = 0;
    for (; i < fin && texte.at(i) >= '0' && texte.at(i) <= '9' && chiffres < 9; ++i, ++chiffres)
        numero = numero * 10 + (texte.at(i) - '0');
    while (i < fin && (texte.at(i) == ' ' || texte.at(i) == '\n'))
        ++i;
    return i == fin && chiffres > 0 ? numero : 0;
}

QByteArray LireEntree(QIODevice& appareil, qint64 adresse, qint64 fin)
{
    if (fin <= adresse)
        return QByteArray();
    return data::Entree(adresse, appareil.size(),
                        [&appareil](qint64 debut, qint64 n) { return LireA(appareil, debut, n); }, fin);
}

qint64 FinEntree(qint64 adresse, qint64 suivante, qint64 adresseTable)
{
    const qint64 fin = suivante == 0 ? adresseTable - LongueurAvantTable : suivante;
    return adresse > 0 && fin > adresse ? fin : 0;
}

namespace {

// Whether `nom` is a page or a style sheet, as the writer stores them:
// text, which never holds a NUL byte, where a picture may.
bool EntreeTexte(const QByteArray& nom)
{
    for (const char* suffixe : {".html", ".htm", ".xhtml", ".xml", ".css"}) {
        if (nom.endsWith(suffixe))
            return true;
    }
    return false;
}

// The chapter that the name of a Bible's chapter entry gives: "ROM/009.html"
// gives 9 (a book code, '/', at least three digits, ".html"); 0 for any
// other name.
int ChapitreDuNom(const QByteArray& nom)
{
    static const int suffixe = 5;
    if (nom.size() < 4 + 3 + suffixe || nom.size() > 4 + 9 + suffixe || nom.at(3) != '/' || !nom.endsWith(".html"))
        return 0;
    int chapitre = 0;
    for (int i = 4; i < nom.size() - suffixe; ++i) {
        if (nom.at(i) < '0' || nom.at(i) > '9')
            return 0;
        chapitre = chapitre * 10 + (nom.at(i) - '0');
    }
    return chapitre;
}

// The chapter that the first chapter mark of a chapter's text names
// (`<span class="cn">12</span>`, as the compiled modules write it); 0 when
// the text has no mark, or one that holds anything but a number.
int ChapitreMarque(const QByteArray& texte)
{
    const int debut = texte.indexOf(MarqueChapitre);
    return debut < 0 ? 0 : NumeroMarqueChapitre(texte, debut);
}

} // namespace

// A block of zeros written inside one entry leaves its frame whole, and so
// do two entries of the same length that trade places.
ExamenEntree ExaminerEntree(const QByteArray& nom, const QByteArray& octets, bool bible)
{
    ExamenEntree examen;
    if (EntreeTexte(nom)) {
        if (const void* nul = std::memchr(octets.constData(), 0, size_t(octets.size()))) {
            examen.defaut = DefautEntree::OctetNul;
            examen.position = int(static_cast<const char*>(nul) - octets.constData());
            return examen;
        }
    }
    if (!bible)
        return examen;
    const int chapitre = ChapitreDuNom(nom);
    if (chapitre == 0)
        return examen;
    const int marque = ChapitreMarque(octets);
    if (marque != 0 && marque != chapitre) {
        examen.defaut = DefautEntree::AutreChapitre;
        examen.chapitre = chapitre;
        examen.marque = marque;
    }
    return examen;
}

} // namespace lecture

namespace data {

Conteneur::Conteneur(const QString& chemin) : chemin(chemin), fichier(), appareil(fichier)
{
    if (!OuvrirConteneur(fichier, chemin))
        return;
    LireTable();
    if (!table.isEmpty()) {
        descripteur = fichier.handle();
        taille = fichier.size();
    }
}

Conteneur::Conteneur(QIODevice& appareil) : appareil(appareil)
{
    if (!appareil.isReadable())
        return;
    LireTable();
    auto* fichierOuvert = qobject_cast<QFileDevice*>(&appareil);
    if (!table.isEmpty() && fichierOuvert && fichierOuvert->handle() >= 0) {
        descripteur = fichierOuvert->handle();
        taille = fichierOuvert->size();
    }
}

Conteneur::~Conteneur() = default;

void Conteneur::LireTable()
{
    table = lecture::LireTable(appareil, &adresseToc, &type);
    // Open, but without a table of its own: empty, cut, or not a container.
    sansTable = table.isEmpty();
}

Conteneur::Place Conteneur::Adresse(const QByteArray& nom)
{
    Place place;
    if (table.isEmpty())
        return place;
    // The address of the line that follows a name's (0 when none follows,
    // -1 when it has none that can be used).
    const auto suivante = [this](int depuis) -> qint64 {
        NomTable lu;
        if (!NomSuivant(table, depuis, lu))
            return 0;
        const int a = ChercherBalise(table, "<addr>", lu.fin);
        const qint64 adresse = a < 0 ? -1 : Nombre(table, a + 6, FinValeur(table, a + 6));
        return adresse > 0 ? adresse : -1;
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
            place.nommee = true;
            const int a = ChercherBalise(table, "<addr>", lu.fin);
            if (a < 0)
                return place;
            place.adresse = qMax<qint64>(Nombre(table, a + 6, FinValeur(table, a + 6)), 0);
            place.fin = FinEntree(place.adresse, suivante(lu.fin), adresseToc);
            return place;
        }
        return place;
    }
    if (adresses.isEmpty()) {
        // Each line's entry ends where the next line's begins.
        QByteArray precedent;
        bool ouvert = false;
        const auto fermer = [&](qint64 suivante) {
            if (ouvert) {
                Place& p = adresses[precedent];
                p.fin = FinEntree(p.adresse, suivante, adresseToc);
            }
        };
        ParcourirTable(table, [&](const QByteArray& nomStocke, bool trouvee, qint64 adresse) {
            const qint64 utilisable = trouvee && adresse > 0 ? adresse : -1;
            fermer(utilisable);
            ouvert = !adresses.contains(nomStocke);
            if (ouvert) {
                adresses.insert(nomStocke, Place{qMax<qint64>(utilisable, 0), 0, true});
                precedent = nomStocke;
            }
            return true;
        });
        fermer(0);
    }
    return adresses.value(nom);
}

QByteArray Conteneur::Lire(const QByteArray& nom)
{
    const Place place = Adresse(nom);
    if (!place.nommee)
        return QByteArray();
    QByteArray octets;
    if (place.adresse > 0 && place.fin > 0) {
        if (descripteur < 0) {
            octets = lecture::LireEntree(appareil, place.adresse, place.fin);
        } else {
            const int d = descripteur;
            octets = Entree(place.adresse, taille, [d](qint64 debut, qint64 n) { return LireDescripteur(d, debut, n); },
                            place.fin);
        }
    }
    // Named by the table, yet not there as the table lays it out, or not
    // what an entry of that name holds.
    if (!octets.isNull()
        && lecture::ExaminerEntree(nom, octets, type == ModuleBible).defaut != lecture::DefautEntree::Aucun)
        octets = QByteArray();
    if (octets.isNull())
        ++refusees;
    return octets;
}

namespace {

// The length of a chapter's name ("GEN/001.html").
constexpr int LongueurNomChapitre = 12;

// Whether a name of a Bible's table may be a chapter's name with a byte
// changed, the cause of a chapter that its word index names and its table
// no longer does: a name of a chapter's length that is no chapter's name of
// the book model ("ROM/608.html", "ROM/008.htnl", "RXM/008.html"), or one
// the compiler indexes as a chapter under another name ("LUC/001.html",
// "x/ROM/008.html"). The chapters of the book model, "index.html", a
// style sheet or a picture are none.
bool NomHorsModele(const QByteArray& nom)
{
    int livre = 0, chapitre = 0;
    if (ChapitreDuNomFichier(nom, livre, chapitre))
        return false;
    return nom.size() == LongueurNomChapitre
        || outils::EstChapitreIndexe(QLatin1Char('/') + QString::fromUtf8(nom), livre, chapitre);
}

} // namespace

bool Conteneur::IndexeSansEntree(int livre, int chapitre)
{
    if (!indexLu) {
        indexLu = true;
        // The index (megabytes in a whole Bible) is read only where a name
        // of the table may have been a chapter's: a version that lacks
        // chapters or whole books (the deuterocanonical books of the King
        // James Version) names none, and reads a chapter it lacks, or the
        // whole Bible, without it.
        if (type == ModuleBible) {
            // The names of the table as its lookups index them, which the
            // reader that found the chapter missing has already done.
            if (adresses.isEmpty()) {
                dejaLu = true;
                Adresse(QByteArray());
            }
            bool horsModele = false;
            for (auto it = adresses.cbegin(); it != adresses.cend() && !horsModele; ++it)
                horsModele = NomHorsModele(it.key());
            if (horsModele)
                indexesSansEntree = find::ChapitresIndexes(appareil);
        }
        if (!indexesSansEntree.empty()) {
            // The chapters of the table's names, as the compiler took them
            // for the index ("GEN/001.html", in whatever folder).
            ParcourirTable(table, [this](const QByteArray& nom, bool, qint64) {
                int l = 0, c = 0;
                if (outils::EstChapitreIndexe(QLatin1Char('/') + QString::fromUtf8(nom), l, c) && c < 256)
                    indexesSansEntree[size_t(l * 256 + c)] = false;
                return true;
            });
        }
    }
    const size_t place = size_t(livre) * 256 + size_t(chapitre);
    const bool sansEntree = livre >= 1 && chapitre >= 1 && chapitre < 256 && place < indexesSansEntree.size()
        && indexesSansEntree[place];
    sansEntreeTrouvee = sansEntreeTrouvee || sansEntree;
    return sansEntree;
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

QString MessageBibleIllisible(int version)
{
    return QStringLiteral("LA BIBLE « %1 » NE PEUT PAS ÊTRE LUE : SON FICHIER EST ABSENT, VIDE OU ENDOMMAGÉ !")
        .arg(NomVersion(version));
}

QString MessageBibleAbsente()
{
    return QStringLiteral("Cette bible n'est pas disponible !");
}

QString MessageDictionnaireIllisible(int dictionnaire)
{
    return QStringLiteral("LE DICTIONNAIRE « %1 » NE PEUT PAS ÊTRE LU : SON FICHIER EST ABSENT, VIDE OU ENDOMMAGÉ !")
        .arg(NomDictionnaire(dictionnaire));
}

QString MessageDictionnaireAbsent()
{
    return QStringLiteral("Ce dictionnaire n'est pas disponible !");
}

QString MessageDictionnaireNonLu(int dictionnaire)
{
    return DictionnaireDisponible(dictionnaire) ? MessageDictionnaireIllisible(dictionnaire)
                                                : MessageDictionnaireAbsent();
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
