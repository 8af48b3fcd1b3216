#pragma once
// "Rechercher dans les fichiers HTML/XML" and "Remplacer dans les fichiers
// HTML/XML": an exact string in one source file or a folder tree.

#include <QWidget>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;

class DialRechercher : public QWidget
{
    Q_OBJECT
public:
    explicit DialRechercher(QWidget* parent = nullptr);

    QLineEdit* champRecherche = nullptr;
    QCheckBox* caseArborescence = nullptr;
    QPlainTextEdit* journal = nullptr;

public slots:
    void Rechercher();
};

class DialRemplacer : public QWidget
{
    Q_OBJECT
public:
    explicit DialRemplacer(QWidget* parent = nullptr);

    QLineEdit* champRecherche = nullptr;
    QLineEdit* champRemplacement = nullptr;
    QCheckBox* caseArborescence = nullptr;
    QPlainTextEdit* journal = nullptr;

public slots:
    void Remplacer();
};
