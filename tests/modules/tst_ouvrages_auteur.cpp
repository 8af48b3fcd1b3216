// An author's own dictionary and library book, through the compiler (its
// result and its log), the dictionary's list of entries, its links and its
// readers, and the book's pages as its window, its links and its search
// reach them.

#include "dossiers_test.h"
#include "journal_test.h"

#include "library/catalogue_livres.h"
#include "model/catalogues.h"
#include "library/pages_livre.h"
#include "modules/compilateur.h"
#include "modules/compilateur_ouvrages.h"
#include "modules/conteneur.h"
#include "modules/filtre.h"
#include "runtime/globals.h"
#include "search/recherche_livre.h"
#include "windows/reading/core/liens.h"
#include "pages/pagesentrees.h"
#include "windows/reference/core/enplace.h"
#include "windows/reference/core/entrees.h"

#include <QTemporaryDir>
#include <QtTest>

#include <functional>

namespace {

// The files an author adds to a module's folder: name, bytes.
using Fichiers = QList<QPair<QString, QByteArray>>;

// Every dictionary compile and read in these tests uses this number. initTestCase checks that its
// container is "dictionnaires/DIC.xml", and that ties it to the code DIC written in the links and
// log lines below. Changing it moves every container the dictionary rows write and read.
const int numeroDictionnaire = 7;  // DIC in the catalog


// "A\tAARON": the entries of the installed dictionary as its window lists
// them.
QStringList Entrees()
{
    QStringList liste;
    // Each entry is its folder, a tab, then its name without ".html". For example, A/AARON.html
    // lists as "A\tAARON", and dictionnaire() rebuilds the file by adding "/" and ".html" back.
    for (const entrees::EntreeDictionnaire& e : entrees::EntreesDictionnaire(numeroDictionnaire))
        liste.append(QString::fromUtf8(e.repertoire + '\t' + e.entree));
    return liste;
}

// The entry a link written in a page leads the dictionary window to, as
// the filter rewrites it and the page hands it back: "A/ABBA.html".
QByteArray EntreeDuLien(const QByteArray& href)
{
    // The href goes through Substituer before UrlDansPage, so the link is followed in the form the
    // filter writes into a page, not as typed in the article. dictionnaire() checks that the
    // filtered page holds exactly that substituted form.
    const lien::Decision d = lien::Decider(lien::UrlDansPage(QString::fromUtf8(Substituer(href))), "111111111");
    // Any other decision gives an empty array, including a link read as a reference or a glossary
    // entry. An empty result never equals a non-empty expected `atteinte`, so the comparison fails
    // instead of passing by accident.
    if (d.genre != lien::Genre::EntreeDictionnaire)
        return QByteArray();
    // The folder and entry are joined back into a container path so they can be compared with
    // `atteinte` and read. For example, "d.php?d=DIC&e=P/PERE.html" must come back as
    // "P/PERE.html".
    return d.sousDossier + '/' + d.entree + ".html";
}

// Every expected warning line is built through this, so the prefix must match the compiler's byte
// for byte, including the blank before the colon. Both parts go through fromUtf8 because the texts
// hold accented capitals.
QString Avertir(const char* texte)
{
    return QString::fromUtf8("AVERTISSEMENT : ") + QString::fromUtf8(texte);
}

// This is the line for one article stored where the listing does not look. %1 is the file as
// written and %2 is where to move it: under the folder of the name's first letter, not the written
// folder's. For example, "AB/C/abel.html" is advised as "A/abel.html", "A /ASPIC.html" as
// "A/ASPIC.html", and "Éden.html" as "E/Éden.html".
QString PasListe(const QString& fichier, const QString& place)
{
    return Avertir("LE DICTIONNAIRE NE LISTERA PAS « %1 » : SES ARTICLES SE RANGENT DANS DES DOSSIERS D'UN OCTET, "
                   "CHACUN SOUS SON INITIALE ; PLACEZ-LE SOUS « %2 » !")
        .arg(fichier, place);
}

// This is the form for a single empty article. Several empty files of one folder get one grouped
// line instead, with a count and a first-to-last range (see the "empty articles, one line" row).
QString SansTexte(const QString& fichier)
{
    return Avertir("L'ARTICLE « %1 » NE CONTIENT AUCUN TEXTE : LE DICTIONNAIRE LE LISTERA, MAIS SA PAGE SERA BLANCHE "
                   "; ÉCRIVEZ-LE OU RETIREZ-LE !")
        .arg(fichier);
}

// A library book's pages 1 to n, each saying its number, its index page
// linking the last.
Fichiers Pages(int n)
{
    // The index links to page n, the last one. With n = 0, only the index exists, and its link
    // names page 0, which livre() then reads as the last page.
    Fichiers pages{{"index.html", "<h1>Table</h1><p><a href=\"l.php?p=" + QByteArray::number(n) + "\">Fin</a></p>"}};
    // The page names come from NomPageBook, so the rows follow the library's own naming. Only page
    // 165 holds the word "Zachée", which livre() searches for and expects exactly once. Only a
    // book of at least 165 pages can therefore run that search.
    for (int p = 1; p <= n; ++p)
        pages.append({QString::fromLatin1(bibliotheque::NomPageBook(p)),
                      "<p>Page " + QByteArray::number(p) + (p == 165 ? " : Zachée." : ".") + "</p>"});
    return pages;
}

} // namespace

// Fichiers is a QList of pairs. It must be declared as a metatype before
// QTest::addColumn<Fichiers> and QFETCH can carry it through the data rows; without this the data
// functions do not compile.
Q_DECLARE_METATYPE(Fichiers)

class TestOuvragesAuteur : public QObject
{
    Q_OBJECT

    QTemporaryDir racine;

    // Compiles the folder `m` with its files into the container `conteneur`;
    // the log, the result in `code`.
    static QString Compiler(int type, const QString& m, const Fichiers& fichiers, const QString& conteneur, int& code)
    {
        // Tests reuse a few folder names under the temporary root ("m", "l", "d", "module",
        // "page"). Clearing the folder first keeps files of an earlier row out of this compile;
        // otherwise an earlier row's stray file would add log lines or entries.
        QDir(m).removeRecursively();
        // If any file fails to write, the function returns an empty log before compiling and
        // leaves `code` untouched. Callers preset `code` to -1, which no compile result equals, so
        // their comparisons fail there.
        for (const auto& f : fichiers)
            if (!Ecrire(m + "/" + f.first, f.second))
                return QString();
        // The old container is deleted first. That way a refused compile cannot leave the previous
        // row's container behind. dictionnaire() relies on this when it checks that the container
        // exists exactly when the compile succeeded.
        QFile::remove(conteneur);
        // The log is returned as text and the result code is written through the pointer. The
        // callers split the log into lines with LignesJournal, or keep it whole when the compile
        // fails.
        return outils::JournalCompilation(type, false, m, conteneur, &code);
    }

    // The container a module of `type` compiles into in these tests.
    static QString ConteneurDe(int type)
    {
        // Types 1 to 4 map to version 31, commentary 26, the test dictionary, and book 1; any
        // other type falls through to the book. The glossary rows of dieseDeGlossaire pair these
        // numbers with KJV, SCO and JA_TVR.
        return type == 1 ? data::NomFichierVersion(31)
            : type == 2  ? data::NomFichierCommentaire(26)
            : type == 3  ? data::NomFichierDictionnaire(numeroDictionnaire)
                         : data::NomFichierBook(1);
    }

    // Compiles a module of `type` whose page `page` holds `texte`, beside
    // the files `plus` and the pages its compilation asks for; the log, the
    // result in `code`.
    QString CompilerPage(int type, const QString& page, QByteArray texte, const Fichiers& plus, int& code) const
    {
        // A chapter page under "GEN/" is wrapped the way each type starts a chapter: a verse
        // marker for a Bible, a verse tag for a commentary. Callers therefore pass only the body.
        // For example, "<p>Abraham.</p>" in a commentary becomes "<c
        // v=\"1\"/><p><p>Abraham.</p></p>".
        if (page.startsWith("GEN/"))
            texte = (type == 1 ? "<p><v/>" : "<c v=\"1\"/><p>") + texte + "</p>";
        // The page comes first, then `plus`. sinon adds a default only when no file of that name
        // is already listed, so a caller's page or extra file always wins over the default of the
        // same name.
        Fichiers fichiers = Fichiers{{page, texte}} + plus;
        // The `return` inside the loop leaves only the lambda, skipping the append when the name
        // is already present. Names compare as exact strings, so a differently cased name would
        // add the default alongside it.
        const auto sinon = [&](const char* nom, const QByteArray& contenu) {
            for (const auto& f : fichiers)
                if (f.first == nom)
                    return;
            fichiers.append(qMakePair(QString(nom), contenu));
        };
        // A Bible compile is given a first chapter unless the page is that chapter itself. A
        // commentary gets its own first chapter, starting with a verse tag.
        if (type == 1)
            sinon("GEN/001.html", "<p><v/>Au commencement.</p>");
        if (type == 2)
            sinon("GEN/001.html", "<c v=\"1\"/><p>Note.</p>");
        // A book gets a page 1 and, like the dictionary, an index page. The images and fondDePage
        // rows then see only the lines their own page causes.
        if (type == 4)
            sinon("001.html", "<p>Un</p>");
        if (type == 3 || type == 4)
            sinon("index.html", "<p>Index</p>");
        // Every call compiles in the same "page" folder under the root. Compiler clears it, so
        // rows of different types do not share files.
        return Compiler(type, racine.path() + "/page", fichiers, ConteneurDe(type), code);
    }

    // The link the log's `ligne` advises (`suivi`): where the line quotes
    // it whole, it is that one; it compiles without a line, and every
    // window follows it where it says.
    static void Suivi(const QString& ligne, const QByteArray& suivi,
                      const std::function<QStringList(const QByteArray&)>& compiler)
    {
        // The advised link is read from the log after "ÉCRIVEZ-LE « " up to the first " »". Lines
        // that ask for the author's own words ("NOMMEZ-Y …") have no such phrase, and an empty
        // line has none either; in those cases only the compile and the follow below are checked.
        const QString ecrivez = QString::fromUtf8("ÉCRIVEZ-LE « ");
        if (ligne.contains(ecrivez))
            QCOMPARE(ligne.mid(ligne.indexOf(ecrivez) + ecrivez.size()).section(QString::fromUtf8(" »"), 0, 0).toUtf8(),
                     suivi);
        // The advised link, compiled in the same place, must give no line at all. The callers'
        // lambdas return the whole log as a single element when the compile fails, so a refusal
        // fails this comparison too.
        QCOMPARE(compiler(suivi), QStringList());
        // The link is followed as EntreeDuLien follows it: substituted as the filter writes it,
        // then turned into the URL a page click gives.
        const lien::Decision d = lien::Decider(lien::UrlDansPage(QString::fromUtf8(Substituer(suivi))), "111111111");
        QVERIFY(d.valide);
        QCOMPARE(d.message, QString());
        // Each kind of target must exist in the installed container. Any other kind, such as a
        // link decided as plain text or as an error, fails the test outright.
        switch (d.genre) {
        case lien::Genre::GlossaireVersion:
        case lien::Genre::GlossaireCommentaire:
        case lien::Genre::GlossaireLivre:
            // A glossary entry is looked up in the container chosen by d.type: 1 is a version, 2 a
            // commentary, anything else a book. For example, "g.php?v=KJV&g=MOT" must open
            // glossaire/MOT.html in version 31's container.
            QVERIFY(!data::LireFichier(d.type == 1   ? data::NomFichierVersion(d.module)
                                       : d.type == 2 ? data::NomFichierCommentaire(d.module)
                                                     : data::NomFichierBook(d.module),
                                       "glossaire/" + d.texte + ".html")
                         .isNull());
            break;
        case lien::Genre::EntreeDictionnaire:
            // A dictionary link must open its folder/name.html in the dictionary's container. For
            // example, "d.php?d=DIC&e=L/LUC.html" opens L/LUC.html in DIC.xml.
            QVERIFY(!data::LireFichier(data::NomFichierDictionnaire(d.module), d.sousDossier + '/' + d.entree + ".html")
                         .isNull());
            break;
        case lien::Genre::PageLivre:
            // Only book 1 is compiled in these tests, so every advised page link must resolve to
            // it and to a page its container holds. For example, "l.php?b=JA_TVR&p=1" resolves to
            // page 1.
            QCOMPARE(d.module, 1);
            QVERIFY(!data::LireFichier(data::NomFichierBook(d.module), bibliotheque::NomPageBook(d.page)).isNull());
            break;
        case lien::Genre::Reference: {
            // In the version its "v=" names, when it names one; else in
            // the reader's.
            QVERIFY(d.module > 0);
            // "v=" counts only right after '?' or '&'. Its value runs to the next '&' or to the
            // end. For "r.php?v=XYZ&amp;ref=JHN3.16" the value is "XYZ"; for
            // "r.php?x=KJV&r=JHN3.16" there is no "v=", and the module is not checked.
            const int v = suivi.indexOf("v="), fin = suivi.indexOf('&', v);
            if (v > 0 && (suivi.at(v - 1) == '?' || suivi.at(v - 1) == '&')) {
                const QString version = QString::fromUtf8(suivi.mid(v + 2, fin < 0 ? -1 : fin - v - 2));
                const int numero = data::NumeroVersion(version);
                // The reader's version is the selected version when it lies between 1 and 83;
                // otherwise it is the default version. This mirrors how a reference with an
                // unrecognised code is expected to open.
                const int lecteur = selections.selectedVersion >= 1 && selections.selectedVersion <= 83
                    ? selections.selectedVersion
                    : data::VersionParDefaut;
                // When the number found for the code reads back as the same abbreviation (KJV),
                // the link must open that version. Otherwise it opens the reader's version, as
                // with "XYZ".
                QCOMPARE(d.module, data::AbbreviationVersion(numero) == version ? numero : lecteur);
            }
            // Every reference these rows advise names JHN3.16, so the passage is fixed here. A new
            // row that advises another passage needs this expectation changed.
            QCOMPARE(d.texte, QByteArray("JHN3.16"));
            break;
        }
        default:
            // Any decision kind outside the four checked ones means the advised link leads
            // somewhere the test does not recognise.
            QFAIL("no glossary, dictionary, page or reference link");
        }
    }

private slots:
    void initTestCase()
    {
        // The four resource folders are created under the temporary root, so the compiles below
        // write their containers there rather than into a real installation.
        QVERIFY(PreparerDossiers(racine.path(), {"bibles", "commentaires", "dictionnaires", "livres"}));
        // This ties dictionary number 7 to the file DIC.xml. Every "d=DIC" link and every log line
        // that cites the code DIC rests on it.
        QCOMPARE(data::NomFichierDictionnaire(numeroDictionnaire), resDir + "/dictionnaires/DIC.xml");
    }

