/*
 * Composes the special pages of a search and of the tools menu: the verses a search found, written
 * to the page file while they are composed; the histogram of hits per book, styled from the
 * window's theme, font and size selections; a page whose script encodes an image in base 64; and
 * the list of entered references. Each hit string is split by DecouperTouche into book code,
 * chapter and verse. Its text is then read through VersetsEnOrdre, which keeps the last chapter
 * and its verse-marker offsets between calls, so hits that come in verse order read each chapter
 * once. The other pages are built whole in memory and written in one call.
 */
#include "pages/speciales.h"

#include "model/catalogues.h"
#include "model/livres.h"
#include "model/references.h"
#include "modules/conteneur.h"
#include "modules/entrees.h"
#include "modules/filtre.h"
#include "modules/lecteurs.h"
#include "pages/pagessimples.h"
#include "pages/squelette.h"
#include "runtime/globals.h"
#include "runtime/horloge.h"
#include "runtime/polices.h"

#include <QDate>

#include <cmath>

using pages::Ajouter;
using pages::Format;

namespace {

// The searched text of a line built in a buffer of `place` bytes: cut so
// that the line's other `fixe` bytes still fit.
QByteArray Borne(const QByteArray& texte, int fixe, int place)
{
    // Gives Champ a size of place − fixe, never below 1. For example, with place 1024 and a
    // 10-byte version name (fixe 19 + 10 = 29), the searched text gets 995 bytes.
    return pages::Champ(texte, qMax(place - fixe, 1));
}

// One histogram theme: the page's background colour, an optional background image taken from
// images/, and the colour of the h1 heading.
struct ThemeHistogramme {
    const char* fond;
    const char* image;  // nullptr: a background colour only
    const char* titre;
};

// Indexed by the theme number minus one; Theme maps the selection onto this table.
const ThemeHistogramme themes[17] = {
    {"white", "bg.gif", "maroon"},          {"#F7F7F7", nullptr, "maroon"},
    {"white", "beige.gif", "maroon"},       {"white", "beige.gif", "firebrick"},
    {"#FDF5E6", nullptr, "maroon"},         {"white", "gris.png", "orangered"},
    {"#F7F7F7", nullptr, "orangered"},      {"white", "bleu.png", "darkblue"},
    {"royalblue", nullptr, "darkblue"},     {"white", "bois.png", "maroon"},
    {"white", "chocolat.png", "maroon"},    {"white", "sable_gris.png", "black"},
    {"white", "sable_gris.png", "darkblue"}, {"white", "assyriens.png", "black"},
    {"white", "assyriens.png", "darkblue"}, {"white", "metal.png", "black"},
    {"white", "metal.png", "darkblue"},
};

const ThemeHistogramme& Theme(int theme)
{
    // A theme outside 1 to 17 (0, 18, a negative value) falls back to the first entry, so the
    // index never leaves the table.
    return themes[theme >= 1 && theme <= 17 ? theme - 1 : 0];
}

// Labels of search options 1 to 5, in option order; LibelleOption reads entry option − 1, and
// LibelleGamme does the same for the 14 book ranges below.
const char* const options[5] = {"L'un des mots", "Tous les mots", "Singulier et pluriel français",
                                 "Conjugaison française du verbe", "Phrase exacte"};
const char* const gammes[14] = {"Bible",
                                "Ancien Testament",
                                "Pentateuque",
                                "Livres historiques",
                                "Livres poétiques",
                                "Livres prophétiques",
                                "Livres deutérocanoniques",
                                "Nouveau Testament",
                                "Évangiles",
                                "Actes",
                                "Épîtres de Paul",
                                "Hébreux",
                                "Épîtres générales",
                                "Apocalypse"};

// The verses of one container read in verse order, as the hits of a
// search come: each chapter is read once and its verse markers found once,
// however many of its verses are asked for.
class VersetsEnOrdre
{
public:
    // The cache starts empty (book and chapter −1), so the first call always reads its chapter.
    explicit VersetsEnOrdre(const QString& conteneur) : conteneur_(conteneur) {}

