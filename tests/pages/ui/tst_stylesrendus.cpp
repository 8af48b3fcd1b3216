// The style sheet as the web view applies it to a composed chapter page:
// the face the page text is set in for each entry of the "Police" menu,
// and the colours of a marked verse. The faces come from Debian's packages
// that scripts/install-deps.sh installs; none of the twenty families is
// one of them. A desktop may have more (ghostscript's fonts, Noto Sans
// Mono, which the web view then takes for its fixed-width face): the faces
// expected follow the web view's own choice, and are told apart by how
// they draw the verse, since fixed-width faces share their widths.

#include "modules/lecteurs.h"
#include "pages/feuillestyles.h"
#include "pages/pagessimples.h"
#include "runtime/polices.h"

#include "pages/pages_test.h"

#include <QColor>
#include <QFontDatabase>
#include <QImage>
#include <QMap>
#include <QPainter>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QUrl>
#include <QWebFrame>
#include <QWebPage>
#include <QWebSettings>
#include <QWebView>
#include <QtMath>
#include <QtTest>

namespace {

const QByteArray Phrase = "Au commencement, Dieu cr\xC3\xA9" "a les cieux et la terre; Wolf Quizzical 0123.";

// Genesis 1: verse 1 alone in its paragraph, on one line; verse 2 with a
// Strong word and a note number, the verse that gets marked.
const QByteArray ChapitreGenese = "<p><v/><span class=\"vn\">1</span> " + Phrase
    + "</p>\n<p><v/><span class=\"vn\">2</span> La <a class=\"glossaire\" href=\"h.php?c=STR&f=H776\">terre</a>"
      " <span class=\"nn\">a</span> \xC3\xA9tait informe et vide.</p>";

// What each entry of the "Police" menu must set the page in on Debian: the
// free face of the family's metrics, or the face the web view gives the
// generic family of its kind.
enum Sorte { Serif, SansSerif, Monospace, Face };
struct Attendu {
    const char* famille;
    Sorte sorte;
    const char* face;  // Face only
};
const Attendu attendus[20] = {
    {"Arial", Face, "Liberation Sans"}, {"Avenir", SansSerif, nullptr},   {"Baskerville", Serif, nullptr},
    {"Calibri", Face, "Carlito"},       {"Cambria", Face, "Caladea"},     {"Century", Serif, nullptr},
    {"Constantia", Serif, nullptr},     {"Courier", Face, "Liberation Mono"}, {"Garamond", Serif, nullptr},
    {"Geneva", SansSerif, nullptr},     {"Georgia", Serif, nullptr},      {"Helvetica", Face, "Liberation Sans"},
    {"Impact", SansSerif, nullptr},     {"Mistral", SansSerif, nullptr},  {"Monaco", Monospace, nullptr},
    {"Onyx", Serif, nullptr},           {"Rockwell", Serif, nullptr},     {"Tahoma", SansSerif, nullptr},
    {"Times", Face, "Liberation Serif"}, {"Verdana", SansSerif, nullptr},
};

// The face the page must use for font number n: the family itself on a
// machine that has it, else the expected one.
QString FaceAttendue(int n)
{
    const Attendu& a = attendus[n - 1];
    if (QFontDatabase().families().contains(QString::fromLatin1(a.famille)))
        return QString::fromLatin1(a.famille);
    QWebSettings* reglages = QWebSettings::globalSettings();
    switch (a.sorte) {
    case Serif:
        return reglages->fontFamily(QWebSettings::SerifFont);
    case SansSerif:
        return reglages->fontFamily(QWebSettings::SansSerifFont);
    case Monospace:
        return reglages->fontFamily(QWebSettings::FixedFont);
    case Face:
        break;
    }
    return QString::fromLatin1(a.face);
}

} // namespace

class TestStylesRendus : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void policeDeLaPage_data();
    void policeDeLaPage();
    void policesDistinctes();
    void marqueSurLaPage_data();
    void marqueSurLaPage();

private:
    // Writes the sheet of (theme, font, size 7), composes the chapter with
    // it and loads it into `vue`.
    bool charger(QWebView& vue, int theme, int police);
    // The width of the page's verse 1, and of the same words set in
    // `face` alone in the same page.
    double largeurVerset(QWebView& vue);
    double largeurEn(QWebView& vue, const QString& face);
    // Verse 1's paragraph as the view draws it: as the page sets it when
    // `face` is empty, else with the paragraph set in `face` alone.
    QImage imageVerset(QWebView& vue, const QString& face = QString());
    // The colour the engine computed for the first element `selecteur`
    // picks.
    QColor couleurCalculee(QWebView& vue, const QString& selecteur, const char* propriete = "color");

    Ressources ressources;
};

void TestStylesRendus::initTestCase()
{
    QVERIFY(ressources.installer());
    QVERIFY(Ressources::bible(KJV, {{1, 1, ChapitreGenese}}));
}

