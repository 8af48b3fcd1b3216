#pragma once
// Readers of module text: chapters, books, verses, verse and chapter ranges,
// passages and commentary entries, as module HTML.
//
// Every reader returns its text as a QByteArray; a null QByteArray means
// "no text" (missing container, chapter or verse, damaged container), an
// empty non-null one is an empty text (an empty range, for instance).
//
// Bible text comes in three kinds: "linked" (every verse and chapter number
// wrapped in a verse link "n*version*book*chapter*verse", a tick after the
// first link of a verse that has a personal note, and the verse's colour
// mark as a background span), "without tick" (verse links only) and
// "plain" (the chapter entry as stored, the *SansMarqueurs readers).
// Commentary chapters are sequences of verse entries "<c v="N"/>" + text.

#include <QByteArray>
#include <QString>
#include <QVector>

#include <array>
#include <functional>

namespace data {

class Conteneur;

// Verse entries of a commentary range, notes file or marks file are
// numbered up to this; larger numbers share the last slot.
constexpr int NombreEntreesMax = 2600;
// Slot N - 1 belongs to entry N; -1 marks an empty slot.
using TableEntrees = std::array<qint64, NombreEntreesMax>;
// Slot N - 1 holds the mark (1 to 7) of verse N, or -1.
using TableMarques = std::array<short, NombreEntreesMax>;

// ---- Chapters --------------------------------------------------------

// A verse marker opens everything that belongs to its verse: the paragraph
// it begins and the headings before its text
// (`…</p>\n<v/><h3>Titre</h3>\n<p><span class="vn">26</span> …`). Modules
// written before set it after those headings
// (`…</p>\n<h3>Titre</h3>\n<p><v/><span class="vn">26</span> …`): in a
// chapter's text, a marker that a heading precedes with nothing but markup
// and blanks between them is moved ahead of that heading and of the
// headings, markup and blanks that run before it, so that such a module
// gives the same verses and the same sections. Blanks are the ASCII ones
// and the no-break spaces that HTML editors write ("&nbsp;", "&#160;",
// "&#xA0;", "&#8239;", "&#x202F;", U+00A0 and U+202F raw), so that an
// empty paragraph "<p>&nbsp;</p>" between them moves too. A chapter that
// sets its numbers ahead of their markers (`<span class="vn">2</span><v/>`,
// data::NumerosAvantMarqueurs) gives each marker the number right ahead of
// it: the marker is moved ahead of that number (and of a chapter mark
// right ahead of it), then of the headings before them, so that every
// reader, counting markers, gives each number, note tick, mark and verse
// cut the verse the number belongs to. The text itself (shared, not
// copied) when there is nothing to move, as in every chapter written with
// its markers ahead.
QByteArray MarqueursEnTete(const QByteArray& chapitre);

// The start of the run of headings ("<h1>" to "<h6>", attributes allowed)
// that `marqueur` (the position of a verse marker, or the text's length for
// what ends the text) follows with nothing but tags and blanks between
// them: the opening tag of the run's first heading, looked for no further
// back than `depuis` (the end of the marker before, or 0). -1 when no
// heading stands there, or when the positions lie outside the text. The
// notion of a heading run that MarqueursEnTete moves.
qint64 DebutTitres(const QByteArray& texte, qint64 depuis, qint64 marqueur);

// The same for the entry markers "<c v="N"/>" of a commentary chapter: an
// entry opens with the headings before its text, and a marker set after
// them is moved ahead of them, so that a heading belongs to the entry it
// heads, not to the one before. What stands before the chapter's first
// marker stays there: it is the chapter's own head (TeteCommentaire), no
// entry's. The text itself when there is nothing to move.
QByteArray EntreesEnTete(const QByteArray& chapitre);

// A commentary's chapter entry, its entry markers ahead of their headings
// (EntreesEnTete): what every commentary reader reads.
QByteArray LireChapitreCommentaire(Conteneur& conteneur, int livre, int chapitre);
QByteArray LireChapitreCommentaire(const QString& conteneur, int livre, int chapitre);

// The length of a commentary chapter's head: the text before its first
// entry marker (the whole text when it has none).
qint64 TeteCommentaire(const QByteArray& chapitre);

// The chapter's container entry as stored, its verse markers ahead of their
// headings (MarqueursEnTete).
QByteArray LireChapitre(const QString& conteneur, int livre, int chapitre);

// The chapter with verse links, note ticks and mark spans.
QByteArray LireChapitreVersets(const QString& conteneur, int livre, int chapitre);
// The chapter with verse links only.
QByteArray LireChapitreVersetsSansEncoche(const QString& conteneur, int livre, int chapitre);

// The same three from a container already open, for a caller that reads
// several chapters of it.
QByteArray LireChapitre(Conteneur& conteneur, int livre, int chapitre);
QByteArray LireChapitreVersets(Conteneur& conteneur, int livre, int chapitre);
QByteArray LireChapitreVersetsSansEncoche(Conteneur& conteneur, int livre, int chapitre);

// Fills the offset tables from a text of verse entries: debuts[N - 1] is
// the first byte of entry N's content, fins[N - 1] the start of the next
// entry marker (or the text length). Returns the highest entry number met.
long CalculerPointeursCommentaires(const QByteArray& texte, TableEntrees& debuts, TableEntrees& fins);

// Reads the chapter's marks file into `texte` (null without one) and fills
// `marques` from it; returns the highest entry number (0 without file).
int LireMarques(int livre, int chapitre, QByteArray& texte, TableMarques& marques);

// The marks-file entry of one verse, marker included (entry numbers above
// 176 count as 176); null when the verse has none.
QByteArray LireMarque(int livre, int chapitre, int verset);

// The number of verse markers in the version's chapter entry; -1 when the
// entry cannot be read.
int NombreVersets(int version, int livre, int chapitre);

// Whether chapter `chapitre` of `livre`, which a reader of `conteneur`
// just failed to read, is damaged rather than absent: a table of the
// container's own names it, or, in a Bible, its word index names this
// chapter of the book model while no name of the table is that chapter's
// and a name of the table may be its name changed
// (Conteneur::IndexeSansEntree). A version may lack chapters and whole
// books (a New Testament begun with Romans, a book ended before the book
// model ends it, a gap); it neither names nor indexes one it lacks. A
// container without a table of its own names none: it is damaged
// throughout (Conteneur::Endommage).
bool ChapitreEndommage(Conteneur& conteneur, int livre, int chapitre);

// What a tool that reads every chapter of a version notes as it goes:
// the first chapter that could not be read and is damaged
// (ChapitreEndommage), or a container without a table of its own.
class LectureEntiere
{
public:
    explicit LectureEntiere(Conteneur& conteneur) : conteneur_(conteneur) {}
    // Before the chapters of `livre`.
    void Livre(int livre) { livre_ = livre; }
    // Chapter `chapitre` of that book was read, and gave text (`lu`) or not.
    // True when it is damaged: not read, though the table names it.
    bool Chapitre(int chapitre, bool lu);
    // Livre, then every chapter of the book model's count.
    void VerifierLivre(int livre);
    // The first chapter found damaged (0 when none) and its book.
    int ChapitreIllisible() const { return chapitreIllisible_; }
    int LivreIllisible() const { return livreIllisible_; }
    // What the tool says: the damaged chapter, by its name
    // (MessageChapitreIllisible), or a container without a table
    // (MessageBibleIllisible); empty when what the version holds was read
    // whole, and for a container that is not there (the tools say that
    // themselves).
    QString Message(int version) const;

private:
    Conteneur& conteneur_;
    int livre_ = 0;
    int livreIllisible_ = 0, chapitreIllisible_ = 0;
};

// ---- Chapters that cannot be read -------------------------------------

// What the user is told of chapter `chapitre` of `livre` in a version whose
// container is there and names it, but holds it damaged.
QString MessageChapitreIllisible(int version, int livre, int chapitre);

// The paragraph that a page shows in the place of a chapter that cannot
// be read out of a damaged container, in module HTML ("Le chapitre
// « Romains 8 » ne peut pas être lu : le fichier du module est
// endommagé."). The readers of linked chapter text (the pages') hand it
// out in the chapter's place, and the cutters of verses hand it out whole
// for any verse of that chapter, so that a page never runs the chapter
// before into the one after without a word.
QByteArray LigneChapitreIllisible(int livre, int chapitre);
// Whether `texte` is such a paragraph.
bool EstLigneIllisible(const QByteArray& texte);

// A chapter of a Bible, or of a commentary, that a reader could not read
// although its container is there: it is damaged (ChapitreEndommage), or
// the container has no table of its own (`sansTable`).
struct ChapitreIllisible {
    int version = 0;
    int livre = 0;
    int chapitre = 0;
    bool sansTable = false;
    // The commentary whose chapter it is; 0 for a chapter of `version`.
    int commentaire = 0;
};

// Notes, while it lives, every chapter of a Bible or of a commentary that a
// reader could not read that way (the first one of each is kept), so that
// whoever reads through several readers at once (a window composing its
// page, a copy) can say which. They nest: each one living is told. Only a
// Bible's chapter refuses a copy (Message): a commentary has chapters of
// the same names, and the copies of the text beside it take none of it.
class SuiviIllisibles
{
public:
    SuiviIllisibles();
    ~SuiviIllisibles();
    SuiviIllisibles(const SuiviIllisibles&) = delete;
    SuiviIllisibles& operator=(const SuiviIllisibles&) = delete;

