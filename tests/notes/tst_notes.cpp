/*
 * Tests note::EcrireNote and note::EcrireMarque, and the readers note::LireNote,
 * note::LireChapitre and note::LireChapitreMarques, on chapter files under vm3Dir/notes and
 * vm3Dir/marques. In these files each entry is a marker <c v="N"/> followed by its text. The
 * writers rebuild the file in verse order, joining a verse's repeated notes and keeping only its
 * last mark. A failed write must leave the old file whole with nothing beside it. Files that
 * cannot be rewritten without loss are refused, with a reason given in the optional problem
 * string: text before the first entry, another encoding, a folder, a link or a FIFO. init clears
 * both folders before each row, so no row sees another's files.
 */
#include "dossiers_test.h"
#include "notes/lecteursnotes.h"
#include "notes/notes.h"
#include "notes/notesreferences.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

class TestNotes : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void ecrireNote_data();
    void ecrireNote();
    void lireNote_data();
    void lireNote();
    void ecrireMarque_data();
    void ecrireMarque();
    void marqueurDansNote_data();
    void marqueurDansNote();
    void ecritureRateeGardeAncien_data();
    void ecritureRateeGardeAncien();
    void fichierIllisibleNonReecrit();
    void horsEntreesNonReecrit_data();
    void horsEntreesNonReecrit();
    void horsVersetsGardes_data();
    void horsVersetsGardes();
    void refusDit_data();
    void refusDit();
    void lienEtFichierSpecial_data();
    void lienEtFichierSpecial();
    void positionHorsModele_data();
    void positionHorsModele();

private:
    // Both paths default to GEN/001.html, the file that every EcrireNote(1, 1, ...) and
    // EcrireMarque(1, 1, ...) here writes.
    QString cheminNotes(const char* nom = "GEN/001.html") const { return vm3Dir + "/notes/" + nom; }
    QString cheminMarques(const char* nom = "GEN/001.html") const { return vm3Dir + "/marques/" + nom; }
    QStringList fichiersDossier(const QString& dossier) const
    {
        // System is included so a FIFO is listed too; Hidden catches leftover dot files.
        return QDir(dossier).entryList(QDir::Files | QDir::Hidden | QDir::System);
    }
    QTemporaryDir racine;
};

void TestNotes::initTestCase()
{
    QVERIFY(racine.isValid());
    QVERIFY(PreparerDossiers(racine.path()));
}

void TestNotes::init()
{
    // QtTest calls init before each data row, so every row starts with no notes or marks folder,
    // and the writers must create the book folder themselves.
    QDir(vm3Dir + "/notes").removeRecursively();
    QDir(vm3Dir + "/marques").removeRecursively();
    // "ailleurs" holds the link targets used by refusDit and lienEtFichierSpecial.
    QDir(racine.path() + "/ailleurs").removeRecursively();
}

