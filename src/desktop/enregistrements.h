#pragma once
// Window records: the short tagged text through which an open window
// survives the end of the program or the saving of a desktop.
//
//     <fenetre>chapitre</fenetre>
//     <version>KJV</version>
//     ...
//     <x>10</x>  <y>20</y>  <width>800</width>  <height>644</height>
//
// One tag line per field, the four geometry lines last. The file n.xml in
// resDir belongs to window n. Kinds recorded at opening have their writer
// here (Ecrire<Kind>); a window of such a kind appends its geometry lines
// when the program ends. Kinds recorded at closing are written whole by
// the window from its close handler; the Enregistrement<Kind> builders
// below give the kind line and tag lines in their fixed order, so that a
// window only adds LignesGeometrie.

#include <QByteArray>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVector>

#include "desktop/genres.h"
#include "runtime/balises.h"
#include "tools/fichiers.h"

namespace bureau {

// Default geometry of a record that lacks a geometry line.
constexpr int XParDefaut = 1, YParDefaut = 1, LargeurParDefaut = 800, HauteurParDefaut = 644;

// The kind line "<fenetre>genre</fenetre>"; the tag lines are
// outils::LigneBalise (runtime/balises.h).
QByteArray LigneGenre(const char* genre);
// x, y, width and height of a subwindow's rectangle.
QByteArray LignesGeometrie(const QRect& geometrie);
// The record without its geometry lines, wherever they stand: what is
// left to add the window's place of the moment to.
QByteArray SansGeometrie(const QByteArray& enregistrement);

// Records of the kinds recorded at closing (kind line and tag lines).
// Versions, commentaries and dictionaries go by their abbreviation.
QByteArray EnregistrementReference(const QString& reference, int version, const QString& filtre,
                                   int affichage, int notes);
QByteArray EnregistrementEntreeCommentaire(int commentaire, const QString& reference);
QByteArray EnregistrementEntreeDictionnaire(int dictionnaire, const QString& repertoire,
                                            const QString& entree);
QByteArray EnregistrementBibleUnAn(int version, int notes);
QByteArray EnregistrementPromesse(int version, long promesse, int notes);
QByteArray EnregistrementChapitre(int version, int livre, int chapitre, const QString& filtre,
                                  int affichage, int notes);
QByteArray EnregistrementLivre(int version, int livre, const QString& filtre, int affichage,
                               int notes);
QByteArray EnregistrementVerset(int version, int livre, int chapitre, int verset,
                                const QString& filtre, int affichage, int notes);
QByteArray EnregistrementPassage(int version, int livre, int chapitre1, int verset1,
                                 int chapitre2, int verset2, const QString& filtre, int notes,
                                 int affichage);
// Two to four versions: the kind is "2versions", "3versions" or "4versions".
QByteArray EnregistrementVersions(const QVector<int>& versions, int livre, int chapitre,
                                  const QString& filtre, int notes, bool inter);
QByteArray Enregistrement1Commentaire(int version, int commentaire, int livre, int chapitre,
                                      const QString& filtre, int notes, bool inter);
QByteArray Enregistrement2Commentaires(int version, int commentaire1, int commentaire2,
                                       int livre, int chapitre, const QString& filtre,
                                       int notes, bool inter);
QByteArray EnregistrementConcordance(int version);
// genre: "note", "note_html" or "note_html_navigation".
QByteArray EnregistrementNote(const char* genre, int livre, int chapitre, int verset);
// module: the abbreviation of the version, commentary or library book of
// type 1, 2 or 3.
QByteArray EnregistrementGlossaireNavigation(int type, const QString& module,
                                             const QString& entree);
QByteArray EnregistrementTitres(int version, int affichage, int notes, int valeur);
// livre: the library book's code.
QByteArray EnregistrementBook(const QString& livre, int chapitre);

// Writers of the kinds recorded at opening: each writes n.xml in resDir
// (created or replaced) with the kind line and its tag lines. A file that
// cannot be written is silently not written (false).
bool EcrireListeModules(int n);
bool EcrireIndexVersion(int version, int n);
bool EcrireIndexCommentaire(int commentaire, int n);
bool EcrireIndexDictionnaire(int dictionnaire, int n);
bool EcrireHTML(const QString& fichier, int n);
bool EcrireNavigation(const QString& fichier, int n);
bool EcrireWeb(const QString& url, int n);
bool EcrireRecherche(const QString& mot, int version, int affichage, const QString& minuscule,
                     int option, int gamme, int n);
bool EcrireHistogramme(const QString& mot, const QString& minuscule, int version, int option,
                       int gamme, int n);
bool EcrireBase64(const QString& image, int n);
bool EcrireSommaire(int version, int n);

// The record file of window n: resDir + "/" + n + ".xml".
QString NomFichierEnregistrement(int n);
// Whether window n's page and record names (n.html, n.xml in resDir) are
// free for its files: nothing there, or a regular file. A folder, a pipe,
// a device or a link at either name could never be written through, and
// the window would say at every start that the folder cannot be written.
bool NumeroLibre(int n);
// num_fenetre moved on past the numbers that are not free (kept when it
// is free): called before the first window of a run opens.
void PasserNumerosOccupes();
// num_fenetre advanced by one, then past the numbers that are not free:
// the number of the next window, once one has taken the current one.
void NumeroSuivant();
// Replaces n.xml with `enregistrement` (a kind recorded at closing: at the
// end of the program, and kept up to date while its window is open).
// Written beside and renamed, never left half-written; synced first unless
// `synchro` says otherwise (a record rewritten at every page of a window).
// A record that cannot be written (a full disk) is said once in the run
// (outils::SignalerEcritureImpossible) and kept in memory for window n until a
// later write of n.xml succeeds or the window closes: its desktop save and
// its exit still have it.
bool EcrireFichierEnregistrement(int n, const QByteArray& enregistrement,
                                 outils::Synchro synchro = outils::Synchro::Disque);
// Gives window n's record (a kind recorded at opening) the four geometry
// lines of `geometrie`, in place of those it may hold already: the record
// kept in memory, else n.xml. Without a record nothing is written (false).
bool AjouterGeometrie(int n, const QRect& geometrie);
// Window n's record: the one kept in memory when n.xml could not be
// written, else the content of n.xml; a null array when there is neither.
QByteArray LireFichierEnregistrement(int n);
// Deletes n.xml and forgets the record kept for window n (a normal close).
void SupprimerFichierEnregistrement(int n);
// Whether window n's record is on the disk: n.xml is a regular file and no
// later write of it has failed.
bool EnregistrementSurDisque(int n);
// Forgets every record kept in memory (a new run, a test).
void OublierEnregistrementsEnAttente();

// One record scanned into its fields. Values are cut at the length the
// kind's description keeps (63 bytes, or 1023 for `reference` of a
// reference record, `fichier` of a navigation record and `image` of a
// base64 record). A tag met twice keeps its last value.
//
// The accessors without a default give a missing tag the default of the
// kind's description (desktop/genres.h); a reader asks only for the tags of
// its own kind.
class ChampsEnregistrement
{
public:
    explicit ChampsEnregistrement(const QByteArray& enregistrement);

