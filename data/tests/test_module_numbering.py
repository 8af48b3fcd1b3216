#!/usr/bin/env python3
"""Checks of the verse numbering of the modules built: every shipped Bible
holds, chapter by chapter, the verses the book model counts, but for the
chapters named below with their reason; each verse that the rows of
kjv_numbering place holds the words of the verse the French Bibles number
so (the Darby's Strong numbers beside the King James Version's and the
Reina-Valera's, the King James Version's words beside the World English
Bible's), better than one verse before or after it, so that a wrong row
fails; the commentaries keyed in the King James Version's numbering stand
beside the French verse they comment, and their links open the verse that
their words name.

Usage: test_module_numbering.py MODULES_DIR ABBREVIATION... (the folder of
the module sources that the build writes, build/modules, and the modules
built there). Python standard library only."""

import os
import re
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
sys.dont_write_bytecode = True
MODEL_TABLE = os.path.join(os.path.dirname(os.path.dirname(HERE)), "src", "model", "livres_tables.cpp")

import kjv_numbering  # noqa: E402
import sword_modules as sm  # noqa: E402

MODULES, BUILT = None, []
MODEL = sm.read_model(MODEL_TABLE)
COUNTS = {code: MODEL[code][1] for code in MODEL}

# The chapters of the French Bibles whose verses are not the book model's
# count, each with its reason: (version, book, chapter) -> reason. Those of
# the versions in the King James Version's numbering are the "absent" rows
# of kjv_numbering.
KNOWN_OFF = {
    ("MAR", "DAN", 3): "the Hebrew text's 33 verses; the model counts the Greek additions as the Crampon",
    ("DBY", "DAN", 3): "the Hebrew text's 33 verses; the model counts the Greek additions as the Crampon",
}
# The Crampon translates Tobit and Judith from the Vulgate and numbers
# Sirach in its own way: these books keep the source's numbering (its front
# page says so).
OWN_NUMBERING = {("CRA", "TOB"), ("CRA", "JDT"), ("CRA", "SIR")}


def chapter_file(abbreviation, code, chapter):
    return os.path.join(MODULES, abbreviation, code, "%03d.html" % chapter)


def verses(abbreviation, code, chapter):
    """{verse: html} of a Bible's chapter as built, {} when it has none."""
    path = chapter_file(abbreviation, code, chapter)
    if not os.path.exists(path):
        return {}
    with open(path, encoding="utf-8") as f:
        return dict(enumerate(f.read().split("<v/>")[1:], 1))


def entries(abbreviation, code, chapter):
    """{verse: html} of a commentary's chapter as built."""
    path = chapter_file(abbreviation, code, chapter)
    if not os.path.exists(path):
        return {}
    with open(path, encoding="utf-8") as f:
        text = f.read()
    found = {}
    for m in re.finditer(r'<c v="(\d+)"/>(.*?)(?=<c v="|\Z)', text, re.S):
        found[int(m.group(1))] = found.get(int(m.group(1)), "") + m.group(2)
    return found


STRONG = re.compile(r'href="h\.php\?c=STR&f=([HG])0*(\d+)"')
ENGLISH = re.compile(r"[A-Za-z]{4,}")
TAG = re.compile(r"<[^>]*>")


def strongs(html):
    return {a + b for a, b in STRONG.findall(html)}


def english_words(html):
    return {w.lower() for w in ENGLISH.findall(TAG.sub(" ", html))}


def likeness(a, b):
    return len(a & b) / len(a | b) if a and b else 0.0


# What a version's verses are set beside: (the version read beside it, the
# signs compared).
COMPARED = {"KJV": ("DBY", strongs), "RVA": ("DBY", strongs), "WEB": ("KJV", english_words)}


def placed_by_the_rows(numbering):
    """[(row, [(book, chapter, verse) in the model])] of the verses each
    row places."""
    placed = []
    for row in numbering.rows:
        versions, kind, source, target, words, reason = row
        if kind == "title":
            code, *psalms = source.split()
            places = [(code, int(p), v) for p in psalms for v in range(1, COUNTS[code][int(p) - 1] + 1)]
        elif kind in ("move", "join", "divide"):
            code, chapter, first, last = sm.source_verses(source)
            places = [(code,) + numbering.places[(code, chapter, v, None)][:2] for v in range(first, last + 1)]
            if kind == "divide":
                places += [(code,) + numbering.places[(code, chapter, first, n)][:2]
                           for n in range(1, len(words) + 1)]
        else:
            continue
        placed.append((row, places))
    return placed


class Built(unittest.TestCase):
    def built(self, abbreviation):
        if abbreviation not in BUILT:
            self.skipTest("%s is not built" % abbreviation)


