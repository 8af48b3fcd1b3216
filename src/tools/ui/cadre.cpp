#include "tools/ui/cadre.h"

#include "runtime/globals.h"
#include "runtime/messages.h"
#include "tools/ui/police.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWindow>
#include <QLayout>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QFileDialog>
#include <QFileInfo>
#include <QFocusEvent>
#include <QRegularExpression>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QTimer>
#include <QTextEdit>

namespace outils {
namespace ui {

namespace {
ChoixFichier choixFichier;
}

void PreparerFenetre(QWidget* fenetre, const QString& titre)
{
    fenetre->setWindowModality(Qt::WindowModal);
    fenetre->setAttribute(Qt::WA_DeleteOnClose);
    fenetre->setWindowIcon(QIcon(resDir + QStringLiteral("/images/app.png")));
    fenetre->setWindowTitle(titre);
}

namespace {

// Marks the dialogs (as against the record editors, top-level windows
// that stay usable beside the main window).
const char* const ProprieteCadre = "cadre";

// What Enter does in one dialog: a child of the dialog, found by its name
// from the widget that receives the key.
class RegleEntree : public QObject
{
public:
    RegleEntree(QWidget* dialogue, ChoixBouton choix)
        : QObject(dialogue),
          choix(std::move(choix))
    {
        setObjectName(Nom());
    }
    static QString Nom() { return QStringLiteral("regleEntree"); }
    static RegleEntree* De(const QWidget* dialogue)
    {
        return dynamic_cast<RegleEntree*>(dialogue->findChild<QObject*>(Nom(), Qt::FindDirectChildrenOnly));
    }

    ChoixBouton choix;
};

// A control that uses Enter itself: an editable multi-line editor, which
// inserts a line, and an editable combo, which takes the typed text.
bool GardeEntree(QWidget* origine)
{
    for (QWidget* w : {origine, origine->parentWidget()}) {
        if (auto* editeur = qobject_cast<QPlainTextEdit*>(w))
            return !editeur->isReadOnly();
        if (auto* editeur = qobject_cast<QTextEdit*>(w))
            return !editeur->isReadOnly();
        if (auto* combo = qobject_cast<QComboBox*>(w))
            return combo->isEditable();
    }
    return false;
}

// Sees Enter at the widget that receives it, before that widget, for the
// dialogs that have a rule: the line edits' own signal and the key's way
// up to the dialog are thus never both taken.
class Validation : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override
    {
        if (evenement->type() != QEvent::KeyPress || !objet->isWidgetType())
            return false;
        auto* touche = static_cast<QKeyEvent*>(evenement);
        if (touche->key() != Qt::Key_Return && touche->key() != Qt::Key_Enter)
            return false;
        if (touche->modifiers() & ~Qt::KeypadModifier)
            return false;
        auto* origine = static_cast<QWidget*>(objet);
        const RegleEntree* regle = RegleEntree::De(origine->window());
        if (!regle || GardeEntree(origine))
            return false;
        touche->accept();
        if (touche->isAutoRepeat())
            return true;
        QAbstractButton* bouton = qobject_cast<QPushButton*>(origine);
        if (!bouton && regle->choix)
            bouton = regle->choix(origine);
        if (bouton && bouton->isEnabled() && bouton->window() == origine->window())
            bouton->click();
        return true;
    }
};

} // namespace

void PreparerCadre(QWidget* dialogue, const QString& titre)
{
    PreparerFenetre(dialogue, titre);
    FermerParEchap(dialogue);
    dialogue->setProperty(ProprieteCadre, true);
}

void ValiderParEntree(QWidget* dialogue, ChoixBouton choix)
{
    static QPointer<Validation> validation;
    if (!validation) {
        validation = new Validation(qApp);
        qApp->installEventFilter(validation);
    }
    delete RegleEntree::De(dialogue);
    new RegleEntree(dialogue, std::move(choix));
}

void ValiderParEntree(QWidget* dialogue, QAbstractButton* bouton)
{
    const QPointer<QAbstractButton> garde(bouton);
    ValiderParEntree(dialogue, [garde](QWidget*) -> QAbstractButton* { return garde.data(); });
}

namespace {

// Marks the control named by DonnerClavier.
const char* const ProprieteClavier = "clavier";

QWidget* ControleClavier(const QWidget* fenetre)
{
    const QList<QWidget*> controles = fenetre->findChildren<QWidget*>();
    for (QWidget* w : controles) {
        if (w->property(ProprieteClavier).toBool())
            return w;
    }
    return nullptr;
}

// Gives the keyboard back to a control named by DonnerClavier when it is
// first shown: its window is then shown too, wherever it has moved
// meanwhile, so the choice reaches the window, which gives it the keyboard
// when it is activated (at once when it is already active, as the main
// window is for the windows of its area).
class ClavierAuPremierAffichage : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override
    {
        if (evenement->type() == QEvent::Show) {
            auto* controle = static_cast<QWidget*>(objet);
            controle->removeEventFilter(this);
            deleteLater();
            // Another control named since is the one.
            if (controle->property(ProprieteClavier).toBool())
                controle->setFocus(Qt::OtherFocusReason);
        }
        return false;
    }
};

} // namespace

