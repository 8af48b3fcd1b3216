// The promise page and copy, and the draw of a promise at random: every
// promise has an even chance, promise 867 included.

#include "library/promesses.h"

#include "model/references.h"
#include "runtime/messages.h"

#include "library/lectures_test.h"

#include <QtTest>

#include <cstdlib>

namespace {

// The first value of the generator that draws promise n.
qint64 PremiereValeur(int n)
{
    // Checks the random draw of a promise and the two outputs built from a promise number: the
    // HTML page that AfficherPromesse writes and the plain copy that TextePromesse returns.
    // initTestCase installs the resources. It registers a KJV module holding every chapter any
    // promise cites and a WEB module holding only Genesis 1, and it routes runtime messages into
    // the messages list. init empties that list and deletes promesse.html before each test, so
    // each page check reads only its own output. The draw tests pin TiragePromesse to fixed
    // generator values and to the exact boundaries PremiereValeur computes, which assume RAND_MAX
    // is 2^31 − 1.
    const qint64 valeurs = qint64(RAND_MAX) + 1;
    // Gives the ceiling of (n − 1) · 2^31 / NombrePromesses, in 64 bits because valeurs is qint64.
    // With 867 promises, 2^31 = 867 · 2476913 + 77. So PremiereValeur(1) is 0 and
    // PremiereValeur(2) is 2476914, the smallest value whose scaled position reaches 1.
    return ((n - 1) * valeurs + data::NombrePromesses - 1) / data::NombrePromesses;
}

} // namespace

class TestPromesses : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void tirage_data();
    void tirage();
    void tirageEquitable();
    void tirageAuHasard();
    void page();
    void pageListe();
    void pageLivreUnChapitre();
    void pageTitreAvecEspace();
    void pageVersionSansLeLivre();
    void numeroZero();
    void numeroHorsTable_data();
    void numeroHorsTable();
    void copie();
    void copieHorsTable();

private:
    Ressources ressources;
    QStringList messages;
};

void TestPromesses::initTestCase()
{
    QVERIFY(ressources.installer());
    // The expected promises in tirage_data, such as 2^30 giving 434, hold only for a generator
    // range of exactly 2^31 values.
    QVERIFY(RAND_MAX == 2147483647);
    // Every chapter a promise names, so that any promise drawn has its text.
    QList<Ressources::ChapitreSource> chapitres;
    QSet<QByteArray> vus;
    // Builds a key from book code and chapter: "COL1.14" gives code "COL", chapter 1 and key
    // "COL1". A code ends in a letter and a chapter is all digits, so two chapters never share a
    // key and each chapter is added once.
    for (int n = 1; n <= data::NombrePromesses; ++n) {
        const QByteArray r = data::ReferencePromesse(n);
        const QByteArray code = NomLivreReference(r);
        const int livre = data::NumeroLivre(code);
        // Takes the text after the code up to the first '.', so "2PE2.3,4,10" yields chapter 2
        // whatever verse form follows.
        const int chapitre = r.mid(code.size()).split('.').first().toInt();
        const QByteArray cle = code + QByteArray::number(chapitre);
        if (vus.contains(cle))
            continue;
        vus << cle;
        chapitres.append({livre, chapitre, ChapitreNomme(code, chapitre, data::NombreVersets(livre, chapitre))});
    }
    QVERIFY(Ressources::bible(KJV, chapitres));
    // WEB gets Genesis 1 alone, so pageVersionSansLeLivre and copie see a version that lacks
    // Colossians.
    QVERIFY(Ressources::bible(WEB, {{1, 1, ChapitreNomme("GEN", 1, 31)}}));
    // Collects each message text so numeroHorsTable can check that exactly one message was raised.
    outils::InstallerGestionnaireMessage([this](const QString& texte) { messages << texte; });
}

void TestPromesses::init()
{
    messages.clear();
    // Deleting the page lets numeroHorsTable's null check show that a failed call wrote nothing.
    Ressources::effacer("promesse.html");
}

void TestPromesses::tirage_data()
{
    QTest::addColumn<qint64>("valeur");
    QTest::addColumn<int>("promesse");
    QTest::newRow("0") << qint64(0) << 1;
    QTest::newRow("1") << qint64(1) << 1;
    // 2^30 is half the range: 2^30 · 867 / 2^31 = 433.5, which falls in promise 434.
    QTest::newRow("2^30") << qint64(1 << 30) << 434;
    QTest::newRow("RAND_MAX - 1") << qint64(RAND_MAX) - 1 << 867;
    QTest::newRow("RAND_MAX") << qint64(RAND_MAX) << 867;
    QTest::newRow("début de 2") << PremiereValeur(2) << 2;
    // PremiereValeur(2) − 1 = 2476913 is the last value of promise 1.
    QTest::newRow("fin de 1") << PremiereValeur(2) - 1 << 1;
    QTest::newRow("début de 867") << PremiereValeur(867) << 867;
    QTest::newRow("fin de 866") << PremiereValeur(867) - 1 << 866;
    // Values the generator never gives stay within the table.
    QTest::newRow("négatif") << qint64(-5) << 1;
    QTest::newRow("au-delà") << qint64(RAND_MAX) * 4 << 867;
}

