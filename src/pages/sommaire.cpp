#include "pages/sommaire.h"

#include "model/catalogues.h"
#include "model/livres.h"
#include "modules/conteneur.h"
#include "modules/lecteurs.h"
#include "pages/pagesreferences.h"
#include "pages/squelette.h"
#include "runtime/globals.h"
#include "runtime/polices.h"

#include <QRegularExpression>

#include <cstring>

using pages::Ajouter;

namespace {

// The verse before the next section's position (chapitre, verset), in the
// chapters the version holds (see ReferenceTitre); false when the book
// holds none before it.
bool FinSection(int livre, int chapitre, int verset, const QVector<bool>& tenus, int& chapitreFin, int& versetFin)
{
    if (verset >= 2) {
        chapitreFin = chapitre;
        versetFin = verset - 1;
        return true;
    }
    for (int c = chapitre - 1; c >= 1; --c) {
        if (tenus.isEmpty() || (c < tenus.size() && tenus.at(c))) {
            chapitreFin = c;
            versetFin = data::NombreVersets(livre, c);
            return true;
        }
    }
    return false;
}

// A section range in the shortest of its three forms.
QByteArray Gamme(const QByteArray& code, int c1, int v1, int c2, int v2)
{
    if (c1 == c2 && v1 == v2)
        return pages::Format("%s%d.%d", {code, c1, v1});
    if (c1 == c2)
        return pages::Format("%s%d.%d-%d", {code, c1, v1, v2});
    return pages::Format("%s%d.%d-%d.%d", {code, c1, v1, c2, v2});
}

constexpr int TailleTitre = 800;
constexpr int TailleNiveau = 2048;

// What one scan does with the sections it finds.
class Recepteur {
public:
    virtual ~Recepteur() = default;
    virtual void debutLivre(int) {}
    virtual void finLivre() {}
    virtual bool enAttente() const = 0;
    virtual void ajouter(int niveau, const QByteArray& titre) = 0;
    // (c2, v2) is the next section's position; `tenus` the chapters of
    // the book read so far that gave text.
    virtual void emettre(int livre, const QByteArray& code, int c1, int v1, int c2, int v2,
                         const QVector<bool>& tenus) = 0;
    // A chapter that cannot be read out of a damaged container, in its
    // place among the sections.
    virtual void illisible(int, int) {}
};

// Whether the number of a verse or a chapter (`<span class="vn">`,
// `<span class="cn">`) opens at i.
bool NumeroVerset(const char* s, int n, int i)
{
    static const char vn[] = "<span class=\"vn\">";
    const int l = int(sizeof(vn)) - 1;
    return i + l <= n && std::memcmp(s + i, vn, 13) == 0 && (s[i + 13] == 'v' || s[i + 13] == 'c')
        && std::memcmp(s + i + 14, vn + 14, size_t(l - 14)) == 0;
}

// A title met after a verse marker, held until the verse's number or the
// next marker says whether it opens a section: after a book's last verse's
// words there is none, and what stands there (a colophon, "Ecrite de
// Corinthe aux Romains…") ends no section.
struct TitreSuspendu {
    int niveau;
    QByteArray titre;
    int chapitre;
    int verset;
};

// Returns what keeps the version from being read whole (a damaged
// container or chapter: see data::LectureEntiere); empty when nothing
// does. A chapter the version lacks is passed over.
QString Parcourir(int version, Recepteur& recepteur, bool ecrit)
{
    const QVector<int> livres = data::LivresDisponibles(version);
    data::Conteneur conteneur(data::NomFichierVersion(version));
    data::LectureEntiere lecture(conteneur);
    for (int livre = 1; livre <= 74; ++livre) {
        if (livre >= livres.size() || livres.at(livre) != 1)
            continue;
        const QByteArray code = data::AbbreviationLivre(livre).toUtf8();
        recepteur.debutLivre(livre);
        int chapitreDebut = 0, versetDebut = 0;
        const int chapitres = data::NombreChapitres(livre);
        lecture.Livre(livre);
        int versets = 0;
        // A section ends in a chapter that gave text, never in one the
        // version lacks or cannot read.
        QVector<bool> tenus(chapitres + 1, false);
        // The titles met after a verse marker, until the verse's number or
        // the next marker follows them: the section before, if any, then
        // ends where the first of them stands, and they open the next one.
        QVector<TitreSuspendu> suspendus;
        auto liberer = [&]() {
            if (suspendus.isEmpty())
                return;
            const TitreSuspendu& premier = suspendus.first();
            if (recepteur.enAttente())
                recepteur.emettre(livre, code, chapitreDebut, versetDebut, premier.chapitre, premier.verset, tenus);
            ecrit = true;
            for (const TitreSuspendu& t : qAsConst(suspendus)) {
                recepteur.ajouter(t.niveau, t.titre);
                chapitreDebut = t.chapitre;
                versetDebut = t.verset;
            }
            suspendus.clear();
        };
        for (int chapitre = 1; chapitre <= chapitres; ++chapitre) {
            const QByteArray texte = data::LireChapitre(conteneur, livre, chapitre);
            if (lecture.Chapitre(chapitre, !texte.isNull())) {
                // The section before ends with the chapter before: what
                // the damaged one holds is not known.
                liberer();
                if (recepteur.enAttente())
                    recepteur.emettre(livre, code, chapitreDebut, versetDebut, chapitre, 1, tenus);
                recepteur.illisible(livre, chapitre);
                ecrit = true;
                continue;
            }
            tenus[chapitre] = !texte.isNull();
            const char* s = texte.constData();
            const int n = texte.size();
            versets = 0;
            for (int i = 0; i < n;) {
                if (s[i] != '<' || i + 3 >= n) {
                    ++i;
                    continue;
                }
                if (std::memcmp(s + i, "<v/>", 4) == 0) {
                    liberer();
                    ++versets;
                    ecrit = false;
                    ++i;
                    continue;
                }
                // The verse's number: the titles held since its marker head
                // it, the book's last verse too, which no marker follows;
                // those after its words wait again.
                if (!suspendus.isEmpty() && NumeroVerset(s, n, i)) {
                    liberer();
                    ecrit = false;
                    ++i;
                    continue;
                }
                if (!(s[i + 1] == 'h' && s[i + 2] >= '1' && s[i + 2] <= '3' && s[i + 3] == '>')) {
                    ++i;
                    continue;
                }
                const char fermeture[6] = {'<', '/', 'h', s[i + 2], '>', 0};
                const int debut = i + 4;
                const int fin = texte.indexOf(fermeture, debut);
                const int finTitre = fin >= 0 ? fin : qMax(n - 4, debut);
                const int niveau = s[i + 2] - '0';
                const QByteArray titre = texte.mid(debut, qMin(finTitre - debut, TailleTitre));
                i = fin >= 0 ? fin + 5 : n;
                // A title after the ones held waits with them. The book's
                // opening titles (its name, then its first section's
                // title) follow the first verse marker of chapter 1 and
                // stay one section.
                if (!suspendus.isEmpty() || (!ecrit && !(chapitre == 1 && versets == 1))) {
                    suspendus.append({niveau, titre, chapitre, versets});
                    continue;
                }
                recepteur.ajouter(niveau, titre);
                chapitreDebut = chapitre;
                versetDebut = versets;
                // The titles that follow it before a verse marker open the
                // same section, also the first titles of a book met after
                // its chapter 1 ("Prière…" then "Aleph." ahead of a psalm's
                // first verse), of which the first would otherwise be a
                // section of its own that ends in the chapter before.
                ecrit = true;
            }
        }
        // Titles after the words of the book's last verse open no section:
        // the last one runs to the book's last verse.
        suspendus.clear();
        if (recepteur.enAttente()) {
            recepteur.emettre(livre, code, chapitreDebut, versetDebut, chapitres, versets + 1, tenus);
            ecrit = true;
        }
        recepteur.finLivre();
    }
    return lecture.Message(version);
}

class RecepteurSommaire : public Recepteur {
public:
    RecepteurSommaire(QByteArray& page, const QByteArray& abreviation) : m_page(page), m_abreviation(abreviation) {}

