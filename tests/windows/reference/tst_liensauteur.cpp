// An author's dictionary and library book, each link of the table written
// into one of their pages: what the compiler's log says of it, and where a
// click on it in the window that shows that page leads, the page laid out
// and clicked by the web engine as a reader clicks it. The two must agree:
// a link the log names leads nowhere, and one it leaves alone leads where
// its words say. And the front pages, which come with no head of the
// program's, shown in UTF-8 whatever their own head says.

#include "windows/reading/environnement.h"
#include "journal_test.h"

#include "library/catalogue_livres.h"
#include "library/ui/fenbook.h"
#include "windows/reading/core/liens.h"
#include "windows/reading/fenchapitre.h"
#include "windows/reading/traiterlien.h"
#include "windows/reference/fencommentaire.h"
#include "windows/reference/fendictionnaire.h"
#include "windows/reference/fenglossairenavigation.h"
#include "windows/reference/fennavigation.h"
#include "windows/reference/fenwebimprimer.h"

#include <QImage>
#include <QPainter>
#include <QWebElement>
#include <QWebFrame>
#include <QWebView>

namespace {

// Dictionary number whose abbreviation initTestCase checks against "DIC"; every data row's "d=DIC"
// link and each "article DIC …" result rests on this mapping, and pageDeGarde writes its
// front-page link as "p*7" with the same number spelled out.
constexpr int DIC = 7;     // the dictionary "DIC" of the catalogue
// Kept uninstalled on purpose: lien checks that DictionnaireDisponible is false for it, so the row
// linking to "d=EAS" can expect the window's "not available" message rather than an article.
constexpr int EAS = 15;    // a dictionary of the catalogue left uninstalled
// Library book number the author's book is compiled into; initTestCase checks that it is named
// "JA_TVR", the code the "l.php?b=JA_TVR" and "i.php?b=JA_TVR" rows name.
constexpr int LIVRE = 1;   // JA_TVR
// Code of the second book, turned into a number through NumeroBook when it is compiled;
// initTestCase only checks that this number is positive.
const char* const AUTRE_LIVRE = "TK_IJC";

// The folder of a fixture module.
QString Fixture(const QString& nom)
{
    // FIXTURES_DIR is a string literal pasted in front of "/modules/", so Fixture("liens/livre")
    // yields FIXTURES_DIR "/modules/liens/livre" and each call names a folder under the same
    // fixture root.
    return QStringLiteral(FIXTURES_DIR "/modules/") + nom;
}

// Copies the fixture `source` into `dossier`, then writes `ajouts` (file
// name, bytes appended to it or, for a file the fixture lacks, its bytes).
bool Copier(const QString& source, const QString& dossier, const QList<QPair<QString, QByteArray>>& ajouts = {})
{
    // Emptying the target first lets one folder be filled again with different additions:
    // Installation and SixFenetres copy "liens/livre" into the same folder twice, once with the
    // link tag and once without, and no file of the earlier copy may stay behind.
    QDir(dossier).removeRecursively();
    QStringList fichiers;
    // The files are listed by the same helper the compiler uses, so the copy holds what a compile
    // of the fixture reads and keeps their subfolders.
    outils::ListeFichiersCompilation(source, fichiers);
    for (const QString& f : fichiers) {
        // A path relative to the fixture, such as "A/ABBA.html" or "glossaire/Agape.html", keeps
        // the letter and glossary subfolders when it is written under the target folder.
        const QString nom = QDir(source).relativeFilePath(f);
        if (!Ecrire(dossier + "/" + nom, Lire(f)))
            return false;
    }
    // The additions run after the whole copy, so each one lands at the end of the copied page. For
    // {"A/ABBA.html", tag}, the copied article gets the tag appended after its own text, and the
    // engine then shows the link below the article.
    for (const auto& a : ajouts) {
        // The bytes are read back from the copy rather than from the fixture, so two additions
        // naming the same file would both stay. The first failed write ends the copy, and files
        // written up to then stay in the folder.
        if (!Ecrire(dossier + "/" + a.first, Lire(dossier + "/" + a.first) + a.second))
            return false;
    }
    return true;
}

// Compiles `dossier` as a module of `type` into `conteneur`; its log lines.
QStringList Compiler(int type, const QString& dossier, const QString& conteneur)
{
    // The container's folder may not exist yet in a fresh test environment, and the compile writes
    // the container there.
    QDir().mkpath(QFileInfo(conteneur).absolutePath());
    // Removing the old container means that an install or lookup done after a failed compile
    // cannot find an earlier build under the same name.
    QFile::remove(conteneur);
    int code = -1;
    // The status starts at -1 and is filled by the compile; the log it returns is kept whole for
    // the failure case below.
    const QString journal = outils::JournalCompilation(type, false, dossier, conteneur, &code);
    // On failure the caller gets one line that starts with "NON COMPILÉ : " and holds the whole
    // log, so a QCOMPARE with an expected list fails and shows why. fondDePage tests for that
    // prefix on the first line instead.
    if (code != outils::CompilationReussie)
        return {QStringLiteral("NON COMPILÉ : ") + journal};
    return LignesJournal(journal);
}

// Builds a warning line in the form the tests expect from the compile log, the prefix followed by
// the text. Both are decoded as UTF-8 because the expected texts hold accented capitals and French
// quotes.
QString Avertir(const char* texte)
{
    return QString::fromUtf8("AVERTISSEMENT : ") + QString::fromUtf8(texte);
}

// The page the view shows, once the engine has laid it out, as a reader
// reads it.
QString TexteVu(QWebView* vue, const QString& attendu)
{
    (void)QTest::qWaitFor([&] { return vue->page()->mainFrame()->toPlainText().contains(attendu); }, 5000);
    // The wait result is discarded: after five seconds the text is returned all the same, so the
    // caller's QVERIFY2 can print what the page actually showed.
    return vue->page()->mainFrame()->toPlainText();
}

// Clicks the link "#lien" of the page the view shows, where the engine
// laid it out.
bool Cliquer(QWebView* vue)
{
    // Only the main frame is searched, so "#lien" has to be in the top document of the page, which
    // is where the tag added by Copier puts it.
    QWebFrame* cadre = vue->page()->mainFrame();
    // An empty geometry means the engine has not laid the element out yet. A click sent before
    // that would land on nothing, so the function gives up with false after five seconds rather
    // than clicking.
    if (!QTest::qWaitFor([&] { return !cadre->findFirstElement("#lien").geometry().isEmpty(); }, 5000))
        return false;
    // The element's geometry is in document coordinates, while mouseClick takes view coordinates,
    // so the scroll offset is taken off. For example, a link centred at y=900 in a frame scrolled
    // by 600 is clicked at y=300 of the view.
    const QPoint centre = cadre->findFirstElement("#lien").geometry().center() - cadre->scrollPosition();
    QTest::mouseClick(vue, Qt::LeftButton, {}, centre);
    return true;
}

// The link that a line of the log asks to write: what its "ÉCRIVEZ-LE"
// quotes, as it is to be written; empty when it asks for no link.
QByteArray Conseil(const QString& ligne)
{
    // The marker that comes before the advised link in a warning; the closing " »" is looked for
    // after it.
    const QString ecrivez = QString::fromUtf8("ÉCRIVEZ-LE « ");
    // Only the last marker is used. For the line about a duplicated "d=" key, which offers "«
    // d.php?d=DIC&e=P/PÈRE.html » OU « d.php?d=EAS&e=… »" after a single marker, the first " »"
    // after that marker ends the quote, so the first offered link is returned.
    const int debut = ligne.lastIndexOf(ecrivez);
    // If the marker is absent, debut is -1 and the search starts at a meaningless index, but the
    // test below discards that case, whatever fin is.
    const int fin = ligne.indexOf(QString::fromUtf8(" »"), debut + ecrivez.size());
    if (debut < 0 || fin < 0)
        return QByteArray();
    // The text between the quotes is turned back into UTF-8 bytes so that it can be written into a
    // page as a link. For "… ÉCRIVEZ-LE « i.php?b=JA_TVR&g=NOTE %232 » !" it yields
    // "i.php?b=JA_TVR&g=NOTE %232".
    return ligne.mid(debut + ecrivez.size(), fin - debut - ecrivez.size()).toUtf8();
}

// Where a click led, once its window has laid out what it shows: "article
// PÈRE" (the dictionary's article), "glossaire Agape" (the book's glossary
// entry), from the text of `vue`.
QString PageVue(QWebView* vue)
{
    // The text is read once, without waiting; callers that need a laid-out page wait before
    // calling, as Cliquer6 does through its repeated Issue calls.
    const QString texte = vue->page()->mainFrame()->toPlainText();
    if (texte.contains(QString::fromUtf8("Dieu le Père")))
        return QString::fromUtf8("article PÈRE");
    if (texte.contains(QString::fromUtf8("L’amour")))
        return QStringLiteral("glossaire Agape");
    if (texte.contains(QString::fromUtf8("La deuxième note")))
        return QStringLiteral("glossaire NOTE #2");
    // A page holding "Au commencement" that also holds "La terre" fails this test and falls to the
    // "page …" form, so only a page without "La terre" counts as the passage GEN1.1.
    if (texte.contains(QString::fromUtf8("Au commencement")) && !texte.contains(QString::fromUtf8("La terre")))
        return QStringLiteral("passage GEN1.1");
    // The fallback begins with "page ". Cliquer6 keeps waiting while the result has this form, so
    // a page still loading is not taken as the outcome, and the 40 characters show in a failed
    // comparison.
    return QStringLiteral("page ") + texte.left(40);
}

} // namespace

// Qt Test class whose private slots are run in order by QTEST_MAIN. Each test builds its own
// Installation, SixFenetres or Environnement, and with it a main window assigned to the global
// mainwindow, which the Ouvrir… and TraiterLien calls below act through.
class TestLiensAuteur : public QObject
{
    Q_OBJECT

    // A run with the author's dictionary as DIC and book as JA_TVR, the
    // link written as `lien` into the page `page` of one of them (a name
    // of a letter's folder, "glossaire/…" or a page of the book), and a
    // second book TK_IJC; the main window shown, so that the engine lays
    // the pages out.
    struct Installation {
        // Owns the test folder, the main window and the messages collected while clicking; Issue
        // reads the last two.
        Environnement env;
        // The compile log lines of the dictionary, followed by those of the author's book, as the
        // data rows list them: one expected warning means exactly one line across both compiles.
        QStringList lignes;

        // The link is written into a single page. Apart from the second book, the dictionary and
        // the book are each compiled once, with the link in one of them and the other copied
        // unchanged, so each log line comes from the page that was named.
        Installation(const QString& page, const QByteArray& lien)
        {
            // The tag always has id "lien", so Cliquer finds it whichever page holds it. The link
            // text is pasted as raw bytes, so entity forms such as "&amp;" or "&#38;" in a data
            // row reach the engine as written.
            const QByteArray balise = "<p><a id=\"lien\" href=\"" + lien + "\">lien</a></p>\n";
            // The kind of page decides which module receives the link. "A/ABBA.html" holds a '/'
            // and does not start with "glossaire/", so it goes to the dictionary; "003.html" and
            // "glossaire/Agape.html" go to the book.
            const bool dictionnaire = page.contains(QLatin1Char('/')) && !page.startsWith("glossaire/");
            const QString d = env.dossier.path() + "/dictionnaire", l = env.dossier.path() + "/livre";
            // The second book first: installed, it is what a link to it
            // reaches when the others are compiled.
            Copier(Fixture("liens/livre"), l);
            // This compile's log is dropped: only a log from the unchanged fixture can come out of
            // it, and the expected lines name the author's pages alone.
            Compiler(4, l, data::NomFichierBook(data::NumeroBook(AUTRE_LIVRE)));
            // The dictionary gets the link only when the page is one of its articles; otherwise an
            // empty list of additions copies it unchanged.
            Copier(Fixture("liens/dictionnaire"), d, dictionnaire ? QList<QPair<QString, QByteArray>>{{page, balise}}
                                                                  : QList<QPair<QString, QByteArray>>{});
            Copier(Fixture("liens/livre"), l, dictionnaire ? QList<QPair<QString, QByteArray>>{}
                                                           : QList<QPair<QString, QByteArray>>{{page, balise}});
            // The same book folder is copied again right before this, now holding the link when
            // the page is the book's, and compiled as LIVRE, so TK_IJC keeps the version without
            // the link.
            lignes = Compiler(3, d, data::NomFichierDictionnaire(DIC)) + Compiler(4, l, data::NomFichierBook(LIVRE));
            // The menus list what is installed when the main window is
            // built.
            env.principale = std::make_unique<FenPrincipale>(nullptr);
            // The global main window pointer is set to the new window, which the Ouvrir… functions
            // and TraiterLien called later act through.
            mainwindow = env.principale.get();
            env.principale->resize(1200, 800);
            env.principale->show();
        }

