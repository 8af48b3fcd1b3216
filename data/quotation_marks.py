"""The quotation marks of the French Bibles whose digitisation writes
straight double quotes, as their prints set them.

The Crampon's digitisation writes most of its quotations between straight
double quotes, each with a no-break space on its inner side ("dit : " Que la
lumière soit ! " et"). Its books of Numbers to Kings, Job, Proverbs and a few
more, like the print, set guillemets: « Que la lumière soit ! », a quotation
inside another between “ and ” with no blank inside ("disant : “Allons et
servons d'autres dieux”, —"), and a long one that runs over several
paragraphs opened again by « at the head of each of them and closed once at
its end. The Martin's writes straight double quotes in its book of Job
alone, each glued to the words it holds ("il dit : "Me voilà ! " S’il"),
where its other books set no quotation mark. `set_guillemets` makes each
straight quote the opening or the closing mark that its place gives, and
stops the build where the marks of a chapter do not pair up so. Python
standard library only.
"""

import re

OPENING, CLOSING = "«", "»"
INNER_OPENING, INNER_CLOSING = "“", "”"
CLOSING_OF = {OPENING: CLOSING, INNER_OPENING: INNER_CLOSING}
MARKS = OPENING + CLOSING + INNER_OPENING + INNER_CLOSING
BLANKS = " \xa0\u202f\t\n"

# The versions whose straight double quotes are quotation marks: the
# Crampon's, and the 42 of the Martin's Job.
STRAIGHT_QUOTES = ("CRA", "MAR")


class QuotesUnpaired(SystemExit):
    """Quotation marks that do not pair up as the print's do: the source has
    changed, or a row is missing."""


