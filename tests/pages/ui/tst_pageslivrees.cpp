// The pages the program ships for its "Script" and "A propos" menus, as the
// bundle holds them, loaded in the page the program shows them in (with
// their scripts, reading nothing outside their folder): each loads offline
// (nothing asked of the network or outside its folder, every file it names
// present), its scripts run without an error, and the conjugation page
// conjugates as the program's conjugator does, the converters as their
// labels say.

#include "conjugation/conjugaison.h"
#include "conjugation/modeles.h"
#include "conjugation/regles.h"
#include "windows/reading/pagevue.h"

#include "dossiers_test.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QUrl>
#include <QWebElement>
#include <QWebFrame>
#include <QWebPage>
#include <QtTest>

namespace {

// The bundle's resources folder, fixed when the test is built; every page path below is taken
// relative to it.
QString Ressources()
{
    return QStringLiteral(BUNDLE_RES_DIR);
}

// The program's page for a shipped page, which keeps what the page asked
// for and was refused, and its script errors.
class Page : public vue::PageVue
{
public:
    // The page is opened through vue::Acces::Livree on the same resources path, so the view
    // applies the program's own rules for shipped pages.
    explicit Page(const QString& page) : PageVue(vue::Acces::Livree(Ressources() + QLatin1Char('/') + page))
    {
        // Each URL the Refusee signal reports is kept as a string; horsLigne fails if any was
        // refused.
        connect(this, &PageVue::Refusee, this, [this](const QUrl& url) { refusees << url.toString(); });
    }
    QStringList refusees;
    QStringList erreurs;

protected:
    // QWebPage reports every console message here, not only script errors, so a page that merely
    // logs something also fails the checks on erreurs.
    void javaScriptConsoleMessage(const QString& message, int ligne, const QString& source) override
    {
        erreurs << QStringLiteral("%1:%2: %3").arg(source).arg(ligne).arg(message);
    }
};

bool Charger(Page& page, const QString& nom)
{
    // The spy is made before load() is called, and the result is the ok flag of the last
    // loadFinished seen within 20 seconds; false on timeout or on a failed load.
    QSignalSpy fini(&page, &QWebPage::loadFinished);
    page.mainFrame()->load(QUrl::fromLocalFile(Ressources() + QLatin1Char('/') + nom));
    return fini.wait(20000) && fini.last().at(0).toBool();
}

// The functions that the page's own scripts declare at their top level (a
// line that begins with the declaration).
QStringList FonctionsDeclarees(const QByteArray& page)
{
    QStringList noms;
    const QString texte = QString::fromUtf8(page);
    // Non-greedy with DotMatchesEverything, so each script element's body is captured on its own,
    // across lines; a script with a src attribute and no body gives nothing.
    const QRegularExpression script(QStringLiteral("<script[^>]*>(.*?)</script>"),
                                    QRegularExpression::DotMatchesEverythingOption);
    // MultilineOption makes ^ match at each line start, so only unindented declarations count:
    // "function versHexa() {" gives versHexa, while an indented one or "var f = function" does
    // not.
    const QRegularExpression fonction(QStringLiteral("^function\\s+([A-Za-z_$][\\w$]*)\\s*\\("),
                                      QRegularExpression::MultilineOption);
    for (auto s = script.globalMatch(texte); s.hasNext();) {
        for (auto f = fonction.globalMatch(s.next().captured(1)); f.hasNext();)
            noms << f.next().captured(1);
    }
    return noms;
}

// A JavaScript string literal of `texte`.
QString Litteral(const QString& texte)
{
    // A one-string JSON array such as ["l'été"] loses its brackets and leaves "l'été", quoted and
    // escaped as JSON, which is also a valid JavaScript string literal.
    return QString::fromUtf8(QJsonDocument(QJsonArray{texte}).toJson(QJsonDocument::Compact).mid(1).chopped(1));
}

// The conjugator's answer in the form the page gives it.
QJsonObject Conjugaison(const QString& verbe)
{
    QString radical;
    // NumeroVerbe fills radical and returns the model number, 0 for a word it does not know.
    const int modele = NumeroVerbe(verbe, radical);
    QJsonArray formes;
    if (modele) {
        FormesVerbe f;
        ConjuguaisonsVerbe(modele, f);
        for (const QString& t : f)
            formes << t;
    } else {
        // For an unknown word the expected radical is emptied, whatever NumeroVerbe left in it,
        // and formes stays an empty array.
        radical.clear();
    }
    return {{QStringLiteral("modele"), modele}, {QStringLiteral("radical"), radical},
            {QStringLiteral("formes"), formes}};
}

} // namespace

