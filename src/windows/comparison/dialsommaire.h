#pragma once
// "Sommaire des titres d'une version de la Bible": a version and the button
// "Calculer", which computes the table of the version's section titles and
// shows it in a printable page window that comes back at the next start.

#include "desktop/ui/fenetres.h"

#include <QWidget>

class QComboBox;
class QPushButton;

class DialSommaire : public QWidget
{
    Q_OBJECT
public:
    explicit DialSommaire(QWidget* parent = nullptr);

    QComboBox* ComboVersion() const { return combo; }
    QPushButton* BoutonCalculer() const { return bouton; }
    int VersionChoisie() const { return version; }

public slots:
    void SelectionVersion(int index);
    void CalculerSommaire();

private:
    QComboBox* combo = nullptr;
    QPushButton* bouton = nullptr;
    // Serves the summary only: the current version is never written.
    int version = 0;
};

class FenWebImprimer;
// The summary of a version in a printable page window, its record written
// at once; nothing when the page cannot be written. The window, or null.
FenWebImprimer* OuvrirSommaire(int version);

namespace bureau {
// Computes the summary again for the recorded version.
void LireSommaire(const QByteArray& enregistrement);
} // namespace bureau

bureau::InscriptionFenetre InscriptionSommaire();
