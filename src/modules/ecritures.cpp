#include "modules/ecritures.h"

#include "modules/balisage.h"
#include "modules/entrees.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

namespace data {

namespace {

// The comments of a text ("<!-- … -->", and the "<!…>" and "<?…>" that the
// web engine reads as comments), each from its '<' to just past its end,
// in text order: no window shows what they hold. Looked for only once a
// tag that looks like a marker is found, which sound chapters lack.
std::vector<std::pair<qint64, qint64>> Commentaires(const QByteArray& texte)
{
    std::vector<std::pair<qint64, qint64>> commentaires;
    const char* s = texte.constData();
    const qint64 n = texte.size();
    balisage::Jeton jeton;
    for (qint64 i = 0; balisage::JetonSuivant(s, n, i, false, jeton);) {
        if (jeton.sorte == balisage::Sorte::Commentaire)
            commentaires.emplace_back(jeton.debut, jeton.fin);
        i = qMax(jeton.fin, jeton.debut + 1);
    }
    return commentaires;
}

// The tags found, those that a comment holds left out.
QVector<AutreEcriture> HorsCommentaires(const QByteArray& texte, QVector<AutreEcriture> trouvees)
{
    if (trouvees.isEmpty())
        return trouvees;
    const auto commentaires = Commentaires(texte);
    QVector<AutreEcriture> gardees;
    for (const AutreEcriture& e : trouvees) {
        const auto apres = std::upper_bound(commentaires.begin(), commentaires.end(), std::make_pair(e.debut, qint64(-1)),
                                            [](const std::pair<qint64, qint64>& a, const std::pair<qint64, qint64>& b) {
                                                return a.first < b.first;
                                            });
        const bool dedans = apres != commentaires.begin() && std::prev(apres)->second > e.debut;
        if (!dedans)
            gardees.append(e);
    }
    return gardees;
}

// The tag at `debut` as far as it reaches; its end tag too, when it is one
// of a pair with nothing between them ("<v></v>", "<c v="3"></c>").
qint64 FinEcriture(const char* s, qint64 n, qint64 debut, const char* nom)
{
    balisage::Jeton jeton;
    balisage::LireJeton(s, n, debut, false, false, jeton);
    qint64 fin = jeton.fin;
    if (!jeton.autoFerme && fin + 3 < n && s[fin] == '<' && s[fin + 1] == '/') {
        balisage::LireJeton(s, n, fin, false, false, jeton);
        if (jeton.sorte == balisage::Sorte::Fin && balisage::MemeNom(s, n, jeton.nom, jeton.finNom, nom))
            fin = jeton.fin;
    }
    return fin;
}

// The elements whose content the engine reads as text up to their end
// tag, known in HTML content by their names alone: their first letter and
// length first, since a chapter's tags are mostly "span", "p" and "v".
// `seul`: "plaintext", whose text runs to the end.
bool ElementTexte(const char* s, qint64 n, const balisage::Jeton& j, bool& seul)
{
    seul = false;
    const qint64 l = j.finNom - j.nom;
    if (l < 3 || l > 9)
        return false;
    const auto est = [&](const char* nom, qint64 longueur) {
        return l == longueur && balisage::MemeNom(s, n, j.nom, j.finNom, nom, longueur);
    };
    switch (balisage::Minuscule(s[j.nom])) {
    case 's':
        return est("script", 6) || est("style", 5);
    case 't':
        return est("textarea", 8) || est("title", 5);
    case 'x':
        return est("xmp", 3);
    case 'i':
        return est("iframe", 6);
    case 'n':
        return est("noembed", 7) || est("noframes", 8);
    case 'p':
        seul = est("plaintext", 9);
        return seul;
    default:
        return false;
    }
}

// "svg" and "math", where foreign content begins: from there on, the
// engine's tree tells what is text (balisage::Lecteur).
bool ElementEtranger(const char* s, qint64 n, const balisage::Jeton& j)
{
    return balisage::MemeNom(s, n, j.nom, j.finNom, "svg", 3) || balisage::MemeNom(s, n, j.nom, j.finNom, "math", 4);
}

// The text read from its start as the engine's tokenizer reads it: each
// '<' opens a tag, a comment, or nothing; a tag, a comment, the text of a
// script or a style runs to its own end, whatever it holds, and the markers
// "<v/>" found inside are hidden from the page. Every byte is read once or
// twice (the token, then the markers it holds), so that comments or tags
// never closed cost no more than their length.
class Balayage
{
public:
    Balayage(const QByteArray& texte, QVector<AutreEcriture>& autres)
        : s(texte.constData()), n(texte.size()), autres(autres)
    {
    }

