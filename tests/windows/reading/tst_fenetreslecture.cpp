// The chapter, book and verse windows once open: paging, version wrap,
// display choices and notes, recordings, copies, printing, titles.

#include "windows/reading/environnement.h"
#include "windows/reading/impression_test.h"

#include "model/livres.h"
#include "runtime/messages.h"
#include "windows/reading/fenchapitre.h"
#include "windows/reading/fenlivre.h"
#include "windows/reading/fenverset.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QMediaPlaylist>
#include <QPrintDialog>
#include <QPrinter>
#include <QSignalSpy>
#include <QSlider>
#include <QToolBar>
#include <QToolButton>
#include <QWebView>

namespace {

QStringList Fichiers(const QMediaPlaylist* liste)
{
    QStringList fichiers;
    for (int i = 0; liste && i < liste->mediaCount(); ++i)
        fichiers << liste->media(i).request().url().toLocalFile();
    return fichiers;
}

// Removes a window's page file, so that a later composition shows.
bool Effacer(const FenLecture* fenetre)
{
    return QFile::remove(resDir + QLatin1Char('/') + fenetre->Page());
}

bool Existe(const FenLecture* fenetre)
{
    return QFile::exists(resDir + QLatin1Char('/') + fenetre->Page());
}

QByteArray Page(const FenLecture* fenetre)
{
    return Lire(resDir + QLatin1Char('/') + fenetre->Page());
}

} // namespace

