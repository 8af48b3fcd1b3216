#pragma once
// The page a web view shows in place of one that could not be loaded: in
// French, with the address and what went wrong, in place of the engine's
// own English page ("Failed to load URL … QtNetwork Error 3").

#include <QByteArray>
#include <QString>

namespace vue {

// Where the engine says the failure comes from: the network layer (the
// code is a QNetworkReply::NetworkError), the server's HTTP answer (the
// code is its status) or the web engine itself.
enum class OrigineEchec { Reseau, Http, Moteur };

// What went wrong, in French, as the end of a sentence: "la connexion a
// été refusée", "le serveur a répondu « 404 » : page introuvable"…
QString RaisonEchec(OrigineEchec origine, int code);
// The whole page (UTF-8 HTML, no script), titled "Problème de chargement
// de la page", naming `adresse` (escaped) and `raison`.
QByteArray PageEchec(const QString& adresse, const QString& raison);

} // namespace vue
