/*
 * Turns XHTML pages into HTML with three byte-level passes. Each pass scans the page left to
 * right, rewrites the patterns it knows and copies every other byte. The first pass handles
 * paragraphs, small caps, italic, bold, note calls, reference spans and lettered note calls. The
 * second handles apostrophes, no-break spaces, commas and coloured spans, and the third wraps note
 * divs in blockquotes. Each pass reads the previous pass's output. data::ConversionXHTML lists a
 * folder's .xhtml pages, writes each converted page beside it under an .html name, and stops at
 * the first page that fails.
 */
#include "tools/xhtml.h"

#include "modules/conteneur.h"
#include "tools/fichiers.h"
#include "tools/octets.h"

#include <QFileInfo>

namespace outils {

namespace {

// Copies the content of a span from `i` (just after its opening tag) up to
// its matching "</span>", which is replaced by `fermeture`; returns the
// position after that "</span>". Nested spans are counted by `ouvrante`
// ("<span" counts any span tag, "<span>" only a bare one). When the page
// ends first, the rest is copied and no closing tag is written.
template <int N>
int CopierContenuSpan(const QByteArray& page, int i, const char (&ouvrante)[N],
                      const QByteArray& fermeture, QByteArray& sortie)
{
    // The opening tag the caller has just consumed counts as depth 1.
    int profondeur = 1;
    const int n = page.size();
    while (i < n) {
        // On a match, Prendre moves i past the text, which is why only the last branch advances i
        // by hand.
        if (Prendre(page, i, ouvrante)) {
            ++profondeur;
            sortie += ouvrante;
        } else if (Prendre(page, i, "</span>")) {
            // Example with ouvrante "<span": in "a<span x>b</span>c</span>" the depth goes to 2 at
            // the inner tag, back to 1 at its close, which is copied unchanged, and to 0 at the
            // last close, which is written as fermeture.
            if (--profondeur == 0) {
                sortie += fermeture;
                return i;
            }
            sortie += "</span>";
        } else {
            sortie += page.at(i++);
        }
    }
    return n;
}

// Copies from `i` up to, not including, the next `fin` (or to the end);
// returns the position of `fin`, or the end.
int CopierJusqua(const QByteArray& page, int i, const QByteArray& fin, QByteArray& sortie)
{
    int p = page.indexOf(fin, i);
    if (p < 0)
        p = page.size();
    // Appends the whole run in one call rather than byte by byte.
    sortie.append(page.constData() + i, p - i);
    return p;
}

// A note call, `i` just after `<a href="#`: a superscript number becomes a note number,
// a link without one disappears with its text.
int AppelNote(const QByteArray& page, int i, QByteArray& sortie)
{
    const int n = page.size();
    const int finLien = page.indexOf("</a>", i);
    const int sup = page.indexOf("<sup>", i);
    // A <sup> counts only if it comes before this link's </a>, that is, if it lies inside the
    // link.
    if (sup >= 0 && (finLien < 0 || sup < finLien)) {
        sortie += "<span class=\"nn\">";
        // 5 is the length of "<sup>". The number between the tags goes into the nn span.
        const int finSup = CopierJusqua(page, sup + 5, "</sup>", sortie);
        sortie += "</span>";
        // The "</sup>" and the link's "</a>" after it.
        return qMin(n, finSup + 6 + 4);
    }
    // With no superscript, the link and its text are skipped by jumping past the 4 bytes of
    // "</a>".
    if (finLien >= 0)
        return finLien + 4;
    return n;
}

QByteArray Passe1(const QByteArray& page)
{
    // Room for twice the page plus one byte, because rewrites lengthen the text: "<p>" (3 bytes)
    // becomes a 22-byte tag. The size is computed in 64 bits so that doubling a large page cannot
    // overflow int.
    QByteArray sortie = SortieReservee(qint64(page.size()) * 2 + 1);
    const int n = page.size();
    int i = 0;
    while (i < n) {
        LimiterSortie(sortie.size());
        // A space or newline right before "</p>" is dropped: "</p>" is written and i skips that
        // byte plus the four of "</p>", five in all.
        if ((page.at(i) == ' ' || page.at(i) == '\n') && Commence(page, i + 1, "</p>")) {
            sortie += "</p>";
            i += 5;
        } else if (Prendre(page, i, "<p>")) {
            sortie += "<p class=\"textindent\">";
        } else if (Prendre(page, i, "<span style=\"font-variant:small-caps\">")) {
            sortie += "<span class=\"sc\">";
        } else if (Prendre(page, i, "<span style=\"font-style:italic\">")) {
            sortie += "<i>";
            // The span's own "</span>" becomes "</i>". Nested spans are copied unchanged, since i
            // jumps past them and this pass does not revisit them.
            i = CopierContenuSpan(page, i, "<span", "</i>", sortie);
        } else if (Prendre(page, i, "<span style=\"font-weight:bold\">")) {
            sortie += "<b>";
            i = CopierContenuSpan(page, i, "<span", "</b>", sortie);
        } else if (Prendre(page, i, "<a href=\"#")) {
            // AppelNote returns the position after the link, so the link's text never reaches the
            // plain copy below.
            i = AppelNote(page, i, sortie);
        } else if (Prendre(page, i, "<span class=\"refbib\">")) {
            const int fin = CopierJusqua(page, i, "</span>", sortie);
            // The reference span loses its tags and keeps its text. 7 is the length of "</span>".
            i = qMin(n, fin + 7);
        } else if (Prendre(page, i, "<span class=\"alph\"><a href=\"#")) {
            // Keeps only the text between the inner link's ">" and the next "<", then skips 4
            // bytes, which is "</a>" when that tag follows. The alph span's own "</span>" stays in
            // the page and so closes the nn span written here.
            const int chevron = page.indexOf('>', i);
            sortie += "<span class=\"nn\">";
            if (chevron < 0) {
                i = n;
            } else {
                const int fin = CopierJusqua(page, chevron + 1, "<", sortie);
                i = qMin(n, fin + 4);
            }
        } else {
            sortie += page.at(i++);
        }
    }
    return sortie;
}

QByteArray Passe2(const QByteArray& page)
{
    QByteArray sortie = SortieReservee(qint64(page.size()) * 2 + 1);
    const int n = page.size();
    int i = 0;
    while (i < n) {
        LimiterSortie(sortie.size());
        if (page.at(i) == '\'') {
            // Each byte ' becomes the UTF-8 right single quotation mark, wherever it appears.
            sortie += "’";
            ++i;
        } else if (Prendre(page, i, "\xC2\xA0")) {
            sortie += "&nbsp;";
        } else if (Prendre(page, i, ",</i>")) {
            sortie += "</i>,";
        } else if (Prendre(page, i, "<span class=\"cb\">")) {
            sortie += "<font color=\"darkblue\">";
            i = CopierContenuSpan(page, i, "<span", "</font>", sortie);
        } else if (Prendre(page, i, "<span class=\"ca\">")) {
            sortie += "<font color=\"darkviolet\">";
            // Here only bare "<span>" tags count for nesting. If a ca span holds "<span
            // class=...>", that tag's "</span>" ends the ca span and is written as "</font>".
            i = CopierContenuSpan(page, i, "<span>", "</font>", sortie);
        } else {
            sortie += page.at(i++);
        }
    }
    return sortie;
}

QByteArray Passe3(const QByteArray& page)
{
    QByteArray sortie = SortieReservee(qint64(page.size()) * 2 + 1);
    const int n = page.size();
    int i = 0;
    while (i < n) {
        LimiterSortie(sortie.size());
        // Matched without its closing ">", so note divs with more attributes are taken too. The
        // content starts after the next ">".
        if (Prendre(page, i, "<div class=\"fnot\"")) {
            sortie += "<blockquote><p class=\"note\">";
            const int chevron = page.indexOf('>', i);
            // With no ">" or no "</div>", the pass returns what it has written so far, ending with
            // the opened blockquote, and the rest of the page is not copied.
            if (chevron < 0)
                break;
            const int fin = CopierJusqua(page, chevron + 1, "</div>", sortie);
            if (fin >= n)
                break;
            sortie += "</p></blockquote>";
            // 6 is the length of "</div>".
            i = fin + 6;
        } else {
            sortie += page.at(i++);
        }
    }
    return sortie;
}

} // namespace

QByteArray ConvertirPageXHTML(const QByteArray& page)
{
    // The order matters: Passe2 relies on the "</i>" tags that Passe1 writes, and Passe3 gets a
    // page whose apostrophes are already turned.
    return Passe3(Passe2(Passe1(page)));
}

} // namespace outils