# The quotation marks that the place of a straight quote does not give, or
# that the digitisation lost or added, as the sense and the edition's own
# marks elsewhere set them: (version, SWORD key, the text as exported, the
# text as printed). A blank of a row stands for the blanks of the text,
# whatever they are (the Crampon sets a no-break space inside its quotes and
# before ; : ! ?, sometimes two; the Martin a narrow one before ; : ! ?); the
# exported text must stand once in its entry, or the build stops. The rows
# come first: the rule then reads the marks they set as the edition's own.
QUOTATION_ROWS = [
    # A quotation whose closing mark was lost: at the end of the words
    # quoted, before the narrative goes on or another speaker begins.
    ("CRA", "Genesis 15:21", "des Gergéséens et des Jébuséens.", "des Gergéséens et des Jébuséens. »"),
    ("CRA", "Genesis 27:37", "que puis-je faire, mon fils ?", "que puis-je faire, mon fils ? »"),
    ("CRA", "Genesis 30:33", "sera chez moi un vol.", "sera chez moi un vol. »"),
    ("CRA", "Genesis 31:44", "un témoin entre moi et toi.", "un témoin entre moi et toi. »"),
    ("CRA", "Genesis 49:27", "le soir il partage le butin.", "le soir il partage le butin. »"),
    ("CRA", "Leviticus 10:11", "leur a données par Moïse.", "leur a données par Moïse. »"),
    ("CRA", "Deuteronomy 4:10", "les enseignent à leurs enfants.", "les enseignent à leurs enfants. »"),
    ("CRA", "Deuteronomy 5:28", "leur donne en possession.", "leur donne en possession. »"),
    ("CRA", "Deuteronomy 13:14", "vous ne connaissez pas ! —", "vous ne connaissez pas ! — »"),
    ("CRA", "Judges 16:26", "la maison et m'y appuyer.", "la maison et m'y appuyer. »"),
    ("CRA", "II Chronicles 2:15", "tu les feras monter à Jérusalem.", "tu les feras monter à Jérusalem. »"),
    ("CRA", "II Chronicles 18:31", "C'est le roi d'Israël ; et ils", "C'est le roi d'Israël » ; et ils"),
    ("CRA", "Nehemiah 7:3", "chacun devant sa maison.", "chacun devant sa maison. »"),
    ("CRA", "Tobit 4:21", "et faisons de bonnes œuvres.", "et faisons de bonnes œuvres. »"),
    ("CRA", "Judith 2:6", "toutes les villes fortes.", "toutes les villes fortes. »"),
    ("CRA", "Isaiah 10:27", "ta vigueur fera éclater le joug.", "ta vigueur fera éclater le joug. »"),
    ("CRA", "Isaiah 14:17", "ses captifs revenir chez eux ?", "ses captifs revenir chez eux ? »"),
    ("CRA", "Isaiah 23:4", "je n'ai point élevé de vierges.", "je n'ai point élevé de vierges. »"),
    ("CRA", "Isaiah 27:5", "qu'avec moi on fasse la paix !", "qu'avec moi on fasse la paix ! »"),
    ("CRA", "Isaiah 34:5", "l'anathème, pour le juger.", "l'anathème, pour le juger. »"),
    ("CRA", "Isaiah 45:13", "ni présents, dit Yahweh des armées.", "ni présents, dit Yahweh des armées. »"),
    ("CRA", "Jeremiah 7:34", "car le pays sera devenu un désert.", "car le pays sera devenu un désert. »"),
    ("CRA", "Jeremiah 9:15", "jusqu'à ce que je les aie exterminés.", "jusqu'à ce que je les aie exterminés. »"),
    ("CRA", "Jeremiah 13:14", "pour ne pas les détruire.", "pour ne pas les détruire. »"),
    ("CRA", "Jeremiah 20:6", "tu as prophétisé le mensonge.", "tu as prophétisé le mensonge. »"),
    ("CRA", "Jeremiah 44:19", "que nous lui versions des libations ?", "que nous lui versions des libations ? »"),
    ("CRA", "Jeremiah 48:19", "Qu'est-il arrivé ? —", "Qu'est-il arrivé ? » —"),
    ("CRA", "Baruch 3:8", "se sont détournés du Seigneur, notre Dieu.",
     "se sont détournés du Seigneur, notre Dieu. »"),
    ("CRA", "Ezekiel 3:21", "et toi tu auras sauvé ton âme.", "et toi tu auras sauvé ton âme. »"),
    ("CRA", "Ezekiel 4:17", "à cause de leur iniquité.", "à cause de leur iniquité. »"),
    ("CRA", "Ezekiel 11:21", "— oracle du Seigneur Yahweh.", "— oracle du Seigneur Yahweh. »"),
    ("CRA", "Ezekiel 21:4", "qui l'ai allumée, et elle ne s'éteindra pas.",
     "qui l'ai allumée, et elle ne s'éteindra pas. »"),
    ("CRA", "Ezekiel 43:17", "ses degrés sont tournés vers l'orient.", "ses degrés sont tournés vers l'orient. »"),
    ("CRA", "Daniel 3:96", "qui puisse sauver de la sorte.", "qui puisse sauver de la sorte. »"),
    ("CRA", "Daniel 7:28", "je conservai la chose dans mon cœur.", "je conservai la chose dans mon cœur. »"),
    ("CRA", "Daniel 9:27", "se répandent sur le dévasté.", "se répandent sur le dévasté. »"),
    ("CRA", "Daniel 10:14", "une vision pour des jours lointains.", "une vision pour des jours lointains. »"),
    ("CRA", "Hosea 2:1", "Fils du Dieu vivant !", "Fils du Dieu vivant ! »"),
    ("CRA", "Hosea 14:4", "l'orphelin trouve compassion !", "l'orphelin trouve compassion ! »"),
    ("CRA", "Jonah 1:8", "de quel peuple es-tu ?", "de quel peuple es-tu ? »"),
    ("CRA", "Zechariah 2:4", "contre le pays de Juda pour le disperser.",
     "contre le pays de Juda pour le disperser. »"),
    ("CRA", "Zechariah 2:9", "et je serai en gloire au milieu d'elle.", "et je serai en gloire au milieu d'elle. »"),
    ("CRA", "Zechariah 5:11", "on le placera là en son lieu.", "on le placera là en son lieu. »"),
    ("CRA", "Matthew 4:16", "la lumière s'est levée !", "la lumière s'est levée ! »"),
    ("CRA", "Matthew 13:43", "Que celui qui a des oreilles entende !", "Que celui qui a des oreilles entende ! »"),
    ("CRA", "John 18:5", "Jésus de Nazareth. — Il leur dit", "Jésus de Nazareth. » — Il leur dit"),
    ("CRA", "Acts 3:26", "se détournera de ses iniquités.", "se détournera de ses iniquités. »"),
    ("CRA", "Romans 11:35", "pour qu'il ait à recevoir en retour ?", "pour qu'il ait à recevoir en retour ? »"),
    ("CRA", "Galatians 5:16", "les convoitises de la chair.", "les convoitises de la chair. »"),
    ("CRA", "I Peter 3:14", "ne vous laissez point troubler ;", "ne vous laissez point troubler » ;"),
    ("CRA", "Revelation of John 11:3", "pendant mille deux cent soixante jours.",
     "pendant mille deux cent soixante jours. »"),
    # A quotation whose opening mark was lost, after the colon that brings
    # it in ("Il dit : Quel gage", where the closing quote stands).
    ("CRA", "Genesis 14:19", "et dit : Béni soit Abram", "et dit : « Béni soit Abram"),
    ("CRA", "Genesis 24:25", "Elle ajouta : Il y a chez nous", "Elle ajouta : « Il y a chez nous"),
    ("CRA", "Genesis 24:34", "Il dit : Je suis serviteur", "Il dit : « Je suis serviteur"),
    ("CRA", "Genesis 26:7", "pensait-il, que les gens", "pensait-il, « que les gens"),
    ("CRA", "Genesis 38:18", "Il dit : Quel gage", "Il dit : « Quel gage"),
    ("CRA", "Exodus 8:25", "Moïse répondit : Voici", "Moïse répondit : « Voici"),
    ("CRA", "Exodus 24:14", "Il dit aux anciens : Attendez-nous", "Il dit aux anciens : « Attendez-nous"),
    ("CRA", "Exodus 32:17", "à Moïse : Il y a un cri", "à Moïse : « Il y a un cri"),
    ("CRA", "Leviticus 21:1", "Yahweh dit à Moïse : Parle", "Yahweh dit à Moïse : « Parle"),
    ("CRA", "Deuteronomy 12:1", "Voici les lois et les ordonnances que vous aurez soin",
     "« Voici les lois et les ordonnances que vous aurez soin"),
    ("CRA", "Ruth 2:21", "dit : Il m'a dit encore", "dit : « Il m'a dit encore"),
    ("CRA", "Psalms 73:13", "C'est donc en vain que j'ai gardé", "« C'est donc en vain que j'ai gardé"),
    ("CRA", "Jeremiah 42:9", "et il leur dit : Ainsi, parle Yahweh", "et il leur dit : « Ainsi, parle Yahweh"),
    ("CRA", "Ezekiel 12:2", "Fils de l'homme, tu habites", "« Fils de l'homme, tu habites"),
    ("CRA", "Ezekiel 38:2", "Fils de l'homme, tourne ta face vers Gog", "« Fils de l'homme, tourne ta face vers Gog"),
    ("CRA", "Daniel 3:10", "Toi, ô roi, tu as porté un décret", "« Toi, ô roi, tu as porté un décret"),
    ("CRA", "Daniel 3:26", "Soyez béni, Seigneur, Dieu de nos pères", "« Soyez béni, Seigneur, Dieu de nos pères"),
    ("CRA", "Zechariah 8:23", "en disant : Nous voulons aller", "en disant : « Nous voulons aller"),
    ("CRA", "Matthew 13:3", "en paraboles : — le semeur, dit-il", "en paraboles : « le semeur, dit-il"),
    ("CRA", "Mark 8:20", "Et quand j'ai rompu les sept pains", "« Et quand j'ai rompu les sept pains"),
    ("CRA", "Romans 4:7", "Heureux ceux dont les iniquités", "« Heureux ceux dont les iniquités"),
    # A quotation inside another: its marks “ ” where one of them was lost
    # (and the outer quotation's closing with it), or where the edition's
    # own « » stand for both levels.
    ("CRA", "Genesis 3:1", 'du jardin ? "', "du jardin” ? »"),
    ("CRA", "Exodus 4:23", 'ton premier-né. "', "ton premier-né.” »"),
    ("CRA", "Numbers 22:16", "Séphor : « Que rien", "Séphor : “Que rien"),
    ("CRA", "Numbers 22:17", "maudis-moi ce peuple. »", "maudis-moi ce peuple.” »"),
    ("CRA", "Deuteronomy 5:18", "appartient à ton prochain. »", "appartient à ton prochain.”"),
    ("CRA", "Judges 13:7", "jusqu'au jour de sa mort. \"", "jusqu'au jour de sa mort.” »"),
    ("CRA", "Judges 21:18", 'à un Benjamite ? "', "à un Benjamite ?” »"),
    ("CRA", "II Kings 18:25", "« Monte contre ce pays et détruis-le. »", "“Monte contre ce pays et détruis-le.” »"),
    ("CRA", "II Chronicles 6:16", "comme tu as marché devant moi.", "comme tu as marché devant moi.”"),
    ("CRA", "II Chronicles 18:19", "qu'il y périsse ? Ils répondirent", "qu'il y périsse ?” Ils répondirent"),
    ("CRA", "I Maccabees 8:32", 'sur mer et sur terre. "', "sur mer et sur terre.” »"),
    ("CRA", "I Maccabees 11:32", '" Le roi Démétrius à Lasthénès', "“Le roi Démétrius à Lasthénès"),
    ("CRA", "I Maccabees 11:37", 'dans un lieu apparent. "', "dans un lieu apparent.” »"),
    ("CRA", "Isaiah 7:6", "le fils de Tabéel ;", "le fils de Tabéel ;”"),
    ("CRA", "Isaiah 38:8", "soit de dix degrés. Et le soleil", "soit de dix degrés.” » Et le soleil"),
    ("CRA", "Baruch 2:35", "du pays que je leur ai donné.", "du pays que je leur ai donné.”"),
    ("CRA", "Ezekiel 9:9", "Yahweh ne voit rien !", "Yahweh ne voit rien !”"),
    ("CRA", "Daniel 7:5", "mange beaucoup de chair !", "mange beaucoup de chair !”"),
    ("CRA", "Matthew 23:39", 'au nom du Seigneur ! "', "au nom du Seigneur !” »"),
    ("CRA", "Acts 2:21", "le nom du Seigneur sera sauvé. —", "le nom du Seigneur sera sauvé.” —"),
    ("CRA", "Acts 11:7", "tue et mange. —", "tue et mange.” —"),
    ("CRA", "Acts 11:8", "n'est entré dans ma bouche. —", "n'est entré dans ma bouche.” —"),
    ("CRA", "Acts 13:41", 'si on vous la racontait. "', "si on vous la racontait.” »"),
    # A quote that the print does not have: one that closes nothing in the
    # narrative, one that closed a speech in its middle, one that would open
    # again a quotation running on where the source sets no paragraph.
    ("CRA", "Leviticus 23:44", 'les fêtes de Yahweh. "', "les fêtes de Yahweh."),
    ("CRA", "Deuteronomy 5:30", "que vous posséderez.” »", "que vous posséderez."),
    ("CRA", "Ruth 4:22", 'Isaï engendra David. "', "Isaï engendra David."),
    ("CRA", "Ezra 4:18", '" La lettre que vous', "La lettre que vous"),
    ("CRA", "Isaiah 63:6", 'leur sang à terre. "', "leur sang à terre."),
    ("CRA", "Lamentations 2:21", '" Ils sont couchés', "Ils sont couchés"),
    ("CRA", "Malachi 3:14", 'devant Yahweh des armées ? "', "devant Yahweh des armées ?"),
    ("CRA", "Mark 10:8", "qu'une seule chair. \" Ainsi", "qu'une seule chair. Ainsi"),
    ("CRA", "John 20:21", 'Paix avec vous ! " Comme', "Paix avec vous ! Comme"),
    # A quote whose blanks give the wrong way, or whose place does not tell.
    ("CRA", "Genesis 48:9", 'donnés ici. " Et', "donnés ici. » Et"),
    ("CRA", "Malachi 2:15", "— \" Et que fit l'Un ? \" —", "— « Et que fit l'Un ? » —"),
    ("CRA", "Acts 21:37", 'quelque chose ? — " Tu sais le grec', "quelque chose ? » — « Tu sais le grec"),
    # The Martin's Job glues its quotes to the words they hold and sets an
    # ordinary blank on their other side: a quote that closes a speech in
    # the middle of its verse, blanks on both sides, does not tell. Each row
    # begins at the sign before the quote, so that the narrow no-break space
    # the Martin sets before it stays.
    ("MAR", "Job 9:19", '! " S’il', "! » S’il"),
    ("MAR", "Job 21:19", '; " mais', "; » mais"),
    ("MAR", "Job 22:17", '! " Et', "! » Et"),
    ("MAR", "Job 24:15", ', " et', ", » et"),
    ("MAR", "Job 34:18", '! " et', "! » et"),
    ("MAR", "Job 34:18", '! " aux', "! » aux"),
    ("MAR", "Job 42:3", '? " J’ai', "? » J’ai"),
]

