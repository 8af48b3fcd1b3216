// Containers whose bytes were cut out, added, zeroed or written over by
// another module (a copy stopped midway): every reader hands out the entry
// asked for or nothing, never another chapter, verse, commentary entry or
// dictionary article under its name, and the container says it is damaged.

#include "model/catalogues.h"
#include "model/livres.h"
#include "modules/conteneur.h"
#include "modules/conteneur_interne.h"
#include "modules/lecteurs.h"
#include "runtime/globals.h"

#include "modules/conteneur_test.h"

#include "dossiers_test.h"

#include <QBuffer>
#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

namespace {

const int Version = 12;
const int Commentaire = 2;
const int Dictionnaire = 1;
// Genesis, Exodus, Leviticus: 117 chapters.
const int DernierLivre = 3;

// Words of varying length after each verse, so that no two entries have
// the same size and no two modules lay their entries out alike.
QByteArray Remplissage(int graine)
{
    QByteArray t;
    for (int k = 0; k < 3 + graine % 11; ++k)
        t += "mot" + QByteArray::number((graine * 7 + k * 13) % 97) + ' ';
    return t;
}

// A verse carries its own name ("A2.34.5": module A, Exodus 34, verse 5),
// so that a text handed out under another name shows.
QByteArray Marque(char module, int livre, int chapitre, int verset)
{
    return module + QByteArray::number(livre) + '.' + QByteArray::number(chapitre) + '.' + QByteArray::number(verset);
}

// Module B, another version of the same books, says a little more in
// every verse, as two translations seldom take the same room.
QByteArray Autre(char module)
{
    return module == 'B' ? QByteArray("autre ") : QByteArray();
}

QByteArray ChapitreBible(char module, int livre, int chapitre, int allonge = 0)
{
    QByteArray t = "<h3>" + Marque(module, livre, chapitre, 0) + "</h3>";
    for (int v = 1; v <= data::NombreVersets(livre, chapitre); ++v)
        t += "<v/><span class=\"vn\">" + QByteArray::number(v) + "</span> " + Marque(module, livre, chapitre, v)
            + ' ' + Autre(module) + Remplissage(livre * 1000 + chapitre * 31 + v);
    return t + QByteArray(allonge, 'x');
}

QByteArray ChapitreCommentaire(char module, int livre, int chapitre, int allonge = 0)
{
    QByteArray t(allonge, 'x');
    for (int v = 1; v <= data::NombreVersets(livre, chapitre); ++v)
        t += "<c v=\"" + QByteArray::number(v) + "\"/>" + Marque(module, livre, chapitre, v) + ' ' + Autre(module)
            + Remplissage(livre * 300 + chapitre * 17 + v * 3);
    return t;
}

// The three kinds of module, each as two different modules: the one read
// (`module` 'A') and the one copied over it ('B'); `allonge` lengthens one
// entry near the start by that many bytes (the same module built again).
QByteArray Module(const QString& genre, char module, int allonge = 0)
{
    Entrees entrees;
    if (genre == "dictionary") {
        for (int i = 0; i < 150; ++i) {
            const QByteArray nom = QByteArray(1, char('A' + i % 26)) + "/MOT" + QByteArray::number(i) + ".html";
            entrees.append({nom, "<h3>" + module + nom + "</h3><p>" + Autre(module) + Remplissage(i * 3)
                                     + QByteArray(i == 20 ? allonge : 0, 'x') + "</p>"});
        }
        return Conteneur(entrees, "dictionary");
    }
    const bool bible = genre == "bible";
    entrees.append({"index.html", "<p>" + QByteArray(1, module) + " index " + Autre(module) + "</p>"});
    for (int livre = 1; livre <= DernierLivre; ++livre)
        for (int c = 1; c <= data::NombreChapitres(livre); ++c) {
            const int plus = livre == 1 && c == 3 ? allonge : 0;
            entrees.append({data::NomFichierChapitre(livre, c).toUtf8(),
                            bible ? ChapitreBible(module, livre, c, plus) : ChapitreCommentaire(module, livre, c, plus)});
        }
    return Conteneur(entrees, bible ? "bible" : "commentary");
}

// What is done to a module: `autre` is module B, `refait` module A built
// again with one chapter of Genesis 3 bytes longer.
using Alteration = std::function<QByteArray(const QByteArray& module, const QByteArray& autre, const QByteArray& refait)>;

QByteArray Couper(const QByteArray& o, double ou, int combien)
{
    return o.left(int(o.size() * ou)) + o.mid(int(o.size() * ou) + combien);
}

// The marks of module A that a text holds, in order.
QStringList Marques(const QByteArray& texte)
{
    QStringList m;
    static const QRegularExpression motif("[AB]\\d+\\.\\d+\\.\\d+");
    auto it = motif.globalMatch(QString::fromLatin1(texte));
    while (it.hasNext())
        m << it.next().captured();
    return m;
}

} // namespace

