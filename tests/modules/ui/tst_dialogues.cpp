/*
 * Tests the compile and unpack dialogs by driving them as a user would. Clicking a dialog's button
 * runs its file questions modally, and the test reads the log right after the click, so every
 * answer is queued on a timer before the click. Each test then checks the log in the
 * QPlainTextEdit, the controls, or the container written. A temporary root holds the program's
 * folders, a source folder with an index and one chapter, and every container. Non-native dialogs
 * are forced in initTestCase so that each question is a QFileDialog widget the timer can find and
 * fill.
 */
#include "modules/ui/dialcompiler.h"
#include "modules/ui/dialdecompiler.h"

#include "runtime/globals.h"
#include "tools/ui/police.h"

#include "dossiers_test.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFontMetrics>
#include <QTextDocument>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

// Answers the next file dialog: selects `chemin` (empty: cancels) and
// remembers the name the dialog proposed.
struct Reponse {
    QString chemin;
    QString propose;
    QString titre;
};

// Looks every 50 ms for a modal QFileDialog, up to essais more times (the default 100 gives about
// five seconds), then gives up without answering. The list behind reponses must outlive the
// pending timers, since each timer writes into its entry.
void Repondre(QList<Reponse>* reponses, int indice, int essais = 100)
{
    QTimer::singleShot(50, [reponses, indice, essais] {
        auto* dialogue = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        // The modal dialog may not be open yet, or the active modal widget may not be a file
        // dialog; either way the check is simply retried.
        if (!dialogue) {
            if (essais > 0)
                Repondre(reponses, indice, essais - 1);
            return;
        }
        Reponse& r = (*reponses)[indice];
        r.titre = dialogue->windowTitle();
        r.propose = dialogue->selectedFiles().value(0);
        // A cancel queues no answer for the next entry, because a refused question ends the
        // command with no second dialog.
        if (r.chemin.isEmpty()) {
            dialogue->reject();
            return;
        }
        // The next answer is queued before this dialog is accepted, since accepting lets the
        // command open its next modal question, and only a timer already pending can answer it.
        if (indice + 1 < reponses->size())
            Repondre(reponses, indice + 1);
        // Typed as a user types it: the listing of the folder is loaded
        // in the background and may not be there yet.
        dialogue->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(r.chemin);
        static_cast<QDialog*>(dialogue)->accept();
    });
}

// Returns the first radio button whose text matches exactly, or nullptr, which most callers
// dereference without checking.
QRadioButton* Radio(QWidget& w, const QString& texte)
{
    for (QRadioButton* r : w.findChildren<QRadioButton*>())
        if (r->text() == texte)
            return r;
    return nullptr;
}

} // namespace

class TestDialogues : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir racine;
    QString source;
    // The narrow no-break space of French signs in the logs.
    const QString f = QString(QChar(0x202F));

    // Runs the compile command answering its two dialogs; returns the log.
    QString Compiler(DialCompiler& d, const QString& index, const QString& conteneur, QList<Reponse>& reponses)
    {
        // The first entry answers the question for the index file and the second the question for
        // the container; an empty path cancels that question.
        reponses = {{index, {}, {}}, {conteneur, {}, {}}};
        Repondre(&reponses, 0);
        d.findChild<QPushButton*>()->click();
        return d.findChild<QPlainTextEdit*>()->toPlainText();
    }

