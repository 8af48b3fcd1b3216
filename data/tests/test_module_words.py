#!/usr/bin/env python3
"""Checks of the words of the built sample modules: in no Bible a digit glued
to the letters of a word or standing before an elision's apostrophe, as the
scan of a printed text leaves where it read a letter as a digit ("peup1e",
"1’offrande"), but for those the text means; in no French Bible an elided
letter left alone before its word by a lost apostrophe ("fils d Abiël"), nor
a paragraph of punctuation only (John 5 opening on "*"), nor any of the other
marks of a scan: a blank after a hyphen or an elision ("Jésus- Christ",
"d’ aucun"), inside parentheses, none before ; : ! ?, an apostrophe without
its letter ("de ’Eternel"), a capital inside a word ("mArchent", "deJosué"),
an added word glued to the next, brackets in a text that marks its added
words otherwise, a straight double quote; the Martin's and the Crampon's
guillemets with one blank inside; the quotation marks of every chapter
paired up as the print's are; a blank before a comma or a hyphen where the
Darby's Strong links on a blank stood, two blanks in a row in a copy, a
star, a blank that breaks before ; : ! ? and » or after «; a section
heading after the words of the verse before the one it heads, or closing a
verse with nothing but headings after it; a book's title anywhere but
ahead of its first verse, or one that two books of a version share (the
title of another book); words ahead of a chapter's number;
a stanza's letter anywhere but ahead of its first verse's number; the WEB's
glossary in a verse; every correction
of the data step found at its place; the verses that ran into the one before
parted where the Darby begins them; and the Crampon's and the Martin's
verses in the rows of the Darby's, in every chapter each holds with it.
Reads the module sources that the build wrote.

Usage: test_module_words.py MODULES_DIR ABBREVIATION...
(the abbreviations of the modules the build made). Python standard library only."""

import collections
import functools
import os
import re
import sys
import unicodedata
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
sys.dont_write_bytecode = True
MODEL = os.path.join(os.path.dirname(os.path.dirname(HERE)), "src", "model", "livres_tables.cpp")

import quotation_marks as qm  # noqa: E402
import sword_modules as sm  # noqa: E402

BIBLES = ("KJV", "WEB", "RVA", "MAR", "DBY", "CRA")
FRENCH = ("MAR", "DBY", "CRA")

# The digits glued to letters that the texts mean, by chapter file.
INTENDED = {
    ("KJV", "2SA/023.html"): {"1ch"},     # a note's reference: "1ch 11:11", 1 Chronicles 11:11
    ("WEB", "MAT/020.html"): {"25th"},    # a note: "worth 1/25th of a Roman aureus"
    ("CRA", "1CH/001.html"): {"1er"},     # the book's heading: "1er livre des Chroniques"
    ("CRA", "2CH/001.html"): {"2ème"},    # "2ème livre des Chroniques"
    ("CRA", "1MA/001.html"): {"1er"},     # "1er livre des Machabées"
    ("CRA", "2MA/001.html"): {"2ème"},    # "2ème livre des Machabées"
    ("CRA", "1TI/006.html"): {"2b"},      # the second part of verse 2, as the edition marks it
}

# A letter that French elides, or a word ending in "qu" that does, standing
# alone before a word: its apostrophe was lost ("d Abiël", "qu il") or moved
# onto the word ("n ’y"). No lone letter of the French texts is meant before
# a word; those they mean stand before none: the litres of the Darby's notes
# ("env. 393 l (ou 220 l)"), "tel(s)", the roman numerals ("Artaxerxès I,",
# the Crampon's "fragment V,").
LONE_ELIDED = re.compile(r"(?<![\w’'-])(?:[cdjlmnst]|qu|jusqu|lorsqu|puisqu|quoiqu|quelqu|presqu)"
                         r"\s+['’]?[^\W\d_]+", re.IGNORECASE)
# "il" before a verb of the third person plural ("il disaient", "Il lui
# répondirent", "et il la répandirent"): an "s" that the digitisation lost,
# which a grammar checker finds and a spell checker passes. No sentence of
# the French Bibles means it: their "il" is the singular pronoun, and the
# verb after it, past the pronouns it takes, agrees with it.
SINGULAR_BEFORE_PLURAL = re.compile(
    r"(?<![\w-])[Ii]l (?:(?:ne|se|les|leur|lui|la|le|me|te|nous|vous|en|y) |[nslmt][’'])*"
    r"(?:[^\W\d_]+(?:aient|èrent|irent|urent|inrent)|[^\W\d_]*ont)(?![\w’'])")
BLOCKS = re.compile(r"<br/>|</?(?:p|h\d)\b[^>]*>")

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


def lone_elided(text):
    """The elided letters of `text` left alone, with the word they stand before."""
    return [m.group(0) for m in LONE_ELIDED.finditer(text)]


def singular_before_plural(text):
    """The "il" of `text` that a verb of the plural follows, with that verb."""
    return [m.group(0) for m in SINGULAR_BEFORE_PLURAL.finditer(text)]


def punctuation_only(html):
    """The paragraphs, headings and lines of a chapter that hold text but no
    letter nor digit."""
    found = []
    for block in BLOCKS.split(html):
        text = plain(block).strip()
        if text and not any(c.isalnum() for c in text):
            found.append(text)
    return found


# A Strong link that holds no word: the Darby gives the number of a word of
# the original that no French word renders on a blank. Carried now by the sign
# or the blank beside it ("spacieux, et", the comma as the link), such a link
# holds a blank only where the text has one, a blank of the text like any
# other; one holds nothing, where two stand before the same blank.
STRONG_ALONE = re.compile(r'<a class="glossaire" href="h\.php\?c=STR[^"]*">\s*</a>')


def text_of(html):
    """The plain text of a chapter or a verse, for the scans of the marks of a
    scan: the Strong links' blanks are blanks of the text."""
    return plain(html)


COPIED_AS_A_SIGN = re.compile(r'<span class="(?:nn|note|cn|sr)">|</span>')
COPIED_AS_A_LINE = re.compile(r"<br/>|</?(?:p|h\d)\b[^>]*>")
BLANKS = "[ \t\u00a0\u202f]"


def copied(html):
    """What a copy of the page gives, as far as its blanks go: a line for
    each paragraph, heading and line break, a sign for the notes' marks and
    brackets and the chapter's number, nothing for the other markup."""
    return TAG.sub("", COPIED_AS_A_LINE.sub("\n", COPIED_AS_A_SIGN.sub("|", html)))


def found(pattern, text):
    return [m.group(0) for m in re.finditer(pattern, text)]


def capital_inside(text):
    """A capital right after a small letter: "mArchent", "deJosué"."""
    return [text[i - 1:i + 1] for i in range(1, len(text)) if text[i].isupper() and text[i - 1].islower()]


FRENCH_LETTERS = set("abcdefghijklmnopqrstuvwxyzàâäçéèêëîïôöùûüÿæœ")


def strange_signs(text):
    """The signs that French does not write: a letter outside its alphabet
    ("Necò" for "Nébo", "µ"), a control character, a mathematical or spacing
    accent sign ("+", "¨"). The symbols that the Darby prints (✶, ✝) are none
    of these."""
    return [c for c in text if (c.isalpha() and c.lower() not in FRENCH_LETTERS)
            or (unicodedata.category(c) in ("Cc", "Sk", "Sm") and c not in "\n\r\t")]


LETTER = r"[^\W\d_]"
# The marks of a scan that a French Bible as printed never shows: (name, what
# finds them in a chapter's html, the versions they are looked for in).
MARKS_OF_A_SCAN = [
    ("a blank after a hyphen", lambda html: found(r"%s-\s+%s" % (LETTER, LETTER), text_of(html)), FRENCH),
    ("a blank inside parentheses", lambda html: found(r"\(\s|\s\)", text_of(html)), FRENCH),
    ("a blank after an elision", lambda html: found(r"%s['’]\s+%s" % (LETTER, LETTER), text_of(html)), FRENCH),
    ("no space before ; : ! ?", lambda html: found(r"%s[;:!?]" % LETTER, text_of(html)), FRENCH),
    ("an apostrophe without its letter", lambda html: found(r"(?<!%s)['’](?=%s)" % (LETTER, LETTER), text_of(html)),
     FRENCH),
    ("a capital inside a word", lambda html: capital_inside(text_of(html)), FRENCH),
    ("a sign that French does not write", lambda html: strange_signs(text_of(html)), FRENCH),
    # An added word (in italics) and the word beside it with no blank between.
    ("an added word glued to another", lambda html: found(r"%s(?:<i>|</i>)%s" % (LETTER, LETTER), html), FRENCH),
    # The Darby and the Crampon mark their added words with brackets; the
    # Martin marks them as added words (in italics), in every book.
    ("brackets", lambda html: found(r"[\[\]]", text_of(html)), ("MAR",)),
    # The punctuation of the text, without its notes (whose mark stands
    # between a word and its sign, and whose abbreviations end in a period:
    # "litt. :"): a blank before a comma or a period but an ellipsis's, a
    # sign glued to the next word, two signs where the print sets one
    # ("satan, ;", "viens. ;", "paix ? ;"; "etc.," and "Partez...," are
    # meant), a hyphen parted from its word or its euphonic t.
    ("a blank before a comma or a period", lambda html: found(r"\S\s+[,.](?!\.)", words_of(html)), FRENCH),
    ("no blank after a sign",
     lambda html: found(r"[,;:!?]%s|(?<=%s%s)\.%s" % (LETTER, LETTER, LETTER, LETTER), words_of(html)), FRENCH),
    ("two signs for one",
     lambda html: found(r"[,;:]\s*(?:[,;:!?]|\.(?!\.))|[.!?]\s*;|[!?]\s*[,:]", words_of(html)), FRENCH),
    ("a hyphen parted from its word",
     lambda html: found(r"%s\s+-%s|%s\s+t-(?:ils?|elles?|on)\b" % (LETTER, LETTER, LETTER), words_of(html)),
     FRENCH),
    # A French print sets its quotations between guillemets, never between
    # straight double quotes, which the Crampon's digitisation and the
    # Martin's Job wrote for them.
    ("a straight double quote", lambda html: found(r'"', text_of(html)), FRENCH),
    # One blank inside a guillemet, none inside “ ”, as the print sets them.
    ("a guillemet without its blank inside", lambda html: found(r"«(?![ \xa0\u202f]\S)|(?<!\S[ \xa0\u202f])»"
                                                                 r"|“\s|\s”", text_of(html)), ("MAR", "CRA")),
    # Where the Darby's Strong links on a blank stood beside a sign, and the
    # Martin's and the Crampon's scan left blanks before a comma or a period
    # ("hospitalier , propre") or a hyphen ("écoutez -moi").
    ("a blank before a comma, a period or a bracket",
     lambda html: found(r"(?<=\S)\s+(?:[,\])]|\.(?!\.))", text_of(html)), FRENCH),
    ("a blank before a hyphen", lambda html: found(r"%s\s+-%s" % (LETTER, LETTER), text_of(html)), FRENCH),
    ("a Strong link that holds nothing",
     lambda html: found(r'<a class="glossaire" href="h\.php\?c=STR[^"]*"></a>', html), FRENCH),
    ("two blanks in a row", lambda html: found(r"%s{2,}" % BLANKS, copied(html)), FRENCH),
    # The marks of the groups of paragraphs of the Darby's source, the stars
    # around the Crampon's editorial words.
    ("a star", lambda html: found(r"\*", text_of(html)), FRENCH),
    # French sets a narrow no-break space before ; : ! ? and » and after «,
    # and no other no-break space.
    ("a blank that breaks before ; : ! ? or »", lambda html: found(r"[^\S\u202f][;:!?»]", text_of(html)), FRENCH),
    ("a blank that breaks after «", lambda html: found(r"«[^\S\u202f]", text_of(html)), FRENCH),
    ("a no-break space other than the narrow one", lambda html: found(r"\u00a0|&nbsp;", html), FRENCH),
]

# The marks of a scan that a text means, by chapter file.
MEANT = {
    # The Martin marks "répon" of "répondirent" as added to the "dirent" that
    # stands for the original's "said".
    ("MAR", "GEN/042.html", "an added word glued to another"): ["n</i>d"],
    ("MAR", "GEN/043.html", "an added word glued to another"): ["n</i>d"],
    # "Puisque tu dis : Ha ! Ha !, sur mon sanctuaire": the cry, then the
    # sentence that goes on.
    ("CRA", "EZK/025.html", "two signs for one"): ["!,"],
    # "d’autre petit bateau que celui-là": the Darby gives "que" its number and
    # the two words after it ("εἰ μὴ ἕν") theirs on two links; the second
    # takes the blank before "celui-là", the first holds nothing.
    ("DBY", "JHN/006.html", "a Strong link that holds nothing"): [
        '<a class="glossaire" href="h.php?c=STR&f=G3361"></a>'],
}

HYPHENATED = re.compile(r"%s+(?:-%s+)+" % (LETTER, LETTER))
ALONE = re.compile(r"(?<![-\w])%s+(?![-\w])" % LETTER)


def hyphenated_pairs(text):
    """The pairs of words that a hyphen joins in `text`, in small letters:
    "c’est-à-dire" gives ("est", "à") and ("à", "dire")."""
    pairs = []
    for m in HYPHENATED.finditer(text):
        parts = m.group(0).lower().split("-")
        pairs += zip(parts, parts[1:])
    return pairs


def words_and_pairs(texts):
    """How many times `texts` write each word in small letters alone, without
    a hyphen on either side, and join each pair of words by a hyphen."""
    whole, joined = {}, {}
    for text in texts:
        for word in ALONE.findall(text):
            if word.islower():
                whole[word] = whole.get(word, 0) + 1
        for pair in hyphenated_pairs(text):
            joined[pair] = joined.get(pair, 0) + 1
    return whole, joined


def cut_by_a_hyphen(text, whole, joined):
    """The words of `text` that a hyphen cuts in two: a pair joined by a
    hyphen that the edition writes as one word in small letters more often
    than so, as a word cut at a line's end and joined again with its hyphen
    ("en-semble", "bien-heureux"). The euphonic t ("cache-t-il") is no word,
    a name no word in small letters."""
    return ["-".join(pair) for pair in hyphenated_pairs(text)
            if "t" not in pair and whole.get("".join(pair), 0) > joined.get(pair, 0)]


# The quotation marks of a French Bible as its print sets them: « » around a
# quotation, “ ” around one inside it (the Darby's also around a title or a
# word it names), « again at the head of each paragraph of a quotation that
# runs on, closed once at its end; a heading's words and a note's pair up on
# their own. A quotation runs on into the next chapter only where the data
# step's table says the print runs it so.
BLOCK = re.compile(r"<(p|h\d)\b[^>]*>(.*?)</\1>", re.S)
NOTE = re.compile(r'<span class="nn">[^<]*</span><span class="note">(.*?)</span>', re.S)
CLOSES = {"»": "«", "”": "“"}


