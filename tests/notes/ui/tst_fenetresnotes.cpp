// The note windows in the running program: opened from their menu entries,
// the verse popup and their records; a saved note and a new mark showing at
// once in an open chapter window; the rendered note moving from verse to
// verse, copied and reopened; the preview of unsaved text; the address book
// and the notebook from the "Script" menu.

#include "windows/reading/environnement.h"
#include "sousfenetres_test.h"

#include "desktop/enregistrements.h"
#include "desktop/restauration.h"
#include "model/livres.h"
#include "notes/notes.h"
#include "notes/ui/fenadresses.h"
#include "notes/ui/fencarnetnotes.h"
#include "notes/ui/fennote.h"
#include "notes/ui/fennotehtml.h"
#include "notes/ui/listesposition.h"
#include "windows/reading/dialcommentaires.h"
#include "windows/reading/fenchapitre.h"
#include "windows/reading/traiterlien.h"

#include <QAction>
#include <QClipboard>
#include <QLineEdit>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

namespace {

const bool aucunCommentaire[30] = {};

QByteArray PageDe(const FenLecture* f)
{
    return Lire(resDir + QLatin1Char('/') + f->Page());
}

void Declencher(FenPrincipale* principale, const char* commande)
{
    const QList<QAction*> actions = principale->Actions(QString::fromLatin1(commande));
    QVERIFY(!actions.isEmpty());
    QVERIFY(actions.first()->isEnabled());
    actions.first()->trigger();
}

DialCommentaires* Popup(int verset)
{
    auto* popup = new DialCommentaires(31, 1, 1, verset, aucunCommentaire);
    popup->show();
    return popup;
}

} // namespace

class TestFenetresNotes : public QObject
{
    Q_OBJECT
private slots:
    void init() { QApplication::clipboard()->clear(); }

    void menuNotesPersonnelles();
    void texteAuClavier_data();
    void texteAuClavier();
    void sauvegardeRecomposeLesPages();
    void popupNoteEtMarques();
    void marqueRateeDite();
    void noteHTMLDeplacements();
    void noteHTMLCopieEtFermeture();
    void noteHTMLRegistrePlein();
    void apercu();
    void enregistrements_data();
    void enregistrements();
    void carnetsDuMenu();
    void adresseSiteInternet();
};

void TestFenetresNotes::menuNotesPersonnelles()
{
    Environnement env;
    selections.selectedLivreNote = 19;
    selections.selectedChapitreNote = 23;
    selections.selectedVersetNote = 4;
    const int numero = num_fenetre;
    Declencher(env.principale.get(), "NotesPersonnelles");
    QCOMPARE(SousFenetresDe<FenNote>().size(), 1);
    FenNote* f = SousFenetresDe<FenNote>().first();
    QCOMPARE(f->windowTitle(), QString("Psaumes 23.4 (note)"));
    QCOMPARE(f->Numero(), numero);
    QCOMPARE(num_fenetre, numero + 1);
    // Each use opens one more editor.
    Declencher(env.principale.get(), "NotesPersonnelles");
    QCOMPARE(SousFenetresDe<FenNote>().size(), 2);
}

void TestFenetresNotes::texteAuClavier_data()
{
    QTest::addColumn<QString>("ouverture");
    QTest::newRow("menu") << "menu";
    QTest::newRow("popup du verset") << "popup";
    QTest::newRow("enregistrement") << "enregistrement";
}

// However the editor opens, the keyboard is in its text: a note typed at
// once is the note, where the letters went to the book list, "Nombres"
// choosing a book and moving the editor to Nombres 1.1.
void TestFenetresNotes::texteAuClavier()
{
    QFETCH(QString, ouverture);
    Environnement env;
    QApplication::setActiveWindow(env.principale.get());
    QVERIFY(QTest::qWaitForWindowActive(env.principale.get()));
    selections.selectedLivreNote = 1;
    selections.selectedChapitreNote = 1;
    selections.selectedVersetNote = 3;
    if (ouverture == "menu") {
        Declencher(env.principale.get(), "NotesPersonnelles");
    } else if (ouverture == "popup") {
        QPointer<DialCommentaires> popup = Popup(3);
        popup->Bouton("Éditer la note personnelle")->click();
        QTRY_VERIFY(!popup);
        QApplication::setActiveWindow(env.principale.get());
    } else {
        bureau::AfficherFichier(bureau::EnregistrementNote("note", 1, 1, 3));
    }
    QCOMPARE(SousFenetresDe<FenNote>().size(), 1);
    FenNote* f = SousFenetresDe<FenNote>().first();
    QVERIFY(QTest::qWaitForWindowActive(env.principale.get()));
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f->Editeur()));
    QTest::keyClicks(QApplication::focusWidget(), "Nombres");
    QCOMPARE(f->Editeur()->toPlainText(), QString("Nombres"));
    QCOMPARE(f->windowTitle(), QString("Genèse 1.3 (note)"));
    QCOMPARE(f->Listes()->Livres()->currentIndex(), 0);
}