void TestNotes::ecrireNote_data()
{
    QTest::addColumn<QByteArray>("avant");   // null: no file
    QTest::addColumn<int>("verset");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QByteArray>("apres");
    QTest::newRow("première note") << QByteArray() << 3 << "abc" << QByteArray("<c v=\"3\"/>abc\n");
    // The writer adds a line end after the text, so a text already ending in one gets two.
    QTest::newRow("fin de ligne doublée") << QByteArray() << 3 << "abc\n" << QByteArray("<c v=\"3\"/>abc\n\n");
    // Clearing the only note leaves an empty file in place, as the folder listing below confirms.
    QTest::newRow("seule note effacée") << QByteArray("<c v=\"3\"/>abc\n") << 3 << "" << QByteArray("");
    // Entries come out sorted by verse number: 2, then the new 5, then 7.
    QTest::newRow("ordre des versets") << QByteArray("<c v=\"7\"/>sept\n<c v=\"2\"/>deux\n") << 5 << "cinq"
                                       << QByteArray("<c v=\"2\"/>deux\n<c v=\"5\"/>cinq\n<c v=\"7\"/>sept\n");
    // A verse entered twice keeps both texts, joined in file order, as the
    // readers show them; never the second alone.
    QTest::newRow("deux entrées du même verset: les deux textes restent")
        << QByteArray("<c v=\"4\"/>premier\n<c v=\"4\"/>second\n") << 1 << "un"
        << QByteArray("<c v=\"1\"/>un\n<c v=\"4\"/>premier\nsecond\n");
    // "NOTE-A" had no line end. Joining puts one "\n" between the two texts, and none is added
    // after "NOTE-B".
    QTest::newRow("deux entrées sans fin de ligne, séparées par une")
        << QByteArray("<c v=\"1\"/>NOTE-A<c v=\"1\"/>NOTE-B") << 2 << "autre"
        << QByteArray("<c v=\"1\"/>NOTE-A\nNOTE-B<c v=\"2\"/>autre\n");
    // Verse 4's three parts are joined at verse 4's place, after the new verse 3.
    QTest::newRow("trois entrées, autour d'une autre")
        << QByteArray("<c v=\"4\"/>a\n<c v=\"2\"/>deux\n<c v=\"4\"/>b\n<c v=\"4\"/>c\n") << 3 << "trois"
        << QByteArray("<c v=\"2\"/>deux\n<c v=\"3\"/>trois\n<c v=\"4\"/>a\nb\nc\n");
    // The first verse 4 marker has no text, so the joined note is just "texte", with no leading
    // line end.
    QTest::newRow("un marqueur seul avant le texte du verset")
        << QByteArray("<c v=\"4\"/><c v=\"4\"/>texte\n") << 1 << "un"
        << QByteArray("<c v=\"1\"/>un\n<c v=\"4\"/>texte\n");
    // Setting a verse replaces all of its entries with a single one.
    QTest::newRow("la note des doublons remplacée")
        << QByteArray("<c v=\"4\"/>premier\n<c v=\"4\"/>second\n") << 4 << "nouveau"
        << QByteArray("<c v=\"4\"/>nouveau\n");
    // Nothing the user wrote stands before the first entry: blanks, line
    // ends and the byte order mark an editor may add.
    QTest::newRow("blancs avant la première entrée")
        << QByteArray(" \r\n\t<c v=\"2\"/>deux\n") << 3 << "trois"
        << QByteArray("<c v=\"2\"/>deux\n<c v=\"3\"/>trois\n");
    QTest::newRow("marque d'ordre des octets UTF-8 avant la première entrée")
        << QByteArray("\xef\xbb\xbf<c v=\"2\"/>deux\n") << 3 << "trois"
        << QByteArray("<c v=\"2\"/>deux\n<c v=\"3\"/>trois\n");
    // Line ends already in the file are kept as they are; only the new entry gets "\n".
    QTest::newRow("fins de ligne conservées")
        << QByteArray("<c v=\"2\"/>deux\r\n") << 3 << "trois"
        << QByteArray("<c v=\"2\"/>deux\r\n<c v=\"3\"/>trois\n");
    // " 6x" is read as 6 and written back in the plain form. The empty text for verse 1 adds
    // nothing.
    QTest::newRow("marqueur non canonique réécrit") << QByteArray("<c v=\" 6x\"/>six\n") << 1 << ""
                                                     << QByteArray("<c v=\"6\"/>six\n");
    // Verse 177 gets no entry, yet the call returns true and the file comes back unchanged.
    QTest::newRow("verset hors table: réécrit sans entrée") << QByteArray("<c v=\"2\"/>deux\n") << 177 << "x"
                                                             << QByteArray("<c v=\"2\"/>deux\n");
    // The text stops at the first NUL character, so only "avant" is stored.
    QTest::newRow("texte coupé au NUL") << QByteArray() << 1 << QString("avant") + QChar(0) + "après"
                                        << QByteArray("<c v=\"1\"/>avant\n");
    // A note of blanks only is not treated as empty.
    QTest::newRow("blancs seuls: une note") << QByteArray() << 1 << " \n" << QByteArray("<c v=\"1\"/> \n\n");
}

void TestNotes::ecrireNote()
{
    QFETCH(QByteArray, avant);
    QFETCH(int, verset);
    QFETCH(QString, texte);
    QFETCH(QByteArray, apres);
    if (!avant.isNull())
        QVERIFY(Ecrire(cheminNotes(), avant));
    // The write must succeed in every row, including the ones that store nothing.
    QVERIFY(note::EcrireNote(1, 1, verset, texte));
    QCOMPARE(Lire(cheminNotes()), apres);
    // Nothing is left beside the file.
    QCOMPARE(fichiersDossier(vm3Dir + "/notes/GEN"), QStringList{"001.html"});
}

