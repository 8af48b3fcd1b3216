#!/usr/bin/env python3
"""Checks of the links of every shipped module (Bibles, commentaries, Strong
lexicon, dictionary, library book) and shipped page (the "html" and
"scripts" folders), each link read as the program reads it: the filter
rewrites a module link into an internal link, the link dispatcher finds
its marker and fields. Every link leads somewhere: a reference names verses
that the book model numbers and that the version it opens holds with text;
a dictionary link an article of a shipped dictionary (a one-byte folder,
'/', a name, ".html", as the dictionary lists them); a Strong or glossary
link an entry of the module; a commentary link an entry of the commentary;
a front page or library link a shipped module; a page link a page of its
book; a link to a place of its page ("#note3") an element of that page; a
file of a shipped page a file beside it. A reference of a module opens the
book, chapter and verse that its words name, read in the words before it
and brought into the model's numbering as the data step brings them
(mod2imp reads the SWORD modules' numbering, as the build does). No sign
that says nothing stands by a link, no link runs into the words beside
it, and no bracket by a link pairs with nothing. Also the French typography of the library books: a narrow
no-break space (U+202F) before ; : ! ? and » and after «, as the French
Bibles set it, and no other no-break space.

Usage: test_module_links.py RESOURCES_DIR (the bundle's resources folder,
which the build fills; the program's vmdev, beside it in "bin", reads a
few links for comparison). Python standard library only."""

import html
import html.entities
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unicodedata
import unittest
import urllib.parse

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
sys.dont_write_bytecode = True
SRC = os.path.join(os.path.dirname(os.path.dirname(HERE)), "src")

import sword_modules as sm  # noqa: E402

TRAILER_TOC = re.compile(rb"<toc><addr>(\d+)</addr><size>(\d+)</size></toc>")
TABLE_LINE = re.compile(rb"<input><name>([^<]*)</name><addr>(\d+)</addr></input>\n")
ENTRY_HEAD = re.compile(rb"<file>\n<size>(\d+)</size>\n<data>")


def read_container(path):
    """{entry name: bytes} of a container, as its table of contents gives
    them."""
    with open(path, "rb") as f:
        data = f.read()
    found = list(TRAILER_TOC.finditer(data[-512:]))
    if not found:
        raise ValueError("%s: no table of contents" % path)
    address, size = int(found[-1].group(1)), int(found[-1].group(2))
    entries = {}
    for line in TABLE_LINE.finditer(data[address:address + size]):
        start = int(line.group(2))
        head = ENTRY_HEAD.match(data, start)
        if not head:
            raise ValueError("%s: entry %r is not where its table says" % (path, line.group(1)))
        entries[line.group(1).decode("utf-8")] = data[head.end():head.end() + int(head.group(1))]
    return entries


# ------------------------------------------------------ the program's tables

CATALOG_ROW = re.compile(r'/\*\s*(\d+) \*/ \{"[^"]*", "([^"]*)"')
LIBRARY_ROW = re.compile(r'\{(\d+), "([^"]+)", "')
DESIGNATION_ROW = re.compile(r'\{\s*(\d+), \{([^}]*)\}\}')


class Program:
    """The tables through which the program reads a link, read from its
    own sources so that the scan never differs from them: the book model
    and its designations, the catalogs of the versions, commentaries and
    dictionaries ({abbreviation: number}) and of the library books ({code:
    number})."""
    loaded = None

    @classmethod
    def get(cls):
        if cls.loaded is None:
            program = cls()
            program.model = sm.read_model(os.path.join(SRC, "model", "livres_tables.cpp"))
            program.codes = list(program.model)
            with open(os.path.join(SRC, "model", "livres_tables.cpp"), encoding="utf-8") as f:
                text = f.read()
            table = text[text.index("designations[74]"):]
            table = table[:table.index("};")]
            program.designations = {name: program.codes[int(m.group(1)) - 1]
                                    for m in DESIGNATION_ROW.finditer(table)
                                    for name in re.findall(r'"([^"]*)"', m.group(2))}
            # The usual short forms that a typed reference may use besides,
            # compared without accents.
            table = text[text.index("designationsUsuelles[]"):]
            table = table[:table.index("};")]
            program.usual = {strip_accents(name): program.codes[int(m.group(1)) - 1]
                             for m in DESIGNATION_ROW.finditer(table)
                             for name in re.findall(r'"([^"]*)"', m.group(2))}
            with open(os.path.join(SRC, "model", "catalogues_tables.cpp"), encoding="utf-8") as f:
                text = f.read()
            program.catalogs = {}
            for name in ("versions", "commentaires", "dictionnaires"):
                table = text[text.index("Module %s[" % name):]
                table = table[:table.index("};")]
                program.catalogs[name] = {m.group(2): int(m.group(1)) for m in CATALOG_ROW.finditer(table)}
            with open(os.path.join(SRC, "library", "catalogue_livres_table.cpp"), encoding="utf-8") as f:
                program.catalogs["livres"] = {m.group(2): int(m.group(1)) for m in LIBRARY_ROW.finditer(f.read())}
            cls.loaded = program
        return cls.loaded

    def number(self, folder, abbreviation):
        """The catalog number of a module: as the program looks it up, a
        version whose abbreviation names none is the default version (60),
        any other module 0."""
        return self.catalogs[folder].get(abbreviation, 60 if folder == "versions" else 0)

    def abbreviation(self, folder, number):
        return next((a for a, n in self.catalogs[folder].items() if n == number), None)


DEFAULT_VERSION = 60

# ------------------------------------------- a link as the program reads it

# The first href of a link, as the engine reads an attribute: its name in
# any case, blanks around its '=', its value in double quotes, single quotes
# or none.
HREF_ATTRIBUTE = re.compile(rb'<a\s[^>]*?\bhref\s*=\s*(?:"([^"]*)"|\'([^\']*)\'|([^\s>]+))', re.I)


def hrefs(page):
    """The href values of a page's links."""
    return [b"".join(m) for m in HREF_ATTRIBUTE.findall(page)]
ID = re.compile(r'\sid="([^"]*)"')
MODULE_LINK = re.compile(rb"^[cdghiklr]\.php\?")


def c_int(text):
    """A number read as the program reads one, C's atoi: blanks, a sign,
    the digits that follow; 0 when there are none."""
    m = re.match(r"[ \t-\r]*([+-]?)(\d*)", text)
    value = int(m.group(2) or 0)
    return -value if m.group(1) == "-" else value


def cut_utf8(raw, size):
    """The first `size` bytes of UTF-8 text, no character split."""
    if len(raw) <= size:
        return raw
    while size > 0 and raw[size] & 0xC0 == 0x80:
        size -= 1
    return raw[:size]


# What a numeric character reference to 0x80-0x9F means to the engine.
WINDOWS_1252 = {0x80: 0x20AC, 0x82: 0x201A, 0x83: 0x0192, 0x84: 0x201E, 0x85: 0x2026, 0x86: 0x2020, 0x87: 0x2021,
                0x88: 0x02C6, 0x89: 0x2030, 0x8A: 0x0160, 0x8B: 0x2039, 0x8C: 0x0152, 0x8E: 0x017D, 0x91: 0x2018,
                0x92: 0x2019, 0x93: 0x201C, 0x94: 0x201D, 0x95: 0x2022, 0x96: 0x2013, 0x97: 0x2014, 0x98: 0x02DC,
                0x99: 0x2122, 0x9A: 0x0161, 0x9B: 0x203A, 0x9C: 0x0153, 0x9E: 0x017E, 0x9F: 0x0178}
REFERENCE = re.compile(r"&(?:#(?:[xX]([0-9a-fA-F]+)|([0-9]+));?|([A-Za-z0-9]+)(;?))")


def address(href):
    """The address an href holds as the engine reads the attribute: its
    character references decoded (a name without its ';' only where HTML
    still reads one, not before '='), tabs and line ends dropped, the
    blanks around it trimmed, its accents composed."""
    text = href.decode("utf-8", "surrogateescape")
    out = []
    i = 0
    while i < len(text):
        m = REFERENCE.match(text, i) if text[i] == "&" else None
        decoded = None
        if m and (m.group(1) or m.group(2)):
            code = int(m.group(1), 16) if m.group(1) else int(m.group(2))
            if code == 0 or code > 0x10FFFF or 0xD800 <= code <= 0xDFFF:
                code = 0xFFFD
            decoded = chr(WINDOWS_1252.get(code, code))
        elif m and m.group(4) and m.group(3) + ";" in html.entities.html5:
            decoded = html.entities.html5[m.group(3) + ";"]
        elif m and not m.group(4) and m.group(3) in html.entities.html5 and text[m.end():m.end() + 1] != "=":
            decoded = html.entities.html5[m.group(3)]
        if decoded is not None:
            out.append(decoded)
            i = m.end()
        else:
            out.append(text[i])
            i += 1
    text = "".join(out).replace("\t", "").replace("\n", "").replace("\r", "")
    text = text.strip("".join(chr(c) for c in range(0x21)))
    return unicodedata.normalize("NFC", text).encode("utf-8", "surrogateescape")


# The keys of the module links whose values the program reads by their
# names, in their order in the internal link, those a link needs to be
# read so, and those written empty when it lacks them (a book's glossary
# entry that names no book keeps the book's place).
KEYS = {ord("r"): (b"vr", b"vr", b""), ord("g"): (b"vg", b"vg", b""), ord("h"): (b"cf", b"cf", b""),
        ord("d"): (b"de", b"de", b""), ord("i"): (b"bg", b"g", b"b"), ord("l"): (b"bp", b"p", b"")}


def substituted(href):
    """The internal link that a module page's href (bytes as the source
    writes them) becomes in the page a window shows: its first 1023 bytes
    read as the engine reads the attribute (address()); a module link
    ("d.php?d=NAV&e=A/ABEL.html") as the letter and each value after a '*'
    ("d*NAV*A/ABEL.html"), its fragment left out (a dictionary's, after its
    ".html"), a '&' that opens no pair kept as "%26", '?' and '#' as "%3F"
    and "%23". A link that names the keys its letter's
    readers take, each once, gives their values in their order, without
    its other keys; any other gives its values in their order. A key in
    capitals where a pair begins is no key: it stays after its '*' with
    its '=' ("d*NAV*E=A/ABEL.html"), where the windows say so."""
    href = href[:1023]
    read = address(href)
    if len(read) < 6 or not MODULE_LINK.match(read):
        return href
    # The fragment; a dictionary's link names a file, and a '#' before its
    # ".html" is the name's.
    html_end = read.rfind(b".html") + 5 if read[:1] == b"d" and read.rfind(b".html") >= 6 else 6
    fragment = read.find(b"#", html_end)
    query = read[6:fragment if fragment >= 0 else len(read)]

    def key(i):
        return i + 1 < len(query) and 0x61 <= query[i] <= 0x7A and query[i + 1] == 0x3D

    def capital(i):
        return i + 1 < len(query) and 0x41 <= query[i] <= 0x5A and query[i + 1] == 0x3D

    def value(raw):
        return raw.replace(b"&", b"%26").replace(b"?", b"%3F").replace(b"#", b"%23").replace(b'"', b"%22")

    out = bytearray(read[:1])
    if read[0] in KEYS and key(0):
        pairs = {}
        starts = [0] + [i + 1 for i in range(len(query)) if query[i] == 0x26 and (key(i + 1) or capital(i + 1))]
        for n, start in enumerate(starts):
            end = starts[n + 1] - 1 if n + 1 < len(starts) else len(query)
            pairs.setdefault(query[start], []).append(query[start + 2:end])
        names, needed, empty = KEYS[read[0]]
        if all(len(v) == 1 for v in pairs.values()) and all(k in pairs for k in needed) \
                and not any(0x41 <= k <= 0x5A for k in pairs):
            for k in names:
                if k in pairs:
                    out += b"*" + value(pairs[k][0])
                elif k in empty:
                    out += b"*"
            return bytes(out)
    i = 0
    while i < len(query):
        c = query[i]
        if c == 0x26:
            if not key(i + 1) and not capital(i + 1):
                out += b"%26"
        elif key(i):
            out += b"*"
            i += 1
        elif (i == 0 or query[i - 1] == 0x26) and capital(i):
            out += b"*" + query[i:i + 2]
            i += 1
        else:
            out += value(bytes([c]))
        i += 1
    return bytes(out)


# The markers of the internal links, in the order in which the program
# tries them, and the bytes it keeps of what follows.
MARKERS = [("/r*", 1023), ("/g*", 255), ("/h*", 255), ("/i*", 255), ("/c*", 255), ("/n*", 255),
           ("/k*", 255), ("/d*", 1023), ("/v*", 31), ("/m*", 31), ("/p*", 31), ("/b*", 63)]


def dispatched(link, folder="/R/"):
    """What a click on `link` (an href of a page of the resources folder
    `folder`, as the window shows it) asks for: ("#", id) for a place of
    its page, ("web", address), ("l", page) for a library book's page
    link, (marker letter, fields) for an internal link, ("file", path) for
    anything else, the path within the resources folder. The marker found
    first in the order above after the path's first character wins, even
    when another stands earlier; a two-field link is cut at its first '*'
    (from the second byte for r, c, k and d), a verse link at three."""
    text = link.decode("utf-8", "replace")
    if text.startswith("#"):
        return ("#", urllib.parse.unquote(text[1:]))
    if text.startswith(("http://", "https://")):
        return ("web", text)
    path = urllib.parse.unquote(urllib.parse.urlsplit(urllib.parse.urljoin("file://" + folder + "1.html",
                                                                            text.replace(" ", "%20"))).path)
    for marker, width in MARKERS:
        position = path.find(marker)
        if position >= 1:
            rest = cut_utf8(path[position + 3:].encode("utf-8"), width).decode("utf-8", "replace")
            letter = marker[1]
            if letter == "n":
                return ("n", rest.split("*", 3) if rest.count("*", 1) >= 3 else None)
            if letter in "vmpb":
                return (letter, rest)
            separator = rest.find("*", 1 if letter in "rckd" else 0)
            separator = max(separator, 0)
            return (letter, (rest[:separator], rest[separator + 1:]))
    position = path.find("/l*")
    if position >= 1:
        return ("l", path[position + 3:])
    return ("file", path[len("/R/"):] if path.startswith("/R/") else path)


# ------------------------------------------------------------ references

def book_designation(reference):
    """The bytes of a reference that name its book: up to its first digit
    or ';' after the first byte."""
    if len(reference) < 2:
        return reference[:1]
    m = re.search(r"[0-9;]", reference[1:])
    return reference[:m.start() + 1] if m else reference


def reference_parts(references, program):
    """The parts of a list of references as the program cuts it at ';':
    (book code or None, chapter-and-verse part); a part whose bytes before
    its first digit hold a letter names a book of its own."""
    name = book_designation(references)
    parts = []
    book = program.designations.get(name)
    pieces = references[len(name):].split(";")
    parts.append((book, pieces[0]))
    for piece in pieces[1:]:
        if not piece:
            continue
        own = book_designation(piece)
        if re.search(r"[^0-9.,-]", own):
            book, piece = program.designations.get(own), piece[len(own):]
        parts.append((book, piece))
    return parts


