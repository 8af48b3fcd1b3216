/*
 * Converts books in the VM2 markup into folders of HTML files. ConversionXMLVersHTML runs
 * ConvertirLivre, which reads a Latin 1 file, cuts it at the first NUL byte and re-encodes it as
 * UTF-8. It then runs ConvertirBalisesVM2: a tag pass that rewrites the markup and places the '@'
 * and '~' markers, followed by three rule passes for line breaks, paragraphs and closings. The
 * later passes match strings such as "<v/>" that only the tag pass writes. ConvertirLivre then
 * cuts the result at the markers into 000.html and numbered chapter files, and ConvertirBiblesVM2
 * repeats this for one file or a whole folder and builds the log.
 */
#include "tools/conversion_bible.h"

#include "model/catalogues.h"
#include "modules/conteneur.h"
#include "runtime/messages.h"
#include "tools/fichiers.h"
#include "tools/octets.h"

#include <QDir>
#include <QFileInfo>
#include <QVector>

namespace outils {

namespace {

// Both markers are written only by the tag pass, so any of these bytes already in the source is
// counted as a stray by PasseBalises and makes the book fail.
constexpr char MarqueurIntro = '@';
constexpr char MarqueurChapitre = '~';
// Caps the chapter files per book: at most 150 are written, and text after the 151st '~' is
// reported, not placed.
constexpr int ChapitresMax = 150;

// clang-format off
const Regle reglesBalises[] = {
    // Structure of the book (the verse tag and the heading ends are below).
    {"<intro>", "@"},
    {"</intro>", "@"},
    {"</book>", ""},
    {"</v>", ""},
    // Paragraphs and breaks.
    {"<p/>", "<p>"},
    {"<p a=\"center\">", "<p align=\"center\">"},
    {"<p a=\"center\"/>", "<p align=\"center\">"},
    {"<ri>", "<p align=\"right\">"},
    {"</ri>", "</p>"},
    {"<in>", "<p class=\"break\">"},
    {"</in>", "</p>"},
    {"<ins>", "<p class=\"box\">"},
    {"</ins>", "</p>"},
    {"<sr>", "<p class=\"sr\">"},
    {"<sr s=\"6\">", "<p class=\"sr\">"},
    {"</sr>", "</p>"},
    {"<ip/>", "<p class=\"indent\"/>"},
    {"<ib/>", "<br class=\"indent\"/>"},
    {" <br/>", "<br/>"},
    // Numbers, notes and marked words.
    {"<vn>", "<span class=\"vn\">"},
    {"<vn s=\"6\">", "<span class=\"cn\">"},
    {"<nn>", "<span class=\"nn\">"},
    {"</nn>", "</span>"},
    {"<n>", "<span class=\"note\">["},
    {"<sn>", "<span class=\"note\">["},
    {"</n>", "]</span>"},
    {"</sn>", "]</span>"},
    {"<hi>", "<span class=\"jesus\">"},
    {"</hi>", "</span>"},
    // Links (the reference and glossary prefixes are below).
    {"</r>", "</a>"},
    {"</g>", "</a>"},
    {"<lv=\"", "<a href=\""},
    {"</l>", "</a>"},
    // Tables, fonts and images.
    {"<tb>", "<table>"},
    {"<tb ", "<table "},
    {"</tb>", "</table>"},
    {"<cp>", "<caption>"},
    {"</cp>", "</caption>"},
    {"<f ", "<font "},
    {"</f>", "</font>"},
    {"<ce>", "</font>"},
    {"</ce>", "</font>"},
    {"<im ", "<img "},
    // Attributes, wherever they stand.
    {" w=\"", " width=\""},
    {" h=\"", " height=\""},
    {" ha=\"", " align=\""},
    {" va=\"", " valign=\""},
    {" c=\"", " class=\""},
    {" n=\"", " face=\""},
    {" s=\"", " size=\""},
    {" sr=\"", " src=\""},
    {"sh=\"0\"", "noshade"},
    {"sh=\"1\"", ""},
    // Entities.
    {"&sp;", "&nbsp;"},
    {"&cp;", "©"},
    {"&times;", "×"},
    {"&sect;", "§"},
    {"&aq;", "≈"},
    {"&deg;", "º"},
    {"&la;", "←"},
    {"&ra;", "→"},
    {"&ua;", "↑"},
    {"&da;", "↓"},
    {"&lra;", "↔"},
    {"&nd;", "–"},
    {"&ld;", "–"},
    {"&ld2;", "—"},
    {"&lq;", "«"},
    {"&rq;", "»"},
    {"&ldq;", "“"},
    {"&lq2;", "“"},
    {"&rdq;", "”"},
    {"&rq2;", "”"},
    {"&lsq;", "‘"},
    {"&rsq;", "’"},
    {"&#145;", "‘"},
    {"&#146;", "’"},
};

// Opening heading tags and the heading level each sets.
struct Titre {
    Regle regle;
    // Remembered by PasseBalises so the next "</t>" or "</h>" closes with the same level.
    int niveau;
};
// Tried in order before reglesBalises, and the first match wins; "<t>" never matches "<t s=…>"
// because it needs '>' right after the letter.
const Titre titres[] = {
    {{"<t>", "<h3>"}, 3},
    {{"<h>", "<h3>"}, 3},
    {{"<t s=\"6\">", "<h1>"}, 1},
    {{"<h s=\"6\">", "<h1>"}, 1},
    {{"<t s=\"4\">", "<h2>"}, 2},
    {{"<h s=\"4\">", "<h2>"}, 2},
    {{"<t s=\"3\">", "<h3>"}, 3},
    {{"<h s=\"3\">", "<h3>"}, 3},
    {{"<t s=\"2\">", "<h4>"}, 4},
    {{"<h s=\"2\">", "<h4>"}, 4},
    {{"<h a=\"center\">", "<h3>"}, 3},
};

// Tried only when `oe` is set and only after reglesBalises, so tags and entities are matched
// before their letters could be changed.
const Regle reglesOe[] = {
    {"oe", "œ"},
    {"Oe", "Œ"},
    {"OE", "Œ"},
};

// The line-break pass: line ends around verses and markers go.
const Regle reglesLignes[] = {
    {"\r\n<v/>", "<v/>"},
    {"\r\n@", "@"},
    {"@\r\n", "@"},
    {"&nbsp;</vn>", "</span> "},
    {"< <p>", "<p>"},
};

// The paragraph pass: a verse that opens a paragraph or a heading closes
// the paragraph before it.
const Regle reglesParagraphes[] = {
    {"\r\n@", "@"},
    {"@\r\n", "@"},
    {"</vn>", "</span>"},
    {"<v/><p>", "</p>\r\n<v/><p>"},
    {"<v/><h", "</p>\r\n<v/><h"},
    {"<v/>\r\n<h", "</p>\r\n<v/><h"},
    {"~<v/>\r\n<h", "</p>\r\n~<v/><h"},
};

// The closing pass.
const Regle reglesFermeture[] = {
    {"\r\n</p>", "</p>"},
    {" </p>", "</p>"},
    {"\r\n@", "@"},
    {"@\r\n", "@"},
};
// clang-format on

template <int N>
QByteArray Passe(const QByteArray& texte, const Regle (&regles)[N])
{
    // One left-to-right scan: at each position the rules are tried, and when none matches the byte
    // is copied and the index moves by one.
    QByteArray sortie;
    sortie.reserve(texte.size());
    int i = 0;
    while (i < texte.size()) {
        // Called with the current output size before every step.
        LimiterSortie(sortie.size());
        if (!AppliquerRegles(texte, i, regles, N, sortie))
            sortie += texte.at(i++);
    }
    return sortie;
}

QByteArray PasseBalises(const QByteArray& texte, const QByteArray& abreviation, bool oe,
                        int& marqueursTexte)
{
    // With abreviation "ABC", a source `<r v="x">` becomes `<a class="ref"
    // href="r.php?v=ABC&r=x">`; the rest of the attribute passes through unchanged.
    const QByteArray prefixeReference = "<a class=\"ref\" href=\"r.php?v=" + abreviation + "&r=";
    const QByteArray prefixeGlossaire =
        "<a class=\"glossaire\" href=\"g.php?v=" + abreviation + "&g=";
    constexpr int nombreRegles = sizeof(reglesBalises) / sizeof(reglesBalises[0]);
    // Starts at 3, so a closing heading tag met before any opening one gives "</h3>".
    int niveau = 3;
    marqueursTexte = 0;

    // Reserves half again the input size, since most replacements are longer than the tags they
    // replace.
    QByteArray sortie = SortieReservee(qint64(texte.size()) * 3 / 2);
    const int n = texte.size();
    int i = 0;
    while (i < n) {
        LimiterSortie(sortie.size());
        if (Commence(texte, i, "<v c=\"")) {
            // The verse tag: every verse becomes <v/>; v="1" opens a chapter.
            const int chevron = texte.indexOf('>', i + 6);
            // An unclosed verse tag runs to the end of the text, so everything after it is dropped
            // into the tag.
            const int fin = chevron < 0 ? n : chevron + 1;
            const QByteArray balise = texte.mid(i, fin - i);
            // Each `v="1"` in the tag adds one '~' ahead of "<v/>"; `v="10"` does not match
            // because the quote must follow the 1.
            for (int p = balise.indexOf("v=\"1\""); p >= 0; p = balise.indexOf("v=\"1\"", p + 5))
                sortie += MarqueurChapitre;
            sortie += "<v/>";
            i = fin;
            continue;
        }
        // Both closing forms are four bytes long.
        if (Commence(texte, i, "</t>") || Commence(texte, i, "</h>")) {
            sortie += "</h" + QByteArray::number(niveau) + '>';
            i += 4;
            continue;
        }
        // Only the six bytes `<r v="` are consumed; the reference value and its closing quote are
        // copied by later steps.
        if (Commence(texte, i, "<r v=\"")) {
            sortie += prefixeReference;
            i += 6;
            continue;
        }
        if (Commence(texte, i, "<g v=\"")) {
            sortie += prefixeGlossaire;
            i += 6;
            continue;
        }
        bool titre = false;
        for (const Titre& t : titres) {
            if (Commence(texte, i, t.regle.source)) {
                sortie += t.regle.ecrit;
                niveau = t.niveau;
                i += t.regle.source.size();
                titre = true;
                break;
            }
        }
        if (titre)
            continue;
        // Reached only when no verse, heading, link or title tag matched here, so these special
        // cases take precedence over the general table.
        if (AppliquerRegles(texte, i, reglesBalises, nombreRegles, sortie))
            continue;
        if (oe && AppliquerRegles(texte, i, reglesOe, 3, sortie))
            continue;
        const char c = texte.at(i++);
        // A marker byte that reaches this point came from the text, not from markup, and would
        // later be taken as a cut point.
        if (c == MarqueurIntro || c == MarqueurChapitre)
            ++marqueursTexte;
        sortie += c;
    }
    return sortie;
}

// Up to five times: a final line feed goes, then a final carriage return.
QByteArray Rogner(QByteArray texte)
{
    // Each round drops at most one LF and then one CR, so "x\r\n\r\n" becomes "x" after two
    // rounds; more than five line ends leave the rest in place.
    for (int k = 0; k < 5; ++k) {
        if (texte.endsWith('\n'))
            texte.chop(1);
        if (texte.endsWith('\r'))
            texte.chop(1);
    }
    return texte;
}

} // namespace

QByteArray ConvertirBalisesVM2(const QByteArray& texte, const QByteArray& abreviation, bool oe,
                               int* marqueursTexte)
{
    // A local count, so a null `marqueursTexte` is allowed.
    int marqueurs = 0;
    QByteArray t = PasseBalises(texte, abreviation, oe, marqueurs);
    // The order matters: paragraphs are closed only after line ends around "<v/>" and the markers
    // are removed.
    t = Passe(t, reglesLignes);
    t = Passe(t, reglesParagraphes);
    t = Passe(t, reglesFermeture);
    if (marqueursTexte)
        *marqueursTexte = marqueurs;
    return t;
}

// Takes the second-to-last path component, with either slash kind as a separator: "d/ABC/GEN.xml"
// gives "ABC".
QByteArray AbreviationLiens(const QString& fichier)
{
    const QByteArray chemin = fichier.toUtf8();
    int dernier = -1;
    int avantDernier = -1;
    for (int i = 0; i < chemin.size(); ++i) {
        if (chemin.at(i) == '/' || chemin.at(i) == '\\') {
            avantDernier = dernier;
            dernier = i;
        }
    }
    // A path with fewer than two separators has no parent folder name to use.
    if (avantDernier < 0)
        return data::AbbreviationVersion(data::VersionParDefaut).toUtf8();
    return chemin.mid(avantDernier + 1, dernier - avantDernier - 1);
}

namespace {

bool ConvertirLivre(const QString& fichier, bool oe, QString* probleme)
{
    auto echec = [probleme](const QString& raison) {
        if (probleme)
            *probleme = raison;
        return false;
    };
    // Drops the last four characters, so "GEN.xml" becomes the folder "GEN" next to it.
    const QString dossierLivre = fichier.left(fichier.size() - 4);
    const QByteArray abreviation = AbreviationLiens(fichier);

    QByteArray octets;
    if (!LireFichier(fichier, octets))
        return echec(QStringLiteral("fichier illisible"));
    // Everything after a NUL byte is ignored.
    const int nul = octets.indexOf('\0');
    if (nul >= 0)
        octets.truncate(nul);
    // Each Latin 1 byte becomes one character, so the markers stay single bytes in the UTF-8
    // result.
    QByteArray texte = QString::fromLatin1(octets).toUtf8();
    int marqueursTexte = 0;
    if (!texte.isEmpty())
        texte = ConvertirBalisesVM2(texte, abreviation, oe, &marqueursTexte);

    QDir().mkpath(dossierLivre);

    QVector<int> chapitres;
    int premierIntro = -1;
    int dernierIntro = -1;
    int marqueursChapitre = 0;
    // Records the positions of the first 151 '~' bytes, the extra one marking where chapter 150
    // ends, and counts every '~'.
    for (int i = 0; i < texte.size(); ++i) {
        const char c = texte.at(i);
        if (c == MarqueurChapitre) {
            ++marqueursChapitre;
            if (chapitres.size() <= ChapitresMax)
                chapitres.append(i);
        } else if (c == MarqueurIntro) {
            if (premierIntro < 0)
                premierIntro = i;
            dernierIntro = i;
        }
    }

    // The introduction is written only when there are at least two '@' bytes; it spans from just
    // after the first to just before the last.
    if (premierIntro >= 0 && dernierIntro > premierIntro) {
        const QByteArray intro =
            Rogner(texte.mid(premierIntro + 1, dernierIntro - premierIntro - 1));
        if (!EcrireFichierSur(dossierLivre + QStringLiteral("/000.html"), intro))
            return echec(QStringLiteral("impossible d'écrire le fichier 000.html"));
    }

    // Adds the end of the text as the close of the last chapter unless a 151st marker already
    // closes chapter 150.
    if (chapitres.size() <= ChapitresMax)
        chapitres.append(texte.size());
    // Chapter k runs from just after marker k-1 to marker k; text before the first '~' goes into
    // no chapter file.
    for (int k = 1; k < chapitres.size(); ++k) {
        const int debut = chapitres.at(k - 1) + 1;
        const QByteArray chapitre = Rogner(texte.mid(debut, chapitres.at(k) - debut));
        const QString nom = NomFichierNumero(k);
        if (!EcrireFichierSur(dossierLivre + QLatin1Char('/') + nom, chapitre))
            return echec(QStringLiteral("impossible d'écrire le fichier ") + nom);
    }

    // These checks run after all files are written, so a book reported as failed still leaves its
    // files on disk.
    if (marqueursChapitre > ChapitresMax)
        return echec(QStringLiteral("%1 chapitres : le texte qui suit le chapitre 150 n'a été "
                                    "écrit dans aucun fichier")
                         .arg(marqueursChapitre));
    if (marqueursTexte > 0)
        return echec(QStringLiteral("le texte contient %1 caractère(s) « @ » ou « ~ », pris pour "
                                    "des marqueurs d'introduction ou de chapitre : "
                                    "le découpage en fichiers est faussé")
                         .arg(marqueursTexte));
    return true;
}

} // namespace

bool ConversionXMLVersHTML(const QString& fichier, bool oe, QString* probleme)
{
    // The problem text comes back through `probleme`.
    return SansAbandon(probleme, [&] { return ConvertirLivre(fichier, oe, probleme); });
}

QString LigneFichiersConvertis(int nombre)
{
    return nombre > 1 ? QStringLiteral("%1 fichiers XML convertis").arg(nombre)
                      : QStringLiteral("%1 fichier XML converti").arg(nombre);
}

// Every book is attempted even after another fails; failures become log lines of the form "name :
// reason".
QString ConvertirBiblesVM2(const QString& dossier, const QString& fichier, bool tous, bool oe,
                           int* convertis)
{
    QStringList livres;
    if (tous)
        ListerDossier(
            dossier, [](const QFileInfo& e) { return e.fileName().endsWith(QLatin1String(".xml")); }, livres);
    else
        livres.append(fichier);

    int reussis = 0;
    QStringList problemes;
    for (const QString& livre : livres) {
        QString probleme;
        if (ConversionXMLVersHTML(livre, oe, &probleme))
            ++reussis;
        else
            problemes.append(QFileInfo(livre).fileName() + QStringLiteral(" : ") + probleme);
    }
    // One message for the whole run, chosen by whether any book failed.
    Message(problemes.isEmpty() ? QStringLiteral("CONVERSION TERMINÉE !")
                                : QStringLiteral("UN PROBLÈME EST SURVENU LORS DE LA CONVERSION !"));
    if (convertis)
        *convertis = reussis;
    QString journal = LigneFichiersConvertis(reussis);
    if (!problemes.isEmpty())
        journal += QStringLiteral("\n\n") + problemes.join(QLatin1Char('\n'));
    return journal;
}

} // namespace outils
