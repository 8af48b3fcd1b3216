#!/usr/bin/env python3
"""Checks of the data step: the fitting of a SWORD versification to the book
model, the references and entry names it writes, the markup it converts and
the archives it accepts. Python standard library only."""

import hashlib
import os
import re
import sys
import tempfile
import unittest
import zipfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
# The checks run from the source tree: they leave nothing in it.
sys.dont_write_bytecode = True

import quotation_marks as qm  # noqa: E402
import sword_modules as sm  # noqa: E402

MODEL_TABLE = os.path.join(os.path.dirname(os.path.dirname(HERE)), "src", "model", "livres_tables.cpp")


def fit(source, model, code="JOB"):
    """The versification of one book: verse counts per chapter, both sides."""
    return sm.Versification({code: {c + 1: n for c, n in enumerate(source)}}, {code: model})


def counts_in_model(versification, source, code="JOB"):
    """Verses per model chapter once placed, merged ones left out."""
    counts = {}
    for c, n in enumerate(source, 1):
        for v in range(1, n + 1):
            chapter, verse, merged = versification.place(code, c, v)
            if not merged:
                counts[chapter] = max(counts.get(chapter, 0), verse)
    return [counts.get(c, 0) for c in range(1, max(counts) + 1)]


class TestVersification(unittest.TestCase):
    # (name, source counts, model counts, expected places: (chapter, verse) -> (chapter, verse, merged))
    CASES = [
        ("last verse to the next chapter", [3, 2], [2, 3],
         {(1, 3): (2, 1, False), (2, 1): (2, 2, False), (2, 2): (2, 3, False), (1, 2): (1, 2, False)}),
        ("first verses to the chapter before", [2, 4], [4, 2],
         {(2, 1): (1, 3, False), (2, 2): (1, 4, False), (2, 3): (2, 1, False)}),
        ("a run of four chapters", [38, 38, 28, 25], [41, 30, 32, 26],
         {(2, 1): (1, 39, False), (2, 3): (1, 41, False), (2, 4): (2, 1, False), (2, 34): (3, 1, False),
          (3, 28): (4, 1, False), (4, 25): (4, 26, False)}),
        ("a chapter split in two", [20, 32, 21], [20, 27, 5, 21],
         {(2, 27): (2, 27, False), (2, 28): (3, 1, False), (2, 32): (3, 5, False), (3, 1): (4, 1, False)}),
        ("a chapter joined to the one before", [14, 17, 18, 6], [14, 17, 24],
         {(3, 18): (3, 18, False), (4, 1): (3, 19, False), (4, 6): (3, 24, False)}),
        ("a verse more than the model", [3, 5], [2, 5],
         {(1, 2): (1, 2, False), (1, 3): (1, 2, True), (2, 1): (2, 1, False)}),
        ("a verse less than the model", [2, 5], [3, 5],
         {(1, 2): (1, 2, False), (2, 1): (2, 1, False)}),
        ("a chapter the model lacks, with no room", [2, 2], [2],
         {(2, 1): (1, 2, True), (2, 2): (1, 2, True)}),
        ("extra verses beside a shift", [4, 1, 3], [2, 2, 3],
         {(1, 3): (1, 2, True), (1, 4): (2, 1, False), (2, 1): (2, 2, False), (3, 1): (3, 1, False)}),
    ]

    def test_places(self):
        for name, source, model, places in self.CASES:
            with self.subTest(name):
                v = fit(source, model)
                for (c, verse), expected in places.items():
                    self.assertEqual(v.place("JOB", c, verse), expected, (c, verse))

    def test_no_verse_is_lost_and_none_shares_a_place(self):
        for name, source, model, _ in self.CASES:
            with self.subTest(name):
                v = fit(source, model)
                taken = set()
                for c, n in enumerate(source, 1):
                    for verse in range(1, n + 1):
                        chapter, place, merged = v.place("JOB", c, verse)
                        self.assertTrue(1 <= chapter <= len(model) and 1 <= place <= model[chapter - 1])
                        if not merged:
                            self.assertNotIn((chapter, place), taken)
                            taken.add((chapter, place))

    def test_balanced_runs_end_with_the_model_counts(self):
        for source, model in (([38, 38, 28, 25], [41, 30, 32, 26]), ([20, 32, 21], [20, 27, 5, 21]),
                              ([14, 17, 18, 6], [14, 17, 24]), ([26, 81], [41, 66])):
            with self.subTest(source=source):
                self.assertEqual(counts_in_model(fit(source, model), source), model)

    def test_only_the_books_asked_are_fitted(self):
        source = {"JOL": {1: 20, 2: 32, 3: 21}, "1KI": {1: 53, 2: 46, 3: 28, 4: 34, 5: 18}}
        model = {"JOL": [20, 27, 5, 21], "1KI": [53, 46, 28, 20, 32]}
        v = sm.Versification(source, model, {"JOL"})
        self.assertEqual(v.place("JOL", 2, 28), (3, 1, False))
        self.assertEqual(v.place("1KI", 4, 21), (4, 21, False))
        self.assertEqual(sm.Versification(source, model).place("1KI", 4, 21), (5, 1, False))

    def test_unknown_verses_and_books_stay_where_they_are(self):
        v = fit([3, 2], [2, 3])
        self.assertEqual(v.place("JOB", 9, 9), (9, 9, False))
        self.assertEqual(v.place("GEN", 1, 3), (1, 3, False))
        self.assertEqual(sm.IDENTITY.renumber("MAL", 4, 1), (4, 1))


class TestModel(unittest.TestCase):
    def test_the_program_table_is_read_whole(self):
        model = sm.read_model(MODEL_TABLE)
        self.assertEqual(len(model), 74)
        self.assertEqual(sum(len(counts) for _, counts in model.values()), 1334)
        self.assertEqual(sum(sum(counts) for _, counts in model.values()), 35563)
        self.assertEqual(model["PSA"][1][118], 176)
        self.assertEqual(model["SNG"][0], "Cantique des cantiques")

    def test_a_table_cut_short_is_refused(self):
        with tempfile.TemporaryDirectory() as d:
            path = os.path.join(d, "t.cpp")
            with open(path, "w", encoding="utf-8") as f:
                f.write('const Livre livres[74] = {\n {"GEN", "Genèse", "31 25"},\n};\n')
            with self.assertRaises(ValueError):
                sm.read_model(path)


class TestPlacement(unittest.TestCase):
    def test_verses_go_to_their_chapters(self):
        model = {"MAL": ("Malachie", [2, 3])}
        entries = [("Malachi 0:0", '<title type="main" level="1">Malachie</title>'),
                   ("Malachi 1:1", "un"), ("Malachi 1:2", "deux"), ("Malachi 1:3", "trois"),
                   ("Malachi 2:0", "<title>Titre</title>"), ("Malachi 2:1", "quatre"), ("Malachi 2:2", "cinq"),
                   ("Malachi 2:3", ""), ("Malachi 2:4", ""), ("Unknown 1:1", "rien")]
        versification = sm.Versification(sm.source_versification(entries, model, {"MAL"}),
                                         {"MAL": [2, 3]})
        placement = sm.Placement(versification)
        chapters = sm.verses_by_chapter(entries, placement, model, {"MAL"})
        self.assertEqual(chapters[("MAL", 1)], {-1: [entries[0][1]], 1: ["un"], 2: ["deux"]})
        # Chapter 2's heading stays before its own first verse, after the verse that came in.
        # The empty verses 2:3 and 2:4 have no place in the model and nothing to keep.
        self.assertEqual(chapters[("MAL", 2)], {1: ["trois"], 1.5: ["<title>Titre</title>"], 2: ["quatre"],
                                                 3: ["cinq", "", ""]})
        self.assertEqual(len(placement.moved), 1)
        self.assertEqual(len(placement.renumbered), 2)
        self.assertEqual(placement.merged, [])

    def test_a_chapter_ends_at_its_last_verse_with_text(self):
        # The text numbers 1 Samuel 23-24 as the model does and leaves the
        # versification's 23:29 empty: nothing moves, the empty verse's
        # markup stays with 23:28.
        model = {"1SA": ("1 Samuel", [0] * 22 + [28, 23])}
        entries = [("I Samuel 23:%d" % v, "v%d" % v) for v in range(1, 29)]
        entries += [("I Samuel 23:29", '<chapter eID="1Sam.23"/>')]
        entries += [("I Samuel 24:%d" % v, "w%d" % v) for v in range(1, 23)] + [("I Samuel 24:23", "")]
        versification = sm.Versification(sm.source_versification(entries, model, {"1SA"}),
                                         {"1SA": model["1SA"][1]})
        placement = sm.Placement(versification)
        chapters = sm.verses_by_chapter(entries, placement, model, {"1SA"})
        self.assertEqual(chapters[("1SA", 23)][28], ["v28", '<chapter eID="1Sam.23"/>'])
        self.assertEqual(chapters[("1SA", 24)][1], ["w1"])
        self.assertEqual(chapters[("1SA", 24)][22], ["w22", ""])
        self.assertEqual((placement.moved, placement.renumbered, placement.merged), ([], [], []))

    def test_a_merged_verse_follows_the_verse_it_joins(self):
        entries = [("Nehemiah 7:1", "un"), ("Nehemiah 7:2", "deux"), ("Nehemiah 7:3", "trois")]
        model = {"NEH": ("Néhémie", [0] * 6 + [2])}
        versification = sm.Versification(sm.source_versification(entries, model, {"NEH"}),
                                         {"NEH": model["NEH"][1]})
        placement = sm.Placement(versification)
        chapters = sm.verses_by_chapter(entries, placement, model, {"NEH"})
        self.assertEqual(chapters[("NEH", 7)], {1: ["un"], 2: ["deux", "trois"]})
        self.assertEqual(placement.merged, [("NEH", 7, 3, 7, 2)])
        page = sm.bible_chapter(sm.Converter("X"), chapters[("NEH", 7)], 7)
        self.assertEqual(page.count("<v/>"), 2)
        self.assertIn("deux trois", page)

    def test_the_heading_of_a_merged_verse_stays_in_its_place(self):
        preverse = ('<div type="x-milestone" subType="x-preverse" sID="p"/><title type="x-s">%s</title>'
                    '<div type="x-milestone" subType="x-preverse" eID="p"/>%s')
        verses = {1: [preverse % ("Un", "premier")], 2: [preverse % ("Deux", "second"), preverse % ("Trois", "fin")]}
        page = sm.bible_chapter(sm.Converter("X"), verses, 1)
        self.assertEqual(page, '<v/><h3>Un</h3>\n<p><span class="cn">1</span> premier</p>\n<v/><h3>Deux</h3>\n'
                               '<p><span class="vn">2</span> second</p>\n<h3>Trois</h3>\n<p>fin</p>\n')

    def test_baruch_six_is_the_letter_of_jeremiah(self):
        model = {"BAR": ("Baruch", [2] * 5), "LJE": ("Lettre de Jérémie", [2])}
        entries = [("Baruch 1:1", "a"), ("Baruch 6:1", "b"), ("Baruch 6:2", "c")]
        books = {"BAR", "LJE"}
        placement = sm.Placement(sm.IDENTITY)
        chapters = sm.verses_by_chapter(entries, placement, model, books)
        self.assertEqual(chapters[("LJE", 1)], {1: ["b"], 2: ["c"]})
        self.assertEqual(chapters[("BAR", 1)], {1: ["a"]})


PREVERSE = ('<div type="x-milestone" subType="x-preverse" sID="p"/><title type="x-s">%s</title>'
            '<div sID="q" type="x-p"/><div type="x-milestone" subType="x-preverse" eID="p"/>%s')


class TestVerseLayout(unittest.TestCase):
    """Each verse marker stands ahead of what belongs to its verse: the
    paragraph it opens and the headings before its text. The readers cut a
    verse from its marker to the next one and give a title the verse whose
    marker it follows."""

    # (name, verses of the chapter, chapter, page)
    CASES = [
        ("a heading in the middle of a chapter",
         {1: ["un"], 2: ["deux"], 3: [PREVERSE % ("Plaie.", "trois")]}, 7,
         '<v/><p><span class="cn">7</span> un <v/><span class="vn">2</span> deux</p>\n'
         '<v/><h3>Plaie.</h3>\n<p><span class="vn">3</span> trois</p>\n'),
        ("a book's chapter 1: its name, then its first section's title",
         {-1: ['<title type="main">Genèse</title>'], 1: [PREVERSE % ("Création.", "Au commencement")]}, 1,
         '<v/><h2>Genèse</h2>\n<h3>Création.</h3>\n<p><span class="cn">1</span> Au commencement</p>\n'),
        ("a new paragraph without heading",
         {1: ["un"], 2: ['<div sID="q" type="x-p"/>deux']}, 1,
         '<v/><p><span class="cn">1</span> un</p>\n<v/><p><span class="vn">2</span> deux</p>\n'),
        ("a heading after a verse's last words heads the next verse",
         {1: ['un <title type="x-s">Titre.</title> <div sID="q" type="x-p"/>'], 2: ["deux"]}, 1,
         '<v/><p><span class="cn">1</span> un</p>\n<v/><h3>Titre.</h3>\n<p><span class="vn">2</span> deux</p>\n'),
        ("a heading amid a verse's words stays there",
         {1: ['un <title type="x-s">Titre.</title> suite'], 2: ["deux"]}, 1,
         '<v/><p><span class="cn">1</span> un</p>\n<h3>Titre.</h3>\n<p>suite <v/><span class="vn">2</span> deux'
         '</p>\n'),
        ("a summary in added words alone ahead of verse 1",
         {0: ['<chapter sID="Luke.1"/><transChange type="added">L’apparition de l’Ange.</transChange>'],
          1: ["Parce que"]}, 1,
         '<v/><h3>L’apparition de l’Ange.</h3>\n<p><span class="cn">1</span> Parce que</p>\n'),
        ("added words with other words ahead of verse 1 stay words",
         {0: ['<transChange type="added">a</transChange> b'], 1: ["un"]}, 1,
         '<v/><p><i>a</i> b <span class="cn">1</span> un</p>\n'),
        ("the summary of a chapter whose first verse the model numbers as the chapter before's last",
         {1: ["un"], 1.5: ['<transChange type="added">Autre description.</transChange>'], 2: ["deux"]}, 7,
         '<v/><p><span class="cn">7</span> un</p>\n<v/><h3>Autre description.</h3>\n'
         '<p><span class="vn">2</span> deux</p>\n'),
        # The editor's words: one that closes the passage before stays
        # after its verse's words, a note of that verse (a heading right
        # before the next marker would head the next verse), a heading
        # amid its words; one on what follows heads the next verse; none
        # opens a section.
        ("the editor's words that close a passage",
         {1: ['à jamais. <title subType="x-closing">Le morceau se termine ici.</title> <div sID="q" type="x-p"/>'],
          2: ["Alors le roi"]}, 3,
         '<v/><p><span class="cn">3</span> à jamais.</p>\n<p class="note">Le morceau se termine ici.</p>\n'
         '<v/><p><span class="vn">2</span> Alors le roi</p>\n'),
        ("the editor's words on what follows",
         {1: ['tout liés. <title subType="x-no-section">Ce qui suit.</title> <div sID="q" type="x-p"/>'],
          2: ["Et ils marchaient"]}, 3,
         '<v/><p><span class="cn">3</span> tout liés.</p>\n<v/><h4>Ce qui suit.</h4>\n'
         '<p><span class="vn">2</span> Et ils marchaient</p>\n'),
        # Verses of the edition that the model joins to the one before: the
        # headings between them stay inside the verse; one after the last
        # heads the next verse.
        ("the headings of verses joined to the one before",
         {1: ['sa race. <title subType="x-closing">Ici finit le texte hébreu</title> <div sID="a" type="x-p"/> '
              '<title type="x-s">I — Conclusion</title> <div sID="b" type="x-p"/>', '[4] Alors Mardochée dit',
              '[5] Je me souviens. <title type="x-s">II — Apostille</title> <div sID="c" type="x-p"/>'],
          2: ["La quatrième année"]}, 10,
         '<v/><p><span class="cn">10</span> sa race.</p>\n<h4>Ici finit le texte hébreu</h4>\n<h3>I — Conclusion</h3>\n'
         '<p>[4] Alors Mardochée dit [5] Je me souviens.</p>\n<v/><h3>II — Apostille</h3>\n'
         '<p><span class="vn">2</span> La quatrième année</p>\n'),
        ("a heading after the chapter's last words, no chapter after",
         {1: ['un <title type="x-s">Titre.</title>']}, 3,
         '<v/><p><span class="cn">3</span> un</p>\n<h3>Titre.</h3>\n'),
    ]

    def test_layout(self):
        for name, verses, chapter, expected in self.CASES:
            with self.subTest(name):
                self.assertEqual(sm.bible_chapter(sm.Converter("X"), verses, chapter), expected)

    def test_a_heading_after_a_chapter_heads_the_next_one(self):
        converter = sm.Converter("X")
        passed_on = []
        page = sm.bible_chapter(converter, {1: ['un <title type="x-ms">Livre 2</title>']}, 41, (), passed_on)
        self.assertEqual(page, '<v/><p><span class="cn">41</span> un</p>\n')
        page = sm.bible_chapter(converter, {1: [PREVERSE % ("Complainte.", "Maskil")]}, 42, passed_on)
        self.assertEqual(page, '<v/><h2>Livre 2</h2>\n<h3>Complainte.</h3>\n<p><span class="cn">42</span> Maskil</p>\n')

    def test_a_colophon_opens_no_section(self):
        verses = {1: ["un"], 2: ['Amen !<div eID="g" type="x-p"/> <title type="x-s">Ecrite de Corinthe.</title> '
                                 '<div sID="h" type="x-p"/>  <chapter eID="Rom.16"/>']}
        page = sm.bible_chapter(sm.Converter("X"), verses, 16, last_of_book=True)
        self.assertEqual(page, '<v/><p><span class="cn">16</span> un <v/><span class="vn">2</span> Amen !</p>\n'
                               '<h4>Ecrite de Corinthe.</h4>\n')
        # The window lists the titles of the book but the colophon.
        self.assertEqual(sm.section_titles(['<v/><h2>Romains</h2>\n<p>x</p>', page]), 1)

    def test_the_count_of_section_titles(self):
        cases = [
            ("titles of every level, none with attributes", ["<v/><h1>a</h1><h2>b</h2><h3>c</h3><h4>d</h4>"
                                                             "<h3 class=\"x\">e</h3><v/>"], 3),
            ("ahead of a chapter's first marker", ["<v/>x", "<h3>a</h3><v/>y"], 1),
            ("after a chapter's last marker, not the book's last", ["<v/>x<h3>a</h3>", "<v/>y"], 1),
            ("after the book's last marker", ["<v/>x", "<v/>y<h3>a</h3>"], 0),
            # A title that heads the book's last verse opens its section.
            ("heading the book's last verse", ["<v/>x", '<v/><h3>a</h3>\n<p><span class="vn">2</span> y</p>\n'
                                               "<h4>b</h4><h3>c</h3>"], 1),
            ("a last chapter without marker", ["<v/>x", "<h3>a</h3>"], 1),
        ]
        for name, chapters, count in cases:
            with self.subTest(name):
                self.assertEqual(sm.section_titles(chapters), count)

    def test_the_front_page_says_how_many(self):
        page = sm.build_front_page("MAR", titles=1349)
        self.assertIn("Les 1 349 titres de section", page)
        self.assertNotIn("{titres}", sm.build_front_page("CRA"))


