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

// Current selections (saved in prefs.xml).
extern int mode_affichage;
extern int selectedTheme, selectedPolice, selectedTaille;
extern int selectedVersion, selectedVersion2, selectedVersion3, selectedVersion4;
extern int selectedCommentaire, selectedCommentaire2;
extern int selectedLivre, selectedChapitre, selectedChapitre2;
extern int selectedVerset, selectedVerset2;
extern QString selectedReference;      // at most 255 bytes
extern QString selectedFiltre;         // nine '0'/'1' characters
extern bool flag_interlineaire;
extern QString selectedMot;            // at most 255 bytes
extern int selectedVersionRecherche;   // 0: all versions
extern int selectedOption, selectedGamme, selectedAffichage;
extern int Histogramme;
extern QString selectedMotLivre;       // at most 255 bytes
extern int selectedOptionLivre;
extern int selectedDictionnaire;
extern QString selectedRepertoireDictionnaire;  // at most 31 bytes
extern QString selectedEntreeDictionnaire;      // at most 1023 bytes
extern int selectedCommentaireCommentaire;
extern QString selectedReferenceCommentaire;    // at most 31 bytes
extern int selectedLivreNote, selectedChapitreNote, selectedVersetNote;
extern int selectedLivreNoteHTML, selectedChapitreNoteHTML, selectedVersetNoteHTML;

// Sets appDir, resDir, docDir and vm3Dir from the executable's folder and
// creates vm3Dir and vm3Dir/bibliotheque when missing.
void InitialiserDossiers(const QString& applicationDirPath);

// Puts every global back to its initial value (tests start from a clean run).
void ReinitialiserGlobales();