    // What a file of the author's dictionary gives: the compiler's result
    // and the lines of its log (a refusal writes nothing), the entries its
    // window lists, and where a link written as the entry's name reads
    // leads (`lien`, in the article AARON, to the entry `atteinte`, whose
    // text is `texte`).
    void dictionnaire_data()
    {
        // Each row gives the files added beside the index and A/AARON.html, the expected result
        // code, the exact log lines, the listed entries, an optional link written in AARON, and
        // the path that link must reach. An empty link skips the link checks.
        QTest::addColumn<Fichiers>("fichiers");
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("lignes");
        QTest::addColumn<QStringList>("entrees");
        QTest::addColumn<QByteArray>("lien");
        QTest::addColumn<QByteArray>("atteinte");
        // Most rows expect this success code. A refusal (EchecContenu, EchecNoms) also expects no
        // container and an empty entry list.
        const int ok = outils::CompilationReussie;
        // A/AARON.html is in every compile. Every successful row therefore lists this entry first,
        // before the row's own entries.
        const QString aaron = QStringLiteral("A\tAARON");
        // `e` is the composed accented capital in UTF-8. `eDecompose`, on the next line, is the
        // decomposed spelling of the same letter that the decomposed-name rows use.
        const QByteArray e = QString::fromUtf8("É").toUtf8();
        const QByteArray eDecompose = "E\xcc\x81";

        // A picture or a style sheet beside the articles: the pages' own,
        // never listed (they were, cut five bytes short: "aaro", "styl").
        QTest::newRow("a picture beside its article")
            << Fichiers{{"A/aaron.png", "\x89PNG\r\n\x1a\n"}} << ok << QStringList{} << QStringList{aaron}
            << QByteArray() << QByteArray();
        // A style sheet in a letter's folder is neither listed nor warned about, and the only
        // entry stays AARON.
        QTest::newRow("a style sheet in a letter's folder")
            << Fichiers{{"A/style.css", "p { color: red; }"}} << ok << QStringList{} << QStringList{aaron}
            << QByteArray() << QByteArray();
        // An .htm page gets a warning that advises the same name with ".html", and it stays out of
        // the list.
        QTest::newRow("an .htm page in a letter's folder")
            << Fichiers{{"A/ACTE.htm", "<p>Acte</p>"}} << ok
            << QStringList{Avertir("LE DICTIONNAIRE NE LISTERA PAS « A/ACTE.htm » : SES ARTICLES SE NOMMENT EN "
                                   "« .html » ; NOMMEZ-LE « A/ACTE.html » !")}
            << QStringList{aaron} << QByteArray() << QByteArray();

        // Stored where the window lists nothing.
        QTest::newRow("an article at the root")
            << Fichiers{{"ABBA.html", "<p>Abba</p>"}} << ok << QStringList{PasListe("ABBA.html", "A/ABBA.html")}
            << QStringList{aaron} << QByteArray() << QByteArray();
        // Two misplaced files of one folder share one line. The line gives their count and the
        // first and last file, then the first and last places to move them.
        QTest::newRow("articles under a two-letter folder, one line")
            << Fichiers{{"AB/ABBA.html", "<p>Abba</p>"}, {"AB/ABEL.html", "<p>Abel</p>"}} << ok
            << QStringList{Avertir("LE DICTIONNAIRE NE LISTERA PAS LES 2 FICHIERS DU DOSSIER « AB », DE "
                                   "« AB/ABBA.html » À « AB/ABEL.html » : SES ARTICLES SE RANGENT DANS DES DOSSIERS "
                                   "D'UN OCTET, CHACUN SOUS SON INITIALE ; PLACEZ-LES DE MÊME, DE « A/ABBA.html » À "
                                   "« A/ABEL.html » !")}
            << QStringList{aaron} << QByteArray() << QByteArray();
        // Nesting deeper still gives a single-file line. The advice drops both folders and uses
        // the name's initial in capitals: "abel.html" goes under "A/".
        QTest::newRow("an article deeper")
            << Fichiers{{"AB/C/abel.html", "<p>Abel</p>"}} << ok
            << QStringList{PasListe("AB/C/abel.html", "A/abel.html")} << QStringList{aaron} << QByteArray()
            << QByteArray();
        // A folder name with a trailing blank is not the one-byte folder "A". The advice strips
        // the blank.
        QTest::newRow("an article in the folder \"A \"")
            << Fichiers{{"A /ASPIC.html", "<p>Aspic</p>"}} << ok << QStringList{PasListe("A /ASPIC.html", "A/ASPIC.html")}
            << QStringList{aaron} << QByteArray() << QByteArray();
        // An article at the root whose name starts with an accented letter is advised under the
        // folder of the unaccented capital, "E".
        QTest::newRow("an article of a letter with an accent, at the root")
            << Fichiers{{QString::fromUtf8("Éden.html"), "<p>Éden</p>"}} << ok
            << QStringList{PasListe(QString::fromUtf8("Éden.html"), QString::fromUtf8("E/Éden.html"))}
            << QStringList{aaron} << QByteArray() << QByteArray();

        // Left out of the container.
        QTest::newRow("an article written as text, and one without extension")
            << Fichiers{{"A/ABBA.txt", "Abba"}, {"A/ABEL", "Abel"}} << ok
            << QStringList{Avertir("LES 2 FICHIERS DU DOSSIER « A », DE « A/ABBA.txt » À « A/ABEL », SONT LAISSÉS "
                                   "HORS DE L'ARCHIVE, CAR UN ARTICLE EST UNE PAGE HTML : LE DICTIONNAIRE NE LISTERA "
                                   "PAS CES ARTICLES ; ÉCRIVEZ-LES EN HTML, DE « A/ABBA.html » À « A/ABEL.html » !")}
            << QStringList{aaron} << QByteArray() << QByteArray();
        // Text files at the root get no line, unlike the text files inside a letter's folder in
        // the row above.
        QTest::newRow("notes of the author's, at the root")
            << Fichiers{{"lisezmoi.txt", "notes"}, {"LICENCE", "texte"}} << ok << QStringList{} << QStringList{aaron}
            << QByteArray() << QByteArray();

        // Read as it is meant, or refused.
        QTest::newRow("an article saved in Latin-1")
            << Fichiers{{"P/PERE.html", "<p>p\xe8re</p>"}} << int(outils::EchecContenu)
            << QStringList{QString::fromUtf8(
                   "PROBLÈME DE CONTENU : LE FICHIER « P/PERE.html » N'EST PAS ENREGISTRÉ EN UTF-8 (L'OCTET 0xE8 À "
                   "L'ADRESSE 4 N'EN EST PAS) : SES LETTRES ACCENTUÉES SE LIRAIENT « � » ; ENREGISTREZ-LE EN UTF-8 !")}
            << QStringList{} << QByteArray() << QByteArray();
        QTest::newRow("a style sheet saved in Latin-1")
            << Fichiers{{"A/style.css", "/* \xe9t\xe9 */"}} << int(outils::EchecContenu)
            << QStringList{QString::fromUtf8(
                   "PROBLÈME DE CONTENU : LE FICHIER « A/style.css » N'EST PAS ENREGISTRÉ EN UTF-8 (L'OCTET 0xE9 À "
                   "L'ADRESSE 3 N'EN EST PAS) : SES LETTRES ACCENTUÉES SE LIRAIENT « � » ; ENREGISTREZ-LE EN UTF-8 !")}
            << QStringList{} << QByteArray() << QByteArray();
        // A .jpg whose bytes are not UTF-8 compiles without a line, whereas the .css of the row
        // above is refused for such bytes.
        QTest::newRow("a picture is no text")
            << Fichiers{{"A/aaron.jpg", "\xff\xd8\xff\xe0\xe8\xe9"}} << ok << QStringList{} << QStringList{aaron}
            << QByteArray() << QByteArray();
        // The UTF-8 article is listed. The link "d.php?d=DIC&e=P/PERE.html" written in AARON must
        // reach P/PERE.html, whose text dictionnaire() compares with this row's first file.
        QTest::newRow("an article in UTF-8")
            << Fichiers{{"P/PERE.html", "<p>p\xc3\xa8re</p>"}} << ok << QStringList{}
            << QStringList{aaron, "P\tPERE"} << QByteArray("d.php?d=DIC&e=P/PERE.html") << QByteArray("P/PERE.html");

        // An empty file and one holding only blanks and a non-breaking space both count as
        // textless. The grouped line names them in sorted order, LBLANK before LEMPTY, although
        // the row gives them the other way; both are still listed.
        QTest::newRow("empty articles, one line")
            << Fichiers{{"L/LEMPTY.html", ""}, {"L/LBLANK.html", " \n\t&nbsp;"}} << ok
            << QStringList{Avertir("LES 2 FICHIERS DU DOSSIER « L », DE « L/LBLANK.html » À « L/LEMPTY.html », NE "
                                   "CONTIENNENT AUCUN TEXTE : LE DICTIONNAIRE LES LISTERA, MAIS LEURS PAGES SERONT "
                                   "BLANCHES ; ÉCRIVEZ-LES OU RETIREZ-LES !")}
            << QStringList{aaron, "L\tLBLANK", "L\tLEMPTY"} << QByteArray() << QByteArray();
        // Markup, a comment and a style element without a word count as no text, so this article
        // gets the single-file empty line.
        QTest::newRow("an article of markup without a word")
            << Fichiers{{"M/MARKUP.html", "<p> </p><!-- à écrire --><style>p{}</style>"}} << ok
            << QStringList{SansTexte("M/MARKUP.html")} << QStringList{aaron, "M\tMARKUP"} << QByteArray()
            << QByteArray();
        // A picture that its window shows: one beside the article shows
        // nowhere, and is named (see images).
        QTest::newRow("an article holding only a picture")
            << Fichiers{{"M/MAP.html", "<p><img src=\"data:image/png;base64,iVBORw0KGgo=\"/></p>"}} << ok << QStringList{}
            << QStringList{aaron, "M\tMAP"} << QByteArray() << QByteArray();

        // The glossary-class link and the "&amp;" spelling count as two links to the same missing
        // article in one line, whose range starts and ends at the same page. The link naming the
        // code NAV and the link to AARON add nothing to it.
        QTest::newRow("links to an article it does not hold, one line")
            << Fichiers{{"B/BETH.html", "<p><a class=\"glossaire\" href=\"d.php?d=DIC&e=A/ABSENT.html\">x</a> "
                                        "<a href=\"d.php?d=DIC&amp;e=A/ABSENT.html\">y</a> "
                                        "<a href=\"d.php?d=NAV&e=A/ABSENT.html\">un autre dictionnaire</a> "
                                        "<a href=\"d.php?d=DIC&e=A/AARON.html\">Aaron</a></p>"}}
            << ok
            << QStringList{Avertir("LES 2 LIENS VERS « A/ABSENT.html », DE « B/BETH.html » À « B/BETH.html », NE "
                                   "MÈNENT À AUCUN ARTICLE DU DICTIONNAIRE : SA FENÊTRE DIRA L'ENTRÉE INEXISTANTE ; "
                                   "CORRIGEZ-LES OU AJOUTEZ L'ARTICLE !")}
            << QStringList{aaron, "B\tBETH"} << QByteArray() << QByteArray();
        // Links its windows do not read as they are meant: named for what
        // they are, with the link to write.
        QTest::newRow("a link to an article, its extension in capitals")
            << Fichiers{{"B/BETH.html", "<p><a href=\"d.php?d=DIC&e=A/AARON.HTML\">Aaron</a></p>"}} << ok
            << QStringList{Avertir("LE LIEN DE « B/BETH.html » VERS « A/AARON.HTML » NE MÈNE À AUCUN ARTICLE DU "
                                   "DICTIONNAIRE : SA FENÊTRE DIRA L'ENTRÉE INEXISTANTE ; CORRIGEZ LE LIEN OU AJOUTEZ "
                                   "L'ARTICLE !")}
            << QStringList{aaron, "B\tBETH"} << QByteArray() << QByteArray();
        // The links of one spelling share a line, which quotes it; each
        // spelling its own, so that every page of a line holds what it
        // quotes.
        QTest::newRow("links in capitals in two articles, one line")
            << Fichiers{{"B/BETH.html", "<p><a href=\"D.PHP?d=DIC&e=A/AARON.html\">1</a></p>"},
                        {"Q/QUI.html", "<p><a href=\"D.PHP?d=DIC&e=A/AARON.html\">2</a></p>"}}
            << ok
            << QStringList{Avertir("LES 2 LIENS « D.PHP?d=DIC&e=A/AARON.html », DE « B/BETH.html » À « Q/QUI.html », "
                                   "NE MÈNENT À AUCUNE PAGE : AUCUNE FENÊTRE NE SUIT UN LIEN DONT « D.PHP » N'EST PAS "
                                   "ÉCRIT EN MINUSCULES ; ÉCRIVEZ-LES « d.php?d=DIC&e=A/AARON.html » !")}
            << QStringList{aaron, "B\tBETH", "Q\tQUI"} << QByteArray() << QByteArray();
        // The same target spelled two ways, once with a bare '&' and once with "&amp;", gives a
        // line for each spelling. In the row above, one spelling in two pages shares a single
        // line.
        QTest::newRow("links in capitals, two spellings, a line each")
            << Fichiers{{"B/BETH.html", "<p><a href=\"D.PHP?d=DIC&e=A/AARON.html\">1</a></p>"},
                        {"Q/QUI.html", "<p><a href=\"D.PHP?d=DIC&amp;e=A/AARON.html\">2</a></p>"}}
            << ok
            << QStringList{Avertir("LE LIEN DE « B/BETH.html » « D.PHP?d=DIC&e=A/AARON.html » NE MÈNE À AUCUNE PAGE : "
                                   "AUCUNE FENÊTRE NE SUIT UN LIEN DONT « D.PHP » N'EST PAS ÉCRIT EN MINUSCULES ; "
                                   "ÉCRIVEZ-LE « d.php?d=DIC&e=A/AARON.html » !"),
                           Avertir("LE LIEN DE « Q/QUI.html » « D.PHP?d=DIC&amp;e=A/AARON.html » NE MÈNE À AUCUNE PAGE "
                                   ": AUCUNE FENÊTRE NE SUIT UN LIEN DONT « D.PHP » N'EST PAS ÉCRIT EN MINUSCULES ; "
                                   "ÉCRIVEZ-LE « d.php?d=DIC&e=A/AARON.html » !")}
            << QStringList{aaron, "B\tBETH", "Q\tQUI"} << QByteArray() << QByteArray();
        // A '#' ahead of the keys hides the keys after it. The first link loses "d=DIC&e=…", the
        // second only "e=…", since its "d=DIC" comes before the '#'. Both are advised with the
        // fragment moved to the end.
        QTest::newRow("fragments ahead of the keys, two spellings, a line each")
            << Fichiers{{"B/BETH.html", "<p><a href=\"d.php?#sens&d=DIC&e=A/AARON.html\">1</a></p>"},
                        {"Q/QUI.html", "<p><a href=\"d.php?d=DIC#sens&e=A/AARON.html\">2</a></p>"}}
            << ok
            << QStringList{Avertir("LE LIEN DE « B/BETH.html » « d.php?#sens&d=DIC&e=A/AARON.html » NE MÈNE PAS OÙ IL "
                                   "LE DIT : SON « # » Y OUVRE UNE PLACE DANS LA PAGE, « #sens », ET AUCUNE FENÊTRE NE "
                                   "LIT SES CLÉS « d=DIC&e=A/AARON.html », QUI LA SUIVENT ; ÉCRIVEZ-LE "
                                   "« d.php?d=DIC&e=A/AARON.html#sens » !"),
                           Avertir("LE LIEN DE « Q/QUI.html » « d.php?d=DIC#sens&e=A/AARON.html » NE MÈNE PAS OÙ IL LE "
                                   "DIT : SON « # » Y OUVRE UNE PLACE DANS LA PAGE, « #sens », ET AUCUNE FENÊTRE NE LIT "
                                   "SES CLÉS « e=A/AARON.html », QUI LA SUIVENT ; ÉCRIVEZ-LE "
                                   "« d.php?d=DIC&e=A/AARON.html#sens » !")}
            << QStringList{aaron, "B\tBETH", "Q\tQUI"} << QByteArray() << QByteArray();
        // Two identical links in one page with capital keys share one line, which quotes the
        // spelling and the keys "D=" and "E=".
        QTest::newRow("keys in capitals, two links of a page, one line")
            << Fichiers{{"B/BETH.html", "<p><a href=\"d.php?D=DIC&E=A/AARON.html\">1</a> "
                                        "<a href=\"d.php?D=DIC&E=A/AARON.html\">2</a></p>"}}
            << ok
            << QStringList{Avertir("LES 2 LIENS « d.php?D=DIC&E=A/AARON.html », DE « B/BETH.html » À « B/BETH.html », "
                                   "NE MÈNENT À AUCUNE PAGE : AUCUNE FENÊTRE NE LIT LEURS CLÉS « D= » ET « E= », QUI NE "
                                   "SONT PAS ÉCRITES EN MINUSCULES ; ÉCRIVEZ-LES « d.php?d=DIC&e=A/AARON.html » !")}
            << QStringList{aaron, "B\tBETH"} << QByteArray() << QByteArray();
        // A single link with its fragment ahead of the keys gets the single-link form of the same
        // advice.
        QTest::newRow("a fragment ahead of a link's keys")
            << Fichiers{{"B/BETH.html", "<p><a href=\"d.php?#sens&d=DIC&e=A/AARON.html\">Aaron</a></p>"}} << ok
            << QStringList{Avertir("LE LIEN DE « B/BETH.html » « d.php?#sens&d=DIC&e=A/AARON.html » NE MÈNE PAS OÙ IL "
                                   "LE DIT : SON « # » Y OUVRE UNE PLACE DANS LA PAGE, « #sens », ET AUCUNE FENÊTRE NE "
                                   "LIT SES CLÉS « d=DIC&e=A/AARON.html », QUI LA SUIVENT ; ÉCRIVEZ-LE "
                                   "« d.php?d=DIC&e=A/AARON.html#sens » !")}
            << QStringList{aaron, "B\tBETH"} << QByteArray() << QByteArray();
        // The entry a link names is read with ".html" appended. "A/aaron.png" is therefore sought
        // as "A/aaron.png.html", and it reaches no article although the picture itself is in the
        // module.
        QTest::newRow("a link to a picture")
            << Fichiers{{"B/BETH.html", "<p><a href=\"d.php?d=DIC&e=A/aaron.png\">x</a></p>"}, {"A/aaron.png", "png"}}
            << ok
            << QStringList{Avertir("LE LIEN DE « B/BETH.html » VERS « A/aaron.png.html » NE MÈNE À AUCUN ARTICLE DU "
                                   "DICTIONNAIRE : SA FENÊTRE DIRA L'ENTRÉE INEXISTANTE ; CORRIGEZ LE LIEN OU AJOUTEZ "
                                   "L'ARTICLE !")}
            << QStringList{aaron, "B\tBETH"} << QByteArray() << QByteArray();

        // A name saved decomposed is stored composed: the name typed or
        // written in a link reaches it; beside the composed one, refused.
        QTest::newRow("a name saved decomposed")
            << Fichiers{{QString::fromUtf8("E/" + eDecompose + "DEN.html"), "<p>Eden</p>"}} << ok << QStringList{}
            << QStringList{aaron, QString::fromUtf8("E\t" + e + "DEN")} << QByteArray("d.php?d=DIC&e=E/" + e + "DEN.html")
            << QByteArray("E/" + e + "DEN.html");
        // A decomposed name beside its composed twin is refused with EchecNoms, and nothing is
        // written. The expected message prints both names with the composed letter, telling them
        // apart only by its "(EN CARACTÈRES DÉCOMPOSÉS)" note.
        QTest::newRow("a name saved decomposed beside the composed one")
            << Fichiers{{QString::fromUtf8("E/" + eDecompose + "DEN.html"), "<p>1</p>"},
                        {QString::fromUtf8("E/" + e + "DEN.html"), "<p>2</p>"}}
            << int(outils::EchecNoms)
            << QStringList{QString::fromUtf8("PROBLÈME DE NOM : LES FICHIERS « E/" + e + "DEN.html » (EN CARACTÈRES "
                                             "DÉCOMPOSÉS) ET « E/" + e + "DEN.html » NE DIFFÈRENT QUE PAR LA FORME DE "
                                               "LEURS ACCENTS : L'ARCHIVE, QUI ÉCRIT LES NOMS AVEC LEURS ACCENTS "
                                               "COMPOSÉS, N'EN FERAIT QU'UN ; GARDEZ-EN UN !")}
            << QStringList{} << QByteArray() << QByteArray();

        // Names holding a sign of a web address, reached by a link that
        // writes the name as it reads.
        QTest::newRow("a name with &")
            << Fichiers{{"B/BEL & DRAGON.html", "<p>Bel</p>"}} << ok << QStringList{}
            << QStringList{aaron, "B\tBEL & DRAGON"} << QByteArray("d.php?d=DIC&amp;e=B/BEL &amp; DRAGON.html")
            << QByteArray("B/BEL & DRAGON.html");
        // A bare '&' inside the entry's name still reaches "B/BEL & DRAGON.html", as the "&amp;"
        // spelling of the row above does.
        QTest::newRow("a name with & written bare")
            << Fichiers{{"B/BEL & DRAGON.html", "<p>Bel</p>"}} << ok << QStringList{}
            << QStringList{aaron, "B\tBEL & DRAGON"} << QByteArray("d.php?d=DIC&e=B/BEL & DRAGON.html")
            << QByteArray("B/BEL & DRAGON.html");
        // A '?' inside the name is read as part of the entry, not as a second query start.
        QTest::newRow("a name with ?")
            << Fichiers{{"D/DOG (SODOMITE?).html", "<p>Dog</p>"}} << ok << QStringList{}
            << QStringList{aaron, "D\tDOG (SODOMITE?)"} << QByteArray("d.php?d=DIC&e=D/DOG (SODOMITE?).html")
            << QByteArray("D/DOG (SODOMITE?).html");
        // A '#' inside a dictionary article's name is kept in the entry, and the link reaches
        // "P/PSAUME #23.html".
        QTest::newRow("a name with #")
            << Fichiers{{"P/PSAUME #23.html", "<p>Psaume</p>"}} << ok << QStringList{}
            << QStringList{aaron, "P\tPSAUME #23"} << QByteArray("d.php?d=DIC&e=P/PSAUME #23.html")
            << QByteArray("P/PSAUME #23.html");

        // A name as long as a file's may be (250 bytes and ".html"): listed,
        // and a link reaches it (one cut at 255 bytes did not, past 232).
        const QByteArray longue = QByteArray(125, 'e').replace("e", e);
        // `longue` is 125 copies of a two-byte letter, so 250 bytes. With "L/" and ".html", the
        // stored name's own part is 255 bytes. The row expects it listed, and the link in AARON
        // must reach it.
        QTest::newRow("the longest name a file bears")
            << Fichiers{{QString::fromUtf8("L/" + longue + ".html"), "<p>Longue</p>"}} << ok << QStringList{}
            << QStringList{aaron, QString::fromUtf8("L\t" + longue)}
            << QByteArray("d.php?d=DIC&amp;e=L/" + longue + ".html") << QByteArray("L/" + longue + ".html");

        // Links written as HTML allows: read as the windows read them.
        QTest::newRow("links written as HTML allows, to its articles")
            << Fichiers{{"B/BETH.html", "<p><A HREF=\"d.php?d=DIC&e=A/AARON.html\">1</A> "
                                        "<a href='d.php?d=DIC&e=A/AARON.html'>2</a> "
                                        "<a href = \"d.php?d=DIC&e=A/AARON.html\">3</a> "
                                        "<a title=\"t\" href=d.php?d=DIC&e=A/AARON.html>4</a></p>"}}
            << ok << QStringList{} << QStringList{aaron, "B\tBETH"} << QByteArray() << QByteArray();
        // The four HTML spellings of a link to a missing article (capital tag, single quotes,
        // blanks around '=', no quotes) are counted together as 4 links in one line.
        QTest::newRow("links written as HTML allows, to an article it lacks, one line")
            << Fichiers{{"B/BETH.html", "<p><A HREF=\"d.php?d=DIC&e=A/ABSENT.html\">1</A> "
                                        "<a href='d.php?d=DIC&e=A/ABSENT.html'>2</a> "
                                        "<a href = \"d.php?d=DIC&e=A/ABSENT.html\">3</a> "
                                        "<a title=\"t\" href=d.php?d=DIC&e=A/ABSENT.html>4</a></p>"}}
            << ok
            << QStringList{Avertir("LES 4 LIENS VERS « A/ABSENT.html », DE « B/BETH.html » À « B/BETH.html », NE "
                                   "MÈNENT À AUCUN ARTICLE DU DICTIONNAIRE : SA FENÊTRE DIRA L'ENTRÉE INEXISTANTE ; "
                                   "CORRIGEZ-LES OU AJOUTEZ L'ARTICLE !")}
            << QStringList{aaron, "B\tBETH"} << QByteArray() << QByteArray();

        // Links written as files: no window follows them; the log names
        // them with the link to write.
        QTest::newRow("a link written as a file, to an article it holds")
            << Fichiers{{"B/BETH.html", "<p><a href=\"../A/AARON.html\">Aaron</a></p>"}} << ok
            << QStringList{Avertir("LE LIEN DE « B/BETH.html » VERS « ../A/AARON.html » NE MÈNE À AUCUNE PAGE : "
                                   "AUCUNE FENÊTRE NE SUIT UN LIEN ÉCRIT COMME UN NOM DE FICHIER ; ÉCRIVEZ-LE "
                                   "« d.php?d=DIC&e=A/AARON.html » !")}
            << QStringList{aaron, "B\tBETH"} << QByteArray() << QByteArray();
        // Links to the same file from two pages share one line. The line shows the href's accented
        // bytes as text ("../P/PÈRE.html") and advises the dictionary link to that article.
        QTest::newRow("links written as files, accented, from two folders, one line")
            << Fichiers{{"B/BETH.html", "<p><a href=\"../P/P\xc3\x88RE.html\">P\xc3\xa8re</a></p>"},
                        {QString::fromUtf8("P/P\xc3\x88RE.html"), "<p>P\xc3\xa8re</p>"},
                        {"Q/QUI.html", "<p><a href=\"../P/P\xc3\x88RE.html\">P\xc3\xa8re</a></p>"}}
            << ok
            << QStringList{Avertir("LES 2 LIENS VERS « ../P/PÈRE.html », DE « B/BETH.html » À « Q/QUI.html », NE "
                                   "MÈNENT À AUCUNE PAGE : AUCUNE FENÊTRE NE SUIT UN LIEN ÉCRIT COMME UN NOM DE "
                                   "FICHIER ; ÉCRIVEZ-LES « d.php?d=DIC&e=P/PÈRE.html » !")}
            << QStringList{aaron, "B\tBETH", QString::fromUtf8("P\tPÈRE"), "Q\tQUI"} << QByteArray() << QByteArray();
        // A percent-encoded spelling of the same file is a different spelling and gets its own
        // line, yet both lines advise the same link, "d.php?d=DIC&e=P/PÈRE.html".
        QTest::newRow("links written as files to one article, two spellings, a line each")
            << Fichiers{{"B/BETH.html", "<p><a href=\"../P/P\xc3\x88RE.html\">P\xc3\xa8re</a></p>"},
                        {QString::fromUtf8("P/P\xc3\x88RE.html"), "<p>P\xc3\xa8re</p>"},
                        {"Q/QUI.html", "<p><a href=\"/P/P%C3%88RE.html\">P\xc3\xa8re</a></p>"}}
            << ok
            << QStringList{Avertir("LE LIEN DE « B/BETH.html » VERS « ../P/PÈRE.html » NE MÈNE À AUCUNE PAGE : AUCUNE "
                                   "FENÊTRE NE SUIT UN LIEN ÉCRIT COMME UN NOM DE FICHIER ; ÉCRIVEZ-LE "
                                   "« d.php?d=DIC&e=P/PÈRE.html » !"),
                           Avertir("LE LIEN DE « Q/QUI.html » VERS « /P/P%C3%88RE.html » NE MÈNE À AUCUNE PAGE : "
                                   "AUCUNE FENÊTRE NE SUIT UN LIEN ÉCRIT COMME UN NOM DE FICHIER ; ÉCRIVEZ-LE "
                                   "« d.php?d=DIC&e=P/PÈRE.html » !")}
            << QStringList{aaron, "B\tBETH", QString::fromUtf8("P\tPÈRE"), "Q\tQUI"} << QByteArray() << QByteArray();
        // When the file named matches no article, the advice gives the template "d.php?d=DIC&e="
        // followed by the folder and name, since there is no link to quote.
        QTest::newRow("a link written as a file, to no article")
            << Fichiers{{"B/BETH.html", "<p><a HREF='BETHEL.html'>Bethel</a></p>"}} << ok
            << QStringList{Avertir("LE LIEN DE « B/BETH.html » VERS « BETHEL.html » NE MÈNE À AUCUNE PAGE : AUCUNE "
                                   "FENÊTRE NE SUIT UN LIEN ÉCRIT COMME UN NOM DE FICHIER ; ÉCRIVEZ-LE "
                                   "« d.php?d=DIC&e= » SUIVI DU DOSSIER ET DU NOM DE L'ARTICLE !")}
            << QStringList{aaron, "B\tBETH"} << QByteArray() << QByteArray();
        // A fragment, a web address, a mail address, a plain picture, a reference and an anchor's
        // name all pass without a line, and none counts as a link written as a file.
        QTest::newRow("links that are no file's")
            << Fichiers{{"B/BETH.html", "<p id=\"haut\"><a href=\"#haut\">1</a> <a href=\"http://example.org/a.html\">2</a> "
                                        "<a href=\"mailto:auteur@example.org\">3</a> <a href=\"carte.png\">4</a> "
                                        "<a href=\"r.php?v=KJV&r=GEN1.1\">5</a> <a name=\"x.html\">6</a></p>"}}
            << ok << QStringList{} << QStringList{aaron, "B\tBETH"} << QByteArray() << QByteArray();

        // A link to a dictionary of no code: its window says it cannot
        // open it, where it showed a blank page.
        QTest::newRow("links to a dictionary of no code, one line")
            << Fichiers{{"B/BETH.html", "<p><a href=\"d.php?d=DIX&e=A/AARON.html\">1</a> "
                                        "<a href=\"d.php?d=DIX&e=B/BETH.html\">2</a> "
                                        "<a href=\"d.php?d=EAS&e=S/SUN.html\">3</a></p>"}}
            << ok
            << QStringList{Avertir("LES 2 LIENS VERS LE DICTIONNAIRE « DIX », DE « B/BETH.html » À « B/BETH.html », "
                                   "NE MÈNENT À AUCUN DICTIONNAIRE : AUCUN NE PORTE CE CODE, ET SA FENÊTRE LE DIRA ; "
                                   "CORRIGEZ-LES : LE CODE D'UN DICTIONNAIRE (« DIC » POUR CELUI-CI) !")}
            << QStringList{aaron, "B\tBETH"} << QByteArray() << QByteArray();

        // One name in two letters' folders: the container holds both, the
        // list shows the name twice.
        QTest::newRow("one name in two letters' folders")
            << Fichiers{{"B/ABBA.html", "<p>Abba, rang\xc3\xa9 sous B</p>"}, {"A/ABBA.html", "<p>Abba</p>"}} << ok
            << QStringList{Avertir("LES ARTICLES « A/ABBA.html » ET « B/ABBA.html » PORTENT LE MÊME NOM, « ABBA » : "
                                   "LA LISTE DU DICTIONNAIRE LE MONTRERA 2 FOIS, ET CE NOM TAPÉ N'OUVRIRA QUE "
                                   "« A/ABBA.html » ; GARDEZ-EN UN, OU RENOMMEZ LES AUTRES !")}
            << QStringList{aaron, "A\tABBA", "B\tABBA"} << QByteArray("d.php?d=DIC&e=B/ABBA.html")
            << QByteArray("B/ABBA.html");
        // Names that differ only in case are two articles, with no line. The list is expected in
        // the order the listing gives it, the B folder's lower-case name first.
        QTest::newRow("names alike but for their case")
            << Fichiers{{"B/abba.html", "<p>abba</p>"}, {"A/ABBA.html", "<p>Abba</p>"}} << ok << QStringList{}
            << QStringList{aaron, "B\tabba", "A\tABBA"} << QByteArray() << QByteArray();
    }
    void dictionnaire()
    {
        QFETCH(Fichiers, fichiers);
        QFETCH(int, code);
        QFETCH(QStringList, lignes);
        QFETCH(QStringList, entrees);
        QFETCH(QByteArray, lien);
        QFETCH(QByteArray, atteinte);
        const QString conteneur = data::NomFichierDictionnaire(numeroDictionnaire);
        // AARON's article is the row's own text. A link is appended only when the row gives one,
        // so rows without a link compile the same plain article.
        QByteArray aaron = "<h3>AARON</h3><p>Aaron</p>";
        if (!lien.isEmpty())
            aaron += "<p><a class=\"glossaire\" href=\"" + lien + "\">voir</a></p>";
        // -1 is no result code the compile returns, so a compile that never ran (a file not
        // written) fails the first comparison.
        int resultat = -1;
        // The index and AARON come first, then the row's files. A row may add a file named like
        // one of these two, and the result then rests on how the compiler treats the duplicate.
        const QString journal = Compiler(
            3, racine.path() + "/m", Fichiers{{"index.html", "<p>Accueil</p>"}, {"A/AARON.html", aaron}} + fichiers,
            conteneur, resultat);
        QCOMPARE(resultat, code);
        QCOMPARE(LignesJournal(journal), lignes);
        // The container must exist exactly when the compile succeeds. This holds only because
        // Compiler deleted the previous one first.
        QCOMPARE(QFileInfo::exists(conteneur), code == outils::CompilationReussie);
        QCOMPARE(Entrees(), entrees);
        // Each entry listed opens its own text.
        for (const entrees::EntreeDictionnaire& e : entrees::EntreesDictionnaire(numeroDictionnaire))
            QVERIFY(!data::LireFichier(conteneur, e.repertoire + '/' + e.entree + ".html").isNull());
        if (lien.isEmpty())
            return;
        // The page keeps the link whole, and hands it back to the entry.
        QVERIFY(data::Filtrer(aaron, "111111111").contains("href=\"" + Substituer(lien) + "\""));
        QCOMPARE(EntreeDuLien(lien), atteinte);
        const QByteArray texte = data::LireFichier(conteneur, atteinte);
        QVERIFY(!texte.isEmpty());
        // The reached file is compared with the row's first file. Any row with a link must
        // therefore list its target first, as "one name in two letters' folders" lists B/ABBA.html
        // ahead of A/ABBA.html.
        QCOMPARE(texte, fichiers.first().second);
    }

