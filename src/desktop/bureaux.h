#pragma once
// Saved desktops: the open windows' records one after the other in a file
// the user names (".dkt", offered and listed in the user data folder). The
// windows write their own records during a save (the close protocol of
// windows/reading/fenlecture.h); here are the listing of the saved
// desktops, the reading of a desktop back into whole records, and what may
// be deleted.
//
// A desktop is read and checked whole before anything is closed, so that a
// missing or damaged file never costs the user the windows already open.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

#include "desktop/registres.h"

namespace bureau {

// Entries of the submenu "Bureaux enregistrés".
constexpr int NombreBureauxMax = 100;
// Far above a desktop of a thousand windows; a file past it is not one.
constexpr qint64 TailleBureauMax = qint64(16) << 20;
// The most windows one desktop reopens: the slots of one registry. A run
// holds no more windows of a kind, so a saved desktop has no more; the
// limit holds over all kinds together, since the windows without registry
// know no limit and a desktop of many thousand records (a damaged or
// hostile file) would keep the program opening windows until it stopped
// answering.
constexpr int FenetresBureauMax = NombreEmplacements;

// The labels (file name less ".dkt") of the desktop files lying directly in
// `dossier`: regular files whose name ends in ".dkt" (compared with case),
// hidden ones left out, in the French order of their labels
// (find::OrdreDictionnaire: "étude biblique" among the e, not after "x");
// the first NombreBureauxMax.
QStringList ListeBureaux(const QString& dossier);

// Why the name typed for a desktop to save cannot name one, in a message
// that names it: a "/", which would make it a path to a folder, or a "\",
// which a desktop's file could not keep on every system it may move to;
// empty when it can.
QString RefusNomBureau(const QString& nom);
// The message of the save with no window open.
QString MessageAucuneFenetreBureau();

// The records of a desktop file's content, each whole: from a "<fenetre>"
// marker up to the next one or the end. Bytes before the first marker are
// skipped; a marker at the very end makes a record of the marker alone.
QList<QByteArray> DecouperBureau(const QByteArray& contenu);

enum class EtatBureau {
    Lisible,      // at least one record of a kind the program knows
    Introuvable,  // nothing at that path
    Illisible,    // not a regular file, or it cannot be read
    Vide,         // no byte
    TropGrand,    // past TailleBureauMax
    SansFenetre,  // no record at all
    Endommage,    // a NUL byte, a record cut short or of no known kind,
                  // bytes after a record's end: see LectureBureau::raison
};

struct LectureBureau {
    EtatBureau etat = EtatBureau::Introuvable;
    QList<QByteArray> enregistrements;
    // Records of known kinds past FenetresBureauMax, left out.
    int laisses = 0;
    // What the windows' readers had to say while they reopened, to be said
    // once they are all open.
    QStringList messages;
    // Why a damaged desktop is, in French, as the end of a sentence ("la
    // fenêtre 13 (« chapitre ») s'arrête avant sa fin").
    QString raison;
};

// Why the content of a desktop file is damaged, in French (LectureBureau::
// raison); empty for a sound one. Every record is checked, the last as the
// first: a NUL byte anywhere (a file cut by a crash is often filled with
// them), a record whose kind no window has (its kind line cut, or another
// program's file), a record that does not end with its four geometry lines
// (every save writes them last: a file cut short, even at a line's end),
// bytes after them (trailing garbage). Text before the first record is
// ignored, as it always was. A record of the kind "adresses", which no
// save writes, may stand without geometry.
QString DefautBureau(const QByteArray& contenu);

// Reads and checks the desktop file `chemin`, whole, before anything is
// closed; when it can be restored, its records, the first
// FenetresBureauMax of them.
LectureBureau LireBureau(const QString& chemin);

// The desktop `chemin` as the messages name it: its file name, escaped and
// in italics.
QString NomBureau(const QString& chemin);
// The message that says why the desktop `chemin` cannot be restored (empty
// for a readable one); `raison`, for a damaged one, says where.
QString MessageBureau(EtatBureau etat, const QString& chemin, const QString& raison = QString());
// The message that says how many windows of the desktop `chemin` were left
// out.
QString MessageFenetresLaissees(int laisses, const QString& chemin);

// Hands each record to the dispatch, in the order of the file (bottom-most
// window first, so that the top-most ends on top). What the readers would
// show in a box goes into `messages` instead when it is given. A signal
// that asks the run to end stops it: the desktop file is still there.
void OuvrirEnregistrements(const QList<QByteArray>& enregistrements, QStringList* messages = nullptr);
// Reads the desktop file and, when it can be restored, runs `avant` (the
// closing of the open windows), reopens the desktop's windows and has them
// write their record files at once, as after the start-up restore, so that
// a run killed before its exit keeps them. The reading without its
// records: a state other than Lisible means that nothing was run or
// opened; `laisses` the windows left out; `messages` what their readers
// had to say, for the caller to say once.
LectureBureau RestaurerDesktop(const QString& chemin, const std::function<void()>& avant = {});

// Whether `chemin` names a desktop that may be deleted: a regular file (not
// a link) whose name ends in ".dkt", lying directly in `dossier`.
bool BureauSupprimable(const QString& chemin, const QString& dossier);
// Deletes it when it may be; false otherwise or when the deletion fails.
bool SupprimerBureau(const QString& chemin, const QString& dossier);

} // namespace bureau