# A quotation that the print runs over several chapters (a speech, a law, a
# letter): (version, SWORD book name, the chapter where it opens, the one
# where it closes). Every other chapter ends with its quotations closed, and
# each of these chapters but the last with one open, or the build stops.
QUOTATIONS_OVER_CHAPTERS = [
    ("CRA", "Exodus", 20, 23), ("CRA", "Exodus", 28, 30), ("CRA", "Exodus", 35, 36),
    ("CRA", "Leviticus", 1, 3), ("CRA", "Leviticus", 4, 5), ("CRA", "Leviticus", 6, 7),
    ("CRA", "Numbers", 28, 29),
    ("CRA", "Deuteronomy", 5, 11), ("CRA", "Deuteronomy", 12, 26), ("CRA", "Deuteronomy", 27, 28),
    ("CRA", "Deuteronomy", 29, 30),
    ("CRA", "Baruch", 1, 3),
    ("CRA", "Ezekiel", 3, 4),
    ("CRA", "Daniel", 3, 4), ("CRA", "Daniel", 10, 12),
    ("CRA", "Matthew", 5, 7), ("CRA", "Matthew", 24, 25),
]

# Markup that begins a paragraph of the page (as the page builder reads it):
# the start of an OSIS paragraph, a group of lines, a paragraph break, an
# item of a list; the end of a heading.
PARAGRAPH = re.compile(r'<(?:div\b[^>]*\btype="x-p"[^>]*\bsID=|div\b[^>]*\bsID=[^>]*\btype="x-p"'
                       r'|lg\b|lb\b[^>]*type="x-p"|item\b|list\b|/title\b)')
