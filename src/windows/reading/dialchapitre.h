#pragma once
// "Afficher la Bible par chapitre": version, book, chapter and the display
// options; "Afficher" opens the chapter in a new chapter window.

#include "windows/reading/dialselection.h"

class DialChapitre : public DialSelection
{
    Q_OBJECT
public:
    explicit DialChapitre(QWidget* parent = nullptr);

    QComboBox* ComboChapitre() const { return comboChapitre; }

public slots:
    void boutonClique() override;
    void selectionLivre(int position) override;
    void selectionChapitre(int index);

private:
    QComboBox* comboChapitre = nullptr;
};
