#pragma once
// The dictionary entry window: one entry of a dictionary, a combo of the
// installed dictionaries and an editable combo of the entries of the
// current one (filled from the container shortly after the window opens).
// Every entry it shows is composed into a new page of its own history
// (back and forward show those pages again, the combos following them);
// its dictionary links are shown in place, other links go to TraiterLien.
// It writes its record when it closes ("entree_dictionnaire"), and an
// accepted close leaves its entry in the current selections.

#include "desktop/ui/fenetres.h"
#include "windows/reading/fenlecture.h"
#include "windows/reference/core/entrees.h"
#include "windows/reference/core/historique.h"

class FenDictionnaire : public FenLecture
{
    Q_OBJECT
public:
    // `page`: the page its opener composed (numero + ".html"), which the
    // window shows first.
    FenDictionnaire(const QString& page, int numero, int dictionnaire, const QByteArray& repertoire,
                    const QByteArray& entree);

    int Dictionnaire() const { return dictionnaire; }
    QByteArray Repertoire() const { return repertoire; }
    QByteArray Entree() const { return entree; }
    QComboBox* ComboDictionnaires() const { return comboDictionnaires; }
    QComboBox* ComboEntrees() const { return comboEntrees; }
    // Items of the entry combo that are entries (typed text comes after).
    int NombreEntrees() const { return entrees.size(); }
    const navigation::Historique& Historique() const { return historique; }

public slots:
    // A choice in the dictionary combo: its entries, and its first entry.
    void SelectionDictionnaire(int index);
    // A choice of an entry in the list; a typed name that is none is
    // refused with a message, the line back on the entry shown.
    void SelectionEntreeDictionnaire(int index);
    void Back() override;
    void Forward() override;
    void Lien(const QUrl& url) override;
    void Copier() override;
    // Fills the entry combo with the entries of the window's dictionary.
    void RemplirAZ();
    // Alt+R and Alt+V: the installed dictionary just below or above, no
    // wrap.
    void DictionnairePrecedent();
    void DictionnaireSuivant();
    // The k (1 to 18) of dictionary d in the dictionary combo (item k − 1),
    // 0 when it is not installed.
    int DicoVersIndice(int d) const;

protected:
    // A new page of the history for the entry the window holds.
    bool Composer() override;
    // The page of the current position.
    QUrl AdressePage() const override;
    QByteArray Enregistrement() const override;
    void AvantFermeture() override;
    // The first expiry fills the entry list.
    void timerEvent(QTimerEvent* event) override;
    // Enter in the entry line: the entry the name typed names.
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    // The position's page shown again, the combos following it.
    void AllerA(const navigation::PageHistorique& position);
    // The dictionary combo on `dictionnaire` (no item when it is not
    // installed) and its entries listed, without showing a page.
    void SuivreDictionnaire();
    // The entry line shows the entry held: its item, or its name when the
    // list has none; offered whole, so that a name typed replaces it.
    void MontrerEntree();
    // Item k − 1 of the dictionary combo, its first entry shown (nothing
    // for k = 0).
    void ChoisirDictionnaire(int k);
    // `nom`, typed, names no entry of the list: its item goes, and the
    // message says so.
    void RefuserNom(const QString& nom);
    // The entry that the name typed in the line names (entrees::EntreeNommee:
    // the name, else without case, else without accents), else the one
    // the line completed it to; false when none, the toolkit then refusing
    // the name.
    bool OuvrirNomTape();

    int dictionnaire;
    QByteArray repertoire;
    QByteArray entree;
    navigation::Historique historique;
    QVector<int> carte = QVector<int>(19, 0);
    QVector<entrees::EntreeDictionnaire> entrees;
    // Their names, as the entry list shows them.
    QStringList noms;
    // The reader has typed in the entry line since the entry shown was
    // put there.
    bool nomTape = false;
    // The dictionary the entry list was filled from.
    int dictionnaireListe = 0;
    QComboBox* comboDictionnaires = nullptr;
    QComboBox* comboEntrees = nullptr;
};

// The entry in a new dictionary entry window (the registry's overflow
// message when it is full).
FenDictionnaire* OuvrirFenDictionnaire(int dictionnaire, const QByteArray& repertoire, const QByteArray& entree);

namespace bureau {
void LireEntreeDictionnaire(const QByteArray& enregistrement);
} // namespace bureau

bureau::InscriptionFenetre InscriptionDictionnaire();
