// What a picture costs the web view, weighed from its text or its header:
// the SVG whose copies of copies would draw ten thousand million elements,
// raster images of every format the view reads that declare more pixels
// than their bytes hold, and the same written as data: addresses in a
// page, a style, a style sheet, a frame's attribute or another image. What
// is too heavy goes, the rest of the page stays byte for byte.

#include "windows/reading/core/images.h"

#include "images_test.h"

#include <QBuffer>
#include <QRegularExpression>
#include <QtTest>

using namespace images_test;

// Registers ExcesImage with Qt's meta-type system so that addColumn and QFETCH can carry it as a
// column of the data tables below.
Q_DECLARE_METATYPE(vue::ExcesImage)

namespace {

// Builds a base64 data: address from a media type and raw bytes. For example, type image/png with
// the bytes "ab" gives "data:image/png;base64,YWI=". The rows use it to embed test images in SVG,
// HTML and CSS.
QByteArray Donnees(const QByteArray& type, const QByteArray& contenu)
{
    return "data:" + type + ";base64," + contenu.toBase64();
}

} // namespace

// Each slot ending in _data fills a table whose rows QtTest feeds, one at a time, to the slot of
// the same name without the suffix.
class TestImages : public QObject
{
    Q_OBJECT
private slots:
    void images_data();
    void images();
    void fichier();
    void donnees_data();
    void donnees();
    void pages_data();
    void pages();
    void pageIntacte();
    void feuilles_data();
    void feuilles();
    void raisons();
};

