// The note editor as a user works it: open on a verse, type, save, move to
// another verse with unsaved changes, insert tags, print nothing, close;
// the questions answered and the messages collected.

#include "dossiers_test.h"
#include "boites_test.h"
#include "vmdev/vmdev_test.h"

#include "desktop/enregistrements.h"
#include "model/livres.h"
#include "notes/notes.h"
#include "notes/ui/fennote.h"
#include "runtime/messages.h"

#include <QBuffer>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

// Each test opens editors with Ouvrir, works them as a user would, then checks the questions
// asked, the messages shown and the notes left on disk; init resets all of these and cleanup
// deletes every editor still open.
class TestFenNote : public QObject, private BoitesTest
{
    Q_OBJECT
private slots:
    // Runs once: the data folders are built under racine and shared by every test.
    void initTestCase();
    void init();
    void cleanup();

    void ouverture_data();
    void ouverture();
    void chargerEtResauverMemeOctets();
    void finDeLigneCRLF();
    void sauvegarder_data();
    void sauvegarder();
    void changerDeVersetAvecModifications_data();
    void changerDeVersetAvecModifications();
    void changerDeLivreUneQuestion();
    void precedentSuivant_data();
    void precedentSuivant();
    void insertionTag_data();
    void insertionTag();
    void sauvegardeRateeResteModifiee();
    void noteChangeeSurDisque_data();
    void noteChangeeSurDisque();
    void quitterNoteChangee_data();
    void quitterNoteChangee();
    void fermeture_data();
    void fermeture();
    void fermetureBureau();

private:
    // Every editor opened here gets window number 7, which names its record: fermeture expects it
    // in resDir + "/7.xml".
    FenNote* Ouvrir(int livre, int chapitre, int verset)
    {
        auto* f = new FenNote(livre, chapitre, verset, 7);
        f->show();
        return f;
    }
    // Appends at the end of whatever the editor has loaded. In quitterNoteChangee, " et version B"
    // typed after "origine" gives "origine et version B".
    static void Taper(FenNote* f, const QString& texte)
    {
        f->Editeur()->setFocus();
        f->Editeur()->moveCursor(QTextCursor::End);
        f->Editeur()->insertPlainText(texte);
    }
    // Removed with its content when the test object is destroyed, taking the notes written during
    // the run with it.
    QTemporaryDir racine;
};

void TestFenNote::initTestCase()
{
    QVERIFY(racine.isValid());
    // Points the program's folders, such as vm3Dir and resDir, at the temporary root; the tests
    // cannot run without them.
    QVERIFY(PreparerDossiers(racine.path()));
    InstallerBoites();
}

void TestFenNote::init()
{
    // Called again for every test, because quitterNoteChangee installs its own question handler.
    InstallerBoites();
    ViderBoites();
    // Each test starts with no notes at all, so chapter files can be compared byte for byte.
    QDir(vm3Dir + "/notes").removeRecursively();
    // False means a close is an ordinary one, not the end of the program; fermeture sets it to
    // true to get a record written.
    closeWindows = false;
}

void TestFenNote::cleanup()
{
    // fermetureBureau points it at a QBuffer local to that test; clearing it keeps later closes
    // from treating that buffer as a desktop being saved.
    file_desktop = nullptr;
    closeWindows = false;
    // Pointers are gathered first and guarded, because one window may already be gone when its
    // turn comes; deleting a null QPointer's data does nothing.
    QList<QPointer<FenNote>> fenetres;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* f = qobject_cast<FenNote*>(w))
            fenetres << f;
    }
    for (const QPointer<FenNote>& f : fenetres)
        delete f.data();
}

