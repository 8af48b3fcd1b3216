// The selection dialogs, the quick book picker, the chapter grid and the
// verse actions popup: their presets from the current selections, what
// they store back, and the windows they open.

#include "windows/reading/environnement.h"
#include "ecran_test.h"

#include "model/livres.h"
#include "windows/reading/dialchapitre.h"
#include "windows/reading/dialcommentaires.h"
#include "windows/reading/diallivre.h"
#include "windows/reading/diallivres.h"
#include "windows/reading/dialrapide.h"
#include "windows/reading/dialverset.h"
#include "windows/reading/fenchapitre.h"
#include "windows/reading/fenlivre.h"
#include "windows/reading/fenverset.h"
#include "windows/reading/traiterlien.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStandardItemModel>

namespace {

// The one chapter window, book window... the area holds.
template <typename T>
T* Fenetre()
{
    // Lists subwindows in creation order and returns the widget only when exactly one exists and
    // it casts to T. No window, two or more, or another type all give nullptr, so the QVERIFY that
    // follows fails.
    const QList<QMdiSubWindow*> liste = zoneCentrale->subWindowList(QMdiArea::CreationOrder);
    return liste.size() == 1 ? qobject_cast<T*>(liste.first()->widget()) : nullptr;
}

// True only for a row that exists and is enabled in a QStandardItemModel. Any other model type, or
// a row out of range, counts as not enabled, because the cast or item() then yields null.
bool Actif(QComboBox* combo, int position)
{
    const auto* modele = qobject_cast<QStandardItemModel*>(combo->model());
    return modele && modele->item(position) && modele->item(position)->isEnabled();
}

// Where a widget stands in its grid: row and column.
QPoint Place(const QWidget* widget)
{
    // The widget's parent must be laid out by a QGridLayout. The result puts the column in x and
    // the row in y, and the span outputs are discarded.
    auto* grille = qobject_cast<QGridLayout*>(widget->parentWidget()->layout());
    // indexOf takes a non-const pointer, hence the cast; the widget itself is not changed.
    const int index = grille->indexOf(const_cast<QWidget*>(widget));
    int ligne, colonne, l, c;
    grille->getItemPosition(index, &ligne, &colonne, &l, &c);
    return QPoint(colonne, ligne);
}

// Searches all descendants, not only direct children, and returns the first button whose text
// matches exactly, or nullptr.
QPushButton* BoutonTexte(const QWidget* parent, const QString& texte)
{
    for (QPushButton* b : parent->findChildren<QPushButton*>()) {
        if (b->text() == texte)
            return b;
    }
    return nullptr;
}

// Thirty flags, all false by zero-initialisation. Passed to DialCommentaires as the availability
// table, it leaves no commentary available.
const bool aucunCommentaire[30] = {};

} // namespace

class TestDialogues : public QObject
{
    Q_OBJECT

private slots:
    // Runs after every test function and installs fresh factories, because the lambdas set below
    // capture locals by reference and would otherwise dangle in a later test.
    void cleanup()
    {
        lien::Fabriques() = lien::FabriquesFenetres();
    }

    void positionsDesLivres()
    {
        // Round trip over all 74 books: each book's position must lead back to that same book.
        for (int b = 1; b <= 74; ++b)
            QCOMPARE(DialSelection::LivreALaPosition(DialSelection::PositionDuLivre(b)), b);
        // Books 1 to 39 sit at position book minus 1 (book 19 at 18), and position 39 is a
        // separator. Books 40 to 47 sit at their own number and position 48 is a second separator.
        // Books from 48 on sit one further, so book 74 is at 75 and 76 is past the end.
        QCOMPARE(DialSelection::PositionDuLivre(40), 40);
        QCOMPARE(DialSelection::PositionDuLivre(48), 49);
        // Separators and positions out of range both give 0, no book.
        QCOMPARE(DialSelection::LivreALaPosition(39), 0);
        QCOMPARE(DialSelection::LivreALaPosition(48), 0);
        QCOMPARE(DialSelection::LivreALaPosition(-1), 0);
        QCOMPARE(DialSelection::LivreALaPosition(76), 0);
    }

