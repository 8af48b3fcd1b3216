// The address book and the notebook as a user works them: add, edit,
// delete, sort, save and reopen, through the real file; the questions and
// messages answered and collected instead of shown.

#include "dossiers_test.h"
#include "boites_test.h"

#include "notes/ui/fenadresses.h"
#include "notes/ui/fencarnetnotes.h"
#include "runtime/messages.h"

#include <QBuffer>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

class TestCarnets : public QObject, private BoitesTest
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void carnetVide_data();
    void carnetVide();
    void ajouterTrierRouvrir();
    void modifierEtSupprimer();
    void cleVideRefusee_data();
    void cleVideRefusee();
    void fermeture_data();
    void fermeture();
    void fermetureSauvegardeRatee();
    void bureauEnregistre();
    void tildeRevient();
    void placeDesChamps();

private:
    template <typename T>
    T* Ouvrir()
    {
        auto* f = new T;
        f->show();
        return f;
    }
    static void Remplir(FenCarnet* f, const QStringList& valeurs)
    {
        for (int k = 0; k < valeurs.size(); ++k) {
            QWidget* champ = f->Champs().at(k);
            if (auto* l = qobject_cast<QLineEdit*>(champ))
                l->setText(valeurs[k]);
            else
                qobject_cast<QPlainTextEdit*>(champ)->setPlainText(valeurs[k]);
        }
    }
    static QString Champ(FenCarnet* f, int k)
    {
        QWidget* champ = f->Champs().at(k);
        if (auto* l = qobject_cast<QLineEdit*>(champ))
            return l->text();
        return qobject_cast<QPlainTextEdit*>(champ)->toPlainText();
    }
    static QStringList Entrees(FenCarnet* f)
    {
        QStringList e;
        for (int i = 0; i < f->ComboEnregistrements()->count(); ++i)
            e << f->ComboEnregistrements()->itemText(i);
        return e;
    }
    static void Cliquer(FenCarnet* f, const QString& bouton)
    {
        QPushButton* b = f->Bouton(bouton);
        QVERIFY2(b, qPrintable(bouton));
        b->click();
    }

    QTemporaryDir racine;
};

void TestCarnets::initTestCase()
{
    QVERIFY(racine.isValid());
    QVERIFY(PreparerDossiers(racine.path()));
    InstallerBoites();
}

void TestCarnets::init()
{
    ViderBoites();
    QFile::remove(vm3Dir + "/Adresses.js");
    QFile::remove(vm3Dir + "/Notes.js");
}

void TestCarnets::cleanup()
{
    file_desktop = nullptr;
    QList<QPointer<FenCarnet>> fenetres;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* f = qobject_cast<FenCarnet*>(w))
            fenetres << f;
    }
    for (const QPointer<FenCarnet>& f : fenetres)
        delete f.data();
}

void TestCarnets::carnetVide_data()
{
    QTest::addColumn<bool>("adresses");
    QTest::newRow("carnet d'adresses") << true;
    QTest::newRow("carnet de notes") << false;
}

void TestCarnets::carnetVide()
{
    QFETCH(bool, adresses);
    FenCarnet* f = adresses ? static_cast<FenCarnet*>(Ouvrir<FenAdresses>()) : Ouvrir<FenCarnetNotes>();
    QCOMPARE(f->windowTitle(), adresses ? QString("Carnet d'adresses") : QString("Carnet de notes"));
    QCOMPARE(Entrees(f), QStringList{""});
    QCOMPARE(f->EtiquettePosition()->text(), QString());
    QCOMPARE(f->Enregistrements().Courant(), -1);
    Cliquer(f, adresses ? "Supprimer l'adresse" : "Supprimer la note");
    QCOMPARE(f->Enregistrements().Nombre(), 0);
    Remplir(f, {"Premier", "x"});
    Cliquer(f, adresses ? "Enregistrer l'adresse" : "Enregistrer la note");
    QCOMPARE(f->EtiquettePosition()->text(), QString("1/1"));
    QCOMPARE(messages, QStringList());
    // Closing without a save asks; No writes nothing.
    f->close();
    QCOMPARE(questions.size(), 1);
    QVERIFY(!QFileInfo::exists(vm3Dir + (adresses ? "/Adresses.js" : "/Notes.js")));
}

