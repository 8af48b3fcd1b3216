/*
 * Builds a top-level dialog with a Hebrew and a Greek number field, each followed by its own
 * search button. Both buttons lead into Rechercher, which reads the number and checks it with
 * strong::MessageNumero. A refused number shows its message and leaves the dialog open with the
 * field selected. An accepted one opens the glossary entry, and the dialog then closes.
 */
#include "windows/reference/dialstrong.h"

#include "runtime/messages.h"
#include "tools/ui/cadre.h"
#include "tools/ui/police.h"
#include "windows/reference/fenglossairenavigation.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// The dialog has no parent, so it is a window of its own.
dialstrong::dialstrong()
    : QWidget(nullptr)
{
    outils::ui::PreparerCadre(this, QStringLiteral("Rechercher une définition Strong"));
    const QFont police = PoliceCaracteres();
    auto* grille = new QGridLayout;
    // The lambda captures grille and police by reference, which holds only while the constructor
    // runs.
    auto champ = [&](const QString& etiquette, int ligne) {
        auto* l = new QLabel(etiquette, this);
        l->setStyleSheet(QStringLiteral("color: #FF4500"));
        l->setFont(police);
        auto* e = new QLineEdit(this);
        e->setStyleSheet(QStringLiteral("background-color: white"));
        e->setFont(police);
        grille->addWidget(l, ligne, 0);
        grille->addWidget(e, ligne, 1);
        return e;
    };
    // Each button spans both columns of its row.
    auto bouton = [&](int ligne) {
        auto* b = new QPushButton(QStringLiteral("Rechercher"), this);
        b->setFont(police);
        b->setCursor(Qt::PointingHandCursor);
        grille->addWidget(b, ligne, 0, 1, 2);
        return b;
    };
    // The rows are: 0 the Hebrew field, 1 its button, 2 the Greek field, 3 its button.
    hebreu = champ(QStringLiteral("Numéro Strong hébreu :"), 0);
    rechercherHebreu = bouton(1);
    grec = champ(QStringLiteral("Numéro Strong grec :"), 2);
    rechercherGrec = bouton(3);
    setLayout(grille);

    connect(rechercherHebreu, &QPushButton::clicked, this, &dialstrong::StrongHebreu);
    connect(rechercherGrec, &QPushButton::clicked, this, &dialstrong::StrongGrec);
    // Enter in the Greek field looks the Greek number up; anywhere else,
    // the Hebrew one.
    outils::ui::ValiderParEntree(this, [this](QWidget* controle) -> QAbstractButton* {
        return controle == grec ? rechercherGrec : rechercherHebreu;
    });
}

void dialstrong::StrongHebreu()
{
    Rechercher(hebreu, strong::Langue::Hebreu);
}

void dialstrong::StrongGrec()
{
    Rechercher(grec, strong::Langue::Grec);
}

void dialstrong::Rechercher(QLineEdit* champ, strong::Langue l)
{
    // "abc" reads as 0 and is refused as below 1; "6000" passes in Hebrew but is over 5799 in
    // Greek.
    const int numero = strong::LireNumero(champ->text());
    const QString message = strong::MessageNumero(numero, l);
    if (!message.isEmpty()) {
        // The dialog stays open for a correction, the number offered whole.
        outils::Message(message);
        outils::ui::ProposerTexte(champ);
        return;
    }
    // A full registry has said so; the dialog closes either way.
    OuvrirGlossaire(2, strong::CommentaireStrong, strong::Entree(numero, l));
    close();
}
