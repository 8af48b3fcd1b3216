#pragma once
// The glossary window: one glossary entry of a version, a commentary or a
// library book (the Strong lexicon's definitions among them), browsed on
// with back and forward. It composes its own first page, numero.html;
// dictionary, commentary and glossary links are composed into pages of its
// history (FenHistorique). It writes its whole record when it closes
// ("glossaire_navigation").

#include "desktop/ui/fenetres.h"
#include "windows/reference/fenhistorique.h"

class FenGlossaireNavigation : public FenHistorique
{
    Q_OBJECT
public:
    // `type`: 1 a version, 2 a commentary, 3 a library book; `module`: its
    // catalog number; `entree`: the glossary entry's name.
    FenGlossaireNavigation(int numero, int type, int module, const QByteArray& entree);

    int Type() const { return type; }
    int Module() const { return module; }
    QByteArray Entree() const { return entree; }

    // The entry's page, by the composer of its module's kind (a version's
    // for any type but 2 and 3).
    static bool ComposerPage(int type, int module, const QByteArray& entree, const QString& page);

protected:
    // Always the first page, whatever page is shown: a change of style
    // shows the entry again.
    bool Composer() override;
    QByteArray Enregistrement() const override;

private:
    int type;
    int module;
    QByteArray entree;
};

// The glossary entry in a new glossary window (the registry's overflow
// message when it is full).
FenGlossaireNavigation* OuvrirGlossaire(int type, int module, const QByteArray& entree);

namespace bureau {
// The module's abbreviation is read in the catalog of the type read before
// it; a module that names nothing opens nothing.
void LireGlossaireNavigation(const QByteArray& enregistrement);
} // namespace bureau

bureau::InscriptionFenetre InscriptionGlossaireNavigation();
