#pragma once
// What the openers, readers and close handlers of the reading windows share
// with the main window's multiple-document area, and the registration of
// the window kinds (the guide to adding a kind is in
// windows/reading/fenlecture.h).

#include "desktop/restauration.h"

#include <QRect>
#include <QString>
#include <QVector>

#include <functional>

class QMdiSubWindow;
class QWidget;

namespace bureau {

// A command of the main window's menus and tool bar (named as in its menu
// tables) and what it runs: `action`, or for a numbered family (one entry
// per module, per book...) `famille` with the entry's number. `absence`
// (`absenceFamille` for a family), when given, says in French why the
// command cannot run now for want of what it opens (bureau::Absence...,
// desktop/absences.h): the entry is then disabled with that tooltip.
struct CommandeFenetre {
    const char* nom;
    std::function<void()> action;
    std::function<void(int)> famille;
    std::function<QString()> absence = {};
    std::function<QString(int)> absenceFamille = {};
};

// A record kind and the reader that reopens its window.
struct LectureFenetre {
    const char* genre;
    LecteurEnregistrement lecteur;
};

// Everything the program needs to know of one window kind, exported by the
// kind's own file and named once in the list of kinds. The refresh walks
// need nothing here: the reading frame answers them.
struct InscriptionFenetre {
    const char* classe;                  // "FenChapitre"
    QVector<LectureFenetre> lectures;    // the record kinds it reopens
    QVector<CommandeFenetre> commandes;  // the menu and tool-bar commands that open it
    std::function<void()> liens;         // plugs the link kinds that open it into TraiterLien
};

// Every window kind, one line each (windows/genres.cpp).
const QVector<InscriptionFenetre>& InscriptionsFenetres();

// Adds the window to zoneCentrale as a new subwindow and shows it.
QMdiSubWindow* AjouterFenetre(QWidget* fenetre);
// Gives the newest subwindow of zoneCentrale (creation order) the rectangle
// of a window record.
void AppliquerGeometrie(const QRect& geometrie);
// The rectangle of the subwindow that holds `fenetre`, as a record stores
// it; an empty rectangle when the window is in no subwindow.
QRect GeometrieSousFenetre(const QWidget* fenetre);
// Starts the main window's one-shot 100-millisecond timer, whose expiry
// refills the window list.
void DemarrerMinuterie();
// Registers the record readers and the link factories of every window kind;
// called once at start-up before the restore. The main window connects the
// kinds' commands itself when it builds its menus.
void InscrireGenresFenetres();

} // namespace bureau