class TestCounts(Built):
    def test_each_chapter_holds_the_model_s_verses(self):
        for abbreviation in ("KJV", "WEB", "RVA", "MAR", "DBY", "CRA"):
            with self.subTest(abbreviation):
                self.built(abbreviation)
                numbering = sm.numbering_of(abbreviation, COUNTS)
                known = dict(KNOWN_OFF)
                for code, chapter, _, _, reason in (numbering.absent if numbering else []):
                    known[(abbreviation, code, chapter)] = reason
                off = []
                for code, counts in COUNTS.items():
                    if (abbreviation, code) in OWN_NUMBERING:
                        continue
                    for chapter, count in enumerate(counts, 1):
                        held = len(verses(abbreviation, code, chapter))
                        if held and held != count and (abbreviation, code, chapter) not in known:
                            off.append("%s %d: %d verses, not %d" % (code, chapter, held, count))
                self.assertEqual(off, [])

    def test_the_named_chapters_are_still_off(self):
        # A reason kept for a chapter now in step would hide the next fault.
        for (abbreviation, code, chapter), reason in KNOWN_OFF.items():
            with self.subTest(abbreviation=abbreviation, chapter=(code, chapter)):
                self.built(abbreviation)
                self.assertNotEqual(len(verses(abbreviation, code, chapter)), COUNTS[code][chapter - 1], reason)


class TestRows(Built):
    def test_each_row_places_the_words_of_the_french_verse(self):
        for abbreviation, (beside, signs) in COMPARED.items():
            numbering = sm.numbering_of(abbreviation, COUNTS)
            for row, places in placed_by_the_rows(numbering):
                with self.subTest(abbreviation=abbreviation, row=row[:4]):
                    self.built(abbreviation)
                    self.built(beside)
                    cache = {}

                    def of(version, code, chapter):
                        if (version, code, chapter) not in cache:
                            cache[(version, code, chapter)] = {v: signs(html) for v, html in
                                                               verses(version, code, chapter).items()}
                        return cache[(version, code, chapter)]

                    def score(shift):
                        return sum(likeness(of(abbreviation, code, c).get(v, set()),
                                            of(beside, code, c).get(v + shift, set()))
                                   for code, c, v in places)
                    here = score(0)
                    # Enough in common that the comparison says something.
                    self.assertGreater(here, 0.15 * len(places), "the verses placed share few words with %s"
                                       % beside)
                    for shift in (-2, -1, 1, 2):
                        self.assertGreater(here, score(shift), "the verses %+d beside match better" % shift)


# Where a verse's words stand, in a module and in the Martin: (version,
# book, chapter, verse, words of the version, words of the Martin there).
COMPARISON_ROWS = [
    ("KJV", "PSA", 51, 1, "A Psalm of David", "Psaume de David"),
    ("KJV", "PSA", 51, 2, "Nathan", "Nathan le Prophète"),
    ("KJV", "PSA", 51, 3, "Have mercy upon me, O God", "aie pitié de moi"),
    ("KJV", "PSA", 51, 9, "hyssop", "hysope"),
    ("WEB", "PSA", 51, 3, "mercy on me, God", "aie pitié de moi"),
    ("RVA", "PSA", 51, 3, "TEN piedad de mí", "aie pitié de moi"),
    ("KJV", "GEN", 32, 25, "wrestled", "lutta"),
    ("WEB", "GEN", 32, 25, "wrestled", "lutta"),
    ("KJV", "MAL", 3, 23, "Elijah", "Elie"),
    ("KJV", "NUM", 17, 6, "murmured", "murmura"),
    ("RVA", "JOB", 40, 25, "leviathán", "Léviathan"),
    ("KJV", "1SA", 21, 1, "arose", "se leva"),
    ("KJV", "REV", 12, 18, "sand of the sea", "sable"),
    ("WEB", "ROM", 16, 25, "able to establish you", "affermir"),
]


class TestComparison(Built):
    def test_verses_side_by_side(self):
        for version, code, chapter, verse, words, martin in COMPARISON_ROWS:
            with self.subTest(version=version, verse=(code, chapter, verse)):
                self.built(version)
                self.built("MAR")
                self.assertIn(words, TAG.sub("", verses(version, code, chapter).get(verse, "")))
                self.assertIn(martin, TAG.sub("", verses("MAR", code, chapter).get(verse, "")))

    def test_a_title_is_verses_not_a_heading(self):
        for version in ("KJV", "WEB", "RVA"):
            with self.subTest(version):
                self.built(version)
                chapter = verses(version, "PSA", 51)
                self.assertIn("<i>", chapter[1])
                self.assertIn("Bath", chapter[2])
                self.assertNotIn("Bath", chapter[1] + chapter[3])
                self.assertNotIn("<h4>", "".join(chapter.values()))

    def test_every_title_is_its_verses_alone(self):
        # The title's words in italics, the psalm's own words none of them,
        # not even the sign that opens them ("¡OH Jehová").
        for version in ("KJV", "WEB", "RVA"):
            numbering = sm.numbering_of(version, COUNTS)
            for (code, psalm), (count, _) in sorted(numbering.titles.items()):
                with self.subTest(version=version, psalm=psalm):
                    self.built(version)
                    chapter = verses(version, code, psalm)
                    for v in range(1, count + 1):
                        self.assertRegex(chapter[v], r"<i>.*\w.*</i>")
                        self.assertNotRegex(chapter[v], r"[¿¡]\s*</i>")


