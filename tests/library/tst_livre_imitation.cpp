#include "dossiers_test.h"
#include "library/catalogue_livres.h"
#include "library/pages_livre.h"
#include "modules/conteneur.h"
#include "modules/filtre.h"
#include "search/recherche_livre.h"
#include "windows/reading/core/liens.h"

#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

// The library book that the data step builds from its chapter texts:
// "L'Imitation de Jésus-Christ", book 315, read from a copy of the
// bundle's container.

class TestLivreImitation : public QObject {
    Q_OBJECT

    QTemporaryDir racine;
    static constexpr int Livre = 315;

private slots:
    void initTestCase();
    void pages();
    void index();
    void references_data();
    void references();
    void apostrophes();
    void signes();
    void rechercheLiensDesPages();
    void rechercheNotesDesPages_data();
    void rechercheNotesDesPages();
};

void TestLivreImitation::initTestCase()
{
    const QString conteneur = QStringLiteral(BUNDLE_RES_DIR "/livres/TK_IJC.xml");
    if (!QFileInfo::exists(conteneur))
        QSKIP("the library book was not built (python3 missing)");
    QVERIFY(PreparerDossiers(racine.path(), {"livres"}));
    QCOMPARE(data::NomFichierBook(Livre), resDir + "/livres/TK_IJC.xml");
    QVERIFY(QFile::copy(conteneur, data::NomFichierBook(Livre)));
    QVERIFY(data::BookDisponible(Livre));
}

void TestLivreImitation::pages()
{
    QCOMPARE(data::NombreChapitreBook(Livre), 116);
    for (int p = 0; p <= 116; ++p)
        QVERIFY2(!data::LireChapitreLivre(Livre, p).isEmpty(), qPrintable(QString::number(p)));
    QVERIFY(data::LireChapitreLivre(Livre, 117).isNull());
    QVERIFY(data::LireChapitreLivre(Livre, 1).startsWith("<h1>Préface</h1>"));
    QVERIFY(data::LireChapitreLivre(Livre, 116).contains("Livre quatrième, chapitre XVIII."));
}

void TestLivreImitation::index()
{
    // The index page links every page, in place.
    const QByteArray index = data::Filtrer(data::LireChapitreLivre(Livre, 0), "111111111");
    for (int p = 1; p <= 116; ++p)
        QVERIFY2(index.contains("href=\"l*" + QByteArray::number(p) + "\""), qPrintable(QString::number(p)));
    QVERIFY(index.contains("<h3>Livre quatrième. Du sacrement de l’Eucharistie</h3>"));
    const bibliotheque::LienPage lien = bibliotheque::LirePageLien(QUrl::fromLocalFile(resDir + "/l*116"), Livre, 116);
    QCOMPARE(lien.page, 116);
}

void TestLivreImitation::references_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QByteArray>("lien");
    QTest::newRow("proverbs, two verses") << 5 << QByteArray("<a class=\"ref\" href=\"r*LSG*PRO2.11-12\">Prov., II, 11 et 12</a>");
    // Psalms are renumbered from the Latin numbering.
    QTest::newRow("psalm") << 1 << QByteArray("<a class=\"ref\" href=\"r*LSG*PSA34.9\">Ps. XXXIII, 9</a>");
    QTest::newRow("ibid, same book") << 1 << QByteArray("<a class=\"ref\" href=\"r*LSG*SNG3.4\">Ibid., III, 4</a>");
    QTest::newRow("note call") << 5 << QByteArray("<a href=\"#note1\" id=\"appel1\">[1]</a>");
    // The edition's misprints, read as the passage quoted, the printed
    // words kept: the wise virgins, and the "Ibid." that follows.
    QTest::newRow("a book misprinted") << 110 << QByteArray("<a class=\"ref\" href=\"r*LSG*MAT25.4\">Luc., XXV, 4</a>");
    QTest::newRow("ibid after it") << 110 << QByteArray("<a class=\"ref\" href=\"r*LSG*MAT25.12\">Ibid., 12</a>");
}

void TestLivreImitation::references()
{
    QFETCH(int, page);
    QFETCH(QByteArray, lien);
    const QByteArray texte = data::Filtrer(data::LireChapitreLivre(Livre, page), "111111111");
    QVERIFY2(texte.contains(lien), texte.constData());
}

void TestLivreImitation::apostrophes()
{
    // Text outside the tags writes the typographic apostrophe.
    for (int p = 0; p <= 116; ++p) {
        QString texte = QString::fromUtf8(data::LireChapitreLivre(Livre, p));
        texte.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
        QVERIFY2(!texte.contains(QLatin1Char('\'')), qPrintable(QString::number(p)));
    }
    const find::RechercheLivre r = find::RechercherLivre(Livre, "homme", 1);
    QCOMPARE(int(r.issue), int(find::IssueRechercheLivre::Trouve));
    QVERIFY(r.page.contains("l’<font color=\"orangered\">homme</font>"));
}

