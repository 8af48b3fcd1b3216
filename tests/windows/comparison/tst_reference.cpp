// Typed references: the reference dialog, the main window's reference field
// and reference links open a reference window, or let the validation say
// exactly what is wrong; the window's display choices, copy and record; the
// list of the references typed during the run.

#include "windows/reading/environnement.h"

#include "desktop/restauration.h"
#include "desktop/ui/bureaux.h"
#include "windows/comparison/dialreference.h"
#include "windows/comparison/fenreference.h"
#include "windows/reading/core/liens.h"
#include "windows/reading/traiterlien.h"
#include "windows/reference/fenwebimprimer.h"

#include <QAction>
#include <QBuffer>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace {

// Gathers the widgets of the MDI subwindows that cast to T, skipping all others. Creation order
// makes first() the oldest window and last() the one opened most recently, which the tests rely on
// when a second window appears.
template <typename T>
QList<T*> Fenetres()
{
    QList<T*> liste;
    for (QMdiSubWindow* s : zoneCentrale->subWindowList(QMdiArea::CreationOrder)) {
        if (auto* t = qobject_cast<T*>(s->widget()))
            liste << t;
    }
    return liste;
}

// Reads the HTML file the window wrote under resDir, named by its Page(), so the tests check what
// was composed rather than what the view has rendered so far.
QByteArray Page(const FenLecture* fenetre)
{
    return Lire(resDir + QLatin1Char('/') + fenetre->Page());
}

// Delivers pending deferred deletes at once, so windows closed with deleteLater are really gone
// before the desktop is rebuilt; otherwise the restored window would be counted beside the old
// one.
void Detruire()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The window's MDI frame; geometry and close go through it, since the reading window itself is
// only its inner widget.
QMdiSubWindow* SousFenetre(QWidget* fenetre)
{
    return qobject_cast<QMdiSubWindow*>(fenetre->parentWidget());
}

// Return in the main window's reference field.
void Saisir(Environnement& env, const QString& texte)
{
    // Submits the way the user does: the text goes into the main window's field and Return
    // validates it, reaching the same path as a real keystroke.
    QLineEdit* ligne = env.principale->LigneReference();
    ligne->setText(texte);
    QTest::keyClick(ligne, Qt::Key_Return);
}

} // namespace

// Each slot builds its own Environnement, then drives the reference field, the reference dialog,
// links or records, and checks the windows, page files, messages and shared selections that
// result.
class TestReference : public QObject
{
    Q_OBJECT

private slots:
    // closeWindows is set by referenceLongue and allerRetour before they close a window; resetting
    // it after every test keeps that flag from reaching the next one.
    void cleanup() { closeWindows = false; }

