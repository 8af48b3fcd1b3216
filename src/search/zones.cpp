/*
 * Tracks the zone a walk is in and compares words in their normal form. Etat receives each tag
 * that Parcourir sees and matches its exact text against the Regles table, keeping a span depth so
 * that a closing "</span>" returns to the zone it left. Unites and Octets give the same
 * positions-to-units reading over a QString or raw UTF-8. FormeNormale and FormeEgale build or
 * check the lower-cased letters-and-digits form that SuitePhrase compares word by word.
 * PartiesPhrase prepares the split, glued parts of a phrase with elided words.
 */
#include "search/zones.h"

#include "search/elisions.h"
#include "search/octets.h"

#include <QStringList>

#include <algorithm>
#include <cstring>

namespace find {
namespace zones {

namespace {

// What a tag does to the span depth: raise it (a span opener), lower it ("</span>") or leave it.
enum Profondeur { Inchangee, Plus, Moins };

// One zone-changing tag: `courante` is the zone after it, `sauvee` the zone that a closing span
// returns to once the depth is back at zero.
struct Regle {
    QLatin1String balise;
    int courante;  // -1: unchanged
    int sauvee;    // -1: unchanged
    Profondeur profondeur;
    bool intro;
};

// Span openers keep the saved zone, so inside "<p class=\"note\">" (both Note) a "vn" span
// switches to Numero and its "</span>" returns to Note, not to verse text.
const Regle Regles[] = {
    {QLatin1String("<h1>"), Titre, Titre, Inchangee, false},
    {QLatin1String("<h2>"), Titre, Titre, Inchangee, false},
    {QLatin1String("<h3>"), Titre, Titre, Inchangee, false},
    {QLatin1String("<h4>"), Titre, Titre, Inchangee, false},
    {QLatin1String("<h5>"), Titre, Titre, Inchangee, false},
    {QLatin1String("<h6>"), Titre, Titre, Inchangee, false},
    {QLatin1String("</h1>"), TexteVerset, TexteVerset, Inchangee, false},
    {QLatin1String("</h2>"), TexteVerset, TexteVerset, Inchangee, false},
    {QLatin1String("</h3>"), TexteVerset, TexteVerset, Inchangee, false},
    {QLatin1String("</h4>"), TexteVerset, TexteVerset, Inchangee, false},
    {QLatin1String("</h5>"), TexteVerset, TexteVerset, Inchangee, false},
    {QLatin1String("</h6>"), TexteVerset, TexteVerset, Inchangee, false},
    {QLatin1String("<span class=\"vn\">"), Numero, -1, Plus, false},
    {QLatin1String("<span class=\"cn\">"), Numero, -1, Plus, false},
    {QLatin1String("<span class=\"nn\">"), Note, -1, Plus, false},
    {QLatin1String("<span class=\"note\">"), Note, -1, Plus, false},
    {QLatin1String("<span class=\"intro\">"), -1, -1, Plus, true},
    {QLatin1String("<span class=\"sr\">"), Encart, -1, Plus, false},
    {QLatin1String("<span class=\"box\">"), Encart, -1, Plus, false},
    {QLatin1String("</span>"), -1, -1, Moins, false},
    {QLatin1String("<p>"), TexteVerset, TexteVerset, Inchangee, false},
    {QLatin1String("<p class=\"note\">"), Note, Note, Inchangee, false},
    {QLatin1String("<p class=\"sr\">"), Encart, Encart, Inchangee, false},
    {QLatin1String("<p class=\"box\">"), Boite, Boite, Inchangee, false},
    {QLatin1String("</p>"), TexteVerset, TexteVerset, Inchangee, false},
};

} // namespace

template <typename Texte>
void Etat::Appliquer(const Texte& texte, int i, int fin)
{
    // Every rule is a whole tag ending in '>': only a tag of its length can
    // be it. Rules are ASCII, so a tag of non-ASCII characters is none in
    // either form of the text.
    if (fin >= texte.Taille())
        return;
    // The whole tag, '<' through '>': "<p>" from 10 to 12 gives 3, which only "<p>" among the
    // rules has.
    const int longueur = fin - i + 1;
    for (const Regle& r : Regles) {
        // Several rules share a length ("<h1>" to "<h6>"), so the text is still compared; the
        // first match is applied and the search ends.
        if (r.balise.size() != longueur || !texte.Commence(i, r.balise))
            continue;
        if (r.courante >= 0)
            m_courante = Zone(r.courante);
        if (r.sauvee >= 0)
            m_sauvee = Zone(r.sauvee);
        if (r.profondeur == Plus) {
            ++m_profondeur;
        } else if (r.profondeur == Moins) {
            // A stray "</span>" at depth zero does not take the depth below zero, yet it still
            // restores the saved zone.
            if (m_profondeur > 0)
                --m_profondeur;
            if (m_profondeur == 0) {
                m_courante = m_sauvee;
                // The intro span raises the depth without changing the zone; the flag is cleared
                // only when every open span has closed.
                m_intro = false;
            }
        }
        if (r.intro)
            m_intro = true;
        return;
    }
}

void Etat::Balise(const Unites& texte, int i, int fin)
{
    Appliquer(texte, i, fin);
}

void Etat::Balise(const Octets& texte, int i, int fin)
{
    Appliquer(texte, i, fin);
}

bool Unites::Commence(int i, QLatin1String motif) const
{
    // The length check stops the comparison from reading past the text's end.
    return motif.size() <= m_n - i && m_texte.midRef(i, motif.size()) == motif;
}

Octets::Octets(const char* octets, int taille) : m_t(octets), m_n(taille > 0 ? taille : 0)
{
    // A negative size reads as empty, and the text stops at the first NUL, as TexteUtf8 cuts it,
    // so both forms give the same length.
    if (const void* nul = m_n > 0 ? std::memchr(octets, 0, size_t(m_n)) : nullptr)
        m_n = int(static_cast<const char*>(nul) - octets);
}

bool Octets::Commence(int i, QLatin1String motif) const
{
    return motif.size() <= m_n - i && std::memcmp(m_t + i, motif.data(), size_t(motif.size())) == 0;
}

char16_t Octets::Decoder(int i, int& longueur) const
{
    return octets::UniteUtf8(m_t, i, m_n, longueur);
}

QString TexteUtf8(const char* octets, int taille)
{
    const void* nul = std::memchr(octets, 0, size_t(taille));
    return QString::fromUtf8(octets, nul ? int(static_cast<const char*>(nul) - octets) : taille);
}

void FormeNormale(const QChar* mot, int longueur, QString& forme)
{
    forme.resize(0);
    bool ascii = true;
    for (int k = 0; k < longueur && ascii; ++k)
        ascii = mot[k].unicode() < 0x80;
    // A non-ASCII word goes through toLower and SupprimerLesAccents on a copy; the loop below
    // never allocates beyond `forme`.
    if (!ascii) {
        forme = SupprimerLesAccents(QString(mot, longueur).toLower());
        return;
    }
    // Most words: ASCII lower-cases to ASCII, whose word characters are the
    // letters and digits.
    for (int k = 0; k < longueur; ++k) {
        const char16_t u = mot[k].unicode();
        // "L'Homme" gives "lhomme": capitals shift down, the apostrophe and any other punctuation
        // are dropped.
        if (u >= 'A' && u <= 'Z')
            forme.append(QChar(u + ('a' - 'A')));
        else if ((u >= 'a' && u <= 'z') || (u >= '0' && u <= '9'))
            forme.append(QChar(u));
    }
}

bool FormeEgale(const QChar* mot, int longueur, const QString& forme, QString& tampon)
{
    for (int k = 0; k < longueur; ++k) {
        // One unit of 0x80 or above is enough to build the full form in `tampon`; an all-ASCII
        // word is compared letter by letter instead.
        if (mot[k].unicode() >= 0x80) {
            FormeNormale(mot, longueur, tampon);
            return tampon == forme;
        }
    }
    return AsciiEgal(reinterpret_cast<const char16_t*>(mot), longueur, forme);
}

bool FormeEgaleDecodee(const char* mot, int longueur, const QString& forme, QString& unites, QString& tampon)
{
    // Every character of a word that Octets found decodes to one unit of it.
    const Octets texte(mot, longueur);
    unites.resize(0);
    // Unite sets `l` to the bytes of each character, so `unites` gets one unit per character;
    // resize(0) keeps its storage between calls.
    for (int i = 0, l = 1; i < longueur; i += l)
        unites.append(QChar(texte.Unite(i, l)));
    return FormeEgale(unites.constData(), unites.size(), forme, tampon);
}

QString Texte(const QString& texte, const Mot& mot)
{
    QString unites;
    const char16_t* t = reinterpret_cast<const char16_t*>(texte.constData());
    for (int k = 0; k < mot.Morceaux(); ++k) {
        // References are read as their characters through AjouterLu; otherwise each piece is
        // copied as it stands, leaving out the inline tags that lie between pieces.
        if (mot.references)
            AjouterLu(t, mot.DebutMorceau(k), mot.FinMorceau(k), unites);
        else
            unites.append(texte.constData() + mot.DebutMorceau(k), mot.FinMorceau(k) - mot.DebutMorceau(k));
    }
    return unites;
}

QByteArray Texte(const Octets& texte, const Mot& mot)
{
    QByteArray octets;
    for (int k = 0; k < mot.Morceaux(); ++k) {
        if (mot.references)
            AjouterLu(texte.Donnees(), mot.DebutMorceau(k), mot.FinMorceau(k), octets);
        else
            octets.append(texte.Donnees() + mot.DebutMorceau(k), mot.FinMorceau(k) - mot.DebutMorceau(k));
    }
    return octets;
}

QString FormeNormale(const QStringRef& mot)
{
    QString forme;
    FormeNormale(mot.constData(), mot.size(), forme);
    return forme;
}

namespace {

// The parts of the elided words of a phrase, and whether each stands glued
// to the one before; false, nothing written, when the phrase holds none.
// Done for every verse the filter tests: the words are looked through as
// they stand.
bool PartiesPhrase(const QStringList& mots, QStringList& parties, QVector<bool>& collees)
{
    const auto elide = [](const QString& mot) {
        return std::find(mot.cbegin(), mot.cend(), QChar(JointElision)) != mot.cend();
    };
    // Without any JointElision in the phrase, `parties` and `collees` are left untouched and the
    // caller's own list is used.
    if (std::none_of(mots.cbegin(), mots.cend(), elide))
        return false;
    for (const QString& mot : mots) {
        const QStringList morceaux = PartiesElision(mot);
        for (int k = 0; k < morceaux.size(); ++k) {
            parties.append(morceaux.at(k));
            // Only the parts after the first are glued: a word split into two parts gives false,
            // then true.
            collees.append(k > 0);
        }
    }
    return true;
}

} // namespace

// m_parties and m_collees are declared before m_elisions and are built first. When there is no
// elision, m_mots refers to the caller's list, which must outlive the object.
SuitePhrase::SuitePhrase(const QStringList& mots)
    : m_elisions(PartiesPhrase(mots, m_parties, m_collees)), m_mots(m_elisions ? m_parties : mots)
{
}

} // namespace zones
} // namespace find
