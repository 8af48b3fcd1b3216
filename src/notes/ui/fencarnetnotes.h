#pragma once
// "Carnet de notes": free-text notes filed under an identifier, in
// "Notes.js" of the user data folder, kept in the order of their
// identifiers. The address book's twin with two fields and no web site.

#include "desktop/ui/fenetres.h"
#include "notes/ui/fencarnet.h"

class FenCarnetNotes : public FenCarnet
{
    Q_OBJECT
public:
    explicit FenCarnetNotes(QWidget* parent = nullptr);

public slots:
    void SelectionNote(int index) { Selection(index); }
    void NouvelleNote() { Nouveau(); }
    void EnregistrerNote() { EnregistrerFormulaire(); }
    void EnregistrerCarnetNotes() { EnregistrerCarnet(); }
    void SupprimerNote() { Supprimer(); }
};

bureau::InscriptionFenetre InscriptionCarnetNotes();
