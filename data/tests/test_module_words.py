#!/usr/bin/env python3
"""Checks of the words of the built sample modules: in no Bible a digit glued
to the letters of a word or standing before an elision's apostrophe, as the
scan of a printed text leaves where it read a letter as a digit ("peup1e",
"1’offrande"), but for those the text means; and every correction of the
data step found at its place. Reads the module sources that the build wrote.

Usage: test_module_words.py MODULES_DIR ABBREVIATION...
(the abbreviations of the modules the build made). Python standard library only."""

import os
import re
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
sys.dont_write_bytecode = True

import sword_modules as sm  # noqa: E402

BIBLES = ("KJV", "WEB", "RVA", "MAR", "DBY", "CRA")

# The digits glued to letters that the texts mean, by chapter file.
INTENDED = {
    ("KJV", "2SA/023.html"): {"1ch"},     # a note's reference: "1ch 11:11", 1 Chronicles 11:11
    ("WEB", "MAT/020.html"): {"25th"},    # a note: "worth 1/25th of a Roman aureus"
    ("WEB", "REV/022.html"): {"25th"},    # the same in the glossary that ends the book
    ("CRA", "1CH/001.html"): {"1er"},     # the book's heading: "1er livre des Chroniques"
    ("CRA", "2CH/001.html"): {"2ème"},    # "2ème livre des Chroniques"
    ("CRA", "1MA/001.html"): {"1er"},     # "1er livre des Machabées"
    ("CRA", "2MA/001.html"): {"2ème"},    # "2ème livre des Machabées"
    ("CRA", "1TI/006.html"): {"2b"},      # the second part of verse 2, as the edition marks it
}

MARKS = re.compile(r'<span class="(?:nn|vn|cn)">[^<]*</span>')
BREAKS = re.compile(r"</?(?:p|h\d|br|div|table|tr|td)\b[^>]*>|&[#\w]*;")
TAG = re.compile(r"<[^>]*>")
WORD = re.compile(r"[^\W_]+['’]?")


def plain(html):
    """The text a reader sees, without the note marks and verse numbers that
    the page adds: markup inside a word does not part it."""
    return TAG.sub("", BREAKS.sub(" ", MARKS.sub(" ", html)))


def glued(text):
    """The words of `text` that hold a digit beside a letter, or a digit
    before an apostrophe."""
    found = []
    for m in WORD.finditer(text):
        word = m.group(0)
        letters = any(c.isalpha() for c in word)
        digits = re.search(r"\d", word)
        if digits and (letters or word[-1] in "'’"):
            found.append(word)
    return found


def chapter_files(folder):
    for book in sorted(os.listdir(folder)):
        if os.path.isdir(os.path.join(folder, book)) and re.match(r"^\w{3}$", book):
            for name in sorted(os.listdir(os.path.join(folder, book))):
                if re.match(r"^\d{3}\.html$", name):
                    yield "%s/%s" % (book, name)


def read(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


def verse(html, number):
    """The text of a verse of a chapter file: the n-th marker opens verse n."""
    parts = html.split("<v/>")
    return plain(parts[number]) if number < len(parts) else ""


class TestWords(unittest.TestCase):
    def test_the_plain_text_and_its_glued_digits(self):
        cases = [
            ("le peup1e", ["peup1e"]),
            ("apporta 1’offrande et 1'offrande", ["1’", "1'"]),
            ("<i>0r</i> c’était", ["0r"]),
            ("H1234 et 2b", ["H1234", "2b"]),
            # Digits alone, fractions, verse numbers and note marks are no words of letters.
            ("7½ coudées, 35:21, 1/2", []),
            ('Dieu<span class="nn">a1</span><span class="note">ou : 1. 1</span>', []),
            ('<v/><span class="vn">2</span>Eternel', []),
            ("apporta<br/>1 offrande", []),
        ]
        for html, expected in cases:
            with self.subTest(html):
                self.assertEqual(glued(plain(html)), expected)

    def test_no_digit_for_a_letter_in_the_bibles(self):
        for abbreviation in BUILT:
            if abbreviation not in BIBLES:
                continue
            folder = os.path.join(MODULES, abbreviation)
            files = list(chapter_files(folder))
            self.assertGreater(len(files), 1000, abbreviation)
            for name in files:
                words = set(glued(plain(read(os.path.join(folder, name)))))
                with self.subTest(version=abbreviation, file=name):
                    self.assertEqual(words - INTENDED.get((abbreviation, name), set()), set())

    def test_the_corrections_stand_at_their_places(self):
        for version, key, wrong, right in sm.SCAN_FAULTS:
            if version not in BUILT:
                continue
            with self.subTest(version=version, key=key):
                m = sm.KEY.match(key)
                if m:
                    path = os.path.join(MODULES, version, sm.CODE_OF_SWORD_NAME[m.group(1)],
                                        "%03d.html" % int(m.group(2)))
                    text = verse(read(path), int(m.group(3))) if version in BIBLES else plain(read(path))
                else:
                    text = plain(read(os.path.join(MODULES, version, sm.entry_path(key))))
                # The texts are long (a psalm's whole commentary): only the words are shown.
                self.assertTrue(plain(right) in text, "%r is missing" % plain(right))
                self.assertFalse(plain(wrong) in text, "%r is still there" % plain(wrong))

    def test_the_psalm_whose_two_first_verses_ran_together(self):
        if "MAR" not in BUILT:
            self.skipTest("the Martin is not built")
        html = read(os.path.join(MODULES, "MAR", "PSA", "102.html"))
        verses = [verse(html, v).strip() for v in range(1, 30)]
        self.assertTrue(verses[0].endswith("répandant sa plainte devant l’Eternel."), verses[0])
        self.assertEqual(verses[1], "Eternel ! écoute ma prière, et que mon cri vienne jusqu’à toi.")
        self.assertTrue(verses[2].startswith("Ne cache point ta face arrière de moi"), verses[2])
        self.assertTrue(verses[27].startswith("Mais toi, tu es toujours le même"), verses[27])
        self.assertTrue(verses[28].startswith("Les enfants de tes serviteurs habiteront"), verses[28])
        self.assertEqual(len(html.split("<v/>")), 30)


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit("usage: test_module_words.py MODULES_DIR ABBREVIATION...")
    MODULES, BUILT = sys.argv[1], sys.argv[2:]
    unittest.main(argv=sys.argv[:1])
