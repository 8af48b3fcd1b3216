#pragma once
// How a Bible's books are cut into chapter files, as the compiler checks
// them before anything is written: a whole book in one file, a chapter of
// more verses than the program numbers, a book cut one marker off its
// chapters' boundaries (late or early), and the markers of a Bible or a
// commentary written in a spelling that no reader takes for one.
//
// A cut one marker late leaves the next chapter's first verse marker at
// the end of a file, where it holds no word, and that chapter's first
// verse's words without a marker of their own; a cut one marker early
// opens the next file with the chapter before's last verse, ahead of the
// chapter's mark. Either leaves a chapter one verse over the book model's
// count (data::NombreVersets) and its neighbour one under. A chapter that
// ends with an empty marker, or whose counts differ from the model's, is
// no cut by itself: a version in progress leaves a verse to come as an
// empty marker, and an edition may divide its chapters elsewhere (the King
// James Version ends Genesis 31 with the verse the program counts as
// 32.1), both at once in a version in progress of such an edition; words
// ahead of a chapter's first marker may be an introduction. A boundary
// whose two files bear the cut's trace is refused when that is sure: the
// verse numbers say it (the next file's first marker opens its verse 2,
// or the verse after the last one of the file before), or, without them,
// moving that one marker brings to the model's count a chapter whose
// count every edition shares with it (CompteAutrement), and nothing
// around says otherwise. Where the numbers say the opposite (the next
// file's first marker opens its verse 1: its own number 1, or none and
// the second opens verse 2), there is no cut, whatever the counts: the
// words ahead of that marker are a summary, the empty marker a verse to
// come. Where the trace stands and the counts leave it open (a chapter
// that editions count otherwise, a chapter still being written, without
// numbers), the boundary compiles and is named in the log with both
// readings and what to do for each. What the advice moves to the head of
// a file that opens with an introduction goes after it. A commentary's entries carry their
// numbers: an entry of the chapter before at the head of a file, or of
// the next at its end, is sure.

#include "modules/ecritures.h"

#include <QByteArray>
#include <QHash>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

