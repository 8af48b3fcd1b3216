/*
 * Turns the fields of a window record into the state structs of the comparison, commentary,
 * reference, passage and title windows. Each reader pulls its tags through
 * bureau::ChampsEnregistrement and clamps display codes and version numbers with the two bound
 * helpers here. The book is read before its chapter, and a chapter before its verse, because the
 * chapter and verse readers bound each value by the one already read.
 */
#include "windows/comparison/core/etats.h"

#include "desktop/genres.h"
#include "model/catalogues.h"

namespace comparaison {

int AffichageBorne(int affichage)
{
    // A code outside 1 to AffichageMaximal falls back to 1: 0 gives 1, 33 stays 33, 34 gives 1.
    return affichage >= 1 && affichage <= AffichageMaximal ? affichage : 1;
}

int VersionBornee(int version)
{
    // A number outside the catalog, such as 0 or one past data::NombreVersionsCatalogue, gives
    // VersionParDefaut (60).
    return version >= 1 && version <= data::NombreVersionsCatalogue ? version : VersionParDefaut;
}

using namespace bureau::balise;

EtatVersions LireEtatVersions(const bureau::ChampsEnregistrement& champs, int nombre)
{
    static const char* const balises[] = {Version1, Version2, Version3, Version4};
    EtatVersions e;
    // Only four version tags exist, so at most four versions are read whatever `nombre` is; zero
    // or a negative `nombre` leaves the list empty.
    for (int k = 0; k < nombre && k < 4; ++k)
        e.versions << champs.version(balises[k]);
    e.livre = champs.livre();
    e.chapitre = champs.chapitre(e.livre);
    e.filtre = champs.filtre();
    e.notes = champs.entier(Notes);
    // Only a stored 1 turns the interlinear layout on; 2 or any other value leaves it off.
    e.inter = champs.entier(Inter) == 1;
    return e;
}

EtatCommentaires LireEtatCommentaires(const bureau::ChampsEnregistrement& champs, int nombre)
{
    EtatCommentaires e;
    e.version = champs.version(Version);
    // A `nombre` of 1 reads the single tag; any other value reads the two numbered tags.
    if (nombre == 1)
        e.commentaires << champs.commentaire(Commentaire);
    else
        e.commentaires << champs.commentaire(Commentaire1) << champs.commentaire(Commentaire2);
    e.livre = champs.livre();
    e.chapitre = champs.chapitre(e.livre);
    e.filtre = champs.filtre();
    e.notes = champs.entier(Notes);
    e.inter = champs.entier(Inter) == 1;
    return e;
}

EtatReference LireEtatReference(const bureau::ChampsEnregistrement& champs)
{
    EtatReference e;
    e.reference = champs.texte(Reference);
    e.version = champs.version(Version);
    e.filtre = champs.filtre();
    e.affichage = AffichageBorne(champs.entier(Affichage));
    e.notes = champs.entier(Notes);
    return e;
}

EtatPassage LireEtatPassage(const bureau::ChampsEnregistrement& champs)
{
    EtatPassage e;
    e.version = champs.version(Version);
    e.livre = champs.livre();
    e.chapitre1 = champs.chapitre(e.livre, Chapitre1);
    // Each verse is bounded within the chapter just read for it, so it must come after that
    // chapter.
    e.verset1 = champs.verset(e.livre, e.chapitre1, Verset1);
    e.chapitre2 = champs.chapitre(e.livre, Chapitre2);
    e.verset2 = champs.verset(e.livre, e.chapitre2, Verset2);
    e.filtre = champs.filtre();
    e.notes = champs.entier(Notes);
    e.affichage = AffichageBorne(champs.entier(Affichage));
    return e;
}

EtatTitres LireEtatTitres(const bureau::ChampsEnregistrement& champs)
{
    EtatTitres e;
    e.version = champs.version(Version);
    e.affichage = AffichageBorne(champs.entier(Affichage));
    e.notes = champs.entier(Notes);
    e.valeur = champs.entier(Valeur);
    return e;
}

int LireVersionSommaire(const bureau::ChampsEnregistrement& champs)
{
    // The version is stored here as a number, not an abbreviation, so only the range bound
    // applies.
    return VersionBornee(champs.entier(Version));
}

} // namespace comparaison
