#include "modules/ecritures.h"

#include "modules/balisage.h"
#include "modules/entrees.h"

#include <algorithm>
#include <cstring>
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

// The markers "<v/>" at `positions` that a comment ("<!-- … -->") or a
// tag ("<span title="x<v/>y">") holds: every reader opens a verse there,
// where the page shows no marker.
QVector<AutreEcriture> MarqueursCaches(const QByteArray& texte, const std::vector<qint64>& positions)
{
    QVector<AutreEcriture> caches;
    const char* const s = texte.constData();
    const qint64 n = texte.size();
    // The end of a comment, looked for once from where the last search
    // began: the next marker's comment ends at the same "-->", or at none
    // when that search found none (`<!--<v/>` never closed, over and over,
    // would otherwise be read to the end of the text for each).
    qint64 depuisFin = -1, finTrouvee = -1;
    for (const qint64 p : positions) {
        // Inside a comment or a tag: what opens it stands after the last
        // '>'. Looked for backwards a whole verse at a time, at memory
        // speed, where a scan of the text for comments would stop at
        // every tag.
        const void* ferme = memrchr(s, '>', size_t(p));
        const qint64 depuis = ferme ? static_cast<const char*>(ferme) - s + 1 : 0;
        const void* ouvre = memrchr(s + depuis, '<', size_t(p - depuis));
        if (!ouvre)
            continue;
        const qint64 k = static_cast<const char*>(ouvre) - s;
        if (Motif(s, n, k, "<!--", 4)) {
            if (depuisFin < 0 || (finTrouvee >= 0 && finTrouvee < p + 4)) {
                depuisFin = p + 4;
                finTrouvee = ChercherMotif(texte, depuisFin, "-->");
            }
            const qint64 fin = finTrouvee;
            caches.append({k, fin < 0 ? n : fin + 3, 0, AutreEcriture::DansCommentaire});
            continue;
        }
        if (!(balisage::Lettre(s[k + 1]) || s[k + 1] == '/' || s[k + 1] == '!' || s[k + 1] == '?'))
            continue;
        const void* fin = std::memchr(s + p + 4, '>', size_t(n - p - 4));
        caches.append({k, fin ? static_cast<const char*>(fin) - s + 1 : n, 0, AutreEcriture::DansBalise});
    }
    return caches;
}

} // namespace

int MarqueursVerset(const QByteArray& texte, QVector<AutreEcriture>* autres)
{
    int marqueurs = 0;
    QVector<AutreEcriture> trouvees;
    std::vector<qint64> positions;
    const char* const s = texte.constData();
    const qint64 n = texte.size();
    for (const char lettre : {'v', 'V'}) {
        // Where the last tag found ends: a "<v" before it stands inside
        // that tag (`<v x<v x…`, never closed), no tag of its own, and
        // would be read again up to the same end, once for each.
        qint64 finTrouvee = 0;
        for (qint64 i = 1; i < n;) {
            const void* p = std::memchr(s + i, lettre, size_t(n - i));
            if (!p)
                break;
            i = static_cast<const char*>(p) - s;
            qint64 debut = i - 1;
            ++i;
            const char apres = i < n ? s[i] : '>';
            if (s[debut] != '<') {
                // "< v/>": no tag, its text shown as it is.
                if (!autres || !(apres == '/' || apres == '>' || balisage::Blanc(apres)) || !balisage::Blanc(s[debut]))
                    continue;
                while (debut > 0 && i - debut < 10 && balisage::Blanc(s[debut]))
                    --debut;
                if (s[debut] != '<')
                    continue;
                const void* fin = std::memchr(s + i, '>', size_t(qMin<qint64>(n - i, 8)));
                if (fin && debut >= finTrouvee)
                    trouvees.append({debut, static_cast<const char*>(fin) - s + 1, 0});
                continue;
            }
            if (lettre == 'v' && n - debut >= 4 && s[debut + 2] == '/' && s[debut + 3] == '>') {
                ++marqueurs;
                if (autres)
                    positions.push_back(debut);
                continue;
            }
            // A tag named "v": the letter ends its name.
            if (autres && debut >= finTrouvee && (balisage::Blanc(apres) || apres == '/' || apres == '>')) {
                finTrouvee = FinEcriture(s, n, debut, "v");
                trouvees.append({debut, finTrouvee, 0});
            }
        }
    }
    if (autres) {
        std::sort(trouvees.begin(), trouvees.end(),
                  [](const AutreEcriture& a, const AutreEcriture& b) { return a.debut < b.debut; });
        // A "<V" inside a "<v" tag found first, or the reverse, is none.
        QVector<AutreEcriture> balises;
        for (const AutreEcriture& e : trouvees)
            if (balises.isEmpty() || e.debut >= balises.last().fin)
                balises.append(e);
        *autres = HorsCommentaires(texte, balises);
        if (!positions.empty()) {
            const QVector<AutreEcriture> caches = MarqueursCaches(texte, positions);
            if (!caches.isEmpty()) {
                *autres += caches;
                std::stable_sort(autres->begin(), autres->end(),
                                 [](const AutreEcriture& a, const AutreEcriture& b) { return a.debut < b.debut; });
            }
        }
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

QByteArray EcritureAffichee(const QByteArray& texte, const AutreEcriture& e)
{
    QByteArray affichee;
    for (qint64 i = e.debut; i < e.fin && i < texte.size(); ++i) {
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
        if (affichee.size() >= 40 && (i + 1 >= texte.size() || (uchar(texte.at(int(i + 1))) & 0xC0) != 0x80)) {
            if (i + 1 < e.fin)
                affichee += "\xE2\x80\xA6";
            break;
        }
    }
    return affichee;
}

} // namespace data
