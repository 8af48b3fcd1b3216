#pragma once
// "Le texte biblique et un commentaire" and "Le texte biblique et deux
// commentaires": a version, one or two commentaries, a book, a chapter and
// the display options; "Afficher" opens the chapter beside the
// commentaries, always in columns. Each commentary choice is stored at
// once (selections.selectedCommentaire, selectedCommentaire2), so the next
// dialog opens on the same commentaries.

#include "windows/reading/dialselection.h"

class DialTexteCommentaire : public DialSelectionChapitre
{
    Q_OBJECT
public:
    // The commentary combo of place 1 or 2 (null past the dialog's places).
    QComboBox* ComboCommentaire(int place) const;

public slots:
    void boutonClique() override;
    void selectionCommentaire1(int index);
    void selectionCommentaire2(int index);

protected:
    // `etiquettes`: the label of each commentary combo, one or two.
    DialTexteCommentaire(const QString& titre, const QStringList& etiquettes, QWidget* parent);

private:
    QComboBox* commentaires[2] = {};
};

class Dial1Commentaire : public DialTexteCommentaire
{
    Q_OBJECT
public:
    explicit Dial1Commentaire(QWidget* parent = nullptr);
};

class Dial2Commentaires : public DialTexteCommentaire
{
    Q_OBJECT
public:
    explicit Dial2Commentaires(QWidget* parent = nullptr);
};
