#pragma once
// What the user typed and the end of a run could not save: a signal
// (the end of the desktop session, Ctrl+C) ends the run and asks nobody, so
// a note, an address book or a notebook whose save fails then would be
// lost. It is written instead into a file of its own, beside the file it
// belongs to or in the user data folder, and the next start names that
// file in a message.
//
// Such a file is written hidden ("." + its name), never over anything nor
// through a link, and given at once a second, visible name, the one its
// message gives, where the user finds it without waiting for the next
// start; the hidden name tells the next start to name it once, and goes
// (a file that could not be given its visible name then, on a full disk,
// gets it at that start). Its name: what it holds, then
// ".non-sauvegarde.txt" ("note-JHN-3.16.non-sauvegarde.txt"), a number
// added before that end when the name is taken ("…-2.non-sauvegarde.txt").

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace note {

// Writes `octets` into a new hidden file named after `base` in the first of
// `dossiers` that takes it whole (every write and the sync checked, a cut
// file removed; a folder other than vm3Dir only once the mark that makes
// the next start look for it stands) and gives it its visible name; its
// visible path (the hidden one when no visible name could be given), empty
// when no folder took it.
QString EcrireRecuperation(const QStringList& dossiers, const QString& base, const QByteArray& octets);

// The note of a verse that could not be saved: `texte` kept beside the
// chapter's notes file, or else in vm3Dir. What the standard error is told:
// where the text is, or the text itself when no file took it; `gardee`
// (when given) receives whether a file took it.
QString GarderNoteNonSauvegardee(int livre, int chapitre, int verset, const QString& texte, bool* gardee = nullptr);

// The same for a record list file of vm3Dir (the address book, the
// notebook) that could not be written: `contenu`, what the file would have
// held, kept beside it as "Notes.js.non-sauvegarde.txt".
QString GarderListeNonSauvegardee(const QString& chemin, const QByteArray& contenu);

// The same for a record typed without its key, which no record of the file
// can hold: `contenu` (a file of that one record) kept beside the file;
// `quoi` names it ("LA NOTE SANS IDENTIFIANT"). The message says first
// that the file itself was saved, when `listeEcrite`.
QString GarderFormulaireSansCle(const QString& chemin, const QByteArray& contenu, const QString& quoi,
                                bool listeEcrite);

// At the start of a run: the hidden files that the last run left in vm3Dir
// and in the book folders of its notes, made visible (those that have
// their visible name already lose the hidden one); their visible paths (a
// file that cannot be renamed is named as it is, and again at the next
// start).
// A link or anything but a regular file of such a name is left alone. The
// book folders are listed only when a hidden mark in vm3Dir says that a
// file was left outside it: EcrireRecuperation leaves the mark before it
// writes anywhere else, and uses no other folder when the mark cannot be
// left.
QStringList RecupererFichiersCaches();

// The message that names them to the user (rich text); empty for none.
QString MessageRecuperations(const QStringList& chemins);

} // namespace note