void TestNotes::lireNote_data()
{
    QTest::addColumn<QByteArray>("fichier");
    QTest::addColumn<int>("verset");
    QTest::addColumn<QByteArray>("note");  // null: none
    QTest::newRow("fin de ligne comprise") << QByteArray("<c v=\"3\"/>abc\n") << 3 << QByteArray("abc\n");
    QTest::newRow("autre verset") << QByteArray("<c v=\"3\"/>abc\n") << 4 << QByteArray();
    // With no line end between the two parts, the texts are joined with one "\n".
    QTest::newRow("les deux, dans l'ordre du fichier") << QByteArray("<c v=\"4\"/>premier<c v=\"4\"/>second") << 4
                                                      << QByteArray("premier\nsecond");
    QTest::newRow("les deux, séparées par une autre")
        << QByteArray("<c v=\"4\"/>premier\n<c v=\"5\"/>cinq\n<c v=\"4\"/>second\n") << 4
        << QByteArray("premier\nsecond\n");
    // The first verse 4 marker has no text, so nothing comes before "second".
    QTest::newRow("marqueur seul puis le texte") << QByteArray("<c v=\"4\"/><c v=\"4\"/>second") << 4
                                                 << QByteArray("second");
    // 180 is not brought down to the last verse, so asking for 176 finds nothing.
    QTest::newRow("180 n'est pas le verset 176") << QByteArray("<c v=\"180\"/>fin") << 176 << QByteArray();
    // Verse 0 names no verse, so even its own entry is not returned.
    QTest::newRow("0 n'est aucun verset") << QByteArray("<c v=\"0\"/>zéro<c v=\"1\"/>un") << 0 << QByteArray();
    // A marker with no text before the next one gives null, not an empty array.
    QTest::newRow("contenu vide") << QByteArray("<c v=\"4\"/><c v=\"5\"/>cinq") << 4 << QByteArray();
    // A marker cut off inside its number matches nothing.
    QTest::newRow("nombre jusqu'à la fin") << QByteArray("<c v=\"4") << 4 << QByteArray();
    // Only 31 bytes of the number are read. The first marker's 31 digits give 5. The second has
    // one digit more, so its 6 falls past the limit, it reads as 0, and its text stays out of
    // verse 5's note.
    QTest::newRow("seuls 31 octets du nombre comptent")
        << QByteArray("<c v=\"0000000000000000000000000000005\"/>trente-et-un<c v=\"00000000000000000000000000000006\"/>"
                      "trente-deux")
        << 5 << QByteArray("trente-et-un");
    QTest::newRow("fichier vide") << QByteArray("") << 1 << QByteArray();
}

void TestNotes::lireNote()
{
    QFETCH(QByteArray, fichier);
    QFETCH(int, verset);
    QFETCH(QByteArray, note);
    QVERIFY(Ecrire(cheminNotes(), fichier));
    QCOMPARE(note::LireNote(1, 1, verset), note);
    // QCOMPARE treats null and empty arrays as equal, so nullness is compared on its own.
    QCOMPARE(note::LireNote(1, 1, verset).isNull(), note.isNull());
    // An empty file reads as no chapter at all.
    if (fichier.isEmpty())
        QVERIFY(note::LireChapitre(1, 1).isNull());
}

