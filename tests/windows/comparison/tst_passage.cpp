// Passages: the passage dialog keeps the passage in order as the user
// chooses it; the passage window's display choices, copy and record.

#include "windows/reading/environnement.h"

#include "desktop/restauration.h"
#include "model/livres.h"
#include "windows/comparison/dialpassage.h"
#include "windows/comparison/fenpassage.h"
#include "windows/reading/dialselection.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStandardItemModel>

namespace {

QByteArray Page(const FenLecture* fenetre)
{
    return Lire(resDir + QLatin1Char('/') + fenetre->Page());
}

QString Passage()
{
    return QString("%1 %2.%3-%4.%5")
        .arg(selections.selectedLivre)
        .arg(selections.selectedChapitre)
        .arg(selections.selectedVerset)
        .arg(selections.selectedChapitre2)
        .arg(selections.selectedVerset2);
}

QString Combos(const DialPassage& d)
{
    return QString("%1.%2-%3.%4")
        .arg(d.ComboChapitre1()->currentText(), d.ComboVerset1()->currentText(), d.ComboChapitre2()->currentText(),
             d.ComboVerset2()->currentText());
}

// The passage of the current selections, as another dialog leaves them.
void Choisir(int livre, int chapitre1, int verset1, int chapitre2, int verset2)
{
    selections.selectedLivre = livre;
    selections.selectedChapitre = chapitre1;
    selections.selectedVerset = verset1;
    selections.selectedChapitre2 = chapitre2;
    selections.selectedVerset2 = verset2;
}

bool Actif(QComboBox* combo, int position)
{
    const auto* modele = qobject_cast<QStandardItemModel*>(combo->model());
    return modele && modele->item(position) && modele->item(position)->isEnabled();
}

} // namespace

