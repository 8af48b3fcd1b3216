#!/usr/bin/env python3
"""Builds the source folders of the sample modules from public-domain texts.

Debian's sword-* packages carry the King James Version, the World English
Bible, the Reina-Valera 1909, the Scofield Reference Notes and Strong's
Hebrew and Greek lexicons as SWORD modules. mod2imp exports their text with
its OSIS or TEI markup; this script turns it into module source folders in
our module HTML (verse markers, number spans, headings, notes, reference and
Strong links, commentary entries, glossary entries), which `vmdev compile`
then packs into containers.

Usage: sword_modules.py KIND SWORD_MODULE ABBREVIATION OUT_DIR [--mod2imp PATH]
KIND is bible, commentary or strong (for strong, SWORD_MODULE names the
Hebrew and Greek lexicons joined by a comma).
Python standard library only.
"""

import argparse
import os
import re
import shutil
import subprocess
import sys

# SWORD's English book names and the book codes of our model (the 66 books
# of the versions built here; deuterocanonical books are left out).
BOOKS = [
    ("Genesis", "GEN"), ("Exodus", "EXO"), ("Leviticus", "LEV"), ("Numbers", "NUM"),
    ("Deuteronomy", "DEU"), ("Joshua", "JOS"), ("Judges", "JDG"), ("Ruth", "RUT"),
    ("I Samuel", "1SA"), ("II Samuel", "2SA"), ("I Kings", "1KI"), ("II Kings", "2KI"),
    ("I Chronicles", "1CH"), ("II Chronicles", "2CH"), ("Ezra", "EZR"), ("Nehemiah", "NEH"),
    ("Esther", "EST"), ("Job", "JOB"), ("Psalms", "PSA"), ("Proverbs", "PRO"),
    ("Ecclesiastes", "ECC"), ("Song of Solomon", "SNG"), ("Isaiah", "ISA"), ("Jeremiah", "JER"),
    ("Lamentations", "LAM"), ("Ezekiel", "EZK"), ("Daniel", "DAN"), ("Hosea", "HOS"),
    ("Joel", "JOL"), ("Amos", "AMO"), ("Obadiah", "OBA"), ("Jonah", "JON"), ("Micah", "MIC"),
    ("Nahum", "NAM"), ("Habakkuk", "HAB"), ("Zephaniah", "ZEP"), ("Haggai", "HAG"),
    ("Zechariah", "ZEC"), ("Malachi", "MAL"), ("Matthew", "MAT"), ("Mark", "MRK"),
    ("Luke", "LUK"), ("John", "JHN"), ("Acts", "ACT"), ("Romans", "ROM"),
    ("I Corinthians", "1CO"), ("II Corinthians", "2CO"), ("Galatians", "GAL"),
    ("Ephesians", "EPH"), ("Philippians", "PHP"), ("Colossians", "COL"),
    ("I Thessalonians", "1TH"), ("II Thessalonians", "2TH"), ("I Timothy", "1TI"),
    ("II Timothy", "2TI"), ("Titus", "TIT"), ("Philemon", "PHM"), ("Hebrews", "HEB"),
    ("James", "JAS"), ("I Peter", "1PE"), ("II Peter", "2PE"), ("I John", "1JN"),
    ("II John", "2JN"), ("III John", "3JN"), ("Jude", "JUD"), ("Revelation of John", "REV"),
]
CODE_OF_SWORD_NAME = dict(BOOKS)

