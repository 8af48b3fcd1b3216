// The close protocol of the reading windows in its three branches (desktop
// save, end of the program, normal close), the window records they write,
// and the reopening of windows from those records, damaged ones included.

#include "windows/reading/environnement.h"

#include "desktop/enregistrements.h"
#include "desktop/restauration.h"
#include "model/livres.h"
#include "windows/reading/fenchapitre.h"
#include "windows/reading/fenlivre.h"
#include "windows/reading/fenverset.h"
#include "windows/reference/fenwebimprimer.h"

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QPointer>
#include <QSlider>

namespace {

// Opens one window of a kind, as its opener does.
FenLecture* Ouvrir(const QString& genre)
{
    if (genre == QLatin1String("chapitre"))
        return OuvrirFenChapitre(31, 19, 23, "111111111", 1, 1);
    if (genre == QLatin1String("livre"))
        return OuvrirFenLivre(31, 8, "111111111", 1, 1);
    if (genre == QLatin1String("verset"))
        return OuvrirFenVerset(31, 1, 1, 3, "111111111", 1, 1);
    return OuvrirIndexVersion(31);
}

// The record's tag lines without its geometry.
QByteArray Enregistrement(const QString& genre)
{
    if (genre == QLatin1String("chapitre"))
        return "<fenetre>chapitre</fenetre>\n<version>KJV</version>\n<livre>19</livre>\n<chapitre>23</chapitre>\n"
               "<filtre>111111111</filtre>\n<affichage>1</affichage>\n<notes>1</notes>\n";
    if (genre == QLatin1String("livre"))
        return "<fenetre>livre</fenetre>\n<version>KJV</version>\n<livre>8</livre>\n"
               "<filtre>111111111</filtre>\n<affichage>1</affichage>\n<notes>1</notes>\n";
    if (genre == QLatin1String("verset"))
        return "<fenetre>verset</fenetre>\n<version>KJV</version>\n<livre>1</livre>\n<chapitre>1</chapitre>\n"
               "<verset>3</verset>\n<filtre>111111111</filtre>\n<affichage>1</affichage>\n<notes>1</notes>\n";
    return "<fenetre>version</fenetre>\n<version>KJV</version>\n";
}

QByteArray Geometrie(const QRect& r)
{
    return "<x>" + QByteArray::number(r.x()) + "</x>\n<y>" + QByteArray::number(r.y()) + "</y>\n<width>"
        + QByteArray::number(r.width()) + "</width>\n<height>" + QByteArray::number(r.height()) + "</height>\n";
}

QMdiSubWindow* SousFenetre(QWidget* fenetre)
{
    return qobject_cast<QMdiSubWindow*>(fenetre->parentWidget());
}

void Detruire()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class TestFermeture : public QObject
{
    Q_OBJECT

    static void Genres()
    {
        QTest::addColumn<QString>("genre");
        QTest::newRow("chapter window") << "chapitre";
        QTest::newRow("book window") << "livre";
        QTest::newRow("verse window") << "verset";
        QTest::newRow("printable front page") << "version";
    }

private slots:
    // While a desktop is saved the window refuses the close, stays as it
    // is and appends its record with its own subwindow's geometry.
    void bureau_data() { Genres(); }
    void bureau()
    {
        QFETCH(QString, genre);
        Environnement env;
        // A second window, so that the geometry is that of the window's
        // own subwindow and not of the last one.
        QPointer<FenLecture> fenetre = Ouvrir(genre);
        QVERIFY(fenetre);
        OuvrirFenChapitre(31, 1, 1, "111111111", 1, 1);
        const QString page = fenetre->Page();
        SousFenetre(fenetre)->setGeometry(10, 20, 500, 300);

        QBuffer bureau;
        bureau.open(QIODevice::WriteOnly);
        file_desktop = &bureau;
        SousFenetre(fenetre)->close();
        file_desktop = nullptr;
        Detruire();

        QVERIFY(fenetre);
        QVERIFY(fenetre->isVisible());
        QCOMPARE(bureau.data(), Enregistrement(genre) + Geometrie(QRect(10, 20, 500, 300)));
        QVERIFY(env.Existe(page));
        QCOMPARE(env.SousFenetres().size(), 2);
    }

    // At the end of the program: page deleted, record file written (whole,
    // or the geometry added to the record written at opening), slot kept.
    void finDuProgramme_data() { Genres(); }
    void finDuProgramme()
    {
        QFETCH(QString, genre);
        Environnement env;
        FenLecture* fenetre = Ouvrir(genre);
        QVERIFY(fenetre);
        const int n = fenetre->Numero();
        const QString page = fenetre->Page();
        const int emplacement = fenetre->Emplacement();
        SousFenetre(fenetre)->setGeometry(30, 40, 600, 400);
        QVERIFY(env.Existe(page));

        closeWindows = true;
        SousFenetre(fenetre)->close();

        QVERIFY(!env.Existe(page));
        QCOMPARE(env.Lire(QString::number(n) + ".xml"), Enregistrement(genre) + Geometrie(QRect(30, 40, 600, 400)));
        if (emplacement >= 0)
            QCOMPARE(bureau::Descripteur(fenetre->Registre()).fenetres[emplacement].data(), fenetre);
    }

    // A close while the program goes on: page and record gone, slot freed
    // for the next window of the kind, window destroyed after its close,
    // window list rebuilt by the main window's timer.
    void fermetureNormale_data() { Genres(); }
    void fermetureNormale()
    {
        QFETCH(QString, genre);
        Environnement env;
        QPointer<FenLecture> fenetre = Ouvrir(genre);
        QVERIFY(fenetre);
        const int n = fenetre->Numero();
        const QString page = fenetre->Page();
        const int emplacement = fenetre->Emplacement();
        const bureau::Registre registre = fenetre->Registre();
        // The record file of a kind recorded at closing appears only at exit.
        QFile(env.Res() + "/" + QString::number(n) + ".xml").open(QIODevice::WriteOnly);
        QTRY_COMPARE(env.principale->ListeFenetres()->count(), 1);

        SousFenetre(fenetre)->close();
        QVERIFY(fenetre);   // not inside its own close
        Detruire();

        QVERIFY(!fenetre);
        QVERIFY(!env.Existe(page));
        QVERIFY(!env.Existe(QString::number(n) + ".xml"));
        if (emplacement >= 0) {
            QVERIFY(bureau::Descripteur(registre).fenetres[emplacement].isNull());
            QCOMPARE(bureau::PremierEmplacementLibre(registre), emplacement);
        }
        QTRY_COMPARE(env.principale->ListeFenetres()->count(), 0);
    }

    // A page shipped with the installation is kept by the window that
    // shows it; the sized copy the program made of one goes with it.
    void pagesFixes()
    {
        Environnement env;
        const QString fixe = env.Res() + "/scripts/Villes et villages d'Alsace.html";
        const QString copie = env.Res() + "/scripts/Horloge digitale (taille).html";
        QVERIFY(Ecrire(fixe, QByteArray()));
        QVERIFY(Ecrire(copie, QByteArray()));
        auto* fenetre = new FenWebImprimer("scripts/Villes et villages d'Alsace.html", 7);
        QCOMPARE(fenetre->windowTitle(), QString("sans titre (7)"));
        bureau::AjouterFenetre(fenetre);
        SousFenetre(fenetre)->close();
        QVERIFY(QFile::exists(fixe));
        auto* montrantCopie = new FenWebImprimer("scripts/Horloge digitale (taille).html", 8);
        bureau::AjouterFenetre(montrantCopie);
        SousFenetre(montrantCopie)->close();
        QVERIFY(!QFile::exists(copie));
    }

    // A window's state survives the end of the program: the record written
    // at exit reopens the same window, in the same place.
    void allerRetour()
    {
        Environnement env({20, 31, 60}, {26});
        FenChapitre* fenetre = OuvrirFenChapitre(31, 1, 1, "101111011", 1, 0);
        QVERIFY(fenetre);
        fenetre->Curseur()->setValue(data::NumeroChapitre(19, 23));
        fenetre->ComboVersion()->setCurrentIndex(2);           // version 60
        fenetre->ComboAffichage()->setCurrentIndex(4);         // the first commentary
        fenetre->CaseNotes()->setChecked(true);                // notes 2
        SousFenetre(fenetre)->setGeometry(15, 25, 640, 480);
        const int n = fenetre->Numero();

        closeWindows = true;
        SousFenetre(fenetre)->close();
        const QByteArray enregistrement = env.Lire(QString::number(n) + ".xml");
        QCOMPARE(enregistrement, QByteArray("<fenetre>chapitre</fenetre>\n<version>LSG</version>\n<livre>19</livre>\n"
                                            "<chapitre>23</chapitre>\n<filtre>101111011</filtre>\n"
                                            "<affichage>5</affichage>\n<notes>2</notes>\n")
                                     + Geometrie(QRect(15, 25, 640, 480)));
        Detruire();

        // The next start.
        closeWindows = false;
        bureau::InitialiserFenetres();
        bureau::RestaurerBureau();
        QVERIFY(!env.Existe(QString::number(n) + ".xml"));
        QCOMPARE(env.SousFenetres().size(), 1);
        auto* rouverte = qobject_cast<FenChapitre*>(env.SousFenetres().first()->widget());
        QVERIFY(rouverte);
        QCOMPARE(rouverte->Version(), 60);
        QCOMPARE(rouverte->Livre(), 19);
        QCOMPARE(rouverte->Chapitre(), 23);
        QCOMPARE(rouverte->Affichage(), 5);
        QCOMPARE(rouverte->Notes(), 2);
        QCOMPARE(rouverte->Filtre(), QByteArray("101111011"));
        QVERIFY(rouverte->CaseNotes()->isChecked());
        QCOMPARE(rouverte->Curseur()->value(), data::NumeroChapitre(19, 23));
        QCOMPARE(env.SousFenetres().first()->geometry(), QRect(15, 25, 640, 480));
        QCOMPARE(fen_chapitre[rouverte->Emplacement()].data(), rouverte);
        // The page was composed beside the first commentary before the
        // window was built.
        QVERIFY(env.Lire(rouverte->Page()).contains("Scofield"));
    }

    // Records from an old or damaged file reopen a sound window or nothing,
    // and never index a table with a number out of range.
    void enregistrementsEndommages_data()
    {
        QTest::addColumn<QByteArray>("enregistrement");
        QTest::addColumn<QString>("classe");     // empty: nothing opens
        QTest::addColumn<QList<int>>("position"); // version, book, chapter, verse, display code
        QTest::addColumn<QByteArray>("filtre");
        QTest::addColumn<QRect>("geometrie");   // invalid: left to the area's own limits

        const QByteArray c = "<fenetre>chapitre</fenetre>\n";
        const QRect defaut(1, 1, 800, 644);
        QTest::newRow("nothing but the kind: defaults")
            << c << "FenChapitre" << QList<int>{60, 1, 1, 1, 1} << QByteArray("111111111") << defaut;
        QTest::newRow("book past the model")
            << c + "<version>KJV</version>\n<livre>999</livre>\n<chapitre>3</chapitre>\n" << "FenChapitre"
            << QList<int>{31, 1, 3, 1, 1} << QByteArray("111111111") << defaut;
        QTest::newRow("negative book") << c + "<livre>-5</livre>\n" << "FenChapitre" << QList<int>{60, 1, 1, 1, 1}
                                       << QByteArray("111111111") << defaut;
        QTest::newRow("chapter past the book")
            << c + "<livre>1</livre>\n<chapitre>51</chapitre>\n" << "FenChapitre" << QList<int>{60, 1, 1, 1, 1}
            << QByteArray("111111111") << defaut;
        QTest::newRow("huge numbers")
            << c + "<livre>99999999999999</livre>\n<chapitre>-99999999999</chapitre>\n<x>99999999999</x>\n"
                   "<width>-5</width>\n"
            << "FenChapitre" << QList<int>{60, 1, 1, 1, 1} << QByteArray("111111111")
            << QRect();
        QTest::newRow("damaged options") << c + "<filtre>1x1</filtre>\n" << "FenChapitre"
                                         << QList<int>{60, 1, 1, 1, 1} << QByteArray("111111111") << defaut;
        QTest::newRow("options too long") << c + "<filtre>1111111111111111</filtre>\n" << "FenChapitre"
                                          << QList<int>{60, 1, 1, 1, 1} << QByteArray("111111111") << defaut;
        QTest::newRow("display code past the commentaries")
            << c + "<affichage>99</affichage>\n" << "FenChapitre" << QList<int>{60, 1, 1, 1, 99}
            << QByteArray("111111111") << defaut;
        QTest::newRow("negative display code")
            << c + "<affichage>-3</affichage>\n" << "FenChapitre" << QList<int>{60, 1, 1, 1, -3}
            << QByteArray("111111111") << defaut;
        QTest::newRow("version that names nothing")
            << c + "<version>../../etc</version>\n" << "FenChapitre" << QList<int>{60, 1, 1, 1, 1}
            << QByteArray("111111111") << defaut;
        // A value runs to the next '<': the last one, without it, is lost.
        QTest::newRow("tags without their end") << c + "<livre>19\n<chapitre>23" << "FenChapitre"
                                                << QList<int>{60, 19, 1, 1, 1} << QByteArray("111111111") << defaut;
        QTest::newRow("verse past the chapter")
            << QByteArray("<fenetre>verset</fenetre>\n<livre>19</livre>\n<chapitre>23</chapitre>\n<verset>500</verset>\n")
            << "FenVerset" << QList<int>{60, 19, 23, 1, 1} << QByteArray("111111111") << defaut;
        QTest::newRow("verse record, notes off")
            << QByteArray("<fenetre>verset</fenetre>\n<notes>0</notes>\n") << "FenVerset"
            << QList<int>{60, 1, 1, 1, 1} << QByteArray("111001111") << defaut;
        QTest::newRow("book record past the model")
            << QByteArray("<fenetre>livre</fenetre>\n<livre>75</livre>\n") << "FenLivre" << QList<int>{60, 1, 1, 1, 1}
            << QByteArray("111111111") << defaut;
        QTest::newRow("front page of a version not installed")
            << QByteArray("<fenetre>version</fenetre>\n<version>XYZ</version>\n") << QString() << QList<int>{}
            << QByteArray() << QRect();
        QTest::newRow("front page of an unknown commentary")
            << QByteArray("<fenetre>commentaire</fenetre>\n<commentaire>../x</commentaire>\n") << QString()
            << QList<int>{} << QByteArray() << QRect();
        QTest::newRow("unknown kind") << QByteArray("<fenetre>inconnu</fenetre>\n") << QString() << QList<int>{}
                                      << QByteArray() << QRect();
        QTest::newRow("no kind line") << QByteArray("<livre>1</livre>\n") << QString() << QList<int>{}
                                      << QByteArray() << QRect();
    }
    void enregistrementsEndommages()
    {
        QFETCH(QByteArray, enregistrement);
        QFETCH(QString, classe);
        QFETCH(QList<int>, position);
        QFETCH(QByteArray, filtre);
        QFETCH(QRect, geometrie);
        Environnement env;
        const int numero = num_fenetre;
        bureau::AfficherFichier(enregistrement);
        if (classe.isEmpty()) {
            QCOMPARE(env.SousFenetres().size(), 0);
            QCOMPARE(num_fenetre, numero);
            QVERIFY(!env.Existe(QString::number(numero) + ".xml"));
            return;
        }
        QCOMPARE(env.SousFenetres().size(), 1);
        auto* fenetre = qobject_cast<FenLecture*>(env.SousFenetres().first()->widget());
        QVERIFY(fenetre);
        QCOMPARE(QString(fenetre->metaObject()->className()), classe);
        QCOMPARE(fenetre->Version(), position.at(0));
        if (auto* f = qobject_cast<FenChapitre*>(fenetre)) {
            QCOMPARE(f->Livre(), position.at(1));
            QCOMPARE(f->Chapitre(), position.at(2));
            QCOMPARE(f->Curseur()->value(), data::NumeroChapitre(position.at(1), position.at(2)));
        } else if (auto* f = qobject_cast<FenVerset*>(fenetre)) {
            QCOMPARE(f->Livre(), position.at(1));
            QCOMPARE(f->Chapitre(), position.at(2));
            QCOMPARE(f->Verset(), position.at(3));
        } else if (auto* f = qobject_cast<FenLivre*>(fenetre)) {
            QCOMPARE(f->Livre(), position.at(1));
        }
        QCOMPARE(fenetre->Affichage(), position.at(4));
        QCOMPARE(fenetre->Filtre(), filtre);
        if (geometrie.isValid())
            QCOMPARE(env.SousFenetres().first()->geometry(), geometrie);
        QCOMPARE(num_fenetre, numero + 1);
        // A code that shows nothing keeps the window as it is when asked to
        // recompose.
        fenetre->AfficherPage();
    }

    // A front-page record without its commentary reopens commentary 2, the
    // kind's default, and records it again under that number.
    void pageDeCommentaireParDefaut()
    {
        Environnement env({31}, {2, 26});
        const int numero = num_fenetre;
        bureau::AfficherFichier("<fenetre>commentaire</fenetre>\n");
        QCOMPARE(env.SousFenetres().size(), 1);
        QCOMPARE(bureau::SansGeometrie(env.Lire(QString::number(numero) + ".xml")),
                 "<fenetre>commentaire</fenetre>\n<commentaire>" + data::AbbreviationCommentaire(2).toUtf8()
                     + "</commentaire>\n");
    }

    // With every slot of the chapter registry taken, a record reopens
    // nothing and says so.
    void registrePlein()
    {
        Environnement env;
        QObject occupant;
        for (int i = 0; i < bureau::NombreEmplacements; ++i)
            fen_chapitre[i] = &occupant;
        const int numero = num_fenetre;
        bureau::AfficherFichier("<fenetre>chapitre</fenetre>\n<livre>19</livre>\n");
        QCOMPARE(env.messages, QStringList{QString::fromUtf8("DÉPASSEMENT NOMBRE DE FENÊTRES !")});
        QCOMPARE(env.SousFenetres().size(), 0);
        QCOMPARE(num_fenetre, numero);
        QVERIFY(!env.Existe(QString::number(numero) + ".html"));
        QCOMPARE(num_fen_chapitre, -1);
        bureau::InitialiserFenetres();
    }
};

QTEST_MAIN(TestFermeture)
#include "tst_fermeture.moc"
