#include "pages/feuillestyles.h"

#include "modules/conteneur.h"
#include "runtime/globals.h"
#include "runtime/messages.h"
#include "runtime/polices.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>
#include <vector>

namespace {

enum Cadres { Ivoire, Gris };

struct Theme {
    const char* mot;
    const char* couleur;
    const char* fond;
    const char* image;       // nullptr: the sheet has no background image
    const char* pNote;
    const char* aRef;
    const char* h12;
    const char* h36;
    const char* cnVn;
    const char* nn;
    const char* spanNote;
    Cadres cadres;
};

const Theme themes[17] = {
    {"vm3", "black", "white", "bg.gif", "silver", "dodgerblue", "maroon", "chocolate", "silver", "silver", "silver", Ivoire},
    {"vm3_uni", "black", "#F7F7F7", nullptr, "silver", "dodgerblue", "maroon", "chocolate", "silver", "silver", "silver", Ivoire},
    {"beige", "black", "white", "beige.gif", "burlywood", "dodgerblue", "firebrick", "chocolate", "maroon", "brown", "burlywood", Ivoire},
    {"beige_violet", "black", "white", "beige.gif", "purple", "dodgerblue", "firebrick", "chocolate", "maroon", "mediumpurple", "purple", Ivoire},
    {"beige_uni", "black", "#FDF5E6", nullptr, "burlywood", "dodgerblue", "maroon", "chocolate", "maroon", "burlywood", "burlywood", Ivoire},
    {"orange", "black", "white", "gris.png", "silver", "dodgerblue", "orangered", "orange", "silver", "silver", "silver", Ivoire},
    {"orange_uni", "black", "#F7F7F7", nullptr, "silver", "dodgerblue", "orangered", "orange", "silver", "silver", "silver", Ivoire},
    {"bleu", "white", "white", "bleu.png", "silver", "hotpink", "darkblue", "skyblue", "silver", "gold", "gold", Ivoire},
    {"bleu_uni", "white", "royalblue", nullptr, "silver", "hotpink", "darkblue", "skyblue", "silver", "gold", "gold", Ivoire},
    {"bois", "black", "white", "bois.png", "cornsilk", "dodgerblue", "maroon", "firebrick", "maroon", "cornsilk", "cornsilk", Ivoire},
    {"chocolat", "black", "white", "chocolat.png", "chocolate", "dodgerblue", "maroon", "firebrick", "maroon", "goldenrod", "goldenrod", Ivoire},
    {"sable_gris", "black", "white", "sable_gris.png", "white", "dodgerblue", "black", "#404040", "gray", "white", "white", Gris},
    {"sable_gris_bleu", "black", "white", "sable_gris.png", "white", "dodgerblue", "darkblue", "slateblue", "darkblue", "white", "white", Gris},
    {"assyriens", "black", "white", "assyriens.png", "white", "dodgerblue", "black", "#404040", "gray", "white", "white", Gris},
    {"assyriens_bleu", "black", "white", "assyriens.png", "white", "dodgerblue", "darkblue", "slateblue", "darkblue", "white", "white", Gris},
    {"metal", "black", "white", "metal.png", "white", "dodgerblue", "black", "#404040", "gray", "white", "white", Gris},
    {"metal_bleu", "black", "white", "metal.png", "white", "dodgerblue", "darkblue", "slateblue", "darkblue", "white", "white", Gris},
};

const int corps[12] = {72, 48, 36, 30, 24, 20, 18, 16, 15, 14, 13, 12};

struct Bord {
    const char* suffixe;
    bool gauche, droit, haut, bas;
    bool deuxBlancs;
};

const Bord bords[14] = {
    {"gauche", true, false, false, false, true},
    {"droit", false, true, false, false, false},
    {"bas", false, false, false, true, true},
    {"haut", false, false, true, false, true},
    {"droit_bas", false, true, false, true, false},
    {"gauche_bas", true, false, false, true, false},
    {"gauche_droit", true, true, false, false, false},
    {"gauche_haut", true, false, true, false, false},
    {"gauche_bas_haut", true, false, true, true, false},
    {"droit_haut", false, true, true, false, false},
    {"gauche_droit_bas", true, true, false, true, false},
    {"gauche_droit_haut", true, true, true, false, false},
    {"bas_haut", false, false, true, true, false},
    {"droit_bas_haut", false, true, true, true, false},
};

// The colours of links and markers (the link classes with their hover
// colour, the chapter, verse and note numbers) that a theme's background
// leaves below a contrast of 4.5:1 (WCAG), measured against the page
// colour or the mean colour of its background image, and for each the
// nearest colour of the same hue that reaches it (the least CIEDE2000
// difference, lightness moved and chroma kept as far as the screen's
// colours allow). A colour that reads on its theme is left as it is; on
// "Bleu uni" nothing but near-white reads on royal blue, and on "Bois"
// nothing but near-black on the wood.
struct Teinte {
    const char* couleur;
    const char* lisible;
};

const std::vector<Teinte> teintes[17] = {
    // Verbarium 3
    {{"orangered", "#D13700"}, {"mediumslateblue", "#6D5CE1"}, {"goldenrod", "#906A00"},
     {"cornflowerblue", "#3470C4"}, {"dodgerblue", "#0371CD"}, {"silver", "#707070"}},
    // Verbarium 3 uni
    {{"orangered", "#D23700"}, {"mediumslateblue", "#6D5DE1"}, {"goldenrod", "#916B00"},
     {"cornflowerblue", "#3470C4"}, {"dodgerblue", "#0472CE"}, {"silver", "#717171"}},
    // Beige (notes brunes)
    {{"green", "#017C00"}, {"orangered", "#C53300"}, {"mediumslateblue", "#6556D9"}, {"goldenrod", "#886400"},
     {"cornflowerblue", "#296ABC"}, {"dodgerblue", "#036BC2"}},
    // Beige (notes violettes)
    {{"green", "#017C00"}, {"orangered", "#C53300"}, {"mediumslateblue", "#6556D9"}, {"goldenrod", "#886400"},
     {"cornflowerblue", "#296ABC"}, {"dodgerblue", "#036BC2"}, {"mediumpurple", "#7756BE"}},
    // Beige uni
    {{"orangered", "#D13700"}, {"mediumslateblue", "#6D5CE0"}, {"goldenrod", "#906A00"},
     {"cornflowerblue", "#3470C3"}, {"dodgerblue", "#0371CD"}, {"burlywood", "#8A6A3D"}},
    // Orange
    {{"green", "#017D00"}, {"orangered", "#C83400"}, {"mediumslateblue", "#6757DA"}, {"goldenrod", "#896601"},
     {"cornflowerblue", "#2D6BBE"}, {"dodgerblue", "#016CC5"}, {"silver", "#6B6B6B"}},
    // Orange uni
    {{"orangered", "#D23700"}, {"mediumslateblue", "#6D5DE1"}, {"goldenrod", "#916B00"},
     {"cornflowerblue", "#3470C4"}, {"dodgerblue", "#0472CE"}, {"silver", "#717171"}},
    // Bleu
    {{"green", "#5EC24B"}, {"orangered", "#FF8D64"}, {"mediumslateblue", "#B39EFF"}, {"purple", "#F481EF"},
     {"firebrick", "#FF8B7A"}, {"cornflowerblue", "#82ABFF"}, {"darkblue", "#BD9AFF"}, {"dodgerblue", "#7EACFF"},
     {"hotpink", "#FF83BE"}},
    // Bleu uni
    {{"green", "#E7FFDE"}, {"orangered", "#FFF6F3"}, {"mediumslateblue", "#F9F7FF"}, {"purple", "#FFF5FE"},
     {"goldenrod", "#FFF7EB"}, {"firebrick", "#FFF6F4"}, {"cornflowerblue", "#F6F8FF"}, {"darkblue", "#FAF7FF"},
     {"dodgerblue", "#F6F8FE"}, {"hotpink", "#FFF6F9"}, {"silver", "#F8F8F8"}, {"gold", "#FFF8E8"}},
    // Bois
    {{"green", "#0C1E00"}, {"orangered", "#301100"}, {"mediumslateblue", "#000D5A"}, {"purple", "#350035"},
     {"goldenrod", "#231800"}, {"firebrick", "#370A00"}, {"cornflowerblue", "#001A39"}, {"darkblue", "#00006A"},
     {"dodgerblue", "#001A36"}, {"maroon", "#330E00"}, {"cornsilk", "#1F1A00"}},
    // Chocolat
    {{"green", "#016500"}, {"orangered", "#A32800"}, {"mediumslateblue", "#4C42C2"}, {"goldenrod", "#6F5100"},
     {"firebrick", "#AA191D"}, {"cornflowerblue", "#0156A3"}, {"dodgerblue", "#02569F"}},
    // Sable gris
    {{"green", "#016000"}, {"orangered", "#9B2600"}, {"mediumslateblue", "#473EBD"}, {"goldenrod", "#6A4D00"},
     {"firebrick", "#A51119"}, {"cornflowerblue", "#01529C"}, {"dodgerblue", "#005398"}, {"gray", "#525252"},
     {"white", "#525252"}},
    // Sable gris bleu
    {{"green", "#016000"}, {"orangered", "#9B2600"}, {"mediumslateblue", "#473EBD"}, {"goldenrod", "#6A4D00"},
     {"firebrick", "#A51119"}, {"cornflowerblue", "#01529C"}, {"dodgerblue", "#005398"}, {"white", "#525252"}},
    // Assyriens
    {{"green", "#016000"}, {"orangered", "#9B2600"}, {"mediumslateblue", "#463EBC"}, {"goldenrod", "#6A4D00"},
     {"firebrick", "#A40F19"}, {"cornflowerblue", "#01529B"}, {"dodgerblue", "#035298"}, {"gray", "#515151"},
     {"white", "#515151"}},
    // Assyriens bleu
    {{"green", "#016000"}, {"orangered", "#9B2600"}, {"mediumslateblue", "#463EBC"}, {"goldenrod", "#6A4D00"},
     {"firebrick", "#A40F19"}, {"cornflowerblue", "#01529B"}, {"dodgerblue", "#035298"}, {"white", "#515151"}},
    // Métal
    {{"green", "#015D00"}, {"orangered", "#982500"}, {"mediumslateblue", "#433CBA"}, {"goldenrod", "#674B00"},
     {"firebrick", "#A20B17"}, {"cornflowerblue", "#004F98"}, {"dodgerblue", "#005094"}, {"gray", "#4F4F4F"},
     {"white", "#4F4F4F"}},
    // Métal bleu
    {{"green", "#015D00"}, {"orangered", "#982500"}, {"mediumslateblue", "#433CBA"}, {"goldenrod", "#674B00"},
     {"firebrick", "#A20B17"}, {"cornflowerblue", "#004F98"}, {"dodgerblue", "#005094"}, {"white", "#4F4F4F"}},
};

// Links at rest also stand apart from the text beside them: a CIEDE2000
// difference of 25 at least (20 is two plainly different colours over an
// area; a word's thin strokes need more), which every theme's own link
// colours keep but on "Bois" and "Bleu uni", where the colour that reads
// on the page is too near the text's black or white. There each link takes
// the nearest colour that both reads on the page and stands apart from the
// text, of its own hue where one does, of the nearest hue that does
// otherwise: deep blues and purples on the wood, a pale yellow on royal
// blue (nothing else near white reads there).
const std::vector<Teinte> liensApart[17] = {
    {}, {}, {}, {}, {}, {}, {}, {},
    // Bleu uni
    {{"green", "#FBFF86"}, {"orangered", "#FFFE85"}, {"mediumslateblue", "#FFFE85"}, {"purple", "#FFFE85"},
     {"goldenrod", "#FFFE7F"}, {"firebrick", "#FFFE85"}, {"cornflowerblue", "#FBFF86"}, {"darkblue", "#FFFE85"},
     {"hotpink", "#FFFE85"}},
    // Bois
    {{"green", "#090B5A"}, {"orangered", "#270052"}, {"mediumslateblue", "#010663"}, {"purple", "#270052"},
     {"goldenrod", "#250152"}, {"firebrick", "#270052"}, {"cornflowerblue", "#000C5C"}, {"dodgerblue", "#000C5C"}},
    {}, {}, {}, {}, {}, {}, {},
};

// A marked verse (modules/lecteurs.h: InsererMarque) lies on the light
// colour of its mark, whatever the theme: its text is black there, which
// reads at 8:1 at least on all seven, and every colour it can hold (links
// at rest and under the pointer, numbers, notes, the words of Jesus, Greek
// and Hebrew words) takes the nearest colour of its hue that reads at 4.5:1
// on the mark; a link's also stands 25 apart from the black text, for
// which a few links on the darker marks take a neighbouring hue. A colour
// that reads on the mark is left as it is.
const std::vector<Teinte> teintesMarques[7] = {
    // 1, yellow
    {{"orangered", "#D33600"}, {"dodgerblue", "#0E72CC"}, {"hotpink", "#C53985"}, {"mediumslateblue", "#6E5DDF"},
     {"goldenrod", "#906B00"}, {"cornflowerblue", "#3470C8"}, {"silver", "#707070"}, {"gray", "#707070"},
     {"mediumpurple", "#7E5EC5"}, {"burlywood", "#8A6C3F"}, {"gold", "#866F00"}, {"cornsilk", "#77715B"},
     {"white", "#707070"}},
    // 2, #FF8080
    {{"green", "#004700"}, {"orangered", "#761800"}, {"dodgerblue", "#003C74"}, {"hotpink", "#78004B"},
     {"mediumslateblue", "#1E29A3"}, {"purple", "#6E0170"}, {"goldenrod", "#513700"}, {"firebrick", "#7E020C"},
     {"cornflowerblue", "#023C74"}, {"silver", "#3B3B3B"}, {"maroon", "#7E0100"}, {"gray", "#3B3B3B"},
     {"brown", "#7E0113"}, {"mediumpurple", "#41288B"}, {"burlywood", "#4E3816"}, {"gold", "#483B00"},
     {"cornsilk", "#423C22"}, {"white", "#3B3B3B"}, {"darkred", "#7E0300"}, {"darkgreen", "#004700"}},
    // 3, #80FF80
    {{"green", "#0E7600"}, {"orangered", "#C02E00"}, {"dodgerblue", "#0167B8"}, {"hotpink", "#BA257A"},
     {"mediumslateblue", "#5E52D4"}, {"goldenrod", "#826000"}, {"cornflowerblue", "#2866B2"}, {"silver", "#656565"},
     {"gray", "#656565"}, {"mediumpurple", "#7252BA"}, {"burlywood", "#806030"}, {"gold", "#766500"},
     {"cornsilk", "#6B664D"}, {"white", "#656565"}},
    // 4, #00BFFF
    {{"green", "#085000"}, {"orangered", "#871900"}, {"dodgerblue", "#004582"}, {"hotpink", "#880054"},
     {"mediumslateblue", "#3330AE"}, {"purple", "#7D007E"}, {"goldenrod", "#584100"}, {"firebrick", "#8F000F"},
     {"cornflowerblue", "#014582"}, {"silver", "#444444"}, {"gray", "#444444"}, {"brown", "#8B0E19"},
     {"mediumpurple", "#4C3194"}, {"burlywood", "#5C3F12"}, {"gold", "#534300"}, {"cornsilk", "#484533"},
     {"white", "#444444"}, {"darkgreen", "#015000"}},
    // 5, orange
    {{"green", "#045600"}, {"orangered", "#901A00"}, {"dodgerblue", "#004A88"}, {"hotpink", "#90005B"},
     {"mediumslateblue", "#3936B1"}, {"goldenrod", "#614400"}, {"firebrick", "#970311"},
     {"cornflowerblue", "#014A88"}, {"silver", "#494949"}, {"gray", "#494949"}, {"brown", "#91161D"},
     {"mediumpurple", "#533599"}, {"burlywood", "#604417"}, {"gold", "#574800"}, {"cornsilk", "#4E4A2A"},
     {"white", "#494949"}, {"darkgreen", "#025600"}},
    // 6, violet
    {{"green", "#054A00"}, {"orangered", "#7C1800"}, {"dodgerblue", "#004075"}, {"hotpink", "#7E004C"},
     {"mediumslateblue", "#2B2BA5"}, {"purple", "#730076"}, {"goldenrod", "#523B00"}, {"firebrick", "#84010D"},
     {"cornflowerblue", "#013E7E"}, {"silver", "#3E3E3E"}, {"gray", "#3E3E3E"}, {"brown", "#840014"},
     {"mediumpurple", "#462D88"}, {"burlywood", "#543A13"}, {"gold", "#4B3E00"}, {"cornsilk", "#453F25"},
     {"white", "#3E3E3E"}, {"darkred", "#840200"}, {"darkgreen", "#004A00"}},
    // 7, #A0A0A0
    {{"green", "#014100"}, {"orangered", "#6C1700"}, {"dodgerblue", "#003670"}, {"hotpink", "#6F0046"},
     {"mediumslateblue", "#12249D"}, {"purple", "#65006A"}, {"goldenrod", "#582B00"}, {"firebrick", "#750108"},
     {"cornflowerblue", "#003670"}, {"silver", "#373737"}, {"maroon", "#750100"}, {"gray", "#373737"},
     {"brown", "#750010"}, {"mediumpurple", "#3A2386"}, {"burlywood", "#4C3203"}, {"gold", "#423600"},
     {"cornsilk", "#3C380F"}, {"white", "#373737"}, {"darkred", "#750100"}, {"darkgreen", "#004100"}},
};

const char* const infobulle[17] = {
    "span.tip {",
    "position: relative;",
    "display: inline-block;",
    "cursor: pointer;",
    "border-bottom: 1px dotted #999; }",
    "span.tip span.tiptt {",
    "visibility: hidden;",
    "background-color: #fdf6e3;",
    "padding: 8px 12px;",
    "border-radius: 8px;",
    "border: 1px solid #ccc;",
    "white-space: nowrap;",
    "position: absolute;",
    "z-index: 10;",
    "bottom: 100%;",
    "left: 0%; }",
    "span.tip:hover span.tiptt, span.tip span.tiptt:hover { visibility: visible; }",
};

int IndiceTheme(int theme)
{
    return (theme >= 1 && theme <= 17) ? theme - 1 : 0;
}

const Theme& ThemeDe(int theme)
{
    return themes[IndiceTheme(theme)];
}

QByteArray Dans(const std::vector<Teinte>& table, const char* couleur)
{
    for (const Teinte& t : table) {
        if (qstrcmp(t.couleur, couleur) == 0)
            return t.lisible;
    }
    return QByteArray();
}

// A link's or a marker's colour as it reads on the theme's background.
QByteArray Lisible(int theme, const char* couleur)
{
    const QByteArray lisible = Dans(teintes[IndiceTheme(theme)], couleur);
    return lisible.isNull() ? QByteArray(couleur) : lisible;
}

// A link's colour at rest: it reads on the page and stands apart from the
// text.
QByteArray LienLisible(int theme, const char* couleur)
{
    const QByteArray apart = Dans(liensApart[IndiceTheme(theme)], couleur);
    return apart.isNull() ? Lisible(theme, couleur) : apart;
}

// A colour as it reads on mark 1 to 7.
QByteArray SurMarque(int marque, const char* couleur)
{
    const QByteArray lisible = Dans(teintesMarques[marque - 1], couleur);
    return lisible.isNull() ? QByteArray(couleur) : lisible;
}

QByteArray Nombre(int n)
{
    return QByteArray::number(n);
}

// The link classes of the texts besides the plain, reference and glossary
// links, with their colour at rest; under the pointer they all turn to
// dodger blue.
struct ClasseLien {
    const char* classe;
    const char* couleur;
};
const ClasseLien classesLiens[] = {
    {"article", "orangered"}, {"biographie", "purple"}, {"saint", "green"},
    {"journal", "goldenrod"}, {"groupe", "firebrick"}, {"lieu", "cornflowerblue"},
    {"lien", "darkblue"},
};

// The rules of a marked verse's span (class "marque1" to "marque7"): its
// text and everything coloured it may hold, read on the mark's colour.
void AjouterMarque(QList<QByteArray>& l, int marque, const Theme& t)
{
    const QByteArray s = "span.marque" + Nombre(marque) + " ";
    auto lien = [&](const QByteArray& a, const char* couleur) {
        return s + a + ":link, " + s + a + ":visited, " + s + a + ":active { color: " + SurMarque(marque, couleur)
            + "; }";
    };
    auto survol = [&](const QByteArray& a, const char* couleur) {
        return s + a + ":hover { color: " + SurMarque(marque, couleur) + "; }";
    };
    auto span = [&](const char* classe, const char* couleur) {
        return s + "span." + classe + " { color: " + SurMarque(marque, couleur) + "; }";
    };
    l << "span.marque" + Nombre(marque) + " { color: black; }"
      << lien("a", "green") << survol("a", "orangered")
      << lien("a.ref", t.aRef) << survol("a.ref", "orangered")
      << lien("a.glossaire", "mediumslateblue") << survol("a.glossaire", "orangered");
    for (const ClasseLien& c : classesLiens)
        l << lien("a." + QByteArray(c.classe), c.couleur) << survol("a." + QByteArray(c.classe), "dodgerblue");
    l << span("cn", t.cnVn) << span("vn", t.cnVn) << span("nn", t.nn) << span("note", t.spanNote)
      << span("jesus", "orangered") << span("hbr", "darkred") << span("grc", "darkgreen");
}

} // namespace