void DonnerClavier(QWidget* controle)
{
    if (!controle)
        return;
    if (QWidget* avant = ControleClavier(controle->window()))
        avant->setProperty(ProprieteClavier, QVariant());
    controle->setProperty(ProprieteClavier, true);
    controle->setFocus(Qt::OtherFocusReason);
    if (!controle->isVisible())
        controle->installEventFilter(new ClavierAuPremierAffichage(controle));
}

void ProposerTexte(QLineEdit* champ)
{
    if (!champ)
        return;
    champ->selectAll();
    // The field the window gives the keyboard to when it is active again,
    // also after a click on its button.
    champ->setFocus(Qt::OtherFocusReason);
}

namespace {

// OffrirEnEntier's watch over a field: its focus comes through the widget
// it hands its focus to (an editable combo), its clicks to itself.
class OffreEnEntier : public QObject
{
public:
    OffreEnEntier(QLineEdit* champ, bool commeAdresse)
        : QObject(champ), champ(champ), porte(champ), commeAdresse(commeAdresse)
    {
        while (porte->focusProxy())
            porte = porte->focusProxy();
        porte->installEventFilter(this);
        if (porte != champ)
            champ->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override
    {
        if (objet == porte && evenement->type() == QEvent::FocusIn) {
            const Qt::FocusReason raison = static_cast<QFocusEvent*>(evenement)->reason();
            clic = false;
            // The left button: the right one opens the field's menu, the
            // middle one pastes where it points.
            if (raison == Qt::MouseFocusReason)
                clic = commeAdresse && (QGuiApplication::mouseButtons() & Qt::LeftButton);
            // Otherwise the field stands as it was left: the toolkit kept
            // it so.
            else if (raison != Qt::ActiveWindowFocusReason && raison != Qt::PopupFocusReason)
                champ->selectAll();
        } else if (objet == porte && evenement->type() == QEvent::FocusOut) {
            clic = false;
        } else if (objet == champ && evenement->type() == QEvent::MouseButtonRelease && clic
                   && static_cast<QMouseEvent*>(evenement)->button() == Qt::LeftButton) {
            clic = false;
            // Once the field has placed its cursor for the click; a part
            // dragged over stays chosen.
            QTimer::singleShot(0, champ, [c = champ] {
                if (c->hasFocus() && !c->hasSelectedText())
                    c->selectAll();
            });
        }
        return false;
    }

private:
    QLineEdit* champ;
    // The widget that takes the keyboard for the field.
    QWidget* porte;
    const bool commeAdresse;
    // The keyboard came with a click whose release is still to come.
    bool clic = false;
};

} // namespace

void OffrirEnEntier(QLineEdit* champ, bool commeAdresse)
{
    if (champ)
        new OffreEnEntier(champ, commeAdresse);
}

void Rattacher(QWidget* dialogue, QWidget* principale)
{
    if (!dialogue || !principale)
        return;
    QWindow* fenetre = principale->window()->windowHandle();
    if (!fenetre)
        return;
    // A dialog of the main window, for the window manager as well: it then
    // keeps it above the main window, which takes no input meanwhile. Its
    // own window is made now so that it is modal to the main window from
    // the moment it is shown.
    dialogue->setWindowFlags(dialogue->windowFlags() | Qt::Dialog);
    dialogue->winId();
    if (QWindow* propre = dialogue->windowHandle())
        propre->setTransientParent(fenetre);
}

namespace {

// Whether a list (a combo's drop-down, a completion, a context menu) was
// open when the Escape being handled was pressed. The toolkit first asks
// whether anyone takes the key (ShortcutOverride, sent more than once); a
// combo's list closes itself on that question without taking the key, so
// that the dialog's Escape runs as well and finds the list already gone:
// the list is therefore looked for here, at each question, and forgotten
// at the key's release.
class ListeSousEchap : public QObject
{
public:
    using QObject::QObject;
    bool ouverte = false;

protected:
    bool eventFilter(QObject*, QEvent* evenement) override
    {
        if (evenement->type() == QEvent::ShortcutOverride) {
            if (static_cast<QKeyEvent*>(evenement)->key() != Qt::Key_Escape)
                ouverte = false;
            else if (QApplication::activePopupWidget())
                ouverte = true;
        } else if (evenement->type() == QEvent::KeyRelease) {
            ouverte = false;
        }
        return false;
    }
};

QPointer<ListeSousEchap> listeSousEchap;

// Closes the list still open over a window, as its own Escape would.
void FermerListe(QWidget* liste)
{
    for (QWidget* w = liste; w; w = w->parentWidget()) {
        if (auto* combo = qobject_cast<QComboBox*>(w)) {
            combo->hidePopup();
            return;
        }
    }
    liste->close();
}

} // namespace

void FermerParEchap(QWidget* dialogue)
{
    if (!listeSousEchap) {
        listeSousEchap = new ListeSousEchap(qApp);
        qApp->installEventFilter(listeSousEchap);
    }
    // The dialog's whole window: also when the focus is in a field of it.
    // An Escape that found a list open is the list's alone, as everywhere;
    // the next one closes the dialog.
    auto* echap = new QShortcut(QKeySequence(Qt::Key_Escape), dialogue);
    echap->setContext(Qt::WindowShortcut);
    QObject::connect(echap, &QShortcut::activated, dialogue, [dialogue] {
        const bool liste = listeSousEchap && listeSousEchap->ouverte;
        if (listeSousEchap)
            listeSousEchap->ouverte = false;
        if (QWidget* ouverte = QApplication::activePopupWidget())
            FermerListe(ouverte);
        else if (!liste)
            dialogue->close();
    });
}

void Disposer(QWidget* dialogue, std::initializer_list<QWidget*> controles)
{
    const QFont police = PoliceCaracteres();
    auto* grille = new QGridLayout;
    int ligne = 0;
    for (QWidget* controle : controles) {
        controle->setFont(police);
        grille->addWidget(controle, ligne++, 0);
    }
    dialogue->setLayout(grille);
}

QLabel* Etiquette(const QString& texte, const QString& style)
{
    auto* etiquette = new QLabel(texte);
    etiquette->setStyleSheet(style);
    return etiquette;
}

QLineEdit* Champ(const QString& style, const QString& texte)
{
    auto* champ = new QLineEdit(texte);
    champ->setStyleSheet(style);
    return champ;
}

QCheckBox* Case(const QString& texte, bool cochee)
{
    auto* c = new QCheckBox(texte);
    c->setCursor(Qt::PointingHandCursor);
    c->setChecked(cochee);
    return c;
}

namespace {

// A log at least a number of characters of its font wide and a number of
// its lines high, so that it follows the font it is given or reduced to.
// A minimum, not a preferred size: a window opens no larger than two
// thirds of the screen by its preferred size alone.
class JournalLarge : public QPlainTextEdit
{
public:
    JournalLarge(int colonnes, int lignes) : colonnes(colonnes), lignes(lignes) {}

