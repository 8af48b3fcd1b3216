#pragma once
// Test helper: printing a reading window, its print dialog answered
// instead of the user, its page printed into a PDF file.

#include "windows/reading/fenlecture.h"

#include <QApplication>
#include <QFile>
#include <QPrintDialog>
#include <QPrinter>
#include <QTimer>

#include <functional>

// The title of the print dialog that `imprimer` brings up; the dialog is
// cancelled. Empty when no print dialog came up.
inline QString TitreDialogueImpression(const std::function<void()>& imprimer)
{
    QString titre;
    QTimer::singleShot(0, [&titre] {
        if (auto* dialogue = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
            titre = dialogue->windowTitle();
            dialogue->reject();
        }
    });
    imprimer();
    return titre;
}

// The window's page printed into the PDF file `pdf`: the file's bytes.
inline QByteArray ImprimerEnPdf(FenLecture* fenetre, const QString& pdf)
{
    QPrinter imprimante(QPrinter::ScreenResolution);
    imprimante.setOutputFormat(QPrinter::PdfFormat);
    imprimante.setOutputFileName(pdf);
    fenetre->ImprimerSur(&imprimante);
    QFile fichier(pdf);
    return fichier.open(QIODevice::ReadOnly) ? fichier.readAll() : QByteArray();
}
