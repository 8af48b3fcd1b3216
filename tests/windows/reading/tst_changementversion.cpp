// Every selection dialog with a version and a place: another version keeps
// the book, chapter and verse shown when it holds the book, else moves to
// the nearest place it holds; the current selections follow what the
// dialog shows, and "Afficher" opens that place.

#include "windows/reading/environnement.h"

#include "windows/comparison/dialpassage.h"
#include "windows/comparison/dialtextecommentaire.h"
#include "windows/comparison/dialversions.h"
#include "windows/comparison/fenpassage.h"
#include "windows/reading/dialchapitre.h"
#include "windows/reading/diallivre.h"
#include "windows/reading/dialverset.h"
#include "windows/reading/fenlivre.h"
#include "windows/reading/fenparchapitre.h"
#include "windows/reading/fenverset.h"

#include <QComboBox>
#include <QPointer>
#include <QPushButton>
#include <QStandardItemModel>

namespace {

// Crampon 19 holds every book, Louis Segond 60 and the King James Version
// 31 all but the deuterocanonical ones, Rilliet 3 the New Testament only.
constexpr int Crampon = 19, Segond = 60, KingJames = 31, Rilliet = 3;

enum class Montre { Livre, Chapitre, Verset };

struct Genre {
    const char* nom;
    Montre montre;
};

const Genre genres[] = {
    {"chapitre", Montre::Chapitre},     {"livre", Montre::Livre},
    {"verset", Montre::Verset},         {"passage", Montre::Verset},
    {"2versions", Montre::Chapitre},    {"3versions", Montre::Chapitre},
    {"4versions", Montre::Chapitre},    {"1commentaire", Montre::Chapitre},
    {"2commentaires", Montre::Chapitre},
};

DialSelection* Creer(const QString& nom)
{
    if (nom == "chapitre")
        return new DialChapitre;
    if (nom == "livre")
        return new DialLivre;
    if (nom == "verset")
        return new DialVerset;
    if (nom == "passage")
        return new DialPassage;
    if (nom == "2versions")
        return new Dial2Versions;
    if (nom == "3versions")
        return new Dial3Versions;
    if (nom == "4versions")
        return new Dial4Versions;
    if (nom == "1commentaire")
        return new Dial1Commentaire;
    return new Dial2Commentaires;
}

QComboBox* Chapitres(DialSelection* d)
{
    if (auto* c = qobject_cast<DialSelectionChapitre*>(d))
        return c->ComboChapitre();
    if (auto* v = qobject_cast<DialVerset*>(d))
        return v->ComboChapitre();
    if (auto* p = qobject_cast<DialPassage*>(d))
        return p->ComboChapitre1();
    return nullptr;
}

QComboBox* Versets(DialSelection* d)
{
    if (auto* v = qobject_cast<DialVerset*>(d))
        return v->ComboVerset();
    if (auto* p = qobject_cast<DialPassage*>(d))
        return p->ComboVerset1();
    return nullptr;
}

bool Actif(QComboBox* combo, int livre)
{
    const auto* modele = qobject_cast<QStandardItemModel*>(combo->model());
    const QStandardItem* element = modele ? modele->item(DialSelection::PositionDuLivre(livre)) : nullptr;
    return element && element->isEnabled();
}

// The place the one window of the area opened on: book, chapter, verse
// (1 where the window shows none).
QList<int> LieuOuvert(const Environnement& env)
{
    const QList<QMdiSubWindow*> liste = env.SousFenetres();
    if (liste.size() != 1)
        return {};
    QWidget* w = liste.first()->widget();
    if (auto* f = qobject_cast<FenParChapitre*>(w))
        return {f->Livre(), f->Chapitre(), 1};
    if (auto* f = qobject_cast<FenVerset*>(w))
        return {f->Livre(), f->Chapitre(), f->Verset()};
    if (auto* f = qobject_cast<FenPassage*>(w))
        return {f->Livre(), f->Chapitre1(), f->Verset1()};
    if (auto* f = qobject_cast<FenLivre*>(w))
        return {f->Livre(), 1, 1};
    return {};
}

} // namespace