private slots:
    void initTestCase()
    {
        // Must be set before any dialog opens, or the platform's own dialog would show, and it has
        // no fileNameEdit child to type into.
        QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
        QVERIFY(racine.isValid());
        InitialiserDossiers(racine.path() + "/bin");
        source = racine.path() + "/src";
        QVERIFY(Ecrire(source + "/index.html", "<p>Accueil</p>"));
        // With this chapter the source holds two files, so each log built from this folder lists
        // exactly two entries.
        QVERIFY(Ecrire(source + "/GEN/001.html", "<v/><span class=\"vn\">1</span> Au commencement</p>"));
    }

    void controlesDuCompilateur()
    {
        DialCompiler d;
        QCOMPARE(d.windowTitle(), QStringLiteral("Compiler"));
        QCOMPARE(d.windowModality(), Qt::WindowModal);
        QCOMPARE(d.findChild<QLabel*>()->text(), QStringLiteral("Type d'archive"));
        QCOMPARE(d.findChild<QLabel*>()->styleSheet(), QStringLiteral("color: #FF4500"));
        QVERIFY(Radio(d, "Bible")->isChecked());
        for (const char* t : {"Commentaire", "Dictionnaire", "Livre"})
            QVERIFY(Radio(d, t) && !Radio(d, t)->isChecked());
        QCOMPARE(d.findChild<QCheckBox*>()->text(), QStringLiteral("Concordance"));
        QVERIFY(d.findChild<QCheckBox*>()->isChecked());
        QCOMPARE(d.findChild<QPushButton*>()->text(), QStringLiteral("Compiler"));
        QCOMPARE(d.findChild<QPlainTextEdit*>()->styleSheet(), QStringLiteral("background-color: white; color: black"));
    }

    void compilationParDefaut()
    {
        DialCompiler d;
        QList<Reponse> reponses;
        const QString conteneur = racine.path() + "/defaut.xml";
        const QString journal = Compiler(d, source + "/index.html", conteneur, reponses);
        // The titles recorded by Repondre tell which question each answer went to.
        QCOMPARE(reponses[0].titre, QStringLiteral("Ouvrir un fichier index.html"));
        QCOMPARE(reponses[1].titre, QStringLiteral("Enregistrer"));
        // A container beside the folder, named after it.
        QCOMPARE(reponses[1].propose, source + ".xml");
        // The blank lines between blocks and the narrow no-break space before each colon are part
        // of the exact text the log must hold.
        QCOMPARE(journal, "Type d'archive" + f + ": Bible\n\nNom du dossier" + f + ": " + source
                              + "\n\nNom du fichier d'enregistrement" + f + ": " + conteneur
                              + "\n\nLes fichiers suivants ont été incorporés dans l'archive" + f
                              + ":\n\n1. GEN/001.html\n2. index.html");
        // The concordance box is checked by default, so the container holds a words section.
        QVERIFY(Lire(conteneur).contains("<words>"));
    }

    // The log names the files that no window will show, as vmdev compile
    // prints it: before the list of the files stored, the folder compiled.
    // Its French signs keep their blank on their line.
    void avertissements()
    {
        const QString dossier = racine.path() + "/abreviation";
        QVERIFY(Ecrire(dossier + "/index.html", "<p>Accueil</p>"));
        QVERIFY(Ecrire(dossier + "/NOM/001.html", "<v/><span class=\"vn\">1</span> L'Eternel parla</p>"));
        DialCompiler d;
        QList<Reponse> reponses;
        const QString conteneur = racine.path() + "/abreviation.xml";
        const QString journal = Compiler(d, dossier + "/index.html", conteneur, reponses);
        // The list here puts index.html before NOM/001.html, while the default test lists
        // GEN/001.html first, so the files are not listed in plain byte order.
        QCOMPARE(journal, "Type d'archive" + f + ": Bible\n\nNom du dossier" + f + ": " + dossier
                              + "\n\nNom du fichier d'enregistrement" + f + ": " + conteneur
                              + "\n\nAVERTISSEMENT" + f + ": AUCUNE FENÊTRE NE MONTRERA LE FICHIER «" + f
                              + "NOM/001.html" + f + "»" + f + ": LE DOSSIER «" + f + "NOM" + f
                              + "» N'EST LE CODE D'AUCUN LIVRE" + f + "; NOMMEZ-LE «" + f + "NUM/001.html" + f
                              + "» S'IL CONTIENT Nombres 1" + f
                              + "!\n\nLes fichiers suivants ont été incorporés dans l'archive" + f
                              + ":\n\n1. index.html\n2. NOM/001.html");
        QVERIFY(Lire(conteneur).contains("<words>"));
    }

    // The compile and unpack dialogs open wide enough that a line of their
    // log naming a container or a folder in a user's folder reads whole in
    // the interface font (the unpacker's opened narrow, three words a
    // line), high enough to show what follows the names, and still fit a
    // screen of 1366 by 768 pixels.
    void largeurDuJournal_data()
    {
        QTest::addColumn<bool>("compilateur");
        QTest::addColumn<QString>("ligne");
        QTest::newRow("compile dialog")
            << true << "Nom du fichier d'enregistrement" + f + ": /home/utilisateur/Documents/Martin1744.xml";
        QTest::newRow("unpack dialog")
            << false << "Nom du dossier d'enregistrement" + f + ": /home/utilisateur/Documents/Martin1744";
    }

    void largeurDuJournal()
    {
        QFETCH(bool, compilateur);
        QFETCH(QString, ligne);
        std::unique_ptr<QWidget> dialogue;
        if (compilateur)
            dialogue.reset(new DialCompiler);
        else
            dialogue.reset(new DialDecompiler);
        QWidget& d = *dialogue;
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        auto* journal = d.findChild<QPlainTextEdit*>();
        const QFontMetrics mesure(PoliceCaracteres());
        // The usable width is the viewport minus the document margin on both sides; the failure
        // message gives the viewport width, the line's width and the average character width, to
        // show how far off the dialog is.
        QVERIFY2(mesure.horizontalAdvance(ligne) <= journal->viewport()->width()
                     - 2 * int(journal->document()->documentMargin()),
                 qPrintable(QString("%1 pixels for %2, %3 a character").arg(journal->viewport()->width())
                                .arg(mesure.horizontalAdvance(ligne)).arg(mesure.averageCharWidth())));
        // It opens on the lines after the names of the folder and the
        // container (the first five): a refusal, the first warnings.
        QVERIFY2(journal->viewport()->height() >= 8 * mesure.lineSpacing(),
                 qPrintable(QString::number(journal->viewport()->height())));
        // The whole dialog, not only its log, must stay within the stated screen size minus these
        // fixed allowances.
        QVERIFY2(d.width() <= 1366 - 16, qPrintable(QString::number(d.width())));
        QVERIFY2(d.height() <= 768 - 60, qPrintable(QString::number(d.height())));
    }

    void typeEtConcordance_data()
    {
        // Each row lists the clicks in order: "Concordance" toggles the checkbox, and any other
        // name clicks that radio button. The index column says whether the container must hold a
        // words section.
        QTest::addColumn<QStringList>("clics");
        QTest::addColumn<QString>("ligneType");
        QTest::addColumn<bool>("index");
        QTest::newRow("commentary never gets an index") << QStringList{"Commentaire"} << "Commentaire" << false;
        QTest::newRow("library book") << QStringList{"Livre"} << "Livre" << false;
        QTest::newRow("concordance off") << QStringList{"Concordance"} << "Bible" << false;
        QTest::newRow("off and on again") << QStringList{"Concordance", "Concordance"} << "Bible" << true;
        QTest::newRow("another type, then Bible") << QStringList{"Dictionnaire", "Bible"} << "Bible" << true;
    }

    void typeEtConcordance()
    {
        QFETCH(QStringList, clics);
        QFETCH(QString, ligneType);
        QFETCH(bool, index);
        DialCompiler d;
        for (const QString& c : clics) {
            if (c == "Concordance")
                d.findChild<QCheckBox*>()->click();
            else
                Radio(d, c)->click();
        }
        QList<Reponse> reponses;
        // Each row writes its own container, named after a hash of its clicks, so no row reads a
        // file another row left behind.
        const QString conteneur = racine.path() + "/" + QString::number(qHash(clics.join(','))) + ".xml";
        const QString journal = Compiler(d, source + "/index.html", conteneur, reponses);
        QVERIFY(journal.startsWith("Type d'archive" + f + ": " + ligneType + "\n"));
        // The rows show a words section only for the Bible type with the concordance still
        // checked.
        QCOMPARE(Lire(conteneur).contains("<words>"), index);
    }

    void ouvertureAnnulee()
    {
        DialCompiler d;
        Radio(d, "Dictionnaire")->click();
        // Text placed in the log beforehand shows that the command clears the log and writes the
        // type line before the first question.
        d.findChild<QPlainTextEdit*>()->setPlainText("ancien");
        QList<Reponse> reponses;
        // An empty index path cancels the first question, so the log stops after the type line and
        // the second answer is never queued.
        QCOMPARE(Compiler(d, QString(), QString(), reponses), "Type d'archive" + f + ": Dictionnaire\n");
    }

    void enregistrementAnnule()
    {
        DialCompiler d;
        QList<Reponse> reponses;
        // Cancelling the save question leaves an empty name in the log, which is followed by the
        // write error.
        const QString journal = Compiler(d, source + "/index.html", QString(), reponses);
        QVERIFY(journal.endsWith("\n\nNom du fichier d'enregistrement" + f + ": \n\nPROBLÈME D'OUVERTURE DU FICHIER EN "
                                 "ÉCRITURE" + f + "!"));
    }

    void decompilation()
    {
        DialCompiler c;
        QList<Reponse> reponses;
        const QString conteneur = racine.path() + "/a_decompiler.xml";
        // A container compiled from the source folder gives the unpack dialog something to read;
        // its log is not needed.
        Compiler(c, source + "/index.html", conteneur, reponses);

        DialDecompiler d;
        QCOMPARE(d.windowTitle(), QStringLiteral("Décompiler"));
        QCOMPARE(d.findChild<QPushButton*>()->text(), QStringLiteral("Décompiler"));
        auto* journal = d.findChild<QPlainTextEdit*>();

        // Cancelling either question leaves the log as it was.
        journal->setPlainText("ancien");
        // The first cancel refuses the question for the container.
        reponses = {{QString(), {}, {}}};
        Repondre(&reponses, 0);
        d.findChild<QPushButton*>()->click();
        QCOMPARE(journal->toPlainText(), QStringLiteral("ancien"));
        // The second case answers the container question and cancels the question for the folder,
        // which proposes the container's path without its extension.
        reponses = {{conteneur, {}, {}}, {QString(), {}, {}}};
        Repondre(&reponses, 0);
        d.findChild<QPushButton*>()->click();
        QCOMPARE(journal->toPlainText(), QStringLiteral("ancien"));
        QCOMPARE(reponses[0].titre, QStringLiteral("Ouvrir un fichier XML"));
        QCOMPARE(reponses[1].titre, QStringLiteral("Décompiler dans le dossier"));
        QCOMPARE(reponses[1].propose, racine.path() + "/a_decompiler");

        const QString cible = racine.path() + "/sortie";
        // Both questions answered: the log gives the container, the target folder and the count of
        // files written.
        reponses = {{conteneur, {}, {}}, {cible, {}, {}}};
        Repondre(&reponses, 0);
        d.findChild<QPushButton*>()->click();
        QCOMPARE(journal->toPlainText(), "Nom de l'archive XML" + f + ": " + conteneur
                                             + "\n\nNom du dossier d'enregistrement" + f + ": " + cible
                                             + "\n\nNombre de fichiers décompilés" + f + ": 2");
        // The unpacked chapter must match its source byte for byte.
        QCOMPARE(Lire(cible + "/GEN/001.html"), Lire(source + "/GEN/001.html"));
    }
};

// QTEST_MAIN creates a QApplication, which the widgets and file dialogs need.
QTEST_MAIN(TestDialogues)
#include "tst_dialogues.moc"
