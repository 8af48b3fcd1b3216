// The desktop commands of the main window: saving the open windows, the
// submenu of saved desktops, restoring (a damaged or missing desktop leaves
// the open windows as they are), and deleting (asked first, only a desktop
// of the user data folder).

#include "windows/reading/environnement.h"

#include "desktop/bureaux.h"
#include "desktop/enregistrements.h"
#include "desktop/ui/bureaux.h"
#include "tools/ui/cadre.h"
#include "windows/reading/fenchapitre.h"
#include "windows/reading/fenlivre.h"
#include "windows/reference/fenwebimprimer.h"

#include <QAbstractButton>
#include <QAction>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMenu>
#include <QTimer>

namespace {

void Detruire()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QMdiSubWindow* SousFenetre(QWidget* fenetre)
{
    return qobject_cast<QMdiSubWindow*>(fenetre->parentWidget());
}

// The kind and book of each window of the area, in creation order.
QStringList Fenetres(const QList<QMdiSubWindow*>& sousFenetres)
{
    QStringList liste;
    for (QMdiSubWindow* s : sousFenetres) {
        if (auto* c = qobject_cast<FenChapitre*>(s->widget()))
            liste << QString("chapitre %1.%2").arg(c->Livre()).arg(c->Chapitre());
        else if (auto* l = qobject_cast<FenLivre*>(s->widget()))
            liste << QString("livre %1").arg(l->Livre());
        else
            liste << s->widget()->metaObject()->className();
    }
    return liste;
}

QStringList Entrees(const FenPrincipale* principale)
{
    QStringList textes;
    for (QAction* a : principale->menuBureaux->actions())
        textes << a->text();
    return textes;
}

} // namespace

class TestBureauxFenetres : public QObject
{
    Q_OBJECT

    QStringList dialogues;   // captions of the file dialogs asked
    QString reponse;         // the file the dialogs answer
    bool oui = true;
    QStringList questions;

    // Three windows, A (bottom), B and C (top), each at its own place.
    void OuvrirTrois()
    {
        FenChapitre* a = OuvrirFenChapitre(31, 1, 1, "111111111", 1, 1);
        FenLivre* b = OuvrirFenLivre(31, 8, "111111111", 1, 1);
        FenChapitre* c = OuvrirFenChapitre(31, 19, 23, "111111111", 1, 1);
        QVERIFY(a && b && c);
        SousFenetre(a)->setGeometry(10, 20, 300, 200);
        SousFenetre(b)->setGeometry(30, 40, 310, 210);
        SousFenetre(c)->setGeometry(50, 60, 320, 220);
        // The stacking order is not the creation order.
        zoneCentrale->setActiveSubWindow(SousFenetre(a));
        zoneCentrale->setActiveSubWindow(SousFenetre(b));
        zoneCentrale->setActiveSubWindow(SousFenetre(c));
    }

private slots:
    void init()
    {
        dialogues.clear();
        questions.clear();
        reponse.clear();
        oui = true;
        outils::ui::InstallerChoixFichier([this](const QString& titre, const QString& filtre) {
            dialogues << titre + " | " + filtre;
            return reponse;
        });
        outils::InstallerGestionnaireQuestion([this](const QString& texte) {
            questions << texte;
            return oui;
        });
    }

    void cleanup()
    {
        outils::ui::InstallerChoixFichier(nullptr);
        outils::InstallerGestionnaireQuestion({});
    }

    // Nothing to save: no dialog, and the reader is told why.
    void sansFenetreAucunDialogue()
    {
        Environnement env;
        env.principale->Actions("SauvegarderBureau").first()->trigger();
        QVERIFY(dialogues.isEmpty());
        QCOMPARE(env.messages,
                 QStringList{QString::fromUtf8("AUCUNE FENÊTRE OUVERTE : IL N'Y A PAS DE BUREAU À SAUVEGARDER !")});
        QVERIFY(env.principale->Actions("SauvegarderBureau").first()->isEnabled());
        QCOMPARE(env.principale->Actions("SauvegarderBureau").first()->shortcut(), QKeySequence("Ctrl+B"));
    }