class TestChangementVersion : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        Dial3Versions::flag_cocher3 = false;
        Dial4Versions::flag_cocher3 = false;
        Dial4Versions::flag_cocher4 = false;
    }

    void changement_data()
    {
        QTest::addColumn<QString>("dialogue");
        QTest::addColumn<int>("avant");     // the version the dialog opens on
        QTest::addColumn<QList<int>>("lieu");   // book, chapter, verse chosen
        QTest::addColumn<int>("apres");     // the version chosen then
        QTest::addColumn<QList<int>>("attendu");    // the current selections
        for (const Genre& g : genres) {
            const QString nom = QString::fromLatin1(g.nom);
            // Jean 3.16 in Louis Segond, then in the King James Version.
            QTest::newRow(qPrintable(nom + ": the other version holds the book"))
                << nom << Segond << QList<int>{51, 3, 16} << KingJames << QList<int>{51, 3, 16};
            // Tobit 3.4 in the Crampon, then in Louis Segond: Malachi, two
            // books back, at its end.
            QList<int> malachie{39, 3, 24};
            if (g.montre == Montre::Chapitre)
                malachie = {39, 3, 1};
            else if (g.montre == Montre::Livre)
                malachie = {39, 1, 1};
            QTest::newRow(qPrintable(nom + ": a deuterocanonical book, the version lacks it"))
                << nom << Crampon << QList<int>{41, 3, 4} << Segond << malachie;
            // Psalm 23.4, then a New Testament: Matthew 1.1.
            QTest::newRow(qPrintable(nom + ": an Old Testament book, New Testament only"))
                << nom << Segond << QList<int>{19, 23, 4} << Rilliet << QList<int>{48, 1, 1};
        }
    }
    void changement()
    {
        QFETCH(QString, dialogue);
        QFETCH(int, avant);
        QFETCH(QList<int>, lieu);
        QFETCH(int, apres);
        QFETCH(QList<int>, attendu);
        Environnement env({Crampon, Segond, KingJames, Rilliet}, {12, 26});
        selections.selectedVersion = avant;
        selections.selectedVersion2 = KingJames;
        selections.selectedVersion3 = Segond;
        selections.selectedVersion4 = Crampon;
        selections.selectedLivre = lieu.at(0);
        selections.selectedChapitre = lieu.at(1);
        selections.selectedVerset = lieu.at(2);
        selections.selectedChapitre2 = lieu.at(1);
        selections.selectedVerset2 = lieu.at(2);
        QPointer<DialSelection> d = Creer(dialogue);
        QComboBox* livres = d->ComboLivre();
        QComboBox* chapitres = Chapitres(d);
        QComboBox* versets = Versets(d);
        // The dialog opens on the place chosen before.
        QCOMPARE(livres->currentIndex(), DialSelection::PositionDuLivre(lieu.at(0)));
        if (chapitres)
            QCOMPARE(chapitres->currentIndex() + 1, lieu.at(1));
        if (versets)
            QCOMPARE(versets->currentIndex() + 1, lieu.at(2));

        d->ComboVersion()->setCurrentIndex(d->ComboVersion()->findData(apres));
        QCOMPARE((QList<int>{selections.selectedLivre, selections.selectedChapitre, selections.selectedVerset}),
                 attendu);
        QCOMPARE(livres->currentIndex(), DialSelection::PositionDuLivre(attendu.at(0)));
        if (chapitres)
            QCOMPARE(chapitres->currentIndex() + 1, attendu.at(1));
        if (versets)
            QCOMPARE(versets->currentIndex() + 1, attendu.at(2));
        // The book combo greys what the version lacks, and only that.
        QCOMPARE(Actif(livres, 41), apres == Crampon);
        QCOMPARE(Actif(livres, 1), apres != Rilliet);
        QVERIFY(Actif(livres, 51));
        QCOMPARE(selections.selectedVersion, avant);

        // Back to the version the dialog opened on: the place stays.
        d->ComboVersion()->setCurrentIndex(d->ComboVersion()->findData(avant));
        QCOMPARE((QList<int>{selections.selectedLivre, selections.selectedChapitre, selections.selectedVerset}),
                 attendu);
        QVERIFY(Actif(livres, lieu.at(0)));
        d->ComboVersion()->setCurrentIndex(d->ComboVersion()->findData(apres));

        // "Afficher" opens the place shown.
        d->BoutonAfficher()->click();
        QTRY_VERIFY(!d);
        QList<int> ouvert = attendu;
        if (dialogue != "verset" && dialogue != "passage")
            ouvert[2] = 1;
        if (dialogue == "livre")
            ouvert[1] = 1;
        QCOMPARE(LieuOuvert(env), ouvert);
        QVERIFY(env.messages.isEmpty());
    }

    // A passage moved to another book keeps its end after its start: from
    // the first verse moved to the end of that chapter.
    void passageFinSuit()
    {
        Environnement env({Crampon, Segond});
        selections.selectedVersion = Crampon;
        selections.selectedLivre = 41;
        selections.selectedChapitre = 1;
        selections.selectedVerset = 2;
        selections.selectedChapitre2 = 2;
        selections.selectedVerset2 = 5;
        auto* d = new DialPassage;
        d->ComboVersion()->setCurrentIndex(d->ComboVersion()->findData(Segond));
        QCOMPARE(d->ComboChapitre1()->currentIndex() + 1, 3);
        QCOMPARE(d->ComboVerset1()->currentIndex() + 1, 24);
        QCOMPARE(d->ComboChapitre2()->currentIndex() + 1, 3);
        QCOMPARE(d->ComboVerset2()->currentIndex() + 1, 24);
        QCOMPARE((QList<int>{selections.selectedChapitre2, selections.selectedVerset2}), (QList<int>{3, 24}));
        d->close();
    }

    // A book the preset version lacks, left by a dialog on another
    // version, opens on the nearest place the version holds.
    void ouvertureSurUnLivreAbsent()
    {
        Environnement env({Crampon, Segond});
        selections.selectedVersion = Segond;
        selections.selectedLivre = 41;
        selections.selectedChapitre = 3;
        selections.selectedVerset = 4;
        DialVerset d;
        QCOMPARE(d.ComboLivre()->currentIndex(), DialSelection::PositionDuLivre(39));
        QCOMPARE(d.ComboChapitre()->currentIndex() + 1, 3);
        QCOMPARE(d.ComboVerset()->currentIndex() + 1, 24);
        QCOMPARE((QList<int>{selections.selectedLivre, selections.selectedChapitre, selections.selectedVerset}),
                 (QList<int>{39, 3, 24}));
    }
};

QTEST_MAIN(TestChangementVersion)
#include "tst_changementversion.moc"