    // A link of an article, however HTML allows to write it, as its page
    // shows it and a window follows it: to the article the check found.
    void lienLuCommeLaFenetre_data()
    {
        QTest::addColumn<QByteArray>("balise");
        QTest::addColumn<QByteArray>("ecrit");  // the tag in the page the window shows
        // `v` is the link as written in the article, with "&amp;". `c` is the form in which the
        // window's page must show it: the same target with the script name and keys replaced by
        // '*' separators.
        const QByteArray v = "d.php?d=DIC&amp;e=A/AARON.html", c = "d*DIC*A/AARON.html";
        QTest::newRow("double quotes") << "<a href=\"" + v + "\">" << "<a href=\"" + c + "\">";
        QTest::newRow("capitals") << "<A HREF=\"" + v + "\">" << "<A HREF=\"" + c + "\">";
        QTest::newRow("single quotes") << "<a href='" + v + "'>" << "<a href='" + c + "'>";
        QTest::newRow("blanks around =") << "<a href =\n'" + v + "'>" << "<a href =\n'" + c + "'>";
        // Without quotes in the tag, the shown page writes the href in double quotes. Its other
        // attributes are kept as written.
        QTest::newRow("no quotes") << "<a class=glossaire href=" + v + ">"
                                   << "<a class=glossaire href=\"" + c + "\">";
    }
    void lienLuCommeLaFenetre()
    {
        QFETCH(QByteArray, balise);
        QFETCH(QByteArray, ecrit);
        int resultat = -1;
        // The link must compile without a line in every HTML spelling, since it points to an
        // article the dictionary holds.
        const QString journal = Compiler(3, racine.path() + "/m",
                                         Fichiers{{"index.html", "<p>Accueil</p>"},
                                                  {"A/AARON.html", "<p>Aaron</p>"},
                                                  {"B/BETH.html", "<p>" + balise + "Aaron</a></p>"}},
                                         data::NomFichierDictionnaire(numeroDictionnaire), resultat);
        QCOMPARE(resultat, int(outils::CompilationReussie));
        QCOMPARE(LignesJournal(journal), QStringList());
        // The article is written as "beth.html" in the resources folder. That is where the next
        // lines read it.
        QVERIFY(data::AfficherDictionnaire(numeroDictionnaire, "B", "BETH", "beth.html"));
        QFile page(resDir + "/beth.html");
        QVERIFY(page.open(QIODevice::ReadOnly));
        QVERIFY(page.readAll().contains(ecrit));
        // The link is taken from the article as LiensTexte finds it. Exactly one link must be
        // found, whatever its spelling.
        const QList<data::LienTexte> liens = data::LiensTexte("<p>" + balise + "Aaron</a></p>");
        QCOMPARE(liens.size(), 1);
        const QUrl url = lien::UrlDansPage(QString::fromUtf8(liens.first().cible));
        // The dictionary window, the navigation window and the dispatcher.
        const navigation::DecisionEnPlace d = navigation::DeciderDictionnaire(url);
        QCOMPARE(d.repertoire + '/' + d.entree, QByteArray("A/AARON"));
        QCOMPARE(navigation::DeciderEnPlace(url).entree, QByteArray("AARON"));
        QCOMPARE(lien::Decider(url, "111111111").entree, QByteArray("AARON"));
        // An empty message means the dictionary the link names was found, so the window opens the
        // article rather than a "not found" page.
        QCOMPARE(navigation::DictionnaireIntrouvable(d.module, d.code, d.entree), QString());
    }

