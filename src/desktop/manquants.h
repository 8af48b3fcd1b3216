#pragma once
// The modules a window record names (its versions, commentaries,
// dictionaries or library book, by the tags of its kind) and those of them
// that cannot be read now: a module taken away, emptied or replaced by
// something that is no file. A window whose module is missing keeps its
// record, so that it comes back whole once the module is back, and says on
// its line what is missing.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace data {
class SuiviIllisibles;
struct ChapitreIllisible;
}

namespace bureau {

// What keeps a module's container from being read.
enum class EtatModule {
    Lisible,
    Absent,        // nothing at its path (or a link to nothing)
    PasUnFichier,  // a folder, a pipe, a device
    Vide,          // a file of no byte
    Illisible,     // a file the program may not open
};

// The container at `chemin`, looked at without reading it and without
// waiting on it (a pipe is never opened).
EtatModule EtatFichierModule(const QString& chemin);

// One module named by a record: its French designation ("Le module
// « King James Version »", "Le livre « … »"), the path of its container
// and what keeps it from being read.
struct ModuleNomme {
    QString designation;
    QString chemin;
    EtatModule etat = EtatModule::Lisible;
};

// The modules that `enregistrement` names by the tags of its kind, each
// once, with their state now. A tag the record lacks names nothing (its
// reader takes a default, or the first module installed), nor does a name
// no catalog knows: no file could ever be put back for it.
QList<ModuleNomme> ModulesNommes(const QByteArray& enregistrement);
// Whether one of them cannot be read.
bool ModuleIllisible(const QByteArray& enregistrement);

// What keeps the modules of `enregistrement` from being read, in French,
// one clause each ("Le module « King James Version » (bibles/KJV.xml)
// n'est pas installé ; le module « … » est vide"); empty when every module
// can be read.
QString ModulesIllisiblesTexte(const QByteArray& enregistrement);
// The modules of `enregistrement` whose files are there, said in the same
// words as damaged ("Le module « Darby (1885) » (bibles/DBY.xml) est
// endommagé"): what a reader that could not read them whole says.
QString ModulesEndommagesTexte(const QByteArray& enregistrement);
// The same for a module's front page that could not be composed from
// files that are there: a sound module that holds none is said to have no
// front page ("Le module « … » (bibles/KJV.xml) n'a pas de page d'index
// (index.html)"), any other damaged.
QString PagesIndexTexte(const QByteArray& enregistrement);
// The French sentence a window of `enregistrement` shows on its line when
// some of its modules cannot be read ("Le module « King James Version »
// (bibles/KJV.xml) n'est pas installé : cette fenêtre ne peut pas en
// montrer le texte."); empty when every module can be read.
QString AvisModules(const QByteArray& enregistrement);
// The same sentence for a `texte` of the words of ModulesIllisiblesTexte.
QString AvisModulesTexte(const QString& texte);

// What a window's line says of the first chapter that `suivi` noted while
// its page was composed: the chapter its version's container names but
// holds damaged ("Le chapitre « Romains 8 » du module « Martin (1744) »
// (bibles/MAR.xml) est endommagé : cette fenêtre ne peut pas le
// montrer."), or a container without a table of its own (the module
// damaged, as AvisModulesTexte says it); failing a Bible's, the same of a
// commentary's chapter; empty when none was noted.
QString AvisChapitreIllisible(const data::SuiviIllisibles& suivi);
// The same of one chapter; empty for a ChapitreIllisible that names none.
QString AvisChapitreIllisible(const data::ChapitreIllisible& chapitre);

} // namespace bureau
