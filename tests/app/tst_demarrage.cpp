#include "app/demarrage.h"
#include "runtime/globals.h"

#include "dossiers_test.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <climits>

class TestDemarrage : public QObject
{
    Q_OBJECT
private slots:
    void geometrie_data()
    {
        QTest::addColumn<QList<int>>("lue");       // x, y, width, height
        QTest::addColumn<QList<int>>("attendue");
        QTest::newRow("nothing stored: 9/10, centred") << QList<int>{0, 0, 0, 0}
                                                       << QList<int>{72, 45, 1296, 810};
        QTest::newRow("all stored") << QList<int>{100, 50, 1200, 700}
                                    << QList<int>{100, 50, 1200, 700};
        QTest::newRow("x 0 is unset") << QList<int>{0, 50, 1200, 700}
                                      << QList<int>{120, 50, 1200, 700};
        QTest::newRow("width 0, height 500") << QList<int>{0, 0, 0, 500}
                                             << QList<int>{72, 200, 1296, 500};
        QTest::newRow("wider than the screen") << QList<int>{0, 10, 2000, 700}
                                               << QList<int>{-280, 10, 2000, 700};
        QTest::newRow("huge numbers do not overflow") << QList<int>{0, 0, INT_MIN, INT_MAX}
                                                      << QList<int>{1073742544, (900 - INT_MAX) / 2, INT_MIN, INT_MAX};
    }
    void geometrie()
    {
        QFETCH(QList<int>, lue);
        QFETCH(QList<int>, attendue);
        ReinitialiserGlobales();
        largeur_ecran = 1440;
        hauteur_ecran = 900;
        x_fenetre = lue[0];
        y_fenetre = lue[1];
        largeur_fenetre = lue[2];
        hauteur_fenetre = lue[3];
        CompleterGeometrie();
        QCOMPARE((QList<int>{x_fenetre, y_fenetre, largeur_fenetre, hauteur_fenetre}), attendue);
    }

    // A stored rectangle that meets no screen is brought inside the first
    // (the primary screen's available area); one that meets a screen, even
    // in part or on the second screen, stays where the user left it.
    void ramenerDansEcran_data()
    {
        QTest::addColumn<QList<int>>("lue");       // x, y, width, height
        QTest::addColumn<QList<int>>("attendue");
        QTest::newRow("inside") << QList<int>{100, 50, 1200, 700} << QList<int>{100, 50, 1200, 700};
        QTest::newRow("half off the left edge") << QList<int>{-600, 50, 1200, 700}
                                                << QList<int>{-600, 50, 1200, 700};
        QTest::newRow("wider than the screen, centred") << QList<int>{-280, 10, 2000, 700}
                                                        << QList<int>{-280, 10, 2000, 700};
        QTest::newRow("on the second screen") << QList<int>{1500, 100, 800, 600} << QList<int>{1500, 100, 800, 600};
        QTest::newRow("ends of int") << QList<int>{INT_MIN, INT_MAX, 1200, 700} << QList<int>{0, 176, 1200, 700};
        QTest::newRow("ends of int, whole sizes") << QList<int>{INT_MAX, INT_MIN, INT_MAX, INT_MAX}
                                                  << QList<int>{0, 24, 1440, 852};
        QTest::newRow("just past the right edge") << QList<int>{1440 + 1024, 300, 400, 300}
                                                  << QList<int>{1040, 300, 400, 300};
        QTest::newRow("above the top, under the panel") << QList<int>{100, -800, 400, 300}
                                                        << QList<int>{100, 24, 400, 300};
        QTest::newRow("negative sizes") << QList<int>{-5000, -5000, -3, -7} << QList<int>{0, 24, 1, 1};
    }
    void ramenerDansEcran()
    {
        QFETCH(QList<int>, lue);
        QFETCH(QList<int>, attendue);
        // The primary screen less a panel of 24 pixels at the top, and a
        // second screen to its right.
        const QVector<QRect> zones = {QRect(0, 24, 1440, 852), QRect(1440, 0, 1024, 768)};
        int x = lue[0], y = lue[1], largeur = lue[2], hauteur = lue[3];
        RamenerDansEcran(x, y, largeur, hauteur, zones);
        QCOMPARE((QList<int>{x, y, largeur, hauteur}), attendue);

        // Without any screen nothing is known: nothing moves.
        int x0 = lue[0], y0 = lue[1], l0 = lue[2], h0 = lue[3];
        RamenerDansEcran(x0, y0, l0, h0, {});
        QCOMPARE((QList<int>{x0, y0, l0, h0}), lue);
    }

    // At the end of a run only the program's own files go: the pages named
    // after a window number and the style sheets named after a theme, a
    // font and a size. A page or a sheet of the user's beside them stays,
    // whatever its name ends in, as does everything in a subfolder.
    void nettoyageALaSortie_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<bool>("supprime");
        for (const char* nom : {"1.html", "12.html", "2147483647.html", "vm3_georgia_18.css", "beige_georgia_18.css",
                                "metal_bleu_verdana_72.css", "vm3_uni_arial_12.css"})
            QTest::newRow(nom) << QString(nom) << true;
        for (const char* nom : {"mapage.html", "a b.html", "index.html", "0.html", "012.html", "+12.html", "-3.html",
                                "12.5.html", ".html", "99999999999.html", "perso.css", "vm3_georgia_18.css.css",
                                "Vm3_georgia_18.css", "page.HTML", "feuille.CSS", "1.xml", "prefs.xml",
                                ".cachee.html", "texte.html.bak", "html/documentation.html",
                                "scripts/Horloge digitale (taille).html", "cartes/c.html", "bibliotheque/b.html",
                                "styles/s.css", "vm3/prefs.xml", "vm3/bibliotheque/index.html", "vm3/1.html",
                                // Names the sheet naming gives numbers out of range, which
                                // the program never writes: they can only be the user's.
                                "styles.css", "styles_georgia.css", "bois.css", "beige.css", "vm3.css",
                                "beige_georgia.css", "styles_georgia_18.css", "vm3_18.css"})
            QTest::newRow(nom) << QString(nom) << false;
    }
    void nettoyageALaSortie()
    {
        QFETCH(QString, nom);
        QFETCH(bool, supprime);
        QTemporaryDir racine;
        QVERIFY(PreparerDossiers(racine.path()));
        const QString res = racine.path() + "/Resources";
        QVERIFY(Ecrire(res + "/" + nom, "x"));
        if (!nom.contains('/'))
            QCOMPARE(FichierTemporaire(nom), supprime);
        SupprimerFichiersTemporaires();
        QCOMPARE(QFile::exists(res + "/" + nom), !supprime);
    }

    // What stands at a page's name but is no regular file of the
    // program's (a folder, a link to a record) is never deleted.
    void nettoyageSansSuivreNiVider()
    {
        QTemporaryDir racine;
        QVERIFY(PreparerDossiers(racine.path()));
        const QString res = racine.path() + "/Resources";
        QVERIFY(Ecrire(res + "/1.xml", "x"));
        QVERIFY(QDir().mkpath(res + "/3.html"));
        QVERIFY(QFile::link(res + "/1.xml", res + "/4.html"));
        SupprimerFichiersTemporaires();
        QVERIFY(QDir(res + "/3.html").exists());
        QVERIFY(QFileInfo(res + "/4.html").isSymLink());
        QVERIFY(QFile::exists(res + "/1.xml"));
    }
};

QTEST_GUILESS_MAIN(TestDemarrage)
#include "tst_demarrage.moc"
