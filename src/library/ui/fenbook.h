#pragma once
// The window of one library book: one page at a time (page 0 is the
// book's index page), a combo of the installed books in title order, the
// index button, back and forward around the page slider, the page number,
// the search button and printing. Alt+R and Alt+V step to the previous or
// next installed book, wrapping. Page links ("l*N") are followed in the
// window; every other link goes to the link dispatcher, and what it does
// not recognise is loaded in place. The window sets its own title, the
// book's title followed by " (livre)".

#include "desktop/ui/fenetres.h"
#include "windows/reading/fenlecture.h"

#include <QVector>

class QComboBox;
class QLCDNumber;

class FenBook : public FenLecture
{
    Q_OBJECT
public:
    // Book `livre` at page `page`; the page file is `numero` + ".html".
    FenBook(int livre, int page, int numero);

    int Livre() const { return livre; }
    // The page shown, 0 its index page.
    int PageLivre() const;
    QComboBox* ComboLivres() const { return combo; }
    QLCDNumber* AfficheurPage() const { return afficheur; }

public slots:
    void Index();
    void SelectionLivre(int index);
    void LivrePrecedent();
    void LivreSuivant();
    void Rechercher();
    void Lien(const QUrl& url) override;

protected:
    bool Composer() override;
    QByteArray Enregistrement() const override;
    void SuivreCurseur(int position) override;

private:
    void ChangerTitre();
    void AllerALivre(int position);

    int livre;
    QComboBox* combo;
    QLCDNumber* afficheur;
    // Element p is the book of combo item p - 1.
    QVector<int> carte;
    int nombreLivres = 0;
    // 1-based position of the book in the combo.
    int position = 1;
};

// Opens book `livre` at page `page` as every opener does; a full registry
// opens nothing and, unless `message`, says nothing. Whether the book is
// installed is not asked: a missing book shows its title and no text.
FenBook* OuvrirFenBook(int livre, int page, bool message = false);
// The main window's library command: a dated book at today's page, any
// other book at its index page; a book that is not installed opens
// nothing, after the message a link to it gives.
FenBook* OuvrirBookMenu(int livre);

namespace bureau {
// Reopens a library book window from its record: the book whose code is in
// `livre` (book 1 when the tag is missing, none for an unknown code) at
// the page of `chapitre`, brought within the book.
void LireBook(const QByteArray& enregistrement);
} // namespace bureau

bureau::InscriptionFenetre InscriptionBook();
