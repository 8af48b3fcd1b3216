// What a page weighs before the web view gets it: its size, its nesting as
// the display filter counts it, and whether it is a regular file at all;
// the same for a data: address, and the sentence the window shows.

#include "windows/reading/core/poids.h"

#include "modules/filtre.h"

#include "dossiers_test.h"

#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

// Lets vue::Exces be used as a column type for addColumn and QFETCH.
Q_DECLARE_METATYPE(vue::Exces)

namespace {

// Opens `niveaux` div elements without closing any, which gives a nesting depth of `niveaux` under
// body.
QByteArray Profonde(int niveaux)
{
    return "<html><body>" + QByteArray("<div>").repeated(niveaux) + "fond</body></html>";
}

} // namespace

class TestPoids : public QObject
{
    Q_OBJECT
private slots:
    void html_data();
    void html();
    void fichiers_data();
    void fichiers();
    void donnees_data();
    void donnees();
    void raisons();
    void elements_data();
    void elements();
    void feuilles_data();
    void feuilles();
};

void TestPoids::html_data()
{
    QTest::addColumn<QByteArray>("html");
    QTest::addColumn<vue::Exces>("exces");
    // Each row also checks, in html(), that octets equals the input's size, refused pages
    // included.
    QTest::newRow("ordinaire") << QByteArray("<html><body><p>Jean 3.16</p></body></html>") << vue::Exces::Aucun;
    // Ten levels under ImbricationMax pass and one level past it is refused. Two hundred thousand
    // levels have to be refused without building that tree.
    QTest::newRow("sous la limite") << Profonde(data::ImbricationMax - 10) << vue::Exces::Aucun;
    QTest::newRow("au-delà") << Profonde(data::ImbricationMax + 1) << vue::Exces::Imbrication;
    QTest::newRow("200 000 div") << Profonde(200000) << vue::Exces::Imbrication;
    // Unclosed b elements nest inside one another and are refused. The p elements of the next row
    // do not nest, because each new p closes the one before.
    QTest::newRow("b non fermés") << QByteArray("<b>").repeated(200000) << vue::Exces::Imbrication;
    // The engine closes them itself: flat.
    QTest::newRow("p à la suite") << QByteArray("<p>x").repeated(200000) << vue::Exces::Aucun;
    // The size limit is inclusive: exactly PoidsPageMax bytes pass, and one byte more gives Poids.
    QTest::newRow("8 Mo tout juste") << QByteArray(vue::PoidsPageMax, 'a') << vue::Exces::Aucun;
    QTest::newRow("un octet de trop") << QByteArray(vue::PoidsPageMax + 1, 'a') << vue::Exces::Poids;
}

void TestPoids::html()
{
    QFETCH(QByteArray, html);
    QFETCH(vue::Exces, exces);
    const vue::Mesure m = vue::MesurerHTML(html);
    QCOMPARE(m.exces, exces);
    QCOMPARE(m.octets, qint64(html.size()));
}

void TestPoids::fichiers_data()
{
    QTest::addColumn<QString>("genre");
    QTest::addColumn<vue::Exces>("exces");
    QTest::newRow("page") << "page" << vue::Exces::Aucun;
    QTest::newRow("profonde") << "profonde" << vue::Exces::Imbrication;
    QTest::newRow("trop lourde") << "lourde" << vue::Exces::Poids;
    // A missing file is not refused by the measure; the row expects Aucun.
    QTest::newRow("absente") << "absente" << vue::Exces::Aucun;
    // A directory and a FIFO are refused from their file type. A FIFO with no writer would make an
    // open for reading wait, so it cannot be weighed by reading it.
    QTest::newRow("dossier") << "dossier" << vue::Exces::PasUnFichier;
    QTest::newRow("FIFO") << "fifo" << vue::Exces::PasUnFichier;
    // The symbolic link is followed, and the deep page it points to is what gets weighed.
    QTest::newRow("lien vers une page profonde") << "lien" << vue::Exces::Imbrication;
}

void TestPoids::fichiers()
{
    QFETCH(QString, genre);
    QFETCH(vue::Exces, exces);
    QTemporaryDir dossier;
    const QString chemin = dossier.path() + "/page.html";
    if (genre == "page") {
        QVERIFY(Ecrire(chemin, "<html><title>Page</title></html>"));
    } else if (genre == "profonde") {
        QVERIFY(Ecrire(chemin, Profonde(200000)));
    } else if (genre == "lourde") {
        QVERIFY(Ecrire(chemin, QByteArray(vue::PoidsPageMax + 10, ' ')));
    } else if (genre == "dossier") {
        QVERIFY(QDir().mkpath(chemin));
    } else if (genre == "fifo") {
        // mkfifo returns 0 on success; the mode 0600 limits the FIFO to the current user.
        QCOMPARE(::mkfifo(QFile::encodeName(chemin).constData(), 0600), 0);
    } else if (genre == "lien") {
        QVERIFY(Ecrire(dossier.path() + "/vraie.html", Profonde(200000)));
        QVERIFY(QFile::link(dossier.path() + "/vraie.html", chemin));
    }
    QCOMPARE(vue::MesurerFichier(chemin).exces, exces);
}

