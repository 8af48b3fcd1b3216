#include "vmdev/vmdev.h"

#include "model/catalogues.h"
#include "modules/conteneur.h"
#include "windows/reference/core/entrees.h"

namespace {

// The entries of an installed dictionary as its entry window lists them,
// one a line: the folder, then the entry name.
int commandeEntries(const QStringList& arguments)
{
    if (arguments.size() != 1)
        return vmdev::usage("entries");
    const int dictionnaire = data::NumeroDictionnaire(arguments.first());
    if (dictionnaire == 0) {
        vmdev::err() << "Dictionnaire inconnu : " << arguments.first() << "\n";
        vmdev::err().flush();
        return 1;
    }
    if (!data::DictionnaireDisponible(dictionnaire)) {
        vmdev::err() << "Dictionnaire non installé : " << arguments.first() << "\n";
        vmdev::err().flush();
        return 1;
    }
    const QVector<entrees::EntreeDictionnaire> liste = entrees::EntreesDictionnaire(dictionnaire);
    // A container without a table of its own lists no entry: that is no
    // dictionary without entries.
    if (liste.isEmpty() && !data::Conteneur(data::NomFichierDictionnaire(dictionnaire)).Valide()) {
        vmdev::err() << data::MessageDictionnaireIllisible(dictionnaire) << "\n";
        vmdev::err().flush();
        return 1;
    }
    for (const entrees::EntreeDictionnaire& e : liste)
        vmdev::out() << QString::fromUtf8(e.repertoire) << '\t' << QString::fromUtf8(e.entree) << '\n';
    vmdev::out().flush();
    return 0;
}

const VmdevCommande commande("entries", "vmdev entries DICT  (the folder and name of each entry of the dictionary)",
                             &commandeEntries);

} // namespace
