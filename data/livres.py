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
psalms being renumbered from the Latin to the Hebrew numbering; the ASCII
apostrophe becomes the typographic one, so that the book search finds
"homme" in "l’homme".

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

REFERENCE = re.compile(
    r"(?P<livre>(?:(?P<num>III|II|IV|I)\.?\s+)?(?P<nom>Ibid|Ib|[A-ZÉ][a-zéèô]+)\.?),?\s*"
    r"(?:(?:(?P<chapitre>[IVXLCivxlc]+)\s*[.,]\s*)?(?P<verset>\d+)(?P<suite>(?:\s*(?:,|et)\s*\d+)*)"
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
    nombres = [premier] + [int(n) for n in re.findall(r"\d+", suite)]
    if len(nombres) > 1 and all(b == a + 1 for a, b in zip(nombres, nombres[1:])):
        return "%d-%d" % (nombres[0], nombres[-1])
    return ",".join(str(n) for n in nombres)


def lier_references(texte, precedent):
    """Reference links for the Bible references of a note (escaped HTML);
    `precedent` holds the book and chapter of the chapter's last reference,
    which "Ibid." refers to."""

    def remplacer(m):
        nom = m.group("nom")
        if m.group("seul"):
            # A whole chapter: "I. Cor., XIII."
            livre = code_livre(m.group("num"), nom) if nom not in ("Ibid", "Ib") else precedent["livre"]
            if not livre:
                return m.group(0)
            chapitre = romain(m.group("seul"))
            precedent.update(livre=livre, chapitre=chapitre)
            if livre == "PSA":
                chapitre = psaume_hebreu(chapitre, 1)
            return '<a class="ref" href="r.php?v=%s&r=%s%d">%s</a>' % (VERSION, livre, chapitre, m.group(0))
        if nom in ("Ibid", "Ib"):
            livre = precedent["livre"]
            chapitre = romain(m.group("chapitre")) if m.group("chapitre") else precedent["chapitre"]
        else:
            livre = code_livre(m.group("num"), nom)
            chapitre = romain(m.group("chapitre")) if m.group("chapitre") else None
            if chapitre is None and livre not in ("OBA", "PHM", "2JN", "3JN", "JUD"):
                return m.group(0)
        if not livre:
            return m.group(0)
        chapitre = chapitre or 1
        if livre == "ECC" and chapitre > 12:
            livre = "SIR"  # "Eccl." also abbreviates Ecclesiasticus
        verset = int(m.group("verset"))
        precedent.update(livre=livre, chapitre=chapitre)
        if livre == "PSA":
            chapitre = psaume_hebreu(chapitre, verset)
        reference = "%s%d.%s" % (livre, chapitre, versets(verset, m.group("suite")))
        return '<a class="ref" href="r.php?v=%s&r=%s">%s</a>' % (VERSION, reference, m.group(0))

    return REFERENCE.sub(remplacer, texte)


def typographie(texte):
    return texte.replace("'", "’")


def appels(texte):
    return re.sub(r"\[(\d+)\]", r'<sup><a href="#note\1" id="appel\1">[\1]</a></sup>', texte)


def page_chapitre(lignes):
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
    corps.append("<h1>%s</h1>" % typographie(html.escape(entete, quote=False)))
    notes = False
    precedent = {"livre": None, "chapitre": None}
    for p in paragraphes:
        texte = typographie(html.escape(p, quote=False))
        if p == "Notes":
            notes = True
            corps.append("<h2>Notes</h2>")
        elif p == "Réflexion.":
            corps.append("<h2>Réflexion</h2>")
        elif p == "* * *":
            corps.append('<p class="centre">* * *</p>')
        elif notes and re.match(r"\[\d+\] ", p):
            n, reste = re.match(r"\[(\d+)\] (.*)", texte).groups()
            corps.append('<p id="note%s"><a href="#appel%s">[%s]</a> %s</p>' % (n, n, n, lier_references(reste, precedent)))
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
    lignes = ["<h1>%s</h1>" % typographie(html.escape(titre, quote=False)),
              "<p>%s</p>" % typographie(html.escape(sous_titre, quote=False))]
    lignes += ["<p>%s</p>" % typographie(html.escape(a, quote=False)) for a in auteurs]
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
            lignes.append("<h3>%s. %s</h3>" % (partie, typographie(html.escape(intitule, quote=False))))
        libelle = entete
        if m:
            libelle = m.group(2)
            if re.match(r"[IVXLC]+\. ", libelle):
                libelle = "Chapitre " + libelle
        lien = '<a href="l.php?p=%d">%s</a>' % (numero, typographie(html.escape(libelle.rstrip("."), quote=False)))
        if partie is None:
            lignes.append("<p>%s</p>" % lien)
        else:
            liste.append("<li>%s</li>" % lien)
    if liste:
        lignes.append("<ul>%s</ul>" % "".join(liste))
    lignes.append('<p class="source">%s</p>' % typographie(html.escape(source, quote=False)))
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
    for f in fichiers:
        numero = int(f[:3])
        with open(os.path.join(source, f), encoding="utf-8") as e:
            entete, corps = page_chapitre(e.read().split("\n"))
        with open(os.path.join(sortie, "%03d.html" % numero), "w", encoding="utf-8") as s:
            s.write(corps)
        chapitres.append((numero, entete))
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