class TestReferences(unittest.TestCase):
    def test_references(self):
        joel = fit([20, 32, 21], [20, 27, 5, 21], "JOL")
        cases = [
            ("Gen.1.3-Gen.1.5", sm.IDENTITY, "GEN1.3-5"),
            ("Gen.50.26-Exod.1.1", sm.IDENTITY, "GEN50.26"),
            ("Phlm.1.2", sm.IDENTITY, "PHM1.2"),
            ("1Macc.2.3", sm.IDENTITY, "1MA2.3"),
            ("Joel.2.28-Joel.2.32", joel, "JOL3.1-5"),
            ("Joel.2.27-Joel.2.29", joel, "JOL2.27-3.2"),
            ("Joel.3", joel, "JOL4"),
            # A range that the model joins into one verse is that verse (the
            # Crampon's Esther 10.4-13, which the model's three verses of
            # the chapter leave in 10.3).
            ("Esth.2.4-Esth.2.13", fit([3, 13, 12], [3, 3, 12], "EST"), "EST2.3"),
            ("Esth.2.1-Esth.2.13", fit([3, 13, 12], [3, 3, 12], "EST"), "EST2.1-3"),
            ("nothing", sm.IDENTITY, None),
        ]
        # A version that keeps its own numbering (its chapter 2 has 50
        # verses, the model's 35; its chapter 3, 13 to the model's 28): a
        # verse past the model's last of its chapter, which the reference
        # check refuses, is reached through its chapter; one the version
        # lacks too stays as it is written, for the scan of the links to
        # show it.
        own = sm.Versification({"NUM": {1: 10, 2: 50, 3: 13}}, {"NUM": [10, 35, 28]}, set())
        cases += [
            ("Num.2.41", own, "NUM2"),
            ("Num.2.30-Num.2.41", own, "NUM2"),
            ("Num.2.46-Num.2.48", own, "NUM2"),
            ("Num.2.41-Num.3.5", own, "NUM2-3"),
            ("Num.2.35", own, "NUM2.35"),
            ("Num.2.1-Num.2.35", own, "NUM2.1-35"),
            ("Num.2.51", own, "NUM2.51"),
            ("Num.3.20", own, "NUM3.20"),
            # A book fitted to the model is in the model's numbering.
            ("Num.2.41", sm.Versification({"NUM": {1: 10, 2: 50, 3: 13}}, {"NUM": [10, 35, 28]}), "NUM3.6"),
        ]
        for osis, versification, expected in cases:
            with self.subTest(osis):
                self.assertEqual(sm.osis_reference(osis, versification), expected)

    def test_entry_paths_stay_in_their_folder(self):
        cases = [("LIGHT", "L/LIGHT.html"), ("ANGEL (A SPIRIT)", "A/ANGEL (A SPIRIT).html"),
                 ("a/../b", "A/a-..-b.html"), ("..HIDDEN", "H/HIDDEN.html"), ("(X)", "_/(X).html"),
                 ("Éden", "_/Éden.html"), ("", "_/_.html")]
        for name, expected in cases:
            with self.subTest(name):
                self.assertEqual(sm.entry_path(name), expected)


def convert(fragment, **options):
    page = sm.Page()
    for e in sm.Converter("KJV", **options).events(fragment):
        page.event(e)
    return page.text()


class TestConverter(unittest.TestCase):
    def test_elisions(self):
        text = '<w lemma="strong:H0120">l\'homme</w> qu\' Isaac <a title="x\'y">'
        self.assertIn("l’homme</a> qu’ Isaac", convert(text, elisions=True))
        self.assertIn("l'homme", convert(text))
        # Quotes that follow no letter are left alone.
        self.assertIn("' x", convert("' x", elisions=True))

    def test_titles(self):
        cases = [
            ("<title>Section</title>", {}, "<h4>Section</h4>"),
            ("<title>Section</title>", {"untyped_titles": 3}, "<h3>Section</h3>"),
            ('<title type="x-s">Section</title>', {}, "<h3>Section</h3>"),
            ('<title type="x-ms">Livre</title>', {}, "<h2>Livre</h2>"),
            ('<title type="main">Livre</title>', {}, "<h2>Livre</h2>"),
            ('<title type="main" level="2">Sous-titre</title>', {}, "<h3>Sous-titre</h3>"),
            ('<title type="chapter">Chapitre 1</title>', {}, ""),
            # The editor's words on the text and the letters of a poem under
            # its summary open no section, whatever the title's type.
            ('<title subType="x-no-section">Ce qui suit.</title>', {"untyped_titles": 3}, "<h4>Ce qui suit.</h4>"),
            ('<title subType="x-closing">Ici finit.</title>', {"untyped_titles": 3}, "<h4>Ici finit.</h4>"),
            ('<title type="acrostic" subType="x-no-section">Aleph.</title>', {}, "<h4>Aleph.</h4>"),
            # A book heading that lost its first letter in the source (three
            # of the Martin's) takes them back from the book's name.
            ('<milestone n="Epître de Saint Paul Apôtre aux Galates" type="x-usfm-toc1"/> '
             '<title type="x-ms">pître de Saint Paul Apôtre aux Galates</title>', {},
             "<h2>Epître de Saint Paul Apôtre aux Galates</h2>"),
            ('<milestone n="Épître aux Romains" type="x-usfm-toc1"/><title type="main">pître aux Romains</title>',
             {}, "<h2>Épître aux Romains</h2>"),
            # A heading that says more than the name, or another thing, stays.
            ('<milestone n="Le Livre des Psaumes" type="x-usfm-toc1"/>'
             '<title type="x-ms">Le Livre des Psaumes Livre 1</title>', {}, "<h2>Le Livre des Psaumes Livre 1</h2>"),
            ('<milestone n="Le Livre de Job" type="x-usfm-toc1"/><title type="x-ms">de Job</title>', {},
             "<h2>de Job</h2>"),
            ('<milestone n="Epître aux Galates" type="x-usfm-toc1"/><title type="x-s">pître aux Galates</title>', {},
             "<h3>pître aux Galates</h3>"),
        ]
        for fragment, options, expected in cases:
            with self.subTest(fragment):
                self.assertEqual(convert(fragment, **options).strip(), expected)

    def test_dictionary_markup(self):
        converter = dict(dictionary=("NAV", "Nave"))
        text = ('<entryFree n="ABDON"><def><lb/>1. A judge <ref osisRef="Judg.12.13-Judg.12.15">Jud 12:13-15'
                '</ref> <list> <item>See <ref target="Nave:ACHBOR">ACHBOR</ref></item> </list> <ref target='
                '"Other:X">X</ref></def></entryFree>')
        html = convert(text, **converter)
        self.assertIn('<a class="ref" href="r.php?v=KJV&r=JDG12.13-15">Jud 12:13-15</a>', html)
        self.assertIn('<p class="indent">See <a class="glossaire" href="d.php?d=NAV&e=A/ACHBOR.html">ACHBOR</a>',
                      html)
        self.assertIn("X</p>", html)
        entry = sm.dictionary_entry(sm.Converter("KJV", **converter), "ABDON", [text])
        self.assertTrue(entry.startswith("<h3>ABDON</h3>\n<p>"))
        # Two entries of one name make one article.
        self.assertEqual(sm.dictionary_entry(sm.Converter("KJV"), "SIN", ["1. Desert", "2. Sin"]),
                         "<h3>SIN</h3>\n<p>1. Desert</p>\n<p>2. Sin</p>\n")

    def test_notes_and_strong_numbers(self):
        html = convert('<w lemma="strong:G2316">Dieu</w><note n="a">ou : <reference osisRef="Gen.1.1">1. 1'
                       '</reference></note>')
        self.assertEqual(html, '<p><a class="glossaire" href="h.php?c=STR&f=G2316">Dieu</a><span class="nn">a'
                               '</span><span class="note">ou : <a class="ref" href="r.php?v=KJV&r=GEN1.1">1. 1'
                               '</a></span></p>\n')

    def test_a_range_that_runs_backwards_is_read_from_its_words(self):
        # (osisRef, the words the link prints, the link's reference)
        cases = [
            ("Ps.36.5-Ps.6.1", "Ps 36:5-6. 1", "PSA36.5-6"),
            ("Ps.149.1-Ps.2.2", "Ps 149:1-2. (2", "PSA149.1-2"),
            ("1Cor.14.10-1Cor.11.26", "1Co 14:10-11,26", "1CO14.10-11,26"),
            ("Zech.7.3-Zech.5.8", "Zec 7:3-5 8", "ZEC7.3-5"),
            ("Exod.14.11-Exod.12.2", "Ex 14:11-12): (2", "EXO14.11-12"),
            # Words that run backwards too, or name no reference, leave it
            # as it is, for the scan of the links to show it.
            ("Ps.3.4-Ps.3.3", "Ps 3:4-3", "PSA3.4-3"),
            ("Ps.36.5-Ps.6.1", "the psalm", "PSA36.5-6.1"),
            # A range that runs forwards keeps its osisRef.
            ("Ps.36.5-Ps.36.6", "Ps 36:5-7", "PSA36.5-6"),
            ("Ps.36.5-Ps.37.2", "Ps 36:5", "PSA36.5-37.2"),
        ]
        for osis, printed, expected in cases:
            with self.subTest(osis=osis, printed=printed):
                html = convert('<reference osisRef="%s">%s</reference>' % (osis, printed))
                self.assertIn('<a class="ref" href="r.php?v=KJV&r=%s">%s</a>' % (expected, printed), html)

    def test_a_link_names_every_verse_its_words_name(self):
        # (osisRef or None for a typed reference, the words the link
        # prints, the link's reference)
        cases = [
            ("da 2:34 da 2:35", "Daniel 2:34,35", "DAN2.34,35"),
            ("ge 2:7 ge 2:21-23", "Genesis 2:7,21-23", "GEN2.7,21-23"),
            ("le 19:1-2 le 20:26", "19:1,2 20:26", "LEV19.1-2;20.26"),
            ("isa 50:4-11 isa 52:13-isa 53:12", "50:4-11 52:13-53:12", "ISA50.4-11;52.13-53.12"),
            ("mt 5:1 mr 3:4", "Matthew 5:1 Mark 3:4", "MAT5.1;MRK3.4"),
            ("de 28:1-de 30:9", "Deuteronomy 28:1-30:9", "DEU28.1-30.9"),
            # The Darby's osisRef names the first verses of the list its
            # words print, the Treasury's takes a listed verse for the end of
            # a range.
            ("1Kgs.20.17", "17, 19", "1KI20.17,19"),
            ("Num.19.18-Num.19.19", "v. 18, 19 et 21", "NUM19.18,19,21"),
            ("Ps.89.2-Ps.89.4", "Psaume 89. 2-4, 20", "PSA89.2-4,20"),
            ("Matt.2.1-Matt.3.15", "Matthew 2:1-3,15", "MAT2.1-3,15"),
            # A chapter and its verse after the book outside the link.
            ("Jer.6.7", "6, 7", "JER6.7"),
            (None, "Deuteronomy 18:15,18-19", "DEU18.15,18-19"),
            (None, "Isaiah 40:11; Ezekiel 34:11-12,15,22", None),
        ]
        for osis, printed, expected in cases:
            with self.subTest(osis=osis, printed=printed):
                if osis is None:
                    html = convert("<reference>%s</reference>" % printed)
                else:
                    html = convert('<reference osisRef="%s">%s</reference>' % (osis, printed))
                if expected:
                    self.assertIn('<a class="ref" href="r.php?v=KJV&r=%s">%s</a>' % (expected, printed), html)
        self.assertEqual(sm.typed_references("KJV", "Isaiah 40:11; Ezekiel 34:11-12,15,22"),
                         '<a class="ref" href="r.php?v=KJV&r=ISA40.11">Isaiah 40:11</a>; '
                         '<a class="ref" href="r.php?v=KJV&r=EZK34.11-12,15,22">Ezekiel 34:11-12,15,22</a>')
        # Verses listed after a link as text join it, when its chapter holds them.
        counts = {"HAB": [17, 20, 19], "EXO": [22, 25, 22]}
        for page, expected in [
            ('(<a class="ref" href="r.php?v=KJV&r=HAB3.3">3:3</a>, 9, 13)',
             '(<a class="ref" href="r.php?v=KJV&r=HAB3.3,9,13">3:3, 9, 13</a>)'),
            ('<a class="ref" href="r.php?v=KJV&r=EXO3.19">Ex 3:19</a>,29', None),
            ('<a class="ref" href="r.php?v=KJV&r=HAB3.3">3:3</a>, 4:1', None),
            ('<a class="ref" href="r.php?v=KJV&r=HAB3.4">3:3</a>, 9', None),
        ]:
            with self.subTest(page=page):
                self.assertEqual(sm.links_with_their_listed_verses(page, counts), expected or page)

    def test_references_read_as_printed(self):
        # (what the source's tagging did, its markup, the links it gives:
        # (words, reference)); the Treasury of David's cases
        isaiah = sm.Versification({}, {"ISA": [31, 22, 26, 6, 30, 13, 25, 22, 21, 34, 16, 6]})
        kjv = sm.module_versification("TDA", sm.read_model(MODEL_TABLE))
        cases = [
            ("an abbreviation read as another book, and the reference after it",
             '<reference osisRef="Zeph.2.14">So 2:14</reference>; <reference osisRef="Isa.2.21">Es 2:21</reference> '
             '<reference osisRef="Isa.6.2">6:2</reference>', None,
             [("So 2:14", "SNG2.14"), ("Es 2:21", "EST2.21"), ("6:2", "EST6.2")]),
            ("a verse after a range, of the chapter printed right before it",
             'Isa 42:10-12 49:<reference osisRef="Isa.12.1">1</reference>, etc.', None, [("1", "ISA49.1")]),
            ("verses after a range, of the chapter that ends the link before",
             '<reference osisRef="2Chr.14.9-2Chr.12.16">2Ch 14:9-12 16</reference>:<reference '
             'osisRef="2Chr.12.7-2Chr.12.9">7-9</reference>', None,
             [("2Ch 14:9-12 16", "2CH14.9-12"), ("7-9", "2CH16.7-9")]),
            ("a range's end, of the chapter named before",
             '<reference osisRef="Ps.86.3-Ps.4.6">Ps 86:3-4 6</reference>-<reference osisRef="Ps.4.7">7</reference>',
             None, [("Ps 86:3-4 6", "PSA86.3-4"), ("7", "PSA86.7")]),
            ("verses listed, read as a chapter and its verse",
             '<reference osisRef="Heb.1.1">Hebrews 1:1</reference>, <reference osisRef="Heb.2.3">2, 3</reference>. '
             '2. He',
             None, [("Hebrews 1:1", "HEB1.1"), ("2, 3", "HEB1.2,3")]),
            ("a verse and the list's number after it, read as a chapter and its verse",
             '(<reference osisRef="Num.20.2">Nu 20:2</reference>,<reference osisRef="Num.13.7">13): (7</reference>) at',
             None, [("Nu 20:2", "NUM20.2"), ("13): (7", "NUM20.13")]),
            ("verses listed, read as the chapter and a verse",
             '(<reference osisRef="Matt.4.1">Mt 4:1</reference>,<reference osisRef="Matt.4.7">4,7</reference>,10-11)',
             None, [("Mt 4:1", "MAT4.1"), ("4,7", "MAT4.4,7")]),
            ("a list's number in brackets",
             '(<reference osisRef="Heb.2.4">Heb 2:4</reference>); (<reference osisRef="Heb.2.3">3</reference>) impatience',
             None, [("Heb 2:4", "HEB2.4")]),
            ("a list's number after a sentence",
             '<reference osisRef="Ps.25.4">Ps 25:4</reference>. <reference osisRef="Ps.25.3">3</reference>. Bare', None,
             [("Ps 25:4", "PSA25.4")]),
            ("a list's number after an ellipsis",
             'Ps 51:1-19 40:<reference osisRef="Ps.19.12">12</reference> ...<reference osisRef="Ps.19.7">7</reference>. '
             'Another', None, [("12", "PSA40.12")]),
            ("the number of a book's name",
             'Exodus 24:37 <reference osisRef="Exod.24.2">2</reference> Chronicles 15:12-15 Nehemiah', None,
             [("2 Chronicles 15:12-15", "2CH15.12-15")]),
            ("the number of a book's name, the rest of it read as another book",
             '<reference osisRef="Heb.12.14">Hebrews 12:14</reference> <reference osisRef="Heb.12.1">1</reference> '
             '<reference osisRef="John.1.3">John 1:3</reference>.', None,
             [("Hebrews 12:14", "HEB12.14"), ("1 John 1:3", "1JN1.3")]),
            ("a garble, its chapter and verse in a link of their own",
             '<reference osisRef="Ps.7.9">Psalms 7:9</reference>:<reference osisRef="Ps.7.15">15</reference>', None,
             [("Psalms 7:9:15", "PSA9.15")]),
            ("a garble, its verse alone in a link",
             'Psalms 7:35:<reference osisRef="Ps.7.8">8</reference> Psalms', None, [("Psalms 7:35:8", "PSA35.8")]),
            ("a garble of Judges, read as Jude",
             '(<reference osisRef="Jude.1.5">Jude 1:5</reference>:<reference osisRef="Jude.1.23">23</reference>)', None,
             [("Jude 1:5:23", "JDG5.23")]),
            # What the source reads as printed stays.
            ("a verse of the chapter before",
             '<reference osisRef="Exod.6.23">Ex 6:23</reference>,<reference osisRef="Exod.6.25">25</reference>', None,
             [("Ex 6:23", "EXO6.23"), ("25", "EXO6.25")]),
            ("a chapter after a ';'", 'Isa 36; <reference osisRef="Isa.37">37</reference>', None, [("37", "ISA37")]),
            ("a verse of a list", '<reference osisRef="Isa.59.5">Isaiah 59:5</reference>, <reference osisRef="Isa.59.6">'
             '6</reference>. "They', None, [("Isaiah 59:5", "ISA59.5"), ("6", "ISA59.6")]),
            ("a reading that names no verse of the model",
             '(Isa 5:11-22 12:<reference osisRef="Isa.22.13">13</reference> ', isaiah, [("13", "ISA22.13")]),
            # The King James Version's numbering joins a verse past its
            # chapter's last to that one: Isaiah 12.13 is no verse of it.
            ("a reading that names no verse of the source",
             '(Isa 5:11-22 12:<reference osisRef="Isa.22.13">13</reference> ', kjv, [("13", "ISA22.13")]),
            ("the number of a book's name left out of the link",
             '(1 <reference osisRef="John.3.9">John 3:9</reference>). Steps of truth, 3 <reference '
             'osisRef="John.1.4">John 1:4</reference>; John <reference osisRef="John.1.4">1:4</reference>',
             None, [("1 John 3:9", "1JN3.9"), ("3 John 1:4", "3JN1.4"), ("1:4", "JHN1.4")]),
            ("a verse's number before a link that names a book", 'Ps 37:3 <reference osisRef="John.1.4">John '
             '1:4</reference>', None, [("John 1:4", "JHN1.4")]),
            ("the references of a run, not those of the paragraph after",
             '<reference osisRef="Isa.2.21">Es 2:21</reference>.<div type="x-p" sID="a"/>'
             '<reference osisRef="Isa.6.2">6:2</reference>', None, [("Es 2:21", "EST2.21"), ("6:2", "ISA6.2")]),
        ]
        link = re.compile(r'<a class="ref" href="r\.php\?v=KJV&r=([^"]*)">([^<]*)</a>')
        for name, markup, versification, expected in cases:
            with self.subTest(name):
                page = sm.Page()
                for e in sm.Converter("KJV", versification or sm.IDENTITY).events(markup):
                    page.event(e)
                self.assertEqual([(m.group(2), m.group(1)) for m in link.finditer(page.text())], expected)
        # The abbreviations read as printed in a French text are French ones:
        # "Es" is Isaiah there.
        page = sm.Page()
        for e in sm.Converter("DBY").events('<reference osisRef="Isa.7.2">Es 7:2</reference>'):
            page.event(e)
        self.assertIn('<a class="ref" href="r.php?v=DBY&r=ISA7.2">Es 7:2</a>', page.text())

    def test_markup_escaped_twice_is_dropped(self):
        cases = [
            ('See <ref target="Nave:DEATH">DEATH</ref>&amp;gt;', 'See <a class="glossaire" '
             'href="d.php?d=NAV&e=D/DEATH.html">DEATH</a></p>'),
            ("See &amp;gt;GOD, GOODNESS OF", "See GOD, GOODNESS OF</p>"),
            ("till Re20:4-6.&lt;/ol&gt;", "till Re20:4-6.</p>"),
            ("the throne of the \\nd LORD\\+nd*, therefore", "the throne of the LORD, therefore</p>"),
            ("by my name \\nd JEHOVAH was I not", "by my name JEHOVAH was I not</p>"),
            # What a page shows as written stays.
            ("Ex 22:1 &amp;c.", "Ex 22:1 &amp;c.</p>"),
            ("a &lt; b &gt; c", "a &lt; b &gt; c</p>"),
        ]
        for fragment, expected in cases:
            with self.subTest(fragment):
                self.assertTrue(convert(fragment, dictionary=("NAV", "Nave")).endswith(expected + "\n"))

    def test_a_link_holds_its_own_brackets_only(self):
        def link(ref, words):
            return '<a class="ref" href="r.php?v=KJV&r=%s">%s</a>' % (ref, words)
        cases = [
            # The opening bracket between a book and its chapter.
            ("closed after the link", "that which %s) mentions" % link("JAS5.17", "James (5:17"),
             "that which James (%s) mentions" % link("JAS5.17", "5:17")),
            ("closed further on", "book of %s, 9, 13). It" % link("HAB3.3", "Habakkuk (3:3"),
             "book of Habakkuk (%s, 9, 13). It" % link("HAB3.3", "3:3")),
            # The link ran on into the next item of a list.
            ("the next item's number", "%s.) In their" % link("PSA149.1-2", "Ps 149:1-2. (2"),
             "%s. (2.) In their" % link("PSA149.1-2", "Ps 149:1-2")),
            ("a verse's number", "(%s) Then" % link("PSA78.13", "13): (7"), "(%s): (7) Then" % link("PSA78.13", "13")),
            ("a closing bracket and a number", "(%s. Praise" % link("PSA147.2-3", "Ps 147:2-3). 2"),
             "(%s). 2. Praise" % link("PSA147.2-3", "Ps 147:2-3")),
            # What pairs up stays, and so do the links of the other kinds.
            ("brackets that pair up", "(%s)" % link("GEN1.1", "Genesis 1:1 (LXX)"),
             "(%s)" % link("GEN1.1", "Genesis 1:1 (LXX)")),
            ("a dictionary link", 'See <a class="glossaire" href="d.php?d=NAV&e=B/BRASS.html">BRASS (</a>',
             'See <a class="glossaire" href="d.php?d=NAV&e=B/BRASS.html">BRASS (</a>'),
            ("no words but the bracket", "%s)" % link("GEN1.1", "("), "%s)" % link("GEN1.1", "(")),
        ]
        for name, html, expected in cases:
            with self.subTest(name):
                self.assertEqual(sm.links_with_their_signs(html), expected)
                self.assertEqual(sm.links_with_their_signs(expected), expected)

    # (where it stands, a Darby verse as exported, with "{}" for a word
    # element of number H1 that holds a thin space only, the verse as
    # converted, with {x} for a link of number H1 on x and {:x} for the link of
    # number H2 on x)
    LONE_NUMBERS = [
        ("before a comma", "pays <w2>spacieux</w>{}, et paisible", "pays {:spacieux}{,} et paisible"),
        ("before a period at the verse's end", "chaque sabbat{}.", "chaque sabbat{.}"),
        ("before a no-break space and a semicolon", "le <w2>sanctifia</w>{}\u202f; car",
         "le {:sanctifia} {;} car"),
        ("before a colon, past the end of an element", "<divineName><w2>Dieu</w>{}</divineName>\xa0:",
         "{:Dieu} {:}"),
        ("before a bracket and a parenthesis", "[il paraît{}] aujourd’hui", "[il paraît{]} aujourd’hui"),
        ("before a hyphen", "<w2>Buvez</w>{}-en tous", "{:Buvez}{-}en tous"),
        ("before the text's blank", "Dieu <w2>sépara</w>{} la lumière", "Dieu {:sépara}{ }la lumière"),
        ("after a comma, before the text's blank", "tu en mangeras,{} tu mourras", "tu en mangeras,{ }tu mourras"),
        ("past a note, before the text's blank",
         '<w2>devant</w>{}<note n="d">litt. : à la face de</note> l’étendue',
         '{:devant}<span class="nn">a</span><span class="note">litt. : à la face de</span>{ }l’étendue'),
        ("past a note, before a comma", 'Voici{}<note n="d">ou : je te prie</note>, je sais',
         'Voici<span class="nn">a</span><span class="note">ou : je te prie</span>{,} je sais'),
        ("after a guillemet, before a no-break space", "prophètes\xa0: «{}\xa0<w2>M’</w>avez-vous",
         "prophètes : «{ }{:M’}avez-vous"),
        ("after an elision in the text", "certainement j’{}<w2>entendrai</w>", "certainement j{’}{:entendrai}"),
        ("after an elision in a word element", "dirent\xa0: <w2>Qu’</w>{}avons-nous fait",
         "dirent : {:Qu}{’}avons-nous fait"),
        ("after a parenthesis at the verse's start", "({}<w2>celui-ci</w> donc", "{(}{:celui-ci} donc"),
        ("after a colon at the verse's end", "soient effacés\xa0:{}", "soient effacés {:}"),
        # At a verse's start, its blank stands for the one after the verse
        # number (see set_blanks); a verse of it alone keeps it too.
        ("at the verse's start", "{}Et les fils de Juda", "{ }Et les fils de Juda"),
        ("the whole verse", "{}", "{ }"),
        # Two before one blank: the second takes it, the first holds nothing.
        ("two in a row", "<w2>que</w>{}{} celui-là", "{:que}{}{ }celui-là"),
        # A word element with a word, and another version's, stay as they were.
        ("a word", "<w2>Dieu</w> <w2>créa</w>", "{:Dieu} {:créa}"),
        ("a word after a note, which gets its blank", 'Dieu<note n="a">x</note><w2>créa</w>',
         'Dieu<span class="nn">a</span><span class="note">x</span> {:créa}'),
    ]

    def test_the_numbers_of_the_words_the_translation_does_not_render(self):
        def darby(text):
            return (text.replace("{}", '<w lemma="strong:H0001">\u2009</w>')
                    .replace("<w2>", '<w lemma="strong:H0002">'))

        def links(html):
            html = html.replace('<a class="glossaire" href="h.php?c=STR&f=H1">', "{")
            return html.replace('<a class="glossaire" href="h.php?c=STR&f=H2">', "{:").replace("</a>", "}")
        for name, text, expected in self.LONE_NUMBERS:
            with self.subTest(name):
                html = convert(darby(text), elisions=True)
                self.assertEqual(links(html), "<p>%s</p>\n" % expected)
                # Every number is kept.
                self.assertEqual(html.count("<a "), darby(text).count("<w "))


