/*
 * Generates the data-driven parts of two script pages: JavaScript data for the conjugator and HTML
 * tables of statistics. DonneesConjugaison walks the model tables through AjouterModeles and the
 * `familles` table, writing every string through Chaine and Chaines as a JavaScript literal.
 * TablesStatistiques joins TableModele, which sums the book model's chapter and verse counts, and
 * TableVersions, which runs Statistiques on each available version. Statistiques reads every
 * chapter through a Conteneur, counts words and letters with Compter, then reads the version's
 * search index for distinct and frequent words. RemplirGabarit puts generated content in place of
 * the template line that holds a marker.
 */
#include "pages/pagesscript.h"

#include "conjugation/modeles.h"
#include "conjugation/regles.h"
#include "model/catalogues.h"
#include "model/livres.h"
#include "modules/conteneur.h"
#include "modules/filtre.h"
#include "modules/lecteurs.h"
#include "pages/squelette.h"
#include "search/enligne.h"
#include "search/index.h"
#include "search/references.h"

#include <QFile>
#include <QHash>
#include <QLocale>

#include <algorithm>

namespace {

// A JavaScript string literal.
QByteArray Chaine(const QString& texte)
{
    QByteArray sortie = "\"";
    for (const QChar c : texte) {
        if (c == QLatin1Char('"') || c == QLatin1Char('\\'))
            sortie += '\\';
        if (c.unicode() < 0x20)
            sortie += "\\u" + QByteArray::number(c.unicode(), 16).rightJustified(4, '0');
        else
            sortie += QString(c).toUtf8();
    }
    return sortie + "\"";
}

// A JavaScript array of string literals, such as ["a", "b"]; an empty list gives "[]".
QByteArray Chaines(const QStringList& textes)
{
    QByteArrayList elements;
    for (const QString& t : textes)
        elements << Chaine(t);
    return "[" + elements.join(", ") + "]";
}

// N is deduced from the array, so the loop covers every row of the model table. Each row becomes a
// member "  numero: [endings]" of the `modeles` object that DonneesConjugaison builds.
template <std::size_t N>
void AjouterModeles(QByteArrayList& lignes, const LigneModele (&modeles)[N])
{
    for (const LigneModele& m : modeles) {
        QStringList terminaisons;
        for (const char* t : m.terminaisons)
            terminaisons << QString::fromUtf8(t);
        lignes << "  " + QByteArray::number(m.numero) + ": " + Chaines(terminaisons);
    }
}

// The families of infinitives as the conjugator tries them: the ending that
// chooses the family, the least length of a word of the family, the length
// of the ending that the rules look before, the model of a word that no
// rule names (0: none) and whether such a word keeps its radical.
struct Famille {
    const char* fin;
    int longueurMin;
    int longueurTerminaison;
    int parDefaut;
    // Called by DonneesConjugaison to get the family's rules, each written out as one JavaScript
    // array.
    const std::vector<conjugaison::RegleVerbe>& (*regles)();
};

// The rows are written to `familles` in this order. The columns follow Famille: "er" has a least
// length of 3, an ending of 2 and default model 1, while "oir" and "re" have no default model (0).
const Famille familles[] = {
    {"oir", 4, 3, 0, &conjugaison::ReglesVerbesOir},
    {"er", 3, 2, 1, &conjugaison::ReglesVerbesEr},
    {"ir", 3, 2, 42, &conjugaison::ReglesVerbesIr},
    {"ïr", 3, 2, 59, &conjugaison::ReglesVerbesItr},
    {"re", 3, 2, 0, &conjugaison::ReglesVerbesRe},
};

// Example: 31102 becomes "31 102", with U+202F between the groups.
QString Nombre(qint64 n)
{
    // Thousands apart by a narrow no-break space, as French writes them.
    QLocale francais(QLocale::French, QLocale::France);
    return francais.toString(n).replace(QChar(0x00A0), QChar(0x202F));
}

// The text is HTML-escaped before it goes in. With no class the cell is a bare <td>.
QByteArray Cellule(const QString& texte, const char* classe = nullptr)
{
    const QByteArray debut = classe ? QByteArray("<td class=\"") + classe + "\">" : QByteArray("<td>");
    return debut + texte.toHtmlEscaped().toUtf8() + "</td>";
}

// Filled by Statistiques. Every field stays zero or empty when the version's container is not
// valid.
struct StatistiquesVersion {
    int livres = 0, chapitres = 0, versets = 0;
    qint64 mots = 0, lettres = 0;
    int motsDistincts = 0;
    QList<QPair<QString, int>> frequents;  // word, verses that hold it
};

// Counts on the verse text alone: titles, notes, numbers and boxes are
// switched off and the tags dropped; a word is a run of letters, which an
// inline tag does not end ("<i>répon</i>dirent" is one word), a character
// reference counting as the characters it stands for ("&Eacute;glise").
void Compter(const QByteArray& html, StatistiquesVersion& s)
{
    const QString texte = QString::fromUtf8(data::Filtrer(html, "000000000"));
    // The find:: readers take UTF-16 units. QString stores UTF-16, so the pointer is valid while
    // `texte` lives unchanged.
    const char16_t* t = reinterpret_cast<const char16_t*>(texte.constData());
    const int n = texte.size();
    bool dansMot = false;
    // A letter adds to `lettres`, and adds to `mots` only when it opens a word. A combining mark
    // neither counts nor ends the word. Any other character ends it. Example: "l'arbre" gives 2
    // words and 6 letters.
    const auto caractere = [&](const QChar c) {
        if (c.isLetter()) {
            ++s.lettres;
            if (!dansMot)
                ++s.mots;
            dansMot = true;
        } else if (!c.isMark()) {
            dansMot = false;
        }
    };
    find::ReferenceLue r;
    int i = 0;
    while (i < n) {
        const QChar c = texte.at(i);
        // When the '&' starts a character reference, each UTF-16 unit it stands for is counted as
        // a character, and reading resumes at r.fin. Otherwise the '&' is counted as an ordinary
        // non-letter.
        if (c == QLatin1Char('&') && find::LireReference(t, i, n, r)) {
            for (int k = 0; k < r.nombre; ++k)
                caractere(QChar(r.unites[k]));
            i = r.fin;
            continue;
        }
        if (c == QLatin1Char('<')) {
            // Only inside a word are inline tags skipped; the predicate accepts every tag, so the
            // word goes on past them. Outside a word, or when nothing was skipped, the tag ends
            // the word and is passed up to its '>'. An unclosed '<' ends the scan.
            const int apres = dansMot ? find::ApresBalisesEnLigne(t, n, i, [](int, int) { return true; }) : i;
            if (apres > i) {
                i = apres;
                continue;
            }
            dansMot = false;
            const int fin = texte.indexOf(QLatin1Char('>'), i);
            i = fin < 0 ? n : fin + 1;
            continue;
        }
        ++i;
        caractere(c);
    }
}

// A chapter whose text is empty is skipped. A book counts when at least one of its chapters has
// text. Verses are counted by their "<v/>" markers.
StatistiquesVersion Statistiques(int version)
{
    StatistiquesVersion s;
    data::Conteneur conteneur(data::NomFichierVersion(version));
    // An invalid container gives all zeros. TableVersions then shows an empty words-per-verse cell
    // and "–" for distinct words.
    if (!conteneur.Valide())
        return s;
    for (int livre = 1; livre <= data::NombreLivres; ++livre) {
        bool present = false;
        for (int chapitre = 1; chapitre <= data::NombreChapitres(livre); ++chapitre) {
            const QByteArray texte = data::LireChapitre(conteneur, livre, chapitre);
            if (texte.isEmpty())
                continue;
            present = true;
            ++s.chapitres;
            s.versets += texte.count("<v/>");
            Compter(texte, s);
        }
        s.livres += present ? 1 : 0;
    }
    QFile fichier;
    // The index's word block is read from the same file through a second open. A block of size 0
    // leaves motsDistincts at 0 and `frequents` empty.
    if (data::OuvrirConteneur(fichier, data::NomFichierVersion(version))) {
        qint64 adresse = 0, taille = 0;
        find::AdresseMots(fichier, adresse, taille);
        if (taille > 0) {
            QList<QPair<QString, int>> mots = find::LectureMotsComptes(fichier, adresse, taille);
            s.motsDistincts = mots.size();
            // Sorted by verse count, most first. The stable sort keeps the index's order among
            // ties, and only the first 20 words are kept.
            std::stable_sort(mots.begin(), mots.end(),
                             [](const QPair<QString, int>& a, const QPair<QString, int>& b) { return a.second > b.second; });
            s.frequents = mots.mid(0, 20);
        }
    }
    return s;
}

// Three ranges of book numbers (1–39, 40–47, 48–74) give the summary rows and a total row. The
// per-book rows gather in `detail` and are appended as a second table after the summary.
QByteArray TableModele()
{
    struct Partie {
        const char* nom;
        int premier, dernier;
    };
    const Partie parties[] = {
        {"Ancien Testament", 1, 39},
        {"Livres deutérocanoniques", 40, 47},
        {"Nouveau Testament", 48, 74},
    };
    QByteArray html = "<h2>Le modèle des livres</h2>\n<table class=\"totaux\">\n"
                      "<tr><th></th><th>Livres</th><th>Chapitres</th><th>Versets</th></tr>\n";
    int livresTotal = 0, chapitresTotal = 0, versetsTotal = 0;
    QByteArray detail;
    for (const Partie& p : parties) {
        int chapitres = 0, versets = 0;
        detail += "<tr><th colspan=\"5\">" + QByteArray(p.nom) + "</th></tr>\n";
        for (int livre = p.premier; livre <= p.dernier; ++livre) {
            // plusLong starts at 1 and moves only on a strictly larger count, so a tie keeps the
            // first chapter. With chapters of 10, 15 and 15 verses, the cell reads "2 (15
            // versets)".
            int versetsLivre = 0, plusLong = 1;
            for (int c = 1; c <= data::NombreChapitres(livre); ++c) {
                const int n = data::NombreVersets(livre, c);
                versetsLivre += n;
                if (n > data::NombreVersets(livre, plusLong))
                    plusLong = c;
            }
            chapitres += data::NombreChapitres(livre);
            versets += versetsLivre;
            detail += "<tr>" + Cellule(QString::number(livre), "nombre") + Cellule(data::NomLivre(livre))
                + Cellule(data::AbbreviationLivre(livre)) + Cellule(Nombre(data::NombreChapitres(livre)), "nombre")
                + Cellule(Nombre(versetsLivre), "nombre")
                + Cellule(QStringLiteral("%1 (%2 versets)").arg(plusLong).arg(data::NombreVersets(livre, plusLong)))
                + "</tr>\n";
        }
        html += "<tr>" + Cellule(QString::fromUtf8(p.nom)) + Cellule(Nombre(p.dernier - p.premier + 1), "nombre")
            + Cellule(Nombre(chapitres), "nombre") + Cellule(Nombre(versets), "nombre") + "</tr>\n";
        // The book count comes from the range: 39 + 8 + 27 = 74 for the total row.
        livresTotal += p.dernier - p.premier + 1;
        chapitresTotal += chapitres;
        versetsTotal += versets;
    }
    html += "<tr class=\"total\">" + Cellule(QStringLiteral("Toute la Bible")) + Cellule(Nombre(livresTotal), "nombre")
        + Cellule(Nombre(chapitresTotal), "nombre") + Cellule(Nombre(versetsTotal), "nombre") + "</tr>\n</table>\n";
    html += "<h3>Livre par livre</h3>\n<table>\n<tr><th>N°</th><th>Livre</th><th>Code</th><th>Chapitres</th>"
            "<th>Versets</th><th>Chapitre le plus long</th></tr>\n"
        + detail + "</table>\n";
    return html;
}

QByteArray TableVersions()
{
    QByteArray html = "<h2>Les versions installées</h2>\n";
    QVector<int> carte;
    data::ListeVersionsDisponibles(carte);
    QByteArray lignes, frequents;
    int n = 0;
    // Entries are read from index 1, and the loop stops at the end of `carte` or at the first
    // entry that is not positive.
    for (int i = 1; i < carte.size() && carte.at(i) > 0; ++i) {
        const int version = carte.at(i);
        const StatistiquesVersion s = Statistiques(version);
        ++n;
        const QString nom = QString::fromUtf8(data::NomVersionUtf8(version));
        lignes += "<tr>" + Cellule(nom) + Cellule(data::AbbreviationVersion(version))
            + Cellule(Nombre(s.livres), "nombre") + Cellule(Nombre(s.chapitres), "nombre")
            + Cellule(Nombre(s.versets), "nombre") + Cellule(Nombre(s.mots), "nombre")
            + Cellule(Nombre(s.lettres), "nombre")
            + Cellule(s.versets ? QString::number(double(s.mots) / s.versets, 'f', 1).replace(QLatin1Char('.'), QLatin1Char(','))
                                : QString(),
                      "nombre")
            + Cellule(s.motsDistincts ? Nombre(s.motsDistincts) : QStringLiteral("–"), "nombre") + "</tr>\n";
        if (!s.frequents.isEmpty()) {
            QStringList liste;
            for (const QPair<QString, int>& m : s.frequents)
                liste << QStringLiteral("%1 (%2)").arg(m.first, Nombre(m.second));
            frequents += "<p><b>" + nom.toHtmlEscaped().toUtf8() + "</b> : " + liste.join(QStringLiteral(", ")).toHtmlEscaped().toUtf8()
                + ".</p>\n";
        }
    }
    // No version was listed, so only the heading and this sentence are returned, with no table.
    if (n == 0)
        return html + "<p>Aucune version n'était installée quand cette page a été faite.</p>\n";
    html += "<table>\n<tr><th>Version</th><th>Abréviation</th><th>Livres</th><th>Chapitres</th><th>Versets</th>"
            "<th>Mots</th><th>Lettres</th><th>Mots par verset</th><th>Mots différents</th></tr>\n"
        + lignes + "</table>\n";
    // The section appears only when at least one version had an index word list.
    if (!frequents.isEmpty())
        html += "<h3>Les mots les plus fréquents</h3>\n<p>Avec, entre parenthèses, le nombre de versets qui les "
                "contiennent, d'après l'index de recherche de chaque version.</p>\n"
            + frequents;
    return html;
}

} // namespace

