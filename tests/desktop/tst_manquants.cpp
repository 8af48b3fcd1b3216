// The modules a window record names and what keeps them from being read:
// the window of a module taken away, emptied or replaced by something that
// is no file says so, in French, naming the module and its file, and never
// waits on a pipe put in a module's place.

#include "desktop/manquants.h"

#include "desktop/enregistrements.h"
#include "runtime/globals.h"

#include "dossiers_test.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// How a module's file is left for a case.
enum class Place { Installe, Absent, Vide, Tube, Dossier, LienMort, Interdit };

// Clears whatever sits at the path, then leaves it in the requested state. It returns false when a
// setup step fails, so the caller's QVERIFY stops the case.
bool Preparer(const QString& chemin, Place place)
{
    // Both removals are needed: an earlier case may have left a file, a pipe, a link or a folder
    // at this path.
    QFile::remove(chemin);
    QDir(chemin).removeRecursively();
    switch (place) {
    case Place::Installe: return Ecrire(chemin, "<toc>un module</toc>");
    case Place::Absent: return true;
    case Place::Vide: return Ecrire(chemin, QByteArray());
    // A named pipe with mode 0600. Opening it for reading would block until a writer appears.
    case Place::Tube: return ::mkfifo(QFile::encodeName(chemin).constData(), 0600) == 0;
    case Place::Dossier: return QDir().mkpath(chemin);
    // The link targets chemin + ".parti", which nothing creates, so it points to nothing.
    case Place::LienMort: return QFile::link(chemin + ".parti", chemin);
    case Place::Interdit:
        // Mode 0 denies reading to everyone but root, which is why etatDuFichier skips this row
        // under uid 0.
        return Ecrire(chemin, "<toc>un module</toc>") && ::chmod(QFile::encodeName(chemin).constData(), 0) == 0;
    }
    // Reached only for a value outside the enumerators.
    return false;
}

} // namespace

// Lets Place serve as a QTest data column.
Q_DECLARE_METATYPE(Place)

class TestManquants : public QObject
{
    Q_OBJECT

    QTemporaryDir racine;

    // Every module the cases name, installed.
    void ToutInstaller()
    {
        // A failed QVERIFY inside this helper returns from the helper only. The failure is
        // recorded, but the calling case keeps running.
        for (const char* f : {"bibles/KJV.xml", "bibles/DBY.xml", "commentaires/SCO.xml", "dictionnaires/DIC.xml",
                              "livres/JA_TVR.xml"})
            QVERIFY(Preparer(resDir + "/" + f, Place::Installe));
    }

private slots:
    void initTestCase()
    {
        // The four module folders are made once for the whole class. Each case puts back the files
        // it changed.
        QVERIFY(PreparerDossiers(racine.path(), {"bibles", "commentaires", "dictionnaires", "livres"}));
    }

    // The expected EtatModule is stored as int. A dangling link counts as absent, while a pipe and
    // a folder both count as not a regular file.
    void etatDuFichier_data()
    {
        QTest::addColumn<Place>("place");
        QTest::addColumn<int>("etat");
        QTest::newRow("installé") << Place::Installe << int(bureau::EtatModule::Lisible);
        QTest::newRow("absent") << Place::Absent << int(bureau::EtatModule::Absent);
        QTest::newRow("lien vers rien") << Place::LienMort << int(bureau::EtatModule::Absent);
        QTest::newRow("vide") << Place::Vide << int(bureau::EtatModule::Vide);
        QTest::newRow("tube") << Place::Tube << int(bureau::EtatModule::PasUnFichier);
        QTest::newRow("dossier") << Place::Dossier << int(bureau::EtatModule::PasUnFichier);
        QTest::newRow("illisible") << Place::Interdit << int(bureau::EtatModule::Illisible);
    }

    void etatDuFichier()
    {
        QFETCH(Place, place);
        QFETCH(int, etat);
        if (place == Place::Interdit && ::geteuid() == 0)
            QSKIP("every file can be read by root");
        // Only KJV's file is varied; the rest of the folder is left alone.
        const QString chemin = resDir + "/bibles/KJV.xml";
        // A pipe is looked at, never opened: nothing waits on it, which
        // the watch of the pipe would see.
        std::unique_ptr<FifoSurveillee> tube;
        // For the pipe row the path is emptied first, and FifoSurveillee then creates and watches
        // the pipe itself. cree says whether that worked.
        if (place == Place::Tube) {
            QVERIFY(Preparer(chemin, Place::Absent));
            tube = std::make_unique<FifoSurveillee>(chemin);
            QVERIFY(tube->cree);
        } else {
            QVERIFY(Preparer(chemin, place));
        }
        // The state must be found without opening the pipe: Debloquee turns true only once
        // something has opened it.
        QCOMPARE(int(bureau::EtatFichierModule(chemin)), etat);
        if (tube)
            QVERIFY(!tube->Debloquee());
        // The watcher goes before reinstalling, so later cases find a regular file at the path.
        tube.reset();
        Preparer(chemin, Place::Installe);
    }

