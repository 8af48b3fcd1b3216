/*
 * Exercises the search's word-index reader: it decodes four-character verse codes, splits packed
 * code runs by book range, reads trailer addresses, looks up letter directories and word entries,
 * and runs the IndexMots reader that keeps blocks between lookups. Most tests wrap bytes in a
 * read-only QBuffer through Appareil. They check that short, out-of-range or damaged input yields
 * zero addresses, a null array or an empty list rather than wrong data. indexMots and grandBloc
 * treat the one-word ReferencesMot path as the answer IndexMots must match.
 */
#include "search/index.h"

#include "index_test.h"

#include <QBuffer>
#include <QtTest>

namespace {

// The container of the sample chapter "Au commencement" (Genesis 1:1),
// exactly as the compiler writes it.
const QByteArray Exemple = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<bible>\n<files>\n<number>1</number>\n"
                           "<file>\n<size>49</size>\n<data><v/><span class=\"vn\">1</span> Au commencement</p></data>\n"
                           "</file>\n</files>\n<toc>\n<input><name>GEN/001.html</name><addr>74</addr></input>\n</toc>\n"
                           "<words>\n<nb>2</nb>\n<n>au</n><r>+E2/</r>\n<n>commencement</n><r>+E2/</r>\n</words>\n"
                           "<index>\n<name>a</name><addr>265</addr><size>21</size>\n"
                           "<name>c</name><addr>286</addr><size>31</size>\n</index>\n"
                           "<addresses>\n<files><addr>74</addr><size>94</size></files>\n"
                           "<toc><addr>183</addr><size>56</size></toc>\n"
                           "<words><addr>246</addr><size>80</size></words>\n"
                           "<index><addr>326</addr><size>109</size></index>\n</addresses>\n</bible>";

// Owns the bytes and a buffer that reads them. octets is declared before tampon, so it is built
// first and the buffer points at a live array. The buffer is opened read-only at once, so tests
// can pass it straight to the readers.
struct Appareil {
    QByteArray octets;
    QBuffer tampon;
    explicit Appareil(const QByteArray& o) : octets(o), tampon(&octets) { tampon.open(QIODevice::ReadOnly); }
};

// Turns raw verse codes into the QStringList form the readers output, each code as Latin-1 text,
// so expected lists can be written from Code(...) results.
QStringList Codes(std::initializer_list<QByteArray> codes)
{
    QStringList l;
    for (const QByteArray& c : codes)
        l << QString::fromLatin1(c);
    return l;
}

} // namespace

class TestIndex : public QObject
{
    Q_OBJECT
private slots:
    // Each row gives a code, the book, chapter and verse DecoderVerset must yield, and the
    // reference ReferencesBase64 must append, empty when it must append nothing.
    void decodage_data()
    {
        QTest::addColumn<QByteArray>("code");
        QTest::addColumn<int>("livre");
        QTest::addColumn<int>("chapitre");
        QTest::addColumn<int>("verset");
        QTest::addColumn<QString>("reference");

        // With the alphabet tested below, '+E2/' gives digits 0, 16, 4, 1, and 16·4096+4·64+1 =
        // 65793 = 1·65536+1·256+1, that is book 1, chapter 1, verse 1. 'GVMJ' likewise gives
        // 74·65536+22·256+21.
        QTest::newRow("Genèse 1.1") << QByteArray("+E2/") << 1 << 1 << 1 << "GEN1.1";
        QTest::newRow("Apocalypse 22.21") << QByteArray("GVMJ") << 74 << 22 << 21 << "REV22.21";
        QTest::newRow("Psaume 119.176") << Code(19, 119, 176) << 19 << 119 << 176 << "PSA119.176";
        // A zero book or verse, or a book past 74, still decodes field by field but yields no
        // reference.
        QTest::newRow("tout à zéro") << QByteArray("++++") << 0 << 0 << 0 << "";
        QTest::newRow("verset 0") << QByteArray("+E2+") << 1 << 1 << 0 << "";
        // A character outside the alphabet counts as digit 0.
        QTest::newRow("hors alphabet") << QByteArray("+E!/") << 1 << 0 << 1 << "";
        QTest::newRow("livre 75") << Code(75, 1, 1) << 75 << 1 << 1 << "";
        // Only two digits: the missing ones count as zero, so 16·4096 = 65536 decodes to book 1
        // with chapter and verse 0.
        QTest::newRow("code court") << QByteArray("+E") << 1 << 0 << 0 << "";
    }
    void decodage()
    {
        QFETCH(QByteArray, code);
        QFETCH(int, livre);
        QFETCH(int, chapitre);
        QFETCH(int, verset);
        QFETCH(QString, reference);
        // Starting at -1 makes the test fail if DecoderVerset leaves any output unset.
        int l = -1, c = -1, v = -1;
        find::DecoderVerset(code, l, c, v);
        QCOMPARE(l, livre);
        QCOMPARE(c, chapitre);
        QCOMPARE(v, verset);
        // The list starts non-empty to check that ReferencesBase64 appends rather than replaces,
        // and appends nothing for an invalid code.
        QStringList refs{"avant"};
        find::ReferencesBase64({QString::fromLatin1(code)}, refs);
        const QStringList attendu = reference.isEmpty() ? QStringList{"avant"} : QStringList{"avant", reference};
        QCOMPARE(refs, attendu);
    }

