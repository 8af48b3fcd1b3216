#pragma once
// The window kinds of the Bible text (chapter, book, verse) and the
// printable front pages of versions and commentaries: their record readers
// and refresh operations, registered with the desktop once at start-up.

#include <QByteArray>

void InscrireFenetresLecture();

namespace bureau {

// Reopen a window from one record, as its opener would, then give its
// subwindow the recorded geometry. Numbers that would index a table are
// checked: a book, chapter or verse out of range becomes 1, a damaged
// option string "111111111".
void LireChapitre(const QByteArray& enregistrement);
void LireLivre(const QByteArray& enregistrement);
void LireVerset(const QByteArray& enregistrement);
// Front pages: nothing opens when the module has no front page.
void LireIndexVersion(const QByteArray& enregistrement);
void LireIndexCommentaire(const QByteArray& enregistrement);

} // namespace bureau
