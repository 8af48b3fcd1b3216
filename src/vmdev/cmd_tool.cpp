// vmdev tool NAME ARGS...: runs one authoring tool's core on files or
// folders and prints its log, one line of the log per output line.

#include "vmdev/vmdev.h"

#include "model/catalogues.h"
#include "modules/conteneur.h"
#include "runtime/messages.h"
#include "tools/conversion_bible.h"
#include "tools/conversion_commentaire.h"
#include "tools/export.h"
#include "tools/liens.h"
#include "tools/rechercher.h"
#include "tools/strong.h"
#include "tools/versification.h"
#include "tools/xhtml.h"

#include <QFileInfo>

namespace {

// The usage text registered for "tool"; vmdev::usage prints it on standard error and returns 2
// whenever the tool name, an option or the count of arguments does not fit.
const char* const usageTool =
    "vmdev tool NAME ARGS...\n"
    "  convert-bible FOLDER|FILE [--oe]\n"
    "  convert-commentary FOLDER [--latin1] [--no-subfolders]\n"
    "  xhtml FOLDER\n"
    "  reflinks FOLDER|FILE ABBR [--long]\n"
    "  stronglinks FILE [OUTPUT]\n"
    "  find FOLDER|FILE TEXT\n"
    "  replace FOLDER|FILE FIND REPLACE\n"
    "  check ABBR\n"
    "  export ABBR";

// Carriage returns in a tool's log become line breaks, so that each entry of a log joined with
// '\r' prints as its own output line, and the log ends with one newline.
void Journal(const QString& texte)
{
    QString t = texte;
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    vmdev::out() << t << "\n";
}

// Goes through outils::Message, which main routes to standard error as one line, and gives exit
// code 1 so that a refused target or input stands apart from a usage error (2).
int Refus(const QString& texte)
{
    outils::Message(texte);
    return 1;
}

// Options are the arguments that begin with "--"; they are taken out of
// `arguments`. False when one of them is not among `connues`.
bool Options(QStringList& arguments, const QStringList& connues, QStringList& options)
{
    // Walks from the end so that takeAt never shifts an index still to be visited: for ["dir",
    // "--oe"], i = 1 takes "--oe" and leaves ["dir"]. The first unknown option stops the walk with
    // false.
    for (int i = arguments.size() - 1; i >= 0; --i) {
        if (!arguments.at(i).startsWith(QLatin1String("--")))
            continue;
        if (!connues.contains(arguments.at(i)))
            return false;
        options.append(arguments.takeAt(i));
    }
    return true;
}

// A folder or a file given on the command line: a folder is worked on as a
// tree, a file alone within its folder. False when it is neither.
bool Cible(const QString& chemin, QString& dossier, QString& fichier, bool& arborescence)
{
    // A folder clears the file name and asks for the whole tree. A path that is neither a folder
    // nor a file, such as one that does not exist, returns false and leaves the outputs as they
    // were.
    const QFileInfo info(chemin);
    if (info.isDir()) {
        dossier = chemin;
        fichier.clear();
        arborescence = true;
        return true;
    }
    if (info.isFile()) {
        // Absolute, so that a bare file name still has a folder, from which
        // the report shows the file's path.
        fichier = info.absoluteFilePath();
        dossier = outils::NomDossier(fichier);
        arborescence = false;
        return true;
    }
    return false;
}

int commandeTool(const QStringList& tous)
{
    QStringList arguments = tous;
    if (arguments.isEmpty())
        return vmdev::usage("tool");
    const QString nom = arguments.takeFirst();
    QStringList options;
    QString dossier, fichier;
    bool arborescence = false;

    if (nom == QLatin1String("convert-bible")) {
        if (!Options(arguments, {"--oe"}, options) || arguments.size() != 1)
            return vmdev::usage("tool");
        if (!Cible(arguments.at(0), dossier, fichier, arborescence))
            return Refus(QStringLiteral("Dossier ou fichier introuvable : ") + arguments.at(0));
        int convertis = 0;
        Journal(outils::ConvertirBiblesVM2(dossier, fichier, arborescence,
                                           options.contains("--oe"), &convertis));
        // Success is read from the last message the converter showed: any message after
        // "CONVERSION TERMINÉE !", or none at all, gives exit code 1.
        return outils::DernierMessage() == QStringLiteral("CONVERSION TERMINÉE !") ? 0 : 1;
    }
    if (nom == QLatin1String("convert-commentary")) {
        if (!Options(arguments, {"--latin1", "--no-subfolders"}, options) || arguments.size() != 1)
            return vmdev::usage("tool");
        if (!QFileInfo(arguments.at(0)).isDir())
            return Refus(QStringLiteral("Dossier introuvable : ") + arguments.at(0));
        // The given folder is both the source and the destination of the conversion.
        const QString journal = outils::ConvertirCommentairesVM2(
            arguments.at(0), arguments.at(0), !options.contains("--no-subfolders"),
            options.contains("--latin1"));
        Journal(journal);
        // The exit code comes from the log alone: it is 1 only when the log lists files that were
        // not converted.
        return journal.contains(QLatin1String("Fichiers non convertis")) ? 1 : 0;
    }
    if (nom == QLatin1String("xhtml")) {
        if (arguments.size() != 1)
            return vmdev::usage("tool");
        if (!QFileInfo(arguments.at(0)).isDir())
            return Refus(QStringLiteral("Dossier introuvable : ") + arguments.at(0));
        const QString journal = data::ConversionXHTML(arguments.at(0));
        Journal(journal);
        // As with the commentaries, the log alone decides: 1 only when it reports that the
        // conversion stopped.
        return journal.contains(QStringLiteral("conversion arrêtée")) ? 1 : 0;
    }
    if (nom == QLatin1String("reflinks")) {
        if (!Options(arguments, {"--long"}, options) || arguments.size() != 2)
            return vmdev::usage("tool");
        if (!Cible(arguments.at(0), dossier, fichier, arborescence))
            return Refus(QStringLiteral("Dossier ou fichier introuvable : ") + arguments.at(0));
        bool complet = false;
        Journal(outils::RapportGenererLiens(dossier, fichier, arborescence, arguments.at(1),
                                            options.contains("--long"), &complet));
        // The report itself is printed either way; the exit code comes from the flag the generator
        // sets.
        return complet ? 0 : 1;
    }
    if (nom == QLatin1String("stronglinks")) {
        if (arguments.size() != 1 && arguments.size() != 2)
            return vmdev::usage("tool");
        // With no OUTPUT the second argument defaults to the input, so the links are written over
        // the input file.
        const QString sortie = arguments.value(1, arguments.at(0));
        QString probleme;
        if (!outils::GenererLiensStrong(arguments.at(0), sortie, &probleme))
            return Refus(probleme);
        Journal(sortie);
        return 0;
    }
    if (nom == QLatin1String("find") || nom == QLatin1String("replace")) {
        const bool remplacer = nom == QLatin1String("replace");
        if (arguments.size() != (remplacer ? 3 : 2))
            return vmdev::usage("tool");
        // An empty search text is refused before the target is looked at, with the wording of the
        // find or of the replace dialog.
        if (arguments.at(1).isEmpty())
            return Refus(remplacer
                             ? QStringLiteral("VOUS DEVEZ SAISIR UNE CHAÎNE DE CARACTÈRES A RECHERCHER !")
                             : QStringLiteral("VOUS DEVEZ SAISIR UNE CHAÎNE DE CARACTÈRES !"));
        if (!Cible(arguments.at(0), dossier, fichier, arborescence))
            return Refus(QStringLiteral("Dossier ou fichier introuvable : ") + arguments.at(0));
        // Starts true because the find report takes no flag: only a replace can turn it false.
        bool complet = true;
        Journal(remplacer ? outils::RapportRemplacement(arguments.at(1), arguments.at(2), dossier,
                                                        fichier, arborescence, &complet)
                          : outils::RapportRecherche(arguments.at(1), dossier, fichier, arborescence));
        return complet ? 0 : 1;
    }
    if (nom == QLatin1String("check") || nom == QLatin1String("export")) {
        if (arguments.size() != 1)
            return vmdev::usage("tool");
        // Version gives 0 when the abbreviation does not map back to itself, so for both tools an
        // unknown abbreviation is refused before any file is opened.
        const int version = vmdev::Version(arguments.at(0));
        if (version == 0)
            return Refus(vmdev::VersionInconnue(arguments.at(0)));
        if (nom == QLatin1String("check")) {
            // A container that cannot be read would give a report without a
            // chapter and the exit of a module checked: refuse it as the
            // export does.
            const data::Conteneur conteneur(data::NomFichierVersion(version));
            // An unreadable container is told apart from a missing one, so the message names the
            // actual cause.
            if (!conteneur.Valide())
                return Refus(conteneur.Endommage() ? data::MessageBibleIllisible(version)
                                                   : data::MessageBibleAbsente());
            bool complet = false;
            Journal(outils::RapportVersification(version, &complet));
            return complet ? 0 : 1;
        }
        // A failed export returns 1 with no text of its own here; a successful one prints the
        // export folder.
        if (!data::ExporterHTML(version))
            return 1;
        Journal(data::DossierExport(version));
        return 0;
    }
    // A tool name that matches none of the branches above.
    return vmdev::usage("tool");
}

// Built during static initialisation, before main runs, so "tool" is in the registry when main
// looks up the first argument.
VmdevCommande commande("tool", usageTool, &commandeTool);

} // namespace
