// The library book window and its roads: the main window's "Livre" menu
// and library commands, page links, the window record, the book search
// dialog.

#include "windows/reading/environnement.h"
#include "sousfenetres_test.h"

#include "desktop/enregistrements.h"
#include "library/catalogue_livres.h"
#include "library/livres_dates.h"
#include "library/menus_livres.h"
#include "library/pages_livre.h"
#include "library/ui/fenbook.h"
#include "runtime/horloge.h"
#include "search/ui/dialrecherchelivre.h"
#include "windows/reading/traiterlien.h"
#include "windows/reference/fenwebimprimer.h"

#include <QBuffer>
#include <QComboBox>
#include <QLCDNumber>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QToolButton>
#include <QWebElement>
#include <QWebFrame>
#include <QWebView>

namespace {

// Books installed for the tests: 416 has two pages after its index page,
// 264 none, 52 and 57 are the "Autres" group, 91 a dated book.
const int livresInstalles[] = {416, 264, 52, 57, 91};

// Installs book `livre` with `pages` pages after its index page, the
// second saying "Page deux", each page ending on its number.
void InstallerLivre(int livre, int pages)
{
    const QString source = resDir + "/source" + QString::number(livre);
    // A book installed again holds the pages given now, none of before.
    QDir(source).removeRecursively();
    QVERIFY(Ecrire(source + "/index.html", "<h1>Index</h1><p><a href=\"l.php?p=2\">deux</a> Dieu</p>"));
    for (int p = 1; p <= pages; ++p)
        QVERIFY(Ecrire(source + "/" + QString::fromLatin1(bibliotheque::NomPageBook(p)),
                       p == 1   ? QByteArray("<p>Page une.</p>")
                       : p == 2 ? QByteArray("<p>Page deux : Dieu dit.</p>")
                                : "<p>Page " + QByteArray::number(p) + ".</p>"));
    QStringList fichiers;
    outils::ListeFichiersCompilation(source, fichiers);
    QCOMPARE(outils::Compilation(4, false, data::NomFichierBook(livre), source, fichiers), 0);
}

void Installer()
{
    for (int n : livresInstalles)
        InstallerLivre(n, n == 264 ? 0 : n == 91 ? 366 : 2);
}

// A run with the library books installed before the main window is built.
struct EnvironnementLivres : Environnement {
    EnvironnementLivres()
    {
        QDir().mkpath(resDir + "/livres");
        Installer();
        principale = std::make_unique<FenPrincipale>(nullptr);
        mainwindow = principale.get();
    }
};

QByteArray PageDe(const FenBook* f)
{
    return Lire(resDir + "/" + f->Page());
}

QMenu* SousMenu(QMenu* menu, const QString& titre)
{
    for (QAction* a : menu->actions())
        if (a->menu() && a->text() == titre)
            return a->menu();
    return nullptr;
}

QStringList Textes(QMenu* menu)
{
    QStringList textes;
    for (QAction* a : menu ? menu->actions() : QList<QAction*>())
        textes << a->text();
    return textes;
}

} // namespace

