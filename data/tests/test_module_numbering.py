#!/usr/bin/env python3
"""Checks of the verse numbering of the modules built: every shipped Bible
holds, chapter by chapter, the verses the book model counts, but for the
chapters named below with their reason; each verse that the rows of
kjv_numbering place holds the words of the verse the French Bibles number
so (the Darby's Strong numbers beside the King James Version's and the
Reina-Valera's, the King James Version's words beside the World English
Bible's), better than one verse before or after it, so that a wrong row
fails; each verse begins where the French Bibles begin it, not a phrase
before or after, nor a paragraph of its source, nor (in the Crampon) a
clause that the Martin and the Darby set in the verse beside; the
commentaries keyed in
the King James Version's numbering stand beside the French verse they
comment, each note (and each note of the King James Version) at the verse
that holds the words it explains, none twice in a row, the words at the
head of every note held by its verse (but those the rows name, each with
its reason), and their links
open the verse that their words name.

Usage: test_module_numbering.py MODULES_DIR ABBREVIATION... (the folder of
the module sources that the build writes, build/modules, and the modules
built there). Python standard library only."""

import collections
import functools
import os
import re
import shutil
import sys
import unicodedata
import unittest
from html import unescape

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
    # Verses whose first or last words the source numbers with the verse
    # beside.
    ("KJV", "1KI", 18, 34, "Fill four barrels with water", "Emplissez quatre cruches"),
    ("WEB", "1KI", 18, 34, "Fill four jars with water", "Emplissez quatre cruches"),
    ("KJV", "MRK", 12, 14, "Shall we give, or shall we not give?", "le payerons-nous"),
    ("WEB", "1KI", 22, 21, "Yahweh said to him, ‘How?’", "Comment"),
    ("RVA", "1KI", 16, 29, "veintidós años", "vingt et deux ans"),
    ("RVA", "LUK", 3, 25, "Que fué de Naggai", "fils de Naggé"),
    ("KJV", "PSA", 18, 2, "And he said, I will love thee", "Il dit donc"),
    ("RVA", "PSA", 65, 2, "A TI es plácida", "la louange t’attend"),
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
                        # Nor a word of one letter that the psalm's first
                        # words begin with ("A TI es plácida").
                        self.assertNotRegex(TAG.sub("", chapter[v]), r"(?<!\w)[A-ZÁÉÍÓÚÑ]\s*$")


# Where a verse begins: the words at the end of a verse that the French
# Bibles set at the start of the next one, or the other way round ("Fill
# four barrels with water", King James Version 1 Kings 18.33, the Martin's
# and the Darby's 18.34). Each boundary between two verses of a book is
# scored where it stands and at every other cut of the two verses' words:
# the signs of a word (its Strong number in the King James Version and the
# Reina-Valera, beside the Darby's; the word itself in the World English
# Bible, beside the King James Version's) count for the cut that leaves
# them on the side of the verse that alone holds them. A cut better by two
# signs or more is a fault when the Martin agrees with it: its share of
# the two verses' length nearer that cut's, and (where the signs are Strong
# numbers) the Darby's words of the numbers the cut moves found in the
# Martin's verse on that side, not the other.
LINKED_WORDS = re.compile(r'<a class="glossaire" href="h\.php\?c=STR&f=([HG])0*(\d+)">(.*?)</a>|(<[^>]*>)|([^<]+)',
                          re.S)
NOT_THE_VERSE_S_WORDS = re.compile(r'<span class="(?:nn|note|vn|cn)">.*?</span>|<h(\d)\b.*?</h\1>|'
                                   r'<p class="note">.*?</p>', re.S)


def folded(word):
    return "".join(c for c in unicodedata.normalize("NFD", word.lower()) if not unicodedata.combining(c))


def linked_words(html):
    """[(Strong number or None, word)] of a verse's words in order, its
    number, notes and headings left out."""
    found = []
    for m in LINKED_WORDS.finditer(NOT_THE_VERSE_S_WORDS.sub(" ", html)):
        if m.group(4):
            continue
        words = re.findall(r"\w+", unescape(TAG.sub("", m.group(3) if m.group(1) else m.group(5))))
        found += [(m.group(1) + m.group(2) if m.group(1) else None, folded(w)) for w in words]
    return found


@functools.lru_cache(maxsize=None)
def strong_signs(html):
    return tuple(a + b for a, b in STRONG.findall(NOT_THE_VERSE_S_WORDS.sub(" ", html)))


@functools.lru_cache(maxsize=None)
def word_signs(html):
    return tuple(w.lower() if len(w) >= 4 else None
                 for w in re.findall(r"\w+", unescape(TAG.sub(" ", NOT_THE_VERSE_S_WORDS.sub(" ", html)))))


@functools.lru_cache(maxsize=None)
def length(html):
    return len(re.findall(r"\w+", TAG.sub(" ", NOT_THE_VERSE_S_WORDS.sub(" ", html))))


def french_words(html):
    """{Strong number: the stems of the Darby's words that render it}."""
    found = {}
    for n, w in linked_words(html):
        if n and len(w) >= 4:
            found.setdefault(n, set()).add(w[:5])
    return found


def stems(html):
    return {w[:5] for _, w in linked_words(html) if len(w) >= 4}


def better_cut(a, b, beside_a, beside_b):
    """(signs the best cut gains over the cut between the verses' signs a
    and b, where it cuts, the signs it moves, which way: 1 into a, -1 into
    b)."""
    signs = a + b

    def side(sign):
        if sign is None:
            return 0
        return (sign in beside_a and sign not in beside_b) - (sign in beside_b and sign not in beside_a)
    score, scores = 0, [0]
    for sign in signs:
        score += side(sign)
        scores.append(score)
    # At cut c: the signs of a before it, of b after it.
    value = [2 * scores[c] - score for c in range(len(signs) + 1)]
    best = max(range(len(signs) + 1), key=lambda c: (value[c], -abs(c - len(a))))
    moved = signs[best:len(a)] if best < len(a) else signs[len(a):best]
    return (value[best] - value[len(a)]) // 2, best, [m for m in moved if side(m)], 1 if best > len(a) else -1


def numbers_of_words(html):
    """{word: the Strong numbers of the links of a verse whose text holds
    it}."""
    found = {}
    for n, w in linked_words(html):
        if n:
            found.setdefault(w, set()).add(n)
    return found


def boundary_fault(a, b, beside_a, beside_b, martin_a, martin_b, darby_a=None, darby_b=None):
    """Whether the cut between verses a and b (their HTML) is one the
    French Bibles draw elsewhere. beside_*: the verses of the text the signs
    are compared with, the Darby's for Strong numbers, the King James
    Version's for English words (and then darby_*, the Darby's); martin_*:
    the Martin's."""
    strong = darby_a is None
    signs = strong_signs if strong else word_signs
    sa, sb = signs(a), signs(b)
    gain, best, moved, way = better_cut(sa, sb, set(signs(beside_a)) - {None}, set(signs(beside_b)) - {None})
    length_a, length_b = length(martin_a), length(martin_b)
    if gain < 2 or not length_a or not length_b:
        return False
    share = length_a / (length_a + length_b)
    if abs(best / len(sa + sb) - share) >= abs(len(sa) / len(sa + sb) - share):
        return False
    # The Darby's words of the moved numbers (of the King James Version's
    # links of the moved English words), in the Martin's verse where the cut
    # puts them rather than in the other.
    if strong:
        numbers = set(moved)
        darby = beside_a if way == 1 else beside_b
    else:
        english = numbers_of_words(beside_a if way == 1 else beside_b)
        numbers = {n for w in moved for n in english.get(w, ())}
        darby = darby_a if way == 1 else darby_b
    words = french_words(darby)
    there, elsewhere = (stems(martin_a), stems(martin_b)) if way == 1 else (stems(martin_b), stems(martin_a))
    return sum((w in there) - (w in elsewhere) for n in numbers for w in words.get(n, ())) >= 1


@functools.lru_cache(maxsize=None)
def boundary_faults(version):
    """[(book, (chapter, verse), (chapter, verse))] of the boundaries
    between the verses of a version that the French Bibles draw elsewhere."""
    beside = "KJV" if version == "WEB" else "DBY"
    faults = []
    for code, counts in COUNTS.items():
        book = []
        for chapter in range(1, len(counts) + 1):
            mine, theirs, martin, darby = verses(version, code, chapter), verses(beside, code, chapter), \
                verses("MAR", code, chapter), verses("DBY", code, chapter) if beside != "DBY" else None
            book += [((chapter, v), mine[v], theirs.get(v, ""), martin.get(v, ""), darby and darby.get(v, ""))
                     for v in sorted(mine)]
        for (pa, a, ba, ma, da), (pb, b, bb, mb, db) in zip(book, book[1:]):
            if boundary_fault(a, b, ba, bb, ma, mb, da, db):
                faults.append((code, pa, pb))
    return faults


# The boundaries that the scores take for faults and are not: (version,
# book, chapter, verse of the first verse) -> why it stands.
BOUNDARIES_AS_THEY_ARE = {
    ("RVA", "2CO", 8, 13): "the Spanish runs \"by an equality\" (13) and \"at this time\" (14) into one phrase "
                           "of verse 14: no cut parts them",
    ("WEB", "2KI", 14, 1): "\"began to reign\" where the King James Version's verse 1 says \"reigned\", words "
                           "of its verse 2",
    ("WEB", "JER", 46, 20): "\"has come\" where the King James Version's verse 20 says \"cometh\": \"come\" is "
                            "a word of its verse 21",
    ("WEB", "HEB", 5, 1): "\"the high priest\" named again at the start of verse 2, where the King James "
                          "Version names him in verse 1 alone",
}


class TestBoundaries(Built):
    def test_each_verse_begins_where_the_french_bibles_begin_it(self):
        for version in ("KJV", "RVA", "WEB"):
            with self.subTest(version):
                self.built(version)
                self.built("DBY" if version != "WEB" else "KJV")
                self.built("MAR")
                faults = ["%s %d.%d|%d.%d" % ((code,) + a + b) for code, a, b in boundary_faults(version)
                          if (version, code) + a not in BOUNDARIES_AS_THEY_ARE]
                self.assertEqual(faults, [])

    def test_the_boundaries_as_they_are_are_still_scored_so(self):
        # A reason kept for a boundary the scores no longer take for a fault
        # would hide the next one.
        for version, code, chapter, verse in BOUNDARIES_AS_THEY_ARE:
            with self.subTest(version=version, verse=(code, chapter, verse)):
                self.built(version)
                self.assertIn((code, (chapter, verse)), [(c, a) for c, a, _ in boundary_faults(version)])

    def test_a_verse_that_keeps_the_king_james_version_s_break(self):
        # 1 Kings 18.33-34 as the King James Version breaks it: "and said,
        # Fill four barrels with water …" at the end of verse 33.
        for version in ("KJV",):
            self.built(version)
            self.built("DBY")
            self.built("MAR")
            mine, theirs, martin = verses(version, "1KI", 18), verses("DBY", "1KI", 18), verses("MAR", "1KI", 18)
            at = sm.cut_before(mine[34], "And he said, Do it the second time")
            number = re.match(r'\s*<span class="vn">34</span>\s*', mine[34]).end()
            thirty_three, thirty_four = mine[33] + " " + mine[34][number:at], mine[34][:number] + mine[34][at:]
            self.assertTrue(boundary_fault(thirty_three, thirty_four, theirs[33], theirs[34], martin[33],
                                           martin[34]))
            self.assertFalse(boundary_fault(mine[33], mine[34], theirs[33], theirs[34], martin[33], martin[34]))


# Where a verse begins, read against the French Bibles: each boundary
# between two verses of a Bible is set beside the same boundary in the
# French Bibles (the Martin, the Darby, the Crampon; for one of them, the
# other two). Words at the end of the first verse that every French Bible
# has at the start of the second, or the other way round, and none of them
# where the Bible has them, are a phrase on the wrong side ("always in my
# prayers", which the French Bibles open Romans 1.10 with). Between French
# Bibles the words are compared as they are (their first five letters);
# between English or Spanish and French, by the Strong numbers they render:
# a word's own link, or the number that the Bible of its language (the King
# James Version, the Reina-Valera, the Darby) links it to at least half the
# times it is linked, where it is linked at least half the times it stands
# (the Martin's "prières", the King James Version's unlinked "always"). A
# French word counts where it stands in the first or the last half of the
# verse, next to the boundary; the words and numbers that every verse holds
# ("the", "de", the Lord) count for nothing. The World English Bible's
# words count too where the King James Version has them on the side the
# French Bibles do ("It was winter", John 10.22). A phrase is flagged when
# four signs or more point across the boundary, one from every French Bible
# at least, none the other way, half of its words that carry a sign or more
# among them, three words or more.
SCANNED = ("KJV", "WEB", "RVA", "MAR", "DBY", "CRA")
FRENCH = ("MAR", "DBY", "CRA")
LANGUAGE = {"KJV": "en", "WEB": "en", "RVA": "es", "MAR": "fr", "DBY": "fr", "CRA": "fr"}
LINKED_IN = {"en": "KJV", "es": "RVA", "fr": "DBY"}
SCAN_WORD = re.compile(r"[^\W\d_]+")
ENOUGH_SIGNS = 4
MORE_THAN_A_WORD = 3


def scanned_words(html):
    """[(word, its Strong number or None, the link's number)] of a verse: a
    link's number goes with its first word; the link's with each of them."""
    tokens = []
    for m in LINKED_WORDS.finditer(NOT_THE_VERSE_S_WORDS.sub(" ", html)):
        if m.group(4):
            continue
        text = m.group(3) if m.group(1) else m.group(5)
        number = m.group(1) + m.group(2) if m.group(1) else None
        tokens += [(folded(w), number if i == 0 else None, number)
                   for i, w in enumerate(SCAN_WORD.findall(unescape(TAG.sub("", text))))]
    return tokens


@functools.lru_cache(maxsize=None)
def scanned_verses(version, code, chapter):
    """{verse: scanned_words} of a Bible's chapter."""
    return {v: scanned_words(html) for v, html in verses(version, code, chapter).items()}


def testament(code):
    return "H" if list(COUNTS).index(code) < 39 else "G"


def lexicon_key(language, word):
    return word if language == "en" else word[:6]


@functools.lru_cache(maxsize=None)
def lexicon(language):
    """({(testament, word): Strong number}, the words too frequent to say
    anything) of the Bible that links the words of a language."""
    version = LINKED_IN[language]
    numbers, seen = {}, {}
    for code, counts in COUNTS.items():
        t = testament(code)
        for chapter in range(1, len(counts) + 1):
            for tokens in scanned_verses(version, code, chapter).values():
                for word, number, _ in tokens:
                    k = (t, lexicon_key(language, word))
                    seen[k] = seen.get(k, 0) + 1
                    if number:
                        numbers.setdefault(k, {}).setdefault(number, 0)
                        numbers[k][number] += 1
    frequent = {w for (_, w), n in seen.items() if n > 1500}
    found = {}
    for k, counts in numbers.items():
        number, most = max(counts.items(), key=lambda item: item[1])
        linked = sum(counts.values())
        if len(k[1]) >= 4 and k[1] not in frequent and most >= 3 and 2 * most >= linked and 2 * linked >= seen[k]:
            found[k] = number
    return found, frequent


@functools.lru_cache(maxsize=None)
def everywhere():
    """(the Strong numbers, the French stems) that say nothing: those the
    Darby links, and the Martin's and the Darby's words, most often."""
    numbers, stems = {}, {}
    for code, counts in COUNTS.items():
        for chapter in range(1, len(counts) + 1):
            for version in ("DBY", "MAR"):
                for tokens in scanned_verses(version, code, chapter).values():
                    for word, number, _ in tokens:
                        if number and version == "DBY":
                            numbers[number] = numbers.get(number, 0) + 1
                        if len(word) >= 4:
                            stems[word[:5]] = stems.get(word[:5], 0) + 1
    return {n for n, k in numbers.items() if k > 400}, {s for s, k in stems.items() if k > 1500}


