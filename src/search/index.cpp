#include "search/index.h"

#include "model/livres.h"
#include "modules/conteneur_interne.h"

#include <QIODevice>
#include <cstring>
#include <limits>

namespace find {

namespace {

// Position of `motif` from `debut` when the whole of it lies in `octets`.
int Chercher(const QByteArray& octets, const char* motif, int debut)
{
    return octets.indexOf(motif, qMax(debut, 0));
}

// The number written after the tag found at `position`.
qint64 ValeurApres(const QByteArray& octets, int position, int longueurBalise)
{
    const int debut = position + longueurBalise;
    return lecture::Nombre(octets, debut, lecture::FinValeur(octets, debut));
}

// A range read from the container is kept only when it lies inside it.
void Verifier(QIODevice& conteneur, qint64& adresse, qint64& taille)
{
    if (adresse < 0 || taille < 0 || adresse + taille > conteneur.size()) {
        adresse = 0;
        taille = 0;
    }
}

// Trailer line "<balise><addr>A</addr><size>S</size>...": the last such line
// of the last 512 bytes sets the values.
void AdresseSection(QIODevice& conteneur, const char* balise, qint64& adresse, qint64& taille)
{
    lecture::LireLigneQueue(conteneur, balise, lecture::FinBalise::DansFenetre, adresse, taille);
    Verifier(conteneur, adresse, taille);
}

QByteArray LireSection(QIODevice& conteneur, qint64 adresse, qint64 taille)
{
    Verifier(conteneur, adresse, taille);
    if (taille <= 0)
        return QByteArray();
    const QByteArray octets = lecture::LireA(conteneur, adresse, taille);
    return octets.size() == taille ? octets : QByteArray();
}

// Calls `visiter(debut, fin)` for the word of every "<n>" of a word-list
// range, in order; the word runs up to the next '<' or the end.
template <typename Visiteur>
void ParcourirEntrees(const QByteArray& octets, Visiteur visiter)
{
    const char* d = octets.constData();
    const int n = octets.size();
    int p = 0;
    while (p < n) {
        const void* c = std::memchr(d + p, '<', size_t(n - p));
        if (!c)
            return;
        const int i = int(static_cast<const char*>(c) - d);
        if (i + 3 <= n && d[i + 1] == 'n' && d[i + 2] == '>') {
            const int debut = i + 3;
            const int fin = lecture::FinValeur(octets, debut);
            visiter(debut, fin);
            p = fin;
        } else {
            p = i + 1;
        }
    }
}

// The codes that follow the word entry ending at `finMot`; null without "<r>".
QByteArray CodesApres(const QByteArray& bloc, int finMot)
{
    static const char ligne[] = "</n><r>";
    int debut;
    if (bloc.size() - finMot >= 7 && std::memcmp(bloc.constData() + finMot, ligne, 7) == 0) {
        debut = finMot + 7;
    } else {
        const int r = Chercher(bloc, "<r>", finMot);
        if (r < 0)
            return QByteArray();
        debut = r + 3;
    }
    const int fin = lecture::FinValeur(bloc, debut);
    return QByteArray::fromRawData(bloc.constData() + debut, fin - debut);
}

// The range of the first directory entry whose name begins with
// `initiale`, as it stands; false when there is none. Entries with an
// empty name are skipped.
bool EntreeRepertoire(const QByteArray& repertoire, char16_t initiale, qint64& adresse, qint64& taille)
{
    adresse = 0;
    taille = 0;
    int p = 0;
    for (;;) {
        const int n = Chercher(repertoire, "<name>", p);
        if (n < 0)
            return false;
        const int debutNom = n + 6;
        const int finNom = lecture::FinValeur(repertoire, debutNom);
        p = finNom;
        const QString nom = QString::fromUtf8(repertoire.constData() + debutNom, finNom - debutNom);
        if (nom.isEmpty() || nom.at(0).unicode() != initiale)
            continue;
        const int a = Chercher(repertoire, "<addr>", finNom);
        if (a >= 0) {
            adresse = ValeurApres(repertoire, a, 6);
            const int s = Chercher(repertoire, "<size>", lecture::FinValeur(repertoire, a + 6));
            if (s >= 0)
                taille = ValeurApres(repertoire, s, 6);
        }
        return true;
    }
}

// The same range, checked against the container; 0 and 0 when there is
// none.
void BlocRepertoire(QIODevice& conteneur, const QByteArray& repertoire, char16_t initiale, qint64& adresse,
                    qint64& taille)
{
    EntreeRepertoire(repertoire, initiale, adresse, taille);
    Verifier(conteneur, adresse, taille);
}

struct TableBase64 {
    signed char valeurs[256];
    bool alphabet[256];
    TableBase64()
    {
        std::memset(valeurs, 0, sizeof valeurs);
        std::memset(alphabet, 0, sizeof alphabet);
        const char chiffres[] = "+/0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
        for (int d = 0; d < 64; ++d) {
            valeurs[static_cast<unsigned char>(chiffres[d])] = static_cast<signed char>(d);
            alphabet[static_cast<unsigned char>(chiffres[d])] = true;
        }
    }
};

const TableBase64& Base64()
{
    static const TableBase64 table;
    return table;
}

void AjouterCodes(const QByteArray& codes, int premier, int dernier, std::vector<CodeVerset>& sortie)
{
    const signed char* valeur = Base64().valeurs;
    const auto* d = reinterpret_cast<const unsigned char*>(codes.constData());
    for (int i = 0; i + 4 <= codes.size(); i += 4) {
        // The book is the value's bits above 16: the first digit and the
        // two high bits of the second.
        const int livre = valeur[d[i]] * 4 + valeur[d[i + 1]] / 16;
        if (livre >= premier && livre <= dernier)
            sortie.push_back(Empaqueter(codes.constData() + i));
    }
}

} // namespace

void AdresseIndex(QIODevice& conteneur, qint64& adresse, qint64& taille)
{
    AdresseSection(conteneur, "<index>", adresse, taille);
}

void AdresseMots(QIODevice& conteneur, qint64& adresse, qint64& taille)
{
    AdresseSection(conteneur, "<words>", adresse, taille);
}

QStringList LectureMots(const QByteArray& octets)
{
    QStringList mots;
    ParcourirEntrees(octets, [&](int debut, int fin) {
        mots.append(QString::fromUtf8(octets.constData() + debut, qMin(fin - debut, 255)));
    });
    return mots;
}

QStringList LectureMots(QIODevice& conteneur, qint64 adresse, qint64 taille)
{
    return LectureMots(LireSection(conteneur, adresse, taille));
}

QList<QPair<QString, int>> LectureMotsComptes(const QByteArray& octets)
{
    QList<QPair<QString, int>> mots;
    ParcourirEntrees(octets, [&](int debut, int fin) {
        mots.append({QString::fromUtf8(octets.constData() + debut, qMin(fin - debut, 255)),
                     CodesApres(octets, fin).size() / 4});
    });
    return mots;
}

QList<QPair<QString, int>> LectureMotsComptes(QIODevice& conteneur, qint64 adresse, qint64 taille)
{
    return LectureMotsComptes(LireSection(conteneur, adresse, taille));
}

void AdresseMots(QIODevice& conteneur, qint64 adresseIndex, qint64 tailleIndex, const QString& mot, qint64& a,
                 qint64& s)
{
    a = 0;
    s = 0;
    if (!mot.isEmpty())
        BlocRepertoire(conteneur, LireSection(conteneur, adresseIndex, tailleIndex), mot.at(0).unicode(), a, s);
}

QByteArray LectureReferencesMot(QIODevice& conteneur, qint64 adresse, qint64 taille, const QString& mot)
{
    const QByteArray bloc = LireSection(conteneur, adresse, taille);
    const QByteArray cle = mot.toUtf8();
    int finMot = -1;
    ParcourirEntrees(bloc, [&](int debut, int fin) {
        if (finMot < 0 && fin - debut == cle.size() && std::memcmp(bloc.constData() + debut, cle.constData(), size_t(cle.size())) == 0)
            finMot = fin;
    });
    if (finMot < 0)
        return QByteArray();
    // A deep copy, never null: the word is there, even without codes.
    const QByteArray codes = CodesApres(bloc, finMot);
    return QByteArray(codes.constData(), codes.size());
}

void SeparerLesReferences(const QByteArray& codes, int premier, int dernier, QStringList& sortie)
{
    std::vector<CodeVerset> gardes;
    AjouterCodes(codes, premier, dernier, gardes);
    for (CodeVerset code : gardes) {
        const char octets[4] = {char(code >> 24), char(code >> 16), char(code >> 8), char(code)};
        sortie.append(QString::fromLatin1(octets, 4));
    }
}

void ReferencesMot(QIODevice& conteneur, const QString& mot, qint64 adresseIndex, qint64 tailleIndex, int premier,
                   int dernier, QStringList& sortie)
{
    qint64 a = 0, s = 0;
    AdresseMots(conteneur, adresseIndex, tailleIndex, mot, a, s);
    if (s <= 0)
        return;
    const QByteArray codes = LectureReferencesMot(conteneur, a, s, mot);
    if (!codes.isEmpty())
        SeparerLesReferences(codes, premier, dernier, sortie);
}

int base64Inv(char c)
{
    return Base64().valeurs[static_cast<unsigned char>(c)];
}

CodeVerset Empaqueter(const char* code)
{
    const auto octet = [&](int k) { return CodeVerset(static_cast<unsigned char>(code[k])); };
    return octet(0) << 24 | octet(1) << 16 | octet(2) << 8 | octet(3);
}

int ValeurCode(CodeVerset code)
{
    const signed char* v = Base64().valeurs;
    return v[code >> 24] * 262144 + v[(code >> 16) & 0xFF] * 4096 + v[(code >> 8) & 0xFF] * 64 + v[code & 0xFF];
}

void DecoderVerset(const QByteArray& code, int& livre, int& chapitre, int& verset)
{
    char octets[4] = {'+', '+', '+', '+'};
    std::memcpy(octets, code.constData(), size_t(qMin(code.size(), 4)));
    const int v = ValeurCode(Empaqueter(octets));
    livre = v / 65536;
    chapitre = (v / 256) % 256;
    verset = v % 256;
}

QString Reference(CodeVerset code)
{
    static const QVector<QByteArray> livres = [] {
        QVector<QByteArray> codes(data::NombreLivres + 1);
        for (int l = 1; l <= data::NombreLivres; ++l)
            codes[l] = data::AbbreviationLivre(l).toLatin1();
        return codes;
    }();
    const int v = ValeurCode(code);
    const int livre = v / 65536, chapitre = (v / 256) % 256, verset = v % 256;
    if (livre < 1 || livre > data::NombreLivres || chapitre == 0 || verset == 0)
        return QString();
    // Built by hand: a search may turn thousands of codes into references.
    char texte[16];
    int n = 0;
    for (char c : livres.at(livre))
        texte[n++] = c;
    const auto nombre = [&](int x) {
        if (x >= 100)
            texte[n++] = char('0' + x / 100);
        if (x >= 10)
            texte[n++] = char('0' + x / 10 % 10);
        texte[n++] = char('0' + x % 10);
    };
    nombre(chapitre);
    texte[n++] = '.';
    nombre(verset);
    return QString::fromLatin1(texte, n);
}

void ReferencesBase64(const QStringList& codes, QStringList& refs)
{
    for (const QString& code : codes) {
        char octets[4] = {'+', '+', '+', '+'};
        const QByteArray latin = code.toLatin1();
        std::memcpy(octets, latin.constData(), size_t(qMin(latin.size(), 4)));
        const QString reference = Reference(Empaqueter(octets));
        if (!reference.isEmpty())
            refs.append(reference);
    }
}

SectionsIndex LireSections(QIODevice& conteneur)
{
    SectionsIndex s;
    lecture::LireLigneQueue(conteneur, "<words>", lecture::FinBalise::DansFenetre, s.adresseMots, s.tailleMots);
    lecture::LireLigneQueue(conteneur, "<index>", lecture::FinBalise::DansFenetre, s.adresseIndex, s.tailleIndex);
    s.presentes = s.adresseMots != 0 || s.tailleMots != 0 || s.adresseIndex != 0 || s.tailleIndex != 0;
    if (!s.presentes || s.adresseMots <= 0 || s.tailleMots <= 0 || s.tailleIndex <= 0
        || s.adresseIndex != s.adresseMots + s.tailleMots)
        return s;
    // The head of the word list, with the number of its words.
    static const char tete[] = "<words>\n<nb>";
    const QByteArray debut = lecture::LireA(conteneur, s.adresseMots, 48);
    int f = int(sizeof tete) - 1;
    if (!debut.startsWith(tete))
        return s;
    while (f < debut.size() && debut[f] >= '0' && debut[f] <= '9')
        ++f;
    if (f == int(sizeof tete) - 1 || debut.indexOf("</nb>\n", f) != f)
        return s;
    // Where the word list ends, the directory begins; where it ends, the
    // trailer.
    static const char jonction[] = "</words>\n<index>\n";
    static const char queue[] = "</index>\n<addresses>\n";
    const qint64 finMots = s.adresseIndex - 9;
    const qint64 finIndex = s.adresseIndex + s.tailleIndex - 9;
    if (lecture::LireA(conteneur, finMots, qint64(sizeof jonction) - 1) != jonction
        || lecture::LireA(conteneur, finIndex, qint64(sizeof queue) - 1) != queue)
        return s;
    s.debutLignes = s.adresseMots + f + 6;
    s.finLignes = finMots;
    s.conformes = s.debutLignes <= s.finLignes;
    return s;
}

namespace {

// Where the whole word lines from `debut` end in the `n` bytes of `d`, as
// FinLignes says it; `visiter(debut, fin)` is given the codes of each line,
// from its first byte to the end of its last code.
template <typename Visiteur>
int ParcourirLignes(const char* d, int debut, int n, Visiteur visiter)
{
    static const char milieu[] = "</n><r>";
    int p = debut;
    for (;;) {
        const void* saut = std::memchr(d + p, '\n', size_t(n - p));
        if (!saut)
            return p;
        const int fin = int(static_cast<const char*>(saut) - d);
        // "<n>", a word, "</n><r>", codes, "</r>": the word and the codes
        // hold no '<', the codes are whole.
        if (fin - p < 3 + 1 + 7 + 4 + 4 || std::memcmp(d + p, "<n>", 3) != 0
            || std::memcmp(d + fin - 4, "</r>", 4) != 0)
            return -1;
        const void* chevron = std::memchr(d + p + 3, '<', size_t(fin - 4 - p - 3));
        if (!chevron)
            return -1;
        const int finMot = int(static_cast<const char*>(chevron) - d);
        const int codes = fin - 4 - (finMot + 7);
        if (finMot == p + 3 || codes <= 0 || codes % 4 != 0 || std::memcmp(d + finMot, milieu, 7) != 0
            || std::memchr(d + finMot + 7, '<', size_t(codes)))
            return -1;
        visiter(finMot + 7, fin - 4);
        p = fin + 1;
    }
}

} // namespace

int FinLignes(const char* d, int debut, int n)
{
    return ParcourirLignes(d, debut, n, [](int, int) {});
}

bool MotsConformes(QIODevice& conteneur, const SectionsIndex& sections, QByteArray* lues)
{
    if (!sections.conformes || sections.finLignes - sections.debutLignes > std::numeric_limits<int>::max())
        return false;
    const QByteArray lignes = LireSection(conteneur, sections.debutLignes, sections.finLignes - sections.debutLignes);
    if (lignes.isEmpty() || lignes.size() != sections.finLignes - sections.debutLignes
        || FinLignes(lignes.constData(), 0, lignes.size()) != lignes.size())
        return false;
    if (lues)
        *lues = lignes;
    return true;
}

bool CodesConformes(const QByteArray& codes)
{
    if (codes.size() % 4 != 0)
        return false;
    const bool* alphabet = Base64().alphabet;
    const auto* d = reinterpret_cast<const unsigned char*>(codes.constData());
    CodeVerset precedent = 0;
    for (int i = 0; i < codes.size(); i += 4) {
        if (!alphabet[d[i]] || !alphabet[d[i + 1]] || !alphabet[d[i + 2]] || !alphabet[d[i + 3]])
            return false;
        const CodeVerset code = Empaqueter(codes.constData() + i);
        if (i > 0 && code <= precedent)
            return false;
        precedent = code;
        // A verse past the book model, even past 176 (a long chapter of a
        // container compiled before such chapters were refused), is checked
        // against the version's text by the search, as its own numbering.
        const int v = ValeurCode(code);
        const int livre = v / 65536;
        if (livre < 1 || livre > data::NombreLivres || v / 256 % 256 < 1)
            return false;
    }
    return true;
}

std::vector<bool> ChapitresIndexes(QIODevice& conteneur)
{
    const SectionsIndex sections = LireSections(conteneur);
    if (!sections.conformes || sections.finLignes - sections.debutLignes > std::numeric_limits<int>::max())
        return {};
    const QByteArray lignes = LireSection(conteneur, sections.debutLignes, sections.finLignes - sections.debutLignes);
    if (lignes.size() != sections.finLignes - sections.debutLignes)
        return {};
    std::vector<char> nommes(size_t(data::NombreLivres + 1) * 256, 0);
    const signed char* valeur = Base64().valeurs;
    const auto* d = reinterpret_cast<const unsigned char*>(lignes.constData());
    const int fin = ParcourirLignes(lignes.constData(), 0, lignes.size(), [&](int debut, int finCodes) {
        for (int i = debut; i < finCodes; i += 4) {
            // The code's value above its verse: book × 256 + chapter.
            const int place = (valeur[d[i]] << 10) | (valeur[d[i + 1]] << 4) | (valeur[d[i + 2]] >> 2);
            if (size_t(place) < nommes.size())
                nommes[size_t(place)] = 1;
        }
    });
    // A list that is not whole lines from end to end names nothing.
    if (fin != lignes.size())
        return {};
    return std::vector<bool>(nommes.begin(), nommes.end());
}

IndexMots::IndexMots(QIODevice& conteneur) : m_conteneur(conteneur), m_sections(LireSections(conteneur))
{
    if (!m_sections.presentes)
        return;
    if (m_sections.conformes) {
        m_adresse = m_sections.adresseIndex;
        m_taille = m_sections.tailleIndex;
        m_repertoire = LireSection(conteneur, m_adresse, m_taille);
    }
    if (m_repertoire.isEmpty()) {
        m_taille = 0;
        m_endommage = true;
    }
}

IndexMots::Bloc& IndexMots::BlocDe(char16_t initiale)
{
    auto trouve = m_blocs.find(initiale);
    if (trouve != m_blocs.end())
        return trouve.value();
    Bloc& bloc = m_blocs[initiale];
    if (!EntreeRepertoire(m_repertoire, initiale, bloc.adresse, bloc.taille))
        return bloc;
    // A block lies among the word lines.
    if (bloc.adresse < m_sections.debutLignes || bloc.taille <= 0
        || bloc.adresse + bloc.taille > m_sections.finLignes || bloc.taille > std::numeric_limits<int>::max())
        Endommager(bloc);
    else if (!QChar(initiale).isSurrogate())
        bloc.lettre = QString(QChar(initiale)).toUtf8();
    return bloc;
}

void IndexMots::Endommager(Bloc& bloc)
{
    m_endommage = true;
    bloc.octets.clear();
    bloc.entrees.clear();
    bloc.adresse = 0;
    bloc.taille = 0;
    bloc.verifie = 0;
}

bool IndexMots::LireSuite(Bloc& bloc)
{
    const qint64 part = 64 * 1024;
    if (bloc.taille <= 0 || bloc.Complet())
        return false;
    // Read in place: the block's storage is reserved once, whole.
    if (bloc.octets.capacity() < bloc.taille)
        bloc.octets.reserve(int(bloc.taille));
    const int deja = bloc.octets.size();
    const qint64 voulu = qMin(part, bloc.taille - deja);
    qint64 lu = -1;
    if (m_conteneur.seek(bloc.adresse + deja)) {
        bloc.octets.resize(deja + int(voulu));
        lu = m_conteneur.read(bloc.octets.data() + deja, voulu);
    }
    // Short: the container was cut meanwhile.
    if (lu != voulu) {
        Endommager(bloc);
        return false;
    }
    // Its first word begins with its letter, and it is made of whole lines.
    if (deja == 0 && !bloc.octets.startsWith("<n>" + bloc.lettre)) {
        Endommager(bloc);
        return false;
    }
    const int fin = FinLignes(bloc.octets.constData(), bloc.verifie, bloc.octets.size());
    if (fin < 0 || (bloc.Complet() && fin != bloc.octets.size())) {
        Endommager(bloc);
        return false;
    }
    bloc.verifie = fin;
    return true;
}

void IndexMots::Indexer(Bloc& bloc)
{
    while (LireSuite(bloc)) {
    }
    // The keys point into the block's bytes, which no longer change.
    const QByteArray& octets = bloc.octets;
    ParcourirEntrees(octets, [&](int debut, int fin) {
        const QByteArray mot = QByteArray::fromRawData(octets.constData() + debut, fin - debut);
        if (!bloc.entrees.contains(mot))
            bloc.entrees.insert(mot, fin);
    });
    bloc.indexe = true;
}

int IndexMots::ChercherEntree(Bloc& bloc, const QByteArray& mot)
{
    if (++bloc.recherches > 1 && !bloc.indexe)
        Indexer(bloc);
    if (bloc.indexe)
        return bloc.entrees.value(mot, -1);
    // The first "<n>" whose word (up to the next '<') is `mot`: only at the
    // head of a line, since the word and the codes of a line hold no '<'.
    const QByteArray motif = "<n>" + mot + '<';
    int depuis = 0;
    for (;;) {
        const int p = bloc.octets.indexOf(motif, depuis);
        if (p >= 0) {
            // Its line is checked whole before its codes are taken.
            while (bloc.verifie <= p) {
                if (!LireSuite(bloc))
                    return -1;
            }
            return p + motif.size() - 1;
        }
        depuis = qMax(0, bloc.octets.size() - motif.size() + 1);
        if (!LireSuite(bloc))
            return -1;
    }
}

QByteArray IndexMots::CodesEntree(Bloc& bloc, int finMot)
{
    // The line is whole: its codes run up to its "</r>".
    return CodesApres(bloc.octets, finMot);
}

void IndexMots::References(const QString& mot, int premier, int dernier, std::vector<CodeVerset>& codes)
{
    if (mot.isEmpty() || !Valide())
        return;
    Bloc& bloc = BlocDe(mot.at(0).unicode());
    if (bloc.taille <= 0)
        return;
    const int finMot = ChercherEntree(bloc, mot.toUtf8());
    if (finMot < 0)
        return;
    const QByteArray trouves = CodesEntree(bloc, finMot);
    if (!CodesConformes(trouves)) {
        Endommager(bloc);
        return;
    }
    AjouterCodes(trouves, premier, dernier, codes);
}

} // namespace find
