// Damaged containers: cut short or with altered numbers, they must never
// crash a reader nor hand out bytes that do not belong to one entry, and an
// open container hands out under a name that entry's bytes or nothing.

#include "modules/compilateur.h"
#include "modules/conteneur.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "dossiers_test.h"
#include "modules/conteneur_test.h"

namespace {

struct Echantillon {
    QByteArray octets;
    QList<QByteArray> donnees;   // the data of every entry, as written
    QList<QByteArray> noms;
    QList<QPair<int, int>> zonesDonnees;  // [start, end) of each entry's data
};

// The fixture Bible compiled with its word index: the index section holds
// <name> and <addr> tags of its own, after the table of contents.
Echantillon Compiler()
{
    Echantillon e;
    QTemporaryDir d;
    const QString dossier = QStringLiteral(FIXTURES_DIR "/modules/bible");
    QStringList fichiers;
    outils::ListeFichiersCompilation(dossier, fichiers);
    if (outils::Compilation(1, true, d.path() + "/b.xml", dossier, fichiers) != 0)
        return e;
    e.octets = Lire(d.path() + "/b.xml");
    for (const QString& chemin : fichiers) {
        const QByteArray nom = chemin.mid(dossier.size() + 1).toUtf8();
        e.noms.append(nom);
        e.donnees.append(Lire(chemin));
        const QByteArray ligne = "<input><name>" + nom + "</name><addr>";
        const int a = e.octets.indexOf(ligne) + ligne.size();
        const int adresse = e.octets.mid(a, e.octets.indexOf('<', a) - a).toInt();
        const int debut = e.octets.indexOf("<data>", adresse) + 6;
        e.zonesDonnees.append({debut, debut + e.donnees.last().size()});
    }
    e.noms.append("a");
    e.noms.append("absent.html");
    return e;
}

Echantillon Construire(bool compile)
{
    if (compile)
        return Compiler();
    Entrees entrees;
    for (int i = 0; i < 40; ++i) {
        QByteArray d;
        for (int k = 0; k < 20 + i * 37; ++k)
            d += char('A' + (i * 7 + k) % 26);
        // Data that look like the container's own tags must not confuse it.
        if (i % 5 == 0)
            d += "</data>\n</file>\n<file>\n<size>12</size>\n<data>";
        if (i % 7 == 0)
            d.insert(d.size() / 2, "<toc><addr>1</addr><size>99999</size></toc>");
        entrees.append(qMakePair("GEN/" + QByteArray::number(100 + i) + ".html", d));
    }
    entrees.append(qMakePair(QByteArray("vide.html"), QByteArray("")));
    Echantillon e;
    e.octets = Conteneur(entrees, "bible");
    int p = 0;
    for (const auto& en : entrees) {
        e.noms.append(en.first);
        e.donnees.append(en.second);
        const int debut = e.octets.indexOf("<data>", p) + 6;
        e.zonesDonnees.append({debut, debut + en.second.size()});
        p = debut + en.second.size();
    }
    e.noms.append("");
    e.noms.append("absent.html");
    return e;
}

// A read is acceptable when it gives no text, or bytes that all lie inside
// the data of a single entry.
bool DansUneEntree(const QByteArray& lu, const QList<QByteArray>& donnees)
{
    if (lu.isNull())
        return true;
    for (const QByteArray& d : donnees)
        if (d.contains(lu) || (lu.isEmpty() && d.isEmpty()))
            return true;
    return false;
}

// Every name, and every address as if a table had pointed there.
// `nomsIntacts`: the names of the table are those written, so that an
// entry read under a name must be that name's; a name altered in the table
// can only be held to name some whole entry.
bool ToutLire(const QByteArray& octets, const Echantillon& e, QString& erreur, bool nomsIntacts = true)
{
    QBuffer tampon;
    tampon.setData(octets);
    tampon.open(QIODevice::ReadOnly);
    // The same names through one open container, which looks them up in
    // an index of the table from the second one on: it hands out an entry
    // only as the entry of that name, never another's bytes.
    data::Conteneur ouvert(tampon);
    // And from the container file, read through its handle.
    static QTemporaryDir dossier;
    const QString chemin = dossier.path() + QStringLiteral("/endommage.xml");
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::WriteOnly | QIODevice::Truncate) || fichier.write(octets) != octets.size()) {
        erreur = QStringLiteral("cannot write ") + chemin;
        return false;
    }
    fichier.close();
    data::Conteneur surDisque(chemin);
    for (int i = 0; i < e.noms.size(); ++i) {
        const QByteArray& nom = e.noms.at(i);
        const QByteArray lu = LireEntree(tampon, nom);
        if (!DansUneEntree(lu, e.donnees)) {
            erreur = QString("name %1 gave %2 bytes").arg(QString::fromUtf8(nom)).arg(lu.size());
            return false;
        }
        const QByteArray parIndex = ouvert.Lire(nom);
        const bool sienne = i < e.donnees.size() && parIndex == e.donnees.at(i);
        if (!parIndex.isNull() && !(nomsIntacts ? sienne : e.donnees.contains(parIndex))) {
            erreur = QString("name %1 read through the open container is not its entry").arg(QString::fromUtf8(nom));
            return false;
        }
        const QByteArray duFichier = surDisque.Lire(nom);
        if (duFichier != parIndex || duFichier.isNull() != parIndex.isNull()) {
            erreur = QString("name %1 read from the file differs").arg(QString::fromUtf8(nom));
            return false;
        }
    }
    return true;
}

} // namespace

