/*
 * Defines the run's globals with their start values, the call that sets the folders at start-up
 * and the one that puts every global back.
 */
#include "runtime/globals.h"

#include "runtime/messages.h"

#include <QDir>

QString appDir;
QString resDir;
QString docDir;
QString vm3Dir;

int largeur_ecran = 0, hauteur_ecran = 0;
int x_fenetre = 0, y_fenetre = 0, largeur_fenetre = 0, hauteur_fenetre = 0;
bool closeWindows = false;
QStringList liste_ref;
int num_fenetre = 1;
QIODevice* file_desktop = nullptr;

int mode_affichage = 1;
bool flag_interlineaire = false;
int Histogramme = 0;
Selections selections;

void InitialiserDossiers(const QString& applicationDirPath)
{
    appDir = applicationDirPath;
    resDir = appDir + QStringLiteral("/../Resources");
    docDir = resDir;
    vm3Dir = docDir + QStringLiteral("/vm3");
    // Failures are silent: the program still starts, and every later write
    // into the user folder reports its own failure.
    QDir().mkpath(vm3Dir);
    QDir().mkpath(docDir + QStringLiteral("/vm3/bibliotheque"));
}

// Each value matches its definition above, and the default-constructed Selections restores every
// preset; the write-failure counts and once-per-run messages are forgotten as well, so a test sees
// a first message again.
void ReinitialiserGlobales()
{
    largeur_ecran = hauteur_ecran = 0;
    x_fenetre = y_fenetre = largeur_fenetre = hauteur_fenetre = 0;
    closeWindows = false;
    liste_ref.clear();
    num_fenetre = 1;
    file_desktop = nullptr;
    mode_affichage = 1;
    flag_interlineaire = false;
    Histogramme = 0;
    selections = Selections();
    outils::OublierEchecsEcriture();
}