    // Every message of the validation reaches the user exactly as it is
    // written, once, from the dialog and from the reference field, and no
    // window opens.
    void messages_data()
    {
        // saisie is the typed text and message the single box expected from the validation,
        // compared in full.
        QTest::addColumn<QString>("saisie");
        QTest::addColumn<QString>("message");
        // The expected messages carry accented capitals, so the literals are decoded as UTF-8
        // rather than Latin-1.
        const auto u = [](const char* texte) { return QString::fromUtf8(texte); };
        QTest::newRow("empty") << "" << u("NOM DE LIVRE INCORRECT !");
        QTest::newRow("no book") << "genx 1" << u("NOM DE LIVRE INCORRECT !");
        QTest::newRow("nothing but ';'") << " ; " << u("NOM DE LIVRE INCORRECT !");
        QTest::newRow("second book unknown") << "jn 3.16; foo 5" << u("NOM DE LIVRE INCORRECT !");
        // The second part is checked against its own book: the message gives 21 as the limit, not
        // a bound of John.
        QTest::newRow("second book, verse past") << "jn 3.16; romains 5.22"
                                                 << u("NUMÉRO DE VERSET HORS LIMITE !<br>NE PEUT EXCÉDER 21 !");
        // Two dashes in one part cannot be read as a range, so the text is refused on its syntax
        // alone.
        QTest::newRow("syntax") << "gen 1-2-3" << u("SYNTAXE INCORRECTE !");
        QTest::newRow("chapter past the book") << "gen 51" << u("NUMÉRO DE CHAPITRE HORS LIMITE !<br>NE PEUT EXCÉDER 50 !");
        QTest::newRow("one-chapter book") << "jude 5" << u("NUMÉRO DE CHAPITRE HORS LIMITE !<br>NE PEUT EXCÉDER 1 !");
        // A zero chapter gets the bare message; only a number past the end adds the bound, as "gen
        // 51" gives 50.
        QTest::newRow("chapter 0") << "gen 0.5" << u("NUMÉRO DE CHAPITRE HORS LIMITE !");
        QTest::newRow("verse 0") << "gen 1.0" << u("NUMÉRO DE VERSET HORS LIMITE !");
        QTest::newRow("verse past the chapter") << "ps 119.177"
                                                << u("NUMÉRO DE VERSET HORS LIMITE !<br>NE PEUT EXCÉDER 176 !");
        QTest::newRow("first chapter 0") << "gen 0-3" << u("PREMIER NUMÉRO DE CHAPITRE HORS LIMITE !");
        QTest::newRow("first chapter past") << "gen 51-"
                                            << u("PREMIER NUMÉRO DE CHAPITRE HORS LIMITE !<br>NE PEUT EXCÉDER 50 !");
        // A second chapter that is not a number is reported the same way as a second chapter of 0.
        QTest::newRow("second chapter 0") << "gen 1-x" << u("DEUXIÈME NUMÉRO DE CHAPITRE HORS LIMITE !");
        QTest::newRow("second chapter past") << "gen 3-60"
                                             << u("DEUXIÈME NUMÉRO DE CHAPITRE HORS LIMITE !<br>NE PEUT EXCÉDER 50 !");
        QTest::newRow("chapters backwards") << "gen 3-1" << u("PREMIER NUMÉRO DE CHAPITRE SUPERIEUR AU DEUXIÈME !");
        QTest::newRow("across chapters backwards") << "gen 2.1-1.3"
                                                   << u("PREMIER NUMÉRO DE CHAPITRE SUPÉRIEUR AU DEUXIÈME !");
        QTest::newRow("first verse 0") << "gen 1.0-3" << u("PREMIER NUMÉRO DE VERSET HORS LIMITE !");
        // The first verse is checked before the second, so 32 against the 31 verses of Genesis 1
        // is reported even though the second verse is 0.
        QTest::newRow("first verse past") << "gen 1.32-0"
                                          << u("PREMIER NUMÉRO DE VERSET HORS LIMITE !<br>NE PEUT EXCÉDER 31 !");
        QTest::newRow("second verse 0") << "gen 1.5-0" << u("DEUXIÈME NUMÉRO DE VERSET HORS LIMITE !");
        // The second verse is bounded by its own chapter: Genesis 2 gives 25, not the 31 of
        // chapter 1.
        QTest::newRow("second verse past") << "gen 1.1-2.26"
                                           << u("DEUXIÈME NUMÉRO DE VERSET HORS LIMITE !<br>NE PEUT EXCÉDER 25 !");
        QTest::newRow("verses backwards") << "gen 1.5-3" << u("PREMIER NUMÉRO DE VERSET SUPÉRIEUR AU DEUXIÈME !");
        // The same backwards range is written three ways: with the chapter repeated, with the
        // chapter given once, and with a comma and an en dash. All three must give one message.
        QTest::newRow("verses backwards, chapter twice") << "Jean 3.20-3.10"
                                                         << u("PREMIER NUMÉRO DE VERSET SUPÉRIEUR AU DEUXIÈME !");
        QTest::newRow("verses backwards, short") << "Jean 3.20-10"
                                                 << u("PREMIER NUMÉRO DE VERSET SUPÉRIEUR AU DEUXIÈME !");
        QTest::newRow("verses backwards, en dash") << "Jean 3,20–10"
                                                   << u("PREMIER NUMÉRO DE VERSET SUPÉRIEUR AU DEUXIÈME !");
        // A part without a book name takes the book of the part before it, so "51" is read as
        // Genesis 51 and refused against 50 chapters.
        QTest::newRow("second part refused") << "gen 1.1; 51" << u("NUMÉRO DE CHAPITRE HORS LIMITE !<br>NE PEUT EXCÉDER 50 !");
        QTest::newRow("accented name, chapter past") << "Genèse 60"
                                                     << u("NUMÉRO DE CHAPITRE HORS LIMITE !<br>NE PEUT EXCÉDER 50 !");
    }
    // Runs each refused text first through the field, then through the dialog, and checks that
    // both give the same single message.
    void messages()
    {
        QFETCH(QString, saisie);
        QFETCH(QString, message);
        // An environment holding the version numbered 31, which the titles elsewhere show as the
        // King James Version (1769).
        Environnement env({31});
        // Saved so the test can prove that a refused text uses up no window number.
        const int n = num_fenetre;

        Saisir(env, saisie);
        QCOMPARE(env.messages, QStringList{message});
        QCOMPARE(env.SousFenetres().size(), 0);
        QCOMPARE(num_fenetre, n);
        // Only accepted references are listed, so a refusal leaves the list empty.
        QVERIFY(liste_ref.isEmpty());

        env.messages.clear();
        // Held by QPointer because the dialog deletes itself after the click;
        // QTRY_VERIFY(!dialogue) then waits until the pointer has become null.
        QPointer<DialReference> dialogue = new DialReference;
        dialogue->show();
        dialogue->LigneReference()->setText(saisie);
        dialogue->BoutonAfficher()->click();
        QCOMPARE(env.messages, QStringList{message});
        QCOMPARE(env.SousFenetres().size(), 0);
        QCOMPARE(num_fenetre, n);
        // No page file is written under the number the window would have had.
        QVERIFY(!env.Existe(QString::number(n) + ".html"));
        // The dialog closes all the same; what was typed comes back.
        QTRY_VERIFY(!dialogue);
        // Even on a refusal the dialog stores the raw text, so it can be offered again the next
        // time the dialog opens.
        QCOMPARE(selections.selectedReference, saisie);
    }

