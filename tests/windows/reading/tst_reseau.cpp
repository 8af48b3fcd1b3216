// What pages may reach, tried as a hostile module author, a careless web
// site and a broken disk would: sound and video aimed at a listener on the
// loopback address (the media framework reaches it past the page's gate),
// a local image shown as a video, an SVG whose copies of copies eat memory
// without end and a PNG declaring 23,000 × 23,000 pixels, a synchronous
// request to a server that never answers, a FIFO in place of the theme's
// style sheet and of an image, and a page of the user's with its images in
// a neighbouring folder.

#include "windows/reference/reference_test.h"
#include "windows/reference/serveur_local.h"

#include "notes/notes.h"
#include "pages/feuillestyles.h"
#include "runtime/signaux.h"
#include "windows/reading/core/images.h"
#include "windows/reading/core/images_test.h"
#include "windows/reading/fenchapitre.h"
#include "windows/reading/ligne.h"
#include "windows/reading/pagevue.h"
#include "windows/reference/fennavigation.h"
#include "windows/reference/fenweb.h"
#include "windows/reference/fenwebimprimer.h"
#include "windows/reference/pageslivrees.h"

#include <QElapsedTimer>
#include <QImage>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QWebElement>
#include <QWebFrame>

#include <atomic>
#include <csignal>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A picture of 300 × 200 outside every folder a page of module text may
// read.
QString ImageSecrete(const QTemporaryDir& dossier)
{
    QImage image(300, 200, QImage::Format_RGB32);
    image.fill(Qt::red);
    const QString chemin = dossier.path() + "/secret.png";
    image.save(chemin);
    return chemin;
}

// The page of `fenetre` loaded, and a little more for what it might still
// try (the media framework starts its sources after the load).
bool Charge(FenLecture* fenetre, int apres = 2000)
{
    if (!fenetre || !fenetre->Vue())
        return false;
    QSignalSpy fin(fenetre->Vue(), &QWebView::loadFinished);
    const bool charge = fin.wait(30000);
    QTest::qWait(apres);
    return charge;
}

// What the process holds in memory, in kilobytes.
qint64 Memoire()
{
    for (const QByteArray& ligne : Lire("/proc/self/status").split('\n')) {
        if (ligne.startsWith("VmRSS:"))
            return ligne.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

// Where a text goes in: a chapter of a module, a personal note shown beside
// its chapter, a page of the user's; its window, opened.
FenLecture* Ouvrir(const Environnement& env, const QString& ouverture, const QByteArray& texte, QTemporaryDir& dossier)
{
    if (ouverture == "chapitre") {
        CompilerGenese(env, "<p>" + texte + "</p>");
        return OuvrirFenChapitre(31, 1, 1, "111111111", 1, 1);
    }
    if (ouverture == "note") {
        if (!note::EcrireNote(1, 1, 1, QString::fromUtf8("Ma note " + texte)))
            return nullptr;
        return OuvrirFenChapitre(31, 1, 1, "111111111", 3, 1);
    }
    const QString page = dossier.path() + "/page.html";
    if (!Ecrire(page, "<html><head><title>Page</title></head><body><p>texte</p>" + texte + "</body></html>"))
        return nullptr;
    return OuvrirNavigation(page);
}

// The end of a blocked open(): a writer on each FIFO after `delai`, so that
// a reader held in open() comes back (the test then fails on it instead of
// hanging). The writer's side opens only when a reader is there: Debloque()
// tells whether one was.
class Debloqueur
{
public:
    Debloqueur(const QStringList& fifos, int delai)
    {
        fil = std::thread([this, fifos, delai] {
            for (int t = 0; t < delai && !fin; t += 50)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            if (fin)
                return;
            for (const QString& f : fifos) {
                const int fd = ::open(QFile::encodeName(f).constData(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0) {
                    debloque = true;
                    ::close(fd);
                }
            }
        });
    }
    ~Debloqueur()
    {
        fin = true;
        fil.join();
    }
    bool Debloque() const { return debloque; }

private:
    std::atomic<bool> fin{false};
    std::atomic<bool> debloque{false};
    std::thread fil;
};

} // namespace

class TestReseau : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void medias_data();
    void medias();
    void mediasInternet();
    void sonParScript();
    void imagesLourdes_data();
    void imagesLourdes();
    void requeteSynchrone();
    void dossierVoisin();
    void fichiersSpeciaux();

private:
    ServeurLocal serveur;
};

void TestReseau::initTestCase()
{
    QVERIFY(serveur.Demarrer());
}

void TestReseau::medias_data()
{
    // Each way a text gets in, with sound or video from each kind of
    // address the media framework would reach past the page's gate.
    QTest::addColumn<QString>("ouverture");
    QTest::addColumn<QByteArray>("schema");
    for (const char* ouverture : {"chapitre", "note", "page de l'utilisateur"}) {
        for (const char* schema : {"icy", "icyx", "rtsp", "rtspt", "rtsph", "file"})
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QString::fromUtf8(ouverture), schema)))
                << QString::fromUtf8(ouverture) << QByteArray(schema);
    }
}

