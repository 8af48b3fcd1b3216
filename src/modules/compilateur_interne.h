#pragma once
// What the parts of the module compiler share: the name under which a
// source file is stored, and the warning lines of the compiler's log, which
// the checks of each module type fill.

#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

namespace outils {
namespace compilation {

// The entry name of a listed file: its path inside the module folder, its
// accents composed (NFC) as a name typed or written in a link has them.
QString NomEntree(const QString& dossier, const QString& fichier);
// A name shown on one line of the log: a line feed in it is shown by its
// sign.
QString NomAffiche(const QString& dossier, const QString& fichier);

// The number that a page's name gives when it is digits and an extension
// of a page ("08.html", "1.htm", "011.HTML" once rectified): -1 otherwise.
int NumeroDePage(const QString& nom);

// A source file as the listing meets it: stored, or left out for an
// extension that differs from a stored one only by its case or spelling,
// or (for a dictionary or a library book) for an extension of no page.
struct Source {
    QString chemin;
    bool incorpore;
};

// One line of the log about a file that no window will show as it is
// meant: the files of one folder with one cause share a line, which
// counts them and names the first and the last, so that a misnamed
// folder of 36 chapters says so once.
struct Avertissement {
    QString dossier;   // the folder of the file in the module ("" at its root)
    QString cause;     // the files of a folder with the same cause share a line
    QString fichier;   // its name in the module, as shown
    int numero = -1;   // its chapter's or page's number, which orders a line's files
    QString ligne;     // the line of the file alone
    // The line of `nombre` files of the folder, from the first to the last.
    std::function<QString(int nombre, const Avertissement& premier, const Avertissement& dernier)> groupe;
    QString nom;       // the name to give it, in a line of several files
};

// "LES 36 FICHIERS DU DOSSIER « NOM », DE « NOM/001.html » À « NOM/036.html »".
QString Fichiers(int nombre, const Avertissement& premier, const Avertissement& dernier);

// The lines of the warnings, in the order of their first file: one per
// folder and cause. A line of several files names the first and the last
// by their number when they have one.
QStringList Regrouper(const QVector<Avertissement>& avertissements);

} // namespace compilation
} // namespace outils
