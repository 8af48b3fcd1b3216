/*
 * Turns the Bible references of HTML pages into reference links. GenererLiens reads a page and
 * drops the reference links it already holds (SupprimerLiensReferences), so a page can be
 * processed again without links nesting. It decodes the page with DecoderUtf8 so that bytes which
 * are not UTF-8 survive. It then links each book name followed by chapter and verse numbers
 * (LierReferences, with FinPartieLiee and ReecrireReference), encodes the page back with
 * EncoderUtf8 and replaces the file whole. RapportGenererLiens runs this over one page or a whole
 * tree and sums the counts.
 */
#include "tools/liens.h"

#include "model/livres.h"
#include "modules/balisage.h"
#include "modules/conteneur.h"
#include "search/caracteres.h"
#include "tools/fichiers.h"
#include "tools/nomslivres.h"
#include "tools/octets.h"

#include <QStringList>

namespace outils {

namespace {

const QString nbsp = QStringLiteral("&nbsp;");
const QChar tiretDemiCadratin(0x2013);
const QChar tiretCadratin(0x2014);

bool EstCaractereMot(QChar c)
{
    return find::TypeUnite(c.unicode()) != find::Separateur;
}

bool EstOrdinal(const QString& mot)
{
    // These are the ordinals that may open a book name. LierReferences joins such a word to the
    // next one ("1 Jn") before asking NumeroLivre.
    return mot == QLatin1String("1") || mot == QLatin1String("2") || mot == QLatin1String("3")
        || mot == QLatin1String("I") || mot == QLatin1String("II") || mot == QLatin1String("III");
}

bool CommenceTexte(const QString& texte, int i, const QString& motif)
{
    return i + motif.size() <= texte.size() && texte.midRef(i, motif.size()) == motif;
}

bool EstCaractereReference(QChar c)
{
    const ushort u = c.unicode();
    // These are the characters that may follow a book name inside a reference: digits, the
    // separators of chapters, verses and ranges, blanks and the "s" of "16s" or "16ss". An "s"
    // opening an ordinary word is taken too; FinPartieLiee later leaves it outside the link.
    return (u >= '0' && u <= '9') || u == ' ' || u == '.' || u == ',' || u == ';' || u == ':'
        || u == '-' || u == 's' || c == tiretDemiCadratin || c == tiretCadratin;
}

// The reference as the link's address writes it: ":" becomes ".", dashes
// "-", blanks vanish, "16s" becomes "16-17" and "16ss" "16-".
QString ReecrireReference(const QString& partie)
{
    // Traced: " 3:16s." gives "3", then "." for ":", then "3.16" with "16" as the current number,
    // then "-17" for the "s" with its "." skipped, so "3.16-17".
    QString ecrit;
    QString nombre;
    const int n = partie.size();
    int i = 0;
    while (i < n) {
        const QChar c = partie.at(i);
        // A non-breaking space entity counts as a blank: it is skipped whole and ends the number
        // being read.
        if (c == QLatin1Char('&') && CommenceTexte(partie, i, nbsp)) {
            nombre.clear();
            i += nbsp.size();
            continue;
        }
        // A leading "." (the dot after an abbreviated book name, "Jn. 3") is dropped. Any later
        // "." falls to the last branch and is kept.
        if (c == QLatin1Char(' ') || (c == QLatin1Char('.') && i == 0)) {
            nombre.clear();
        } else if (c == tiretDemiCadratin || c == tiretCadratin) {
            ecrit += QLatin1Char('-');
            nombre.clear();
        } else if (c == QLatin1Char(':')) {
            ecrit += QLatin1Char('.');
            nombre.clear();
        } else if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            ecrit += c;
            nombre += c;
        } else if (c == QLatin1Char('s') && i + 1 < n && partie.at(i + 1) == QLatin1Char('s')) {
            ecrit += QLatin1Char('-');
            ++i;
            if (i + 1 < n && partie.at(i + 1) == QLatin1Char('.'))
                ++i;
        } else if (c == QLatin1Char('s')) {
            // A single "s" means the verse and the next one, so the number just read is
            // incremented: "16s" gives "16-17". An "s" with no number just before it writes
            // nothing.
            if (!nombre.isEmpty()) {
                ecrit += QLatin1Char('-') + QString::number(nombre.toLongLong() + 1);
                nombre.clear();
                if (i + 1 < n && partie.at(i + 1) == QLatin1Char('.'))
                    ++i;
            }
        } else {
            ecrit += c;
            nombre.clear();
        }
        ++i;
    }
    return ecrit;
}

// Index within the run of the last character of the linked part: the last
// digit, with a final "s", "s.", "ss" or "ss." after it.
int FinPartieLiee(const QString& suite)
{
    // Digits are searched from the end, so trailing commas, blanks or dashes stay outside the
    // link. No digit at all gives -1, and the caller copies the run unlinked. In " 3:16s." the
    // last digit is at 4, and the "s." after it makes the end 6.
    int d = suite.size() - 1;
    while (d >= 0 && !(suite.at(d) >= QLatin1Char('0') && suite.at(d) <= QLatin1Char('9')))
        --d;
    if (d < 0)
        return -1;
    auto est = [&](int k, char c) { return k < suite.size() && suite.at(k) == QLatin1Char(c); };
    int fin = d;
    if (est(d + 1, 's')) {
        fin = d + 1;
        if (est(d + 2, '.'))
            fin = d + 2;
        else if (est(d + 2, 's'))
            fin = est(d + 3, '.') ? d + 3 : d + 2;
    }
    return fin;
}

} // namespace

