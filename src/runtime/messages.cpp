#include "runtime/messages.h"

#include <cstdio>

namespace outils {

namespace {
GestionnaireMessage gestionnaireMessage;
GestionnaireQuestion gestionnaireQuestion;
QString dernierMessage;
}

void Message(const QString& texte)
{
    dernierMessage = texte;
    if (gestionnaireMessage)
        gestionnaireMessage(texte);
    else
        std::fprintf(stderr, "%s\n", texte.toUtf8().constData());
}

bool Question(const QString& texte)
{
    if (gestionnaireQuestion)
        return gestionnaireQuestion(texte);
    std::fprintf(stderr, "%s\n", texte.toUtf8().constData());
    return false;
}

void InstallerGestionnaireMessage(GestionnaireMessage gestionnaire)
{
    gestionnaireMessage = std::move(gestionnaire);
}

void InstallerGestionnaireQuestion(GestionnaireQuestion gestionnaire)
{
    gestionnaireQuestion = std::move(gestionnaire);
}

QString DernierMessage()
{
    return dernierMessage;
}

void EffacerDernierMessage()
{
    dernierMessage.clear();
}

} // namespace outils
