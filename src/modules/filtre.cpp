#include "modules/filtre.h"

#include "modules/balisage.h"
#include "modules/entrees.h"

#include <QList>

#include <algorithm>
#include <cstring>

namespace {

using data::LongueurLienMax;

// A link's target as the engine reads its href: the character references
// decoded as in any attribute's value, the tabs and line ends that the URL
// parser drops removed, the blanks and control characters around it
// trimmed; accents composed, as the container holds its names, so that a
// name written decomposed reaches its entry in the check as in the window
// (not with `composer` false: a picture's file is named as it is written).
QByteArray Adresse(const char* s, int n, bool composer = true)
{
    QByteArray a;
    a.reserve(n);
    bool accents = false;
    for (int k = 0; k < n;) {
        const char c = s[k];
        balisage::CodesReference codes;
        const qint64 m = c == '&' ? balisage::LireReference(s, k, n, balisage::Contexte::Attribut, codes) : -1;
        if (m > k) {
            for (int r = 0; r < codes.nombre; ++r) {
                const uint code = codes.code[r];
                if (code != '\t' && code != '\n' && code != '\r')
                    balisage::AjouterUtf8(code, a);
                accents = accents || code >= 0x80;
            }
            k = int(m);
            continue;
        }
        if (c != '\t' && c != '\n' && c != '\r')
            a.append(c);
        accents = accents || uchar(c) >= 0x80;
        ++k;
    }
    a = balisage::Rogner(a);
    if (accents && composer)
        a = QString::fromUtf8(a).normalized(QString::NormalizationForm_C).toUtf8();
    return a;
}

// A table of 256 bytes, true for those of `octets`, those from 0 to
// `controle` and those from 0x80 on when `accents`.
struct TableOctets {
    bool t[256] = {};
    constexpr TableOctets(const char* octets, int controle = -1, bool accents = false)
    {
        for (const char* o = octets; *o; ++o)
            t[uchar(*o)] = true;
        for (int c = 0; c <= controle; ++c)
            t[c] = true;
        for (int c = 0x80; accents && c <= 0xFF; ++c)
            t[c] = true;
    }
    bool operator[](char c) const { return t[uchar(c)]; }
};

// The bytes that make the filter look at an href closer: a reference, a
// line end or another control character, an accent.
constexpr TableOctets aRegarder("&", '\r', true);
// The bytes a value writes otherwise in the internal link.
constexpr TableOctets aEcrire("&?#\"'");
// Both, for a link read as it is written.
constexpr TableOctets aRegarderOuEcrire("&?#\"'", '\r', true);

// Whether the href is read as it is written: no reference, no blank or
// control character around it or line end inside it, no accent. A '&'
// that joins two pairs ("&f=") is no reference: no name is one letter
// long. Most links of a page are so (a Strong number, a reference).
bool TelQuel(const char* s, int n)
{
    if (n == 0 || uchar(s[0]) <= 0x20 || uchar(s[n - 1]) <= 0x20)
        return false;
    for (int k = 0; k < n; ++k) {
        if (!aRegarder[s[k]])
            continue;
        const char l = k + 1 < n ? s[k + 1] : 0;
        if (s[k] != '&' || !(k + 2 < n && ((l >= 'a' && l <= 'z') || (l >= 'A' && l <= 'Z')) && s[k + 2] == '='))
            return false;
    }
    return true;
}

bool ModuleLien(const char* a, int n)
{
    static const char lettres[] = "cdghiklr";
    return n >= 6 && std::memchr(lettres, a[0], 8) && std::memcmp(a + 1, ".php?", 5) == 0;
}

// A value of a module link as the internal link holds it: a '&', a '?', a
// '#' (or the attribute's quote) written as a web address writes it ("%26",
// "%3F", "%23"), so that the address the page hands back keeps it in its
// path, where the link's readers look, and a name such as "BEL & DRAGON" or
// "DOG (SODOMITE?)" comes back whole.
void AjouterValeur(const char* a, int debut, int fin, char guillemet, QByteArray& sortie)
{
    int tel = debut;  // first byte not copied yet
    for (int i = debut; i < fin; ++i) {
        const char c = a[i];
        if (!aEcrire[c])
            continue;
        const char* ecrit = c == '&'                          ? "%26"
            : c == '?'                                        ? "%3F"
            : c == '#'                                        ? "%23"
            : c == '"' && guillemet == '"'                    ? "%22"
            : c == '\'' && guillemet == '\''                  ? "%27"
                                                              : nullptr;
        if (!ecrit)
            continue;
        sortie.append(a + tel, i - tel);
        sortie.append(ecrit, 3);
        tel = i + 1;
    }
    sortie.append(a + tel, fin - tel);
}

// The keys a module link of each letter names, in the order of its
// internal link's values, those it needs to be read by their names (with
// none, at least one of its keys), and those whose value, when the link
// lacks them, is written empty. `seule`: a link that writes one value,
// under one of its letter's keys, is read by its name too.
struct ClesLien {
    char lettre;
    const char* cles;
    const char* requises;
    const char* vides;
    bool seule;
};
const ClesLien clesLiens[] = {
    // A reference link is read by its keys only when it writes both:
    // stored modules rely on any other one being read by the place of
    // its values, whatever their keys ("r.php?v=KJV&x=JHN3.16" opens John
    // 3.16 in the King James). One that writes a single value keeps the
    // place of the one it lacks, so that its readers can say which one
    // is missing: a reference alone reads as one whose version is left
    // empty ("r.php?r=JHN3.16" opens John 3.16 in the reader's version,
    // as "r.php?v=&r=JHN3.16" does), a version alone says it names no
    // reference.
    {'r', "vr", "vr", "vr", true},  // version, references
    // A link that names its module but not what it opens there, or that
    // alone, keeps the place of the value it lacks, so that its readers
    // can say which one is missing, where they would take the one it has
    // for the other.
    {'g', "vg", "", "vg", false},  // version, glossary entry
    {'h', "cf", "", "cf", false},  // commentary, entry (a Strong number)
    {'d', "de", "", "de", false},  // dictionary, folder and entry
    {'i', "bg", "", "bg", false},  // library book, glossary entry
    {'l', "bp", "p", "", false},   // library book (none: the page's own), page
};

// The pair that begins at `i` of the query: a key, one lower-case letter,
// and its '='.
bool Cle(const char* a, int i, int fin) { return i + 1 < fin && a[i] >= 'a' && a[i] <= 'z' && a[i + 1] == '='; }

// A key written in capitals ("E=") where a pair begins: no key, for the
// names of the keys are lower-case letters, as for the pages that read
// them on the web; the link leads nowhere. It is kept in the internal link,
// "*E=", so that the link's readers can say so.
bool CleMajuscule(const char* a, int i, int fin)
{
    return i + 1 < fin && a[i] >= 'A' && a[i] <= 'Z' && a[i + 1] == '=';
}

// Whether the values of a module link from `debut` (its first key) to
// `fin` are one value to its readers however they read it: no other pair
// in it, which the reading by place would cut it at, not even inside
// that value ("v=KJV&ref=JHN3.16" is two), and no '*', which parts two.
bool UneValeur(const char* a, int debut, int fin)
{
    for (int i = debut + 2; i < fin; ++i) {
        if (a[i] == '*' || Cle(a, i, fin) || CleMajuscule(a, i, fin))
            return false;
    }
    return true;
}

enum class Lecture {
    Faite,
    ParPlace,  // not written by the names of its keys
    ARelire,   // an href as written that must be read first (TelQuel)
};

// A module link whose keys name its values, as a browser hands them to the
// page that reads them: each key once, those its letter needs there, in
// any order; another key is left out. The values go in their letter's
// order. Nothing is written unless it is Faite. With `brut`, `a` is the
// href as written, and what TelQuel would not take in it, or a '#', is
// ARelire.
Lecture ParNom(const char* a, int debut, int fin, char guillemet, QByteArray& sortie, bool brut)
{
    const TableOctets& signe = brut ? aRegarderOuEcrire : aEcrire;
    const ClesLien* lien = nullptr;
    for (const ClesLien& l : clesLiens) {
        if (l.lettre == a[0])
            lien = &l;
    }
    if (!lien || !Cle(a, debut, fin))
        return Lecture::ParPlace;
    // Where each key's value begins and ends, and whether it holds a byte
    // written otherwise; a pair is cut at a '&' that opens another, any
    // other '&' being the value's.
    struct Valeur {
        int debut, fin;
        bool signes;
    };
    Valeur valeurs[26];
    bool vue[26] = {};
    for (int i = debut; i < fin;) {
        if (!Cle(a, i, fin))
            return Lecture::ParPlace;
        const int cle = a[i] - 'a';
        if (vue[cle])
            return Lecture::ParPlace;
        vue[cle] = true;
        bool signes = false;
        int j = i + 2;
        for (; j < fin; ++j) {
            const char c = a[j];
            if (!signe[c])
                continue;
            if (c == '&' && (Cle(a, j + 1, fin) || CleMajuscule(a, j + 1, fin)))
                break;
            if (brut && c != '?' && c != '"' && c != '\'')
                return Lecture::ARelire;
            signes = true;
        }
        valeurs[cle] = {i + 2, j, signes};
        i = j + 1;
    }
    const bool seule = lien->seule && UneValeur(a, debut, fin);
    for (const char* r = lien->requises; *r && !seule; ++r) {
        if (!vue[*r - 'a'])
            return Lecture::ParPlace;
    }
    bool une = false;
    for (const char* c = lien->cles; *c; ++c)
        une = une || vue[*c - 'a'];
    if (!une)
        return Lecture::ParPlace;
    for (const char* c = lien->cles; *c; ++c) {
        if (!vue[*c - 'a']) {
            if (std::strchr(lien->vides, *c))
                sortie.append('*');
            continue;
        }
        const Valeur& v = valeurs[*c - 'a'];
        sortie.append('*');
        if (v.signes)
            AjouterValeur(a, v.debut, v.fin, guillemet, sortie);
        else
            sortie.append(a + v.debut, v.fin - v.debut);
    }
    return Lecture::Faite;
}

// Any other module link, read by the place of its values: each pair turns
// into '*' and its value, whatever its key; a '&' that opens no pair is the
// value's. A key written in capitals where a pair begins stays with its
// '=' after the '*' ("d.php?d=DIC&E=…" as "d*DIC*E=…").
void ParPlace(const char* a, int debut, int fin, char guillemet, QByteArray& sortie)
{
    int tel = debut;
    for (int i = debut; i < fin; ++i) {
        const char c = a[i];
        const bool paire = Cle(a, i, fin);
        const bool majuscule = (i == debut || a[i - 1] == '&') && CleMajuscule(a, i, fin);
        if (c != '&' && !paire && !majuscule)
            continue;
        AjouterValeur(a, tel, i, guillemet, sortie);
        if (paire) {
            sortie.append('*');
            ++i;
        } else if (majuscule) {
            sortie.append('*');
            sortie.append(a + i, 2);
            ++i;
        } else if (!Cle(a, i + 1, fin) && !CleMajuscule(a, i + 1, fin)) {
            sortie.append("%26", 3);
        }
        tel = i + 1;
    }
    AjouterValeur(a, tel, fin, guillemet, sortie);
}

// Where the values of a module link `a` end: at its fragment ("#sens"), a
// place in the page the link leads to, no part of what it names. A
// dictionary's link names a file, whose name ends with ".html": its
// fragment comes after that, and a '#' in the name before it is the name's
// ("P/PSAUME #23.html"); one ahead of the name's key is a fragment.
int FinValeurs(const char* a, int l)
{
    int depuis = 6;
    if (a[0] == 'd') {
        const QByteArray lien = QByteArray::fromRawData(a, l);
        const int html = lien.lastIndexOf(".html");
        const int cle = lien.indexOf("e=", 6);
        const int diese = lien.indexOf('#', 6);
        if (html >= depuis && cle >= 6 && (diese < 0 || diese > cle) && (cle == 6 || a[cle - 1] == '&'))
            depuis = html + 5;
    }
    const char* diese = static_cast<const char*>(std::memchr(a + depuis, '#', size_t(l - depuis)));
    return diese ? int(diese - a) : l;
}

// Substituer's work, appended to `sortie`: the filter writes every link of
// a page straight into the page, with no text of its own for each one.
// `guillemet`: the quote around the value in the page (0 for none), which
// a value cannot hold as it is.
void AjouterSubstitue(const char* href, int n, char guillemet, QByteArray& sortie)
{
    // Most links of a page are read as they are written (a Strong number,
    // a reference): in one pass.
    if (ModuleLien(href, n) && uchar(href[n - 1]) > 0x20) {
        const int taille = sortie.size();
        sortie.append(href[0]);
        const Lecture lecture = ParNom(href, 6, n, guillemet, sortie, true);
        if (lecture == Lecture::Faite)
            return;
        if (lecture == Lecture::ParPlace && TelQuel(href, n)) {
            ParPlace(href, 6, FinValeurs(href, n), guillemet, sortie);
            return;
        }
        sortie.truncate(taille);
    } else if (TelQuel(href, n)) {
        // No module link as it is written, and read as it is written: the
        // engine's to read (a place of the page, a file).
        sortie.append(href, n);
        return;
    }
    const QByteArray a = Adresse(href, n);
    // Any other address goes as it is written: the engine reads it.
    if (!ModuleLien(a.constData(), a.size())) {
        sortie.append(href, n);
        return;
    }
    const int fin = FinValeurs(a.constData(), a.size());
    sortie.append(a.at(0));
    if (ParNom(a.constData(), 6, fin, guillemet, sortie, false) != Lecture::Faite)
        ParPlace(a.constData(), 6, fin, guillemet, sortie);
}

// Module text comes from files the program does not control: these tags
// would let it load other pages or files into the page, point the page's
// own links elsewhere, run code or show what is not module text. Sound and
// video would reach any address the media framework knows, past the
// page's network gate.
enum class Sort {
    Garder,
    Retirer,           // the tag goes, what it holds stays
    RetirerAvecTexte,  // the tag and all it holds up to its end tag
    Meta,              // kept only when it says UTF-8
    Lien,              // kept only when it leads inside the folder
};

Sort SortDe(const char* s, qint64 n, const balisage::Jeton& j)
{
    struct Regle {
        const char* nom;
        qint64 longueur;
        Sort sort;
    };
    static const Regle regles[] = {
        {"script", 6, Sort::RetirerAvecTexte}, {"iframe", 6, Sort::RetirerAvecTexte},
        {"noembed", 7, Sort::RetirerAvecTexte}, {"noframes", 8, Sort::RetirerAvecTexte},
        {"base", 4, Sort::Retirer},     {"frame", 5, Sort::Retirer},     {"frameset", 8, Sort::Retirer},
        {"object", 6, Sort::Retirer},   {"embed", 5, Sort::Retirer},     {"applet", 6, Sort::Retirer},
        {"param", 5, Sort::Retirer},    {"noscript", 8, Sort::Retirer},  {"svg", 3, Sort::Retirer},
        {"math", 4, Sort::Retirer},     {"plaintext", 9, Sort::Retirer}, {"meta", 4, Sort::Meta},
        {"link", 4, Sort::Lien},        {"audio", 5, Sort::Retirer},     {"video", 5, Sort::Retirer},
        {"source", 6, Sort::Retirer},   {"track", 5, Sort::Retirer},
    };
    const qint64 l = j.finNom - j.nom;
    if (l < 3 || l > 9)
        return Sort::Garder;
    for (const Regle& r : regles) {
        if (r.longueur == l && balisage::MemeNom(s, n, j.nom, j.finNom, r.nom, l))
            return r.sort;
    }
    return Sort::Garder;
}

// An attribute value as the engine reads it where scheme and path matter:
// character references decoded (the numeric ones, and the named ones that
// can spell a scheme or a path), the tabs and line ends the URL parser
// drops removed. A non-ASCII character becomes one byte above 0x7F.
QByteArray ValeurDecodee(const char* s, qint64 debut, qint64 fin)
{
    QByteArray v;
    v.reserve(int(fin - debut));
    for (qint64 k = debut; k < fin;) {
        const char c = s[k];
        uint code = 0;
        if (c == '&' && k + 1 < fin && s[k + 1] == '#') {
            const qint64 m = balisage::ReferenceNumerique(s, k, fin, code);
            if (m > k) {
                const char lu = code > 0 && code < 0x80 ? char(code) : char(0x80);
                if (lu != '\t' && lu != '\n' && lu != '\r')
                    v.append(lu);
                k = m;
                continue;
            }
        } else if (c == '&') {
            char lu = 0;
            const qint64 m = balisage::ReferenceNommee(s, k, fin, lu);
            if (m > k) {
                if (lu != '\t' && lu != '\n')
                    v.append(lu);
                k = m;
                continue;
            }
        }
        if (c != '\t' && c != '\n' && c != '\r')
            v.append(c);
        ++k;
    }
    return balisage::Rogner(v);
}

bool AdresseScript(const QByteArray& valeur)
{
    QByteArray v = valeur.toLower();
    return v.startsWith("javascript:") || v.startsWith("vbscript:");
}

// A relative address that stays inside the page's folder: no scheme, no
// host, no absolute path, no ".." that climbs above it, percent escapes
// read first.
bool DansLeDossier(const QByteArray& valeur)
{
    QByteArray chemin = valeur;
    const int fin = [&] {
        int f = chemin.size();
        for (const char c : {'?', '#'}) {
            const int k = chemin.indexOf(c);
            if (k >= 0)
                f = qMin(f, k);
        }
        return f;
    }();
    chemin.truncate(fin);
    QByteArray lu = balisage::DecoderPourcent(chemin);
    lu.replace('\\', '/');
    if (lu.contains(':') || lu.startsWith('/') || lu.contains('\0'))
        return false;
    int profondeur = 0;
    for (const QByteArray& partie : lu.split('/')) {
        if (partie.isEmpty() || partie == ".")
            continue;
        if (partie == "..") {
            if (--profondeur < 0)
                return false;
            continue;
        }
        ++profondeur;
    }
    return true;
}

QByteArray NomAttribut(const char* s, const balisage::Attribut& a)
{
    return QByteArray(s + a.nom, int(a.finNom - a.nom)).toLower();
}

QByteArray ValeurAttribut(const char* s, const balisage::Attribut& a)
{
    return a.valeur < 0 ? QByteArray() : QByteArray(s + a.valeur, int(a.finValeur - a.valeur));
}

// Attributes whose value is an address the engine follows or loads.
bool AttributAdresse(const char* s, const balisage::Attribut& a)
{
    static const struct {
        const char* nom;
        qint64 longueur;
    } noms[] = {{"href", 4},    {"src", 3},      {"action", 6}, {"formaction", 10}, {"xlink:href", 10},
                {"background", 10}, {"poster", 6}, {"lowsrc", 6}, {"dynsrc", 6},       {"data", 4},
                {"codebase", 8}, {"cite", 4},     {"srcset", 6}, {"longdesc", 8},     {"usemap", 6},
                {"manifest", 8}, {"ping", 4}};
    const qint64 l = a.finNom - a.nom;
    for (const auto& n : noms) {
        if (n.longueur == l && balisage::MemeNom(s, a.finNom, a.nom, a.finNom, n.nom, l))
            return true;
    }
    return false;
}

// Whether the value can name a script: only with a colon, written or as a
// character reference ("&colon;", "&#58;"…). Every link of a module skips
// the decoding so.
bool PeutEtreScript(const char* s, const balisage::Attribut& a)
{
    const char* v = s + a.valeur;
    const qint64 l = a.finValeur - a.valeur;
    if (std::memchr(v, ':', size_t(l)))
        return true;
    for (const char* p = v; (p = static_cast<const char*>(std::memchr(p, '&', size_t(v + l - p)))) != nullptr; ++p) {
        if (p + 1 < v + l && (p[1] == '#' || p[1] == 'c'))
            return true;
    }
    return false;
}

bool AttributHref(const char* s, const balisage::Attribut& a)
{
    return balisage::MemeNom(s, a.finNom, a.nom, a.finNom, "href", 4);
}

bool AttributEvenement(const char* s, const balisage::Attribut& a)
{
    return a.finNom - a.nom >= 2 && balisage::Minuscule(s[a.nom]) == 'o' && balisage::Minuscule(s[a.nom + 1]) == 'n';
}

bool MetaUtf8(const char* s, const balisage::Jeton& j)
{
    QByteArray charset, equiv, contenu;
    for (const balisage::Attribut& a : j.attributs) {
        const QByteArray nom = NomAttribut(s, a);
        const QByteArray valeur = ValeurAttribut(s, a).trimmed().toLower();
        if (nom == "charset")
            charset = valeur;
        else if (nom == "http-equiv")
            equiv = valeur;
        else if (nom == "content")
            contenu = valeur;
        else
            return false;
    }
    contenu.replace(' ', QByteArray());
    if (!charset.isNull())
        return equiv.isNull() && contenu.isNull() && charset == "utf-8";
    return equiv == "content-type" && contenu == "text/html;charset=utf-8";
}

bool LienDansLeDossier(const char* s, const balisage::Jeton& j)
{
    for (const balisage::Attribut& a : j.attributs) {
        if (NomAttribut(s, a) == "href" && a.valeur >= 0
            && !DansLeDossier(ValeurDecodee(s, a.valeur, a.finValeur)))
            return false;
    }
    return true;
}

// Whether the `n` bytes at `s` hold `m` (`l` bytes, lower case) in any
// case.
bool ContientSansCasse(const char* s, qint64 n, const char* m, qint64 l)
{
    for (qint64 k = 0; k + l <= n; ++k) {
        if (balisage::Minuscule(s[k]) == m[0] && balisage::MemeNom(s, n, k, k + l, m, l))
            return true;
    }
    return false;
}

// An attribute's value with its character references decoded and its
// blanks kept: they part the addresses of a srcset, the declarations of a
// style.
QByteArray ValeurLue(const char* s, qint64 debut, qint64 fin)
{
    QByteArray v;
    v.reserve(int(fin - debut));
    for (qint64 k = debut; k < fin;) {
        balisage::CodesReference codes;
        const qint64 m = s[k] == '&' ? balisage::LireReference(s, k, fin, balisage::Contexte::Attribut, codes) : -1;
        if (m > k) {
            for (int r = 0; r < codes.nombre; ++r)
                balisage::AjouterUtf8(codes.code[r], v);
            k = m;
            continue;
        }
        v.append(s[k++]);
    }
    return v;
}

// An address read in a srcset or in CSS as the URL parser takes it: the
// tabs and line ends dropped, the blanks and control characters around it
// trimmed.
QByteArray AdresseLue(QByteArray v)
{
    v.replace('\t', QByteArray()).replace('\n', QByteArray()).replace('\r', QByteArray());
    return balisage::Rogner(v);
}

// The addresses of a srcset, as the engine parses it: its candidates
// parted by commas, each an address up to a blank and what describes it
// (its width or density) up to the next comma.
template <class F>
void AdressesSrcset(const QByteArray& v, F&& noter)
{
    const int n = v.size();
    for (int k = 0; k < n;) {
        while (k < n && (balisage::Blanc(v[k]) || v[k] == ','))
            ++k;
        const int debut = k;
        while (k < n && !balisage::Blanc(v[k]))
            ++k;
        int fin = k;
        if (fin > debut && v[fin - 1] == ',') {
            while (fin > debut && v[fin - 1] == ',')
                --fin;
        } else {
            // Its descriptors, a comma inside parentheses theirs.
            int parentheses = 0;
            for (; k < n && (parentheses > 0 || v[k] != ','); ++k) {
                if (v[k] == '(')
                    ++parentheses;
                else if (v[k] == ')' && parentheses > 0)
                    --parentheses;
            }
        }
        if (fin > debut)
            noter(v.mid(debut, fin - debut));
    }
}

// A CSS escape at `k` (its backslash), the character it writes appended
// to `v`: up to six hexadecimal digits and a blank after them, or the
// byte after it; an escaped line end writes nothing. Where it ends.
qint64 EchappementCss(const char* s, qint64 n, qint64 k, QByteArray& v)
{
    ++k;
    if (k >= n)
        return n;
    if (balisage::ValeurHexa(s[k]) >= 0) {
        uint code = 0;
        for (int c = 0; c < 6 && k < n && balisage::ValeurHexa(s[k]) >= 0; ++c, ++k)
            code = code * 16 + uint(balisage::ValeurHexa(s[k]));
        if (k + 1 < n && s[k] == '\r' && s[k + 1] == '\n')
            k += 2;
        else if (k < n && balisage::Blanc(s[k]))
            ++k;
        balisage::AjouterUtf8(code == 0 || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF ? 0xFFFD : code, v);
        return k;
    }
    if (s[k] != '\n' && s[k] != '\r' && s[k] != '\f')
        v.append(s[k]);
    return k + 1;
}

// A CSS string at `k` (its quote), its characters in `v`; false when a
// line end cuts it, which makes it no string the engine uses. Where it
// ends.
qint64 ChaineCss(const char* s, qint64 n, qint64 k, QByteArray& v, bool& bonne)
{
    const char guillemet = s[k++];
    bonne = true;
    while (k < n && s[k] != guillemet) {
        if (s[k] == '\n' || s[k] == '\r' || s[k] == '\f') {
            bonne = false;
            return k;
        }
        if (s[k] == '\\')
            k = EchappementCss(s, n, k, v);
        else
            v.append(s[k++]);
    }
    return k < n ? k + 1 : n;
}

// The address of a url() whose '(' ends just before `k`, quoted or not,
// in `v`; false when the engine reads no address there (a blank inside
// an address without quotes, a quote or a parenthesis in it, anything
// after a quoted one). Where it ends: after its ')'.
qint64 UrlCss(const char* s, qint64 n, qint64 k, QByteArray& v, bool& bonne)
{
    bonne = true;
    while (k < n && balisage::Blanc(s[k]))
        ++k;
    if (k < n && (s[k] == '"' || s[k] == '\'')) {
        k = ChaineCss(s, n, k, v, bonne);
        while (k < n && balisage::Blanc(s[k]))
            ++k;
        bonne = bonne && k < n && s[k] == ')';
    } else {
        for (; k < n && s[k] != ')';) {
            const char c = s[k];
            if (balisage::Blanc(c)) {
                while (k < n && balisage::Blanc(s[k]))
                    ++k;
                bonne = bonne && k < n && s[k] == ')';
                break;
            }
            if (c == '"' || c == '\'' || c == '(' || uchar(c) < 0x20 || c == 0x7F)
                bonne = false;
            if (c == '\\')
                k = EchappementCss(s, n, k, v);
            else
                v.append(s[k++]);
        }
    }
    // What is left of it, up to its ')'.
    for (; k < n && s[k] != ')'; ++k) {
        if (s[k] == '\\')
            ++k;
    }
    return k < n ? k + 1 : n;
}

bool CaractereNomCss(char c)
{
    return balisage::Lettre(c) || (c >= '0' && c <= '9') || c == '-' || c == '_' || uchar(c) >= 0x80;
}

// The addresses that the CSS text of `n` bytes at `s` gives the engine to
// load: each url() (but in a comment, a string, or the rules of an
// @font-face, which name fonts), a picture; the address of an @import,
// written as a url() or a string, a style sheet. `noter(adresse, feuille)`.
// A url() whose name is written with an escape is not read.
template <class F>
void AdressesCss(const char* s, qint64 n, F&& noter)
{
    bool import = false;       // after an @import, up to its end
    bool policeAVenir = false;  // after an @font-face, up to its '{'
    int police = 0;            // the depth inside an @font-face's rules
    for (qint64 k = 0; k < n;) {
        const char c = s[k];
        if (c == '/' && k + 1 < n && s[k + 1] == '*') {
            const qint64 f = data::ChercherMotif(QByteArray::fromRawData(s, int(n)), k + 2, "*/");
            k = f < 0 ? n : f + 2;
        } else if (c == '"' || c == '\'') {
            QByteArray v;
            bool bonne = true;
            k = ChaineCss(s, n, k, v, bonne);
            if (import && bonne)
                noter(v, true);
            import = false;
        } else if (c == '\\') {
            QByteArray v;
            k = EchappementCss(s, n, k, v);
        } else if (c == '#') {
            // A hash ("#url(" is no url()).
            ++k;
            while (k < n && CaractereNomCss(s[k]))
                ++k;
        } else if (c == '@') {
            qint64 f = k + 1;
            while (f < n && CaractereNomCss(s[f]))
                ++f;
            import = balisage::MemeNom(s, n, k + 1, f, "import", 6);
            policeAVenir = policeAVenir || balisage::MemeNom(s, n, k + 1, f, "font-face", 9);
            k = f;
        } else if (c == '{') {
            if (police > 0 || policeAVenir)
                ++police;
            policeAVenir = import = false;
            ++k;
        } else if (c == '}') {
            if (police > 0)
                --police;
            ++k;
        } else if (c == ';') {
            policeAVenir = import = false;
            ++k;
        } else if (CaractereNomCss(c)) {
            qint64 f = k;
            while (f < n && CaractereNomCss(s[f]))
                ++f;
            if (f < n && s[f] == '(' && balisage::MemeNom(s, n, k, f, "url", 3)) {
                QByteArray v;
                bool bonne = true;
                f = UrlCss(s, n, f + 1, v, bonne);
                if (bonne && police == 0)
                    noter(v, import);
                import = false;
            }
            k = f;
        } else {
            ++k;
        }
    }
}

class Filtre
{
public:
    Filtre(const QByteArray& source, const QByteArray& options, bool sansVersets,
           QList<data::LienTexte>* liens = nullptr, QList<data::ImageTexte>* images = nullptr)
        : source(source), s(source.constData()), n(source.size()), options(options), sansVersets(sansVersets),
          liens(liens), images(images)
    {
    }

