#pragma once
// How much a page weighs before the web view gets it. The view's time
// grows about as the square of the depth to which the elements nest, with
// what its elements cost to lay out (data::MesurerMiseEnPage: their number,
// and how many stand side by side in one paragraph) and with the size of
// the page: a page of the user's (a file opened with "Ouvrir une page
// HTML", the personal library, a page named by a record or a desktop) and
// every frame it holds are measured first, and one too deep, too heavy to
// lay out or too large is not loaded. The composed pages are left alone:
// the display filter keeps each module text and note within the nesting
// and layout limits, and a page of search results, made of as many of them
// as the user asked for, may be large.

#include <QByteArray>
#include <QString>
#include <QUrl>

namespace vue {

// The most a page may weigh, its frames with it: 8 MB. A flat page of
// that size takes the view a few seconds to lay out (bench_ui_pages).
constexpr qint64 PoidsPageMax = 8 * 1024 * 1024;

// What is wrong with a page: nothing, its weight, its nesting
// (data::ImbricationMax, the display filter's), its elements
// (data::MiseEnPageMax, the display filter's), or not a regular file (a
// FIFO, a device, a folder), which the view would read without end.
enum class Exces { Aucun, Poids, Imbrication, Elements, PasUnFichier };

struct Mesure {
    Exces exces = Exces::Aucun;
    // The bytes the page brings to its view's total.
    qint64 octets = 0;
    // What its elements weigh to lay out, to the same total.
    qint64 miseEnPage = 0;
};

// An HTML text; the style sheets it links by a relative address lie in
// `dossier` (none: they cannot load). A style sheet that may show its
// elements otherwise than their tags say (data::StyleChangeAffichage), or
// that cannot be read, has its elements weighed as one paragraph.
Mesure MesurerHTML(const QByteArray& html, const QString& dossier = QString());
// The local file at `chemin`, read no further than the limit, with the
// style sheets it links. A file that cannot be read is left to the view
// (which says it could not load it).
Mesure MesurerFichier(const QString& chemin);
// A data: address: its content, decoded, when it is HTML (as a frame
// shows it); any other content weighs its bytes.
Mesure MesurerDonnees(const QUrl& url);

// The sentence of the window's line for a page (`principale`) or a frame
// of it not loaded because of `exces`.
QString RaisonRefus(Exces exces, bool principale);

} // namespace vue