Q_DECLARE_METATYPE(Alteration)

class TestConteneurAltere : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void bible_data() { Alterations(); }
    void bible();
    void commentaire_data() { Alterations(); }
    void commentaire();
    void dictionnaire_data() { Alterations(); }
    void dictionnaire();
    void intact();

private:
    static void Alterations();
    // Writes the altered module at `chemin`; false when the alteration
    // leaves it whole.
    static bool Alterer(const QString& chemin, const QString& genre);

    QTemporaryDir racine;
};

void TestConteneurAltere::initTestCase()
{
    QVERIFY(racine.isValid());
    QVERIFY(PreparerDossiers(racine.path(), {"bibles", "commentaires", "dictionnaires"}));
}

void TestConteneurAltere::init()
{
    // No notes or marks: the linked text carries verse links only.
    QDir(vm3Dir + "/notes").removeRecursively();
    QDir(vm3Dir + "/marques").removeRecursively();
}

void TestConteneurAltere::Alterations()
{
    QTest::addColumn<Alteration>("alteration");
    // As measured on the Martin: 20,000 bytes cut out of its middle, 5,000
    // near its start; then a single byte, bytes added, a run of zeros over
    // many entries, and copies stopped midway (cp, dd conv=notrunc, rsync
    // --inplace) of another module or of the same one built again with one
    // chapter longer.
    QTest::newRow("20000 octets ôtés au milieu") << Alteration([](const QByteArray& o, const QByteArray&, const QByteArray&) {
        return Couper(o, 0.5, 20000);
    });
    QTest::newRow("5000 octets ôtés au début") << Alteration([](const QByteArray& o, const QByteArray&, const QByteArray&) {
        return Couper(o, 0.1, 5000);
    });
    QTest::newRow("un octet ôté") << Alteration([](const QByteArray& o, const QByteArray&, const QByteArray&) {
        return Couper(o, 0.3, 1);
    });
    QTest::newRow("octets ajoutés") << Alteration([](const QByteArray& o, const QByteArray&, const QByteArray&) {
        const int ou = int(o.size() * 0.4);
        return o.left(ou) + QByteArray(777, 'y') + o.mid(ou);
    });
    QTest::newRow("zéros sur un tiers") << Alteration([](const QByteArray& o, const QByteArray&, const QByteArray&) {
        QByteArray z = o;
        const int debut = o.size() / 3;
        z.replace(debut, o.size() / 3, QByteArray(o.size() / 3, '\0'));
        return z;
    });
    QTest::newRow("zéros depuis l'octet 100") << Alteration([](const QByteArray& o, const QByteArray&, const QByteArray&) {
        QByteArray z = o;
        z.replace(100, o.size() / 2, QByteArray(o.size() / 2, '\0'));
        return z;
    });
    QTest::newRow("moitié recouverte par un autre module") << Alteration([](const QByteArray& o, const QByteArray& b, const QByteArray&) {
        QByteArray z = o;
        z.replace(0, o.size() / 2, b.left(o.size() / 2));
        return z;
    });
    QTest::newRow("recouvert du début à la table par un autre module")
        << Alteration([](const QByteArray& o, const QByteArray& b, const QByteArray&) {
               const int table = o.indexOf("</files>\n<toc>\n");
               QByteArray z = o;
               z.replace(0, table, b.left(table));
               return z;
           });
    QTest::newRow("60 % recouverts par le même module refait")
        << Alteration([](const QByteArray& o, const QByteArray&, const QByteArray& refait) {
               QByteArray z = o;
               z.replace(0, int(o.size() * 0.6), refait.left(int(o.size() * 0.6)));
               return z;
           });
}