void TestPromesses::tirage()
{
    QFETCH(qint64, valeur);
    QFETCH(int, promesse);
    QCOMPARE(data::TiragePromesse(valeur), promesse);
}

// Each promise takes as many values of the generator as any other, give or
// take one.
void TestPromesses::tirageEquitable()
{
    const qint64 valeurs = qint64(RAND_MAX) + 1;
    qint64 moins = valeurs, plus = 0;
    for (int n = 1; n <= data::NombrePromesses; ++n) {
        const qint64 debut = PremiereValeur(n);
        // The last promise ends where the range ends, at 2^31 exclusive.
        const qint64 fin = n == data::NombrePromesses ? valeurs : PremiereValeur(n + 1);
        QCOMPARE(data::TiragePromesse(debut), n);
        QCOMPARE(data::TiragePromesse(fin - 1), n);
        moins = qMin(moins, fin - debut);
        plus = qMax(plus, fin - debut);
    }
    QVERIFY(plus - moins <= 1);
    // Since 2^31 = 867 · 2476913 + 77, every width is 2476913 or 2476914, so the narrowest must
    // equal the floor.
    QCOMPARE(moins, valeurs / data::NombrePromesses);
}

void TestPromesses::tirageAuHasard()
{
    // Draws from the real generator, so only the range can be checked here, not the spread.
    for (int k = 0; k < 1000; ++k) {
        const int n = data::TirerPromesse();
        QVERIFY(n >= 1 && n <= data::NombrePromesses);
    }
}

void TestPromesses::page()
{
    QByteArray reference;
    // 2 is in the table, so numero must come back unchanged and the reference is filled in.
    qint64 numero = 2;
    QVERIFY(data::AfficherPromesse(KJV, reference, "111111111", numero, "promesse.html"));
    QCOMPARE(reference, QByteArray("COL1.14"));
    QCOMPARE(numero, qint64(2));
    // The page runs in this order: the shared head, a title of reference, version and
    // "(promesse)", the version as h1, the theme in italics as h3, the reference as h1, then the
    // verse as VersetFiltre renders it.
    QCOMPARE(Ressources::page("promesse.html"),
             Tete + "<title>Colossiens 1.14 (King James Version (1769)) (promesse)</title>\n</head>\n<body>\n"
                    "<h1>King James Version (1769)</h1>\n"
                    "<h3><i>Le sang de Jésus nous purifie du péché</i></h3>\n"
                    "<h1>Colossiens 1.14</h1>"
                 + VersetFiltre(KJV, 59, 1, 14, " COL1.14 ") + "\n</body>\n</html>");
}

// Promise 822 lists three verses: one block each.
void TestPromesses::pageListe()
{
    QByteArray reference;
    qint64 numero = 822;
    QVERIFY(data::AfficherPromesse(KJV, reference, "111111111", numero, "promesse.html"));
    const QByteArray page = Ressources::page("promesse.html");
    QVERIFY(page.contains("<title>2 Pierre 2.3,4,10 (King James Version (1769)) (promesse)</title>"));
    const int a = page.indexOf("<h1>2 Pierre 2.3</h1>");
    const int b = page.indexOf("<h1>2 Pierre 2.4</h1>");
    const int c = page.indexOf("<h1>2 Pierre 2.10</h1>");
    // a > 0 also shows that the first heading was found, since indexOf gives −1 when it is absent.
    // The headings follow the order of the list.
    QVERIFY(a > 0 && a < b && b < c);
    QVERIFY(page.contains(" 2PE2.3 ") && page.contains(" 2PE2.4 ") && page.contains(" 2PE2.10 "));
    // Verse 5 lies between 4 and 10 but is not cited, so a list must not be read as a run.
    QVERIFY(!page.contains(" 2PE2.5 "));
}

// Jude has one chapter: the title keeps 1.24, the heading shows 24 alone.
void TestPromesses::pageLivreUnChapitre()
{
    QByteArray reference;
    qint64 numero = 93;
    QVERIFY(data::AfficherPromesse(KJV, reference, "111111111", numero, "promesse.html"));
    const QByteArray page = Ressources::page("promesse.html");
    QVERIFY(page.contains("<title>Jude 1.24 (King James Version (1769)) (promesse)</title>"));
    QVERIFY(page.contains("<h1>Jude 24</h1>"));
}

