#!/usr/bin/env python3
"""Turns a library book kept as chapter text files into a library book's
module source folder: one page per chapter file (001.txt becomes page 1,
"001.html") and the index page (index.html) that lists them, which
`vmdev compile SOURCE CONTAINER 4` then packs into the book's container.

A chapter file is UTF-8 text: its first line is the chapter's heading
("Livre premier, chapitre IV. De la Prévoyance dans les actions."), then
paragraphs separated by blank lines. A line "Réflexion." opens the
chapter's reflection, a line "Notes" its notes, each "[n] text"; a "[n]"
in the text calls note n. Short lines such as "Voix du disciple." are
speaker headings. Bible references of the notes ("Matth., XI, 28",
"Ps. L, 19", "I. Cor., XIII, 12", "Ibid., 12") become reference links,
psalms being renumbered from the Latin to the Hebrew numbering, and the
references that would lead to no verse of the program read as the passage
they quote (REFERENCES_LUES); the ASCII apostrophe becomes the typographic one, so that the
book search finds "homme" in "l’homme", and the text gets the blanks of
French typography that the French Bibles have: a narrow no-break space
before ; : ! ? and » and after «.

Usage: livres.py SOURCE_DIR OUT_DIR
Python standard library only.
"""

import html
import os
import re
import shutil
import sys

VERSION = "LSG"  # links name the default version, which stands for the reader's current one

# Book designations of the notes (Latin abbreviations, French forms) and
# the book codes; a leading numeral ("I.", "II") picks the book of a pair.
LIVRES = {
    "gen": "GEN", "genes": "GEN", "exod": "EXO", "lev": "LEV", "levit": "LEV", "num": "NUM",
    "deut": "DEU", "deuter": "DEU", "josue": "JOS", "judic": "JDG", "ruth": "RUT", "esth": "EST",
    "job": "JOB", "ps": "PSA", "prov": "PRO", "eccl": "ECC", "eccles": "ECC", "ecclesiast": "ECC",
    "eccli": "SIR", "cant": "SNG", "cantic": "SNG", "sap": "WIS", "sapient": "WIS", "is": "ISA",
    "jer": "JER", "jerem": "JER", "thren": "LAM", "ezech": "EZK", "dan": "DAN", "osee": "HOS",
    "joel": "JOL", "amos": "AMO", "mich": "MIC", "nah": "NAM", "nahum": "NAM", "hab": "HAB",
    "soph": "ZEP", "agg": "HAG", "zachar": "ZEC", "malach": "MAL", "judith": "JDT", "tob": "TOB",
    "matth": "MAT", "marc": "MRK", "luc": "LUK", "joan": "JHN", "joann": "JHN", "act": "ACT",
    "rom": "ROM", "galat": "GAL", "ephes": "EPH", "eph": "EPH", "philipp": "PHP", "coloss": "COL",
    "col": "COL", "tit": "TIT", "hebr": "HEB", "heb": "HEB", "jacob": "JAS", "apoc": "REV",
}
PAIRES = {
    "reg": ["1SA", "2SA", "1KI", "2KI"], "paralip": ["1CH", "2CH"], "mach": ["1MA", "2MA"],
    "mac": ["1MA", "2MA"], "cor": ["1CO", "2CO"], "corinth": ["1CO", "2CO"], "thess": ["1TH", "2TH"],
    "thessal": ["1TH", "2TH"], "tim": ["1TI", "2TI"], "timoth": ["1TI", "2TI"], "petr": ["1PE", "2PE"],
    "pet": ["1PE", "2PE"], "joan": ["1JN", "2JN", "3JN"], "joann": ["1JN", "2JN", "3JN"],
}
ROMAINS = {"I": 1, "V": 5, "X": 10, "L": 50, "C": 100}

