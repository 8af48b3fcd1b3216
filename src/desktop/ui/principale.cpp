/*
 * Keeps the one main-window pointer that Installer sets and Retirer clears, so code without the
 * main window's class can reach it; the free functions do nothing or give null while it is null.
 */
#include "desktop/ui/principale.h"

namespace bureau {

namespace {

Principale* instance = nullptr;

} // namespace

Principale* Principale::Instance()
{
    return instance;
}

void Principale::Installer(Principale* principale)
{
    instance = principale;
}

void Principale::Retirer(Principale* principale)
{
    if (instance == principale)
        instance = nullptr;
}

QWidget* FenetrePrincipale()
{
    return instance ? instance->Fenetre() : nullptr;
}

void MettreAJourListeFenetres(bool nouvelle)
{
    if (instance)
        instance->UpdateWindows(nouvelle);
}

} // namespace bureau
