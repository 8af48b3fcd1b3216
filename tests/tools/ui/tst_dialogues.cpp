/*
 * Exercises the tool dialogs by clicking their action button, with the file choice and the
 * messages replaced by hooks, so that no file dialog or message box opens except in one test. init
 * installs a file-choice hook that records each requested title in titresDemandes and returns
 * reponse, and a message hook that keeps the last text in message. cleanup removes both hooks, so
 * each test starts with no title asked, an empty answer and no message. A test writes files into a
 * temporary folder, sets reponse to one of them, clicks, then checks the journal, the message and
 * the files written. Save-name suffixes are checked both through the file-choice hook and through
 * the toolkit's own dialog, driven by a timer.
 */
#include "runtime/globals.h"
#include "runtime/messages.h"
#include "tools/ui/cadre.h"
#include "tools/ui/commandes.h"
#include "tools/ui/dialconvcommentaire.h"
#include "tools/ui/dialgenererliens.h"
#include "tools/ui/dialrechercher.h"
#include "tools/ui/dialversification.h"
#include "tools/ui/dialxmlvershtml.h"

#include "../outils_test.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "ecran_test.h"

namespace {
// Returns a QPushButton child of the dialog. The tests use it as the action button, so each dialog
// tested must expose that button through findChild.
QPushButton* BoutonAction(QWidget* dialogue)
{
    return dialogue->findChild<QPushButton*>();
}
} // namespace

class TestDialogues : public QObject
{
    Q_OBJECT
private:
    // Titles passed to the file-choice hook, in call order; empty means no file was asked for.
    QStringList titresDemandes;
    // Path the file-choice hook returns. It stays empty unless a test sets it, and the cancel
    // cases rely on that empty answer.
    QString reponse;
    // Last text given to the message hook.
    QString message;

private slots:
    void init()
    {
        titresDemandes.clear();
        reponse.clear();
        message.clear();
        // The hook ignores its second argument and answers every request with the same reponse.
        outils::ui::InstallerChoixFichier([this](const QString& titre, const QString&) {
            titresDemandes.append(titre);
            return reponse;
        });
        outils::InstallerGestionnaireMessage([this](const QString& t) { message = t; });
    }
    // Both lambdas capture this, so they are removed before this object's state is reused.
    void cleanup()
    {
        outils::ui::InstallerChoixFichier(nullptr);
        outils::InstallerGestionnaireMessage(nullptr);
    }

    // Checks each dialog as constructed, before any click: title, default check states, default
    // abbreviation and button label.
    void cadresEtEtatsInitiaux()
    {
        DialXMLVersHTML xml;
        QCOMPARE(xml.windowTitle(), QString("Conversion bible VM2 vers VM3"));
        QVERIFY(xml.caseTous->isChecked());
        QVERIFY(!xml.caseOe->isChecked());
        QCOMPARE(xml.windowModality(), Qt::WindowModal);

        DialConvCommentaire commentaire;
        QCOMPARE(commentaire.windowTitle(), QString("Conversion commentaire VM2 vers VM3"));
        QVERIFY(commentaire.caseArborescence->isChecked());
        QVERIFY(!commentaire.caseLatin1->isChecked());

        DialRechercher rechercher;
        QCOMPARE(rechercher.windowTitle(), QString("Rechercher dans les fichiers HTML/XML"));
        QVERIFY(rechercher.caseArborescence->isChecked());
        DialRemplacer remplacer;
        QCOMPARE(remplacer.windowTitle(), QString("Remplacer dans les fichiers HTML/XML"));

        DialGenererLiens liens;
        QCOMPARE(liens.windowTitle(), QString("Générer les liens sur les références"));
        QVERIFY(!liens.caseArborescence->isChecked());
        QVERIFY(!liens.caseNomsLongs->isChecked());
        QCOMPARE(liens.champAbreviation->text(), QString("LSG"));

        DialVersification versification;
        QCOMPARE(versification.windowTitle(), QString("Numérotation des versets d'une version"));
        QCOMPARE(BoutonAction(&versification)->text(), QString("Calculer"));
    }

