// A run ended by SIGTERM (the end of a desktop session) ends as a close of
// the main window does, from the event loop: the windows' records, the
// preferences, the pages cleared away; the note being typed, the address
// book and the notebook with unsaved changes (a record typed and not
// stored among them) are saved without the question
// a close would ask (nobody is there to answer it), and a dialog open at
// that moment is closed first.

#include "windows/reading/environnement.h"

#include "app/ui/arret.h"
#include "notes/listes.h"
#include "notes/notes.h"
#include "notes/ui/fenadresses.h"
#include "notes/ui/fencarnetnotes.h"
#include "notes/ui/fennote.h"
#include "runtime/signaux.h"
#include "windows/reading/fenchapitre.h"

#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

#include <csignal>
#include <unistd.h>

namespace {

void Remplir(FenCarnet* f, const QStringList& valeurs)
{
    for (int k = 0; k < valeurs.size(); ++k) {
        QWidget* champ = f->Champs().at(k);
        if (auto* l = qobject_cast<QLineEdit*>(champ))
            l->setText(valeurs[k]);
        else
            qobject_cast<QPlainTextEdit*>(champ)->setPlainText(valeurs[k]);
    }
}

} // namespace

class TestArretSignal : public QObject
{
    Q_OBJECT
private slots:
    void travailGarde();
};

void TestArretSignal::travailGarde()
{
    Environnement env;
    FenChapitre* chapitre = OuvrirFenChapitre(31, 43, 3, "111111111", 1, 1);
    QVERIFY(chapitre);
    const QString enregistrement = QString::number(chapitre->Numero()) + ".xml";
    FenNote* note = OuvrirFenNote(1, 1, 1);
    QVERIFY(note);
    note->Editeur()->insertPlainText(QStringLiteral("gardée malgré le signal"));
    QVERIFY(note->Modifie());

    QPointer<FenAdresses> adresses = new FenAdresses(nullptr);
    adresses->show();
    Remplir(adresses, {"Dupont", "Jean"});
    adresses->Bouton("Enregistrer l'adresse")->click();
    // A record typed and never stored is saved with the stored ones.
    adresses->Bouton("Saisir une nouvelle adresse")->click();
    Remplir(adresses, {"Durand", "Paul"});
    QPointer<FenCarnetNotes> carnet = new FenCarnetNotes(nullptr);
    carnet->show();
    Remplir(carnet, {"Clef", "à retenir"});
    carnet->Bouton("Enregistrer la note")->click();
    carnet->Bouton("Saisir une nouvelle note")->click();
    Remplir(carnet, {"Tapée", "sans le bouton"});
    QVERIFY(!QFile::exists(vm3Dir + "/Adresses.js"));
    QVERIFY(!QFile::exists(vm3Dir + "/Notes.js"));

    // A dialog over the windows when the signal comes.
    QPointer<QDialog> dialogue = new QDialog;
    dialogue->setWindowModality(Qt::ApplicationModal);
    dialogue->show();
    QCOMPARE(QApplication::activeModalWidget(), dialogue.data());

    QStringList questions;
    outils::InstallerGestionnaireQuestion([&](const QString& q) {
        questions << q;
        return false;
    });
    QVERIFY(outils::InstallerArretParSignal(&ArreterParSignal));
    ::kill(::getpid(), SIGTERM);
    QTRY_VERIFY_WITH_TIMEOUT(!env.principale->isVisible(), 10000);

    QCOMPARE(outils::SignalArret(), SIGTERM);
    QVERIFY(questions.isEmpty());
    QVERIFY(!dialogue || !dialogue->isVisible());
    QVERIFY(note::LireNote(1, 1, 1).startsWith("gardée malgré le signal"));
    QCOMPARE(note::LireListe(vm3Dir + "/Adresses.js", 13).champs.at(0), (QStringList{"Dupont", "Durand"}));
    QCOMPARE(note::LireListe(vm3Dir + "/Notes.js", 2).champs.at(0), (QStringList{"Clef", "Tapée"}));
    QCOMPARE(note::LireListe(vm3Dir + "/Notes.js", 2).champs.at(1), (QStringList{"à retenir", "sans le bouton"}));
    QVERIFY(!adresses || !adresses->isVisible());
    QVERIFY(!carnet || !carnet->isVisible());
    // As at a close of the main window.
    QVERIFY(env.Lire(enregistrement).contains("<chapitre>3</chapitre>"));
    QVERIFY(env.Lire(enregistrement).contains("<width>"));
    QVERIFY(QFile::exists(vm3Dir + "/prefs.xml"));
    QCOMPARE(QDir(env.Res()).entryList({"*.html", "*.css"}, QDir::Files), QStringList());
    delete dialogue.data();
    outils::InstallerGestionnaireQuestion({});
}

QTEST_MAIN(TestArretSignal)
#include "tst_arretsignal.moc"