QByteArray SupprimerLiensReferences(const QByteArray& page)
{
    QByteArray sortie;
    sortie.reserve(page.size());
    bool dansLien = false;
    const int n = page.size();
    int i = 0;
    while (i < n) {
        // Two kinds of opening tag are removed: links of the star form and links that
        // LierReferences writes. Only the tag goes; its text stays. The next "</a>" after such a
        // tag is dropped with it, and any other "</a>" is copied.
        if (Commence(page, i, "<a href=\"*") || Commence(page, i, "<a class=\"ref\"")) {
            const int chevron = page.indexOf('>', i);
            i = chevron < 0 ? n : chevron + 1;
            dansLien = true;
        } else if (Commence(page, i, "</a>")) {
            if (!dansLien)
                sortie += "</a>";
            dansLien = false;
            i += 4;
        } else {
            sortie += page.at(i++);
        }
    }
    return sortie;
}

QString LierReferences(const QString& texte, const QString& abreviation, bool nomsLongs,
                       int& nombre)
{
    QString sortie;
    sortie.reserve(texte.size() + texte.size() / 4);
    nombre = 0;
    const int n = texte.size();
    int i = 0;
    while (i < n) {
        // This is checked at each step, so a runaway output throws SortieTropGrande. GenererLiens
        // turns that into a reported failure with the file untouched.
        LimiterSortie(sortie.size());
        const QChar c = texte.at(i);
        if (c == QLatin1Char('&') || c == QLatin1Char('<')) {
            // Entities and tags are copied whole and never searched.
            int fin = texte.indexOf(c == QLatin1Char('&') ? QLatin1Char(';') : QLatin1Char('>'), i);
            if (fin < 0)
                fin = n;
            sortie += texte.midRef(i, fin - i);
            i = fin;
            continue;
        }
        if (!EstCaractereMot(c)) {
            sortie += c;
            ++i;
            continue;
        }
        int j = i;
        while (j + 1 < n && EstCaractereMot(texte.at(j + 1)))
            ++j;
        QString mot = texte.mid(i, j - i + 1);
        // An ordinal followed by one blank or one &nbsp; is joined with the next word, blank
        // included, so that NumeroLivre sees the whole book name. Without a blank the ordinal
        // stays alone.
        if (EstOrdinal(mot)) {
            int suite = -1;
            if (j + 1 < n && texte.at(j + 1) == QLatin1Char(' '))
                suite = j + 2;
            else if (CommenceTexte(texte, j + 1, nbsp))
                suite = j + 1 + nbsp.size();
            if (suite >= 0) {
                int fin = suite;
                while (fin < n && EstCaractereMot(texte.at(fin)))
                    ++fin;
                mot = texte.mid(i, fin - i);
                j = fin - 1;
            }
        }
        const int livre = NumeroLivre(mot);
        if (livre == 0) {
            sortie += mot;
            i = j + 1;
            continue;
        }
        // The run after the name takes reference characters and &nbsp; entities. It stops at the
        // first tag, other entity or letter other than "s".
        int k = j + 1;
        while (k < n) {
            if (CommenceTexte(texte, k, nbsp))
                k += nbsp.size();
            else if (EstCaractereReference(texte.at(k)))
                ++k;
            else
                break;
        }
        const QString suite = texte.mid(j + 1, k - j - 1);
        const int fin = FinPartieLiee(suite);
        if (fin < 0) {
            sortie += mot + suite;
            i = k;
            continue;
        }
        // For a book name followed by " 3:16, et", the run is " 3:16, ". The linked part is "
        // 3:16", its address ends in the book's abbreviation and "3.16", and ", " is copied after
        // the closing tag.
        const QString partie = suite.left(fin + 1);
        sortie += QStringLiteral("<a class=\"ref\" href=\"r.php?v=") + abreviation
            + QStringLiteral("&r=") + data::AbbreviationLivre(livre) + ReecrireReference(partie)
            + QStringLiteral("\">");
        // The visible text either keeps the words as written or uses the book's full name. In the
        // second case, a leading dot of the part is replaced by the space after that name.
        if (!nomsLongs)
            sortie += mot + partie;
        else if (partie.startsWith(QLatin1Char('.')))
            sortie += NomLivre(livre) + QLatin1Char(' ') + partie.midRef(1);
        else
            sortie += NomLivre(livre) + partie;
        sortie += QStringLiteral("</a>") + suite.midRef(fin + 1);
        ++nombre;
        i = k;
    }
    return sortie;
}

