#include "search/recherche_livre.h"

#include "library/catalogue_livres.h"
#include "library/pages_livre.h"
#include "modules/conteneur.h"
#include "modules/filtre.h"
#include "pages/squelette.h"
#include "runtime/balises.h"
#include "search/recherche.h"
#include "search/surlignage_livre.h"

#include <QBuffer>
#include <QVector>

#include <cstring>

namespace find {

namespace {

enum Option { UnDesMots = 1, TousLesMots = 2, Pluriels = 3, Conjugaison = 4, PhraseExacteOption = 5 };
enum Mode { ModeMots = 1, ModeVerbe = 2, ModePhrase = 3 };

// Book 57, the library's index of books: its blocks go into the result
// page without page headings or labels.
constexpr int LivreRecherche = 57;

bool Motif(const QByteArray& t, int i, const char* motif)
{
    const int n = int(qstrlen(motif));
    return i + n <= t.size() && std::memcmp(t.constData() + i, motif, size_t(n)) == 0;
}

// The byte after a tag name that opens an element: '>' or a blank.
bool FinNom(const QByteArray& t, int i)
{
    return i < t.size() && (t.at(i) == '>' || t.at(i) == ' ');
}

struct Genre {
    const char* nom;        // "blockquote"
    const char* etiquette;  // its label
};
const Genre genresImbriques[] = {
    {"blockquote", "<h3>[bloc de citation]</h3>"},
    {"ol", "<h3>[liste numérotée]</h3>"},
    {"ul", "<h3>[liste]</h3>"},
    {"table", "<h3>[table]</h3>"},
};

// End of a block that nests: the closing tag that brings the level back to
// 0, or the end of the text.
int FinImbriquee(const QByteArray& t, int debut, const QByteArray& nom)
{
    const QByteArray ouverture = '<' + nom, fermeture = "</" + nom + '>';
    int niveau = 1;
    for (int i = debut; i < t.size(); ++i) {
        if (t.at(i) != '<')
            continue;
        if (Motif(t, i, ouverture.constData()) && FinNom(t, i + ouverture.size()))
            ++niveau;
        else if (Motif(t, i, fermeture.constData()) && --niveau == 0)
            return i;
    }
    return t.size();
}

// Writes into the result page what it shows of book page `p`, whose blocks
// are `blocs` and whose blocks holding the words are marked in `marques`
// (null for the others): false when none holds them.
bool EcrireBlocsPage(QByteArray& page, int livre, int p, const QList<BlocPage>& blocs,
                     const QVector<QByteArray>& marques)
{
    QVector<bool> montres(blocs.size());
    for (int k = 0; k < blocs.size(); ++k)
        montres[k] = !marques.at(k).isNull();
    if (!montres.contains(true))
        return false;
    // The page's note calls and notes lead to each other, as in the book's
    // window: the notes its calls lead to are shown with the blocks found,
    // the calls its notes lead back to as well.
    QList<QByteArray> textes;
    for (const BlocPage& b : blocs)
        textes.append(b.bloc);
    bibliotheque::AjouterCibles(textes, montres);
    if (livre != LivreRecherche) {
        QBuffer tampon(&page);
        tampon.open(QIODevice::Append);
        EcrireEnteteChapitre(p, tampon);
    }
    for (int k = 0; k < blocs.size(); ++k) {
        if (!montres.at(k))
            continue;
        if (livre != LivreRecherche)
            page += blocs.at(k).etiquette;
        const QByteArray& texte = marques.at(k).isNull() ? blocs.at(k).bloc : marques.at(k);
        // Blocks of many pages follow one another: each closes what it
        // opens, so that none carries its markup into the next, and its
        // anchors are its page's own ("#note1" of every page would lead to
        // the first page's). The page is shown outside the book's window:
        // its page links name the book, so that they open its pages there
        // too.
        page += bibliotheque::NommerLivreDesPages(
            bibliotheque::AncrerDansLaPage(data::Equilibrer(texte), p), livre);
    }
    return true;
}

} // namespace

QList<BlocPage> DecouperBlocs(const QByteArray& t)
{
    QList<BlocPage> blocs;
    const int n = t.size();
    int i = 0;
    while (i < n) {
        if (t.at(i) != '<') {
            ++i;
            continue;
        }
        BlocPage b;
        int fin = -1;
        QByteArray fermeture;
        // A heading or a paragraph needs a byte after its opening tag.
        if (i + 4 < n && t.at(i + 1) == 'h' && t.at(i + 2) >= '1' && t.at(i + 2) <= '6' && FinNom(t, i + 3)) {
            const char niveau = t.at(i + 2);
            b.etiquette = QByteArrayLiteral("<h3>[en-tête ") + niveau + "]</h3>";
            fermeture = QByteArrayLiteral("</h") + niveau + '>';
            fin = n;
            for (int j = i + 4; j + 5 <= n; ++j)
                if (Motif(t, j, "</h") && t.at(j + 3) >= '1' && t.at(j + 3) <= '6' && t.at(j + 4) == '>') {
                    fin = j;
                    break;
                }
        } else if (i + 3 < n && t.at(i + 1) == 'p' && FinNom(t, i + 2)) {
            b.etiquette = QByteArrayLiteral("<h3>[paragraphe]</h3>");
            fermeture = QByteArrayLiteral("</p>");
            fin = t.indexOf(fermeture, i + 3);
            if (fin < 0)
                fin = n;
        } else {
            for (const Genre& g : genresImbriques) {
                const QByteArray ouverture = QByteArrayLiteral("<") + g.nom;
                if (Motif(t, i, ouverture.constData()) && FinNom(t, i + ouverture.size())) {
                    b.etiquette = QByteArray(g.etiquette);
                    fermeture = "</" + QByteArray(g.nom) + '>';
                    fin = FinImbriquee(t, i + ouverture.size(), g.nom);
                    break;
                }
            }
        }
        if (fin < 0) {
            ++i;
            continue;
        }
        b.bloc = t.mid(i, fin - i) + fermeture;
        blocs.append(b);
        // The block's content is not scanned again.
        i = fin + 1;
    }
    return blocs;
}

RechercheLivre RechercherLivre(int livre, const QString& texte, int option)
{
    RechercheLivre r;
    if (texte.isEmpty()) {
        r.issue = IssueRechercheLivre::TexteVide;
        r.message = QStringLiteral("Vous devez saisir au moins un mot !");
        return r;
    }
    // A word typed with its elided article ("l'homme") is one word, as in
    // the Bible search.
    QStringList mots = DecouperMots(texte);
    r.mode = ModeMots;
    if (mots.size() == 1 && option == Pluriels)
        mots.append(PlurielDuMot(mots.first()));
    else if (option == PhraseExacteOption && mots.size() >= 2)
        r.mode = ModePhrase;
    if (mots.contains(QStringLiteral("*"))) {
        r.issue = IssueRechercheLivre::ToutInterdit;
        r.message = QStringLiteral("Recherche de tous les mots du texte interdite !");
        return r;
    }
    if (mots.size() == 1 && option == Conjugaison) {
        QStringList formes{mots.first().toLower()};
        if (FormesDuVerbe(formes)) {
            mots = formes;
            r.mode = ModeVerbe;
        }
    }
    QVector<bool> prefixes;
    QVector<int> longueurs;
    for (const QString& m : mots) {
        const bool prefixe = m.endsWith(QLatin1Char('*'));
        prefixes.append(prefixe);
        longueurs.append(prefixe ? m.size() - 1 : m.size());
        r.mots.append(m.toLower());
    }
    // Made ready once for every block of the book.
    const MotsLivre liste(r.mots, prefixes, longueurs);

    // The searched text as the page shows it: its first 255 bytes, without
    // double quotes, made safe for markup; the title shortens a long one.
    const QByteArray tape = outils::CouperUtf8(texte.toUtf8(), 255);
    QByteArray montre = tape;
    montre.replace('"', QByteArray());
    QByteArray court = montre;
    if (court.size() >= 33)
        court = outils::CouperUtf8(court, 29) + "...";
    const QByteArray titre = pages::Champ(data::NomBookUtf8(livre), 256);
    QByteArray& page = r.page;
    page = pages::DebutPage();
    pages::Ajouter(page, "<title>%s (&laquo;&nbsp;%s&nbsp;&raquo;)</title>\n</head>\n<body>\n",
                   {titre, pages::TexteHtml(court)});
    const char* entete = r.mode == ModePhrase ? "<h1>%s<br>Phrase &laquo;&nbsp;%s&nbsp;&raquo;</h1>\n"
                         : r.mode == ModeVerbe ? "<h1>%s<br>Verbe &laquo;&nbsp;%s&nbsp;&raquo;</h1>\n"
                         : mots.size() == 1    ? "<h1>%s<br>Mot &laquo;&nbsp;%s&nbsp;&raquo;</h1>\n"
                                               : "<h1>%s<br>Mots &laquo;&nbsp;%s&nbsp;&raquo;</h1>\n";
    pages::Ajouter(page, entete, {titre, pages::TexteHtml(montre)});

    bool trouve = false;
    const int dernierePage = bibliotheque::NombrePagesBook(livre);
    for (int p = 0; p <= dernierePage; ++p) {
        const QByteArray brut = data::LireChapitreLivre(livre, p);
        if (brut.isEmpty())
            continue;
        const QByteArray filtree = data::Filtrer(brut, "111111111");
        const qint64 taille = 2 * qint64(brut.size()) + 1024;
        const QList<BlocPage> blocs = DecouperBlocs(filtree);
        // The marked text of each block that holds the words searched.
        QVector<QByteArray> marques(blocs.size());
        for (int k = 0; k < blocs.size(); ++k) {
            const BlocPage& b = blocs.at(k);
            QByteArray marque;
            bool retenu = false;
            if (r.mode == ModePhrase) {
                const int f = MettreEnGrasPhraseExacte(b.bloc, liste, taille, marque);
                retenu = f >= 1 && !marque.isEmpty();
                if (retenu)
                    r.total += f;
            } else {
                int occurrences = 0;
                const int distincts = MettreEnGras(b.bloc, liste, taille, marque, occurrences);
                if (option == TousLesMots) {
                    retenu = !r.mots.isEmpty() && distincts == r.mots.size() && !marque.isEmpty();
                    r.total += retenu;
                } else {
                    retenu = distincts >= 1 && !marque.isEmpty();
                    if (retenu)
                        r.total += occurrences;
                }
            }
            if (retenu)
                marques[k] = marque;
        }
        if (EcrireBlocsPage(page, livre, p, blocs, marques))
            trouve = true;
    }
    if (r.total != 0)
        pages::Ajouter(page, "<h2>Nombre d'occurrences&nbsp;: %d</h2>\n", {qint64(r.total)});
    page += pages::FinPage;

    if (trouve) {
        r.issue = IssueRechercheLivre::Trouve;
        return r;
    }
    r.issue = IssueRechercheLivre::NonTrouve;
    if (r.mode == ModeVerbe)
        r.message = QStringLiteral("Le verbe « %1 » n'a pas été trouvé dans ce livre !").arg(texte);
    else if (r.mode == ModePhrase)
        r.message = QStringLiteral("La phrase « %1 » n'a pas été trouvée dans ce livre !").arg(texte);
    else
        r.message = QStringLiteral("Le mot « %1 » n'a pas été trouvé dans ce livre !").arg(texte);
    return r;
}

} // namespace find
