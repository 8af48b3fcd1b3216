#!/usr/bin/env python3
"""Checks of the links of the shipped dictionaries, library books and Strong
lexicon, read from their containers as the program reads them: every link
leads somewhere. A dictionary link names an article of a shipped
dictionary (a one-byte folder, '/', a name, ".html", as the dictionary
lists them); a reference names verses that the book model holds; a Strong
link an entry of the lexicon; a page link a page of its book; a link to a
place of its page ("#note3") an element of that page. Also the French
typography of the library books: a narrow no-break space (U+202F) before
; : ! ? and » and after «, as the French Bibles set it, and no other
no-break space.

Usage: test_module_links.py RESOURCES_DIR (the bundle's resources folder,
whose "dictionnaires", "livres" and "commentaires" folders the build
fills). Python standard library only."""

import html
import os
import re
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
sys.dont_write_bytecode = True
MODEL = os.path.join(os.path.dirname(os.path.dirname(HERE)), "src", "model", "livres_tables.cpp")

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


HREF = re.compile(r'<a\s[^>]*?href="([^"]*)"')
ID = re.compile(r'\sid="([^"]*)"')
MODULE_LINK = re.compile(r"^([cdghiklr])\.php\?(.*)$")


def fields(query):
    """The values of a module link's key=value pairs, by key."""
    return dict(pair.split("=", 1) for pair in re.split(r"&(?=[a-z]=)", query) if "=" in pair)


def is_article(name):
    """Whether a dictionary lists the entry: an article in a one-byte
    folder."""
    raw = name.encode("utf-8")
    return len(raw) >= 8 and raw[1:2] == b"/" and name.endswith(".html")


def page_name(page):
    """The entry of a library book's page: "index.html", "001.html" …"""
    return "index.html" if page == 0 else "%03d.html" % page


VERSES = re.compile(r"^(\d+)(?:\.(\d+))?$")


def reference_fault(reference, model):
    """Why a reference link names verses the book model lacks ("LUK25.12":
    Luke has 24 chapters); None when it names verses of the model. The
    forms of the program's references: a book code, then parts separated
    by ';', each a chapter, a chapter range, chapter.verse with verses or
    ranges separated by ',', or chapter.verse-chapter.verse; a book of one
    chapter names its verses without the chapter."""
    code, rest = reference[:3], reference[3:]
    if code not in model:
        return "no book %r" % code
    counts = model[code][1]

    def place(text, chapter=None):
        m = VERSES.match(text)
        if not m:
            return None
        if m.group(2) is not None:
            return int(m.group(1)), int(m.group(2))
        if chapter is not None:
            return chapter, int(m.group(1))
        if len(counts) == 1:
            return 1, int(m.group(1))
        return int(m.group(1)), None

    def outside(chapter, verse):
        if not 1 <= chapter <= len(counts):
            return "chapter %d of a book of %d" % (chapter, len(counts))
        if verse is not None and not 1 <= verse <= counts[chapter - 1]:
            return "verse %d of a chapter of %d" % (verse, counts[chapter - 1])
        return None

    for part in rest.split(";"):
        chapter = None
        for item in part.split(","):
            ends = item.split("-")
            if len(ends) > 2:
                return "unreadable %r" % item
            first = place(ends[0], chapter)
            if first is None:
                return "unreadable %r" % item
            chapter = first[0]
            fault = outside(*first)
            if fault:
                return fault
            if len(ends) == 2:
                last = place(ends[1], chapter if first[1] is not None and "." not in ends[1] else None)
                if last is None:
                    return "unreadable %r" % item
                fault = outside(*last)
                if fault:
                    return fault
                chapter = last[0]
    return None


CHAPTER = re.compile(r"^([0-9A-Z]{3})/(\d{3})\.html$")


def verses_of(entries):
    """The verse counts of a Bible's container, in the form of the book
    model: {book code: (None, [verses of chapter 1, …])}, a chapter it lacks
    counting none."""
    counts = {}
    for name, raw in entries.items():
        m = CHAPTER.match(name)
        if m:
            counts.setdefault(m.group(1), {})[int(m.group(2))] = raw.count(b"<v/>")
    return {code: (None, [chapters.get(c, 0) for c in range(1, max(chapters) + 1)])
            for code, chapters in counts.items()}