class TestConteneurEndommage : public QObject
{
    Q_OBJECT
private:
    static void Echantillons()
    {
        QTest::addColumn<bool>("compile");
        QTest::newRow("hand-made, tags inside the data") << false;
        QTest::newRow("compiled Bible with its word index") << true;
    }

private slots:
    void intact_data() { Echantillons(); }
    void tronque_data() { Echantillons(); }
    void nombresAlteres_data() { Echantillons(); }
    void adresseQuelconque_data() { Echantillons(); }

    void intact()
    {
        QFETCH(bool, compile);
        const Echantillon e = Construire(compile);
        QBuffer tampon;
        tampon.setData(e.octets);
        tampon.open(QIODevice::ReadOnly);
        for (int i = 0; i < e.donnees.size(); ++i)
            QCOMPARE(LireEntree(tampon, e.noms[i]), e.donnees[i]);
    }

    void tronque()
    {
        QFETCH(bool, compile);
        const Echantillon e = Construire(compile);
        QVERIFY(e.octets.size() > (compile ? 4000 : 30000));
        QString erreur;
        for (int longueur = 0; longueur < e.octets.size(); longueur += 997)
            QVERIFY2(ToutLire(e.octets.left(longueur), e, erreur), qPrintable(QString::number(longueur) + ": " + erreur));
        // The trailer and the end of the table of contents, byte by byte.
        for (int longueur = e.octets.size() - 1; longueur > e.octets.size() - 4000; --longueur)
            QVERIFY2(ToutLire(e.octets.left(longueur), e, erreur), qPrintable(QString::number(longueur) + ": " + erreur));
    }

    void nombresAlteres()
    {
        QFETCH(bool, compile);
        const Echantillon e = Construire(compile);
        // Every run of digits outside the entries' data, replaced by values
        // around it, far above it, negative, empty and beyond 32 bits.
        int alteres = 0;
        QString erreur;
        for (int debut = 0, longueur = 0; debut < e.octets.size(); debut += qMax(longueur, 1)) {
            longueur = 0;
            while (debut + longueur < e.octets.size() && e.octets[debut + longueur] >= '0'
                   && e.octets[debut + longueur] <= '9')
                ++longueur;
            if (longueur == 0)
                continue;
            bool dansDonnees = false;
            for (const auto& z : e.zonesDonnees)
                dansDonnees = dansDonnees || (debut >= z.first && debut < z.second);
            if (dansDonnees)
                continue;
            // Inside a name of the table?
            const int nom = e.octets.lastIndexOf("<name>", debut);
            const bool dansUnNom = nom >= 0 && e.octets.indexOf("</name>", nom) > debut;
            const qint64 valeur = e.octets.mid(debut, longueur).toLongLong();
            const QList<QByteArray> remplacements = {
                QByteArray::number(valeur + 1), QByteArray::number(valeur - 1), QByteArray::number(valeur * 10 + 7),
                QByteArray::number(valeur + 300), "0", "", "-5", "2147483647", "2147483648", "99999999999999999999",
                "12abc"};
            for (const QByteArray& r : remplacements) {
                QByteArray altere = e.octets;
                altere.replace(debut, longueur, r);
                QVERIFY2(ToutLire(altere, e, erreur, !dansUnNom),
                         qPrintable(QString("at %1 -> %2: %3").arg(debut).arg(QString(r)).arg(erreur)));
            }
            ++alteres;
        }
        QVERIFY2(alteres > (compile ? 50 : 80), qPrintable(QString::number(alteres)));
    }

    // An address taken from a damaged table may point anywhere.
    void adresseQuelconque()
    {
        QFETCH(bool, compile);
        const Echantillon e = Construire(compile);
        QBuffer tampon;
        tampon.setData(e.octets);
        tampon.open(QIODevice::ReadOnly);
        for (qint64 a = -3; a < e.octets.size() + 3; ++a) {
            const QByteArray lu = data::LireFichier(tampon, a);
            QVERIFY2(DansUneEntree(lu, e.donnees), qPrintable(QString::number(a)));
        }
        qint64 adresse = 0, taille = 0;
        data::AdresseTOC(tampon, adresse, taille);
        const QByteArray nom = e.noms.first();
        QVERIFY(data::AdresseFichier(tampon, nom, adresse, taille) > 0);
        QCOMPARE(data::AdresseFichier(tampon, nom, -1, taille), qint64(0));
        QCOMPARE(data::AdresseFichier(tampon, nom, adresse, -1), qint64(0));
        QCOMPARE(data::AdresseFichier(tampon, nom, adresse, qint64(1) << 40), data::AdresseFichier(tampon, nom, adresse, taille));
        QCOMPARE(data::AdresseFichier(tampon, nom, e.octets.size() + 10, taille), qint64(0));
    }
};

QTEST_GUILESS_MAIN(TestConteneurEndommage)
#include "tst_conteneur_endommage.moc"