        // What the click led to: "article DIC P/PÈRE" (the dictionary
        // window on that entry), "livre TK_IJC page 5" (a book's window at
        // that page), "message …", or "rien".
        QString Issue(FenLecture* fenetre, int fenetres, const QByteArray& entreeAvant, int pageAvant) const
        {
            // Messages come first: a click that both opens a window and reports a message is
            // reported by its message, which is what the rows with "message …" expect.
            if (!env.messages.isEmpty())
                return QStringLiteral("message ") + env.messages.join(QStringLiteral(" | "));
            // A new subwindow means the click opened a window. The newest one is the last in
            // SousFenetres, and a book window is named by its code and page, as in "livre TK_IJC
            // page 5".
            if (env.SousFenetres().size() > fenetres) {
                QWidget* nouvelle = env.SousFenetres().last()->widget();
                if (auto* b = qobject_cast<FenBook*>(nouvelle))
                    return QStringLiteral("livre %1 page %2").arg(data::AbbreviationBook(b->Livre())).arg(b->PageLivre());
                if (auto* n = qobject_cast<FenNavigation*>(nouvelle))
                    return n->Vue()->page()->mainFrame()->toPlainText().contains(QString::fromUtf8("Dieu le Père"))
                        ? QString::fromUtf8("navigation PÈRE")
                        : QStringLiteral("navigation");
                return QStringLiteral("fenêtre ") + nouvelle->metaObject()->className();
            }
            // A dictionary window that now shows another entry counts as having followed the link
            // in place. The result joins the abbreviation, the folder and the entry, as in
            // "article DIC P/PÈRE" or "article DIC P/PÈRE.HTML".
            if (auto* d = qobject_cast<FenDictionnaire*>(fenetre); d && d->Entree() != entreeAvant)
                return QStringLiteral("article %1 %2/%3")
                    .arg(data::AbbreviationDictionnaire(d->Dictionnaire()), QString::fromUtf8(d->Repertoire()),
                         QString::fromUtf8(d->Entree()));
            // A book window that moved to another page followed the link in place. The row "book:
            // a page link, its book's key empty" expects "livre JA_TVR page 5" from page 3 this
            // way.
            if (auto* b = qobject_cast<FenBook*>(fenetre); b && b->PageLivre() != pageAvant)
                return QStringLiteral("livre %1 page %2").arg(data::AbbreviationBook(b->Livre())).arg(b->PageLivre());
            return QStringLiteral("rien");
        }
    };

    // The six windows that show a module's pages, each on a page that
    // holds the link `lien` as "#lien": a chapter of a Bible (KJV, Genesis
    // 1), a commentary's entry (SCO, Genesis 1.5), an article of the
    // author's dictionary DIC in its own window and in a navigation window
    // (ABBA), a page of the author's book JA_TVR (page 3) and an entry of
    // its glossary (Agape); TK_IJC a second book.
    struct SixFenetres {
        // The environment is given 31 and 26, the version and commentary numbers that the
        // constructor compiles into and that Ouvrir opens for the chapter and commentary windows.
        Environnement env{{31}, {26}};

        // `page`: what is written there instead of the link, when given.
        explicit SixFenetres(const QByteArray& lien, const QByteArray& page = QByteArray())
        {
            // A null page, as given by the default argument, means the link tag is built. images
            // and fondDePage pass a whole page in its place, along with a null link.
            const QByteArray balise = page.isNull() ? "<p><a id=\"lien\" href=\"" + lien + "\">lien</a></p>\n" : page;
            // The same bytes go into every module, so the six windows all hold the same "#lien" or
            // the same page content, and Cliquer6 can compare one outcome across all six.
            CompilerGenese(env, balise);
            const QString c = env.dossier.path() + "/commentaire", d = env.dossier.path() + "/dictionnaire",
                          l = env.dossier.path() + "/livre";
            // The commentary's Genesis 1 page gets the addition, the page Ouvrir shows for
            // "GEN1.5".
            Copier(Fixture("commentaire"), c, {{"GEN/001.html", balise}});
            Copier(Fixture("liens/dictionnaire"), d, {{"A/ABBA.html", balise}});
            Copier(Fixture("liens/livre"), l, {{"003.html", balise}, {"glossaire/Agape.html", balise}});
            Compiler(2, c, data::NomFichierCommentaire(26));
            Compiler(3, d, data::NomFichierDictionnaire(DIC));
            Compiler(4, l, data::NomFichierBook(LIVRE));
            // After JA_TVR is compiled with the link, the book folder is recopied without it and
            // compiled as TK_IJC, so links that name TK_IJC lead to a book that holds no "#lien"
            // of its own. None of these compile logs is checked.
            Copier(Fixture("liens/livre"), l);
            Compiler(4, l, data::NomFichierBook(data::NumeroBook(AUTRE_LIVRE)));
            env.principale = std::make_unique<FenPrincipale>(nullptr);
            mainwindow = env.principale.get();
            env.principale->resize(1200, 800);
            env.principale->show();
        }

        // The order here fixes the order of Cliquer6's results and of Partout's expected list, and
        // the order in which images and fondDePage list their views.
        static QStringList Noms()
        {
            return {QStringLiteral("chapitre"),   QStringLiteral("commentaire"), QStringLiteral("dictionnaire"),
                    QStringLiteral("navigation"), QStringLiteral("livre"),       QStringLiteral("glossaire")};
        }

        // Returns the window that shows the named page, or nullptr when it could not be opened.
        // Any name other than the first five opens the glossary entry.
        FenLecture* Ouvrir(const QString& nom)
        {
            if (nom == "chapitre")
                return OuvrirFenChapitre(31, 1, 1, "111111111", 1, 1);
            if (nom == "commentaire")
                return qobject_cast<FenLecture*>(lien::OuvrirEntreeCommentaire(26, "GEN1.5"));
            if (nom == "dictionnaire")
                return OuvrirFenDictionnaire(DIC, "A", "ABBA");
            // The navigation window is opened by following an in-page link to the same article
            // ABBA. It counts as opened only if a subwindow was added, and the newest one is
            // taken.
            if (nom == "navigation") {
                const int avant = env.SousFenetres().size();
                TraiterLien(lien::UrlDansPage("d*DIC*A/ABBA.html"), "111111111");
                // A new subwindow of another class gives nullptr here, which Cliquer6 reports as
                // "non ouverte".
                return env.SousFenetres().size() > avant
                    ? qobject_cast<FenNavigation*>(env.SousFenetres().last()->widget())
                    : nullptr;
            }
            if (nom == "livre")
                return OuvrirFenBook(LIVRE, 3);
            return OuvrirGlossaire(3, LIVRE, "Agape");
        }

        // What a click on "#lien" in `fenetre` led to: a message, a new
        // window ("livre TK_IJC page 5", or the page it shows), or the
        // page the window itself shows now, or "rien".
        QString Issue(FenLecture* fenetre, int fenetres, const QUrl& avant, const QByteArray& entreeAvant,
                      int pageAvant) const
        {
            // Same order as Installation::Issue: message, then new window, then a change inside
            // the same window. A new reading window here is named through PageVue by what it
            // shows, not by its class.
            if (!env.messages.isEmpty())
                return QStringLiteral("message ") + env.messages.join(QStringLiteral(" | "));
            if (env.SousFenetres().size() > fenetres) {
                QWidget* nouvelle = env.SousFenetres().last()->widget();
                if (auto* b = qobject_cast<FenBook*>(nouvelle))
                    return QStringLiteral("livre %1 page %2").arg(data::AbbreviationBook(b->Livre())).arg(b->PageLivre());
                if (auto* l = qobject_cast<FenLecture*>(nouvelle))
                    return PageVue(l->Vue());
                return QStringLiteral("fenêtre ") + nouvelle->metaObject()->className();
            }
            // For this struct only the entry is given, such as "article P/PÈRE". A dictionary
            // whose entry did not change goes on to the URL test below.
            if (auto* d = qobject_cast<FenDictionnaire*>(fenetre); d && d->Entree() != entreeAvant)
                return QStringLiteral("article ") + QString::fromUtf8(d->Entree());
            if (auto* b = qobject_cast<FenBook*>(fenetre); b && b->PageLivre() != pageAvant)
                return QStringLiteral("livre %1 page %2").arg(data::AbbreviationBook(b->Livre())).arg(b->PageLivre());
            // A window that is neither a dictionary nor a book, such as a chapter or a glossary,
            // followed the link in place if its view now has another URL. PageVue then names what
            // it shows.
            if (fenetre->Vue()->url() != avant)
                return PageVue(fenetre->Vue());
            return QStringLiteral("rien");
        }

        // The link clicked in each of the six windows: what each click led
        // to, "chapitre: article PÈRE".
        QStringList Cliquer6()
        {
            // One line per window, in the order of Noms, so the list can be compared with Partout
            // as a whole.
            QStringList issues;
            for (const QString& nom : Noms()) {
                // The messages are cleared before each window, so a message raised by the previous
                // window's click is not reported for this one.
                env.messages.clear();
                FenLecture* fenetre = Ouvrir(nom);
                if (!fenetre) {
                    issues << nom + ": non ouverte";
                    continue;
                }
                // Maximizing keeps the link inside the visible area of the view, where Cliquer's
                // computed point lands on it.
                if (auto* s = qobject_cast<QMdiSubWindow*>(fenetre->parentWidget()))
                    s->showMaximized();
                // The subwindow count, the entry and the page are taken before the click, because
                // Issue compares against them. -1 is a page that no book window reports.
                const int fenetres = env.SousFenetres().size();
                auto* d = qobject_cast<FenDictionnaire*>(fenetre);
                auto* b = qobject_cast<FenBook*>(fenetre);
                const QByteArray entree = d ? d->Entree() : QByteArray();
                const int page = b ? b->PageLivre() : -1;
                QWebFrame* cadre = fenetre->Vue()->page()->mainFrame();
                (void)QTest::qWaitFor([&] { return !cadre->findFirstElement("#lien").geometry().isEmpty(); }, 5000);
                // The URL is read after the link is laid out and before the click, so a URL change
                // that only reflects the page's own loading is not taken for the link's effect.
                const QUrl avant = fenetre->Vue()->url();
                if (!Cliquer(fenetre->Vue())) {
                    issues << nom + ": lien introuvable";
                    continue;
                }
                // Issue is wrapped so that the wait and the final line read the same, current
                // state.
                const auto issue = [&] { return Issue(fenetre, fenetres, avant, entree, page); };
                (void)QTest::qWaitFor([&] { return issue() != "rien" && !issue().startsWith("page "); }, 5000);
                // A line such as "chapitre: article PÈRE", in the form Partout builds.
                issues << nom + ": " + issue();
            }
            return issues;
        }
    };

    // The front pages, in the windows that show them.
    static QStringList Accueils()
    {
        // The front pages in the order of fondDePage's modules array: Bible, commentary,
        // dictionary, then the book's page 0.
        return {QStringLiteral("accueil de la Bible"), QStringLiteral("accueil du commentaire"),
                QStringLiteral("accueil du dictionnaire"), QStringLiteral("page 0 du livre")};
    }

    // The expected result of Cliquer6 when all six windows give the same outcome, in the order of
    // Noms. For example, "message X" gives "chapitre: message X", "commentaire: message X" and so
    // on, six lines in all.
    static QStringList Partout(const QString& issue)
    {
        QStringList issues;
        for (const QString& nom : SixFenetres::Noms())
            issues << nom + ": " + issue;
        return issues;
    }

private slots:
    // Checks the catalogue numbers before any test, so that a change in the catalogue fails here
    // rather than as wrong link outcomes in every row.
    void initTestCase()
    {
        QCOMPARE(data::AbbreviationDictionnaire(DIC), QString("DIC"));
        QCOMPARE(data::AbbreviationBook(LIVRE), QString("JA_TVR"));
        // NumeroBook for the second book's code must give a positive number, since Installation
        // and SixFenetres compile TK_IJC under that number.
        QVERIFY(data::NumeroBook(AUTRE_LIVRE) > 0);
    }

