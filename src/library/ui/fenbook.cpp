/*
 * Shows one library book a page at a time. The page slider runs from 1 to the page count plus 1,
 * and slider position p is book page p - 1, with page 0 the index page. The combo lists the
 * installed books through carte, which maps each 1-based combo position to a book number. Choosing
 * a book, or stepping with Alt+R and Alt+V, goes through SelectionLivre, which resets the slider
 * and composes the page again. Openers take a free registry slot before building the window, and
 * records reopen a window on a book code and a page kept within the book.
 */
#include "library/ui/fenbook.h"

#include "desktop/absences.h"
#include "desktop/enregistrements.h"
#include "desktop/genres.h"
#include "desktop/ui/principale.h"
#include "library/catalogue_livres.h"
#include "library/livres_dates.h"
#include "library/pages_livre.h"
#include "pages/pagessimples.h"
#include "runtime/globals.h"
#include "runtime/horloge.h"
#include "search/ui/dialrecherchelivre.h"
#include "tools/ui/cadre.h"
#include "windows/reading/ouverture.h"
#include "windows/reading/parties.h"
#include "windows/reading/traiterlien.h"

#include <QComboBox>
#include <QLCDNumber>
#include <QShortcut>
#include <QSlider>
#include <QToolButton>
#include <QWebView>

FenBook::FenBook(int livre_, int page, int numero)
    : FenLecture(QString::number(numero) + QStringLiteral(".html"), bureau::RegistreBook),
      livre(livre_),
      combo(new QComboBox),
      afficheur(new QLCDNumber)
{
    ChangerTitre();
    liensEnPlace = true;

    // titres and carte come from the same call, so combo item i is book carte[i + 1].
    const QStringList titres = data::ListeBooksDisponibles(carte);
    nombreLivres = titres.size();
    // Finds the combo position of this book, and a book not in the list leaves position at 1, so
    // the combo shows the first item. Example: with carte[1] = 7, carte[2] = 12 and livre 12,
    // position becomes 2 and the combo index 1.
    for (int p = 1; p <= data::NombreBooksCatalogue; ++p)
        if (carte.at(p) == livre) {
            position = p;
            break;
        }
    combo->addItems(titres);
    combo->setCurrentIndex(position - 1);
    AjouterControle(combo);
    connect(AjouterBouton(QStringLiteral("home.png")), &QToolButton::clicked, this, &FenBook::Index);
    const int pages = bibliotheque::NombrePagesBook(livre);
    // Slider values 1 to pages + 1 stand for pages 0 to pages, so a starting page 5 puts the
    // slider at 6.
    AjouterCurseur(1, pages + 1, page + 1, false);
    afficheur->setSegmentStyle(QLCDNumber::Flat);
    // Room for the longest book's page numbers, drawn whole.
    afficheur->setDigitCount(3);
    afficheur->setMinimumWidth(64);
    afficheur->display(page);
    AjouterControle(afficheur);
    afficheur->setCursor(Qt::ArrowCursor);
    connect(AjouterBouton(QStringLiteral("rechercher.png")), &QToolButton::clicked, this, &FenBook::Rechercher);
    AjouterBoutonImpression();
    Composer();
    AjouterVue();
    // The title is the book's, whatever the page's title says.
    disconnect(Vue(), &QWebView::titleChanged, this, &FenLecture::ChangementTitre);
    outils::ui::DonnerClavier(combo);

    const struct {
        const char* touches;
        void (FenBook::*action)();
    } raccourcis[] = {{"Alt+R", &FenBook::LivrePrecedent}, {"Alt+V", &FenBook::LivreSuivant},
                      {"Alt+B", &FenBook::Back},           {"Alt+F", &FenBook::Forward},
                      {"Alt+I", &FenBook::Index}};
    for (const auto& r : raccourcis)
        connect(new QShortcut(QKeySequence(QString::fromLatin1(r.touches)), this), &QShortcut::activated, this,
                r.action);
    // Connected once the combo shows the book, so that building the window
    // changes nothing.
    connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &FenBook::SelectionLivre);
    bureau::DemarrerMinuterie();
}