    // The reference dialog as the user sees it.
    void dialogue()
    {
        // The dialog fills itself from the shared selections: the last reference as it was typed
        // and the chosen version.
        Environnement env({24, 31});
        selections.selectedVersion = 31;
        selections.selectedReference = QStringLiteral("mat 3.12 - 15");
        DialReference dialogue;
        QCOMPARE(dialogue.windowTitle(), QString::fromUtf8("Afficher une référence biblique"));
        QCOMPARE(dialogue.LigneReference()->text(), QString("mat 3.12 - 15"));
        QCOMPARE(dialogue.ComboVersion()->currentData().toInt(), 31);
        // The help text is checked at its start, in its middle and at its end, and its font must
        // be Georgia at 14 points.
        QVERIFY(dialogue.Aide()->toPlainText().startsWith("Vous pouvez utiliser soit directement"));
        QVERIFY(dialogue.Aide()->toPlainText().contains(QString::fromUtf8("caractères  (ex : MAT3.12)")));
        QVERIFY(dialogue.Aide()->toPlainText().endsWith("REV (Apocalypse)."));
        QCOMPARE(dialogue.Aide()->font().family(), QString("Georgia"));
        QCOMPARE(dialogue.Aide()->font().pointSize(), 14);
    }

    // Return in the dialog opens the window on the prepared reference, in
    // the version chosen; the typed text is kept as typed.
    void dialogueOuvre()
    {
        // Two versions are installed, 24 and 31, and the selection starts on 31.
        Environnement env({24, 31});
        selections.selectedVersion = 31;
        QPointer<DialReference> dialogue = new DialReference;
        dialogue->show();
        // The version chosen in the dialog reaches the window (24) but not the shared selection,
        // which stays 31.
        dialogue->ComboVersion()->setCurrentIndex(0);   // WEB
        // With option 3 unchecked the window opens with Notes 0 and the filter "111001111", the
        // same filter a link from a page with that filter gives.
        dialogue->CaseOption(3)->setChecked(false);
        dialogue->LigneReference()->setText(QStringLiteral("gen 1.1 - 3"));
        QTest::keyClick(dialogue->LigneReference(), Qt::Key_Return);
        QCOMPARE(Fenetres<FenReference>().size(), 1);
        FenReference* fenetre = Fenetres<FenReference>().first();
        // The reference is prepared before it opens: uppercase, blanks dropped, so "gen 1.1 - 3"
        // becomes "GEN1.1-3".
        QCOMPARE(fenetre->Reference(), QByteArray("GEN1.1-3"));
        QCOMPARE(fenetre->Version(), 24);
        QCOMPARE(fenetre->Affichage(), 1);
        QCOMPARE(fenetre->Notes(), 0);
        QCOMPARE(fenetre->Filtre(), QByteArray("111001111"));
        QCOMPARE(selections.selectedReference, QString("gen 1.1 - 3"));
        QCOMPARE(selections.selectedVersion, 31);
        QVERIFY(Page(fenetre).contains("(référence)</title>"));
        QTRY_VERIFY(!dialogue);
        // The dialog's references are not the field's list.
        QVERIFY(liste_ref.isEmpty());
    }

    // The reference field: the current version and options, the text kept
    // as typed in the field, stored prepared, and listed whole.
    void champReference()
    {
        // With selectedFiltre at "111111111" the field's window opens with Notes 1, unlike the
        // dialog case with option 3 off.
        Environnement env({31});
        selections.selectedFiltre = "111111111";
        Saisir(env, QStringLiteral("gen 1.1"));
        QCOMPARE(Fenetres<FenReference>().size(), 1);
        FenReference* fenetre = Fenetres<FenReference>().first();
        QCOMPARE(fenetre->Reference(), QByteArray("GEN1.1"));
        QCOMPARE(fenetre->Notes(), 1);
        // Unlike the dialog, the field stores the prepared form in selectedReference, while the
        // field itself still shows the text as typed.
        QCOMPARE(selections.selectedReference, QString("GEN1.1"));
        QCOMPARE(env.principale->LigneReference()->text(), QString("gen 1.1"));
        QCOMPARE(liste_ref, QStringList{"GEN1.1"});
        // After the answer, a window opened or the reference refused, the
        // text is offered whole: the next one typed replaces it.
        QCOMPARE(env.principale->LigneReference()->selectedText(), QString("gen 1.1"));
        // "jude 3" is refused because Jude has one chapter; the text is still selected whole, and
        // nothing is listed.
        Saisir(env, QStringLiteral("jude 3"));   // refused: not listed
        QCOMPARE(env.principale->LigneReference()->selectedText(), QString("jude 3"));
        Saisir(env, QStringLiteral("gen 1.1"));
        // Accepted references are listed again each time they are typed, duplicates included, and
        // each one opens a new window.
        QCOMPARE(liste_ref, (QStringList{"GEN1.1", "GEN1.1"}));
        QCOMPARE(Fenetres<FenReference>().size(), 2);
    }

