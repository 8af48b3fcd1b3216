#pragma once
// Reopening the windows recorded at the last exit, and the dispatch of one
// window record to the reader of its kind (also used by the desktops).
//
// The readers come from the registrations of the window kinds
// (bureau::InscrireGenresFenetres, desktop/ui/fenetres.h). A reader gets the
// whole record, kind line included, and opens the window as its opener
// would (slot, page, window, zoneCentrale, geometry, num_fenetre). A kind
// without a reader yet opens nothing.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace bureau {

using LecteurEnregistrement = void (*)(const QByteArray& enregistrement);

// The 33 window kinds in the order in which the dispatch tries them (their
// descriptions, desktop/genres.h).
QStringList GenresFenetres();
// Registers the reader of a kind of that list; false for an unknown kind.
bool InscrireLecteur(const char* genre, LecteurEnregistrement lecteur);
bool LecteurInscrit(const char* genre);

// Reads every record file of resDir (regular files named *.xml, not
// prefs.xml, in name order ignoring case), takes each one read out of
// resDir, then hands the records one after the other to AfficherFichier.
// No box stops it: what the readers had to say is said once, after. A
// signal that asks the run to end (outils::ArretEnAttente) stops it: the
// records not reopened yet go back into resDir for the next start. The
// window numbers skip those whose page or record name something else than
// a regular file holds (NumeroLibre, desktop/enregistrements.h).
// The records taken out are kept in a hidden folder of resDir until the
// last window has reopened: when a run is killed during the restore, the
// next start restores them all again (and drops the record files that the
// interrupted run's windows had written meanwhile).
//
// A record goes for good only once its window's record is on the disk. On
// a full disk a window may not be made (its page cannot be written) or its
// record not written: the record then goes back into resDir for the next
// start, under its window's number when the window is open. When not even
// the hidden folder can be made, every record stays where it is, nothing
// reopens, and the run's window numbers start past their names.
void RestaurerBureau();
// Writes the record files of the windows open now, as their exit would
// (the window layer gives it). RestaurerBureau calls it once every window
// is back and before it drops the records it kept aside, and so does the
// restoring of a desktop: the windows whose record is written only at exit
// would otherwise have none on the disk until then, and a run killed
// meanwhile would lose them.
using EcritureFenetresOuvertes = void (*)();
void InscrireEcritureFenetresOuvertes(EcritureFenetresOuvertes ecriture);
void EcrireEnregistrementsFenetres();
// The record files RestaurerBureau takes, in its order.
QStringList FichiersEnregistrement();
// Sorts file names as the default folder listing does: by the character
// codes of the lower-cased names, so "1.xml", "10.xml", "2.xml".
void TrierCommeLeDossier(QStringList& noms);
// The whole file resDir/nom; a null array when it cannot be read or when
// nom is not a plain file name.
QByteArray LireFichier(const QString& nom);
// Opens the window of one record: nothing when the record does not begin
// with "<fenetre>", names no known kind or its kind has no reader. A
// window whose kind cannot open at all without its modules (a search, an
// entry, a library book, a module's front page...) while one that its
// record names cannot be read, or a front page that could not be composed
// from a module that is there (a damaged one, or one without a front
// page), comes back as a window that
// keeps the record and says what is missing (the stand-in the window layer
// gives, InscrireRemplacement), so that it returns whole once its module
// is back, instead of being lost; the windows of a Bible text open all the
// same and say on their line what they lack. When `messages` is given, what the
// reader would show in a box is added to it instead (each text once): a
// restore never stops on a box, its caller says it all once it is over.
void AfficherFichier(const QByteArray& enregistrement, QStringList* messages = nullptr);
// The stand-in of a window whose modules cannot be read, given by the
// window layer: it opens a window that keeps `enregistrement` and says what
// keeps its modules from being read, `raison` (the words of
// ModulesIllisiblesTexte, desktop/manquants.h) or, when empty, what the
// files of the modules show now.
using RemplacementFenetre = void (*)(const QByteArray& enregistrement, const QString& raison);
void InscrireRemplacement(RemplacementFenetre remplacement);
// Opens the stand-in of `enregistrement` for a reader that found one of its
// modules there but could not read it whole (a damaged container), `raison`
// saying so: the window is kept as when its module is missing. False, and
// nothing opens, when no stand-in is registered or `raison` is empty.
bool RemplacerFenetre(const QByteArray& enregistrement, const QString& raison);

} // namespace bureau