def shape(part):
    """(form, numbers, second given) of a chapter-and-verse part: form
    "book" (empty), "chapter" (5), "chapters" (5-7), "verse" (5.2),
    "verses" (5.2-4), "passage" (5.2-6.3), None when unreadable."""
    if not part:
        return ("book", [], False)
    points = [i for i, c in enumerate(part) if c == "."]
    dashes = [i for i, c in enumerate(part) if c == "-"]
    numbers = [c_int(p) for p in re.split(r"[.-]", part)]
    second = len(dashes) == 1 and dashes[0] + 1 < len(part)
    if not points and not dashes:
        return ("chapter", numbers, second)
    if not points and len(dashes) == 1:
        return ("chapters", numbers, second)
    if len(points) == 1 and not dashes:
        return ("verse", numbers, second)
    if len(points) == 1 and len(dashes) == 1 and dashes[0] > points[0]:
        return ("verses", numbers, second)
    if len(points) == 2 and len(dashes) == 1 and points[0] < dashes[0] < points[1]:
        return ("passage", numbers, second)
    return (None, numbers, second)


def single_references(part):
    """The single references a part names, as the page reads them: the
    part itself without a '.', else the bytes before its first '.' joined to
    each item after it."""
    if "." not in part:
        return [part]
    chapter, items = part.split(".", 1)
    return ["%s.%s" % (chapter, item) for item in items.split(",")]


def model_fault(code, part, counts):
    """Why the book model refuses a single reference, as the reference
    check says it ("chapter 25 of a book of 24"); None when it accepts."""
    form, n, second = shape(part)
    chapters = len(counts)

    def verses(c):
        return counts[c - 1]

    if form is None:
        return "unreadable %r" % (code + part)
    if form == "book":
        return None
    if form == "chapter" and not 1 <= n[0] <= chapters:
        return "chapter %d of a book of %d" % (n[0], chapters)
    if form == "chapters":
        for c in (n[0], n[1]) if second else (n[0],):
            if not 1 <= c <= chapters:
                return "chapter %d of a book of %d" % (c, chapters)
        if second and n[1] < n[0]:
            return "chapters %d-%d the wrong way round" % (n[0], n[1])
    if form in ("verse", "verses"):
        if not 1 <= n[0] <= chapters:
            return "chapter %d of a book of %d" % (n[0], chapters)
        for v in (n[1], n[2]) if form == "verses" and second else (n[1],):
            if not 1 <= v <= verses(n[0]):
                return "verse %d of a chapter of %d" % (v, verses(n[0]))
        if form == "verses" and second and n[2] < n[1]:
            return "verses %d-%d the wrong way round" % (n[1], n[2])
    if form == "passage":
        for c in (n[0], n[2]):
            if not 1 <= c <= chapters:
                return "chapter %d of a book of %d" % (c, chapters)
        for c, v in ((n[0], n[1]), (n[2], n[3])):
            if not 1 <= v <= verses(c):
                return "verse %d of a chapter of %d" % (v, verses(c))
        if (n[0], n[1]) > (n[2], n[3]):
            return "passage the wrong way round"
    return None


def places_read(part):
    """The places a single reference reads that must be in the version:
    (chapter, None) for a chapter, (chapter, verse) for a verse; the first
    and the last of a range."""
    form, n, second = shape(part)
    if form == "chapter":
        return [(n[0], None)]
    if form == "chapters":
        return [(n[0], None)] + ([(n[1], None)] if second else [])
    if form == "verse":
        return [(n[0], n[1])]
    if form == "verses":
        return [(n[0], n[1])] + ([(n[0], n[2])] if second else [])
    if form == "passage":
        return [(n[0], n[1]), (n[2], n[3])]
    return []


def reference_fault(references, program, held=None):
    """Why a reference link's references lead nowhere: a book or a verse
    the book model refuses (the reference check's message), or a book, a
    chapter or a verse that the version the link opens does not hold with
    text (`held`: its {book code: {chapter: [verses with text]}}, None
    for the reader's current version, which the scan cannot know); None
    when they lead to what they name."""
    for code, part in reference_parts(references, program):
        if code is None:
            return "no book in %r" % references
        for single in single_references(part):
            fault = model_fault(code, single, program.model[code][1])
            if fault:
                return fault
            if held is None:
                continue
            if code not in held:
                return "no book %s in the version" % code
            for chapter, verse in places_read(single):
                if chapter not in held[code]:
                    return "no chapter %s%d in the version" % (code, chapter)
                if verse is not None and verse not in held[code][chapter]:
                    return "no verse %s%d.%d in the version" % (code, chapter, verse)
    return None


# ------------------------------------------------- the verses of the words

# A run of verses in the words of a link: a number, a range ("11-13",
# "11–13") and the numbers listed after it ("2:7,21-23", "III, 3, 11–13",
# "17 et 20"); a number followed by ':' or '.' and a number starts the next
# chapter and is none of them.
def verse_run(separators):
    """The pattern of a run of verses, a number followed by one of the
    separators and a number starting the next chapter."""
    number = r"\d+(?!\d|\s*[" + separators + r"]\s*\d)"
    return number + r"(?:\s*[-\u2013]\s*" + number + r")?(?:\s*(?:,|\bet\b)\s*" + number + \
        r"(?:\s*[-\u2013]\s*" + number + r")?)*"


# A chapter and its verses: "Daniel 2:34,35", " 19:1,2 20:26", "20. 2",
# "Ps. IV, 6, 7, 9, 10", "Is., XIV. 12–16"; after a ':' a '.' ends the
# words ("Ps 36:5-6. 1", the Treasury's next item).
WORDS_CHAPTER = re.compile(r"\b(\d+)\s*:\s*(" + verse_run(":") + r")|(?:\b(\d+)\s*\.|\b([IVXLC]+)\s*[.,])\s*("
                           + verse_run(":.") + ")")
# Words that are verses alone, of the chapter around: "12, 15", "v. 18, 19
# et 21", "9-12".
WORDS_VERSES = re.compile(r"^\s*(?:v\.\s*)?(" + verse_run(":.") + r")\W*$")


def run_verses(run):
    """The verses of a run of verses, in order: "7,21-23" -> [7, 21, 22, 23]."""
    verses = []
    for first, last in re.findall(r"(\d+)(?:\s*[-\u2013]\s*(\d+))?", run):
        verses.extend(range(int(first), int(last or first) + 1))
    return verses


def verses_of_the_words(words):
    """The verses that the words of a link name, one list for each chapter
    they name in turn ("3:1-3 3:25,26" one); [] when they name none (a book,
    a chapter) or a passage over chapters ("4:1 to 11:1"). Verses alone
    ("12, 15") are returned with None ahead of their list: their first
    number may be the chapter (the Treasury of David's "Jer 6, 7")."""
    to = re.search(r"(\d+)\s*:\s*\d+\s+to\s+(\d+)\s*:", words)
    if to:
        if to.group(1) != to.group(2):
            return []
        words = re.sub(r"\s+to\s+\d+\s*:\s*", "-", words)
    groups = []
    for m in WORDS_CHAPTER.finditer(words):
        chapter, verses = m.group(1) or m.group(3) or m.group(4), run_verses(m.group(2) or m.group(5))
        if groups and groups[-1][0] == chapter:
            groups[-1][1].extend(verses)
        else:
            groups.append((chapter, verses))
    if not groups:
        alone = WORDS_VERSES.match(words)
        return [None, run_verses(alone.group(1))] if alone else []
    return [verses for _, verses in groups]


def verses_of_the_target(references, program):
    """The verses that a link's references read, one list for each part and
    chapter; None for a part that reads a whole chapter or runs over
    chapters, which shows every verse of them."""
    found = []
    for code, part in reference_parts(references, program):
        if "." not in part or re.search(r"\.\d+-\d+\.", part):
            found.append(None)
            continue
        chapter, items = part.split(".", 1)
        found.append([v for item in items.split(",") for v in run_verses(item)])
    return found


def words_fault(words, references, program):
    """Why a reference link leads to fewer verses than its words name: the
    words' verses of each chapter against those of the link's part, counted
    from their first (the link may number them as the book model does); None
    when the link names them all."""
    named = verses_of_the_words(words)
    target = verses_of_the_target(references, program)
    if named and named[0] is None:
        named = named[1:]
        if target and target[0] and target[0][0] != named[0][0]:
            # "6, 7" as Jeremiah 6.7: a chapter and its verse.
            return None
    if len(named) > len(target) and None not in target:
        return "%d passages named, %d read" % (len(named), len(target))
    for verses, read in zip(named, target):
        if read is None or not verses:
            continue
        shift = read[0] - verses[0]
        missing = [v for v in verses if v + shift not in read]
        if missing:
            return "verses %s not read" % ",".join(str(v) for v in missing)
    return None


REFERENCE_LINK = re.compile(r'<a class="ref" href="r\.php\?v=[^&"]*&(?:amp;)?r=([^"]*)">(.*?)</a>', re.S)
# Verses that the words of a link go on to name after it: "<a>Ibid., III,
# 3, 11</a>–13"; not the number of a book's name ("<a>1 Timothy 4:2</a>, 2
# Timothy 3:13").
LEFT_AFTER = re.compile(r"\s*(?:[-\u2013]|,|\bet\b)\s*(\d+)(?![\d:]|\s+[A-Z][a-z]+\s+\d)")
# Words that their link reads otherwise, each for its reason: numbers
# misprinted (Joshua 21:43-45, Micah 5:8, verses 19 to 22 of a chapter of
# 17; L'Imitation's "LIX, 21" for the Latin psalm XXI), the Latin verses 9
# and 10 of psalm IV that the book model joins in its verse 9.
READ_OTHERWISE = {"Joshua 21:43-55", "Micah 5:8-24", "Esther 8:15,17,19,21,22", "Ps. LIX, 21, 27, 30",
                  "Ps. IV, 6, 7, 9, 10"}


def goes_on(references, number, program):
    """Whether a number after a link's words can be a verse of the chapter
    its last part reads (not "<a>Jer 40:16</a>,41", chapter 41)."""
    code, part = reference_parts(references, program)[-1]
    if code is None or "." not in part:
        return False
    chapter, counts = c_int(part), program.model[code][1]
    return 1 <= chapter <= len(counts) and 1 <= number <= counts[chapter - 1]


def read_in_the_model(words, references, program, versification):
    """Whether the verses that the words of a link name in a module's own
    numbering (the King James Version's "Micah 5:1,2") are, once put in
    the model's through the module's versification, all verses of the
    link's references ("MIC4.14;5.1")."""
    parts = reference_parts(references, program)
    read = set()
    for code, part in parts:
        chapter, _, items = part.partition(".")
        if not items or not chapter.isdigit() or not code:
            return False
        read.update((code, int(chapter), v) for item in items.split(",") for v in run_verses(item))
    code = parts[0][0]
    named = [(int(m.group(1)), v) for m in WORDS_CHAPTER.finditer(words) if m.group(1)
             for v in run_verses(m.group(2))]
    alone = WORDS_VERSES.match(words)
    if not named and alone:
        # Verses alone ("63-73" after "Ne 7:6-62"): of the chapter the link opens.
        named = [(int(parts[0][1].partition(".")[0]), v) for v in run_verses(alone.group(1))]
    return bool(named) and all((code,) + versification.renumber(code, c, v) in read for c, v in named)


def links_cut_short(page, program, versification=None):
    """The reference links of a page that lead to fewer verses than their
    words name, or whose words go on after them: (words, references, why);
    versification: the module's, when its words number verses otherwise
    than the model."""
    found = []
    for link in REFERENCE_LINK.finditer(page):
        words = html.unescape(TAG.sub("", link.group(2)))
        if words in READ_OTHERWISE:
            continue
        why = words_fault(words, link.group(1), program)
        if why and versification and read_in_the_model(words, link.group(1), program, versification):
            why = None
        after = LEFT_AFTER.match(page, link.end())
        if after and verses_of_the_words(words) and goes_on(link.group(1), int(after.group(1)), program):
            why = "the words go on after the link: %r" % after.group(0)
        if why:
            found.append((words, link.group(1), why))
    return found


# Words that name a book and chapters alone, no ':' or '.' between their
# numbers: "Psalms 4, 6, 54, and 55", "Ps. 22-24", "Jude 1".
CHAPTERS_ONLY = re.compile(r"^\s*(?:[1-3]\s*)?[A-Za-z]{2,}\.?\s+\d+(?:\s*(?:[-\u2013,]|\band\b)\s*\d+)*\s*$")
# A verse after a link whose words end with their chapter: "<a>Jude 1</a>:7".
VERSE_AFTER = re.compile(r"\s*:\s*\d")
# The modules whose references set a comma between the chapter and its
# verses ("Est 13, 1-7"), as French does.
COMMA_BEFORE_THE_VERSE = {"CRA", "DBY", "MAR"}
# Words that misprint ':' as '-' and lead, rightly, to the verse they quote:
# "The Lord hath triumphed", Exodus 15:21; "consecrating them", 1
# Corinthians 1:2.
VERSE_MISPRINTED_AS_CHAPTERS = {"Exodus 15-21", "1Co 1-2"}


# Words that name one chapter alone: "Nu 17".
ONE_CHAPTER_ONLY = re.compile(r"^\s*(?:[1-3]\s*)?[A-Za-z]{2,}\.?\s+(\d+)\s*$")


def chapter_as_the_model_numbers_it(code, chapter, program, versification):
    """The parts, as the reference window reads them, of every verse of a
    chapter of a module's numbering in the model's: "17.16-28" for the King
    James Version's Numbers 17, "40.25-41.26" for its Job 41; None for a
    chapter the module does not hold."""
    runs = versification.chapter_runs(code, chapter)
    if not runs:
        return None
    counts = program.model[code][1]
    parts = []
    for (c1, v1), (c2, v2) in runs:
        if v1 == 1 and v2 == counts[c2 - 1]:
            parts.append("%d" % c1 if c1 == c2 else "%d-%d" % (c1, c2))
        elif c1 == c2:
            parts.append("%d.%d-%d" % (c1, v1, v2) if v2 != v1 else "%d.%d" % (c1, v1))
        else:
            parts.append("%d.%d-%d.%d" % (c1, v1, c2, v2))
    return parts


