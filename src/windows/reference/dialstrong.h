#pragma once
// The Strong-number dialog: a Hebrew number (1 to 8853) or a Greek one (1
// to 5799), whose definition opens in a glossary window over the Strong
// lexicon. A number out of range is said and the dialog stays open for a
// correction, the number offered whole (a number typed replaces it); the
// numbers are not remembered.

#include "windows/reference/core/strong.h"

#include <QWidget>

class QLineEdit;
class QPushButton;

class dialstrong : public QWidget
{
    Q_OBJECT
public:
    dialstrong();

    QLineEdit* ChampHebreu() const { return hebreu; }
    QLineEdit* ChampGrec() const { return grec; }
    QPushButton* BoutonHebreu() const { return rechercherHebreu; }
    QPushButton* BoutonGrec() const { return rechercherGrec; }

public slots:
    void StrongHebreu();
    void StrongGrec();

private:
    void Rechercher(QLineEdit* champ, strong::Langue langue);

    QLineEdit* hebreu;
    QLineEdit* grec;
    QPushButton* rechercherHebreu;
    QPushButton* rechercherGrec;
};