    // An empty search field stops at the message: no file is asked for and the journal keeps its
    // earlier text. The replace dialog's message differs, ending with "A RECHERCHER".
    void rechercheSansTexteDemandeUneChaine()
    {
        DialRechercher dialogue;
        dialogue.journal->setPlainText("ancien");
        BoutonAction(&dialogue)->click();
        QCOMPARE(message, QString("VOUS DEVEZ SAISIR UNE CHAÎNE DE CARACTÈRES !"));
        QVERIFY(titresDemandes.isEmpty());
        QCOMPARE(dialogue.journal->toPlainText(), QString("ancien"));

        DialRemplacer remplacer;
        BoutonAction(&remplacer)->click();
        QCOMPARE(message, QString("VOUS DEVEZ SAISIR UNE CHAÎNE DE CARACTÈRES A RECHERCHER !"));
    }

    // Searches the folder of the chosen file. The subfolder is searched only while
    // caseArborescence is checked.
    void rechercheDansLeDossierDuFichierChoisi()
    {
        QTemporaryDir tmp;
        QVERIFY(Ecrire(tmp.path() + "/a.html", "Dieu"));
        QVERIFY(Ecrire(tmp.path() + "/s/b.xml", "Dieu"));
        DialRechercher dialogue;
        dialogue.champRecherche->setText("Dieu");
        dialogue.journal->setPlainText("ancien");
        // reponse is still empty here, so the file choice returns nothing and the search does not
        // run.
        BoutonAction(&dialogue)->click();   // cancelled
        QCOMPARE(dialogue.journal->toPlainText(), QString("ancien"));
        reponse = tmp.path() + "/a.html";
        BoutonAction(&dialogue)->click();
        QCOMPARE(titresDemandes.last(), QString("Ouvrir un fichier XML/HTML"));
        // Matches are numbered and listed relative to the chosen file's folder, so the subfolder
        // file appears as s/b.xml.
        QVERIFY(dialogue.journal->toPlainText().endsWith("\n1. a.html\n2. s/b.xml"));
        dialogue.caseArborescence->setChecked(false);
        BoutonAction(&dialogue)->click();
        // With the box unchecked only a.html matches, and the list follows the header's colon and
        // a blank line.
        QVERIFY(dialogue.journal->toPlainText().endsWith(":\n\n1. a.html"));
    }

    // Cancelling the file choice still writes a zero count to the journal and shows no message.
    void conversionBibleAnnulee()
    {
        DialXMLVersHTML dialogue;
        BoutonAction(&dialogue)->click();
        QCOMPARE(titresDemandes, QStringList({"Ouvrir un fichier XML"}));
        QCOMPARE(dialogue.journal->toPlainText(), QString("0 fichier XML converti"));
        QVERIFY(message.isEmpty());
    }

    // Choosing one XML file converts every XML file in its folder: GEN.xml and the minimal EXO.xml
    // give a count of 2.
    void conversionBibleDuDossier()
    {
        QTemporaryDir tmp;
        QVERIFY(Ecrire(tmp.path() + "/ABC/GEN.xml", Lire(FIXTURES_DIR "/tools/vm2/ABC/GEN.xml")));
        QVERIFY(Ecrire(tmp.path() + "/ABC/EXO.xml", "<v c=\"1\" v=\"1\">x</v>"));
        DialXMLVersHTML dialogue;
        reponse = tmp.path() + "/ABC/GEN.xml";
        BoutonAction(&dialogue)->click();
        QCOMPARE(dialogue.journal->toPlainText(), QString("2 fichiers XML convertis"));
        QCOMPARE(message, QString("CONVERSION TERMINÉE !"));
    }

    // With both boxes checked and abbreviation ABC, the references in a.html and in the
    // subfolder's b.html are rewritten, one each.
    void liensAvecLesCasesCochees()
    {
        QTemporaryDir tmp;
        QVERIFY(Ecrire(tmp.path() + "/a.html", "Jn.3.16"));
        QVERIFY(Ecrire(tmp.path() + "/s/b.html", "Gn 1.1"));
        DialGenererLiens dialogue;
        dialogue.caseArborescence->setChecked(true);
        dialogue.caseNomsLongs->setChecked(true);
        dialogue.champAbreviation->setText("ABC");
        reponse = tmp.path() + "/a.html";
        BoutonAction(&dialogue)->click();
        QCOMPARE(dialogue.journal->toPlainText(),
                 QString("Nombre de fichiers traités = 2\nNombre de références générées = 2"));
        // Jn.3.16 becomes a link to r.php carrying the abbreviation ABC and the code JHN3.16, with
        // the long book name Jean as text because caseNomsLongs is checked.
        QCOMPARE(Lire(tmp.path() + "/a.html"),
                 QByteArray("<a class=\"ref\" href=\"r.php?v=ABC&r=JHN3.16\">Jean 3.16</a>"));
    }

