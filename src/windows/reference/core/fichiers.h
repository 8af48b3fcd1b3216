#pragma once
// File names that a window record holds (kinds "html", "navigation" and
// "base64"), checked before the reopened window opens anything: a record
// or a desktop file can come from anywhere, and a printable page window
// deletes its page when it closes.

#include <QString>

namespace bureau {

// The page of an "html" record, relative to resDir: a shipped page inside
// the resources folder ("html/…", "scripts/"…, which its window keeps) or a
// plain file name of resDir. Nothing else (an absolute path, "..", a link
// leading out) is shown, and so nothing outside can be deleted.
bool PageHTMLAdmise(const QString& fichier);

// The first page of a "navigation" record, an absolute path: only an
// existing regular file (the user's own page, or the personal library's).
bool PageNavigationAdmise(const QString& chemin);

// The image of a "base64" record: an existing regular file of one of the
// kinds the image dialog offers (png, gif, jpg, jpeg).
bool ImageBase64Admise(const QString& chemin);

} // namespace bureau
