#include "windows/reference/traiterliennavigation.h"

#include "runtime/globals.h"
#include "runtime/messages.h"
#include "windows/reading/pagevue.h"
#include "windows/reference/core/enplace.h"

#include <QWebView>

bool TraiterLienNavigation(const QUrl& url, QWebView* vue, navigation::Historique& historique)
{
    using navigation::GenreEnPlace;
    const navigation::DecisionEnPlace decision = navigation::DeciderEnPlace(url);
    switch (decision.genre) {
    case GenreEnPlace::Aucun:
    case GenreEnPlace::Web:
        // Outside pages open in the internet window through the
        // dispatcher: these windows show local pages, which reach nothing
        // outside.
        return false;
    case GenreEnPlace::Dictionnaire: {
        const QString introuvable = navigation::DictionnaireIntrouvable(decision.module, decision.code);
        if (!introuvable.isEmpty()) {
            outils::Message(introuvable);
            return true;
        }
        break;
    }
    default:
        break;
    }
    const QString page = navigation::AfficherEnPlace(decision, historique);
    if (!page.isEmpty()) {
        vue::Relancer(vue);
        vue->load(QUrl::fromLocalFile(resDir + QLatin1Char('/') + page));
    }
    return true;
}
