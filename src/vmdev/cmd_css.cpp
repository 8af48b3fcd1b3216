#include "vmdev/vmdev.h"

#include "pages/feuillestyles.h"

namespace {

int commandeCss(const QStringList& arguments)
{
    if (arguments.size() != 3)
        return vmdev::usage("css");
    // The entries of the menu "Style": a number past them would write a
    // sheet of fallback values that no page of the program ever links.
    static const struct {
        const char* nom;
        int maximum;
    } limites[3] = {{"THÈME", 17}, {"POLICE", 20}, {"TAILLE", 12}};
    int nombres[3];
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        nombres[i] = arguments.at(i).toInt(&ok);
        if (!ok)
            return vmdev::usage("css");
    }
    for (int i = 0; i < 3; ++i) {
        if (nombres[i] < 1 || nombres[i] > limites[i].maximum) {
            vmdev::err() << "NUMÉRO DE " << limites[i].nom << " HORS LIMITE : " << nombres[i] << " (DE 1 À "
                         << limites[i].maximum << ") !\n";
            return 1;
        }
    }
    const QString nom = data::NomFeuilleStyles(nombres[0], nombres[1], nombres[2]);
    if (!data::EcrireFeuilleStyles(nombres[0], nombres[1], nombres[2])) {
        vmdev::err() << "LA FEUILLE DE STYLE « " << nom << " » NE PEUT PAS ÊTRE ÉCRITE !\n";
        return 1;
    }
    vmdev::out() << nom << "\n";
    return 0;
}

VmdevCommande css("css", "vmdev css THEME FONT SIZE", &commandeCss);

} // namespace
