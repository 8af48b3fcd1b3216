#include "modules/index.h"

#include "model/livres.h"
#include "modules/ecrivain.h"
#include "search/caracteres.h"
#include "search/enligne.h"
#include "search/references.h"

#include <QVarLengthArray>

#include <algorithm>

namespace outils {

namespace {

const char alphabet[] = "+/0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

char Chiffre(qint64 d)
{
    return d >= 0 && d < 64 ? alphabet[d] : '+';
}

// The four characters of a verse code packed most significant first, so
// that comparing the numbers compares the codes byte by byte.
quint32 CodeVerset(int livre, int chapitre, int verset)
{
    const qint64 v = qint64(livre) * 65536 + qint64(chapitre) * 256 + verset;
    return quint32(uchar(Chiffre(v / 262144))) << 24 | quint32(uchar(Chiffre((v % 262144) / 4096))) << 16
        | quint32(uchar(Chiffre((v % 4096) / 64))) << 8 | quint32(uchar(Chiffre(v % 64)));
}

void AjouterCode(QByteArray& sortie, quint32 code)
{
    const char c[4] = {char(code >> 24), char(code >> 16), char(code >> 8), char(code)};
    sortie.append(c, 4);
}

enum Mode { Verset, Titre, Note, Section, Encadre, Numero };

// The tags that change what the words around them are; compared whole, as
// they stand after lower-casing.
enum Balise {
    Aucune, VSlash, SpanNumero, SpanNote, SpanIntro, SpanSection, SpanEncadre, FinSpan, Intro, FinIntro,
    Sr, FinSr, Box, FinBox, Paragraphe, ParagrapheNote, ParagrapheSection, ParagrapheEncadre, FinParagraphe,
    TitreOuvert, TitreFerme
};

struct BaliseConnue {
    const char* texte;
    int longueur;
    Balise balise;
};

template <int N>
constexpr BaliseConnue B(const char (&texte)[N], Balise balise)
{
    return {texte, N - 1, balise};
}

const BaliseConnue balisesConnues[] = {
    B("<v/>", VSlash),
    B("<span class=\"vn\">", SpanNumero), B("<span class=\"cn\">", SpanNumero),
    B("<span class=\"nn\">", SpanNote), B("<span class=\"note\">", SpanNote),
    B("<span class=\"intro\">", SpanIntro),
    B("<span class=\"sr\">", SpanSection),
    B("<span class=\"box\">", SpanEncadre),
    B("</span>", FinSpan),
    B("<intro>", Intro), B("</intro>", FinIntro),
    B("<sr>", Sr), B("</sr>", FinSr),
    B("<box>", Box), B("</box>", FinBox),
    B("<p>", Paragraphe), B("<p class=\"textindent\">", Paragraphe), B("<p class=\"indent\">", Paragraphe),
    B("<p class=\"break\">", Paragraphe),
    B("<p class=\"note\">", ParagrapheNote),
    B("<p class=\"sr\">", ParagrapheSection),
    B("<p class=\"box\">", ParagrapheEncadre),
    B("</p>", FinParagraphe),
    B("<h1>", TitreOuvert), B("<h2>", TitreOuvert), B("<h3>", TitreOuvert),
    B("<h4>", TitreOuvert), B("<h5>", TitreOuvert), B("<h6>", TitreOuvert),
    B("</h1>", TitreFerme), B("</h2>", TitreFerme), B("</h3>", TitreFerme),
    B("</h4>", TitreFerme), B("</h5>", TitreFerme), B("</h6>", TitreFerme),
};
constexpr int NombreBalises = int(sizeof(balisesConnues) / sizeof(balisesConnues[0]));
constexpr int LongueurBaliseMax = 22;

// The known tags grouped by length, at compile time: those of length n are
// balisesConnues[ordre[k]] for k from debut[n] to debut[n + 1] - 1.
struct ParLongueur {
    int debut[LongueurBaliseMax + 2] = {};
    int ordre[NombreBalises] = {};
};

constexpr ParLongueur Grouper()
{
    ParLongueur g;
    int k = 0;
    for (int n = 0; n <= LongueurBaliseMax; ++n) {
        g.debut[n] = k;
        for (int b = 0; b < NombreBalises; ++b)
            if (balisesConnues[b].longueur == n)
                g.ordre[k++] = b;
    }
    g.debut[LongueurBaliseMax + 1] = k;
    return g;
}

constexpr ParLongueur parLongueur = Grouper();
static_assert(parLongueur.debut[LongueurBaliseMax + 1] == NombreBalises, "a known tag longer than the longest");

// A tag is compared only with the known tags of its length: what it costs
// depends on the tags alone, not on where the strings lie.
Balise Reconnaitre(const QChar* t, int n)
{
    if (n > LongueurBaliseMax)
        return Aucune;
    for (int k = parLongueur.debut[n]; k < parLongueur.debut[n + 1]; ++k) {
        const BaliseConnue& b = balisesConnues[parLongueur.ordre[k]];
        int i = 0;
        while (i < n && t[i].unicode() == uchar(b.texte[i]))
            ++i;
        if (i == n)
            return b.balise;
    }
    return Aucune;
}

// The chapter's text with its character references read, tags left as they
// stand: a reference that belongs to a word becomes its characters, any
// other a blank. For the rare chapter whose lower-casing changes its length
// ("İ" lowers to two units), where the walk cannot read a reference in the
// text as written at the place it stands in the lower-cased one.
QString ReferencesLues(const QString& texte)
{
    const char16_t* const t = reinterpret_cast<const char16_t*>(texte.constData());
    const int n = texte.size();
    QString sortie;
    sortie.reserve(n);
    find::ReferenceLue r;
    int copie = 0;
    for (int i = 0; i < n; ++i) {
        if (t[i] == u'<') {
            const int f = texte.indexOf(QLatin1Char('>'), i);
            i = f < 0 ? n : f;
        } else if (t[i] == u'&' && find::LireReference(t, i, n, r)) {
            sortie.append(texte.constData() + copie, i - copie);
            if (r.DansMot())
                sortie.append(reinterpret_cast<const QChar*>(r.unites), r.nombre);
            else
                sortie.append(QLatin1Char(' '));
            copie = r.fin;
            i = r.fin - 1;
        }
    }
    sortie.append(texte.constData() + copie, n - copie);
    return sortie;
}

// The references of a chapter's text, read in the text as written, whose
// names tell the case ("&Eacute;", "&NewLine;"), at the place where they
// stand in the lower-cased one: that text is decoded again only for a
// chapter that holds a '&' outside its tags. Kept out of the walk's loop,
// which most chapters go through without meeting one.
class ReferencesChapitre
{
public:
    // `source`: the chapter's UTF-8 text, whose lower-casing kept its
    // length.
    explicit ReferencesChapitre(const QByteArray& source) : m_source(source) {}

