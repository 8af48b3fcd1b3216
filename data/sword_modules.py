#!/usr/bin/env python3
"""Builds the source folders of the sample modules from public-domain texts.

Debian's sword-* packages carry the King James Version, the World English
Bible, the Reina-Valera 1909, the Scofield Reference Notes, Spurgeon's
Treasury of David, Nave's Topical Bible and Strong's Hebrew and Greek
lexicons as SWORD modules; data/sources/ holds the SWORD archives of three
French Bibles (Martin, Darby, Crampon). mod2imp exports their text with its
OSIS or TEI markup; this script turns it into module source folders in our
module HTML (verse markers, number spans, headings, notes, reference,
dictionary and Strong links, commentary entries, glossary and dictionary
entries), which `vmdev compile` then packs into containers.

Every verse is placed in the numbering of the program's book model: where
the module's versification cuts a book into chapters elsewhere, verses move
across the chapter boundary; a verse that has no place in the model is kept
at the end of the verse before it. The texts in the King James Version's
numbering (the English and Spanish Bibles, the works keyed in it) are
placed by the rows of kjv_numbering instead, which also make verses of
their psalms' titles and part the verses the French Bibles divide
otherwise; a note goes with the part that holds the words it explains. The
counts are printed. What the scan of
a printed text got wrong is put right beforehand: single faults (letters read
as digits, elisions that lost their apostrophe, a stray note mark, and the
French Bibles' misspelt, garbled and cut words of french_bible_faults.py)
from a table (SCAN_FAULTS), each row checked against the text it corrects;
faults of one kind met all over a text (a space left after a hyphen or an
elision, inside parentheses or before a comma, none before ; : ! ? or after
a sign) by a rule (SCAN_RULES); the straight double quotes of the Crampon
and of the Martin's Job become the guillemets of a French print, by their
place and a table of their own (quotation_marks.py); and two verses run into one are parted again where
the next one begins (VERSES_RUN_TOGETHER). The Darby's Strong numbers of
words that its French does not render, which its source sets on a blank of
their own, go onto the sign or blank beside them (LONE_NUMBER); the
Reina-Valera's added words, which its source glues to the words beside
them, get their blanks, but a pronoun stays on its verb
(added_words_set_apart, with the rows of added_words.py); last, the
pages of the French Bibles get the blanks of French typography
(BLANK_RULES).

Usage: sword_modules.py KIND SWORD_MODULE ABBREVIATION OUT_DIR [--mod2imp PATH]
       [--model LIVRES_TABLES] [--archive ZIP] [--versification SWORD_MODULE]
KIND is bible, commentary, dictionary or strong (for strong, SWORD_MODULE
names the Hebrew and Greek lexicons joined by a comma). --archive unpacks a
SWORD archive (checked against the SHA256SUMS beside it) into a temporary
SWORD folder and reads the module there. --versification names the Bible
whose versification a commentary or dictionary follows.
Python standard library only.
"""

import argparse
import hashlib
import os
import re
import shutil
import subprocess
import sys
import tempfile
import zipfile
from html import unescape

import added_words
import french_bible_faults
import kjv_numbering
from quotation_marks import QUOTATION_ROWS, set_guillemets

# SWORD's English book names and the book codes of our model: the 66 books
# that every version built here holds, and the deuterocanonical books, read
# only for the versions whose catalog row holds them.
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
DEUTEROCANON = [
    ("Tobit", "TOB"), ("Judith", "JDT"), ("I Maccabees", "1MA"), ("II Maccabees", "2MA"),
    ("Wisdom", "WIS"), ("Sirach", "SIR"), ("Baruch", "BAR"),
]
CODE_OF_SWORD_NAME = dict(BOOKS + DEUTEROCANON)
CANONICAL = {code for _, code in BOOKS}

# A book that some versifications continue past the model's last chapter:
# the Letter of Jeremiah is Baruch 6 there.
CONTINUED_IN = {"BAR": "LJE"}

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
    "SNG": "so song sos songofsolomon songofsongs canticles", "ISA": "is isa isaiah", "JER": "jer jeremiah",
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
    "PHM": "phm phlm philem philemon", "HEB": "he heb hebrews", "JAS": "jas jam james",
    "1PE": "1pe 1pet 1peter", "2PE": "2pe 2pet 2peter", "1JN": "1jo 1joh 1jn 1john",
    "2JN": "2jo 2jn 2john", "3JN": "3jo 3jn 3john", "JUD": "jude", "REV": "re rev revelation",
    "TOB": "tob tobit", "JDT": "jdt judith", "1MA": "1ma 1macc", "2MA": "2ma 2macc",
    "WIS": "wis wisdom", "SIR": "sir sirach", "BAR": "bar baruch", "LJE": "lje epjer",
}
CODE_OF_ABBREVIATION = {a: code for code, names in ABBREVIATIONS.items() for a in names.split()}


def book_code(designation):
    """Book code of an abbreviation or English name; None when unknown."""
    d = designation.strip().lower()
    d = re.sub(r"^(iii|ii|i)\s+", lambda m: str(len(m.group(1))), d)
    return CODE_OF_ABBREVIATION.get(re.sub(r"[\s.]", "", d))


# The books of a single chapter, whose references may name a verse alone.
ONE_CHAPTER_BOOKS = {"OBA", "PHM", "2JN", "3JN", "JUD"}


# ------------------------------------------------------------- versification

MODEL_ROW = re.compile(r'\{"(\w{3})", "([^"]*)",\s*((?:"[^"]*"\s*)+)\}')


def read_model(path):
    """{code: (French name, [verse count of chapter 1, 2, …])} of the book
    model, read from the program's own table so that the two never differ."""
    with open(path, encoding="utf-8") as f:
        text = f.read()
    start = text.index("livres[")
    text = text[start:text.index("};", start)]
    model = {}
    for m in MODEL_ROW.finditer(text):
        counts = "".join(re.findall(r'"([^"]*)"', m.group(3)))
        model[m.group(1)] = (m.group(2), [int(n) for n in counts.split()])
    if len(model) != 74:
        raise ValueError("%s: %d books read, 74 expected" % (path, len(model)))
    return model


class Versification:
    """Where each verse of a SWORD versification goes in the book model.

    Built from the verse counts of both. Within a run of chapters whose
    counts differ from the model's, verses cross the chapter boundaries (the
    last verses of a chapter go to the start of the next, or the first
    verses of a chapter to the end of the one before) so that as few verses
    as possible stand beyond their chapter's count or leave a gap, and, among
    the ways that reach it, as few verses as possible move. A verse still
    beyond its chapter's last verse is merged into that verse."""

    def __init__(self, source, model, books=None, numbering=None):
        """source: {code: {chapter: last verse}}; model: {code: [counts]};
        books: the books to fit, None for all; numbering: the Numbering of
        a version that kjv_numbering renumbers, whose rows come first."""
        self.numbering = numbering
        self.places = {}
        self.last = {}
        self.model = model
        self.bodies = {}      # (code, chapter) -> chapter_body
        # The books that keep the source's own numbering: its chapters are
        # the version's as shipped.
        self.own = {code: chapters for code, chapters in source.items() if books is not None and code not in books}
        for code, chapters in source.items():
            if books is not None and code not in books:
                continue
            for chapter, last in chapters.items():
                self.last[(code, chapter)] = last
            if code in model and chapters:
                counts = [chapters.get(c, 0) for c in range(1, max(chapters) + 1)]
                self._fit(code, counts, model[code])

    @staticmethod
    def shifts(source, model):
        """Verses that leave each chapter of a run for the next one (a
        negative number: come from the next one), the last chapter's 0."""
        reach = sum(abs(a - b) for a, b in zip(source, model))
        outs = sorted(range(-reach, reach + 1), key=lambda k: (abs(k), -k))
        # For each number of verses handed to the next chapter: (verses off
        # the model, verses moved, shifts so far).
        best = {0: (0, 0, [])}
        for c, (s, m) in enumerate(zip(source, model)):
            following = {}
            for carry, (off, moved, shifts) in best.items():
                if -carry > s:
                    continue
                for out in (outs if c + 1 < len(source) else [0]):
                    kept = s + carry - out
                    if kept < 0:
                        continue
                    candidate = (off + (abs(kept - m) if m > 0 else kept), moved + abs(out), shifts + [out])
                    if out not in following or candidate[:2] < following[out][:2]:
                        following[out] = candidate
            best = following
        return best[0][2]

    def _fit(self, code, source, model):
        n = max(len(source), len(model))
        s = source + [0] * (n - len(source))
        m = model + [0] * (n - len(model))
        chapters = [[(c + 1, v) for v in range(1, s[c] + 1)] for c in range(n)]
        first = 0
        while first < n:
            if s[first] == m[first]:
                first += 1
                continue
            last = first
            while last + 1 < n and s[last + 1] != m[last + 1]:
                last += 1
            for c, k in enumerate(self.shifts(s[first:last + 1], m[first:last + 1]), first):
                if k > 0:
                    chapters[c + 1][:0] = chapters[c][-k:]
                    del chapters[c][-k:]
                elif k < 0:
                    chapters[c].extend(chapters[c + 1][:-k])
                    del chapters[c + 1][:-k]
            first = last + 1
        last_model = max(c for c in range(n) if m[c] > 0)
        for c, verses in enumerate(chapters):
            home = c if m[c] > 0 else last_model
            for v, (sc, sv) in enumerate(verses, 1):
                if m[c] > 0 and v <= m[c]:
                    self.places[(code, sc, sv)] = (c + 1, v, False)
                else:
                    self.places[(code, sc, sv)] = (home + 1, m[home], True)

    def place(self, code, chapter, verse, piece=None):
        """(chapter, verse, merged) of a verse in the model: a verse past its
        chapter's last one joins that one; a verse of a chapter or book that
        the versification does not know stays where it is. `piece` names a
        part of a verse that a row of kjv_numbering divides (see
        Numbering.place)."""
        if self.numbering:
            place = self.numbering.place(code, chapter, verse, piece)
            if place:
                return place
        place = self.places.get((code, chapter, verse))
        if place:
            return place
        last = self.last.get((code, chapter), 0)
        if 0 < last < verse:
            return self.places[(code, chapter, last)][:2] + (True,)
        return chapter, verse, False

    def renumber(self, code, chapter, verse):
        return self.place(code, chapter, verse)[:2]

    def chapter_length(self, code, chapter):
        """The last verse of a chapter of the source; None when unknown."""
        last = self.last.get((code, chapter)) or self.own.get(code, {}).get(chapter)
        if not last and self.numbering:
            last = self.numbering.chapter_length(code, chapter)
        return last

    def pieces(self, code, chapter, verse):
        """The model's places, (chapter, verse), of a verse of the source:
        its own and, where a row of kjv_numbering divides it, the place of
        each piece after it, in order (the King James Version's Revelation
        13.1 is the model's 12.18 and 13.1)."""
        places = [self.renumber(code, chapter, verse)]
        cuts = self.numbering.divisions.get((code, chapter, verse), ()) if self.numbering else ()
        return places + [self.numbering.place(code, chapter, verse, n)[:2] for n in range(1, len(cuts) + 1)]

    def _chapter_places(self, code, chapter):
        """The model's places of every verse of a chapter of the source,
        its title's and its divided verses' pieces included."""
        title = self.numbering.titles.get((code, chapter)) if self.numbering else None
        places = [(chapter, n) for n in range(1, title[0] + 1)] if title else []
        for verse in range(1, (self.chapter_length(code, chapter) or 0) + 1):
            places += self.pieces(code, chapter, verse)
        return places

    def chapter_body(self, code, chapter):
        """Where the model holds a chapter of the source that a reference
        names whole: (the model's chapter, None, None) where that chapter
        is the body of the source's, (chapter, first verse, last verse)
        where the source's chapter is only a part of the model's; None when
        the chapter's verses are unknown. The body is the model's chapter
        that holds most of the chapter's verses; it is the whole of it when
        they are most of the verses that the source gives it (the King
        James Version's Daniel 4, whose first three verses end the model's
        chapter 3), else the verses they are (its Numbers 17, the budding
        rod, the model's 17.16-28 after the censers of its 16.36-50)."""
        if (code, chapter) not in self.bodies:
            self.bodies[(code, chapter)] = self._body(code, chapter)
        return self.bodies[(code, chapter)]

    def chapter_runs(self, code, chapter):
        """The runs of the model's verses, [(first, last)] of (chapter,
        verse) places, that a chapter of the source named whole opens: in a
        version in the King James Version's numbering, every verse of it as
        the model numbers it (its Job 41, whose first eight verses end the
        model's chapter 40: 40.25 to 41.26; its Numbers 16, whose censers
        open the model's 17: 16.1 to 17.15), but where it reaches a chapter
        that the version numbers otherwise than the model (an "absent" row:
        Daniel 3, whose Greek additions the model counts as the Crampon
        does), and in any other, the body that chapter_body gives. None when
        the chapter's verses are unknown."""
        mine = self._chapter_places(code, chapter) if self.numbering else []
        lacking = {c for c_code, c, _, _, _ in self.numbering.absent if c_code == code} if self.numbering else set()
        if mine and not any(c in lacking for c, _ in mine):
            counts = self.model.get(code, [])
            return [(run[0], run[-1]) for run in runs_of_places(sorted(set(mine)), counts)]
        body = self.chapter_body(code, chapter)
        if body is None:
            return None
        c, first, last = body
        if first is None:
            counts = self.model.get(code, [])
            return [((c, 1), (c, counts[c - 1] if 1 <= c <= len(counts) else None))]
        return [((c, first), (c, last))]

    def _body(self, code, chapter):
        mine = self._chapter_places(code, chapter)
        if not mine:
            return None
        tally = {}
        for c, _ in mine:
            tally[c] = tally.get(c, 0) + 1
        body = max(sorted(tally), key=tally.get)
        verses = sorted({v for c, v in mine if c == body})
        given = {v for near in range(max(1, min(chapter, body) - 1), max(chapter, body) + 2)
                 for c, v in self._chapter_places(code, near) if c == body}
        if 2 * len(verses) > len(given):
            return body, None, None
        return body, verses[0], verses[-1]

    def opening(self, code, chapter):
        """Where the words ahead of a chapter's first verse go: before the
        model's verse that the chapter's first words become."""
        if self.numbering and (code, chapter) in self.numbering.titles:
            return chapter, 1, False
        return self.place(code, chapter, 1)

    def beyond_the_model(self, code, chapter, verse):
        """Whether a verse of a book that keeps its own numbering stands in
        its chapter past the last verse the book model numbers there
        (Numbers 16.36-50 of the King James Version, which the model numbers
        17.1-15): the version holds it, the program's reference check
        refuses it, the chapter shows it."""
        counts = self.model.get(code, [])
        return chapter <= len(counts) and counts[chapter - 1] < verse <= self.own.get(code, {}).get(chapter, 0)


IDENTITY = Versification({}, {})


SOURCE_VERSE = re.compile(r"^([0-9A-Z]{3}) (\d+):(\d+)(?:-(\d+))?$")


def source_verses(text):
    """(code, chapter, first verse, last verse) of "GEN 32:1-32"."""
    m = SOURCE_VERSE.match(text)
    if not m:
        raise ValueError("kjv_numbering: %r is not a verse or a span of one chapter" % text)
    return m.group(1), int(m.group(2)), int(m.group(3)), int(m.group(4) or m.group(3))


class Numbering:
    """The rows of kjv_numbering that hold for one version, read into where
    each of its verses stands in the model's numbering and how the texts of
    its psalms' first verses and of its divided verses part.

    A verse's text parts into pieces: the title verses of a psalm ("t1",
    "t2"), the verse's own words (None) and the words of a divided verse
    that go to another of the model's verses (1, 2, …). A reference to a
    verse names its own words: the title is no part of "Ps 51:1"."""

    def __init__(self, version, model, rows=None):
        """model: {code: [counts]}."""
        self.version = version
        self.model = model
        self.places = {}      # (code, chapter, verse, piece) -> (chapter, verse, merged)
        self.titles = {}      # (code, chapter) -> (number of title verses, words that begin the second)
        self.title_tails = {}  # (code, chapter) -> words that end the title but begin the verse after it
        self.divisions = {}   # (code, chapter, verse) -> [words that begin each piece after the first]
        self.absent = []      # (code, chapter, first, last, reason)
        self.rows = []        # the rows that hold for the version
        self._lengths = {}    # (code, chapter) -> last verse, see chapter_length
        for row in kjv_numbering.ROWS if rows is None else rows:
            versions, kind, source, target, words, reason = row
            if version not in versions.split():
                continue
            if not reason:
                raise ValueError("kjv_numbering: a row without its reason: %r" % (row,))
            self.rows.append(row)
            if kind == "title":
                code, *psalms = source.split()
                for psalm in psalms:
                    self.titles[(code, int(psalm))] = (target, words)
            elif kind == "title tail":
                code, psalm = source.split()
                tcode, tchapter, tverse, _ = source_verses(target)
                title = self.titles.get((code, int(psalm)))
                if (tcode, tchapter) != (code, int(psalm)) or not title or tverse != title[0] + 1:
                    raise ValueError("kjv_numbering: %s: the title's last words open the verse after it, not %s"
                                     % (source, target))
                self.title_tails[(code, int(psalm))] = words
            elif kind == "move":
                code, chapter, first, last = source_verses(source)
                tcode, tchapter, tverse, _ = source_verses(target)
                for i, verse in enumerate(range(first, last + 1)):
                    self._set(code, chapter, verse, None, (tcode, tchapter, tverse + i, False))
            elif kind == "join":
                code, chapter, verse, _ = source_verses(source)
                tcode, tchapter, tverse, _ = source_verses(target)
                self._set(code, chapter, verse, None, (tcode, tchapter, tverse, True))
            elif kind == "divide":
                code, chapter, verse, _ = source_verses(source)
                tcode, tchapter, tverse, _ = source_verses(target)
                self._set(code, chapter, verse, None, (tcode, tchapter, tverse, False))
                self.divisions[(code, chapter, verse)] = []
                for piece, cut in enumerate(words, 1):
                    # "1SA 21:1 And he arose": the verse, the words that begin it.
                    book, place, begin = cut.split(" ", 2)
                    pcode, pchapter, pverse, _ = source_verses(book + " " + place)
                    self._set(code, chapter, verse, piece, (pcode, pchapter, pverse, False))
                    self.divisions[(code, chapter, verse)].append(begin)
            elif kind == "absent":
                code, chapter, first, last = source_verses(target)
                self.absent.append((code, chapter, first, last, reason))
            else:
                raise ValueError("kjv_numbering: no such kind of row: %r" % kind)

    def _set(self, code, chapter, verse, piece, place):
        tcode, tchapter, tverse, merged = place
        counts = self.model.get(code, [])
        if tcode != code or not 1 <= tchapter <= len(counts) or not 1 <= tverse <= counts[tchapter - 1]:
            raise ValueError("kjv_numbering: %s %s %d:%d goes to %s %d:%d, which the book model does not number"
                             % (self.version, code, chapter, verse, tcode, tchapter, tverse))
        if (code, chapter, verse, piece) in self.places:
            raise ValueError("kjv_numbering: %s %s %d:%d is placed twice" % (self.version, code, chapter, verse))
        self.places[(code, chapter, verse, piece)] = (tchapter, tverse, merged)

    def place(self, code, chapter, verse, piece=None):
        """(chapter, verse, merged) in the model of a piece of a verse that
        the rows place, None for any other."""
        title = self.titles.get((code, chapter))
        if isinstance(piece, str) and piece.startswith("t"):
            # A title verse; a psalm without one keeps the words at its verse 1.
            n = int(piece[1:])
            return (chapter, n if title and n <= title[0] else 1, False)
        place = self.places.get((code, chapter, verse, piece))
        if place:
            return place
        if piece is not None:
            return None
        if title:
            return chapter, verse + title[0], False
        counts = self.model.get(code, [])
        if 1 <= chapter <= len(counts) and verse > counts[chapter - 1]:
            return chapter, counts[chapter - 1], True
        return None

    def chapter_length(self, code, chapter):
        """The last verse of a chapter in the version's numbering, as the
        rows and the model tell it where the version's own counts are not
        at hand (a work keyed in it): the last verse a row names in the
        chapter, or that keeps its place there, on a verse of the model's
        chapter that no row moves another verse to (a verse joined to it
        leaves it its own), no title takes and the version does not lack.
        None for a chapter that neither holds."""
        if (code, chapter) not in self._lengths:
            named = [v for c, ch, v, _ in self.places if c == code and ch == chapter]
            filled = {tv for (c, _, _, _), (tchapter, tv, joined) in self.places.items()
                      if c == code and tchapter == chapter and not joined}
            title = self.titles.get((code, chapter), (0,))[0]
            counts = self.model.get(code, [])
            count = counts[chapter - 1] if 1 <= chapter <= len(counts) else 0
            lacked = {v for c, ch, first, last, _ in self.absent if c == code and ch == chapter
                      for v in range(first, last + 1)}
            kept = [v - title for v in range(title + 1, count + 1) if v not in filled and v not in lacked]
            self._lengths[(code, chapter)] = max(named + kept) if named or kept else None
        return self._lengths[(code, chapter)]


def numbering_of(version, model):
    """The Numbering of a version that follows the King James Version's
    numbering (the commentaries and the dictionary keyed in it: "KJV"), or
    None for one already in the model's; model: {code: [counts]}."""
    if version not in SAMPLES or not SAMPLES[version].renumbered_as:
        return None
    return Numbering(SAMPLES[version].renumbered_as, model)


def module_versification(abbreviation, model):
    """The Versification through which a shipped module's references in
    its own numbering ("Ps 51:7" in the Scofield's) are read into the
    model's ("PSA51.9"), for reference() and osis_reference(); model: the
    book model as read_model gives it."""
    counts = {code: model[code][1] for code in model}
    return Versification({}, counts, set(), numbering_of(abbreviation, counts))


def book_and_chapter(name, chapter, model, books):
    """Book code and chapter of a SWORD key's book name and chapter, or None
    for a book left out; a chapter past the model's last one of a book that
    another continues (Baruch 6) belongs to that book."""
    code = CODE_OF_SWORD_NAME.get(name)
    if code is None or code not in books:
        return None
    follower = CONTINUED_IN.get(code)
    if follower and follower in books and model and chapter > len(model[code][1]):
        return follower, chapter - len(model[code][1])
    return code, chapter


KEY = re.compile(r"^(.+) (\d+):(\d+)$")


def has_text(text):
    return bool(re.sub(r"<[^>]*>", "", text).strip())


# What the web pages a text was once taken from left at the end of its
# chapters: the Martin's link back to the top of the page, its host's notice
# and the rule under each book. They only ever close a verse (markup may
# follow them); a verse never ends so in a Bible's own text.
LEFTOVER = re.compile(r"\s*(?:Retournez au [Dd][ée]but"
                      r"|This Website is Hosted by <transChange[^>]*>[^<]*</transChange>"
                      r"|={10,})$")
TRAILING_MARKUP = re.compile(r"(?:\s*<[^>]*>)*\s*$")


def strip_leftovers(text):
    """The text without the leftovers that end it (the markup after them
    stays), and how many were removed."""
    end = TRAILING_MARKUP.search(text).start()
    body, removed = text[:end], 0
    while True:
        m = LEFTOVER.search(body)
        if not m:
            return body + text[end:], removed
        body, removed = body[:m.start()], removed + 1


# The close of a book, in the text of its last verse. What the source sets
# after it belongs to no verse of the book: the WEB's glossary (a page of its
# own, which its module puts after Revelation 22.21), the Darby's heading of
# the New Testament (whose "Ancien Testament" ahead of Genesis no page shows
# either). It is left out.
BOOK_END = re.compile(r'<div\b(?=[^>]*\beID=")(?=[^>]*\btype="book")[^>]*/>')


def strip_after_the_book(text):
    """The text up to the close of its book when text follows it, and
    whether it was cut."""
    m = BOOK_END.search(text)
    if not m or not has_text(text[m.end():]):
        return text, False
    return text[:m.end()], True


# The opening of a book, in the text ahead of its first chapter (a SWORD
# key "Book 0:0"): its osisID names the book that the text opens.
BOOK_START = re.compile(r'<div\b(?=[^>]*\bsID=")(?=[^>]*\btype="book")[^>]*\bosisID="([^"]*)"[^>]*/>')


def opens_another_book(key, text):
    """Whether the text ahead of a book's first chapter opens other books
    and not its own: the WEB's "Hosea 0:0" holds the whole of its "Daniel
    with Greek Portions", which the versification of its module has no
    place for, and none of Hosea, so that Hosea showed "Daniel" as its
    title. Such a text belongs to no book of the version."""
    m = KEY.match(key)
    if not m or m.group(2) != "0" or m.group(3) != "0":
        return False
    opened = BOOK_START.findall(text)
    return bool(opened) and CODE_OF_SWORD_NAME.get(m.group(1)) not in {book_code(o) for o in opened}


# The titles of the books whose own text ahead of their first chapter the
# source lost to another book's (see opens_another_book): (version, SWORD
# book name, the title as the version's other books set theirs). The
# WEB's Hosea, whose toc and headings went with it, is titled like every
# other book of the prophets in it ("Joel", "Amos"). A row whose book keeps
# its own text stops the build: the source has changed.
LOST_BOOK_TITLES = [
    ("WEB", "Hosea", '<title level="1" type="main">Hosea</title>'),
]


def give_books_their_own_openings(version, entries, rows=LOST_BOOK_TITLES):
    """The entries without the texts ahead of a book's first chapter that
    open another book, each replaced by its row's title when the table has
    one; and how many were left out."""
    out, left_out, used = [], 0, set()
    for key, text in entries:
        if opens_another_book(key, text):
            left_out += 1
            name = KEY.match(key).group(1)
            titles = [row for row in rows if row[:2] == (version, name)]
            used.update(titles)
            out += [(key, row[2]) for row in titles]
        else:
            out.append((key, text))
    for row in rows:
        if row[0] == version and row not in used:
            raise SourceChanged("%s %s: the book's own opening is there, its title row is not needed; "
                                "the source has changed" % (version, row[1]))
    return out, left_out


# The names of the Hebrew letters as the French Bibles write them in
# capitals ahead of the stanzas of an acrostic poem; "SIN, SCHIN." names one
# stanza by both readings of its letter.
HEBREW_LETTERS = ("ALEPH BETH GUIMEL GHIMEL DALETH HE HÉ VAU VAV WAV ZAIN ZAÏN ZAJIN HETH TETH THETH TET JOD YOD "
                  "CAPH KAPH LAMED MEM NUN SAMECH HAJIN AÏN AIN PE PHÉ TSADE TSADÉ TSADI KOPH QOPH RESCH RESH RES "
                  "SCIN SIN SCHIN SEIN THAU THAV TAU").split()
LETTER_NAME = "(?:%s)" % "|".join(sorted(HEBREW_LETTERS, key=len, reverse=True))
STANZA = r"%s(?:, %s)*\." % (LETTER_NAME, LETTER_NAME)
# The Martin writes its letters as words added to the text (in italics, "He.
# Vau." for a stanza of two letters), where
# the source does not make them headings of their own.
ADDED_LETTER_NAME = "(?:%s)" % "|".join(sorted({n.capitalize() for n in HEBREW_LETTERS}, key=len, reverse=True))
ADDED_STANZA = r'<transChange type="added">(?P<added>%s\.?(?: %s\.?)*)</transChange>' % (ADDED_LETTER_NAME,
                                                                                         ADDED_LETTER_NAME)
MARKUP_OR_BLANK = r"(?:\s|<[^>]*>)*"
PARAGRAPH_START = re.compile(r'<div\b(?=[^>]*\bsID=")(?=[^>]*\btype="x-p")[^>]*/>')
# A stanza's letter after the last words of a verse, in a paragraph of its
# own (the Crampon's Psalms 37 and 119, its Lamentations) or after a
# sentence (the Martin's Psalm 119: "ne me délaisse point entièrement.
# BETH."): the stanza it opens begins with the next verse.
STANZA_AT_THE_END = re.compile(r"(?<=[.;:!?»])(?P<gap>%s\s)(?P<letter>%s)(?P<end>%s)$"
                               % (MARKUP_OR_BLANK, STANZA, MARKUP_OR_BLANK))
# A stanza's letter that opens the text of a verse, or the text ahead of a
# chapter's first verse, as the first letter of a poem stands: in capitals
# (the Crampon), or added in italics (the Martin's Proverbs 31, "Mem" of its
# Lamentations 2.13, "He. Vau." of its Psalms 25.5 and 34.6).
STANZA_AT_THE_START = re.compile(r"^(?P<lead>(?:\s|<title\b[^>]*>.*?</title>|<(?!transChange\b)[^>]*>)*)"
                                 r"(?:(?P<letter>%s)|%s)(?:\s+|(?=<)|$)" % (STANZA, ADDED_STANZA), re.S)
# A stanza's letter after the words of a psalm's title, in its first verse:
# in a paragraph of its own (the Crampon's "De David." then "ALEPH. Ne
# t'irrite pas…"), or after the title's last sentence (the Martin's
# "Psaume de David. Aleph. Eternel, j'élève…").
STANZA_AFTER_A_PARAGRAPH = re.compile(r"(?P<lead>%s\s*)(?P<letter>%s)\s+" % (PARAGRAPH_START.pattern, STANZA))
ADDED_STANZA_AFTER_A_SENTENCE = re.compile(r"(?<=[.!:])\s+%s\s+" % ADDED_STANZA)
SMALL_LETTER = re.compile(r"[a-zß-öø-ÿœæ]")

# Headings of the print that the source sets as words, where their form does
# not tell them from the words of a verse (the Crampon's headings between
# dashes, which it also sets around words of a verse; its fragments of
# Esther, whose headings it sets in the paragraph of the verse before or
# after its last sentence): (version, SWORD key, the words, what they are).
# A section title (None), or a heading that opens no section: the editor's
# words on the text, which head the verse after ("no section", as a
# heading after a verse's last words does) or close the passage they end
# ("closing", which stays after its verse's words as a note of the verse:
# see heading_tail). Each must stand once in its entry, or the build stops.
HEADINGS_SET_AS_TEXT = [
    ("CRA", "Sirach 51:0", "—\u00a0Prière de Jésus, fils de Sirach.\u00a0—", None),
    ("CRA", "Sirach 51:12", "—\u00a0Zèle pour l'acquisition de la sagesse\u00a0—", None),
    # The Greek fragments of Esther, which the edition numbers from 10.4 to
    # 16.24 after the end of the Hebrew text, each under its heading: the
    # part's title and the first fragment's heading in the paragraph after
    # 10.3, the others after the last words of the verse before the one
    # they head (two of them, VI and VII, in that verse's own paragraph).
    ("CRA", "Esther 10:3", "Ici finit le texte hébreu", "closing"),
    ("CRA", "Esther 10:3", "Fragments complémentaires conservés seulement dans la version grecque", None),
    ("CRA", "Esther 10:3", "I\u00a0— Conclusion du livre\u00a0: Mardochée reconnaît la réalisation du songe dont Dieu l'avait "
     'favorisé. (<reference osisRef="Esth.10.4-Esth.10.13">Est 10, 4-13</reference>)', None),
    ("CRA", "Esther 10:13", 'II\u00a0— Apostille de la version grecque. (<reference osisRef="Esth.11.1">Est 11, 1'
     "</reference>)", None),
    ("CRA", "Esther 11:1", "III\u00a0— Songe de Mardochée, sa faveur à la cour, haine d'Aman. (<reference "
     'osisRef="Esth.11.2-Esth.12.6">Est 11, 2-12, 6</reference>) Prologue.', None),
    ("CRA", "Esther 12:6", "IV\u00a0— Édit d'Assuérus en vue de l'extermination des Juifs (<reference "
     'osisRef="Esth.13.1-Esth.13.7">Est 13, 1-7</reference>). A lire après <reference osisRef="Esth.3.13">Est 3, '
     "13</reference>.", None),
    ("CRA", "Esther 13:7", "V\u00a0— Prières d'Esther et de Mardochée (<reference osisRef=\"Esth.13.8-Esth.14.19\">Est "
     '13,8-14,19</reference>). A lire après <reference osisRef="Esth.4.17">Est 4, 17</reference>.', None),
    ("CRA", "Esther 14:19", 'VI\u00a0— Exhortation de Mardochée à Esther (<reference osisRef="Esth.15.1-Esth.15.3">Est 15, '
     '1-3</reference>.) A lire après <reference osisRef="Esth.4.8">Est 4, 8</reference>.', None),
    ("CRA", "Esther 15:3", 'VII\u00a0— Esther chez le roi (<reference osisRef="Esth.15.4-Esth.15.19">Est 15, 4-19'
     "</reference>). A lire au commencement du ch. 5.", None),
    ("CRA", "Esther 15:19", "VIII\u00a0— Édit d'Assuérus en faveur des Juifs (<reference osisRef=\"Esth.16.1-Esth.16.24\">"
     'Est 16, 1-24</reference>). A lire après <reference osisRef="Esth.8.12">Est 8, 12</reference>.', None),
    # The editor's pointers to the fragments from where they belong in the
    # Hebrew text's story: after the verse they follow, but at a chapter's
    # end, where they head the next chapter (after 4.17, ahead of chapter
    # 5, with the pointer that opens it), as the chapters' headings do.
    ("CRA", "Esther 3:13", "Voir le texte de l'édit, fragment IV, chapitre <reference "
     'osisRef="Esth.13.1-Esth.13.7">Est 13, 1-7</reference>', "closing"),
    ("CRA", "Esther 4:8", "Voir l'exhortation de Mardochée à Esther, fragment VI, <reference "
     'osisRef="Esth.15.1-Esth.15.3">Est 15, 1-3</reference>', "closing"),
    ("CRA", "Esther 4:17", 'Voir la prière de Mardochée et d’Esther, fragment V, <reference osisRef="Esth.13.8-'
     'Esth.13.18">Est 13, 8-18</reference> puis <reference osisRef="Esth.14.1-Esth.14.19">Est 14, 1-19</reference>',
     "no section"),
    ("CRA", "Esther 5:0", "Voir un autre récit de la venue d'Esther auprès d'Assuérus, fragment VII, <reference "
     'osisRef="Esth.15.4-Esth.15.19">Est 15, 4-19</reference>', "no section"),
    ("CRA", "Esther 8:12", "Voir le texte de l'édit, fragment VIII, <reference osisRef=\"Esth.16.1-Esth.16.24\">Est "
     "16, 1-24</reference>.", "closing"),
    # The editor's words on the parts of Daniel that the Hebrew text does
    # not hold: the song of the three young men (3.24-90), Susanna and Bel
    # (13 and 14).
    ("CRA", "Daniel 3:23", "Ce qui suit, je ne l'ai pas trouvé dans les livres hébreux.", "no section"),
    ("CRA", "Daniel 3:90", "Le morceau qui se termine ici ne se trouve pas dans l'hébreu\u00a0; la traduction que nous en "
     "avons donnée est faite sur l'édition de Théodotion.", "closing"),
    ("CRA", "Daniel 12:13", "Jusqu'ici nous avons lu Daniel dans le texte Hébreu\u00a0; ce qui suit jusqu'à la fin du "
     "livre, a été traduit d'après l'édition de Théodotion.", "no section"),
]
# The markup of a heading of each kind.
HEADING_KINDS = {None: "<title>%s</title>", "no section": '<title subType="x-no-section">%s</title>',
                 "closing": '<title subType="x-closing">%s</title>'}