void TestImages::images_data()
{
    QTest::addColumn<QByteArray>("image");
    QTest::addColumn<bool>("svg");
    QTest::addColumn<vue::ExcesImage>("exces");
    using E = vue::ExcesImage;
    // The second column says whether the caller declares the bytes as SVG. This row and the next
    // take the same drawing: the next passes false and still expects Elements, so SVG has to be
    // recognised from its text.
    QTest::newRow("svg en éventail, 10 niveaux de 10") << Eventail(10) << true << E::Elements;
    QTest::newRow("svg reconnu à son texte") << Eventail(10) << false << E::Elements;
    // Three levels of ten copies draw 10^3 = 1,000 elements and pass. Five levels draw 10^5 =
    // 100,000 and are refused, as the 20,000-element limit quoted in raisons() implies.
    QTest::newRow("svg de 3 niveaux de 10") << Eventail(3) << true << E::Aucun;
    QTest::newRow("svg de 5 niveaux de 10") << Eventail(5) << true << E::Elements;
    // The two rows sit on either side of ElementsImageMax, at the limit and one element past it,
    // as their names give the counts.
    QTest::newRow("20 000 rectangles") << Rectangles(int(vue::ElementsImageMax) - 2) << true << E::Aucun;
    QTest::newRow("20 001 rectangles") << Rectangles(int(vue::ElementsImageMax)) << true << E::Elements;
    // A group that copies itself twice has no finite expansion. The row expects Aucun and expects
    // the weighing to return at all, so the count has to stop on the cycle instead of following
    // it.
    QTest::newRow("copie de soi-même")
        << QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\"><g id=\"a\"><use href=\"#a\"/><use href=\"#a\"/></g></svg>")
        << true << E::Aucun;
    // Keeps Eventail(6) from <defs> on and puts it under an svg: prefixed root. Each use becomes
    // svg:use, and its '#' is written as the character reference &#35;. Six levels are 10^6
    // copies, so both the prefix and the reference must be resolved to reach Elements.
    QTest::newRow("copies préfixées, href en entités")
        << QByteArray("<svg:svg xmlns:svg=\"http://www.w3.org/2000/svg\">")
               + Eventail(6).mid(Eventail(6).indexOf("<defs>")).replace("<use xlink:href=\"#", "<svg:use href=\"&#35;")
                     .replace("</svg>", "</svg:svg>")
        << true << E::Elements;
    // Each entity a1 to a9 stands for ten of the one before it, and a0 is one rect. The single
    // &a9; in the body therefore expands to 10^9 rects, and the weighing has to count them without
    // expanding them.
    QByteArray entites = "<?xml version=\"1.0\"?><!DOCTYPE svg [<!ENTITY a0 \"<rect width='1' height='1'/>\">";
    for (int k = 1; k < 10; ++k)
        entites += "<!ENTITY a" + QByteArray::number(k) + " \"" + QByteArray("&a" + QByteArray::number(k - 1) + ";").repeated(10)
            + "\">";
    entites += "]><svg xmlns=\"http://www.w3.org/2000/svg\">&a9;</svg>";
    QTest::newRow("entités développées en éléments") << entites << true << E::Elements;
    // A PNG carried inside an SVG's image element is weighed too, and its pixel excess is what the
    // outer SVG reports.
    QTest::newRow("svg portant un png trop grand")
        << "<svg xmlns=\"http://www.w3.org/2000/svg\"><image href=\"" + Donnees("image/png", Png(23000, 23000))
               + "\"/></svg>"
        << true << E::Pixels;
    QTest::newRow("svg portant un svg en éventail")
        << "<svg xmlns=\"http://www.w3.org/2000/svg\"><image href=\"" + Donnees("image/svg+xml", Eventail(10))
               + "\"/></svg>"
        << true << E::Elements;
    QTest::newRow("png 23 000 × 23 000") << Png(23000, 23000) << false << E::Pixels;
    // The limit is inclusive: 8000 × 5000 = 40,000,000 pixels passes, while 8000 × 5001 =
    // 40,008,000 is refused. This matches the > test in images() and the 40 million in raisons().
    QTest::newRow("png à la limite") << Png(8000, 5000) << false << E::Aucun;
    QTest::newRow("png un pixel au-delà") << Png(8000, 5000 + 1) << false << E::Pixels;
    QTest::newRow("png ordinaire") << Png(300, 200) << false << E::Aucun;
    QTest::newRow("jpeg 30 000 × 30 000") << Jpeg(30000, 30000) << false << E::Pixels;
    // The frame header lies behind 1 MB of other segments, so the weigher has to walk the segments
    // rather than look at a fixed offset.
    QTest::newRow("jpeg derrière 1 Mo de segments") << Jpeg(30000, 30000, 1024 * 1024) << false << E::Pixels;
    QTest::newRow("jpeg ordinaire") << Jpeg(640, 480) << false << E::Aucun;
    // Per the row name, the first frame is small but the screen it declares is 30,000 square, and
    // the screen's size is what gets weighed.
    QTest::newRow("gif dont la première image agrandit l'écran") << Gif(10, 10, 30000, 30000) << false << E::Pixels;
    QTest::newRow("gif ordinaire") << Gif(100, 100, 100, 100) << false << E::Aucun;
    QTest::newRow("webp étendu") << Webp(20000, 20000) << false << E::Pixels;
    // A negative BMP height means rows stored top-down. Because images() checks largeur * hauteur
    // > PixelsImageMax, the weigher has to report the height as its magnitude for the product to
    // come out positive.
    QTest::newRow("bmp") << Bmp(20000, -20000) << false << E::Pixels;
    QTest::newRow("icône portant un png trop grand") << Icone(20000, 20000) << false << E::Pixels;
    // Only the header declares 20,000 × 20,000; the 64 zero bytes after it hold nowhere near that
    // many pixels.
    QTest::newRow("ppm, lu par Qt") << QByteArray("P6\n20000 20000\n255\n") + QByteArray(64, '\0') << false << E::Pixels;
    QTest::newRow("texte quelconque") << QByteArray("body { color: red; }") << false << E::Aucun;
    // Empty input and plain text are not images, and they report no excess rather than a failure.
    QTest::newRow("vide") << QByteArray() << false << E::Aucun;
}

