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
// 32.1), both at once in a version in progress of such an edition. A
// boundary is taken for a cut when both its files bear the cut's trace and
// the verse numbers make it sure (the next file's first marker opens its
// verse 2, or the verse after the last one of the file before), or, in a
// module without verse numbers, when moving that one marker brings both
// chapters to the model's counts.

#include "modules/ecritures.h"

#include <QByteArray>
#include <QHash>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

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
    bool debutAvance = false;             // its first marker opens a verse of its own number ahead of its mark
    int avances = 0;                      // the verses, each with its words, ahead of its mark (debutAvance)
    bool marque = false;                  // it has a chapter mark
    int numeroPremier = 0;                // the verse number its first marker opens (0: none)
    int numeroDernier = 0;                // the same for its last marker
    // Where its verse numbers (`<span class="vn">N</span>`) make a marker
    // fault sure: the verse whose marker is missing (its number within the
    // verse before) or doubled (an empty marker ahead of its own); 0: none.
    // Gone through once the chapter's count is known to differ from the
    // program's (Suite::NoterChapitre), which a sound chapter's seldom does.
    int sansMarqueur = 0;
    int marqueurDouble = 0;
};
Releve Relever(const QByteArray& contenu);

// The refusal of a Bible's chapter `chapitre` of `livre` (its file shown
// as `fichier`; 0 for the book's introduction page) that holds the
// chapters of a whole book, each with its mark, which every window would
// read as one chapter (or, in the introduction page, as none), with where
// to cut each. Empty when its marks name one chapter at most, and for the
// introduction page, none.
QString PlusieursChapitres(const QString& fichier, const QByteArray& contenu, int livre, int chapitre);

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
    // boundaries cut one marker off, and each chapter of too many verses,
    // with the files in cause; empty when there is nothing to refuse.
    QStringList Refus(QStringList& fichiers) const;

private:
    struct Chapitre {
        QString fichier, chemin;
        int marqueurs = 0;
        bool finVide = false, titresFin = false, teteMots = false, debutAvance = false, marque = false;
        bool ecritures = false;  // a marker in another spelling: its count is none to go by
        int numeroPremier = 0, numeroDernier = 0;
        int avances = 0;
    };
    struct Ecriture {
        bool bible = true;
        data::AutreEcriture::Sorte sorte = data::AutreEcriture::Forme;
        QByteArray forme;       // as shown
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
    QVector<Ecriture> ecritures_;
    QHash<QByteArray, int> formes_;  // by spelling, numbers aside: its index in ecritures_
};

} // namespace decoupage
} // namespace outils
