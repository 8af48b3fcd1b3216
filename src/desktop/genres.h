#pragma once
// The 33 kinds of window record and their tags: one table that the record
// builders and the record scanner both read, so that a tag name, its place
// in the record, its default and the length kept of its value cannot drift
// apart between the writer and the reader of a kind.

#include <QByteArray>
#include <QVector>

namespace bureau {

// Tag names of the window records.
namespace balise {
constexpr char Version[] = "version";
constexpr char Version1[] = "version1";
constexpr char Version2[] = "version2";
constexpr char Version3[] = "version3";
constexpr char Version4[] = "version4";
constexpr char Commentaire[] = "commentaire";
constexpr char Commentaire1[] = "commentaire1";
constexpr char Commentaire2[] = "commentaire2";
constexpr char Dictionnaire[] = "dictionnaire";
constexpr char Repertoire[] = "repertoire";
constexpr char Entree[] = "entree";
constexpr char Reference[] = "reference";
constexpr char Livre[] = "livre";
constexpr char Chapitre[] = "chapitre";
constexpr char Chapitre1[] = "chapitre1";
constexpr char Chapitre2[] = "chapitre2";
constexpr char Verset[] = "verset";
constexpr char Verset1[] = "verset1";
constexpr char Verset2[] = "verset2";
constexpr char Filtre[] = "filtre";
constexpr char Affichage[] = "affichage";
constexpr char Notes[] = "notes";
constexpr char Inter[] = "inter";
constexpr char Fichier[] = "fichier";
constexpr char Url[] = "url";
constexpr char Mot[] = "mot";
constexpr char Minuscule[] = "minuscule";
constexpr char Option[] = "option";
constexpr char Gamme[] = "gamme";
constexpr char R[] = "r";
constexpr char Type[] = "type";
constexpr char Image[] = "image";
constexpr char Valeur[] = "valeur";
} // namespace balise

// The record kinds, the word after "<fenetre>": the kind table, the record
// builders and the registrations of the window kinds all name a kind by
// these.
namespace genre {
constexpr char Reference[] = "reference";
constexpr char Version[] = "version";
constexpr char Commentaire[] = "commentaire";
constexpr char EntreeCommentaire[] = "entree_commentaire";
constexpr char Dictionnaire[] = "dictionnaire";
constexpr char EntreeDictionnaire[] = "entree_dictionnaire";
constexpr char Html[] = "html";
constexpr char Navigation[] = "navigation";
constexpr char Web[] = "web";
constexpr char Recherche[] = "recherche";
constexpr char Histogramme[] = "histogramme";
constexpr char BibleUnAn[] = "bibleunan";
constexpr char Promesse[] = "promesse";
constexpr char Chapitre[] = "chapitre";
constexpr char Livre[] = "livre";
constexpr char Verset[] = "verset";
constexpr char Passage[] = "passage";
constexpr char DeuxVersions[] = "2versions";
constexpr char TroisVersions[] = "3versions";
constexpr char QuatreVersions[] = "4versions";
constexpr char UnCommentaire[] = "1commentaire";
constexpr char DeuxCommentaires[] = "2commentaires";
constexpr char Concordance[] = "concordance";
constexpr char Note[] = "note";
constexpr char NoteHTML[] = "note_html";
constexpr char NoteHTMLNavigation[] = "note_html_navigation";
constexpr char GlossaireNavigation[] = "glossaire_navigation";
constexpr char Base64[] = "base64";
constexpr char Adresses[] = "adresses";
constexpr char Sommaire[] = "sommaire";
constexpr char Titres[] = "titres";
constexpr char Book[] = "book";
constexpr char Modules[] = "modules";
} // namespace genre

// The kind of a comparison of `n` versions, 2 to 4.
const char* GenreVersions(int n);

// How a value is written and read back.
enum class TypeChamp {
    Texte,          // written unchanged
    Entier,         // decimal, read as atoi reads it
    Interrupteur,   // 0 or 1
    Version,        // abbreviation of a version
    Commentaire,    // abbreviation of a commentary
    Dictionnaire,   // abbreviation of a dictionary
    Module,         // abbreviation of a module whose catalog another tag names
    Book,           // code of a library book
};

struct ChampGenre {
    const char* balise;
    TypeChamp type;
    // The value a missing tag takes: a catalog number for the abbreviation
    // types, the text itself otherwise.
    const char* defaut;
    // Value bytes kept by the scan.
    int limite = 63;
};

// Who writes the record: the opener at opening (the window adds its
// geometry later), the window at closing, or nobody (the address book).
enum class Ecriture { ALOuverture, ALaFermeture, Jamais };

struct DescriptionGenre {
    const char* genre;
    Ecriture ecriture;
    // In the order in which the record writes them.
    QVector<ChampGenre> champs;
};

// The 33 kinds, in the order in which the dispatch tries them.
const QVector<DescriptionGenre>& DescriptionsGenres();
// The description of a kind; null for a kind the program does not know.
const DescriptionGenre* Description(const QByteArray& genre);
// A tag of a kind; null when the kind has no such tag.
const ChampGenre* Champ(const QByteArray& genre, const QByteArray& balise);

// The kind line and the tag lines of a record of `genre`, the values given
// in the description's order, already formatted (abbreviations, numbers).
QByteArray Enregistrement(const char* genre, const QVector<QByteArray>& valeurs);

} // namespace bureau
