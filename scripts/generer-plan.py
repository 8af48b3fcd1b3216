#!/usr/bin/env python3
"""Writes the table of the one-year reading plan (src/library/plan_table.cpp)
from the rules of its four columns, or checks that the table in the
repository still follows from them.

    scripts/generer-plan.py [--check] [--stats] [--bible KJV.xml] [--vmdev vmdev]

The rules are the data below: the books in reading order with the days each
one takes, the rows that stand as they are, the days that begin on the verse
where the previous day ended, the two passes through the Psalms with the
psalms read in parts, the days on which each chapter of Proverbs begins, and
the choices that shape the other days (long chapters read alone or in part,
the units of the Proverbs discourses). Between the days so fixed, the days
of a book share its verses evenly.

Verses are counted as the book model counts them (src/model/livres_tables.cpp),
so that a day begins with the verse after the previous day's last verse as
the program understands it. The King James Version's own numbering counts
a few chapters otherwise: outside the rows that stand as they are, a day
never ends on a verse after which the model and that numbering (the text
given with --bible, the bundle's King James Version by default, with the
counts of NUMEROTATION_ANGLAISE) would go on differently, so that every
boundary is a verse of both.

Python standard library only; vmdev unpacks the Bible.
"""

import argparse
import os
import re
import subprocess
import sys
import tempfile

RACINE = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
TABLE = os.path.join(RACINE, "src", "library", "plan_table.cpp")
MODELE = os.path.join(RACINE, "src", "model", "livres_tables.cpp")

JOURS = 365

# ---- Old Testament -----------------------------------------------------------

# The books in reading order with their first and last day.
ANCIEN = [
    ("GEN", 1, 25), ("EXO", 26, 46), ("LEV", 47, 62), ("NUM", 63, 81), ("DEU", 82, 99),
    ("JOS", 100, 112), ("JDG", 113, 125), ("1SA", 126, 140), ("2SA", 141, 155),
    ("1KI", 156, 170), ("2KI", 171, 184), ("ISA", 185, 209), ("JER", 210, 235),
    ("EZK", 236, 259), ("HOS", 260, 263), ("JOL", 264, 264), ("AMO", 265, 267),
    ("OBA", 268, 268), ("JON", 269, 269), ("MIC", 270, 271), ("NAM", 272, 272),
    ("HAB", 273, 273), ("ZEP", 274, 274), ("HAG", 275, 275), ("ZEC", 276, 284),
    ("MAL", 285, 286), ("JOB", 287, 298), ("RUT", 299, 299), ("SNG", 300, 301),
    ("ECC", 302, 305), ("LAM", 306, 308), ("EST", 309, 311), ("DAN", 312, 321),
    ("EZR", 322, 326), ("NEH", 327, 334), ("1CH", 335, 349), ("2CH", 350, 365),
]
# Books read up to a chapter: their later chapters in the model are not read.
DERNIER_CHAPITRE = {"EST": 10, "DAN": 12}

