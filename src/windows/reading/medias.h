#pragma once
// Where the web engine's sound and video may come from. The engine plays
// them through GStreamer, in this process; an address of http or https
// goes through the page's network manager (vue::PageVue's gate), but
// every other address GStreamer knows (icy:, rtsp:, udp:, …) would reach
// the network or the disk on its own, past the gate: a chapter could tell
// its author when and where it is read, or show a file from any folder.
// GStreamer is therefore given, before the engine plays anything, a source
// of its own for all those addresses, which refuses to start. Local files
// (the program's own recordings) and data: addresses keep their sources.

#include <QUrl>

namespace vue {

// The user style sheet of the views whose pages play sound and video. The
// engine's controls write the state of what they play ("Loading", "Live
// Broadcast", "Error") from an English table of their own, which no
// translation of the program reaches: a French reader is not shown it.
// The buttons, the time and the slider stay.
QUrl FeuilleControlesMedias();

// Installs that source, once; false when GStreamer cannot be started (the
// engine then plays nothing at all).
bool GarderMedias();

} // namespace vue
