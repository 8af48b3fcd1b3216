/*
 * Qt test of the reference checker and parser: whether single references and ';'-separated lists
 * are accepted and which one message a refusal shows, how a list is cut into parts, whether the
 * fast simple-reference test agrees with the full check over every book, the shape and numbers
 * read from one part, and three text helpers. init installs a handler that gathers every shown
 * message into the test object's list before each row, and cleanup removes it, so each row
 * compares its exact messages. Data functions supply rows that the matching test function reads
 * through QFETCH.
 */
#include "model/references.h"

#include "model/livres.h"
#include "runtime/messages.h"

#include <QtTest>

namespace {
// Refusal templates whose %1 is filled by arg with the book's limit, e.g. chapitreExcede.arg(50)
// for the 50 chapters of GEN; rows for a zero or missing number expect the bare first sentence
// without the limit clause.
const QString chapitreExcede = QStringLiteral("NUMÉRO DE CHAPITRE HORS LIMITE !<br>NE PEUT EXCÉDER %1 !");
const QString versetExcede = QStringLiteral("NUMÉRO DE VERSET HORS LIMITE !<br>NE PEUT EXCÉDER %1 !");
const QString premierChapitreExcede = QStringLiteral("PREMIER NUMÉRO DE CHAPITRE HORS LIMITE !<br>NE PEUT EXCÉDER %1 !");
const QString deuxiemeChapitreExcede = QStringLiteral("DEUXIÈME NUMÉRO DE CHAPITRE HORS LIMITE !<br>NE PEUT EXCÉDER %1 !");
const QString premierVersetExcede = QStringLiteral("PREMIER NUMÉRO DE VERSET HORS LIMITE !<br>NE PEUT EXCÉDER %1 !");
const QString deuxiemeVersetExcede = QStringLiteral("DEUXIÈME NUMÉRO DE VERSET HORS LIMITE !<br>NE PEUT EXCÉDER %1 !");
const QString livreIncorrect = QStringLiteral("NOM DE LIVRE INCORRECT !");
const QString syntaxe = QStringLiteral("SYNTAXE INCORRECTE !");
}

// Holds the list of messages shown during the current row, filled by the handler that init
// installs.
class TestReferences : public QObject
{
    Q_OBJECT
    QStringList messages;

private slots:
    // QtTest calls init before each data row, so every row starts with an empty message list.
    void init()
    {
        messages.clear();
        // Each shown message is appended in order, which lets a row check that a refusal shows
        // exactly one message.
        outils::InstallerGestionnaireMessage([this](const QString& texte) { messages << texte; });
    }
    void cleanup()
    {
        // Installs an empty handler so that the lambda referring to this object does not stay
        // installed after the row.
        outils::InstallerGestionnaireMessage({});
    }

