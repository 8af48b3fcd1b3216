#include "tools/ui/cadre.h"

#include "app/globals.h"
#include "app/ui/police.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace outils {
namespace ui {

namespace {
ChoixFichier choixFichier;
}

void PreparerCadre(QWidget* dialogue, const QString& titre)
{
    dialogue->setWindowModality(Qt::WindowModal);
    dialogue->setAttribute(Qt::WA_DeleteOnClose);
    dialogue->setWindowIcon(QIcon(resDir + QStringLiteral("/images/app.png")));
    dialogue->setWindowTitle(titre);
}

void Disposer(QWidget* dialogue, std::initializer_list<QWidget*> controles)
{
    const QFont police = PoliceCaracteres();
    auto* grille = new QGridLayout;
    int ligne = 0;
    for (QWidget* controle : controles) {
        controle->setFont(police);
        grille->addWidget(controle, ligne++, 0);
    }
    dialogue->setLayout(grille);
}

QLabel* Etiquette(const QString& texte, const QString& style)
{
    auto* etiquette = new QLabel(texte);
    etiquette->setStyleSheet(style);
    return etiquette;
}

QLineEdit* Champ(const QString& style, const QString& texte)
{
    auto* champ = new QLineEdit(texte);
    champ->setStyleSheet(style);
    return champ;
}

QCheckBox* Case(const QString& texte, bool cochee)
{
    auto* c = new QCheckBox(texte);
    c->setCursor(Qt::PointingHandCursor);
    c->setChecked(cochee);
    return c;
}

QPlainTextEdit* Journal()
{
    auto* journal = new QPlainTextEdit;
    journal->setStyleSheet(QStringLiteral("background-color: white; color: black"));
    return journal;
}

QPushButton* Bouton(const QString& texte)
{
    auto* bouton = new QPushButton(texte);
    bouton->setCursor(Qt::PointingHandCursor);
    return bouton;
}

void OuvrirCentre(QWidget* dialogue, QWidget* principale)
{
    dialogue->show();
    if (!principale)
        return;
    dialogue->move(principale->x() + (principale->width() - dialogue->width()) / 2,
                   principale->y() + (principale->height() - dialogue->height()) / 2);
}

QString ChoisirFichier(const QString& titre, const QString& filtre)
{
    if (choixFichier)
        return choixFichier(titre, filtre);
    return QFileDialog::getOpenFileName(nullptr, titre, QString(), filtre);
}

QString ChoisirFichierEnregistrement(const QString& titre, const QString& proposition,
                                     const QString& filtre)
{
    if (choixFichier)
        return choixFichier(titre, filtre);
    return QFileDialog::getSaveFileName(nullptr, titre, proposition, filtre);
}

void InstallerChoixFichier(ChoixFichier choix)
{
    choixFichier = std::move(choix);
}

} // namespace ui
} // namespace outils
