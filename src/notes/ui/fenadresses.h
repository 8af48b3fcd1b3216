#pragma once
// "Carnet d'adresses": the user's addresses, thirteen fields a record, in
// "Adresses.js" of the user data folder, kept in the order of name and
// first name. Every opening makes a new window, which reads the file anew.

#include "desktop/ui/fenetres.h"
#include "notes/ui/fencarnet.h"

class FenAdresses : public FenCarnet
{
    Q_OBJECT
public:
    explicit FenAdresses(QWidget* parent = nullptr);

public slots:
    void SelectionAdresse(int index) { Selection(index); }
    void NouvelleAdresse() { Nouveau(); }
    void EnregistrerAdresse() { EnregistrerFormulaire(); }
    void EnregistrerCarnetAdresses() { EnregistrerCarnet(); }
    void SupprimerAdresse() { Supprimer(); }
    // Opens the "Site Internet" field's address, as typed, in an internet
    // window.
    void AllerSiteInternet();
};

namespace bureau {
// A record of kind "adresses" opens an address book in the middle of the
// screen; nothing else in it counts.
void LireAdresses();
} // namespace bureau

bureau::InscriptionFenetre InscriptionAdresses();
