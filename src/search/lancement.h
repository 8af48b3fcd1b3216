#pragma once
// A search started from the search dialog or reopened from a window record:
// which versions are searched, in which order the result and histogram
// windows open, and the page and record files that each one gets before it
// is built. The windows themselves are built by the caller (the dialog and
// the record readers), through the functions of Ouvreurs.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

namespace find {

struct Demande {
    int version = 0;      // 0: every installed version
    QString mot;          // the text as typed, at most 255 bytes of UTF-8
    QString texte;        // the text searched: the whole typed text lower-cased
    int option = 1;       // 1 to 5
    int gamme = 1;        // 1 to 14
    int affichage = 1;    // 1 one verse at a time, any other value grouped
    bool histogramme = false;
};

// The text as the search selections keep it: at most 255 bytes of UTF-8,
// cut between two characters.
QString MotSaisi(const QString& texte);
// The request the search dialog makes of its fields.
Demande DemandeSaisie(int version, const QString& texte, int option, int gamme, int affichage,
                      bool histogramme);

// The window side of a search. `resultats` opens the result window of one
// version (the record and page files are written first by the functions
// below) and returns false when its registry has no free slot, after the
// message saying so; `histogramme` opens the histogram window of a version.
struct Ouvreurs {
    std::function<bool(int version, const QStringList& mots, const QStringList& refs)> resultats;
    std::function<void(int version, const QStringList& refs)> histogramme;
};

enum class Issue {
    AucunResultat,   // nothing found: "Mot(s) non trouvé(s) !" was shown, or that the version
                     // cannot be read or has no word index; the dialog stays
    Ouvert,          // windows opened: the dialog closes
    Depassement,     // a registry was full and its message shown: the dialog closes
};

// Runs the search of `demande` over its version, or over every installed
// version in catalog order, and opens, for each version with hits, its
// result window and then, when asked, its histogram. A chapter that a
// search could not read out of a damaged container is named after them
// (data::MessageChapitreIllisible), with the versions that could not be
// searched.
Issue Lancer(const Demande& demande, const Ouvreurs& ouvreurs);

// Files of window n, written before the window is built. The record of a
// result window ("recherche": the presentation, the typed and the
// lower-cased text, the version, option and range).
bool EcrireRecordResultats(const Demande& demande, int version, int n);
// The grouped result page n.html and the record n.xml. False when the page
// could not be written; a page file left from before is then removed, so
// that the window shows nothing rather than an older page.
bool PreparerGroupes(const Demande& demande, int version, const QStringList& mots, const QStringList& refs,
                     int n);
// The histogram of the hits per book: its record ("histogramme") and its
// page n.html. False when the page could not be written (removed as above).
bool PreparerHistogramme(const Demande& demande, int version, const QStringList& refs, int n);

// The search that a record of kind "recherche" or "histogramme" holds, for
// one version: the recorded presentation (1 when missing), the typed and
// lower-cased texts, the version (an abbreviation in a "recherche" record,
// a number in a "histogramme" one; 1 when missing), option and range.
Demande DemandeEnregistree(const QByteArray& enregistrement);

} // namespace find