# Rows that stand as they are. Day 76 was laid out in a numbering that ends
# Numbers 25 with a 19th verse, the words that the French Bibles count as
# the beginning of 26.1: it begins at 26.1, the verse after day 75's last,
# and keeps the form of a range across chapters. Day 327 ended at a 21st
# verse of Nehemiah 2, which has 20 in every Bible: it ends at 2.20, so
# that its heading names no verse that is not there.
FIXES_ANCIEN = {
    1: "GEN1-2", 2: "GEN3-4", 8: "GEN18.16-19.38", 25: "GEN50", 35: "EXO20.1-21.17",
    59: "LEV22.26-24.9", 60: "LEV24.10-25.54", 76: "NUM26.1-26.51", 121: "JDG13.1-14.20",
    142: "2SA3.1-3.39", 183: "2KI22.3-23.30", 184: "2KI23.31-25.30", 268: "OBA1",
    274: "ZEP1-3", 300: "SNG1.1-5.1", 327: "NEH1.1-2.20", 331: "NEH7.72-9.5",
    364: "2CH33.14-34.33", 365: "2CH35.1-36.23",
}
# Days that begin with the verse on which the previous day ended.
REPRISES_ANCIEN = {
    11: "GEN24.54", 21: "GEN42.24", 127: "1SA3.1", 152: "2SA19.9", 229: "JER38.28",
    320: "DAN11.2", 331: "NEH7.72", 332: "NEH9.5", 340: "1CH9.1", 355: "2CH13.23",
}
# Chosen rows: the long chapters read alone on their day (NUM7, JOS15,
# 1SA17, 1KI8, EZK16, LAM3), the three days of Lamentations, and the days
# that read one long chapter in part.
CHOIX_ANCIEN = {
    13: "GEN27.1-40", 19: "GEN41.1-45", 31: "EXO12.1-42", 53: "LEV13.1-46",
    63: "NUM1.1-46", 67: "NUM7", 80: "NUM33.1-49", 84: "DEU4.1-40", 95: "DEU28.1-44",
    98: "DEU32.1-47", 107: "JOS15", 109: "JOS19.10-48", 118: "JDG9.22-57",
    132: "1SA14.1-46", 134: "1SA17", 138: "1SA25.2-44", 147: "2SA12.1-12.31",
    152: "2SA19.9-40", 156: "1KI1.1-40", 160: "1KI7.13-51", 161: "1KI8", 168: "1KI18.1-40",
    172: "2KI4.8-44", 180: "2KI17.1-23", 234: "JER51.1-58", 242: "EZK16",
    246: "EZK23.1-35", 256: "EZK40.5-49", 306: "LAM1-2", 307: "LAM3", 308: "LAM4-5",
    313: "DAN2.24-49", 320: "DAN11.2-35", 330: "NEH7.4-72", 344: "1CH16.7-36",
    349: "1CH29.10-30", 352: "2CH6.12-42", 357: "2CH20.1-30",
}
# Chosen last verses of days whose first verse follows from the day before.
FINS_ANCIEN = {47: "LEV4.12", 73: "NUM22.20", 74: "NUM23.12", 262: "HOS11.7", 340: "1CH11.9"}
# Days that read two whole chapters written as a range of verses, like the
# next day's "2SA3.1-3.39".
PASSAGES_ANCIEN = {141}

# ---- New Testament -----------------------------------------------------------

NOUVEAU = [
    ("MRK", 1, 26), ("1PE", 27, 31), ("2PE", 32, 34), ("JUD", 35, 35), ("MAT", 36, 80),
    ("HEB", 81, 98), ("JAS", 99, 103), ("LUK", 104, 151), ("ROM", 152, 174),
    ("GAL", 175, 182), ("ACT", 183, 221), ("1CO", 222, 243), ("2CO", 244, 262),
    ("EPH", 263, 269), ("PHP", 270, 274), ("COL", 275, 279), ("1TH", 280, 283),
    ("2TH", 284, 286), ("1TI", 287, 292), ("2TI", 293, 296), ("TIT", 297, 299),
    ("PHM", 300, 300), ("JHN", 301, 334), ("1JN", 335, 340), ("2JN", 341, 341),
    ("3JN", 342, 342), ("REV", 343, 365),
]
FIXES_NOUVEAU = {
    1: "MRK1.1-28", 2: "MRK1.29-2.12", 25: "MRK15", 35: "JUD1", 59: "MAT15.29-16.12",
    60: "MAT16.13-17.13", 121: "LUK8.40-9.6", 142: "LUK20.1-26", 183: "ACT1.1-26",
    184: "ACT2.1-41", 212: "ACT21.17-40", 213: "ACT21.37-22.16", 268: "EPH5.1-33",
    274: "PHP4.2-23", 300: "PHM1-25", 331: "JHN18.28-19.16", 364: "REV21.9-22.5",
    365: "REV22.6-21",
}
REPRISES_NOUVEAU = {292: "1TI6.2", 328: "JHN16.4", 332: "JHN19.16"}
CHOIX_NOUVEAU = {}
FINS_NOUVEAU = {181: "GAL5.24"}

# How the days between fixed days find their ends. A day ends on the
# verse that gives it its even share, or on a chapter end within a fraction
# of that share from it (the first number); a day that begins a chapter
# ends with it only within the second fraction, and never reads whole
# chapters beyond it. The Old Testament reads about two chapters a day and
# ends where its share ends; the New Testament reads less than a chapter a
# day and keeps to the chapter ends.
ACCROCHAGE_ANCIEN = (0, 0)
ACCROCHAGE_NOUVEAU = (0.4, 0.2)

