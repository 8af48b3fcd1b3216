#!/usr/bin/env python3
"""The verse of each Bible promise: for every promise of the program's table
(src/library/promesses_table.cpp), the King James Version as built holds, at
the promise's reference, the words of the King James Version's verse the
promise was chosen for, read in Debian's SWORD text as the build reads it
(mod2imp). The table names the book model's verses; where the King James
Version numbers the chosen verse otherwise (the verse after a psalm's
title, which the model counts as a verse; a chapter that the model begins
elsewhere), CHOSEN gives the King James Version's own reference.

Usage: test_promise_verses.py MODULES_DIR (the folder of the module sources
that the build writes, build/modules). Python standard library only."""

import html
import os
import re
import shutil
import subprocess
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
sys.dont_write_bytecode = True
TABLE = os.path.join(os.path.dirname(os.path.dirname(HERE)), "src", "library", "promesses_table.cpp")

import sword_modules as sm  # noqa: E402

MODULES = None
SWORD_KJV = "engKJV2006eb"
SWORD_NAME = {code: name for name, code in sm.BOOKS}

# promise number -> the King James Version's verse it was chosen for, where
# that verse has another number in the model's numbering.
CHOSEN = {
    48: "Psalms 46:1", 78: "Psalms 34:17", 90: "Psalms 34:7", 101: "Psalms 4:8", 102: "Psalms 41:2",
    119: "Psalms 18:32", 176: "Psalms 92:12", 184: "Joel 2:28", 259: "Psalms 42:11", 284: "Psalms 19:7",
    338: "Psalms 84:11", 350: "Psalms 4:3", 357: "Psalms 19:14", 367: "Psalms 34:13", 389: "Psalms 41:1",
    438: "Psalms 56:3", 445: "Psalms 34:4", 463: "Psalms 51:10", 486: "Psalms 4:8", 491: "Psalms 85:8",
    533: "Psalms 34:22", 553: "Psalms 48:14", 575: "Psalms 34:10", 583: "Psalms 84:11", 591: "Psalms 30:5",
    594: "Psalms 34:18", 604: "Psalms 42:11", 613: "Psalms 34:7", 618: "Psalms 46:1", 622: "Psalms 5:11",
    626: "Psalms 61:3", 627: "Psalms 18:2", 629: "Psalms 3:3", 630: "Psalms 59:16", 643: "Malachi 4:2",
    644: "Psalms 41:3", 648: "Psalms 30:2", 671: "Psalms 62:6", 673: "Psalms 46:10", 676: "Psalms 18:2",
    679: "Psalms 55:22", 683: "Psalms 62:2", 704: "Psalms 51:6", 712: "Psalms 68:6", 733: "Psalms 40:1",
    770: "Psalms 34:19", 773: "Psalms 46:1", 779: "Psalms 9:9", 788: "Psalms 55:22", 798: "Psalms 18:6",
    802: "Psalms 31:7",
}

REFERENCE = re.compile(r"^([0-9A-Z]{3})(\d+)\.(\d+)(?:-(\d+)|((?:,\d+)+))?$")


def promises():
    """The references of the table, promise 1 first."""
    with open(TABLE, encoding="utf-8") as f:
        text = f.read()
    text = text[text.index("promesses[NombrePromesses]"):]
    return re.findall(r'"([0-9A-Z]{3}\d+\.[\d,\-]+)"', text)


def verses_of(reference):
    """(book code, chapter, [verses]) of "PSA4.9", "1PE1.18-19" or
    "2PE2.3,4,10"."""
    m = REFERENCE.match(reference)
    if not m:
        raise ValueError("not a promise reference: %r" % reference)
    code, chapter, first = m.group(1), int(m.group(2)), int(m.group(3))
    if m.group(4):
        return code, chapter, list(range(first, int(m.group(4)) + 1))
    if m.group(5):
        return code, chapter, [first] + [int(v) for v in m.group(5)[1:].split(",")]
    return code, chapter, [first]


def words(text):
    return re.findall(r"[A-Za-z]+", html.unescape(re.sub(r"<[^>]*>", " ", text)))


def sword_words(osis):
    """The words of a verse of the SWORD text: no psalm title, no note."""
    osis = re.sub(r"<title\b.*?</title>", " ", osis, flags=re.S)
    osis = re.sub(r"<note\b.*?</note>", " ", osis, flags=re.S)
    return words(osis)


def built_words(page):
    """The words of a verse of a built chapter: no verse or chapter number,
    no note, no heading."""
    page = re.sub(r'<span class="(?:vn|cn|nn)">.*?</span>', " ", page, flags=re.S)
    page = re.sub(r'<span class="note">.*?</span>', " ", page, flags=re.S)
    page = re.sub(r"<h(\d)\b.*?</h\1>", " ", page, flags=re.S)
    return words(page)


def holds(before, verse, after, chosen):
    """Whether a built verse is the verse chosen: its very words, or, where
    the French Bibles begin or end the verse a phrase away from the King
    James Version (a row of the numbering divides it), a run of them, the
    rest ending the verse before or opening the verse after."""
    if verse == chosen:
        return True
    for start in range(len(chosen)):
        if verse and chosen[start:start + len(verse)] == verse:
            head, tail = chosen[:start], chosen[start + len(verse):]
            return (not head or before[-len(head):] == head) and (not tail or after[:len(tail)] == tail)
    return False


class TestPromiseVerses(unittest.TestCase):
    sword = None

    @classmethod
    def setUpClass(cls):
        mod2imp = shutil.which("mod2imp")
        if not mod2imp or not MODULES or not os.path.isdir(os.path.join(MODULES, "KJV")):
            return
        try:
            cls.sword = dict(sm.Export(mod2imp).entries(SWORD_KJV))
        except (subprocess.CalledProcessError, RuntimeError):
            cls.sword = None

    def setUp(self):
        if self.sword is None:
            self.skipTest("mod2imp, the SWORD King James Version or the built one is missing")

    def built(self, code, chapter):
        path = os.path.join(MODULES, "KJV", code, "%03d.html" % chapter)
        if not os.path.exists(path):
            return {}
        with open(path, encoding="utf-8") as f:
            return dict(enumerate(f.read().split("<v/>")[1:], 1))

    def test_each_promise_holds_the_words_of_its_verse(self):
        table = promises()
        self.assertEqual(len(table), 867)
        for n, reference in enumerate(table, 1):
            with self.subTest(promise=n, reference=reference):
                code, chapter, verses = verses_of(reference)
                if n in CHOSEN:
                    self.assertEqual(len(verses), 1)
                    chosen = [CHOSEN[n]]
                else:
                    chosen = ["%s %d:%d" % (SWORD_NAME[code], chapter, v) for v in verses]
                built = self.built(code, chapter)
                expected = [sword_words(self.sword.get(key, "")) for key in chosen]
                self.assertTrue(all(expected), chosen)
                for v, words_chosen in zip(verses, expected):
                    self.assertTrue(holds(built_words(built.get(v - 1, "")), built_words(built.get(v, "")),
                                          built_words(built.get(v + 1, "")), words_chosen),
                                    (v, built_words(built.get(v, "")), words_chosen))


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    MODULES = sys.argv[1]
    unittest.main(argv=sys.argv[:1])