class TestFenetresLecture : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        closeWindows = false;
    }

    // The constructor loads the page its opener wrote and composes nothing.
    void constructionSansComposition()
    {
        Environnement env;
        num_fen_chapitre = 0;
        FenChapitre fenetre(31, 1, 1, "111111111", 1, 1, "77.html");
        QVERIFY(!env.Existe("77.html"));
        QCOMPARE(fenetre.windowTitle(), QString("King James Version (1769) Genèse 1"));
        QCOMPARE(fenetre.Numero(), 77);
        QCOMPARE(fenetre.Curseur()->value(), 1);
        // A timer on the window recomposes the page.
        fenetre.startTimer(0);
        QTRY_VERIFY(env.Existe("77.html"));
    }

    // The slider runs over the 1334 chapters; the buttons step it within
    // its range.
    void curseurChapitres_data()
    {
        QTest::addColumn<int>("livre");
        QTest::addColumn<int>("chapitre");
        QTest::addColumn<bool>("avance");
        QTest::addColumn<int>("livreApres");
        QTest::addColumn<int>("chapitreApres");
        QTest::newRow("back at the first chapter") << 1 << 1 << false << 1 << 1;
        QTest::newRow("forward at the last chapter") << 74 << 22 << true << 74 << 22;
        QTest::newRow("forward past a book's end") << 1 << 50 << true << 2 << 1;
        QTest::newRow("back past a book's start") << 19 << 1 << false << 18 << 42;
    }
    void curseurChapitres()
    {
        QFETCH(int, livre);
        QFETCH(int, chapitre);
        QFETCH(bool, avance);
        QFETCH(int, livreApres);
        QFETCH(int, chapitreApres);
        Environnement env;
        FenChapitre* fenetre = OuvrirFenChapitre(31, livre, chapitre, "111111111", 1, 1);
        QVERIFY(fenetre);
        QVERIFY(Effacer(fenetre));
        avance ? fenetre->Forward() : fenetre->Back();
        QCOMPARE(fenetre->Livre(), livreApres);
        QCOMPARE(fenetre->Chapitre(), chapitreApres);
        QCOMPARE(fenetre->PositionCurseur(), data::NumeroChapitre(livreApres, chapitreApres));
        // A step recomposes the page; a step that does not move leaves it.
        QCOMPARE(Existe(fenetre), livre != livreApres || chapitre != chapitreApres);
    }

    // Alt+R and Alt+V wrap over the installed versions, in version order.
    void versions_data()
    {
        QTest::addColumn<QList<int>>("installees");
        QTest::addColumn<int>("depart");
        QTest::addColumn<bool>("suivante");
        QTest::addColumn<int>("arrivee");
        QTest::newRow("previous") << QList<int>{20, 31, 60} << 31 << false << 20;
        QTest::newRow("previous wraps to the last") << QList<int>{20, 31, 60} << 20 << false << 60;
        QTest::newRow("next") << QList<int>{20, 31, 60} << 31 << true << 60;
        QTest::newRow("next wraps to the first") << QList<int>{20, 31, 60} << 60 << true << 20;
        QTest::newRow("not installed: next above it") << QList<int>{20, 31, 60} << 24 << true << 31;
        QTest::newRow("not installed: previous below it") << QList<int>{20, 31, 60} << 24 << false << 20;
        QTest::newRow("one version: next") << QList<int>{31} << 31 << true << 31;
        QTest::newRow("one version: previous") << QList<int>{31} << 31 << false << 31;
    }
    void versions()
    {
        QFETCH(QList<int>, installees);
        QFETCH(int, depart);
        QFETCH(bool, suivante);
        QFETCH(int, arrivee);
        Environnement env(installees);
        FenChapitre* fenetre = OuvrirFenChapitre(depart, 1, 1, "111111111", 1, 1);
        QVERIFY(fenetre);
        QVERIFY(Effacer(fenetre));
        suivante ? fenetre->VersionSuivante() : fenetre->VersionPrecedente();
        QCOMPARE(fenetre->Version(), arrivee);
        QCOMPARE(fenetre->ComboVersion()->currentIndex(), installees.indexOf(arrivee));
        // Only a change of version writes the page again, also when the
        // combo already showed the new version (the window's own version
        // was not installed).
        QCOMPARE(Existe(fenetre), arrivee != depart);
    }

    // The shortcuts are the window's own: they reach the window whose
    // subwindow is active.
    void raccourcis()
    {
        Environnement env({20, 31, 60});
        FenChapitre* fenetre = OuvrirFenChapitre(31, 1, 1, "111111111", 1, 1);
        // Wide enough for the whole tool bar: a button pushed into the tool
        // bar's overflow menu answers no shortcut.
        env.principale->resize(1600, 900);
        env.SousFenetres().first()->setGeometry(0, 0, 1500, 700);
        env.principale->activateWindow();
        zoneCentrale->setActiveSubWindow(env.SousFenetres().first());
        fenetre->ComboVersion()->setFocus();
        QVERIFY(QTest::qWaitForWindowActive(env.principale.get()));
        QTest::keyClick(fenetre->ComboVersion(), Qt::Key_V, Qt::AltModifier);
        QCOMPARE(fenetre->Version(), 60);
        // A button's shortcut clicks it with its short animation.
        QTest::keyClick(fenetre->ComboVersion(), Qt::Key_P, Qt::AltModifier);
        QTRY_COMPARE(fenetre->Chapitre(), 2);
        QTest::keyClick(fenetre->ComboVersion(), Qt::Key_M, Qt::AltModifier);
        QTRY_COMPARE(fenetre->Chapitre(), 1);
        QTest::keyClick(fenetre->ComboVersion(), Qt::Key_R, Qt::AltModifier);
        QCOMPARE(fenetre->Version(), 31);
    }

    // One user action composes and loads the page once; the load starts
    // within the action.
    void unChargementParAction_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("slider") << "slider";
        QTest::newRow("forward button") << "forward";
        QTest::newRow("version combo") << "combo";
        QTest::newRow("Alt+V") << "suivante";
        QTest::newRow("Alt+R onto the first item from a version not installed") << "precedente";
        QTest::newRow("Notes box") << "notes";
        QTest::newRow("display combo") << "affichage";
    }
    void unChargementParAction()
    {
        QFETCH(QString, action);
        Environnement env({20, 31, 60}, {26});
        FenChapitre* fenetre = OuvrirFenChapitre(action == "precedente" ? 24 : 31, 1, 1, "111111111", 1, 1);
        QSignalSpy premier(fenetre->Vue(), &QWebView::loadFinished);
        QTRY_COMPARE(premier.count(), 1);
        QSignalSpy chargements(fenetre->Vue(), &QWebView::loadStarted);
        if (action == "slider")
            fenetre->Curseur()->setValue(40);
        else if (action == "forward")
            fenetre->Forward();
        else if (action == "combo")
            fenetre->ComboVersion()->setCurrentIndex(2);
        else if (action == "suivante")
            fenetre->VersionSuivante();
        else if (action == "precedente")
            fenetre->VersionPrecedente();
        else if (action == "notes")
            fenetre->CaseNotes()->setChecked(false);
        else
            fenetre->ComboAffichage()->setCurrentIndex(4);
        QCOMPARE(chargements.count(), 1);
    }

    // "Notes personnelles" shows the user's notes (commentary 0), the first
    // commentary is display code 5; the separators show nothing new.
    void affichage()
    {
        Environnement env({31}, {26});
        FenChapitre* fenetre = OuvrirFenChapitre(31, 1, 1, "111111111", 1, 1);
        QCOMPARE(fenetre->ComboAffichage()->count(), 5);
        fenetre->ComboAffichage()->setCurrentIndex(2);
        QCOMPARE(fenetre->Affichage(), 3);
        QVERIFY(Page(fenetre).contains("Notes personnelles"));
        fenetre->ComboAffichage()->setCurrentIndex(4);
        QCOMPARE(fenetre->Affichage(), 5);
        QVERIFY(Page(fenetre).contains("Scofield"));
        QVERIFY(Effacer(fenetre));
        fenetre->ComboAffichage()->setCurrentIndex(3);
        QCOMPARE(fenetre->Affichage(), 4);
        QVERIFY(!Existe(fenetre));
    }

    // The Notes box sets options 3 and 4 together and records the box's
    // own state, 2 when ticked.
    void notes()
    {
        Environnement env;
        FenChapitre* fenetre = OuvrirFenChapitre(31, 1, 1, "111111111", 1, 0);
        QVERIFY(!fenetre->CaseNotes()->isChecked());
        QCOMPARE(fenetre->Filtre(), QByteArray("111001111"));
        fenetre->CaseNotes()->setChecked(true);
        QCOMPARE(fenetre->Notes(), 2);
        QCOMPARE(fenetre->Filtre(), QByteArray("111111111"));
        fenetre->CaseNotes()->setChecked(false);
        QCOMPARE(fenetre->Notes(), 0);
        QCOMPARE(fenetre->Filtre(), QByteArray("111001111"));
    }

    // The audio button plays the chapter's recording; moving the slider
    // stops it, a change of version does not; the flag follows the clicks.
    void audioChapitre()
    {
        Environnement env({20, 31});
        FenChapitre* fenetre = OuvrirFenChapitre(31, 19, 23, "111111111", 1, 1);
        fenetre->Audio();
        QVERIFY(fenetre->EnLecture());
        QCOMPARE(Fichiers(fenetre->ListeLecture()), QStringList{resDir + "/audio/PSA/023.mp3"});
        fenetre->VersionPrecedente();
        QVERIFY(fenetre->EnLecture());
        fenetre->Forward();
        QVERIFY(!fenetre->EnLecture());
        fenetre->Audio();
        QCOMPARE(Fichiers(fenetre->ListeLecture()), QStringList{resDir + "/audio/PSA/024.mp3"});
        fenetre->Audio();
        QVERIFY(!fenetre->EnLecture());
    }

    // The audio button opens only on an installed recording, follows the
    // chapter as it changes and says, when disabled, what is missing.
    void boutonAudioChapitre()
    {
        Environnement env;
        QVERIFY(Ecrire(resDir + "/audio/JHN/003.mp3", "ID3"));
        FenChapitre* fenetre = OuvrirFenChapitre(31, 51, 3, "111111111", 1, 1);
        QToolButton* bouton = fenetre->BoutonAudio();
        QVERIFY(bouton);
        QVERIFY(bouton->isEnabled());
        QCOMPARE(bouton->toolTip(), QString::fromUtf8("Écouter l'enregistrement : Jean 3"));
        fenetre->Forward();
        QVERIFY(!bouton->isEnabled());
        QCOMPARE(bouton->toolTip(), QString::fromUtf8("Enregistrement non installé : Jean 4"));
        fenetre->Back();
        QVERIFY(bouton->isEnabled());
        // Playing, it stops the recording whatever the chapter.
        bouton->click();
        QVERIFY(fenetre->EnLecture());
        QVERIFY(bouton->isEnabled());
        QCOMPARE(bouton->toolTip(), QString::fromUtf8("Arrêter l'enregistrement"));
        bouton->click();
        QVERIFY(!fenetre->EnLecture());
        // No recording at all: the chapter opens with the button disabled.
        FenChapitre* autre = OuvrirFenChapitre(31, 1, 1, "111111111", 1, 1);
        QVERIFY(!autre->BoutonAudio()->isEnabled());
        QCOMPARE(autre->BoutonAudio()->toolTip(), QString::fromUtf8("Enregistrement non installé : Genèse 1"));
        autre->BoutonAudio()->click();
        QVERIFY(!autre->EnLecture());
    }

    // A book window's button opens when one chapter of the book is
    // recorded.
    void boutonAudioLivre()
    {
        Environnement env;
        QVERIFY(Ecrire(resDir + "/audio/JHN/021.mp3", "ID3"));
        FenLivre* fenetre = OuvrirFenLivre(31, 51, "111111111", 1, 1);
        QVERIFY(fenetre->BoutonAudio()->isEnabled());
        fenetre->Forward();
        QVERIFY(!fenetre->BoutonAudio()->isEnabled());
        QCOMPARE(fenetre->BoutonAudio()->toolTip(), QString::fromUtf8("Aucun enregistrement installé : Actes"));
    }

    void audioLivre_data()
    {
        QTest::addColumn<int>("livre");
        QTest::addColumn<int>("nombre");
        QTest::addColumn<QString>("premier");
        QTest::addColumn<QString>("dernier");
        QTest::newRow("Psalms") << 19 << 150 << "/audio/PSA/001.mp3" << "/audio/PSA/150.mp3";
        QTest::newRow("one chapter") << 65 << 1 << "/audio/PHM/001.mp3" << "/audio/PHM/001.mp3";
    }
    void audioLivre()
    {
        QFETCH(int, livre);
        QFETCH(int, nombre);
        QFETCH(QString, premier);
        QFETCH(QString, dernier);
        Environnement env;
        FenLivre* fenetre = OuvrirFenLivre(31, livre, "111111111", 1, 1);
        fenetre->Audio();
        const QStringList fichiers = Fichiers(fenetre->ListeLecture());
        QCOMPARE(fichiers.size(), nombre);
        QCOMPARE(fichiers.first(), resDir + premier);
        QCOMPARE(fichiers.last(), resDir + dernier);
        QCOMPARE(fenetre->ListeLecture()->currentIndex(), 0);
        fenetre->Slider(livre == 74 ? 73 : livre + 1);
        QVERIFY(!fenetre->EnLecture());
    }

    // The book slider runs over the 74 books, held or not.
    void curseurLivres()
    {
        Environnement env;
        FenLivre* fenetre = OuvrirFenLivre(31, 1, "111111111", 1, 1);
        QCOMPARE(fenetre->windowTitle(), QString("King James Version (1769) Genèse"));
        fenetre->Back();
        QCOMPARE(fenetre->Livre(), 1);
        fenetre->Curseur()->setValue(39);
        fenetre->Forward();
        QCOMPARE(fenetre->Livre(), 40);
        fenetre->Curseur()->setValue(74);
        fenetre->Forward();
        QCOMPARE(fenetre->Livre(), 74);
    }

    // The verse window steps over the built-in versification.
    void pasDeVerset_data()
    {
        QTest::addColumn<QList<int>>("depart");
        QTest::addColumn<bool>("avance");
        QTest::addColumn<QList<int>>("arrivee");
        QTest::newRow("back at the first verse") << QList<int>{1, 1, 1} << false << QList<int>{1, 1, 1};
        QTest::newRow("forward at the last verse") << QList<int>{74, 22, 21} << true << QList<int>{74, 22, 21};
        QTest::newRow("forward to the next chapter") << QList<int>{1, 1, 31} << true << QList<int>{1, 2, 1};
        QTest::newRow("back to the previous chapter") << QList<int>{1, 2, 1} << false << QList<int>{1, 1, 31};
        QTest::newRow("forward into the deuterocanonical books") << QList<int>{39, 4, 6} << true << QList<int>{40, 1, 1};
        QTest::newRow("back out of the New Testament") << QList<int>{48, 1, 1} << false
                                                       << QList<int>{47, 1, data::NombreVersets(47, 1)};
    }
    void pasDeVerset()
    {
        QFETCH(QList<int>, depart);
        QFETCH(bool, avance);
        QFETCH(QList<int>, arrivee);
        Environnement env;
        FenVerset* fenetre = OuvrirFenVerset(31, depart[0], depart[1], depart[2], "111111111", 1, 1);
        QVERIFY(Effacer(fenetre));
        avance ? fenetre->Forward() : fenetre->Back();
        QCOMPARE((QList<int>{fenetre->Livre(), fenetre->Chapitre(), fenetre->Verset()}), arrivee);
        // The page is composed again, also when the position stays.
        QVERIFY(Existe(fenetre));
    }

    // The copies hold the text as the module stores it, under their copy
    // header, whatever the window shows; nothing read, nothing said.
    void copies()
    {
        Environnement env;
        QClipboard* pressePapiers = QGuiApplication::clipboard();

        FenChapitre* chapitre = OuvrirFenChapitre(31, 1, 1, "000000000", 3, 0);
        pressePapiers->clear();
        chapitre->Copier();
        QVERIFY(pressePapiers->text().startsWith(QString::fromUtf8("<<<King James Version (1769) – Genèse 1>>>\n")));
        QVERIFY(pressePapiers->text().contains("Au commencement"));
        QCOMPARE(env.messages.takeLast(), QString::fromUtf8("CHAPITRE COPIÉ DANS LE PRESSE-PAPIERS !"));

        FenVerset* verset = OuvrirFenVerset(31, 1, 1, 3, "111111111", 1, 1);
        verset->Copier();
        QVERIFY(pressePapiers->text().startsWith(QString::fromUtf8("<<<King James Version (1769) – Genèse 1.3>>>\n")));
        QVERIFY(pressePapiers->text().contains(QString::fromUtf8("Que la lumière soit")));
        QCOMPARE(env.messages.takeLast(), QString::fromUtf8("VERSET COPIÉ DANS LE PRESSE-PAPIERS !"));

        FenLivre* livre = OuvrirFenLivre(31, 73, "111111111", 1, 1);
        livre->Copier();
        QVERIFY(pressePapiers->text().startsWith(QString::fromUtf8("<<<King James Version (1769) – Jude>>>\n")));
        QCOMPARE(env.messages.takeLast(), QString::fromUtf8("LIVRE COPIÉ DANS LE PRESSE-PAPIERS !"));

        // A chapter the module lacks: said, and the clipboard as it was.
        pressePapiers->setText("avant");
        chapitre->Curseur()->setValue(3);
        chapitre->Copier();
        QCOMPARE(pressePapiers->text(), QString("avant"));
        QCOMPARE(env.messages, QStringList{QString::fromUtf8("LA BIBLE « King James Version (1769) » NE CONTIENT PAS "
                                                             "LE CHAPITRE « Genèse 3 » !")});
    }

    // Each window's tool bar, in order; the button before the print button
    // copies the window's text.
    void barreOutils_data()
    {
        QTest::addColumn<QString>("genre");
        QTest::addColumn<QStringList>("classes");
        QTest::addColumn<QString>("message");
        const QStringList avecCurseur{"QComboBox",   "QComboBox",   "QCheckBox",   "QToolButton", "QSlider",
                                      "QToolButton", "QToolButton", "QToolButton", "QToolButton"};
        QTest::newRow("chapter") << "chapitre" << avecCurseur
                                 << QString::fromUtf8("CHAPITRE COPIÉ DANS LE PRESSE-PAPIERS !");
        QTest::newRow("book") << "livre" << avecCurseur << QString::fromUtf8("LIVRE COPIÉ DANS LE PRESSE-PAPIERS !");
        QTest::newRow("verse") << "verset"
                               << QStringList{"QComboBox",   "QComboBox",   "QCheckBox",  "QToolButton",
                                              "QToolButton", "QToolButton", "QToolButton"}
                               << QString::fromUtf8("VERSET COPIÉ DANS LE PRESSE-PAPIERS !");
    }
    void barreOutils()
    {
        QFETCH(QString, genre);
        QFETCH(QStringList, classes);
        QFETCH(QString, message);
        Environnement env;
        FenLecture* fenetre = nullptr;
        if (genre == QLatin1String("chapitre"))
            fenetre = OuvrirFenChapitre(31, 1, 1, "111111111", 1, 1);
        else if (genre == QLatin1String("livre"))
            fenetre = OuvrirFenLivre(31, 1, "111111111", 1, 1);
        else
            fenetre = OuvrirFenVerset(31, 1, 1, 3, "111111111", 1, 1);
        QVERIFY(fenetre);
        const QToolBar* barre = fenetre->findChild<QToolBar*>();
        QVERIFY(barre);
        QCOMPARE(barre->windowTitle(), QString("barre d'outils"));
        QStringList trouvees;
        QList<QWidget*> widgets;
        for (QAction* action : barre->actions()) {
            if (QWidget* w = barre->widgetForAction(action)) {
                trouvees << QString::fromLatin1(w->metaObject()->className());
                widgets << w;
            }
        }
        QCOMPARE(trouvees, classes);
        QGuiApplication::clipboard()->clear();
        qobject_cast<QToolButton*>(widgets.at(widgets.size() - 2))->click();
        QCOMPARE(env.messages, QStringList{message});
        QVERIFY(!QGuiApplication::clipboard()->text().isEmpty());
    }

    // Printing goes through the dialog "Impression"; the page prints on the
    // printer it was given.
    void impression()
    {
        Environnement env;
        FenChapitre* fenetre = OuvrirFenChapitre(31, 1, 1, "111111111", 1, 1);
        QTRY_VERIFY(!fenetre->Vue()->title().isEmpty());
        QCOMPARE(TitreDialogueImpression([fenetre] { fenetre->Imprimer(); }), QString("Impression"));

        const QByteArray pdf = ImprimerEnPdf(fenetre, env.dossier.path() + "/page.pdf");
        QVERIFY(pdf.startsWith("%PDF-"));
        QVERIFY(pdf.size() > 1000);
    }

    // The page title names the window; the first one selects it in the
    // main window's list.
    void titres()
    {
        Environnement env;
        FenChapitre* fenetre = OuvrirFenChapitre(31, 19, 23, "111111111", 1, 1);
        QTRY_COMPARE(fenetre->windowTitle(), QString("Psaumes 23 (King James Version (1769)) (chapitre)"));
        QCOMPARE(env.principale->ListeFenetres()->currentText(), fenetre->windowTitle());
        fenetre->Forward();
        QTRY_COMPARE(fenetre->windowTitle(), QString("Psaumes 24 (King James Version (1769)) (chapitre)"));
    }

    // A page that cannot be written (a full disk): the window still opens,
    // on an empty view under its own title, never the view's error page
    // titled "Error opening" and the page's absolute path; and when the
    // disk has room again, paging shows the text.
    void pageNonEcrite()
    {
        Environnement env;
        FenChapitre* fenetre = nullptr;
        {
            LimiteTailleFichiers plein(0);
            QVERIFY(plein.active);
            fenetre = OuvrirFenChapitre(31, 19, 23, "111111111", 1, 1);
        }
        QVERIFY(fenetre);
        QVERIFY(!Existe(fenetre));
        const QString titre("King James Version (1769) Psaumes 23");
        QTRY_COMPARE(fenetre->Vue()->title(), titre);
        QTest::qWait(300);
        QCOMPARE(fenetre->Vue()->title(), titre);
        QCOMPARE(fenetre->windowTitle(), titre);
        QCOMPARE(env.messages, QStringList{outils::MessageEcritureImpossible()});

        fenetre->Forward();
        QTRY_COMPARE(fenetre->windowTitle(), QString("Psaumes 24 (King James Version (1769)) (chapitre)"));
    }

    // A change of font reaches the combos and the Notes box.
    void police()
    {
        Environnement env;
        FenChapitre* fenetre = OuvrirFenChapitre(31, 1, 1, "111111111", 1, 1);
        const QString avant = fenetre->ComboVersion()->font().family();
        selections.selectedPolice = selections.selectedPolice == 1 ? 2 : 1;
        bureau::UpdatePolices();
        QVERIFY(fenetre->ComboVersion()->font().family() != avant);
        QCOMPARE(fenetre->CaseNotes()->font(), fenetre->ComboVersion()->font());
        QCOMPARE(fenetre->ComboAffichage()->font(), fenetre->ComboVersion()->font());
    }
};

QTEST_MAIN(TestFenetresLecture)
#include "tst_fenetreslecture.moc"