    // With caseArborescence unchecked only the chosen folder's file is counted, so the journal
    // ends with 1.
    void commentaireConvertiAvecLeDossierSeul()
    {
        QTemporaryDir tmp;
        QVERIFY(Ecrire(tmp.path() + "/c1_1.htm", "<body>un</body>"));
        QVERIFY(Ecrire(tmp.path() + "/s/c1_2.htm", "<body>deux</body>"));
        DialConvCommentaire dialogue;
        dialogue.caseArborescence->setChecked(false);
        reponse = tmp.path() + "/c1_1.htm";
        BoutonAction(&dialogue)->click();
        // The log's French colon keeps its blank on its line.
        QVERIFY(dialogue.journal->toPlainText().endsWith(QString::fromUtf8("Nombre de fichiers\u202f: 1")));
        // The output file is named from the chapter number and holds the body text after a <c
        // v="1"/> marker.
        QCOMPARE(Lire(tmp.path() + "/001.html"), QByteArray("<c v=\"1\"/>un\n"));
        // The file in the subfolder is left in place.
        QVERIFY(QFile::exists(tmp.path() + "/s/c1_2.htm"));
    }

    // Runs over an empty resources tree, so the version list is empty and the stored selection
    // cannot be shown.
    void versionAbsenteDonneLePremierElement()
    {
        QTemporaryDir racine;
        QVERIFY(QDir().mkpath(racine.path() + "/bin"));
        InitialiserDossiers(racine.path() + "/bin");
        // Index 5 is past the end of the empty list, and Version() then gives 0.
        selections.selectedVersion = 5;
        DialVersification dialogue;
        QCOMPARE(dialogue.comboVersions->count(), 0);
        QCOMPARE(dialogue.Version(), 0);
        BoutonAction(&dialogue)->click();
        const QString rapport = dialogue.journal->toPlainText();
        // Even with no version, the report lists Genèse with 50 chapters and ends with zero
        // chapters counted and zero errors.
        QVERIFY(rapport.startsWith("<>\n\n<Genèse = GEN>\n\n50 chapitres"));
        QVERIFY(rapport.endsWith("Nombre total de chapitres = 0\n\nNombre d'erreurs = 0"));
    }

    // Both requests get the same reponse, so the output overwrites the source page: 0430 becomes a
    // glossary link with f=H430.
    void strongDemandeSourceEtSortie()
    {
        QTemporaryDir tmp;
        QVERIFY(Ecrire(tmp.path() + "/p.html", "0430"));
        reponse = tmp.path() + "/p.html";
        outils::ui::CommandeGenererLiensStrong();
        QCOMPARE(titresDemandes, QStringList({"Ouvrir un fichier HTML", "Enregistrer"}));
        QCOMPARE(Lire(tmp.path() + "/p.html"),
                 QByteArray("<a class=\"glossaire\" href=\"h.php?c=STR&f=H430\">0430</a>"));
    }

