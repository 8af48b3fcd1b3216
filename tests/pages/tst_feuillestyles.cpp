#include "pages/contraste_test.h"
#include "modules/lecteurs.h"
#include "pages/feuillestyles.h"
#include "runtime/globals.h"
#include "runtime/messages.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

namespace {

QList<QByteArray> Lignes(int theme, int police, int taille)
{
    return data::ContenuFeuilleStyles(theme, police, taille).split('\n');
}

// The value of `propriete` in the first rule of the sheet whose selector
// begins with `selecteur` ("body" reads the lines of its block).
QString Valeur(const QByteArray& feuille, const QString& selecteur, const QString& propriete)
{
    const QString texte = QString::fromUtf8(feuille);
    const int debut = texte.indexOf(QRegularExpression(QStringLiteral("(^|\\n)") + QRegularExpression::escape(selecteur)));
    if (debut < 0)
        return QString();
    const int fin = texte.indexOf(QLatin1Char('}'), debut);
    const QString regle = texte.mid(debut, fin - debut);
    const QRegularExpression motif(QStringLiteral("(^|[\\s{;])") + QRegularExpression::escape(propriete)
                                   + QStringLiteral("\\s*:\\s*([^;]+);"));
    return motif.match(regle).captured(2).trimmed();
}

// The colours a page of the theme shows behind its text: the background
// colour, or every colour of its background image.
QList<QColor> Fonds(const QByteArray& feuille)
{
    const QString image = Valeur(feuille, "body", "background-image");
    if (image.isEmpty())
        return {QColor(Valeur(feuille, "body", "background-color"))};
    const QString nom = image.section('"', 1, 1);
    QImage dessin(QStringLiteral(BUNDLE_RES_DIR "/") + nom);
    dessin = dessin.convertToFormat(QImage::Format_RGB32);
    QSet<QRgb> couleurs;
    for (int y = 0; y < dessin.height(); ++y)
        for (int x = 0; x < dessin.width(); ++x)
            couleurs.insert(dessin.pixel(x, y));
    QList<QColor> fonds;
    for (QRgb c : couleurs)
        fonds << QColor(c);
    return fonds;
}

// The colour a page of the theme shows behind its text, taken as a whole:
// the background colour, or the mean colour of its background image.
QColor FondMoyen(const QByteArray& feuille)
{
    const QString image = Valeur(feuille, "body", "background-image");
    if (image.isEmpty())
        return QColor(Valeur(feuille, "body", "background-color"));
    QImage dessin(QStringLiteral(BUNDLE_RES_DIR "/") + image.section('"', 1, 1));
    dessin = dessin.convertToFormat(QImage::Format_RGB32);
    if (dessin.isNull())
        return QColor();
    double r = 0, g = 0, b = 0;
    for (int y = 0; y < dessin.height(); ++y)
        for (int x = 0; x < dessin.width(); ++x) {
            const QRgb p = dessin.pixel(x, y);
            r += qRed(p);
            g += qGreen(p);
            b += qBlue(p);
        }
    const double n = double(dessin.width()) * dessin.height();
    return QColor(qRound(r / n), qRound(g / n), qRound(b / n));
}

// The colours of the links and markers as the themes were drawn: the
// theme's own reference links, chapter and verse numbers and note numbers,
// the others alike in every theme.
struct Dessin {
    const char* aRef;
    const char* cnVn;
    const char* nn;
};
const Dessin dessins[17] = {
    {"dodgerblue", "silver", "silver"},  {"dodgerblue", "silver", "silver"},   {"dodgerblue", "maroon", "brown"},
    {"dodgerblue", "maroon", "mediumpurple"}, {"dodgerblue", "maroon", "burlywood"}, {"dodgerblue", "silver", "silver"},
    {"dodgerblue", "silver", "silver"},  {"hotpink", "silver", "gold"},        {"hotpink", "silver", "gold"},
    {"dodgerblue", "maroon", "cornsilk"}, {"dodgerblue", "maroon", "goldenrod"}, {"dodgerblue", "gray", "white"},
    {"dodgerblue", "darkblue", "white"}, {"dodgerblue", "gray", "white"},      {"dodgerblue", "darkblue", "white"},
    {"dodgerblue", "gray", "white"},     {"dodgerblue", "darkblue", "white"},
};

// Every rule that colours a link (at rest and under the pointer) or a
// marker (chapter, verse and note numbers), with its drawn colour.
QList<QPair<QString, QString>> LiensEtMarques(int theme)
{
    const Dessin& d = dessins[theme - 1];
    QList<QPair<QString, QString>> l{
        {"a:link", "green"},
        {"a:hover", "orangered"},
        {"a.ref:link", d.aRef},
        {"a.ref:hover", "orangered"},
        {"a.glossaire:link", "mediumslateblue"},
        {"a.glossaire:hover", "orangered"},
        {"span.cn", d.cnVn},
        {"span.vn", d.cnVn},
        {"span.nn", d.nn},
    };
    const char* const classes[][2] = {{"article", "orangered"}, {"biographie", "purple"}, {"saint", "green"},
                                      {"journal", "goldenrod"}, {"groupe", "firebrick"}, {"lieu", "cornflowerblue"},
                                      {"lien", "darkblue"}};
    for (const auto& c : classes) {
        l.append({QStringLiteral("a.%1:link").arg(c[0]), c[1]});
        l.append({QStringLiteral("a.%1:hover").arg(c[0]), "dodgerblue"});
    }
    return l;
}

// WCAG's floor for text to read (AA, normal size).
constexpr double LienSurFondMin = 4.5;

// A link at rest stands apart from the text beside it (ΔE00): more than
// two plainly different areas (20), for a word's thin strokes. "Bleu uni"
// had its links at 3 to 7 from its white text, "Bois" at 12 to 17 from its
// black; the least of the other themes is 30.6.
constexpr double LienTexteMin = 25.0;

// The rules of a link at rest, of every class.
QStringList LiensAuRepos()
{
    QStringList l{"a:link", "a.ref:link", "a.glossaire:link"};
    for (const char* c : {"article", "biographie", "saint", "journal", "groupe", "lieu", "lien"})
        l << QStringLiteral("a.%1:link").arg(c);
    return l;
}

// Whether a colour of the same hue as `dessin` (within 3 degrees) reads on
// `fond` and stands apart from `texte`: the screen's colours looked
// through in steps of 3.
bool TeinteTenable(const QColor& dessin, const QColor& fond, const QColor& texte)
{
    using namespace contraste;
    const Lab d = VersLab(dessin);
    const double teinte = std::atan2(d.b, d.a);
    for (int r = 0; r < 256; r += 3)
        for (int g = 0; g < 256; g += 3)
            for (int b = 0; b < 256; b += 3) {
                const QColor c(r, g, b);
                const Lab x = VersLab(c);
                if (std::hypot(x.a, x.b) < 8)
                    continue;
                double ecart = std::fabs(teinte - std::atan2(x.b, x.a)) * 180 / M_PI;
                ecart = std::min(ecart, 360 - ecart);
                if (ecart <= 3 && Rapport(c, fond) >= LienSurFondMin && DeltaE2000(c, texte) >= LienTexteMin)
                    return true;
            }
    return false;
}

// The seven marks a reader stores, as digits "1" to "7", and the colour
// each stands for.
const char* const CouleursMarques[7] = {"yellow", "#FF8080", "#80FF80", "#00BFFF", "orange", "violet", "#A0A0A0"};

// The found words of a search stand out: their text is easy to read on
// their highlight (WCAG AAA), the highlight is an area of its own on every
// colour of the page, and it is neither the colour of the Strong links
// that cover every word of some Bibles nor that of the text.
constexpr double TexteSurSurlignageMin = 7.0;   // WCAG contrast ratio
constexpr double SurlignageFondMin = 20.0;      // ΔE00
constexpr double SurlignageLiensTexteMin = 30.0;  // ΔE00

} // namespace

