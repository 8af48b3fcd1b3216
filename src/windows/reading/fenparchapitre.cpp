/*
 * Keeps a one-chapter window's book and chapter in step with its slider, whose global chapter
 * number data::NumerosLivreChapitre splits into the two fields, and gives the audio button that
 * single chapter's recording and place.
 */
#include "windows/reading/fenparchapitre.h"

#include "model/livres.h"

FenParChapitre::FenParChapitre(const QString& page, bureau::Registre registre, int livre_, int chapitre_)
    : FenLecture(page, registre),
      livre(livre_),
      chapitre(chapitre_)
{
}

void FenParChapitre::SuivreCurseur(int position)
{
    data::NumerosLivreChapitre(position, livre, chapitre);
}

QStringList FenParChapitre::FichiersAudio() const
{
    return {FichierAudio(livre, chapitre)};
}

QString FenParChapitre::LieuAudio() const
{
    return data::NomLivre(livre) + QLatin1Char(' ') + QString::number(chapitre);
}