# What holds words of its own, beside the text that runs: a heading, a note.
ASIDE = re.compile(r"<(/?)(title|note)\b[^>]*?(/?)>")
# The Hebrew letter that heads each stanza of an acrostic poem ("MEM.",
# "AÏN."): the paragraph's words come after it.
STANZA_LETTER = re.compile(r"[A-ZÀ-Þ]{2,}\.(?=\s|$)")
KEY = re.compile(r"^(.+) (\d+):(\d+)$")
TOKEN = re.compile(r"<[^>]*>|[^<]+")


def row_pattern(text):
    """A regular expression that finds a row's text, each blank of it the
    blanks of the text."""
    return re.compile("".join("[ \xa0\u202f]+" if c == " " else re.escape(c) for c in text))


def apply_rows(entries, version, rows):
    """The rows of the version applied to the entries, in place;
    QuotesUnpaired when a row's text is not there once in its entry."""
    where = {}
    for i, (key, _) in enumerate(entries):
        where.setdefault(key, []).append(i)
    for abbreviation, key, exported, printed in rows:
        if abbreviation != version:
            continue
        pattern = row_pattern(exported)
        found = [(i, m) for i in where.get(key, []) for m in pattern.finditer(entries[i][1])]
        if len(found) != 1:
            raise QuotesUnpaired("%s %s: the text to set with its quotation marks, %r, is not there once; "
                                 "the source has changed" % (version, key, exported))
        i, m = found[0]
        text = entries[i][1]
        entries[i] = (key, text[:m.start()] + printed + text[m.end():])


