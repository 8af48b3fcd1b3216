#include "modules/filtre.h"

#include <QtTest>

class TestFiltre : public QObject
{
    Q_OBJECT
private slots:
    void filtrer_data();
    void filtrer();
    void versetsGardesOuSupprimes();
    void sourceVide();
    void optionsCourtes();
    void substituer_data();
    void substituer();
    void lienTropLong();
};

void TestFiltre::filtrer_data()
{
    QTest::addColumn<QByteArray>("options");
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QByteArray>("attendu");

    const QByteArray tout = "111111111";

    QTest::newRow("rien à retirer") << tout
        << QByteArray("<h2>Titre</h2><v/><span class=\"vn\">1</span> Au commencement<span class=\"note\">n</span>")
        << QByteArray("<h2>Titre</h2><v/><span class=\"vn\">1</span> Au commencement<span class=\"note\">n</span>");
    QTest::newRow("titres") << QByteArray("011111111")
        << QByteArray("a<h2>Titre</h2>b<h1>X</h1>c") << QByteArray("abc");
    QTest::newRow("titre sans fin: le reste part") << QByteArray("011111111")
        << QByteArray("a<h3>Titre sans fin") << QByteArray("a");
    QTest::newRow("hr pris pour un titre") << QByteArray("011111111")
        << QByteArray("a<hr>b<h2>T</h2>c") << QByteArray("ac");
    QTest::newRow("titre avec attributs gardé") << QByteArray("011111111")
        << QByteArray("<h2 class=\"x\">T</h2>") << QByteArray("<h2 class=\"x\">T</h2>");
    QTest::newRow("titre gardé quand l'option est 1") << tout
        << QByteArray("<hr>x") << QByteArray("<hr>x");
    QTest::newRow("références de section") << QByteArray("101111111")
        << QByteArray("a<sr>Mt 1</sr>b<span class=\"sr\">Lc 2</span>c<p class=\"sr\">Jn 3</p>d")
        << QByteArray("abcd");
    QTest::newRow("numéros de versets et chapitres") << QByteArray("110111111")
        << QByteArray("<v/><span class=\"cn\">3</span><span class=\"vn\">1</span> Texte")
        << QByteArray("<v/> Texte");
    QTest::newRow("vn imbriqué: seule la première fermeture") << QByteArray("110111111")
        << QByteArray("<span class=\"vn\">1<span>x</span>y</span>z")
        << QByteArray("y</span>z");
    QTest::newRow("note imbriquée retirée en entier") << QByteArray("111011111")
        << QByteArray("a<span class=\"note\">n<span class=\"x\">i</span>m</span>b")
        << QByteArray("ab");
    QTest::newRow("intro span, intro, note p") << QByteArray("111011111")
        << QByteArray("a<span class=\"intro\">i</span>b<intro>j</intro>c<p class=\"note\">k</p>d")
        << QByteArray("abcd");
    QTest::newRow("numéros de notes") << QByteArray("111101111")
        << QByteArray("mot<span class=\"nn\">a</span> suite") << QByteArray("mot suite");
    QTest::newRow("images") << QByteArray("111110111")
        << QByteArray("a<img src=\"x.png\">b<imgx>") << QByteArray("ab<imgx>");
    QTest::newRow("encadrés") << QByteArray("111111011")
        << QByteArray("a<box>x</box>b<span class=\"box\">y</span>c<p class=\"box\">z</p>d")
        << QByteArray("abcd");
    QTest::newRow("autres classes de p et span gardées") << QByteArray("000000000")
        << QByteArray("<p class=\"indent\">x</p><span class=\"wj\">y</span>")
        << QByteArray("<p class=\"indent\">x</p><span class=\"wj\">y</span>");
    QTest::newRow("lien référence retiré, texte gardé") << QByteArray("111111101")
        << QByteArray("voir <a class=\"ref\" href=\"r.php?v=LSG&r=JHN3.16\">Jn 3.16</a>.")
        << QByteArray("voir Jn 3.16.");
    QTest::newRow("lien référence gardé et réécrit") << tout
        << QByteArray("<a class=\"ref\" href=\"r.php?v=LSG&r=JHN3.16\">Jn 3.16</a>")
        << QByteArray("<a class=\"ref\" href=\"r*LSG*JHN3.16\">Jn 3.16</a>");
    QTest::newRow("classe pas en premier: jamais déballé") << QByteArray("111111100")
        << QByteArray("<a href=\"r.php?v=LSG&r=GEN1.1\" class=\"ref\">G</a>")
        << QByteArray("<a href=\"r*LSG*GEN1.1\" class=\"ref\">G</a>");
    QTest::newRow("lien glossaire retiré") << QByteArray("111111110")
        << QByteArray("<a class=\"glossaire\" href=\"h.php?c=STR&f=H7225\">commencement</a>")
        << QByteArray("commencement");
    QTest::newRow("lien Strong réécrit") << tout
        << QByteArray("<a class=\"glossaire\" href=\"h.php?c=STR&f=H7225\">x</a>")
        << QByteArray("<a class=\"glossaire\" href=\"h*STR*H7225\">x</a>");
    QTest::newRow("lien sans href copié entier") << tout
        << QByteArray("<a name=\"x\">y</a>") << QByteArray("<a name=\"x\">y</a>");
    QTest::newRow("attributs après href") << tout
        << QByteArray("<a href=\"g.php?v=KJV&g=Abba\" title=\"t\">y</a>")
        << QByteArray("<a href=\"g*KJV*Abba\" title=\"t\">y</a>");
    QTest::newRow("lien interne inchangé") << tout
        << QByteArray("<a href=\"index.html\">i</a>") << QByteArray("<a href=\"index.html\">i</a>");
    QTest::newRow("lien de verset: numéro retiré, tique gardée") << QByteArray("110111111")
        << QByteArray("<v/><a href=\"n*60*1*1*1\"><span class=\"vn\">1</span></a> \xE2\x9C\x93 Texte")
        << QByteArray("<v/><a href=\"n*60*1*1*1\"></a> \xE2\x9C\x93 Texte");
    QTest::newRow("lien référence sans fin de balise") << QByteArray("111111101")
        << QByteArray("x<a class=\"ref\" href=\"r.php") << QByteArray("x");
    QTest::newRow("lien référence sans </a>") << QByteArray("111111101")
        << QByteArray("x<a class=\"ref\">texte") << QByteArray("xtexte");
    QTest::newRow("href sans guillemet final") << tout
        << QByteArray("<a href=\"r.php?v=X") << QByteArray("<a href=\"r*X\"");
    QTest::newRow("lien sans fin de balise copié entier") << tout
        << QByteArray("<a href=\"r.php?v=X\" name=\"y") << QByteArray("<a href=\"r*X\" name=\"y");
    QTest::newRow("balise coupée en fin de source") << QByteArray("000000000")
        << QByteArray("a<span class=\"v") << QByteArray("a<span class=\"v");
    QTest::newRow("élément sans fermeture: le reste part") << QByteArray("111011111")
        << QByteArray("a<span class=\"note\">b<span>c</span>") << QByteArray("a");
    QTest::newRow("chevron seul") << tout << QByteArray("a < b <") << QByteArray("a < b <");
}

