#pragma once
// The unpacker's tool window: a log and the "Décompiler" button, over
// outils::DecompilerArchive.

#include <QWidget>

class QPlainTextEdit;

class DialDecompiler : public QWidget
{
    Q_OBJECT
public:
    explicit DialDecompiler(QWidget* parent = nullptr);

public slots:
    void Decompiler();

private:
    QPlainTextEdit* journal;
};