// A note saved in the editor and a mark set from the popup show at once in
// an open chapter window: the tick after the verse number, the colour.
void TestFenetresNotes::sauvegardeRecomposeLesPages()
{
    Environnement env;
    FenChapitre* chapitre = OuvrirFenChapitre(31, 1, 1, "111111111", 1, 1);
    QVERIFY(chapitre);
    QVERIFY(!PageDe(chapitre).contains("\xE2\x9C\x93"));
    FenNote* editeur = OuvrirFenNote(1, 1, 2);
    editeur->Editeur()->setPlainText("<b>l'abîme</b>");
    QVERIFY(editeur->Sauvegarder());
    QCOMPARE(env.messages, QStringList{"NOTE SAUVEGARDÉE !"});
    QVERIFY(PageDe(chapitre).contains("<span class=\"vn\">2</span></a> \xE2\x9C\x93"));

    Popup(3)->Bouton("Surligner le verset en vert")->click();
    Popup(1)->Bouton("Surligner le verset en bleu")->click();
    QCOMPARE(note::LireChapitreMarques(1, 1), QByteArray("<c v=\"1\"/>4\n<c v=\"3\"/>3\n"));
    QVERIFY(PageDe(chapitre).contains("#80FF80"));
    QVERIFY(PageDe(chapitre).contains("#00BFFF"));
    // The remove button shows only on a marked verse, and clears it.
    QVERIFY(!Popup(2)->Bouton("Supprimer le surlignage du verset"));
    Popup(3)->Bouton("Supprimer le surlignage du verset")->click();
    QVERIFY(!PageDe(chapitre).contains("#80FF80"));
    QCOMPARE(note::LireChapitreMarques(1, 1), QByteArray("<c v=\"1\"/>4\n"));

    // A note shown where a commentary would stand: display code 3.
    FenChapitre* notes = OuvrirFenChapitre(31, 1, 1, "111111111", 3, 1);
    QVERIFY(PageDe(notes).contains("l'abîme"));
}

void TestFenetresNotes::popupNoteEtMarques()
{
    Environnement env;
    QVERIFY(note::EcrireNote(1, 1, 3, "lumière"));
    const int numero = num_fenetre;
    QPointer<DialCommentaires> popup = Popup(3);
    popup->Bouton("Éditer la note personnelle")->click();
    QTRY_VERIFY(!popup);
    QCOMPARE(SousFenetresDe<FenNote>().size(), 1);
    QCOMPARE(SousFenetresDe<FenNote>().first()->Editeur()->toPlainText(), QString("lumière"));
    QCOMPARE(SousFenetresDe<FenNote>().first()->Numero(), numero);

    popup = Popup(3);
    popup->Bouton("Afficher la note personnelle en HTML")->click();
    QTRY_VERIFY(!popup);
    QCOMPARE(SousFenetresDe<FenNoteHTML>().size(), 1);
    FenNoteHTML* rendue = SousFenetresDe<FenNoteHTML>().first();
    QCOMPARE(fen_note_html[rendue->Emplacement()].data(), static_cast<QObject*>(rendue));
    QVERIFY(PageDe(rendue).contains("<body>\nlumière\n\n</body>"));
    QTRY_COMPARE(rendue->windowTitle(), QString("Genèse 1.3 (note HTML)"));
}

