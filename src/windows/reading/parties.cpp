/*
 * Builds and drives the optional tool-bar parts of a reading window: module combos, the display
 * options of a Bible text, a position slider and an audio player. Each part creates its Qt
 * control, fills it and sets its current state before connecting the control's signal, so setting
 * up never announces a change. Afterwards a user action first updates the part's own state and
 * only then emits Choisie, Change or Deplace, so a listener reading the part sees the new value.
 */
#include "windows/reading/parties.h"

#include "model/catalogues.h"
#include "tools/ui/police.h"
#include "windows/reading/ouverture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QMediaPlayer>
#include <QMediaPlaylist>
#include <QSignalBlocker>
#include <QSlider>
#include <QUrl>

namespace {

// Gives each chooser control the program's font and a pointing-hand cursor.
void Preparer(QWidget* controle)
{
    controle->setFont(PoliceCaracteres());
    controle->setCursor(Qt::PointingHandCursor);
}

} // namespace

ChoixModule::ChoixModule(int module, void (*remplir)(QComboBox*, int), QObject* parent)
    : QObject(parent),
      combo_(new QComboBox),
      module_(module)
{
    Preparer(combo_);
    // Filled before the connection below, so the item made current while filling emits no Choisie.
    remplir(combo_, module_);
    connect(combo_, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &ChoixModule::Selection);
}

ChoixVersion::ChoixVersion(int version, QObject* parent) : ChoixModule(version, &ouverture::RemplirVersions, parent) {}

ChoixCommentaire::ChoixCommentaire(int commentaire, QObject* parent)
    : ChoixModule(commentaire, &ouverture::RemplirCommentaires, parent)
{
}

void ChoixModule::Selection(int index)
{
    // A combo with no current item (cleared or empty) reports -1; the module is then kept as it
    // was.
    if (index < 0)
        return;
    module_ = combo_->itemData(index).toInt();
    emit Choisie(module_);
}

void ChoixModule::Precedente()
{
    const int n = combo_->count();
    if (n == 0)
        return;
    // Scanning from the end, the first item whose number is positive and below the module is
    // taken; with none, the last item, which wraps round. With items 2, 5, 9 and module 5, index 0
    // (module 2) is chosen; with module 2, index 2 (module 9).
    int k = n - 1;
    for (int i = n - 1; i >= 0; --i) {
        const int v = combo_->itemData(i).toInt();
        if (v > 0 && v < module_) {
            k = i;
            break;
        }
    }
    Choisir(k);
}

void ChoixModule::Suivante()
{
    const int n = combo_->count();
    if (n == 0)
        return;
    // The first item whose number is above the module, or else the first item: with items 2, 5, 9
    // and module 9 it wraps to index 0.
    int k = 0;
    for (int i = 0; i < n; ++i) {
        if (combo_->itemData(i).toInt() > module_) {
            k = i;
            break;
        }
    }
    Choisir(k);
}

void ChoixModule::Choisir(int index)
{
    // The combo's signal announces the new module. A chooser whose own
    // module is not installed shows the first item already: the module is
    // then announced here, so that the page never shows another module
    // than the combo.
    const int avant = combo_->currentIndex();
    const int ancien = module_;
    combo_->setCurrentIndex(index);
    // With module 1 not installed and items 2, 5, 9, the combo already shows index 0; Suivante
    // picks index 0, setCurrentIndex emits nothing, and module 2 is announced here.
    if (combo_->currentIndex() == avant) {
        module_ = combo_->itemData(index).toInt();
        if (module_ != ancien)
            emit Choisie(module_);
    }
}

OptionsTexte::OptionsTexte(const QByteArray& filtre, int affichage, int notes, QObject* parent)
    : QObject(parent),
      filtre_(filtre.left(9)),
      affichage_(affichage),
      notes_(notes)
{
    // Padded with '1', so a stored "101" becomes "101111111" and AppliquerNotes can always write
    // positions 3 and 4.
    if (filtre_.size() < 9)
        filtre_.append(QByteArray(9 - filtre_.size(), '1'));
}

