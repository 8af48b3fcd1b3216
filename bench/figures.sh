#!/bin/sh
# Measures again every figure of the README's "Figures" section, in the
# order of its tables. Run it from the project folder after a full build
# (scripts/build.sh), on a quiet machine: the times are the benchmarks' own
# medians, which a busy machine moves; the instruction counts (valgrind's
# callgrind) and the page faults do not depend on the load. Prints each
# benchmark's output under its name, then each count. Nothing is written
# into the bundle: the export runs from a folder of its own, as
# bench_export runs it, and the pages go to a temporary folder.
# Needs valgrind, xvfb-run and /usr/bin/time (Debian: valgrind, xvfb, time).
# A bench that fails is said, and the others run all the same.
set -u
cd "$(dirname "$0")/.." || exit 1
B=build/bench
V=build/bundle/bin/vmdev
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT INT TERM
export QT_QPA_PLATFORM=offscreen

titre() {
    printf '\n== %s\n' "$*"
}

# COMMAND...: runs it, or says that it failed.
lancer() {
    "$@" || printf 'FAILED (exit %s): %s\n' "$?" "$*"
}

# NAME COMMAND...: COMMAND run once under callgrind into $T/NAME.out; prints
# its total of instructions.
compter() {
    nom=$1
    shift
    if ! valgrind --tool=callgrind --callgrind-out-file="$T/$nom.out" "$@" >/dev/null 2>"$T/$nom.err"; then
        printf 'FAILED: %s\n' "$*"
        tail -n 5 "$T/$nom.err"
        return 0
    fi
    printf '%s: %s instructions\n' "$*" "$(callgrind_annotate "$T/$nom.out" | awk '/PROGRAM TOTALS/ {print $1}')"
}

# NAME PATTERN: the inclusive count of the functions named PATTERN in the
# callgrind run NAME.
part() {
    printf 'of which %s:\n' "$2"
    callgrind_annotate --inclusive=yes "$T/$1.out" | grep -E "$2" | head -3
}

# FORMAT COMMAND...: the median of five runs of /usr/bin/time -f FORMAT.
mediane_time() {
    format=$1
    shift
    for k in 1 2 3 4 5; do
        /usr/bin/time -f "$format" -o "$T/time" "$@" >/dev/null 2>&1
        tail -n 1 "$T/time"
    done | sort -n | sed -n 3p
}

titre bench_compile
lancer "$B/bench_compile"
compter kjv "$B/bench_compile" --once build/modules/KJV
part kjv 'TexteHorsUtf8|PremierOctetHorsUtf8'
compter mar "$B/bench_compile" --once build/modules/MAR
part mar 'TexteHorsUtf8|PremierOctetHorsUtf8'
part kjv 'PagesModule::Lire'
for bible in WEB RVA DBY CRA; do
    compter "$bible" "$B/bench_compile" --once "build/modules/$bible"
done
for commentaire in SCO TDA STR; do
    compter "$commentaire" "$B/bench_compile" --once --type=2 "build/modules/$commentaire"
done
compter strong-liens "$B/bench_compile" --liens=strong --once
compter glossaire-liens "$B/bench_compile" --liens=glossaire --once
compter nave-liens "$B/bench_compile" --liens=nave --once
compter introductions-20000 "$B/bench_compile" --introductions=20000 --once
compter introductions-80000 "$B/bench_compile" --introductions=80000 --once
compter avalees-5000 "$B/bench_compile" --avalees=5000 --once
compter avalees-20000 "$B/bench_compile" --avalees=20000 --once

titre bench_lecture
lancer "$B/bench_lecture"
compter lecture "$B/bench_lecture" --once
lancer "$B/bench_lecture" --imbrication
compter imbrication "$B/bench_lecture" --imbrication --once

titre bench_images
lancer "$B/bench_images"
compter images "$B/bench_images" --once

titre bench_pages
lancer "$B/bench_pages"
printf 'page faults of the whole bench (median of 5): %s\n' "$(mediane_time %R "$B/bench_pages")"
compter strong "$V" page commentary KJV STR GEN 1 "$T/page.html"
compter entree "$V" page commentary-entry STR GEN1.1 "$T/page.html"

titre bench_recherche
lancer "$B/bench_recherche"

titre bench_recherche_livre
lancer "$B/bench_recherche_livre"
# Each search alone, without the start-up.
for ligne in word prefix verb phrase "elided word" "notes 2000" "notes 4000" "notes 8000"; do
    compter "livre-$(echo "$ligne" | tr ' ' -)" --toggle-collect='find::RechercherLivre*' \
        "$B/bench_recherche_livre" --once "$ligne"
done

titre bench_export
lancer "$B/bench_export"
mkdir -p "$T/export/bin" "$T/export/Resources/bibles"
cp "$V" "$T/export/bin/vmdev"
ln -s "$(pwd)/build/bundle/Resources/bibles/KJV.xml" "$T/export/Resources/bibles/KJV.xml"
compter export "$T/export/bin/vmdev" tool export KJV
part export MarqueursEnTete
compter titres "$V" titles MAR
compter check "$V" tool check MAR
compter tobie "$V" page chapter KJV TOB 1 "$T/page.html"

titre bench_demarrage
lancer env -u QT_QPA_PLATFORM xvfb-run -a -s "-screen 0 1600x1000x24" "$B/bench_demarrage"

titre bench_resultats
compter resultats "$B/bench_resultats" --once

titre bench_ui_resultats
lancer "$B/bench_ui_resultats"

titre bench_ui_bureaux
lancer "$B/bench_ui_bureaux"

titre bench_ui_imbrication
lancer "$B/bench_ui_imbrication"

titre bench_ui_pas
lancer "$B/bench_ui_pas"

titre bench_ui_pages
lancer "$B/bench_ui_pages"

titre bench_ui_elements
lancer "$B/bench_ui_elements"

titre bench_ui_disponibilites
lancer "$B/bench_ui_disponibilites"

titre bench_entrees
lancer "$B/bench_entrees"
compter entrees "$B/bench_entrees" --once
part entrees 'find::CleDictionnaire\(QString const&\) \['