class TestFeuilleStyles : public QObject
{
    Q_OBJECT
private slots:
    void noms_data()
    {
        QTest::addColumn<int>("theme");
        QTest::addColumn<int>("police");
        QTest::addColumn<int>("taille");
        QTest::addColumn<QString>("nom");
        QTest::newRow("vm3 Georgia 18") << 1 << 11 << 7 << "vm3_georgia_18.css";
        QTest::newRow("longest name") << 13 << 3 << 5 << "sable_gris_bleu_baskerville_24.css";
        QTest::newRow("theme 0") << 0 << 11 << 7 << "styles_georgia_18.css";
        QTest::newRow("theme 18") << 18 << 11 << 7 << "styles_georgia_18.css";
        QTest::newRow("font 21") << 1 << 21 << 7 << "vm3_18.css";
        QTest::newRow("size 13") << 1 << 11 << 13 << "vm3_georgia.css";
        QTest::newRow("72 px") << 2 << 1 << 1 << "vm3_uni_arial_72.css";
        QTest::newRow("metal bleu verdana 12") << 17 << 20 << 12 << "metal_bleu_verdana_12.css";
    }
    void noms()
    {
        QFETCH(int, theme);
        QFETCH(int, police);
        QFETCH(int, taille);
        QFETCH(QString, nom);
        QCOMPARE(data::NomFeuilleStyles(theme, police, taille), nom);
        QVERIFY(nom.size() <= 34);
    }

