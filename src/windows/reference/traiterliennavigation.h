#pragma once
// The link handler of the windows that browse with back and forward (the
// navigation and glossary windows, the note preview): dictionary,
// commentary and glossary entries are composed into a new page of the
// clicked window and recorded in its history. The caller hands anything
// else to TraiterLien, which opens outside addresses in the internet window
// (these windows show local pages only), then loads what neither handles.

#include "windows/reference/core/historique.h"

#include <QUrl>

class QWebView;

// True when the link was an entry link, even one that showed nothing;
// false, nothing changed, for any other link.
bool TraiterLienNavigation(const QUrl& url, QWebView* vue, navigation::Historique& historique);