    // Each row gives a record, the module file removed before the call, and the exact notice
    // expected. An empty notice means nothing is named, and ModuleIllisible must then be false.
    void avisDesGenres_data()
    {
        QTest::addColumn<QByteArray>("enregistrement");
        QTest::addColumn<QString>("fichier");  // the module taken away
        QTest::addColumn<QString>("avis");

        // Every single-module notice ends with this sentence; plusieursModules shows the form used
        // for several.
        const QString fin = " n'est pas installé : cette fenêtre ne peut pas en montrer le texte.";
        QTest::newRow("chapitre") << QByteArray("<fenetre>chapitre</fenetre>\n<version>KJV</version>\n<livre>43</livre>\n")
                                  << "bibles/KJV.xml"
                                  << "Le module « King James Version (1769) » (bibles/KJV.xml)" + fin;
        QTest::newRow("deuxième de deux versions")
            << QByteArray("<fenetre>2versions</fenetre>\n<version1>KJV</version1>\n<version2>DBY</version2>\n")
            << "bibles/DBY.xml" << "Le module « Darby (1885) » (bibles/DBY.xml)" + fin;
        QTest::newRow("recherche")
            << QByteArray("<fenetre>recherche</fenetre>\n<mot>lumière</mot>\n<version>DBY</version>\n")
            << "bibles/DBY.xml" << "Le module « Darby (1885) » (bibles/DBY.xml)" + fin;
        // The histogram keeps its version by number.
        QTest::newRow("histogramme") << QByteArray("<fenetre>histogramme</fenetre>\n<version>31</version>\n")
                                     << "bibles/KJV.xml"
                                     << "Le module « King James Version (1769) » (bibles/KJV.xml)" + fin;
        // The record names both a version and a commentary, but only the commentary's file is
        // removed, so only it is named.
        QTest::newRow("commentaire d'un chapitre")
            << QByteArray("<fenetre>1commentaire</fenetre>\n<version>KJV</version>\n<commentaire>SCO</commentaire>\n")
            << "commentaires/SCO.xml"
            << "Le module « Scofield Reference Notes (1917) » (commentaires/SCO.xml)" + fin;
        QTest::newRow("entrée de dictionnaire")
            << QByteArray("<fenetre>entree_dictionnaire</fenetre>\n<dictionnaire>DIC</dictionnaire>\n")
            << "dictionnaires/DIC.xml" << "Le module « Dictionnaires combinés » (dictionnaires/DIC.xml)" + fin;
        // With type 2, the version tag SCO is looked up among the commentaries, under
        // commentaires/.
        QTest::newRow("glossaire d'un commentaire")
            << QByteArray("<fenetre>glossaire_navigation</fenetre>\n<type>2</type>\n<version>SCO</version>\n")
            << "commentaires/SCO.xml"
            << "Le module « Scofield Reference Notes (1917) » (commentaires/SCO.xml)" + fin;
        QTest::newRow("livre de la bibliothèque")
            << QByteArray("<fenetre>book</fenetre>\n<livre>JA_TVR</livre>\n") << "livres/JA_TVR.xml"
            << "Le livre « Traité de la vérité de la religion chrétienne » (livres/JA_TVR.xml)" + fin;
        // A tag missing names nothing: its reader takes a default, or the
        // first module installed.
        QTest::newRow("livre par défaut") << QByteArray("<fenetre>book</fenetre>\n") << "livres/JA_TVR.xml"
                                          << QString();
        // XYZ matches no module, so taking KJV away changes nothing for this record.
        QTest::newRow("version inconnue")
            << QByteArray("<fenetre>chapitre</fenetre>\n<version>XYZ</version>\n") << "bibles/KJV.xml" << QString();
        // Nothing of it is missing, or it names no module at all.
        QTest::newRow("tout installé")
            << QByteArray("<fenetre>chapitre</fenetre>\n<version>KJV</version>\n") << QString() << QString();
        // An html window names no module, even with KJV gone.
        QTest::newRow("page html") << QByteArray("<fenetre>html</fenetre>\n<fichier>html/a.html</fichier>\n")
                                   << "bibles/KJV.xml" << QString();
        // A name no catalog knows: no module could ever be put back.
        QTest::newRow("commentaire inconnu")
            << QByteArray("<fenetre>entree_commentaire</fenetre>\n<commentaire>ZZZ</commentaire>\n")
            << "commentaires/SCO.xml" << QString();
        // An unknown kind names nothing, even though its version tag holds KJV.
        QTest::newRow("genre inconnu") << QByteArray("<fenetre>inconnu</fenetre>\n<version>KJV</version>\n")
                                       << "bibles/KJV.xml" << QString();
    }