QComboBox* OptionsTexte::CreerComboAffichage()
{
    comboAffichage_ = new QComboBox;
    Preparer(comboAffichage_);
    // The current index is the display code minus one: code 1 is index 0 ("Normal"), code 3 index
    // 2, code 5 the first commentary at index 4; it is set before the connection, so no Change is
    // emitted.
    comboAffichage_->addItem(QStringLiteral("Normal"));
    comboAffichage_->insertSeparator(1);
    comboAffichage_->addItem(QStringLiteral("Notes personnelles"), 0);
    comboAffichage_->insertSeparator(3);
    for (int c : ouverture::CommentairesInstalles())
        comboAffichage_->addItem(data::NomCommentaire(c), c);
    // A code past the items (a damaged record) leaves no current item.
    comboAffichage_->setCurrentIndex(affichage_ >= 1 && affichage_ <= comboAffichage_->count() ? affichage_ - 1 : -1);
    comboAffichage_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    connect(comboAffichage_, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &OptionsTexte::SelectionAffichage);
    return comboAffichage_;
}

QCheckBox* OptionsTexte::CreerCaseNotes()
{
    caseNotes_ = new QCheckBox(QStringLiteral("Notes"));
    Preparer(caseNotes_);
    // Checked and written into the filter before connecting, so creating the box emits no Change;
    // any nonzero notes value checks it.
    caseNotes_->setChecked(notes_ != 0);
    AppliquerNotes();
    connect(caseNotes_, &QCheckBox::stateChanged, this, &OptionsTexte::SelectionNotes);
    return caseNotes_;
}

void OptionsTexte::SelectionAffichage(int index)
{
    // The index maps back to the display code, index 4 giving code 5; no current item (-1) gives
    // 0.
    affichage_ = index + 1;
    emit Change();
}

void OptionsTexte::SelectionNotes(int etat)
{
    // Stores the check state itself (0 or 2) and rewrites the filter before Change, so a listener
    // reads the new option string.
    notes_ = etat;
    AppliquerNotes();
    emit Change();
}

void OptionsTexte::AppliquerNotes()
{
    // Notes and introductions, and note numbers, go together.
    const char c = notes_ != 0 ? '1' : '0';
    // Positions 3 and 4 always exist, since the constructor keeps the filter nine characters long.
    filtre_[3] = c;
    filtre_[4] = c;
}

CurseurLecture::CurseurLecture(int minimum, int maximum, int valeur, bool arreteAudio, QObject* parent)
    : QObject(parent),
      curseur_(new QSlider(Qt::Horizontal)),
      position_(valeur),
      arreteAudio_(arreteAudio)
{
    curseur_->setCursor(Qt::PointingHandCursor);
    // Range and value are set before the connection, so no Deplace is emitted at construction.
    curseur_->setRange(minimum, maximum);
    curseur_->setValue(valeur);
    connect(curseur_, &QSlider::valueChanged, this, [this](int n) {
        position_ = n;
        emit Deplace(n);
    });
}

void CurseurLecture::Reculer()
{
    // Held within the bounds; at the minimum the value does not change, QSlider emits no
    // valueChanged and so no Deplace follows.
    if (position_ > curseur_->minimum())
        --position_;
    curseur_->setValue(position_);
}

void CurseurLecture::Avancer()
{
    if (position_ < curseur_->maximum())
        ++position_;
    curseur_->setValue(position_);
}

void CurseurLecture::Placer(int minimum, int maximum, int valeur)
{
    const QSignalBlocker bloque(curseur_);
    // A maximum below the minimum is raised to it, so the range is never inverted; the blocker
    // keeps valueChanged, hence Deplace, silent.
    curseur_->setRange(minimum, qMax(minimum, maximum));
    curseur_->setValue(valeur);
    position_ = valeur;
}

LecteurAudio::LecteurAudio(std::function<QStringList()> fichiers, QObject* parent)
    : QObject(parent),
      fichiers_(std::move(fichiers)),
      lecteur_(new QMediaPlayer(this))
{
}

LecteurAudio::~LecteurAudio()
{
    // Playback stops before the player, a child of this object, is destroyed with it.
    lecteur_->stop();
}

void LecteurAudio::Basculer()
{
    if (lecture_) {
        Arreter();
        return;
    }
    // The file list is asked for anew at each start and put in a fresh playlist owned by the
    // player, played in order from its first entry.
    liste_ = new QMediaPlaylist(lecteur_);
    for (const QString& fichier : fichiers_())
        liste_->addMedia(QUrl::fromLocalFile(fichier));
    liste_->setPlaybackMode(QMediaPlaylist::Sequential);
    liste_->setCurrentIndex(0);
    lecteur_->setPlaylist(liste_);
    lecteur_->play();
    lecture_ = true;
}

void LecteurAudio::Arreter()
{
    lecteur_->stop();
    lecture_ = false;
}
