#include "runtime/messages.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdio>

namespace outils {

namespace {
GestionnaireMessage gestionnaireMessage;
GestionnaireQuestion gestionnaireQuestion;
QString dernierMessage;
int echecsEcriture = 0;
bool ecritureSignalee = false;
}

void Message(const QString& texte)
{
    dernierMessage = texte;
    // A copy is called: the box it shows runs an event loop, in which a
    // signal's end of the run installs other handlers over this one.
    if (const GestionnaireMessage gestionnaire = gestionnaireMessage)
        gestionnaire(texte);
    else
        std::fprintf(stderr, "%s\n", texte.toUtf8().constData());
}

bool Question(const QString& texte)
{
    if (const GestionnaireQuestion gestionnaire = gestionnaireQuestion)
        return gestionnaire(texte);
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

void SignalerEcritureImpossible()
{
    ++echecsEcriture;
    if (ecritureSignalee)
        return;
    ecritureSignalee = true;
    MessageDiffere(MessageEcritureImpossible());
}

void CompterEchecEcriture()
{
    ++echecsEcriture;
}

void MessageDiffere(const QString& texte)
{
    if (QCoreApplication::instance())
        QTimer::singleShot(0, QCoreApplication::instance(), [texte] { Message(texte); });
    else
        Message(texte);
}

QString MessageEcritureImpossible()
{
    return QStringLiteral("LE DOSSIER DES RESSOURCES NE PEUT PAS ÊTRE ÉCRIT !");
}

int EchecsEcriture()
{
    return echecsEcriture;
}

void OublierEchecsEcriture()
{
    echecsEcriture = 0;
    ecritureSignalee = false;
}

} // namespace outils
