/*
 * Holds the fixed table behind a menu of HTML snippets for a note's source: a resting entry,
 * separators, block and inline tags, lists, tables, Bible markers and colours. GenreExtraitBalise
 * sorts a menu position into resting entry, separator or snippet. LibelleExtrait gives the entry's
 * label, and TexteExtrait gives the markup to insert. Most markup is taken from the table as it
 * stands, while the colour tags and the Bible reference link are built when asked.
 */
#include "notes/extraits.h"

#include "model/catalogues.h"

namespace note {

namespace {

// One menu entry. The functions tell separators apart only by a null label.
struct Extrait {
    const char* libelle;  // null for a separator
    const char* texte;    // null for the resting entry and the separators;
                          // a colour's HTML name
};

// The reference snippet is built from the default version's abbreviation.
const char Reference[] = "";

// Rows follow the menu's order. Position 0 is the resting entry and each {nullptr, nullptr} row is
// a separator. The colours must stay last, from position 48 on, because TexteExtrait relies on
// PremiereCouleur; adding a row above them moves that boundary.
const Extrait Extraits[NombreExtraits] = {
    {"Balise", nullptr},
    {nullptr, nullptr},
    {"Titre 1", "<h1></h1>"},
    {"Titre 2", "<h2></h2>"},
    {"Titre 3", "<h3></h3>"},
    {"Titre 4", "<h4></h4>"},
    {nullptr, nullptr},
    {"Paragraphe", "<p></p>"},
    {"Paragraphe indenté", "<p class=\"textindent\"></p>"},
    {"Paragraphe centré", "<p align=\"center\"></p>"},
    {"Paragraphe note", "<p class=\"note\"></p>"},
    {"Citation", "<blockquote></blockquote>"},
    {"Retour à la ligne", "<br>"},
    {nullptr, nullptr},
    {"Gras", "<b></b>"},
    {"Italique", "<i></i>"},
    {"Souligné", "<u></u>"},
    {"Surligné", "<mark></mark>"},
    {"Grand", "<big></big>"},
    {"Petit", "<small></small>"},
    {"Exposant", "<sup></sup>"},
    {"Indice", "<sub></sub>"},
    {nullptr, nullptr},
    {"Liste numérotée (1)", "<ol></ol>"},
    {"Liste numérotée (I)", "<ol type=\"I\"></ol>"},
    {"Liste numérotée (a)", "<ol type=\"a\"></ol>"},
    {"Liste numérotée (A)", "<ol type=\"A\"></ol>"},
    {"Liste à puces", "<ul></ul>"},
    {"Liste à puces (cercle)", "<ul type=\"circle\"></ul>"},
    {"Liste à puces (carré)", "<ul type=\"square\"></ul>"},
    {"Article de liste", "<li></li>"},
    {nullptr, nullptr},
    {"Tableau", "<table></table>"},
    {"Tableau (centré)", "<table align=\"center\"></table>"},
    {"Tableau (bord)", "<table border=\"1\"></table>"},
    {"Tableau (centré, bord)", "<table align=\"center\" border=\"1\"></table>"},
    {"Ligne de tableau", "<tr></tr>"},
    {"Cellule de tableau", "<td></td>"},
    {"Cellule de tableau (centré)", "<td align=\"center\"></td>"},
    {"Cellule de tableau (haut)", "<td valign=\"top\"></td>"},
    {"Cellule de tableau (centré, haut)", "<td align=\"center\" valign=\"top\"></td>"},
    {nullptr, nullptr},
    {"Référence biblique", Reference},
    {"Numéro de chapitre", "<span class=\"cn\"></span>"},
    {"Numéro de verset", "<span class=\"vn\"></span>"},
    {"Numéro de note", "<span class=\"nn\"></span>"},
    {"Note", "<span class=\"note\"></span>"},
    {nullptr, nullptr},
    // The colours: the French name, then the HTML name that the note's
    // source receives.
    {"Cyan (aqua)", "aqua"},
    {"Bleu (blue)", "blue"},
    {"Bleu vif (dodgerblue)", "dodgerblue"},
    {"Magenta (fuchsia)", "fuchsia"},
    {"Or (gold)", "gold"},
    {"Gris (gray)", "gray"},
    {"Vert (green)", "green"},
    {"Vert citron (lime)", "lime"},
    {"Bordeaux (maroon)", "maroon"},
    {"Bleu marine (navy)", "navy"},
    {"Olive (olive)", "olive"},
    {"Orange (orange)", "orange"},
    {"Rouge orangé (orangered)", "orangered"},
    {"Violet (purple)", "purple"},
    {"Rouge (red)", "red"},
    {"Argent (silver)", "silver"},
    {"Bleu canard (teal)", "teal"},
    {"Blanc (white)", "white"},
    {"Jaune (yellow)", "yellow"},
};

// The colours stand from here to the end of the list.
constexpr int PremiereCouleur = 48;

} // namespace

GenreExtrait GenreExtraitBalise(int position)
{
    // Position 0 is checked first: it has a label, "Balise", but counts as the resting entry, so
    // no text is ever inserted for it.
    if (position == 0)
        return GenreExtrait::Repos;
    // Any position outside the table counts as a separator, like a row with no label, so it yields
    // no snippet.
    if (position < 0 || position >= NombreExtraits || !Extraits[position].libelle)
        return GenreExtrait::Separateur;
    return GenreExtrait::Extrait;
}

QString LibelleExtrait(int position)
{
    // Position 0 passes this test, so its label is returned even though it is not a snippet.
    if (position < 0 || position >= NombreExtraits || !Extraits[position].libelle)
        return QString();
    return QString::fromUtf8(Extraits[position].libelle);
}

QString TexteExtrait(int position)
{
    if (GenreExtraitBalise(position) != GenreExtrait::Extrait)
        return QString();
    const Extrait& e = Extraits[position];
    // For colours the table holds only the HTML name: position 50 gives <font
    // color="dodgerblue"></font>.
    if (position >= PremiereCouleur)
        return QStringLiteral("<font color=\"%1\"></font>").arg(QString::fromUtf8(e.texte));
    // The reference row is recognised by its pointer being Reference itself, not by its text. Its
    // link is filled with the default version's abbreviation and points at GEN1.1.
    if (e.texte == Reference)
        return QStringLiteral("<a class=\"ref\" href=\"r.php?v=%1&r=GEN1.1\"></a>")
            .arg(data::AbbreviationVersion(data::VersionParDefaut));
    // Other snippets are inserted as the table spells them, with empty tags: position 7 gives
    // <p></p>.
    return QString::fromUtf8(e.texte);
}

} // namespace note
