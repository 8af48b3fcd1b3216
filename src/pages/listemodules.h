#pragma once
// The page of the installed modules: versions, commentaries, dictionaries
// and library books whose containers are present, each with a running
// number, its abbreviation and a link to its front page or book window.

#include <QString>

namespace data {

// False when the page file cannot be written.
bool AfficherListeModules(const QString& page);

} // namespace data