namespace outils {
namespace decoupage {

// What the words of a text may be looked for outside of, besides tags,
// comments and blanks (the no-break and other spaces that show nothing).
enum Hors : unsigned {
    HorsTitres = 1u << 0,          // headings "<h1>" to "<h6>", any case, attributes allowed
    HorsNumeros = 1u << 1,         // verse and chapter numbers (`<span class="vn">`, `"cn"`)
    HorsIntroductions = 1u << 2,   // introductions (`<intro>`, an element of class "intro")
};

// The first byte of words in the text from `debut` to `fin`, outside what
// `hors` names; -1 when there is none. `titres`, when given, is set when a
// heading was met.
qint64 PremierMot(const QByteArray& texte, qint64 debut, qint64 fin, unsigned hors, bool* titres = nullptr);

// The last verse marker "<v/>" that ends before `avant`, looked for no
// further back than `depuis`; -1 when there is none.
qint64 DernierMarqueur(const QByteArray& texte, qint64 avant, qint64 depuis = 0);

// What a Bible chapter's file shows of the cut that made it.
struct Releve {
    int marqueurs = 0;                    // its verse markers "<v/>", as every reader counts them
    QVector<data::AutreEcriture> autres;  // the tags that look like verse markers and are none
    bool finVide = false;                 // its last marker holds no word, nor a verse number
    bool titresFin = false;               // headings stand with that marker, on either side
    bool teteMots = false;                // words stand ahead of its first marker, no introduction's
    bool motsApresMarque = false;         // some of them after its chapter mark, or a verse number 1
    bool debutAvance = false;             // its first marker opens a verse of its own number ahead of its mark
    int avances = 0;                      // the verses, each with its words, ahead of its mark (debutAvance)
    bool avancesIncertaines = false;      // how many its numbers leave unsaid: `avances` those that are sure
    bool marque = false;                  // it has a chapter mark
    bool marqueDevant = false;            // ahead of its first marker
    int numeroPremier = 0;                // the verse number its first marker opens (0: none)
    int numeroSecond = 0;                 // the same for its second marker
    int numeroDernier = 0;                // the same for its last marker
    // An introduction (`<intro>`, an element of class "intro") with words
    // ahead of its first marker and of any other words: what goes back to
    // the head of the file goes after it, or the introduction would be
    // read in the verse it opens.
    bool introduction = false;
    // Words of no verse that stand ahead of the run of headings and mark
    // that opens its first verse, which lacks its marker (a plain
    // paragraph of introduction, a summary): the last of them as a reader
    // sees them (`motsDevant`), and what that run holds ("SES TITRES ET SA
    // MARQUE"), so that the marker given back goes between them. Empty
    // when there are none, or when nothing tells where that verse opens.
    QString motsDevant, devant;
    // Those words where no marker of the chapter is followed by its number
    // (its numbers ahead of their markers, or none): the page does not tell
    // them from a verse's own words set ahead of its number elsewhere (a
    // speaker's name), and both places are said.
    bool devantIncertain = false;
    // Words after its chapter mark, ahead of its first marker, in more than
    // one block (`<span class="cn">9</span> Sommaire.</p>\n<p>Mots 9.1.`):
    // the first block's words as a reader sees them. A summary of no verse,
    // or the first paragraph of its first verse (a psalm's title,
    // "Proverbes de Salomon."): the page does not tell which, and a marker
    // given back goes at the head of the file for the one, ahead of the
    // first verse's own words for the other. Empty when they stand in one
    // block, or after a verse number 1.
    QString motsMarque;
    // After those words, a verse number 1, which tells where that verse
    // opens: a marker given back goes by it.
    bool numeroUn = false;
    // Where its verse numbers (`<span class="vn">N</span>`) make a marker
    // fault sure: the verse whose marker is missing (its number within the
    // verse before) or doubled (an empty marker ahead of its own); 0: none.
    // Gone through once the chapter's count is known to differ from the
    // program's (Suite::NoterChapitre), which a sound chapter's seldom does.
    int sansMarqueur = 0;
    int marqueurDouble = 0;
    // The markers of that row, the verse's own with them (2: written
    // twice): a marker that no number claims (MarqueursSansNumero) stands
    // in a row with the one that opens the verse, as the page reads them,
    // whatever headings, empty paragraphs or comments stand between them.
    int marqueursDeSuite = 2;
    // A marker that no number claims typed inside a heading of the verse
    // `titreEnTrop` (0: none), that heading as the page shows it.
    int titreEnTrop = 0;
    QString titre;
    // Markers that no number claims at the file's head, ahead of the
    // chapter's introduction (`<intro>`, `<p class="intro">`) or typed
    // inside it, which would make it, or what of it follows them, its
    // verse 1: how many (0: none), where they stand, whether words of the
    // introduction stand ahead of the first (inside it), and the first
    // words, as the page shows them, of the introduction the first stands
    // by (where two open the file, the one it is typed inside, else the
    // next one after it).
    int introductionEnTrop = 0;
    enum PlaceIntroduction { DevantIntroduction, DansIntroduction, DevantEtDansIntroduction };
    PlaceIntroduction introductionPlace = DevantIntroduction;
    bool introductionEntamee = false;
    QString motsIntroduction;
    // Its numbers stand ahead of their markers (`<span class="vn">2</span><v/>`).
    bool numerosAvant = false;
    // A marker typed among the words of its verse `marqueurEnTrop`, as the
    // numbers around it show (the next marker opens the next number), and
    // the words after it, as a reader sees them; 0: none.
    int marqueurEnTrop = 0;
    QString motsEnTrop;
    // Where it was typed right after that verse's number, or its chapter's
    // mark, no word between them: that number or mark, as the page holds
    // it (`marqueEnTrop`: the mark); empty where words stand on both
    // sides. `enTropDernier`: that verse is the chapter's last.
    QString apresEnTrop;
    bool marqueEnTrop = false;
    bool enTropDernier = false;
    // With its numbers ahead of their markers: the number of a verse that
    // ends the file with no marker after it (`…<span class="vn">39</span></p>`),
    // whose marker and words opened the next file (0: none); the markers
    // of the next chapter's first `tardifs` verses at its end, as their
    // numbers show (`… Mots 9.1. <span class="vn">2</span><v/>`, 0: none);
    // whether its first marker opens no number, its words after it.
    int numeroSeul = 0;
    int tardifs = 0;
    bool premierSansNumero = false;
    // What opens the first of those `tardifs` verses ahead of its marker,
    // where it carries its number 1 there: that number and the marker, as
    // the file holds them (`<span class="vn">1</span><v/>`), which go back
    // with the headings before them (`titresTardifs`); empty otherwise.
    QString ouvertureTardifs;
    bool titresTardifs = false;
    // After its first marker, which opens no number (`premierSansNumero`),
    // the markers that open the numbers running on from `numeroSuite`
    // (`<v/> Mots 8.38. <span class="vn">39</span><v/> Mots 8.39.`): with
    // it, more verses of the chapter before, where its last number
    // (`numeroSeul`) is the one before `numeroSuite`. 0: none.
    int suiteSansNumero = 0;
    int numeroSuite = 0;
    // The heading that stands among the words of its first verse, where
    // that verse is one of the chapter before (words on either side of
    // it, as the prayer the Martin heads within Isaiah 63.19), as the
    // page shows it; empty when there is none.
    QString titreAvance;
    // The same among the words of all the verses of the chapter before
    // that open the file, where more than one came (`avances`, or the
    // first and `suiteSansNumero`).
    QString titreAvances;
};
Releve Relever(const QByteArray& contenu);

// The refusal of a Bible's chapter `chapitre` of `livre` (its file shown
// as `fichier`; 0 for the book's introduction page) that holds the
// chapters of a whole book, each with its mark, which every window would
// read as one chapter (or, in the introduction page, as none), with where
// to cut each. Empty when its marks name one chapter at most, and for the
// introduction page, none.
QString PlusieursChapitres(const QString& fichier, const QByteArray& contenu, int livre, int chapitre);

// A boundary that the log names, without a refusal: the first of its
// files, as shown, and the line.
struct Nommee {
    QString fichier;
    QString ligne;
};

// Follows the chapter files of a Bible, and of a commentary, as the
// compiler reads them, and says at the end what every boundary and every
// marker of the folder would be read as.
class Suite
{
public:
    // A Bible's chapter, shown as `fichier`, at `chemin`. Its refusal on its
    // own when it holds more verses than a chapter of the program numbers
    // and no cut one marker late can be the cause; empty otherwise.
    QString NoterChapitre(int livre, int chapitre, const QString& fichier, const QString& chemin,
                          const QByteArray& contenu, const Releve& releve);
    // A commentary's chapter.
    void NoterCommentaire(int livre, int chapitre, const QString& fichier, const QString& chemin,
                          const QByteArray& contenu);