    void nombreDeLignes_data()
    {
        QTest::addColumn<int>("theme");
        QTest::addColumn<int>("lignes");
        for (int t = 1; t <= 17; ++t) {
            const bool uni = t == 2 || t == 5 || t == 7 || t == 9;
            QTest::newRow(qPrintable(QString::number(t))) << t << (uni ? 304 : 305);
        }
    }
    void nombreDeLignes()
    {
        QFETCH(int, theme);
        QFETCH(int, lignes);
        const QByteArray contenu = data::ContenuFeuilleStyles(theme, 11, 7);
        QCOMPARE(contenu.count('\n') + 1, lignes);
        QVERIFY(contenu.endsWith("-webkit-print-color-adjust: exact; }"));
        QVERIFY(!contenu.endsWith('\n'));
    }

    void corpsEtImageDuTheme()
    {
        const QList<QByteArray> l = Lignes(1, 11, 7);
        QCOMPARE(l.at(0), QByteArray("body {"));
        QCOMPARE(l.at(1), QByteArray("font-family: Georgia, serif;"));
        QCOMPARE(l.at(2), QByteArray("font-size: 18px;"));
        QCOMPARE(l.at(5), QByteArray("background-image: url(\"images/bg.gif\");"));
        QCOMPARE(l.at(15), QByteArray("}"));

        const QList<QByteArray> bleu = Lignes(9, 11, 7);
        QCOMPARE(bleu.at(3), QByteArray("color: white;"));
        QCOMPARE(bleu.at(4), QByteArray("background-color: royalblue;"));
        QCOMPARE(bleu.at(5), QByteArray("margin-top: 0%;"));
    }

    void themeHorsLimitesCommeLePremier()
    {
        QCOMPARE(data::ContenuFeuilleStyles(0, 11, 7), data::ContenuFeuilleStyles(1, 11, 7));
        QCOMPARE(data::ContenuFeuilleStyles(18, 11, 7), data::ContenuFeuilleStyles(1, 11, 7));
        QCOMPARE(Lignes(1, 21, 7).at(1), QByteArray("font-family: Georgia, serif;"));
        QCOMPARE(data::ContenuFeuilleStyles(1, 11, 13), data::ContenuFeuilleStyles(1, 11, 12));
    }

    void deuxBlancsDuBois()
    {
        QCOMPARE(Lignes(10, 11, 7).at(64), QByteArray("span.note {  color: cornsilk; }"));
        QCOMPARE(Lignes(11, 11, 7).at(64), QByteArray("span.note { color: goldenrod; }"));
    }

    void taillesDesTitres()
    {
        const QList<QByteArray> l = Lignes(3, 11, 6);
        QCOMPARE(l.at(53), QByteArray("h1 { color: firebrick; font-size: 33px; text-align: center; text-indent: 0px; }"));
        QCOMPARE(l.at(54), QByteArray("h2 { color: firebrick; font-size: 26px; text-align: center; text-indent: 0px; }"));
        QCOMPARE(l.at(55), QByteArray("h3 { color: chocolate; font-size: 22px; text-align: center; text-indent: 0px; }"));
        QCOMPARE(l.at(57), QByteArray("h5 { color: chocolate; font-size: 15px; text-align: center; text-indent: 0px; }"));
        QCOMPARE(l.at(58), QByteArray("h6 { color: chocolate; font-size: 13px; text-align: center; text-indent: 0px; }"));
        QCOMPARE(l.at(61), QByteArray("span.cn { color: maroon; font-size: 26px; font-weight: bold; vertical-align: 30%; }"));
        QCOMPARE(l.at(62), QByteArray("span.vn { color: maroon; font-size: 15px; font-weight: bold; vertical-align: 30%; }"));
        QCOMPARE(l.at(63), QByteArray("span.nn { color: brown; font-size: 15px; font-weight: bold; vertical-align: 30%; }"));
        QCOMPARE(l.at(87), QByteArray("table { text-indent: 0px; font-size: 20px; }"));
    }

