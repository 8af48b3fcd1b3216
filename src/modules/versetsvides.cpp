#include "modules/versetsvides.h"

#include "modules/balisage.h"
#include "modules/entrees.h"

#include <cstring>

namespace {

// A character that shows nothing: the ASCII blanks, the no-break space,
// the spaces of typography U+2000 to U+200B, U+202F, U+205F, the word
// joiner, the ideographic space and the byte-order mark.
bool Espace(uint code)
{
    return code == ' ' || code == '\t' || code == '\n' || code == '\f' || code == '\r' || code == 0xA0
        || (code >= 0x2000 && code <= 0x200B) || code == 0x202F || code == 0x205F
        || code == 0x2060 || code == 0x3000 || code == 0xFEFF;
}

// The length of such a character written in UTF-8 at i, beyond ASCII; 0
// for any other.
qint64 LongueurEspace(const char* s, qint64 n, qint64 i)
{
    const auto octet = [&](qint64 k) { return uint(uchar(s[k])); };
    if (i + 1 < n && octet(i) == 0xC2 && octet(i + 1) == 0xA0)
        return 2;
    if (i + 2 < n && (octet(i) & 0xF0) == 0xE0 && (octet(i + 1) & 0xC0) == 0x80 && (octet(i + 2) & 0xC0) == 0x80) {
        const uint code = ((octet(i) & 0x0F) << 12) | ((octet(i + 1) & 0x3F) << 6) | (octet(i + 2) & 0x3F);
        return Espace(code) ? 3 : 0;
    }
    return 0;
}

// The length of a character reference at i that stands for a blank; 0 for
// any other.
qint64 LongueurReferenceBlanc(const char* s, qint64 n, qint64 i)
{
    // The no-break space in each spelling the page reads ("&nbsp" without
    // its ';', "&NonBreakingSpace;").
    if (const qint64 l = balisage::LongueurInsecable(s, i, n))
        return l;
    static const char* const noms[] = {"&ensp;", "&emsp;", "&thinsp;"};
    for (const char* nom : noms) {
        const qint64 l = qint64(std::strlen(nom));
        if (data::Motif(s, n, i, nom, l))
            return l;
    }
    uint code = 0;
    const qint64 fin = balisage::ReferenceNumerique(s, i, n, code);
    if (fin > i && Espace(code))
        return fin - i;
    return 0;
}

// Whether the tag's name is that of a heading, "h1" to "h6".
bool EstTitre(const char* s, qint64 nom, qint64 finNom)
{
    return finNom - nom == 2 && (s[nom] == 'h' || s[nom] == 'H') && s[nom + 1] >= '1' && s[nom + 1] <= '6';
}

const char Coche[] = "\xE2\x9C\x93";

} // namespace

namespace data {

qint64 LongueurBlancMuet(const char* s, qint64 n, qint64 i)
{
    return s[i] == '&' ? LongueurReferenceBlanc(s, n, i) : LongueurEspace(s, n, i);
}

bool VersetSansTexte(const QByteArray& tranche)
{
    const char* s = tranche.constData();
    const qint64 n = tranche.size();
    bool numeroVu = false;
    // Headings open after the number: the next verse's, not text of this one.
    int titresApresNumero = 0;
    balisage::Jeton jeton;
    for (qint64 i = 0; i < n;) {
        const char c = s[i];
        if (c == '<') {
            if (Motif(s, n, i, "<span class=\"vn\">", 17) || Motif(s, n, i, "<span class=\"cn\">", 17)) {
                const qint64 fin = ChercherMotif(tranche, i + 17, "</span>");
                i = fin < 0 ? n : fin + 7;
                numeroVu = true;
                continue;
            }
            balisage::LireJeton(s, n, i, false, false, jeton);
            if (jeton.sorte == balisage::Sorte::Texte) {
                // A '<' that opens no tag is shown as it stands.
                if (titresApresNumero == 0)
                    return false;
            } else if (jeton.sorte == balisage::Sorte::Debut) {
                if (balisage::MemeNom(s, n, jeton.nom, jeton.finNom, "img"))
                    return false;
                if (numeroVu && EstTitre(s, jeton.nom, jeton.finNom))
                    ++titresApresNumero;
            } else if (jeton.sorte == balisage::Sorte::Fin) {
                if (titresApresNumero > 0 && EstTitre(s, jeton.nom, jeton.finNom))
                    --titresApresNumero;
            }
            i = jeton.fin;
            continue;
        }
        if (balisage::Blanc(c)) {
            ++i;
            continue;
        }
        if (const qint64 l = LongueurBlancMuet(s, n, i)) {
            i += l;
            continue;
        }
        if (numeroVu && Motif(s, n, i, Coche, 3)) {
            i += 3;
            continue;
        }
        if (titresApresNumero == 0)
            return false;
        ++i;
    }
    return true;
}

} // namespace data
