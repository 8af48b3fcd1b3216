#pragma once
// Process-wide state of one run: the folders, the current selections that
// preset the dialogs and are saved in the preferences, and the flags of the
// shell. Everything runs on the one GUI thread, so plain globals suffice.

#include <QString>
#include <QStringList>

class QIODevice;

// Folders, set once at start-up (see InitialiserDossiers).
extern QString appDir;   // the executable's folder
extern QString resDir;   // appDir + "/../Resources", not normalised
extern QString docDir;   // equal to resDir
extern QString vm3Dir;   // docDir + "/vm3", the user data folder

extern int largeur_ecran, hauteur_ecran;
extern int x_fenetre, y_fenetre, largeur_fenetre, hauteur_fenetre;
extern bool closeWindows;
extern QStringList liste_ref;
extern int num_fenetre;
// Open on the desktop file while a desktop is being saved, null otherwise:
// a reading window asked to close then appends its record to it and stays
// open.
extern QIODevice* file_desktop;

// Current selections (saved in prefs.xml). The ones named selected* are
// the dialogs' presets, grouped so that a run can be put back to its
// start in one assignment; they keep their names as members.
extern int mode_affichage;
extern bool flag_interlineaire;
extern int Histogramme;

struct Selections {
    int selectedTheme = 3, selectedPolice = 11, selectedTaille = 7;
    int selectedVersion = 60, selectedVersion2 = 29, selectedVersion3 = 12, selectedVersion4 = 6;
    int selectedCommentaire = 9, selectedCommentaire2 = 11;
    int selectedLivre = 1, selectedChapitre = 1, selectedChapitre2 = 1;
    int selectedVerset = 1, selectedVerset2 = 1;
    QString selectedReference;                                  // at most 255 bytes
    QString selectedFiltre = QStringLiteral("111111111");       // nine '0'/'1' characters
    QString selectedMot;                                        // at most 255 bytes
    int selectedVersionRecherche = 60;                          // 0: all versions
    int selectedOption = 1, selectedGamme = 1, selectedAffichage = 1;
    QString selectedMotLivre;                                   // at most 255 bytes
    int selectedOptionLivre = 1;
    int selectedDictionnaire = 2;
    QString selectedRepertoireDictionnaire = QStringLiteral("A");    // at most 31 bytes
    QString selectedEntreeDictionnaire = QStringLiteral(" A-Z");     // at most 1023 bytes
    int selectedCommentaireCommentaire = 9;
    QString selectedReferenceCommentaire = QStringLiteral("GEN1.1"); // at most 31 bytes
    int selectedLivreNote = 1, selectedChapitreNote = 1, selectedVersetNote = 1;
    int selectedLivreNoteHTML = 1, selectedChapitreNoteHTML = 1, selectedVersetNoteHTML = 1;
};
extern Selections selections;

// Sets appDir, resDir, docDir and vm3Dir from the executable's folder and
// creates vm3Dir and vm3Dir/bibliotheque when missing.
void InitialiserDossiers(const QString& applicationDirPath);

// Puts every global back to its initial value (tests start from a clean run).
void ReinitialiserGlobales();
