#include "app/ui/boites.h"

#include "runtime/messages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

// The program's boxes show its messages with the blank of French signs
// that keeps a sign on the line of its word; the message itself, as the
// run keeps it, is left as it was said.
class TestBoites : public QObject
{
    Q_OBJECT
private:
    // The text of the next box, which is then answered.
    QString texteBoite;
    void LireBoite()
    {
        texteBoite.clear();
        QTimer::singleShot(50, this, [this] {
            auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!boite) {
                LireBoite();
                return;
            }
            texteBoite = boite->text();
            QAbstractButton* bouton = boite->button(QMessageBox::No);
            (bouton ? bouton : boite->button(QMessageBox::Ok))->click();
        });
    }

private slots:
    void initTestCase() { InstallerBoitesMessages(); }
    void cleanupTestCase()
    {
        outils::InstallerGestionnaireMessage({});
        outils::InstallerGestionnaireQuestion({});
    }

    void message()
    {
        LireBoite();
        outils::Message(QStringLiteral("FICHIER « GEN/001.html » INTROUVABLE !"));
        QCOMPARE(texteBoite, QString::fromUtf8("FICHIER «\u202fGEN/001.html\u202f» INTROUVABLE\u202f!"));
        QCOMPARE(outils::DernierMessage(), QStringLiteral("FICHIER « GEN/001.html » INTROUVABLE !"));
    }

    // Rich text keeps its tags as they are.
    void question()
    {
        LireBoite();
        QVERIFY(!outils::Question(QStringLiteral("<b>Enregistrer</b> la note ?<br>Elle a changé.")));
        QCOMPARE(texteBoite, QString::fromUtf8("<b>Enregistrer</b> la note\u202f?<br>Elle a changé."));
    }
};

QTEST_MAIN(TestBoites)
#include "tst_boites.moc"
