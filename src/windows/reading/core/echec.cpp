/*
 * Turns a load failure's origin and code into a French phrase, and wraps that phrase with the
 * address in a small HTML page. RaisonEchec picks one of three fixed tables by origin and scans it
 * for the code. An unknown code falls back to a generic phrase that carries the number. PageEchec
 * only formats what it is given.
 */
#include "windows/reading/core/echec.h"

namespace vue {

namespace {

// Pairs a numeric code with a static UTF-8 phrase; within each table the codes are distinct.
struct Raison {
    int code;
    const char* texte;  // UTF-8
};

// QNetworkReply::NetworkError, by value.
const Raison raisonsReseau[] = {
    {1, "la connexion a été refusée (aucun serveur n'écoute à cette adresse)"},
    {2, "le serveur a fermé la connexion avant la fin"},
    {3, "le serveur est introuvable (nom inconnu, ou pas de connexion au réseau)"},
    {4, "le serveur n'a pas répondu à temps"},
    {5, "le chargement a été interrompu"},
    {6, "la connexion sécurisée n'a pas pu être établie"},
    {7, "le réseau est momentanément indisponible"},
    {8, "aucune connexion au réseau n'est disponible"},
    {9, "la demande n'est pas permise en arrière-plan"},
    {10, "trop de redirections"},
    {11, "une redirection mène vers une adresse non sécurisée"},
    {99, "erreur de réseau"},
    {101, "le serveur mandataire (proxy) a refusé la connexion"},
    {102, "le serveur mandataire (proxy) a fermé la connexion avant la fin"},
    {103, "le serveur mandataire (proxy) est introuvable"},
    {104, "le serveur mandataire (proxy) n'a pas répondu à temps"},
    {105, "le serveur mandataire (proxy) demande une identification"},
    {199, "erreur du serveur mandataire (proxy)"},
    {201, "l'accès à cette page est refusé"},
    {202, "cette opération n'est pas permise"},
    {203, "la page est introuvable"},
    {204, "le serveur demande une identification"},
    {205, "la demande aurait dû être envoyée à nouveau"},
    {206, "la demande est en conflit avec l'état de la page"},
    {207, "la page n'existe plus"},
    {299, "erreur de contenu"},
    {301, "le protocole de l'adresse n'est pas pris en charge"},
    {302, "cette opération n'est pas possible avec ce protocole"},
    {399, "erreur de protocole"},
    {401, "erreur interne du serveur"},
    {402, "le serveur ne prend pas en charge cette demande"},
    {403, "le service est indisponible"},
    {499, "erreur du serveur"},
};

// The usual HTTP statuses.
const Raison raisonsHttp[] = {
    {400, "demande incorrecte"},
    {401, "identification requise"},
    {403, "accès interdit"},
    {404, "page introuvable"},
    {405, "méthode non permise"},
    {408, "délai d'attente dépassé"},
    {410, "la page n'existe plus"},
    {429, "trop de demandes"},
    {500, "erreur interne du serveur"},
    {501, "demande non prise en charge"},
    {502, "mauvaise passerelle"},
    {503, "service indisponible"},
    {504, "la passerelle n'a pas répondu à temps"},
};

// The web engine's own codes.
const Raison raisonsMoteur[] = {
    {100, "ce type de contenu ne peut pas être affiché"},
    {101, "cette adresse ne peut pas être affichée"},
    {102, "le chargement a été interrompu"},
    {103, "ce port est réservé et ne peut pas être utilisé"},
};

// Linear scan over a table whose size N is deduced from the array reference; null on no match, so
// the caller can fall back.
template <size_t N>
const char* Chercher(const Raison (&table)[N], int code)
{
    for (const Raison& r : table) {
        if (r.code == code)
            return r.texte;
    }
    return nullptr;
}

} // namespace

QString RaisonEchec(OrigineEchec origine, int code)
{
    // The same code can mean different things per table, for example 101 is a proxy refusal for
    // the network but an undisplayable address for the engine, so the origin must choose the table
    // first.
    switch (origine) {
    case OrigineEchec::Reseau:
        if (const char* t = Chercher(raisonsReseau, code))
            return QString::fromUtf8(t);
        // An unknown network code such as 42 gives "erreur de réseau (code 42)".
        return QStringLiteral("erreur de réseau (code %1)").arg(code);
    case OrigineEchec::Http: {
        // The status is always quoted; a known one adds its wording, so 404 gives « 404 » : page
        // introuvable, while 418 stays just « 418 ».
        const QString debut = QStringLiteral("le serveur a répondu « %1 »").arg(code);
        if (const char* t = Chercher(raisonsHttp, code))
            return debut + QStringLiteral(" : ") + QString::fromUtf8(t);
        return debut;
    }
    case OrigineEchec::Moteur:
        if (const char* t = Chercher(raisonsMoteur, code))
            return QString::fromUtf8(t);
        return QStringLiteral("erreur du moteur d'affichage (code %1)").arg(code);
    }
    // Reached only with a value outside the three enumerators, for example one cast from an int.
    return QString();
}

QByteArray PageEchec(const QString& adresse, const QString& raison)
{
    // Both values are HTML-escaped, so markup in them shows as text; the two-argument arg fills %1
    // and %2 in one pass, so a % in the address is not substituted again.
    const QString page =
        QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\">"
                       "<title>Problème de chargement de la page</title></head>\n"
                       "<body style=\"font-family: sans-serif; margin: 2em;\">\n"
                       "<h2>Problème de chargement de la page !</h2>\n"
                       "<p>La page <b>%1</b> n'a pas pu être chargée : %2.</p>\n"
                       "<p>Vérifiez l'adresse et la connexion au réseau, puis rechargez la page.</p>\n"
                       "</body></html>\n")
            .arg(adresse.toHtmlEscaped(), raison.toHtmlEscaped());
    // UTF-8, matching the charset the page declares.
    return page.toUtf8();
}

} // namespace vue
