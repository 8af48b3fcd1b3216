// A signal ends the run while a note, or the notebook, holds what the user
// typed and its file cannot take it (something else stands at its name, or
// the notebook's record has no identifier):
// the run ends all the same, so what could not be saved is written into a
// file of its own beside it, visible at once under the name the message
// gives, and the next start names that file in a message, once. So is a note that was changed elsewhere while the editor
// held other text: nobody can be asked whether to replace it, so it stays,
// and the editor's text is kept beside it. Each run ends by a signal once:
// the first run is a child process, the next start the test itself.

#include "app/ui/arret.h"
#include "app/ui/fenprincipale.h"
#include "app/ui/lancement.h"
#include "notes/notes.h"
#include "notes/recuperation.h"
#include "notes/ui/fencarnetnotes.h"
#include "notes/ui/fennote.h"
#include "runtime/globals.h"
#include "runtime/messages.h"
#include "runtime/signaux.h"

#include "dossiers_test.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <csignal>
#include <cstdio>
#include <memory>
#include <unistd.h>

namespace {

const char* const variableEnfant = "VM_TEST_FIN_RECUPERATION";
const char* const texteNote = "Au commencement était la Parole";
const char* const texteAilleurs = "écrite par un autre éditeur";

// The child: the program's start-up on `racine`, the work typed, its file
// made unwritable (or, "conflit", the note written meanwhile as another
// editor would), then SIGTERM; it prints "fin" once the run has ended.
int Enfant(int argc, char** argv, const QString& racine, const QString& cas)
{
    QApplication application(argc, argv);
    InitialiserDossiers(racine + QStringLiteral("/bin"));
    FenPrincipale* fenetre = OuvrirProgramme();
    QPointer<FenCarnetNotes> carnet;
    if (cas == QLatin1String("note") || cas == QLatin1String("conflit")) {
        FenNote* editeur = OuvrirFenNote(51, 1, 1);
        if (!editeur)
            return 4;
        editeur->Editeur()->insertPlainText(QString::fromUtf8(texteNote));
        if (cas == QLatin1String("note"))
            QDir().mkpath(vm3Dir + QStringLiteral("/notes/JHN/001.html"));
        else if (!note::EcrireNote(51, 1, 1, QString::fromUtf8(texteAilleurs)))
            return 6;
    } else if (cas == QLatin1String("carnet")) {
        carnet = new FenCarnetNotes(nullptr);
        carnet->show();
        qobject_cast<QLineEdit*>(carnet->Champs().at(0))->setText(QStringLiteral("Clef"));
        qobject_cast<QPlainTextEdit*>(carnet->Champs().at(1))->setPlainText(QStringLiteral("à retenir"));
        carnet->Bouton(QStringLiteral("Enregistrer la note"))->click();
        QDir().mkpath(vm3Dir + QStringLiteral("/Notes.js"));
    } else {
        // A note typed without its identifier: no record can hold it.
        carnet = new FenCarnetNotes(nullptr);
        carnet->show();
        qobject_cast<QPlainTextEdit*>(carnet->Champs().at(1))->setPlainText(QStringLiteral("à retenir"));
    }
    if (!outils::InstallerArretParSignal(&ArreterParSignal))
        return 5;
    QTimer::singleShot(0, [] { ::kill(::getpid(), SIGTERM); });
    application.exec();
    delete fenetre;
    delete carnet.data();
    std::fprintf(stdout, "fin %d\n", outils::SignalArret());
    std::fflush(stdout);
    return 0;
}

QStringList Caches(const QString& dossier)
{
    return QDir(dossier).entryList({"*.non-sauvegarde.txt"}, QDir::Files | QDir::Hidden, QDir::Name);
}

} // namespace

class TestFinRecuperation : public QObject
{
    Q_OBJECT
private slots:
    void gardeApart_data();
    void gardeApart();
};