    QByteArray executer()
    {
        QByteArray sortie;
        if (n < 1)
            return QByteArray("");
        sortie.reserve(n);
        qint64 i = 0;
        while ((i = data::CopierJusquABalise(s, n, i, sortie)) < n)
            i = traiterBalise(i, sortie);
        return sortie;
    }

private:
    const QByteArray& source;
    const char* s;
    const qint64 n;
    const QByteArray& options;
    const bool sansVersets;
    // Where the links written are told, when asked.
    QList<data::LienTexte>* const liens;
    // And the pictures.
    QList<data::ImageTexte>* const images;
    balisage::Lecteur lecteur;
    balisage::Jeton jeton;
    // The "</a>" of a reference or glossary link being unwrapped.
    qint64 finDeballage = -1;

    bool supprime(int k) const { return options.size() > k && options.at(k) == '0'; }

    template <size_t L>
    bool motif(qint64 i, const char (&m)[L]) const { return data::Motif(s, n, i, m, qint64(L - 1)); }

    qint64 chercher(qint64 depuis, const char* m) const { return data::ChercherMotif(source, depuis, m); }

    // Position just after the closing tag, searched from `depuis`; the end
    // of the source when it is missing.
    template <size_t L>
    qint64 apres(qint64 depuis, const char (&fermeture)[L]) const
    {
        const qint64 k = chercher(depuis, fermeture);
        return k < 0 ? n : k + qint64(L - 1);
    }

