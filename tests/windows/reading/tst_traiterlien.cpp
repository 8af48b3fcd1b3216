// What a click on each kind of link opens. The windows that belong to other
// parts of the program are stood in for by a window that records what it
// was given; until such a window is plugged in, its links open nothing.

#include "windows/reading/environnement.h"
#include "ecran_test.h"

#include "desktop/enregistrements.h"
#include "library/catalogue_livres.h"
#include "modules/conteneur.h"
#include "modules/conteneur_test.h"
#include "modules/filtre.h"
#include "windows/reading/dialcommentaires.h"
#include "windows/reading/fenchapitre.h"
#include "windows/reading/core/liens.h"
#include "windows/reading/traiterlien.h"
#include "windows/reference/fenwebimprimer.h"

#include <QMainWindow>
#include <QPushButton>
#include <QWebView>

namespace {

// A window of another part of the program: what it was built with.
class FenFactice : public QMainWindow
{
public:
    FenFactice(const QString& classe, const QStringList& arguments, int emplacement)
        : classe(classe), arguments(arguments), emplacement(emplacement)
    {
    }
    QString classe;
    QStringList arguments;
    int emplacement;
};

QString Texte(const QByteArray& octets)
{
    return QString::fromUtf8(octets);
}

void BrancherFactices()
{
    auto& f = lien::Fabriques();
    f.web = [](const QUrl& url, int numero) {
        return new FenFactice("FenWeb", {url.toString(), QString::number(numero)}, num_fen_web);
    };
    f.reference = [](int version, const QByteArray& references, const QByteArray& filtre, int affichage, int notes,
                     const QString& page) {
        return new FenFactice("FenReference",
                              {QString::number(version), Texte(references), Texte(filtre), QString::number(affichage),
                               QString::number(notes), page},
                              num_fen_reference);
    };
    f.glossaire = [](int numero, int type, int module, const QByteArray& entree) {
        return new FenFactice("FenGlossaireNavigation",
                              {QString::number(numero), QString::number(type), QString::number(module), Texte(entree)},
                              num_fen_glossaire_navigation);
    };
    f.recherche = [](int version, const QStringList& mots, const QStringList& refs, int option) {
        return new FenFactice("FenRecherche",
                              {QString::number(version), mots.join(','), refs.join(','), QString::number(option)},
                              num_fen_recherche);
    };
    f.commentaire = [](const QString& page, int numero, int commentaire, const QByteArray& reference) {
        return new FenFactice("FenCommentaire",
                              {page, QString::number(numero), QString::number(commentaire), Texte(reference)},
                              num_fen_commentaire);
    };
    f.navigation = [](const QString& chemin, int numero) {
        return new FenFactice("FenNavigation", {QFileInfo(chemin).fileName(), QString::number(numero)}, -1);
    };
    f.book = [](int livre, int page, int numero) {
        return new FenFactice("FenBook", {QString::number(livre), QString::number(page), QString::number(numero)},
                              num_fen_book);
    };
}

bool Traiter(const QString& lien, const QByteArray& filtre = "111111111")
{
    return TraiterLien(lien::UrlDansPage(lien), filtre);
}

} // namespace