    QSize minimumSizeHint() const override { return QPlainTextEdit::minimumSizeHint().expandedTo(Taille()); }
    QSize sizeHint() const override { return QPlainTextEdit::sizeHint().expandedTo(Taille()); }

private:
    QSize Taille() const
    {
        // The text's margins, the frame and room for the scroll bar.
        const int marges = int(2 * document()->documentMargin()) + 2 * frameWidth();
        const int barre = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
        const QFontMetrics mesure(font());
        return QSize(colonnes * mesure.averageCharWidth() + marges + barre, lignes * mesure.lineSpacing() + marges);
    }

    const int colonnes, lignes;
};

} // namespace

QPlainTextEdit* Journal(int colonnes, int lignes)
{
    QPlainTextEdit* journal = colonnes > 0 ? new JournalLarge(colonnes, lignes) : new QPlainTextEdit;
    journal->setStyleSheet(QStringLiteral("background-color: white; color: black"));
    return journal;
}

void AfficherJournal(QPlainTextEdit* journal, const QString& texte)
{
    journal->setPlainText(Typographier(texte));
}

QPushButton* Bouton(const QString& texte)
{
    auto* bouton = new QPushButton(texte);
    bouton->setCursor(Qt::PointingHandCursor);
    return bouton;
}

namespace {

// The smallest font a dialog is reduced to; beyond, it scrolls.
constexpr qreal PolicePlusPetite = 9;

// What the window manager has added around a top-level window (nothing
// before it is shown and decorated).
QMargins CadreConnu(const QWidget* dialogue)
{
    const QRect cadre = dialogue->frameGeometry();
    const QRect interieur = dialogue->geometry();
    return QMargins(interieur.left() - cadre.left(), interieur.top() - cadre.top(), cadre.right() - interieur.right(),
                    cadre.bottom() - interieur.bottom());
}

// The room kept around a dialog for its frame: at least a title bar and
// thin borders, whether the frame is known yet or not.
QMargins Cadre(const QWidget* dialogue)
{
    const QMargins connu = CadreConnu(dialogue);
    const int bord = 4;
    const int titre = dialogue->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, dialogue) + bord;
    return QMargins(qMax(bord, connu.left()), qMax(titre, connu.top()), qMax(bord, connu.right()),
                    qMax(bord, connu.bottom()));
}

// Every font of the dialog scaled by `facteur`, not below the smallest.
void ReduirePolices(QWidget* dialogue, qreal facteur)
{
    QList<QWidget*> widgets = dialogue->findChildren<QWidget*>();
    widgets.prepend(dialogue);
    for (QWidget* w : widgets) {
        QFont police = w->font();
        if (police.pointSizeF() > 0)
            police.setPointSizeF(qMax(PolicePlusPetite, police.pointSizeF() * facteur));
        w->setFont(police);
    }
    // A box whose own font did not change (already at the smallest) and
    // the layouts around it would keep the sizes of the old fonts until the
    // events that the change posted come round: they are told now.
    for (QWidget* w : widgets) {
        w->updateGeometry();
        if (w->layout())
            w->layout()->invalidate();
    }
    if (dialogue->layout())
        dialogue->layout()->activate();
    dialogue->adjustSize();
}

// The dialog's grid moved into a scroll area that fills the dialog.
void Defiler(QWidget* dialogue)
{
    auto* ancienne = qobject_cast<QGridLayout*>(dialogue->layout());
    if (!ancienne)
        return;
    auto* contenu = new QWidget;
    auto* grille = new QGridLayout(contenu);
    grille->setContentsMargins(ancienne->contentsMargins());
    grille->setHorizontalSpacing(ancienne->horizontalSpacing());
    grille->setVerticalSpacing(ancienne->verticalSpacing());
    while (ancienne->count() > 0) {
        int ligne = 0, colonne = 0, lignes = 1, colonnes = 1;
        ancienne->getItemPosition(0, &ligne, &colonne, &lignes, &colonnes);
        QLayoutItem* element = ancienne->takeAt(0);
        if (QWidget* w = element->widget()) {
            grille->addWidget(w, ligne, colonne, lignes, colonnes, element->alignment());
            delete element;
        } else {
            grille->addItem(element, ligne, colonne, lignes, colonnes, element->alignment());
        }
    }
    delete ancienne;
    // The old grid had set the dialog's minimum size to its own.
    dialogue->setMinimumSize(0, 0);
    auto* defilement = new QScrollArea;
    defilement->setWidget(contenu);
    defilement->setWidgetResizable(true);
    defilement->setFrameShape(QFrame::NoFrame);
    auto* colonne = new QVBoxLayout(dialogue);
    colonne->setContentsMargins(0, 0, 0, 0);
    colonne->addWidget(defilement);
}

bool Tient(const QSize& taille, const QSize& place)
{
    return taille.width() <= place.width() && taille.height() <= place.height();
}

} // namespace