def direction(text, i):
    """OPENING or CLOSING for the straight quote at text[i] by its place, or
    None when its place does not tell. The no-break space stands inside the
    quote; failing it, the quote is glued to the words it holds; failing
    that, a quote that begins its text or follows a colon opens, one that
    ends its text closes."""
    before = text[i - 1] if i > 0 else ""
    after = text[i + 1] if i + 1 < len(text) else ""
    if after == "\xa0" and before != "\xa0":
        return OPENING
    if before == "\xa0" and after != "\xa0":
        return CLOSING
    rest = text[i + 1:].lstrip(BLANKS)
    past = text[:i].rstrip(BLANKS)
    if before == "\xa0":
        # No-break spaces on both sides: words follow an opening quote.
        return OPENING if rest[:1].isalnum() else CLOSING
    glued_before = bool(before) and before not in BLANKS
    glued_after = bool(after) and after not in BLANKS
    if glued_after and not glued_before:
        return OPENING
    if glued_before and not glued_after:
        return CLOSING
    if rest[:1].isalnum() and (not past or past.endswith(":")):
        return OPENING
    if not rest and past:
        return CLOSING
    return None


class Walk:
    """The quotations open in one book of one version, read in the order of
    its text, and what did not pair up."""

    def __init__(self, version):
        self.version = version
        self.open = []
        self.faults = []
        self.at_paragraph = True
        self.asides = []

    def fault(self, key, what, text="", i=0):
        self.faults.append("%s %s: %s%s" % (self.version, key, what,
                                            " at %r" % text[max(0, i - 40):i + 40] if text else ""))

    def mark(self, key, text, i, mark):
        """The mark that stands for text[i], a straight quote or a mark of
        the edition's own, with the quotations open updated."""
        if mark == '"':
            mark = direction(text, i)
            if mark is None:
                self.fault(key, "a quote whose place does not tell if it opens or closes", text, i)
                return '"'
            if mark == OPENING and self.open and not self.at_paragraph:
                if self.open[-1] != OPENING:
                    self.fault(key, "a quotation inside a quotation inside another", text, i)
                mark = INNER_OPENING
            elif mark == CLOSING and self.open:
                mark = CLOSING_OF[self.open[-1]]
        if mark == OPENING and self.at_paragraph and self.open:
            # A quotation that runs on: its paragraph opens with its mark again.
            if self.open[0] != OPENING:
                self.fault(key, "a paragraph opened again by « inside “", text, i)
        elif mark in (OPENING, INNER_OPENING):
            self.open.append(mark)
        elif not self.open:
            self.fault(key, "%s with no quotation open" % mark, text, i)
        else:
            if CLOSING_OF[self.open[-1]] != mark:
                self.fault(key, "%s closing %s" % (mark, self.open[-1]), text, i)
            self.open.pop()
        return mark

    def aside(self, key, closing):
        """A heading's or a note's words pair up on their own."""
        if not closing:
            self.asides.append((self.open, self.at_paragraph))
            self.open, self.at_paragraph = [], True
        elif self.asides:
            if self.open:
                self.fault(key, "a heading or a note ends with a quotation open")
            self.open, self.at_paragraph = self.asides.pop()

    def entry(self, key, text):
        """The text of an entry with its straight quotes set as marks."""
        out = []
        for token in TOKEN.findall(text):
            if token.startswith("<"):
                aside = ASIDE.match(token)
                if aside and not aside.group(3):
                    self.aside(key, aside.group(1))
                if PARAGRAPH.match(token):
                    self.at_paragraph = True
                out.append(token)
                continue
            chars = list(token)
            letter = 0
            for i, c in enumerate(chars):
                if i < letter:
                    continue
                if self.at_paragraph and STANZA_LETTER.match(token, i):
                    letter = STANZA_LETTER.match(token, i).end()
                    continue
                if c == '"' or c in MARKS:
                    chars[i] = self.mark(key, token, i, c)
                if c not in BLANKS:
                    self.at_paragraph = False
            out.append("".join(chars))
        return "".join(out)


