// Escape closes the program's dialogs and the verse popup without acting,
// as it does a desktop dialog; the record editors stay open. Enter does
// what the dialog's main button does, whichever control has the focus; a
// dialog is modal to the main window.

#include "windows/reading/environnement.h"

#include "tools/ui/cadre.h"
#include "windows/reading/diallivres.h"
#include "windows/reading/traiterlien.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <QWindow>

namespace {

// The top-level windows shown besides the main window.
QList<QWidget*> Ouvertes(const QWidget* principale)
{
    QList<QWidget*> liste;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w != principale && w->isVisible())
            liste << w;
    }
    return liste;
}

// Opens a dialog as the user does: a command of the main window, a verse
// link ("n*…"), or the chapter grid of a book ("grille").
QPointer<QWidget> Ouvrir(Environnement& env, const QString& commande)
{
    if (commande == QLatin1String("grille")) {
        outils::ui::OuvrirCentre(new DialLivres(19), env.principale.get());
    } else if (commande.contains(QLatin1Char('*'))) {
        if (!TraiterLien(QUrl::fromLocalFile(resDir + QLatin1Char('/') + commande), "111111111"))
            return nullptr;
    } else {
        const QList<QAction*> actions = env.principale->Actions(commande);
        if (actions.isEmpty())
            return nullptr;
        actions.first()->trigger();
    }
    const QList<QWidget*> ouvertes = Ouvertes(env.principale.get());
    return ouvertes.size() == 1 ? ouvertes.first() : nullptr;
}

// Makes the dialog the active window, as a click on it does; false when it
// does not become so.
bool Activer(QWidget* dialogue)
{
    dialogue->activateWindow();
    // A dialog modal to the main window counts as active as soon as the
    // main window is: wait for the dialog itself.
    return QTest::qWaitFor([&] { return QApplication::activeWindow() == dialogue; });
}

// What a dialog needs before its main button can do something: a
// reference, words, Strong numbers.
void Remplir(QWidget* dialogue)
{
    const QList<QLineEdit*> lignes = dialogue->findChildren<QLineEdit*>();
    const QString titre = dialogue->windowTitle();
    if (titre == QLatin1String("Afficher une référence biblique"))
        lignes.first()->setText(QStringLiteral("Jean 3.16"));
    else if (titre == QLatin1String("Rechercher dans la Bible"))
        lignes.first()->setText(QStringLiteral("lumière"));
    else if (titre == QLatin1String("Rechercher une définition Strong")) {
        lignes.at(0)->setText(QStringLiteral("430"));
        lignes.at(1)->setText(QStringLiteral("3056"));
    }
}

// The control of a kind: the first combo, box, radio or line edit (the
// second line edit for "ligne 2"), or the push button of that text.
QWidget* Controle(QWidget* dialogue, const QString& genre)
{
    QList<QWidget*> candidats;
    if (genre == QLatin1String("combo")) {
        for (QComboBox* c : dialogue->findChildren<QComboBox*>())
            candidats << c;
    } else if (genre == QLatin1String("case")) {
        for (QCheckBox* c : dialogue->findChildren<QCheckBox*>())
            candidats << c;
    } else if (genre == QLatin1String("radio")) {
        for (QRadioButton* c : dialogue->findChildren<QRadioButton*>())
            candidats << c;
    } else if (genre.startsWith(QLatin1String("ligne"))) {
        for (QLineEdit* c : dialogue->findChildren<QLineEdit*>())
            candidats << c;
        if (genre.endsWith(QLatin1Char('2')))
            candidats = candidats.mid(1);
    } else {
        for (QPushButton* c : dialogue->findChildren<QPushButton*>()) {
            if (c->text() == genre)
                candidats << c;
        }
    }
    return candidats.value(0);
}

// What an action in a dialog came to.
struct Effet {
    int fenetres = 0;        // windows numbered
    int sousFenetres = 0;    // in the main window's area
    QStringList hautes;      // top-level windows shown, but the dialog
    QStringList messages;
    bool ferme = false;

