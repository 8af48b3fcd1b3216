// Why a command cannot run: the reasons its disabled entry shows, from
// what lies in a resources folder of the test's own.

#include "desktop/absences.h"
#include "dossiers_test.h"
#include "library/catalogue_livres.h"
#include "model/catalogues.h"

#include <QTemporaryDir>
#include <QtTest>

#include <functional>

namespace {

// What a round of checks answers and what it costs in files looked at.
struct Tour {
    QString reponse;
    qint64 fichiers = 0;
};

Tour Verifier(const std::function<QString()>& absence)
{
    const qint64 avant = bureau::FichiersExamines();
    const bureau::TourExamens tour;
    Tour t;
    t.reponse = absence();
    t.fichiers = bureau::FichiersExamines() - avant;
    return t;
}

enum class Changement { Ecrire, Supprimer, RemplacerDossier, SupprimerCible };
enum class Question { Atlas, Versions, Enregistrement };

QString Poser(Question q)
{
    switch (q) {
    case Question::Atlas:
        return bureau::AbsenceBook(477);
    case Question::Versions:
        return bureau::AbsenceVersions();
    case Question::Enregistrement:
        return bureau::AbsenceEnregistrements({resDir + "/audio/JHN/003.mp3"}, "Jean 3");
    }
    return QString();
}

// The changes seen by the rounds, each in a resources folder of its own
// whose folders are older than a coarse clock's tick, so that what a
// round sees of them is kept.
struct CasChangement {
    const char* nom;
    QStringList presents;  // relative to the resources folder
    Changement changement;
    const char* fichier;
    Question question;
    const char* avant;
    const char* apres;
};

const QString atlas = QStringLiteral("livres/ER_ATL.xml");

QList<CasChangement> CasChangements()
{
    const char* atlasAbsent = "Livre non installé : « Atlas de la Bible »";
    return {
        {"book added", {"livres/"}, Changement::Ecrire, "livres/ER_ATL.xml", Question::Atlas, atlasAbsent, ""},
        {"book removed", {atlas}, Changement::Supprimer, "livres/ER_ATL.xml", Question::Atlas, "", atlasAbsent},
        {"books folder replaced", {atlas}, Changement::RemplacerDossier, "livres", Question::Atlas, "", atlasAbsent},
        {"target of a link removed", {"lien:" + atlas}, Changement::SupprimerCible, "", Question::Atlas, "",
         atlasAbsent},
        {"version added", {"bibles/"}, Changement::Ecrire, "bibles/DBY.xml", Question::Versions,
         "Aucune bible installée", ""},
        {"version removed", {"bibles/DBY.xml"}, Changement::Supprimer, "bibles/DBY.xml", Question::Versions, "",
         "Aucune bible installée"},
        {"recording added", {"audio/JHN/"}, Changement::Ecrire, "audio/JHN/003.mp3", Question::Enregistrement,
         "Enregistrement non installé : Jean 3", ""},
    };
}

} // namespace

class TestAbsences : public QObject
{
    Q_OBJECT

    QTemporaryDir racine;
    QTemporaryDir racinesChangements;

private slots:
    void initTestCase()
    {
        int k = 0;
        for (const CasChangement& c : CasChangements()) {
            const QString dossier = racinesChangements.path() + "/" + QString::number(k++);
            QVERIFY(PreparerDossiers(dossier));
            for (const QString& p : c.presents) {
                if (p.endsWith('/')) {
                    QVERIFY(QDir().mkpath(resDir + "/" + p));
                } else if (p.startsWith("lien:")) {
                    QVERIFY(Ecrire(dossier + "/ailleurs/cible.xml", "<livre/>"));
                    QVERIFY(QDir().mkpath(QFileInfo(resDir + "/" + p.mid(5)).absolutePath()));
                    QVERIFY(QFile::link(dossier + "/ailleurs/cible.xml", resDir + "/" + p.mid(5)));
                } else {
                    QVERIFY(Ecrire(resDir + "/" + p, "<module/>"));
                }
            }
        }
        // Older than the clock's tick of any disk.
        QTest::qSleep(2100);
    }

    void init()
    {
        ReinitialiserGlobales();
        QVERIFY(PreparerDossiers(racine.path()));
        QDir(resDir).removeRecursively();
        QVERIFY(QDir().mkpath(resDir));
    }

