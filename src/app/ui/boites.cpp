#include "app/ui/boites.h"

#include "runtime/messages.h"

#include <QMessageBox>

void InstallerBoitesMessages()
{
    outils::InstallerGestionnaireMessage([](const QString& texte) {
        QMessageBox::information(nullptr, QStringLiteral("Message"), texte);
    });
    outils::InstallerGestionnaireQuestion([](const QString& texte) {
        return QMessageBox::question(nullptr, QStringLiteral("Question"), texte,
                                     QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
    });
}