void TestReseau::medias()
{
    QFETCH(QString, ouverture);
    QFETCH(QByteArray, schema);
    EnvironnementReference env;
    Ecoute ecoute;
    QVERIFY(ecoute.isListening());
    QTemporaryDir dossier;
    const QByteArray adresse = schema == "file" ? QUrl::fromLocalFile(ImageSecrete(dossier)).toEncoded()
                                                : ecoute.Adresse(schema);
    const QByteArray texte = "<audio id=\"son\" src=\"" + adresse + "\" autoplay>son</audio><video id=\"video\" src=\""
        + adresse + "\" autoplay controls></video><video id=\"sources\" autoplay><source src=\"" + adresse
        + "\"></video>";
    FenLecture* f = Ouvrir(env, ouverture, texte, dossier);
    QVERIFY(f);
    QVERIFY(Charge(f, 3000));
    QCOMPARE(ecoute.connexions, 0);
    // No element shows anything: a video would stand 300 × 150 at least,
    // the local picture 300 × 200; an empty line is 20 high.
    QWebFrame* cadre = f->Vue()->page()->mainFrame();
    for (const char* id : {"#video", "#sources"})
        QVERIFY2(cadre->findFirstElement(id).geometry().height() < 100, id);
    QVERIFY(cadre->toPlainText().contains("texte") || cadre->toPlainText().contains("commencement"));
}