    // The dialog opens on the current selections; a version holding only
    // the New Testament moves the choice to its first book, chapter 1,
    // verse 1, and greys the others; the version is never stored.
    void chapitreVersion()
    {
        Environnement env({3, 31, 60});
        selections.selectedVersion = 60;
        selections.selectedLivre = 19;
        selections.selectedChapitre = 23;
        selections.selectedVerset = 4;
        QPointer<DialChapitre> dialogue = new DialChapitre;
        QCOMPARE(dialogue->windowTitle(), QString("Afficher la Bible par chapitre"));
        // Index 2 is the third installed version, 60; index 18 is book 19, whose chapter combo
        // holds 150 entries.
        QCOMPARE(dialogue->ComboVersion()->currentIndex(), 2);
        QCOMPARE(dialogue->ComboLivre()->currentIndex(), 18);
        QCOMPARE(dialogue->ComboChapitre()->currentText(), QString("23"));
        QCOMPARE(dialogue->ComboChapitre()->count(), 150);
        QCOMPARE(selections.selectedVerset, 4);   // building runs no slot

        dialogue->ComboVersion()->setCurrentIndex(0);   // version 3, New Testament only
        // Book 48 is the first book the version holds; chapter and verse drop to 1 even though the
        // user chose neither.
        QCOMPARE(selections.selectedLivre, 48);
        QCOMPARE(selections.selectedChapitre, 1);
        QCOMPARE(selections.selectedVerset, 1);
        QCOMPARE(selections.selectedVersion, 60);
        // Book 48 sits at index 49, one past the second separator.
        QCOMPARE(dialogue->ComboLivre()->currentIndex(), 49);
        QVERIFY(!Actif(dialogue->ComboLivre(), 0));
        QVERIFY(!Actif(dialogue->ComboLivre(), 47));
        QVERIFY(Actif(dialogue->ComboLivre(), 49));
        QVERIFY(!Actif(dialogue->ComboLivre(), 39));   // the separators
        QVERIFY(!Actif(dialogue->ComboLivre(), 48));

        // Chapter indices are chapter minus 1, so index 4 stores chapter 5 at once.
        dialogue->ComboChapitre()->setCurrentIndex(4);
        QCOMPARE(selections.selectedChapitre, 5);
        // The window takes version 3 from the combo, not from selections, which still hold 60
        // afterwards.
        dialogue->BoutonAfficher()->click();
        FenChapitre* fenetre = Fenetre<FenChapitre>();
        QVERIFY(fenetre);
        QCOMPARE(fenetre->Version(), 3);
        QCOMPARE(fenetre->Livre(), 48);
        QCOMPARE(fenetre->Chapitre(), 5);
        QCOMPARE(fenetre->Affichage(), 1);
        QCOMPARE(selections.selectedVersion, 60);
        // The test expects the dialog to be deleted after the click; the QPointer turns null on
        // deletion, and QTRY_VERIFY spins the event loop so a deferred deletion can run.
        QTRY_VERIFY(!dialogue);
    }

    // No stored book gives way to the version's first book, a stored book
    // the version lacks to the nearest place it holds (Tobit: the end of
    // Malachi); a stored chapter past the book to chapter 1.
    void chapitreCorrections_data()
    {
        QTest::addColumn<int>("livre");
        QTest::addColumn<int>("chapitre");
        QTest::addColumn<int>("livreApres");
        QTest::addColumn<int>("chapitreApres");
        QTest::newRow("no book") << -1 << 1 << 1 << 1;
        QTest::newRow("book the version lacks") << 41 << 2 << 39 << 3;
        // A book number beyond the model is treated like no book: book 1, chapter 1.
        QTest::newRow("book out of the model") << 200 << 1 << 1 << 1;
        // Book 8 has fewer than nine chapters, so chapter 9 resets to 1; a negative chapter does
        // the same.
        QTest::newRow("chapter past the book") << 8 << 9 << 8 << 1;
        QTest::newRow("no chapter") << 8 << -1 << 8 << 1;
    }
    void chapitreCorrections()
    {
        QFETCH(int, livre);
        QFETCH(int, chapitre);
        QFETCH(int, livreApres);
        QFETCH(int, chapitreApres);
        // Only version 31 is installed, so the corrections follow its book list.
        Environnement env({31});
        selections.selectedLivre = livre;
        selections.selectedChapitre = chapitre;
        // The corrections happen in the constructor, before any interaction, and are written back
        // to selections.
        DialChapitre dialogue;
        QCOMPARE(selections.selectedLivre, livreApres);
        QCOMPARE(selections.selectedChapitre, chapitreApres);
        // The combos must agree with the corrected selections: the book through PositionDuLivre,
        // the chapter index as chapter minus 1.
        QCOMPARE(dialogue.ComboLivre()->currentIndex(), DialSelection::PositionDuLivre(livreApres));
        QCOMPARE(dialogue.ComboChapitre()->currentIndex(), chapitreApres - 1);
    }