void TestNotes::ecrireMarque_data()
{
    QTest::addColumn<QByteArray>("avant");  // null: no file
    QTest::addColumn<int>("verset");
    QTest::addColumn<QString>("marque");
    QTest::addColumn<QByteArray>("apres");  // null: no file
    QTest::newRow("première marque") << QByteArray() << 4 << "4" << QByteArray("<c v=\"4\"/>4\n");
    QTest::newRow("autre couleur") << QByteArray("<c v=\"4\"/>4\n") << 4 << "2" << QByteArray("<c v=\"4\"/>2\n");
    // Removing the last mark deletes the file, unlike notes, where an emptied file stays.
    QTest::newRow("dernière marque enlevée: fichier supprimé") << QByteArray("<c v=\"4\"/>4\n") << 4 << ""
                                                                << QByteArray();
    // Removing a mark when there is no file creates none.
    QTest::newRow("enlever sans fichier: rien créé") << QByteArray() << 4 << "" << QByteArray();
    QTest::newRow("enlever 5, 9 reste") << QByteArray("<c v=\"5\"/>1\n<c v=\"9\"/>3\n") << 5 << ""
                                        << QByteArray("<c v=\"9\"/>3\n");
    QTest::newRow("enlever un verset sans marque") << QByteArray("<c v=\"9\"/>3\n") << 5 << ""
                                                   << QByteArray("<c v=\"9\"/>3\n");
    // A verse has one mark: of two entries, the later one, as the pages
    // show it.
    QTest::newRow("deux marques d'un verset, une autre posée")
        << QByteArray("<c v=\"3\"/>1\n<c v=\"3\"/>2\n") << 5 << "4"
        << QByteArray("<c v=\"3\"/>2\n<c v=\"5\"/>4\n");
    QTest::newRow("deux marques d'un verset, autour d'une autre")
        << QByteArray("<c v=\"3\"/>6\n<c v=\"4\"/>1\n<c v=\"3\"/>5\n") << 9 << "7"
        << QByteArray("<c v=\"3\"/>5\n<c v=\"4\"/>1\n<c v=\"9\"/>7\n");
    // The later verse 3 entry is empty. Since the later one wins, verse 3 disappears from the
    // rewrite.
    QTest::newRow("la seconde marque vide l'emporte")
        << QByteArray("<c v=\"3\"/>6\n<c v=\"3\"/><c v=\"4\"/>1\n") << 9 << "7"
        << QByteArray("<c v=\"4\"/>1\n<c v=\"9\"/>7\n");
    QTest::newRow("deux marques d'un verset enlevées") << QByteArray("<c v=\"3\"/>1\n<c v=\"3\"/>2\n") << 3 << ""
                                                       << QByteArray();
}

void TestNotes::ecrireMarque()
{
    QFETCH(QByteArray, avant);
    QFETCH(int, verset);
    QFETCH(QString, marque);
    QFETCH(QByteArray, apres);
    if (!avant.isNull())
        QVERIFY(Ecrire(cheminMarques(), avant));
    QVERIFY(note::EcrireMarque(1, 1, verset, marque));
    // A null apres means the file must not exist after the call.
    QCOMPARE(QFileInfo::exists(cheminMarques()), !apres.isNull());
    if (!apres.isNull())
        QCOMPARE(Lire(cheminMarques()), apres);
    // The book folder is there in any case.
    QVERIFY(QFileInfo(vm3Dir + "/marques/GEN").isDir());
    // LireChapitreMarques returns null both for no file and for an empty one, and the written
    // bytes otherwise.
    QCOMPARE(note::LireChapitreMarques(1, 1), apres.isEmpty() ? QByteArray() : apres);
}

void TestNotes::marqueurDansNote_data()
{
    QTest::addColumn<QString>("texte");
    // Each text holds bytes that begin like a marker, whole or cut short, with extra blanks or
    // none.
    QTest::newRow("marqueur entier") << "voir <c v=\"5\"/>ici";
    QTest::newRow("ouverture seule") << "a<c v=\"";
    QTest::newRow("deux blancs tapés") << "<c  v=\"1\"/> et <c v=\"2\"/>";
    QTest::newRow("trois blancs tapés") << "<c   v=\"1\"/>";
    QTest::newRow("en fin de texte") << "fin <c v=\"";
    QTest::newRow("sans v=") << "<c  x <c v";
}

// A note that holds the bytes of a marker opening comes back as typed and
// leaves the other notes of the chapter whole.
void TestNotes::marqueurDansNote()
{
    QFETCH(QString, texte);
    // Verse 5 is written first, so the later writes must keep it whole.
    QVERIFY(note::EcrireNote(1, 1, 5, "cinq"));
    QVERIFY(note::EcrireNote(1, 1, 2, texte));
    // Reading back gives the text as typed plus the "\n" the writer added.
    QCOMPARE(note::LireNote(1, 1, 2), texte.toUtf8() + '\n');
    QCOMPARE(note::LireNote(1, 1, 5), QByteArray("cinq\n"));
    // Saved again unchanged, as the editor does, it stays the same.
    QVERIFY(note::EcrireNote(1, 1, 9, "neuf"));
    // Writing verse 9 rewrites the whole file, including verse 2's stored form, which must still
    // read back the same.
    QCOMPARE(note::LireNote(1, 1, 2), texte.toUtf8() + '\n');
    // The page readers find three entries, no more.
    const QByteArray fichier = note::LireChapitre(1, 1);
    // Exactly three markers remain, for verses 2, 5 and 9. The typed text must not be stored in a
    // form counted here.
    QCOMPARE(fichier.count("<c v=\""), 3);
    // data::LireNote returns the entry with its marker in front.
    QCOMPARE(data::LireNote(1, 1, 5), QByteArray("<c v=\"5\"/>cinq\n"));
}