bool TestStylesRendus::charger(QWebView& vue, int theme, int police)
{
    selections.selectedTheme = theme;
    selections.selectedPolice = police;
    selections.selectedTaille = 7;
    if (!data::EcrireFeuilleStyles(theme, police, 7) || !data::AfficherChapitre(KJV, 1, 1, "111111111", "page.html"))
        return false;
    vue.resize(1200, 600);
    QSignalSpy fini(&vue, &QWebView::loadFinished);
    vue.load(QUrl::fromLocalFile(resDir + "/page.html"));
    return fini.wait(20000) && fini.last().at(0).toBool();
}

namespace {

// The script's function that finds the text node of verse 1.
const QString TrouverVerset = QStringLiteral(
    "function verset() {"
    "  var w = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);"
    "  while (w.nextNode())"
    "    if (w.currentNode.data.indexOf('Quizzical') >= 0)"
    "      return w.currentNode;"
    "  return null;"
    "}");

} // namespace

double TestStylesRendus::largeurVerset(QWebView& vue)
{
    return vue.page()
        ->mainFrame()
        ->evaluateJavaScript(TrouverVerset
                             + QStringLiteral("(function () {"
                                              "  var n = verset();"
                                              "  if (!n) return -1;"
                                              "  var r = document.createRange();"
                                              "  r.selectNodeContents(n);"
                                              "  return r.getBoundingClientRect().width;"
                                              "})()"))
        .toDouble();
}

double TestStylesRendus::largeurEn(QWebView& vue, const QString& face)
{
    QString f = face;
    f.remove(QLatin1Char('\''));
    return vue.page()
        ->mainFrame()
        ->evaluateJavaScript(TrouverVerset
                             + QStringLiteral("(function () {"
                                              "  var n = verset();"
                                              "  if (!n) return -1;"
                                              "  var s = document.createElement('span');"
                                              "  s.style.fontFamily = \"'%1'\";"
                                              "  s.style.whiteSpace = 'pre';"
                                              "  s.textContent = n.data;"
                                              "  var d = document.createElement('div');"
                                              "  d.appendChild(s);"
                                              "  document.body.appendChild(d);"
                                              "  var l = s.getBoundingClientRect().width;"
                                              "  document.body.removeChild(d);"
                                              "  return l;"
                                              "})()")
                                   .arg(f))
        .toDouble();
}

QImage TestStylesRendus::imageVerset(QWebView& vue, const QString& face)
{
    QString f = face;
    f.remove(QLatin1Char('\''));
    if (!f.isEmpty())
        f = QLatin1Char('\'') + f + QLatin1Char('\'');
    // An empty family drops the paragraph's own, back to the page's.
    const QVariantList r = vue.page()
                               ->mainFrame()
                               ->evaluateJavaScript(TrouverVerset
                                                    + QStringLiteral("(function () {"
                                                                     "  var n = verset();"
                                                                     "  if (!n) return [];"
                                                                     "  var p = n.parentNode;"
                                                                     "  while (p.tagName != 'P' && p != document.body)"
                                                                     "    p = p.parentNode;"
                                                                     "  p.style.fontFamily = \"%1\";"
                                                                     "  var r = p.getBoundingClientRect();"
                                                                     "  return [r.left, r.top, r.right, r.bottom];"
                                                                     "})()")
                                                          .arg(f))
                               .toList();
    if (r.size() != 4)
        return QImage();
    const QRect cadre(QPoint(qFloor(r.at(0).toDouble()), qFloor(r.at(1).toDouble())),
                      QPoint(qCeil(r.at(2).toDouble()) - 1, qCeil(r.at(3).toDouble()) - 1));
    QImage ecran(vue.page()->viewportSize(), QImage::Format_ARGB32_Premultiplied);
    ecran.fill(Qt::white);
    QPainter peintre(&ecran);
    vue.page()->mainFrame()->render(&peintre);
    peintre.end();
    return ecran.copy(cadre);
}

QColor TestStylesRendus::couleurCalculee(QWebView& vue, const QString& selecteur, const char* propriete)
{
    // "rgb(255, 165, 0)", as the engine gives it.
    const QString valeur = vue.page()
                               ->mainFrame()
                               ->evaluateJavaScript(QStringLiteral("(function () {"
                                                                   "  var e = document.querySelector('%1');"
                                                                   "  return e ? getComputedStyle(e).getPropertyValue('%2') : '';"
                                                                   "})()")
                                                        .arg(selecteur, QLatin1String(propriete)))
                               .toString();
    const QRegularExpressionMatch rgb =
        QRegularExpression(QStringLiteral("^rgb\\((\\d+), (\\d+), (\\d+)\\)$")).match(valeur);
    if (!rgb.hasMatch())
        return QColor();
    return QColor(rgb.captured(1).toInt(), rgb.captured(2).toInt(), rgb.captured(3).toInt());
}

void TestStylesRendus::policeDeLaPage_data()
{
    QTest::addColumn<int>("police");
    for (int n = 1; n <= 20; ++n)
        QTest::newRow(NomPolice(n).toLatin1()) << n;
}