class TestLeftovers(unittest.TestCase):
    # (name, verse as exported, verse kept, leftovers removed)
    CASES = [
        ("link back to the top", 'ta malice ? Retournez au Début  <chapter eID="Nah.3"/>',
         'ta malice ?  <chapter eID="Nah.3"/>', 1),
        ("link, host's notice and rule at a book's end",
         'Dieu. Retournez au Début This Website is Hosted by <transChange type="added">../../x/banner.gif'
         '</transChange> ' + "=" * 79 + '  <chapter eID="Hos.14"/><div eID="gen1" type="x-p"/>',
         'Dieu.  <chapter eID="Hos.14"/><div eID="gen1" type="x-p"/>', 3),
        ("rule after a subscription, which stays",
         'Amen !<div eID="g" type="x-p"/> <title type="x-s">Ecrite de Corinthe.</title> <div sID="h" type="x-p"/> '
         + "=" * 79 + '  <chapter eID="Rom.16"/>',
         'Amen !<div eID="g" type="x-p"/> <title type="x-s">Ecrite de Corinthe.</title> '
         '<div sID="h" type="x-p"/>  <chapter eID="Rom.16"/>', 1),
        ("small d", 'de sa vie. Retournez au début</p>', 'de sa vie.</p>', 1),
        ("the words inside a verse", "Retournez au Début de la ville, dit-il.", "Retournez au Début de la ville, dit-il.",
         0),
        ("a verb of the text", "Va, dis-leur : Retournez-vous-en dans vos tentes.",
         "Va, dis-leur : Retournez-vous-en dans vos tentes.", 0),
        ("a short rule", "a == b", "a == b", 0),
        ("nothing but markup", '<chapter eID="Gen.1"/>', '<chapter eID="Gen.1"/>', 0),
        ("empty", "", "", 0),
    ]

    def test_leftovers(self):
        for name, text, kept, removed in self.CASES:
            with self.subTest(name):
                self.assertEqual(sm.strip_leftovers(text), (kept, removed))


