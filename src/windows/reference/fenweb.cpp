#include "windows/reference/fenweb.h"

#include "desktop/enregistrements.h"
#include "desktop/genres.h"
#include "runtime/globals.h"
#include "runtime/messages.h"
#include "tools/ui/cadre.h"
#include "tools/ui/police.h"
#include "windows/reading/ouverture.h"
#include "windows/reading/traiterlien.h"
#include "windows/reference/core/enplace.h"

#include <QLineEdit>
#include <QToolButton>
#include <QWebView>

FenWeb::FenWeb(const QUrl& url_, int numero, bool reouverte)
    : FenLecture(QString(), bureau::RegistreWeb, Enregistre::ALOuverture, numero),
      url(url_),
      boiteEchec(!reouverte)
{
    setWindowTitle(QStringLiteral("Internet"));
    AjouterRetourAvance();
    rechargement = AjouterBouton(QStringLiteral("stop.png"));
    adresse = new QLineEdit;
    adresse->setStyleSheet(QStringLiteral("background-color: #F7F7F7"));
    AjouterControle(adresse);
    adresse->setFont(PoliceCaracteres());
    adresse->setCursor(Qt::IBeamCursor);
    // An address bar: come back to, by a click too, it offers the address
    // whole, so that the one typed next replaces it.
    outils::ui::OffrirEnEntier(adresse, true);
    AjouterBoutonImpression();
    // Its loads, local files too, report their own failures.
    videSansPage = false;
    // Outside sites keep their scripts; no page reads local files.
    AjouterVue(vue::Acces::Internet());
    NommerPagesSansTitre();
    if (ChargementDiffere()) {
        // Held back at the start: nothing loads, the address waits in its
        // line.
        chargement = false;
        rechargement->setIcon(QIcon(resDir + QStringLiteral("/images/reload.png")));
        adresse->setText(url.toString());
    }

    connect(rechargement, &QToolButton::clicked, this, &FenWeb::RechargementStop);
    connect(Vue(), &QWebView::urlChanged, this, &FenWeb::ChangementUrl);
    connect(Vue(), &QWebView::loadStarted, this, &FenWeb::ChargementDebut);
    connect(Vue(), &QWebView::loadFinished, this, &FenWeb::ChargementTermine);
    connect(adresse, &QLineEdit::returnPressed, this, &FenWeb::NouvelleURL);
}

FenWeb::~FenWeb()
{
    // The view, a child, outlives this body and signals the end of its
    // load as it goes: this window's slots must not hear it.
    disconnect(Vue(), nullptr, this, nullptr);
}

QUrl FenWeb::AdressePage() const
{
    return url;
}

void FenWeb::UpdatePolice()
{
    FenLecture::UpdatePolice();
    adresse->setFont(PoliceCaracteres());
}

void FenWeb::Back()
{
    boiteEchec = true;
    vue::Relancer(Vue());
    Vue()->back();
}

void FenWeb::Forward()
{
    boiteEchec = true;
    vue::Relancer(Vue());
    Vue()->forward();
}

void FenWeb::RechargementStop()
{
    if (ChargementDiffere()) {
        ChargerPage();
    } else if (chargement) {
        Vue()->stop();
    } else {
        ChargementDemande();
        // The engine's reload keeps the page that says a load failed (its
        // words ask for a reload): the address is loaded again instead.
        if (echec)
            Vue()->load(Vue()->url().isEmpty() ? url : Vue()->url());
        else
            Vue()->reload();
    }
}

void FenWeb::Lien(const QUrl& lien)
{
    if (navigation::AdresseExterne(lien.toString()) || !TraiterLien(lien, "111111111")) {
        ChargementDemande();
        Vue()->load(lien);
    }
}

void FenWeb::ChangementUrl(const QUrl& nouvelle)
{
    adresse->setText(nouvelle.toString());
}

void FenWeb::ChargementDebut()
{
    chargement = true;
    rechargement->setIcon(QIcon(resDir + QStringLiteral("/images/stop.png")));
}

void FenWeb::ChargementTermine(bool ok)
{
    chargement = false;
    echec = !ok;
    rechargement->setIcon(QIcon(resDir + QStringLiteral("/images/reload.png")));
    if (!ok && boiteEchec)
        outils::Message(QStringLiteral("Problème de chargement de la page !"));
}

void FenWeb::NouvelleURL()
{
    const QString texte = adresse->text();
    const QString complete = navigation::CompleterAdresse(texte);
    if (complete != texte)
        adresse->setText(complete);
    ChargementDemande();
    Vue()->load(QUrl(complete, QUrl::TolerantMode));
    // The page takes the keyboard, as from a browser's address bar: the
    // click on the line that follows offers the address whole, and the next
    // one typed replaces it. Left in the line, the keyboard was already
    // there for that click, which placed the cursor, and the next address
    // went into the old one.
    Vue()->setFocus(Qt::OtherFocusReason);
}

void FenWeb::ChargementDemande()
{
    boiteEchec = true;
    FenLecture::ChargementDemande();
}

void FenWeb::AvantFermeture()
{
    FenLecture::AvantFermeture();
    // A load stopped by the close is no failure to report.
    disconnect(Vue(), &QWebView::loadFinished, this, &FenWeb::ChargementTermine);
    if (chargement)
        Vue()->stop();
}

FenWeb* OuvrirWeb(const QString& adresse, bool reouverte)
{
    return ouverture::Ouvrir(
        bureau::RegistreWeb,
        [&](const QString&) {
            bureau::EcrireWeb(adresse, num_fenetre);
            return true;
        },
        [&](const QString&) { return new FenWeb(QUrl::fromUserInput(adresse), num_fenetre, reouverte); });
}

void bureau::LireWeb(const QByteArray& enregistrement)
{
    const ChampsEnregistrement champs(enregistrement);
    if (OuvrirWeb(QString::fromUtf8(champs.texte(balise::Url)), true))
        AppliquerGeometrie(champs.geometrie());
}

namespace {

// The outside sites of the Web menu, each on its home page.
struct Site {
    const char* commande;
    const char* adresse;
};

const Site sites[] = {
    {"SiteWeb", "https://verbarium.example.org/"},
    {"SiteExterne1", "https://bible-xhtml.example.org/"},
    {"SiteExterne2", "https://bibliotheque-chretienne.example.org/"},
    {"SiteExterne3", "https://etudes-bibliques.example.org/"},
    {"Omberlin", "https://omberlin.example.org/"},
    {"Galvorin", "https://galvorin.example.org/"},
};

} // namespace

bureau::InscriptionFenetre InscriptionWeb()
{
    QVector<bureau::CommandeFenetre> commandes;
    for (const Site& s : sites) {
        const QString adresse = QString::fromLatin1(s.adresse);
        commandes.append({s.commande, [adresse] { OuvrirWeb(adresse); }, {}});
    }
    return {"FenWeb", {{bureau::genre::Web, &bureau::LireWeb}}, commandes, [] {
                lien::Fabriques().web = [](const QUrl& url, int numero) { return new FenWeb(url, numero); };
            }};
}
