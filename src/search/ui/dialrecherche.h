#pragma once
// "Rechercher dans la Bible": one installed version or all of them, the
// words, one of the five search options, one of the fourteen book ranges,
// the presentation of the hits (one verse at a time or grouped) and the
// histogram of the hits per book. Preset from the search selections; the
// option, range and presentation radios store their number as soon as they
// are chosen, the version, words and histogram choice when a search starts.
// "Rechercher" (or Enter, from any control) opens, for each version with
// hits, its result window and, when asked, its histogram, then closes the
// dialog; when nothing is found it says so and stays open, the words
// offered whole again (selected: a word typed replaces them).

#include <QVector>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class DialRecherche : public QWidget
{
    Q_OBJECT
public:
    explicit DialRecherche(QWidget* parent);

    QComboBox* ComboVersion() const { return comboVersion; }
    QLineEdit* ChampMots() const { return champMots; }
    QPushButton* BoutonRechercher() const { return bouton; }
    QCheckBox* CaseHistogramme() const { return caseHistogramme; }
    // The radios by their number: options 1 to 5, ranges 1 to 14,
    // presentations 1 and 2; null for any other number.
    QRadioButton* RadioOption(int n) const { return n >= 1 && n <= 5 ? options[n - 1] : nullptr; }
    QRadioButton* RadioGamme(int n) const { return n >= 1 && n <= 14 ? gammes[n - 1] : nullptr; }
    QRadioButton* RadioAffichage(int n) const { return n >= 1 && n <= 2 ? affichages[n - 1] : nullptr; }

public slots:
    void boutonClique();

private:
    QPushButton* bouton = nullptr;
    QComboBox* comboVersion = nullptr;
    QLineEdit* champMots = nullptr;
    QLabel* etiquettes[5] = {};
    QLabel* image = nullptr;
    QCheckBox* caseHistogramme = nullptr;
    QRadioButton* options[5] = {};
    QRadioButton* gammes[14] = {};
    QRadioButton* affichages[2] = {};
};
