#pragma once
// "Afficher la Bible par livre": version, book and the display options;
// "Afficher" opens the whole book in a new book window.

#include "windows/reading/dialselection.h"

class DialLivre : public DialSelection
{
    Q_OBJECT
public:
    explicit DialLivre(QWidget* parent = nullptr);

public slots:
    void boutonClique() override;
    void selectionLivre(int position) override;
};
