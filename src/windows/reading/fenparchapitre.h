#pragma once
// A window that shows one chapter at a time and whose slider runs over the
// 1334 chapters of the Bible: the slider's position is the chapter's global
// number, and the audio button plays that chapter's recording. The windows
// of one version, of versions side by side and of commentaries beside the
// text all move this way.

#include "windows/reading/fenlecture.h"

class FenParChapitre : public FenLecture
{
    Q_OBJECT
public:
    int Livre() const { return livre; }
    int Chapitre() const { return chapitre; }

protected:
    FenParChapitre(const QString& page, bureau::Registre registre, int livre, int chapitre);

    void SuivreCurseur(int position) override;
    QStringList FichiersAudio() const override;
    QString LieuAudio() const override;

    int livre;
    int chapitre;
};
