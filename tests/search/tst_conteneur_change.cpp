// A Bible container changed while it is read, as when a module is installed
// again over the one in use (cp over it, a sync tool, an archive unpacked
// over the folder): cut, rewritten with the same bytes, or with another
// content of another size. Every read then gives the entry as it was, an
// entry of the new content or nothing, and never ends the program with a
// signal; the searches and the export that go through every chapter give
// no more than they would on the intact container.

#include "search/chapitres.h"
#include "search/recherche.h"

#include "model/catalogues.h"
#include "model/livres.h"
#include "modules/compilateur.h"
#include "modules/conteneur.h"
#include "modules/index.h"
#include "modules/lecteurs.h"
#include "runtime/globals.h"
#include "runtime/messages.h"
#include "tools/export.h"

#include "dossiers_test.h"
#include "modules/conteneur_test.h"

#include <QElapsedTimer>
#include <QScopedPointer>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

namespace {

const QString Source = QStringLiteral(FIXTURES_DIR "/search/bible");

// What happens to the file between two reads.
enum Changement { CoupeAZero, CoupeDeMoitie, CoupeAvantLaQueue, RecritALIdentique, AutrePlusCourt, AutrePlusLong };

bool Couper(const QString& chemin, qint64 taille)
{
    return ::truncate(QFile::encodeName(chemin).constData(), off_t(taille)) == 0;
}

} // namespace

class TestConteneurChange : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void changeEntreDeuxLectures_data();
    void changeEntreDeuxLectures();
    void changeEnBoucle();

private:
    bool Changer(Changement changement);
    // The entry `nom` of the intact container or of the other content.
    bool EntreeConnue(const QByteArray& nom, const QByteArray& lu) const;

    QTemporaryDir racine;
    int version = 0;
    QString chemin;
    QByteArray intact, plusCourt, plusLong;
    QList<QByteArray> noms;
    QHash<QByteArray, QByteArray> chapitres, autres;
    QStringList phrase, prefixe;
};

void TestConteneurChange::initTestCase()
{
    QVERIFY(racine.isValid());
    QVERIFY(PreparerDossiers(racine.path(), {"bibles"}));
    version = data::NumeroVersion("CRA");
    chemin = data::NomFichierVersion(version);
    QStringList fichiers;
    outils::ListeFichiersCompilation(Source, fichiers);
    // With its word index, and without: another content, shorter.
    QCOMPARE(outils::Compilation(1, false, chemin, Source, fichiers), int(outils::CompilationReussie));
    plusCourt = Lire(chemin);
    QCOMPARE(outils::Compilation(1, true, chemin, Source, fichiers), int(outils::CompilationReussie));
    intact = Lire(chemin);
    QVERIFY(plusCourt.size() < intact.size());

    for (const QString& f : fichiers) {
        const QString nom = f.mid(Source.size() + 1);
        int livre = 0, chapitre = 0;
        if (!outils::EstChapitreIndexe("/" + nom, livre, chapitre))
            continue;
        noms << nom.toUtf8();
        chapitres.insert(nom.toUtf8(), Lire(f));
    }
    QVERIFY(noms.size() > 8);
    // The same chapters with other words, the whole longer.
    Entrees entrees;
    for (const QByteArray& nom : qAsConst(noms)) {
        QByteArray texte;
        for (int v = 1; v <= 40; ++v)
            texte += "<v/><span class=\"vn\">" + QByteArray::number(v) + "</span> autre texte, plus long ";
        entrees.append(qMakePair(nom, texte));
        autres.insert(nom, texte);
    }
    plusLong = Conteneur(entrees, "bible");
    QVERIFY(plusLong.size() > intact.size());

    outils::InstallerGestionnaireMessage([](const QString&) {});
    QStringList mots;
    QVERIFY(find::Rechercher(version, QString::fromUtf8("la lumière"), 5, 1, mots, phrase));
    QVERIFY(find::Rechercher(version, QString::fromUtf8("ténè*"), 1, 1, mots, prefixe));
}

void TestConteneurChange::cleanupTestCase()
{
    outils::InstallerGestionnaireMessage({});
}

void TestConteneurChange::init()
{
    QVERIFY(Ecrire(chemin, intact));
}

bool TestConteneurChange::Changer(Changement changement)
{
    switch (changement) {
    case CoupeAZero:
        return Couper(chemin, 0);
    case CoupeDeMoitie:
        return Couper(chemin, intact.size() / 2);
    case CoupeAvantLaQueue:
        return Couper(chemin, intact.size() - 300);
    case RecritALIdentique:
        return Recrire(chemin, intact);
    case AutrePlusCourt:
        return Recrire(chemin, plusCourt);
    case AutrePlusLong:
        return Recrire(chemin, plusLong);
    }
    return false;
}

bool TestConteneurChange::EntreeConnue(const QByteArray& nom, const QByteArray& lu) const
{
    return lu == chapitres.value(nom) || lu == autres.value(nom);
}

void TestConteneurChange::changeEntreDeuxLectures_data()
{
    QTest::addColumn<int>("changement");
    QTest::addColumn<int>("lecteur");
    const QList<QPair<const char*, Changement>> changements = {
        {"coupé à zéro", CoupeAZero},
        {"coupé de moitié", CoupeDeMoitie},
        {"coupé avant sa queue", CoupeAvantLaQueue},
        {"récrit à l'identique", RecritALIdentique},
        {"autre contenu, plus court", AutrePlusCourt},
        {"autre contenu, plus long", AutrePlusLong},
    };
    const QList<QPair<const char*, int>> lecteurs = {
        {"entrées", 0}, {"chapitres", 1}, {"versets", 2}};
    for (const auto& c : changements)
        for (const auto& l : lecteurs)
            QTest::newRow(qPrintable(QString::fromUtf8(c.first) + ", " + l.first)) << int(c.second) << l.second;
}