    // Each box writes its options at once; "Notes" writes two.
    void options_data()
    {
        QTest::addColumn<int>("boite");
        QTest::addColumn<QString>("filtre");
        // The filter has nine characters for eight boxes. Box 0 clears character 0, the Notes box
        // clears 3 and 4, and the boxes after it sit one character further on, so box 7 clears
        // character 8.
        QTest::newRow("Titres") << 0 << "011111111";
        QTest::newRow("Notes") << 3 << "111001111";
        QTest::newRow("Liens glossaire") << 7 << "111111110";
    }
    void options()
    {
        QFETCH(int, boite);
        QFETCH(QString, filtre);
        // The rows imply that every option starts on in the default environment, and that
        // unticking one box changes only its own characters.
        Environnement env;
        DialChapitre dialogue;
        // setChecked alone stores the filter; no button click is needed.
        dialogue.CaseOption(boite)->setChecked(false);
        QCOMPARE(selections.selectedFiltre, filtre);
    }

    // With notes off the window opens with its Notes box unticked.
    void chapitreSansNotes()
    {
        Environnement env;
        auto* dialogue = new DialChapitre;
        dialogue->CaseOption(3)->setChecked(false);
        dialogue->BoutonAfficher()->click();
        FenChapitre* fenetre = Fenetre<FenChapitre>();
        QVERIFY(fenetre);
        QCOMPARE(fenetre->Notes(), 0);
        QCOMPARE(fenetre->Filtre(), QByteArray("111001111"));
    }

    // With every chapter slot taken: the message, nothing opens, the
    // dialog closes all the same.
    void chapitreRegistrePlein()
    {
        Environnement env;
        QObject occupant;
        // Every slot points at a stack object, so the dialog finds no free slot.
        for (int i = 0; i < bureau::NombreEmplacements; ++i)
            fen_chapitre[i] = &occupant;
        const int n = num_fenetre;
        QPointer<DialChapitre> dialogue = new DialChapitre;
        dialogue->show();
        dialogue->BoutonAfficher()->click();
        QCOMPARE(env.messages, QStringList{QString::fromUtf8("DÉPASSEMENT NOMBRE DE FENÊTRES !")});
        // No window number is used up when the opening fails.
        QCOMPARE(num_fenetre, n);
        QCOMPARE(env.SousFenetres().size(), 0);
        QTRY_VERIFY(!dialogue);
        // Resets the registry so the slots do not keep the address of occupant once this function
        // returns.
        bureau::InitialiserFenetres();
    }

    void livre()
    {
        Environnement env;
        selections.selectedLivre = 19;
        selections.selectedChapitre = 23;
        selections.selectedVerset = 4;
        auto* dialogue = new DialLivre;
        QCOMPARE(dialogue->windowTitle(), QString("Afficher la Bible par livre"));
        QCOMPARE(dialogue->ComboLivre()->currentIndex(), 18);
        dialogue->BoutonAfficher()->click();
        // Opening without a change keeps the stored chapter and verse.
        QCOMPARE(selections.selectedChapitre, 23);
        QCOMPARE(selections.selectedVerset, 4);
        FenLivre* fenetre = Fenetre<FenLivre>();
        QVERIFY(fenetre);
        QCOMPARE(fenetre->Livre(), 19);

        // A book chosen in a new dialog is stored at once, with chapter and verse reset to 1.
        auto* autre = new DialLivre;
        autre->ComboLivre()->setCurrentIndex(DialSelection::PositionDuLivre(50));
        QCOMPARE(selections.selectedLivre, 50);
        QCOMPARE(selections.selectedChapitre, 1);
        QCOMPARE(selections.selectedVerset, 1);
        autre->close();
    }