    // No chapter of a Bible noted.
    bool Vide() const { return premier_.version == 0; }
    const ChapitreIllisible& Premier() const { return premier_; }
    // The first chapter of a commentary noted; its `commentaire` is 0 when
    // none was.
    const ChapitreIllisible& PremierCommentaire() const { return premierCommentaire_; }
    // What a page shows in the place of that commentary chapter's entries
    // (LigneChapitreIllisible); null when none was noted.
    QByteArray LigneCommentaire() const;
    // The tools' message of the first one: MessageChapitreIllisible, or
    // MessageBibleIllisible for a container without a table; empty when
    // none was noted.
    QString Message() const;

    // The one created last and still living; null when none lives.
    static SuiviIllisibles* Courant() { return courant_; }
    // Its Message(): what refuses the copy being made (its sinks, the
    // clipboard's and vmdev's, say it instead of copying); empty when none
    // lives or it noted nothing.
    static QString MessageCourant();
    // Tells every one living.
    static void Noter(const ChapitreIllisible& chapitre);

private:
    ChapitreIllisible premier_;
    ChapitreIllisible premierCommentaire_;
    SuiviIllisibles* precedent_;
    static SuiviIllisibles* courant_;
};

// True when the commentary's chapter holds an entry numbered `verset`.
bool CommentaireDisponible(int commentaire, int livre, int chapitre, int verset);

// The first verse entry numbered `verset` (numbers above 176 count as 176)
// of a text of verse entries, from its marker up to the next marker or the
// end; null when there is none.
QByteArray EntreeVerset(const QByteArray& texte, int verset);

// Verse `verset` of a chapter's module HTML: from its verse marker "<v/>"
// (the n-th of the chapter) up to the next one or the end; null when the
// chapter has fewer markers.
QByteArray CouperVerset(const QByteArray& chapitre, int verset);

// ---- Books, verses, ranges ---------------------------------------------

QByteArray LireLivre(const QString& conteneur, int livre);
QByteArray LireLivreSansMarqueurs(const QString& conteneur, int livre);
// Every chapter of a commentary book, entries renumbered to running verse
// numbers of the book.
QByteArray LireLivreCommentaire(const QString& conteneur, int livre);

QByteArray LireVerset(const QString& conteneur, int livre, int chapitre, int verset);
QByteArray LireVersetSansMarqueurs(const QString& conteneur, int livre, int chapitre, int verset);
QByteArray LireVersetSansEncoche(const QString& conteneur, int livre, int chapitre, int verset);
// The commentary's verse entry for the verse, marker included.
QByteArray LireCommentaire(const QString& conteneur, int livre, int chapitre, int verset);
QByteArray LireCommentaire(Conteneur& conteneur, int livre, int chapitre, int verset);

// The linked chapter; `debuts` receives the position of every verse marker
// and, after them, the text length (empty without text). Returns the
// number of verse markers.
int LireVersets(const QString& conteneur, int livre, int chapitre, QByteArray& texte, QVector<qint64>& debuts);
// The commentary chapter with its offset tables; returns the highest entry
// number (0 without text).
long LireCommentaires(const QString& conteneur, int livre, int chapitre, QByteArray& texte,
                      TableEntrees& debuts, TableEntrees& fins);
long LireCommentaires(Conteneur& conteneur, int livre, int chapitre, QByteArray& texte,
                      TableEntrees& debuts, TableEntrees& fins);

QByteArray LireGammeVersets(const QString& conteneur, int livre, int chapitre, int verset1, int verset2);
QByteArray LireGammeVersetsSansMarqueurs(const QString& conteneur, int livre, int chapitre, int verset1, int verset2);
QByteArray LireGammeChapitres(const QString& conteneur, int livre, int chapitre1, int chapitre2);
QByteArray LireGammeChapitresSansMarqueurs(const QString& conteneur, int livre, int chapitre1, int chapitre2);
// Commentary chapters with entries renumbered from the first chapter.
QByteArray LireGammeChapitresCommentaire(const QString& conteneur, int livre, int chapitre1, int chapitre2);
QByteArray LireGammeChapitresCommentaire(Conteneur& conteneur, int livre, int chapitre1, int chapitre2);

// ---- Passages and reference parts ------------------------------------

// The passage chapitre1.verset1 to chapitre2.verset2 of a version.
QByteArray LireReference(int version, int livre, int chapitre1, int verset1, int chapitre2, int verset2);
QByteArray LireReferenceSansMarqueurs(int version, int livre, int chapitre1, int verset1, int chapitre2, int verset2);

// The passage of a reference part (what follows the book in a reference
// string: "", "3", "3-5", "3-", "3.16", "3.16-18", "3.16-", "3.16-4.2").
QByteArray LireReference(int version, int livre, const QByteArray& reference);
// The same; `offset` receives the passage's first verse minus one for the
// verse forms, 0 for the others.
QByteArray LireReferenceOffset(int version, int livre, const QByteArray& reference, int& offset);
QByteArray LireReferenceSansMarqueurs(int version, int livre, const QByteArray& reference);
QByteArray LireReferenceCommentaire(int commentaire, int livre, const QByteArray& reference);
// The same from the commentary's container, opened already.
QByteArray LireReferenceCommentaire(Conteneur& conteneur, int livre, const QByteArray& reference);

// The same three commentary readers over any source of chapters of verse
// entries (a commentary's container, the user's notes files).
using SourceEntrees = std::function<QByteArray(int livre, int chapitre)>;
QByteArray LireLivreEntrees(const SourceEntrees& source, int livre);
QByteArray LireGammeChapitresEntrees(const SourceEntrees& source, int livre, int chapitre1, int chapitre2);
QByteArray LireReferenceEntrees(const SourceEntrees& source, int livre, const QByteArray& reference);

// ---- Stepping over the versification ---------------------------------

void VersetSuivant(int& livre, int& chapitre, int& verset);
void VersetPrecedent(int& livre, int& chapitre, int& verset);

} // namespace data

// Mark table from the text of a marks file; returns the highest entry number.
int CalculerCouleurs(const QByteArray& texte, data::TableMarques& marques);
// Appends the background span of a mark (1 to 7), of class "marque1" to
// "marque7" for the style sheet's rules of the text it holds.
void InsererMarque(short marque, QByteArray& sortie);

namespace data {
// The CSS colour of mark digit 1 to 7 (yellow, #FF8080, #80FF80, #00BFFF,
// orange, violet, #A0A0A0); empty for any other number.
const char* CouleurMarque(int marque);
} // namespace data
