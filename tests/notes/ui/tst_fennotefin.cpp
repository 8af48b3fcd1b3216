// The note editor inside the main window: its own Ctrl+S saves the note
// although the main window binds the same keys, and the end of the program
// with a changed note asks once, saves, and stops when the save fails, the
// editor keeping the text the user typed. A note changed elsewhere under
// the editor is replaced only on a Yes; on a No the end goes on, the note
// on disk stays and the editor's text is kept in a file of its own.

#include "windows/reading/environnement.h"

#include "notes/notes.h"
#include "notes/recuperation.h"
#include "notes/ui/fennote.h"
#include "runtime/signaux.h"
#include "windows/reference/core/strong.h"
#include "windows/reference/dialstrong.h"

#include <QAction>
#include <QComboBox>
#include <QSignalSpy>
#include <QLineEdit>
#include <QPlainTextEdit>

class TestFenNoteFin : public QObject
{
    Q_OBJECT
private slots:
    void ctrlSDansLaFenetrePrincipale();
    void finDuProgramme_data();
    void finDuProgramme();
    void finNoteChangeeAilleurs_data();
    void finNoteChangeeAilleurs();

private:
    static FenNote* OuvrirEtTaper(Environnement& env, const QString& texte)
    {
        FenNote* f = OuvrirFenNote(51, 3, 16);
        if (!f)
            return nullptr;
        QApplication::setActiveWindow(env.principale.get());
        f->Editeur()->setFocus();
        f->Editeur()->moveCursor(QTextCursor::End);
        f->Editeur()->insertPlainText(texte);
        return f;
    }
};

