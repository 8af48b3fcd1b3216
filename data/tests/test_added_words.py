#!/usr/bin/env python3
"""Checks of the Reina-Valera's added words, which its source sets without a
blank against the words beside them: the rule that sets them apart, and
leaves a weak pronoun on the verb before it; the rows of added_words.py,
each at its place in Debian's SWORD text; and the Reina-Valera as built,
book by book beside the SWORD text as the build reads it (mod2imp): the
same letters in the same order, parted where the SWORD text parts them and
at every place where it glues added words to a word, but where the added
word is a pronoun left on its verb ("preguntándole", "hazla", "púselo");
and nowhere else.

Usage: test_added_words.py MODULES_DIR (the folder of the module sources
that the build writes, build/modules). Python standard library only."""

import os
import re
import shutil
import subprocess
import sys
import unittest
from html import unescape

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
sys.dont_write_bytecode = True

import added_words  # noqa: E402
import sword_modules as sm  # noqa: E402

MODULES = None
SWORD_RVA = "spaRV1909eb"
ADDED = '<transChange type="added">'
W = '<w lemma="strong:H1">'


class TestTheRule(unittest.TestCase):
    # (name, text of an entry, rows, the text the rule makes, blanks set, pronouns left on their word)
    CASES = [
        ("a word added between two",
         W + "EL hijo</w> " + W + "sabio</w>" + ADDED + "toma</transChange>" + W + "el consejo</w>",
         [], W + "EL hijo</w> " + W + "sabio</w> " + ADDED + "toma</transChange> " + W + "el consejo</w>", 2, 0),
        ("a pronoun that opens words of its own",
         W + "habían desolado</w>" + ADDED + "nos pedían</transChange>" + W + "alegría</w>, ",
         [], W + "habían desolado</w> " + ADDED + "nos pedían</transChange> " + W + "alegría</w>, ", 2, 0),
        ("an article that opens words of its own",
         W + "la Pascua</w> " + W + "y</w>" + ADDED + "los días</transChange>" + W + "de los panes</w>",
         [], W + "la Pascua</w> " + W + "y</w> " + ADDED + "los días</transChange> " + W + "de los panes</w>",
         2, 0),
        ("a verse that opens on added words",
         ADDED + "Envióle</transChange>" + W + "también toda</w>",
         [], ADDED + "Envióle</transChange> " + W + "también toda</w>", 1, 0),
        ("the word elements of the added words",
         W + "Estas</w>" + ADDED + W + "son las medidas</w> " + W + "de que</w></transChange>" + W + "Salomón</w>",
         [], W + "Estas</w> " + ADDED + W + "son las medidas</w> " + W + "de que</w></transChange> " + W
         + "Salomón</w>", 2, 0),
        ("a pronoun on its verb",
         W + "preguntándo</w>" + ADDED + "le</transChange>, ",
         [], W + "preguntándo</w>" + ADDED + "le</transChange>, ", 0, 1),
        ("a pronoun on its verb, a word glued after it",
         W + "díjo</w>" + ADDED + "le</transChange>" + W + "Dios</w>:",
         [], W + "díjo</w>" + ADDED + "le</transChange> " + W + "Dios</w>:", 1, 1),
        ("two pronouns on their verb",
         W + "dió</w>" + ADDED + "selo</transChange>.",
         [], W + "dió</w>" + ADDED + "selo</transChange>.", 0, 1),
        ("a row: a pronoun after a name",
         W + "Josué</w>" + ADDED + "los</transChange> " + W + "circuncidó</w>",
         [("RVA", "Joshua 5:4", "Josué", "los", "apart", "a name")],
         W + "Josué</w> " + ADDED + "los</transChange> " + W + "circuncidó</w>", 1, 0),
        ("a row: a pronoun on its verb that opens words of its own",
         W + "manifestaré</w>" + ADDED + "lo aún</transChange>; ",
         [("RVA", "Joshua 5:4", "manifestaré", "lo aún", "joined", "the verb's")],
         W + "manifestaré</w>" + ADDED + "lo aún</transChange>; ", 0, 1),
        ("words already apart",
         W + "La gloria</w> " + ADDED + W + "de su vestido</w> son</transChange> " + W + "escudos</w>",
         [], W + "La gloria</w> " + ADDED + W + "de su vestido</w> son</transChange> " + W + "escudos</w>", 0, 0),
        ("a sign beside them",
         "¿" + ADDED + "Quién</transChange>" + W + "es</w>, " + ADDED + "diciendo</transChange>:",
         [], "¿" + ADDED + "Quién</transChange> " + W + "es</w>, " + ADDED + "diciendo</transChange>:", 1, 0),
        ("a paragraph between them",
         W + "dijo</w><div type=\"x-p\" sID=\"1\"/>" + ADDED + "lo</transChange>",
         [], W + "dijo</w><div type=\"x-p\" sID=\"1\"/>" + ADDED + "lo</transChange>", 0, 0),
    ]

    def test_the_rule(self):
        for name, text, rows, expected, blanks, pronouns in self.CASES:
            with self.subTest(name):
                used = set()
                self.assertEqual(sm.added_words_set_apart("RVA", "Joshua 5:4", text, rows, used),
                                 (expected, blanks, pronouns))
                self.assertEqual(used, set(rows))

    def test_the_weak_pronouns(self):
        for word, expected in [("le", True), ("los", True), ("nos", True), ("os", True), ("selo", True),
                               ("melo", True), ("noslo", True), ("seles", True), ("Le", True),
                               ("", False), ("toma", False), ("el", False), ("lo aún", False), ("losle", False),
                               ("nos pedían", False), ("ellos", False)]:
            with self.subTest(word):
                self.assertEqual(sm.weak_pronouns(word), expected)

    def test_a_row_that_does_not_find_its_place(self):
        row = ("RVA", "Joshua 5:4", "Josué", "los", "apart", "a name")
        for name, text in [
                ("apart already", W + "Josué</w> " + ADDED + "los</transChange>"),
                ("another word", W + "Moisés</w>" + ADDED + "los</transChange>"),
                ("twice", W + "Josué</w>" + ADDED + "los</transChange> y " + W + "Josué</w>" + ADDED
                 + "los</transChange>")]:
            with self.subTest(name), self.assertRaises(sm.SourceChanged):
                sm.added_words_set_apart("RVA", "Joshua 5:4", text, [row])
        # Another entry's row, another version's: the rule alone.
        self.assertEqual(sm.added_words_set_apart("RVA", "Joshua 5:5", W + "Josué</w>" + ADDED + "los</transChange>",
                                                  [row])[1:], (0, 1))

    def test_a_row_that_says_what_the_rule_says(self):
        for row in [("RVA", "Joshua 5:4", "Josué", "los", "joined", "needless"),
                    ("RVA", "Joshua 5:4", "Josué", "los días", "apart", "needless")]:
            with self.subTest(row), self.assertRaises(sm.SourceChanged):
                sm.added_words_set_apart("RVA", "Joshua 5:4", W + "Josué</w>" + ADDED + row[3] + "</transChange>",
                                         [row])

    def test_the_rows(self):
        for row in added_words.ROWS:
            with self.subTest(row[1]):
                version, key, before, words, kind, reason = row
                self.assertEqual(version, "RVA")
                self.assertRegex(key, sm.KEY)
                self.assertIn(kind, ("apart", "joined"))
                self.assertTrue(reason)
                # A row says what the rule cannot: it stands against it.
                self.assertEqual(kind == "joined", not sm.weak_pronouns(words))
        self.assertEqual(len(set(row[1:4] for row in added_words.ROWS)), len(added_words.ROWS))


