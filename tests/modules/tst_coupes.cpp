// Chapter files whose markers a reader would have to read again and again:
// a tag never closed runs to the next '>', and the "<v" or "<c" within it
// are no tags of their own.

#include "modules/compilateur.h"

#include "dossiers_test.h"

#include <QDir>
#include <QMap>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A module's source: each file's path in the folder and its bytes.
using Fichiers = QMap<QString, QByteArray>;

// Writes the source into the folder `m`, emptied first.
bool EcrireSource(const QString& m, const Fichiers& fichiers)
{
    QDir(m).removeRecursively();
    bool fait = Ecrire(m + "/index.html", "<p>accueil</p>");
    for (auto f = fichiers.constBegin(); f != fichiers.constEnd(); ++f)
        fait = Ecrire(m + "/" + f.key(), f.value()) && fait;
    return fait;
}

// Chapter `c` as an edition divides it, in the layout the unpacker writes:
// `n` verses, each reading "Mots c.v.", its number after its marker when
// `numeros` is set (the first verse carries the chapter's mark instead,
// unless `marque` is false); `aVenir`: its last verse still an empty
// marker, or with `numeros` an empty numbered verse, as an edition lists a
// verse it lacks.
QByteArray Chapitre(int c, int n, bool numeros, bool marque = true, bool aVenir = false)
{
    QByteArray t = "<v/><h3>Titre " + QByteArray::number(c) + "</h3>\n<p>"
        + (marque ? "<span class=\"cn\">" + QByteArray::number(c) + "</span>" : QByteArray()) + " Mots "
        + QByteArray::number(c) + ".1.";
    for (int v = 2; v <= n; ++v) {
        t += " <v/>";
        if (numeros)
            t += "<span class=\"vn\">" + QByteArray::number(v) + "</span>";
        if (!(aVenir && v == n))
            t += " Mots " + QByteArray::number(c) + "." + QByteArray::number(v) + ".";
    }
    return t + "</p>\n";
}

// A commentary's chapter `c` of entries 1 to `n`, each "Note c.v.".
QByteArray Commentaire(int c, int n, const QByteArray& tete = QByteArray())
{
    QByteArray t = tete;
    for (int v = 1; v <= n; ++v)
        t += "<c v=\"" + QByteArray::number(v) + "\"/><p>Note " + QByteArray::number(c) + "." + QByteArray::number(v)
            + ".</p>\n";
    return t;
}

} // namespace

class TestCoupes : public QObject
{
    Q_OBJECT
private slots:
    // A tag never closed runs to the next '>', or to the end of the file:
    // the "<v" or "<c" that follow within it are no tags of their own. The
    // chapter is refused with one line, whatever their number (the time
    // it takes lives in bench_compile).
    void balisesOuvertes_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("contenu");
        QTest::addColumn<QString>("debut");
        QTest::addColumn<QString>("forme");
        QTest::newRow("Bible: a chapter that ends with tags \"<v x\"")
            << 1 << Chapitre(9, 33, true) + QByteArray("<v x").repeated(2000)
            << QString::fromUtf8("PROBLÈME DE CONTENU : LE CHAPITRE « ROM/009.html » MARQUE UN VERSET (Romains 9.34) "
                                 "PAR « ")
            << "<v x";
        QTest::newRow("commentary: a chapter that ends with tags \"<c v='3'\"")
            << 2 << Commentaire(9, 2) + QByteArray("<c v='3'").repeated(2000)
            << QString::fromUtf8("PROBLÈME DE CONTENU : LE CHAPITRE « ROM/009.html » OUVRE L'ENTRÉE 3 PAR « ")
            << "<c v='3'";
    }
    void balisesOuvertes()
    {
        QFETCH(int, type);
        QFETCH(QByteArray, contenu);
        QFETCH(QString, debut);
        QFETCH(QString, forme);
        QTemporaryDir d;
        const QString m = d.path() + "/m";
        QVERIFY(EcrireSource(m, {{"ROM/009.html", contenu}}));
        int resultat = -1;
        const QString journal = outils::JournalCompilation(type, type == 1, m, d.path() + "/c.xml", &resultat);
        QCOMPARE(resultat, int(outils::EchecContenu));
        QStringList lignes;
        for (const QString& ligne : journal.split('\n'))
            if (ligne.startsWith(QString::fromUtf8("PROBLÈME")))
                lignes.append(ligne);
        QCOMPARE(lignes.size(), 1);
        QVERIFY2(lignes.first().startsWith(debut + forme + forme), qPrintable(lignes.first()));
    }
};

QTEST_GUILESS_MAIN(TestCoupes)
#include "tst_coupes.moc"