    // What an author's library book gives: the lines of the compiler's log,
    // and the pages its window, its links and its search reach.
    void livre_data()
    {
        // Each row gives the book's files, the exact log lines, and the page count expected from
        // the compiled container, which is also the last page a link may open.
        QTest::addColumn<Fichiers>("fichiers");
        QTest::addColumn<QStringList>("lignes");
        QTest::addColumn<int>("pages");

        // A book longer than its catalogue row is counted from its container: 170, not 160. Only
        // this row reaches page 165 for the search in livre().
        QTest::newRow("170 pages, where its catalogue row says 160") << Pages(170) << QStringList{} << 170;
        QTest::newRow("3 pages, where its catalogue row says 160") << Pages(3) << QStringList{} << 3;
        // The index page alone counts 0 pages. livre() then reads page 0 and expects page 1 to be
        // refused.
        QTest::newRow("index page alone") << Pages(0) << QStringList{} << 0;
        // Two misnamed files of the module's folder share one line, and neither counts as a page.
        QTest::newRow("a page named otherwise")
            << Pages(3) + Fichiers{{"page4.html", "<p>Quatre</p>"}, {"preface.html", "<p>Préface</p>"}}
            << QStringList{Avertir("AUCUNE FENÊTRE NE MONTRERA LES 2 FICHIERS DU DOSSIER DU MODULE, DE « page4.html » "
                                   "À « preface.html » : UNE PAGE DE LIVRE SE NOMME PAR SON NUMÉRO SUR TROIS CHIFFRES "
                                   "AU MOINS, SUIVI DE « .html » ; NOMMEZ-LES DU NUMÉRO DE LEUR PAGE !")}
            << 3;
        // Alone, the misnamed file gets advice naming a numbered file. The advice takes the number
        // from its name: "page4.html" becomes "004.html".
        QTest::newRow("a page named otherwise, alone")
            << Pages(3) + Fichiers{{"page4.html", "<p>Quatre</p>"}}
            << QStringList{Avertir("AUCUNE FENÊTRE NE MONTRERA LE FICHIER « page4.html » : UNE PAGE DE LIVRE SE NOMME "
                                   "PAR SON NUMÉRO SUR TROIS CHIFFRES AU MOINS, SUIVI DE « .html » ; NOMMEZ-LE "
                                   "« 004.html » S'IL EST LA PAGE 4 !")}
            << 3;
        // Pages in a subfolder count as none, while the glossary and image folders draw no line.
        // The count is 0 because the root holds only the index.
        QTest::newRow("pages in a folder")
            << Fichiers{{"index.html", "<p>Table</p>"}, {"chapitres/001.html", "<p>Un</p>"},
                        {"chapitres/002.html", "<p>Deux</p>"}, {"glossaire/Agape.html", "<p>Amour</p>"},
                        {"images/carte.png", "png"}}
            << QStringList{Avertir("AUCUNE FENÊTRE NE MONTRERA LES 2 FICHIERS DU DOSSIER « chapitres », DE "
                                   "« chapitres/001.html » À « chapitres/002.html » : LES PAGES D'UN LIVRE SE TROUVENT "
                                   "À LA RACINE DE SON DOSSIER, SON GLOSSAIRE DANS « glossaire » ; PLACEZ-LES À LA "
                                   "RACINE, SOUS LE NUMÉRO DE LEUR PAGE !")}
            << 0;
        // A single page in a subfolder is advised under the root with its number read from its
        // name: "002.html", page 2.
        QTest::newRow("a page in a folder, alone")
            << Pages(1) + Fichiers{{"chapitres/002.html", "<p>Deux</p>"}}
            << QStringList{Avertir("AUCUNE FENÊTRE NE MONTRERA LE FICHIER « chapitres/002.html » : LES PAGES D'UN "
                                   "LIVRE SE TROUVENT À LA RACINE DE SON DOSSIER, SON GLOSSAIRE DANS « glossaire » ; "
                                   "PLACEZ-LE À LA RACINE, SOUS « 002.html » (PAGE 2) !")}
            << 1;
        // Gaps are reported as runs: the lone page 1 in one line, pages 3 to 5 in another. The
        // count follows the highest page, 6.
        QTest::newRow("pages missing in the run")
            << Fichiers{{"index.html", "<p>Table</p>"}, {"002.html", "<p>Deux</p>"}, {"006.html", "<p>Six</p>"}}
            << QStringList{Avertir("LA PAGE 1 DU LIVRE MANQUE, « 001.html » : SA FENÊTRE MONTRERA UNE PAGE BLANCHE À SA "
                                   "PLACE ; AJOUTEZ-LA, OU NUMÉROTEZ LES PAGES SANS LA SAUTER !"),
                           Avertir("LES PAGES 3 À 5 DU LIVRE MANQUENT, DE « 003.html » À « 005.html » : SA FENÊTRE "
                                   "MONTRERA DES PAGES BLANCHES À LEUR PLACE ; AJOUTEZ-LES, OU NUMÉROTEZ LES PAGES SANS "
                                   "LES SAUTER !")}
            << 6;
        // An empty page and a page of blank markup share one line. Both still count, giving 3
        // pages.
        QTest::newRow("an empty page and a blank one")
            << Fichiers{{"index.html", "<p>Table</p>"}, {"001.html", ""}, {"002.html", "<p>\n</p>"},
                        {"003.html", "<p>Trois</p>"}}
            << QStringList{Avertir("LES 2 FICHIERS DU DOSSIER DU MODULE, DE « 001.html » À « 002.html », NE CONTIENNENT "
                                   "AUCUN TEXTE : LA FENÊTRE DU LIVRE LES MONTRERA BLANCHES ; ÉCRIVEZ-LES !")}
            << 3;
        // With no index the book still counts its numbered pages, and the line says page 0 will be
        // blank.
        QTest::newRow("no index page")
            << Fichiers{{"001.html", "<p>Un</p>"}}
            << QStringList{Avertir("LE LIVRE N'A PAS DE PAGE « index.html » : SA FENÊTRE S'OUVRE SUR SA PAGE 0, QUI "
                                   "SERA BLANCHE ; AJOUTEZ-LA, AVEC LA TABLE DE SES PAGES !")}
            << 1;
        // Both links to page 999, from the index and from page 1, share one line quoting the last
        // page, 2. The link to page 2 passes.
        QTest::newRow("links to a page past the last")
            << Fichiers{{"index.html", "<p><a href=\"l.php?p=999\">fin</a> <a href=\"l.php?p=2\">deux</a></p>"},
                        {"001.html", "<p>Un <a href=\"l.php?p=999\">fin</a></p>"}, {"002.html", "<p>Deux</p>"}}
            << QStringList{Avertir("LES 2 LIENS VERS LA PAGE 999, DE « index.html » À « 001.html », NE MÈNENT À AUCUNE "
                                   "PAGE : LE LIVRE S'ARRÊTE À LA PAGE 2, ET SA FENÊTRE NE LES SUIVRA PAS ; "
                                   "CORRIGEZ-LES !")}
            << 2;
        // Links written as HTML allows, read as the book's window reads
        // them.
        QTest::newRow("page links written as HTML allows")
            << Fichiers{{"index.html", "<p><A HREF='l.php?p=999'>fin</A> <a href=l.php?p=2>deux</a> "
                                       "<a href = \"l.php?p=1\">un</a></p>"},
                        {"001.html", "<p>Un</p>"}, {"002.html", "<p>Deux</p>"}}
            << QStringList{Avertir("LE LIEN DE « index.html » VERS LA PAGE 999 NE MÈNE À AUCUNE PAGE : LE LIVRE "
                                   "S'ARRÊTE À LA PAGE 2, ET SA FENÊTRE NE SUIVRA PAS CE LIEN ; CORRIGEZ-LE !")}
            << 2;
        // "l.php?b=CODE&p=5": that page of another book, which its window
        // opens; a code that names no book, the window says so.
        QTest::newRow("links to other books")
            << Fichiers{{"index.html", "<p><a href=\"l.php?b=SP_CSP&p=5\">Patrick</a> "
                                       "<a href=\"l.php?b=AUTRE&amp;p=5\">autre</a> "
                                       "<a href=\"l.php?b=JA_TVR&p=1\">un</a> "
                                       "<a href=\"l.php?b=JA_TVR&p=999\">fin</a></p>"},
                        {"001.html", "<p>Un <a href=\"l.php?b=AUTRE&p=1\">autre</a></p>"}}
            << QStringList{Avertir("LES 2 LIENS VERS LE LIVRE « AUTRE », DE « index.html » À « 001.html », NE "
                                   "MÈNENT À AUCUN LIVRE : AUCUN LIVRE DE LA BIBLIOTHÈQUE NE PORTE CE CODE, ET SA "
                                   "FENÊTRE LE DIRA ; CORRIGEZ LEUR CODE : CELUI D'UN LIVRE DE LA BIBLIOTHÈQUE, OU "
                                   "AUCUN POUR UNE PAGE DE CE LIVRE (RETIREZ « b=AUTRE ») !"),
                           Avertir("LE LIEN DE « index.html » VERS LA PAGE 999 NE MÈNE À AUCUNE PAGE : LE LIVRE "
                                   "S'ARRÊTE À LA PAGE 1, ET SA FENÊTRE NE SUIVRA PAS CE LIEN ; CORRIGEZ-LE !")}
            << 1;
        // Links written as files are advised by page number when the name is one: "002.html" and
        // "./002.html" give "l.php?p=2", and "index.html" gives "l.php?p=0". An unknown name gets
        // the "l.php?p=" template. The fragment "#n1" passes.
        QTest::newRow("page links written as files")
            << Fichiers{{"index.html", "<p><a href=\"002.html\">deux</a> <a href='./002.html'>deux</a> "
                                       "<a href=\"chapitres/intro.html\">intro</a></p>"},
                        {"001.html", "<p>Un <a HREF=\"index.html\">table</a> <a href=\"#n1\">note</a></p>"},
                        {"002.html", "<p>Deux</p>"}}
            << QStringList{Avertir("LE LIEN DE « index.html » VERS « 002.html » NE MÈNE À AUCUNE PAGE : AUCUNE "
                                   "FENÊTRE NE SUIT UN LIEN ÉCRIT COMME UN NOM DE FICHIER ; ÉCRIVEZ-LE « l.php?p=2 » !"),
                           Avertir("LE LIEN DE « index.html » VERS « ./002.html » NE MÈNE À AUCUNE PAGE : AUCUNE "
                                   "FENÊTRE NE SUIT UN LIEN ÉCRIT COMME UN NOM DE FICHIER ; ÉCRIVEZ-LE « l.php?p=2 » !"),
                           Avertir("LE LIEN DE « index.html » VERS « chapitres/intro.html » NE MÈNE À AUCUNE PAGE : "
                                   "AUCUNE FENÊTRE NE SUIT UN LIEN ÉCRIT COMME UN NOM DE FICHIER ; ÉCRIVEZ-LE "
                                   "« l.php?p= » SUIVI DU NUMÉRO DE LA PAGE !"),
                           Avertir("LE LIEN DE « 001.html » VERS « index.html » NE MÈNE À AUCUNE PAGE : AUCUNE "
                                   "FENÊTRE NE SUIT UN LIEN ÉCRIT COMME UN NOM DE FICHIER ; ÉCRIVEZ-LE « l.php?p=0 » !")}
            << 2;
        // Only the link naming the unknown dictionary code gets a line; the link with the code DIC
        // does not.
        QTest::newRow("a link to a dictionary of no code")
            << Fichiers{{"index.html", "<p><a href=\"d.php?d=DIX&e=A/ABBA.html\">Abba</a> "
                                       "<a href=\"d.php?d=DIC&e=A/ABBA.html\">Abba</a></p>"},
                        {"001.html", "<p>Un</p>"}}
            << QStringList{Avertir("LE LIEN DE « index.html » VERS LE DICTIONNAIRE « DIX » NE MÈNE À AUCUN "
                                   "DICTIONNAIRE : AUCUN NE PORTE CE CODE, ET SA FENÊTRE LE DIRA ; CORRIGEZ LE CODE !")}
            << 1;
        // The entries of its glossary, shown by the glossary window, not
        // the book's: a page link there names its book.
        QTest::newRow("links of its glossary's entries")
            << Fichiers{{"index.html", "<p><a href=\"glossaire/Agape.html\">agapè</a></p>"},
                        {"001.html", "<p>Un</p>"}, {"002.html", "<p>Deux</p>"},
                        {"glossaire/Agape.html", "<p><a href=\"l.php?p=2\">2</a> <a href=\"l.php?b=JA_TVR&p=1\">1</a> "
                                                 "<a href=\"l.php?b=JA_TVR&p=9\">9</a> <a href=\"../002.html\">2</a> "
                                                 "<a href=\"Eros.html\">éros</a></p>"},
                        {"glossaire/Eros.html", "<p>\xc3\x89ros</p>"}}
            << QStringList{Avertir("LE LIEN DE « index.html » VERS « glossaire/Agape.html » NE MÈNE À AUCUNE PAGE : "
                                   "AUCUNE FENÊTRE NE SUIT UN LIEN ÉCRIT COMME UN NOM DE FICHIER ; ÉCRIVEZ-LE "
                                   "« i.php?b=JA_TVR&g=Agape » !"),
                           Avertir("LE LIEN DE « glossaire/Agape.html » VERS LA PAGE 2 NE MÈNE À AUCUNE PAGE : IL NE "
                                   "NOMME PAS SON LIVRE, ET SEULE LA FENÊTRE D'UN LIVRE SUIT UN TEL LIEN, VERS SES "
                                   "PROPRES PAGES ; ÉCRIVEZ-LE « l.php?b=JA_TVR&p=2 » !"),
                           Avertir("LE LIEN DE « glossaire/Agape.html » VERS LA PAGE 9 NE MÈNE À AUCUNE PAGE : LE "
                                   "LIVRE S'ARRÊTE À LA PAGE 2, ET SA FENÊTRE S'OUVRIRA SUR SA PAGE 0 ; CORRIGEZ-LE !"),
                           Avertir("LE LIEN DE « glossaire/Agape.html » VERS « ../002.html » NE MÈNE À AUCUNE PAGE : "
                                   "AUCUNE FENÊTRE NE SUIT UN LIEN ÉCRIT COMME UN NOM DE FICHIER ; ÉCRIVEZ-LE "
                                   "« l.php?b=JA_TVR&p=2 » !"),
                           Avertir("LE LIEN DE « glossaire/Agape.html » VERS « Eros.html » NE MÈNE À AUCUNE PAGE : "
                                   "AUCUNE FENÊTRE NE SUIT UN LIEN ÉCRIT COMME UN NOM DE FICHIER ; ÉCRIVEZ-LE "
                                   "« i.php?b=JA_TVR&g=Eros » !")}
            << 2;
        // A book of no code from a page and from a glossary entry: the
        // advice differs, a line each.
        QTest::newRow("links to a book of no code, from a page and from its glossary")
            << Fichiers{{"index.html", "<p><a href=\"l.php?b=AUTRE&p=1\">autre</a></p>"}, {"001.html", "<p>Un</p>"},
                        {"glossaire/Agape.html", "<p><a href=\"l.php?b=AUTRE&p=1\">autre</a></p>"}}
            << QStringList{Avertir("LE LIEN DE « index.html » VERS LE LIVRE « AUTRE » NE MÈNE À AUCUN LIVRE : AUCUN "
                                   "LIVRE DE LA BIBLIOTHÈQUE NE PORTE CE CODE, ET SA FENÊTRE LE DIRA ; CORRIGEZ LE "
                                   "CODE : CELUI D'UN LIVRE DE LA BIBLIOTHÈQUE, OU AUCUN POUR UNE PAGE DE CE LIVRE "
                                   "(RETIREZ « b=AUTRE ») !"),
                           Avertir("LE LIEN DE « glossaire/Agape.html » VERS LE LIVRE « AUTRE » NE MÈNE À AUCUN "
                                   "LIVRE : AUCUN LIVRE DE LA BIBLIOTHÈQUE NE PORTE CE CODE, ET SA FENÊTRE LE DIRA ; "
                                   "CORRIGEZ LE CODE : CELUI D'UN LIVRE DE LA BIBLIOTHÈQUE (« JA_TVR » POUR CELUI-CI) !")}
            << 1;
        // A script name in capitals is named once per spelling: "L.php" and "I.PHP" each get a
        // line. A fragment ahead of "b=SP_CSP" is advised moved to the end.
        QTest::newRow("links in capitals, and a fragment ahead of a link's keys")
            << Fichiers{{"index.html", "<p><a href=\"L.php?p=1\">un</a> <a href=\"l.php?p=1#n&b=SP_CSP\">un</a></p>"},
                        {"001.html", "<p>Un <a href=\"I.PHP?b=JA_TVR&g=Agape\">agapè</a></p>"},
                        {"glossaire/Agape.html", "<p>Agapè</p>"}}
            << QStringList{Avertir("LE LIEN DE « index.html » « L.php?p=1 » NE MÈNE À AUCUNE PAGE : AUCUNE FENÊTRE NE "
                                   "SUIT UN LIEN DONT « L.php » N'EST PAS ÉCRIT EN MINUSCULES ; ÉCRIVEZ-LE « l.php?p=1 » "
                                   "!"),
                           Avertir("LE LIEN DE « index.html » « l.php?p=1#n&b=SP_CSP » NE MÈNE PAS OÙ IL LE DIT : SON "
                                   "« # » Y OUVRE UNE PLACE DANS LA PAGE, « #n », ET AUCUNE FENÊTRE NE LIT SES CLÉS "
                                   "« b=SP_CSP », QUI LA SUIVENT ; ÉCRIVEZ-LE « l.php?p=1&b=SP_CSP#n » !"),
                           Avertir("LE LIEN DE « 001.html » « I.PHP?b=JA_TVR&g=Agape » NE MÈNE À AUCUNE PAGE : "
                                   "AUCUNE FENÊTRE NE SUIT UN LIEN DONT « I.PHP » N'EST PAS ÉCRIT EN MINUSCULES ; "
                                   "ÉCRIVEZ-LE « i.php?b=JA_TVR&g=Agape » !")}
            << 1;
        // Links that do not name all their window needs, two of each
        // spelling: a line each, said of both.
        QTest::newRow("links that lack what their window needs, two of each")
            << Fichiers{{"index.html", "<p><a href=\"d.php?e=A/AARON.html\">1</a> <a href=\"d.php?d=DIC\">2</a> "
                                       "<a href=\"i.php?b=JA_TVR\">3</a> <a href=\"i.php?x=Agape\">4</a></p>"},
                        {"001.html", "<p><a href=\"d.php?e=A/AARON.html\">1</a> <a href=\"d.php?d=DIC\">2</a> "
                                     "<a href=\"i.php?b=JA_TVR\">3</a> <a href=\"i.php?x=Agape\">4</a></p>"},
                        {"glossaire/Agape.html", "<p>Agap\xc3\xa8</p>"}}
            << QStringList{Avertir("LES 2 LIENS « d.php?e=A/AARON.html », DE « index.html » À « 001.html », NE MÈNENT "
                                   "À AUCUN DICTIONNAIRE : ILS NE NOMMENT PAS LEUR DICTIONNAIRE, CE QUE LEUR FENÊTRE "
                                   "DIRA ; NOMMEZ-Y LE DICTIONNAIRE : « d.php?d= » SUIVI DE SON CODE, PUIS "
                                   "« &e=A/AARON.html » !"),
                           Avertir("LES 2 LIENS « d.php?d=DIC », DE « index.html » À « 001.html », NE MÈNENT À AUCUN "
                                   "ARTICLE : ILS NE NOMMENT PAS LEUR ARTICLE, CE QUE LEUR FENÊTRE DIRA ; NOMMEZ-Y "
                                   "L'ARTICLE : « d.php?d=DIC&e= » SUIVI DU DOSSIER ET DU NOM DE L'ARTICLE !"),
                           Avertir("LES 2 LIENS « i.php?b=JA_TVR », DE « index.html » À « 001.html », NE MÈNENT À "
                                   "AUCUNE ENTRÉE DE GLOSSAIRE : ILS NE NOMMENT PAS LEUR ENTRÉE, CE QUE LEUR FENÊTRE "
                                   "DIRA ; NOMMEZ-Y L'ENTRÉE : « i.php?b=JA_TVR&g= » SUIVI DE SON NOM !"),
                           Avertir("LES 2 LIENS « i.php?x=Agape », DE « index.html » À « 001.html », NE MÈNENT À AUCUNE "
                                   "ENTRÉE DE GLOSSAIRE : ILS NE NOMMENT PAS LEUR LIVRE ET LEUR ENTRÉE PAR LEURS CLÉS, "
                                   "CE QUE LEUR FENÊTRE DIRA ; NOMMEZ-Y LE LIVRE ET L'ENTRÉE : « i.php?b= » SUIVI DU "
                                   "CODE DU LIVRE, PUIS « &g= » SUIVI DU NOM DE L'ENTRÉE !")}
            << 1;
        // "004.txt" is named because its name reads as page 4, and it is advised as "004.html".
        // "notes.txt" draws no line.
        QTest::newRow("a page written as text")
            << Pages(3) + Fichiers{{"004.txt", "Quatre"}, {"notes.txt", "notes"}}
            << QStringList{Avertir("LE FICHIER « 004.txt » EST LAISSÉ HORS DE L'ARCHIVE, CAR UNE PAGE DE LIVRE EST UNE "
                                   "PAGE HTML : AUCUNE FENÊTRE NE MONTRERA CETTE PAGE ; ÉCRIVEZ-LA EN HTML SOUS "
                                   "« 004.html » (PAGE 4) !")}
            << 3;
    }
    void livre()
    {
        QFETCH(Fichiers, fichiers);
        QFETCH(QStringList, lignes);
        QFETCH(int, pages);
        // The catalogue's count of 160 is checked first. The rows then show that the compiled
        // container, not the catalogue, sets the count.
        const int livre = 1;  // JA_TVR, 160 pages in the catalogue
        QCOMPARE(data::NombreChapitreBook(livre), 160);
        int resultat = -1;
        // The compile must succeed in every row: even the warned cases write the book.
        const QString journal = Compiler(4, racine.path() + "/l", fichiers, data::NomFichierBook(livre), resultat);
        QCOMPARE(resultat, int(outils::CompilationReussie));
        QCOMPARE(LignesJournal(journal), lignes);
        // NombrePagesBook must give the row's count. The page-link checks below take it as the
        // last page.
        QCOMPARE(bibliotheque::NombrePagesBook(livre), pages);
        // The last page is read and its link followed; none past it.
        QCOMPARE(bibliotheque::LirePageLien(QUrl::fromLocalFile(resDir + "/l*" + QString::number(pages)), livre, pages).page,
                 pages);
        QCOMPARE(bibliotheque::LirePageLien(QUrl::fromLocalFile(resDir + "/l*" + QString::number(pages + 1)), livre, pages)
                     .page,
                 -1);
        // Only a book of at least 165 pages holds the searched word. Smaller rows skip the
        // page-170 read and the search.
        if (pages >= 165) {
            // Page 170 lies past the catalogue's 160, so reading it shows that the chapter reader
            // follows the container's count.
            QVERIFY(data::LireChapitreLivre(livre, 170).contains("Page 170."));
            // "Zachée" appears only on page 165 of Pages(n), so the search must find exactly one
            // hit.
            const find::RechercheLivre r = find::RechercherLivre(livre, QString::fromUtf8("Zachée"), 1);
            QCOMPARE(int(r.issue), int(find::IssueRechercheLivre::Trouve));
            QCOMPARE(r.total, qint64(1));
        }
    }

