/*
 * Builds a window where the user picks one of four archive types and the word-index option, then
 * compiles a folder into a container file and shows the result in a log. The radio and check-box
 * slots only store the choice in `type` and `concordance`. Compiler reads both when the button is
 * clicked, asks for the folder's index.html and the container's name, and hands everything to
 * outils::JournalCompilation, whose text goes to the log.
 */
#include "modules/ui/dialcompiler.h"
#include "modules/ui/journalmodules.h"

#include "modules/compilateur.h"
#include "modules/conteneur.h"
#include "runtime/globals.h"
#include "tools/ui/cadre.h"
#include "tools/ui/police.h"
#include "tools/ui/radios.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QIcon>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QVBoxLayout>

DialCompiler::DialCompiler(QWidget* parent) : QWidget(parent)
{
    const QFont police = PoliceCaracteres();

    auto* groupe = new QGroupBox;
    auto* boutons = new QVBoxLayout(groupe);
    QRadioButton* radios[4];
    const char* const textes[] = {"Bible", "Commentaire", "Dictionnaire", "Livre"};
    for (int i = 0; i < 4; ++i) {
        radios[i] = new QRadioButton(QString::fromUtf8(textes[i]));
        radios[i]->setFont(police);
        radios[i]->setCursor(Qt::PointingHandCursor);
        boutons->addWidget(radios[i]);
    }
    // The first button is checked before the signals are connected, so no slot runs here. The
    // header's starting values (`type` 1, `concordance` true) must therefore agree with the
    // initial states set in this constructor.
    radios[0]->setChecked(true);
    outils::ui::GrouperRadios({radios[0], radios[1], radios[2], radios[3]});

    auto* caseConcordance = outils::ui::Case(QStringLiteral("Concordance"), true);
    journal = outils::ui::Journal(outils::ui::ColonnesJournal, outils::ui::LignesJournal);
    auto* bouton = outils::ui::Bouton(QStringLiteral("Compiler"));
    outils::ui::Disposer(
        this, {outils::ui::Etiquette(QStringLiteral("Type d'archive")), groupe, caseConcordance, journal, bouton});

    // Switching buttons emits toggled(false) for the button left and toggled(true) for the one
    // chosen. Each slot acts only on true, so buttons 0 to 3 give `type` 1 to 4.
    connect(radios[0], &QRadioButton::toggled, this, &DialCompiler::selectionBible);
    connect(radios[1], &QRadioButton::toggled, this, &DialCompiler::selectionCommentaire);
    connect(radios[2], &QRadioButton::toggled, this, &DialCompiler::selectionDictionnaire);
    connect(radios[3], &QRadioButton::toggled, this, &DialCompiler::selectionLivre);
    connect(caseConcordance, &QCheckBox::toggled, this, &DialCompiler::selectionConcordance);
    connect(bouton, &QPushButton::clicked, this, &DialCompiler::Compiler);
    // Enter compiles, from the type of archive chosen with the arrows.
    outils::ui::ValiderParEntree(this, bouton);

    setWindowModality(Qt::WindowModal);
    setWindowIcon(QIcon(resDir + "/images/app.png"));
    setWindowTitle(QStringLiteral("Compiler"));
}

void DialCompiler::selectionBible(bool actif)
{
    if (actif)
        type = 1;
}

void DialCompiler::selectionCommentaire(bool actif)
{
    if (actif)
        type = 2;
}

void DialCompiler::selectionDictionnaire(bool actif)
{
    if (actif)
        type = 3;
}

void DialCompiler::selectionLivre(bool actif)
{
    if (actif)
        type = 4;
}

// Unlike the radio slots, this stores false too, so unticking turns the word index off for the
// next compile.
void DialCompiler::selectionConcordance(bool actif)
{
    concordance = actif;
}

void DialCompiler::Compiler()
{
    // The line naming the type goes to the log before any dialog, so a cancelled choice still
    // leaves it there.
    outils::ui::AfficherJournal(journal, outils::LigneTypeArchive(type));
    const QString index = outils::ui::ChoisirFichier(QStringLiteral("Ouvrir un fichier index.html"),
                                                     QStringLiteral("Fichier d'index (index.html)"));
    if (index.isEmpty())
        return;
    // The index's folder is what gets compiled, and it also names the default container: if
    // outils::NomDossier gives /m/ls1910, the dialog proposes /m/ls1910.xml.
    const QString dossier = outils::NomDossier(index);
    // A container is read under its name with ".xml". A cancelled dialog
    // goes on with an empty name, which the log reports as a file that
    // cannot be written.
    const QString conteneur = outils::ui::ChoisirFichierEnregistrement(
        QStringLiteral("Enregistrer"), dossier + ".xml", QStringLiteral("Module (*.xml)"));
    // Type, option, folder and container name go to the compiler in one call, and the text it
    // returns is shown in the log.
    outils::ui::AfficherJournal(journal, outils::JournalCompilation(type, concordance, dossier, conteneur));
}
