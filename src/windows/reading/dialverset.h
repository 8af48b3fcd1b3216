#pragma once
// "Afficher la Bible par verset": version, book, chapter, verse and the
// display options; "Afficher" opens the verse in a new verse window.

#include "windows/reading/dialselection.h"

class DialVerset : public DialSelection
{
    Q_OBJECT
public:
    explicit DialVerset(QWidget* parent = nullptr);

    QComboBox* ComboChapitre() const { return comboChapitre; }
    QComboBox* ComboVerset() const { return comboVerset; }

public slots:
    void boutonClique() override;
    void selectionLivre(int position) override;
    void selectionChapitre(int index);
    void selectionVerset(int index);

protected:
    lieu::Lieu LieuAffiche() const override;
    void Placer(const lieu::Lieu& lieu) override;

private:
    QComboBox* comboChapitre = nullptr;
    QComboBox* comboVerset = nullptr;
};