    void cadresEtBordures()
    {
        const QList<QByteArray> ivoire = Lignes(1, 11, 7);
        const QList<QByteArray> gris = Lignes(12, 11, 7);
        QVERIFY(ivoire.at(89).contains("background-color: ivory;"));
        QVERIFY(gris.at(89).contains("background-color: silver;"));
        QVERIFY(gris.at(90).startsWith(".highlight { color: orangered;"));
        QCOMPARE(ivoire.at(94), QByteArray(".bord_gauche { border-style: solid; border-width: 1px; border-color: black;  border-left: true; border-right: 0; border-top: 0; border-bottom: 0; padding: 2px; }"));
        QCOMPARE(ivoire.at(95), QByteArray(".bord_droit { border-style: solid; border-width: 1px; border-color: black; border-left: 0; border-right: true; border-top: 0; border-bottom: 0; padding: 2px; }"));
        QVERIFY(ivoire.at(97).startsWith(".bord_haut { border-style: solid; border-width: 1px; border-color: black;  border-left: 0;"));
        QCOMPARE(ivoire.at(107), QByteArray(".bord_droit_bas_haut { border-style: solid; border-width: 1px; border-color: black; border-left: 0; border-right: true; border-top: true; border-bottom: true; padding: 2px; }"));
        // Without the image line every later line moves up by one.
        QCOMPARE(Lignes(2, 11, 7).at(106), ivoire.at(107));
    }

    // The words a search found, in each of the seventeen themes.
    void motsTrouves_data()
    {
        QTest::addColumn<int>("theme");
        for (int t = 1; t <= 17; ++t)
            QTest::newRow(qPrintable(QString::number(t))) << t;
    }
    void motsTrouves()
    {
        using namespace contraste;
        QFETCH(int, theme);
        const QByteArray feuille = data::ContenuFeuilleStyles(theme, 11, 7);
        const QColor texte(Valeur(feuille, "body", "color"));
        const QColor strong(Valeur(feuille, "a.glossaire:link", "color"));
        const QColor trouve(Valeur(feuille, "font.trouve", "color"));
        const QColor surlignage(Valeur(feuille, "font.trouve", "background-color"));
        const QList<QColor> fonds = Fonds(feuille);
        QVERIFY(texte.isValid() && strong.isValid() && trouve.isValid() && surlignage.isValid());
        QVERIFY(!fonds.isEmpty());
        for (const QColor& f : fonds)
            QVERIFY(f.isValid());

        const double lisible = Rapport(trouve, surlignage);
        QVERIFY2(lisible >= TexteSurSurlignageMin, qPrintable(QString::number(lisible)));
        double fond = 1000;
        for (const QColor& f : fonds)
            fond = qMin(fond, DeltaE2000(surlignage, f));
        QVERIFY2(fond >= SurlignageFondMin, qPrintable(QString::number(fond)));
        const double lien = DeltaE2000(surlignage, strong);
        QVERIFY2(lien >= SurlignageLiensTexteMin, qPrintable(QString::number(lien)));
        const double courant = DeltaE2000(surlignage, texte);
        QVERIFY2(courant >= SurlignageLiensTexteMin, qPrintable(QString::number(courant)));
        // The print keeps the highlight, which the engine would drop as a
        // background.
        QVERIFY(Valeur(feuille, "font.trouve", "-webkit-print-color-adjust") == "exact");
    }