    // The library books: "L'Imitation de Jésus-Christ" (315) installed, the
    // others not.
    void livres_data()
    {
        QTest::addColumn<int>("livre");
        QTest::addColumn<QString>("raison");
        QTest::newRow("installed") << 315 << QString();
        QTest::newRow("dated book") << 504 << QString::fromUtf8("Livre non installé : « Trésors de la foi »");
        QTest::newRow("atlas") << 477 << QString::fromUtf8("Livre non installé : « Atlas de la Bible »");
    }
    void livres()
    {
        QFETCH(int, livre);
        QFETCH(QString, raison);
        QVERIFY(Ecrire(data::NomFichierBook(315), "<livre/>"));
        QCOMPARE(bureau::AbsenceBook(livre), raison);
    }

    // A command that draws among a run of books runs as soon as one is
    // there.
    void collection()
    {
        const QString absente = QString::fromUtf8("Livres non installés : « Question - réponse »");
        QCOMPARE(bureau::AbsenceBooks(212, 247, "Question - réponse"), absente);
        QVERIFY(Ecrire(data::NomFichierBook(247), "<livre/>"));
        QCOMPARE(bureau::AbsenceBooks(212, 247, "Question - réponse"), QString());
        QCOMPARE(bureau::AbsenceBooks(212, 246, "Question - réponse"), absente);
    }

    // Modules of a kind, or one module.
    void modules()
    {
        QCOMPARE(bureau::AbsenceVersions(), QString::fromUtf8("Aucune bible installée"));
        QCOMPARE(bureau::AbsenceCommentaires(), QString::fromUtf8("Aucun commentaire installé"));
        QCOMPARE(bureau::AbsenceDictionnaires(), QString::fromUtf8("Aucun dictionnaire installé"));
        QCOMPARE(bureau::AbsenceVersionsOuCommentaires(), QString::fromUtf8("Aucune bible installée"));
        QCOMPARE(bureau::AbsenceCommentaire(28),
                 QString::fromUtf8("Module non installé : « ") + data::NomCommentaire(28) + QString::fromUtf8(" »"));
        QVERIFY(Ecrire(data::NomFichierVersion(20), "<bible/>"));
        QCOMPARE(bureau::AbsenceVersions(), QString());
        QCOMPARE(bureau::AbsenceVersionsOuCommentaires(), QString::fromUtf8("Aucun commentaire installé"));
        QVERIFY(Ecrire(data::NomFichierCommentaire(28), "<commentaire/>"));
        QCOMPARE(bureau::AbsenceCommentaires(), QString());
        QCOMPARE(bureau::AbsenceCommentaire(28), QString());
        QCOMPARE(bureau::AbsenceVersionsOuCommentaires(), QString());
        QVERIFY(Ecrire(data::NomFichierDictionnaire(3), "<dictionnaire/>"));
        QCOMPARE(bureau::AbsenceDictionnaires(), QString());
    }

    // A recording counts when its file is there; a folder of that name
    // does not.
    void enregistrements_data()
    {
        QTest::addColumn<QStringList>("presents");
        QTest::addColumn<QStringList>("fichiers");
        QTest::addColumn<QString>("raison");
        QTest::newRow("chapter recorded") << QStringList{"JHN/003.mp3"} << QStringList{"JHN/003.mp3"} << QString();
        QTest::newRow("chapter missing") << QStringList{"JHN/003.mp3"} << QStringList{"JHN/004.mp3"}
                                         << QString::fromUtf8("Enregistrement non installé : Jean 3");
        QTest::newRow("a folder") << QStringList{"JHN/003.mp3/"} << QStringList{"JHN/003.mp3"}
                                  << QString::fromUtf8("Enregistrement non installé : Jean 3");
        QTest::newRow("one chapter of the book") << QStringList{"JHN/021.mp3"}
                                                 << QStringList{"JHN/001.mp3", "JHN/002.mp3", "JHN/021.mp3"}
                                                 << QString();
        QTest::newRow("none of the book") << QStringList{}
                                          << QStringList{"JHN/001.mp3", "JHN/002.mp3"}
                                          << QString::fromUtf8("Aucun enregistrement installé : Jean 3");
    }
    void enregistrements()
    {
        QFETCH(QStringList, presents);
        QFETCH(QStringList, fichiers);
        QFETCH(QString, raison);
        const QString audio = resDir + "/audio/";
        for (const QString& p : presents) {
            if (p.endsWith('/'))
                QVERIFY(QDir().mkpath(audio + p));
            else
                QVERIFY(Ecrire(audio + p, "ID3"));
        }
        QStringList chemins;
        for (const QString& f : fichiers)
            chemins << audio + f;
        QCOMPARE(bureau::AbsenceEnregistrements(chemins, "Jean 3"), raison);
    }