    // A name in a save dialog that does not end with one of the filter's
    // suffixes gets the first, so that the file is found again under that
    // filter (the desktops are listed by it).
    void suffixeDuFiltre_data()
    {
        // tape is the path as typed, filtre the save filter, chemin the expected result.
        QTest::addColumn<QString>("tape");
        QTest::addColumn<QString>("filtre");
        QTest::addColumn<QString>("chemin");
        QTest::newRow("desktop") << "/v/etude" << "Bureau (*.dkt)" << "/v/etude.dkt";
        QTest::newRow("blank and accent") << QString::fromUtf8("/v/Étude Jean") << "Bureau (*.dkt)"
                                          << QString::fromUtf8("/v/Étude Jean.dkt");
        QTest::newRow("dot in the folder only") << "/v.1/etude" << "Bureau (*.dkt)" << "/v.1/etude.dkt";
        QTest::newRow("suffix typed") << "/v/etude.dkt" << "Bureau (*.dkt)" << "/v/etude.dkt";
        // A dot in the name is not taken as a suffix: only the filter's own patterns count.
        QTest::newRow("dot in the name") << "/v/bureau.v2" << "Bureau (*.dkt)" << "/v/bureau.v2.dkt";
        QTest::newRow("another suffix typed") << "/v/etude.txt" << "Bureau (*.dkt)" << "/v/etude.txt.dkt";
        // The match is case-sensitive, so .DKT does not count as .dkt and the suffix is added.
        QTest::newRow("suffix in capitals") << "/v/etude.DKT" << "Bureau (*.dkt)" << "/v/etude.DKT.dkt";
        QTest::newRow("suffix inside the name") << "/v/etude.dkt.old" << "Bureau (*.dkt)" << "/v/etude.dkt.old.dkt";
        // A trailing dot is followed by the suffix without the dot doubling: "etude." gives
        // "etude.dkt".
        QTest::newRow("ending with a dot") << "/v/etude." << "Bureau (*.dkt)" << "/v/etude.dkt";
        QTest::newRow("suffix alone") << "/v/.dkt" << "Bureau (*.dkt)" << "/v/.dkt.dkt";
        QTest::newRow("first pattern") << "/v/page" << "Pages (*.html *.htm)" << "/v/page.html";
        QTest::newRow("second pattern") << "/v/page.htm" << "Pages (*.html *.htm)" << "/v/page.htm";
        QTest::newRow("container") << "/v/ma.bible" << "Module (*.xml)" << "/v/ma.bible.xml";
        // A filter whose pattern is * adds nothing.
        QTest::newRow("no pattern") << "/v/page" << "Tous (*)" << "/v/page";
        // An empty answer stays empty, so a cancel is never turned into a path.
        QTest::newRow("cancelled") << "" << "Bureau (*.dkt)" << "";
    }
    // Checks each row twice: directly through AvecSuffixe, and through
    // ChoisirFichierEnregistrement, with the hook returning the typed path.
    void suffixeDuFiltre()
    {
        QFETCH(QString, tape);
        QFETCH(QString, filtre);
        QFETCH(QString, chemin);
        QCOMPARE(outils::ui::AvecSuffixe(tape, filtre), chemin);
        reponse = tape;
        QCOMPARE(outils::ui::ChoisirFichierEnregistrement("Enregistrer", "/v/x", filtre), chemin);
    }