    // Saved in stacking order, every window still open and unchanged; the
    // desktop is listed; restored, the windows come back in that order at
    // their places, the top-most on top.
    void sauvegardeEtRestauration()
    {
        Environnement env;
        OuvrirTrois();
        const QByteArray enregistrement2 = env.Lire("2.xml");
        reponse = vm3Dir + "/étude.dkt";
        env.principale->Actions("SauvegarderBureau").first()->trigger();
        QCOMPARE(dialogues, QStringList{"Sauvegarder | Bureau (*.dkt)"});
        QCOMPARE(env.SousFenetres().size(), 3);
        QCOMPARE(env.Lire("2.xml"), enregistrement2);
        const QList<QByteArray> enregistrements = bureau::DecouperBureau(::Lire(reponse));
        QCOMPARE(enregistrements.size(), 3);
        QVERIFY(enregistrements.at(0).startsWith("<fenetre>chapitre</fenetre>\n<version>KJV</version>\n<livre>1</livre>"));
        QVERIFY(enregistrements.at(1).startsWith("<fenetre>livre</fenetre>"));
        QVERIFY(enregistrements.at(2).contains("<livre>19</livre>"));
        QCOMPARE(Entrees(env.principale.get()), QStringList{QString::fromUtf8("étude")});
        QVERIFY(env.messages.isEmpty());

        env.principale->FermerFenetres();
        Detruire();
        QCOMPARE(env.SousFenetres().size(), 0);
        env.principale->menuBureaux->actions().first()->trigger();
        const QList<QMdiSubWindow*> rouvertes = env.SousFenetres();
        QCOMPARE(rouvertes.size(), 3);
        QCOMPARE(Fenetres(rouvertes), (QStringList{"chapitre 1.1", "livre 8", "chapitre 19.23"}));
        QCOMPARE(rouvertes.at(0)->geometry(), QRect(10, 20, 300, 200));
        QCOMPARE(rouvertes.at(1)->geometry(), QRect(30, 40, 310, 210));
        QCOMPARE(rouvertes.at(2)->geometry(), QRect(50, 60, 320, 220));
        QCOMPARE(zoneCentrale->subWindowList(QMdiArea::StackingOrder).last(), rouvertes.at(2));
        QVERIFY(env.messages.isEmpty());
    }

    // The records reach the desktop in stacking order: the window brought
    // to the top last is written last.
    void ordreDePile()
    {
        Environnement env;
        OuvrirTrois();
        const QList<QMdiSubWindow*> fenetres = env.SousFenetres();
        zoneCentrale->setActiveSubWindow(fenetres.at(0));   // A now on top
        reponse = vm3Dir + "/pile.dkt";
        env.principale->SauvegarderBureau();
        const QList<QByteArray> enregistrements = bureau::DecouperBureau(::Lire(reponse));
        QCOMPARE(enregistrements.size(), 3);
        QVERIFY(enregistrements.at(0).contains("<livre>8</livre>"));
        QVERIFY(enregistrements.at(1).contains("<livre>19</livre>"));
        QVERIFY(enregistrements.at(2).contains("<livre>1</livre>"));
        QVERIFY(enregistrements.at(2).contains("<x>10</x>\n<y>20</y>\n<width>300</width>\n<height>200</height>\n"));
    }

    void annulationSansEffet()
    {
        Environnement env;
        OuvrirTrois();
        reponse.clear();
        env.principale->SauvegarderBureau();
        env.principale->RestaurerBureau();
        env.principale->SupprimerBureau();
        QCOMPARE(dialogues, (QStringList{"Sauvegarder | Bureau (*.dkt)", "Restaurer | Bureau (*.dkt)",
                                         "Supprimer | Bureau (*.dkt)"}));
        QCOMPARE(env.SousFenetres().size(), 3);
        QVERIFY(questions.isEmpty());
        QVERIFY(env.messages.isEmpty());
        QVERIFY(bureau::ListeBureaux(vm3Dir).isEmpty());
    }

