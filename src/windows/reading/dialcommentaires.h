#pragma once
// "Commentaires disponibles", the popup a click on a verse number opens:
// copy the verse or its chapter, open a reference window from the verse or
// on the chapter, edit or show the verse's personal note, mark the verse in
// one of seven colours or remove its mark, and open the entry of every
// installed commentary that covers the verse. Every button does its action
// and closes the popup. A button whose window does not exist yet is shown
// disabled.

#include <QWidget>

class QPushButton;

class DialCommentaires : public QWidget
{
    Q_OBJECT
public:
    // `disponibles`: 30 entries, entry c (1-29) true when commentary c is
    // installed and covers the verse.
    DialCommentaires(int version, int livre, int chapitre, int verset, const bool* disponibles);

    // The button of commentary c, null when it has none.
    QPushButton* BoutonCommentaire(int commentaire) const;
    // The button with that text, null when absent.
    QPushButton* Bouton(const QString& texte) const;

    // Opens the entry of `commentaire` for the verse.
    void SelectionCommentaire(int commentaire);

public slots:
    void CopierVerset();
    void CopierChapitre();
    void AfficherVersetsSuivants();
    void AfficherChapitre();
    void NotePersonnelle();
    void NotePersonnelleHTML();
    void MarquerJaune();
    void MarquerRouge();
    void MarquerVert();
    void MarquerBleu();
    void MarquerOrange();
    void MarquerViolet();
    void MarquerGris();
    void Demarquer();

private:
    void Marquer(const QString& marque);
    QByteArray Reference(bool avecVerset, bool suite) const;

    int version;
    int livre;
    int chapitre;
    int verset;
    QPushButton* boutonsCommentaires[30] = {};
};