    // Checks the digit of each alphabet character, '+' as 0 up to 'z' as 63, and that characters
    // outside it, including NUL and a UTF-8 lead byte, give 0.
    void alphabet()
    {
        const QByteArray a = "+/0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
        for (int d = 0; d < 64; ++d)
            QCOMPARE(find::base64Inv(a.at(d)), d);
        for (char c : {'-', '!', ' ', '<', '\0', char(0xC3)})
            QCOMPARE(find::base64Inv(c), 0);
    }

    // Rows give a packed run of four-character codes, the first and last book to keep, and the
    // codes SeparerLesReferences must output in order.
    void separer_data()
    {
        QTest::addColumn<QByteArray>("codes");
        QTest::addColumn<int>("premier");
        QTest::addColumn<int>("dernier");
        QTest::addColumn<QStringList>("gardes");

        const QByteArray trois = Code(1, 1, 1) + Code(40, 2, 3) + Code(74, 22, 21);
        QTest::newRow("tout") << trois << 1 << 74 << Codes({Code(1, 1, 1), Code(40, 2, 3), Code(74, 22, 21)});
        QTest::newRow("livre 40") << trois << 40 << 40 << Codes({Code(40, 2, 3)});
        // A range whose first book is above its last keeps nothing; it is not swapped.
        QTest::newRow("gamme inversée") << trois << 74 << 1 << QStringList();
        QTest::newRow("vide") << QByteArray() << 1 << 74 << QStringList();
        // A tail shorter than a code is no code.
        QTest::newRow("reste de trois") << Code(1, 1, 1) + "+E2" << 1 << 74 << Codes({Code(1, 1, 1)});
    }
    void separer()
    {
        QFETCH(QByteArray, codes);
        QFETCH(int, premier);
        QFETCH(int, dernier);
        QFETCH(QStringList, gardes);
        QStringList sortie;
        find::SeparerLesReferences(codes, premier, dernier, sortie);
        QCOMPARE(sortie, gardes);
    }

    // Walks the sample container the way a search does. It reads the trailer address of the word
    // list, then the list itself, then the trailer address of the letter directory. It then finds
    // the block of one word's letter and that word's codes, and finally does the whole lookup for
    // 'au' in one call. The expected numbers are those written in the sample's <addresses> section
    // and <index> directory.
    void exemple()
    {
        Appareil a(Exemple);
        qint64 adresse = -1, taille = -1;
        find::AdresseMots(a.tampon, adresse, taille);
        QCOMPARE(adresse, qint64(246));
        QCOMPARE(taille, qint64(80));
        QCOMPARE(find::LectureMots(a.tampon, adresse, taille), (QStringList{"au", "commencement"}));
        find::AdresseIndex(a.tampon, adresse, taille);
        QCOMPARE(adresse, qint64(326));
        QCOMPARE(taille, qint64(109));
        qint64 bloc = -1, tailleBloc = -1;
        // The directory entry for 'c' gives block 286 of 31 bytes, the line holding
        // 'commencement'.
        find::AdresseMots(a.tampon, adresse, taille, "commencement", bloc, tailleBloc);
        QCOMPARE(bloc, qint64(286));
        QCOMPARE(tailleBloc, qint64(31));
        QCOMPARE(find::LectureReferencesMot(a.tampon, bloc, tailleBloc, "commencement"), QByteArray("+E2/"));
        QStringList sortie;
        find::ReferencesMot(a.tampon, "au", adresse, taille, 1, 74, sortie);
        QCOMPARE(sortie, QStringList{"+E2/"});
    }

