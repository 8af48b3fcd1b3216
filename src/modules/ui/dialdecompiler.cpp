#include "modules/ui/dialdecompiler.h"
#include "modules/ui/journalmodules.h"

#include "modules/compilateur.h"
#include "runtime/globals.h"
#include "tools/ui/cadre.h"

#include <QFileDialog>
#include <QIcon>
#include <QPlainTextEdit>
#include <QPushButton>

DialDecompiler::DialDecompiler(QWidget* parent) : QWidget(parent)
{
    journal = outils::ui::Journal(outils::ui::ColonnesJournal, outils::ui::LignesJournal);
    auto* bouton = outils::ui::Bouton(QStringLiteral("Décompiler"));
    outils::ui::Disposer(this, {journal, bouton});

    connect(bouton, &QPushButton::clicked, this, &DialDecompiler::Decompiler);
    // The keyboard is on the one action, not in the log, where the letters
    // typed would go: Enter or the space bar unpacks.
    outils::ui::ValiderParEntree(this, bouton);
    outils::ui::DonnerClavier(bouton);

    setWindowModality(Qt::WindowModal);
    setWindowIcon(QIcon(resDir + "/images/app.png"));
    setWindowTitle(QStringLiteral("Décompiler"));
}

void DialDecompiler::Decompiler()
{
    const QString conteneur = QFileDialog::getOpenFileName(nullptr, QStringLiteral("Ouvrir un fichier XML"), QString(),
                                                           QStringLiteral("Fichier XML (*.xml)"));
    // A cancelled dialog returns an empty string, and then nothing is unpacked or logged.
    if (conteneur.isEmpty())
        return;
    // The proposed folder is the container's path without its last four characters, the ".xml" the
    // filter asks for: /m/ls1910.xml proposes /m/ls1910.
    const QString dossier = QFileDialog::getSaveFileName(nullptr, QStringLiteral("Décompiler dans le dossier"),
                                                         conteneur.left(conteneur.size() - 4));
    if (dossier.isEmpty())
        return;
    outils::ui::AfficherJournal(journal, outils::JournalDecompilation(conteneur, dossier));
}