class TestWhatTheSourceSetsAsWords(unittest.TestCase):
    def test_what_follows_the_end_of_a_book(self):
        end = '<chapter eID="Rev.22"/> <div canonical="true" eID="g1" osisID="Rev" type="book"/>'
        cases = [
            ("a glossary after the last verse", "saints. Amen. " + end + ' <div sID="g2" type="glossary"/> '
             '<title level="1" type="main">Glossary</title> <item><seg>Abaddon</seg> destruction.</item>',
             "saints. Amen. " + end, True),
            ("the heading of the next testament", "malédiction. " + end + ' <div eID="g7" type="bookGroup"/> '
             '<div sID="g8" type="bookGroup"/> <title>Nouveau Testament</title>', "malédiction. " + end, True),
            ("nothing but markup after it", "Amen. " + end + ' <div eID="g7" type="bookGroup"/>',
             "Amen. " + end + ' <div eID="g7" type="bookGroup"/>', False),
            # The start of a book is no end.
            ("a book's start", '<div canonical="true" osisID="Matt" sID="g9" type="book"/> <title>Matthieu</title>',
             '<div canonical="true" osisID="Matt" sID="g9" type="book"/> <title>Matthieu</title>', False),
        ]
        for name, text, kept, cut in cases:
            with self.subTest(name):
                self.assertEqual(sm.strip_after_the_book(text), (kept, cut))

    def test_the_opening_of_another_book(self):
        other = ('<div canonical="true" osisID="DanGr" sID="g1" type="book"/> <title level="1" type="main">Daniel'
                 '</title> <chapter n="1" osisID="DanGr.1" sID="DanGr.1"/>In the third year')
        own = '<div canonical="true" osisID="Hos" sID="g2" type="book"/> <title level="1" type="main">Hosea</title>'
        cases = [
            ("another book's text ahead of the first chapter", "Hosea 0:0", other, True),
            ("the book's own opening", "Hosea 0:0", own, False),
            ("the book's own opening after another's", "Hosea 0:0", other + own, False),
            ("an opening of the book named by its SWORD name", "I Samuel 0:0",
             '<div osisID="1Sam" sID="g3" type="book"/>', False),
            ("no book opened", "Hosea 0:0", '<title level="1" type="main">Hosea</title>', False),
            # Only the text ahead of a book's first chapter opens a book.
            ("a chapter's heading", "Hosea 1:0", other, False),
            ("a verse", "Hosea 1:1", other, False),
        ]
        for name, key, text, expected in cases:
            with self.subTest(name):
                self.assertEqual(sm.opens_another_book(key, text), expected)

    def test_a_book_gets_its_own_opening(self):
        other = '<div osisID="DanGr" sID="g1" type="book"/> <title level="1" type="main">Daniel</title>'
        entries = [("Daniel 12:13", "rest."), ("Hosea 0:0", other), ("Hosea 1:1", "Yahweh’s word"),
                   ("Joel 0:0", other)]
        rows = [("WEB", "Hosea", '<title level="1" type="main">Hosea</title>')]
        # Hosea takes its row's title; Joel, without a row, no title.
        self.assertEqual(sm.give_books_their_own_openings("WEB", entries, rows),
                         ([("Daniel 12:13", "rest."), ("Hosea 0:0", rows[0][2]), ("Hosea 1:1", "Yahweh’s word")],
                          2))
        self.assertEqual(sm.give_books_their_own_openings("KJV", entries[:1], rows), (entries[:1], 0))
        # A source that gives Hosea its own opening again needs no row.
        with self.assertRaises(sm.SourceChanged):
            sm.give_books_their_own_openings("WEB", [("Hosea 0:0", '<div osisID="Hos" sID="g" type="book"/>')],
                                             rows)
        # The title of the row heads the book, not the other's.
        chapters = sm.verses_by_chapter(sm.give_books_their_own_openings("WEB", entries, rows)[0],
                                        sm.Placement(sm.IDENTITY), None, {"HOS"})
        self.assertEqual(sm.bible_chapter(sm.Converter("WEB"), chapters[("HOS", 1)], 1),
                         '<v/><h2>Hosea</h2>\n<p><span class="cn">1</span> Yahweh’s word</p>\n')

    def test_the_headings_set_as_words(self):
        p = '<div eID="a" type="x-p"/> <div sID="b" type="x-p"/> %s  <div eID="b" type="x-p"/>'
        acrostic = '<title type="acrostic">%s</title>'
        # (name, stanzas' letters, capitals, key, text as exported, text made, headings made)
        cases = [
            ("a letter that ends a verse's words", True, False, "Psalms 119:8",
             "ne me délaisse point entièrement. BETH.",
             "ne me délaisse point entièrement. " + acrostic % "BETH.", 1),
            ("a letter in a paragraph of its own", True, False, "Lamentations 1:1", "au tribut. " + p % "BETH.",
             "au tribut. " + p % (acrostic % "BETH."), 1),
            ("a stanza of two letters", True, False, "Psalms 119:160", "à toujours. " + p % "SIN, SCHIN.",
             "à toujours. " + p % (acrostic % "SIN, SCHIN."), 1),
            ("a letter that opens a chapter's first verse, after its title", True, False, "Psalms 119:1",
             PREVERSE % ("Eloge de la Loi.", "ALEPH. Bienheureux"),
             PREVERSE % ("Eloge de la Loi.", acrostic % "ALEPH." + "Bienheureux"), 1),
            ("a letter ahead of a chapter's first verse", True, False, "Lamentations 1:0",
             '<chapter n="1" sID="Lam.1"/> ALEPH.', '<chapter n="1" sID="Lam.1"/> ' + acrostic % "ALEPH.", 1),
            # A letter that opens a later verse heads it too; those of a
            # version not asked stay words.
            ("a letter that opens a later verse", True, False, "Psalms 25:2", "BETH. Mon Dieu, en toi",
             acrostic % "BETH." + "Mon Dieu, en toi", 1),
            ("a letter added in italics", True, False, "Proverbs 31:10",
             '<transChange type="added">Aleph.</transChange> Qui est-ce qui trouvera',
             acrostic % "Aleph." + "Qui est-ce qui trouvera", 1),
            ("a stanza of two letters added in italics", True, False, "Psalms 34:6",
             '<transChange type="added">He. Vau.</transChange> L’a-t-on regardé ?',
             acrostic % "He. Vau." + "L’a-t-on regardé ?", 1),
            # In a psalm's first verse, after its title, where the source
            # sets it: the Crampon's in a paragraph of its own, the Martin's
            # after the title's sentence.
            ("a letter in a paragraph after the psalm's title", True, False, "Psalms 37:1",
             "De David. " + p % "ALEPH. Ne t'irrite pas", "De David. " + p % (acrostic % "ALEPH." + "Ne t'irrite pas"),
             1),
            ("a letter added after the psalm's title", True, False, "Psalms 25:1",
             PREVERSE % ("Prière de David.", 'Psaume de David. <transChange type="added">Aleph.</transChange> '
                                             "Eternel, j’élève"),
             PREVERSE % ("Prière de David.", "Psaume de David. " + acrostic % "Aleph." + "Eternel, j’élève"), 1),
            # A letter inside a verse's sentence opens a half verse's stanza.
            ("letters inside a verse", True, False, "Psalms 111:2",
             'Les oeuvres sont grandes, <transChange type="added">Daleth.</transChange> Elles sont recherchées',
             'Les oeuvres sont grandes, <transChange type="added">Daleth.</transChange> Elles sont recherchées', 0),
            ("a second letter of the first verse", True, False, "Psalms 111:1",
             "Alleluia ! " + p % "ALEPH. Je veux louer Yahweh, BETH. dans la réunion",
             "Alleluia ! " + p % (acrostic % "ALEPH." + "Je veux louer Yahweh, BETH. dans la réunion"), 1),
            ("a version whose letters stay", False, False, "Psalms 25:2", "BETH. Mon Dieu, en toi",
             "BETH. Mon Dieu, en toi", 0),
            ("a version whose letters stay", False, False, "Psalms 119:8", "enteramente. BETH.",
             "enteramente. BETH.", 0),
            # Words in capitals that end a verse are no letter.
            ("an inscription", True, True, "Matthew 27:37", "CELUI-CI EST JÉSUS, LE ROI DES JUIFS.",
             "CELUI-CI EST JÉSUS, LE ROI DES JUIFS.", 0),
            ("a name after a sentence", True, False, "Exodus 28:36", "Et tu graveras : SAINTETÉ À L’ETERNEL.",
             "Et tu graveras : SAINTETÉ À L’ETERNEL.", 0),
            ("a title in capitals after a verse's words", False, True, "Proverbs 24:22", "ces deux-là ? "
             + p % "AUTRES PAROLES DES SAGES.", "ces deux-là ? " + p % "<title>AUTRES PAROLES DES SAGES.</title>", 1),
            ("a speaker ahead of a chapter's first verse", False, True, "Song of Solomon 2:0",
             '<chapter n="2"/> ' + p % "L'ÉPOUSE.", '<chapter n="2"/> ' + p % "<title>L'ÉPOUSE.</title>", 1),
            ("a title of entities", False, True, "Sirach 50:29", "sentier. " + p % "&lt;DEUX APPENDICES &gt;",
             "sentier. " + p % "<title>&lt;DEUX APPENDICES &gt;</title>", 1),
            ("a title in capitals, then a heading", False, True, "I Kings 11:43",
             "à sa place. " + p % "DEUXIÈME PARTIE." + " <title>I. — LE SCHISME.</title>",
             "à sa place. " + p % "<title>DEUXIÈME PARTIE.</title>" + " <title>I. — LE SCHISME.</title>", 1),
            # A verse whose words are all in capitals keeps them.
            ("a verse in capitals", False, True, "I Corinthians 16:22",
             "SI QUELQU'UN N'AIME PAS LE SEIGNEUR ! " + p % "MARAN ATHA.",
             "SI QUELQU'UN N'AIME PAS LE SEIGNEUR ! " + p % "MARAN ATHA.", 0),
            ("words in capitals inside a verse", False, True, "Song of Solomon 7:1",
             "Reviens. " + p % "L'ÉPOUX." + " Pourquoi regardez-vous la Sulamite.",
             "Reviens. " + p % "L'ÉPOUX." + " Pourquoi regardez-vous la Sulamite.", 0),
            ("a paragraph in small letters", False, True, "Psalms 118:0", '<chapter n="118"/> ' + p %
             "Au départ de la procession.", '<chapter n="118"/> ' + p % "Au départ de la procession.", 0),
            ("capitals where they are not asked", False, False, "Proverbs 24:22", "ces deux-là ? " + p % "AUTRES.",
             "ces deux-là ? " + p % "AUTRES.", 0),
        ]
        for name, letters, capitals, key, text, made, count in cases:
            with self.subTest(name):
                self.assertEqual(sm.headings_set_as_words("CRA", key, text, letters, capitals, rows=[]),
                                 (made, count))

    def test_a_row_makes_a_paragraph_a_heading(self):
        rows = [("CRA", "Sirach 51:12", "— Zèle pour la sagesse —", None)]
        text = "le nom du Seigneur. " + '<div sID="b" type="x-p"/> — Zèle pour la sagesse —'
        made = text.replace("— Zèle pour la sagesse —", "<title>— Zèle pour la sagesse —</title>")
        self.assertEqual(sm.headings_set_as_words("CRA", "Sirach 51:12", text, rows=rows), (made, 1))
        self.assertEqual(sm.headings_set_as_words("MAR", "Sirach 51:12", text, rows=rows), (text, 0))
        with self.assertRaises(sm.SourceChanged):
            sm.headings_set_as_words("CRA", "Sirach 51:12", "le nom du Seigneur.", rows=rows)

    def test_the_kinds_of_headings_set_as_words(self):
        """The rows make the Crampon's fragments of Esther and the editor's
        words on the text headings, in the paragraph or the sentence where
        the source sets them: a section title, or an editor's word that
        opens no section, heading the verse after or closing its own."""
        text = ("sa race. Ici finit le texte hébreu " + '<div sID="b" type="x-p"/> Fragments I — Conclusion (<reference '
                'osisRef="Esth.10.4-Esth.10.13">Est 10, 4-13</reference>)')
        rows = [("CRA", "Esther 10:3", "Ici finit le texte hébreu", "closing"),
                ("CRA", "Esther 10:3", "Fragments", None),
                ("CRA", "Esther 10:3", 'I — Conclusion (<reference osisRef="Esth.10.4-Esth.10.13">Est 10, 4-13'
                 "</reference>)", None),
                ("CRA", "Daniel 3:23", "Ce qui suit.", "no section")]
        self.assertEqual(sm.headings_set_as_words("CRA", "Esther 10:3", text, rows=rows),
                         ('sa race. <title subType="x-closing">Ici finit le texte hébreu</title> <div sID="b" '
                          'type="x-p"/> <title>Fragments</title> <title>I — Conclusion (<reference '
                          'osisRef="Esth.10.4-Esth.10.13">Est 10, 4-13</reference>)</title>', 3))
        # In the same paragraph as the verse's words, after its last sentence.
        self.assertEqual(sm.headings_set_as_words("CRA", "Daniel 3:23", "tout liés. Ce qui suit.", rows=rows),
                         ('tout liés. <title subType="x-no-section">Ce qui suit.</title>', 1))

    def test_a_row_moves_a_letter_to_the_stanza_it_heads(self):
        rows = [("CRA", "Lamentations 2:20", "SIN.")]
        p = '<div eID="a" type="x-p"/> <div sID="b" type="x-p"/> '
        text = "les petits enfants ? " + p + "SIN. Quoi ! Ils sont égorgés, le prophète !"
        self.assertEqual(sm.stanza_letters_made_headings("Lamentations 2:20", 20, text, "CRA", rows),
                         ("les petits enfants ? " + p + 'Quoi ! Ils sont égorgés, le prophète ! '
                          '<title type="acrostic">SIN.</title>', 1))
        with self.assertRaises(sm.SourceChanged):
            sm.stanza_letters_made_headings("Lamentations 2:20", 20, "les petits enfants ?", "CRA", rows)

    def test_the_letters_of_a_poem_under_its_summary(self):
        """The Martin's letters of Proverbs 31 head their stanzas without
        opening a section, so that the chapter's summary covers the praise
        it names; its letters elsewhere open their stanza's section."""
        text = '<transChange type="added">Aleph.</transChange> Qui est-ce qui trouvera'
        cases = [("MAR", "Proverbs 31:10", '<title type="acrostic" subType="x-no-section">Aleph.</title>'),
                 ("MAR", "Psalms 25:2", '<title type="acrostic">Aleph.</title>'),
                 ("CRA", "Proverbs 31:10", '<title type="acrostic">Aleph.</title>')]
        for version, key, heading in cases:
            with self.subTest(version=version, key=key):
                self.assertEqual(sm.headings_set_as_words(version, key, text, letters=True, rows=[]),
                                 (heading + "Qui est-ce qui trouvera", 1))

    def test_the_numbers_of_verses_the_model_joins(self):
        rows = [("CRA", "Esther 10:4", "Esther 10:13")]
        lead = '<div type="x-milestone" subType="x-preverse" sID="a"/><div sID="b" type="x-p"/> '
        cases = [("the first, after its paragraph's start", "Esther 10:4", lead + "Alors Mardochée dit",
                  (lead + "[4] Alors Mardochée dit", True)),
                 ("the last", "Esther 10:13", "Et ces jours", ("[13] Et ces jours", True)),
                 ("a verse outside the rows", "Esther 10:3", "Car le Juif", ("Car le Juif", False)),
                 ("the same verse of another chapter", "Esther 11:4", "Il était", ("Il était", False))]
        for name, key, text, expected in cases:
            with self.subTest(name):
                self.assertEqual(sm.with_the_edition_s_number("CRA", key, text, rows), expected)
        self.assertEqual(sm.with_the_edition_s_number("MAR", "Esther 10:4", "Alors", rows), ("Alors", False))
        with self.assertRaises(sm.SourceChanged):
            sm.with_the_edition_s_number("CRA", "Esther 10:5", "<div/> ", rows)

    def test_a_stanza_s_letter_heads_the_next_verse(self):
        verses = {}
        for v, text in enumerate(["<title>Eloge.</title> ALEPH. Bienheureux", "ne me délaisse point. BETH.",
                                  "Par quel moyen"], 1):
            key = "Psalms 119:%d" % v
            verses[v] = [sm.headings_set_as_words("MAR", key, text, letters=True)[0]]
        page = sm.bible_chapter(sm.Converter("X", untyped_titles=3), verses, 119)
        self.assertEqual(page, '<v/><h3>Eloge.</h3>\n<h3>ALEPH.</h3>\n<p><span class="cn">119</span> Bienheureux '
                               '<v/><span class="vn">2</span> ne me délaisse point.</p>\n'
                               '<v/><h3>BETH.</h3>\n<p><span class="vn">3</span> Par quel moyen</p>\n')

    def test_the_words_ahead_of_a_chapter_s_first_verse(self):
        verses = {0: ['<div sID="a" type="x-p"/><chapter n="133"/> Cantique de Mahaloth.'], 1: ["Voici, oh !"],
                  2: ["C’est comme"]}
        cases = [
            # The Martin sets two psalms' titles ahead of the chapter's number,
            # the others' after it.
            ("words of the first verse", True,
             '<v/><p><span class="cn">133</span> Cantique de Mahaloth. Voici, oh ! '
             '<v/><span class="vn">2</span> C’est comme</p>\n'),
            ("kept ahead of it", False,
             '<v/><p>Cantique de Mahaloth. <span class="cn">133</span> Voici, oh ! '
             '<v/><span class="vn">2</span> C’est comme</p>\n'),
        ]
        for name, words_ahead, page in cases:
            with self.subTest(name):
                self.assertEqual(sm.bible_chapter(sm.Converter("X"), verses, 133,
                                                  words_ahead_of_verse_1=words_ahead), page)
        # Within the preverse block, after the chapter's heading, which stays ahead.
        verses = {1: ['<div type="x-milestone" subType="x-preverse" sID="p"/><title type="x-s">Brièveté de la vie.'
                      '</title> <div sID="q" type="x-p"/> Requête de Moïse. <div type="x-milestone" '
                      'subType="x-preverse" eID="p"/>Seigneur !']}
        self.assertEqual(sm.bible_chapter(sm.Converter("X"), verses, 90, words_ahead_of_verse_1=True),
                         '<v/><h3>Brièveté de la vie.</h3>\n<p><span class="cn">90</span> Requête de Moïse. '
                         'Seigneur !</p>\n')


class TestScanFaults(unittest.TestCase):
    def test_every_row_corrects_its_entry_alone(self):
        for version in sorted({row[0] for row in sm.SCAN_FAULTS}):
            rows = [row for row in sm.SCAN_FAULTS if row[0] == version]
            entries = [(key, "avant " + wrong + " après") for _, key, wrong, _ in rows]
            entries += [("Other 1:1", " ".join(row[2] for row in rows)), ("Other 1:2", "")]
            corrected = sm.correct_scan_faults(entries, version, runs=[], rules=[], quotations=None, lacking=[],
                                               divided=[])
            for (_, key, _, right), entry in zip(rows, corrected):
                with self.subTest(version=version, key=key):
                    self.assertEqual(entry, (key, "avant " + right + " après"))
            # The same text elsewhere stays, and so does another version's.
            self.assertEqual(corrected[len(rows):], entries[len(rows):])
            self.assertEqual(sm.correct_scan_faults(entries, "XXX", runs=[], rules=[]), entries)

    def test_a_correction_that_no_longer_finds_its_text_stops_the_build(self):
        row = [("MAR", "Acts 8:9", "peup1e", "peuple")]
        cases = [("text already right", [("Acts 8:9", "le peuple")]),
                 ("text twice", [("Acts 8:9", "peup1e peup1e")]),
                 ("text in two entries of the key", [("Acts 8:9", "peup1e"), ("Acts 8:9", "peup1e")]),
                 ("key gone", [("Acts 8:10", "peup1e")])]
        for name, entries in cases:
            with self.subTest(name):
                with self.assertRaises(sm.SourceChanged):
                    sm.correct_scan_faults(entries, "MAR", row, runs=[], rules=[])

    # (what the test shows, version, text as exported, text read, or None
    # when the build stops)
    CHARACTERS = [
        ("the Treasury's DOS letters", "TDA", "<i>Fra Thom\x82 de Jesu</i>, h\x91c, quotidi\x8a, re\x88m",
         "<i>Fra Thomé de Jesu</i>, hæc, quotidiè, reêm"),
        ("a text of its own letters stays", "TDA", "Psalm 22: אֱלֹהִ֑ים, Thomé – «hæc»", None),
        ("a C1 control in a source of no known code page", "MAR", "et Jésus\x96Christ", None),
        ("a C0 control", "WEB", "God\x0b said", None),
        ("a character lost before us", "KJV", "the \ufffd LORD", None),
        ("a noncharacter", "STR", "H1 \uffff", None),
        ("the blanks of the markup", "WEB", "<p>\n\tGod said\r\n</p>", None),
    ]

    def test_what_no_text_means_is_read_in_its_code_page_or_stops_the_build(self):
        for what, version, text, read in self.CHARACTERS:
            with self.subTest(what):
                entries = [("Psalms 22:1", "x"), ("Psalms 22:2", text)]
                if read is None and sm.DAMAGE.search(text):
                    with self.assertRaises(sm.SourceDamaged) as stop:
                        sm.read_code_page(entries, version)
                    self.assertIn("Psalms 22:2", str(stop.exception))
                    self.assertIn("U+%04X" % ord(sm.DAMAGE.search(text).group(0)), str(stop.exception))
                else:
                    self.assertEqual(sm.read_code_page(entries, version),
                                     [("Psalms 22:1", "x"), ("Psalms 22:2", read or text)])

    def test_the_martin_s_dash_is_corrected_before_it_is_read(self):
        rows = [row for row in sm.SCAN_FAULTS if "\x96" in row[2]]
        entries = [("I Corinthians 2:2", "et Jésus\x96Christ")]
        corrected = sm.correct_scan_faults(entries, "MAR", rows, rules=[], runs=[], quotations=None, lacking=[],
                                           divided=[])
        self.assertEqual(sm.read_code_page(corrected, "MAR"), [("I Corinthians 2:2", "et Jésus-Christ")])

    def test_every_rule_puts_its_example_right(self):
        for versions, wrong, right, pattern, replacement in sm.SCAN_RULES:
            with self.subTest(wrong):
                self.assertEqual(sm.apply_rule(pattern, replacement, wrong), right)
                self.assertEqual(sm.apply_rule(pattern, replacement, right), right)

    # (version, text as exported, text once the rules have gone over it)
    RULES = [
        # Hyphens: markup may stand on either side of the blank, which goes.
        ("MAR", "Jésus- Christ, dis- je, anéantira- t-elle", "Jésus-Christ, dis-je, anéantira-t-elle"),
        ("MAR", 'Abba, <transChange type="added">c’est-à- dire</transChange>, Père',
         'Abba, <transChange type="added">c’est-à-dire</transChange>, Père'),
        ("MAR", 'n’<transChange type="added">est</transChange>- ce pas',
         'n’<transChange type="added">est</transChange>-ce pas'),
        ("MAR", '<transChange type="added">petits- </transChange> fils',
         '<transChange type="added">petits-</transChange>fils'),
        ("MAR", "Israël - et Juda, Jésus-Christ, vis-à-vis, 12- 15",
         "Israël - et Juda, Jésus-Christ, vis-à-vis, 12- 15"),
        # Parentheses.
        ("MAR", "punit\u202f? ( je parle en homme.) et (si je mens\u202f; )",
         "punit\u202f? (je parle en homme.) et (si je mens\u202f;)"),
        ("CRA", '" ( Car le Fils de l’homme est venu. ) "', '" (Car le Fils de l’homme est venu.) "'),
        # Elisions, also before markup.
        ("MAR", 'témoignage d’ <transChange type="added">aucun</transChange> homme ; tu m’ as réjoui',
         'témoignage d’<transChange type="added">aucun</transChange> homme ; tu m’as réjoui'),
        ("MAR", '<transChange type="added">tellement qu’</transChange> il gardera',
         '<transChange type="added">tellement qu’</transChange>il gardera'),
        ("CRA", "Oh\xa0! qu' Ismaël vive", "Oh\xa0! qu'Ismaël vive"),
        # The space before ; : ! ?, the version's own, after markup too.
        ("MAR", 'de perdition; et disant: où? <transChange type="added">Lot</transChange>; Amen!',
         'de perdition\u202f; et disant\u202f: où\u202f? <transChange type="added">Lot</transChange>\u202f; '
         'Amen\u202f!'),
        ("CRA", "selon leurs recensés: quarante", "selon leurs recensés\xa0: quarante"),
        # The Martin's and the Crampon's punctuation: no blank before a comma
        # or a period (markup stays, an ellipsis keeps its blank), no comma
        # before another sign, a blank after each sign, after the markup that
        # closes and before the markup that opens.
        ("MAR", 'hospitalier , propre ; <transChange type="added">le Roi </transChange>, et ; prier .',
         'hospitalier, propre ; <transChange type="added">le Roi</transChange>, et ; prier.'),
        ("CRA", "Juda , —\xa0oracle\xa0; dit-il\xa0, gouverne\xa0; Benjamin ,et\xa0; Ecoute,ô Yahweh",
         "Juda, —\xa0oracle\xa0; dit-il, gouverne\xa0; Benjamin, et\xa0; Ecoute, ô Yahweh"),
        ("MAR", "satan, ; car, femmes,; savoir, Dan,, qui, ma fille,: ne",
         "satan ; car, femmes ; savoir, Dan, qui, ma fille : ne"),
        ("CRA", "ton père,\xa0: J'ai ; à Jérémie,.", "ton père : J'ai ; à Jérémie."),
        ("MAR", 'étonnés,<transChange type="added">car</transChange> la prison ;ainsi, '
         '<transChange type="added">homme,</transChange>et',
         'étonnés, <transChange type="added">car</transChange> la prison ; ainsi, '
         '<transChange type="added">homme,</transChange> et'),
        ("CRA", "Et voici, ... les épines\xa0; tu bâtis..., si\xa0; je l'ai su\xa0;... alors ; Jean 3:16, 1,5",
         "Et voici, ... les épines\xa0; tu bâtis..., si\xa0; je l'ai su\xa0;... alors ; Jean 3:16, 1,5"),
        # Brackets, the Martin's alone.
        ("MAR", "Et [s'il] n'a point épargné",
         'Et <transChange type="added">s\'il</transChange> n\'a point épargné'),
        ("DBY", "les eaux [me] sont entrées", "les eaux [me] sont entrées"),
        ("CRA", "[Amen\xa0!]", "[Amen\xa0!]"),
        # What is no text stays: markup, its attributes, entities, numbers.
        ("MAR", '<w lemma="strong:G3056">Parole</w> <note n="a" osisRef="Rom.3.5">( x )</note>',
         '<w lemma="strong:G3056">Parole</w> <note n="a" osisRef="Rom.3.5">(x)</note>'),
        ("CRA", "&lt;DEUX APPENDICES &gt; Jean 3:16", "&lt;DEUX APPENDICES &gt; Jean 3:16"),
        # The Darby's Strong links that hold a thin space and no word, its
        # compounds, and another version's text: untouched.
        ("DBY", 'qu’<w lemma="strong:G3361">\u2009</w>un seul; ( x )',
         'qu’<w lemma="strong:G3361">\u2009</w>un seul; ( x )'),
        ("DBY", 'spacieux<w lemma="strong:H3027"> </w>, et ; vraiment,Dieu , x',
         'spacieux<w lemma="strong:H3027"> </w>, et ; vraiment,Dieu , x'),
        ("CRA", "Fais- venir", "Fais- venir"),
        ("KJV", "Jesus- Christ; ( x ) ; Lord ,and", "Jesus- Christ; ( x ) ; Lord ,and"),
        # The stars that open the Darby's paragraphs: at a verse's start,
        # after markup or in a psalm's heading, where a paragraph opens; after
        # a paragraph's start within the verse. Its own symbols stay.
        ("DBY", '<div type="x-milestone" subType="x-preverse" sID="pv11"/><div sID="gen23" type="x-p"/> *Ce sont ici',
         '<div sID="star" type="x-p"/><div type="x-milestone" subType="x-preverse" sID="pv11"/><div sID="gen23" '
         'type="x-p"/> Ce sont ici'),
        ("DBY", '***<w lemma="strong:H1961">\u2009</w>Et il arriva',
         '<div sID="star" type="x-p"/><w lemma="strong:H1961">\u2009</w>Et il arriva'),
        ("DBY", '**<w lemma="strong:H8085">Écoutez</w>-moi',
         '<div sID="star" type="x-p"/><w lemma="strong:H8085">Écoutez</w>-moi'),
        ("DBY", 'villes. <div eID="gen2982" type="x-p"/> <div sID="gen2983" type="x-p"/> *Et quand',
         'villes. <div eID="gen2982" type="x-p"/> <div sID="gen2983" type="x-p"/> Et quand'),
        ("DBY", '<hi type="italic">*<w lemma="strong:H4210">Psaume</w> de David.</hi>',
         '<div sID="star" type="x-p"/><hi type="italic"><w lemma="strong:H4210">Psaume</w> de David.</hi>'),
        ("DBY", "\u2736Dieu, \u271dDieu", "\u2736Dieu, \u271dDieu"),
        # The Crampon's, around the editor's words; another version's.
        ("CRA", "irrité. (* La Vulgate ajoute : Mais il ne voulut pas. *) \u2014",
         "irrité. (La Vulgate ajoute : Mais il ne voulut pas.) \u2014"),
        ("CRA", 'frappé. <div eID="g0" type="x-p"/> <div sID="g1" type="x-p"/> *** Voir le texte, <reference '
         'osisRef="Esth.13.8-Esth.13.18">Est 13, 8-18</reference> ***  <chapter eID="Esth.4"/> <div eID="g1" '
         'type="x-p"/>',
         'frappé. <div eID="g0" type="x-p"/> <div sID="g1" type="x-p"/> Voir le texte, <reference '
         'osisRef="Esth.13.8-Esth.13.18">Est 13, 8-18</reference>  <chapter eID="Esth.4"/> <div eID="g1" '
         'type="x-p"/>'),
        ("MAR", "*La vingt", "*La vingt"),
    ]

    def test_the_rules(self):
        for version, text, expected in self.RULES:
            with self.subTest(version=version, text=text):
                self.assertEqual(sm.correct_scan_faults([("Romans 3:5", text)], version, faults=[], runs=[],
                                                         quotations=None, lacking=[], divided=[]),
                                 [("Romans 3:5", expected)])

    RUN = [("MAR", "Psalms 102:1", " 2.", "Eternel")]

    def chapter(self, texts):
        return [("Psalms 102:%d" % v, t) for v, t in enumerate(texts, 1)]

    @staticmethod
    def model(verses):
        return {"PSA": ("Psaumes", [6] * 101 + [verses])}

    def test_two_verses_run_together_are_parted(self):
        before, after = [("Psalms 101:8", "avant")], [("Psalms 103:0", '<chapter sID="Ps.103"/>')]
        cases = [
            ("into the chapter's empty last verse",
             ["<title>T</title>Prière devant l’Eternel. 2.Eternel ! écoute", "Ne cache point", "Car mes jours",
              '<chapter eID="Ps.102"/>'],
             ["<title>T</title>Prière devant l’Eternel.", "Eternel ! écoute", "Ne cache point",
              'Car mes jours<chapter eID="Ps.102"/>']),
            # A verse of its own when the export lists no verse after the last.
            ("into a verse of its own",
             ["<title>T</title>Prière devant l’Eternel. 2.Eternel ! écoute", "Ne cache point",
              'Car mes jours<chapter eID="Ps.102"/>'],
             ["<title>T</title>Prière devant l’Eternel.", "Eternel ! écoute", "Ne cache point",
              'Car mes jours<chapter eID="Ps.102"/>']),
            ("the chapter's last verse", ["Prière. 2.Eternel ! écoute"], ["Prière.", "Eternel ! écoute"]),
        ]
        for name, texts, expected in cases:
            with self.subTest(name):
                entries = before + self.chapter(texts) + after
                parted = sm.correct_scan_faults(entries, "MAR", faults=[], runs=self.RUN, rules=[],
                                               model=self.model(len(expected)), quotations=None, lacking=[],
                                               divided=[])
                self.assertEqual(parted, before + self.chapter(expected) + after)
                self.assertEqual(sm.correct_scan_faults(entries, "DBY", faults=[], runs=self.RUN, rules=[]), entries)

    def test_a_run_that_cannot_be_parted_stops_the_build(self):
        # (name, the chapter as exported, the verses of the model's chapter)
        cases = [("no number", ["Prière. Eternel !", "Ne cache point", ""], 3),
                 ("the number twice", ["Prière. 2.Eternel ! 2.Eternel", "Ne cache point", ""], 3),
                 ("other words after the number", ["Prière. 2.Seigneur !", "Ne cache point", ""], 3),
                 ("no empty verse to take the last one", ["Prière. 2.Eternel !", "Ne cache point", "Car"], 3),
                 ("no verse after it", ["Prière. 2.Eternel !"], 1),
                 ("a verse short of the model's", ["Prière. 2.Eternel !", "Ne cache point", ""], 4),
                 ("an empty verse already in its place", ["Prière. 2.Eternel !", "", "Ne cache point"], 4),
                 ("a chapter the model lacks", ["Prière. 2.Eternel !", "Ne cache point", ""], None)]
        for name, texts, verses in cases:
            with self.subTest(name):
                model = self.model(verses) if verses else {"PSA": ("Psaumes", [6] * 101)}
                with self.assertRaises(sm.SourceChanged):
                    sm.correct_scan_faults(self.chapter(texts), "MAR", faults=[], runs=self.RUN, rules=[],
                                           model=model, quotations=None, lacking=[], divided=[])
        # Without the book model a run is not parted at a guess.
        with self.assertRaises(ValueError):
            sm.correct_scan_faults(self.chapter(["Prière. 2.Eternel !", "Ne cache point", ""]), "MAR", faults=[],
                                   runs=self.RUN, rules=[], quotations=None, lacking=[],
                                   divided=[])