void TestNotes::ecritureRateeGardeAncien_data()
{
    QTest::addColumn<bool>("marque");
    QTest::newRow("note") << false;
    QTest::newRow("marque") << true;
}

// A write that fails halfway (a full disk) leaves the file as it was and
// says so, and leaves no temporary file behind.
void TestNotes::ecritureRateeGardeAncien()
{
    QFETCH(bool, marque);
    QByteArray ancien;
    // Twenty entries. Notes are 300 letters each, with the letter varying by verse; marks are one
    // digit.
    for (int v = 1; v <= 20; ++v)
        ancien += "<c v=\"" + QByteArray::number(v) + "\"/>" + (marque ? QByteArray("3") : QByteArray(300, 'a' + v % 26)) + '\n';
    const QString chemin = marque ? cheminMarques() : cheminNotes();
    QVERIFY(Ecrire(chemin, ancien));
    bool ecrit = true;
    {
        // Half the old size: the new file, which is larger than the old, cannot be written whole.
        LimiteTailleFichiers limite(ancien.size() / 2);
        QVERIFY(limite.active);
        // Verse 25 comes after every existing entry, so the new file only grows.
        ecrit = marque ? note::EcrireMarque(1, 1, 25, "5") : note::EcrireNote(1, 1, 25, QString(200, 'z'));
    }
    QVERIFY(!ecrit);
    QCOMPARE(Lire(chemin), ancien);
    // Only the chapter file is left in its folder.
    QCOMPARE(fichiersDossier(QFileInfo(chemin).absolutePath()), QStringList{"001.html"});
}

// A notes file that is there but cannot be read would come back as no
// notes at all: it is not rewritten.
void TestNotes::fichierIllisibleNonReecrit()
{
    // mkpath on the file's own path leaves a folder where GEN/001.html would be.
    QVERIFY(QDir().mkpath(cheminNotes()));  // a folder in the file's place
    // The write is refused and the folder stays, rather than being read as an empty chapter and
    // replaced.
    QVERIFY(!note::EcrireNote(1, 1, 1, "un"));
    QVERIFY(QFileInfo(cheminNotes()).isDir());
}

void TestNotes::horsEntreesNonReecrit_data()
{
    QTest::addColumn<bool>("marque");
    QTest::addColumn<QByteArray>("contenu");
    static const char enUtf16[] = "\xff\xfe<\0c\0 \0v\0=\0\"\0\x31\0\"\0/\0>\0u\0n\0\n\0";
    static const char enBinaire[] = "\x7f" "ELF\x02\x01\x01\0\0\0\xff<c";
    // Both byte strings contain NUL bytes, so their length comes from sizeof minus the terminating
    // NUL rather than from the first NUL.
    const QByteArray utf16(enUtf16, sizeof enUtf16 - 1);
    const QByteArray binaire(enBinaire, sizeof enBinaire - 1);
    for (bool marque : {false, true}) {
        const char* genre = marque ? "marques" : "notes";
        QTest::newRow(qPrintable(QString("%1 en UTF-16").arg(genre))) << marque << utf16;
        QTest::newRow(qPrintable(QString("%1 binaire").arg(genre))) << marque << binaire;
        QTest::newRow(qPrintable(QString("%1: texte avant la première entrée").arg(genre)))
            << marque << QByteArray("préambule<c v=\"2\"/>3\n");
    }
}