    // Once every file is read: the lines of the refusal, one for each
    // spelling of a marker that no reader takes as one, each run of
    // boundaries cut one marker off, each chapter that lacks its first
    // verse's marker, each commentary entry in the file of the chapter
    // beside its own, and each chapter of too many verses, with the files
    // in cause; empty when there is nothing to refuse. `nommees`, when
    // given, receives the boundaries that bear a cut's trace and compile,
    // and the chapters whose words ahead of their first marker, which
    // opens their verse 2, may be an introduction, book by book.
    QStringList Refus(QStringList& fichiers, QVector<Nommee>* nommees = nullptr) const;

private:
    struct Chapitre {
        QString fichier, chemin;
        int marqueurs = 0;
        bool finVide = false, titresFin = false, teteMots = false, debutAvance = false, marque = false;
        bool motsApresMarque = false;
        bool ecritures = false;  // a marker in another spelling: its count is none to go by
        bool vide = false;       // no marker, no word: a chapter to come, which no cut crosses
        bool introduction = false;
        QString motsDevant, devant;
        QString motsMarque;
        bool numeroUn = false, numerosAvant = false, marqueDevant = false, devantIncertain = false;
        int numeroPremier = 0, numeroSecond = 0, numeroDernier = 0;
        int avances = 0;
        bool avancesIncertaines = false;
        int numeroSeul = 0, tardifs = 0;
        bool premierSansNumero = false;
        QString ouvertureTardifs;
        bool titresTardifs = false;
        int suiteSansNumero = 0, numeroSuite = 0;
        QString titreAvance, titreAvances;
        QString enTrop;  // the refusal of a marker typed in its last verse, unless a cut accounts for it
    };
    // A commentary's chapter: its entries' numbers in their order, whether
    // words stand ahead of the first, whether the last holds none, and
    // whether an introduction opens it (Releve::introduction).
    struct Commentaire {
        QString fichier, chemin;
        QVector<int> entrees;
        bool teteMots = false, finVide = false, premiereVide = false, introduction = false;
    };
    void RefusCommentaires(QStringList& lignes, const std::function<void(const QString&)>& ajouter) const;
    struct Ecriture {
        bool bible = true;
        data::AutreEcriture::Sorte sorte = data::AutreEcriture::Forme;
        QByteArray forme;       // as shown
        QByteArray element;     // what holds a marker in its text ("script")
        QString premier, dernier;  // the files, shown
        QString lieu;           // where the first stands: "Romains 12.1", "3"
        int numero = 0;         // the first one's entry number
        bool lue = false;       // an entry marker that the readers take all the same
        int nombre = 0, fichiers = 0;
        QStringList chemins;
    };
    void NoterEcritures(bool bible, const QString& fichier, const QString& chemin, const QByteArray& contenu,
                        const QVector<data::AutreEcriture>& autres, int livre, int chapitre);
    QMap<int, QMap<int, Chapitre>> livres_;
    QMap<int, QMap<int, Commentaire>> commentaires_;
    QVector<Ecriture> ecritures_;
    QHash<QByteArray, int> formes_;  // by spelling, numbers aside: its index in ecritures_
};

} // namespace decoupage
} // namespace outils
