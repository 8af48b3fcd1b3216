#pragma once
// French plural of a noun or adjective, for the searches that look for a
// word together with its plural.

#include <QString>

namespace find {

// The plural of `mot` by the French ending rules and their exceptions.
// Comparisons are exact on the UTF-8 bytes (case and accents count).
// An empty word has no plural: the empty string.
QString Pluriel(const QString& mot);

} // namespace find