void TestPoids::donnees_data()
{
    QTest::addColumn<QUrl>("url");
    QTest::addColumn<vue::Exces>("exces");
    const QByteArray profonde = Profonde(200000);
    QTest::newRow("html") << QUrl("data:text/html,<p>bonjour</p>") << vue::Exces::Aucun;
    // The HTML in the address is weighed as a page, whether written plainly or in base64 with
    // parameters.
    QTest::newRow("html profond") << QUrl(QString::fromLatin1("data:text/html," + profonde)) << vue::Exces::Imbrication;
    QTest::newRow("html profond en base 64")
        << QUrl(QString::fromLatin1("data:text/html;charset=utf-8;base64," + profonde.toBase64())) << vue::Exces::Imbrication;
    // An address with no type is weighed like HTML and is refused for nesting, while text/plain in
    // the next row passes with the same bytes.
    QTest::newRow("sans type") << QUrl(QString::fromLatin1("data:," + profonde)) << vue::Exces::Imbrication;
    QTest::newRow("texte profond") << QUrl(QString::fromLatin1("data:text/plain," + profonde)) << vue::Exces::Aucun;
    // An image address whose contents exceed PoidsPageMax is refused by weight, even though no
    // nesting is measured for it.
    QTest::newRow("image trop lourde")
        << QUrl(QString::fromLatin1("data:image/png;base64," + QByteArray(vue::PoidsPageMax + 3, 'a').toBase64()))
        << vue::Exces::Poids;
}

void TestPoids::donnees()
{
    QFETCH(QUrl, url);
    QFETCH(vue::Exces, exces);
    QCOMPARE(vue::MesurerDonnees(url).exces, exces);
}

void TestPoids::raisons()
{
    // The second argument chooses between the sentence for the page itself (true) and the one for
    // a frame weighed together with the page (false).
    QCOMPARE(vue::RaisonRefus(vue::Exces::Imbrication, true),
             QString::fromUtf8("Cette page n'a pas été chargée : ses éléments s'imbriquent sur plus de 5\u202f000 niveaux, "
                               "ce que le programme n'affiche pas."));
    QCOMPARE(vue::RaisonRefus(vue::Exces::Poids, true),
             QString::fromUtf8("Cette page n'a pas été chargée : elle dépasse 8 Mo, la taille que le programme affiche au plus."));
    QCOMPARE(vue::RaisonRefus(vue::Exces::Poids, false),
             QString::fromUtf8("Un cadre de cette page n'a pas été chargé : avec la page, il dépasse 8 Mo, la taille que le "
                               "programme affiche au plus."));
    // Aucun has no reason to give, so the text is empty.
    QVERIFY(vue::RaisonRefus(vue::Exces::Aucun, true).isEmpty());
    QCOMPARE(vue::RaisonRefus(vue::Exces::Elements, true),
             QString::fromUtf8("Cette page n'a pas été chargée : ses éléments sont trop nombreux pour que le programme les "
                               "mette en page."));
    QCOMPARE(vue::RaisonRefus(vue::Exces::Elements, false),
             QString::fromUtf8("Un cadre de cette page n'a pas été chargé : avec la page, ses éléments sont trop nombreux "
                               "pour que le programme les mette en page."));
}

void TestPoids::elements_data()
{
    // A page of the user's weighed by what its elements cost to lay out:
    // 100,000 <span> side by side are refused, the same in paragraphs
    // pass; a style sheet the page links is read, and one that may set its
    // paragraphs side by side (or cannot be read) counts them as one.
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QByteArray>("feuille");
    QTest::addColumn<vue::Exces>("exces");
    const QByteArray spans = QByteArray("<span>m</span> ").repeated(100000);
    const QByteArray paragraphes = ("<p>" + QByteArray("<span>m</span> ").repeated(100) + "</p>\n").repeated(1000);
    const QByteArray lien = "<link rel=\"stylesheet\" href=\"FEUILLE\">";
    // The 100,000 spans make one line of inline content and are refused. Spread over 1,000
    // paragraphs of 100 spans each, the same spans pass.
    QTest::newRow("100 000 span") << spans << QByteArray() << vue::Exces::Elements;
    QTest::newRow("en paragraphes") << paragraphes << QByteArray() << vue::Exces::Aucun;
    QTest::newRow("feuille en blocs") << lien + paragraphes << QByteArray("p { display: block; color: red }")
                                      << vue::Exces::Aucun;
    QTest::newRow("feuille qui met en ligne") << lien + paragraphes << QByteArray("p { display: inline }")
                                              << vue::Exces::Elements;
    // A missing sheet leaves the paragraphs as blocks. A sheet path that is a directory cannot be
    // read, and it counts them as one run.
    QTest::newRow("feuille absente") << lien + paragraphes << QByteArray("absente") << vue::Exces::Aucun;
    QTest::newRow("feuille dossier") << lien + paragraphes << QByteArray("dossier") << vue::Exces::Elements;
    QTest::newRow("feuille de données")
        << QByteArray("<link rel=\"stylesheet\" href=\"data:text/css;base64,"
                      + QByteArray("p { display: inline }").toBase64() + "\">") + paragraphes
        << QByteArray() << vue::Exces::Elements;
    // A sheet on a site is not fetched, so it is treated like a sheet that cannot be read.
    QTest::newRow("feuille sur un site") << QByteArray("<link rel=\"stylesheet\" href=\"http://127.0.0.1:9/f.css\">")
            + paragraphes << QByteArray() << vue::Exces::Elements;
    // inline-block in a style element also sets the paragraphs side by side.
    QTest::newRow("style dans la page") << "<style>p { display: inline-block }</style>" + paragraphes << QByteArray()
                                        << vue::Exces::Elements;
}