class TestQuotationMarks(unittest.TestCase):
    # (name, text as exported, the mark its place gives to the quote in it:
    # OPENING, CLOSING or None when it does not tell)
    PLACES = [
        ("a no-break space after it", 'Dieu dit\xa0: "\xa0Que la lumière soit', qm.OPENING),
        ("a no-break space before it", 'la lumière soit\xa0!\xa0" et la lumière fut.', qm.CLOSING),
        ("no-break spaces both sides, words after", '—\xa0"\xa0C\'est moi', qm.OPENING),
        ("no-break spaces both sides, a sign after", 'Je n\'ai pas ri\xa0"\xa0; car', qm.CLOSING),
        ("no-break spaces both sides, a dash after", 'avec toi\xa0!\xa0"\xa0—', qm.CLOSING),
        ("glued to the words after", 'leur criait-on. "Ecartez-vous', qm.OPENING),
        ("glued to the words before", 'dans la ville."', qm.CLOSING),
        ("ordinary blanks after a colon", 'Ils répondirent\xa0: " Non, nous', qm.OPENING),
        ("ordinary blanks, the text's end", 'ayez pitié de moi.\xa0 "', qm.CLOSING),
        ("blanks only after it", 'sans avoir été sages. "  ', qm.CLOSING),
        ("ordinary blanks in the middle", 'donnés ici. " Et Israël dit', None),
    ]

    def test_the_place_of_a_quote(self):
        for name, text, expected in self.PLACES:
            with self.subTest(name):
                self.assertEqual(qm.direction(text, text.index('"')), expected)

    P = '<div sID="p1" type="x-p"/>'
    # (name, entries as exported, the same as printed)
    CHAPTERS = [
        ("one quotation, with its blanks",
         [("Genesis 1:3", 'Dieu dit\xa0: "\xa0Que la lumière soit\xa0!\xa0" et la lumière fut.')],
         [("Genesis 1:3", "Dieu dit\xa0: « Que la lumière soit\xa0! » et la lumière fut.")]),
        ("a quotation over verses", [("Genesis 1:1", 'Il dit\xa0: "\xa0Voici.'), ("Genesis 1:2", 'Va.\xa0"')],
         [("Genesis 1:1", "Il dit\xa0: « Voici."), ("Genesis 1:2", "Va. »")]),
        ("a quotation inside another, with no blank inside",
         [("Genesis 1:1", 'Il dit\xa0: "\xa0On dira\xa0: "\xa0Allons\xa0"\xa0; va.\xa0"')],
         [("Genesis 1:1", "Il dit\xa0: « On dira\xa0: “Allons”\xa0; va. »")]),
        ("opened again at the head of a paragraph",
         [("Genesis 1:1", 'Il dit\xa0: "\xa0Voici.'), ("Genesis 1:2", P + ' "\xa0Car il est écrit.\xa0"')],
         [("Genesis 1:1", "Il dit\xa0: « Voici."), ("Genesis 1:2", P + " « Car il est écrit. »")]),
        ("the edition's own marks, read as such",
         [("Genesis 1:1", "« Voici\xa0: “Va”. »"), ("Genesis 1:2", '"\xa0Oui.\xa0"')],
         [("Genesis 1:1", "« Voici\xa0: “Va”. »"), ("Genesis 1:2", "« Oui. »")]),
        ("markup, its attributes and a note stay as they stand",
         [("Genesis 1:1", 'Il dit\xa0: "\xa0<w lemma="x">Va</w><note type="a">ou\xa0: "\xa0pars\xa0"</note>'
                          '\xa0"')],
         [("Genesis 1:1", 'Il dit\xa0: « <w lemma="x">Va</w><note type="a">ou\xa0: « pars »</note> »')]),
        ("a quotation over chapters in the table",
         [("Exodus 20:22", 'Il dit\xa0: "\xa0Tu parleras'), ("Exodus 21:1", "Voici les lois."),
          ("Exodus 22:1", "Si un homme vole."), ("Exodus 23:33", 'un piège pour toi.\xa0"')],
         [("Exodus 20:22", "Il dit\xa0: « Tu parleras"), ("Exodus 21:1", "Voici les lois."),
          ("Exodus 22:1", "Si un homme vole."), ("Exodus 23:33", "un piège pour toi. »")]),
    ]

    def test_the_marks_set(self):
        for name, entries, expected in self.CHAPTERS:
            with self.subTest(name):
                self.assertEqual(qm.set_guillemets(entries, "CRA", rows=[]), expected)
                # Other versions keep their quotes.
                self.assertEqual(qm.set_guillemets(entries, "DBY", rows=[]), entries)

    def test_the_martins_job(self):
        # Its quotes glued to the words they hold, a narrow no-break space
        # before its signs, which a row that begins at the sign keeps.
        rows = [("MAR", "Job 9:19", '! " S’il', "! » S’il")]
        entries = [("Job 9:19", 'il dit\u202f: "Me voilà\u202f! " S’il est question de droit\u202f: '
                                '"Qui m’assigne\u202f? "'),
                   ("Job 22:13", 'Et tu as dit\u202f: "Qu’est-ce que Dieu connaît\u202f?'),
                   ("Job 22:14", 'il se promène sur la voûte des cieux. "  ')]
        self.assertEqual(qm.set_guillemets(entries, "MAR", rows=rows),
                         [("Job 9:19", "il dit\u202f: « Me voilà\u202f! » S’il est question de droit\u202f: "
                                       "« Qui m’assigne\u202f? »"),
                          ("Job 22:13", "Et tu as dit\u202f: « Qu’est-ce que Dieu connaît\u202f?"),
                          ("Job 22:14", "il se promène sur la voûte des cieux. »  ")])
        # Another version's row is not the Martin's.
        with self.assertRaises(qm.QuotesUnpaired):
            qm.set_guillemets(entries, "MAR", rows=[("CRA",) + rows[0][1:]])

    def test_a_row_sets_what_the_place_does_not_tell(self):
        rows = [("CRA", "Genesis 48:9", 'donnés ici. " Et', "donnés ici. » Et"),
                ("CRA", "Genesis 48:10", "une seule chair.", "une seule chair. »")]
        entries = [("Genesis 48:9", 'Il répondit\xa0: "\xa0Ce sont mes fils, donnés ici. " Et il dit\xa0: "\xa0Va.'),
                   ("Genesis 48:10", "une seule chair.  ")]
        self.assertEqual(qm.set_guillemets(entries, "CRA", rows=rows),
                         [("Genesis 48:9", "Il répondit\xa0: « Ce sont mes fils, donnés ici. » Et il dit\xa0: « Va."),
                          ("Genesis 48:10", "une seule chair. »  ")])
        # A row's blank stands for the text's blanks, whatever they are.
        entries = [("Genesis 48:9", '"\xa0Ce sont mes fils, donnés\xa0\xa0ici. " Et')]
        self.assertEqual(qm.set_guillemets(entries, "CRA", rows=rows[:1]),
                         [("Genesis 48:9", "« Ce sont mes fils, donnés ici. » Et")])

    def test_marks_that_do_not_pair_up_stop_the_build(self):
        over = [("CRA", "Exodus", 20, 21)]
        cases = [
            ("a quote whose place does not tell", [("Genesis 48:9", 'Il dit\xa0: "\xa0Oui. " Et il va.\xa0"')], []),
            ("a closing mark with none open", [("Genesis 1:1", 'Il mangea.\xa0"')], []),
            ("a chapter that ends with a quotation open",
             [("Genesis 1:1", 'Il dit\xa0: "\xa0Voici.'), ("Genesis 2:1", "Et il alla.")], []),
            ("a book that ends with a quotation open", [("Genesis 50:26", 'Il dit\xa0: "\xa0Voici.')], []),
            ("a quotation over chapters that closes in the first",
             [("Exodus 20:22", 'Il dit\xa0: "\xa0Tu parleras.\xa0"'), ("Exodus 21:1", "Voici les lois.")], over),
            ("the marks crossed", [("Genesis 1:1", "« Il dit\xa0: “Va. » Et il alla.”")], []),
            ("a note that ends with a quotation open",
             [("Genesis 1:1", '<note type="a">ou\xa0: "\xa0pars</note> Il dit.')], []),
        ]
        for name, entries, chapters in cases:
            with self.subTest(name):
                with self.assertRaises(qm.QuotesUnpaired):
                    qm.set_guillemets(entries, "CRA", rows=[], over_chapters=chapters)
        # A row whose text is not there once.
        for entries in ([("Genesis 48:9", "autre chose")], [("Genesis 48:8", 'donnés ici. " Et')],
                        [("Genesis 48:9", 'donnés ici. " Et donnés ici. " Et')]):
            with self.subTest(entries=entries):
                with self.assertRaises(qm.QuotesUnpaired):
                    qm.set_guillemets(entries, "CRA", rows=[("CRA", "Genesis 48:9", 'donnés ici. " Et',
                                                             "donnés ici. » Et")])

    def test_the_data_step_sets_them(self):
        entries = [("Genesis 1:3", 'Dieu dit\xa0: "\xa0Que la lumière soit\xa0!\xa0" et ( elle fut.)')]
        self.assertEqual(sm.correct_scan_faults(entries, "CRA", faults=[], runs=[], quotations=[], lacking=[],
                                                divided=[]),
                         [("Genesis 1:3", "Dieu dit\xa0: « Que la lumière soit\xa0! » et (elle fut.)")])
        self.assertEqual(sm.correct_scan_faults(entries, "CRA", faults=[], runs=[], rules=[], quotations=None,
                                                lacking=[], divided=[]),
                         entries)
class TestBlanks(unittest.TestCase):
    def test_every_rule_sets_its_example(self):
        for versions, written, set_, pattern, replacement in sm.BLANK_RULES:
            with self.subTest(written):
                self.assertEqual(sm.apply_rule(pattern, replacement, written), set_)
                self.assertEqual(sm.apply_rule(pattern, replacement, set_), set_)

    # (version, a chapter's page as written, the page with its blanks set)
    CASES = [
        ("MAR", "<p>de perdition ; et disant : où ? Amen !</p>\n",
         "<p>de perdition\u202f; et disant\u202f: où\u202f? Amen\u202f!</p>\n"),
        ("CRA", "<p>Dieu dit : « Que la lumière soit ! » et la lumière fut.</p>\n",
         "<p>Dieu dit\u202f: «\u202fQue la lumière soit\u202f!\u202f» et la lumière fut.</p>\n"),
        # Across markup: a Strong link, italics, a note's text; a sign that
        # opens a paragraph or follows a verse number keeps what is before it.
        ("DBY", '<p><v/><span class="vn">3</span> « Va ; ceci <a class="glossaire" href="h.php?c=STR&f=G3754">:'
         '</a> <i>litt. : </i>x</p>\n<p>; <v/><span class="vn">4</span> » Et</p>\n',
         '<p><v/><span class="vn">3</span> «\u202fVa\u202f; ceci\u202f<a class="glossaire" '
         'href="h.php?c=STR&f=G3754">:</a> <i>litt.\u202f: </i>x</p>\n<p>; <v/><span class="vn">4</span> »\u202fEt'
         '</p>\n'.replace("»\u202fEt", "» Et")),
        # Markup and entities are never looked into; a reference's colon
        # has no blank.
        ("DBY", '<p><a class="ref" href="r.php?v=DBY&r=JHN3.16" title="a ; b">Jean 3:16</a> &lt;x &gt; ?</p>',
         '<p><a class="ref" href="r.php?v=DBY&r=JHN3.16" title="a ; b">Jean 3:16</a> &lt;x &gt;\u202f?</p>'),
        # The blanks beside a Strong link on a blank, and two in a row.
        ("DBY", '<p><v/><span class="vn">2</span>  Et la <a class="glossaire" href="h.php?c=STR&f=H1">terre</a>'
         '<a class="glossaire" href="h.php?c=STR&f=H2"> </a> était <v/><span class="vn">3</span> '
         '<a class="glossaire" href="h.php?c=STR&f=H3"> </a>Et <i>dit </i> : <br/> <v/><span class="vn">4</span>'
         ' Que</p>\n<p> Et</p>\n',
         '<p><v/><span class="vn">2</span> Et la <a class="glossaire" href="h.php?c=STR&f=H1">terre</a>'
         '<a class="glossaire" href="h.php?c=STR&f=H2"> </a>était <v/><span class="vn">3</span>'
         '<a class="glossaire" href="h.php?c=STR&f=H3"> </a>Et <i>dit\u202f</i>: <br/> <v/><span class="vn">4</span>'
         ' Que</p>\n<p> Et</p>\n'),
        # The other versions' pages are as written.
        ("KJV", '<p><v/><span class="vn">2</span>  And God said ; « Let » <a class="glossaire" '
         'href="h.php?c=STR&f=H1"> </a> there</p>\n',
         '<p><v/><span class="vn">2</span>  And God said ; « Let » <a class="glossaire" '
         'href="h.php?c=STR&f=H1"> </a> there</p>\n'),
    ]

    def test_the_blanks_of_a_page(self):
        for version, written, expected in self.CASES:
            with self.subTest(version=version, written=written):
                self.assertEqual(sm.set_blanks(version, written), expected)