LETTER = re.compile(r"[^\W\d_]")


def letters_and_breaks(text, joints=False):
    """The letters of a plain text or of SWORD markup, in order, the places
    (index of the letter after) where something that is no letter stands
    between two of them, and, with `joints`, those where only markup that
    opens or closes added words does."""
    letters, breaks, glued = [], set(), set()
    between, added = False, False
    for token in re.findall(r"<[^>]*>|[^<]", text):
        if token.startswith("<"):
            if token.startswith("<transChange") or token == "</transChange>":
                added = True
            continue
        if LETTER.match(token):
            if letters and between:
                breaks.add(len(letters))
            elif letters and added and joints:
                glued.add(len(letters))
            letters.append(token)
            between, added = False, False
        else:
            between = True
    return "".join(letters), breaks, glued


def sword_book(entries):
    """The text of a book's entries as the page reads them: no book title,
    no heading of a chapter."""
    text = " ".join(text for _, text in entries)
    return re.sub(r"<title\b.*?</title>", " ", text, flags=re.S)


BLOCK = re.compile(r"<h(\d)\b.*?</h\1>|<(?:p|br|div)\b[^>]*/?>|</p>|<span class=\"[vc]n\">[^<]*</span>", re.S)


def built_book(folder, code):
    """The plain text of a built book, its chapters in order: its verse and
    chapter numbers and the book's title left out."""
    parts = []
    for name in sorted(os.listdir(os.path.join(folder, code))):
        with open(os.path.join(folder, code, name), encoding="utf-8") as f:
            parts.append(re.sub(r"<[^>]*>", "", BLOCK.sub(" ", f.read())))
    return unescape(" ".join(parts))