void TestFinRecuperation::gardeApart_data()
{
    QTest::addColumn<QString>("cas");
    QTest::addColumn<QString>("dossier");   // relative to vm3
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QByteArray>("contenu");
    QTest::addColumn<QString>("auSignal");
    QTest::newRow("note") << "note" << "notes/JHN" << "note-JHN-1.1.non-sauvegarde.txt" << QByteArray(texteNote)
                          << "LA NOTE DU VERSET Jean 1.1 N'A PAS PU ÊTRE SAUVEGARDÉE ! ELLE EST GARDÉE DANS « %1 ».";
    QTest::newRow("note changée ailleurs") << "conflit" << "notes/JHN" << "note-JHN-1.1.non-sauvegarde.txt"
                                           << QByteArray(texteNote)
                                           << "LA NOTE DU VERSET Jean 1.1 N'A PAS PU ÊTRE SAUVEGARDÉE ! ELLE EST "
                                              "GARDÉE DANS « %1 ».";
    QTest::newRow("carnet de notes") << "carnet" << "" << "Notes.js.non-sauvegarde.txt"
                                     << QByteArray("n=1; sel=0;\nd[0] = new data (\"Clef\", \"à retenir\");")
                                     << "« Notes.js » N'A PAS PU ÊTRE SAUVEGARDÉ ! SON CONTENU EST GARDÉ DANS « %1 ».";
    // Notes.js itself is saved: the message says so, and where the note
    // that it cannot hold is.
    QTest::newRow("note du carnet sans identifiant")
        << "identifiant" << "" << "Notes.js.non-sauvegarde.txt"
        << QByteArray("n=1; sel=0;\nd[0] = new data (\"\", \"à retenir\");")
        << "« Notes.js » A ÉTÉ SAUVEGARDÉ ! LA NOTE SANS IDENTIFIANT, QU'IL NE PEUT PAS CONTENIR, EST GARDÉE DANS "
           "« %1 ».";
}

void TestFinRecuperation::gardeApart()
{
    QFETCH(QString, cas);
    QFETCH(QString, dossier);
    QFETCH(QString, nom);
    QFETCH(QByteArray, contenu);
    QFETCH(QString, auSignal);
    QTemporaryDir racine;
    ReinitialiserGlobales();
    QVERIFY(PreparerDossiers(racine.path()));
    const QString lieu = QDir::cleanPath(vm3Dir + "/" + dossier);

    QProcess enfant;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(variableEnfant), racine.path());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    enfant.setProcessEnvironment(env);
    enfant.start(QCoreApplication::applicationFilePath(), {cas});
    QVERIFY(enfant.waitForFinished(120000));
    const QByteArray erreur = enfant.readAllStandardError();
    QCOMPARE(enfant.exitCode(), 0);
    QCOMPARE(enfant.readAllStandardOutput().trimmed(), QByteArray("fin ") + QByteArray::number(SIGTERM));

    // Kept beside the file it belongs to, whole, under the visible name
    // that is said at once; its hidden name waits for the next start.
    const QString visible = lieu + "/" + nom;
    QCOMPARE(Caches(lieu), QStringList({"." + nom, nom}));
    QCOMPARE(Lire(visible), contenu);
    QCOMPARE(Lire(lieu + "/." + nom), contenu);
    QVERIFY2(erreur.contains(auSignal.arg(visible).toUtf8()), erreur.constData());
    QVERIFY2(!erreur.contains("N'A PAS PU") || cas != QLatin1String("identifiant"), erreur.constData());
    if (cas == QLatin1String("identifiant"))
        QVERIFY(QFileInfo(vm3Dir + "/Notes.js").isFile());
    // The note written elsewhere is not replaced.
    if (cas == QLatin1String("conflit"))
        QCOMPARE(note::LireNote(51, 1, 1), QByteArray(texteAilleurs) + '\n');

    // The next start names it in one message, and the hidden name goes.
    QStringList messages;
    outils::InstallerGestionnaireMessage([&](const QString& texte) { messages << texte; });
    ReinitialiserGlobales();
    std::unique_ptr<FenPrincipale> fenetre(OuvrirProgramme());
    QTRY_COMPARE(messages.size(), 1);
    QCOMPARE(messages.first(), note::MessageRecuperations({visible}));
    QVERIFY(messages.first().contains(visible));
    QCOMPARE(Lire(visible), contenu);
    QCOMPARE(Caches(lieu), QStringList{nom});
    fenetre.reset();

    // Named once: the start after says nothing more.
    messages.clear();
    ReinitialiserGlobales();
    fenetre.reset(OuvrirProgramme());
    QTest::qWait(100);
    QCoreApplication::processEvents();
    QCOMPARE(messages, QStringList());
    fenetre.reset();
    outils::InstallerGestionnaireMessage({});
}

int main(int argc, char** argv)
{
    const QString racine = qEnvironmentVariable(variableEnfant);
    if (!racine.isEmpty())
        return Enfant(argc, argv, racine, QString::fromLocal8Bit(argv[argc - 1]));
    QApplication application(argc, argv);
    TestFinRecuperation test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_finrecuperation.moc"
