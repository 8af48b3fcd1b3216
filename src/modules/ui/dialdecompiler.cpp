#include "modules/ui/dialdecompiler.h"

#include "app/globals.h"
#include "app/ui/police.h"
#include "modules/compilateur.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QIcon>
#include <QPlainTextEdit>
#include <QPushButton>

DialDecompiler::DialDecompiler(QWidget* parent) : QWidget(parent)
{
    const QFont police = PoliceCaracteres();

    journal = new QPlainTextEdit;
    journal->setFont(police);
    journal->setStyleSheet(QStringLiteral("background-color: white; color: black"));

    auto* bouton = new QPushButton(QStringLiteral("Décompiler"));
    bouton->setFont(police);
    bouton->setCursor(Qt::PointingHandCursor);

    auto* grille = new QGridLayout(this);
    grille->addWidget(journal, 0, 0);
    grille->addWidget(bouton, 1, 0);

    connect(bouton, &QPushButton::clicked, this, &DialDecompiler::Decompiler);

    setWindowModality(Qt::WindowModal);
    setWindowIcon(QIcon(resDir + "/images/app.png"));
    setWindowTitle(QStringLiteral("Décompiler"));
}

void DialDecompiler::Decompiler()
{
    const QString conteneur = QFileDialog::getOpenFileName(nullptr, QStringLiteral("Ouvrir un fichier XML"), QString(),
                                                           QStringLiteral("Fichier XML (*.xml)"));
    if (conteneur.isEmpty())
        return;
    const QString dossier = QFileDialog::getSaveFileName(nullptr, QStringLiteral("Décompiler dans le dossier"),
                                                         conteneur.left(conteneur.size() - 4));
    if (dossier.isEmpty())
        return;
    journal->setPlainText(outils::JournalDecompilation(conteneur, dossier));
}