namespace data {

TaillesFeuille TaillesFeuilleStyles(int taille)
{
    const int b = (taille >= 1 && taille <= 12) ? corps[taille - 1] : 12;
    return {b, b * 5 / 3, b * 4 / 3, b * 10 / 9, b, b * 7 / 9, b * 2 / 3};
}

QString NomFeuilleStyles(int theme, int police, int taille)
{
    QString nom = (theme >= 1 && theme <= 17) ? QString::fromLatin1(themes[theme - 1].mot)
                                              : QStringLiteral("styles");
    if (police >= 1 && police <= 20)
        nom += QLatin1Char('_') + NomPolice(police).toLower();
    if (taille >= 1 && taille <= 12)
        nom += QLatin1Char('_') + QString::number(corps[taille - 1]);
    return nom + QStringLiteral(".css");
}

QByteArray ContenuFeuilleStyles(int theme, int police, int taille)
{
    const Theme& t = ThemeDe(theme);
    const TaillesFeuille s = TaillesFeuilleStyles(taille);
    const QByteArray b = Nombre(s.corps);
    QList<QByteArray> l;

    // The web view sets the whole page in the first family of the list it
    // has, and takes from fontconfig's fonts each character that family
    // lacks (the Hebrew accents of a note from "Ezra SIL").
    l << "body {"
      << "font-family: " + FamillesPolice(police) + ";"
      << "font-size: " + b + "px;"
      << QByteArray("color: ") + t.couleur + ";"
      << QByteArray("background-color: ") + t.fond + ";";
    if (t.image)
        l << QByteArray("background-image: url(\"images/") + t.image + "\");";
    l << "margin-top: 0%;" << "margin-bottom: 0%;" << "margin-left: 0%;" << "margin-right: 0%;"
      << "padding-top: 1%;" << "padding-bottom: 1%;" << "padding-left: 2%;" << "padding-right: 2%;"
      << "text-align: justify;"
      << "}";

    l << "p { text-indent: 0px; }"
      << "p.center { text-align: center; }"
      << "p.textindent { text-indent: " + b + "px; }"
      << "p.indent { margin-bottom: 0px; margin-left: 4%; margin-right: 4%; }"
      << "p.break { margin-top: 0px; margin-bottom: 0px; margin-left: 4%; margin-right: 4%; }"
      << "p.i { text-indent: " + b + "px; margin-bottom: 0px; }"
      << "p.b { text-indent: " + b + "px; margin-top: 0px; margin-bottom: 0px; }"
      << "p.a { margin-bottom: 0px; }"
      << "p.citation { text-indent: 0px; margin-left: 4%; margin-right: 4%; font-style: italic; }"
      << "p.box { text-align: center; }"
      << "p.sr { text-align: center; }"
      << "p.sc { font-variant: small-caps; }"
      << "p.csc { text-align: center; font-variant: small-caps; }"
      << "p.rsc { text-align: right; font-variant: small-caps; }"
      << "p.isc { text-indent: 20px; font-variant: small-caps; }"
      << QByteArray("p.note { color: ") + t.pNote + "; }"
      << "p.auteur { color: gray; }";

    const QByteArray survol = Lisible(theme, "orangered");
    l << "a:link, a:visited, a:active { color: " + LienLisible(theme, "green") + "; text-decoration: none; }"
      << "a:hover { color: " + survol + "; text-decoration: none; }"
      << "a.ref:link, a.ref:visited, a.ref:active { color: " + LienLisible(theme, t.aRef) + "; }"
      << "a.ref:hover { color: " + survol + "; text-decoration: none; }"
      << "a.glossaire:link, a.glossaire:visited, a.glossaire:active { color: "
             + LienLisible(theme, "mediumslateblue") + "; }"
      << "a.glossaire:hover { color: " + survol + "; text-decoration: none; }";
    const QByteArray survolClasses = Lisible(theme, "dodgerblue");
    for (const ClasseLien& lien : classesLiens) {
        const QByteArray c(lien.classe);
        l << "a." + c + ":link, a." + c + ":visited, a." + c + ":active { color: "
                + LienLisible(theme, lien.couleur) + "; }"
          << "a." + c + ":hover { color: " + survolClasses + "; text-decoration: none; }";
    }

    const int titres[6] = {s.h1, s.h2, s.h3, s.h4, s.h5, s.h6};
    for (int i = 0; i < 6; ++i)
        l << "h" + Nombre(i + 1) + " { color: " + (i < 2 ? t.h12 : t.h36) + "; font-size: "
                 + Nombre(titres[i]) + "px; text-align: center; text-indent: 0px; }";

    l << "span.jesus { color: orangered; }"
      << "span.citation { font-style: italic; }"
      << "span.cn { color: " + Lisible(theme, t.cnVn) + "; font-size: " + Nombre(s.h2)
             + "px; font-weight: bold; vertical-align: 30%; }"
      << "span.vn { color: " + Lisible(theme, t.cnVn) + "; font-size: " + Nombre(s.h5)
             + "px; font-weight: bold; vertical-align: 30%; }"
      << "span.nn { color: " + Lisible(theme, t.nn) + "; font-size: " + Nombre(s.h5)
             + "px; font-weight: bold; vertical-align: 30%; }"
      // The wood theme has always carried two blanks here; kept byte for byte.
      << QByteArray(theme == 10 ? "span.note {  color: " : "span.note { color: ") + t.spanNote + "; }"
      // Transliterations in a face without serifs, as drawn.
      << "span.trans { font-family : " + FamillesPolice(1) + "; }"
      << "span.sc { font-variant: small-caps; }"
      << "span.hbr { font-family: Ezra SIL; color: darkred; }"
      << "span.grc { color: darkgreen; }";

    for (const char* ligne : infobulle)
        l << ligne;

    l << "hr { height: 2px; background-color: gray; border-width: 0; }"
      << "table { text-indent: 0px; font-size: " + b + "px; }"
      << ".border { border-style: solid; border-color: black; border-width: 1px; border-radius: 5px; padding: 2px; }";
    if (t.cadres == Ivoire)
        l << ".background { color: black; background-color: ivory; border-style: solid; border-color: black; border-width: 1px; border-radius: 5px; padding: 2px; }"
          << ".highlight { color: gold; background-color: saddlebrown; border-style: solid; border-color: ivory; border-width: 1px; border-radius: 5px; padding: 2px; }";
    else
        l << ".background { color: black; background-color: silver; border-style: solid; border-color: black; border-width: 1px; border-radius: 5px; padding: 2px; }"
          << ".highlight { color: orangered; background-color: silver; border-style: solid; border-color: black; border-width: 1px; border-radius: 5px; padding: 2px; }";
    l << ".rehaut { color: black; background-color: #F7F7F7; font-weight: bold; text-align: center; border-style: solid; border-color: gray; border-width: 1px; border-radius: 7px; padding: 5px; -webkit-box-shadow: 5px 5px 10px gray; box-shadow: 5px 5px 10px gray; }"
      << "td.strong { background-color: black; color: white; padding: 5px; }"
      << ".cadre { border-style: solid; border-width: 1px; border-color: black; padding: 2px; }";

    auto cote = [](bool oui) { return QByteArray(oui ? "true" : "0"); };
    for (const Bord& bord : bords)
        l << QByteArray(".bord_") + bord.suffixe
                 + " { border-style: solid; border-width: 1px; border-color: black;"
                 + (bord.deuxBlancs ? "  " : " ") + "border-left: " + cote(bord.gauche)
                 + "; border-right: " + cote(bord.droit) + "; border-top: " + cote(bord.haut)
                 + "; border-bottom: " + cote(bord.bas) + "; padding: 2px; }";
    for (int marque = 1; marque <= 7; ++marque)
        AjouterMarque(l, marque, t);

    // The words a search found (search/surlignage.h): a highlighter's
    // yellow behind black text, kept in print. In every theme it stands
    // apart from the page's background, its text and the colour of the
    // Strong links that cover every word of some Bibles (the measure and
    // its thresholds are in the style sheet's test); on "Bleu uni", whose
    // links are pale yellow, the highlighter is orange.
    l << QByteArray("font.trouve { color: black; background-color: ") + (theme == 9 ? "darkorange" : "yellow")
             + "; border-radius: 3px; -webkit-print-color-adjust: exact; }";

    QByteArray contenu;
    for (int i = 0; i < l.size(); ++i) {
        if (i)
            contenu += '\n';
        contenu += l.at(i);
    }
    return contenu;
}

namespace {

// What stands at `chemin` when it is no regular file, in French ("un tube
// nommé"); empty for a regular file or nothing at all. Looked at without
// opening it: a pipe is never waited on.
QString AutreChoseQuUnFichier(const QString& chemin)
{
    struct stat etat;
    if (::lstat(QFile::encodeName(chemin).constData(), &etat) != 0 || S_ISREG(etat.st_mode))
        return QString();
    if (S_ISLNK(etat.st_mode))
        return QStringLiteral("un lien symbolique");
    if (S_ISDIR(etat.st_mode))
        return QStringLiteral("un dossier");
    if (S_ISFIFO(etat.st_mode))
        return QStringLiteral("un tube nommé");
    if (S_ISCHR(etat.st_mode) || S_ISBLK(etat.st_mode))
        return QStringLiteral("un périphérique");
    return QStringLiteral("un fichier spécial");
}

} // namespace

bool EcrireFeuilleStyles(int theme, int police, int taille)
{
    const QString nom = NomFeuilleStyles(theme, police, taille);
    // The page writer refuses such a name without opening it, and would
    // then say that the folder cannot be written, which it well may be.
    const QString chemin = resDir + QLatin1Char('/') + nom;
    const QString autre = AutreChoseQuUnFichier(chemin);
    if (!autre.isEmpty()) {
        outils::SignalerPlacePrise(
            QStringLiteral("LA FEUILLE DE STYLE NE PEUT PAS ÊTRE ÉCRITE !<br>« ")
            + QDir::toNativeSeparators(QDir::cleanPath(chemin)).toHtmlEscaped() + QStringLiteral(" » : ") + autre
            + QStringLiteral(" est à sa place, pas un fichier ordinaire ; il est laissé tel quel."));
        return false;
    }
    return EcrireFichier(nom, ContenuFeuilleStyles(theme, police, taille));
}

void SupprimerFeuilleStyles()
{
    const QString chemin = resDir + QLatin1Char('/')
        + NomFeuilleStyles(selections.selectedTheme, selections.selectedPolice, selections.selectedTaille);
    // Only the sheet the program wrote goes: what else took its name was
    // said to be left as it is, and is, as at the exit.
    if (AutreChoseQuUnFichier(chemin).isEmpty())
        QFile::remove(chemin);
}

} // namespace data