    int Lire()
    {
        balisage::Jeton j;
        for (qint64 i = 0; i < n;) {
            const void* p = std::memchr(s + i, '<', size_t(n - i));
            if (!p)
                break;
            const qint64 k = static_cast<const char*>(p) - s;
            // The marker, as nearly every '<' of a sound chapter that is no
            // other tag opens it: a tag of its own, which changes nothing to
            // what is text after it.
            if (k + 3 < n && s[k + 1] == 'v' && s[k + 2] == '/' && s[k + 3] == '>') {
                ++marqueurs;
                i = k + 4;
                continue;
            }
            // A tag of a name alone ("<p>", "</span>", "<h3>"), which holds
            // nothing, read without the tokenizer's states.
            const bool fin = k + 2 < n && s[k + 1] == '/';
            qint64 e = k + (fin ? 2 : 1);
            while (e < n && (balisage::Lettre(s[e]) || (s[e] >= '0' && s[e] <= '9')))
                ++e;
            if (e < n && s[e] == '>' && e > k + (fin ? 2 : 1) && balisage::Lettre(s[k + (fin ? 2 : 1)])) {
                j.sorte = fin ? balisage::Sorte::Fin : balisage::Sorte::Debut;
                j.debut = k;
                j.nom = k + (fin ? 2 : 1);
                j.finNom = e;
                j.fin = e + 1;
                j.autoFerme = false;
                j.termine = true;
                if (!fin) {
                    i = Debut(j);
                    continue;
                }
                if (lecteur)
                    lecteur->fermer(lecteur->nom(s, j.nom, j.finNom));
                i = j.fin;
                continue;
            }
            const bool etranger = lecteur && lecteur->etranger();
            balisage::LireJeton(s, n, k, etranger, false, j);
            switch (j.sorte) {
            case balisage::Sorte::Texte:
                EspaceAvantV(k);
                i = k + 1;
                break;
            case balisage::Sorte::Commentaire:
                Caches(k + 1, j.fin,
                       etranger && k + 9 <= n && std::memcmp(s + k + 2, "[CDATA[", 7) == 0
                           ? AutreEcriture::DansCdata
                           : AutreEcriture::DansCommentaire,
                       k, j.fin);
                i = j.fin;
                break;
            case balisage::Sorte::Fin:
                Caches(k + 1, j.fin, AutreEcriture::DansBalise, k, j.fin);
                if (lecteur)
                    lecteur->fermer(lecteur->nom(s, j.nom, j.finNom));
                i = j.fin;
                break;
            case balisage::Sorte::Debut:
                i = Debut(j);
                break;
            }
        }
        return marqueurs;
    }

private:
    const char* const s;
    const qint64 n;
    QVector<AutreEcriture>& autres;
    int marqueurs = 0;
    // Made at the first "svg" or "math" only: before it, HTML's rules
    // alone tell what is text.
    std::unique_ptr<balisage::Lecteur> lecteur;