    // Every link and marker reads on its page: 4.5:1 at least against the
    // theme's background. A colour that already read is the theme's own; one
    // that did not keeps its hue (the Strong links of the Darby, lavender,
    // stood at 1.2:1 on the royal blue of "Bleu uni").
    void liensLisibles_data()
    {
        QTest::addColumn<int>("theme");
        const char* const noms[17] = {"Verbarium 3", "Verbarium 3 uni", "Beige (notes brunes)",
                                      "Beige (notes violettes)", "Beige uni", "Orange", "Orange uni", "Bleu",
                                      "Bleu uni", "Bois", "Chocolat", "Sable gris", "Sable gris bleu", "Assyriens",
                                      "Assyriens bleu", "Metal", "Metal bleu"};
        for (int t = 1; t <= 17; ++t)
            QTest::newRow(noms[t - 1]) << t;
    }
    void liensLisibles()
    {
        using namespace contraste;
        QFETCH(int, theme);
        const QByteArray feuille = data::ContenuFeuilleStyles(theme, 11, 7);
        const QColor fond = FondMoyen(feuille);
        QVERIFY(fond.isValid());
        for (const auto& regle : LiensEtMarques(theme)) {
            const QString texte = Valeur(feuille, regle.first, "color");
            const QColor couleur(texte);
            QVERIFY2(couleur.isValid(), qPrintable(regle.first));
            const double rapport = Rapport(couleur, fond);
            QVERIFY2(rapport >= LienSurFondMin,
                     qPrintable(QStringLiteral("%1: %2 on %3, %4:1").arg(regle.first, texte, fond.name()).arg(rapport)));
            const QColor dessin(regle.second);
            if (Rapport(dessin, fond) >= LienSurFondMin) {
                QVERIFY2(texte == regle.second, qPrintable(regle.first + ": " + texte));
                continue;
            }
            // A hue is kept where both colours have one, unless none of
            // that hue both reads and stands apart from the text.
            const Lab avant = VersLab(dessin), apres = VersLab(couleur);
            if (std::hypot(avant.a, avant.b) < 8 || std::hypot(apres.a, apres.b) < 8)
                continue;
            double ecart = std::fabs(std::atan2(avant.b, avant.a) - std::atan2(apres.b, apres.a)) * 180 / M_PI;
            ecart = std::min(ecart, 360 - ecart);
            if (ecart > 3 && regle.first.endsWith(":link"))
                QVERIFY2(!TeinteTenable(dessin, fond, QColor(Valeur(feuille, "body", "color"))),
                         qPrintable(QStringLiteral("%1: %2 for %3, of another hue").arg(regle.first, texte, regle.second)));
            else
                QVERIFY2(ecart <= 3, qPrintable(QStringLiteral("%1: %2 for %3").arg(regle.first, texte, regle.second)));
        }
    }

    // A link at rest stands apart from the page's text in every theme:
    // the Strong words of the Darby and the commentaries' references are
    // told from plain words.
    void liensApartDuTexte_data() { liensLisibles_data(); }
    void liensApartDuTexte()
    {
        using namespace contraste;
        QFETCH(int, theme);
        const QByteArray feuille = data::ContenuFeuilleStyles(theme, 11, 7);
        const QColor texte(Valeur(feuille, "body", "color"));
        QVERIFY(texte.isValid());
        for (const QString& regle : LiensAuRepos()) {
            const QColor lien(Valeur(feuille, regle, "color"));
            QVERIFY2(lien.isValid(), qPrintable(regle));
            const double ecart = DeltaE2000(lien, texte);
            QVERIFY2(ecart >= LienTexteMin, qPrintable(QStringLiteral("%1: %2 beside %3, %4")
                                                          .arg(regle, lien.name(), texte.name())
                                                          .arg(ecart)));
        }
    }