# The references that would lead to no verse of the program, read as the
# passage they quote: (chapter file, the reference as printed, the same as
# the edition means it). The printed words stay as they are; the link, and
# an "Ibid." after it, follow the reading. The edition misprints a book
# ("Luc." for the wise virgins and their lamps, Matthew XXV, whose verse 12
# the next note's "Ibid." names; "Levit." for "comme un ami parle à son
# ami", Exodus XXXIII; "Matth." for "veillez et priez", Mark XIV; "I. Reg."
# for "les Cieux des cieux ne peuvent vous contenir", III Kings VIII) or a
# number (John XXXV for VI, as the book numbers its other verses of that
# chapter; the psalms L, 29 for 19, CXIII for CXVIII, XXVIII for XXXVIII,
# LIX, 21 for XXI, whose verses 27 and 30 say "Les pauvres mangeront" and
# "Tous les riches de la terre"), and gives the Latin verses of psalm IV,
# whose 9 and 10 are the program's 9 ("je dormirai et je me reposerai");
# "Eccl." and "Eccles." name Ecclesiasticus ("N'ouvrez pas votre cœur à
# tous", "Ne recherchez point ce qui est au-dessus de vous"), numbered as
# the program numbers Sirach.
REFERENCES_LUES = [
    ("009", "Eccl., VIII, 22", "Eccli., VIII, 19"),
    ("050", "Ps. IV, 6, 7, 9, 10", "Ps. IV, 6, 7, 9"),
    ("053", "Ps. IV, 10", "Ps. IV, 9"),
    ("069", "Joann., XXXV, 69", "Joann., VI, 69"),
    ("073", "Matth., XIV, 38", "Marc., XIV, 38"),
    ("090", "Ps. L, 29", "Ps. L, 19"),
    ("096", "Ps. CXIII, 137", "Ps. CXVIII, 137"),
    ("096", "Eccles., III, 22, 23", "Eccli., III, 21, 22"),
    ("098", "Ps. LIX, 21, 27, 30", "Ps. XXI, 27, 30"),
    ("099", "I. Reg., VIII, 27", "III. Reg., VIII, 27"),
    ("110", "Luc., XXV, 4", "Matth., XXV, 4"),
    ("113", "Ps. XXVIII, 14", "Ps. XXXVIII, 14"),
    ("114", "Levit., XXXIII, 11", "Exod., XXXIII, 11"),
]

# A reference, or the chapter and verses that follow one after a ';' and
# name no book, of the same book ("Heb., XI, 35–38; XII, 1, 2").
REFERENCE = re.compile(
    r"(?:(?P<livre>(?:(?P<num>III|II|IV|I)\.?\s+)?(?P<nom>Ibid|Ib|[A-ZÉ][a-zéèô]+)\.?),?\s*"
    r"|(?<=; )(?=[IVXLC]+\s*,\s*\d))"
    r"(?:(?:(?P<chapitre>[IVXLCivxlc]+)\s*[.,]\s*)?(?P<verset>\d+)"
    r"(?P<suite>(?:\s*[-–]\s*\d+)?(?:\s*(?:,|et)\s*\d+(?:\s*[-–]\s*\d+)?)*)"
    r"|(?P<seul>[IVXLC]+)(?=\.?\s*$))")


def romain(texte):
    texte = texte.upper()
    total = 0
    for i, c in enumerate(texte):
        v = ROMAINS[c]
        total += -v if i + 1 < len(texte) and ROMAINS[texte[i + 1]] > v else v
    return total


def sans_accents(mot):
    return mot.translate(str.maketrans("éèêô", "eeeo")).lower()


def code_livre(numeral, nom):
    nom = sans_accents(nom)
    if numeral and nom in PAIRES:
        rang = romain(numeral)
        livres = PAIRES[nom]
        return livres[rang - 1] if rang <= len(livres) else None
    if nom in PAIRES and nom not in LIVRES:
        return PAIRES[nom][0]
    return LIVRES.get(nom)


def psaume_hebreu(chapitre, verset):
    """The Hebrew numbering of a psalm given in the Latin (Vulgate) one."""
    if chapitre <= 8 or chapitre >= 148:
        return chapitre
    if chapitre == 9:
        return 10 if verset >= 22 else 9
    if chapitre <= 112:
        return chapitre + 1
    if chapitre == 113:
        return 115 if verset >= 9 else 114
    if chapitre in (114, 115):
        return 116
    if chapitre <= 145:
        return chapitre + 1
    return 147


def versets(premier, suite):
    """The verses of a reference as the reference window reads them: a run
    of verses that follow one another as a range ("24, 25" -> "24-25"),
    else a list that keeps the ranges printed ("3, 11–13" -> "3,11-13")."""
    pieces = re.findall(r"(\d+)(?:\s*[-–]\s*(\d+))?", "%d%s" % (premier, suite))
    if all(not fin for _, fin in pieces):
        nombres = [int(debut) for debut, _ in pieces]
        if len(nombres) > 1 and all(b == a + 1 for a, b in zip(nombres, nombres[1:])):
            return "%d-%d" % (nombres[0], nombres[-1])
    return ",".join(debut + ("-" + fin if fin else "") for debut, fin in pieces)