class TestRenumbering(unittest.TestCase):
    """The rows that set a version's verses at the program's numbers: Mark 1
    and 2 of a book model that gives them 3 and 4 verses."""
    MODEL = {"MRK": ("Marc", [3, 4])}

    @staticmethod
    def export(first, second):
        return ([("Mark 1:0", "<c1/>")] + [("Mark 1:%d" % v, t) for v, t in enumerate(first, 1)]
                + [("Mark 2:0", "<c2/>")] + [("Mark 2:%d" % v, t) for v, t in enumerate(second, 1)])

    def renumber(self, entries, runs=(), lacking=(), divided=(), done=None):
        return sm.correct_scan_faults(entries, "CRA", faults=[], rules=[], runs=runs, lacking=lacking,
                                      divided=divided, model=self.MODEL, done=done, quotations=None)

    # (name, rows: verses run together, lacking, divided elsewhere; Mark 1 and
    # 2 as exported; as renumbered; what the front page is told)
    CASES = [
        ("three verses in one", ([("CRA", "Mark 1:1", " ", "B"), ("CRA", "Mark 1:1", " ", "C")], [], []),
         (["A B C", "", "<e/>"], ["D", "E", "F", "G"]), (["A", "B", "C<e/>"], ["D", "E", "F", "G"]),
         [("parted", "MRK", 1, 2), ("parted", "MRK", 1, 3)]),
        # The export lists no third verse: it gets one.
        ("a verse the export does not list", ([("CRA", "Mark 1:2", " ", "C")], [], []),
         (["A", "B C"], ["D", "E", "F", "G"]), (["A", "B", "C"], ["D", "E", "F", "G"]),
         [("parted", "MRK", 1, 3)]),
        # The first verse of the next chapter at the end of the one before.
        ("a part that opens the next chapter", ([("CRA", "Mark 1:3", " ", "D")], [], []),
         (["A", "B", "C D"], ["E", "F", "G", ""]), (["A", "B", "C"], ["D", "E", "F", "G"]),
         [("parted", "MRK", 2, 1)]),
        ("verses the edition lacks", ([], [("CRA", "Mark 2:2", 2, "G")], []),
         (["A", "B", "C"], ["D", "G", "", ""]), (["A", "B", "C"], ["D", "", "", "G"]),
         [("absent", "MRK", 2, 2), ("absent", "MRK", 2, 3)]),
        ("verses divided elsewhere", ([], [], [("CRA", "Mark 2:2", "Mark 2:3", ["F"])]),
         (["A", "B", "C"], ["D", "E", "F G", "H"]), (["A", "B", "C"], ["D", "E ", "F G", "H"]),
         [("divided", "MRK", 2, 2), ("divided", "MRK", 2, 3)]),
        # The source's markers half a line after the print's numbers, which
        # it leaves among the words: divided where those stand, which go;
        # the edition's own division, nothing to tell.
        ("verses divided at the print's numbers",
         ([], [], [("CRA", "Mark 2:1", "Mark 2:3", ["[2] E", "[3] F"])]),
         (["A", "B", "C"], ["D, [2] E", "e, [3] F", "f", "H"]), (["A", "B", "C"], ["D, ", "E e, ", "F f", "H"]),
         []),
        ("a verse with no place, joined to the one before", ([], [], [("CRA", "Mark 2:2", "Mark 2:3", [])]),
         (["A", "B", "C"], ["D", "E", "F", "G", "H"]), (["A", "B", "C"], ["D", "E F", "G", "H", ""]),
         [("joined", "MRK", 2, None)]),
        # The edition opens its Mark 2 with the end of the program's 1.3.
        ("a verse joined to the last of the chapter before",
         ([], [], [("CRA", "Mark 1:3", "Mark 2:1", [])]),
         (["A", "B", "C"], ["c", "D", "E", "F", "G"]), (["A", "B", "C c"], ["D", "E", "F", "G", ""]),
         [("joined", "MRK", 1, None)]),
        ("verses divided elsewhere over two chapters", ([], [], [("CRA", "Mark 1:2", "Mark 2:1", ["C", "D"])]),
         (["A", "B", "b C"], ["c D", "E", "F", "G"]), (["A", "B b ", "C c "], ["D", "E", "F", "G"]),
         [("divided", "MRK", 1, 2), ("divided", "MRK", 1, 3), ("divided", "MRK", 2, 1)]),
    ]

    def test_the_verses_stand_at_the_program_s_numbers(self):
        for name, (runs, lacking, divided), exported, expected, told in self.CASES:
            with self.subTest(name):
                done = []
                entries = self.export(*exported)
                renumbered = self.renumber(entries, runs, lacking, divided, done)
                self.assertEqual(renumbered, self.export(*expected))
                self.assertEqual(done, told)
                # Another version's chapters stay as they are.
                self.assertEqual(sm.correct_scan_faults(entries, "MAR", faults=[], rules=[], runs=runs,
                                                        lacking=lacking, divided=divided, model=self.MODEL,
                                                        quotations=None),
                                 entries)

    def test_a_chapter_that_cannot_be_renumbered_stops_the_build(self):
        # (name, rows, Mark 1 and 2 as exported)
        cases = [
            ("words not there", ([("CRA", "Mark 1:1", " ", "X")], [], []), (["A B", "C"], ["D", "E", "F", "G"])),
            ("two parts of the same words", ([("CRA", "Mark 1:1", " ", "B"), ("CRA", "Mark 1:1", " ", "B")], [], []),
             (["A B", "C"], ["D", "E", "F", "G"])),
            # A verse of the next chapter at the end of a chapter whose next one is full.
            ("a chapter full once a verse opens it", ([("CRA", "Mark 1:3", " ", "D")], [], []),
             (["A", "B", "C D"], ["E", "F", "G", "H"])),
            ("the last chapter of the book full", ([("CRA", "Mark 2:4", " ", "H")], [], []),
             (["A", "B", "C"], ["D", "E", "F", "G H"])),
            ("a chapter a verse short", ([("CRA", "Mark 2:1", " ", "E")], [], []),
             (["A", "B", "C"], ["D E", "F", ""])),
            ("a verse lacking that does not begin there", ([], [("CRA", "Mark 2:2", 2, "G")], []),
             (["A", "B", "C"], ["D", "F G", "", ""])),
            ("a verse lacking where the edition holds one", ([], [("CRA", "Mark 2:2", 1, "F")], []),
             (["A", "B", "C"], ["D", "F", "G", "H"])),
            ("words of a division not there", ([], [], [("CRA", "Mark 2:2", "Mark 2:3", ["X"])]),
             (["A", "B", "C"], ["D", "E", "F G", "H"])),
            ("words of a division out of their order",
             ([], [], [("CRA", "Mark 2:1", "Mark 2:4", ["H", "F"])]), (["A", "B", "C"], ["D", "E", "F G", "H"])),
            ("a division of verses the export does not list",
             ([], [], [("CRA", "Mark 2:3", "Mark 2:6", ["F"])]), (["A", "B", "C"], ["D", "E", "F G", "H"])),
            # A verse left empty that no row says the edition lacks.
            ("an empty verse inside the chapter", ([("CRA", "Mark 2:1", " ", "E")], [], []),
             (["A", "B", "C"], ["D E", "", "G"])),
            # The export already numbers the next chapter as the model does.
            ("a verse joined from a full chapter", ([], [], [("CRA", "Mark 1:3", "Mark 2:1", [])]),
             (["A", "B", "C"], ["D", "E", "F", "G"])),
            ("a verse joined from a chapter the export does not list",
             ([], [], [("CRA", "Mark 2:4", "Mark 3:1", [])]), (["A", "B", "C"], ["D", "E", "F", "G"])),
        ]
        for name, (runs, lacking, divided), exported in cases:
            with self.subTest(name):
                with self.assertRaises(sm.SourceChanged):
                    self.renumber(self.export(*exported), runs, lacking, divided)


class TestKingJamesNumbering(unittest.TestCase):
    """The rows of kjv_numbering and what they make of a verse and its text."""

    @classmethod
    def setUpClass(cls):
        cls.model = {code: counts for code, (_, counts) in sm.read_model(MODEL_TABLE).items()}

    def numbering(self, version="KJV", rows=None):
        return sm.Numbering(version, self.model, rows)

    def test_the_rows_read(self):
        for version in ("KJV", "WEB", "RVA"):
            with self.subTest(version):
                numbering = self.numbering(version)
                self.assertTrue(numbering.rows)
                # No two verses of the source share one of the model's, but
                # those joined to it.
                owners = {}
                for key, (chapter, verse, merged) in numbering.places.items():
                    if not merged:
                        self.assertNotIn((key[0], chapter, verse), owners, key)
                        owners[(key[0], chapter, verse)] = key

    # (name, version, book, chapter, verse, piece, expected place)
    PLACES = [
        ("a verse after a psalm's title", "KJV", "PSA", 51, 1, None, (51, 3, False)),
        ("the title's first verse", "KJV", "PSA", 51, 1, "t1", (51, 1, False)),
        ("the title's second verse", "KJV", "PSA", 51, 1, "t2", (51, 2, False)),
        ("a title one verse long", "KJV", "PSA", 3, 8, None, (3, 9, False)),
        ("a psalm whose title is no verse", "KJV", "PSA", 1, 1, "t1", (1, 1, False)),
        ("a verse the French Bibles join to the one before", "KJV", "PSA", 13, 6, None, (13, 6, True)),
        ("a verse to the next chapter", "KJV", "GEN", 31, 55, None, (32, 1, False)),
        ("the chapter after it", "KJV", "GEN", 32, 24, None, (32, 25, False)),
        ("a verse to the chapter before", "KJV", "MAL", 4, 5, None, (3, 23, False)),
        ("a divided verse's second piece", "KJV", "1SA", 20, 42, 1, (21, 1, False)),
        ("a verse whose last words open the next", "KJV", "1KI", 18, 33, None, (18, 33, False)),
        ("those last words", "KJV", "1KI", 18, 33, 1, (18, 34, False)),
        ("the verse they open", "KJV", "1KI", 18, 34, None, None),
        ("a verse whose first words close the one before", "KJV", "MRK", 12, 15, None, (12, 14, False)),
        ("the words after them", "KJV", "MRK", 12, 15, 1, (12, 15, False)),
        ("a row of one version only", "RVA", "JOB", 39, 1, None, (38, 39, False)),
        ("the same verse elsewhere", "KJV", "JOB", 39, 1, None, None),
        ("an empty verse past the model's count", "RVA", "JON", 1, 17, None, (1, 16, True)),
        ("a verse no row names", "KJV", "JHN", 3, 16, None, None),
    ]

    def test_places(self):
        for name, version, code, chapter, verse, piece, expected in self.PLACES:
            with self.subTest(name):
                self.assertEqual(self.numbering(version).place(code, chapter, verse, piece), expected)

    # (name, rows, error)
    BAD_ROWS = [
        ("no reason", [("KJV", "move", "GEN 31:55", "GEN 32:1", None, "")], "reason"),
        ("past the model's count", [("KJV", "move", "GEN 32:1-33", "GEN 32:2", None, "r")], "does not number"),
        ("into another book", [("KJV", "move", "GEN 31:55", "EXO 1:1", None, "r")], "does not number"),
        ("a verse twice", [("KJV", "move", "GEN 31:55", "GEN 32:1", None, "r"),
                           ("KJV", "join", "GEN 31:55", "GEN 31:54", None, "r")], "twice"),
        ("no such kind", [("KJV", "shift", "GEN 31:55", "GEN 32:1", None, "r")], "kind"),
        ("a title's last words past the verse after it", [("KJV", "title", "PSA 18", 1, None, "r"),
                                                         ("KJV", "title tail", "PSA 18", "PSA 18:3", "And", "r")],
         "title's last words"),
        ("a title's last words without the title", [("KJV", "title tail", "PSA 18", "PSA 18:2", "And", "r")],
         "title's last words"),
    ]

    def test_bad_rows_are_refused(self):
        for name, rows, error in self.BAD_ROWS:
            with self.subTest(name):
                with self.assertRaisesRegex(ValueError, error):
                    self.numbering(rows=rows)

    def test_references_in_the_king_james_numbering(self):
        v = sm.Versification({}, self.model, set(), self.numbering())
        for text, expected in [("Ps 51:7", "PSA51.9"), ("Ps 51:1-2", "PSA51.3-4"), ("Ge 32:24-32", "GEN32.25-33"),
                               ("Nu 16:41-50", "NUM17.6-15"), ("Ps 3", "PSA3"), ("Joh 3:16", "JHN3.16"),
                               # A chapter: every verse of it as the model numbers
                               # them, over the model's chapters; the model's
                               # chapter whole where it is all of it.
                               ("Job 41", "JOB40.25-41.26"), ("Job 40", "JOB40.1-24"), ("Ne 4", "NEH3.33-4.17"),
                               ("Ex 8", "EXO7.26-8.28"), ("Re 13", "REV12.18-13.18"), ("Re 12", "REV12.1-17"),
                               ("Joe 3", "JOL4"), ("Ge 32", "GEN32.2-33"), ("Ge 31", "GEN31.1-32.1"),
                               ("Nu 16", "NUM16.1-17.15"), ("Nu 17", "NUM17.16-28"), ("Mal 4", "MAL3.19-24"),
                               ("Ps 51", "PSA51"), ("Nu 16-17", "NUM16-17"), ("Mal 3-4", "MAL3"),
                               ("Nu 17-18", "NUM17.16-18.32"), ("Job 40-41", "JOB40-41"),
                               # Daniel 3, which the versions number otherwise than
                               # the model: the model's chapter that holds most of
                               # the one named, whole, as before.
                               ("Da 3", "DAN3"), ("Da 4", "DAN4"), ("Da 4-6", "DAN4-6"),
                               # A verse that the model divides: each part.
                               ("Re 13:1", "REV12.18-13.1"), ("1Ch 12:4", "1CH12.4-5"), ("1Ki 22:43", "1KI22.43-44"),
                               ("3Jo 1:14", "3JN1.14-15"), ("1Sa 20:42", "1SA20.42-21.1"),
                               ("Re 13:1-10", "REV12.18-13.10"), ("1Sa 20:20-42", "1SA20.20-21.1"),
                               ("1Ch 12:4,7", "1CH12.4-5,8"), ("Re 13:1,5", "REV12.18-13.1;13.5")]:
            with self.subTest(text):
                self.assertEqual(sm.reference(text, v), expected)
        # The World English Bible's Romans 14.23 holds the doxology that the
        # model numbers 16.25-27: its parts stand apart.
        v = sm.Versification({}, self.model, set(), self.numbering("WEB"))
        for text, expected in [("Ro 14:23", "ROM14.23;16.25-27"), ("Ro 14:20-23", "ROM14.20-23;16.25-27"),
                               ("Ro 14:22", "ROM14.22"), ("Ro 14", "ROM14;16.25-27"), ("Ro 16", "ROM16.1-24")]:
            with self.subTest(text):
                self.assertEqual(sm.reference(text, v), expected)

    def test_the_chapters_of_the_king_james_numbering(self):
        # (version, book, chapter, its last verse, where the model holds it)
        # told by the rows alone, as a work keyed in the numbering reads
        # them; Isaiah 63's last verse, to which the model joins 64.1.
        for version, code, chapter, last, body in [
                ("KJV", "DAN", 4, 37, (4, None, None)), ("KJV", "DAN", 3, 30, (3, None, None)),
                ("KJV", "NUM", 17, 13, (17, 16, 28)), ("KJV", "MAL", 4, 6, (3, 19, 24)),
                ("KJV", "PSA", 3, 8, (3, None, None)), ("KJV", "ISA", 63, 19, (63, None, None)),
                ("KJV", "3JN", 1, 14, (1, None, None)), ("KJV", "JOL", 3, 21, (4, None, None)),
                ("RVA", "JOB", 39, 30, (39, None, None)), ("KJV", "MAL", 5, None, None)]:
            with self.subTest(version=version, code=code, chapter=chapter):
                v = sm.Versification({}, self.model, set(), self.numbering(version))
                self.assertEqual(v.chapter_length(code, chapter), last)
                self.assertEqual(v.chapter_body(code, chapter), body)
        # The version's own counts, where it has them, come first.
        v = sm.Versification({"MAL": {4: 6}}, self.model, set(), self.numbering())
        self.assertEqual(v.chapter_body("MAL", 4), (3, 19, 24))

    KJV_PSALM = ('<div type="x-milestone" subType="x-preverse" sID="pv1"/><title canonical="true" type="psalm">To '
                 'the chief <w lemma="strong:H5329">Musician</w>, A Psalm of David, when <w lemma="strong:H5416">'
                 'Nathan</w> came.</title> <l level="1" sID="l1"/><div type="x-milestone" subType="x-preverse" '
                 'eID="pv1"/>Have mercy upon me.')
    RVA_PSALM = ('<w lemma="strong:H5329">Al Músico</w> principal: Salmo de David, <w lemma="strong:H0935">cuando '
                 'vino</w> Nathán. <w lemma="strong:H2603">TEN piedad</w> de mí.')

    def test_a_sign_ahead_of_the_capitals_opens_the_psalm_s_words(self):
        text = 'Salmo de David. ¡<w lemma="strong:H3068">OH Jehová</w>, cuánto!'
        out = sm.divided_for_the_model([("Psalms 3:1", text)], "RVA", self.numbering("RVA"))
        self.assertEqual(out, [("Psalms 3:1#t1", '<hi type="italic">Salmo de David.</hi>'),
                               ("Psalms 3:1", '¡<w lemma="strong:H3068">OH Jehová</w>, cuánto!')])

    def test_a_title_becomes_its_verses(self):
        for version, text, first, second, words in [
                ("KJV", self.KJV_PSALM, "Musician</w>, A Psalm of David,", "when", "Have mercy upon me."),
                ("RVA", self.RVA_PSALM, "principal: Salmo de David,", "cuando", "TEN piedad")]:
            with self.subTest(version):
                out = sm.divided_for_the_model([("Psalms 51:1", text)], version, self.numbering(version))
                self.assertEqual([key for key, _ in out], ["Psalms 51:1#t1", "Psalms 51:1#t2", "Psalms 51:1"])
                self.assertTrue(out[0][1].startswith('<hi type="italic">') and out[0][1].endswith("</hi>"))
                self.assertIn(first, out[0][1])
                self.assertNotIn(second, out[0][1])
                self.assertIn(second, out[1][1])
                self.assertIn(words, out[2][1])
                self.assertNotIn("title", out[2][1])
                self.assertNotIn("David", out[2][1])

    def test_a_divided_verse_parts_at_its_words(self):
        text = 'for ever. And he <w lemma="strong:H6965">arose</w> and departed.'
        out = sm.divided_for_the_model([("I Samuel 20:42", text)], "KJV", self.numbering())
        self.assertEqual(out, [("I Samuel 20:42", "for ever. "), ("I Samuel 20:42#1", text[len("for ever. "):])])

    def test_a_word_of_one_letter_ahead_of_the_capitals_opens_the_psalm_s_words(self):
        text = 'Salmo: Cántico de David. <w lemma="strong:H1747">A TI es</w> plácida la alabanza'
        out = sm.divided_for_the_model([("Psalms 65:1", text)], "RVA", self.numbering("RVA"))
        self.assertEqual(out, [("Psalms 65:1#t1", '<hi type="italic">Salmo: Cántico de David.</hi>'),
                               ("Psalms 65:1", '<w lemma="strong:H1747">A TI es</w> plácida la alabanza')])

    def test_the_title_s_last_words_open_the_verse_after_it(self):
        for version, text, title, words in [
                ("KJV", '<title type="psalm">A Psalm of David, from the hand of Saul: And he <w lemma="strong:H0559">'
                        'said</w>,</title> <l level="1" sID="l1"/>I will love thee.',
                 '<hi type="italic">A Psalm of David, from the hand of Saul:</hi>',
                 ' <l level="1" sID="l1"/>And he <w lemma="strong:H0559">said</w>, I will love thee.'),
                ("RVA", 'Salmo de David, y de mano de Saúl. <w lemma="strong:H0559">Entonces dijo</w>: AMARTE he',
                 '<hi type="italic">Salmo de David, y de mano de Saúl.</hi>',
                 '<w lemma="strong:H0559">Entonces dijo</w>: AMARTE he')]:
            with self.subTest(version):
                out = sm.divided_for_the_model([("Psalms 18:1", text)], version, self.numbering(version))
                self.assertEqual(out, [("Psalms 18:1#t1", title), ("Psalms 18:1", words)])

    def test_a_note_goes_with_the_words_it_explains(self):
        note = ('<note placement="foot"><reference type="annotateRef">4.1 </reference>chief…: or, overseer</note>')
        other = ('<note placement="foot"><reference type="annotateRef">4.1 </reference>have…: or, be gracious'
                 '</note>')
        text = ('<title type="psalm">To the chief <w lemma="strong:H5329">Musician</w> on Neginoth.</title> Hear '
                'me; have mercy upon me.' + note + other)
        out = sm.divided_for_the_model([("Psalms 4:1", text)], "KJV", self.numbering())
        self.assertEqual(out, [("Psalms 4:1#t1", '<hi type="italic">To the chief <w lemma="strong:H5329">Musician'
                                                 '</w> on Neginoth.</hi>' + note),
                               ("Psalms 4:1", " Hear me; have mercy upon me." + other)])
        # Words both pieces hold, or none: the note stays where it stands.
        for head in ("me", "overseer"):
            with self.subTest(head):
                stays = note.replace("chief", head)
                text = '<title type="psalm">Hear me.</title> Hear me, O God.' + stays
                out = sm.divided_for_the_model([("Psalms 4:1", text)], "KJV", self.numbering())
                self.assertEqual(out[-1], ("Psalms 4:1", " Hear me, O God." + stays))

    def test_a_row_s_words_are_whole_words(self):
        self.assertEqual(sm.cut_before("y Ajetur, y Jetur", "Jetur"), 12)
        self.assertEqual(sm.cut_before("y alto, y al Jebuseo", "y al"), 8)
        self.assertIsNone(sm.cut_before("los Jeturitas", "Jetur"))

    def test_words_no_longer_there_stop_the_build(self):
        for key, text in [("I Samuel 20:42", "for ever. And then he left."),
                          ("Psalms 51:1", "Have mercy upon me."),
                          ("Psalms 51:1", '<title type="psalm">A Psalm of David.</title> Have mercy')]:
            with self.subTest(text):
                with self.assertRaises(sm.SourceChanged):
                    sm.divided_for_the_model([(key, text)], "KJV", self.numbering())

    def test_every_module_in_the_king_james_numbering_is_renumbered(self):
        model = sm.read_model(MODEL_TABLE)
        for abbreviation in ("KJV", "WEB", "RVA", "SCO", "TDA", "NAV"):
            with self.subTest(abbreviation):
                self.assertEqual(sm.reference("Ps 51:3", sm.module_versification(abbreviation, model)), "PSA51.5")
        for abbreviation in ("MAR", "DBY", "CRA", "STR"):
            with self.subTest(abbreviation):
                self.assertEqual(sm.reference("Ps 51:3", sm.module_versification(abbreviation, model)), "PSA51.3")