int FenBook::PageLivre() const
{
    // Undoes the one-step shift of the slider: position 1 is page 0.
    return PositionCurseur() - 1;
}

void FenBook::ChangerTitre()
{
    setWindowTitle(data::NomBook(livre) + QStringLiteral(" (livre)"));
}

bool FenBook::Composer()
{
    return data::AfficherChapitreLivre(livre, PageLivre(), Page());
}

void FenBook::SuivreCurseur(int position_)
{
    afficheur->display(position_ - 1);
}

void FenBook::Index()
{
    // Slider value 1 is page 0, and nothing happens while there is no slider.
    if (Curseur())
        Curseur()->setValue(1);
}

void FenBook::SelectionLivre(int index)
{
    // A negative index comes when the combo has no current item. An index whose carte element
    // would fall outside the vector is ignored too.
    if (index < 0 || index + 1 >= carte.size())
        return;
    position = index + 1;
    livre = carte.at(position);
    // Back to the index page first: the new book may be shorter.
    Curseur()->setValue(1);
    Curseur()->setMaximum(bibliotheque::NombrePagesBook(livre) + 1);
    ChangerTitre();
    bureau::MettreAJourListeFenetres(false);
    AfficherPage();
}

void FenBook::AllerALivre(int p)
{
    // Setting the combo runs SelectionLivre through its change signal.
    combo->setCurrentIndex(p - 1);
}

void FenBook::LivrePrecedent()
{
    // With one book or none there is nowhere to step. Otherwise position 1 wraps to the last book:
    // with 5 books, previous from 1 goes to 5.
    if (nombreLivres > 1)
        AllerALivre(position > 1 ? position - 1 : nombreLivres);
}

void FenBook::LivreSuivant()
{
    // Next from the last position wraps to 1: with 5 books, next from 5 goes to 1.
    if (nombreLivres > 1)
        AllerALivre(position < nombreLivres ? position + 1 : 1);
}

void FenBook::Rechercher()
{
    outils::ui::OuvrirCentre(new dialrecherchelivre(livre), bureau::FenetrePrincipale());
}

void FenBook::Lien(const QUrl& url)
{
    const bibliotheque::LienPage lien =
        bibliotheque::LirePageLien(url, livre, bibliotheque::NombrePagesBook(livre));
    // Another book opens in a window of its own, this one kept at its page,
    // as from any page (TraiterLien), which also says what a link with a
    // key in capitals lacks.
    if (!lien.pageLivre || !lien.code.isEmpty() || lien.cle) {
        FenLecture::Lien(url);
        return;
    }
    // A negative page leaves the slider where it is, and page n moves it to n + 1.
    if (lien.page >= 0 && Curseur())
        Curseur()->setValue(lien.page + 1);
}

QByteArray FenBook::Enregistrement() const
{
    // The record names the book by its abbreviation, which LireBook turns back into a number with
    // NumeroBook, and it holds the book page, not the slider value.
    return bureau::EnregistrementBook(data::AbbreviationBook(livre), PageLivre());
}

FenBook* OuvrirFenBook(int livre, int page, bool message)
{
    // A negative slot means the registry is full. The window is built only once a slot is found,
    // and Installer puts it into that slot.
    const int emplacement = bureau::PremierEmplacementLibre(bureau::RegistreBook);
    num_fen_book = emplacement;
    if (emplacement < 0) {
        if (message)
            bureau::MessageDepassement();
        return nullptr;
    }
    auto* fenetre = new FenBook(livre, page, num_fenetre);
    ouverture::Installer(bureau::RegistreBook, emplacement, fenetre);
    return fenetre;
}

FenBook* OuvrirBookMenu(int livre)
{
    // A blank window would name another book in its combo.
    if (!lien::BookInstalle(livre))
        return nullptr;
    // The starting page is the one the book gives for today's date.
    const int page = bibliotheque::PageDuJourBook(livre, outils::Aujourdhui());
    return OuvrirFenBook(livre, page);
}