    // The usual English and French forms open what they name, from the
    // field and from the dialog.
    void formesUsuelles_data()
    {
        // The book name is kept as it is written, only uppercased ("Jean" gives "JEAN"), unless it
        // is a known French form, which maps to the standard code ("Isaïe" gives "ISA"). ':' or
        // ',' between chapter and verse becomes '.', and '.' between verses becomes ',', so "Jean
        // 3,16.18" gives "JEAN3.16,18".
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QByteArray>("reference");
        QTest::newRow("Jean 3,16") << "Jean 3,16" << QByteArray("JEAN3.16");
        QTest::newRow("jn 3:16") << "jn 3:16" << QByteArray("JN3.16");
        QTest::newRow("1 Co 13:4-7") << "1 Co 13:4-7" << QByteArray("1CO13.4-7");
        QTest::newRow("Jean 3,16.18") << "Jean 3,16.18" << QByteArray("JEAN3.16,18");
        QTest::newRow("jn 3.16,18") << "jn 3.16,18" << QByteArray("JN3.16,18");
        // French names and short forms, Protestant and Catholic.
        QTest::newRow("Isaïe 53") << "Isaïe 53" << QByteArray("ISA53");
        QTest::newRow("Isaie 53") << "Isaie 53" << QByteArray("ISA53");
        QTest::newRow("Is 53.5") << "Is 53.5" << QByteArray("ISA53.5");
        QTest::newRow("Is 53,5") << "Is 53,5" << QByteArray("ISA53.5");
        QTest::newRow("Jér 29.11") << "Jér 29.11" << QByteArray("JER29.11");
        QTest::newRow("Éph 2.8") << "Éph 2.8" << QByteArray("EPH2.8");
        QTest::newRow("Hé 11.1") << "Hé 11.1" << QByteArray("HEB11.1");
        QTest::newRow("Éz 37") << "Éz 37" << QByteArray("EZK37");
        QTest::newRow("Né 1") << "Né 1" << QByteArray("NEH1");
        QTest::newRow("Apoc 21.4") << "Apoc 21.4" << QByteArray("REV21.4");
        QTest::newRow("Cant 2") << "Cant 2" << QByteArray("SNG2");
        QTest::newRow("Qohélet 3") << "Qohélet 3" << QByteArray("ECC3");
        QTest::newRow("Actes des apôtres 2") << "Actes des apôtres 2" << QByteArray("ACT2");
        // Dashes, blanks, lists.
        QTest::newRow("Jean 3–5") << "Jean 3–5" << QByteArray("JEAN3-5");
        QTest::newRow("Jean 3—5") << "Jean 3—5" << QByteArray("JEAN3-5");
        QTest::newRow("Jean 3,16–18") << "Jean 3,16–18" << QByteArray("JEAN3.16-18");
        QTest::newRow("Jean 3 16") << "Jean 3 16" << QByteArray("JEAN3.16");
        QTest::newRow("1 Co 13 4-7") << "1 Co 13 4-7" << QByteArray("1CO13.4-7");
        QTest::newRow("Jean 3.16;") << "Jean 3.16;" << QByteArray("JEAN3.16");
        QTest::newRow("Jean 3.16;;5.1") << "Jean 3.16;;5.1" << QByteArray("JEAN3.16;5.1");
        QTest::newRow(";Jean 3") << ";Jean 3" << QByteArray("JEAN3");
        QTest::newRow("Jean 3.16; Romains 5.8") << "Jean 3.16; Romains 5.8" << QByteArray("JEAN3.16;ROMAINS5.8");
        QTest::newRow("jn 3.16; 5.1-3") << "jn 3.16; 5.1-3" << QByteArray("JN3.16;5.1-3");
    }
    // The same text goes through the field and then through the dialog; both must open the same
    // prepared reference without any box.
    void formesUsuelles()
    {
        QFETCH(QString, texte);
        QFETCH(QByteArray, reference);
        Environnement env({31});
        Saisir(env, texte);
        QCOMPARE(env.messages, QStringList());
        QCOMPARE(Fenetres<FenReference>().size(), 1);
        QCOMPARE(Fenetres<FenReference>().first()->Reference(), reference);
        // The list holds the prepared form, not the text as typed.
        QCOMPARE(liste_ref, QStringList{QString::fromUtf8(reference)});

        QPointer<DialReference> dialogue = new DialReference;
        dialogue->show();
        dialogue->LigneReference()->setText(texte);
        QTest::keyClick(dialogue->LigneReference(), Qt::Key_Return);
        QCOMPARE(env.messages, QStringList());
        QCOMPARE(Fenetres<FenReference>().size(), 2);
        QCOMPARE(Fenetres<FenReference>().last()->Reference(), reference);
        // The dialog keeps the text as typed.
        QCOMPARE(selections.selectedReference, texte);
    }