def word_at(letters, breaks, at):
    """The word of `letters` that begins at `at`, up to the next break."""
    end = at + 1
    while end < len(letters) and end not in breaks:
        end += 1
    return letters[at:end]


def word_before(letters, breaks, at):
    start = at - 1
    while start > 0 and start not in breaks:
        start -= 1
    return letters[start:at]


class TestTheBuiltReinaValera(unittest.TestCase):
    books = None

    @classmethod
    def setUpClass(cls):
        mod2imp = shutil.which("mod2imp")
        if not mod2imp or not MODULES or not os.path.isdir(os.path.join(MODULES, "RVA")):
            return
        try:
            entries = sm.Export(mod2imp).entries(SWORD_RVA)
        except (subprocess.CalledProcessError, RuntimeError):
            return
        cls.entries = entries
        by_book = {}
        for key, text in entries:
            m = sm.KEY.match(key)
            if m and m.group(1) in sm.CODE_OF_SWORD_NAME:
                by_book.setdefault(sm.CODE_OF_SWORD_NAME[m.group(1)], []).append((key, text))
        cls.books = {}
        for code, book in by_book.items():
            letters, breaks, glued = letters_and_breaks(sword_book(book), joints=True)
            built, built_breaks, _ = letters_and_breaks(built_book(os.path.join(MODULES, "RVA"), code))
            cls.books[code] = (letters, breaks, glued, built, built_breaks)

    def setUp(self):
        if self.books is None:
            self.skipTest("mod2imp, the SWORD Reina-Valera or the built one is missing")

    def joints(self):
        """(book, word before, word after, parted) of every place where the
        SWORD text glues added words to a word."""
        found = []
        for code, (letters, breaks, glued, built, built_breaks) in sorted(self.books.items()):
            for at in sorted(glued):
                found.append((code, word_before(letters, breaks | glued, at), word_at(letters, breaks | glued, at),
                              at in built_breaks))
        return found

    def test_the_same_letters_parted_where_the_source_parts_them(self):
        self.assertEqual(len(self.books), 66)
        for code, (letters, breaks, glued, built, built_breaks) in sorted(self.books.items()):
            with self.subTest(code):
                self.assertEqual(built, letters)
                self.assertEqual(breaks - built_breaks, set())
                self.assertEqual(built_breaks - breaks - glued, set())

    def test_added_words_apart_but_pronouns_on_their_verb(self):
        joints = self.joints()
        self.assertGreater(len(joints), 500)
        # A joint the build leaves is a weak pronoun on the word before it,
        # the words that the rows part standing apart.
        apart_by_rows = {(row[2], row[3]) for row in added_words.ROWS if row[4] == "apart"}
        for code, before, after, parted in joints:
            if not parted:
                with self.subTest(code=code, words=before + after):
                    self.assertRegex(after, r"^(?i:(?:se)?(?:me|te|nos|os)?(?:le|la|lo|les|las|los)?)$")
                    self.assertNotIn((before, after), apart_by_rows)
        kept = {(before, after) for _, before, after, parted in joints if not parted}
        parted = {(before, after) for _, before, after, parted in joints if parted}
        for before, after in [("preguntándo", "le"), ("haz", "la"), ("púse", "lo"), ("díjo", "le"),
                              ("dános", "lo"), ("manifestaré", "lo")]:
            with self.subTest("one word", words=before + after):
                self.assertIn((before, after), kept)
        for before, after in [("sabio", "toma"), ("toma", "el"), ("desolado", "nos"), ("pedían", "alegría"),
                              ("y", "los"), ("Envióle", "también"), ("Josué", "los"), ("Dios", "lo"),
                              ("ejército", "se"), ("dejaban", "la"), ("de", "la")]:
            with self.subTest("two words", words=before + " " + after):
                self.assertIn((before, after), parted)

    def test_every_row_at_its_place_in_the_sword_text(self):
        used = set()
        for key, text in self.entries:
            sm.added_words_set_apart("RVA", key, text, used=used)
        self.assertEqual(used, set(added_words.ROWS))


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    MODULES = sys.argv[1]
    unittest.main(argv=sys.argv[:1])
