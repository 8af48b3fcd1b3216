#pragma once
// "Conversion commentaire VM2 vers VM3": one-verse pages of a
// previous-format commentary merged into commentary chapter files.

#include <QWidget>

class QCheckBox;
class QPlainTextEdit;

class DialConvCommentaire : public QWidget
{
    Q_OBJECT
public:
    explicit DialConvCommentaire(QWidget* parent = nullptr);

    QCheckBox* caseArborescence = nullptr;
    QCheckBox* caseLatin1 = nullptr;
    QPlainTextEdit* journal = nullptr;

public slots:
    void selectionFichier(bool arborescence);
    void selectionUTF8(bool latin1);
    void Convertir();

private:
    bool arborescence = true;
    bool latin1 = false;
};
