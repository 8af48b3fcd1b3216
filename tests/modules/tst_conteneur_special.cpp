// A FIFO, a device or a folder where a module's container should be: every
// reader refuses it at once, as it refuses a missing or damaged container,
// instead of waiting for a writer that never comes or reading without end.

#include "library/catalogue_livres.h"
#include "model/catalogues.h"
#include "modules/compilateur.h"
#include "modules/conteneur.h"
#include "modules/lecteurs.h"
#include "runtime/globals.h"
#include "runtime/messages.h"
#include "search/chapitres.h"
#include "search/recherche.h"
#include "tools/export.h"

#include "dossiers_test.h"

#include <QScopedPointer>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

namespace {

enum Nature { Fifo, Dossier, Peripherique };

struct Lecture {
    const char* nom;
    // The container it reads.
    std::function<QString()> chemin;
    // True when it gave the result of a container that cannot be read.
    std::function<bool()> refusee;
};

int Version()
{
    return data::NumeroVersion("KJV");
}

QString CheminVersion()
{
    return data::NomFichierVersion(Version());
}

bool Rien(const QString& texte, int option)
{
    QStringList mots, refs;
    return !find::Rechercher(Version(), texte, option, 1, mots, refs) && refs.isEmpty();
}

const QList<Lecture>& Lectures()
{
    static const QList<Lecture> lectures = {
        {"chapitre", CheminVersion, [] { return data::LireChapitre(CheminVersion(), 1, 1).isNull(); }},
        {"chapitre avec ses liens", CheminVersion,
         [] { return data::LireChapitreVersets(CheminVersion(), 1, 1).isNull(); }},
        {"livre", CheminVersion, [] { return data::LireLivre(CheminVersion(), 1).isEmpty(); }},
        {"entrée", CheminVersion, [] { return data::LireFichier(CheminVersion(), "index.html").isNull(); }},
        {"chapitres d'une recherche", CheminVersion,
         [] { return !find::ChapitresConteneur(CheminVersion()).Valide(); }},
        {"recherche d'un mot", CheminVersion, [] { return Rien("light", 1); }},
        {"phrase exacte", CheminVersion, [] { return Rien("of the", 5); }},
        {"préfixe", CheminVersion, [] { return Rien("lig*", 1); }},
        {"concordance", CheminVersion, [] { return !find::Concordance(Version(), "concordance.html"); }},
        {"export HTML", CheminVersion,
         [] {
             return !data::ExporterHTML(Version())
                 && outils::DernierMessage() == QStringLiteral("Cette bible n'est pas disponible !");
         }},
        {"décompilation", CheminVersion,
         [] {
             int nombre = -1;
             return !outils::DecompilerArchive(CheminVersion(), resDir + "/sortie", nombre) && nombre == 0;
         }},
        {"taille des versions", CheminVersion, [] { return data::TailleVersions() == 0; }},
        {"articles d'un dictionnaire", [] { return data::NomFichierDictionnaire(1); },
         [] { return data::NomsFichiersDictionnaire(1).isEmpty(); }},
        {"page d'un livre de la bibliothèque", [] { return data::NomFichierBook(1); },
         [] { return data::LireChapitreLivre(1, 0).isNull(); }},
    };
    return lectures;
}

} // namespace

class TestConteneurSpecial : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(racine.isValid());
        QVERIFY(PreparerDossiers(racine.path(), {"bibles", "dictionnaires", "livres"}));
        outils::InstallerGestionnaireMessage([](const QString&) {});
    }

    void cleanupTestCase() { outils::InstallerGestionnaireMessage({}); }

    // Whatever a row put in a module's place goes, even when it failed.
    void cleanup()
    {
        for (const QString& chemin : {CheminVersion(), data::NomFichierDictionnaire(1), data::NomFichierBook(1)}) {
            const QFileInfo reste(chemin);
            if (reste.isDir() && !reste.isSymLink())
                QDir(chemin).removeRecursively();
            else
                QFile::remove(chemin);
        }
    }

    void refusee_data()
    {
        QTest::addColumn<int>("nature");
        QTest::addColumn<int>("lecture");
        const QList<QPair<const char*, Nature>> natures = {
            {"FIFO", Fifo}, {"dossier", Dossier}, {"périphérique", Peripherique}};
        for (const auto& n : natures)
            for (int l = 0; l < Lectures().size(); ++l)
                QTest::newRow(qPrintable(QString::fromUtf8(n.first) + ", " + QString::fromUtf8(Lectures().at(l).nom)))
                    << int(n.second) << l;
    }

    void refusee()
    {
        QFETCH(int, nature);
        QFETCH(int, lecture);
        const Lecture& l = Lectures().at(lecture);
        const QString chemin = l.chemin();
        QScopedPointer<FifoSurveillee> fifo;
        if (nature == Fifo) {
            fifo.reset(new FifoSurveillee(chemin));
            QVERIFY(fifo->cree);
        } else if (nature == Dossier) {
            QVERIFY(QDir().mkpath(chemin));
        } else {
            // A link to a device that never ends.
            QVERIFY(QFile::link("/dev/zero", chemin));
        }
        outils::EffacerDernierMessage();
        // A reader held by the FIFO is let go and named by the watch; one
        // that read the device without end would never come back, and the
        // test's time limit would end it.
        const bool refus = l.refusee();
        if (fifo)
            QVERIFY2(!fifo->Debloquee(), "the reader waited on the FIFO");
        fifo.reset();
        QVERIFY(refus);
    }

private:
    QTemporaryDir racine;
};

QTEST_GUILESS_MAIN(TestConteneurSpecial)
#include "tst_conteneur_special.moc"