// Out-of-range places are brought back into range. Chapter 0 becomes 1; Genèse has 50 chapters, so
// 51 becomes 1; Genèse 1 has 31 verses, so 32 becomes 1; book 90 becomes Genèse 1.1.
void TestFenNote::ouverture_data()
{
    QTest::addColumn<int>("livre");
    QTest::addColumn<int>("chapitre");
    QTest::addColumn<int>("verset");
    QTest::addColumn<QString>("titre");
    // Index in the book list, which is not the book number from book 40 on. Book 40 is at 40, and
    // Jean (51) is at 52.
    QTest::addColumn<int>("position");
    QTest::newRow("Genèse 1.3") << 1 << 1 << 3 << "Genèse 1.3 (note)" << 0;
    QTest::newRow("chapitre 0") << 1 << 0 << 3 << "Genèse 1.3 (note)" << 0;
    QTest::newRow("chapitre au-delà") << 1 << 51 << 2 << "Genèse 1.2 (note)" << 0;
    QTest::newRow("verset au-delà") << 1 << 1 << 32 << "Genèse 1.1 (note)" << 0;
    // The title is built from the model's own name for book 40, so this row holds no spelling of
    // it.
    QTest::newRow("deutérocanonique") << 40 << 2 << 1 << QString("%1 2.1 (note)").arg(data::NomLivre(40)) << 40;
    QTest::newRow("Nouveau Testament") << 51 << 3 << 16 << "Jean 3.16 (note)" << 52;
    QTest::newRow("livre hors modèle") << 90 << 1 << 1 << "Genèse 1.1 (note)" << 0;
}

void TestFenNote::ouverture()
{
    QFETCH(int, livre);
    QFETCH(int, chapitre);
    QFETCH(int, verset);
    QFETCH(QString, titre);
    QFETCH(int, position);
    FenNote* f = Ouvrir(livre, chapitre, verset);
    QCOMPARE(f->windowTitle(), titre);
    QCOMPARE(f->ListeLivres()->currentIndex(), position);
    // The list holds 76 entries for 74 books: one extra entry comes before book 40 and another
    // before book 48.
    QCOMPARE(f->ListeLivres()->count(), 76);
    QCOMPARE(f->ListeChapitres()->count(), data::NombreChapitres(f->Livre()));
    // The list indexes start at 0 and the numbers at 1, so chapter 3 is at index 2. The same holds
    // for verses.
    QCOMPARE(f->ListeChapitres()->currentIndex(), f->Chapitre() - 1);
    QCOMPARE(f->ListeVersets()->count(), data::NombreVersets(f->Livre(), f->Chapitre()));
    QCOMPARE(f->ListeVersets()->currentIndex(), f->Verset() - 1);
    // Entry 0 is the "Balise" prompt; the other entries are tags or separators.
    QCOMPARE(f->ListeTags()->count(), 67);
    QCOMPARE(f->ListeTags()->currentText(), QString("Balise"));
    QVERIFY(!f->Modifie());
}

// A note stored with its line feed shows without it and, saved unchanged,
// keeps the same bytes, however often the user moves away and back.
void TestFenNote::chargerEtResauverMemeOctets()
{
    // Stored notes end with a line feed that the editor does not show, as "abc" here.
    QVERIFY(note::EcrireNote(1, 1, 3, "abc"));
    // The whole chapter file, for verse 3 and any other verses, so that every byte is compared.
    const QByteArray octets = note::LireChapitre(1, 1);
    FenNote* f = Ouvrir(1, 1, 3);
    QCOMPARE(f->Editeur()->toPlainText(), QString("abc"));
    QVERIFY(!f->Modifie());
    QVERIFY(f->Sauvegarder());
    QCOMPARE(note::LireChapitre(1, 1), octets);
    // Moving away and back makes the editor read the note from disk again.
    f->VersetSuivant();
    f->VersetPrecedent();
    QCOMPARE(f->Editeur()->toPlainText(), QString("abc"));
    QVERIFY(f->Sauvegarder());
    QCOMPARE(note::LireChapitre(1, 1), octets);
}

void TestFenNote::finDeLigneCRLF()
{
    // The raw chapter file is written without going through EcrireNote: one "<c v=\"N\"/>" line
    // per verse, here ending in CR LF.
    QVERIFY(Ecrire(vm3Dir + "/notes/GEN/001.html", "<c v=\"2\"/>ligne\r\n"));
    FenNote* f = Ouvrir(1, 1, 2);
    // Only the LF goes; the editor keeps the CR (shown as a line end).
    QCOMPARE(f->Editeur()->toPlainText().toUtf8(), note::LireNote(1, 1, 2).chopped(1).replace('\r', '\n'));
}

