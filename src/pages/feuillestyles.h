#pragma once
// The style sheet that every composed page links: one file in the resources
// folder per theme (1..17), font (1..20) and size (1..12), named after the
// three numbers. Numbers outside their ranges fall back to theme 1, Georgia
// and size 12 for the content, and to "styles", no font part and ".css"
// for the name.

#include <QString>

namespace data {

// Pixel sizes of one size number: the body text and the six headings.
struct TaillesFeuille {
    int corps;
    int h1, h2, h3, h4, h5, h6;
};
TaillesFeuille TaillesFeuilleStyles(int taille);

// "vm3_georgia_18.css" for theme 1, font 11, size 7.
QString NomFeuilleStyles(int theme, int police, int taille);
// The whole sheet as written (305 lines, 304 for the plain themes 2, 5, 7
// and 9; no line feed after the last line).
QByteArray ContenuFeuilleStyles(int theme, int police, int taille);
// Writes the sheet into resDir, replacing a file of that name. False when
// the file cannot be written (the caller's pages then link a missing sheet).
// Something else than a file at its name (a folder, a pipe, a device, a
// link) is left as it is, never opened, and named to the user once in the
// run (outils::SignalerPlacePrise); a folder that takes no file is said as
// every page's is (outils::SignalerEcritureImpossible).
bool EcrireFeuilleStyles(int theme, int police, int taille);
// Deletes the sheet of the current selections (selections.selectedTheme,
// selections.selectedPolice, selections.selectedTaille); a missing file is no error,
// and something else than a file at its name is left as it is.
void SupprimerFeuilleStyles();

} // namespace data