class TestPassage : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { closeWindows = false; }

    // The presets come from the current selections.
    void presets()
    {
        Environnement env({31});
        Choisir(1, 3, 4, 5, 6);
        DialPassage dialogue;
        QCOMPARE(dialogue.windowTitle(), QString("Afficher un passage biblique"));
        QCOMPARE(Combos(dialogue), QString("3.4-5.6"));
        QCOMPARE(dialogue.ComboChapitre1()->count(), 50);
        QCOMPARE(dialogue.ComboVerset1()->count(), 24);
        QCOMPARE(dialogue.ComboVerset2()->count(), 32);
        // A chapter past the book comes back to 1, stored.
        selections.selectedChapitre = 60;
        DialPassage autre;
        QCOMPARE(selections.selectedChapitre, 1);
        QCOMPARE(autre.ComboChapitre1()->currentIndex(), 0);
    }

    // A passage left out of order by the current selections (another
    // dialog moved the first chapter or verse alone) opens in order: the
    // end follows the start as it does a change made in the dialog, and the
    // selections follow.
    void ouvertureEnOrdre_data()
    {
        QTest::addColumn<int>("livre");
        QTest::addColumn<QList<int>>("selection");
        QTest::addColumn<QString>("attendu");
        // Malachi 3 and Genesis 3 have 24 verses.
        QTest::newRow("chapitre 2 avant le chapitre 1") << 39 << QList<int>{3, 1, 1, 1} << "3.1-3.24";
        QTest::newRow("même chapitre, verset 2 avant le verset 1") << 1 << QList<int>{3, 10, 3, 4} << "3.10-3.10";
        QTest::newRow("chapitre 2 avant, verset 2 après") << 1 << QList<int>{3, 4, 2, 20} << "3.4-3.24";
        QTest::newRow("en ordre, laissé") << 1 << QList<int>{3, 4, 5, 6} << "3.4-5.6";
        QTest::newRow("un seul verset, laissé") << 1 << QList<int>{3, 4, 3, 4} << "3.4-3.4";
        // A verse past its chapter comes back to 1 first.
        QTest::newRow("verset 2 hors du chapitre") << 1 << QList<int>{3, 4, 3, 90} << "3.4-3.4";
    }
    void ouvertureEnOrdre()
    {
        QFETCH(int, livre);
        QFETCH(QList<int>, selection);
        QFETCH(QString, attendu);
        Environnement env({31});
        Choisir(livre, selection.at(0), selection.at(1), selection.at(2), selection.at(3));
        DialPassage dialogue;
        QCOMPARE(Combos(dialogue), attendu);
        QCOMPARE(Passage(), QString::number(livre) + QLatin1Char(' ') + attendu);
        QCOMPARE(dialogue.ComboVerset2()->count(),
                 data::NombreVersets(livre, dialogue.ComboChapitre2()->currentIndex() + 1));
    }

    // The road of the fault: a passage chosen, then the chapter dialog
    // moves to a later chapter; the passage dialog opens on that chapter,
    // whole, and "Afficher" opens its text.
    void apresLeDialogueDeChapitre()
    {
        Environnement env({31});
        Choisir(1, 1, 5, 1, 10);
        {
            QPointer<QWidget> chapitre;
            env.principale->Actions("AfficherChapitre").first()->trigger();
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (w->isVisible() && w->windowTitle() == QLatin1String("Afficher la Bible par chapitre"))
                    chapitre = w;
            }
            QVERIFY(chapitre);
            auto* dialogue = qobject_cast<DialSelectionChapitre*>(chapitre.data());
            QVERIFY(dialogue);
            dialogue->ComboChapitre()->setCurrentIndex(1);
            dialogue->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        QCOMPARE(Passage(), QString("1 2.1-1.10"));
        QPointer<DialPassage> d = new DialPassage;
        d->setAttribute(Qt::WA_DeleteOnClose);
        d->show();
        QCOMPARE(Combos(*d), QString("2.1-2.25"));
        QCOMPARE(Passage(), QString("1 2.1-2.25"));
        d->BoutonAfficher()->click();
        QCOMPARE(env.messages, QStringList());
        FenPassage* f = env.FenetreSeule<FenPassage>();
        QVERIFY(f);
        QCOMPARE(QString("%1.%2-%3.%4").arg(f->Chapitre1()).arg(f->Verset1()).arg(f->Chapitre2()).arg(f->Verset2()),
                 QString("2.1-2.25"));
        QVERIFY(Page(f).contains("<h1>Genèse 2.1-25</h1>"));
        QVERIFY(Page(f).contains("Ainsi furent achevés"));
        QTRY_VERIFY(!d);
    }

    // A passage that is still not in order when "Afficher" is pressed (no
    // book, an end set before the start behind the slots' back) is refused
    // with the message the reference field gives; no window opens and the
    // dialog stays for the user to mend it.
    void afficherRefuse_data()
    {
        QTest::addColumn<int>("livre");
        QTest::addColumn<QList<int>>("indexes");
        QTest::addColumn<QString>("message");
        QTest::newRow("chapitres à l'envers") << 1 << QList<int>{2, 0, 0, 0}
                                             << QString::fromUtf8("PREMIER NUMÉRO DE CHAPITRE SUPÉRIEUR AU DEUXIÈME !");
        QTest::newRow("versets à l'envers") << 1 << QList<int>{2, 9, 2, 3}
                                           << QString::fromUtf8("PREMIER NUMÉRO DE VERSET SUPÉRIEUR AU DEUXIÈME !");
        QTest::newRow("aucun livre") << 0 << QList<int>{} << QString::fromUtf8("NOM DE LIVRE INCORRECT !");
    }
    void afficherRefuse()
    {
        QFETCH(int, livre);
        QFETCH(QList<int>, indexes);
        QFETCH(QString, message);
        Environnement env({31});
        selections.selectedLivre = livre;
        const int n = num_fenetre;
        QPointer<DialPassage> d = new DialPassage;
        d->show();
        if (!indexes.isEmpty()) {
            QComboBox* combos[] = {d->ComboChapitre1(), d->ComboVerset1(), d->ComboChapitre2(), d->ComboVerset2()};
            for (int i = 0; i < 4; ++i) {
                const QSignalBlocker bloque(combos[i]);
                combos[i]->setCurrentIndex(indexes.at(i));
            }
        }
        d->BoutonAfficher()->click();
        QCOMPARE(env.messages, QStringList{message});
        QVERIFY(env.SousFenetres().isEmpty());
        QCOMPARE(num_fenetre, n);
        QVERIFY(d);
        QVERIFY(d->isVisible());
        delete d.data();
    }

    // A passage of a book the version lacks: the page and the copy say so,
    // and which installed version holds it.
    void livreAbsent()
    {
        Environnement env({31, 19});
        FenPassage* f = OuvrirFenPassage(31, 41, 3, 5, 3, 7, "111111111", 1, 1);
        QVERIFY(f);
        const QByteArray avis = "La version « King James Version (1769) » ne contient pas le livre « Tobie ». "
                                "Versions installées qui le contiennent : Crampon (1923).";
        QVERIFY2(Page(f).contains("<h1>Tobie 3.5-7</h1>\n<p>" + avis + "</p>"), Page(f).constData());
        f->ComboAffichage()->setCurrentIndex(2);
        QVERIFY(Page(f).contains("<p>" + avis + "</p>"));
        f->Copier();
        QCOMPARE(env.messages, QStringList{QString::fromUtf8("PASSAGE COPIÉ DANS LE PRESSE-PAPIERS !")});
        const QString copie = QApplication::clipboard()->text();
        QVERIFY2(copie.startsWith(QString::fromUtf8("<<<King James Version (1769) – Tobie 3.5–3.7>>>\n")),
                 qPrintable(copie));
        QVERIFY2(copie.contains(QString::fromUtf8(avis)), qPrintable(copie));
    }

    // The rules that keep the passage in order, each from the state left
    // by the step before.
    void ordre()
    {
        Environnement env({31});
        Choisir(1, 1, 1, 1, 31);
        DialPassage d;
        d.ComboLivre()->setCurrentIndex(DialSelection::PositionDuLivre(2));   // Exodus: its chapter 1, whole
        QCOMPARE(Passage(), QString("2 1.1-1.22"));
        QCOMPARE(Combos(d), QString("1.1-1.22"));
        d.ComboChapitre1()->setCurrentIndex(2);                               // 3 after 1: the end follows
        QCOMPARE(Passage(), QString("2 3.1-3.22"));
        d.ComboChapitre2()->setCurrentIndex(4);                               // 5
        QCOMPARE(Passage(), QString("2 3.1-5.23"));
        d.ComboChapitre1()->setCurrentIndex(1);                               // 2 before 5: the end stays
        QCOMPARE(Passage(), QString("2 2.1-5.23"));
        d.ComboChapitre2()->setCurrentIndex(0);                               // 1 before 2: back to 2
        QCOMPARE(Passage(), QString("2 2.1-2.25"));
        QCOMPARE(Combos(d), QString("2.1-2.25"));
        d.ComboVerset2()->setCurrentIndex(3);                                 // 4
        d.ComboVerset1()->setCurrentIndex(9);                                 // 10 after 4: the end follows
        QCOMPARE(Passage(), QString("2 2.10-2.10"));
        d.ComboVerset2()->setCurrentIndex(6);                                 // 7 before 10: back to 10
        QCOMPARE(Passage(), QString("2 2.10-2.10"));
        QCOMPARE(Combos(d), QString("2.10-2.10"));
    }

    // A version of the New Testament alone moves to its first book and
    // greys the others; the separators cannot be chosen.
    void version()
    {
        Environnement env({3, 31});
        selections.selectedVersion = 31;
        selections.selectedLivre = 40;
        DialPassage d;
        d.ComboVersion()->setCurrentIndex(0);
        QCOMPARE(selections.selectedLivre, 48);
        QCOMPARE(Passage(), QString("48 1.1-1.25"));
        QCOMPARE(selections.selectedVersion, 31);
        QVERIFY(!Actif(d.ComboLivre(), 0));
        QVERIFY(!Actif(d.ComboLivre(), 39));
        QVERIFY(!Actif(d.ComboLivre(), 48));
        QVERIFY(Actif(d.ComboLivre(), 49));
    }

    // "Afficher" opens the window on the passage chosen; the page runs
    // across the two chapters.
    void afficher()
    {
        Environnement env({31});
        selections.selectedLivre = 1;
        QPointer<DialPassage> d = new DialPassage;
        d->setAttribute(Qt::WA_DeleteOnClose);
        d->show();
        d->ComboChapitre1()->setCurrentIndex(0);
        d->ComboVerset1()->setCurrentIndex(3);
        d->ComboChapitre2()->setCurrentIndex(1);
        d->ComboVerset2()->setCurrentIndex(1);
        d->CaseOption(3)->setChecked(false);
        d->BoutonAfficher()->click();
        FenPassage* f = env.FenetreSeule<FenPassage>();
        QVERIFY(f);
        QCOMPARE(QString("%1 %2.%3-%4.%5").arg(f->Livre()).arg(f->Chapitre1()).arg(f->Verset1()).arg(f->Chapitre2())
                     .arg(f->Verset2()),
                 QString("1 1.4-2.2"));
        QCOMPARE(f->Notes(), 0);
        QCOMPARE(f->Affichage(), 1);
        QCOMPARE(f->windowTitle(), QString::fromUtf8("fenêtre passage"));
        const QByteArray page = Page(f);
        QVERIFY(page.contains("Dieu vit que la lumière"));
        QVERIFY(page.contains("Dieu acheva au septième jour"));
        QVERIFY(!page.contains("Au commencement"));
        QTRY_VERIFY(!d);
    }

    // The copy: one header for the passage, then its text; the message.
    void copie()
    {
        Environnement env({31});
        FenPassage* f = OuvrirFenPassage(31, 1, 1, 1, 2, 3, "111111111", 1, 1);
        QVERIFY(f);
        f->Copier();
        QCOMPARE(env.messages, QStringList{QString::fromUtf8("PASSAGE COPIÉ DANS LE PRESSE-PAPIERS !")});
        QVERIFY(QApplication::clipboard()->text().startsWith(
            QString::fromUtf8("<<<King James Version (1769) – Genèse 1.1–2.3>>>\n")));
        env.messages.clear();
        FenPassage* exode = OuvrirFenPassage(31, 2, 1, 1, 1, 3, "111111111", 1, 1);
        QVERIFY(exode);
        QApplication::clipboard()->setText("avant");
        exode->Copier();
        QCOMPARE(env.messages, QStringList{QString::fromUtf8("LA BIBLE « King James Version (1769) » NE CONTIENT PAS "
                                                             "LE PASSAGE « Exode 1.1-3 » !")});
        QCOMPARE(QApplication::clipboard()->text(), QString("avant"));
    }

    // The display combo: the personal notes are code 3, the second
    // commentary code 6.
    void affichage()
    {
        Environnement env({31}, {12, 26});
        FenPassage* f = OuvrirFenPassage(31, 1, 1, 1, 1, 5, "111111111", 1, 1);
        QVERIFY(f);
        f->ComboAffichage()->setCurrentIndex(2);
        QCOMPARE(f->Affichage(), 3);
        QVERIFY(Page(f).contains("Notes personnelles"));
        f->ComboAffichage()->setCurrentIndex(5);
        QCOMPARE(f->Affichage(), 6);
        QVERIFY(Page(f).contains("Scofield"));
    }

    // The record at exit and the window it reopens.
    void allerRetour()
    {
        Environnement env({24, 31}, {26});
        FenPassage* f = OuvrirFenPassage(31, 1, 1, 4, 2, 2, "111111111", 1, 1);
        QVERIFY(f);
        f->ComboVersion()->setCurrentIndex(0);
        f->ComboAffichage()->setCurrentIndex(4);
        f->CaseNotes()->setChecked(false);
        f->CaseNotes()->setChecked(true);
        qobject_cast<QMdiSubWindow*>(f->parentWidget())->setGeometry(3, 4, 600, 400);
        const int n = f->Numero();
        closeWindows = true;
        qobject_cast<QMdiSubWindow*>(f->parentWidget())->close();
        QCOMPARE(env.Lire(QString::number(n) + ".xml"),
                 QByteArray("<fenetre>passage</fenetre>\n<version>WEB</version>\n<livre>1</livre>\n"
                            "<chapitre1>1</chapitre1>\n<verset1>4</verset1>\n<chapitre2>2</chapitre2>\n"
                            "<verset2>2</verset2>\n<filtre>111111111</filtre>\n<notes>2</notes>\n"
                            "<affichage>5</affichage>\n<x>3</x>\n<y>4</y>\n<width>600</width>\n<height>400</height>\n"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        closeWindows = false;
        bureau::InitialiserFenetres();
        bureau::RestaurerBureau();
        FenPassage* r = env.FenetreSeule<FenPassage>();
        QVERIFY(r);
        QCOMPARE(QString("%1 %2 %3.%4-%5.%6 %7 %8").arg(r->Version()).arg(r->Livre()).arg(r->Chapitre1())
                     .arg(r->Verset1()).arg(r->Chapitre2()).arg(r->Verset2()).arg(r->Affichage()).arg(r->Notes()),
                 QString("24 1 1.4-2.2 5 2"));
        QVERIFY(Page(r).contains("Scofield"));
    }
};

QTEST_MAIN(TestPassage)
#include "tst_passage.moc"