void TestReseau::mediasInternet()
{
    // An outside page plays its site's sound through the gate (the request
    // reaches the server like the page's own), and nothing from another
    // kind of address.
    EnvironnementReference env;
    Ecoute ecoute;
    serveur.demandes.clear();
    QByteArray page = "<html><head><title>Site</title></head><body><audio src=\"/son.mp3\" autoplay></audio>";
    for (const char* schema : {"icy", "rtsp", "rtspt", "rtsph"})
        page += "<video src=\"" + ecoute.Adresse(schema) + "\" autoplay></video>";
    page += "</body></html>";
    serveur.pages["/media.html"] = page;
    FenLecture* f = OuvrirWeb(serveur.Adresse("/media.html").toString());
    QVERIFY(f);
    QTRY_COMPARE_WITH_TIMEOUT(f->windowTitle(), QString("Site"), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(serveur.demandes.contains("/son.mp3"), 30000);
    QTest::qWait(2000);
    QCOMPARE(ecoute.connexions, 0);
}

void TestReseau::sonParScript()
{
    // A shipped page runs its scripts: a sound it makes itself reaches
    // nothing either.
    EnvironnementReference env;
    Ecoute ecoute;
    QVERIFY(Ecrire(resDir + "/scripts/Horloge digitale.html",
                   "<html><head><title>Avant</title></head><body><script>try { new Audio('" + ecoute.Adresse("icy")
                       + "').play(); var d = document.implementation.createHTMLDocument('x');"
                         " var a = d.createElement('audio'); a.src = '"
                       + ecoute.Adresse("rtsp") + "'; document.body.appendChild(a); a.play(); } catch (e) {}"
                         " document.title = 'Fait';</script></body></html>"));
    FenLecture* f = pageslivrees::OuvrirPageLivree("scripts/Horloge digitale.html");
    QVERIFY(f);
    QTRY_COMPARE_WITH_TIMEOUT(f->windowTitle(), QString("Fait"), 30000);
    QTest::qWait(3000);
    QCOMPARE(ecoute.connexions, 0);
}

void TestReseau::imagesLourdes_data()
{
    // `image`: what the page holds, IMAGE standing for the heavy picture's
    // address when it is written in the page.
    QTest::addColumn<QString>("ouverture");
    QTest::addColumn<QByteArray>("texte");
    QTest::addColumn<QString>("ligne");
    const QByteArray svg = "data:image/svg+xml;base64," + images_test::Eventail(10).toBase64();
    const QByteArray png = "data:image/png;base64," + images_test::Png(23000, 23000).toBase64();
    vue::PoidsImage elements;
    elements.exces = vue::ExcesImage::Elements;
    vue::PoidsImage pixels;
    pixels.exces = vue::ExcesImage::Pixels;
    pixels.largeur = pixels.hauteur = 23000;
    for (const char* ouverture : {"chapitre", "note", "page de l'utilisateur"}) {
        const QString o = QString::fromUtf8(ouverture);
        QTest::newRow(qPrintable(o + ", svg en éventail")) << o << "<img src=\"" + svg + "\">"
                                                           << vue::RaisonImage(elements, 1);
        QTest::newRow(qPrintable(o + ", png de 23 000 × 23 000")) << o << "<img src=\"" + png + "\">"
                                                                  << vue::RaisonImage(pixels, 1);
    }
    QTest::newRow("page de l'utilisateur, fichiers svg et png")
        << QString::fromUtf8("page de l'utilisateur")
        << QByteArray("<img src=\"eventail.svg\"><div style=\"background: url(bombe.png)\">fond</div>")
        << vue::RaisonImage(elements, 2);
    // The view decodes a picture by its first bytes, whatever its name.
    QTest::newRow("page de l'utilisateur, png nommé comme un texte")
        << QString::fromUtf8("page de l'utilisateur")
        << QByteArray("<img src=\"bombe.txt\"><img src=\"bombe.js\">"
                      "<div style=\"background: url(bombe.css)\">fond</div>")
        << vue::RaisonImage(pixels, 3);
}

void TestReseau::imagesLourdes()
{
    QFETCH(QString, ouverture);
    QFETCH(QByteArray, texte);
    QFETCH(QString, ligne);
    EnvironnementReference env;
    QTemporaryDir dossier;
    QVERIFY(Ecrire(dossier.path() + "/eventail.svg", images_test::Eventail(10)));
    for (const char* nom : {"bombe.png", "bombe.txt", "bombe.js", "bombe.css"})
        QVERIFY(Ecrire(dossier.path() + "/" + nom, images_test::Png(23000, 23000)));
    const qint64 avant = Memoire();
    FenLecture* f = Ouvrir(env, ouverture, texte, dossier);
    QVERIFY(f);
    QVERIFY(Charge(f, 3000));
    // The page is shown and says why its picture is not: the engine alone
    // grew by 110 MB a second until it crashed, or froze for many seconds
    // (bench_ui_pages times such pages).
    QTRY_COMPARE_WITH_TIMEOUT(f->Ligne()->Texte(), ligne, 30000);
    const qint64 croissance = Memoire() - avant;
    QVERIFY2(croissance < 400 * 1024, qPrintable(QString::number(croissance)));
    QWebFrame* cadre = f->Vue()->page()->mainFrame();
    QVERIFY(cadre->toPlainText().contains("texte") || cadre->toPlainText().contains("commencement"));
}

void TestReseau::requeteSynchrone()
{
    // An outside page asks a server that never answers, synchronously,
    // every 100 ms: each request holds the program a few seconds (Qt's own
    // limit is thirty, without a turn of the event loop) and counts as a
    // stopped script, so that after two the page's scripts stop, no request
    // follows, and the window says so.
    EnvironnementReference env;
    Ecoute muet;
    serveur.pages["/synchrone.html"] =
        "<html><head><title>Avant</title></head><body><script>setInterval(function () {"
        " var x = new XMLHttpRequest(); x.open('GET', '" + muet.Adresse("http", "/muet")
        + "', false); try { x.send(); } catch (e) {} }, 100);</script></body></html>";
    qint64 arret = 0;
    QElapsedTimer pas;
    QTimer sonde;
    connect(&sonde, &QTimer::timeout, [&] { arret = qMax(arret, pas.restart()); });
    FenLecture* f = OuvrirWeb(serveur.Adresse("/synchrone.html").toString());
    QVERIFY(f);
    auto* page = qobject_cast<vue::PageVue*>(f->Vue()->page());
    QVERIFY(page);
    QElapsedTimer montre;
    montre.start();
    pas.start();
    sonde.start(50);
    QTRY_VERIFY_WITH_TIMEOUT(page->ScriptsArretes(), 60000);
    // Two requests of three seconds each: bounds that a loaded machine
    // stays far under, below the thirty seconds each that Qt gave them.
    QVERIFY2(montre.elapsed() < 50000, qPrintable(QString::number(montre.elapsed())));
    QTest::qWait(1500);
    sonde.stop();
    QVERIFY2(arret < 25000, qPrintable(QString::number(arret)));
    QCOMPARE(muet.connexions, 2);
    QTRY_VERIFY(f->Ligne()->Texte().contains(QStringLiteral("script")));

    // The same request in the script of the page's own load: counted too.
    Ecoute autre;
    serveur.pages["/chargement.html"] = "<html><head><title>Avant</title></head><body><script>"
                                        "var x = new XMLHttpRequest(); x.open('GET', '" + autre.Adresse("http", "/muet")
        + "', false); try { x.send(); } catch (e) {} document.title = 'Apres';</script></body></html>";
    FenLecture* g = OuvrirWeb(serveur.Adresse("/chargement.html").toString());
    QVERIFY(g);
    auto* seconde = qobject_cast<vue::PageVue*>(g->Vue()->page());
    QTRY_COMPARE_WITH_TIMEOUT(autre.connexions, 1, 30000);
    QTest::qWait(4000);
    QVERIFY(!seconde->ScriptsArretes());
    g->Vue()->reload();
    QTRY_COMPARE_WITH_TIMEOUT(autre.connexions, 2, 30000);
    QTRY_VERIFY_WITH_TIMEOUT(seconde->ScriptsArretes(), 30000);
}

void TestReseau::dossierVoisin()
{
    // docs/page.html shows ../img/rouge.png and ../css/page.css; a chapter
    // of a module still reads nothing outside the resources folder.
    EnvironnementReference env;
    QTemporaryDir dossier;
    QImage rouge(300, 200, QImage::Format_RGB32);
    rouge.fill(Qt::red);
    QVERIFY(QDir().mkpath(dossier.path() + "/img") && QDir().mkpath(dossier.path() + "/docs"));
    QVERIFY(rouge.save(dossier.path() + "/img/rouge.png"));
    QVERIFY(Ecrire(dossier.path() + "/css/page.css", "#marque { width: 123px; }"));
    const QByteArray page = "<html><head><title>Docs</title><link rel=\"stylesheet\" href=\"../css/page.css\"></head>"
                            "<body><img id=\"rouge\" src=\"../img/rouge.png\"><div id=\"marque\">m</div></body></html>";
    QVERIFY(Ecrire(dossier.path() + "/docs/page.html", page));
    auto* f = OuvrirNavigation(dossier.path() + "/docs/page.html");
    QVERIFY(Charge(f, 300));
    QWebFrame* cadre = f->Vue()->page()->mainFrame();
    QCOMPARE(cadre->findFirstElement("#rouge").geometry().size(), QSize(300, 200));
    QCOMPARE(cadre->findFirstElement("#marque").geometry().width(), 123);

    // Another picture of that folder: one a view loaded already comes from
    // the engine's memory, without a request.
    QVERIFY(rouge.save(dossier.path() + "/img/autre.png"));
    const QByteArray ailleurs = QUrl::fromLocalFile(dossier.path() + "/img/autre.png").toEncoded();
    CompilerGenese(env, "<img id=\"rouge\" src=\"" + ailleurs + "\">");
    auto* chapitre = OuvrirFenChapitre(31, 1, 1, "111111111", 1, 1);
    QVERIFY(Charge(chapitre, 300));
    QVERIFY(chapitre->Vue()->page()->mainFrame()->findFirstElement("#rouge").geometry().width() < 300);
}

void TestReseau::fichiersSpeciaux()
{
    // A FIFO where pages read: the theme's style sheet, which every
    // composed page links, and an image and a style sheet of a page of the
    // user's. The windows show their pages, and a signal that comes
    // meanwhile reaches the event loop (the engine sat in open() for good,
    // and TERM, HUP and INT could not end the run). Last: the signal is
    // the run's.
    EnvironnementReference env;
    QTemporaryDir dossier;
    const QString feuille = resDir + "/"
        + data::NomFeuilleStyles(selections.selectedTheme, selections.selectedPolice, selections.selectedTaille);
    const QString image = dossier.path() + "/image.png";
    QVERIFY(QFile::remove(feuille));
    for (const QString& fifo : {feuille, image})
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    int recu = 0;
    QVERIFY(outils::InstallerArretParSignal([&recu](int signal) { recu = signal; }));
    const Debloqueur debloqueur({feuille, image}, 20000);
    FenLecture* chapitre = OuvrirFenChapitre(31, 1, 1, "111111111", 1, 1);
    FenLecture* page =
        Ouvrir(env, "page", "<img id=\"i\" src=\"image.png\"><link rel=\"stylesheet\" href=\"image.png\">", dossier);
    QVERIFY(chapitre && page);
    ::raise(SIGTERM);
    QVERIFY(Charge(chapitre, 0));
    QTRY_VERIFY_WITH_TIMEOUT(page->Vue()->page()->mainFrame()->toPlainText().contains("texte"), 20000);
    QTRY_COMPARE_WITH_TIMEOUT(recu, int(SIGTERM), 20000);
    QVERIFY2(!debloqueur.Debloque(), "a page waited on a FIFO");
    QVERIFY(chapitre->Vue()->page()->mainFrame()->toPlainText().contains("commencement"));
    for (const QString& fifo : {feuille, image})
        QVERIFY(QFileInfo(fifo).exists() && !QFileInfo(fifo).isFile());
}

QTEST_MAIN(TestReseau)
#include "tst_reseau.moc"
