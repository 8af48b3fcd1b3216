#pragma once
// One chapter of a version beside one or two commentaries: in columns, each
// commentary entry beside the verses it covers, or, when a window record
// asks for it, as paragraphs one after the other. The slider runs over the
// 1334 chapters and leaves a recording playing; the version and each
// commentary have their combo, Alt+R / Alt+V step the version; the copy
// button copies the chapter's Bible text only.

#include "desktop/ui/fenetres.h"
#include "windows/reading/fenparchapitre.h"

class ChoixCommentaire;

class FenCommentaires : public FenParChapitre
{
    Q_OBJECT
public:
    // The commentaries in their places, from the window's combos (0: the
    // personal notes, beside the text of one commentary).
    QVector<int> Commentaires() const;
    QVector<ChoixCommentaire*> ChoixCommentaires() const { return choixCommentaires; }
    bool Interlineaire() const { return interlineaire; }

    // Writes the page of the chapter beside the one or two commentaries.
    static bool ComposerPage(int version, const QVector<int>& commentaires, int livre, int chapitre,
                             const QByteArray& filtre, bool interlineaire, const QString& page);

public slots:
    void Copier() override;

protected:
    // The opener has taken the slot of the kind's registry and written
    // `page`. `notes`: 0 off, any other value on (sets options 3 and 4).
    FenCommentaires(int version, const QVector<int>& commentaires, int livre, int chapitre, const QByteArray& filtre,
                    int notes, bool interlineaire, const QString& page, bureau::Registre registre);

    bool Composer() override;
    QByteArray Enregistrement() const override;
    // A recording plays on until the window is destroyed.
    void AvantFermeture() override {}

private:
    QVector<ChoixCommentaire*> choixCommentaires;
    bool interlineaire;
};

class Fen1Commentaire : public FenCommentaires
{
    Q_OBJECT
public:
    Fen1Commentaire(int version, int commentaire, int livre, int chapitre, const QByteArray& filtre, int notes,
                    bool interlineaire, const QString& page);
};

class Fen2Commentaires : public FenCommentaires
{
    Q_OBJECT
public:
    Fen2Commentaires(int version, int commentaire1, int commentaire2, int livre, int chapitre,
                     const QByteArray& filtre, int notes, bool interlineaire, const QString& page);
};

// Opens the window of one or two commentaries as every opener does: slot of
// that kind's registry (overflow message when none), page, window in
// zoneCentrale, window number advanced. The window, or null when no slot
// was free.
FenCommentaires* OuvrirFenCommentaires(int version, const QVector<int>& commentaires, int livre, int chapitre,
                                       const QByteArray& filtre, int notes, bool interlineaire);

namespace bureau {
// Reopen a commentary window from its record; an abbreviation that names
// no commentary gives the personal notes, numbers out of the book model 1,
// damaged display options "111111111".
void Lire1Commentaire(const QByteArray& enregistrement);
void Lire2Commentaires(const QByteArray& enregistrement);
} // namespace bureau

bureau::InscriptionFenetre InscriptionUnCommentaire();
bureau::InscriptionFenetre InscriptionDeuxCommentaires();