def chapters_read_as_a_verse(page, program, versification=sm.IDENTITY):
    """The reference links of a page (of a module that sets ':' between a
    chapter and its verses) whose words name chapters alone but which lead
    to a verse ("Psalms 4, 6" to Psalm 4.6), or whose words stop at the
    chapter before the verse ("<a>Jude 1</a>:7"): (words, references,
    why). The number after a book of one chapter may be its verse ("Jude
    3"); a chapter of the module's numbering that the model numbers
    otherwise opens its verses there (see Versification.chapter_runs: the
    King James Version's "Nu 17", the model's Numbers 17.16-28, its "Job
    41", the model's Job 40.25-41.26)."""
    found = []
    for link in REFERENCE_LINK.finditer(page):
        words = html.unescape(TAG.sub("", link.group(2)))
        if re.search(r"\d\s*$", words) and VERSE_AFTER.match(page, link.end()):
            found.append((words, link.group(1), "the verse is after the link"))
            continue
        if not CHAPTERS_ONLY.match(words) or words.strip() in VERSE_MISPRINTED_AS_CHAPTERS:
            continue
        parts = reference_parts(link.group(1), program)
        one = ONE_CHAPTER_ONLY.match(words)
        if one and parts[0][0] and all(code == parts[0][0] for code, _ in parts) \
                and [part for _, part in parts] == chapter_as_the_model_numbers_it(parts[0][0], int(one.group(1)),
                                                                                   program, versification):
            continue
        if any(code and "." in part and len(program.model[code][1]) > 1 for code, part in parts):
            found.append((words, link.group(1), "chapters read as a verse"))
    return found


# ----------------------------------------------- the place the words name

# The runs of words in which a reference carries its book and its chapter
# on to the next ("Es 2:21 6:2", "Hébreux 1. 7 et 8. 2"): a paragraph, a
# line, a heading, a note, a commentary's entry, a verse.
CARRYING_BLOCK = re.compile(r'</?(?:p|h\d|li|ol|ul|td|tr)\b[^>]*>|<br\s*/?>|<span class="note">|</span>(?=\s*<)'
                            r'|<c v="\d+"/>|<v/>')
# The modules whose references are written in French, their book names read
# as the program reads a typed one ("Hébreux", "Est", "1 Corinthiens"); the
# others' in English, as the data step reads them ("Heb.", "So", "2Ch"). What
# stands between a chapter and its verse: ':' but in the Darby and the
# Martin ("42. 6") and the Crampon ("Est 13, 1-7").
FRENCH = {"CRA", "DBY", "MAR"}
CHAPTER_SIGN = {"CRA": ",", "DBY": ".", "MAR": "."}
# A book's name: a number or a Roman one ("2 Chronicles", "1Ch", "I Kings"),
# a word in capitals or with a capital ("So", "Song of Solomon", "Ésaïe",
# "Cantique des cantiques"), and the point of an abbreviation ("Heb.").
BOOK_NAME = (r"(?<![\w.:,\-\u2013])(?:(?:[1-3]|I{1,3})\s?)?[A-ZÀ-Ý][^\W\d_]*(?:\s+(?:of|des|de)\s+[^\W\d_]+)*\.?")
# The name that the words of a link begin with, and what follows.
WORDS_BOOK = re.compile(r"^\s*(?P<name>%s)\s*(?=\d)" % BOOK_NAME)
# A name in the words before a link that names the book of what follows:
# one that numbers follow ("Deu 28.-30:1-10", "Es 2:21 6:2"), or that the
# link follows ("Heb. <a>6:3-11</a>", "James (<a>5:17</a>)").
NAMED_BOOK = re.compile(r"(?P<name>%s)[\s(\[]*(?=\d|$)" % BOOK_NAME)


def book_named(name, module, program):
    """The book code of a name in a module's references, None when it names
    none."""
    if module in FRENCH:
        key = re.sub(r"[\s.]", "", name).upper()
        return program.designations.get(key) or program.usual.get(strip_accents(key))
    return sm.book_code(name.rstrip("."))


def strip_accents(text):
    return "".join(c for c in unicodedata.normalize("NFD", text) if not unicodedata.combining(c))


class Reading:
    """How a reader takes the references of one run of words: the book and
    the chapter that each carries on to the next, from the page's own (the
    book and chapter of a Bible's note, of a commentary's entry)."""

    def __init__(self, module, program, book=None, chapter=None):
        self.module = module
        self.program = program
        self.sign = CHAPTER_SIGN.get(module, ":")
        self.page = (book, chapter)
        self.book = book
        self.chapter = chapter

    def place(self, words, before, between):
        """(book, chapter, verse or None, whether the book is carried from
        before) that the words of a link name, `before` the words of the run
        ahead of it (links' words included), `between` those after the link
        before it; None when they name nothing the scan can tell. The
        words' own book, else the last book named before, else the page's;
        their own chapter ("6:2"), else the one right before ("49:<a>1</a>"),
        else a chapter after a ';' ("1Ch 6:3-15; <a>24</a>"), else a verse of
        the chapter before ("Ex 6:23,<a>25</a>", "Hebrews 1:1, <a>2, 3</a>");
        "v. 4", a verse of the page's chapter."""
        words = words.replace("\u00a0", " ")
        if words.strip() in VERSE_MISPRINTED_AS_CHAPTERS:
            words = words.replace("-", ":")
        sign = self.sign if self.sign != ":" or ":" in words or "." not in words else "."
        own = WORDS_BOOK.match(words)
        code = own and book_named(own.group("name"), self.module, self.program)
        rest = words[own.end():] if code else words
        verse_alone = bool(re.match(r"^\s*v\.\s*\d", rest))
        if verse_alone:
            self.book, self.chapter = self.page
            code = self.book
        elif not code:
            for m in NAMED_BOOK.finditer(before):
                code = book_named(m.group("name"), self.module, self.program) or code
            code = code or self.book
        if not code:
            return None
        self.book = code
        carried = not own and not verse_alone
        found = chapter_and_verse(rest, sign)
        if found:
            chapter, verse, self.chapter = found
            return code, chapter, verse, carried
        number = re.match(r"^\s*(?:v\.\s*)?(\d+)", rest)
        if not number:
            return None
        n = int(number.group(1))
        if own:
            if code in sm.ONE_CHAPTER_BOOKS:
                self.chapter = 1
                return code, 1, n, False
            self.chapter = n
            return code, n, None, False
        chapter = re.search(r"(\d+)\s*%s\s*$" % re.escape(sign), before)
        if chapter and not verse_alone:
            self.chapter = int(chapter.group(1))
            return code, self.chapter, n, carried
        if re.search(r";\s*$", between) and not verse_alone:
            self.chapter = n
            return code, n, None, carried
        # The chapter named last before, in a link's words or not ("Ps
        # 2:6-7,10-<a>12</a>"); after a verse of the page's ("v. 16, <a>27,
        # 51</a>"), the page's.
        named = list(re.finditer(r"(\d+)\s*%s\s*\d|\bv\.\s*\d" % re.escape(sign), before))
        if named and not verse_alone:
            self.chapter = int(named[-1].group(1)) if named[-1].group(1) else self.page[1]
        if self.chapter is None:
            return None
        return code, self.chapter, n, carried


def chapter_and_verse(words, sign):
    """(chapter, first verse, the last chapter named) of words that name a
    chapter and its verse ("42. 6, 12", "49:1", "13, 1-7"); None else."""
    pattern = r"(\d+)\s*%s\s*(\d+)" % re.escape(sign)
    m = re.match(r"^\s*" + pattern, words)
    if not m:
        return None
    chapters = re.findall(pattern, words)
    return int(m.group(1)), int(m.group(2)), int(chapters[-1][0])


def in_the_model(code, chapter, verse, versification):
    """Our reference of a place in a module's numbering, brought into the
    model's as the data step brings it."""
    abbreviation = sm.ABBREVIATIONS[code].split()[0]
    return sm.reference("%s %d%s" % (abbreviation, chapter, ":%d" % verse if verse else ""), versification)


def first_place(references, program):
    """(book, chapter, first verse or None) that a link's references open
    at."""
    code, part = reference_parts(references, program)[0]
    numbers = re.match(r"^(\d+)(?:\.(\d+))?", part)
    if code is None or not numbers:
        return None
    return code, int(numbers.group(1)), int(numbers.group(2)) if numbers.group(2) else None


# The signs around a list's number: an opening bracket before it and a
# closing one after it ("(3) impatience"), or a sentence's end before it and
# a point or a closing bracket after it ("Ps 25:4. 3. Bare teaching", "40:12
# ...7. Another thing").
LIST_NUMBER = [(re.compile(r"\(\s*$"), re.compile(r"^\s*\.?\)")),
               (re.compile(r"(?:[.)]|\.\.\.|\u2026)\s*$"), re.compile(r"^[.)]"))]


def links_elsewhere(page, module, program, versification=sm.IDENTITY, book=None, chapter=None):
    """The reference links of a module's page that open another book,
    chapter or verse than the one their words name, read in the words
    before them and brought into the model's numbering as the data step
    brings them, or whose words name no place of the model, or are no
    reference (a list's number, the number of a book's name): (words,
    references, why). `book` and `chapter`: the page's own, which a
    reference that names none is of (the Darby's "v. 37"). A book carried
    from before that the model gives no such chapter or verse gives way to
    the page's ("Exode 3. 15 ; et comp. <a>102. 13</a>" in a psalm). Words
    that a source garbled, writing the chapter before ahead of their own
    ("Psalms 7:9:15"), name the chapter and verse that end them, in a book
    their name may misread ("Jude 1:5:23", Judges 5:23): the scan compares
    those."""
    found = []
    for block in CARRYING_BLOCK.split(page):
        reading = Reading(module, program, book, chapter)
        plain, last = "", 0
        for link in REFERENCE_LINK.finditer(block):
            between = html.unescape(TAG.sub("", block[last:link.start()]))
            plain += between
            words = html.unescape(TAG.sub("", link.group(2)))
            after = html.unescape(TAG.sub("", block[link.end():link.end() + 200]))
            last = link.end()
            if re.match(r"^\s*\d+\s*$", words):
                name = re.match(r"^\s+([A-Z][a-z]+)\s+\d", after)
                if name and book_named("%s %s" % (words.strip(), name.group(1)), module, program):
                    found.append((words, link.group(1), "the number of a book's name linked"))
                    plain += words
                    continue
                if any(b.search(between) and a.match(after) for b, a in LIST_NUMBER):
                    found.append((words, link.group(1), "a list's number linked"))
                    plain += words
                    continue
            name = WORDS_BOOK.match(words)
            number = re.search(r"(?:^|[\s(\[])([1-3])\s+$", between)
            if name and number and book_named("%s %s" % (number.group(1), name.group("name")), module, program) \
                    not in (None, book_named(name.group("name"), module, program)):
                found.append((words, link.group(1), "the number of a book's name left out of the link"))
                plain += words
                continue
            garbled = re.match(r"^\s*(%s\s*)?\d+\s*:\s*(\d+)\s*:\s*(\d+)" % BOOK_NAME, words)
            place = reading.place(words, plain, between)
            plain += words
            target = first_place(link.group(1), program)
            if not place or not target:
                continue
            code, c, v, carried = place
            if garbled:
                code, c, v, carried = target[0], int(garbled.group(2)), int(garbled.group(3)), False
            meant = held_reference(code, c, v, versification, program)
            if carried and book and book != code and not meant:
                meant = held_reference(book, c, v, versification, program)
                reading.book = book if meant else reading.book
                code = book if meant else code
            # The last verse of a range of one chapter, which the model
            # may divide too ("1Ch 12:1-4").
            end = re.search(r"(\d+)\s*:\s*\d+\s*[-\u2013]\s*(\d+)\s*$", words)
            end = end and v is not None and int(end.group(1)) == c and \
                held_reference(code, c, int(end.group(2)), versification, program)
            opened = places_opened(link.group(1), program)
            missed = sorted((places_opened(meant, program) | (places_opened(end, program) if end else set()))
                            - opened) if meant and v is not None else []
            first = first_place(meant, program) if meant else None
            if not meant:
                why = "%s %d%s names no place of the model" % (code, c, ".%d" % v if v else "")
            elif first[0] != target[0]:
                why = "book %s named, %s opened" % (first[0], target[0])
            elif first[1] != target[1]:
                why = "chapter %s%d named, %d opened" % (first[0], first[1], target[1])
            elif first[2] is not None and target[2] is None and v is None:
                # A chapter of the module that the model holds as a part of
                # one of its own (the King James Version's Numbers 17).
                why = "the chapter named is %s, the whole chapter opened" % meant
            elif first[2] != target[2] and target[2] is not None and (first[2] is not None or target[2] != 1):
                # A link to the whole chapter shows every verse the words
                # name; one that names the chapter may open at its first.
                why = "verse %s%d.%s named, %s opened" % (first[0], first[1], first[2] or "", target[2])
            elif missed:
                # A verse that the model divides: each of its parts.
                why = "%s named, %s not opened" % (meant if not end else "%s and %s" % (meant, end),
                                                   ", ".join("%s%d.%d" % place for place in missed))
            else:
                continue
            found.append((words, link.group(1), why))
    return found


# The links that open another place than the scan reads in their words, and
# rightly: (module, page, words, references). Words that a module's
# page runs on from its own book, a name of a man or another book between
# (the Scofield's introduction to Revelation, "The Apostle John (1:1)", "cf
# Ezekiel 3:12-14) observing things in heaven and on earth.; 11:1 to
# 11:12"); the Darby's "de même, 33. 13" after Genesis, a psalm's as the
# note says; the Treasury's "Isa 5:11-22 12:13" on the strong drink, which
# Isaiah 12 does not name, its link leading to 22:13 ("let us eat and
# drink"). And the Scofield's links to a note of its own that the data step
# sets at another verse than the one its source keys it at (see
# test_module_numbering, which reads each against the source): "Numbers
# 15:1" to the years of wandering of 14.33, a psalm's "1" to the note on
# its title at the title's verse, "Revelation 13:1" to the "rise up" of
# 13.1.
READ_ELSEWHERE = {
    ("SCO", "REV/001.html", "1:1", "REV1.1"),
    ("SCO", "REV/001.html", "11:1 to 11:12", "REV11.1-12"),
    ("SCO", "NUM/020.html", "Numbers 15:1", "NUM14.33"),
    ("SCO", "PSA/012.html", "Psalms 6:1", "PSA6.1"),
    ("SCO", "PSA/046.html", "Psalms 6:1", "PSA6.1"),
    ("SCO", "PSA/062.html", "Psalms 39:1", "PSA39.1"),
    ("SCO", "PSA/077.html", "Psalms 39:1", "PSA39.1"),
    ("SCO", "PSA/069.html", "Psalms 45:1", "PSA45.1"),
    ("SCO", "PSA/080.html", "Psalms 45:1", "PSA45.1"),
    ("SCO", "PSA/081.html", "Psalms 8:1", "PSA8.1"),
    ("SCO", "PSA/084.html", "Psalms 8:1", "PSA8.1"),
    ("SCO", "DAN/007.html", "Revelation 13:1", "REV13.1"),
    ("DBY", "PSA/145.html", "33. 13", "PSA33.13"),
    ("TDA", "PSA/104.html", "13", "ISA22.13"),
}


def mended_by_rows(module, versification):
    """The references that the data step's rows lead a module's links to on
    purpose, where their words misprint the place they mean ("Philemon 3:9"
    for Philippians, "Jude 1:5:17" for Judges 7:17): each row says why."""
    found = set()
    for version, _, wrong, right in sm.LINK_FAULTS:
        if version == module:
            # A reference the row quotes as it stands mends nothing.
            for osis in set(re.findall(r'osisRef="([^"]*)"', right)) - set(re.findall(r'osisRef="([^"]*)"', wrong)):
                found.add(sm.osis_reference(osis, versification))
    return found