void TestImages::images()
{
    QFETCH(QByteArray, image);
    QFETCH(bool, svg);
    QFETCH(vue::ExcesImage, exces);
    // Weighed from the text, never drawn: a weigher drawing what it counts
    // would not come back. bench_images times the weighing.
    const vue::PoidsImage p = vue::PeserImage(image, svg);
    QCOMPARE(p.exces, exces);
    if (exces == vue::ExcesImage::Pixels)
        QVERIFY(p.largeur * p.hauteur > vue::PixelsImageMax);
}

void TestImages::fichier()
{
    // From a file, the header read where it lies; the file is left at its
    // start for whoever reads it next.
    const QByteArray jpeg = Jpeg(30000, 30000, 3 * 1024 * 1024);
    QBuffer tampon;
    tampon.setData(jpeg);
    QVERIFY(tampon.open(QIODevice::ReadOnly));
    const vue::PoidsImage p = vue::PeserImage(tampon);
    QCOMPARE(p.exces, vue::ExcesImage::Pixels);
    QCOMPARE(p.largeur, qint64(30000));
    // After weighing, the device's position must be back at 0 so that the next reader starts from
    // the file's beginning.
    QCOMPARE(tampon.pos(), qint64(0));
    QBuffer svg;
    svg.setData(Eventail(10));
    QVERIFY(svg.open(QIODevice::ReadOnly));
    // The second argument declares the device as SVG, as in images(), and the position is restored
    // here too.
    QCOMPARE(vue::PeserImage(svg, true).exces, vue::ExcesImage::Elements);
    QCOMPARE(svg.pos(), qint64(0));
}

void TestImages::donnees_data()
{
    QTest::addColumn<QByteArray>("adresse");
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<QByteArray>("contenu");
    QTest::newRow("base64") << QByteArray("data:image/svg+xml;base64,PHN2Zz4=") << QByteArray("image/svg+xml")
                            << QByteArray("<svg>");
    // The scheme and type are matched regardless of case and the type comes back lower-cased.
    // Parameters such as charset are dropped, spaces before BASE64 are tolerated, and leading and
    // trailing whitespace is ignored.
    QTest::newRow("casse, blancs, paramètres") << QByteArray("  DATA:Image/PNG;charset=x; BASE64,PHN2Zz4=\n")
                                               << QByteArray("image/png") << QByteArray("<svg>");
    // Without ;base64 the content is percent-decoded: %3C and %3E become < and >.
    QTest::newRow("pour-cent") << QByteArray("data:image/svg+xml,%3Csvg%3E") << QByteArray("image/svg+xml")
                               << QByteArray("<svg>");
    // An address with no type yields an empty type, not a default one.
    QTest::newRow("sans type") << QByteArray("data:,abc") << QByteArray() << QByteArray("abc");
}

void TestImages::donnees()
{
    QFETCH(QByteArray, adresse);
    QFETCH(QByteArray, type);
    QFETCH(QByteArray, contenu);
    QByteArray t, c;
    QVERIFY(vue::LireDonnees(adresse, t, c));
    QCOMPARE(t, type);
    QCOMPARE(c, contenu);
    // A data: that appears inside another scheme's address is not read as one.
    QVERIFY(!vue::LireDonnees("http://x/data:,a", t, c));
}