class TestNotesOfACommentary(unittest.TestCase):
    """Each note of a commentary keyed in the King James Version's numbering
    at the model's verse that holds the words it explains."""

    @classmethod
    def setUpClass(cls):
        model = {code: counts for code, (_, counts) in sm.read_model(MODEL_TABLE).items()}
        cls.numbering = sm.Numbering("KJV", model)

    VERSES = [
        ("Psalms 22:1", '<title type="psalm">To the chief Musician upon Aijeleth Shahar, A Psalm of David.</title> '
                        'My God, my God, why hast thou forsaken me?'),
        ("Revelation of John 13:1", "And I stood upon the sand of the sea, and saw a beast rise up out of the sea."),
        ("John 3:16", "For God so loved the world."),
    ]

    # (name, key, entry, expected entries)
    CASES = [
        ("the title's words and the psalm's", "Psalms 22:1",
         '<hi type="bold">Aijeleth Shahar</hi> a title. <div sID="p1"/><hi type="bold">My God, My God</hi> a trilogy.',
         [("Psalms 22:1#t1", '<hi type="bold">Aijeleth Shahar</hi> a title. <div sID="p1"/>'),
          ("Psalms 22:1", '<hi type="bold">My God, My God</hi> a trilogy.')]),
        ("misspelt by a letter", "Psalms 22:1", '<hi type="bold">Aijelet Shahar</hi> a title.',
         [("Psalms 22:1#t1", '<hi type="bold">Aijelet Shahar</hi> a title.')]),
        ("a divided verse's second piece", "Revelation of John 13:1", '<hi type="bold">rise up</hi> the beast.',
         [("Revelation of John 13:1#1", '<hi type="bold">rise up</hi> the beast.')]),
        ("words no piece holds", "Psalms 22:1", '<hi type="bold">trust</hi> see Psalm 2.',
         [("Psalms 22:1", '<hi type="bold">trust</hi> see Psalm 2.')]),
        ("a note without words of the verse, after one", "Psalms 22:1",
         '<hi type="bold">Aijeleth Shahar</hi> a title. <hi type="bold">hind</hi> a deer.',
         [("Psalms 22:1#t1", '<hi type="bold">Aijeleth Shahar</hi> a title. <hi type="bold">hind</hi> a deer.')]),
        ("a verse in one piece", "John 3:16", '<hi type="bold">world</hi> the world.',
         [("John 3:16", '<hi type="bold">world</hi> the world.')]),
    ]

    def test_each_note_at_the_piece_of_its_words(self):
        pieces = sm.verse_pieces(self.VERSES, "KJV", self.numbering)
        for name, key, entry, expected in self.CASES:
            with self.subTest(name):
                self.assertEqual(sm.notes_at_their_words([(key, entry)], pieces), expected)

    NOTE = '<hi type="bold">Darius the Median</hi> <div eID="g1"/> The order of the monarchs.'

    def test_a_note_repeated_at_the_next_chapter_stays_at_its_words(self):
        words = {"Daniel 5:31": sm.plain_words("And Darius the Median took the kingdom"),
                 "Daniel 6:1": sm.plain_words("It pleased Darius to set over the kingdom"),
                 "Psalms 129:1": sm.plain_words("A Song of degrees. Many a time"),
                 "Psalms 130:1": sm.plain_words("A Song of degrees. Out of the depths"),
                 "Revelation of John 1:20": sm.plain_words("the seven stars are the angels"),
                 "Revelation of John 2:1": sm.plain_words("Unto the angel of the church")}
        degrees = '<hi type="bold">A Song of degrees</hi> See title note.'
        angels = '<hi type="bold">angels</hi> messengers.'
        entries = [("Daniel 5:31", self.NOTE), ("Daniel 6:0", '<chapter n="6"/>'),
                   ("Daniel 6:1", self.NOTE.replace("g1", "g2")),
                   ("Psalms 129:1", degrees), ("Psalms 130:0", ""), ("Psalms 130:1", degrees),
                   ("Revelation of John 1:20", angels), ("Revelation of John 2:1", angels)]
        repeated = {}
        kept, dropped = sm.without_repeated_notes(entries, words, repeated)
        self.assertEqual(dropped, ["Daniel 6:1", "Revelation of John 2:1"])
        self.assertEqual([key for key, _ in kept], ["Daniel 5:31", "Daniel 6:0", "Psalms 129:1", "Psalms 130:0",
                                                    "Psalms 130:1", "Revelation of John 1:20"])
        # A reference to the note left out opens the one kept.
        self.assertEqual(repeated, {"Daniel 6:1": "Daniel 5:31", "Revelation of John 2:1": "Revelation of John 1:20"})

    def test_the_same_note_elsewhere_stays(self):
        words = {"Daniel 5:30": [], "Daniel 5:31": [], "Daniel 6:2": []}
        for keys in (["Daniel 5:30", "Daniel 5:31"], ["Daniel 5:31", "Daniel 6:2"]):
            with self.subTest(keys):
                entries = [(key, self.NOTE) for key in keys]
                self.assertEqual(sm.without_repeated_notes(entries, words), (entries, []))


    # A book's first verse in the source: its introduction (what stands
    # ahead of its notes), then its notes.
    INTRODUCTION = ('<div type="x-milestone" subType="x-preverse" sID="pv1"/><title type="x-s">Book Introduction - '
                    'Hosea</title> The prophet. <div type="x-milestone" subType="x-preverse" eID="pv1"/>')
    DAYS = '<hi type="bold">days</hi><div eID="g1" type="x-p"/> i.e. of the 1260,1290, and 1335 days.'

    # (name, the last entry of the book before, the book's first entries,
    # the entries kept)
    BOOK_CASES = [
        ("the repeat after the introduction", [("Daniel 12:13", DAYS)],
         [("Hosea 1:0", '<chapter n="1"/>'), ("Hosea 1:1", INTRODUCTION + DAYS)],
         [("Hosea 1:0", '<chapter n="1"/>'), ("Hosea 1:1", INTRODUCTION)]),
        # Hosea 1.1 says "in the days of Uzziah": the note is Daniel's all
        # the same.
        ("the repeat of words the verse holds", [("Daniel 12:13", DAYS)],
         [("Hosea 1:1", INTRODUCTION + DAYS.replace("g1", "g2"))], [("Hosea 1:1", INTRODUCTION)]),
        ("the repeat of two notes", [("II Peter 3:18", DAYS + " " + DAYS)],
         [("I John 1:1", INTRODUCTION + DAYS + " " + DAYS)], [("I John 1:1", INTRODUCTION)]),
        ("the repeat alone", [("Daniel 12:13", DAYS)], [("Hosea 1:1", DAYS)], []),
        ("a note of its own after the introduction", [("Daniel 12:13", DAYS)],
         [("Hosea 1:1", INTRODUCTION + '<hi type="bold">Hosea</hi> the prophet.')],
         [("Hosea 1:1", INTRODUCTION + '<hi type="bold">Hosea</hi> the prophet.')]),
        ("the repeat and a note of its own", [("Daniel 12:13", DAYS)],
         [("Hosea 1:1", INTRODUCTION + DAYS + '<hi type="bold">Hosea</hi> the prophet.')],
         [("Hosea 1:1", INTRODUCTION + DAYS + '<hi type="bold">Hosea</hi> the prophet.')]),
        ("the same note past the book's first verse", [("Daniel 12:13", DAYS)],
         [("Hosea 1:2", INTRODUCTION + DAYS)], [("Hosea 1:2", INTRODUCTION + DAYS)]),
        ("a note that is not the last of the book before", [("Daniel 12:12", DAYS), ("Daniel 12:13", "x")],
         [("Hosea 1:1", INTRODUCTION + DAYS)], [("Hosea 1:1", INTRODUCTION + DAYS)]),
    ]

    def test_a_note_repeated_at_the_next_book_s_first_verse_is_left_out(self):
        words = {"Hosea 1:1": sm.plain_words("in the days of Uzziah")}
        for name, before, entries, expected in self.BOOK_CASES:
            with self.subTest(name):
                repeated = {}
                kept, dropped = sm.without_repeated_notes(before + entries, words, repeated)
                self.assertEqual(kept[len(before):], expected)
                self.assertEqual(dropped, [] if expected == entries else [entries[-1][0]])
                # A reference to the book's first verse names its
                # introduction, not the note of the book before.
                self.assertEqual(repeated, {})

    def test_a_reference_to_a_note_opens_the_verse_where_it_stands(self):
        model = sm.read_model(MODEL_TABLE)
        versification = sm.module_versification("SCO", model)
        keys = ["Genesis 6:19", "Genesis 7:9", "Numbers 15:1", "Job 4:18", "Psalms 6:1", "Psalms 19:9",
                "Galatians 2:13", "Revelation of John 13:1"]
        # Moved whole (Numbers 15.1's "wandering"), left out for the copy
        # at the verse of its words (Genesis 7.9), moved and then parted
        # (a verse of another chapter whose words are a title's).
        followed = {"Numbers 15:1": "Numbers 14:33", "Genesis 7:9": "Genesis 6:19", "Galatians 2:13": "Psalms 3:1"}
        entries = [("Genesis 6:19", "a"), ("Numbers 14:33", "b"), ("Job 4:6", "c"), ("Job 4:18", "d"),
                   ("Psalms 3:1#t1", "e"), ("Psalms 6:1#t1", "f"), ("Psalms 6:1", "g"), ("Psalms 19:9", "h"),
                   ("Revelation of John 13:1#1", "i")]
        places = sm.where_the_notes_stand(keys, followed, entries, versification, model)
        self.assertEqual(places, {("GEN", 7, 9): "GEN6.19", ("NUM", 15, 1): "NUM14.33", ("PSA", 6, 1): "PSA6.1",
                                  ("GAL", 2, 13): "PSA3.1", ("REV", 13, 1): "REV13.1"})
        converter = sm.Converter("KJV", versification)
        converter.own_notes = "Scofield", places
        page = sm.Page()
        for e in converter.events('(See Scofield "<reference osisRef="Scofield:Nu 15:1">Numbers 15:1</reference>"). '
                                  '<reference osisRef="nu 15:1">Numbers 15:1</reference>, <reference '
                                  'osisRef="TDavid:Nu 15:1">15:1</reference>, <reference osisRef="Scofield:Ps '
                                  '19:9">Psalms 19:9</reference>'):
            page.event(e)
        # The references to the verse, or to another work's note, open the
        # verse; the one to the Scofield's note, where that stands.
        self.assertEqual(re.findall(r'href="r\.php\?v=KJV&r=([^"]*)"', page.text()),
                         ["NUM14.33", "NUM15.1", "NUM15.1", "PSA19.10"])


class TestCommentaryPages(unittest.TestCase):
    """The chapter pages of a commentary: those with entries, and those with
    a book's introduction alone."""

    INTRODUCTION = ('<chapter n="1" osisID="Judg.1" sID="Judg.1"/> <title type="x-s">Book Introduction - Judges'
                    '</title> <div sID="g1" type="x-p"/> This book takes its name.<div eID="g1" type="x-p"/>')

    CASES = [
        ("an introduction alone", [("Judges 1:0", INTRODUCTION), ("Judges 2:0", '<chapter n="2"/>'),
                                   ("Judges 2:1", '<hi type="bold">angel</hi> x')],
         {("JDG", 1): "<h3>Book Introduction - Judges</h3>\n<p>This book takes its name.</p>\n",
          ("JDG", 2): '<c v="1"/><p><b>angel</b> x</p>\n'}),
        ("a chapter's opening without words", [("Judges 2:0", '<chapter n="2"/>'), ("Judges 3:0", "<chapter/>"),
                                               ("Judges 3:2", "y")],
         {("JDG", 3): '<c v="2"/><p>y</p>\n'}),
    ]

    def test_each_chapter_with_words(self):
        model = sm.read_model(MODEL_TABLE)
        for name, entries, expected in self.CASES:
            with self.subTest(name):
                self.assertEqual(sm.commentary_pages(sm.Converter("KJV"), entries, sm.Placement(sm.IDENTITY), model),
                                 expected)


def preverse_introduction(book, words="The events recorded cover 216 years (Ussher). ", number=1):
    """A preverse block holding a book's introduction, and the end of the
    block, as the Scofield's source writes them."""
    return ('<div type="x-milestone" subType="x-preverse" sID="pv%d"/><title type="x-s">Book Introduction - '
            '%s</title> <div sID="g%d" type="x-p"/> %s' % (number, book, number, words),
            '<div type="x-milestone" subType="x-preverse" eID="pv%d"/>' % number)


