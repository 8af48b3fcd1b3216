#pragma once
// Connects the core's message seam to the program's message boxes.
void InstallerBoitesMessages();
