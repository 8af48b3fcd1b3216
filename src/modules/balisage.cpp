/*
 * Reads HTML the way a browser's tokenizer and tree builder do, as far as finding where tokens end
 * and tracking how deep open elements stand. LireJeton scans one token from a '<', and
 * FinTexteBrut skips the body of a raw-text element to its end tag. Lecteur turns tag names into
 * numbers and keeps a stack of open entries. Every push and pop goes through empiler and depiler,
 * which keep the per-name counts and the depth in step. A caller gets a Nom from nom, then uses
 * imbrique, sortirEtranger and ouvrir for a start tag, fermer for an end tag, and toutFermer at
 * the end. The second part reads numeric and named character references against the nomsCaracteres
 * table and writes code points as UTF-8.
 */
#include "modules/balisage.h"

#include "modules/nomscaracteres.h"

#include <cstring>
#include <type_traits>

namespace balisage {

namespace {

// Longest walk down the stack for one end tag. Real text closes what lies
// a few entries down; a text that hides its match deeper gets the end tag
// ignored (so the depth stays high, never low) instead of a walk per tag
// that would grow with the text.
constexpr size_t PasMax = 2048;

// One known name and its Genre bits; its index in Connus is the id that Lecteur::nom gives it.
struct Connu {
    const char* nom;
    uint32_t genre;
};

// Every name the engine's tree builder treats apart.
const Connu Connus[] = {
    {"a", Formatage},
    {"address", Special | Bloc | Ligne},
    {"annotation-xml", Special | Integration},
    {"applet", Special | Bloc | Borne | Marqueur},
    {"area", Vide | Special},
    {"article", Special | Bloc | Ligne},
    {"aside", Special | Bloc | Ligne},
    {"b", Formatage | Sortie},
    {"base", Vide | Special},
    {"basefont", Vide | Special},
    {"bgsound", Vide | Special},
    {"big", Formatage | Sortie},
    {"blockquote", Special | Bloc | Sortie | Ligne},
    {"body", Special | Implicite | Ignore | Sortie | Ligne},
    {"br", Vide | Special | Sortie | Ligne},
    {"button", Special | Bloc},
    {"caption", Special | Bloc | Borne | Marqueur | Ligne},
    {"center", Special | Bloc | Sortie | Ligne},
    {"code", Formatage | Sortie},
    {"col", Vide | Special},
    {"colgroup", Special | Bloc | Implicite},
    {"dd", Special | Bloc | Implicite | Sortie | Ligne},
    {"desc", Integration},
    {"details", Special | Bloc | Ligne},
    {"dialog", Bloc},
    {"dir", Special | Bloc | Ligne},
    {"div", Special | Bloc | Sortie | Ligne},
    {"dl", Special | Bloc | Sortie | Ligne},
    {"dt", Special | Bloc | Implicite | Sortie | Ligne},
    {"em", Formatage | Sortie},
    {"embed", Vide | Special | Sortie},
    {"fieldset", Special | Bloc | Ligne},
    {"figcaption", Special | Bloc | Ligne},
    {"figure", Special | Bloc | Ligne},
    {"font", Formatage | Sortie},
    {"footer", Special | Bloc | Ligne},
    {"foreignobject", Special | Integration},
    {"form", Special | Bloc | Ligne},
    {"frame", Vide | Special},
    {"frameset", Special | Ligne},
    {"h1", Special | Bloc | Titre | Sortie | Ligne},
    {"h2", Special | Bloc | Titre | Sortie | Ligne},
    {"h3", Special | Bloc | Titre | Sortie | Ligne},
    {"h4", Special | Bloc | Titre | Sortie | Ligne},
    {"h5", Special | Bloc | Titre | Sortie | Ligne},
    {"h6", Special | Bloc | Titre | Sortie | Ligne},
    {"head", Special | Implicite | Ignore | Sortie},
    {"header", Special | Bloc | Ligne},
    {"hgroup", Special | Bloc | Ligne},
    {"hr", Vide | Special | Sortie | Ligne},
    {"html", Special | Implicite | Ignore | Borne | Ligne},
    {"i", Formatage | Sortie},
    {"iframe", Special | TexteBrut},
    {"image", Vide},
    {"img", Vide | Special | Sortie},
    {"input", Vide | Special},
    {"keygen", Vide | Special},
    {"li", Special | Bloc | Implicite | Sortie | Ligne},
    {"link", Vide | Special},
    {"listing", Special | Bloc | Sortie | Ligne},
    {"main", Special | Bloc | Ligne},
    {"marquee", Special | Bloc | Borne | Marqueur},
    {"math", Racine},
    {"menu", Special | Bloc | Sortie | Ligne},
    {"meta", Vide | Special | Sortie},
    {"mi", Special | Integration},
    {"mn", Special | Integration},
    {"mo", Special | Integration},
    {"ms", Special | Integration},
    {"mtext", Special | Integration},
    {"nav", Special | Bloc | Ligne},
    {"nobr", Formatage | Sortie},
    {"noembed", Special | TexteBrut},
    {"noframes", Special | TexteBrut},
    {"noscript", Special},
    {"object", Special | Bloc | Borne | Marqueur},
    {"ol", Special | Bloc | Sortie | Ligne},
    {"option", Implicite},
    {"p", Special | Bloc | Implicite | Sortie | Ligne},
    {"param", Vide | Special},
    {"plaintext", Special | TexteSeul | Ligne},
    {"pre", Special | Bloc | Sortie | Ligne},
    {"ruby", Sortie},
    {"s", Formatage | Sortie},
    {"script", Special | Script},
    {"section", Special | Bloc | Ligne},
    {"select", Special | Bloc},
    {"small", Formatage | Sortie},
    {"source", Vide | Special},
    {"span", Sortie},
    {"strike", Formatage | Sortie},
    {"strong", Formatage | Sortie},
    {"style", Special | TexteBrut},
    {"sub", Sortie},
    {"summary", Special | Bloc | Ligne},
    {"sup", Sortie},
    {"svg", Racine},
    {"table", Special | Bloc | Borne | Sortie | Ligne},
    {"tbody", Special | Bloc | Implicite | Ligne},
    {"td", Special | Bloc | Implicite | Borne | Marqueur | Ligne},
    {"template", Special | Bloc | Borne | Marqueur},
    {"textarea", Special | TexteEchappe},
    {"tfoot", Special | Bloc | Implicite | Ligne},
    {"th", Special | Bloc | Implicite | Borne | Marqueur | Ligne},
    {"thead", Special | Bloc | Implicite | Ligne},
    {"title", Special | TexteEchappe | Integration},
    {"tr", Special | Bloc | Implicite | Ligne},
    {"track", Vide | Special},
    {"tt", Formatage | Sortie},
    {"u", Formatage | Sortie},
    {"ul", Special | Bloc | Sortie | Ligne},
    {"var", Sortie},
    {"wbr", Vide | Special},
    {"xmp", Special | TexteBrut | Ligne},
};
// Ids below this index Connus; ids from here on are unknown names, found in inconnus_ at id -
// NombreConnus.
constexpr int NombreConnus = int(sizeof(Connus) / sizeof(Connus[0]));

// A name of at most eight bytes packed into one number, for the lookups
// that every tag makes.
uint64_t Cle(const char* s, qint64 debut, qint64 fin)
{
    // The last byte is shifted in first, so s[debut] lands in the lowest byte: "br" gives 0x72
    // then (0x72 << 8) | 0x62 = 0x7262. Lowering each byte makes "BR" and "br" one key. Beyond
    // eight bytes the first ones would be shifted out, so callers check the length first.
    uint64_t c = 0;
    for (qint64 k = fin - 1; k >= debut; --k)
        c = (c << 8) | uint8_t(Minuscule(s[k]));
    return c;
}

// Names of up to eight bytes are keyed by Cle; longer ones such as "blockquote" or "foreignobject"
// by their text.
struct Tables {
    std::unordered_map<uint64_t, int> courts;
    std::unordered_map<std::string, int> longs;
    Tables()
    {
        for (int k = 0; k < NombreConnus; ++k) {
            const qint64 l = qint64(std::strlen(Connus[k].nom));
            if (l <= 8)
                courts.emplace(Cle(Connus[k].nom, 0, l), k);
            else
                longs.emplace(std::string(Connus[k].nom), k);
        }
    }
};

const Tables& TablesConnues()
{
    // Built once, on the first call, by the language's rule for a function-local static.
    static const Tables t;
    return t;
}

// Index just past the first `c` at or after `depuis`, or `n` when there is none, so an unclosed
// construct runs to the end of the text.
qint64 Apres(const char* s, qint64 n, qint64 depuis, char c)
{
    if (depuis >= n)
        return n;
    const void* p = std::memchr(s + depuis, c, size_t(n - depuis));
    return p ? static_cast<const char*>(p) - s + 1 : n;
}

} // namespace

// The lengths must match first, so "b" never matches the start of "br". Only `s` is lowered, which
// is why `m` must already be lower case.
bool MemeNom(const char* s, qint64 n, qint64 i, qint64 finNom, const char* m, qint64 l)
{
    if (finNom - i != l || i + l > n)
        return false;
    for (qint64 k = 0; k < l; ++k) {
        if (Minuscule(s[i + k]) != m[k])
            return false;
    }
    return true;
}

void LireJeton(const char* s, qint64 n, qint64 i, bool cdata, bool avecAttributs, Jeton& j)
{
    // Starts as a one-byte Texte token, so each early return that sets nothing more leaves the '<'
    // as plain text.
    j.sorte = Sorte::Texte;
    j.debut = i;
    j.fin = i + 1;
    j.nom = j.finNom = i + 1;
    j.autoFerme = false;
    j.termine = true;
    j.attributs.clear();
    qint64 k = i + 1;
    if (k >= n)
        return;
    const char c = s[k];
    if (c == '!') {
        j.sorte = Sorte::Commentaire;
        if (k + 2 < n && s[k + 1] == '-' && s[k + 2] == '-') {
            // The tokenizer's comment states: "<!-->" and "<!--->" end at
            // once; else the first "--" (more dashes allowed) followed by
            // ">" or "!>".
            const qint64 m = k + 3;
            if (m < n && s[m] == '>') {
                j.fin = m + 1;
                return;
            }
            if (m + 1 < n && s[m] == '-' && s[m + 1] == '>') {
                j.fin = m + 2;
                return;
            }
            // Finds a "--", skips any further dashes, and then needs '>' or "!>": in "<!-- a --->"
            // the three dashes are skipped and the '>' ends the comment.
            for (qint64 p = m; p + 1 < n; ++p) {
                if (s[p] != '-' || s[p + 1] != '-')
                    continue;
                qint64 q = p + 2;
                while (q < n && s[q] == '-')
                    ++q;
                if (q < n && s[q] == '>') {
                    j.fin = q + 1;
                    return;
                }
                if (q + 1 < n && s[q] == '!' && s[q + 1] == '>') {
                    j.fin = q + 2;
                    return;
                }
                // The loop's ++p resumes at q, the first byte after the dashes, so a "--" followed
                // by other text ("--y") is passed over once.
                p = q - 1;
            }
            // A comment that is never closed takes the rest of the text.
            j.fin = n;
            return;
        }
        // n - k >= 8 makes sure the seven bytes after the '!' exist before memcmp reads them; the
        // section then ends at the first "]]>".
        if (cdata && n - k >= 8 && std::memcmp(s + k + 1, "[CDATA[", 7) == 0) {
            for (qint64 p = k + 8; p + 2 < n; ++p) {
                if (s[p] == ']' && s[p + 1] == ']' && s[p + 2] == '>') {
                    j.fin = p + 3;
                    return;
                }
            }
            j.fin = n;
            return;
        }
        // A doctype or any other "<!" construct ends at the first '>', quotes or not.
        j.fin = Apres(s, n, k + 1, '>');
        return;
    }
    if (c == '?') {
        j.sorte = Sorte::Commentaire;
        j.fin = Apres(s, n, k + 1, '>');
        return;
    }
    if (c == '/') {
        if (k + 1 >= n)
            return;  // "</" at the end: text
        const char c2 = s[k + 1];
        if (c2 == '>') {
            j.sorte = Sorte::Commentaire;  // "</>": nothing
            j.fin = k + 2;
            return;
        }
        // "</" followed by a non-letter, as in "</3>", is a bogus comment up to the next '>'.
        if (!Lettre(c2)) {
            j.sorte = Sorte::Commentaire;
            j.fin = Apres(s, n, k + 1, '>');
            return;
        }
        j.sorte = Sorte::Fin;
        // Skips the '/', so the name starts at its letter.
        ++k;
    } else if (Lettre(c)) {
        j.sorte = Sorte::Debut;
    } else {
        return;
    }
    j.nom = k;
    // The name takes every byte up to a blank, '/' or '>', quotes and '=' included.
    while (k < n && !Blanc(s[k]) && s[k] != '/' && s[k] != '>')
        ++k;
    j.finNom = k;
    for (;;) {
        // Attribut.debut covers the blanks before the attribute, so a filter that drops it drops
        // them too.
        const qint64 avant = k;
        while (k < n && Blanc(s[k]))
            ++k;
        // The text ended inside the tag: termine tells the caller that fin = n is no real end.
        if (k >= n) {
            j.termine = false;
            j.fin = n;
            return;
        }
        if (s[k] == '>') {
            j.fin = k + 1;
            return;
        }
        // A '/' not followed by '>' is passed over, as in "<a / href=x>", and reading goes on.
        if (s[k] == '/') {
            ++k;
            if (k < n && s[k] == '>') {
                j.autoFerme = true;
                j.fin = k + 1;
                return;
            }
            continue;
        }
        Attribut a;
        a.debut = avant;
        a.nom = k;
        ++k;  // a first '=' belongs to the name
        while (k < n && !Blanc(s[k]) && s[k] != '/' && s[k] != '>' && s[k] != '=')
            ++k;
        a.finNom = k;
        // Looks past blanks for '='. When there is none, k stays at the end of the name, so those
        // blanks become part of the next attribute's debut.
        qint64 m = k;
        while (m < n && Blanc(s[m]))
            ++m;
        if (m < n && s[m] == '=') {
            k = m + 1;
            while (k < n && Blanc(s[k]))
                ++k;
            // A quoted value runs to the same quote, so a '>' inside it does not end the tag. An
            // unclosed quote runs to `n`, and the next pass then marks the tag unfinished.
            if (k < n && (s[k] == '"' || s[k] == '\'')) {
                a.guillemet = s[k];
                a.valeur = k + 1;
                const void* p = a.valeur < n ? std::memchr(s + a.valeur, s[k], size_t(n - a.valeur)) : nullptr;
                if (p) {
                    a.finValeur = static_cast<const char*>(p) - s;
                    k = a.finValeur + 1;
                } else {
                    a.finValeur = n;
                    k = n;
                }
            } else if (k < n && s[k] != '>') {
                a.valeur = k;
                while (k < n && !Blanc(s[k]) && s[k] != '>')
                    ++k;
                a.finValeur = k;
            }
        }
        a.fin = k;
        if (avecAttributs)
            j.attributs.push_back(a);
    }
}

// Checks each '<' for "</" plus the name plus a blank, '/' or '>' after it. k + 2 + l < n requires
// that following byte to exist. LireJeton then finds the true end, so "</style foo='>'>" ends
// after its quoted '>'.
qint64 FinTexteBrut(const char* s, qint64 n, qint64 depuis, const char* nom, qint64 l, qint64& debutFin)
{
    for (qint64 k = depuis; k < n;) {
        const void* p = std::memchr(s + k, '<', size_t(n - k));
        if (!p)
            break;
        k = static_cast<const char*>(p) - s;
        if (k + 2 + l < n && s[k + 1] == '/') {
            const char apres = s[k + 2 + l];
            if ((Blanc(apres) || apres == '/' || apres == '>') && MemeNom(s, n, k + 2, k + 2 + l, nom)) {
                Jeton j;
                LireJeton(s, n, k, false, false, j);
                debutFin = k;
                return j.fin;
            }
        }
        // Moves past this '<', which was not the end tag, so memchr finds the next one.
        ++k;
    }
    // Without its end tag the element holds the rest of the text.
    debutFin = n;
    return n;
}

qint64 FinTexteBrut(const char* s, qint64 n, qint64 depuis, const Nom& nom, qint64& debutFin)
{
    // Names outside the table have no text here, so the element is taken to run to the end.
    if (nom.id < 0 || nom.id >= NombreConnus) {
        debutFin = n;
        return n;
    }
    const char* m = Connus[nom.id].nom;
    return FinTexteBrut(s, n, depuis, m, qint64(std::strlen(m)), debutFin);
}

// One counter per known name, and suivant_ starts past the table. Each new unknown name pushes its
// own counter, so ouverts_[id] stays valid for every id handed out.
Lecteur::Lecteur() : ouverts_(size_t(NombreConnus), 0), suivant_(NombreConnus) {}

Nom Lecteur::nom(const char* s, qint64 debut, qint64 fin)
{
    const Tables& t = TablesConnues();
    Nom r;
    if (fin - debut <= 8) {
        const uint64_t c = Cle(s, debut, fin);
        // The small cache is tried before the hash tables. It fills with the first 16 short names
        // met and keeps them.
        for (int k = 0; k < nombreRecents_; ++k) {
            if (recents_[k].cle == c) {
                r.id = recents_[k].id;
                r.genre = recents_[k].genre;
                return r;
            }
        }
        const auto k = t.courts.find(c);
        if (k != t.courts.end()) {
            r.id = k->second;
            r.genre = Connus[k->second].genre;
        } else {
            const auto u = courts_.find(c);
            if (u != courts_.end()) {
                r.id = u->second;
            } else {
                // The id, the counter and the lowered text are pushed together, which keeps
                // inconnus_[id - NombreConnus] pointing at the right name for toutFermer.
                r.id = suivant_++;
                courts_.emplace(c, r.id);
                ouverts_.push_back(0);
                std::string texte(size_t(fin - debut), '\0');
                for (qint64 k = debut; k < fin; ++k)
                    texte[size_t(k - debut)] = Minuscule(s[k]);
                inconnus_.push_back(std::move(texte));
            }
        }
        if (nombreRecents_ < 16)
            recents_[nombreRecents_++] = {c, r.id, r.genre};
        return r;
    }
    // Longer names are lowered into a string and looked up by their text in the known table, then
    // in this reader's own map.
    std::string texte(size_t(fin - debut), '\0');
    for (qint64 k = debut; k < fin; ++k)
        texte[size_t(k - debut)] = Minuscule(s[k]);
    const auto k = t.longs.find(texte);
    if (k != t.longs.end()) {
        r.id = k->second;
        r.genre = Connus[k->second].genre;
        return r;
    }
    const auto u = longs_.find(texte);
    if (u != longs_.end()) {
        r.id = u->second;
        return r;
    }
    r.id = suivant_++;
    inconnus_.push_back(texte);
    longs_.emplace(std::move(texte), r.id);
    ouverts_.push_back(0);
    return r;
}

bool Lecteur::etranger() const
{
    // Inside SVG or MathML while the top entry is foreign and not an integration point. Entries
    // get etranger set only when opened in foreign content, so an HTML title never counts here.
    return !pile_.empty() && pile_.back().etranger && (pile_.back().genre & Integration) == 0;
}

void Lecteur::empiler(const Entree& e)
{
    pile_.push_back(e);
    // ouverts_ counts every entry, so fermer can tell without a walk that no element of a name is
    // open. The depth counts only entries that nest and were not dropped.
    ++ouverts_[size_t(e.id)];
    if (e.compte && !e.ecarte)
        ++profondeur_;
}

void Lecteur::depiler()
{
    // The entry is read through a reference before pop_back, so the counters must be updated
    // first. The stack must not be empty.
    const Entree& e = pile_.back();
    --ouverts_[size_t(e.id)];
    if (e.compte && !e.ecarte)
        --profondeur_;
    pile_.pop_back();
}

void Lecteur::sortirEtranger(const Nom& n)
{
    if (!etranger() || !n.est(Sortie))
        return;
    // Pops foreign entries until the top is HTML or an integration point: in "<svg><g><b>" the b
    // pops g and svg.
    while (etranger())
        depiler();
}

bool Lecteur::imbrique(const Nom& n, bool autoFerme)
{
    // In foreign content the slash counts, so "<path/>" does not nest but "<path>" does.
    if (etranger())
        return !autoFerme;
    if (n.est(Vide) || n.est(Implicite))
        return false;
    // svg and math nest unless written "<svg/>".
    if (n.est(Racine))
        return !autoFerme;
    return true;
}

void Lecteur::ouvrir(const Nom& n, bool autoFerme, bool ecarte)
{
    if (etranger()) {
        if (!autoFerme)
            empiler({n.id, n.genre, true, true, ecarte});
        return;
    }
    if (n.est(Vide))
        return;
    // A second link (or nobr) closes the first, as the engine does; not
    // when the filter drops it, as the engine then never sees it.
    if (!ecarte && n.est(Formatage) && ouverts_[size_t(n.id)] > 0
        && (std::strcmp(Connus[n.id].nom, "a") == 0 || std::strcmp(Connus[n.id].nom, "nobr") == 0))
        fermer(n);
    // A heading opened right in another closes it.
    if (!ecarte && n.est(Titre) && !pile_.empty() && (pile_.back().genre & Titre) && !pile_.back().etranger)
        depiler();
    if (n.est(Racine)) {
        if (!autoFerme)
            empiler({n.id, n.genre, true, true, ecarte});
        return;
    }
    // Implicitly closed entries stay on the stack so their end tags can find them, but compte is
    // false and the depth ignores them.
    empiler({n.id, n.genre, !n.est(Implicite), false, ecarte});
}

int Lecteur::chercher(int id, uint32_t bornes) const
{
    // The range check keeps unknown ids from indexing Connus. For a heading, any HTML heading
    // matches, so "</h2>" finds an open h1.
    const bool titre = id >= 0 && id < NombreConnus && (Connus[id].genre & Titre);
    size_t pas = 0;
    for (size_t k = pile_.size(); k-- > 0 && pas < PasMax; ++pas) {
        const Entree& e = pile_[k];
        // The match is tested before the bound, so a bound element such as td is found by its own
        // end tag.
        if (titre ? (e.genre & Titre) && !e.etranger : e.id == id)
            return int(k);
        // An entry carrying a bound bit above the match hides it: "</div>" inside a td does not
        // reach a div outside the cell.
        if (e.genre & bornes)
            return -1;
    }
    return -1;
}

bool Lecteur::specialAuDessus(size_t k) const
{
    // True when any HTML Special entry lies above index k.
    for (size_t i = k + 1; i < pile_.size(); ++i) {
        if ((pile_[i].genre & Special) && !pile_[i].etranger)
            return true;
    }
    return false;
}

void Lecteur::fermerJusqua(size_t k)
{
    // Formatting elements closed under the target are opened again by the
    // engine for the text that follows, unless a marker (a cell, an
    // object…) closes them for good.
    std::vector<Entree> rouverts;
    // When the target is itself a marker (a td, an object), nothing above it is reopened.
    if ((pile_[k].genre & Marqueur) == 0) {
        for (size_t i = k + 1; i < pile_.size(); ++i) {
            const Entree& e = pile_[i];
            // Formatting entries above the first marker are closed with that marker.
            if (e.genre & Marqueur)
                break;
            if ((e.genre & Formatage) && !e.etranger)
                rouverts.push_back(e);
        }
    }
    while (pile_.size() > k)
        depiler();
    // Reopened in their old order with their old flags. For "<b><div><i>" closed by "</div>", the
    // stack becomes b, i and the depth goes from 3 to 2.
    for (const Entree& e : rouverts)
        empiler(e);
}

int Lecteur::fermer(const Nom& n)
{
    // No open element of this name closes nothing. Headings are the exception, since one heading's
    // end tag closes another.
    if (n.id < 0 || ouverts_[size_t(n.id)] == 0) {
        if (!n.est(Titre))
            return 0;
    }
    int k = -1;
    // In foreign content, the first search looks by id only among the foreign entries at the top.
    if (etranger()) {
        size_t pas = 0;
        for (size_t i = pile_.size(); i-- > 0 && pas < PasMax && pile_[i].etranger; ++pas) {
            if (pile_[i].id == n.id) {
                k = int(i);
                break;
            }
        }
    }
    if (k < 0) {
        // End tags of html, head, body and void elements close nothing.
        if (n.est(Ignore) || n.est(Vide))
            return 0;
        // Blocks and headings close up to their match unless a Borne entry lies above it.
        if (n.est(Titre) || n.est(Bloc)) {
            k = chercher(n.id, Borne);
        } else if (n.est(Formatage)) {
            k = chercher(n.id, Borne);
            // An element of the page's structure inside it: the engine
            // moves the formatting element around it, and as many
            // elements stay open as before.
            if (k >= 0 && specialAuDessus(size_t(k)) && !pile_[size_t(k)].ecarte)
                return 1;
        } else {
            // Other names, unknown ones included, close only when no HTML Special entry lies above
            // the match, so "<span><div></span>" closes nothing.
            size_t pas = 0;
            for (size_t i = pile_.size(); i-- > 0 && pas < PasMax; ++pas) {
                const Entree& e = pile_[i];
                if (e.id == n.id) {
                    k = int(i);
                    break;
                }
                if ((e.genre & Special) && !e.etranger)
                    break;
            }
        }
    }
    if (k < 0)
        return 0;
    // Read before fermerJusqua removes the entry, so the caller learns whether the closed element
    // was one it dropped.
    const int r = pile_[size_t(k)].ecarte ? 2 : 1;
    fermerJusqua(size_t(k));
    return r;
}

QByteArray Lecteur::toutFermer()
{
    const auto ferme = [](const Entree& e) {
        // An entry that gets an end tag written and is not a p.
        return !e.ecarte && (e.genre & Ignore) == 0 && (e.id >= NombreConnus || std::strcmp(Connus[e.id].nom, "p") != 0);
    };
    size_t bas = pile_.size();
    // bas is the lowest such entry. Below it, p, html, head, body and dropped entries are popped
    // without end tags.
    for (size_t k = 0; k < pile_.size(); ++k) {
        if (ferme(pile_[k])) {
            bas = k;
            break;
        }
    }
    QByteArray fins;
    while (pile_.size() > bas) {
        const Entree& e = pile_.back();
        // Above bas, dropped and Ignore entries are popped silently. For html, body, p, div, b
        // this writes "</b></div>".
        if (!e.ecarte && (e.genre & Ignore) == 0) {
            fins += "</";
            if (e.id < NombreConnus)
                fins += Connus[e.id].nom;
            else {
                const std::string& nom = inconnus_[size_t(e.id - NombreConnus)];
                fins.append(nom.data(), int(nom.size()));
            }
            fins += '>';
        }
        depiler();
    }
    // Empties the rest so the counters, and the depth for every counted entry, come back down.
    while (!pile_.empty())
        depiler();
    return fins;
}

QByteArray Rogner(const QByteArray& adresse)
{
    int a = 0, b = adresse.size();
    // Trims every byte up to 0x20 at both ends, controls included; bytes from 0x80 on stay. An
    // all-blank address gives an empty array.
    while (a < b && uchar(adresse.at(a)) <= 0x20)
        ++a;
    while (b > a && uchar(adresse.at(b - 1)) <= 0x20)
        --b;
    return adresse.mid(a, b - a);
}

qint64 LongueurInsecableAvant(const char* s, qint64 depuis, qint64 fin)
{
    const auto octet = [&](qint64 k) { return uchar(s[k]); };
    if (fin <= depuis)
        return 0;
    const uchar c = octet(fin - 1);
    // U+00A0 is C2 A0 in UTF-8, and U+202F is E2 80 AF.
    if (c == 0xA0)
        return fin - 2 >= depuis && octet(fin - 2) == 0xC2 ? 2 : 0;
    if (c == 0xAF)
        return fin - 3 >= depuis && octet(fin - 3) == 0xE2 && octet(fin - 2) == 0x80 ? 3 : 0;
    // Looked at from its last byte, as most markers follow words: a ';' or
    // the 'p' of "&nbsp" or a digit of a numeric reference, the page
    // reading the last two without their ';'.
    const auto avant = [&](const char* m, qint64 l) {
        return fin - l >= depuis && std::memcmp(s + fin - l, m, size_t(l)) == 0 ? l : 0;
    };
    qint64 j = fin - 1;
    if (c == ';') {
        if (const qint64 l = avant("&nbsp;", 6))
            return l;
        if (const qint64 l = avant("&NonBreakingSpace;", 18))
            return l;
        // j moves to the byte before the ';' for a numeric reference.
        --j;
    } else if (c == 'p') {
        return avant("&nbsp", 5);
    }
    // A numeric one: its digits, its 'x', its "&#".
    qint64 i = j;
    // Walks back over at most 15 hexadecimal digits, which include the decimal ones.
    while (i >= depuis && i > fin - 16 && ValeurHexa(s[i]) >= 0)
        --i;
    // No digits, or digits reaching past `depuis` with no "&#" before them, give 0.
    if (i == j || i < depuis)
        return 0;
    if (s[i] == 'x' || s[i] == 'X')
        --i;
    if (i - 1 < depuis || s[i] != '#' || s[i - 1] != '&')
        return 0;
    // Reads forward from the '&' and needs the reference to end exactly at `fin` and to be a
    // no-break space. "&#161;" gives another code, and "&#a0;" read forward as decimal stops at
    // 'a', so both give 0.
    return LongueurInsecable(s, i - 1, fin) == fin - (i - 1) ? fin - (i - 1) : 0;
}

qint64 LongueurInsecable(const char* s, qint64 k, qint64 fin)
{
    // Bytes at or past `fin` read as 0, so a character cut at `fin` is no match.
    const auto octet = [&](qint64 i) { return i < fin ? uchar(s[i]) : uchar(0); };
    if (octet(k) == 0xC2)
        return octet(k + 1) == 0xA0 ? 2 : 0;
    if (octet(k) == 0xE2)
        return octet(k + 1) == 0x80 && octet(k + 2) == 0xAF ? 3 : 0;
    if (octet(k) != '&')
        return 0;
    // Every spelling the page reads ("&nbsp" with its ';' or without,
    // "&NonBreakingSpace;", the numeric ones), read as every reader of
    // words reads a reference.
    CodesReference codes;
    // Read as text, so "&nbsp" without its ';' counts; "&nbspx" gives 5.
    const qint64 e = LireReference(s, k, fin, Contexte::Texte, codes);
    return e > k && codes.nombre == 1 && (codes.code[0] == 0xA0 || codes.code[0] == 0x202F) ? e - k : 0;
}

qint64 ReferenceNommee(const char* s, qint64 k, qint64 fin, char& c)
{
    // Numeric references are left out; only named ones read as in an attribute's value get
    // through, and only for codes below 0x80.
    if (k + 1 >= fin || s[k] != '&' || s[k + 1] == '#')
        return -1;
    uint code = 0;
    const qint64 m = ReferenceCaractere(s, k, fin, code);
    if (m < 0 || code >= 0x80)
        return -1;
    c = char(code);
    return m;
}

QByteArray DecoderPourcent(const QByteArray& v)
{
    QByteArray sortie;
    sortie.reserve(v.size());
    for (int k = 0; k < v.size(); ++k) {
        // k + 2 < size makes sure both digits exist: "%2" at the end stays, and so does "%zz".
        // Decoded bytes are not read again, so "%252e" gives "%2e".
        if (v.at(k) == '%' && k + 2 < v.size() && ValeurHexa(v.at(k + 1)) >= 0 && ValeurHexa(v.at(k + 2)) >= 0) {
            sortie.append(char(ValeurHexa(v.at(k + 1)) * 16 + ValeurHexa(v.at(k + 2))));
            k += 2;
            continue;
        }
        sortie.append(v.at(k));
    }
    return sortie;
}

} // namespace balisage