MODULE_ROW = re.compile(r"^vm_module\((\w+) (\w+) (\S+) \w+ \d\b.*?(?:CONFS ([^)]*)|ARCHIVE (\S+))\)", re.M)


class Numberings:
    """The versification through which the data step brings each module's
    references into the book model's numbering, built as the data step
    builds it (versification_of) from the SWORD modules that
    data/modules.cmake converts: a Bible's own, a commentary's or a
    dictionary's that of the last module it reads (the Bible it follows).
    Needs mod2imp, as the build does."""
    loaded = None

    def __init__(self):
        self.model = sm.read_model(os.path.join(SRC, "model", "livres_tables.cpp"))
        self.mod2imp = shutil.which("mod2imp")
        with open(os.path.join(os.path.dirname(HERE), "modules.cmake"), encoding="utf-8") as f:
            self.rows = {m.group(1): m.groups()[1:] for m in MODULE_ROW.finditer(f.read())}
        self.built = {}

    @classmethod
    def get(cls):
        if cls.loaded is None:
            cls.loaded = cls()
        return cls.loaded

    def of(self, module):
        """The module's versification; None when it cannot be built."""
        if module not in self.rows or not self.mod2imp:
            return None
        kind, sword, confs, archive = self.rows[module]
        if kind not in ("bible", "commentary", "dictionary"):
            # The lexicon names no verse.
            return sm.IDENTITY
        bible = sword if kind == "bible" else confs.split()[-1]
        sample = sm.SAMPLES[module]
        key = (bible, archive, frozenset(sample.fitted or ()), sample.fitted is None, sample.renumbered_as)
        if key not in self.built:
            with tempfile.TemporaryDirectory() as folder:
                path = sm.unpack(os.path.join(os.path.dirname(HERE), "sources", archive), folder) if archive else None
                self.built[key] = sm.versification_of(sm.Export(self.mod2imp, path), bible, self.model, module)
        return self.built[key]


def held_reference(code, chapter, verse, versification, program):
    """Our reference, in the model's numbering, of a place of a module's
    numbering, None when the module or the model does not hold it."""
    if code not in program.model:
        return None
    # A verse past the last of its chapter in the module's numbering, which
    # the data step joins to that one: the module's own count, wherever the
    # versification keeps it (a work keyed in the King James Version's
    # numbering has it from the rows of that numbering).
    last = versification.chapter_length(code, chapter)
    if last is not None and (verse or 1) > last:
        return None
    meant = in_the_model(code, chapter, verse, versification)
    if not meant or any(model_fault(c, part, program.model[c][1]) for c, part in reference_parts(meant, program)):
        return None
    return meant


def held_place(code, chapter, verse, versification, program):
    """The first place, in the model's numbering, of a place of a module's
    numbering, None when the module or the model does not hold it."""
    meant = held_reference(code, chapter, verse, versification, program)
    return first_place(meant, program) if meant else None


def places_opened(references, program):
    """Every place, (book, chapter, verse), that a link's references open:
    a chapter or chapters all their verses in the book model."""
    found = set()
    for code, part in reference_parts(references, program):
        if code is None:
            continue
        counts = program.model[code][1]
        for single in single_references(part):
            form, n, second = shape(single)
            if form == "chapter" or (form == "chapters" and not second):
                spans = [((n[0], 1), (n[0], None))]
            elif form == "chapters":
                spans = [((n[0], 1), (n[1], None))]
            elif form == "verse":
                spans = [((n[0], n[1]), (n[0], n[1]))]
            elif form == "verses":
                spans = [((n[0], n[1]), (n[0], n[2] if second else None))]
            elif form == "passage":
                spans = [((n[0], n[1]), (n[2], n[3]))]
            else:
                spans = []
            for (c, v), (last_chapter, last_verse) in spans:
                last_chapter = min(last_chapter, len(counts))
                end = (last_chapter, last_verse or (counts[last_chapter - 1] if last_chapter >= 1 else 0))
                while 1 <= c <= len(counts) and (c, v) <= end:
                    found.add((code, c, v))
                    c, v = (c, v + 1) if v < counts[c - 1] else (c + 1, 1)
    return found


CHAPTER = re.compile(r"^([0-9A-Z]{3})/(\d{3})\.html$")
NUMBER_SPAN = re.compile(r'<span class="[vc]n">.*?</span>', re.S)
HEADING = re.compile(r"<h(\d)\b[^>]*>.*?</h\1>", re.S)
MARKUP = re.compile(r"<!--.*?-->|<[^>]*>", re.S)
SHOWS_NOTHING = re.compile(r"(?:\s|\u00a0|\u202f|[\u2000-\u200b]|&nbsp;|&#8239;|&#160;)+")


def verse_has_text(piece):
    """Whether a verse's slice, from its marker to the next, holds something
    to read: not only its number, headings after the number (the next
    verse's), markup and blanks."""
    m = NUMBER_SPAN.search(piece)
    if m:
        piece = piece[:m.start()] + HEADING.sub("", piece[m.end():])
    return "<img" in piece or bool(SHOWS_NOTHING.sub("", MARKUP.sub("", piece)))


def verses_held(entries):
    """The verses with text of a Bible's container: {book code: {chapter:
    {verse numbers}}}."""
    held = {}
    for name, raw in entries.items():
        m = CHAPTER.match(name)
        if m:
            pieces = raw.decode("utf-8").split("<v/>")[1:]
            held.setdefault(m.group(1), {})[int(m.group(2))] = {
                v for v, piece in enumerate(pieces, 1) if verse_has_text(piece)}
    return held


def comments_held(entries):
    """The entries of a commentary's container: {(book code, chapter,
    verse)}."""
    held = set()
    for name, raw in entries.items():
        m = CHAPTER.match(name)
        if m:
            for verse in re.findall(rb'<c v="(\d+)"/>', raw):
                held.add((m.group(1), int(m.group(2)), int(verse)))
    return held


# ------------------------------------------------------------ the scan

def is_article(name):
    """Whether a dictionary lists the entry: an article in a one-byte
    folder."""
    raw = name.encode("utf-8")
    return len(raw) >= 8 and raw[1:2] == b"/" and name.endswith(".html")


def page_name(page):
    """The entry of a library book's page: "index.html", "001.html" …"""
    return "index.html" if page == 0 else "%03d.html" % page


class Shipped:
    """The modules and pages the program ships, read once: containers by
    (folder, code), pages of "html" and "scripts" by their path in the
    resources folder, and what a link finds in them."""
    loaded = None

    def __init__(self, resources, containers=None):
        self.resources = resources
        self.containers = containers if containers is not None else {}
        self.held = {}
        if containers is None:
            for folder in ("bibles", "commentaires", "dictionnaires", "livres"):
                path = os.path.join(resources, folder)
                for name in sorted(os.listdir(path)) if os.path.isdir(path) else []:
                    if name.endswith(".xml"):
                        self.containers[(folder, name[:-4])] = read_container(os.path.join(path, name))

    @classmethod
    def get(cls):
        if cls.loaded is None:
            cls.loaded = cls(RESOURCES)
        return cls.loaded

    def pages(self):
        """{path in the resources folder: bytes} of the shipped pages."""
        found = {}
        for folder in ("html", "scripts"):
            for top, _, files in os.walk(os.path.join(self.resources, folder)):
                for name in files:
                    if name.endswith((".html", ".htm")):
                        path = os.path.join(top, name)
                        with open(path, "rb") as f:
                            found[os.path.relpath(path, self.resources).replace(os.sep, "/")] = f.read()
        return found

    def verses(self, version):
        """The verses of a shipped version, None when it is not shipped."""
        if version not in self.held:
            entries = self.containers.get(("bibles", version))
            self.held[version] = verses_held(entries) if entries is not None else None
        return self.held[version]

    def comments(self, commentary):
        key = ("comments", commentary)
        if key not in self.held:
            self.held[key] = comments_held(self.containers.get(("commentaires", commentary), {}))
        return self.held[key]

    def fault(self, kind, fields, program):
        """Why what a dispatched link asks for (dispatched()) is not there;
        None when it is."""
        if kind == "r":
            version = program.number("versions", fields[0])
            if version == DEFAULT_VERSION:
                # The reader's current version, whichever it is.
                return reference_fault(fields[1], program)
            abbreviation = program.abbreviation("versions", version)
            if ("bibles", abbreviation) not in self.containers:
                return "no shipped version %r" % fields[0]
            return reference_fault(fields[1], program, self.verses(abbreviation))
        if kind in "ghi":
            folder = {"g": "bibles", "h": "commentaires", "i": "livres"}[kind]
            catalog = "versions" if kind == "g" else folder
            number = program.catalogs[catalog].get(fields[0], 0)
            entries = self.containers.get((folder, fields[0])) if number else None
            if entries is None:
                return "no shipped module %r" % fields[0]
            if "glossaire/%s.html" % fields[1] not in entries:
                return "no glossary entry %r in %s" % (fields[1], fields[0])
            return None
        if kind == "k":
            if ("commentaires", fields[0]) not in self.containers or not program.number("commentaires", fields[0]):
                return "no shipped commentary %r" % fields[0]
            m = re.match(r"^(.{3})(.*)\.([^.]*)$", fields[1])
            code = m and program.designations.get(m.group(1))
            if not code or (code, c_int(m.group(2)), c_int(m.group(3))) not in self.comments(fields[0]):
                return "no entry %r in %s" % (fields[1], fields[0])
            return None
        if kind == "d":
            entries = self.containers.get(("dictionnaires", fields[0]))
            if entries is None or not program.number("dictionnaires", fields[0]):
                return "no shipped dictionary %r" % fields[0]
            if not is_article(fields[1]) or fields[1] not in entries:
                return "no article %r" % fields[1]
            return None
        if kind == "n":
            if fields is None or not all(re.match(r"^\d{1,9}$", f) for f in fields):
                return "an unreadable verse link"
            version, book, chapter, verse = (int(f) for f in fields)
            abbreviation = program.abbreviation("versions", version)
            if ("bibles", abbreviation) not in self.containers:
                return "no shipped version %d" % version
            if not 1 <= book <= len(program.codes):
                return "no book %d" % book
            return reference_fault("%s%d.%d" % (program.codes[book - 1], chapter, verse), program,
                                   self.verses(abbreviation))
        if kind in "vmp":
            folder = {"v": "bibles", "m": "commentaires", "p": "dictionnaires"}[kind]
            abbreviation = program.abbreviation("versions" if kind == "v" else folder, c_int(fields))
            if "index.html" not in self.containers.get((folder, abbreviation), {}):
                return "no front page of the module numbered %r" % fields
            return None
        if kind == "b":
            number = c_int(fields) if fields[:1].isdigit() else program.number("livres", fields)
            if ("livres", program.abbreviation("livres", number)) not in self.containers:
                return "no shipped library book %r" % fields
            return None
        if kind == "file":
            return None if os.path.isfile(os.path.join(self.resources, fields)) else "no file %r" % fields
        # A word search or an outside address: what it finds the scan
        # cannot tell.
        return "a link the scan does not follow (%s)" % kind


def dead_links(folder, code, entries, shipped, program=None):
    """The links of a module's pages that lead nowhere: (page, href, why).
    A page shows its links once the filter has rewritten them; a place of
    its page ("#note3") is an element of that page; a page link ("l*3") a
    page of the library book it stands in, and nothing in other modules."""
    program = program or Program.get()
    dead = []
    known = {}
    for name, raw in sorted(entries.items()):
        if not name.endswith(".html"):
            continue
        ids = None
        for href in hrefs(raw):
            kind, fields = dispatched(substituted(href))
            # A key in capitals, which the filter keeps after its '*': every
            # window says the link leads nowhere.
            capital = re.search(r"(?:^|\*)([A-Z]=)", "*".join(fields) if isinstance(fields, tuple) else fields) \
                if kind in "rghickdl" and fields else None
            if capital:
                why = "a key in capitals %r" % capital.group(1)
            elif kind == "#":
                if ids is None:
                    ids = set(ID.findall(raw.decode("utf-8")))
                why = None if fields in ids else "no element %r in the page" % fields
            elif kind == "l":
                # "l*5" a page of its book, "l*CODE*5" a page of the book
                # CODE (its own, or another shipped one).
                other = re.match(r"^([^\d\s+-][^*]*)\*", fields)
                if folder == "livres" and other and other.group(1) != code:
                    why = shipped.fault("b", other.group(1), program)
                else:
                    page = fields[other.end():] if other else fields
                    why = None if folder == "livres" and re.match(r"^\d+$", page) and page_name(int(page)) in entries \
                        else "no page %r in the book" % fields
            elif kind == "file":
                why = "a link to a file %r, which no module page reaches" % fields
            else:
                if (kind, str(fields)) not in known:
                    known[(kind, str(fields))] = shipped.fault(kind, fields, program)
                why = known[(kind, str(fields))]
            if why:
                dead.append((name, href.decode("utf-8", "replace"), why))
    return dead


PAGE_RESOURCE = re.compile(rb'<(?:img|script)\s[^>]*?\bsrc="([^"]*)"', re.I)


def dead_page_links(path, page, shipped, program=None):
    """The links of a shipped page (not filtered: its internal links are
    written as such) and the pictures and scripts it loads, that lead
    nowhere: (href, why). A file is looked for beside the page, where its
    copy sized to the text size is written too."""
    program = program or Program.get()
    folder = "/R/" + (path.rsplit("/", 1)[0] + "/" if "/" in path else "")
    dead = []
    ids = set(ID.findall(page.decode("utf-8")))
    for href in hrefs(page) + PAGE_RESOURCE.findall(page):
        kind, fields = dispatched(href, folder)
        if kind == "#":
            why = None if fields in ids else "no element %r in the page" % fields
        elif kind == "l":
            why = "a library book's page link outside its book"
        else:
            why = shipped.fault(kind, fields, program)
        if why:
            dead.append((href.decode("utf-8", "replace"), why))
    return dead


BLANK_BEFORE = re.compile(r"[^\S\u202f][;:!?»]")
NO_BLANK_BEFORE = re.compile(r"[^\s\u202f][;:!?»]")
BLANK_AFTER = re.compile(r"«(?!\u202f)")
OTHER_NO_BREAK = re.compile(r"\u00a0|&nbsp;")
TAG = re.compile(r"<[^>]*>")


def sign_faults(page):
    """Where the text of a book's page does not set its signs as the French
    Bibles do: no blank or a blank that breaks before ; : ! ? or », after
    «, and any no-break space but the narrow one."""
    text = html.unescape(TAG.sub("", page))
    return (NO_BLANK_BEFORE.findall(text) + BLANK_BEFORE.findall(text) + BLANK_AFTER.findall(text)
            + OTHER_NO_BREAK.findall(page))