    void lien_data()
    {
        QTest::addColumn<QString>("page");  // where the link is written
        QTest::addColumn<QByteArray>("lien");
        QTest::addColumn<QStringList>("lignes");
        QTest::addColumn<QString>("clic");

        // The result of a click that opened article PÈRE in letter folder P of DIC; lien also
        // checks the article's text when this is expected.
        const QString pere = QString::fromUtf8("article DIC P/PÈRE");
        // In an article of the dictionary, shown by its window.
        const QString article = "A/ABBA.html";
        // Rows that the compiler passes with an empty log and that still reach the article: a
        // differently ordered, extra, fragment, entity-encoded, leading-blank or decomposed-accent
        // form of the same link.
        QTest::newRow("article: keys in another order")
            << article << QByteArray("d.php?e=P/PÈRE.html&d=DIC") << QStringList() << pere;
        QTest::newRow("article: a fragment")
            << article << QByteArray("d.php?d=DIC&e=P/PÈRE.html#sens") << QStringList() << pere;
        QTest::newRow("article: a key too many")
            << article << QByteArray("d.php?d=DIC&e=P/PÈRE.html&x=1") << QStringList() << pere;
        QTest::newRow("article: a numeric reference")
            << article << QByteArray("d.php?d=DIC&#38;e=P/PÈRE.html") << QStringList() << pere;
        QTest::newRow("article: a named reference")
            << article << QByteArray("d.php?d=DIC&amp;e=P/P&Egrave;RE.html") << QStringList() << pere;
        QTest::newRow("article: a blank before")
            << article << QByteArray(" d.php?d=DIC&e=P/PÈRE.html") << QStringList() << pere;
        QTest::newRow("article: accents decomposed")
            << article << QByteArray("d.php?d=DIC&e=P/PE\xcc\x80RE.html") << QStringList() << pere;
        // An empty log with a window message: the log does not flag a dictionary that is merely
        // not installed, while the window reports it on click.
        QTest::newRow("article: a dictionary not installed")
            << article << QByteArray("d.php?d=EAS&e=S/SUN.html") << QStringList()
            << QString::fromUtf8("message Ce dictionnaire n'est pas disponible !");
        // Follows to the author's own book at page 5, reported by Installation::Issue through the
        // new book window.
        QTest::newRow("article: a page of a library book")
            << article << QByteArray("l.php?b=JA_TVR&p=5") << QStringList() << "livre JA_TVR page 5";
        // The same link warns differently by the page that holds it: from an article the advice is
        // to use a library book's code, while row "book: a book of no code" also offers removing
        // "b=AUTRE" for a page of the same book.
        QTest::newRow("article: a library book of no code")
            << article << QByteArray("l.php?b=AUTRE&p=5")
            << QStringList{Avertir("LE LIEN DE « A/ABBA.html » VERS LE LIVRE « AUTRE » NE MÈNE À AUCUN LIVRE : "
                                   "AUCUN LIVRE DE LA BIBLIOTHÈQUE NE PORTE CE CODE, ET SA FENÊTRE LE DIRA ; "
                                   "CORRIGEZ LE CODE : CELUI D'UN LIVRE DE LA BIBLIOTHÈQUE !")}
            << QString::fromUtf8("message LIVRE « AUTRE » INEXISTANT !");
        QTest::newRow("article: a page that names no book")
            << article << QByteArray("l.php?p=5")
            << QStringList{Avertir("LE LIEN DE « A/ABBA.html » VERS LA PAGE 5 NE MÈNE À AUCUNE PAGE : IL NE NOMME "
                                   "PAS SON LIVRE, ET SEULE LA FENÊTRE D'UN LIVRE SUIT UN TEL LIEN, VERS SES PROPRES "
                                   "PAGES ; NOMMEZ-Y LE LIVRE : « l.php?b= » SUIVI DE SON CODE, PUIS « &p=5 » !")}
            << QString::fromUtf8("message CE LIEN NE NOMME PAS SON LIVRE !");
        QTest::newRow("article: a book's glossary of no code")
            << article << QByteArray("i.php?b=AUTRE&g=Agape")
            << QStringList{Avertir("LE LIEN DE « A/ABBA.html » VERS LE LIVRE « AUTRE » NE MÈNE À AUCUN LIVRE : "
                                   "AUCUN LIVRE DE LA BIBLIOTHÈQUE NE PORTE CE CODE, ET SA FENÊTRE LE DIRA ; "
                                   "CORRIGEZ LE CODE : CELUI D'UN LIVRE DE LA BIBLIOTHÈQUE !")}
            << QString::fromUtf8("message LIVRE « AUTRE » INEXISTANT !");
        QTest::newRow("article: a book's glossary entry that names no book")
            << article << QByteArray("i.php?g=Agape")
            << QStringList{Avertir("LE LIEN DE « A/ABBA.html » VERS L'ENTRÉE DE GLOSSAIRE « Agape » NE MÈNE À AUCUNE "
                                   "ENTRÉE : IL NE NOMME PAS SON LIVRE, CE QUE SA FENÊTRE DIRA ; NOMMEZ-Y LE LIVRE : "
                                   "« i.php?b= » SUIVI DE SON CODE, PUIS « &g=Agape » !")}
            << QString::fromUtf8("message CE LIEN NE NOMME PAS SON LIVRE !");
        // The warning advises "d.php?d=DIC&e=P/PÈRE.html", filling in the dictionary of the
        // article that holds the link; conseilSuivi follows that same advice to the article.
        QTest::newRow("article: a dictionary link that names no dictionary")
            << article << QByteArray("d.php?e=P/PÈRE.html")
            << QStringList{Avertir("LE LIEN DE « A/ABBA.html » « d.php?e=P/PÈRE.html » NE MÈNE À AUCUN DICTIONNAIRE : "
                                   "IL NE NOMME PAS SON DICTIONNAIRE, CE QUE SA FENÊTRE DIRA ; ÉCRIVEZ-LE "
                                   "« d.php?d=DIC&e=P/PÈRE.html » !")}
            << QString::fromUtf8("message CE LIEN NE NOMME PAS SON DICTIONNAIRE !");
        // Keys are matched in lower case only: "E=" is not read, so the window reports it and the
        // log advises the lower-case key.
        QTest::newRow("article: a key in capitals")
            << article << QByteArray("d.php?d=DIC&E=P/PÈRE.html")
            << QStringList{Avertir("LE LIEN DE « A/ABBA.html » « d.php?d=DIC&E=P/PÈRE.html » NE MÈNE À AUCUNE PAGE : "
                                   "AUCUNE FENÊTRE NE LIT SA CLÉ « E= », QUI N'EST PAS ÉCRITE EN MINUSCULE ; "
                                   "ÉCRIVEZ-LE « d.php?d=DIC&e=P/PÈRE.html » !")}
            << QString::fromUtf8("message LIEN INCORRECT : SA CLÉ « E= » N'EST PAS ÉCRITE EN MINUSCULE !");

        // Links its windows do not read as they are meant: the log names
        // each for what it is.
        QTest::newRow("article: a link in capitals")
            << article << QByteArray("D.PHP?d=DIC&e=P/PÈRE.html")
            << QStringList{Avertir("LE LIEN DE « A/ABBA.html » « D.PHP?d=DIC&e=P/PÈRE.html » NE MÈNE À AUCUNE PAGE : "
                                   "AUCUNE FENÊTRE NE SUIT UN LIEN DONT « D.PHP » N'EST PAS ÉCRIT EN MINUSCULES ; "
                                   "ÉCRIVEZ-LE « d.php?d=DIC&e=P/PÈRE.html » !")}
            << "rien";
        // The '#' starts the fragment, so the keys after it are not part of the query. The window
        // then reads no keys at all, and the click ends in "rien".
        QTest::newRow("article: a fragment ahead of the keys")
            << article << QByteArray("d.php?#sens&d=DIC&e=P/PÈRE.html")
            << QStringList{Avertir("LE LIEN DE « A/ABBA.html » « d.php?#sens&d=DIC&e=P/PÈRE.html » NE MÈNE PAS OÙ IL LE "
                                   "DIT : SON « # » Y OUVRE UNE PLACE DANS LA PAGE, « #sens », ET AUCUNE FENÊTRE NE LIT "
                                   "SES CLÉS « d=DIC&e=P/PÈRE.html », QUI LA SUIVENT ; ÉCRIVEZ-LE "
                                   "« d.php?d=DIC&e=P/PÈRE.html#sens » !")}
            << "rien";
        // The entry is taken as written with an upper-case extension: the window moves to
        // "P/PÈRE.HTML" and reports the entry as it is named, while the log warns that no article
        // bears that name.
        QTest::newRow("article: an extension in capitals")
            << article << QByteArray("d.php?d=DIC&e=P/PÈRE.HTML")
            << QStringList{Avertir("LE LIEN DE « A/ABBA.html » VERS « P/PÈRE.HTML » NE MÈNE À AUCUN ARTICLE DU "
                                   "DICTIONNAIRE : SA FENÊTRE DIRA L'ENTRÉE INEXISTANTE ; CORRIGEZ LE LIEN OU AJOUTEZ "
                                   "L'ARTICLE !")}
            << QString::fromUtf8("article DIC P/PÈRE.HTML");
        // Opens a glossary navigation window, reported by its class name, since
        // Installation::Issue names new windows other than book and navigation windows this way.
        QTest::newRow("article: a book glossary's entry, keys in another order")
            << article << QByteArray("i.php?g=Agape&b=JA_TVR") << QStringList() << QString::fromUtf8("fenêtre FenGlossaireNavigation");

        // In a page of the book, shown by its window.
        const QString page = "003.html";
        // The same reordered glossary link from a page of the book gives the same window as from
        // an article.
        QTest::newRow("book: a glossary entry, keys in another order")
            << page << QByteArray("i.php?g=Agape&b=JA_TVR") << QStringList() << QString::fromUtf8("fenêtre FenGlossaireNavigation");
        // The fragment hides "b=TK_IJC", so the book window reads only p=5 and follows it within
        // its own book: "livre JA_TVR page 5" rather than TK_IJC.
        QTest::newRow("book: a fragment ahead of a key")
            << page << QByteArray("l.php?p=5#n&b=TK_IJC")
            << QStringList{Avertir("LE LIEN DE « 003.html » « l.php?p=5#n&b=TK_IJC » NE MÈNE PAS OÙ IL LE DIT : SON "
                                   "« # » Y OUVRE UNE PLACE DANS LA PAGE, « #n », ET AUCUNE FENÊTRE NE LIT SES CLÉS "
                                   "« b=TK_IJC », QUI LA SUIVENT ; ÉCRIVEZ-LE « l.php?p=5&b=TK_IJC#n » !")}
            << "livre JA_TVR page 5";
        QTest::newRow("book: a link in capitals")
            << page << QByteArray("L.PHP?p=5")
            << QStringList{Avertir("LE LIEN DE « 003.html » « L.PHP?p=5 » NE MÈNE À AUCUNE PAGE : AUCUNE FENÊTRE NE "
                                   "SUIT UN LIEN DONT « L.PHP » N'EST PAS ÉCRIT EN MINUSCULES ; ÉCRIVEZ-LE « l.php?p=5 » !")}
            << "rien";
        QTest::newRow("book: keys in another order")
            << page << QByteArray("l.php?p=5&b=TK_IJC") << QStringList() << "livre TK_IJC page 5";
        // An unknown key is ignored and gives no log line; without b=, the book window goes to
        // page 5 of its own book.
        QTest::newRow("book: a key too many before")
            << page << QByteArray("l.php?x=2&p=5") << QStringList() << "livre JA_TVR page 5";
        QTest::newRow("book: a numeric reference")
            << page << QByteArray("l.php?b=TK_IJC&#38;p=4") << QStringList() << "livre TK_IJC page 4";
        // A leading blank in the href is tolerated: no line in the log, and the click still
        // reaches the page.
        QTest::newRow("book: a blank before")
            << page << QByteArray(" l.php?p=5") << QStringList() << "livre JA_TVR page 5";
        QTest::newRow("book: a book of no code")
            << page << QByteArray("l.php?b=AUTRE&p=5")
            << QStringList{Avertir("LE LIEN DE « 003.html » VERS LE LIVRE « AUTRE » NE MÈNE À AUCUN LIVRE : AUCUN "
                                   "LIVRE DE LA BIBLIOTHÈQUE NE PORTE CE CODE, ET SA FENÊTRE LE DIRA ; CORRIGEZ LE "
                                   "CODE : CELUI D'UN LIVRE DE LA BIBLIOTHÈQUE, OU AUCUN POUR UNE PAGE DE CE LIVRE "
                                   "(RETIREZ « b=AUTRE ») !")}
            << QString::fromUtf8("message LIVRE « AUTRE » INEXISTANT !");
        QTest::newRow("book: a book's glossary of no code")
            << page << QByteArray("i.php?b=AUTRE&g=Agape")
            << QStringList{Avertir("LE LIEN DE « 003.html » VERS LE LIVRE « AUTRE » NE MÈNE À AUCUN LIVRE : AUCUN "
                                   "LIVRE DE LA BIBLIOTHÈQUE NE PORTE CE CODE, ET SA FENÊTRE LE DIRA ; CORRIGEZ LE "
                                   "CODE : CELUI D'UN LIVRE DE LA BIBLIOTHÈQUE (« JA_TVR » POUR CELUI-CI) !")}
            << QString::fromUtf8("message LIVRE « AUTRE » INEXISTANT !");
        QTest::newRow("book: a dictionary link that names no dictionary")
            << page << QByteArray("d.php?e=P/PÈRE.html")
            << QStringList{Avertir("LE LIEN DE « 003.html » « d.php?e=P/PÈRE.html » NE MÈNE À AUCUN DICTIONNAIRE : IL "
                                   "NE NOMME PAS SON DICTIONNAIRE, CE QUE SA FENÊTRE DIRA ; NOMMEZ-Y LE DICTIONNAIRE : "
                                   "« d.php?d= » SUIVI DE SON CODE, PUIS « &e=P/PÈRE.html » !")}
            << QString::fromUtf8("message CE LIEN NE NOMME PAS SON DICTIONNAIRE !");
        QTest::newRow("book: a page link's key in capitals")
            << page << QByteArray("l.php?P=5")
            << QStringList{Avertir("LE LIEN DE « 003.html » « l.php?P=5 » NE MÈNE À AUCUNE PAGE : AUCUNE FENÊTRE NE "
                                   "LIT SA CLÉ « P= », QUI N'EST PAS ÉCRITE EN MINUSCULE ; ÉCRIVEZ-LE « l.php?p=5 » !")}
            << QString::fromUtf8("message LIEN INCORRECT : SA CLÉ « P= » N'EST PAS ÉCRITE EN MINUSCULE !");
        QTest::newRow("book: a dictionary's article, keys in another order")
            << page << QByteArray("d.php?e=P/PÈRE.html&d=DIC") << QStringList() << QString::fromUtf8("navigation PÈRE");

        // In an entry of the book's glossary, shown by the glossary window.
        const QString glossaire = "glossaire/Agape.html";
        QTest::newRow("glossary: a page of its book")
            << glossaire << QByteArray("l.php?b=JA_TVR&p=5") << QStringList() << "livre JA_TVR page 5";
        QTest::newRow("glossary: a page that names no book")
            << glossaire << QByteArray("l.php?p=5")
            << QStringList{Avertir("LE LIEN DE « glossaire/Agape.html » VERS LA PAGE 5 NE MÈNE À AUCUNE PAGE : IL NE "
                                   "NOMME PAS SON LIVRE, ET SEULE LA FENÊTRE D'UN LIVRE SUIT UN TEL LIEN, VERS SES "
                                   "PROPRES PAGES ; ÉCRIVEZ-LE « l.php?b=JA_TVR&p=5 » !")}
            << QString::fromUtf8("message CE LIEN NE NOMME PAS SON LIVRE !");
        QTest::newRow("glossary: a glossary link whose one value has no key it reads")
            << glossaire << QByteArray("i.php?x=Agape")
            << QStringList{Avertir("LE LIEN DE « glossaire/Agape.html » « i.php?x=Agape » NE MÈNE À AUCUNE ENTRÉE DE "
                                   "GLOSSAIRE : IL NE NOMME PAS SON LIVRE ET SON ENTRÉE PAR LEURS CLÉS, CE QUE SA "
                                   "FENÊTRE DIRA ; NOMMEZ-Y LE LIVRE ET L'ENTRÉE : « i.php?b= » SUIVI DU CODE DU LIVRE, "
                                   "PUIS « &g= » SUIVI DU NOM DE L'ENTRÉE !")}
            << QString::fromUtf8("message CE LIEN NE NOMME PAS SON LIVRE !");
        QTest::newRow("glossary: a fragment ahead of the keys")
            << glossaire << QByteArray("d.php?#sens&d=DIC&e=P/PÈRE.html")
            << QStringList{Avertir("LE LIEN DE « glossaire/Agape.html » « d.php?#sens&d=DIC&e=P/PÈRE.html » NE MÈNE PAS "
                                   "OÙ IL LE DIT : SON « # » Y OUVRE UNE PLACE DANS LA PAGE, « #sens », ET AUCUNE "
                                   "FENÊTRE NE LIT SES CLÉS « d=DIC&e=P/PÈRE.html », QUI LA SUIVENT ; ÉCRIVEZ-LE "
                                   "« d.php?d=DIC&e=P/PÈRE.html#sens » !")}
            << "rien";
        // A link that lacks what it names, or writes a key twice: the log
        // names what it lacks and the window says it, or leads where the
        // windows read it.
        QTest::newRow("book: the dictionary's key empty")
            << page << QByteArray("d.php?d=&e=P/PÈRE.html")
            << QStringList{Avertir("LE LIEN DE « 003.html » « d.php?d=&e=P/PÈRE.html » NE MÈNE À AUCUN DICTIONNAIRE : "
                                   "IL NE NOMME PAS SON DICTIONNAIRE, CE QUE SA FENÊTRE DIRA ; NOMMEZ-Y LE "
                                   "DICTIONNAIRE : « d.php?d= » SUIVI DE SON CODE, PUIS « &e=P/PÈRE.html » !")}
            << QString::fromUtf8("message CE LIEN NE NOMME PAS SON DICTIONNAIRE !");
        // From a page of the book an empty "b=" counts as its own book: no log line, and the click
        // reaches JA_TVR page 5. Row "article: a page link, its book's key empty" below gets a
        // warning for the same link.
        QTest::newRow("book: a page link, its book's key empty")
            << page << QByteArray("l.php?b=&p=5") << QStringList() << "livre JA_TVR page 5";
        // From the dictionary the same link names no book, so it warns exactly like "l.php?p=5" in
        // an article.
        QTest::newRow("article: a page link, its book's key empty")
            << article << QByteArray("l.php?b=&p=5")
            << QStringList{Avertir("LE LIEN DE « A/ABBA.html » VERS LA PAGE 5 NE MÈNE À AUCUNE PAGE : IL NE NOMME "
                                   "PAS SON LIVRE, ET SEULE LA FENÊTRE D'UN LIVRE SUIT UN TEL LIEN, VERS SES PROPRES "
                                   "PAGES ; NOMMEZ-Y LE LIVRE : « l.php?b= » SUIVI DE SON CODE, PUIS « &p=5 » !")}
            << QString::fromUtf8("message CE LIEN NE NOMME PAS SON LIVRE !");
        QTest::newRow("book: a dictionary named, no article")
            << page << QByteArray("d.php?d=DIC")
            << QStringList{Avertir("LE LIEN DE « 003.html » « d.php?d=DIC » NE MÈNE À AUCUN ARTICLE : IL NE NOMME PAS "
                                   "SON ARTICLE, CE QUE SA FENÊTRE DIRA ; NOMMEZ-Y L'ARTICLE : « d.php?d=DIC&e= » "
                                   "SUIVI DU DOSSIER ET DU NOM DE L'ARTICLE !")}
            << QString::fromUtf8("message CE LIEN NE NOMME PAS SON ARTICLE !");
        QTest::newRow("article: its own dictionary named, the article empty")
            << article << QByteArray("d.php?d=DIC&e=")
            << QStringList{Avertir("LE LIEN DE « A/ABBA.html » « d.php?d=DIC&e= » NE MÈNE À AUCUN ARTICLE : IL NE "
                                   "NOMME PAS SON ARTICLE, CE QUE SA FENÊTRE DIRA ; NOMMEZ-Y L'ARTICLE : "
                                   "« d.php?d=DIC&e= » SUIVI DU DOSSIER ET DU NOM DE L'ARTICLE !")}
            << QString::fromUtf8("message CE LIEN NE NOMME PAS SON ARTICLE !");
        QTest::newRow("book: a dictionary of no code, no article")
            << page << QByteArray("d.php?d=DIX")
            << QStringList{Avertir("LE LIEN DE « 003.html » « d.php?d=DIX » NE MÈNE À AUCUN ARTICLE : IL NE NOMME PAS "
                                   "SON ARTICLE, CE QUE SA FENÊTRE DIRA ; NOMMEZ-Y LE DICTIONNAIRE ET L'ARTICLE : "
                                   "« d.php?d= » SUIVI DU CODE DU DICTIONNAIRE, PUIS « &e= » SUIVI DU DOSSIER ET DU "
                                   "NOM DE L'ARTICLE !")}
            << QString::fromUtf8("message CE LIEN NE NOMME PAS SON ARTICLE !");
        QTest::newRow("book: a book's glossary named, no entry")
            << page << QByteArray("i.php?b=JA_TVR")
            << QStringList{Avertir("LE LIEN DE « 003.html » « i.php?b=JA_TVR » NE MÈNE À AUCUNE ENTRÉE DE GLOSSAIRE : "
                                   "IL NE NOMME PAS SON ENTRÉE, CE QUE SA FENÊTRE DIRA ; NOMMEZ-Y L'ENTRÉE : "
                                   "« i.php?b=JA_TVR&g= » SUIVI DE SON NOM !")}
            << QString::fromUtf8("message CE LIEN NE NOMME PAS SON ENTRÉE !");
        QTest::newRow("book: a version's glossary named, the entry empty")
            << page << QByteArray("g.php?v=KJV&g=")
            << QStringList{Avertir("LE LIEN DE « 003.html » « g.php?v=KJV&g= » NE MÈNE À AUCUNE ENTRÉE DE GLOSSAIRE : "
                                   "IL NE NOMME PAS SON ENTRÉE, CE QUE SA FENÊTRE DIRA ; NOMMEZ-Y L'ENTRÉE : "
                                   "« g.php?v=KJV&g= » SUIVI DE SON NOM !")}
            << QString::fromUtf8("message CE LIEN NE NOMME PAS SON ENTRÉE !");
        // What the link lacks first: its version, then its entry.
        QTest::newRow("book: a glossary of no version named, no entry")
            << page << QByteArray("g.php?g=")
            << QStringList{Avertir("LE LIEN DE « 003.html » « g.php?g= » NE MÈNE À AUCUNE ENTRÉE DE GLOSSAIRE : IL NE "
                                   "NOMME PAS SA VERSION NI SON ENTRÉE, CE QUE SA FENÊTRE DIRA ; NOMMEZ-Y LA VERSION ET "
                                   "L'ENTRÉE : « g.php?v= » SUIVI DU CODE DE LA VERSION, PUIS « &g= » SUIVI DU NOM DE "
                                   "L'ENTRÉE !")}
            << QString::fromUtf8("message CE LIEN NE NOMME PAS SA VERSION !");
        QTest::newRow("article: a commentary's glossary named, no entry")
            << article << QByteArray("h.php?c=SCO")
            << QStringList{Avertir("LE LIEN DE « A/ABBA.html » « h.php?c=SCO » NE MÈNE À AUCUNE ENTRÉE DE GLOSSAIRE : "
                                   "IL NE NOMME PAS SON ENTRÉE, CE QUE SA FENÊTRE DIRA ; NOMMEZ-Y L'ENTRÉE : "
                                   "« h.php?c=SCO&f= » SUIVI DE SON NOM !")}
            << QString::fromUtf8("message CE LIEN NE NOMME PAS SON ENTRÉE !");
        // A commentary's code that names none, and no entry: what it lacks
        // first, where it opened nothing and said nothing.
        QTest::newRow("book: a glossary of no commentary, no entry")
            << page << QByteArray("h.php?c=XYZ")
            << QStringList{Avertir("LE LIEN DE « 003.html » « h.php?c=XYZ » NE MÈNE À AUCUNE ENTRÉE DE GLOSSAIRE : IL "
                                   "NE NOMME PAS SON ENTRÉE, CE QUE SA FENÊTRE DIRA ; NOMMEZ-Y LE COMMENTAIRE ET "
                                   "L'ENTRÉE : « h.php?c= » SUIVI DU CODE DU COMMENTAIRE, PUIS « &f= » SUIVI DU NOM DE "
                                   "L'ENTRÉE !")}
            << QString::fromUtf8("message CE LIEN NE NOMME PAS SON ENTRÉE !");
        // Links that opened nothing, or an empty glossary window, or said a
        // part that was right wrong, and that no line named: named with the
        // reason their window gives.
        QTest::newRow("book: a commentary's glossary, no commentary named")
            << page << QByteArray("h.php?c=&f=MOT")
            << QStringList{Avertir("LE LIEN DE « 003.html » « h.php?c=&f=MOT » NE MÈNE À AUCUNE ENTRÉE DE GLOSSAIRE : "
                                   "IL NE NOMME PAS SON COMMENTAIRE, CE QUE SA FENÊTRE DIRA ; NOMMEZ-Y LE COMMENTAIRE : "
                                   "« h.php?c= » SUIVI DE SON CODE, PUIS « &f=MOT » !")}
            << QString::fromUtf8("message CE LIEN NE NOMME PAS SON COMMENTAIRE !");
        QTest::newRow("article: a commentary of no code")
            << article << QByteArray("h.php?c=XYZ&f=MOT")
            << QStringList{Avertir("LE LIEN DE « A/ABBA.html » VERS LE COMMENTAIRE « XYZ » NE MÈNE À AUCUN COMMENTAIRE : "
                                   "AUCUN NE PORTE CE CODE, ET SA FENÊTRE LE DIRA ; CORRIGEZ LE CODE !")}
            << QString::fromUtf8("message COMMENTAIRE « XYZ » INEXISTANT !");
        QTest::newRow("glossary: a version's glossary, no version named")
            << glossaire << QByteArray("g.php?v=&g=MOT")
            << QStringList{Avertir("LE LIEN DE « glossaire/Agape.html » « g.php?v=&g=MOT » NE MÈNE À AUCUNE ENTRÉE DE "
                                   "GLOSSAIRE : IL NE NOMME PAS SA VERSION, CE QUE SA FENÊTRE DIRA ; NOMMEZ-Y LA VERSION : "
                                   "« g.php?v= » SUIVI DE SON CODE, PUIS « &g=MOT » !")}
            << QString::fromUtf8("message CE LIEN NE NOMME PAS SA VERSION !");
        QTest::newRow("book: a version of no code")
            << page << QByteArray("g.php?v=XYZ&g=MOT")
            << QStringList{Avertir("LE LIEN DE « 003.html » VERS LA VERSION « XYZ » NE MÈNE À AUCUNE VERSION : AUCUNE NE "
                                   "PORTE CE CODE, ET SA FENÊTRE LE DIRA ; CORRIGEZ LE CODE !")}
            << QString::fromUtf8("message VERSION « XYZ » INEXISTANTE !");
        QTest::newRow("article: a reference that names none")
            << article << QByteArray("r.php?v=KJV&r=")
            << QStringList{Avertir("LE LIEN DE « A/ABBA.html » « r.php?v=KJV&r= » NE MÈNE À AUCUN PASSAGE : IL NE NOMME "
                                   "PAS SA RÉFÉRENCE, CE QUE SA FENÊTRE DIRA ; NOMMEZ-Y LE PASSAGE : « r.php?v=KJV&r= » "
                                   "SUIVI DE SA RÉFÉRENCE, TELLE « JHN3.16 » !")}
            << QString::fromUtf8("message CE LIEN NE NOMME PAS SA RÉFÉRENCE !");
        QTest::newRow("book: a reference's version's key twice")
            << page << QByteArray("r.php?v=KJV&v=KJV&r=JHN3.16")
            << QStringList{Avertir("LE LIEN DE « 003.html » « r.php?v=KJV&v=KJV&r=JHN3.16 » NE MÈNE PAS OÙ IL LE DIT : "
                                   "IL ÉCRIT 2 FOIS SA CLÉ « v= », ET AUCUNE FENÊTRE NE LIT PAR SES CLÉS UN LIEN QUI EN "
                                   "RÉPÈTE UNE ; ÉCRIVEZ-LE « r.php?v=KJV&r=JHN3.16 » !")}
            << QString::fromUtf8("message LIEN INCORRECT : IL A UNE VALEUR DE TROP !");
        // The trailing "&amp;" ends the entry name as "Agape&", so the glossary window opens
        // without reaching Agape. conseilSuivi follows the advised link to "glossaire Agape".
        QTest::newRow("book: a glossary entry followed by a '&'")
            << page << QByteArray("i.php?b=JA_TVR&amp;g=Agape&amp;")
            << QStringList{Avertir("LE LIEN DE « 003.html » « i.php?b=JA_TVR&amp;g=Agape&amp; » NE MÈNE À AUCUNE "
                                   "ENTRÉE : SON « & » FINAL Y EST LU COMME LA FIN DU NOM DE L'ENTRÉE, « Agape& », QUE "
                                   "SON GLOSSAIRE NE CONTIENT PAS, CE QUE SA FENÊTRE DIRA ; ÉCRIVEZ-LE "
                                   "« i.php?b=JA_TVR&g=Agape » !")}
            << QString::fromUtf8("fenêtre FenGlossaireNavigation");
        // With two values for one key the window refuses with "IL A UNE VALEUR DE TROP", and the
        // log offers both single-valued forms.
        QTest::newRow("article: the dictionary's key twice, two values")
            << article << QByteArray("d.php?d=DIC&d=EAS&e=P/PÈRE.html")
            << QStringList{Avertir("LE LIEN DE « A/ABBA.html » « d.php?d=DIC&d=EAS&e=P/PÈRE.html » NE MÈNE PAS OÙ IL LE "
                                   "DIT : IL ÉCRIT 2 FOIS SA CLÉ « d= », ET AUCUNE FENÊTRE NE LIT PAR SES CLÉS UN LIEN "
                                   "QUI EN RÉPÈTE UNE ; ÉCRIVEZ-LE « d.php?d=DIC&e=P/PÈRE.html » OU "
                                   "« d.php?d=EAS&e=P/PÈRE.html », SELON LA VALEUR VOULUE !")}
            << QString::fromUtf8("message LIEN INCORRECT : IL A UNE VALEUR DE TROP !");
        // The entry name holds a '#' and no book is named. The warning quotes the name whole,
        // "NOTE #2", and the window reports the missing book.
        QTest::newRow("article: a glossary entry of no book, a '#' in its name")
            << article << QByteArray("i.php?g=NOTE #2")
            << QStringList{Avertir("LE LIEN DE « A/ABBA.html » VERS L'ENTRÉE DE GLOSSAIRE « NOTE #2 » NE MÈNE À AUCUNE "
                                   "ENTRÉE : IL NE NOMME PAS SON LIVRE, CE QUE SA FENÊTRE DIRA ; NOMMEZ-Y LE LIVRE : "
                                   "« i.php?b= » SUIVI DE SON CODE, PUIS « &g=NOTE #2 » !")}
            << QString::fromUtf8("message CE LIEN NE NOMME PAS SON LIVRE !");
        QTest::newRow("glossary: a dictionary of no code")
            << glossaire << QByteArray("d.php?d=DIX&e=A/ABBA.html")
            << QStringList{Avertir("LE LIEN DE « glossaire/Agape.html » VERS LE DICTIONNAIRE « DIX » NE MÈNE À AUCUN "
                                   "DICTIONNAIRE : AUCUN NE PORTE CE CODE, ET SA FENÊTRE LE DIRA ; CORRIGEZ LE CODE !")}
            << QString::fromUtf8("message DICTIONNAIRE « DIX » INEXISTANT !");
    }
    // Checks the log lines for the link, then opens the window of the page that holds it, clicks,
    // and compares the outcome with the expected text.
    void lien()
    {
        QFETCH(QString, page);
        QFETCH(QByteArray, lien);
        QFETCH(QStringList, lignes);
        QFETCH(QString, clic);
        Installation installation(page, lien);
        QCOMPARE(installation.lignes, lignes);
        // The "dictionary not installed" row depends on EAS being absent from this environment.
        QVERIFY(!data::DictionnaireDisponible(EAS));

        FenLecture* fenetre = nullptr;
        // The window is chosen from the page name. "glossaire/Agape.html" gives the entry "Agape";
        // "A/ABBA.html" gives letter "A" and entry "ABBA"; "003.html" gives page left(3).toInt() =
        // 3.
        if (page.startsWith("glossaire/"))
            fenetre = OuvrirGlossaire(3, LIVRE, QFileInfo(page).completeBaseName().toUtf8());
        else if (page.contains('/'))
            fenetre = OuvrirFenDictionnaire(DIC, page.left(1).toUtf8(), QFileInfo(page).completeBaseName().toUtf8());
        else
            fenetre = OuvrirFenBook(LIVRE, page.left(3).toInt());
        // A null window fails the row here, before the dereference below.
        QVERIFY(fenetre);
        if (auto* s = qobject_cast<QMdiSubWindow*>(fenetre->parentWidget()))
            s->showMaximized();
        // The state before the click, against which Installation::Issue measures a new window, a
        // new entry or a new page.
        const int fenetres = installation.env.SousFenetres().size();
        auto* d = qobject_cast<FenDictionnaire*>(fenetre);
        auto* b = qobject_cast<FenBook*>(fenetre);
        const QByteArray entree = d ? d->Entree() : QByteArray();
        const int pageAvant = b ? b->PageLivre() : -1;
        QVERIFY(Cliquer(fenetre->Vue()));
        const auto issue = [&] { return installation.Issue(fenetre, fenetres, entree, pageAvant); };
        // An expected outcome can be waited for. "rien" cannot: its absence of change is only seen
        // after a fixed 300 ms, which is what lets a late reaction still fail the row.
        if (clic != "rien")
            (void)QTest::qWaitFor([&] { return issue() == clic; }, 5000);
        else
            QTest::qWait(300);
        // The last read decides, so a row that waited its five seconds in vain shows the actual
        // outcome in the failure.
        QCOMPARE(issue(), clic);
        // For the article's outcome the window's entry name is not enough: the article's text has
        // to appear in the same window too.
        if (clic == QString::fromUtf8("article DIC P/PÈRE"))
            QVERIFY(TexteVu(fenetre->Vue(), "Dieu le Père").contains("Dieu le Père"));
    }