void TestFiltre::filtrer()
{
    QFETCH(QByteArray, options);
    QFETCH(QByteArray, source);
    QFETCH(QByteArray, attendu);
    QCOMPARE(data::Filtrer(source, options), attendu);
}

void TestFiltre::versetsGardesOuSupprimes()
{
    const QByteArray source = "<v/>Un <v/>Deux<v/";
    QCOMPARE(data::Filtrer(source, "111111111"), source);
    QCOMPARE(data::FiltrerVSlash(source, "111111111"), QByteArray("Un Deux<v/"));
}

void TestFiltre::sourceVide()
{
    QVERIFY(!data::Filtrer(QByteArray(), "111111111").isNull());
    QCOMPARE(data::Filtrer(QByteArray(), "111111111"), QByteArray(""));
    QCOMPARE(data::FiltrerVSlash(QByteArray(""), "000000000"), QByteArray(""));
}

void TestFiltre::optionsCourtes()
{
    // A missing option character keeps its element.
    QCOMPARE(data::Filtrer("<h1>T</h1><img x>", "0"), QByteArray("<img x>"));
    QCOMPARE(data::Filtrer("<h1>T</h1>", QByteArray()), QByteArray("<h1>T</h1>"));
}

void TestFiltre::substituer_data()
{
    QTest::addColumn<QByteArray>("href");
    QTest::addColumn<QByteArray>("attendu");
    QTest::newRow("référence") << QByteArray("r.php?v=LSG&r=JHN3.16") << QByteArray("r*LSG*JHN3.16");
    QTest::newRow("glossaire") << QByteArray("g.php?v=KJV&g=Abba") << QByteArray("g*KJV*Abba");
    QTest::newRow("strong") << QByteArray("h.php?c=STR&f=G3056") << QByteArray("h*STR*G3056");
    QTest::newRow("toutes les lettres") << QByteArray("c.php?a=1") << QByteArray("c*1");
    QTest::newRow("lettre d") << QByteArray("d.php?x=1") << QByteArray("d*1");
    QTest::newRow("lettre i") << QByteArray("i.php?x=1") << QByteArray("i*1");
    QTest::newRow("lettre k") << QByteArray("k.php?x=1") << QByteArray("k*1");
    QTest::newRow("lettre l") << QByteArray("l.php?x=1") << QByteArray("l*1");
    QTest::newRow("seul") << QByteArray("r.php?") << QByteArray("r");
    QTest::newRow("même clé deux fois") << QByteArray("r.php?v=A&v=B") << QByteArray("r*A*B");
    QTest::newRow("clé majuscule gardée") << QByteArray("r.php?V=A") << QByteArray("rV=A");
    QTest::newRow("minuscule suivie de = dans la valeur") << QByteArray("r.php?v=ab=c") << QByteArray("r*a*c");
    QTest::newRow("autre lettre") << QByteArray("x.php?v=A") << QByteArray("x.php?v=A");
    QTest::newRow("page") << QByteArray("index.html") << QByteArray("index.html");
    QTest::newRow("trop court") << QByteArray("r.php") << QByteArray("r.php");
    QTest::newRow("lien de verset") << QByteArray("n*60*1*1*1") << QByteArray("n*60*1*1*1");
    QTest::newRow("vide") << QByteArray("") << QByteArray("");
}

void TestFiltre::substituer()
{
    QFETCH(QByteArray, href);
    QFETCH(QByteArray, attendu);
    QCOMPARE(Substituer(href), attendu);
}

void TestFiltre::lienTropLong()
{
    // An href value is cut to its first 255 bytes before the rewriting.
    const QByteArray valeur = "r.php?v=" + QByteArray(300, 'x');
    const QByteArray sortie = data::Filtrer("<a href=\"" + valeur + "\">t</a>", "111111111");
    QCOMPARE(sortie, "<a href=\"r*" + QByteArray(255 - 8, 'x') + "\">t</a>");
}

QTEST_APPLESS_MAIN(TestFiltre)
#include "tst_filtre.moc"
