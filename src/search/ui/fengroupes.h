#pragma once
// All the hits of one search on one page: a numbered list of the hit
// references, each a link to its verse and followed by the verse with the
// searched words highlighted. Another version in the combo lists the same
// references in that version (the search is not run again). The page is
// composed by the opener before the window is built; the record (kind
// "recherche", presentation other than 1) too, and its reader is
// FenRecherche's.

#include "desktop/ui/fenetres.h"
#include "windows/reading/fenlecture.h"

#include <QStringList>

class FenGroupes : public FenLecture
{
    Q_OBJECT
public:
    // `numero`: the window number, which names its page and record files;
    // `mot`: the text as typed, for the page's title and heading.
    FenGroupes(int numero, const QString& mot, int version, int option, const QStringList& mots,
               const QStringList& refs);

    const QString& Mot() const { return mot; }
    const QStringList& Refs() const { return refs; }

protected:
    bool Composer() override;

private:
    QString mot;
    int option;
    QStringList mots;
    QStringList refs;
};

bureau::InscriptionFenetre InscriptionGroupes();