    // Where a page stops being UTF-8, wherever the fault stands among the
    // bytes passed eight at a time: the address the refusal names, -1 for
    // a page that is UTF-8 throughout.
    void horsUtf8_data()
    {
        QTest::addColumn<QByteArray>("contenu");
        QTest::addColumn<int>("adresse");
        // All the addresses below are counted from this 22-byte prefix. A fault right after it is
        // at 22, and after one more byte at 23.
        const QByteArray ascii = "<p>Au commencement</p>";  // 22 bytes
        const QByteArray e = "\xc3\xa9";
        QTest::newRow("empty") << QByteArray() << -1;
        QTest::newRow("ASCII, a word and its tail") << ascii << -1;
        // Mixed two- and three-byte characters around the ASCII runs are valid UTF-8, so -1 is
        // expected: no line.
        QTest::newRow("accents everywhere") << QByteArray(e + "t" + e + ascii + e + e + "\xe2\x80\xaf" + ascii + e) << -1;
        // A four-byte character that ends the content exactly is valid and must not be mistaken
        // for one cut short.
        QTest::newRow("four bytes, the last character") << QByteArray(ascii + "\xf0\x9f\x93\x96") << -1;
        // A fault in the very first byte gives address 0.
        QTest::newRow("Latin-1, first byte") << QByteArray("\xe9t\xe9") << 0;
        // The prefix plus "p" is 23 bytes, so the bad byte is at 23.
        QTest::newRow("Latin-1 after two words") << QByteArray(ascii + "p\xe8re") << 23;
        // "<p>abcdefgh" is 11 bytes, one 8-byte block and 3 more. The fault sits in the tail past
        // the last whole block, at 11.
        QTest::newRow("Latin-1 in the tail") << QByteArray("<p>abcdefgh\xe8") << 11;
        // A valid two-byte character after the prefix takes bytes 22 and 23, so the bad byte that
        // follows is at 24.
        QTest::newRow("Latin-1 after an accent") << QByteArray(ascii + e + "\xe8") << 24;
        // A lead byte with nothing after it is reported at its own address, 22, not at the end of
        // the content.
        QTest::newRow("an accent cut at the end") << QByteArray(ascii + "\xc3") << 22;
        // A lead byte followed by ASCII is reported at the lead byte, 22, not at the ASCII byte
        // that should have continued it.
        QTest::newRow("an accent whose second byte is ASCII") << QByteArray(ascii + "\xc3" + "abcdefgh") << 22;
        QTest::newRow("overlong") << QByteArray(ascii + "\xc0\xaf" + ascii) << 22;
        // A three-byte sequence cut after two bytes is reported at its first byte, 22.
        QTest::newRow("three bytes cut short") << QByteArray(ascii + "\xe2\x80" + ascii) << 22;
        QTest::newRow("overlong on three bytes") << QByteArray(ascii + "\xe0\x80\xaf") << 22;
        QTest::newRow("surrogate") << QByteArray(ascii + "\xed\xa0\x80" + ascii) << 22;
        QTest::newRow("past U+10FFFF") << QByteArray(ascii + "\xf4\x90\x80\x80") << 22;
        // Two prefixes make 44 bytes. A continuation byte with no lead is reported where it
        // stands, at 44.
        QTest::newRow("a lone continuation byte") << QByteArray(ascii + ascii + "\x80") << 44;
    }
    void horsUtf8()
    {
        QFETCH(QByteArray, contenu);
        QFETCH(int, adresse);
        // The content is checked as if it were A/ABBA.html of a module in "/m". The result is an
        // empty string when the content is valid UTF-8 throughout.
        const QString ligne = outils::compilation::TexteHorsUtf8("/m", "/m/A/ABBA.html", contenu);
        if (adresse < 0) {
            QCOMPARE(ligne, QString());
            return;
        }
        // The line must name the exact address. The whole line is printed on failure to show which
        // address the check gave.
        QVERIFY2(ligne.contains(QString::fromUtf8("À L'ADRESSE %1 N'EN EST PAS").arg(adresse)), qPrintable(ligne));
        // The byte at that address is printed as two upper-case hex digits, padded with a zero. A
        // blank follows in the check, so a longer hex run cannot match by its prefix.
        const QString octet = QString::number(uchar(contenu.at(adresse)), 16).toUpper().rightJustified(2, '0');
        QVERIFY2(ligne.contains(QStringLiteral("L'OCTET 0x") + octet + ' '), qPrintable(ligne));
    }

    // A link to an entry of the book's glossary written as a file: the log
    // says the link to write, and that link, as the filter writes it into
    // a page, reaches the entry, whatever its name holds.
    void conseilGlossaire_data()
    {
        QTest::addColumn<QString>("entree");
        QTest::addColumn<QString>("conseil");
        // A '#' would open the link's fragment.
        QTest::newRow("a name with #") << "C#" << "i.php?b=JA_TVR&g=C%23";
    }
    void conseilGlossaire()
    {
        QFETCH(QString, entree);
        QFETCH(QString, conseil);
        const int livre = 1;  // JA_TVR
        // The glossary file's name keeps its '#' as written: "glossaire/C#.html".
        const QByteArray fichier = "glossaire/" + entree.toUtf8() + ".html";
        // As an address writes a file's name: its '#' as "%23".
        const QByteArray href = QByteArray(fichier).replace("#", "%23");
        int resultat = -1;
        // The book holds only its index, which links to the entry as a file, and the entry itself.
        // That link is the only thing the log can name.
        const QString journal = Compiler(4, racine.path() + "/l",
                                         Fichiers{{"index.html", "<p><a href=\"" + href + "\">x</a></p>"},
                                                  {QString::fromUtf8(fichier), "<p>Texte</p>"}},
                                         data::NomFichierBook(livre), resultat);
        QCOMPARE(resultat, int(outils::CompilationReussie));
        const QString ligne = Avertir("LE LIEN DE « index.html » VERS « %1 » NE MÈNE À AUCUNE PAGE : AUCUNE FENÊTRE NE "
                                      "SUIT UN LIEN ÉCRIT COMME UN NOM DE FICHIER ; ÉCRIVEZ-LE « %2 » !")
                                  .arg(QString::fromUtf8(href), conseil);
        QCOMPARE(LignesJournal(journal), QStringList{ligne});
        // The advice is followed as a page writes it. The dispatcher must decide a book glossary
        // entry of book 1 named "C#": the "%23" is read back as '#'.
        const lien::Decision d =
            lien::Decider(lien::UrlDansPage(QString::fromUtf8(Substituer(conseil.toUtf8()))), "111111111");
        QCOMPARE(int(d.genre), int(lien::Genre::GlossaireLivre));
        QCOMPARE(d.module, livre);
        QCOMPARE(QString::fromUtf8(d.texte), entree);
        // The entry's file must be found under the decoded name, proving the advice reaches the
        // stored "glossaire/C#.html".
        QVERIFY(!data::LireFichier(data::NomFichierBook(livre), "glossaire/" + d.texte + ".html").isNull());
    }

    // A glossary link of the author's dictionary to an installed module's
    // glossary, whose entry's name holds a '#' written as it is: the '#'
    // opens the link's fragment, and every window reads the name up to it.
    // The log says the link to write, its '#' written "%23"; written so,
    // it compiles without a line, and the dispatcher and the windows that
    // follow links in place read it as that entry. A '#' after a name the
    // glossary holds is left alone.
    void dieseDeGlossaire_data()
    {
        QTest::addColumn<int>("type");    // of the module whose glossary it is
        QTest::addColumn<int>("module");
        QTest::addColumn<QByteArray>("lien");
        QTest::addColumn<QString>("ligne");  // empty: none
        QTest::addColumn<QByteArray>("conseil");

        // The window reads the entry's name up to the '#'. The line therefore quotes "NOTE " with
        // its trailing blank, which is why two blanks stand before the closing «».
        const char* const diese = "LE LIEN DE « A/ABBA.html » « %1 » NE MÈNE PAS OÙ IL LE DIT : SON « # » Y OUVRE UNE "
                                  "PLACE DANS LA PAGE, ET AUCUNE FENÊTRE N'Y LIT DU NOM DE L'ENTRÉE « NOTE #2 » QUE "
                                  "« NOTE  » ; ÉCRIVEZ-LE « %2 » !";
        // In the advice the '#' becomes "%232": "%23" for the sign, followed by the entry's "2".
        QTest::newRow("a version's glossary")
            << 1 << 31 << QByteArray("g.php?v=KJV&g=NOTE #2")
            << Avertir(diese).arg("g.php?v=KJV&g=NOTE #2", "g.php?v=KJV&g=NOTE %232")
            << QByteArray("g.php?v=KJV&g=NOTE %232");
        QTest::newRow("a commentary's glossary")
            << 2 << 26 << QByteArray("h.php?c=SCO&f=NOTE #2")
            << Avertir(diese).arg("h.php?c=SCO&f=NOTE #2", "h.php?c=SCO&f=NOTE %232")
            << QByteArray("h.php?c=SCO&f=NOTE %232");
        QTest::newRow("a book's glossary")
            << 4 << 1 << QByteArray("i.php?b=JA_TVR&g=NOTE #2")
            << Avertir(diese).arg("i.php?b=JA_TVR&g=NOTE #2", "i.php?b=JA_TVR&g=NOTE %232")
            << QByteArray("i.php?b=JA_TVR&g=NOTE %232");
        // The advice keeps the keys in the order written and only rewrites the entry's value.
        QTest::newRow("a version's glossary, its keys in another order")
            << 1 << 31 << QByteArray("g.php?g=NOTE #2&v=KJV")
            << Avertir(diese).arg("g.php?g=NOTE #2&v=KJV", "g.php?g=NOTE %232&v=KJV")
            << QByteArray("g.php?g=NOTE %232&v=KJV");
        // "Agape" is in the glossary, so "#sens" is a place within it. No line and no advice are
        // expected, and the test stops after the first compile.
        QTest::newRow("a place after a name the glossary holds")
            << 1 << 31 << QByteArray("g.php?v=KJV&g=Agape#sens") << QString() << QByteArray();
    }
    void dieseDeGlossaire()
    {
        QFETCH(int, type);
        QFETCH(int, module);
        QFETCH(QByteArray, lien);
        QFETCH(QString, ligne);
        QFETCH(QByteArray, conseil);
        // The installed module's container is chosen by type, with the same mapping Suivi uses to
        // look up a glossary entry.
        const QString conteneur = type == 1 ? data::NomFichierVersion(module)
            : type == 2                     ? data::NomFichierCommentaire(module)
                                            : data::NomFichierBook(module);
        int resultat = -1;
        // The module holds both entries. A book's first file is its index; the others get a first
        // chapter, so the compile has a text page.
        const QString installe =
            Compiler(type, racine.path() + "/module",
                     Fichiers{{"glossaire/NOTE #2.html", "<p>La deuxième note.</p>"},
                              {"glossaire/Agape.html", "<p>L'amour.</p>"},
                              {type == 4 ? "index.html" : "GEN/001.html", "<p><v/>Au commencement.</p>"}},
                     conteneur, resultat);
        QVERIFY2(resultat == int(outils::CompilationReussie), qPrintable(installe));
        // Each call recompiles the dictionary with A/ABBA.html linking to `href`. A refused
        // compile returns the whole log as one element, so it never matches an empty or one-line
        // expectation.
        const auto article = [&](const QByteArray& href) {
            int code = -1;
            const QString journal = Compiler(3, racine.path() + "/d",
                                             Fichiers{{"index.html", "<p>Index</p>"},
                                                      {"A/ABBA.html", "<p><a href=\"" + href + "\">note</a></p>"}},
                                             data::NomFichierDictionnaire(numeroDictionnaire), code);
            return code == int(outils::CompilationReussie) ? LignesJournal(journal) : QStringList{journal};
        };
        // A sound link gives no line; a link with a bare '#' gives exactly the line the row
        // builds.
        QCOMPARE(article(lien), ligne.isEmpty() ? QStringList() : QStringList{ligne});
        if (conseil.isEmpty())
            return;
        // The advised link, with its "%23", must compile without a line.
        QCOMPARE(article(conseil), QStringList());
        const QUrl url = lien::UrlDansPage(QString::fromUtf8(Substituer(conseil)));
        // The dispatcher must decide the installed module and the full name "NOTE #2", with the
        // '#' restored, and the in-place navigation below must agree.
        const lien::Decision d = lien::Decider(url, "111111111");
        QVERIFY(d.valide);
        QCOMPARE(d.module, module);
        QCOMPARE(d.texte, QByteArray("NOTE #2"));
        const navigation::DecisionEnPlace e = navigation::DeciderEnPlace(url);
        QVERIFY(e.valide);
        QCOMPARE(e.module, module);
        QCOMPARE(e.texte, QByteArray("NOTE #2"));
        // The entry file must be found under the decoded name, tying the decision to what the
        // module actually stores.
        QVERIFY(!data::LireFichier(conteneur, "glossaire/" + d.texte + ".html").isNull());
    }