# ---- Psalms --------------------------------------------------------------------

# Psalms read in parts: the verses of each part.
PARTIES_PSAUMES = {
    9: [(1, 13), (14, 21)], 10: [(1, 11), (12, 18)], 18: [(1, 20), (21, 35), (36, 51)],
    22: [(1, 19), (20, 32)], 25: [(1, 15), (16, 22)], 27: [(1, 6), (7, 14)],
    31: [(1, 9), (10, 21), (22, 25)], 33: [(1, 12), (13, 22)], 34: [(1, 11), (12, 23)],
    35: [(1, 16), (17, 28)], 37: [(1, 11), (12, 26), (27, 40)], 40: [(1, 12), (13, 18)],
    44: [(1, 9), (10, 27)], 68: [(1, 19), (20, 36)], 69: [(1, 13), (14, 37)],
    78: [(1, 11), (12, 39), (40, 53), (54, 72)],
    119: [(1 + 16 * k, 16 * (k + 1)) for k in range(11)],
}
# Psalm 89 in the first pass, then in the second.
PSAUME_89 = ([(1, 19), (20, 38), (39, 53)], [(1, 30), (31, 53)])
# Whole psalms written with their verses in the second pass.
PSAUMES_EN_VERSETS = {26: 12, 120: 7}

# ---- Proverbs ------------------------------------------------------------------

# The day on which each chapter begins; chapters 14 and 29 begin within
# the day that ends the chapter before them.
DEBUTS_PROVERBES = [1, 6, 12, 26, 36, 43, 50, 53, 57, 61, 79, 95, 109, 121, 139, 155, 170,
                    184, 196, 210, 226, 242, 255, 265, 277, 293, 304, 317, 331, 345, 360]
CHAPITRES_A_CHEVAL = {13, 28}
FIXES_PROVERBES = {
    1: "PRO1.1-6", 2: "PRO1.7", 25: "PRO3.33-35", 35: "PRO4.26-27", 52: "PRO7.6-27",
    59: "PRO9.10-12", 60: "PRO9.13-18", 121: "PRO13.25-14.1", 142: "PRO15.7-8",
    183: "PRO17.27-28", 184: "PRO18.1-2", 268: "PRO24.8-10", 274: "PRO24.23-26",
    300: "PRO26.20-21", 331: "PRO28.28-29.1", 364: "PRO31.13-24", 365: "PRO31.25-31",
}
# The portions (verse counts in day order) of a run of days between fixed
# days, by chapter and first day of the run, where they follow the sense
# rather than an even share: the discourses of chapters 1 to 9 read by their
# units, a saying read alone on its day. The other runs share evenly.
PORTIONS_PROVERBES = {
    (1, 3): [12, 8, 6],
    (2, 6): [5, 3, 3, 4, 4, 3],
    (3, 12): [4, 2, 2, 2, 2, 6, 2, 4, 2, 2, 2, 1, 1],
    (4, 26): [4, 5, 4, 4, 2, 3, 1, 1, 1],
    (5, 36): [6, 8, 3, 2, 1, 1, 2],
    (6, 43): [5, 6, 4, 4, 5, 5, 6],
    (8, 53): [11, 10, 10, 5],
    (9, 57): [6, 3],
    (16, 155): [2, 1, 2, 2, 2, 6, 2, 2, 2, 2, 2, 2, 2, 2, 2],
    (22, 242): [2, 2, 2, 2, 2, 2, 2, 2, 5, 2, 2, 2, 2],
    (23, 255): [3, 2, 3, 4, 2, 4, 3, 4, 3, 7],
    (24, 265): [2, 2, 3],
    (24, 269): [2, 2, 2, 2, 4],
    (24, 275): [3, 5],
    (26, 293): [3, 2, 4, 3, 4, 1, 2],
    (31, 360): [3, 4, 2, 3],
}


# ---- Verse counts --------------------------------------------------------------