def last_paragraph(text):
    """(start, end) of what the last paragraph of `text` that holds text
    besides headings holds, from its first sign to its last (headings may
    follow it), and whether the paragraphs before it hold words in small
    letters besides headings; None when none holds text."""
    bounds = [0] + [m.end() for m in PARAGRAPH_START.finditer(text)] + [len(text)]
    for i in range(len(bounds) - 2, -1, -1):
        # Headings and markup are passed over, in place.
        masked = re.sub(r"<title\b[^>]*>.*?</title>|<[^>]*>", lambda t: "<" * len(t.group(0)),
                        text[bounds[i]:bounds[i + 1]], flags=re.S)
        signs = list(re.finditer(r"[^<\s]+", masked))
        if signs:
            before = re.sub(r"<title\b[^>]*>.*?</title>|<[^>]*>", "", text[:bounds[i]], flags=re.S)
            return bounds[i] + signs[0].start(), bounds[i] + signs[-1].end(), bool(SMALL_LETTER.search(before))
    return None


def in_capitals(html):
    """Whether the text of `html` holds letters, none of them small."""
    text = unescape(re.sub(r"<[^>]*>", "", html))
    return len(re.findall(r"[^\W\d_]", text)) > 1 and not SMALL_LETTER.search(text)


# Stanza letters that the source sets ahead of the last words of the stanza
# before: (version, SWORD key, the letter). The letter is taken out of the
# verse and heads the next one, where the print and the other editions
# begin its stanza; it must stand once in its entry, or the build stops.
LETTERS_AHEAD_OF_THEIR_STANZA = [
    # "SIN. Quoi ! Ils sont égorgés dans le sanctuaire du Seigneur, le prêtre
    # et le prophète !" ends verse 20 (Resch) in the Martin and the Darby as
    # in the Hebrew text; verse 21 begins the stanza of Sin.
    ("CRA", "Lamentations 2:20", "SIN."),
]


# The poems whose letters head their stanzas without opening a section, in
# an edition whose letters are section titles: the Martin's Proverbs 31,
# whose chapter summary ("… Eloge de la femme vertueuse.") names the praise
# that the letters divide, from 31.10 to the chapter's end: (version, SWORD
# book name, chapter).
STANZAS_IN_THEIR_SECTION = [("MAR", "Proverbs", 31)]


def stanza_heading(letter, in_their_section=False):
    return ('<title type="acrostic"%s>%s</title>'
            % (' subType="x-no-section"' if in_their_section else "", letter))


def stanza_letters_made_headings(key, verse, text, version, misplaced=LETTERS_AHEAD_OF_THEIR_STANZA,
                                 in_their_section=STANZAS_IN_THEIR_SECTION):
    """The text of an entry with the letters of its stanzas made headings,
    and how many: a letter after a verse's last words heads the next verse;
    one that opens a verse's text heads that verse; in a chapter's first
    verse, one after the psalm's title heads its stanza where the source
    sets it, after the title (the Crampon's after the title's paragraph,
    the Martin's after the title's sentence, "Psaume de David. Aleph."),
    in the verse. The letters inside a verse, where a stanza begins in its
    middle (the half verses of Psalms 111 and 112, the Vav of the Crampon's
    Psalms 25.5 and 34.6), stay among its words, as the edition sets them.
    The letters of the poems `in_their_section` open no section."""
    made = 0
    m = KEY.match(key)
    quiet = bool(m) and (version, m.group(1), int(m.group(2))) in in_their_section

    def heading(letter):
        return stanza_heading(letter, quiet)
    for abbreviation, row_key, letter in misplaced:
        if abbreviation == version and row_key == key:
            if len(re.findall(r"(?<!\w)%s\s+" % re.escape(letter), text)) != 1:
                raise SourceChanged("%s %s: the letter %r is not there once; the source has changed"
                                    % (version, key, letter))
            text = re.sub(r"(?<!\w)%s\s+" % re.escape(letter), "", text) + " " + letter
    letter = STANZA_AT_THE_END.search(text)
    if letter and verse:
        text = (text[:letter.start("letter")] + heading(letter.group("letter")) + letter.group("end"))
        made += 1
    letter = STANZA_AT_THE_START.match(text)
    if letter and verse is not None:
        return (letter.group("lead") + heading(letter.group("letter") or letter.group("added"))
                + text[letter.end():]), made + 1
    if verse != 1:
        return text, made
    letter = STANZA_AFTER_A_PARAGRAPH.search(text)
    if letter and has_text(text[:letter.start()]):
        return (text[:letter.start()] + letter.group("lead") + heading(letter.group("letter"))
                + text[letter.end():]), made + 1
    letter = ADDED_STANZA_AFTER_A_SENTENCE.search(text)
    if letter and not re.search(ADDED_STANZA, text[:letter.start()]):
        # After the title's sentence, where the source sets it.
        return text[:letter.start()] + " " + heading(letter.group("added")) + text[letter.end():], made + 1
    return text, made


def headings_set_as_words(version, key, text, letters=False, capitals=False, rows=HEADINGS_SET_AS_TEXT):
    """The text of an entry with the headings that its source sets as words
    made headings, and how many: where `letters` is true, the letters of
    the stanzas of an acrostic poem (stanza_letters_made_headings); where
    `capitals` is true (the Crampon), a
    paragraph in capitals that ends a verse after a paragraph of its words
    (a part's or a collection's title, the speaker of the Song of Songs), or
    that stands alone ahead of a chapter's first verse; the table's rows.
    A heading after a verse's last words heads the verse after
    (heading_tail)."""
    m = KEY.match(key)
    verse = int(m.group(3)) if m else None
    made = 0
    for abbreviation, row_key, words, kind in rows:
        if abbreviation == version and row_key == key:
            if text.count(words) != 1:
                raise SourceChanged("%s %s: the heading %r is not there once; the source has changed"
                                    % (version, key, words))
            text, made = text.replace(words, HEADING_KINDS[kind] % words), made + 1
    if letters:
        text, stanzas = stanza_letters_made_headings(key, verse, text, version)
        if stanzas:
            return text, made + stanzas
    paragraph = last_paragraph(text) if capitals and verse is not None else None
    if paragraph:
        start, end, words_before = paragraph
        if in_capitals(text[start:end]) and "<title" not in text[start:end] and (words_before or verse == 0):
            return text[:start] + "<title>%s</title>" % text[start:end] + text[end:], made + 1
    return text, made


# What the scan of a printed text got wrong, put right by the sense of the
# printed text: (version, SWORD key, the text as exported, the text as
# printed), each group in its version's order. The exported text must stand
# once in its entry, or the build stops: an archive or a package whose text
# has changed is noticed, not passed over. The digits glued to letters that
# are meant (ordinals, verse parts, reference forms, Strong numbers) stay;
# data/tests/test_module_words.py lists those of the Bibles, and finds no
# elided letter left alone nor paragraph of punctuation only in the French
# ones.
SCAN_FAULTS = [
    # Letters read as digits, digits read as letters, a letter for another.
    ("MAR", "Exodus 35:21", "apporta 1’offrande", "apporta l’offrande"),
    ("MAR", "I Samuel 9:9", '<transChange type="added">0r</transChange>',
     '<transChange type="added">Or</transChange>'),
    ("MAR", "I Samuel 11:13", "0n ne fera mourir", "On ne fera mourir"),
    ("MAR", "II Kings 19:18", "jeté qu feu", "jeté au feu"),
    ("MAR", "Psalms 136:17", "I1 a frappé", "Il a frappé"),
    ("MAR", "Jeremiah 39:18", "dit 1’Eternel.", "dit l’Eternel."),
    ("MAR", "Mark 1:15", "croyez à 1’Evangile", "croyez à l’Evangile"),
    ("MAR", "Acts 8:9", "ensorcelait le peup1e", "ensorcelait le peuple"),
    ("MAR", "I Corinthians 3:15", "Si 1’oeuvre", "Si l’oeuvre"),
    ("MAR", "Hebrews 10:7", "me voic1,", "me voici,"),
    ("MAR", "Hebrews 13:8", "aujourd’hu1,", "aujourd’hui,"),
    ("TDA", "Psalms 23:1", "STOUGHTON. 1860. 12m0.", "STOUGHTON. 1860. 12mo."),
    ("TDA", "Psalms 102:1", "Verse l0 (", "Verse 10 ("),
    ("TDA", "Psalms 130:1", "4 vols., 8yD., 1725", "4 vols., 8vo., 1725"),
    ("NAV", "LOVE", "→ 0F MAN FOR JESUS", "→ OF MAN FOR JESUS"),
    # The Scofield's note on "two of every sort", which it gives twice: the
    # copy at Genesis 6.19, where its words are and where it is read (see
    # NOTES_GIVEN_TWICE), lost a point, a word and a sentence's run ("Cf
    # Genesis 7:2." a paragraph of its own; "i.e, acceptable for sacrifice"),
    # which the whole copy at 7.9, left out, gives.
    ("SCO", "Genesis 6:19", '<div sID="gen109" type="x-p"/> Cf <reference osisRef="ge 7:2">Genesis 7:2</reference>.'
     '<div eID="gen109" type="x-p"/> <div sID="gen110" type="x-p"/> In addition',
     '<div sID="gen110" type="x-p"/> Cf. <reference osisRef="ge 7:2">Genesis 7:2</reference>. In addition'),
    ("SCO", "Genesis 6:19", "clean beasts, i.e, acceptable", "clean beasts, i.e. beasts acceptable"),
    # Nave's references that its module reads wrong: "Titus 2Co 8:16" (the
    # man, then Second Corinthians) as Titus 2 and Colossians 8.16, "Wisdom
    # 2Ch 1:12" as Wisdom 2; and three that name no verse of the King James
    # Version, left as text ("Ex 3:19,29", "Mr 2:9-12; 18:42,43", "1Ch
    # 22:3,5,6,27,30"), whose meaning the dictionary does not tell.
    ("NAV", "CORINTH",
     '<ref osisRef="Titus.2">Titus 2</ref><ref osisRef="Col.8.16">Co 8:16</ref>,<ref osisRef="Col.8.17">17</ref>; '
     '<ref osisRef="Col.12.18">12:18</ref>',
     'Titus <ref osisRef="2Cor.8.16">2Co 8:16</ref>,<ref osisRef="2Cor.8.17">17</ref>; '
     '<ref osisRef="2Cor.12.18">12:18</ref>'),
    ("NAV", "DILIGENCE", '<ref osisRef="Titus.2">Titus 2</ref><ref osisRef="Col.8.22">Co 8:22</ref>',
     'Titus <ref osisRef="2Cor.8.22">2Co 8:22</ref>'),
    ("NAV", "MINISTER, CHRISTIAN",
     '<ref osisRef="Titus.2">Titus 2</ref><ref osisRef="Col.8.19">Co 8:19</ref>,<ref osisRef="Col.8.23">23</ref>',
     'Titus <ref osisRef="2Cor.8.19">2Co 8:19</ref>,<ref osisRef="2Cor.8.23">23</ref>'),
    ("NAV", "MINISTER, CHRISTIAN",
     '<ref osisRef="Titus.2">Titus 2</ref><ref osisRef="Col.8.16">Co 8:16</ref>,<ref osisRef="Col.8.17">17</ref>',
     'Titus <ref osisRef="2Cor.8.16">2Co 8:16</ref>,<ref osisRef="2Cor.8.17">17</ref>'),
    ("NAV", "GIFTS FROM GOD", '<ref osisRef="Wis.2">Wisdom 2</ref>Ch 1:12',
     'Wisdom <ref osisRef="2Chr.1.12">2Ch 1:12</ref>'),
    ("NAV", "MIRACLES", '<ref osisRef="Exod.3.29">29</ref>', "29"),
    ("NAV", "MIRACLES", '<ref osisRef="Mark.18.42">18:42</ref>,<ref osisRef="Mark.18.43">43</ref>', "18:42,43"),
    ("NAV", "MUSIC", '<ref osisRef="1Chr.22.27">27</ref>,<ref osisRef="1Chr.22.30">30</ref>', "27,30"),
    # Elisions whose apostrophe was lost (or moved onto the next word), the
    # letter left standing alone before its word; written with the apostrophe
    # the Martin uses elsewhere.
    ("MAR", "Genesis 30:1", "qu elle", "qu’elle"),
    ("MAR", "Genesis 43:18", "qu il", "qu’il"),
    ("MAR", "Leviticus 13:4", "poil n est", "poil n’est"),
    ("MAR", "Leviticus 13:37", "qu il", "qu’il"),
    ("MAR", "Numbers 3:43", "qu ils", "qu’ils"),
    ("MAR", "Numbers 7:73", "d argent", "d’argent"),
    ("MAR", "Numbers 8:9", "d assignation", "d’assignation"),
    ("MAR", "Numbers 14:16", "qu il", "qu’il"),
    ("MAR", "Numbers 14:22", "j ai", "j’ai"),
    ("MAR", "Numbers 14:22", "n ont", "n’ont"),
    ("MAR", "Numbers 21:5", "n y", "n’y"),
    ("MAR", "Numbers 27:3", "n était", "n’était"),
    ("MAR", "Deuteronomy 5:28", "qu ils", "qu’ils"),
    ("MAR", "Deuteronomy 12:28", "qu il", "qu’il"),
    ("MAR", "Joshua 15:7", "d Adummim", "d’Adummim"),
    ("MAR", "Joshua 17:18", "qu ils", "qu’ils"),
    ("MAR", "Judges 2:20", "n ont", "n’ont"),
    ("MAR", "Judges 14:18", "Qu y", "Qu’y"),
    ("MAR", "I Samuel 3:12", "j ai", "j’ai"),
    ("MAR", "I Samuel 6:18", "d or", "d’or"),
    ("MAR", "I Samuel 9:1", "d Abiël", "d’Abiël"),
    ("MAR", "I Samuel 21:8", "n ai", "n’ai"),
    ("MAR", "II Samuel 19:8", "s enfuit", "s’enfuit"),
    ("MAR", "II Samuel 23:19", "n égala", "n’égala"),
    ("MAR", "I Kings 22:27", "d eau", "d’eau"),
    ("MAR", "II Kings 5:20", "d Elisée", "d’Elisée"),
    ("MAR", "II Kings 19:26", "qu elle", "qu’elle"),
    ("MAR", "II Kings 20:9", "qu il", "qu’il"),
    ("MAR", "II Kings 21:7", "d Israël", "d’Israël"),
    ("MAR", "II Kings 24:7", "d Egypte", "d’Egypte"),
    ("MAR", "I Chronicles 28:1", "qu il", "qu’il"),
    ("MAR", "Nehemiah 11:12", "d Amtsi", "d’Amtsi"),
    ("MAR", "Esther 9:26", "qu ils", "qu’ils"),
    ("MAR", "Psalms 78:53", "qu ils", "qu’ils"),
    ("MAR", "Psalms 119:54", "j ai", "j’ai"),
    ("MAR", "Psalms 119:78", "qu ils", "qu’ils"),
    ("MAR", "Psalms 142:5", "n y", "n’y"),
    ("MAR", "Isaiah 43:10", "n y", "n’y"),
    ("MAR", "Hosea 5:1", "c est", "c’est"),
    ("MAR", "Hosea 13:4", "d Egypte", "d’Egypte"),
    ("MAR", "Zephaniah 2:15", "d elle", "d’elle"),
    ("MAR", "Matthew 27:22", "qu ’il", "qu’il"),
    ("MAR", "Mark 4:22", "n ’y", "n’y"),
    ("MAR", "Luke 10:16", "m a", "m’a"),
    ("MAR", "Acts 11:6", "j y", "j’y"),
    ("MAR", "I Peter 4:12", "s il", "s’il"),
    # An apostrophe that lost its letter or left its place, a capital inside
    # a word, two words run into one, a sign that French does not write; each
    # in the reading that the sense, the Martin's own wording elsewhere and
    # the Darby and the Crampon at the same place give. A book's heading
    # stands twice in its entry, as the name in the book's table of contents
    # and as the heading: the heading is the one shown.
    ("MAR", "Exodus 14:15", "qu’ils mArchent", "qu’ils marchent"),
    ("MAR", "Exodus 18:20", "auront à mArcher", "auront à marcher"),
    ("MAR", "Exodus 21:19", "et mArche dehors", "et marche dehors"),
    ("MAR", "Exodus 23:23", "mon Ange mArchera", "mon Ange marchera"),
    ("MAR", "Numbers 26:16", "deHéri", "de Héri"),
    ("MAR", "Joshua 0:0", "Livre deJosué</title>", "Livre de Josué</title>"),
    ("MAR", "Ruth 2:17", "ce quelle avait", "ce qu’elle avait"),
    ("MAR", "I Kings 0:0", "Livre DesRois</title>", "Livre Des Rois</title>"),
    ("MAR", "I Kings 7:39", "vers l’µOrient", "vers l’Orient"),
    ("MAR", "I Kings 22:22", "l’Eternel</transChange>dit", "l’Eternel</transChange> dit"),
    ("MAR", "II Kings 0:0", "Livre DesRois</title>", "Livre Des Rois</title>"),
    ("MAR", "II Kings 2:24", "Elisée</transChange>regarda", "Elisée</transChange> regarda"),
    ("MAR", "II Kings 25:23", "savoir</transChange>Ismaël", "savoir</transChange> Ismaël"),
    ("MAR", "I Chronicles 5:8", "jusqu’à Necò et", "jusqu’à Nébo et"),
    ("MAR", "I Chronicles 8:12", "bâtit Onò,", "bâtit Ono,"),
    ("MAR", "I Chronicles 24:24", "enfants de ’Huziël", "enfants de Huziël"),
    ("MAR", "Psalms 95:3", 'Fort<transChange type="added">et', 'Fort <transChange type="added">et'),
    ("MAR", "Isaiah 46:8", "vous</transChange>transgresseurs", "vous</transChange> transgresseurs"),
    ("MAR", "Jeremiah 22:11", "lieu, iI n’y", "lieu, il n’y"),
    ("MAR", "Ezekiel 48:11", "autres</transChange>Lévites", "autres</transChange> Lévites"),
    ("MAR", "Joel 0:0", "Livre e Joël le Prophète</title>", "Livre de Joël le Prophète</title>"),
    ("MAR", "Nahum 1:2", 'Le<transChange type="added">Dieu', 'Le <transChange type="added">Dieu'),
    ("MAR", "Zechariah 3:1", "l’Ange de ’Eternel", "l’Ange de l’Eternel"),
    ("MAR", "Matthew 23:34", "et +vous les", "et vous les"),
    ("MAR", "Luke 0:0", "selonSaint Luc</title>", "selon Saint Luc</title>"),
    ("MAR", "Acts 27:1", "Légion</transChange>appelée", "Légion</transChange> appelée"),
    ("MAR", "I Corinthians 2:2", "et Jésus\x96Christ", "et Jésus-Christ"),
    ("MAR", "I Corinthians 15:9", "appelé ApÔtre", "appelé Apôtre"),
    ("MAR", "Colossians 4:7", "notre</transChange>Seigneur", "notre</transChange> Seigneur"),
    ("MAR", "Hebrews 9:5", "Chérubins de gLoire", "Chérubins de gloire"),
    ("MAR", "II Peter 2:7", "abominables parleur infâme", "abominables par leur infâme"),
    ("MAR", "Revelation of John 3:15", ";¨ô si tu", "; ô si tu"),
    # A word cut at the end of a line, its hyphen and the line's end left in
    # it: unlike the compounds the rule below closes up, these are one word
    # (or two without a hyphen: "dès que", "Fais venir").
    ("MAR", "II Kings 5:6", "dès- que", "dès que"),
    ("MAR", "Acts 12:7", "légère- ment", "légèrement"),
    ("MAR", "Acts 12:20", "Chambel- lan", "Chambellan"),
    ("MAR", "Acts 13:41", "quel- qu’un", "quelqu’un"),
    ("MAR", "Acts 17:31", "cer- taine", "certaine"),
    ("CRA", "II Chronicles 18:8", "Fais- venir", "Fais venir"),
    # A note's mark, alone in a paragraph that opens the chapter, whose note
    # the module does not carry.
    ("MAR", "John 5:0", ' *<div eID="gen1469" type="x-p"/>', '<div eID="gen1469" type="x-p"/>'),
    ("MAR", "John 6:0", ' *<div eID="gen1471" type="x-p"/>', '<div eID="gen1471" type="x-p"/>'),
]
# The French Bibles' misspelt, garbled and cut words and their single faults
# of punctuation, read one by one: a table of its own, for it is long.
SCAN_FAULTS += french_bible_faults.FAULTS