void bureau::LireBook(const QByteArray& enregistrement)
{
    const ChampsEnregistrement champs(enregistrement);
    const int livre = champs.present(balise::Livre) ? data::NumeroBook(QString::fromUtf8(champs.texte(balise::Livre)))
                                                     : 1;
    // The recorded page is clamped to 0 through the book's page count, so page 40 of a 30-page
    // book opens at page 30.
    const int page = qBound(0, champs.entier(balise::Chapitre), bibliotheque::NombrePagesBook(livre));
    if (OuvrirFenBook(livre, page, true))
        AppliquerGeometrie(champs.geometrie());
}

namespace {

// The main window's commands that open a library book: each dated book at
// today's page, the fixed books at their index page, and a question drawn
// at random.
QVector<bureau::CommandeFenetre> CommandesLivres()
{
    QVector<bureau::CommandeFenetre> commandes;
    // A book that is not installed leaves its entry disabled, saying so.
    auto livre = [&](const char* nom, int n) {
        // Each entry's action and absence test capture the book number by value, so they stay
        // valid after this function returns.
        commandes.append({nom, [n] { OuvrirBookMenu(n); }, {}, [n] { return bureau::AbsenceBook(n); }});
    };
    livre("Tessaline", 504);
    livre("ManneDuMatin", 23);
    livre("TPQIR", 112);
    static const char* const semence[] = {"LaBonneSemence2020", "LaBonneSemence2021", "LaBonneSemence2022",
                                          "LaBonneSemence2023", "LaBonneSemence2024", "LaBonneSemence2025",
                                          "LaBonneSemence2026"};
    static const char* const proche[] = {"LeSeigneurProche2020", "LeSeigneurProche2021", "LeSeigneurProche2022",
                                         "LeSeigneurProche2023", "LeSeigneurProche2024", "LeSeigneurProche2025",
                                         "LeSeigneurProche2026"};
    static const char* const plaire[] = {"PlaireAuSeigneur2001", "PlaireAuSeigneur2024", "PlaireAuSeigneur2025",
                                         "PlaireAuSeigneur2026"};
    // Index k gives the k-th name of each dated series, and the two series take book numbers 91 to
    // 97 and 98 to 104. The loop below gives the third series 105 to 108.
    for (int k = 0; k < 7; ++k) {
        livre(semence[k], 91 + k);
        livre(proche[k], 98 + k);
    }
    for (int k = 0; k < 4; ++k)
        livre(plaire[k], 105 + k);
    livre("Cartes", 52);
    livre("EvangilesParalleles", 113);
    livre("BibleChronologique", 474);
    livre("AtlasBible", 477);
    commandes.append({"GotQuestions",
                      [] {
                          // A question is drawn each time the command runs, and it opens at its
                          // own book and page only when that book is installed; otherwise nothing
                          // happens.
                          const bibliotheque::PageBook p =
                              bibliotheque::PageQuestion(bibliotheque::TirerQuestion());
                          if (lien::BookInstalle(p.livre))
                              OuvrirFenBook(p.livre, p.page);
                      },
                      {},
                      [] {
                          return bureau::AbsenceBooks(bibliotheque::PremierLivreQuestions,
                                                      bibliotheque::DernierLivreQuestions,
                                                      QStringLiteral("Question - réponse"));
                      }});
    commandes.append({"SelectionLivre", {}, [](int n) { OuvrirBookMenu(n); }, {}, &bureau::AbsenceBook});
    return commandes;
}

} // namespace

bureau::InscriptionFenetre InscriptionBook()
{
    return {"FenBook",
            {{bureau::genre::Book, &bureau::LireBook}},
            CommandesLivres(),
            [] { lien::Fabriques().book = [](int livre, int page, int numero) -> QWidget* {
                     return new FenBook(livre, page, numero);
                 }; }};
}