    // A link that the log names with the link to write: written as the log
    // says, in the same page, the next compile says nothing of it, and a
    // click on it leads each of the six windows that show a module's pages
    // to the page it names.
    void conseilSuivi_data()
    {
        // As in lien_data: the page that receives the link, the link as written, the log lines
        // expected for it, and where the advised link then leads.
        QTest::addColumn<QString>("page");  // where the link is written
        QTest::addColumn<QByteArray>("lien");
        QTest::addColumn<QStringList>("lignes");
        QTest::addColumn<QString>("clic");  // where the link written as advised leads

        // The name PageVue gives to the article's text, in the form Cliquer6 reports for a window
        // it opened or changed.
        const QString pere = QString::fromUtf8("article PÈRE");
        // A link of more than one fault: the link to write mends them all,
        // where it was told to write one the next compilation named.
        QTest::newRow("article: the dictionary's key empty, the article's in capitals")
            << "A/ABBA.html" << QByteArray("d.php?d=&amp;E=P/PÈRE.html")
            << QStringList{Avertir("LE LIEN DE « A/ABBA.html » « d.php?d=&amp;E=P/PÈRE.html » NE MÈNE À AUCUNE PAGE : "
                                   "AUCUNE FENÊTRE NE LIT SA CLÉ « E= », QUI N'EST PAS ÉCRITE EN MINUSCULE ; ÉCRIVEZ-LE "
                                   "« d.php?d=DIC&e=P/PÈRE.html » !")}
            << pere;
        // The advised link writes the '#' of the entry name as "%23", so the whole name reaches
        // the glossary. PageVue names that entry by its text "La deuxième note", giving "glossaire
        // NOTE #2".
        QTest::newRow("book: a book's key twice, a '#' in the entry's name")
            << "003.html" << QByteArray("i.php?b=JA_TVR&amp;b=JA_TVR&amp;g=NOTE #2")
            << QStringList{Avertir("LE LIEN DE « 003.html » « i.php?b=JA_TVR&amp;b=JA_TVR&amp;g=NOTE #2 » NE MÈNE PAS OÙ "
                                   "IL LE DIT : IL ÉCRIT 2 FOIS SA CLÉ « b= », ET AUCUNE FENÊTRE NE LIT PAR SES CLÉS UN "
                                   "LIEN QUI EN RÉPÈTE UNE ; ÉCRIVEZ-LE « i.php?b=JA_TVR&g=NOTE %232 » !")}
            << "glossaire NOTE #2";
        // Unlike the lien row with the same link, which ends in a glossary window that does not
        // reach Agape, the advised form without the trailing '&' reaches "glossaire Agape" in
        // every window.
        QTest::newRow("book: a glossary entry followed by a '&'")
            << "003.html" << QByteArray("i.php?b=JA_TVR&amp;g=Agape&amp;")
            << QStringList{Avertir("LE LIEN DE « 003.html » « i.php?b=JA_TVR&amp;g=Agape&amp; » NE MÈNE À AUCUNE "
                                   "ENTRÉE : SON « & » FINAL Y EST LU COMME LA FIN DU NOM DE L'ENTRÉE, « Agape& », QUE "
                                   "SON GLOSSAIRE NE CONTIENT PAS, CE QUE SA FENÊTRE DIRA ; ÉCRIVEZ-LE "
                                   "« i.php?b=JA_TVR&g=Agape » !")}
            << "glossaire Agape";
        QTest::newRow("article: its letter and its keys in capitals")
            << "A/ABBA.html" << QByteArray("D.PHP?D=DIC&E=P/PÈRE.html")
            << QStringList{Avertir("LE LIEN DE « A/ABBA.html » « D.PHP?D=DIC&E=P/PÈRE.html » NE MÈNE À AUCUNE PAGE : "
                                   "AUCUNE FENÊTRE NE SUIT UN LIEN DONT « D.PHP » N'EST PAS ÉCRIT EN MINUSCULES, ET "
                                   "AUCUNE NE LIT SES CLÉS « D= » ET « E= », QUI NE SONT PAS ÉCRITES EN MINUSCULES ; "
                                   "ÉCRIVEZ-LE « d.php?d=DIC&e=P/PÈRE.html » !")}
            << pere;
        QTest::newRow("article: a key in capitals")
            << "A/ABBA.html" << QByteArray("d.php?D=DIC&e=P/PÈRE.html")
            << QStringList{Avertir("LE LIEN DE « A/ABBA.html » « d.php?D=DIC&e=P/PÈRE.html » NE MÈNE À AUCUNE PAGE : "
                                   "AUCUNE FENÊTRE NE LIT SA CLÉ « D= », QUI N'EST PAS ÉCRITE EN MINUSCULE ; "
                                   "ÉCRIVEZ-LE « d.php?d=DIC&e=P/PÈRE.html » !")}
            << pere;
        QTest::newRow("book: the entry's key in capitals, keys in another order")
            << "003.html" << QByteArray("d.php?E=P/PÈRE.html&amp;d=DIC")
            << QStringList{Avertir("LE LIEN DE « 003.html » « d.php?E=P/PÈRE.html&amp;d=DIC » NE MÈNE À AUCUNE PAGE : "
                                   "AUCUNE FENÊTRE NE LIT SA CLÉ « E= », QUI N'EST PAS ÉCRITE EN MINUSCULE ; "
                                   "ÉCRIVEZ-LE « d.php?e=P/PÈRE.html&d=DIC » !")}
            << pere;
        QTest::newRow("glossary: capitals, and a fragment ahead of the keys")
            << "glossaire/Agape.html" << QByteArray("d.PHP?#sens&D=DIC&e=P/PÈRE.html")
            << QStringList{Avertir("LE LIEN DE « glossaire/Agape.html » « d.PHP?#sens&D=DIC&e=P/PÈRE.html » NE MÈNE À "
                                   "AUCUNE PAGE : AUCUNE FENÊTRE NE SUIT UN LIEN DONT « d.PHP » N'EST PAS ÉCRIT EN "
                                   "MINUSCULES, ET AUCUNE NE LIT SA CLÉ « D= », QUI N'EST PAS ÉCRITE EN MINUSCULE ; "
                                   "ÉCRIVEZ-LE « d.php?d=DIC&e=P/PÈRE.html#sens » !")}
            << pere;
        QTest::newRow("article: a dictionary link that names no dictionary")
            << "A/ABBA.html" << QByteArray("d.php?e=P/PÈRE.html")
            << QStringList{Avertir("LE LIEN DE « A/ABBA.html » « d.php?e=P/PÈRE.html » NE MÈNE À AUCUN DICTIONNAIRE : "
                                   "IL NE NOMME PAS SON DICTIONNAIRE, CE QUE SA FENÊTRE DIRA ; ÉCRIVEZ-LE "
                                   "« d.php?d=DIC&e=P/PÈRE.html » !")}
            << pere;
        QTest::newRow("book: a glossary entry that names no book")
            << "003.html" << QByteArray("i.php?g=Agape")
            << QStringList{Avertir("LE LIEN DE « 003.html » VERS L'ENTRÉE DE GLOSSAIRE « Agape » NE MÈNE À AUCUNE "
                                   "ENTRÉE : IL NE NOMME PAS SON LIVRE, CE QUE SA FENÊTRE DIRA ; ÉCRIVEZ-LE "
                                   "« i.php?b=JA_TVR&g=Agape » !")}
            << "glossaire Agape";
        QTest::newRow("glossary: a glossary link in capitals")
            << "glossaire/Agape.html" << QByteArray("I.PHP?B=JA_TVR&G=Agape")
            << QStringList{Avertir("LE LIEN DE « glossaire/Agape.html » « I.PHP?B=JA_TVR&G=Agape » NE MÈNE À AUCUNE "
                                   "PAGE : AUCUNE FENÊTRE NE SUIT UN LIEN DONT « I.PHP » N'EST PAS ÉCRIT EN MINUSCULES, "
                                   "ET AUCUNE NE LIT SES CLÉS « B= » ET « G= », QUI NE SONT PAS ÉCRITES EN MINUSCULES ; "
                                   "ÉCRIVEZ-LE « i.php?b=JA_TVR&g=Agape » !")}
            << "glossaire Agape";
        // A link that names its dictionary twice, once empty ("d.php?d=DIC&d=&e=…",
        // as the log advised a link whose dictionary's key was empty): its
        // windows read its values by their place.
        QTest::newRow("article: the dictionary's key empty")
            << "A/ABBA.html" << QByteArray("d.php?d=&e=P/PÈRE.html")
            << QStringList{Avertir("LE LIEN DE « A/ABBA.html » « d.php?d=&e=P/PÈRE.html » NE MÈNE À AUCUN "
                                   "DICTIONNAIRE : IL NE NOMME PAS SON DICTIONNAIRE, CE QUE SA FENÊTRE DIRA ; "
                                   "ÉCRIVEZ-LE « d.php?d=DIC&e=P/PÈRE.html » !")}
            << pere;
        // Two values for one key: the first link the line offers, written
        // in its place, opens its article in every window.
        QTest::newRow("article: the dictionary's key twice, two values")
            << "A/ABBA.html" << QByteArray("d.php?d=DIC&d=EAS&e=P/PÈRE.html")
            << QStringList{Avertir("LE LIEN DE « A/ABBA.html » « d.php?d=DIC&d=EAS&e=P/PÈRE.html » NE MÈNE PAS OÙ IL LE "
                                   "DIT : IL ÉCRIT 2 FOIS SA CLÉ « d= », ET AUCUNE FENÊTRE NE LIT PAR SES CLÉS UN LIEN "
                                   "QUI EN RÉPÈTE UNE ; ÉCRIVEZ-LE « d.php?d=DIC&e=P/PÈRE.html » OU "
                                   "« d.php?d=EAS&e=P/PÈRE.html », SELON LA VALEUR VOULUE !")}
            << pere;
        // With the dictionary named once and an empty second "d=", the advice keeps the named
        // value and the key written once.
        QTest::newRow("article: the dictionary's key twice, once empty")
            << "A/ABBA.html" << QByteArray("d.php?d=DIC&d=&e=P/PÈRE.html")
            << QStringList{Avertir("LE LIEN DE « A/ABBA.html » « d.php?d=DIC&d=&e=P/PÈRE.html » NE MÈNE PAS OÙ IL LE "
                                   "DIT : IL ÉCRIT 2 FOIS SA CLÉ « d= », ET AUCUNE FENÊTRE NE LIT PAR SES CLÉS UN LIEN "
                                   "QUI EN RÉPÈTE UNE ; ÉCRIVEZ-LE « d.php?d=DIC&e=P/PÈRE.html » !")}
            << pere;
        QTest::newRow("book: the dictionary's key twice, once empty")
            << "003.html" << QByteArray("d.php?d=&amp;d=DIC&amp;e=P/PÈRE.html")
            << QStringList{Avertir("LE LIEN DE « 003.html » « d.php?d=&amp;d=DIC&amp;e=P/PÈRE.html » NE MÈNE PAS OÙ "
                                   "IL LE DIT : IL ÉCRIT 2 FOIS SA CLÉ « d= », ET AUCUNE FENÊTRE NE LIT PAR SES CLÉS "
                                   "UN LIEN QUI EN RÉPÈTE UNE ; ÉCRIVEZ-LE « d.php?d=DIC&e=P/PÈRE.html » !")}
            << pere;
        QTest::newRow("glossary: the article's key after a '#'")
            << "glossaire/Agape.html" << QByteArray("d.php?d=DIC&#e=P/PÈRE.html")
            << QStringList{Avertir("LE LIEN DE « glossaire/Agape.html » « d.php?d=DIC&#e=P/PÈRE.html » NE MÈNE PAS OÙ "
                                   "IL LE DIT : SON « # » Y OUVRE UNE PLACE DANS LA PAGE, ET AUCUNE FENÊTRE NE LIT SES "
                                   "CLÉS « e=P/PÈRE.html », QUI LA SUIVENT ; ÉCRIVEZ-LE « d.php?d=DIC&e=P/PÈRE.html » !")}
            << pere;
        // The empty first "p=" and then "p=5" are reduced to the single non-empty value; the
        // advised link leads each window to TK_IJC page 5.
        QTest::newRow("book: a page link's page key twice")
            << "003.html" << QByteArray("l.php?b=TK_IJC&p=&p=5")
            << QStringList{Avertir("LE LIEN DE « 003.html » « l.php?b=TK_IJC&p=&p=5 » NE MÈNE PAS OÙ IL LE DIT : IL "
                                   "ÉCRIT 2 FOIS SA CLÉ « p= », ET AUCUNE FENÊTRE NE LIT PAR SES CLÉS UN LIEN QUI EN "
                                   "RÉPÈTE UNE ; ÉCRIVEZ-LE « l.php?b=TK_IJC&p=5 » !")}
            << "livre TK_IJC page 5";
        // A glossary's entry whose name holds a '#' ("NOTE #2"), which would
        // open the link's fragment: the link to write names it "%23".
        QTest::newRow("book: a glossary entry's '#' as it is")
            << "003.html" << QByteArray("i.php?b=JA_TVR&g=NOTE #2")
            << QStringList{Avertir("LE LIEN DE « 003.html » « i.php?b=JA_TVR&g=NOTE #2 » NE MÈNE PAS OÙ IL LE DIT : "
                                   "SON « # » Y OUVRE UNE PLACE DANS LA PAGE, ET AUCUNE FENÊTRE N'Y LIT DU NOM DE "
                                   "L'ENTRÉE « NOTE #2 » QUE « NOTE  » ; ÉCRIVEZ-LE « i.php?b=JA_TVR&g=NOTE %232 » !")}
            << "glossaire NOTE #2";
        QTest::newRow("book: a glossary entry that names no book, a '#' in its name")
            << "003.html" << QByteArray("i.php?g=NOTE #2")
            << QStringList{Avertir("LE LIEN DE « 003.html » VERS L'ENTRÉE DE GLOSSAIRE « NOTE #2 » NE MÈNE À AUCUNE "
                                   "ENTRÉE : IL NE NOMME PAS SON LIVRE, CE QUE SA FENÊTRE DIRA ; ÉCRIVEZ-LE "
                                   "« i.php?b=JA_TVR&g=NOTE %232 » !")}
            << "glossaire NOTE #2";
        QTest::newRow("glossary: keys in capitals, a '#' in the entry's name")
            << "glossaire/Agape.html" << QByteArray("i.php?B=JA_TVR&G=NOTE #2")
            << QStringList{Avertir("LE LIEN DE « glossaire/Agape.html » « i.php?B=JA_TVR&G=NOTE #2 » NE MÈNE À AUCUNE "
                                   "PAGE : AUCUNE FENÊTRE NE LIT SES CLÉS « B= » ET « G= », QUI NE SONT PAS ÉCRITES EN "
                                   "MINUSCULES ; ÉCRIVEZ-LE « i.php?b=JA_TVR&g=NOTE %232 » !")}
            << "glossaire NOTE #2";
        QTest::newRow("article: another book's glossary entry, a '#' in its name")
            << "A/ABBA.html" << QByteArray("i.php?b=TK_IJC&amp;g=NOTE #2")
            << QStringList{Avertir("LE LIEN DE « A/ABBA.html » « i.php?b=TK_IJC&amp;g=NOTE #2 » NE MÈNE PAS OÙ IL LE "
                                   "DIT : SON « # » Y OUVRE UNE PLACE DANS LA PAGE, ET AUCUNE FENÊTRE N'Y LIT DU NOM DE "
                                   "L'ENTRÉE « NOTE #2 » QUE « NOTE  » ; ÉCRIVEZ-LE « i.php?b=TK_IJC&g=NOTE %232 » !")}
            << "glossaire NOTE #2";
        // A dictionary link whose article is followed by a '&', which its
        // windows read as the name's: the dictionary's own, or from a book.
        QTest::newRow("article: an article followed by a '&'")
            << "A/ABBA.html" << QByteArray("d.php?d=DIC&amp;e=P/PÈRE.html&amp;")
            << QStringList{Avertir("LE LIEN DE « A/ABBA.html » « d.php?d=DIC&amp;e=P/PÈRE.html&amp; » NE MÈNE À AUCUN "
                                   "ARTICLE : SON « & » FINAL Y EST LU COMME LA FIN DU NOM DE L'ARTICLE, "
                                   "« P/PÈRE.html& », QUE SON DICTIONNAIRE NE CONTIENT PAS, CE QUE SA FENÊTRE DIRA ; "
                                   "ÉCRIVEZ-LE « d.php?d=DIC&e=P/PÈRE.html » !")}
            << pere;
        QTest::newRow("book: an article followed by a '&'")
            << "003.html" << QByteArray("d.php?d=DIC&e=P/PÈRE.html&")
            << QStringList{Avertir("LE LIEN DE « 003.html » « d.php?d=DIC&e=P/PÈRE.html& » NE MÈNE À AUCUN ARTICLE : "
                                   "SON « & » FINAL Y EST LU COMME LA FIN DU NOM DE L'ARTICLE, « P/PÈRE.html& », QUE "
                                   "SON DICTIONNAIRE NE CONTIENT PAS, CE QUE SA FENÊTRE DIRA ; ÉCRIVEZ-LE "
                                   "« d.php?d=DIC&e=P/PÈRE.html » !")}
            << pere;
        QTest::newRow("glossary: a dictionary's code followed by a '&'")
            << "glossaire/Agape.html" << QByteArray("d.php?e=P/PÈRE.html&d=DIC&")
            << QStringList{Avertir("LE LIEN DE « glossaire/Agape.html » « d.php?e=P/PÈRE.html&d=DIC& » NE MÈNE À AUCUN "
                                   "DICTIONNAIRE : SON « & » FINAL Y EST LU COMME LA FIN DU CODE DE SON DICTIONNAIRE, "
                                   "« DIC& », QU'AUCUN DICTIONNAIRE NE PORTE, CE QUE SA FENÊTRE DIRA ; ÉCRIVEZ-LE "
                                   "« d.php?e=P/PÈRE.html&d=DIC » !")}
            << pere;
        QTest::newRow("article: a page link's keys in capitals")
            << "A/ABBA.html" << QByteArray("l.php?B=TK_IJC&P=5")
            << QStringList{Avertir("LE LIEN DE « A/ABBA.html » « l.php?B=TK_IJC&P=5 » NE MÈNE À AUCUNE PAGE : AUCUNE "
                                   "FENÊTRE NE LIT SES CLÉS « B= » ET « P= », QUI NE SONT PAS ÉCRITES EN MINUSCULES ; "
                                   "ÉCRIVEZ-LE « l.php?b=TK_IJC&p=5 » !")}
            << "livre TK_IJC page 5";
    }
    // Runs three stages: the original link must give the expected line, the link advised by that
    // line must compile with an empty log, and that same advised link must lead all six windows to
    // the page named in the row.
    void conseilSuivi()
    {
        QFETCH(QString, page);
        QFETCH(QByteArray, lien);
        QFETCH(QStringList, lignes);
        QFETCH(QString, clic);
        // Declared outside the blocks so that it outlives the first Installation, which is
        // destroyed at the end of its block.
        QByteArray conseil;
        {
            // Each Installation sits in its own block, so its Environnement and main window are
            // destroyed before the next one is built in a new folder.
            Installation installation(page, lien);
            QCOMPARE(installation.lignes, lignes);
            // The advice is taken from the first expected line. Because lignes has just been
            // compared equal to the log, this is the line the compiler produced.
            conseil = Conseil(lignes.value(0));
        }
        // A row whose warning offers no "ÉCRIVEZ-LE « … »" would leave this empty and fail here,
        // before anything is written.
        QVERIFY(!conseil.isEmpty());
        {
            // The advised link goes into the same page, and nothing in either compile log may
            // mention it.
            Installation installation(page, conseil);
            QCOMPARE(installation.lignes, QStringList());
        }
        // The advised link is then clicked in all six windows, not only in the page where it was
        // written.
        SixFenetres six(conseil);
        QCOMPARE(six.Cliquer6(), Partout(clic));
    }