    void verset()
    {
        Environnement env;
        selections.selectedLivre = 1;
        selections.selectedChapitre = 2;
        selections.selectedVerset = 99;
        auto* dialogue = new DialVerset;
        QCOMPARE(dialogue->windowTitle(), QString("Afficher la Bible par verset"));
        // Verse 99 is past the end of chapter 2 and is reset to 1 while the dialog is built.
        QCOMPARE(selections.selectedVerset, 1);
        QCOMPARE(dialogue->ComboVerset()->count(), data::NombreVersets(1, 2));
        // Index 6 stores verse 7 at once.
        dialogue->ComboVerset()->setCurrentIndex(6);
        QCOMPARE(selections.selectedVerset, 7);
        // Changing the chapter resets the verse to 1 and refills the verse combo with chapter 1's
        // 31 verses.
        dialogue->ComboChapitre()->setCurrentIndex(0);
        QCOMPARE(selections.selectedChapitre, 1);
        QCOMPARE(selections.selectedVerset, 1);
        QCOMPARE(dialogue->ComboVerset()->count(), 31);
        dialogue->ComboVerset()->setCurrentIndex(2);
        // The book change discards the verse 3 chosen just before: chapter and verse return to 1.
        dialogue->ComboLivre()->setCurrentIndex(DialSelection::PositionDuLivre(19));
        QCOMPARE(selections.selectedLivre, 19);
        QCOMPARE(selections.selectedChapitre, 1);
        QCOMPARE(selections.selectedVerset, 1);
        // Index 22 and then index 3 give chapter 23 and verse 4, the place the window opens on.
        dialogue->ComboChapitre()->setCurrentIndex(22);
        dialogue->ComboVerset()->setCurrentIndex(3);
        dialogue->BoutonAfficher()->click();
        FenVerset* fenetre = Fenetre<FenVerset>();
        QVERIFY(fenetre);
        QCOMPARE((QList<int>{fenetre->Livre(), fenetre->Chapitre(), fenetre->Verset()}), (QList<int>{19, 23, 4}));
    }

    // The chapter grid: ten buttons a row under the book's name.
    void grille_data()
    {
        QTest::addColumn<int>("livre");
        QTest::addColumn<int>("boutons");
        QTest::addColumn<QPoint>("dernier");   // column, row
        // Chapter n lands at column (n − 1) mod 10 and row (n − 1) div 10 + 1, with row 0 holding
        // the name. Chapter 150 gives (9, 15) and chapter 21 gives (0, 3).
        QTest::newRow("Psalms") << 19 << 150 << QPoint(9, 15);
        QTest::newRow("one chapter") << 31 << 1 << QPoint(0, 1);
        QTest::newRow("ten chapters") << 15 << 10 << QPoint(9, 1);
        QTest::newRow("twenty-one chapters") << 51 << 21 << QPoint(0, 3);
        // Book 0 gives no buttons, so the position check below is skipped.
        QTest::newRow("no book") << 0 << 0 << QPoint();
    }
    void grille()
    {
        QFETCH(int, livre);
        QFETCH(int, boutons);
        QFETCH(QPoint, dernier);
        Environnement env;
        DialLivres dialogue(livre);
        QCOMPARE(dialogue.windowTitle(), QString("Chapitres"));
        // Every push button in the dialog is counted, so the grid must hold chapter buttons only.
        QCOMPARE(dialogue.findChildren<QPushButton*>().size(), boutons);
        if (boutons > 0)
            QCOMPARE(Place(BoutonTexte(&dialogue, QString::number(boutons))), dernier);
    }