    bool operator==(const Effet& e) const
    {
        return fenetres == e.fenetres && sousFenetres == e.sousFenetres && hautes == e.hautes
            && messages == e.messages && ferme == e.ferme;
    }
    QString Texte() const
    {
        return QStringLiteral("%1 numbered, %2 in the area, [%3] shown, [%4] said, %5")
            .arg(fenetres)
            .arg(sousFenetres)
            .arg(hautes.join(QLatin1String(", ")), messages.join(QLatin1String(", ")),
                 ferme ? QStringLiteral("closed") : QStringLiteral("open"));
    }
};

// Opens the dialog of `commande`, fills it, runs `action` on it and says
// what came of it.
template <typename Action>
Effet Essayer(const QString& commande, Action action)
{
    Environnement env({31}, {26});
    const int n = num_fenetre;
    QPointer<QWidget> dialogue = Ouvrir(env, commande);
    if (!dialogue) {
        QTest::qFail("the dialog did not open", __FILE__, __LINE__);
        return {};
    }
    Remplir(dialogue);
    if (!Activer(dialogue))
        QTest::qWarn("the dialog is not active");
    action(dialogue.data());
    // A closed dialog is deleted later.
    QTest::qWait(0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Effet e;
    e.fenetres = num_fenetre - n;
    e.sousFenetres = env.SousFenetres().size();
    for (QWidget* w : Ouvertes(env.principale.get())) {
        if (w != dialogue)
            e.hautes << w->windowTitle();
    }
    e.messages = env.messages;
    e.ferme = !dialogue || !dialogue->isVisible();
    return e;
}

// Each command of the main window that shows a dialog, and the verse popup
// of a verse link: the dialog's title and how many combos it holds with
// the installed modules of the tests (the King James Version and the
// Scofield notes).
struct Dialogue {
    const char* commande;
    const char* titre;
    int combos;
};

const QList<Dialogue>& Dialogues()
{
    static const QList<Dialogue> liste = {
        {"AffichageRapide", "Livres bibliques", 0},
        {"AfficherReference", "Afficher une référence biblique", 1},
        {"AfficherPassage", "Afficher un passage biblique", 6},
        {"AfficherVerset", "Afficher la Bible par verset", 4},
        {"AfficherChapitre", "Afficher la Bible par chapitre", 3},
        {"AfficherLivre", "Afficher la Bible par livre", 2},
        {"Comparer2Versions", "Comparer deux versions de la Bible", 4},
        {"Comparer3Versions", "Comparer jusqu'à trois versions de la Bible", 5},
        {"Comparer4Versions", "Comparer jusqu'à quatre versions de la Bible", 6},
        {"UnCommentaire", "Le texte biblique et un commentaire", 4},
        {"DeuxCommentaires", "Le texte biblique et deux commentaires", 5},
        {"RechercherBible", "Rechercher dans la Bible", 1},
        {"RechercherStrong", "Rechercher une définition Strong", 0},
        {"ConcordanceBible", "Concordance de la Bible", 1},
        {"SommaireTitres", "Sommaire des titres d'une version de la Bible", 1},
        {"APropos", "À propos du logiciel", 0},
        {"Compiler", "Compiler", 0},
        {"Decompiler", "Décompiler", 0},
        {"CalculerVersification", "Numérotation des versets d'une version", 1},
        {"ConversionXMLVersHTML", "Conversion bible VM2 vers VM3", 0},
        {"ConversionCommentaire", "Conversion commentaire VM2 vers VM3", 0},
        {"RechercherXMLHTML", "Rechercher dans les fichiers HTML/XML", 0},
        {"RemplacerXMLHTML", "Remplacer dans les fichiers HTML/XML", 0},
        {"GenererLiens", "Générer les liens sur les références", 0},
        // The verse popup of a verse number.
        {"n*31*1*1*3", "Commentaires disponibles", 0},
    };
    return liste;
}

// Opens the dialog `titre` of `commande` as the user does and waits until
// it is the active window; null otherwise.
QPointer<QWidget> OuvrirActif(Environnement& env, const QString& commande, const QString& titre)
{
    QPointer<QWidget> dialogue = Ouvrir(env, commande);
    if (!dialogue || dialogue->windowTitle() != titre || !Activer(dialogue))
        return nullptr;
    return dialogue;
}

// The dialogs, their main button (text and rank among the buttons of that
// text) and the kinds of control they have.
struct Selection {
    const char* commande;
    const char* bouton;
    int rang;
    QStringList controles;
};

const QList<Selection>& DialoguesSelection()
{
    static const QList<Selection> liste = {
        {"AfficherChapitre", "Afficher", 0, {"combo", "case"}},
        {"AfficherLivre", "Afficher", 0, {"combo", "case"}},
        {"AfficherVerset", "Afficher", 0, {"combo", "case"}},
        {"AfficherPassage", "Afficher", 0, {"combo", "case"}},
        {"AfficherReference", "Afficher", 0, {"combo", "case", "ligne"}},
        {"Comparer2Versions", "Afficher", 0, {"combo", "case", "radio"}},
        {"Comparer3Versions", "Afficher", 0, {"combo", "case", "radio"}},
        {"Comparer4Versions", "Afficher", 0, {"combo", "case", "radio"}},
        {"UnCommentaire", "Afficher", 0, {"combo", "case"}},
        {"DeuxCommentaires", "Afficher", 0, {"combo", "case"}},
        {"RechercherBible", "Rechercher", 0, {"combo", "ligne", "radio", "case"}},
        {"ConcordanceBible", "Afficher", 0, {"combo"}},
        {"SommaireTitres", "Calculer", 0, {"combo"}},
        {"RechercherStrong", "Rechercher", 0, {"ligne", "Rechercher"}},
        // The Greek field looks the Greek number up.
        {"RechercherStrong", "Rechercher", 1, {"ligne 2"}},
        // Dialogs of buttons: the one that has the focus.
        {"AffichageRapide", "Psaumes", 0, {"Psaumes"}},
        {"grille", "23", 0, {"23"}},
        {"n*31*1*1*3", "Afficher le chapitre du verset", 0, {"Afficher le chapitre du verset"}},
        {"APropos", "OK", 0, {"OK"}},
    };
    return liste;
}

} // namespace

