#pragma once
// One chapter in two, three or four versions side by side: in columns, one
// row per verse, or interlinear, verse by verse under each version's name
// (the presentation is chosen in the dialog and kept by the window). The
// slider runs over the 1334 chapters and leaves a recording playing; each
// version has its combo, and Alt+R / Alt+V step the first one; the copy
// button copies the chapter in every version at once.

#include "desktop/ui/fenetres.h"
#include "windows/reading/fenparchapitre.h"

class FenVersions : public FenParChapitre
{
    Q_OBJECT
public:
    // The versions in their places, from the window's combos.
    QVector<int> Versions() const;
    bool Interlineaire() const { return interlineaire; }

    // Writes the page of the chapter in the 2 to 4 versions given.
    static bool ComposerPage(const QVector<int>& versions, int livre, int chapitre, const QByteArray& filtre,
                             bool interlineaire, const QString& page);

public slots:
    void Copier() override;

protected:
    // The opener has taken the slot of the kind's registry and written
    // `page`. `notes`: 0 off, any other value on (sets options 3 and 4).
    FenVersions(const QVector<int>& versions, int livre, int chapitre, const QByteArray& filtre, int notes,
                bool interlineaire, const QString& page, bureau::Registre registre);

    bool Composer() override;
    QByteArray Enregistrement() const override;
    // A recording plays on until the window is destroyed.
    void AvantFermeture() override {}

private:
    bool interlineaire;
};

class Fen2Versions : public FenVersions
{
    Q_OBJECT
public:
    Fen2Versions(int version1, int version2, int livre, int chapitre, const QByteArray& filtre, int notes,
                 bool interlineaire, const QString& page);
};

class Fen3Versions : public FenVersions
{
    Q_OBJECT
public:
    Fen3Versions(int version1, int version2, int version3, int livre, int chapitre, const QByteArray& filtre,
                 int notes, bool interlineaire, const QString& page);
};

class Fen4Versions : public FenVersions
{
    Q_OBJECT
public:
    Fen4Versions(int version1, int version2, int version3, int version4, int livre, int chapitre,
                 const QByteArray& filtre, int notes, bool interlineaire, const QString& page);
};

// Opens the window of as many versions as given (2 to 4) as every opener
// does: slot of that kind's registry (overflow message when none), page,
// window in zoneCentrale, window number advanced. The window, or null when
// no slot was free.
FenVersions* OuvrirFenVersions(const QVector<int>& versions, int livre, int chapitre, const QByteArray& filtre,
                               int notes, bool interlineaire);

namespace bureau {
// Reopen a comparison window from its record; numbers out of the book
// model become 1, damaged display options "111111111".
void Lire2Versions(const QByteArray& enregistrement);
void Lire3Versions(const QByteArray& enregistrement);
void Lire4Versions(const QByteArray& enregistrement);
} // namespace bureau

bureau::InscriptionFenetre InscriptionDeuxVersions();
bureau::InscriptionFenetre InscriptionTroisVersions();
bureau::InscriptionFenetre InscriptionQuatreVersions();