class Shipped:
    """The containers of the shipped modules, read once."""
    loaded = None
    bibles = {}

    @classmethod
    def verses(cls, version, model):
        """The verse counts of a version as a reference link opens it: those
        of its container when it is shipped; the book model's for the
        default version (LSG), which stands for the reader's current one."""
        if version not in cls.bibles:
            path = os.path.join(RESOURCES, "bibles", version + ".xml")
            cls.bibles[version] = verses_of(read_container(path)) if os.path.exists(path) else model
        return cls.bibles[version]

    @classmethod
    def get(cls):
        if cls.loaded is None:
            cls.loaded = {}
            for folder in ("dictionnaires", "livres", "commentaires"):
                path = os.path.join(RESOURCES, folder)
                for name in sorted(os.listdir(path)) if os.path.isdir(path) else []:
                    if name.endswith(".xml"):
                        cls.loaded[(folder, name[:-4])] = read_container(os.path.join(path, name))
        return cls.loaded


def dead_links(folder, code, entries, shipped, model):
    """The links of a module's pages that lead nowhere: (page, link, why)."""
    dead = []
    for name, raw in sorted(entries.items()):
        if not name.endswith(".html"):
            continue
        page = raw.decode("utf-8")
        ids = set(ID.findall(page))
        for href in HREF.findall(page):
            target = html.unescape(href)
            why = None
            m = MODULE_LINK.match(target)
            if target.startswith("#"):
                why = None if target[1:] in ids else "no element %r in the page" % target[1:]
            elif m and m.group(1) == "d":
                f = fields(m.group(2))
                dictionary = shipped.get(("dictionnaires", f.get("d", "")))
                if dictionary is None:
                    why = "no shipped dictionary %r" % f.get("d")
                elif not is_article(f.get("e", "")) or f["e"] not in dictionary:
                    why = "no article %r" % f.get("e")
            elif m and m.group(1) == "r":
                f = fields(m.group(2))
                why = reference_fault(f.get("r", ""), Shipped.verses(f.get("v", ""), model))
            elif m and m.group(1) == "h":
                f = fields(m.group(2))
                lexicon = shipped.get(("commentaires", f.get("c", "")))
                if lexicon is None or "glossaire/%s.html" % f.get("f", "") not in lexicon:
                    why = "no Strong entry %r" % f.get("f")
            elif m and m.group(1) == "l" and folder == "livres":
                number = fields(m.group(2)).get("p", "")
                if not number.isdigit() or page_name(int(number)) not in entries:
                    why = "no page %r in the book" % number
            else:
                why = "a link the scan does not know"
            if why:
                dead.append((name, href, why))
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