    // An empty message means the reference is valid and nothing is shown.
    void validite_data()
    {
        // A row whose message is empty must be accepted without any message; otherwise it must be
        // refused with exactly that text.
        QTest::addColumn<QByteArray>("reference");
        QTest::addColumn<QString>("message");

        // Whole books and the book part.
        QTest::newRow("GEN") << QByteArray("GEN") << QString();
        QTest::newRow("GENESE") << QByteArray("GENESE") << QString();
        // The name is given as UTF-8 bytes with its accented letter and is accepted like GENESE.
        QTest::newRow("GENÈSE1.1") << QByteArray("GEN\xC3\x88SE1.1") << QString();
        QTest::newRow("1JN3.16") << QByteArray("1JN3.16") << QString();
        QTest::newRow("vide") << QByteArray("") << livreIncorrect;
        QTest::newRow("un octet") << QByteArray("G") << livreIncorrect;
        QTest::newRow("GENX") << QByteArray("GENX") << livreIncorrect;
        // As nomLivreReference_data shows for "GEN.5", the name runs up to the first digit, so a
        // sign after the book joins the name and no book matches.
        QTest::newRow("GEN-3") << QByteArray("GEN-3") << livreIncorrect;
        QTest::newRow("GEN.5") << QByteArray("GEN.5") << livreIncorrect;
        // Only upper-case names are known, and a blank inside "1 JN" also breaks the name.
        QTest::newRow("minuscules") << QByteArray("gen1") << livreIncorrect;
        QTest::newRow("1 JN") << QByteArray("1 JN3") << livreIncorrect;

        // C
        QTest::newRow("GEN1") << QByteArray("GEN1") << QString();
        QTest::newRow("GEN50") << QByteArray("GEN50") << QString();
        // Chapter 0 is refused with the limit message, just as one past the last chapter is.
        QTest::newRow("GEN0") << QByteArray("GEN0") << chapitreExcede.arg(50);
        QTest::newRow("GEN51") << QByteArray("GEN51") << chapitreExcede.arg(50);
        QTest::newRow("JUD5") << QByteArray("JUD5") << chapitreExcede.arg(1);
        // The single check refuses this, while PartiesListe reads the same text as a whole book
        // followed by chapter 3.
        QTest::newRow("GEN;3") << QByteArray("GEN;3") << chapitreExcede.arg(50);
        // A number too large for an int still gives the limit message.
        QTest::newRow("trop grand pour un int") << QByteArray("GEN99999999999") << chapitreExcede.arg(50);
        // After a chapter, bytes other than '.' and '-' are not read, so ";3", ",3" and "X" leave
        // GEN1 accepted.
        QTest::newRow("GEN1;3") << QByteArray("GEN1;3") << QString();
        QTest::newRow("GEN1,3") << QByteArray("GEN1,3") << QString();
        QTest::newRow("GEN1X") << QByteArray("GEN1X") << QString();

        // C.V
        QTest::newRow("GEN1.1") << QByteArray("GEN1.1") << QString();
        QTest::newRow("JUD1.5") << QByteArray("JUD1.5") << QString();
        QTest::newRow("PSA119.176") << QByteArray("PSA119.176") << QString();
        QTest::newRow("GEN1.1,40") << QByteArray("GEN1.1,40") << QString();
        // Chapter 0 with a verse gives the bare message, while GEN0 alone names the limit.
        QTest::newRow("GEN0.5") << QByteArray("GEN0.5") << QStringLiteral("NUMÉRO DE CHAPITRE HORS LIMITE !");
        QTest::newRow("GEN51.1") << QByteArray("GEN51.1") << chapitreExcede.arg(50);
        // A verse of 0 and a missing verse after '.' both give the bare verse message.
        QTest::newRow("GEN1.0") << QByteArray("GEN1.0") << QStringLiteral("NUMÉRO DE VERSET HORS LIMITE !");
        QTest::newRow("GEN1.") << QByteArray("GEN1.") << QStringLiteral("NUMÉRO DE VERSET HORS LIMITE !");
        QTest::newRow("PHM1.26") << QByteArray("PHM1.26") << versetExcede.arg(25);
        QTest::newRow("PSA119.177") << QByteArray("PSA119.177") << versetExcede.arg(176);
        // A '+' before a number is skipped, as analyse_data shows for the row with blanks and
        // signs.
        QTest::newRow("GEN1.+1") << QByteArray("GEN1.+1") << QString();

        // C-C
        QTest::newRow("GEN3-") << QByteArray("GEN3-") << QString();
        QTest::newRow("GEN3-3") << QByteArray("GEN3-3") << QString();
        QTest::newRow("GEN1-50") << QByteArray("GEN1-50") << QString();
        QTest::newRow("GEN0-3") << QByteArray("GEN0-3") << QStringLiteral("PREMIER NUMÉRO DE CHAPITRE HORS LIMITE !");
        QTest::newRow("GEN51-") << QByteArray("GEN51-") << premierChapitreExcede.arg(50);
        QTest::newRow("GEN1-X") << QByteArray("GEN1-X") << QStringLiteral("DEUXIÈME NUMÉRO DE CHAPITRE HORS LIMITE !");
        // A second chapter of 0 is reported before the first chapter's excess that "GEN51-"
        // reports.
        QTest::newRow("GEN51-0") << QByteArray("GEN51-0") << QStringLiteral("DEUXIÈME NUMÉRO DE CHAPITRE HORS LIMITE !");
        QTest::newRow("GEN3-60") << QByteArray("GEN3-60") << deuxiemeChapitreExcede.arg(50);
        // A reversed chapter range is refused even though both chapters are in range.
        QTest::newRow("GEN3-1") << QByteArray("GEN3-1") << QStringLiteral("PREMIER NUMÉRO DE CHAPITRE SUPERIEUR AU DEUXIÈME !");

        // C.V-V
        QTest::newRow("GEN1.5-") << QByteArray("GEN1.5-") << QString();
        QTest::newRow("GEN1.5-5") << QByteArray("GEN1.5-5") << QString();
        QTest::newRow("GEN0.1-3") << QByteArray("GEN0.1-3") << QStringLiteral("PREMIER NUMÉRO DE CHAPITRE HORS LIMITE !");
        QTest::newRow("GEN51.1-3") << QByteArray("GEN51.1-3") << premierChapitreExcede.arg(50);
        QTest::newRow("GEN1.0-3") << QByteArray("GEN1.0-3") << QStringLiteral("PREMIER NUMÉRO DE VERSET HORS LIMITE !");
        // Here the first verse's excess is reported before the second verse of 0, unlike "GEN51-0"
        // for chapters.
        QTest::newRow("GEN1.32-0") << QByteArray("GEN1.32-0") << premierVersetExcede.arg(31);
        QTest::newRow("GEN1.5-X") << QByteArray("GEN1.5-X") << QStringLiteral("DEUXIÈME NUMÉRO DE VERSET HORS LIMITE !");
        QTest::newRow("GEN1.5-32") << QByteArray("GEN1.5-32") << deuxiemeVersetExcede.arg(31);
        // A reversed verse range within one chapter is refused.
        QTest::newRow("GEN1.5-3") << QByteArray("GEN1.5-3") << QStringLiteral("PREMIER NUMÉRO DE VERSET SUPÉRIEUR AU DEUXIÈME !");

        // C.V-C.V
        QTest::newRow("GEN1.1-2.3") << QByteArray("GEN1.1-2.3") << QString();
        // Within one chapter, written with its chapter twice, a reversed
        // range is refused as its shorter form GEN2.5-3 is.
        QTest::newRow("GEN2.5-2.3") << QByteArray("GEN2.5-2.3") << QStringLiteral("PREMIER NUMÉRO DE VERSET SUPÉRIEUR AU DEUXIÈME !");
        QTest::newRow("JHN3.20-3.10") << QByteArray("JHN3.20-3.10") << QStringLiteral("PREMIER NUMÉRO DE VERSET SUPÉRIEUR AU DEUXIÈME !");
        QTest::newRow("GEN2.3-2.5") << QByteArray("GEN2.3-2.5") << QString();
        QTest::newRow("GEN2.5-2.5") << QByteArray("GEN2.5-2.5") << QString();
        QTest::newRow("GEN2.5-3.3") << QByteArray("GEN2.5-3.3") << QString();
        // Order of checks in a passage, traced by the rows below: a second chapter of 0 is
        // reported first ("GEN1.0-0.0"), then the first chapter, then the first verse, then the
        // second verse ("GEN3.1-2.0" reports its verse 0 ahead of the reversed chapters), and
        // reversed chapters last.
        QTest::newRow("GEN0.1-2.1") << QByteArray("GEN0.1-2.1") << QStringLiteral("PREMIER NUMÉRO DE CHAPITRE HORS LIMITE !");
        QTest::newRow("GEN51.1-52.1") << QByteArray("GEN51.1-52.1") << premierChapitreExcede.arg(50);
        QTest::newRow("GEN1.0-0.0") << QByteArray("GEN1.0-0.0") << QStringLiteral("DEUXIÈME NUMÉRO DE CHAPITRE HORS LIMITE !");
        QTest::newRow("GEN1.1-51.1") << QByteArray("GEN1.1-51.1") << deuxiemeChapitreExcede.arg(50);
        QTest::newRow("GEN1.0-2.1") << QByteArray("GEN1.0-2.1") << QStringLiteral("PREMIER NUMÉRO DE VERSET HORS LIMITE !");
        QTest::newRow("GEN1.32-2.1") << QByteArray("GEN1.32-2.1") << premierVersetExcede.arg(31);
        QTest::newRow("GEN1.1-2.") << QByteArray("GEN1.1-2.") << QStringLiteral("DEUXIÈME NUMÉRO DE VERSET HORS LIMITE !");
        QTest::newRow("GEN3.1-2.0") << QByteArray("GEN3.1-2.0") << QStringLiteral("DEUXIÈME NUMÉRO DE VERSET HORS LIMITE !");
        // The second verse is measured in the second chapter: GEN2 has 25 verses, hence 25 rather
        // than 31.
        QTest::newRow("GEN1.1-2.26") << QByteArray("GEN1.1-2.26") << deuxiemeVersetExcede.arg(25);
        QTest::newRow("GEN2.1-1.3") << QByteArray("GEN2.1-1.3") << QStringLiteral("PREMIER NUMÉRO DE CHAPITRE SUPÉRIEUR AU DEUXIÈME !");

        // Arrangements of '.' and '-' that form no shape.
        QTest::newRow("GEN1-2-3") << QByteArray("GEN1-2-3") << syntaxe;
        QTest::newRow("GEN1.2.3") << QByteArray("GEN1.2.3") << syntaxe;
        QTest::newRow("GEN1-2.3") << QByteArray("GEN1-2.3") << syntaxe;
        QTest::newRow("GEN1.1;2.3") << QByteArray("GEN1.1;2.3") << syntaxe;
        QTest::newRow("GEN1.1-2-3") << QByteArray("GEN1.1-2-3") << syntaxe;
        QTest::newRow("GEN1.1.1-2") << QByteArray("GEN1.1.1-2") << syntaxe;
        QTest::newRow("GEN1.1-2.3.4") << QByteArray("GEN1.1-2.3.4") << syntaxe;

        // A reference is a C string: what follows a NUL is not read.
        QTest::newRow("NUL") << QByteArray("GEN1\0.2.3", 9) << QString();
    }
    // Besides the result and the messages, the reference must come back unchanged, so the check
    // may not alter its argument.
    void validite()
    {
        QFETCH(QByteArray, reference);
        QFETCH(QString, message);
        const QByteArray avant = reference;
        QCOMPARE(data::ValiditeReference(reference), message.isEmpty());
        QCOMPARE(messages, message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(reference, avant);
    }

    // The QString and literal overloads give the same results; only the GEN51 refusal adds a
    // message, so exactly one is expected.
    void formesQStringEtLitteral()
    {
        QVERIFY(data::ValiditeReference(QStringLiteral("ÉSAÏE53.5")));
        QVERIFY(data::ValiditeReference("MAT3.12-15"));
        QVERIFY(!data::ValiditeReference("GEN51"));
        QCOMPARE(messages, QStringList{chapitreExcede.arg(50)});
    }

    // A list cut into its parts, each with the book it reads in.
    void partiesListe_data()
    {
        QTest::addColumn<QByteArray>("references");
        // Each part is written as book number, designation, part text and 1 when the part names
        // its own book or 0 when it inherits it from an earlier part.
        QTest::addColumn<QStringList>("parties");  // "book|designation|part|own"
        QTest::newRow("une partie") << QByteArray("JEAN3.16") << QStringList{"51|JEAN|3.16|1"};
        QTest::newRow("livre seul") << QByteArray("JEAN") << QStringList{"51|JEAN||1"};
        QTest::newRow("même livre") << QByteArray("JN3.16;5.1-3")
                                    << QStringList{"51|JN|3.16|1", "51|JN|5.1-3|0"};
        QTest::newRow("deux livres") << QByteArray("JEAN3.16;ROMAINS5.8")
                                     << QStringList{"51|JEAN|3.16|1", "53|ROMAINS|5.8|1"};
        // "1CO" names a book although it starts with a digit, since the name always holds its
        // first byte; the bare "5" that follows inherits book 54.
        QTest::newRow("livre chiffré") << QByteArray("JN3.16;1CO13.4-7;5")
                                       << QStringList{"51|JN|3.16|1", "54|1CO|13.4-7|1", "54|1CO|5|0"};
        QTest::newRow("livre entier ensuite") << QByteArray("JN3;ROM")
                                              << QStringList{"51|JN|3|1", "53|ROM||1"};
        // A whole book may come first; the following "3" still reads in GEN.
        QTest::newRow("livre entier d'abord") << QByteArray("GEN;3") << QStringList{"1|GEN||1", "1|GEN|3|0"};
        // Empty parts after the first are left out.
        QTest::newRow("';' final") << QByteArray("JN3.16;") << QStringList{"51|JN|3.16|1"};
        QTest::newRow("';' doublé") << QByteArray("JN3.16;;5.1") << QStringList{"51|JN|3.16|1", "51|JN|5.1|0"};
        // A part whose text before its first digit holds a letter names a
        // book, known or not; one of digits and signs goes on.
        QTest::newRow("livre inconnu ensuite") << QByteArray("JN3;XYZ5") << QStringList{"51|JN|3|1", "0|XYZ|5|1"};
        QTest::newRow("chiffres et signes") << QByteArray("JN3;12;1-3;4.5")
            << QStringList{"51|JN|3|1", "51|JN|12|0", "51|JN|1-3|0", "51|JN|4.5|0"};
        QTest::newRow("livre inconnu d'abord") << QByteArray("XYZ1") << QStringList{"0|XYZ|1|1"};
        // An empty list still yields one empty part, because only empty parts after the first are
        // left out.
        QTest::newRow("vide") << QByteArray() << QStringList{"0|||1"};
    }
    void partiesListe()
    {
        QFETCH(QByteArray, references);
        QFETCH(QStringList, parties);
        QStringList lues;
        // The name and the part text are byte arrays and are decoded as UTF-8 to build the
        // compared line.
        for (const data::PartieListe& p : data::PartiesListe(references))
            lues << QStringLiteral("%1|%2|%3|%4")
                        .arg(p.livre)
                        .arg(QString::fromUtf8(p.nomLivre), QString::fromUtf8(p.partie))
                        .arg(p.livrePropre ? 1 : 0);
        QCOMPARE(lues, parties);
    }

    // A list is checked part by part and verse by verse, as the page reads
    // it: the first refusal alone is shown.
    void validiteListe_data()
    {
        QTest::addColumn<QByteArray>("references");
        QTest::addColumn<QString>("message");
        QTest::newRow("une référence") << QByteArray("GEN1.1") << QString();
        QTest::newRow("liste de versets") << QByteArray("JHN3.16,18") << QString();
        // Each verse of a comma list is checked: JHN3 has 36 verses, so 37 is refused.
        QTest::newRow("verset refusé de la liste") << QByteArray("JHN3.16,37") << versetExcede.arg(36);
        QTest::newRow("deux livres") << QByteArray("JHN3.16;ROM5.8") << QString();
        QTest::newRow("deux livres, second refusé") << QByteArray("JHN3.16;ROM5.22") << versetExcede.arg(21);
        QTest::newRow("livre inconnu ensuite") << QByteArray("JHN3.16;XYZ5") << livreIncorrect;
        QTest::newRow("';' final") << QByteArray("JHN3.16;") << QString();
        QTest::newRow("';' doublé") << QByteArray("JHN3.16;;5.1") << QString();
        // A bare number reads in the last book named: JHN has 21 chapters, so 22 is refused.
        QTest::newRow("partie du livre d'avant") << QByteArray("JHN3.16;22") << chapitreExcede.arg(21);
        QTest::newRow("partie du second livre") << QByteArray("JHN3.16;ROM5.8;17") << chapitreExcede.arg(16);
        // The empty list's single part has book 0 (see partiesListe_data), so it is refused as an
        // incorrect book.
        QTest::newRow("vide") << QByteArray() << livreIncorrect;
        QTest::newRow("livre inconnu") << QByteArray("XYZ1") << livreIncorrect;
        QTest::newRow("passage à l'envers") << QByteArray("JHN3.20-3.10")
                                            << QStringLiteral("PREMIER NUMÉRO DE VERSET SUPÉRIEUR AU DEUXIÈME !");
    }
    void validiteListe()
    {
        QFETCH(QByteArray, references);
        QFETCH(QString, message);
        QCOMPARE(data::ValiditeReferences(references), message.isEmpty());
        QCOMPARE(messages, message.isEmpty() ? QStringList() : QStringList{message});
    }

    // The plainest references, which the compiler's check of a link lets
    // go by a look-up in the tables: each one it lets go is one that the
    // full check accepts, over every chapter and verse of every book and
    // one past each, alone, in ranges, in lists and in passages; and each
    // such reference the full check accepts is let go, so that a
    // commentary's references cost a look-up each.
    void referenceSimpleSurToutLeCanon()
    {
        // Counts the references that both checks accept, to prove the fast path covers most of the
        // canon.
        int simples = 0;
        const auto essayer = [&](const QByteArray& r) {
            // The fast test takes a pointer and a length, so no NUL terminator is relied on.
            const bool simple = data::ReferenceSimple(r.constData(), r.size());
            // Refusals from the full check would pile up in the list; only agreement between the
            // two checks matters here.
            messages.clear();
            const bool valide = data::ValiditeReferences(r);
            // A mismatch fails at once and names the reference and which side disagreed.
            if (simple != valide)
                QFAIL(qPrintable(QString::fromLatin1(r) + (simple ? " let go, refused" : " accepted, not let go")));
            // The bool adds 0 or 1.
            simples += simple;
        };
        const auto n = [](int i) { return QByteArray::number(i); };
        // Books are numbered 1 to 74.
        for (int livre = 1; livre <= 74; ++livre) {
            const QByteArray code = data::AbbreviationLivre(livre).toLatin1();
            const int chapitres = data::NombreChapitres(livre);
            // Chapters run from 0 to one past the last, so each bound is tried from both sides;
            // e.g. GEN tries 0 to 51.
            for (int c = 0; c <= chapitres + 1; ++c) {
                essayer(code + n(c));
                // Outside the book a chapter has no verse count, so 1 is used and verses 0 to 2
                // are still tried.
                const int versets = c >= 1 && c <= chapitres ? data::NombreVersets(livre, c) : 1;
                for (int v = 0; v <= versets + 1; ++v) {
                    const QByteArray verset = code + n(c) + '.' + n(v);
                    essayer(verset);
                    // Ranges to the same, the next, the previous and the last verse; with v = 0
                    // the previous is -1, giving a text such as "GEN1.0--1".
                    essayer(verset + '-' + n(v));
                    essayer(verset + '-' + n(v + 1));
                    essayer(verset + '-' + n(v - 1));
                    essayer(verset + '-' + n(versets));
                    // Comma lists with the trial verse first, in the middle and in a closing
                    // range.
                    essayer(verset + ',' + n(v + 1));
                    essayer(verset + ',' + n(v - 1) + '-' + n(v));
                    essayer(code + n(c) + ".1," + n(v) + ",2");
                    essayer(code + n(c) + ".1-2," + n(v) + '-' + n(versets));
                }
                // Passages from its first and last verses, and one past.
                for (int v : {0, 1, versets, versets + 1}) {
                    for (int d = -1; d <= 1; ++d) {
                        // The end chapter is the previous, the same or the next one, so reversed
                        // and same-chapter passages are both tried.
                        const int c2 = c + d;
                        const int versets2 = c2 >= 1 && c2 <= chapitres ? data::NombreVersets(livre, c2) : 1;
                        for (int v2 : {0, 1, v, versets2, versets2 + 1})
                            essayer(code + n(c) + '.' + n(v) + '-' + n(c2) + '.' + n(v2));
                    }
                }
            }
        }
        // More than 279000 references must pass the fast test, so it cannot pass by refusing
        // everything.
        QVERIFY(simples > 9 * 31000);
    }
    // Any other shape is left to the full check, sound or not.
    void referenceSimpleAutresFormes_data()
    {
        QTest::addColumn<QByteArray>("reference");
        QTest::newRow("a range of chapters") << QByteArray("JHN3-5");
        QTest::newRow("to the book's end") << QByteArray("JHN3-");
        QTest::newRow("a one-chapter book's verse") << QByteArray("JUD5");
        QTest::newRow("a whole book") << QByteArray("JHN");
        QTest::newRow("two parts") << QByteArray("JHN3.16;ROM5.8");
        QTest::newRow("a second part in the same book") << QByteArray("JHN3.16;4.2");
        QTest::newRow("a passage and a list") << QByteArray("JHN3.16-4.2,5");
        QTest::newRow("to the chapter's end") << QByteArray("JHN3.16-");
        QTest::newRow("a list ending with a comma") << QByteArray("JHN3.16,");
        // Leading zeros name a valid verse for the full check, but the fast test refuses them.
        QTest::newRow("a leading zero") << QByteArray("JHN03.16");
        QTest::newRow("a leading zero in a verse") << QByteArray("JHN3.016");
        QTest::newRow("a leading zero in a list") << QByteArray("JHN3.16,018");
        QTest::newRow("lower case") << QByteArray("jhn3.16");
        QTest::newRow("a French name") << QByteArray("JEAN3.16");
        QTest::newRow("a blank") << QByteArray("JHN 3.16");
        QTest::newRow("a sign") << QByteArray("JHN3.+16");
        // A verse written with four digits is outside the fast form.
        QTest::newRow("four digits") << QByteArray("PSA119.1760");
        QTest::newRow("a byte after") << QByteArray("JHN3.16&");
        // With the explicit length of 8, the NUL is a byte after the reference and makes it not
        // simple.
        QTest::newRow("a NUL inside") << QByteArray("JHN3.16\0", 8);
        QTest::newRow("empty") << QByteArray();
    }
    void referenceSimpleAutresFormes()
    {
        QFETCH(QByteArray, reference);
        // Each row only needs a refusal by the fast test; the full check decides these.
        QVERIFY(!data::ReferenceSimple(reference.constData(), reference.size()));
    }

    void analyse_data()
    {
        QTest::addColumn<QByteArray>("partie");
        QTest::addColumn<int>("forme");
        QTest::addColumn<QList<int>>("nombres");
        // secondDonne tells whether the range's second number was written, as opposed to an open
        // range.
        QTest::addColumn<bool>("secondDonne");
        // An empty part is a whole book with no numbers.
        QTest::newRow("vide") << QByteArray() << int(data::FormeReference::Livre) << QList<int>{} << false;
        QTest::newRow("C") << QByteArray("3") << int(data::FormeReference::Chapitre) << QList<int>{3} << false;
        // An open range stores 0 as its second number and reports it as not given.
        QTest::newRow("C-") << QByteArray("3-") << int(data::FormeReference::Chapitres) << QList<int>{3, 0} << false;
        QTest::newRow("C-C") << QByteArray("3-5") << int(data::FormeReference::Chapitres) << QList<int>{3, 5} << true;
        QTest::newRow("C.V") << QByteArray("3.16") << int(data::FormeReference::Verset) << QList<int>{3, 16} << false;
        QTest::newRow("C.V-V") << QByteArray("3.12-15") << int(data::FormeReference::Versets) << QList<int>{3, 12, 15} << true;
        QTest::newRow("C.V-") << QByteArray("3.12-") << int(data::FormeReference::Versets) << QList<int>{3, 12, 0} << false;
        QTest::newRow("C.V-C.V") << QByteArray("3.16-4.2") << int(data::FormeReference::Passage) << QList<int>{3, 16, 4, 2} << true;
        // Blanks and '+' before numbers are skipped and the trailing "X" is not read.
        QTest::newRow("blancs et signe") << QByteArray(" +7.\t+2X") << int(data::FormeReference::Verset) << QList<int>{7, 2} << false;
        // An incorrect shape returns no numbers.
        QTest::newRow("C-V.") << QByteArray("1-2.3") << int(data::FormeReference::Incorrecte) << QList<int>{} << false;
    }
    void analyse()
    {
        QFETCH(QByteArray, partie);
        QFETCH(int, forme);
        QFETCH(QList<int>, nombres);
        QFETCH(bool, secondDonne);
        const data::PartieReference p = data::AnalyserPartieReference(partie);
        QCOMPARE(int(p.forme), forme);
        QList<int> lus;
        // Only the first compte entries of the numbers are meaningful.
        for (int i = 0; i < p.compte; ++i)
            lus << p.nombres[i];
        QCOMPARE(lus, nombres);
        QCOMPARE(p.secondDonne, secondDonne);
    }

    void nomLivreReference_data()
    {
        QTest::addColumn<QByteArray>("reference");
        QTest::addColumn<QByteArray>("livre");
        // The name runs from the first byte up to the first digit or ';' ; the first byte is
        // always kept, so "12" gives "1" and a lone digit is itself the name.
        QTest::newRow("1JN3.16") << QByteArray("1JN3.16") << QByteArray("1JN");
        QTest::newRow("GEN;3") << QByteArray("GEN;3") << QByteArray("GEN");
        QTest::newRow("GEN") << QByteArray("GEN") << QByteArray("GEN");
        QTest::newRow("GEN.5") << QByteArray("GEN.5") << QByteArray("GEN.");
        QTest::newRow("un octet") << QByteArray("X") << QByteArray("X");
        QTest::newRow("un chiffre") << QByteArray("1") << QByteArray("1");
        QTest::newRow("deux chiffres") << QByteArray("12") << QByteArray("1");
        QTest::newRow("vide") << QByteArray() << QByteArray();
    }
    void nomLivreReference()
    {
        QFETCH(QByteArray, reference);
        QFETCH(QByteArray, livre);
        // This helper is called without the data namespace.
        QCOMPARE(NomLivreReference(reference), livre);
    }

    void livreUnChapitre_data()
    {
        QTest::addColumn<int>("livre");
        QTest::addColumn<QByteArray>("texte");
        QTest::addColumn<QByteArray>("resultat");
        // Books 73 and 31 have one chapter: text that does not already start with "1." gets that
        // prefix, so "5" becomes verse 5 of chapter 1.
        QTest::newRow("Jude 5") << 73 << QByteArray("5") << QByteArray("1.5");
        QTest::newRow("Jude 1.5") << 73 << QByteArray("1.5") << QByteArray("1.5");
        QTest::newRow("Abdias 3-5") << 31 << QByteArray("3-5") << QByteArray("1.3-5");
        QTest::newRow("Jude vide") << 73 << QByteArray() << QByteArray("1.");
        // A text that holds a '.' but does not start with "1." is still prefixed, as "1.10.3"
        // shows.
        QTest::newRow("Jude 10.3") << 73 << QByteArray("10.3") << QByteArray("1.10.3");
        // Books with more than one chapter, and book 0, are left as they are.
        QTest::newRow("Genèse") << 1 << QByteArray("5") << QByteArray("5");
        QTest::newRow("livre 0") << 0 << QByteArray("5") << QByteArray("5");
        // The result is cut to 255 bytes: the prefix plus at most 253 bytes of text, so 254 or 300
        // bytes are truncated.
        QTest::newRow("254 octets") << 73 << QByteArray(254, '7') << QByteArray("1.") + QByteArray(253, '7');
        QTest::newRow("253 octets") << 73 << QByteArray(253, '7') << QByteArray("1.") + QByteArray(253, '7');
        QTest::newRow("300 octets") << 73 << QByteArray(300, '7') << QByteArray("1.") + QByteArray(253, '7');
    }
    void livreUnChapitre()
    {
        QFETCH(int, livre);
        QFETCH(QByteArray, texte);
        QFETCH(QByteArray, resultat);
        QCOMPARE(data::LivreUnChapitre(livre, texte), resultat);
    }

    void supprimerVSlash_data()
    {
        QTest::addColumn<QByteArray>("texte");
        QTest::addColumn<QByteArray>("resultat");
        // Every "<v/>" is removed, and a lone marker leaves an empty result.
        QTest::newRow("marqueur seul") << QByteArray("<v/>") << QByteArray("");
        QTest::newRow("vide") << QByteArray() << QByteArray();
        QTest::newRow("deux versets") << QByteArray("<v/>Au commencement<v/>La terre") << QByteArray("Au commencementLa terre");
        QTest::newRow("marqueur inachevé") << QByteArray("fin<v/") << QByteArray("fin<v/");
        // Removal is one pass: the "<v/>" formed by joining the remainder is kept.
        QTest::newRow("imbriqué") << QByteArray("<v<v/>/>") << QByteArray("<v/>");
        // Unfinished markers and other tags starting with "<v" are left alone.
        QTest::newRow("autre balise") << QByteArray("<vn>1</vn>") << QByteArray("<vn>1</vn>");
    }
    void supprimerVSlash()
    {
        QFETCH(QByteArray, texte);
        QFETCH(QByteArray, resultat);
        QCOMPARE(data::SupprimerVSlash(texte), resultat);
    }
};

// The tests create no application object; the moc include is needed because the Q_OBJECT class is
// declared in this file.
QTEST_APPLESS_MAIN(TestReferences)
#include "tst_references.moc"