    // The markers "<v/>" from `de` to `a`, which `sorte` holds from
    // `debut` to `fin`.
    void Caches(qint64 de, qint64 a, AutreEcriture::Sorte sorte, qint64 debut, qint64 fin)
    {
        for (qint64 k = de; k + 4 <= a;) {
            const void* p = std::memchr(s + k, '<', size_t(a - k));
            if (!p)
                break;
            k = static_cast<const char*>(p) - s;
            if (k + 4 <= a && std::memcmp(s + k, "<v/>", 4) == 0) {
                ++marqueurs;
                autres.append({debut, fin, 0, sorte, k});
                k += 4;
            } else {
                ++k;
            }
        }
    }

    // "< v/>": no tag, its text shown as it is.
    void EspaceAvantV(qint64 k)
    {
        qint64 i = k + 1;
        while (i < n && i - k < 10 && balisage::Blanc(s[i]))
            ++i;
        if (i == k + 1 || i >= n || balisage::Minuscule(s[i]) != 'v')
            return;
        ++i;
        const char apres = i < n ? s[i] : '>';
        if (!(apres == '/' || apres == '>' || balisage::Blanc(apres)))
            return;
        const void* fin = std::memchr(s + i, '>', size_t(qMin<qint64>(n - i, 8)));
        if (fin)
            autres.append({k, static_cast<const char*>(fin) - s + 1, 0, AutreEcriture::Forme, k});
    }

