#pragma once
// The display filter of module HTML and the rewriting of module links.
//
// Before module text goes into a page it is filtered by the window's
// display-option string: nine characters, one per kind of element (titles,
// section references, verse and chapter numbers, notes and introductions,
// note numbers, images, boxes, reference links, glossary links). A '0'
// removes that kind of element; any other character, or a missing one,
// keeps it. Every link target is rewritten on the way: a module link such
// as "r.php?v=LSG&r=JHN3.16" becomes the internal link "r*LSG*JHN3.16" that
// the link dispatcher understands.
//
// The filter also keeps module text from steering or freezing the page it
// goes into: it drops <base>, <meta> (but a UTF-8 charset), frames,
// <object>, <embed>, <applet>, <noscript>, <svg> and <math> tags, <audio>,
// <video>, <source> and <track> (the text inside objects and the like
// stays, as their fallback), <script>,
// <iframe>, <noembed> and <noframes> with their content, every on*
// attribute, every javascript: or vbscript: address, and any <link> that
// leads out of the page's folder, the resources folder. A '<' inside
// <style>, <title>, <textarea> or <xmp> becomes "&lt;", so that no tag can
// hide there. Tags that would nest deeper than ImbricationMax are dropped
// with their end tags; their text stays.
//
// No rule makes the text longer but that one, so the result is never much
// larger than the source.

#include <QByteArray>
#include <QList>

#include <climits>

namespace data {

// Deepest nesting of elements that a page from module, book or note text
// may reach. Real pages nest a few dozen deep, but the verse and entry
// markers ("<v/>", "<c v="N"/>") nest too, as the engine reads them: a
// commentary of the Psalms with an entry for every verse reaches 2,461.
// The engine's time grows about as the square of the depth; at this one it
// spends about a third of a second more on a page.
constexpr int ImbricationMax = 5000;

// The same for each piece of a page that sets many pieces one after the
// other (see Equilibrer). Real pieces nest a few levels deep, the verse
// markers of a reading-plan passage a hundred or so; a piece this deep
// costs the web view about as much as the same bytes of real text, where
// one nesting ImbricationMax deep costs it a tenth of a second.
constexpr int ImbricationPieceMax = 500;

// How deep the elements of an HTML text nest, counted as the web engine
// builds them: void elements (br, img, hr, meta, input, link, col, area,
// wbr, source…) and elements the engine closes by itself when the next one
// comes (p, li, dt, dd, tr, td, th, option) do not count; an end tag
// closes up to its matching open element; comments, <!DOCTYPE> and the
// content of script, style and the other raw-text elements are not tags. A
// self-closed tag ("<x/>") nests outside SVG and MathML, as the engine
// ignores the slash there. The count stops once past `borne`, and then
// gives borne + 1.
int ProfondeurImbrication(const QByteArray& html, int borne = INT_MAX - 1);

// What laying out an HTML text costs the web view, counted in elements.
// The view's time grows with the elements of a page; but elements set side
// by side in one paragraph (between two blocks or line breaks) cost it more
// the more of them there are, for it lays the paragraph out again and again
// while the page comes in: one paragraph of 100,000 <span> kept it busy for
// minutes, where the same elements in paragraphs of a hundred take it a
// second or two. So each element counts one, and a paragraph of n elements
// side by side adds n² / ParagrapheDouble (at that many, each of them costs
// twice as much). The paragraphs are read from the tags as the engine shows
// them by default (blocks such as p, div, li or td, and br, begin a line);
// a text whose style could show them otherwise (a `display` that is not a
// block's, an imported or linked style sheet, a "hidden" line break) is
// counted as if all its elements stood in one paragraph.
constexpr qint64 ParagrapheDouble = 400;

// The most that a page of the user's, or a module's or a note's text, may
// weigh so: far above real text (Spurgeon's commentary of the whole book of
// the Psalms, 13 MB, weighs about 86,000, a chapter of a Bible at most
// about 6,000), and a page at this weight costs the view a few seconds at
// most, whatever its shape (bench_ui_elements).
constexpr qint64 MiseEnPageMax = 500000;

struct MiseEnPage {
    // The elements the engine makes of the text.
    qint64 elements = 0;
    // Their weight, as the tags place them in paragraphs.
    qint64 poids = 0;
    // The text's own style (a style element, a style attribute) may show
    // its elements otherwise than their tags say; so may a `hidden`
    // attribute on a line break or a block.
    bool styleAffichage = false;
    // The address of each style sheet the text links, as written; and
    // whether a <base> may make them lead elsewhere.
    QList<QByteArray> feuilles;
    bool base = false;