    void debutLivre(int livre) override
    {
        for (QByteArray& t : m_titres)
            t.clear();
        Ajouter(m_page, "<p><a name=\"%s\"></a></p>\n", {data::AbbreviationLivre(livre).toUtf8()});
        m_page += "<table width=\"90%\" align=\"center\" cellpadding=\"3\" cellspacing=\"1\" class=\"border\">";
        Ajouter(m_page, "<tr><td class=\"titre\" colspan=\"4\">%s</td></tr>", {data::NomLivre(livre).toUtf8()});
    }
    void finLivre() override { m_page += "</table>\n"; }
    bool enAttente() const override
    {
        return !m_titres[0].isEmpty() || !m_titres[1].isEmpty() || !m_titres[2].isEmpty();
    }
    void ajouter(int niveau, const QByteArray& titre) override
    {
        QByteArray& t = m_titres[niveau - 1];
        const QByteArray texte = data::SupprimerTags(titre);
        if (t.isEmpty())
            t = texte;
        else if (t.size() + texte.size() + 4 <= TailleNiveau - 3)
            t += "<br>" + texte;
    }
    void emettre(int livre, const QByteArray& code, int c1, int v1, int c2, int v2,
                 const QVector<bool>& tenus) override
    {
        data::EcrireLigneSommaire(m_page, m_abreviation, code, livre, c1, v1, c2, v2, m_titres[0], m_titres[1],
                                  m_titres[2], tenus);
        for (QByteArray& t : m_titres)
            t.clear();
    }
    void illisible(int livre, int chapitre) override
    {
        m_page += "<tr>\n<td valign=\"top\" colspan=\"4\">" + data::LigneChapitreIllisible(livre, chapitre)
            + "</td>\n</tr>\n";
    }

private:
    QByteArray& m_page;
    QByteArray m_abreviation;
    QByteArray m_titres[3];
};

class RecepteurListe : public Recepteur {
public:
    explicit RecepteurListe(QStringList& liste) : m_liste(liste) {}
    void debutLivre(int) override { m_attente = false; }
    bool enAttente() const override { return m_attente; }
    void ajouter(int, const QByteArray&) override { m_attente = true; }
    void emettre(int livre, const QByteArray& code, int c1, int v1, int c2, int v2,
                 const QVector<bool>& tenus) override
    {
        m_liste.append(QString::fromUtf8(data::ReferenceTitre(livre, code, c1, v1, c2, v2, tenus)));
        m_attente = false;
    }

private:
    QStringList& m_liste;
    bool m_attente = false;
};

class RecepteurTitres : public Recepteur {
public:
    explicit RecepteurTitres(QVector<data::TitreSection>& titres) : m_titres(titres) {}
    void debutLivre(int) override { m_attente.clear(); }
    bool enAttente() const override { return !m_attente.isEmpty(); }
    void ajouter(int niveau, const QByteArray& titre) override
    {
        m_attente.append({QByteArray(), niveau, data::SupprimerTags(titre)});
    }
    void emettre(int livre, const QByteArray& code, int c1, int v1, int c2, int v2,
                 const QVector<bool>& tenus) override
    {
        const QByteArray reference = data::ReferenceTitre(livre, code, c1, v1, c2, v2, tenus);
        for (data::TitreSection& t : m_attente) {
            t.reference = reference;
            m_titres.append(t);
        }
        m_attente.clear();
    }

private:
    QVector<data::TitreSection>& m_titres;
    QVector<data::TitreSection> m_attente;
};

} // namespace

