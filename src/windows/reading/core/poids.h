#pragma once
// How much a page weighs before the web view gets it. The view's time
// grows about as the square of the depth to which the elements nest, and
// with the size of the page: a page of the user's (a file opened with
// "Ouvrir une page HTML", the personal library, a page named by a record
// or a desktop) and every frame it holds are measured first, and one too
// deep or too large is not loaded. The composed pages are left alone: the
// display filter keeps module text within its nesting limit, and a page
// of search results may be large.

#include <QByteArray>
#include <QString>
#include <QUrl>

namespace vue {

// The most a page may weigh, its frames with it: 8 MB. A flat page of
// that size takes the view a few seconds to lay out (bench_ui_pages).
constexpr qint64 PoidsPageMax = 8 * 1024 * 1024;

// What is wrong with a page: nothing, its weight, its nesting
// (data::ImbricationMax, the display filter's), or not a regular file
// (a FIFO, a device, a folder), which the view would read without end.
enum class Exces { Aucun, Poids, Imbrication, PasUnFichier };

struct Mesure {
    Exces exces = Exces::Aucun;
    // The bytes the page brings to its view's total.
    qint64 octets = 0;
};

// An HTML text.
Mesure MesurerHTML(const QByteArray& html);
// The local file at `chemin`, read no further than the limit. A file that
// cannot be read is left to the view (which says it could not load it).
Mesure MesurerFichier(const QString& chemin);
// A data: address: its content, decoded, when it is HTML (as a frame
// shows it); any other content weighs its bytes.
Mesure MesurerDonnees(const QUrl& url);

// The sentence of the window's line for a page (`principale`) or a frame
// of it not loaded because of `exces`.
QString RaisonRefus(Exces exces, bool principale);

} // namespace vue