    // As data::LireVersetSansEncoche less its verse marker: from after the
    // verse's marker "<v/>" up to the next one or the end of the chapter;
    // null when there is none.
    QByteArray Verset(int livre, int chapitre, int verset)
    {
        // A hit in another book or chapter replaces the cached text and rebuilds its offsets
        // together, so the offsets always belong to texte_.
        if (livre != livre_ || chapitre != chapitre_) {
            livre_ = livre;
            chapitre_ = chapitre;
            texte_ = data::LireChapitreVersetsSansEncoche(conteneur_, livre, chapitre);
            // A null chapter leaves no offsets, so every verse asked of it gives null.
            debuts_.clear();
            if (!texte_.isNull()) {
                // Each offset is where a "<v/>" starts. Searching again from p + 1 moves past the
                // marker just found, and the offsets come out in increasing order.
                for (qint64 p = data::ChercherMotif(texte_, 0, "<v/>"); p >= 0;
                     p = data::ChercherMotif(texte_, p + 1, "<v/>"))
                    debuts_.append(int(p));
            }
        }
        // A hit in a chapter that cannot be read shows why.
        if (data::EstLigneIllisible(texte_))
            return texte_;
        // Verses run from 1 to the number of markers found; verse 0, or one past the last marker,
        // gives null, which the caller shows as a block without text.
        if (verset < 1 || verset > debuts_.size())
            return QByteArray();
        // The + 4 skips the marker itself. With markers at 0 and 30 in a 50-byte text, verse 1 is
        // bytes 4 to 30 and verse 2 is bytes 34 to 50, the last verse running to the end of the
        // chapter.
        const int debut = debuts_.at(verset - 1) + 4;
        const int fin = verset < debuts_.size() ? debuts_.at(verset) : texte_.size();
        return texte_.mid(debut, fin - debut);
    }

private:
    data::Conteneur conteneur_;
    int livre_ = -1, chapitre_ = -1;
    QByteArray texte_;
    QVector<int> debuts_;
};

// The value is inserted as given, so callers escape any text that is not already markup.
void LigneResume(QByteArray& page, const char* libelle, const QByteArray& valeur)
{
    Ajouter(page, "<tr>\n<td class='titre'>%s&nbsp;</td>\n<td class='bg'>%s&nbsp;</td>\n</tr>\n", {libelle, valeur});
}

} // namespace

namespace pages {

// The hit is first bounded to 320 bytes. In "GEN12.3" the code is "GEN", the first dot (searched
// from byte 1) is at 5, the chapter is "12" and the verse is "3". With no dot, everything after
// the code is the chapter and the verse is parsed from an empty field.
Touche DecouperTouche(const QByteArray& hit)
{
    const QByteArray r = Champ(hit, 320);
    Touche t;
    t.code = r.left(3);
    const int point = r.indexOf('.', 1);
    const QByteArray chapitre = point >= 0 ? r.mid(3, point - 3) : r.mid(3);
    const QByteArray verset = point >= 0 ? r.mid(point + 1) : QByteArray();
    t.chapitre = outils::EntierC(chapitre.constData(), chapitre.size());
    t.verset = outils::EntierC(verset.constData(), verset.size());
    return t;
}

// An option outside 1 to 5 gives an empty label, so its summary row shows only the non-breaking
// space.
QByteArray LibelleOption(int option)
{
    return option >= 1 && option <= 5 ? QByteArray(options[option - 1]) : QByteArray();
}

QByteArray LibelleGamme(int gamme)
{
    return gamme >= 1 && gamme <= 14 ? QByteArray(gammes[gamme - 1]) : QByteArray();
}

} // namespace pages

