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
    if (decision.genre == GenreEnPlace::Aucun || decision.genre == GenreEnPlace::Web) {
        // Outside pages open in the internet window through the
        // dispatcher: these windows show local pages, which reach nothing
        // outside.
        return false;
    }
    // A link that shows nothing says why, where it can: a key in capitals,
    // a book's glossary of no book, a dictionary that names none or cannot
    // be read.
    QString introuvable = decision.message;
    if (introuvable.isEmpty() && decision.genre == GenreEnPlace::Dictionnaire)
        introuvable = navigation::DictionnaireIntrouvable(decision.module, decision.code, decision.entree);
    if (!introuvable.isEmpty()) {
        outils::Message(introuvable);
        return true;
    }
    const QString page = navigation::AfficherEnPlace(decision, historique);
    if (!page.isEmpty()) {
        vue::Relancer(vue);
        vue->load(QUrl::fromLocalFile(resDir + QLatin1Char('/') + page));
    }
    return true;
}
