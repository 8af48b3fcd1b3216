// The program killed while it saves: a child process saves notes, marks
// and the notebook in a loop, as fast as it can, and is killed at random
// moments; after every kill each file must read back whole, with every
// note, mark and record it held before (old or new content, never empty
// or cut).

#include "dossiers_test.h"
#include "model/livres.h"
#include "notes/listes.h"
#include "notes/notes.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

namespace {

const char VariableEnfant[] = "VM_ARRET_ENFANT";
const char VariableGraine[] = "VM_ARRET_GRAINE";
// Genesis 1 and 2: the notes of two chapters.
constexpr int Chapitres = 2;

QByteArray Empreinte(const QByteArray& octets)
{
    return QCryptographicHash::hash(octets, QCryptographicHash::Md5).toHex().left(12);
}

// A text that tells whether it came back whole: its length and a digest
// of its body around it. Some bodies hold a marker opening.
QString TexteSigne(QRandomGenerator& hasard, int numero)
{
    static const QStringList morceaux = QString::fromUtf8("a b c d e f g h i j é à < > \" ~ \\").split(' ')
        + QStringList{" ", "\n"};
    QString texte = QStringLiteral("n%1 ").arg(numero);
    const int longueur = int(hasard.bounded(1, 30000));
    while (texte.size() < longueur)
        texte += morceaux.at(int(hasard.bounded(morceaux.size())));
    if (hasard.bounded(4) == 0)
        texte += QStringLiteral("<c v=\"3\"/>");
    const QByteArray corps = texte.toUtf8();
    return QString::fromUtf8("[" + QByteArray::number(corps.size()) + ":" + corps + ":" + Empreinte(corps) + "]");
}

bool TexteEntier(const QByteArray& texte)
{
    static const QRegularExpression forme(QStringLiteral("\\A\\[(\\d+):(.*):([0-9a-f]{12})\\]\\z"),
                                          QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = forme.match(QString::fromUtf8(texte));
    if (!m.hasMatch())
        return false;
    const QByteArray corps = m.captured(2).toUtf8();
    return corps.size() == m.captured(1).toInt() && Empreinte(corps) == m.captured(3).toLatin1();
}

// The child: saves until it is killed.
int Enfant(const QString& racine)
{
    InitialiserDossiers(racine + QStringLiteral("/bin"));
    QRandomGenerator hasard(quint32(qgetenv(VariableGraine).toUInt()));
    QTextStream sortie(stdout);
    sortie << 'P';
    sortie.flush();
    note::ListeEnregistrements carnet = note::LireListe(vm3Dir + QStringLiteral("/Notes.js"), 2);
    // '<' as a save begins, '+' when it has ended: the parent knows whether
    // its kill fell in the middle of one.
    for (int numero = 0;; ++numero) {
        sortie << '<';
        sortie.flush();
        const int chapitre = 1 + int(hasard.bounded(Chapitres));
        const int verset = 1 + int(hasard.bounded(data::NombreVersets(1, chapitre)));
        bool fait = false;
        switch (hasard.bounded(3)) {
        case 0:
            fait = note::EcrireNote(1, chapitre, verset, TexteSigne(hasard, numero));
            break;
        case 1:
            fait = note::EcrireMarque(1, chapitre, verset, QString::number(1 + hasard.bounded(7)));
            break;
        default: {
            const int i = int(hasard.bounded(carnet.nombre + 1));
            const QString identifiant = QStringLiteral("id%1").arg(i);
            if (i == carnet.nombre) {
                carnet.champs[0].append(identifiant);
                carnet.champs[1].append(QString());
                ++carnet.nombre;
            }
            carnet.champs[1][i] = TexteSigne(hasard, numero);
            carnet.courant = i;
            fait = note::EcrireListe(vm3Dir + QStringLiteral("/Notes.js"), carnet);
        }
        }
        if (!fait)
            return 3;
        sortie << '+';
        sortie.flush();
    }
}

} // namespace

class TestArret : public QObject
{
    Q_OBJECT
private slots:
    void tueEnEcrivant();

private:
    // What the files hold; false (with the reason) when any is cut.
    struct Etat {
        int notes = 0, marques = 0, enregistrements = 0;
    };
    bool Verifier(Etat& etat, QString& raison) const;
    QTemporaryDir racine;
};

bool TestArret::Verifier(Etat& etat, QString& raison) const
{
    etat = Etat();
    for (int chapitre = 1; chapitre <= Chapitres; ++chapitre) {
        for (int verset = 1; verset <= data::NombreVersets(1, chapitre); ++verset) {
            const QByteArray n = note::LireNote(1, chapitre, verset);
            if (!n.isNull()) {
                if (!n.endsWith('\n') || !TexteEntier(n.chopped(1))) {
                    raison = QStringLiteral("note %1.%2 coupée").arg(chapitre).arg(verset);
                    return false;
                }
                ++etat.notes;
            }
        }
        const QByteArray marques = note::LireChapitreMarques(1, chapitre);
        if (!marques.isEmpty() && !QRegularExpression(QStringLiteral("\\A(<c v=\"\\d+\"/>[1-7]\\n)+\\z"))
                                       .match(QString::fromLatin1(marques))
                                       .hasMatch()) {
            raison = QStringLiteral("marques du chapitre %1 coupées").arg(chapitre);
            return false;
        }
        etat.marques += marques.count("<c v=");
    }
    const QString chemin = vm3Dir + QStringLiteral("/Notes.js");
    if (QFileInfo::exists(chemin)) {
        const QByteArray contenu = Lire(chemin);
        const note::ListeEnregistrements carnet = note::LireContenuListe(contenu, 2);
        const QRegularExpressionMatch entete = QRegularExpression(QStringLiteral("\\An=(\\d+); sel=(\\d+);"))
                                                   .match(QString::fromUtf8(contenu.left(40)));
        if (!entete.hasMatch() || entete.captured(1).toInt() != carnet.nombre || !contenu.endsWith("\");")) {
            raison = QStringLiteral("carnet de notes coupé");
            return false;
        }
        for (int i = 0; i < carnet.nombre; ++i) {
            if (carnet.champs[0][i] != QStringLiteral("id%1").arg(i) || !TexteEntier(carnet.champs[1][i].toUtf8())) {
                raison = QStringLiteral("enregistrement %1 du carnet coupé").arg(i);
                return false;
            }
        }
        etat.enregistrements = carnet.nombre;
    }
    return true;
}

void TestArret::tueEnEcrivant()
{
    QVERIFY(racine.isValid());
    QVERIFY(PreparerDossiers(racine.path()));
    const quint32 graine = QRandomGenerator::global()->generate();
    qInfo("graine %u", graine);
    QRandomGenerator hasard(graine);

    constexpr int Tours = 80;
    int sauvegardes = 0, tuesEnEcrivant = 0;
    Etat avant;
    QElapsedTimer montre;
    montre.start();
    for (int tour = 0; tour < Tours; ++tour) {
        QProcess enfant;
        QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
        environnement.insert(VariableEnfant, racine.path());
        environnement.insert(VariableGraine, QString::number(graine + quint32(tour)));
        enfant.setProcessEnvironment(environnement);
        enfant.start(QCoreApplication::applicationFilePath(), QStringList());
        QVERIFY(enfant.waitForStarted());
        QVERIFY(enfant.waitForReadyRead());
        QThread::msleep(hasard.bounded(150));
        enfant.kill();
        QVERIFY(enfant.waitForFinished());
        QCOMPARE(enfant.exitStatus(), QProcess::CrashExit);  // killed, not stopped by a failed save
        const QByteArray sortie = enfant.readAllStandardOutput();
        sauvegardes += sortie.count('+');
        if (sortie.endsWith('<'))
            ++tuesEnEcrivant;

        Etat apres;
        QString raison;
        QVERIFY2(Verifier(apres, raison), qPrintable(QStringLiteral("tour %1: %2").arg(tour).arg(raison)));
        // Nothing the child wrote before is ever lost: it only adds.
        QVERIFY(apres.notes >= avant.notes);
        QVERIFY(apres.marques >= avant.marques);
        QVERIFY(apres.enregistrements >= avant.enregistrements);
        avant = apres;
    }
    // Nothing but the program's own files is left beside them.
    int restes = 0;
    const QRegularExpression fichierProgramme(QStringLiteral("\\A(\\d{3}\\.html|Notes\\.js)\\z"));
    for (const QString& dossier : {vm3Dir + "/notes/GEN", vm3Dir + "/marques/GEN", vm3Dir}) {
        for (const QString& nom : QDir(dossier).entryList(QDir::Files | QDir::Hidden))
            restes += fichierProgramme.match(nom).hasMatch() ? 0 : 1;
    }
    qInfo("%d tours en %lld ms, %d sauvegardes, %d tuées en pleine écriture, %d notes, %d marques, %d "
          "enregistrements, %d fichiers temporaires restés",
          Tours, montre.elapsed(), sauvegardes, tuesEnEcrivant, avant.notes, avant.marques, avant.enregistrements,
          restes);
    QVERIFY(sauvegardes > Tours);
    // Most kills must fall in a save, or the test proves little.
    QVERIFY(tuesEnEcrivant > Tours / 2);
    QVERIFY(avant.notes > 0);
}

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QByteArray enfant = qgetenv(VariableEnfant);
    if (!enfant.isEmpty())
        return Enfant(QString::fromLocal8Bit(enfant));
    TestArret test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_arret.moc"
