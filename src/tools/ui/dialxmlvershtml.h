#pragma once
// "Conversion bible VM2 vers VM3": previous-format Bible books into module
// source folders.

#include <QWidget>

class QCheckBox;
class QPlainTextEdit;

class DialXMLVersHTML : public QWidget
{
    Q_OBJECT
public:
    explicit DialXMLVersHTML(QWidget* parent = nullptr);

    QCheckBox* caseTous = nullptr;
    QCheckBox* caseOe = nullptr;
    QPlainTextEdit* journal = nullptr;

public slots:
    void Convertir();
};
