#pragma once
// "Concordance de la Bible": one installed version, preset from the current
// version (which the choice does not change); "Afficher" opens its
// concordance window and closes the dialog.

#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;

class DialConcordance : public QWidget
{
    Q_OBJECT
public:
    explicit DialConcordance(QWidget* parent);

    QComboBox* ComboVersion() const { return comboVersion; }
    QPushButton* BoutonAfficher() const { return bouton; }

public slots:
    void boutonClique();

private:
    QPushButton* bouton = nullptr;
    QComboBox* comboVersion = nullptr;
    QLabel* etiquette = nullptr;
    QLabel* image = nullptr;
};