def unpaired_guillemets(html, running=()):
    """The quotation marks of a chapter that do not pair up ("« not closed:
    « mangeons…", "» closing nothing: …"), and the quotations still open at
    its end, given those that `running` left open at its start."""
    faults = []

    def walk(text, stack, paragraph):
        at_start = paragraph
        i = 0
        while i < len(text):
            c = text[i]
            letter = qm.STANZA_LETTER.match(text, i) if at_start else None
            if letter:
                i = letter.end()
                continue
            if c == "«" and at_start and stack and stack[0][0] == "«":
                pass
            elif c in "«“":
                stack.append((c, text[i:i + 24]))
            elif c in CLOSES:
                if not stack:
                    faults.append("%s closing nothing: %s" % (c, text[max(0, i - 23):i + 1]))
                elif stack[-1][0] != CLOSES[c]:
                    faults.append("%s closing %s: %s" % (c, stack.pop()[0], text[max(0, i - 23):i + 1]))
                else:
                    stack.pop()
            if not c.isspace():
                at_start = False
            i += 1
        return stack

    def alone(text):
        for mark, where in walk(text, [], True):
            faults.append("%s not closed: %s" % (mark, where))

    stack = list(running)
    for kind, block in BLOCK.findall(html):
        for note in NOTE.findall(block):
            alone(TAG.sub("", note))
        text = plain(NOTE.sub(" ", block)).strip()
        if kind == "p":
            stack = walk(text, stack, True)
        else:
            alone(text)
    return faults, stack


# The quotation marks that a text means unpaired, by chapter file.
MEANT_UNPAIRED = {
    # A note quotes the verse's words up to where its reading differs.
    ("DBY", "1CO/015.html"): ["« not closed: «\u202fmangeons…"],
}


def chapter_files(folder):
    for book in sorted(os.listdir(folder)):
        if os.path.isdir(os.path.join(folder, book)) and re.match(r"^\w{3}$", book):
            for name in sorted(os.listdir(os.path.join(folder, book))):
                if re.match(r"^\d{3}\.html$", name):
                    yield "%s/%s" % (book, name)


# What a source's link points to, in a row that mends it.
ATTRIBUTE_OF_A_LINK = re.compile(r'(?:osisRef|lemma)="[^"]*"')