bool TestConteneurAltere::Alterer(const QString& chemin, const QString& genre)
{
    QFETCH(Alteration, alteration);
    const QByteArray module = Module(genre, 'A');
    const QByteArray altere = alteration(module, Module(genre, 'B'), Module(genre, 'A', 3));
    return altere != module && Ecrire(chemin, altere);
}

// Chapters, linked chapters, verses, verse ranges, chapter ranges and
// books: each is what the intact module gives, or nothing (a range leaves
// out the chapters that cannot be read), never text of another place or of
// the other module.
void TestConteneurAltere::bible()
{
    const QString chemin = data::NomFichierVersion(Version);
    QVERIFY(Ecrire(chemin, Module("bible", 'A')));
    QHash<QPair<int, int>, QByteArray> bruts, lies;
    for (int livre = 1; livre <= DernierLivre; ++livre)
        for (int c = 1; c <= data::NombreChapitres(livre); ++c) {
            const auto cle = qMakePair(livre, c);
            bruts[cle] = data::LireChapitre(chemin, livre, c);
            lies[cle] = data::LireChapitreVersets(chemin, livre, c);
            QVERIFY(!bruts[cle].isEmpty());
        }
    QVERIFY(Alterer(chemin, "bible"));

    int lus = 0;
    for (int livre = 1; livre <= DernierLivre; ++livre) {
        QByteArray livreAttendu;
        for (int c = 1; c <= data::NombreChapitres(livre); ++c) {
            const QString ou = QString("%1 %2").arg(livre).arg(c);
            const auto cle = qMakePair(livre, c);
            const QByteArray brut = data::LireChapitre(chemin, livre, c);
            QVERIFY2(brut.isNull() || brut == bruts[cle], qPrintable(ou + ": " + Marques(brut).value(0)));
            // A page shows the chapter, or why it cannot, or nothing for a
            // chapter the damaged table no longer names.
            const QByteArray lie = data::LireChapitreVersets(chemin, livre, c);
            const QByteArray ligne = data::LigneChapitreIllisible(livre, c);
            QVERIFY2(lie.isNull() || lie == lies[cle] || lie == ligne, qPrintable(ou));
            QCOMPARE(lie.isNull() || lie == ligne, brut.isNull());
            if (!brut.isNull()) {
                ++lus;
                livreAttendu += lies[cle];
            } else if (!lie.isNull()) {
                livreAttendu += ligne;
            }
            const QByteArray verset = data::LireVerset(chemin, livre, c, 5);
            const QStringList cinq = {Marque('A', livre, c, 5)};
            QVERIFY2(verset.isEmpty() || Marques(verset) == cinq || (brut.isNull() && verset == ligne), qPrintable(ou));
            const QByteArray gamme = data::LireGammeVersetsSansMarqueurs(chemin, livre, c, 2, 4);
            const QStringList trois = {Marque('A', livre, c, 2), Marque('A', livre, c, 3), Marque('A', livre, c, 4)};
            QVERIFY2(gamme.isEmpty() || Marques(gamme) == trois, qPrintable(ou));
            if (c > 1) {
                QByteArray deux;
                for (int k = c - 1; k <= c; ++k)
                    deux += !data::LireChapitre(chemin, livre, k).isNull()
                        ? lies[qMakePair(livre, k)]
                        : data::LireChapitreVersets(chemin, livre, k);
                QCOMPARE(data::LireGammeChapitres(chemin, livre, c - 1, c), deux);
            }
        }
        QCOMPARE(data::LireLivre(chemin, livre), livreAttendu);
    }
    // Nothing was handed out wrongly, and what could not be read says so.
    data::Conteneur conteneur(chemin);
    for (int c = 1; c <= data::NombreChapitres(1); ++c)
        data::LireChapitre(conteneur, 1, c);
    for (int c = 1; c <= data::NombreChapitres(2); ++c)
        data::LireChapitre(conteneur, 2, c);
    QVERIFY(conteneur.Endommage());
    QVERIFY(lus < 117);
}