namespace balisage {

namespace {

// What Windows-1252 puts at 0x80 to 0x9F, which a numeric reference to
// those codes means to the engine; 0 where it puts nothing.
const uint Windows1252[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// The longest name of the table, without its ';'.
constexpr int LongueurNomMax = 31;
// The longest of those also read without their ';'.
constexpr int LongueurSansPointVirguleMax = 6;

template <typename Unite>
unsigned Octet(Unite u)
{
    // Goes through the unsigned type of the unit, so a char from 0x80 up does not turn into a
    // large negative-derived value.
    return unsigned(static_cast<typename std::make_unsigned<Unite>::type>(u));
}

template <typename Unite>
bool LettreOuChiffre(Unite u)
{
    const unsigned c = Octet(u);
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// The entry of the `l` letters of `nom`, by halving; null when the table
// has none.
const NomCaractere* ChercherNom(const char* nom, int l)
{
    // The halving needs nomsCaracteres sorted in the byte order strncmp uses.
    int bas = 0, haut = nombreNomsCaracteres;
    while (bas < haut) {
        const int milieu = (bas + haut) / 2;
        const char* entree = nomsCaracteres[milieu].nom;
        int c = std::strncmp(entree, nom, size_t(l));
        // An entry longer than `l` counts as greater: seeking "not" against "notin", the first
        // three bytes agree and 'i' follows, so the search moves lower.
        if (c == 0 && entree[l] != '\0')
            c = 1;
        if (c == 0)
            return &nomsCaracteres[milieu];
        if (c < 0)
            bas = milieu + 1;
        else
            haut = milieu;
    }
    return nullptr;
}

template <typename Unite>
qint64 Numerique(const Unite* s, qint64 k, qint64 fin, uint& code)
{
    if (k + 1 >= fin || s[k] != Unite('&') || s[k + 1] != Unite('#'))
        return -1;
    qint64 m = k + 2;
    const bool hexa = m < fin && (s[m] == Unite('x') || s[m] == Unite('X'));
    if (hexa)
        ++m;
    // Where the digits start, so "&#;" or "&#x;" with no digit gives -1.
    const qint64 chiffres = m;
    code = 0;
    for (; m < fin; ++m) {
        const unsigned c = Octet(s[m]);
        // Units from 0x80 up are never digits, which keeps a wide unit from being cut down to one.
        const int d = c < 0x80 ? ValeurHexa(char(c)) : -1;
        if (d < 0 || (!hexa && d > 9))
            break;
        // The cap keeps uint from overflowing: "&#99999999999" gives 0x110000.
        code = qMin<uint>(code * (hexa ? 16 : 10) + uint(d), 0x110000);
    }
    if (m == chiffres)
        return -1;
    return m < fin && s[m] == Unite(';') ? m + 1 : m;
}

template <typename Unite>
qint64 Lire(const Unite* s, qint64 k, qint64 fin, Contexte contexte, CodesReference& codes)
{
    if (k + 1 >= fin || s[k] != Unite('&'))
        return -1;
    if (s[k + 1] == Unite('#')) {
        uint code = 0;
        const qint64 m = Numerique(s, k, fin, code);
        if (m < 0)
            return -1;
        // NUL, surrogates and codes past U+10FFFF become U+FFFD; 0x80 to 0x9F take the table's
        // character where it has one.
        if (code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            code = 0xFFFD;
        else if (code >= 0x80 && code <= 0x9F && Windows1252[code - 0x80] != 0)
            code = Windows1252[code - 0x80];
        codes.code[0] = code;
        codes.code[1] = 0;
        codes.nombre = 1;
        return m;
    }
    // The letters and digits after the '&': one more than the longest name
    // tells that none is the whole of them.
    char nom[LongueurNomMax + 2];
    int l = 0;
    // Reads at most 32 letters or digits, one more than the longest name, so a run of 32 matches
    // no name whole.
    while (l <= LongueurNomMax && k + 1 + l < fin && LettreOuChiffre(s[k + 1 + l])) {
        nom[l] = char(Octet(s[k + 1 + l]));
        ++l;
    }
    if (l == 0)
        return -1;
    const qint64 apres = k + 1 + l;
    // The run ended on its own, not at the cap or in the middle of more letters.
    const bool entier = apres >= fin || !LettreOuChiffre(s[apres]);
    const auto lu = [&](const NomCaractere* n, qint64 suite) {
        codes.code[0] = n->codes[0];
        codes.code[1] = n->codes[1];
        // Two code points when the entry's second code is not 0.
        codes.nombre = n->codes[1] != 0 ? 2 : 1;
        return suite;
    };
    if (entier && apres < fin && s[apres] == Unite(';')) {
        if (const NomCaractere* n = ChercherNom(nom, l))
            return lu(n, apres + 1);
    }
    if (contexte == Contexte::Attribut) {
        // In a value, the name must be the whole run, six bytes at most, flagged sansPointVirgule,
        // with no '=' after it: "&amp=" is no reference.
        if (entier && l <= LongueurSansPointVirguleMax && !(apres < fin && s[apres] == Unite('='))) {
            const NomCaractere* n = ChercherNom(nom, l);
            if (n && n->sansPointVirgule)
                return lu(n, apres);
        }
        return -1;
    }
    // In text, tries prefixes from six bytes down to two: "&notit;" finds "not" and ends after it.
    for (int p = qMin(l, LongueurSansPointVirguleMax); p >= 2; --p) {
        const NomCaractere* n = ChercherNom(nom, p);
        if (n && n->sansPointVirgule)
            return lu(n, k + 1 + p);
    }
    return -1;
}

} // namespace

qint64 ReferenceNumerique(const char* s, qint64 k, qint64 fin, uint& code)
{
    return Numerique(s, k, fin, code);
}

qint64 LireReference(const char* s, qint64 k, qint64 fin, Contexte contexte, CodesReference& codes)
{
    return Lire(s, k, fin, contexte, codes);
}

qint64 LireReference(const char16_t* s, qint64 k, qint64 fin, Contexte contexte, CodesReference& codes)
{
    return Lire(s, k, fin, contexte, codes);
}

qint64 ReferenceCaractere(const char* s, qint64 k, qint64 fin, uint& code)
{
    CodesReference codes;
    // Read as in an attribute's value, so a name without its ';' counts only when its letters end
    // there.
    const qint64 m = Lire(s, k, fin, Contexte::Attribut, codes);
    if (m < 0 || codes.nombre != 1)
        return -1;
    code = codes.code[0];
    return m;
}

void AjouterUtf8(uint code, QByteArray& sortie)
{
    if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        code = 0xFFFD;
    // One to four bytes by range: 0xE9 gives 0xC0 | 3 = C3, then 0x80 | 0x29 = A9.
    if (code < 0x80) {
        sortie.append(char(code));
    } else if (code < 0x800) {
        sortie.append(char(0xC0 | (code >> 6)));
        sortie.append(char(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        sortie.append(char(0xE0 | (code >> 12)));
        sortie.append(char(0x80 | ((code >> 6) & 0x3F)));
        sortie.append(char(0x80 | (code & 0x3F)));
    } else {
        sortie.append(char(0xF0 | (code >> 18)));
        sortie.append(char(0x80 | ((code >> 12) & 0x3F)));
        sortie.append(char(0x80 | ((code >> 6) & 0x3F)));
        sortie.append(char(0x80 | (code & 0x3F)));
    }
}

} // namespace balisage