// Opened and read once, then changed, then read again entry by entry: what
// the mapping of the file into memory turned into a SIGBUS.
void TestConteneurChange::changeEntreDeuxLectures()
{
    QFETCH(int, changement);
    QFETCH(int, lecteur);
    data::Conteneur conteneur(chemin);
    find::ChapitresConteneur parChapitres(chemin);
    QVERIFY(conteneur.Valide() && parChapitres.Valide());
    const QByteArray premier = noms.first();
    QCOMPARE(conteneur.Lire(premier), chapitres.value(premier));
    QCOMPARE(parChapitres.Chapitre(1, 1), chapitres.value("GEN/001.html"));

    QVERIFY(Changer(Changement(changement)));

    int lus = 0;
    for (const QByteArray& nom : qAsConst(noms)) {
        // Past the first, so that the chapter last read is not the one
        // kept from before the change.
        if (nom == premier || nom == "GEN/001.html")
            continue;
        int livre = 0, chapitre = 0;
        QVERIFY(outils::EstChapitreIndexe("/" + QString::fromUtf8(nom), livre, chapitre));
        QByteArray lu;
        if (lecteur == 0) {
            lu = conteneur.Lire(nom);
        } else if (lecteur == 1) {
            lu = parChapitres.Chapitre(livre, chapitre);
        } else {
            // Each verse lies inside the chapter read, which is one that
            // the file held.
            int debut = 0, fin = 0;
            for (int v = 1; parChapitres.Verset(livre, chapitre, v, debut, fin); ++v)
                QVERIFY(debut >= 0 && debut <= fin);
            lu = parChapitres.Chapitre(livre, chapitre);
            QVERIFY(fin <= lu.size());
        }
        QVERIFY2(lu.isNull() || EntreeConnue(nom, lu), nom.constData());
        if (changement == RecritALIdentique)
            QCOMPARE(lu, chapitres.value(nom));
        if (changement == CoupeAZero)
            QVERIFY(lu.isNull());
        lus += lu.isNull() ? 0 : 1;
    }
    // Cut before its trailer, the file still holds every entry, which the
    // table read at the opening finds.
    if (changement == CoupeAvantLaQueue)
        QCOMPARE(lus, noms.size() - 2);
}

// A second thread writes the file over and over (the same bytes, another
// content, cut, emptied and written in small pieces) while the searches,
// the export and the chapter readers go through it again and again: the run
// ends, and nothing found lies outside what the intact container gives.
void TestConteneurChange::changeEnBoucle()
{
    std::atomic<bool> fin{false};
    std::atomic<int> tours{0};
    std::thread ecrivain([&] {
        const QList<std::function<bool()>> etapes = {
            [&] { return Recrire(chemin, intact); },
            [&] { return Recrire(chemin, plusLong, 4096); },
            [&] { return Couper(chemin, intact.size() / 3); },
            [&] { return Recrire(chemin, intact, 4096); },
            [&] { return Recrire(chemin, plusCourt); },
            [&] { return Couper(chemin, 0); },
        };
        while (!fin) {
            for (const auto& etape : etapes)
                etape();
            ++tours;
        }
    });

    QElapsedTimer chrono;
    chrono.start();
    int lectures = 0;
    QString hors;
    const auto signaler = [&hors](const QString& quoi) { hors = quoi; };
    const QSet<QString> phraseIntacte(phrase.begin(), phrase.end());
    const QSet<QString> prefixeIntact(prefixe.begin(), prefixe.end());
    while ((chrono.elapsed() < 1500 || tours < 20 || lectures < 20) && chrono.elapsed() < 60000) {
        QStringList mots, refs;
        find::Rechercher(version, QString::fromUtf8("la lumière"), 5, 1, mots, refs);
        for (const QString& r : qAsConst(refs))
            if (!phraseIntacte.contains(r))
                signaler("phrase " + r);
        refs.clear();
        find::Rechercher(version, QString::fromUtf8("ténè*"), 1, 1, mots, refs);
        for (const QString& r : qAsConst(refs))
            if (!prefixeIntact.contains(r))
                signaler(QString::fromUtf8("préfixe ") + r);
        data::ExporterHTML(version);
        data::Conteneur conteneur(chemin);
        find::ChapitresConteneur parChapitres(chemin);
        for (const QByteArray& nom : qAsConst(noms)) {
            const QByteArray lu = conteneur.Lire(nom);
            if (!lu.isNull() && !EntreeConnue(nom, lu))
                signaler(QString::fromUtf8("entrée ") + nom);
            int livre = 0, chapitre = 0;
            outils::EstChapitreIndexe("/" + QString::fromUtf8(nom), livre, chapitre);
            int debut = 0, fin = 0;
            for (int v = 1; parChapitres.Verset(livre, chapitre, v, debut, fin); ++v) {
            }
            const QByteArray texte = parChapitres.Chapitre(livre, chapitre);
            if (!texte.isNull() && !EntreeConnue(nom, texte))
                signaler("chapitre " + nom);
            data::LireChapitreVersets(chemin, livre, chapitre);
        }
        ++lectures;
    }
    fin = true;
    ecrivain.join();
    QVERIFY2(hors.isEmpty(), qPrintable(hors));
    QVERIFY(tours >= 20);
    QVERIFY(lectures >= 20);

    // Installed whole again, it reads as before.
    QVERIFY(Recrire(chemin, intact));
    QStringList mots, refs;
    QVERIFY(find::Rechercher(version, QString::fromUtf8("la lumière"), 5, 1, mots, refs));
    QCOMPARE(refs, phrase);
}

QTEST_GUILESS_MAIN(TestConteneurChange)
#include "tst_conteneur_change.moc"