    // What the page shows is what its headings name, from the field and
    // from the dialog: a typographic dash, a blank between chapter and
    // verse, a ';' too many and a second book all read as the reader means.
    void pageLue_data()
    {
        // titres must appear in the page, montres are verse texts that must be shown, and absents
        // must not appear.
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QByteArrayList>("titres");
        QTest::addColumn<QByteArrayList>("montres");
        QTest::addColumn<QByteArrayList>("absents");
        // Openings of the first four verses of Genesis 1 in order, the start of Genesis 2, and
        // Jude 2, all as the page gives them.
        const QByteArray v1 = "Au commencement", v2 = "La terre était informe", v3 = "Dieu dit",
                         v4 = "Dieu vit", c2 = "Ainsi furent achevés", jude2 = "que la miséricorde";
        // A chapter range keeps its en dash in the heading ("Genèse 1–2"), while a verse range is
        // headed with '-'.
        QTest::newRow("chapitres, tiret demi-cadratin") << "Gn 1–2" << QByteArrayList{"<h1>Genèse 1–2</h1>"}
                                                        << QByteArrayList{v1, c2} << QByteArrayList{};
        QTest::newRow("versets, tiret cadratin") << "Genèse 1,2—3" << QByteArrayList{"<h1>Genèse 1.2-3</h1>"}
                                                 << QByteArrayList{v2, v3} << QByteArrayList{v1, v4};
        QTest::newRow("versets, signe moins") << "Gn 1.2−3" << QByteArrayList{"<h1>Genèse 1.2-3</h1>"}
                                              << QByteArrayList{v2, v3} << QByteArrayList{v1, v4};
        QTest::newRow("blanc entre chapitre et verset") << "Gn 1 2" << QByteArrayList{"<h1>Genèse 1.2</h1>"}
                                                        << QByteArrayList{v2} << QByteArrayList{v1, v3, c2};
        // A final ';' must not add an empty Genesis part, so no bare "Genèse" heading appears.
        QTest::newRow("';' final") << "Gn 1.2;" << QByteArrayList{"<h1>Genèse 1.2</h1>"} << QByteArrayList{v2}
                                   << QByteArrayList{v1, c2, "<h1>Genèse</h1>"};
        QTest::newRow("';' doublé") << "Gn 1.2;;2.1" << QByteArrayList{"<h1>Genèse 1.2</h1>", "<h1>Genèse 2.1</h1>"}
                                    << QByteArrayList{v2, c2} << QByteArrayList{v1, "<h1>Genèse</h1>"};
        // The heading of Jude 2 drops the chapter because Jude has one, while the title repeats
        // the parts as written.
        QTest::newRow("deux livres") << "Gn 1.1; Jude 1.2"
                                     << QByteArrayList{"<h1>Genèse 1.1</h1>", "<h1>Jude 2</h1>",
                                                       "<title>Genèse 1.1;Jude 1.2 ("}
                                     << QByteArrayList{v1, jude2} << QByteArrayList{v2};
        // Two verses in the same chapter, given with the chapter twice, are headed "1.2–1.3" with
        // an en dash.
        QTest::newRow("passage dans un chapitre") << "Gn 1.2-1.3" << QByteArrayList{"<h1>Genèse 1.2–1.3</h1>"}
                                                           << QByteArrayList{v2, v3} << QByteArrayList{v1};
    }
    // One window is opened by the field and one by the dialog, and every check is run on both
    // pages.
    void pageLue()
    {
        QFETCH(QString, texte);
        QFETCH(QByteArrayList, titres);
        QFETCH(QByteArrayList, montres);
        QFETCH(QByteArrayList, absents);
        Environnement env({31});
        Saisir(env, texte);
        QPointer<DialReference> dialogue = new DialReference;
        dialogue->show();
        dialogue->LigneReference()->setText(texte);
        QTest::keyClick(dialogue->LigneReference(), Qt::Key_Return);
        QCOMPARE(env.messages, QStringList());
        QCOMPARE(Fenetres<FenReference>().size(), 2);
        for (FenReference* fenetre : Fenetres<FenReference>()) {
            const QByteArray page = Page(fenetre);
            for (const QByteArray& t : titres)
                QVERIFY2(page.contains(t), t.constData());
            for (const QByteArray& t : montres)
                QVERIFY2(page.contains(t), t.constData());
            for (const QByteArray& t : absents)
                QVERIFY2(!page.contains(t), t.constData());
        }
    }

    // A text past 255 bytes: the current reference keeps 255 bytes of whole
    // characters, the list the whole text.
    void saisieLongue()
    {
        // "gen1.1" is 6 bytes, and each ",1" adds 2, so the loop stops at exactly 254 bytes (6 + 2
        // × 124). The two-byte "é" then fills bytes 255 and 256, and ",2" ends the text at 258
        // bytes.
        Environnement env({31});
        QString texte = QStringLiteral("gen1.1");
        while (texte.toUtf8().size() < 254)
            texte += QStringLiteral(",1");
        texte += QStringLiteral("é,2");
        Saisir(env, texte);
        QCOMPARE(env.messages, QStringList());
        // Cutting at 255 bytes would split the "é", so the current reference keeps the whole
        // characters before it: 254 bytes.
        QCOMPARE(selections.selectedReference.toUtf8().size(), 254);
        QCOMPARE(liste_ref.size(), 1);
        // The list keeps the whole text, prepared in uppercase, so it ends with "É,2".
        QVERIFY(liste_ref.first().endsWith(QString::fromUtf8("É,2")));
        QCOMPARE(Fenetres<FenReference>().first()->Reference(), selections.selectedReference.toUtf8());
    }

