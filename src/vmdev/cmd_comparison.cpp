#include "vmdev/vmdev.h"

#include "model/catalogues.h"
#include "model/references.h"
#include "modules/conteneur.h"
#include "pages/sommaire.h"
#include "runtime/messages.h"
#include "windows/comparison/core/copieversions.h"

#include <cstdio>

namespace {

// Every section title of a version, as the section-titles window steps
// through them: the section's reference, the level of the heading and its
// text, one title a line.
int commandeTitles(const QStringList& arguments)
{
    if (arguments.size() != 1)
        return vmdev::usage("titles");
    const int version = vmdev::Version(arguments.at(0));
    if (version == 0) {
        vmdev::err() << vmdev::VersionInconnue(arguments.at(0)) << "\n";
        return 1;
    }
    if (!data::VersionDisponible(version)) {
        vmdev::err() << data::MessageBibleAbsente() << "\n";
        return 1;
    }
    // A version without a title gives an empty list; one that cannot be
    // read is said so.
    const QString chemin = data::NomFichierVersion(version);
    const data::Conteneur conteneur(chemin);
    if (!conteneur.Valide()) {
        // Said as the export says it.
        outils::Message(conteneur.Endommage() ? data::MessageBibleIllisible(version)
                                              : data::MessageBibleAbsente());
        return 1;
    }
    // A list without the titles of a chapter that cannot be read would
    // look whole.
    QString illisible;
    const QVector<data::TitreSection> titres = data::ListeTitres(version, &illisible);
    if (!illisible.isEmpty()) {
        outils::Message(illisible);
        return 1;
    }
    for (const data::TitreSection& t : titres) {
        QByteArray titre = t.titre.simplified();
        titre.replace('\t', ' ');
        vmdev::out() << QString::fromUtf8(t.reference) << '\t' << t.niveau << '\t' << QString::fromUtf8(titre)
                     << '\n';
    }
    return 0;
}

// The copy button of a comparison window.
int copieVersions(const QStringList& arguments)
{
    if (arguments.size() != 3)
        return vmdev::usage("copy");
    const QStringList abreviations = arguments.at(0).split(QLatin1Char(','));
    if (abreviations.size() < 2 || abreviations.size() > 4)
        return vmdev::usage("copy");
    QVector<int> versions;
    for (const QString& a : abreviations) {
        const int v = vmdev::Version(a);
        if (v == 0) {
            vmdev::err() << vmdev::VersionInconnue(a) << "\n";
            return 1;
        }
        versions << v;
    }
    const int livre = vmdev::Livre(arguments.at(1));
    if (livre == 0) {
        vmdev::err() << data::LivreIncorrect << "\n";
        return 1;
    }
    bool nombre = false;
    const int chapitre = arguments.at(2).toInt(&nombre);
    if (!nombre)
        return vmdev::usage("copy");
    const data::CopieBible copie = comparaison::CopieVersions(versions, livre, chapitre);
    return vmdev::ImprimerCopie(copie.texte, copie.refus);
}

const VmdevCommande titles("titles", "vmdev titles ABBR  (one section title a line: reference, level, text)",
                           &commandeTitles);
const VmdevGenre versions("copy", "versions", "versions ABBR,ABBR[,ABBR[,ABBR]] BOOK CHAPTER", &copieVersions);

} // namespace