    // Within a round each file is looked at once, however many commands
    // ask; outside one, at every call.
    void uneFoisParTour()
    {
        const qint64 avant = bureau::FichiersExamines();
        {
            const bureau::TourExamens tour;
            for (int k = 0; k < 3; ++k) {
                QCOMPARE(bureau::AbsenceVersions(), QString::fromUtf8("Aucune bible installée"));
                QCOMPARE(bureau::AbsenceVersionsOuCommentaires(), QString::fromUtf8("Aucune bible installée"));
                const bureau::TourExamens dedans;  // belongs to the round
                QCOMPARE(bureau::AbsenceBook(477), QString::fromUtf8("Livre non installé : « Atlas de la Bible »"));
            }
        }
        QCOMPARE(bureau::FichiersExamines() - avant, qint64(data::NombreVersionsCatalogue + 1));
        const qint64 hors = bureau::FichiersExamines();
        bureau::AbsenceBook(477);
        bureau::AbsenceBook(477);
        QCOMPARE(bureau::FichiersExamines() - hors, qint64(2));
    }

    // A folder changed less than two seconds ago may still change within
    // the same tick of its clock: its files are looked at again next round.
    void dossierRecentRevu()
    {
        QVERIFY(Ecrire(data::NomFichierBook(477), "<livre/>"));
        const Tour premier = Verifier([] { return bureau::AbsenceBook(477); });
        const Tour second = Verifier([] { return bureau::AbsenceBook(477); });
        QCOMPARE(premier.reponse, QString());
        QCOMPARE(second.reponse, QString());
        QCOMPARE(premier.fichiers, qint64(1));
        QCOMPARE(second.fichiers, qint64(1));
    }

    // A round after one that changed nothing looks at no file, only at each
    // folder; a change is seen by the next round.
    void changements_data()
    {
        QTest::addColumn<int>("cas");
        int k = 0;
        for (const CasChangement& c : CasChangements())
            QTest::newRow(c.nom) << k++;
    }
    void changements()
    {
        QFETCH(int, cas);
        const CasChangement c = CasChangements().at(cas);
        const QString dossier = racinesChangements.path() + "/" + QString::number(cas);
        InitialiserDossiers(dossier + "/bin");
        const Question q = c.question;

        const Tour premier = Verifier([q] { return Poser(q); });
        QCOMPARE(premier.reponse, QString::fromUtf8(c.avant));
        QVERIFY(premier.fichiers > 0);
        const qint64 dossiers = bureau::DossiersExamines();
        const Tour second = Verifier([q] { return Poser(q); });
        QCOMPARE(second.reponse, QString::fromUtf8(c.avant));
        // A link is looked at again at every round: its target may go
        // without its folder changing.
        QCOMPARE(second.fichiers, qint64(c.changement == Changement::SupprimerCible ? 1 : 0));
        QCOMPARE(bureau::DossiersExamines() - dossiers, qint64(1));

        const QString chemin = resDir + "/" + c.fichier;
        switch (c.changement) {
        case Changement::Ecrire:
            QVERIFY(Ecrire(chemin, "<module/>"));
            break;
        case Changement::Supprimer:
            QVERIFY(QFile::remove(chemin));
            break;
        case Changement::RemplacerDossier:
            QVERIFY(QDir().rename(chemin, chemin + ".ancien"));
            QVERIFY(QDir().mkpath(chemin));
            break;
        case Changement::SupprimerCible:
            QVERIFY(QFile::remove(dossier + "/ailleurs/cible.xml"));
            break;
        }
        QCOMPARE(Verifier([q] { return Poser(q); }).reponse, QString::fromUtf8(c.apres));
    }
};

QTEST_GUILESS_MAIN(TestAbsences)
#include "tst_absences.moc"
