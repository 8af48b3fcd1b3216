/*
 * Builds the address book window on FenCarnet. The base constructor gets the file name, the
 * thirteen fields, 2 as champsCle and the window's messages, and reads the file. This constructor
 * lays labels, fields and buttons out on a grid, then hands the fields to Installer, which fills
 * the form and connects the combo. ChampsAdresse and Places are read in step by index, so an
 * entry's position in both must follow the file's field order.
 */
#include "notes/ui/fenadresses.h"

#include "desktop/genres.h"
#include "desktop/ui/principale.h"
#include "runtime/globals.h"
#include "tools/ui/cadre.h"
#include "windows/reading/traiterlien.h"
#include "windows/reference/core/enplace.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrl>

namespace {

// The fields in file order: name, whether it holds several lines, and the
// colour of its label.
struct Champ {
    const char* nom;
    bool lignes;
    const char* couleur;
};
// File order: a field's index here is its index in each record and in Champs().
const Champ ChampsAdresse[] = {
    {"Nom", false, "orangered"},         {"Prénom", false, "orangered"},   {"Adresse", true, "green"},
    {"Code postal", false, "green"},     {"Ville", false, "green"},        {"Pays", false, "green"},
    {"Tél. perso", false, "green"},      {"Tél. bureau", false, "green"},  {"Tél. mobile", false, "green"},
    {"Fax", false, "green"},             {"Courriel", false, "dodgerblue"}, {"Site Internet", false, "dodgerblue"},
    {"Note", true, "green"},
};
// Must equal the number of entries in ChampsAdresse: the loop indexes both tables up to it, and
// Places is sized by it.
constexpr int NombreChamps = 13;

// Where each field's label stands (its field one row below): row, column,
// rows and columns of the field.
struct Place {
    int ligne, colonne, lignesChamp, colonnes;
};
// Example: Adresse {6,0,3,1} has its label on row 6 and its box on rows 7 to 9 of column 0; Note
// {10,1,9,2} has its label on row 10 and its box on rows 11 to 19 across columns 1 and 2, just
// above the buttons on row 20.
const Place Places[NombreChamps] = {
    {2, 0, 1, 1},  {4, 0, 1, 1},  {6, 0, 3, 1}, {10, 0, 1, 1}, {12, 0, 1, 1}, {14, 0, 1, 1}, {2, 1, 1, 1},
    {2, 2, 1, 1},  {4, 1, 1, 1},  {4, 2, 1, 1}, {6, 1, 1, 2},  {8, 1, 1, 2},  {10, 1, 9, 2},
};

} // namespace

// The base constructor has already made combo and position, so both can be placed on the grid
// here.
FenAdresses::FenAdresses(QWidget* parent)
    : FenCarnet(parent, QStringLiteral("Adresses.js"), NombreChamps, 2,
                {QStringLiteral("Carnet d'adresses"),
                 QStringLiteral("VOUS DEVEZ SAISIR AU MOINS UN NOM POUR VOTRE ADRESSE !"),
                 QStringLiteral("VOTRE CARNET D'ADRESSES A ÉTÉ MODIFIÉ !<br>VOULEZ-VOUS LE SAUVEGARDER ?"),
                 QStringLiteral("VOTRE ADRESSE A ÉTÉ MODIFIÉE !<br>VOULEZ-VOUS L'ENREGISTRER ?"),
                 QStringLiteral("L'ADRESSE SANS NOM")})
{
    auto* grille = new QGridLayout(this);
    grille->addWidget(combo, 0, 1);
    grille->addWidget(position, 1, 1);
    QList<QWidget*> champs;
    for (int k = 0; k < NombreChamps; ++k) {
        const Champ& c = ChampsAdresse[k];
        const Place& p = Places[k];
        auto* etiquette = new QLabel(QString::fromUtf8(c.nom), this);
        etiquette->setStyleSheet(QStringLiteral("color: %1").arg(QLatin1String(c.couleur)));
        etiquette->setAlignment(Qt::AlignBottom);
        grille->addWidget(etiquette, p.ligne, p.colonne, 1, p.colonnes);
        // The cast gives both branches of the conditional one type.
        QWidget* champ = c.lignes ? static_cast<QWidget*>(new QPlainTextEdit(this)) : new QLineEdit(this);
        grille->addWidget(champ, p.ligne + 1, p.colonne, p.lignesChamp, p.colonnes);
        // The list keeps table order, which Installer and Valeurs rely on.
        champs.append(champ);
    }
    QPushButton* nouvelle = NouveauBouton(QStringLiteral("Saisir une nouvelle adresse"), "/images/adresses.png");
    QPushButton* site = NouveauBouton(QStringLiteral("Aller au site Internet"), "/images/reload.png");
    QPushButton* enregistrer = NouveauBouton(QStringLiteral("Enregistrer l'adresse"), "/images/sauvegarder.png");
    QPushButton* supprimer = NouveauBouton(QStringLiteral("Supprimer l'adresse"), "/images/stop.png");
    QPushButton* carnet = NouveauBouton(QStringLiteral("Enregistrer le carnet d'adresses"), "/images/sauvegarder.png");
    grille->addWidget(nouvelle, 20, 0);
    grille->addWidget(site, 20, 1);
    grille->addWidget(enregistrer, 20, 2);
    grille->addWidget(supprimer, 21, 0);
    grille->addWidget(carnet, 21, 2);
    // Web sites open in internet windows, once there are some.
    site->setEnabled(bool(lien::Fabriques().web));

    // Called once every widget exists: Installer sets the font on all children and connects the
    // combo last.
    Installer(champs);
    connect(nouvelle, &QPushButton::clicked, this, &FenAdresses::NouvelleAdresse);
    connect(site, &QPushButton::clicked, this, &FenAdresses::AllerSiteInternet);
    connect(enregistrer, &QPushButton::clicked, this, &FenAdresses::EnregistrerAdresse);
    connect(supprimer, &QPushButton::clicked, this, &FenAdresses::SupprimerAdresse);
    connect(carnet, &QPushButton::clicked, this, &FenAdresses::EnregistrerCarnetAdresses);
}

void FenAdresses::AllerSiteInternet()
{
    // The field as typed, stored or not.
    const QString site = qobject_cast<QLineEdit*>(Champs().at(11))->text();
    // Index 11 is "Site Internet", a single-line field, so the cast yields a QLineEdit; reordering
    // the table would break this.
    if (site.isEmpty())
        return;
    lien::OuvrirAdresseWeb(QUrl::fromUserInput(navigation::CompleterAdresse(site)));
}

void bureau::LireAdresses()
{
    // Each call makes a new parentless window, which reads the file anew.
    outils::ui::AfficherDansEcran(new FenAdresses(nullptr), QPoint(largeur_ecran / 2, hauteur_ecran / 2));
}

bureau::InscriptionFenetre InscriptionAdresses()
{
    // The record kind Adresses opens a window through LireAdresses, its record bytes ignored;
    // "CarnetAdresses" opens one centred on the main window.
    return {"FenAdresses",
            {{bureau::genre::Adresses, [](const QByteArray&) { bureau::LireAdresses(); }}},
            {{"CarnetAdresses",
              [] { outils::ui::OuvrirCentre(new FenAdresses(nullptr), bureau::FenetrePrincipale()); },
              {}}},
            {}};
}
