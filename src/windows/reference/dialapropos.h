#pragma once
// The about box: the program's name and version, its author, and the sizes
// of the complete module collection (fixed figures, nothing is measured).

#include <QWidget>

class DialAPropos : public QWidget
{
public:
    explicit DialAPropos(QWidget* parent = nullptr);

    // The size in megabytes of the Bible versions of the full collection:
    // larger when the largest version (number 62 of the catalog) is
    // installed.
    static int TailleBibles();
};