void TestPoids::elements()
{
    QFETCH(QByteArray, page);
    QFETCH(QByteArray, feuille);
    QFETCH(vue::Exces, exces);
    QTemporaryDir dossier;
    const QString chemin = dossier.path() + "/page.html";
    // The link is made relative, so the sheet is looked up under styles/ beside the page.
    QVERIFY(Ecrire(chemin, QByteArray(page).replace("FEUILLE", "styles/feuille.css")));
    if (feuille == "dossier")
        QVERIFY(QDir().mkpath(dossier.path() + "/styles/feuille.css"));
    else if (!feuille.isEmpty() && feuille != "absente")
        QVERIFY(Ecrire(dossier.path() + "/styles/feuille.css", feuille));
    const vue::Mesure m = vue::MesurerFichier(chemin);
    QCOMPARE(m.exces, exces);
    if (exces == vue::Exces::Aucun)
        QVERIFY(m.miseEnPage > 0 && m.miseEnPage <= data::MiseEnPageMax);
}

void TestPoids::feuilles_data()
{
    // The style sheets a page links are read once each, however many links
    // name them, and no further than 2 MB all together: what is left
    // unread may set the page's paragraphs side by side.
    QTest::addColumn<int>("feuilles");
    QTest::addColumn<int>("liens");
    QTest::addColumn<vue::Exces>("exces");
    // Each sheet is 900 KB. One or two sheets (1.8 MB) fit under the 2 MB read; three (2.7 MB)
    // leave part unread, and that unread part may set the paragraphs inline.
    QTest::newRow("une feuille") << 1 << 1 << vue::Exces::Aucun;
    QTest::newRow("une feuille, 2 000 liens") << 1 << 2000 << vue::Exces::Aucun;
    QTest::newRow("deux feuilles, 1,8 Mo") << 2 << 1 << vue::Exces::Aucun;
    QTest::newRow("trois feuilles, 2,7 Mo") << 3 << 1 << vue::Exces::Elements;
    // With three sheets each linked 2,000 times, the result is still Elements: repeated links add
    // no reading, and the three distinct sheets still exceed 2 MB.
    QTest::newRow("trois feuilles, 2 000 liens chacune") << 3 << 2000 << vue::Exces::Elements;
}

void TestPoids::feuilles()
{
    QFETCH(int, feuilles);
    QFETCH(int, liens);
    QFETCH(vue::Exces, exces);
    QTemporaryDir dossier;
    // Each sheet 900 KB, that keeps the paragraphs as their tags say.
    const QByteArray feuille = "p { display: block }\n/* " + QByteArray(900 * 1000, 'x') + " */\n";
    QByteArray page;
    for (int k = 0; k < feuilles; ++k) {
        const QByteArray nom = "feuille" + QByteArray::number(k) + ".css";
        QVERIFY(Ecrire(dossier.path() + "/" + QString::fromLatin1(nom), feuille));
        // Each sheet is linked `liens` times, and every link names the same file.
        page += QByteArray("<link rel=\"stylesheet\" href=\"" + nom + "\">\n").repeated(liens);
    }
    // These are the same 1,000 paragraphs of 100 spans as in elements(). They pass only if every
    // sheet is read and none sets the paragraphs inline.
    page += ("<p>" + QByteArray("<span>m</span> ").repeated(100) + "</p>\n").repeated(1000);
    const QString chemin = dossier.path() + "/page.html";
    QVERIFY(Ecrire(chemin, page));
    QCOMPARE(vue::MesurerFichier(chemin).exces, exces);
}

QTEST_MAIN(TestPoids)
#include "tst_poids.moc"
