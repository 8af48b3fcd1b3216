#pragma once
// The optional parts of a reading window. Each part is a few controls of
// the window's tool bar and the state they choose; a window adds the parts
// it has through FenLecture (AjouterChoixVersion, AjouterOptions,
// AjouterCurseur, AjouterAudio), in the order its tool bar shows them, and
// the frame connects them to the page. A window without a part carries
// none of its state.

#include <QByteArray>
#include <QObject>
#include <QStringList>

#include <functional>

class QCheckBox;
class QComboBox;
class QMediaPlayer;
class QMediaPlaylist;
class QSlider;
class QToolButton;

// One module combo: the installed modules of one catalog (versions,
// commentaries) in catalog order, each item carrying its module number as
// item data, and the module the window shows with it. A module that is not
// installed (from an old record) shows the first item while the chooser
// keeps its number until the user picks another.
class ChoixModule : public QObject
{
    Q_OBJECT
public:
    QComboBox* Combo() const { return combo_; }
    int Module() const { return module_; }
    // The previous and the next installed module, wrapping round; nothing
    // changes when the combo holds only the module shown.
    void Precedente();
    void Suivante();

signals:
    // Another module was chosen, in the combo or by the wrap.
    void Choisie(int module);

protected:
    // `remplir(combo, module)` lists the installed modules and makes the
    // module's item current (the first one when it is not installed).
    ChoixModule(int module, void (*remplir)(QComboBox*, int), QObject* parent);

private:
    void Selection(int index);
    void Choisir(int index);

    QComboBox* combo_;
    int module_;
};

// A version combo; the window's first one answers Alt+R and Alt+V.
class ChoixVersion : public ChoixModule
{
    Q_OBJECT
public:
    ChoixVersion(int version, QObject* parent);
    int Version() const { return Module(); }
};

// A commentary combo: the installed commentaries only (no "Normal" or
// "Notes personnelles" item).
class ChoixCommentaire : public ChoixModule
{
    Q_OBJECT
public:
    ChoixCommentaire(int commentaire, QObject* parent);
    int Commentaire() const { return Module(); }
};

// The display options of a Bible text: the nine-character option string,
// the display code and the notes switch, with the display combo and the
// "Notes" box when the window shows them.
class OptionsTexte : public QObject
{
    Q_OBJECT
public:
    // `filtre` is completed or cut to nine characters; `notes` sets options
    // 3 and 4 only once the "Notes" box exists.
    OptionsTexte(const QByteArray& filtre, int affichage, int notes, QObject* parent);

    QByteArray Filtre() const { return filtre_; }
    // 1 the text, 3 with the personal notes, 5 and above beside the
    // (code − 4)-th installed commentary.
    int Affichage() const { return affichage_; }
    // 0 off; otherwise the Notes box's check state (2) or the opener's 1.
    int Notes() const { return notes_; }
    QComboBox* ComboAffichage() const { return comboAffichage_; }
    QCheckBox* CaseNotes() const { return caseNotes_; }

    // "Normal", a separator, "Notes personnelles", a separator, then the
    // installed commentaries, each with its number as item data; the
    // current item is the display code's (none for a code past the items).
    QComboBox* CreerComboAffichage();
    // The box, checked when the notes are on; options 3 and 4 follow it.
    QCheckBox* CreerCaseNotes();

signals:
    // The display code or the notes switch changed.
    void Change();

private:
    void SelectionAffichage(int index);
    void SelectionNotes(int etat);
    void AppliquerNotes();

    QByteArray filtre_;
    int affichage_;
    int notes_;
    QComboBox* comboAffichage_ = nullptr;
    QCheckBox* caseNotes_ = nullptr;
};

// A slider over a range of positions (chapters, books, days...) and the
// position the window last took from it; back and forward step it by one
// within its range. Whether a move stops the window's recording is the
// window's choice.
class CurseurLecture : public QObject
{
    Q_OBJECT
public:
    CurseurLecture(int minimum, int maximum, int valeur, bool arreteAudio, QObject* parent);

    QSlider* Curseur() const { return curseur_; }
    int Position() const { return position_; }
    bool ArreteAudio() const { return arreteAudio_; }
    void Reculer();
    void Avancer();
    // A new range and position, taken without announcing a move (for a
    // window whose range changes with what it shows).
    void Placer(int minimum, int maximum, int valeur);

signals:
    // The slider moved to `position` (the user, or back and forward).
    void Deplace(int position);

private:
    QSlider* curseur_;
    int position_;
    bool arreteAudio_;
};

// The audio button's player: each start builds a new playlist of the
// window's recordings and plays it from its first entry; the flag follows
// the clicks only.
class LecteurAudio : public QObject
{
    Q_OBJECT
public:
    LecteurAudio(std::function<QStringList()> fichiers, QObject* parent);
    ~LecteurAudio() override;

    QMediaPlaylist* ListeLecture() const { return liste_; }
    bool EnLecture() const { return lecture_; }
    // Stops what plays, or else plays the recordings.
    void Basculer();
    void Arreter();

private:
    std::function<QStringList()> fichiers_;
    QMediaPlayer* lecteur_;
    QMediaPlaylist* liste_ = nullptr;
    bool lecture_ = false;
};
