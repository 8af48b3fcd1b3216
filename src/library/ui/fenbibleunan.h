#pragma once
// The one-year reading plan window: the four readings of one day in one
// version. It opens on today; back (Alt+M) and forward (Alt+P) move the
// shown day by one, without bound, for as long as the window lives (the
// record keeps the version and the notes, not the day). The copy button
// copies today's readings, whatever day the window shows. The window takes
// its title from its page.

#include "desktop/ui/fenetres.h"
#include "windows/reading/fenlecture.h"

class FenBibleUnAn : public FenLecture
{
    Q_OBJECT
public:
    // On a page that its opener has written for today.
    FenBibleUnAn(int version, int notes, const QString& page);

    // Days from today to the day shown.
    qint64 Decalage() const { return decalage; }

public slots:
    void Back() override;
    void Forward() override;
    void Copier() override;

protected:
    bool Composer() override;
    QByteArray Enregistrement() const override;

private:
    qint64 decalage = 0;
};

// Opens the plan on today's readings in `version` as every opener does; the
// display options are all on but the notes when `notes` is 0. Null when
// nothing opened.
FenBibleUnAn* OuvrirFenBibleUnAn(int version, int notes);

namespace bureau {
// Reopens a reading plan window from its record, on today's readings.
void LireBibleUnAn(const QByteArray& enregistrement);
} // namespace bureau

bureau::InscriptionFenetre InscriptionBibleUnAn();