    // The toolkit's own save dialog: "bureau.v2" typed is saved as
    // "bureau.v2.dkt", and the dialog asks before it replaces the file of
    // that name (not of the name as typed).
    void suffixeDansLeDialogue_data()
    {
        QTest::addColumn<bool>("existe");
        QTest::addColumn<bool>("remplacer");
        QTest::addColumn<bool>("enregistre");
        QTest::newRow("new file") << false << false << true;
        QTest::newRow("replaced") << true << true << true;
        QTest::newRow("kept") << true << false << false;
    }
    void suffixeDansLeDialogue()
    {
        QFETCH(bool, existe);
        QFETCH(bool, remplacer);
        QFETCH(bool, enregistre);
        // Removes the hook, so ChoisirFichierEnregistrement opens the real save dialog.
        outils::ui::InstallerChoixFichier(nullptr);
        QTemporaryDir dossier;
        // The name the dialog must produce from "bureau.v2"; when existe is set, the file is
        // created first so that the dialog asks before replacing it.
        const QString complet = dossier.path() + "/bureau.v2.dkt";
        if (existe)
            QVERIFY(Ecrire(complet, "<fenetre>"));
        QStringList questions;
        // Set once the name is typed, so that later ticks do not type it again.
        bool tape = false;
        // Types the name as a user would, then answers the question the
        // dialog asks; a file kept, the user gives up.
        QTimer minuterie;
        // Every 20 ms the timer looks at the active modal widget. A message box has its text
        // recorded and is answered Yes or No. A file dialog gets the name typed once and accepted,
        // and is rejected if it is still open after a question.
        connect(&minuterie, &QTimer::timeout, this, [&] {
            if (auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                questions << boite->text();
                boite->button(remplacer ? QMessageBox::Yes : QMessageBox::No)->click();
                return;
            }
            auto* dialogue = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialogue)
                return;
            if (tape) {
                // The dialog is still open after a question only when replacing was refused, so
                // rejecting it makes the call return an empty string.
                if (!questions.isEmpty())
                    QMetaObject::invokeMethod(dialogue, "reject", Qt::QueuedConnection);
                return;
            }
            // If the name field is not found yet, the timer waits for the next tick.
            auto* nom = dialogue->findChild<QLineEdit*>("fileNameEdit");
            if (!nom)
                return;
            tape = true;
            nom->setFocus();
            nom->setText("bureau.v2");
            // Queued, so that accept runs after this slot returns, inside the dialog's own event
            // loop.
            QMetaObject::invokeMethod(dialogue, "accept", Qt::QueuedConnection);
        });
        minuterie.start(20);
        const QString choisi =
            outils::ui::ChoisirFichierEnregistrement("Sauvegarder", dossier.path() + "/bureau.dkt", "Bureau (*.dkt)");
        minuterie.stop();
        QVERIFY(tape);
        // A refused replacement gives an empty path; otherwise the suffixed name.
        QCOMPARE(choisi, enregistre ? complet : QString());
        // Exactly one question is asked, and only when the file already existed; it names the
        // suffixed file, not the typed name.
        QCOMPARE(questions.size(), existe ? 1 : 0);
        if (existe)
            QVERIFY2(questions.first().contains("bureau.v2.dkt"), qPrintable(questions.first()));
    }

    // The Strong links of a page saved under a name typed without ".html".
    void strongSansSuffixe()
    {
        // The first answer is the source page and the second is "sortie" without a suffix.
        QTemporaryDir tmp;
        QVERIFY(Ecrire(tmp.path() + "/p.html", "0430"));
        int reponses = 0;
        outils::ui::InstallerChoixFichier([&](const QString&, const QString&) {
            return ++reponses == 1 ? tmp.path() + "/p.html" : tmp.path() + "/sortie";
        });
        outils::ui::CommandeGenererLiensStrong();
        // The output gets the .html suffix, so nothing is written under the bare name.
        QVERIFY(!QFile::exists(tmp.path() + "/sortie"));
        QCOMPARE(Lire(tmp.path() + "/sortie.html"),
                 QByteArray("<a class=\"glossaire\" href=\"h.php?c=STR&f=H430\">0430</a>"));
    }

    // OuvrirCentre shows the parentless dialog centred on the main window's frame. It also sets
    // delete-on-close, so close() frees the dialog created with new.
    void ouvertureCentree()
    {
        QWidget principale;
        principale.setGeometry(100, 80, 1000, 700);
        principale.show();
        auto* dialogue = new DialRechercher(nullptr);
        outils::ui::OuvrirCentre(dialogue, &principale);
        QVERIFY(dialogue->isVisible());
        VerifierPlace(dialogue, principale.frameGeometry().center());
        QVERIFY(dialogue->testAttribute(Qt::WA_DeleteOnClose));
        dialogue->close();
    }

    // A caption over a column of radios in a box that keeps the dialog's
    // own font (as in the search dialog): the dialog, too tall for the
    // screen in large type, fits once the fonts are smaller, the box
    // following its radios, with nothing to scroll.
    void colonneDeRadiosReduite()
    {
        auto* dialogue = new QWidget;
        dialogue->setAttribute(Qt::WA_DeleteOnClose);
        auto* grille = new QGridLayout(dialogue);
        auto* boite = new QGroupBox;
        auto* colonne = new QVBoxLayout(boite);
        QFont grande = dialogue->font();
        grande.setPointSizeF(18);
        // Fourteen radios at 18 points make the column taller than the screen.
        for (int i = 1; i <= 14; ++i) {
            auto* radio = new QRadioButton(QString("Choix %1").arg(i));
            radio->setFont(grande);
            colonne->addWidget(radio);
        }
        grille->addWidget(boite, 1, 0);
        auto* haut = new QLabel("Choix");
        haut->setFont(grande);
        grille->addWidget(haut, 0, 0);
        // Checks that the dialog starts out too tall, without which fitting it would prove
        // nothing.
        QVERIFY(dialogue->sizeHint().height() > ZoneEcran().height());
        outils::ui::AfficherDansEcran(dialogue, ZoneEcran().center());
        VerifierPlace(dialogue, ZoneEcran().center());
        // The dialog fits by smaller fonts alone: no scroll area is added.
        QVERIFY(!dialogue->findChild<QScrollArea*>());
        for (QRadioButton* radio : dialogue->findChildren<QRadioButton*>()) {
            // Fonts are reduced but not below 9 points, and each radio stays at least one text
            // line high.
            QVERIFY(radio->font().pointSizeF() >= 9);
            QVERIFY(radio->height() >= radio->fontMetrics().height());
        }
        dialogue->close();
    }
};

// QTEST_MAIN creates a full application, which the widgets and modal dialogs need.
QTEST_MAIN(TestDialogues)
#include "tst_dialogues.moc"
