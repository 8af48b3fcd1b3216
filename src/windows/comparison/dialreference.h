#pragma once
// "Afficher une référence biblique": a version, a reference typed as the
// user likes it (a book name or code, chapters and verses, several parts),
// the display options and a help text; "Afficher" or Enter opens the
// reference window, or lets the validation say what is wrong. Enter in
// the help text, which the user may write in, adds a line there.

#include "windows/reading/dialselection.h"

class QLineEdit;
class QPlainTextEdit;

class DialReference : public DialSelection
{
    Q_OBJECT
public:
    explicit DialReference(QWidget* parent = nullptr);

    QLineEdit* LigneReference() const { return ligne; }
    QPlainTextEdit* Aide() const { return aide; }

public slots:
    void boutonClique() override;

protected:
    // No book combo.
    void selectionLivre(int) override {}

private:
    QLineEdit* ligne = nullptr;
    QPlainTextEdit* aide = nullptr;
};