// A mark that cannot be stored is said, with which file and why, and the
// marks file keeps its content.
void TestFenetresNotes::marqueRateeDite()
{
    Environnement env;
    QVERIFY(note::EcrireMarque(1, 1, 1, "2"));
    const QString chemin = vm3Dir + "/marques/GEN/001.html";
    const QString cible = env.dossier.path() + "/cible";
    QVERIFY(Ecrire(cible, "<c v=\"1\"/>2\n"));
    QVERIFY(QFile::remove(chemin));
    QVERIFY(QFile::link(cible, chemin));
    Popup(3)->Bouton("Surligner le verset en jaune")->click();
    QCOMPARE(env.messages, QStringList{"PROBLÈME DE SAUVEGARDE DU SURLIGNAGE !<br>« " + QDir::cleanPath(chemin)
                                       + " » : un lien symbolique est à sa place, qui n'est pas suivi"});
    QCOMPARE(Lire(cible), QByteArray("<c v=\"1\"/>2\n"));
}

void TestFenetresNotes::noteHTMLDeplacements()
{
    Environnement env;
    QVERIFY(note::EcrireNote(1, 2, 1, "chapitre deux"));
    QVERIFY(note::EcrireNote(2, 1, 1, "Exode"));
    QVERIFY(note::EcrireNote(1, 50, 26, "fin de la Genèse"));
    FenNoteHTML* f = OuvrirFenNoteHTML(1, 1, 31);
    QVERIFY(f);
    // Forward from the chapter's last verse: verse 1 of the next chapter.
    f->Forward();
    QCOMPARE((QList<int>{f->Livre(), f->Chapitre(), f->Verset()}), (QList<int>{1, 2, 1}));
    QCOMPARE(f->Listes()->Versets()->count(), data::NombreVersets(1, 2));
    QVERIFY(PageDe(f).contains("chapitre deux"));
    // A book choice: chapter 1, verse 1 of that book.
    f->Listes()->Livres()->setCurrentIndex(1);
    QCOMPARE((QList<int>{f->Livre(), f->Chapitre(), f->Verset()}), (QList<int>{2, 1, 1}));
    QCOMPARE(f->Listes()->Chapitres()->count(), data::NombreChapitres(2));
    QVERIFY(PageDe(f).contains("Exode"));
    // Back from 1.1 of a book: the last verse of the book before.
    f->Back();
    QCOMPARE((QList<int>{f->Livre(), f->Chapitre(), f->Verset()}), (QList<int>{1, 50, 26}));
    QCOMPARE(f->Listes()->Chapitres()->currentIndex(), 49);
    QVERIFY(PageDe(f).contains("fin de la Genèse"));
    // A chapter choice: its verse 1; a verse without a note: an empty body.
    f->Listes()->Chapitres()->setCurrentIndex(2);
    QCOMPARE((QList<int>{f->Chapitre(), f->Verset()}), (QList<int>{3, 1}));
    QVERIFY(PageDe(f).contains("<body>\n\n</body>"));
    // At the very start back changes nothing.
    FenNoteHTML* debut = OuvrirFenNoteHTML(1, 0, 99);
    QCOMPARE((QList<int>{debut->Chapitre(), debut->Verset()}), (QList<int>{1, 1}));
    debut->Back();
    QCOMPARE((QList<int>{debut->Livre(), debut->Chapitre(), debut->Verset()}), (QList<int>{1, 1, 1}));
}

void TestFenetresNotes::noteHTMLCopieEtFermeture()
{
    Environnement env;
    QVERIFY(note::EcrireNote(51, 3, 16, "<p>Car Dieu a tant aimé</p>"));
    FenNoteHTML* f = OuvrirFenNoteHTML(51, 3, 16);
    f->Copier();
    QVERIFY(QApplication::clipboard()->text().startsWith("<<<Note Jean 3.16>>>\nCar Dieu a tant aimé"));
    QCOMPARE(env.messages, QStringList{"NOTE COPIÉE DANS LE PRESSE-PAPIERS !"});
    // A verse without a note copies nothing.
    f->Forward();
    env.messages.clear();
    QApplication::clipboard()->clear();
    f->Copier();
    QCOMPARE(env.messages, QStringList());
    QVERIFY(QApplication::clipboard()->text().isEmpty());

    const int emplacement = f->Emplacement();
    const QString page = f->Page();
    QVERIFY(f->close());
    QVERIFY(!fen_note_html[emplacement]);
    QVERIFY(!env.Existe(page));
    QCOMPARE((QList<int>{selections.selectedLivreNoteHTML, selections.selectedChapitreNoteHTML,
                         selections.selectedVersetNoteHTML}),
             (QList<int>{51, 3, 17}));
    // The menu entry opens there next.
    Declencher(env.principale.get(), "NotesPersonnellesHTML");
    QCOMPARE(SousFenetresDe<FenNoteHTML>().last()->Verset(), 17);
}

