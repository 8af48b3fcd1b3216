#pragma once
// The end of a run asked by a signal (SIGTERM, SIGHUP, SIGINT), carried out
// from the event loop (outils::InstallerArretParSignal): the run ends as a
// close of the main window does (every window's record, the preferences,
// the pages cleared away), and the note editor, the address book and the
// notebook keep what was not saved, without a question, since nobody is
// there to answer one.

// Ends the run for `signal`: a dialog or a box open over the windows is
// closed first (the end then comes from the main event loop); what the
// program would show in a box goes to the standard error; the main window
// and every other top-level window close; the event loop is asked to end.
void ArreterParSignal(int signal);