// Ctrl+S is the main window's "Rechercher une définition Strong" too: in
// the editor the editor's own wins; elsewhere the main window's still runs.
void TestFenNoteFin::ctrlSDansLaFenetrePrincipale()
{
    // The Strong lexicon installed: the main window's command is enabled.
    Environnement env({31}, {strong::CommentaireStrong});
    const QList<QAction*> strong = env.principale->Actions(QStringLiteral("RechercherStrong"));
    QCOMPARE(strong.size(), 1);
    QCOMPARE(strong.first()->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
    QSignalSpy recherches(strong.first(), &QAction::triggered);
    FenNote* f = OuvrirEtTaper(env, QStringLiteral("Car Dieu a tant aimé le monde"));
    QVERIFY(f);
    QVERIFY(QTest::qWaitForWindowActive(env.principale.get()));
    QTRY_VERIFY(f->Editeur()->hasFocus());
    QTest::keyClick(f->Editeur(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(env.messages, QStringList{QStringLiteral("NOTE SAUVEGARDÉE !")});
    QCOMPARE(note::LireNote(51, 3, 16), QByteArray("Car Dieu a tant aimé le monde\n"));
    QVERIFY(!f->Modifie());
    QCOMPARE(recherches.count(), 0);

    // The focus in the main window's own list of windows, the editor still
    // open: the main window's command runs, the editor's does not.
    QComboBox* liste = env.principale->ListeFenetres();
    QVERIFY(liste->isVisible());
    liste->setFocus();
    QTRY_VERIFY(liste->hasFocus());
    QTest::keyClick(liste, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(strong.first()->isEnabled());
    QCOMPARE(recherches.count(), 1);
    QCOMPARE(env.messages.size(), 1);
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (qobject_cast<dialstrong*>(w))
            w->close();
    }
}

void TestFenNoteFin::finDuProgramme_data()
{
    QTest::addColumn<bool>("oui");
    QTest::addColumn<bool>("echec");
    QTest::newRow("oui, sauvegardée: la fin va jusqu'au bout") << true << false;
    QTest::newRow("oui, sauvegarde ratée: le programme reste ouvert") << true << true;
    QTest::newRow("non: la note est laissée, une seule question") << false << true;
}

void TestFenNoteFin::finDuProgramme()
{
    QFETCH(bool, oui);
    QFETCH(bool, echec);
    Environnement env;
    QStringList questions;
    outils::InstallerGestionnaireQuestion([&](const QString& texte) {
        questions << texte;
        return oui;
    });
    const QString fichier = vm3Dir + QStringLiteral("/notes/JHN/003.html");
    // A full disk: what stands in the notes file's place cannot be replaced.
    if (echec)
        QVERIFY(QDir().mkpath(fichier));
    const QString texte = QStringLiteral("Dieu a tant aimé");
    QPointer<FenNote> f = OuvrirEtTaper(env, texte);
    QVERIFY(f);
    QPointer<QMdiSubWindow> cadre = zoneCentrale->subWindowList().value(0);

    const bool fermee = env.principale->close();
    QCOMPARE(questions, QStringList{QStringLiteral("Voulez-vous sauvegarder la note ?")});
    if (oui && echec) {
        QVERIFY(!fermee);
        QVERIFY(!closeWindows);
        QVERIFY(env.principale->isVisible());
        QVERIFY(f && cadre && cadre->isVisible());
        QCOMPARE(f->Editeur()->toPlainText(), texte);
        QVERIFY(f->Modifie());
        QCOMPARE(env.messages.size(), 1);
        QVERIFY2(env.messages.first().startsWith(QStringLiteral("PROBLÈME DE SAUVEGARDE DE LA NOTE !<br>« ")
                                                 + QDir::cleanPath(fichier) + QStringLiteral(" » : ")),
                 qPrintable(env.messages.first()));
        // Room again: the next close saves and ends the program.
        QVERIFY(QDir(fichier).removeRecursively());
        questions.clear();
        QVERIFY(env.principale->close());
        QCOMPARE(questions.size(), 1);
        QCOMPARE(note::LireNote(51, 3, 16), texte.toUtf8() + '\n');
    } else {
        QVERIFY(fermee);
        QVERIFY(closeWindows);
        QCOMPARE(note::LireNote(51, 3, 16), oui ? texte.toUtf8() + '\n' : QByteArray());
        QCOMPARE(env.messages, oui ? QStringList{QStringLiteral("NOTE SAUVEGARDÉE !")} : QStringList());
    }
    outils::InstallerGestionnaireQuestion({});
}

void TestFenNoteFin::finNoteChangeeAilleurs_data()
{
    QTest::addColumn<bool>("remplacer");
    QTest::addColumn<bool>("disquePlein");
    QTest::newRow("oui: la note est remplacée") << true << false;
    QTest::newRow("non: la note reste, le texte est gardé à part") << false << false;
    QTest::newRow("non, rien ne peut garder le texte: le programme reste ouvert") << false << true;
}

void TestFenNoteFin::finNoteChangeeAilleurs()
{
    QFETCH(bool, remplacer);
    QFETCH(bool, disquePlein);
    Environnement env;
    QStringList questions;
    outils::InstallerGestionnaireQuestion([&](const QString& texte) {
        questions << texte;
        return texte == QStringLiteral("Voulez-vous sauvegarder la note ?") || remplacer;
    });
    const QString texte = QStringLiteral("Dieu a tant aimé");
    QPointer<FenNote> f = OuvrirEtTaper(env, texte);
    QVERIFY(f);
    // Another run, or vmdev, writes the note meanwhile.
    QVERIFY(note::EcrireNote(51, 3, 16, QStringLiteral("écrite ailleurs")));

    const QStringList attendues{QStringLiteral("Voulez-vous sauvegarder la note ?"),
                                QStringLiteral("La note de Jean 3.16 a été modifiée ailleurs depuis que cet "
                                               "éditeur l'a lue.<br>Voulez-vous la remplacer par le texte de "
                                               "cet éditeur ?")};
    const QString dossier = vm3Dir + QStringLiteral("/notes/JHN");
    if (disquePlein) {
        bool fermee = true;
        {
            // Files can hold one byte: no file takes the text.
            LimiteTailleFichiers limite(1);
            QVERIFY(limite.active);
            fermee = env.principale->close();
        }
        QCOMPARE(questions, attendues);
        QVERIFY(!fermee);
        QVERIFY(!closeWindows);
        QVERIFY(f && f->isVisible());
        QCOMPARE(f->Editeur()->toPlainText(), texte);
        QVERIFY(f->Modifie());
        QCOMPARE(note::LireNote(51, 3, 16), QStringLiteral("écrite ailleurs\n").toUtf8());
        QCOMPARE(env.messages.size(), 1);
        QVERIFY2(env.messages.first().startsWith(QStringLiteral("LA NOTE DU VERSET Jean 3.16 N'A PU ÊTRE GARDÉE "
                                                                "NULLE PART !")),
                 qPrintable(env.messages.first()));
        outils::InstallerGestionnaireQuestion({});
        return;
    }
    QVERIFY(env.principale->close());
    QVERIFY(closeWindows);
    QCOMPARE(questions, attendues);
    const QStringList gardes =
        QDir(dossier).entryList({QStringLiteral("*.non-sauvegarde.txt")}, QDir::Files | QDir::Hidden, QDir::Name);
    if (remplacer) {
        QCOMPARE(note::LireNote(51, 3, 16), texte.toUtf8() + '\n');
        QCOMPARE(env.messages, QStringList{QStringLiteral("NOTE SAUVEGARDÉE !")});
        QCOMPARE(gardes, QStringList());
    } else {
        QCOMPARE(note::LireNote(51, 3, 16), QStringLiteral("écrite ailleurs\n").toUtf8());
        // Visible at once under the name the message gives; the hidden
        // name waits for the next start.
        const QString visible = dossier + QStringLiteral("/note-JHN-3.16.non-sauvegarde.txt");
        QCOMPARE(gardes, QStringList({QStringLiteral(".note-JHN-3.16.non-sauvegarde.txt"),
                                      QStringLiteral("note-JHN-3.16.non-sauvegarde.txt")}));
        QCOMPARE(Lire(visible), texte.toUtf8());
        QCOMPARE(env.messages, QStringList{QStringLiteral("LA NOTE DU VERSET Jean 3.16 N'A PAS PU ÊTRE SAUVEGARDÉE ! "
                                                          "ELLE EST GARDÉE DANS « ")
                                           + QDir::cleanPath(visible) + QStringLiteral(" ».")});
        // The next start says where it is, once.
        QCOMPARE(note::RecupererFichiersCaches(), QStringList{QDir::cleanPath(visible)});
        QCOMPARE(note::RecupererFichiersCaches(), QStringList());
        QCOMPARE(Lire(visible), texte.toUtf8());
    }
    outils::InstallerGestionnaireQuestion({});
}

QTEST_MAIN(TestFenNoteFin)
#include "tst_fennotefin.moc"
