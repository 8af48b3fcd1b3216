// Module containers from the command line: compile a source folder, unpack
// a container, print one entry's raw bytes.

#include "vmdev/vmdev.h"

#include "modules/compilateur.h"
#include "modules/conteneur.h"

#include <QDir>
#include <cstdio>

namespace {

// The log goes to stdout whole, as the dialog shows it; its problem lines
// are the message of a refused input and go to stderr as well, and so do
// its warnings, about files that no window will show, whatever the
// outcome.
void ImprimerJournal(const QString& journal, bool reussi)
{
    vmdev::out() << journal << "\n";
    for (const QString& ligne : journal.split(QLatin1Char('\n')))
        if (ligne.startsWith(QStringLiteral("AVERTISSEMENT"))
            || (!reussi
                && (ligne.startsWith(QStringLiteral("PROBLÈME")) || ligne.startsWith(QStringLiteral("ENTRÉE REFUSÉE")))))
            vmdev::err() << ligne << "\n";
}

int commandeCompile(const QStringList& arguments)
{
    QStringList args = arguments;
    const bool index = args.removeAll(QStringLiteral("--index")) > 0;
    if (args.size() != 3)
        return vmdev::usage("compile");
    bool nombre = false;
    const int type = args[2].toInt(&nombre);
    if (!nombre || type < 1 || type > 4)
        return vmdev::usage("compile");
    const QString dossier = QDir::cleanPath(args[0]);
    if (!QDir(dossier).exists()) {
        vmdev::err() << "DOSSIER INTROUVABLE : " << dossier << "\n";
        return 1;
    }
    int resultat = 0;
    const QString journal = outils::JournalCompilation(type, index, dossier, args[1], &resultat);
    ImprimerJournal(journal, resultat == outils::CompilationReussie);
    return resultat == outils::CompilationReussie ? 0 : 1;
}

int commandeUnpack(const QStringList& arguments)
{
    if (arguments.size() != 2)
        return vmdev::usage("unpack");
    bool reussi = false;
    ImprimerJournal(outils::JournalDecompilation(arguments[0], QDir::cleanPath(arguments[1]), &reussi), reussi);
    return reussi ? 0 : 1;
}

int commandeRead(const QStringList& arguments)
{
    if (arguments.size() != 2)
        return vmdev::usage("read");
    const QByteArray octets = data::LireFichier(arguments[0], arguments[1].toUtf8());
    if (octets.isNull()) {
        vmdev::err() << "ENTRÉE ILLISIBLE : " << arguments[1] << "\n";
        return 1;
    }
    vmdev::out().flush();
    std::fwrite(octets.constData(), 1, size_t(octets.size()), stdout);
    std::fflush(stdout);
    return 0;
}

const VmdevCommande compile("compile", "vmdev compile SRC_DIR OUT.xml TYPE [--index]  (TYPE 1 Bible, 2 commentary, 3 dictionary, 4 library book)",
                            &commandeCompile);
const VmdevCommande unpack("unpack", "vmdev unpack IN.xml OUT_DIR", &commandeUnpack);
const VmdevCommande read("read", "vmdev read CONTAINER ENTRY  (the entry's raw bytes on stdout)", &commandeRead);

} // namespace
