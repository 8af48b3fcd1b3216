#include "app/ui/boites.h"

#include "desktop/bureaux.h"
#include "notes/recuperation.h"
#include "runtime/messages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>
#include <QtTest>

// The program's boxes show its messages with the blank of French signs
// that keeps a sign on the line of its word; the message itself, as the
// run keeps it, is left as it was said.
class TestBoites : public QObject
{
    Q_OBJECT
private:
    // The text of the next box, which is then answered; for rich text, what
    // its label shows: the text its reader made of it, and its lines as
    // they are laid out at the label's width in the box.
    QString texteBoite;
    QString vuBoite;
    QStringList lignesBoite;
    void LireBoite()
    {
        texteBoite.clear();
        vuBoite.clear();
        lignesBoite.clear();
        QTimer::singleShot(10, this, [this] {
            auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!boite) {
                LireBoite();
                return;
            }
            texteBoite = boite->text();
            if (auto* etiquette = boite->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
                // Painted, as the user sees it: its text is laid out then
                // at the width the box gave it.
                etiquette->grab();
                if (const QTextDocument* document = etiquette->findChild<QTextDocument*>()) {
                    vuBoite = document->toRawText();
                    for (QTextBlock bloc = document->begin(); bloc.isValid(); bloc = bloc.next()) {
                        const QTextLayout* mise = bloc.layout();
                        for (int i = 0; i < mise->lineCount(); ++i)
                            lignesBoite << bloc.text().mid(mise->lineAt(i).textStart(), mise->lineAt(i).textLength());
                    }
                }
            }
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

    // A message that quotes a name escaped for rich text, with no tag that
    // would make the box read it so, shows the name as it is written, its
    // lines kept.
    void echappee_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("vu");
        QTest::newRow("a code with '&'") << QStringLiteral("DICTIONNAIRE « A&amp;B » INEXISTANT !")
                                         << QString::fromUtf8("DICTIONNAIRE «\u202fA&B\u202f» INEXISTANT\u202f!");
        QTest::newRow("a name with '&', two lines")
            << QStringLiteral("ENTRÉE « BEL &amp; DRAGON » INEXISTANTE !\nCORRIGEZ-LA !")
            << QString::fromUtf8("ENTRÉE «\u202fBEL & DRAGON\u202f» INEXISTANTE\u202f!\u2028CORRIGEZ-LA\u202f!");
    }
    void echappee()
    {
        QFETCH(QString, texte);
        QFETCH(QString, vu);
        LireBoite();
        outils::Message(texte);
        QCOMPARE(vuBoite, vu);
        QCOMPARE(outils::DernierMessage(), texte);
    }

    // Rich text keeps its tags as they are, and shows the narrow space.
    void question()
    {
        LireBoite();
        QVERIFY(!outils::Question(QStringLiteral("<b>Enregistrer</b> la note ?<br>Elle a changé.")));
        QVERIFY(texteBoite.startsWith(QStringLiteral("<b>Enregistrer</b> la note")));
        QVERIFY(texteBoite.endsWith(QStringLiteral("?<br>Elle a changé.")));
        QCOMPARE(vuBoite, QString::fromUtf8("Enregistrer la note\u202f?\u2028Elle a changé."));
    }

    // The rich boxes (a tag in their text) show the narrow no-break space
    // before ; : ! ? » and after «, and the sign stays on the line of its
    // word wherever the box's width breaks the text: each is shown for
    // names of every length from one to forty letters, some of which bring
    // a sign to the end of a line at the box's width (the desktop
    // "xxxxxxxxxxxxxxxxxxx.dkt" among them, whose "!" the box of a wider
    // screen put alone at the start of its second line).
    void riches_data()
    {
        // "@@" stands for the name.
        QTest::addColumn<QString>("modele");
        QTest::addColumn<bool>("question");
        using bureau::EtatBureau;
        const QString bureau = QStringLiteral("/home/lecteur/vm3/@@.dkt");
        QTest::newRow("restore: not found") << bureau::MessageBureau(EtatBureau::Introuvable, bureau) << false;
        QTest::newRow("restore: unreadable") << bureau::MessageBureau(EtatBureau::Illisible, bureau) << false;
        QTest::newRow("restore: empty") << bureau::MessageBureau(EtatBureau::Vide, bureau) << false;
        QTest::newRow("restore: too big") << bureau::MessageBureau(EtatBureau::TropGrand, bureau) << false;
        QTest::newRow("restore: no window") << bureau::MessageBureau(EtatBureau::SansFenetre, bureau) << false;
        QTest::newRow("restore: damaged")
            << bureau::MessageBureau(EtatBureau::Endommage, bureau,
                                     QString::fromUtf8("la fenêtre 13 (« chapitre ») s'arrête avant sa fin"))
            << false;
        QTest::newRow("restore: what the windows said, and those left out")
            << QStringList{QStringLiteral("Ce livre n'est pas disponible !"), bureau::MessageFenetresLaissees(3, bureau)}
                   .join(QStringLiteral("<br>"))
            << false;
        QTest::newRow("delete: the question")
            << QStringLiteral("Voulez-vous vraiment supprimer le bureau %1 ?").arg(bureau::NomBureau(bureau)) << true;
        QTest::newRow("delete: failed")
            << QStringLiteral("Le bureau %1 n'a pas pu être supprimé !").arg(bureau::NomBureau(bureau)) << false;
        QTest::newRow("delete: outside the folder")
            << QStringLiteral("Seul un bureau (fichier <i>.dkt</i>) du dossier <i>/home/@@/vm3</i> peut être supprimé !")
            << false;
        QTest::newRow("save: failed")
            << QStringLiteral("Le bureau %1 n'a pas pu être enregistré !").arg(bureau::NomBureau(bureau)) << false;
        QTest::newRow("start-up: the windows' messages in one box")
            << QStringLiteral("LA BIBLE « @@ » NE PEUT PAS ÊTRE LUE : SON FICHIER EST ABSENT, VIDE OU ENDOMMAGÉ !<br>"
                              "Cette bible n'est pas disponible !<br>DÉPASSEMENT NOMBRE DE FENÊTRES !")
            << false;
        QTest::newRow("start-up: texts kept aside")
            << note::MessageRecuperations({QStringLiteral("/home/lecteur/vm3/@@.txt")}) << false;
    }
    void riches()
    {
        QFETCH(QString, modele);
        QFETCH(bool, question);
        const QString signes = QStringLiteral(";:!?\u00bb");
        const QChar fine(0x202F);
        for (int n = 1; n <= 40; ++n) {
            const QString texte = QString(modele).replace(QStringLiteral("@@"), QString(n, QLatin1Char('x')));
            LireBoite();
            if (question)
                QVERIFY(!outils::Question(texte));
            else
                outils::Message(texte);
            const QString quoi = QStringLiteral(" (%1 letters): \"%2\"").arg(n).arg(lignesBoite.join(QLatin1Char('|')));
            QVERIFY2(!lignesBoite.isEmpty(), qPrintable("no rich text shown" + quoi));
            for (int i = 1; i < vuBoite.size(); ++i) {
                if (signes.contains(vuBoite.at(i)) && vuBoite.at(i - 1).isSpace())
                    QVERIFY2(vuBoite.at(i - 1) == fine, qPrintable("another blank before a sign" + quoi));
                if (vuBoite.at(i - 1) == QChar(0x00AB) && vuBoite.at(i).isSpace())
                    QVERIFY2(vuBoite.at(i) == fine, qPrintable("another blank after «" + quoi));
            }
            QVERIFY2(vuBoite.contains(fine), qPrintable("no narrow space shown" + quoi));
            for (const QString& ligne : lignesBoite) {
                const QString debut = ligne.trimmed().left(1);
                QVERIFY2(debut.isEmpty() || !signes.contains(debut), qPrintable("a line starts with a sign" + quoi));
                QVERIFY2(!ligne.trimmed().endsWith(QChar(0x00AB)), qPrintable("a line ends with «" + quoi));
            }
        }
    }
};

QTEST_MAIN(TestBoites)
#include "tst_boites.moc"
