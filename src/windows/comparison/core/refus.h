#pragma once
// What a reference or passage record names that no page can show: older
// versions of the program kept ranges written backwards ("JHN3.20-3.10"),
// which the reference field refuses today. Such a window comes back from
// its record with a page that says why it shows nothing, never with a box
// at every start.

#include <QByteArray>
#include <QString>

namespace comparaison {

struct Refus {
    QByteArray titre;   // the page's title, page kind included
    QByteArray entete;  // its heading
    QString raison;     // the French sentence that says why; empty: nothing refused
    bool Refuse() const { return !raison.isEmpty(); }
};

// The references of a reference record, checked as the reference field
// checks a typed reference, without a box: what the check would have said,
// with the title and heading of the references in `version`.
Refus RefusReference(const QByteArray& reference, int version);
// A passage record whose end lies before its start: what the reference
// field says of the same range.
Refus RefusPassage(int version, int livre, int chapitre1, int verset1, int chapitre2, int verset2);
// The range of a passage as the reference field reads it after the book's
// designation ("3.1-1.1"), both chapters written: a range within one
// chapter is checked as its shorter form is.
QByteArray PlagePassage(int chapitre1, int verset1, int chapitre2, int verset2);

} // namespace comparaison
