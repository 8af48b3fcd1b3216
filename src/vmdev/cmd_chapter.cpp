#include "vmdev/vmdev.h"

#include "model/catalogues.h"
#include "model/livres.h"
#include "model/references.h"
#include "modules/conteneur.h"
#include "modules/filtre.h"
#include "modules/lecteurs.h"
#include "pages/lieuxabsents.h"
#include "runtime/messages.h"

#include <cstdio>

namespace {

// The chapter as a chapter page gets it: verse links, note ticks and marks,
// then the display filter, which also drops the verse markers.
int commandeChapter(const QStringList& arguments)
{
    if (arguments.size() < 3 || arguments.size() > 4)
        return vmdev::usage("chapter");
    const QString filtre = arguments.value(3, QStringLiteral("111111111"));
    if (!vmdev::FiltreValide(filtre))
        return vmdev::usage("chapter");
    bool nombre = false;
    const int chapitre = arguments.at(2).toInt(&nombre);
    if (!nombre)
        return vmdev::usage("chapter");

    const int version = vmdev::Version(arguments.at(0));
    if (version == 0) {
        vmdev::err() << vmdev::VersionInconnue(arguments.at(0)) << "\n";
        return 1;
    }
    const int livre = vmdev::Livre(arguments.at(1));
    if (livre == 0) {
        vmdev::err() << data::LivreIncorrect << "\n";
        return 1;
    }
    // Refused as the reference field refuses it.
    if (!data::ValiditeReference(data::AbbreviationLivre(livre) + QString::number(qMax(chapitre, 0))))
        return 1;
    const QString conteneur = data::NomFichierVersion(version);
    data::Conteneur ouvert(conteneur);
    data::SuiviIllisibles suivi;
    const QByteArray texte = data::LireChapitreVersets(ouvert, livre, chapitre);
    // A damaged container hands out no chapter rather than another: the
    // chapter it names but holds damaged, or the container, is said.
    if (!suivi.Vide()) {
        outils::Message(suivi.Message());
        return 1;
    }
    if (texte.isNull()) {
        outils::Message(pages::MessageAbsence(version, pages::LieuChapitre(livre, chapitre)));
        return 1;
    }
    // Module bytes go out as they are, whatever their encoding.
    const QByteArray sortie = data::FiltrerVSlash(texte, filtre.toLatin1());
    vmdev::out().flush();
    std::fwrite(sortie.constData(), 1, size_t(sortie.size()), stdout);
    if (!sortie.endsWith('\n'))
        std::fputc('\n', stdout);
    std::fflush(stdout);
    return 0;
}

const VmdevCommande chapter("chapter",
                            "vmdev chapter ABBR BOOK CHAPTER [FILTER]  (BOOK: number or name; FILTER: nine 0/1, "
                            "default 111111111)",
                            &commandeChapter);

} // namespace