namespace data {

QString ConversionXHTML(const QString& dossier)
{
    QStringList pages;
    // The lambda keeps the entries whose file names end in ".xhtml".
    outils::ListerDossier(
        dossier, [](const QFileInfo& e) { return e.fileName().endsWith(QLatin1String(".xhtml")); }, pages);

    QStringList journal;
    for (const QString& page : pages) {
        const QString nom = QFileInfo(page).fileName();
        // Drops the last five characters, "xhtml", and appends "html": "a.xhtml" gives "a.html".
        const QString sortie = page.left(page.size() - 5) + QStringLiteral("html");
        QString probleme;
        // On each failure the lambda sets probleme itself and returns false. SansAbandon is given
        // the same pointer.
        const bool converti = outils::SansAbandon(&probleme, [&] {
            QByteArray octets;
            // An empty file is treated as a failure, just like one that cannot be read.
            if (!outils::LireFichier(page, octets) || octets.isEmpty()) {
                probleme = QStringLiteral("fichier vide ou illisible");
                return false;
            }
            if (!outils::EcrireFichierSur(sortie, outils::ConvertirPageXHTML(octets))) {
                probleme = QStringLiteral("impossible d'écrire ") + QFileInfo(sortie).fileName();
                return false;
            }
            return true;
        });
        if (!converti) {
            journal.append(nom + QStringLiteral(" : ") + probleme + QStringLiteral(", conversion arrêtée"));
            // The first failure ends the run. Pages after it are left unconverted, and the failure
            // line is the log's last line.
            break;
        }
        journal.append(nom + QStringLiteral(" -> ") + QFileInfo(sortie).fileName());
    }
    // One line per page converted, "nom -> sortie", followed by the failure line if there was one.
    return journal.join(QLatin1Char('\n'));
}

} // namespace data