void TestImages::pages_data()
{
    // `page` holds IMAGE where the heavy image's address goes; `attendu`
    // is the page once lightened.
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QByteArray>("image");
    QTest::addColumn<QByteArray>("attendu");
    QTest::addColumn<int>("retirees");
    const QByteArray svg = Donnees("image/svg+xml", Eventail(10));
    const QByteArray png = Donnees("image/png", Png(23000, 23000));
    // Only the src value is emptied; the id, the alt and the text around the element are kept byte
    // for byte.
    QTest::newRow("img svg") << QByteArray("<p>a<img id=\"i\" src=\"IMAGE\" alt=\"x\">b</p>") << svg
                             << QByteArray("<p>a<img id=\"i\" src=\"\" alt=\"x\">b</p>") << 1;
    // An unquoted value is replaced by an empty quoted one, since an empty bare value would not
    // parse as an attribute value.
    QTest::newRow("img png sans guillemets") << QByteArray("<img src=IMAGE>") << png << QByteArray("<img src=\"\">") << 1;
    // The SVG is written unencoded after ;utf8,. Its single quotes are swapped for double ones so
    // the single-quoted attribute still holds the whole address.
    QTest::newRow("svg en clair, guillemets simples")
        << QByteArray("<img src='IMAGE'>") << QByteArray("data:image/svg+xml;utf8,") + Eventail(10).replace('\'', '"')
        << QByteArray("<img src=''>") << 1;
    // Both data&colon; and &#100; are character references. The address is recognised only after
    // the attribute's references are decoded, and the emptied value does not keep the encoded
    // form.
    QTest::newRow("adresse en entités")
        << QByteArray("<img src=\"IMAGE\">") << QByteArray(svg).replace("data:", "data&colon;").replace("d", "&#100;")
        << QByteArray("<img src=\"\">") << 1;
    // retirees counts each image removed, so two identical addresses count twice.
    QTest::newRow("deux images") << QByteArray("<img src=\"IMAGE\"><img src=\"IMAGE\">") << svg
                                 << QByteArray("<img src=\"\"><img src=\"\">") << 2;
    // In a style attribute the whole value goes, whereas in a <style> element, as in the next row,
    // only the url() argument is emptied and the other rules stay.
    QTest::newRow("style d'un élément") << QByteArray("<div style=\"background: url(IMAGE)\">t</div>") << png
                                        << QByteArray("<div style=\"\">t</div>") << 1;
    QTest::newRow("feuille de la page")
        << QByteArray("<style>p { color: red } div { background: url('IMAGE') }</style><p>t</p>") << svg
        << QByteArray("<style>p { color: red } div { background: url('') }</style><p>t</p>") << 1;
    // A srcset is emptied whole, descriptors included, while the sibling src stays.
    QTest::newRow("srcset") << QByteArray("<img srcset=\"IMAGE 2x\" src=\"a.png\">") << png
                            << QByteArray("<img srcset=\"\" src=\"a.png\">") << 1;
    // An iframe's srcdoc is escaped HTML. The heavy image is found inside it once decoded, and
    // then the whole srcdoc is emptied.
    QTest::newRow("cadre écrit dans son attribut")
        << QByteArray("<iframe srcdoc=\"&lt;img src=&quot;IMAGE&quot;&gt;\"></iframe>") << svg
        << QByteArray("<iframe srcdoc=\"\"></iframe>") << 1;
    // A frame whose src is a data:text/html page is looked into. If it carries a heavy image, its
    // address is emptied whole.
    QTest::newRow("page en data: dans un cadre")
        << QByteArray("<iframe src=\"data:text/html,%3Cimg src='IMAGE'%3E\"></iframe>") << svg
        << QByteArray("<iframe src=\"\"></iframe>") << 1;
    // A style sheet linked as data:text/css is read the same way, and its href is emptied whole.
    QTest::newRow("feuille en data:") << QByteArray("<link rel=\"stylesheet\" href=\"data:text/css,p{background:url(IMAGE)}\">")
                                      << png << QByteArray("<link rel=\"stylesheet\" href=\"\">") << 1;
    QByteArray dessin = Eventail(10);
    dessin.replace("xmlns:xlink=\"http://www.w3.org/1999/xlink\" ", "");
    // The drawing is written inline rather than as an address, so the image column is empty and
    // "IMAGE" replaces nothing. The expected page removes every # followed by n and digits, which
    // leaves the heavy drawing's copies pointing nowhere. The one removal is counted in retirees,
    // and the text around the drawing stays.
    QTest::newRow("dessin écrit dans la page")
        << "<html><body><p>texte</p>" + dessin + "<p>fin</p></body></html>" << QByteArray()
        << "<html><body><p>texte</p>" + QString::fromUtf8(dessin).remove(QRegularExpression("#n\\d+")).toUtf8() + "<p>fin</p></body></html>"
        << 1;
}

