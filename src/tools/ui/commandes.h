#pragma once
// The "Outil" menu commands of the authoring tools, named after the main
// window's slots that run them.

#include <QString>
#include <QStringList>

class QWidget;

namespace outils {
namespace ui {

// "CalculerVersification", "ConversionXMLVersHTML", "ConversionCommentaire",
// "RechercherXMLHTML", "RemplacerXMLHTML", "GenererLiens",
// "GenererLiensStrong", "ExporterHTML", "ConversionXHTML".
QStringList CommandesOutils();
// Runs one of them: a tool dialog opens centred over `principale`, the other
// commands run at once.
void LancerOutil(const QString& commande, QWidget* principale);

// Asks for a source page and for the file to write, then writes the page
// with its Strong numbers linked. Reports nothing.
void CommandeGenererLiensStrong();
// Asks for one XHTML page and converts every XHTML page of its folder.
void CommandeConversionXHTML();
// Exports the current version as HTML.
void CommandeExporterHTML();

} // namespace ui
} // namespace outils