def versets_modele():
    """Verse counts per chapter of the book model, by book code."""
    with open(MODELE, encoding="utf-8") as f:
        texte = f.read()
    comptes = {}
    for m in re.finditer(r'\{"(\w{3})", "[^"]*",\s*((?:"[\d ]*"\s*)+)\}', texte):
        nombres = " ".join(re.findall(r'"([\d ]*)"', m.group(2))).split()
        comptes[m.group(1)] = [int(n) for n in nombres]
    if len(comptes) != 74:
        sys.exit("cannot read the verse counts of %s" % MODELE)
    return comptes


# The verse counts of the chapters that the King James Version's own
# numbering counts otherwise than the model, on which the plan was laid out
# (Joel and Malachi aside, which the shipped texts already numbered as the
# model). The shipped texts now number every chapter as the model does but
# Daniel 3; the plan keeps its days, whose every boundary is a verse of both
# numberings, so that a reader of a text in the other numbering finds them.
NUMEROTATION_ANGLAISE = {
    ("GEN", 31): 55, ("GEN", 32): 32, ("EXO", 7): 25, ("EXO", 8): 32, ("EXO", 21): 36, ("EXO", 22): 31,
    ("LEV", 5): 19, ("LEV", 6): 30, ("NUM", 16): 50, ("NUM", 17): 13, ("NUM", 29): 40, ("NUM", 30): 16,
    ("DEU", 12): 32, ("DEU", 13): 18, ("DEU", 22): 30, ("DEU", 23): 25, ("DEU", 28): 68, ("DEU", 29): 29,
    ("1SA", 21): 15, ("1SA", 23): 29, ("1SA", 24): 22, ("2SA", 18): 33, ("2SA", 19): 43, ("1KI", 4): 34,
    ("1KI", 5): 18, ("1KI", 22): 53, ("2KI", 11): 21, ("2KI", 12): 21, ("1CH", 5): 26, ("1CH", 6): 81,
    ("1CH", 12): 40, ("2CH", 1): 17, ("2CH", 2): 18, ("2CH", 13): 22, ("2CH", 14): 15, ("NEH", 3): 32,
    ("NEH", 4): 23, ("NEH", 7): 73, ("NEH", 9): 38, ("NEH", 10): 39, ("JOB", 40): 24, ("JOB", 41): 34,
    ("PSA", 3): 8, ("PSA", 4): 8, ("PSA", 5): 12, ("PSA", 6): 10, ("PSA", 7): 17, ("PSA", 8): 9,
    ("PSA", 9): 20, ("PSA", 12): 8, ("PSA", 18): 50, ("PSA", 19): 14, ("PSA", 20): 9, ("PSA", 21): 13,
    ("PSA", 22): 31, ("PSA", 30): 12, ("PSA", 31): 24, ("PSA", 34): 22, ("PSA", 36): 12, ("PSA", 38): 22,
    ("PSA", 39): 13, ("PSA", 40): 17, ("PSA", 41): 13, ("PSA", 42): 11, ("PSA", 44): 26, ("PSA", 45): 17,
    ("PSA", 46): 11, ("PSA", 47): 9, ("PSA", 48): 14, ("PSA", 49): 20, ("PSA", 51): 19, ("PSA", 52): 9,
    ("PSA", 53): 6, ("PSA", 54): 7, ("PSA", 55): 23, ("PSA", 56): 13, ("PSA", 57): 11, ("PSA", 58): 11,
    ("PSA", 59): 17, ("PSA", 60): 12, ("PSA", 61): 8, ("PSA", 62): 12, ("PSA", 63): 11, ("PSA", 64): 10,
    ("PSA", 65): 13, ("PSA", 67): 7, ("PSA", 68): 35, ("PSA", 69): 36, ("PSA", 70): 5, ("PSA", 75): 10,
    ("PSA", 76): 12, ("PSA", 77): 20, ("PSA", 80): 19, ("PSA", 81): 16, ("PSA", 83): 18, ("PSA", 84): 12,
    ("PSA", 85): 13, ("PSA", 88): 18, ("PSA", 89): 52, ("PSA", 92): 15, ("PSA", 102): 28, ("PSA", 108): 13,
    ("PSA", 140): 13, ("PSA", 142): 7, ("ECC", 4): 16, ("ECC", 5): 20, ("SNG", 6): 13, ("SNG", 7): 13,
    ("ISA", 8): 22, ("ISA", 9): 21, ("ISA", 64): 12, ("JER", 8): 22, ("JER", 9): 26, ("EZK", 20): 49,
    ("EZK", 21): 32, ("DAN", 3): 30, ("DAN", 4): 37, ("DAN", 5): 31, ("DAN", 6): 28, ("HOS", 1): 11,
    ("HOS", 2): 23, ("HOS", 11): 12, ("HOS", 12): 14, ("HOS", 13): 16, ("HOS", 14): 9, ("JON", 1): 17,
    ("JON", 2): 10, ("MIC", 4): 13, ("MIC", 5): 15, ("NAM", 1): 15, ("NAM", 2): 13, ("ZEC", 1): 21,
    ("ZEC", 2): 13, ("ACT", 19): 41, ("2CO", 13): 14, ("3JN", 1): 14, ("REV", 12): 17,
}