    // Each row is a tail placed after 2000 spaces. AdresseIndex must return the <index> address
    // and size found in it, or 0 and 0 when the entry is missing or does not fit inside the file.
    void trailer_data()
    {
        QTest::addColumn<QByteArray>("fin");
        QTest::addColumn<qint64>("adresse");
        QTest::addColumn<qint64>("taille");

        // The numbers must lie inside the file: the test file is padded to
        // 2000 bytes before the trailer.
        QTest::newRow("une ligne") << QByteArray("<index><addr>100</addr><size>50</size></index>\n") << qint64(100)
                                   << qint64(50);
        // With two <index> lines the later one is taken.
        QTest::newRow("la dernière gagne")
            << QByteArray("<index><addr>100</addr><size>50</size></index>\n<index><addr>200</addr><size>60</size></index>\n")
            << qint64(200) << qint64(60);
        QTest::newRow("absente") << QByteArray("<toc><addr>100</addr><size>50</size></toc>\n") << qint64(0) << qint64(0);
        // 1990 + 500 runs past the end of the file, so the whole entry is refused.
        QTest::newRow("au-delà du fichier") << QByteArray("<index><addr>1990</addr><size>500</size></index>\n")
                                            << qint64(0) << qint64(0);
        QTest::newRow("négative") << QByteArray("<index><addr>-5</addr><size>50</size></index>\n") << qint64(0)
                                  << qint64(0);
        // A value too large for the file is refused, not truncated.
        QTest::newRow("trop grande") << QByteArray("<index><addr>99999999999</addr><size>50</size></index>\n")
                                     << qint64(0) << qint64(0);
        // Leading blanks are skipped and parsing stops at the first non-digit, so ' 100x' reads as
        // 100.
        QTest::newRow("blancs et chiffres suivis")
            << QByteArray("<index><addr> 100x</addr><size>50</size></index>\n") << qint64(100) << qint64(50);
    }
    void trailer()
    {
        QFETCH(QByteArray, fin);
        QFETCH(qint64, adresse);
        QFETCH(qint64, taille);
        // The closing tags follow the row's tail as in the sample, so the entry lies within the
        // searched end of the file.
        Appareil a(QByteArray(2000, ' ') + fin + "</addresses>\n</bible>");
        qint64 ad = -1, ta = -1;
        find::AdresseIndex(a.tampon, ad, ta);
        QCOMPARE(ad, adresse);
        QCOMPARE(ta, taille);
    }

    // The entry is well formed but ends up more than 512 bytes before the end, behind 600 spaces.
    // Nothing is found, and both outputs are reset to 0 rather than left at -1.
    void horsFenetre()
    {
        // Only the last 512 bytes are searched.
        Appareil a("<index><addr>10</addr><size>5</size></index>\n" + QByteArray(600, ' '));
        qint64 ad = -1, ta = -1;
        find::AdresseIndex(a.tampon, ad, ta);
        QCOMPARE(ad, qint64(0));
        QCOMPARE(ta, qint64(0));
    }

    // The directory is keyed by the word's first letter read as a whole character, so 'été' finds
    // the entry named by the two UTF-8 bytes of é. An empty word, a letter with no entry, or an
    // entry whose block lies past the 200 bytes of padding all give 0 and 0.
    void repertoire()
    {
        const QByteArray rep = "<index>\n<name>a</name><addr>10</addr><size>5</size>\n"
                               "<name>\xC3\xA9</name><addr>20</addr><size>6</size>\n"
                               "<name>a</name><addr>30</addr><size>7</size>\n"
                               "<name>z</name><addr>3000</addr><size>7</size>\n</index>\n";
        Appareil a(rep + QByteArray(200, ' '));
        const auto bloc = [&](const QString& mot) {
            qint64 ad = -1, ta = -1;
            // The directory starts at offset 0 and spans exactly rep, so the trailing spaces lie
            // outside it.
            find::AdresseMots(a.tampon, 0, rep.size(), mot, ad, ta);
            return qMakePair(ad, ta);
        };
        // The first entry of a letter wins.
        QCOMPARE(bloc("abc"), qMakePair(qint64(10), qint64(5)));
        QCOMPARE(bloc(QString::fromUtf8("été")), qMakePair(qint64(20), qint64(6)));
        QCOMPARE(bloc("b"), qMakePair(qint64(0), qint64(0)));
        QCOMPARE(bloc(""), qMakePair(qint64(0), qint64(0)));
        // A block beyond the end of the container is no block.
        QCOMPARE(bloc("zut"), qMakePair(qint64(0), qint64(0)));
    }

