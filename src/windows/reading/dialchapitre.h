#pragma once
// "Afficher la Bible par chapitre": version, book, chapter and the display
// options; "Afficher" opens the chapter in a new chapter window.

#include "windows/reading/dialselection.h"

class DialChapitre : public DialSelectionChapitre
{
    Q_OBJECT
public:
    explicit DialChapitre(QWidget* parent = nullptr);

public slots:
    void boutonClique() override;
};