    // A chapter button opens the chapter of the current version with every
    // option on and the notes shown, whatever the dialogs chose.
    void grilleOuvre()
    {
        Environnement env({20, 31});
        selections.selectedVersion = 20;
        // These stored choices differ from what the window gets, which shows that the grid ignores
        // them.
        selections.selectedFiltre = "000000000";
        selections.selectedLivre = 7;
        selections.selectedChapitre = 2;
        // The page is named after the window number current before the opening.
        const int n = num_fenetre;
        QPointer<DialLivres> dialogue = new DialLivres(1);
        dialogue->show();
        BoutonTexte(dialogue, "3")->click();
        FenChapitre* fenetre = Fenetre<FenChapitre>();
        QVERIFY(fenetre);
        QCOMPARE(fenetre->Version(), 20);
        QCOMPARE(fenetre->Chapitre(), 3);
        QCOMPARE(fenetre->Filtre(), QByteArray("111111111"));
        QCOMPARE(fenetre->Notes(), 1);
        QCOMPARE(fenetre->Page(), QString::number(n) + ".html");
        QCOMPARE(selections.selectedLivre, 7);
        QCOMPARE(selections.selectedChapitre, 2);
        QCOMPARE(selections.selectedFiltre, QString("000000000"));
        QTRY_VERIFY(!dialogue);
    }

    // The quick picker: eight groups, every book enabled, a book opens its
    // grid centred over the main window as it was.
    void rapide()
    {
        Environnement env({3});
        // The check at the end reads the four numbers as left, width, top and height: the grid
        // must centre on (100 + 500, 50 + 400), that is (600, 450).
        QPointer<DialRapide> dialogue = new DialRapide(100, 1000, 50, 800);
        QCOMPARE(dialogue->windowTitle(), QString("Livres bibliques"));
        const QList<QPushButton*> boutons = dialogue->findChildren<QPushButton*>();
        QCOMPARE(boutons.size(), 74);
        for (QPushButton* b : boutons)
            QVERIFY(b->isEnabled());
        QCOMPARE(Place(BoutonTexte(dialogue, "Malachie")), QPoint(0, 10));
        QCOMPARE(Place(BoutonTexte(dialogue, "Hébreux")), QPoint(5, 17));
        QCOMPARE(Place(BoutonTexte(dialogue, "Apocalypse")), QPoint(7, 19));
        QCOMPARE(BoutonTexte(dialogue, "Judith")->styleSheet(), QString("background-color: #B0E0B0"));

        dialogue->show();
        // Choosing a book closes the picker and opens the grid as its own top-level window, found
        // through env.Fenetres.
        BoutonTexte(dialogue, "Psaumes")->click();
        QTRY_VERIFY(!dialogue);
        const QList<DialLivres*> grilles = env.Fenetres<DialLivres>();
        QCOMPARE(grilles.size(), 1);
        DialLivres* grille = grilles.first();
        QCOMPARE(grille->Livre(), 19);
        VerifierPlace(grille, QPoint(100 + 1000 / 2, 50 + 800 / 2));
    }

    // The picker is laid out for the 18-point interface font, far wider and
    // taller than a small screen: it comes up inside the screen all the
    // same, its fonts reduced, every book button still readable.
    void rapideDansLEcran()
    {
        Environnement env({31});
        env.principale->setGeometry(ZoneEcran());
        // A throwaway picker, built only to read the size it asks for at full font.
        const QSize grand = DialRapide(0, 0, 0, 0).sizeHint();
        // Precondition: without an oversized hint, the test would show nothing about shrinking.
        QVERIFY(grand.width() > ZoneEcran().width() || grand.height() > ZoneEcran().height());
        for (QAction* a : env.principale->Actions("AffichageRapide"))
            a->trigger();
        const QList<DialRapide*> ouverts = env.Fenetres<DialRapide>();
        // Two pickers are expected, each centred on the main window and reduced on its own.
        QCOMPARE(ouverts.size(), 2);
        for (DialRapide* d : ouverts) {
            VerifierPlace(d, env.principale->frameGeometry().center());
            for (QPushButton* b : d->findChildren<QPushButton*>()) {
                // Fonts go no lower than 6 points, and each button stays at least as wide as its
                // text at that font.
                QVERIFY(b->font().pointSizeF() >= 6);
                QVERIFY(b->width() >= b->fontMetrics().horizontalAdvance(b->text()));
            }
        }
    }

