#pragma once
// The internet window: a small browser inside the main window, with back,
// forward, a stop/reload button, an address line and printing. The web
// view does all the network work; the window has no page file. Outside
// links are followed in place, the program's own links go to TraiterLien.
// Its record ("web") is written by its opener.

#include "desktop/ui/fenetres.h"
#include "windows/reading/fenlecture.h"

class QLineEdit;

class FenWeb : public FenLecture
{
    Q_OBJECT
public:
    FenWeb(const QUrl& url, int numero);
    // A load still under way when the window goes (with the main window)
    // reports to nobody.
    ~FenWeb() override;

    QLineEdit* LigneAdresse() const { return adresse; }
    QToolButton* BoutonRechargement() const { return rechargement; }
    bool Chargement() const { return chargement; }

public slots:
    // The address line takes the interface font again.
    void UpdatePolice() override;
    // The view's own history.
    void Back() override;
    void Forward() override;
    // Stops the load under way, or else reloads the page.
    void RechargementStop();
    void Lien(const QUrl& url) override;
    void ChangementUrl(const QUrl& url);
    void ChargementDebut();
    // A failed load says so.
    void ChargementTermine(bool ok);
    // Return in the address line: the typed address, "http://" put in front
    // when it has neither scheme.
    void NouvelleURL();

protected:
    QUrl AdressePage() const override;
    // A load under way stops, without a word.
    void AvantFermeture() override;

private:
    QUrl url;
    QLineEdit* adresse = nullptr;
    QToolButton* rechargement = nullptr;
    bool chargement = true;
};

// `adresse` (read as typed input) in a new internet window, its record
// written at once; the registry's overflow message when it is full.
FenWeb* OuvrirWeb(const QString& adresse);

namespace bureau {
void LireWeb(const QByteArray& enregistrement);
} // namespace bureau

bureau::InscriptionFenetre InscriptionWeb();