# The links of the sources that lead nowhere, read one by one: each is led
# to the place its words plainly mean, its printed words unchanged, or left
# as its words where the version it opens holds nothing that it means. The
# Scofield notes write a book for another ("Philemon 3:9" for Philippians,
# "Ecclesiastes 25:1" for Proverbs, "Daniel 14:20" for the Ezekiel that
# names Daniel), carry a book or a chapter on to the next reference
# ("10:1-28:31" of Acts read as Luke's; Zechariah 14, which the note
# recapitulates, read as 13) or mistype a number ("2 Samuel 27:8-17", the
# Davidic Covenant of 7:8-17; "Joshua 21:43-55" for 43-45; Isaiah's
# "43:8-1244:7" for 43:8-12 and 44:7, "Psalms 22:1-3 124:1-10" for Psalms 22
# and 24), write a list for another book (Habakkuk's "2:3,4,14,20" as
# Micah's, the letters of Revelation "2:1-3:22" as 1 Timothy's) or a passage
# as two verses ("4:1 to 11:1"); the Treasury of
# David's "Ps 3:4-3" quotes 3:4-5, its "Lu 7:47-8" is 47-48; the Darby's
# notes name the book before ("Ruth 4.4; 1 Samuel 9.15; 20.2"; "Exode 29.36
# et 30.10" read as Leviticus) or a verse the "Texte reçu" adds and the
# Darby lacks, whose words the note itself gives (left as text); the
# Reina-Valera numbers a word G11537, the ἐκ (G1537) of Matthew 23:25. Last,
# a sign that means nothing, left after a link: Nave's "See RULERS=", the
# Scofield's "John 12:12-19/".
LINK_FAULTS = [
    ("SCO", "II Samuel 1:10", 'osisRef="2sa 27:8-17"', 'osisRef="2sa 7:8-17"'),
    ("SCO", "Acts 1:4", '<reference osisRef="lu 10:1"> 10:1</reference>-<reference osisRef="lu 28:31">',
     '<reference osisRef="ac 10:1"> 10:1</reference>-<reference osisRef="ac 28:31">'),
    ("SCO", "Acts 2:14", 'osisRef="eze 37:21-18"', 'osisRef="eze 37:21-28"'),
    ("SCO", "Daniel 1:1", 'osisRef="da 14:20"', 'osisRef="eze 14:20"'),
    ("SCO", "Genesis 2:24", 'osisRef="Mt 19.51"', 'osisRef="Mt 19.5"'),
    ("SCO", "Isaiah 24:1", 'osisRef="Scofield:Is 4:23"', 'osisRef="Scofield:Jer 4:23"'),
    ("SCO", "Isaiah 42:9", 'osisRef="isa 43:8-isa 1244:7"', 'osisRef="isa 43:8-12 isa 44:7"'),
    ("SCO", "Revelation of John 1:9", 'osisRef="Rev 4:1 11:1"', 'osisRef="Rev 4:1-11:1"'),
    ("SCO", "Exodus 7:5", 'osisRef="isa 11:10-isa 1214:1"', 'osisRef="isa 11:10-12 isa 14:1"'),
    # Habakkuk's promises in Jehovah's answers to the prophet, "Micah 1:5;
    # 2:3,4,14,20" as printed, the book carried on from the "Micah 7:18"
    # quoted before them: Micah 1:5 is the transgression of Jacob.
    ("SCO", "Habakkuk 1:1", 'osisRef="mic 1:5"', 'osisRef="hab 1:5"'),
    ("SCO", "Habakkuk 1:1", 'osisRef="mic 2:3 mic 2:4 mic 2:14 mic 2:20"', 'osisRef="hab 2:3 hab 2:4 hab 2:14 hab 2:20"'),
    ("SCO", "Revelation of John 1:1", 'osisRef="1ti 2:1 1ti 3:22"', 'osisRef="re 2:1-re 3:22"'),
    ("SCO", "Zechariah 12:8", 'osisRef="ps 22:1-3 ps 124:1-10"', 'osisRef="ps 22:1-31 ps 24:1-10"'),
    ("SCO", "John 1:17", 'osisRef="phm 3:9"', 'osisRef="php 3:9"'),
    ("SCO", "Luke 2:25", 'osisRef="phm 3:6"', 'osisRef="php 3:6"'),
    ("SCO", "Joshua 1:3", 'osisRef="jos 21:43-55"', 'osisRef="jos 21:43-45"'),
    # The places that name James in the list of the note, in the order of
    # the books: after Acts 12:17, "Mark 15:13" (the crowd crying "Crucify
    # him") is Acts 15:13, James speaking at the council, and the "21:18"
    # after it, James at Jerusalem, Acts too.
    ("SCO", "Matthew 4:21", 'osisRef="mr 15:13"', 'osisRef="ac 15:13"'),
    ("SCO", "Matthew 4:21", 'osisRef="mr 21:18"', 'osisRef="ac 21:18"'),
    ("SCO", "Matthew 8:2", 'osisRef="mt 22:43-35"', 'osisRef="mt 22:43-45"'),
    # The note on 22:15, "In the different classes, vs. 15-40".
    ("SCO", "Matthew 22:15", 'osisRef="mt 23:15-40"', 'osisRef="mt 22:15-40"'),
    ("SCO", "Matthew 24:3", 'osisRef="phm 4:5"', 'osisRef="php 4:5"'),
    # "in Micah 5:8-24 the remnant": the chapter has 15 verses; the verse
    # it names first.
    ("SCO", "Micah 5:1", 'osisRef="mic 5:8-24"', 'osisRef="mic 5:8"'),
    ("SCO", "Numbers 6:2", 'osisRef="phm 3:1 phm 3:3"', 'osisRef="php 3:1 php 3:3"'),
    ("SCO", "Numbers 6:2", 'osisRef="phm 4:4 phm 4:10"', 'osisRef="php 4:4 php 4:10"'),
    ("SCO", "Proverbs 1:7", 'osisRef="ec 25:1"', 'osisRef="pr 25:1"'),
    # "Ro 5: 2,15-21; 11:5,6" run together as "2111:5,6", read as 1 John.
    ("SCO", "Romans 5:21", 'osisRef="1jo 2111:5 1jo 2111:6"', 'osisRef="ro 11:5 ro 11:6"'),
    # "Cf. Isaiah 24:17-23; [vs.] 21,23 fix the time as the day of the
    # LORD": Isaiah's "in that day" and "when the LORD of hosts shall reign".
    ("SCO", "Zechariah 9:11", 'osisRef="zec 9:21 zec 9:23"', 'osisRef="isa 24:21 isa 24:23"'),
    ("SCO", "Zechariah 12:8", '<reference osisRef="zec 13:2">', '<reference osisRef="zec 14:2">'),
    ("SCO", "Zechariah 12:8", '<reference osisRef="zec 13:3">', '<reference osisRef="zec 14:3">'),
    ("SCO", "Zechariah 12:8", '<reference osisRef="zec 13:4-8">', '<reference osisRef="zec 14:4-8">'),
    ("SCO", "Zechariah 12:8", '<reference osisRef="zec 13:9-21">', '<reference osisRef="zec 14:9-21">'),
    ("SCO", "Luke 19:27", "John 12:12-19</reference>/", "John 12:12-19</reference>"),
    # "Remnant" (Isaiah 1:9, "Except the LORD of hosts had left unto us a very
    # small remnant"), its osisRef 1:19; the Palestinian Covenant of "Deu
    # 28.-30:1-10", Deuteronomy 28 to 30:10, and the application "made in
    # Heb. 6:3-11", whose books stand outside the links and which the
    # source read as Genesis and Exodus; "quotations from Isa. 53. and 6",
    # the chapters; Romans 5's "Grace (in salvation). Ro 5: 2,15-21; 11:5,6;
    # 3:24", read as 1 John with the reference before.
    ("SCO", "Matthew 24:3", '<reference osisRef="Isa 1:19">Isa 1:9</reference>',
     '<reference osisRef="Isa 1:9">Isa 1:9</reference>'),
    ("SCO", "Genesis 8:21", '(Deu 28.-<reference osisRef="ge 30:1-10"> 30:1-10</reference>)',
     '(<reference osisRef="de 28:1-de 30:10">Deu 28.- 30:1-10</reference>)'),
    ("SCO", "Numbers 13:23", 'in Heb. <reference osisRef="ex 6:3-11"> 6:3-11</reference>',
     'in <reference osisRef="heb 6:3-11">Heb.  6:3-11</reference>'),
    ("SCO", "Isaiah 40:1", '<reference osisRef="Isa 53:6">Isa. 53. and 6</reference>',
     '<reference osisRef="Isa 53 Isa 6">Isa. 53. and 6</reference>'),
    ("SCO", "Romans 5:21", 'osisRef="1jo 3:24"', 'osisRef="ro 3:24"'),
    # The note on 14:1, "The important gift is that of prophecy": 14:1,
    # "rather that ye may prophesy", not the greeting of 1:1.
    ("SCO", "I Corinthians 14:1", 'osisRef="1co 1:1"', 'osisRef="1co 14:1"'),
    # Links to a note of the Scofield itself ("See Scofield …") that name a
    # verse where it has none, a verse beside the note they mean or its book
    # misprinted: each to the verse of the note. Deuteronomy's introduction
    # on the national restoration that the covenant promises, "De 15:18":
    # the note on the covenant of Genesis 15:18 ("Israel is now in the third
    # dispersion, from which she will be restored"); Deuteronomy 15 has no
    # note but on "redeemed" (15:15).
    ("SCO", "Deuteronomy 1:2", 'osisRef="Scofield:De 15:18"', 'osisRef="Scofield:Ge 15:18"'),
    # Numbers 20:8, the rock spoken to, "See Exodus 17:5. (See Scofield
    # "Exodus 17:5")": the verse, then the note on the rock smitten in
    # Horeb, "The rock (Christ)", at 17:6, "thou shalt smite the rock";
    # 17:5 is Moses bidden to take his rod.
    ("SCO", "Numbers 20:8", 'See <reference osisRef="ex 17:5">Exodus 17:5</reference>. <hi type="italic">(See '
     'Scofield "<reference osisRef="Scofield:Ex 17:5">', 'See <reference osisRef="ex 17:5">Exodus 17:5</reference>. '
     '<hi type="italic">(See Scofield "<reference osisRef="Scofield:Ex 17:6">'),
    # Psalm 16:9's 'See "Davidic Covenant," (See Scofield "2 Samuel 7:14")':
    # the note "The Davidic Covenant" (2 Samuel 7:8-17) at 7:16, which
    # every other link to it names; 7:14 has no note.
    ("SCO", "Psalms 16:9", 'osisRef="Scofield:2Sa 7:14"', 'osisRef="Scofield:2Sa 7:16"'),
    # Revelation 18:2's Babylon used in a symbolic sense, "(See Scofield
    # "Isaiah 13:2")), note 2": the second note of Isaiah 13:1, "The burden
    # of Babylon", on the name used symbolically; 13:2 has no note.
    ("SCO", "Revelation of John 18:2", 'osisRef="Scofield:Isa 13:2"', 'osisRef="Scofield:Isa 13:1"'),
    ("TDA", "Psalms 127:1", 'osisRef="Ps.3.4-Ps.3.3"', 'osisRef="Ps.3.4-Ps.3.5"'),
    # Chapters read as a chapter and its verse: the psalms whose titles name
    # Neginoth as Psalm 61's does, "Psalms 4, 6, 54, and 55", the numbers
    # after the link with it; "Ps. 22-24", the Passion psalm and the two
    # that follow it. (Verses listed after a chapter and read as chapters of
    # their own, "Ezekiel 5:6, 7, 8, 14, 15", are read by rule: see
    # references_as_printed.) The numbers of Spurgeon's sermons ("No.
    # 1,005") read as Numbers 1:5 are no reference: left as text.
    ("TDA", "Psalms 61:1", '<reference osisRef="Ps.4.6">Psalms 4, 6</reference>, 54, and 55',
     '<reference osisRef="Ps.4 Ps.6 Ps.54 Ps.55">Psalms 4, 6, 54, and 55</reference>'),
    ("TDA", "Psalms 110:1", '<reference osisRef="Ps.22.24">Ps. 22-24</reference>',
     '<reference osisRef="Ps.22-Ps.24">Ps. 22-24</reference>'),
    ("TDA", "Psalms 104:1", '<reference osisRef="Num.1.5">No. 1,005</reference>', "No. 1,005"),
    # Two passages of which the link held the first, the second read as the
    # end of a range and its verses left after it: "Zec 7:3-5 8:19" (the
    # fasts), "Le 14:5-7 14:49-53" (the birds of the cleansing); and
    # Samson's "Let me die with the Philistines", Judges 16:30, printed
    # "Jude 1:21:30".
    ("TDA", "Psalms 74:1", '<reference osisRef="Zech.7.3-Zech.5.8">Zec 7:3-5 8</reference>:19',
     '<reference osisRef="Zech.7.3-Zech.7.5 Zech.8.19">Zec 7:3-5 8:19</reference>'),
    ("TDA", "Psalms 104:1", '<reference osisRef="Lev.14.5-Lev.7.14">Le 14:5-7 14</reference>:49-53',
     '<reference osisRef="Lev.14.5-Lev.14.7 Lev.14.49-Lev.14.53">Le 14:5-7 14:49-53</reference>'),
    ("TDA", "Psalms 119:1", '<reference osisRef="Jude.1.21">Jude 1:21</reference>:30',
     '<reference osisRef="Judg.16.30">Jude 1:21:30</reference>'),
    # Of the same page's garbled references, which the rule reads as the
    # chapter and verse that end them: "So said Gideon (Jude 1:5:17): 'As ye
    # see me do, so do ye'", Judges 7:17, "Look on me, and do likewise".
    ("TDA", "Psalms 119:1", '<reference osisRef="Jude.1.5">Jude 1:5</reference>:<reference osisRef="Jude.1.17">17'
     '</reference>', '<reference osisRef="Judg.7.17">Jude 1:5:17</reference>'),
    ("TDA", "Psalms 141:1", '<reference osisRef="Num.1.49">No. 1,049</reference>', "No. 1,049"),
    ("TDA", "Psalms 130:1", 'osisRef="Luke.7.47-Luke.7.8"', 'osisRef="Luke.7.47-Luke.7.48"'),
    ("DBY", "II Samuel 7:27", 'osisRef="Ruth.20.2"', 'osisRef="1Sam.20.2"'),
    ("DBY", "Leviticus 8:15", 'osisRef="Lev.30.10"', 'osisRef="Exod.30.10"'),
    # The Darby's references that name no book, of the book named before
    # them in the note, which the source read as the note's own book, the
    # first one the note names or its first reference: "comp. Daniel 7. 13 ;
    # et aussi 10. 5-6" (the man clothed in linen), "Comp. Josué 3. 16 ; 18.
    # 18" (the Araba), "Deutéronome 17. 2 ; 26. 13" (transgress), "Deutéronome
    # 4. 24 et 9. 3" (a consuming fire), "Lévitique 4. 6, 17 ; 5. 9",
    # "Hébreux 1. 7 et 8. 2" (ministers), "Éphésiens 3. 2-11 ; 5. 32"
    # (the mystery), "Colossiens 1. 25-27 ; 2. 2-3"; and, in a psalm's
    # notes, the psalms "116. 13" (the cup of salvation, "les saluts") and
    # "14. 7", which 53 repeats.
    ("DBY", "Revelation of John 1:13", '<reference osisRef="Rev.10.5-Rev.10.6">10. 5-6</reference>',
     '<reference osisRef="Dan.10.5-Dan.10.6">10. 5-6</reference>'),
    ("DBY", "Deuteronomy 1:1", '<reference osisRef="Deut.18.18">18. 18</reference>',
     '<reference osisRef="Josh.18.18">18. 18</reference>'),
    ("DBY", "Job 34:37", '<reference osisRef="Job.26.13">26. 13</reference>',
     '<reference osisRef="Deut.26.13">26. 13</reference>'),
    ("DBY", "Hebrews 12:29", '<reference osisRef="Heb.9.3">9. 3</reference>',
     '<reference osisRef="Deut.9.3">9. 3</reference>'),
    ("DBY", "Leviticus 8:11", '<reference osisRef="Exod.5.9">5. 9</reference>',
     '<reference osisRef="Lev.5.9">5. 9</reference>'),
    ("DBY", "Romans 15:16", '<reference osisRef="Rom.13.6">8. 2</reference>',
     '<reference osisRef="Heb.8.2">8. 2</reference>'),
    ("DBY", "Romans 16:25", '<reference osisRef="1Cor.5.32">5. 32</reference>',
     '<reference osisRef="Eph.5.32">5. 32</reference>'),
    ("DBY", "Romans 16:25", '<reference osisRef="1Cor.2.2-1Cor.2.3">2. 2-3</reference>',
     '<reference osisRef="Col.2.2-Col.2.3">2. 2-3</reference>'),
    ("DBY", "Psalms 53:7", '<reference osisRef="Ps.42.6">116. 13</reference>',
     '<reference osisRef="Ps.116.13">116. 13</reference>'),
    ("DBY", "Psalms 53:7", '<reference osisRef="Ps.42.6">14. 7</reference>',
     '<reference osisRef="Ps.14.7">14. 7</reference>'),
    ("DBY", "Acts 8:36", '<reference osisRef="Acts.8.37">v. 37</reference>', "v. 37"),
    ("DBY", "Acts 15:33", '<reference osisRef="Acts.15.34">v. 34</reference>', "v. 34"),
    ("DBY", "Matthew 23:13", '<reference osisRef="Matt.23.14">v. 14</reference>', "v. 14"),
    ("RVA", "Matthew 23:25", 'lemma="strong:G11537"', 'lemma="strong:G1537"'),
    ("NAV", "HOME", "FAMILY</ref>=", "FAMILY</ref>"),
    ("NAV", "REVERENCE", "RULERS</ref>=", "RULERS</ref>"),
    # Brackets around links that lost their other half, which a page shows
    # as a sign after or before a link that pairs with nothing ("the four
    # kingdoms Daniel 8:22,23)"): the Scofield's text lost the opening
    # bracket ahead of the references it sets in brackets (15 times) or
    # doubled the closing one (twice); the Treasury of David lost a closing one,
    # doubled another or broke a paragraph inside the brackets. Each gets
    # its other half where the sentence opens or closes the brackets, or
    # loses the one doubled. The Scofield's Darius and Artaxerxes decrees
    # are Ezra's ("Ezekiel 6:3-8" as printed), where their links lead.
    ("SCO", "I Corinthians 1:7",
     'trans. "brightness" <reference osisRef="2th 2:8">2\u00a0Thessalonians 2:8</reference>',
     'trans. "brightness" (<reference osisRef="2th 2:8">2\u00a0Thessalonians 2:8</reference>'),
    ("SCO", "I Corinthians 14:1", "1\u00a0Corinthians 1:1</reference>))", "1\u00a0Corinthians 1:1</reference>)"),
    ("SCO", "Acts 2:4", 'insult <reference osisRef="heb 10:29">Hebrews 10:29,</reference>',
     'insult (<reference osisRef="heb 10:29">Hebrews 10:29,</reference>'),
    ("SCO", "Daniel 8:9", 'kingdoms <reference osisRef="da 8:22 da 8:23">Daniel 8:22,23</reference>',
     'kingdoms (<reference osisRef="da 8:22 da 8:23">Daniel 8:22,23</reference>'),
    ("SCO", "Daniel 9:25", 'Darius <reference osisRef="eze 6:3-8">Ezekiel 6:3-8</reference>',
     'Darius (<reference osisRef="ezr 6:3-8">Ezekiel 6:3-8</reference>'),
    ("SCO", "Daniel 9:25", 'year. <reference osisRef="eze 7:7">Ezekiel 7:7</reference>',
     'year. (<reference osisRef="ezr 7:7">Ezekiel 7:7</reference>'),
    ("SCO", "Genesis 15:2", 'husband <reference osisRef="ge 24:9 ge 24:10 ge 24:12">Genesis 24:9,10,12</reference>',
     'husband (<reference osisRef="ge 24:9 ge 24:10 ge 24:12">Genesis 24:9,10,12</reference>'),
    ("SCO", "Genesis 15:2", 'believer <reference osisRef="joh 13:13">John 13:13</reference>',
     'believer (<reference osisRef="joh 13:13">John 13:13</reference>'),
    ("SCO", "Genesis 21:33", 'age <reference osisRef="le 25:32">Leviticus 25:32,</reference>',
     'age (<reference osisRef="le 25:32">Leviticus 25:32,</reference>'),
    ("SCO", "Genesis 21:33", 'God, <reference osisRef="ps 90:2">Psalms 90:2</reference>',
     'God, (<reference osisRef="ps 90:2">Psalms 90:2</reference>'),
    ("SCO", "Genesis 46:26", 'house of Jacob" <reference osisRef="ge 46:27">Genesis 46:27</reference>',
     'house of Jacob" (<reference osisRef="ge 46:27">Genesis 46:27</reference>'),
    ("SCO", "Habakkuk 1:1", 'dispersion <reference osisRef="hab 1:5">Habakkuk 1:5</reference>',
     'dispersion (<reference osisRef="hab 1:5">Habakkuk 1:5</reference>'),
    ("SCO", "Habakkuk 2:3", '"vision" <reference osisRef="hab 2:2-20">Habakkuk 2:2-20</reference>',
     '"vision" (<reference osisRef="hab 2:2-20">Habakkuk 2:2-20</reference>'),
    ("SCO", "Hebrews 1:4", 'human form. <reference osisRef="ge 19:1">Genesis 19:1</reference>',
     'human form. (<reference osisRef="ge 19:1">Genesis 19:1</reference>'),
    ("SCO", "John 17:2", "John 17:8,14</reference>))", "John 17:8,14</reference>)"),
    ("SCO", "Leviticus 16:5", 'high priest <reference osisRef="heb 1:3">Hebrews 1:3</reference>',
     'high priest (<reference osisRef="heb 1:3">Hebrews 1:3</reference>'),
    ("SCO", "Matthew 21:44", "crushed together i.e. the Jews", "crushed together [i.e. the Jews"),
    ("TDA", "Psalms 4:1",
     '<reference osisRef="Ps.3.5">5</reference>); <reference osisRef="Ps.92.2">Psalm 92:2</reference>',
     '<reference osisRef="Ps.3.5">5</reference>; <reference osisRef="Ps.92.2">Psalm 92:2</reference>'),
    ("TDA", "Psalms 16:1", 'Ezra 3:12</reference>; "They', 'Ezra 3:12</reference>); "They'),
    ("TDA", "Psalms 100:1", 'hrwt <hi type="italic">the word used in', 'hrwt [<hi type="italic">the word used in'),
    ("TDA", "Psalms 119:1", '(see <div eID="gen19902" type="x-p"/> <div sID="gen19903" type="x-p"/> <reference '
     'osisRef="Ps.119.87-Ps.119.88">Psalms 119:87-88</reference>',
     '(see <reference osisRef="Ps.119.87-Ps.119.88">Psalms 119:87-88</reference>'),
    # A Hebrew word set in a font of its own, whose letters a page shows as
    # signs and Latin letters ("Caterpillar. (>lyox), chasil"): the words
    # after it give it in letters.
    ("TDA", "Psalms 78:1", '<hi type="italic">Caterpillar.</hi> (&gt;lyox), <hi type="italic">chasil,</hi>',
     '<hi type="italic">Caterpillar.</hi> <hi type="italic">chasil,</hi>'),
]
SCAN_FAULTS += LINK_FAULTS

# What the scan left all over a text, put right wherever it stands by a rule
# that is certain for the versions named: (versions, an example as it is
# wrong, the example put right, a regular expression and what replaces what
# it finds: a template, or a function of the match). A rule looks at the text
# only, never inside markup or an entity ("&lt;"), but markup may stand
# between the characters it looks at ("d’ <transChange>aucun</transChange>",
# "n’<transChange>est</transChange>- ce"). data/tests/test_module_words.py
# scans every chapter of the three French Bibles for each of these faults.
BETWEEN = r"(?:<[^>]*>)*"
LETTER = r"[^\W\d_]"
# A mark that joins two words (a hyphen, an elision's apostrophe) after a
# letter, then blanks, with or without markup, before the next word's letter.
JOINED = r"(?P<mark>%s%s%%s)(?P<gap>(?:<[^>]*>)*\s(?:\s|<[^>]*>)*)(?=%s)" % (LETTER, BETWEEN, LETTER)


def without_blanks(gap):
    """The markup of `gap` without the blanks around it."""
    return re.sub(r"(<[^>]*>)|\s+", lambda blank: blank.group(1) or "", gap)


def closed_up(m):
    """The two words of a JOINED match without the blanks between them; the
    markup between them stays."""
    return m.group("mark") + re.sub(r"(<[^>]*>)|\s+", lambda blank: blank.group(1) or "", m.group("gap"))


SCAN_RULES = [
    # A compound cut at a line's end kept the space after its hyphen:
    # "Jésus- Christ", "c’est-à- dire", "dis- je", "anéantira- t-elle" (391 in
    # the Martin, which joins every such pair with a hyphen elsewhere; the
    # words cut inside, and the Crampon's one, "Fais- venir", are rows above).
    (("MAR",), "Jésus- Christ", "Jésus-Christ", JOINED % "-", closed_up),
    # A blank inside parentheses: "( je parle en homme.)", "David ; )".
    (("MAR", "CRA"), "( je parle", "(je parle", r"\(\s+", "("),
    (("MAR", "CRA"), "David ; )", "David ;)", r"(?<=\S)\s+\)", ")"),
    # An elision followed by a blank: "d’ aucun homme", "m’ as", "qu’ Isaac".
    # (The Darby has none of these faults: the thin space it sets after an
    # elision or inside parentheses carries the Strong number of a word of the
    # original that has no French word, which the conversion puts on what
    # stands beside it: see LONE_NUMBER.)
    (("MAR", "CRA"), "d’ aucun", "d’aucun", JOINED % "['’]", closed_up),
    # No space before ; : ! ? after a word: "perdition; et", all 2 Peter's,
    # some 150 more of the Martin's and 11 of the Crampon's. Each takes the
    # space its text sets there everywhere else.
    (("MAR",), "perdition; et", "perdition\u202f; et",
     r"(?<=%s)(?P<markup>%s)(?=[;:!?])" % (LETTER, BETWEEN), "\\g<markup>\u202f"),
    (("CRA",), "recensés: quarante", "recensés\u00a0: quarante",
     r"(?<=%s)(?P<markup>%s)(?=[;:!?])" % (LETTER, BETWEEN), "\\g<markup>\u00a0"),
    # Words in brackets: the Martin's 2 Peter marks so the words that the
    # translator added, which every other book of it marks as added words.
    (("MAR",), "leurs [sectes] de", 'leurs <transChange type="added">sectes</transChange> de',
     r"\[(?P<words>[^\[\]<>]+)\]", '<transChange type="added">\\g<words></transChange>'),
    # The Martin's and the Crampon's punctuation, which the print sets as
    # everywhere else in them (the Darby's blanks before its signs come from
    # its Strong links that hold no word, not from its text). A blank before
    # a comma or a period (23 in the Martin, 5 in the Crampon; an ellipsis
    # keeps its own): "hospitalier , propre".
    (("MAR", "CRA"), "hospitalier , propre", "hospitalier, propre",
     r"(?<=%s)(?P<gap>(?:<[^>]*>)*\s(?:\s|<[^>]*>)*)(?=[,.](?!\.))" % LETTER, lambda m: without_blanks(m.group("gap"))),
    # A comma before another sign, where the print sets that one alone (9 in
    # the Martin, 3 in the Crampon): "satan, ; car", "père, : J’ai",
    # "Dan,, qui", "Jérémie,."; the other doubled signs are rows.
    (("MAR", "CRA"), "satan, ; car", "satan ; car", r",\s*(?=[;:!?])", " "),
    (("MAR", "CRA"), "Dan,, qui", "Dan, qui", r",\s*(?=[,.](?!\.))", ""),
    # No blank after a comma, ; : ! or ? before the next word (12 in the
    # Martin, 5 in the Crampon): "prison ;ainsi", "condamnation,mais",
    # "Ecoute,ô". The blank goes after the markup that closes.
    (("MAR", "CRA"), "condamnation,mais", "condamnation, mais",
     r"(?P<sign>[,;:!?])(?P<closing>(?:</[^>]*>)*)(?=(?:<[^>]*>)*%s)" % LETTER, "\\g<sign>\\g<closing> "),
    # Stars that no printed page shows. The Darby's source opens some
    # paragraphs with one, two or three ("*La vingt-troisième année", 2 Kings
    # 13.1; "**Écoutez-moi", Isaiah 49.1; "***Après cela", Job 3.1): the marks
    # of the groups of paragraphs that its module added ("Add clusters marks",
    # says its history), a section, a larger part of a book. They open a
    # paragraph, which the source opens there too but for one (Psalm 73.21,
    # a line of verse): the stars go, and a paragraph opens where they stood
    # at a verse's start. The Crampon's set the editor's words apart, within
    # parentheses ("(* La Vulgate ajoute : … *)", 2 Samuel 13.21) or around a
    # paragraph ("*** Voir le texte de l'édit, fragment IV … ***", Esther 3):
    # the words stay, in their parentheses or their paragraph.
    (("DBY", "CRA"), '<l sID="g1"/> ***Après cela', '<div sID="star" type="x-p"/><l sID="g1"/> Après cela',
     r'(?P<lead>(?P<start>^)(?:\s|<[^>]*>)*|<div sID="[^"]*" type="x-p"/>(?:\s|<[^>]*>)*|\()\*+\s*',
     lambda m: ('<div sID="star" type="x-p"/>' if m.group("start") is not None else "") + m.group("lead")),
    (("DBY", "CRA"), "premier né. *) —", "premier né.) —",
     r"\s*\*+(?=\)|(?:\s|<\w[^>]*/>)*$)", ""),
    # Nave's links run into the words beside them, where its source lost a
    # blank: the blank that ends an entry's name in a link goes with the
    # name ("See BRASS (copper)", 13), a word glued to a link gets its
    # blank ("See SYMBOLS").
    (("NAV",), 'See <ref target="Nave:BRASS ">BRASS </ref>(copper)',
     'See <ref target="Nave:BRASS ">BRASS</ref> (copper)',
     r"(?P<blank>\s+)</ref>(?=[^\s<])", "</ref>\\g<blank>"),
    (("NAV",), 'See<ref target="Nave:SYMBOLS">', 'See <ref target="Nave:SYMBOLS">',
     r"(?P<word>%s)(?P<link><ref\b[^>]*>)" % LETTER, "\\g<word> \\g<link>"),
    # A name before a reference to a book whose name begins with its number,
    # which Nave's source read as one reference: "A son of Zechariah, 1Ch
    # 27:21" as a link to Zechariah 1 ("Zechariah 1") followed by "Ch
    # 27:21" (49 of them). The name is words, the reference a link.
    (("NAV",), 'of <ref osisRef="Zech.1">Zechariah 1</ref>Ch 27:21 <lb/>',
     "of Zechariah <reference>1Ch 27:21</reference> <lb/>",
     r'<ref osisRef="[^"]*">(?P<name>[^<]*?) (?P<number>[1-3])</ref>(?P<book>[A-Z][a-z]{1,3}) ?'
     r"(?P<place>\d+:\d+(?:[-,]\d+)*)",
     lambda m: ("%s <reference>%s%s %s</reference>" % (m.group("name"), m.group("number"), m.group("book"),
                                                       m.group("place"))
                if book_code(m.group("number") + m.group("book")) else m.group(0))),
    # A book of one chapter, whose source linked "Jude 1" alone, the
    # verses after it outside the link ("Jude 1:7" led to Jude 1, "Phm
    # 1:10-18" to Philemon 1.1, 246 of them): the reference is the printed
    # words, with the verses after them; the link of "2Jo 1" without verses
    # (the epistle itself) leads to its chapter.
    (("NAV",), '<ref osisRef="Jude.1.1">Jude 1</ref>:7; ', "<reference>Jude 1:7</reference>; ",
     r'<ref osisRef="[^"]*">(?P<words>(?P<book>[1-3]?[A-Z][a-z]+)\s+1)</ref>'
     r"(?P<verses>:\d+(?:[-,]\d+)*)?",
     lambda m: ("<reference>%s%s</reference>" % (m.group("words"), m.group("verses") or "")
                if book_code(m.group("book")) in ONE_CHAPTER_BOOKS else m.group(0))),
    # A note's head in bold glued to the reference in italics that follows
    # it, "fear(See Scofield "Psalms 19:9")" (122 of the Scofield's notes;
    # the others set the blank, "angels (See"): the head gets its blank.
    (("SCO",), '<hi type="bold">fear</hi><hi type="italic">(See', '<hi type="bold">fear</hi> <hi type="italic">(See',
     r'(?P<head><hi type="bold">[^<]*</hi>)(?=<hi type="italic">\()', "\\g<head> "),
]
PROTECTED = r"<[^>]*>|&#?\w+;"


def apply_rule(pattern, replacement, text):
    """The text with the rule applied wherever the pattern finds text;
    markup and entities stay as they stand."""
    def replace(m):
        if m.lastgroup == "kept":
            return m.group(0)
        return replacement(m) if callable(replacement) else m.expand(replacement)
    # The rule comes first so that it may begin at markup that it crosses;
    # markup it does not take is passed over whole, never looked into.
    return re.sub("%s|(?P<kept>%s)" % (pattern, PROTECTED), replace, text)


# The blanks of the pages of the French Bibles as written, set as French
# typography sets them: the last step of the data step, after the rules above
# and the conversion (which writes every run of blanks as one plain blank),
# whatever made the text: (versions, an example as written, the example as
# set, a regular expression and what replaces what it finds), applied in
# their order by apply_rule to the chapter's page.
STRONG_BLANK = r'<a class="glossaire" href="h\.php\?c=STR[^"]*"> </a>'
WITHIN_A_LINE = r"(?:<(?!br\b|/?p\b|/?h\d\b)[^>]*>)*"
NUMBER_AND_BLANK = r'(?P<number><span class="[cv]n">[^<]*</span> )'
BLANK_RULES = [
    # A Strong link on a blank stands for the blank beside it: the one after
    # a verse number ("2 <a> </a>Et"), or the text's own.
    (("MAR", "DBY", "CRA"), '2</span> <a class="glossaire" href="h.php?c=STR&f=H1961"> </a>Et',
     '2</span><a class="glossaire" href="h.php?c=STR&f=H1961"> </a>Et',
     r"[^\S\n]+(?P<link>%s)" % STRONG_BLANK, "\\g<link>"),
    (("MAR", "DBY", "CRA"), 'ans<a class="glossaire" href="h.php?c=STR&f=G5613"> </a> la',
     'ans<a class="glossaire" href="h.php?c=STR&f=G5613"> </a>la',
     r"(?P<link>%s)[^\S\n]+" % STRONG_BLANK, "\\g<link>"),
    # Two blanks in a row, around markup within a line: the text's own
    # blank after the one that follows a verse number ("5  Les fils", the
    # Darby's verses that open a paragraph), a blank inside italics and one
    # after them ("<i>et </i> qui", the Martin's Deuteronomy 5.9), two after
    # a sentence (the Crampon's Deuteronomy 5.17): the second goes.
    (("MAR", "DBY", "CRA"), '<span class="vn">5</span>  Les, <i>et </i> qui, point.  Tu',
     '<span class="vn">5</span> Les, <i>et </i>qui, point. Tu',
     r"(?P<first>[^\S\n])(?P<markup>%s)[^\S\n]+" % WITHIN_A_LINE, "\\g<first>\\g<markup>"),
    # The blank before ; : ! ? and » and after «: the narrow no-break space
    # (U+202F), which keeps the sign on the line of its word and, in a
    # justified line, its width, where the web view stretches a no-break
    # space (U+00A0) as it stretches the spaces between words. The Martin's
    # and the Darby's sources set it so; whatever blank the rules above
    # gave, it is this one. The blank after a verse number stays.
    (("MAR", "DBY", "CRA"),
     '<span class="vn">5</span> « Va ; où ? » ceci <a class="glossaire" href="h.php?c=STR&f=G3754">:</a> que !',
     '<span class="vn">5</span> «\u202fVa\u202f; où\u202f?\u202f» ceci\u202f<a class="glossaire" '
     'href="h.php?c=STR&f=G3754">:</a> que\u202f!',
     r"%s|[^\S\n](?P<markup>%s)(?=[;:!?»])|«(?P<opening>%s)[^\S\n]"
     % (NUMBER_AND_BLANK, WITHIN_A_LINE, WITHIN_A_LINE),
     lambda m: m.group("number") if m.group("number") is not None
     else "«%s\u202f" % m.group("opening") if m.group("opening") is not None
     else "\u202f" + m.group("markup")),
]


def set_blanks(version, html):
    """A page of a Bible with the blanks that BLANK_RULES set for its version."""
    for versions, _, _, pattern, replacement in BLANK_RULES:
        if version in versions:
            html = apply_rule(pattern, replacement, html)
    return html


# A verse of the printed text run into the one before it: (version, SWORD
# key, what parts them, the words that begin the next verse), the words as
# the other French Bibles begin that verse. What parts them goes, the next
# verse begins with the words, and the verses after it move up one in their
# chapter, or into the next chapter when the model ends the chapter before
# them. The Martin numbers the line that heads Psalm 102 ("Prière de
# l’affligé…") as verse 1, as the model does, and lost the break before verse
# 2: its verses 2 to 28 were those printed 3 to 29, its Psalms 108 and 140 run
# their heading into the verse after it, and five more chapters lost a
# verse's break, so that their verses ran one behind every other version's
# from there on ("Romains 8.28" showed 8.29). The Crampon's module runs
# together seventeen verses that the program numbers apart, most where the
# Vulgate numbers them as one or at a chapter's end: the four commandments
# of Deuteronomy 5.17 (one verse in the Hebrew text), Mark 9.1, which ends
# its Mark 8, the verse that the edition numbers Daniel 13.65.
VERSES_RUN_TOGETHER = [
    ("MAR", "I Chronicles 12:4", " ", "et Jérémie, Jahaziël"),
    ("MAR", "Psalms 69:2", "  ", "Je suis enfoncé"),
    ("MAR", "Psalms 102:1", " 2.", "Eternel"),
    ("MAR", "Psalms 108:1", " ", "Mon coeur est disposé"),
    ("MAR", "Psalms 140:1", " ", "Eternel, délivre-moi"),
    ("MAR", "Romans 3:22", " ", "vu que tous ont péché"),
    ("MAR", "Romans 8:20", " ", "dans l’espérance qu’elles seront"),
    ("MAR", "I Corinthians 3:22", " ", "et vous à Christ"),
    ("CRA", "Deuteronomy 5:17", " ", "Tu ne commettras point"),
    ("CRA", "Deuteronomy 5:17", " ", "Tu ne déroberas point"),
    ("CRA", "Deuteronomy 5:17", " ", "Tu ne porteras point"),
    ("CRA", "Judges 21:24", " ", "En ces jours-là"),
    # The edition's own mark of the Vulgate's verse, which the verse's number
    # now stands for.
    ("CRA", "I Chronicles 11:46", " (47 Vulgate) ", "Eliel, Obed et Jasiel"),
    ("CRA", "I Chronicles 12:4", " ", "Jérémie"),
    ("CRA", "Ecclesiastes 7:27", " ", "que mon âme a constamment cherchée"),
    ("CRA", "Isaiah 38:21", " ", "Et Ezéchias dit"),
    ("CRA", "Daniel 13:64", "", "Le roi Astyage"),
    ("CRA", "Matthew 17:14", " ", "il lui dit"),
    ("CRA", "Mark 4:40", " ", "Et ils furent saisis"),
    ("CRA", "Mark 8:38", " ", "Il ajouta"),
    ("CRA", "John 11:56", " ", "Or, les Pontifes"),
    ("CRA", "Acts 14:6", " ", "et ils y annoncèrent"),
    ("CRA", "I Corinthians 16:23", " ", "MON AMOUR"),
    ("CRA", "Hebrews 13:24", " ", "Que la grâce soit avec vous tous"),
    # The greeting of peace opens verse 15 in the Greek text and the
    # Vulgate ("Pax tibi"), as in the five other Bibles.
    ("CRA", "III John 1:14", " ", "La paix soit avec toi"),
]

# Verses of the program's numbering that an edition does not hold: (version,
# SWORD key of the verse that follows them, how many, the words that begin
# that verse). It and the verses after it move on by as many in their
# chapter; the verses left between them stay empty, as any verse a module
# lacks.
VERSES_THE_EDITION_LACKS = [
    # Reuben's four cities, which the Hebrew text does not give either.
    ("CRA", "Joshua 21:36", 2, "Et de la tribu de Gad"),
]

