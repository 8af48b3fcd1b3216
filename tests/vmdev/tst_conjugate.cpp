/*
 * Runs the driver's conjugate command on words given as arguments and on words read from standard
 * input, then checks the lines it prints. Each word gets a block: a tab-separated header line and
 * then its form lines, with a "-" line between blocks.
 */
#include "vmdev_test.h"

#include <QtTest>

namespace {

// Puts the conjugate subcommand before the given arguments, runs the driver built in the bundle's
// bin folder, and feeds entree to its standard input, which is empty by default.
Sortie Lancer(const QStringList& arguments, const QByteArray& entree = QByteArray())
{
    return LancerVmdev(QStringList{"conjugate"} + arguments, QStringLiteral(BUNDLE_BIN_DIR "/vmdev"), entree);
}

} // namespace

class TestConjugate : public QObject
{
    Q_OBJECT
private slots:
    void blocsDesArguments()
    {
        const Sortie s = Lancer({"aimer", "dieu", QString::fromUtf8("céder")});
        QCOMPARE(s.code, 0);
        // 52 lines for a model, a separator, 1 line for an unknown word.
        QCOMPARE(s.lignes.size(), 52 + 1 + 1 + 1 + 52);
        QCOMPARE(s.lignes.at(0), QString("1\taim"));
        QCOMPARE(s.lignes.at(1), QString("aimer"));
        QCOMPARE(s.lignes.at(51), QString("aimez"));
        QCOMPARE(s.lignes.at(52), QString("-"));
        // The unknown word gets a header of 0 and an empty field, and no form lines follow it.
        QCOMPARE(s.lignes.at(53), QString("0\t"));
        QCOMPARE(s.lignes.at(54), QString("-"));
        QCOMPARE(s.lignes.at(55), QString("16\tc"));
        // Offsets count from the header at 55: 55 + 1 is céder's first form, so 55 + 1 + 6 is its
        // seventh.
        QCOMPARE(s.lignes.at(55 + 1 + 6), QString::fromUtf8("cède"));
        QCOMPARE(s.lignes.at(55 + 1 + 24), QString::fromUtf8("céderai"));
    }

    void lignesDeLEntreeStandard()
    {
        // With no arguments, the words come one per line from standard input, so two words give
        // two blocks and one separator.
        const Sortie s = Lancer({}, QString::fromUtf8("aller\nappeler\n").toUtf8());
        QCOMPARE(s.code, 0);
        QCOMPARE(s.lignes.size(), 52 + 1 + 52);
        QCOMPARE(s.lignes.at(0), QString("39\t"));
        QCOMPARE(s.lignes.at(1 + 6), QString("vais"));
        QCOMPARE(s.lignes.at(52), QString("-"));
        QCOMPARE(s.lignes.at(53), QString("32\tapp"));
        QCOMPARE(s.lignes.at(53 + 1 + 24), QString("appellerai"));
    }
};

// Runs without a GUI application, so the test needs no display.
QTEST_GUILESS_MAIN(TestConjugate)
#include "tst_conjugate.moc"
