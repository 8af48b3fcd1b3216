/*
 * Tests balisage::LireReference, which reads one character reference starting at an offset and
 * stops no further than a given end. It returns the offset just past the reference, or -1 if there
 * is none, and fills a CodesReference with the reference's code points. Lu turns that result into
 * a "U+XXXX … /end" string, so each data row gives the text reading and the attribute reading side
 * by side. lecture also passes the same input as UTF-16 units and checks only the end offset
 * there. The other tests cover the end bound, the older readers that give a single code point, and
 * the generator script's check mode.
 */
#include "modules/balisage.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

// Character references as the web engine reads them, in a page's text and
// in an attribute's value: every name of HTML's table, with its ';' or, for
// the old ones, without it.

namespace {

using balisage::Contexte;

// The code points read at the text's first byte, as "U+XXXX" joined by
// blanks, and the bytes read; "-" when there is no reference.
QString Lu(const QByteArray& texte, Contexte contexte)
{
    balisage::CodesReference codes;
    // Reading starts at offset 0 and may use the whole text. fin is the offset just past the
    // reference, so "&Eacute;ternel" ends at 8.
    const qint64 fin = balisage::LireReference(texte.constData(), 0, texte.size(), contexte, codes);
    if (fin < 0)
        return QStringLiteral("-");
    QStringList points;
    // Only the first codes.nombre entries of code hold the reference's code points: one for most
    // names, two for a few.
    for (int k = 0; k < codes.nombre; ++k)
        points << QStringLiteral("U+%1").arg(codes.code[k], 4, 16, QLatin1Char('0')).toUpper();
    return points.join(QLatin1Char(' ')) + QStringLiteral(" /") + QString::number(fin);
}

} // namespace

class TestReferences : public QObject
{
    Q_OBJECT
private slots:
    void lecture_data()
    {
        // Each row gives the input, then the expected reading in text and the expected reading in
        // an attribute.
        QTest::addColumn<QByteArray>("texte");
        QTest::addColumn<QString>("dansLeTexte");
        QTest::addColumn<QString>("dansUnAttribut");

        QTest::newRow("name of HTML 4") << QByteArray("&Eacute;ternel") << "U+00C9 /8" << "U+00C9 /8";
        QTest::newRow("name of HTML 5") << QByteArray("&DoubleRightArrow;") << "U+21D2 /18" << "U+21D2 /18";
        QTest::newRow("name past U+FFFF") << QByteArray("&Afr;") << "U+1D504 /5" << "U+1D504 /5";
        // The name is matched up to its ';' and the x after it is not counted, so the end is 33.
        QTest::newRow("longest name") << QByteArray("&CounterClockwiseContourIntegral;x") << "U+2233 /33"
                                      << "U+2233 /33";
        QTest::newRow("names of two") << QByteArray("&fjlig;ord") << "U+0066 U+006A /7" << "U+0066 U+006A /7";
        QTest::newRow("sign and its stroke") << QByteArray("&NotEqualTilde;") << "U+2242 U+0338 /15"
                                             << "U+2242 U+0338 /15";
        QTest::newRow("case tells") << QByteArray("&eacute;") << "U+00E9 /8" << "U+00E9 /8";
        // Names are matched with their case, so EACUTE is not a name.
        QTest::newRow("case unknown") << QByteArray("&EACUTE;") << "-" << "-";
        QTest::newRow("ASCII sign") << QByteArray("&UnderBar;") << "U+005F /10" << "U+005F /10";
        QTest::newRow("line end") << QByteArray("&NewLine;") << "U+000A /9" << "U+000A /9";
        QTest::newRow("unknown name") << QByteArray("&zorglub;") << "-" << "-";
        QTest::newRow("no name") << QByteArray("& ") << "-" << "-";
        QTest::newRow("alone") << QByteArray("&") << "-" << "-";

        // The old names without their ';'.
        QTest::newRow("old name without ';'") << QByteArray("&eacute ") << "U+00E9 /7" << "U+00E9 /7";
        QTest::newRow("old name at the end") << QByteArray("&eacute") << "U+00E9 /7" << "U+00E9 /7";
        // In an attribute, an old name without its ';' is not read when a letter or '=' follows,
        // so these rows give "-" there, while the text reading stops at 7.
        QTest::newRow("old name, letters after") << QByteArray("&Eacuteternel") << "U+00C9 /7" << "-";
        QTest::newRow("old name, '=' after") << QByteArray("&eacute=1") << "U+00E9 /7" << "-";
        QTest::newRow("old name upper-case") << QByteArray("&AMP ") << "U+0026 /4" << "U+0026 /4";
        // In text, the longest old name that begins the run, "not", is taken and ends at 4. In an
        // attribute, the letter after it blocks the reading.
        QTest::newRow("longest old name that begins it") << QByteArray("&notit;") << "U+00AC /4" << "-";
        QTest::newRow("longer name with ';'") << QByteArray("&notin;") << "U+2209 /7" << "U+2209 /7";
        // A name that is not one of the old ones needs its ';'.
        QTest::newRow("new name without ';'") << QByteArray("&rsquo ") << "-" << "-";
        // A long run of letters after an old name still gives that name in text, ending at 4.
        QTest::newRow("old name after a longer run") << QByteArray("&ampxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx")
                                                     << "U+0026 /4" << "-";
        QTest::newRow("no old name begins it") << QByteArray("&T;") << "-" << "-";

        // Numeric references.
        QTest::newRow("decimal") << QByteArray("&#233;") << "U+00E9 /6" << "U+00E9 /6";
        QTest::newRow("hexadecimal") << QByteArray("&#xE9;") << "U+00E9 /6" << "U+00E9 /6";
        QTest::newRow("hexadecimal, leading zeros, lower case") << QByteArray("&#X00c9;") << "U+00C9 /8"
                                                                 << "U+00C9 /8";
        QTest::newRow("decimal without ';'") << QByteArray("&#233x") << "U+00E9 /5" << "U+00E9 /5";
        // Numbers in the Windows-1252 range are read as that code page's character, so 146 gives
        // U+2019. 0x81, which has nothing assigned there, stays as it is.
        QTest::newRow("Windows-1252") << QByteArray("&#146;") << "U+2019 /6" << "U+2019 /6";
        QTest::newRow("nothing there in Windows-1252") << QByteArray("&#x81;") << "U+0081 /6" << "U+0081 /6";
        // NUL, a surrogate and a number past the Unicode range all give U+FFFD, yet the whole
        // reference, digits and ';', is consumed: 23 bytes for the last of these.
        QTest::newRow("NUL") << QByteArray("&#0;") << "U+FFFD /4" << "U+FFFD /4";
        QTest::newRow("surrogate") << QByteArray("&#xD800;") << "U+FFFD /8" << "U+FFFD /8";
        QTest::newRow("out of range") << QByteArray("&#99999999999999999999;") << "U+FFFD /23" << "U+FFFD /23";
        // A '#' with no digits after it is not a reference.
        QTest::newRow("no digit") << QByteArray("&#x;") << "-" << "-";
        QTest::newRow("no digit either") << QByteArray("&#;") << "-" << "-";
    }

