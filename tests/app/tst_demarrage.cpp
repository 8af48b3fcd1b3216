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

    // The main window comes back whole on the screen it opens on (the one
    // its frame covers most; the primary when it meets none), frame
    // included, moved as little as it takes and cut only where it does not
    // fit: a window saved on a larger screen, or left past an edge, has its
    // edges and corners in reach again.
    void ramenerDansEcran_data()
    {
        QTest::addColumn<QList<int>>("lue");       // x, y, width, height
        QTest::addColumn<QList<int>>("cadre");     // left, top, right, bottom
        QTest::addColumn<QList<int>>("attendue");
        const QList<int> sans{0, 0, 0, 0}, openbox{1, 20, 1, 1}, large{4, 30, 4, 4};
        QTest::newRow("inside") << QList<int>{100, 50, 1200, 700} << sans << QList<int>{100, 50, 1200, 700};
        QTest::newRow("inside, with its frame") << QList<int>{100, 50, 1200, 700} << large
                                                << QList<int>{100, 50, 1200, 700};
        QTest::newRow("saved on a 2560-pixel screen") << QList<int>{128, 72, 2304, 1296} << sans
                                                      << QList<int>{0, 24, 1440, 852};
        QTest::newRow("saved on a 2560-pixel screen, with its frame") << QList<int>{128, 72, 2304, 1296} << openbox
                                                                      << QList<int>{0, 24, 1438, 831};
        QTest::newRow("as the start left it, then framed") << QList<int>{0, 24, 1440, 852} << openbox
                                                           << QList<int>{0, 24, 1438, 831};
        QTest::newRow("fits once moved: past the right edge") << QList<int>{500, 100, 1200, 700} << sans
                                                              << QList<int>{240, 100, 1200, 700};
        QTest::newRow("past the right edge by its frame") << QList<int>{236, 100, 1200, 700} << large
                                                          << QList<int>{232, 100, 1200, 700};
        QTest::newRow("past the bottom") << QList<int>{100, 600, 800, 400} << sans << QList<int>{100, 476, 800, 400};
        QTest::newRow("past the bottom by its title bar") << QList<int>{100, 476, 800, 400} << openbox
                                                          << QList<int>{100, 455, 800, 400};
        QTest::newRow("half off the left edge") << QList<int>{-600, 50, 1200, 700} << sans
                                                << QList<int>{0, 50, 1200, 700};
        QTest::newRow("wider than the screen, centred") << QList<int>{-280, 10, 2000, 700} << sans
                                                        << QList<int>{0, 24, 1440, 700};
        QTest::newRow("on the second screen") << QList<int>{1500, 100, 800, 600} << sans
                                              << QList<int>{1500, 100, 800, 600};
        QTest::newRow("across both, mostly on the second") << QList<int>{1300, 100, 800, 600} << sans
                                                           << QList<int>{1440, 100, 800, 600};
        QTest::newRow("across both, mostly on the first") << QList<int>{1000, 100, 800, 600} << sans
                                                          << QList<int>{640, 100, 800, 600};
        QTest::newRow("larger than the second screen, on it") << QList<int>{1500, 0, 1200, 900} << openbox
                                                              << QList<int>{1440, 0, 1022, 747};
        QTest::newRow("ends of int") << QList<int>{INT_MIN, INT_MAX, 1200, 700} << sans
                                     << QList<int>{0, 176, 1200, 700};
        QTest::newRow("ends of int, whole sizes") << QList<int>{INT_MAX, INT_MIN, INT_MAX, INT_MAX} << openbox
                                                  << QList<int>{0, 24, 1438, 831};
        QTest::newRow("just past the right edge") << QList<int>{1440 + 1024, 300, 400, 300} << sans
                                                  << QList<int>{1040, 300, 400, 300};
        QTest::newRow("above the top, under the panel") << QList<int>{100, -800, 400, 300} << sans
                                                        << QList<int>{100, 24, 400, 300};
        QTest::newRow("negative sizes") << QList<int>{-5000, -5000, -3, -7} << sans << QList<int>{0, 24, 1, 1};
        QTest::newRow("a frame larger than the screen") << QList<int>{10, 30, 800, 600} << QList<int>{800, 0, 800, 0}
                                                        << QList<int>{0, 30, 1, 600};
    }
    void ramenerDansEcran()
    {
        QFETCH(QList<int>, lue);
        QFETCH(QList<int>, cadre);
        QFETCH(QList<int>, attendue);
        // The primary screen less a panel of 24 pixels at the top, and a
        // second screen to its right.
        const QVector<QRect> zones = {QRect(0, 24, 1440, 852), QRect(1440, 0, 1024, 768)};
        const QMargins marges(cadre[0], cadre[1], cadre[2], cadre[3]);
        int x = lue[0], y = lue[1], largeur = lue[2], hauteur = lue[3];
        RamenerDansEcran(x, y, largeur, hauteur, zones, marges);
        QCOMPARE((QList<int>{x, y, largeur, hauteur}), attendue);
        // Whole on its screen, frame included.
        const QRect place(x, y, largeur + marges.left() + marges.right(), hauteur + marges.top() + marges.bottom());
        QVERIFY(zones.at(0).contains(place) || zones.at(1).contains(place) || largeur == 1);
        // Brought back once, it stays.
        RamenerDansEcran(x, y, largeur, hauteur, zones, marges);
        QCOMPARE((QList<int>{x, y, largeur, hauteur}), attendue);

        // Without any screen nothing is known: nothing moves.
        int x0 = lue[0], y0 = lue[1], l0 = lue[2], h0 = lue[3];
        RamenerDansEcran(x0, y0, l0, h0, {}, marges);
        QCOMPARE((QList<int>{x0, y0, l0, h0}), lue);
    }

    // The same on the screens of the issue: saved on a 2560 by 1440
    // screen, started on a smaller one, without a panel.
    void ecranPlusPetit_data()
    {
        QTest::addColumn<QRect>("ecran");
        QTest::addColumn<QList<int>>("attendue");
        QTest::newRow("1440 by 900") << QRect(0, 0, 1440, 900) << QList<int>{0, 0, 1440, 900};
        QTest::newRow("1366 by 768") << QRect(0, 0, 1366, 768) << QList<int>{0, 0, 1366, 768};
        QTest::newRow("1920 by 1080") << QRect(0, 0, 1920, 1080) << QList<int>{0, 0, 1920, 1080};
        QTest::newRow("2560 by 1440, where it was") << QRect(0, 0, 2560, 1440) << QList<int>{128, 72, 2304, 1296};
    }
    void ecranPlusPetit()
    {
        QFETCH(QRect, ecran);
        QFETCH(QList<int>, attendue);
        int x = 128, y = 72, largeur = 2304, hauteur = 1296;
        RamenerDansEcran(x, y, largeur, hauteur, {ecran});
        QCOMPARE((QList<int>{x, y, largeur, hauteur}), attendue);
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
