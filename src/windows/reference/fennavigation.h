#pragma once
// The navigation window: HTML pages browsed with back and forward. Its
// first page is given by its full path: a dictionary's front page composed
// into resDir, a page of the personal library, any HTML file of the user.
// Dictionary, commentary and glossary links are composed into pages of its
// own history (FenHistorique). Its record is written by its opener
// ("dictionnaire" or "navigation"); it has no registry.

#include "desktop/ui/fenetres.h"
#include "windows/reference/fenhistorique.h"

class FenNavigation : public FenHistorique
{
    Q_OBJECT
public:
    // `chemin`: the first page's full path, loaded as it is (never copied,
    // never deleted). `numero`: the window number, which names the record
    // file and the page file resDir/numero.html that the close deletes.
    FenNavigation(const QString& chemin, int numero);

    QString Chemin() const { return chemin; }

protected:
    QUrl AdressePage() const override;

private:
    QString chemin;
};

// A navigation window on the page at `chemin`, its record ("navigation")
// written at once.
FenNavigation* OuvrirNavigation(const QString& chemin);
// A dictionary's front page in a navigation window, its record
// ("dictionnaire") written at once; nothing when the dictionary has no
// readable front page.
FenNavigation* OuvrirIndexDictionnaire(int dictionnaire);

namespace bureau {
void LireIndexDictionnaire(const QByteArray& enregistrement);
// Only a page that exists and is a regular file reopens.
void LireNavigation(const QByteArray& enregistrement);
} // namespace bureau

bureau::InscriptionFenetre InscriptionNavigation();