void TestConteneurAltere::commentaire()
{
    const QString chemin = data::NomFichierCommentaire(Commentaire);
    QVERIFY(Ecrire(chemin, Module("commentary", 'A')));
    QVERIFY(Alterer(chemin, "commentary"));
    int lues = 0;
    for (int livre = 1; livre <= DernierLivre; ++livre)
        for (int c = 1; c <= data::NombreChapitres(livre); ++c) {
            const QString ou = QString("%1 %2").arg(livre).arg(c);
            for (int v : {1, 7}) {
                const QByteArray entree = data::LireCommentaire(chemin, livre, c, v);
                const QStringList une = {Marque('A', livre, c, v)};
                QVERIFY2(entree.isNull() || Marques(entree) == une, qPrintable(ou + ": " + Marques(entree).value(0)));
                lues += entree.isNull() ? 0 : 1;
            }
            QByteArray texte;
            data::TableEntrees debuts, fins;
            data::LireCommentaires(chemin, livre, c, texte, debuts, fins);
            const QStringList toutes = Marques(texte);
            QVERIFY2(toutes.isEmpty() || toutes.size() == data::NombreVersets(livre, c), qPrintable(ou));
            for (const QString& m : toutes)
                QVERIFY2(m.startsWith(QString("A%1.%2.").arg(livre).arg(c)), qPrintable(ou + ": " + m));
        }
    QVERIFY(lues < 2 * 117);
}

void TestConteneurAltere::dictionnaire()
{
    const QString chemin = data::NomFichierDictionnaire(Dictionnaire);
    const QByteArray module = Module("dictionary", 'A');
    QVERIFY(Ecrire(chemin, module));
    const QStringList noms = data::NomsFichiersDictionnaire(Dictionnaire);
    QCOMPARE(noms.size(), 150);
    QHash<QString, QByteArray> articles;
    for (const QString& nom : noms)
        articles[nom] = data::LireFichier(chemin, nom.toUtf8());
    QVERIFY(Alterer(chemin, "dictionary"));
    data::Conteneur conteneur(chemin);
    int lus = 0;
    for (const QString& nom : noms) {
        const QByteArray article = conteneur.Lire(nom.toUtf8());
        QVERIFY2(article.isNull() || article == articles.value(nom), qPrintable(nom));
        QCOMPARE(data::LireFichier(chemin, nom.toUtf8()), article);
        lus += article.isNull() ? 0 : 1;
    }
    QVERIFY(lus < 150);
    QVERIFY(conteneur.Endommage());
}

// The checks refuse nothing of a whole module.
void TestConteneurAltere::intact()
{
    for (const QString genre : {"bible", "commentary", "dictionary"}) {
        const QByteArray module = Module(genre, 'A');
        QBuffer tampon;
        tampon.setData(module);
        QVERIFY(tampon.open(QIODevice::ReadOnly));
        data::Conteneur conteneur(tampon);
        QVERIFY(conteneur.Valide());
        int entrees = 0;
        lecture::ParcourirTable(conteneur.Valide() ? lecture::LireTable(tampon) : QByteArray(),
                                [&](const QByteArray& nom, bool, qint64) {
                                    entrees += conteneur.Lire(nom).isEmpty() ? 0 : 1;
                                    return true;
                                });
        QCOMPARE(entrees, genre == "dictionary" ? 150 : 118);
        QVERIFY(!conteneur.Endommage());
    }
}

QTEST_GUILESS_MAIN(TestConteneurAltere)
#include "tst_conteneur_altere.moc"