    // LectureReferencesMot matches the whole word exactly and with case, so 'Dieu' and the prefix
    // 'di' give a null array. The first of two 'dieu' lines wins. 'dé' with an empty <r></r> gives
    // an empty but non-null array, which tells a word without codes from a word not found.
    void entrees()
    {
        const QByteArray bloc = "<n>dieu</n><r>+E2/+E20</r>\n<n>dieux</n><r>+E21</r>\n<n>d\xC3\xA9</n><r></r>\n"
                                "<n>dieu</n><r>GVMJ</r>\n";
        Appareil a(bloc);
        const auto codes = [&](const QString& mot) { return find::LectureReferencesMot(a.tampon, 0, bloc.size(), mot); };
        QCOMPARE(codes("dieu"), QByteArray("+E2/+E20"));
        QCOMPARE(codes("dieux"), QByteArray("+E21"));
        QVERIFY(codes("Dieu").isNull());
        QVERIFY(codes("di").isNull());
        QVERIFY(codes(QString::fromUtf8("dé")).isEmpty());
        QVERIFY(!codes(QString::fromUtf8("dé")).isNull());
    }

    // A 300-byte word is read back cut to 255 characters, and a size that runs past the container
    // makes LectureMots return nothing. MotsConformes, given the sections LireSections finds, also
    // returns the raw lines it checked. Reading words or word counts from those lines must match
    // reading them from the container.
    void motsLongs()
    {
        const QByteArray long_(300, 'x');
        const ConteneurIndex c = ConstruireConteneur({{"a", Code(1, 1, 1)}, {long_, Code(1, 1, 2)}});
        Appareil a(c.octets);
        const QStringList mots = find::LectureMots(a.tampon, c.adresseMots, c.tailleMots);
        QCOMPARE(mots, (QStringList{"a", QString(255, 'x')}));
        QVERIFY(find::LectureMots(a.tampon, c.adresseMots, c.octets.size()).isEmpty());
        // The lines the check read give the same words and counts.
        QByteArray lignes;
        QVERIFY(find::MotsConformes(a.tampon, find::LireSections(a.tampon), &lignes));
        QCOMPARE(find::LectureMots(lignes), mots);
        QCOMPARE(find::LectureMotsComptes(lignes),
                 find::LectureMotsComptes(a.tampon, c.adresseMots, c.tailleMots));
    }

