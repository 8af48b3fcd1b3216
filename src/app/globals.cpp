/*
 * Defines the process-wide globals with their start values, fills in the folders from the
 * executable's folder, and puts every value back to its start. ReinitialiserGlobales repeats each
 * initializer written here by hand, so the two lists must change together or a reset run would
 * start from other values than a fresh process does. InitialiserDossiers has to run before
 * anything builds a path from these folders.
 */
#include "app/globals.h"

#include <QDir>

// Empty until InitialiserDossiers runs; a path built from them before that is rooted at "/", e.g.
// vm3Dir + "/prefs.xml" gives "/prefs.xml".
QString appDir;
QString resDir;
QString docDir;
QString vm3Dir;

// A window value of 0 means unset: CompleterGeometrie turns a size of 0 into 9/10 of the screen's
// and a position of 0 into a centred one.
int largeur_ecran = 0, hauteur_ecran = 0;
int x_fenetre = 0, y_fenetre = 0, largeur_fenetre = 0, hauteur_fenetre = 0;
bool closeWindows = false;
QStringList liste_ref;
int num_fenetre = 1;
QIODevice* file_desktop = nullptr;

int mode_affichage = 1;
// Each start value lies inside the range Appliquer clamps the preferences to (theme 1 to 17,
// police 1 to 20, taille 1 to 12).
int selectedTheme = 3, selectedPolice = 11, selectedTaille = 7;
int selectedVersion = 60, selectedVersion2 = 29, selectedVersion3 = 12, selectedVersion4 = 6;
int selectedCommentaire = 9, selectedCommentaire2 = 11;
int selectedLivre = 1, selectedChapitre = 1, selectedChapitre2 = 1;
int selectedVerset = 1, selectedVerset2 = 1;
QString selectedReference;
QString selectedFiltre = QStringLiteral("111111111");
bool flag_interlineaire = false;
QString selectedMot;
int selectedVersionRecherche = 60;
int selectedOption = 1, selectedGamme = 1, selectedAffichage = 1;
int Histogramme = 0;
QString selectedMotLivre;
int selectedOptionLivre = 1;
int selectedDictionnaire = 2;
QString selectedRepertoireDictionnaire = QStringLiteral("A");
QString selectedEntreeDictionnaire = QStringLiteral(" A-Z");
int selectedCommentaireCommentaire = 9;
QString selectedReferenceCommentaire = QStringLiteral("GEN1.1");
int selectedLivreNote = 1, selectedChapitreNote = 1, selectedVersetNote = 1;
int selectedLivreNoteHTML = 1, selectedChapitreNoteHTML = 1, selectedVersetNoteHTML = 1;

void InitialiserDossiers(const QString& applicationDirPath)
{
    appDir = applicationDirPath;
    // Not normalised: an executable in "/opt/p/bin" gives "/opt/p/bin/../Resources".
    resDir = appDir + QStringLiteral("/../Resources");
    // Since docDir equals resDir, vm3Dir ends up as resDir + "/vm3".
    docDir = resDir;
    vm3Dir = docDir + QStringLiteral("/vm3");
    // Failures are silent: the program still starts, and every later write
    // into the user folder reports its own failure.
    QDir().mkpath(vm3Dir);
    QDir().mkpath(docDir + QStringLiteral("/vm3/bibliotheque"));
}

void ReinitialiserGlobales()
{
    // Same values, in the same order, as the definitions above.
    largeur_ecran = hauteur_ecran = 0;
    x_fenetre = y_fenetre = largeur_fenetre = hauteur_fenetre = 0;
    closeWindows = false;
    liste_ref.clear();
    num_fenetre = 1;
    // Only the pointer is cleared; the device it held is neither closed nor deleted here.
    file_desktop = nullptr;
    mode_affichage = 1;
    selectedTheme = 3; selectedPolice = 11; selectedTaille = 7;
    selectedVersion = 60; selectedVersion2 = 29; selectedVersion3 = 12; selectedVersion4 = 6;
    selectedCommentaire = 9; selectedCommentaire2 = 11;
    selectedLivre = 1; selectedChapitre = 1; selectedChapitre2 = 1;
    selectedVerset = 1; selectedVerset2 = 1;
    selectedReference.clear();
    selectedFiltre = QStringLiteral("111111111");
    flag_interlineaire = false;
    selectedMot.clear();
    selectedVersionRecherche = 60;
    selectedOption = 1; selectedGamme = 1; selectedAffichage = 1;
    Histogramme = 0;
    selectedMotLivre.clear();
    selectedOptionLivre = 1;
    selectedDictionnaire = 2;
    selectedRepertoireDictionnaire = QStringLiteral("A");
    selectedEntreeDictionnaire = QStringLiteral(" A-Z");
    selectedCommentaireCommentaire = 9;
    selectedReferenceCommentaire = QStringLiteral("GEN1.1");
    selectedLivreNote = selectedChapitreNote = selectedVersetNote = 1;
    selectedLivreNoteHTML = selectedChapitreNoteHTML = selectedVersetNoteHTML = 1;
}
