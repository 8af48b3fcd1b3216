/*
 * Builds the book picker from a table of eight groups, each a label row followed by its books,
 * eight to a row. The picker keeps the main window's position and size from its construction.
 * After it closes, those values are used to centre the chapter grid of the clicked book.
 */
#include "windows/reading/dialrapide.h"

#include "desktop/ui/principale.h"
#include "model/livres.h"
#include "runtime/globals.h"
#include "tools/ui/cadre.h"
#include "tools/ui/police.h"
#include "windows/reading/diallivres.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace {

// One labelled run of consecutive books. Each ligne must leave room for the previous group's rows:
// Livres historiques, books 6 to 17 under its label at row 2, fills rows 3 and 4, so the next
// label is at row 5.
struct Groupe {
    int ligne;            // row of the group's label
    const char* texte;
    int premier, dernier; // books
    const char* style;
};

const Groupe groupes[] = {
    {0, "Pentateuque", 1, 5, "background-color: lightblue"},
    {2, "Livres historiques", 6, 17, "background-color: lightblue"},
    {5, "Livres poétiques", 18, 22, "background-color: lightblue"},
    {7, "Livres prophétiques", 23, 39, "background-color: lightblue"},
    {11, "Livres deutérocanoniques", 40, 47, "background-color: #B0E0B0"},
    {13, "Évangiles et Actes", 48, 52, "background-color: lemonchiffon"},
    {15, "Épîtres de Paul", 53, 66, "background-color: lemonchiffon"},
    {18, "Épîtres générales et Apocalypse", 67, 74, "background-color: lemonchiffon"},
};

} // namespace

DialRapide::DialRapide(int x, int largeur_, int y, int hauteur_, QWidget* parent)
    : QWidget(parent),
      x_(x),
      largeur(largeur_),
      y_(y),
      hauteur(hauteur_)
{
    outils::ui::PreparerCadre(this, QStringLiteral("Livres bibliques"));
    const QFont police = PoliceCaracteres();
    auto* grille = new QGridLayout;
    QList<QPair<QPushButton*, int>> boutons;
    for (const Groupe& g : groupes) {
        auto* etiquette = new QLabel(QString::fromUtf8(g.texte), this);
        etiquette->setFont(police);
        etiquette->setStyleSheet(QStringLiteral("color: orangered"));
        grille->addWidget(etiquette, g.ligne, 0, 1, 8);
        for (int livre = g.premier; livre <= g.dernier; ++livre) {
            const int k = livre - g.premier;
            auto* bouton = new QPushButton(data::NomLivre(livre), this);
            bouton->setFont(police);
            bouton->setStyleSheet(QString::fromLatin1(g.style));
            bouton->setCursor(Qt::PointingHandCursor);
            // The k-th book of its group, counting from 0, goes to row ligne+1+k/8, column k%8.
            // Book 32 is k=9 in the prophetic group, so it lands in row 9, column 1.
            grille->addWidget(bouton, g.ligne + 1 + k / 8, k % 8);
            boutons.append({bouton, livre});
        }
    }
    setLayout(grille);
    // Enter chooses the book whose button has the focus.
    outils::ui::ValiderParEntree(this);
    for (const auto& b : boutons) {
        const int livre = b.second;
        connect(b.first, &QPushButton::clicked, this, [this, livre] { SelectionLivre(livre); });
    }
}

void DialRapide::SelectionLivre(int livre)
{
    // Read before close(): the picker is deleted once closed.
    const int x = x_, l = largeur, y = y_, h = hauteur;
    close();
    // Over the main window as it stood when the picker was built, and
    // modal to it as the picker was.
    auto* grille = new DialLivres(livre);
    outils::ui::Rattacher(grille, bureau::FenetrePrincipale());
    // The centre of the stored main-window rectangle: x plus half the width, y plus half the
    // height.
    outils::ui::AfficherDansEcran(grille, QPoint(x + l / 2, y + h / 2));
}