    // Where the reference at the '&' at `k` that belongs to a word ends; -1
    // for none.
    Q_DECL_COLD_FUNCTION int DansMot(int k)
    {
        Preparer();
        return find::FinReferenceDansMot(m_lu, k, m_n, r);
    }

    // Where the text's own '&', or a reference that parts words, at `k`
    // ends.
    Q_DECL_COLD_FUNCTION int Passer(int k)
    {
        Preparer();
        return find::LireReference(m_lu, k, m_n, r) ? r.fin : k + 1;
    }

    // The word characters of the reference just read, lower-cased, added
    // to `mot`; its last unit.
    Q_DECL_COLD_FUNCTION char16_t Ajouter(QVarLengthArray<QChar, 64>& mot) const
    {
        const QString bas = QString(reinterpret_cast<const QChar*>(r.unites), r.nombre).toLower();
        for (const QChar b : bas)
            if (find::TypeUnite(b.unicode()) == find::CaractereMot)
                mot.append(b);
        return r.unites[r.nombre - 1];
    }

    find::ReferenceLue r;

private:
    void Preparer()
    {
        if (m_lu)
            return;
        m_ecrit = QString::fromUtf8(m_source);
        m_lu = reinterpret_cast<const char16_t*>(m_ecrit.constData());
        m_n = m_ecrit.size();
    }

