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
    // `reouverte`: the window comes back from its record (the start, a
    // desktop), not at the user's request.
    FenWeb(const QUrl& url, int numero, bool reouverte = false);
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
    // Stops the load under way, or else reloads the page (loads again the
    // address whose load failed).
    void RechargementStop();
    void Lien(const QUrl& url) override;
    void ChangementUrl(const QUrl& url);
    void ChargementDebut();
    // A failed load says so in a box when the user asked for it (the
    // window opened, an address, a link, back, forward, reload); the page
    // of a window brought back by the start or a desktop says it alone, so
    // that no network does not mean a box per window at every start.
    void ChargementTermine(bool ok);
    // Return in the address line: the typed address, "http://" put in front
    // when it has neither scheme; the page takes the keyboard.
    void NouvelleURL();

protected:
    QUrl AdressePage() const override;
    // A load under way stops, without a word.
    void AvantFermeture() override;
    void ChargementDemande() override;

private:
    QUrl url;
    QLineEdit* adresse = nullptr;
    QToolButton* rechargement = nullptr;
    bool chargement = true;
    // Whether a failed load says so in a box (ChargementTermine).
    bool boiteEchec = true;
    // Whether the last load failed: the view shows the page that says so.
    bool echec = false;
};

// `adresse` (read as typed input) in a new internet window, its record
// written at once; the registry's overflow message when it is full.
// `reouverte`: brought back from its record.
FenWeb* OuvrirWeb(const QString& adresse, bool reouverte = false);

namespace bureau {
void LireWeb(const QByteArray& enregistrement);
} // namespace bureau

bureau::InscriptionFenetre InscriptionWeb();