void TestLivreImitation::signes()
{
    // The narrow no-break space before a sign, as the Bibles set it; the
    // search takes it as a blank, and finds the word before it.
    QVERIFY(data::LireChapitreLivre(Livre, 2).contains("des Saints\xe2\x80\xaf; et"));
    const find::RechercheLivre r = find::RechercherLivre(Livre, "Saints", 1);
    QCOMPARE(int(r.issue), int(find::IssueRechercheLivre::Trouve));
    QVERIFY(r.page.contains("<font color=\"orangered\">Saints</font>\xe2\x80\xaf; et"));
}

void TestLivreImitation::rechercheLiensDesPages()
{
    // The phrase "l'âme", found on the index page in the chapters' titles:
    // the result page, shown in another window than the book's, holds
    // their links naming the book, which open it at their page.
    const find::RechercheLivre r = find::RechercherLivre(Livre, QString::fromUtf8("l'âme"), 5);
    QCOMPARE(int(r.issue), int(find::IssueRechercheLivre::Trouve));
    QCOMPARE(r.total, qint64(92));
    QSet<int> pages;
    for (const data::LienTexte& l : data::LiensTexte(r.page)) {
        if (!l.valeur.startsWith("l*"))
            continue;
        const lien::Decision d = lien::Decider(lien::UrlDansPage(QString::fromUtf8(l.valeur)), "111111111");
        QCOMPARE(int(d.genre), int(lien::Genre::PageLivre));
        QVERIFY2(d.valide && d.message.isEmpty(), l.valeur.constData());
        QCOMPARE(d.module, Livre);
        QVERIFY2(d.page >= 1 && d.page <= 116, l.valeur.constData());
        pages << d.page;
    }
    QVERIFY2(pages.size() > 1, qPrintable(QString::number(pages.size())));
}

void TestLivreImitation::rechercheNotesDesPages_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<int>("option");

    QTest::newRow("l'âme") << QString::fromUtf8("l'âme") << 1;
    QTest::newRow("de l'âme, phrase") << QString::fromUtf8("de l'âme") << 5;
    QTest::newRow("charité") << QString::fromUtf8("charité") << 1;
    QTest::newRow("Dieu") << QStringLiteral("Dieu") << 1;
    QTest::newRow("croix, pluriel") << QStringLiteral("croix") << 3;
    QTest::newRow("aimer, verbe") << QStringLiteral("aimer") << 4;
    QTest::newRow("paix cœur, tous") << QString::fromUtf8("paix cœur") << 2;
    QTest::newRow("humil*") << QStringLiteral("humil*") << 1;
    QTest::newRow("la grâce de Dieu") << QString::fromUtf8("la grâce de Dieu") << 5;
}

// The result page gathers blocks of many pages, whose note calls and notes
// bear the same names from page to page ("#note1", "appel1"): each page's
// calls lead to its own notes, shown with the blocks found, and its notes
// back to its calls, as in the book's window.
void TestLivreImitation::rechercheNotesDesPages()
{
    QFETCH(QString, texte);
    QFETCH(int, option);

    const find::RechercheLivre r = find::RechercherLivre(Livre, texte, option);
    QCOMPARE(int(r.issue), int(find::IssueRechercheLivre::Trouve));
    // The page's text after its head, cut at each page's heading.
    const QByteArray corps = r.page.mid(r.page.indexOf("<body>"));
    const QRegularExpression entete(QStringLiteral("<h2>Page [^<]*</h2>"));
    const QRegularExpression ancre(QStringLiteral("\\s(id|name)=\"([^\"]*)\""));
    const QRegularExpression lien(QStringLiteral("href=\"#([^\"]*)\""));
    const QStringList pages = QString::fromUtf8(corps).split(entete);
    QVERIFY(pages.size() > 2);
    QSet<QString> toutes;
    int liens = 0;
    for (const QString& p : pages) {
        QSet<QString> noms;
        for (auto m = ancre.globalMatch(p); m.hasNext();) {
            const QString nom = m.next().captured(2);
            QVERIFY2(!toutes.contains(nom), qPrintable(nom));
            toutes << nom;
            noms << nom;
        }
        for (auto m = lien.globalMatch(p); m.hasNext();) {
            const QString cible = m.next().captured(1);
            QVERIFY2(noms.contains(cible), qPrintable(cible + QStringLiteral(" in ") + p.left(300)));
            ++liens;
        }
    }
    QVERIFY2(liens > 0, "no note call found");
}

QTEST_GUILESS_MAIN(TestLivreImitation)
#include "tst_livre_imitation.moc"
