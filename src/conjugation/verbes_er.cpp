#include "conjugation/conjugaison.h"

#include <algorithm>
#include <iterator>

// Choice of the model of an -er verb: a chain of tests on the letters counted
// from the end of the word (letter 1 is the final r, letter 2 the e before
// it). The first test that matches decides. Letters are compared code unit by
// code unit, so only precomposed accents match and case matters.

namespace {

// Ending letters 5, 4, 3 from the end; the last five letters are cut.
struct RegleTrois {
    char16_t l5, l4, l3;
    int modele;
};
const RegleTrois ReglesTrois[] = {
    {u'e', u'v', u'r', 11},  // -evrer
    {u'é', u'b', u'r', 12},  // -ébrer
    {u'é', u'c', u'h', 14},  // -écher
    {u'é', u'c', u'r', 15},  // -écrer
    {u'é', u'g', u'l', 17},  // -égler
    {u'é', u'g', u'n', 18},  // -égner
    {u'é', u'g', u'r', 19},  // -égrer
    {u'é', u'g', u'u', 20},  // -éguer
    {u'é', u'q', u'u', 25},  // -équer
    {u'é', u't', u'r', 29},  // -étrer
    {u'é', u'v', u'r', 30},  // -évrer
};

// Ending letters 4, 3 from the end; the last four letters are cut. A model
// of 0 marks the -eler and -eter rows, decided by the lists below.
struct RegleDeux {
    char16_t l4, l3;
    int modele;
};
const RegleDeux ReglesDeux[] = {
    {u'e', u'c', 4},   // -ecer
    {u'e', u'm', 5},   // -emer
    {u'e', u'n', 6},   // -ener
    {u'e', u'p', 7},   // -eper
    {u'e', u'r', 8},   // -erer
    {u'e', u's', 9},   // -eser
    {u'e', u'v', 10},  // -ever
    {u'é', u'c', 13},  // -écer
    {u'é', u'd', 16},  // -éder
    {u'é', u'l', 21},  // -éler
    {u'é', u'm', 22},  // -émer
    {u'é', u'n', 23},  // -éner
    {u'é', u'p', 24},  // -éper
    {u'é', u'r', 26},  // -érer
    {u'é', u's', 27},  // -éser
    {u'é', u't', 28},  // -éter
    {u'é', u'y', 31},  // -éyer
    {u'e', u'l', 0},   // -eler: 33 if listed, else 32
    {u'e', u't', 0},   // -eter: 35 if listed, else 34
    {u'é', u'g', 36},  // -éger
};

// -eler verbs whose stem e becomes è (model 33) instead of doubling the l.
const char16_t* const ListeEler[] = {
    u"celer", u"déceler", u"receler", u"ciseler", u"écarteler",
    u"démanteler", u"encasteler", u"geler", u"harceler", u"dégeler",
    u"congeler", u"surgeler", u"marteler", u"modeler", u"peler",
};

// -eter verbs whose stem e becomes è (model 35) instead of doubling the t.
const char16_t* const ListeEter[] = {
    u"acheter", u"racheter", u"bégueter", u"corseter",
    u"crocheter", u"fileter", u"fureter", u"haleter",
};

template <std::size_t N>
bool DansListe(const QString& verbe, const char16_t* const (&liste)[N])
{
    return std::any_of(std::begin(liste), std::end(liste),
                       [&](const char16_t* mot) { return verbe == QString::fromUtf16(mot); });
}

// The model and how many final letters its infinitive ending has.
struct Choix {
    int modele;
    int coupe;
};

Choix ChoisirModeleEr(const QString& verbe)
{
    const int n = verbe.size();
    const auto lettre = [&](int k) { return verbe.at(n - k); };  // k from the end

    if (n >= 7 && lettre(7) == u'e' && lettre(6) == u'n' && lettre(5) == u'v' && lettre(4) == u'o'
        && lettre(3) == u'y')
        return {38, 4};
    if (n == 5 && verbe.at(0) == u'a' && verbe.at(1) == u'l' && verbe.at(2) == u'l')
        return {39, 5};
    if (n >= 6) {
        for (const RegleTrois& r : ReglesTrois)
            if (lettre(5) == r.l5 && lettre(4) == r.l4 && lettre(3) == r.l3)
                return {r.modele, 5};
    }
    if (n >= 5) {
        for (const RegleDeux& r : ReglesDeux) {
            if (lettre(4) != r.l4 || lettre(3) != r.l3)
                continue;
            if (r.modele != 0)
                return {r.modele, 4};
            if (r.l3 == u'l')
                return {DansListe(verbe, ListeEler) ? 33 : 32, 4};
            return {DansListe(verbe, ListeEter) ? 35 : 34, 4};
        }
    }
    if (n >= 4) {
        if (lettre(3) == u'c')
            return {2, 3};
        if (lettre(3) == u'g')
            return {3, 2};  // the g stays in the radical
        if (lettre(3) == u'y')
            return {37, 3};
    }
    return {1, 2};
}

} // namespace

int NumeroVerbeEr(QString verbe, QString& radical)
{
    const Choix choix = ChoisirModeleEr(verbe);
    // chop() empties a word shorter than the cut, which only a caller that
    // skips the dispatch can pass; the dispatch never does.
    verbe.chop(choix.coupe);
    radical = verbe;
    return choix.modele;
}
