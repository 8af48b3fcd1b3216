#include "vmdev/vmdev.h"

#include "pages/feuillestyles.h"

namespace {

int commandeCss(const QStringList& arguments)
{
    if (arguments.size() != 3)
        return vmdev::usage("css");
    int nombres[3];
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        nombres[i] = arguments.at(i).toInt(&ok);
        if (!ok)
            return vmdev::usage("css");
    }
    const QString nom = data::NomFeuilleStyles(nombres[0], nombres[1], nombres[2]);
    if (!data::EcrireFeuilleStyles(nombres[0], nombres[1], nombres[2])) {
        vmdev::err() << "cannot write the style sheet " << nom << "\n";
        return 1;
    }
    vmdev::out() << nom << "\n";
    return 0;
}

VmdevCommande css("css", "vmdev css THEME FONT SIZE", &commandeCss);

} // namespace
