#pragma once
// The section-titles window steps through a version's sections: the
// passages that a heading opens, listed once as reference strings in book
// order ("GEN1.1-25", "GEN1.26-2.3"). Its position is the 1-based index of
// the section shown; a change of version keeps the reading place by moving
// to the section of the new version that holds the start of the one shown.

#include <QString>
#include <QStringList>

namespace comparaison {

class ParcoursTitres
{
public:
    ParcoursTitres() = default;
    // `valeur` is brought to at least 1, then to at most the number of
    // sections (0 when there is none).
    ParcoursTitres(const QStringList& references, int valeur);

    const QStringList& References() const { return references_; }
    int Nombre() const { return references_.size(); }
    int Valeur() const { return valeur_; }
    // Whether the position names a section (false for a version without
    // titles: the window then shows its blank page).
    bool Valide() const { return valeur_ >= 1 && valeur_ <= Nombre(); }
    // The reference of the section shown; empty when there is none.
    QString Reference() const;
    // The same as the window composes and copies it: a section opened by a
    // title ahead of its chapter's first verse starts at verse 0 in the
    // list; it is shown from verse 1, the verse the title heads.
    QByteArray ReferenceAffichee() const;

    // The position the slider gives.
    void Aller(int valeur) { valeur_ = valeur; }
    // The position one section back or forward, held within the sections
    // (unchanged at the first and at the last one).
    int Precedente() const;
    int Suivante() const;

    // The sections of another version: the place of the section shown is
    // kept (the last section of the new version that starts at or before
    // it, the first one when they all start after it); position 1 when
    // nothing was shown or the new version has no section.
    void ChangerVersion(const QStringList& references);

    // The place of a reference's start: book × 1000000 + chapter × 1000 +
    // verse, read from the book code, the chapter before the first '.' and
    // the digits after it.
    static long ValeurNumeriqueReference(const QString& reference);
    // The position of the section that holds `place`: 1 for an empty list
    // or a place before the first section, the last one for a place in it.
    int ValeurPlusProche(long place) const;

private:
    QStringList references_;
    int valeur_ = 0;
};

// The page of a version without titles: the page skeleton titled with the
// version's name and " (titres)", an empty body. False when the file cannot
// be written.
bool EcrirePageTitresVierge(int version, const QString& page);

} // namespace comparaison
