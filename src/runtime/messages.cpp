#include "runtime/messages.h"

#include <QCoreApplication>
#include <QTimer>

#include <cerrno>
#include <cstdio>

namespace outils {

namespace {
GestionnaireMessage gestionnaireMessage;
GestionnaireQuestion gestionnaireQuestion;
QString dernierMessage;
int echecsEcriture = 0;
int echecsSignales = 0;
bool ecritureSignalee = false;
bool placePriseSignalee = false;
// The errno of the last failed write, 0 when none has failed.
int erreurEcriture = 0;
// The newest MessagesRetenus alive.
MessagesRetenus* retenus = nullptr;

// Taken first thing: anything called after the failure may change errno.
void NoterErreurEcriture()
{
    erreurEcriture = errno != 0 ? errno : -1;
}
}

MessagesRetenus::MessagesRetenus()
    : precedent_(retenus)
{
    retenus = this;
}

MessagesRetenus::~MessagesRetenus()
{
    retenus = precedent_;
}

void Message(const QString& texte)
{
    dernierMessage = texte;
    if (retenus) {
        retenus->textes_ << texte;
        return;
    }
    // A copy is called: the box it shows runs an event loop, in which a
    // signal's end of the run installs other handlers over this one.
    if (const GestionnaireMessage gestionnaire = gestionnaireMessage)
        gestionnaire(texte);
    else
        std::fprintf(stderr, "%s\n", texte.toUtf8().constData());
}

bool Question(const QString& texte)
{
    if (retenus) {
        retenus->textes_ << texte;
        return false;
    }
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
    NoterErreurEcriture();
    ++echecsEcriture;
    ++echecsSignales;
    if (ecritureSignalee)
        return;
    ecritureSignalee = true;
    MessageDiffere(MessageEcritureImpossible());
}

void SignalerPlacePrise(const QString& texte)
{
    if (placePriseSignalee)
        return;
    placePriseSignalee = true;
    MessageDiffere(texte);
}

void CompterEchecEcriture()
{
    NoterErreurEcriture();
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

QString RaisonEcritureImpossible()
{
    return erreurEcriture != 0 ? RaisonErreurEcriture(erreurEcriture) : QString();
}

QString RaisonErreurEcriture(int erreur)
{
    switch (erreur) {
    case ENOSPC:
        return QStringLiteral("le disque est plein");
    case EDQUOT:
        return QStringLiteral("l'espace permis à l'utilisateur sur ce disque est épuisé");
    case EFBIG:
        return QStringLiteral("la taille permise aux fichiers est dépassée");
    case EACCES:
    case EPERM:
        return QStringLiteral("le programme n'a pas le droit d'écrire dans le dossier des ressources");
    case EROFS:
        return QStringLiteral("le disque n'accepte que la lecture");
    case EIO:
        return QStringLiteral("le disque a signalé une erreur d'écriture");
    case ENOMEM:
        return QStringLiteral("la mémoire manque");
    default:
        return QStringLiteral("le système a refusé l'écriture");
    }
}

int EchecsEcriture()
{
    return echecsEcriture;
}

int EchecsSignales()
{
    return echecsSignales;
}

void OublierEchecsEcriture()
{
    echecsEcriture = 0;
    echecsSignales = 0;
    ecritureSignalee = false;
    placePriseSignalee = false;
    erreurEcriture = 0;
}

} // namespace outils