# Commentary entries at the verse whose words they comment: (commentary,
# book, chapter, verse, words of the entry).
ENTRY_ROWS = [
    ("SCO", "PSA", 51, 9, "Hyssop"),
    ("SCO", "PSA", 19, 10, "fear of the Lord"),
    ("SCO", "GEN", 32, 25, "and there wrestled"),
    ("SCO", "MAL", 3, 20, "Sun of righteousness"),
    ("TDA", "PSA", 51, 1, "PSALM 51"),
]


class TestEntries(Built):
    def test_entries_stand_beside_their_verse(self):
        for commentary, code, chapter, verse, words in ENTRY_ROWS:
            with self.subTest(commentary=commentary, verse=(code, chapter, verse)):
                self.built(commentary)
                found = entries(commentary, code, chapter)
                self.assertIn(words.lower(), found.get(verse, "").lower(),
                              "at %s" % [v for v, t in found.items() if words.lower() in t.lower()])


# Links written in the King James Version's numbering that open the verse
# their words name, one of each kind of module: (module, file, the link's
# words, its target).
LINK_ROWS = [
    ("SCO", "LUK/001.html", "Malachi 4:5", "MAL3.23"),
    ("TDA", "PSA/119.html", "Psalms 51:12", "PSA51.14"),
    ("NAV", "N/NAME.html", "Ge 32:28", "GEN32.29"),
    # Verses that the King James Version numbers past the model's last verse
    # of their chapter: they once opened the chapter's top.
    ("NAV", "I/ISRAEL.html", "Nu 16:41-50", "NUM17.6-15"),
    # A chapter whose first verses the model gives to the chapter before,
    # one that is a part of the model's, a verse that it divides.
    ("NAV", "L/LEVIATHAN.html", "Job 41", "JOB41"),
    ("NAV", "A/AARON.html", "Nu 17", "NUM17.16-28"),
    ("NAV", "J/JAHAZIEL.html", "1Ch 12:4", "1CH12.4-5"),
    ("SCO", "DAN/007.html", "Revelation 13:1", "REV12.18-13.1"),
    ("TDA", "PSA/104.html", "13", "ISA22.13"),
    ("TDA", "PSA/119.html", "1 John 3:9", "1JN3.9"),
]
LINK = re.compile(r'<a class="ref" href="r\.php\?v=[A-Z]+&r=([^"]*)">([^<]*)</a>')


class TestBuiltLinks(Built):
    def test_links_open_the_verse_their_words_name(self):
        for module, name, words, target in LINK_ROWS:
            with self.subTest(module=module, words=words):
                self.built(module)
                with open(os.path.join(MODULES, module, name), encoding="utf-8") as f:
                    links = {(m.group(2), m.group(1)) for m in LINK.finditer(f.read())}
                self.assertIn((words, target), links)
                self.assertEqual({t for w, t in links if w == words}, {target})


class TestLinks(unittest.TestCase):
    # (abbreviation, words as the module prints them, reference opened)
    CASES = [
        ("SCO", "Ps 51:7", "PSA51.9"),
        ("SCO", "Gen 32:24", "GEN32.25"),
        ("SCO", "Mal 4:2", "MAL3.20"),
        ("TDA", "Ps 19:9", "PSA19.10"),
        ("TDA", "Nu 16:41", "NUM17.6"),
        ("NAV", "Da 4:28-37", "DAN4.25-34"),
        ("NAV", "Joe 2:28", "JOL3.1"),
        ("NAV", "1Sa 20:42", "1SA20.42-21.1"),
        ("NAV", "Da 4", "DAN4"),
        ("NAV", "Nu 17", "NUM17.16-28"),
        ("SCO", "Revelation 13:1", "REV12.18-13.1"),
        ("KJV", "Ps 51:1", "PSA51.3"),
        ("MAR", "Ps 51:1", "PSA51.1"),
    ]

    def test_references_in_the_module_s_numbering(self):
        for abbreviation, words, expected in self.CASES:
            with self.subTest(abbreviation=abbreviation, words=words):
                self.assertEqual(sm.reference(words, sm.module_versification(abbreviation, MODEL)), expected)


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    MODULES, BUILT = sys.argv[1], sys.argv[2:]
    unittest.main(argv=sys.argv[:1])