class TestModuleLinks(unittest.TestCase):
    model = None

    @classmethod
    def setUpClass(cls):
        cls.model = sm.read_model(MODEL)

    def test_the_scan_of_a_reference(self):
        cases = [
            ("GEN1.1", None), ("EXO12.29-33", None), ("1CO13", None), ("PSA119.130", None),
            ("GEN50.1,4", None), ("2SA18.32;19.4", None), ("GEN1.1-2.3", None), ("JUD14", None),
            ("LUK25.12", "chapter 25 of a book of 24"), ("JHN35.69", "chapter 35 of a book of 21"),
            ("LEV33.11", "chapter 33 of a book of 27"), ("GEN1.32", "verse 32 of a chapter of 31"),
            ("GEN1.30-40", "verse 40 of a chapter of 31"), ("JUD26", "verse 26 of a chapter of 25"),
            ("XYZ1.1", "no book 'XYZ'"), ("GEN1.a", "unreadable '1.a'"),
        ]
        for reference, expected in cases:
            with self.subTest(reference):
                self.assertEqual(reference_fault(reference, self.model), expected)

    def test_the_scan_of_a_page(self):
        shipped = {("dictionnaires", "DIC"): {"A/ABBA.html": b"", "A/aaron.png": b""},
                   ("commentaires", "STR"): {"glossaire/H1.html": b""}}
        page = ('<p id="n1"><a href="#n1">1</a> <a href="#n2">2</a> '
                '<a class="glossaire" href="d.php?d=DIC&e=A/ABBA.html">ABBA</a> '
                '<a class="glossaire" href="d.php?d=DIC&amp;e=A/ABEL.html">ABEL</a> '
                '<a class="glossaire" href="d.php?d=DIC&e=A/aaron.png">x</a> '
                '<a class="glossaire" href="d.php?d=XYZ&e=A/ABBA.html">x</a> '
                '<a class="ref" href="r.php?v=LSG&r=LUK25.12">Ibid., 12</a> '
                '<a class="glossaire" href="h.php?c=STR&f=H1">1</a> <a href="h.php?c=STR&f=G1">1</a> '
                '<a href="l.php?p=1">1</a> <a href="l.php?p=2">2</a> <a href="page2.html">2</a></p>')
        entries = {"001.html": page.encode("utf-8"), "index.html": b""}
        self.assertEqual([(link, why) for _, link, why in dead_links("livres", "XX", entries, shipped, self.model)], [
            ("#n2", "no element 'n2' in the page"),
            ("d.php?d=DIC&amp;e=A/ABEL.html", "no article 'A/ABEL.html'"),
            ("d.php?d=DIC&e=A/aaron.png", "no article 'A/aaron.png'"),
            ("d.php?d=XYZ&e=A/ABBA.html", "no shipped dictionary 'XYZ'"),
            ("r.php?v=LSG&r=LUK25.12", "chapter 25 of a book of 24"),
            ("h.php?c=STR&f=G1", "no Strong entry 'G1'"),
            ("l.php?p=2", "no page '2' in the book"),
            ("page2.html", "a link the scan does not know"),
        ])

    def test_every_link_of_the_shipped_modules_leads_somewhere(self):
        shipped = Shipped.get()
        scanned = [key for key in shipped if key[0] in ("dictionnaires", "livres") or key == ("commentaires", "STR")]
        self.assertTrue(scanned, "no dictionary nor library book in %s" % RESOURCES)
        for folder, code in scanned:
            with self.subTest(module=code):
                dead = dead_links(folder, code, shipped[(folder, code)], shipped, self.model)
                self.assertEqual(dead[:20], [], "%d links lead nowhere" % len(dead))

    def test_the_links_mended(self):
        nave = Shipped.get().get(("dictionnaires", "NAV"))
        if nave is None:
            self.skipTest("Nave's dictionary was not built")
        # The article meant, the words left as text where none is.
        self.assertIn(b'See <a class="glossaire" href="d.php?d=NAV&e=A/AFFLICTIONS AND ADVERSITIES.html">'
                      b'AFFLICTION</a>, COMFORT IN', nave["B/BEREAVEMENT.html"])
        self.assertIn(b'<a class="glossaire" href="d.php?d=NAV&e=J/JESUS, THE CHRIST.html">JESUS</a>, SECOND '
                      b'COMING OF', nave["A/ADVENT.html"])
        self.assertIn(b'<a class="glossaire" href="d.php?d=NAV&e=D/DOG (SODOMITE?).html">DOG</a>',
                      nave["A/ANIMALS.html"])
        self.assertIn(b"See FALSE WITNESS", nave["P/PERJURY.html"])
        self.assertIn(b"en 5 320 articles.", nave["index.html"])
        articles = [name for name in nave if is_article(name)]
        self.assertEqual(len(articles), 5320)

    def test_the_misprinted_references_of_the_imitation(self):
        book = Shipped.get().get(("livres", "TK_IJC"))
        if book is None:
            self.skipTest("the library book was not built")
        for page, link in [
            ("069.html", '<a class="ref" href="r.php?v=LSG&r=JHN6.69">Joann., XXXV, 69</a>'),
            ("110.html", '<a class="ref" href="r.php?v=LSG&r=MAT25.4">Luc., XXV, 4</a>'),
            ("110.html", '<a class="ref" href="r.php?v=LSG&r=MAT25.12">Ibid., 12</a>'),
            ("114.html", '<a class="ref" href="r.php?v=LSG&r=EXO33.11">Levit., XXXIII, 11</a>'),
        ]:
            with self.subTest(page=page, link=link):
                self.assertTrue(link.encode("utf-8") in book[page])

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
        books = [(code, entries) for (folder, code), entries in Shipped.get().items() if folder == "livres"]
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
