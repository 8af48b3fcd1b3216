#pragma once
// The frame of the windows that browse pages of their own with back and
// forward (the navigation and glossary windows, the note preview): their
// page history, the in-place links that add to it (TraiterLienNavigation;
// what it leaves goes to TraiterLien, and what neither handles is loaded in
// the view), and the pages composed while browsing, which go with the
// window. The window's first page is its opener's or the frame's: it is
// never deleted here.

#include "windows/reading/fenlecture.h"
#include "windows/reference/core/historique.h"

class FenHistorique : public FenLecture
{
    Q_OBJECT
public:
    const navigation::Historique& Historique() const { return historique; }

public slots:
    // The view's own history one page back or forward; the window's
    // position follows within its pages.
    void Back() override;
    void Forward() override;
    void Lien(const QUrl& url) override;

protected:
    // `premiere`: the history's first page (a full path for a page of the
    // user's, else the window's page name); the other arguments are the
    // frame's.
    FenHistorique(const QString& page, bureau::Registre registre, const QString& premiere,
                  Enregistre enregistre = Enregistre::ALaFermeture, int numero = 0);

    void AvantFermeture() override;

private:
    navigation::Historique historique;
};