void TestFenetresNotes::noteHTMLRegistrePlein()
{
    Environnement env;
    QVector<QObject*> remplissage;
    for (int i = 0; i < bureau::NombreEmplacements; ++i) {
        remplissage << new QObject;
        fen_note_html[i] = remplissage.last();
    }
    const int numero = num_fenetre;
    QVERIFY(!OuvrirFenNoteHTML(1, 1, 1));
    QCOMPARE(env.messages, QStringList{"DÉPASSEMENT NOMBRE DE FENÊTRES !"});
    QCOMPARE(num_fenetre, numero);
    qDeleteAll(remplissage);
}

// The preview shows the editor's text as it stands, saved or not, and the
// editor still counts it as unsaved.
void TestFenetresNotes::apercu()
{
    Environnement env;
    FenNote* editeur = OuvrirFenNote(1, 1, 1);
    editeur->Editeur()->setPlainText("<i>pas encore sauvée</i>");
    editeur->VisualiserHTML();
    QCOMPARE(SousFenetresDe<FenNoteHTMLNavigation>().size(), 1);
    FenNoteHTMLNavigation* apercu = SousFenetresDe<FenNoteHTMLNavigation>().first();
    QVERIFY(PageDe(apercu).contains("<i>pas encore sauvée</i>"));
    QVERIFY(editeur->Modifie());
    QVERIFY(note::LireNote(1, 1, 1).isNull());
    QCOMPARE(apercu->Historique().Courant(), 1);
    apercu->Back();
    QCOMPARE(apercu->Historique().Courant(), 1);
    apercu->Forward();
    QCOMPARE(apercu->Historique().Courant(), 1);
    apercu->Copier();
    QVERIFY(QApplication::clipboard()->text().contains("pas encore sauvée"));
    const QString page = apercu->Page();
    QVERIFY(apercu->close());
    QVERIFY(!env.Existe(page));
}

void TestFenetresNotes::enregistrements_data()
{
    QTest::addColumn<QString>("genre");
    QTest::addColumn<bool>("note");
    QTest::addColumn<bool>("ouvre");
    QTest::newRow("note") << "note" << false << true;
    QTest::newRow("note_html") << "note_html" << false << true;
    QTest::newRow("note_html_navigation sans note") << "note_html_navigation" << false << false;
    QTest::newRow("note_html_navigation") << "note_html_navigation" << true << true;
}

// A window of each kind writes its record at the end of the program, and
// the record reopens it at the same verse and place.
void TestFenetresNotes::enregistrements()
{
    QFETCH(QString, genre);
    QFETCH(bool, note);
    QFETCH(bool, ouvre);
    Environnement env;
    if (note)
        QVERIFY(note::EcrireNote(19, 119, 105, "lampe"));
    const QByteArray enregistrement = bureau::EnregistrementNote(genre.toLatin1().constData(), 19, 119, 105)
        + "<x>10</x>\n<y>20</y>\n<width>500</width>\n<height>300</height>\n";
    bureau::AfficherFichier(enregistrement);
    const QList<QMdiSubWindow*> fenetres = env.SousFenetres();
    QCOMPARE(fenetres.size(), ouvre ? 1 : 0);
    if (!ouvre)
        return;
    QCOMPARE(fenetres.first()->geometry(), QRect(10, 20, 500, 300));
    auto* f = qobject_cast<FenLecture*>(fenetres.first()->widget());
    QVERIFY(f);
    // The main window's window list names the reopened window, even when it
    // is the only one.
    QTRY_COMPARE(env.principale->ListeFenetres()->findText(f->windowTitle()), 0);
    closeWindows = true;
    QVERIFY(f->close());
    QCOMPARE(env.Lire(QString::number(f->Numero()) + ".xml"), enregistrement);
    closeWindows = false;
}