    // A link that no window follows, clicked in each of the six windows:
    // each says why, where it did nothing or said a dictionary « ».
    void lienMalEcritDit_data()
    {
        QTest::addColumn<QByteArray>("lien");
        QTest::addColumn<QString>("message");
        QTest::newRow("a dictionary link, its first key in capitals")
            << QByteArray("d.php?D=DIC&e=P/PÈRE.html")
            << QString::fromUtf8("LIEN INCORRECT : SA CLÉ « D= » N'EST PAS ÉCRITE EN MINUSCULE !");
        QTest::newRow("a dictionary link, its entry's key in capitals")
            << QByteArray("d.php?d=DIC&E=P/PÈRE.html")
            << QString::fromUtf8("LIEN INCORRECT : SA CLÉ « E= » N'EST PAS ÉCRITE EN MINUSCULE !");
        QTest::newRow("a page link, its page's key in capitals")
            << QByteArray("l.php?b=TK_IJC&P=5")
            << QString::fromUtf8("LIEN INCORRECT : SA CLÉ « P= » N'EST PAS ÉCRITE EN MINUSCULE !");
        QTest::newRow("a dictionary link that names no dictionary")
            << QByteArray("d.php?e=P/PÈRE.html") << QString::fromUtf8("CE LIEN NE NOMME PAS SON DICTIONNAIRE !");
        QTest::newRow("a book's glossary of no code")
            << QByteArray("i.php?b=AUTRE&g=Agape") << QString::fromUtf8("LIVRE « AUTRE » INEXISTANT !");
        QTest::newRow("a book's glossary, no book named")
            << QByteArray("i.php?g=Agape") << QString::fromUtf8("CE LIEN NE NOMME PAS SON LIVRE !");
        // A link that names its module but not what it opens there: the
        // windows say what it lacks, not what it names.
        QTest::newRow("a dictionary named, no article")
            << QByteArray("d.php?d=DIC") << QString::fromUtf8("CE LIEN NE NOMME PAS SON ARTICLE !");
        QTest::newRow("a dictionary named, the article's key after a '#'")
            << QByteArray("d.php?d=DIC&#e=P/PÈRE.html") << QString::fromUtf8("CE LIEN NE NOMME PAS SON ARTICLE !");
        QTest::newRow("a dictionary named, the article empty")
            << QByteArray("d.php?d=DIC&e=") << QString::fromUtf8("CE LIEN NE NOMME PAS SON ARTICLE !");
        QTest::newRow("a book's glossary named, no entry")
            << QByteArray("i.php?b=JA_TVR") << QString::fromUtf8("CE LIEN NE NOMME PAS SON ENTRÉE !");
        QTest::newRow("a version's glossary named, the entry empty")
            << QByteArray("g.php?v=KJV&g=") << QString::fromUtf8("CE LIEN NE NOMME PAS SON ENTRÉE !");
        QTest::newRow("a commentary's glossary named, no entry")
            << QByteArray("h.php?c=SCO") << QString::fromUtf8("CE LIEN NE NOMME PAS SON ENTRÉE !");
        // Links that opened nothing and said nothing, or an empty glossary
        // window, or said a part that was right wrong.
        QTest::newRow("a commentary's glossary, no commentary named")
            << QByteArray("h.php?c=&f=MOT") << QString::fromUtf8("CE LIEN NE NOMME PAS SON COMMENTAIRE !");
        QTest::newRow("a commentary's glossary, a code of none")
            << QByteArray("h.php?c=XYZ&f=MOT") << QString::fromUtf8("COMMENTAIRE « XYZ » INEXISTANT !");
        QTest::newRow("a version's glossary, no version named")
            << QByteArray("g.php?v=&g=MOT") << QString::fromUtf8("CE LIEN NE NOMME PAS SA VERSION !");
        QTest::newRow("a version's glossary, a code of none")
            << QByteArray("g.php?v=XYZ&g=MOT") << QString::fromUtf8("VERSION « XYZ » INEXISTANTE !");
        QTest::newRow("a reference that names none")
            << QByteArray("r.php?v=KJV&r=") << QString::fromUtf8("CE LIEN NE NOMME PAS SA RÉFÉRENCE !");
        // Its version alone, which said "NOM DE LIVRE INCORRECT !".
        QTest::newRow("a reference's version alone")
            << QByteArray("r.php?v=KJV") << QString::fromUtf8("CE LIEN NE NOMME PAS SA RÉFÉRENCE !");
        QTest::newRow("a reference, its version's key twice")
            << QByteArray("r.php?v=KJV&v=KJV&r=JHN3.16")
            << QString::fromUtf8("LIEN INCORRECT : IL A UNE VALEUR DE TROP !");
        QTest::newRow("a dictionary link, its dictionary's key twice, once empty")
            << QByteArray("d.php?d=&d=DIC&e=P/PÈRE.html")
            << QString::fromUtf8("LIEN INCORRECT : IL A UNE VALEUR DE TROP !");
    }
    // Writes the link into all six windows and expects each click to produce the same window
    // message, and no other outcome.
    void lienMalEcritDit()
    {
        QFETCH(QByteArray, lien);
        QFETCH(QString, message);
        // Cliquer6 clears the messages before each window, so each line of the result holds only
        // that window's message.
        SixFenetres six(lien);
        QCOMPARE(six.Cliquer6(), Partout(QStringLiteral("message ") + message));
    }

