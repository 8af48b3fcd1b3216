// The comparison dialogs and the dialogs of a chapter beside one or two
// commentaries: presets, stored choices, the places shown, and the window
// "Afficher" opens; and the Bible-menu entries that open them.

#include "windows/reading/environnement.h"

#include "windows/comparison/dialtextecommentaire.h"
#include "windows/comparison/dialversions.h"
#include "windows/comparison/fencommentaires.h"
#include "windows/comparison/fenversions.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Where a widget stands in its grid: column and row.
QPoint Place(const QWidget* widget)
{
    // The widget's parent must lay it out in a QGridLayout. getItemPosition yields row before
    // column, so the point is built as x = column, y = row.
    auto* grille = qobject_cast<QGridLayout*>(widget->parentWidget()->layout());
    const int index = grille->indexOf(const_cast<QWidget*>(widget));
    int ligne, colonne, l, c;
    grille->getItemPosition(index, &ligne, &colonne, &l, &c);
    return QPoint(colonne, ligne);
}

// Collects the texts of the non-empty QLabel children in the order findChildren returns them; the
// tests compare this list with the dialog's labels in order.
QStringList Etiquettes(const QWidget* dialogue)
{
    QStringList textes;
    for (const QLabel* l : dialogue->findChildren<QLabel*>()) {
        if (!l->text().isEmpty())
            textes << l->text();
    }
    return textes;
}

// Versions 20 DBY, 24 WEB, 31 KJV, 60 LSG; commentaries 12 GIL, 26 SCO.
const QList<int> Versions = {20, 24, 31, 60};
// Combos list items in these orders: in a version combo index 1 is 24, 2 is 31 and 3 is 60, and in
// a commentary combo index 0 is 12.
const QList<int> Commentaires = {12, 26};

// The boxes of places 3 and 4 are remembered in static flags that outlive each dialog. A true flag
// means the box was unticked, so clearing them makes a new dialog start with both ticked.
void RemettreCases()
{
    Dial3Versions::flag_cocher3 = false;
    Dial4Versions::flag_cocher3 = false;
    Dial4Versions::flag_cocher4 = false;
}

} // namespace