class TestPagesLivrees : public QObject
{
    Q_OBJECT
private slots:
    void horsLigne_data();
    void horsLigne();
    void conjugaison_data();
    void conjugaison();
    void outils_data();
    void outils();
};

void TestPagesLivrees::horsLigne_data()
{
    QTest::addColumn<QString>("page");
    const char* const pages[] = {
        "scripts/A propos du navigateur.html",
        "scripts/Convertisseur couleur RVB - hexa.html",
        "scripts/Convertisseur decimal - sexagesimal.html",
        "scripts/Convertisseur hexa - decimal.html",
        "scripts/Horloge digitale.html",
        "scripts/Horloge lineaire.html",
        "scripts/HTML - couleur la plus proche.html",
        "scripts/HTML - couleurs.html",
        "scripts/HTML - version de JavaScript.html",
        "scripts/Villes et villages d'Alsace.html",
        "scripts/Le Lorvant.html",
        "scripts/Statistiques.html",
        "html/documentation.html",
        "html/historique_des_versions.html",
    };
    // Each page's path is also its row name.
    for (const char* p : pages)
        QTest::newRow(p) << QString::fromUtf8(p);
}

void TestPagesLivrees::horsLigne()
{
    QFETCH(QString, page);
    const QString chemin = Ressources() + QLatin1Char('/') + page;
    QVERIFY2(QFileInfo(chemin).isFile(), qPrintable(chemin));
    Page vue(page);
    QVERIFY(Charger(vue, page));
    // Gives scripts that run after the load, on timers or events, time to report errors or ask for
    // files before the lists are checked.
    QTest::qWait(200);
    QVERIFY2(vue.refusees.isEmpty(), qPrintable(vue.refusees.join(QLatin1Char('\n'))));
    QVERIFY2(vue.erreurs.isEmpty(), qPrintable(vue.erreurs.join(QLatin1Char('\n'))));
    QVERIFY(!vue.mainFrame()->title().isEmpty());
    // A French page with something to read or to use.
    QCOMPARE(vue.mainFrame()->documentElement().attribute(QStringLiteral("lang")), QStringLiteral("fr"));
    QVERIFY(!vue.mainFrame()->toPlainText().simplified().isEmpty());
    // Its scripts ran: every function they declare is there to be called.
    const QByteArray texte = ::Lire(chemin);
    const QStringList fonctions = FonctionsDeclarees(texte);
    // A page with a bare <script> tag must declare at least one top-level function, and a page
    // declaring some must have that tag.
    QCOMPARE(fonctions.isEmpty(), !texte.contains("<script>"));
    for (const QString& f : fonctions)
        QVERIFY2(vue.mainFrame()->evaluateJavaScript(QStringLiteral("typeof ") + f).toString()
                     == QLatin1String("function"),
                 qPrintable(f));
}