    const QByteArray& m_source;
    QString m_ecrit;
    const char16_t* m_lu = nullptr;
    int m_n = 0;
};

// Walks a chapter's module HTML and hands every indexed word (its word
// characters, the dropped marks left out) to `mot` with its verse number.
template <typename Fonction>
void Decouper(const QByteArray& html, Fonction mot)
{
    // The chapter is read as a C string: nothing after a NUL byte counts.
    const int nul = html.indexOf('\0');
    const QByteArray source = nul < 0 ? html : html.left(nul);
    QString lu = QString::fromUtf8(source);
    const int longueurLue = lu.size();
    QString texte = std::move(lu).toLower();
    // A chapter whose lower-casing changed its length ("İ" lowers to two
    // units) is walked with its references read beforehand.
    const bool references = texte.size() == longueurLue;
    if (!references)
        texte = ReferencesLues(QString::fromUtf8(source)).toLower();
    ReferencesChapitre lues(source);
    const QChar* const c = texte.constData();
    const int n = texte.size();

    Mode mode = Verset, modeSauve = Verset;
    int profondeur = 0;
    bool intro = false, sr = false, box = false;
    int verset = 0;
    QVarLengthArray<QChar, 64> courant;
    const char16_t* const t = reinterpret_cast<const char16_t*>(c);
    // Inside a word, a "</span>" that would end a note or a number span, or
    // take the walk back to another zone, parts it.
    const auto neutre = [&](int debut, int fin) {
        return fin - debut + 1 != 7 || Reconnaitre(c + debut, 7) != FinSpan
            || (profondeur == 0 && mode == modeSauve && !intro);
    };
    // Where the reference at the '&' at `k` that belongs to a word ends; -1
    // for none (any '&' left in a text whose references were read is the
    // text's own).
    const auto dansMot = [&](int k) { return references ? lues.DansMot(k) : -1; };

    int i = 0;
    while (i < n) {
        const QChar u = c[i];
        if (u == QLatin1Char('<')) {
            int fin = i;
            while (fin < n && c[fin] != QLatin1Char('>'))
                ++fin;
            const int longueur = (fin < n ? fin + 1 : n) - i;
            switch (Reconnaitre(c + i, longueur)) {
            case Aucune: break;
            case VSlash: mode = modeSauve = Verset; ++verset; break;
            case SpanNumero: mode = Numero; ++profondeur; break;
            case SpanNote: mode = Note; ++profondeur; break;
            case SpanIntro: intro = true; ++profondeur; break;
            case SpanSection: mode = Section; ++profondeur; break;
            case SpanEncadre: mode = Encadre; ++profondeur; break;
            case FinSpan:
                if (profondeur > 0)
                    --profondeur;
                if (profondeur == 0) {
                    mode = modeSauve;
                    intro = false;
                }
                break;
            case Intro: profondeur = 0; intro = true; break;
            case FinIntro: mode = modeSauve = Verset; profondeur = 0; intro = false; break;
            case Sr: profondeur = 0; sr = true; break;
            case FinSr: mode = modeSauve = Verset; profondeur = 0; sr = false; break;
            case Box: profondeur = 0; box = true; break;
            case FinBox: mode = modeSauve = Verset; profondeur = 0; box = false; break;
            case Paragraphe: mode = Verset; break;
            case ParagrapheNote: mode = modeSauve = Note; break;
            case ParagrapheSection: mode = modeSauve = Section; break;
            case ParagrapheEncadre: mode = modeSauve = Encadre; break;
            case FinParagraphe: mode = modeSauve = Verset; break;
            case TitreOuvert: mode = modeSauve = Titre; break;
            case TitreFerme: mode = modeSauve = Verset; break;
            }
            i += longueur;
            continue;
        }
        int classe = find::TypeUnite(u.unicode());
        if (classe == find::Separateur) {
            // The text's own '&', or a reference that parts words as its
            // character does, is passed over; one that begins a word is
            // read below.
            if (u != QLatin1Char('&')) {
                ++i;
                continue;
            }
            if (dansMot(i) < 0) {
                i = references ? lues.Passer(i) : i + 1;
                continue;
            }
        }
        courant.clear();
        // Where the last reference of the word ends, and its last unit:
        // whether the word ends with a digit matters after inline tags.
        int finReference = -1;
        char16_t derniereReference = 0;
        for (;;) {
            // At `i`: a unit of the word, of class `classe`, or the '&' of
            // a reference that belongs to it.
            if (classe != find::Separateur) {
                do {
                    if (classe == find::CaractereMot)
                        courant.append(c[i]);
                    ++i;
                } while (i < n && (classe = find::TypeUnite(c[i].unicode())) != find::Separateur);
            }
            if (i >= n)
                break;
            if (c[i] == QLatin1Char('&')) {
                const int f = dansMot(i);
                if (f < 0)
                    break;
                derniereReference = lues.Ajouter(courant);
                i = finReference = f;
                classe = i < n ? find::TypeUnite(c[i].unicode()) : find::Separateur;
                continue;
            }
            // A word that inline tags cut ("<i>répon</i>dirent") goes on
            // after them. They change nothing, so they are passed over
            // whether it goes on or not.
            if (c[i] != QLatin1Char('<'))
                break;
            const char16_t avant = i == finReference ? derniereReference : c[i - 1].unicode();
            i = find::ApresBalisesEnLigne(t, n, i, neutre);
            if (i >= n)
                break;
            classe = find::TypeUnite(c[i].unicode());
            if (classe == find::Separateur) {
                if (c[i] != QLatin1Char('&') || dansMot(i) < 0 || !find::MemeMot(avant, lues.r.unites[0]))
                    break;
            } else if (!find::MemeMot(avant, c[i].unicode())) {
                break;
            }
        }
        if (!courant.isEmpty() && mode == Verset && !intro && !sr && !box)
            mot(courant.constData(), courant.size(), verset);
    }
}

// Index order: the word items sorted as UTF-16 strings. Items of two words
// differ before their codes, at the '=' that ends the shorter word when one
// continues the other, so words compare as word + "=".
bool AvantDansIndex(const QString& a, const QString& b)
{
    const int n = qMin(a.size(), b.size());
    for (int i = 0; i < n; ++i)
        if (a[i] != b[i])
            return a[i].unicode() < b[i].unicode();
    const ushort suiteA = a.size() > n ? a[n].unicode() : ushort('=');
    const ushort suiteB = b.size() > n ? b[n].unicode() : ushort('=');
    return suiteA < suiteB;
}

} // namespace

QString base64(int d)
{
    return QString(QLatin1Char(Chiffre(d)));
}

QString EncoderVerset(int livre, int chapitre, int verset)
{
    QByteArray code;
    AjouterCode(code, CodeVerset(livre, chapitre, verset));
    return QString::fromLatin1(code);
}

QStringList ListeMots(const QByteArray& html, int livre, int chapitre)
{
    QStringList items;
    Decouper(html, [&](const QChar* mot, int n, int verset) {
        items.append(QString(mot, n) + QLatin1Char('=') + EncoderVerset(livre, chapitre, verset));
    });
    return items;
}

void RegrouperReferences(const QStringList& items, QStringList& mots, QStringList& codes)
{
    QString motCourant, codesCourants;
    for (const QString& item : items) {
        const int egal = item.indexOf(QLatin1Char('='));
        const QString mot = egal < 0 ? item : item.left(egal);
        const QString code = egal < 0 ? QString() : item.mid(egal + 1);
        if (mot == motCourant) {
            codesCourants += code;
            continue;
        }
        if (!motCourant.isEmpty()) {
            mots.append(motCourant);
            codes.append(codesCourants);
        }
        motCourant = mot;
        codesCourants = code;
    }
    if (!motCourant.isEmpty()) {
        mots.append(motCourant);
        codes.append(codesCourants);
    }
}

bool EstChapitreIndexe(const QString& chemin, int& livre, int& chapitre)
{
    livre = chapitre = 0;
    const int n = chemin.size();
    if (n < 13 || !chemin.endsWith(QLatin1String(".html")) || chemin[n - 9] != QLatin1Char('/')
        || chemin[n - 13] != QLatin1Char('/'))
        return false;
    livre = data::NumeroLivre(chemin.mid(n - 12, 3));
    for (int i = n - 8; i < n - 5 && chemin[i] >= QLatin1Char('0') && chemin[i] <= QLatin1Char('9'); ++i)
        chapitre = chapitre * 10 + chemin[i].digitValue();
    return livre > 0 && chapitre > 0;
}

// Words are interned once: each distinct word gets a number, and the items
// of a chapter are pairs of numbers (word, code) until the very end.
struct ConstructeurIndex::Mots {
    std::vector<QString> mots;
    std::vector<std::vector<quint32>> codes;  // per word, in the order gathered
    std::vector<int> alveoles;                // open-addressing table of word numbers
    std::vector<std::pair<int, quint32>> chapitre;