// The page text is set in the face expected for the choice: the verse's
// words take the width they take in that face alone, to a hundredth of a
// pixel, and the verse is drawn pixel for pixel as that face draws it (the
// fixed-width faces give every letter the same width: only the drawing
// tells them apart).
void TestStylesRendus::policeDeLaPage()
{
    QFETCH(int, police);
    const QString face = FaceAttendue(police);
    QVERIFY2(QFontDatabase().families().contains(face),
             qPrintable(face + " is not installed (scripts/install-deps.sh installs it)"));
    QWebView vue;
    QVERIFY(charger(vue, 3, police));
    const double page = largeurVerset(vue);
    const double attendue = largeurEn(vue, face);
    QVERIFY(page > 0 && attendue > 0);
    QVERIFY2(qAbs(page - attendue) < 0.01,
             qPrintable(QStringLiteral("%1: the page's text is %2 px wide, %3 px in %4")
                            .arg(NomPolice(police))
                            .arg(page)
                            .arg(attendue)
                            .arg(face)));
    const QImage dessin = imageVerset(vue);
    QVERIFY(!dessin.isNull());
    QVERIFY2(dessin == imageVerset(vue, face),
             qPrintable(NomPolice(police) + ": the page's verse is not drawn as " + face + " draws it"));
}

// Choices of different faces look different, two choices of the same face
// alike; and the face the page falls back to when it finds no family of
// its list looks like the choices set in that face and like no other, so
// that the test above sees a choice that misses its face. Drawings, not
// widths: two fixed-width faces set the verse at the same width.
void TestStylesRendus::policesDistinctes()
{
    QMap<QString, QImage> dessins;
    QMap<QString, QStringList> choix;
    auto ranger = [&](const QString& face, const QImage& dessin, const QString& nom) {
        QVERIFY(!dessin.isNull());
        if (dessins.contains(face))
            QVERIFY2(dessins.value(face) == dessin, qPrintable(nom + " in " + face));
        dessins.insert(face, dessin);
        choix[face] << nom;
    };
    for (int n = 1; n <= 20; ++n) {
        QWebView vue;
        QVERIFY(charger(vue, 9, n));
        ranger(FaceAttendue(n), imageVerset(vue), NomPolice(n));
        if (QTest::currentTestFailed())
            return;
    }
    // Serif, without serifs, fixed width, and the five free faces.
    QVERIFY(dessins.size() >= 8);
    QWebView vue;
    QVERIFY(charger(vue, 9, 11));
    ranger(QWebSettings::globalSettings()->fontFamily(QWebSettings::StandardFont),
           imageVerset(vue, QStringLiteral("Aucune police de ce nom")), QStringLiteral("no family found"));
    if (QTest::currentTestFailed())
        return;
    const QStringList faces = dessins.keys();
    for (int i = 0; i < faces.size(); ++i)
        for (int j = i + 1; j < faces.size(); ++j)
            QVERIFY2(dessins.value(faces.at(i)) != dessins.value(faces.at(j)),
                     qPrintable(choix.value(faces.at(i)).join(", ") + " / " + choix.value(faces.at(j)).join(", ")));
}

void TestStylesRendus::marqueSurLaPage_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<int>("marque");
    QTest::newRow("Bleu, jaune") << 8 << 1;
    QTest::newRow("Bleu uni, jaune") << 9 << 1;
    QTest::newRow("Bleu uni, #00BFFF") << 9 << 4;
    QTest::newRow("Bois, #A0A0A0") << 10 << 7;
    QTest::newRow("Beige, orange") << 3 << 5;
}

// The marked verse's text, Strong word and note number take the colours
// the sheet gives them on the mark, over the page's own; the verse beside
// keeps the page's, and the mark its colour.
void TestStylesRendus::marqueSurLaPage()
{
    QFETCH(int, theme);
    QFETCH(int, marque);
    Ressources::effacerNotes();
    QVERIFY(Ecrire(vm3Dir + "/marques/GEN/001.html", "<c v=\"2\"/>" + QByteArray::number(marque) + "\n"));
    QWebView vue;
    QVERIFY(charger(vue, theme, 11));
    Ressources::effacerNotes();
    const QByteArray feuille = data::ContenuFeuilleStyles(theme, 11, 7);
    auto regle = [&](const QByteArray& selecteur) {
        const int debut = feuille.indexOf("\n" + selecteur);
        const int couleur = feuille.indexOf("color: ", debut);
        return QColor(QString::fromLatin1(feuille.mid(couleur + 7, feuille.indexOf(';', couleur) - couleur - 7)));
    };
    const QByteArray m = "span.marque" + QByteArray::number(marque);

    QVERIFY(couleurCalculee(vue, m).isValid());
    QCOMPARE(couleurCalculee(vue, m, "background-color"), QColor(data::CouleurMarque(marque)));
    QCOMPARE(couleurCalculee(vue, m), regle(m + " {"));
    QCOMPARE(couleurCalculee(vue, m + " a.glossaire"), regle(m + " a.glossaire:link"));
    QCOMPARE(couleurCalculee(vue, m + " span.nn"), regle(m + " span.nn"));
    QCOMPARE(couleurCalculee(vue, "body"), regle("color"));
    // The verse beside the mark, on the page.
    QCOMPARE(couleurCalculee(vue, "span.vn"), regle("span.vn"));
}

QTEST_MAIN(TestStylesRendus)
#include "tst_stylesrendus.moc"
