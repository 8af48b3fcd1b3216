#include "vmdev/vmdev.h"

#include "windows/reading/core/liens.h"

namespace {

// What the dispatcher would open for a link written in a page of the
// bundle's resources folder, without opening it.
int commandeLink(const QStringList& arguments)
{
    if (arguments.size() != 1)
        return vmdev::usage("link");
    const lien::Decision decision = lien::Decider(lien::UrlDansPage(arguments.first()), "111111111");
    if (decision.genre == lien::Genre::Aucun) {
        vmdev::err() << "lien non reconnu : " << arguments.first() << "\n";
        vmdev::err().flush();
        return 1;
    }
    vmdev::out() << lien::Decrire(decision) << "\n";
    vmdev::out().flush();
    return 0;
}

VmdevCommande commande("link", "vmdev link LINK", &commandeLink);

} // namespace
