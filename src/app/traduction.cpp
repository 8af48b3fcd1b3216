#include "app/traduction.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstring>

namespace {

struct Texte {
    const char* contexte;
    const char* anglais;
    const char* francais;
};

// The toolkit's texts that its French catalog lacks (Qt 5.15), by the
// class that asks for them: the print dialog's (the properties dialog's
// tabs and messages, the output options and the page-range checks; the
// units of its page tab, which the catalog glues to the number), and
// those the web view writes in the pages it shows (the buttons of a form
// that names none, the file chooser, a <details> without summary), which
// the catalog has none of.
const Texte textesManquants[] = {
    {"QPrintPropertiesDialog", "Printer Properties", "Propriétés de l'imprimante"},
    {"QPrintPropertiesDialog", "Page Setup Conflicts", "Conflits dans la mise en page"},
    {"QPrintPropertiesDialog", "There are conflicts in page setup options. Do you want to fix them?",
     "Des options de mise en page sont en conflit. Voulez-vous les corriger ?"},
    {"QPrintPropertiesDialog", "Advanced Option Conflicts", "Conflits dans les options avancées"},
    {"QPrintPropertiesDialog", "There are conflicts in some advanced options. Do you want to fix them?",
     "Des options avancées sont en conflit. Voulez-vous les corriger ?"},
    {"QPrintPropertiesWidget", "Advanced", "Avancé"},
    {"QPrintPropertiesWidget", "There are conflicts in some options. Please fix them.",
     "Des options sont en conflit. Veuillez les corriger."},
    {"QPrintSettingsOutput", "Pages", "Pages"},
    {"QPrintSettingsOutput",
     "Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. "
     "E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.",
     "Indiquez des pages ou des plages de pages séparées par des virgules ; une plage s'écrit avec deux "
     "nombres séparés par un tiret. Par exemple, 3,5-7,9 imprime les pages 3, 5, 6, 7 et 9."},
    {"QPrintSettingsOutput", "Double Sided Printing", "Impression recto verso"},
    {"QPrintSettingsOutput", "Off", "Désactivée"},
    {"QPrintSettingsOutput", "Long side binding", "Reliure sur le bord long"},
    {"QPrintSettingsOutput", "Short side binding", "Reliure sur le bord court"},
    {"QPrintDialog", "Invalid Pages Definition", "Pages mal indiquées"},
    {"QPrintDialog",
     "%1 does not follow the correct syntax. Please use ',' to separate ranges and pages, '-' to define ranges "
     "and make sure ranges do not intersect with each other.",
     "« %1 » ne suit pas la syntaxe attendue. Séparez les pages et les plages par « , », écrivez une plage "
     "avec « - » et veillez à ce que les plages ne se chevauchent pas."},
    {"QPrintDialog", "Duplex Settings Conflicts", "Conflits dans l'impression recto verso"},
    {"QPrintDialog", "There are conflicts in duplex settings. Do you want to fix them?",
     "Les réglages de l'impression recto verso sont en conflit. Voulez-vous les corriger ?"},
    // Apart from the number, as French writes them ("3,53 mm").
    {"QPageSetupWidget", "mm", "\u00A0mm"},
    {"QPageSetupWidget", "pt", "\u00A0pt"},
    {"QPageSetupWidget", "in", "\u00A0po"},
    {"QPageSetupWidget", "P\u0338", "\u00A0P\u0338"},
    {"QPageSetupWidget", "DD", "\u00A0DD"},
    {"QPageSetupWidget", "CC", "\u00A0CC"},
    {"QWebPage", "Submit", "Envoyer"},
    {"QWebPage", "Reset", "Réinitialiser"},
    {"QWebPage", "Choose File", "Choisir un fichier"},
    {"QWebPage", "Choose Files", "Choisir des fichiers"},
    {"QWebPage", "No file selected", "Aucun fichier choisi"},
    {"QWebPage", "No files selected", "Aucun fichier choisi"},
    {"QWebPage", "Details", "Détails"},
};

// Consulted before the toolkit's catalog (the last translator installed
// answers first); an empty answer leaves the text to the catalog.
class TraductionComplementaire : public QTranslator
{
public:
    using QTranslator::QTranslator;

    QString translate(const char* contexte, const char* texte, const char* desambiguisation,
                      int n) const override
    {
        Q_UNUSED(desambiguisation)
        Q_UNUSED(n)
        if (!contexte || !texte)
            return QString();
        for (const Texte& t : textesManquants) {
            if (std::strcmp(contexte, t.contexte) == 0 && std::strcmp(texte, t.anglais) == 0)
                return QString::fromUtf8(t.francais);
        }
        return QString();
    }

    bool isEmpty() const override { return false; }
};

} // namespace

bool InstallerTraductionFrancaise(QCoreApplication& application)
{
    // Numbers in the toolkit's controls ("3,53" in the print dialog) and
    // the language the web view tells its pages ("fr-FR"), French as the
    // texts: the system's own form of French when it has one (fr_CA,
    // fr_CH...), France's otherwise. Set before any web view asks for it.
    if (QLocale::system().language() != QLocale::French)
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    const QString dossier = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
    auto* traducteur = new QTranslator(&application);
    // "qt_fr" gathers the toolkit's modules; some systems ship only the
    // base module's file.
    const bool catalogue = traducteur->load(QStringLiteral("qt_fr"), dossier)
        || traducteur->load(QStringLiteral("qtbase_fr"), dossier);
    if (catalogue)
        application.installTranslator(traducteur);
    else
        delete traducteur;
    application.installTranslator(new TraductionComplementaire(&application));
    return catalogue;
}