    // A link with more than one fault, or one that leads nowhere, written
    // in an article of the author's dictionary or a page of his book: the
    // log names it once, with the link to write mended of all of it at
    // once (where it asks the author's words, the link to begin with), and
    // that link, written to the letter (`suivi`, the author's words added
    // where asked), compiles without a line and leads every window to the
    // entry, the article or the passage it names.
    void conseilEntier_data()
    {
        QTest::addColumn<bool>("livre");  // written in a page of the book, not in an article
        QTest::addColumn<QByteArray>("lien");
        QTest::addColumn<QString>("ligne");
        QTest::addColumn<QByteArray>("suivi");
        // Both builders fill %1 with the page that holds the link: A/ABBA.html in the dictionary,
        // 001.html in the book.
        const auto article = [](const char* texte) { return Avertir(texte).arg("A/ABBA.html"); };
        const auto page = [](const char* texte) { return Avertir(texte).arg("001.html"); };

        // Told to write a link that the next compilation named again.
        QTest::newRow("the dictionary's key empty, the article's in capitals")
            << false << QByteArray("d.php?d=&amp;E=P/PÈRE.html")
            << article("LE LIEN DE « %1 » « d.php?d=&amp;E=P/PÈRE.html » NE MÈNE À AUCUNE PAGE : AUCUNE FENÊTRE NE LIT "
                       "SA CLÉ « E= », QUI N'EST PAS ÉCRITE EN MINUSCULE ; ÉCRIVEZ-LE « d.php?d=DIC&e=P/PÈRE.html » !")
            << QByteArray("d.php?d=DIC&e=P/PÈRE.html");
        // Written in a book's page, the link cannot be advised with DIC, since the line names no
        // dictionary to use. It is told to name one, and `suivi` supplies "DIC".
        QTest::newRow("the same in a page of a book, which names no dictionary")
            << true << QByteArray("d.php?d=&amp;E=P/PÈRE.html")
            << page("LE LIEN DE « %1 » « d.php?d=&amp;E=P/PÈRE.html » NE MÈNE À AUCUNE PAGE : AUCUNE FENÊTRE NE LIT SA "
                    "CLÉ « E= », QUI N'EST PAS ÉCRITE EN MINUSCULE ; NOMMEZ-Y LE DICTIONNAIRE : « d.php?d= » SUIVI DE SON "
                    "CODE, PUIS « &e=P/PÈRE.html » !")
            << QByteArray("d.php?d=DIC&e=P/PÈRE.html");
        // One line covers both faults: the repeated "v=" is dropped and the '#' is written "%23"
        // in the single advised link.
        QTest::newRow("a version's key twice, a '#' in the entry's name")
            << false << QByteArray("g.php?v=KJV&amp;v=KJV&amp;g=NOTE #2")
            << article("LE LIEN DE « %1 » « g.php?v=KJV&amp;v=KJV&amp;g=NOTE #2 » NE MÈNE PAS OÙ IL LE DIT : IL ÉCRIT 2 "
                       "FOIS SA CLÉ « v= », ET AUCUNE FENÊTRE NE LIT PAR SES CLÉS UN LIEN QUI EN RÉPÈTE UNE ; ÉCRIVEZ-LE "
                       "« g.php?v=KJV&g=NOTE %232 » !")
            << QByteArray("g.php?v=KJV&g=NOTE %232");
        // With both values empty, the line asks for the article and gives the template with DIC
        // filled in. `suivi` is the link an author would write from it.
        QTest::newRow("the dictionary's key and the article's empty")
            << false << QByteArray("d.php?d=&amp;e=")
            << article("LE LIEN DE « %1 » « d.php?d=&amp;e= » NE MÈNE À AUCUN DICTIONNAIRE : IL NE NOMME PAS SON "
                       "DICTIONNAIRE NI SON ARTICLE, CE QUE SA FENÊTRE DIRA ; NOMMEZ-Y L'ARTICLE : « d.php?d=DIC&e= » "
                       "SUIVI DU DOSSIER ET DU NOM DE L'ARTICLE !")
            << QByteArray("d.php?d=DIC&e=P/PÈRE.html");
        // With the script name in capitals, the line names that fault first. It still gives the
        // template for the missing article, not a quoted link.
        QTest::newRow("the same, its letter in capitals")
            << false << QByteArray("D.PHP?d=&amp;e=")
            << article("LE LIEN DE « %1 » « D.PHP?d=&amp;e= » NE MÈNE À AUCUNE PAGE : AUCUNE FENÊTRE NE SUIT UN LIEN "
                       "DONT « D.PHP » N'EST PAS ÉCRIT EN MINUSCULES ; NOMMEZ-Y L'ARTICLE : « d.php?d=DIC&e= » SUIVI DU "
                       "DOSSIER ET DU NOM DE L'ARTICLE !")
            << QByteArray("d.php?d=DIC&e=P/PÈRE.html");
        QTest::newRow("a '#' in the entry's name, the article's key in capitals, from a book")
            << true << QByteArray("g.php?v=KJV&amp;G=NOTE #2")
            << page("LE LIEN DE « %1 » « g.php?v=KJV&amp;G=NOTE #2 » NE MÈNE À AUCUNE PAGE : AUCUNE FENÊTRE NE LIT SA "
                    "CLÉ « G= », QUI N'EST PAS ÉCRITE EN MINUSCULE ; ÉCRIVEZ-LE « g.php?v=KJV&g=NOTE %232 » !")
            << QByteArray("g.php?v=KJV&g=NOTE %232");

        // Links that led nowhere, which no line named.
        QTest::newRow("a glossary entry followed by a '&'")
            << false << QByteArray("g.php?v=KJV&amp;g=MOT&amp;")
            << article("LE LIEN DE « %1 » « g.php?v=KJV&amp;g=MOT&amp; » NE MÈNE À AUCUNE ENTRÉE : SON « & » FINAL Y EST "
                       "LU COMME LA FIN DU NOM DE L'ENTRÉE, « MOT& », QUE SON GLOSSAIRE NE CONTIENT PAS, CE QUE SA "
                       "FENÊTRE DIRA ; ÉCRIVEZ-LE « g.php?v=KJV&g=MOT » !")
            << QByteArray("g.php?v=KJV&g=MOT");
        // A commentary glossary link with no commentary is told to name one. `suivi` fills in SCO,
        // whose glossary holds MOT.
        QTest::newRow("a commentary's glossary, no commentary named")
            << false << QByteArray("h.php?c=&amp;f=MOT")
            << article("LE LIEN DE « %1 » « h.php?c=&amp;f=MOT » NE MÈNE À AUCUNE ENTRÉE DE GLOSSAIRE : IL NE NOMME PAS "
                       "SON COMMENTAIRE, CE QUE SA FENÊTRE DIRA ; NOMMEZ-Y LE COMMENTAIRE : « h.php?c= » SUIVI DE SON "
                       "CODE, PUIS « &f=MOT » !")
            << QByteArray("h.php?c=SCO&f=MOT");
        // An unknown commentary code is told only to correct the code, so Suivi checks nothing
        // quoted. `suivi` uses SCO.
        QTest::newRow("a commentary's glossary, a code of none")
            << true << QByteArray("h.php?c=XYZ&amp;f=MOT")
            << page("LE LIEN DE « %1 » VERS LE COMMENTAIRE « XYZ » NE MÈNE À AUCUN COMMENTAIRE : AUCUN NE PORTE CE "
                    "CODE, ET SA FENÊTRE LE DIRA ; CORRIGEZ LE CODE !")
            << QByteArray("h.php?c=SCO&f=MOT");
        QTest::newRow("a version's glossary, no version named")
            << true << QByteArray("g.php?v=&amp;g=MOT")
            << page("LE LIEN DE « %1 » « g.php?v=&amp;g=MOT » NE MÈNE À AUCUNE ENTRÉE DE GLOSSAIRE : IL NE NOMME PAS SA "
                    "VERSION, CE QUE SA FENÊTRE DIRA ; NOMMEZ-Y LA VERSION : « g.php?v= » SUIVI DE SON CODE, PUIS "
                    "« &g=MOT » !")
            << QByteArray("g.php?v=KJV&g=MOT");
        QTest::newRow("a version's glossary, a code of none")
            << false << QByteArray("g.php?v=XYZ&amp;g=MOT")
            << article("LE LIEN DE « %1 » VERS LA VERSION « XYZ » NE MÈNE À AUCUNE VERSION : AUCUNE NE PORTE CE CODE, "
                       "ET SA FENÊTRE LE DIRA ; CORRIGEZ LE CODE !")
            << QByteArray("g.php?v=KJV&g=MOT");
        // An empty reference is told to name a passage, with JHN3.16 as the example. Suivi expects
        // that passage in every reference it follows.
        QTest::newRow("a reference that names none")
            << false << QByteArray("r.php?v=KJV&amp;r=")
            << article("LE LIEN DE « %1 » « r.php?v=KJV&amp;r= » NE MÈNE À AUCUN PASSAGE : IL NE NOMME PAS SA "
                       "RÉFÉRENCE, CE QUE SA FENÊTRE DIRA ; NOMMEZ-Y LE PASSAGE : « r.php?v=KJV&r= » SUIVI DE SA "
                       "RÉFÉRENCE, TELLE « JHN3.16 » !")
            << QByteArray("r.php?v=KJV&r=JHN3.16");
        QTest::newRow("a reference's version's key twice")
            << true << QByteArray("r.php?v=KJV&amp;v=KJV&amp;r=JHN3.16")
            << page("LE LIEN DE « %1 » « r.php?v=KJV&amp;v=KJV&amp;r=JHN3.16 » NE MÈNE PAS OÙ IL LE DIT : IL ÉCRIT 2 "
                    "FOIS SA CLÉ « v= », ET AUCUNE FENÊTRE NE LIT PAR SES CLÉS UN LIEN QUI EN RÉPÈTE UNE ; ÉCRIVEZ-LE "
                    "« r.php?v=KJV&r=JHN3.16 » !")
            << QByteArray("r.php?v=KJV&r=JHN3.16");
    }
    void conseilEntier()
    {
        QFETCH(bool, livre);
        QFETCH(QByteArray, lien);
        QFETCH(QString, ligne);
        QFETCH(QByteArray, suivi);
        // The modules the links name: a version and a commentary with
        // their glossaries, the author's dictionary.
        int resultat = -1;
        // Version 31 and commentary 26 are installed with the glossary entries the links name. A
        // failure prints the log.
        for (int type : {1, 2}) {
            const QString installe =
                Compiler(type, racine.path() + "/module",
                         Fichiers{{"glossaire/NOTE #2.html", "<p>La deuxième note.</p>"},
                                  {"glossaire/MOT.html", "<p>Le mot.</p>"},
                                  {"GEN/001.html", "<p><v/>Au commencement.</p>"}},
                         type == 1 ? data::NomFichierVersion(31) : data::NomFichierCommentaire(26), resultat);
            QVERIFY2(resultat == int(outils::CompilationReussie), qPrintable(installe));
        }
        // The dictionary is compiled on every call, so "d=DIC" links and P/PÈRE.html resolve. When
        // the link belongs in a book page, ABBA holds plain text and the book is compiled only if
        // the dictionary succeeded. The returned lines are then the book's.
        const auto compiler = [&](const QByteArray& href) {
            const QByteArray balise = "<p><a href=\"" + href + "\">voir</a></p>";
            const Fichiers dictionnaire{{"index.html", "<p>Index</p>"},
                                        {"A/ABBA.html", livre ? "<p>Abba</p>" : balise},
                                        {QString::fromUtf8("P/PÈRE.html"), "<p>Père</p>"}};
            int code = -1;
            QString journal =
                Compiler(3, racine.path() + "/d", dictionnaire, data::NomFichierDictionnaire(numeroDictionnaire), code);
            if (livre && code == int(outils::CompilationReussie))
                journal = Compiler(4, racine.path() + "/l",
                                   Fichiers{{"index.html", "<p>Table</p>"}, {"001.html", balise}},
                                   data::NomFichierBook(1), code);
            return code == int(outils::CompilationReussie) ? LignesJournal(journal) : QStringList{journal};
        };
        // Each row expects exactly one line: the faults of a link are named together, never one
        // line per fault.
        QCOMPARE(compiler(lien), QStringList{ligne});
        // Suivi then compiles the advice through the same lambda, so a book row's advice is
        // checked in a book page.
        Suivi(ligne, suivi, compiler);
    }