void TestFenetresNotes::carnetsDuMenu()
{
    Environnement env;
    FenPrincipale* p = env.principale.get();
    p->setGeometry(100, 50, 800, 500);
    Declencher(p, "CarnetAdresses");
    QList<FenAdresses*> adresses = env.Fenetres<FenAdresses>();
    QCOMPARE(adresses.size(), 1);
    // Centred over the main window, as far as the screen allows.
    const QRect ecran = QGuiApplication::primaryScreen()->availableGeometry();
    auto centre = [&](QWidget* w, const QPoint& attendu) {
        QVERIFY(ecran.contains(w->frameGeometry()));
        const QPoint ecart = w->frameGeometry().center() - attendu;
        // A window too big to be centred there is pushed against an edge,
        // leaving room for borders and a title bar.
        const QRect cadre = w->frameGeometry();
        const int titre = w->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, w) + 4;
        const QRect interieur = ecran.adjusted(4, titre, -4, -4);
        QVERIFY2(ecart.manhattanLength() <= 4 || cadre.left() <= interieur.left() || cadre.top() <= interieur.top()
                     || cadre.right() >= interieur.right() || cadre.bottom() >= interieur.bottom(),
                 qPrintable(QString("%1 %2").arg(ecart.x()).arg(ecart.y())));
    };
    centre(adresses.first(), p->frameGeometry().center());
    Declencher(p, "CarnetNotes");
    QCOMPARE(env.Fenetres<FenCarnetNotes>().size(), 1);
    centre(env.Fenetres<FenCarnetNotes>().first(), p->frameGeometry().center());
    // However small the screen, no label, field or button is squeezed
    // below the size that shows it whole (smaller fonts or a scroll area
    // make the room), once the layouts have caught up with the fonts.
    QCoreApplication::processEvents();
    for (QWidget* carnet : {static_cast<QWidget*>(adresses.first()),
                            static_cast<QWidget*>(env.Fenetres<FenCarnetNotes>().first())}) {
        for (QWidget* w : carnet->findChildren<QWidget*>()) {
            if (!qobject_cast<QLabel*>(w) && !qobject_cast<QLineEdit*>(w) && !qobject_cast<QPushButton*>(w))
                continue;
            // A field needs the height of a line of its text; a label or a
            // button its whole text.
            const QSize minimum = qobject_cast<QLineEdit*>(w) ? QSize(0, w->fontMetrics().height())
                                                              : w->minimumSizeHint();
            QVERIFY2(w->width() >= minimum.width() && w->height() >= minimum.height(),
                     qPrintable(QString("%1 %2: %3x%4 < %5x%6")
                                    .arg(carnet->windowTitle(), w->metaObject()->className())
                                    .arg(w->width()).arg(w->height())
                                    .arg(minimum.width()).arg(minimum.height())));
        }
    }
    // A record of kind "adresses" opens one more, centred on the screen.
    largeur_ecran = ecran.width();
    hauteur_ecran = ecran.height();
    bureau::AfficherFichier("<fenetre>adresses</fenetre>\n<x>5</x>\n");
    QList<FenAdresses*> toutes = env.Fenetres<FenAdresses>();
    QCOMPARE(toutes.size(), 2);
    toutes.removeOne(adresses.first());
    centre(toutes.first(), QPoint(largeur_ecran / 2, hauteur_ecran / 2));
}

void TestFenetresNotes::adresseSiteInternet()
{
    Environnement env;
    QStringList ouvertes;
    lien::Fabriques().web = [&](const QUrl& url, int) {
        ouvertes << url.toString();
        return new QWidget;
    };
    auto* carnet = new FenAdresses(nullptr);
    carnet->show();
    QPushButton* site = carnet->Bouton("Aller au site Internet");
    QVERIFY(site->isEnabled());
    site->click();
    QCOMPARE(ouvertes, QStringList());
    qobject_cast<QLineEdit*>(carnet->Champs().at(11))->setText("exemple.fr/page");
    site->click();
    qobject_cast<QLineEdit*>(carnet->Champs().at(11))->setText("https://exemple.fr");
    site->click();
    QCOMPARE(ouvertes, (QStringList{"http://exemple.fr/page", "https://exemple.fr"}));
    // Its record is written before the window opens.
    QVERIFY(env.Lire(QString::number(num_fenetre - 1) + ".xml").contains("https://exemple.fr"));
    lien::Fabriques().web = nullptr;
}

QTEST_MAIN(TestFenetresNotes)
#include "tst_fenetresnotes.moc"