def versets_bible(conteneur, vmdev):
    """Verse counts per (book, chapter) of a compiled Bible: the verse
    markers of each chapter entry, unpacked with vmdev."""
    with tempfile.TemporaryDirectory() as dossier:
        sortie = os.path.join(dossier, "bible")
        subprocess.run([vmdev, "unpack", conteneur, sortie], check=True, stdout=subprocess.DEVNULL)
        comptes = {}
        for livre in os.listdir(sortie):
            chemin = os.path.join(sortie, livre)
            if not os.path.isdir(chemin):
                continue
            for nom in os.listdir(chemin):
                m = re.match(r"(\d{3})\.html$", nom)
                if m:
                    with open(os.path.join(chemin, nom), "rb") as f:
                        comptes[(livre, int(m.group(1)))] = f.read().count(b"<v/>")
    if not comptes:
        sys.exit("no chapter in %s" % conteneur)
    return comptes


# ---- Books of the Old and New Testament columns --------------------------------

class Livre:
    """One book as the plan reads it: its chapters with the model's verse
    counts, and the verse counts of the shipped text."""

    def __init__(self, code, modele, bible):
        self.code = code
        n = DERNIER_CHAPITRE.get(code, len(modele[code]))
        self.versets = modele[code][:n]
        self.bible = [bible.get((code, c), 0) for c in range(1, n + 1)]
        self.positions = [(c, v) for c, nv in enumerate(self.versets, 1) for v in range(1, nv + 1)]
        self.index = {p: i for i, p in enumerate(self.positions)}
        # Weight of the verses before each position: a verse that the
        # shipped text lacks weighs nothing.
        self.cumul = [0]
        for c, v in self.positions:
            self.cumul.append(self.cumul[-1] + (1 if v <= self.bible[c - 1] else 0))

    def fin_chapitre(self, i):
        c, v = self.positions[i]
        return v == self.versets[c - 1]

    def fin_permise(self, i):
        """A day may end on position i: the next verse is then the same in
        the model and in the shipped text."""
        c, v = self.positions[i]
        modele, bible = self.versets[c - 1], self.bible[c - 1]
        if v == modele:
            return modele == bible
        return v < min(modele, bible)

    def point(self, reference):
        c, v = reference[len(self.code):].split(".")
        return self.index[(int(c), int(v))]

    def bornes(self, reference):
        """First and last position that a reference of the book reads. A
        verse beyond the model's chapter names a verse that no Bible
        holds: as a first verse the passage reader would give the whole
        chapter before in its place, as a last one the day's heading would
        name it."""
        reste = reference[len(self.code):]
        if "." not in reste:
            c1, _, c2 = reste.partition("-")
            c1 = int(c1)
            c2 = min(int(c2) if c2 else c1, len(self.versets))
            debut, fin = (c1, 1), (c2, self.versets[c2 - 1])
        else:
            gauche, _, droite = reste.partition("-")
            c, v = (int(x) for x in gauche.split("."))
            debut = (c, v)
            if not droite:
                fin = debut
            elif "." in droite:
                fin = tuple(int(x) for x in droite.split("."))
            else:
                fin = (c, int(droite))
        if debut not in self.index:
            sys.exit("%s begins after the last verse of its chapter" % reference)
        if fin not in self.index:
            sys.exit("%s ends after the last verse of its chapter" % reference)
        return self.index[debut], self.index[fin]

    def ecrire(self, debut, fin, forme_chapitre):
        """The reference of positions debut..fin. A whole chapter is
        written by its number, or as "C.1-N" ("versets") or "C.1-C.N"
        ("passage") as `forme_chapitre` asks; whole chapters in a row as
        "C-D" unless it asks for "passage"."""
        (c1, v1), (c2, v2) = self.positions[debut], self.positions[fin]
        entier = v1 == 1 and v2 == self.versets[c2 - 1]
        if c1 == c2:
            if entier and forme_chapitre == "passage":
                return "%s%d.1-%d.%d" % (self.code, c1, c1, v2)
            if entier and forme_chapitre == "versets":
                return "%s%d.1-%d" % (self.code, c1, v2)
            if entier:
                return "%s%d" % (self.code, c1)
            if v1 == v2:
                return "%s%d.%d" % (self.code, c1, v1)
            return "%s%d.%d-%d" % (self.code, c1, v1, v2)
        if entier and forme_chapitre != "passage":
            return "%s%d-%d" % (self.code, c1, c2)
        return "%s%d.%d-%d.%d" % (self.code, c1, v1, c2, v2)


