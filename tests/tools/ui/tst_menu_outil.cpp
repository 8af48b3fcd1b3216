/*
 * Builds one main window over a temporary folder holding bin and an empty Resources, with hooks
 * that record file-choice titles and messages. It then checks that every tool command is wired and
 * that each opens its dialog centred over the window. The window and hooks are created in
 * initTestCase, shared by all test functions and released in cleanupTestCase. Each file choice is
 * answered with an empty string, so the commands without a dialog stop right after asking for
 * their file.
 */
#include "app/ui/fenprincipale.h"
#include "modules/ui/dialcompiler.h"
#include "modules/ui/dialdecompiler.h"
#include "runtime/globals.h"
#include "runtime/messages.h"
#include "tools/ui/cadre.h"
#include "tools/ui/commandes.h"
#include "tools/ui/dialconvcommentaire.h"
#include "tools/ui/dialgenererliens.h"
#include "tools/ui/dialrechercher.h"
#include "tools/ui/dialversification.h"
#include "tools/ui/dialxmlvershtml.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include "ecran_test.h"
#include <memory>

namespace {
// Collects the visible top-level widgets that qobject_cast identifies as Dialogue, so closed or
// deleted dialogs are not counted.
template <typename Dialogue>
QList<Dialogue*> Ouverts()
{
    QList<Dialogue*> ouverts;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<Dialogue*>(w))
            if (d->isVisible())
                ouverts.append(d);
    return ouverts;
}
} // namespace

class TestMenuOutil : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<QTemporaryDir> racine;
    std::unique_ptr<FenPrincipale> fenetre;
    QStringList titresDemandes;
    QString message;

    // Triggers the command's single action twice and expects two dialogs, each titled and centred.
    template <typename Dialogue>
    void VerifierOuverture(const QString& commande, const QString& titre)
    {
        const QList<QAction*> actions = fenetre->Actions(commande);
        QCOMPARE(actions.size(), 1);
        QVERIFY(actions.first()->isEnabled());
        actions.first()->trigger();
        actions.first()->trigger();
        const QList<Dialogue*> ouverts = Ouverts<Dialogue>();
        // Each use opens a further dialog, centred over the main window.
        QCOMPARE(ouverts.size(), 2);
        for (Dialogue* d : ouverts) {
            QCOMPARE(d->windowTitle(), titre);
            VerifierPlace(d, fenetre->frameGeometry().center());
            d->close();
        }
        // Closing a delete-on-close dialog only posts its deletion, so the posted events are run
        // before checking that none remain.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(Ouverts<Dialogue>().isEmpty());
    }

private slots:
    void initTestCase()
    {
        racine = std::make_unique<QTemporaryDir>();
        QVERIFY(QDir().mkpath(racine->path() + "/bin"));
        QVERIFY(QDir().mkpath(racine->path() + "/Resources"));
        ReinitialiserGlobales();
        InitialiserDossiers(racine->path() + "/bin");
        // Fixed window placement values, set before the main window is created.
        x_fenetre = 40;
        y_fenetre = 30;
        largeur_fenetre = 1200;
        hauteur_fenetre = 800;
        outils::InstallerGestionnaireMessage([this](const QString& t) { message = t; });
        outils::ui::InstallerChoixFichier([this](const QString& titre, const QString&) {
            titresDemandes.append(titre);
            // An empty answer cancels every file choice.
            return QString();
        });
        fenetre = std::make_unique<FenPrincipale>(nullptr);
        // The global mainwindow points at this window for the commands that use it.
        mainwindow = fenetre.get();
    }
    void cleanupTestCase()
    {
        fenetre.reset();
        outils::ui::InstallerChoixFichier(nullptr);
        outils::InstallerGestionnaireMessage(nullptr);
    }

    void toutesLesCommandesSontBranchees()
    {
        for (const QString& commande : outils::ui::CommandesOutils())
            QVERIFY2(fenetre->CommandeBranchee(commande), qPrintable(commande));
    }

    void dialoguesOuvertsCentres()
    {
        VerifierOuverture<DialCompiler>("Compiler", "Compiler");
        VerifierOuverture<DialDecompiler>("Decompiler", "Décompiler");
        VerifierOuverture<DialVersification>("CalculerVersification",
                                             "Numérotation des versets d'une version");
        VerifierOuverture<DialXMLVersHTML>("ConversionXMLVersHTML", "Conversion bible VM2 vers VM3");
        VerifierOuverture<DialConvCommentaire>("ConversionCommentaire",
                                               "Conversion commentaire VM2 vers VM3");
        VerifierOuverture<DialRechercher>("RechercherXMLHTML", "Rechercher dans les fichiers HTML/XML");
        VerifierOuverture<DialRemplacer>("RemplacerXMLHTML", "Remplacer dans les fichiers HTML/XML");
        VerifierOuverture<DialGenererLiens>("GenererLiens", "Générer les liens sur les références");
    }

    void commandesSansDialogue()
    {
        // Each command asks for one file, then stops at the empty answer.
        fenetre->Actions("GenererLiensStrong").first()->trigger();
        fenetre->Actions("ConversionXHTML").first()->trigger();
        QCOMPARE(titresDemandes, QStringList({"Ouvrir un fichier HTML", "Ouvrir un fichier"}));
        // Cleared so that the check below sees only the export command's message.
        message.clear();
        fenetre->Actions("ExporterHTML").first()->trigger();
        // The Resources folder holds no bible, so the export reports that the bible is
        // unavailable.
        QCOMPARE(message, QString("Cette bible n'est pas disponible !"));
    }
};

QTEST_MAIN(TestMenuOutil)
#include "tst_menu_outil.moc"