void TestPromesses::pageTitreAvecEspace()
{
    QByteArray reference;
    qint64 numero = 660;
    QVERIFY(data::AfficherPromesse(KJV, reference, "111111111", numero, "promesse.html"));
    // Promise 660's theme holds the entity "&nbsp;". It must reach the page as written, not
    // escaped again, just before the reference heading.
    QVERIFY(Ressources::page("promesse.html")
                .contains("<h3><i>Une bonne réputation&nbsp;: est-ce important ?</i></h3>\n<h1>Proverbes 22.1</h1>"));
}

// A version whose module lacks the promise's book: the theme, then the
// verse's heading and the sentence that says so.
void TestPromesses::pageVersionSansLeLivre()
{
    QByteArray reference;
    qint64 numero = 2;
    QVERIFY(data::AfficherPromesse(WEB, reference, "111111111", numero, "promesse.html"));
    const QByteArray page = Ressources::page("promesse.html");
    // QVERIFY2 prints the whole page when its end differs.
    QVERIFY2(page.endsWith("<h3><i>Le sang de Jésus nous purifie du péché</i></h3>\n<h1>Colossiens 1.14</h1>"
                           "<p>La version « World English Bible (2000) » ne contient pas le verset « Colossiens "
                           "1.14 ».</p>\n\n</body>\n</html>"),
             page.constData());
}

// Number 0 draws a promise, stores it and shows it; the stored number
// gives the same page again.
void TestPromesses::numeroZero()
{
    QByteArray reference;
    qint64 numero = 0;
    QVERIFY(data::AfficherPromesse(KJV, reference, "111111111", numero, "promesse.html"));
    QVERIFY(numero >= 1 && numero <= data::NombrePromesses);
    QCOMPARE(reference, data::ReferencePromesse(numero));
    const QByteArray premiere = Ressources::page("promesse.html");
    QVERIFY(premiere.contains(data::TitrePromesse(numero)));
    // The second call passes the drawn number back, so it must show that promise rather than draw
    // again.
    const qint64 tire = numero;
    QVERIFY(data::AfficherPromesse(KJV, reference, "111111111", numero, "promesse.html"));
    QCOMPARE(numero, tire);
    QCOMPARE(Ressources::page("promesse.html"), premiere);
}

void TestPromesses::numeroHorsTable_data()
{
    QTest::addColumn<qint64>("numero");
    QTest::newRow("868") << qint64(868);
    QTest::newRow("-1") << qint64(-1);
    // 2^32 + 2 would be promise 2 if cut to 32 bits. It must be rejected whole.
    QTest::newRow("2^32 + 2") << qint64(4294967298LL);
}

void TestPromesses::numeroHorsTable()
{
    QFETCH(qint64, numero);
    QByteArray reference(13, '\0');
    reference.clear();
    const qint64 avant = numero;
    // On failure, numero and reference stay as they were and only this one message is emitted.
    QVERIFY(!data::AfficherPromesse(KJV, reference, "111111111", numero, "promesse.html"));
    QCOMPARE(messages, QStringList{"NOM DE LIVRE INCORRECT !"});
    QCOMPARE(numero, avant);
    QVERIFY(reference.isEmpty());
    QVERIFY(Ressources::page("promesse.html").isNull());
}

void TestPromesses::copie()
{
    // The copy puts <<< >>> around the version and the reference and < > around the theme. A blank
    // line follows each header except the reference, which the verse text follows directly.
    const QByteArray copie = data::TextePromesse(KJV, 2);
    QVERIFY(copie.startsWith("<<<King James Version (1769)>>>\n\n<Le sang de Jésus nous purifie du péché>\n\n"
                             "<<<Colossiens 1.14>>>"));
    QVERIFY(copie.contains("COL1.14"));
    // As on the page, the theme's "&nbsp;" is kept verbatim.
    QVERIFY(data::TextePromesse(KJV, 660).startsWith(
        "<<<King James Version (1769)>>>\n\n<Une bonne réputation&nbsp;: est-ce important ?>\n\n<<<Proverbes 22.1>>>"));
    // A version whose module lacks the book: the headers and the
    // sentence of the page.
    QCOMPARE(data::TextePromesse(WEB, 2),
             QByteArray("<<<World English Bible (2000)>>>\n\n<Le sang de Jésus nous purifie du péché>\n\n"
                        "<<<Colossiens 1.14>>>La version « World English Bible (2000) » ne contient pas le verset "
                        "« Colossiens 1.14 »."));
}

void TestPromesses::copieHorsTable()
{
    // Unlike AfficherPromesse, TextePromesse does not draw on 0: both 0 and 868 give a null array.
    QVERIFY(data::TextePromesse(KJV, 868).isNull());
    QVERIFY(data::TextePromesse(KJV, 0).isNull());
}

QTEST_GUILESS_MAIN(TestPromesses)
#include "tst_promesses.moc"