    // "Liste des références saisies": the references of the run, numbered,
    // or the hint before any.
    void liste()
    {
        // The action is enabled before anything has been typed; the page then shows only the
        // heading and the hint.
        Environnement env({31});
        QAction* action = env.principale->Actions("ListeReferences").first();
        QVERIFY(action->isEnabled());
        action->trigger();
        QCOMPARE(Fenetres<FenWebImprimer>().size(), 1);
        const QByteArray vide = Page(Fenetres<FenWebImprimer>().first());
        QVERIFY(vide.contains(QByteArray("Liste des références saisies")));
        // "r*" begins a reference link, as in the link test below, so an empty list contains no
        // link at all.
        QVERIFY(!vide.contains("r*"));
        Saisir(env, QStringLiteral("gen 1.2"));
        Saisir(env, QStringLiteral("jude 1.3"));
        action->trigger();
        QCOMPARE(Fenetres<FenWebImprimer>().size(), 2);
        const QByteArray page = Page(Fenetres<FenWebImprimer>().last());
        QVERIFY(page.indexOf("GEN1.2") >= 0);
        // Entries come in the order they were typed.
        QVERIFY(page.indexOf("GEN1.2") < page.indexOf("JUDE1.3"));
        // The list page has no record of its own.
        QVERIFY(!env.Existe(QString::number(Fenetres<FenWebImprimer>().last()->Numero()) + ".xml"));
    }

    // A reference link opens the window with the options of the page that
    // holds it.
    void lien()
    {
        // The filter passed stands for the page holding the link; "111001111" gives the window
        // Notes 0.
        Environnement env({31});
        QVERIFY(TraiterLien(lien::UrlDansPage("r*KJV*GEN1.1-2"), "111001111"));
        QCOMPARE(Fenetres<FenReference>().size(), 1);
        FenReference* fenetre = Fenetres<FenReference>().first();
        QCOMPARE(fenetre->Reference(), QByteArray("GEN1.1-2"));
        QCOMPARE(fenetre->Notes(), 0);
    }

    // The display combo, the notes, the version wrap; two parts of one book.
    void affichage()
    {
        // The second list holds what the display combo offers beyond the text; Scofield appears
        // among them.
        Environnement env({24, 31}, {12, 26});
        FenReference* fenetre = qobject_cast<FenReference*>(
            lien::OuvrirReference(31, "GEN1.1-2;2.1", "111111111", 1));
        QVERIFY(fenetre);
        // A window opened through OuvrirReference carries this generic title.
        QCOMPARE(fenetre->windowTitle(), QString::fromUtf8("fenêtre référence"));
        const QByteArray page = Page(fenetre);
        QVERIFY(page.contains("Au commencement"));
        QVERIFY(page.contains("Ainsi furent achevés"));
        // The combo index is one less than Affichage: index 2 gives 3 and index 5 gives 6.
        fenetre->ComboAffichage()->setCurrentIndex(2);   // the personal notes
        QCOMPARE(fenetre->Affichage(), 3);
        QVERIFY(Page(fenetre).contains("Notes personnelles"));
        fenetre->ComboAffichage()->setCurrentIndex(5);   // the second commentary
        QCOMPARE(fenetre->Affichage(), 6);
        QVERIFY(Page(fenetre).contains("Scofield"));
        // Unchecking the notes turns "111111111" into "111001111".
        fenetre->CaseNotes()->setChecked(false);
        QCOMPARE(fenetre->Filtre(), QByteArray("111001111"));
        // From 31 the previous version is 24, the only other one installed, and the page is
        // recomposed in it.
        fenetre->VersionPrecedente();
        QCOMPARE(fenetre->Version(), 24);
        QVERIFY(Page(fenetre).contains("World English Bible"));
    }

    // The copy holds the text of every part, headed by the version; a
    // reference the module lacks copies nothing and says so.
    void copie()
    {
        // "GEN1.1;2.1" tests that the copy holds every part, not only the first.
        Environnement env({31});
        FenReference* fenetre = qobject_cast<FenReference*>(lien::OuvrirReference(31, "GEN1.1;2.1", "111111111", 1));
        QVERIFY(fenetre);
        fenetre->Copier();
        QCOMPARE(env.messages, QStringList{QString::fromUtf8("RÉFÉRENCE COPIÉE DANS LE PRESSE-PAPIERS !")});
        const QString copie = QApplication::clipboard()->text();
        QVERIFY(copie.contains("Au commencement"));
        QVERIFY(copie.contains("Ainsi furent achevés"));
        QVERIFY(copie.contains("King James Version (1769)"));
        env.messages.clear();
        FenReference* exode = qobject_cast<FenReference*>(lien::OuvrirReference(31, "EXO1.1", "111111111", 1));
        QVERIFY(exode);
        // The clipboard is preset so the test can prove that a failed copy leaves it untouched.
        QApplication::clipboard()->setText("avant");
        exode->Copier();
        QCOMPARE(env.messages, QStringList{QString::fromUtf8("LA BIBLE « King James Version (1769) » NE CONTIENT PAS "
                                                             "LE VERSET « Exode 1.1 » !")});
        QCOMPARE(QApplication::clipboard()->text(), QString("avant"));
    }