    // A reference link that names no version, clicked in each of the six
    // windows: the passage in the reader's version, where it said "NOM DE
    // LIVRE INCORRECT !".
    void referenceSansVersion()
    {
        // The link names only the reference; each window must open the passage, recognised by
        // PageVue, rather than report a message.
        SixFenetres six("r.php?r=GEN1.1");
        QCOMPARE(six.Cliquer6(), Partout(QStringLiteral("passage GEN1.1")));
    }

    // The pictures of a page of each of the six windows, written as the
    // fixture's page writes them: the one beside the page and the one in
    // the folder above show nowhere, as the compiler says; one of the
    // resources folder's pictures and a `data:` one show, at their size.
    // So for each other form the engine loads a picture in (srcset, an
    // <input type="image">, a table's or a cell's background, a url() of a
    // style attribute or of a <style> element), and for a style sheet
    // that a <link> names: the one beside the page shows nowhere, the one
    // of the resources folder shows. So in each form with a path written
    // with backslashes ("images\carte.png", "images\\carte.png" in CSS),
    // which the engine reads as slashes, the style sheet of a <link> and
    // of an @import too.
    void images()
    {
        // The fixture's page and its picture are read from the same folder; an empty read of
        // either fails before anything is written.
        const QString fixture = Fixture("images/");
        const QByteArray page = Lire(fixture + "images.html"), image = Lire(fixture + "abraham.png");
        QVERIFY(!page.isEmpty() && !image.isEmpty());
        // The page content replaces the link tag in every module, so each of the six windows shows
        // the same set of picture elements.
        SixFenetres six(QByteArray(), page);
        // The resources written here are the ones the page names by "images/…" paths. They are
        // written after the modules are built and before any window opens, so the elements waited
        // on below can find them.
        QVERIFY(Ecrire(resDir + "/images/carte.png", image));
        QVERIFY(Ecrire(resDir + "/images/feuille.css", "#feuille-ressources { height: 50px; background-color: #c9a15d }"));
        QVERIFY(Ecrire(resDir + "/images/oblique.css", "#feuille-oblique { height: 50px; background-color: #c9a15d }"));
        QVERIFY(Ecrire(resDir + "/images/importee.css", "#import-oblique { height: 50px; background-color: #c9a15d }"));
        QStringList vues;
        for (const QString& nom : SixFenetres::Noms()) {
            FenLecture* fenetre = six.Ouvrir(nom);
            QVERIFY2(fenetre, qPrintable(nom));
            if (auto* sous = qobject_cast<QMdiSubWindow*>(fenetre->parentWidget()))
                sous->showMaximized();
            // All the elements are looked up in the main frame of the window's view, by the ids
            // the fixture page gives them.
            QWebFrame* cadre = fenetre->Vue()->page()->mainFrame();
            // At its size, give or take the pixel the text's size rounds;
            // the mark of a picture that did not load is far smaller.
            const auto montree = [&](const char* id) {
                const QSize taille = cadre->findFirstElement(QStringLiteral("#") + id).geometry().size();
                // The shown size is compared with 300×200, within one pixel each way. For example
                // 301×199 counts as shown, while a broken-picture mark much smaller than that does
                // not.
                return qAbs(taille.width() - 300) <= 1 && qAbs(taille.height() - 200) <= 1;
            };
            // A background, or a style sheet's colour, at the middle of its
            // block, which stays white without it.
            const auto peinte = [&](const char* id) {
                QWebElement e = cadre->findFirstElement(QStringLiteral("#") + id);
                const QSize taille = e.geometry().size();
                if (taille.isEmpty())
                    return false;
                // The element alone is rendered onto an image of its own size filled with white,
                // so any non-white centre pixel comes from the element's background or the style
                // sheet's colour.
                QImage rendu(taille, QImage::Format_ARGB32);
                rendu.fill(Qt::white);
                QPainter peintre(&rendu);
                e.render(&peintre);
                peintre.end();
                // Only the centre pixel is tested: a block whose background did not load keeps the
                // white fill there.
                return rendu.pixelColor(taille.width() / 2, taille.height() / 2) != QColor(Qt::white);
            };
            const QList<const char*> tailles{"relative",       "dessus",          "ressources",     "data",
                                             "srcset",         "srcset-ressources", "bouton",       "bouton-ressources",
                                             "oblique",        "oblique-dessus",  "srcset-oblique", "bouton-oblique"};
            const QList<const char*> fonds{"table",           "cellule-ressources", "style",          "style-ressources",
                                           "reseau",          "regle",              "regle-ressources", "feuille",
                                           "feuille-ressources", "cellule-oblique", "style-oblique",  "regle-oblique",
                                           "import-oblique",  "feuille-oblique"};
            (void)QTest::qWaitFor(
                [&] {
                    // The wait lists only the elements expected to show, since there is no moment
                    // at which an element that must stay hidden can be known to have finished not
                    // loading.
                    return montree("data") && montree("ressources") && montree("srcset-ressources")
                        && montree("bouton-ressources") && peinte("cellule-ressources") && peinte("style-ressources")
                        && peinte("regle-ressources") && peinte("feuille-ressources") && montree("oblique")
                        && montree("srcset-oblique") && montree("bouton-oblique") && peinte("cellule-oblique")
                        && peinte("style-oblique") && peinte("regle-oblique") && peinte("import-oblique")
                        && peinte("feuille-oblique");
                },
                5000);
            // Each element is recorded as "montrée" or "cachée" after the wait, in the order of
            // the two lists, so the comparison below shows which element in which window differs.
            for (const char* id : tailles)
                vues << nom + " " + id + (montree(id) ? " montrée" : " cachée");
            for (const char* id : fonds)
                vues << nom + " " + id + (peinte(id) ? " montrée" : " cachée");
        }
        QStringList attendues;
        // The expected list follows the same order: window, then the twelve picture ids, then the
        // fourteen backgrounds.
        for (const QString& nom : SixFenetres::Noms())
            attendues << nom + " relative cachée" << nom + " dessus cachée" << nom + " ressources montrée"
                      << nom + " data montrée" << nom + " srcset cachée" << nom + " srcset-ressources montrée"
                      << nom + " bouton cachée" << nom + " bouton-ressources montrée" << nom + " oblique montrée"
                      << nom + " oblique-dessus cachée" << nom + " srcset-oblique montrée"
                      << nom + " bouton-oblique montrée" << nom + " table cachée"
                      << nom + " cellule-ressources montrée" << nom + " style cachée"
                      << nom + " style-ressources montrée" << nom + " reseau cachée" << nom + " regle cachée"
                      << nom + " regle-ressources montrée" << nom + " feuille cachée"
                      << nom + " feuille-ressources montrée" << nom + " cellule-oblique montrée"
                      << nom + " style-oblique montrée" << nom + " regle-oblique montrée"
                      << nom + " import-oblique montrée" << nom + " feuille-oblique montrée";
        // One comparison over all 6×26 lines, so a failure lists every element of every window at
        // once.
        QCOMPARE(vues, attendues);
    }