void AfficherDansEcran(QWidget* dialogue, const QPoint& centre)
{
    const QScreen* ecran = QGuiApplication::screenAt(centre);
    if (!ecran)
        ecran = QGuiApplication::primaryScreen();
    dialogue->adjustSize();
    if (ecran) {
        const QMargins m = Cadre(dialogue);
        const QSize place = ecran->availableGeometry().size() - QSize(m.left() + m.right(), m.top() + m.bottom());
        // Smaller fonts while they help and stay readable...
        for (int essai = 0; essai < 8 && !Tient(dialogue->size(), place); ++essai) {
            const QSize avant = dialogue->size();
            const qreal facteur = qMin(qreal(place.width()) / avant.width(), qreal(place.height()) / avant.height());
            ReduirePolices(dialogue, qMin(0.95, facteur));
            const QSize apres = dialogue->size();
            // Controls of a fixed size (a column of radios, a picture)
            // make a dialog shrink far less than its fonts: a few pixels
            // gained on the side that overflows are still worth the next try.
            const bool large = avant.width() > place.width(), haute = avant.height() > place.height();
            if (!(large && apres.width() < avant.width()) && !(haute && apres.height() < avant.height()))
                break;
        }
        // ...then a scroll area for what still does not fit.
        if (!Tient(dialogue->size(), place)) {
            const QSize voulue = dialogue->size();
            Defiler(dialogue);
            const int barre = dialogue->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, dialogue);
            dialogue->resize(QSize(voulue.width() + barre, voulue.height() + barre).boundedTo(place));
        }
    }
    dialogue->show();
    QRect r(QPoint(), dialogue->size());
    r.moveCenter(centre);
    const QMargins m = Cadre(dialogue);
    if (ecran) {
        const QRect zone = ecran->availableGeometry().marginsRemoved(m);
        r.moveLeft(qMax(zone.left(), qMin(r.left(), zone.right() - r.width() + 1)));
        r.moveTop(qMax(zone.top(), qMin(r.top(), zone.bottom() - r.height() + 1)));
    }
    // move() places the frame: its corner lies the decoration's margins
    // above and to the left of the dialog's.
    const QMargins connu = CadreConnu(dialogue);
    dialogue->move(r.topLeft() - QPoint(connu.left(), connu.top()));
}

