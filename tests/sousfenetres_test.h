#pragma once
// Test helper: the windows of one class that stand in the main window's
// area, in the order they were opened (what a test of a window kind counts
// and reaches after a command, a link or a restore).

#include "app/ui/fenprincipale.h"

#include <QList>
#include <QMdiArea>
#include <QMdiSubWindow>

template <typename T>
QList<T*> SousFenetresDe()
{
    QList<T*> liste;
    if (!zoneCentrale)
        return liste;
    for (QMdiSubWindow* s : zoneCentrale->subWindowList(QMdiArea::CreationOrder)) {
        if (auto* t = qobject_cast<T*>(s->widget()))
            liste << t;
    }
    return liste;
}
