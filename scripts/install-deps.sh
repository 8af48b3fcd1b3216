#!/bin/sh
# Installs the Debian 12 packages needed to build, run and test Verbarium 3.
# Only what is missing is installed; apt-get runs through sudo when not root.
# The fonts draw every character of the shipped modules and pages: DejaVu
# their Latin, Greek and Hebrew letters and signs, Ezra SIL the Hebrew
# accents of the World English Bible's notes, which no other font has.
# Openbox and xdotool let the keyboard tests show the dialogs under a real
# window manager on their own Xvfb display and type into them.
set -e
PACKAGES="cmake ninja-build g++ pkg-config python3
qtbase5-dev qtmultimedia5-dev libqt5webkit5-dev qttranslations5-l10n
libqt5multimedia5-plugins gstreamer1.0-plugins-good libgstreamer1.0-dev
xvfb xauth
openbox xdotool
fonts-dejavu-core fonts-sil-ezra
fonts-liberation2 fonts-crosextra-carlito fonts-crosextra-caladea
libsword-utils sword-text-kjv sword-text-web sword-text-sparv
sword-comm-scofield sword-comm-tdavid sword-dict-naves
sword-dict-strongs-hebrew sword-dict-strongs-greek"

missing=""
for p in $PACKAGES; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done
[ -z "$missing" ] && exit 0

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
echo "Installing:$missing"
$SUDO apt-get update
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends $missing