    // Just after "</h" + any byte + ">", searched from `depuis`.
    qint64 apresTitre(qint64 depuis) const
    {
        for (qint64 k = chercher(depuis, "</h"); k >= 0; k = chercher(k + 1, "</h")) {
            if (k + 4 < n && s[k + 4] == '>')
                return k + 5;
        }
        return n;
    }

    // Just after the </span> that closes the span whose opening tag ends at
    // `depuis`, nested spans counted.
    qint64 apresSpanImbrique(qint64 depuis) const
    {
        int niveau = 0;
        for (qint64 k = depuis; k < n; ++k) {
            if (s[k] != '<')
                continue;
            if (motif(k, "<span")) {
                ++niveau;
                k += 4;
            } else if (motif(k, "</span>")) {
                if (niveau == 0)
                    return k + 7;
                --niveau;
                k += 6;
            }
        }
        return n;
    }

    // A reference or glossary link that is switched off: its tags go; its
    // text, up to the next "</a>", goes through the filter like the rest.
    qint64 deballerLien(qint64 i, qint64 longueurMotif)
    {
        const qint64 fin = chercher(i + longueurMotif, ">");
        if (fin < 0)
            return n;
        const qint64 k = chercher(fin + 1, "</a>");
        if (k >= 0 && (finDeballage < 0 || k < finDeballage))
            finDeballage = k;
        return fin + 1;
    }

