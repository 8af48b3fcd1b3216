/*
 * Moves the view and the history position by one step together on back and forward. Links go first
 * to in-place navigation on the history, then to the reading frame.
 */
#include "windows/reference/fenhistorique.h"

#include "windows/reference/traiterliennavigation.h"

#include <QWebView>

FenHistorique::FenHistorique(const QString& page, bureau::Registre registre, const QString& premiere,
                             Enregistre enregistre, int numero)
    : FenLecture(page, registre, enregistre, numero),
      historique(premiere)
{
    liensEnPlace = true;
}

void FenHistorique::Back()
{
    vue::Relancer(Vue());
    Vue()->back();
    historique.Reculer();
}

void FenHistorique::Forward()
{
    vue::Relancer(Vue());
    Vue()->forward();
    historique.Avancer();
}

void FenHistorique::Lien(const QUrl& url)
{
    // A false return means the in-place handler left the link alone.
    if (!TraiterLienNavigation(url, Vue(), historique))
        FenLecture::Lien(url);
}

void FenHistorique::AvantFermeture()
{
    FenLecture::AvantFermeture();
    // The first page is the opener's or the frame's to keep or delete.
    navigation::SupprimerPages(historique.Pages().mid(1));
}