def read(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


PLACES = {}


@functools.lru_cache(maxsize=None)
def book_model():
    return sm.read_model(MODEL)


def renumbered(version, name, chapter, number):
    """(chapter, verse) of a verse of the export once the data step has set
    the version's verses at the program's numbers: one more after a verse
    parted in its chapter, as many more as the verses the edition lacks
    before it, as many fewer as a division joined before it (one that runs on
    from the chapter before takes the first verses of this one); the part of
    a verse that falls past its chapter's end in the model opens the next
    chapter, and moves the verses of that chapter on."""
    rows = sm.renumbering_rows(version)
    if (name, chapter) not in rows and (name, chapter - 1) not in rows:
        # The fitting to the model places the verses of the other chapters.
        return chapter, number
    counts = book_model()[sm.CODE_OF_SWORD_NAME[name]][1]
    for kind, first, last, _ in rows.get((name, chapter - 1), []):
        if kind == "divide" and last[0] == chapter and number <= last[1]:
            # A verse that a division of the chapter before takes there.
            return renumbered(version, name, chapter - 1, first)
    for kind, first, last, what in rows.get((name, chapter), []):
        if kind == "divide" and not what and last[0] == chapter and first < number <= last[1]:
            # A verse that a division joins to the one it opens with.
            return renumbered(version, name, chapter, first)

    def shifted(chapter, number):
        for kind, first, last, what in rows.get((name, chapter), []):
            if kind == "part" and first < number:
                number += 1
            elif kind == "lack" and first <= number:
                number += what[0]
            elif kind == "divide" and last[0] == chapter and last[1] < number:
                number += len(what) + 1 - (last[1] - first + 1)
        return number - sum(last[1] for kind, _, last, _ in rows.get((name, chapter - 1), [])
                            if kind == "divide" and last[0] == chapter)

    def parts_past_the_end(chapter):
        if not 0 < chapter <= len(counts):
            return 0
        tails = [shifted(chapter, first) + 1 + k for k, (kind, first, _, _) in enumerate(
                 row for row in rows.get((name, chapter), []) if row[0] == "part")]
        # The verses of a division that runs on into the next chapter past
        # this one's end.
        tails += [shifted(chapter, first) + k for kind, first, last, what in rows.get((name, chapter), [])
                  if kind == "divide" and last[0] > chapter for k in range(1, len(what) + 1)]
        return len([tail for tail in tails if tail > counts[chapter - 1]])
    number = shifted(chapter, number) + parts_past_the_end(chapter - 1)
    if chapter <= len(counts) and number > counts[chapter - 1]:
        return chapter + 1, number - counts[chapter - 1]
    return chapter, number


def placed(version, code, chapter, number):
    """(code, chapter, verse) where the build put a verse of the version's own
    numbering, from the list of what it moved that it leaves beside the
    module's folder."""
    if version not in PLACES:
        codes = {name: c for c, (name, _) in sm.read_model(MODEL).items()}

        def place(text):
            name, where = text.rsplit(" ", 1)
            c, v = where.split(":")
            return codes[name], int(c), int(v)
        path = os.path.join(MODULES, version + ".versification.txt")
        lines = read(path).splitlines() if os.path.exists(path) else []
        PLACES[version] = dict((place(source), place(target))
                               for _, source, target in (line.split("\t") for line in lines))
    return PLACES[version].get((code, chapter, number), (code, chapter, number))


def verse(html, number):
    """The text of a verse of a chapter file: the n-th marker opens verse n,
    its headings included."""
    parts = html.split("<v/>")
    return plain(parts[number]) if number < len(parts) else ""


SECTION_HEADING = re.compile(r"<h([1-3])>(.*?)</h\1>", re.S)
VERSE_NUMBER = re.compile(r'<span class="[vc]n">')


def headings_in_the_verse_before(html):
    """The section headings of a chapter file that stand in a verse after its
    number, where the readers, which cut a verse from its marker to the next,
    give them to that verse and open its section there, though they head
    what follows: (verse, the heading's text). Anything but blanks ahead of
    the first marker counts as verse 0's."""
    parts = html.split("<v/>")
    found = [(0, plain(parts[0]).strip())] if parts[0].strip() else []
    for number, part in enumerate(parts[1:], 1):
        m = VERSE_NUMBER.search(part)
        if m:
            found += [(number, plain(h.group(2)).strip()) for h in SECTION_HEADING.finditer(part, m.end())]
    return found


# The headings that an edition sets inside a verse of the program's
# numbering, by chapter file: the Crampon's where the print sets them, after
# the first words of a verse whose end opens a new part.
HEADINGS_INSIDE_A_VERSE = {
    ("CRA", "1SA/015.html"): [(35, "TROISIÈME PARTIE. SAÜL ET DAVID."), (35, "I. — RUPTURE ENTRE SAÜL ET DAVID."),
                              (35, "— Onction de David. —")],
    ("CRA", "2SA/002.html"): [(4, "— Reconnaissance de David envers les Jabésites pour la sépulture de Saül. —")],
    ("CRA", "PRO/024.html"): [(23, "— La justice dans le jugement. —")],
    ("CRA", "PRO/030.html"): [(1, "— Introduction. —")],
    # The Martin's Isaiah 64 opens with its prayer's heading and the end of
    # the program's 63.19, to which the data step joins it.
    ("MAR", "ISA/063.html"): [(19, "Prière du peuple de Dieu.")],
    # The Martin's first letter after the psalm's title, in verse 1, where
    # its source and the Crampon set it.
    ("MAR", "PSA/025.html"): [(1, "Aleph.")],
    ("MAR", "PSA/111.html"): [(1, "Aleph.")],
    ("MAR", "PSA/112.html"): [(1, "Aleph.")],
    ("MAR", "PSA/145.html"): [(1, "Aleph.")],
    # The Crampon's Greek fragments of Esther after the end of the Hebrew
    # text: their part's title and the first fragment's heading, ahead of
    # the edition's 10.4-13, which the program's numbering joins to 10.3.
    ("CRA", "EST/010.html"): [(3, "Fragments complémentaires conservés seulement dans la version grecque"),
                              (3, "I — Conclusion du livre\u202f: Mardochée reconnaît la réalisation du songe dont Dieu "
                                  "l’avait favorisé. (Est 10, 4-13)")],
}

ANY_HEADING = re.compile(r"<h([1-6])>(.*?)</h\1>", re.S)


def headings_with_no_words_after(html):
    """The headings of a chapter file after a verse's number that nothing
    but headings follows up to the next marker or the chapter's end, where
    they close their verse instead of heading the next (Malachi's last verse
    ending on "Nouveau Testament", Proverbs 22.16 on two titles of what
    follows): (verse, level, the heading's text)."""
    found = []
    for number, part in enumerate(html.split("<v/>")[1:], 1):
        m = VERSE_NUMBER.search(part)
        if not m:
            continue
        rest = part[m.end():]
        for h in ANY_HEADING.finditer(rest):
            if not plain(ANY_HEADING.sub(" ", rest[h.end():])).strip():
                found.append((number, int(h.group(1)), plain(h.group(2)).strip()))
    return found


# The books whose last verse a colophon (h4) follows, the only headings that
# close a verse: the epistles of Paul, which the King James Version and the
# Martin sign so ("Ecrite de Corinthe aux Romains…"). The editor's words
# that close a passage (the Crampon's note after the song of the three young
# men, its pointers to the Greek fragments of Esther after the verse they
# follow) are notes of their verse, no headings.
COLOPHONS = {"ROM", "1CO", "2CO", "GAL", "EPH", "PHP", "COL", "1TH", "2TH", "1TI", "2TI", "TIT", "PHM", "HEB"}


BOOK_TITLE = re.compile(r"<h2>(.*?)</h2>", re.S)


def book_titles(html):
    """The titles of books (level 2) of a chapter file: (the verse whose
    marker they follow, 0 ahead of the first one; whether they stand ahead
    of that verse's number; the title's text)."""
    found = []
    for number, part in enumerate(html.split("<v/>")):
        m = VERSE_NUMBER.search(part)
        for h in BOOK_TITLE.finditer(part):
            found.append((number, number > 0 and (not m or h.start() < m.start()), spaced(plain(h.group(1)))))
    return found


# The titles of books that stand elsewhere than ahead of a book's first
# verse, by chapter file: the Martin's five books of the Psalms. And the
# books that have no title of their own: the Crampon's Letter of Jeremiah,
# which is Baruch 6 under Baruch's title.
TITLES_INSIDE_A_BOOK = {
    ("MAR", "PSA/042.html"): [(1, True, "Livre 2")],
    ("MAR", "PSA/073.html"): [(1, True, "Livre 3")],
    ("MAR", "PSA/090.html"): [(1, True, "Livre 4")],
    ("MAR", "PSA/107.html"): [(1, True, "Livre 5")],
}
UNTITLED_BOOKS = {("CRA", "LJE")}
# The titles that a book showed of another (the book before's, carried
# into its opening): (version, book, its own title).
OWN_TITLES = [
    ("WEB", "HOS", "Hosea"),
]


def words_ahead_of_the_chapter_number(html):
    """The words of a chapter file ahead of its number, its headings aside:
    the title of the Martin's Psalms 90 and 133 stood there, where its other
    psalms set it after the number ("#132 Cantique de Mahaloth. Ô
    Eternel !"), and the Crampon's first stanza letters ("ALEPH. #1
    Comment…")."""
    i = html.find('<span class="cn">')
    return spaced(plain(ANY_HEADING.sub(" ", html[:i] if i >= 0 else "")))


# The words that an edition sets ahead of a chapter's number and that are not
# its first verse's, by chapter file: the speaker of the WEB's Song of Songs,
# ahead of the number of every verse where the speaker changes; the
# Crampon's rubric of Psalm 118, the preface of the Letter of Jeremiah.
WORDS_AHEAD_OF_A_CHAPTER = {
    ("WEB", "SNG/002.html"): "Beloved",
    ("WEB", "SNG/004.html"): "Lover",
    ("WEB", "SNG/005.html"): "Lover",
    ("WEB", "SNG/006.html"): "Friends",
    ("WEB", "SNG/007.html"): "Friends",
    ("CRA", "PSA/118.html"): "Au départ de la procession.",
    ("CRA", "LJE/001.html"): "Copie de la lettre qu’envoya Jérémie à ceux qui allaient être emmenés captifs à "
                             "Babylone par le roi des Babyloniens, pour leur annoncer ce que Dieu avait commandé de "
                             "leur dire.",
}

# The stanzas of the acrostic poems whose letter the source set among the
# words of the verse before: (version, chapter file, the verses that a letter
# heads). Each letter heads its stanza's first verse, ahead of its number.
STANZAS = [
    ("MAR", "PSA/119.html", list(range(1, 177, 8))),
    ("CRA", "PSA/119.html", list(range(1, 177, 8))),
    ("CRA", "PSA/037.html", [3, 5, 7, 8, 10, 12, 14, 16, 18, 20, 21, 23, 25, 27, 30, 32, 34, 35, 37, 39]),
    ("CRA", "LAM/001.html", list(range(1, 23))),
    ("CRA", "LAM/003.html", list(range(1, 67, 3))),
]


def spaced(text):
    """`text` with its blanks, breaking or not, as single spaces."""
    return " ".join(text.split())


# A note and its mark, or a note paragraph (the Crampon's editor's words
# that close a passage after its last verse).
NOTES = re.compile(r'<span class="nn">[^<]*</span><span class="note">.*?</span>|<p class="note">.*?</p>', re.S)


def words_of(html):
    """The text of a chapter or a verse without its notes, for the scans of
    its punctuation."""
    return text_of(NOTES.sub("", html))


def first_words(html, number, count=8):
    """The first words of a verse, without its notes, in small letters without
    accents ("coeur" for "cœur", "eternel" for "Éternel")."""
    parts = html.split("<v/>")
    text = plain(NOTES.sub(" ", parts[number])) if 0 < number < len(parts) else ""
    text = unicodedata.normalize("NFD", text.lower().replace("œ", "oe"))
    return re.findall(r"[a-z]+", "".join(c for c in text if not unicodedata.combining(c)))[:count]


def wordings(html):
    """The words of each verse of a chapter (the n-th marker opens verse n),
    without its notes: those of four letters or more, in small letters
    without accents."""
    found = []
    for part in html.split("<v/>")[1:]:
        text = unicodedata.normalize("NFD", plain(NOTES.sub(" ", part)).lower().replace("œ", "oe"))
        text = "".join(c for c in text if not unicodedata.combining(c))
        found.append({w for w in re.findall(r"[a-z]+", text) if len(w) > 3})
    return found


# How many rows ahead and behind a verse is weighed against.
REACH = 3


def rows(verses, others):
    """Where each verse of a chapter stands beside the same chapter of
    another version, both as wordings(): "=" when its wording is closer to
    the other's verse of the same number than to any of the REACH verses
    ahead or behind, ">" when closer to one ahead, "<" to one behind, "~"
    when as close, "?" when it shares no word with any of them (a verse left
    empty, a list of names spelt otherwise). A word shared weighs the less
    the more verses of the two chapters hold it: "Tu ne tueras point" is
    closer to "Tu ne tueras point" than to the "Tu ne déroberas point" that
    shares "point"."""
    weight = collections.Counter(w for verse in verses + others for w in verse)

    def closeness(a, b):
        return sum(1.0 / weight[w] for w in a & b)
    marks = []
    for v, verse in enumerate(verses):
        near = {k: closeness(verse, others[v + k]) if 0 <= v + k < len(others) else 0
                for k in range(-REACH, REACH + 1)}
        best = max(near[k] for k in near if k)
        if not max(near.values()):
            marks.append("?")
        elif near[0] > best:
            marks.append("=")
        elif near[0] == best:
            marks.append("~")
        else:
            marks.append(">" if max(near[k] for k in near if k > 0) == best else "<")
    return "".join(marks)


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

    def chapters(self, versions):
        """(version, file, html) of every chapter of the built Bibles among
        `versions`, each of which holds more than a thousand."""
        for abbreviation in BUILT:
            if abbreviation in versions:
                folder = os.path.join(MODULES, abbreviation)
                files = list(chapter_files(folder))
                self.assertGreater(len(files), 1000, abbreviation)
                for name in files:
                    yield abbreviation, name, read(os.path.join(folder, name))

    def test_the_headings_in_the_verse_before(self):
        cases = [
            ("a heading ahead of its verse's number",
             '<v/><span class="cn">1</span> Au commencement.</p>\n<v/><h3>Plaies.</h3>\n<p><span class="vn">2</span> '
             'Et</p>', []),
            ("the book's name and a title ahead of verse 1",
             '<v/><h2>Exode</h2>\n<h3>Oppression.</h3>\n<p><span class="cn">1</span> Or</p>', []),
            ("a heading before the marker of the verse it heads",
             '<v/><span class="vn">25</span> Sept jours.</p>\n<h3>Seconde plaie.</h3>\n<p><v/><span class="vn">26'
             '</span> Après</p>', [(1, "Seconde plaie.")]),
            ("a chapter that opens with its heading", '<h3>Titre</h3>\n<v/><span class="cn">1</span> Or',
             [(0, "Titre")]),
            # A colophon (h4) opens no section.
            ("a colophon after the book's last verse",
             '<v/><span class="vn">27</span> Amen !</p>\n<h4>Ecrite de Corinthe.</h4>', []),
        ]
        for name, html, expected in cases:
            with self.subTest(name):
                self.assertEqual(headings_in_the_verse_before(html), expected)

    def test_every_heading_stands_in_the_verse_it_heads(self):
        """In every chapter of the built Bibles, a section heading stands
        ahead of the number of the verse it heads, after that verse's
        marker, as the titles window, the copies and the comparisons read
        it: none after the words of the verse before."""
        for abbreviation, name, html in self.chapters(BIBLES):
            with self.subTest(version=abbreviation, file=name):
                self.assertEqual(headings_in_the_verse_before(html),
                                 HEADINGS_INSIDE_A_VERSE.get((abbreviation, name), []))

    def test_the_headings_with_no_words_after(self):
        cases = [
            ("a heading that heads its verse",
             '<v/><span class="vn">1</span> Or.</p>\n<v/><h3>Plaies.</h3>\n<p><span class="vn">2</span> Et</p>', []),
            ("the next testament's heading after a book's last verse",
             '<v/><span class="vn">24</span> de malédiction.</p>\n<h4>Nouveau Testament</h4>\n',
             [(1, 4, "Nouveau Testament")]),
            ("two titles of what follows, the second set as words before",
             '<v/><span class="vn">16</span> l’appauvrir.</p>\n<h3>II. — RECUEILS.</h3>\n<h3>PAROLES DES SAGES</h3>'
             '\n<v/><p><span class="vn">17</span> Prête', [(1, 3, "II. — RECUEILS."), (1, 3, "PAROLES DES SAGES")]),
            ("the editor's words that close a passage as a heading",
             '<v/><span class="vn">90</span> à jamais.</p>\n<h4>Le morceau se termine ici.</h4>\n<v/><p><span '
             'class="vn">91</span> Alors', [(1, 4, "Le morceau se termine ici.")]),
            # Words after it: a heading inside a verse, which the other scan
            # lists; a note of the verse, which is none.
            ("the editor's words as a note of the verse",
             '<v/><span class="vn">90</span> à jamais.</p>\n<p class="note">Le morceau se termine ici.</p>\n<v/><p>'
             '<span class="vn">91</span> Alors', []),
            ("a heading inside a verse", '<v/><span class="vn">35</span> Mais<h3>Onction.</h3>\n<p>Comme</p>', []),
        ]
        for name, html, expected in cases:
            with self.subTest(name):
                self.assertEqual(headings_with_no_words_after(html), expected)

    def test_no_heading_closes_a_verse(self):
        """In the built Bibles no heading stands after a verse's words with
        nothing but headings and markup after it up to the next verse's
        marker, where every reader gives it to that next verse: only a
        colophon after the last verse of an epistle of Paul. The Crampon's
        editor's words that close a passage (Daniel 3.90, Esther 3.13, 4.8
        and 8.12), once headings there that the next verse's window, copy
        and page showed, are notes of the verse they follow."""
        for abbreviation, name, html in self.chapters(BIBLES):
            folder = os.path.join(MODULES, abbreviation, name.split("/")[0])
            last_of_book = name.split("/")[1] == max(os.listdir(folder))
            found = headings_with_no_words_after(html)
            colophon = [(v, level, text) for v, level, text in found
                        if last_of_book and level == 4 and v == html.count("<v/>") and name[:3] in COLOPHONS]
            with self.subTest(version=abbreviation, file=name):
                self.assertEqual(found, colophon)

    def test_the_book_titles(self):
        cases = [
            ("a book's title ahead of its first verse", '<v/><h2>Osée</h2>\n<h3>Vocation.</h3>\n<p><span '
             'class="cn">1</span> Parole', [(1, True, "Osée")]),
            ("a title ahead of a chapter's first marker", '<h2>Daniel</h2>\n<v/><p><span class="cn">1</span> x',
             [(0, False, "Daniel")]),
            ("a title after a verse's number", '<v/><p><span class="cn">1</span> x <h2>Livre 2</h2>\n<p>y</p>',
             [(1, False, "Livre 2")]),
            ("a title ahead of another verse", '<v/><p><span class="cn">1</span> x</p>\n<v/><h2>Livre 2</h2>\n'
             '<p><span class="vn">2</span> y', [(2, True, "Livre 2")]),
            ("section titles and colophons", '<v/><h3>a</h3><h4>b</h4><p><span class="cn">1</span> x</p>', []),
        ]
        for name, html, expected in cases:
            with self.subTest(name):
                self.assertEqual(book_titles(html), expected)

    def test_every_book_has_its_own_title_ahead_of_its_first_verse(self):
        """In every built Bible, a book's title stands ahead of the number of
        its first verse, in its first chapter, and nowhere else; no two books
        of a version share a title, as the one that showed the title of
        another (the WEB's Hosea showed "Daniel") did."""
        titles = {}
        for abbreviation, name, html in self.chapters(BIBLES):
            code = name[:3]
            found = book_titles(html)
            with self.subTest(version=abbreviation, file=name):
                if name.endswith("/001.html") and (abbreviation, code) not in UNTITLED_BOOKS:
                    self.assertTrue(found and found[0][:2] == (1, True), "no title ahead of the first verse")
                    titles.setdefault(abbreviation, {})[code] = found[0][2]
                    found = found[1:]
                self.assertEqual(found, TITLES_INSIDE_A_BOOK.get((abbreviation, name), []))
        for abbreviation, books in titles.items():
            shared = {}
            for code, title in books.items():
                shared.setdefault(title.lower(), []).append(code)
            with self.subTest(version=abbreviation):
                self.assertEqual([codes for codes in shared.values() if len(codes) > 1], [])
        for abbreviation, code, title in OWN_TITLES:
            if abbreviation in titles:
                with self.subTest(version=abbreviation, book=code):
                    self.assertEqual(titles[abbreviation].get(code), title)

    def test_the_words_ahead_of_a_chapter_number(self):
        cases = [
            ("a title ahead of the number",
             '<v/><p>Requête de Moïse, homme de Dieu. <span class="cn">90</span> Seigneur !</p>',
             "Requête de Moïse, homme de Dieu."),
            ("a letter ahead of the number", '<v/><h2>Lamentations</h2>\n<p>ALEPH. <span class="cn">1</span> Comment',
             "ALEPH."),
            ("headings only", '<v/><h2>Psaumes</h2>\n<h3>Eloge.</h3>\n<h3>ALEPH.</h3>\n<p><span class="cn">119</span> '
                              'Bienheureux', ""),
            ("a title after the number", '<v/><p><span class="cn">132</span> Cantique de Mahaloth. Ô Eternel !', ""),
        ]
        for name, html, expected in cases:
            with self.subTest(name):
                self.assertEqual(words_ahead_of_the_chapter_number(html), expected)

    def test_no_words_ahead_of_a_chapter_number(self):
        for abbreviation, name, html in self.chapters(BIBLES):
            with self.subTest(version=abbreviation, file=name):
                self.assertEqual(words_ahead_of_the_chapter_number(html),
                                 WORDS_AHEAD_OF_A_CHAPTER.get((abbreviation, name), ""))

    def test_the_stanza_letters_head_their_verses(self):
        """The letter of each stanza heads its first verse, ahead of its
        number: a copy of Psalm 119.8 ends with the verse's words, a search
        for "GUIMEL" finds 119.17, where the stanza begins; the letters in
        the middle of a verse's sentence (the Martin's Psalms 111 and 112)
        are the edition's own and stay among the words."""
        letter = re.compile(r"^%s$" % sm.STANZA)
        for version, name, verses in STANZAS:
            if version not in BUILT:
                continue
            with self.subTest(version=version, file=name):
                html = read(os.path.join(MODULES, version, name))
                headed = []
                for number, part in enumerate(html.split("<v/>")[1:], 1):
                    at = VERSE_NUMBER.search(part).start()
                    headings = [plain(h.group(2)).strip() for h in ANY_HEADING.finditer(part[:at])]
                    if headings and letter.match(headings[-1]):
                        headed.append(number)
                    # None ends the words of a verse.
                    self.assertIsNone(re.search(r"(?<!\w)%s\s*$" % sm.STANZA, plain(part[at:])), number)
                self.assertEqual(headed, verses)
        if "MAR" in BUILT:
            html = read(os.path.join(MODULES, "MAR", "PSA", "119.html"))
            self.assertTrue(verse(html, 8).strip().endswith("ne me délaisse point entièrement."), verse(html, 8))
            for name, number, words in (("111", 2, "Daleth."), ("112", 2, "Daleth.")):
                self.assertIn(words, verse(read(os.path.join(MODULES, "MAR", "PSA", name + ".html")), number))

    # ---------------------------------------- the acrostics' letters, the print's numbers

    LETTER = r"(?:%s)" % "|".join(sorted(set(sm.HEBREW_LETTERS) | {n.capitalize() for n in sm.HEBREW_LETTERS},
                                         key=len, reverse=True))
    # A heading that is a stanza's letter: in capitals with its point (the
    # Crampon, the Martin's Psalm 119), or as the Martin writes the others
    # ("Beth.", "He. Vau.", "Mem").
    LETTER_HEADING = re.compile(r"^%s\.?(?:,? %s\.?)*$" % (LETTER, LETTER))
    # A letter among a verse's words: in capitals with its point, or in the
    # italics of the Martin's added words.
    LETTER_AMONG_WORDS = re.compile(r"<i>(%s\.?(?: %s\.?)*)</i>|(?<![\w’'-])(%s)(?![\w’'-])"
                                    % (LETTER, LETTER, sm.STANZA))

    @classmethod
    def stanza_letters(cls, html):
        """(verse, where, level, letter) of each stanza's letter of a chapter,
        its notes left out: where is "ahead" for a heading ahead of its
        verse's number, "inside" for a heading after it, "words" for a letter
        among the words (level 0)."""
        found = []
        for number, part in enumerate(html.split("<v/>")[1:], 1):
            part = NOTES.sub("", part)
            at = VERSE_NUMBER.search(part)
            at = at.start() if at else len(part)
            for h in ANY_HEADING.finditer(part):
                if cls.LETTER_HEADING.match(plain(h.group(2)).strip()):
                    found.append((number, "ahead" if h.start() < at else "inside", int(h.group(1)),
                                  plain(h.group(2)).strip()))
            for m in cls.LETTER_AMONG_WORDS.finditer(ANY_HEADING.sub("", part)):
                found.append((number, "words", 0, m.group(1) or m.group(2)))
        return found

    def test_the_stanza_letters_and_where_they_stand(self):
        cases = [
            ("a heading ahead of its verse", '<v/><h4>BETH.</h4>\n<p><span class="vn">9</span> Par quel',
             [(1, "ahead", 4, "BETH.")]),
            ("a heading after a psalm's title, in its verse",
             '<v/><p><span class="cn">37</span> De David.</p>\n<h4>ALEPH.</h4>\n<p>Ne t’irrite pas',
             [(1, "inside", 4, "ALEPH.")]),
            ("a stanza of two letters", '<v/><h3>He. Vau.</h3>\n<p><span class="vn">6</span> L’a-t-on',
             [(1, "ahead", 3, "He. Vau.")]),
            ("one reading, two names", '<v/><h4>SIN, SCHIN.</h4>\n<p><span class="vn">161</span> Des',
             [(1, "ahead", 4, "SIN, SCHIN.")]),
            ("a letter without its point", '<v/><h3>Mem</h3>\n<p><span class="vn">13</span> Qui',
             [(1, "ahead", 3, "Mem")]),
            ("letters among the words", '<v/><span class="vn">2</span> GHIMEL. Grandes sont les œuvres, DALETH. '
             'recherchées', [(1, "words", 0, "GHIMEL."), (1, "words", 0, "DALETH.")]),
            ("a letter added in italics", '<v/><span class="vn">2</span> grandes, <i>Daleth.</i> Elles',
             [(1, "words", 0, "Daleth.")]),
            ("the verse after", '<v/><span class="vn">1</span> x <v/><h3>Beth.</h3>\n<p><span class="vn">2</span>',
             [(2, "ahead", 3, "Beth.")]),
            ("no letter", '<v/><h3>Psaumes - Livre Premier (1-41)</h3>\n<p><span class="cn">1</span> Heureux '
             '<i>sont</i> ceux, SAINTETÉ À YAHWEH. HE said', []),
            ("a letter in a note", '<v/><span class="vn">2</span> Dieu<span class="nn">a</span><span class="note">'
             'Hébr. BETH.</span> y', []),
        ]
        for name, html, expected in cases:
            with self.subTest(name):
                self.assertEqual(self.stanza_letters(html), expected)

    # The acrostic poems of the Crampon and the Martin, as each sets them:
    # (version, chapter file) -> (how many stanzas its letters mark, the
    # letters that stay among a verse's words, the verses whose letter stands
    # in the verse after the psalm's title). Each other letter heads its
    # stanza's first verse, ahead of its number. The Crampon's letters are
    # headings that open no section (h4), the Martin's its section titles
    # (h3). A stanza that begins inside a verse's sentence keeps its letter
    # there: the half verses of Psalms 111 and 112, the Vav of Psalms 25.5
    # and 34.6 in the Crampon (the Martin sets "He. Vau." at the verse's
    # head). The Crampon's Psalm 25 has no Qoph, its Psalm 37 no Ain (the
    # source sets none at 37.28), and Psalm 145 no Nun in either edition, as
    # in the Hebrew text; the Martin numbers Psalm 25.18 and 19 both Res, and
    # ends Psalms 25 and 34 on a further Pe.
    ACROSTICS = {
        ("CRA", "PSA/025.html"): (21, [(5, "VAV.")], [1]),
        ("CRA", "PSA/034.html"): (22, [(6, "VAV.")], []),
        ("CRA", "PSA/037.html"): (21, [], [1]),
        ("CRA", "PSA/111.html"): (22, [(1, "BETH."), (2, "DALETH."), (3, "VAV."), (4, "HETH."), (5, "YOD."),
                                       (6, "LAMED."), (7, "NUN."), (8, "AÏN."), (9, "TSADÉ."), (9, "QOPH."),
                                       (10, "SCHIN."), (10, "THAV.")], [1]),
        ("CRA", "PSA/112.html"): (22, [(1, "BETH."), (2, "DALETH."), (3, "VAV."), (4, "HETH."), (5, "YOD."),
                                       (6, "LAMED."), (7, "NUN."), (8, "AÏN."), (9, "TSADÉ."), (9, "QOPH."),
                                       (10, "SCHIN."), (10, "THAV.")], [1]),
        ("CRA", "PSA/119.html"): (22, [], []),
        ("CRA", "PSA/145.html"): (21, [], [1]),
        ("CRA", "PRO/031.html"): (22, [], []),
        ("CRA", "LAM/001.html"): (22, [], []),
        ("CRA", "LAM/002.html"): (22, [], []),
        ("CRA", "LAM/003.html"): (22, [], []),
        ("CRA", "LAM/004.html"): (22, [], []),
        ("MAR", "PSA/025.html"): (22, [], [1]),
        ("MAR", "PSA/034.html"): (22, [], []),
        ("MAR", "PSA/037.html"): (22, [], []),
        ("MAR", "PSA/111.html"): (22, [(1, "Beth."), (2, "Daleth."), (3, "Vau."), (4, "Heth."), (5, "Jod."),
                                       (6, "Lamed."), (7, "Nun."), (8, "Hajin."), (9, "Tsade."), (9, "Koph."),
                                       (10, "Scin."), (10, "Thau.")], [1]),
        ("MAR", "PSA/112.html"): (22, [(1, "Beth."), (2, "Daleth."), (3, "Vau."), (4, "Heth."), (5, "Jod."),
                                       (6, "Lamed."), (7, "Nun."), (8, "Hajin."), (9, "Tsade."), (9, "Koph."),
                                       (10, "Sein."), (10, "Thau.")], [1]),
        ("MAR", "PSA/119.html"): (22, [], []),
        ("MAR", "PSA/145.html"): (21, [], [1]),
        ("MAR", "PRO/031.html"): (22, [], []),
        ("MAR", "LAM/001.html"): (22, [], []),
        ("MAR", "LAM/002.html"): (22, [], []),
        ("MAR", "LAM/003.html"): (22, [], []),
        ("MAR", "LAM/004.html"): (22, [], []),
    }
    STANZA_LEVELS = {"CRA": 4, "MAR": 3}
    # The Martin's letters of Proverbs 31 open no section: the chapter's
    # summary names the praise they divide.
    STANZA_LEVELS_OF_A_CHAPTER = {("MAR", "PRO/031.html"): 4}

    def test_every_acrostic_has_its_letters(self):
        """Every acrostic poem of the Crampon and the Martin has the letters
        of its stanzas where the edition sets them, and no other chapter has
        any: a heading ahead of the first verse of its stanza, where the
        copies, the comparisons and the search keep it with that verse."""
        for abbreviation, name, html in self.chapters(("CRA", "MAR")):
            letters = self.stanza_letters(html)
            if (abbreviation, name) not in self.ACROSTICS:
                with self.subTest(version=abbreviation, file=name):
                    self.assertEqual(letters, [])
                continue
            count, among_words, after_the_title = self.ACROSTICS[(abbreviation, name)]
            with self.subTest(version=abbreviation, file=name):
                self.assertEqual(len(letters), count, letters)
                self.assertEqual([(v, letter) for v, where, _, letter in letters if where == "words"], among_words)
                self.assertEqual([v for v, where, _, _ in letters if where == "inside"], after_the_title)
                self.assertEqual({level for _, where, level, _ in letters if where != "words"},
                                 {self.STANZA_LEVELS_OF_A_CHAPTER.get((abbreviation, name),
                                                                      self.STANZA_LEVELS[abbreviation])})
        if "CRA" in BUILT:
            html = read(os.path.join(MODULES, "CRA", "LAM", "002.html"))
            # Sin heads verse 21; the priest and the prophet slain end verse 20.
            self.assertTrue(verse(html, 20).strip().endswith("le prêtre et le prophète\u202f!"), verse(html, 20))
            self.assertTrue(spaced(verse(html, 21)).startswith("SIN. Ils sont couchés"), verse(html, 21))
            html = read(os.path.join(MODULES, "CRA", "PSA", "037.html"))
            self.assertEqual(spaced(verse(html, 1)), "De David. ALEPH. Ne t’irrite pas au sujet des méchants, "
                                                     "ne porte pas envie à ceux qui font le mal.")

    # The print's own numbering left as words: a number in brackets, the next
    # verse's number ahead of the words it begins, or a verse's own number
    # with the letter of its part ("2b").
    PRINT_NUMBER = re.compile(r"\[\s*(\d+)\s*\]|(?<![\w.,:;/\u2013-])(?<!\d )(?<!\d\u00a0)(?<!\d\u202f)(\d+)([ab]?)"
                              r"(?=[\s\u00a0\u202f]+[A-ZÀ-ÖØ-Þ«“\"])")
    # The verse number spans and the headings are the page's, not the print's.
    NOT_WORDS = re.compile(r'<span class="[vc]n">[^<]*</span>|<h(\d)\b[^>]*>.*?</h\1>', re.S)

    @classmethod
    def print_numbers(cls, html):
        """(verse, what) of each number of the print that a chapter holds
        among the words of a verse, its notes left out."""
        found = []
        for number, part in enumerate(html.split("<v/>")[1:], 1):
            text = plain(cls.NOT_WORDS.sub(" ", NOTES.sub(" ", part)))
            for m in cls.PRINT_NUMBER.finditer(text):
                if m.group(1) or int(m.group(2)) == number + 1 or (m.group(3) and int(m.group(2)) == number):
                    found.append((number, m.group(0)))
        return found

    def test_the_print_s_numbers(self):
        cases = [
            ("a number in brackets", '<v/><span class="vn">73</span> notre père, [74] De nous accorder que,',
             [(1, "[74]")]),
            ("the next verse's number", '<v/><span class="vn">1</span> Qui fit le ciel. 2 Et la terre', [(1, "2")]),
            ("the part of a verse", '<v/><span class="vn">1</span> des amis.</p>\n<p>1b C’est ce qu’il faut',
             [(1, "1b")]),
            # Counts are no verse numbers.
            ("a count", '<v/><span class="vn">1</span> il eut 2 villes', []),
            ("a count in thousands", '<v/><v/><span class="vn">2</span> la septième année, 3 003 Juifs', []),
            ("another number before a name", '<v/><span class="vn">1</span> les lévites, 220 Néthiniens', []),
            ("a number in a note", '<v/><span class="vn">1</span> père,<span class="nn">a</span>'
             '<span class="note">[2] Vulg.</span> De nous', []),
            ("a number in a heading", '<v/><h2>2 Chronique</h2>\n<p><span class="cn">1</span> Or', []),
            ("the verse's number", '<v/><span class="vn">1</span> Or', []),
        ]
        for name, html, expected in cases:
            with self.subTest(name):
                self.assertEqual(self.print_numbers(html), expected)

    # The numbers of the print that the Bibles keep among their words: the
    # Crampon's mark of the second part of 1 Timothy 6.2, a paragraph of
    # that verse, which every edition divides there too.
    PRINT_NUMBERS_KEPT = {("CRA", "1TI/006.html"): [(2, "2b")]}
    # And the Crampon's numbers of Esther 10.4-13, verses that the program's
    # numbering joins to 10.3, each ahead of its words.
    PRINT_NUMBERS_KEPT[("CRA", "EST/010.html")] = [(3, "[%d]" % v) for v in range(4, 14)]

    def test_no_number_of_the_print_among_the_words(self):
        """No verse of the six Bibles holds the print's number of a verse
        among its words, where the verse the number names begins elsewhere
        than its marker: the Crampon's Luke 1.74 and 75 begin at the print's
        "[74]" and "[75]"."""
        for abbreviation, name, html in self.chapters(BIBLES):
            with self.subTest(version=abbreviation, file=name):
                self.assertEqual(self.print_numbers(html), self.PRINT_NUMBERS_KEPT.get((abbreviation, name), []))
        if "CRA" in BUILT:
            html = read(os.path.join(MODULES, "CRA", "LUK", "001.html"))
            self.assertEqual([spaced(verse(html, v)) for v in (73, 74, 75)],
                             ["Selon le serment qu’il fit à Abraham, notre père,",
                              "De nous accorder que, sans crainte, Affranchis du pouvoir de nos ennemis,",
                              "Nous le servions, avec une sainteté et une justice Dignes de ses regards, tous "
                              "les jours de notre vie."])

    # ---------------------------------------- headings among the words

    # What a heading of the print or the editor's words on the text hold,
    # which no verse's words do: a part's number and its dash ("III —",
    # "II. —"), a pointer to a fragment ("fragment IV"), a reference of the
    # editor's in parentheses ("(Est 11, 2-12, 6)"), the words on the text
    # and its versions ("Ici finit le texte hébreu", "version grecque",
    # "livres hébreux", "l’édition de Théodotion").
    HEADING_AMONG_WORDS = re.compile(
        r"(?<![\w’'])[IVX]+\.?[\s\u00a0\u202f]+—"
        r"|(?<![\w’'])fragments?\s+[IVX]+\b"
        r"|\((?:Est|Dan|Dn|Tb|Tob|Jdt|Jt|Sg|Sag|Si|Sir|Ba|Bar|[12] ?M)\w*\.?[\s\u00a0]\d+,[\s\u00a0]?\d+"
        r"|(?i:texte hébreu|dans l[’']hébreu|livres hébreux|version grecque|édition de Théodotion|ici finit)")

    @classmethod
    def headings_among_words(cls, html):
        """(verse, what) of each sign of a heading or of the editor's words
        that a chapter holds among the words of a verse (0: ahead of its
        first marker), its headings and notes left out."""
        found = []
        for number, part in enumerate(html.split("<v/>")):
            text = plain(cls.NOT_WORDS.sub(" ", NOTES.sub(" ", part)))
            found += [(number, m.group(0)) for m in cls.HEADING_AMONG_WORDS.finditer(text)]
        return found

    def test_the_headings_among_the_words(self):
        cases = [
            ("a fragment's heading after a verse's words",
             '<v/><span class="vn">1</span> à Jérusalem.</p>\n<p>III\u00a0— Songe de Mardochée. (<a class="ref" '
             'href="r.php?v=CRA&r=EST11.2-12.6">Est 11, 2-12, 6</a>) Prologue.</p>',
             [(1, "III\u00a0—"), (1, "(Est 11, 2")]),
            ("in the verse's own paragraph", '<v/><span class="vn">19</span> de mon angoisse ! » VI — Exhortation '
             '(Est 15, 1-3.) A lire après Est 4, 8.', [(1, "VI —"), (1, "(Est 15, 1")]),
            ("a part's number with its point", "<v/>parlé. II. — RECUEILS", [(1, "II. —")]),
            ("the editor's words on the text", "<v/>sa race. Ici finit le texte hébreu<v/>Ce qui suit, je ne l’ai "
             "pas trouvé dans les livres hébreux.<v/>ne se trouve pas dans l’hébreu ; sur l’édition de Théodotion.",
             [(1, "Ici finit"), (1, "texte hébreu"), (2, "livres hébreux"), (3, "dans l’hébreu"),
              (3, "édition de Théodotion")]),
            ("a pointer to a fragment", "<v/>leurs biens. Voir le texte de l’édit, fragment IV, chapitre Est 13, 1-7",
             [(1, "fragment IV")]),
            ("words ahead of a chapter's first verse", "<p>Voir un autre récit, fragment VII, Est 15, 4-19 <v/>"
             '<span class="cn">5</span> Le troisième jour', [(0, "fragment VII")]),
            # The same words as headings, in a note, or meant in a verse.
            ("headings", "<v/><h4>Ici finit le texte hébreu</h4>\n<h3>I — Conclusion (Est 10, 4-13)</h3>\n"
             '<p><span class="vn">3</span> [4] Alors', []),
            ("a note", '<v/>vers Dieu<span class="nn">a</span><span class="note">Le texte hébreu porte… (Est 1, 2)'
             "</span>.", []),
            ("the editor's words that close a passage, a note of the verse",
             '<v/><span class="vn">90</span> à jamais.</p>\n<p class="note">Le morceau qui se termine ici ne se '
             "trouve pas dans l’hébreu ; la traduction est faite sur l’édition de Théodotion.</p>\n<v/><p>", []),
            ("dashes among a verse's words", "<v/>C’était au temps d’Assuérus, — de cet Assuérus qui régna, — et "
             "Louis XIV", []),
            ("a name and a king's number", "<v/>David, fils d’Isaï — et Artaxerxès I, roi", []),
        ]
        for name, html, expected in cases:
            with self.subTest(name):
                self.assertEqual(self.headings_among_words(html), expected)

    def test_no_heading_among_the_words_of_the_french_bibles(self):
        """No verse of the three French Bibles holds a heading of the print
        or the editor's words on the text among its words: the Crampon's
        deuterocanonical parts (Esther's Greek fragments, the song of the
        three young men, Susanna, Bel and the books of its deuterocanon)
        have theirs as headings, as the Martin and the Darby, which hold
        none of these parts, have all theirs."""
        for abbreviation, name, html in self.chapters(FRENCH):
            with self.subTest(version=abbreviation, file=name):
                self.assertEqual(self.headings_among_words(html), [])

    def test_the_crampon_s_esther(self):
        """The Crampon's Greek fragments of Esther, each under its heading at
        the verse it heads; the edition's 10.4-13, which the program's three
        verses of Esther 10 leave in 10.3, each with its number; no verse
        ending on the next fragment's heading, whose link leads to the verse
        it names."""
        if "CRA" not in BUILT:
            self.skipTest("the Crampon is not built")
        headings = {}
        for chapter in range(10, 17):
            html = read(os.path.join(MODULES, "CRA", "EST", "%03d.html" % chapter))
            for number, part in enumerate(html.split("<v/>")[1:], 1):
                at = VERSE_NUMBER.search(part).start()
                for h in ANY_HEADING.finditer(part):
                    headings.setdefault((chapter, number), []).append(
                        (int(h.group(1)), "ahead" if h.start() < at else "inside", spaced(plain(h.group(2)))[:24]))
        self.assertEqual(headings, {
            (10, 3): [(4, "inside", "Ici finit le texte hébre"), (3, "inside", "Fragments complémentaire"),
                      (3, "inside", "I — Conclusion du livre ")],
            (11, 1): [(3, "ahead", "II — Apostille de la ver")],
            (11, 2): [(3, "ahead", "III — Songe de Mardochée")],
            (13, 1): [(3, "ahead", "IV — Édit d’Assuérus en ")],
            (13, 8): [(3, "ahead", "V — Prières d’Esther et ")],
            (15, 1): [(3, "ahead", "VI — Exhortation de Mard")],
            (15, 4): [(3, "ahead", "VII — Esther chez le roi")],
            (16, 1): [(3, "ahead", "VIII — Édit d’Assuérus e")]})
        html = read(os.path.join(MODULES, "CRA", "EST", "010.html"))
        words = spaced(plain(ANY_HEADING.sub(" ", NOTES.sub(" ", html.split("<v/>")[3]))))
        self.assertTrue(words.startswith("Car le Juif Mardochée"), words)
        self.assertEqual(re.findall(r"\[(\d+)\]", words), [str(v) for v in range(4, 14)])
        self.assertIn("race. [4] Alors Mardochée dit", words)
        self.assertTrue(words.endswith("[13] Et ces jours du mois d’Adar, le quatorzième et le quinzième de ce mois, "
                                       "seront célébrés par eux en assemblée, avec joie et allégresse devant Dieu, "
                                       "durant les générations, à perpétuité, dans Israël, son peuple. »"), words)
        self.assertIn('<a class="ref" href="r.php?v=CRA&r=EST10.3">Est 10, 4-13</a>', html)
        for chapter, number, end in ((11, 1, "résidant à Jérusalem."), (14, 19, "de mon angoisse\u202f!\u202f»"),
                                     (15, 3, "de la mort\u202f!\u202f»"), (12, 6, "des deux eunuques du roi.")):
            html = read(os.path.join(MODULES, "CRA", "EST", "%03d.html" % chapter))
            self.assertTrue(verse(html, number).strip().endswith(end), verse(html, number))
        page = spaced(plain(read(os.path.join(MODULES, "CRA", "index.html"))))
        self.assertIn("où Esther 10.4-13 gardent entre crochets leur numéro dans l’édition", page)

    def test_the_web_s_glossary_is_in_no_verse(self):
        if "WEB" not in BUILT:
            self.skipTest("the WEB is not built")
        html = read(os.path.join(MODULES, "WEB", "REV", "022.html"))
        self.assertEqual(html.count("<v/>"), 21)
        self.assertEqual(spaced(verse(html, 21)), "The grace of the Lord Jesus Christ be with all the saints. Amen.")
        self.assertNotIn("Glossary", html)
        self.assertIn("le glossaire du module d’origine ne sont pas repris",
                      read(os.path.join(MODULES, "WEB", "index.html")))

    def test_no_digit_for_a_letter_in_the_bibles(self):
        for abbreviation, name, html in self.chapters(BIBLES):
            words = set(glued(plain(html)))
            with self.subTest(version=abbreviation, file=name):
                self.assertEqual(words - INTENDED.get((abbreviation, name), set()), set())

    def test_the_lone_elided_letters(self):
        cases = [
            ("fils d Abiël, fils", ["d Abiël"]),
            ("que j ai faits, qui n ont point", ["j ai", "n ont"]),
            ("Qu y a-t-il ? comme s il", ["Qu y", "s il"]),
            ("jusqu à ce que", ["jusqu à"]),
            ("tous : qu ’il soit crucifié ! il n ’y a", ["qu ’il", "n ’y"]),
            # Markup inside the text does not hide the lost apostrophe.
            ("un peu d <i>eau</i>", ["d eau"]),
            # Elisions kept, and single letters that are words or mean a letter.
            ("d’Abiël, qu’il, l’Eternel, aujourd’hui, a-t-il, est-ce", []),
            ("Il y a, à Dan ; ô Eternel", []),
            ("env. 393 l (ou 220 l). de fin, tel(s) par", []),
            ("Artaxerxès I, dit ; fragment V, Est 13", []),
            ("Voir v. 4 et s. ; c.-à-d. : d’", []),
        ]
        for html, expected in cases:
            with self.subTest(html):
                self.assertEqual(lone_elided(plain(html)), expected)

    def test_the_singular_before_a_plural_verb(self):
        cases = [
            ("Surpris et étonnés, il disaient :", ["il disaient"]),
            ("Il lui répondirent ; et il les firent", ["Il lui répondirent", "il les firent"]),
            ("mais il n’y réussirent pas, il s’assirent", ["il n’y réussirent", "il s’assirent"]),
            ("jusqu’à ce qu’il vinrent ; il ont dit qu’il feront", ["il vinrent", "il ont", "il feront"]),
            # Markup inside the sentence does not hide it.
            ("et il <i>la</i> répandirent", ["il la répandirent"]),
            # The plural, the singular, and words that only end so.
            ("ils disaient ; il disait ; il répondit ; qu’ils dirent ; il vint", []),
            ("a-t-il paru ? Il y avait ; il parle aux rois qui vivaient ; il confond", []),
            ("il fit ce qu’ils voulaient ; il leur dit", []),
        ]
        for text, expected in cases:
            with self.subTest(text):
                self.assertEqual(singular_before_plural(plain(text)), expected)

    def test_no_singular_before_a_plural_verb_in_the_french_bibles(self):
        for abbreviation, name, html in self.chapters(FRENCH):
            with self.subTest(version=abbreviation, file=name):
                self.assertEqual(singular_before_plural(plain(html)), [])

    def test_the_paragraphs_of_punctuation_only(self):
        cases = [
            ("<p>*</p>\n<h3>Jésus-Christ guérit</h3>", ["*"]),
            ("<p>Amen !<br/>* * *</p>", ["* * *"]),
            ("<h3>—</h3>", ["—"]),
            # A verse left empty, a mark in a note's text, a number between dashes, no text.
            ('<p><v/><span class="vn">3</span> </p>', []),
            ('<p>« Va ! » <span class="nn">a</span><span class="note">ou : *</span></p>', []),
            ("<p>— 2 —</p><p></p>", []),
        ]
        for html, expected in cases:
            with self.subTest(html):
                self.assertEqual(punctuation_only(html), expected)

    def test_no_lone_elided_letter_nor_stray_mark_in_the_french_bibles(self):
        for abbreviation, name, html in self.chapters(FRENCH):
            with self.subTest(version=abbreviation, file=name):
                self.assertEqual(lone_elided(plain(html)), [])
                self.assertEqual(punctuation_only(html), [])

    def test_the_marks_of_a_scan(self):
        marks = {name: look for name, look, _ in MARKS_OF_A_SCAN}
        cases = [
            ("a blank after a hyphen", "notre Seigneur Jésus- Christ, c’est-à- <i>dire</i>", ["s- C", "à- d"]),
            ("a blank after a hyphen", "Jésus-Christ, vis-à-vis, Israël - et Juda, 1-\n2", []),
            ("a blank inside parentheses", "( je parle en homme.) (car ceci ) (si je mens ; )", ["( ", " )", " )"]),
            ("a blank inside parentheses", "(je parle en homme.) Dieu (ou : prince), le ton", []),
            ("a blank after an elision", "d’ <i>aucun</i> homme, tu m’ as, qu' Isaac",
             ["d’ a", "m’ a", "u' I"]),
            ("a blank after an elision", "l’homme, aujourd’hui, les pères’ 3", []),
            # A Strong link's blank is a blank of the text.
            ("a blank after an elision",
             'qu’<a class="glossaire" href="h.php?c=STR&f=G3361"> </a>un seul', ["u’ u"]),
            ("a blank inside parentheses",
             '(<a class="glossaire" href="h.php?c=STR&f=G3303"> </a><a class="glossaire" '
             'href="h.php?c=STR&f=G3778">celui-ci</a>', ["( "]),
            ("a blank after an elision",
             'qu<a class="glossaire" href="h.php?c=STR&f=G3361">’</a>un seul', []),
            ("a blank before a comma, a period or a bracket",
             'spacieux<a class="glossaire" href="h.php?c=STR&f=H3027"> </a>, et [dit ] : pierre dessus ). Fin .',
             [" ,", " ]", " )", " ."]),
            ("a blank before a comma, a period or a bracket",
             'spacieux<a class="glossaire" href="h.php?c=STR&f=H3027">,</a> et, Akhi … fut, voici, ... les épines',
             []),
            ("a blank before a hyphen",
             'Buvez<a class="glossaire" href="h.php?c=STR&f=G1537"> </a>-en, La vingt -troisième', ["z -e", "t -t"]),
            ("a blank before a hyphen", "Buvez-en, Israël - et Juda, 12 -15", []),
            ("a Strong link that holds nothing",
             'que<a class="glossaire" href="h.php?c=STR&f=G3361"></a><a class="glossaire" '
             'href="h.php?c=STR&f=G1520"> </a>celui-là, <a href="h.php?c=STR&f=G1"></a>',
             ['<a class="glossaire" href="h.php?c=STR&f=G3361"></a>']),
            # Two blanks in a copy: after a verse number, beside a Strong link
            # on a blank, around markup; not across a line, nor where a note's
            # mark or bracket stands between them.
            ("two blanks in a row",
             '<p><v/><span class="vn">2</span>  Et la <a class="glossaire" href="h.php?c=STR&f=H3027"> </a> '
             'terre, <i>et </i> qui, point.\u202f\u202f; Tu</p>', ["  ", "   ", "  ", "\u202f\u202f"]),
            ("two blanks in a row",
             '<p><v/><span class="vn">2</span> Et la<a class="glossaire" href="h.php?c=STR&f=H3027"> </a>terre '
             '<br/> <v/><span class="vn">3</span> mot <span class="nn">a</span><span class="note">ou : x </span> '
             'fin.</p>\n<p> Et</p>', []),
            ("a star", "*La vingt-troisième année, (* La Vulgate ajoute : … *), *** Voir", ["*"] * 6),
            ("a star", "La vingt-troisième année, ✶Dieu, ✝Dieu", []),
            ("a blank that breaks before ; : ! ? or »",
             "« Va ; où ? dit-il : Amen ! » ou\u00a0: x", [" ;", " ?", " :", " !", " »", "\u00a0:"]),
            ("a blank that breaks before ; : ! ? or »",
             "«\u202fVa\u202f; où\u202f? dit-il\u202f: Amen\u202f!\u202f» Jean 3:16, Amen!", []),
            ("a blank that breaks after «", "dit : « Va, «\u00a0Va, «\u202fVa", ["« ", "«\u00a0"]),
            ("a no-break space other than the narrow one", "Va\u00a0; Va&nbsp;; Va\u202f;", ["\u00a0", "&nbsp;"]),
            ("no space before ; : ! ?", "perdition; et disant: où ? Amen!", ["n;", "t:", "n!"]),
            ("no space before ; : ! ?", "perdition ; et disant : où ? Jean 3:16, &lt;A&gt;", []),
            ("an apostrophe without its letter", "l’Ange de ’Eternel, de ’Huziël", ["’", "’"]),
            ("an apostrophe without its letter", "l’Ange de l’Eternel, « va ’ »", []),
            ("a capital inside a word", "qu’ils mArchent, le Livre deJosué, ApÔtre", ["mA", "eJ", "pÔ"]),
            ("a capital inside a word", "LeDieu", ["eD"]),
            ("a capital inside a word", "l’Eternel, Jésus-Christ, DIEU, Saint-Esprit", []),
            ("a sign that French does not write",
             "vers l’µOrient, jusqu’à Necò, Jésus\x96Christ, ;¨ô, et +vous", ["µ", "ò", "\x96", "¨", "+"]),
            ("a sign that French does not write",
             "Œuvre, cœur, Noël, çà, Ÿ, 7½, ✶Dieu, “x”, [Amen !], {de}\n", []),
            ("an added word glued to another", "Et <i>Elisée</i>regarda, Le<i>Dieu</i> Fort", ["e</i>r", "e<i>D"]),
            ("an added word glued to another", "Et <i>Elisée</i> regarda, l’<i>Ange</i>, Jésus-<i>Christ</i>", []),
            ("brackets", "leurs [sectes] de perdition", ["[", "]"]),
            ("brackets", "leurs <i>sectes</i> de perdition", []),
            ("a blank before a comma or a period",
             "hospitalier , propre ; pour prier . <i>Roi</i> , et ; à Juda\xa0, oracle", ["r ,", "r .", "i ,", "a\xa0,"]),
            ("a blank before a comma or a period", "Et voici, ... les épines ; Partez..., car ; 7 000, 12.", []),
            # A note's mark and text between a word and its sign are no blank.
            ("a blank before a comma or a period",
             'vide<span class="nn">a</span><span class="note">le vide<i>.</i></span>, et', []),
            ("no blank after a sign",
             "prison ;ainsi, condamnation,mais, Ecoute,ô, Eternel !ouvre, disait :Je, que.je, PHÉ.Il",
             [";a", ",m", ",ô", "!o", ":J", ".j", ".I"]),
            ("no blank after a sign", "Jean 3:16, l’A.T., c.-à-d. : ceci ; <i>x</i>, 1,5", []),
            ("two signs for one", "satan, ; car ; gauche,; et ; parvis ;: car ; Dan,, qui ; Jérémie,.",
             [", ;", ",;", ";:", ",,", ",."]),
            ("two signs for one", "viens. ; que ; faites.; je ; la paix ? ; passe ; Ha ! Ha !, sur",
             [". ;", ".;", "? ;", "!,"]),
            ("two signs for one", "etc., de veiller ; bâtis..., si ; su ;... alors ; <i>Amen</i> ! Et ; litt. : le", []),
            ("two signs for one", 'paix ?<span class="nn">b</span><span class="note">ou : la paix.</span> ; passe',
             ["? ;"]),
            ("a hyphen parted from its word", "écoutez -moi ; le fera t-il, et", ["z -m", "a t-il"]),
            ("a hyphen parted from its word", "écoutez-moi ; le fera-t-il ; Israël - et Juda ; 12 -15", []),
        ]
        for name, html, expected in cases:
            with self.subTest(name=name, html=html):
                self.assertEqual(marks[name](html), expected)

    def test_no_mark_of_a_scan_in_the_french_bibles(self):
        for abbreviation, name, html in self.chapters(FRENCH):
            for mark, look, versions in MARKS_OF_A_SCAN:
                if abbreviation in versions:
                    with self.subTest(version=abbreviation, file=name, mark=mark):
                        self.assertEqual(look(html), MEANT.get((abbreviation, name, mark), []))

    def test_the_words_cut_by_a_hyphen(self):
        whole = {"ensemble": 169, "bienheureux": 78, "sitôt": 43, "cachet": 14, "ton": 2202, "avis": 38,
                 "contretemps": 1, "béthel": 0}
        joined = {("bien", "heureux"): 4, ("contre", "temps"): 2, ("si", "tôt"): 3}
        cases = [
            ("quand nous irons en-semble reposer", ["en-semble"]),
            ("Ô que bien-heureux sont ; Si-tôt qu’Esaü", ["bien-heureux", "si-tôt"]),
            # Compounds, which the edition writes with their hyphen.
            ("c’est-à-dire, peut-être, Jésus-Christ, chauve-souris, vis-à-vis", []),
            # The euphonic t, a name, a compound written so as often as whole.
            ("se cache-t-il ? dit-on ; Béth-el ; à contre-temps", []),
        ]
        for text, expected in cases:
            with self.subTest(text):
                self.assertEqual(cut_by_a_hyphen(text, whole, joined), expected)
        self.assertEqual(words_and_pairs(["Ensemble, ensemble ; en-semble, vis-à-vis : bien-heureux", "ensemble"]),
                         ({"ensemble": 2}, {("en", "semble"): 1, ("vis", "à"): 1, ("à", "vis"): 1,
                                            ("bien", "heureux"): 1}))

    def test_no_word_cut_by_a_hyphen_in_the_french_bibles(self):
        """The pairs joined by a hyphen that each French Bible writes as one
        word elsewhere, counted over its own chapters."""
        for abbreviation in FRENCH:
            if abbreviation not in BUILT:
                continue
            texts = [(name, words_of(html)) for _, name, html in self.chapters((abbreviation,))]
            whole, joined = words_and_pairs(text for _, text in texts)
            for name, text in texts:
                with self.subTest(version=abbreviation, file=name):
                    self.assertEqual(cut_by_a_hyphen(text, whole, joined), [])
    def test_the_pairing_of_quotation_marks(self):
        # (name, the chapter's html, the quotations open at its start, faults, the marks open at its end)
        cases = [
            ("paired", "<p>Il dit : « Que la lumière soit ! » et elle fut.</p>", [], [], []),
            ("inside another", "<p>« Il a dit : “Allons”, — et il alla. »</p>", [], [], []),
            ("the Darby's title, a quotation in it", "<p>au titre : “Du buisson : « Moi, je suis »”.</p>", [], [],
             []),
            ("opened again at each paragraph",
             '<p>« Voici les lois.</p>\n<p><v/><span class="vn">2</span> « Tu feras ceci. »</p>', [], [], []),
            ("a paragraph of it that is not opened again", "<p>« Voici les lois.</p>\n<p>Tu feras ceci. »</p>", [],
             [], []),
            ("opened again inside one inside another", "<p>« Il publia : “Voici.</p>\n<p>« Car il a vaincu.” »</p>",
             [], [], []),
            ("after the letter of a stanza", "<p>« O vous tous ! NUN.</p>\n<p>NUN. « D’en haut il a lancé. »</p>",
             [], [], []),
            ("run on from the chapter before", "<p>« Tu feras ceci. »</p>", ["«"], [], []),
            ("run on into the next chapter", "<p>Il dit : « Voici les lois.</p>", [], [], ["«"]),
            ("« again in the middle of a paragraph", "<p>« Voici. « Et encore. »</p>", [], [], ["«"]),
            ("a closing mark with none open", "<p>Et il mangea. » Puis il but.</p>", [], ["» closing nothing: Et il"
                                                                                          " mangea. »"], []),
            ("the marks crossed", "<p>« Il dit : “Va. » Et il alla.”</p>", [],
             ["» closing “: « Il dit : “Va. »", "” closing «: it : “Va. » Et il alla.”"], []),
            ("a heading pairs up alone", "<h3>« Le cantique</h3>\n<p>Il chanta. »</p>", [],
             ["« not closed: « Le cantique", "» closing nothing: Il chanta. »"], []),
            ("a note too", '<p>Il dit<span class="nn">a</span><span class="note">ou : « mangeons…</span> : '
                           '« Mangeons ! »</p>', [], ["« not closed: « mangeons…"], []),
            ("a verse number is no word", '<p><v/><span class="vn">3</span> « Car. »</p>', ["«"], [], []),
        ]
        for name, html, running, faults, left in cases:
            with self.subTest(name):
                found, stack = unpaired_guillemets(html, [(mark, "") for mark in running])
                self.assertEqual(found, faults)
                self.assertEqual([mark for mark, _ in stack], left)

    def test_the_quotation_marks_of_every_chapter_pair_up(self):
        over = {(version, sm.CODE_OF_SWORD_NAME[book], chapter)
                for version, book, first, last in qm.QUOTATIONS_OVER_CHAPTERS for chapter in range(first, last)}
        open_marks, book = [], None
        for abbreviation, name, html in self.chapters(FRENCH):
            code, chapter = name.split("/")[0], int(name.split("/")[1][:3])
            if (abbreviation, code) != book:
                open_marks, book = [], (abbreviation, code)
            faults, open_marks = unpaired_guillemets(html, open_marks)
            left = [mark for mark, _ in open_marks]
            if (abbreviation, code, chapter) not in over:
                open_marks = []
            with self.subTest(version=abbreviation, file=name):
                self.assertEqual(faults, MEANT_UNPAIRED.get((abbreviation, name), []))
                if (abbreviation, code, chapter) in over:
                    self.assertTrue(left, "no quotation runs on into the next chapter")
                else:
                    self.assertEqual(left, [])

    def test_the_corrections_stand_at_their_places(self):
        for version, key, wrong, right in sm.SCAN_FAULTS:
            if version not in BUILT:
                continue
            with self.subTest(version=version, key=key):
                m, found, where = sm.KEY.match(key), None, None
                if m:
                    code, chapter, number = sm.CODE_OF_SWORD_NAME[m.group(1)], int(m.group(2)), int(m.group(3))
                    if chapter == 0:
                        # The book's heading, ahead of its first verse's text.
                        chapter, number = 1, 1
                    elif version in BIBLES:
                        chapter, number = renumbered(version, m.group(1), chapter, number)
                        code, chapter, number = placed(version, code, chapter, number)
                        # What stands ahead of a chapter belongs to its first verse.
                        number = max(number, 1)
                    else:
                        # A commentary's entry stands at the verse it comments.
                        code, chapter, number = placed(version, code, chapter, number)
                    path = os.path.join(MODULES, version, code, "%03d.html" % chapter)
                    html = read(path)
                    if version not in BIBLES:
                        # An entry keyed at the verse of another chapter
                        # goes there, whole or its last notes.
                        for _, source_key, _, target, _ in (r for r in sm.NOTES_KEYED_A_VERSE_AWAY if r[0] == version):
                            t = sm.KEY.match(target)
                            there = placed(version, sm.CODE_OF_SWORD_NAME[t.group(1)], int(t.group(2)), int(t.group(3)))
                            if source_key == key and there[:2] != (code, chapter):
                                html += read(os.path.join(MODULES, version, there[0], "%03d.html" % there[1]))
                    text = verse(html, number) if version in BIBLES else plain(html)
                    where = html.split("<v/>")[number] if version in BIBLES else html
                    rows = sm.renumbering_rows(version).get((m.group(1), int(m.group(2))), []) \
                        if version in BIBLES else []
                    for kind, first, last, what in rows:
                        if kind == "divide" and what and first <= int(m.group(3)) \
                                and (last[0] > int(m.group(2)) or int(m.group(3)) <= last[1]):
                            # A division that sets the row's words a verse on
                            # ("il régnera éternellement" of the Crampon's
                            # Luke 1.32, which opens 1.33): the verses it
                            # makes.
                            found = " ".join(verse(html, n) for n in range(number, number + len(what) + 1))
                    following = os.path.join(MODULES, version, code, "%03d.html" % (chapter + 1))
                    if version in BIBLES and number == html.count("<v/>") and os.path.exists(following):
                        # A heading after a chapter's last words heads the next chapter.
                        found = text + " " + verse(read(following), 1)
                else:
                    where = read(os.path.join(MODULES, version, sm.entry_path(key)))
                    text = plain(where)
                if plain(ATTRIBUTE_OF_A_LINK.sub("", wrong)) == plain(ATTRIBUTE_OF_A_LINK.sub("", right)):
                    # A row that mends what the words link to, not the words:
                    # the references and Strong numbers of its right text are
                    # links of the entry (the verse), those only its wrong
                    # text had are none.
                    links = set(re.findall(r'href="(?:r\.php\?v=\w+&r|h\.php\?c=STR&f)=([^"]*)"', where))
                    # Read in the module's own numbering, as the build reads them.
                    numbering = sm.module_versification(version, sm.read_model(MODEL))
                    rows = {t: {sm.osis_reference(r, numbering) for r in re.findall(r'osisRef="([^"]*)"', t)}
                            | {sm.strong_number(n) for n in re.findall(r'lemma="([^"]*)"', t)}
                            for t in (wrong, right)}
                    self.assertEqual(rows[right] - links, set())
                    # A wrong link that names its words is looked for on
                    # them: the verse may link the same place from others
                    # ("ainsi aussi, 13. 6" beside "Hébreux 1. 7 et 8. 2").
                    named = [(sm.osis_reference(r), w) for r, w in re.findall(r'osisRef="([^"]*)">([^<]*)<', wrong)]
                    if named:
                        self.assertEqual([(r, w) for r, w in named if r not in rows[right] and re.search(
                            r'&r=%s">%s</a>' % (re.escape(r), re.escape(spaced(w))), where)], [])
                    else:
                        self.assertEqual((rows[wrong] - rows[right]) & links, set())
                    continue
                if (spaced(plain(wrong)) == spaced(plain(right))
                        and wrong.count('type="x-p"') > right.count('type="x-p"')):
                    # A row that mends where a paragraph breaks, not the
                    # words: its words stand in one paragraph.
                    blocks = [spaced(plain(b)) for b in re.findall(r"<p\b[^>]*>(.*?)</p>", where, re.S)]
                    self.assertTrue(any(spaced(plain(right)) in b for b in blocks),
                                    "%r is not in one paragraph" % plain(right))
                    continue
                # The texts are long (a psalm's whole commentary): only the words are shown.
                self.assertTrue(spaced(plain(right)) in spaced(found or text), "%r is missing" % plain(right))
                self.assertFalse(spaced(plain(wrong)) in spaced(text), "%r is still there" % plain(wrong))

    def test_the_quotation_rows_stand_at_their_places(self):
        def words(text):
            # The page writes an elision's apostrophe as the print does.
            return re.sub(r"[\s\u202f]+", " ", plain(text)).replace("'", "’")
        for version, key, exported, printed in qm.QUOTATION_ROWS:
            if version not in BUILT:
                continue
            with self.subTest(version=version, key=key):
                m = sm.KEY.match(key)
                code, chapter, number = sm.CODE_OF_SWORD_NAME[m.group(1)], int(m.group(2)), int(m.group(3))
                chapter, number = renumbered(version, m.group(1), chapter, number)
                code, chapter, number = placed(version, code, chapter, number)
                text = words(verse(read(os.path.join(MODULES, version, code, "%03d.html" % chapter)), number))
                self.assertIn(words(printed), text)

    def test_the_psalm_whose_two_first_verses_ran_together(self):
        if "MAR" not in BUILT:
            self.skipTest("the Martin is not built")
        html = read(os.path.join(MODULES, "MAR", "PSA", "102.html"))
        verses = [verse(html, v).strip() for v in range(1, 30)]
        self.assertTrue(verses[0].endswith("répandant sa plainte devant l’Eternel."), verses[0])
        self.assertEqual(verses[1], "Eternel\u202f! écoute ma prière, et que mon cri vienne jusqu’à toi.")
        self.assertTrue(verses[2].startswith("Ne cache point ta face arrière de moi"), verses[2])
        self.assertTrue(verses[27].startswith("Mais toi, tu es toujours le même"), verses[27])
        self.assertTrue(verses[28].startswith("Les enfants de tes serviteurs habiteront"), verses[28])
        self.assertEqual(len(html.split("<v/>")), 30)

    def test_the_verses_that_ran_together_begin_where_the_darby_begins_them(self):
        """Each verse parted again opens with the words its row gives, the
        Darby's verse of that number opening on some of them, and from there
        to the chapter's end the Martin's verses share far more of their first
        words with the Darby's verses of the same number than with those one
        verse on or one verse back, as they did when they ran one behind."""
        if "MAR" not in BUILT or "DBY" not in BUILT:
            self.skipTest("the Martin or the Darby is not built")
        model = sm.read_model(MODEL)
        for version, key, _, words in sm.VERSES_RUN_TOGETHER:
            if version != "MAR":
                continue
            with self.subTest(key=key):
                m = sm.KEY.match(key)
                code, chapter, first = sm.CODE_OF_SWORD_NAME[m.group(1)], int(m.group(2)), int(m.group(3)) + 1
                martin = read(os.path.join(MODULES, "MAR", code, "%03d.html" % chapter))
                darby = read(os.path.join(MODULES, "DBY", code, "%03d.html" % chapter))
                count = model[code][1][chapter - 1]
                self.assertEqual(len(martin.split("<v/>")) - 1, count)
                self.assertEqual(len(darby.split("<v/>")) - 1, count)
                self.assertTrue(verse(martin, first).strip().startswith(plain(words)), verse(martin, first))
                opening = set(first_words(martin, first))
                self.assertGreaterEqual(len(opening & set(first_words(darby, first))), 2,
                                        (verse(martin, first), verse(darby, first)))
                shared = [sum(len(set(first_words(martin, v)) & set(first_words(darby, v + shift)))
                              for v in range(first, count + 1)) for shift in (0, 1, -1)]
                self.assertGreater(shared[0], 2 * max(shared[1:]), shared)

    def test_the_rows_of_two_chapters(self):
        commandment = "Tu ne tueras point. "
        chapter = ['<v/><span class="vn">%d</span> %s' % (v, text) for v, text in enumerate(
            ["Au commencement Dieu créa les cieux", commandment, "Tu ne commettras point adultère.",
             "Tu ne déroberas point.", "Tu ne convoiteras point la femme de ton prochain.",
             "Telles sont les paroles de Yahweh sur la montagne."], 1)]
        cases = [
            ("the same verses", chapter, "======"),
            # Three commandments in one verse: it and the verses after it stand
            # ahead of their rows.
            ("joined", chapter[:1] + ["<v/> %sTu ne commettras point adultère. Tu ne déroberas point." % commandment]
             + chapter[4:], "=>>>"),
            ("a verse less", chapter[:1] + chapter[2:], "=>>>>"),
            ("a verse empty and one that shares no word", chapter[:3] + ['<v/><span class="vn">4</span> ',
                                                                       '<v/> Sammoth, d’Arori'] + chapter[5:],
             "===??="),
        ]
        others = wordings("".join(chapter))
        for name, verses, expected in cases:
            with self.subTest(name):
                self.assertEqual(rows(wordings("".join(verses)), others), expected)

    def renumbered_places(self, version):
        """(code, chapter, verse, words) of each verse that the data step
        made, in the program's numbering, with the words its row gives for its
        beginning ("" for a verse left empty)."""
        found = []
        for (name, chapter), chapter_rows in sm.renumbering_rows(version).items():
            code = sm.CODE_OF_SWORD_NAME[name]
            parted = collections.Counter()
            for kind, first, last, what in chapter_rows:
                where = renumbered(version, name, chapter, first)
                count = book_model()[code][1][where[0] - 1]

                def at(verse):
                    return (where[0], verse) if verse <= count else (where[0] + 1, verse - count)
                if kind == "part":
                    parted[first] += 1
                    found.append((code,) + at(where[1] + parted[first]) + (what[1],))
                elif kind == "lack":
                    found += [(code, where[0], where[1] - k, "") for k in range(1, what[0] + 1)]
                    found.append((code,) + where + (what[1],))
                else:
                    found += [(code,) + at(where[1] + k) + (sm.PRINTED_NUMBER.sub("", words),)
                              for k, words in enumerate(what, 1)]
        return found

    def renumbered_chapters(self, version):
        """(code, chapter) of each chapter whose verses a row of the data step
        sets at the program's numbers: the chapter of the row, the next one
        where a division runs on into it, and those of the verses it makes."""
        chapters = {(code, chapter) for code, chapter, _, _ in self.renumbered_places(version)}
        for (name, chapter), chapter_rows in sm.renumbering_rows(version).items():
            code = sm.CODE_OF_SWORD_NAME[name]
            chapters |= {(code, chapter)} | {(code, last[0]) for _, _, last, _ in chapter_rows}
        return chapters

    def test_the_crampon_s_verses_begin_where_its_rows_say(self):
        """Each verse that the data step parts from the one before, divides
        again or leaves empty stands at its number in the built Crampon, and
        opens with the words its row gives."""
        if "CRA" not in BUILT:
            self.skipTest("the Crampon is not built")
        for code, chapter, number, words in self.renumbered_places("CRA"):
            with self.subTest(place="%s %d.%d" % (code, chapter, number)):
                html = read(os.path.join(MODULES, "CRA", code, "%03d.html" % chapter))
                self.assertEqual(len(html.split("<v/>")) - 1, book_model()[code][1][chapter - 1])
                # The verse's words, after the headings it opens with.
                text = verse(ANY_HEADING.sub("", html), number).strip()
                if words:
                    # A row's words hold the blank that the blank rules set
                    # after a guillemet later ("« Vous, écoutez"), and the
                    # source's apostrophe that the page sets typographic.
                    self.assertTrue(" ".join(text.split()).startswith(
                        " ".join(plain(sm.ELISION.sub("\u2019", words)).split())), text)
                else:
                    self.assertEqual(text, "")

    # (version, more chapters than these checked, more verses than these in
    # the chapters its rows renumber, for the share of those closer to
    # another verse to tell; None where they are too few: the Martin's rows
    # renumber some 350 verses, of which one that its translators divide
    # otherwise, as Acts 24.2-3, weighs 0.3 %)
    KEEPING_THE_DARBY_S_ROWS = [("CRA", 1180, 500), ("MAR", 1180, None)]

    def test_the_crampon_and_the_martin_keep_the_rows_of_the_darby(self):
        """In a comparison of the Crampon or the Martin and the Darby each
        verse stands in its row: in every chapter that both hold, as the
        Darby numbers it as the book model does (all but Daniel 3, whose
        Greek additions it does not hold), the version holds as many verses,
        no three verses running are each closer in wording to a verse of the
        Darby ahead of their own (or behind it) than to their own, as the
        Crampon's from Deuteronomy 5.18 on stood three rows from theirs and
        all of Mark 9's one, and all of the Martin's Isaiah 64 one, which it
        numbers as the King James Version does; every chapter the version's rows
        renumber is among them; and, in the Crampon, the verses of the
        chapters whose verses the data step set at the program's numbers are
        no more often closer to another verse than those of the chapters that
        already agreed."""
        for version, least_chapters, least_renumbered in self.KEEPING_THE_DARBY_S_ROWS:
            with self.subTest(version=version):
                if version not in BUILT or "DBY" not in BUILT:
                    self.skipTest("the version or the Darby is not built")
                renumbered_chapters = self.renumbered_chapters(version)
                misplaced = {True: [0, 0], False: [0, 0]}
                checked = set()
                for code, (_, counts) in book_model().items():
                    for chapter, count in enumerate(counts, 1):
                        darby = os.path.join(MODULES, "DBY", code, "%03d.html" % chapter)
                        html = os.path.join(MODULES, version, code, "%03d.html" % chapter)
                        if not os.path.exists(darby) or read(darby).count("<v/>") != count:
                            continue
                        checked.add((code, chapter))
                        with self.subTest(version=version, chapter="%s %d" % (code, chapter)):
                            html = read(html)
                            self.assertEqual(html.count("<v/>"), count)
                            marks = rows(wordings(html), wordings(read(darby)))
                            self.assertIsNone(re.search(r"<{3,}|>{3,}", marks), marks)
                            tally = misplaced[(code, chapter) in renumbered_chapters]
                            tally[0] += len(re.findall(r"[<>]", marks))
                            tally[1] += len(marks)
                self.assertGreater(len(checked), least_chapters)
                self.assertEqual({(code, chapter) for code, chapter in renumbered_chapters - checked
                                  if os.path.exists(os.path.join(MODULES, "DBY", code, "%03d.html" % chapter))},
                                 set())
                if least_renumbered is not None:
                    self.assertGreater(misplaced[True][1], least_renumbered)
                    self.assertLessEqual(misplaced[True][0] / misplaced[True][1],
                                         misplaced[False][0] / misplaced[False][1], misplaced)


# ---- Parts of another translation, and the last garbles of the classes the
# data step's rows correct.

# Forms that one French translation writes and another does not, as pairs
# (the one form, the other). A part of an edition leans to another
# translation on a sign where it writes the form that the edition does not
# write, three times or more and more often than the edition's; a part that
# leans so on two signs more than it leans to the edition's own forms is
# another translation than the rest, as the Martin's Job, 2 Chronicles and
# Exodus 10 are ("l’Éternel", "roi", "cœur", "pas" where the Martin writes
# "l’Eternel", "Roi", "coeur", "point"). One sign alone tells nothing: the
# Martin's Ecclesiastes writes "cœur" and is the Martin's, as its "Roi" and
# its "point" show.
TRANSLATION_SIGNS = [(re.compile(one), re.compile(other)) for one, other in (
    (r"(?<!\w)l[’']Eternel\b", r"(?<!\w)l[’']Éternel\b"),
    (r"\bRois?\b", r"\brois?\b"),
    (r"\bcoeurs?\b", r"\bcœurs?\b"),
    (r"\bpoint\b", r"\bpas\b"))]


def translation_signs(text):
    """How many times `text` writes each sign's one form and its other."""
    return [(len(one.findall(text)), len(other.findall(text))) for one, other in TRANSLATION_SIGNS]


def leaning(counts, own):
    """The signs on which `counts` lean to the form an edition does not write
    (`own`: for each sign, 0 where the edition writes its one form, 1 where
    its other), less those on which they lean to its own."""
    lean = 0
    for pair, mine in zip(counts, own):
        theirs, ours = pair[1 - mine], pair[mine]
        lean += 1 if theirs >= 3 and theirs > ours else -1 if ours >= 3 and ours > theirs else 0
    return lean


def parts_of_another_translation(chapters):
    """The books (their codes) and chapters ((code, chapter)) of an edition,
    {(code, chapter): text}, whose signs lean to another translation by two:
    a whole book where its signs together do, else its chapters that do."""
    counts = {place: translation_signs(text) for place, text in chapters.items()}
    totals = [tuple(map(sum, zip(*(c[i] for c in counts.values())))) for i in range(len(TRANSLATION_SIGNS))]
    own = [0 if one >= other else 1 for one, other in totals]
    parts = []
    for code in sorted({code for code, _ in chapters}):
        mine = sorted(place for place in counts if place[0] == code)
        book = [tuple(map(sum, zip(*(counts[place][i] for place in mine)))) for i in range(len(TRANSLATION_SIGNS))]
        if leaning(book, own) >= 2:
            parts.append(code)
        else:
            parts += [place for place in mine if leaning(counts[place], own) >= 2]
    return parts


# The garbles the data step's last rows put right that their form alone tells
# in a French Bible: a hyphen before "donc" ("Revenez-donc"), "ça" for the
# adverb of "çà et là", the verb's "souffre" for the mineral, a compound
# numeral's tens and units apart ("trente cinq", "quatre vingt", "soixante
# dix-sept"; "trente et un" and "de cinquante un", one of fifty, are no such
# numeral).
TENS = r"(?:vingt|trente|quarante|cinquante|soixante(?:-dix)?|quatre-vingt(?:-dix)?)"
UNITS = (r"(?:deux|trois|quatre|cinq|six|sept|huit|neuf|dix|onze|douze|treize|quatorze|quinze|seize"
         r"|dix-\w+)(?:ième)?")
LAST_CLASSES = re.compile(r"(?<![\w-])\w+-donc\b|(?<!\w)[Çç]a et là\b|\b(?:du|de|feu et) souffre\b"
                          r"|(?<![\w-])quatre vingts?\b|(?<![\w-])%s (?=%s\b)\w+|(?<![\w-])dix (?:sept|huit|neuf)\b"
                          % (TENS, UNITS))


def last_classes(text):
    """The garbles of the last classes that `text` holds."""
    return [m.group(0) for m in LAST_CLASSES.finditer(text)]


# Compounds that the French Bibles hyphenate: a compound written apart
# where the same edition hyphenates it ten times as often or more is one
# that lost its hyphen ("arrière garde" beside the Crampon's "arrière-garde",
# the Martin's "vis à vis" beside its 114 "vis-à-vis"); an edition that
# writes one both ways (the Martin's "au dessus" 62 times, "au-dessus" 71)
# is left to its use.
COMPOUNDS = ("au-dessus au-dessous au-devant par-dessus par-dessous là-dessus ci-dessus arrière-garde avant-garde "
             "vis-à-vis premier-né premiers-nés première-née premières-nées bien-aimé bien-aimée bien-aimés "
             "bien-aimées demi-tribu lui-même elle-même elles-mêmes soi-même eux-mêmes nous-mêmes vous-même "
             "vous-mêmes moi-même toi-même celui-ci celui-là celle-ci celle-là celles-ci celles-là ceux-ci ceux-là "
             "temps-là jour-là jours-là année-là nuit-là là-haut là-bas ici-bas c’est-à-dire").split()


def compound_forms(text, compound):
    """The places of `compound` written apart in `text` (match objects), and
    how many times the text hyphenates it."""
    def form(words):
        return re.compile(r"(?<![\w-])%s(?![\w-])" % r"[\s\u00a0\u202f]+".join(map(re.escape, words)), re.I)
    return list(form(compound.split("-")).finditer(text)), len(form([compound]).findall(text))


def inside_phrases(text, kept):
    """Whether a match of `text` lies inside one of the phrases `kept`."""
    spans = [(m.start(), m.end()) for phrase in kept for m in re.finditer(re.escape(phrase), text)]
    return lambda m: any(a <= m.start() and m.end() <= b for a, b in spans)


def hyphens_lost(text, compounds=COMPOUNDS, kept=()):
    """The compounds that `text` (an edition's words) writes apart where it
    hyphenates them ten times as often or more, but inside the phrases
    `kept` (where the words are meant apart)."""
    meant = inside_phrases(text, kept)
    lost = []
    for compound in compounds:
        apart, joined = compound_forms(text, compound)
        apart = [m for m in apart if not meant(m)]
        if apart and joined >= 10 * len(apart):
            lost += [m.group(0) for m in apart]
    return lost


def stray_angle_brackets(html):
    """The headings and paragraphs of a chapter whose words hold an angle
    bracket, which no Bible's print sets and a page or the titles window
    shows as it is ("<DEUX APPENDICES >", "&lt;DEUX APPENDICES &gt;" in the
    page's markup)."""
    return [b.group(2) for b in BLOCK.finditer(html) if re.search(r"&lt;|&gt;|[<>]", TAG.sub("", b.group(2)))]


# The garbles of the classes that the last rows put right, which their form
# tells: a negation lost ("il y a de bornes", where a plural noun follows
# "de" alone; "qui m’ont pas de berger", an elided letter other than "n’"
# before "pas" or "point"), "ça été" for "ç’a été", "toutes" before a
# masculine adjective or "tous" before a feminine one ("toutes les grands
# boucliers"), "envoyer" cut in two ("je t’en verrai"). "Il y a de grands
# troubles" (an adjective), "combien il y a de milliers", "autant qu’il y a
# de promesses" and "tu en verras", from "voir", are meant.
LOST_NEGATION = (r"(?<![\w’'])(?<!combien )(?<!autant )(?<!qu’)(?<!qu')il y (?:a|avait|aura) de "
                 r"(?!(?:grands|grandes|bons|bonnes|longs|longues|nombreux|nombreuses|certains|certaines|toutes|"
                 r"nos|vos|mes|tes|ses|leurs|méchants)\b)\w+s\b"
                 r"|(?<![\w’'])qui [mtsl][’'](?:ont|a|avait|avaient|est|sont) (?:pas|point)\b")
DETERMINERS = r"(?:les|ces|mes|tes|ses|nos|vos|leurs)"
GARBLES_OF_FORM = re.compile(
    r"%s|(?<![\w’'])[Çç]a (?:a )?été\b"
    r"|(?<![\w’'-])toutes %s (?:grands|petits|bons|saints|beaux|nouveaux|vieux|premiers|derniers)\b"
    r"|(?<![\w’'-])tous %s (?:grandes|petites|bonnes|saintes|belles|nouvelles|vieilles|premières|dernières)\b"
    r"|(?<![\w’'])[mtsl][’']en (?:verr|voy|voie)\w*" % (LOST_NEGATION, DETERMINERS, DETERMINERS))


def garbles_of_form(text):
    """The garbles of the last rows' classes that `text` holds."""
    return [m.group(0) for m in GARBLES_OF_FORM.finditer(text)]


# A verb and its pronoun written apart where the same edition joins them by
# a hyphen ten times as often or more ("réveille toi" beside the Martin's 22
# "réveille-toi", "êtes vous", "dis je"): a hyphen lost. Where the edition
# writes a pair both ways ("maudis moi" once, "maudis-moi" once), its use
# stands.
PRONOUNS = "moi toi nous vous lui leur le la les en y je tu il elle on ils elles".split()
VERB_AND_PRONOUN = re.compile(r"(?<![\w’'-])(%s+)(?P<mark>[-\s\u00a0\u202f]+)(%s)(?![\w’'-])"
                              % (LETTER, "|".join(PRONOUNS)), re.I)


def pronouns_apart(text, kept=()):
    """The verbs and pronouns that `text` (an edition's words) writes apart
    where it hyphenates them ten times as often or more, but inside the
    phrases `kept` (where the pronoun is an article or the object of
    another verb: "louez le nom", "vous voulez vous asservir")."""
    meant = inside_phrases(text, kept)
    apart, joined = collections.defaultdict(list), collections.Counter()
    for m in VERB_AND_PRONOUN.finditer(text):
        pair = (m.group(1).lower(), m.group(3).lower())
        if m.group("mark") == "-":
            joined[pair] += 1
        elif not meant(m):
            apart[pair].append(m.group(0))
    return [words for pair, found in apart.items() if joined[pair] >= 10 * len(found) for words in found]


class TestLastGarbles(unittest.TestCase):
    chapters = TestWords.chapters

    def test_the_signs_of_another_translation(self):
        martin = "l’Eternel dit au Roi : mon coeur ne mentira point ; le Roi ne le verra point, ni l’Eternel. "
        other = "l’Éternel dit au roi : mon cœur ne mentira pas ; le roi ne le verra pas, ni l’Éternel. "
        cases = [
            ("the same translation throughout", {("GEN", 1): martin * 3, ("GEN", 2): martin, ("EXO", 1): martin}, []),
            # A whole book, though one of its chapters alone says too little.
            ("a whole book", {("GEN", 1): martin * 3, ("JOB", 1): other * 2, ("JOB", 2): "les cœurs"}, ["JOB"]),
            ("a chapter", {("EXO", 9): martin * 4, ("EXO", 10): other * 2, ("EXO", 11): martin * 4}, [("EXO", 10)]),
            # One sign alone, or signs that lean both ways, tell nothing.
            ("one sign alone", {("GEN", 1): martin * 4, ("ECC", 2): "le cœur, le cœur, le cœur"}, []),
            ("signs both ways", {("GEN", 1): martin * 4,
                                 ("ISA", 10): "l’Eternel, l’Eternel, l’Eternel ; le Roi, le Roi, le Roi ; "
                                              "cœur cœur cœur ; pas pas pas pas"}, []),
            # Each edition's own forms are those it writes most: for another
            # edition the Martin's are the other translation's.
            ("another edition's forms", {("GEN", 1): other * 4, ("JOB", 1): martin * 2}, ["JOB"]),
        ]
        for name, chapters, expected in cases:
            with self.subTest(name):
                self.assertEqual(parts_of_another_translation(chapters), expected)

    def test_the_parts_of_another_translation_in_the_french_bibles(self):
        """The Martin's Job, 2 Chronicles and Exodus 10 are another translation
        than the rest of its text, and its front page says so; the Darby and
        the Crampon have no part of another translation."""
        expected = {"MAR": ["2CH", ("EXO", 10), "JOB"], "DBY": [], "CRA": []}
        for version in FRENCH:
            if version not in BUILT:
                continue
            with self.subTest(version=version):
                chapters = {(name[:3], int(name[4:7])): plain(html) for _, name, html in self.chapters((version,))}
                self.assertEqual(parts_of_another_translation(chapters), expected[version])
        if "MAR" not in BUILT:
            return
        page = spaced(plain(read(os.path.join(MODULES, "MAR", "index.html"))))
        for words in ("Le livre de Job, le deuxième livre des Chroniques et le chapitre 10 de l’Exode",
                      "ne sont pas, dans le module d’origine, le texte de Martin, mais celui d’une autre "
                      "traduction française", "aucun texte de Martin pour ces parties n’a pu être obtenu"):
            self.assertIn(words, page)
        verses = sum(read(os.path.join(MODULES, "MAR", name)).count("<v/>")
                     for name in ["EXO/010.html"] + [book + "/" + chapter for book in ("JOB", "2CH")
                                                     for chapter in os.listdir(os.path.join(MODULES, "MAR", book))])
        self.assertIn("(%s versets)" % sm.french_number(verses), page)

    def test_the_last_classes(self):
        cases = [
            ("Il disait : « Revenez-donc chacun ; Ecoutez-donc, rebelles", ["Revenez-donc", "Ecoutez-donc"]),
            ("courait ça et là ; Ça et là", ["ça et là", "Ça et là"]),
            ("des filets, du feu, et du souffre ; feu et souffre du ciel", ["du souffre", "feu et souffre"]),
            ("quatre cent trente cinq chameaux, cent quatre vingt-cinq mille, cent quatre-vingt cinq mille",
             ["trente cinq", "quatre vingt", "quatre-vingt cinq"]),
            ("sept cent soixante dix-sept ans, soixante-dix sept fois, quatre-vingt dix-neuf, la vingt troisième",
             ["soixante dix", "soixante-dix sept", "quatre-vingt dix", "vingt troisième"]),
            ("quatre vingt dix-huit ans, dix sept", ["quatre vingt", "dix sept"]),
            # The forms meant.
            ("Revenez donc ; çà et là ; du soufre ; il souffre et meurt ; et souffre les douleurs", []),
            ("trente-cinq, quatre-vingt-cinq, soixante-dix-sept, trente et un, de cinquante un, cent cinq", []),
            ("les quatre vents, vingt ans, trente coudées, les deux", []),
        ]
        for text, expected in cases:
            with self.subTest(text):
                self.assertEqual(last_classes(text), expected)

    def test_no_garble_of_the_last_classes_in_the_french_bibles(self):
        for abbreviation, name, html in self.chapters(FRENCH):
            with self.subTest(version=abbreviation, file=name):
                self.assertEqual(last_classes(spaced(plain(html))), [])

    def test_the_hyphens_lost(self):
        cases = [
            ("an edition that hyphenates it", "son arrière garde ; " + "l’arrière-garde " * 10, ["arrière garde"]),
            ("not ten times as often", "son arrière garde ; " + "l’arrière-garde " * 9, []),
            ("both ways", "au dessus " * 6 + "au-dessus " * 7, []),
            ("a no-break space between", "vis\u00a0à vis " + "vis-à-vis " * 12, ["vis\u00a0à vis"]),
            ("at a sentence's start", "Au dessus étaient " + "au-dessus " * 10, ["Au dessus"]),
            ("a compound meant apart", "jusqu’au devant du parvis " + "au-devant " * 20, []),
            ("apart elsewhere than the phrase meant so", "jusqu’au devant du parvis ; sortit au devant de lui "
             + "au-devant " * 20, ["au devant"]),
            ("part of a longer word", "au dessusx ; chapeau dessus " + "au-dessus " * 10, []),
        ]
        for name, text, expected in cases:
            with self.subTest(name):
                self.assertEqual(hyphens_lost(text, kept=("jusqu’au devant du",)), expected)

    # The compounds meant apart: "le devant" of a porch or a court, "jusqu’au
    # devant du parvis" (Ezekiel 40), and "parmi vous même", even among you
    # (1 Corinthians 11.19).
    COMPOUNDS_APART = {"CRA": ("jusqu’au devant du", "parmi vous même"), "DBY": ("jusqu’au devant du",)}

    def test_no_hyphen_lost_in_the_french_bibles(self):
        for abbreviation in FRENCH:
            if abbreviation not in BUILT:
                continue
            text = "\n".join(spaced(plain(NOTES.sub(" ", html))) for _, _, html in self.chapters((abbreviation,)))
            with self.subTest(version=abbreviation):
                self.assertEqual(hyphens_lost(text, kept=self.COMPOUNDS_APART.get(abbreviation, ())), [])

    def test_the_garbles_of_form(self):
        cases = [
            ("Pillez l’or ; il y a de bornes à son fane", ["il y a de bornes"]),
            ("comme les brebis qui m’ont pas de berger ; qui n’ont pas de berger", ["qui m’ont pas"]),
            ("ça été, dis-je ; Ça a été ; ç’a été ; Ç’a été", ["ça été", "Ça a été"]),
            ("et toutes les grands boucliers, tous les bonnes œuvres", ["toutes les grands", "tous les bonnes"]),
            ("vers lesquelles je t’en verrai ; il l’en voya", ["t’en verrai", "l’en voya"]),
            # The forms meant.
            ("il y avait de grands troubles ; combien il y a de milliers ; autant qu’il y a de promesses ; "
             "il y a de nos filles ; il y a de la joie", []),
            ("tous les grands boucliers ; toutes les bonnes œuvres ; tu en verras l’extrémité ; je t’enverrai",
             []),
        ]
        for text, expected in cases:
            with self.subTest(text):
                self.assertEqual(garbles_of_form(text), expected)

    def test_no_garble_of_form_in_the_french_bibles(self):
        for abbreviation, name, html in self.chapters(FRENCH):
            with self.subTest(version=abbreviation, file=name):
                self.assertEqual(garbles_of_form(spaced(plain(NOTES.sub(" ", html)))), [])

    def test_the_pronouns_apart(self):
        often = "Réveille-toi, " * 10
        cases = [
            ("an imperative apart", often + "réveille toi, Sion", (), ["réveille toi"]),
            ("not ten times as often", "Réveille-toi, " * 9 + "réveille toi", (), []),
            ("an inversion and an incise", "êtes-vous " * 10 + "dis-je " * 10 + "pourquoi êtes vous venus ; dis je,",
             (), ["êtes vous", "dis je"]),
            ("a pair written both ways", "maudis moi ; maudis-moi", (), []),
            ("an article", "louez-le " * 10 + "louez le nom", ("louez le nom",), []),
            ("a pronoun of another verb", "voulez-vous " * 10 + "vous voulez vous asservir", ("vous voulez vous",), []),
            ("a no-break space", often + "réveille\u00a0toi", (), ["réveille\u00a0toi"]),
        ]
        for name, text, kept, expected in cases:
            with self.subTest(name):
                self.assertEqual(pronouns_apart(text, kept), expected)

    # The pronouns meant apart from the verb before them: articles ("louez le
    # nom de Yahweh", "fais les premières œuvres"), the object of the verb
    # after ("vous voulez vous asservir"), a pronoun stressed ("ce sont
    # elles qui").
    PRONOUNS_APART = {"CRA": ("Louez le Seigneur", "louez le nom", "Louez le nom", "écoutez le fracas",
                              "vous voulez vous"),
                      "DBY": ("ce sont elles", "fais les premières")}

    def test_no_pronoun_apart_in_the_french_bibles(self):
        for abbreviation in FRENCH:
            if abbreviation not in BUILT:
                continue
            text = "\n".join(spaced(plain(NOTES.sub(" ", html))) for _, _, html in self.chapters((abbreviation,)))
            with self.subTest(version=abbreviation):
                self.assertEqual(pronouns_apart(text, self.PRONOUNS_APART.get(abbreviation, ())), [])

    def test_the_angle_brackets_of_a_heading(self):
        cases = [
            ("<h3>&lt;DEUX APPENDICES &gt;</h3>", ["&lt;DEUX APPENDICES &gt;"]),
            ("<h4>a &gt; b</h4><h3>DEUX APPENDICES</h3><p>si a &lt; b</p>", ["a &gt; b", "si a &lt; b"]),
            # Markup is no bracket of the words.
            ('<h3>DEUX <i>APPENDICES</i></h3><p><v/><span class="vn">1</span> Prière</p>', []),
        ]
        for html, expected in cases:
            with self.subTest(html):
                self.assertEqual(stray_angle_brackets(html), expected)

    def test_no_angle_brackets_in_the_words_of_the_bibles(self):
        for abbreviation, name, html in self.chapters(BIBLES):
            with self.subTest(version=abbreviation, file=name):
                self.assertEqual(stray_angle_brackets(html), [])
        if "CRA" in BUILT:
            html = read(os.path.join(MODULES, "CRA", "SIR", "051.html"))
            self.assertIn("<h3>DEUX APPENDICES</h3>", html)


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit("usage: test_module_words.py MODULES_DIR ABBREVIATION...")
    MODULES, BUILT = sys.argv[1], sys.argv[2:]
    unittest.main(argv=sys.argv[:1])
