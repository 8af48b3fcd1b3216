// Printing in French whatever the system's language: the print dialog of a
// reading window and the properties dialog that its "Propriétés" button
// opens (its texts, and its margins in French number form), under the C
// locale, as a system left in English.

#include "app/localec_test.h"
#include "app/traduction.h"
#include "windows/reading/environnement.h"
#include "windows/reading/fenchapitre.h"

#include <QApplication>
#include <QDoubleSpinBox>
#include <QLocale>
#include <QPrintDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTimer>
#include <QTranslator>
#include <QWebView>
#include <QtTest>

namespace {

// Installed before the French translations, so asked last: it hears only
// the texts that nothing else translated, which the user would see in
// English.
class TextesAnglais : public QTranslator
{
public:
    QString translate(const char* contexte, const char* texte, const char* desambiguisation, int n) const override
    {
        Q_UNUSED(desambiguisation)
        Q_UNUSED(n)
        if (enregistrer)
            vus << QString::fromUtf8(contexte) + QStringLiteral(": ") + QString::fromUtf8(texte);
        return QString();
    }
    bool isEmpty() const override { return false; }

    bool enregistrer = false;
    mutable QStringList vus;
};

// What the print dialog and its properties showed.
struct Dialogues {
    QString impression;
    bool proprietesOuvertes = false;
    QString proprietes;
    QStringList onglets;
    QStringList marges;
};

} // namespace

class TestImpression : public QObject
{
    Q_OBJECT

    TextesAnglais anglais;

private slots:
    void initTestCase()
    {
        QCOMPARE(QLocale::system().name(), QStringLiteral("C"));
        QCoreApplication::installTranslator(&anglais);
        QVERIFY(InstallerTraductionFrancaise(*QCoreApplication::instance()));
    }

    // Ctrl+P in a chapter window, then "Propriétés": both dialogs have
    // French titles, the properties' tabs French names, and no text of
    // either is left in English.
    void proprietesEnFrancais()
    {
        Environnement env;
        FenChapitre* fenetre = OuvrirFenChapitre(31, 1, 1, "111111111", 1, 1);
        QVERIFY(fenetre);
        QTRY_VERIFY(!fenetre->Vue()->title().isEmpty());

        Dialogues vus;
        QTimer::singleShot(0, [&vus] {
            auto* impression = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            if (!impression)
                return;
            vus.impression = impression->windowTitle();
            auto* bouton = impression->findChild<QPushButton*>(QStringLiteral("properties"));
            if (!bouton || !bouton->isEnabled()) {
                impression->reject();
                return;
            }
            // The properties dialog runs its own loop until it is closed.
            QTimer::singleShot(0, [&vus, impression] {
                auto* proprietes = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                if (proprietes && proprietes != impression) {
                    vus.proprietesOuvertes = true;
                    vus.proprietes = proprietes->windowTitle();
                    if (auto* onglets = proprietes->findChild<QTabWidget*>())
                        for (int i = 0; i < onglets->count(); ++i)
                            vus.onglets << onglets->tabText(i);
                    for (const char* nom : {"topMargin", "leftMargin", "rightMargin", "bottomMargin"}) {
                        if (auto* marge = proprietes->findChild<QDoubleSpinBox*>(QString::fromLatin1(nom)))
                            vus.marges << marge->text();
                    }
                    proprietes->reject();
                }
                impression->reject();
            });
            bouton->click();
        });
        anglais.enregistrer = true;
        fenetre->Imprimer();
        anglais.enregistrer = false;

        QCOMPARE(vus.impression, QStringLiteral("Impression"));
        QVERIFY(vus.proprietesOuvertes);
        QCOMPARE(vus.proprietes, QString::fromUtf8("Propriétés de l'imprimante"));
        QCOMPARE(vus.onglets, (QStringList{"Page", QString::fromUtf8("Options de la tâche"), QString::fromUtf8("Avancé")}));
        // The margins as French writes them ("3,53 mm"), not "3.53mm".
        QCOMPARE(vus.marges.size(), 4);
        for (const QString& marge : qAsConst(vus.marges))
            QVERIFY2(QRegularExpression(QString::fromUtf8("^\\d+,\\d\\d\u00A0mm$")).match(marge).hasMatch(),
                     qPrintable(marge));
        anglais.vus.removeDuplicates();
        QCOMPARE(anglais.vus, QStringList());
    }
};

int main(int argc, char** argv)
{
    TestImpression test;
    return ExecuterSousLocaleC<QApplication>(test, argc, argv);
}

#include "tst_impression.moc"