def choisir_fin(livre, part, avant, limite, accrochage):
    """The position of a day's last verse, after `avant` and not after
    `limite`: the allowed end nearest to the day's share `part`, or a
    chapter end near enough to it."""
    fraction, fraction_entier = accrochage
    debut = avant + 1
    poids = livre.cumul[debut] + part
    permises = [i for i in range(debut, limite + 1) if livre.fin_permise(i)]
    if not permises:
        sys.exit("%s: no allowed end after %s" % (livre.code, livre.positions[avant]))

    def ecart(i):
        return abs(livre.cumul[i + 1] - poids)

    c_debut, v_debut = livre.positions[debut]

    def accroche(i):
        if not livre.fin_chapitre(i):
            return False
        if v_debut == 1:
            return livre.positions[i][0] == c_debut and ecart(i) <= fraction_entier * part
        return ecart(i) <= fraction * part

    fins_chapitre = [i for i in permises if accroche(i)]
    return min(fins_chapitre or permises, key=ecart)


def colonne_livres(livres_jours, modele, bible, fixes, choix, reprises, fins, forme_chapitre, accrochage):
    """The rows of the Old or New Testament column."""
    rangees = {}
    poses = dict(fixes)
    poses.update(choix)
    for code, premier, dernier in livres_jours:
        livre = Livre(code, modele, bible)
        debuts, fins_jour = {premier: 0}, {dernier: len(livre.positions) - 1}
        for jour in range(premier, dernier + 1):
            if jour in poses:
                d, f = livre.bornes(poses[jour])
                debuts[jour], fins_jour[jour] = d, f
                if jour > premier and jour not in reprises:
                    fins_jour.setdefault(jour - 1, d - 1)
                if jour < dernier and jour + 1 not in reprises:
                    debuts.setdefault(jour + 1, f + 1)
            if jour in fins:
                fins_jour[jour] = livre.point(fins[jour])
            if jour in reprises:
                p = livre.point(reprises[jour])
                debuts[jour] = p
                fins_jour[jour - 1] = p
        # The days between known ends share what they have to read: each
        # takes an even share of what is left, so that a day moved to a
        # chapter end does not make the next one short.
        jour = premier
        while jour <= dernier:
            debuts.setdefault(jour, fins_jour.get(jour - 1, -1) + 1)
            fin_run = jour
            while fin_run not in fins_jour:
                fin_run += 1
            debut, b = debuts[jour], fins_jour[fin_run]
            n = fin_run - jour + 1
            for k in range(1, n):
                part = (livre.cumul[b + 1] - livre.cumul[debut]) / (n - k + 1)
                fin = choisir_fin(livre, part, debut - 1, b - (n - k), accrochage)
                fins_jour[jour + k - 1] = fin
                debut = debuts[jour + k] = fin + 1
            jour = fin_run + 1
        verifier(livre, premier, dernier, debuts, fins_jour, reprises, fixes)
        for jour in range(premier, dernier + 1):
            if jour in poses:
                rangees[jour] = poses[jour]
            else:
                rangees[jour] = livre.ecrire(debuts[jour], fins_jour[jour], forme_chapitre(livre, jour, debuts[jour]))
    return [rangees[j] for j in range(1, JOURS + 1)]