// A file the writer cannot read whole as entries (text before the first
// entry, a copy saved as UTF-16, a binary file) would lose those bytes in
// the rewrite, or everything: the save is refused, as for a file that
// cannot be read, and the file kept byte for byte; the refusal names the
// file and says why. Removing a mark does not remove the file either.
void TestNotes::horsEntreesNonReecrit()
{
    QFETCH(bool, marque);
    QFETCH(QByteArray, contenu);
    const QString chemin = marque ? cheminMarques() : cheminNotes();
    QVERIFY(Ecrire(chemin, contenu));
    QString probleme;
    if (marque) {
        QVERIFY(!note::EcrireMarque(1, 1, 1, "4", &probleme));
        // Removing an entry is refused too, for marks even though the file could have been
        // deleted. The problem pointer is optional and is left out here.
        QVERIFY(!note::EcrireMarque(1, 1, 2, ""));
    } else {
        QVERIFY(!note::EcrireNote(1, 1, 1, "un", &probleme));
        QVERIFY(!note::EcrireNote(1, 1, 2, ""));
    }
    // The path is cleaned and set in French quotes. "surlignages" names marks and "notes" names
    // notes.
    QCOMPARE(probleme, QString("« %1 » : il ne contient pas que des %2 (du texte avant la première, un autre codage) ;"
                               " il est gardé tel quel")
                           .arg(QDir::cleanPath(chemin), marque ? "surlignages" : "notes"));
    QCOMPARE(Lire(chemin), contenu);
    QCOMPARE(fichiersDossier(QFileInfo(chemin).absolutePath()), QStringList{"001.html"});
}

void TestNotes::horsVersetsGardes_data()
{
    QTest::addColumn<bool>("marque");
    QTest::addColumn<QByteArray>("avant");
    QTest::addColumn<QByteArray>("apres");     // once verse 16 is set
    QTest::addColumn<QByteArray>("gardees");   // once every verse is cleared
    for (bool marque : {false, true}) {
        const char* genre = marque ? "marques" : "notes";
        // The text each row sets for verse 16: mark "4" or note "seize", each followed by a line
        // end.
        const QByteArray c = marque ? "4\n" : "seize\n";
        auto ligne = [&](const char* nom, const QByteArray& avant, const QByteArray& apres, const QByteArray& gardees) {
            QTest::newRow(qPrintable(QString("%1: %2").arg(genre, nom))) << marque << avant << apres << gardees;
        };
        ligne("entrée 0", "<c v=\"0\"/>zéro\n<c v=\"2\"/>3\n",
              "<c v=\"0\"/>zéro\n<c v=\"2\"/>3\n<c v=\"16\"/>" + c, "<c v=\"0\"/>zéro\n");
        ligne("entrée -1 après les versets", "<c v=\"2\"/>3\n<c v=\"-1\"/>moins un\n",
              "<c v=\"-1\"/>moins un\n<c v=\"2\"/>3\n<c v=\"16\"/>" + c, "<c v=\"-1\"/>moins un\n");
        // Entry 177 stood first and moves after the verse entries, keeping its "\r\n".
        ligne("entrée 177 avant les versets", "<c v=\"177\"/>cent soixante-dix-sept\r\n<c v=\"20\"/>3\n",
              "<c v=\"16\"/>" + c + "<c v=\"20\"/>3\n<c v=\"177\"/>cent soixante-dix-sept\r\n",
              "<c v=\"177\"/>cent soixante-dix-sept\r\n");
        // Entry 200 has no line end; it stays last, so none is added.
        ligne("entrée 200 après 176", "<c v=\"176\"/>3\n<c v=\"200\"/>deux cents",
              "<c v=\"16\"/>" + c + "<c v=\"176\"/>3\n<c v=\"200\"/>deux cents", "<c v=\"200\"/>deux cents");
        // Each kept as it stands, its marker too; those below first, in
        // file order, those above last.
        ligne("0, -1, 177, 200 mêlés",
              "<c v=\"200\"/>b<c v=\" -1x\"/>a<c v=\"3\"/>3\n<c v=\"x\"/>c<c v=\"177\"/>d",
              "<c v=\" -1x\"/>a<c v=\"x\"/>c<c v=\"3\"/>3\n<c v=\"16\"/>" + c + "<c v=\"200\"/>b<c v=\"177\"/>d",
              "<c v=\" -1x\"/>a<c v=\"x\"/>c<c v=\"200\"/>b<c v=\"177\"/>d");
        ligne("seule entrée, 177", "<c v=\"177\"/>5\n", "<c v=\"16\"/>" + c + "<c v=\"177\"/>5\n",
              "<c v=\"177\"/>5\n");
        // An entry with no text is kept as its bare marker.
        ligne("marqueur 0 sans contenu", "<c v=\"0\"/><c v=\"2\"/>3\n",
              "<c v=\"0\"/><c v=\"2\"/>3\n<c v=\"16\"/>" + c, "<c v=\"0\"/>");
        // A number running to the end of the file can only stay last.
        ligne("marqueur 0 coupé par la fin", "<c v=\"2\"/>3\n<c v=\"0",
              "<c v=\"2\"/>3\n<c v=\"16\"/>" + c + "<c v=\"0", "<c v=\"0");
    }
}

