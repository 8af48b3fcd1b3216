#pragma once
// "Afficher un passage biblique": a version, a book, the first chapter and
// verse, the last chapter and verse and the display options; "Afficher"
// opens the passage window. When it opens and after any change the last
// chapter is not before the first and, within one chapter, the last verse
// is not before the first. Every choice but the version is a current
// selection stored at once.

#include "windows/reading/dialselection.h"

class DialPassage : public DialSelection
{
    Q_OBJECT
public:
    explicit DialPassage(QWidget* parent = nullptr);

    QComboBox* ComboChapitre1() const { return chapitre1; }
    QComboBox* ComboVerset1() const { return verset1; }
    QComboBox* ComboChapitre2() const { return chapitre2; }
    QComboBox* ComboVerset2() const { return verset2; }

public slots:
    void boutonClique() override;
    void selectionLivre(int position) override;
    void selectionChapitre1(int index);
    void selectionVerset1(int index);
    void selectionChapitre2(int index);
    void selectionVerset2(int index);

protected:
    // The first chapter and verse.
    lieu::Lieu LieuAffiche() const override;
    void Placer(const lieu::Lieu& lieu) override;

private:
    // The verses of `chapitre` in a verse combo, the first or the last one
    // current, without running its slot.
    void RemplirVersets(QComboBox* combo, int chapitre, bool dernier);
    // The end of the passage moved to its start when the presets put it
    // before (left so by another dialog), without running a slot.
    void MettreEnOrdre();
    // The last chapter brought back to the first when it stands before it,
    // without running its slot; true when it moved.
    bool RamenerChapitre2();
    // The last chapter's verses in the verse 2 combo, its last verse chosen.
    void FinChapitre2();
    // Within one chapter, the last verse brought back to the first when it
    // stands before it, without running its slot.
    void RamenerVerset2();

    QComboBox* chapitre1 = nullptr;
    QComboBox* verset1 = nullptr;
    QComboBox* chapitre2 = nullptr;
    QComboBox* verset2 = nullptr;
};