# Signs that a source leaves around a link and that say nothing: markup it
# escaped once too often, which a page shows as its signs ("See
# SERVANTS&gt;", "Re20:4-6.</ol>", "the \nd LORD\+nd*"), and a sign stuck to
# a link that no text writes so ("See RULERS=", "John 12:12-19/").
# A backslash alone between blanks or tags ("Revelation 19:11-21 \") is the
# escape of a mark that is gone; the lexicon's Greek sets its accent after
# a letter ("DE\ MH").
ESCAPED_MARKUP = re.compile(r"&amp;(?:#\d+|[a-zA-Z]+);|&lt;/?[a-zA-Z][^&<]*&gt;|\\\+?[a-z]+\d*\*?"
                            r"|(?<![^\s>])\\(?![^\s<])")
STUCK_TO_A_LINK = re.compile(r"</a>(?:[=/]|&gt;)|(?:[=/]|&gt;)<a\s")


def stray_signs(page):
    """The stray signs of a module's page, as they stand in it."""
    return (ESCAPED_MARKUP.findall(page) + STUCK_TO_A_LINK.findall(page)
            + GLUED_ESCAPE.findall(ESCAPED_MARKUP.sub(" ", page)) + glued_to_a_link(page))


# A "<" or ">" that a source escaped glued to a word: not a sign of the
# text but the letters of a word set in a font of its own, which a page
# shows as signs ("Caterpillar. (&gt;lyox), chasil", the Hebrew word in the
# Treasury of David's Psalm 78). Signs between blanks ("a &lt; b") stay.
GLUED_ESCAPE = re.compile(r"&[lg]t;(?=[^\W\d_])|(?<=[^\W\d_])&[lg]t;")
# A link of a commentary or a dictionary whose words run into the text
# beside it: "See <a>BRASS</a>(copper)", "See<a>SYMBOLS</a>", "A son of
# <a>Zechariah 1</a>Ch 27:21" (the name and the reference 1 Chronicles
# 27:21 read as Zechariah 1). The Strong links of the Bibles stand on words
# and signs that the text runs together, and are passed over.
WHOLE_LINK = re.compile(r'<a\s[^>]*?\bhref="([^"]*)"[^>]*>.*?</a>', re.S)


def glued_to_a_link(page):
    """The links of a page, but the Strong links, glued to a word or a
    bracket before or after them, as they stand with the sign."""
    found = []
    for link in WHOLE_LINK.finditer(page):
        if link.group(1).startswith("h.php?c=STR"):
            continue
        before, after = page[link.start() - 1:link.start()], page[link.end():link.end() + 1]
        if re.match(r"[\w)\]]", before):
            found.append(before + link.group(0))
        if re.match(r"[(\[\w]", after):
            found.append(link.group(0) + after)
    return found

# The blocks of a page in which brackets pair up: paragraphs, headings,
# notes, the entries of a commentary (a line break does not end one: the
# lexicon's and the poems' brackets run over lines).
NOTE_TEXT = re.compile(r'<span class="note">(.*?)</span>', re.S)
BLOCK_END = re.compile(r'</?(?:p|h\d|li|ol|ul|td|tr)\b[^>]*>|<c v="\d+"/>')
LINK_TEXT = re.compile(r"<a\s[^>]*>(.*?)</a>", re.S)
OPENING = {")": "(", "]": "["}
# What a closing sign that its text lost the opening of may follow in the
# words after the link it closes: closing signs ("(<a>John 17:8,14</a>))"),
# no sentence's end, no opening sign (the sign after "Ps 85:8. b)" closes
# the letter of a list, "b)").
SENTENCE_END = re.compile(r"[.!?]\s+[A-Z]")
LIST_LETTER = re.compile(r"(?:^|\s)[a-z0-9]{1,2}\.?$")


def unbalanced_by_links(page):
    """The brackets of a page that no sign pairs with in their block and that
    stand by a link, as a reader sees them: in the link's own words ("<a>James
    (5:17</a>)", the link took the opening), right before a link, or after
    one in the words that it ends ("the four kingdoms <a>Daniel 8:22,23</a>)",
    the text lost the opening), each with the words it opens or closes.
    The Strong links, which stand on the words of a text, are its words
    here."""
    found = []
    for block in BLOCK_END.split(NOTE_TEXT.sub(" ", page)) + NOTE_TEXT.findall(page):
        chars, start = [], 0
        for n, link in enumerate(LINK_TEXT.finditer(block), 1):
            chars += [(c, None) for c in html.unescape(TAG.sub("", block[start:link.start()]))]
            strong = 'href="h.php?c=STR' in link.group(0)
            chars += [(c, None if strong else n) for c in html.unescape(TAG.sub("", link.group(1)))]
            start = link.end()
        chars += [(c, None) for c in html.unescape(TAG.sub("", block[start:]))]
        text = "".join(c for c, _ in chars)
        opened, alone = [], []
        for i, (c, _) in enumerate(chars):
            if c in "([":
                opened.append(i)
            elif c in ")]":
                if opened and chars[opened[-1]][0] == OPENING[c]:
                    opened.pop()
                else:
                    alone.append(i)
        for i in sorted(alone + opened):
            c, link = chars[i]
            if link is None and c in "([":
                after = len(text[i + 1:]) - len(text[i + 1:].lstrip())
                link = chars[i + 1 + after][1] if i + 1 + after < len(chars) else None
            elif link is None:
                j = i - 1
                while j >= 0 and chars[j][1] is None and chars[j][0] not in "([":
                    j -= 1
                words = text[j + 1:i]
                if (j >= 0 and chars[j][1] is not None and len(words) <= 40 and not SENTENCE_END.search(words)
                        and not LIST_LETTER.search(words)):
                    link = chars[j][1]
            if link is not None:
                found.append((c, text[i:i + 41].rstrip() if c in "([" else text[max(0, i - 40):i + 1].lstrip()))
    # A link whose own words do not pair their brackets, whatever the text
    # around pairs them with: the Strong links of the Bibles stand on a
    # bracket alone where the translation's word has none.
    for link in WHOLE_LINK.finditer(page):
        words = html.unescape(TAG.sub("", link.group(0)))
        if not link.group(1).startswith("h.php?c=STR") and words_unpaired(words):
            found.append(("link", words))
    return found


def words_unpaired(words):
    """Whether brackets of some words do not pair up."""
    opened = []
    for c in words:
        if c in "([":
            opened.append(c)
        elif c in ")]":
            if not opened or opened.pop() != OPENING[c]:
                return True
    return bool(opened)


# A small set of shipped modules for the cases of the scan: a version whose
# Genesis 1 has three verses, the third without text, and whose Numbers 16
# has 50 (the model's 35); a commentary with an entry at Genesis 1.2 and a
# glossary entry; a dictionary with one article beside a picture; a library
# book of two pages.
FIXTURE = {
    ("bibles", "KJV"): {"GEN/001.html": b"<v/>In the beginning <v/>And the earth <v/><span class=\"vn\">3</span> ",
                        "NUM/016.html": b"<v/>x" * 50, "index.html": b""},
    ("commentaires", "SCO"): {"GEN/001.html": b'<c v="2"/>The earth', "index.html": b""},
    ("commentaires", "STR"): {"glossaire/H1.html": b""},
    ("dictionnaires", "NAV"): {"A/ABBA.html": b"", "A/aaron.png": b"", "D/DOG (SODOMITE?).html": b"",
                               "B/BEL & DRAGON.html": b"", "index.html": b""},
    ("livres", "TK_IJC"): {"index.html": b"", "001.html": b""},
}


