#include "modules/numeros.h"

#include "modules/balisage.h"
#include "modules/conteneur_interne.h"
#include "modules/decoupage.h"
#include "modules/entrees.h"

#include <QByteArrayMatcher>

#include <algorithm>
#include <cstring>

namespace {

const char Marqueur[] = "<v/>";
const char SpanNumero[] = "<span class=\"vn\">";
const char FinSpan[] = "</span>";

// The first position of `positions` at or after `k`; -1 when there is none.
qint64 PremierDes(const QVector<qint64>& positions, qint64 k)
{
    const auto p = std::lower_bound(positions.begin(), positions.end(), k);
    return p == positions.end() ? -1 : *p;
}

// The last position of `positions` before `k` and at or after `depuis`; -1
// when there is none.
qint64 DernierDes(const QVector<qint64>& positions, qint64 depuis, qint64 k)
{
    const auto p = std::lower_bound(positions.begin(), positions.end(), k);
    if (p == positions.begin() || *(p - 1) < depuis)
        return -1;
    return *(p - 1);
}

// The elements that stay inside the line, in which a number still shows
// right beside its marker.
bool EnLigne(const char* s, qint64 nom, qint64 finNom)
{
    const qint64 l = finNom - nom;
    if (l < 1 || l > 6)
        return false;
    char m[7] = {};
    for (qint64 k = 0; k < l; ++k)
        m[k] = balisage::Minuscule(s[nom + k]);
    const auto un = [&](const char* const* noms, size_t nombre) {
        for (size_t k = 0; k < nombre; ++k)
            if (std::memcmp(m, noms[k], size_t(l)) == 0)
                return true;
        return false;
    };
    switch (l) {
    case 1:
        return m[0] == 'b' || m[0] == 'i' || m[0] == 'u' || m[0] == 's' || m[0] == 'a' || m[0] == 'q';
    case 2:
        return (m[0] == 'e' && m[1] == 'm') || (m[0] == 't' && m[1] == 't');
    case 3: {
        static const char* const noms[] = {"sup", "sub", "big", "ins", "del", "var", "dfn", "kbd"};
        return un(noms, sizeof(noms) / sizeof(noms[0]));
    }
    case 4: {
        static const char* const noms[] = {"span", "font", "mark", "abbr", "cite", "samp"};
        return un(noms, sizeof(noms) / sizeof(noms[0]));
    }
    case 5:
        return std::memcmp(m, "small", 5) == 0;
    default: {
        static const char* const noms[] = {"strong", "strike"};
        return un(noms, 2);
    }
    }
}

// The tag that ends at `k` (its '>' at `k` - 1), looked for no further
// back than `depuis`: where it begins, or -1; `fermant` tells whether it
// is an end tag, and the tag must be an inline element's.
qint64 BaliseEnLigneAvant(const char* s, qint64 depuis, qint64 k, bool fermant)
{
    if (k - 1 < depuis || s[k - 1] != '>')
        return -1;
    qint64 o = k - 2;
    while (o >= depuis && s[o] != '<' && s[o] != '>')
        --o;
    if (o < depuis || s[o] != '<')
        return -1;
    qint64 nom = o + 1;
    if (fermant != (nom < k && s[nom] == '/'))
        return -1;
    if (fermant)
        ++nom;
    qint64 finNom = nom;
    while (finNom < k - 1 && balisage::Lettre(s[finNom]))
        ++finNom;
    if (finNom == nom || !EnLigne(s, nom, finNom))
        return -1;
    const char c = s[finNom];
    if (fermant ? !(c == '>' || balisage::Blanc(c)) : !(c == '>' || balisage::Blanc(c)))
        return -1;
    // An element that closes itself holds nothing.
    if (!fermant && s[k - 2] == '/')
        return -1;
    return o;
}

// Where the blanks that end at `k` begin (not before `depuis`): the ASCII
// ones and the no-break spaces in every spelling the page reads.
qint64 AvantBlancs(const char* s, qint64 depuis, qint64 k)
{
    while (k > depuis) {
        if (balisage::Blanc(s[k - 1])) {
            --k;
            continue;
        }
        const qint64 l = balisage::LongueurInsecableAvant(s, depuis, k);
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

// Back from `k` over blanks and the start tags of inline elements that
// open right ahead of it: where they begin (`debut`, the earliest start
// tag, or `k`) and where the blanks before them begin (returned).
qint64 AvantOuvrants(const char* s, qint64 depuis, qint64 k, qint64* debut = nullptr)
{
    qint64 j = k;
    if (debut)
        *debut = k;
    for (;;) {
        j = AvantBlancs(s, depuis, j);
        const qint64 o = BaliseEnLigneAvant(s, depuis, j, false);
        if (o < 0)
            return j;
        j = o;
        if (debut)
            *debut = o;
    }
}

// Where what shows a number whose span opens at `span` begins: the start
// tag of the outermost inline element that holds it (`<sup><span
// class="cn">8</span></sup>`), as for a verse's number so for a chapter's
// mark, which numbers its first verse; the span itself when none does.
qint64 DebutNombre(const char* s, qint64 depuis, qint64 span)
{
    qint64 debut = span;
    AvantOuvrants(s, depuis, span, &debut);
    return debut;
}

// On from `k` over blanks and the end tags of inline elements: where
// they end.
qint64 ApresFermants(const char* s, qint64 n, qint64 k)
{
    for (;;) {
        k = ApresBlancs(s, n, k);
        if (k >= n || s[k] != '<' || k + 2 >= n || s[k + 1] != '/')
            return k;
        qint64 finNom = k + 2;
        while (finNom < n && balisage::Lettre(s[finNom]))
            ++finNom;
        if (finNom == k + 2 || !EnLigne(s, k + 2, finNom))
            return k;
        qint64 f = finNom;
        while (f < n && balisage::Blanc(s[f]))
            ++f;
        if (f >= n || s[f] != '>')
            return k;
        k = f + 1;
    }
}

// Where the marker at `k` stands when one does; -1 otherwise.
bool MarqueurA(const char* s, qint64 n, qint64 k)
{
    return data::Motif(s, n, k, Marqueur, 4);
}

// The chapter's markers, spans and closing tags, found once, in one walk
// from one '<' to the next.
struct Spans {
    QVector<qint64> marqueurs, numeros, marques, fins;
    explicit Spans(const QByteArray& texte)
    {
        const char* s = texte.constData();
        const qint64 n = texte.size();
        for (qint64 k = 0; k + 4 <= n;) {
            const void* p = std::memchr(s + k, '<', size_t(n - 3 - k));
            if (!p)
                break;
            k = static_cast<const char*>(p) - s;
            const char c = s[k + 1];
            if (c == 'v' && s[k + 2] == '/' && s[k + 3] == '>') {
                marqueurs.append(k);
                k += 4;
                continue;
            }
            if (c == 's' && data::Motif(s, n, k, "<span class=\"", 13) && k + 17 <= n && s[k + 15] == '"'
                && s[k + 16] == '>' && s[k + 14] == 'n') {
                if (s[k + 13] == 'v')
                    numeros.append(k);
                else if (s[k + 13] == 'c')
                    marques.append(k);
            } else if (c == '/' && data::Motif(s, n, k, FinSpan, 7)) {
                fins.append(k);
            }
            ++k;
        }
    }
    // The end of the span opening at `span`: its first "</span>", as every
    // reader takes it; -1 when there is none.
    qint64 Fin(qint64 span) const { return PremierDes(fins, span + 17); }
};

// On from `k` over blanks and the start tags of inline elements: where
// they end.
qint64 ApresOuvrants(const char* s, qint64 n, qint64 k)
{
    for (;;) {
        k = ApresBlancs(s, n, k);
        if (k >= n || s[k] != '<' || k + 1 >= n || !balisage::Lettre(s[k + 1]))
            return k;
        qint64 finNom = k + 1;
        while (finNom < n && balisage::Lettre(s[finNom]))
            ++finNom;
        if (data::Motif(s, n, k, SpanNumero, 17) || !EnLigne(s, k + 1, finNom))
            return k;
        const void* p = std::memchr(s + finNom, '>', size_t(qMin<qint64>(n - finNom, 256)));
        if (!p || static_cast<const char*>(p)[-1] == '/')
            return k;
        k = static_cast<const char*>(p) - s + 1;
    }
}

// The end of the verse number span at `span`: its first "</span>", looked
// for among the few bytes a number takes; -1 when it is not there.
qint64 FinNumero(const char* s, qint64 n, qint64 span)
{
    static const QByteArrayMatcher fin(FinSpan, 7);
    const qint64 borne = qMin<qint64>(n, span + 17 + 64);
    const int k = fin.indexIn(s, int(borne), int(span + 17));
    return k;
}

// The verse number span whose end stands right before `k` (blanks and
// the end tags of inline elements between them), looked for no further
// back than `depuis`; -1 when there is none.
qint64 NumeroJusteAvant(const char* s, qint64 n, qint64 depuis, qint64 k)
{
    for (;;) {
        k = AvantBlancs(s, depuis, k);
        const qint64 o = BaliseEnLigneAvant(s, depuis, k, true);
        if (o < 0)
            return -1;
        if (k - o == 7 && std::memcmp(s + o, FinSpan, 7) == 0) {
            // A number is short: the tag before it, a few bytes back.
            for (qint64 j = o - 1; j >= depuis && j >= o - 48; --j) {
                if (s[j] != '<')
                    continue;
                if (data::Motif(s, n, j, SpanNumero, 17))
                    return j;
                break;
            }
        }
        k = o;
    }
}

// The first marker at `k` or after; -1 when there is none. Found from its
// 'v', far rarer in module text than the '<' of its tags.
qint64 MarqueurSuivant(const char* s, qint64 n, qint64 k)
{
    for (qint64 i = k + 1; i + 3 <= n;) {
        const void* p = std::memchr(s + i, 'v', size_t(n - i - 2));
        if (!p)
            return -1;
        i = static_cast<const char*>(p) - s;
        if (s[i - 1] == '<' && s[i + 1] == '/' && s[i + 2] == '>')
            return i - 1;
        ++i;
    }
    return -1;
}

// Whether the numbers stand ahead of their markers, told by the first
// markers that a number stands against on one side only: ahead of a
// marker, a number that no marker stands right before; after it, one that
// no marker stands right after. Each marker is looked at where it stands,
// as few as tell.
bool Avant(const QByteArray& texte)
{
    const char* s = texte.constData();
    const qint64 n = texte.size();
    int avant = 0, apres = 0;
    qint64 depuis = 0;
    // The first eight that tell, or as many as settle what they would say:
    // five ahead, or four after.
    for (qint64 m = MarqueurSuivant(s, n, 0); m >= 0 && avant + apres < 8 && avant < 5 && apres < 4;
         m = MarqueurSuivant(s, n, m + 4)) {
        const qint64 devant = NumeroJusteAvant(s, n, depuis, m);
        if (devant >= 0) {
            const qint64 k = AvantOuvrants(s, depuis, devant);
            if (!(k >= 4 && std::memcmp(s + k - 4, Marqueur, 4) == 0))
                ++avant;
        }
        const qint64 apresMarqueur = ApresOuvrants(s, n, m + 4);
        if (data::Motif(s, n, apresMarqueur, SpanNumero, 17)) {
            const qint64 fin = FinNumero(s, n, apresMarqueur);
            if (fin < 0 || !MarqueurA(s, n, ApresFermants(s, n, fin + 7)))
                ++apres;
        }
        depuis = m + 4;
    }
    return avant > apres;
}

// The last span of `positions` that opens at `depuis` or after and closes
// before `avant`, with nothing but tags and blanks between its end and
// `avant`; -1 when there is none.
qint64 SpanContre(const QByteArray& texte, const Spans& spans, const QVector<qint64>& positions, qint64 depuis,
                  qint64 avant)
{
    if (depuis < 0 || avant > texte.size() || depuis >= avant)
        return -1;
    const qint64 span = DernierDes(positions, depuis, avant);
    if (span < 0)
        return -1;
    const qint64 fin = spans.Fin(span);
    if (fin < 0 || fin + 7 > avant || outils::decoupage::PremierMot(texte, fin + 7, avant, 0) >= 0)
        return -1;
    return span;
}

} // namespace

namespace data {

qint64 MarqueurApres(const QByteArray& texte, qint64 depuis)
{
    return MarqueurSuivant(texte.constData(), texte.size(), qMax<qint64>(depuis, 0));
}

bool NumerosAvantMarqueurs(const QByteArray& texte)
{
    return Avant(texte);
}

int NumerosChapitre::Rang(qint64 marqueur) const
{
    const auto p = std::lower_bound(marqueurs.begin(), marqueurs.end(), marqueur);
    return p == marqueurs.end() || *p != marqueur ? -1 : int(p - marqueurs.begin());
}

int NumerosChapitre::Ouvert(qint64 marqueur, qint64* position) const
{
    const int rang = Rang(marqueur);
    if (position)
        *position = rang < 0 ? -1 : spans[rang];
    return rang < 0 ? 0 : numeros[rang];
}

NumerosChapitre LireNumeros(const QByteArray& texte)
{
    NumerosChapitre r;
    const char* s = texte.constData();
    const qint64 n = texte.size();
    r.avant = Avant(texte);
    if (!r.avant) {
        // After their markers: each marker's number is the first one after
        // it before the next, as every reader reads it; the markers and the
        // numbers found by their own bytes alone.
        static const QByteArrayMatcher numeros(SpanNumero, 17);
        for (qint64 m = MarqueurSuivant(texte.constData(), n, 0); m >= 0; m = MarqueurSuivant(texte.constData(), n, m + 4))
            r.marqueurs.append(m);
        for (qint64 k = numeros.indexIn(texte); k >= 0; k = numeros.indexIn(texte, int(k + 17)))
            r.tous.append(k);
        const int total = r.marqueurs.size();
        r.numeros.fill(0, total);
        r.spans.fill(-1, total);
        r.pris.fill(false, r.tous.size());
        int j = 0;
        for (int i = 0; i < total; ++i) {
            const qint64 fin = i + 1 < total ? r.marqueurs[i + 1] : n;
            while (j < r.tous.size() && r.tous[j] < r.marqueurs[i] + 4)
                ++j;
            if (j < r.tous.size() && r.tous[j] + 17 <= fin) {
                r.numeros[i] = lecture::NumeroMarqueChapitre(texte, int(r.tous[j]));
                r.spans[i] = r.tous[j];
                r.pris[j] = true;
            }
        }
        return r;
    }
    const Spans spans(texte);
    r.marqueurs = spans.marqueurs;
    r.tous = spans.numeros;
    const int total = r.marqueurs.size();
    r.numeros.fill(0, total);
    r.spans.fill(-1, total);
    if (r.avant)
        r.debuts.fill(-1, total);
    for (int i = 0; i < total; ++i) {
        const qint64 m = r.marqueurs[i];
        const qint64 depuis = i > 0 ? r.marqueurs[i - 1] + 4 : 0;
        const qint64 fin = i + 1 < total ? r.marqueurs[i + 1] : n;
        if (r.avant) {
            const qint64 span = SpanContre(texte, spans, spans.numeros, depuis, m);
            if (span >= 0) {
                r.numeros[i] = lecture::NumeroMarqueChapitre(texte, int(span));
                r.spans[i] = span;
                const qint64 debut = DebutNombre(s, depuis, span);
                // A chapter mark right ahead of the verse number.
                const qint64 marque = SpanContre(texte, spans, spans.marques, depuis, debut);
                r.debuts[i] = marque >= 0 ? DebutNombre(s, depuis, marque) : debut;
                continue;
            }
            // Or the chapter mark that numbers its first verse, in its
            // place.
            const qint64 marque = SpanContre(texte, spans, spans.marques, depuis, m);
            r.debuts[i] = marque >= 0 ? DebutNombre(s, depuis, marque) : -1;
        }
        // After the marker, the first number before the next; in the
        // layout ahead, a verse the edition heads otherwise (`<v/><h3>…</h3>
        // <p><span class="vn">2</span>`), unless that number is the next
        // marker's, right ahead of it.
        const qint64 apres = PremierDes(spans.numeros, m + 4);
        if (apres < 0 || apres >= fin)
            continue;
        if (r.avant && fin < n) {
            const qint64 finApres = spans.Fin(apres);
            if (finApres < 0 || SpanContre(texte, spans, spans.numeros, apres, fin) == apres)
                continue;
        }
        r.numeros[i] = lecture::NumeroMarqueChapitre(texte, int(apres));
        r.spans[i] = apres;
    }
    r.pris.fill(false, r.tous.size());
    for (const qint64 span : r.spans) {
        if (span < 0)
            continue;
        const auto p = std::lower_bound(r.tous.begin(), r.tous.end(), span);
        if (p != r.tous.end() && *p == span)
            r.pris[int(p - r.tous.begin())] = true;
    }
    return r;
}

} // namespace data