# Book designations met in the references of the notes: abbreviations of the
# Scofield notes ("ge", "mr", "joh") and English names of the cross references
# ("Psalm", "1 Samuel"), compared lower-case without blanks.
ABBREVIATIONS = {
    "GEN": "ge gen genesis", "EXO": "ex exo exod exodus", "LEV": "le lev leviticus",
    "NUM": "nu num numbers", "DEU": "de deu deut deuteronomy", "JOS": "jos josh joshua",
    "JDG": "jud jdg judg judges", "RUT": "ru rut ruth", "1SA": "1sa 1sam 1samuel",
    "2SA": "2sa 2sam 2samuel", "1KI": "1ki 1kgs 1kings", "2KI": "2ki 2kgs 2kings",
    "1CH": "1ch 1chr 1chronicles", "2CH": "2ch 2chr 2chronicles", "EZR": "ezr ezra",
    "NEH": "ne neh nehemiah", "EST": "es est esth esther", "JOB": "job",
    "PSA": "ps psa psalm psalms", "PRO": "pr pro prov proverbs", "ECC": "ec ecc eccl ecclesiastes",
    "SNG": "so song sos songofsolomon songofsongs", "ISA": "is isa isaiah", "JER": "jer jeremiah",
    "LAM": "la lam lamentations", "EZK": "eze ezek ezekiel", "DAN": "da dan daniel",
    "HOS": "ho hos hosea", "JOL": "joe joel", "AMO": "am amo amos", "OBA": "ob oba obad obadiah",
    "JON": "jon jonah", "MIC": "mic micah", "NAM": "na nah nahum", "HAB": "hab habakkuk",
    "ZEP": "zep zeph zephaniah", "HAG": "hag haggai", "ZEC": "zec zech zechariah",
    "MAL": "mal malachi", "MAT": "mt mat matt matthew", "MRK": "mr mk mar mark",
    "LUK": "lu luk luke", "JHN": "joh jn john", "ACT": "ac act acts", "ROM": "ro rom romans",
    "1CO": "1co 1cor 1corinthians", "2CO": "2co 2cor 2corinthians", "GAL": "ga gal galatians",
    "EPH": "eph ephesians", "PHP": "php phil philippians", "COL": "col colossians",
    "1TH": "1th 1thess 1thessalonians", "2TH": "2th 2thess 2thessalonians",
    "1TI": "1ti 1tim 1timothy", "2TI": "2ti 2tim 2timothy", "TIT": "tit titus",
    "PHM": "phm philem philemon", "HEB": "heb hebrews", "JAS": "jas jam james",
    "1PE": "1pe 1pet 1peter", "2PE": "2pe 2pet 2peter", "1JN": "1jo 1jn 1john",
    "2JN": "2jo 2jn 2john", "3JN": "3jo 3jn 3john", "JUD": "jude", "REV": "re rev revelation",
}
CODE_OF_ABBREVIATION = {a: code for code, names in ABBREVIATIONS.items() for a in names.split()}


def book_code(designation):
    """Book code of an abbreviation or English name; None when unknown."""
    d = designation.strip().lower()
    d = re.sub(r"^(iii|ii|i)\s+", lambda m: str(len(m.group(1))), d)
    return CODE_OF_ABBREVIATION.get(re.sub(r"[\s.]", "", d))


def renumber(code, chapter, verse):
    """English versification to the book model's numbering: Malachi 4 is
    Malachi 3.19-24; Joel 2.28-32 is Joel 3, and Joel 3 is Joel 4."""
    if code == "MAL" and chapter == 4:
        return 3, verse + 18
    if code == "JOL" and chapter == 2 and verse >= 28:
        return 3, verse - 27
    if code == "JOL" and chapter == 3:
        return 4, verse
    return chapter, verse


# ---------------------------------------------------------------- references

REF = re.compile(r"(?:[A-Za-z]+:)?((?:[1-3] ?)?[A-Za-z]+\.?)\s*(\d+)(?:[:.](\d+))?"
                 r"(?:\s*[-\u2013]\s*(?:(\d+)[:.])?(\d+))?")


