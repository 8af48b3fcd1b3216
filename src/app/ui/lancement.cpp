/*
 * Starts the program in a fixed order: it takes the desktop size into globals, reads the
 * preferences, writes the style sheet from them, then brings the saved window geometry inside the
 * screens' available areas. Only then does it build the main window, set it as `mainwindow` and
 * show it, before the desktop's windows are set up, their kinds registered and the last session's
 * windows restored. Recovered files are reported last, through a deferred message. ZonesEcrans
 * gives the areas used for the clamping.
 */
#include "app/ui/lancement.h"

#include "app/demarrage.h"
#include "app/preferences.h"
#include "app/ui/fenprincipale.h"
#include "desktop/registres.h"
#include "desktop/restauration.h"
#include "desktop/ui/fenetres.h"
#include "notes/recuperation.h"
#include "pages/feuillestyles.h"
#include "runtime/globals.h"
#include "runtime/messages.h"
#include "tools/ui/listes.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

// With two screens where the second is primary, the result is [second's area, first's area]; with
// no primary screen, every screen Qt lists is added, in Qt's order.
QVector<QRect> ZonesEcrans()
{
    // primaryScreen() gives null when Qt knows no screen, hence the test before use.
    const QScreen* ecran = QGuiApplication::primaryScreen();
    QVector<QRect> zones;
    if (ecran)
        zones << ecran->availableGeometry();
    // The primary screen is skipped here because it was already put first.
    for (const QScreen* autre : QGuiApplication::screens()) {
        if (autre != ecran)
            zones << autre->availableGeometry();
    }
    return zones;
}

FenPrincipale* OuvrirProgramme()
{
    const QScreen* ecran = QGuiApplication::primaryScreen();
    // virtualGeometry spans every screen of the virtual desktop, so two 1920x1080 screens side by
    // side give 3840x1080; 1024x768 stands in when there is no screen.
    const QRect bureau = ecran ? ecran->virtualGeometry() : QRect(0, 0, 1024, 768);
    largeur_ecran = bureau.width();
    hauteur_ecran = bureau.height();

    // Must come before the style sheet: `selections`, read on the next line, is filled here.
    LirePreferences();
    data::EcrireFeuilleStyles(selections.selectedTheme, selections.selectedPolice, selections.selectedTaille);
    CompleterGeometrie();
    // The window manager's frame is not known yet: the main window takes
    // it into account once it is shown (FenPrincipale::GarderCadreSurEcran).
    RamenerDansEcran(x_fenetre, y_fenetre, largeur_fenetre, hauteur_fenetre, ZonesEcrans());

    QCoreApplication::setApplicationName(QStringLiteral("Verbarium 3"));
    outils::ui::GarderListesDesAccords();
    // Made without a parent, so no QObject deletes it; the pointer is returned to the caller.
    auto* fenetre = new FenPrincipale(nullptr);
    mainwindow = fenetre;
    fenetre->show();
    fenetre->GarderCadreSurEcran();

    // Restoring comes after the main window exists and after the window kinds are registered, so
    // the restored windows find both.
    bureau::InitialiserFenetres();
    bureau::InscrireGenresFenetres();
    bureau::RestaurerBureau();
    // What the last run, ended by a signal, could not save and kept apart.
    const QString recuperations = note::MessageRecuperations(note::RecupererFichiersCaches());
    // The message is deferred only when there is something to report.
    if (!recuperations.isEmpty())
        outils::MessageDiffere(recuperations);
    return fenetre;
}
