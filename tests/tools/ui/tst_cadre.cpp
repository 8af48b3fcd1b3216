// Escape closes the program's dialogs and the verse popup without acting,
// as it does a desktop dialog; the record editors stay open.

#include "windows/reading/environnement.h"

#include "tools/ui/cadre.h"
#include "windows/reading/traiterlien.h"

#include <QAction>
#include <QLineEdit>
#include <QPointer>

namespace {

// The top-level windows shown besides the main window.
QList<QWidget*> Ouvertes(const QWidget* principale)
{
    QList<QWidget*> liste;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w != principale && w->isVisible())
            liste << w;
    }
    return liste;
}

} // namespace

class TestCadre : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { closeWindows = false; }

    // Each command of the main window that shows a dialog, and the verse
    // popup of a verse link.
    void echap_data()
    {
        QTest::addColumn<QString>("commande");
        QTest::addColumn<QString>("titre");
        const struct {
            const char* commande;
            const char* titre;
        } dialogues[] = {
            {"AffichageRapide", "Livres bibliques"},
            {"AfficherReference", "Afficher une référence biblique"},
            {"AfficherPassage", "Afficher un passage biblique"},
            {"AfficherVerset", "Afficher la Bible par verset"},
            {"AfficherChapitre", "Afficher la Bible par chapitre"},
            {"AfficherLivre", "Afficher la Bible par livre"},
            {"Comparer2Versions", "Comparer deux versions de la Bible"},
            {"Comparer3Versions", "Comparer jusqu'à trois versions de la Bible"},
            {"Comparer4Versions", "Comparer jusqu'à quatre versions de la Bible"},
            {"UnCommentaire", "Le texte biblique et un commentaire"},
            {"DeuxCommentaires", "Le texte biblique et deux commentaires"},
            {"RechercherBible", "Rechercher dans la Bible"},
            {"RechercherStrong", "Rechercher une définition Strong"},
            {"ConcordanceBible", "Concordance de la Bible"},
            {"SommaireTitres", "Sommaire des titres d'une version de la Bible"},
            {"APropos", "À propos du logiciel"},
            {"Compiler", "Compiler"},
            {"Decompiler", "Décompiler"},
            {"CalculerVersification", "Numérotation des versets d'une version"},
            {"ConversionXMLVersHTML", "Conversion bible VM2 vers VM3"},
            {"ConversionCommentaire", "Conversion commentaire VM2 vers VM3"},
            {"RechercherXMLHTML", "Rechercher dans les fichiers HTML/XML"},
            {"RemplacerXMLHTML", "Remplacer dans les fichiers HTML/XML"},
            {"GenererLiens", "Générer les liens sur les références"},
            // The verse popup of a verse number.
            {"n*31*1*1*3", "Commentaires disponibles"},
        };
        for (const auto& d : dialogues)
            QTest::newRow(d.titre) << d.commande << QString::fromUtf8(d.titre);
    }
    void echap()
    {
        QFETCH(QString, commande);
        QFETCH(QString, titre);
        Environnement env({31}, {26});
        const int n = num_fenetre;
        if (commande.contains(QLatin1Char('*'))) {
            QVERIFY(TraiterLien(QUrl::fromLocalFile(resDir + QLatin1Char('/') + commande), "111111111"));
        } else {
            const QList<QAction*> actions = env.principale->Actions(commande);
            QVERIFY(!actions.isEmpty());
            actions.first()->trigger();
        }
        const QList<QWidget*> ouvertes = Ouvertes(env.principale.get());
        QCOMPARE(ouvertes.size(), 1);
        QPointer<QWidget> dialogue = ouvertes.first();
        QCOMPARE(dialogue->windowTitle(), titre);
        dialogue->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialogue));
        // From the field that has the focus, whichever it is.
        QWidget* cible = QApplication::focusWidget() ? QApplication::focusWidget() : dialogue.data();
        QTest::keyClick(cible, Qt::Key_Escape);
        QTRY_VERIFY(!dialogue);
        QVERIFY(Ouvertes(env.principale.get()).isEmpty());
        QVERIFY(env.SousFenetres().isEmpty());
        QVERIFY(env.messages.isEmpty());
        QCOMPARE(num_fenetre, n);
    }

    // The address book and the notebook edit records: Escape there is a
    // key of the editor, not a way out.
    void carnetsRestentOuverts_data()
    {
        QTest::addColumn<QString>("commande");
        QTest::newRow("address book") << "CarnetAdresses";
        QTest::newRow("notebook") << "CarnetNotes";
    }
    void carnetsRestentOuverts()
    {
        QFETCH(QString, commande);
        Environnement env;
        env.principale->Actions(commande).first()->trigger();
        const QList<QWidget*> ouvertes = Ouvertes(env.principale.get());
        QCOMPARE(ouvertes.size(), 1);
        QWidget* carnet = ouvertes.first();
        carnet->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(carnet));
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : carnet, Qt::Key_Escape);
        QCoreApplication::processEvents();
        QVERIFY(carnet->isVisible());
    }
};

QTEST_MAIN(TestCadre)
#include "tst_cadre.moc"