def reference(text):
    """Our reference string for the first reference of an osisRef or of a
    typed reference ("mt 19:4-6" -> "MAT19.4-6"); None when unreadable."""
    m = REF.match(text.strip())
    if not m:
        return None
    code = book_code(m.group(1))
    if not code:
        return None
    c1, v1, c2, v2 = m.group(2), m.group(3), m.group(4), m.group(5)
    c1 = int(c1)
    if v1 is None:
        if v2 is None:
            return "%s%d" % (code, renumber(code, c1, 1)[0])
        return "%s%d-%d" % (code, c1, int(v2))
    a = renumber(code, c1, int(v1))
    if v2 is None:
        return "%s%d.%d" % (code, a[0], a[1])
    b = renumber(code, int(c2) if c2 else c1, int(v2))
    if b[0] == a[0]:
        return "%s%d.%d-%d" % (code, a[0], a[1], b[1])
    return "%s%d.%d-%d.%d" % (code, a[0], a[1], b[0], b[1])


def reference_link(version, ref, inner):
    return '<a class="ref" href="r.php?v=%s&r=%s">%s</a>' % (version, ref, inner)


def typed_references(version, text):
    """Links for a run of typed references separated by ';'."""
    parts = []
    for piece in re.split(r"(;\s*)", text):
        ref = reference(piece) if piece.strip() and not piece.startswith(";") else None
        parts.append(reference_link(version, ref, piece) if ref else piece)
    return "".join(parts)


def strong_number(text):
    """"H7225" from "strong:H07225", "G3056" from "G3056"; None otherwise."""
    m = re.search(r"([HG])0*(\d+)", text)
    return "%s%s" % (m.group(1), m.group(2)) if m and m.group(2) else None


def strong_link(number, inner):
    return '<a class="glossaire" href="h.php?c=STR&f=%s">%s</a>' % (number, inner)


# ------------------------------------------------------------- OSIS to events

TOKEN = re.compile(r"<[^>]*>|[^<]+")
TAG = re.compile(r"<(/?)([A-Za-z]+)([^>]*?)(/?)>")
ATTRIBUTE = re.compile(r'([\w.:]+)="([^"]*)"')
SPACES = re.compile(r"\s+")


def parse_tag(token):
    """(closing, name, attributes, empty) of a markup token; None for one that is no tag."""
    m = TAG.match(token)
    if not m:
        return None
    return m.group(1), m.group(2), dict(ATTRIBUTE.findall(m.group(3))), m.group(4)

# Events: ("t", html) inline text, ("p", cls) paragraph break (cls None or a
# paragraph class), ("h", level, html) heading, ("pre",) and ("/pre",) the
# text that stands before a verse.

INLINE = {"transChange": ("<i>", "</i>"), "foreign": ("<i>", "</i>"),
          "catchWord": ("<i>", "</i>"), "speaker": ("<b>", "</b>"),
          "table": ("<table>", "</table>"), "row": ("<tr>", "</tr>"), "cell": ("<td>", "</td>")}