    // A desktop that cannot be restored leaves the open windows as they
    // are and says why.
    void restaurationImpossible_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QByteArray>("contenu");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing") << "absent.dkt" << QByteArray() << "Le bureau <i>absent.dkt</i> est introuvable !";
        QTest::newRow("empty") << "vide.dkt" << QByteArray("") << "Le bureau <i>vide.dkt</i> est vide !";
        QTest::newRow("not a desktop") << "texte.dkt" << QByteArray("bonjour\n")
                                       << QString::fromUtf8("Le bureau <i>texte.dkt</i> ne contient aucune fenêtre !");
    }

    void restaurationImpossible()
    {
        QFETCH(QString, nom);
        QFETCH(QByteArray, contenu);
        QFETCH(QString, message);
        Environnement env;
        OuvrirTrois();
        reponse = vm3Dir + "/" + nom;
        if (!contenu.isNull())
            QVERIFY(Ecrire(reponse, contenu));
        env.principale->RestaurerBureau();
        Detruire();
        QCOMPARE(env.SousFenetres().size(), 3);
        QCOMPARE(env.messages, QStringList{message});
    }

    // A damaged desktop (cut short by a crash and filled with NUL bytes, a
    // record that no window reads, garbage after its last record) is
    // checked whole before anything closes: the open windows stay as they
    // are, and the box says why. Sound, the same desktop restores whole.
    void bureauEndommage_data()
    {
        QTest::addColumn<QByteArray>("contenu");   // "@" stands for the sound desktop
        QTest::addColumn<int>("coupure");           // bytes of it kept, -1 all
        QTest::addColumn<QString>("raison");
        QTest::newRow("sound") << QByteArray("@") << -1 << QString();
        QTest::newRow("cut at byte 2,000, then NUL and garbage")
            << QByteArray("@\0\1garbage", 11) << 2000 << QString::fromUtf8("il contient des octets nuls (à partir de l'octet 2001)");
        QTest::newRow("cut at byte 2,000")
            << QByteArray("@") << 2000 << QString::fromUtf8("la fenêtre 10 (« chapitre ») s'arrête avant sa fin");
        QTest::newRow("trailing garbage")
            << QByteArray("@garbage") << -1 << QString::fromUtf8("des octets étrangers suivent la fenêtre 15 (« chapitre »)");
        QTest::newRow("a record no window reads")
            << QByteArray("@<fenetre>inconnue</fenetre>\n<x>1</x>\n<y>1</y>\n<width>80</width>\n<height>60</height>\n")
            << -1 << QString::fromUtf8("la fenêtre 16 est d'un genre inconnu (« inconnue »)");
    }
    void bureauEndommage()
    {
        QFETCH(QByteArray, contenu);
        QFETCH(int, coupure);
        QFETCH(QString, raison);
        Environnement env;
        OuvrirTrois();
        // Fifteen windows: the three saved five times over.
        reponse = vm3Dir + "/trois.dkt";
        env.principale->SauvegarderBureau();
        const QByteArray sain = ::Lire(reponse).repeated(5);
        QVERIFY(sain.size() > 2000);
        const QByteArray garde = coupure < 0 ? sain : sain.left(coupure);
        reponse = vm3Dir + "/bureau.dkt";
        QVERIFY(Ecrire(reponse, QByteArray(contenu).replace("@", garde)));
        const QStringList avant = Fenetres(env.SousFenetres());
        env.principale->RestaurerBureau();
        Detruire();
        if (raison.isEmpty()) {
            QCOMPARE(env.SousFenetres().size(), 15);
            QCOMPARE(Fenetres(env.SousFenetres()).mid(12), avant);
            QVERIFY(env.messages.isEmpty());
            return;
        }
        QCOMPARE(Fenetres(env.SousFenetres()), avant);
        QCOMPARE(env.messages,
                 QStringList{QString::fromUtf8("Le bureau <i>bureau.dkt</i> est endommagé : %1. Il n'a pas été "
                                               "restauré, les fenêtres ouvertes restent telles quelles !")
                                 .arg(raison)});
    }

    // An entry of the submenu whose file went since the menu was built.
    void entreeDontLeFichierAdisparu()
    {
        Environnement env;
        OuvrirTrois();
        reponse = vm3Dir + "/parti.dkt";
        env.principale->SauvegarderBureau();
        QVERIFY(QFile::remove(reponse));
        env.principale->SelectionBureau(1);
        Detruire();
        QCOMPARE(env.SousFenetres().size(), 3);
        QCOMPARE(env.messages, QStringList{"Le bureau <i>parti.dkt</i> est introuvable !"});
    }

    void suppression()
    {
        Environnement env;
        OuvrirTrois();
        reponse = vm3Dir + "/vieux.dkt";
        env.principale->SauvegarderBureau();
        QCOMPARE(Entrees(env.principale.get()), QStringList{"vieux"});

        oui = false;
        env.principale->SupprimerBureau();
        QCOMPARE(questions, QStringList{"Voulez-vous vraiment supprimer le bureau <i>vieux.dkt</i> ?"});
        QVERIFY(QFile::exists(reponse));

        oui = true;
        env.principale->SupprimerBureau();
        QVERIFY(!QFile::exists(reponse));
        QVERIFY(Entrees(env.principale.get()).isEmpty());
        QVERIFY(env.messages.isEmpty());
        QCOMPARE(env.SousFenetres().size(), 3);
    }

    // The file dialogs themselves: the button of each says what it does,
    // the deletion's "Supprimer" where an open dialog reads "Ouvrir".
    void boutonsDesDialogues_data()
    {
        QTest::addColumn<QString>("commande");
        QTest::addColumn<QString>("titre");
        QTest::addColumn<QString>("bouton");   // empty: the toolkit's own
        QTest::newRow("supprimer") << "SupprimerBureau" << "Supprimer" << "Supprimer";
        QTest::newRow("restaurer") << "RestaurerBureau" << "Restaurer" << "";
    }

    void boutonsDesDialogues()
    {
        QFETCH(QString, commande);
        QFETCH(QString, titre);
        QFETCH(QString, bouton);
        Environnement env;
        QVERIFY(Ecrire(vm3Dir + "/garde.dkt", "<fenetre>modules</fenetre>\n"));
        outils::ui::InstallerChoixFichier(nullptr);
        QString titreVu;
        QString boutonVu;
        QTimer::singleShot(0, [&] {
            auto* dialogue = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialogue)
                return;
            titreVu = dialogue->windowTitle();
            if (auto* boutons = dialogue->findChild<QDialogButtonBox*>()) {
                for (QAbstractButton* b : boutons->buttons()) {
                    if (boutons->buttonRole(b) == QDialogButtonBox::AcceptRole)
                        boutonVu = b->text();
                }
            }
            dialogue->reject();
        });
        env.principale->Actions(commande).first()->trigger();
        QCOMPARE(titreVu, titre);
        if (bouton.isEmpty())
            QVERIFY2(!boutonVu.isEmpty() && boutonVu != "Supprimer", qPrintable(boutonVu));
        else
            QCOMPARE(boutonVu, bouton);
        // Cancelled: nothing deleted, nothing asked.
        QVERIFY(QFile::exists(vm3Dir + "/garde.dkt"));
        QVERIFY(questions.isEmpty());
    }

    void suppressionAilleursRefusee()
    {
        Environnement env;
        reponse = env.dossier.path() + "/ailleurs.dkt";
        QVERIFY(Ecrire(reponse, "<fenetre>modules</fenetre>\n"));
        env.principale->SupprimerBureau();
        QVERIFY(QFile::exists(reponse));
        QVERIFY(questions.isEmpty());
        QCOMPARE(env.messages.size(), 1);
        QVERIFY(env.messages.first().contains(QDir::cleanPath(vm3Dir)));
    }

    // The save goes through a file renamed over the old one: a link at the
    // chosen name is refused, never written through.
    void sauvegardeSurUnLien()
    {
        Environnement env;
        OuvrirTrois();
        const QString cible = env.dossier.path() + "/cible.txt";
        QVERIFY(Ecrire(cible, "ne pas toucher"));
        reponse = vm3Dir + "/lien.dkt";
        QVERIFY(QFile::link(cible, reponse));
        env.principale->SauvegarderBureau();
        QCOMPARE(::Lire(cible), QByteArray("ne pas toucher"));
        QVERIFY(QFileInfo(reponse).isSymLink());
        QCOMPARE(env.messages, QStringList{QString::fromUtf8("Le bureau <i>lien.dkt</i> n'a pas pu être enregistré !")});
        QCOMPARE(env.SousFenetres().size(), 3);
        QVERIFY(file_desktop == nullptr);
    }

    // A save that cannot be written whole (the disk fills up) leaves the
    // old desktop as it was, no half-written file beside it, and says so.
    void sauvegardeDisquePlein()
    {
        Environnement env;
        OuvrirTrois();
        reponse = vm3Dir + "/bureau.dkt";
        QVERIFY(Ecrire(reponse, "<fenetre>modules</fenetre>\n"));
        {
            LimiteTailleFichiers plein(200);
            QVERIFY(plein.active);
            env.principale->SauvegarderBureau();
        }
        QCOMPARE(::Lire(reponse), QByteArray("<fenetre>modules</fenetre>\n"));
        QCOMPARE(QDir(vm3Dir).entryList(QDir::Files), (QStringList{"bureau.dkt"}));
        QCOMPARE(env.messages, QStringList{QString::fromUtf8("Le bureau <i>bureau.dkt</i> n'a pas pu être enregistré !")});
        QCOMPARE(env.SousFenetres().size(), 3);
        QVERIFY(file_desktop == nullptr);
    }

    // A record longer than a block of 4095 bytes is read whole: its window
    // takes the values and the geometry written past that length, and the
    // record after it opens too.
    void enregistrementLong()
    {
        Environnement env;
        const QByteArray long_ = "<fenetre>chapitre</fenetre>\n<commentaire_libre>" + QByteArray(6000, 'a')
            + "</commentaire_libre>\n<version>KJV</version>\n<livre>19</livre>\n<chapitre>23</chapitre>\n"
            + bureau::LignesGeometrie(QRect(40, 50, 333, 222));
        QVERIFY(long_.indexOf("<livre>") > 4095);
        reponse = vm3Dir + "/long.dkt";
        QVERIFY(Ecrire(reponse, long_ + "<fenetre>livre</fenetre>\n<livre>8</livre>\n"
                                    + bureau::LignesGeometrie(QRect(1, 2, 300, 200))));
        env.principale->RestaurerBureau();
        const QList<QMdiSubWindow*> fenetres = env.SousFenetres();
        QCOMPARE(Fenetres(fenetres), (QStringList{"chapitre 19.23", "livre 8"}));
        QCOMPARE(fenetres.first()->geometry(), QRect(40, 50, 333, 222));
        QVERIFY(env.messages.isEmpty());
    }

    // A name typed without ".dkt" is saved with it: the desktop is listed
    // in "Bureaux enregistrés", restored from there, and may be deleted.
    void nomSansSuffixe_data()
    {
        QTest::addColumn<QString>("tape");
        QTest::addColumn<QString>("libelle");
        QTest::newRow("etude") << "etude" << "etude";
        QTest::newRow("Étude Jean") << QString::fromUtf8("Étude Jean") << QString::fromUtf8("Étude Jean");
        QTest::newRow("with the suffix") << "etude.dkt" << "etude";
    }
    void nomSansSuffixe()
    {
        QFETCH(QString, tape);
        QFETCH(QString, libelle);
        Environnement env;
        OuvrirTrois();
        reponse = vm3Dir + "/" + tape;
        env.principale->SauvegarderBureau();
        QCOMPARE(QDir(vm3Dir).entryList(QDir::Files), QStringList{libelle + ".dkt"});
        QCOMPARE(Entrees(env.principale.get()), QStringList{libelle});

        env.principale->FermerFenetres();
        Detruire();
        env.principale->menuBureaux->actions().first()->trigger();
        QCOMPARE(env.SousFenetres().size(), 3);

        reponse = vm3Dir + "/" + libelle + ".dkt";
        env.principale->SupprimerBureau();
        QVERIFY(QDir(vm3Dir).entryList(QDir::Files).isEmpty());
        QVERIFY(Entrees(env.principale.get()).isEmpty());
        QVERIFY(env.messages.isEmpty());
    }

    // A desktop of many thousand records (a damaged or hostile file) would
    // keep the program opening windows until it stopped answering: it
    // opens at most the windows one registry holds, and says how many it
    // left out.
    void bureauTropGrand_data()
    {
        QTest::addColumn<int>("enregistrements");
        QTest::addColumn<int>("ouvertes");
        QTest::addColumn<QString>("message");
        QTest::newRow("1024") << 1024 << 1024 << QString();
        QTest::newRow("1025") << 1025 << 1024
                              << QString::fromUtf8("Le bureau <i>grand.dkt</i> contient trop de fenêtres : les 1024 "
                                                   "premières ont été ouvertes, 1 laissée(s) de côté !");
        QTest::newRow("50 000") << 50000 << 1024
                                << QString::fromUtf8("Le bureau <i>grand.dkt</i> contient trop de fenêtres : les 1024 "
                                                     "premières ont été ouvertes, 48976 laissée(s) de côté !");
    }
    void bureauTropGrand()
    {
        QFETCH(int, enregistrements);
        QFETCH(int, ouvertes);
        QFETCH(QString, message);
        Environnement env;
        // A reader that only counts, so that the test opens no window.
        static int lus;
        lus = 0;
        QVERIFY(bureau::InscrireLecteur("modules", [](const QByteArray&) { ++lus; }));
        QByteArray contenu;
        for (int i = 0; i < enregistrements; ++i)
            contenu += "<fenetre>modules</fenetre>\n<x>1</x>\n<y>1</y>\n<width>80</width>\n<height>60</height>\n";
        reponse = vm3Dir + "/grand.dkt";
        QVERIFY(Ecrire(reponse, contenu));
        env.principale->RestaurerBureau();
        QCOMPARE(lus, ouvertes);
        QCOMPARE(env.messages, message.isEmpty() ? QStringList() : QStringList{message});
    }

    // A second save replaces the first whole.
    void remplacement()
    {
        Environnement env;
        OuvrirTrois();
        reponse = vm3Dir + "/bureau.dkt";
        env.principale->SauvegarderBureau();
        env.principale->FermerFenetresSaufActive();
        Detruire();
        env.principale->SauvegarderBureau();
        QCOMPARE(bureau::DecouperBureau(::Lire(reponse)).size(), 1);
        QCOMPARE(QDir(vm3Dir).entryList(QDir::Files), (QStringList{"bureau.dkt"}));
    }
};

QTEST_MAIN(TestBureauxFenetres)
#include "tst_bureaux.moc"
