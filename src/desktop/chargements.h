#pragma once
// The guard of the start: a page that freezes the program while it loads
// (a page too heavy for the web view, a script the engine cannot stop)
// must not freeze it again at every start because its window comes back.
//
// While a window's page loads, a marker named after the window's number
// (the name of its record file n.xml, without ".xml") lies in the hidden
// folder resDir/.chargements; it goes when the load ends, when the window
// closes and at a normal exit. A marker found at the next start therefore
// means that the last run ended while that window's page was loading: the
// start-up restore reopens the window from its record without loading its
// page (ChargementDiffere), and the window offers to load it. A window so
// held back keeps a marker of its own until its page has loaded, so that a
// run killed meanwhile holds it back again.
//
// The same guard covers a run that stops answering once its pages have
// loaded, whatever holds it (a page too heavy to lay out, an image too
// large to decode...): while the program does not come back to its event
// loop for more than a few seconds, every window whose page is present
// gets its marker too, written by a watch thread beside the event loop
// (MarquerPagesPresentes: the main thread is held), so that a run killed
// meanwhile holds them back at the next start; once the program answers
// again those markers go (FinGel), but for the pages still loading.
//
// A marker is an empty file, made and removed without waiting for the
// disk: a page load never waits on it. Its name is a number or a record's
// name, so it stays inside its folder, and nothing is made through a link.
// The functions below may be called from any thread.

#include <QString>
#include <QStringList>

namespace bureau {

// The marker of window `numero` (from 1) while its page loads, made or
// removed; from its first load on, the window's page is present.
void MarquerChargement(int numero);
void EffacerMarqueChargement(int numero);
// The window goes, its page with it: its marker too, whatever made it.
void OublierPage(int numero);
// The program no longer answers: every present page is marked (again
// called while it lasts, for the windows made meanwhile); it answers
// again: the markers this made go, but for the pages still loading.
void MarquerPagesPresentes();
void FinGel();
// At a normal exit: every marker, and their folder; no page is present
// any more.
void EffacerMarquesChargement();

// Whether the window that is opening now is reopened from a record whose
// page was still loading when the last run ended: it must not load its
// page by itself.
bool ChargementDiffere();

// For the start-up restore (desktop/restauration.cpp).
namespace chargements {
// The marker of record file `nomEnregistrement` ("12.xml") in the markers'
// folder, as a path; empty for a name that is not a record's.
QString Marque(const QString& nomEnregistrement);
// The marker of that record as the restore keeps it beside the record set
// aside in `dossier`.
QString MarqueMiseDeCote(const QString& dossier, const QString& nomEnregistrement);
// Makes the marker at `chemin` (a path that Marque or MarqueMiseDeCote
// gave); false when it cannot be made.
bool Creer(const QString& chemin);
bool Existe(const QString& chemin);
// Removes every marker but those of the records named in `garder`.
void Vider(const QStringList& garder = QStringList());
// While it lives, the windows that open are held back (or not).
class Reprise
{
public:
    explicit Reprise(bool differe);
    ~Reprise();
    Reprise(const Reprise&) = delete;
    Reprise& operator=(const Reprise&) = delete;

private:
    bool avant;
};
} // namespace chargements

} // namespace bureau
