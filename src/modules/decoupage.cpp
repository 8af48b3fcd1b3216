#include "modules/decoupage.h"

#include "model/livres.h"
#include "modules/balisage.h"
#include "modules/conteneur_interne.h"
#include "modules/entrees.h"
#include "modules/lecteurs.h"
#include "modules/numeros.h"
#include "modules/versetsvides.h"

#include <QByteArrayMatcher>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <climits>
#include <cstring>
#include <vector>

namespace outils {
namespace decoupage {

namespace {

const char Marqueur[] = "<v/>";

const QByteArrayMatcher& ChercheurMarques()
{
    static const QByteArrayMatcher chercheur(lecture::MarqueChapitre, int(sizeof(lecture::MarqueChapitre)) - 1);
    return chercheur;
}

// The verse number spans (`<span class="vn">`), which open with as many
// bytes as a chapter mark: their number reads alike
// (lecture::NumeroMarqueChapitre).
const QByteArrayMatcher& ChercheurNumeros()
{
    static const QByteArrayMatcher chercheur("<span class=\"vn\">", 17);
    return chercheur;
}

// Whether the tag `j` opens or closes a heading ("<h1>" to "<h6>", any case,
// attributes allowed).
bool BaliseTitre(const char* s, const balisage::Jeton& j)
{
    return (j.sorte == balisage::Sorte::Debut || j.sorte == balisage::Sorte::Fin) && j.finNom - j.nom == 2
        && balisage::Minuscule(s[j.nom]) == 'h' && s[j.nom + 1] >= '1' && s[j.nom + 1] <= '6';
}

// Whether the start tag `j` opens an introduction: "<intro>", or an element
// of class "intro" (`<span class="intro">`, `<p class="intro">`), its class
// read as HTML reads it: the attribute's name in any case, its value
// quoted either way or not, "intro" one of its words; the first class
// written counts.
bool OuvreIntroduction(const char* s, qint64 n, const balisage::Jeton& j)
{
    if (j.sorte != balisage::Sorte::Debut)
        return false;
    if (balisage::MemeNom(s, n, j.nom, j.finNom, "intro"))
        return true;
    // Most tags name no introduction: read their attributes only then.
    if (data::ChercherMotif(QByteArray::fromRawData(s + j.finNom, int(j.fin - j.finNom)), 0, "intro") < 0)
        return false;
    balisage::Jeton lu;
    balisage::LireJeton(s, n, j.debut, false, true, lu);
    for (const balisage::Attribut& a : lu.attributs) {
        if (!balisage::MemeNom(s, a.finNom, a.nom, a.finNom, "class", 5))
            continue;
        for (qint64 k = a.valeur; a.valeur >= 0 && k < a.finValeur;) {
            while (k < a.finValeur && balisage::Blanc(s[k]))
                ++k;
            const qint64 debut = k;
            while (k < a.finValeur && !balisage::Blanc(s[k]))
                ++k;
            if (k - debut == 5 && std::memcmp(s + debut, "intro", 5) == 0)
                return true;
        }
        return false;
    }
    return false;
}

// Whether the names of two tags are the same, in any case.
bool MemesNoms(const char* s, const balisage::Jeton& a, const balisage::Jeton& b)
{
    if (a.finNom - a.nom != b.finNom - b.nom)
        return false;
    for (qint64 k = 0; k < a.finNom - a.nom; ++k)
        if (balisage::Minuscule(s[a.nom + k]) != balisage::Minuscule(s[b.nom + k]))
            return false;
    return true;
}

// Just past the end tag that closes the element `ouverture` opens, elements
// of its name nested inside it counted; `n` when there is none.
qint64 FinElement(const char* s, qint64 n, const balisage::Jeton& ouverture)
{
    if (ouverture.autoFerme)
        return ouverture.fin;
    int profondeur = 1;
    balisage::Jeton j;
    for (qint64 i = ouverture.fin; balisage::JetonSuivant(s, n, i, false, j);) {
        if ((j.sorte == balisage::Sorte::Debut && !j.autoFerme) || j.sorte == balisage::Sorte::Fin) {
            if (MemesNoms(s, j, ouverture)) {
                profondeur += j.sorte == balisage::Sorte::Debut ? 1 : -1;
                if (profondeur == 0)
                    return j.fin;
            }
        }
        i = qMax(j.fin, j.debut + 1);
    }
    return n;
}

// The chapters that editions divided as the King James Version count
// otherwise than the program: Genesis 31 of 55 verses and 32 of 32, where
// the program counts 54 and 33, the verse it counts as 32.1 ending 31;
// most psalms, their title no verse of its own; Joel 2 and 3, Malachi 3,
// which such editions part into two. What such a chapter counts tells
// nothing of a cut.
bool CompteAutrement(int livre, int chapitre)
{
    static const struct {
        int livre;
        const char* chapitres;
    } lignes[] = {
        {1, "31 32"},
        {2, "7 8 21 22"},
        {3, "5 6"},
        {4, "16 17 29 30"},
        {5, "12 13 22 23 28 29"},
        {9, "21 23 24"},
        {10, "18 19"},
        {11, "4 5 22"},
        {12, "11 12"},
        {13, "5 6 12"},
        {14, "1 2 13 14"},
        {16, "3 4 7 9 10"},
        {18, "40 41"},
        {19, "3 4 5 6 7 8 9 12 18 19 20 21 22 30 31 34 36 38 39 40 41 42 44 45 46 47 48 49 51 52 53 54 55 56 57 58 "
             "59 60 61 62 63 64 65 67 68 69 70 75 76 77 80 81 83 84 85 88 89 92 102 108 140 142"},
        {21, "4 5"},
        {22, "6 7"},
        {23, "8 9 64"},
        {24, "8 9"},
        {26, "20 21"},
        {27, "3 4 5 6"},
        {28, "1 2 11 12 13 14"},
        {29, "2 3"},
        {32, "1 2"},
        {33, "4 5"},
        {34, "1 2"},
        {38, "1 2"},
        {39, "3"},
        {52, "19"},
        {55, "13"},
        {72, "1"},
        {74, "12"},
    };
    static const std::vector<int> cles = [] {
        std::vector<int> c;
        for (const auto& l : lignes)
            for (const QByteArray& numero : QByteArray(l.chapitres).split(' '))
                c.push_back(l.livre * 1000 + numero.toInt());
        std::sort(c.begin(), c.end());
        return c;
    }();
    return std::binary_search(cles.begin(), cles.end(), livre * 1000 + chapitre);
}

bool SpanNumero(const char* s, qint64 n, qint64 i)
{
    return data::Motif(s, n, i, "<span class=\"vn\">", 17) || data::Motif(s, n, i, "<span class=\"cn\">", 17);
}

// ---- A book in one file -------------------------------------------------

// The plain numbers that the chapter marks of a text name
// (`<span class="cn">12</span>`, blanks around the number allowed), each
// once, in rising order; a mark that holds anything else ("9 (10)") names
// none.
std::vector<int> NumerosMarques(const QByteArray& texte)
{
    std::vector<int> numeros;
    const QByteArrayMatcher& chercheur = ChercheurMarques();
    for (int debut = chercheur.indexIn(texte); debut >= 0; debut = chercheur.indexIn(texte, debut + 1)) {
        const int numero = lecture::NumeroMarqueChapitre(texte, debut);
        if (numero > 0)
            numeros.push_back(numero);
    }
    std::sort(numeros.begin(), numeros.end());
    numeros.erase(std::unique(numeros.begin(), numeros.end()), numeros.end());
    return numeros;
}

// The start tag of the element that the end tag `fin` (at `o`) closes,
// elements of its name nested inside it counted, looked for no further
// back than `depuis`; -1 when there is none.
qint64 DebutElement(const QByteArray& texte, qint64 depuis, qint64 o, const balisage::Jeton& fin)
{
    const char* s = texte.constData();
    const qint64 n = texte.size();
    balisage::Jeton j;
    int profondeur = 1;
    for (qint64 k = o; k > depuis;) {
        k = texte.lastIndexOf('<', int(k - 1));
        if (k < depuis)
            return -1;
        balisage::LireJeton(s, n, k, false, false, j);
        if ((j.sorte != balisage::Sorte::Debut && j.sorte != balisage::Sorte::Fin) || j.autoFerme
            || !MemesNoms(s, j, fin))
            continue;
        profondeur += j.sorte == balisage::Sorte::Fin ? 1 : -1;
        if (profondeur == 0)
            return k;
    }
    return -1;
}

// How the chapters of a book in one file open ahead of their marks: the
// cut that gives each file its chapter whole goes ahead of what opens it.
enum Ouverture : unsigned {
    // `…</p>\n<v/><h3>…</h3>\n<p><span class="cn">9</span>`, the layout
    // the unpacker writes: ahead of the marker.
    MarqueurPuisTitres = 1u << 0,
    // `<h3>…</h3>\n<p><v/><span class="cn">9</span>`, the older layout, or
    // the mark right after the headings: ahead of the headings.
    TitresPuisMarqueur = 1u << 1,
    // `…</p>\n<p><v/><span class="cn">9</span>`, no heading: ahead of the
    // marker.
    MarqueurSeul = 1u << 2,
    // `<p><span class="cn">9</span><v/>…`, the mark ahead of its verse's
    // marker: at the mark.
    MarqueSeule = 1u << 3,
    // An introduction (`<intro>`, an element of class "intro") ahead of
    // all that: ahead of the introduction.
    IntroductionDevant = 1u << 4,
};

// What opens a chapter ahead of its mark at `marque`, looked for no
// further back than `depuis` (the mark before): the run of its first
// verse's marker, its headings, its introductions (OuvreIntroduction),
// markup and blanks that show nothing, up to the words of the chapter
// before. `numerote` tells whether the text numbers its verses. `debut`
// receives where that run begins, the cut that gives the chapter its file
// whole.
unsigned OuvertureDevant(const QByteArray& texte, qint64 depuis, qint64 marque, bool numerote, qint64& debut)
{
    const char* s = texte.constData();
    const qint64 n = texte.size();
    bool marqueur = false, titres = false, marqueurAvantTitres = false, introduction = false;
    balisage::Jeton jeton, ouvrant;
    // Where the run goes back to: the words before it, or `depuis`.
    const auto remonter = [&](qint64 j) {
        while (j > depuis) {
            const char c = s[j - 1];
            if (balisage::Blanc(c)) {
                --j;
                continue;
            }
            if (c != '>') {
                // Text between two tags: nothing there but blanks that show
                // nothing ("&nbsp;").
                const qint64 o = qMax<qint64>(texte.lastIndexOf('>', int(j - 1)) + 1, depuis);
                if (PremierMot(texte, o, j, 0) >= 0)
                    return j;
                j = o;
                continue;
            }
            const qint64 o = texte.lastIndexOf('<', int(j - 1));
            if (o < depuis)
                return j;
            balisage::LireJeton(s, n, o, false, false, jeton);
            if (jeton.fin != j || jeton.sorte == balisage::Sorte::Texte)
                return j;
            if (data::Motif(s, n, o, Marqueur, 4)) {
                // The chapter's first verse marker; one before it is the
                // chapter before's.
                if (marqueur)
                    return j;
                marqueur = true;
                marqueurAvantTitres = titres;
                j = o;
                continue;
            }
            if (jeton.sorte != balisage::Sorte::Fin) {
                j = o;
                continue;
            }
            const qint64 element = DebutElement(texte, depuis, o, jeton);
            if (element < 0)
                return j;
            balisage::LireJeton(s, n, element, false, false, ouvrant);
            if (BaliseTitre(s, ouvrant)) {
                titres = true;
            } else if (OuvreIntroduction(s, n, ouvrant)) {
                introduction = true;
            } else {
                // An element of no words of its own (an empty paragraph, one
                // that holds an introduction): the words of the verse before
                // end the run.
                if (PremierMot(texte, ouvrant.fin, o, HorsTitres | HorsIntroductions) >= 0)
                    return j;
                introduction = introduction || PremierMot(texte, ouvrant.fin, o, HorsTitres) >= 0;
            }
            j = element;
        }
        return j;
    };
    qint64 j = remonter(marque);
    if (!marqueur && j > depuis) {
        // Words of the chapter's own between its first verse's marker and its
        // mark (a speaker's name): in a module that numbers its verses, that
        // marker opens no number ahead of the mark, where the last verse of
        // the chapter before opens its own.
        const qint64 m = DernierMarqueur(texte, j, depuis);
        if (m >= 0 && numerote && ChercheurNumeros().indexIn(texte.constData(), int(marque), int(m)) < 0) {
            marqueur = true;
            marqueurAvantTitres = titres;
            j = remonter(m);
        }
    }
    debut = j;
    unsigned ouverture = MarqueSeule;
    if (marqueur && titres)
        ouverture = marqueurAvantTitres ? MarqueurPuisTitres : TitresPuisMarqueur;
    else if (marqueur)
        ouverture = MarqueurSeul;
    else if (titres)
        ouverture = TitresPuisMarqueur;
    return introduction ? ouverture | IntroductionDevant : ouverture;
}

// The ways the chapters of the text open, for every chapter mark that has
// words before the place of its cut (the book's first chapter, at the
// start of the file, needs none). The text's first word is looked for once:
// a mark has words before its cut when it stands before the cut.
unsigned OuverturesChapitres(const QByteArray& texte)
{
    const QByteArrayMatcher& chercheur = ChercheurMarques();
    const qint64 premierMot = PremierMot(texte, 0, texte.size(), 0);
    const bool numerote = ChercheurNumeros().indexIn(texte) >= 0;
    unsigned ouvertures = 0;
    qint64 depuis = 0;
    for (int debut = chercheur.indexIn(texte); debut >= 0; debut = chercheur.indexIn(texte, debut + 1)) {
        qint64 coupe = debut;
        const unsigned ouverture = OuvertureDevant(texte, depuis, debut, numerote, coupe);
        if (premierMot >= 0 && premierMot < coupe)
            ouvertures |= ouverture;
        depuis = debut;
    }
    return ouvertures;
}

// Where to cut a book in one file, said for the ways its chapters open: a
// book whose chapters open in several ways is told a cut true of each. An
// introduction that a chapter sets ahead of all that goes with it, where
// the module dialect tells it from the words of the verse before, and
// where it does not as well. Empty when each opens with its mark.
QString ConseilCoupe(unsigned ouvertures)
{
    const unsigned autres = ouvertures & ~unsigned(MarqueSeule | IntroductionDevant);
    const QString introduction = QStringLiteral(", ET AVANT SON INTRODUCTION S'IL EN A UNE");
    if (autres == 0)
        return ouvertures & IntroductionDevant
            ? QStringLiteral(", EN COUPANT CHACUN AVANT SA MARQUE") + introduction
            : QString();
    QString ou;
    if (ouvertures & MarqueSeule)
        ou = QStringLiteral(", EN COUPANT CHACUN AVANT SES TITRES, LE MARQUEUR <v/> QUI OUVRE SON PREMIER VERSET OU "
                            "SA MARQUE, CELUI DES TROIS QUI VIENT EN PREMIER");
    else if (autres == TitresPuisMarqueur)
        ou = QStringLiteral(", EN COUPANT CHACUN AVANT LES TITRES QUI PRÉCÈDENT SA MARQUE");
    else if (autres & TitresPuisMarqueur)
        ou = QStringLiteral(", EN COUPANT CHACUN AVANT SES TITRES S'ILS PRÉCÈDENT LE MARQUEUR <v/> QUI OUVRE SON "
                            "PREMIER VERSET, SINON AVANT CE MARQUEUR");
    else if (autres == MarqueurPuisTitres)
        ou = QStringLiteral(", EN COUPANT CHACUN AVANT LE MARQUEUR <v/> QUI OUVRE SON PREMIER VERSET (AVANT SES "
                            "TITRES)");
    else if (autres == MarqueurSeul)
        ou = QStringLiteral(", EN COUPANT CHACUN AVANT LE MARQUEUR <v/> QUI OUVRE SON PREMIER VERSET");
    else
        ou = QStringLiteral(", EN COUPANT CHACUN AVANT LE MARQUEUR <v/> QUI OUVRE SON PREMIER VERSET (AVANT SES "
                            "TITRES, S'IL EN A)");
    return ou + introduction;
}

// ---- Messages -------------------------------------------------------------

QString Ref(int chapitre, int verset)
{
    return QStringLiteral("%1.%2").arg(chapitre).arg(verset);
}

// "1 VERSET", "33 VERSETS".
QString Versets(int nombre)
{
    return nombre > 1 ? QStringLiteral("SES %1 VERSETS").arg(nombre) : QStringLiteral("SON VERSET");
}

// What chapter `d` would read when its file lacks its first verse's
// marker, the edition counting `n` verses in it: its first verse's words
// in none, each verse with the words of the next, its last verse `d`.`n`
// left without text.
QString LectureSansPremier(int d, int n)
{
    QString lecture;
    if (n >= 3)
        lecture = QStringLiteral("%1 SERAIT LU AVEC LES MOTS DE %2, ET AINSI DE SUITE JUSQU'À %3 AVEC CEUX DE %4, %4 "
                                 "SANS TEXTE")
                      .arg(Ref(d, 1), Ref(d, 2), Ref(d, n - 1), Ref(d, n));
    else if (n == 2)
        lecture = QStringLiteral("%1 SERAIT LU AVEC LES MOTS DE %2, %2 SANS TEXTE").arg(Ref(d, 1), Ref(d, 2));
    else
        lecture = QStringLiteral("%1 SANS TEXTE").arg(Ref(d, 1));
    return lecture + QStringLiteral(", LES MOTS DE %1 DANS AUCUN VERSET").arg(Ref(d, 1));
}

// What chapter `d` (`nd` verses in the edition) would read when its file
// opens with the last verse of chapter `c` (`nc` verses).
QString LectureAvecPrecedent(int c, int nc, int d, int nd)
{
    QString lecture = QStringLiteral("%1 SERAIT LU AVEC LES MOTS DE %2").arg(Ref(d, 1), Ref(c, nc));
    if (nd >= 3)
        lecture += QStringLiteral(", %1 AVEC CEUX DE %2, ET AINSI DE SUITE JUSQU'À %3 AVEC CEUX DE %4")
                       .arg(Ref(d, 2), Ref(d, 1), Ref(d, nd), Ref(d, nd - 1));
    else if (nd == 2)
        lecture += QStringLiteral(", %1 AVEC CEUX DE %2").arg(Ref(d, 2), Ref(d, 1));
    return lecture;
}

// Where what goes back to the head of a file goes in one that opens with
// an introduction (Releve::introduction): after it.
QString ApresIntroduction(bool introduction)
{
    return introduction ? QStringLiteral(", APRÈS SON INTRODUCTION") : QString();
}

// The words after the chapter mark of `fichier` (Releve::motsMarque) in
// their two readings, after the place said for the one where they are the
// verse `verset`'s: the place for the other, where they are none's.
QString DeuxLectures(const QString& fichier, const QString& motsMarque, const QString& verset)
{
    return QStringLiteral(" SI « %1 », QUI SUIT SA MARQUE, EST DE %2, OU, SI CE SONT DES MOTS D'AUCUN VERSET (UN "
                          "SOMMAIRE), DANS « %3 », DEVANT LES PREMIERS MOTS DE %2, QUI LES SUIVENT")
        .arg(motsMarque, verset, fichier);
}

// The words that open the file `fichier` ahead of its first verse's
// headings or mark (Releve::motsDevant, devant) in their two readings,
// after the place said for the one where they are the verse `verset`'s
// (a speaker's name): the place for the other, where they are none's.
QString LecturesDevant(const QString& fichier, const QString& motsDevant, const QString& devant,
                       const QString& verset)
{
    return QStringLiteral(" SI « %1 », QUI L'OUVRENT, SONT DE %2, OU, SI CE SONT DES MOTS D'AUCUN VERSET, DANS « %3 », "
                          "APRÈS CES MOTS, DEVANT %4")
        .arg(motsDevant, verset, fichier, devant);
}

// Where a verse marker given back to the head of the file `fichier` goes,
// said so that the advice followed to the letter opens the verse right:
// after the words of no verse that open the file (Releve::motsDevant),
// ahead of what opens its first verse; else at its start, after its
// introduction. Where words follow its chapter mark in more than one block
// (Releve::motsMarque), the page does not tell whether the first are that
// verse's (`verset`) or a summary's: both are said, each with its place;
// a verse number 1 after them settles it (Releve::numeroUn). So are the
// two places of words that open the file where its page does not tell
// whose they are (Releve::devantIncertain).
QString AuDebut(const QString& fichier, const QString& motsDevant, const QString& devant, bool introduction,
                const QString& motsMarque, bool numeroUn, bool numerosAvant, const QString& verset,
                bool devantIncertain = false)
{
    if (!devant.isEmpty() && devantIncertain)
        return QStringLiteral(" AU DÉBUT DE « %1 »").arg(fichier) + ApresIntroduction(introduction)
            + LecturesDevant(fichier, motsDevant, devant, verset);
    if (!devant.isEmpty())
        return QStringLiteral(" DANS « %1 », APRÈS LES MOTS D'AUCUN VERSET QUI L'OUVRENT (« %2 »), DEVANT %3")
            .arg(fichier, motsDevant, devant);
    if (numeroUn)
        return QStringLiteral(" DANS « %1 », %2 LE NUMÉRO DE SON VERSET 1 (« <span class=\"vn\">1</span> »), QUI "
                              "SUIT LES MOTS D'AUCUN VERSET (« %3 ») APRÈS SA MARQUE")
            .arg(fichier, numerosAvant ? QStringLiteral("JUSTE APRÈS") : QStringLiteral("DEVANT"), motsMarque);
    const QString debut = QStringLiteral(" AU DÉBUT DE « %1 »").arg(fichier) + ApresIntroduction(introduction);
    if (motsMarque.isEmpty())
        return debut;
    return debut + DeuxLectures(fichier, motsMarque, verset);
}

QString Message(const QString& texte)
{
    return QStringLiteral("PROBLÈME DE CONTENU : ") + texte + QStringLiteral(" !");
}

// "8.38 ET 8.39", "8.37 À 8.39": the verses `premier` to `dernier` of
// chapter `c`.
QString Refs(int c, int premier, int dernier)
{
    if (premier == dernier)
        return Ref(c, premier);
    return QStringLiteral("%1 %2 %3").arg(Ref(c, premier), dernier == premier + 1 ? QStringLiteral("ET")
                                                                                    : QStringLiteral("À"),
                                          Ref(c, dernier));
}

// What chapter `d` (`nd` verses in the edition) would read when its file
// opens with the last `k` verses (more than one) of chapter `c` (`nc`).
QString LectureAvances(int c, int nc, int d, int nd, int k)
{
    const int premier = qMax(nc - k + 1, 1);
    QString lecture = QStringLiteral("%1 SERAIENT LUS AVEC LES MOTS DE %2").arg(Refs(d, 1, qMin(k, nd)),
                                                                                Refs(c, premier, nc));
    if (nd > k)
        lecture += QStringLiteral(", %1 AVEC CEUX DE %2, LES MOTS DE %3 AU-DELÀ DE %4")
                       .arg(Refs(d, k + 1, nd), Refs(d, 1, nd - k), Refs(d, qMax(nd - k + 1, 1), nd), Versets(nd));
    return lecture;
}

// The refusal of chapter `d`'s file (`fichierD`) that opens with the last
// `k` verses (more than one) of chapter `c` (`fichierC`), each with its
// marker and its words: every one of them is to go back. `nc` and `nd`
// are the chapters' counts in the edition, those verses back in `c`.
// The first one's number, where the cut left it at the end of `fichierC`
// (`numeroSeul`, 0: none), says where they go back: after it.
// A heading among their words (`titre`, Releve::titreAvances) is named
// with them.
QString PlusieursAvances(int livre, int c, int nc, int d, int nd, int k, const QString& fichierC,
                         const QString& fichierD, bool marque, int numeroSeul = 0, const QString& titre = QString())
{
    const int premier = qMax(nc - k + 1, 1);
    return Message(QStringLiteral("LE CHAPITRE « %1 » COMMENCE PAR LES %2 DERNIERS VERSETS DE « %3 », %4 %5%6 : %7, "
                                  "ET %5 SANS TEXTE ; DÉPLACEZ CES %2 VERSETS, LEURS MARQUEURS <v/> ET LEURS MOTS%9, "
                                  "DU DÉBUT DE « %1 » À LA FIN DE « %3 »%8")
                       .arg(fichierD, QString::number(k), fichierC, data::NomLivre(livre), Refs(c, premier, nc),
                            marque ? QStringLiteral(", AVANT SA MARQUE") : QString(),
                            LectureAvances(c, nc, d, nd, k),
                            numeroSeul > 0 ? QStringLiteral(", APRÈS LE NUMÉRO DU PREMIER, « <span "
                                                            "class=\"vn\">%1</span> », QUI FINIT CE FICHIER")
                                                 .arg(numeroSeul)
                                           : QString(),
                            // The page's words, in the same pass.
                            titre.isEmpty() ? QString()
                                            : QStringLiteral(" (LE TITRE « %1 » ET LES MOTS QUI LE SUIVENT COMPRIS)")
                                                  .arg(titre)));
}

} // namespace

namespace {

// The verse number that the marker at `marqueur` opens: the number of the
// first verse number span that follows it before `fin` (the next marker),
// whatever stands between them (a heading, a speaker's name); 0 when there
// is none. `position` receives where that span stands.
int NumeroOuvert(const QByteArray& texte, qint64 marqueur, qint64 fin, qint64* position = nullptr)
{
    const qint64 numero = ChercheurNumeros().indexIn(texte.constData(), int(fin), int(marqueur + 4));
    if (position)
        *position = numero;
    return numero < 0 ? 0 : lecture::NumeroMarqueChapitre(texte, int(numero));
}

// The verse numbers of a chapter's markers, read where its layout sets
// them: after their markers, the first number before the next marker, as
// every reader reads it; ahead of them, by the chapter's one reading
// (data::LireNumeros), made once.
struct Numeros {
    const QByteArray& texte;
    const bool avant;
    const data::NumerosChapitre lecture;
    explicit Numeros(const QByteArray& t)
        : texte(t), avant(data::NumerosAvantMarqueurs(t)),
          lecture(avant ? data::LireNumeros(t) : data::NumerosChapitre())
    {
    }
    // The number that the marker at `m` opens, the one before it ending at
    // `depuis` (0 for the first) and the next one at `fin` (the text's
    // length after the last); 0 when there is none; `position` receives
    // where its span stands (-1).
    int Ouvert(qint64 depuis, qint64 m, qint64 fin, qint64* position = nullptr) const
    {
        Q_UNUSED(depuis);
        if (!avant)
            return NumeroOuvert(texte, m, fin, position);
        return lecture.Ouvert(m, position);
    }
};

} // namespace

qint64 DernierMarqueur(const QByteArray& texte, qint64 avant, qint64 depuis)
{
    // Looked for from the end, from one 'v' to the one before: a chapter's
    // last marker stands within its last verse.
    const char* s = texte.constData();
    const qint64 debut = qMax<qint64>(depuis, 0);
    for (qint64 fin = qMin<qint64>(avant, texte.size()) - 2; fin > debut + 1;) {
        const void* p = memrchr(s + debut + 1, 'v', size_t(fin - debut - 1));
        if (!p)
            return -1;
        const qint64 v = static_cast<const char*>(p) - s;
        if (s[v - 1] == '<' && s[v + 1] == '/' && s[v + 2] == '>')
            return v - 1;
        fin = v;
    }
    return -1;
}

qint64 PremierMot(const QByteArray& texte, qint64 debut, qint64 fin, unsigned hors, bool* titres)
{
    const char* s = texte.constData();
    fin = qMin<qint64>(fin, texte.size());
    bool dansTitre = false;
    balisage::Jeton jeton;
    for (qint64 i = qMax<qint64>(debut, 0); i < fin;) {
        const void* p = std::memchr(s + i, '<', size_t(fin - i));
        const qint64 balise = p ? static_cast<const char*>(p) - s : fin;
        for (qint64 k = i; k < balise && !dansTitre; ++k) {
            if (balisage::Blanc(s[k]))
                continue;
            const qint64 l = data::LongueurBlancMuet(s, balise, k);
            if (l == 0)
                return k;
            k += l - 1;
        }
        if (balise >= fin)
            break;
        if ((hors & HorsNumeros) && !dansTitre && SpanNumero(s, fin, balise)) {
            // Its end looked for within the bounds alone: a text of spans
            // never closed is read once, not once a span.
            static const QByteArrayMatcher finSpan("</span>", 7);
            const qint64 f = finSpan.indexIn(s, int(fin), int(balise + 17));
            i = f < 0 ? fin : f + 7;
            continue;
        }
        balisage::LireJeton(s, fin, balise, false, false, jeton);
        if (jeton.sorte == balisage::Sorte::Texte && !dansTitre)
            return balise;
        if ((hors & HorsTitres) && BaliseTitre(s, jeton)) {
            dansTitre = jeton.sorte == balisage::Sorte::Debut;
            if (titres)
                *titres = true;
        } else if ((hors & HorsIntroductions) && !dansTitre && OuvreIntroduction(s, fin, jeton)) {
            i = FinElement(s, fin, jeton);
            continue;
        }
        i = qMax(jeton.fin, balise + 1);
    }
    return -1;
}

namespace {

// The verse a marker is missing before, where the verse numbers make it
// sure (Releve::sansMarqueur): a verse holding its own number and, after
// words, the next one's (the marker between them dropped). An edition that
// numbers otherwise than the markers count is left alone: the numbers must
// match the markers' ranks around the fault. The markers and numbers are
// those of the chapter's one reading (`lu`), its numbers after their
// markers. A marker written twice is one that no number claims
// (MarqueursSansNumero).
void FautesNumeros(const QByteArray& texte, qint64 marque, const data::NumerosChapitre& lu, Releve& r)
{
    const qint64 n = texte.size();
    const int total = lu.marqueurs.size();
    int s = 0;  // the next verse number span, among lu.tous
    for (int i = 0; i < total && s < lu.tous.size(); ++i) {
        const int rang = i + 1;
        const qint64 m = lu.marqueurs[i];
        const bool suivant = i + 1 < total;
        const qint64 fin = suivant ? lu.marqueurs[i + 1] : n;
        while (s < lu.tous.size() && lu.tous[s] < m)
            ++s;
        int premier = 0, precedent = 0;
        qint64 avant = -1;  // where the number before stands
        for (; s < lu.tous.size() && lu.tous[s] < fin; ++s) {
            const qint64 span = lu.tous[s];
            const int numero = lecture::NumeroMarqueChapitre(texte, int(span));
            const bool ouvre = premier == 0 && precedent == 0;
            // Verse 1 carries the chapter's mark, no number of its own.
            const bool marqueAvant = ouvre && rang == 1 && marque >= m && marque < span;
            const int attendu = ouvre ? (marqueAvant ? 1 : 0) : precedent;
            // Words on both sides: not a number set ahead of its marker, nor
            // an edition's chapter opening at its verse 2.
            if (attendu == rang && numero == rang + 1
                && PremierMot(texte, marqueAvant ? marque : avant, span, HorsNumeros) >= 0
                && PremierMot(texte, span, fin, HorsNumeros | HorsTitres) >= 0) {
                r.sansMarqueur = numero;
                return;
            }
            if (ouvre)
                premier = numero;
            precedent = numero;
            avant = span;
        }
    }
}

} // namespace

namespace {

// The text of `texte` from `debut` to `fin` as a reader sees it: its tags
// left out, its character references decoded ("&amp;", "&nbsp;",
// "&#233;"), its blanks run together.
QString TexteAffiche(const QByteArray& texte, qint64 debut, qint64 fin)
{
    const char* s = texte.constData();
    fin = qMin<qint64>(fin, texte.size());
    QByteArray vu;
    balisage::Jeton jeton;
    for (qint64 i = qMax<qint64>(debut, 0); i < fin;) {
        if (s[i] == '<') {
            balisage::LireJeton(s, fin, i, false, false, jeton);
            if (jeton.sorte != balisage::Sorte::Texte) {
                vu.append(' ');
                i = qMax(jeton.fin, i + 1);
                continue;
            }
        } else if (s[i] == '&') {
            uint code = 0;
            const qint64 e = balisage::ReferenceCaractere(s, i, fin, code);
            if (e > i) {
                balisage::AjouterUtf8(code == 0xA0 || code == 0x202F ? ' ' : code, vu);
                i = e;
                continue;
            }
        }
        vu.append(s[i]);
        ++i;
    }
    return QString::fromUtf8(vu).simplified();
}

// The text of `texte` from `debut` to `fin` as a reader sees it; its last
// `largeur` characters, with "…" before them when it is longer.
QString FinDuTexte(const QByteArray& texte, qint64 debut, qint64 fin, int largeur)
{
    const QString t = TexteAffiche(texte, debut, fin);
    if (t.size() <= largeur)
        return t;
    int k = t.size() - largeur;
    if (t.at(k).isLowSurrogate())
        ++k;
    return QStringLiteral("…") + t.mid(k).trimmed();
}

// The same, its first `largeur` characters, with "…" after them when it is
// longer.
QString DebutDuTexte(const QByteArray& texte, qint64 debut, qint64 fin, int largeur)
{
    const QString t = TexteAffiche(texte, debut, qMin(fin, debut + 4 * largeur + 4096));
    if (t.size() <= largeur)
        return t;
    int k = largeur;
    if (t.at(k).isLowSurrogate())
        ++k;
    return t.left(k).trimmed() + QStringLiteral("…");
}

// Where a chapter whose first verse lacks its marker, words standing ahead
// of its first marker, opens that verse: the run of its headings and its
// mark (or its verse number 1) ahead of its words, found back from the
// mark, the number 1 or the first heading. Words of no verse before that
// run (a plain paragraph of introduction, a summary) are where the marker
// goes after (Releve::devant); the words of an introduction element are
// told by Releve::introduction. Nothing when no such run is found: the
// words ahead may then be the verse's alone.
void OuvertureSansMarqueur(const QByteArray& contenu, qint64 marque, qint64 premier, Releve& r)
{
    const char* s = contenu.constData();
    qint64 ancre = marque >= 0 && marque < premier ? marque : -1;
    bool numeroUn = false;
    if (ancre < 0) {
        const qint64 span = ChercheurNumeros().indexIn(contenu);
        if (span >= 0 && span < premier && lecture::NumeroMarqueChapitre(contenu, int(span)) == 1) {
            ancre = span;
            numeroUn = true;
        }
    }
    bool titres = false;
    qint64 premierTitre = -1;
    balisage::Jeton j;
    for (qint64 i = 0; balisage::JetonSuivant(s, premier, i, false, j); i = qMax(j.fin, j.debut + 1)) {
        if (j.sorte == balisage::Sorte::Debut && BaliseTitre(s, j)) {
            if (ancre < 0 || j.debut < ancre) {
                titres = true;
                premierTitre = j.debut;
                if (ancre < 0)
                    ancre = j.debut;
            }
            break;
        }
        if (ancre >= 0 && j.debut >= ancre)
            break;
    }
    if (ancre < 0)
        return;
    qint64 debut = ancre;
    OuvertureDevant(contenu, 0, ancre, false, debut);
    if (debut <= 0 || PremierMot(contenu, 0, debut, HorsTitres | HorsNumeros | HorsIntroductions) < 0)
        return;
    // Words after the verse's heading are the verse's own (a summary under
    // its section's title): the marker goes ahead of that heading.
    if (premierTitre >= 0 && premierTitre < debut)
        return;
    // An edition that sets words of its verses between their markers and
    // their numbers (a speaker's name, `<v/><p><b>Lover</b></p>`) sets them
    // so ahead of its first verse's mark too: those are the verse's words.
    // Where no marker of the chapter is followed by its number, nothing
    // tells: both readings are said.
    const data::NumerosChapitre lu = data::LireNumeros(contenu);
    bool temoin = false;
    if (!lu.avant) {
        for (int i = 0; i < lu.marqueurs.size(); ++i) {
            if (lu.spans[i] < 0)
                continue;
            if (PremierMot(contenu, lu.marqueurs[i] + 4, lu.spans[i], HorsTitres | HorsIntroductions) >= 0)
                return;
            temoin = true;
        }
    }
    titres = titres && PremierMot(contenu, debut, ancre, HorsTitres | HorsNumeros) < 0;
    QStringList parts;
    if (titres)
        parts.append(QStringLiteral("SES TITRES"));
    if (ancre == marque)
        parts.append(QStringLiteral("SA MARQUE"));
    else if (numeroUn)
        parts.append(QStringLiteral("LE NUMÉRO DE SON VERSET 1"));
    if (parts.isEmpty())
        return;
    r.devant = parts.join(QStringLiteral(" ET "));
    r.motsDevant = FinDuTexte(contenu, 0, debut, 40);
    r.devantIncertain = !temoin;
}

// Whether the tag `j` opens or closes a block that parts paragraphs on the
// page (a paragraph, a heading, a division, a quotation, a list, a table).
bool BaliseBloc(const char* s, const balisage::Jeton& j)
{
    if (j.sorte != balisage::Sorte::Debut && j.sorte != balisage::Sorte::Fin)
        return false;
    if (BaliseTitre(s, j))
        return true;
    static const char* const noms[] = {"p",  "div", "blockquote", "ul", "ol", "li", "dl", "dt", "dd", "table",
                                       "tr", "td",  "th",         "pre", "hr", "center", "section", "article"};
    const qint64 l = j.finNom - j.nom;
    for (const char* nom : noms)
        if (qint64(std::strlen(nom)) == l && balisage::MemeNom(s, j.fin, j.nom, j.finNom, nom, l))
            return true;
    return false;
}

// The words that follow the chapter's mark at `marque` ahead of its first
// marker at `premier` (Releve::motsMarque, numeroUn): in more than one
// block, the first block's words; a verse number 1 after them.
void ApresMarque(const QByteArray& contenu, qint64 marque, qint64 premier, Releve& r)
{
    static const QByteArrayMatcher finSpan("</span>", 7);
    const char* s = contenu.constData();
    const qint64 f = finSpan.indexIn(s, int(premier), int(marque + 17));
    if (f < 0)
        return;
    const unsigned hors = HorsTitres | HorsNumeros | HorsIntroductions;
    const qint64 mot = PremierMot(contenu, f + 7, premier, hors);
    if (mot < 0)
        return;
    // A verse number 1 tells where that verse opens: ahead of those words,
    // they are its own; after them, they are none's.
    qint64 un = -1;
    for (qint64 k = ChercheurNumeros().indexIn(s, int(premier), int(f + 7)); k >= 0 && k < premier;
         k = ChercheurNumeros().indexIn(s, int(premier), int(k + 17))) {
        if (lecture::NumeroMarqueChapitre(contenu, int(k)) == 1) {
            un = k;
            break;
        }
    }
    if (un >= 0 && un < mot)
        return;
    if (un >= 0) {
        r.numeroUn = true;
        r.motsMarque = DebutDuTexte(contenu, mot, un, 40);
        return;
    }
    balisage::Jeton j;
    qint64 bloc = -1;
    for (qint64 i = mot; balisage::JetonSuivant(s, premier, i, false, j); i = qMax(j.fin, j.debut + 1)) {
        if (BaliseBloc(s, j)) {
            bloc = j.debut;
            break;
        }
    }
    if (bloc < 0 || PremierMot(contenu, bloc, premier, hors) < 0)
        return;
    r.motsMarque = DebutDuTexte(contenu, mot, bloc, 40);
}

// FautesNumeros in the layout that sets the numbers ahead of their markers
// (data::NumerosAvantMarqueurs): a number whose marker is missing stands
// with words on both sides, the next number right ahead of the next
// marker. The numbers are those of the chapter's one reading (`lu`): a
// number that a marker takes as its own (a verse headed the other way,
// `<v/><h3>…</h3> <p><span class="vn">2</span>`) has its marker.
void FautesNumerosAvant(const QByteArray& texte, const data::NumerosChapitre& lu, Releve& r)
{
    const int total = lu.marqueurs.size();
    int s = 0;  // the next verse number span, among lu.tous
    for (int i = 0; i < total; ++i) {
        const int rang = i + 1;
        const qint64 m = lu.marqueurs[i];
        const qint64 depuis = i > 0 ? lu.marqueurs[i - 1] + 4 : 0;
        const int ouvert = lu.numeros[i];
        // The first word of the verse before, and the first after a place,
        // looked for once however many numbers stand between them.
        qint64 motVerset = -2, depuisMot = -1, mot = -1;
        const auto motApres = [&](qint64 k) {
            if (depuisMot < 0 || k < depuisMot || (mot >= 0 && mot < k)) {
                depuisMot = k;
                mot = PremierMot(texte, k, m, HorsNumeros | HorsTitres);
            } else if (mot < 0 && k > depuisMot) {
                depuisMot = k;
            }
            return mot;
        };
        for (; s < lu.tous.size() && lu.tous[s] < m; ++s) {
            const qint64 span = lu.tous[s];
            // A number that a marker takes as its own has its marker. A
            // first verse has no verse before it to read its words with:
            // its missing marker is the chapter's opening, told with the
            // cut that may have taken it (Suite::Refus).
            if (lu.pris[s] || rang == 1 || span < depuis || ouvert != rang + 1
                || lecture::NumeroMarqueChapitre(texte, int(span)) != rang)
                continue;
            static const QByteArrayMatcher finSpan("</span>", 7);
            const qint64 fin = finSpan.indexIn(texte.constData(), int(m), int(span + 17));
            if (fin < 0)
                continue;
            if (motVerset == -2)
                motVerset = PremierMot(texte, depuis, m, HorsNumeros);
            if (motVerset >= 0 && motVerset < span && motApres(fin + 7) >= 0) {
                r.sansMarqueur = rang;
                return;
            }
        }
    }
}

// A marker typed among the words of a verse, in a chapter whose numbers
// show it (Releve::marqueurEnTrop): after the marker of verse N, which
// opens its number N at its place (verse 1, the chapter's mark ahead of
// its words), a marker that opens no number, with words after it; the one
// after it opens N + 1 one place further, or there is none, N being the
// chapter's last verse in every edition (`partage`, `attendus` verses).
// Words of verse N stand ahead of it too, or nothing but that number or
// mark: it was typed right after them (Releve::apresEnTrop). Verse 1 told
// by the mark alone is looked at where every edition counts the chapter's
// verses alike, one fewer than its markers: a sound page does not set an
// unnumbered marker after its mark.
void MarqueurEnTrop(const QByteArray& texte, const data::NumerosChapitre& lu, qint64 marque, int attendus,
                    bool partage, Releve& r)
{
    static const QByteArrayMatcher finSpan("</span>", 7);
    const qint64 n = texte.size();
    const int total = lu.marqueurs.size();
    for (int i = 1; i < total; ++i) {
        // A number or a chapter's mark right ahead of it, in the layout
        // ahead, opens its verse.
        if (lu.numeros[i] != 0 || (lu.avant && lu.debuts[i] >= 0))
            continue;
        const bool dernier = i + 1 == total;
        if (dernier ? !(partage && i == attendus) : lu.numeros[i + 1] != i + 1)
            continue;
        const qint64 precedent = lu.marqueurs[i - 1];
        const qint64 m = lu.marqueurs[i];
        // What opens verse N: its number, or verse 1's mark with nothing
        // but headings between its marker and it.
        qint64 ouverture = -1;
        if (lu.numeros[i - 1] == i)
            ouverture = lu.spans[i - 1];
        else if (i == 1 && lu.numeros[0] == 0 && partage && total == attendus + 1 && marque >= 0 && marque < m
                 && (marque < precedent
                     || PremierMot(texte, precedent + 4, marque, HorsTitres | HorsIntroductions) < 0))
            ouverture = marque;
        else
            continue;
        const qint64 fin = dernier ? n : (lu.avant && lu.debuts[i + 1] >= 0 ? lu.debuts[i + 1] : lu.marqueurs[i + 1]);
        if (PremierMot(texte, m + 4, fin, HorsNumeros | HorsTitres) < 0)
            continue;
        // After the last verse, words that no heading or mark of another
        // chapter opens: that verse's own.
        bool titres = false;
        if (dernier
            && (ChercheurMarques().indexIn(texte.constData(), int(n), int(m)) >= 0
                || (PremierMot(texte, m + 4, n, HorsNumeros | HorsTitres, &titres), titres)))
            continue;
        QString apres;
        if (PremierMot(texte, precedent + 4, m, HorsNumeros | HorsTitres) < 0) {
            // Right after the number, or the mark, nothing between them.
            if (ouverture < precedent || ouverture > m)
                continue;
            const qint64 f = finSpan.indexIn(texte.constData(), int(m), int(ouverture + 17));
            if (f < 0 || PremierMot(texte, f + 7, m, 0) >= 0)
                continue;
            apres = QString::fromUtf8(texte.mid(int(ouverture), int(f + 7 - ouverture)));
        }
        r.marqueurEnTrop = i;
        r.motsEnTrop = DebutDuTexte(texte, m + 4, fin, 40);
        r.apresEnTrop = apres;
        r.marqueEnTrop = ouverture == marque;
        r.enTropDernier = dernier;
        return;
    }
}

// The first introduction element (OuvreIntroduction) that opens at
// `depuis` or after it, ahead of `fin`, its first words as the page shows
// them. The tags are read from the file's start, as the page reads them,
// wherever `depuis` falls (a marker inside a comment).
QString TexteIntroduction(const QByteArray& texte, qint64 depuis, qint64 fin)
{
    const char* s = texte.constData();
    balisage::Jeton j;
    for (qint64 i = 0; balisage::JetonSuivant(s, fin, i, false, j); i = qMax(j.fin, j.debut + 1)) {
        if (j.debut < depuis || !OuvreIntroduction(s, fin, j))
            continue;
        const qint64 f = FinElement(s, fin, j);
        const qint64 debutFin = f >= fin ? fin : texte.lastIndexOf('<', int(f - 1));
        return DebutDuTexte(texte, j.fin, debutFin, 40);
    }
    return QString();
}

// A marker that no number claims, in a chapter that numbers its verses
// (Releve::marqueurDouble, marqueursDeSuite, titreEnTrop,
// introductionEnTrop). Each marker is
// claimed by the number the chapter's one reading (`lu`) gives it, the
// marker of verse 1 by the chapter's mark (`marque`) too. Between two
// markers that claim verses p and q, those that hold words (headings,
// numbers, empty paragraphs and comments aside) are the verses from p to
// q - 1; where they are as many, each marker beyond them, which holds
// none, opens no verse of the edition, and every verse after it is read
// one off. So ahead of the marker of verse 1 (or of verse 2, verse 1 told
// by its words alone), and after the chapter's last verse where every
// edition counts it alike (`partage`, `attendus` verses) and neither a
// heading nor another chapter's mark follows. The numbers must match the
// markers' ranks before the fault, and every number there be claimed: an
// edition that numbers otherwise is left alone. A marker typed inside a
// heading is the one told, there; the others by the row they make with
// the marker that opens the verse after them, which the page reads as one
// place, whatever headings, empty paragraphs or comments stand between.
void MarqueursSansNumero(const QByteArray& texte, const data::NumerosChapitre& lu, qint64 marque, int attendus,
                         bool partage, Releve& r)
{
    const char* s = texte.constData();
    const qint64 n = texte.size();
    const int total = lu.marqueurs.size();
    if (total < 2)
        return;
    QVector<int> verset = lu.numeros;
    if (marque >= 0 && !verset.contains(1)) {
        // The mark right ahead of a marker, in the layout ahead; else
        // within the verse of the last marker before it.
        const int apres =
            int(std::lower_bound(lu.marqueurs.begin(), lu.marqueurs.end(), marque) - lu.marqueurs.begin());
        int i = apres - 1;
        if (lu.avant && apres < total && lu.numeros[apres] == 0 && lu.debuts[apres] >= 0
            && lu.debuts[apres] <= marque)
            i = apres;
        if (i >= 0 && verset[i] == 0)
            verset[i] = 1;
    }
    // Where what opens the verse of marker `i` begins: its number and what
    // holds it, ahead of it in the layout ahead; the marker itself
    // otherwise.
    const auto ouverture = [&](int i) {
        return i >= total ? n : lu.avant && lu.debuts[i] >= 0 ? lu.debuts[i] : lu.marqueurs[i];
    };
    const auto mots = [&](int i, unsigned hors = HorsTitres | HorsNumeros) {
        return PremierMot(texte, lu.marqueurs[i] + 4, ouverture(i + 1), hors) >= 0;
    };
    // A number between `debut` and `fin` that no marker claims: the
    // numbers there do not tell the markers.
    const auto numeroLibre = [&](qint64 debut, qint64 fin) {
        for (int k = int(std::lower_bound(lu.tous.begin(), lu.tous.end(), debut) - lu.tous.begin());
             k < lu.tous.size() && lu.tous[k] < fin; ++k)
            if (!lu.pris[k])
                return true;
        return false;
    };
    // The markers from `premier` to `dernier` (the one that claims the
    // verse after them), where verse `v` opens at `premier`, hold one
    // marker of no verse or more: the one inside a heading, looked for from
    // `depuis`, is told.
    const auto dansTitre = [&](int premier, int dernier, int v, qint64 depuis) {
        balisage::Jeton j, titre;
        qint64 ouvert = -1;
        for (qint64 i = depuis; balisage::JetonSuivant(s, n, i, false, j) && j.debut <= lu.marqueurs[dernier];
             i = qMax(j.fin, j.debut + 1)) {
            if (BaliseTitre(s, j)) {
                ouvert = j.sorte == balisage::Sorte::Debut && !j.autoFerme ? j.debut : -1;
                if (ouvert >= 0)
                    titre = j;
                continue;
            }
            if (ouvert < 0 || !data::Motif(s, n, j.debut, Marqueur, 4))
                continue;
            const int k = lu.Rang(j.debut);
            if (k < premier || k > dernier)
                continue;
            int w = v;
            for (int m = premier; m < k; ++m)
                w += mots(m) ? 1 : 0;
            const qint64 fin = FinElement(s, n, titre);
            const qint64 debutFin = fin >= n ? n : texte.lastIndexOf('<', int(fin - 1));
            r.titreEnTrop = w;
            r.titre = TexteAffiche(texte, titre.fin, debutFin);
            return true;
        }
        return false;
    };
    // Else, where those that hold words are the verses, the first row of
    // those that hold none.
    const auto enSuite = [&](int premier, int dernier, int v) {
        for (int k = premier; k < dernier; ++k) {
            if (mots(k)) {
                ++v;
                continue;
            }
            int fin = k;
            while (fin + 1 < dernier && !mots(fin + 1))
                ++fin;
            r.marqueurDouble = v;
            r.marqueursDeSuite = fin - k + 2;
            return;
        }
    };
    int a = -1;  // the last marker that claims its verse
    for (int b = 0; b < total; ++b) {
        if (verset[b] == 0)
            continue;
        const int q = verset[b];
        const int p = a < 0 ? 0 : verset[a];
        const int depuis = a < 0 ? 0 : a;  // where the verses from p on open
        const int marqueurs = b - depuis, versets = a < 0 ? q - 1 : q - p;
        // At the file's head, markers ahead of verse 1's that hold no words
        // but an introduction's, ahead of it or typed inside it: the
        // introduction, or what of it follows them, would read as a verse.
        // Those up to the last one that holds some go, whatever follows
        // them; the marker of verse 1 stays after it.
        if (a < 0 && b > 0 && q <= 2 && !numeroLibre(0, ouverture(b))) {
            // The introductions that hold markers: where each opens, and
            // just past its end.
            QVector<QPair<qint64, qint64>> introductions;
            const qint64 tete = lu.marqueurs[b - 1];
            balisage::Jeton j;
            for (qint64 i = 0; balisage::JetonSuivant(s, tete, i, false, j);) {
                if (OuvreIntroduction(s, tete, j)) {
                    const qint64 f = FinElement(s, n, j);
                    if (f > lu.marqueurs[0])
                        introductions.append({j.debut, f});
                    i = qMax(f, j.fin);
                    continue;
                }
                i = qMax(j.fin, j.debut + 1);
            }
            // The introduction that holds each marker ahead of verse 1's:
            // its rank among them; -1 where none does. Markers and
            // introductions run in the file's order, the introductions
            // apart: one walk for all, so that a head of many
            // introductions, each holding a marker, is read once.
            QVector<int> rangs(b, -1);
            for (int k = 0, e = 0; k < b; ++k) {
                while (e < introductions.size() && introductions[e].second <= lu.marqueurs[k])
                    ++e;
                if (e < introductions.size() && introductions[e].first < lu.marqueurs[k])
                    rangs[k] = e;
            }
            const auto dans = [&](int k) { return rangs[k]; };
            // Words after marker `k` outside any introduction: within the
            // one that holds it, none are.
            const auto horsIntroduction = [&](int k) {
                const int e = dans(k);
                if (e < 0)
                    return mots(k, HorsTitres | HorsNumeros | HorsIntroductions);
                const qint64 f = introductions[e].second;
                return f < ouverture(k + 1)
                    && PremierMot(texte, f, ouverture(k + 1), HorsTitres | HorsNumeros | HorsIntroductions) >= 0;
            };
            int devant = 0;
            for (int k = 0; k < b && !horsIntroduction(k); ++k)
                if (mots(k))
                    devant = k + 1;
            if (devant > 0 && b - devant >= q - 1) {
                r.introductionEnTrop = devant;
                // Ahead of it, inside it, or both; inside it, whether words
                // of it stand ahead of the first, which it keeps.
                int dedans = 0, premier = -1;
                for (int k = 0; k < devant; ++k) {
                    const int e = dans(k);
                    if (e < 0)
                        continue;
                    ++dedans;
                    if (premier < 0)
                        premier = k;
                }
                r.introductionPlace = dedans == 0 ? Releve::DevantIntroduction
                    : dedans == devant                ? Releve::DansIntroduction
                                                      : Releve::DevantEtDansIntroduction;
                r.introductionEntamee = premier == 0
                    && PremierMot(texte, introductions[dans(0)].first, lu.marqueurs[0], 0) >= 0;
                // The introduction the first of them stands by, where the
                // verses would open one off: the one it is typed inside,
                // else the next one after it (the second of two, a marker
                // between them), not one that stands whole ahead of it.
                r.motsIntroduction = TexteIntroduction(
                    texte, premier == 0 ? introductions[dans(0)].first : lu.marqueurs[0], lu.marqueurs[b]);
                return;
            }
        }
        if (marqueurs > versets && q > p && (a < 0 ? q <= 2 : p == a + 1)
            && !numeroLibre(a < 0 ? 0 : lu.marqueurs[a], ouverture(b))) {
            const int v = a < 0 ? 1 : p;
            if (dansTitre(depuis, b, v, a < 0 ? 0 : lu.marqueurs[a] + 4))
                return;
            int pleins = 0;
            for (int k = depuis; k < b; ++k)
                pleins += mots(k) ? 1 : 0;
            // Verse 1 told by nothing, where no marker ahead of verse 2
            // holds words: the first is its own, empty.
            if (pleins == versets || (a < 0 && q == 2 && pleins == 0)) {
                if (pleins == versets)
                    enSuite(depuis, b, v);
                else
                    enSuite(1, b, 2);
                if (r.marqueurDouble > 0)
                    return;
            }
        }
        a = b;
    }
    // After the chapter's last verse: markers that hold nothing, then its
    // words, no heading among them nor after them.
    if (a < 0 || a + 1 >= total || !partage || verset[a] != a + 1 || verset[a] != attendus
        || ChercheurMarques().indexIn(s, int(n), int(lu.marqueurs[a])) >= 0 || numeroLibre(lu.marqueurs[a], n))
        return;
    for (int k = a; k + 1 < total; ++k)
        if (PremierMot(texte, lu.marqueurs[k] + 4, ouverture(k + 1), HorsNumeros) >= 0)
            return;
    bool titres = false;
    if (PremierMot(texte, lu.marqueurs[total - 1] + 4, n, HorsNumeros | HorsTitres, &titres) < 0 || titres)
        return;
    r.marqueurDouble = verset[a];
    r.marqueursDeSuite = total - a;
}

} // namespace

namespace {

// The first heading among a verse's words from `debut` to `fin`, words
// before it and after it: -1 where there is none. Words after a later
// heading would stand after the first one too: one look each way.
qint64 TitreDansMots(const QByteArray& texte, qint64 debut, qint64 fin)
{
    const qint64 mot = PremierMot(texte, debut, fin, HorsTitres | HorsNumeros);
    if (mot < 0)
        return -1;
    const char* s = texte.constData();
    balisage::Jeton jeton;
    for (qint64 i = mot; i < fin;) {
        const void* p = std::memchr(s + i, '<', size_t(fin - i));
        if (!p)
            return -1;
        const qint64 b = static_cast<const char*>(p) - s;
        balisage::LireJeton(s, fin, b, false, false, jeton);
        if (jeton.sorte == balisage::Sorte::Debut && BaliseTitre(s, jeton))
            return PremierMot(texte, b, fin, HorsTitres | HorsNumeros) >= 0 ? b : -1;
        i = qMax(jeton.fin, b + 1);
    }
    return -1;
}

// The heading among the words of the first `k` verses of a file (its
// first marker at `premier`), which came from the file before, words on
// either side of it (TitreDansMots), as the page shows it; empty when
// there is none. They end at the marker after them, or at the chapter's
// mark (`marque`) after its first marker.
QString TitreParmiMots(const QByteArray& contenu, qint64 premier, int k, qint64 marque)
{
    qint64 fin = premier;
    for (int v = 0; v < k && fin >= 0; ++v)
        fin = data::MarqueurApres(contenu, fin + 4);
    if (fin < 0)
        fin = contenu.size();
    if (marque > premier)
        fin = qMin(fin, marque);
    const qint64 titre = TitreDansMots(contenu, premier + 4, fin);
    if (titre < 0)
        return QString();
    static const QByteArrayMatcher finTitre("</h", 3);
    const qint64 f = finTitre.indexIn(contenu.constData(), int(fin), int(titre));
    return FinDuTexte(contenu, titre, f < 0 ? fin : f, 60);
}

} // namespace

Releve Relever(const QByteArray& contenu)
{
    Releve r;
    r.marqueurs = data::MarqueursVerset(contenu, &r.autres);
    const qint64 n = contenu.size();
    const qint64 marque = ChercheurMarques().indexIn(contenu);
    r.marque = marque >= 0;
    const unsigned horsTete = HorsTitres | HorsNumeros | HorsIntroductions;
    if (r.marqueurs == 0) {
        r.teteMots = PremierMot(contenu, 0, n, horsTete) >= 0;
        // Every marker of a short chapter may have gone with a cut: they
        // go back after its mark, which stayed, and the words after it are
        // read as after any mark.
        if (marque >= 0 && r.teteMots) {
            r.marqueDevant = true;
            ApresMarque(contenu, marque, n, r);
        }
        // Or all but the first one's number, which ends the file with no
        // word after it: the chapter's verses cut early at its first marker
        // (Releve::numeroSeul).
        if (!r.teteMots) {
            qint64 span = -1;
            for (qint64 k = ChercheurNumeros().indexIn(contenu); k >= 0;
                 k = ChercheurNumeros().indexIn(contenu, int(k + 17)))
                span = k;
            static const QByteArrayMatcher finSpan("</span>", 7);
            const qint64 f = span < 0 ? -1 : finSpan.indexIn(contenu.constData(), int(n), int(span + 17));
            if (f >= 0 && PremierMot(contenu, f + 7, n, 0) < 0)
                r.numeroSeul = lecture::NumeroMarqueChapitre(contenu, int(span));
        }
        return r;
    }
    const qint64 premier = data::MarqueurApres(contenu, 0);
    const qint64 dernier = DernierMarqueur(contenu, n);
    r.marqueDevant = marque >= 0 && marque < premier;
    const qint64 motTete = PremierMot(contenu, 0, premier, horsTete);
    r.teteMots = motTete >= 0;
    // Words ahead of those, but for headings and numbers: an
    // introduction's.
    r.introduction = PremierMot(contenu, 0, r.teteMots ? motTete : premier, HorsTitres | HorsNumeros) >= 0;
    bool titres = false;
    // A verse's number is a word here: an edition that lacks a verse lists
    // it by its marker and its number (versetsvides.h), where a cut leaves
    // the marker alone.
    r.finVide = PremierMot(contenu, dernier + 4, n, HorsTitres, &titres) < 0;
    if (r.finVide) {
        // Headings set ahead of the marker, as in the older layout, which
        // the readers take after it.
        const qint64 precedent = DernierMarqueur(contenu, dernier);
        r.titresFin = titres || data::DebutTitres(contenu, precedent < 0 ? 0 : precedent + 4, dernier) >= 0;
    }
    // The verse numbers that the first and the last marker open: in a book
    // cut one marker late, the next file's first marker opens its verse 2
    // and the file before ends with a marker of no number; cut one marker
    // early, the next file's first marker opens the verse after the last
    // one of the file before.
    const qint64 second = data::MarqueurApres(contenu, premier + 4);
    const qint64 finPremier = second < 0 ? n : second;
    const Numeros numeros(contenu);
    r.numerosAvant = numeros.avant;
    // A verse number at `span` that ends the file, no word after it: no
    // marker takes it (Releve::numeroSeul).
    const auto numeroFinal = [&](qint64 span) {
        static const QByteArrayMatcher finSpan("</span>", 7);
        const qint64 f = finSpan.indexIn(contenu.constData(), int(n), int(span + 17));
        if (f >= 0 && PremierMot(contenu, f + 7, n, 0) < 0)
            r.numeroSeul = lecture::NumeroMarqueChapitre(contenu, int(span));
    };
    qint64 numero = -1;
    r.numeroPremier = numeros.Ouvert(0, premier, finPremier, &numero);
    const qint64 avantDernier = dernier == premier ? -1 : DernierMarqueur(contenu, dernier);
    r.numeroDernier = numeros.Ouvert(avantDernier < 0 ? 0 : avantDernier + 4, dernier, n);
    // The second marker's number tells what the first opens where it
    // carries none (verse 1 carries the chapter's mark): its verse 1 when
    // the second opens verse 2.
    const qint64 troisieme = second < 0 ? -1 : data::MarqueurApres(contenu, second + 4);
    if (second >= 0)
        r.numeroSecond = numeros.Ouvert(premier + 4, second, troisieme < 0 ? n : troisieme);
    // A number set ahead of the last marker makes it a verse the edition
    // lacks, listed by its number and its marker, no marker a cut left.
    if (numeros.avant) {
        const data::NumerosChapitre& lu = numeros.lecture;
        const int total = lu.marqueurs.size();
        // Unless the numbers before it run down from it to a marker of
        // verse 1 (numbered 1, or unnumbered where the chapter's mark was)
        // after the file's own last number: the next chapter's first
        // verses, their markers and words, the last one's marker alone (a
        // cut that many markers late, told by the next file); or that
        // marker is the file's last, numbered 1 (cut one marker late, with
        // what stands ahead of it).
        const int k = r.numeroDernier;
        if (r.finVide && k >= 1 && k < total) {
            bool suite = true;
            for (int j = 1; suite && j < k; ++j) {
                const int numero = lu.numeros[total - 1 - j];
                suite = j == k - 1 ? numero == 0 || numero == 1 : numero == k - j;
            }
            if (suite && total - 1 - k >= 0 && lu.numeros[total - 1 - k] < k)
                suite = false;
            if (suite) {
                r.tardifs = k;
                // What opens the first of them ahead of its marker, where a
                // number does: it goes back with it, and the headings before.
                const int f = total - k;
                if (lu.numeros[f] == 1 && lu.debuts[f] >= 0) {
                    r.ouvertureTardifs = QString::fromUtf8(
                        contenu.mid(int(lu.debuts[f]), int(lu.marqueurs[f] + 4 - lu.debuts[f])));
                    r.titresTardifs = data::DebutTitres(contenu, f > 0 ? lu.marqueurs[f - 1] + 4 : 0, lu.debuts[f]) >= 0;
                }
            }
        }
        if (r.numeroDernier > 0)
            r.finVide = r.titresFin = false;
        // A number that ends the file, no marker taking it.
        if (!lu.tous.isEmpty() && !lu.pris.last() && lu.tous.last() > dernier)
            numeroFinal(lu.tous.last());
        // Its first marker opens no number, and its words follow it.
        if (total > 0 && lu.numeros[0] == 0 && (lu.debuts.isEmpty() || lu.debuts[0] < 0)) {
            const qint64 borne = second < 0 ? n : (lu.debuts[1] >= 0 ? lu.debuts[1] : second);
            r.premierSansNumero = PremierMot(contenu, premier + 4, marque > premier ? qMin(marque, borne) : borne,
                                             HorsTitres | HorsNumeros | HorsIntroductions)
                >= 0;
        }
        // The markers after it that open the numbers running on from the
        // second's, ahead of the chapter's mark: more verses of the
        // chapter before, cut early with it, where the number it left
        // behind is the one before them (Trace).
        if (r.premierSansNumero && total > 1 && lu.numeros[1] > 1) {
            int j = 1;
            while (j < total && lu.numeros[j] == lu.numeros[1] + j - 1 && (marque < 0 || lu.marqueurs[j] < marque))
                ++j;
            r.suiteSansNumero = j - 1;
            r.numeroSuite = lu.numeros[1];
        }
    } else if (r.numeroPremier == 0 && marque > premier) {
        // The same in a chapter whose numbers follow their markers (its
        // verses headed between marker and number, as an acrostic psalm's
        // letters): words between its first marker and its mark are a
        // verse's own, come from the file before.
        r.premierSansNumero = PremierMot(contenu, premier + 4, second < 0 ? marque : qMin(marque, second),
                                         HorsTitres | HorsNumeros | HorsIntroductions)
            >= 0;
    }
    // A heading among the words of a first verse that came from the file
    // before (Releve::titreAvance).
    const auto noterTitre = [&] {
        if (r.titreAvance.isEmpty())
            r.titreAvance = TitreParmiMots(contenu, premier, 1, marque);
    };
    if (r.premierSansNumero) {
        noterTitre();
        if (r.suiteSansNumero > 0)
            r.titreAvances = TitreParmiMots(contenu, premier, 1 + r.suiteSansNumero, marque);
    }
    // A number that ends the file after its last verse's words, where its
    // markers do not tell the layout (one marker, all a short psalm cut
    // early keeps): no marker takes it either way, as no sound verse ends
    // with a number of no word after it.
    if (!numeros.avant) {
        const QByteArrayMatcher& chercheur = ChercheurNumeros();
        qint64 span = -1;
        for (qint64 k = chercheur.indexIn(contenu.constData(), int(n), int(dernier + 4)); k >= 0;
             k = chercheur.indexIn(contenu.constData(), int(n), int(k + 17)))
            span = k;
        if (span >= 0 && PremierMot(contenu, dernier + 4, span, HorsTitres | HorsNumeros) >= 0)
            numeroFinal(span);
    }
    // Words ahead of the first marker after the chapter's mark, or after a
    // verse number 1: those of its first verse, a summary or a speaker's
    // name, no introduction.
    if (r.teteMots) {
        qint64 ouverture = marque >= 0 && marque < premier ? marque : -1;
        const qint64 numeroUn = ouverture < 0 ? ChercheurNumeros().indexIn(contenu) : -1;
        if (numeroUn >= 0 && numeroUn < premier && lecture::NumeroMarqueChapitre(contenu, int(numeroUn)) == 1)
            ouverture = numeroUn;
        r.motsApresMarque = ouverture >= 0 && PremierMot(contenu, ouverture, premier, horsTete) >= 0;
        OuvertureSansMarqueur(contenu, marque, premier, r);
        if (r.devant.isEmpty() && marque >= 0 && marque < premier)
            ApresMarque(contenu, marque, premier, r);
    }
    // A verse ahead of the chapter it opens: its marker, its own number
    // (another than 1) and its words, all before the chapter's mark, or in a
    // chapter without mark, before the next marker (`<v/><span
    // class="vn">39</span> Ni la hauteur…` at the top of the next file). A
    // paragraph of the edition's own between the first marker and the mark
    // (a speaker's name, a summary) holds no such number.
    if (r.teteMots || r.numeroPremier == 1 || (marque >= 0 && marque < premier))
        return r;
    if (r.numeroPremier > 1) {
        const qint64 limite = marque > premier ? qMin(marque, finPremier) : finPremier;
        r.debutAvance = numero < limite && PremierMot(contenu, numero, limite, HorsTitres | HorsNumeros) >= 0;
    } else if (numero < 0 && marque < 0 && second >= 0 && ChercheurNumeros().indexIn(contenu) >= 0) {
        // A numbered chapter without mark whose first markers carry no
        // number: more of them ahead of its verse 1 or 2 than its numbers
        // leave room for, the first with words, are verses of the chapter
        // before whose numbers were lost (or markers of no verse). The
        // counts decide (Decalages).
        if (PremierMot(contenu, premier + 4, second, HorsTitres | HorsNumeros) < 0)
            return r;
        qint64 precedent = premier;
        for (qint64 m = second, rang = 2; m >= 0 && rang <= data::VersetsMax; ++rang) {
            const qint64 suivant = data::MarqueurApres(contenu, m + 4);
            const int ouvert = numeros.Ouvert(precedent + 4, m, suivant < 0 ? n : suivant);
            if (ouvert == 0) {
                precedent = m;
                m = suivant;
                continue;
            }
            const int enTrop = ouvert == 1 || ouvert == 2 ? int(rang) - ouvert : 0;
            if (enTrop > 0) {
                r.debutAvance = true;
                r.avances = enTrop;
            }
            break;
        }
        return r;
    } else if (numero < 0) {
        // A module without verse numbers: the first verse's words ahead of
        // the chapter's mark; or, without a mark, the chapter's headings at
        // its second marker, after words of a first verse that none heads,
        // where the chapter before's last verse came to stand ahead of
        // them. A sound chapter may show either (a speaker's name, a
        // section at its verse 2): the counts decide (Decalages).
        if (marque >= 0) {
            // In a numbered edition too, where the mark stands past that
            // first verse (its number lost with the cut): the counts decide.
            r.debutAvance = PremierMot(contenu, premier + 4, qMin(marque, finPremier),
                                       HorsTitres | HorsNumeros | HorsIntroductions) >= 0
                && (ChercheurNumeros().indexIn(contenu) < 0 || marque > finPremier);
        } else if (second >= 0 && ChercheurNumeros().indexIn(contenu) < 0) {
            bool titres = false;
            const qint64 mot = PremierMot(contenu, premier + 4, second, HorsTitres | HorsIntroductions, &titres);
            if (mot >= 0 && !titres && data::DebutTitres(contenu, 0, premier) < 0) {
                const qint64 troisieme = data::MarqueurApres(contenu, second + 4);
                bool titresApres = false;
                PremierMot(contenu, second + 4, troisieme < 0 ? n : troisieme, HorsTitres, &titresApres);
                r.debutAvance = titresApres || data::DebutTitres(contenu, premier + 4, second) >= 0;
            }
        }
    }
    if (!r.debutAvance)
        return r;
    noterTitre();
    // The verses that stand ahead of the mark, each its marker and its
    // words: all belong to the chapter before.
    r.avances = 1;
    if (marque < 0) {
        // Without a mark, their numbers tell them: they run on from the
        // first, up to a marker that opens the chapter's own verse 1 (its
        // number 1, or none). A run that reaches the end of the file says
        // nothing of where the chapter opens.
        // A marker of no number among them (its number lost) runs on too:
        // the chapter's verse 1 is the one numbered 1, or the last of no
        // number before the one numbered 2. A number out of order, or a
        // run that reaches the end of the file, leaves how many unsaid
        // (avancesIncertaines): the refusal names none.
        if (r.numeroPremier <= 1)
            return r;
        bool sansNumero = false;
        r.avancesIncertaines = true;
        qint64 precedent = premier;
        for (qint64 m = second, rang = 1; m >= 0 && rang <= data::VersetsMax; ++rang) {
            const qint64 suivant = data::MarqueurApres(contenu, m + 4);
            const int ouvert = numeros.Ouvert(precedent + 4, m, suivant < 0 ? n : suivant);
            if (ouvert == 1 || (ouvert == 2 && sansNumero)) {
                r.avances = int(ouvert == 1 ? rang : rang - 1);
                r.avancesIncertaines = false;
                break;
            }
            if (ouvert == 0)
                sansNumero = true;
            else if (ouvert == r.numeroPremier + rang)
                sansNumero = false;
            else
                break;
            precedent = m;
            m = suivant;
        }
        if (r.avances > 1)
            r.titreAvances = TitreParmiMots(contenu, premier, r.avances, marque);
        return r;
    }
    for (qint64 m = second; m >= 0 && m < marque;) {
        const qint64 suivant = data::MarqueurApres(contenu, m + 4);
        const qint64 fin = suivant < 0 || suivant > marque ? marque : suivant;
        if (PremierMot(contenu, m + 4, fin, HorsTitres | HorsNumeros | HorsIntroductions) < 0)
            break;
        // Where the verses ahead carry their numbers, the last marker
        // before the mark that carries none opens the chapter's own verse
        // 1, the words between them its own (a speaker's name), as an
        // edition that numbers verse 1 by the mark writes every chapter.
        if (r.numeroPremier > 1 && fin == marque && numeros.Ouvert(0, m, marque) == 0)
            break;
        // Without numbers, the same where that verse's words run on after
        // the mark, up to the next marker.
        if (r.numeroPremier == 0 && fin == marque && !numeros.avant && ChercheurNumeros().indexIn(contenu) < 0
            && PremierMot(contenu, marque, suivant < 0 ? n : suivant, HorsTitres | HorsNumeros | HorsIntroductions)
                >= 0)
            break;
        ++r.avances;
        m = suivant;
    }
    if (r.avances > 1)
        r.titreAvances = TitreParmiMots(contenu, premier, r.avances, marque);
    return r;
}

QString PlusieursChapitres(const QString& fichier, const QByteArray& contenu, int livre, int chapitre)
{
    const std::vector<int> marques = NumerosMarques(contenu);
    if (chapitre == 0) {
        // The book's introduction: no window reads its verses.
        if (marques.empty() || (marques.size() == 1 && data::MarqueursVerset(contenu) == 0))
            return QString();
        if (marques.size() == 1)
            return Message(QStringLiteral("LE FICHIER « %1 », INTRODUCTION DU LIVRE, PORTE LA MARQUE DU CHAPITRE %2 "
                                          "ET SES VERSETS : AUCUNE FENÊTRE NE LES MONTRERAIT ; PLACEZ-LES DANS « %3 »")
                               .arg(fichier, QString::number(marques.front()),
                                    data::NomFichierChapitre(livre, marques.front())));
    } else if (marques.size() < 2) {
        return QString();
    }
    // A cut at the mark would leave what opens the chapter ahead of it (its
    // first verse's marker, its headings) at the end of the chapter before,
    // and that verse's marker there reads every verse after it one off.
    const QString ou = ConseilCoupe(OuverturesChapitres(contenu));
    const QString debut = data::NomFichierChapitre(livre, chapitre == 0 ? marques.front()
                                                                        : qMin(chapitre, marques.front()));
    const QString fin = data::NomFichierChapitre(livre, qMax(chapitre, marques.back()));
    if (chapitre == 0)
        return Message(QStringLiteral("LE FICHIER « %1 », INTRODUCTION DU LIVRE, PORTE LES MARQUES DE %2 CHAPITRES, "
                                      "DU %3 AU %4 : AUCUNE FENÊTRE NE LES MONTRERAIT ; PARTAGEZ-LE EN UN FICHIER PAR "
                                      "CHAPITRE, DE « %5 » À « %6 »%7")
                           .arg(fichier, QString::number(marques.size()), QString::number(marques.front()),
                                QString::number(marques.back()), debut, fin, ou));
    return Message(QStringLiteral("LE CHAPITRE « %1 » PORTE LES MARQUES DE %2 CHAPITRES, DU %3 AU %4 : IL SERAIT LU "
                                  "COMME UN SEUL CHAPITRE ; PARTAGEZ-LE EN UN FICHIER PAR CHAPITRE, DE « %5 » À "
                                  "« %6 »%7")
                       .arg(fichier, QString::number(marques.size()), QString::number(marques.front()),
                            QString::number(marques.back()), debut, fin, ou));
}

namespace {

// A Bible's chapter of more verses than a chapter of the program has.
QString TropDeVersets(const QString& fichier, int versets)
{
    const QString auDela = versets == data::VersetsMax + 1
        ? QStringLiteral("SON VERSET %1 NE POURRAIT ÊTRE NI CHOISI, NI ANNOTÉ, NI MARQUÉ").arg(versets)
        : QStringLiteral("SES VERSETS %1 À %2 NE POURRAIENT ÊTRE NI CHOISIS, NI ANNOTÉS, NI MARQUÉS")
              .arg(data::VersetsMax + 1)
              .arg(versets);
    return Message(QStringLiteral("LE CHAPITRE « %1 » COMPTE %2 VERSETS, ET LE PROGRAMME N'EN NUMÉROTE QUE %3 AU "
                                  "PLUS DANS UN CHAPITRE : %4 ; RÉPARTISSEZ SES VERSETS SELON LA NUMÉROTATION DU "
                                  "PROGRAMME, %3 AU PLUS")
                       .arg(fichier, QString::number(versets), QString::number(data::VersetsMax), auDela));
}

} // namespace

QString Suite::NoterChapitre(int livre, int chapitre, const QString& fichier, const QString& chemin,
                             const QByteArray& contenu, const Releve& releve)
{
    if (!releve.autres.isEmpty())
        NoterEcritures(true, fichier, chemin, contenu, releve.autres, livre, chapitre);
    if (chapitre < 1)
        return QString();
    Chapitre& c = livres_[livre][chapitre];
    c.fichier = fichier;
    c.chemin = chemin;
    c.marqueurs = releve.marqueurs;
    c.finVide = releve.finVide;
    c.titresFin = releve.titresFin;
    c.teteMots = releve.teteMots;
    c.debutAvance = releve.debutAvance;
    c.avances = releve.avances;
    c.avancesIncertaines = releve.avancesIncertaines;
    c.marque = releve.marque;
    c.numeroPremier = releve.numeroPremier;
    c.numeroSecond = releve.numeroSecond;
    c.numeroDernier = releve.numeroDernier;
    c.introduction = releve.introduction;
    c.motsDevant = releve.motsDevant;
    c.devant = releve.devant;
    c.devantIncertain = releve.devantIncertain;
    c.motsMarque = releve.motsMarque;
    c.numeroUn = releve.numeroUn;
    c.numerosAvant = releve.numerosAvant;
    c.marqueDevant = releve.marqueDevant;
    c.motsApresMarque = releve.motsApresMarque;
    c.numeroSeul = releve.numeroSeul;
    c.tardifs = releve.tardifs;
    c.premierSansNumero = releve.premierSansNumero;
    c.ouvertureTardifs = releve.ouvertureTardifs;
    c.titresTardifs = releve.titresTardifs;
    c.suiteSansNumero = releve.suiteSansNumero;
    c.numeroSuite = releve.numeroSuite;
    c.titreAvance = releve.titreAvance;
    c.titreAvances = releve.titreAvances;
    c.ecritures = !releve.autres.isEmpty();
    // A number left alone is no chapter to come: its verses went with a cut.
    c.vide = releve.marqueurs == 0 && !releve.teteMots && releve.numeroSeul == 0;
    // A cut gives the chapter the markers of the next one's first verses
    // (one marker late, or that many numbered) or of the last verses of
    // the one before (early, its number left behind or not): the refusal,
    // if any, is the cut's, once the next file is read; what no cut
    // accounts for is refused with the book's boundaries.
    const int venus = (releve.finVide ? 1 : 0) + qMax(releve.tardifs, 0)
        + (releve.debutAvance ? qMax(releve.avances, 1) : 0)
        + (releve.premierSansNumero ? 1 + releve.suiteSansNumero : 0);
    const bool trop = releve.marqueurs > data::VersetsMax && releve.marqueurs - venus > data::VersetsMax;
    // The verse numbers of a numbered chapter tell its markers that no
    // number claims, whatever it counts (an edition may lack a verse that
    // such a marker stands for): looked for where its last marker does not
    // open the number of its rank, as it does in a sound chapter that
    // numbers its verses. They are gone through for a marker missing, or
    // typed among a verse's words, where the markers are not as many as the
    // program's verses or where editions count otherwise. A marker in
    // another spelling is told as such. A chapter of too many verses is
    // told so, unless its numbers name the markers of no verse that give it
    // them (a marker doubled in Psalm 119); one past twice as many is no
    // such chapter.
    Releve numeros;
    if (releve.autres.isEmpty() && releve.marqueurs > 0 && !(trop && releve.marqueurs > 2 * data::VersetsMax)
        && (releve.marqueurs != data::NombreVersets(livre, chapitre) || CompteAutrement(livre, chapitre)
            || releve.numeroDernier != releve.marqueurs)
        && ChercheurNumeros().indexIn(contenu) >= 0) {
        const data::NumerosChapitre lu = data::LireNumeros(contenu);
        const qint64 marque = ChercheurMarques().indexIn(contenu);
        const int attendus = data::NombreVersets(livre, chapitre);
        const bool partage = !CompteAutrement(livre, chapitre);
        numeros.numerosAvant = lu.avant;
        // A marker that no number claims, whatever the chapter counts (an
        // edition may lack a verse that a stray marker stands for), told
        // inside a heading rather than among the heading's words.
        Releve sansNumero;
        MarqueursSansNumero(contenu, lu, marque, attendus, partage, sansNumero);
        if (sansNumero.titreEnTrop > 0) {
            numeros.titreEnTrop = sansNumero.titreEnTrop;
            numeros.titre = sansNumero.titre;
        } else if (releve.marqueurs != attendus || CompteAutrement(livre, chapitre)) {
            // A marker typed among a verse's words gives the chapter one
            // more than its edition counts: looked for where it has more
            // than the program's.
            if (numeros.numerosAvant || releve.marqueurs > attendus)
                MarqueurEnTrop(contenu, lu, marque, attendus, partage, numeros);
            if (numeros.marqueurEnTrop == 0) {
                if (numeros.numerosAvant)
                    FautesNumerosAvant(contenu, lu, numeros);
                else
                    FautesNumeros(contenu, marque, lu, numeros);
            }
        }
        if (numeros.sansMarqueur == 0 && numeros.marqueurEnTrop == 0 && numeros.titreEnTrop == 0) {
            numeros.marqueurDouble = sansNumero.marqueurDouble;
            numeros.marqueursDeSuite = sansNumero.marqueursDeSuite;
            numeros.introductionEnTrop = sansNumero.introductionEnTrop;
            numeros.introductionPlace = sansNumero.introductionPlace;
            numeros.introductionEntamee = sansNumero.introductionEntamee;
            numeros.motsIntroduction = sansNumero.motsIntroduction;
        }
    }
    if (trop && numeros.titreEnTrop == 0 && numeros.marqueurDouble == 0 && numeros.introductionEnTrop == 0
        && (numeros.marqueurEnTrop == 0 || numeros.enTropDernier))
        return TropDeVersets(fichier, releve.marqueurs);
    if (numeros.sansMarqueur > 0)
        return Message(QStringLiteral("LE CHAPITRE « %1 » N'A PAS DE MARQUEUR <v/> %6 LE NUMÉRO DE SON VERSET %2 "
                                      "(« <span class=\"vn\">%2</span> ») : LES MOTS DE %3 %4 SERAIENT LUS AVEC CEUX "
                                      "DE %5, ET CHAQUE VERSET APRÈS LUI SOUS LE NUMÉRO DU PRÉCÉDENT ; ÉCRIVEZ « <v/> » "
                                      "%6 CE NUMÉRO")
                           .arg(fichier, QString::number(numeros.sansMarqueur), data::NomLivre(livre),
                                Ref(chapitre, numeros.sansMarqueur), Ref(chapitre, numeros.sansMarqueur - 1),
                                // Where the chapter sets its markers: after their numbers, or before.
                                numeros.numerosAvant ? QStringLiteral("APRÈS") : QStringLiteral("DEVANT")));
    if (numeros.marqueurEnTrop > 0) {
        const int v = numeros.marqueurEnTrop;
        const QString nom = data::NomLivre(livre);
        // Among the words of verse v, or right after its number or mark,
        // quoted (%3); verse v + 1 read with what follows it.
        QString ou, lecture;
        if (numeros.apresEnTrop.isEmpty()) {
            ou = QStringLiteral("DANS LES MOTS DE %1 %2").arg(nom, Ref(chapitre, v));
            lecture = QStringLiteral("%1 SERAIT LU AVEC LA FIN DE %2").arg(Ref(chapitre, v + 1), Ref(chapitre, v));
        } else {
            ou = numeros.marqueEnTrop
                ? QStringLiteral("JUSTE APRÈS LA MARQUE DE %1 %2 (« %3 »)").arg(nom, QString::number(chapitre), "%3")
                : QStringLiteral("JUSTE APRÈS LE NUMÉRO DE %1 %2 (« %3 »)").arg(nom, Ref(chapitre, v), "%3");
            lecture = QStringLiteral("%1 SERAIT SANS TEXTE, %2 LU AVEC SES MOTS").arg(Ref(chapitre, v),
                                                                                        Ref(chapitre, v + 1));
        }
        // After the chapter's last verse, one more than it counts.
        const QString suite = numeros.enTropDernier
            ? QStringLiteral("ET %1 %2 COMPTERAIT UN VERSET DE PLUS APRÈS %3").arg(nom, QString::number(chapitre),
                                                                                  Versets(v))
            : QStringLiteral("ET CHAQUE VERSET APRÈS LUI SOUS LE NUMÉRO DU SUIVANT");
        // The page's words given in one pass, last: no '%' of theirs is
        // read as a place of the message.
        const QString ligne = QStringLiteral("LE CHAPITRE « %1 » A UN MARQUEUR <v/> DE TROP ") + ou
            + QStringLiteral(", DEVANT « %2 » : ") + lecture + QStringLiteral(", ") + suite
            + QStringLiteral(" ; ÔTEZ CE MARQUEUR");
        const QString refus = Message(numeros.apresEnTrop.isEmpty()
                                          ? ligne.arg(fichier, numeros.motsEnTrop)
                                          : ligne.arg(fichier, numeros.motsEnTrop, numeros.apresEnTrop));
        // In the last verse, it reads as the next chapter's first marker
        // cut one marker late with words of that chapter's own (a
        // speaker's name): told once the next file is read, where no such
        // cut accounts for it (Refus).
        if (numeros.enTropDernier) {
            c.enTrop = refus;
            return QString();
        }
        return refus;
    }
    if (numeros.titreEnTrop > 0) {
        const int v = numeros.titreEnTrop;
        // The page's words given in one pass, last.
        const QString ligne = QStringLiteral("LE CHAPITRE « %1 » A UN MARQUEUR <v/> DE TROP DANS LE TITRE « %4 » DE "
                                             "%2 %3 : %3 SERAIT SANS TEXTE, ")
                                  .arg(fichier, data::NomLivre(livre), Ref(chapitre, v), QStringLiteral("%4"))
            + QStringLiteral("%1 LU AVEC SES MOTS, ").arg(Ref(chapitre, v + 1))
            + (v + 1 == releve.marqueurs ? QStringLiteral("ET %1 %2 COMPTERAIT UN VERSET DE PLUS APRÈS %3")
                                               .arg(data::NomLivre(livre), QString::number(chapitre), Versets(v))
                                         : QStringLiteral("ET CHAQUE VERSET APRÈS LUI SOUS LE NUMÉRO DU SUIVANT"))
            + QStringLiteral(" ; ÔTEZ CE MARQUEUR");
        return Message(ligne.arg(numeros.titre));
    }
    if (numeros.introductionEnTrop > 0) {
        // The introduction read as the first verses (typed inside it after
        // some of its words, what follows them), each verse after them that
        // many numbers further.
        const int k = numeros.introductionEnTrop;
        const QString place = numeros.introductionPlace == Releve::DevantIntroduction ? QStringLiteral("DEVANT")
            : numeros.introductionPlace == Releve::DansIntroduction                   ? QStringLiteral("DANS")
                                                                                      : QStringLiteral("DEVANT ET DANS");
        const QString lue = numeros.introductionEntamee ? QStringLiteral("LA FIN DE L'INTRODUCTION")
                                                        : QStringLiteral("L'INTRODUCTION");
        const QString ligne = k == 1
            ? QStringLiteral("LE CHAPITRE « %1 » A UN MARQUEUR <v/> DE TROP %5 SON INTRODUCTION (« %4 »), EN TÊTE "
                             "DU FICHIER : %6 SERAIT LUE COMME %2 %3, ET CHAQUE VERSET SOUS LE NUMÉRO DU SUIVANT ; "
                             "ÔTEZ CE MARQUEUR")
                  .arg(fichier, data::NomLivre(livre), Ref(chapitre, 1), QStringLiteral("%4"), place, lue)
            : QStringLiteral("LE CHAPITRE « %1 » A %2 MARQUEURS <v/> DE TROP %5 SON INTRODUCTION (« %4 »), EN "
                             "TÊTE DU FICHIER : %6 SERAIT LUE COMME %3, ET CHAQUE VERSET %2 NUMÉROS PLUS LOIN ; ÔTEZ "
                             "CES %2 MARQUEURS")
                  .arg(fichier, QString::number(k), data::NomLivre(livre) + ' ' + Refs(chapitre, 1, k),
                       QStringLiteral("%4"), place, lue);
        // The page's words given in one pass, last.
        return Message(ligne.arg(numeros.motsIntroduction));
    }
    if (numeros.marqueurDouble > 0 && numeros.marqueursDeSuite > 2) {
        // Several markers of no verse ahead of the verse's own: as many
        // verses without text, each verse after them that many numbers
        // further.
        // further; the chapter's last verse alone, where they stand ahead of
        // it, and that many more after it.
        const int v = numeros.marqueurDouble, k = numeros.marqueursDeSuite - 1;
        const int dernier = releve.marqueurs - k;
        const QString lecture = v == dernier
            ? QStringLiteral("%1 SERAIT SANS TEXTE, ET %2 %3 COMPTERAIT %4 VERSETS DE PLUS APRÈS %5")
                  .arg(Ref(chapitre, v), data::NomLivre(livre), QString::number(chapitre), QString::number(k),
                       Versets(v))
            : QStringLiteral("%1 SERAIENT SANS TEXTE, ET CHAQUE VERSET APRÈS EUX %2 NUMÉROS PLUS LOIN")
                  .arg(Refs(chapitre, v, qMin(v + k - 1, dernier)), QString::number(k));
        return Message(QStringLiteral("LE CHAPITRE « %1 » A %2 MARQUEURS <v/> DE SUITE DEVANT SON VERSET %3 : %4 %5 ; "
                                      "ÔTEZ %6 DE CES %2 MARQUEURS")
                           .arg(fichier, QString::number(k + 1), QString::number(v), data::NomLivre(livre), lecture,
                                QString::number(k)));
    }
    if (numeros.marqueurDouble > 0)
        return Message(QStringLiteral("LE CHAPITRE « %1 » A DEUX MARQUEURS <v/> DE SUITE DEVANT SON VERSET %2 : %3 %4 "
                                      "SERAIT SANS TEXTE, %5 ; ÔTEZ L'UN DE CES DEUX MARQUEURS")
                           .arg(fichier, QString::number(numeros.marqueurDouble), data::NomLivre(livre),
                                Ref(chapitre, numeros.marqueurDouble),
                                // The chapter's last verse, whichever side of
                                // the markers its numbers stand: one more
                                // after it.
                                numeros.marqueurDouble == releve.marqueurs - 1
                                    ? QStringLiteral("ET %1 %2 COMPTERAIT UN VERSET DE PLUS APRÈS %3")
                                          .arg(data::NomLivre(livre), QString::number(chapitre),
                                               Versets(numeros.marqueurDouble))
                                    : QStringLiteral("ET CHAQUE VERSET APRÈS LUI SOUS LE NUMÉRO DU SUIVANT")));
    return QString();
}

void Suite::NoterCommentaire(int livre, int chapitre, const QString& fichier, const QString& chemin,
                             const QByteArray& contenu)
{
    const QVector<data::AutreEcriture> autres = data::AutresEcrituresEntree(contenu);
    if (!autres.isEmpty())
        NoterEcritures(false, fichier, chemin, contenu, autres, livre, chapitre);
    if (chapitre < 1)
        return;
    Commentaire& c = commentaires_[livre][chapitre];
    c.fichier = fichier;
    c.chemin = chemin;
    qint64 premiere = -1, debutPremiere = -1, seconde = -1, derniere = -1;
    data::ParcourirMarqueurs(contenu, [&](const data::MarqueurEntree& m) {
        if (premiere < 0) {
            premiere = m.debut;
            debutPremiere = data::DebutContenu(contenu, m);
        } else if (seconde < 0) {
            seconde = m.debut;
        }
        derniere = data::DebutContenu(contenu, m);
        c.entrees.append(m.numero);
        return true;
    });
    const qint64 avant = premiere < 0 ? contenu.size() : premiere;
    const qint64 motTete = PremierMot(contenu, 0, avant, HorsTitres | HorsIntroductions);
    c.teteMots = motTete >= 0;
    c.introduction = PremierMot(contenu, 0, c.teteMots ? motTete : avant, HorsTitres) >= 0;
    c.premiereVide = premiere >= 0
        && PremierMot(contenu, debutPremiere, seconde < 0 ? contenu.size() : seconde, 0) < 0;
    c.finVide = derniere >= 0 && PremierMot(contenu, derniere, contenu.size(), 0) < 0;
}

namespace {

// The name, in lower case, of the tag that begins at `debut`.
QByteArray NomElement(const QByteArray& texte, qint64 debut)
{
    balisage::Jeton j;
    balisage::LireJeton(texte.constData(), texte.size(), debut, false, false, j);
    return texte.mid(int(j.nom), int(j.finNom - j.nom)).toLower();
}

} // namespace

void Suite::NoterEcritures(bool bible, const QString& fichier, const QString& chemin, const QByteArray& contenu,
                           const QVector<data::AutreEcriture>& autres, int livre, int chapitre)
{
    // The spellings of a folder share a line, their numbers aside: a Bible
    // written by an XHTML editor, "<v />" in each of its chapters, is told
    // once.
    QHash<QByteArray, int> vues;
    for (const data::AutreEcriture& a : autres) {
        const QByteArray forme = data::EcritureAffichee(contenu, a);
        QByteArray cle = bible ? QByteArray("v") : QByteArray("c");
        // Markers in comments, in tags, in CDATA sections share a line
        // whatever holds them; in the text of an element, by its name.
        if (a.sorte == data::AutreEcriture::DansTexte)
            cle = "<" + NomElement(contenu, a.debut) + ">";
        else if (a.sorte != data::AutreEcriture::Forme)
            cle = a.sorte == data::AutreEcriture::DansCommentaire ? "<!--"
                : a.sorte == data::AutreEcriture::DansCdata       ? "<![CDATA["
                                                                  : "<>";
        else
            for (const char c : forme) {
                if (c < '0' || c > '9')
                    cle += c;
                else if (!cle.endsWith('#'))
                    cle += '#';
            }
        auto trouve = formes_.find(cle);
        if (trouve == formes_.end()) {
            Ecriture e;
            e.bible = bible;
            e.sorte = a.sorte;
            e.forme = forme;
            e.element = a.sorte == data::AutreEcriture::DansTexte ? NomElement(contenu, a.debut) : QByteArray();
            e.premier = fichier;
            e.numero = a.numero;
            if (bible) {
                // The verse it would open, were it a marker: the markers and
                // such tags before it, and itself.
                int rang = data::MarqueursVerset(contenu.left(int(a.marqueur))) + 1;
                for (const data::AutreEcriture& b : autres)
                    rang += b.marqueur < a.marqueur && b.sorte == data::AutreEcriture::Forme;
                e.lieu = chapitre >= 1 ? QStringLiteral("%1 %2").arg(data::NomLivre(livre), Ref(chapitre, rang))
                                       : QString();
            } else {
                e.lue = contenu.mid(int(a.debut), 6) == "<c v=\"";
            }
            trouve = formes_.insert(cle, ecritures_.size());
            ecritures_.append(e);
        }
        Ecriture& e = ecritures_[trouve.value()];
        ++e.nombre;
        if (!vues.contains(cle)) {
            vues.insert(cle, 1);
            ++e.fichiers;
            e.dernier = fichier;
            e.chemins.append(chemin);
        }
    }
}

namespace {

// A chapter file of a book as the boundaries around it are weighed.
struct Bord {
    int marqueurs;
    int attendus;
    bool partage;       // its count is one that every edition shares with the model (CompteAutrement)
    bool tardif;        // its last marker holds no word: the next one's first, cut one marker late?
    bool teteMots;      // its first verse's words stand ahead of any marker
    int precoce;        // the last verses of the one before that it opens with, cut early? (0: none)
    int numeroPremier;  // the verse numbers its first, second and last markers open (NumeroOuvert; 0: none)
    int numeroSecond;
    int numeroDernier;
    bool fiable;        // its markers are all written as markers
    bool incertain;     // `precoce` is the least its numbers make sure (Releve::avancesIncertaines)
    int numeroSeul;     // Releve::numeroSeul, tardifs, premierSansNumero, suiteSansNumero, numeroSuite
    int tardifs;
    bool premierSansNumero;
    int suiteSansNumero;
    int numeroSuite;
};

// The shift that the traces at the boundary after chapter `i` allow (0
// when none), and whether its verse numbers make it sure, whatever the
// counts: the next file's first marker opens its verse 2, or the verse
// after the last one of the file before.
int Trace(const std::vector<Bord>& c, size_t i, bool& sure)
{
    sure = false;
    if (i + 1 >= c.size() || !c[i].fiable || !c[i + 1].fiable)
        return 0;
    // Numbers ahead of their markers that settle it: the last markers of
    // the file, numbered from the next chapter's verse 2 on, before a file
    // whose words come first and whose first marker opens the next number
    // (cut that many markers late); a number that ends the file with no
    // marker, before one whose first marker opens no number and holds
    // words (cut early at that marker, its number left behind).
    // A chapter of that many verses may have come whole: its file then
    // holds its last verse's words and no marker.
    const bool entier = c[i + 1].marqueurs == 0 && c[i + 1].attendus == c[i].tardifs;
    if (c[i].tardifs >= 1 && c[i + 1].teteMots && (c[i + 1].numeroPremier == c[i].tardifs + 1 || entier)) {
        sure = true;
        return c[i].tardifs;
    }
    if (c[i].numeroSeul > 0 && c[i + 1].premierSansNumero && !c[i + 1].teteMots) {
        // With it, the verses after it that carry the numbers after the one
        // left behind.
        sure = true;
        return -1 - (c[i + 1].numeroSuite == c[i].numeroSeul + 1 ? c[i + 1].suiteSansNumero : 0);
    }
    // Late: the next chapter's first verse's words stand ahead of any
    // marker, and the chapter ends with a marker of no word; or, in a module
    // that numbers its verses, with a marker of no number (what stood before
    // the next chapter's mark came with it: a speaker's name), while the
    // next file's first marker opens its verse 2.
    const bool ouvreDeux = c[i + 1].numeroPremier == 2 && c[i].numeroDernier == 0;
    // Its numbers say that the next file's first marker opens its verse 1
    // (its number 1, or none and the second opens verse 2): the words ahead
    // of it are no verse's (a summary), and the chapter before ends with a
    // verse of its own still to come.
    const bool ouvreUn =
        c[i + 1].numeroPremier == 1 || (c[i + 1].numeroPremier == 0 && c[i + 1].numeroSecond == 2);
    if (c[i + 1].teteMots && (c[i].tardif || ouvreDeux) && !ouvreUn) {
        sure = ouvreDeux;
        return 1;
    }
    if (c[i + 1].precoce > 0) {
        // The verse after the last one of the file before; or, where the
        // numbers that follow it do not say how many verses came, one past
        // it all the same.
        sure = c[i].numeroDernier > 0
            && (c[i + 1].numeroPremier == c[i].numeroDernier + 1
                || (c[i + 1].incertain && c[i + 1].numeroPremier > c[i].numeroDernier));
        return -c[i + 1].precoce;
    }
    return 0;
}

// The boundaries of consecutive chapters of a book as weighed: at each,
// the shift taken (+1 where the next chapter's first marker ends the file,
// cut late; -k where the chapter's last k verses open the next file, cut
// early; 0 elsewhere), the shift its trace allows, and whether its verse
// numbers make that sure.
struct Coupes {
    std::vector<int> decalages, traces;
    std::vector<bool> surs;
};

// A boundary shifts only where its two files bear the cut's trace (late: a
// last marker of no word, and the next chapter's first verse's words ahead
// of any marker; early: the next chapter opening with a verse of its own
// number ahead of its mark). The shifts taken are those that the verse
// numbers make sure, and of the others those that bring the most chapters
// to the model's counts, every chapter they touch whose count the editions
// share brought to it; fewer where as many come out right. A chapter that
// editions count otherwise weighs for no reading.
Coupes Decalages(const std::vector<Bord>& c)
{
    const int l = int(c.size());
    Coupes coupes;
    std::vector<int>& decalages = coupes.decalages;
    decalages.assign(size_t(qMax(l - 1, 0)), 0);
    coupes.traces.assign(size_t(qMax(l, 0)), 0);
    coupes.surs.assign(size_t(qMax(l, 0)), false);
    if (l < 2)
        return coupes;
    std::vector<int>& traces = coupes.traces;
    std::vector<bool>& surs = coupes.surs;
    for (int i = 0; i + 1 < l; ++i) {
        bool sure = false;
        traces[size_t(i)] = Trace(c, size_t(i), sure);
        surs[size_t(i)] = sure;
    }
    constexpr int infini = INT_MAX / 4;
    // couts[i][t]: the least cost of chapters 0 to i with, at the boundary
    // after chapter i, no shift (t = 0) or the one its trace allows (t =
    // 1); `choix` the same at the boundary before it.
    std::vector<std::array<int, 2>> couts(static_cast<size_t>(l)), choix(static_cast<size_t>(l));
    const auto decalage = [&](int i, int t) { return i < 0 || i >= l - 1 || t == 0 ? 0 : traces[size_t(i)]; };
    const auto permis = [&](int i, int t) {
        if (i == l - 1)
            return t == 0;
        if (surs[size_t(i)])
            return t == 1;
        return t == 0 || traces[size_t(i)] != 0;
    };
    // A shift that the numbers do not make sure holds only where the counts
    // bear it out: each chapter it touches comes to the model's, where the
    // editions share its count.
    const auto coutChapitre = [&](int i, int avant, int apres) {
        if (!c[size_t(i)].partage)
            return 0;
        const int lu = c[size_t(i)].marqueurs - apres + avant;
        const bool juste = lu == c[size_t(i)].attendus;
        const bool appuye = (avant != 0 && !surs[size_t(i - 1)]) || (apres != 0 && !surs[size_t(i)]);
        if (appuye && !juste)
            return infini;
        return juste ? 0 : 1000;
    };
    for (int i = 0; i < l; ++i) {
        for (int t = 0; t <= 1; ++t) {
            couts[size_t(i)][size_t(t)] = infini;
            if (!permis(i, t))
                continue;
            const int s = decalage(i, t);
            for (int ta = 0; ta <= 1; ++ta) {
                const int precedent = i == 0 ? (ta == 0 ? 0 : infini) : couts[size_t(i - 1)][size_t(ta)];
                if (precedent >= infini)
                    continue;
                const int chapitre = coutChapitre(i, decalage(i - 1, ta), s);
                if (chapitre >= infini)
                    continue;
                const int total = precedent + chapitre + (s != 0 && !surs[size_t(i)]);
                if (total < couts[size_t(i)][size_t(t)]) {
                    couts[size_t(i)][size_t(t)] = total;
                    choix[size_t(i)][size_t(t)] = ta;
                }
            }
        }
    }
    int t = 0;
    for (int i = l - 1; i > 0; --i) {
        t = choix[size_t(i)][size_t(t)];
        decalages[size_t(i - 1)] = decalage(i - 1, t);
    }
    return coupes;
}

// "55 VERSETS EN Genèse 31 ET 32 EN Genèse 32", with ", COMME LE
// PROGRAMME" when both are the model's counts.
QString Comptes(int livre, int c, int nc, int d, int nd)
{
    const QString nom = data::NomLivre(livre);
    const auto versets = [](int n) {
        return n > 1 ? QStringLiteral("%1 VERSETS").arg(n) : QStringLiteral("%1 VERSET").arg(n);
    };
    QString comptes = QStringLiteral("%1 EN %2 %3 ET %4 EN %2 %5")
                          .arg(versets(nc), nom, QString::number(c), QString::number(nd), QString::number(d));
    if (nc == data::NombreVersets(livre, c) && nd == data::NombreVersets(livre, d))
        comptes += QStringLiteral(", COMME LE PROGRAMME");
    return comptes;
}

} // namespace

QStringList Suite::Refus(QStringList& fichiers, QVector<Nommee>* nommees) const
{
    QStringList lignes;
    const auto ajouter = [&fichiers](const QString& chemin) {
        if (!fichiers.contains(chemin))
            fichiers.append(chemin);
    };
    for (const Ecriture& e : ecritures_) {
        const QString forme = QString::fromUtf8(e.forme);
        QString ou;
        if (e.fichiers > 1)
            ou = QStringLiteral("%1 CHAPITRES, DE « %2 » À « %3 », ").arg(e.fichiers).arg(e.premier, e.dernier);
        else
            ou = QStringLiteral("LE CHAPITRE « %1 » ").arg(e.premier);
        const QString verbe = e.fichiers > 1 ? QStringLiteral("MARQUENT") : QStringLiteral("MARQUE");
        if (e.bible && e.sorte != data::AutreEcriture::Forme) {
            // A marker that every reader takes where the page shows none:
            // the verse it opens is one the author did not mean, or one
            // whose place the page does not show.
            const QString verbeP = e.fichiers > 1 ? QStringLiteral("PORTENT") : QStringLiteral("PORTE");
            // What holds it: "UN COMMENTAIRE", "DU COMMENTAIRE", "DES
            // COMMENTAIRES", "DE SON COMMENTAIRE".
            QString un, du, des, deSon;
            const QString element = QStringLiteral("<%1>").arg(QString::fromUtf8(e.element));
            switch (e.sorte) {
            case data::AutreEcriture::DansCommentaire:
                un = QStringLiteral("UN COMMENTAIRE"), du = QStringLiteral("DU COMMENTAIRE");
                des = QStringLiteral("DES COMMENTAIRES"), deSon = QStringLiteral("DE SON COMMENTAIRE");
                break;
            case data::AutreEcriture::DansTexte:
                un = QStringLiteral("UN ÉLÉMENT %1, OÙ LA PAGE NE LIT AUCUNE BALISE").arg(element);
                du = QStringLiteral("DE L'ÉLÉMENT %1").arg(element);
                des = QStringLiteral("DES ÉLÉMENTS %1, OÙ LA PAGE NE LIT AUCUNE BALISE").arg(element);
                deSon = QStringLiteral("DE SON ÉLÉMENT %1").arg(element);
                break;
            case data::AutreEcriture::DansCdata:
                un = QStringLiteral("UNE SECTION CDATA"), du = QStringLiteral("DE LA SECTION CDATA");
                des = QStringLiteral("DES SECTIONS CDATA"), deSon = QStringLiteral("DE SA SECTION CDATA");
                break;
            default:
                un = QStringLiteral("UNE BALISE"), du = QStringLiteral("DE LA BALISE");
                des = QStringLiteral("DES BALISES"), deSon = QStringLiteral("DE SA BALISE");
                break;
            }
            if (e.nombre == 1)
                lignes.append(Message(QStringLiteral("%1%2 UN MARQUEUR <v/> DANS %3 (%4) : « %5 », OÙ CHAQUE LECTEUR "
                                                     "OUVRE POURTANT UN VERSET QUE LA PAGE NE MONTRE PAS ; SORTEZ CE "
                                                     "MARQUEUR %6 S'IL OUVRE CE VERSET, SINON ÔTEZ-LE")
                                          .arg(ou, verbeP, un, e.lieu, forme, du)));
            else
                lignes.append(Message(QStringLiteral("%1%2 %3 MARQUEURS <v/> DANS %4, DÈS %5 (« %6 »), OÙ CHAQUE "
                                                     "LECTEUR OUVRE POURTANT UN VERSET QUE LA PAGE NE MONTRE PAS ; "
                                                     "SORTEZ CHACUN %7 S'IL OUVRE SON VERSET, SINON ÔTEZ-LE")
                                          .arg(ou, verbeP, QString::number(e.nombre), des, e.lieu, forme, deSon)));
        } else if (e.bible) {
            const QString lieu = e.lieu.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(e.lieu);
            if (e.nombre == 1)
                lignes.append(Message(QStringLiteral("%1%2 UN VERSET%3 PAR « %4 », QUI N'EST PAS LE MARQUEUR DE "
                                                     "VERSET : AUCUN LECTEUR N'Y OUVRE CE VERSET, QUI SERAIT LU AVEC "
                                                     "CELUI QUI LE PRÉCÈDE ; ÉCRIVEZ « <v/> »")
                                          .arg(ou, verbe, lieu, forme)));
            else
                lignes.append(Message(QStringLiteral("%1%2 %3 VERSETS PAR « %4 »%5, QUI N'EST PAS LE MARQUEUR DE "
                                                     "VERSET : AUCUN LECTEUR N'Y OUVRE UN VERSET, ET CHACUN SERAIT LU "
                                                     "AVEC CELUI QUI LE PRÉCÈDE ; ÉCRIVEZ « <v/> »")
                                          .arg(ou, verbe, QString::number(e.nombre), forme,
                                               e.lieu.isEmpty() ? QString() : QStringLiteral(", DÈS ") + e.lieu)));
        } else {
            const QString voulue = QStringLiteral("<c v=\"%1\"/>").arg(e.numero);
            const QString verbeEntree = e.fichiers > 1 ? QStringLiteral("OUVRENT") : QStringLiteral("OUVRE");
            const QString pourquoi = e.lue
                ? QStringLiteral("QUI N'EST PAS LA FORME D'UN MARQUEUR D'ENTRÉE")
                : (e.nombre == 1 ? QStringLiteral("QUI N'EST PAS UN MARQUEUR D'ENTRÉE : AUCUN LECTEUR N'Y OUVRE "
                                                  "CETTE ENTRÉE, QUI SERAIT LUE AVEC CELLE QUI LA PRÉCÈDE")
                                 : QStringLiteral("QUI N'EST PAS UN MARQUEUR D'ENTRÉE : AUCUN LECTEUR N'Y OUVRE UNE "
                                                  "ENTRÉE, ET CHACUNE SERAIT LUE AVEC CELLE QUI LA PRÉCÈDE"));
            if (e.nombre == 1)
                lignes.append(Message(QStringLiteral("%1%2 L'ENTRÉE %3 PAR « %4 », %5 ; ÉCRIVEZ « %6 »")
                                          .arg(ou, verbeEntree, QString::number(e.numero), forme, pourquoi, voulue)));
            else
                lignes.append(Message(QStringLiteral("%1%2 %3 ENTRÉES PAR « %4 », DÈS L'ENTRÉE %5, %6 ; ÉCRIVEZ "
                                                     "« %7 », ET AINSI DES AUTRES")
                                          .arg(ou, verbeEntree, QString::number(e.nombre), forme,
                                               QString::number(e.numero), pourquoi, voulue)));
        }
        for (const QString& chemin : e.chemins)
            ajouter(chemin);
    }

    for (auto livre = livres_.constBegin(); livre != livres_.constEnd(); ++livre) {
        const int numeroLivre = livre.key();
        const QString nomLivre = data::NomLivre(numeroLivre);
        const QMap<int, Chapitre>& chapitres = livre.value();
        for (auto debut = chapitres.constBegin(); debut != chapitres.constEnd();) {
            // The chapters that follow one another without a gap. One still
            // to come (no marker, no word) bears no trace: a cut goes
            // across it, from the chapter before to the one after.
            std::vector<int> numeros;
            std::vector<const Chapitre*> suite;
            auto fin = debut;
            for (int attendu = debut.key(); fin != chapitres.constEnd() && fin.key() == attendu; ++fin, ++attendu) {
                if (fin.value().vide)
                    continue;
                numeros.push_back(fin.key());
                suite.push_back(&fin.value());
            }
            debut = fin;
            std::vector<Bord> bords;
            for (size_t i = 0; i < suite.size(); ++i)
                bords.push_back({suite[i]->marqueurs, data::NombreVersets(numeroLivre, numeros[i]),
                                 !CompteAutrement(numeroLivre, numeros[i]), suite[i]->finVide, suite[i]->teteMots,
                                 suite[i]->debutAvance ? qMax(suite[i]->avances, 1) : 0, suite[i]->numeroPremier,
                                 suite[i]->numeroSecond, suite[i]->numeroDernier, !suite[i]->ecritures,
                                 suite[i]->avancesIncertaines, suite[i]->numeroSeul, suite[i]->tardifs,
                                 suite[i]->premierSansNumero, suite[i]->suiteSansNumero, suite[i]->numeroSuite});
            const Coupes coupes = Decalages(bords);
            const std::vector<int>& decalages = coupes.decalages;
            // Each chapter's count in the edition, every cut taken undone:
            // the verses that the lines name are those it has.
            std::vector<int> lus(suite.size());
            for (size_t i = 0; i < suite.size(); ++i)
                lus[i] = suite[i]->marqueurs - (i < decalages.size() ? decalages[i] : 0)
                    + (i > 0 ? decalages[i - 1] : 0);
            for (size_t i = 0; i < decalages.size();) {
                const int s = decalages[i];
                if (s == 0) {
                    ++i;
                    continue;
                }
                size_t j = i;
                // What came with the marker: its headings, or words of the
                // next chapter's own (a speaker's name) before its mark.
                bool titres = false, mots = false;
                // Several verses moved at a boundary are told at it alone;
                // so are verses whose numbers do not say how many.
                const auto incertaine = [&](size_t k) { return s < 0 && suite[k + 1]->avancesIncertaines; };
                // A number left behind is told where its verse goes back;
                // a marker that goes back into a file whose mark words of
                // two readings follow (Releve::motsMarque) is told with
                // both.
                const auto seul = [&](size_t k) { return s < 0 && suite[k]->numeroSeul > 0; };
                const auto lectures = [&](size_t k) {
                    return s > 0 && (!suite[k + 1]->motsMarque.isEmpty() || suite[k + 1]->devantIncertain);
                };
                // So is a marker that goes back with its number ahead of it.
                const auto numerote = [&](size_t k) { return s > 0 && !suite[k]->ouvertureTardifs.isEmpty(); };
                while (j < decalages.size() && decalages[j] == s
                       && (j == i
                           || (qAbs(s) == 1 && !incertaine(i) && !incertaine(j) && !seul(i) && !seul(j)
                               && !lectures(i) && !lectures(j) && !numerote(i) && !numerote(j)))) {
                    titres = titres || suite[j]->titresFin;
                    mots = mots || !suite[j]->finVide;
                    ++j;
                }
                QString avec = mots ? QStringLiteral(" ET LES MOTS") : titres ? QStringLiteral(" ET LES TITRES")
                                                                             : QString();
                QString deplacez = mots ? QStringLiteral(" ET CE QUI LE SUIT")
                    : titres            ? QStringLiteral(" ET SES TITRES")
                                        : QString();
                if (numerote(i)) {
                    // Its number ahead of it, and the headings before them.
                    const bool titresAvant = suite[i]->titresTardifs;
                    avec = titresAvant ? QStringLiteral(", LE NUMÉRO ET LES TITRES") : QStringLiteral(" ET LE NUMÉRO");
                    deplacez = QStringLiteral(", AVEC LE NUMÉRO%1 QUI LE PRÉCÈD%2 (« %3 »),")
                                   .arg(titresAvant ? QStringLiteral(" ET LES TITRES") : QString(),
                                        titresAvant ? QStringLiteral("ENT") : QStringLiteral("E"),
                                        suite[i]->ouvertureTardifs);
                }
                const QString enTrop = mots ? QStringLiteral("UN VERSET DE PLUS")
                                            : QStringLiteral("UN VERSET SANS TEXTE");
                // Boundaries i to j - 1: chapters numeros[i] to numeros[j].
                const int a = numeros[i], b = numeros[j], apresA = numeros[i + 1];
                bool introductions = false, motsDevant = false;
                for (size_t k = i + 1; k <= j; ++k) {
                    introductions = introductions || suite[k]->introduction;
                    motsDevant = motsDevant || !suite[k]->devant.isEmpty();
                }
                const Chapitre& premier = *suite[i];
                const Chapitre& dernier = *suite[j];
                if (s > 1) {
                    // The next chapter's first `s` verses, numbered ahead of
                    // their markers, the last one's marker and number alone.
                    lignes.append(Message(
                        QStringLiteral("LE CHAPITRE « %1 » FINIT PAR LES %2 PREMIERS VERSETS DE %3 %4, DE %5 À %6, LE "
                                       "DERNIER PAR SON NUMÉRO ET SON MARQUEUR <v/> SEULS, ET LE CHAPITRE « %7 » "
                                       "COMMENCE SANS EUX : %3 %8 COMPTERAIT %2 VERSETS DE PLUS APRÈS %9, ET CHAQUE "
                                       "VERSET DE %3 %4 SERAIT LU SOUS UN NUMÉRO DE %2 PLUS BAS ; DÉPLACEZ-LES, DEPUIS "
                                       "%10 JUSQU'À LA FIN DE « %1 »,%11")
                            .arg(premier.fichier, QString::number(s), nomLivre, QString::number(b), Ref(b, 1),
                                 Ref(b, s), dernier.fichier, QString::number(a), Versets(lus[i]))
                            .arg(premier.ouvertureTardifs.isEmpty()
                                     ? QStringLiteral("LE MARQUEUR <v/> QUI OUVRE %1").arg(Ref(b, 1))
                                     // Its number ahead of it, and the headings before them.
                                     : QStringLiteral("%1« %2 », QUI OUVRE %3,")
                                           .arg(premier.titresTardifs ? QStringLiteral("LES TITRES QUI PRÉCÈDENT ")
                                                                      : QString(),
                                                premier.ouvertureTardifs, Ref(b, 1)),
                                 dernier.marqueDevant
                                     // Those verses' first follows the mark that stayed.
                                     ? QStringLiteral(" DANS « %1 », JUSTE APRÈS SA MARQUE").arg(dernier.fichier)
                                           + (dernier.motsMarque.isEmpty()
                                                  ? QString()
                                                  : DeuxLectures(dernier.fichier, dernier.motsMarque, Ref(b, s)))
                                     : numerote(i)
                                     ? AuDebut(dernier.fichier, QString(), QString(), dernier.introduction, QString(),
                                               false, false, Ref(b, s))
                                     : AuDebut(dernier.fichier, dernier.motsDevant, dernier.devant,
                                               dernier.introduction, QString(), false, false, Ref(b, s),
                                               dernier.devantIncertain))));
                } else if (s > 0 && j == i + 1) {
                    lignes.append(Message(
                        QStringLiteral("LE CHAPITRE « %1 » FINIT PAR LE MARQUEUR <v/>%2 QUI OUVRE%3 %4 %5, ET LE "
                                       "CHAPITRE « %6 » COMMENCE SANS LUI : %7, ET %4 %8 COMPTERAIT %9 APRÈS %10 ; "
                                       "DÉPLACEZ CE MARQUEUR%11 DE LA FIN DE « %1 »%12")
                            .arg(premier.fichier, avec, avec.isEmpty() ? QString() : QStringLiteral("NT"), nomLivre,
                                 Ref(b, 1), dernier.fichier, LectureSansPremier(b, lus[j]), QString::number(a),
                                 enTrop)
                            .arg(Versets(lus[i]), deplacez,
                                 // The words that open the next file are
                                 // that verse's where its number goes back
                                 // with it.
                                 numerote(i) ? AuDebut(dernier.fichier, QString(), QString(), dernier.introduction,
                                                       QString(), false, false, Ref(b, 1))
                                             : AuDebut(dernier.fichier, dernier.motsDevant, dernier.devant,
                                                       dernier.introduction, dernier.motsMarque, dernier.numeroUn,
                                                       dernier.numerosAvant, Ref(b, 1), dernier.devantIncertain))));
                } else if (s > 0) {
                    lignes.append(Message(
                        QStringLiteral("LES CHAPITRES DE « %1 » À « %2 » FINISSENT CHACUN PAR LE MARQUEUR <v/> QUI "
                                       "OUVRE LE PREMIER VERSET DU SUIVANT%3, ET CEUX DE « %4 » À « %5 » COMMENCENT "
                                       "SANS LUI : DE %6 %7 À %8, CHAQUE VERSET SERAIT LU AVEC LES MOTS DU SUIVANT (%9 "
                                       "AVEC CEUX DE %10), LE DERNIER DE CHAQUE CHAPITRE SANS TEXTE, ET %6 %11 COMPTERAIT "
                                       "%12 APRÈS %13 ; DÉPLACEZ CHACUN DE CES MARQUEURS%14 DE LA FIN DE SON FICHIER AU "
                                       "DÉBUT DU SUIVANT%15")
                            .arg(premier.fichier, suite[j - 1]->fichier,
                                 mots     ? QStringLiteral(", AVEC CE QUI LE SUIT")
                                 : titres ? QStringLiteral(", AVEC SES TITRES S'IL EN A")
                                          : QString(),
                                 suite[i + 1]->fichier, dernier.fichier, nomLivre, QString::number(apresA),
                                 QString::number(b), Ref(apresA, 1))
                            .arg(Ref(apresA, 2), QString::number(a), enTrop, Versets(lus[i]),
                                 mots     ? QStringLiteral(" AVEC CE QUI LE SUIT")
                                 : titres ? QStringLiteral(" AVEC SES TITRES")
                                          : QString(),
                                 motsDevant ? QStringLiteral(", APRÈS SON INTRODUCTION OU LES MOTS D'AUCUN VERSET "
                                                             "QUI L'OUVRENT S'IL EN A, DEVANT LES TITRES ET LA MARQUE "
                                                             "DE SON PREMIER VERSET")
                                 : introductions ? QStringLiteral(", APRÈS SON INTRODUCTION S'IL EN A UNE")
                                                 : QString())));
                } else if (incertaine(i)) {
                    // Verses of the chapter before whose numbers say where
                    // they begin, not where they end: none is named that
                    // the edition may lack.
                    lignes.append(Message(
                        QStringLiteral("LE CHAPITRE « %1 » COMMENCE PAR DES VERSETS DE « %2 », DÈS %3 %4, QUE LEURS "
                                       "NUMÉROS NE PERMETTENT PAS DE COMPTER%5 : CHACUN SERAIT LU SOUS UN NUMÉRO DE %3 "
                                       "%6, ET CHAQUE VERSET DE %3 %6 SOUS UN NUMÉRO PLUS LOIN ; DÉPLACEZ-LES, CHACUN "
                                       "AVEC SON MARQUEUR <v/> ET SES MOTS, DU DÉBUT DE « %1 » À LA FIN DE « %2 », "
                                       "JUSQU'AU MARQUEUR QUI OUVRE %3 %7, ET DONNEZ À CHACUN SON NUMÉRO")
                            .arg(dernier.fichier, premier.fichier, nomLivre, Ref(a, dernier.numeroPremier),
                                 dernier.marque ? QStringLiteral(", AVANT SA MARQUE") : QString(), QString::number(b),
                                 Ref(b, 1))));
                } else if (j == i + 1 && s < -1) {
                    lignes.append(PlusieursAvances(numeroLivre, a, lus[i], b, lus[j], -s, premier.fichier,
                                                   dernier.fichier, dernier.marque, premier.numeroSeul,
                                                   dernier.titreAvances));
                } else if (j == i + 1) {
                    lignes.append(Message(
                        QStringLiteral("LE CHAPITRE « %1 » COMMENCE PAR LE DERNIER VERSET DE « %2 », %3 %4%5 : %6, "
                                       "LES MOTS DE %7 AU-DELÀ DE %8, ET %4 SANS TEXTE ; DÉPLACEZ CE VERSET, SON "
                                       "MARQUEUR <v/> ET SES MOTS%10, DU DÉBUT DE « %1 » À LA FIN DE « %2 »%9")
                            .arg(dernier.fichier, premier.fichier, nomLivre, Ref(a, lus[i]),
                                 dernier.marque ? QStringLiteral(", AVANT SA MARQUE") : QString(),
                                 LectureAvecPrecedent(a, lus[i], b, lus[j]), Ref(b, lus[j]), Versets(lus[j]),
                                 // Its number, which the cut left there, ahead of it.
                                 premier.numeroSeul > 0
                                     ? QStringLiteral(", APRÈS SON NUMÉRO « <span class=\"vn\">%1</span> » QUI "
                                                      "FINIT CE FICHIER")
                                           .arg(premier.numeroSeul)
                                     : QString())
                            // Its words past a heading of its own too, the
                            // page's words given last, so that no '%' of
                            // theirs is read as a place of the message.
                            .arg(dernier.titreAvance.isEmpty()
                                     ? QString()
                                     : QStringLiteral(" (LE TITRE « %1 » ET LES MOTS QUI LE SUIVENT COMPRIS)")
                                           .arg(dernier.titreAvance))));
                } else {
                    lignes.append(Message(
                        QStringLiteral("LES CHAPITRES DE « %1 » À « %2 » COMMENCENT CHACUN PAR LE DERNIER VERSET DU "
                                       "PRÉCÉDENT : DE %3 %4 À %5, CHAQUE VERSET SERAIT LU AVEC LES MOTS DU PRÉCÉDENT "
                                       "(%6 AVEC CEUX DE %7), LES MOTS DE %8 AU-DELÀ DE %9, ET %3 %10 SANS TEXTE ; "
                                       "DÉPLACEZ CHACUN DE CES VERSETS, SON MARQUEUR <v/> ET SES MOTS, DU DÉBUT DE SON "
                                       "FICHIER À LA FIN DU PRÉCÉDENT")
                            .arg(suite[i + 1]->fichier, dernier.fichier, nomLivre, QString::number(apresA),
                                 QString::number(b), Ref(apresA, 1), Ref(a, lus[i]), Ref(b, lus[j]), Versets(lus[j]))
                            .arg(Ref(a, lus[i]))));
                }
                for (size_t k = i; k <= j; ++k)
                    ajouter(suite[k]->chemin);
                i = j;
            }
            // A chapter's first verse without its marker, where its numbers
            // show it: its first marker opens its verse 2, and words stand
            // ahead of it after its mark or its verse 1's number, which the
            // chapter before does not end with (that is a cut one marker
            // late). Without them, the words may be an introduction.
            for (size_t i = 0; i < suite.size(); ++i) {
                const Chapitre& chapitre = *suite[i];
                if (!chapitre.teteMots || chapitre.numeroPremier != 2 || chapitre.ecritures
                    || (i > 0 && decalages[i - 1] != 0))
                    continue;
                const int d = numeros[i];
                const QString lecture = LectureSansPremier(d, lus[i] + 1);
                if (chapitre.motsApresMarque) {
                    QString ou;
                    if (!chapitre.devant.isEmpty() && chapitre.devantIncertain)
                        ou = QStringLiteral("EN TÊTE DE « %1 », AVANT SES TITRES ET SA MARQUE (APRÈS SON INTRODUCTION "
                                            "S'IL EN A UNE)")
                                 .arg(chapitre.fichier)
                            + LecturesDevant(chapitre.fichier, chapitre.motsDevant, chapitre.devant, Ref(d, 1));
                    else if (!chapitre.devant.isEmpty())
                        ou = QStringLiteral("DANS « %1 », APRÈS LES MOTS D'AUCUN VERSET QUI L'OUVRENT (« %2 »), DEVANT %3")
                                 .arg(chapitre.fichier, chapitre.motsDevant, chapitre.devant);
                    else if (chapitre.numeroUn)
                        ou = AuDebut(chapitre.fichier, QString(), QString(), false, chapitre.motsMarque, true,
                                     chapitre.numerosAvant, Ref(d, 1))
                                 .mid(1);
                    else
                        ou = QStringLiteral("EN TÊTE DE « %1 », AVANT SES TITRES ET SA MARQUE (APRÈS SON INTRODUCTION "
                                            "S'IL EN A UNE)")
                                 .arg(chapitre.fichier)
                            + (chapitre.motsMarque.isEmpty()
                                   ? QString()
                                   : DeuxLectures(chapitre.fichier, chapitre.motsMarque, Ref(d, 1)));
                    lignes.append(Message(
                        QStringLiteral("LE CHAPITRE « %1 » N'A PAS DE MARQUEUR <v/> DEVANT LES MOTS DE %2 %3, SON "
                                       "PREMIER MARQUEUR OUVRANT SON VERSET 2 (« <span class=\"vn\">2</span> ») : %4 ; "
                                       "ÉCRIVEZ « <v/> » %5")
                            .arg(chapitre.fichier, nomLivre, Ref(d, 1), lecture, ou)));
                    ajouter(chapitre.chemin);
                } else if (nommees) {
                    nommees->append(
                        {chapitre.fichier,
                         QStringLiteral("AVERTISSEMENT : LE CHAPITRE « %1 » A DES MOTS AVANT SON PREMIER MARQUEUR, QUI "
                                        "OUVRE SON VERSET 2 (« <span class=\"vn\">2</span> ») : SI CE SONT CEUX DE %2 "
                                        "%3, ÉCRIVEZ « <v/> » DEVANT EUX, SANS QUOI %4 ; SI C'EST UNE INTRODUCTION, "
                                        "LAISSEZ-LES !")
                             .arg(chapitre.fichier, nomLivre, Ref(d, 1), lecture)});
                }
            }
            // The boundaries whose trace stands, taken for no cut, where the
            // counts that the editions share with the program do not say so:
            // named, each reading with what to do.
            for (size_t i = 0; nommees && i < decalages.size(); ++i) {
                const int t = coupes.traces[i];
                if (t == 0 || decalages[i] != 0 || coupes.surs[i])
                    continue;
                if (t < 0 && suite[i + 1]->avancesIncertaines) {
                    // Numbers that do not say how many verses came: no count
                    // is given, which may name verses the edition lacks.
                    nommees->append(
                        {suite[i]->fichier,
                         QStringLiteral("AVERTISSEMENT : LE CHAPITRE « %1 » COMMENCE PAR DES VERSETS NUMÉROTÉS DÈS %2, "
                                        "AVANT SON VERSET 1 : S'ILS SONT DE « %3 », DÉPLACEZ-LES, CHACUN AVEC SON "
                                        "MARQUEUR <v/> ET SES MOTS, À LA FIN DE « %3 » ; SINON, DONNEZ À CHACUN LE "
                                        "NUMÉRO DE SON VERSET !")
                             .arg(suite[i + 1]->fichier, QString::number(suite[i + 1]->numeroPremier),
                                  suite[i]->fichier)});
                    continue;
                }
                const int xc = lus[i], xd = lus[i + 1], yc = xc - t, yd = xd + t;
                bool pourSans = false, pourCoupe = false;
                const auto peser = [&](size_t k, int sans, int coupe) {
                    if (!bords[k].partage)
                        return;
                    pourSans = pourSans || sans == bords[k].attendus;
                    pourCoupe = pourCoupe || coupe == bords[k].attendus;
                };
                peser(i, xc, yc);
                peser(i + 1, xd, yd);
                if (pourSans && !pourCoupe)
                    continue;
                const Chapitre& a = *suite[i];
                const Chapitre& b = *suite[i + 1];
                const int c = numeros[i], d = numeros[i + 1];
                QString ligne;
                if (t > 0) {
                    ligne = QStringLiteral("AVERTISSEMENT : LE CHAPITRE « %1 » FINIT PAR UN MARQUEUR <v/>%2 SANS "
                                           "TEXTE, ET LE CHAPITRE « %3 » A DES MOTS AVANT SON PREMIER MARQUEUR : SI VOTRE "
                                           "ÉDITION COMPTE %4, CE MARQUEUR OUVRE %5 %6, À DÉPLACER%7 DE LA FIN DE « %1 »"
                                           "%11, SANS QUOI %8 ; SI ELLE COMPTE %9, IL OUVRE %10, "
                                           "ENCORE SANS TEXTE, ET CES MOTS NE SONT D'AUCUN VERSET (UNE INTRODUCTION, UN "
                                           "SOMMAIRE) : LAISSEZ-LES !")
                                .arg(a.fichier, a.titresFin ? QStringLiteral(" ET SES TITRES,") : QString(), b.fichier,
                                     Comptes(numeroLivre, c, yc, d, yd), nomLivre, Ref(d, 1),
                                     a.titresFin ? QStringLiteral(" AVEC SES TITRES") : QString(),
                                     LectureSansPremier(d, yd), Comptes(numeroLivre, c, xc, d, xd))
                                .arg(Ref(c, xc), AuDebut(b.fichier, b.motsDevant, b.devant, b.introduction, b.motsMarque, b.numeroUn,
                                                         b.numerosAvant, Ref(d, 1), b.devantIncertain));
                } else {
                    const int k = -t;
                    const QString ou = b.marque ? QStringLiteral("SA MARQUE") : QStringLiteral("SES TITRES");
                    if (k == 1)
                        ligne = QStringLiteral("AVERTISSEMENT : LE CHAPITRE « %1 » COMMENCE PAR UN VERSET AVANT %2 : SI "
                                               "VOTRE ÉDITION COMPTE %3, C'EST %4 %5, À DÉPLACER, AVEC SON MARQUEUR <v/> "
                                               "ET SES MOTS, DU DÉBUT DE « %1 » À LA FIN DE « %6 », SANS QUOI %7 ; SI "
                                               "ELLE COMPTE %8, C'EST %9 : LAISSEZ-LE !")
                                    .arg(b.fichier, ou, Comptes(numeroLivre, c, yc, d, yd), nomLivre, Ref(c, yc),
                                         a.fichier, LectureAvecPrecedent(c, yc, d, yd),
                                         Comptes(numeroLivre, c, xc, d, xd), Ref(d, 1));
                    else
                        ligne = QStringLiteral("AVERTISSEMENT : LE CHAPITRE « %1 » COMMENCE PAR %2 VERSETS AVANT %3 : SI "
                                               "VOTRE ÉDITION COMPTE %4, CE SONT %5 %6, À DÉPLACER, AVEC LEURS MARQUEURS "
                                               "<v/> ET LEURS MOTS, DU DÉBUT DE « %1 » À LA FIN DE « %7 », SANS QUOI %8 ; "
                                               "SI ELLE COMPTE %9, CE SONT %10 : LAISSEZ-LES !")
                                    .arg(b.fichier, QString::number(k), ou, Comptes(numeroLivre, c, yc, d, yd),
                                         nomLivre, Refs(c, qMax(yc - k + 1, 1), yc), a.fichier,
                                         LectureAvances(c, yc, d, yd, k), Comptes(numeroLivre, c, xc, d, xd))
                                    .arg(Refs(d, 1, qMin(k, xd)));
                }
                nommees->append({a.fichier, ligne});
            }
            // A marker typed in a chapter's last verse, where no cut at its
            // end accounts for it.
            for (size_t i = 0; i < suite.size(); ++i) {
                if (!suite[i]->enTrop.isEmpty() && coupes.traces[i] == 0) {
                    lignes.append(suite[i]->enTrop);
                    ajouter(suite[i]->chemin);
                }
            }
            // A chapter of more verses than the program numbers that no cut
            // accounts for.
            for (size_t i = 0; i < suite.size(); ++i) {
                if (suite[i]->marqueurs > data::VersetsMax && lus[i] > data::VersetsMax) {
                    lignes.append(TropDeVersets(suite[i]->fichier, suite[i]->marqueurs));
                    ajouter(suite[i]->chemin);
                }
            }
        }
    }
    RefusCommentaires(lignes, ajouter);
    return lignes;
}

namespace {

// "9.1", "9.1 ET 9.3", "9.1, 9.3 ET 9.4": the verses of chapter `c`.
QString Liste(int c, const QVector<int>& versets)
{
    QString liste;
    for (int k = 0; k < versets.size(); ++k) {
        if (k > 0)
            liste += k + 1 == versets.size() ? QStringLiteral(" ET ") : QStringLiteral(", ");
        liste += Ref(c, versets[k]);
    }
    return liste;
}

} // namespace

void Suite::RefusCommentaires(QStringList& lignes, const std::function<void(const QString&)>& ajouter) const
{
    for (auto livre = commentaires_.constBegin(); livre != commentaires_.constEnd(); ++livre) {
        const QString nomLivre = data::NomLivre(livre.key());
        const QMap<int, Commentaire>& chapitres = livre.value();
        for (auto courant = chapitres.constBegin(); courant != chapitres.constEnd(); ++courant) {
            const auto suivant = std::next(courant);
            if (suivant == chapitres.constEnd() || suivant.key() != courant.key() + 1)
                continue;
            const Commentaire& a = courant.value();
            const Commentaire& b = suivant.value();
            const int c = courant.key(), d = suivant.key();
            const QVector<int>& e = a.entrees;
            const QVector<int>& f = b.entrees;
            if (e.isEmpty() || f.isEmpty())
                continue;
            // Cut late: the entries after the last fall of the chapter's
            // numbers, all below the next file's first, are the next
            // chapter's first.
            int q = 0;
            for (int k = e.size() - 1; k > 0 && q == 0; --k)
                if (e[k] <= e[k - 1])
                    q = k;
            if (q > 0 && e.last() < f.first()) {
                const QVector<int> versets = e.mid(q);
                // Entries go back ahead of the first of the next file,
                // after what stands ahead of it.
                const QString apres = ApresIntroduction(b.introduction || b.teteMots);
                if (versets.size() == 1 && a.finVide && b.teteMots)
                    lignes.append(Message(
                        QStringLiteral("LE CHAPITRE « %1 » FINIT PAR LE MARQUEUR DE L'ENTRÉE DE %2 %3 (« <c "
                                       "v=\"%4\"/> »), SANS TEXTE, APRÈS L'ENTRÉE DE %5, ET LE CHAPITRE « %6 » "
                                       "COMMENCE PAR SES MOTS, SANS LUI : AUCUNE FENÊTRE NE LES MONTRERAIT À %3 ; "
                                       "DÉPLACEZ CE MARQUEUR DE LA FIN DE « %1 » AU DÉBUT DE « %6 »%7")
                            .arg(a.fichier, nomLivre, Ref(d, versets.first()), QString::number(versets.first()),
                                 Ref(c, e[q - 1]), b.fichier, ApresIntroduction(b.introduction))));
                else if (versets.size() == 1)
                    lignes.append(Message(
                        QStringLiteral("LE CHAPITRE « %1 » FINIT PAR L'ENTRÉE DE %2 %3, APRÈS CELLE DE %4 : AUCUNE "
                                       "FENÊTRE NE LA MONTRERAIT À %3 ; DÉPLACEZ-LA, AVEC SON MARQUEUR « <c v=\"%5\"/> » "
                                       "ET SES MOTS, DE LA FIN DE « %1 » AU DÉBUT DE « %6 »%7")
                            .arg(a.fichier, nomLivre, Ref(d, versets.first()), Ref(c, e[q - 1]),
                                 QString::number(versets.first()), b.fichier, apres)));
                else
                    lignes.append(Message(
                        QStringLiteral("LE CHAPITRE « %1 » FINIT PAR LES %2 ENTRÉES DE %3 %4, APRÈS CELLE DE %5 : "
                                       "AUCUNE FENÊTRE NE LES MONTRERAIT À LEURS VERSETS ; DÉPLACEZ-LES, AVEC LEURS "
                                       "MARQUEURS ET LEURS MOTS, DE LA FIN DE « %1 » AU DÉBUT DE « %6 »%7")
                            .arg(a.fichier, QString::number(versets.size()), nomLivre, Liste(d, versets),
                                 Ref(c, e[q - 1]), b.fichier, apres)));
                ajouter(a.chemin);
                ajouter(b.chemin);
                continue;
            }
            // Cut early: the entries before the first fall of the next
            // file's numbers, all above the chapter's last, are its own.
            int h = 0;
            for (int k = 1; k < f.size() && h == 0; ++k)
                if (f[k] <= f[k - 1])
                    h = k;
            if (h == 0 || f.first() <= e.last())
                continue;
            const QVector<int> versets = f.mid(0, h);
            if (versets.size() == 1 && b.premiereVide)
                lignes.append(Message(
                    QStringLiteral("LE CHAPITRE « %1 » COMMENCE PAR LE MARQUEUR DE L'ENTRÉE DE %2 %3 (« <c v=\"%4\"/> »), "
                                   "SANS TEXTE, AVANT CELLE DE %5 : LES MOTS DE %3 SERAIENT LUS AVEC L'ENTRÉE DE %6 ; "
                                   "DÉPLACEZ CE MARQUEUR DU DÉBUT DE « %1 » DANS « %7 », DEVANT LES MOTS DE %3")
                        .arg(b.fichier, nomLivre, Ref(c, versets.first()), QString::number(versets.first()),
                             Ref(d, f[h]), Ref(c, e.last()), a.fichier)));
            else if (versets.size() == 1)
                lignes.append(Message(
                    QStringLiteral("LE CHAPITRE « %1 » COMMENCE PAR L'ENTRÉE DE %2 %3, AVANT CELLE DE %4 : AUCUNE "
                                   "FENÊTRE NE LA MONTRERAIT À %3 ; DÉPLACEZ-LA, AVEC SON MARQUEUR « <c v=\"%5\"/> » ET "
                                   "SES MOTS, DU DÉBUT DE « %1 » À LA FIN DE « %6 »")
                        .arg(b.fichier, nomLivre, Ref(c, versets.first()), Ref(d, f[h]),
                             QString::number(versets.first()), a.fichier)));
            else
                lignes.append(Message(
                    QStringLiteral("LE CHAPITRE « %1 » COMMENCE PAR LES %2 ENTRÉES DE %3 %4, AVANT CELLE DE %5 : "
                                   "AUCUNE FENÊTRE NE LES MONTRERAIT À LEURS VERSETS ; DÉPLACEZ-LES, AVEC LEURS "
                                   "MARQUEURS ET LEURS MOTS, DU DÉBUT DE « %1 » À LA FIN DE « %6 »")
                        .arg(b.fichier, QString::number(versets.size()), nomLivre, Liste(c, versets), Ref(d, f[h]),
                             a.fichier)));
            ajouter(a.chemin);
            ajouter(b.chemin);
        }
    }
}

} // namespace decoupage
} // namespace outils