    // A marked verse reads in every theme and every mark: its text, its
    // links at rest and under the pointer, its numbers, 4.5:1 at least on
    // the mark's colour; its links at rest stand apart from its text. The
    // marks keep their colours. On "Bleu" and "Bleu uni" the white text lay
    // on yellow at 1.07:1.
    void marques_data()
    {
        QTest::addColumn<int>("theme");
        QTest::addColumn<int>("marque");
        QTest::addColumn<QString>("sorte");
        for (int t = 1; t <= 17; ++t)
            for (int m = 1; m <= 7; ++m)
                for (const char* sorte : {"texte", "liens", "nombres"})
                    QTest::newRow(qPrintable(QStringLiteral("%1 %2 %3").arg(t).arg(CouleursMarques[m - 1], sorte)))
                        << t << m << QString::fromLatin1(sorte);
    }
    void marques()
    {
        using namespace contraste;
        QFETCH(int, theme);
        QFETCH(int, marque);
        QFETCH(QString, sorte);
        QCOMPARE(QByteArray(data::CouleurMarque(marque)), QByteArray(CouleursMarques[marque - 1]));
        const QByteArray feuille = data::ContenuFeuilleStyles(theme, 11, 7);
        const QColor fond(CouleursMarques[marque - 1]);
        const QString m = QStringLiteral("span.marque%1").arg(marque);
        const QColor texte(Valeur(feuille, m, "color"));
        QVERIFY(fond.isValid() && texte.isValid());

        QStringList regles;
        if (sorte == "texte") {
            // The text itself, and the spans of its own colour it may hold.
            regles << m;
            for (const char* c : {"note", "jesus", "hbr", "grc"})
                regles << m + " span." + c;
        } else if (sorte == "liens") {
            for (const QString& lien : LiensAuRepos()) {
                regles << m + " " + lien;
                regles << m + " " + QString(lien).replace(":link", ":hover");
            }
        } else {
            for (const char* c : {"cn", "vn", "nn"})
                regles << m + " span." + c;
        }
        for (const QString& regle : regles) {
            const QString valeur = Valeur(feuille, regle, "color");
            const QColor couleur(valeur);
            QVERIFY2(couleur.isValid(), qPrintable(regle));
            const double rapport = Rapport(couleur, fond);
            QVERIFY2(rapport >= LienSurFondMin,
                     qPrintable(QStringLiteral("%1: %2 on %3, %4:1").arg(regle, valeur, fond.name()).arg(rapport)));
            if (regle.endsWith(":link")) {
                const double ecart = DeltaE2000(couleur, texte);
                QVERIFY2(ecart >= LienTexteMin,
                         qPrintable(QStringLiteral("%1: %2 beside %3, %4").arg(regle, valeur, texte.name()).arg(ecart)));
            }
        }
    }

    // The measure tells apart what the reader could not: the blue text the
    // found words used to have beside the lavender of the Strong links.
    void mesureDuSurlignage()
    {
        using namespace contraste;
        QVERIFY(DeltaE2000(QColor("dodgerblue"), QColor("mediumslateblue")) < SurlignageLiensTexteMin);
        QVERIFY(Rapport(QColor("dodgerblue"), QColor("mediumslateblue")) < 1.5);
        // The published pairs of the formula.
        QCOMPARE(qRound(DeltaE2000(Lab{50, 2.6772, -79.7751}, Lab{50, 0, -82.7485}) * 1e4), 20425);
        QCOMPARE(qRound(DeltaE2000(Lab{50, 2.5, 0}, Lab{73, 25, -18}) * 1e4), 271492);
        QCOMPARE(qRound(DeltaE2000(Lab{2.0776, 0.0795, -1.1350}, Lab{0.9033, -0.0636, -0.5514}) * 1e4), 9082);
        QCOMPARE(qRound(Rapport(QColor("black"), QColor("white")) * 100), 2100);
    }

    void ecritureEtSuppression()
    {
        QTemporaryDir racine;
        QVERIFY(QDir().mkpath(racine.path() + "/bin"));
        QVERIFY(QDir().mkpath(racine.path() + "/Resources"));
        InitialiserDossiers(racine.path() + "/bin");
        ReinitialiserGlobales();

        selections.selectedTheme = 5;
        QVERIFY(data::EcrireFeuilleStyles(5, 11, 7));
        QFile fichier(resDir + "/beige_uni_georgia_18.css");
        QVERIFY(fichier.open(QIODevice::ReadOnly));
        QCOMPARE(fichier.readAll(), data::ContenuFeuilleStyles(5, 11, 7));
        fichier.close();

        data::SupprimerFeuilleStyles();
        QVERIFY(!fichier.exists());
        data::SupprimerFeuilleStyles();  // already gone: nothing happens

        resDir = racine.path() + "/absent";
        QVERIFY(!data::EcrireFeuilleStyles(1, 11, 7));
    }