    // A reference to a book the version lacks opens its window from every
    // way in, alone or in a list, and its page says at the place of that
    // part that the version has no such book, and which installed version
    // has it; the copy says it at the same place.
    void livreAbsent_data()
    {
        // Five ways in, each with the missing book alone and inside a list, which makes ten rows.
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QByteArray>("reference");
        const QStringList sources = {"champ", "dialogue", "lien", "enregistrement", "bureau"};
        for (const QString& source : sources) {
            QTest::newRow(qPrintable(source + ", seule")) << source << "Tobie 3.5" << QByteArray("TOB3.5");
            QTest::newRow(qPrintable(source + ", dans une liste"))
                << source << "Gn 1.1; Tobie 3.5; Gn 2.1" << QByteArray("GEN1.1;TOB3.5;GEN2.1");
        }
    }
    void livreAbsent()
    {
        QFETCH(QString, source);
        QFETCH(QString, texte);
        QFETCH(QByteArray, reference);
        // The King James Version lacks Tobit, the Crampon has it.
        Environnement env({31, 19});
        // The record used by the last two sources; the other sources open the window from texte or
        // reference instead.
        const QByteArray enregistrement = "<fenetre>reference</fenetre>\n<reference>" + reference
            + "</reference>\n<version>KJV</version>\n<filtre>111111111</filtre>\n<affichage>1</affichage>\n"
              "<notes>0</notes>\n<x>0</x>\n<y>0</y>\n<width>600</width>\n<height>400</height>\n";
        if (source == QLatin1String("champ")) {
            Saisir(env, texte);
        } else if (source == QLatin1String("dialogue")) {
            QPointer<DialReference> dialogue = new DialReference;
            dialogue->show();
            dialogue->ComboVersion()->setCurrentIndex(dialogue->ComboVersion()->findData(31));
            dialogue->LigneReference()->setText(texte);
            dialogue->BoutonAfficher()->click();
        } else if (source == QLatin1String("lien")) {
            QVERIFY(TraiterLien(lien::UrlDansPage("r*KJV*" + reference), "111111111"));
        } else if (source == QLatin1String("enregistrement")) {
            // A window of the last run, at the start.
            QVERIFY(Ecrire(resDir + "/7.xml", enregistrement));
            // Restores every record found in resDir, here only 7.xml, as at the start of a run.
            bureau::RestaurerBureau();
        } else {
            // A desktop file placed in vm3Dir and restored explicitly.
            const QString chemin = vm3Dir + "/etude.dkt";
            QVERIFY(Ecrire(chemin, enregistrement));
            QVERIFY(bureau::RestaurerBureauFichier(chemin));
        }
        QCOMPARE(env.messages, QStringList());
        QCOMPARE(Fenetres<FenReference>().size(), 1);
        FenReference* fenetre = Fenetres<FenReference>().first();
        QCOMPARE(fenetre->Version(), 31);
        const QByteArray avis = "La version « King James Version (1769) » ne contient pas le livre « Tobie ». "
                                "Versions installées qui le contiennent : Crampon (1923).";
        const QByteArray page = Page(fenetre);
        // The notice must come right after the heading of the missing part, in a paragraph of its
        // own.
        QVERIFY2(page.contains("<h1>Tobie 3.5</h1>\n<p>" + avis + "</p>\n"), page.constData());
        // "TOB3.5" is 6 bytes, so a longer reference marks the list rows.
        QVERIFY(page.contains("<title>" + QByteArray(reference.size() > 6 ? "Genèse 1.1;Tobie 3.5;Genèse 2.1"
                                                                            : "Tobie 3.5")
                              + " (King James Version (1769)) (référence)</title>"));
        if (reference.size() > 6) {
            // At its place, between the parts the version holds.
            QVERIFY(page.indexOf("Au commencement") < page.indexOf(avis));
            QVERIFY(page.indexOf(avis) < page.indexOf("Ainsi furent achevés"));
        }

        fenetre->Copier();
        QCOMPARE(env.messages, QStringList{QString::fromUtf8("RÉFÉRENCE COPIÉE DANS LE PRESSE-PAPIERS !")});
        const QString copie = QApplication::clipboard()->text();
        QVERIFY2(copie.contains(QString::fromUtf8("<<<King James Version (1769) – Tobie 3.5>>>")), qPrintable(copie));
        QVERIFY2(copie.contains(QString::fromUtf8(avis)), qPrintable(copie));

        // In the Crampon the part is read as any other: no such sentence.
        fenetre->ComboVersion()->setCurrentIndex(fenetre->ComboVersion()->findData(19));
        // Switching to 19 recomposes the page; Tobie is then read and the notice disappears.
        QCOMPARE(fenetre->Version(), 19);
        QVERIFY(!Page(fenetre).contains("ne contient pas le livre"));
    }

