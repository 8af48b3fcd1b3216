// A signal that ends the run while the note editor or the notebook is
// asking whether to save (the box open, the user away) keeps the work: the
// box that the end of the run closes answered nothing, so the note and the
// notebook are saved as if the signal had come before the question. Each
// case runs in a process of its own, since a run ends by a signal once.

#include "windows/reading/environnement.h"

#include "app/ui/arret.h"
#include "notes/notes.h"
#include "notes/ui/fencarnetnotes.h"
#include "notes/ui/fennote.h"
#include "runtime/signaux.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTimer>

#include <csignal>
#include <unistd.h>

namespace {

const char* const variableEnfant = "VM_TEST_ARRET_QUESTION";

// The question as the program's box asks it: a modal dialog, during which
// SIGTERM comes. Whatever the end of the run closes it with, the box says
// no.
void QuestionInterrompue(QStringList& questions)
{
    outils::InstallerGestionnaireQuestion([&questions](const QString& texte) {
        questions << texte;
        QDialog boite;
        boite.setWindowModality(Qt::ApplicationModal);
        QTimer::singleShot(0, [] { ::kill(::getpid(), SIGTERM); });
        boite.exec();
        return false;
    });
}

} // namespace

// The cases, each run by a child process.
class TestArretQuestionEnfant : public QObject
{
    Q_OBJECT
private slots:
    void note();
    void carnet();
};

void TestArretQuestionEnfant::note()
{
    Environnement env;
    FenNote* note = OuvrirFenNote(1, 1, 1);
    QVERIFY(note);
    note->Editeur()->insertPlainText(QStringLiteral("gardée malgré le signal"));
    QVERIFY(note->Modifie());
    QStringList questions;
    QuestionInterrompue(questions);
    QVERIFY(outils::InstallerArretParSignal(&ArreterParSignal));

    // Another verse: the editor asks about the note it leaves.
    note->ListeVersets()->setCurrentIndex(1);
    QTRY_VERIFY_WITH_TIMEOUT(!env.principale->isVisible(), 10000);

    QCOMPARE(outils::SignalArret(), SIGTERM);
    QCOMPARE(questions, QStringList{QStringLiteral("Voulez-vous sauvegarder la note ?")});
    QVERIFY(note::LireNote(1, 1, 1).startsWith("gardée malgré le signal"));
    outils::InstallerGestionnaireQuestion({});
}

void TestArretQuestionEnfant::carnet()
{
    Environnement env;
    QPointer<FenCarnetNotes> carnet = new FenCarnetNotes(nullptr);
    carnet->show();
    qobject_cast<QLineEdit*>(carnet->Champs().at(0))->setText(QStringLiteral("Clef"));
    qobject_cast<QPlainTextEdit*>(carnet->Champs().at(1))->setPlainText(QStringLiteral("à retenir"));
    carnet->Bouton(QStringLiteral("Enregistrer la note"))->click();
    QVERIFY(!QFile::exists(vm3Dir + "/Notes.js"));
    QStringList questions;
    QuestionInterrompue(questions);
    QVERIFY(outils::InstallerArretParSignal(&ArreterParSignal));

    // The user closes the notebook: it asks about its unsaved notes.
    carnet->close();
    QTRY_VERIFY_WITH_TIMEOUT(!env.principale->isVisible(), 10000);

    QCOMPARE(outils::SignalArret(), SIGTERM);
    QCOMPARE(questions.size(), 1);
    QVERIFY(Lire(vm3Dir + "/Notes.js").contains("Clef"));
    QVERIFY(!carnet || !carnet->isVisible());
    outils::InstallerGestionnaireQuestion({});
}

class TestArretQuestion : public QObject
{
    Q_OBJECT
private slots:
    void travailGarde_data();
    void travailGarde();
};

void TestArretQuestion::travailGarde_data()
{
    QTest::addColumn<QString>("cas");
    QTest::newRow("éditeur de note") << QStringLiteral("note");
    QTest::newRow("carnet de notes") << QStringLiteral("carnet");
}

void TestArretQuestion::travailGarde()
{
    QFETCH(QString, cas);
    QProcess enfant;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(variableEnfant), QStringLiteral("1"));
    enfant.setProcessEnvironment(env);
    enfant.setProcessChannelMode(QProcess::ForwardedChannels);
    enfant.start(QCoreApplication::applicationFilePath(), {cas});
    QVERIFY(enfant.waitForFinished(60000));
    QCOMPARE(enfant.exitStatus(), QProcess::NormalExit);
    QCOMPARE(enfant.exitCode(), 0);
}

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (qEnvironmentVariableIsSet(variableEnfant)) {
        TestArretQuestionEnfant enfant;
        return QTest::qExec(&enfant, argc, argv);
    }
    TestArretQuestion test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_arretquestion.moc"
