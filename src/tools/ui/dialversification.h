#pragma once
// "Numérotation des versets d'une version": the verse count of every chapter
// of an installed version against the built-in versification.

#include <QVector>
#include <QWidget>

class QComboBox;
class QPlainTextEdit;

class DialVersification : public QWidget
{
    Q_OBJECT
public:
    explicit DialVersification(QWidget* parent = nullptr);

    int Version() const { return version; }
    QComboBox* comboVersions = nullptr;
    QPlainTextEdit* journal = nullptr;

public slots:
    void SelectionVersion(int index);
    void CalculerVersification();

private:
    int version = 0;
};
