#!/usr/bin/env python3
"""Writes the table of HTML's named character references
(src/modules/nomscaracteres.cpp) from the web standard's own list, which
Python's standard library carries as html.entities.html5, or checks that
the table in the repository still follows from it.

    scripts/generer-references.py [--check]

The table holds each name once, without its ';', in byte order so that the
program looks a name up by halving: its one or two code points, and whether
the engine also reads it without its ';' (the names of HTML 2 and 3.2,
"&eacute", "&amp", "&nbsp").

Python standard library only.
"""

import argparse
import html.entities
import os
import sys

RACINE = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
TABLE = os.path.join(RACINE, "src", "modules", "nomscaracteres.cpp")

ENTETE = """\
// HTML's named character references, as the web engine reads them: each
// name without its ';', in byte order, its code points (a second one for
// the few names that stand for two, 0 otherwise) and whether the engine
// also reads it without its ';'.
//
// Written by scripts/generer-references.py from the web standard's list:
// run it again rather than editing this file (scripts/generer-references.py
// --check tells whether the two agree).

#include "modules/nomscaracteres.h"

namespace balisage {

const NomCaractere nomsCaracteres[] = {
"""

PIED = """\
};

const int nombreNomsCaracteres = int(sizeof(nomsCaracteres) / sizeof(nomsCaracteres[0]));

} // namespace balisage
"""


def Table():
    noms = {}
    for cle, valeur in html.entities.html5.items():
        nom = cle.rstrip(";")
        codes = [ord(c) for c in valeur]
        if len(codes) > 2:
            sys.exit("a name of more than two code points: " + cle)
        avant = noms.get(nom)
        if avant is not None and avant[0] != codes:
            sys.exit("a name that stands for two things: " + nom)
        sans = not cle.endswith(";") or (avant is not None and avant[1])
        noms[nom] = (codes, sans)
    lignes = []
    for nom in sorted(noms, key=lambda n: n.encode("ascii")):
        codes, sans = noms[nom]
        second = codes[1] if len(codes) > 1 else 0
        lignes.append('    {"%s", {0x%X, 0x%X}, %s},\n' % (nom, codes[0], second, "true" if sans else "false"))
    return ENTETE + "".join(lignes) + PIED


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="only tell whether the table follows from the list")
    args = parser.parse_args()
    texte = Table()
    if args.check:
        with open(TABLE, encoding="utf-8") as f:
            if f.read() != texte:
                sys.exit(TABLE + " does not follow from the list: run scripts/generer-references.py")
        return
    with open(TABLE, "w", encoding="utf-8") as f:
        f.write(texte)


if __name__ == "__main__":
    main()
