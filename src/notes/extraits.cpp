#include "notes/extraits.h"

#include "model/catalogues.h"

namespace note {

namespace {

struct Extrait {
    const char* libelle;  // null for a separator
    const char* texte;    // null for the resting entry and the separators
};

// The reference snippet is built from the default version's abbreviation.
const char Reference[] = "";

const Extrait Extraits[NombreExtraits] = {
    {"Tag", nullptr},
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
    {"aqua", nullptr},       {"blue", nullptr},   {"dodgerblue", nullptr}, {"fuchsia", nullptr},
    {"gold", nullptr},       {"gray", nullptr},   {"green", nullptr},      {"lime", nullptr},
    {"maroon", nullptr},     {"navy", nullptr},   {"olive", nullptr},      {"orange", nullptr},
    {"orangered", nullptr},  {"purple", nullptr}, {"red", nullptr},        {"silver", nullptr},
    {"teal", nullptr},       {"white", nullptr},  {"yellow", nullptr},
};

// The colours stand from here to the end of the list.
constexpr int PremiereCouleur = 48;

} // namespace

GenreExtrait GenreExtraitBalise(int position)
{
    if (position == 0)
        return GenreExtrait::Repos;
    if (position < 0 || position >= NombreExtraits || !Extraits[position].libelle)
        return GenreExtrait::Separateur;
    return GenreExtrait::Extrait;
}

QString LibelleExtrait(int position)
{
    if (position < 0 || position >= NombreExtraits || !Extraits[position].libelle)
        return QString();
    return QString::fromUtf8(Extraits[position].libelle);
}

QString TexteExtrait(int position)
{
    if (GenreExtraitBalise(position) != GenreExtrait::Extrait)
        return QString();
    const Extrait& e = Extraits[position];
    if (position >= PremiereCouleur)
        return QStringLiteral("<font color=\"%1\"></font>").arg(QString::fromUtf8(e.libelle));
    if (e.texte == Reference)
        return QStringLiteral("<a class=\"ref\" href=\"r.php?v=%1&r=GEN1.1\"></a>")
            .arg(data::AbbreviationVersion(data::VersionParDefaut));
    return QString::fromUtf8(e.texte);
}

} // namespace note
