#pragma once
// "Générer les liens sur les références": the references written in source
// pages become reference links to a version.

#include <QWidget>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;

class DialGenererLiens : public QWidget
{
    Q_OBJECT
public:
    explicit DialGenererLiens(QWidget* parent = nullptr);

    QCheckBox* caseArborescence = nullptr;
    QCheckBox* caseNomsLongs = nullptr;
    QLineEdit* champAbreviation = nullptr;
    QPlainTextEdit* journal = nullptr;

public slots:
    void SelectionFichiers(bool arborescence);
    void SelectionNoms(bool nomsLongs);
    void Generer();

private:
    bool arborescence = false;
    bool nomsLongs = false;
};
