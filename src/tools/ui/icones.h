#pragma once
// The icons of the tool bars and menus, from the images folder of the
// resources. Several images are grey by design, so the toolkit's own
// disabled rendering (greyed) can hardly be told from them: a disabled
// entry shows its image faded instead.

#include <QIcon>
#include <QString>

// resDir/images/`nom`, with a faded image for the disabled state.
QIcon IconeImage(const QString& nom);
// The faded form of a pixmap: grey, at a third of its opacity.
QPixmap ImageDesactivee(const QPixmap& image);
