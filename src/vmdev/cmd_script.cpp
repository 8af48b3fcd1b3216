// vmdev script KIND TEMPLATE OUT: writes a shipped page of the "Script"
// menu from its template, the template's marker line replaced by what the
// program's own data give: "conjugation" (the conjugator's models and
// rules, marker "// DONNEES"), "statistics" (the book model and the
// installed versions, marker "<!-- DONNEES -->").

#include "vmdev/vmdev.h"

#include "modules/conteneur.h"
#include "pages/pagesscript.h"
#include "tools/fichiers.h"

namespace {

int commandeScript(const QStringList& arguments)
{
    if (arguments.size() != 3)
        return vmdev::usage("script");
    QByteArray marque, contenu;
    if (arguments.at(0) == QLatin1String("conjugation")) {
        marque = "// DONNEES";
        contenu = data::DonneesConjugaison();
    } else if (arguments.at(0) == QLatin1String("statistics")) {
        marque = "<!-- DONNEES -->";
        contenu = data::TablesStatistiques();
    } else {
        return vmdev::usage("script");
    }
    QByteArray gabarit;
    if (!outils::LireFichier(arguments.at(1), gabarit)) {
        vmdev::err() << "IMPOSSIBLE DE LIRE LE FICHIER " << arguments.at(1) << " !\n";
        return 1;
    }
    const QByteArray page = data::RemplirGabarit(gabarit, marque, contenu);
    if (page.isNull()) {
        vmdev::err() << "LE FICHIER " << arguments.at(1) << " NE CONTIENT PAS LA MARQUE « " << marque << " » !\n";
        return 1;
    }
    if (!outils::EcrireFichierSur(arguments.at(2), page)) {
        vmdev::err() << "IMPOSSIBLE D'ÉCRIRE LE FICHIER " << arguments.at(2) << " !\n";
        return 1;
    }
    return 0;
}

const VmdevCommande script("script", "vmdev script conjugation|statistics TEMPLATE OUT", &commandeScript);

} // namespace
