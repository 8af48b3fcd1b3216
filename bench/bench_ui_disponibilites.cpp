// What an activation of the main window costs: each time it becomes active
// it looks again at what is installed (the modules and library books that
// its menu entries and buttons open). Over a resources folder holding the
// sample modules' and books' names, settled for two seconds: an activation
// when nothing has changed, and one after a book was added or removed.
// Prints the medians in milliseconds and the files and folders looked at
// per activation (on a network disk each look waits for the server: at
// 1 ms a look, the files alone take that many milliseconds). An argument
// sets the number of activations timed when nothing changed (200).

#include "desktop/absences.h"
#include "desktop/ui/fenetres.h"

#include "mesures.h"
#include "principale_bench.h"

#include "../tests/echantillons_test.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QTextStream out(stdout);
    const int activations = argc > 1 ? qMax(1, QByteArray(argv[1]).toInt()) : 200;
    if (!EchantillonsPresents()) {
        out << "the sample modules are not in " << DossierEchantillons() << "\n";
        return 1;
    }
    QTemporaryDir dossier;
    if (!PreparerDossiers(dossier.path())) {
        out << "the resources folder cannot be prepared\n";
        return 1;
    }
    // Only their names count here: the files are left empty.
    int installes = 0;
    for (const char* sousDossier : {"bibles", "commentaires", "dictionnaires", "livres"}) {
        const QDir echantillons(DossierEchantillons() + QLatin1Char('/') + QLatin1String(sousDossier));
        for (const QString& nom : echantillons.entryList(QDir::Files)) {
            if (!Ecrire(resDir + QLatin1Char('/') + QLatin1String(sousDossier) + QLatin1Char('/') + nom, QByteArray()))
                return 1;
            ++installes;
        }
    }
    // Folders younger than a coarse clock's tick are looked into again.
    QThread::msleep(2100);

    FenPrincipale principale(nullptr);
    PreparerPrincipale(principale, out, QSize(1280, 900));
    QWidget ailleurs;
    ailleurs.show();
    auto activer = [&] {
        QApplication::setActiveWindow(&ailleurs);
        QApplication::setActiveWindow(&principale);
        return principale.isActiveWindow();
    };
    out << installes << " modules and books installed\n";

    struct Vus {
        qint64 fichiers = 0;
        qint64 dossiers = 0;
        int activations = 0;
    };
    auto mesurer = [&](const char* titre, const std::function<bool()>& avant, int essais) {
        Vus vus;
        const qint64 f = bureau::FichiersExamines(), d = bureau::DossiersExamines();
        const Mesure m = Mesurer(
            [&] {
                if (!avant())
                    return false;
                ++vus.activations;
                return activer();
            },
            essais, 5);
        vus.fichiers = bureau::FichiersExamines() - f;
        vus.dossiers = bureau::DossiersExamines() - d;
        out << titre << ": " << Texte(m) << ", " << QString::number(double(vus.fichiers) / vus.activations, 'f', 1)
            << " files and " << QString::number(double(vus.dossiers) / vus.activations, 'f', 1)
            << " folders looked at per activation\n";
    };

    mesurer("activation, nothing changed", [] { return true; }, activations);
    const QString livre = resDir + QStringLiteral("/livres/ER_ATL.xml");
    int tour = 0;
    mesurer("activation after a book was added or removed",
            [&] { return (tour++ % 2 == 0) ? Ecrire(livre, QByteArray()) : QFile::remove(livre); },
            qMax(1, activations / 2));
    return 0;
}