void TestFenNote::sauvegarder_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QByteArray>("fichier");
    QTest::newRow("note") << "Lumière" << "NOTE SAUVEGARDÉE !"
                          << QByteArray("<c v=\"2\"/>deux\n<c v=\"3\"/>Lumière\n");
    // Empty text removes verse 3's line and reports an erase; two blanks still count as a note and
    // are kept as typed.
    QTest::newRow("effacée") << "" << "NOTE EFFACÉE !" << QByteArray("<c v=\"2\"/>deux\n");
    QTest::newRow("blancs: une note") << "  " << "NOTE SAUVEGARDÉE !"
                                      << QByteArray("<c v=\"2\"/>deux\n<c v=\"3\"/>  \n");
}

void TestFenNote::sauvegarder()
{
    QFETCH(QString, texte);
    QFETCH(QString, message);
    QFETCH(QByteArray, fichier);
    QVERIFY(note::EcrireNote(1, 1, 2, "deux"));
    QVERIFY(note::EcrireNote(1, 1, 3, "trois"));
    FenNote* f = Ouvrir(1, 1, 3);
    f->Editeur()->setPlainText(texte);
    QVERIFY(f->Modifie());
    // Ctrl+S and the button run the same save.
    QApplication::setActiveWindow(f);
    QVERIFY(QTest::qWaitForWindowActive(f));
    // Goes through the editor's keyboard shortcut, which works only once the window is active (see
    // above).
    QTest::keyClick(f->Editeur(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(messages, QStringList{message});
    QCOMPARE(note::LireChapitre(1, 1), fichier.isEmpty() ? QByteArray() : fichier);
    // A successful save, erase included, clears the modified state.
    QVERIFY(!f->Modifie());
}

void TestFenNote::changerDeVersetAvecModifications_data()
{
    QTest::addColumn<bool>("oui");
    QTest::newRow("oui") << true;
    QTest::newRow("non") << false;
}

void TestFenNote::changerDeVersetAvecModifications()
{
    QFETCH(bool, oui);
    // The answer the question box will give.
    reponse = oui;
    QVERIFY(note::EcrireNote(1, 1, 5, "cinq"));
    FenNote* f = Ouvrir(1, 1, 3);
    Taper(f, "trois");
    // Index 4 is verse 5.
    f->ListeVersets()->setCurrentIndex(4);
    QCOMPARE(questions, QStringList{"Voulez-vous sauvegarder la note ?"});
    QCOMPARE(messages, oui ? QStringList{"NOTE SAUVEGARDÉE !"} : QStringList());
    // On a No, verse 3 keeps no note at all.
    QCOMPARE(note::LireNote(1, 1, 3), oui ? QByteArray("trois\n") : QByteArray());
    // Whatever the answer, the editor moves to verse 5 and loads its note.
    QCOMPARE(f->Verset(), 5);
    QCOMPARE(f->Editeur()->toPlainText(), QString("cinq"));
    QCOMPARE(f->windowTitle(), QString("Genèse 1.5 (note)"));
    QVERIFY(!f->Modifie());
}

// Choosing a book refills the lists: one question only, and the editor
// ends at chapter 1, verse 1 of that book.
void TestFenNote::changerDeLivreUneQuestion()
{
    reponse = true;
    QVERIFY(note::EcrireNote(2, 1, 1, "Exode"));
    // Opens at Genèse 3.7.
    FenNote* f = Ouvrir(1, 3, 7);
    Taper(f, "x");
    // Index 1 is book 2, Exode, which comes before the extra entries.
    f->ListeLivres()->setCurrentIndex(1);
    // Refilling the chapter and verse lists changes their indexes, yet only the book change asks.
    QCOMPARE(questions.size(), 1);
    // The Yes saved "x" at the old place before the editor moved.
    QCOMPARE(note::LireNote(1, 3, 7), QByteArray("x\n"));
    QCOMPARE(f->Livre(), 2);
    QCOMPARE(f->Chapitre(), 1);
    QCOMPARE(f->Verset(), 1);
    QCOMPARE(f->ListeChapitres()->count(), data::NombreChapitres(2));
    QCOMPARE(f->ListeChapitres()->currentIndex(), 0);
    QCOMPARE(f->ListeVersets()->count(), data::NombreVersets(2, 1));
    QCOMPARE(f->ListeVersets()->currentIndex(), 0);
    QCOMPARE(f->Editeur()->toPlainText(), QString("Exode"));
    // A chapter choice ends at verse 1 of that chapter.
    f->ListeVersets()->setCurrentIndex(9);
    f->ListeChapitres()->setCurrentIndex(2);
    QCOMPARE(f->Chapitre(), 3);
    QCOMPARE(f->Verset(), 1);
    QCOMPARE(f->ListeVersets()->count(), data::NombreVersets(2, 3));
    // Nothing has been typed since the save, so the chapter change asks nothing.
    QCOMPARE(questions.size(), 1);
}

void TestFenNote::precedentSuivant_data()
{
    QTest::addColumn<bool>("suivant");
    QTest::addColumn<QList<int>>("depart");
    QTest::addColumn<QList<int>>("arrivee");
    // Genèse 1 ends at verse 31 and Genèse 50 at verse 26. At the first and last verses of the
    // Bible the move keeps the same place.
    QTest::newRow("fin de chapitre") << true << QList<int>{1, 1, 31} << QList<int>{1, 2, 1};
    QTest::newRow("fin de livre") << true << QList<int>{1, 50, 26} << QList<int>{2, 1, 1};
    QTest::newRow("début de chapitre") << false << QList<int>{1, 2, 1} << QList<int>{1, 1, 31};
    QTest::newRow("début de livre") << false << QList<int>{2, 1, 1} << QList<int>{1, 50, 26};
    QTest::newRow("début de la Bible") << false << QList<int>{1, 1, 1} << QList<int>{1, 1, 1};
    QTest::newRow("fin de la Bible") << true << QList<int>{74, 22, 21} << QList<int>{74, 22, 21};
}

void TestFenNote::precedentSuivant()
{
    QFETCH(bool, suivant);
    QFETCH(QList<int>, depart);
    QFETCH(QList<int>, arrivee);
    FenNote* f = Ouvrir(depart[0], depart[1], depart[2]);
    // Written after the editor opened. When the start and the arrival are the same verse, the
    // editor's copy is out of date.
    QVERIFY(note::EcrireNote(arrivee[0], arrivee[1], arrivee[2], "ici"));
    // The typed text is lost: only one question is counted, and the arrival then shows "ici".
    Taper(f, "perdu");
    suivant ? f->VersetSuivant() : f->VersetPrecedent();
    // The question is asked even at the ends, and the note loaded again.
    QCOMPARE(questions.size(), 1);
    QCOMPARE((QList<int>{f->Livre(), f->Chapitre(), f->Verset()}), arrivee);
    // Skips the two extra entries. Book 2 gives index 1; book 51 gives 50 + 1 + 1 = 52; book 74
    // gives 75, the last of the 76 entries.
    QCOMPARE(f->ListeLivres()->currentIndex(), arrivee[0] - 1 + (arrivee[0] >= 40) + (arrivee[0] >= 48));
    QCOMPARE(f->ListeChapitres()->count(), data::NombreChapitres(arrivee[0]));
    QCOMPARE(f->ListeChapitres()->currentIndex(), arrivee[1] - 1);
    QCOMPARE(f->ListeVersets()->count(), data::NombreVersets(arrivee[0], arrivee[1]));
    QCOMPARE(f->ListeVersets()->currentIndex(), arrivee[2] - 1);
    QCOMPARE(f->Editeur()->toPlainText(), QString("ici"));
    QVERIFY(!f->Modifie());
}

void TestFenNote::insertionTag_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("attendu");
    QTest::addColumn<bool>("modifie");
    // A chosen tag replaces the selected "mot" instead of wrapping it. Entry 0, "Balise", inserts
    // nothing and leaves the note unmodified.
    QTest::newRow("gras sur un mot choisi") << 14 << "Un <b></b> ici" << true;
    QTest::newRow("Tag lui-même") << 0 << "Un mot ici" << false;
    QTest::newRow("référence") << 42 << "Un <a class=\"ref\" href=\"r.php?v=LSG&r=GEN1.1\"></a> ici" << true;
}

void TestFenNote::insertionTag()
{
    QFETCH(int, position);
    QFETCH(QString, attendu);
    QFETCH(bool, modifie);
    QVERIFY(note::EcrireNote(1, 1, 1, "Un mot ici"));
    FenNote* f = Ouvrir(1, 1, 1);
    QTextCursor curseur = f->Editeur()->textCursor();
    // Selects characters 3 to 6, the word "mot" in "Un mot ici".
    curseur.setPosition(3);
    curseur.setPosition(6, QTextCursor::KeepAnchor);
    f->Editeur()->setTextCursor(curseur);
    f->ListeTags()->setCurrentIndex(1);  // a separator: nothing
    f->ListeTags()->setCurrentIndex(position);
    QCOMPARE(f->Editeur()->toPlainText(), attendu);
    // The tag list goes back to its prompt after a choice, a separator included.
    QCOMPARE(f->ListeTags()->currentIndex(), 0);
    QCOMPARE(f->Modifie(), modifie);
    if (modifie)
        QCOMPARE(f->Editeur()->textCursor().position(), attendu.indexOf(" ici"));
}

// A save that fails says so and leaves the note unsaved: leaving the verse
// asks again, and a Yes that fails again keeps the editor on its verse with
// the text the user typed.
void TestFenNote::sauvegardeRateeResteModifiee()
{
    // Verse 1's note fills the chapter file. The limit below is set to that file's current size,
    // so adding verse 2's 6000 characters cannot fit.
    QVERIFY(note::EcrireNote(1, 1, 1, QString(3000, 'v')));
    const QByteArray ancien = note::LireChapitre(1, 1);
    FenNote* f = Ouvrir(1, 1, 2);
    Taper(f, QString(6000, 'n'));
    reponse = true;
    {
        LimiteTailleFichiers limite(ancien.size());
        QVERIFY(limite.active);
        QVERIFY(!f->Sauvegarder());
        QVERIFY(f->Modifie());
        // Verse 5 is chosen: the Yes to the question fails to save, so the editor stays on verse 2
        // and its list goes back to index 1.
        f->ListeVersets()->setCurrentIndex(4);
        QCOMPARE(questions.size(), 1);
        QCOMPARE(f->Verset(), 2);
        QCOMPARE(f->ListeVersets()->currentIndex(), 1);
        QCOMPARE(f->Editeur()->toPlainText(), QString(6000, 'n'));
        // Closing also asks, fails to save and leaves the window open.
        QVERIFY(!f->close());
        QVERIFY(f->isVisible());
    }
    // Each time the message says which file and why.
    const QString message = "PROBLÈME DE SAUVEGARDE DE LA NOTE !<br>« " + QDir::cleanPath(vm3Dir + "/notes/GEN/001.html")
        + " » : la taille permise aux fichiers est dépassée";
    // Three failures give three messages: the direct save, the Yes on leaving the verse and the
    // Yes on closing.
    QCOMPARE(messages, QStringList(QVector<QString>(3, message).toList()));
    // None of the failed saves touched the file.
    QCOMPARE(note::LireChapitre(1, 1), ancien);
    // With room again, closing asks once more and saves.
    QVERIFY(f->close());
    QCOMPARE(note::LireNote(1, 1, 2), QByteArray(6000, 'n') + '\n');
}

namespace {

// Shared by the conflict test and the leave-and-close test.
const QString QuestionModifiee = "La note de Jean 3.17 a été modifiée ailleurs depuis que cet éditeur l'a lue.<br>"
                                 "Voulez-vous la remplacer par le texte de cet éditeur ?";

// vmdev, as a script would run it, on the test's own data folder.
bool NoteParVmdev(const QString& texte)
{
    QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
    // Points the separate vmdev process at the test's folder, so its change lands in the notes the
    // editor reads.
    environnement.insert("VM3_DATA", vm3Dir);
    const Sortie s = LancerVmdev({"note", "set", "JHN", "3", "17", texte}, QStringLiteral(BUNDLE_BIN_DIR "/vmdev"),
                                 QByteArray(), environnement);
    // Only an exit code of 0 counts as success; an empty text makes vmdev erase the note.
    return s.code == 0;
}

} // namespace

// The note of Jean 3.17 changes on disk while an editor shows it: the
// editor's save replaces it only on a Yes; a No writes nothing and leaves
// the editor's text unsaved, and the next save asks again. A change that
// loses nothing (another verse's note, the note already holding the
// editor's text) saves without a question.
void TestFenNote::noteChangeeSurDisque_data()
{
    QTest::addColumn<QString>("changement");
    QTest::addColumn<QString>("texte");      // what the editor saves
    QTest::addColumn<bool>("oui");
    QTest::addColumn<QString>("question");   // empty: none
    QTest::addColumn<QByteArray>("disque");  // the note on disk afterwards
    // Asked when the disk has lost the note and the editor still holds text.
    const QString effacee = "La note de Jean 3.17 a été effacée ailleurs depuis que cet éditeur l'a lue.<br>"
                            "Voulez-vous la sauvegarder quand même ?";
    // Asked when the editor is empty and the note on disk has changed.
    const QString effacer = "La note de Jean 3.17 a été modifiée ailleurs depuis que cet éditeur l'a lue.<br>"
                            "Voulez-vous quand même l'effacer ?";
    QTest::newRow("deux éditeurs, oui") << "éditeur" << "version B" << true << QuestionModifiee
                                        << QByteArray("version B\n");
    QTest::newRow("deux éditeurs, non") << "éditeur" << "version B" << false << QuestionModifiee
                                        << QByteArray("version A\n");
    QTest::newRow("vmdev note set, oui") << "vmdev" << "version B" << true << QuestionModifiee
                                         << QByteArray("version B\n");
    QTest::newRow("vmdev note set, non") << "vmdev" << "version B" << false << QuestionModifiee
                                         << QByteArray("version A\n");
    QTest::newRow("effacée ailleurs, oui") << "effacée" << "version B" << true << effacee
                                           << QByteArray("version B\n");
    QTest::newRow("effacée ailleurs, non") << "effacée" << "version B" << false << effacee << QByteArray();
    // An emptied editor against a changed note: a No keeps "version A", and a Yes erases it.
    QTest::newRow("éditeur vidé, note changée, non") << "vmdev" << "" << false << effacer
                                                     << QByteArray("version A\n");
    QTest::newRow("éditeur vidé, note changée, oui") << "vmdev" << "" << true << effacer << QByteArray();
    // A note on verse 16 rewrites the same chapter file but leaves verse 17 alone, so there is no
    // question, and verse 16 survives the save.
    QTest::newRow("autre verset du chapitre") << "voisin" << "version B" << false << QString()
                                              << QByteArray("version B\n");
    QTest::newRow("inchangée") << "" << "version B" << false << QString() << QByteArray("version B\n");
    QTest::newRow("déjà le texte de l'éditeur") << "même" << "version B" << false << QString()
                                                << QByteArray("version B\n");
    // The disk and the editor are both empty: nothing would be lost, so there is no question and
    // no note.
    QTest::newRow("effacée ailleurs, éditeur vidé") << "effacée" << "" << false << QString() << QByteArray();
}

void TestFenNote::noteChangeeSurDisque()
{
    QFETCH(QString, changement);
    QFETCH(QString, texte);
    QFETCH(bool, oui);
    QFETCH(QString, question);
    QFETCH(QByteArray, disque);
    QVERIFY(note::EcrireNote(51, 3, 17, "origine"));
    FenNote* f = Ouvrir(51, 3, 17);
    QCOMPARE(f->Editeur()->toPlainText(), QString("origine"));
    // Replaces the loaded text entirely.
    f->Editeur()->setPlainText(texte);

    if (changement == "éditeur") {
        // A second editor on the verse saves first: it read the note as it
        // stood, and is asked nothing.
        FenNote* autre = new FenNote(51, 3, 17, 8);
        // This second editor, number 8, read "origine" as the first one did.
        autre->Editeur()->setPlainText("version A");
        QVERIFY(autre->Sauvegarder());
        QCOMPARE(questions, QStringList());
        delete autre;
    } else if (changement == "vmdev") {
        QVERIFY(NoteParVmdev("version A"));
    } else if (changement == "effacée") {
        QVERIFY(NoteParVmdev(""));
    } else if (changement == "voisin") {
        QVERIFY(note::EcrireNote(51, 3, 16, "voisin"));
    } else if (changement == "même") {
        QVERIFY(note::EcrireNote(51, 3, 17, texte));
    }
    // Drops the other editor's message, so only f's save is checked.
    messages.clear();

    reponse = oui;
    // Written when there was no question or the answer was Yes. "effacée ailleurs, non", for
    // example, gives false: the save returns false, the disk stays empty and the editor stays
    // modified.
    const bool ecrite = question.isEmpty() || oui;
    QCOMPARE(f->Sauvegarder(), ecrite);
    QCOMPARE(questions, question.isEmpty() ? QStringList() : QStringList{question});
    QCOMPARE(note::LireNote(51, 3, 17), disque);
    // No answer ever changes the editor's text.
    QCOMPARE(f->Editeur()->toPlainText(), texte);
    QCOMPARE(f->Modifie(), !ecrite);
    if (ecrite)
        QCOMPARE(messages, QStringList{texte.isEmpty() ? "NOTE EFFACÉE !" : "NOTE SAUVEGARDÉE !"});
    else
        QCOMPARE(messages, QStringList());
    if (changement == "voisin")
        QCOMPARE(note::LireNote(51, 3, 16), QByteArray("voisin\n"));

    // Once written, the editor knows the note on disk: the next save asks
    // nothing. Not written, the next save asks again, and a Yes replaces.
    questions.clear();
    // A Yes now replaces whatever is on disk; an empty text leaves no note.
    reponse = true;
    QVERIFY(f->Sauvegarder());
    QCOMPARE(questions.size(), ecrite ? 0 : 1);
    QCOMPARE(note::LireNote(51, 3, 17), texte.isEmpty() ? QByteArray() : texte.toUtf8() + '\n');
    QVERIFY(!f->Modifie());
}

// Leaving a verse or closing the editor after a Yes to "Voulez-vous
// sauvegarder la note ?": a No to replacing the note changed elsewhere
// keeps the editor where it is, with its text, still unsaved.
void TestFenNote::quitterNoteChangee_data()
{
    QTest::addColumn<bool>("fermer");
    QTest::addColumn<bool>("remplacer");
    QTest::newRow("autre verset, oui") << false << true;
    QTest::newRow("autre verset, non") << false << false;
    QTest::newRow("fermeture, oui") << true << true;
    QTest::newRow("fermeture, non") << true << false;
}

void TestFenNote::quitterNoteChangee()
{
    QFETCH(bool, fermer);
    QFETCH(bool, remplacer);
    // Yes to the save question; every other question, here only the replace question, gets
    // remplacer.
    outils::InstallerGestionnaireQuestion([&](const QString& t) {
        questions << t;
        return t == "Voulez-vous sauvegarder la note ?" || remplacer;
    });
    QVERIFY(note::EcrireNote(51, 3, 17, "origine"));
    // Verse 18 is where leaving lands, and its note must stay as written.
    QVERIFY(note::EcrireNote(51, 3, 18, "dix-huit"));
    QPointer<FenNote> f = Ouvrir(51, 3, 17);
    Taper(f, " et version B");
    // The note on disk changes after the editor read it.
    QVERIFY(note::EcrireNote(51, 3, 17, "version A"));

    // close reports whether the window went, which happens only once the replacement is accepted.
    if (fermer)
        QCOMPARE(f->close(), remplacer);
    else
        f->ListeVersets()->setCurrentIndex(17);
    // The save question comes first, then the conflict question.
    QCOMPARE(questions, (QStringList{"Voulez-vous sauvegarder la note ?", QuestionModifiee}));
    QCOMPARE(note::LireNote(51, 3, 17), remplacer ? QByteArray("origine et version B\n") : QByteArray("version A\n"));
    QCOMPARE(note::LireNote(51, 3, 18), QByteArray("dix-huit\n"));
    if (remplacer) {
        if (fermer) {
            // The window is deleted later, so the check waits for it.
            QTRY_VERIFY(f.isNull());
        } else {
            QCOMPARE(f->Verset(), 18);
            QCOMPARE(f->Editeur()->toPlainText(), QString("dix-huit"));
            QVERIFY(!f->Modifie());
        }
    } else {
        // A No undoes the move: the editor stays on 3.17, at list index 16, with the title, the
        // text and the modified state unchanged.
        QVERIFY(f && f->isVisible());
        QCOMPARE(f->Verset(), 17);
        QCOMPARE(f->ListeVersets()->currentIndex(), 16);
        QCOMPARE(f->windowTitle(), QString("Jean 3.17 (note)"));
        QCOMPARE(f->Editeur()->toPlainText(), QString("origine et version B"));
        QVERIFY(f->Modifie());
    }
}

void TestFenNote::fermeture_data()
{
    QTest::addColumn<bool>("fin");
    QTest::newRow("fermeture normale") << false;
    QTest::newRow("fin du programme") << true;
}

void TestFenNote::fermeture()
{
    QFETCH(bool, fin);
    // A stale record under this editor's number. An end-of-program close overwrites it; an
    // ordinary close removes it.
    QVERIFY(Ecrire(resDir + "/7.xml", "ancien"));
    reponse = true;
    FenNote* f = Ouvrir(19, 119, 105);
    Taper(f, "lampe");
    QPointer<FenNote> garde(f);
    // True makes this close count as the end of the program.
    closeWindows = fin;
    QVERIFY(f->close());
    // The question comes first, then the record.
    QCOMPARE(questions.size(), 1);
    QCOMPARE(note::LireNote(19, 119, 105), QByteArray("lampe\n"));
    // Whichever way the editor closes, the last verse it showed is stored in selections.
    QCOMPARE(selections.selectedLivreNote, 19);
    QCOMPARE(selections.selectedChapitreNote, 119);
    QCOMPARE(selections.selectedVersetNote, 105);
    if (fin) {
        const QByteArray enregistrement = Lire(resDir + "/7.xml");
        // The record starts with the kind, book, chapter and verse, then the geometry, starting at
        // <x>.
        QVERIFY2(enregistrement.startsWith("<fenetre>note</fenetre>\n<livre>19</livre>\n<chapitre>119</chapitre>\n"
                                           "<verset>105</verset>\n<x>"),
                 enregistrement.constData());
    } else {
        // After an ordinary close no record remains, and the window is deleted later.
        QVERIFY(!QFileInfo::exists(resDir + "/7.xml"));
        QTRY_VERIFY(garde.isNull());
    }
}

// While a desktop is saved: no question, the editor stays, its record goes
// into the desktop file.
void TestFenNote::fermetureBureau()
{
    QBuffer bureau;
    QVERIFY(bureau.open(QIODevice::WriteOnly));
    // A non-null file_desktop marks a desktop being saved; records go into this in-memory buffer.
    file_desktop = &bureau;
    FenNote* f = Ouvrir(1, 2, 3);
    Taper(f, "non sauvée");
    // The close is refused, so the window stays open.
    QVERIFY(!f->close());
    QVERIFY(f->isVisible());
    QCOMPARE(questions, QStringList());
    QVERIFY(bureau.data().startsWith(
        "<fenetre>note</fenetre>\n<livre>1</livre>\n<chapitre>2</chapitre>\n<verset>3</verset>\n<x>"));
    // The typed text remains unsaved.
    QVERIFY(f->Modifie());
}

// Creates the QApplication that the editor widgets need, then runs the slots.
QTEST_MAIN(TestFenNote)
#include "tst_fennote.moc"
