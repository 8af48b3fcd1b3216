#pragma once
// The main window as the windows and dialogs see it: the area that holds
// the windows, the window list, the reference field of the tool bar, and
// the widget over which dialogs open. The main window (app/ui) implements
// it and is its one instance while it lives, so that no window needs the
// main window's class.

#include <QList>
#include <QMdiArea>
#include <QString>

class QMdiSubWindow;
class QWidget;

namespace bureau {

class Principale
{
public:
    // The main window, from the end of its constructor to the start of its
    // destructor; null otherwise, and in a run that has none.
    static Principale* Instance();

    // The main window itself, over which dialogs are centred.
    virtual QWidget* Fenetre() = 0;
    // Adds the window to the area as a new subwindow and shows it.
    virtual QMdiSubWindow* AjouterSousFenetre(QWidget* fenetre) = 0;
    // The subwindows of the area, in creation or stacking order.
    virtual QList<QMdiSubWindow*> SousFenetres(QMdiArea::WindowOrder ordre) const = 0;
    // Refills the window list with the titles of the subwindows; `nouvelle`
    // selects the last entry, otherwise the selected one is kept.
    virtual void UpdateWindows(bool nouvelle) = 0;
    // The text of the reference field.
    virtual QString TexteReference() const = 0;

protected:
    Principale() = default;
    ~Principale() = default;
    Principale(const Principale&) = delete;
    Principale& operator=(const Principale&) = delete;

    // The main window makes itself the instance once it is built and gives
    // the place up in its destructor, only if it still holds it: a window
    // built to replace it may have taken it already.
    static void Installer(Principale* principale);
    static void Retirer(Principale* principale);
};

// The main window as a widget, for a dialog to open over; null when there
// is none (the dialog then opens where the system puts it).
QWidget* FenetrePrincipale();
// Refills the main window's window list (Principale::UpdateWindows); nothing
// when there is no main window.
void MettreAJourListeFenetres(bool nouvelle);

} // namespace bureau