def scan_signs(version, beside, tokens, code, local=None):
    """The sign of each word of a verse, set beside a verse of `beside`:
    its stem between French Bibles, else the Strong numbers it renders."""
    common_numbers, common_stems = everywhere()
    if LANGUAGE[version] == "fr" and LANGUAGE[beside] == "fr":
        return [frozenset([w[:5]]) if len(w) >= 4 and w[:5] not in common_stems else None for w, _, _ in tokens]
    found, _ = lexicon(LANGUAGE[version])
    t = testament(code)
    out = []
    for word, number, _ in tokens:
        if number and version == LINKED_IN[LANGUAGE[version]]:
            signs = frozenset([number])
        else:
            signs = (local or {}).get(word) or frozenset([found[(t, lexicon_key(LANGUAGE[version], word))]]) \
                if (t, lexicon_key(LANGUAGE[version], word)) in found or (local or {}).get(word) else frozenset()
        out.append((signs - common_numbers) or None)
    return out


def sides(version, a, b, beside, beside_a, beside_b, code, local=None):
    """For each word of the verses a and b of a version, +1 where the French
    verse beside a alone holds its sign, near its end; -1 where the verse
    beside b alone holds it, near its start; else 0."""
    in_a, in_b = scan_signs(beside, version, beside_a, code), scan_signs(beside, version, beside_b, code)

    def union(signs):
        return set().union(*[s for s in signs if s])
    all_a, all_b = union(in_a), union(in_b)
    end_a, start_b = union(in_a[len(in_a) // 2:]), union(in_b[:max(1, len(in_b) // 2)])
    return [0 if not s else bool(s & end_a and not s & all_b) - bool(s & start_b and not s & all_a)
            for s in scan_signs(version, beside, a + b, code, local)]


def phrase_across(a, b, votes, extra, signed):
    """(signs, words moved: negative for the end of a, positive for the
    start of b) of the phrase next to the boundary that the votes send
    across it, the one with the most signs; None when there is none."""
    best = None
    n = len(a) + len(b)
    for way, cuts in ((-1, range(len(a) - 1, 2, -1)), (1, range(len(a) + 1, n - 2))):
        for cut in cuts:
            span = range(cut, len(a)) if way == -1 else range(len(a), cut)
            for_it = sum(max(0, way * v[i]) for v in votes for i in span) + sum(max(0, way * extra[i]) for i in span)
            if any(way * v[i] < 0 for v in votes for i in span):
                break
            every = all(any(way * v[i] > 0 for i in span) for v in votes)
            carrying = [i for i in span if signed[i]]
            pointing = [i for i in carrying if any(way * v[i] > 0 for v in votes)]
            if for_it >= ENOUGH_SIGNS and every and len(span) >= MORE_THAN_A_WORD and 2 * len(pointing) >= len(carrying) \
                    and (best is None or for_it > best[0]):
                best = (for_it, cut - len(a))
    return best


def phrase_at(version, code, here, there):
    """The words of the phrase that stands across the boundary between two
    verses of a Bible from where the French Bibles set it, None when there
    is none; here and there: {version: tokens} of the verse before and the
    verse after the boundary in the Bible, the King James Version and the
    French Bibles."""
    refs = [y for y in FRENCH if y != version]
    a, b = here[version], there[version]
    if not a or not b:
        return None
    local, extra = None, [0] * (len(a) + len(b))
    if version == "WEB" and here.get("KJV") and there.get("KJV"):
        # The King James Version's links of the two verses, and its words
        # on either side.
        _, frequent = lexicon("en")
        local = {}
        for word, _, link in here["KJV"] + there["KJV"]:
            if link and len(word) >= 4 and word not in frequent:
                local.setdefault(word, set()).add(link)
        local = {w: frozenset(n) for w, n in local.items()}
        ka = {w for w, _, _ in here["KJV"] if len(w) >= 4}
        kb = {w for w, _, _ in there["KJV"] if len(w) >= 4}
        extra = [0 if len(w) < 4 else (w in ka and w not in kb) - (w in kb and w not in ka) for w, _, _ in a + b]
    votes = [sides(version, a, b, y, here[y], there[y], code, local) for y in refs if here.get(y) and there.get(y)]
    if len(votes) < 2:
        return None
    best = phrase_across(a, b, votes, extra, scan_signs(version, refs[0], a + b, code, local))
    if not best:
        return None
    return " ".join(w for w, _, _ in (a[best[1]:] if best[1] < 0 else b[:best[1]]))


@functools.lru_cache(maxsize=None)
def phrases_across(version):
    """[(book, (chapter, verse), (chapter, verse), words)] of the
    boundaries of a Bible where a phrase stands on the other side than in
    the French Bibles."""
    found = []
    for code, counts in COUNTS.items():
        book = []
        for chapter in range(1, len(counts) + 1):
            held = {y: scanned_verses(y, code, chapter) for y in (version, "KJV") + FRENCH}
            book += [((chapter, v), {y: held[y].get(v) for y in held}) for v in sorted(held[version])]
        for (pa, here), (pb, there) in zip(book, book[1:]):
            words = phrase_at(version, code, here, there)
            if words:
                found.append((code, pa, pb, words))
    return found


# The same boundaries read by a second means, which needs no Strong number
# in the verses: a phrase that carries few signs ("Cantadnos algunos de los
# himnos de Sión", Psalm 137.3; "Elcana connut Anne, sa femme", 1 Samuel
# 1.19) is never flagged by four. Each of the five other Bibles is read
# beside the scanned one by the signs the two share without links: a
# name's consonants ("Elcana", "Elkanah" and "Elkana" are one name), a
# number's value ("cinco", "five", "cinq"), the word or its stem between
# two Bibles of one language, the Strong number that the lexicon learned
# above gives a word between two languages. And by lengths: the share of
# the two verses' words that the first holds, set beside the same share in
# the five others. A boundary is read where that share stands an eighth or
# more off the middle of theirs; a phrase next to it, three words or more
# to a sentence's sign (. ; : ? !), is flagged when moving it across halves
# that distance or better, no sign of its words points the other way in
# any of the five, and either four signs or more point its way, or the
# verse before it ends on a colon ahead of the words it announces
# ("diciendo :", where the others end the verse with the words said).
NUMBER_WORDS = {
    "en": "two:2 three:3 four:4 five:5 six:6 seven:7 eight:8 nine:9 ten:10 eleven:11 twelve:12 twenty:20 thirty:30 "
          "forty:40 fifty:50 sixty:60 seventy:70 eighty:80 ninety:90 hundred:100 thousand:1000",
    "es": "dos:2 tres:3 cuatro:4 cinco:5 seis:6 siete:7 ocho:8 nueve:9 diez:10 once:11 doce:12 veinte:20 treinta:30 "
          "cuarenta:40 cincuenta:50 sesenta:60 setenta:70 ochenta:80 noventa:90 ciento:100 cien:100 mil:1000",
    "fr": "deux:2 trois:3 quatre:4 cinq:5 six:6 sept:7 huit:8 neuf:9 dix:10 onze:11 douze:12 vingt:20 trente:30 "
          "quarante:40 cinquante:50 soixante:60 cent:100 mille:1000",
}
NUMBERS = {language: dict(pair.split(":") for pair in words.split()) for language, words in NUMBER_WORDS.items()}
# How one name is spelt in the six Bibles: "Elkanah", "Elcana"; "Shechem",
# "Sichem"; "Zion", "Sión".
SPELLINGS = (("ph", "f"), ("th", "t"), ("ch", "c"), ("qu", "c"), ("k", "c"), ("q", "c"), ("z", "s"), ("y", "i"),
             ("w", "v"), ("h", ""))
OFF_BY_LENGTH = 0.125
SENTENCE_SIGN = re.compile(r"[.;:?!]")
# A comma too, and the brackets and dashes that set a parenthesis apart:
# « (je parle à la manière des hommes) » is a clause of its own.
CLAUSE_SIGN = re.compile(r"[.,;:?!()\u2013\u2014]")
PARENTHESIS_SIGN = re.compile(r"[()\u2013\u2014]")


def name_key(word):
    """The consonants of a name, as the six Bibles spell it alike; None for
    a name too short to tell."""
    word = folded(word)
    for spelling, alike in SPELLINGS:
        word = word.replace(spelling, alike)
    consonants = re.sub(r"[aeiou]", "", re.sub(r"(.)\1+", r"\1", word))
    return "@" + consonants[:4] if len(consonants) >= 2 else None


def worded(html, signs=SENTENCE_SIGN):
    """[[word as written, the sentence's sign after it or None]] of a
    verse, its number, notes and headings left out; `signs`, the signs that
    count (CLAUSE_SIGN: a comma and a parenthesis's marks too, which leave
    a sign before them in its place: « homme.) » ends on its full stop)."""
    found = []
    for m in LINKED_WORDS.finditer(NOT_THE_VERSE_S_WORDS.sub(" ", html)):
        if m.group(4):
            continue
        for token in re.findall(r"[^\W\d_]+|" + signs.pattern,
                                unescape(TAG.sub("", m.group(3) if m.group(1) else m.group(5)))):
            if not signs.fullmatch(token):
                found.append([token, None])
            elif found and not (found[-1][1] and PARENTHESIS_SIGN.fullmatch(token)):
                found[-1][1] = token
    return found


@functools.lru_cache(maxsize=None)
def worded_verses(version, code, chapter):
    return {v: worded(html) for v, html in verses(version, code, chapter).items()}


@functools.lru_cache(maxsize=None)
def written_in_small_letters(version):
    """The words of a Bible that it writes without a capital somewhere: no
    name."""
    found = set()
    for code, counts in COUNTS.items():
        for chapter in range(1, len(counts) + 1):
            for tokens in worded_verses(version, code, chapter).values():
                found.update(w for w, _ in tokens if w[0].islower())
    return found


def shared_signs(version, beside, tokens, code):
    """The signs that each word of a verse of a version shares with the
    words of a verse of `beside`, none drawn from a link."""
    language, other = LANGUAGE[version], LANGUAGE[beside]
    common_numbers, common_stems = everywhere()
    found, frequent = lexicon(language) if language != "fr" else ({}, set())
    if language == "fr" and other != "fr":
        found, frequent = lexicon("fr")
    small = written_in_small_letters(version)
    t = testament(code)
    out = []
    for word, _ in tokens:
        w = folded(word)
        signs = set()
        if word[0].isupper() and not word.isupper() and word.lower() not in small:
            signs.add(name_key(word))
        if w in NUMBERS[language]:
            signs.add("#" + NUMBERS[language][w])
        if language == other:
            if len(w) >= 4 and w[:5] not in common_stems and w not in frequent:
                signs.add(w[:5])
        elif (t, lexicon_key(language, w)) in found and found[(t, lexicon_key(language, w))] not in common_numbers:
            signs.add(found[(t, lexicon_key(language, w))])
        out.append(frozenset(signs - {None}) or None)
    return out


def shared_sides(version, a, b, beside, beside_a, beside_b, code):
    """sides() by the signs of shared_signs."""
    in_a, in_b = shared_signs(beside, version, beside_a, code), shared_signs(beside, version, beside_b, code)

    def union(signs):
        return set().union(*[s for s in signs if s])
    all_a, all_b = union(in_a), union(in_b)
    end_a, start_b = union(in_a[len(in_a) // 2:]), union(in_b[:max(1, len(in_b) // 2)])
    return [0 if not s else bool(s & end_a and not s & all_b) - bool(s & start_b and not s & all_a)
            for s in shared_signs(version, beside, a + b, code)]


def phrase_by_length(version, code, here, there):
    """The words of the phrase next to the boundary between two verses of a
    Bible that the second means flags, None when there is none; here and
    there: {version: worded} of the verse before and the verse after the
    boundary in the six Bibles."""
    a, b = here[version], there[version]
    others = [y for y in SCANNED if y != version and here.get(y) and there.get(y)]
    if not a or not b or len(others) < 4:
        return None
    shares = sorted(len(here[y]) / (len(here[y]) + len(there[y])) for y in others)
    middle = (shares[(len(shares) - 1) // 2] + shares[len(shares) // 2]) / 2
    n = len(a) + len(b)
    off = abs(len(a) / n - middle)
    if off < OFF_BY_LENGTH:
        return None
    way = 1 if len(a) / n < middle else -1
    votes = [shared_sides(version, a, b, y, here[y], there[y], code) for y in others]
    tokens = a + b
    cuts = range(len(a) + MORE_THAN_A_WORD, n - MORE_THAN_A_WORD + 1) if way == 1 else \
        range(len(a) - MORE_THAN_A_WORD, MORE_THAN_A_WORD - 1, -1)
    best = None
    for cut in cuts:
        span = range(len(a), cut) if way == 1 else range(cut, len(a))
        if any(way * v[i] < 0 for v in votes for i in span):
            break
        if not tokens[cut - 1][1] or abs(cut / n - middle) > off / 2:
            continue
        if best is None or abs(cut / n - middle) < best[0]:
            best = (abs(cut / n - middle), span, sum(max(0, way * v[i]) for v in votes for i in span))
    if not best or (best[2] < ENOUGH_SIGNS and not (way == 1 and a[-1][1] == ":")):
        return None
    return " ".join(w for w, _ in tokens[best[1].start:best[1].stop])


@functools.lru_cache(maxsize=None)
def phrases_by_length(version):
    """phrases_across() by the second means."""
    found = []
    for code, counts in COUNTS.items():
        book = []
        for chapter in range(1, len(counts) + 1):
            held = {y: worded_verses(y, code, chapter) for y in SCANNED}
            book += [((chapter, v), {y: held[y].get(v) for y in held}) for v in sorted(held[version])]
        for (pa, here), (pb, there) in zip(book, book[1:]):
            words = phrase_by_length(version, code, here, there)
            if words:
                found.append((code, pa, pb, words))
    return found


# The same boundaries read by a third witness, the source's own paragraphs,
# which the two means above do not read. Where a source closes a paragraph
# inside a verse, after its first words, and the verse opens no paragraph
# of its own, those words end the paragraph of the verse before: the
# Crampon opened John 16.5 with « Je ne vous en ai pas parlé dès le
# commencement, parce que j’étais avec vous. », its paragraph closing
# right after them, where the five other Bibles end verse 4 with them.
# Where a source opens a paragraph inside a verse, before its last words,
# and the next verse goes on in it, those words begin the next verse's
# paragraph (« Jésus reprit donc la parole et leur dit : »). Such words
# (a sentence's end, for the first words; three words or more) are
# flagged when their signs shared with the five other Bibles (shared_signs:
# names, numbers, words or stems; between two languages the Strong number
# the lexicon gives a word, a word of the Hebrew or Greek text, whose
# verses the King James Version's are) stand in the neighbouring verse
# rather than in their own more often than the other way, those that stand
# in their own verse do so in one Bible at most (a form that one Bible
# happens to share with the other verse, the Reina-Valera's "cree" of John
# 14.12 for the Crampon's « Croyez-le », outweighs none of the others), and
# either four signs or more point the neighbouring verse's way, those
# against them set off, or the lengths agree: the share of the two verses' words that
# the neighbouring verse holds stands an eighth or more off the middle of
# theirs, and nearer it once the words are moved.
PARAGRAPH_END = re.compile(r"</p>")
OPENS_A_PARAGRAPH = re.compile(r"\s*(?:<(?!/?p\b)[^>]*>\s*)*<p\b")
ENDS_A_SENTENCE = (".", "!", "?", ";")


def opens_a_paragraph(html):
    """Whether a verse's first words open a paragraph, its number,
    headings and notes left out."""
    return OPENS_A_PARAGRAPH.match(NOT_THE_VERSE_S_WORDS.sub(" ", html)) is not None


def paragraph_parts(html):
    """(words before the first paragraph end inside a verse, words after the
    last), each worded; None for a verse whose source closes no paragraph
    between two of its words."""
    inside = [m for m in PARAGRAPH_END.finditer(html) if worded(html[:m.start()]) and worded(html[m.end():])]
    if not inside:
        return None
    return worded(html[:inside[0].start()]), worded(html[inside[-1].end():])


def moved_by_paragraph(version, code, words, own, neighbour):
    """Whether the words, which a paragraph end parts from the rest of their
    verse, belong to the neighbouring verse as the comment above says; own
    and neighbour: {version: worded} of their verse and of the neighbouring
    one in the six Bibles (their own verse as it stands, the words in it)."""
    others = [y for y in SCANNED if y != version and own.get(y) and neighbour.get(y)]
    if len(words) < MORE_THAN_A_WORD or not neighbour.get(version) or len(others) < 4:
        return False
    pointing, against = 0, []
    for y in others:
        near = set().union(*[s for s in shared_signs(y, version, neighbour[y], code) if s])
        far = set().union(*[s for s in shared_signs(y, version, own[y], code) if s])
        for signs in shared_signs(version, y, words, code):
            if signs and signs & far and not signs & near:
                against.append(y)
            pointing += bool(signs and signs & near and not signs & far)
    if len(set(against)) > 1 or pointing <= len(against):
        return False
    pointing -= len(against)
    shares = sorted(len(neighbour[y]) / (len(neighbour[y]) + len(own[y])) for y in others)
    middle = (shares[(len(shares) - 1) // 2] + shares[len(shares) // 2]) / 2
    n = len(neighbour[version]) + len(own[version])
    off = middle - len(neighbour[version]) / n
    return pointing >= ENOUGH_SIGNS or (off >= OFF_BY_LENGTH
                                        and abs(middle - (len(neighbour[version]) + len(words)) / n) < off)


def phrase_by_paragraph(version, code, html, own, before, after, next_opens):
    """The words of a verse that its source's paragraphs set a verse off,
    and which way: (words, -1) for its first words, which end the verse
    before; (words, 1) for its last words, which begin the next verse; None
    when there are none. html: the verse's markup in the Bible; own,
    before, after: {version: worded} of the verse and of the verses before
    and after it in the six Bibles; next_opens: whether the next verse opens
    a paragraph of its own."""
    parts = paragraph_parts(html)
    if not parts:
        return None
    head, tail = parts
    if head[-1][1] in ENDS_A_SENTENCE and not opens_a_paragraph(html) \
            and moved_by_paragraph(version, code, head, own, before):
        return " ".join(w for w, _ in head), -1
    if not next_opens and moved_by_paragraph(version, code, tail, own, after):
        return " ".join(w for w, _ in tail), 1
    return None


@functools.lru_cache(maxsize=None)
def phrases_by_paragraph(version):
    """phrases_across() by the source's paragraphs."""
    found = []
    for code, counts in COUNTS.items():
        book = []
        for chapter in range(1, len(counts) + 1):
            held = {y: worded_verses(y, code, chapter) for y in SCANNED}
            markup = verses(version, code, chapter)
            book += [((chapter, v), markup[v], {y: held[y].get(v) for y in held}) for v in sorted(markup)]
        for i, (place, html, own) in enumerate(book):
            if not paragraph_parts(html):
                continue
            before = book[i - 1] if i else (None, "", {})
            after = book[i + 1] if i + 1 < len(book) else (None, "", {})
            found_here = phrase_by_paragraph(version, code, html, own, before[2], after[2],
                                             opens_a_paragraph(after[1]))
            if found_here:
                words, way = found_here
                found.append((code,) + ((before[0], place) if way < 0 else (place, after[0])) + (words,))
    return found


# The Crampon's boundaries read clause by clause. Its source divides its
# verses as the Vulgate does, and runs a sentence on through a number that
# the others set later or earlier: « si le grain de blé tombé en terre ne
# meurt pas, » ended John 12.24, whose fruit opened 25. Each boundary of the
# Crampon is read against the Martin and the Darby, the two French Bibles
# of the program's numbers, by the signs of their words (a word's first
# five letters, however common, « Fils » and « Dieu » telling Mark 3.11
# from 3.12, but for the words that build a sentence rather than say its
# matter; a name's consonants; a number's value), and against the Hebrew
# or Greek text through the King James Version's Strong numbers, which the
# lexicon learned from the Darby gives a French word. Each word of the two
# verses points to the verse before where the Bible beside it holds its
# sign in its verse before alone, to the verse after the other way, and
# nowhere where the Crampon holds the sign on both sides. A clause next to
# the boundary, up to a sign of punctuation (a comma, a bracket or a dash
# too: Romans 3.6 opened with « (je parle à la manière des hommes) », which
# the Martin, the Darby and the King James Version end 3.5 with), is
# flagged when moving it across gains words in the Martin or the Darby and
# loses none in either, the signs that point the other way set off against
# those that point its way (no single form that one Bible happens to share
# with the other verse holds the clause back), and gains two or more in the
# three together (three for a clause of one word), counting one more
# where the Crampon's share of the two verses' words stands an eighth or
# more off the middle of the Martin's and the Darby's and the move halves
# that distance; a move that takes the share farther off is none, unless
# it stays within a sixteenth of the middle (the few words of « en disant : »,
# Genesis 22.15, between two verses whose shares already agree).
CLAUSE_BIBLES = ("MAR", "DBY")
ENOUGH_CLAUSE_SIGNS = 2
NEAR_BY_LENGTH = OFF_BY_LENGTH / 2
TOOL_WORDS = set("afin ainsi alors apres aupre aussi autre avaie avait avant avec avez avons ayant celle celui "
                 "cette ceux chacu chose comme contr dans depui devan donc dont elle encor entre etaie etait "
                 "etant etes faire fait jusqu leur lorsq mais meme notre nous parce plus point pour quand "
                 "quell quelq sans selon sera serai seron soit sont sous suis tant tous tout toute vers voici "
                 "voila votre vous".split())


def clause_signs(version, tokens, beside=False):
    """The signs of each word of a French Bible's verse (worded): its stem,
    a name's consonants, a number's value, the colon after it, the word
    with the next one where no sign parts them (« pour vous tous »); in
    the Bible `beside` the scanned one, a word's first four letters too,
    the whole of a word of four (« vrai », « vraies »; « Lévi », « Lévites »)."""
    small = written_in_small_letters(version)
    words = [folded(word).replace("œ", "oe").replace("æ", "ae") for word, _ in tokens]
    out = []
    for i, (word, sign) in enumerate(tokens):
        w = words[i]
        signs = {"#" + NUMBERS["fr"][w]} if w in NUMBERS["fr"] else set()
        if word[0].isupper() and not word.isupper() and word.lower() not in small:
            signs.add(name_key(word))
        if len(w) >= 4 and w[:5] not in TOOL_WORDS:
            signs.add(w[:5])
        if beside and len(w) > 4 and w[:4] not in TOOL_WORDS:
            signs.add(w[:4])
        if sign == ":":
            signs.add(sign)
        if not sign and i + 1 < len(tokens):
            signs.add(w + " " + words[i + 1])
        out.append(frozenset(signs - {None}) or None)
    return out


def strong_signs_of(tokens, code):
    """The Strong number that the lexicon gives each word of a French
    verse (worded), those that every verse holds left out."""
    return scan_signs("CRA", "KJV", [(folded(w), None, None) for w, _ in tokens], code)


def pointing(signs, mine_a, mine_b, beside_a, beside_b):
    """+1 for each sign that the Bible beside holds in its verse before
    alone, -1 in its verse after alone, 0 for any other; a sign of the
    scanned Bible's other verse than the one it points to counts only where
    that one holds it fewer times than the Bible beside (the Crampon's
    « Chaque matin » of Leviticus 6.3 is not the morning of 6.2, which its
    6.2 holds too; its second « concubine » of 2 Samuel 3.7-8 is the
    Martin's second of 3.7)."""
    def counted(of):
        return collections.Counter(x for s in of if s for x in s)
    mine, a, b = (counted(mine_a), counted(mine_b)), counted(beside_a), counted(beside_b)
    out = []
    for i, s in enumerate(signs):
        side = 0 if i < len(mine_a) else 1
        up = any(a[x] and not b[x] and (side == 0 or mine[0][x] < a[x]) for x in s or ())
        down = any(b[x] and not a[x] and (side == 1 or mine[1][x] < b[x]) for x in s or ())
        out.append(up - down)
    return out


def clause_across(code, here, there):
    """The words of the Crampon's clause next to the boundary between two
    of its verses that the Martin and the Darby set across it, None when
    there is none; here and there: {version: worded with CLAUSE_SIGN} of
    the verse before and after the boundary in the Crampon, the Martin and
    the Darby, and {"KJV": scanned_words} in the King James Version."""
    a, b = here["CRA"], there["CRA"]
    if not a or not b or not all(here.get(y) and there.get(y) for y in CLAUSE_BIBLES):
        return None
    tokens = a + b
    mine = clause_signs("CRA", a) + clause_signs("CRA", b)
    votes = [pointing(mine, mine[:len(a)], mine[len(a):], clause_signs(y, here[y], True),
                      clause_signs(y, there[y], True)) for y in CLAUSE_BIBLES]
    if here.get("KJV") and there.get("KJV"):
        numbers = strong_signs_of(tokens, code)
        votes.append(pointing(numbers, numbers[:len(a)], numbers[len(a):], scan_signs("KJV", "CRA", here["KJV"], code),
                              scan_signs("KJV", "CRA", there["KJV"], code)))
    shares = [len(here[y]) / (len(here[y]) + len(there[y])) for y in CLAUSE_BIBLES]
    middle = sum(shares) / len(shares)
    off = abs(len(a) / len(tokens) - middle)
    best = None
    for cut in range(1, len(tokens)):
        if cut == len(a) or not tokens[cut - 1][1] or abs(cut / len(tokens) - middle) >= max(off, NEAR_BY_LENGTH):
            continue
        way, span = (1, range(len(a), cut)) if cut > len(a) else (-1, range(cut, len(a)))
        gains = [way * sum(v[i] for i in span) for v in votes]
        french = gains[:len(CLAUSE_BIBLES)]
        total = sum(gains) + (off >= OFF_BY_LENGTH and abs(cut / len(tokens) - middle) <= off / 2)
        if min(french) >= 0 and max(french) >= 1 and total >= ENOUGH_CLAUSE_SIGNS + (len(span) == 1) \
                and (best is None or total > best[0]):
            best = (total, span)
    if best:
        return " ".join(w for w, _ in (tokens[i] for i in best[1]))
    return words_announced_across(here, there) or answer_across(here, there, votes) \
        or clause_of_a_series_across(here, there, votes) or clause_after_a_semicolon_across(here, there)


# The words that announce a speech (« et lui dit : », « Michée répondit : »)
# carry too few signs for the count above. Where the Crampon ends a verse
# on them, its last clause (back to a sign or an « et », six words at most)
# holding a verb of saying and the colon, while the Martin and the Darby
# end that verse without a colon and open the next with a verb of saying
# among their first five words (« et il lui dit : »), they are flagged
# too.
SAYING = re.compile(r"(?:dit|dis|dirent|dire|disant|disait|disaient|repond\w*)$")


def words_announced_across(here, there):
    """The words that announce a speech at the end of the Crampon's verse
    before the boundary that the Martin and the Darby set in the verse
    after it, None when there are none; here and there as clause_across
    takes them."""
    a = here["CRA"]
    if a[-1][1] != ":":
        return None
    start = len(a) - 1
    while start and not a[start - 1][1] and folded(a[start][0]) != "et" and len(a) - start < 6:
        start -= 1
    clause = [folded(w) for w, _ in a[start:]]
    if not any(SAYING.match(w) for w in clause):
        return None
    for y in CLAUSE_BIBLES:
        if here[y][-1][1] == ":" or not any(SAYING.match(folded(w)) for w, _ in there[y][:5]):
            return None
    return " ".join(w for w, _ in a[start:])


# A short sentence that answers the question before it carries no sign
# that the Martin or the Darby shares: each answers in words of its own.
# The Crampon ended Romans 3.3 with « Loin de là ! », after the question,
# where the Martin (« Non sans doute ! »), the Darby (« Qu'ainsi
# n'advienne ! ») and the King James Version ("God forbid") open 3.4 with
# their answer. Where the Crampon ends a verse with such an answer (a
# sentence of four words or fewer, closed by « ! » or « . », after a
# sentence closed by « ? ») and the Martin and the Darby both end that
# verse on the question and open the next with an answer of their own
# (followed by more words), or the other way round, the answer is flagged,
# unless a sign of its words points back.
ANSWER_WORDS = 4
ANSWER_SIGNS = ("!", ".")


def answer_at_the_end(tokens):
    """Where the short answer that ends a verse (worded with CLAUSE_SIGN),
    after a question, begins; None when the verse ends otherwise."""
    start = len(tokens) - 1
    while start and not SENTENCE_SIGN.fullmatch(tokens[start - 1][1] or ""):
        start -= 1
    if start and tokens[start - 1][1] == "?" and tokens[-1][1] in ANSWER_SIGNS \
            and len(tokens) - start <= ANSWER_WORDS:
        return start
    return None


def answer_at_the_head(before, tokens):
    """Where the short answer that opens a verse (worded with CLAUSE_SIGN)
    to the question that ends the verse before ends; None when there is
    none, or when it is all the verse holds."""
    if not before or before[-1][1] != "?":
        return None
    end = 0
    while end < len(tokens) - 1 and not SENTENCE_SIGN.fullmatch(tokens[end][1] or ""):
        end += 1
    if tokens[end][1] in ANSWER_SIGNS and end < ANSWER_WORDS and end + 1 < len(tokens):
        return end + 1
    return None


def answer_across(here, there, votes):
    """The words of the Crampon's short answer next to the boundary that
    the Martin and the Darby set on the other side, as the comment above
    says, None when there is none; here, there and votes as
    clause_of_a_series_across takes them."""
    a, b = here["CRA"], there["CRA"]
    start, end = answer_at_the_end(a), answer_at_the_head(a, b)
    for way, span, theirs in ((-1, start is not None and range(start, len(a)), answer_at_the_head),
                              (1, end and range(len(a), len(a) + end), lambda h, t: answer_at_the_end(h))):
        if span and all(theirs(here[y], there[y]) for y in CLAUSE_BIBLES) \
                and not any(way * sum(v[i] for i in span) < 0 for v in votes):
            return " ".join((a + b)[i][0] for i in span)
    return None


# A clause of a series carries few signs for the count above, or none but
# the words that open each clause of the series, which stand on both sides:
# « Tous thaumaturges ? » opened the Crampon's 1 Corinthians 12.30, where
# the Martin and the Darby end 12.29 with the miracles; « Béni soit ton
# grand sens, » ended its 1 Samuel 25.32, where they open 25.33 with « Et
# béni soit ton conseil » and « Et bénie soit ta sagesse ». Where the
# clause, of any length, opens as the clauses of a series do (a word of
# three letters or more, read past an « et », that opens other clauses of
# the two verses, by its first four letters: « Béni », « bénie »; no
# personal pronoun, which opens the clauses of any narrative), the series
# is counted: the clause is flagged when the Martin and the Darby agree on
# how many clauses that word opens in each verse, the Crampon's count is
# theirs once the clause has crossed and not before, the Crampon's series
# holds a clause on each side of the boundary before it crosses as after
# (a clause that would open the series anew on the other side, « comme on
# le voit en ce jour », 2 Chronicles 6.15, is none of it), and no sign of
# its words but the one that opens it points back.
SERIES_LINK = "et"
SERIES_OPENER = 4
PERSONAL_PRONOUNS = set("je tu il elle on nous vous ils elles".split())


def clause_ends(tokens):
    """(where the last clause of a verse (worded with CLAUSE_SIGN) begins,
    where its first clause ends)."""
    start = len(tokens) - 1
    while start and not tokens[start - 1][1]:
        start -= 1
    end = 0
    while end < len(tokens) - 1 and not tokens[end][1]:
        end += 1
    return start, end + 1


def series_word(tokens, i):
    """Where the word that opens the clause of a verse (worded) beginning
    at i stands: past an « et »."""
    if folded(tokens[i][0]) == SERIES_LINK and not tokens[i][1] and i + 1 < len(tokens):
        return i + 1
    return i


def clause_openers(tokens):
    """The word that opens each clause of a verse (worded) as a series
    reads it (series_word), folded, by its first letters."""
    return [folded(tokens[series_word(tokens, i)][0])[:SERIES_OPENER]
            for i in range(len(tokens)) if i == 0 or tokens[i - 1][1]]


def clause_of_a_series_across(here, there, votes):
    """The words of the Crampon's clause of a series next to the boundary
    that the Martin and the Darby count on the other side, as the comment
    above says, None when there is none; here and there as clause_across
    takes them, votes its signs' pointing (one list for the words of the
    two verses from each Bible read beside them)."""
    a, b = here["CRA"], there["CRA"]
    last, end = clause_ends(a)[0], clause_ends(b)[1]
    for way, span in ((-1, range(last, len(a))), (1, range(len(a), len(a) + end))):
        words = [(a + b)[i][0] for i in span]
        at = series_word(a + b, span[0])
        word = folded((a + b)[at][0])
        if len(span) == len(a if way < 0 else b) or at not in span or len(word) < 3 \
                or word in PERSONAL_PRONOUNS or any(way * sum(v[i] for i in span if i > at) < 0 for v in votes):
            continue
        opener = word[:SERIES_OPENER]
        counted = {y: (clause_openers(here[y]).count(opener), clause_openers(there[y]).count(opener))
                   for y in ("CRA",) + CLAUSE_BIBLES}
        theirs = {counted[y] for y in CLAUSE_BIBLES}
        crossed = (counted["CRA"][0] + way, counted["CRA"][1] - way)
        if len(theirs) == 1 and min(crossed) >= 1 and min(counted["CRA"]) >= 1 and crossed in theirs \
                and counted["CRA"] not in theirs:
            return " ".join(words)
    return None


# The clause after a semicolon: the Crampon ends a verse on a semicolon
# and opens the next with a clause that the others end that verse with,
# « car tout est à vous, » (1 Corinthians 3.22), or ends a verse with the
# clause after its last semicolon, which they open the next with. Its
# words may be all of those that build a sentence (« car », « tout »,
# « vous »), which the count above passes over: they are read here, each
# of three letters or more by its first four, against the words of the
# Martin and the Darby next to the boundary (as many on each side as the
# clause holds, and two more). The clause is flagged when each of the two
# holds two of them or more on the other side than on its own.
ENOUGH_SHARED_WORDS = 2


def shared_words(words, beside):
    """How many of `words` stand among `beside` (each once), by their first
    four letters, those of three letters or more."""
    def counted(of):
        return collections.Counter(folded(w)[:4] for w in of if len(w) >= 3)
    return sum((counted(words) & counted(beside)).values())


def clause_after_a_semicolon_across(here, there):
    """The words of the Crampon's clause after a semicolon next to the
    boundary that the Martin and the Darby set on the other side, as the
    comment above says, None when there is none; here and there as
    clause_across takes them."""
    a, b = here["CRA"], there["CRA"]
    last, end = clause_ends(a)[0], clause_ends(b)[1]
    found = []
    if a[-1][1] == ";" and end < len(b):
        found.append((1, [w for w, _ in b[:end]]))
    if last and a[last - 1][1] == ";":
        found.append((-1, [w for w, _ in a[last:]]))
    for way, words in found:
        k = len(words) + 2
        if all(way * (shared_words(words, [w for w, _ in here[y][-k:]])
                      - shared_words(words, [w for w, _ in there[y][:k]])) >= ENOUGH_SHARED_WORDS
               for y in CLAUSE_BIBLES):
            return " ".join(words)
    return None


@functools.lru_cache(maxsize=None)
def clauses_across():
    """phrases_across() of the Crampon by its clauses."""
    found = []
    for code, counts in COUNTS.items():
        book = []
        for chapter in range(1, len(counts) + 1):
            held = {y: {v: worded(html, CLAUSE_SIGN) for v, html in verses(y, code, chapter).items()}
                    for y in ("CRA",) + CLAUSE_BIBLES}
            if any((y, code, chapter) in KNOWN_OFF for y in CLAUSE_BIBLES):
                held = {y: {} if y != "CRA" else held[y] for y in held}
            kjv = scanned_verses("KJV", code, chapter)
            book += [((chapter, v), dict({y: held[y].get(v) for y in held}, KJV=kjv.get(v)))
                     for v in sorted(held["CRA"])]
        for (pa, here), (pb, there) in zip(book, book[1:]):
            words = clause_across(code, here, there)
            if words:
                found.append((code, pa, pb, words))
    return found


# The boundaries that the scan against the French Bibles, its second
# means, the source's paragraphs or the Crampon's clauses flag and that
# stand: (version, book, chapter, verse of the first verse) -> why, each
# read beside the five other Bibles and its edition's source. Some are the
# same boundary as every Bible's, where words shared across it mislead the
# scan; the others are an edition's own division, its sentences built to
# its numbers. The Crampon, whose source divides as the Vulgate does, is
# set at the program's numbers wherever the Martin and the Darby agree on
# the verse that a clause belongs to; its boundaries here are those where
# they do not, or where the clause is the edition's own.
PHRASES_AS_THEY_STAND = {
    ("WEB", "PSA", 78, 24): "\"food from the sky\", the King James Version's \"corn of heaven\", ends verse 24 as the manna does in every Bible; the scan reads it as the angels' food of verse 25",
    ("WEB", "EZK", 45, 15): "\"All the people of the land shall give to this offering\" opens verse 16 as in every Bible; the offerings of verse 15 share its word",
    ("WEB", "EZK", 45, 16): "\"this offering for the prince in Israel\" ends verse 16 as in every Bible; the offerings of verse 17 share its word",
    ("WEB", "JON", 1, 5): "\"So the ship master\" opens verse 6 as in every Bible; the ship of verse 5 shares its word",
    ("WEB", "MRK", 4, 24): "\"For whoever has, to him more will be given\" opens verse 25 as in every Bible; \"more will be given\" ends verse 24 too",
    ("WEB", "LUK", 16, 17): "the tiny stroke of the law ends verse 17 as in every Bible; the scan reads \"away\" and \"fall\" as words of verse 18",
    ("WEB", "JHN", 17, 25): "\"I made known to them your name\" opens verse 26 as in every Bible; \"knew\" and \"known\" are words of verse 25 too",
    ("WEB", "ACT", 10, 11): "the four-footed animals open verse 12 as in every Bible; the earth of verse 11 shares its word",
    ("WEB", "1CO", 2, 10): "\"For who among men knows\" opens verse 11 as in every Bible; the Spirit and the things of God are words of verse 10 too",
    ("WEB", "GAL", 5, 22): "\"gentleness, and self-control\" open verse 23 as the King James Version's \"Meekness, temperance\" do; the scan reads \"gentleness\" as verse 22's \"kindness\" of the King James Version",
    ("WEB", "REV", 21, 26): "\"so that they may enter\" is the World English Bible's own end of verse 26; verse 27's \"enter\" shares its word",
    ("MAR", "DEU", 18, 10): "the Martin ends verse 10 with « ni aucun sorcier » and opens 11 with « Ni d’enchanteur qui use d’enchantements », the charmer that opens every Bible's verse 11; the scan reads its « enchanteur » as the Darby's enchanter of verse 10",
    ("MAR", "1SA", 14, 4): "« L’un de ces rochers était situé du côté de l’Aquilon » opens verse 5 as in every Bible; the rocks and the sides of verse 4 share its words",
    ("MAR", "2SA", 17, 17): "the servant's errand to « Roi David » ends the Martin's verse 17 as it ends the King James Version's, ahead of « Mais un garçon les aperçut » (18); the Darby and the Crampon end 17 with the men not daring to be seen, and verse 18's « rapporta » shares the word « rapporter »",
    ("MAR", "JOB", 1, 13): "Job is the other French translation that the Martin's source gives, taken over as it stands (the front page says so): its sentence « Il arriva donc qu’un jour, comme …, un messager vint vers Job, » ends verse 13 and 14 opens « Et lui dit », where the others open 14 with the messenger; nothing at hand shows that translation's print numbered otherwise",
    ("MAR", "JOB", 5, 24): "Job is the other French translation that the Martin's source gives, taken over as it stands (the front page says so): it opens 25 with « Et rien ne t’y manquera ; », which the others end 24 with; nothing at hand shows whether that translation's print sets the number there or at « et tu verras ta postérité »",
    ("MAR", "ISA", 65, 21): "« Ils ne bâtiront pas des maisons afin qu’un autre y habite » opens verse 22 as in every Bible; the houses, the vines and the fruit of verse 21 share its words",
    ("MAR", "NAM", 3, 2): "« Ni les gens de cheval » opens verse 3 as the King James Version's horseman does; the scan reads the Martin's « chevaux » as the others' galloping horses of verse 2",
    ("MAR", "MRK", 3, 7): "the Martin ends verse 7 with a full stop after « et de delà le Jourdain » and opens 8 with a sentence of its own, « Et ceux des environs de Tyr et de Sidon, … vinrent vers lui en grand nombre », where the others carry the places from Jerusalem on into verse 8",
    ("MAR", "MRK", 3, 31): "the Martin ends verse 31 with « et la multitude était assise autour de lui. » and opens 32 with « Et on lui dit », where the others open 32 with the crowd sitting",
    ("MAR", "MRK", 4, 26): "the Martin builds its sentence to its verses, « comme si un homme après avoir jeté de la semence dans la terre, dormait, et se levait de nuit et de jour ; » (26), « Et que la semence germât » (27); the others open 27 with the sleeping",
    ("MAR", "MRK", 12, 41): "the Martin ends verse 41 at « au tronc. » and opens 42 with « Et plusieurs riches y mettaient beaucoup ; et une pauvre veuve vint », where the others end 41 with the rich",
    ("MAR", "LUK", 5, 9): "the Martin's verse 9 is one sentence to « qui étaient compagnons de Simon. », James and John in it, and 10 opens « Alors Jésus dit à Simon », where the others open 10 with James and John",
    ("MAR", "LUK", 6, 17): "the Martin ends verse 17 with « qui étaient venus pour l’entendre, et pour être guéris de leurs maladies ; » as the King James Version and the Reina-Valera do; the Darby and the Crampon open 18 with it",
    ("MAR", "1CO", 6, 9): "the Martin's verse 9 is the question « Ne savez-vous pas que les injustes n’hériteront point le Royaume de Dieu ? » and 10 the whole list from « Ne vous trompez point vous-mêmes », where the others begin the list in verse 9",
    ("MAR", "2CO", 6, 5): "the Martin ends verse 5 with « en travaux, » and opens 6 with « En veilles, en jeûnes, en pureté ; », the last of its « en » before the « par » of the rest of verse 6, where the others end 5 with the watchings and the fastings; nothing at hand shows its print numbered otherwise",
    ("MAR", "GAL", 5, 22): "the Martin's verse 22 holds the whole fruit of the Spirit to « la tempérance. » and 23 is a sentence of its own, « Or la Loi ne condamne point de telles choses. », where the others open 23 with the meekness and the temperance",
    ("MAR", "EPH", 3, 17): "the Martin ends verse 17 with « par la foi : » and opens 18 with « Afin qu’étant enracinés et fondés dans la charité, vous puissiez comprendre », the rooting bound to the comprehending in its own sentence, where the others end 17 with it",
    ("MAR", "PHP", 1, 27): "the Martin ends verse 27 with « et n’étant en rien épouvantés par les adversaires. » and opens 28 with a sentence of its own, « Ce qui leur est une démonstration de perdition », where the others open 28 with the adversaries",
    ("MAR", "PHP", 3, 13): "the Martin's verse 13 is « je ne me persuade pas d’avoir atteint le but ; » and 14 opens « Mais je fais une chose », the words it adds (« je fais », « c’est qu’en ») making verse 14 one sentence, where the others end 13 with the one thing",
    ("MAR", "TIT", 1, 10): "the Martin ends verse 10 with « auxquels il faut fermer la bouche. » and opens 11 with a word it adds, the « Et » of « Et qui renversent les maisons », where the others open 11 with the mouths to be stopped",
    ("MAR", "HEB", 9, 8): "the Martin ends verse 8 with « lequel était une figure destinée pour le temps d’alors ; » and opens 9 with « Durant lequel étaient offerts », whose « lequel » is that time, where the others open 9 with the figure",
    ("MAR", "REV", 1, 5): "the Martin ends verse 5 with « le Prince des Rois de la terre. » and opens 6 with « A lui dis-je, qui nous a aimés », its « dis-je » taking the praise up again in one sentence, where the others end 5 with him who loved us",
    ("DBY", "2SA", 18, 22): "« Et quoi qu’il arrive, je veux courir » opens verse 23 as in every Bible; verse 22 says « Quoi qu’il arrive » too",
    ("DBY", "LUK", 4, 18): "the Darby's verse 18 holds the captives, the blind and the bruised, and 19 opens « et pour publier l’an agréable », as the King James Version, the World English Bible and the Reina-Valera divide; the Martin and the Crampon open 19 with the captives",
    ("DBY", "REV", 18, 16): "the Darby opens verse 17 with « car, en une seule heure, tant de richesses ont été changées en désolation ! » as the King James Version, the World English Bible and the Reina-Valera do; the Martin and the Crampon end 16 with it",
    ("CRA", "NUM", 7, 18): "Nethaneel's « présenta son offrande. » ends verse 18 as the Darby's « présenta [son offrande]. » does; the Darby's verse 19 opens « Il présenta son offrande » too",
    ("CRA", "JOS", 18, 14): "« Pour le côté du midi » opens verse 15 as the south side does in every Bible; the west side turning to the south of verse 14 shares its words",
    ("CRA", "1SA", 9, 23): "« mets-la à part » ends Samuel's word to the cook in verse 23 as in every Bible; the portion set before Saul in verse 24 shares its words",
    ("CRA", "2KI", 17, 35): "« Mais Yahweh, votre Dieu » opens verse 36 as in every Bible; the other gods of verse 35 share its words",
    ("CRA", "PSA", 25, 1): "« mon Dieu », which the Martin and the Darby open verse 2 with, ends verse 1 under the Crampon's letter Aleph: moved, it would stand ahead of the letter Beth that heads verse 2",
    ("CRA", "PSA", 101, 1): "« C’est toi, Yahweh, que je veux célébrer » ends verse 1 as the psalmody to the Lord does in every Bible; the Crampon's « Je veux chanter » earlier in the verse and the others' singing share its words",
    ("CRA", "ISA", 16, 9): "« est venu fondre le cri du pressureur » ends verse 9 as the cry on the harvest does in every Bible; the treader's cry of verse 10 shares its words",
    ("CRA", "JER", 46, 27): "« Et toi, ne crains pas, mon serviteur Jacob » opens verse 28 as in every Bible, which says it in verse 27 too",
    ("CRA", "EZK", 40, 40): "« Il se trouvait ainsi, sur les côtés de la porte, quatre tables » opens verse 41 as the four tables do in every Bible; the sides of the gate of verse 40 share its words",
    ("CRA", "DAN", 9, 26): "« ce qui est décrété touchant la dévastation » ends verse 26 as the Darby's « un décret de désolations » does; the decree of verse 27 shares its words",
    ("CRA", "HOS", 5, 1): "« Par leurs sacrifices, ils ont mis le comble à leurs transgressions » opens verse 2 where the Martin and the Darby read other words: the Crampon translates otherwise, no clause set a verse off",
    ("CRA", "MAT", 22, 32): "« Et le peuple, en l’écoutant » opens verse 33 as the crowds do in every Bible; the living and the dead of verse 32 say nothing of them",
    ("CRA", "MRK", 1, 43): "the Crampon ends verse 43 with « en lui disant d’un ton sévère : », one clause for the sternness, which the others end 43 with, and the saying, which they open 44 with",
    ("CRA", "LUK", 1, 74): "the Benedictus's « [75] Nous le servions » stands at the edition's own number, which its source prints in the text; the Martin and the Darby end 74 with the serving",
    ("CRA", "ACT", 12, 16): "« Mais Pierre, leur ayant fait de la main signe de se taire » opens verse 17 as in every Bible; Peter's knocking of verse 16 shares his name",
    ("CRA", "ACT", 14, 5): "the flight to Lycaonia opens verse 6 as in every Bible; the Crampon names « les Apôtres » there, where the Martin names them in verse 5",
    ("CRA", "ACT", 25, 9): "« Paul répondit » opens verse 10 as in every Bible; Festus's words to Paul in verse 9 share his name",
    ("CRA", "ROM", 8, 20): "« avec l’espérance » ends verse 20 as the King James Version's « in hope » does, where the Darby opens 21 with the hope and the Martin's source runs 20 and 21 together: the others disagree",
    ("CRA", "1CO", 2, 7): "« Cette sagesse, nul des princes de ce siècle ne l’a connue » opens verse 8 as the Martin's « Et laquelle » and the Darby's « qu’aucun » do: the Crampon names again the wisdom that they take up",
    ("CRA", "2CO", 5, 1): "« dans le ciel » ends verse 1 as the eternal house « dans les cieux » does in every Bible; the heavenly dwelling of verse 2 shares its word",
    ("CRA", "1PE", 2, 15): "« Comportez-vous comme des hommes libres » opens verse 16 as « comme libres » does in every Bible",
    ("CRA", "DEU", 4, 16): "« toute image d’animal qui vit sur la terre » opens verse 17 as in every Bible; the image of verse 16 shares its word",
    ("CRA", "ISA", 8, 22): "« Mais il n’y a plus de ténèbres pour la terre qui a été dans l’angoisse » opens verse 23 as the others' verse 23 opens; the darkness and the anguish of verse 22 share its words",
    ("CRA", "ZEC", 5, 10): "the angel's answer, « Elles l’emportent pour lui bâtir une maison », opens verse 11 as in every Bible; the question of verse 10, « Où emportent-elles l’épha ? », shares its words",
    ("CRA", "ACT", 4, 34): "the Crampon ends verse 34 with « les vendaient » and opens 35 with « et en apportaient le prix aux pieds des Apôtres », one clause for the bringing and the laying down, which its number cannot part",
    ("CRA", "ACT", 13, 50): "« Alors Paul et Barnabé secouèrent contre eux la poussière » opens verse 51 as in every Bible; verse 50 names Paul and Barnabas too",
    ("MAR", "JOB", 22, 2): "Job is the other French translation that the Martin's source gives, taken over as it stands (the front page says so): its verse 2 is the question « L’homme est-il utile à Dieu ? » alone and 3 opens « C’est à lui-même que le sage est utile. », where the others end 2 with the wise man's profit",
    ("MAR", "LUK", 24, 48): "the Martin's verse 48 is one sentence, « Et vous êtes témoins de ces choses ; et voici, je m’en vais envoyer sur vous la promesse de mon Père. », and 49 opens « Vous donc demeurez dans la ville », where the others open 49 with the promise of the Father",
    ("MAR", "ACT", 10, 46): "the Martin opens verse 47 with « Alors Pierre prenant la parole, dit : » as the Reina-Valera opens it with « Entonces respondió Pedro : »; the King James Version, the Darby and the Crampon end 46 with Peter's answering",
    ("MAR", "ACT", 12, 3): "the Martin opens verse 4 with « Or c’étaient les jours des pains sans levain. », which the others end 3 with; nothing at hand shows its print numbered otherwise",
    ("MAR", "HEB", 10, 8): "the Martin's verse 8 runs on from the sacrifices offered by the Law to « alors il a dit : me voici, je viens afin de faire, ô Dieu ! ta volonté ! » and 9 is « Il ôte donc le premier, afin d’établir le second. », where the others open 9 with the coming to do God's will",
    ("DBY", "PHP", 2, 7): "the Darby ends verse 7 with « et, étant trouvé en figure comme un homme, » as the Crampon ends it with « et reconnu pour homme par tout ce qui a paru de lui ; », and opens 8 with « il s’est abaissé lui-même »; the King James Version, the Martin and the Reina-Valera open 8 with the fashion as a man",
}


VERSE_NUMBER_SPAN = re.compile(r'<span class="(?:vn|cn)">\d+</span>\s*')


def as_the_source_divides(markup, places, words):
    """{place: markup} of the verses at `places` (in `markup`, {place:
    html}) as their source divides them: their words joined and cut again
    before the words that begin each of the source's verses after the
    first; AssertionError where those words are not there once."""
    text = " ".join(VERSE_NUMBER_SPAN.sub("", markup[place], count=1) for place in places)
    cuts = [0]
    for w in words:
        cuts.append(sm.cut_before(text, w, cuts[-1] + 1))
        if cuts[-1] is None:
            raise AssertionError("%r is not there once" % w)
    cuts.append(len(text))
    return {place: '<span class="vn">%d</span> ' % (place[1] if isinstance(place, tuple) else place) + text[a:b]
            for place, a, b in zip(places, cuts, cuts[1:])}


class TestPhrasesAcrossTheBoundaries(Built):
    def test_each_phrase_stands_in_the_verse_the_french_bibles_set_it_in(self):
        for version in SCANNED:
            with self.subTest(version):
                for needed in (version, "KJV") + FRENCH:
                    self.built(needed)
                wrong = ["%s %d.%d|%d.%d %r" % ((code,) + a + b + (words,)) for code, a, b, words
                         in phrases_across(version) if (version, code) + a not in PHRASES_AS_THEY_STAND]
                self.assertEqual(wrong, [])

    def test_each_phrase_stands_where_the_lengths_and_the_shared_words_set_it(self):
        for version in SCANNED:
            with self.subTest(version):
                for needed in SCANNED:
                    self.built(needed)
                wrong = ["%s %d.%d|%d.%d %r" % ((code,) + a + b + (words,)) for code, a, b, words
                         in phrases_by_length(version) if (version, code) + a not in PHRASES_AS_THEY_STAND]
                self.assertEqual(wrong, [])

    # The phrases that the data step moves across a boundary: (version, book,
    # chapter, verse before the boundary, words, where they stood in the
    # source: "after", at the start of the next verse, whose own words then
    # begin with `words`; "before", at the end of this one, from `words` on).
    MOVED = [("KJV", "ROM", 1, 9, "Making request", "after"),
             ("WEB", "ROM", 1, 9, "requesting", "after"),
             ("WEB", "JHN", 10, 22, "It was winter", "before"),
             ("WEB", "LUK", 20, 27, "They asked him", "before"),
             ("CRA", "ROM", 5, 8, "Jésus-Christ est mort pour nous", "before"),
             ("CRA", "MRK", 6, 27, "Le garde alla décapiter", "before"),
             ("RVA", "PSA", 137, 3, "Cantadnos algunos", "before"),
             ("RVA", "1SA", 28, 12, "Por qué me has engañado", "before"),
             ("CRA", "1SA", 1, 19, "Elcana connut Anne", "before"),
             ("CRA", "3JN", 1, 14, "Nos amis te saluent", "after")]

    def test_the_scan_flags_each_phrase_where_the_source_set_it(self):
        # By one means or the other.
        for version, code, chapter, verse, words, side in self.MOVED:
            with self.subTest(version=version, verse=(code, chapter, verse)):
                for needed in SCANNED:
                    self.built(needed)
                a, b = verses(version, code, chapter)[verse], verses(version, code, chapter)[verse + 1]
                number = re.match(r'\s*<span class="vn">\d+</span>\s*', b).end()
                if side == "after":
                    at = sm.cut_before(b, words)
                    self.assertIsNotNone(at)
                    a, b = a + " " + b[number:at], b[:number] + b[at:]
                else:
                    at = sm.cut_before(a, words)
                    self.assertIsNotNone(at)
                    a, b = a[:at], b[:number] + a[at:] + " " + b[number:]
                here = {y: scanned_verses(y, code, chapter).get(verse) for y in ("KJV",) + FRENCH}
                there = {y: scanned_verses(y, code, chapter).get(verse + 1) for y in ("KJV",) + FRENCH}
                here[version], there[version] = scanned_words(a), scanned_words(b)
                here_w = {y: worded_verses(y, code, chapter).get(verse) for y in SCANNED}
                there_w = {y: worded_verses(y, code, chapter).get(verse + 1) for y in SCANNED}
                here_w[version], there_w[version] = worded(a), worded(b)
                self.assertTrue(phrase_at(version, code, here, there)
                                or phrase_by_length(version, code, here_w, there_w))
                # And where it stands now, none.
                self.assertIsNone(phrase_at(version, code, {y: scanned_verses(y, code, chapter).get(verse)
                                                            for y in (version, "KJV") + FRENCH},
                                            {y: scanned_verses(y, code, chapter).get(verse + 1)
                                             for y in (version, "KJV") + FRENCH}))
                self.assertIsNone(phrase_by_length(version, code,
                                                   {y: worded_verses(y, code, chapter).get(verse) for y in SCANNED},
                                                   {y: worded_verses(y, code, chapter).get(verse + 1)
                                                    for y in SCANNED}))

    def test_each_phrase_stands_where_the_source_s_paragraphs_set_it(self):
        for version in SCANNED:
            with self.subTest(version):
                for needed in SCANNED:
                    self.built(needed)
                wrong = ["%s %d.%d|%d.%d %r" % ((code,) + a + b + (words,)) for code, a, b, words
                         in phrases_by_paragraph(version) if (version, code) + a not in PHRASES_AS_THEY_STAND]
                self.assertEqual(wrong, [])

    # The verses that the data step divides again where the source's
    # paragraphs set a phrase a verse off: (version, book, chapter, first
    # verse, the words that begin each of the source's verses after the
    # first).
    DIVIDED_BY_PARAGRAPHS = [("CRA", "JHN", 16, 4, ["Je ne vous en ai pas parlé"]),
                             ("CRA", "1TH", 1, 1, ["à vous, grâce et paix"]),
                             ("CRA", "COL", 1, 2, ["que la grâce et la paix"]),
                             ("CRA", "JAS", 4, 12, ["Mais qui es-tu"]),
                             ("CRA", "LUK", 9, 42, ["Mais Jésus menaça", "Et tous furent frappés"]),
                             ("CRA", "JHN", 5, 18, ["« En vérité, en vérité"]),
                             ("CRA", "EZK", 28, 11, ["et dis-lui"])]

    def test_the_paragraph_scan_flags_each_phrase_where_the_source_set_it(self):
        for version, code, chapter, first, words in self.DIVIDED_BY_PARAGRAPHS:
            with self.subTest(version=version, verse=(code, chapter, first)):
                for needed in SCANNED:
                    self.built(needed)
                built = verses(version, code, chapter)
                span = range(first, first + len(words) + 1)
                source = dict(built)
                source.update(as_the_source_divides(built, span, words))

                def flagged(markup):
                    held = {y: worded_verses(y, code, chapter) for y in SCANNED}
                    found = []
                    for v in span:
                        mine = {v + d: worded(markup[v + d]) for d in (-1, 0, 1) if v + d in markup}
                        own, before, after = [dict({y: held[y].get(v + d) for y in SCANNED},
                                                   **{version: mine.get(v + d)}) for d in (0, -1, 1)]
                        if phrase_by_paragraph(version, code, markup[v], own, before, after,
                                               v + 1 in markup and opens_a_paragraph(markup[v + 1])):
                            found.append(v)
                    return found
                self.assertNotEqual(flagged(source), [])
                self.assertEqual(flagged(built), [])

    def test_a_form_that_one_bible_shares_with_the_other_verse_holds_no_phrase_back(self):
        # John 16.4-5 as the source divides them, verse 5 opening « Je ne
        # vous en ai pas parlé dès le commencement, parce que j’étais avec
        # vous. », its paragraph closing after them; a word added to verse 5
        # of one Bible or two that renders « parlé » (G2980) there alone.
        for needed in SCANNED:
            self.built(needed)
        number = re.compile(r'<span class="(?:vn|cn)">\d+</span>\s*')
        built = verses("CRA", "JHN", 16)
        text = " ".join(number.sub("", built[v], count=1) for v in (4, 5))
        at = sm.cut_before(text, "Je ne vous en ai pas parlé")
        head, _ = paragraph_parts('<span class="vn">5</span> ' + text[at:])
        held = {y: worded_verses(y, "JHN", 16) for y in SCANNED}
        own = dict({y: held[y][5] for y in SCANNED}, CRA=worded(text[at:]))
        before = dict({y: held[y][4] for y in SCANNED}, CRA=worded(text[:at]))
        for added, flagged in (({}, True), ({"RVA": "hablé"}, True), ({"KJV": "spake"}, True),
                               ({"RVA": "hablé", "KJV": "spake"}, False)):
            with self.subTest(added=added):
                mine = dict(own, **{y: own[y] + [[word, None]] for y, word in added.items()})
                self.assertEqual(moved_by_paragraph("CRA", "JHN", head, mine, before), flagged)

    def test_each_clause_of_the_crampon_stands_where_the_martin_and_the_darby_set_it(self):
        for needed in ("CRA", "KJV") + CLAUSE_BIBLES:
            self.built(needed)
        wrong = ["%s %d.%d|%d.%d %r" % ((code,) + a + b + (words,)) for code, a, b, words in clauses_across()
                 if ("CRA", code) + a not in PHRASES_AS_THEY_STAND]
        self.assertEqual(wrong, [])

    # The Crampon's verses that the data step divides again where the
    # Martin and the Darby set a clause a verse off: (book, chapter and
    # verse of the first, the words that begin each of the source's verses
    # after the first; the last may open the next chapter).
    DIVIDED_BY_CLAUSES = [
        ("GEN", 9, 23, ["Comme leur visage était"]),
        ("GEN", 22, 15, ["« Je l’ai juré"]),
        ("GEN", 25, 25, ["Isaac était âgé de"]),
        ("GEN", 37, 29, ["Il déchira ses vêtements"]),
        ("GEN", 47, 5, ["Qu’ils demeurent dans le"]),
        ("EXO", 9, 34, ["et il appesantit son"]),
        ("EXO", 18, 9, ["« Béni soit Yahweh"]),
        ("EXO", 28, 33, ["et des clochettes d’or"]),
        ("EXO", 39, 39, ["la tenture de la"]),
        ("LEV", 8, 7, ["qu’il serra avec la"]),
        ("LEV", 13, 29, ["Si elle paraît plus"]),
        ("LEV", 16, 24, ["Il sortira ensuite, offrira"]),
        ("LEV", 26, 41, ["je me souviendrai aussi"]),
        ("NUM", 14, 13, ["Tous ont appris que"]),
        ("NUM", 28, 30, ["Vous aurez des victimes"]),
        ("JOS", 2, 8, ["« Yahweh, je le"]),
        ("JOS", 20, 1, ["Désignez-vous, comme je vous"]),
        ("JDG", 11, 30, ["« Si vous livrez"]),
        ("JDG", 21, 2, ["« Pourquoi, ô Yahweh"]),
        ("1SA", 5, 4, ["et il ne lui restait"]),
        ("1SA", 5, 11, ["Car il y avait"]),
        ("1SA", 6, 2, ["« Si vous renvoyez"]),
        ("1SA", 6, 4, ["Ils répondirent"]),
        ("1SA", 17, 51, ["Voyant leur héros mort"]),
        ("1SA", 18, 26, ["Les jours n’étaient pas"]),
        ("1SA", 22, 11, ["Ils vinrent tous vers"]),
        ("1SA", 23, 16, ["« Ne crains rien"]),
        ("1SA", 25, 32, ["et bénie sois-tu"]),
        ("2SA", 3, 7, ["« Pourquoi es-tu venu"]),
        ("2SA", 5, 15, ["Japhia"]),
        ("2SA", 11, 19, ["Pourquoi vous êtes-vous approchés"]),
        ("2SA", 20, 24, ["Sadoc et Abiathar étaient"]),
        ("2SA", 23, 9, ["tandis que les hommes"]),
        ("2SA", 24, 20, ["Areuna sortit et se"]),
        ("1KI", 16, 23, ["Lorsqu’il eut régné six"]),
        ("1CH", 1, 40, ["Fils de Dison"]),
        ("1CH", 6, 42, ["Jéther, Esthémo et ses"]),
        ("1CH", 19, 11, ["« Si les Syriens"]),
        ("1CH", 24, 30, ["Ce sont là les"]),
        ("2CH", 14, 1, ["il brisa les stèles"]),
        ("2CH", 18, 12, ["« Yahweh est vivant"]),
        ("2CH", 25, 17, ["« L’épine qui est"]),
        ("EZR", 8, 19, ["ses frères et leurs"]),
        ("NEH", 7, 72, ["Le septième mois étant"]),
        ("NEH", 10, 2, ["— Sédécias, Saraïas"]),
        ("PRO", 25, 8, ["Lorsque ton prochain t’aura"]),
        ("ISA", 3, 20, ["les boîtes à parfum"]),
        ("ISA", 8, 21, ["Il élèvera ses regards"]),
        ("ISA", 9, 19, ["Avec tout cela, sa"]),
        ("ISA", 10, 10, ["ne ferai-je pas de"]),
        ("ISA", 22, 7, ["Et en ce jour-là"]),
        ("ISA", 29, 5, ["Et il arrivera que"]),
        ("ISA", 36, 4, ["Et maintenant, en qui"]),
        ("ISA", 38, 2, ["« Souvenez-vous, ô Yahweh"]),
        ("ISA", 46, 9, ["je suis Dieu et"]),
        ("JER", 3, 4, ["gardera-t-il à jamais son"]),
        ("EZK", 16, 44, ["Telle mère, telle fille"]),
        ("EZK", 18, 11, ["il commet des rapines"]),
        ("EZK", 19, 1, ["« Pourquoi ta mère"]),
        ("EZK", 35, 2, ["Ainsi parle le Seigneur"]),
        ("EZK", 38, 2, ["Ainsi parle le Seigneur"]),
        ("HOS", 6, 1, ["car c’est lui qui", "Après deux jours, il"]),
        ("JOL", 1, 14, ["et criez à Yahweh"]),
        ("ZEC", 5, 5, ["Il dit"]),
        ("MAT", 1, 5, ["David engendra Salomon, de"]),
        ("MAT", 9, 23, ["« Retirez-vous"]),
        ("MAT", 11, 7, ["« Qu’êtes-vous allés voir"]),
        ("MAT", 16, 3, ["Hypocrites, vous savez donc"]),
        ("MAT", 19, 4, ["A cause de cela"]),
        ("MAT", 21, 25, ["« Si nous répondons"]),
        ("MAT", 27, 22, ["Ils lui répondirent"]),
        ("MRK", 1, 6, ["« Il vient après"]),
        ("MRK", 2, 1, ["Lorsqu’on sut qu’il était"]),
        ("MRK", 3, 11, ["« Vous êtes le"]),
        ("LUK", 1, 32, ["et son règne n’aura"]),
        ("LUK", 9, 7, ["car les uns disaient"]),
        ("LUK", 17, 9, ["Je ne le pense pas"]),
        ("LUK", 17, 35, ["Ils lui dirent", "Il répondit"]),
        ("LUK", 22, 35, ["De rien, » lui"]),
        ("LUK", 22, 66, ["Il leur répondit"]),
        ("JHN", 4, 13, ["au contraire l’eau que"]),
        ("JHN", 5, 39, ["or, ce sont elles"]),
        ("JHN", 7, 19, ["Pourquoi cherchez-vous à me"]),
        ("JHN", 10, 41, ["mais tout ce qu’il"]),
        ("JHN", 12, 24, ["il demeure seul"]),
        ("JHN", 14, 11, ["Croyez-le du moins à"]),
        ("ACT", 7, 60, ["Le même jour, une"]),
        ("ACT", 10, 30, ["Corneille, ta prière"]),
        ("ACT", 11, 25, ["Or, il advint que"]),
        ("ACT", 13, 30, ["qui étaient montés avec"]),
        ("ACT", 13, 38, ["quiconque croit en est"]),
        ("ACT", 21, 27, ["« Enfants d’Israël, au"]),
        ("ACT", 22, 2, ["Et Paul dit"]),
        ("ACT", 24, 12, ["soit dans la ville"]),
        ("ACT", 28, 1, ["ils nous recueillirent tous"]),
        ("ROM", 3, 3, ["Mais plutôt que Dieu"]),
        ("ROM", 3, 5, ["(je parle à la manière"]),
        ("1CO", 3, 21, ["car tout est à vous"]),
        ("1CO", 9, 20, ["avec ceux qui sont sous"]),
        ("1CO", 12, 29, ["Tous thaumaturges"]),
        ("2CO", 4, 3, ["dont le dieu de"]),
        ("2CO", 6, 8, ["regardés comme mourants, et"]),
        ("GAL", 2, 19, ["et si je vis"]),
        ("GAL", 4, 13, ["vous ne l’avez ni"]),
        ("GAL", 6, 7, ["Ce qu’on aura semé"]),
        ("EPH", 2, 14, ["ayant abrogé par l’immolation"]),
        ("EPH", 5, 15, ["mais comme des hommes"]),
        ("PHP", 1, 3, ["c’est avec joie que"]),
        ("1TH", 2, 6, ["alors que nous aurions"]),
        ("2TI", 4, 9, ["Crescent est allé en"]),
        ("HEB", 2, 11, ["« J’annoncerai ton nom"]),
        ("JAS", 4, 14, ["car qu’est-ce que votre"]),
        ("1PE", 4, 10, ["si quelqu’un exerce un"]),
        ("REV", 1, 4, ["et de la part des sept"]),
        ("REV", 2, 27, ["comme moi-même j’en ai"]),
        ("REV", 11, 16, ["« Nous vous rendons"]),
        ("REV", 17, 9, ["Les cinq premiers sont"]),
    ]

    def test_the_scans_flag_each_clause_where_the_source_set_it(self):
        # Each division put back as the source has it: the clause scan, or
        # one of the scans of every Bible, flags a boundary of its verses;
        # as the data step divides them, none does.
        for needed in SCANNED:
            self.built(needed)
        for code, chapter, first, words in self.DIVIDED_BY_CLAUSES:
            with self.subTest(verse=(code, chapter, first)):
                places = [(chapter, first)]
                for _ in words:
                    c, v = places[-1]
                    places.append((c, v + 1) if v < COUNTS[code][c - 1] else (c + 1, 1))
                built = {place: verses("CRA", code, place[0])[place[1]] for place in places}
                source = as_the_source_divides(built, places, words)
                self.assertNotEqual(self.flagged(code, places, source), [])
                self.assertEqual(self.flagged(code, places, built), [])

    # Divisions read by eye that no scan sees, the words standing on both
    # sides of the boundary or the Martin and the Darby saying them in
    # words of their own: (book, chapter and verse, the words the verse
    # before ends with, the words the verse opens with).
    DIVIDED_BY_READING = [
        ("ACT", 16, 38, "Qu’ils viennent eux-mêmes nous mettre en liberté. »", "Les licteurs rapportèrent"),
        ("1CO", 3, 5, "n’êtes-vous pas des hommes ?", "Qu’est-ce donc qu’Apollos ? et qu’est-ce que Paul ? Des ministres"),
    ]

    def test_the_divisions_no_scan_sees_stand_where_the_martin_and_the_darby_set_them(self):
        self.built("CRA")
        for code, chapter, verse, ending, opening in self.DIVIDED_BY_READING:
            with self.subTest(verse=(code, chapter, verse)):
                held = verses("CRA", code, chapter)
                before, here = (plain_text(held[v]).replace("\u202f", " ") for v in (verse - 1, verse))
                self.assertTrue(before.endswith(ending), before)
                self.assertTrue(here.startswith("%d %s" % (verse, opening)), here)

    @staticmethod
    def flagged(code, places, markup):
        """The boundaries between the Crampon's verses at `places` whose
        markup is given that a scan flags."""
        def held(place):
            chapter, verse = place
            found = {y: verses(y, code, chapter).get(verse, "") for y in SCANNED}
            found["CRA"] = markup[place]
            return found
        found = []
        for p, q in zip(places, places[1:]):
            here, there = held(p), held(q)
            clauses = [{y: worded(h[y], CLAUSE_SIGN) for y in ("CRA",) + CLAUSE_BIBLES} for h in (here, there)]
            for side, place in zip(clauses, (p, q)):
                side["KJV"] = scanned_verses("KJV", code, place[0]).get(place[1])
            scanned = [{y: scanned_words(h[y]) for y in ("KJV",) + FRENCH} for h in (here, there)]
            lengths = [{y: worded(h[y]) for y in SCANNED} for h in (here, there)]
            if clause_across(code, *clauses) or phrase_at("CRA", code, *scanned) \
                    or phrase_by_length("CRA", code, *lengths):
                found.append(p)
        return found

    def test_the_phrases_as_they_stand_are_still_flagged(self):
        # A reason kept for a boundary that no means flags any more would
        # hide the next one.
        for version, code, chapter, verse in PHRASES_AS_THEY_STAND:
            with self.subTest(version=version, verse=(code, chapter, verse)):
                for needed in SCANNED:
                    self.built(needed)
                self.assertIn((code, (chapter, verse)),
                              [(c, a) for c, a, _, _ in phrases_across(version) + phrases_by_length(version)
                               + phrases_by_paragraph(version) + (clauses_across() if version == "CRA" else [])])

    def test_each_boundary_as_it_stands_has_a_reason_of_its_own(self):
        # One reason given for many boundaries was read at none of them: a
        # phrase the source set a verse off would hide among them.
        shared = {}
        for key, why in PHRASES_AS_THEY_STAND.items():
            shared.setdefault(why, []).append(key)
        self.assertEqual([keys for keys in shared.values() if len(keys) > 1], [])


# Commentary entries at the verse whose words they comment, and there
# alone in their chapter: (commentary, book, chapter, verse, words of the
# entry).
ENTRY_ROWS = [
    ("SCO", "PSA", 51, 9, "Hyssop"),
    ("SCO", "PSA", 19, 10, "fear of the Lord"),
    ("SCO", "GEN", 32, 25, "and there wrestled"),
    ("SCO", "MAL", 3, 20, "Sun of righteousness"),
    ("TDA", "PSA", 51, 1, "PSALM 51"),
    # The words of a psalm's title, the model's verse 1 (or 2), and those
    # of the psalm's first verse after it, in one entry of the source.
    ("SCO", "PSA", 4, 1, "Neginoth"),
    ("SCO", "PSA", 8, 1, "Gittith="),
    ("SCO", "PSA", 60, 1, "Michtam"),
    ("SCO", "PSA", 22, 1, "Aijeleth Shahar"),
    ("SCO", "PSA", 22, 2, "My God, My God"),
    ("SCO", "PSA", 69, 2, "Save me, O God"),
    # A verse that the model divides: the note on "rise up" at the beast's
    # rising, 13.1, not at the sand of the sea.
    ("SCO", "REV", 13, 1, "rise up"),
    # Notes that the source repeats at the first verse of the next chapter.
    ("SCO", "DAN", 6, 1, "Darius the Median"),
    ("SCO", "JON", 2, 1, "great fish"),
    # Notes that the source keys a verse away from their words: "angels" at
    # the strangers entertained, not at the brotherly love; the book's first
    # note, "second month", at verse 1 (its introduction heads the chapter).
    ("SCO", "HEB", 13, 2, "angels"),
    ("SCO", "NUM", 1, 1, "second month"),
    ("SCO", "NUM", 3, 51, "Exodus 38:27"),
    ("SCO", "MAT", 18, 7, "world-system"),
    # Notes that the source keys at the same verse of another chapter, one
    # that it gives no entry: the Jews' religion of Galatians 1.13, not
    # the dissimulation of 2.13; the red heifer of Numbers 19.2; the mount
    # of Olives of Zechariah 14.4.
    ("SCO", "GAL", 1, 13, "new dispensation of grace having come in"),
    ("SCO", "GAL", 1, 6, "The test of the Gospel is grace"),
    ("SCO", "NUM", 19, 2, "red heifer"),
    ("SCO", "NUM", 5, 8, "kinsman"),
    ("SCO", "1SA", 14, 3, "Ahiah"),
    ("SCO", "PSA", 139, 8, "hell"),
    ("SCO", "ZEC", 14, 4, "cleavage of the Mount of Olives"),
    ("SCO", "ZEC", 14, 9, "king over all the earth"),
    # The remnant's sufferings of Zechariah 13.8 and Nineveh laid waste of
    # Nahum 3.7, each after notes on words of the verse where the source
    # keys it, which stay there.
    ("SCO", "ZEC", 13, 8, "sufferings of the remnant"),
    ("SCO", "ZEC", 12, 8, "Hebrews 1:4"),
    ("SCO", "NAM", 3, 7, "Nineveh"),
    ("SCO", "NAM", 1, 7, "he knoweth them that trust"),
    ("SCO", "ECC", 1, 2, "emptiness in final result"),
    ("SCO", "ECC", 12, 13, "Deuteronomy 6:2"),
    # The years of wandering of Numbers 14.33, keyed at 15.1; the fear of
    # God of Job 4.6, after the note on the "trust" of 4.18.
    ("SCO", "NUM", 14, 33, "years of wandering"),
    ("SCO", "JOB", 4, 6, "Psalms 19:9"),
    ("SCO", "JOB", 4, 18, "Psalms 2:12"),
    # A note that the source gives again a few verses on: read once, at
    # the verse of its words.
    ("SCO", "ROM", 2, 23, "breaking the law"),
]


def a_note(html):
    """The text of a note as the reader sees it, to tell two alike."""
    return " ".join(TAG.sub(" ", html).split())


# The words at the head of a note: a paragraph's first words in bold (a
# book's introduction, which heads its chapter, never runs into them).
HEADING = re.compile(r"<p><b>(.*?)</b>", re.S)


def headings(html):
    return HEADING.findall(html)


def notes_of(html):
    """The notes of an entry, each from its words in bold: what comes
    before the first left out."""
    starts = [m.start() for m in re.finditer(r"<b>", html)]
    return [html[a:b] for a, b in zip(starts, starts[1:] + [len(html)])]


def words_of(html):
    """The lower-case words of a text, its notes left out, a hyphenated
    name one word ("Muth-labben", "Muthlabben")."""
    text = NOTES.sub(" ", html)
    text = re.sub(r"(?<=[^\W\d_])[-'’](?=[^\W\d_])", "", unescape(TAG.sub(" ", text))).lower()
    return re.findall(r"[^\W\d_]+", text)


def holds(words, quoted):
    """Whether the words of a verse hold the quoted words in their order,
    each as it stands or with an ending ("horn" in "horns")."""
    n = len(quoted)
    return n > 0 and any(all(w == q or (len(q) >= 4 and w.startswith(q)) for q, w in zip(quoted, words[i:i + n]))
                         for i in range(len(words) - n + 1))


NOTES = re.compile(r'<span class="nn">[^<]*</span><span class="note">.*?</span>|<p class="note">.*?</p>', re.S)

# Notes whose words a verse beside theirs holds, not theirs, or the same
# verse of another chapter, where the source sets them, in the King James
# Version's numbering as in the model's: (book, chapter, verse, words) ->
# what they are.
NOTES_WHERE_THE_SOURCE_SETS_THEM = {
    ("JOB", 17, 16, "grave"): "the note on Sheol at \"the bars of the pit\"",
    ("LEV", 27, 19, "redeemed"): "the note on redemption at the field's redeeming",
    ("ISA", 47, 4, "redeemed"): "the note on the kinsman redeemer (\"goel\") at \"As for our redeemer, the LORD of "
                                "hosts\"; the year of my redeemed of 63.4 has its note on the day of the Lord",
    ("REV", 9, 4, "which had not"): "\"those men which have not the seal of God in their foreheads\", the note's "
                                    "Revelation 7:2,3, the sealing; not 20.4's \"which had not worshipped the "
                                    "beast\"",
}


# The heads of the notes: the words in bold that open a paragraph, a
# paragraph of a note's numbers and words alone ("4 Herod the king", "1 Six
# Marys 2 of whom was born 3 Christ") or opened by them ("1 Gittith= …"),
# the words in quotes that open an entry ('"Lord" (Heb. Adon, Adonai)') and
# a heading that names its verse and word ("Verse 6 grave").
PARAGRAPH = re.compile(r"<p>(.*?)</p>", re.S)
NUMBERED_HEAD = re.compile(r"\d+ [^\W\d][^.:;=]*")
NUMBERED_WORD = re.compile(r"\d+ ([^\W\d][\w-]*)=")
QUOTED_HEAD = re.compile(r'["“]([^"”]+)["”]')
VERSE_HEAD = re.compile(r"Verse \d+ [^\W\d][^\d.:;]*")
# A head that names the verse or the chapter it stands at, with or without
# words: "Vs.5-12" (Psalm 60.5 in the King James Version's numbering), "v.
# 7", "Chapter 26", "Verse 6 grave".
NAMED_PLACE = re.compile(r"(?i)(?:(chapter)|verses?|vs?\.)\s*(\d+)(?:-\d+)?\s*(.*)$", re.S)


def plain_text(html):
    return " ".join(unescape(TAG.sub(" ", html)).split())


def note_heads(html):
    """The heads of the notes of an entry, as plain text."""
    heads = []
    for n, m in enumerate(PARAGRAPH.finditer(html)):
        bold = re.match(r"\s*<b>(.*?)</b>", m.group(1), re.S)
        text = plain_text(m.group(1))
        if bold:
            heads.append(plain_text(bold.group(1)))
        elif NUMBERED_HEAD.fullmatch(text) or VERSE_HEAD.fullmatch(text):
            heads.append(text)
        elif NUMBERED_WORD.match(text):
            heads.append(NUMBERED_WORD.match(text).group(1))
        elif n == 0 and QUOTED_HEAD.match(text):
            heads.append(QUOTED_HEAD.match(text).group(1))
    return [head for head in heads if head]


def head_parts(head):
    """[(the place a note's head names, ("verse" or "chapter", its number),
    or None; the head or the part of it that names words; those words)]: a
    head may name several ("1 Six Marys 2 of whom was born 3 Christ",
    "possessed, devil", "sin/sinful")."""
    head = re.sub(r"^\d+ ", "", head)
    named = NAMED_PLACE.match(head)
    if named:
        return [(("chapter" if named.group(1) else "verse", int(named.group(2))), head, words_of(named.group(3)))]
    return [(None, part.strip(), words_of(part)) for part in re.split(r"[,/]| \d+ ", head) if words_of(part)]


# The endings of a word that a note's head may give or leave out
# ("redeemed" of "redeem", "imputed" of "imputeth", "wandering" of
# "wander").
ENDINGS = ("s", "es", "d", "ed", "eth", "th", "ing")


def alike(head, word):
    """Whether a word of a note's head is a word of the verse: the same, with
    another ending, or misspelt by a letter ("Sheminth", "carnel")."""
    if head == word or (len(head) >= 4 and word.startswith(head)):
        return True
    stems = [{w} | {w[:-len(e)] for e in ENDINGS if w.endswith(e) and len(w) - len(e) >= 3} for w in (head, word)]
    if stems[0] & stems[1]:
        return True
    if len(head) < 6 or abs(len(head) - len(word)) > 1:
        return False
    shorter, longer = sorted((head, word), key=len)
    return sum(a != b for a, b in zip(head, word)) <= 1 if len(head) == len(word) else \
        any(longer[:i] + longer[i + 1:] == shorter for i in range(len(longer)))


def found(words, head):
    """Whether the words of a verse hold every word of a note's head, in any
    order ("tabernacle pattern": "the pattern of the tabernacle"), one word
    written as two or two as one ("first fruits", "firstfruits";
    "burnt-sacrifice", "burnt sacrifice"; "Beer-lahai-roi")."""
    joined = {"".join(words[i:i + n]) for n in (1, 2, 3) for i in range(len(words) - n + 1)}
    i = 0
    while i < len(head):
        n = next((n for n in (3, 2, 1) if i + n <= len(head) and any(alike("".join(head[i:i + n]), w) for w in joined)),
                 0)
        if not n:
            return False
        i += n
    return True


# The notes whose heads the verse where they stand does not hold, in the
# model's numbering, each with what they are: Scofield's own words, the
# original's word or the head's own form of the verse's words. No other
# verse holds them, or the note belongs here all the same. (book, chapter,
# verse, the head, or its part that names the words) -> why.
HEADS_OF_THEIR_OWN = {
    ("GEN", 1, 28, "DISPENSATION"): "Scofield's heading of the seven dispensations, at the blessing of man in "
                                    "innocency, the first (\"And God blessed them\" follows it)",
    ("GEN", 2, 23, "Eve"): "the woman taken out of man, \"Eve, type of the Church as bride of Christ\", as the "
                           "note on Ephesians 5.32 names her (\"Eve Genesis 2:23,24\"); 3.20 gives the name",
    ("GEN", 3, 2, "Satan"): "Scofield's heading of the places where the serpent speaks, \"Satan vs. 1,2,4,13,14\"",
    ("NUM", 11, 4, "mixt mixed"): "\"the mixt multitude\", the head giving the word as the King James Version and "
                                  "as today's English spell it",
    ("NUM", 11, 31, "two cubits high upon the face of all the earth"): "\"two cubits high upon the face of the "
                                                                       "earth\", which the head quotes with \"all\"",
    ("NUM", 32, 1, "The Reubenites"): "\"the children of Reuben and the children of Gad\", who ask for the land "
                                      "outside Jordan, by Scofield's name for them",
    ("JOS", 4, 3, "The two memorials"): "Scofield's heading on the twelve stones taken out of the midst of Jordan, "
                                        "which the verse commands",
    ("JOS", 5, 2, "circumcision"): "\"circumcise again the children of Israel\", the verse's verb named by its "
                                   "noun",
    ("2SA", 7, 16, "The Davidic Covenant"): "Scofield's heading on the covenant of 7.8-17, at the throne "
                                            "\"established for ever\"",
    ("PSA", 16, 9, "thy flesh"): "\"my flesh also shall rest in hope\", which the head quotes as \"thy flesh\"",
    ("PRO", 27, 20, "grave"): "the Hebrew Sheol, the verse's \"Hell and destruction are never full\"; the note "
                              "adds the grave of 30.16 (\"Also; Proverbs 30:16\")",
    ("ISA", 11, 1, "The Davidic kingdom"): "Scofield's heading on the kingdom of the rod out of the stem of Jesse",
    ("ISA", 49, 8, "Verse Heading: Israel to preserved and restored"): "a heading of the source's own, on \"I will "
                                                                       "preserve thee\"",
    ("ISA", 63, 4, "Day of the Lord"): "\"the day of vengeance\", the Day of Jehovah, whose places the note lists "
                                       "with Isaiah 63:1-6",
    ("JER", 23, 1, "restoration"): "Scofield's word for the gathering of the remnant that 23.3-8 foretell, in a "
                                   "note on the chapter that the source sets at its first verse",
    ("AMO", 7, 9, "raise"): "\"I will rise against the house of Jeroboam with the sword\", which the head quotes as "
                            "\"raise\"; the note names the fulfilment, 2 Kings 15:10",
    ("MAT", 1, 16, "Six Marys"): "Scofield's heading on \"Mary, of whom was born Jesus\", the first of the six",
    ("LUK", 19, 27, "triumphal entry"): "the heading \"The triumphal entry\" of the passage after the parable's "
                                        "last verse (Matthew 21:4, Mark 11:1-10, John 12:12-19), where no verse "
                                        "names it",
    ("ACT", 9, 26, "gone to Jerusalem"): "\"when Saul was come to Jerusalem\", the first of the four visits the "
                                         "note counts",
    ("ROM", 3, 28, "Justification"): "\"a man is justified by faith\", where Scofield sums up justification",
    ("ROM", 5, 10, "Reconciliation"): "\"we were reconciled to God\", the note's \"See Ro 5:10,11\"",
    ("ROM", 6, 6, "old self"): "\"our old man is crucified with him\", the old man the note explains",
    ("EPH", 5, 32, "bride"): "\"I speak concerning Christ and the church\", the church as the bride of Christ",
    ("JAS", 2, 23, "imputation"): "\"it was imputed unto him for righteousness\", the act the note defines",
    ("REV", 6, 8, "hades"): "\"Hell followed with him\", the Greek hades, whose note the link names (Luke 16:23)",
    ("REV", 19, 11, "Day of the Lord"): "the rider on the white horse, the Day of Jehovah, whose places the note "
                                        "lists with Revelation 19:11-21",
}


class TestEntries(Built):
    def test_entries_stand_beside_their_verse(self):
        for commentary, code, chapter, verse, words in ENTRY_ROWS:
            with self.subTest(commentary=commentary, verse=(code, chapter, verse)):
                self.built(commentary)
                found = entries(commentary, code, chapter)
                self.assertEqual([v for v, t in found.items() if words.lower() in a_note(t).lower()], [verse])

    def scofield(self):
        """[(code, chapter, verse, entry, the King James Version's words of
        the verse, of the verse before, of the verse after)] of every
        Scofield entry, in the model's order."""
        self.built("SCO")
        self.built("KJV")
        found = []
        for code, counts in COUNTS.items():
            book = []        # [(chapter, verse, words)] of the King James Version, in order
            for chapter in range(1, len(counts) + 1):
                book += [(chapter, v, words_of(html)) for v, html in sorted(verses("KJV", code, chapter).items())]
            at = {(chapter, v): i for i, (chapter, v, _) in enumerate(book)}
            for chapter in range(1, len(counts) + 1):
                for v, html in sorted(entries("SCO", code, chapter).items()):
                    i = at.get((chapter, v))
                    if i is None:
                        continue
                    found.append((code, chapter, v, html, book[i][2], book[i - 1][2] if i else [],
                                  book[i + 1][2] if i + 1 < len(book) else []))
        return found

    def test_notes_stand_at_the_verse_of_their_words(self):
        # A note follows the words it explains: none stands at a verse that
        # does not hold them beside one that does.
        wrong = []
        for code, chapter, v, html, words, before, after in self.scofield():
            for quoted in headings(html):
                q = words_of(quoted)
                if q and not holds(words, q) and (holds(before, q) or holds(after, q)) \
                        and (code, chapter, v, quoted) not in NOTES_WHERE_THE_SOURCE_SETS_THEM:
                    wrong.append("%s %d.%d %r: its words are in the verse %s" % (
                        code, chapter, v, quoted, "before" if holds(before, q) else "after"))
        self.assertEqual(wrong, [])

    def heads_not_in_their_verse(self):
        """{(book, chapter, verse, head): what is wrong} of every note whose
        head its verse (in the King James Version) does not hold, or that
        names another place than where it stands; read once for the tests
        that ask."""
        if TestEntries.faulty_heads is None:
            TestEntries.faulty_heads = self.read_heads_not_in_their_verse()
        return TestEntries.faulty_heads

    faulty_heads = None

    def read_heads_not_in_their_verse(self):
        numbering = sm.numbering_of("SCO", COUNTS)

        def place(code, chapter, verse):
            """Where the King James Version's chapter.verse stands in the model."""
            return (numbering.place(code, chapter, verse) or (chapter, verse))[:2]

        wrong = {}
        for code, chapter, v, html, words, _, _ in self.scofield():
            for head in note_heads(html):
                for named, part, quoted in head_parts(head):
                    if named and named[0] == "chapter" and place(code, named[1], 1) != (chapter, v):
                        wrong[(code, chapter, v, part)] = "not at the opening of the chapter it names"
                    elif named and named[0] == "verse" \
                            and (chapter, v) not in [place(code, c, named[1]) for c in range(chapter - 1, chapter + 2)]:
                        wrong[(code, chapter, v, part)] = "not at the verse it names"
                    elif quoted and not found(words, quoted):
                        wrong[(code, chapter, v, part)] = "its verse lacks %r" % " ".join(quoted)
        return wrong

    def test_every_note_s_head_is_in_its_verse(self):
        # "Verse 6 grave" is the grave of the Song of Solomon's 8.6, not its
        # 1.6; the "wandering" of Numbers 14.33, not 15.1.
        self.assertEqual(["%s %d.%d %r: %s" % (key + (what,))
                          for key, what in self.heads_not_in_their_verse().items()
                          if key not in HEADS_OF_THEIR_OWN and key not in NOTES_WHERE_THE_SOURCE_SETS_THEM], [])

    def test_the_heads_of_their_own_are_still_flagged(self):
        flagged = self.heads_not_in_their_verse()
        for key, what in HEADS_OF_THEIR_OWN.items():
            with self.subTest(note=key):
                self.assertIn(key, flagged, what)

    def test_each_head_of_its_own_has_a_reason_of_its_own(self):
        shared = {}
        for key, why in HEADS_OF_THEIR_OWN.items():
            shared.setdefault(why, []).append(key)
        self.assertEqual([keys for keys in shared.values() if len(keys) > 1], [])
        self.assertEqual(set(HEADS_OF_THEIR_OWN) & set(NOTES_WHERE_THE_SOURCE_SETS_THEM), set())

    def test_no_note_stands_at_the_verse_of_another_chapter(self):
        # Where the source lacks a chapter, it keys the chapter's notes at
        # the same verse of a chapter beside it: the red heifer of Numbers
        # 19.2 at 18.2, the Jews' religion of Galatians 1.13 at 2.13.
        wrong = []
        book = {}
        for code, chapter, v, html, words, before, after in self.scofield():
            if code not in book:
                book = {code: {(c, n): words_of(text) for c in range(1, len(COUNTS[code]) + 1)
                               for n, text in verses("KJV", code, c).items()}}
            for quoted in headings(html):
                q = words_of(quoted)
                if not q or holds(words, q) or holds(before, q) or holds(after, q) \
                        or (code, chapter, v, quoted) in NOTES_WHERE_THE_SOURCE_SETS_THEM:
                    continue
                others = sorted(c for (c, n), w in book[code].items() if n == v and c != chapter and holds(w, q))
                if others:
                    wrong.append("%s %d.%d %r: its words are at verse %d of chapter %s" % (
                        code, chapter, v, quoted, v, ", ".join(map(str, others))))
        self.assertEqual(wrong, [])

    def test_each_note_where_the_source_sets_it_has_a_reason_of_its_own(self):
        shared = {}
        for key, why in NOTES_WHERE_THE_SOURCE_SETS_THEM.items():
            shared.setdefault(why, []).append(key)
        self.assertEqual([keys for keys in shared.values() if len(keys) > 1], [])

    def test_the_notes_where_the_source_sets_them_are_still_there(self):
        notes = {(code, chapter, v): (html, words) for code, chapter, v, html, words, _, _ in self.scofield()}
        for (code, chapter, v, quoted), what in NOTES_WHERE_THE_SOURCE_SETS_THEM.items():
            with self.subTest(note=(code, chapter, v, quoted)):
                html, words = notes.get((code, chapter, v), ("", []))
                self.assertIn(quoted, headings(html), what)
                self.assertFalse(holds(words, words_of(quoted)), what)

    def test_no_note_stands_twice_in_a_row(self):
        # Where the source repeats a chapter's last note at the next
        # chapter's first verse, one note, at the verse of its words; both
        # stay where each verse holds them (the titles "A Song of degrees").
        notes = self.scofield()
        twice = []
        for (c1, ch1, v1, a, *_), (c2, ch2, v2, b, words, *_) in zip(notes, notes[1:]):
            quoted = [words_of(q) for q in headings(b)]
            next_verse = (ch1 == ch2 and v2 == v1 + 1) or (ch2 == ch1 + 1 and v2 == 1)
            if c1 == c2 and next_verse and a_note(a) == a_note(b) and not all(holds(words, q) for q in quoted):
                twice.append("%s %d.%d and %d.%d" % (c1, ch1, v1, ch2, v2))
        self.assertEqual(twice, [])

    def test_no_note_repeats_the_last_note_of_the_book_before(self):
        # The source copies a book's last note after the next book's
        # introduction at its first verse (Matthew 28.20's "end of the
        # world" at Mark 1.1),
        # whatever words the next book's first verse holds (the "days" of
        # Hosea 1.1 are Daniel 12.13's).
        notes = self.scofield()
        twice = []
        for (c1, ch1, v1, a, *_), (c2, ch2, v2, b, *_) in zip(notes, notes[1:]):
            if c1 != c2 and (ch2, v2) == (1, 1):
                last = {a_note(n) for n in notes_of(a)}
                twice += ["%s %d.%d: %s" % (c2, ch2, v2, n[:40]) for n in map(a_note, notes_of(b)) if n in last]
        self.assertEqual(twice, [])

    def test_every_book_opens_with_its_introduction(self):
        # Each of the source's 66 introductions at the head of its book's
        # first chapter, ahead of every verse's entry, verse 1's too: where
        # the page shows what stands before a chapter's first entry, above
        # the verses, with or without notes after it.
        self.built("SCO")
        wrong = []
        for _, code in sm.BOOKS:
            path = chapter_file("SCO", code, 1)
            text = open(path, encoding="utf-8").read() if os.path.exists(path) else ""
            if not text.split('<c v="')[0].startswith("<h3>Book Introduction - "):
                wrong.append(code)
        self.assertEqual(wrong, [])

    # What marks a book's introduction: its heading, its link to the
    # chapter, and the heading of the 1917 edition's text of it, which the
    # source gives again after two of them (Nehemiah, Jonah); that heading
    # also opens the essay between the Testaments at Malachi's last verse
    # (the King James Version's 4.6), no book's introduction.
    INTRODUCTION_MARKS = ("Book Introduction", "Read first chapter of",
                          "SCOFIELD REFERENCE NOTES (Old Scofield 1917 Edition)")
    NOT_AN_INTRODUCTION = {("MAL", 3, 24): "From Malachi to Matthew"}

    def test_no_note_s_entry_holds_an_introduction(self):
        # Each entry holds its notes alone: Exodus 1.17 its note on
        # "feared", not the introduction that ran into its heading.
        self.built("SCO")
        wrong = []
        for code, counts in COUNTS.items():
            for chapter in range(1, len(counts) + 1):
                for v, html in sorted(entries("SCO", code, chapter).items()):
                    text = a_note(html)
                    if any(mark in text for mark in self.INTRODUCTION_MARKS) \
                            and self.NOT_AN_INTRODUCTION.get((code, chapter, v), "\0") not in text:
                        wrong.append("%s %d.%d: %s" % (code, chapter, v, text[:60]))
        self.assertEqual(wrong, [])

    def test_the_1917_text_opens_a_paragraph_of_its_own(self):
        # Its heading, which the source runs on from the paragraph that ends
        # the introduction before it (Nehemiah, Jonah), opens a paragraph.
        self.built("SCO")
        glued = []
        for _, code in sm.BOOKS:
            for name in sorted(os.listdir(os.path.join(MODULES, "SCO", code))):
                text = open(os.path.join(MODULES, "SCO", code, name), encoding="utf-8").read()
                glued += ["%s/%s" % (code, name) for m in re.finditer(r"(<p\b[^>]*>)?\s*SCOFIELD REFERENCE NOTES "
                                                                     r"\(Old Scofield 1917 Edition\)", text)
                          if not m.group(1)]
        self.assertEqual(glued, [])

    # The introductions that the source keys at the opening of a chapter
    # without notes: (book, their first words).
    INTRODUCTIONS_ALONE = [
        ("JDG", "This book takes its name from the thirteen men raised up to deliver Israel"),
        ("EZR", "Ezra, the first of the post-captivity books"),
        ("LAM", "The touching significance of this book lies in the fact"),
        ("3JN", "The aged Apostle had written to a church which allowed one Diotrephes"),
    ]

    def test_an_introduction_alone_heads_its_chapter(self):
        self.built("SCO")
        for code, words in self.INTRODUCTIONS_ALONE:
            with self.subTest(code):
                path = chapter_file("SCO", code, 1)
                self.assertTrue(os.path.exists(path))
                with open(path, encoding="utf-8") as f:
                    text = f.read()
                self.assertIn(words, a_note(text.split('<c v="')[0]))


# The notes that the Scofield's source gives twice, read once at the verse
# that holds their words, as the copy printed whole reads: (book, chapter
# and verse that read it, the verse of the other copy, its head, its words).
NOTES_READ_ONCE = [
    ("GEN", (6, 19), (7, 9), "two of every sort",
     "Cf. Genesis 7:2. In addition to two animals, etc., commanded (Genesis 6:19) to be preserved for future "
     "increase (\"they shall be male and female\"), the further command was given more than 100 years later to "
     "take of clean beasts, i.e. beasts acceptable for sacrifice, seven each."),
    ("ROM", (2, 23), (2, 27), "breaking the law", "Sin. (See Scofield \"Romans 3:23\")."),
    ("REV", (16, 14), (16, 19), "kings", "Times of the Gentiles Revelation 16:19; Luke 21:24."),
]
# A link to a note of the Scofield itself, 'See Scofield "Psalms 19:9"': the
# reference it names (its printed words) and the reference it opens.
SEE_SCOFIELD = re.compile(r'Scofield\s*"\s*<a class="ref" href="r\.php\?v=[A-Z]+&r=([^"]*)">([^<]*)</a>')
PRINTED_PLACE = re.compile(r"^\s*((?:[1-3]\s)?[A-Za-z]+)\.?\s+(\d+):(\d+)\b")
OPENED_PLACE = re.compile(r"^([0-9A-Z]{3})(\d+)\.(\d+)")
# The links to a note of the Scofield that its source does not hold, at the
# verse they name or beside it: each opens the verse its words name, where
# the reader finds no note. (page, words) -> what they name.
LINKS_TO_NO_NOTE = {
    ("DAN/009.html", "Psalms 2:5"): "the first place of the chain on the great tribulation (\"Tribulation,\" ; Psalms "
                                    "2:5; Revelation 7:14\"), whose note stands at Revelation 7:14; Psalm 2's only "
                                    "note is on \"king\" of 2:6",
    ("MRK/013.html", "Psalms 2:5"): "the first place of that chain again, \"Great Tribulation\", before the link to "
                                    "its note at Revelation 7:14",
    ("GEN/036.html", "Exodus 17:8"): "Amalek's attack on Israel, where the source has no note: Exodus 17's only "
                                     "note is on the rock of 17:6",
    ("NUM/024.html", "Exodus 17:8"): "Amalek, \"the first of the nations that warred against Israel\", at the same "
                                     "verse without a note",
    ("HOS/002.html", "John 3:29"): "the bride and the bridegroom, a place of the Church as Christ's bride, whose "
                                   "notes stand at Ephesians 5:32 and Revelation 19:7; John 3 has no note after 3:19",
    ("LUK/020.html", "Exodus 3:6"): "\"the God of Abraham\", the words the Lord quotes; Exodus 3's notes are on the "
                                    "angel of 3:2 and on \"borrow\" of 3:22",
    ("LUK/021.html", "Romans 8:19"): "the first verse of the creation's redemption, whose note, on the adoption of "
                                     "8:23, the next link names",
    ("MAT/013.html", "Genesis 19:3"): "the first place of leaven in the Old Testament, the chain whose summary is "
                                      "the note on Matthew 13:33 itself (both its links)",
    ("ZEC/012.html", "Isaiah 1:25"): "the margin's chain on the kingdom (\"See marg. 'Kingdom' and refs.\"), not a "
                                     "note; the note beside it, on \"thy judges\" of 1:26, is on the judges",
}
# The links that name a verse beside their note, or its book misprinted: the
# head of the note they open. (page, words) -> head.
LINKS_TO_A_NOTE_BESIDE = {
    ("DEU/001.html", "De 15:18"): "covenant",
    ("NUM/020.html", "Exodus 17:5"): "rock",
    ("PSA/016.html", "2 Samuel 7:14"): "The Davidic Covenant",
    ("REV/018.html", "Isaiah 13:2"): "Babylon",
}


def see_scofield_links():
    """[(page, the entry's verse (0 ahead of the first), the words, the
    place they name (code, chapter, verse) or None, the place the link opens
    first)] of every link of the Scofield to a note of its own."""
    found = []
    for code in sorted(COUNTS):
        for chapter in range(1, len(COUNTS[code]) + 1):
            path = chapter_file("SCO", code, chapter)
            if not os.path.exists(path):
                continue
            with open(path, encoding="utf-8") as f:
                text = f.read()
            parts = [(0, text.split('<c v="')[0])] + sorted(entries("SCO", code, chapter).items())
            for v, html in parts:
                for m in SEE_SCOFIELD.finditer(html):
                    words = unescape(m.group(2)).replace("\u00a0", " ")
                    printed = PRINTED_PLACE.match(words)
                    book = printed and sm.book_code(printed.group(1))
                    opened = OPENED_PLACE.match(m.group(1))
                    found.append(("%s/%03d.html" % (code, chapter), v, words.strip(),
                                  (book, int(printed.group(2)), int(printed.group(3))) if book else None,
                                  (opened.group(1), int(opened.group(2)), int(opened.group(3)))))
    return found


def plain_letters(html):
    """The letters and signs of a text without its blanks and markup, to
    find a note's words in another as printed."""
    return re.sub(r"\s+", "", unescape(TAG.sub("", html)))


class TestScofieldAsPrinted(Built):
    def test_every_head_stands_apart_from_its_reference(self):
        # "fear (See Scofield "Psalms 19:9")", not "fear(See": the source
        # glued 122 heads to the reference after them.
        self.built("SCO")
        glued = []
        for code in sorted(COUNTS):
            for chapter in range(1, len(COUNTS[code]) + 1):
                path = chapter_file("SCO", code, chapter)
                if os.path.exists(path):
                    with open(path, encoding="utf-8") as f:
                        text = re.sub(r"</?(?:p|h\d|br|c)\b[^>]*>", " ", f.read())
                    glued += ["%s %d: %s" % (code, chapter, m.group(0))
                              for m in re.finditer(r"\S{1,20}(?<![\s(])\(See\b", TAG.sub("", text))]
        self.assertEqual(glued, [])

    def test_every_link_to_a_note_opens_a_verse_with_a_note(self):
        # 'See Scofield "Numbers 15:1"' opens 14.33, where the note on the
        # years of wandering stands; 'See Scofield "Psalms 6:1"' the title's
        # verse, which holds "Sheminith".
        self.built("SCO")
        noteless = []
        for page, v, words, _, (code, chapter, verse) in see_scofield_links():
            if verse not in entries("SCO", code, chapter):
                noteless.append((page, words))
        self.assertEqual([link for link in noteless if link not in LINKS_TO_NO_NOTE], [])
        self.assertEqual([link for link in LINKS_TO_NO_NOTE if link not in noteless], [],
                         "links to no note that open a note now")

    def test_every_link_to_a_note_opens_the_note_it_names(self):
        # The note the words name: the first of the source's entry at that
        # verse (the King James Version's), as the data step corrects its
        # text, found in the entry of the verse the link opens.
        self.built("SCO")
        mod2imp = shutil.which("mod2imp")
        if not mod2imp:
            self.skipTest("no mod2imp to read the Scofield's source")
        source, _ = sm.introductions_at_their_chapter_head(
            sm.correct_scan_faults(sm.Export(mod2imp).entries("Scofield"), "SCO"), "SCO")
        source = dict(source)
        names = {code: name for name, code in sm.BOOKS}
        wrong = []
        for page, v, words, named, (code, chapter, verse) in see_scofield_links():
            there = entries("SCO", code, chapter).get(verse, "")
            if (page, words) in LINKS_TO_A_NOTE_BESIDE:
                if LINKS_TO_A_NOTE_BESIDE[(page, words)] not in headings(there):
                    wrong.append((page, words, "no note on %r" % LINKS_TO_A_NOTE_BESIDE[(page, words)]))
                continue
            key = named and "%s %d:%d" % (names[named[0]], named[1], named[2])
            text = source.get(key)
            if text is None:
                continue
            heads = [m.start() for m in sm.BOLD_HEAD.finditer(text)]
            note = text[heads[0]:heads[1] if len(heads) > 1 else len(text)] if heads else text
            if plain_letters(note)[:40] not in plain_letters(there):
                wrong.append((page, words, "%s%d.%d" % (code, chapter, verse)))
        self.assertEqual(wrong, [])

    def test_a_note_given_twice_is_read_once_as_printed(self):
        self.built("SCO")
        for code, read, left, head, words in NOTES_READ_ONCE:
            with self.subTest(note=(code, read, head)):
                here = entries("SCO", code, read[0]).get(read[1], "")
                self.assertIn(head, headings(here))
                self.assertIn(plain_letters(words), plain_letters(here))
                self.assertNotIn(head, headings(entries("SCO", code, left[0]).get(left[1], "")))


# The notes of the King James Version that explain words of the verse
# beside theirs, where the source sets them: (book, chapter, verse, the
# words at their head) -> what they are.
KJV_NOTES_WHERE_THE_SOURCE_SETS_THEM = {
    ("1CH", 4, 14, "Hathath"): "the source's note 4.14 on the names of 4.13",
    ("JER", 8, 12, "I will"): "the source's note 8.12 on the words of 8.13",
}
A_NOTE = re.compile(r'<span class="note">(.*?)</span>', re.S)


class TestNotesOfTheKingJamesVersion(Built):
    def notes(self):
        """[(code, chapter, verse, the words at the head of a note, the
        words of its verse, of the verse before, of the verse after)]."""
        self.built("KJV")
        found = []
        for code, counts in COUNTS.items():
            book = [(chapter, v, html) for chapter in range(1, len(counts) + 1)
                    for v, html in sorted(verses("KJV", code, chapter).items())]
            words = [words_of(html) for _, _, html in book]
            for i, (chapter, v, html) in enumerate(book):
                for note in A_NOTE.findall(html):
                    head = re.split(r"…|:", unescape(TAG.sub("", note)), 1)[0]
                    found.append((code, chapter, v, head, words[i], words[i - 1] if i else [],
                                  words[i + 1] if i + 1 < len(book) else []))
        return found

    def test_every_note_follows_the_words_it_explains(self):
        # "chief…: or, overseer" with the title "To the chief Musician", not
        # with the psalm's first words after it.
        wrong = []
        for code, chapter, v, head, words, before, after in self.notes():
            quoted = words_of(head)
            if quoted and not holds(words, quoted) and (holds(before, quoted) or holds(after, quoted)) \
                    and (code, chapter, v, head) not in KJV_NOTES_WHERE_THE_SOURCE_SETS_THEM:
                wrong.append("%s %d.%d %r" % (code, chapter, v, head))
        self.assertEqual(wrong, [])

    def test_the_notes_where_the_source_sets_them_are_still_there(self):
        notes = {(code, chapter, v, head): words for code, chapter, v, head, words, _, _ in self.notes()}
        for key, what in KJV_NOTES_WHERE_THE_SOURCE_SETS_THEM.items():
            with self.subTest(note=key):
                self.assertIn(key, notes, what)
                self.assertFalse(holds(notes[key], words_of(key[3])), what)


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
    # A chapter whose first verses the model gives to the chapter before
    # (the first words on leviathan, the model's Job 40.25-32), one whose
    # last verses open the next (the censers, the model's Numbers
    # 17.1-15), one that is a part of the model's, a verse that it
    # divides.
    ("NAV", "L/LEVIATHAN.html", "Job 41", "JOB40.25-41.26"),
    ("NAV", "B/BLINDNESS.html", "Nu 16", "NUM16.1-17.15"),
    ("NAV", "B/BLINDNESS.html", "17", "NUM17.16-28"),
    ("NAV", "A/AARON.html", "Nu 17", "NUM17.16-28"),
    ("NAV", "J/JAHAZIEL.html", "1Ch 12:4", "1CH12.4-5"),
    ("SCO", "REV/007.html", "Revelation 13:1", "REV12.18-13.1"),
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
        ("NAV", "Da 3", "DAN3"),
        ("NAV", "Nu 17", "NUM17.16-28"),
        ("NAV", "Nu 16", "NUM16.1-17.15"),
        ("NAV", "Job 41", "JOB40.25-41.26"),
        ("SCO", "Ex 8", "EXO7.26-8.28"),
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