def verifier(livre, premier, dernier, debuts, fins_jour, reprises, fixes):
    """Every day reads on from the day before, and every end that the
    fixed rows and the days that begin again do not give is allowed."""
    for jour in range(premier, dernier + 1):
        d, f = debuts[jour], fins_jour[jour]
        if f < d:
            sys.exit("%s: day %d reads nothing" % (livre.code, jour))
        if jour > premier:
            attendu = fins_jour[jour - 1] + (0 if jour in reprises else 1)
            # A fixed row may read again what the day before read (ACT21.37-22.16).
            if d != attendu and jour not in fixes:
                sys.exit("%s: day %d does not follow day %d" % (livre.code, jour, jour - 1))
        donne = jour in fixes or jour + 1 in fixes or jour + 1 in reprises
        if jour < dernier and not donne and not livre.fin_permise(f):
            sys.exit("%s: day %d ends on %s" % (livre.code, jour, livre.positions[f]))


def forme_ancien(livre, jour, debut):
    return "passage" if jour in PASSAGES_ANCIEN else "numero"


def forme_nouveau(livre, jour, debut):
    """A whole chapter read alone is written by its number when it closes
    its book ("MRK16", "JUD1"), and by its verses otherwise ("ACT1.1-26",
    "EPH5.1-33")."""
    c = livre.positions[debut][0]
    return "numero" if c == len(livre.versets) else "versets"


# ---- Psalms and Proverbs -------------------------------------------------------

def colonne_psaumes():
    rangees = []
    for passe in (0, 1):
        for psaume in range(1, 151):
            parties = PSAUME_89[passe] if psaume == 89 else PARTIES_PSAUMES.get(psaume)
            if parties:
                rangees += ["PSA%d.%d-%d" % (psaume, a, b) for a, b in parties]
            elif passe == 1 and psaume in PSAUMES_EN_VERSETS:
                rangees.append("PSA%d.1-%d" % (psaume, PSAUMES_EN_VERSETS[psaume]))
            else:
                rangees.append("PSA%d" % psaume)
    return rangees


def versets_fixes_proverbes(reference):
    """First and last verse of a fixed Proverbs row within its chapter."""
    reste = reference[len("PRO"):]
    a = int(reste.split(".")[1].split("-")[0])
    b = int(reste.split("-")[1]) if "-" in reste and "." not in reste.split("-")[1] else a
    return a, b


def colonne_proverbes(modele):
    versets = modele["PRO"]
    rangees = dict(FIXES_PROVERBES)
    debuts = DEBUTS_PROVERBES + [JOURS + 1]
    for c in range(1, len(versets) + 1):
        premier, dernier = debuts[c - 1], debuts[c] - 1
        v = 1
        # A chapter begun within the day that ends the chapter before.
        if c - 1 in CHAPITRES_A_CHEVAL:
            premier, v = premier + 1, 2
        # A chapter whose last verse is read on the next chapter's first day.
        fin = versets[c - 1] - (1 if c in CHAPITRES_A_CHEVAL else 0)
        # The runs of days between fixed days, each with its verses.
        runs, jours = [], []
        for j in range(premier, dernier + 1):
            if j in FIXES_PROVERBES:
                a, b = versets_fixes_proverbes(FIXES_PROVERBES[j])
                if jours or a > v:
                    runs.append((jours, v, a - 1))
                jours, v = [], b + 1
            else:
                jours.append(j)
        if jours or v <= fin:
            runs.append((jours, v, fin))
        for jours, a, b in runs:
            tailles = PORTIONS_PROVERBES.get((c, jours[0])) if jours else None
            tailles = tailles or repartir(b - a + 1, len(jours))
            if sum(tailles) != b - a + 1 or len(tailles) != len(jours) or min(tailles, default=1) < 1:
                sys.exit("Proverbs %d.%d-%d: %d days, portions %s" % (c, a, b, len(jours), tailles))
            for j, t in zip(jours, tailles):
                rangees[j] = "PRO%d.%d" % (c, a) if t == 1 else "PRO%d.%d-%d" % (c, a, a + t - 1)
                a += t
    return [rangees[j] for j in range(1, JOURS + 1)]