# Verses that an edition divides elsewhere than the program: (version, SWORD
# keys of the first and the last, the last in the same chapter or the next,
# the words that begin each verse of the program after the first). Their text
# is divided again before those words; where that makes fewer verses than the
# edition's (a verse of the edition with no place in the program's numbering,
# joined to the one before), the verses after them move back. The Crampon
# divides these as the Vulgate does; the Martin divides Nehemiah 7.68 in two,
# so that its 7.70-73 are the program's 7.69-72, Acts 24.19 in two, so that
# its 24.21-28 are the program's 24.20-27, and numbers Isaiah 64 as the King
# James Version does, opening it with the end of the program's 63.19, so that
# its 64.2-12 are the program's 64.1-11. Words that begin with the print's
# own number in brackets ("[74] De nous accorder que,") divide where it
# stands, and the number goes: the verse's marker now says it.
VERSES_DIVIDED_ELSEWHERE = [
    ("CRA", "I Chronicles 11:32", "I Chronicles 11:35", ["Azmaveth", "Bené-Assem", "Ahiam"]),
    # The Hebrew text's 7.68 holds the horses, the mules, the camels and the asses.
    ("CRA", "Nehemiah 7:68", "Nehemiah 7:69", []),
    ("MAR", "Nehemiah 7:68", "Nehemiah 7:69", []),
    # "A la mienne volonté que tu fendisses les cieux", with the heading of
    # the prayer it opens.
    ("MAR", "Isaiah 63:19", "Isaiah 64:1", []),
    # "Et c’étaient de certains Juifs d’Asie, | Qui devaient comparaître
    # devant toi".
    ("MAR", "Acts 24:19", "Acts 24:20", []),
    # The source sets the markers of the Benedictus's 74 and 75 half a line
    # after the print's numbers.
    ("CRA", "Luke 1:73", "Luke 1:75", ["[74] De nous accorder que", "[75] Nous le servions"]),
    ("CRA", "Revelation of John 20:7", "Revelation of John 20:10",
     ["et il en sortira", "Elles montèrent", "Et le diable"]),
    # The Vulgate's verse 9 opens with "Christus pro nobis mortuus est", the
    # end of the program's 8 ("lorsque nous étions encore des pécheurs, [au
    # temps marqué], Jésus-Christ est mort pour nous").
    ("CRA", "Romans 5:8", "Romans 5:9", ["A plus forte raison donc"]),
    # The edition's verse 28 opens with the beheading in the prison, the end
    # of the program's 27, as the Martin and the Darby number it.
    ("CRA", "Mark 6:27", "Mark 6:28", ["et apporta sa tête"]),
    # The source opens verse 20 with "Elcana connut Anne, sa femme, et Yahweh
    # se souvint d’elle.", a sentence of its own that ends verse 19 in the
    # Hebrew text and the Vulgate ("cognovit autem Elcana Annam uxorem suam"),
    # as in the five other Bibles.
    ("CRA", "I Samuel 1:19", "I Samuel 1:20", ["Après le temps révolu"]),
    # Words that the source sets a verse off and its own paragraphs part
    # from the rest of their verse: the paragraph of the verse before
    # closes after them, inside the next verse, or the paragraph that the
    # next verse goes on in opens before them. The five other Bibles and
    # the Greek or Hebrew text (the King James Version's Strong numbers)
    # end the verse before with them, or open the next. "Je ne vous en ai
    # pas parlé dès le commencement, parce que j’étais avec vous.": the
    # Vulgate's "haec autem vobis ab initio non dixi quia vobiscum eram"
    # opens its verse 5, as the source does.
    ("CRA", "John 16:4", "John 16:5", ["Et maintenant que je"]),
    # The greeting "à vous, grâce et paix.", "que la grâce et la paix soient
    # sur vous …", ends the address.
    ("CRA", "I Thessalonians 1:1", "I Thessalonians 1:2", ["Nous rendons à Dieu"]),
    ("CRA", "Colossians 1:2", "Colossians 1:3", ["Nous ne cessons"]),
    # "Mais qui es-tu, toi qui juges le prochain ?" ends the one lawgiver.
    ("CRA", "James 4:12", "James 4:13", ["Eh bien donc"]),
    # The rebuke and the healing end verse 42, the amazement and "Tandis que
    # chacun était dans l’admiration …, il dit à ses disciples :" are verse
    # 43, his words verse 44.
    ("CRA", "Luke 9:42", "Luke 9:44", ["Et tous furent frappés", "« Vous, écoutez"]),
    # "Jésus reprit donc la parole et leur dit :" opens the answer of verse
    # 19, "« Fils de l’homme, prononce une lamentation sur le roi de Tyr,"
    # the oracle of verse 12.
    ("CRA", "John 5:18", "John 5:19", ["Jésus reprit donc"]),
    ("CRA", "Ezekiel 28:11", "Ezekiel 28:12", ["« Fils de l"]),
    # A clause that the source sets a verse off, where the Martin and the
    # Darby agree on the verse it belongs to (and the King James Version's
    # Greek or Hebrew words, its Strong numbers, do where they tell): the
    # source divides as the Vulgate does, runs a sentence on through a
    # number that the others set after it, or ends a verse with the words
    # that announce a speech (« et lui dit : ») where the others open the
    # next one with them. Read one by one; the boundaries where the others
    # disagree among themselves, or the words are the edition's own, stay
    # as the source has them (the test of the numbering names each with its
    # reason).
    # Shem and Japheth's faces turned away end verse 23; Noah awakes in 24.
    ("CRA", "Genesis 9:23", "Genesis 9:24", ["Lorsque Noé se réveilla"]),
    # The angel's "en disant :" opens his oath of verse 16.
    ("CRA", "Genesis 22:15", "Genesis 22:16", ["en disant"]),
    # Jacob's birth opens verse 26.
    ("CRA", "Genesis 25:25", "Genesis 25:26", ["ensuite sortit son frère"]),
    # Reuben's rending of his clothes ends verse 29.
    ("CRA", "Genesis 37:29", "Genesis 37:30", ["étant retourné vers ses frères"]),
    # "Le pays d’Egypte est devant toi" opens Pharaoh's grant of verse 6.
    ("CRA", "Genesis 47:5", "Genesis 47:6", ["Le pays d'Egypte est devant toi"]),
    # Pharaoh's hardening of his heart ends verse 34.
    ("CRA", "Exodus 9:34", "Exodus 9:35", ["Le cœur de Pharaon s'endurcit"]),
    # "Et Jéthro dit :" opens his blessing of verse 10.
    ("CRA", "Exodus 18:9", "Exodus 18:10", ["Et Jéthro dit"]),
    # The golden bells between the pomegranates end verse 33.
    ("CRA", "Exodus 28:33", "Exodus 28:34", ["une clochette d'or et une grenade, une clochette"]),
    # The hangings of the court open verse 40.
    ("CRA", "Exodus 39:39", "Exodus 39:40", ["les rideaux du parvis"]),
    # The girdle of the ephod ends verse 7; the breastplate is verse 8.
    ("CRA", "Leviticus 8:7", "Leviticus 8:8", ["Il lui mit le pectoral"]),
    # "le prêtre examinera la plaie." opens verse 30.
    ("CRA", "Leviticus 13:29", "Leviticus 13:30", ["le prêtre examinera la plaie"]),
    # The going out, the burnt offerings and the atonement end verse 24;
    # the fat burnt on the altar is verse 25.
    ("CRA", "Leviticus 16:24", "Leviticus 16:25", ["et fera fumer sur l'autel"]),
    # The covenant with Jacob opens verse 42.
    ("CRA", "Leviticus 26:41", "Leviticus 26:42", ["je me souviendrai de mon alliance avec Jacob"]),
    # The telling to the inhabitants of the land opens verse 14.
    ("CRA", "Numbers 14:13", "Numbers 14:14", ["et ils l'ont dit aux habitants"]),
    # "Beside the continual burnt offering" opens verse 31.
    ("CRA", "Numbers 28:30", "Numbers 28:31", ["Vous ferez cela sans préjudice"]),
    # Rahab's "et leur dit :" opens her words in verse 9.
    ("CRA", "Joshua 2:8", "Joshua 2:9", ["et leur dit"]),
    # "Parle aux enfants d’Israël" opens verse 2.
    ("CRA", "Joshua 20:1", "Joshua 20:2", ["« Parle aux enfants"]),
    # Jephthah's condition, "Si vous livrez entre mes mains les fils
    # d’Ammon,", ends verse 30.
    ("CRA", "Judges 11:30", "Judges 11:31", ["celui qui sortira des portes"]),
    # The people's "et ils dirent :" opens their lament of verse 3.
    ("CRA", "Judges 21:2", "Judges 21:3", ["et ils dirent"]),
    # Dagon's stump, all that was left of him, ends verse 4.
    ("CRA", "I Samuel 5:4", "I Samuel 5:5", ["C'est pourquoi les prêtres"]),
    # The deadly terror in the city ends verse 11.
    ("CRA", "I Samuel 5:11", "I Samuel 5:12", ["Les gens qui ne mouraient pas"]),
    # The priests' and diviners' "Ils répondirent :" opens their answer of
    # verse 3.
    ("CRA", "I Samuel 6:2", "I Samuel 6:3", ["Ils répondirent"]),
    # The answer, the five golden tumours and mice, ends verse 4.
    ("CRA", "I Samuel 6:4", "I Samuel 6:5", ["Faites donc des figures"]),
    # The Philistines' flight ends verse 51.
    ("CRA", "I Samuel 17:51", "I Samuel 17:52", ["Et les hommes d'Israël"]),
    # "Les jours n’étaient pas accomplis" ends verse 26.
    ("CRA", "I Samuel 18:26", "I Samuel 18:27", ["que David, s'étant levé"]),
    # "Ils vinrent tous vers le roi" ends verse 11.
    ("CRA", "I Samuel 22:11", "I Samuel 22:12", ["et Saül dit"]),
    # Jonathan's "et lui dit :" opens his words of verse 17.
    ("CRA", "I Samuel 23:16", "I Samuel 23:17", ["et lui dit"]),
    # "Béni soit ton grand sens,", the second of David's three blessings,
    # opens verse 33, as the Martin's « Et béni soit ton conseil », the
    # Darby's « Et bénie soit ta sagesse » and the King James Version's
    # "And blessed be thy advice" open it.
    ("CRA", "I Samuel 25:32", "I Samuel 25:33", ["Béni soit ton grand sens"]),
    # Ishbosheth's question ends verse 7.
    ("CRA", "II Samuel 3:7", "II Samuel 3:8", ["Abner, très irrité"]),
    # Japhia, the fourth son born at Jerusalem, ends verse 15.
    ("CRA", "II Samuel 5:15", "II Samuel 5:16", ["Elisama"]),
    # The king's wrath opens verse 20.
    ("CRA", "II Samuel 11:19", "II Samuel 11:20", ["si la colère du roi se soulève"]),
    # Sheva the scribe opens verse 25.
    ("CRA", "II Samuel 20:24", "II Samuel 20:25", ["Siva était secrétaire"]),
    # The men of Israel gone away end verse 9.
    ("CRA", "II Samuel 23:9", "II Samuel 23:10", ["Il se leva et frappa"]),
    # Araunah's going out and bowing end verse 20.
    ("CRA", "II Samuel 24:20", "II Samuel 24:21", ["en disant"]),
    # Omri's six years at Tirzah end verse 23.
    ("CRA", "I Kings 16:23", "I Kings 16:24", ["il acheta de Somer"]),
    # The sons of Anah open verse 41.
    ("CRA", "I Chronicles 1:40", "I Chronicles 1:41", ["Fils d'Ana"]),
    # Jattir and Eshtemoa end verse 42.
    ("CRA", "I Chronicles 6:42", "I Chronicles 6:43", ["Hélon et ses pâturages"]),
    # Joab's "Il dit :" opens his words of verse 12.
    ("CRA", "I Chronicles 19:11", "I Chronicles 19:12", ["Il dit"]),
    # "Ce sont là les fils de Lévi, selon leurs familles." ends verse 30.
    ("CRA", "I Chronicles 24:30", "I Chronicles 24:31", ["Eux aussi, comme leurs frères"]),
    # The altars of the strange gods and the high places open verse 2.
    ("CRA", "II Chronicles 14:1", "II Chronicles 14:2", ["Il fit disparaître les autels"]),
    # "Michée répondit :" opens his oath of verse 13.
    ("CRA", "II Chronicles 18:12", "II Chronicles 18:13", ["Michée répondit"]),
    # Joash's sending his answer opens the parable of verse 18.
    ("CRA", "II Chronicles 25:17", "II Chronicles 25:18", ["Et Joas, roi d'Israël"]),
    # Their brethren and their sons, twenty, end verse 19.
    ("CRA", "Ezra 8:19", "Ezra 8:20", ["et d'entre les Nathinéens"]),
    # The seventh month come, the children of Israel in their cities, ends
    # chapter 7 (the source's 7.73, its 7.68-69 being the program's 7.68).
    ("CRA", "Nehemiah 7:73", "Nehemiah 8:1", ["tout le peuple s'assembla"]),
    # Zedekiah, the first to seal after Nehemiah, ends verse 2.
    ("CRA", "Nehemiah 10:2", "Nehemiah 10:3", ["Saraïas"]),
    # "Lorsque ton prochain t’aura outragé" ends verse 8.
    ("CRA", "Proverbs 25:8", "Proverbs 25:9", ["défends ta cause"]),
    # The perfume boxes and the amulets end verse 20.
    ("CRA", "Isaiah 3:20", "Isaiah 3:21", ["les bagues et les anneaux"]),
    # The looking upward ends verse 21.
    ("CRA", "Isaiah 8:21", "Isaiah 8:22", ["et les abaissera vers la terre"]),
    # Manasseh against Ephraim opens verse 20.
    ("CRA", "Isaiah 9:19", "Isaiah 9:20", ["Manassé contre Ephraïm"]),
    # "comme j’ai fait à Samarie et à ses dieux" is asked in verse 11.
    ("CRA", "Isaiah 10:10", "Isaiah 10:11", ["comme j'ai fait à Samarie"]),
    # The covering of Judah taken away opens verse 8.
    ("CRA", "Isaiah 22:7", "Isaiah 22:8", ["on ôte à Juda son voile"]),
    # "Et il arrivera que soudain, en un instant," ends verse 5.
    ("CRA", "Isaiah 29:5", "Isaiah 29:6", ["tu seras visitée"]),
    # "Je disais : Paroles en l’air …" opens verse 5.
    ("CRA", "Isaiah 36:4", "Isaiah 36:5", ["Je disais"]),
    # Hezekiah's "il dit :" opens his prayer of verse 3.
    ("CRA", "Isaiah 38:2", "Isaiah 38:3", ["il dit"]),
    # "je suis Dieu et nul n’est semblable à moi" ends verse 9.
    ("CRA", "Isaiah 46:9", "Isaiah 46:10", ["moi qui, dès le commencement"]),
    # "Sera-t-il toujours irrité," opens verse 5.
    ("CRA", "Jeremiah 3:4", "Jeremiah 3:5", ["Sera-t-il toujours irrité"]),
    # The proverb, "Telle mère, telle fille !", ends verse 44.
    ("CRA", "Ezekiel 16:44", "Ezekiel 16:45", ["Tu es bien la fille"]),
    # The oppressing of the poor opens verse 12.
    ("CRA", "Ezekiel 18:11", "Ezekiel 18:12", ["il opprime le pauvre"]),
    # "et dis :" opens the lament of verse 2.
    ("CRA", "Ezekiel 19:1", "Ezekiel 19:2", ["et dis"]),
    # "et dis-lui :", "et dis :" open the oracle of verse 3.
    ("CRA", "Ezekiel 35:2", "Ezekiel 35:3", ["et dis-lui"]),
    ("CRA", "Ezekiel 38:2", "Ezekiel 38:3", ["et dis"]),
    # The tearing and the healing end verse 1, "Après deux jours" opens 2,
    # "Connaissons" 3.
    ("CRA", "Hosea 6:1", "Hosea 6:3", ["Après deux jours", "Connaissons"]),
    # "et criez à Yahweh :" ends verse 14.
    ("CRA", "Joel 1:14", "Joel 1:15", ["« Ah"]),
    # The prophet's "Je dis : « Qu’est-ce ? »" opens verse 6.
    ("CRA", "Zechariah 5:5", "Zechariah 5:6", ["Je dis"]),
    # Jesse's begetting David opens verse 6.
    ("CRA", "Matthew 1:5", "Matthew 1:6", ["Jessé engendra le roi David"]),
    # "il leur dit :" opens his words of verse 24.
    ("CRA", "Matthew 9:23", "Matthew 9:24", ["il leur dit"]),
    # The reed shaken by the wind ends verse 7.
    ("CRA", "Matthew 11:7", "Matthew 11:8", ["Qu’êtes-vous donc allés voir"]),
    # "Hypocrites, …" and the signs of the times end verse 3.
    ("CRA", "Matthew 16:3", "Matthew 16:4", ["Une race méchante"]),
    # "et qu’il dit :" opens the words of verse 5.
    ("CRA", "Matthew 19:4", "Matthew 19:5", ["et qu'il dit"]),
    # The first answer, "Du ciel", ends verse 25.
    ("CRA", "Matthew 21:25", "Matthew 21:26", ["Et si nous répondons"]),
    # Their answer, « Qu’il soit crucifié ! », ends verse 22.
    ("CRA", "Matthew 27:22", "Matthew 27:23", ["Le gouverneur leur dit"]),
    # "Et il prêchait ainsi :" opens verse 7.
    ("CRA", "Mark 1:6", "Mark 1:7", ["Et il prêchait ainsi"]),
    # The news that he was in the house ends verse 1.
    ("CRA", "Mark 2:1", "Mark 2:2", ["il s'y assembla aussitôt"]),
    # The spirits' cry, « Vous êtes le Fils de Dieu », ends verse 11.
    ("CRA", "Mark 3:11", "Mark 3:12", ["mais il leur défendait"]),
    # The reign over the house of Jacob opens verse 33.
    ("CRA", "Luke 1:32", "Luke 1:33", ["il régnera éternellement"]),
    # John risen from the dead ends verse 7.
    ("CRA", "Luke 9:7", "Luke 9:8", ["d'autres\u00a0: « Elie"]),
    # The answer, "Je ne le pense pas.", ends verse 9.
    ("CRA", "Luke 17:9", "Luke 17:10", ["De même vous"]),
    # The two in the field, which the edition gives in brackets after
    # verse 35, are verse 36 (the Darby's brackets too), the question and
    # the answer verse 37.
    ("CRA", "Luke 17:35", "Luke 17:37", ["[de deux hommes", "Ils lui dirent"]),
    # "De rien" ends verse 35.
    ("CRA", "Luke 22:35", "Luke 22:36", ["Il ajouta"]),
    # "Si tu es le Christ, dis-le-nous." opens verse 67.
    ("CRA", "Luke 22:66", "Luke 22:67", ["Ils dirent"]),
    # Whoever drinks of the water he gives opens verse 14.
    ("CRA", "John 4:13", "John 4:14", ["mais celui qui boira"]),
    # The Scriptures' witness ends verse 39.
    ("CRA", "John 5:39", "John 5:40", ["et vous ne voulez pas venir"]),
    # "Pourquoi cherchez-vous à me faire mourir ?" ends verse 19.
    ("CRA", "John 7:19", "John 7:20", ["La foule répondit"]),
    # "mais tout ce qu’il a dit de celui-ci était vrai." ends verse 41.
    ("CRA", "John 10:41", "John 10:42", ["Et il y en eut là beaucoup"]),
    # The fruit, "il demeure seul ; mais s’il meurt, il porte beaucoup de
    # fruit.", ends verse 24.
    ("CRA", "John 12:24", "John 12:25", ["Celui qui aime sa vie"]),
    # "Croyez-le du moins à cause de ces œuvres." ends verse 11, the shape
    # of John 16.4.
    ("CRA", "John 14:11", "John 14:12", ["En vérité, en vérité"]),
    # Saul's consenting to Stephen's death opens chapter 8.
    ("CRA", "Acts 7:60", "Acts 8:1", ["Or, Saul avait approuvé"]),
    # The man's "qui me dit :" opens his words of verse 31.
    ("CRA", "Acts 10:30", "Acts 10:31", ["qui me dit"]),
    # Barnabas's finding Saul and bringing him to Antioch opens verse 26.
    ("CRA", "Acts 11:25", "Acts 11:26", ["et l'ayant trouvé"]),
    # His being seen many days opens verse 31.
    ("CRA", "Acts 13:30", "Acts 13:31", ["et pendant plusieurs jours"]),
    # The justifying from all things opens verse 39.
    ("CRA", "Acts 13:38", "Acts 13:39", ["et de toutes les souillures"]),
    # "nous mettre en liberté. »" ends Paul's words of verse 37, as the
    # Martin and the Darby end them; no scan sees it, its words standing on
    # both sides of the boundary.
    ("CRA", "Acts 16:37", "Acts 16:38", ["Les licteurs rapportèrent"]),
    # "en criant :" opens the cry of verse 28.
    ("CRA", "Acts 21:27", "Acts 21:28", ["en criant"]),
    # "Et Paul dit :" ends verse 2, as the silence's "et il dit :" ends it in
    # the others.
    ("CRA", "Acts 22:2", "Acts 22:3", ["« Je suis Juif"]),
    # "soit dans la ville" ends verse 12.
    ("CRA", "Acts 24:12", "Acts 24:13", ["et ils ne sauraient prouver"]),
    # The barbarians' kindness opens verse 2.
    ("CRA", "Acts 28:1", "Acts 28:2", ["Les barbares nous traitèrent"]),
    # "Loin de là !", the answer to the question of verse 3, opens verse 4,
    # as the Martin's « Non sans doute ! », the Darby's « Qu'ainsi
    # n'advienne ! » and the King James Version's "God forbid" open it, and
    # as the same answer opens verse 6.
    ("CRA", "Romans 3:3", "Romans 3:4", ["Loin de là"]),
    # "(je parle à la manière des hommes)" ends verse 5, as the Martin's
    # "(je parle en homme.)", the Darby's "Je parle selon l'homme." and the
    # King James Version's "(I speak as a man)" end it; "Loin de là !"
    # answers in verse 6.
    ("CRA", "Romans 3:5", "Romans 3:6", ["Loin de là"]),
    # "Qu'est-ce donc qu'Apollos ? et qu'est-ce que Paul ?" opens verse 5,
    # whose "Des ministres" answers it, as the Martin and the Darby set it;
    # no scan sees it, the two Bibles asking it in words of their own.
    ("CRA", "I Corinthians 3:4", "I Corinthians 3:5", ["Qu'est-ce donc qu'Apollos"]),
    # "car tout est à vous," ends verse 21, as the Martin's and the Darby's
    # "car toutes choses sont à vous" end it; Paul, Apollos and Cephas open
    # verse 22.
    ("CRA", "I Corinthians 3:21", "I Corinthians 3:22", ["et Paul, et Apollos"]),
    # Those under the Law end verse 20.
    ("CRA", "I Corinthians 9:20", "I Corinthians 9:21", ["avec ceux qui sont sans la loi"]),
    # "Tous thaumaturges ?", the fourth question, ends verse 29, as the
    # Martin's and the Darby's miracles end it; the gifts of healing open
    # verse 30.
    ("CRA", "I Corinthians 12:29", "I Corinthians 12:30", ["Tous ont-ils les grâces"]),
    # The unbelievers open verse 4.
    ("CRA", "II Corinthians 4:3", "II Corinthians 4:4", ["pour ces incrédules"]),
    # "d’inconnus, et pourtant bien connus" opens verse 9 in the Martin and
    # the Darby alike (the deceivers, which the Martin sets there too, stay
    # in verse 8, as the Darby and the King James Version set them).
    ("CRA", "II Corinthians 6:8", "II Corinthians 6:9", ["d'inconnus, et pourtant"]),
    # The crucifying with Christ opens verse 20.
    ("CRA", "Galatians 2:19", "Galatians 2:20", ["J'ai été crucifié"]),
    # The temptation in the flesh opens verse 14.
    ("CRA", "Galatians 4:13", "Galatians 4:14", ["et cependant ce qui dans ma chair"]),
    # "Ce qu’on aura semé, on le moissonnera." ends verse 7.
    ("CRA", "Galatians 6:7", "Galatians 6:8", ["Celui qui sème dans sa chair"]),
    # The enmity opens verse 15.
    ("CRA", "Ephesians 2:14", "Ephesians 2:15", ["l'inimitié"]),
    # "mais comme des hommes sages" ends verse 15.
    ("CRA", "Ephesians 5:15", "Ephesians 5:16", ["rachetez le temps"]),
    # The prayers for them all open verse 4.
    ("CRA", "Philippians 1:3", "Philippians 1:4", ["et dans toutes mes prières"]),
    # The apostles' authority ends verse 6.
    ("CRA", "I Thessalonians 2:6", "I Thessalonians 2:7", ["nous avons été au contraire"]),
    # Demas's forsaking opens verse 10.
    ("CRA", "II Timothy 4:9", "II Timothy 4:10", ["car Démas"]),
    # "lorsqu’il dit :" opens the psalm of verse 12.
    ("CRA", "Hebrews 2:11", "Hebrews 2:12", ["lorsqu'il dit"]),
    # The vapour ends verse 14.
    ("CRA", "James 4:14", "James 4:15", ["—\u00a0au lieu de dire"]),
    # "Si quelqu’un parle" opens verse 11.
    ("CRA", "I Peter 4:10", "I Peter 4:11", ["Si quelqu'un parle"]),
    # The seven spirits end verse 4.
    ("CRA", "Revelation of John 1:4", "Revelation of John 1:5", ["et de la part de Jésus-Christ"]),
    # "comme moi-même j’en ai reçu le pouvoir de mon Père" ends verse 27.
    ("CRA", "Revelation of John 2:27", "Revelation of John 2:28", ["et je lui donnerai l'étoile"]),
    # "en disant :" opens the thanks of verse 17.
    ("CRA", "Revelation of John 11:16", "Revelation of John 11:17", ["en disant"]),
    # The seven kings open verse 10.
    ("CRA", "Revelation of John 17:9", "Revelation of John 17:10", ["Ce sont aussi sept rois"]),
]
PRINTED_NUMBER = re.compile(r"^\[\d+\]\s*")

# Verses of an edition that the program's numbering has no place for, which
# are joined to the verse before them (see Versification): (version, SWORD
# keys of the first and the last, in one chapter). Each opens with its
# number in the edition, in brackets, as the print's own numbers stand in
# the source ("[74] De nous accorder que"), so that the verse holding them
# shows where each begins: the Crampon's Esther 10.4-13, the first of its
# Greek fragments, which the model's three verses of Esther 10 leave in
# 10.3.
EDITION_NUMBERS_KEPT = [("CRA", "Esther 10:4", "Esther 10:13")]
LEADING_MARKUP = re.compile(r"^(?:\s|<[^>]*>)*")


def with_the_edition_s_number(version, key, text, rows=EDITION_NUMBERS_KEPT):
    """The text of an entry with its number in the edition ahead of its
    words, when a row names it; and whether it has it."""
    m = KEY.match(key)
    for abbreviation, first, last in rows:
        a, b = KEY.match(first), KEY.match(last)
        if abbreviation == version and m and m.group(1) == a.group(1) and m.group(2) == a.group(2) \
                and int(a.group(3)) <= int(m.group(3)) <= int(b.group(3)):
            if not has_text(text):
                raise SourceChanged("%s %s: the verse is empty; the source has changed" % (version, key))
            at = LEADING_MARKUP.match(text).end()
            return text[:at] + "[%s] " % m.group(3) + text[at:], True
    return text, False


# The Reina-Valera's source sets the words its translators added without a
# blank against the words beside them ("sabio</w><transChange
# type="added">toma</transChange><w …>el"): page, copy and word index read
# "sabiotomael". Each side gets its blank where the two are words of their
# own. But Spanish writes its weak pronouns on the verb before them, and an
# added word that is only such a pronoun (or two: "selo", "melo") stays on
# the word before it: "preguntándo" + "le" is "preguntándole", as printed.
# The places the rule reads wrong are rows of added_words.py.
ADDED_WORDS = re.compile(r'(?P<open><transChange type="added">)(?P<words>.*?)</transChange>', re.S)
# The markup a word element sets between the added words and their
# neighbours; whatever else stands there (a paragraph, a heading) parts them.
WORD_MARKUP = re.compile(r"(?:</?w\b[^>]*>)*")
WORD_MARKUP_BEFORE = re.compile(r"(?:</?w\b[^>]*>)*$")
WEAK_PRONOUNS = re.compile(r"(?:se)?(?:me|te|nos|os)?(?:le|la|lo|les|las|los)?", re.I)


def weak_pronouns(word):
    """Whether `word` is made of Spanish weak pronouns alone ("le", "selo")."""
    return bool(word) and WEAK_PRONOUNS.fullmatch(word) is not None


def added_words_set_apart(version, key, text, rows=None, used=None):
    """The text of an entry with a blank between each piece of added words
    and a word its source glued it to, but between a word and the weak
    pronoun after it that the piece is, as the comment above says; the rows
    (added_words.ROWS) decide their places the other way. Returns the text,
    the number of blanks set and the number of pronouns left on their word;
    the rows found are added to `used`, when given. A row whose words do not
    meet without a blank once in the entry, or that says what the rule
    says, raises SourceChanged."""
    rows = added_words.ROWS if rows is None else rows
    mine = [row for row in rows if row[0] == version and row[1] == key]
    met = {row: 0 for row in mine}
    out, at, apart, kept = [], 0, 0, 0
    for m in ADDED_WORDS.finditer(text):
        before = text[at:m.start()]
        words = ANY_TAG.sub("", m.group("words"))
        if before[:WORD_MARKUP_BEFORE.search(before).start()][-1:].isalpha() and words[:1].isalpha():
            word_before = re.search(r"[^\W\d_]*$", ANY_TAG.sub("", text[:m.start()])).group(0)
            joined = weak_pronouns(words)
            for row in mine:
                if row[2] == word_before and row[3] == words:
                    met[row] += 1
                    if (row[4] == "joined") == joined:
                        raise SourceChanged("%s %s: the row of %r and %r says what the rule does; it is not "
                                            "needed" % (version, key, row[2], row[3]))
                    joined = row[4] == "joined"
            if joined:
                kept += 1
            else:
                before += " "
                apart += 1
        out.append(before + m.group(0))
        at = m.end()
        following = WORD_MARKUP.match(text, at).end()
        if words[-1:].isalpha() and text[following:following + 1].isalpha():
            out.append(" ")
            apart += 1
    out.append(text[at:])
    for row, count in met.items():
        if count != 1:
            raise SourceChanged("%s %s: %r and %r do not meet without a blank once; the source has changed"
                                % (version, key, row[2], row[3]))
        if used is not None:
            used.add(row)
    return "".join(out), apart, kept


class SourceChanged(SystemExit):
    """A correction that no longer finds the text it corrects."""


class SourceDamaged(SystemExit):
    """A character that no text means, which no rule of the data step reads."""


# The code page of the letters that a source holds as C1 control characters
# (U+0080-U+009F): the bytes of a DOS or Windows text taken for Latin-1 when
# it was made Unicode. No printed text means a control character, and no
# font draws one: read in its code page, each is the letter of the print
# again (the Treasury's "Fra Thom\x82 de Jesu", "h\x91c", "quotidi\x8a" are
# "Thomé", "hæc", "quotidiè"). The rows of a version's corrections run
# first (correct_scan_faults): a character they put right is not read again.
SOURCE_CODE_PAGES = {"TDA": "cp437"}
C1_CONTROL = re.compile("[\x80-\x9f]")
# What no text means and nothing can read back: a C0 control character but
# the blanks, a C1 one in a source of no known code page, a noncharacter,
# and U+FFFD, the mark of a character lost before the source reached us.
DAMAGE = re.compile("[\x00-\x08\x0b\x0c\x0e-\x1f\x7f-\x9f\ufdd0-\ufdef\ufffe\uffff\ufffd]")


def read_code_page(entries, version, code_pages=SOURCE_CODE_PAGES):
    """The entries with the C1 control characters of a version read in its
    source's code page; SourceDamaged, naming the entry and the code point,
    for a character that no text means and that stays so."""
    page = code_pages.get(version)
    result = []
    for key, text in entries:
        if page:
            text = C1_CONTROL.sub(lambda m: bytes([ord(m.group(0))]).decode(page), text)
        m = DAMAGE.search(text)
        if m:
            raise SourceDamaged("%s %s: U+%04X %r stands in the text, which no font draws and no text "
                                "means; the source is damaged there"
                                % (version, key, ord(m.group(0)), text[max(0, m.start() - 30):m.end() + 30]))
        result.append((key, text))
    return result


