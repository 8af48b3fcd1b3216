// The Crampon's editor's words that close a passage (the note after the
// song of the three young men in Daniel 3, the pointers to the Greek
// fragments after the verses of Esther they follow), read in the Crampon
// that the build made: each stays with the verse it follows, in that
// verse's page and copy, after its words; the next verse's page and copy
// do not show it. A heading set there would head the next verse, as every
// reader takes the headings right before a verse's marker.

#include "pages/copie.h"
#include "pages/pagessimples.h"

#include "pages/pages_test.h"

#include <QFile>
#include <QtTest>

namespace {

const QByteArray F = "111111111";

} // namespace

class TestNotesEditeur : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void apresLeurVerset_data();
    void apresLeurVerset();

private:
    Ressources ressources;
    int crampon = 0;
};

void TestNotesEditeur::initTestCase()
{
    const QString module = QStringLiteral(BUNDLE_RES_DIR "/bibles/CRA.xml");
    if (!QFile::exists(module))
        QSKIP("no Crampon in the bundle (build the modules target first)");
    QVERIFY(ressources.installer());
    crampon = data::NumeroVersion("CRA");
    QVERIFY(QFile::link(module, data::NomFichierVersion(crampon)));
}

void TestNotesEditeur::apresLeurVerset_data()
{
    QTest::addColumn<QByteArray>("livre");
    QTest::addColumn<int>("chapitre");
    QTest::addColumn<int>("verset");
    QTest::addColumn<QByteArray>("fin");       // the last words of the verse
    QTest::addColumn<QByteArray>("note");      // the editor's words after it
    QTest::addColumn<QByteArray>("suivant");   // the first words of the next verse

    QTest::newRow("Daniel 3.90") << QByteArray("DAN") << 3 << 90 << QByteArray("car sa miséricorde dure à jamais.")
                                 << QByteArray("Le morceau qui se termine ici ne se trouve pas dans l’hébreu")
                                 << QByteArray("Alors le roi Nabuchodonosor fut dans la stupeur");
    QTest::newRow("Esther 3.13") << QByteArray("EST") << 3 << 13 << QByteArray("et qu’on pillât leurs biens.")
                                 << QByteArray("Voir le texte de l’édit, fragment IV, chapitre")
                                 << QByteArray("Une copie de l’édit");
    QTest::newRow("Esther 4.8") << QByteArray("EST") << 4 << 8 << QByteArray("pour son peuple.")
                                << QByteArray("Voir l’exhortation de Mardochée à Esther, fragment VI")
                                << QByteArray("Athach vint rapporter à Esther");
    QTest::newRow("Esther 8.12") << QByteArray("EST") << 8 << 12 << QByteArray("qui est le mois d’Adar.")
                                 << QByteArray("Voir le texte de l’édit, fragment VIII")
                                 << QByteArray("Une copie de l’édit");
}

void TestNotesEditeur::apresLeurVerset()
{
    QFETCH(QByteArray, livre);
    QFETCH(int, chapitre);
    QFETCH(int, verset);
    QFETCH(QByteArray, fin);
    QFETCH(QByteArray, note);
    QFETCH(QByteArray, suivant);
    const int l = data::NumeroLivre(livre);

    // The copies: the note after the verse's words, none in the next verse's.
    const QByteArray copie = data::CopieVerset(crampon, l, chapitre, verset).texte;
    QVERIFY2(copie.contains(fin) && copie.indexOf(note) > copie.indexOf(fin), copie.constData());
    const QByteArray copieSuivante = data::CopieVerset(crampon, l, chapitre, verset + 1).texte;
    QVERIFY2(copieSuivante.contains(suivant) && !copieSuivante.contains(note), copieSuivante.constData());
    // A passage over both sets it between them.
    const QByteArray passage = data::CopiePassage(crampon, l, chapitre, verset, chapitre, verset + 1).texte;
    QVERIFY2(passage.indexOf(fin) < passage.indexOf(note) && passage.indexOf(note) < passage.indexOf(suivant),
             passage.constData());

    // The verse pages.
    QVERIFY(data::AfficherVerset(crampon, l, chapitre, verset, F, QStringLiteral("1.html")));
    const QByteArray page = Ressources::page(QStringLiteral("1.html"));
    QVERIFY2(page.contains(fin) && page.indexOf(note) > page.indexOf(fin), page.constData());
    QVERIFY(data::AfficherVerset(crampon, l, chapitre, verset + 1, F, QStringLiteral("2.html")));
    const QByteArray pageSuivante = Ressources::page(QStringLiteral("2.html"));
    QVERIFY2(pageSuivante.contains(suivant) && !pageSuivante.contains(note), pageSuivante.constData());
}

QTEST_GUILESS_MAIN(TestNotesEditeur)
#include "tst_notes_editeur.moc"