// Entries that name no verse of a chapter (0 or less, above 176: a
// hand-made file) are kept as they stand when the file is rewritten, so
// that the save succeeds and nothing is lost; the pages still leave them
// out, and removing the other marks keeps the file that holds them.
void TestNotes::horsVersetsGardes()
{
    QFETCH(bool, marque);
    QFETCH(QByteArray, avant);
    QFETCH(QByteArray, apres);
    QFETCH(QByteArray, gardees);
    const QString chemin = marque ? cheminMarques() : cheminNotes();
    QVERIFY(Ecrire(chemin, avant));
    QString probleme;
    // On success the problem string stays empty.
    QVERIFY(marque ? note::EcrireMarque(1, 1, 16, "4", &probleme) : note::EcrireNote(1, 1, 16, "seize", &probleme));
    QCOMPARE(probleme, QString());
    QCOMPARE(Lire(chemin), apres);
    const QByteArray lu = marque ? note::LireChapitreMarques(1, 1) : note::LireChapitre(1, 1);
    // The page readers still skip these entries: none of their markers appears in what they
    // return.
    QVERIFY2(!lu.contains("<c v=\"0") && !lu.contains("<c v=\"177") && !lu.contains("<c v=\"200")
                 && !lu.contains("<c v=\"x") && !lu.contains("<c v=\" -1"),
             lu.constData());
    // Saved again, the file does not move.
    QVERIFY(marque ? note::EcrireMarque(1, 1, 16, "4") : note::EcrireNote(1, 1, 16, "seize"));
    QCOMPARE(Lire(chemin), apres);
    // Every verse's entry taken away: the others stay, and so does the file.
    for (int v = 1; v <= 176; ++v) {
        // Clearing verses 1 to 176 one by one. Each call must succeed, and QFAIL names the verse
        // that did not.
        if (!(marque ? note::EcrireMarque(1, 1, v, "") : note::EcrireNote(1, 1, v, "")))
            QFAIL(qPrintable(QString("verset %1").arg(v)));
    }
    // Only the kept entries remain, in their order. The file stays even for marks, where an
    // emptied file is otherwise deleted.
    QCOMPARE(Lire(chemin), gardees);
    QCOMPARE(fichiersDossier(QFileInfo(chemin).absolutePath()), QStringList{"001.html"});
}

void TestNotes::refusDit_data()
{
    QTest::addColumn<bool>("marque");
    QTest::addColumn<QString>("cas");
    QTest::addColumn<QString>("raison");
    for (bool marque : {false, true}) {
        const char* genre = marque ? "marques" : "notes";
        QTest::newRow(qPrintable(QString("%1: dossier à sa place").arg(genre)))
            << marque << "dossier" << "ce n'est pas un fichier ordinaire ; il est laissé tel quel";
        QTest::newRow(qPrintable(QString("%1: lien à sa place").arg(genre)))
            << marque << "lien" << "un lien symbolique est à sa place, qui n'est pas suivi";
        QTest::newRow(qPrintable(QString("%1: taille des fichiers limitée").arg(genre)))
            << marque << "limite" << "la taille permise aux fichiers est dépassée";
    }
}

// A save that must still be refused says which file and why.
void TestNotes::refusDit()
{
    QFETCH(bool, marque);
    QFETCH(QString, cas);
    QFETCH(QString, raison);
    const QString chemin = marque ? cheminMarques() : cheminNotes();
    QVERIFY(QDir().mkpath(QFileInfo(chemin).absolutePath()));
    QByteArray ancien;
    // Sixty entries give a file whose size the "limite" row uses as the cap.
    for (int v = 1; v <= 60; ++v)
        ancien += "<c v=\"" + QByteArray::number(v) + "\"/>" + QByteArray(marque ? "1" : "une note assez longue") + '\n';
    if (cas == "dossier")
        QVERIFY(QDir().mkpath(chemin));
    else if (cas == "lien")
        QVERIFY(Ecrire(racine.path() + "/ailleurs/cible", ancien) && QFile::link(racine.path() + "/ailleurs/cible", chemin));
    else
        QVERIFY(Ecrire(chemin, ancien));
    QString probleme;
    bool ecrit = true;
    {
        // For "limite", the cap is the old size, which the larger new file exceeds. Otherwise it
        // is RLIM_INFINITY, so limite.active is checked in every row.
        LimiteTailleFichiers limite(cas == "limite" ? rlim_t(ancien.size()) : RLIM_INFINITY);
        QVERIFY(limite.active);
        // Verse 80, and a 500-character note, make the new file longer than the old.
        ecrit = marque ? note::EcrireMarque(1, 1, 80, "2", &probleme)
                       : note::EcrireNote(1, 1, 80, QString(500, 'z'), &probleme);
    }
    QVERIFY(!ecrit);
    // The problem string is the cleaned path in French quotes, a colon, then the reason.
    QCOMPARE(probleme, QString("« %1 » : %2").arg(QDir::cleanPath(chemin), raison));
    const QString message = marque ? note::MessageEchecMarque(probleme) : note::MessageEchecNote(probleme);
    // The display message starts with a heading for notes or marks, then "<br>", then the problem.
    QVERIFY(message.startsWith(marque ? "PROBLÈME DE SAUVEGARDE DU SURLIGNAGE !<br>« "
                                      : "PROBLÈME DE SAUVEGARDE DE LA NOTE !<br>« "));
}