def repartir(versets, jours):
    """Even portions, the longer ones first."""
    tailles = [round((k + 1) * versets / jours) - round(k * versets / jours) for k in range(jours)]
    return sorted(tailles, reverse=True)


# ---- The table -------------------------------------------------------------------

ENTETE = """\
// The one-year reading plan: for each plan day its Old Testament reading,
// its psalm, its Proverbs reading and its New Testament reading.
//
// Written by scripts/generer-plan.py from the rules of the four columns:
// change the rules there and run it again rather than editing this file
// (scripts/generer-plan.py --check tells whether the two agree).

#include "library/plan_table.h"

namespace data {
namespace tables {

const LignePlan planUnAn[JoursPlan] = {
"""
PIED = """\
};

} // namespace tables
} // namespace data
"""


def table(colonnes):
    lignes = [ENTETE]
    for j in range(JOURS):
        cellules = ", ".join('"%s"' % col[j] for col in colonnes)
        lignes.append("    /* %3d */ {%s},\n" % (j + 1, cellules))
    lignes.append(PIED)
    return "".join(lignes)


def forme(reference):
    reste = re.sub(r"^.\D*", "", reference)
    points, tirets = reste.count("."), reste.count("-")
    if points == 0:
        return "chapter range" if tirets else "whole chapter"
    if tirets == 0:
        return "one verse"
    return "across chapters" if points == 2 else "verses of one chapter"


def statistiques(colonnes):
    for nom, col in zip(("Old Testament", "psalms", "Proverbs", "New Testament"), colonnes):
        compte = {}
        for r in col:
            compte[forme(r)] = compte.get(forme(r), 0) + 1
        print("%s: %s" % (nom, ", ".join("%d %s" % (n, f) for f, n in sorted(compte.items()))))


def colonnes(modele, bible):
    return [
        colonne_livres(ANCIEN, modele, bible, FIXES_ANCIEN, CHOIX_ANCIEN, REPRISES_ANCIEN, FINS_ANCIEN,
                       forme_ancien, ACCROCHAGE_ANCIEN),
        colonne_psaumes(),
        colonne_proverbes(modele),
        colonne_livres(NOUVEAU, modele, bible, FIXES_NOUVEAU, CHOIX_NOUVEAU, REPRISES_NOUVEAU, FINS_NOUVEAU,
                       forme_nouveau, ACCROCHAGE_NOUVEAU),
    ]


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--bible", default=os.path.join(RACINE, "build", "bundle", "Resources", "bibles", "KJV.xml"))
    parser.add_argument("--vmdev", default=os.path.join(RACINE, "build", "bundle", "bin", "vmdev"))
    parser.add_argument("--check", action="store_true", help="compare with the table in the repository")
    parser.add_argument("--stats", action="store_true", help="print the number of rows of each shape")
    args = parser.parse_args()

    bible = versets_bible(args.bible, args.vmdev)
    bible.update(NUMEROTATION_ANGLAISE)
    cols = colonnes(versets_modele(), bible)
    if any(len(col) != JOURS for col in cols):
        sys.exit("a column does not have %d rows" % JOURS)
    if args.stats:
        statistiques(cols)
    texte = table(cols)
    if args.check:
        actuel = ""
        if os.path.exists(TABLE):
            with open(TABLE, encoding="utf-8") as f:
                actuel = f.read()
        if actuel != texte:
            sys.exit("%s does not follow from the rules: run scripts/generer-plan.py" % TABLE)
        print("the table follows from the rules")
        return
    with open(TABLE + ".tmp", "w", encoding="utf-8") as f:
        f.write(texte)
    os.replace(TABLE + ".tmp", TABLE)


if __name__ == "__main__":
    main()
