#include "app/ui/boites.h"

#include "runtime/messages.h"

#include <QMessageBox>
#include <QTextDocument>

namespace {

// The box reads its text as rich text when it looks like it, and so does
// the typography.
QString Typographie(const QString& texte)
{
    return outils::Typographier(texte, Qt::mightBeRichText(texte));
}

} // namespace

void InstallerBoitesMessages()
{
    outils::InstallerGestionnaireMessage([](const QString& texte) {
        QMessageBox::information(nullptr, QStringLiteral("Message"), Typographie(texte));
    });
    outils::InstallerGestionnaireQuestion([](const QString& texte) {
        return QMessageBox::question(nullptr, QStringLiteral("Question"), Typographie(texte),
                                     QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
    });
}