void TestNotes::lienEtFichierSpecial_data()
{
    QTest::addColumn<bool>("marque");
    QTest::addColumn<bool>("fifo");
    QTest::newRow("note, lien") << false << false;
    QTest::newRow("note, fifo") << false << true;
    QTest::newRow("marque, lien") << true << false;
    QTest::newRow("marque, fifo") << true << true;
}

// A link in the file's place is not written through; a FIFO is neither
// read (that would block) nor written.
void TestNotes::lienEtFichierSpecial()
{
    QFETCH(bool, marque);
    QFETCH(bool, fifo);
    const QString chemin = marque ? cheminMarques() : cheminNotes();
    QVERIFY(QDir().mkpath(QFileInfo(chemin).absolutePath()));
    const QString cible = racine.path() + "/ailleurs/cible";
    const QByteArray contenuCible = "<c v=\"1\"/>1\n";
    if (fifo) {
        // mkfifo, from sys/stat.h, makes a named pipe at the chapter path; it returns 0 on
        // success.
        QCOMPARE(mkfifo(QFile::encodeName(chemin).constData(), 0600), 0);
    } else {
        QVERIFY(Ecrire(cible, contenuCible));
        QVERIFY(QFile::link(cible, chemin));
    }
    if (marque) {
        QVERIFY(!note::EcrireMarque(1, 1, 2, "2"));
        if (!fifo)
            QVERIFY(!note::EcrireMarque(1, 1, 1, ""));  // nor removed
    } else {
        QVERIFY(!note::EcrireNote(1, 1, 2, "deux"));
    }
    if (fifo) {
        // A FIFO counts as no file: all three readers return null without waiting on it.
        QVERIFY(note::LireChapitre(1, 1).isNull());
        QVERIFY(note::LireChapitreMarques(1, 1).isNull());
        QVERIFY(note::LireNote(1, 1, 1).isNull());
    } else {
        QCOMPARE(Lire(cible), contenuCible);
    }
    // Afterwards, the link is still a link and the FIFO has not been replaced by one.
    QVERIFY(QFileInfo(chemin).isSymLink() != fifo);
}

void TestNotes::positionHorsModele_data()
{
    QTest::addColumn<int>("livre");
    QTest::addColumn<int>("chapitre");
    QTest::newRow("livre 0") << 0 << 1;
    QTest::newRow("livre 75") << 75 << 1;
    QTest::newRow("chapitre 0") << 1 << 0;
    QTest::newRow("chapitre négatif") << 1 << -3;
    // Chapter 51 of book 1 is outside what the writers accept, like the other rows.
    QTest::newRow("chapitre 51 de la Genèse") << 1 << 51;
}

void TestNotes::positionHorsModele()
{
    QFETCH(int, livre);
    QFETCH(int, chapitre);
    QVERIFY(!note::EcrireNote(livre, chapitre, 1, "x"));
    QVERIFY(!note::EcrireMarque(livre, chapitre, 1, "1"));
    // Refused before any folder is created, so neither top folder exists.
    QVERIFY(!QFileInfo::exists(vm3Dir + "/notes"));
    QVERIFY(!QFileInfo::exists(vm3Dir + "/marques"));
}

QTEST_GUILESS_MAIN(TestNotes)
#include "tst_notes.moc"