    static uint Hacher(const QChar* p, int n)
    {
        uint h = 2166136261u;
        for (int i = 0; i < n; ++i)
            h = (h ^ p[i].unicode()) * 16777619u;
        return h;
    }

    int Numero(const QChar* p, int n)
    {
        if (mots.size() * 2 >= alveoles.size())
            Agrandir();
        const size_t masque = alveoles.size() - 1;
        for (size_t a = Hacher(p, n) & masque;; a = (a + 1) & masque) {
            const int k = alveoles[a];
            if (k < 0) {
                alveoles[a] = int(mots.size());
                mots.emplace_back(p, n);
                codes.emplace_back();
                return alveoles[a];
            }
            const QString& m = mots[size_t(k)];
            if (m.size() == n && std::equal(p, p + n, m.constData()))
                return k;
        }
    }

    void Agrandir()
    {
        std::vector<int> nouvelles(qMax<size_t>(1024, alveoles.size() * 2), -1);
        const size_t masque = nouvelles.size() - 1;
        for (size_t k = 0; k < mots.size(); ++k) {
            size_t a = Hacher(mots[k].constData(), mots[k].size()) & masque;
            while (nouvelles[a] >= 0)
                a = (a + 1) & masque;
            nouvelles[a] = int(k);
        }
        alveoles.swap(nouvelles);
    }
};

ConstructeurIndex::ConstructeurIndex() : m(new Mots) {}

ConstructeurIndex::~ConstructeurIndex()
{
    delete m;
}

void ConstructeurIndex::AjouterChapitre(const QByteArray& html, int livre, int chapitre)
{
    // One item per word and verse within a chapter; the same item coming
    // from two files is kept twice, as the sorted item lists would keep it.
    m->chapitre.clear();
    Decouper(html, [&](const QChar* mot, int n, int verset) {
        m->chapitre.emplace_back(m->Numero(mot, n), CodeVerset(livre, chapitre, verset));
    });
    std::sort(m->chapitre.begin(), m->chapitre.end());
    const auto fin = std::unique(m->chapitre.begin(), m->chapitre.end());
    for (auto it = m->chapitre.begin(); it != fin; ++it)
        m->codes[size_t(it->first)].push_back(it->second);
}

bool ConstructeurIndex::Vide() const
{
    return m->mots.empty();
}

void ConstructeurIndex::Ecrire(EcrivainConteneur& sortie, qint64& adresseMots, qint64& tailleMots,
                               qint64& adresseIndex, qint64& tailleIndex)
{
    adresseMots = tailleMots = adresseIndex = tailleIndex = 0;
    if (Vide())
        return;

    std::vector<int> ordre(m->mots.size());
    for (size_t k = 0; k < ordre.size(); ++k)
        ordre[k] = int(k);
    std::sort(ordre.begin(), ordre.end(),
              [&](int a, int b) { return AvantDansIndex(m->mots[size_t(a)], m->mots[size_t(b)]); });

    struct Bloc {
        QChar lettre;
        qint64 adresse;
    };
    std::vector<Bloc> blocs;
    constexpr size_t BlocsMax = 1023;

    adresseMots = sortie.Position();
    sortie.Ecrire("<words>\n<nb>");
    sortie.Nombre(qint64(ordre.size()));
    sortie.Ecrire("</nb>\n");
    QByteArray ligne;
    for (const int k : ordre) {
        const QString& mot = m->mots[size_t(k)];
        std::vector<quint32>& codes = m->codes[size_t(k)];
        if (!std::is_sorted(codes.begin(), codes.end()))
            std::sort(codes.begin(), codes.end());
        const QChar lettre = mot[0];
        if (blocs.size() < BlocsMax && (blocs.empty() || lettre != blocs.back().lettre))
            blocs.push_back({lettre, sortie.Position()});
        ligne = "<n>";
        ligne += mot.toUtf8();
        ligne += "</n><r>";
        for (const quint32 code : codes)
            AjouterCode(ligne, code);
        ligne += "</r>\n";
        sortie.Ecrire(ligne);
    }
    const qint64 finMots = sortie.Position();
    sortie.Ecrire("</words>\n");
    tailleMots = sortie.Position() - adresseMots;

    adresseIndex = sortie.Position();
    sortie.Ecrire("<index>\n");
    for (size_t b = 0; b < blocs.size(); ++b) {
        const qint64 suivant = b + 1 < blocs.size() ? blocs[b + 1].adresse : finMots;
        sortie.Ecrire("<name>");
        sortie.Ecrire(QString(blocs[b].lettre).toUtf8());
        sortie.Ecrire("</name><addr>");
        sortie.Nombre(blocs[b].adresse);
        sortie.Ecrire("</addr><size>");
        sortie.Nombre(suivant - blocs[b].adresse);
        sortie.Ecrire("</size>\n");
    }
    sortie.Ecrire("</index>\n");
    tailleIndex = sortie.Position() - adresseIndex;
}

} // namespace outils
