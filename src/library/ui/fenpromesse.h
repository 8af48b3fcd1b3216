#pragma once
// The promise window: one promise of the promise table in one version,
// under the title of its theme. The promise is drawn when the window opens
// and stays the same for the life of the window and across a restart (the
// record keeps its number); the version and the notes change the page
// only. The window takes its title from its page.

#include "desktop/ui/fenetres.h"
#include "windows/reading/fenlecture.h"

class FenPromesse : public FenLecture
{
    Q_OBJECT
public:
    // On a page that its opener has written for promise `numero` (1 to 867)
    // with `reference`.
    FenPromesse(int version, const QByteArray& reference, const QByteArray& filtre, qint64 numero, int notes,
                const QString& page);

    qint64 Numero() const { return numero; }
    QByteArray Reference() const { return reference; }

public slots:
    void Copier() override;

protected:
    bool Composer() override;
    QByteArray Enregistrement() const override;

private:
    QByteArray reference;
    qint64 numero;
};

// Opens promise `numero` (0: one drawn at random) in `version` as every
// opener does; the display options are all on but the notes when `notes`
// is 0. Null when nothing opened.
FenPromesse* OuvrirFenPromesse(int version, qint64 numero, int notes);

namespace bureau {
// Reopens a promise window from its record, on the same promise; a record
// without a promise number, or with one that names no promise, draws one.
void LirePromesse(const QByteArray& enregistrement);
} // namespace bureau

bureau::InscriptionFenetre InscriptionPromesse();