void TestCarnets::ajouterTrierRouvrir()
{
    auto* f = Ouvrir<FenAdresses>();
    Remplir(f, {"Martin", "Paul", "1 rue\ndu Puits", "67000", "Strasbourg", "France", "", "", "", "", "p@m.fr",
                "martin.fr", "ami"});
    Cliquer(f, "Enregistrer l'adresse");
    Cliquer(f, "Saisir une nouvelle adresse");
    QCOMPARE(Champ(f, 0), QString());
    QCOMPARE(f->EtiquettePosition()->text(), QString());
    Remplir(f, {"Durand", ""});
    Cliquer(f, "Enregistrer l'adresse");
    Cliquer(f, "Saisir une nouvelle adresse");
    Remplir(f, {"", ""});
    f->Champs().at(0)->setFocus();
    qobject_cast<QLineEdit*>(f->Champs().at(0))->setText("Élie");
    Cliquer(f, "Enregistrer l'adresse");
    // French order: the accented capital among the e.
    QCOMPARE(Entrees(f), (QStringList{"Durand", "Élie", "Martin Paul", ""}));
    QCOMPARE(f->EtiquettePosition()->text(), QString("2/3"));
    // Choosing an entry shows its record.
    f->ComboEnregistrements()->setCurrentIndex(2);
    QCOMPARE(Champ(f, 2), QString("1 rue\ndu Puits"));
    QCOMPARE(f->EtiquettePosition()->text(), QString("3/3"));
    Cliquer(f, "Enregistrer le carnet d'adresses");
    QVERIFY(!f->Enregistrements().Modifie());
    f->close();
    QCOMPARE(questions, QStringList());

    auto* g = Ouvrir<FenAdresses>();
    QCOMPARE(Entrees(g), (QStringList{"Durand", "Élie", "Martin Paul", ""}));
    // It opens on the record current at the save.
    QCOMPARE(g->EtiquettePosition()->text(), QString("3/3"));
    QCOMPARE(Champ(g, 12), QString("ami"));
    QCOMPARE(Champ(g, 10), QString("p@m.fr"));
}

void TestCarnets::modifierEtSupprimer()
{
    auto* f = Ouvrir<FenCarnetNotes>();
    for (const char* id : {"b", "a", "c"}) {
        Cliquer(f, "Saisir une nouvelle note");
        Remplir(f, {id, QString("note ") + id});
        Cliquer(f, "Enregistrer la note");
    }
    // The stored record is current wherever it lands.
    QCOMPARE(f->EtiquettePosition()->text(), QString("3/3"));
    f->ComboEnregistrements()->setCurrentIndex(0);
    Remplir(f, {"A", "changée"});
    Cliquer(f, "Enregistrer la note");
    QCOMPARE(Entrees(f), (QStringList{"A", "b", "c", ""}));
    QCOMPARE(f->Enregistrements().Nombre(), 3);
    QCOMPARE(f->EtiquettePosition()->text(), QString("1/3"));
    // Deleting the first: the next takes its place.
    Cliquer(f, "Supprimer la note");
    QCOMPARE(Entrees(f), (QStringList{"b", "c", ""}));
    QCOMPARE(Champ(f, 0), QString("b"));
    QCOMPARE(f->EtiquettePosition()->text(), QString("1/2"));
    // Deleting the last: the one before.
    f->ComboEnregistrements()->setCurrentIndex(1);
    Cliquer(f, "Supprimer la note");
    QCOMPARE(Champ(f, 0), QString("b"));
    QCOMPARE(f->EtiquettePosition()->text(), QString("1/1"));
    Cliquer(f, "Supprimer la note");
    QCOMPARE(Entrees(f), QStringList{""});
    QCOMPARE(Champ(f, 0), QString());
    QCOMPARE(f->EtiquettePosition()->text(), QString());
    QCOMPARE(f->Enregistrements().Courant(), -1);
    // Yes at closing writes the empty notebook.
    reponse = true;
    f->close();
    QCOMPARE(questions.size(), 1);
    QCOMPARE(Lire(vm3Dir + "/Notes.js"), QByteArray("n=0; sel=-1;"));
}

void TestCarnets::cleVideRefusee_data()
{
    QTest::addColumn<bool>("adresses");
    QTest::addColumn<QString>("message");
    QTest::newRow("nom") << true << "VOUS DEVEZ SAISIR AU MOINS UN NOM POUR VOTRE ADRESSE !";
    QTest::newRow("identifiant") << false << "VOUS DEVEZ SAISIR AU MOINS UN IDENTIFIANT POUR VOTRE NOTE !";
}

// An empty key is refused; a save of the whole book goes on after the
// message, and the next opening shows the last record.
void TestCarnets::cleVideRefusee()
{
    QFETCH(bool, adresses);
    QFETCH(QString, message);
    FenCarnet* f = adresses ? static_cast<FenCarnet*>(Ouvrir<FenAdresses>()) : Ouvrir<FenCarnetNotes>();
    Remplir(f, {"un", "1"});
    Cliquer(f, adresses ? "Enregistrer l'adresse" : "Enregistrer la note");
    Cliquer(f, adresses ? "Saisir une nouvelle adresse" : "Saisir une nouvelle note");
    Cliquer(f, adresses ? "Enregistrer l'adresse" : "Enregistrer la note");
    QCOMPARE(messages, QStringList{message});
    QCOMPARE(f->Enregistrements().Nombre(), 1);
    Cliquer(f, adresses ? "Enregistrer le carnet d'adresses" : "Enregistrer le carnet de notes");
    QCOMPARE(messages, (QStringList{message, message}));
    const QByteArray contenu = Lire(vm3Dir + (adresses ? "/Adresses.js" : "/Notes.js"));
    QVERIFY2(contenu.startsWith("n=1; sel=1;"), contenu.constData());
    f->close();
    FenCarnet* g = adresses ? static_cast<FenCarnet*>(Ouvrir<FenAdresses>()) : Ouvrir<FenCarnetNotes>();
    QCOMPARE(g->EtiquettePosition()->text(), QString("1/1"));
}