    // Copies a tag without what it must lose: every on* attribute, every
    // address that runs a script; in a link (an <a> tag), the value of the
    // href that the engine reads rewritten (its first LongueurLienMax
    // bytes), as the link's readers read it. The engine reads an
    // attribute's name in any case, its value in double quotes, single
    // quotes or none, blanks around its '=', and the first of two hrefs.
    void copierBalise(const balisage::Jeton& j, bool lien, QByteArray& sortie) const
    {
        qint64 copie = j.debut;  // first byte not copied yet
        bool href = false;
        for (const balisage::Attribut& a : j.attributs) {
            bool retirer = AttributEvenement(s, a);
            if (!retirer && a.valeur >= 0 && AttributAdresse(s, a) && PeutEtreScript(s, a))
                retirer = AdresseScript(ValeurDecodee(s, a.valeur, a.finValeur));
            if (retirer) {
                sortie.append(s + copie, int(a.debut - copie));
                copie = a.fin;
                continue;
            }
            if (!lien || href || !AttributHref(s, a))
                continue;
            href = true;
            if (a.valeur < 0)
                continue;
            const qint64 longueur = qMin<qint64>(a.finValeur - a.valeur, LongueurLienMax);
            sortie.append(s + copie, int(a.valeur - copie));
            if (a.guillemet && !liens) {
                // The common case, every link of every page: written in
                // place, with no text of its own.
                AjouterSubstitue(s + a.valeur, int(longueur), a.guillemet, sortie);
                sortie.append(a.guillemet);
                copie = qMin(a.finValeur + 1, n);
                continue;
            }
            const QByteArray valeur = QByteArray::fromRawData(s + a.valeur, int(longueur));
            QByteArray cible;
            AjouterSubstitue(valeur.constData(), valeur.size(), a.guillemet, cible);
            if (a.guillemet) {
                sortie.append(cible);
                sortie.append(a.guillemet);
                copie = qMin(a.finValeur + 1, n);
            } else {
                // A value without quotes ends at a blank or '>': the one
                // written is quoted, whatever it holds.
                sortie.append('"');
                sortie.append(QByteArray(cible).replace('"', "&quot;"));
                sortie.append('"');
                copie = a.finValeur;
            }
            if (liens)
                liens->append({QByteArray(valeur.constData(), valeur.size()),
                               Adresse(valeur.constData(), valeur.size()), cible});
        }
        if (copie < j.fin)
            sortie.append(s + copie, int(j.fin - copie));
    }

