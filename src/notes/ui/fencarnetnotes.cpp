/*
 * Builds the notes window on the shared record-list window. The base constructor is given the file
 * "Notes.js", two fields (one of them the key) and the window's messages. The body lays the base's
 * combo and position label into a grid with the form and four buttons. It then hands the fields to
 * Installer and wires each button to a slot that forwards to the base's store, delete, new and
 * save actions.
 */
#include "notes/ui/fencarnetnotes.h"

#include "desktop/ui/principale.h"
#include "runtime/globals.h"
#include "tools/ui/cadre.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

// The braced list fills Textes in field order: title, missing-key message, closing question,
// typed-form question, and the upper-case name of a note typed without its identifier.
FenCarnetNotes::FenCarnetNotes(QWidget* parent)
    : FenCarnet(parent, QStringLiteral("Notes.js"), 2, 1,
                {QStringLiteral("Carnet de notes"),
                 QStringLiteral("VOUS DEVEZ SAISIR AU MOINS UN IDENTIFIANT POUR VOTRE NOTE !"),
                 QStringLiteral("VOTRE CARNET DE NOTES A ÉTÉ MODIFIÉ !<br>VOULEZ-VOUS LE SAUVEGARDER ?"),
                 QStringLiteral("VOTRE NOTE A ÉTÉ MODIFIÉE !<br>VOULEZ-VOUS L'ENREGISTRER ?"),
                 QStringLiteral("LA NOTE SANS IDENTIFIANT")})
{
    auto* grille = new QGridLayout(this);
    grille->addWidget(combo, 0, 0, 1, 2);
    grille->addWidget(position, 1, 0, 1, 2);
    // Each caption spans both columns and sits at the bottom of its row, so it stands right on top
    // of the field below it.
    auto etiquette = [&](const QString& texte, const char* style, int ligne) {
        auto* l = new QLabel(texte, this);
        l->setStyleSheet(QString::fromLatin1(style));
        l->setAlignment(Qt::AlignBottom);
        grille->addWidget(l, ligne, 0, 1, 2);
    };
    etiquette(QStringLiteral("Identifiant"), "color: orangered", 2);
    auto* identifiant = new QLineEdit(this);
    grille->addWidget(identifiant, 3, 0, 1, 2);
    etiquette(QStringLiteral("Note"), "color: green", 4);
    auto* note = new QPlainTextEdit(this);
    grille->addWidget(note, 5, 0, 1, 2);
    QPushButton* nouvelle = NouveauBouton(QStringLiteral("Saisir une nouvelle note"), "/images/adresses.png");
    QPushButton* enregistrer = NouveauBouton(QStringLiteral("Enregistrer la note"), "/images/sauvegarder.png");
    QPushButton* supprimer = NouveauBouton(QStringLiteral("Supprimer la note"), "/images/stop.png");
    QPushButton* carnet = NouveauBouton(QStringLiteral("Enregistrer le carnet de notes"), "/images/sauvegarder.png");
    grille->addWidget(nouvelle, 6, 0);
    grille->addWidget(enregistrer, 6, 1);
    grille->addWidget(supprimer, 7, 0);
    grille->addWidget(carnet, 7, 1);

    // Installer runs once both fields exist, identifier first, because it takes them in file
    // order; the buttons are connected only after the form is installed.
    Installer({identifiant, note});
    connect(nouvelle, &QPushButton::clicked, this, &FenCarnetNotes::NouvelleNote);
    connect(enregistrer, &QPushButton::clicked, this, &FenCarnetNotes::EnregistrerNote);
    connect(supprimer, &QPushButton::clicked, this, &FenCarnetNotes::SupprimerNote);
    connect(carnet, &QPushButton::clicked, this, &FenCarnetNotes::EnregistrerCarnetNotes);
}

// The registration declares no record kinds, so the window is never reopened from a record. Its
// one action, "CarnetNotes", makes a new parentless window centred over the main window each time
// it runs.
bureau::InscriptionFenetre InscriptionCarnetNotes()
{
    return {"FenCarnetNotes",
            {},
            {{"CarnetNotes",
              [] { outils::ui::OuvrirCentre(new FenCarnetNotes(nullptr), bureau::FenetrePrincipale()); },
              {}}},
            {}};
}