namespace data {

bool AfficherSommaireTitre(int version, int fenetre)
{
    const QByteArray nom = NomVersionUtf8(version);
    const QByteArray abreviation = AbbreviationVersion(version).toUtf8();
    const int p = TaillePolice(selections.selectedTaille);

    QByteArray page(pages::TeteSquelette);
    Ajouter(page, "<title>Sommaire de %s</title>\n", {nom});
    const char* const style[] = {
        "<style type=\"text/css\">", "body", "{", "color: black;", "background-color: #F7F7F7;", nullptr};
    for (int k = 0; style[k]; ++k)
        page += QByteArray(style[k]) + '\n';
    Ajouter(page, "font-family: %s;\nfont-size: %dpx;\n}\n", {FamillesPolice(selections.selectedPolice), p});
    page += "a:link, a:visited, a:active { color: dodgerblue; text-decoration: none; }\n"
            "a:hover { color: orangered; text-decoration: none; }\n"
            "h1\n{\ncolor: maroon;\ntext-indent: 0px;\n";
    Ajouter(page, "font-size: %dpx;\ntext-align: center;\n}\n", {p * 5 / 3});
    Ajouter(page, "table { font-size: %dpx; }\ntable.border\n{\nfont-size: %dpx;\n", {p, p});
    page += "border-style: solid;\n"
            "border-color: silver;\n"
            "border-width: 1px;\n"
            "padding: 5px;\n"
            "-moz-box-shadow: 5px 5px 10px gray;\n"
            "-webkit-box-shadow: 5px 5px 10px gray;\n"
            "box-shadow: 5px 5px 10px gray;\n"
            "}\n"
            "td { background-color: #E7E7E7; }\n"
            "td.titre { color: green;  background-color: #E7E7E7; text-align: center; font-size: 24px; }\n"
            "span.nn { display: none; }\n"
            "</style>\n"
            "</head>\n"
            "<body>\n";
    Ajouter(page, "<h1>Sommaire de %s</h1>\n", {nom});
    EcrireTableLivres(page, LivresDisponibles(version));

    RecepteurSommaire recepteur(page, abreviation);
    Parcourir(version, recepteur, true);
    page += "</body>\n</html>";
    return data::EcrireFichier(QString::number(fenetre) + ".html", page);
}

void ListeReferencesTitres(int version, QStringList& liste)
{
    liste.clear();
    RecepteurListe recepteur(liste);
    Parcourir(version, recepteur, false);
}

QVector<TitreSection> ListeTitres(int version, QString* illisible)
{
    QVector<TitreSection> titres;
    RecepteurTitres recepteur(titres);
    const QString probleme = Parcourir(version, recepteur, false);
    if (illisible)
        *illisible = probleme;
    return titres;
}

void EcrireTableLivres(QByteArray& page, const QVector<int>& livres)
{
    page += "<table width=\"90%\" align=\"center\" cellpadding=\"3\" cellspacing=\"1\" class=\"border\">\n";
    int k = 0;
    for (int livre = 1; livre <= 74 && livre < livres.size(); ++livre) {
        if (livres.at(livre) != 1)
            continue;
        if (k % 4 == 0)
            page += "<tr>\n";
        Ajouter(page, "<td valign=\"top\"><a href=\"#%s\">%s</a></td>",
                {AbbreviationLivre(livre).toUtf8(), NomLivre(livre).toUtf8()});
        if (k % 4 == 3)
            page += "</tr>\n";
        ++k;
    }
    if (k % 4 != 0) {
        for (int vide = k % 4; vide < 4; ++vide)
            page += "<td valign=\"top\"></td>\n";
        page += "</tr>\n";
    }
    page += "</table>\n";
}

void EcrireLigneSommaire(QByteArray& page, const QByteArray& abreviation, const QByteArray& code, int livre,
                         int chapitre, int verset, int chapitreSuivant, int versetSuivant, const QByteArray& titres1,
                         const QByteArray& titres2, const QByteArray& titres3, const QVector<bool>& tenus)
{
    // The link names the section's range; its text is the range without
    // the book code, with an en dash across chapters.
    const QByteArray reference =
        ReferenceSectionLue(ReferenceTitre(livre, code, chapitre, verset, chapitreSuivant, versetSuivant, tenus));
    page += "<tr>\n";
    Ajouter(page, "<td valign=\"top\" width=\"25%\">%s</td>\n", {titres1});
    Ajouter(page, "<td valign=\"top\" width=\"25%\">%s</td>\n", {titres2});
    Ajouter(page, "<td valign=\"top\" width=\"35%\">%s</td>\n", {titres3});
    Ajouter(page, "<td valign=\"top\" width=\"15%\"><a href=\"r*%s*%s\">%s</a></td>\n",
            {abreviation, reference, pages::RegleTiret(reference.mid(code.size()))});
    page += "</tr>\n";
}

QByteArray SupprimerTags(const QByteArray& source)
{
    static const char numeroNote[] = "<span class=\"nn\">";
    const int l = int(sizeof(numeroNote)) - 1;
    QByteArray sortie;
    sortie.reserve(source.size());
    const int n = source.size();
    for (int i = 0; i < n;) {
        if (source.at(i) != '<') {
            sortie += source.at(i++);
            continue;
        }
        int depuis = i;
        // A note number goes with its closing tag.
        if (i + l < n && std::memcmp(source.constData() + i, numeroNote, size_t(l)) == 0)
            depuis = i + l;
        const int fin = source.indexOf('>', depuis);
        i = fin < 0 ? n : fin + 1;
    }
    return sortie;
}

QByteArray ReferenceSectionLue(const QByteArray& reference)
{
    static const QRegularExpression forme(QStringLiteral("^(\\w{3})(\\d+)\\.(\\d+)(?:-(\\d+)(?:\\.(\\d+))?)?$"));
    const QRegularExpressionMatch m = forme.match(QString::fromLatin1(reference));
    const int livre = m.hasMatch() ? NumeroLivre(m.captured(1).toLatin1()) : 0;
    if (livre == 0)
        return reference;
    const QByteArray code = reference.left(3);
    const int c1 = m.captured(2).toInt();
    int v1 = m.captured(3).toInt();
    int c2 = c1, v2 = v1;
    if (m.capturedLength(5) > 0) {
        c2 = m.captured(4).toInt();
        v2 = m.captured(5).toInt();
    } else if (m.capturedLength(4) > 0) {
        v2 = m.captured(4).toInt();
    }
    // Titles ahead of the first verse: a section that ends with its last
    // chapter is read as whole chapters, so that the page shows them.
    if (v1 == 0 && c2 >= c1 && c2 <= NombreChapitres(livre) && v2 == NombreVersets(livre, c2))
        return c1 == c2 ? pages::Format("%s%d", {code, c1}) : pages::Format("%s%d-%d", {code, c1, c2});
    if (v1 == 0)
        v1 = 1;
    // A title the next one follows at once (the next section opens at the
    // same chapter's first verse) ends, by the end rule, before it starts or
    // in the book before: it is read as its first verse.
    if (c2 < c1 || (c2 == c1 && v2 < v1) || c2 > NombreChapitres(livre)) {
        c2 = c1;
        v2 = v1;
    }
    return Gamme(code, c1, v1, c2, v2);
}

QByteArray ReferenceTitre(int livre, const QByteArray& code, int chapitre, int verset, int chapitreSuivant,
                          int versetSuivant, const QVector<bool>& tenus)
{
    int c2 = chapitre, v2 = verset;
    // A section whose next title stands in the verse it starts in (a title
    // after the first words of that verse) is that verse: the verse before
    // the next title would run it backwards.
    if (chapitreSuivant != chapitre || versetSuivant != verset)
        FinSection(livre, chapitreSuivant, versetSuivant, tenus, c2, v2);
    return Gamme(code, chapitre, verset, c2, v2);
}

} // namespace data
