#include "windows/reference/fendictionnaire.h"

#include "desktop/absences.h"
#include "desktop/enregistrements.h"
#include "desktop/genres.h"
#include "desktop/ressources.h"
#include "model/catalogues.h"
#include "pages/pagesentrees.h"
#include "pages/ui/presse_papiers.h"
#include "runtime/balises.h"
#include "runtime/globals.h"
#include "runtime/messages.h"
#include "tools/ui/cadre.h"
#include "windows/reading/ouverture.h"
#include "windows/reading/traiterlien.h"
#include "windows/reference/core/enplace.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTimer>
#include <QTimerEvent>

FenDictionnaire::FenDictionnaire(const QString& page, int /*numero*/, int dictionnaire_,
                                 const QByteArray& repertoire_, const QByteArray& entree_)
    : FenLecture(page, bureau::RegistreDictionnaire),
      dictionnaire(dictionnaire_),
      repertoire(repertoire_),
      entree(entree_),
      historique(navigation::PageHistorique{page, dictionnaire_, repertoire_, entree_})
{
    // The window number is the page's: its openers name the page after it.
    setWindowTitle(QStringLiteral("fenêtre dictionnaire"));

    comboDictionnaires = new QComboBox;
    comboDictionnaires->addItems(data::ListeDictionnairesDisponibles(carte));
    comboDictionnaires->setCurrentIndex(qMax(0, DicoVersIndice(dictionnaire) - 1));
    AjouterControle(comboDictionnaires);

    comboEntrees = new QComboBox;
    comboEntrees->setEditable(true);
    // Until the list is filled, a blank item gives the combo its width.
    comboEntrees->addItem(QString(81, QLatin1Char(' ')));
    AjouterControle(comboEntrees);
    comboEntrees->unsetCursor();
    // The line shows the entry of the page: whenever it takes the keyboard
    // back, the next name typed replaces that entry's.
    outils::ui::OffrirEnEntier(comboEntrees->lineEdit());

    AjouterRetourAvance();
    AjouterBoutonCopie();
    AjouterBoutonImpression();
    AjouterRaccourcisPrecedentSuivant([this] { DictionnairePrecedent(); }, [this] { DictionnaireSuivant(); });
    AjouterVue();
    // The reader types the name of an entry: the keyboard is in the entry
    // field, not in the list of dictionaries, where the letters would choose
    // a dictionary.
    outils::ui::DonnerClavier(comboEntrees);

    connect(comboDictionnaires, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &FenDictionnaire::SelectionDictionnaire);
    connect(comboEntrees, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &FenDictionnaire::SelectionEntreeDictionnaire);
    // The combo passes its keys on to its line without the line's filters.
    comboEntrees->installEventFilter(this);
    comboEntrees->lineEdit()->installEventFilter(this);
    // The reader's own keys only: the line's completion and the entry shown
    // change the text without editing it.
    connect(comboEntrees->lineEdit(), &QLineEdit::textEdited, this, [this] { nomTape = true; });
    startTimer(100, Qt::CoarseTimer);
}

bool FenDictionnaire::eventFilter(QObject* objet, QEvent* evenement)
{
    if ((objet == comboEntrees || objet == comboEntrees->lineEdit()) && evenement->type() == QEvent::KeyPress) {
        const auto* touche = static_cast<QKeyEvent*>(evenement);
        if ((touche->key() == Qt::Key_Return || touche->key() == Qt::Key_Enter)
            && !(touche->modifiers() & ~Qt::KeypadModifier) && OuvrirNomTape())
            return true;
    }
    // The toolkit opens what the line holds when the keyboard leaves it (Tab,
    // the list opened, another window), by its own case-blind match and with
    // the completion it added: the name typed is read here first, before the
    // line drops its completion, as Enter reads it.
    // Only a name typed: an entry the list lacks, shown by a link, stays.
    if (objet == comboEntrees && evenement->type() == QEvent::FocusOut && nomTape)
        OuvrirNomTape();
    return FenLecture::eventFilter(objet, evenement);
}