    // A page's background named by its <body>, written as `data:` or as a
    // picture of the resources folder, in each of the six windows and in
    // the front pages (a Bible's, a commentary's, a dictionary's, and a
    // book's page 0), for a theme with a background picture ("Beige") and
    // a plain one ("Beige uni"): the windows write all their pages but the
    // first three front pages under the theme's style sheet, whose picture
    // covers the one of the <body>'s background attribute, which the plain
    // theme leaves; the picture of its style attribute shows everywhere.
    // Where it shows, the page's corner has its colour.
    void fondDePage_data()
    {
        // Theme numbers 3 and 5, set into selections.selectedTheme before the theme's style sheet
        // is written.
        QTest::addColumn<int>("theme");          // Beige 3, Beige uni 5
        QTest::addColumn<bool>("enData");        // written as data:, else the resources folder's picture
        QTest::addColumn<QByteArray>("corps");   // the <body> tag, %1 the address
        QTest::addColumn<QStringList>("montree");  // the windows that show it
        // Ten names: the six windows of Noms followed by the four front pages, in the order
        // fondDePage records them.
        const QStringList partout = SixFenetres::Noms() + Accueils();
        // The first three front pages, the Bible's, the commentary's and the dictionary's, the
        // only places where the <body> background attribute shows under the theme with a picture.
        const QStringList accueils = Accueils().mid(0, 3);
        // Each of the four cases runs twice, once with the picture as a data: address and once as
        // the resources folder's file.
        for (bool enData : {true, false}) {
            const QString adresse = enData ? "data:" : "the resources folder's";
            // qPrintable gives the row name as a C string for newRow, which takes only a const
            // char*.
            QTest::newRow(qPrintable("Beige, background attribute, " + adresse))
                << 3 << enData << QByteArray("<body background=\"%1\">") << accueils;
            QTest::newRow(qPrintable("Beige uni, background attribute, " + adresse))
                << 5 << enData << QByteArray("<body background=\"%1\">") << partout;
            QTest::newRow(qPrintable("Beige, style attribute, " + adresse))
                << 3 << enData << QByteArray("<body style=\"background-image: url(%1)\">") << partout;
            QTest::newRow(qPrintable("Beige uni, style attribute, " + adresse))
                << 5 << enData << QByteArray("<body style=\"background-image: url(%1)\">") << partout;
        }
    }
    // Opens the page in each of the six windows and then in the four front pages, and records
    // where the corner pixel takes the picture's colour.
    void fondDePage()
    {
        QFETCH(int, theme);
        QFETCH(bool, enData);
        QFETCH(QByteArray, corps);
        QFETCH(QStringList, montree);
        const QByteArray image = Lire(Fixture("images/abraham.png"));
        QVERIFY(!image.isEmpty());
        // The colour expected at the corner is the picture's own pixel (2,2), compared with the
        // rendered page's pixel (2,2) below.
        const QColor couleur = QImage::fromData(image).pixelColor(2, 2);
        // A data: address embeds the whole file as base64; otherwise the relative path
        // "images/carte.png" is used, which the resources written below supply.
        const QByteArray adresse = enData ? "data:image/png;base64," + image.toBase64() : "images/carte.png";
        // A block of the page with the same picture: once it shows, the
        // picture is loaded.
        const QByteArray page = corps.replace("%1", adresse) + "<p>Abraham.</p><div id=\"temoin\" style=\"height: 50px; "
            "background-image: url(" + adresse + ")\"></div>\n";
        // The page replaces the link tag in all modules, with the body tag at its start, followed
        // by a paragraph and the witness block.
        SixFenetres six(QByteArray(), page);
        QVERIFY(Ecrire(resDir + "/images/carte.png", image));
        // The theme's picture is copied from the program's resources folder, reached from the
        // fixture root, into the test's resources.
        QVERIFY(Ecrire(resDir + "/images/beige.gif", Lire(QStringLiteral(FIXTURES_DIR "/../../resources/images/beige.gif"))));
        // The theme is selected and its style sheet written before any window opens, so every page
        // is shown under this theme.
        selections.selectedTheme = theme;
        // The current font and size selections are passed through unchanged, so that only the
        // theme differs between rows.
        QVERIFY(data::EcrireFeuilleStyles(theme, selections.selectedPolice, selections.selectedTaille));
        QStringList vues;
        // Opens nothing itself: it takes a window already opened, maximizes it, waits until the
        // picture has loaded, and records the name if the page's corner shows the picture's
        // colour.
        const auto voir = [&](const QString& nom, FenLecture* fenetre) {
            QVERIFY2(fenetre, qPrintable(nom));
            if (auto* sous = qobject_cast<QMdiSubWindow*>(fenetre->parentWidget()))
                sous->showMaximized();
            QWebFrame* cadre = fenetre->Vue()->page()->mainFrame();
            const auto pixel = [&](const QPoint& ou) {
                // The whole contents size is rendered, not only the visible part, so the witness's
                // centre can be read even below the fold.
                QImage rendu(cadre->contentsSize(), QImage::Format_ARGB32);
                rendu.fill(Qt::white);
                QPainter peintre(&rendu);
                cadre->render(&peintre);
                peintre.end();
                // A point outside the rendered image reads as white, the same as a picture that
                // did not show.
                return rendu.valid(ou) ? rendu.pixelColor(ou) : QColor(Qt::white);
            };
            QVERIFY2(QTest::qWaitFor(
                         [&] {
                             const QRect temoin = cadre->findFirstElement("#temoin").geometry();
                             // The witness block uses the same address as the body, so its centre
                             // taking the picture's colour shows that the picture has loaded; the
                             // corner is tested only after that.
                             return !temoin.isEmpty() && pixel(temoin.center()) == couleur;
                         },
                         5000),
                     qPrintable(nom));
            // Only windows whose corner matches are recorded; the others are left out rather than
            // listed as hidden.
            if (pixel(QPoint(2, 2)) == couleur)
                vues << nom;
        };
        for (const QString& nom : SixFenetres::Noms()) {
            voir(nom, six.Ouvrir(nom));
            // A failing QVERIFY inside voir returns only from the lambda, so the test checks for
            // failure after each call and stops here.
            if (QTest::currentTestFailed())
                return;
        }
        // The front pages, each module compiled again with the page as its
        // own.
        const struct {
            // The compile type passed to Compiler: 1 Bible, 2 commentary, 3 dictionary, 4 book, as
            // used elsewhere in this file.
            int type;
            const char* fixture;
            QString conteneur;
            QString lien;  // none: the book's page 0
        } modules[] = {{1, "bible", data::NomFichierVersion(31), "v*31"},
                       {2, "commentaire", data::NomFichierCommentaire(26), "m*26"},
                       {3, "liens/dictionnaire", data::NomFichierDictionnaire(DIC), QString("p*%1").arg(DIC)},
                       {4, "liens/livre", data::NomFichierBook(LIVRE), QString()}};
        // Each front page is built in its own folder from a fresh copy of the fixture, its
        // index.html replaced by the test page.
        for (int m = 0; m < 4; ++m) {
            const QString dossier = six.env.dossier.path() + "/accueil" + QString::number(m);
            QVERIFY(Copier(Fixture(modules[m].fixture), dossier));
            // Writing index.html replaces the copied fixture's own index.html, which gives the
            // module this page as its front page.
            QVERIFY(Ecrire(dossier + "/index.html", page));
            // Only failure is tested here. The log may hold warnings, such as the one about the
            // fixture Bible's picture, and they are allowed through.
            QVERIFY(!Compiler(modules[m].type, dossier, modules[m].conteneur).value(0).startsWith("NON COMPILÉ"));
            const int avant = six.env.SousFenetres().size();
            // The first three front pages are opened by an in-page link, and the book's page 0
            // through OuvrirFenBook. In both cases the new subwindow is taken to be the newest
            // one.
            if (!modules[m].lien.isEmpty())
                QVERIFY(TraiterLien(lien::UrlDansPage(modules[m].lien), "111111111"));
            else
                QVERIFY(OuvrirFenBook(LIVRE, 0));
            QVERIFY(six.env.SousFenetres().size() > avant);
            // The newest subwindow holds the front page. A widget that is not a FenLecture becomes
            // nullptr, which voir's QVERIFY2 reports under the front page's name.
            voir(Accueils().at(m), qobject_cast<FenLecture*>(six.env.SousFenetres().last()->widget()));
            if (QTest::currentTestFailed())
                return;
        }
        // The recorded names must equal the row's list exactly, in order; a window missing or
        // extra fails.
        QCOMPARE(vues, montree);
    }