def lier_references(texte, precedent, chapitre_fichier=None, corriges=None):
    """Reference links for the Bible references of a note (escaped HTML);
    `precedent` holds the book and chapter of the chapter's last reference,
    which "Ibid." refers to. A reference that REFERENCES_LUES names for the
    chapter file `chapitre_fichier` leads to the passage it means, and its
    row is added to `corriges`, when given."""

    # Where the last link ends: a chapter without a book is one of its
    # book only right after it and its ';'.
    fin = {"lien": None}

    def remplacer(imprime):
        lien = lier(imprime)
        fin["lien"] = imprime.end() if lien != imprime.group(0) else None
        return lien

    def lier(imprime):
        if imprime.group("livre") is None:
            if fin["lien"] is None or texte[fin["lien"]:imprime.start()].strip() != ";":
                return imprime.group(0)
            livre, chapitre = precedent["livre"], romain(imprime.group("chapitre"))
            verset = int(imprime.group("verset"))
            precedent.update(chapitre=chapitre)
            if livre == "PSA":
                chapitre = psaume_hebreu(chapitre, verset)
            reference = "%s%d.%s" % (livre, chapitre, versets(verset, imprime.group("suite")))
            return '<a class="ref" href="r.php?v=%s&r=%s">%s</a>' % (VERSION, reference, imprime.group(0))
        m = imprime
        for ligne in REFERENCES_LUES:
            if ligne[:2] == (chapitre_fichier, imprime.group(0)):
                m = REFERENCE.fullmatch(ligne[2])
                if corriges is not None:
                    corriges.add(ligne)
        nom = m.group("nom")
        if m.group("seul"):
            # A whole chapter: "I. Cor., XIII."
            livre = code_livre(m.group("num"), nom) if nom not in ("Ibid", "Ib") else precedent["livre"]
            if not livre:
                return imprime.group(0)
            chapitre = romain(m.group("seul"))
            precedent.update(livre=livre, chapitre=chapitre)
            if livre == "PSA":
                chapitre = psaume_hebreu(chapitre, 1)
            return '<a class="ref" href="r.php?v=%s&r=%s%d">%s</a>' % (VERSION, livre, chapitre, imprime.group(0))
        if nom in ("Ibid", "Ib"):
            livre = precedent["livre"]
            chapitre = romain(m.group("chapitre")) if m.group("chapitre") else precedent["chapitre"]
        else:
            livre = code_livre(m.group("num"), nom)
            chapitre = romain(m.group("chapitre")) if m.group("chapitre") else None
            if chapitre is None and livre not in ("OBA", "PHM", "2JN", "3JN", "JUD"):
                return imprime.group(0)
        if not livre:
            return imprime.group(0)
        chapitre = chapitre or 1
        if livre == "ECC" and chapitre > 12:
            livre = "SIR"  # "Eccl." also abbreviates Ecclesiasticus
        verset = int(m.group("verset"))
        precedent.update(livre=livre, chapitre=chapitre)
        if livre == "PSA":
            chapitre = psaume_hebreu(chapitre, verset)
        reference = "%s%d.%s" % (livre, chapitre, versets(verset, m.group("suite")))
        return '<a class="ref" href="r.php?v=%s&r=%s">%s</a>' % (VERSION, reference, imprime.group(0))

    return REFERENCE.sub(remplacer, texte)


# The blank before ; : ! ? and » and after «, whatever it was (none, a
# plain blank), becomes the narrow no-break space (U+202F), as in the French
# Bibles: it keeps the sign on the line of its word and its width in a
# justified line.
AVANT_SIGNE = re.compile(r"(?<![^\S\n])[^\S\n]*(?=[;:!?»])|(?<=«)[^\S\n]*")


def typographie(texte):
    """The text, not yet escaped, with the typographic apostrophe and the
    blanks of French typography."""
    texte = texte.replace("'", "’")
    return AVANT_SIGNE.sub("\u202f", texte)


def appels(texte):
    return re.sub(r"\[(\d+)\]", r'<sup><a href="#note\1" id="appel\1">[\1]</a></sup>', texte)