    // A link that leads nowhere or elsewhere than it says, for a value it
    // lacks or a '&' that ends it, written in a page of each kind of module
    // that a window shows (`lieu`: a Bible's chapter, a commentary's, an
    // article of the author's dictionary, a page of his book, an entry of
    // its glossary): the log names it with the link to write, or what to
    // write where that asks the author's words (`suivi` then holds them),
    // and that link, written to the letter, compiles without a line and
    // leads every window to what it names. A link the log leaves alone
    // (an empty `ligne`) is followed as it is.
    void lienPartout_data()
    {
        QTest::addColumn<QString>("lieu");
        QTest::addColumn<QByteArray>("lien");
        QTest::addColumn<QString>("ligne");
        QTest::addColumn<QByteArray>("suivi");
        // The places run from the chapters, which every row reaches, to the dictionary article,
        // the book page and the book glossary entry, which only rows marked `partout` reach.
        const QStringList lieux{"chapitre", "commentaire", "article", "page", "glossaire"};
        // The page each place holds the link in. The expected line's %1 is filled with it, so rows
        // must use these exact names.
        const QMap<QString, QString> fichiers{{"chapitre", "GEN/001.html"},
                                              {"commentaire", "GEN/001.html"},
                                              {"article", "A/ABBA.html"},
                                              {"page", "001.html"},
                                              {"glossaire", "glossaire/MOT.html"}};
        // `partout` false restricts a row to the Bible and commentary chapters.
        struct Cas {
            const char* nom;
            const char* lien;
            const char* ligne;  // "%1": the page; "%2": what to write where it depends on the page
            const char* suivi;
            bool partout;       // a row in every page, where the dictionary's and the book's were named too
        };
        // Rows with an empty expected line are links the log leaves alone. Suivi still follows
        // their `suivi` as written, so it must lead where the dispatcher decides.
        static const Cas cas[] = {
            // A '&' that ends the last value: read as the value's.
            {"a reference's version followed by a '&'", "r.php?r=JHN3.16&amp;v=KJV&amp;",
             "LE LIEN DE « %1 » « r.php?r=JHN3.16&amp;v=KJV&amp; » NE MÈNE PAS OÙ IL LE DIT : SON « & » FINAL Y EST LU "
             "COMME LA FIN DU CODE DE SA VERSION, « KJV& », QU'AUCUNE VERSION NE PORTE : SA FENÊTRE OUVRIRA LE PASSAGE "
             "DANS LA VERSION DU LECTEUR ; ÉCRIVEZ-LE « r.php?r=JHN3.16&v=KJV » !",
             "r.php?r=JHN3.16&v=KJV", true},
            {"a version's glossary entry followed by a '&'", "g.php?v=KJV&amp;g=MOT&amp;",
             "LE LIEN DE « %1 » « g.php?v=KJV&amp;g=MOT&amp; » NE MÈNE À AUCUNE ENTRÉE : SON « & » FINAL Y EST LU COMME "
             "LA FIN DU NOM DE L'ENTRÉE, « MOT& », QUE SON GLOSSAIRE NE CONTIENT PAS, CE QUE SA FENÊTRE DIRA ; "
             "ÉCRIVEZ-LE « g.php?v=KJV&g=MOT » !",
             "g.php?v=KJV&g=MOT", false},
            {"a version's code followed by a '&'", "g.php?g=MOT&amp;v=KJV&amp;",
             "LE LIEN DE « %1 » « g.php?g=MOT&amp;v=KJV&amp; » NE MÈNE À AUCUNE VERSION : SON « & » FINAL Y EST LU "
             "COMME LA FIN DU CODE DE SA VERSION, « KJV& », QU'AUCUNE VERSION NE PORTE, CE QUE SA FENÊTRE DIRA ; "
             "ÉCRIVEZ-LE « g.php?g=MOT&v=KJV » !",
             "g.php?g=MOT&v=KJV", true},
            {"a commentary's glossary entry followed by a '&'", "h.php?c=SCO&amp;f=MOT&amp;",
             "LE LIEN DE « %1 » « h.php?c=SCO&amp;f=MOT&amp; » NE MÈNE À AUCUNE ENTRÉE : SON « & » FINAL Y EST LU COMME "
             "LA FIN DU NOM DE L'ENTRÉE, « MOT& », QUE SON GLOSSAIRE NE CONTIENT PAS, CE QUE SA FENÊTRE DIRA ; "
             "ÉCRIVEZ-LE « h.php?c=SCO&f=MOT » !",
             "h.php?c=SCO&f=MOT", false},
            {"a commentary's code followed by a '&'", "h.php?f=MOT&amp;c=SCO&amp;",
             "LE LIEN DE « %1 » « h.php?f=MOT&amp;c=SCO&amp; » NE MÈNE À AUCUN COMMENTAIRE : SON « & » FINAL Y EST LU "
             "COMME LA FIN DU CODE DE SON COMMENTAIRE, « SCO& », QU'AUCUN COMMENTAIRE NE PORTE, CE QUE SA FENÊTRE DIRA ; "
             "ÉCRIVEZ-LE « h.php?f=MOT&c=SCO » !",
             "h.php?f=MOT&c=SCO", true},
            {"a book's glossary entry followed by a '&'", "i.php?b=JA_TVR&amp;g=MOT&amp;",
             "LE LIEN DE « %1 » « i.php?b=JA_TVR&amp;g=MOT&amp; » NE MÈNE À AUCUNE ENTRÉE : SON « & » FINAL Y EST LU "
             "COMME LA FIN DU NOM DE L'ENTRÉE, « MOT& », QUE SON GLOSSAIRE NE CONTIENT PAS, CE QUE SA FENÊTRE DIRA ; "
             "ÉCRIVEZ-LE « i.php?b=JA_TVR&g=MOT » !",
             "i.php?b=JA_TVR&g=MOT", false},
            {"a book's code followed by a '&'", "i.php?g=MOT&amp;b=JA_TVR&amp;",
             "LE LIEN DE « %1 » « i.php?g=MOT&amp;b=JA_TVR&amp; » NE MÈNE À AUCUN LIVRE : SON « & » FINAL Y EST LU "
             "COMME LA FIN DU CODE DE SON LIVRE, « JA_TVR& », QU'AUCUN LIVRE DE LA BIBLIOTHÈQUE NE PORTE, CE QUE SA "
             "FENÊTRE DIRA ; ÉCRIVEZ-LE « i.php?g=MOT&b=JA_TVR » !",
             "i.php?g=MOT&b=JA_TVR", true},
            {"a dictionary's article followed by a '&'", "d.php?d=DIC&amp;e=L/LUC.html&amp;",
             "LE LIEN DE « %1 » « d.php?d=DIC&amp;e=L/LUC.html&amp; » NE MÈNE À AUCUN ARTICLE : SON « & » FINAL Y EST "
             "LU COMME LA FIN DU NOM DE L'ARTICLE, « L/LUC.html& », QUE SON DICTIONNAIRE NE CONTIENT PAS, CE QUE SA "
             "FENÊTRE DIRA ; ÉCRIVEZ-LE « d.php?d=DIC&e=L/LUC.html » !",
             "d.php?d=DIC&e=L/LUC.html", true},
            {"a dictionary's code followed by a '&'", "d.php?e=L/LUC.html&amp;d=DIC&amp;",
             "LE LIEN DE « %1 » « d.php?e=L/LUC.html&amp;d=DIC&amp; » NE MÈNE À AUCUN DICTIONNAIRE : SON « & » FINAL Y "
             "EST LU COMME LA FIN DU CODE DE SON DICTIONNAIRE, « DIC& », QU'AUCUN DICTIONNAIRE NE PORTE, CE QUE SA "
             "FENÊTRE DIRA ; ÉCRIVEZ-LE « d.php?e=L/LUC.html&d=DIC » !",
             "d.php?e=L/LUC.html&d=DIC", true},
            {"a page's book followed by a '&'", "l.php?p=1&amp;b=JA_TVR&amp;",
             "LE LIEN DE « %1 » « l.php?p=1&amp;b=JA_TVR&amp; » NE MÈNE À AUCUN LIVRE : SON « & » FINAL Y EST LU COMME "
             "LA FIN DU CODE DE SON LIVRE, « JA_TVR& », QU'AUCUN LIVRE DE LA BIBLIOTHÈQUE NE PORTE, CE QUE SA FENÊTRE "
             "DIRA ; ÉCRIVEZ-LE « l.php?p=1&b=JA_TVR » !",
             "l.php?p=1&b=JA_TVR", true},
            // A value missing.
            {"a reference's version alone", "r.php?v=KJV",
             "LE LIEN DE « %1 » « r.php?v=KJV » NE MÈNE À AUCUN PASSAGE : IL NE NOMME PAS SA RÉFÉRENCE, CE QUE SA "
             "FENÊTRE DIRA ; NOMMEZ-Y LE PASSAGE : « r.php?v=KJV&r= » SUIVI DE SA RÉFÉRENCE, TELLE « JHN3.16 » !",
             "r.php?v=KJV&r=JHN3.16", true},
            {"a reference alone, in the reader's version", "r.php?r=JHN3.16", "", "r.php?r=JHN3.16", true},
            // A version's value that runs on past a '&' opening no pair,
            // up to the next one: its code names none, and the passage
            // opens in the reader's version.
            {"a reference's key of several letters", "r.php?v=KJV&amp;ref=JHN3.16",
             "LE LIEN DE « %1 » « r.php?v=KJV&amp;ref=JHN3.16 » NE MÈNE PAS OÙ IL LE DIT : SA FENÊTRE Y LIT LE CODE DE "
             "SA VERSION JUSQU'À LA CLÉ QUI SUIT, « KJV&re », QU'AUCUNE VERSION NE PORTE, ET OUVRIRA LE PASSAGE "
             "« JHN3.16 » DANS LA VERSION DU LECTEUR ; ÉCRIVEZ-LE « r.php?v=KJV&r=JHN3.16 » !",
             "r.php?v=KJV&r=JHN3.16", true},
            {"a reference's key after a blank", "r.php?v=KJV&amp; r=JHN3.16",
             "LE LIEN DE « %1 » « r.php?v=KJV&amp; r=JHN3.16 » NE MÈNE PAS OÙ IL LE DIT : SA FENÊTRE Y LIT LE CODE DE "
             "SA VERSION JUSQU'À LA CLÉ QUI SUIT, « KJV&  », QU'AUCUNE VERSION NE PORTE, ET OUVRIRA LE PASSAGE "
             "« JHN3.16 » DANS LA VERSION DU LECTEUR ; ÉCRIVEZ-LE « r.php?v=KJV&r=JHN3.16 » !",
             "r.php?v=KJV&r=JHN3.16", true},
            {"a reference's '&' written twice over", "r.php?v=KJV&amp;amp;r=JHN3.16",
             "LE LIEN DE « %1 » « r.php?v=KJV&amp;amp;r=JHN3.16 » NE MÈNE PAS OÙ IL LE DIT : SA FENÊTRE Y LIT LE CODE "
             "DE SA VERSION JUSQU'À LA CLÉ QUI SUIT, « KJV&amp; », QU'AUCUNE VERSION NE PORTE, ET OUVRIRA LE PASSAGE "
             "« JHN3.16 » DANS LA VERSION DU LECTEUR ; ÉCRIVEZ-LE « r.php?v=KJV&r=JHN3.16 » !",
             "r.php?v=KJV&r=JHN3.16", true},
            {"a reference's '&' written as an address writes it", "r.php?v=KJV%26r=JHN3.16",
             "LE LIEN DE « %1 » « r.php?v=KJV%26r=JHN3.16 » NE MÈNE PAS OÙ IL LE DIT : SA FENÊTRE Y LIT LE CODE DE SA "
             "VERSION JUSQU'À LA CLÉ QUI SUIT, « KJV& », QU'AUCUNE VERSION NE PORTE, ET OUVRIRA LE PASSAGE « JHN3.16 » "
             "DANS LA VERSION DU LECTEUR ; ÉCRIVEZ-LE « r.php?v=KJV&r=JHN3.16 » !",
             "r.php?v=KJV&r=JHN3.16", true},
            // Read by the place of its values, whatever their keys: the
            // King James, as always.
            {"a reference's other key", "r.php?x=KJV&amp;r=JHN3.16", "", "r.php?x=KJV&r=JHN3.16", true},
            // A code of no version up to the '&': the reader's version, as
            // for any code of none.
            {"a reference's code of none running on", "r.php?v=XYZ&amp;ref=JHN3.16", "", "r.php?v=XYZ&amp;ref=JHN3.16",
             true},
            {"a reference its window refuses", "r.php?v=KJV&amp;r=XYZ3.16",
             "LE LIEN DE « %1 » « r.php?v=KJV&amp;r=XYZ3.16 » NE MÈNE À AUCUN PASSAGE : SA FENÊTRE REFUSE SA "
             "RÉFÉRENCE « XYZ3.16 » : « NOM DE LIVRE INCORRECT ! » ; NOMMEZ-Y LE PASSAGE : « r.php?v=KJV&r= » SUIVI DE "
             "SA RÉFÉRENCE, TELLE « JHN3.16 » !",
             "r.php?v=KJV&r=JHN3.16", true},
            {"a version's glossary, no entry", "g.php?v=KJV",
             "LE LIEN DE « %1 » « g.php?v=KJV » NE MÈNE À AUCUNE ENTRÉE DE GLOSSAIRE : IL NE NOMME PAS SON ENTRÉE, CE "
             "QUE SA FENÊTRE DIRA ; NOMMEZ-Y L'ENTRÉE : « g.php?v=KJV&g= » SUIVI DE SON NOM !",
             "g.php?v=KJV&g=MOT", false},
            {"a commentary's glossary, no commentary", "h.php?f=MOT",
             "LE LIEN DE « %1 » « h.php?f=MOT » NE MÈNE À AUCUNE ENTRÉE DE GLOSSAIRE : IL NE NOMME PAS SON COMMENTAIRE, "
             "CE QUE SA FENÊTRE DIRA ; NOMMEZ-Y LE COMMENTAIRE : « h.php?c= » SUIVI DE SON CODE, PUIS « &f=MOT » !",
             "h.php?c=SCO&f=MOT", false},
            {"a book's glossary, no entry", "i.php?b=JA_TVR",
             "LE LIEN DE « %1 » « i.php?b=JA_TVR » NE MÈNE À AUCUNE ENTRÉE DE GLOSSAIRE : IL NE NOMME PAS SON ENTRÉE, CE "
             "QUE SA FENÊTRE DIRA ; NOMMEZ-Y L'ENTRÉE : « i.php?b=JA_TVR&g= » SUIVI DE SON NOM !",
             "i.php?b=JA_TVR&g=MOT", false},
            {"a book's glossary entry, no book", "i.php?g=MOT",
             "LE LIEN DE « %1 » VERS L'ENTRÉE DE GLOSSAIRE « MOT » NE MÈNE À AUCUNE ENTRÉE : IL NE NOMME PAS SON LIVRE, "
             "CE QUE SA FENÊTRE DIRA ; NOMMEZ-Y LE LIVRE : « i.php?b= » SUIVI DE SON CODE, PUIS « &g=MOT » !",
             "i.php?b=JA_TVR&g=MOT", false},
            {"a dictionary, no article", "d.php?d=DIC",
             "LE LIEN DE « %1 » « d.php?d=DIC » NE MÈNE À AUCUN ARTICLE : IL NE NOMME PAS SON ARTICLE, CE QUE SA "
             "FENÊTRE DIRA ; NOMMEZ-Y L'ARTICLE : « d.php?d=DIC&e= » SUIVI DU DOSSIER ET DU NOM DE L'ARTICLE !",
             "d.php?d=DIC&e=L/LUC.html", false},
            {"an article, no dictionary", "d.php?e=L/LUC.html",
             "LE LIEN DE « %1 » « d.php?e=L/LUC.html » NE MÈNE À AUCUN DICTIONNAIRE : IL NE NOMME PAS SON "
             "DICTIONNAIRE, CE QUE SA FENÊTRE DIRA ; NOMMEZ-Y LE DICTIONNAIRE : « d.php?d= » SUIVI DE SON CODE, PUIS "
             "« &e=L/LUC.html » !",
             "d.php?d=DIC&e=L/LUC.html", false},
            {"a page, no book", "l.php?p=1",
             "LE LIEN DE « %1 » VERS LA PAGE 1 NE MÈNE À AUCUNE PAGE : IL NE NOMME PAS SON LIVRE, ET SEULE LA FENÊTRE "
             "D'UN LIVRE SUIT UN TEL LIEN, VERS SES PROPRES PAGES ; NOMMEZ-Y LE LIVRE : « l.php?b= » SUIVI DE SON "
             "CODE, PUIS « &p=1 » !",
             "l.php?b=JA_TVR&p=1", false},
        };
        // Each case is crossed with each place, so a `partout` case gives five rows and any other
        // case two.
        for (const Cas& c : cas) {
            for (const QString& lieu : lieux) {
                // `nouveau` marks the two chapter places, which every case reaches.
                const bool nouveau = lieu == "chapitre" || lieu == "commentaire";
                if (!c.partout && !nouveau)
                    continue;
                // An empty `ligne` gives an empty expected string. lienPartout() turns that into
                // "no line", and Suivi finds no advice in it.
                const QString ligne = QString::fromUtf8(c.ligne);
                // Row names are the place and the case's name joined by ": ", and they must stay
                // distinct across all the crossed rows.
                QTest::newRow(qPrintable(lieu + ": " + c.nom))
                    << lieu << QByteArray(c.lien)
                    << (ligne.isEmpty() ? QString() : Avertir(c.ligne).arg(fichiers.value(lieu))) << QByteArray(c.suivi);
            }
        }
    }
    void lienPartout()
    {
        QFETCH(QString, lieu);
        QFETCH(QByteArray, lien);
        QFETCH(QString, ligne);
        QFETCH(QByteArray, suivi);
        // The page holding the link compiles into the MAR version and the TDA commentary. These
        // are other numbers than 31 and 26, so it never overwrites the KJV and SCO containers its
        // links point to.
        const int bible = data::NumeroVersion("MAR"), commentaire = data::NumeroCommentaire("TDA");
        // This checks that both codes exist and differ from the modules the links name. Otherwise
        // the chapter places would replace the glossaries under test.
        QVERIFY(bible > 0 && bible != 31 && commentaire > 0 && commentaire != 26);
        // Every compile below uses this one folder, which Compiler clears before each.
        const QString m = racine.path() + "/module";
        // The modules the links name: a version and a commentary with
        // their glossaries, the author's dictionary and book.
        int resultat = -1;
        // The linked version and commentary hold only the entry MOT and a first chapter.
        const Fichiers glossaire{{"glossaire/MOT.html", "<p>Le mot.</p>"}, {"GEN/001.html", "<p><v/>Au commencement.</p>"}};
        for (int type : {1, 2}) {
            const QString installe =
                Compiler(type, m, glossaire, type == 1 ? data::NomFichierVersion(31) : data::NomFichierCommentaire(26),
                         resultat);
            QVERIFY2(resultat == int(outils::CompilationReussie), qPrintable(installe));
        }
        // The dictionary always holds L/LUC.html, which the dictionary links name. ABBA's text
        // varies so that the link can be placed in it.
        const auto dictionnaire = [](const QByteArray& abba) {
            return Fichiers{{"index.html", "<p>Index</p>"}, {"A/ABBA.html", abba}, {"L/LUC.html", "<p>Luc</p>"}};
        };
        // The book holds page 1 and the glossary entry MOT. Either of them can hold the link.
        const auto livre = [](const QByteArray& page, const QByteArray& mot) {
            return Fichiers{{"index.html", "<p>Table</p>"}, {"001.html", page}, {"glossaire/MOT.html", mot}};
        };
        // The dictionary and the book are compiled once without the link, so links from the other
        // places find them. Only non-empty logs are checked here.
        QVERIFY(!Compiler(3, m, dictionnaire("<p>Abba</p>"), data::NomFichierDictionnaire(numeroDictionnaire), resultat)
                     .isEmpty());
        QVERIFY(!Compiler(4, m, livre("<p>Un</p>", "<p>Le mot.</p>"), data::NomFichierBook(1), resultat).isEmpty());
        // `resultat` holds the book's result at this point. The dictionary's result was
        // overwritten by the second compile.
        QCOMPARE(resultat, int(outils::CompilationReussie));
        // The link written in the page of `lieu`, compiled: the lines of
        // the log.
        const auto compiler = [&](const QByteArray& href) {
            // The same tag goes into whichever page the place names. An article or book page
            // rebuilds its own module with the link; a chapter place writes into MAR or TDA.
            const QByteArray balise = "<a href=\"" + href + "\">voir</a>";
            int code = -1;
            QString journal;
            if (lieu == "chapitre")
                journal = Compiler(1, m, Fichiers{{"GEN/001.html", "<p><v/>Au commencement. " + balise + "</p>"}},
                                   data::NomFichierVersion(bible), code);
            else if (lieu == "commentaire")
                journal = Compiler(2, m, Fichiers{{"GEN/001.html", "<c v=\"1\"/><p>Note. " + balise + "</p>"}},
                                   data::NomFichierCommentaire(commentaire), code);
            else if (lieu == "article")
                journal = Compiler(3, m, dictionnaire("<p>Abba " + balise + "</p>"),
                                   data::NomFichierDictionnaire(numeroDictionnaire), code);
            else
                journal = Compiler(4, m,
                                   lieu == "page" ? livre("<p>Un " + balise + "</p>", "<p>Le mot.</p>")
                                                  : livre("<p>Un</p>", "<p>Le mot. " + balise + "</p>"),
                                   data::NomFichierBook(1), code);
            return code == int(outils::CompilationReussie) ? LignesJournal(journal) : QStringList{journal};
        };
        // An empty `ligne` expects no line; otherwise exactly that one line.
        QCOMPARE(compiler(lien), ligne.isEmpty() ? QStringList() : QStringList{ligne});
        Suivi(ligne, suivi, compiler);
    }

    // A link met after a sound one that shares all but its last value
    // (a Strong number's or a glossary entry's commentary and key, a
    // reference's version and key), which the compilation looks up by
    // that head: named as it is when met alone, in a Bible's chapter and
    // in a commentary's. The head of a sound link is no sound spelling of
    // its own ("h.php?c=SCO&f=" names no entry).
    void apresLienSain_data()
    {
        // Each row gives the type of page the links go in (1 Bible chapter, 2 commentary chapter),
        // a sound link, and a faulty link sharing all but its last value.
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("sain");
        QTest::addColumn<QByteArray>("lien");
        for (int type : {1, 2}) {
            const QString genre = type == 1 ? "chapter: " : "commentary: ";
            // "h.php?c=SCO&f=" is the sound link's head with no entry. It must be named as when
            // alone, not taken for the sound one.
            QTest::newRow(qPrintable(genre + "a glossary entry, then none")) << type << QByteArray("h.php?c=SCO&f=MOT")
                                                                            << QByteArray("h.php?c=SCO&f=");
            QTest::newRow(qPrintable(genre + "a reference, then none")) << type << QByteArray("r.php?v=KJV&r=JHN3.16")
                                                                       << QByteArray("r.php?v=KJV&r=");
            // Same version and book as the sound reference; only the verse, past the chapter's,
            // makes it faulty.
            QTest::newRow(qPrintable(genre + "a reference, then a verse past the chapter's"))
                << type << QByteArray("r.php?v=KJV&r=JHN3.16") << QByteArray("r.php?v=KJV&r=JHN3.37");
            QTest::newRow(qPrintable(genre + "a reference, then a chapter past the book's"))
                << type << QByteArray("r.php?v=KJV&r=JHN3.16") << QByteArray("r.php?v=KJV&r=JHN22.1");
            QTest::newRow(qPrintable(genre + "a reference, then verses reversed"))
                << type << QByteArray("r.php?v=KJV&r=JHN3.16") << QByteArray("r.php?v=KJV&r=JHN3.16-15");
            QTest::newRow(qPrintable(genre + "a reference, then a book of none"))
                << type << QByteArray("r.php?v=KJV&r=JHN3.16") << QByteArray("r.php?v=KJV&r=XYZ3.16");
            // A list whose second verse is out of range must be named even after a sound list that
            // shares its head.
            QTest::newRow(qPrintable(genre + "a list, then one past the chapter's verses"))
                << type << QByteArray("r.php?v=KJV&r=JHN3.16,18") << QByteArray("r.php?v=KJV&r=JHN3.16,37");
            QTest::newRow(qPrintable(genre + "a passage, then one past the book's chapters"))
                << type << QByteArray("r.php?v=KJV&r=JHN3.16-4.2") << QByteArray("r.php?v=KJV&r=JHN3.16-22.1");
            QTest::newRow(qPrintable(genre + "a chapter, then one past the book's"))
                << type << QByteArray("r.php?v=KJV&r=JHN3") << QByteArray("r.php?v=KJV&r=JHN22");
            // Verse 0 must be named even after a sound verse of the same chapter.
            QTest::newRow(qPrintable(genre + "a reference, then a verse 0"))
                << type << QByteArray("r.php?v=KJV&r=JHN3.16") << QByteArray("r.php?v=KJV&r=JHN3.0");
        }
    }
    void apresLienSain()
    {
        QFETCH(int, type);
        QFETCH(QByteArray, sain);
        QFETCH(QByteArray, lien);
        const QString m = racine.path() + "/module";
        int resultat = -1;
        const Fichiers glossaire{{"glossaire/MOT.html", "<p>Le mot.</p>"}, {"GEN/001.html", "<p><v/>Au commencement.</p>"}};
        // The linked modules KJV (31) and SCO (26) are installed with the glossary entry MOT. Each
        // install must succeed.
        for (int t : {1, 2}) {
            Compiler(t, m, glossaire, t == 1 ? data::NomFichierVersion(31) : data::NomFichierCommentaire(26), resultat);
            QCOMPARE(resultat, int(outils::CompilationReussie));
        }
        // The page is compiled into MAR or TDA, never into the modules the links name.
        const auto compiler = [&](const QByteArray& liens) {
            const QString conteneur = type == 1 ? data::NomFichierVersion(data::NumeroVersion("MAR"))
                                                : data::NomFichierCommentaire(data::NumeroCommentaire("TDA"));
            const QByteArray page = type == 1 ? "<p><v/>Au commencement. " + liens + "</p>"
                                              : "<c v=\"1\"/><p>Note. " + liens + "</p>";
            int code = -1;
            const QString journal = Compiler(type, m, Fichiers{{"GEN/001.html", page}}, conteneur, code);
            return code == int(outils::CompilationReussie) ? LignesJournal(journal) : QStringList{journal};
        };
        // Each tag ends with a blank, so two joined tags stay separate words in the page.
        const auto balise = [](const QByteArray& href) { return "<a href=\"" + href + "\">voir</a> "; };
        // The sound link alone must give no line; otherwise the comparisons below would mix its
        // line in.
        QCOMPARE(compiler(balise(sain)), QStringList());
        // The faulty link alone gives exactly one line, which is the reference for the two
        // compiles that follow.
        const QStringList seul = compiler(balise(lien));
        QCOMPARE(seul.size(), 1);
        // After the sound link, the faulty one must still give exactly its own line, not pass
        // because its head was already looked up.
        QCOMPARE(compiler(balise(sain) + balise(lien)), seul);
        // And in a page read as the filter reads it (a picture in it).
        const QByteArray image = "<img src=\"data:image/png;base64,iVBO\"> ";
        // A picture in the page must not change the outcome: the same single line is expected.
        QCOMPARE(compiler(image + balise(sain) + balise(lien)), seul);
    }