    // A start tag: where the reading goes on.
    qint64 Debut(const balisage::Jeton& j)
    {
        const qint64 k = j.debut;
        Caches(k + 1, j.fin, AutreEcriture::DansBalise, k, j.fin);
        // A tag named "v" that is not the marker's four bytes.
        if (j.finNom - j.nom == 1 && balisage::Minuscule(s[j.nom]) == 'v') {
            const qint64 fin = FinEcriture(s, n, k, "v");
            autres.append({k, fin, 0, AutreEcriture::Forme, k});
            return qMax(fin, j.fin);
        }
        if (!lecteur && ElementEtranger(s, n, j))
            lecteur = std::make_unique<balisage::Lecteur>();
        bool texte = false, seul = false;
        if (lecteur) {
            const balisage::Nom nom = lecteur->nom(s, j.nom, j.finNom);
            lecteur->sortirEtranger(nom);
            const bool html = !lecteur->etranger();
            lecteur->ouvrir(nom, j.autoFerme, false);
            seul = html && nom.est(balisage::TexteSeul);
            texte = html
                && (seul || nom.est(balisage::TexteBrut) || nom.est(balisage::TexteEchappe)
                    || nom.est(balisage::Script));
        } else {
            texte = ElementTexte(s, n, j, seul);
        }
        if (!texte || !j.termine)
            return j.fin;
        if (seul) {
            Caches(j.fin, n, AutreEcriture::DansTexte, k, n);
            return n;
        }
        qint64 debutFin = n;
        QByteArray nom(s + j.nom, int(j.finNom - j.nom));
        nom = nom.toLower();
        const qint64 fin = balisage::FinTexteBrut(s, n, j.fin, nom.constData(), nom.size(), debutFin);
        Caches(j.fin, fin, AutreEcriture::DansTexte, k, fin);
        return fin;
    }
};

} // namespace

int MarqueursVerset(const QByteArray& texte, QVector<AutreEcriture>* autres)
{
    if (autres) {
        autres->clear();
        return Balayage(texte, *autres).Lire();
    }
    // The markers alone: found from their letter, far rarer in module text
    // than the '<' of its many tags, so that a whole Bible is gone through
    // at memory speed.
    int marqueurs = 0;
    const char* const s = texte.constData();
    const qint64 n = texte.size();
    for (qint64 i = 1; i + 2 < n;) {
        const void* p = std::memchr(s + i, 'v', size_t(n - 2 - i));
        if (!p)
            break;
        i = static_cast<const char*>(p) - s;
        if (s[i - 1] == '<' && s[i + 1] == '/' && s[i + 2] == '>')
            ++marqueurs;
        ++i;
    }
    return marqueurs;
}

QVector<AutreEcriture> AutresEcrituresEntree(const QByteArray& texte)
{
    QVector<AutreEcriture> trouvees;
    const char* const s = texte.constData();
    const qint64 n = texte.size();
    balisage::Jeton jeton;
    // Where the last tag read ends: a "<c " before it stands inside that
    // tag (`<c x<c x…`, never closed), and would be read again up to the
    // same end, once for each.
    qint64 finLue = 0;
    for (qint64 i = 0; i < n;) {
        const void* p = std::memchr(s + i, '<', size_t(n - i));
        if (!p)
            break;
        i = static_cast<const char*>(p) - s;
        const qint64 debut = i++;
        if (debut + 2 >= n || balisage::Minuscule(s[debut + 1]) != 'c' || !balisage::Blanc(s[debut + 2]))
            continue;
        if (Motif(s, n, debut, "<c v=\"", 6)) {
            // A marker to every reader: its spelling only is in question.
            const qint64 guillemet = texte.indexOf('"', int(debut + 6));
            const qint64 q = guillemet < 0 ? n : guillemet;
            const MarqueurEntree m{debut, q, outils::EntierC(s + debut + 6, qMin<qint64>(q - debut - 6, 31))};
            if (!MarqueurCanonique(texte, m)) {
                const qint64 fin = FinBaliseMarqueur(texte, m);
                trouvees.append({debut, fin >= 0 ? fin : qMin(q + 1, n), m.numero});
            }
            continue;
        }
        if (debut < finLue)
            continue;
        balisage::LireJeton(s, n, debut, false, true, jeton);
        finLue = jeton.fin;
        if (jeton.sorte != balisage::Sorte::Debut)
            continue;
        for (const balisage::Attribut& a : jeton.attributs) {
            if (a.finNom - a.nom != 1 || balisage::Minuscule(s[a.nom]) != 'v')
                continue;
            const int numero =
                a.valeur < 0 ? 0 : outils::EntierC(s + a.valeur, qMin<qint64>(a.finValeur - a.valeur, 31));
            trouvees.append({debut, FinEcriture(s, n, debut, "c"), numero});
            break;
        }
    }
    return HorsCommentaires(texte, trouvees);
}

namespace {

// The bytes from `debut` to `fin` as shown, cut after about `largeur`.
QByteArray Affichee(const QByteArray& texte, qint64 debut, qint64 fin, int largeur)
{
    QByteArray affichee;
    for (qint64 i = debut; i < fin && i < texte.size(); ++i) {
        const char c = texte.at(int(i));
        if (c == '\t')
            affichee += "\xE2\x90\x89";
        else if (c == '\n')
            affichee += "\xE2\x90\x8A";
        else if (c == '\r')
            affichee += "\xE2\x90\x8D";
        else if (c == '\f')
            affichee += "\xE2\x90\x8C";
        else
            affichee += c;
        // Cut between two characters, never inside one.
        if (affichee.size() >= largeur && (i + 1 >= texte.size() || (uchar(texte.at(int(i + 1))) & 0xC0) != 0x80)) {
            if (i + 1 < fin)
                affichee += "\xE2\x80\xA6";
            break;
        }
    }
    return affichee;
}

} // namespace

QByteArray EcritureAffichee(const QByteArray& texte, const AutreEcriture& e)
{
    // A marker far into what hides it: the opening, then the marker, so
    // that the author finds both.
    if (e.sorte != AutreEcriture::Forme && e.marqueur + 4 - e.debut > 40) {
        QByteArray affichee = Affichee(texte, e.debut, e.fin, 16);
        if (!affichee.endsWith("\xE2\x80\xA6"))
            affichee += "\xE2\x80\xA6";
        return affichee + Affichee(texte, e.marqueur, e.fin, 20);
    }
    return Affichee(texte, e.debut, e.fin, 40);
}

} // namespace data
