/*
 * Lays out the about box on a grid. The icon sits in column 0 across rows 0 to 4, and the text
 * lines fill column 1. Under a rule come the size lines and their total, worked out from fixed
 * figures, and an OK button spans both columns on the last row.
 */
#include "windows/reference/dialapropos.h"

#include "model/catalogues.h"
#include "runtime/globals.h"
#include "tools/ui/cadre.h"
#include "tools/ui/police.h"

#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace {

// Fixed sizes in megabytes; only the Bible figure varies.
constexpr int TailleCommentaires = 824, TailleDictionnaires = 226, TailleLivres = 886;
const char* const auteur = "L'équipe de Verbarium";
const char* const courriel = "contact@verbarium.example.org";

// The label is created without a parent and is owned by the widget once the grid is installed on
// it.
QLabel* Ligne(const QString& texte, const char* style = nullptr)
{
    auto* etiquette = new QLabel(texte);
    etiquette->setFont(PoliceCaracteres());
    if (style)
        etiquette->setStyleSheet(QLatin1String(style));
    return etiquette;
}

// For example, ("Taille des livres : ", 886) gives "Taille des livres : 886 Mo".
QString Taille(const char* libelle, int megaoctets)
{
    return QString::fromUtf8(libelle) + QString::number(megaoctets) + QStringLiteral(" Mo");
}

} // namespace

int DialAPropos::TailleBibles()
{
    // Returns 3161 when catalog version 62 is available, and 2326 otherwise.
    return data::VersionDisponible(62) ? 3161 : 2326;
}

DialAPropos::DialAPropos(QWidget* parent)
    : QWidget(parent)
{
    outils::ui::PreparerCadre(this, QStringLiteral("À propos du logiciel"));

    auto* grille = new QGridLayout;
    auto* image = new QLabel;
    image->setPixmap(QPixmap(resDir + QStringLiteral("/images/app128.png")));
    // Five rows tall and one column wide, so the icon stands beside the first five text lines.
    grille->addWidget(image, 0, 0, 5, 1);
    grille->addWidget(Ligne(QStringLiteral("Verbarium 3 (1.43)"), "color: orangered"), 0, 1);
    grille->addWidget(Ligne(QStringLiteral("Logiciel de lecture et d'étude de la Bible"), "color: #C0C0C0"), 1, 1);
    grille->addWidget(Ligne(QStringLiteral("Développé avec <i>Qt Creator</i>"), "color: #C0C0C0"), 2, 1);
    grille->addWidget(Ligne(QString::fromUtf8(auteur)), 3, 1);
    // Both %1 markers are replaced by the single arg, so the link target and the text shown are
    // the same address.
    auto* adresse = Ligne(QStringLiteral("E-mail : <a href='mailto:%1' style='color:dodgerblue'>%1</a>")
                              .arg(QLatin1String(courriel)));
    // Clicking the mailto link hands it to the system's mail handler.
    adresse->setOpenExternalLinks(true);
    grille->addWidget(adresse, 4, 1);
    grille->addWidget(Ligne(QStringLiteral("<hr>")), 5, 1);
    // Computed once, so the Bible line and the total use the same figure.
    const int bibles = TailleBibles();
    grille->addWidget(Ligne(Taille("Taille des bibles : ", bibles)), 6, 1);
    grille->addWidget(Ligne(Taille("Taille des commentaires : ", TailleCommentaires)), 7, 1);
    grille->addWidget(Ligne(Taille("Taille des dictionnaires : ", TailleDictionnaires)), 8, 1);
    grille->addWidget(Ligne(Taille("Taille des livres : ", TailleLivres)), 9, 1);
    // The other three figures add up to 1936, so the total is 4262, or 5097 when version 62 is
    // available.
    grille->addWidget(
        Ligne(Taille("Taille totale : ", bibles + TailleCommentaires + TailleDictionnaires + TailleLivres)), 10, 1);
    auto* ok = new QPushButton(QStringLiteral("OK"));
    ok->setFont(PoliceCaracteres());
    ok->setCursor(Qt::PointingHandCursor);
    // OK closes the widget.
    connect(ok, &QPushButton::clicked, this, &QWidget::close);
    grille->addWidget(ok, 11, 0, 1, 2);
    setLayout(grille);
    // Enter triggers ok, much as the Strong dialog routes Enter to its buttons.
    outils::ui::ValiderParEntree(this, ok);
}
