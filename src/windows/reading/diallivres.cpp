/*
 * Lays out one button per chapter of one book, ten to a row, under the book's name in row 0.
 * Clicking a button opens that chapter of the current version.
 */
#include "windows/reading/diallivres.h"

#include "model/livres.h"
#include "runtime/globals.h"
#include "tools/ui/cadre.h"
#include "tools/ui/police.h"
#include "windows/reading/fenchapitre.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

DialLivres::DialLivres(int livre_)
    : QWidget(nullptr),
      livre(livre_)
{
    outils::ui::PreparerCadre(this, QStringLiteral("Chapitres"));
    const QFont police = PoliceCaracteres();
    auto* grille = new QGridLayout;
    const int n = data::NombreChapitres(livre);
    auto* etiquette = new QLabel(data::NomLivre(livre), this);
    etiquette->setFont(police);
    etiquette->setStyleSheet(QStringLiteral("color: orangered"));
    grille->addWidget(etiquette, 0, 0, 1, 10);
    QList<QPushButton*> boutons;
    for (int i = 1; i <= n; ++i) {
        auto* bouton = new QPushButton(QString::number(i), this);
        bouton->setFont(police);
        bouton->setStyleSheet(QStringLiteral("background-color: lightblue"));
        bouton->setCursor(Qt::PointingHandCursor);
        // Chapter i goes to row (i-1)/10+1 and column (i-1)%10, so chapter 23 sits in row 3,
        // column 2, just below the name label.
        grille->addWidget(bouton, (i - 1) / 10 + 1, (i - 1) % 10);
        boutons.append(bouton);
    }
    setLayout(grille);
    // Enter opens the chapter whose button has the focus.
    outils::ui::ValiderParEntree(this);
    // Each lambda captures its own i, so button k opens chapter k. A book reported with no
    // chapters gives no buttons and only the label.
    for (int i = 1; i <= boutons.size(); ++i)
        connect(boutons.at(i - 1), &QPushButton::clicked, this, [this, i] { SelectionChapitre(i); });
}

void DialLivres::SelectionChapitre(int chapitre)
{
    // Every option on and the notes shown, whatever the dialogs chose.
    OuvrirFenChapitre(selections.selectedVersion, livre, chapitre, QByteArrayLiteral("111111111"), 1, 1);
    close();
}