    // The popup: its heading, its sections, the commentary column only
    // when a commentary covers the verse, the remove button only for a
    // marked verse, and the actions whose windows are missing greyed.
    void popup()
    {
        Environnement env({31}, {26});
        // Availability is indexed by commentary number; only 26 is set, matching the installed
        // commentary.
        bool disponibles[30] = {};
        disponibles[26] = true;
        // Version 31, book 1, chapter 1, verse 3, as the heading's Genèse 1.3 shows.
        DialCommentaires popup(31, 1, 1, 3, disponibles);
        QCOMPARE(popup.windowTitle(), QString("Commentaires disponibles"));
        QVERIFY(popup.findChild<QLabel*>() != nullptr);
        QStringList etiquettes;
        for (QLabel* l : popup.findChildren<QLabel*>())
            etiquettes << l->text();
        QCOMPARE(etiquettes, (QStringList{"King James Version (1769) Genèse 1.3", "Copie", "Versets", "Notes",
                                          "Surlignage", "Commentaires disponibles"}));
        QVERIFY(popup.BoutonCommentaire(26));
        QCOMPARE(popup.BoutonCommentaire(26)->text(), data::NomCommentaire(26));
        // The commentary button stands in column 1, row 2.
        QCOMPARE(Place(popup.BoutonCommentaire(26)), QPoint(1, 2));
        // No mark file exists here, so no remove button is built.
        QVERIFY(!popup.Bouton("Supprimer le surlignage du verset"));
        QVERIFY(popup.Bouton("Copier le verset dans le presse-papiers")->isEnabled());
        QVERIFY(popup.Bouton("Afficher à partir du verset")->isEnabled());
        QVERIFY(popup.Bouton("Éditer la note personnelle")->isEnabled());
        QVERIFY(popup.Bouton("Surligner le verset en jaune")->isEnabled());
        QVERIFY(popup.BoutonCommentaire(26)->isEnabled());

        // Verse 2 with no commentary available: the commentary section is left out entirely.
        DialCommentaires sansCommentaire(31, 1, 1, 2, aucunCommentaire);
        QStringList autres;
        for (QLabel* l : sansCommentaire.findChildren<QLabel*>())
            autres << l->text();
        QVERIFY(!autres.contains("Commentaires disponibles"));
    }

    void popupMarque()
    {
        Environnement env;
        // A mark file for Genesis 1. The two popups below show that it marks verse 3 but not verse
        // 2.
        QVERIFY(Ecrire(vm3Dir + "/marques/GEN/001.html", "<c v=\"3\"/>4"));
        // The mark writer is stubbed to report success without writing anything.
        lien::Fabriques().ecrireMarque = [](int, int, int, const QString&) { return true; };
        DialCommentaires marque(31, 1, 1, 3, aucunCommentaire);
        QVERIFY(marque.Bouton("Supprimer le surlignage du verset"));
        // The remove button goes in column 0, row 18.
        QCOMPARE(Place(marque.Bouton("Supprimer le surlignage du verset")), QPoint(0, 18));
        QVERIFY(marque.Bouton("Surligner le verset en gris")->isEnabled());
        DialCommentaires sansMarque(31, 1, 1, 2, aucunCommentaire);
        QVERIFY(!sansMarque.Bouton("Supprimer le surlignage du verset"));
    }