    // The pictures of the fixture's page ("images"), written in a page of
    // each kind of module that a window shows, the picture file beside it:
    // one beside the page ("abraham.png") and one in the folder above
    // ("../images/carte.png"), which no window shows, as the page it shows
    // lies in the resources folder, where the web view loads from a
    // module's page nothing else; one of the resources folder's pictures
    // ("images/carte.png") and a `data:` one, which show. So for the other
    // forms the engine loads a picture in (each address of a srcset, an
    // <input type="image">, a table's background, a url() of a style
    // attribute or of a <style> element, one of them on the network; not a
    // font's) and for a style sheet that a <link> names, the fixture's
    // beside the page; and the resources folder's picture and style sheets
    // named with backslashes, which the engine reads as slashes. The log
    // names those no window shows, each once for the pages that name it,
    // and no other.
    void images_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("page");
        // Each row is the module type and the page that holds the fixture's pictures, from
        // chapters to front pages to glossary entries.
        QTest::newRow("a Bible's chapter") << 1 << "GEN/001.html";
        QTest::newRow("a Bible's front page") << 1 << "index.html";
        QTest::newRow("a Bible's glossary entry") << 1 << "glossaire/Abraham.html";
        QTest::newRow("a commentary's chapter") << 2 << "GEN/001.html";
        QTest::newRow("a dictionary's article") << 3 << "A/ABRAHAM.html";
        QTest::newRow("a book's page") << 4 << "001.html";
        QTest::newRow("a book's glossary entry") << 4 << "glossaire/Abraham.html";
    }
    void images()
    {
        QFETCH(int, type);
        QFETCH(QString, page);
        // The fixture's page, picture and style sheet are read; an empty read fails at once,
        // before any compile.
        const QString fixture = QStringLiteral(FIXTURES_DIR "/modules/images/");
        QByteArray texte = Lire(fixture + "images.html");
        const QByteArray image = Lire(fixture + "abraham.png");
        QVERIFY(!texte.isEmpty() && !image.isEmpty());
        const QByteArray feuille = Lire(fixture + "feuille.css");
        QVERIFY(!feuille.isEmpty());
        // The resources folder gets the picture and the three style sheets the fixture names
        // there. Those references must resolve and draw no line.
        QVERIFY(Ecrire(resDir + "/images/carte.png", image));
        QVERIFY(Ecrire(resDir + "/images/feuille.css", feuille));
        QVERIFY(Ecrire(resDir + "/images/oblique.css", feuille));
        QVERIFY(Ecrire(resDir + "/images/importee.css", feuille));
        // The folder part of the page, with its slash: "GEN/" for "GEN/001.html", "" for
        // "index.html", since lastIndexOf gives -1 and left(0) is empty.
        const QString dossier = page.left(page.lastIndexOf('/') + 1);
        int resultat = -1;
        // The picture and the style sheet are placed beside the page, in its own folder. That is
        // where the fixture's relative names point.
        const QString journal = CompilerPage(
            type, page, texte, {{dossier + "abraham.png", image}, {dossier + "feuille.css", feuille}}, resultat);
        QCOMPARE(resultat, int(outils::CompilationReussie));
        // Each hidden picture's line: %1 the picture as the page names it, %2 the page, %3 the
        // reason.
        const auto ligne = [&](const char* image, const char* raison) {
            return Avertir("AUCUNE FENÊTRE NE MONTRERA L'IMAGE « %1 » DE « %2 » : %3 ; ÉCRIVEZ-LA EN ADRESSE « data: », "
                           "QUE DONNE LA PAGE « HTML – encodage d’une image en base 64 » DU MENU « Script », OU NOMMEZ "
                           "UNE IMAGE DU DOSSIER DES RESSOURCES PAR SON CHEMIN DANS CE DOSSIER, TELLE "
                           "« images/carte.png » !")
                .arg(QString::fromUtf8(image), page, QString::fromUtf8(raison));
        };
        // This is the reason given for local paths the window's resources folder cannot supply.
        const char* const ressources = "UNE FENÊTRE ÉCRIT SA PAGE DANS LE DOSSIER DES RESSOURCES DU PROGRAMME ET N'Y "
                                       "MONTRE QUE LES IMAGES DE CE DOSSIER, OÙ CE CHEMIN N'EN NOMME AUCUNE";
        // The reason for the one picture on the network.
        const char* const reseau = "UNE PAGE DE MODULE NE CHARGE RIEN DU RÉSEAU";
        const QString feuilleCachee = Avertir(
            "AUCUNE FENÊTRE NE CHARGERA LA FEUILLE DE STYLE « feuille.css » DE « %1 » : UNE FENÊTRE ÉCRIT SA PAGE DANS LE "
            "DOSSIER DES RESSOURCES DU PROGRAMME ET N'Y CHARGE QUE LES FICHIERS DE CE DOSSIER, OÙ CE CHEMIN N'EN NOMME "
            "AUCUN ; ÉCRIVEZ SES RÈGLES DANS UN ÉLÉMENT « <style> » DE LA PAGE !")
                                          .arg(page);
        // Ten lines in the fixture's order, each hidden picture once. The beside-page style sheet
        // comes before the backslashed "..\\images\\carte.png"; the resources folder's backslashed
        // names draw no line.
        QCOMPARE(LignesJournal(journal),
                 (QStringList{ligne("abraham.png", ressources), ligne("../images/carte.png", ressources),
                              ligne("srcset.png", ressources), ligne("bouton.png", ressources),
                              ligne("table.png", ressources), ligne("style.png", ressources),
                              ligne("https://exemple.invalid/reseau.png", reseau), ligne("regle.png", ressources),
                              feuilleCachee, ligne("..\\images\\carte.png", ressources)}));
        // Stored, and given back on unpacking.
        QCOMPARE(data::LireFichier(ConteneurDe(type), (dossier + "abraham.png").toUtf8()), image);
    }

    // A page whose only picture or style sheet is in one form, its links
    // all sound: the page is read, not passed by the quick look that
    // passes the pages whose links are all sound and that name no
    // picture; its picture named, as in the fixture's page, when no window
    // shows it.
    void imageSeule_data()
    {
        // Each row is a page holding one sound link and one picture or style sheet, the name the
        // line should cite (empty: none), and whether that name is a style sheet.
        QTest::addColumn<QByteArray>("texte");
        QTest::addColumn<QString>("nommee");  // none: the window shows it
        QTest::addColumn<bool>("feuille");
        // The link points to the page's own article, so it is sound. Only the picture or sheet can
        // draw a line.
        const QByteArray lien = "<p><a href=\"d.php?d=DIC&amp;e=A/ABRAHAM.html\">Abraham</a></p>";
        // The line names "a.png" without its "2x" descriptor.
        QTest::newRow("srcset") << lien + "<p><img srcset=\"a.png 2x\" alt=\"\"></p>" << "a.png" << false;
        QTest::newRow("<input type=\"image\">") << lien + "<p><input type=\"image\" src=\"b.png\"></p>" << "b.png"
                                                << false;
        QTest::newRow("background") << lien + "<table background=\"c.png\"><tr><td>x</td></tr></table>" << "c.png"
                                    << false;
        // A table background from the resources folder shows, so no line.
        QTest::newRow("background of the resources folder")
            << lien + "<table background=\"images/carte.png\"><tr><td>x</td></tr></table>" << QString() << false;
        QTest::newRow("style attribute") << lien + "<p style=\"background: url(d.png)\">x</p>" << "d.png" << false;
        // A `data:` address in a style attribute shows, so no line.
        QTest::newRow("style attribute, data:")
            << lien + "<p style=\"background: url(data:image/png;base64,iVBO)\">x</p>" << QString() << false;
        QTest::newRow("<style>") << lien + "<style>p { background: url(e.png) }</style>" << "e.png" << false;
        // A font's url() is not a picture, so no line.
        QTest::newRow("<style>, a font") << lien + "<style>@font-face { src: url(e.woff) }</style>" << QString()
                                         << false;
        // An imported sheet gets the style-sheet line, not the picture line.
        QTest::newRow("@import") << lien + "<style>@import \"f.css\";</style>" << "f.css" << true;
        QTest::newRow("<link rel=\"stylesheet\">") << lien + "<link rel=\"stylesheet\" href=\"g.css\">" << "g.css"
                                                   << true;
    }
    void imageSeule()
    {
        QFETCH(QByteArray, texte);
        QFETCH(QString, nommee);
        QFETCH(bool, feuille);
        // The resources folder's picture is present, so the row that names "images/carte.png" is
        // checked against a file that exists.
        QVERIFY(Ecrire(resDir + "/images/carte.png", Lire(QStringLiteral(FIXTURES_DIR "/modules/images/abraham.png"))));
        // The index is given directly, and the article is the only other page.
        const Fichiers fichiers{{"A/ABRAHAM.html", texte}, {"index.html", "<p>Index</p>"}};
        const QString conteneur = data::NomFichierDictionnaire(numeroDictionnaire);
        int resultat = -1;
        // A separate folder, "seule", is used, so no file of another test joins this compile.
        const QString journal = Compiler(3, racine.path() + "/seule", fichiers, conteneur, resultat);
        QCOMPARE(resultat, int(outils::CompilationReussie));
        QStringList attendues;
        // An empty name expects no line. Otherwise the line is the style-sheet form when `feuille`
        // is set, and the picture form when not.
        if (!nommee.isEmpty() && feuille)
            attendues << Avertir("AUCUNE FENÊTRE NE CHARGERA LA FEUILLE DE STYLE « %1 » DE « A/ABRAHAM.html » : UNE "
                                 "FENÊTRE ÉCRIT SA PAGE DANS LE DOSSIER DES RESSOURCES DU PROGRAMME ET N'Y CHARGE QUE "
                                 "LES FICHIERS DE CE DOSSIER, OÙ CE CHEMIN N'EN NOMME AUCUN ; ÉCRIVEZ SES RÈGLES DANS "
                                 "UN ÉLÉMENT « <style> » DE LA PAGE !")
                             .arg(nommee);
        else if (!nommee.isEmpty())
            attendues << Avertir("AUCUNE FENÊTRE NE MONTRERA L'IMAGE « %1 » DE « A/ABRAHAM.html » : UNE FENÊTRE ÉCRIT "
                                 "SA PAGE DANS LE DOSSIER DES RESSOURCES DU PROGRAMME ET N'Y MONTRE QUE LES IMAGES DE CE "
                                 "DOSSIER, OÙ CE CHEMIN N'EN NOMME AUCUNE ; ÉCRIVEZ-LA EN ADRESSE « data: », QUE DONNE "
                                 "LA PAGE « HTML – encodage d’une image en base 64 » DU MENU « Script », OU NOMMEZ UNE "
                                 "IMAGE DU DOSSIER DES RESSOURCES PAR SON CHEMIN DANS CE DOSSIER, TELLE "
                                 "« images/carte.png » !")
                             .arg(nommee);
        // Exactly the expected line or none: the page must be read, and the one form named.
        QCOMPARE(LignesJournal(journal), attendues);
    }

    // The picture a page's <body> names as its background, in a page of
    // each kind a window writes under the theme's style sheet, whose own
    // picture covers it but in the plain themes, and in the front page of
    // the same module, which the window writes as stored (a Bible's, a
    // commentary's, a dictionary's; a book's is its page 0, written as the
    // others), where it shows as any picture. The log says so of one the
    // window would show, and names one no window shows with how to show
    // it: in the <body>'s style attribute, which every theme shows, and
    // which compiles without a line.
    void fondDePage_data()
    {
        // Each row gives the type and page, the background address written, the name the lines
        // cite, and whether the window would show it at all.
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QByteArray>("adresse");
        QTest::addColumn<QString>("nommee");  // as the lines name it
        QTest::addColumn<bool>("montree");    // where no theme covers it
        // A `data:` address built from the fixture picture, so the `data:` rows use a real image.
        const QByteArray data = "data:image/png;base64,"
            + Lire(QStringLiteral(FIXTURES_DIR "/modules/images/abraham.png")).toBase64();
        const struct {
            const char* nom;
            int type;
            const char* page;
        } pages[] = {{"a Bible's chapter", 1, "GEN/001.html"},
                     {"a Bible's glossary entry", 1, "glossaire/Abraham.html"},
                     {"a commentary's chapter", 2, "GEN/001.html"},
                     {"a dictionary's article", 3, "A/ABRAHAM.html"},
                     {"a book's page", 4, "001.html"},
                     {"a book's front page, its page 0", 4, "index.html"},
                     {"a book's glossary entry", 4, "glossaire/Abraham.html"}};
        // Every page gets four rows: a resources picture, the same with a backslash, a `data:`
        // picture, and a picture beside the page.
        for (const auto& p : pages) {
            // Rows are named "page, form", so the 28 rows stay distinct.
            const auto ligne = [&](const char* forme, const QByteArray& adresse, const QString& nommee, bool montree) {
                QTest::newRow(qPrintable(QString("%1, %2").arg(p.nom, forme)))
                    << p.type << QString(p.page) << adresse << nommee << montree;
            };
            ligne("the resources folder's", "images/carte.png", "images/carte.png", true);
            ligne("the resources folder's, a backslash", "images\\carte.png", "images\\carte.png", true);
            // A `data:` address is cited by its first 40 characters and an ellipsis:
            // "data:image/png;base64," is 22 of them, followed by the first 18 base64 characters.
            ligne("data:", data, QString::fromUtf8(data.left(40)) + QString::fromUtf8("…"), true);
            // A picture beside the page is the one no window shows. It is the only row with
            // `montree` false.
            ligne("beside the page", "abraham.png", "abraham.png", false);
        }
    }
    void fondDePage()
    {
        QFETCH(int, type);
        QFETCH(QString, page);
        QFETCH(QByteArray, adresse);
        QFETCH(QString, nommee);
        QFETCH(bool, montree);
        const QByteArray image = Lire(QStringLiteral(FIXTURES_DIR "/modules/images/abraham.png"));
        QVERIFY(Ecrire(resDir + "/images/carte.png", image));
        // The page's folder part, "" for root pages, places the picture beside the page.
        const QString dossier = page.left(page.lastIndexOf('/') + 1);
        // The page and the module's front page with `corps`: the log's
        // lines, sorted.
        const auto compiler = [&](const QByteArray& corps) {
            // The picture is placed both beside the page and at the module root. The front page's
            // relative name then points to a file too.
            Fichiers plus{{dossier + "abraham.png", image}, {"abraham.png", image}};
            // Types 1 to 3 get a front page with the same body. A book's front page is its index,
            // which CompilerPage supplies unless the row's page is the index itself.
            if (type != 4)
                plus.append(qMakePair(QString("index.html"), corps + "<p>Accueil.</p>"));
            int resultat = -1;
            // The page's text is the body tag followed by a paragraph. A chapter page is further
            // wrapped by CompilerPage.
            const QString journal = CompilerPage(type, page, corps + "<p>Abraham.</p>", plus, resultat);
            QStringList lignes = resultat == int(outils::CompilationReussie) ? LignesJournal(journal)
                                                                             : QStringList{journal};
            // The lines are sorted, and the expectation below is too, so the order in which page
            // and front page are reported does not matter.
            lignes.sort();
            return lignes;
        };
        // The advice shared by every hidden-picture line.
        const QString conseil = QString::fromUtf8(
            "ÉCRIVEZ-LA EN ADRESSE « data: », QUE DONNE LA PAGE « HTML – encodage d’une image en base 64 » DU MENU "
            "« Script », OU NOMMEZ UNE IMAGE DU DOSSIER DES RESSOURCES PAR SON CHEMIN DANS CE DOSSIER, TELLE "
            "« images/carte.png »");
        // The template for a picture no window shows: %1 the picture, %2 the page, %3 the advice.
        const QString cachee = QString::fromUtf8(
            "AUCUNE FENÊTRE NE MONTRERA L'IMAGE « %1 » DE « %2 » : UNE FENÊTRE ÉCRIT SA PAGE DANS LE DOSSIER DES "
            "RESSOURCES DU PROGRAMME ET N'Y MONTRE QUE LES IMAGES DE CE DOSSIER, OÙ CE CHEMIN N'EN NOMME AUCUNE ; %3 !");
        // A shown picture draws one theme line. A hidden one draws the hidden-picture line for the
        // page, plus one for the front page of types 1 to 3.
        QStringList attendues;
        // The theme line advises the same address in a style attribute. A `data:` address is
        // quoted as cited; otherwise backslashes become slashes, so "images\\carte.png" is advised
        // as "images/carte.png".
        if (montree)
            attendues << Avertir("SEULS LES THÈMES « uni » DU MENU « Style » MONTRERONT L'IMAGE DE FOND « %1 » DE « %2 » "
                                 ": LES AUTRES METTENT LEUR PROPRE IMAGE AU FOND DE LA PAGE, PAR-DESSUS CELLE QUE NOMME "
                                 "L'ATTRIBUT « background » DU « <body> » ; NOMMEZ-LA DANS L'ATTRIBUT « style » DU "
                                 "« <body> », QUE TOUS LES THÈMES MONTRENT : « <body style=\"background-image: "
                                 "url(%3)\"> » !")
                             .arg(nommee, page, adresse.startsWith("data:") ? nommee : QString(nommee).replace('\\', '/'));
        else
            attendues << Avertir("") + cachee.arg(nommee, page,
                                                  conseil + QString::fromUtf8(
                                                      ", DANS L'ATTRIBUT « style » DU « <body> », QUE TOUS LES THÈMES "
                                                      "MONTRENT : « <body style=\"background-image: "
                                                      "url(images/carte.png)\"> », ET NON DANS SON ATTRIBUT "
                                                      "« background », QUE SEULS LES THÈMES « uni » MONTRENT"));
        // The front page names the picture no window shows as any other.
        if (!montree && type != 4)
            attendues << Avertir("") + cachee.arg(nommee, "index.html", conseil);
        // Sorted as the compiled lines are.
        attendues.sort();
        // The body's `background` attribute must draw exactly the expected lines.
        QCOMPARE(compiler("<body background=\"" + adresse + "\">"), attendues);
        // As the line advises.
        QCOMPARE(compiler("<body style=\"background-image: url("
                          + (montree ? QByteArray(adresse).replace('\\', '/') : "images/carte.png") + ")\">"),
                 QStringList());
    }

    // A book that is not installed keeps its catalogue row's count; one
    // whose container cannot be read too.
    void livreAbsent()
    {
        // Book 2 is not installed. Its count then comes from its catalogue row, 36.
        QFile::remove(data::NomFichierBook(2));
        QCOMPARE(bibliotheque::NombrePagesBook(2), 36);
        // A file that is not a container keeps the catalogue count too, rather than giving 0.
        QVERIFY(Ecrire(data::NomFichierBook(2), "pas un conteneur"));
        QCOMPARE(bibliotheque::NombrePagesBook(2), 36);
        // The stray file is removed, so no later test finds an unreadable book 2.
        QVERIFY(QFile::remove(data::NomFichierBook(2)));
    }
};

// The test runs without a GUI application. The generated moc file is included because the Q_OBJECT
// class is declared in this .cpp.
QTEST_GUILESS_MAIN(TestOuvragesAuteur)
#include "tst_ouvrages_auteur.moc"