    // Something that is no file at the sheet's name is left as it is, never
    // opened (a pipe would hold the start for good), and named to the user
    // once in the run, not taken for a folder that cannot be written; a
    // folder that takes no file keeps the folder's message.
    void placePrise_data()
    {
        QTest::addColumn<QString>("sorte");   // what stands at the sheet's name
        QTest::addColumn<QString>("dit");     // what the message says of it; empty: the folder's message
        QTest::newRow("tube") << "tube" << QString::fromUtf8("un tube nommé");
        QTest::newRow("dossier") << "dossier" << "un dossier";
        QTest::newRow("lien vers un périphérique") << "lien-peripherique" << "un lien symbolique";
        QTest::newRow("lien vers un tube") << "lien-tube" << "un lien symbolique";
        QTest::newRow("lien vers un fichier") << "lien-fichier" << "un lien symbolique";
        QTest::newRow("lien vers rien") << "lien-rien" << "un lien symbolique";
        QTest::newRow("dossier des ressources absent") << "sans-dossier" << QString();
    }
    void placePrise()
    {
        QFETCH(QString, sorte);
        QFETCH(QString, dit);
        QTemporaryDir racine;
        QVERIFY(QDir().mkpath(racine.path() + "/bin"));
        QVERIFY(QDir().mkpath(racine.path() + "/Resources"));
        InitialiserDossiers(racine.path() + "/bin");
        ReinitialiserGlobales();
        // What an earlier case left waiting for the event loop is not ours.
        QCoreApplication::processEvents();
        QStringList messages;
        outils::InstallerGestionnaireMessage([&](const QString& texte) { messages << texte; });

        const QString chemin = resDir + "/vm3_georgia_18.css";
        const QByteArray nom = QFile::encodeName(chemin);
        const QString ailleurs = racine.path() + "/ailleurs";
        if (sorte == "tube")
            QCOMPARE(::mkfifo(nom.constData(), 0600), 0);
        else if (sorte == "dossier")
            QVERIFY(QDir().mkpath(chemin));
        else if (sorte == "lien-peripherique")
            QVERIFY(QFile::link("/dev/zero", chemin));
        else if (sorte == "lien-tube")
            QVERIFY(::mkfifo(QFile::encodeName(ailleurs).constData(), 0600) == 0 && QFile::link(ailleurs, chemin));
        else if (sorte == "lien-fichier")
            QVERIFY(QFile(ailleurs).open(QIODevice::WriteOnly) && QFile::link(ailleurs, chemin));
        else if (sorte == "lien-rien")
            QVERIFY(QFile::link(ailleurs, chemin));
        else
            resDir = racine.path() + "/absent";
        struct stat avant;
        const bool present = ::lstat(nom.constData(), &avant) == 0;

        // At the start, then once more in the run (the style changed and
        // changed back).
        QVERIFY(!data::EcrireFeuilleStyles(1, 11, 7));
        QVERIFY(!data::EcrireFeuilleStyles(1, 11, 7));
        QCoreApplication::processEvents();
        outils::InstallerGestionnaireMessage({});

        if (dit.isEmpty()) {
            QCOMPARE(messages, QStringList{outils::MessageEcritureImpossible()});
            return;
        }
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages.first(), QString::fromUtf8("LA FEUILLE DE STYLE NE PEUT PAS ÊTRE ÉCRITE !<br>« ")
                                       + QDir::cleanPath(chemin) + QString::fromUtf8(" » : ") + dit
                                       + QString::fromUtf8(" est à sa place, pas un fichier ordinaire ; il est "
                                                           "laissé tel quel."));
        // Left as it was, also by a change of style that removes the sheet
        // of these numbers: the same node, nothing written into it.
        selections.selectedTheme = 1;
        selections.selectedPolice = 11;
        selections.selectedTaille = 7;
        data::SupprimerFeuilleStyles();
        struct stat apres;
        QVERIFY(present);
        QCOMPARE(::lstat(nom.constData(), &apres), 0);
        QCOMPARE(apres.st_ino, avant.st_ino);
        QCOMPARE(apres.st_mode, avant.st_mode);
        if (sorte == "lien-fichier")
            QCOMPARE(QFileInfo(ailleurs).size(), qint64(0));
        QCOMPARE(outils::EchecsEcriture(), 0);
    }
};

QTEST_GUILESS_MAIN(TestFeuilleStyles)
#include "tst_feuillestyles.moc"