    void avisDesGenres()
    {
        QFETCH(QByteArray, enregistrement);
        QFETCH(QString, fichier);
        QFETCH(QString, avis);
        // Everything is reinstalled first, since the previous row removed a file; then only this
        // row's file is taken away.
        ToutInstaller();
        if (!fichier.isEmpty())
            QVERIFY(Preparer(resDir + "/" + fichier, Place::Absent));
        QCOMPARE(bureau::AvisModules(enregistrement), avis);
        // ModuleIllisible must agree with whether a notice exists at all.
        QCOMPARE(bureau::ModuleIllisible(enregistrement), !avis.isEmpty());
    }

    // KJV appears twice in the record but is named once. Parts are joined with " ; ", the second
    // starting with lowercase "le", and the closing sentence is shared once at the end.
    void plusieursModules()
    {
        // Each module once, in the record's order, each with what it lacks.
        ToutInstaller();
        QVERIFY(Preparer(resDir + "/bibles/KJV.xml", Place::Vide));
        QVERIFY(Preparer(resDir + "/bibles/DBY.xml", Place::Tube));
        const QByteArray e = "<fenetre>3versions</fenetre>\n<version1>KJV</version1>\n<version2>DBY</version2>\n"
                             "<version3>KJV</version3>\n";
        QCOMPARE(bureau::ModulesNommes(e).size(), 2);
        QCOMPARE(bureau::AvisModules(e),
                 QString("Le module « King James Version (1769) » (bibles/KJV.xml) est vide ; le module « Darby "
                         "(1885) » (bibles/DBY.xml) n'est pas un fichier ordinaire : cette fenêtre ne peut pas en "
                         "montrer le texte."));
        // Puts KJV back as a file, which also removes the DBY pipe, so later cases start from
        // installed modules.
        ToutInstaller();
    }

    // The x, y, width and height tags are dropped with their values, however often and wherever
    // they appear, along with a newline that follows them. An unclosed tag is cut to the end of
    // the record.
    void sansGeometrie_data()
    {
        QTest::addColumn<QByteArray>("enregistrement");
        QTest::addColumn<QByteArray>("attendu");
        QTest::newRow("à la fin") << QByteArray("<fenetre>web</fenetre>\n<url>a</url>\n<x>1</x>\n<y>2</y>\n"
                                                "<width>3</width>\n<height>4</height>\n")
                                  << QByteArray("<fenetre>web</fenetre>\n<url>a</url>\n");
        QTest::newRow("deux fois, mêlées") << QByteArray("<fenetre>web</fenetre>\n<x>1</x>\n<url>a</url>\n<x>5</x>\n"
                                                         "<height>4</height>")
                                           << QByteArray("<fenetre>web</fenetre>\n<url>a</url>\n");
        QTest::newRow("sur une ligne") << QByteArray("<fenetre>web</fenetre><url>a</url><x>1</x><y>2</y>")
                                       << QByteArray("<fenetre>web</fenetre><url>a</url>");
        QTest::newRow("sans fermeture") << QByteArray("<fenetre>web</fenetre>\n<width>3")
                                        << QByteArray("<fenetre>web</fenetre>\n");
        QTest::newRow("sans géométrie") << QByteArray("<fenetre>modules</fenetre>\n")
                                        << QByteArray("<fenetre>modules</fenetre>\n");
    }

    void sansGeometrie()
    {
        QFETCH(QByteArray, enregistrement);
        QFETCH(QByteArray, attendu);
        QCOMPARE(bureau::SansGeometrie(enregistrement), attendu);
    }
};

// Runs the class without a GUI application.
QTEST_GUILESS_MAIN(TestManquants)
#include "tst_manquants.moc"