class TestModuleLinks(unittest.TestCase):
    def test_the_scan_of_a_reference(self):
        # (references, what the version the link opens holds (None: the
        # reader's current version, the book model alone), why they lead
        # nowhere): the reference check's bounds first, then the verses
        # with text of the version.
        held = verses_held(FIXTURE[("bibles", "KJV")])
        cases = [
            ("GEN1.1", None, None), ("EXO12.29-33", None, None), ("1CO13", None, None),
            ("GEN50.1,4", None, None), ("2SA18.32;19.4", None, None), ("GEN1.1-2.3", None, None),
            ("JUD1.14", None, None), ("GEN1.1;EXO2.3", None, None), ("GEN1.5-", None, None), ("GEN", None, None),
            ("LUK25.12", None, "chapter 25 of a book of 24"), ("JHN35.69", None, "chapter 35 of a book of 21"),
            ("GEN1.32", None, "verse 32 of a chapter of 31"), ("GEN1.30-40", None, "verse 40 of a chapter of 31"),
            # A one-chapter book's references carry its chapter: Jude 14 is
            # chapter 14, which the check refuses.
            ("JUD14", None, "chapter 14 of a book of 1"),
            ("GEN1.3-2", None, "verses 3-2 the wrong way round"),
            ("PSA16.8-11.2", None, "passage the wrong way round"),
            ("GEN2-1", None, "chapters 2-1 the wrong way round"),
            ("XYZ1.1", None, "no book in 'XYZ1.1'"), ("GEN1.1;XYZ2", None, "no book in 'GEN1.1;XYZ2'"),
            ("GEN1.1.2", None, "unreadable 'GEN1.1.2'"),
            ("GEN1.5,2.3", None, "unreadable 'GEN1.2.3'"),
            # The version's own verses: those with text, in its chapters.
            ("GEN1.1-2", held, None), ("NUM16", held, None), ("GEN1", held, None),
            ("GEN1.3", held, "no verse GEN1.3 in the version"),
            ("GEN1.2-3", held, "no verse GEN1.3 in the version"),
            ("GEN2.1", held, "no chapter GEN2 in the version"),
            ("EXO1.1", held, "no book EXO in the version"),
            # The version holds Numbers 16.41, the model numbers 35 verses.
            ("NUM16.41", held, "verse 41 of a chapter of 35"),
        ]
        program = Program.get()
        for references, version, expected in cases:
            with self.subTest(references):
                self.assertEqual(reference_fault(references, program, version), expected)

    def test_the_scan_of_a_link(self):
        # (href as a module's page writes it, the link the window reads,
        # why it leads nowhere)
        shipped = Shipped("/R", {key: dict(value) for key, value in FIXTURE.items()})
        cases = [
            ("r.php?v=KJV&r=GEN1.1-2", ("r", ("KJV", "GEN1.1-2")), None),
            ("r.php?v=KJV&amp;r=GEN1.2", ("r", ("KJV", "GEN1.2")), None),
            ("r.php?v=KJV&r=GEN1.3", ("r", ("KJV", "GEN1.3")), "no verse GEN1.3 in the version"),
            ("r.php?v=KJV&r=NUM16.41", ("r", ("KJV", "NUM16.41")), "verse 41 of a chapter of 35"),
            ("r.php?v=KJV&r=NUM16", ("r", ("KJV", "NUM16")), None),
            # The default version and a name that names none open the
            # reader's current version: the book model alone.
            ("r.php?v=LSG&r=GEN1.3", ("r", ("LSG", "GEN1.3")), None),
            ("r.php?v=ZZZ&r=GEN1.3", ("r", ("ZZZ", "GEN1.3")), None),
            ("r.php?v=LSG&r=LUK25.12", ("r", ("LSG", "LUK25.12")), "chapter 25 of a book of 24"),
            ("r.php?v=DBY&r=GEN1.1", ("r", ("DBY", "GEN1.1")), "no shipped version 'DBY'"),
            ("h.php?c=STR&f=H1", ("h", ("STR", "H1")), None),
            ("h.php?c=STR&f=G11537", ("h", ("STR", "G11537")), "no glossary entry 'G11537' in STR"),
            ("h.php?c=XYZ&f=H1", ("h", ("XYZ", "H1")), "no shipped module 'XYZ'"),
            ("g.php?v=KJV&g=ABBA", ("g", ("KJV", "ABBA")), "no glossary entry 'ABBA' in KJV"),
            ("i.php?b=TK_IJC&e=x", ("i", ("TK_IJC", "x")), "no glossary entry 'x' in TK_IJC"),
            ("k.php?c=SCO&r=GEN1.2", ("k", ("SCO", "GEN1.2")), None),
            ("k.php?c=SCO&r=GEN1.3", ("k", ("SCO", "GEN1.3")), "no entry 'GEN1.3' in SCO"),
            ("k.php?c=TDA&r=PSA1.1", ("k", ("TDA", "PSA1.1")), "no shipped commentary 'TDA'"),
            ("d.php?d=NAV&e=A/ABBA.html", ("d", ("NAV", "A/ABBA.html")), None),
            ("d.php?d=NAV&amp;e=A/ABEL.html", ("d", ("NAV", "A/ABEL.html")), "no article 'A/ABEL.html'"),
            ("d.php?d=NAV&e=A/aaron.png", ("d", ("NAV", "A/aaron.png")), "no article 'A/aaron.png'"),
            ("d.php?d=XYZ&e=A/ABBA.html", ("d", ("XYZ", "A/ABBA.html")), "no shipped dictionary 'XYZ'"),
            # A name with '?', '&' or '#' reaches its article, written as it
            # reads.
            ("d.php?d=NAV&e=D/DOG (SODOMITE?).html", ("d", ("NAV", "D/DOG (SODOMITE?).html")), None),
            ("d.php?d=NAV&e=B/BEL & DRAGON.html", ("d", ("NAV", "B/BEL & DRAGON.html")), None),
            # Read as a browser reads the address: the keys by name, the
            # fragment apart, the references decoded, the blanks trimmed.
            ("d.php?e=A/ABBA.html&d=NAV", ("d", ("NAV", "A/ABBA.html")), None),
            ("d.php?d=NAV&e=A/ABBA.html#sens", ("d", ("NAV", "A/ABBA.html")), None),
            (" d.php?d=NAV&#38;e=A/AB&#66;A.html&x=1", ("d", ("NAV", "A/ABBA.html")), None),
            ("l.php?p=1&b=TK_IJC", ("l", "TK_IJC*1"), None),
            ("c.php?v=KJV&w=love", ("c", ("KJV", "love")), "a link the scan does not follow (c)"),
            ("v*31", ("v", "31"), None),
            ("v*60", ("v", "60"), "no front page of the module numbered '60'"),
            ("b*TK_IJC", ("b", "TK_IJC"), None),
            ("b*315", ("b", "315"), None),
            ("b*JA_TVR", ("b", "JA_TVR"), "no shipped library book 'JA_TVR'"),
            ("l.php?p=1", ("l", "1"), None),
            ("l.php?p=2", ("l", "2"), "no page '2' in the book"),
            # A page of a book named by its code: its own, or another one.
            ("l.php?b=TK_IJC&p=1", ("l", "TK_IJC*1"), None),
            ("l.php?b=TK_IJC&p=2", ("l", "TK_IJC*2"), "no page 'TK_IJC*2' in the book"),
            ("l.php?b=JA_TVR&p=1", ("l", "JA_TVR*1"), "no shipped library book 'JA_TVR'"),
            # A key in capitals is no key: the link leads nowhere.
            ("d.php?d=NAV&E=A/ABBA.html", ("d", ("NAV", "E=A/ABBA.html")), "a key in capitals 'E='"),
            ("l.php?b=TK_IJC&P=1", ("l", "TK_IJC*P=1"), "a key in capitals 'P='"),
            ("r.php?V=KJV&r=GEN1.1", ("r", ("V=KJV", "GEN1.1")), "a key in capitals 'V='"),
            # A book's glossary entry that names no book keeps its place.
            ("i.php?g=x", ("i", ("", "x")), "no shipped module ''"),
            ("#n1", ("#", "n1"), None),
            ("#n2", ("#", "n2"), "no element 'n2' in the page"),
            ("http://example.org/", ("web", "http://example.org/"), "a link the scan does not follow (web)"),
            ("page2.html", ("file", "page2.html"), "a link to a file 'page2.html', which no module page reaches"),
            # The first marker of the dispatcher's order wins: "/r*" before
            # "/d*", wherever they stand.
            ("d*NAV*A/r*KJV*GEN1.1", ("r", ("KJV", "GEN1.1")), None),
        ]
        for href, link, expected in cases:
            with self.subTest(href):
                self.assertEqual(dispatched(substituted(href.encode("utf-8"))), link)
                page = ('<p id="n1"><a class="ref" href="%s">x</a></p>' % href).encode("utf-8")
                dead = dead_links("livres", "TK_IJC", {"001.html": page, "index.html": b""}, shipped)
                self.assertEqual([why for _, _, why in dead], [expected] if expected else [])

    def test_the_scan_reads_a_link_written_as_html_allows(self):
        # Capitals, single quotes, blanks around '=' and no quotes: the
        # filter rewrites each, and the scan reads each.
        shipped = Shipped("/R", {key: dict(value) for key, value in FIXTURE.items()})
        for tag in ['<A HREF="l.php?p=2">', "<a href='l.php?p=2'>", '<a href = "l.php?p=2">', "<a href=l.php?p=2>",
                    '<a title="t" Href="l.php?p=2" href="l.php?p=1">']:
            with self.subTest(tag):
                self.assertEqual(hrefs(tag.encode("utf-8") + b"x</a>"), [b"l.php?p=2"])
                dead = dead_links("livres", "TK_IJC", {"001.html": tag.encode("utf-8") + b"x</a>", "index.html": b""},
                                  shipped)
                self.assertEqual([why for _, _, why in dead], ["no page '2' in the book"])

    def test_the_scan_reads_a_link_as_the_program_does(self):
        # The program's own dispatcher, on the links of the cases above as
        # the filter writes them into a page.
        vmdev = os.path.join(os.path.dirname(os.path.abspath(RESOURCES)), "bin", "vmdev")
        if not os.access(vmdev, os.X_OK):
            self.skipTest("no vmdev beside the resources")
        program = Program.get()
        keys = {"r": ("version", "references"), "h": ("module", "entree"), "k": ("commentaire", "reference"),
                "c": ("version", "mot")}
        for href in ["r.php?v=KJV&r=GEN1.1-2", "r.php?v=KJV&amp;r=GEN1.2", "r.php?v=ZZZ&r=GEN1.3",
                     "r.php?v=KJV&r=GEN1.1;EXO2.3", "h.php?c=STR&f=H1", "k.php?c=SCO&r=GEN1.2",
                     "c.php?v=KJV&w=love", "d.php?d=NAV&e=A/ABBA.html", "d.php?d=NAV&e=D/DOG (SODOMITE?).html",
                     "d.php?d=NAV&e=B/BEL & DRAGON.html", "d*NAV*A/r*KJV*GEN1.1", "b*TK_IJC"]:
            with self.subTest(href):
                link = substituted(href.encode("utf-8"))
                kind, fields = dispatched(link)
                out = subprocess.run([vmdev, "link", link.decode("utf-8")], stdout=subprocess.PIPE,
                                     check=True).stdout.decode("utf-8").rstrip("\n").split("\t")
                said = dict(field.split("=", 1) for field in out[1:])
                if kind == "d":
                    self.assertEqual((int(said["dictionnaire"]), said["sousDossier"] + "/" + said["entree"]),
                                     (program.number("dictionnaires", fields[0]), fields[1][:-len(".html")]))
                elif kind == "b":
                    self.assertEqual(int(said["livre"]), program.number("livres", fields))
                else:
                    folder = {"r": "versions", "c": "versions", "h": "commentaires", "k": "commentaires"}[kind]
                    number, text = keys[kind]
                    self.assertEqual((int(said[number]), said[text]),
                                     (program.number(folder, fields[0]), fields[1]))

    def test_every_link_of_the_shipped_modules_leads_somewhere(self):
        shipped = Shipped.get()
        self.assertTrue(shipped.containers, "no module in %s" % RESOURCES)
        for (folder, code), entries in sorted(shipped.containers.items()):
            with self.subTest(module=code):
                dead = dead_links(folder, code, entries, shipped)
                self.assertEqual(dead[:20], [], "%d links lead nowhere" % len(dead))

    def test_every_link_of_the_shipped_pages_leads_somewhere(self):
        shipped = Shipped.get()
        pages = shipped.pages()
        self.assertTrue(pages, "no page in %s" % RESOURCES)
        for path, page in sorted(pages.items()):
            with self.subTest(page=path):
                self.assertEqual(dead_page_links(path, page, shipped), [])

    def test_the_scan_of_a_shipped_page(self):
        shipped = Shipped("/nowhere", {key: dict(value) for key, value in FIXTURE.items()})
        page = (b'<p id="haut"><a href="r*KJV*GEN1.1">1</a> <a href="r*KJV*GEN1.3">3</a> '
                b'<a href="n*31*1*1*2">2</a> <a href="n*31*1*1*3">3</a> <a href="n*31*x">?</a> '
                b'<a href="d*NAV*A/ABBA.html">ABBA</a> <a href="k*SCO*GEN1.2">SCO</a> <a href="#haut">^</a> '
                b'<a href="#bas">v</a> <a href="b*315">livre</a> <a href="p*14">NAV</a> <a href="m*2">BAN</a> '
                b'<a href="r.php?v=KJV&r=GEN1.1">1</a> <a href="l*3">3</a> <img src="images/x.png"></p>')
        self.assertEqual(dead_page_links("html/page.html", page, shipped), [
            ("r*KJV*GEN1.3", "no verse GEN1.3 in the version"),
            ("n*31*1*1*3", "no verse GEN1.3 in the version"),
            ("n*31*x", "an unreadable verse link"),
            ("#bas", "no element 'bas' in the page"),
            ("m*2", "no front page of the module numbered '2'"),
            ("r.php?v=KJV&r=GEN1.1", "no file 'html/r.php'"),
            ("l*3", "a library book's page link outside its book"),
            ("images/x.png", "no file 'html/images/x.png'"),
        ])

    def test_the_links_mended(self):
        shipped = Shipped.get().containers
        # (module, page, the link as mended: the article, the place or the
        # chapter meant, or its words left as text)
        cases = [
            ("NAV", "B/BEREAVEMENT.html", 'See <a class="glossaire" href="d.php?d=NAV&e=A/AFFLICTIONS AND '
                                          'ADVERSITIES.html">AFFLICTION</a>, COMFORT IN'),
            ("NAV", "A/ADVENT.html", '<a class="glossaire" href="d.php?d=NAV&e=J/JESUS, THE CHRIST.html">JESUS</a>, '
                                     'SECOND COMING OF'),
            ("NAV", "A/ANIMALS.html", '<a class="glossaire" href="d.php?d=NAV&e=D/DOG (SODOMITE?).html">DOG</a>'),
            ("NAV", "P/PERJURY.html", "See FALSE WITNESS"),
            # A verse of the King James Version that the book model numbers
            # in the next chapter: the verse its words name, in the model's
            # numbering.
            ("NAV", "A/AARON.html", '<a class="ref" href="r.php?v=KJV&r=NUM17.11-13">Nu 16:46-48</a>'),
            ("NAV", "A/AFFLICTIONS AND ADVERSITIES.html",
             '<a class="ref" href="r.php?v=KJV&r=DAN4.25-34">Da 4:28-37</a>'),
            ("SCO", "JON/004.html", '<a class="ref" href="r.php?v=KJV&r=JON2.1">Jonah 1:17</a>'),
            ("TDA", "PSA/042.html", '<a class="ref" href="r.php?v=KJV&r=NUM16.1-17.15">Nu 16:1-50</a>'),
            ("WEB", "ROM/009.html", '<a class="ref" href="r.php?v=WEB&r=HOS2.1">Hosea 1:10</a>'),
            # Chapters read as a chapter and its verse; passages run together.
            ("TDA", "PSA/061.html", '<a class="ref" href="r.php?v=KJV&r=PSA4;6;54;55">Psalms 4, 6, 54, and 55</a>'),
            ("TDA", "PSA/110.html", '<a class="ref" href="r.php?v=KJV&r=PSA22-24">Ps. 22-24</a>'),
            ("TDA", "PSA/074.html", '<a class="ref" href="r.php?v=KJV&r=ZEC7.3-5;8.19">Zec 7:3-5 8:19</a>'),
            ("TDA", "PSA/104.html", '(See "Spurgeon\'s Sermons, " No. 1,005.)'),
            # A book of one chapter: its verses, or the chapter.
            ("NAV", "A/ADULTERY.html", '<a class="ref" href="r.php?v=KJV&r=JUD1.7">Jude 1:7</a>'),
            ("NAV", "J/JOHN.html", '<a class="ref" href="r.php?v=KJV&r=3JN1">3Jo 1</a>'),
            # A range whose end the source took from the number after it.
            ("TDA", "PSA/036.html", '<a class="ref" href="r.php?v=KJV&r=PSA36.6-7">Ps 36:5-6. 1</a>'),
            # Rows read one by one.
            ("SCO", "2SA/001.html", '<a class="ref" href="r.php?v=KJV&r=2SA7.8-17">2 Samuel 27:8-17</a>'),
            ("SCO", "JHN/001.html", '<a class="ref" href="r.php?v=KJV&r=PHP3.9">Philemon 3:9</a>'),
            ("SCO", "ZEC/013.html", '<a class="ref" href="r.php?v=KJV&r=ZEC14.9-21">Zechariah 13:9-21</a>'),
            ("TDA", "PSA/127.html", '<a class="ref" href="r.php?v=KJV&r=PSA3.5-6">Ps 3:4-3</a>'),
            ("TDA", "PSA/074.html", '<a class="ref" href="r.php?v=KJV&r=NEH9.1-3">1-3</a>'),
            ("SCO", "HAB/001.html", '<a class="ref" href="r.php?v=KJV&r=HAB1.5">Micah 1:5</a>'),
            ("SCO", "MAT/004.html", '<a class="ref" href="r.php?v=KJV&r=ACT15.13">Mark 15:13</a>'),
            ("SCO", "1CO/014.html", '<a class="ref" href="r.php?v=KJV&r=1CO14.1">1 Corinthians 1:1</a>'),
            ("TDA", "PSA/009.html", '<a class="ref" href="r.php?v=KJV&r=EZK5.14,15">14, 15</a>'),
            ("TDA", "PSA/042.html", '<a class="ref" href="r.php?v=KJV&r=PSA27.4,8">4,8</a>'),
            ("TDA", "PSA/086.html", '<a class="ref" href="r.php?v=KJV&r=GEN22.8,19">8,19</a>'),
            ("TDA", "PSA/119.html", '<a class="ref" href="r.php?v=KJV&r=JDG16.30">Jude 1:21:30</a>'),
            ("DBY", "2SA/007.html", '<a class="ref" href="r.php?v=DBY&r=1SA20.2">20. 2</a>'),
            ("DBY", "LEV/008.html", '<a class="ref" href="r.php?v=DBY&r=EXO30.10">30. 10</a>'),
            ("DBY", "ACT/008.html", "Le «\u202fTexte reçu\u202f» ajoute le v. 37\u202f:"),
            ("RVA", "MAT/023.html", '<a class="glossaire" href="h.php?c=STR&f=G1537">de</a> <a class="glossaire" '
                                    'href="h.php?c=STR&f=G724">robo</a>'),
            # Signs that said nothing, gone.
            ("NAV", "B/BURIAL.html", '<a class="glossaire" href="d.php?d=NAV&e=D/DEATH.html">DEATH</a></p>'),
            ("NAV", "G/GOD.html", "See GOD, GOODNESS OF</p>"),
            ("NAV", "H/HOME.html", '<a class="glossaire" href="d.php?d=NAV&e=F/FAMILY.html">FAMILY</a></p>'),
            ("SCO", "REV/001.html", "till Re20:4-6.</p>"),
            ("KJV", "1CH/021.html", "And…: Heb. And it was evil in the eyes of the LORD concerning this thing"),
            ("KJV", "EXO/006.html", 'name</a> <a class="glossaire" href="h.php?c=STR&f=H3068">JEHOVAH</a> was I not'),
            ("SCO", "LUK/019.html", '<a class="ref" href="r.php?v=KJV&r=JHN12.12-19">John 12:12-19</a></p>'),
        ]
        found = {code: entries for (_, code), entries in shipped.items()}
        for code, page, link in cases:
            if code not in found:
                continue
            with self.subTest(module=code, page=page):
                self.assertIn(link.encode("utf-8"), found[code][page])
        nave = found.get("NAV")
        if nave is not None:
            self.assertIn(b"en 5 320 articles.", nave["index.html"])
            self.assertEqual(len([name for name in nave if is_article(name)]), 5320)

    def test_the_misprinted_references_of_the_imitation(self):
        book = Shipped.get().containers.get(("livres", "TK_IJC"))
        if book is None:
            self.skipTest("the library book was not built")
        for page, link in [
            ("069.html", '<a class="ref" href="r.php?v=LSG&r=JHN6.69">Joann., XXXV, 69</a>'),
            ("110.html", '<a class="ref" href="r.php?v=LSG&r=MAT25.4">Luc., XXV, 4</a>'),
            ("110.html", '<a class="ref" href="r.php?v=LSG&r=MAT25.12">Ibid., 12</a>'),
            ("114.html", '<a class="ref" href="r.php?v=LSG&r=EXO33.11">Levit., XXXIII, 11</a>'),
            # A chapter after a ';' that names no book: the book before it.
            ("026.html", '<a class="ref" href="r.php?v=LSG&r=HEB12.1-2">XII, 1, 2</a>'),
            ("103.html", '<a class="ref" href="r.php?v=LSG&r=HEB7.27">VII, 27</a>'),
        ]:
            with self.subTest(page=page, link=link):
                self.assertTrue(link.encode("utf-8") in book[page])

    def test_a_chapter_after_a_reference_of_the_imitation(self):
        import livres
        # (a note as the page sets it, the links made of it)
        cases = [
            ("Heb., XI, 35\u201338\u202f; XII, 1, 2.", ["HEB11.35-38", "HEB12.1-2"]),
            ("Ps. XXXVIII, 7\u202f; CVI, 2.", ["PSA39.7", "PSA107.2"]),
            ("Ib., IX, 12\u202f; VII, 27.", ["JOB9.12", "JOB7.27"]),
            # No link before the ';': no book for the chapter.
            ("Voyez\u202f; XII, 1, 2.", []),
            ("Ps. LV, LVI, 2\u202f; XII, 1.", []),
        ]
        for note, expected in cases:
            with self.subTest(note=note):
                page = livres.lier_references(note, {"livre": "JOB", "chapitre": 3})
                self.assertEqual(re.findall(r'&r=([^"]*)"', page), expected)

    def test_the_scan_of_the_stray_signs(self):
        cases = [
            ('See <a href="d">DEATH</a>&amp;gt;</p>', ["&amp;gt;"]),
            ("See &amp;gt;GOD, GOODNESS OF", ["&amp;gt;"]),
            ("till Re20:4-6.&lt;/ol&gt;</p>", ["&lt;/ol&gt;"]),
            ("the \\nd LORD\\+nd*, therefore", ["\\nd", "\\+nd*"]),
            ('See <a href="r">RULERS</a>= <br/>', ["</a>="]),
            ('<a href="r">John 12:12-19</a>/</p>', ["</a>/"]),
            ('x =<a href="r">y</a>', ["=<a "]),
            # A word in a font of its own, its letters shown as signs.
            ("<i>Caterpillar.</i> (&gt;lyox), <i>chasil,</i>", ["&gt;"]),
            # Links glued to the words beside them.
            ('See <a class="glossaire" href="d.php?d=NAV&e=B/BRASS.html">BRASS</a>(copper)',
             ['<a class="glossaire" href="d.php?d=NAV&e=B/BRASS.html">BRASS</a>(']),
            ('See<a class="glossaire" href="d">SYMBOLS</a> <br/>', ['e<a class="glossaire" href="d">SYMBOLS</a>']),
            ('A son of <a class="ref" href="r.php?v=KJV&r=ZEC1">Zechariah 1</a>Ch 27:21',
             ['<a class="ref" href="r.php?v=KJV&r=ZEC1">Zechariah 1</a>C']),
            # What a page means to show.
            ('Ex 22:1 &amp;c.: <a href="r">x</a>, a &lt; b &gt; c; (<a href="r">x</a>) [<a href="r">x</a>]', []),
            ('BRASS</a> (copper), "<a href="r">x</a>", x&#8212;<a href="r">y</a>', []),
            # The Strong links stand on the words of a text as it runs.
            ('l’<a class="glossaire" href="h.php?c=STR&f=H1">homme</a>s<a class="glossaire" '
             'href="h.php?c=STR&f=H2">(</a>', []),
            # A backslash alone, at a chapter's end or between words.
            ('<a class="ref" href="r">Revelation 19:11-21</a> \\ </p>', ["\\"]),
            ('See Scofield "<a href="k">Daniel 10:10</a>". \\<br/>', ["\\"]),
            ("words \\ words", ["\\"]),
            # The Greek of the lexicon written in capitals, its accents as signs.
            ("<b>EI) DE\\ MH/</b>", []),
        ]
        for page, expected in cases:
            with self.subTest(page):
                self.assertEqual(stray_signs(page), expected)

    def test_the_scan_of_the_verses_a_link_names(self):
        # (words of a link, its references, why it leads to fewer verses
        # than its words name)
        cases = [
            ("Daniel 2:34,35", "DAN2.34,35", None), ("Daniel 2:34,35", "DAN2.34-35", None),
            ("Daniel 2:34,35", "DAN2.34", "verses 35 not read"),
            ("1 Corinthians 12:12,13", "1CO12.12", "verses 13 not read"),
            ("2Ch 24:2,17-25", "2CH24.2,17-25", None),
            ("2Ch 24:2,17-25", "2CH24.2", "verses 17,18,19,20,21,22,23,24,25 not read"),
            ("Genesis 2:7,21-23", "GEN2.7,21-23", None),
            (" 19:1,2 20:26", "LEV19.1-2;20.26", None), (" 19:1,2 20:26", "LEV19.1-2", "2 passages named, 1 read"),
            ("3:1-3 3:25,26", "GAL3.1-3,25-26", None),
            ("Psalms 18:5, 116:3", "PSA18.5;116.3", None),
            ("1:1 to 1:20", "REV1.1-20", None), ("4:1 to 11:1", "REV4.1-11.1", None),
            # The model's numbers: counted from the first verse.
            ("Ps 51:1,2", "PSA51.3-4", None), ("Ps 51:1,2", "PSA51.3", "verses 2 not read"),
            # A chapter shows every verse of it.
            ("Daniel 4:30,37", "DAN4", None), ("Nu 16:46-48", "NUM16", None),
            # L'Imitation's and the Darby's lists.
            ("Ps. IV, 6, 7, 9, 10", "PSA4.6,7,9,10", None),
            ("Ibid., III, 3, 11\u201313", "JOB3.3,11-13", None),
            ("Ibid., III, 3, 11\u201313", "JOB3.3,11", "verses 12,13 not read"),
            ("Apoc., XXII, 17 et 20", "REV22.17", "verses 20 not read"),
            ("v. 18, 19 et 21", "NUM19.18-19", "verses 21 not read"),
            ("Psaume 89. 2-4, 20", "PSA89.2-4,20", None), ("20. 2", "1SA20.2", None),
            # The Treasury's chapter and verse after the book outside the
            # link, and the number of its next item after a range.
            ("6, 7", "JER6.7", None), ("Ps 36:5-6. 1", "PSA36.5-6", None),
            # Words that name no verse.
            ("Jos 9", "JOS9", None), ("Ibid., 12", "MAT25.12", None), ("Psalms 4, 6", "PSA4.6", None),
        ]
        program = Program.get()
        for words, references, expected in cases:
            with self.subTest(words=words, references=references):
                self.assertEqual(words_fault(words, references, program), expected)
        # Verses that the words go on to name after the link.
        pages = [
            ('<a class="ref" href="r.php?v=LSG&r=JOB3.3,11">Ibid., III, 3, 11</a>\u201313.</p>',
             [("Ibid., III, 3, 11", "JOB3.3,11", "the words go on after the link: '\u201313'")]),
            ('(<a class="ref" href="r.php?v=KJV&amp;r=HAB3.3">3:3</a>, 9, 13)',
             [("3:3", "HAB3.3", "the words go on after the link: ', 9'")]),
            ('(<a class="ref" href="r.php?v=KJV&r=HAB3.3,9,13">3:3, 9, 13</a>)', []),
            # Chapter 41, another passage, a chapter.
            ('<a class="ref" href="r.php?v=KJV&r=JER40.16">Jer 40:16</a>,41. That', []),
            ('<a class="ref" href="r.php?v=KJV&r=ISA42.7,18">42:7,18</a>, 43:8.', []),
            ('<a class="ref" href="r.php?v=KJV&r=PSA4.6">Psalms 4, 6</a>, 54, and 55', []),
            ('<a class="ref" href="r.php?v=KJV&r=1TI4.2">1 Timothy 4:2</a>, 2 Timothy 3:13', []),
        ]
        for page, expected in pages:
            with self.subTest(page=page):
                self.assertEqual(links_cut_short(page, program), expected)

    def test_the_scan_of_the_chapters_read_as_a_verse(self):
        # (a page, the links that it reads as a verse where their words
        # name chapters)
        cases = [
            ('<a class="ref" href="r.php?v=KJV&r=PSA4.6">Psalms 4, 6</a>, 54, and 55',
             [("Psalms 4, 6", "PSA4.6", "chapters read as a verse")]),
            ('<a class="ref" href="r.php?v=KJV&r=PSA22.24">Ps. 22-24</a>',
             [("Ps. 22-24", "PSA22.24", "chapters read as a verse")]),
            ('<a class="ref" href="r.php?v=KJV&r=NUM1.5">No. 1,005</a>',
             [("No. 1,005", "NUM1.5", "chapters read as a verse")]),
            ('<a class="ref" href="r.php?v=KJV&r=JUD1.1">Jude 1</a>:7; ',
             [("Jude 1", "JUD1.1", "the verse is after the link")]),
            # Chapters, verses, a book of one chapter and its verse.
            ('<a class="ref" href="r.php?v=KJV&r=PSA4;6;54;55">Psalms 4, 6, 54, and 55</a>', []),
            ('<a class="ref" href="r.php?v=KJV&r=PSA22-24">Ps. 22-24</a>', []),
            ('<a class="ref" href="r.php?v=KJV&r=2JN1">2Jo 1</a>; ', []),
            ('<a class="ref" href="r.php?v=KJV&r=JUD1.7">Jude 1:7</a>; ', []),
            ('<a class="ref" href="r.php?v=KJV&r=JUD1.3">Jude 3</a>', []),
            ('<a class="ref" href="r.php?v=KJV&r=DAN2.34,35">Daniel 2:34,35</a>', []),
            ('<a class="ref" href="r.php?v=KJV&r=EXO15.21">Exodus 15-21</a>', []),
        ]
        program = Program.get()
        for page, expected in cases:
            with self.subTest(page=page):
                self.assertEqual(chapters_read_as_a_verse(page, program), expected)
        # In the King James Version's numbering, a chapter that is a part
        # of one of the model's opens its verses there, and only those.
        kjv = sm.module_versification("NAV", program.model)
        for page, expected in [
            ('<a class="ref" href="r.php?v=KJV&r=NUM17.16-28">Nu 17</a>', []),
            ('<a class="ref" href="r.php?v=KJV&r=NUM17.16">Nu 17</a>',
             [("Nu 17", "NUM17.16", "chapters read as a verse")]),
            ('<a class="ref" href="r.php?v=KJV&r=NUM16.16-28">Nu 16</a>',
             [("Nu 16", "NUM16.16-28", "chapters read as a verse")]),
        ]:
            with self.subTest(page=page):
                self.assertEqual(chapters_read_as_a_verse(page, program, kjv), expected)

    def test_no_link_of_the_shipped_modules_reads_chapters_as_a_verse(self):
        program = Program.get()
        for (folder, code), entries in sorted(Shipped.get().containers.items()):
            if folder == "livres" or code in COMMA_BEFORE_THE_VERSE:
                continue
            with self.subTest(module=code):
                versification = sm.module_versification(code, program.model)
                found = [(name,) + fault for name, raw in sorted(entries.items()) if name.endswith(".html")
                         for fault in chapters_read_as_a_verse(raw.decode("utf-8"), program, versification)]
                self.assertEqual(found[:20], [], "%d links read chapters as a verse" % len(found))

    def test_every_link_leads_to_every_verse_its_words_name(self):
        """In every page of every shipped module, each reference link leads
        to every verse its words name (a list, the ranges in it, the
        chapters after it); the failure names the module, the page, the
        words and the references."""
        program = Program.get()
        for (folder, code), entries in sorted(Shipped.get().containers.items()):
            with self.subTest(module=code):
                versification = sm.module_versification(code, program.model)
                found = [(name,) + fault for name, raw in sorted(entries.items()) if name.endswith(".html")
                         for fault in links_cut_short(raw.decode("utf-8"), program, versification)]
                self.assertEqual(found[:20], [], "%d links lead to fewer verses than they name" % len(found))

    def test_the_scan_of_the_place_a_link_opens(self):
        # (module, the page's book and chapter, a page's words and links,
        # what the scan finds: (words, references, why)); each class of
        # links that opened another place than their words name, as the
        # modules held them, then as they are read now.
        def page(*parts):
            return "<p>%s</p>" % "".join('<a class="ref" href="r.php?v=KJV&r=%s">%s</a>' % p if isinstance(p, tuple)
                                         else p for p in parts)
        joel = sm.Versification({"JOL": {1: 20, 2: 32, 3: 21}}, {"JOL": [20, 27, 5, 21]})
        esther = sm.Versification({"EST": dict(enumerate([22, 23, 15, 17, 14, 14, 10, 17, 32, 13], 1))},
                                  {"EST": [22, 23, 15, 17, 14, 14, 10, 17, 32, 3]})
        numbers = sm.Versification({"NUM": {16: 50}}, {"NUM": [54, 34, 51, 49, 31, 27, 89, 26, 23, 36, 35, 16, 33,
                                                                  45, 41, 35, 28]}, set())
        cases = [
            # An abbreviation read as another book, and the link after it.
            ("TDA", ("PSA", 34), page("of ", ("ZEP2.14", "So 2:14")),
             [("So 2:14", "ZEP2.14", "book SNG named, ZEP opened")]),
            ("TDA", ("PSA", 84), page(("ISA2.21", "Es 2:21"), " ", ("ISA6.2", "6:2"), "."),
             [("Es 2:21", "ISA2.21", "book EST named, ISA opened"), ("6:2", "ISA6.2", "book EST named, ISA opened")]),
            ("TDA", ("PSA", 84), page(("EST2.21", "Es 2:21"), " ", ("EST6.2", "6:2"), "."), []),
            # A chapter taken from the end of the range before.
            ("TDA", ("PSA", 72), page("Isa 42:10-12 49:", ("ISA12.1", "1"), ", etc."),
             [("1", "ISA12.1", "chapter ISA49 named, 12 opened")]),
            ("TDA", ("PSA", 116), page(("2CH14.9-12", "2Ch 14:9-12 16"), ":", ("2CH12.7-9", "7-9")),
             [("7-9", "2CH12.7-9", "chapter 2CH16 named, 12 opened")]),
            ("TDA", ("PSA", 116), page(("2CH14.9-12", "2Ch 14:9-12 16"), ":", ("2CH16.7-9", "7-9")), []),
            # Listed verses read as a chapter and its verse; a list's number
            # and the number of a book's name linked.
            ("TDA", ("PSA", 21), page(("HEB1.1", "Hebrews 1:1"), ", ", ("HEB2.3", "2, 3"), ". ", ("HEB2.2", "2"),
                                      ". He hath"),
             [("2, 3", "HEB2.3", "chapter HEB1 named, 2 opened"), ("2", "HEB2.2", "a list's number linked")]),
            ("TDA", ("PSA", 21), page(("HEB1.1", "Hebrews 1:1"), ", ", ("HEB1.2,3", "2, 3"), ". 2. He hath"), []),
            ("TDA", ("PSA", 78), page("(", ("NUM20.2", "Nu 20:2"), ",", ("NUM13.7", "13"), "): (7) at Horeb"),
             [("13", "NUM13.7", "chapter NUM20 named, 13 opened")]),
            ("TDA", ("PSA", 73), page("(2) pride (", ("HEB2.4", "Heb 2:4"), "); (", ("HEB2.3", "3"), ") impatience"),
             [("3", "HEB2.3", "a list's number linked")]),
            ("TDA", ("PSA", 25), page(("PSA25.4", "Ps 25:4"), ". ", ("PSA25.3", "3"), ". Bare teaching"),
             [("3", "PSA25.3", "a list's number linked")]),
            ("TDA", ("PSA", 119), page("Exodus 24:37 ", ("EXO24.2", "2"), " Chronicles 15:12-15"),
             [("2", "EXO24.2", "the number of a book's name linked")]),
            ("TDA", ("PSA", 119), page("Exodus 24:37 ", ("2CH15.12-15", "2 Chronicles 15:12-15")), []),
            # The garbles of the Treasury's Psalm 119.
            ("TDA", ("PSA", 119), page("(", ("JUD1.5", "Jude 1:5"), ":", ("JUD1.23", "23"), ")"),
             [("23", "JUD1.23", "JUD 5.23 names no place of the model")]),
            ("TDA", ("PSA", 119), page(("PSA7.9", "Psalms 7:9"), ":", ("PSA7.15", "15")),
             [("15", "PSA7.15", "chapter PSA9 named, 7 opened")]),
            ("TDA", ("PSA", 119), page("(", ("JDG5.23", "Jude 1:5:23"), ") ", ("PSA9.15", "Psalms 7:9:15")), []),
            # The Scofield's misprint, its books outside the links.
            ("SCO", ("MAT", 24), page('"Remnant" (', ("ISA1.19", "Isa 1:9"), ")"),
             [("Isa 1:9", "ISA1.19", "verse ISA1.9 named, 19 opened")]),
            ("SCO", ("GEN", 8), page("Covenant (Deu 28.-", ("GEN30.1-10", " 30:1-10"), ")"),
             [(" 30:1-10", "GEN30.1-10", "book DEU named, GEN opened")]),
            ("SCO", ("GEN", 8), page("Covenant (", ("DEU28.1-30.10", "Deu 28.- 30:1-10"), ")"), []),
            ("SCO", ("NUM", 13), page("made in Heb. ", ("EXO6.3-11", " 6:3-11"), ":"),
             [(" 6:3-11", "EXO6.3-11", "book HEB named, EXO opened")]),
            # The Darby's, carried from the book before or from another note.
            ("DBY", ("PSA", 53), page("comme ", ("PSA42.6,12", "42. 6, 12"), " ; et ", ("PSA42.6", "116. 13"), "."),
             [("116. 13", "PSA42.6", "chapter PSA116 named, 42 opened")]),
            ("DBY", ("ROM", 15), page("comp. ", ("HEB1.7", "Hébreux 1. 7"), " et ", ("ROM13.6", "8. 2")),
             [("8. 2", "ROM13.6", "book HEB named, ROM opened")]),
            ("DBY", ("ROM", 16), page(("EPH3.2-11", "Éphésiens 3. 2-11"), " ; ", ("1CO5.13", "5. 32")),
             [("5. 32", "1CO5.13", "book EPH named, 1CO opened")]),
            # Read alike: a verse of the page's chapter, of the chapter
            # before, a chapter after ';', a book carried that has no such
            # chapter.
            ("DBY", ("2CH", 6), page("ici et ", ("2CH6.33", "v. 33"), ", ", ("2CH6.39", "39"), "."), []),
            ("DBY", ("LEV", 14), page("comme ", ("LEV8.11", "8. 11"), ", et encore ici, ", ("LEV14.16", "v. 16"), ", ",
                                      ("LEV14.27,51", "27, 51")), []),
            ("NAV", (None, None), page(("EXO6.23", "Ex 6:23"), ",", ("EXO6.25", "25"), "; Isa 36; ", ("ISA37", "37")),
             []),
            ("DBY", ("PSA", 135), page("voir ", ("EXO3.15", "Exode 3. 15"), " ; et comp. ", ("PSA102.13", "102. 13")),
             []),
            ("TDA", ("PSA", 36), page(("PSA36.5-6", "Ps 36:5-6. 1"), ". He"), []),
            ("TDA", ("PSA", 42), page(("EXO15.21", "Exodus 15-21"), "."), []),
        ]
        program = Program.get()
        for module, (book, chapter), html_, expected in cases:
            with self.subTest(module=module, page=html_):
                self.assertEqual(links_elsewhere(html_, module, program, sm.IDENTITY, book, chapter), expected)
        # The words' place in the module's numbering, brought into the
        # model's as the data step brings it: the King James Version's
        # Joel 3 is the model's 4, the Crampon's Esther 10.4-13 the model's
        # 10.3, a verse of Numbers that only its chapter shows.
        cases = [
            ("NAV", page(("JOL4.4", "Joe 3:4"), ",", ("JOL4.7", "7")), joel, []),
            ("NAV", page(("JOL4.4", "Joe 3:4"), ",", ("JOL4.7", "7")), sm.IDENTITY,
             [("Joe 3:4", "JOL4.4", "chapter JOL3 named, 4 opened"),
              ("7", "JOL4.7", "JOL 3.7 names no place of the model")]),
            ("CRA", page("(", ("EST10.3", "Est 10, 4-13"), ")"), esther, []),
            ("CRA", page("(", ("EST10.3", "Est 10, 4-13"), ")"), sm.IDENTITY,
             [("Est 10, 4-13", "EST10.3", "EST 10.4 names no place of the model")]),
            ("NAV", page(("NUM16", "Nu 16:46-48")), numbers, []),
        ]
        # In the King James Version's numbering (the model's rows of it, as
        # a work keyed in it reads them): a chapter whose first verses end
        # the model's chapter before, one that is only a part of the
        # model's (the budding rod, after the censers), a verse that the
        # model divides, alone or ending a range; a verse past the last of
        # its chapter, which the reading takes for the last (Isaiah 12 has
        # six), and the number of a book's name left out of the link on the
        # rest of it. Each as the modules held it, then as they are read now.
        kjv = sm.module_versification("NAV", program.model)
        cases += [
            ("NAV", page(("DAN3", "Da 4")), kjv, [("Da 4", "DAN3", "chapter DAN4 named, 3 opened")]),
            ("NAV", page(("DAN4", "Da 4")), kjv, []),
            ("NAV", page(("REV12.3", "Re 12:3"), "; ", ("REV12", "13")), kjv,
             [("13", "REV12", "the chapter named is REV12.18-13.18, the whole chapter opened")]),
            ("NAV", page(("REV12.3", "Re 12:3"), "; ", ("REV13", "13")), kjv,
             [("13", "REV13", "chapter REV12 named, 13 opened")]),
            ("NAV", page(("REV12.3", "Re 12:3"), "; ", ("REV12.18-13.18", "13")), kjv, []),
            # The first words on leviathan end the model's Job 40.
            ("NAV", page(("JOB41", "Job 41")), kjv, [("Job 41", "JOB41", "chapter JOB40 named, 41 opened")]),
            ("NAV", page(("JOB40.25-41.26", "Job 41")), kjv, []),
            ("NAV", page("Rod of, buds ", ("NUM17", "Nu 17")), kjv,
             [("Nu 17", "NUM17", "the chapter named is NUM17.16-28, the whole chapter opened")]),
            ("NAV", page("Rod of, buds ", ("NUM17.16-28", "Nu 17")), kjv, []),
            ("NAV", page(("REV12.18", "Re 13:1")), kjv,
             [("Re 13:1", "REV12.18", "REV12.18-13.1 named, REV13.1 not opened")]),
            ("NAV", page(("REV12.18-13.1", "Re 13:1")), kjv, []),
            ("NAV", page(("1CH12.4", "1Ch 12:4")), kjv,
             [("1Ch 12:4", "1CH12.4", "1CH12.4-5 named, 1CH12.5 not opened")]),
            ("NAV", page(("1CH12.4-5", "1Ch 12:4")), kjv, []),
            ("NAV", page(("1SA20.20-42", "1Sa 20:20-42")), kjv,
             [("1Sa 20:20-42", "1SA20.20-42", "1SA20.20 and 1SA20.42-21.1 named, 1SA21.1 not opened")]),
            ("NAV", page(("1SA20.20-21.1", "1Sa 20:20-42")), kjv, []),
            ("TDA", page("(Isa 5:11-22 12:", ("ISA12.6", "13"), ")"), kjv,
             [("13", "ISA12.6", "ISA 12.13 names no place of the model")]),
            ("TDA", page("(1 ", ("JHN3.9", "John 3:9"), ")"), kjv,
             [("John 3:9", "JHN3.9", "the number of a book's name left out of the link")]),
            ("TDA", page("(", ("1JN3.9", "1 John 3:9"), ")"), kjv, []),
            ("TDA", page("Steps of truth, 3 ", ("JHN1.4", "John 1:4")), kjv,
             [("John 1:4", "JHN1.4", "the number of a book's name left out of the link")]),
        ]
        for module, html_, versification, expected in cases:
            with self.subTest(module=module, page=html_, versification=versification is sm.IDENTITY):
                self.assertEqual(links_elsewhere(html_, module, program, versification), expected)

    def test_every_link_opens_the_place_its_words_name(self):
        """In every page of every shipped module, each reference link opens
        the book, the chapter and the verse that its words name, read in the
        words before them and brought into the model's numbering, and no
        link stands on a list's number or the number of a book's name; but
        the links that the data step's rows lead elsewhere on purpose and
        those READ_ELSEWHERE lists, each of which the scan must meet (a row
        that no link meets any more excuses nothing: its link has moved).
        The failure names the module, the page, the words, the references
        and why."""
        program = Program.get()
        numberings = Numberings.get()
        if not numberings.mod2imp:
            self.skipTest("no mod2imp to read the modules' numbering")
        for (folder, code), entries in sorted(Shipped.get().containers.items()):
            if folder == "livres" or code not in sm.SAMPLES:
                continue
            with self.subTest(module=code):
                versification, mended, found, met = None, None, [], set()
                for name, raw in sorted(entries.items()):
                    m = CHAPTER.match(name)
                    if not name.endswith(".html") or b'class="ref"' not in raw:
                        continue
                    if versification is None:
                        versification = numberings.of(code)
                        mended = mended_by_rows(code, versification)
                    book, chapter = (m.group(1), int(m.group(2))) if m else (None, None)
                    for fault in links_elsewhere(raw.decode("utf-8"), code, program, versification, book, chapter):
                        if (code, name) + fault[:2] in READ_ELSEWHERE:
                            met.add((code, name) + fault[:2])
                        elif fault[1] not in mended:
                            found.append((name,) + fault)
                self.assertEqual(found[:20], [], "%d links open another place than their words name" % len(found))
                self.assertEqual({row for row in READ_ELSEWHERE if row[0] == code} - met, set(),
                                 "links read elsewhere that the scan no longer meets")

    def test_the_scan_of_the_brackets_by_the_links(self):
        def link(words, href="r.php?v=KJV&r=GEN1.1"):
            return '<a class="ref" href="%s">%s</a>' % (href, words)
        cases = [
            ("the text lost the opening", "<p>the four kingdoms %s). This</p>" % link("Daniel 8:22,23"),
                [(")", "the four kingdoms Daniel 8:22,23)")]),
            ("a closing sign doubled", "<p>words (%s)); His joy</p>" % link("John 17:8,14"),
             [(")", "words (John 17:8,14))")]),
            ("the words that end the link", '<p>%s "by Himself"), the people</p>' % link("Hebrews 1:3"),
             [(")", 'Hebrews 1:3 "by Himself")')]),
            ("a bracket after a run of links", "<p>Jews %s; %s] but</p>" % (link("Isaiah 8:14"), link("Ro 9:32")),
             [("]", "Jews Isaiah 8:14; Ro 9:32]")]),
            ("the text lost the closing", '<p>temple (%s; "They wept."</p>' % link("Ezra 3:12"),
             [("(", '(Ezra 3:12; "They wept."')]),
            ("a paragraph broken inside the brackets", "<p>deceivers (see</p>\n<p>%s).</p>" % link("Ps 119:87"),
             [(")", "Ps 119:87)")]),
            ("a link that took the opening", "<p>James %s) mentions</p>" % link("(5:17"),
             [("link", "(5:17")]),
            ("a link that ran into the next item", "<p>%s.) In</p>" % link("Ps 149:1-2. (2"),
             [("link", "Ps 149:1-2. (2")]),
            # Brackets that pair up, in the link or around it, across a line.
            ("pairs", "<p>(%s; %s) and [%s] (cf.<br/>%s)</p>" % (link("a"), link("b (c)"), link("d"), link("e")), []),
            # The letters and numbers of a list, and signs far from a link.
            ("a list", "<p>at %s. b) But he will. 2) That</p>" % link("Ps 85:8"), []),
            ("a sentence between", "<p>%s. Rome, then Babylon.) It</p>" % link("Ge 1:1"), []),
            ("a note apart from its verse", '<p>(word<span class="note">%s)</span> more)</p>' % link("x"),
             [(")", "x)")]),
            # A Strong link stands on the words of the text.
            ("a Strong link", '<p>word %s)</p>' % link("them", "h.php?c=STR&f=H1"), []),
        ]
        for name, page, expected in cases:
            with self.subTest(name):
                self.assertEqual(unbalanced_by_links(page), expected)

    def test_no_bracket_by_a_link_pairs_with_nothing_in_the_shipped_modules(self):
        """In every page of every shipped module, each bracket by a link (in
        its words, before it, after the words it ends) pairs with another
        in its paragraph; the failure names the module, the page and the
        words around the bracket."""
        for (folder, code), entries in sorted(Shipped.get().containers.items()):
            with self.subTest(module=code):
                found = [(name, sign, words) for name, raw in sorted(entries.items()) if name.endswith(".html")
                         for sign, words in unbalanced_by_links(raw.decode("utf-8"))]
                self.assertEqual(found[:20], [], "%d brackets by links that pair with nothing" % len(found))

    def test_no_stray_sign_around_the_links_of_the_shipped_modules(self):
        for (folder, code), entries in sorted(Shipped.get().containers.items()):
            with self.subTest(module=code):
                found = [(name, sign) for name, raw in sorted(entries.items()) if name.endswith(".html")
                         for sign in stray_signs(raw.decode("utf-8"))]
                self.assertEqual(found[:20], [], "%d stray signs" % len(found))

    def test_the_scan_of_the_signs(self):
        cases = [
            ("savoir: mais des Saints; et impénétrable? Si vraiment[4]! «Cette idée»", [
                "r:", "s;", "e?", "]!", "e»", "«"]),
            ("savoir : mais «\u00a0Cette\u00a0»", [" :", "\u00a0»", "«", "\u00a0", "\u00a0"]),
            ("savoir\u202f: <b>mais</b> des Saints\u202f; «\u202fCette idée\u202f» [4]\u202f! &amp; 19\u202f;", []),
        ]
        for page, expected in cases:
            with self.subTest(page):
                self.assertEqual(sign_faults(page), expected)

    def test_the_books_set_their_signs_as_the_bibles(self):
        books = [(code, entries) for (folder, code), entries in Shipped.get().containers.items()
                 if folder == "livres"]
        if not books:
            self.skipTest("no library book was built")
        for code, entries in books:
            for name, raw in sorted(entries.items()):
                if name.endswith(".html"):
                    with self.subTest(book=code, page=name):
                        self.assertEqual(sign_faults(raw.decode("utf-8")), [])


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: test_module_links.py RESOURCES_DIR")
    RESOURCES = sys.argv[1]
    unittest.main(argv=sys.argv[:1])
