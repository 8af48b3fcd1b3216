// The toolkit's own texts in French whatever the system's language: the
// program runs here under the C locale, as a system left in English.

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
    }
    void textes()
    {
        QFETCH(QString, contexte);
        QFETCH(QString, texte);
        QFETCH(QString, attendu);
        QCOMPARE(QCoreApplication::translate(contexte.toLatin1().constData(), texte.toLatin1().constData()), attendu);
    }
};

int main(int argc, char** argv)
{
    // Before the application reads the locale.
    qputenv("LANG", "C");
    qputenv("LC_ALL", "C");
    qunsetenv("LANGUAGE");
    QCoreApplication application(argc, argv);
    TestTraduction test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_traduction.moc"