    // The reader that keeps the directory and blocks of one search gives
    // what the one-word lookup gives.
    void indexMots()
    {
        // Several words share the letter 'a' and one is UTF-8, so blocks hold several entries and
        // some codes fall on each side of book 40.
        const MotsIndex mots = {
            {"a", Code(1, 1, 1) + Code(48, 1, 1)},
            {"aller", Code(1, 2, 1)},
            {"allons", Code(2, 1, 1) + Code(40, 3, 3) + Code(74, 1, 1)},
            {"b", Code(5, 5, 5)},
            {"\xC3\xA9t\xC3\xA9", Code(3, 3, 3)},
        };
        const ConteneurIndex c = ConstruireConteneur(mots);
        Appareil a(c.octets);
        find::IndexMots index(a.tampon);
        QVERIFY(index.Valide());
        const QStringList essais{"a", "aller", "allons", "b", QString::fromUtf8("été"), "allez", "", "c", "A"};
        // Starting at book 1 and at book 40 checks that both readers filter the book range the
        // same way. 'allez', '', 'c' and 'A' must come back empty from both.
        for (int premier : {1, 40}) {
            for (const QString& mot : essais) {
                QStringList attendu;
                find::ReferencesMot(a.tampon, mot, c.adresseIndex, c.tailleIndex, premier, 74, attendu);
                std::vector<find::CodeVerset> codes;
                index.References(mot, premier, 74, codes);
                QStringList obtenu;
                for (find::CodeVerset code : codes) {
                    // A CodeVerset holds the four code characters with the first in the high byte,
                    // so shifting them out rebuilds the text ReferencesMot returns.
                    const char o[4] = {char(code >> 24), char(code >> 16), char(code >> 8), char(code)};
                    obtenu << QString::fromLatin1(o, 4);
                }
                QCOMPARE(obtenu, attendu);
            }
        }
        QStringList refs;
        find::ReferencesMot(a.tampon, "allons", c.adresseIndex, c.tailleIndex, 1, 74, refs);
        // All three codes of 'allons' fall within books 1 to 74.
        QCOMPARE(refs.size(), 3);

        // A code cut short is no code the compiler writes: the one-word
        // lookup leaves it out, the search's reader finds the index damaged.
        const ConteneurIndex coupe = ConstruireConteneur({{"a", Code(1, 1, 1) + "+E"}});
        Appareil b(coupe.octets);
        find::IndexMots endommage(b.tampon);
        std::vector<find::CodeVerset> rien;
        // The cut code yields no hit and marks this reader damaged, while the intact reader above
        // stays undamaged.
        endommage.References("a", 1, 74, rien);
        QVERIFY(rien.empty());
        QVERIFY(endommage.Endommage());
        QVERIFY(!index.Endommage());

        // A container with no trailer gives an invalid reader whose lookups return nothing instead
        // of failing.
        Appareil sansIndex(QByteArray("<bible>\n</bible>"));
        QVERIFY(!find::IndexMots(sansIndex.tampon).Valide());
        find::IndexMots vide(sansIndex.tampon);
        std::vector<find::CodeVerset> codes;
        vide.References("a", 1, 74, codes);
        QVERIFY(codes.empty());
    }

    // A block far larger than one read: a first lookup reads it only as
    // far as the word, so entries that straddle the reads are looked up
    // afresh each time.
    void grandBloc()
    {
        // 3000 words from 'a100000' onward, each with 1 to 20 codes, all in the one block of
        // letter 'a'.
        MotsIndex mots;
        for (int k = 0; k < 3000; ++k) {
            QByteArray codes;
            for (int v = 1; v <= 1 + k % 20; ++v)
                codes += Code(1 + k % 74, 1 + k % 50, v);
            mots.append({"a" + QByteArray::number(100000 + k), codes});
        }
        const ConteneurIndex c = ConstruireConteneur(mots);
        // Offsets within the block are measured from its first entry, the first '<n>a' in the
        // container.
        const int debutBloc = c.octets.indexOf("<n>a");
        Appareil a(c.octets);
        int essais = 0;
        for (const auto& m : mots) {
            const int entree = c.octets.indexOf("<n>" + m.first + "<") - debutBloc;
            const int fin = entree + m.first.size() + m.second.size() + 16;
            // Only entries that, with 8 bytes of slack on each side, straddle a 65536-byte
            // boundary counted from the block start are checked, plus the last word. The rest
            // would cost a fresh reader each without crossing a read.
            if ((entree - 8) / 65536 == (fin + 8) / 65536 && m.first != mots.last().first)
                continue;
            ++essais;
            QStringList attendu;
            find::ReferencesMot(a.tampon, QString::fromLatin1(m.first), c.adresseIndex, c.tailleIndex, 1, 74, attendu);
            QCOMPARE(attendu.size(), m.second.size() / 4);
            // A new reader for each word, so every lookup is a first lookup.
            find::IndexMots index(a.tampon);
            std::vector<find::CodeVerset> codes;
            index.References(QString::fromLatin1(m.first), 1, 74, codes);
            QCOMPARE(int(codes.size()), attendu.size());
            // The first hit is compared as a reference, after Empaqueter packs the expected text
            // into a CodeVerset.
            QCOMPARE(find::Reference(codes.front()), find::Reference(find::Empaqueter(attendu.first().toLatin1())));
        }
        // Ensures the skip above left enough straddling entries for the test to mean something.
        QVERIFY(essais >= 3);
    }
};

// No application object is created; the tests use only buffers and strings.
QTEST_APPLESS_MAIN(TestIndex)
#include "tst_index.moc"