def correct_scan_faults(entries, version, faults=SCAN_FAULTS, runs=VERSES_RUN_TOGETHER, rules=SCAN_RULES,
                        model=None, quotations=QUOTATION_ROWS, lacking=VERSES_THE_EDITION_LACKS,
                        divided=VERSES_DIVIDED_ELSEWHERE, done=None):
    """The entries of one export with the scan faults of its version put
    right: the table's rows first (they are written against the text as
    exported), then its straight quotes set as the guillemets of its print
    (with the rows `quotations`; None leaves them as they are), then the
    rules, then the verses set at the program's numbers (run together,
    lacking, divided elsewhere), which needs the book model; SourceChanged
    when a row does not find its text once in its entry, or a chapter cannot
    be renumbered as its rows say, QuotesUnpaired when the quotation marks of
    a chapter do not pair up. What the renumbering did is added to `done`,
    when given (see renumber_verses)."""
    entries = list(entries)
    where = entry_places(entries)
    for abbreviation, key, wrong, right in faults:
        if abbreviation != version:
            continue
        found = [i for i in where.get(key, []) if wrong in entries[i][1]]
        if len(found) != 1 or entries[found[0]][1].count(wrong) != 1:
            raise SourceChanged("%s %s: the text to correct, %r, is not there once; "
                                "the source has changed" % (version, key, wrong))
        i = found[0]
        entries[i] = (key, entries[i][1].replace(wrong, right))
    if quotations is not None:
        entries = set_guillemets(entries, version, quotations)
    mine = [(pattern, replacement) for versions, _, _, pattern, replacement in rules if version in versions]
    if mine:
        for i, (key, text) in enumerate(entries):
            for pattern, replacement in mine:
                text = apply_rule(pattern, replacement, text)
            entries[i] = (key, text)
    return renumber_verses(entries, version, model, runs, lacking, divided, done)


def entry_places(entries):
    """{key: [indexes of its entries]}."""
    where = {}
    for i, (key, _) in enumerate(entries):
        where.setdefault(key, []).append(i)
    return where


def renumbering_rows(version, runs=VERSES_RUN_TOGETHER, lacking=VERSES_THE_EDITION_LACKS,
                     divided=VERSES_DIVIDED_ELSEWHERE):
    """{(SWORD book name, chapter): [(kind, first verse, (chapter, verse) of
    the last, what)]} of the rows of one version, each chapter's in the
    tables' order: kind "part" (what: (cut, words)), "lack" ((count, words))
    or "divide" ([words]); only a division runs on into the next chapter."""
    rows = {}

    def add(key, kind, last_key, what):
        m, n = KEY.match(key), KEY.match(last_key)
        if not m or not n or m.group(1) != n.group(1) \
                or int(n.group(2)) not in (int(m.group(2)), int(m.group(2)) + (kind == "divide")) \
                or (n.group(2) == m.group(2) and int(n.group(3)) < int(m.group(3))):
            raise ValueError("%s %s: not a verse, or not the first of a span of its chapter" % (version, key))
        rows.setdefault((m.group(1), int(m.group(2))), []).append(
            (kind, int(m.group(3)), (int(n.group(2)), int(n.group(3))), what))
    for abbreviation, key, cut, words in runs:
        if abbreviation == version:
            add(key, "part", key, (cut, words))
    for abbreviation, key, count, words in lacking:
        if abbreviation == version:
            add(key, "lack", key, (count, words))
    for abbreviation, first, last, words in divided:
        if abbreviation == version:
            add(first, "divide", last, list(words))
    return rows


def renumber_verses(entries, version, model, runs=VERSES_RUN_TOGETHER, lacking=VERSES_THE_EDITION_LACKS,
                    divided=VERSES_DIVIDED_ELSEWHERE, done=None):
    """The entries with the verses of the version's rows set at the program's
    numbers: each chapter named by a row is cut into the pieces its rows
    say, in their order, and its pieces become its verses 1, 2, …; the empty
    verses that the export lists at its end keep only their markup, at the
    chapter's end, and the pieces beyond the model's count open the next
    chapter; the verses of the next chapter that a division takes are no
    longer that chapter's. Every chapter so renumbered must then hold as
    many verses as the book model's, none left empty but those a row says
    the edition lacks: else SourceChanged, as a row that does not find its
    words once.
    `done`, a list, receives (what, book code, chapter, verse) in the
    program's numbering for every verse parted from the one before
    ("parted"), divided again ("divided", unless at the print's own numbers)
    or left empty ("absent"), and
    (joined, code, chapter, None) for every verse of the edition joined to
    the one before."""
    rows = renumbering_rows(version, runs, lacking, divided)
    if not rows:
        return entries
    entries = list(entries)
    where = entry_places(entries)
    texts = {}           # index -> new text
    added = {}           # index -> [(key, text)] of verses the export does not list, after it
    for name in sorted({name for name, _ in rows}):
        code = CODE_OF_SWORD_NAME.get(name)
        if code not in (model or {}):
            raise ValueError("%s: the book model is needed to renumber its verses" % name)
        counts = model[code][1]
        chapters = sorted(c for n, c in rows if n == name)
        chapter, carried, taken = chapters[0], [], 0
        while chapter is not None:
            if not 0 < chapter <= len(counts):
                raise SourceChanged("%s %d: the book model has no such chapter; the source has changed"
                                    % (name, chapter))
            indexes = []
            while len(where.get("%s %d:%d" % (name, chapter, len(indexes) + 1), [])) == 1:
                indexes.append(where["%s %d:%d" % (name, chapter, len(indexes) + 1)][0])
            if not indexes:
                raise SourceChanged("%s %d: the export lists no verse of the chapter; the source has changed"
                                    % (name, chapter))
            # [verse of the export it comes from, text, what a row made of it]
            pieces = carried + [[(chapter, v), entries[i][1], None] for v, i in enumerate(indexes, 1)][taken:]
            # The first verses of the next chapter, for a division that takes them.
            taken = max([last[1] for _, _, last, _ in rows.get((name, chapter), []) if last[0] > chapter],
                        default=0)
            for v in range(1, taken + 1):
                following = where.get("%s %d:%d" % (name, chapter + 1, v), [])
                if len(following) != 1:
                    raise SourceChanged("%s %d:%d: the export does not list the verse once; the source has "
                                        "changed" % (name, chapter + 1, v))
                pieces.append([(chapter + 1, v), entries[following[0]][1], None])
            for kind, first, last, what in rows.get((name, chapter), []):
                joined = renumber_piece(pieces, kind, (chapter, first), last, what,
                                        "%s %d:%d" % (name, chapter, first))
                if done is not None:
                    done.extend([("joined", code, chapter, None)] * joined)
            end = ""
            while len(pieces) > 1 and not has_text(pieces[-1][1]) and pieces[-1][2] != "absent":
                end = pieces.pop()[1] + end
            count = counts[chapter - 1]
            empty = [v for v, piece in enumerate(pieces[:count], 1)
                     if not has_text(piece[1]) and piece[2] != "absent"]
            if len(pieces) < count or empty or (len(pieces) > count and chapter == len(counts)):
                raise SourceChanged("%s %d: once renumbered, the chapter would hold %d verses (%s empty), not "
                                    "the book model's %d; the source has changed"
                                    % (name, chapter, len(pieces), empty or "none", count))
            carried = pieces[count:]
            if done is not None:
                done.extend((piece[2], code, chapter, v) for v, piece in enumerate(pieces[:count], 1) if piece[2])
            pieces = [piece[1] for piece in pieces[:count]]
            pieces[-1] += end
            for v, text in enumerate(pieces, 1):
                if v <= len(indexes):
                    texts[indexes[v - 1]] = text
                else:
                    added.setdefault(indexes[-1], []).append(("%s %d:%d" % (name, chapter, v), text))
            for i in indexes[count:]:
                texts[i] = ""
            # The pieces beyond the model's count open the next chapter.
            chapter = chapter + 1 if carried or taken else min([c for c in chapters if c > chapter], default=None)
    for i, text in texts.items():
        entries[i] = (entries[i][0], text)
    for i in sorted(added, reverse=True):
        entries[i + 1:i + 1] = added[i]
    return entries


def renumber_piece(pieces, kind, first, last, what, key):
    """Applies one row to the pieces of a chapter, in place; returns how
    many verses of the edition it joined to the one before."""
    mine = [i for i, piece in enumerate(pieces) if piece[0] is not None and first <= piece[0] <= last]
    if kind == "part":
        cut, words = what
        found = [i for i in mine if cut + words in pieces[i][1]]
        if len(found) != 1 or pieces[found[0]][1].count(cut + words) != 1:
            raise SourceChanged("%s: the words %r that begin the next verse are not there once after %r; "
                                "the source has changed" % (key, words, cut))
        i = found[0]
        head, tail = pieces[i][1].split(cut + words)
        pieces[i + 1:i + 1] = [[pieces[i][0], words + tail, "parted"]]
        pieces[i][1] = head
        return 0
    elif kind == "lack":
        count, words = what
        text = pieces[mine[0]][1] if mine else ""
        if text.count(words) != 1 or has_text(text[:text.index(words)]):
            raise SourceChanged("%s: the verse does not begin with %r; the source has changed" % (key, words))
        pieces[mine[0]:mine[0]] = [[None, "", "absent"] for _ in range(count)]
        return 0
    else:
        numbers = sorted({pieces[i][0] for i in mine})
        if not mine or mine != list(range(mine[0], mine[-1] + 1)) or numbers[0] != first or numbers[-1] != last \
                or any(b not in ((a[0], a[1] + 1), (a[0] + 1, 1)) for a, b in zip(numbers, numbers[1:])):
            raise SourceChanged("%s: the verses to divide again are not all there; the source has changed" % key)
        text = " ".join(pieces[i][1] for i in mine)
        cuts = []
        for words in what:
            at = text.find(words)
            if text.count(words) != 1 or at <= (cuts[-1] if cuts else 0):
                raise SourceChanged("%s: the words %r that begin a verse are not there once, after those "
                                    "before them; the source has changed" % (key, words))
            cuts.append(at)
        bounds = [0] + cuts + [len(text)]
        # A division into fewer verses joins those that have no place; one
        # at the print's own numbers is the edition's, nothing to tell.
        tag = "divided" if len(bounds) - 1 >= len(mine) and not all(PRINTED_NUMBER.match(w) for w in what) \
            else None
        pieces[mine[0]:mine[-1] + 1] = [[first, PRINTED_NUMBER.sub("", text[a:b]) if a else text[a:b], tag]
                                        for a, b in zip(bounds, bounds[1:])]
        return max(len(mine) - len(bounds) + 1, 0)


def source_versification(entries, model, books):
    """{code: {chapter: last verse}} of a Bible's export. mod2imp lists every
    verse of the module's versification, empty ones included; a chapter
    counts up to its last verse that holds text, since some texts leave the
    last verses of a chapter empty where they number it as the model does."""
    source = {}
    for key, text in entries:
        m = KEY.match(key)
        if not m or int(m.group(3)) == 0 or not has_text(text):
            continue
        place = book_and_chapter(m.group(1), int(m.group(2)), model, books)
        if place:
            chapters = source.setdefault(place[0], {})
            chapters[place[1]] = max(chapters.get(place[1], 0), int(m.group(3)))
    return source


# The title of a psalm as the King James Version and the World English Bible
# set it, ahead of the first verse's words.
PSALM_TITLE = re.compile(r'<title\b[^>]*\btype="psalm"[^>]*>(?P<title>.*?)</title>', re.S)
# The Reina-Valera sets it as words of the first verse, and prints the
# first word of the psalm itself in capitals: "Salmo de David, cuando …
# TEN piedad de mí", "¿POR qué te glorías de maldad", and a word of one
# letter with the next: "Cántico de David. A TI es plácida la alabanza".
IN_CAPITALS = re.compile(r"(?<!\w)[¿¡]?(?:[A-ZÁÉÍÓÚÑ] )?[A-ZÁÉÍÓÚÑ]{2,}\b")
OPENING_TAG = re.compile(r"<[A-Za-z][^>]*(?<!/)>$")


def cut_before(text, words, start=0, first=False):
    """Where in a verse's markup the words begin, past `start`, ahead of
    the tags that open around them ("<w …>cuando"); None unless they are
    there once (or, `first`, at all: the first time). Words begin and end
    as whole words: "Jetur" is not the end of another name."""
    pattern = re.compile(r"(?<!\w)" + r"(?:\s|<[^>]*>)+".join(r"(?:<[^>]*>)*".join(map(re.escape, w))
                                                            for w in words.split()) + r"(?!\w)")
    found = [m.start() for m in pattern.finditer(text, start) if not text[:m.start()].endswith("<")]
    if len(found) != 1 and not (first and found):
        return None
    at = found[0]
    while True:
        m = OPENING_TAG.search(text, 0, at)
        if not m:
            return at
        at = m.start()


def title_and_words(text, version, key):
    """(title, the verse's own words) of a psalm's first verse whose title
    the model counts as verses."""
    m = PSALM_TITLE.search(text)
    if m:
        return m.group("title"), text[:m.start()] + text[m.end():]
    for token in TOKEN.finditer(text):
        if token.group(0).startswith("<"):
            continue
        capitals = IN_CAPITALS.search(token.group(0))
        if capitals:
            at = cut_before(text, capitals.group(0), token.start() + capitals.start())
            if at and text[:at].endswith(("¿", "¡")):
                # "¡<w …>OH Jehová": the sign opens the psalm's words.
                at -= 1
            if at and has_text(text[:at]):
                return text[:at], text[at:]
            break
    raise SourceChanged("%s %s: the psalm's title is not found ahead of its words; the source has changed"
                        % (version, key))


def divided_for_the_model(entries, version, numbering):
    """The entries with the texts that the rows of a Numbering divide cut
    into pieces, each piece an entry of its own after its verse's, keyed
    "KEY#PIECE" (see Numbering.place): a psalm's title in italics, as the
    Darby sets it, for each of its title verses, and the words of a
    divided verse from each of the row's words on; a note of the source
    goes with the piece that holds the words it explains. Else
    SourceChanged."""
    out = []
    for key, text in entries:
        m = KEY.match(key)
        code = CODE_OF_SWORD_NAME.get(m.group(1)) if m else None
        if not code:
            out.append((key, text))
            continue
        chapter, verse = int(m.group(2)), int(m.group(3))
        title = numbering.titles.get((code, chapter)) if verse == 1 else None
        pieces = []
        if title:
            heading, text = title_and_words(text, version, key)
            parts = [heading]
            if title[0] == 2:
                # The occasion begins at the first "when" ("… to teach; when he
                # strove …, when Joab returned").
                at = cut_before(heading, title[1], first=True)
                if not at:
                    raise SourceChanged("%s %s: the words %r that begin the title's second verse are not there; "
                                        "the source has changed" % (version, key, title[1]))
                parts = [heading[:at].rstrip(), heading[at:]]
            tail = numbering.title_tails.get((code, chapter))
            if tail:
                at = cut_before(parts[-1], tail)
                if not at:
                    raise SourceChanged("%s %s: the words %r that end the title are not there once; the source has "
                                        "changed" % (version, key, tail))
                # After the markup that opens the verse's first line, so that
                # they begin that line.
                lead = LEADING_MARKUP.match(text).end()
                text = text[:lead] + parts[-1][at:].strip() + " " + text[lead:]
                parts[-1] = parts[-1][:at].rstrip()
            pieces += [["%s#t%d" % (key, n), '<hi type="italic">%s</hi>' % part.strip()]
                       for n, part in enumerate(parts, 1)]
        cuts = numbering.divisions.get((code, chapter, verse))
        if cuts:
            bounds = [0]
            for words in cuts:
                at = cut_before(text, words, bounds[-1] + 1)
                if not at:
                    raise SourceChanged("%s %s: the words %r that begin a verse are not there once, after those "
                                        "before them; the source has changed" % (version, key, words))
                bounds.append(at)
            bounds.append(len(text))
            pieces.append([key, text[:bounds[1]]])
            pieces += [["%s#%d" % (key, n), text[a:b]] for n, (a, b) in enumerate(zip(bounds[1:], bounds[2:]), 1)]
        else:
            pieces.append([key, text])
        out.extend(map(tuple, notes_with_their_words(pieces)))
    return out


# A note of a Bible's source, and the verse and the words that it explains
# at its head: "<note …><reference type="annotateRef">4.1 </reference>chief…:
# or, overseer</note>".
NOTE_ELEMENT = re.compile(r"<note\b.*?</note>", re.S)
ANNOTATE_REF = re.compile(r'<reference\b[^>]*\btype="annotateRef"[^>]*>.*?</reference>', re.S)


def notes_with_their_words(pieces):
    """The pieces [key, text] of one verse of the source with each note
    that follows words of another piece, the only one that holds them, moved
    to the end of that piece: the King James Version's "chief…: or,
    overseer" after the title "To the chief Musician", not after the
    psalm's first words."""
    if len(pieces) < 2:
        return pieces
    words = [plain_words(text) for _, text in pieces]
    moved = [[] for _ in pieces]
    for i, piece in enumerate(pieces):
        kept, last = [], 0
        for m in NOTE_ELEMENT.finditer(piece[1]):
            head = re.split(r"\u2026|:", unescape(ANY_TAG.sub("", ANNOTATE_REF.sub("", m.group(0)))), 1)[0]
            quoted = plain_words(head)
            others = [j for j in range(len(pieces)) if j != i and holds_words(words[j], quoted, str.__eq__)]
            if quoted and not holds_words(words[i], quoted, str.__eq__) and len(others) == 1:
                moved[others[0]].append(m.group(0))
                kept.append(piece[1][last:m.start()])
                last = m.end()
        piece[1] = "".join(kept) + piece[1][last:]
    for piece, notes in zip(pieces, moved):
        piece[1] += "".join(notes)
    return pieces


# ---------------------------------------------------------------- references

REF = re.compile(r"(?:[A-Za-z]+:)?((?:[1-3] ?)?[A-Za-z]+\.?)\s*(\d+)(?:[:.](\d+))?"
                 r"(?:\s*[-\u2013]\s*(?:(\d+)[:.])?(\d+))?")


# The verses listed after a verse or a range of one chapter: "Deuteronomy
# 18:15,18-19", "1Ch 4:17,19"; a number followed by ':' starts another
# chapter and is no verse of this one.
LISTED = re.compile(r"\s*,\s*(\d+)(?:\s*[-\u2013]\s*(\d+))?(?!\d|\s*[:.]\s*\d)")


def reference(text, versification=IDENTITY):
    """Our reference string, in the model's numbering, for the first
    reference of an osisRef or of a typed reference ("mt 19:4-6" ->
    "MAT19.4-6"), with the verses listed after it ("Deuteronomy
    18:15,18-19" -> "DEU18.15,18-19"); None when unreadable. A verse that
    the version holds past the model's last verse of its chapter (see
    Versification.beyond_the_model) is reached through its chapter: "nu
    16:41" -> "NUM16", "da 4:28-37" -> "DAN4"."""
    text = text.strip()
    m = REF.match(text)
    if not m:
        return None
    code = book_code(m.group(1))
    if not code:
        return None
    first = single_reference(code, m, versification)
    if m.group(3) is None or m.group(4) is not None:
        return joined_references(first)
    refs, end = list(first), m.end()
    while True:
        item = LISTED.match(text, end)
        if not item:
            break
        a, b = int(item.group(1)), item.group(2)
        listed = single_reference(code, REF.match("%s %s:%d%s" % (m.group(1), m.group(2), a, "-" + b if b else "")),
                                  versification)
        if all(in_the_model(ref, versification) for ref in listed):
            refs += listed
        end = item.end()
    return joined_references(refs)


def single_reference(code, m, versification):
    """reference() of the first reference that REF matched, for its book:
    our references, one for each run of the model's verses it names (a
    verse that the model divides between places apart, the World English
    Bible's Romans 14.23 and its doxology at 16.25-27, names each). A
    chapter named whole opens every verse of it in the model (see
    Versification.chapter_runs: "job 41" -> "JOB40.25-41.26"); a verse
    that the model divides, each of its parts ("re 13:1" ->
    "REV12.18-13.1")."""
    renumber = versification.renumber
    c1, v1, c2, v2 = m.group(2), m.group(3), m.group(4), m.group(5)
    c1 = int(c1)
    if v1 is None:
        # A chapter, or a range of chapters, named whole.
        counts = versification.model.get(code, [])
        first = chapter_runs(code, c1, versification)
        last = chapter_runs(code, int(v2), versification) if v2 is not None else first
        runs = first if v2 is None else [(first[0][0], last[-1][1])]
        return [chapter_span(code, a, b, counts) for a, b in runs]
    a = renumber(code, c1, int(v1))
    b = renumber(code, int(c2) if c2 else c1, int(v2)) if v2 is not None else a
    if versification.beyond_the_model(code, *a) or versification.beyond_the_model(code, *b):
        # Verses that only their chapter shows: the chapter, or the chapters.
        return ["%s%d" % (code, a[0]) if a[0] == b[0] else "%s%d-%d" % (code, a[0], b[0])]
    if b == a and v2 is not None:
        # A range of verses that the model joins into one (the Crampon's
        # Esther 10.4-13, in 10.3).
        return [verse_span(code, a, a)]
    counts = versification.model.get(code, [])
    first = runs_of_places(versification.pieces(code, c1, int(v1)), counts)
    last = runs_of_places(versification.pieces(code, int(c2) if c2 else c1, int(v2)), counts) \
        if v2 is not None else first
    # The range runs from the first verse's place to the end of the run of
    # places the last verse's own belongs to; the parts of either that
    # stand apart follow it.
    apart = (first[1:] if v2 is not None else []) + last[1:]
    return [verse_span(code, a, last[0][-1])] + [verse_span(code, run[0], run[-1]) for run in apart]


def chapter_runs(code, chapter, versification):
    """The runs of places, [(first, last)] of (chapter, verse or None), of
    a chapter of the source that a reference names whole (see
    Versification.chapter_runs); a verse None for a chapter's edge where
    the model's verses of it are unknown."""
    runs = versification.chapter_runs(code, chapter)
    if runs is None:
        c = versification.renumber(code, chapter, 1)[0]
        return [((c, None), (c, None))]
    return runs


def chapter_span(code, a, b, counts):
    """Our reference from the place a to the place b, (chapter, verse or
    None), chapters named whole where it begins and ends at their edges:
    "JOB41", "NUM16-17", "JOB40.25-41.26"."""
    last = counts[b[0] - 1] if 1 <= b[0] <= len(counts) else None
    if last is None or (a[1] in (None, 1) and b[1] in (None, last)):
        return "%s%d" % (code, a[0]) + ("-%d" % b[0] if b[0] != a[0] else "")
    return verse_span(code, (a[0], a[1] or 1), (b[0], b[1] or last))


def runs_of_places(places, counts):
    """Places of the model, (chapter, verse), cut into runs of verses that
    follow each other (the last of a chapter and the first of the next
    too); counts: the book's verse counts in the model."""
    runs = []
    for place in places:
        if runs:
            c, v = runs[-1][-1]
            if place == (c, v + 1) or (place == (c + 1, 1) and 1 <= c <= len(counts) and v == counts[c - 1]):
                runs[-1].append(place)
                continue
        runs.append([place])
    return runs


def verse_span(code, a, b):
    """Our reference from the place a to the place b: "GEN1.3", "GEN1.3-5",
    "GEN1.3-2.4"."""
    if b == a:
        return "%s%d.%d" % (code, a[0], a[1])
    if b[0] == a[0]:
        return "%s%d.%d-%d" % (code, a[0], a[1], b[1])
    return "%s%d.%d-%d.%d" % (code, a[0], a[1], b[0], b[1])


OSIS_RANGE = re.compile(r"^((?:[A-Za-z]+:)?([1-4]?[A-Za-z]+)\.[\d.]+)-(?:[A-Za-z]+:)?([1-4]?[A-Za-z]+)\.")


# The end of a range that repeats its book in the Scofield's own form ("de
# 28:1-de 30:9"): the book, to be dropped when it is the start's.
SPACED_RANGE = re.compile(r"^((?:[A-Za-z]+:)?([1-4]?[A-Za-z]+)\s+[\d:]+)-\s*(?:[A-Za-z]+:)?([1-4]?[A-Za-z]+)\s+(?=\d)")
# Between the references of an osisRef that names several: a blank before a
# book ("da 2:34 da 2:35", "Num.19.18-Num.19.19 Num.19.21").
NEXT_OSIS = re.compile(r"\s+(?=(?:[A-Za-z]+:)?[1-4]?[A-Za-z])")


def one_osis_reference(osis, versification=IDENTITY):
    """reference() of one reference of an osisRef, whose range repeats the
    book ("Gen.1.3-Gen.1.5", "de 28:1-de 30:9"); a range into another book
    keeps its start."""
    osis = osis.strip()
    for pattern in (OSIS_RANGE, SPACED_RANGE):
        m = pattern.match(osis)
        if m:
            osis = m.group(1) + ("-" + osis[m.end():] if m.group(2).lower() == m.group(3).lower() else "")
            break
    return reference(osis, versification)


PART = re.compile(r"^([0-9A-Z]{3})(.*)$")


def joined_references(refs):
    """One reference string for several of ours, in the grammar the
    reference window reads: the verses of one chapter as a list after it
    ("DAN2.34" and "DAN2.35" -> "DAN2.34,35"), another chapter or book as a
    part of its own after ';' ("LEV19.1-2;20.26"); a part that a chapter
    read whole already shows is left out."""
    out, last_code, last_part = "", None, None
    for ref in refs:
        code, part = PART.match(ref).groups()
        if code == last_code:
            if part == last_part or ("." not in last_part and "-" not in last_part
                                     and part.split(".")[0] == last_part):
                continue
            if ("." not in part and "-" not in part and not re.search(r"\.\d+-\d+\.", last_part)
                    and last_part.split(".")[0] == part):
                # A verse that only its chapter shows, after others of it
                # ("Daniel 4:30,37"): the chapter shows them all.
                out, last_part = out[:len(out) - len(last_part)] + part, part
                continue
            chapter = part.split(".")[0]
            if ("." in last_part and "." in part and part.count(".") == 1 and last_part.count(".") == 1
                    and last_part.split(".")[0] == chapter):
                out += "," + part.split(".", 1)[1]
                last_part = last_part + "," + part.split(".", 1)[1]
                continue
            out += ";" + part
        else:
            out += (";" if out else "") + ref
        last_code, last_part = code, part
    return out or None


def osis_reference(osis, versification=IDENTITY):
    """Our reference string for an osisRef: every reference it names ("da
    2:34 da 2:35" -> "DAN2.34,35"), those that cannot be read left out;
    None when none can."""
    refs = [one_osis_reference(piece, versification) for piece in NEXT_OSIS.split(osis.strip())]
    refs = [ref for ref in refs if ref]
    return joined_references(refs[:1] + [ref for ref in refs[1:] if in_the_model(ref, versification)])


def in_the_model(ref, versification):
    """Whether the book model holds the chapters and verses of one of our
    references (a book it does not count passes): a verse that the words
    after the first of a list misprint ("Esther 8:15,17,19,21,22", of a
    chapter of 17) is left out of the link rather than make it lead
    nowhere."""
    code, part = PART.match(ref).groups()
    counts = versification.model.get(code)
    if not counts:
        return True
    for piece in part.split(";"):
        chapter, _, verses = piece.partition(".")
        for c in re.findall(r"\d+", chapter):
            if not 1 <= int(c) <= len(counts):
                return False
        last = int(re.findall(r"\d+", chapter)[0]) if chapter else 0
        for number in re.findall(r"(\d+)(?:\.(\d+))?", verses):
            if number[1]:
                last, verse = int(number[0]), int(number[1])
            else:
                verse = int(number[0])
            if not 1 <= last <= len(counts) or not 1 <= verse <= counts[last - 1]:
                return False
    return True


RANGE = re.compile(r"^[0-9A-Z]{3}(\d+)\.(\d+)-(?:(\d+)\.)?(\d+)$")


def runs_backwards(ref):
    """Whether a range of our references ends before it starts: "PSA36.5-6.1",
    "PSA3.4-3"."""
    m = RANGE.match(ref or "")
    return bool(m) and (int(m.group(1)), int(m.group(2))) > (int(m.group(3) or m.group(1)), int(m.group(4)))


START = re.compile(r"[0-9A-Z]{3}\d+(?:\.\d+)?")


def read_forwards(ref, printed, versification=IDENTITY):
    """The reference of an osisRef range that runs backwards, read from the
    words the link prints when they name one that runs forwards: the
    Treasury of David's "Ps 36:5-6. 1" is the osisRef "Ps.36.5-Ps.6.1", the
    number that follows taken for the range's end; any other as it is."""
    if runs_backwards(ref):
        again = reference(printed, versification)
        if again and not runs_backwards(again):
            return again
    elif ref and "," not in ref and "," in printed:
        # The Treasury of David's "Matthew 2:1-3,15" is the osisRef
        # "Matt.2.1-Matt.3.15", the list's verse taken for the range's end:
        # words that list verses from the same start are read as printed.
        again = reference(printed, versification)
        if again and "," in again and START.match(again).group(0) == START.match(ref).group(0):
            return again
        return with_the_printed_verses(ref, printed)
    return ref


# The verses that the words of a link list after its chapter, or alone: the
# Darby's "17, 19", "v. 18, 19 et 21", "Psaume 89. 2-4, 20".
PRINTED_VERSES = re.compile(r"(?:\b(\d+)\s*[:.]\s*|\bv\.\s*|^\s*)"
                            r"(\d+(?:\s*[-\u2013]\s*\d+)?(?:\s*(?:,|\bet\b)\s*\d+(?:\s*[-\u2013]\s*\d+)?)+)\W*$")
ONE_CHAPTER = re.compile(r"^([0-9A-Z]{3}\d+)\.(\d+)(?:-\d+)?$")


def with_the_printed_verses(ref, printed):
    """A reference whose osisRef names the first verses of a list that its
    words print whole (the Darby's "17, 19" as 1 Kings 20.17 alone, "v. 18,
    19 et 21" as Numbers 19.18-19) names them all, when the words start
    where the reference does, in its chapter; any other as it is."""
    m, words = ONE_CHAPTER.match(ref), PRINTED_VERSES.search(printed)
    if not m or not words:
        return ref
    items = re.findall(r"(\d+)(?:\s*[-\u2013]\s*(\d+))?", words.group(2))
    chapter = re.search(r"\d+$", m.group(1)).group(0)
    if items[0][0] != m.group(2) or (words.group(1) and words.group(1) != chapter):
        return ref
    return "%s.%s" % (m.group(1), ",".join(a + ("-" + b if b else "") for a, b in items))


def reference_link(version, ref, inner):
    return '<a class="ref" href="r.php?v=%s&r=%s">%s</a>' % (version, ref, inner)


def typed_references(version, text, versification=IDENTITY):
    """Links for a run of typed references separated by ';'."""
    parts = []
    for piece in re.split(r"(;\s*)", text):
        ref = reference(piece, versification) if piece.strip() and not piece.startswith(";") else None
        parts.append(reference_link(version, ref, piece) if ref else piece)
    return "".join(parts)


# ------------------------------------------------- references as printed

# A reference of a source's markup; words never hold markup there.
REFERENCE_ELEMENT = re.compile(r'<reference\b(?P<attributes>[^>]*)>(?P<words>[^<]*)</reference>')
# What ends the run of words in which a reference carries its book and its
# chapter on to the next: a paragraph, an item, a title, a note, a line, a
# table's cell, a chapter.
RUN_END = re.compile(r"<(?:/?(?:div|item|title|note|l|lg|list|row|cell|p)|chapter|lb)\b[^>]*>")
ANY_TAG = re.compile(r"<[^>]*>")
# An English book's name or abbreviation ahead of a chapter: "So", "Heb.",
# "2Ch", "1 Samuel".
PRINTED_NAME = r"(?:[1-3] ?)?[A-Z][a-z]+"
# Book abbreviations that a source's tagging read as another book, in the
# references that open a version (those of the Treasury of David, which
# open the King James Version): its "So" (the Song of Solomon, "So 2:14")
# read as Sophonias, Zephaniah, and its "Es" (Esther, "Es 7:2", the king
# holding out his sceptre) as Esaias, Isaiah: (version, the abbreviation,
# the book read, the book meant). A reference after one of them in its run
# that names no book ("Es 2:21 6:2") is of the same book.
ABBREVIATIONS_MISREAD = [("KJV", "so", "ZEP", "SNG"), ("KJV", "es", "ISA", "EST")]
# A reference that a source garbled, writing the chapter of the reference
# before ahead of its own and its verse as a reference of its own:
# "Psalms 7:15 Psalms 7:9:15" (Psalm 9:15), "Psalms 7:35:8", the
# Treasury's Psalm 119 page. Where the book named has one chapter, the
# source read another book's abbreviation as its name: "Jude 1:5:23" is
# "Jud 5:23", Judges 5:23, the curse of Meroz.
GARBLED = re.compile(r"(?:<reference\b[^>]*>(?P<name>%s) (?P<a>\d+):(?P<b>\d+)</reference>"
                     r"|(?P<text>%s) (?P<text_a>\d+):(?P<text_b>\d+)):<reference\b[^>]*>(?P<c>\d+(?:-\d+)?)</reference>"
                     % (PRINTED_NAME, PRINTED_NAME))