bool FenDictionnaire::OuvrirNomTape()
{
    // The line completes what is typed to the first entry that begins with
    // it, case aside, the rest selected after the cursor: the name typed is
    // what stands before. "ELIE" would open "ELIEZER" where "ÉLIE" is an
    // entry, and the toolkit, left to itself, takes the first item equal to
    // the text without case ("Pierre" would open "PIERRE").
    QLineEdit* ligne = comboEntrees->lineEdit();
    const QString texte = ligne->text();
    QString tape = texte;
    if (ligne->hasSelectedText() && ligne->cursorPosition() == ligne->selectionStart()
        && ligne->selectionStart() + ligne->selectedText().size() == texte.size())
        tape = texte.left(ligne->selectionStart());
    int i = entrees::EntreeNommee(noms, tape);
    // A beginning that names no entry: the entry the line completed it to.
    if (i < 0 && tape != texte)
        i = entrees::EntreeNommee(noms, texte);
    // The line completes only a beginning written with the list's own
    // apostrophe: "fils de l'h" typed on the keyboard, the entry
    // "Fils de l’homme" that it begins.
    if (i < 0 && tape == texte)
        i = entrees::EntreeCommencee(noms, tape);
    if (i < 0)
        return false;
    ligne->deselect();
    nomTape = false;
    if (i != comboEntrees->currentIndex())
        comboEntrees->setCurrentIndex(i);
    else
        comboEntrees->setEditText(noms.at(i));
    // The entry opened is offered whole, as a name refused is: the next
    // name typed replaces it instead of adding to it ("PierreIsaac").
    ligne->selectAll();
    return true;
}

int FenDictionnaire::DicoVersIndice(int d) const
{
    return entrees::IndiceCarte(carte, d);
}

void FenDictionnaire::timerEvent(QTimerEvent* event)
{
    event->accept();
    killTimer(event->timerId());
    RemplirAZ();
    MontrerEntree();
}

void FenDictionnaire::RemplirAZ()
{
    // Filling the list shows nothing: the caller says what to show.
    const QSignalBlocker bloque(comboEntrees);
    dictionnaireListe = dictionnaire;
    const entrees::ListeEntrees liste = entrees::ListeDictionnaire(dictionnaire);
    entrees = liste.entrees;
    noms = liste.noms;
    comboEntrees->clear();
    comboEntrees->addItems(noms);
}

void FenDictionnaire::MontrerEntree()
{
    nomTape = false;
    {
        const QSignalBlocker bloque(comboEntrees);
        const int i = comboEntrees->findText(QString::fromUtf8(entree), Qt::MatchExactly);
        if (i >= 0 && i < entrees.size()) {
            comboEntrees->setCurrentIndex(i);
        } else {
            // An entry the list lacks (a link to another folder, an old
            // record): its name, not another entry's.
            comboEntrees->setCurrentIndex(-1);
            comboEntrees->setEditText(QString::fromUtf8(entree));
        }
    }
    // Whatever brought the entry (back, forward, another dictionary, a
    // link), it is offered whole: a name typed replaces it.
    comboEntrees->lineEdit()->selectAll();
}

void FenDictionnaire::SuivreDictionnaire()
{
    {
        const QSignalBlocker bloque(comboDictionnaires);
        comboDictionnaires->setCurrentIndex(DicoVersIndice(dictionnaire) - 1);
    }
    RemplirAZ();
}

bool FenDictionnaire::Composer()
{
    const int d = dictionnaire;
    const QByteArray r = repertoire, e = entree;
    return !navigation::NouvellePage(historique, {QString(), d, r, e}, [&](const QString& page) {
                data::AfficherDictionnaire(d, r, e, page);
                return true;
            }).isEmpty();
}