class TestCadre : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { closeWindows = false; }

    // Each command of the main window that shows a dialog, and the verse
    // popup of a verse link.
    void echap_data()
    {
        QTest::addColumn<QString>("commande");
        QTest::addColumn<QString>("titre");
        for (const Dialogue& d : Dialogues())
            QTest::newRow(d.titre) << d.commande << QString::fromUtf8(d.titre);
    }
    void echap()
    {
        QFETCH(QString, commande);
        QFETCH(QString, titre);
        Environnement env({31}, {26});
        const int n = num_fenetre;
        QPointer<QWidget> dialogue = OuvrirActif(env, commande, titre);
        QVERIFY(dialogue);
        // From the field that has the focus, whichever it is.
        QWidget* cible = QApplication::focusWidget() ? QApplication::focusWidget() : dialogue.data();
        QTest::keyClick(cible, Qt::Key_Escape);
        QTRY_VERIFY(!dialogue);
        QVERIFY(Ouvertes(env.principale.get()).isEmpty());
        QVERIFY(env.SousFenetres().isEmpty());
        QVERIFY(env.messages.isEmpty());
        QCOMPARE(num_fenetre, n);
    }

    // Escape while a combo's list is open closes the list alone, as in
    // any dialog of the toolkit; the dialog stays, unchanged, and the next
    // Escape closes it. Every combo of every dialog that has one.
    void echapListeOuverte_data()
    {
        QTest::addColumn<QString>("commande");
        QTest::addColumn<QString>("titre");
        QTest::addColumn<int>("rang");
        QTest::addColumn<int>("nombre");
        for (const Dialogue& d : Dialogues()) {
            for (int rang = 0; rang < d.combos; ++rang)
                QTest::newRow(qPrintable(QString::fromUtf8(d.titre) + ", combo " + QString::number(rang)))
                    << d.commande << QString::fromUtf8(d.titre) << rang << d.combos;
        }
    }
    void echapListeOuverte()
    {
        QFETCH(QString, commande);
        QFETCH(QString, titre);
        QFETCH(int, rang);
        QFETCH(int, nombre);
        Environnement env({31}, {26});
        const int n = num_fenetre;
        QPointer<QWidget> dialogue = OuvrirActif(env, commande, titre);
        QVERIFY(dialogue);
        const QList<QComboBox*> combos = dialogue->findChildren<QComboBox*>();
        QCOMPARE(combos.size(), nombre);
        QComboBox* combo = combos.at(rang);
        const int index = combo->currentIndex();
        combo->setFocus();
        combo->showPopup();
        QTRY_VERIFY(QApplication::activePopupWidget());
        QPointer<QWidget> liste = QApplication::activePopupWidget();
        // As the system delivers the key: to the window of the open list,
        // which may be gone before the key's release.
        QPointer<QWindow> fenetre = liste->windowHandle();
        QVERIFY(fenetre);
        QTest::keyPress(fenetre, Qt::Key_Escape);
        if (fenetre)
            QTest::keyRelease(fenetre, Qt::Key_Escape);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QVERIFY(!liste || !liste->isVisible());
        QCoreApplication::processEvents();
        QVERIFY(dialogue);
        QVERIFY(dialogue->isVisible());
        QCOMPARE(combo->currentIndex(), index);
        QVERIFY(env.messages.isEmpty());

        // The offscreen platform gives the activation back to no window in
        // particular once a list has closed.
        dialogue->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), dialogue.data());
        fenetre = dialogue->windowHandle();
        QTest::keyPress(fenetre, Qt::Key_Escape);
        if (fenetre)
            QTest::keyRelease(fenetre, Qt::Key_Escape);
        QTRY_VERIFY(!dialogue);
        QVERIFY(Ouvertes(env.principale.get()).isEmpty());
        QVERIFY(env.SousFenetres().isEmpty());
        QVERIFY(env.messages.isEmpty());
        QCOMPARE(num_fenetre, n);
    }

    // Enter, from each kind of control, does what the main button does,
    // once; the keypad's Enter as well.
    void entree_data()
    {
        QTest::addColumn<QString>("commande");
        QTest::addColumn<QString>("bouton");
        QTest::addColumn<int>("rang");
        QTest::addColumn<QString>("controle");
        QTest::addColumn<bool>("pave");
        for (const Selection& d : DialoguesSelection()) {
            const QString commande = QString::fromUtf8(d.commande);
            for (const QString& c : d.controles) {
                QTest::newRow(qPrintable(commande + ", " + c)) << commande << QString::fromUtf8(d.bouton) << d.rang
                                                             << c << false;
            }
            QTest::newRow(qPrintable(commande + ", " + d.controles.first() + ", keypad"))
                << commande << QString::fromUtf8(d.bouton) << d.rang << d.controles.first() << true;
        }
    }
    void entree()
    {
        QFETCH(QString, commande);
        QFETCH(QString, bouton);
        QFETCH(int, rang);
        QFETCH(QString, controle);
        QFETCH(bool, pave);
        const Effet clic = Essayer(commande, [&](QWidget* dialogue) {
            QList<QPushButton*> boutons;
            for (QPushButton* b : dialogue->findChildren<QPushButton*>()) {
                if (b->text() == bouton)
                    boutons << b;
            }
            QVERIFY(rang < boutons.size());
            boutons.at(rang)->click();
        });
        // The main button does something the user sees.
        QVERIFY2(clic.fenetres > 0 || !clic.hautes.isEmpty() || !clic.messages.isEmpty() || clic.ferme,
                 qPrintable(clic.Texte()));
        const Effet entree = Essayer(commande, [&](QWidget* dialogue) {
            QWidget* cible = Controle(dialogue, controle);
            QVERIFY2(cible, qPrintable(controle));
            cible->setFocus();
            QTRY_COMPARE(dialogue->focusWidget(), cible);
            QVERIFY(dialogue->windowHandle());
            // Through the window, as the system delivers a key: to the
            // control that has the focus. A window gone with its dialog
            // gets no release.
            const Qt::Key touche = pave ? Qt::Key_Enter : Qt::Key_Return;
            const Qt::KeyboardModifiers modificateurs = pave ? Qt::KeypadModifier : Qt::NoModifier;
            QPointer<QWindow> fenetre = dialogue->windowHandle();
            QTest::keyPress(fenetre, touche, modificateurs);
            if (fenetre)
                QTest::keyRelease(fenetre, touche, modificateurs);
        });
        QVERIFY2(entree == clic, qPrintable(entree.Texte() + " instead of " + clic.Texte()));
    }

    // Enter in the reference dialog's help text, which the user may write
    // in, adds a line there and opens nothing.
    void entreeDansUnTexte()
    {
        const Effet e = Essayer("AfficherReference", [](QWidget* dialogue) {
            auto* aide = dialogue->findChild<QPlainTextEdit*>();
            QVERIFY(aide);
            aide->setFocus();
            QTRY_COMPARE(dialogue->focusWidget(), aide);
            const int lignes = aide->blockCount();
            QTest::keyPress(dialogue->windowHandle(), Qt::Key_Return);
            QCOMPARE(aide->blockCount(), lignes + 1);
        });
        QCOMPARE(e.Texte(), Effet().Texte());
    }

    // A key held down repeats: the repeats do nothing, so a search that
    // found nothing is not run again and again.
    void entreeMaintenue()
    {
        const Effet e = Essayer("RechercherBible", [](QWidget* dialogue) {
            QLineEdit* mots = dialogue->findChild<QLineEdit*>();
            mots->setText(QStringLiteral("zzzz"));
            QKeyEvent repetee(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true);
            QApplication::sendEvent(mots, &repetee);
        });
        QCOMPARE(e.Texte(), Effet().Texte());
    }

    // A dialog is modal to the main window: the main window takes no
    // click while it is shown, so no second dialog opens behind the
    // first; a record editor leaves the main window free.
    void modal()
    {
        Environnement env({31}, {26});
        env.principale->show();
        QVERIFY(QTest::qWaitForWindowExposed(env.principale.get()));
        // The tool bar's first button, the quick book picker.
        QWidget* outil = nullptr;
        for (QAction* recherche : env.principale->Actions("AffichageRapide")) {
            for (QToolBar* barre : env.principale->findChildren<QToolBar*>()) {
                if (QWidget* w = barre->widgetForAction(recherche))
                    outil = w;
            }
        }
        QVERIFY(outil);
        const QPoint point = outil->mapTo(env.principale.get(), outil->rect().center());
        QPointer<QWidget> dialogue = Ouvrir(env, "AfficherChapitre");
        QVERIFY(dialogue);
        QVERIFY(dialogue->windowHandle());
        // A dialog of the main window for the window manager too, which
        // then keeps it above the main window.
        QCOMPARE(dialogue->windowType(), Qt::Dialog);
        QCOMPARE(dialogue->windowHandle()->transientParent(), env.principale->windowHandle());
        QCOMPARE(QApplication::activeModalWidget(), dialogue.data());
        QTest::mouseClick(env.principale->windowHandle(), Qt::LeftButton, {}, point);
        QCoreApplication::processEvents();
        QCOMPARE(Ouvertes(env.principale.get()), QList<QWidget*>{dialogue.data()});
        dialogue->close();
        QTRY_VERIFY(!dialogue);
        // Once it is closed the main window answers again.
        QTest::mouseClick(env.principale->windowHandle(), Qt::LeftButton, {}, point);
        QTRY_COMPARE(Ouvertes(env.principale.get()).size(), 1);
        QCOMPARE(Ouvertes(env.principale.get()).first()->windowTitle(), QString("Livres bibliques"));
        Ouvertes(env.principale.get()).first()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        env.principale->Actions("CarnetNotes").first()->trigger();
        const QList<QWidget*> carnets = Ouvertes(env.principale.get());
        QCOMPARE(carnets.size(), 1);
        QVERIFY(!carnets.first()->windowHandle() || !carnets.first()->windowHandle()->transientParent());
    }

    // The address book and the notebook edit records: Escape there is a
    // key of the editor, not a way out.
    void carnetsRestentOuverts_data()
    {
        QTest::addColumn<QString>("commande");
        QTest::newRow("address book") << "CarnetAdresses";
        QTest::newRow("notebook") << "CarnetNotes";
    }
    void carnetsRestentOuverts()
    {
        QFETCH(QString, commande);
        Environnement env;
        env.principale->Actions(commande).first()->trigger();
        const QList<QWidget*> ouvertes = Ouvertes(env.principale.get());
        QCOMPARE(ouvertes.size(), 1);
        QWidget* carnet = ouvertes.first();
        carnet->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(carnet));
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : carnet, Qt::Key_Escape);
        QCoreApplication::processEvents();
        QVERIFY(carnet->isVisible());
    }
};

QTEST_MAIN(TestCadre)
#include "tst_cadre.moc"
