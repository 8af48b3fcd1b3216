#pragma once
// The user's personal notes as the pages set them beside the Bible text,
// where a commentary would stand: one verse's entry, a range of chapters,
// a whole book or a reference part. Several chapters come joined, their
// entries renumbered so that verse numbers run on from the first chapter
// read (in Genesis 1 to 3 a note on 2.4 carries 35).

#include "modules/lecteurs.h"

#include <QByteArray>

namespace data {

// The chapter's notes file (null without one) and its entry tables;
// returns the highest entry number, 0 without notes.
long LireNotes(int livre, int chapitre, QByteArray& texte, TableEntrees& debuts, TableEntrees& fins);

// The entry of one verse, marker included (numbers above 176 count as
// 176); null when the verse has no note.
QByteArray LireNote(int livre, int chapitre, int verset);
// Chapters chapitre1 to chapitre2 (bounded by the book's chapter count);
// empty when the range holds no notes.
QByteArray LireGammeChapitresNote(int livre, int chapitre1, int chapitre2);
// Every chapter of the book, numbered from chapter 1.
QByteArray LireLivreNote(int livre);
// The notes a reference part names: "" the book, "C" a chapter, "C-C" a
// range, "C.V" one entry, "C.V-V" chapter C whole, "C.V-C.V" the chapters.
QByteArray LireReferenceNote(int livre, const QByteArray& reference);

} // namespace data