    void noter(const QByteArray& valeur, bool feuille, bool fond = false)
    {
        const QByteArray adresse = AdresseLue(valeur);
        // An empty address is none; one that begins with '#' names a place
        // of the page, no file.
        if (!adresse.isEmpty() && !adresse.startsWith('#'))
            images->append({valeur, adresse, feuille, fond});
    }

    void noterCss(const char* css, qint64 longueur)
    {
        AdressesCss(css, longueur, [this](const QByteArray& v, bool feuille) { noter(v, feuille); });
    }

    bool est(const balisage::Jeton& j, const char* nom) const
    {
        return balisage::MemeNom(s, n, j.nom, j.finNom, nom, qint64(std::strlen(nom)));
    }

    // The pictures a tag gives the engine to load, and the style sheet, as
    // the engine reads each attribute (its first in a tag the one that
    // counts): the src of an <img> (or <image>, which the engine reads as
    // one) and of an <input type="image">, each address of an <img>'s
    // srcset, the background of a body, a table or one of its parts, the
    // url()s of a style attribute, the href of a <link> whose rel names a
    // style sheet (its type CSS's, or none).
    void noterImages(const balisage::Jeton& j)
    {
        const balisage::Attribut *src = nullptr, *srcset = nullptr, *fond = nullptr, *style = nullptr,
                                 *type = nullptr, *rel = nullptr, *href = nullptr;
        for (const balisage::Attribut& a : j.attributs) {
            const auto premier = [&](const balisage::Attribut*& vu, const char* nom, qint64 l) {
                if (!vu && balisage::MemeNom(s, a.finNom, a.nom, a.finNom, nom, l))
                    vu = &a;
            };
            premier(src, "src", 3);
            premier(srcset, "srcset", 6);
            premier(fond, "background", 10);
            premier(style, "style", 5);
            premier(type, "type", 4);
            premier(rel, "rel", 3);
            premier(href, "href", 4);
        }
        const auto valeur = [&](const balisage::Attribut* a) {
            return a && a->valeur >= 0 && a->finValeur > a->valeur;
        };
        const auto lue = [&](const balisage::Attribut* a) { return ValeurLue(s, a->valeur, a->finValeur); };
        const bool img = est(j, "img") || est(j, "image");
        if (valeur(src) && (img || (est(j, "input") && type && lue(type).toLower() == "image")))
            images->append({QByteArray(s + src->valeur, int(src->finValeur - src->valeur)),
                            Adresse(s + src->valeur, int(src->finValeur - src->valeur), false)});
        if (valeur(srcset) && img)
            AdressesSrcset(lue(srcset), [this](const QByteArray& v) { noter(v, false); });
        if (valeur(fond)) {
            static const char* const parties[] = {"body", "table", "thead", "tbody", "tfoot", "tr",
                                                  "td",   "th",    "col",   "colgroup"};
            for (const char* partie : parties) {
                if (est(j, partie)) {
                    noter(balisage::Rogner(lue(fond)), false, std::strcmp(partie, "body") == 0);
                    break;
                }
            }
        }
        if (valeur(style)) {
            const QByteArray css = lue(style);
            noterCss(css.constData(), css.size());
        }
        if (valeur(href) && valeur(rel) && est(j, "link")) {
            bool feuille = false;
            for (const QByteArray& mot : lue(rel).toLower().simplified().split(' '))
                feuille = feuille || mot == "stylesheet";
            const QByteArray genre = type && type->valeur >= 0 ? balisage::Rogner(lue(type)).toLower() : QByteArray();
            if (feuille && (genre.isEmpty() || genre == "text/css"))
                images->append({QByteArray(s + href->valeur, int(href->finValeur - href->valeur)),
                                Adresse(s + href->valeur, int(href->finValeur - href->valeur), false), true});
        }
    }