QUrl FenDictionnaire::AdressePage() const
{
    const QString chemin = bureau::CheminRessource(historique.Actuelle().page);
    return chemin.isEmpty() ? QUrl() : QUrl::fromLocalFile(chemin);
}

void FenDictionnaire::SelectionDictionnaire(int index)
{
    if (index < 0)
        return;
    dictionnaire = carte.value(index + 1);
    RemplirAZ();
    if (entrees.isEmpty()) {
        MontrerEntree();
        return;
    }
    repertoire = entrees.first().repertoire;
    entree = entrees.first().entree;
    AfficherPage();
    MontrerEntree();
}

void FenDictionnaire::SelectionEntreeDictionnaire(int index)
{
    if (index < 0)
        return;
    // Typed text that names no entry is added after the entries. It is
    // taken away once the toolkit is done adding it.
    if (index >= entrees.size()) {
        const QString nom = comboEntrees->itemText(index);
        QTimer::singleShot(0, this, [this, nom] { RefuserNom(nom); });
        return;
    }
    // A name typed and the list opened at once: the toolkit takes the name
    // as the list opens, after it has chosen the row to show, so the list
    // would show the entry before while the page shows the name typed, and
    // Enter there would go back to it.
    QAbstractItemView* liste = comboEntrees->view();
    if (liste->isVisible()) {
        const QModelIndex ligne = comboEntrees->model()->index(index, comboEntrees->modelColumn());
        liste->setCurrentIndex(ligne);
        liste->scrollTo(ligne, QAbstractItemView::PositionAtCenter);
    }
    // The entries listed are those of the dictionary they were read from.
    dictionnaire = dictionnaireListe;
    repertoire = entrees.at(index).repertoire;
    entree = entrees.at(index).entree;
    AfficherPage();
    // An entry chosen in the list is offered whole, as a name typed is.
    comboEntrees->lineEdit()->selectAll();
}

void FenDictionnaire::RefuserNom(const QString& nom)
{
    {
        const QSignalBlocker bloque(comboEntrees);
        for (int i = comboEntrees->count() - 1; i >= entrees.size() && i >= 0; --i)
            comboEntrees->removeItem(i);
    }
    MontrerEntree();
    outils::Message(QStringLiteral("ENTRÉE « %1 » INEXISTANTE DANS LE DICTIONNAIRE « %2 » !")
                        .arg(nom.toHtmlEscaped(), data::NomDictionnaire(dictionnaireListe).toHtmlEscaped()));
    // The entry shown is offered whole again, as when the window opened:
    // the next name typed replaces it instead of adding to it.
    outils::ui::ProposerTexte(comboEntrees->lineEdit());
}

void FenDictionnaire::AllerA(const navigation::PageHistorique& position)
{
    Recharger();
    const bool autreDictionnaire = position.dictionnaire != dictionnaire;
    dictionnaire = position.dictionnaire;
    repertoire = position.repertoire;
    entree = position.entree;
    if (autreDictionnaire || dictionnaireListe != dictionnaire)
        SuivreDictionnaire();
    MontrerEntree();
}

void FenDictionnaire::Back()
{
    if (historique.Reculer())
        AllerA(historique.Actuelle());
}

void FenDictionnaire::Forward()
{
    if (historique.Avancer())
        AllerA(historique.Actuelle());
}

void FenDictionnaire::Lien(const QUrl& url)
{
    const navigation::DecisionEnPlace d = navigation::DeciderDictionnaire(url);
    if (d.genre == navigation::GenreEnPlace::Aucun) {
        TraiterLien(url, "111111111");
        return;
    }
    // A key in capitals leads nowhere; a dictionary that names none, or
    // that cannot be read, would give a blank page: the window says why
    // and stays on its entry.
    const QString introuvable =
        d.message.isEmpty() ? navigation::DictionnaireIntrouvable(d.module, d.code, d.entree) : d.message;
    if (!introuvable.isEmpty()) {
        outils::Message(introuvable);
        return;
    }
    const int avant = dictionnaire;
    dictionnaire = d.module;
    repertoire = d.repertoire;
    entree = d.entree;
    AfficherPage();
    if (dictionnaire >= 1 && dictionnaire <= data::NombreDictionnairesCatalogue && dictionnaire != avant)
        SuivreDictionnaire();
    MontrerEntree();
}