    // The kind after "<fenetre>" (empty when the record has no marker).
    QByteArray genre() const { return genre_; }
    QByteArray texte(const char* balise, const QByteArray& defaut) const;
    QByteArray texte(const char* balise) const;
    int entier(const char* balise, int defaut) const;
    int entier(const char* balise) const;
    // Abbreviations: an unknown version gives 60, an unknown commentary or
    // dictionary 0; a missing tag gives the default.
    int version(const char* balise, int defaut) const;
    int version(const char* balise) const;
    int commentaire(const char* balise, int defaut) const;
    int commentaire(const char* balise) const;
    int dictionnaire(const char* balise, int defaut) const;
    int dictionnaire(const char* balise) const;
    // Whether the record carries the tag.
    bool present(const char* balise) const;
    // The display options: the `filtre` value when it is nine '0'/'1',
    // "111111111" otherwise.
    QByteArray filtre() const;
    // A Bible place, each number within the book model (1 when it is not):
    // the book 1..74, a chapter of that book, a verse of that chapter.
    int livre(const char* balise = "livre") const;
    int chapitre(int livre, const char* balise = "chapitre") const;
    int verset(int livre, int chapitre, const char* balise = "verset") const;
    // The recorded rectangle, each value held within the range a screen
    // can show so that no arithmetic on it can overflow.
    QRect geometrie() const;

private:
    const outils::Balise* derniere(const char* balise) const;
    QByteArray defaut(const char* balise) const;
    QByteArray genre_;
    QVector<outils::Balise> balises_;
};

// The kind of a record: the bytes after a leading "<fenetre>" up to the
// next '<' (63 bytes at most); a null array when the record does not begin
// with the marker.
QByteArray GenreEnregistrement(const QByteArray& enregistrement);

} // namespace bureau