    // The text of a raw-text element (style, title, textarea, xmp) up to
    // its end tag, where the walk goes on. The engine reads no tag there;
    // "&lt;" for each '<' keeps it so wherever the engine stands.
    qint64 copierTexteBrut(const balisage::Nom& nom, qint64 depuis, QByteArray& sortie) const
    {
        qint64 debutFin = n;
        balisage::FinTexteBrut(s, n, depuis, nom, debutFin);
        for (qint64 k = depuis; k < debutFin; ++k) {
            if (s[k] == '<')
                sortie.append("&lt;");
            else
                sortie.append(s[k]);
        }
        return debutFin;
    }

    qint64 baliseDebut(QByteArray& sortie)
    {
        const balisage::Jeton& j = jeton;
        switch (SortDe(s, n, j)) {
        case Sort::RetirerAvecTexte: {
            if (!j.termine)
                return n;
            qint64 debutFin = n;
            return balisage::FinTexteBrut(s, n, j.fin, lecteur.nom(s, j.nom, j.finNom), debutFin);
        }
        case Sort::Retirer:
            return j.fin;
        case Sort::Meta:
            if (!MetaUtf8(s, j))
                return j.fin;
            break;
        case Sort::Lien:
            if (!LienDansLeDossier(s, j))
                return j.fin;
            break;
        case Sort::Garder:
            break;
        }
        const balisage::Nom nom = lecteur.nom(s, j.nom, j.finNom);
        if (lecteur.imbrique(nom, j.autoFerme) && lecteur.profondeur() >= data::ImbricationMax) {
            lecteur.ouvrir(nom, j.autoFerme, true);
            return j.fin;
        }
        copierBalise(j, balisage::MemeNom(s, n, j.nom, j.finNom, "a", 1), sortie);
        if (images)
            noterImages(j);
        lecteur.ouvrir(nom, j.autoFerme, false);
        if (!j.termine)
            return n;
        if (nom.est(balisage::TexteBrut) || nom.est(balisage::TexteEchappe)) {
            const qint64 fin = copierTexteBrut(nom, j.fin, sortie);
            if (images && est(j, "style"))
                noterCss(s + j.fin, fin - j.fin);
            return fin;
        }
        return j.fin;
    }

    qint64 baliseFin(QByteArray& sortie)
    {
        const balisage::Jeton& j = jeton;
        if (SortDe(s, n, j) != Sort::Garder)
            return j.fin;
        const balisage::Nom nom = lecteur.nom(s, j.nom, j.finNom);
        if (lecteur.fermer(nom) == 2)
            return j.fin;
        copierBalise(j, false, sortie);
        return j.fin;
    }

    // Handles the '<' at i and returns where the walk goes on.
    qint64 traiterBalise(qint64 i, QByteArray& sortie)
    {
        if (finDeballage >= 0) {
            if (i == finDeballage) {
                finDeballage = -1;
                return i + 4;
            }
            if (i > finDeballage)
                finDeballage = -1;
        }
        if (motif(i, "<a class=\"ref\"") && supprime(7))
            return deballerLien(i, 14);
        if (motif(i, "<a class=\"glossaire\"") && supprime(8))
            return deballerLien(i, 20);
        if (sansVersets && motif(i, "<v/>"))
            return i + 4;
        if (supprime(0) && i + 3 < n && s[i + 1] == 'h' && s[i + 3] == '>')
            return apresTitre(i + 4);
        if (supprime(1) && motif(i, "<sr>"))
            return apres(i + 4, "</sr>");
        if (supprime(3) && motif(i, "<intro>"))
            return apres(i + 7, "</intro>");
        if (supprime(6) && motif(i, "<box>"))
            return apres(i + 5, "</box>");
        if (motif(i, "<span class=\"")) {
            const qint64 c = i + 13;
            if (supprime(1) && motif(c, "sr\">"))
                return apres(c + 4, "</span>");
            if (supprime(2) && (motif(c, "vn\">") || motif(c, "cn\">")))
                return apres(c + 4, "</span>");
            if (supprime(3) && motif(c, "note\">"))
                return apresSpanImbrique(c + 6);
            if (supprime(3) && motif(c, "intro\">"))
                return apresSpanImbrique(c + 7);
            if (supprime(4) && motif(c, "nn\">"))
                return apres(c + 4, "</span>");
            if (supprime(6) && motif(c, "box\">"))
                return apres(c + 5, "</span>");
        }
        if (supprime(5) && motif(i, "<img "))
            return apres(i + 5, ">");
        if (motif(i, "<p class=\"")) {
            const qint64 c = i + 10;
            if (supprime(1) && motif(c, "sr\">"))
                return apres(c + 4, "</p>");
            if (supprime(3) && motif(c, "note\">"))
                return apres(c + 6, "</p>");
            if (supprime(6) && motif(c, "box\">"))
                return apres(c + 5, "</p>");
        }
        // No foreign content reaches the page (svg and math go), so a
        // CDATA section is a bogus comment, as in plain HTML.
        balisage::LireJeton(s, n, i, false, true, jeton);
        switch (jeton.sorte) {
        case balisage::Sorte::Texte:
            sortie.append('<');
            return i + 1;
        case balisage::Sorte::Commentaire:
            sortie.append(s + i, int(jeton.fin - i));
            return jeton.fin;
        case balisage::Sorte::Debut:
            return baliseDebut(sortie);
        case balisage::Sorte::Fin:
            return baliseFin(sortie);
        }
        return i + 1;
    }
};

} // namespace

