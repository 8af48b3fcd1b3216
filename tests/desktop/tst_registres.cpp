/*
 * Tests the window registries and the walks over them. Each registry is a set of numbered slots
 * holding QObject pointers. The Numero functions find the first free slot, and UpdateWindows,
 * UpdatePolices and UpdateWindowsNotes call into the occupied ones. FenetreEssai logs each call it
 * receives into journal, named after its registry class and slot, so the set and order of calls
 * can be compared. Before each case, init destroys the previous windows, clears the log and
 * empties every registry.
 */
#include "desktop/registres.h"
#include "runtime/globals.h"
#include "runtime/messages.h"

#include <QtTest>
#include <memory>
#include <vector>

namespace {

// What the walks called, in order: "<registry>:<slot>:<operation>".
QStringList journal;

// A registered window reduced to what the walks ask of it.
class FenetreEssai : public QObject, public bureau::FenetreInscrite
{
public:
    // objectName comes from Ouvrir, so each entry reads like "FenBook:0:page".
    void AfficherPage() override { journal << objectName() + ":page"; }
    void UpdatePolice() override { journal << objectName() + ":police"; }
};

} // namespace

class TestRegistres : public QObject
{
    Q_OBJECT

    std::vector<std::unique_ptr<QObject>> fenetres;

    // Creates a logging window owned by fenetres, names it after the registry's class and the
    // slot, and stores it in that slot, which is where the walks find it.
    QObject* Ouvrir(bureau::Registre r, int emplacement)
    {
        fenetres.push_back(std::make_unique<FenetreEssai>());
        QObject* f = fenetres.back().get();
        f->setObjectName(QString("%1:%2").arg(bureau::Descripteur(r).classe).arg(emplacement));
        bureau::Descripteur(r).fenetres[emplacement] = f;
        return f;
    }

private slots:
    void init()
    {
        // Destroying the previous case's windows comes before the registries are emptied.
        fenetres.clear();
        journal.clear();
        bureau::InitialiserFenetres();
    }

    // With all NombreEmplacements slots taken the answer is -1. Freeing slot 17 brings 17 back,
    // and the count then reads 1023 occupied slots.
    void premierEmplacementLibre()
    {
        QCOMPARE(bureau::NumeroFenetreChapitre(), 0);
        for (int i = 0; i < bureau::NombreEmplacements; ++i) {
            fenetres.push_back(std::make_unique<QObject>());
            fen_chapitre[i] = fenetres.back().get();
        }
        QCOMPARE(bureau::NumeroFenetreChapitre(), -1);
        // Independent registries: a full chapter registry does not stop a book window.
        QCOMPARE(bureau::NumeroFenetreLivre(), 0);
        fen_chapitre[17] = nullptr;
        QCOMPARE(bureau::NumeroFenetreChapitre(), 17);
        QCOMPARE(bureau::NombreFenetres(bureau::RegistreChapitre), 1023);
    }

    // Deleting the object frees slot 0 without touching the registry, so the slot follows the
    // object's destruction.
    void fenetreDetruiteLibereSonEmplacement()
    {
        auto* f = new QObject;
        fen_web[0] = f;
        QCOMPARE(bureau::NumeroFenetreWeb(), 1);
        delete f;
        QCOMPARE(bureau::NumeroFenetreWeb(), 0);
    }

    // InitialiserFenetres empties the registries but leaves num_fenetre and num_fen_book as they
    // were. ReinitialiserGlobales restores them for later cases.
    void initialisationVideToutSaufLesNumeros()
    {
        num_fenetre = 12;
        num_fen_book = 5;
        Ouvrir(bureau::RegistreBook, 3);
        Ouvrir(bureau::RegistreTitres, 0);
        bureau::InitialiserFenetres();
        QCOMPARE(bureau::NombreFenetres(bureau::RegistreBook), 0);
        QCOMPARE(bureau::NombreFenetres(bureau::RegistreTitres), 0);
        QCOMPARE(num_fenetre, 12);
        QCOMPARE(num_fen_book, 5);
        ReinitialiserGlobales();
    }