// Decodes UTF-8 without losing a byte. Lead bytes C0, C1 and F5 to FF, overlong forms, surrogates
// and points above U+10FFFF are refused, and each refused byte is kept on its own. A page partly
// in another encoding therefore comes back unchanged from EncoderUtf8.
QString DecoderUtf8(const QByteArray& octets)
{
    QString texte;
    texte.reserve(octets.size());
    const int n = octets.size();
    const auto* o = reinterpret_cast<const unsigned char*>(octets.constData());
    int i = 0;
    while (i < n) {
        const unsigned char b = o[i];
        int longueur = 0;
        uint point = 0;
        uint minimum = 0;
        if (b < 0x80) {
            texte += QChar(b);
            ++i;
            continue;
        } else if (b >= 0xC2 && b <= 0xDF) {
            longueur = 2; point = b & 0x1F; minimum = 0x80;
        } else if (b >= 0xE0 && b <= 0xEF) {
            longueur = 3; point = b & 0x0F; minimum = 0x800;
        } else if (b >= 0xF0 && b <= 0xF4) {
            longueur = 4; point = b & 0x07; minimum = 0x10000;
        }
        // The sequence must be whole, and each continuation byte must be of the form 10xxxxxx. The
        // minimum then rejects overlong forms, such as E0 80 80 for U+0000.
        bool valide = longueur > 0 && i + longueur <= n;
        for (int k = 1; valide && k < longueur; ++k) {
            if ((o[i + k] & 0xC0) != 0x80)
                valide = false;
            else
                point = (point << 6) | (o[i + k] & 0x3F);
        }
        valide = valide && point >= minimum && point <= 0x10FFFF
            && !(point >= 0xD800 && point <= 0xDFFF);
        if (!valide) {
            // A byte that does not decode: kept as a lone low surrogate.
            texte += QChar(0xDC00 + b);
            ++i;
            continue;
        }
        // A point above U+FFFF takes two QChars, as a surrogate pair.
        if (point >= 0x10000) {
            texte += QChar(QChar::highSurrogate(point));
            texte += QChar(QChar::lowSurrogate(point));
        } else {
            texte += QChar(point);
        }
        i += longueur;
    }
    return texte;
}

QByteArray EncoderUtf8(const QString& texte)
{
    QByteArray octets;
    octets.reserve(texte.size() + texte.size() / 4);
    const int n = texte.size();
    for (int i = 0; i < n; ++i) {
        uint u = texte.at(i).unicode();
        if (u >= 0xDC80 && u <= 0xDCFF) {
            // A byte kept by DecoderUtf8.
            octets += static_cast<char>(u - 0xDC00);
            continue;
        }
        // A well-formed surrogate pair is joined into one code point before encoding.
        if (QChar::isHighSurrogate(u) && i + 1 < n && texte.at(i + 1).isLowSurrogate())
            u = QChar::surrogateToUcs4(static_cast<ushort>(u), texte.at(++i).unicode());
        // A lone surrogate becomes U+FFFD there.
        balisage::AjouterUtf8(u, octets);
    }
    return octets;
}

// Returns the number of links written, or 0 when the page could not be read or written or the work
// was refused for its size or for lack of memory. In each of these cases the file keeps its old
// content.
int GenererLiens(const QString& fichier, const QString& abreviation, bool nomsLongs, QString* probleme)
{
    int nombre = 0;
    const bool ecrit = SansAbandon(probleme, [&] {
        QByteArray page;
        if (!LireFichier(fichier, page))
            return false;
        const QString texte =
            LierReferences(DecoderUtf8(SupprimerLiensReferences(page)), abreviation, nomsLongs, nombre);
        if (!EcrireFichierSur(fichier, EncoderUtf8(texte))) {
            if (probleme)
                *probleme = QStringLiteral("impossible d'écrire le fichier");
            return false;
        }
        return true;
    });
    // A count from a page left unwritten is not added to the report's total.
    return ecrit ? nombre : 0;
}

QString RapportGenererLiens(const QString& dossier, const QString& fichier, bool arborescence,
                            const QString& abreviation, bool nomsLongs, bool* complet)
{
    // With arborescence, every HTML page under the folder is taken and `fichier` is not used;
    // otherwise only `fichier` is processed.
    QStringList pages;
    if (arborescence)
        ListeFichiersHTML(dossier, pages);
    else
        pages.append(fichier);
    long long liens = 0;
    QStringList problemes;
    for (const QString& page : pages) {
        QString probleme;
        liens += GenererLiens(page, abreviation, nomsLongs, &probleme);
        if (!probleme.isEmpty())
            problemes.append(CheminRelatif(page, dossier) + QStringLiteral(" : ") + probleme);
    }
    // The report separates its lines with carriage returns.
    QString rapport = QStringLiteral("Nombre de fichiers traités = %1\rNombre de références générées = %2")
                          .arg(pages.size())
                          .arg(liens);
    // A page that could not be rewritten keeps its old content: said, so
    // that a run that wrote nothing does not pass for a success.
    if (!problemes.isEmpty())
        rapport += QStringLiteral("\r\rFichiers non modifiés :\r") + problemes.join(QLatin1Char('\r'));
    if (complet)
        *complet = problemes.isEmpty();
    return rapport;
}

} // namespace outils