namespace data {

const char* const TexteTropLourd =
    "Ce texte n'est pas affich\xc3\xa9 : ses \xc3\xa9l\xc3\xa9ments sont trop nombreux pour que le programme les mette "
    "en page.";

namespace {

// The filtered text, or the sentence that stands for it when it weighs
// too much to lay out. Module text cannot show the style sheets it links
// (only those of the resources folder pass the filter): any of them may
// undo its paragraphs.
QByteArray Pese(QByteArray filtree)
{
    // Too few tags to reach the limit, even side by side in one paragraph:
    // a chapter of a Bible is not walked again.
    if (PoidsUnParagraphe(std::count(filtree.cbegin(), filtree.cend(), '<')) <= MiseEnPageMax)
        return filtree;
    const MiseEnPage m = MesurerMiseEnPage(filtree);
    if (m.Poids(m.styleAffichage || !m.feuilles.isEmpty()) <= MiseEnPageMax)
        return filtree;
    return QByteArrayLiteral("<p>") + TexteTropLourd + QByteArrayLiteral("</p>");
}

} // namespace

QByteArray Filtrer(const QByteArray& source, const QByteArray& options)
{
    return Pese(Filtre(source, options, false).executer());
}

QByteArray FiltrerVSlash(const QByteArray& source, const QByteArray& options)
{
    return Pese(Filtre(source, options, true).executer());
}

QList<LienTexte> LiensTexte(const QByteArray& texte)
{
    QList<LienTexte> liens;
    Filtre(texte, QByteArrayLiteral("111111111"), false, &liens).executer();
    return liens;
}

void LiensEtImagesTexte(const QByteArray& texte, QList<LienTexte>& liens, QList<ImageTexte>& images)
{
    Filtre(texte, QByteArrayLiteral("111111111"), false, &liens, &images).executer();
}

LienTexte LienEntreGuillemets(const QByteArray& valeur)
{
    const QByteArray lue = valeur.left(LongueurLienMax);
    QByteArray cible;
    AjouterSubstitue(lue.constData(), lue.size(), '"', cible);
    return {lue, Adresse(lue.constData(), lue.size()), cible};
}

QByteArray Equilibrer(const QByteArray& html, int profondeurMax)
{
    if (html.isEmpty())
        return html;
    const char* s = html.constData();
    const qint64 n = html.size();
    balisage::Lecteur lecteur;
    balisage::Jeton j;
    QByteArray sortie;
    sortie.reserve(int(n) + 64);
    qint64 copie = 0;  // first byte not copied yet
    auto sauter = [&](qint64 debut, qint64 fin) {
        sortie.append(s + copie, int(debut - copie));
        copie = fin;
    };
    for (qint64 i = 0; balisage::JetonSuivant(s, n, i, lecteur.etranger(), j);) {
        i = j.debut;
        // A token that runs to the end may be cut off: what follows the
        // piece would end it ("</" followed by the page's "\n<p>" is a
        // comment up to its '>').
        const bool coupe = j.sorte == balisage::Sorte::Texte ? i + 2 == n && s[i + 1] == '/'
            : j.sorte == balisage::Sorte::Commentaire        ? j.fin >= n
                                                             : !j.termine;
        if (coupe) {
            sauter(i, n);
            break;
        }
        if (j.sorte == balisage::Sorte::Texte || j.sorte == balisage::Sorte::Commentaire) {
            i = j.fin;
            continue;
        }
        const balisage::Nom nom = lecteur.nom(s, j.nom, j.finNom);
        if (j.sorte == balisage::Sorte::Fin) {
            const int ferme = lecteur.fermer(nom);
            if (ferme == 2
                || (ferme == 0 && !balisage::MemeNom(s, n, j.nom, j.finNom, "p")
                    && !balisage::MemeNom(s, n, j.nom, j.finNom, "br")))
                sauter(i, j.fin);
            i = j.fin;
            continue;
        }
        lecteur.sortirEtranger(nom);
        const bool html = !lecteur.etranger();
        i = j.fin;
        if (html && nom.est(balisage::TexteSeul)) {
            sauter(j.debut, j.fin);
            continue;
        }
        if (lecteur.imbrique(nom, j.autoFerme) && lecteur.profondeur() >= profondeurMax) {
            lecteur.ouvrir(nom, j.autoFerme, true);
            sauter(j.debut, j.fin);
            continue;
        }
        lecteur.ouvrir(nom, j.autoFerme, false);
        if (html && (nom.est(balisage::TexteBrut) || nom.est(balisage::TexteEchappe) || nom.est(balisage::Script))) {
            // Its text up to its end tag, which is read next; without one,
            // the end tag comes with the others at the end.
            balisage::FinTexteBrut(s, n, j.fin, nom, i);
        }
    }
    sortie.append(s + copie, int(n - copie));
    sortie += lecteur.toutFermer();
    return sortie;
}

int ProfondeurImbrication(const QByteArray& html, int borne)
{
    const char* s = html.constData();
    const qint64 n = html.size();
    balisage::Lecteur lecteur;
    balisage::Jeton j;
    int profondeur = 0;
    for (qint64 i = 0; balisage::JetonSuivant(s, n, i, lecteur.etranger(), j);) {
        i = j.fin;
        if (j.sorte == balisage::Sorte::Fin) {
            lecteur.fermer(lecteur.nom(s, j.nom, j.finNom));
            continue;
        }
        if (j.sorte != balisage::Sorte::Debut)
            continue;
        const balisage::Nom nom = lecteur.nom(s, j.nom, j.finNom);
        lecteur.sortirEtranger(nom);
        const bool html = !lecteur.etranger();
        lecteur.ouvrir(nom, j.autoFerme, false);
        profondeur = std::max(profondeur, lecteur.profondeur());
        if (profondeur > borne)
            return borne + 1;
        if (!html || !j.termine)
            continue;
        if (nom.est(balisage::TexteSeul))
            break;
        if (nom.est(balisage::TexteBrut) || nom.est(balisage::TexteEchappe) || nom.est(balisage::Script))
            balisage::FinTexteBrut(s, n, j.fin, nom, i);
    }
    return profondeur;
}

qint64 MiseEnPage::Poids(bool affichageModifie) const
{
    return affichageModifie ? qMax(poids, PoidsUnParagraphe(elements)) : poids;
}

qint64 PoidsUnParagraphe(qint64 elements)
{
    return elements + elements * elements / ParagrapheDouble;
}

bool StyleChangeAffichage(const QByteArray& css)
{
    // An escape may spell a property, a value or an @import.
    if (css.contains('\\'))
        return true;
    // Lower case, comments out.
    QByteArray t;
    t.reserve(css.size());
    for (int k = 0; k < css.size(); ++k) {
        if (css.at(k) == '/' && k + 1 < css.size() && css.at(k + 1) == '*') {
            const int fin = css.indexOf("*/", k + 2);
            if (fin < 0)
                break;
            t.append(' ');
            k = fin + 1;
            continue;
        }
        t.append(balisage::Minuscule(css.at(k)));
    }
    if (t.contains("@import"))
        return true;
    static const char* const blocs[] = {"block", "list-item", "flex", "grid", "table", "flow-root", "-webkit-box",
                                        "-webkit-flex"};
    for (int k = t.indexOf("display"); k >= 0; k = t.indexOf("display", k + 7)) {
        int i = k + 7;
        while (i < t.size() && balisage::Blanc(t.at(i)))
            ++i;
        if (i >= t.size() || t.at(i) != ':')
            continue;
        ++i;
        while (i < t.size() && balisage::Blanc(t.at(i)))
            ++i;
        int f = i;
        while (f < t.size() && (balisage::Lettre(t.at(f)) || t.at(f) == '-' || (t.at(f) >= '0' && t.at(f) <= '9')))
            ++f;
        const QByteArray valeur = t.mid(i, f - i);
        if (std::none_of(std::begin(blocs), std::end(blocs), [&](const char* b) { return valeur == b; }))
            return true;
    }
    return false;
}

MiseEnPage MesurerMiseEnPage(const QByteArray& html, qint64 borne)
{
    MiseEnPage m;
    const char* s = html.constData();
    const qint64 n = html.size();
    balisage::Lecteur lecteur;
    balisage::Jeton j, avecAttributs;
    // The elements side by side in the paragraph under way, and the sum
    // of the squares of those of the paragraphs before.
    qint64 cote = 0, carres = 0;
    const auto poids = [&] { return m.elements + (carres + cote * cote) / ParagrapheDouble; };
    const auto finParagraphe = [&] {
        carres += cote * cote;
        cote = 0;
    };
    const auto attributs = [&] {
        balisage::LireJeton(s, n, j.debut, false, true, avecAttributs);
        return avecAttributs.attributs;
    };
    for (qint64 i = 0; balisage::JetonSuivant(s, n, i, lecteur.etranger(), j);) {
        i = j.fin;
        if (j.sorte == balisage::Sorte::Fin) {
            const balisage::Nom nom = lecteur.nom(s, j.nom, j.finNom);
            if (!lecteur.etranger() && nom.est(balisage::Ligne))
                finParagraphe();
            lecteur.fermer(nom);
            continue;
        }
        if (j.sorte != balisage::Sorte::Debut)
            continue;
        const balisage::Nom nom = lecteur.nom(s, j.nom, j.finNom);
        lecteur.sortirEtranger(nom);
        const bool html = !lecteur.etranger();
        const char* balise = s + j.debut;
        const qint64 longueur = j.fin - j.debut;
        ++m.elements;
        if (html) {
            // A hidden line break, or a hidden block, begins no line.
            if (nom.est(balisage::Ligne) && ContientSansCasse(balise, longueur, "hidden", 6))
                m.styleAffichage = true;
            if (nom.est(balisage::Ligne))
                finParagraphe();
            else
                ++cote;
        }
        if (ContientSansCasse(balise, longueur, "style", 5)) {
            for (const balisage::Attribut& a : attributs()) {
                if (a.valeur >= 0 && balisage::MemeNom(s, n, a.nom, a.finNom, "style")
                    && StyleChangeAffichage(ValeurDecodee(s, a.valeur, a.finValeur)))
                    m.styleAffichage = true;
            }
        }
        if (html && balisage::MemeNom(s, n, j.nom, j.finNom, "base")) {
            m.base = true;
        } else if (html && balisage::MemeNom(s, n, j.nom, j.finNom, "link")) {
            QByteArray rel, href;
            bool avecHref = false;
            for (const balisage::Attribut& a : attributs()) {
                if (a.valeur < 0)
                    continue;
                if (balisage::MemeNom(s, n, a.nom, a.finNom, "rel"))
                    rel = ValeurDecodee(s, a.valeur, a.finValeur).toLower();
                else if (balisage::MemeNom(s, n, a.nom, a.finNom, "href")) {
                    href = ValeurDecodee(s, a.valeur, a.finValeur);
                    avecHref = true;
                }
            }
            if (avecHref && rel.contains("stylesheet"))
                m.feuilles << href;
        }
        lecteur.ouvrir(nom, j.autoFerme, false);
        if (poids() > borne) {
            m.poids = poids();
            return m;
        }
        if (!j.termine)
            continue;
        if (!html) {
            // A style element of SVG or MathML styles the whole page too;
            // its text is read as markup all the same.
            if (balisage::MemeNom(s, n, j.nom, j.finNom, "style")) {
                qint64 debutFin = n;
                balisage::FinTexteBrut(s, n, j.fin, "style", 5, debutFin);
                if (StyleChangeAffichage(QByteArray::fromRawData(s + j.fin, int(debutFin - j.fin))))
                    m.styleAffichage = true;
            }
            continue;
        }
        if (nom.est(balisage::TexteSeul))
            break;
        if (nom.est(balisage::TexteBrut) || nom.est(balisage::TexteEchappe) || nom.est(balisage::Script)) {
            qint64 debutFin = n;
            balisage::FinTexteBrut(s, n, j.fin, nom, debutFin);
            if (balisage::MemeNom(s, n, j.nom, j.finNom, "style")
                && StyleChangeAffichage(QByteArray::fromRawData(s + j.fin, int(debutFin - j.fin))))
                m.styleAffichage = true;
            i = debutFin;
        }
    }
    finParagraphe();
    m.poids = poids();
    return m;
}

} // namespace data

int data::FinValeursLien(const QByteArray& adresse)
{
    if (adresse.size() < 6)
        return adresse.size();
    QByteArray minuscules = adresse;
    minuscules[0] = balisage::Minuscule(minuscules.at(0));
    return FinValeurs(minuscules.constData(), minuscules.size());
}

const char* ClesLienModule(char lettre)
{
    for (const ClesLien& l : clesLiens) {
        if (l.lettre == lettre)
            return l.cles;
    }
    return "";
}

QByteArray Substituer(const QByteArray& href)
{
    QByteArray sortie;
    sortie.reserve(href.size());
    AjouterSubstitue(href.constData(), href.size(), '"', sortie);
    return sortie;
}