class TestIntroductionsAtTheirChapterHead(unittest.TestCase):
    """A book's introduction that the source sets in the entry of its first
    note, at the head of the book's first chapter; the entry holds its notes
    alone."""

    EXODUS, EXODUS_END = preverse_introduction("Exodus")
    FEARED = '<hi type="bold">feared</hi><div eID="g1" type="x-p"/> <div sID="g2" type="x-p"/>(See Psalms 19:9).'
    RUTH, RUTH_END = preverse_introduction("Ruth", "The events cover 10 years (Ussher) ", 30)
    # Without a preverse block, an introduction begins at its heading.
    BEFORE_GENESIS = '<div eID="g3" type="x-p"/> '
    GENESIS = ('<title type="x-s">Book Introduction - Genesis</title> <div sID="g7" type="x-p"/> The events cover '
               '2,315 years (Ussher).<div eID="g7" type="x-p"/> <div sID="g8" type="x-p"/>')
    ELOHIM = '<hi type="italic">Elohim</hi> (sometimes El), English form "God."'
    PSALMS = ('<title type="x-s">Book Introduction - Psalms</title> <list> <item type="x-indent-1">Psalms '
              '1-41.</item> </list> <chapter eID="Ps.1"/>')
    JUDGES = ('<chapter n="1" osisID="Judg.1" sID="Judg.1"/> <div type="x-milestone" subType="x-preverse" '
              'sID="pv30"/><title type="x-s">Book Introduction - Judges</title> This book takes its name.')
    # The 1917 text after the block, in the paragraph that ends it.
    NEHEMIAH, NEHEMIAH_END = preverse_introduction("Nehemiah", "<div sID=\"g5\" type=\"x-p\"/> 11 years (Ussher). ", 40)
    NEHEMIAH_1917 = ('SCOFIELD REFERENCE NOTES (Old Scofield 1917 Edition)<div eID="g5" type="x-p"/> '
                     '<div sID="g6" type="x-p"/> The Book of Nehemiah<div eID="g6" type="x-p"/> ')
    CHISLEU = '<hi type="bold">Chisleu</hi> i.e. December.'
    ROWS = [("SCO", "Genesis 1:1", '<hi type="italic">Elohim</hi>', "r"), ("SCO", "Psalms 1:1", None, "r"),
            ("SCO", "Nehemiah 1:1", '<hi type="bold">Chisleu</hi>', "r")]

    # (name, entries, entries once the introductions stand at their
    # chapter's head, the keys whose introduction moved)
    CASES = [
        ("ahead of the book's first note, well into the chapter",
         [("Exodus 1:0", '<chapter n="1"/>'), ("Exodus 1:17", EXODUS + EXODUS_END + FEARED), ("Exodus 2:1", "x")],
         [("Exodus 1:0", '<chapter n="1"/>'), ("Exodus 1:0", EXODUS + EXODUS_END), ("Exodus 1:17", FEARED),
          ("Exodus 2:1", "x")],
         ["Exodus 1:17"]),
        # Ruth's introduction and its first note share the verse: the note
        # stays there.
        ("at the first verse, with a note after it",
         [("Ruth 1:1", RUTH + RUTH_END + '<hi type="bold">famine</hi> x.')],
         [("Ruth 1:0", RUTH + RUTH_END), ("Ruth 1:1", '<hi type="bold">famine</hi> x.')], ["Ruth 1:1"]),
        ("after notes on the verse, which stay", [("Ruth 1:1", '<hi type="bold">x</hi> y. ' + RUTH + RUTH_END + "z")],
         [("Ruth 1:0", RUTH + RUTH_END), ("Ruth 1:1", '<hi type="bold">x</hi> y. z')], ["Ruth 1:1"]),
        ("no preverse block: up to the note a row names", [("Genesis 1:1", BEFORE_GENESIS + GENESIS + ELOHIM)],
         [("Genesis 1:0", GENESIS), ("Genesis 1:1", BEFORE_GENESIS + ELOHIM)], ["Genesis 1:1"]),
        ("no preverse block: the whole entry, as a row says",
         [("Psalms 1:0", "<chapter/>"), ("Psalms 1:1", '<div eID="g1" type="x-p"/> ' + PSALMS), ("Psalms 2:6", "king")],
         [("Psalms 1:0", "<chapter/>"), ("Psalms 1:0", PSALMS), ("Psalms 2:6", "king")], ["Psalms 1:1"]),
        ("the 1917 text after the block, up to the note a row names: its heading a paragraph of its own",
         [("Nehemiah 1:1", NEHEMIAH + NEHEMIAH_END + NEHEMIAH_1917 + CHISLEU)],
         [("Nehemiah 1:0", NEHEMIAH + NEHEMIAH_END + '<div sID="pv-after" type="x-p"/>' + NEHEMIAH_1917),
          ("Nehemiah 1:1", CHISLEU)], ["Nehemiah 1:1"]),
        ("keyed at the chapter's opening by the source", [("Judges 1:0", JUDGES), ("Judges 2:1", "x")],
         [("Judges 1:0", JUDGES), ("Judges 2:1", "x")], []),
        ("a heading past the book's first chapter", [("Exodus 2:1", EXODUS + EXODUS_END + FEARED)],
         [("Exodus 2:1", EXODUS + EXODUS_END + FEARED)], []),
    ]

    def test_each_introduction_at_the_head_of_its_chapter(self):
        for name, entries, expected, moved in self.CASES:
            with self.subTest(name):
                rows = [row for row in self.ROWS if any(key == row[1] for key, _ in entries)]
                self.assertEqual(sm.introductions_at_their_chapter_head(entries, "SCO", rows), (expected, moved))
                # Every word stays.
                self.assertEqual(sorted(sm.plain_words(" ".join(t for _, t in expected))),
                                 sorted(sm.plain_words(" ".join(t for _, t in entries))))

    def test_the_page_writes_the_introduction_apart_from_the_note(self):
        # The source's paragraph runs from the introduction's last sentence
        # into the note's heading (Exodus), or into the heading of the 1917
        # text that follows (Nehemiah): each stands in its own.
        for name, entries, rows, page, text in [
                ("the note's heading", [("Exodus 1:0", '<chapter n="1"/>'),
                                        ("Exodus 1:17", self.EXODUS + self.EXODUS_END + self.FEARED)], [],
                 ("EXO", 1), "<h3>Book Introduction - Exodus</h3>\n"
                             "<p>The events recorded cover 216 years (Ussher).</p>\n"
                             '<c v="17"/><p><b>feared</b></p>\n<p>(See Psalms 19:9).</p>\n'),
                ("the 1917 text's heading",
                 [("Nehemiah 1:0", '<chapter n="1"/>'),
                  ("Nehemiah 1:1", self.NEHEMIAH + self.NEHEMIAH_END + self.NEHEMIAH_1917 + self.CHISLEU)],
                 self.ROWS[2:], ("NEH", 1),
                 "<h3>Book Introduction - Nehemiah</h3>\n<p>11 years (Ussher).</p>\n"
                 "<p>SCOFIELD REFERENCE NOTES (Old Scofield 1917 Edition)</p>\n<p>The Book of Nehemiah</p>\n"
                 '<c v="1"/><p><b>Chisleu</b> i.e. December.</p>\n')]:
            with self.subTest(name):
                entries, _ = sm.introductions_at_their_chapter_head(entries, "SCO", rows)
                pages = sm.commentary_pages(sm.Converter("KJV"), entries, sm.Placement(sm.IDENTITY),
                                            sm.read_model(MODEL_TABLE))
                self.assertEqual(pages, {page: text})

    def test_a_source_that_changed_stops_the_build(self):
        for name, entries, rows in [
                ("nothing ends the introduction", [("Ruth 1:1", self.RUTH + '<hi type="bold">famine</hi> x.')], []),
                ("the note a row names is not there", [("Genesis 1:1", self.GENESIS + "x")], self.ROWS[:1]),
                ("no introduction where a row names one", [("Genesis 1:1", self.ELOHIM)], self.ROWS[:1]),
                ("no entry where a row names one", [("Exodus 1:1", "x")], self.ROWS[1:])]:
            with self.subTest(name):
                with self.assertRaises(sm.SourceChanged):
                    sm.introductions_at_their_chapter_head(entries, "SCO", rows)

    def test_another_work_s_rows_do_not_apply(self):
        entries = [("Psalms 1:1", '<hi type="bold">Blessed</hi> x')]
        self.assertEqual(sm.introductions_at_their_chapter_head(entries, "TDA", self.ROWS), (entries, []))


class TestNotesKeyedAVerseAway(unittest.TestCase):
    """The entries that a row of the data step keys at the verse that holds
    the words of their note."""

    ROWS = [("SCO", "Hebrews 13:1", "angels", "Hebrews 13:2", "r"),
            ("SCO", "Numbers 1:2", "second month", "Numbers 1:1", "r")]
    INTRODUCTION = '<title type="x-s">Book Introduction - Numbers</title> The book. <hi type="bold">second month</hi> May.'

    def test_an_entry_moves_whole_to_the_verse_of_its_words(self):
        entries = [("Numbers 1:0", "<chapter/>"), ("Numbers 1:2", self.INTRODUCTION), ("Numbers 1:3", "x"),
                   ("Hebrews 13:1", '<hi type="bold">angels</hi> (See Hebrews 1:4).')]
        self.assertEqual(sm.notes_at_the_verse_of_their_words(entries, "SCO", self.ROWS),
                         [("Numbers 1:0", "<chapter/>"), ("Numbers 1:1", self.INTRODUCTION), ("Numbers 1:3", "x"),
                          ("Hebrews 13:2", '<hi type="bold">angels</hi> (See Hebrews 1:4).')])
        # Another work's entries stay as they are.
        self.assertEqual(sm.notes_at_the_verse_of_their_words(entries, "TDA", self.ROWS), entries)

    def test_a_note_after_notes_on_its_own_verse_moves_alone(self):
        # Nahum 1.7's notes: "he knoweth them that trust" is the verse's,
        # "Nineveh" the Nineveh laid waste of 3.7.
        own = '<hi type="bold">he knoweth them that trust</hi> Psalms 1:6. '
        moved = '<hi type="bold">Nineveh</hi><div eID="g1" type="x-p"/> (See Nahum 1:1)'
        rows = [("SCO", "Nahum 1:7", "Nineveh", "Nahum 3:7", "r")]
        self.assertEqual(sm.notes_at_the_verse_of_their_words([("Nahum 1:7", own + moved), ("Nahum 1:8", "x")],
                                                              "SCO", rows),
                         [("Nahum 1:7", own), ("Nahum 3:7", moved), ("Nahum 1:8", "x")])

    def test_a_source_that_changed_stops_the_build(self):
        for name, entries in [
                ("another note at the key", [("Numbers 1:2", self.INTRODUCTION),
                                             ("Hebrews 13:1", '<hi type="bold">love</hi> x')]),
                ("no entry at the key", [("Numbers 1:2", self.INTRODUCTION)]),
                ("the verse has an entry", [("Numbers 1:1", "y"), ("Numbers 1:2", self.INTRODUCTION),
                                            ("Hebrews 13:1", '<hi type="bold">angels</hi> x')])]:
            with self.subTest(name):
                with self.assertRaises(sm.SourceChanged):
                    sm.notes_at_the_verse_of_their_words(entries, "SCO", self.ROWS)


class TestNotesGivenOnce(unittest.TestCase):
    """The notes that the source keys at a verse without their words, which
    the verse that holds them has already or lacks."""

    ROWS = [("SCO", "Romans 2:27", "breaking the law", "Romans 2:23", "r")]
    WORDS = {"Romans 2:23": ["through", "breaking", "the", "law"], "Romans 2:27": ["transgress", "the", "law"],
             "Song of Solomon 1:6": ["look", "not", "upon", "me"],
             "Song of Solomon 8:6": ["jealousy", "is", "cruel", "as", "the", "grave"]}
    SIN = '<hi type="bold">breaking the law</hi> Sin. (See Romans 3:23).'
    GRAVE = '<div eID="p1" type="x-p"/>Verse 6 grave<div eID="p2" type="x-p"/> Hebrew, "Sheol,"'

    def test_the_second_note_a_row_names_is_left_out(self):
        own = '<hi type="bold">uncircumcision</hi> the Gentiles.<div eID="g1" type="x-p"/> '
        entries = [("Romans 2:0", "<chapter/>"), ("Romans 2:23", self.SIN), ("Romans 2:27", own + self.SIN)]
        self.assertEqual(sm.notes_given_once(entries, "SCO", self.WORDS, self.ROWS),
                         ([("Romans 2:0", "<chapter/>"), ("Romans 2:23", self.SIN), ("Romans 2:27", own)],
                          [("Romans 2:27", "breaking the law", "Romans 2:23")]))
        # Another work's entries stay as they are.
        self.assertEqual(sm.notes_given_once(entries, "TDA", self.WORDS, self.ROWS), (entries, []))

    def test_a_note_headed_by_its_verse_is_read_at_that_verse(self):
        there = '<hi type="bold">grave</hi> Heb. "Sheol,"'
        for name, entries, expected in [
                ("the verse has the note", [("Song of Solomon 1:6", self.GRAVE), ("Song of Solomon 8:6", there)],
                 [("Song of Solomon 8:6", there)]),
                ("the verse has no entry", [("Song of Solomon 1:6", self.GRAVE)],
                 [("Song of Solomon 8:6", self.GRAVE[len('<div eID="p1" type="x-p"/>'):])])]:
            with self.subTest(name):
                self.assertEqual(sm.notes_given_once(entries, "SCO", self.WORDS, []),
                                 (expected, [("Song of Solomon 1:6", "grave", "Song of Solomon 8:6")]))

    def test_a_note_headed_by_its_verse_stays_where_the_words_are_not_clear(self):
        for name, entries, words in [
                ("its verse holds the word", [("Song of Solomon 8:6", self.GRAVE)], self.WORDS),
                ("no verse holds it", [("Song of Solomon 1:6", self.GRAVE)], {}),
                ("the verse has other notes", [("Song of Solomon 1:6", self.GRAVE),
                                               ("Song of Solomon 8:6", '<hi type="bold">seal</hi> x')], self.WORDS),
                ("prose naming a verse", [("Song of Solomon 1:6", '<div sID="p" type="x-p"/>Verse 6 grave is the '
                                                                  'pit.<div eID="p" type="x-p"/>')], self.WORDS)]:
            with self.subTest(name):
                self.assertEqual(sm.notes_given_once(entries, "SCO", words, []), (entries, []))

    def test_a_source_that_changed_stops_the_build(self):
        for name, entries in [
                ("no note at the key", [("Romans 2:23", self.SIN), ("Romans 2:27", '<hi type="bold">law</hi> x')]),
                ("no entry at the key", [("Romans 2:23", self.SIN)]),
                ("the verse lacks the note", [("Romans 2:23", '<hi type="bold">law</hi> x'),
                                              ("Romans 2:27", self.SIN)])]:
            with self.subTest(name):
                with self.assertRaises(sm.SourceChanged):
                    sm.notes_given_once(entries, "SCO", self.WORDS, self.ROWS)


class TestFrontPage(unittest.TestCase):
    NAMES = {"NUM": "Nombres", "JOS": "Josué", "EST": "Esther", "MRK": "Marc", "REV": "Apocalypse"}

    class Placement:
        def __init__(self, moved=(), merged=()):
            self.moved, self.merged = list(moved), list(merged)

    def test_the_numbering_sentence(self):
        one = [("NUM", 25, 19, 25, 18)]
        two = one + [("MRK", 8, 39, 8, 38)]
        cases = [
            ("nothing", self.Placement(), [], None, "La numérotation des versets est celle du programme."),
            ("one verse joined", self.Placement(merged=one), [], None,
             "Numérotation des versets : celle du programme ; 1 verset, sans place dans cette numérotation, "
             "est joint au verset qui le précède (Nombres)."),
            ("verses moved", self.Placement(moved=two), [], None,
             "Numérotation des versets : celle du programme ; 2 versets sont placés dans un autre chapitre "
             "(Nombres, Marc)."),
            ("books of a numbering of their own", self.Placement(), [], "sauf dans Tobie",
             "Numérotation des versets : celle du programme, sauf dans Tobie."),
            ("rows of every kind", self.Placement(merged=one),
             [("parted", "MRK", 9, 1), ("absent", "JOS", 21, 36), ("absent", "JOS", 21, 37),
              ("absent", "MRK", 3, 5), ("divided", "REV", 20, 7), ("divided", "REV", 20, 8),
              ("joined", "NUM", 7, None)], "sauf dans Tobie",
             "Numérotation des versets : celle du programme, sauf dans Tobie ; 1 verset est séparé du verset "
             "précédent, auquel le module d’origine le joint (Marc), 2 versets que l’édition divise autrement "
             "sont divisés comme dans cette numérotation (Apocalypse), les versets Josué 21.36-37 et Marc 3.5, "
             "que l’édition n’a pas, sont absents et 2 versets, sans place dans cette numérotation, sont joints "
             "au verset qui les précède (Nombres)."),
            ("verses joined that keep their number",
             self.Placement(merged=one + [("EST", 10, v, 10, 3) for v in (4, 5)]), [], None,
             "Numérotation des versets : celle du programme ; 3 versets, sans place dans cette numérotation, "
             "sont joints au verset qui les précède (Nombres, Esther), où Esther 10.4-5 gardent entre crochets "
             "leur numéro dans l’édition.", [("EST", 10, 4), ("EST", 10, 5)]),
            ("one verse absent", self.Placement(), [("absent", "JOS", 21, 36)], None,
             "Numérotation des versets : celle du programme ; le verset Josué 21.36, que l’édition n’a pas, "
             "est absent."),
        ]
        for name, placement, done, own, expected, *numbered in cases:
            with self.subTest(name):
                self.assertEqual(sm.versification_note(placement, self.NAMES, done, own, *numbered), expected)


class TestArchives(unittest.TestCase):
    def archive(self, folder, members, checksum=None):
        path = os.path.join(folder, "M.zip")
        with zipfile.ZipFile(path, "w") as z:
            for name in members:
                z.writestr(name, "x")
        with open(path, "rb") as f:
            digest = checksum or hashlib.sha256(f.read()).hexdigest()
        with open(os.path.join(folder, "SHA256SUMS"), "w", encoding="utf-8") as f:
            f.write("%s  M.zip\n" % digest)
        return path

    def test_a_good_archive_is_unpacked(self):
        with tempfile.TemporaryDirectory() as d, tempfile.TemporaryDirectory() as out:
            path = self.archive(d, ["mods.d/m.conf", "modules/texts/ztext/m/ot.bzz"])
            self.assertEqual(sm.unpack(path, out), out)
            self.assertTrue(os.path.isfile(os.path.join(out, "mods.d", "m.conf")))

    def test_bad_archives_are_refused(self):
        cases = [("checksum", ["mods.d/m.conf"], "0" * 64), ("outside", ["mods.d/../../x"], None),
                 ("other folder", ["etc/x"], None), ("absolute", ["/mods.d/x"], None)]
        for name, members, checksum in cases:
            with self.subTest(name), tempfile.TemporaryDirectory() as d, tempfile.TemporaryDirectory() as out:
                path = self.archive(d, members, checksum)
                with self.assertRaises(SystemExit):
                    sm.unpack(path, out)
                self.assertEqual(os.listdir(out), [])


if __name__ == "__main__":
    unittest.main()
