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

namespace vue {

// Installs that source, once; false when GStreamer cannot be started (the
// engine then plays nothing at all).
bool GarderMedias();

} // namespace vue