    // The weight that counts: all in one paragraph when the style may
    // undo the paragraphs.
    qint64 Poids(bool affichageModifie) const;
};

// The weight of `html`. The count stops once the weight as the tags place
// them is past `borne`.
MiseEnPage MesurerMiseEnPage(const QByteArray& html, qint64 borne = MiseEnPageMax);
// What `elements` weigh all in one paragraph.
qint64 PoidsUnParagraphe(qint64 elements);
// Whether a style sheet (or a style attribute's value) may show elements
// otherwise than as blocks: a `display` whose value is not a block's, an
// @import, or an escape that could spell either.
bool StyleChangeAffichage(const QByteArray& css);

// What a module's or a note's text too heavy to lay out becomes in its page
// (see MiseEnPageMax): one French sentence, in place of the whole text.
extern const char* const TexteTropLourd;

// The source with the switched-off elements removed and every href value
// rewritten; verse markers "<v/>" stay. An empty (or null) source gives an
// empty result. A result that weighs more than MiseEnPageMax to lay out
// (style sheets it links counted as undoing its paragraphs) is replaced by
// TexteTropLourd in a paragraph.
QByteArray Filtrer(const QByteArray& source, const QByteArray& options);

// The same, and every verse marker "<v/>" is dropped.
QByteArray FiltrerVSlash(const QByteArray& source, const QByteArray& options);

// The bytes of an href value that the filter keeps and rewrites (the rest
// of a longer value is dropped): room for a link to the longest name that
// a container can hold, 511 bytes, with its keys, its module's code and
// its folder ("d.php?d=DIC&amp;e=A/" and 504 bytes of name).
constexpr int LongueurLienMax = 1023;

// A link of module text as the filter writes it into a page.
struct LienTexte {
    QByteArray valeur;   // the href value as the text writes it (its first LongueurLienMax bytes)
    QByteArray adresse;  // the address the engine reads there (see Substituer)
    QByteArray cible;    // the target the page holds: the value rewritten by Substituer
};
// The links of `texte` as the filter reads them, in their order: the href
// of every <a> element, read as the web engine reads an attribute (the
// names in any case, the value between double quotes, single quotes or
// none, blanks around its '=', the first href of a tag the one that
// counts). What the filter drops is not there (a link inside a script, an
// href that runs one).
QList<LienTexte> LiensTexte(const QByteArray& texte);

// A picture of module text as the filter keeps it in a page, in any form
// the engine loads one: the src of an <img> (or <image>) element or of an
// <input type="image">, each address of an <img>'s srcset, the background
// of a body or of a table or one of its parts, a url() of a style
// attribute or of a <style> element (not a font's, in @font-face). Or a
// style sheet: the href of a <link rel="stylesheet">, the address of a
// <style> element's @import.
struct ImageTexte {
    QByteArray valeur;     // as the text writes it (an address of a srcset or of CSS as the engine reads it)
    QByteArray adresse;    // the address the engine loads, read as for a link
    bool feuille = false;  // a style sheet
    bool fond = false;     // the background attribute of a <body>
};
// The links of `texte`, as LiensTexte gives them, and its pictures, in
// their order, in one walk.
void LiensEtImagesTexte(const QByteArray& texte, QList<LienTexte>& liens, QList<ImageTexte>& images);
// The link of an <a> whose href is `valeur` written between double quotes
// (it holds none), as LiensTexte gives it, without a walk of its tag.
LienTexte LienEntreGuillemets(const QByteArray& valeur);

// Where the values of a module link (the address as the engine reads it,
// "d.php?d=DIC&e=A/ABBA.html#sens") end and its fragment begins, as
// Substituer reads it: its length when it has none.
int FinValeursLien(const QByteArray& adresse);

// A piece of filtered text made a block of its own, for the pages that set
// many pieces one after the other (grouped hits, comparisons, references,
// commentaries, the reading plan, the search in a library book): what the
// piece leaves open is closed at its end, an end tag that closes nothing
// the piece opened goes (but "</p>" and "</br>", an empty paragraph and a
// line break to the engine), a tag or comment cut off at its end goes, and
// tags that would nest deeper than `profondeurMax` go with their end tags,
// their text kept. The piece can then neither swallow nor close the page's
// own markup, nor leave the engine anything to carry into the next piece:
// the formatting elements a piece leaves open are opened again by the
// engine in every block that follows, and piled up across the page far
// past the limit that bounds each piece on its own. `html` is text the
// filter gave (no script, plaintext, svg or math); an empty (or null) text
// is given back as it is.
QByteArray Equilibrer(const QByteArray& html, int profondeurMax = ImbricationPieceMax);

} // namespace data

// The internal link for a link target, read as the engine reads an href
// (its character references decoded, "&#38;" and "&amp;" as '&',
// "&Egrave;" as 'È'; the blanks around it trimmed; tabs and line ends
// dropped) and its accents composed: for a module link (c, d, g, h, i, k, l
// or r followed by ".php?") the letter, then its values, each preceded by
// '*'; any other target unchanged, as written. The fragment ("#sens") is no
// part of a module link (a dictionary's link names a file: its fragment
// comes after the name's ".html", and a '#' before is the name's). The
// pairs are joined by '&' before their key; any other '&' is the value's,
// and so are '?' and '#', each written as a web address writes it ("%26",
// "%3F", "%23") so that the link's readers, which take the address's
// decoded path, find the value whole. A link whose keys name
// what its readers take (r: v and r, or one value alone under either;
// g: v, g; h: c, f; d: d, e; i: b, g, the one of the two it lacks written
// empty; l: p, and b for another book), each once, gives its values in
// that order, whatever the order it writes them in, and without its other
// keys: "l.php?p=5&b=TK_IJC" as "l*TK_IJC*5", "i.php?g=Agape" as
// "i**Agape", "d.php?d=DIC" as "d*DIC*", "r.php?r=JHN3.16" as
// "r**JHN3.16", "r.php?x=1&r=JHN3.16&v=KJV" as "r*KJV*JHN3.16".
// Any other gives its values in their order, whatever their keys
// ("r.php?v=KJV&x=JHN3.16" as "r*KJV*JHN3.16"): one
// that writes a key twice ("d.php?d=DIC&d=&e=…" as "d*DIC**…"). A key written in capitals where a
// pair begins ("d.php?d=DIC&E=…") is no key: the link is read by place,
// the key kept after its '*' with its '=' ("d*DIC*E=…"), so that its
// readers say it leads nowhere.
QByteArray Substituer(const QByteArray& href);

// The keys that Substituer reads a module link of letter `lettre` by,
// when it reads it by their names, in the order of its internal link's
// values ("de" for 'd'); "" for a letter whose links it reads by the place
// of their values.
const char* ClesLienModule(char lettre);