void TestPagesLivrees::conjugaison_data()
{
    QTest::addColumn<QString>("verbe");
    // Models, rules and the fixed list overlap; the set keeps each verb to one row, and the empty
    // word gets the row name (vide).
    QSet<QString> vus;
    auto ajouter = [&](const QString& v) {
        if (!vus.contains(v)) {
            vus.insert(v);
            QTest::newRow(qPrintable(v.isEmpty() ? QStringLiteral("(vide)") : v)) << v;
        }
    };
    // The infinitive of every model, every verb a rule names, and words of
    // every family that no rule names, or of none.
    for (int m = 1; m <= 125; ++m) {
        const QString infinitif = InfinitifModele(m);
        if (!infinitif.isEmpty())
            ajouter(infinitif);
    }
    for (const auto* regles : {&conjugaison::ReglesVerbesEr(), &conjugaison::ReglesVerbesIr(),
                               &conjugaison::ReglesVerbesItr(), &conjugaison::ReglesVerbesOir(),
                               &conjugaison::ReglesVerbesRe()}) {
        for (const conjugaison::RegleVerbe& r : *regles) {
            for (const QString& v : r.verbes)
                ajouter(v);
        }
    }
    // Besides common verbs, bare endings, a word that is no verb, the empty string and an
    // upper-case verb check that the page and the conjugator agree on words they may reject.
    for (const char* v : {"parler", "céder", "jeter", "appeler", "manger", "placer", "employer", "rapiécer",
                          "finir", "bénir", "haïr", "recevoir", "apercevoir", "attendre", "peindre", "résoudre",
                          "connaître", "croire", "être", "avoir", "er", "ir", "oir", "re", "bleu", "", "ALLER"})
        ajouter(QString::fromUtf8(v));
}

void TestPagesLivrees::conjugaison()
{
    QFETCH(QString, verbe);
    // Made on the first row and kept for all later rows, so the page loads once.
    static Page* vue = nullptr;
    if (!vue) {
        vue = new Page(QStringLiteral("scripts/Le Lorvant.html"));
        QVERIFY(Charger(*vue, QStringLiteral("scripts/Le Lorvant.html")));
    }
    const QString appel = QStringLiteral("JSON.stringify(conjuguer(%1))").arg(Litteral(verbe));
    const QString reponse = vue->mainFrame()->evaluateJavaScript(appel).toString();
    // An empty reply means the call threw or conjuguer is missing; the console messages say which.
    QVERIFY2(!reponse.isEmpty(), qPrintable(vue->erreurs.join(QLatin1Char('\n'))));
    QJsonObject page = QJsonDocument::fromJson(reponse.toUtf8()).object();
    const QJsonObject attendu = Conjugaison(verbe);
    // When the conjugator knows no model, the page's forms are replaced by an empty array, so only
    // modele and radical are compared for such words.
    if (attendu.value(QStringLiteral("modele")).toInt() == 0)
        page.insert(QStringLiteral("formes"), QJsonArray());
    // QJsonObject keeps its keys sorted, so the two compact strings match whatever order the page
    // built its object in.
    QCOMPARE(QString::fromUtf8(QJsonDocument(page).toJson(QJsonDocument::Compact)),
             QString::fromUtf8(QJsonDocument(attendu).toJson(QJsonDocument::Compact)));
}