class TestFenBook : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { closeWindows = false; }

    void construction()
    {
        EnvironnementLivres env;
        FenBook* f = OuvrirFenBook(416, 0);
        QVERIFY(f);
        QCOMPARE(f->windowTitle(), QString("Confession de saint Patrick (livre)"));
        QCOMPARE(f->Curseur()->minimum(), 1);
        QCOMPARE(f->Curseur()->maximum(), 3);
        QCOMPARE(f->Curseur()->value(), 1);
        QCOMPARE(f->AfficheurPage()->intValue(), 0);
        QVERIFY(PageDe(f).contains("<title>Confession de saint Patrick</title>"));
        QVERIFY(PageDe(f).contains("<a href=\"l*2\">deux</a>"));
        // The combo lists the installed books in title order.
        QStringList attendu;
        for (int n : bibliotheque::OrdreTitres())
            if (std::find(std::begin(livresInstalles), std::end(livresInstalles), n) != std::end(livresInstalles))
                attendu << data::NomBook(n);
        QStringList titres;
        for (int i = 0; i < f->ComboLivres()->count(); ++i)
            titres << f->ComboLivres()->itemText(i);
        QCOMPARE(titres, attendu);
        QCOMPARE(f->ComboLivres()->currentText(), data::NomBook(416));
        // The window keeps its own title when the page's arrives.
        QTest::qWait(50);
        QCOMPARE(f->windowTitle(), QString("Confession de saint Patrick (livre)"));
    }

    void pages()
    {
        EnvironnementLivres env;
        FenBook* f = OuvrirFenBook(416, 0);
        f->Lien(QUrl::fromLocalFile(resDir + "/l*2"));
        QCOMPARE(f->Curseur()->value(), 3);
        QCOMPARE(f->AfficheurPage()->intValue(), 2);
        QVERIFY(PageDe(f).contains("Page deux"));
        // One past the last page: ignored.
        f->Lien(QUrl::fromLocalFile(resDir + "/l*3"));
        QCOMPARE(f->PageLivre(), 2);
        // Forward on the last page changes nothing.
        QVERIFY(QFile::remove(resDir + "/" + f->Page()));
        f->Forward();
        QVERIFY(!QFile::exists(resDir + "/" + f->Page()));
        f->Back();
        QCOMPARE(f->PageLivre(), 1);
        QVERIFY(PageDe(f).contains("Page une"));
        // Text without digits after the marker: the index page.
        f->Lien(QUrl::fromLocalFile(resDir + "/l*abc"));
        QCOMPARE(f->PageLivre(), 0);
        QVERIFY(QFile::remove(resDir + "/" + f->Page()));
        f->Back();
        f->Index();
        QVERIFY(!QFile::exists(resDir + "/" + f->Page()));
        f->Forward();
        f->Index();
        QCOMPARE(f->PageLivre(), 0);
        QCOMPARE(f->AfficheurPage()->intValue(), 0);
    }

    // A link to another book ("l.php?b=SP_CSP&p=2") opens that book's page
    // in a window of its own, the window of the link kept at its page; one
    // that cannot be opened says why.
    void lienVersUnAutreLivre_data()
    {
        QTest::addColumn<QString>("lien");
        QTest::addColumn<int>("livre");   // of the last window, 264 when none opened
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("another book's page") << "l*SP_CSP*2" << 416 << 2 << QStringList{};
        QTest::newRow("another book's index page") << "l*SP_CSP" << 416 << 0 << QStringList{};
        QTest::newRow("past the other book's last page") << "l*SP_CSP*9" << 416 << 0 << QStringList{};
        QTest::newRow("a code that names no book")
            << "l*AUTRE*5" << 264 << 0 << QStringList{QString::fromUtf8("LIVRE « AUTRE » INEXISTANT !")};
        QTest::newRow("a book not installed") << "l*JA_TVR*5" << 264 << 0
                                              << QStringList{"Ce livre n'est pas disponible !"};
    }
    void lienVersUnAutreLivre()
    {
        QFETCH(QString, lien);
        QFETCH(int, livre);
        QFETCH(int, page);
        QFETCH(QStringList, messages);
        EnvironnementLivres env;
        FenBook* f = OuvrirFenBook(264, 0);
        QVERIFY(f);
        const int fenetres = env.SousFenetres().size();
        f->Lien(QUrl::fromLocalFile(resDir + "/" + lien));
        QCOMPARE(env.messages, messages);
        QCOMPARE(env.SousFenetres().size(), fenetres + (messages.isEmpty() ? 1 : 0));
        FenBook* derniere = SousFenetresDe<FenBook>().last();
        QCOMPARE(derniere->Livre(), livre);
        QCOMPARE(derniere->PageLivre(), page);
        QCOMPARE(f->Livre(), 264);
        QCOMPARE(f->PageLivre(), 0);
    }

    void lienDuLivreParSonCode()
    {
        // The book's own code reads as a page link of the book.
        EnvironnementLivres env;
        FenBook* f = OuvrirFenBook(416, 0);
        f->Lien(QUrl::fromLocalFile(resDir + "/l*SP_CSP*2"));
        QCOMPARE(env.SousFenetres().size(), 1);
        QCOMPARE(f->PageLivre(), 2);
        f->Lien(QUrl::fromLocalFile(resDir + "/l*SP_CSP*3"));
        QCOMPARE(f->PageLivre(), 2);
        QVERIFY(env.messages.isEmpty());
    }

    // A dated book opens at today's page among the pages its container
    // holds: a year of 365 pages where the catalogue row says 366 opens on
    // 29 February at 28 February's page, on 31 December at its last.
    void livreDuJour_data()
    {
        QTest::addColumn<int>("pages");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("page");
        QTest::newRow("365 pages, 29 February") << 365 << QDate(2024, 2, 29) << 59;
        QTest::newRow("365 pages, 1 March of a leap year") << 365 << QDate(2024, 3, 1) << 60;
        QTest::newRow("365 pages, 31 December of a leap year") << 365 << QDate(2024, 12, 31) << 365;
        QTest::newRow("365 pages, 31 December") << 365 << QDate(2025, 12, 31) << 365;
        QTest::newRow("366 pages, 29 February") << 366 << QDate(2024, 2, 29) << 60;
        QTest::newRow("366 pages, 31 December") << 366 << QDate(2025, 12, 31) << 366;
    }
    void livreDuJour()
    {
        QFETCH(int, pages);
        QFETCH(QDate, date);
        QFETCH(int, page);
        EnvironnementLivres env;
        InstallerLivre(91, pages);
        QCOMPARE(data::NombreChapitreBook(91), 366);
        outils::FixerAujourdhui(date);
        FenBook* f = OuvrirBookMenu(91);
        outils::FixerAujourdhui(QDate());
        QVERIFY(f);
        QCOMPARE(f->PageLivre(), page);
        QVERIFY(PageDe(f).contains("<p>Page " + QByteArray::number(page) + ".</p>"));
    }

    void livreSansPages()
    {
        EnvironnementLivres env;
        FenBook* f = OuvrirFenBook(264, 0);
        QCOMPARE(f->Curseur()->maximum(), 1);
        f->Forward();
        f->Lien(QUrl::fromLocalFile(resDir + "/l*1"));
        QCOMPARE(f->PageLivre(), 0);
    }

    void changementDeLivre()
    {
        EnvironnementLivres env;
        FenBook* f = OuvrirFenBook(416, 2);
        QCOMPARE(f->PageLivre(), 2);
        const int n = f->ComboLivres()->count();
        f->ComboLivres()->setCurrentIndex(0);
        const int premier = f->Livre();
        QCOMPARE(f->PageLivre(), 0);
        QCOMPARE(f->AfficheurPage()->intValue(), 0);
        QCOMPARE(f->windowTitle(), data::NomBook(premier) + " (livre)");
        // The window reaches the pages the book's container holds, whatever
        // its catalogue row says.
        QVERIFY(data::NombreChapitreBook(premier) != 2);
        QCOMPARE(f->Curseur()->maximum(), 3);
        QVERIFY(PageDe(f).contains("<title>" + data::NomBookUtf8(premier) + "</title>"));
        // Alt+R on the first book goes to the last, Alt+V back to the first.
        f->LivrePrecedent();
        QCOMPARE(f->ComboLivres()->currentIndex(), n - 1);
        f->LivreSuivant();
        QCOMPARE(f->ComboLivres()->currentIndex(), 0);
        QCOMPARE(f->Livre(), premier);
    }

    // A book compiled with more pages than its catalogue row (JA_TVR, 160)
    // shows all of them, in its slider, its page links, its record and its
    // search; one compiled with fewer shows no blank page past its last.
    void pagesDuConteneur_data()
    {
        QTest::addColumn<int>("pages");
        QTest::newRow("170 pages for a row of 160") << 170;
        QTest::newRow("3 pages for a row of 160") << 3;
    }
    void pagesDuConteneur()
    {
        QFETCH(int, pages);
        EnvironnementLivres env;
        InstallerLivre(1, pages);
        QCOMPARE(data::NombreChapitreBook(1), 160);
        QCOMPARE(bibliotheque::NombrePagesBook(1), pages);
        FenBook* f = OuvrirFenBook(1, 0);
        QCOMPARE(f->Curseur()->maximum(), pages + 1);
        f->Lien(QUrl::fromLocalFile(resDir + "/l*" + QString::number(pages)));
        QCOMPARE(f->PageLivre(), pages);
        QVERIFY(PageDe(f).contains("Page " + QByteArray::number(pages) + "."));
        // One past the last page: ignored.
        f->Lien(QUrl::fromLocalFile(resDir + "/l*" + QString::number(pages + 1)));
        QCOMPARE(f->PageLivre(), pages);
        f->Forward();
        QCOMPARE(f->PageLivre(), pages);
        // A record brings the last page back, and no page past it.
        for (int page : {pages, pages + 5}) {
            bureau::LireBook("<fenetre>book</fenetre>\n<livre>JA_TVR</livre>\n<chapitre>" + QByteArray::number(page)
                             + "</chapitre>\n");
            QCOMPARE(SousFenetresDe<FenBook>().last()->PageLivre(), pages);
        }
    }

    void enregistrement()
    {
        EnvironnementLivres env;
        FenBook* f = OuvrirFenBook(416, 2);
        QMdiSubWindow* sous = env.SousFenetres().last();
        sous->setGeometry(10, 20, 500, 300);
        QBuffer bureau;
        bureau.open(QIODevice::WriteOnly);
        file_desktop = &bureau;
        sous->close();
        file_desktop = nullptr;
        QVERIFY(f->isVisible());
        const QByteArray attendu = "<fenetre>book</fenetre>\n<livre>SP_CSP</livre>\n<chapitre>2</chapitre>\n"
                                   "<x>10</x>\n<y>20</y>\n<width>500</width>\n<height>300</height>\n";
        QCOMPARE(bureau.data(), attendu);
        QCOMPARE(bureau.data().count('\n'), 7);

        // The record brings the same book and page back.
        bureau::LireBook(attendu);
        FenBook* g = SousFenetresDe<FenBook>().last();
        QVERIFY(g != f);
        QCOMPARE(g->Livre(), 416);
        QCOMPARE(g->PageLivre(), 2);
        QCOMPARE(env.SousFenetres().last()->geometry(), QRect(10, 20, 500, 300));
    }

    void lectureEnregistrement_data()
    {
        QTest::addColumn<QByteArray>("enregistrement");
        QTest::addColumn<int>("livre");
        QTest::addColumn<int>("page");
        QTest::newRow("page beyond the last, brought back") << QByteArray("<fenetre>book</fenetre><livre>SP_CSP</livre><chapitre>9</chapitre>") << 416 << 2;
        QTest::newRow("negative page") << QByteArray("<fenetre>book</fenetre><livre>SP_CSP</livre><chapitre>-4</chapitre>") << 416 << 0;
        QTest::newRow("no page") << QByteArray("<fenetre>book</fenetre><livre>RECH</livre>") << 57 << 0;
        QTest::newRow("no book") << QByteArray("<fenetre>book</fenetre><chapitre>3</chapitre>") << 1 << 3;
        QTest::newRow("unknown code") << QByteArray("<fenetre>book</fenetre><livre>../x</livre><chapitre>3</chapitre>") << 0 << 0;
    }
    void lectureEnregistrement()
    {
        QFETCH(QByteArray, enregistrement);
        QFETCH(int, livre);
        QFETCH(int, page);
        EnvironnementLivres env;
        bureau::LireBook(enregistrement);
        QCOMPARE(SousFenetresDe<FenBook>().size(), 1);
        FenBook* f = SousFenetresDe<FenBook>().first();
        QCOMPARE(f->Livre(), livre);
        QCOMPARE(f->PageLivre(), page);
        if (livre == 0)
            QCOMPARE(f->windowTitle(), QString(" (livre)"));
    }

    void registrePlein()
    {
        EnvironnementLivres env;
        for (int i = 0; i < bureau::NombreEmplacements; ++i)
            bureau::Descripteur(bureau::RegistreBook).fenetres[i] = env.principale.get();
        const int n = num_fenetre;
        QVERIFY(!OuvrirFenBook(416, 0));
        QVERIFY(env.messages.isEmpty());
        bureau::LireBook("<fenetre>book</fenetre><livre>SP_CSP</livre>");
        QCOMPARE(env.messages, QStringList{QString::fromUtf8("DÉPASSEMENT NOMBRE DE FENÊTRES !")});
        QCOMPARE(num_fenetre, n);
        bureau::InitialiserFenetres();
    }

    void commandes()
    {
        EnvironnementLivres env;
        // A dated book opens at today's page; a menu book at its index page.
        env.principale->Actions("LaBonneSemence2020").first()->trigger();
        QCOMPARE(SousFenetresDe<FenBook>().last()->Livre(), 91);
        QCOMPARE(SousFenetresDe<FenBook>().last()->PageLivre(), bibliotheque::PageDuJourBook(91, QDate::currentDate()));
        env.principale->actionLivres[91]->trigger();
        QCOMPARE(SousFenetresDe<FenBook>().last()->PageLivre(), bibliotheque::PageDuJourBook(91, QDate::currentDate()));
        env.principale->Actions("Cartes").first()->trigger();
        QCOMPARE(SousFenetresDe<FenBook>().last()->Livre(), 52);
        QCOMPARE(SousFenetresDe<FenBook>().last()->PageLivre(), 0);
        // A link to a book that is installed opens it at its index page.
        QVERIFY(TraiterLien(QUrl::fromLocalFile(resDir + "/b*SP_CSP"), "111111111"));
        QCOMPARE(SousFenetresDe<FenBook>().last()->Livre(), 416);
        QVERIFY(TraiterLien(QUrl::fromLocalFile(resDir + "/b*315"), "111111111"));
        QCOMPARE(env.messages.last(), QString("Ce livre n'est pas disponible !"));
    }

    // The buttons and entries of books that are not installed are
    // disabled, their tooltip naming the missing book; a click opens
    // nothing. The command itself, run all the same (the book gone since
    // the entries were last looked at), opens no blank window, whose combo
    // would name another book: it says what a link to such a book says.
    void commandesLivresAbsents_data()
    {
        QTest::addColumn<QString>("commande");
        QTest::addColumn<QString>("raison");
        const QString livre = QString::fromUtf8("Livre non installé : « %1 »");
        QTest::newRow("Question - réponse") << "GotQuestions"
                                            << QString::fromUtf8("Livres non installés : « Question - réponse »");
        QTest::newRow("Trésors de la foi") << "Tessaline" << livre.arg(data::NomBook(504));
        QTest::newRow("La Bonne Semence 2026") << "LaBonneSemence2026" << livre.arg(data::NomBook(97));
        QTest::newRow("Le Seigneur est proche 2026") << "LeSeigneurProche2026" << livre.arg(data::NomBook(104));
        QTest::newRow("Plaire au Seigneur 2026") << "PlaireAuSeigneur2026" << livre.arg(data::NomBook(108));
        QTest::newRow("Manne du matin") << "ManneDuMatin" << livre.arg(data::NomBook(23));
        QTest::newRow("Les Évangiles en parallèle") << "EvangilesParalleles" << livre.arg(data::NomBook(113));
        QTest::newRow("La Bible Chronologique") << "BibleChronologique" << livre.arg(data::NomBook(474));
        QTest::newRow("Atlas de la Bible") << "AtlasBible" << livre.arg(data::NomBook(477));
    }
    void commandesLivresAbsents()
    {
        QFETCH(QString, commande);
        QFETCH(QString, raison);
        EnvironnementLivres env;
        const int n = num_fenetre;
        const QList<QAction*> actions = env.principale->Actions(commande);
        QVERIFY(!actions.isEmpty());
        QVERIFY(env.principale->CommandeBranchee(commande));
        for (QAction* action : actions) {
            QVERIFY(!action->isEnabled());
            QCOMPARE(action->toolTip(), raison);
            QCOMPARE(action->statusTip(), raison);
            for (QWidget* w : action->associatedWidgets()) {
                if (auto* bouton = qobject_cast<QToolButton*>(w)) {
                    QVERIFY(!bouton->isEnabled());
                    QCOMPARE(bouton->toolTip(), raison);
                    bouton->click();
                }
            }
        }
        QVERIFY(SousFenetresDe<FenBook>().isEmpty());
        QVERIFY(env.messages.isEmpty());
        for (QAction* action : actions)
            action->trigger();
        QVERIFY(SousFenetresDe<FenBook>().isEmpty());
        QCOMPARE(num_fenetre, n);
        QCOMPARE(env.messages.size(), actions.size());
        for (const QString& message : env.messages)
            QCOMPARE(message, QStringLiteral("Ce livre n'est pas disponible !"));
    }

    // The year submenus of the Bible menu: one with an installed book
    // stands, with that book alone enabled; one without is disabled.
    void anneesDuMenuBible()
    {
        EnvironnementLivres env;
        QMenu* bible = nullptr;
        for (QAction* a : env.principale->menuBar()->actions())
            if (a->text() == "Bible")
                bible = a->menu();
        QVERIFY(bible);
        QMenu* semence = SousMenu(bible, "La Bonne Semence");
        QMenu* proche = SousMenu(bible, "Le Seigneur est proche");
        QVERIFY(semence && proche);
        QVERIFY(semence->menuAction()->isEnabled());
        QVERIFY(env.principale->Actions("LaBonneSemence2020").first()->isEnabled());
        QVERIFY(!env.principale->Actions("LaBonneSemence2021").first()->isEnabled());
        QVERIFY(!proche->menuAction()->isEnabled());
        QCOMPARE(proche->menuAction()->toolTip(),
                 QString::fromUtf8("Livres non installés : « Le Seigneur est proche »"));
        // A menu shows the tooltips that say why.
        QVERIFY(bible->toolTipsVisible());
    }

    // A question drawn in an installed question book opens it.
    void question()
    {
        EnvironnementLivres env;
        QStringList fichiers;
        const QString source = resDir + "/source";
        outils::ListeFichiersCompilation(source, fichiers);
        for (int livre = 212; livre <= 247; ++livre)
            QCOMPARE(outils::Compilation(4, false, data::NomFichierBook(livre), source, fichiers), 0);
        // Compiled while the program runs: the command counts them once the
        // main window looks again, as it does when it becomes active.
        QVERIFY(!env.principale->Actions("GotQuestions").first()->isEnabled());
        env.principale->MettreAJourDisponibilites();
        QVERIFY(env.principale->Actions("GotQuestions").first()->isEnabled());
        env.principale->Actions("GotQuestions").first()->trigger();
        QCOMPARE(SousFenetresDe<FenBook>().size(), 1);
        FenBook* q = SousFenetresDe<FenBook>().last();
        QVERIFY(q->Livre() >= 212 && q->Livre() <= 247);
        QVERIFY(q->PageLivre() >= 1 && q->PageLivre() <= data::NombreChapitreBook(q->Livre()));
        QVERIFY(env.messages.isEmpty());
    }

    void menuLivre()
    {
        EnvironnementLivres env;
        QMenu* livre = nullptr;
        for (QAction* a : env.principale->menuBar()->actions())
            if (a->text() == "Livre")
                livre = a->menu();
        QVERIFY(livre);
        QCOMPARE(livre->actions().size(), 4);
        QCOMPARE(livre->actions().last(), env.principale->actionLivres[57]);
        QCOMPARE(livre->actions().last()->text(), QString::fromUtf8("Recherche de livres…"));
        QMenu* auteur = SousMenu(livre, "Auteur");
        QCOMPARE(auteur->actions().size(), 22);
        QMenu* a = SousMenu(auteur, "A");
        QCOMPARE(Textes(a), QStringList{"Autres"});
        QCOMPARE(Textes(SousMenu(a, "Autres")), (QStringList{data::NomBook(52), data::NomBook(57)}));
        QCOMPARE(Textes(SousMenu(SousMenu(auteur, "C"), "Calendrier")), QStringList{data::NomBook(91)});
        QVERIFY(SousMenu(auteur, "K")->actions().isEmpty());
        QMenu* titre = SousMenu(livre, "Titre");
        QCOMPARE(titre->actions().size(), 23);
        QVERIFY(Textes(SousMenu(titre, "R")).contains(data::NomBook(57)));
        QMenu* categorie = SousMenu(livre, "Catégorie");
        QCOMPARE(categorie->actions().size(), 35);
        QCOMPARE(Textes(SousMenu(categorie, "Atlas")), QStringList{data::NomBook(52)});
        QVERIFY(Textes(SousMenu(categorie, "Bible")).contains(data::NomBook(91)));
        // A letter or a category without an installed book is disabled and
        // says why; the others open.
        int lettres = 0;
        for (QMenu* sousMenus : {auteur, titre, categorie}) {
            for (QAction* a : sousMenus->actions()) {
                QCOMPARE(a->isEnabled(), !a->menu()->actions().isEmpty());
                QCOMPARE(a->toolTip(), a->isEnabled() ? a->text() : QString::fromUtf8("Aucun livre installé"));
                lettres += sousMenus == titre && a->isEnabled();
            }
        }
        QVERIFY(!SousMenu(auteur, "K")->menuAction()->isEnabled());
        QVERIFY(SousMenu(titre, "R")->menuAction()->isEnabled());
        QVERIFY(lettres >= 1 && lettres <= 5);
        // One action per book, whichever entry it is chosen from.
        QCOMPARE(SousMenu(SousMenu(auteur, "A"), "Autres")->actions().first(), env.principale->actionLivres[52]);
        QVERIFY(!env.principale->actionLivres[315]);
        env.principale->actionLivres[57]->trigger();
        QCOMPARE(SousFenetresDe<FenBook>().last()->Livre(), 57);
        QCOMPARE(SousFenetresDe<FenBook>().last()->PageLivre(), 0);
    }

    void recherche()
    {
        EnvironnementLivres env;
        selections.selectedOptionLivre = 2;
        selections.selectedMotLivre = "Dieu";
        FenBook* f = OuvrirFenBook(416, 0);
        f->Rechercher();
        QList<dialrecherchelivre*> dialogues = env.Fenetres<dialrecherchelivre>();
        QCOMPARE(dialogues.size(), 1);
        dialrecherchelivre* d = dialogues.first();
        QCOMPARE(d->windowTitle(), QString("Rechercher dans le livre"));
        QCOMPARE(d->ChampMot()->text(), QString("Dieu"));
        QVERIFY(d->Option(2)->isChecked());
        d->Option(1)->setChecked(true);
        QCOMPARE(selections.selectedOptionLivre, 1);

        // An empty text: the message, the dialog stays.
        d->ChampMot()->clear();
        d->Rechercher();
        QCOMPARE(env.messages.last(), QString("Vous devez saisir au moins un mot !"));
        QVERIFY(d->isVisible());
        d->ChampMot()->setText("*");
        d->Rechercher();
        QCOMPARE(env.messages.last(), QString("Recherche de tous les mots du texte interdite !"));
        QVERIFY(d->isVisible());

        // Found: a printable page window on the result, the dialog closed.
        const int n = num_fenetre;
        d->ChampMot()->setText("dieu");
        QPointer<dialrecherchelivre> garde(d);
        d->Rechercher();
        QCOMPARE(num_fenetre, n + 1);
        auto* resultat = qobject_cast<FenWebImprimer*>(env.SousFenetres().last()->widget());
        QVERIFY(resultat);
        QVERIFY(env.Lire(QString::number(n) + ".html").contains("Nombre d'occurrences&nbsp;: 2"));
        QCOMPARE(selections.selectedMotLivre, QString("dieu"));
        QTRY_VERIFY(!garde || !garde->isVisible());

        // Not found: the message, no window, the dialog closed.
        f->Rechercher();
        d = env.Fenetres<dialrecherchelivre>().last();
        d->ChampMot()->setText("absent");
        const int fenetres = env.SousFenetres().size();
        d->Rechercher();
        QCOMPARE(env.messages.last(), QString::fromUtf8("Le mot « absent » n'a pas été trouvé dans ce livre !"));
        QCOMPARE(env.SousFenetres().size(), fenetres);
        QCOMPARE(num_fenetre, n + 1);
    }

    // The result page stands in a window of its own, not the book's: a
    // click on a page link there (the index page's "l.php?p=2") opens the
    // book at that page, the book's window kept where it was.
    void rechercheLienDePage()
    {
        EnvironnementLivres env;
        selections.selectedOptionLivre = 1;
        selections.selectedMotLivre = "dieu";
        FenBook* f = OuvrirFenBook(416, 0);
        f->Rechercher();
        dialrecherchelivre* d = env.Fenetres<dialrecherchelivre>().value(0);
        QVERIFY(d);
        d->Rechercher();
        auto* resultat = qobject_cast<FenWebImprimer*>(env.SousFenetres().last()->widget());
        QVERIFY(resultat);
        QWebElement lien;
        QTRY_VERIFY(!(lien = resultat->Vue()->page()->mainFrame()->findFirstElement("a")).isNull());
        QCOMPARE(lien.toPlainText(), QString("deux"));
        QWebView* vue = resultat->Vue();
        vue->resize(800, 600);
        vue->page()->setViewportSize(vue->size());
        QTest::mouseClick(vue, Qt::LeftButton, Qt::NoModifier,
                          lien.geometry().center() - vue->page()->mainFrame()->scrollPosition());
        QTRY_COMPARE(SousFenetresDe<FenBook>().size(), 2);
        FenBook* ouvert = SousFenetresDe<FenBook>().last();
        QCOMPARE(ouvert->Livre(), 416);
        QCOMPARE(ouvert->PageLivre(), 2);
        QCOMPARE(f->PageLivre(), 0);
        QCOMPARE(env.messages, QStringList());
    }

    // The last word comes back selected whole: what is typed replaces it,
    // unless the user moves into it first.
    void rechercheMotSelectionne_data()
    {
        QTest::addColumn<QString>("dernier");
        QTest::addColumn<bool>("fin");       // End pressed before typing
        QTest::addColumn<QString>("attendu");
        QTest::newRow("remplacé") << QString::fromUtf8("humilité") << false << "aimer";
        QTest::newRow("aucun mot") << "" << false << "aimer";
        QTest::newRow("complété") << QString::fromUtf8("humilité") << true << QString::fromUtf8("humilitéaimer");
    }
    void rechercheMotSelectionne()
    {
        QFETCH(QString, dernier);
        QFETCH(bool, fin);
        QFETCH(QString, attendu);
        EnvironnementLivres env;
        selections.selectedMotLivre = dernier;
        OuvrirFenBook(416, 0)->Rechercher();
        dialrecherchelivre* d = env.Fenetres<dialrecherchelivre>().value(0);
        QVERIFY(d);
        // The field takes the keys when the dialog comes to the front.
        d->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(d));
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(d->ChampMot()));
        QCOMPARE(d->ChampMot()->selectedText(), dernier);
        if (fin)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
        QTest::keyClicks(QApplication::focusWidget(), "aimer");
        QCOMPARE(d->ChampMot()->text(), attendu);
    }
};

QTEST_MAIN(TestFenBook)
#include "tst_fenbook.moc"
