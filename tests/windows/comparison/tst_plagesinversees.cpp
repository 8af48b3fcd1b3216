// A reference or passage record that an older version of the program wrote
// with its range backwards ("JHN3.20-3.10"), at the start or in a desktop:
// no box stops the restore, and the window comes back with its page saying
// in French why it shows nothing, as long as it stays open, whatever is
// recomposed.

#include "windows/reading/environnement.h"

#include "desktop/restauration.h"
#include "desktop/ui/bureaux.h"
#include "windows/comparison/fenpassage.h"
#include "windows/comparison/fenreference.h"

#include <QCheckBox>
#include <QWebFrame>
#include <QWebView>

namespace {

QString TexteVue(FenLecture* f)
{
    return f->Vue()->page()->mainFrame()->toPlainText();
}

} // namespace

class TestPlagesInversees : public QObject
{
    Q_OBJECT
private slots:
    void sansBoite_data();
    void sansBoite();
};

void TestPlagesInversees::sansBoite_data()
{
    QTest::addColumn<QByteArray>("enregistrement");
    QTest::addColumn<bool>("bureau");  // from a desktop rather than at the start
    QTest::addColumn<QString>("titre");
    QTest::addColumn<QString>("raison");

    const QString versets = "PREMIER NUMÉRO DE VERSET SUPÉRIEUR AU DEUXIÈME !";
    const QString chapitres = "PREMIER NUMÉRO DE CHAPITRE SUPÉRIEUR AU DEUXIÈME !";
    const QString reference = "Cette référence ne peut pas être affichée : ";
    const QString passage = "Ce passage ne peut pas être affiché : ";
    const QByteArray jean = "<fenetre>reference</fenetre>\n<reference>JHN3.20-3.10</reference>\n"
                            "<version>KJV</version>\n";
    for (bool bureau : {false, true}) {
        const QByteArray ou = bureau ? " (bureau)" : "";
        QTest::newRow("référence" + ou) << jean << bureau << "Jean 3.20-3.10 (King James Version (1769)) (référence)"
                                        << reference + versets;
        QTest::newRow("passage" + ou)
            << QByteArray("<fenetre>passage</fenetre>\n<version>KJV</version>\n<livre>51</livre>\n"
                          "<chapitre1>3</chapitre1>\n<verset1>20</verset1>\n<chapitre2>3</chapitre2>\n"
                          "<verset2>10</verset2>\n")
            << bureau << "Jean 3.20-3.10 (King James Version (1769)) (passage)" << passage + versets;
    }
    QTest::newRow("chapitres inversés")
        << QByteArray("<fenetre>reference</fenetre>\n<reference>JHN4.1-3.10</reference>\n<version>KJV</version>\n")
        << false << "Jean 4.1-3.10 (King James Version (1769)) (référence)" << reference + chapitres;
    QTest::newRow("passage, chapitres inversés")
        << QByteArray("<fenetre>passage</fenetre>\n<version>KJV</version>\n<livre>51</livre>\n"
                      "<chapitre1>4</chapitre1>\n<verset1>1</verset1>\n<chapitre2>3</chapitre2>\n"
                      "<verset2>10</verset2>\n")
        << false << "Jean 4.1-3.10 (King James Version (1769)) (passage)" << passage + chapitres;
    // In a list, the part refused refuses the page, as the field does.
    QTest::newRow("dans une liste")
        << QByteArray("<fenetre>reference</fenetre>\n<reference>JHN3.16;3.20-3.10</reference>\n"
                      "<version>KJV</version>\n")
        << false << "Jean 3.16;3.20-3.10 (King James Version (1769)) (référence)" << reference + versets;
    // Beside a commentary: the page composer of that display checks
    // nothing; the record is refused all the same.
    QTest::newRow("à côté des notes")
        << QByteArray(jean + "<affichage>3</affichage>\n") << false
        << "Jean 3.20-3.10 (King James Version (1769)) (référence)" << reference + versets;
}

void TestPlagesInversees::sansBoite()
{
    QFETCH(QByteArray, enregistrement);
    QFETCH(bool, bureau);
    QFETCH(QString, titre);
    QFETCH(QString, raison);
    Environnement env;
    if (bureau) {
        const QString chemin = env.Res() + "/vm3/ancien.dkt";
        QVERIFY(Ecrire(chemin, enregistrement + "<x>5</x>\n<y>6</y>\n<width>400</width>\n<height>300</height>\n"));
        QVERIFY(bureau::RestaurerBureauFichier(chemin));
    } else {
        QVERIFY(Ecrire(env.Res() + "/1.xml", enregistrement));
        bureau::RestaurerBureau();
    }
    QCOMPARE(env.SousFenetres().size(), 1);
    auto* fenetre = qobject_cast<FenLecture*>(env.SousFenetres().first()->widget());
    QVERIFY(fenetre);
    QVERIFY(qobject_cast<FenReference*>(fenetre) || qobject_cast<FenPassage*>(fenetre));
    QTRY_COMPARE(fenetre->windowTitle(), titre);
    QTRY_VERIFY2(TexteVue(fenetre).contains(raison), qPrintable(TexteVue(fenetre)));
    QTest::qWait(50);
    QCOMPARE(env.messages, QStringList());

    // Recomposed (the notes, a change of style): still no box, the same page.
    fenetre->CaseNotes()->toggle();
    fenetre->AfficherPage();
    QTest::qWait(50);
    QCOMPARE(env.messages, QStringList());
    QTRY_VERIFY(TexteVue(fenetre).contains(raison));
    QCOMPARE(fenetre->windowTitle(), titre);
    // And its record keeps the range as it was written.
    const QByteArray tenu = env.Lire(QString::number(fenetre->Numero()) + ".xml");
    QVERIFY(tenu.contains(enregistrement.contains("<reference>") ? enregistrement.mid(enregistrement.indexOf("<reference>"),
                                                                                     enregistrement.indexOf("</reference>")
                                                                                         - enregistrement.indexOf("<reference>"))
                                                                 : QByteArray("<verset1>")));
}

QTEST_MAIN(TestPlagesInversees)
#include "tst_plagesinversees.moc"
