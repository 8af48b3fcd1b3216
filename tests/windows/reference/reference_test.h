#pragma once
// A run of the program for the reference windows: the environment of the
// reading windows (KJV, the Scofield notes as commentary 26) with a small
// dictionary DIC (7) and a second one EAS (15), and a Strong lexicon STR
// (28) holding a few definitions, their pages linking to one another.

#include "windows/reading/environnement.h"

#include "desktop/restauration.h"

#include "modules/conteneur_test.h"

#include <QAction>
#include <QMdiSubWindow>
#include <QToolBar>
#include <QWebView>

#include <functional>

constexpr int DIC = 7;
constexpr int EAS = 15;
constexpr int STR = 28;
constexpr int SCO = 26;

class EnvironnementReference : public Environnement
{
public:
    EnvironnementReference()
        : Environnement({31}, {26})
    {
        Ecrire(data::NomFichierDictionnaire(DIC),
               Conteneur({{"index.html", "<html><head><title>Dictionnaire d'essai</title></head><body><h2>Dictionnaire d'essai</h2><p><a href=\"d.php?d=DIC&e=A/ABBA.html\">Abba</a></p>"},
                          {"A/ABBA.html", "<h3>Abba</h3><p>P\xc3\xa8re, voir <a href=\"d.php?d=DIC&e=L/LIGHT.html\">LIGHT</a>.</p>"},
                          {"A/ALLIANCE.html", "<h3>Alliance</h3>"},
                          {"L/LIGHT.html", "<h3>LIGHT</h3><p>Voir <a href=\"d.php?d=EAS&e=S/SUN.html\">SUN</a> "
                                           "et <a href=\"d.php?d=DIC&e=Z/ZION.html\">ZION</a>.</p>"},
                          {"M/MOSES.html", "<h3>MOSES</h3>"}}));
        Ecrire(data::NomFichierDictionnaire(EAS),
               Conteneur({{"index.html", "<h2>Easton</h2>"},
                          {"M/MOON.html", "<h3>MOON</h3>"},
                          {"S/SUN.html", "<h3>SUN</h3>"}}));
        Ecrire(data::NomFichierCommentaire(STR),
               Conteneur({{"glossaire/H430.html", "<h3>H430 elohim</h3><p>Voir <a href=\"h.php?c=STR&e=H410\">H410</a>.</p>"},
                          {"glossaire/H410.html", "<h3>H410 el</h3>"},
                          {"glossaire/G3056.html", "<h3>G3056 logos</h3>"}},
                         "commentary"));
        // The menus list the modules installed when the main window is
        // built: build it again now that the dictionaries are there.
        auto ancienne = std::make_unique<FenPrincipale>(nullptr);
        principale.swap(ancienne);
        mainwindow = principale.get();
        ancienne.reset();
    }

    // The window of subwindow i, in creation order.
    template <typename T>
    T* Fenetre(int i = 0) const
    {
        const QList<QMdiSubWindow*> s = SousFenetres();
        return i < s.size() ? qobject_cast<T*>(s.at(i)->widget()) : nullptr;
    }
};

// The window that the main window's tool-bar button of `commande` opens
// (the button, not the menu entry of the same command); null when there is
// no such button or it opens no window.
template <typename T>
T* OuvrirParBarreOutils(const EnvironnementReference& env, const QString& commande)
{
    for (QAction* a : env.principale->Actions(commande)) {
        for (QWidget* w : a->associatedWidgets()) {
            if (!qobject_cast<QToolBar*>(w))
                continue;
            const int avant = env.SousFenetres().size();
            a->trigger();
            return env.SousFenetres().size() == avant + 1 ? env.Fenetre<T>(avant) : nullptr;
        }
    }
    return nullptr;
}

// The file name the view shows, once its load has gone through.
inline bool Affiche(QWebView* vue, const QString& nom)
{
    return QTest::qWaitFor([&] { return vue->url().fileName() == nom; }, 5000);
}


inline QMdiSubWindow* SousFenetre(QWidget* fenetre)
{
    return qobject_cast<QMdiSubWindow*>(fenetre->parentWidget());
}

inline void Detruire()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// What `ouvrir` leads to while every slot of `registre` is taken, as by
// that many open windows: the messages shown, and whether nothing opened
// and no window number was used. The slots are free again afterwards.
struct RegistrePlein {
    QStringList messages;
    bool rienOuvert = false;
    int numero = 0;
};

inline RegistrePlein OuvrirRegistrePlein(const Environnement& env, bureau::Emplacement* registre,
                                         const std::function<void()>& ouvrir)
{
    QObject bouchon;
    for (int i = 0; i < bureau::NombreEmplacements; ++i)
        registre[i] = &bouchon;
    const int n = num_fenetre;
    ouvrir();
    Detruire();
    return {env.messages, env.SousFenetres().isEmpty() && num_fenetre == n, n};
}

// The next start after the program ended (closeWindows set while the
// windows closed): the windows go, the records left reopen them.
inline void Redemarrer()
{
    Detruire();
    closeWindows = false;
    bureau::InitialiserFenetres();
    bureau::RestaurerBureau();
}