namespace data {

bool AfficherVersetsRegroupes(const QByteArray& texteCherche, int version, int option, const QStringList& mots,
                              const QStringList& references, const QString& nomPage)
{
    const QByteArray v = NomVersionUtf8(version);
    // Lines are built in 1024 bytes: "<title>" + S + " (" + V + ")</title>\n".
    QByteArray ligne = pages::DebutPage();
    Ajouter(ligne, "<title>%s (%s)</title>\n</head>\n<body>\n",
            {pages::TexteHtml(Borne(texteCherche, 19 + v.size(), 1024)), v});
    // The heading's fixed bytes, "<h1>", " (" and ")</h1>\n", come to 13.
    Ajouter(ligne, "<h1>%s (%s)</h1>\n", {pages::TexteHtml(Borne(texteCherche, 13 + v.size(), 1024)), v});
    // A search can find tens of thousands of verses: the page goes to its
    // file as it is composed.
    EcrivainPage page(nomPage);
    page.Ecrire(ligne);

    // The abbreviation goes into each link's href, so it is escaped as an attribute once, before
    // the loop.
    const QByteArray abreviation = pages::AttributHtml(AbbreviationVersion(version).toUtf8());
    VersetsEnOrdre versets(NomFichierVersion(version));
    // Hits are numbered from 1 in the order of `references`, the order the page lists them in.
    int n = 0;
    QByteArray code;
    int livre = 0;
    for (const QString& reference : references) {
        const pages::Touche t = pages::DecouperTouche(reference.toUtf8());
        // Hits come in verse order: the book is looked up once per book.
        if (t.code != code) {
            code = t.code;
            // Within one book, `livre` is kept from the hit before it.
            livre = NumeroLivre(t.code);
        }
        // Each hit is one block, its numbered reference and its text
        // together: a verse's text alone, with the pieces of its chapter's
        // paragraphs, would stand directly in the body, and the web view
        // takes minutes to lay out tens of thousands of those. The text
        // closes what it opens, so that no hit carries its markup into the
        // next ones.
        ligne.resize(0);
        // The link target has the same r*version*reference form as the other pages' reference
        // links; the visible text uses the book's full name.
        Ajouter(ligne, "<div>\n<p>%d. <a class='ref' href='r*%s*%s%d.%d'>%s %d.%d</a></p>\n",
                {++n, abreviation, pages::AttributHtml(t.code), t.chapitre, t.verset, pages::NomLivre(livre),
                 t.chapitre, t.verset});
        page.Ecrire(ligne);
        const QByteArray texte = versets.Verset(livre, t.chapitre, t.verset);
        if (!texte.isNull())
            page.Ecrire(Equilibrer(pages::Surligner(Filtrer(texte, "110000011"), mots, option)));
        page.Ecrire("</div>\n");
    }
    page.Ecrire(pages::FinPage);
    // The result of Terminer is the page's result.
    return page.Terminer();
}

bool AfficherHistogramme(const QByteArray& texteCherche, int version, int option, int gamme, int total,
                         const QVector<int>& comptes, const QString& nomPage)
{
    const int p = TaillePolice(selections.selectedTaille);
    const QByteArray famille = FamillesPolice(selections.selectedPolice);
    const ThemeHistogramme& theme = Theme(selections.selectedTheme);
    const QByteArray v = NomVersionUtf8(version);

    QByteArray page(pages::TeteSquelette);
    page += "<style type='text/css'>\n";
    Ajouter(page, "body { font-family: %s; font-size: %dpx; color: black; ", {famille, p});
    if (theme.image)
        Ajouter(page, "background-color: white; background-image: url(\"images/%s\"); }\n", {theme.image});
    else
        Ajouter(page, "background-color: %s; }\n", {theme.fond});
    Ajouter(page, "h1 { color: %s; font-size: %dpx; text-align: center; }\n", {theme.titre, p * 5 / 3});
    Ajouter(page, "table { font-size: %dpx; }\n", {p});
    Ajouter(page,
            "table.shadow { font-size: %dpx; border-style: solid; padding: 5px; border-width: 1px; border-color: gray; "
            "background-color: #F0F0F0; -moz-box-shadow: 5px 5px 10px gray; -webkit-box-shadow: 5px 5px 10px gray; "
            "box-shadow: 5px 5px 10px gray; }\n",
            {p});
    page += "td.bg { background-color: #E7E7E7; border-color: silver; }\n"
            "td.titre { color: green; background-color: #E7E7E7; border-color: silver; }\n"
            "td.db { color: dodgerblue; background-color: #E7E7E7; border-color: silver; }\n";
    // The title line is built in 256 bytes, 48 of them fixed.
    Ajouter(page, "</style>\n<title>Histogramme %s (%s)</title>\n</head>\n",
            {pages::TexteHtml(Borne(texteCherche, 48 + v.size(), 256)), v});
    page += "<body>\n<h1>Histogramme</h1>\n";

    page += "<table class='shadow' align='center' cellpadding='3' cellspacing='1'>\n";
    LigneResume(page, "Mot(s)", pages::TexteHtml(texteCherche));
    LigneResume(page, "Version", v);
    LigneResume(page, "Option de recherche", pages::LibelleOption(option));
    LigneResume(page, "Gamme de livres", pages::LibelleGamme(gamme));
    page += "</table>\n";

    page += "<p>\n</p>\n<table class='shadow' align='center' cellpadding='3' cellspacing='1'>\n"
            "<tr>\n<td class='bg'></td>\n<td class='titre' valign='top'>Livre</td>\n"
            "<td class='titre' align='center' valign='top'>Nombre de références</td>\n<td class='bg'></td>\n</tr>\n";
    // Book b is counted at element b − 1; a book past the end of the vector counts 0.
    auto compte = [&comptes](int b) { return b - 1 < comptes.size() ? comptes.at(b - 1) : 0; };
    int maximum = 0;
    // The longest bar belongs to the book with the most hits, found over all 74 books before any
    // row is written.
    for (int b = 1; b <= 74; ++b)
        maximum = qMax(maximum, compte(b));
    int r = 0;
    for (int b = 1; b <= 74; ++b) {
        const int c = compte(b);
        // Books without hits get no row, so r numbers only the rows shown.
        if (c <= 0)
            continue;
        Ajouter(page, "<tr>\n<td class='bg'>%d</td>\n<td class='db'>%s</td>\n<td class='bg' align='center'>%d</td>\n",
                {++r, pages::NomLivre(b), c});
        page += "<td class='bg'>\n<table cellpadding='0' cellspacing='1'>\n<tr>\n";
        // Bars are at most 40 cells of 5 pixels wide. With a maximum of 200, a count of 37 gives
        // 7.4, rounded to 7 cells, and the busiest book gets 40. maximum is at least c here, so
        // the division never meets zero.
        const long cellules = std::lround(double(c) * 40.0 / double(maximum));
        for (long k = 0; k < cellules; ++k)
            page += "<td width='5' height='22' style='background-color: #808080'></td>\n";
        page += "</tr>\n</table>\n</td>\n</tr>\n";
    }
    // The total row shows the caller's `total`, not a sum of `comptes`.
    Ajouter(page,
            "<tr>\n<td class='bg'>Total</td>\n<td class='bg'></td>\n<td class='bg' align='center'>%d</td>\n"
            "<td class='bg' align='center'>\n</td>\n</table>\n",
            {total});
    page += "</body>\n</html>";
    return data::EcrireFichier(nomPage, page);
}

bool AfficherBase64(const QString& nomPage, const QString& cheminImage)
{
    // The path is held in 1023 bytes, the file name in 255.
    const QByteArray chemin = pages::Champ(cheminImage.toUtf8(), 1024);
    // With no '/' in the path, lastIndexOf gives −1 and the name is the whole path.
    const QByteArray nom = pages::Champ(chemin.mid(chemin.lastIndexOf('/') + 1), 256);

    QByteArray page(pages::TeteSquelette);
    Ajouter(page, "<title>HTML – encodage d'une image en base 64 (%s)</title>\n", {pages::TexteHtml(nom)});
    page += "<style type='text/css'>\n"
            "body { font-family: Georgia; font-size: 18px; background-color: #F7F7F7; }\n"
            "h1 { color: maroon; text-indent: 0px; font-size: 32px; text-align: center; }\n"
            ".textarea\n"
            "\t{\n"
            "\tfont-family: Georgia;\n"
            "\tfont-size: 18px;\n"
            "\tbackground-color: #F7F7F7;\n"
            "\tcolor: black;\n"
            "\tborder-color: silver;\n"
            "\tborder-style: solid;\n"
            "\tborder-width: 1px;\n"
            "\t}\n"
            "</style>\n"
            "<script type='text/javascript'>\n"
            "function EncoderBase64 (img, imgname)\n"
            "\t{\n"
            "\tvar canvas = document.getElementById ('canvas');\n"
            "\tcanvas.width = img.width;\n"
            "\tcanvas.height = img.height;\n"
            "\tvar ctx = canvas.getContext ('2d');\n"
            "\tctx.drawImage (img, 0, 0);\n"
            "\tvar extension = (imgname.substring (imgname.length-3, imgname.length)).toLowerCase ();\n"
            "\tvar imgtype = 'image/png';\n"
            "\tif (extension == 'jpg' || extension == 'peg') imgtype = 'image/jpeg';\n"
            "\tif (extension == 'gif') imgtype = 'image/gif';\n"
            "\tvar dataURL = canvas.toDataURL (imgtype);\n"
            "\tdocument.textarea.base64.value = '<img src=\"'+ dataURL + '\">';\n"
            "    }\n"
            "</script>\n"
            "</head>\n"
            "<body>\n"
            "<h1>HTML – encodage d’une image en base 64</h1>\n"
            "<center>\n";
    // Once the image loads, the script draws it on the canvas and picks the type from the name's
    // last three characters: "jpg" or "peg" gives JPEG, "gif" gives GIF, anything else PNG. It
    // then puts an img tag holding the data URL into the base64 text area.
    Ajouter(page,
            "<img src=\"%s\" id='image'; hidden='true' onLoad='EncoderBase64 (this, document.textarea.imgname.value)'>\n",
            {pages::AttributHtml(chemin)});
    page += "<form name='textarea'>\n";
    Ajouter(page, "<textarea name='imgname' rows='2' cols='80' class='textarea'>%s</textarea>\n",
            {pages::TexteHtml(chemin)});
    page += "<textarea name='base64' rows='20' cols='80' class='textarea'></textarea>\n"
            "<br><br><canvas id='canvas' width='0' height='0'></canvas>\n"
            "</form>\n"
            "</center>\n"
            "</body>\n"
            "</html>";
    return data::EcrireFichier(nomPage, page);
}

bool AfficherListeReferences(const QString& nomPage, const QStringList& references)
{
    // The title comes before the link line, and the head is left open: the
    // body closes it.
    QByteArray page(pages::TeteSquelette);
    page += "<title>Liste des références saisies</title>\n";
    page += LinkStyle();
    page += "<body>\n<h1>Liste des références saisies</h1>\n";
    const QDate aujourdhui = outils::Aujourdhui();
    // The date is written as day/month/year, with numbers not padded to two digits.
    Ajouter(page, "<h3>(%d/%d/%d)</h3>\n", {aujourdhui.day(), aujourdhui.month(), aujourdhui.year()});
    if (references.isEmpty()) {
        page += "<p>Vous n'avez pas encore saisi de référence biblique dans le rectangle d'édition à l'extrême "
                "droite de la barre d'outils de la fenêtre principale !</p>\n";
    } else {
        // The links name the default version, whatever version is current.
        const QByteArray abreviation = AbbreviationVersion(VersionParDefaut).toUtf8();
        page += "<blockquote>\n<ol>\n";
        for (const QString& reference : references) {
            // Each reference is bounded to 1024 bytes, then escaped one way for the href and
            // another for the link's text.
            const QByteArray r = pages::Champ(reference.toUtf8(), 1024);
            Ajouter(page, "<li>\n<a class=\"ref\" href=\"r*%s*%s\">%s</a></li>\n",
                    {abreviation, pages::AttributHtml(r), pages::TexteHtml(r)});
        }
        page += "</ol>\n</blockquote>\n";
    }
    page += "</body>\n</html>";
    return data::EcrireFichier(nomPage, page);
}

} // namespace data