    void messageDeDepassement()
    {
        QString vu;
        // The handler takes the text instead of a box; an empty handler is installed afterwards.
        outils::InstallerGestionnaireMessage([&vu](const QString& t) { vu = t; });
        bureau::MessageDepassement();
        outils::InstallerGestionnaireMessage({});
        QCOMPARE(vu, QString::fromUtf8("DÉPASSEMENT NOMBRE DE FENÊTRES !"));
    }

    void rienAParcourirSansFenetre()
    {
        bureau::UpdateWindows();
        bureau::UpdatePolices();
        bureau::UpdateWindowsNotes();
        QVERIFY(journal.isEmpty());
    }

    // Calls go slot by slot in ascending order. Within slot 1, the Livre window is called before
    // the Chapitre one.
    void parcoursEmplacementParEmplacement()
    {
        Ouvrir(bureau::RegistreBook, 0);
        Ouvrir(bureau::RegistreChapitre, 1);
        Ouvrir(bureau::RegistreLivre, 1);
        Ouvrir(bureau::RegistreReference, 2);
        bureau::UpdateWindows();
        QCOMPARE(journal, (QStringList{"FenBook:0:page", "FenLivre:1:page", "FenChapitre:1:page",
                                       "FenReference:2:page"}));
    }

    // The rows set which walk reaches which registry. The web registry skips the page walk, note
    // preview, glossary and concordance skip the font walk, and only chapter, search hit and
    // section titles get the notes walk.
    void quelsRegistresChaqueParcoursVisite_data()
    {
        QTest::addColumn<int>("registre");
        QTest::addColumn<bool>("style");
        QTest::addColumn<bool>("police");
        QTest::addColumn<bool>("notes");
        QTest::newRow("chapter") << int(bureau::RegistreChapitre) << true << true << true;
        QTest::newRow("search hit") << int(bureau::RegistreRecherche) << true << true << true;
        QTest::newRow("section titles") << int(bureau::RegistreTitres) << true << true << true;
        QTest::newRow("dictionary entry") << int(bureau::RegistreDictionnaire) << true << true << false;
        QTest::newRow("grouped hits") << int(bureau::RegistreGroupe) << true << true << false;
        QTest::newRow("library book") << int(bureau::RegistreBook) << true << true << false;
        QTest::newRow("internet") << int(bureau::RegistreWeb) << false << true << false;
        QTest::newRow("note preview") << int(bureau::RegistreNoteHTMLNavigation) << true << false << false;
        QTest::newRow("glossary") << int(bureau::RegistreGlossaireNavigation) << true << false << false;
        QTest::newRow("concordance") << int(bureau::RegistreConcordance) << true << false << false;
    }
    void quelsRegistresChaqueParcoursVisite()
    {
        QFETCH(int, registre);
        QFETCH(bool, style);
        QFETCH(bool, police);
        QFETCH(bool, notes);
        // Slot 1023 is the last one counted in premierEmplacementLibre, so a walk that stops short
        // would miss it.
        Ouvrir(bureau::Registre(registre), 1023);
        bureau::UpdateWindows();
        QCOMPARE(journal.size(), style ? 1 : 0);
        journal.clear();
        bureau::UpdatePolices();
        QCOMPARE(journal.size(), police ? 1 : 0);
        journal.clear();
        bureau::UpdateWindowsNotes();
        QCOMPARE(journal.size(), notes ? 1 : 0);
    }

    // The same plain QObject sits in two registries; since it is no FenetreInscrite, neither walk
    // calls it.
    void objetSansOperations()
    {
        // Something registered that is not a reading window is passed over.
        fenetres.push_back(std::make_unique<QObject>());
        fen_web[0] = fenetres.back().get();
        fen_chapitre[0] = fenetres.back().get();
        bureau::UpdatePolices();
        bureau::UpdateWindows();
        QVERIFY(journal.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestRegistres)
#include "tst_registres.moc"
