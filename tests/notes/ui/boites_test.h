#pragma once
// The message boxes and questions of the note windows, caught: every text
// shown is kept, every question kept and answered with `reponse`.

#include "runtime/messages.h"

#include <QString>
#include <QStringList>

struct BoitesTest {
    QStringList messages;
    QStringList questions;
    bool reponse = false;

    void InstallerBoites()
    {
        outils::InstallerGestionnaireMessage([this](const QString& t) { messages << t; });
        outils::InstallerGestionnaireQuestion([this](const QString& t) {
            questions << t;
            return reponse;
        });
    }
    void ViderBoites()
    {
        messages.clear();
        questions.clear();
        reponse = false;
    }
};
