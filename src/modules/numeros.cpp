#include "modules/numeros.h"

#include "modules/balisage.h"
#include "modules/decoupage.h"
#include "modules/entrees.h"

#include <QByteArrayMatcher>

#include <cstring>

namespace {

const char Marqueur[] = "<v/>";

const QByteArrayMatcher& ChercheurNumeros()
{
    static const QByteArrayMatcher chercheur("<span class=\"vn\">", 17);
    return chercheur;
}

const QByteArrayMatcher& ChercheurMarques()
{
    static const QByteArrayMatcher chercheur("<span class=\"cn\">", 17);
    return chercheur;
}

// The last span that `chercheur` finds opening from `depuis` on and closed
// before `avant`, no word between its end and `avant`; -1 when there is
// none. Looked for forward within those bounds: a chapter mark stands far
// back, if anywhere, and the text before the marker before is no concern.
qint64 SpanContre(const QByteArray& texte, const QByteArrayMatcher& chercheur, qint64 depuis, qint64 avant)
{
    if (depuis < 0 || avant > texte.size() || depuis >= avant)
        return -1;
    qint64 span = -1;
    for (qint64 k = chercheur.indexIn(texte.constData(), int(avant), int(depuis)); k >= 0;
         k = chercheur.indexIn(texte.constData(), int(avant), int(k + 1)))
        span = k;
    if (span < 0)
        return -1;
    const qint64 fin = data::ChercherMotif(texte, span + 17, "</span>");
    if (fin < 0 || fin + 7 > avant || outils::decoupage::PremierMot(texte, fin + 7, avant, 0) >= 0)
        return -1;
    return span;
}

// Where the blanks that end at `k` begin, and where those that begin at
// `k` end: the ASCII ones and the no-break spaces that HTML editors write
// ("2&nbsp;" kept from the text the marker was set into), as the readers
// take blanks between a verse's headings and its marker.
qint64 AvantBlancs(const char* s, qint64 k)
{
    while (k > 0) {
        if (balisage::Blanc(s[k - 1])) {
            --k;
            continue;
        }
        const qint64 l = balisage::LongueurInsecableAvant(s, 0, k);
        if (l == 0)
            break;
        k -= l;
    }
    return k;
}

qint64 ApresBlancs(const char* s, qint64 n, qint64 k)
{
    while (k < n) {
        if (balisage::Blanc(s[k])) {
            ++k;
            continue;
        }
        const qint64 l = balisage::LongueurInsecable(s, k, n);
        if (l == 0)
            break;
        k += l;
    }
    return k;
}

} // namespace

namespace data {

bool NumerosAvantMarqueurs(const QByteArray& texte)
{
    const char* s = texte.constData();
    const qint64 n = texte.size();
    const QByteArrayMatcher& numeros = ChercheurNumeros();
    int avant = 0, apres = 0;
    for (qint64 span = numeros.indexIn(texte); span >= 0 && avant + apres < 8;
         span = numeros.indexIn(texte, int(span + 1))) {
        const qint64 k = AvantBlancs(s, span);
        const bool derriere = k >= 4 && std::memcmp(s + k - 4, Marqueur, 4) == 0;
        const qint64 fin = ChercherMotif(texte, span + 17, "</span>");
        bool devant = false;
        if (fin >= 0)
            devant = Motif(s, n, ApresBlancs(s, n, fin + 7), Marqueur, 4);
        if (derriere != devant)
            ++(devant ? avant : apres);
    }
    return avant > apres;
}

bool NumeroContreMarqueur(const QByteArray& texte, qint64 marqueur)
{
    // Looked at back from the marker: the "</span>" right before it
    // closes a verse number span when, going back, such a span opens
    // before another "</span>" closes (a span's first "</span>" is its
    // end, as NumerosAvantMarqueurs reads it).
    const char* s = texte.constData();
    const qint64 n = texte.size();
    const qint64 k = AvantBlancs(s, qMin(marqueur, n));
    if (k < 7 || s[k - 1] != '>' || std::memcmp(s + k - 7, "</span>", 7) != 0)
        return false;
    for (qint64 j = k - 8; j >= 0; --j) {
        if (s[j] != '<')
            continue;
        if (Motif(s, n, j, "<span class=\"vn\">", 17))
            return true;
        if (Motif(s, n, j, "</span>", 7))
            return false;
    }
    return false;
}

qint64 NumeroDevantMarqueur(const QByteArray& texte, qint64 depuis, qint64 marqueur)
{
    return SpanContre(texte, ChercheurNumeros(), depuis, marqueur);
}

qint64 DebutNumerosDevant(const QByteArray& texte, qint64 depuis, qint64 marqueur)
{
    const qint64 numero = NumeroDevantMarqueur(texte, depuis, marqueur);
    // A chapter mark right ahead of the verse number, or in its place.
    const qint64 marque = SpanContre(texte, ChercheurMarques(), depuis, numero >= 0 ? numero : marqueur);
    return marque >= 0 ? marque : numero;
}

} // namespace data
