#pragma once
// The signals that ask a program to end: SIGTERM (the end of a desktop
// session, a shutdown), SIGHUP (its terminal gone) and SIGINT (Ctrl+C).
// Their default action ends the process where it stands: the program would
// lose the windows it had open and the user's unsaved work, and a tool
// could stop between the temporary file of a user file and its rename.

#include <QString>

#include <functional>

namespace outils {

// The program with an event loop: each of the three signals becomes a call
// of `arret(signal)` from the event loop, so that the run ends as a close of
// the main window does. The handler only writes the signal's number into a
// socket pair (all a handler may safely do), which a QSocketNotifier of the
// calling thread reads. Called once, after the application object exists.
// False when the socket pair cannot be made: the signals then keep their
// default action.
bool InstallerArretParSignal(std::function<void(int signal)> arret);

// Whether one of the three signals has come and waits for the event loop
// (or is ending the run already): a long task that runs before the loop
// (the start-up restore) stops early rather than keeping the end waiting.
bool ArretEnAttente();

// The signal that is ending the run; 0 while none is. What would ask the
// user a question at closing keeps the user's work without asking: nobody
// is there to answer.
int SignalArret();

// Whether unsaved work is to be saved as a window leaves it: the user
// answers yes to `question`, or a signal is ending the run, whether it came
// before the question (none is asked) or while the question was open (its
// box, closed by the end of the run, answered nothing).
bool GarderTravail(const QString& question);

// Once the run has ended for that signal: ends the process by it, as its
// default action would have (so that whoever sent it, a shell or a session,
// sees the program ended by it).
[[noreturn]] void TerminerParSignal(int signal);

// A program without event loop (vmdev): a termination signal that arrives
// while a user file is being written (an EcritureUtilisateur lives) waits
// until the file is in place, then ends the program as it would have; at
// any other moment it ends it at once.
void DiffererArretPendantEcritures();

// While one lives, a user file is being written (above). Without
// DiffererArretPendantEcritures, or in the program whose signals go to
// its event loop, it changes nothing.
class EcritureUtilisateur
{
public:
    EcritureUtilisateur();
    ~EcritureUtilisateur();
    EcritureUtilisateur(const EcritureUtilisateur&) = delete;
    EcritureUtilisateur& operator=(const EcritureUtilisateur&) = delete;
};

} // namespace outils
