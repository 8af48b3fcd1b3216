#pragma once
// The printable page window: one page file of resDir and a print button.
// It shows the pages no other window owns (module front pages, shipped
// documents and tool pages, lists...). Its record is written by its opener
// when it opens (n.xml, kind "version", "commentaire"...); the window adds
// its geometry when the program ends. It has no registry, so the refresh
// of all windows does not reach it.

#include "desktop/ui/fenetres.h"
#include "windows/reading/fenlecture.h"

class FenWebImprimer : public FenLecture
{
    Q_OBJECT
public:
    // `page`: a name relative to resDir, the window's own numbered page or
    // a shipped page ("html/…", "scripts/…"), which its close keeps, or the
    // sized copy of one, which it deletes.
    // `numero`: the window number, which names the record file.
    // `droits`: what the page may do; only the shipped pages of the
    // "Script" and "A propos" menus and the base-64 tool run scripts.
    // It has no composer: the page stays as its opener wrote it.
    FenWebImprimer(const QString& page, int numero, const vue::Acces& droits = vue::Acces::Fermee());
    ~FenWebImprimer() override;

protected:
    // Its numbered page, or the sized copy of a shipped page that it shows
    // (once no other open window shows it); a page named by a record is
    // otherwise never its to delete.
    void SupprimerPagePropre() override;
};

// Front page of a version or a commentary in a new printable page window,
// with its record written at once; nothing (no window, no number used)
// when the module has no readable front page. The window, or null.
FenWebImprimer* OuvrirIndexVersion(int version);
FenWebImprimer* OuvrirIndexCommentaire(int commentaire);
// The image-to-base-64 tool page for `image` (its page named after the
// window), its record written at once.
FenWebImprimer* OuvrirBase64(const QString& image);

namespace bureau {
// Reopen a front page from its record; nothing opens when the module has no
// front page.
void LireIndexVersion(const QByteArray& enregistrement);
void LireIndexCommentaire(const QByteArray& enregistrement);
// A shipped page or a page of resDir shown again; a name leading anywhere
// else opens nothing.
void LireHTML(const QByteArray& enregistrement);
// The image-to-base-64 page of the recorded image, when it is an image
// file that exists.
void LireBase64(const QByteArray& enregistrement);
// The list of installed modules, written again.
void LireListeModules(const QByteArray& enregistrement);
} // namespace bureau

bureau::InscriptionFenetre InscriptionWebImprimer();