class TestTraiterLien : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        lien::Fabriques() = lien::FabriquesFenetres();
    }

    // Each link opens its window in the area under the next window number,
    // in its registry slot, on the page composed for it, with its record
    // where the kind has one written at opening.
    void fenetres_data()
    {
        QTest::addColumn<QString>("lien");
        QTest::addColumn<QString>("classe");
        QTest::addColumn<QStringList>("arguments");   // "#" stands for the window number
        QTest::addColumn<bool>("page");                // N.html composed
        QTest::addColumn<QByteArray>("enregistrement"); // N.xml at opening

        QTest::newRow("reference")
            << "r*KJV*GEN1.1-3" << "FenReference" << QStringList{"31", "GEN1.1-3", "111111111", "1", "1", "#.html"}
            << true << QByteArray();
        // A reference that names no version, which lost its first letter
        // and said "NOM DE LIVRE INCORRECT !": the reader's version.
        QTest::newRow("reference, no version named")
            << QString::fromUtf8(Substituer("r.php?r=GEN1.1-3")) << "FenReference"
            << QStringList{"31", "GEN1.1-3", "111111111", "1", "1", "#.html"} << true << QByteArray();
        QTest::newRow("glossary") << "g*KJV*Jour" << "FenGlossaireNavigation" << QStringList{"#", "1", "31", "Jour"}
                                  << false << QByteArray();
        QTest::newRow("Strong number") << "h*SCO*H430" << "FenGlossaireNavigation"
                                       << QStringList{"#", "2", "26", "H430"} << false << QByteArray();
        QTest::newRow("word search")
            << "c*KJV*commencement" << "FenRecherche" << QStringList{"31", "commencement", "GEN1.1", "1"} << false
            << QByteArray("<fenetre>recherche</fenetre>\n<affichage>1</affichage>\n<mot>commencement</mot>\n"
                          "<minuscule>commencement</minuscule>\n<version>KJV</version>\n<option>1</option>\n"
                          "<gamme>1</gamme>\n");
        QTest::newRow("commentary entry") << "k*SCO*GEN1.3" << "FenCommentaire"
                                          << QStringList{"#.html", "#", "26", "GEN1.3"} << true << QByteArray();
        // The first installed commentary, which the window's combo shows.
        QTest::newRow("entry of an unknown commentary") << "k*XYZ*GEN1.3" << "FenCommentaire"
                                                        << QStringList{"#.html", "#", "26", "GEN1.3"} << true
                                                        << QByteArray();
        QTest::newRow("dictionary entry") << "d*DIC*A/ABBA.html" << "FenNavigation" << QStringList{"#.html", "#"}
                                          << true << QByteArray();
        // A page of a library book named by its code, as a dictionary's
        // article links it: that page, or the index page past its last.
        QTest::newRow("page of a library book") << "l*CARTES*3" << "FenBook" << QStringList{"52", "3", "#"} << false
                                                << QByteArray();
        QTest::newRow("page past a library book's last") << "l*CARTES*4" << "FenBook"
                                                         << QStringList{"52", "0", "#"} << false << QByteArray();
        QTest::newRow("outside page") << "http://example.org/" << "FenWeb"
                                      << QStringList{"http://example.org/", "#"} << false
                                      << QByteArray("<fenetre>web</fenetre>\n<url>http://example.org/</url>\n");
        QTest::newRow("secure outside page") << "https://example.org/" << "FenWeb"
                                             << QStringList{"https://example.org/", "#"} << false
                                             << QByteArray("<fenetre>web</fenetre>\n<url>https://example.org/</url>\n");
    }
    void fenetres()
    {
        QFETCH(QString, lien);
        QFETCH(QString, classe);
        QFETCH(QStringList, arguments);
        QFETCH(bool, page);
        QFETCH(QByteArray, enregistrement);
        Environnement env({31}, {26});
        BrancherFactices();
        QVERIFY(Ecrire(data::NomFichierDictionnaire(7), Conteneur({{"A/ABBA.html", "<h3>Abba</h3>"}})));
        QVERIFY(Ecrire(data::NomFichierBook(52), Conteneur({{"index.html", "<p>Cartes</p>"},
                                                             {"001.html", "<p>Un</p>"},
                                                             {"002.html", "<p>Deux</p>"},
                                                             {"003.html", "<p>Trois</p>"}},
                                                            "book")));
        const int n = num_fenetre;
        const QString numero = QString::number(n);

        QVERIFY(Traiter(lien));

        QCOMPARE(num_fenetre, n + 1);
        QCOMPARE(env.SousFenetres().size(), 1);
        auto* fenetre = dynamic_cast<FenFactice*>(env.SousFenetres().first()->widget());
        QVERIFY(fenetre);
        QCOMPARE(fenetre->classe, classe);
        QStringList attendus;
        for (const QString& a : arguments)
            attendus << QString(a).replace(QLatin1Char('#'), numero);
        QCOMPARE(fenetre->arguments, attendus);
        QCOMPARE(env.Existe(numero + ".html"), page);
        QCOMPARE(env.Lire(numero + ".xml"), enregistrement);
        if (fenetre->emplacement >= 0) {
            bool trouve = false;
            for (int r = 0; r < bureau::NombreRegistres; ++r)
                trouve = trouve || bureau::Descripteur(bureau::Registre(r)).fenetres[fenetre->emplacement] == fenetre;
            QVERIFY(trouve);
        }
        QVERIFY(env.messages.isEmpty());
    }

    // Links that are recognised and open nothing, with what the user is
    // told.
    void rien_data()
    {
        QTest::addColumn<QString>("lien");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("invalid reference") << "r*KJV*XYZ1.1" << QStringList{"NOM DE LIVRE INCORRECT !"};
        QTest::newRow("search without hit") << "c*KJV*absent" << QStringList{};
        QTest::newRow("front page of a dictionary not installed") << "p*1" << QStringList{};
        QTest::newRow("front page of a version not installed") << "v*20" << QStringList{};
        QTest::newRow("front page of a number out of the catalog") << "v*99999" << QStringList{};
        QTest::newRow("library book not installed") << "b*52"
                                                    << QStringList{"Ce livre n'est pas disponible !"};
        QTest::newRow("library book 0") << "b*0" << QStringList{};
        QTest::newRow("damaged verse link") << "n*31*1*x*1" << QStringList{};
        // A dictionary link that no window can follow says why, where it
        // opened a blank page.
        QTest::newRow("dictionary of a mistyped code")
            << "d*DIX*A/ABBA.html" << QStringList{QString::fromUtf8("DICTIONNAIRE « DIX » INEXISTANT !")};
        QTest::newRow("dictionary of the Strong lexicon's code")
            << "d*STR*H/H430.html" << QStringList{QString::fromUtf8("DICTIONNAIRE « STR » INEXISTANT !")};
        QTest::newRow("page of a library book not installed") << "l*CARTES*2"
                                                              << QStringList{"Ce livre n'est pas disponible !"};
        QTest::newRow("page of a library book of no code")
            << "l*XYZ*2" << QStringList{QString::fromUtf8("LIVRE « XYZ » INEXISTANT !")};
        // A link that names no book, or a book of no code, or a key in
        // capitals says so, where it did nothing.
        QTest::newRow("page that names no book")
            << "l*2" << QStringList{QString::fromUtf8("CE LIEN NE NOMME PAS SON LIVRE !")};
        QTest::newRow("library glossary of no book")
            << "i**Rome" << QStringList{QString::fromUtf8("CE LIEN NE NOMME PAS SON LIVRE !")};
        QTest::newRow("library glossary of no code")
            << "i*XYZ*Rome" << QStringList{QString::fromUtf8("LIVRE « XYZ » INEXISTANT !")};
        QTest::newRow("dictionary entry that names no dictionary")
            << "d*A/ABBA.html" << QStringList{QString::fromUtf8("CE LIEN NE NOMME PAS SON DICTIONNAIRE !")};
        QTest::newRow("dictionary entry, a key in capitals")
            << "d*DIC*E=A/ABBA.html"
            << QStringList{QString::fromUtf8("LIEN INCORRECT : SA CLÉ « E= » N'EST PAS ÉCRITE EN MINUSCULE !")};
        QTest::newRow("reference, a key in capitals")
            << "r*V=KJV*GEN1.1"
            << QStringList{QString::fromUtf8("LIEN INCORRECT : SA CLÉ « V= » N'EST PAS ÉCRITE EN MINUSCULE !")};
        QTest::newRow("page of a library book, a key in capitals")
            << "l*CARTES*P=2"
            << QStringList{QString::fromUtf8("LIEN INCORRECT : SA CLÉ « P= » N'EST PAS ÉCRITE EN MINUSCULE !")};
        QTest::newRow("dictionary not installed") << "d*NAV*A/ABEL.html"
                                                  << QStringList{"Ce dictionnaire n'est pas disponible !"};
        // An author's link that opened nothing and said nothing, or an
        // empty glossary window, or said a part that was right wrong: each
        // says what it lacks, as the page writes it.
        const auto ecrit = [](const char* href) { return QString::fromUtf8(Substituer(href)); };
        QTest::newRow("commentary's glossary, no commentary named")
            << ecrit("h.php?c=&f=MOT") << QStringList{QString::fromUtf8("CE LIEN NE NOMME PAS SON COMMENTAIRE !")};
        QTest::newRow("commentary's glossary, a code of none")
            << ecrit("h.php?c=XYZ&f=MOT") << QStringList{QString::fromUtf8("COMMENTAIRE « XYZ » INEXISTANT !")};
        QTest::newRow("version's glossary, no version named")
            << ecrit("g.php?v=&g=MOT") << QStringList{QString::fromUtf8("CE LIEN NE NOMME PAS SA VERSION !")};
        QTest::newRow("version's glossary, a code of none")
            << ecrit("g.php?v=XYZ&g=MOT") << QStringList{QString::fromUtf8("VERSION « XYZ » INEXISTANTE !")};
        QTest::newRow("version's glossary, no key")
            << ecrit("g.php?g=MOT") << QStringList{QString::fromUtf8("CE LIEN NE NOMME PAS SA VERSION !")};
        QTest::newRow("reference, none named")
            << ecrit("r.php?v=KJV&r=") << QStringList{QString::fromUtf8("CE LIEN NE NOMME PAS SA RÉFÉRENCE !")};
        // Its version alone, which was read as a reference and said "NOM
        // DE LIVRE INCORRECT !".
        QTest::newRow("reference, its version alone")
            << ecrit("r.php?v=KJV") << QStringList{QString::fromUtf8("CE LIEN NE NOMME PAS SA RÉFÉRENCE !")};
        QTest::newRow("reference, its version's key twice")
            << ecrit("r.php?v=KJV&v=KJV&r=JHN3.16")
            << QStringList{QString::fromUtf8("LIEN INCORRECT : IL A UNE VALEUR DE TROP !")};
        QTest::newRow("dictionary entry, its dictionary's key twice, once empty")
            << ecrit("d.php?d=&d=DIC&e=A/ABBA.html")
            << QStringList{QString::fromUtf8("LIEN INCORRECT : IL A UNE VALEUR DE TROP !")};
    }
    void rien()
    {
        QFETCH(QString, lien);
        QFETCH(QStringList, messages);
        Environnement env({31}, {26});
        BrancherFactices();
        const int n = num_fenetre;
        QVERIFY(Traiter(lien));
        QCOMPARE(env.messages, messages);
        QCOMPARE(num_fenetre, n);
        QCOMPARE(env.SousFenetres().size(), 0);
        QVERIFY(env.Fenetres<DialCommentaires>().isEmpty());
        QVERIFY(!env.Existe(QString::number(n) + ".xml"));
        QCOMPARE(bureau::PremierEmplacementLibre(bureau::RegistreReference), 0);
    }

    // While no window is plugged in for a link kind, its links are
    // recognised and do nothing at all: no page, no record, no number used.
    void fenetresAVenir_data()
    {
        QTest::addColumn<QString>("lien");
        QTest::newRow("outside page") << "http://example.org/";
        QTest::newRow("reference") << "r*KJV*GEN1.1";
        QTest::newRow("glossary") << "g*KJV*Jour";
        QTest::newRow("Strong number") << "h*STR*H430";
        QTest::newRow("library glossary") << "i*CARTES*Rome";
        QTest::newRow("commentary entry") << "k*SCO*GEN1.1";
        QTest::newRow("dictionary entry") << "d*STR*H/H430.html";
        QTest::newRow("dictionary front page") << "p*1";
    }
    void fenetresAVenir()
    {
        QFETCH(QString, lien);
        Environnement env({31}, {26});
        // No window plugged in.
        lien::Fabriques() = lien::FabriquesFenetres();
        const int n = num_fenetre;
        QVERIFY(Traiter(lien));
        QCOMPARE(num_fenetre, n);
        QCOMPARE(env.SousFenetres().size(), 0);
        QVERIFY(!env.Existe(QString::number(n) + ".html"));
        QVERIFY(!env.Existe(QString::number(n) + ".xml"));
        QVERIFY(env.messages.isEmpty());
    }

    void nonReconnu()
    {
        Environnement env;
        QVERIFY(!Traiter("html/documentation.html"));
        QVERIFY(!TraiterLien(QUrl("/r*KJV*GEN1.1"), "111111111"));
        QCOMPARE(env.SousFenetres().size(), 0);
    }

    // A verse number opens the verse actions popup, centred over the main
    // window, with a button for every installed commentary that covers the
    // verse; no window number is used.
    void verset_data()
    {
        QTest::addColumn<QString>("lien");
        QTest::addColumn<bool>("commentaire");
        QTest::newRow("verse with a comment") << "n*31*1*1*3" << true;
        QTest::newRow("verse without comment") << "n*31*1*1*2" << false;
    }
    void verset()
    {
        QFETCH(QString, lien);
        QFETCH(bool, commentaire);
        Environnement env({31}, {26});
        const int n = num_fenetre;
        QVERIFY(Traiter(lien));
        QCOMPARE(num_fenetre, n);
        const QList<DialCommentaires*> popups = env.Fenetres<DialCommentaires>();
        QCOMPARE(popups.size(), 1);
        DialCommentaires* popup = popups.first();
        QCOMPARE(popup->windowTitle(), QString("Commentaires disponibles"));
        QCOMPARE(popup->BoutonCommentaire(26) != nullptr, commentaire);
        const FenPrincipale* m = env.principale.get();
        VerifierPlace(popup, m->frameGeometry().center());
    }

    // The front page of a version or a commentary opens in a printable page
    // window, its record written at once.
    void pagesDeGarde_data()
    {
        QTest::addColumn<QString>("lien");
        QTest::addColumn<QByteArray>("enregistrement");
        QTest::addColumn<QString>("titre");
        QTest::newRow("version") << "v*31" << QByteArray("<fenetre>version</fenetre>\n<version>KJV</version>\n")
                                 << "Bible d'essai";
        QTest::newRow("commentary") << "m*26"
                                    << QByteArray("<fenetre>commentaire</fenetre>\n<commentaire>SCO</commentaire>\n")
                                    << "Commentaire d'essai";
    }
    void pagesDeGarde()
    {
        QFETCH(QString, lien);
        QFETCH(QByteArray, enregistrement);
        QFETCH(QString, titre);
        Environnement env({31}, {26});
        const int n = num_fenetre;
        QVERIFY(Traiter(lien));
        QCOMPARE(num_fenetre, n + 1);
        QCOMPARE(bureau::SansGeometrie(env.Lire(QString::number(n) + ".xml")), enregistrement);
        QCOMPARE(env.SousFenetres().size(), 1);
        auto* fenetre = qobject_cast<FenWebImprimer*>(env.SousFenetres().first()->widget());
        QVERIFY(fenetre);
        QCOMPARE(fenetre->Numero(), n);
        QTRY_COMPARE(fenetre->windowTitle(), titre);

        // A link of its page that the dispatcher does not know is followed
        // in the window itself; the window's page stays its own.
        const QString autre = env.Res() + "/autre.html";
        QVERIFY(Ecrire(autre, "<html><head><title>Autre</title></head></html>"));
        fenetre->Lien(QUrl::fromLocalFile(autre));
        QTRY_COMPARE(fenetre->Vue()->url().fileName(), QString("autre.html"));
        QCOMPARE(fenetre->Page(), QString::number(n) + ".html");
    }

    // A full registry: the overflow message, nothing opens, the slot index
    // holds -1.
    void registrePlein()
    {
        Environnement env;
        BrancherFactices();
        QObject occupant;
        for (int i = 0; i < bureau::NombreEmplacements; ++i)
            fen_reference[i] = &occupant;
        const int n = num_fenetre;
        QVERIFY(Traiter("r*KJV*GEN1.1"));
        QCOMPARE(env.messages, QStringList{QString::fromUtf8("DÉPASSEMENT NOMBRE DE FENÊTRES !")});
        QCOMPARE(num_fen_reference, -1);
        QCOMPARE(num_fenetre, n);
        QVERIFY(!env.Existe(QString::number(n) + ".html"));
        bureau::InitialiserFenetres();
    }

    // A reading window hands its own options to the dispatcher: a
    // reference opened from a page without notes has no note numbers.
    void optionsDeLaFenetre_data()
    {
        QTest::addColumn<int>("notes");
        QTest::addColumn<QByteArray>("filtre");
        QTest::addColumn<int>("notesReference");
        QTest::newRow("notes shown") << 1 << QByteArray("101111110") << 1;
        QTest::newRow("notes hidden") << 0 << QByteArray("101001110") << 0;
    }
    void optionsDeLaFenetre()
    {
        QFETCH(int, notes);
        QFETCH(QByteArray, filtre);
        QFETCH(int, notesReference);
        Environnement env;
        QByteArray recu;
        int notesRecues = -1;
        lien::Fabriques().reference = [&](int, const QByteArray&, const QByteArray& f, int, int n,
                                          const QString&) -> QWidget* {
            recu = f;
            notesRecues = n;
            return nullptr;
        };
        FenChapitre* fenetre = OuvrirFenChapitre(31, 1, 1, "101101110", 1, notes);
        fenetre->Lien(lien::UrlDansPage("r*KJV*GEN1.1"));
        QCOMPARE(recu, filtre);
        QCOMPARE(notesRecues, notesReference);
        QCOMPARE(fenetre->Filtre(), filtre);
    }
};

QTEST_MAIN(TestTraiterLien)
#include "tst_traiterlien.moc"
