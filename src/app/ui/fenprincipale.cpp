#include "app/ui/fenprincipale.h"

#include "app/globals.h"

#include <QCloseEvent>
#include <QMdiArea>

FenPrincipale* mainwindow = nullptr;

FenPrincipale::FenPrincipale(QWidget* parent)
    : QMainWindow(parent)
{
    zoneCentrale = new QMdiArea(this);
    setCentralWidget(zoneCentrale);
    setWindowTitle(QStringLiteral("Verbarium 3"));
    show();
    setGeometry(x_fenetre, y_fenetre + 22, largeur_fenetre, hauteur_fenetre);
}

void FenPrincipale::closeEvent(QCloseEvent* event)
{
    closeWindows = true;
    event->accept();
}
