#include "library/pages_livre.h"

#include "library/catalogue_livres.h"
#include "modules/balisage.h"
#include "modules/conteneur.h"
#include "modules/conteneur_interne.h"
#include "runtime/balises.h"
#include "windows/reading/core/liens.h"

#include <QByteArrayList>
#include <QHash>

#include <cstring>
#include <vector>

namespace bibliotheque {

CiblePage LireCiblePage(const QByteArray& reste)
{
    CiblePage cible;
    const char c = reste.isEmpty() ? '0' : reste.at(0);
    // What atoi reads as a number (blanks and a sign before the digits)
    // stays a page of this book.
    const bool nombre = (c >= '0' && c <= '9') || c == '+' || c == '-' || c == ' ' || (c >= '\t' && c <= '\r');
    const int etoile = reste.indexOf('*');
    // A book's key written empty: the page of this book.
    if (etoile == 0) {
        cible.page = outils::EntierC(reste.mid(1));
        return cible;
    }
    if (!nombre && etoile > 0) {
        cible.code = reste.left(etoile);
        cible.page = outils::EntierC(reste.mid(etoile + 1));
        return cible;
    }
    if (!nombre && etoile < 0 && data::NumeroBook(QString::fromUtf8(reste)) > 0) {
        cible.code = reste;
        return cible;
    }
    cible.page = outils::EntierC(reste);
    return cible;
}

namespace {

// The bytes of the marker that begin an href, "l*" or its star escaped
// ("l%2A", read as "l*" in the link's path); 0 when it begins otherwise.
qint64 LongueurMarqueurPage(const char* v, qint64 l)
{
    if (l >= 2 && v[0] == 'l' && v[1] == '*')
        return 2;
    if (l >= 4 && v[0] == 'l' && v[1] == '%' && v[2] == '2' && (v[3] == 'A' || v[3] == 'a'))
        return 4;
    return 0;
}

} // namespace

namespace {

// Calls `f` with every start tag of `html` that the engine reads as one,
// its attributes read: what an element read as text up to its end tag
// holds (xmp, textarea, title, style…) shows a tag written there as it is
// written, and after a plaintext tag the rest is text.
template <typename F>
void ParcourirDebuts(const QByteArray& html, F f)
{
    const char* s = html.constData();
    const qint64 n = html.size();
    balisage::Jeton j;
    balisage::Lecteur lecteur;
    for (qint64 i = 0; i < n;) {
        const char* p = static_cast<const char*>(std::memchr(s + i, '<', size_t(n - i)));
        if (!p)
            break;
        balisage::LireJeton(s, n, p - s, false, true, j);
        i = j.fin;
        if (j.sorte != balisage::Sorte::Debut || !j.termine)
            continue;
        const balisage::Nom nom = lecteur.nom(s, j.nom, j.finNom);
        if (nom.est(balisage::TexteSeul))
            break;
        if (nom.est(balisage::TexteBrut | balisage::TexteEchappe | balisage::Script)) {
            qint64 debutFin = n;
            i = balisage::FinTexteBrut(s, n, j.fin, nom, debutFin);
            continue;
        }
        f(j);
    }
}

bool EstLien(const char* s, const balisage::Jeton& j)
{
    return balisage::MemeNom(s, j.finNom, j.nom, j.finNom, "a", 1);
}

bool AttributNomme(const char* s, const balisage::Attribut& a, const char* nom)
{
    return balisage::MemeNom(s, a.finNom, a.nom, a.finNom, nom);
}

// The in-page anchors of start tag `j`: its id, an anchor's name, and the
// place an anchor's link leads to within the page ("#note1"), each as the
// engine reads it, the first of its attributes of that name. `f(debut,
// fin, lien)` gets the bytes of the name (after the '#' of a link).
template <typename F>
void AncresBalise(const char* s, const balisage::Jeton& j, F f)
{
    const bool a = EstLien(s, j);
    bool id = false, nom = false, href = false;
    for (const balisage::Attribut& at : j.attributs) {
        bool* vu = AttributNomme(s, at, "id")              ? &id
                   : a && AttributNomme(s, at, "name")     ? &nom
                   : a && AttributNomme(s, at, "href")     ? &href
                                                           : nullptr;
        if (!vu || *vu)
            continue;
        *vu = true;
        if (at.valeur < 0)
            continue;
        if (vu != &href) {
            if (at.finValeur > at.valeur)
                f(at.valeur, at.finValeur, false);
        } else if (at.finValeur - at.valeur > 1 && s[at.valeur] == '#') {
            f(at.valeur + 1, at.finValeur, true);
        }
    }
}

} // namespace

QByteArray NommerLivreDesPages(const QByteArray& html, int livre)
{
    const QByteArray code = data::AbbreviationBook(livre).toUtf8();
    if (code.isEmpty())
        return html;
    const char* s = html.constData();
    const qint64 n = html.size();
    QByteArray sortie;
    qint64 copie = 0;  // first byte not copied yet
    ParcourirDebuts(html, [&](const balisage::Jeton& j) {
        if (!EstLien(s, j))
            return;
        // The first href is the one the engine follows, as the filter
        // rewrote it: a page link is written "l*" and what it names.
        for (const balisage::Attribut& a : j.attributs) {
            if (!AttributNomme(s, a, "href"))
                continue;
            const qint64 marqueur = a.valeur < 0 ? 0 : LongueurMarqueurPage(s + a.valeur, a.finValeur - a.valeur);
            if (marqueur > 0) {
                const qint64 debut = a.valeur + marqueur;
                // What the link's path holds: up to its query or fragment.
                qint64 fin = debut;
                while (fin < a.finValeur && s[fin] != '?' && s[fin] != '#')
                    ++fin;
                const QByteArray reste =
                    QByteArray::fromPercentEncoding(QByteArray::fromRawData(s + debut, int(fin - debut)));
                if (LireCiblePage(reste).code.isEmpty()) {
                    sortie.append(s + copie, int(debut - copie));
                    // "l**5", its book's key written empty: the code
                    // fills its place, where "l*CODE**5" would read as the
                    // index page.
                    sortie.append(code);
                    if (!reste.startsWith('*'))
                        sortie.append('*');
                    copie = debut;
                }
            }
            break;
        }
    });
    if (copie == 0)
        return html;
    sortie.append(s + copie, int(n - copie));
    return sortie;
}

QByteArray AncrerDansLaPage(const QByteArray& html, int page)
{
    // An anchor is an attribute's value.
    if (!html.contains('='))
        return html;
    const char* s = html.constData();
    const QByteArray prefixe = 'p' + QByteArray::number(page) + '-';
    QByteArray sortie;
    qint64 copie = 0;  // first byte not copied yet
    ParcourirDebuts(html, [&](const balisage::Jeton& j) {
        AncresBalise(s, j, [&](qint64 debut, qint64, bool) {
            sortie.append(s + copie, int(debut - copie));
            sortie.append(prefixe);
            copie = debut;
        });
    });
    if (copie == 0)
        return html;
    sortie.append(s + copie, int(html.size() - copie));
    return sortie;
}

namespace {

// An anchor's name where it stands in its block's bytes, which outlive
// the lookups: a page of thousands of notes names them without a copy.
struct NomAncre {
    const char* octets;
    int taille;
};

bool operator==(NomAncre a, NomAncre b)
{
    return a.taille == b.taille && std::memcmp(a.octets, b.octets, size_t(a.taille)) == 0;
}

uint qHash(NomAncre nom, uint graine = 0)
{
    return qHashBits(nom.octets, size_t(nom.taille), graine);
}

} // namespace

void AjouterCibles(const QList<QByteArray>& blocs, QVector<bool>& montres)
{
    const int n = qMin(blocs.size(), montres.size());
    // Only a link can lead elsewhere in the page.
    bool liens = false;
    for (int k = 0; k < n && !liens; ++k)
        liens = montres.at(k) && blocs.at(k).contains('#');
    if (!liens)
        return;
    // The names the blocks hold and those their links lead to, block after
    // block: block k's from its first to block k + 1's first. A block
    // without an attribute's '=' has none.
    std::vector<NomAncre> noms, cibles;
    std::vector<size_t> premierNom(size_t(n) + 1), premiereCible(size_t(n) + 1);
    // Each name the page holds: the first block that holds it, where the
    // engine goes, and whether a block shown holds it. A page of thousands
    // of notes looks each one up here rather than in every block.
    struct Place {
        int premier;
        bool montree;
    };
    QHash<NomAncre, Place> places;
    for (int k = 0; k < n; ++k) {
        premierNom[size_t(k)] = noms.size();
        premiereCible[size_t(k)] = cibles.size();
        const QByteArray& html = blocs.at(k);
        if (!html.contains('='))
            continue;
        const char* s = html.constData();
        ParcourirDebuts(html, [&](const balisage::Jeton& j) {
            AncresBalise(s, j, [&](qint64 debut, qint64 fin, bool lien) {
                const NomAncre nom{s + debut, int(fin - debut)};
                if (lien) {
                    cibles.push_back(nom);
                    return;
                }
                noms.push_back(nom);
                const auto p = places.find(nom);
                if (p == places.end())
                    places.insert(nom, {k, montres.at(k)});
                else if (montres.at(k))
                    p->montree = true;
            });
        });
    }
    premierNom[size_t(n)] = noms.size();
    premiereCible[size_t(n)] = cibles.size();
    std::vector<NomAncre> cherchees;
    const auto chercherCiblesDe = [&](int k) {
        cherchees.insert(cherchees.end(), cibles.begin() + premiereCible[size_t(k)],
                         cibles.begin() + premiereCible[size_t(k) + 1]);
    };
    for (int k = 0; k < n; ++k) {
        if (montres.at(k))
            chercherCiblesDe(k);
    }
    // A block shown for the place it holds may lead to a place of its own.
    while (!cherchees.empty()) {
        const auto p = places.constFind(cherchees.back());
        cherchees.pop_back();
        if (p == places.constEnd() || p->montree)
            continue;
        const int k = p->premier;
        montres[k] = true;
        for (size_t i = premierNom[size_t(k)]; i < premierNom[size_t(k) + 1]; ++i)
            places[noms[i]].montree = true;
        chercherCiblesDe(k);
    }
}

LienPage LirePageLien(const QUrl& url, int livre, int pages)
{
    LienPage lien;
    const QString chemin = url.path(QUrl::FullyDecoded);
    const int position = chemin.indexOf(QLatin1String("/l*"));
    if (position < 1)
        return lien;
    lien.pageLivre = true;
    const QByteArray reste = outils::CouperUtf8(chemin.mid(position + 3).toUtf8(), 255);
    lien.cle = lien::CleEcriteAutrement(reste);
    if (lien.cle)
        return lien;
    const CiblePage cible = LireCiblePage(reste);
    lien.livre = cible.code.isEmpty() ? livre : data::NumeroBook(QString::fromUtf8(cible.code));
    if (!cible.code.isEmpty() && lien.livre != livre) {
        lien.code = cible.code;
        lien.page = cible.page;
        return lien;
    }
    if (cible.page >= 0 && cible.page <= pages)
        lien.page = cible.page;
    return lien;
}

QString LivreIntrouvable(const LienPage& lien)
{
    return LivreIntrouvable(lien.livre, lien.code);
}

QString LivreIntrouvable(int livre, const QByteArray& code)
{
    if (livre == 0)
        return QStringLiteral("LIVRE « %1 » INEXISTANT !").arg(QString::fromUtf8(code).toHtmlEscaped());
    if (!data::BookDisponible(livre))
        return QStringLiteral("Ce livre n'est pas disponible !");
    return QString();
}

QByteArray NomPageBook(int page)
{
    if (page < 0)
        return QByteArray();
    if (page == 0)
        return QByteArrayLiteral("index.html");
    QByteArray nom = QByteArray::number(page);
    if (nom.size() < 3)
        nom.prepend(QByteArray(3 - nom.size(), '0'));
    return nom + ".html";
}

int NombrePagesBook(int livre)
{
    QFile fichier;
    if (!data::BookDisponible(livre) || !data::OuvrirConteneur(fichier, data::NomFichierBook(livre)))
        return data::NombreChapitreBook(livre);
    const QByteArray table = lecture::LireTable(fichier);
    if (table.isEmpty())
        return data::NombreChapitreBook(livre);
    int derniere = 0;
    lecture::ParcourirTable(table, [&](const QByteArray& nom, bool, qint64) {
        // A page's name: its number on three digits at least, ".html".
        if (nom.size() >= 8 && nom.endsWith(".html")) {
            bool nombre = false;
            const int page = nom.left(nom.size() - 5).toInt(&nombre);
            if (nombre && page > derniere && NomPageBook(page) == nom)
                derniere = page;
        }
        return true;
    });
    return derniere;
}

} // namespace bibliotheque