# The number of a book's name taken for a verse ("Exodus 24:3,7 2
# Chronicles 15:12-15", the "2" a reference to Exodus 24.2; "Hebrews 12:14
# 1 John 1:3", the "1" of Hebrews 12.1 and "John 1:3" the Gospel's): the
# reference is the book's name and what follows it.
NUMBER_OF_A_NAME = re.compile(r"<reference\b[^>]*>(?P<number>[1-3])</reference> (?:(?P<name>[A-Z][a-z]+)"
                              r"(?P<numbers> \d+:\d+(?:-\d+)?)|<reference\b[^>]*>(?P<linked>[A-Z][a-z]+)"
                              r"(?P<linked_numbers> \d+:\d+(?:-\d+)?)</reference>)")
# The number of a book's name left out of the link on the rest of it, which
# names another book ("1 <reference>John 3:9</reference>", the Treasury's
# "He who is born of God sinneth not", read as the Gospel): the reference
# is the book's whole name and what follows it.
NUMBER_BEFORE_A_NAME = re.compile(r"(?<![^\s(\[])(?P<number>[1-3]) <reference\b[^>]*>(?P<linked>[A-Z][a-z]+)"
                                  r"(?P<linked_numbers> \d+:\d+(?:-\d+)?)</reference>")
# The signs around a list's number ("(3) impatience", "Ps 25:4. 3. Bare
# teaching", "40:12 ...7. Another thing"): an opening bracket before and a
# closing one after it, or a sentence's end before it and a point or a
# closing bracket after it.
LIST_NUMBER_BEFORE = re.compile(r"\(\s*$|(?:[.)]|\.\.\.|\u2026)\s*$")
LIST_NUMBER_AFTER = re.compile(r"\s*\.?\)|\.")


def osis_place(osis):
    """(book code, chapter, verse or None) where an osisRef begins; None
    when unreadable."""
    m = REF.match((osis or "").strip())
    code = m and book_code(m.group(1))
    return (code, int(m.group(2)), int(m.group(3)) if m.group(3) else None) if code else None


def printed_reference(code, numbers, versification):
    """An osisRef in our typed form for a book and the numbers of the words
    ("so 2:14"), None when it names nothing the model holds, or a verse
    past the last of its chapter in the source's numbering, which the
    reading would take for that last one (the Treasury's "Isa 5:11-22
    12:13", whose link leads rightly to Isaiah 22.13: Isaiah 12 has six
    verses)."""
    for chapter, verse, end in re.findall(r"(\d+):(\d+)(?:-(\d+))?", numbers):
        last = versification.chapter_length(code, int(chapter))
        if last and max(int(verse), int(end or 0)) > last:
            return None
    osis = "%s %s" % (ABBREVIATIONS[code].split()[0], numbers.strip())
    ref = osis_reference(osis, versification)
    return osis if ref and in_the_model(ref, versification) else None


def references_as_printed(fragment, version, versification=IDENTITY):
    """A fragment of a source whose references lead where their printed
    words and the words before them say, where the source's tagging read
    them otherwise: a book abbreviation it took for another book
    (ABBREVIATIONS_MISREAD); a reference it garbled (GARBLED); the number
    of a book's name it took for a verse (NUMBER_OF_A_NAME) or left out of
    the link on the rest of the name (NUMBER_BEFORE_A_NAME); a list's number
    it took for a verse, which is no reference ("(3) impatience"); verses
    alone whose chapter it took from the end of the range before ("Isa
    42:10-12 49:1", read as Isaiah 12.1; "Ps 86:3-4 6-7") or that it read
    as a chapter and its verse ("Hebrews 1:1, 2, 3" as Hebrews 2.3; "Nu
    20:2,13): (7)" as Numbers 13.7), which are of the chapter printed right
    before them or last named before them. A reading that names nothing the
    model holds leaves the source's."""
    def garbled(m):
        name, a, b = (m.group("name"), m.group("a"), m.group("b")) if m.group("name") else \
            (m.group("text"), m.group("text_a"), m.group("text_b"))
        code = book_code(name)
        if code in ONE_CHAPTER_BOOKS and int(b) > 1:
            code = book_code(name[:3]) if book_code(name[:3]) != code else None
        osis = printed_reference(code, "%s:%s" % (b, m.group("c")), versification) if code else None
        if not osis:
            return m.group(0)
        return '<reference osisRef="%s">%s %s:%s:%s</reference>' % (osis, name, a, b, m.group("c"))

    def named(m):
        found = m.groupdict()
        name = "%s %s" % (found["number"], found.get("name") or found["linked"])
        if not book_code(name):
            return m.group(0)
        return "<reference>%s%s</reference>" % (name, found.get("numbers") or found["linked_numbers"])

    fragment = NUMBER_BEFORE_A_NAME.sub(named, NUMBER_OF_A_NAME.sub(named, GARBLED.sub(garbled, fragment)))
    bounds = [0] + [m.start() for m in RUN_END.finditer(fragment)] + [len(fragment)]
    return "".join(references_of_a_run(fragment[a:b], version, versification) for a, b in zip(bounds, bounds[1:]))


def references_of_a_run(run, version, versification):
    """references_as_printed() of one run of words, but its garbles and
    names."""
    out, last, misread = [], 0, {}
    for m in REFERENCE_ELEMENT.finditer(run):
        out.append(run[last:m.start()])
        words = m.group("words")
        attributes = dict(ATTRIBUTE.findall(m.group("attributes")))
        before = ANY_TAG.sub("", run[:m.start()])
        between = ANY_TAG.sub("", run[last:m.start()])
        after = ANY_TAG.sub("", run[m.end():m.end() + 200])
        last = m.end()
        place = osis_place(attributes.get("osisRef"))
        if re.match(r"^\s*\d+\s*$", words) and LIST_NUMBER_BEFORE.search(between) and LIST_NUMBER_AFTER.match(after):
            out.append(words)
            continue
        if not place or "osisRef" not in attributes:
            out.append(m.group(0))
            continue
        code, chapter, verse = place
        osis = None
        name = re.match(r"^\s*(%s)\.?\s*(?=\d)" % PRINTED_NAME, words)
        rows = [row for row in ABBREVIATIONS_MISREAD
                if row[0] == version and name and row[1] == name.group(1).lower() and row[2] == code]
        if rows:
            misread[code] = rows[0][3]
            osis = printed_reference(rows[0][3], words[name.end():], versification)
        elif not name and code in misread:
            osis = printed_reference(misread[code], words, versification)
        elif not name and verse is not None:
            # The chapter printed right before, else the last one named.
            printed = (re.search(r"(\d+)\s*:\s*$", before)
                       or ([None] + list(re.finditer(r"(\d+)\s*:\s*\d", before)))[-1])
            own = printed and int(printed.group(1))
            ranges = re.findall(r"\d+\s*-\s*(\d+)", before)
            # The verses that open the words, up to a bracket that closes
            # the reference ("13): (7", whose "(7" opens the list's next item).
            lead = re.match(r"^\s*(\d+(?:\s*-\s*\d+)?|\d+(?:\s*,\s*\d+)+)\s*(?:\)|$)", words)
            numbers = [int(n) for n in re.findall(r"\d+", lead.group(1))] if lead else []
            if not own or not numbers:
                pass
            elif own != chapter and "," not in lead.group(1) and ranges and int(ranges[-1]) == chapter:
                osis = printed_reference(code, "%d:%s" % (own, lead.group(1)), versification)
            elif "-" not in lead.group(1) and chapter == numbers[0] and (len(numbers) == 1 or verse == numbers[1]):
                listed = [printed_reference(code, "%d:%d" % (own, n), versification) for n in numbers]
                osis = " ".join(listed) if all(listed) else None
        out.append('<reference osisRef="%s">%s</reference>' % (osis, words) if osis else m.group(0))
    out.append(run[last:])
    return "".join(out)


def strong_number(text):
    """"H7225" from "strong:H07225", "G3056" from "G3056"; None otherwise."""
    m = re.search(r"([HG])0*(\d+)", text)
    return "%s%s" % (m.group(1), m.group(2)) if m and m.group(2) else None


def strong_link(number, inner):
    return '<a class="glossaire" href="h.php?c=STR&f=%s">%s</a>' % (number, inner)


def entry_path(name):
    """Container path of a dictionary entry: a one-character folder (its
    initial, or "_" for an entry that does not begin with a letter or
    digit) and the entry as file name, kept within that folder."""
    name = re.sub(r"[/\\\x00]", "-", name.strip()).lstrip(".") or "_"
    initial = name[0].upper()
    return "%s/%s.html" % (initial if initial.isascii() and initial.isalnum() else "_", name)


def entry_link(dictionary, name, inner):
    return '<a class="glossaire" href="d.php?d=%s&e=%s">%s</a>' % (dictionary, entry_path(name), inner)


# A reference link of a commentary or a dictionary, and the sign after it.
REFERENCE_LINK = re.compile(r'(?P<open><a class="ref" href="[^"]*">)(?P<words>[^<]*)</a>(?P<sign>[)\]]?)')
BRACKETS = {"(": ")", "[": "]"}


def first_unpaired(words):
    """The index of the first bracket of some words that pairs with none
    among them; None when they all pair."""
    opened = []
    for i, c in enumerate(words):
        if c in BRACKETS:
            opened.append(i)
        elif c in ")]":
            if not opened or BRACKETS[words[opened[-1]]] != c:
                return i
            opened.pop()
    return opened[0] if opened else None


# A reference link to a verse and the verses that its source lists after it
# as text: the Treasury of David's "Habakkuk (<a>3:3</a>, 9, 13)", "<a>Ps
# 37:3</a>,17,23,25,32"; a number that a book's name and its chapter follow
# is that name's ("<a>1 Timothy 4:2</a>, 2 Timothy 3:13").
VERSES_AFTER = re.compile(r'<a class="ref" href="(?P<href>[^"]*?&r=(?P<code>[0-9A-Z]{3})(?P<chapter>\d+)\.'
                          r'[\d,-]*?(?P<last>\d+))">(?P<words>[^<]*?\d\s*:\s*(?P<printed>\d+))</a>'
                          r'(?P<list>(?:\s*,\s*\d+(?:-\d+)?(?![\d:]|\s+[A-Z][a-z]+\s+\d))+)')


def links_with_their_listed_verses(html, counts):
    """A page whose reference links hold the verses their words list after
    them ("<a>3:3, 9, 13</a>" to Habakkuk 3.3,9,13), where the link's last
    verse is the one its words print and every verse listed is one of its
    chapter in the book model (`counts`: {code: [verse counts]})."""
    def mend(m):
        verses = re.findall(r"(\d+)(?:-(\d+))?", m.group("list"))
        chapter = int(m.group("chapter"))
        chapters = counts.get(m.group("code"), [])
        if m.group("last") != m.group("printed") or not 1 <= chapter <= len(chapters) or \
                any(not 1 <= int(b or a) <= chapters[chapter - 1] for a, b in verses):
            return m.group(0)
        listed = ",".join(a + ("-" + b if b else "") for a, b in verses)
        return '<a class="ref" href="%s,%s">%s%s</a>' % (m.group("href"), listed, m.group("words"), m.group("list"))
    return VERSES_AFTER.sub(mend, html)


def links_with_their_signs(html):
    """A page of a commentary or a dictionary whose reference links hold
    no bracket that pairs with none of their words, where their sources'
    references took a bracket of the text: one that took the opening
    bracket between a book and its chapter begins after it ("James
    (<a>5:17</a>)", "Habakkuk (<a>3:3</a>, 9, 13)", not a link "James
    (5:17" and a sign after it); one that runs past its reference into the
    words after it, up to a bracket, ends with the reference ("<a>Ps
    149:1-2</a>. (2.)", whose "(2" opens the next item of a list; "<a>Ps
    147:2-3</a>). 2")."""
    def mend(m):
        words, sign = m.group("words"), m.group("sign")
        i = first_unpaired(words)
        if i is None:
            return m.group(0)
        if words[i] in BRACKETS and not re.search(r"\d", words[:i]) and words[i + 1:].strip():
            return "%s%s%s</a>%s" % (words[:i + 1], m.group("open"), words[i + 1:], sign)
        end = len(words[:i].rstrip(" .,;:"))
        if re.search(r"\d", words[:end]):
            return "%s%s</a>%s%s" % (m.group("open"), words[:end], words[end:], sign)
        return m.group(0)
    return REFERENCE_LINK.sub(mend, html)


# ------------------------------------------------------------- OSIS to events

TOKEN = re.compile(r"<[^>]*>|[^<]+")
# Markup that a source escaped once too often, which a page would show as
# its signs: Nave's "See SERVANTS&gt;" and "See &gt;GOD, GOODNESS OF" (a ">"
# escaped twice, what is left of a broken tag), the Scofield's "Re20:4-6.</ol>"
# (the end of a list written as text, before the list's own end), the King
# James Version's "the \nd LORD\+nd*" in its notes (the marks of another
# markup around the divine name, which the text's own markup sets without a
# look of its own), the lone backslash that ends three of the Scofield's
# chapters ("Revelation 19:11-21 \", the escape of a mark that is gone; the
# lexicon's Greek sets its accent "\" after a letter, never alone). Dropped.
ESCAPED_MARKUP = re.compile(r"&amp;[gl]t;|&lt;/?[a-z]+&gt;|\\nd |\\\+nd\*|(?<!\S)\\(?!\S)")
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


# An apostrophe that follows a letter: the elision of French texts ("l'homme").
ELISION = re.compile(r"(?<=[^\W\d_])'")

# A word element that holds a blank and no word: the Darby gives so the Strong
# number of a word of the original that no French word renders
# ("spacieux<w lemma="strong:H3027"> </w>, et"). As a link on that blank it
# set a blank before a comma ("spacieux , et"), a hyphen ("Buvez -en"), after
# an elision or a parenthesis ("Qu’ avons-nous", "( celui-ci"), or beside the
# text's own blank. Its number is kept on what stands beside it instead: the
# sign or hyphen that follows it ("spacieux, et" with the comma as the link),
# else the blank that follows it, past the notes of the word before ("sépara
# la", the blank as the link), else the opening sign or elision before the
# word that follows ("j’entendrai", "(celui-ci"), else the sign that ends
# the verse. One at a verse's start keeps its blank, which stands for the
# one after the verse number (see BLANK_RULES).
LONE_NUMBER = re.compile(r"(?P<open><w\b[^>]*>)\s+</w>")
# The notes and the ends of elements between it and what follows, which the
# number passes: a note stays with the word before it.
PASSED = re.compile(r"(?:<note\b[^>]*>.*?</note>|</(?:divineName|transChange|hi|seg|foreign|q|name)>)*", re.S)
FOLLOWING_SIGN = re.compile(r"(?P<blank>\s?)(?P<sign>[,.;:!?…)\]»])|(?P<hyphen>-)")
FOLLOWING_BLANK = re.compile(r"\s(?=(?:<(?:w|divineName|transChange|hi|seg|foreign|q|name|reference)\b[^>]*>)*"
                             r"[^\s<])")
# Nothing that shows up to the verse's end.
VERSE_END = re.compile(r"(?:\s|<(?:div|milestone|chapter|verse|lb)\b[^>]*/>|</\w+>)*$")
SIGN_BEFORE_END = re.compile(r"[,.;:!?…)\]»]$")
SIGN_BEFORE_WORD = re.compile(r"[(\[«'’]$")
# A word element that ends in an elision ("<w lemma="strong:H4100">Qu’</w>").
ELIDED_WORD = re.compile(r"(?P<word><w\b[^>]*>[^<]+?)(?P<elision>['’])</w>$")


def carried_numbers(fragment):
    """The fragment with the number of every word element that holds only a
    blank carried by what stands beside it, as LONE_NUMBER says."""
    out, i = "", 0
    while True:
        m = LONE_NUMBER.search(fragment, i)
        if not m:
            return out + fragment[i:]
        out += fragment[i:m.start()]
        i = m.end()
        element = m.group("open")
        passed = PASSED.match(fragment, i)
        sign = FOLLOWING_SIGN.match(fragment, passed.end())
        blank = FOLLOWING_BLANK.match(fragment, passed.end())
        if sign:
            out += passed.group(0) + (sign.group("blank") or "") + element + (sign.group("sign") or "-") + "</w>"
            i = sign.end()
        elif blank:
            out += passed.group(0) + element + blank.group(0) + "</w>"
            i = blank.end()
        elif VERSE_END.match(fragment, i):
            before = SIGN_BEFORE_END.search(out)
            out = out[:before.start()] + element + before.group(0) + "</w>" if before else out + m.group(0)
        elif SIGN_BEFORE_WORD.search(out):
            out = out[:-1] + element + out[-1] + "</w>"
        elif ELIDED_WORD.search(out):
            word = ELIDED_WORD.search(out)
            out = out[:word.start()] + word.group("word") + "</w>" + element + word.group("elision") + "</w>"
        elif LONE_NUMBER.match(fragment, i):
            # Two in a row before the same blank ("que celui-là", John 6.22,
            # where "que" renders εἰ, and μή and ἕν have no word): the second
            # takes the blank, the first is kept in place without one.
            out += element + "</w>"
        else:
            out += m.group(0)