void TestImages::pages()
{
    QFETCH(QByteArray, page);
    QFETCH(QByteArray, image);
    QFETCH(QByteArray, attendu);
    QFETCH(int, retirees);
    const vue::Allegement a = vue::AllegerHTML(QByteArray(page).replace("IMAGE", image));
    QCOMPARE(a.retirees, retirees);
    QCOMPARE(a.texte, attendu);
    // Each row removes something, so premiere, the weight of the first heavy image found, must
    // carry an excess.
    QVERIFY(a.premiere.exces != vue::ExcesImage::Aucun);
}

void TestImages::pageIntacte()
{
    // Light images, drawings and ordinary pages pass byte for byte.
    const QByteArray page = "<html><head><style>p { background: url(data:image/png;base64,"
        + Png(10, 10).toBase64() + ") }</style></head><body><img src=\"" + Donnees("image/svg+xml", Eventail(3))
        + "\"><a href=\"n*1*43*3*16\">16</a> &amp; <span class=\"vn\">3</span>" + Eventail(3) + "</body></html>";
    // Holds a 10 × 10 PNG in a style, a three-level SVG both as an address and inline, an ordinary
    // link, an &amp; and a class. None of these is heavy, so nothing is removed and the output
    // equals the input.
    const vue::Allegement a = vue::AllegerHTML(page);
    QCOMPARE(a.retirees, 0);
    QCOMPARE(a.texte, page);
}

void TestImages::feuilles_data()
{
    QTest::addColumn<QByteArray>("feuille");
    QTest::addColumn<QByteArray>("attendu");
    const QByteArray png = Donnees("image/png", Png(23000, 23000));
    // Inside a sheet only the url() argument is emptied; the other declarations stay.
    QTest::newRow("adresse retirée") << "p { color: red; background: url(" + png + ") }"
                                     << QByteArray("p { color: red; background: url() }");
    QTest::newRow("image-set entre guillemets") << "p { background: -webkit-image-set(\"" + png + "\" 1x) }"
                                                << QByteArray("p { background: -webkit-image-set(\"\" 1x) }");
    // Escapes move what the engine reads: the sheet goes whole.
    QTest::newRow("adresse en échappements") << "p { background: url(d\\61ta" + png.mid(4) + ") }" << QByteArray();
    QTest::newRow("sans image") << QByteArray("p { color: red }") << QByteArray("p { color: red }");
}

void TestImages::feuilles()
{
    QFETCH(QByteArray, feuille);
    QFETCH(QByteArray, attendu);
    QCOMPARE(vue::AllegerCSS(feuille).texte, attendu);
}

void TestImages::raisons()
{
    vue::PoidsImage p;
    p.exces = vue::ExcesImage::Pixels;
    p.largeur = 23000;
    p.hauteur = 23000;
    // With a count of 1 the sentence is singular and gives the dimensions, using a narrow no-break
    // space as the thousands separator.
    QCOMPARE(vue::RaisonImage(p, 1),
             QString::fromUtf8("Une image de cette page n'est pas affichée : elle mesure 23\u202f000 × 23\u202f000 pixels, "
                               "plus que les 40 millions de pixels que le programme affiche au plus."));
    p.exces = vue::ExcesImage::Elements;
    // With a count of 3 the sentence is plural and describes only the first image's excess.
    QCOMPARE(vue::RaisonImage(p, 3),
             QString::fromUtf8("3 images de cette page ne sont pas affichées : la première dessinerait plus de "
                               "20\u202f000 éléments, ce que le programme n'affiche pas."));
}

// The weighing functions need no widgets, so the test runs under a QCoreApplication.
QTEST_GUILESS_MAIN(TestImages)
#include "tst_images.moc"
