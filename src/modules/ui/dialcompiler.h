#pragma once
// The compiler's tool window: the module type, the word-index option, the
// log and the "Compiler" button. The work is done by outils::Compilation;
// this window only asks for the folder and the container's name.

#include <QWidget>

class QPlainTextEdit;

class DialCompiler : public QWidget
{
    Q_OBJECT
public:
    explicit DialCompiler(QWidget* parent = nullptr);

public slots:
    void selectionBible(bool actif);
    void selectionCommentaire(bool actif);
    void selectionDictionnaire(bool actif);
    void selectionLivre(bool actif);
    void selectionConcordance(bool actif);
    void Compiler();

private:
    int type = 1;             // 1 Bible, 2 commentary, 3 dictionary, 4 library book
    bool concordance = true;
    QPlainTextEdit* journal;
};
