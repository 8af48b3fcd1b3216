#pragma once
// Why a command of the main window cannot run for want of what it opens (a
// library book, a module, a recording), as its disabled menu entry and
// button say it in their tooltip. Each answers an empty text when what is
// needed is installed.
//
// Outside a round of checks (TourExamens) the files are looked at again at
// each call. The main window opens a round each time it looks again at
// what is installed (every time it becomes active): within it each file is
// looked at once, and a later round looks at it again only when its folder
// may have changed since, so that an activation with nothing changed costs
// one look at each folder and none at the files, also on a slow network
// disk.

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace bureau {

// "Livre non installé : « Trésors de la foi »".
QString AbsenceBook(int livre);
// For a command that opens one book among `premier` to `dernier`: empty
// as soon as one of them is installed, else "Livres non installés :
// « collection »".
QString AbsenceBooks(int premier, int dernier, const QString& collection);
// "Aucune bible installée", "Aucun commentaire installé", "Aucun
// dictionnaire installé": the commands that need a module of the kind,
// whichever.
QString AbsenceVersions();
QString AbsenceCommentaires();
QString AbsenceDictionnaires();
// A Bible text beside a commentary: the first of the two that is missing.
QString AbsenceVersionsOuCommentaires();
// "Module non installé : « name »", for a command bound to commentary
// `commentaire`.
QString AbsenceCommentaire(int commentaire);
// The recordings of `lieu` ("Jean 3", or "Jean" for a whole book): empty
// when at least one of `fichiers` is a file, else "Enregistrement non
// installé : Jean 3" (one file) or "Aucun enregistrement installé : Jean".
QString AbsenceEnregistrements(const QStringList& fichiers, const QString& lieu);

// A round of checks, from its construction to its end; rounds opened
// within one belong to it. What a round has seen of a file is kept for the
// later rounds as long as the file's folder stays as it was: the same
// folder (not another one put in its place) with the same modification and
// change times, which an entry added, removed or renamed in it moves. A
// folder whose times were less than two seconds old when it was looked at
// (a disk that keeps whole seconds could show no change for a file added
// in the same second), and a file that is a link (its target may go
// without its folder changing), are looked at again in the next round.
class TourExamens
{
public:
    TourExamens();
    ~TourExamens();
    TourExamens(const TourExamens&) = delete;
    TourExamens& operator=(const TourExamens&) = delete;
};

// The files and the folders looked at by the checks since the start of the
// run: what a round costs, for the tests and the benchmark.
qint64 FichiersExamines();
qint64 DossiersExamines();

} // namespace bureau
