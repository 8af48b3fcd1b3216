#pragma once
// Why a command of the main window cannot run for want of what it opens (a
// library book, a module, a recording), as its disabled menu entry and
// button say it in their tooltip. Each answers an empty text when what is
// needed is installed; the files are looked at again at each call.

#include <QString>
#include <QStringList>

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

} // namespace bureau