class Converter:
    """Turns one fragment of OSIS markup into events."""

    def __init__(self, version):
        self.version = version
        self.notes = 0

    def note_mark(self):
        n = self.notes
        self.notes += 1
        return chr(97 + n % 26) + (str(n // 26) if n >= 26 else "")

    def events(self, fragment):
        out = []
        stack = []          # closing html of the open elements, by element
        capture = []        # nested captures: [kind, html parts, extra]
        # Some texts put a note between two words without a blank; one is
        # added, so that the words stay apart when notes are hidden.
        after_note = False
        for token in TOKEN.findall(fragment):
            if token[0] != "<":
                text = SPACES.sub(" ", token)
                if after_note and not capture and text[:1].isalnum():
                    text = " " + text
                after_note = False
                if capture:
                    capture[-1][1].append(text)
                else:
                    out.append(("t", text))
                continue
            tag = parse_tag(token)
            if not tag:
                continue
            closing, name, attrs, empty = tag

            def emit(html):
                if capture:
                    capture[-1][1].append(html)
                else:
                    out.append(("t", html))

            def block(event):
                if capture:
                    capture[-1][1].append(" " if event[0] == "p" else event[2] + " ")
                else:
                    out.append(event)

            if closing:
                if name in ("note", "title", "reference") and capture and capture[-1][0] == name:
                    kind, parts, extra = capture.pop()
                    inner = "".join(parts).strip()
                    if kind == "note":
                        if inner:
                            emit('<span class="nn">%s</span><span class="note">%s</span>'
                                 % (self.note_mark(), inner))
                            after_note = not capture
                    elif kind == "title":
                        if inner:
                            block(("h", extra, inner))
                    elif extra == "skip":
                        pass
                    elif extra:
                        emit(reference_link(self.version, extra, inner))
                    else:
                        emit(typed_references(self.version, inner))
                    continue
                # A closing tag closes whatever was left open inside it;
                # one that matches nothing open is dropped.
                if any(element == name for element, _ in stack):
                    while stack[-1][0] != name:
                        emit(stack.pop()[1])
                    emit(stack.pop()[1])
                continue

            if name == "w":
                number = strong_number(attrs.get("lemma", "")) if "strong:" in attrs.get("lemma", "") else None
                if after_note and not empty:
                    emit(" ")
                after_note = False
                if not empty:
                    if number:
                        emit('<a class="glossaire" href="h.php?c=STR&f=%s">' % number)
                        stack.append((name, "</a>"))
                    else:
                        stack.append((name, ""))
            elif name == "note":
                if not empty:
                    capture.append(["note", [], None])
            elif name == "title":
                if not empty:
                    if attrs.get("type") == "psalm" or not attrs:
                        level = 4
                    elif attrs.get("type") == "main" and attrs.get("level") == "1":
                        level = 2
                    else:
                        level = 3
                    capture.append(["title", [], level])
            elif name == "reference":
                if not empty:
                    if attrs.get("type") == "annotateRef":
                        capture.append(["reference", [], "skip"])
                    else:
                        ref = reference(attrs.get("osisRef", "")) if "osisRef" in attrs else ""
                        capture.append(["reference", [], ref or ("" if "osisRef" not in attrs else None)])
            elif name == "div":
                if attrs.get("type") == "x-p" and "sID" in attrs:
                    block(("p", None))
                elif attrs.get("subType") == "x-preverse" and not capture:
                    out.append(("pre",) if "sID" in attrs else ("/pre",))
            elif name == "lg":
                block(("p", None))
            elif name == "l":
                if "eID" in attrs:
                    emit("<br/>")
            elif name == "lb":
                if attrs.get("type") == "x-p":
                    block(("p", None))
                else:
                    emit("<br/>")
            elif name == "list":
                block(("p", None))
            elif name == "item":
                if not empty:
                    block(("p", "indent"))
                    stack.append((name, ""))
            elif name == "hi":
                kind = attrs.get("type") or attrs.get("rend") or ""
                html = {"italic": ("<i>", "</i>"), "bold": ("<b>", "</b>"),
                        "super": ("<sup>", "</sup>")}.get(kind, ("", ""))
                if not empty:
                    emit(html[0])
                    stack.append((name, html[1]))
            elif name in INLINE:
                if name == "table":
                    block(("p", None))
                if not empty:
                    emit(INLINE[name][0])
                    stack.append((name, INLINE[name][1]))
            elif not empty:
                # Elements without a look of their own (q, divineName, seg,
                # name, rdg, milestones…) keep only their text.
                stack.append((name, ""))
        while capture:
            kind, parts, extra = capture.pop()
            if kind != "reference" or extra != "skip":
                out.append(("t", "".join(parts)))
        while stack:
            out.append(("t", stack.pop()[1]))
        return out


class Page:
    """Assembles events into paragraphs and headings."""

    def __init__(self):
        self.parts = []
        self.paragraph = None
        self.cls = None

    def inline(self, html):
        if self.paragraph is None:
            if not html.strip():
                return
            self.paragraph = []
        self.paragraph.append(html)

    def close(self):
        if self.paragraph is not None:
            text = "".join(self.paragraph).strip()
            if text:
                self.parts.append(("<p class=\"%s\">" % self.cls if self.cls else "<p>") + text + "</p>\n")
        self.paragraph = None
        self.cls = None

    def event(self, e):
        if e[0] == "t":
            self.inline(e[1])
        elif e[0] == "p":
            self.close()
            self.cls = e[1]
        elif e[0] == "h":
            self.close()
            self.parts.append("<h%d>%s</h%d>\n" % (e[1], e[2].strip(), e[1]))

    def verse_marker(self, html):
        if self.paragraph is None:
            self.paragraph = []
        elif self.paragraph and not self.paragraph[-1].endswith(" "):
            self.paragraph.append(" ")
        self.paragraph.append(html)

    def text(self):
        self.close()
        return "".join(self.parts)


def split_preverse(events):
    """The events before the verse proper (between the preverse milestones,
    and any heading or paragraph break leading the verse), then the rest."""
    pre, body = [], []
    inside = False
    leading = True
    for e in events:
        if e[0] == "pre":
            inside = True
        elif e[0] == "/pre":
            inside = False
        elif inside:
            pre.append(e)
        elif leading and (e[0] in ("p", "h") or (e[0] == "t" and not e[1].strip())):
            pre.append(e)
        else:
            leading = False
            body.append(e)
    return pre, body


# ------------------------------------------------------------------- reading

def read_imp(mod2imp, module):
    """(key, text) of every entry that mod2imp exports, in module order."""
    result = subprocess.run([mod2imp, module], stdout=subprocess.PIPE, check=True)
    entries = []
    key, lines = None, []
    for line in result.stdout.decode("utf-8").split("\n"):
        if line.startswith("$$$"):
            if key is not None:
                entries.append((key, "\n".join(lines)))
            key, lines = line[3:].strip(), []
        else:
            lines.append(line)
    if key is not None:
        entries.append((key, "\n".join(lines)))
    return entries


KEY = re.compile(r"^(.+) (\d+):(\d+)$")


def verses_by_chapter(entries):
    """{(code, chapter): {verse: [texts]}} in the model's numbering; the text
    before a chapter (verse 0) and the book's main title are kept as verse 0,
    and the heading of a moved chapter goes before its first verse."""
    chapters = {}
    for key, text in entries:
        m = KEY.match(key)
        if not m or m.group(1) not in CODE_OF_SWORD_NAME:
            continue
        code, chapter, verse = CODE_OF_SWORD_NAME[m.group(1)], int(m.group(2)), int(m.group(3))
        if chapter == 0:
            chapter, verse = 1, -1          # the book's own heading
        elif verse == 0:
            c, v = renumber(code, chapter, 1)
            chapter, verse = (c, 0) if v == 1 else (c, v - 0.5)
        else:
            chapter, verse = renumber(code, chapter, verse)
        chapters.setdefault((code, chapter), {}).setdefault(verse, []).append(text)
    return chapters


def only_titles(events):
    """The book's main title (the last one: front matter comes first)."""
    return [e for e in events if e[0] == "h" and e[1] == 2][-1:]


def bible_chapter(converter, verses, chapter):
    """A chapter of a version: headings, paragraphs and, for every verse
    number up to the last one the module holds, a verse marker, so that the
    n-th marker always opens verse n (a verse the module lacks stays empty)."""
    page = Page()
    pending = []
    if -1 in verses:
        pending += only_titles(converter.events(" ".join(verses[-1])))
    if 0 in verses:
        pending += converter.events(" ".join(verses[0]))
    last = max([int(k) for k in verses if k > 0] or [0])
    for v in range(1, last + 1):
        for moved in [k for k in verses if v - 1 < k < v]:
            pending += converter.events(" ".join(verses[moved]))
        pre, body = split_preverse(converter.events(" ".join(verses.get(v, []))))
        for e in pending + pre:
            page.event(e)
        pending = []
        if v == 1:
            page.verse_marker('<v/><span class="cn">%d</span> ' % chapter)
        else:
            page.verse_marker('<v/><span class="vn">%d</span> ' % v)
        for e in body:
            page.event(e)
    return page.text()


def commentary_chapter(converter, verses):
    out = []
    prefix = Page()
    for key in sorted(verses):
        if key <= 0:
            for e in converter.events(" ".join(verses[key])):
                prefix.event(e)
    out.append(prefix.text())
    for key in sorted(verses):
        if key <= 0:
            continue
        page = Page()
        for e in converter.events(" ".join(verses[key])):
            page.event(e)
        text = page.text()
        if text.strip():
            out.append('<c v="%d"/>' % int(key) + text)
    return "".join(out)


# ------------------------------------------------------------------- writing

def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="") as f:
        f.write(text)


def front_page(title, paragraphs):
    body = "".join("<p>%s</p>\n" % p for p in paragraphs)
    return ('<html>\n<head>\n<meta charset="utf-8"/>\n<title>%s</title>\n<style type="text/css">\n'
            "body { font-size: 18px; }\nh1 { font-size: 30px; }\n</style>\n</head>\n<body>\n"
            "<h1>%s</h1>\n%s</body>\n</html>\n" % (title, title, body))


VERSIFICATION_NOTE = ("Numérotation des versets : Malachie 4 est placé en Malachie 3.19-24, "
                      "Joël 2.28-32 en Joël 3 et Joël 3 en Joël 4.")

FRONT_PAGES = {
    "KJV": ("King James Version (1769)",
            ["La version anglaise autorisée de 1611, dans le texte standard de 1769, avec les numéros "
             "Strong de ses mots. Domaine public.",
             'Un clic sur un mot ouvre son article du lexique de Strong (commentaire « STR »).']),
    "WEB": ("World English Bible",
            ["Une traduction anglaise moderne, sans droits d’auteur, avec ses notes et renvois.",
             "Les livres deutérocanoniques du module d’origine ne sont pas repris."]),
    "RVA": ("Reina-Valera (1909)",
            ["La révision de 1909 de la Bible espagnole de Reina et Valera, avec les numéros Strong. "
             "Domaine public."]),
    "SCO": ("Notes de la Bible Scofield (1917)",
            ["Les notes de référence de C. I. Scofield, édition de 1917, en anglais, verset par verset. "
             "Domaine public. Les renvois ouvrent la King James Version."]),
    "STR": ("Lexique de Strong",
            ["Les dictionnaires hébreu et grec de James Strong, un article par numéro : "
             '<a class="glossaire" href="h.php?c=STR&f=H7225">H7225</a>, '
             '<a class="glossaire" href="h.php?c=STR&f=G3056">G3056</a>… Domaine public.']),
}


def build_front_page(abbreviation, versification=True):
    title, paragraphs = FRONT_PAGES[abbreviation]
    paragraphs = list(paragraphs)
    if versification:
        paragraphs.append(VERSIFICATION_NOTE)
    paragraphs.append("Texte tiré du module SWORD de la CrossWire Bible Society distribué par Debian.")
    return front_page(title, paragraphs)


def build_bible(mod2imp, module, abbreviation, out):
    converter = Converter(abbreviation)
    for (code, chapter), verses in verses_by_chapter(read_imp(mod2imp, module)).items():
        converter.notes = 0
        write(os.path.join(out, code, "%03d.html" % chapter), bible_chapter(converter, verses, chapter))
    write(os.path.join(out, "index.html"), build_front_page(abbreviation))


def build_commentary(mod2imp, module, abbreviation, out, version="KJV"):
    converter = Converter(version)
    for (code, chapter), verses in verses_by_chapter(read_imp(mod2imp, module)).items():
        text = commentary_chapter(converter, verses)
        if "<c v=" in text:
            write(os.path.join(out, code, "%03d.html" % chapter), text)
    write(os.path.join(out, "index.html"), build_front_page(abbreviation))


LEXICON = {"pron": ("<i>(", ")</i>"), "foreign": ("<i>", "</i>")}
HI = {"italic": ("<i>", "</i>"), "bold": ("<b>", "</b>"), "super": ("<sup>", "</sup>")}


def lexicon_entry(number, text):
    """One Strong article: the number and the word as heading, then the
    transliteration, the pronunciation and the definition, whose references
    become Strong links."""
    word = None
    body = []
    stack = []                 # (element, closing html, kind)
    for token in TOKEN.findall(text):
        kind = stack[-1][2] if stack else None
        if token[0] != "<":
            text_part = SPACES.sub(" ", token)
            if kind == "word":
                word = (word or "") + text_part
            elif kind == "ref":
                stack[-1][3].append(text_part)
            elif kind != "skip":
                body.append(text_part)
            continue
        tag = parse_tag(token)
        if not tag:
            continue
        closing, name, attrs, empty = tag
        if closing:
            while stack and stack[-1][0] != name:
                stack.pop()
            if stack:
                element = stack.pop()
                if element[2] == "ref":
                    shown = "".join(element[3]).strip()
                    number_ref = shown if re.match(r"^[HG]\d+$", shown) else None
                    if not number_ref:
                        target = attrs.get("target", "") or element[4]
                        digits = strong_number("X" + target.split(":")[-1].lstrip("X"))
                        number_ref = digits and ("H" if "Hebrew" in target else "G") + digits[1:]
                    number_ref = strong_number(number_ref) if number_ref else None
                    body.append(strong_link(number_ref, shown) if number_ref else shown)
                else:
                    body.append(element[1])
            continue
        if empty:
            if name == "lb" and kind != "skip":
                body.append("<br/>")
            continue
        if name == "orth":
            if attrs.get("type") == "writing":
                stack.append((name, "", "skip"))
            elif attrs.get("type") == "trans":
                body.append("<b>")
                stack.append((name, "</b>", None))
            elif word is None:
                stack.append((name, "", "word"))
            else:
                stack.append((name, "", None))
        elif name == "ref":
            stack.append((name, "", "ref", [], attrs.get("target", "")))
        elif name == "hi":
            html = HI.get(attrs.get("rend", ""), ("", ""))
            body.append(html[0])
            stack.append((name, html[1], None))
        elif name in LEXICON:
            body.append(LEXICON[name][0])
            stack.append((name, LEXICON[name][1], None))
        else:
            stack.append((name, "", None))
    html = re.sub(r"(<br/>\s*)+", "<br/>\n", "".join(body)).strip()
    html = re.sub(r"^(<br/>\s*)+", "", html)
    heading = number + (" " + word.strip() if word and word.strip() else "")
    return "<h3>%s</h3>\n<p>%s</p>\n" % (heading, html)


def build_strong(mod2imp, modules, abbreviation, out):
    for module, prefix in zip(modules.split(","), ("H", "G")):
        for key, text in read_imp(mod2imp, module):
            if not key.isdigit() or int(key) == 0:
                continue
            number = "%s%d" % (prefix, int(key))
            write(os.path.join(out, "glossaire", number + ".html"), lexicon_entry(number, text))
    write(os.path.join(out, "index.html"), build_front_page(abbreviation, versification=False))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("kind", choices=("bible", "commentary", "strong"))
    parser.add_argument("module")
    parser.add_argument("abbreviation")
    parser.add_argument("out")
    parser.add_argument("--mod2imp", default="mod2imp")
    args = parser.parse_args()

    # Built aside and moved in place, so that an interrupted run never leaves
    # a half-written folder that looks complete.
    work = args.out + ".tmp"
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    if args.kind == "bible":
        build_bible(args.mod2imp, args.module, args.abbreviation, work)
    elif args.kind == "commentary":
        build_commentary(args.mod2imp, args.module, args.abbreviation, work)
    else:
        build_strong(args.mod2imp, args.module, args.abbreviation, work)
    shutil.rmtree(args.out, ignore_errors=True)
    os.rename(work, args.out)
    return 0


if __name__ == "__main__":
    sys.exit(main())