class TestDialoguesComparaison : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init before each test function, so a box unticked in one test never reaches
    // the next.
    void init() { RemettreCases(); }

    // The three dialogs: their title, labels, places and presets.
    void construction_data()
    {
        QTest::addColumn<int>("places");
        QTest::addColumn<QString>("titre");
        QTest::addColumn<QStringList>("etiquettes");
        QTest::newRow("two") << 2 << "Comparer deux versions de la Bible"
                             << QStringList{"Version 1", "Version 2", "Livre", "Chapitre", "Filtre", "Affichage"};
        QTest::newRow("three") << 3 << QString::fromUtf8("Comparer jusqu'à trois versions de la Bible")
                               << QStringList{"Version 1", "Version 2", "Version 3", "Livre", "Chapitre", "Filtre",
                                              "Affichage"};
        QTest::newRow("four") << 4 << QString::fromUtf8("Comparer jusqu'à quatre versions de la Bible")
                              << QStringList{"Version 1", "Version 2", "Version 3", "Version 4", "Livre",
                                             "Chapitre", "Filtre", "Affichage"};
    }
    void construction()
    {
        QFETCH(int, places);
        QFETCH(QString, titre);
        QFETCH(QStringList, etiquettes);
        Environnement env(Versions);
        selections.selectedVersion = 60;
        selections.selectedVersion2 = 20;
        selections.selectedVersion3 = 24;
        selections.selectedVersion4 = 3;   // not installed: the first item, kept
        flag_interlineaire = true;
        std::unique_ptr<DialVersions> dialogue;
        // The dialog class is picked by the number of places; the checks then go through the
        // shared DialVersions accessors.
        if (places == 2)
            dialogue.reset(new Dial2Versions);
        else if (places == 3)
            dialogue.reset(new Dial3Versions);
        else
            dialogue.reset(new Dial4Versions);
        QCOMPARE(dialogue->windowTitle(), titre);
        QCOMPARE(Etiquettes(dialogue.get()), etiquettes);
        // The combos open on the stored versions: 60 for place 1 and 20 for place 2.
        QCOMPARE(dialogue->ComboPlace(1)->currentData().toInt(), 60);
        QCOMPARE(dialogue->ComboPlace(2)->currentData().toInt(), 20);
        if (places >= 3) {
            QCOMPARE(dialogue->ComboPlace(3)->currentData().toInt(), 24);
            QVERIFY(dialogue->CasePlace(3)->isChecked());
            // The third place's box sits in column 3, row 2 of its grid.
            QCOMPARE(Place(dialogue->CasePlace(3)), QPoint(3, 2));
        }
        if (places == 4) {
            QCOMPARE(dialogue->ComboPlace(4)->currentIndex(), 0);
            QVERIFY(dialogue->CasePlace(4)->isChecked());
        }
        // ComboPlace gives null for a place the dialog does not have.
        QVERIFY(!dialogue->ComboPlace(places + 1));
        // Showing the first item for the missing version 3 leaves the stored choice untouched.
        QCOMPARE(selections.selectedVersion4, 3);
        QVERIFY(dialogue->RadioInterlineaire()->isChecked());
        QVERIFY(!dialogue->RadioColonnes()->isChecked());
        // Afficher sits below the places at row places + 4, so row 6 for two versions and row 8
        // for four. It spans 3 columns with two places and 4 otherwise.
        QCOMPARE(Place(dialogue->BoutonAfficher()), QPoint(0, places + 4));
        auto* grille = qobject_cast<QGridLayout*>(dialogue->layout());
        int l, c, lignes, colonnes;
        grille->getItemPosition(grille->indexOf(dialogue->BoutonAfficher()), &l, &c, &lignes, &colonnes);
        QCOMPARE(colonnes, places == 2 ? 3 : 4);
    }

    // Versions 2 to 4 and the presentation are stored as soon as they
    // change; version 1 is never stored.
    void choixMemorises()
    {
        Environnement env(Versions);
        selections.selectedVersion = 31;
        Dial4Versions dialogue;
        dialogue.ComboPlace(1)->setCurrentIndex(0);
        dialogue.ComboPlace(2)->setCurrentIndex(1);
        dialogue.ComboPlace(3)->setCurrentIndex(2);
        dialogue.ComboPlace(4)->setCurrentIndex(3);
        // Index 0 on place 1 selects version 20, yet selectedVersion keeps 31. Places 2 to 4 store
        // 24, 31 and 60 at once.
        QCOMPARE(selections.selectedVersion, 31);
        QCOMPARE(selections.selectedVersion2, 24);
        QCOMPARE(selections.selectedVersion3, 31);
        QCOMPARE(selections.selectedVersion4, 60);
        // Each radio button writes flag_interlineaire as soon as it is checked.
        dialogue.RadioInterlineaire()->setChecked(true);
        QVERIFY(flag_interlineaire);
        dialogue.RadioColonnes()->setChecked(true);
        QVERIFY(!flag_interlineaire);
        // Neither a change of version 1 that holds the book nor one of
        // version 2 moves the book.
        selections.selectedLivre = 19;
        Dial2Versions autre;
        autre.ComboPlace(2)->setCurrentIndex(0);
        QCOMPARE(selections.selectedLivre, 19);
        autre.ComboPlace(1)->setCurrentIndex(1);
        QCOMPARE(selections.selectedLivre, 19);
    }

    // "Afficher" opens the window of the places shown, in their order.
    void afficher_data()
    {
        QTest::addColumn<int>("places");
        QTest::addColumn<bool>("troisieme");
        QTest::addColumn<bool>("quatrieme");
        QTest::addColumn<QString>("classe");
        QTest::addColumn<QVector<int>>("versions");
        QTest::newRow("two") << 2 << false << false << "Fen2Versions" << QVector<int>{31, 20};
        QTest::newRow("three") << 3 << true << false << "Fen3Versions" << QVector<int>{31, 20, 24};
        QTest::newRow("three, third unticked") << 3 << false << false << "Fen2Versions" << QVector<int>{31, 20};
        QTest::newRow("four") << 4 << true << true << "Fen4Versions" << QVector<int>{31, 20, 24, 60};
        QTest::newRow("four, fourth unticked") << 4 << true << false << "Fen3Versions" << QVector<int>{31, 20, 24};
        QTest::newRow("four, third unticked") << 4 << false << true << "Fen3Versions" << QVector<int>{31, 20, 60};
        QTest::newRow("four, both unticked") << 4 << false << false << "Fen2Versions" << QVector<int>{31, 20};
    }
    void afficher()
    {
        QFETCH(int, places);
        QFETCH(bool, troisieme);
        QFETCH(bool, quatrieme);
        QFETCH(QString, classe);
        QFETCH(QVector<int>, versions);
        Environnement env(Versions);
        selections.selectedVersion = 31;
        selections.selectedVersion2 = 20;
        selections.selectedVersion3 = 24;
        selections.selectedVersion4 = 60;
        selections.selectedLivre = 1;
        selections.selectedChapitre = 2;
        QPointer<DialVersions> dialogue;
        if (places == 2)
            dialogue = new Dial2Versions;
        else if (places == 3)
            dialogue = new Dial3Versions;
        else
            dialogue = new Dial4Versions;
        // WA_DeleteOnClose together with a QPointer lets the final QTRY_VERIFY see the dialog
        // deleted once Afficher closes it. QTRY waits through the event loop for that deferred
        // deletion.
        dialogue->setAttribute(Qt::WA_DeleteOnClose);
        dialogue->show();
        // Unticked places are dropped and the rest keep their order. For example, four places with
        // the third unticked open Fen3Versions on 31, 20, 60.
        if (places >= 3)
            dialogue->CasePlace(3)->setChecked(troisieme);
        if (places == 4)
            dialogue->CasePlace(4)->setChecked(quatrieme);
        dialogue->RadioInterlineaire()->setChecked(true);
        // With the third option unticked, the window is expected to get no notes and the filter
        // "111001111".
        dialogue->CaseOption(3)->setChecked(false);
        dialogue->BoutonAfficher()->click();
        auto* fenetre = env.FenetreSeule<FenVersions>();
        QVERIFY(fenetre);
        // The window class follows how many places are shown, not which dialog opened it, so a
        // four-place dialog with both boxes unticked opens Fen2Versions.
        QCOMPARE(fenetre->metaObject()->className(), classe.toLatin1().constData());
        QCOMPARE(fenetre->Versions(), versions);
        QCOMPARE(fenetre->Livre(), 1);
        QCOMPARE(fenetre->Chapitre(), 2);
        QVERIFY(fenetre->Interlineaire());
        QCOMPARE(fenetre->Notes(), 0);
        QCOMPARE(fenetre->Filtre(), QByteArray("111001111"));
        QTRY_VERIFY(!dialogue);
    }

    // Each dialog remembers its own boxes for the run.
    void casesMemorisees()
    {
        Environnement env(Versions);
        {
            Dial3Versions trois;
            trois.CasePlace(3)->setChecked(false);
        }
        // The flag is written while the dialog lives, so it is still true after destruction and
        // the next Dial3Versions opens with its third box unticked.
        QVERIFY(Dial3Versions::flag_cocher3);
        Dial3Versions trois;
        QVERIFY(!trois.CasePlace(3)->isChecked());
        Dial4Versions quatre;
        // Dial4Versions reads its own flags, so the Dial3Versions flag set above does not untick
        // its third box. Unticking its fourth box sets only flag_cocher4.
        QVERIFY(quatre.CasePlace(3)->isChecked());
        QVERIFY(quatre.CasePlace(4)->isChecked());
        quatre.CasePlace(4)->setChecked(false);
        QVERIFY(Dial4Versions::flag_cocher4);
        QVERIFY(!Dial4Versions::flag_cocher3);
    }

    // A full registry: the message, nothing opens, the dialog closes.
    void registrePlein()
    {
        Environnement env(Versions);
        QObject occupant;
        // Every slot of the two-version registry points at a placeholder, so no two-version window
        // can be registered.
        for (int i = 0; i < bureau::NombreEmplacements; ++i)
            fen_2versions[i] = &occupant;
        const int n = num_fenetre;
        // The third place unticked: the two-version registry is the one
        // needed, even though the three-version one has room.
        Dial3Versions::flag_cocher3 = true;
        QPointer<Dial3Versions> dialogue = new Dial3Versions;
        dialogue->setAttribute(Qt::WA_DeleteOnClose);
        dialogue->show();
        dialogue->BoutonAfficher()->click();
        QCOMPARE(env.messages, QStringList{QString::fromUtf8("DÉPASSEMENT NOMBRE DE FENÊTRES !")});
        // With the registry full, num_fenetre is not advanced and no subwindow is added.
        QCOMPARE(num_fenetre, n);
        QCOMPARE(env.SousFenetres().size(), 0);
        QTRY_VERIFY(!dialogue);
        // The registry slots point at a local object that dies with this test, so
        // InitialiserFenetres is called before leaving.
        bureau::InitialiserFenetres();
    }

    // The commentary dialogs: presets, stored choices and the window.
    void commentaires_data()
    {
        QTest::addColumn<int>("nombre");
        QTest::newRow("one") << 1;
        QTest::newRow("two") << 2;
    }
    void commentaires()
    {
        QFETCH(int, nombre);
        Environnement env(Versions, Commentaires);
        selections.selectedVersion = 31;
        selections.selectedCommentaire = 26;
        selections.selectedCommentaire2 = 9;   // not installed: the first item, kept
        selections.selectedLivre = 1;
        selections.selectedChapitre = 1;
        flag_interlineaire = true;
        QPointer<DialTexteCommentaire> dialogue;
        if (nombre == 1)
            dialogue = new Dial1Commentaire;
        else
            dialogue = new Dial2Commentaires;
        dialogue->setAttribute(Qt::WA_DeleteOnClose);
        dialogue->show();
        if (nombre == 1) {
            QCOMPARE(dialogue->windowTitle(), QString("Le texte biblique et un commentaire"));
            QCOMPARE(Etiquettes(dialogue), (QStringList{"Version", "Commentaire", "Livre", "Chapitre", "Filtre"}));
        } else {
            QCOMPARE(dialogue->windowTitle(), QString("Le texte biblique et deux commentaires"));
            QCOMPARE(Etiquettes(dialogue), (QStringList{"Version", "Commentaire 1", "Commentaire 2", "Livre",
                                                        "Chapitre", "Filtre"}));
            // Version 9 is not installed, so the second combo opens on its first item and the
            // stored 9 stays.
            QCOMPARE(dialogue->ComboCommentaire(2)->currentIndex(), 0);
            QCOMPARE(selections.selectedCommentaire2, 9);
        }
        QCOMPARE(dialogue->ComboCommentaire(1)->currentData().toInt(), 26);
        // The combo lists only the two installed commentaries.
        QCOMPARE(dialogue->ComboCommentaire(1)->count(), 2);
        dialogue->ComboCommentaire(1)->setCurrentIndex(0);
        QCOMPARE(selections.selectedCommentaire, 12);
        // Chapter index 1 is chapter 2, as the window then reports.
        dialogue->ComboChapitre()->setCurrentIndex(1);
        dialogue->BoutonAfficher()->click();
        auto* fenetre = env.FenetreSeule<FenCommentaires>();
        QVERIFY(fenetre);
        // With two commentaries both slots hold 12: the first combo was set to 12, and the second
        // still shows its first item, which is also 12.
        QCOMPARE(fenetre->Commentaires(), (nombre == 1 ? QVector<int>{12} : QVector<int>{12, 12}));
        QCOMPARE(fenetre->Version(), 31);
        QCOMPARE(fenetre->Chapitre(), 2);
        // Never the paragraph layout from a dialog.
        QVERIFY(!fenetre->Interlineaire());
        QTRY_VERIFY(!dialogue);
    }

    // The Bible-menu entries open the dialogs, centred over the main window.
    void entreesDuMenu_data()
    {
        QTest::addColumn<QString>("commande");
        QTest::addColumn<QString>("classe");
        QTest::newRow("two versions") << "Comparer2Versions" << "Dial2Versions";
        QTest::newRow("three versions") << "Comparer3Versions" << "Dial3Versions";
        QTest::newRow("four versions") << "Comparer4Versions" << "Dial4Versions";
        QTest::newRow("one commentary") << "UnCommentaire" << "Dial1Commentaire";
        QTest::newRow("two commentaries") << "DeuxCommentaires" << "Dial2Commentaires";
    }
    void entreesDuMenu()
    {
        QFETCH(QString, commande);
        QFETCH(QString, classe);
        Environnement env(Versions, Commentaires);
        // One command may have several actions. Each must be enabled, and triggering the first is
        // enough to open the dialog.
        const QList<QAction*> actions = env.principale->Actions(commande);
        QVERIFY(!actions.isEmpty());
        for (QAction* a : actions)
            QVERIFY(a->isEnabled());
        actions.first()->trigger();
        QWidget* dialogue = nullptr;
        // The dialog is found among the visible top-level widgets by class name, and it must be
        // window-modal.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->isVisible() && classe == w->metaObject()->className())
                dialogue = w;
        }
        QVERIFY(dialogue);
        QCOMPARE(dialogue->windowModality(), Qt::WindowModal);
    }
};

QTEST_MAIN(TestDialoguesComparaison)
#include "tst_dialogues.moc"
