#include "app/ui/arret.h"

#include "app/ui/fenprincipale.h"
#include "runtime/messages.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {

void VersSortieErreur(const QString& texte)
{
    std::fprintf(stderr, "%s\n", texte.toUtf8().constData());
    std::fflush(stderr);
}

// Closes the modal dialogs and boxes; true when there were any. Each one
// closed ends its own event loop once the slot that closes it has returned.
bool FermerDialoguesModaux()
{
    bool fermes = false;
    // A dialog that refuses to close is left after a few tries.
    for (int essai = 0; essai < 32; ++essai) {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            break;
        modal->close();
        fermes = true;
    }
    return fermes;
}

} // namespace

void ArreterParSignal(int signal)
{
    static int essais = 0;
    outils::InstallerGestionnaireMessage(&VersSortieErreur);
    outils::InstallerGestionnaireQuestion([](const QString& texte) {
        VersSortieErreur(texte);
        return false;
    });
    // Inside a dialog's own event loop, the windows would close under the
    // code that opened it: the end comes once back in the main loop.
    if (FermerDialoguesModaux() && ++essais < 8) {
        QTimer::singleShot(0, QCoreApplication::instance(), [signal] { ArreterParSignal(signal); });
        return;
    }
    if (mainwindow)
        mainwindow->close();
    QList<QPointer<QWidget>> autres;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w != mainwindow)
            autres << w;
    }
    for (const QPointer<QWidget>& w : autres) {
        if (w)
            w->close();
    }
    QCoreApplication::quit();
}