void TestPagesLivrees::outils_data()
{
    // The page, the fields filled ("id=value;id=value"), the function its
    // button runs, the element read and the text expected there.
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("champs");
    QTest::addColumn<QString>("fonction");
    QTest::addColumn<QString>("sortie");
    QTest::addColumn<QString>("attendu");
    const QString rvb = QStringLiteral("Convertisseur couleur RVB - hexa"),
                  sexa = QStringLiteral("Convertisseur decimal - sexagesimal"),
                  hexa = QStringLiteral("Convertisseur hexa - decimal"),
                  proche = QStringLiteral("HTML - couleur la plus proche");
    // 70, 130 and 180 are 0x46, 0x82 and 0xB4.
    QTest::newRow("RVB vers hexa") << rvb << "r=70;v=130;b=180" << "versHexa" << "hexa" << "#4682B4";
    QTest::newRow("RVB hors bornes") << rvb << "r=256;v=0;b=0" << "versHexa" << "erreur1"
                                     << QString::fromUtf8("Chaque composante est un nombre entier de 0 à 255 !");
    QTest::newRow("hexa court vers RVB") << rvb << "h=#fa0" << "versRVB" << "rvb" << "rgb(255, 170, 0)";
    // Decimals are typed with a comma; 0.5734 degrees is 34.404 minutes, and 0.404 minutes is
    // 24.24 seconds.
    QTest::newRow("décimal vers sexagésimal") << sexa << "decimal=48,5734" << "versSexa" << "sexa"
                                              << QString::fromUtf8("48° 34′ 24,24″");
    QTest::newRow("décimal négatif") << sexa << "decimal=-7,5" << "versSexa" << "sexa" << QString::fromUtf8("-7° 30′ 0″");
    // 0.9999999 degrees is 59 minutes 59.99964 seconds, which rounds up to 60 seconds and carries
    // into a whole degree.
    QTest::newRow("presque un degré") << sexa << "decimal=0,9999999" << "versSexa" << "sexa"
                                      << QString::fromUtf8("1° 0′ 0″");
    // 7 + 45/60 + 9.6/3600 = 7.7526667, shown to six places.
    QTest::newRow("sexagésimal vers décimal") << sexa << "d=7;m=45;s=9,6" << "versDecimal" << "dec" << "7,752667";
    // The minus typed before a zero still makes the result negative: 30 minutes gives -0,5.
    QTest::newRow("moins zéro degré") << sexa << "d=-0;m=30;s=0" << "versDecimal" << "dec" << "-0,5";
    QTest::newRow("minutes hors bornes") << sexa << "d=1;m=60;s=0" << "versDecimal" << "erreur2"
                                         << QString::fromUtf8("Les minutes et les secondes vont de 0 à moins de 60 !");
    // FF4500 is 255 × 65536 + 69 × 256 = 16729344.
    QTest::newRow("hexa vers décimal") << hexa << "hexa=FF4500" << "versDecimal" << "decimal" << "16729344";
    QTest::newRow("préfixe 0x") << hexa << "hexa=0x10" << "versDecimal" << "decimal" << "16";
    QTest::newRow("pas hexadécimal") << hexa << "hexa=XYZ" << "versDecimal" << "erreur1"
                                     << QString::fromUtf8("Chiffres hexadécimaux : 0 à 9 et A à F !");
    QTest::newRow("décimal vers hexa") << hexa << "dec=65535" << "versHexa" << "resultatHexa" << "FFFF";
    QTest::newRow("couleur nommée") << proche << "couleur=#FF4500" << "chercher" << "texteNommee" << "orangered#FF4500";
    QTest::newRow("couleur voisine") << proche << "couleur=rgb(1, 0, 2)" << "chercher" << "texteNommee" << "black#000000";
    QTest::newRow("couleur illisible") << proche << "couleur=bleu" << "chercher" << "erreur"
                                       << QString::fromUtf8("Couleur non reconnue !");
}

void TestPagesLivrees::outils()
{
    QFETCH(QString, page);
    QFETCH(QString, champs);
    QFETCH(QString, fonction);
    QFETCH(QString, sortie);
    QFETCH(QString, attendu);
    const QString nom = QStringLiteral("scripts/") + page + QStringLiteral(".html");
    Page vue(nom);
    QVERIFY(Charger(vue, nom));
    QWebFrame* cadre = vue.mainFrame();
    // Each "id=value" pair is cut at its first '=': the part before names the element, the part
    // after is its new value.
    for (const QString& champ : champs.split(QLatin1Char(';'))) {
        QWebElement e = cadre->findFirstElement(QLatin1Char('#') + champ.section(QLatin1Char('='), 0, 0));
        QVERIFY2(!e.isNull(), qPrintable(champ));
        // The value goes in as a JavaScript literal, so quotes or backslashes typed in a field
        // cannot break the assignment.
        e.evaluateJavaScript(QStringLiteral("this.value = %1").arg(Litteral(champ.section(QLatin1Char('='), 1))));
    }
    // The button's function is called directly instead of clicking the button; any error it raises
    // lands in vue.erreurs.
    cadre->evaluateJavaScript(fonction + QStringLiteral("()"));
    QVERIFY2(vue.erreurs.isEmpty(), qPrintable(vue.erreurs.join(QLatin1Char('\n'))));
    // Line breaks are removed from the element's text, so a name and a code on two lines compare
    // joined, as in orangered#FF4500.
    QCOMPARE(cadre->findFirstElement(QLatin1Char('#') + sortie).toPlainText().remove(QLatin1Char('\n')), attendu);
}

QTEST_MAIN(TestPagesLivrees)
#include "tst_pageslivrees.moc"