class Converter:
    """Turns one fragment of OSIS (or TEI) markup into events.

    version: the version that reference links open; versification: where
    the references of the text point in the model; untyped_titles: the
    heading level of titles without attributes (4: not a section title);
    stanza_titles: that of the letters of an acrostic poem's stanzas;
    elisions: write the elision apostrophes typographic; dictionary: the
    abbreviation whose entries the text's entry references ("Nave:ABBA")
    name, with the SWORD module's name as prefix."""

    def __init__(self, version, versification=IDENTITY, untyped_titles=4, elisions=False,
                 dictionary=None, stanza_titles=3):
        self.version = version
        self.versification = versification
        self.untyped_titles = untyped_titles
        self.stanza_titles = stanza_titles
        self.elisions = elisions
        self.dictionary = dictionary
        self.notes = 0
        # The book's name in its table of contents (the milestone
        # x-usfm-toc1), which gives back what its heading lost.
        self.book_name = ""
        # A commentary's references to its own notes, in its SWORD name
        # ("Scofield:Nu 15:1"), and {(code, chapter, verse) they name: our
        # reference} of those whose note the data step sets at another verse
        # (where_the_notes_stand).
        self.own_notes = None, {}

    def note_reference(self, osis):
        """Our reference for an osisRef that names a note of the work itself
        that stands elsewhere than its verse, None for any other."""
        work, places = self.own_notes
        if not work or not osis.startswith(work + ":"):
            return None
        return places.get(osis_place(osis))

    def note_mark(self):
        n = self.notes
        self.notes += 1
        return chr(97 + n % 26) + (str(n // 26) if n >= 26 else "")

    def whole_heading(self, heading, level):
        """A book's heading (level 2) whose first letters the source lost,
        as three of the Martin's ("pître de Saint Paul Apôtre aux Galates"
        for "Epître…"), given back from the book's name: the name ends with
        the heading and holds no more than two letters before it."""
        name = self.book_name
        lost = name[:len(name) - len(heading)]
        if level == 2 and name != heading and name.endswith(heading) and 0 < len(lost) <= 2 and lost.isalpha():
            return name
        return heading

    def events(self, fragment):
        out = []
        stack = []          # closing html of the open elements, by element
        capture = []        # nested captures: [kind, html parts, extra]
        # Some texts put a note between two words without a blank; one is
        # added, so that the words stay apart when notes are hidden.
        after_note = False
        tokens = TOKEN.findall(carried_numbers(references_as_printed(fragment, self.version, self.versification)))
        for k, token in enumerate(tokens):
            if token[0] != "<":
                text = SPACES.sub(" ", ESCAPED_MARKUP.sub("", token))
                if self.elisions:
                    text = ELISION.sub("\u2019", text)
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
                if name in ("note", "title", "reference", "ref") and capture and capture[-1][0] == name:
                    kind, parts, extra = capture.pop()
                    inner = "".join(parts).strip()
                    if kind == "note":
                        if inner:
                            emit('<span class="nn">%s</span><span class="note">%s</span>'
                                 % (self.note_mark(), inner))
                            after_note = not capture
                    elif kind == "title":
                        level, closing = extra
                        if inner and level:
                            block(("h", level, self.whole_heading(inner, level)) + (("closing",) if closing else ()))
                    elif extra[0] == "reference":
                        emit(reference_link(self.version, read_forwards(extra[1], inner, self.versification), inner))
                    elif extra[0] == "entry":
                        emit(entry_link(self.dictionary[0], extra[1], inner))
                    elif extra[0] == "typed":
                        emit(typed_references(self.version, inner, self.versification))
                    elif extra[0] == "plain":
                        emit(inner)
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
                # A word after a note gets its blank; a number carried on a
                # blank or a sign gets none.
                following = tokens[k + 1] if k + 1 < len(tokens) else ""
                if after_note and not empty and (following[:1] == "<" or following[:1].isalnum()):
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
                    kind = attrs.get("type")
                    if attrs.get("subType") in ("x-no-section", "x-closing"):
                        # The editor's words on the text, a stanza's letter
                        # under a summary that covers the poem.
                        level = 4
                    elif kind == "chapter":
                        # "Chapter 3": the page numbers its chapters itself.
                        level = None
                    elif kind == "psalm":
                        level = 4
                    elif kind == "acrostic":
                        level = self.stanza_titles
                    elif not attrs:
                        level = self.untyped_titles
                    elif kind == "x-ms" or (kind == "main" and attrs.get("level", "1") == "1"):
                        level = 2
                    else:
                        level = 3
                    capture.append(["title", [], (level, attrs.get("subType") == "x-closing")])
            elif name in ("reference", "ref"):
                if not empty:
                    target = attrs.get("target", "")
                    if attrs.get("type") == "annotateRef":
                        link = ("skip",)
                    elif "osisRef" in attrs:
                        ref = self.note_reference(attrs["osisRef"]) \
                            or osis_reference(attrs["osisRef"], self.versification)
                        link = ("reference", ref) if ref else ("typed",)
                    elif self.dictionary and target.startswith(self.dictionary[1] + ":"):
                        link = ("entry", target[len(self.dictionary[1]) + 1:])
                    elif name == "ref":
                        link = ("plain",)
                    else:
                        link = ("typed",)
                    capture.append([name, [], link])
            elif name == "div":
                if attrs.get("type") == "x-p" and "sID" in attrs:
                    block(("p", None))
                elif attrs.get("subType") == "x-preverse" and not capture:
                    out.append(("pre",) if "sID" in attrs else ("/pre",))
            elif name == "milestone" and attrs.get("type") == "x-usfm-toc1":
                self.book_name = attrs.get("n", "").strip()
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
            if kind not in ("reference", "ref") or extra[0] != "skip":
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
        elif e[0] == "note":
            self.close()
            self.parts.append('<p class="note">%s</p>\n' % e[1].strip())
        elif e[0] == "h":
            self.close()
            self.parts.append("<h%d>%s</h%d>\n" % (e[1], e[2].strip(), e[1]))

    def verse_marker(self, html):
        if self.paragraph is None:
            self.paragraph = []
        elif self.paragraph and not self.paragraph[-1].endswith(" "):
            self.paragraph.append(" ")
        self.paragraph.append(html)

    def verse(self, leading, number):
        """Opens a verse: its marker, then what stands ahead of its text
        (`leading`: a new paragraph, headings, a chapter summary), then its
        number. The marker comes first, so that the readers, which cut a
        verse from its marker to the next one, give every verse its own
        headings; the end of the paragraph before stays with the verse
        before. A verse that goes on the paragraph before keeps its marker
        inside it, right before its number."""
        if self.paragraph is None or any(e[0] in ("p", "h") for e in leading):
            if self.paragraph is not None:
                self.close()
            self.parts.append("<v/>")
            for e in leading:
                self.event(e)
            self.verse_marker(number)
        else:
            for e in leading:
                self.event(e)
            self.verse_marker("<v/>" + number)

    def text(self):
        self.close()
        return "".join(self.parts)


def split_preverse(events):
    """The events before the verse proper (between the preverse milestones,
    and any heading or paragraph break leading the verse), then the rest. A
    preverse block after the verse's text (that of a verse merged into it)
    stays where it stands."""
    pre, body = [], []
    inside = False
    leading = True
    for e in events:
        if e[0] == "pre":
            inside = True
        elif e[0] == "/pre":
            inside = False
        elif inside:
            (pre if leading else body).append(e)
        elif leading and (e[0] in ("p", "h") or (e[0] == "t" and not e[1].strip())):
            pre.append(e)
        else:
            leading = False
            body.append(e)
    return pre, body


# ------------------------------------------------------------------- reading

class Export:
    """mod2imp run on the modules of one SWORD folder (the installed
    modules when sword_path is None)."""

    def __init__(self, mod2imp, sword_path=None):
        self.mod2imp = mod2imp
        self.environment = dict(os.environ)
        if sword_path:
            self.environment["SWORD_PATH"] = sword_path

    def entries(self, module):
        """(key, text) of every entry that mod2imp exports, in module order."""
        result = subprocess.run([self.mod2imp, module], stdout=subprocess.PIPE, check=True,
                                env=self.environment)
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
        if not entries:
            raise RuntimeError("mod2imp exported nothing of %s" % module)
        return entries


class Placement:
    """The verses of one export put in the model's numbering, with the count
    of what moved."""

    def __init__(self, versification):
        self.versification = versification
        self.moved = []          # (code, chapter, verse) moved to another chapter
        self.renumbered = []     # … given another number in their chapter
        self.merged = []         # … kept at the end of another verse
        self.titles = []         # psalm titles made verses of their own

    def place(self, code, chapter, verse, text, piece=None):
        c, v, merged = self.versification.place(code, chapter, verse, piece)
        if isinstance(piece, str):
            self.titles.append((code, chapter, verse, c, v))
        elif has_text(text):
            if merged:
                self.merged.append((code, chapter, verse, c, v))
            elif c != chapter:
                self.moved.append((code, chapter, verse, c, v))
            elif v != verse:
                self.renumbered.append((code, chapter, verse, c, v))
        return c, v

    def summary(self, abbreviation):
        return ("%s: %d verses moved to another chapter, %d renumbered within their chapter, "
                "%d merged into the verse before" % (abbreviation, len(self.moved),
                                                      len(self.renumbered), len(self.merged)))

    def details(self, names):
        lines = []
        for what, verses in (("moved", self.moved), ("renumbered", self.renumbered),
                             ("merged", self.merged)):
            for code, chapter, verse, c, v in verses:
                lines.append("%s\t%s %d:%d\t%s %d:%d\n" % (what, names.get(code, code), chapter, verse,
                                                          names.get(code, code), c, v))
        return "".join(lines)


def verses_by_chapter(entries, placement, model=None, books=CANONICAL):
    """{(code, chapter): {verse: [texts]}} in the model's numbering; the text
    before a chapter (verse 0) and the book's main title are kept as verse 0,
    and the heading of a chapter whose first verse moved goes before that
    verse. A merged verse's text follows the text of the verse it joins."""
    chapters = {}
    for key, text in entries:
        # A piece of a verse that divided_for_the_model parted: "KEY#t1", "KEY#1".
        key, _, piece = key.partition("#")
        piece = (piece if piece.startswith("t") else int(piece)) if piece else None
        m = KEY.match(key)
        if not m:
            continue
        place = book_and_chapter(m.group(1), int(m.group(2)), model, books)
        if not place:
            continue
        (code, chapter), verse = place, int(m.group(3))
        if int(m.group(2)) == 0:
            chapter, verse = 1, -1          # the book's own heading
        elif verse == 0:
            c, v, _ = placement.versification.opening(code, chapter)
            chapter, verse = (c, 0) if v == 1 else (c, v - 0.5)
        else:
            chapter, verse = placement.place(code, chapter, verse, text, piece)
        chapters.setdefault((code, chapter), {}).setdefault(verse, []).append(text)
    return chapters


def only_titles(events):
    """The book's main title (the last one: front matter comes first)."""
    return [e for e in events if e[0] == "h" and e[1] == 2][-1:]


# The Martin sets the summaries of 51 chapters (Luke 1, Mark 3, Ruth 1…) as
# words added in italics ahead of verse 1, where its other summaries are
# headings ("Création du monde.").
LONE_ADDED_WORDS = re.compile(r'^((?:\s|<[^>]*/>)*)<transChange type="added">(.*?)</transChange>((?:\s|<[^>]*/>)*)$',
                              re.S)


def chapter_summary(text):
    """The text ahead of a chapter's first verse, a summary that stands alone
    in added words made the chapter's heading."""
    m = LONE_ADDED_WORDS.match(text)
    if not m or "<transChange" in m.group(2):
        return text
    return '%s<title type="x-s">%s</title>%s' % m.groups()


def has_words(e):
    return e[0] == "t" and e[1].strip()


def closes_its_passage(e):
    return e[0] == "h" and e[-1] == "closing"


def heading_tail(events):
    """Splits a verse's events into its own and the headings that follow its
    last words (with the paragraph breaks and blanks among them): the source
    sets there a heading of the verse after, the next chapter's (a book of
    the Psalms) or, after a book's last verse, a colophon. The editor's
    words that close the passage ending there stay with the verse, as a
    note of it: a heading there, nothing but markup between it and the
    next verse's marker, would head that verse in every reader, as in a
    module written with its markers after their headings. Amid the verse's
    words ("Ici finit le texte hébreu" in Esther 10.3, ahead of the titles
    of the Greek fragments) they stay a heading."""
    words = max([i for i, e in enumerate(events) if has_words(e)] or [-1])
    events = [("note", e[2]) if i > words and closes_its_passage(e) else e for i, e in enumerate(events)]
    last = max([i for i, e in enumerate(events) if has_words(e) or e[0] == "note"] or [-1])
    headings = [i for i, e in enumerate(events) if i > last and e[0] == "h"]
    if last < 0 or not headings:
        return events, []
    return events[:headings[0]], events[headings[0]:]


def colophon(events):
    """A colophon ("Ecrite de Corinthe aux Romains par Phoebe…") as no
    section title: it shows after the book's last verse, but opens no
    section and ends none."""
    return [("h", 4, e[2]) if e[0] == "h" and e[1] <= 3 else e for e in events]


def bible_chapter(converter, verses, chapter, carried=(), passed_on=None, last_of_book=False,
                  words_ahead_of_verse_1=False):
    """A chapter of a version: headings, paragraphs and, for every verse
    number up to the last one the module holds, a verse marker, so that the
    n-th marker always opens verse n (a verse the module lacks stays empty).
    Each marker stands ahead of what belongs to its verse: the paragraph it
    opens and the headings before its text (in chapter 1, the book's name).

    Headings that the source sets after a verse's last words head the verse
    after. Those after the chapter's last verse go to `passed_on`, a list,
    for the next chapter's first verse, which takes them as `carried`;
    without it they stay where they stand, and after a book's last verse
    (`last_of_book`) they are its colophon. With `words_ahead_of_verse_1`,
    the words that stand ahead of the chapter's first verse (not its
    headings) are that verse's first words, after the chapter's number: the
    Martin sets two psalms' titles so, those of the others after it."""
    page = Page()
    pending = []
    if -1 in verses:
        pending += only_titles(converter.events(" ".join(verses[-1])))
    pending += carried
    if 0 in verses:
        pending += converter.events(chapter_summary(" ".join(verses[0])))
    last = max([int(k) for k in verses if k > 0] or [0])
    tail = []
    for v in range(1, last + 1):
        pending += tail
        # The text ahead of a chapter of the source whose first verse the
        # model numbers otherwise.
        for moved in [k for k in verses if v - 1 < k < v]:
            pending += converter.events(chapter_summary(" ".join(verses[moved])))
        pre, body = split_preverse(converter.events(" ".join(verses.get(v, []))))
        body, tail = heading_tail(body)
        if v == 1 and words_ahead_of_verse_1 and any(has_words(e) for e in pending + pre):
            words = " ".join(e[1].strip() for e in pending + pre if e[0] == "t" and e[1].strip())
            pending, pre = [e for e in pending if e[0] != "t"], [e for e in pre if e[0] != "t"]
            body = [("t", words + " ")] + body
        if v == 1:
            page.verse(pending + pre, '<span class="cn">%d</span> ' % chapter)
        else:
            page.verse(pending + pre, '<span class="vn">%d</span> ' % v)
        pending = []
        for e in body:
            page.event(e)
    if last_of_book:
        tail = colophon(tail)
    elif passed_on is not None:
        passed_on[:] = tail
        tail = []
    for e in tail:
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


class Sample:
    """What the conversion of one sample module needs to know beyond its
    markup: its front page (title, paragraphs, where the text comes from),
    the books it holds, the level of its untyped titles, whether its
    elisions are written with the ASCII apostrophe, the version that its
    references open, the books fitted to the model's numbering (None:
    all), what keeps a numbering of its own, as its front page says it
    ("sauf dans …"), whether its stanzas' letters and its paragraphs in
    capitals after a verse's words are headings (see
    headings_set_as_words), the level of its stanzas' letters, and whether the words
    ahead of a chapter's first verse are that verse's (see bible_chapter);
    the version whose rows of kjv_numbering put its verses in the model's
    numbering; and whether a commentary's entries at a psalm's first verse
    are about the whole psalm, and so stay at the model's verse 1; whether
    its source glues its added words to their neighbours (see
    added_words_set_apart)."""

    def __init__(self, title, paragraphs, source=None, books=CANONICAL, untyped_titles=4,
                 elisions=False, version="KJV", fitted=None, numbering=None, stanza_headings=False,
                 capital_headings=False, words_ahead_of_verse_1=False, stanza_titles=3, renumbered_as=None,
                 psalm_articles=False, glued_added_words=False):
        self.title = title
        self.paragraphs = paragraphs
        self.source = source or DEBIAN
        self.books = books
        self.untyped_titles = untyped_titles
        self.elisions = elisions
        self.version = version
        # A text in the King James Version's numbering is placed by the
        # rows of kjv_numbering alone.
        self.fitted = set() if renumbered_as else fitted
        self.renumbered_as = renumbered_as
        self.psalm_articles = psalm_articles
        self.numbering = numbering
        self.stanza_headings = stanza_headings
        self.capital_headings = capital_headings
        self.words_ahead_of_verse_1 = words_ahead_of_verse_1
        self.stanza_titles = stanza_titles
        self.glued_added_words = glued_added_words


DEBIAN = "Texte tiré du module SWORD de la CrossWire Bible Society distribué par Debian."


def sword_archive(module, version):
    return ("Texte tiré du module SWORD « %s » (version %s) de la CrossWire Bible Society, "
            "publié dans le domaine public." % (module, version))



WITH_DEUTEROCANON = CANONICAL | {code for _, code in DEUTEROCANON} | {"LJE"}

SAMPLES = {
    "KJV": Sample("King James Version (1769)",
                  ["La version anglaise autorisée de 1611, dans le texte standard de 1769, avec les numéros "
                   "Strong de ses mots. Domaine public.",
                   'Un clic sur un mot ouvre son article du lexique de Strong (commentaire « STR »).'],
                  renumbered_as="KJV"),
    "WEB": Sample("World English Bible",
                  ["Une traduction anglaise moderne, sans droits d’auteur, avec ses notes et renvois.",
                   "Les livres deutérocanoniques et le glossaire du module d’origine ne sont pas repris."],
                  renumbered_as="WEB"),
    "RVA": Sample("Reina-Valera (1909)",
                  ["La révision de 1909 de la Bible espagnole de Reina et Valera, avec les numéros Strong. "
                   "Domaine public."],
                  renumbered_as="RVA", glued_added_words=True),
    "MAR": Sample("Bible Martin (1744)",
                  ["La Sainte Bible traduite par David Martin (1639-1721), pasteur à Utrecht, dans son édition "
                   "de 1744 : une traduction protestante faite sur le texte hébreu et le texte reçu grec.",
                   # Parts told from the rest of the Martin by their "l’Éternel",
                   # "roi", "cœur" and "pas" where it writes "l’Eternel", "Roi",
                   # "coeur" and "point": the test of the modules' words finds
                   # them by these signs.
                   "Le livre de Job, le deuxième livre des Chroniques et le chapitre 10 de l’Exode (1 921 "
                   "versets) ne sont pas, dans le module d’origine, le texte de Martin, mais celui d’une autre "
                   "traduction française ; aucun texte de Martin pour ces parties n’a pu être obtenu, et elles "
                   "sont reprises telles que le module les donne.",
                   "Les {titres} titres de section de l’édition sont repris : la fenêtre des titres les parcourt.",
                   "Licence : domaine public."],
                  sword_archive("FreBDM1744", "2.0, 2021"), elisions=True, version="MAR",
                  stanza_headings=True, words_ahead_of_verse_1=True),
    "DBY": Sample("Bible Darby (1885)",
                  ["La traduction française de John Nelson Darby (1800-1882), dont la première édition de "
                   "la Bible complète parut en 1885, dans le texte révisé de Bibles et Publications "
                   "Chrétiennes (révision JND v2.0).",
                   "Avec les numéros Strong attribués par « Concordances et Traductions de la Bible » : un "
                   "clic sur un mot ouvre son article du lexique de Strong (commentaire « STR »). Un mot de "
                   "l’original que la traduction ne rend par aucun mot a son numéro sur le signe ou le blanc "
                   "qui se trouve à sa place. Les notes du traducteur sont reprises.",
                   "Licence : domaine public."],
                  sword_archive("FreJND", "3.1, 2024"), elisions=True, version="DBY"),
    "CRA": Sample("Bible Crampon (1923)",
                  ["La traduction catholique du chanoine Augustin Crampon, édition de 1923, de l’Ancien et "
                   "du Nouveau Testament, avec les livres deutérocanoniques (Tobie, Judith, Maccabées, "
                   "Sagesse, Siracide, Baruch et la Lettre de Jérémie, sixième chapitre de Baruch dans le "
                   "module d’origine). Numérisation et reconnaissance optique des caractères : Jean-Marie "
                   "Weber.",
                   "Ses titres de section sont repris.",
                   "Licence : domaine public."],
                  sword_archive("FreCrampon", "3.0.1, 2019"), books=WITH_DEUTEROCANON, untyped_titles=3,
                  elisions=True, version="CRA", stanza_headings=True, capital_headings=True,
                  # Its psalms have no heading of their own: a letter that
                  # opened a section would end its book's division there
                  # and run on into the psalms after it.
                  stanza_titles=4,
                  # Tobit and Judith are translated from the Vulgate, whose text
                  # is another than the Greek that the model numbers; Sirach
                  # numbers its Greek text in sequence, without the verses that
                  # some manuscripts add and the model counts (3.19 and 3.25,
                  # 26.19-27…). No other version shipped holds these books.
                  numbering="sauf dans Tobie et Judith, que l’édition traduit de la Vulgate, et dans le "
                            "Siracide, dont elle numérote à sa façon le texte grec : ces livres gardent la "
                            "numérotation du module d’origine"),
    "SCO": Sample("Notes de la Bible Scofield (1917)",
                  ["Les notes de référence de C. I. Scofield, édition de 1917, en anglais, verset par verset. "
                   "Domaine public. Les renvois ouvrent la King James Version."],
                  renumbered_as="KJV"),
    "TDA": Sample("Trésor de David (Spurgeon, 1885)",
                  ["The Treasury of David, le commentaire des Psaumes de Charles H. Spurgeon, en anglais, "
                   "paru en sept volumes dont le dernier en 1885 : pour chaque psaume, une présentation, "
                   "l’exposition verset par verset, des notes et des citations, des pistes pour la "
                   "prédication. Un article par psaume, au premier verset.",
                   "Licence : domaine public. Les renvois ouvrent la King James Version."],
                  renumbered_as="KJV", psalm_articles=True),
    "NAV": Sample("Nave's Topical Bible (1896)",
                  ["L’index thématique de la Bible d’Orville J. Nave, en anglais : plus de 20 000 sujets et "
                   "sous-sujets et 100 000 références, en {articles} articles.",
                   "Licence : domaine public. Les références ouvrent la King James Version ; les renvois "
                   "mènent aux autres articles."],
                  renumbered_as="KJV"),
    "STR": Sample("Lexique de Strong",
                  ["Les dictionnaires hébreu et grec de James Strong, un article par numéro : "
                   '<a class="glossaire" href="h.php?c=STR&f=H7225">H7225</a>, '
                   '<a class="glossaire" href="h.php?c=STR&f=G3056">G3056</a>… Domaine public.']),
}


def book_list(codes, names):
    codes = sorted(set(codes), key=list(names).index)
    return ", ".join(names[c] for c in codes)


def counted(count, singular, plural):
    """"1 verset est placé", "3 versets sont placés"."""
    return "%d %s" % (count, singular if count == 1 else plural)


def places(verses_of, names):
    """"Josué 21.36-37" for the verses (code, chapter, verse) given, runs of
    a chapter as one range."""
    runs = []
    for code, chapter, verse in sorted(verses_of, key=lambda p: (list(names).index(p[0]), p[1], p[2])):
        if runs and runs[-1][:2] == [code, chapter] and runs[-1][3] == verse - 1:
            runs[-1][3] = verse
        else:
            runs.append([code, chapter, verse, verse])
    return [("%s %d.%d" % (names[code], chapter, a)) + ("-%d" % b if b > a else "") for code, chapter, a, b in runs]


def versification_note(placement, names, done=(), own=None, numbered=()):
    """What the fitting to the model's numbering and the rows that set a
    version's verses at its numbers did (`done`, as renumber_verses gives
    it), in the front page's words; `own`, what keeps a numbering of its
    own ("sauf dans …"); `numbered`, the verses (code, chapter, verse)
    joined to the one before that keep their number in the edition."""
    moved = placement.moved
    merged = [m[0] for m in placement.merged] + [d[1] for d in done if d[0] == "joined"]
    parted = [d[1] for d in done if d[0] == "parted"]
    divided = [d[1] for d in done if d[0] == "divided"]
    absent = [d[1:] for d in done if d[0] == "absent"]
    parts = []
    if moved:
        parts.append("%s dans un autre chapitre (%s)"
                     % (counted(len(moved), "verset est placé", "versets sont placés"),
                        book_list([m[0] for m in moved], names)))
    if parted:
        parts.append("%s du verset précédent, auquel le module d’origine %s (%s)"
                     % (counted(len(parted), "verset est séparé", "versets sont séparés"),
                        "le joint" if len(parted) == 1 else "les joint", book_list(parted, names)))
    if divided:
        parts.append("%s que l’édition divise autrement %s comme dans cette numérotation (%s)"
                     % (counted(len(divided), "verset", "versets"), "est divisé" if len(divided) == 1 else
                        "sont divisés", book_list(divided, names)))
    if absent:
        found = places(absent, names)
        parts.append("%s %s, que l’édition n’a pas, %s"
                     % ("le verset" if len(absent) == 1 else "les versets", " et ".join(found),
                        "est absent" if len(absent) == 1 else "sont absents"))
    if merged:
        parts.append("%s, sans place dans cette numérotation, %s au verset qui %s précède (%s)"
                     % (counted(len(merged), "verset", "versets"), "est joint" if len(merged) == 1 else "sont joints",
                        "le" if len(merged) == 1 else "les", book_list(merged, names)))
        if numbered:
            parts[-1] += ", où %s %s entre crochets %s numéro dans l’édition" % (
                " et ".join(places(numbered, names)), "garde" if len(numbered) == 1 else "gardent",
                "son" if len(numbered) == 1 else "leur")
    if not parts and not own:
        return "La numérotation des versets est celle du programme."
    note = "Numérotation des versets : celle du programme" + (", " + own if own else "")
    if parts:
        note += " ; " + (", ".join(parts[:-1]) + " et " if len(parts) > 1 else "") + parts[-1]
    return note + "."


def numbering_note(placement, names, numbering):
    """What the rows of kjv_numbering did to a Bible, in its front page's
    words."""
    titles = sorted({(code, chapter) for code, chapter, _, _, _ in placement.titles},
                    key=lambda p: (list(names).index(p[0]), p[1]))
    twice = [chapter for code, chapter in titles if numbering.titles[(code, chapter)][0] == 2]
    divided = [m for m in placement.moved + placement.renumbered if (m[0], m[1], m[2]) in numbering.divisions]
    moved = [m for m in placement.moved if m not in divided]
    renumbered = [m for m in placement.renumbered if m not in divided]
    parts = []
    if titles:
        parts.append("les titres de %d psaumes deviennent leur verset 1%s"
                     % (len(titles), " (les versets 1 et 2 des psaumes %s)"
                        % (", ".join(map(str, twice[:-1])) + " et %d" % twice[-1]) if len(twice) > 1 else ""))
    if moved:
        parts.append("%s dans un autre chapitre (%s)" % (counted(len(moved), "verset est placé", "versets sont placés"),
                                                         book_list([m[0] for m in moved], names)))
    if renumbered:
        parts.append("%s dans %s chapitre (%s)"
                     % (counted(len(renumbered), "verset est renuméroté", "versets sont renumérotés"),
                        "son" if len(renumbered) == 1 else "leur", book_list([m[0] for m in renumbered], names)))
    if divided:
        parts.append("%s en deux ou plus (%s)"
                     % (counted(len({m[:3] for m in divided}), "verset est divisé", "versets sont divisés"),
                        book_list([m[0] for m in divided], names)))
    if placement.merged:
        parts.append("%s au verset qui %s précède (%s)"
                     % (counted(len(placement.merged), "verset est joint", "versets sont joints"),
                        "le" if len(placement.merged) == 1 else "les",
                        book_list([m[0] for m in placement.merged], names)))
    note = ("Les versets sont numérotés comme dans les Bibles françaises, dont la numérotation est celle du "
            "programme ; le module d’origine suit celle de la King James Version")
    if parts:
        note += " : " + (", ".join(parts[:-1]) + " et " if len(parts) > 1 else "") + parts[-1]
    for code, chapter, first, last, _ in numbering.absent:
        if code in names:
            note += (" ; %s %d s’arrête au verset %d, comme dans la Martin et la Darby (les versets %d à %d du "
                     "programme sont les ajouts grecs de la Crampon)" % (names[code], chapter, first - 1, first, last))
    return note + "."


SECTION_TITLE = re.compile(r"<h[1-3]>")
VERSE_NUMBER = re.compile(r'<span class="[vc]n">')


def section_titles(chapters):
    """How many section titles the section-titles window lists in a book's
    chapters (their texts in order): every heading h1 to h3 without
    attributes but those after the words of the book's last verse (a
    colophon), which open no section; those ahead of its number (the
    Martin's "Thau." of Proverbs 31.31) head it."""
    count = 0
    for i, text in enumerate(chapters):
        if i == len(chapters) - 1 and "<v/>" in text:
            last = text.rindex("<v/>")
            number = VERSE_NUMBER.search(text, last)
            text = text[:number.start() if number else last]
        count += len(SECTION_TITLE.findall(text))
    return count


def french_number(n):
    """1054 as "1 054"."""
    return "{:,}".format(n).replace(",", " ")


def build_front_page(abbreviation, note=None, titles=None, articles=None):
    """The front page; `titles`, the number of section titles, takes the
    place of "{titres}" in the sample's words, `articles`, the number of a
    dictionary's articles, that of "{articles}"."""
    sample = SAMPLES[abbreviation]
    paragraphs = sample.paragraphs
    for mark, number in (("{titres}", titles), ("{articles}", articles)):
        if number is not None:
            paragraphs = [p.replace(mark, french_number(number)) for p in paragraphs]
    if note:
        paragraphs.append(note)
    paragraphs.append(sample.source)
    return front_page(sample.title, paragraphs)


def report(placement, abbreviation, out, names):
    """Prints what moved and keeps the list beside the module's folder."""
    print(placement.summary(abbreviation))
    with open(out + ".versification.txt", "w", encoding="utf-8") as f:
        f.write(placement.details(names))


def build_bible(export, module, abbreviation, out, model):
    sample = SAMPLES[abbreviation]
    entries, leftovers, cut, headings, done, numbered = [], 0, 0, 0, [], []
    apart, kept, rows_used = 0, 0, set()
    exported, others = give_books_their_own_openings(abbreviation, export.entries(module))
    corrected = correct_scan_faults(exported, abbreviation, model=model, done=done)
    for key, text in read_code_page(corrected, abbreviation):
        text, removed = strip_leftovers(text)
        text, after_the_book = strip_after_the_book(text)
        text, made = headings_set_as_words(abbreviation, key, text, sample.stanza_headings, sample.capital_headings)
        text, its_number = with_the_edition_s_number(abbreviation, key, text)
        if its_number:
            m = KEY.match(key)
            numbered.append((CODE_OF_SWORD_NAME[m.group(1)], int(m.group(2)), int(m.group(3))))
        if sample.glued_added_words:
            text, blanks, pronouns = added_words_set_apart(abbreviation, key, text, used=rows_used)
            apart, kept = apart + blanks, kept + pronouns
        entries.append((key, text))
        leftovers += removed
        cut += after_the_book
        headings += made
    print("%s: %d leftovers of the source's web pages removed from the ends of verses, %d texts after the end "
          "of a book left out, %d openings of another book ahead of a book's first chapter left out, %d headings "
          "set as words made headings" % (abbreviation, leftovers, cut, others, headings))
    if sample.glued_added_words:
        unmet = [row for row in added_words.ROWS if row[0] == abbreviation and row not in rows_used]
        if unmet:
            raise SourceChanged("%s: the rows of added_words for %s find no entry; the source has changed"
                                % (abbreviation, ", ".join(row[1] for row in unmet)))
        print("%s: %d blanks set beside added words that the source glued to their neighbours, %d pronouns "
              "left on the word before them" % (abbreviation, apart, kept))
    counts = {code: model[code][1] for code in model}
    numbering = numbering_of(abbreviation, counts)
    source = source_versification(entries, model, sample.books)
    if numbering:
        entries = divided_for_the_model(entries, abbreviation, numbering)
    placement = Placement(Versification(source, counts, sample.fitted, numbering))
    converter = Converter(abbreviation, placement.versification, sample.untyped_titles, sample.elisions,
                          stanza_titles=sample.stanza_titles)
    chapters = verses_by_chapter(entries, placement, model, sample.books)
    last_chapters = {}
    for code, chapter in chapters:
        last_chapters[code] = max(last_chapters.get(code, 0), chapter)
    carried = {}
    texts = {}
    for code, chapter in sorted(chapters):
        converter.notes = 0
        following = [] if (code, chapter + 1) in chapters else None
        text = bible_chapter(converter, chapters[(code, chapter)], chapter, carried.pop((code, chapter), []),
                             following, chapter == last_chapters[code], sample.words_ahead_of_verse_1)
        if following:
            carried[(code, chapter + 1)] = following
        text = set_blanks(abbreviation, text)
        write(os.path.join(out, code, "%03d.html" % chapter), text)
        texts.setdefault(code, []).append(text)
    titles = sum(section_titles(book) for book in texts.values())
    names = {code: model[code][0] for code in model}
    # A verse that has its place keeps no number of its own among the words.
    if any(not any(m[:3] == v for m in placement.merged) for v in numbered):
        raise SourceChanged("%s: a verse whose number in the edition is kept has its place in the program's "
                            "numbering; the source has changed" % abbreviation)
    note = numbering_note(placement, names, numbering) if numbering else versification_note(
        placement, names, done, sample.numbering, numbered)
    write(os.path.join(out, "index.html"), set_blanks(abbreviation, build_front_page(abbreviation, note, titles)))
    return placement


def versification_of(export, bible, model, abbreviation):
    """The versification of a Bible module, for the texts that follow it
    (the sample `abbreviation`)."""
    counts = {code: model[code][1] for code in model}
    sample = SAMPLES[abbreviation]
    return Versification(source_versification(export.entries(bible), model, CANONICAL), counts, sample.fitted,
                         numbering_of(abbreviation, counts))


# The words a note of a commentary explains, as it sets them at its head:
# "<hi type="bold">Neginoth</hi>", or after a number ("1 Gittith= …").
NOTE_HEADING = re.compile(r'<hi type="bold">(?P<bold>.*?)</hi>|^(?:\s|<[^>]*>)*\d+ (?P<word>[A-Z][\w-]*)', re.S)


def plain_words(html):
    """The lower-case words of a text, its notes left out, a hyphenated or
    elided name one word ("Muth-labben", "Muthlabben")."""
    text = unescape(ANY_TAG.sub(" ", NOTE_ELEMENT.sub(" ", html))).lower()
    return re.findall(r"[^\W\d_]+", re.sub(r"(?<=[^\W\d_])[-'’](?=[^\W\d_])", "", text))


def same_word(quoted, word):
    """Whether a word a note quotes is the verse's word: the same, the same
    with an ending ("horn", "horns"), or misspelt by a letter ("Sheminth")."""
    if quoted == word or (len(quoted) >= 4 and word.startswith(quoted)):
        return True
    if len(quoted) < 6 or abs(len(quoted) - len(word)) > 1:
        return False
    shorter, longer = sorted((quoted, word), key=len)
    return sum(a != b for a, b in zip(quoted, word)) <= 1 if len(quoted) == len(word) else \
        any(longer[:i] + longer[i + 1:] == shorter for i in range(len(longer)))


def holds_words(words, quoted, alike=same_word):
    """Whether the words of a verse hold the quoted ones, in their order."""
    n = len(quoted)
    return n > 0 and any(all(alike(q, w) for q, w in zip(quoted, words[i:i + n]))
                         for i in range(len(words) - n + 1))


def quoted_words(note):
    """The words a note explains, [] for a note that quotes none."""
    m = NOTE_HEADING.search(note)
    if not m or has_text(note[:m.start()]):
        return []
    return plain_words(m.group("bold") if m.group("bold") is not None else m.group("word"))


def verse_pieces(entries, version, numbering):
    """{key: [(piece, words)]} of a Bible's verses that the rows of a
    Numbering part into several of the model's (a psalm's title and its
    first words, a divided verse), each piece as verses_by_chapter keys it
    ("t1", None, 1)."""
    pieces = {}
    for key, text in divided_for_the_model(entries, version, numbering):
        key, _, piece = key.partition("#")
        pieces.setdefault(key, []).append(((piece if piece.startswith("t") else int(piece)) if piece else None,
                                           plain_words(text)))
    return {key: found for key, found in pieces.items() if len(found) > 1}


# Where a commentary's source ends what stands ahead of a verse's notes
# (a book's introduction, at its first note), and where it begins it.
PREVERSE_END = re.compile(r'<div\b(?=[^>]*\bsubType="x-preverse")(?=[^>]*\beID=")[^>]*/>')
PREVERSE_START = re.compile(r'<div\b(?=[^>]*\bsubType="x-preverse")(?=[^>]*\bsID=")[^>]*/>')
# The end of a preverse block that words follow in the same paragraph.
GLUED_AFTER_PREVERSE = re.compile(PREVERSE_END.pattern + r'(?=\s*[^\s<])')
# The heading of a book's introduction in a commentary's source.
BOOK_INTRODUCTION = re.compile(r'<title\b[^>]*>\s*Book Introduction - ')

# The introductions that do not end where the preverse block that holds
# them ends: (version, the source's key of the entry, the words that open
# the first note after the introduction, or None where the introduction is
# all the entry holds, why). Each is read off the source: a row whose words
# are not there, or whose entry holds no introduction, stops the build.
INTRODUCTIONS_ENDING_ELSEWHERE = [
    ("SCO", "Genesis 1:1", '<hi type="italic">Elohim</hi>',
     "no preverse block: after \"The events recorded in Genesis cover a period of 2,315 years (Ussher).\" comes "
     "the note on \"God\" of 1.1, \"Elohim (sometimes El or Elah), English form 'God.'\""),
    ("SCO", "Psalms 1:1", None,
     "no preverse block: the entry ends with the list of the five books of the Psalms, and the source has no "
     "note on Psalm 1"),
    ("SCO", "Obadiah 1:1", None,
     "no preverse block: the entry ends with the book's four parts, and the first note, on \"Edom\", is 1.8's"),
    ("SCO", "Nehemiah 1:1", '<hi type="bold">Chisleu</hi>',
     "the 1917 edition's text of the introduction (\"SCOFIELD REFERENCE NOTES (Old Scofield 1917 Edition)\", "
     "\"The Book of Nehemiah\", its eight divisions numbered I to VIII) follows the preverse block, ahead of "
     "the note on \"Chisleu\""),
    ("SCO", "Jonah 1:1", None,
     "the 1917 edition's text of the introduction (\"SCOFIELD REFERENCE NOTES (Old Scofield 1917 Edition)\", "
     "\"Book Introduction\", \"The Book of Jonah\") follows the preverse block up to the entry's end: the source "
     "has no note on Jonah 1"),
]


def introductions_at_their_chapter_head(entries, version, rows=INTRODUCTIONS_ENDING_ELSEWHERE):
    """The entries of a commentary with each book's introduction that the
    source sets in an entry of the book's first chapter, ahead of the
    entry's notes, keyed at the chapter's opening ("Exodus 1:0"), where the
    chapter's page writes it ahead of every entry; the entry keeps its notes
    alone, and is left out where it held nothing else. The source keys some
    introductions there itself (Judges, Matthew); the others it sets at the
    book's first note, which may stand well into the chapter (Exodus 1.17's
    "feared"). An introduction runs from its heading (from the preverse
    block that holds it) to the end of that block, or to the words of the
    row that names its entry (`rows`, as INTRODUCTIONS_ENDING_ELSEWHERE).
    Every word stays. Returns (entries, the keys whose introduction moved);
    SourceChanged where an introduction has no end or a row finds nothing."""
    ends = {row[1]: row for row in rows if row[0] == version}
    out, moved = [], []
    for key, text in entries:
        m = KEY.match(key)
        title = BOOK_INTRODUCTION.search(text)
        row = ends.pop(key, None)
        if not m or m.group(2) != "1" or m.group(3) == "0" or not title:
            if row:
                raise SourceChanged("%s %s: no book introduction there; the source has changed" % (version, key))
            out.append((key, text))
            continue
        starts = [s.start() for s in PREVERSE_START.finditer(text, 0, title.start())]
        start = starts[-1] if starts else title.start()
        if row:
            words = row[2]
            end = len(text) if words is None else text.find(words, title.end())
            if end < 0:
                raise SourceChanged("%s %s: the note on %r is not there after the introduction; the source has "
                                    "changed" % (version, key, words))
        else:
            block = PREVERSE_END.search(text, title.end())
            if not block:
                raise SourceChanged("%s %s: nothing ends the book's introduction; the source has changed"
                                    % (version, key))
            end = block.end()
        introduction = text[start:end]
        if row:
            # The source runs the paragraph that ends the preverse block on
            # into the 1917 text after it ("… (Ussher). SCOFIELD REFERENCE
            # NOTES (Old Scofield 1917 Edition)"): that heading opens a
            # paragraph of its own.
            introduction = GLUED_AFTER_PREVERSE.sub(r'\g<0><div sID="pv-after" type="x-p"/>', introduction)
        out.append(("%s 1:0" % m.group(1), introduction))
        notes = text[:start] + text[end:]
        if has_text(notes):
            out.append((key, notes))
        moved.append(key)
    if ends:
        raise SourceChanged("%s: no entry %s; the source has changed" % (version, ", ".join(sorted(ends))))
    return out, moved


def without_repeated_notes(entries, verse_words, repeated=None):
    """The entries of a commentary but those that repeat word for word the
    last note of the chapter before at the first verse of the next (the
    Scofield's "Darius the Median" at Daniel 5.31 and 6.1, which the model
    numbers 6.1 and 6.2), unless that verse holds the very words the note
    explains (a psalm's title that the next psalm's title repeats, "A Song
    of degrees"; not the "angel" of Revelation 2.1 for the "angels" of
    1.20); and the notes at a book's first verse that repeat word for word
    the last entry of the book before, after the book's introduction,
    which stays (Matthew 28.20's "end of the world" at Mark 1.1, Ezekiel
    48.35's "Jehovah-shammah" at Daniel 1.1). A book's first notes are
    never the notes of the book before, whatever words its first verse
    holds: Hosea 1.1 says "in the days of Uzziah", and the note on "days"
    there is Daniel 12.13's 1290 and 1335 days. `verse_words`: {key: words}
    of the Bible that the commentary follows; `repeated`, when given, is
    filled with {key left out: the key of the entry it repeats} of the
    chapters' first verses (a book's first verse is its introduction's).
    Returns (entries, the keys left out or cut)."""
    def bare(text):
        return re.sub(r"\s+", " ", re.sub(r'<(?:div|chapter)\b[^>]*/>', " ", text)).strip()
    kept, dropped, before = [], [], None
    for key, text in entries:
        m = KEY.match(key)
        if not m or m.group(3) == "0" or not has_text(text):
            kept.append((key, text))
            continue
        b = before and KEY.match(before[0])
        quoted = quoted_words(text)
        if b and m.group(3) == "1" and b.group(1) == m.group(1) and int(b.group(2)) + 1 == int(m.group(2)) \
                and quoted and bare(text) == bare(before[1]) \
                and not holds_words(verse_words.get(key, []), quoted, str.__eq__):
            dropped.append(key)
            if repeated is not None:
                repeated[key] = before[0]
            continue
        if b and b.group(1) != m.group(1) and (m.group(2), m.group(3)) == ("1", "1"):
            end = PREVERSE_END.search(text)
            head, notes = (text[:end.end()], text[end.end():]) if end else ("", text)
            if has_text(notes) and bare(notes) == bare(before[1]):
                dropped.append(key)
                if not has_text(head):
                    continue
                text = head
        kept.append((key, text))
        before = (key, text)
    return kept, dropped


def notes_at_their_words(entries, pieces):
    """The entries of a commentary with those at a verse that the model
    parts into several (`pieces`, as verse_pieces gives them) parted in
    turn: each note, from its quoted words on, goes to the piece that holds
    them, keyed as verses_by_chapter reads it ("Psalms 4:1#t1": the note on
    "Neginoth" at the title, the model's 4.1; "Revelation of John 13:1#1":
    the note on "rise up" at 13.1, not 12.18). A note whose words no piece
    or more than one holds stays with the note before it, the first with
    the verse's own words."""
    out = []
    for key, text in entries:
        parts = pieces.get(key)
        if not parts:
            out.append((key, text))
            continue
        starts = [m.start() for m in NOTE_HEADING.finditer(text) if m.group("bold") is not None] or [0]
        starts[0] = 0
        notes = [text[a:b] for a, b in zip(starts, starts[1:] + [len(text)])]
        placed = []
        for note in notes:
            quoted = quoted_words(note)
            holding = [piece for piece, words in parts if holds_words(words, quoted)]
            piece = holding[0] if len(holding) == 1 else (placed[-1][0] if placed else None)
            if placed and placed[-1][0] == piece:
                placed[-1][1] += note
            else:
                placed.append([piece, note])
        out.extend(("%s#%s" % (key, piece) if piece is not None else key, note) for piece, note in placed)
    return out


# The notes that a commentary's source keys a verse away from the words they
# explain, or a chapter away (the Scofield's notes on Numbers 3, 5, 14 and
# 19, 1 Samuel 14, Psalm 139, Ecclesiastes 1 and 12, Zechariah 13 and 14,
# Nahum 3, Luke 18 and Galatians 1, keyed at the same verse of another
# chapter: its source has no entry in most of those chapters at all), each
# then at the verse that holds them: (version, the source's key of the
# entry, the words at the head of its note, the key of the verse that holds
# them, why). The entry moves whole (a book's introduction that stood ahead
# of its note heads the chapter already: introductions_at_their_chapter_head);
# where notes on words of the source's verse stand ahead of it in the entry,
# they stay. A note whose subject runs over the verses
# around it stays where the source sets it.
NOTES_KEYED_A_VERSE_AWAY = [
    ("SCO", "Numbers 1:2", "second month", "Numbers 1:1",
     "\"in the first day of the second month\" is verse 1's; verse 2 begins the census"),
    ("SCO", "Numbers 1:51", "redeemed", "Numbers 3:51",
     "\"the money of them that were redeemed\" closes chapter 3, to which the source gives no entry; 1.51 is "
     "the Levites taking down the tabernacle, and the source's repeat of the note at 4.1 is left out"),
    ("SCO", "Matthew 18:6", "world", "Matthew 18:7",
     "\"Woe unto the world because of offences\"; verse 6 is the millstone, which names no world"),
    ("SCO", "Hebrews 13:1", "angels", "Hebrews 13:2",
     "\"some have entertained angels unawares\"; verse 1 is \"Let brotherly love continue\""),
    ("SCO", "Numbers 4:8", "kinsman", "Numbers 5:8",
     "\"if the man have no kinsman to recompense the trespass\" and \"the ram of the atonement\"; 4.8 is "
     "the cloth of scarlet over the table"),
    ("SCO", "Numbers 18:2", "red heifer", "Numbers 19:2",
     "\"that they bring thee a red heifer\"; 18.2 is the Levites joined to Aaron"),
    ("SCO", "Numbers 18:17", "for an unclean", "Numbers 19:17",
     "\"And for an unclean person they shall take of the ashes\"; 18.17 is the firstling of a cow"),
    ("SCO", "I Samuel 13:3", "Ahiah", "I Samuel 14:3",
     "\"And Ahiah, the son of Ahitub\"; 13.3 is Jonathan's smiting the garrison, which names no Ahiah"),
    ("SCO", "Psalms 138:8", "hell", "Psalms 139:8",
     "\"if I make my bed in hell, behold, thou art there\"; 138.8 is the Lord's perfecting what concerns "
     "the psalmist"),
    ("SCO", "Galatians 2:3", "Grace", "Galatians 1:3",
     "\"Grace be to you and peace\", the greeting; 2.3 is Titus not compelled to be circumcised"),
    ("SCO", "Galatians 2:4", "sins", "Galatians 1:4",
     "\"Who gave himself for our sins\"; 2.4 is the false brethren, who name no sins"),
    ("SCO", "Galatians 2:6", "grace", "Galatians 1:6",
     "\"him that called you into the grace of Christ unto another gospel\": the note is on the test of "
     "the gospel; 2.6 is those who seemed to be somewhat"),
    ("SCO", "Galatians 2:10", "For now do", "Galatians 1:10",
     "\"For do I now persuade men\"; the note's first point cites Galatians 1:10, and 2.10 is the poor"),
    ("SCO", "Galatians 2:13", "Jews' religion", "Galatians 1:13",
     "\"my conversation in time past in the Jews' religion\"; 2.13 is the dissimulation of the Jews"),
    ("SCO", "Galatians 2:14", "religion", "Galatians 1:14",
     "\"profited in the Jews' religion\"; the note itself speaks of verses 13 and 14"),
    ("SCO", "Zechariah 12:4", "and the mount of Olives", "Zechariah 14:4",
     "\"and the mount of Olives shall cleave in the midst thereof\"; the note cites 14:5 and 14:1-3, and "
     "12.4 is the horses smitten with astonishment"),
    ("SCO", "Zechariah 12:9", "king over all the earth", "Zechariah 14:9",
     "\"And the LORD shall be king over all the earth\"; 12.9 is the nations destroyed"),
    ("SCO", "Ecclesiastes 3:2", "Vanity", "Ecclesiastes 1:2",
     "\"Vanity of vanities, saith the Preacher\", the word's first place, which the note defines for the book "
     "(\"'Vanity,' in Ecclesiastes\"); 3.2 is a time to be born and a time to die, which names no vanity"),
    ("SCO", "Zechariah 12:8", "And it shall come to pass", "Zechariah 13:8",
     "\"And it shall come to pass, that in all the land ... two parts therein shall be cut off\": the note "
     "reads \"13:8,9 refer to the sufferings of the remnant\"; the notes on David and the angel ahead of it "
     "are 12.8's"),
    ("SCO", "Numbers 13:23", "Surely", "Numbers 14:23",
     "\"Surely they shall not see the land which I sware unto their fathers\", the unbelief at "
     "Kadesh-barnea that the note cites as 14:22-38; 13.23 is the cluster of Eshcol"),
    ("SCO", "Ecclesiastes 9:13", "fear", "Ecclesiastes 12:13",
     "\"Fear God, and keep his commandments\", as the note's Deuteronomy 6:2 and 10:12; 9.13 is the wisdom "
     "seen under the sun, and the source has no entry after it in the book"),
    ("SCO", "Nahum 1:7", "Nineveh", "Nahum 3:7",
     "\"Nineveh is laid waste: who will bemoan her?\"; 1.7 names no Nineveh, and its note on \"he knoweth "
     "them that trust\" stays"),
    ("SCO", "Nahum 1:8", "No,", "Nahum 3:8",
     "\"Art thou better than populous No\", the note's \"Or, No-Amon\"; 1.8 is the overrunning flood"),
    ("SCO", "Luke 19:42", "saved", "Luke 18:42",
     "\"Receive thy sight: thy faith hath saved thee\"; 19.42 is the things which belong unto thy peace, "
     "and no verse of Luke 19 says saved"),
    ("SCO", "Numbers 15:1", "wandering", "Numbers 14:33",
     "\"your children shall wander in the wilderness forty years\", the sentence on the unbelief at "
     "Kadesh-barnea to which the note says the years of wandering were due; the source has no entry in "
     "chapter 14, and 15.1 is \"And the LORD spake unto Moses, saying\""),
    ("SCO", "Job 4:18", "fear", "Job 4:6",
     "\"Is not this thy fear, thy confidence\", Job's fear of God, the fear of the LORD of the note's Psalms "
     "19:9, as in every other place the source gives the note in Job (1.1, 1.8, 1.9, 2.3, 6.14, 28.28); 4.18 is "
     "the angels charged with folly, whose note on \"trust\" stays, and 4.14's \"Fear came upon me\" is "
     "Eliphaz's dread"),
]


def notes_at_the_verse_of_their_words(entries, version, rows=NOTES_KEYED_A_VERSE_AWAY):
    """The entries of a commentary with those that a row names keyed at the
    verse that holds the words their note explains: the whole entry, or,
    where notes on words of its own verse stand ahead of that note, the
    note and those after it. Else SourceChanged."""
    moved = {row[1]: row for row in rows if row[0] == version}
    keys = {key for key, _ in entries}
    out = []
    for key, text in entries:
        row = moved.pop(key, None)
        if row:
            _, _, words, target, _ = row
            at = text.find('<hi type="bold">%s</hi>' % words)
            if at < 0:
                raise SourceChanged("%s %s: the note on %r is not there; the source has changed" % (version, key, words))
            if target in keys:
                raise SourceChanged("%s %s: the verse has an entry of its own; the source has changed"
                                    % (version, target))
            if '<hi type="bold">' in text[:at]:
                # The notes ahead of it explain words of their own verse.
                out.append((key, text[:at]))
                text = text[at:]
            key = target
        out.append((key, text))
    if moved:
        raise SourceChanged("%s: no entry %s; the source has changed" % (version, ", ".join(sorted(moved))))
    return out


# The notes that a commentary's source gives a second time at a verse
# that lacks their words, the first at the verse that holds them: (version,
# the source's key of the second, the words at the head of its note, the
# key of the verse that holds them and the note, why). The second is left
# out, so that the note is read once, where its words are; the other notes
# of its entry stay. Rows, not a rule: a note word for word like one at a
# verse that holds its words is as often a note on its own verse's words
# in another form (Romans 4.6's "imputed", on "imputeth", like those of
# 4.22 and 4.24) or on a verse beside it, and a copy may differ from the
# other by a sign (the "Times of the Gentiles" in quotes at 16.19).
NOTES_GIVEN_TWICE = [
    ("SCO", "Genesis 7:9", "two of every sort", "Genesis 6:19",
     "\"two of every sort shalt thou bring into the ark\", the command the note's \"commanded (Genesis 6:19)\" "
     "names, where the source gives the note (\"Cf Genesis 7:2. In addition to two animals…\"); 7.9 is the "
     "animals going in \"two and two\""),
    ("SCO", "Romans 2:27", "breaking the law", "Romans 2:23",
     "\"through breaking the law dishonourest thou God?\", where the source gives the same note (\"Sin. (See "
     "Scofield Romans 3:23)\"); 2.27 says \"transgress the law\", and its note on \"uncircumcision\" stays"),
    ("SCO", "Revelation of John 16:19", "kings", "Revelation of John 16:14",
     "\"the kings of the earth and of the whole world\", gathered to the battle, where the source gives the same "
     "note (\"Times of the Gentiles Revelation 16:19; Luke 21:24\"); 16.19, which the note names as a place of "
     "those times, is great Babylon come in remembrance, which names no king, and its two notes on \"Babylon\" "
     "stay"),
]

# A note's heading that names its verse and its word, as the 1917 text
# sets it ("Verse 6 grave"), a paragraph of its own.
VERSE_HEADING = re.compile(r'(?:(?<=/>)|^)\s*Verse (?P<verse>\d+) (?P<words>[A-Za-z][A-Za-z\' -]*?)\s*'
                           r'(?=<div\b[^>]*\beID="[^"]*"[^>]*/>)')
BOLD_HEAD = re.compile(r'<hi type="bold">(.*?)</hi>', re.S)


def notes_given_once(entries, version, verse_words, rows=NOTES_GIVEN_TWICE):
    """The entries of a commentary without the second note of each row
    (`rows`, as NOTES_GIVEN_TWICE), and each note headed by the verse and
    the word it explains ("Verse 6 grave") at the one verse of the book of
    that number that holds the word: left out where that verse has a note
    on the word already (the Song of Solomon's "grave" of 8.6, which the
    source also keys at 1.6, after the book's introduction), moved there
    where it has no entry, left where it stands otherwise. A note runs from
    its heading to the next note in bold or the entry's end. `verse_words`:
    {key: words} of the Bible that the commentary follows. Returns
    (entries, [(key, the note's words, the key of the verse where it is
    read)] of the notes left out or moved); SourceChanged where a row finds
    nothing, or the verse it names lacks the note."""
    given = {row[1]: row for row in rows if row[0] == version}
    keys = {key for key, _ in entries}
    heads = {key: [plain_words(m.group(1)) for m in BOLD_HEAD.finditer(text)] for key, text in entries}

    def verse_of(key, number, words):
        """The key of the one verse of the book numbered `number` that holds
        the words, None for none or several."""
        book = KEY.match(key).group(1)
        holding = [k for k, m, found in ((k, KEY.match(k), found) for k, found in verse_words.items())
                   if m and m.group(1) == book and m.group(3) == number and holds_words(found, words)]
        return holding[0] if len(holding) == 1 else None

    out, placed = [], []
    for key, text in entries:
        notes = []         # (start, words, the key of the verse that holds them)
        row = given.pop(key, None)
        if row:
            _, _, words, target, _ = row
            at = text.find('<hi type="bold">%s</hi>' % words)
            if at < 0:
                raise SourceChanged("%s %s: the note on %r is not there; the source has changed"
                                    % (version, key, words))
            if plain_words(words) not in heads.get(target, []):
                raise SourceChanged("%s %s: no note on %r there; the source has changed" % (version, target, words))
            notes.append((at, words, target))
        for heading in VERSE_HEADING.finditer(text) if KEY.match(key) else ():
            words = plain_words(heading.group("words"))
            target = verse_of(key, heading.group("verse"), words)
            if target and target != key and (words in heads.get(target, []) or target not in keys):
                notes.append((heading.start(), heading.group("words"), target))
        moved = []
        for start, words, target in sorted(notes, reverse=True):
            following = BOLD_HEAD.search(text, start + 1)
            end = following.start() if following else len(text)
            if plain_words(words) not in heads.get(target, []):
                moved.append((target, text[start:end]))
            text = text[:start] + text[end:]
            placed.append((key, words, target))
        if not notes or has_text(text):
            out.append((key, text))
        out.extend(reversed(moved))
    if given:
        raise SourceChanged("%s: no entry %s; the source has changed" % (version, ", ".join(sorted(given))))
    return out, placed


def where_the_notes_stand(keys, followed, entries, versification, model):
    """{(code, chapter, verse) of an entry of the source: our reference of
    the verse where its first note stands} for the entries whose first note
    the data step sets at another verse of the model than their own, so
    that a reference to that note ("See Scofield "Numbers 15:1"") opens it
    there: the note on the years of "wandering" that the source keys at
    Numbers 15.1 at 14.33; one on a psalm's title at the title's verse
    ("Sheminith" of the King James Version's Psalm 6:1, the model's 6.1, not
    6.2); the "rise up" of Revelation 13.1, not 12.18. `keys`: the keys of
    the source's entries; `followed`: {key: the key of the entry that reads
    its first note instead} of the entries moved whole or left out
    (notes_at_the_verse_of_their_words, notes_given_once,
    without_repeated_notes); `entries`: the entries as they end, a verse's
    parts keyed "KEY#piece" in the order of their notes
    (notes_at_their_words)."""
    first = {}
    for key, _ in entries:
        first.setdefault(key.partition("#")[0], key)
    places = {}
    for key in keys:
        end, seen = key, {key}
        while end in followed and followed[end] not in seen:
            end = followed[end]
            seen.add(end)
        end = first.get(end)
        m = KEY.match(key)
        if end is None or end == key or not m or "0" in (m.group(2), m.group(3)):
            continue
        base, _, piece = end.partition("#")
        n = KEY.match(base)
        source, there = (book_and_chapter(k.group(1), int(k.group(2)), model, CANONICAL) for k in (m, n))
        if not source or not there:
            continue
        chapter, verse, _ = versification.place(there[0], there[1], int(n.group(3)),
                                                (piece if piece.startswith("t") else int(piece)) if piece else None)
        places[source + (int(m.group(3)),)] = "%s%d.%d" % (there[0], chapter, verse)
    return places


REFERENCES_NOTE = "Les renvois sont ramenés à la numérotation des versets du programme."
# The works keyed in the King James Version's numbering.
KJV_KEYED_NOTE = "Les versets sont numérotés comme dans les Bibles françaises, dont la numérotation est celle du " \
                 "programme : {what}."
KJV_REFERENCES = "écrits dans la numérotation de la King James Version, ouvrent le verset qu’ils nomment"


def commentary_pages(converter, entries, placement, model):
    """{(book, chapter): the page} of a commentary's chapters in the model's
    numbering: those that hold an entry, and those that hold an
    introduction alone, which the source keys at a book's first chapter's
    opening where no note follows it in the chapter (Judges, Ezra,
    Lamentations, 3 John, whose only words it is)."""
    pages = {}
    for (code, chapter), verses in verses_by_chapter(entries, placement, model).items():
        text = links_with_their_listed_verses(links_with_their_signs(commentary_chapter(converter, verses)),
                                              converter.versification.model)
        if "<c v=" in text or has_text(text):
            pages[(code, chapter)] = text
    return pages


def build_commentary(export, module, abbreviation, out, model, bible):
    sample = SAMPLES[abbreviation]
    placement = Placement(versification_of(export, bible, model, abbreviation))
    converter = Converter(sample.version, placement.versification)
    entries = read_code_page(correct_scan_faults(export.entries(module), abbreviation), abbreviation)
    # Each book's introduction at the head of its first chapter, before any
    # note moves: the notes it stood ahead of then move, or are left out,
    # alone.
    entries, introductions = introductions_at_their_chapter_head(entries, abbreviation)
    if introductions:
        print("%s: %d book introductions set from a note's entry at the head of their first chapter (%s)"
              % (abbreviation, len(introductions), ", ".join(introductions)))
    if sample.psalm_articles:
        # An article on a whole psalm heads it, title verses included.
        entries = [(key + "#t1" if key.startswith("Psalms ") and key.endswith(":1") else key, text)
                   for key, text in entries]
    elif placement.versification.numbering:
        # Each note at the verse of the model that holds its words.
        keys = [key for key, _ in entries]
        followed = {}       # key -> the key of the entry that reads its first note
        moved = notes_at_the_verse_of_their_words(entries, abbreviation)
        followed.update((row[1], row[3]) for row in NOTES_KEYED_A_VERSE_AWAY
                        if row[0] == abbreviation and row[1] not in {key for key, _ in moved})
        entries = moved
        verses = export.entries(bible)
        verse_words = {key: plain_words(text) for key, text in verses}
        heads = {key: BOLD_HEAD.search(text) for key, text in entries}
        entries, given = notes_given_once(entries, abbreviation, verse_words)
        left = {key for key, _ in entries}
        followed.update((key, there) for key, words, there in given
                        if key not in left or (heads[key] and plain_words(heads[key].group(1)) == plain_words(words)))
        if given:
            print("%s: %d notes that the source keys at a verse without their words read once, at the verse "
                  "that holds them (%s)" % (abbreviation, len(given), ", ".join(
                      "%s %r at %s" % (key, words, there) for key, words, there in given)))
        entries, dropped = without_repeated_notes(entries, verse_words, followed)
        numbering = placement.versification.numbering
        entries = notes_at_their_words(entries, verse_pieces(verses, numbering.version, numbering))
        print("%s: %d notes that the source repeats at the next chapter's or book's first verse left out (%s)"
              % (abbreviation, len(dropped), ", ".join(dropped)))
        # A reference to one of its notes opens the verse where it stands.
        converter.own_notes = module, where_the_notes_stand(keys, followed, entries, placement.versification,
                                                            model)
        print("%s: %d references to its notes lead to the verse where the note stands, not its key's (%s)"
              % (abbreviation, len(converter.own_notes[1]), ", ".join(sorted(
                  "%s %d:%d at %s" % (place + (ref,)) for place, ref in converter.own_notes[1].items()))))
    for (code, chapter), text in commentary_pages(converter, entries, placement, model).items():
        write(os.path.join(out, code, "%03d.html" % chapter), text)
    write(os.path.join(out, "index.html"), build_front_page(
        abbreviation, KJV_KEYED_NOTE.format(what="%s et ses renvois, %s" % (
            "ses articles sont placés au premier verset de leur psaume" if sample.psalm_articles
            else "ses notes sont placées au verset qu’elles commentent", KJV_REFERENCES)) if sample.renumbered_as
        else REFERENCES_NOTE))
    return placement


# The links of Nave's dictionary to an entry it does not hold, as its
# source writes them ("See AFFLICTION, COMFORT IN": the dictionary has
# "AFFLICTIONS AND ADVERSITIES"; "See JESUS, DEATH OF": it has "JESUS, THE
# CHRIST"). Each leads to the article it plainly means (mend_entry_links):
# first the row of this table that names the entry, then the article of the
# name with the subtopic that follows the link ("ACCUSATION, FALSE"), the
# one article of the name with what qualifies it ("OBDURACY (HARDNESS)",
# "ZEAL, RELIGIOUS", "THEFT AND THIEVES", "DEPRAVITY OF MAN"), the article
# of its singular or plural ("PRIESTS" → "PRIEST"), the one article of that
# form with what qualifies it ("MARINER" → "MARINERS (SAILORS)"), and for
# an entry of a topic and its subtopic ("GOD, NAME OF") the topic's article
# found so. A link that would lead nowhere else, or back to the article it
# stands in (FEAR's "See FEAR OF GOD, below", a subtopic of its own), leaves
# its words as text. The rows: (dictionary, entry linked, the article where
# the link stands or None for all, the article meant or None for none), each
# read off the articles: the misspelt names, the entries named by a
# subtopic of another article ("ANGER OF GOD" is ANGER's "OF GOD"; the
# intercession that MOSES lists as "SOLICITED" and "ANSWERED"), the names
# that the rules above would take for another article ("CLEAN" is not
# "CLEAN AND UNCLEAN ANIMALS"; "MINISTERS" are those of the church, not
# civil ones) or that none of them finds ("WOMAN", "TREASURY"). "FALSE
# WITNESS", "GIFT" (of PRESENT) and JESUS's own subtopics ("FAITH IN",
# "MIRACLES OF", "SUFFERING OF") have no article: their words stay text.
ENTRY_LINK_ROWS = [
    ("NAV", "ADJUDICATION", None, "ADJUDICATION AT LAW"),
    ("NAV", "ADRAMMELECK", None, "ADRAMMELECH"),
    ("NAV", "AFFILICTION", None, "AFFLICTIONS AND ADVERSITIES"),
    ("NAV", "ALTAR OF INCENSE", None, "ALTAR"),
    ("NAV", "ANGEL", None, "ANGEL (A SPIRIT)"),
    ("NAV", "ANGELS", None, "ANGEL (A SPIRIT)"),
    ("NAV", "ANGER OF GOD", None, "ANGER"),
    ("NAV", "ANSWERED", "MOSES", "INTERCESSION"),
    ("NAV", "BACKSLIDING", None, "BACKSLIDERS"),
    ("NAV", "BAY", None, "BAY TREE"),
    ("NAV", "BE-ZALEEL", None, "BEZALEL"),
    ("NAV", "BOLDNESS OF THE RIGHTEOUS", None, "BOLDNESS"),
    ("NAV", "CARPENTER", None, "CARPENTRY"),
    ("NAV", "CHESTNUT", None, "CHESTNUT TREE"),
    ("NAV", "CHRYSOLITE", None, "CHRYSOLYTE"),
    ("NAV", "CLAUDIUS LYSIAS", None, "CLAUDIUS LYSIUS"),
    ("NAV", "CLEAN", "HAND", None),
    ("NAV", "COMMANDMENTS OF MEN", None, "COMMANDMENTS"),
    ("NAV", "COMMUNION OF SAINTS", None, "COMMUNION"),
    ("NAV", "CONFIDENCE BETRAYED", None, "CONFIDENCE"),
    ("NAV", "CONVICTION OF SIN", None, "CONVICTION"),
    ("NAV", "DEKAH", None, "DEKAR"),
    ("NAV", "DOUBT", None, "DOUBTING"),
    ("NAV", "DUTY OF MAN TO MAN", None, "DUTY"),
    ("NAV", "DUTY TO GOD", None, "DUTY"),
    ("NAV", "EARRINGS", None, "EAR-RING"),
    ("NAV", "FAITH IN CHRIST", None, "FAITH"),
    ("NAV", "FEAR OF GOD", None, "FEAR"),
    ("NAV", "FIRSTFRUITS", None, "FIRST FRUITS"),
    ("NAV", "GOATS' HAIR", None, "GOAT"),
    ("NAV", "GOPHERWOOD", None, "GOPHER WOOD"),
    ("NAV", "HAZAR-ADAR", None, "HAZAR-ADDAR"),
    ("NAV", "IMPENITENT", None, "IMPENITENCE"),
    ("NAV", "JOHN THE BAPTIST", None, "JOHN"),
    ("NAV", "JUDGEMENT", None, "JUDGMENTS"),
    ("NAV", "JUDGMENT ACCORDING TO OPPORTUNITY", None, "JUDGMENT"),
    ("NAV", "LAW OF MOSES", None, "LAW"),
    ("NAV", "LIFE EVERLASTING", None, "LIFE"),
    ("NAV", "LIFE FROM GOD", None, "LIFE"),
    ("NAV", "LOVE OF MAN FOR GOD", None, "LOVE"),
    ("NAV", "MARY MAGDALENE", None, "MARY"),
    ("NAV", "MERCY SEAT", None, "MERCY-SEAT"),
    ("NAV", "MIDWIFE", None, "MIDWIFERY"),
    ("NAV", "MINISTER", None, "MINISTER, CHRISTIAN"),
    ("NAV", "MINISTER, PRIME", None, "MINISTER, CIVIL"),
    ("NAV", "MINISTERS", None, "MINISTER, CHRISTIAN"),
    ("NAV", "MIRACLES OF MOSES", None, "MIRACLES"),
    ("NAV", "MULBERRY", None, "MULBERRY TREE"),
    ("NAV", "NIGHT TIME", None, "NIGHT"),
    ("NAV", "PALM", None, "PALM TREE"),
    ("NAV", "PALMERWORM", None, "PALMER-WORM"),
    ("NAV", "PARABLES: SYMBOLS", None, "PARABLES"),
    ("NAV", "PERSERVERANCE", None, "PERSEVERANCE"),
    ("NAV", "PRAYER ANSWERED", None, "PRAYER"),
    ("NAV", "PRAYER BEFORE RECEIVING FOOD", None, "PRAYER"),
    ("NAV", "PRISONERS OF WAR", None, "PRISONERS"),
    ("NAV", "PRUNING-HOOK", None, "PRUNING"),
    ("NAV", "PSALMS OF DAVID", None, "PSALMS"),
    ("NAV", "REASON", None, "REASONING"),
    ("NAV", "SELF-CRIMINATION", None, "SELF-INCRIMINATION"),
    ("NAV", "SERIAH", None, "SERAIAH"),
    ("NAV", "SHELAMITES", None, "SHELANITES"),
    ("NAV", "SOLICITED", "MOSES", "INTERCESSION"),
    ("NAV", "SPEAKING EVIL", None, "EVIL SPEAKING"),
    ("NAV", "TABERNACLES", "GOAT", None),
    ("NAV", "TABLES OF STONE", None, "TABLE"),
    ("NAV", "TALE-BEARER", None, "TALEBEARER"),
    ("NAV", "TEIL", None, "TEIL TREE"),
    ("NAV", "THANKSGIVING AND PRAYER BEFORE TAKING FOOD", None, "PRAYER"),
    ("NAV", "TREASURY", None, "TREASURE-HOUSES"),
    ("NAV", "UNCHARITABLNESS", None, "UNCHARITABLENESS"),
    ("NAV", "WAR OF", None, "WAR"),
    ("NAV", "WOMAN", None, "WOMEN"),
    ("NAV", "ZERUBBABAL", None, "ZERUBBABEL"),
]

ENTRY_LINK = re.compile(r'<a class="glossaire" href="d\.php\?d=(?P<dictionary>[^"&]*)&e=(?P<path>[^"]*)">'
                        r'(?P<text>(?:(?!</a>).)*)</a>(?=(?P<following>[^<]*))', re.S)
SUBTOPIC = re.compile(r",\s*(?P<subtopic>[A-Z][A-Z' -]*[A-Z])")
QUALIFIERS = (" (", ", ", " AND ", " OF ")


def number_forms(name):
    """The name, then the forms of its other number: "PRIESTS", "PRIEST";
    "MYSTERY", "MYSTERIES"; "AMBUSHES", "AMBUSH"."""
    forms = [name]
    if name.endswith("IES"):
        forms.append(name[:-3] + "Y")
    if name.endswith("ES"):
        forms.append(name[:-2])
    if name.endswith("S"):
        forms.append(name[:-1])
    if name.endswith("Y"):
        forms.append(name[:-1] + "IES")
    return forms + [name + "S", name + "ES"]


def meant_by_rules(name, following, names):
    """The article of `names` that the link to the entry `name`, followed by
    the text `following`, means by the rules of ENTRY_LINK_ROWS; None."""
    m = SUBTOPIC.match(following)
    if m:
        for form in number_forms(name):
            if "%s, %s" % (form, m.group("subtopic")) in names:
                return "%s, %s" % (form, m.group("subtopic"))

    def qualified(form):
        found = [n for n in names if any(n.startswith(form + q) for q in QUALIFIERS)]
        return found[0] if len(found) == 1 else None

    if qualified(name):
        return qualified(name)
    for form in number_forms(name)[1:]:
        if form in names:
            return form
    for form in number_forms(name)[1:]:
        if qualified(form):
            return qualified(form)
    if ", " in name:
        topic = name.split(", ")[0]
        return topic if topic in names else meant_by_rules(topic, "", names)
    return None


def mend_entry_links(dictionary, name, html, names, rows=ENTRY_LINK_ROWS, used=None):
    """The article `name` of `dictionary` (whose articles are `names`) with
    each link to an entry it does not hold led to the article it means
    (ENTRY_LINK_ROWS), or left as its words; (html, links mended, links
    left as text). The rows found are added to `used`, when given."""
    mended = [0, 0]

    def mend(m):
        if m.group("dictionary") != dictionary:
            return m.group(0)
        linked = m.group("path")[2:-5]
        if entry_path(linked) != m.group("path") or linked in names:
            return m.group(0)
        rows_found = [r for r in rows if r[0] == dictionary and r[1] == linked and r[2] in (None, name)]
        if rows_found:
            row = max(rows_found, key=lambda r: r[2] is not None)
            meant = row[3]
            if used is not None:
                used.add(row)
        else:
            meant = meant_by_rules(linked, m.group("following"), names)
        if meant is None or meant == name:
            mended[1] += 1
            return m.group("text")
        mended[0] += 1
        return entry_link(dictionary, meant, m.group("text"))

    html = ENTRY_LINK.sub(mend, html)
    return html, mended[0], mended[1]


def dictionary_entry(converter, name, texts):
    """One article: the entry's name as heading, then its text, or the texts
    of the entries of the same name one after the other."""
    page = Page()
    for text in texts:
        for e in converter.events(text):
            page.event(e)
        page.close()
    # The line break that opens the entry's first line opens no line here.
    return "<h3>%s</h3>\n%s" % (name, re.sub(r"<p>(<br/>\s*)+", "<p>", page.text()))


def build_dictionary(export, module, abbreviation, out, model, bible):
    sample = SAMPLES[abbreviation]
    converter = Converter(sample.version, versification_of(export, bible, model, abbreviation),
                          dictionary=(abbreviation, module))
    articles = {}
    entries = [(key, text) for key, text in read_code_page(correct_scan_faults(export.entries(module), abbreviation),
                                                           abbreviation)
               if has_text(text)]
    for key, text in entries:
        articles.setdefault(entry_path(key), (key, []))[1].append(text)
    names = {key for key, _ in articles.values()}
    used, mended, left = set(), 0, 0
    for path, (key, texts) in articles.items():
        converter.notes = 0
        html, to_article, as_text = mend_entry_links(abbreviation, key, dictionary_entry(converter, key, texts), names,
                                                     used=used)
        mended += to_article
        left += as_text
        write(os.path.join(out, *path.split("/")),
              links_with_their_listed_verses(links_with_their_signs(html), converter.versification.model))
    for row in ENTRY_LINK_ROWS:
        if row[0] == abbreviation and (row not in used or (row[3] is not None and row[3] not in names)):
            raise SourceChanged("%s: the link to %r that the row %r mends is not there, or the article it means "
                                "is missing; the source has changed" % (abbreviation, row[1], row))
    write(os.path.join(out, "index.html"),
          build_front_page(abbreviation, KJV_KEYED_NOTE.format(
                               what="ses références, écrites dans la numérotation de la King James Version, "
                                    "ouvrent le verset qu’elles nomment") if sample.renumbered_as
                           else REFERENCES_NOTE, articles=len(articles)))
    print("%s: %d entries in %d articles; of the links to entries it does not hold, %d lead to the article they "
          "mean, %d left as text" % (abbreviation, len(entries), len(articles), mended, left))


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


def build_strong(export, modules, abbreviation, out):
    for module, prefix in zip(modules.split(","), ("H", "G")):
        for key, text in read_code_page(export.entries(module), abbreviation):
            if not key.isdigit() or int(key) == 0:
                continue
            number = "%s%d" % (prefix, int(key))
            write(os.path.join(out, "glossaire", number + ".html"), lexicon_entry(number, text))
    write(os.path.join(out, "index.html"), build_front_page(abbreviation))


def unpack(archive, folder):
    """Unpacks a SWORD archive into folder, once its checksum matches the
    one that SHA256SUMS beside it gives; returns folder."""
    expected = None
    with open(os.path.join(os.path.dirname(archive), "SHA256SUMS"), encoding="utf-8") as f:
        for line in f:
            fields = line.split()
            if len(fields) == 2 and fields[1].lstrip("*") == os.path.basename(archive):
                expected = fields[0].lower()
    with open(archive, "rb") as f:
        digest = hashlib.sha256(f.read()).hexdigest()
    if digest != expected:
        raise SystemExit("%s: checksum %s does not match SHA256SUMS" % (archive, digest))
    with zipfile.ZipFile(archive) as z:
        for name in z.namelist():
            parts = name.split("/")
            if name.startswith("/") or ".." in parts or parts[0] not in ("mods.d", "modules"):
                raise SystemExit("%s: unexpected member %s" % (archive, name))
        z.extractall(folder)
    return folder


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("kind", choices=("bible", "commentary", "dictionary", "strong"))
    parser.add_argument("module")
    parser.add_argument("abbreviation", choices=sorted(SAMPLES))
    parser.add_argument("out")
    parser.add_argument("--mod2imp", default="mod2imp")
    parser.add_argument("--model", help="the book model's table (src/model/livres_tables.cpp)")
    parser.add_argument("--archive", help="a SWORD archive holding the module")
    parser.add_argument("--versification", default="engKJV2006eb",
                        help="the Bible whose versification a commentary or dictionary follows")
    args = parser.parse_args()
    if args.kind != "strong" and not args.model:
        parser.error("--model is needed for a %s" % args.kind)

    # Built aside and moved in place, so that an interrupted run never leaves
    # a half-written folder that looks complete.
    work = args.out + ".tmp"
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    with tempfile.TemporaryDirectory() as sword:
        export = Export(args.mod2imp, unpack(args.archive, sword) if args.archive else None)
        model = read_model(args.model) if args.model else None
        if args.kind == "bible":
            placement = build_bible(export, args.module, args.abbreviation, work, model)
        elif args.kind == "commentary":
            placement = build_commentary(export, args.module, args.abbreviation, work, model,
                                         args.versification)
        elif args.kind == "dictionary":
            placement = None
            build_dictionary(export, args.module, args.abbreviation, work, model, args.versification)
        else:
            placement = None
            build_strong(export, args.module, args.abbreviation, work)
    if placement:
        report(placement, args.abbreviation, args.out, {code: model[code][0] for code in model})
    shutil.rmtree(args.out, ignore_errors=True)
    os.rename(work, args.out)
    return 0


if __name__ == "__main__":
    sys.exit(main())