void FenDictionnaire::ChoisirDictionnaire(int k)
{
    if (k == 0)
        return;
    // The combo may already show that item for a dictionary it lacks.
    if (comboDictionnaires->currentIndex() == k - 1)
        SelectionDictionnaire(k - 1);
    else
        comboDictionnaires->setCurrentIndex(k - 1);
}

void FenDictionnaire::DictionnairePrecedent()
{
    ChoisirDictionnaire(entrees::ModulePrecedent(carte, dictionnaire));
}

void FenDictionnaire::DictionnaireSuivant()
{
    ChoisirDictionnaire(entrees::ModuleSuivant(carte, dictionnaire));
}

void FenDictionnaire::Copier()
{
    data::CopierDictionnaire(dictionnaire, repertoire, entree);
}

QByteArray FenDictionnaire::Enregistrement() const
{
    return bureau::EnregistrementEntreeDictionnaire(dictionnaire, QString::fromUtf8(repertoire),
                                                    QString::fromUtf8(entree));
}

void FenDictionnaire::AvantFermeture()
{
    FenLecture::AvantFermeture();
    // The next "Afficher une entrée" opens on the entry last shown.
    selections.selectedDictionnaire = dictionnaire;
    selections.selectedRepertoireDictionnaire = QString::fromUtf8(repertoire);
    selections.selectedEntreeDictionnaire = QString::fromUtf8(entree);
    // The first page is the frame's to delete.
    navigation::SupprimerPages(historique.Pages().mid(1));
}

FenDictionnaire* OuvrirFenDictionnaire(int dictionnaire, const QByteArray& repertoire, const QByteArray& entree)
{
    // The window shows what its combo shows: a dictionary that is not
    // installed gives way to the first one that is, at its first entry.
    const int installe = data::DictionnaireInstalle(dictionnaire);
    if (installe != 0 && installe != dictionnaire) {
        const QVector<entrees::EntreeDictionnaire> liste = entrees::EntreesDictionnaire(installe);
        const entrees::EntreeDictionnaire premiere = liste.value(0);
        return OuvrirFenDictionnaire(installe, premiere.repertoire, premiere.entree);
    }
    return ouverture::Ouvrir(
        bureau::RegistreDictionnaire,
        [&](const QString& page) {
            data::AfficherDictionnaire(dictionnaire, repertoire, entree, page);
            return true;
        },
        [&](const QString& page) { return new FenDictionnaire(page, num_fenetre, dictionnaire, repertoire, entree); });
}

void bureau::LireEntreeDictionnaire(const QByteArray& enregistrement)
{
    const ChampsEnregistrement champs(enregistrement);
    // A folder is one character; a record holds at most 31 bytes of it.
    const QByteArray repertoire = outils::CouperUtf8(champs.texte(balise::Repertoire), 31);
    if (OuvrirFenDictionnaire(champs.dictionnaire(balise::Dictionnaire), repertoire, champs.texte(balise::Entree)))
        AppliquerGeometrie(champs.geometrie());
}

bureau::InscriptionFenetre InscriptionDictionnaire()
{
    return {"FenDictionnaire",
            {{bureau::genre::EntreeDictionnaire, &bureau::LireEntreeDictionnaire}},
            {{"AfficherDictionnaire",
              [] {
                  OuvrirFenDictionnaire(selections.selectedDictionnaire,
                                        selections.selectedRepertoireDictionnaire.toUtf8(),
                                        selections.selectedEntreeDictionnaire.toUtf8());
              },
              {},
              &bureau::AbsenceDictionnaires}},
            {}};
}
