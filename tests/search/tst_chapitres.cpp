// The chapters of a container read for many verses: each verse cut where the
// reader of one verse cuts it, from the chapter's markers found once.

#include "search/chapitres.h"

#include "index_test.h"

#include "model/livres.h"
#include "modules/lecteurs.h"

#include <QBuffer>
#include <QFile>
#include <QScopedPointer>
#include <QTemporaryDir>
#include <QtTest>

class TestChapitres : public QObject
{
    Q_OBJECT
private slots:
    void versets_data();
    void versets();
    void chapitreAbsent();
};

void TestChapitres::versets_data()
{
    QTest::addColumn<QByteArray>("chapitre");
    QTest::addColumn<bool>("surDisque");
    const QList<QPair<const char*, QByteArray>> chapitres = {
        {"marqueur en tête", QByteArray("<v/>a b<v/>c")},
        {"texte avant", QByteArray("<h2>Titre</h2>\n<p><v/>a<v/>b</p>")},
        {"marqueurs voisins", QByteArray("<v/><v/>x<v/>")},
        {"marqueur en fin", QByteArray("a<v/>b<v/>")},
        {"beaucoup de v", QByteArray("v<v<v/v>vv<v/>vive<vv/><v/>v/><v/")},
        {"balises", QByteArray("<p><v/><span class=\"vn\">1</span> <a href=\"v\">v</a></p>\n<p><v/>2</p>")},
        {"sans marqueur", QByteArray("<p>texte</p>")},
        {"court", QByteArray("<v/")},
        {"vide", QByteArray("")},
    };
    // From a container in memory, and from a container file, whose
    // chapters are read where they lie in it.
    for (const auto& c : chapitres) {
        QTest::newRow(c.first) << c.second << false;
        QTest::newRow(qPrintable(QString::fromUtf8(c.first) + " (fichier)")) << c.second << true;
    }
}

void TestChapitres::versets()
{
    QFETCH(QByteArray, chapitre);
    QFETCH(bool, surDisque);
    const int livre = 1;
    const QByteArray nom = data::NomFichierChapitre(livre, 1).toUtf8();
    QByteArray octets = ConstruireConteneur({}, {{nom, chapitre}}).octets;
    QBuffer tampon(&octets);
    QVERIFY(tampon.open(QIODevice::ReadOnly));
    QTemporaryDir dossier;
    const QString chemin = dossier.path() + QStringLiteral("/b.xml");
    QFile fichier(chemin);
    QVERIFY(fichier.open(QIODevice::WriteOnly));
    QCOMPARE(fichier.write(octets), qint64(octets.size()));
    fichier.close();
    QByteArray copie;
    {
        QScopedPointer<find::ChapitresConteneur> ouvert(surDisque ? new find::ChapitresConteneur(chemin)
                                                                  : new find::ChapitresConteneur(tampon));
        find::ChapitresConteneur& chapitres = *ouvert;
        // Every verse, in order and then back from the last: the cut is the
        // one of the one-verse reader, and a verse past the last marker is
        // none.
        copie = chapitres.Chapitre(livre, 1);
        QCOMPARE(copie, chapitre);
        QList<int> ordre;
        for (int v = 0; v <= 6; ++v)
            ordre << v;
        for (int v = 6; v >= 0; --v)
            ordre << v;
        for (const int v : ordre) {
            int debut = -1, fin = -1;
            const bool trouve = chapitres.Verset(livre, 1, v, debut, fin);
            const QByteArray attendu = data::CouperVerset(chapitre, v);
            QCOMPARE(trouve, !attendu.isNull());
            if (trouve) {
                QCOMPARE(chapitre.mid(debut, fin - debut), attendu);
                QCOMPARE(QByteArray(chapitres.Texte() + debut, fin - debut), attendu);
            }
        }
    }
    // The chapter given is a copy that outlives the container.
    QCOMPARE(copie, chapitre);
}

void TestChapitres::chapitreAbsent()
{
    // A chapter the container does not hold, between two that it holds: its
    // verses are none, and the markers of the others are found again.
    const QByteArray premier("<v/>a<v/>b"), troisieme("<v/>c");
    QByteArray octets = ConstruireConteneur({}, {{data::NomFichierChapitre(1, 1).toUtf8(), premier},
                                                 {data::NomFichierChapitre(1, 3).toUtf8(), troisieme}})
                            .octets;
    QBuffer tampon(&octets);
    QVERIFY(tampon.open(QIODevice::ReadOnly));
    find::ChapitresConteneur chapitres(tampon);
    int debut = -1, fin = -1;
    QVERIFY(chapitres.Verset(1, 1, 2, debut, fin));
    QCOMPARE(premier.mid(debut, fin - debut), QByteArray("<v/>b"));
    QVERIFY(!chapitres.Verset(1, 2, 1, debut, fin));
    QVERIFY(chapitres.Verset(1, 3, 1, debut, fin));
    QCOMPARE(troisieme.mid(debut, fin - debut), QByteArray("<v/>c"));
    QVERIFY(!chapitres.Verset(1, 3, 2, debut, fin));
    QVERIFY(chapitres.Verset(1, 1, 1, debut, fin));
    QCOMPARE(premier.mid(debut, fin - debut), QByteArray("<v/>a"));
}

QTEST_GUILESS_MAIN(TestChapitres)
#include "tst_chapitres.moc"