def page_chapitre(lignes, chapitre_fichier=None, corriges=None):
    """The page of a chapter file's lines (its number `chapitre_fichier`,
    "001"): (its heading, its body); the misprints put right are added to
    `corriges`, when given."""
    entete = lignes[0].strip()
    corps = []
    paragraphes = []
    courant = []
    for ligne in lignes[1:]:
        if ligne.strip():
            courant.append(ligne.strip())
        elif courant:
            paragraphes.append(" ".join(courant))
            courant = []
    if courant:
        paragraphes.append(" ".join(courant))
    corps.append("<h1>%s</h1>" % html.escape(typographie(entete), quote=False))
    notes = False
    precedent = {"livre": None, "chapitre": None}
    for p in paragraphes:
        texte = html.escape(typographie(p), quote=False)
        if p == "Notes":
            notes = True
            corps.append("<h2>Notes</h2>")
        elif p == "Réflexion.":
            corps.append("<h2>Réflexion</h2>")
        elif p == "* * *":
            corps.append('<p class="centre">* * *</p>')
        elif notes and re.match(r"\[\d+\] ", p):
            n, reste = re.match(r"\[(\d+)\] (.*)", texte).groups()
            corps.append('<p id="note%s"><a href="#appel%s">[%s]</a> %s</p>' % (n, n, n, lier_references(reste, precedent, chapitre_fichier, corriges)))
        elif len(p) < 40 and p.endswith(".") and p.startswith("Voix "):
            corps.append("<h3>%s</h3>" % texte)
        else:
            corps.append("<p>%s</p>" % appels(texte))
    return entete, "\n".join(corps) + "\n"


PARTIES = [
    ("Livre premier", "Avis utiles pour entrer dans la vie intérieure"),
    ("Livre deuxième", "Instruction pour avancer dans la vie intérieure"),
    ("Livre troisième", "De la vie intérieure"),
    ("Livre quatrième", "Du sacrement de l'Eucharistie"),
]


def page_index(titre, sous_titre, auteurs, chapitres, source):
    lignes = ["<h1>%s</h1>" % html.escape(typographie(titre), quote=False),
              "<p>%s</p>" % html.escape(typographie(sous_titre), quote=False)]
    lignes += ["<p>%s</p>" % html.escape(typographie(a), quote=False) for a in auteurs]
    lignes.append("<h2>Table des matières</h2>")
    partie = None
    liste = []
    for numero, entete in chapitres:
        m = re.match(r"(Livre \w+)[,.] ?(?:chapitre )?(.*)$", entete)
        if m and m.group(1) != partie:
            if liste:
                lignes.append("<ul>%s</ul>" % "".join(liste))
                liste = []
            partie = m.group(1)
            intitule = dict(PARTIES).get(partie, "")
            lignes.append("<h3>%s. %s</h3>" % (partie, html.escape(typographie(intitule), quote=False)))
        libelle = entete
        if m:
            libelle = m.group(2)
            if re.match(r"[IVXLC]+\. ", libelle):
                libelle = "Chapitre " + libelle
        lien = '<a href="l.php?p=%d">%s</a>' % (numero, html.escape(typographie(libelle.rstrip(".")), quote=False))
        if partie is None:
            lignes.append("<p>%s</p>" % lien)
        else:
            liste.append("<li>%s</li>" % lien)
    if liste:
        lignes.append("<ul>%s</ul>" % "".join(liste))
    lignes.append('<p class="source">%s</p>' % html.escape(typographie(source), quote=False))
    return "\n".join(lignes) + "\n"


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__.strip().split("\n\n")[-2])
    source, sortie = sys.argv[1], sys.argv[2]
    fichiers = sorted(f for f in os.listdir(source) if re.fullmatch(r"\d{3}\.txt", f))
    if not fichiers:
        sys.exit("no chapter file in %s" % source)
    if os.path.isdir(sortie):
        shutil.rmtree(sortie)
    os.makedirs(sortie)
    chapitres = []
    corriges = set()
    for f in fichiers:
        numero = int(f[:3])
        with open(os.path.join(source, f), encoding="utf-8") as e:
            entete, corps = page_chapitre(e.read().split("\n"), f[:3], corriges)
        with open(os.path.join(sortie, "%03d.html" % numero), "w", encoding="utf-8") as s:
            s.write(corps)
        chapitres.append((numero, entete))
    for ligne in REFERENCES_LUES:
        if ligne not in corriges:
            sys.exit("the reference %r is not in chapter %s: the text has changed" % (ligne[1], ligne[0]))
    with open(os.path.join(source, "title.txt"), encoding="utf-8") as e:
        titre = [l.strip() for l in e.read().split("\n")]
    index = page_index(titre[0], titre[1], ["Thomas a Kempis (attribué)",
                                             "Traduction et Réflexions de Félicité de Lamennais (1824)"],
                       chapitres,
                       "Texte de la 43e édition (Paris, Ambroise Bray, 1859), d'après le livre électronique "
                       "n° 57824 du Project Gutenberg ; domaine public.")
    with open(os.path.join(sortie, "index.html"), "w", encoding="utf-8") as s:
        s.write(index)


if __name__ == "__main__":
    main()