void TestCarnets::fermeture_data()
{
    QTest::addColumn<bool>("stocke");
    QTest::addColumn<bool>("oui");
    QTest::addColumn<int>("questionsPosees");
    QTest::addColumn<bool>("ecrit");
    QTest::newRow("rien de stocké: texte tapé perdu") << false << true << 0 << false;
    QTest::newRow("stocké, non") << true << false << 1 << false;
    QTest::newRow("stocké, oui") << true << true << 1 << true;
}

void TestCarnets::fermeture()
{
    QFETCH(bool, stocke);
    QFETCH(bool, oui);
    QFETCH(int, questionsPosees);
    QFETCH(bool, ecrit);
    reponse = oui;
    auto* f = Ouvrir<FenCarnetNotes>();
    Remplir(f, {"id", "texte"});
    if (stocke)
        Cliquer(f, "Enregistrer la note");
    QPointer<FenCarnetNotes> garde(f);
    f->close();
    QCOMPARE(questions.size(), questionsPosees);
    if (questionsPosees)
        QCOMPARE(questions.first(), QString("VOTRE CARNET DE NOTES A ÉTÉ MODIFIÉ !<br>VOULEZ-VOUS LE SAUVEGARDER ?"));
    QCOMPARE(QFileInfo::exists(vm3Dir + "/Notes.js"), ecrit);
    QTRY_VERIFY(garde.isNull());
}

// A save at closing that fails keeps the window open: the records are not
// lost with it, and the old file is whole.
void TestCarnets::fermetureSauvegardeRatee()
{
    QByteArray ancien = "n=1; sel=0;\nd[0] = new data (\"" + QByteArray(4000, 'x') + "\", \"vieux\");";
    QVERIFY(Ecrire(vm3Dir + "/Notes.js", ancien));
    reponse = true;
    auto* f = Ouvrir<FenCarnetNotes>();
    Cliquer(f, "Saisir une nouvelle note");
    Remplir(f, {"neuf", QString(8000, 'y')});
    Cliquer(f, "Enregistrer la note");
    {
        LimiteTailleFichiers limite(ancien.size());
        QVERIFY(limite.active);
        QVERIFY(!f->close());
    }
    // The message says which file and why.
    QCOMPARE(messages, QStringList{"PROBLÈME D'OUVERTURE DU FICHIER EN ÉCRITURE !<br>« "
                                   + QDir::cleanPath(vm3Dir + "/Notes.js")
                                   + " » : la taille permise aux fichiers est dépassée"});
    QVERIFY(f->isVisible());
    QVERIFY(f->Enregistrements().Modifie());
    QCOMPARE(Lire(vm3Dir + "/Notes.js"), ancien);
    // Once the disk has room again, the same close saves.
    QVERIFY(f->close());
    QCOMPARE(note::LireListe(vm3Dir + "/Notes.js", 2).nombre, 2);
}

void TestCarnets::bureauEnregistre()
{
    QBuffer bureau;
    QVERIFY(bureau.open(QIODevice::WriteOnly));
    file_desktop = &bureau;
    auto* f = Ouvrir<FenAdresses>();
    Remplir(f, {"X", ""});
    Cliquer(f, "Enregistrer l'adresse");
    QVERIFY(!f->close());
    QVERIFY(f->isVisible());
    QCOMPARE(questions, QStringList());
    QCOMPARE(bureau.data(), QByteArray());
}

void TestCarnets::tildeRevient()
{
    auto* f = Ouvrir<FenCarnetNotes>();
    Remplir(f, {"~id~", "il a dit \"~\" et C:\\x7E"});
    Cliquer(f, "Enregistrer le carnet de notes");
    f->close();
    auto* g = Ouvrir<FenCarnetNotes>();
    QCOMPARE(Champ(g, 0), QString("~id~"));
    QCOMPARE(Champ(g, 1), QString("il a dit \"~\" et C:\\x7E"));
}

// The form as the address book lays it out: labels above their fields.
void TestCarnets::placeDesChamps()
{
    auto* f = Ouvrir<FenAdresses>();
    QCOMPARE(f->Champs().size(), 13);
    QVERIFY(qobject_cast<QPlainTextEdit*>(f->Champs().at(2)));
    QVERIFY(qobject_cast<QPlainTextEdit*>(f->Champs().at(12)));
    for (const char* b : {"Saisir une nouvelle adresse", "Aller au site Internet", "Enregistrer l'adresse",
                          "Supprimer l'adresse", "Enregistrer le carnet d'adresses"})
        QVERIFY2(f->Bouton(QString::fromUtf8(b)), b);
    QVERIFY(f->ComboEnregistrements()->isEditable());
    QVERIFY(f->Champs().at(0)->hasFocus() || !QApplication::focusWidget());
}

QTEST_MAIN(TestCarnets)
#include "tst_carnets.moc"