    // A reference of 2000 bytes keeps its first 1023, whole characters, in
    // the window and its record.
    void referenceLongue()
    {
        // "GEN1.1" plus 1016 commas makes 1022 bytes, and the two-byte "É" fills bytes 1023 and
        // 1024. The limit of 1023 would split it, so 1022 bytes are kept.
        Environnement env({31});
        const QByteArray longue = "GEN1.1" + QByteArray(1016, ',') + "\xC3\x89" + QByteArray(976, '1');
        num_fen_reference = 0;
        FenReference fenetre(31, longue, "111111111", 1, 1, "5.html");
        QCOMPARE(fenetre.Reference(), longue.left(1022));
        // Set before closing, as allerRetour does when the record is written on close.
        closeWindows = true;
        fenetre.close();
    }

    // At exit the record is written; the next start reopens the window with
    // its reference, version, display, options and notes.
    void allerRetour()
    {
        // Two versions and one further module, Scofield, whose page proves the display is
        // restored.
        Environnement env({24, 31}, {26});
        FenReference* fenetre = qobject_cast<FenReference*>(lien::OuvrirReference(31, "GEN1.1-2;2.1", "111111111", 1));
        QVERIFY(fenetre);
        fenetre->ComboVersion()->setCurrentIndex(0);
        // Index 4 is Affichage 5 in the record.
        fenetre->ComboAffichage()->setCurrentIndex(4);
        // Unchecking and then rechecking restores the filter to all ones, and the record then
        // shows notes 2.
        fenetre->CaseNotes()->setChecked(false);
        fenetre->CaseNotes()->setChecked(true);
        SousFenetre(fenetre)->setGeometry(5, 6, 700, 500);
        const int n = fenetre->Numero();
        closeWindows = true;
        SousFenetre(fenetre)->close();
        // The record names the version as "WEB", not 24; the restore maps it back to the number.
        QCOMPARE(env.Lire(QString::number(n) + ".xml"),
                 QByteArray("<fenetre>reference</fenetre>\n<reference>GEN1.1-2;2.1</reference>\n"
                            "<version>WEB</version>\n<filtre>111111111</filtre>\n<affichage>5</affichage>\n"
                            "<notes>2</notes>\n<x>5</x>\n<y>6</y>\n<width>700</width>\n<height>500</height>\n"));
        // The closed window must really be deleted before the fenêtres are reset and the desktop
        // restored, or two windows would be counted.
        Detruire();
        closeWindows = false;
        bureau::InitialiserFenetres();
        bureau::RestaurerBureau();
        QCOMPARE(Fenetres<FenReference>().size(), 1);
        FenReference* rouverte = Fenetres<FenReference>().first();
        QCOMPARE(rouverte->Reference(), QByteArray("GEN1.1-2;2.1"));
        QCOMPARE(rouverte->Version(), 24);
        QCOMPARE(rouverte->Affichage(), 5);
        QCOMPARE(rouverte->Notes(), 2);
        QVERIFY(rouverte->CaseNotes()->isChecked());
        QVERIFY(Page(rouverte).contains("Scofield"));
        QCOMPARE(SousFenetre(rouverte)->geometry(), QRect(5, 6, 700, 500));
    }

    // A record carries what the reader brings back within its tables; a
    // refused reference still reopens its window, whose page says why,
    // without a box.
    void enregistrementsEndommages()
    {
        Environnement env({31});
        // Out-of-range values are brought back into the tables: display 90 becomes 1, the
        // one-digit filter becomes "111001111", and the missing version tag leaves Version() at
        // 60. None of this raises a box.
        bureau::AfficherFichier("<fenetre>reference</fenetre>\n<reference>GEN1.1</reference><affichage>90</affichage>"
                                "<notes>0</notes><filtre>1</filtre>");
        QCOMPARE(Fenetres<FenReference>().size(), 1);
        FenReference* fenetre = Fenetres<FenReference>().first();
        QCOMPARE(fenetre->Affichage(), 1);
        QCOMPARE(fenetre->Filtre(), QByteArray("111001111"));
        QCOMPARE(fenetre->Version(), 60);
        QVERIFY(env.messages.isEmpty());
        // GEN51 fails validation, yet the window still opens, and its page gives the reason in
        // place of a box.
        bureau::AfficherFichier("<fenetre>reference</fenetre>\n<reference>GEN51</reference>");
        QCOMPARE(env.messages, QStringList());
        QCOMPARE(Fenetres<FenReference>().size(), 2);
        QVERIFY(Page(Fenetres<FenReference>().last())
                    .contains("Cette référence ne peut pas être affichée : NUMÉRO DE CHAPITRE HORS LIMITE !<br>"
                              "NE PEUT EXCÉDER 50 !"));
    }
};

// Builds the application the window tests need and runs every slot of TestReference in order.
QTEST_MAIN(TestReference)
#include "tst_reference.moc"
