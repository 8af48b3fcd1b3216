#pragma once
// The one entry through which a click on a link of any page reaches the
// program. The decision (lien::Decider) says what the link asks for; this
// opens it: the window in zoneCentrale with the next window number, or the
// verse actions popup.
//
// The windows that links open are built in several places. Each kind plugs
// its constructor in here from the `liens` hook of its registration
// (desktop/ui/fenetres.h), which bureau::InscrireGenresFenetres runs:
//
//     [] { lien::Fabriques().reference = [](int version, const QByteArray& references,
//              const QByteArray& filtre, int affichage, int notes, const QString& page) {
//          return new FenReference(version, references, filtre, affichage, notes, page);
//      }; }
//
// The dispatcher keeps the whole sequence of each link kind (module lookup,
// registry slot and its overflow message, page composition, window record,
// zoneCentrale, num_fenetre); the constructor only builds the window. A
// link kind whose window is not plugged in yet is recognised and does
// nothing at all.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

class QWidget;

// True when the link is one of ours (an outside address or an internal
// link), whatever came of it; false lets the caller load it itself.
// `filtre`: the display options of the window that holds the link.
bool TraiterLien(const QUrl& url, const QByteArray& filtre);

namespace lien {

struct FabriquesFenetres {
    // FenWeb(url, numero)
    std::function<QWidget*(const QUrl& url, int numero)> web;
    // FenReference(version, references, filtre, affichage, notes, page)
    std::function<QWidget*(int version, const QByteArray& references, const QByteArray& filtre,
                           int affichage, int notes, const QString& page)> reference;
    // FenGlossaireNavigation(numero, type, module, entree)
    std::function<QWidget*(int numero, int type, int module, const QByteArray& entree)> glossaire;
    // FenRecherche(version, mots, refs, option)
    std::function<QWidget*(int version, const QStringList& mots, const QStringList& refs, int option)> recherche;
    // FenCommentaire(page, numero, commentaire, reference)
    std::function<QWidget*(const QString& page, int numero, int commentaire, const QByteArray& reference)> commentaire;
    // FenNavigation(chemin, numero)
    std::function<QWidget*(const QString& chemin, int numero)> navigation;
    // FenBook(livre, page, numero)
    std::function<QWidget*(int livre, int page, int numero)> book;
    // FenNote(livre, chapitre, verset, numero) and FenNoteHTML(numero, livre, chapitre, verset)
    std::function<QWidget*(int livre, int chapitre, int verset, int numero)> note;
    std::function<QWidget*(int numero, int livre, int chapitre, int verset)> noteHTML;
    // note::EcrireMarque(livre, chapitre, verset, marque)
    std::function<bool(int livre, int chapitre, int verset, const QString& marque)> ecrireMarque;
};
FabriquesFenetres& Fabriques();

// Sequences shared with the verse actions popup.
// A reference window on `references` (kind 1); nothing when the composer
// refuses the references (it has said why). The window, or null.
QWidget* OuvrirReference(int version, const QByteArray& references, const QByteArray& filtre, int notes);
// The commentary entry of `reference` ("GEN1.1") in a commentary window.
// The window, or null when none opened.
QWidget* OuvrirEntreeCommentaire(int commentaire, const QByteArray& reference);
// An outside address in a new internet window (its record written first);
// nothing while no internet window exists.
void OuvrirAdresseWeb(const QUrl& url);
// Whether library book `livre` is installed; when it is not, says so, as
// a link to it does, and its opener opens nothing.
bool BookInstalle(int livre);

} // namespace lien