namespace data {

// Emits `var modeles = {…}`, made of the Er, Ir and Re model tables keyed by model number. Then it
// emits `var familles = […]` with one object per Famille row. Each rule is written as [modele,
// garde == Exactement, longueur, lettres, verbes].
QByteArray DonneesConjugaison()
{
    QByteArrayList modeles;
    AjouterModeles(modeles, ModelesEr);
    AjouterModeles(modeles, ModelesIr);
    AjouterModeles(modeles, ModelesRe);
    QByteArray js = "var modeles = {\n" + modeles.join(",\n") + "\n};\n";
    QByteArrayList lignes;
    for (const Famille& f : familles) {
        QByteArrayList regles;
        for (const conjugaison::RegleVerbe& r : f.regles())
            regles << "    [" + QByteArray::number(r.modele) + ", " + (r.garde == conjugaison::Exactement ? "true" : "false")
                    + ", " + QByteArray::number(r.longueur) + ", " + Chaine(r.lettres) + ", " + Chaines(r.verbes) + "]";
        lignes << "  {fin: " + Chaine(QString::fromUtf8(f.fin)) + ", longueurMin: " + QByteArray::number(f.longueurMin)
                + ", longueurTerminaison: " + QByteArray::number(f.longueurTerminaison)
                + ", parDefaut: " + QByteArray::number(f.parDefaut) + ", regles: [\n" + regles.join(",\n") + "\n  ]}";
    }
    js += "var familles = [\n" + lignes.join(",\n") + "\n];\n";
    return js;
}

QByteArray TablesStatistiques()
{
    return TableModele() + TableVersions();
}

// Replaces the whole line that holds the first occurrence of `marque`, from just after the
// preceding '\n' (or the start) to just after the next '\n' (or the end). A newline is added to
// `contenu` when it lacks one. Example: "a\n<!--X-->\nb" with contenu "c" gives "a\nc\nb".
QByteArray RemplirGabarit(const QByteArray& gabarit, const QByteArray& marque, const QByteArray& contenu)
{
    const int position = gabarit.indexOf(marque);
    if (position < 0)
        return QByteArray();
    const int debut = gabarit.lastIndexOf('\n', position) + 1;
    int fin = gabarit.indexOf('\n', position);
    fin = fin < 0 ? gabarit.size() : fin + 1;
    QByteArray sortie = gabarit.left(debut) + contenu;
    if (!sortie.endsWith('\n'))
        sortie += '\n';
    return sortie + gabarit.mid(fin);
}

} // namespace data