void OuvrirCentre(QWidget* dialogue, QWidget* principale)
{
    if (dialogue->property(ProprieteCadre).toBool())
        Rattacher(dialogue, principale);
    if (!principale) {
        dialogue->show();
        return;
    }
    AfficherDansEcran(dialogue, principale->frameGeometry().center());
}

namespace {

// The toolkit's save dialog adds the suffix only to a name without any
// ("bureau.v2" stays as typed): this one completes the name the same way as
// AvecSuffixe before the dialog asks whether to replace a file of that
// name. Its open dialog completes nothing, and so did not find again under
// its own name what the save dialog wrote ("etude" saved as "etude.dkt"):
// a name that is no file is taken with the suffix the save dialog would
// have added, when that file is there.
class DialogueFichier : public QFileDialog
{
public:
    DialogueFichier(const QString& titre, const QString& proposition, const QString& filtre,
                    ControleNom controle = {})
        : QFileDialog(nullptr, titre, proposition, filtre), filtre(filtre), controle(std::move(controle))
    {
        // The toolkit greys its button out while the name typed is no
        // file; it acts on the completed name all the same. Connected
        // after the toolkit's own check, which runs first.
        if (auto* champ = findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            connect(champ, &QLineEdit::textChanged, this, [this] { ActiverSurNomComplete(); });
    }

protected:
    void accept() override
    {
        // A name refused is said before any file is touched; the dialog
        // stays, for another name.
        if (controle) {
            auto* champ = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            const QString refus = champ ? controle(champ->text()) : QString();
            if (!refus.isEmpty()) {
                Message(refus);
                return;
            }
        }
        const QString choisi = selectedFiles().value(0);
        if (!choisi.isEmpty() && !QFileInfo(choisi).isDir()) {
            const QString complet = AvecSuffixe(choisi, filtre);
            const bool completer = acceptMode() == AcceptSave
                || (!QFileInfo::exists(choisi) && QFileInfo(complet).isFile());
            if (complet != choisi && completer) {
                // The dialog leaves alone the name field the user is
                // typing in.
                if (QWidget* champ = focusWidget())
                    champ->clearFocus();
                selectFile(complet);
            }
        }
        QFileDialog::accept();
    }

private:
    void ActiverSurNomComplete()
    {
        if (acceptMode() != AcceptOpen)
            return;
        auto* boutons = findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        QPushButton* ouvrir = boutons ? boutons->button(QDialogButtonBox::Open) : nullptr;
        if (!ouvrir || ouvrir->isEnabled())
            return;
        const QString choisi = selectedFiles().value(0);
        if (!choisi.isEmpty() && !QFileInfo::exists(choisi) && QFileInfo(AvecSuffixe(choisi, filtre)).isFile())
            ouvrir->setEnabled(true);
    }

    QString filtre;
    ControleNom controle;
};

} // namespace

QString ChoisirFichier(const QString& titre, const QString& filtre, const QString& dossier, const QString& bouton)
{
    if (choixFichier)
        return choixFichier(titre, filtre);
    DialogueFichier dialogue(titre, dossier, filtre);
    dialogue.setAcceptMode(QFileDialog::AcceptOpen);
    dialogue.setFileMode(QFileDialog::ExistingFile);
    if (!bouton.isEmpty())
        dialogue.setLabelText(QFileDialog::Accept, bouton);
    if (dialogue.exec() != QDialog::Accepted)
        return QString();
    return dialogue.selectedFiles().value(0);
}

QStringList SuffixesFiltre(const QString& filtre)
{
    static const QRegularExpression motif(QStringLiteral("\\*\\.([^\\s;()*?]+)"));
    QStringList suffixes;
    QRegularExpressionMatchIterator m = motif.globalMatch(filtre);
    while (m.hasNext())
        suffixes << m.next().captured(1);
    return suffixes;
}

QString SuffixeFiltre(const QString& filtre)
{
    return SuffixesFiltre(filtre).value(0);
}

QString AvecSuffixe(const QString& chemin, const QString& filtre)
{
    const QStringList suffixes = SuffixesFiltre(filtre);
    if (chemin.isEmpty() || suffixes.isEmpty())
        return chemin;
    // Compared as the listings compare them, case and all: "Etude.DKT" is
    // not listed among the desktops.
    const QString nom = QFileInfo(chemin).fileName();
    for (const QString& suffixe : suffixes) {
        if (nom.size() > suffixe.size() + 1 && nom.endsWith(QLatin1Char('.') + suffixe))
            return chemin;
    }
    return chemin + (chemin.endsWith(QLatin1Char('.')) ? QString() : QStringLiteral(".")) + suffixes.first();
}

QString ChoisirFichierEnregistrement(const QString& titre, const QString& proposition,
                                     const QString& filtre, ControleNom controle)
{
    if (choixFichier)
        return AvecSuffixe(choixFichier(titre, filtre), filtre);
    DialogueFichier dialogue(titre, proposition, filtre, std::move(controle));
    dialogue.setAcceptMode(QFileDialog::AcceptSave);
    dialogue.setDefaultSuffix(SuffixeFiltre(filtre));
    if (dialogue.exec() != QDialog::Accepted)
        return QString();
    const QString choisi = dialogue.selectedFiles().value(0);
    const QString complet = AvecSuffixe(choisi, filtre);
    // A dialog of the system's own has asked about the name as typed only.
    if (complet != choisi && QFileInfo::exists(complet)
        && !Question(QStringLiteral("Le fichier %1 existe déjà.<br>Voulez-vous le remplacer ?")
                         .arg(QFileInfo(complet).fileName().toHtmlEscaped())))
        return QString();
    return complet;
}

void InstallerChoixFichier(ChoixFichier choix)
{
    choixFichier = std::move(choix);
}

} // namespace ui
} // namespace outils
