// The address book and the notebook as a user works them: add, edit,
// delete, sort, save and reopen, through the real file; the questions and
// messages answered and collected instead of shown.

#include "dossiers_test.h"
#include "boites_test.h"

#include "notes/ui/fenadresses.h"
#include "notes/ui/fencarnetnotes.h"
#include "runtime/messages.h"

#include <QAbstractItemView>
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
    void fermetureSansIdentifiant();
    void fermetureSauvegardeRatee();
    void quitterFormulaire_data();
    void quitterFormulaire();
    void listePendantQuestion_data();
    void listePendantQuestion();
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
    // Key by key, accents and line feeds included; '\b' is a backspace.
    static void Taper(QWidget* champ, const QString& texte)
    {
        for (const QChar c : texte) {
            if (c == QLatin1Char('\n'))
                QTest::keyClick(champ, Qt::Key_Return);
            else if (c == QLatin1Char('\b'))
                QTest::keyClick(champ, Qt::Key_Backspace);
            else
                QTest::sendKeyEvent(QTest::Click, champ, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
    static void Cliquer(FenCarnet* f, const QString& bouton)
    {
        QPushButton* b = f->Bouton(bouton);
        QVERIFY2(b, qPrintable(bouton));
        b->click();
    }
    // How the reader leaves the record on screen: "choisir N" or "cliquer N"
    // (another record of the list, by the keyboard or the mouse), "entrer X"
    // (a name typed in the list), "nouvelle", or else the delete button.
    static void Quitter(FenCarnet* f, const QString& action, bool adresses)
    {
        QComboBox* liste = f->ComboEnregistrements();
        if (action.startsWith("choisir "))
            liste->setCurrentIndex(action.mid(8).toInt());
        else if (action.startsWith("cliquer ")) {
            liste->showPopup();
            QAbstractItemView* vue = liste->view();
            QTRY_VERIFY(vue->isVisible());
            const QModelIndex entree = vue->model()->index(action.mid(8).toInt(), 0);
            QTest::mouseClick(vue->viewport(), Qt::LeftButton, {}, vue->visualRect(entree).center());
        } else if (action.startsWith("entrer ")) {
            liste->setFocus();
            liste->lineEdit()->selectAll();
            Taper(liste->lineEdit(), action.mid(7));
            QTest::keyClick(liste->lineEdit(), Qt::Key_Return);
        } else
            Cliquer(f, adresses ? (action == "nouvelle" ? "Saisir une nouvelle adresse" : "Supprimer l'adresse")
                                : (action == "nouvelle" ? "Saisir une nouvelle note" : "Supprimer la note"));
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
    QTest::addColumn<bool>("adresses");
    QTest::addColumn<QStringList>("stocke");   // stored with the button first
    QTest::addColumn<QStringList>("tape");     // then typed into a new form, not stored
    QTest::addColumn<bool>("oui");
    QTest::addColumn<int>("questionsPosees");
    QTest::addColumn<QByteArray>("fichier");   // null: no file written
    const QStringList rien;
    const QByteArray aucun;
    const QByteArray une = "n=1; sel=0;\nd[0] = new data (\"id\", \"texte\n\xC2\xAB cit\xC3\xA9 \xC2\xBB\");";
    QTest::newRow("rien tapé: rien demandé") << false << rien << rien << true << 0 << aucun;
    // A record typed and not stored asks as a stored one does.
    QTest::newRow("tapée, non: rien écrit") << false << rien << QStringList{"id", "texte\n« cité »"} << false << 1
                                           << aucun;
    QTest::newRow("tapée, oui: enregistrée") << false << rien << QStringList{"id", "texte\n« cité »"} << true << 1
                                            << une;
    QTest::newRow("stockée, non") << false << QStringList{"id", "texte\n« cité »"} << rien << false << 1 << aucun;
    QTest::newRow("stockée, oui") << false << QStringList{"id", "texte\n« cité »"} << rien << true << 1 << une;
    QTest::newRow("une stockée, une tapée, oui: les deux")
        << false << QStringList{"Tilde", "b"} << QStringList{"Étude de Jean 3", "a"} << true << 1
        << QByteArray("n=2; sel=0;\nd[0] = new data (\"\xC3\x89tude de Jean 3\", \"a\");"
                      "\nd[1] = new data (\"Tilde\", \"b\");");
    // Typed, then erased: the form holds what it showed.
    QTest::newRow("tapée puis effacée") << false << rien << QStringList{"", ""} << true << 0 << aucun;
    QTest::newRow("adresse tapée, oui: enregistrée")
        << true << rien << QStringList{"Martin", "Paul", "1 rue"} << true << 1
        << QByteArray("n=1; sel=0;\nd[0] = new data (\"Martin\", \"Paul\", \"1 rue\", \"\", \"\", \"\", \"\", \"\", "
                      "\"\", \"\", \"\", \"\", \"\");");
    QTest::newRow("adresse tapée, non") << true << rien << QStringList{"Martin", "Paul"} << false << 1 << aucun;
}

void TestCarnets::fermeture()
{
    QFETCH(bool, adresses);
    QFETCH(QStringList, stocke);
    QFETCH(QStringList, tape);
    QFETCH(bool, oui);
    QFETCH(int, questionsPosees);
    QFETCH(QByteArray, fichier);
    reponse = oui;
    FenCarnet* f = adresses ? static_cast<FenCarnet*>(Ouvrir<FenAdresses>()) : Ouvrir<FenCarnetNotes>();
    if (!stocke.isEmpty()) {
        Remplir(f, stocke);
        Cliquer(f, adresses ? "Enregistrer l'adresse" : "Enregistrer la note");
    }
    if (!tape.isEmpty()) {
        Cliquer(f, adresses ? "Saisir une nouvelle adresse" : "Saisir une nouvelle note");
        // Typed as a user types, into each field in turn.
        for (int k = 0; k < tape.size(); ++k) {
            QWidget* champ = f->Champs().at(k);
            champ->setFocus();
            Taper(champ, tape[k].isEmpty() ? QString("x") : tape[k]);
            if (tape[k].isEmpty())
                QTest::keyClick(champ, Qt::Key_Backspace);
        }
    }
    QPointer<FenCarnet> garde(f);
    f->close();
    QCOMPARE(questions.size(), questionsPosees);
    if (questionsPosees)
        QCOMPARE(questions.first(), adresses ? QString("VOTRE CARNET D'ADRESSES A ÉTÉ MODIFIÉ !<br>VOULEZ-VOUS LE SAUVEGARDER ?")
                                             : QString("VOTRE CARNET DE NOTES A ÉTÉ MODIFIÉ !<br>VOULEZ-VOUS LE SAUVEGARDER ?"));
    QCOMPARE(messages, QStringList());
    const QString chemin = vm3Dir + (adresses ? "/Adresses.js" : "/Notes.js");
    QCOMPARE(QFileInfo::exists(chemin), !fichier.isNull());
    if (!fichier.isNull())
        QCOMPARE(Lire(chemin), fichier);
    QTRY_VERIFY(garde.isNull());
}

// A note typed without an identifier cannot be stored: Yes at closing says
// why and keeps the window open with the note; once an identifier is
// given, the same close saves it; No drops it.
void TestCarnets::fermetureSansIdentifiant()
{
    reponse = true;
    auto* f = Ouvrir<FenCarnetNotes>();
    QPointer<FenCarnetNotes> garde(f);
    Remplir(f, {"", "à garder"});
    QVERIFY(!f->close());
    QCOMPARE(questions.size(), 1);
    QCOMPARE(messages, QStringList{"VOUS DEVEZ SAISIR AU MOINS UN IDENTIFIANT POUR VOTRE NOTE !"});
    QVERIFY(f->isVisible());
    QCOMPARE(Champ(f, 1), QString("à garder"));
    Remplir(f, {"Clef"});
    QVERIFY(f->close());
    QCOMPARE(note::LireListe(vm3Dir + "/Notes.js", 2).champs.at(1), QStringList{"à garder"});
    QTRY_VERIFY(garde.isNull());

    ViderBoites();
    auto* g = Ouvrir<FenCarnetNotes>();
    Remplir(g, {"", "perdue"});
    QVERIFY(g->close());
    QCOMPARE(questions.size(), 1);
    QCOMPARE(messages, QStringList());
    QCOMPARE(note::LireListe(vm3Dir + "/Notes.js", 2).champs.at(1), QStringList{"à garder"});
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

void TestCarnets::quitterFormulaire_data()
{
    QTest::addColumn<bool>("adresses");
    QTest::addColumn<int>("depart");          // entry chosen before typing
    QTest::addColumn<QStringList>("tape");    // typed at the end of each field, in turn
    // "choisir N", "cliquer N" (in the drop-down list), "entrer TEXTE" (into
    // the list), "nouvelle", "supprimer"
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("oui");
    QTest::addColumn<bool>("question");
    QTest::addColumn<QStringList>("affiche"); // the key fields shown after the action
    QTest::addColumn<QString>("positionApres");
    QTest::addColumn<QByteArray>("fichier");  // after "Enregistrer le carnet ..."

    const QByteArray a = "\nd[0] = new data (\"a\", \"note a\");";
    const QByteArray c = "\nd[1] = new data (\"c\", \"note c\");";
    // b stored between them.
    const QByteArray abc = a + "\nd[1] = new data (\"b\", \"note b\");\nd[2] = new data (\"c\", \"note c\");";
    // The notebook starts from a and c, a current.
    QTest::newRow("note tapée, autre choisie, oui: enregistrée")
        << false << 0 << QStringList{"", " +"} << "choisir 1" << true << true << QStringList{"c"} << "2/2"
        << QByteArray("n=2; sel=1;\nd[0] = new data (\"a\", \"note a +\");" + c);
    QTest::newRow("note tapée, autre choisie, non: perdue")
        << false << 0 << QStringList{"", " +"} << "choisir 1" << false << true << QStringList{"c"} << "2/2"
        << QByteArray("n=2; sel=1;" + a + c);
    QTest::newRow("nouvelle tapée, autre cliquée, oui")
        << false << 2 << QStringList{"b", "note b"} << "cliquer 0" << true << true << QStringList{"a"} << "1/3"
        << QByteArray("n=3; sel=0;" + abc);
    QTest::newRow("note tapée, autre entrée dans la liste, oui")
        << false << 0 << QStringList{"", " +"} << "entrer c" << true << true << QStringList{"c"} << "2/2"
        << QByteArray("n=2; sel=1;\nd[0] = new data (\"a\", \"note a +\");" + c);
    // The new record goes between a and c: the chosen c follows it.
    QTest::newRow("nouvelle tapée, autre choisie, oui: c reste choisie")
        << false << 2 << QStringList{"b", "note b"} << "choisir 1" << true << true << QStringList{"c"} << "3/3"
        << QByteArray("n=3; sel=2;" + abc);
    QTest::newRow("nouvelle tapée, autre choisie, non")
        << false << 2 << QStringList{"b", "note b"} << "choisir 0" << false << true << QStringList{"a"} << "1/2"
        << QByteArray("n=2; sel=0;" + a + c);
    QTest::newRow("note tapée, nouvelle, oui")
        << false << 1 << QStringList{"", "\n« cité »"} << "nouvelle" << true << true << QStringList{""} << ""
        << QByteArray("n=2; sel=2;" + a + "\nd[1] = new data (\"c\", \"note c\n\xC2\xAB cit\xC3\xA9 \xC2\xBB\");");
    QTest::newRow("note tapée, nouvelle, non")
        << false << 1 << QStringList{"", "x"} << "nouvelle" << false << true << QStringList{""} << ""
        << QByteArray("n=2; sel=2;" + a + c);
    // With the empty entry current the form stays as typed, and is stored
    // by the book's save.
    QTest::newRow("nouvelle tapée, nouvelle: gardée sans question")
        << false << 2 << QStringList{"b", "x"} << "nouvelle" << true << false << QStringList{"b"} << ""
        << QByteArray("n=3; sel=1;" + a + "\nd[1] = new data (\"b\", \"x\");\nd[2] = new data (\"c\", \"note c\");");
    // Typed, then erased: the form holds what it showed.
    QTest::newRow("tapée puis effacée, autre choisie")
        << false << 0 << QStringList{"z\b", "yy\b\b"} << "choisir 1" << true << false << QStringList{"c"} << "2/2"
        << QByteArray("n=2; sel=1;" + a + c);
    QTest::newRow("tapée puis effacée, nouvelle")
        << false << 0 << QStringList{"z\b", ""} << "nouvelle" << true << false << QStringList{""} << ""
        << QByteArray("n=2; sel=2;" + a + c);
    // Without its identifier the form cannot be stored: it stays, and the
    // list stays on the record it stands for.
    QTest::newRow("identifiant effacé, autre choisie, oui: rien ne change")
        << false << 0 << QStringList{"\b", ""} << "choisir 1" << true << true << QStringList{""} << "1/2"
        << QByteArray("n=2; sel=0;" + a + c);
    QTest::newRow("identifiant effacé, autre choisie, non")
        << false << 0 << QStringList{"\b", ""} << "choisir 1" << false << true << QStringList{"c"} << "2/2"
        << QByteArray("n=2; sel=1;" + a + c);
    // Deleting the record the form stands for takes what was typed in it.
    QTest::newRow("tapée, supprimée: sans question")
        << false << 0 << QStringList{"", "+"} << "supprimer" << true << false << QStringList{"c"} << "1/1"
        << QByteArray("n=1; sel=0;\nd[0] = new data (\"c\", \"note c\");");
    // Typed under another key it is a record of its own.
    QTest::newRow("autre identifiant tapé, supprimée, oui: elle reste")
        << false << 0 << QStringList{"b", ""} << "supprimer" << true << true << QStringList{"ab"} << "1/2"
        << QByteArray("n=2; sel=0;\nd[0] = new data (\"ab\", \"note a\");\nd[1] = new data (\"c\", \"note c\");");
    QTest::newRow("autre identifiant tapé, supprimée, non")
        << false << 0 << QStringList{"b", ""} << "supprimer" << false << true << QStringList{"c"} << "1/1"
        << QByteArray("n=1; sel=0;\nd[0] = new data (\"c\", \"note c\");");

    // The address book starts from Durand and Martin Paul, Durand current.
    const QByteArray vides = QByteArray(", \"\"").repeated(10);
    const QByteArray durand = "\nd[0] = new data (\"Durand\", \"\", \"\"" + vides + ");";
    const QByteArray martin = "\nd[1] = new data (\"Martin\", \"Paul\", \"\"" + vides + ");";
    QTest::newRow("adresse tapée, autre choisie, oui")
        << true << 0 << QStringList{"", "", "2 rue"} << "choisir 1" << true << true
        << QStringList{"Martin", "Paul"} << "2/2"
        << QByteArray("n=2; sel=1;\nd[0] = new data (\"Durand\", \"\", \"2 rue\"" + vides + ");" + martin);
    QTest::newRow("adresse tapée, autre cliquée, non")
        << true << 1 << QStringList{"", "", "2 rue"} << "cliquer 0" << false << true << QStringList{"Durand", ""}
        << "1/2" << QByteArray("n=2; sel=0;" + durand + martin);
    QTest::newRow("adresse tapée, autre choisie, non")
        << true << 0 << QStringList{"", "", "2 rue"} << "choisir 1" << false << true
        << QStringList{"Martin", "Paul"} << "2/2" << QByteArray("n=2; sel=1;" + durand + martin);
    QTest::newRow("nouvelle adresse tapée, autre choisie, oui")
        << true << 2 << QStringList{"Dupont", "Jean"} << "choisir 1" << true << true
        << QStringList{"Martin", "Paul"} << "3/3"
        << QByteArray("n=3; sel=2;\nd[0] = new data (\"Dupont\", \"Jean\", \"\"" + vides
                      + ");\nd[1] = new data (\"Durand\", \"\", \"\"" + vides
                      + ");\nd[2] = new data (\"Martin\", \"Paul\", \"\"" + vides + ");");
    QTest::newRow("adresse tapée, nouvelle, oui")
        << true << 1 << QStringList{"", "e"} << "nouvelle" << true << true << QStringList{"", ""} << ""
        << QByteArray("n=3; sel=3;" + durand + martin + "\nd[2] = new data (\"Martin\", \"Paule\", \"\"" + vides
                      + ");");
    QTest::newRow("adresse tapée, nouvelle, non")
        << true << 1 << QStringList{"", "e"} << "nouvelle" << false << true << QStringList{"", ""} << ""
        << QByteArray("n=2; sel=2;" + durand + martin);
    QTest::newRow("adresse tapée puis effacée, autre choisie")
        << true << 1 << QStringList{"", "", "\n\b"} << "choisir 0" << true << false << QStringList{"Durand", ""}
        << "1/2" << QByteArray("n=2; sel=0;" + durand + martin);
    QTest::newRow("adresse tapée puis effacée, nouvelle")
        << true << 1 << QStringList{"x\b"} << "nouvelle" << true << false << QStringList{"", ""} << ""
        << QByteArray("n=2; sel=2;" + durand + martin);
    QTest::newRow("nom effacé, autre choisie, oui: rien ne change")
        << true << 0 << QStringList{"\b\b\b\b\b\b"} << "choisir 1" << true << true << QStringList{"", ""} << "1/2"
        << QByteArray("n=2; sel=0;" + durand + martin);
}

// Leaving a form typed and not stored, by another record, a new one or a
// deletion, asks first: Yes stores it, then the action goes on; No drops
// it. The list's current entry is always the record the form shows.
void TestCarnets::quitterFormulaire()
{
    QFETCH(bool, adresses);
    QFETCH(int, depart);
    QFETCH(QStringList, tape);
    QFETCH(QString, action);
    QFETCH(bool, oui);
    QFETCH(bool, question);
    QFETCH(QStringList, affiche);
    QFETCH(QString, positionApres);
    QFETCH(QByteArray, fichier);
    const QString chemin = vm3Dir + (adresses ? "/Adresses.js" : "/Notes.js");
    const QByteArray vides = QByteArray(", \"\"").repeated(10);
    QVERIFY(Ecrire(chemin, adresses ? "n=2; sel=0;\nd[0] = new data (\"Durand\", \"\", \"\"" + vides
                                          + ");\nd[1] = new data (\"Martin\", \"Paul\", \"\"" + vides + ");"
                                    : QByteArray("n=2; sel=0;\nd[0] = new data (\"a\", \"note a\");"
                                                 "\nd[1] = new data (\"c\", \"note c\");")));
    FenCarnet* f = adresses ? static_cast<FenCarnet*>(Ouvrir<FenAdresses>()) : Ouvrir<FenCarnetNotes>();
    QComboBox* liste = f->ComboEnregistrements();
    liste->setCurrentIndex(depart);
    QCOMPARE(questions, QStringList());
    for (int k = 0; k < tape.size(); ++k) {
        QWidget* champ = f->Champs().at(k);
        champ->setFocus();
        if (auto* l = qobject_cast<QLineEdit*>(champ))
            l->end(false);
        else
            qobject_cast<QPlainTextEdit*>(champ)->moveCursor(QTextCursor::End);
        Taper(champ, tape[k]);
    }
    reponse = oui;
    Quitter(f, action, adresses);
    if (QTest::currentTestFailed())
        return;
    const QString questionPosee = adresses ? "VOTRE ADRESSE A ÉTÉ MODIFIÉE !<br>VOULEZ-VOUS L'ENREGISTRER ?"
                                           : "VOTRE NOTE A ÉTÉ MODIFIÉE !<br>VOULEZ-VOUS L'ENREGISTRER ?";
    QCOMPARE(questions, question ? QStringList{questionPosee} : QStringList());
    for (int k = 0; k < affiche.size(); ++k)
        QCOMPARE(Champ(f, k), affiche[k]);
    QCOMPARE(f->EtiquettePosition()->text(), positionApres);
    // The list on the record shown, the empty entry for a new one.
    const note::Carnet& carnet = f->Enregistrements();
    QCOMPARE(liste->currentIndex(), qMax(carnet.Courant(), 0));
    if (carnet.Courant() < carnet.Nombre())
        QCOMPARE(liste->currentText(), carnet.Libelle(carnet.Courant()));
    else
        QCOMPARE(liste->currentText(), QString());
    const QString cleVide = adresses ? "VOUS DEVEZ SAISIR AU MOINS UN NOM POUR VOTRE ADRESSE !"
                                     : "VOUS DEVEZ SAISIR AU MOINS UN IDENTIFIANT POUR VOTRE NOTE !";
    // A form that Yes could not store is the one still typed.
    QCOMPARE(messages, question && oui && f->FormulaireSaisi() ? QStringList{cleVide} : QStringList());
    const bool formulaireVide = Champ(f, 0).isEmpty();
    messages.clear();
    Cliquer(f, adresses ? "Enregistrer le carnet d'adresses" : "Enregistrer le carnet de notes");
    QCOMPARE(messages, formulaireVide ? QStringList{cleVide} : QStringList());
    QCOMPARE(Lire(chemin), fichier);
}

void TestCarnets::listePendantQuestion_data()
{
    QTest::addColumn<bool>("adresses");
    QTest::addColumn<QString>("tape");    // over the key field of the first record
    QTest::addColumn<QString>("action");  // as in quitterFormulaire
    QTest::addColumn<QString>("liste");   // the list's text while the question is asked

    QTest::newRow("identifiant changé, nouvelle") << false << "x" << "nouvelle" << "a";
    QTest::newRow("identifiant changé, autre choisie") << false << "x" << "choisir 1" << "a";
    QTest::newRow("identifiant changé, autre cliquée") << false << "x" << "cliquer 1" << "a";
    QTest::newRow("identifiant changé, autre entrée dans la liste") << false << "x" << "entrer c" << "a";
    QTest::newRow("nom changé, nouvelle") << true << "x" << "nouvelle" << "Durand";
    QTest::newRow("nom changé, autre choisie") << true << "x" << "choisir 1" << "Durand";
}

// While the question about a form typed over a record is asked, the list
// stays on that record, as the form and its position do: the user sees
// what the question is about, and the list moves once it is answered.
void TestCarnets::listePendantQuestion()
{
    QFETCH(bool, adresses);
    QFETCH(QString, tape);
    QFETCH(QString, action);
    QFETCH(QString, liste);
    const QString chemin = vm3Dir + (adresses ? "/Adresses.js" : "/Notes.js");
    const QByteArray vides = QByteArray(", \"\"").repeated(10);
    QVERIFY(Ecrire(chemin, adresses ? "n=2; sel=0;\nd[0] = new data (\"Durand\", \"\", \"\"" + vides
                                          + ");\nd[1] = new data (\"Martin\", \"Paul\", \"\"" + vides + ");"
                                    : QByteArray("n=2; sel=0;\nd[0] = new data (\"a\", \"note a\");"
                                                 "\nd[1] = new data (\"c\", \"note c\");")));
    FenCarnet* f = adresses ? static_cast<FenCarnet*>(Ouvrir<FenAdresses>()) : Ouvrir<FenCarnetNotes>();
    QComboBox* combo = f->ComboEnregistrements();
    QWidget* cle = f->Champs().first();
    cle->setFocus();
    qobject_cast<QLineEdit*>(cle)->end(false);
    Taper(cle, tape);
    QStringList listePendant, positionPendant;
    outils::InstallerGestionnaireQuestion([&](const QString& t) {
        questions << t;
        listePendant << combo->currentText();
        positionPendant << f->EtiquettePosition()->text();
        return true;
    });
    Quitter(f, action, adresses);
    if (QTest::currentTestFailed())
        return;
    InstallerBoites();
    QCOMPARE(questions.size(), 1);
    QCOMPARE(listePendant, QStringList{liste});
    QCOMPARE(positionPendant, QStringList{"1/2"});
    // Once answered, the list is on the record the form shows.
    const note::Carnet& carnet = f->Enregistrements();
    QCOMPARE(combo->currentIndex(), carnet.Courant());
    QCOMPARE(combo->currentText(),
             carnet.Courant() < carnet.Nombre() ? carnet.Libelle(carnet.Courant()) : QString());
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