    void lecture()
    {
        QFETCH(QByteArray, texte);
        QFETCH(QString, dansLeTexte);
        QFETCH(QString, dansUnAttribut);
        QCOMPARE(Lu(texte, Contexte::Texte), dansLeTexte);
        QCOMPARE(Lu(texte, Contexte::Attribut), dansUnAttribut);
        // The same in units of UTF-16.
        const QString unites = QString::fromLatin1(texte);
        balisage::CodesReference codes;
        const qint64 fin = balisage::LireReference(reinterpret_cast<const char16_t*>(unites.utf16()), 0,
                                                   unites.size(), Contexte::Texte, codes);
        // Only the end is compared here. section('/', 1) takes what follows the slash, so "U+00E9
        // /8" gives "8".
        QCOMPARE(fin < 0 ? QStringLiteral("-") : QString::number(fin),
                 dansLeTexte == "-" ? dansLeTexte : dansLeTexte.section('/', 1));
    }

    // A reference is read no further than the end given, whatever follows.
    void bornes()
    {
        const QByteArray texte = "&eacute;x";
        balisage::CodesReference codes;
        // "&eacute;x" cut at 7 leaves "&eacute" without its ';', which is read as an old name
        // ending at 7. Cut at 1 or at 3, no name fits.
        QCOMPARE(balisage::LireReference(texte.constData(), 0, 7, Contexte::Texte, codes), qint64(7));
        QCOMPARE(balisage::LireReference(texte.constData(), 0, 1, Contexte::Texte, codes), qint64(-1));
        QCOMPARE(balisage::LireReference(texte.constData(), 0, 3, Contexte::Texte, codes), qint64(-1));
    }

    // The old reader of a value's references keeps its one code point.
    void referenceCaractere()
    {
        uint code = 0;
        // The one-point reader gives the end and the code point. A name of two points, such as
        // &fjlig;, gives -1.
        QCOMPARE(balisage::ReferenceCaractere("&colon;", 0, 7, code), qint64(7));
        QCOMPARE(code, uint(':'));
        QCOMPARE(balisage::ReferenceCaractere("&fjlig;", 0, 7, code), qint64(-1));
        char c = 0;
        // ReferenceNommee writes a single char, here the grave accent of &DiacriticalGrave;.
        QCOMPARE(balisage::ReferenceNommee("&DiacriticalGrave;", 0, 18, c), qint64(18));
        QCOMPARE(c, '`');
    }

    // The table is what scripts/generer-references.py writes from the web
    // standard's list.
    void scriptGenerateur()
    {
        // findExecutable gives an empty path when python3 is not on the search path, and the test
        // is then skipped rather than failed.
        const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
        if (python.isEmpty())
            QSKIP("python3 is missing");
        // The folder two levels above the fixtures folder is taken as the root that holds
        // scripts/.
        const QString racine = QDir::cleanPath(QStringLiteral(FIXTURES_DIR "/../.."));
        QProcess script;
        script.start(python, {racine + "/scripts/generer-references.py", "--check"});
        // Waits up to 60000 ms, and a run that does not finish in that time fails.
        QVERIFY(script.waitForFinished(60000));
        // A non-zero exit fails the test, with the script's error output as the message.
        QVERIFY2(script.exitCode() == 0, script.readAllStandardError().constData());
    }
};

QTEST_GUILESS_MAIN(TestReferences)
#include "tst_references.moc"