def blanks_inside(text):
    """The text with one ordinary blank inside each guillemet and none
    inside “ ”, as the print sets them; markup stays as it stands."""
    def words(token):
        token = re.sub("«[ \xa0\u202f]*", "« ", token)
        token = re.sub("[ \xa0\u202f]*»", " »", token)
        token = re.sub("“[ \xa0\u202f]+", "“", token)
        return re.sub("[ \xa0\u202f]+”", "”", token)
    return "".join(t if t.startswith("<") else words(t) for t in TOKEN.findall(text))


def set_guillemets(entries, version, rows=QUOTATION_ROWS, over_chapters=QUOTATIONS_OVER_CHAPTERS):
    """The entries of one export with its straight quotes set as the marks of
    the print, for the versions that write them (the others as they are);
    QuotesUnpaired, naming every place, when the marks of a chapter do not
    pair up: a quote whose place does not tell, a closing mark with no
    quotation open, a chapter that ends with one open (but where a quotation
    runs over chapters)."""
    entries = list(entries)
    if version not in STRAIGHT_QUOTES:
        return entries
    apply_rows(entries, version, rows)
    running = {(book, chapter) for abbreviation, book, first, last in over_chapters if abbreviation == version
               for chapter in range(first, last)}
    faults = []
    walk, place = None, None

    def chapter_ends(key):
        if walk.open and place not in running:
            walk.fault(key, "%s %d ends with a quotation open" % place)
        elif not walk.open and place in running:
            walk.fault(key, "%s %d closes every quotation: the one it runs into the next chapter is no "
                            "longer there" % place)

    for i, (key, text) in enumerate(entries):
        m = KEY.match(key)
        if not m:
            continue
        book, chapter = m.group(1), int(m.group(2))
        if place != (book, chapter):
            if walk:
                chapter_ends(key)
                if book != place[0]:
                    faults += walk.faults
                    walk = None
            walk = walk or Walk(version)
            place = (book, chapter)
            walk.at_paragraph = True
        entries[i] = (key, blanks_inside(walk.entry(key, text)))
    if walk:
        chapter_ends("%s %d" % place)
        faults += walk.faults
    if faults:
        raise QuotesUnpaired("%s: the quotation marks do not pair up as the print's do; the source has "
                             "changed:\n%s" % (version, "\n".join(faults)))
    return entries
