// The toolkit's own texts, and the numbers it shows, in French whatever the
// system's language: the program runs here under the C locale, as a system
// left in English.

#include "app/localec_test.h"
#include "app/traduction.h"

#include <QCoreApplication>
#include <QLocale>
#include <QtTest>

class TestTraduction : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QCOMPARE(QLocale::system().name(), QStringLiteral("C"));
        // Nothing installed yet: the toolkit speaks English.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Yes"));
        QVERIFY(InstallerTraductionFrancaise(*QCoreApplication::instance()));
    }

    // The buttons of the questions and the texts of the file dialogs.
    void textes_data()
    {
        QTest::addColumn<QString>("contexte");
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("Yes") << "QPlatformTheme" << "&Yes" << "&Oui";
        QTest::newRow("No") << "QPlatformTheme" << "&No" << "&Non";
        QTest::newRow("Cancel") << "QPlatformTheme" << "Cancel" << "Annuler";
        QTest::newRow("file dialog: Open") << "QFileDialog" << "&Open" << "&Ouvrir";
        QTest::newRow("file dialog: Save") << "QFileDialog" << "&Save" << "&Enregistrer";
        QTest::newRow("file dialog: Look in") << "QFileDialog" << "Look in:" << "Voir dans :";
        // The print dialog: what the toolkit's catalog lacks, and what it
        // still answers beside the program's own texts.
        QTest::newRow("print: properties title") << "QPrintPropertiesDialog" << "Printer Properties"
                                                 << QString::fromUtf8("Propriétés de l'imprimante");
        QTest::newRow("print: advanced tab") << "QPrintPropertiesWidget" << "Advanced" << QString::fromUtf8("Avancé");
        QTest::newRow("print: double-sided") << "QPrintSettingsOutput" << "Double Sided Printing"
                                             << "Impression recto verso";
        QTest::newRow("print: double-sided off") << "QPrintSettingsOutput" << "Off" << QString::fromUtf8("Désactivée");
        QTest::newRow("print: bad pages") << "QPrintDialog" << "Invalid Pages Definition" << QString::fromUtf8("Pages mal indiquées");
        QTest::newRow("print: job options, from the catalog") << "QPrintPropertiesDialog" << "Job Options"
                                                              << QString::fromUtf8("Options de la tâche");
        QTest::newRow("print: properties button, from the catalog") << "QPrintWidget" << "P&roperties"
                                                                    << QString::fromUtf8("P&ropriétés");
        // The units of the page setup, apart from the number ("3,53 mm").
        QTest::newRow("page: mm") << "QPageSetupWidget" << "mm" << QString::fromUtf8("\u00A0mm");
        QTest::newRow("page: in") << "QPageSetupWidget" << "in" << QString::fromUtf8("\u00A0po");
        QTest::newRow("page: pica") << "QPageSetupWidget" << QString::fromUtf8("P\u0338")
                                    << QString::fromUtf8("\u00A0P\u0338");
        // Another class's "Off" is none of the print dialog's business.
        QTest::newRow("same words, other class") << "FenPrincipale" << "Off" << "Off";
    }
    void textes()
    {
        QFETCH(QString, contexte);
        QFETCH(QString, texte);
        QFETCH(QString, attendu);
        QCOMPARE(QCoreApplication::translate(contexte.toLatin1().constData(), texte.toUtf8().constData()), attendu);
    }

    // Numbers in French form, the system left in the C locale.
    void nombres()
    {
        QCOMPARE(QLocale::system().name(), QStringLiteral("C"));
        QCOMPARE(QLocale().name(), QStringLiteral("fr_FR"));
        QCOMPARE(QLocale().toString(3.53, 'f', 2), QStringLiteral("3,53"));
        // What the program writes into its files stays in the C form.
        QCOMPARE(QString::number(3.53), QStringLiteral("3.53"));
    }
};

int main(int argc, char** argv)
{
    TestTraduction test;
    return ExecuterSousLocaleC<QCoreApplication>(test, argc, argv);
}

#include "tst_traduction.moc"