    // Every action closes the popup, whatever came of it.
    void actions_data()
    {
        QTest::addColumn<QString>("bouton");
        QTest::addColumn<QString>("appel");
        QTest::addColumn<QString>("message");
        // Copying a verse calls no factory and posts no message; copying a chapter does post one.
        QTest::newRow("copy the verse") << "Copier le verset dans le presse-papiers" << "" << "";
        QTest::newRow("copy the chapter") << "Copier le chapitre dans le presse-papiers" << ""
                                          << "CHAPITRE COPIÉ DANS LE PRESSE-PAPIERS !";
        // The filter set in the test passes through unchanged. The verse row asks for GEN1.3-,
        // from that verse on, and the chapter row for GEN1.
        QTest::newRow("from the verse") << "Afficher à partir du verset" << "reference 31 GEN1.3- 111101111 1" << "";
        QTest::newRow("the chapter") << "Afficher le chapitre du verset" << "reference 31 GEN1 111101111 1" << "";
        // The popup passes colour code 1 for yellow and 7 for grey; removal passes an empty mark,
        // hence the trailing space.
        QTest::newRow("yellow") << "Surligner le verset en jaune" << "marque 1 1 3 1" << "";
        QTest::newRow("grey") << "Surligner le verset en gris" << "marque 1 1 3 7" << "";
        QTest::newRow("remove the mark") << "Supprimer le surlignage du verset" << "marque 1 1 3 " << "";
        QTest::newRow("edit the note") << "Éditer la note personnelle" << "note 1 1 3" << "";
        QTest::newRow("rendered note") << "Afficher la note personnelle en HTML" << "noteHTML 1 1 3" << "";
        // The commentary button bears commentary 26's name and sends that number with the verse
        // reference.
        QTest::newRow("commentary") << "Scofield Reference Notes (1917)" << "commentaire 26 GEN1.3" << "";
    }
    void actions()
    {
        QFETCH(QString, bouton);
        QFETCH(QString, appel);
        QFETCH(QString, message);
        Environnement env({31}, {26});
        selections.selectedFiltre = "111101111";
        // Marks verse 3 so that the remove button exists for its row.
        QVERIFY(Ecrire(vm3Dir + "/marques/GEN/001.html", "<c v=\"3\"/>4"));
        QStringList appels;
        // Each factory is replaced by a recorder that opens nothing; cleanup puts the real ones
        // back.
        auto& f = lien::Fabriques();
        f.reference = [&](int v, const QByteArray& r, const QByteArray& filtre, int, int notes, const QString&) {
            appels << QString("reference %1 %2 %3 %4").arg(v).arg(QString(r), QString(filtre)).arg(notes);
            return nullptr;
        };
        f.ecrireMarque = [&](int l, int c, int v, const QString& m) {
            appels << QString("marque %1 %2 %3 %4").arg(l).arg(c).arg(v).arg(m);
            return true;
        };
        f.note = [&](int l, int c, int v, int) {
            appels << QString("note %1 %2 %3").arg(l).arg(c).arg(v);
            return nullptr;
        };
        f.noteHTML = [&](int, int l, int c, int v) {
            appels << QString("noteHTML %1 %2 %3").arg(l).arg(c).arg(v);
            return nullptr;
        };
        f.commentaire = [&](const QString&, int, int c, const QByteArray& r) {
            appels << QString("commentaire %1 %2").arg(c).arg(QString(r));
            return nullptr;
        };
        bool disponibles[30] = {};
        disponibles[26] = true;
        QPointer<DialCommentaires> popup = new DialCommentaires(31, 1, 1, 3, disponibles);
        popup->show();
        // Cleared so that the copy check cannot pass on earlier clipboard content.
        QGuiApplication::clipboard()->clear();
        QPushButton* b = popup->Bouton(bouton);
        QVERIFY(b);
        QVERIFY(b->isEnabled());
        b->click();
        QTRY_VERIFY(!popup);
        // Exactly the expected call, or none at all.
        QCOMPARE(appels, appel.isEmpty() ? QStringList() : QStringList{appel});
        QCOMPARE(env.messages, message.isEmpty() ? QStringList() : QStringList{message});
        // The header differs by scope: the verse reference for the verse copy, the chapter
        // reference for the chapter copy.
        if (bouton.startsWith("Copier"))
            QVERIFY(QGuiApplication::clipboard()->text().startsWith(
                bouton.contains("verset") ? QString::fromUtf8("<<<King James Version (1769) – Genèse 1.3>>>")
                                          : QString::fromUtf8("<<<King James Version (1769) – Genèse 1>>>")));
    }

    // A new mark repaints the pages that show the verse.
    void marqueRecompose()
    {
        Environnement env;
        lien::Fabriques().ecrireMarque = [](int, int, int, const QString&) { return true; };
        // A chapter window on Genesis 1, the chapter the mark is made in.
        FenChapitre* fenetre = OuvrirFenChapitre(31, 1, 1, "111111111", 1, 1);
        // With the page deleted, its return can only come from a recomposition.
        QVERIFY(QFile::remove(resDir + "/" + fenetre->Page()));
        auto* popup = new DialCommentaires(31, 1, 1, 3, aucunCommentaire);
        popup->Bouton("Surligner le verset en vert")->click();
        QVERIFY(env.Existe(fenetre->Page()));
    }
};

// Builds the application and runs each private slot in turn, with cleanup after each one.
QTEST_MAIN(TestDialogues)
#include "tst_dialogues.moc"
