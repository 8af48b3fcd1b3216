#pragma once

#include <QMainWindow>

class QMdiArea;

// The main window: menus, tool bar and the multiple-document area that
// holds every reading window.
class FenPrincipale : public QMainWindow
{
    Q_OBJECT
public:
    explicit FenPrincipale(QWidget* parent = nullptr);

    QMdiArea* zoneCentrale = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
};

extern FenPrincipale* mainwindow;
