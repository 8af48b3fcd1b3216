#pragma once
// A run of the program whose versions are the search fixture Bible
// compiled with its word index under the abbreviations given (and, for the
// last one when asked, the smaller modules fixture), so that a word is
// found in some versions and not in others.

#include "windows/reading/environnement.h"

#include "desktop/ui/fenetres.h"
#include "modules/compilateur.h"
#include "search/recherche.h"

#include <QMdiSubWindow>
#include <QWebElement>
#include <QWebFrame>
#include <QWebView>

namespace {

const QString BibleRecherche = QStringLiteral(FIXTURES_DIR "/search/bible");
const QString BibleModules = QStringLiteral(FIXTURES_DIR "/modules/bible");

struct EnvironnementRecherche : Environnement {
    // `sources`: the source folder of each version, the search fixture by
    // default.
    explicit EnvironnementRecherche(const QStringList& abreviations, const QStringList& sources = {})
        : Environnement(QList<int>())
    {
        for (int i = 0; i < abreviations.size(); ++i) {
            const int v = data::NumeroVersion(abreviations.at(i));
            const QString source = sources.value(i, BibleRecherche);
            QStringList fichiers;
            outils::ListeFichiersCompilation(source, fichiers);
            if (outils::Compilation(1, true, data::NomFichierVersion(v), source, fichiers) != 0)
                qWarning("fixture Bible not compiled");
            versions << v;
        }
        if (!versions.isEmpty())
            selections.selectedVersion = versions.first();
    }

    // The hits of the engine alone.
    static QStringList Trouves(int version, const QString& texte, int option, int gamme)
    {
        QStringList mots, refs;
        find::Rechercher(version, texte, option, gamme, mots, refs);
        return refs;
    }

    // The windows of zoneCentrale, in the order they opened.
    template <typename T = QWidget>
    QList<T*> Ouvertes() const
    {
        QList<T*> liste;
        for (QMdiSubWindow* s : SousFenetres()) {
            if (auto* t = qobject_cast<T*>(s->widget()))
                liste << t;
        }
        return liste;
    }

    QList<int> versions;
};

inline QString Texte(QWebView* vue)
{
    return vue->page()->mainFrame()->toPlainText();
}

inline QMdiSubWindow* SousFenetre(QWidget* fenetre)
{
    return qobject_cast<QMdiSubWindow*>(fenetre->parentWidget());
}

inline void Detruire()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Takes every slot of a registry but the first `libres`, as 1024 open
// windows would.
struct RegistrePlein {
    explicit RegistrePlein(bureau::Registre registre, int libres = 0) : registre(registre)
    {
        for (int i = libres; i < bureau::NombreEmplacements; ++i) {
            objets << new QObject;
            bureau::Descripteur(registre).fenetres[i] = objets.last();
        }
    }
    ~RegistrePlein() { qDeleteAll(objets); }
    bureau::Registre registre;
    QList<QObject*> objets;
};

} // namespace
