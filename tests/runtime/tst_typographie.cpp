/*
 * Checks outils::Typographier, which turns the ordinary blank before ; : ! ? » and after « into a
 * narrow no-break space, in a plain form and a rich form. It also checks that the rich form
 * survives a QTextDocument reading, and that outils::Message stores the message untouched. Each
 * espaces row gives the input, the rich flag and the exact output; in rich rows each run of
 * changed blanks sits in a span with white-space:pre.
 */
#include "runtime/messages.h"

#include <QTextDocument>
#include <QtTest>

// The typography of the program's messages where they are shown: the
// narrow no-break space (U+202F) for the blank before ; : ! ? » and after
// «, and for no other.
class TestTypographie : public QObject
{
    Q_OBJECT
private slots:
    // A run of blanks before a sign is changed whole only when a visible character comes before it
    // on the same line and the sign ends the run of text. So " ! et ?" keeps its first blank, "a
    // :/b" and "?y" stay as they are, and a tab is never taken for a blank.
    void espaces_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<bool>("riche");
        QTest::addColumn<QString>("attendu");
        const QString f(QChar(0x202F));
        QTest::newRow("a box's message") << "SYNTAXE INCORRECTE !" << false << "SYNTAXE INCORRECTE" + f + "!";
        QTest::newRow("each sign") << "a ; b : c ? d !" << false << "a" + f + "; b" + f + ": c" + f + "? d" + f + "!";
        QTest::newRow("guillemets with blanks") << "le fichier « ROM/001.html » est" << false
                                                << "le fichier «" + f + "ROM/001.html" + f + "» est";
        QTest::newRow("guillemets without blanks: none added") << "«ROM/001.html»" << false << "«ROM/001.html»";
        QTest::newRow("empty guillemets") << "« »" << false << "«" + f + "»";
        QTest::newRow("no blank before the sign: none added") << "perdition; et" << false << "perdition; et";
        QTest::newRow("two blanks: both kept, neither breaks") << "mot  !" << false << "mot" + f + f + "!";
        QTest::newRow("a blank at the start of the text") << " ! et ?" << false << " ! et" + f + "?";
        QTest::newRow("a blank at the start of a line") << "un\n : deux" << false << "un\n : deux";
        // After « the blank must be followed by something on the same line; a blank that ends the
        // line stays ordinary.
        QTest::newRow("a blank after « at the end of a line") << "« \nx" << false << "« \nx";
        QTest::newRow("a tab is no blank of a sentence") << "a\t: b" << false << "a\t: b";
        QTest::newRow("a URL") << "voir : http://exemple.org/a?b=1 !" << false
                               << "voir" + f + ": http://exemple.org/a?b=1" + f + "!";
        QTest::newRow("a path with a drive") << "Nom du dossier : C:\\modules\\ROM" << false
                                             << "Nom du dossier" + f + ": C:\\modules\\ROM";
        QTest::newRow("a sign inside a name, not ending it") << "dossier a :/b et x ?y" << false
                                                             << "dossier a :/b et x ?y";
        QTest::newRow("a time with blanks") << "12 : 30" << false << "12" + f + ": 30";
        QTest::newRow("a time without") << "12:30" << false << "12:30";
        // Signs in a row get one narrow space, before the first of them.
        QTest::newRow("signs in a row") << "Quoi !?" << false << "Quoi" + f + "!?";
        // U+00A0 is not an ordinary blank, so nothing is changed and nothing is added.
        QTest::newRow("no-break spaces already there") << QString("a\u00a0: b") << false << QString("a\u00a0: b");
        // In plain text '<' is an ordinary character, so the blanks between it and the guillemets
        // are both changed.
        QTest::newRow("'<' in plain text is a sign") << "CONTIENT « < », OÙ" << false
                                                     << "CONTIENT «" + f + "<" + f + "», OÙ";
        // Rich text keeps its narrow spaces only where its blanks are kept.
        const QString rf = "<span style=\"white-space:pre\">" + f + "</span>";
        // In the rich form <br> starts a line, so the blank after the second <br> stays ordinary,
        // as at the start of a plain line.
        QTest::newRow("rich text: a line break") << "PROBLÈME :<br>Le fichier « a »<br> ! fin" << true
                                                 << "PROBLÈME" + rf + ":<br>Le fichier «" + rf + "a" + rf + "»<br> ! fin";
        // Blanks inside a tag's attributes are never changed; the closing tag counts as the
        // visible character before the blank before ?.
        QTest::newRow("rich text: inside a tag, nothing") << "<span style=\"a : b\">mot</span> ?" << true
                                                          << "<span style=\"a : b\">mot</span>" + rf + "?";
        QTest::newRow("rich text: a paragraph starts a line") << "<p> : x</p>" << true << "<p> : x</p>";
        QTest::newRow("rich text: a '<' that opens no tag") << "a < b ?" << true << "a < b" + rf + "?";
        // Neighbouring changed blanks share one span that holds both narrow spaces.
        QTest::newRow("rich text: two blanks, one span") << "<b>mot</b>  !" << true
                                                          << "<b>mot</b><span style=\"white-space:pre\">" + f + f
                + "</span>!";
        QTest::newRow("rich text: a word in a tag between guillemets") << "« <i>a.dkt</i> »" << true
                                                                       << "«" + rf + "<i>a.dkt</i>" + rf + "»";
        // Without the rich flag the tag is text, and its '>' is the character before the changed
        // blank.
        QTest::newRow("plain text: a tag is text") << "<b> : x" << false << "<b>" + f + ": x";
        // QCOMPARE counts a null and an empty QString as equal, so this row only requires an empty
        // result.
        QTest::newRow("empty") << QString() << false << QString();
    }
    void espaces()
    {
        QFETCH(QString, texte);
        QFETCH(bool, riche);
        QFETCH(QString, attendu);
        QCOMPARE(outils::Typographier(texte, riche), attendu);
    }

    // What the rich-text reader of the boxes makes of the rich form: the
    // narrow no-break spaces are still there, at their places, and no
    // ordinary blank is left before a sign or after «.
    void richeLu_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("lu");
        const QString f(QChar(0x202F));
        // QTextDocument turns <br> into QChar::LineSeparator, and toRawText keeps it, unlike
        // toPlainText, which would give a line feed.
        const QChar ligne(QChar::LineSeparator);
        QTest::newRow("a desktop that holds no window")
            << "Le bureau <i>xxxxxxxxxxxxxxxxxxx.dkt</i> ne contient aucune fenêtre !"
            << "Le bureau xxxxxxxxxxxxxxxxxxx.dkt ne contient aucune fenêtre" + f + "!";
        QTest::newRow("a question") << "Voulez-vous vraiment supprimer le bureau <i>a.dkt</i> ?"
                                    << "Voulez-vous vraiment supprimer le bureau a.dkt" + f + "?";
        QTest::newRow("each sign, after a tag as well") << "<b>a</b> ; b : <i>c</i> ! d ?"
                                                        << "a" + f + "; b" + f + ": c" + f + "! d" + f + "?";
        QTest::newRow("lines joined") << "UN TEXTE EST GARDÉ À PART !<br>Il se trouve dans :<br>« /tmp/a b »"
                                      << "UN TEXTE EST GARDÉ À PART" + f + "!" + ligne + "Il se trouve dans" + f
                + ":" + ligne + "«" + f + "/tmp/a b" + f + "»";
        QTest::newRow("two blanks") << "<b>mot</b>  !" << "mot" + f + f + "!";
    }
    void richeLu()
    {
        QFETCH(QString, texte);
        QFETCH(QString, lu);
        QTextDocument document;
        document.setHtml(outils::Typographier(texte, true));
        QCOMPARE(document.toRawText(), lu);
    }

    // The stored text is the message's own: a test, vmdev or a copy reads
    // it with its ordinary blanks.
    void messageGarde()
    {
        // A handler that does nothing keeps the message from being shown during the test.
        outils::InstallerGestionnaireMessage([](const QString&) {});
        outils::Message(QStringLiteral("FICHIER « a » ABSENT !"));
        // The stored text is the one passed in, with its ordinary blanks, not Typographier's form.
        QCOMPARE(outils::DernierMessage(), QStringLiteral("FICHIER « a » ABSENT !"));
        outils::InstallerGestionnaireMessage({});
    }
};

// QTEST_MAIN creates an application object before the slots run, and richeLu lays out rich text in
// a QTextDocument.
QTEST_MAIN(TestTypographie)
#include "tst_typographie.moc"