    // The front page of a module written like its articles, with no head,
    // or with a head that names another encoding: the page shows its text
    // as it is written, and its links read it so.
    void pageDeGarde_data()
    {
        // Module type passed to Compiler and used to choose the fixture, the container and the
        // link that opens the front page.
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("index");
        // The accented text is in UTF-8 bytes in every row. A head naming Latin-1 or windows-1252
        // therefore describes it wrongly, and the test expects it to show as UTF-8 all the same.
        const QByteArray texte = "<h2>Père éternel</h2>\n<p>Voir <a id=\"lien\" href=\"d.php?d=DIC&amp;e=P/PÈRE.html\">"
                                 "PÈRE</a>.</p>\n";
        // A full document whose meta charset names iso-8859-1, wrapped around the same UTF-8 text.
        const QByteArray latin1 = "<html><head><meta charset=\"iso-8859-1\"><title>Essai</title></head><body>\n" + texte
            + "</body></html>\n";
        // A dictionary front page without html or head tags; it is also the one whose link is
        // clicked below.
        QTest::newRow("dictionary, no head") << 3 << texte;
        QTest::newRow("dictionary, Latin-1 named in its head") << 3 << latin1;
        QTest::newRow("version, no head") << 1 << texte;
        QTest::newRow("commentary, no head") << 2 << texte;
        QTest::newRow("commentary, windows-1252 named in its head")
            << 2
            << "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\"></head>"
               "<body>" + texte + "</body></html>";
    }
    // Compiles one module with the row's index.html as its front page, opens it, and checks that
    // the accented heading is shown as written.
    void pageDeGarde()
    {
        QFETCH(int, type);
        QFETCH(QByteArray, index);
        // A fresh environment per row, given the version and commentary numbers 31 and 26 that
        // this test's containers and links use.
        Environnement env({31}, {26});
        // Type 1 takes the Bible fixture, 2 the commentary, and anything else the author's
        // dictionary.
        const QString source = Fixture(type == 1 ? "bible" : type == 2 ? "commentaire" : "liens/dictionnaire");
        const QString dossier = env.dossier.path() + "/module";
        QVERIFY(Copier(source, dossier));
        QVERIFY(Ecrire(dossier + "/index.html", index));
        // The container follows the same choice as the fixture: version 31, commentary 26, or
        // dictionary DIC.
        const QString conteneur = type == 1 ? data::NomFichierVersion(31)
            : type == 2                     ? data::NomFichierCommentaire(26)
                                            : data::NomFichierDictionnaire(DIC);
        // The fixture Bible's picture lies beside its pages, where no window
        // shows it.
        const QStringList sabbat{Avertir(
            "AUCUNE FENÊTRE NE MONTRERA L'IMAGE « images/sabbat.png » DE « GEN/002.html » : UNE FENÊTRE ÉCRIT SA PAGE "
            "DANS LE DOSSIER DES RESSOURCES DU PROGRAMME ET N'Y MONTRE QUE LES IMAGES DE CE DOSSIER, OÙ CE CHEMIN N'EN "
            "NOMME AUCUNE ; ÉCRIVEZ-LA EN ADRESSE « data: », QUE DONNE LA PAGE « HTML – encodage d’une image en base 64 » "
            "DU MENU « Script », OU NOMMEZ UNE IMAGE DU DOSSIER DES RESSOURCES PAR SON CHEMIN DANS CE DOSSIER, TELLE "
            "« images/carte.png » !")};
        // Only the Bible compile has a log line, the one about its picture; the commentary and the
        // dictionary must compile with an empty log even with the given front page.
        QCOMPARE(Compiler(type, dossier, conteneur), type == 1 ? sabbat : QStringList());
        env.principale->resize(1200, 800);
        env.principale->show();
        // The link follows the same choice as the fixture. "p*7" writes out the number of DIC, so
        // it opens the dictionary compiled above.
        const QString lien = type == 1 ? "v*31" : type == 2 ? "m*26" : "p*7";
        QVERIFY(TraiterLien(lien::UrlDansPage(lien), "111111111"));
        // Only the first subwindow is read. The QVERIFY on the next line fails if it is missing or
        // is not a reading window.
        auto* fenetre = qobject_cast<FenLecture*>(env.SousFenetres().value(0)->widget());
        QVERIFY(fenetre);
        // The dictionary's front page is shown in a navigation window, while the Bible's and the
        // commentary's open in a print-capable web window.
        QVERIFY(type == 3 ? qobject_cast<FenNavigation*>(fenetre) != nullptr
                          : qobject_cast<FenWebImprimer*>(fenetre) != nullptr);
        // Waits until the heading appears, then compares; on failure the text actually shown is
        // printed.
        const QString vu = TexteVu(fenetre->Vue(), QString::fromUtf8("Père éternel"));
        QVERIFY2(vu.contains(QString::fromUtf8("Père éternel")), qPrintable(vu));
        if (type != 3)
            return;
        // The link of the dictionary's front page reaches its article in
        // place.
        QVERIFY(Cliquer(fenetre->Vue()));
        // The front page's link leads to the article in the same window, so it is the same view
        // that is waited on.
        const QString article = TexteVu(fenetre->Vue(), QString::fromUtf8("Dieu le Père"));
        QVERIFY2(article.contains(QString::fromUtf8("Dieu le Père")), qPrintable(article));
        // The click must not raise any message, which shows that the link read from the front page
        // was understood.
        QCOMPARE(env.messages, QStringList());
    }
};

// Generates main, which creates the application and runs the private slots of TestLiensAuteur in
// order.
QTEST_MAIN(TestLiensAuteur)
#include "tst_liensauteur.moc"
