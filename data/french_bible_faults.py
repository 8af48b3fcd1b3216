"""What the digitisation of the three French Bibles (Martin, Darby, Crampon)
got wrong word by word, put right by the sense of the printed text: rows as
sword_modules.SCAN_FAULTS holds them (version, SWORD key, the text as
exported, the text as printed), which it takes in after its own. Each row
was read in its verse, beside the other two Bibles at the same place when in
doubt; the exported text must stand once in its entry, or the build stops.
The Crampon's export writes its apostrophe straight, which the data step
makes the typographic one that its rows' printed text shows.

Only what the print would not show is here: letters misread or mistyped,
words run together, cut in two or doubled, a word cut at a line's end and
joined with its hyphen, an accent lost. What each edition writes its own way
stays as it is, even where a dictionary of today would not have it:
  - its spellings, met many times ("Eternel", "enfans", "connoître", "piége",
    "siége", "protége"), and the Crampon's "va-t-en";
  - the old forms and words of the Martin ("rolle", "dixme", "fauxbourgs",
    "solemnel", "étendart", "hérault", "poëtes", "mammelles", "côteaux",
    "remercîment", "faisseau", "dyssenterie", "hommesse", "enombrera",
    "entreheurteront", "mal-séant", "chat-huant"), the heading that writes
    "Le Prophéte célébre", and the forms a writer of the time might use
    (the Crampon's "tressaillera", "tressaillerai", "accrû", "assoieront");
  - the proper names, however each edition spells them ("Béth-el", "Guib-ha",
    "Hadar-hézer", "Benhadad" and "Ben-Hadad", "Appellès", "Artaxerxés"),
    and the words of the originals ("azazel", "yéléq", "corban").
"""

FAULTS = [
    # A word cut at the end of a line, joined again with its hyphen by the
    # source or by the rule that closes up compounds: one word, as the same
    # edition writes it elsewhere ("bienheureux" 78 times in the Martin,
    # "bientôt" 36, "sitôt" 43, "marchepied" 13, "ensemble" 169); and a
    # compound that lost its hyphen or took a blank before it.
    ("MAR", "Psalms 72:17", "publieront bien- heureux", "publieront bienheureux"),
    ("MAR", "Psalms 84:5", "Ô que bien-heureux sont", "Ô que bienheureux sont"),
    ("MAR", "Psalms 84:6", "Ô que bien-heureux est l’homme dont", "Ô que bienheureux est l’homme dont"),
    ("MAR", "Psalms 84:13", "ô que bien-heureux est", "ô que bienheureux est"),
    ("MAR", "Exodus 32:8", "Ils se sont bien-tôt", "Ils se sont bientôt"),
    ("MAR", "Deuteronomy 9:12", "ils se sont bien-tôt", "ils se sont bientôt"),
    ("MAR", "Deuteronomy 9:16", "étiez bien-tôt", "étiez bientôt"),
    ("MAR", "Genesis 27:20", "aies si-tôt trouvé", "aies sitôt trouvé"),
    ("MAR", "Genesis 27:34", "Si-tôt qu’Esaü", "Sitôt qu’Esaü"),
    ("MAR", "Hosea 13:1", "Si-tôt qu’Ephraïm", "Sitôt qu’Ephraïm"),
    ("MAR", "Job 11:12", "de-viendra", "deviendra"),
    ("MAR", "Job 17:16", "irons en-semble", "irons ensemble"),
    ("MAR", "Job 19:12", "venues en-semble", "venues ensemble"),
    ("MAR", "Job 34:35", "avec con-naissance", "avec connaissance"),
    ("MAR", "Ezra 7:28", "gentils-hommes", "gentilshommes"),
    ("MAR", "Hebrews 10:30", "en-core", "encore"),
    ("MAR", "II Chronicles 9:18", "un marche-pied d’or", "un marchepied d’or"),
    ("MAR", "Hebrews 1:13", "le marche-pied de tes pieds", "le marchepied de tes pieds"),
    ("MAR", "James 2:3", "mon marche- pied", "mon marchepied"),
    ("CRA", "I Chronicles 28:2", "le marche-pied de notre Dieu", "le marchepied de notre Dieu"),
    ("MAR", "Habakkuk 2:6", "fera t- il", "fera-t-il"),
    ("MAR", "Acts 7:2", 'écoutez <transChange type="added">-moi', 'écoutez<transChange type="added">-moi'),
    ("MAR", "Micah 7:11", "en ce tempslà", "en ce temps-là"),
    ("MAR", "Ezra 2:58", "quatre-vingtdouze", "quatre-vingt-douze"),
    ("MAR", "Deuteronomy 3:29", "vis à viss de", "vis-à-vis de"),
    ("MAR", "I Samuel 26:1", "vis-a-vis de Jésimon", "vis-à-vis de Jésimon"),

    # Two signs where the print sets one, and a sign glued to the next word,
    # that the rules (sword_modules.SCAN_RULES) do not settle: a semicolon
    # after another sign, which the Martin sets before "car" and "c’est
    # pourquoi" ten times as often as a colon (the space before it is the
    # rule's), a stray period, a comma inside "celui dont j’ai parlé".
    ("MAR", "I Chronicles 28:6", ";:", ";"),
    ("MAR", "Judges 15:19", ";:", ";"),
    ("MAR", "Leviticus 22:31", ".;", ";"),
    ("MAR", "Revelation of John 22:17", "viens.", "viens"),
    ("CRA", "II Kings 9:19", "?\u00a0;", "?"),
    ("MAR", "Psalms 119:17", "serviteur que.je vive", "serviteur que je vive"),
    ("MAR", "Numbers 21:1", "Serpents brûlants.Sihon.</title>", "Serpents brûlants. Sihon.</title>"),
    ("CRA", "Psalms 111:9", "PHÉ.Il a", "PHÉ. Il a"),
    ("CRA", "Ezekiel 38:17", "celui dont,j'ai parlé", "celui dont j’ai parlé"),

    # A letter read or typed for another: "gui" for "qui", "II" for "Il",
    # "i’ai" for "j’ai", "Da" for "De"; an accent for another ("frére",
    # "règner", "ténébres") where the edition writes the word otherwise.
    ("MAR", "Luke 23:3", "ss-tu", "es-tu"),
    ("MAR", "Isaiah 49:7", "Ainsi a dit lesernel,", "Ainsi a dit l’Eternel,"),
    ("MAR", "Luke 1:61", "parenté gui soit", "parenté qui soit"),
    ("MAR", "II Kings 15:9", "fit ce gui déplaît", "fit ce qui déplaît"),
    ("MAR", "II Kings 18:3", "fit ce gui est droit", "fit ce qui est droit"),
    ("MAR", "Acts 15:21", "gens gui le prêchent", "gens qui le prêchent"),
    ("MAR", "Isaiah 44:24", "celui gui t’a formé", "celui qui t’a formé"),
    ("MAR", "Numbers 30:16", "après gu’il", "après qu’il"),
    ("MAR", "I Chronicles 17:6", "où i’ai marché", "où j’ai marché"),
    ("MAR", "Leviticus 19:6", "II se mangera", "Il se mangera"),
    ("MAR", "Numbers 9:14", "II y aura une même", "Il y aura une même"),
    ("MAR", "Proverbs 16:25", "II y a telle voie", "Il y a telle voie"),
    ("MAR", "Ezekiel 7:20", "II avait mis", "Il avait mis"),
    ("MAR", "Acts 16:28", "Mals Paul", "Mais Paul"),
    ("MAR", "Hebrews 6:1", "Da la misère", "De la misère"),
    ("MAR", "Psalms 127:1", "Rien ne profinte", "Rien ne profite"),
    ("MAR", "Isaiah 15:1", "Prophérie contre", "Prophétie contre"),
    ("MAR", "Isaiah 48:20", "Sortez de Bapylone", "Sortez de Babylone"),
    ("MAR", "Ezekiel 11:8", "le Seigneur l’Etemel.", "le Seigneur l’Eternel."),
    ("MAR", "Jeremiah 49:6", "dit l’Etemel.", "dit l’Eternel."),
    ("MAR", "Numbers 31:6", "fils d’Eiéazar", "fils d’Eléazar"),
    ("MAR", "Numbers 4:37", "dénombrèrent semon le", "dénombrèrent selon le"),
    ("MAR", "Ezekiel 48:18", "</transChange> du côlé tirant", "</transChange> du côté tirant"),
    ("MAR", "Ezekiel 48:18", "la portion sanctitiée", "la portion sanctifiée"),
    ("MAR", "Jeremiah 52:16", "prévôt de l’hôlel", "prévôt de l’hôtel"),
    ("MAR", "Ezra 2:42", "Les entants de Sallum", "Les enfants de Sallum"),
    ("MAR", "Isaiah 32:14", "lieux inacceccibles", "lieux inaccessibles"),
    ("MAR", "Job 21:24", "abreuvés de mœlle", "abreuvés de moelle"),
    ("MAR", "Psalms 137:4", "terre d’étrangèrs", "terre d’étrangers"),
    ("MAR", "I Samuel 18:12", "s’était rétiré d’avec", "s’était retiré d’avec"),
    ("MAR", "Genesis 29:12", "qu’il était frére de", "qu’il était frère de"),
    ("MAR", "Genesis 42:1", "de leur frére Joseph", "de leur frère Joseph"),
    ("MAR", "Zechariah 4:1", "qui étaient auprés,", "qui étaient auprès,"),
    ("MAR", "Job 25:2", "il fait règner", "il fait régner"),
    ("MAR", "Psalms 69:35", "on la possèdera", "on la possédera"),
    ("MAR", "Ezekiel 7:24", "qui possèderont", "qui posséderont"),
    ("MAR", "Luke 8:39", "Retourne-t-en en ta maison", "Retourne-t’en en ta maison"),
    ("MAR", "Luke 8:48", "va-t-en en paix", "va-t’en en paix"),
    ("MAR", "Jeremiah 31:21", "Retourne-t-en, vierge", "Retourne-t’en, vierge"),
    ("MAR", "I Kings 11:1", "des Iduméènnes, des Sidoniènnes et des Héthiènes",
     "des Iduméennes, des Sidoniennes et des Héthiennes"),
    ("DBY", "Colossians 1:2", "Colasses", "Colosses"),
    ("CRA", "Genesis 41:11", "nous révâmes", "nous rêvâmes"),
    ("CRA", "Isaiah 25:3", "vous révèrera", "vous révérera"),
    ("CRA", "Isaiah 49:23", "ils lècheront", "ils lécheront"),
    ("CRA", "Jeremiah 23:12", "dans les ténébres", "dans les ténèbres"),
    ("CRA", "Jeremiah 35:7", "vous ne sémerez pas", "vous ne sèmerez pas"),
    ("CRA", "Jeremiah 51:31", "pour annonçer", "pour annoncer"),
    ("CRA", "Luke 1:32", "il règnera", "il régnera"),
    ("CRA", "Romans 5:17", "justice règneront-ils", "justice régneront-ils"),
    ("CRA", "Hebrews 5:2", "ceux qui péchent", "ceux qui pèchent"),
    ("CRA", "I Maccabees 2:32", "ils campérent", "ils campèrent"),
    ("CRA", "Ecclesiastes 12:8", "dit l'Écclésiaste, tout", "dit l’Ecclésiaste, tout"),
    ("CRA", "Ecclesiastes 12:9", "que l'Écclésiaste fut", "que l’Ecclésiaste fut"),
    ("CRA", "I Kings 22:41", "Josapahat de Juda", "Josaphat de Juda"),
    ("CRA", "I Kings 22:50", "dit à Josapahat", "dit à Josaphat"),
    ("CRA", "Judith 6:10", "conduisirent à Béhtulie", "conduisirent à Béthulie"),
    ("CRA", "Ezekiel 30:25", "roi de Bablylone", "roi de Babylone"),
    ("CRA", "Jeremiah 27:8", "roi de Balylonne", "roi de Babylone"),
    ("CRA", "Jeremiah 32:36", "roi de Balylone", "roi de Babylone"),

    # A letter lost, doubled or added: "aucn", "desssus", "Dieul".
    ("MAR", "James 1:20", "n’acccomplit", "n’accomplit"),
    ("MAR", "Acts 28:6", "arrivait aucn mal", "arrivait aucun mal"),
    ("MAR", "Acts 28:7", "les possesions", "les possessions"),
    ("MAR", "Acts 17:26", "pour halbiter", "pour habiter"),
    ("MAR", "II Corinthians 4:2", "parole de Dieul,", "parole de Dieu,"),
    ("MAR", "III John 1:1", "bien-aimé, leque j’aime", "bien-aimé, lequel j’aime"),
    ("MAR", "Haggai 1:2", "l’Erternel des armées", "l’Eternel des armées"),
    ("MAR", "Haggai 1:2", "n’est pas ecore venu", "n’est pas encore venu"),
    ("MAR", "Haggai 1:5", "Maintenat donc", "Maintenant donc"),
    ("MAR", "Haggai 1:9", "soufflé desssus", "soufflé dessus"),
    ("MAR", "Nehemiah 12:36", "Esdras le cribe", "Esdras le scribe"),
    ("MAR", "Nahum 1:9", "n’y retounera", "n’y retournera"),
    ("MAR", "Nahum 2:4", "Les chariots couront", "Les chariots courront"),
    ("MAR", "Isaiah 42:1", "il manifestra le jugement", "il manifestera le jugement"),
    ("MAR", "Lamentations 3:61", "leur opprobe", "leur opprobre"),
    ("MAR", "Mark 14:65", "des souffets", "des soufflets"),
    ("MAR", "Ezekiel 15:1", "Jérusalemn représentée", "Jérusalem représentée"),
    ("MAR", "Amos 6:1", "Vices des Iraëlites", "Vices des Israëlites"),
    ("MAR", "Malachi 3:1", "son Précurceur", "son Précurseur"),
    ("MAR", "Romans 14:1", "liberté édfiante", "liberté édifiante"),
    ("CRA", "Jeremiah 31:31", "où je concluerai", "où je conclurai"),
    ("CRA", "Jeremiah 51:31", "courriers courrent", "courriers courent"),
    ("CRA", "Jeremiah 20:11", "ne prévaudont pas", "ne prévaudront pas"),
    ("CRA", "Jeremiah 23:17", "la perversersité", "la perversité"),
    ("CRA", "Jeremiah 13:21", "as instuits", "as instruits"),
    ("CRA", "Proverbs 23:15", "de qui l'instuit", "de qui l’instruit"),
    ("CRA", "Isaiah 31:8", "il fuiera", "il fuira"),
    ("CRA", "Isaiah 28:25", "jetter la nigelle", "jeter la nigelle"),
    ("CRA", "Lamentations 3:21", "je me rappelerai", "je me rappellerai"),
    ("CRA", "Sirach 24:15", "comme la canelle", "comme la cannelle"),
    ("CRA", "I Kings 1:0", "AVÈNEMEMENT", "AVÈNEMENT"),
    ("CRA", "II Chronicles 32:1", "roi d'Asssyrie", "roi d’Assyrie"),
    ("CRA", "Joshua 20:7", "Cédès en Gallilée", "Cédès en Galilée"),

    # Words run together, cut in two, or given twice.
    ("MAR", "Nehemiah 7:45", "les enfantsde Hattita", "les enfants de Hattita"),
    ("MAR", "Revelation of John 3:9", "ceux dela Synagogue", "ceux de la Synagogue"),
    ("MAR", "Psalms 119:51", "point dé tourné", "point détourné"),
    ("CRA", "I Kings 1:45", "remontés remontés", "remontés"),
    ("CRA", "Jeremiah 9:4", "se dupent dupent", "se dupent"),
    ("CRA", "Jeremiah 44:3", "ni vos vos pères", "ni vos pères"),
    ("CRA", "Esther 10:9", "il n'est est point", "il n’en est point"),
    ("CRA", "Jeremiah 52:9", "dans le pays de d'Émath", "dans le pays d’Émath"),
    ("CRA", "Jeremiah 52:27", "dans le pays de d'Emath", "dans le pays d’Emath"),

    # An accent lost where the edition writes it everywhere else ("ôté" 47
    # times in the Martin, "côté", "apparaît", "réjouit"), a capital lost in
    # a name, and the books' headings (shown twice: the name in the book's
    # table of contents and the heading; the heading is the one shown).
    ("MAR", "Genesis 2:8", "du coté d’Orient, et y avait", "du côté d’Orient, et y avait"),
    ("MAR", "Genesis 6:16", "à son coté,", "à son côté,"),
    ("MAR", "Genesis 13:11", "alla du coté d’Orient", "alla du côté d’Orient"),
    ("MAR", "Genesis 29:8", "qu’on ait oté la pierre", "qu’on ait ôté la pierre"),
    ("MAR", "Genesis 30:15", "de m’avoir oté mon mari, que tu m’otes", "de m’avoir ôté mon mari, que tu m’ôtes"),
    ("MAR", "Genesis 30:23", "Dieu a oté mon opprobre", "Dieu a ôté mon opprobre"),
    ("MAR", "Genesis 31:16", "que Dieu a otées", "que Dieu a ôtées"),
    ("MAR", "Genesis 37:21", "Ne lui otons point", "Ne lui ôtons point"),
    ("MAR", "Genesis 49:13", "ses cotés", "ses côtés"),
    ("MAR", "Nehemiah 2:1", "Jérusalem, pour la rebatir", "Jérusalem, pour la rebâtir"),
    ("MAR", "Nehemiah 3:1", "l’ordre de rebatir", "l’ordre de rebâtir"),
    ("MAR", "Psalms 45:1", "au maitre chantre", "au maître chantre"),
    ("MAR", "Isaiah 7:13", "ecoutez maintenant", "écoutez maintenant"),
    ("MAR", "Mark 3:0", "et ne reconnait que", "et ne reconnaît que"),
    ("MAR", "John 21:1", "Jésus-Christ apparait", "Jésus-Christ apparaît"),
    ("MAR", "I Corinthians 9:1", "de Saint paul", "de Saint Paul"),
    ("MAR", "Matthew 16:1", "et des saducéens", "et des Saducéens"),
    ("MAR", "Leviticus 0:0", "Le Troisieme Livre de Moïse Dit Lévitique</title>",
     "Le Troisième Livre de Moïse Dit Lévitique</title>"),
    ("MAR", "Haggai 0:0", "le Prophete</title>", "le Prophète</title>"),
    ("MAR", "John 0:0", "Notre Seigneur Jesus-Christ Selon Saint Jean</title>",
     "Notre Seigneur Jésus-Christ Selon Saint Jean</title>"),
    ("CRA", "I Chronicles 12:37", "de l'autre coté du Jourdain", "de l’autre côté du Jourdain"),
    ("CRA", "I Chronicles 14:14", "du coté des balsamiers", "du côté des balsamiers"),
    ("CRA", "II Chronicles 14:6", "de tous cotés", "de tous côtés"),
    ("CRA", "Ezekiel 39:15", "il dressera à coté", "il dressera à côté"),
    ("CRA", "Zechariah 14:4", "du coté de l'orient", "du côté de l’orient"),
    ("CRA", "I Maccabees 14:11", "Israël se rejouit", "Israël se réjouit"),
    ("CRA", "Mark 15:11", "leur relachât", "leur relâchât"),
    ("CRA", "Esther 10:3", "Mardochée reconnait", "Mardochée reconnaît"),
    ("CRA", "Esther 4:17", "et d'esther,", "et d’Esther,"),
]


# Real words garbled by the digitisation, which a spell checker passes since
# each form is a French word ("il disaient", "est-tu", "qui nous aimés", "je
# t’ai tait", "ta salutation"): found by a French grammar checker run over
# every verse, heading and note of the three Bibles (its rules of style left
# aside: accents on capitals, hyphenation, capitals, dialogue commas), and by
# a second means for what it cannot flag (words and pairs of words a Bible
# has once while a form a letter away is frequent there, the words of a verse
# that the other two editions have a letter away, the sentences an edition
# gives twice, broken set phrases). Each candidate was read in its verse
# beside the other two French Bibles; a row is made only where the sentence
# and the edition's own use elsewhere show the scan's fault. The editions'
# old tenses, agreements and spellings stay (the Martin's subjunctives
# without their circumflex, "maudis moi", "A toi"), and so does what an
# edition may have meant. Neither the build nor the tests need the checker.
GRAMMAR_FAULTS = [
    # ---- The Crampon, Genesis to Esther.

    # A person, a number or a tense the sentence does not allow: "il" for
    # "ils" before a verb in the plural and "ils" for "il" before one in the
    # singular (the Martin and the Darby agree on the number at each place),
    # "leurs" for "leur" before a verb, "on" for "ont", a verb that does not
    # agree with its subject, a conditional where the Lord foretells
    # ("J'écrirais", the other two: "j'écrirai") or in the tale ("les gens
    # qui ne mourraient pas", the other two: "mouraient").
    ("CRA", "Numbers 26:62", "parce qu'ils ne leur fut", "parce qu’il ne leur fut"),
    ("CRA", "Joshua 7:24", "et il les firent monter", "et ils les firent monter"),
    ("CRA", "Joshua 9:8", "Il dirent à Josué", "Ils dirent à Josué"),
    ("CRA", "Joshua 21:11", "Ils leurs donnèrent", "Ils leur donnèrent"),
    ("CRA", "Joshua 22:6", "et il s'en allèrent", "et ils s’en allèrent"),
    ("CRA", "Ruth 1:4", "Il prirent des femmes", "Ils prirent des femmes"),
    ("CRA", "I Samuel 6:6", "N'ont-il pas", "N’ont-ils pas"),
    ("CRA", "I Samuel 14:32", "il les égorgèrent", "ils les égorgèrent"),
    ("CRA", "II Samuel 4:12", "ils leurs coupèrent", "ils leur coupèrent"),
    ("CRA", "II Kings 18:7", "Ils se révolta", "Il se révolta"),
    ("CRA", "II Chronicles 28:15", "il les menèrent", "ils les menèrent"),
    ("CRA", "II Chronicles 33:10", "mais il n'y firent", "mais ils n’y firent"),
    ("CRA", "Ezra 4:23", "et il leur firent cesser", "et ils leur firent cesser"),
    ("CRA", "Nehemiah 2:18", "le roi m'avaient adressées", "le roi m’avait adressées"),
    ("CRA", "Numbers 32:29", "que le pays sois soumis", "que le pays soit soumis"),
    ("CRA", "I Kings 1:41", "Adonias entendis ce bruit", "Adonias entendit ce bruit"),
    ("CRA", "I Samuel 6:4", "lui feront-nous", "lui ferons-nous"),
    ("CRA", "Numbers 23:19", "qui dit et ne fais pas", "qui dit et ne fait pas"),
    ("CRA", "Deuteronomy 16:10", "t'auras béni", "t’aura béni"),
    ("CRA", "II Chronicles 13:7", "et l'on emporté sur Roboam", "et l’ont emporté sur Roboam"),
    ("CRA", "Deuteronomy 2:29", "C'est ce qu'on fait pour moi", "C’est ce qu’ont fait pour moi"),
    ("CRA", "II Kings 17:41", "ce qu'on fait leurs pères", "ce qu’ont fait leurs pères"),
    ("CRA", "Deuteronomy 10:2", "J'écrirais sur ces tables", "J’écrirai sur ces tables"),
    ("CRA", "I Samuel 5:12", "qui ne mourraient pas", "qui ne mouraient pas"),
    ("CRA", "Esther 7:9", "Qu'on y pendre Aman", "Qu’on y pende Aman"),
    ("CRA", "II Kings 4:22", "que je courre vers", "que je coure vers"),
    ("CRA", "Exodus 14:18", "fait éclaté ma gloire", "fait éclater ma gloire"),
    ("CRA", "I Samuel 26:3", "S'étant aperçut", "S’étant aperçu"),

    # "à" for "a" before a participle or an article, "a" for "à" before a
    # place or a noun: the sentence tells which.
    ("CRA", "Deuteronomy 3:18", "vous à donné ce pays", "vous a donné ce pays"),
    ("CRA", "Deuteronomy 12:1", "vous à donné pour le posséder", "vous a donné pour le posséder"),
    ("CRA", "Numbers 5:2", "quiconque à la lèpre", "quiconque a la lèpre"),
    ("CRA", "I Samuel 18:0", "David a la tête de l'armée", "David à la tête de l’armée"),
    ("CRA", "II Chronicles 32:9", "ses serviteurs a Jérusalem", "ses serviteurs à Jérusalem"),

    # A plural or a feminine lost or added: "leur idoles", "ces route", "un
    # bonne nouvelle", "Ta servant"; the other editions and the sentence
    # agree on the form put back, and the edition writes it so elsewhere
    # ("en morceaux" eleven times, "généalogies" thirteen).
    ("CRA", "Deuteronomy 23:5", "ne sont pas venu au-devant", "ne sont pas venus au-devant"),
    ("CRA", "Deuteronomy 29:16", "et leur idoles", "et leurs idoles"),
    ("CRA", "Deuteronomy 32:16", "par des abomination\xa0;", "par des abominations\xa0;"),
    ("CRA", "Joshua 15:41", "seize ville et", "seize villes et"),
    ("CRA", "Judges 20:32", "sur ces route.", "sur ces routes."),
    ("CRA", "I Samuel 4:7", "dans le camps", "dans le camp"),
    ("CRA", "II Samuel 14:17", "Ta servant a dit", "Ta servante a dit"),
    ("CRA", "II Samuel 18:26", "apporte un bonne nouvelle", "apporte une bonne nouvelle"),
    ("CRA", "II Kings 22:7", "entre leur mains", "entre leurs mains"),
    ("CRA", "I Chronicles 5:1", "dans les généalogie comme", "dans les généalogies comme"),
    ("CRA", "II Chronicles 34:1", "trente et un an à", "trente et un ans à"),
    ("CRA", "II Chronicles 34:27", "contre ses habitant\xa0;", "contre ses habitants\xa0;"),
    ("CRA", "Ezra 1:11", "furent ramenée de", "furent ramenés de"),
    ("CRA", "Deuteronomy 18:10", "divination, au augures", "divination, aux augures"),
    ("CRA", "Numbers 7:84", "douze coupes d’argents", "douze coupes d’argent"),
    ("CRA", "I Samuel 11:7", "il les coupa en morceau,", "il les coupa en morceaux,"),

    # A number's "cents" and "quatre-vingts", which the edition writes by the
    # rule everywhere else ("cents" before a noun 187 times, "cent" before
    # another numeral 173 times, "quatre-vingts ans" in Genesis 35:28 and
    # Exodus 7:7).
    ("CRA", "Exodus 12:40", "de quatre cents trente ans", "de quatre cent trente ans"),
    ("CRA", "Exodus 38:29", "deux mille quatre cent sicles", "deux mille quatre cents sicles"),
    ("CRA", "Numbers 7:85", "deux mille quatre cent sicles", "deux mille quatre cents sicles"),
    ("CRA", "Judges 3:30", "pendant quatre-vingt ans", "pendant quatre-vingts ans"),
    ("CRA", "II Samuel 19:33", "âgé de quatre-vingt ans", "âgé de quatre-vingts ans"),
    ("CRA", "II Samuel 19:36", "âgé de quatre-vingt ans", "âgé de quatre-vingts ans"),
    ("CRA", "II Kings 6:25", "valait quatre-vingt sicles", "valait quatre-vingts sicles"),

    # A compound numeral's hyphen lost: the edition joins tens and units
    # with it 500 times ("vingt-neuf ans" in 2 Chronicles 29:1, beside the
    # "vingt cinq ans" that lost it).
    ("CRA", "Joshua 15:32", "vingt neuf villes", "vingt-neuf villes"),
    ("CRA", "I Chronicles 5:18", "quarante quatre mille", "quarante-quatre mille"),
    ("CRA", "I Chronicles 9:6", "six cent quatre vingt dix", "six cent quatre-vingt-dix"),
    ("CRA", "I Chronicles 23:3", "trente huit mille", "trente-huit mille"),
    ("CRA", "II Chronicles 2:16", "cent cinquante trois mille", "cent cinquante-trois mille"),
    ("CRA", "II Chronicles 7:5", "vingt deux mille bœufs", "vingt-deux mille bœufs"),
    ("CRA", "II Chronicles 7:10", "le vingt troisième jour", "le vingt-troisième jour"),
    ("CRA", "II Chronicles 25:1", "l'âge de vingt cinq ans", "l’âge de vingt-cinq ans"),
    ("CRA", "II Chronicles 29:1", "l'âge de vingt cinq ans", "l’âge de vingt-cinq ans"),
    ("CRA", "II Chronicles 29:32", "soixante dix bœufs", "soixante-dix bœufs"),
    ("CRA", "Ezra 2:28", "deux cent vingt trois", "deux cent vingt-trois"),
    ("CRA", "Ezra 2:38", "deux cent quarante sept", "deux cent quarante-sept"),
    ("CRA", "Nehemiah 7:25", "quatre-vingt quinze", "quatre-vingt-quinze"),
    ("CRA", "Nehemiah 7:31", "cent vingt deux", "cent vingt-deux"),
    ("CRA", "Nehemiah 7:36", "trois cent quarante cinq", "trois cent quarante-cinq"),
    ("CRA", "Nehemiah 7:67", "deux cent quarante cinq chanteurs", "deux cent quarante-cinq chanteurs"),
    ("CRA", "Nehemiah 13:6", "la trente deuxième année", "la trente-deuxième année"),

    # A letter read for another, making another word: "me" for "ne", "de"
    # for "se", "un" for "on", "fis" for "fils", "fil" for "fit", "peur" for
    # "pour", "tour" for "tout", "cèdes" for "cèdres", "vêlements" for
    # "vêtements", "tontes" for "toutes", "avec" for "avez"; the other
    # editions' reading and the sentence tell the word, and the edition's
    # own use where it is set ("la maison de Dieu" 93 times, "l'estimation
    # du prêtre" two verses on).
    ("CRA", "Leviticus 26:14", "si vous ne n'écoutez pas", "si vous ne m’écoutez pas"),
    ("CRA", "Judges 14:16", "et tu me m'aimes pas", "et tu ne m’aimes pas"),
    ("CRA", "Judges 14:13", "si vous me pouvez pas", "si vous ne pouvez pas"),
    ("CRA", "I Samuel 21:8", "de trouvait là", "se trouvait là"),
    ("CRA", "I Kings 6:6", "et me troisième", "et le troisième"),
    ("CRA", "Judges 6:4", "les productions de le terre", "les productions de la terre"),
    ("CRA", "Exodus 39:20", "que l'un mit au bas", "que l’on mit au bas"),
    ("CRA", "Judges 6:32", "un donna à Gédéon", "on donna à Gédéon"),
    ("CRA", "I Samuel 10:21", "Saül, fis de Cis", "Saül, fils de Cis"),
    ("CRA", "I Chronicles 5:41", "Yahweh fil emmener", "Yahweh fit emmener"),
    ("CRA", "Exodus 39:1", "cérémonie peur le service", "cérémonie pour le service"),
    ("CRA", "Exodus 28:34", "de la robe, tour autour", "de la robe, tout autour"),
    ("CRA", "Numbers 14:43", "parce qui vous vous êtes", "parce que vous vous êtes"),
    ("CRA", "Judges 18:9", "montons contre ceux\xa0;", "montons contre eux\xa0;"),
    ("CRA", "Judges 9:15", "les cèdes du Liban", "les cèdres du Liban"),
    ("CRA", "Joshua 8:4", "sur vos gardez", "sur vos gardes"),
    ("CRA", "I Samuel 31:1", "prirent la fuit devant", "prirent la fuite devant"),
    ("CRA", "Exodus 29:21", "lui et ses vêlements", "lui et ses vêtements"),
    ("CRA", "II Chronicles 32:4", "ils couvrirent tontes les sources", "ils couvrirent toutes les sources"),
    ("CRA", "II Chronicles 6:20", "dont vous avec dit", "dont vous avez dit"),
    ("CRA", "II Kings 23:28", "cela n'est-t-il pas", "cela n’est-il pas"),
    ("CRA", "Ezra 3:9", "dans la maison du Dieu\xa0;", "dans la maison de Dieu\xa0;"),
    ("CRA", "Leviticus 27:12", "à l'estimation de prêtre", "à l’estimation du prêtre"),

    # An imperative given the ending of another person ("Parles-nous",
    # "portes-les", "Descend", "Laisses-le" said to the men of the city), and
    # one whose hyphen was lost beside the same verb or the next one written
    # with it ("Faites-le une seconde fois ... Faites le une troisième fois").
    ("CRA", "Exodus 20:19", "Parles-nous, toi", "Parle-nous, toi"),
    ("CRA", "I Samuel 20:40", "et portes-les à la ville", "et porte-les à la ville"),
    ("CRA", "II Samuel 11:8", "Descend dans ta maison", "Descends dans ta maison"),
    ("CRA", "II Kings 23:18", "Laisses-le", "Laissez-le"),
    ("CRA", "Exodus 33:13", "faites moi donc connaître", "faites-moi donc connaître"),
    ("CRA", "Deuteronomy 3:28", "fortifie le et encourage-le", "fortifie-le et encourage-le"),
    ("CRA", "Deuteronomy 5:1", "et mettez les soigneusement", "et mettez-les soigneusement"),
    ("CRA", "I Samuel 14:36", "pillons les jusqu'à", "pillons-les jusqu’à"),
    ("CRA", "I Kings 18:34", "Faites le une troisième fois", "Faites-le une troisième fois"),

    # A word lost or added: "dit" after "il" (the Martin and the Darby: "il
    # dit à Nathan"), "que" after "tout ce", "parce" and "ceux", "de" after
    # "en deçà" (the next verse: "au delà de toi"), "le livre des" and "des
    # rois" around "Chroniques" (as the edition writes it at every other
    # place, 1 Kings 14:19 ... 2 Kings 15:31), "de les" read as "des", a
    # stray "la" before "David".
    ("CRA", "II Samuel 12:5", "et il à Nathan", "et il dit à Nathan"),
    ("CRA", "Deuteronomy 26:14", "selon tout ce vous m'avez prescrit",
     "selon tout ce que vous m’avez prescrit"),
    ("CRA", "Exodus 20:6", "pour ceux m'aiment", "pour ceux qui m’aiment"),
    ("CRA", "II Kings 23:26", "parce sa colère", "parce que sa colère"),
    ("CRA", "I Samuel 20:21", "sont en deçà toi", "sont en deçà de toi"),
    ("CRA", "I Kings 16:5", "écrit dans la Chroniques des roi d'Israël",
     "écrit dans le livre des Chroniques des rois d’Israël"),
    ("CRA", "II Kings 8:23", "Chroniques de Juda", "Chroniques des rois de Juda"),
    ("CRA", "Esther 9:24", "les exterminer et des détruire", "les exterminer et de les détruire"),
    ("CRA", "II Samuel 6:10", "et la David la fit", "et David la fit"),

    # An accent lost or added that makes another word: "prés" for "près"
    # (which the edition writes 328 times), "côte" for "côté", "corné" for
    # "corne", "guérissez-là", "eût" for "eut" after "quand", "répondît" for
    # the past historic.
    ("CRA", "Judges 4:11", "Sennim, prés de Cédès", "Sennim, près de Cédès"),
    ("CRA", "Judges 6:4", "jusque prés de Gaza", "jusque près de Gaza"),
    ("CRA", "Judges 9:6", "Abimélech, prés du térébinthe", "Abimélech, près du térébinthe"),
    ("CRA", "Judges 18:3", "ils étaient prés de la maison", "ils étaient près de la maison"),
    ("CRA", "Judges 20:42", "les serrèrent de prés", "les serrèrent de près"),
    ("CRA", "I Chronicles 9:38", "habitaient prés de leurs frères", "habitaient près de leurs frères"),
    ("CRA", "II Chronicles 1:14", "et prés du roi", "et près du roi"),
    ("CRA", "II Chronicles 32:6", "réunis prés de lui", "réunis près de lui"),
    ("CRA", "Ezra 8:15", "rassemblai prés de la rivière", "rassemblai près de la rivière"),
    ("CRA", "Nehemiah 2:6", "assise prés de lui", "assise près de lui"),
    ("CRA", "Nehemiah 4:12", "se tenait prés de moi", "se tenait près de moi"),
    ("CRA", "Nehemiah 9:9", "leurs cris prés de la Mer", "leurs cris près de la Mer"),
    ("CRA", "Judges 18:15", "de ce côte-là", "de ce côté-là"),
    ("CRA", "II Chronicles 9:19", "de chaque côte.", "de chaque côté."),
    ("CRA", "Leviticus 11:5", "la corné divisée", "la corne divisée"),
    ("CRA", "Numbers 12:13", "guérissez-là", "guérissez-la"),
    ("CRA", "I Kings 9:10", "quand Salomon eût bâti", "quand Salomon eut bâti"),
    ("CRA", "II Chronicles 32:25", "Ezéchias ne répondît pas", "Ezéchias ne répondit pas"),

    # The imperfect subjunctive's circumflex lost, which makes it the past
    # historic: the edition sets the subjunctive after "afin que", "pour
    # que", "jusqu'à ce que", "sans que", "avant que" (54 times in these
    # books), "qu'on fît" and "qu'il adhérât" in the very sentences that
    # lost it beside them. Isaiah 39:2's "rien qu'Ezéchias ne leur fit voir"
    # stands in 2 Kings 20:13 too, and stays.
    ("CRA", "Genesis 42:25", "qu'on remit l'argent", "qu’on remît l’argent"),
    ("CRA", "Genesis 43:25", "que Joseph vint à midi", "que Joseph vînt à midi"),
    ("CRA", "Exodus 34:34", "jusqu'à ce qu'il sortit", "jusqu’à ce qu’il sortît"),
    ("CRA", "Exodus 36:18", "afin qu'elle format", "afin qu’elle formât"),
    ("CRA", "Leviticus 17:11", "pour qu'il servit d'expiation", "pour qu’il servît d’expiation"),
    ("CRA", "Numbers 11:29", "et que Yahweh mit son esprit", "et que Yahweh mît son esprit"),
    ("CRA", "Joshua 3:17", "la nation eut achevé", "la nation eût achevé"),
    ("CRA", "Joshua 10:13", "la nation se fut vengée", "la nation se fût vengée"),
    ("CRA", "I Samuel 1:13", "sans que sa voix se fit entendre", "sans que sa voix se fît entendre"),
    ("CRA", "II Samuel 15:24", "tout le peuple eut achevé", "tout le peuple eût achevé"),
    ("CRA", "II Samuel 23:10", "sa main fut lasse", "sa main fût lasse"),
    ("CRA", "II Kings 6:32", "le messager fut arrivé", "le messager fût arrivé"),
    ("CRA", "II Kings 23:10", "personne ne fit passer", "personne ne fît passer"),
    ("CRA", "II Chronicles 2:2", "afin qu'il se bâtit", "afin qu’il se bâtît"),
    ("CRA", "II Chronicles 24:8", "ordonna qu'on fit un coffre", "ordonna qu’on fît un coffre"),
    ("CRA", "II Chronicles 29:28", "l'holocauste fut achevé", "l’holocauste fût achevé"),
    ("CRA", "II Chronicles 29:34", "l'ouvrage fut fini", "l’ouvrage fût fini"),
    ("CRA", "II Chronicles 30:2", "afin que la Pâque fut célébrée", "afin que la Pâque fût célébrée"),
    ("CRA", "II Chronicles 30:5", "pour que l'on vint", "pour que l’on vînt"),
    ("CRA", "Ezra 5:5", "et que revint une lettre", "et que revînt une lettre"),
    ("CRA", "Nehemiah 2:10", "qu'un homme vint pour", "qu’un homme vînt pour"),
    ("CRA", "Nehemiah 13:2", "pour qu'il les maudit", "pour qu’il les maudît"),
    ("CRA", "Nehemiah 13:19", "qu'on ne les ouvrit", "qu’on ne les ouvrît"),
    ("CRA", "Esther 3:13", "pour qu'on détruisit", "pour qu’on détruisît"),

    # A period read for a comma before an apposition (the other editions:
    # "à Eglon, roi de Moab"), with the capital that the noun took after it.
    ("CRA", "Judges 3:17", "le Présent à Eglon. roi de Moab", "le présent à Eglon, roi de Moab"),

    # ---- The Crampon, Job to Malachi.

    # A verb at the wrong person or number for its subject, the letter that
    # makes it lost, added or read for another: the sentence's subject says
    # which ("tu persévère", "toi qui siège", "on feras", "il la
    # répandirent", "ils ont cruels": Jeremiah 50:42 in the same words has
    # "ils sont cruels"), and the Martin and the Darby have the same person.
    ("CRA", "Job 2:9", "Tu persévère encore", "Tu persévères encore"),
    ("CRA", "Psalms 71:20", "toi qui nous a causé", "toi qui nous as causé"),
    ("CRA", "Psalms 104:29", "tu leur retire le souffle", "tu leur retires le souffle"),
    ("CRA", "Psalms 105:35", "elle dévorèrent toute", "elles dévorèrent toute"),
    ("CRA", "Psalms 123:1", "ô toi qui siège dans", "ô toi qui sièges dans"),
    ("CRA", "Psalms 128:5", "Puisse-tu voir", "Puisses-tu voir"),
    ("CRA", "Proverbs 26:25", "ne te fies pas", "ne te fie pas"),
    ("CRA", "Isaiah 37:8", "et trouvas le roi", "et trouva le roi"),
    ("CRA", "Jeremiah 3:16", "on ne s'en souviendras plus", "on ne s’en souviendra plus"),
    ("CRA", "Jeremiah 6:23", "ils ont cruels", "ils sont cruels"),
    ("CRA", "Jeremiah 11:8", "je leur avait prescrit", "je leur avais prescrit"),
    ("CRA", "Jeremiah 16:6", "ils n'y aura pour eux", "il n’y aura pour eux"),
    ("CRA", "Jeremiah 20:12", "toi qui éprouve le juste", "toi qui éprouves le juste"),
    ("CRA", "Jeremiah 22:23", "Toi qui habite au Liban", "Toi qui habites au Liban"),
    ("CRA", "Jeremiah 35:2", "Tu les amènera à", "Tu les amèneras à"),
    ("CRA", "Jeremiah 48:27", "tu parlés de lui", "tu parles de lui"),
    ("CRA", "Lamentations 4:21", "qui habite au pays de Hus", "qui habites au pays de Hus"),
    ("CRA", "Ezekiel 16:20", "tu les leur a offerts", "tu les leur as offerts"),
    ("CRA", "Ezekiel 43:22", "on feras l'expiation", "on fera l’expiation"),
    ("CRA", "Daniel 14:6", "Ne t'y trompes pas", "Ne t’y trompe pas"),
    ("CRA", "Daniel 14:13", "et il la répandirent", "et ils la répandirent"),

    # "a" and "à" read one for the other: the verb "avoir" where the
    # sentence needs it ("il à brûlé", "qu'il à commise"), the preposition
    # before an infinitive, a place or a comparison ("aiment a dormir", "est
    # a Galgal", "semblable a un léopard").
    ("CRA", "Isaiah 56:10", "ils aiment a dormir", "ils aiment à dormir"),
    ("CRA", "Isaiah 66:2", "ainsi a l'existence", "ainsi à l’existence"),
    ("CRA", "Jeremiah 50:17", "égarée a qui les lions", "égarée à qui les lions"),
    ("CRA", "Lamentations 1:7", "ne vient a son aide", "ne vient à son aide"),
    ("CRA", "Lamentations 3:52", "comme a un passereau", "comme à un passereau"),
    ("CRA", "Ezekiel 5:6", "elle à résisté", "elle a résisté"),
    ("CRA", "Ezekiel 15:4", "bon a quelque usage", "bon à quelque usage"),
    ("CRA", "Ezekiel 18:26", "qu'il à commise", "qu’il a commise"),
    ("CRA", "Daniel 3:88", "il nous à tirés", "il nous a tirés"),
    ("CRA", "Daniel 3:88", "il nous à sauvés", "il nous a sauvés"),
    ("CRA", "Daniel 4:29", "de l'herbe a manger", "de l’herbe à manger"),
    ("CRA", "Daniel 7:6", "semblable a un léopard", "semblable à un léopard"),
    ("CRA", "Hosea 9:15", "est a Galgal", "est à Galgal"),
    ("CRA", "Amos 2:1", "Parce qu'il à brûlé", "Parce qu’il a brûlé"),
    ("CRA", "Micah 7:1", "pas une grappe a manger", "pas une grappe à manger"),

    # A word lost or added, the sentence left without its verb or its link:
    # "il tel ami" (the Darby: "il est tel ami"), "qu'il commis", "oracle
    # Yahweh" and "oracle du Yahweh" (the Crampon's "oracle de Yahweh" 251
    # times), "car le Yahweh a un glaive" (its "car Yahweh a un procès").
    ("CRA", "Proverbs 18:24", "mais il tel ami", "mais il est tel ami"),
    ("CRA", "Jeremiah 5:18", "oracle du Yahweh", "oracle de Yahweh"),
    ("CRA", "Jeremiah 12:12", "car le Yahweh a un glaive", "car Yahweh a un glaive"),
    ("CRA", "Jeremiah 21:13", "oracle Yahweh, vous", "oracle de Yahweh, vous"),
    ("CRA", "Jeremiah 48:12", "oracle Yahweh, où", "oracle de Yahweh, où"),
    ("CRA", "Ezekiel 18:21", "ses péchés qu'il commis", "ses péchés qu’il a commis"),

    # A word read for another a letter or two away, which the sentence and
    # the other two Bibles show: "sont héritage" (son), "s'ont guidés"
    # (sont), "tes ai tués" (les), "l'on d'eux" (l'un), "au montent"
    # (moment), "Vous élus béni" (êtes, as in the verses around it), "que le
    # suis" (je), "veine" (vaine), "parte" (parle), "me méditez" (ne), "du
    # toi" (de), "ou met" (on), "à eux qui" (the Martin and the Darby: "à
    # ceux qui"), "cesseras-ru", "je t'aie gravée", "je lui pesais" (the next
    # verse: "je pesai l'argent"), "jusqu'à ce que vous mourriez".
    ("CRA", "Job 7:19", "cesseras-ru", "cesseras-tu"),
    ("CRA", "Job 11:18", "ne sera pas veine", "ne sera pas vaine"),
    ("CRA", "Proverbs 13:22", "laisse sont héritage", "laisse son héritage"),
    ("CRA", "Proverbs 22:21", "vraies à eux qui", "vraies à ceux qui"),
    ("CRA", "Ecclesiastes 12:12", "Et quand à plus", "Et quant à plus"),
    ("CRA", "Isaiah 9:15", "ceux qui s'ont guidés", "ceux qui sont guidés"),
    ("CRA", "Isaiah 22:14", "jusqu'à ce que vous mourriez", "jusqu’à ce que vous mouriez"),
    ("CRA", "Isaiah 49:16", "je t'aie gravée", "je t’ai gravée"),
    ("CRA", "Jeremiah 32:9", "je lui pesais l'argent", "je lui pesai l’argent"),
    ("CRA", "Ezekiel 16:5", "pitié du toi", "pitié de toi"),
    ("CRA", "Ezekiel 22:20", "Comme ou met", "Comme on met"),
    ("CRA", "Ezekiel 25:7", "tu sauras que le suis", "tu sauras que je suis"),
    ("CRA", "Daniel 3:7", "au montent où", "au moment où"),
    ("CRA", "Daniel 3:54", "Vous élus béni", "Vous êtes béni"),
    ("CRA", "Daniel 13:25", "Et l'on d'eux courut", "Et l’un d’eux courut"),
    ("CRA", "Hosea 6:5", "je tes ai tués", "je les ai tués"),
    ("CRA", "Nahum 1:12", "Ainsi parte Yahweh", "Ainsi parle Yahweh"),
    ("CRA", "Zechariah 7:10", "et me méditez pas", "et ne méditez pas"),

    # An accent lost, added or read for another that makes another word:
    # "pécheurs" on the sea's shore (the Martin's and the Darby's
    # fishermen), "faire pêcher Juda", "le jeune du septième" (mois, in a
    # verse that has "le jeûne" three times), "dans le dessert" (Ezekiel
    # 20:15 in the same words: "dans le désert"), "ou" for "où", "prés" for
    # "près", "croit" for "croît" (II Kings 19:29 in the same words),
    # "faîtes" for the verb, the pronoun written as the adverb ("pose-là"),
    # an indicative given the subjunctive's circumflex ("s'assît").
    ("CRA", "Isaiah 17:11", "Le jour ou tu les plantes", "Le jour où tu les plantes"),
    ("CRA", "Isaiah 37:30", "ce qui croit de soi-même", "ce qui croît de soi-même"),
    ("CRA", "Jeremiah 13:1", "pose-là sur tes reins", "pose-la sur tes reins"),
    ("CRA", "Jeremiah 32:35", "pour faire pêcher Juda", "pour faire pécher Juda"),
    ("CRA", "Ezekiel 1:3", "prés du fleuve Chobar", "près du fleuve Chobar"),
    ("CRA", "Ezekiel 20:23", "dans le dessert", "dans le désert"),
    ("CRA", "Ezekiel 21:35", "dans le lieu ou tu", "dans le lieu où tu"),
    ("CRA", "Ezekiel 47:10", "Aux bord de cette mer se tiendront des pécheurs",
     "Au bord de cette mer se tiendront des pêcheurs"),
    ("CRA", "Daniel 2:6", "si vous me faîtes connaître", "si vous me faites connaître"),
    ("CRA", "Daniel 2:9", "vous ne me faîtes pas savoir", "vous ne me faites pas savoir"),
    ("CRA", "Jonah 3:6", "s'assît sur la cendre", "s’assit sur la cendre"),
    ("CRA", "Habakkuk 2:3", "attends-là", "attends-la"),
    ("CRA", "Zechariah 4:14", "se tiennent prés du Seigneur", "se tiennent près du Seigneur"),
    ("CRA", "Zechariah 8:19", "le jeune du septième", "le jeûne du septième"),

    # The circumflex of the imperfect subjunctive lost, after "afin que",
    # "avant que", "pour que", "ordonner que", where the Crampon sets it
    # elsewhere ("qu'il ne fût" 7 times, "qu'on fît" 5).
    ("CRA", "Ezekiel 20:22", "afin qu'il ne fut pas profané", "afin qu’il ne fût pas profané"),
    ("CRA", "Ezekiel 33:22", "avant qu'il vint vers moi", "avant qu’il vînt vers moi"),
    ("CRA", "Daniel 2:18", "pour qu'on ne fit point", "pour qu’on ne fît point"),
    ("CRA", "Daniel 2:46", "qu'on lui offrit des oblations", "qu’on lui offrît des oblations"),
    ("CRA", "Daniel 4:3", "pour qu'on fit venir", "pour qu’on fît venir"),
    ("CRA", "Haggai 2:15", "avant qu'on n'eut encore", "avant qu’on n’eût encore"),

    # The agreement of a noun or an adjective with its determiner, a letter
    # lost or added: "cinq cent ânesses" beside "cinq cents paires", "la
    # vallées", "du chapiteaux", "leur rois", "les petit".
    ("CRA", "Job 1:3", "cinq cent ânesses", "cinq cents ânesses"),
    ("CRA", "Job 3:15", "d'argent leur demeures", "d’argent leurs demeures"),
    ("CRA", "Job 32:3", "de bonnes réponse à", "de bonnes réponses à"),
    ("CRA", "Ecclesiastes 5:5", "les œuvre de tes mains", "les œuvres de tes mains"),
    ("CRA", "Song of Solomon 8:12", "les milles sicles", "les mille sicles"),
    ("CRA", "Jeremiah 2:3", "la chose consacré à", "la chose consacrée à"),
    ("CRA", "Jeremiah 48:8", "la vallées sera", "la vallée sera"),
    ("CRA", "Jeremiah 49:10", "sa race est ravagé,", "sa race est ravagée,"),
    ("CRA", "Jeremiah 50:3", "bêtes ont fuit", "bêtes ont fui"),
    ("CRA", "Jeremiah 52:22", "tout autour du chapiteaux", "tout autour du chapiteau"),
    ("CRA", "Hosea 7:7", "Tous leur rois", "Tous leurs rois"),
    ("CRA", "Zechariah 13:7", "sur les petit.", "sur les petits."),

    # A hyphen lost, doubled or read as an apostrophe, where the Crampon
    # sets it everywhere else ("vous-mêmes" 67 times, "ceux-là" 42,
    # "soixante-dix" 69, "Gardez-vous" 13, "bien-aimé" 67, "Très-Haut" 91,
    # "-t-elle" 65).
    ("CRA", "Job 21:4", "m'échapperait elle pas", "m’échapperait-elle pas"),
    ("CRA", "Psalms 25:3", "ceux là seront", "ceux-là seront"),
    ("CRA", "Psalms 107:24", "ceux là ont vu", "ceux-là ont vu"),
    ("CRA", "Song of Solomon 8:14", "mon bien aimé", "mon bien-aimé"),
    ("CRA", "Isaiah 10:15", "s'élève-t'elle", "s’élève-t-elle"),
    ("CRA", "Isaiah 23:15", "de soixante dix ans", "de soixante-dix ans"),
    ("CRA", "Jeremiah 9:3", "Gardez vous chacun", "Gardez-vous chacun"),
    ("CRA", "Jeremiah 18:19", "Prête moi l'oreille", "Prête-moi l’oreille"),
    ("CRA", "Jeremiah 26:19", "N'ont-t-ils pas imploré", "N’ont-ils pas imploré"),
    ("CRA", "Ezekiel 20:29", "qu'est ce que le haut lieu", "qu’est-ce que le haut lieu"),
    ("CRA", "Ezekiel 20:43", "vous mêmes en dégoût", "vous-mêmes en dégoût"),
    ("CRA", "Daniel 7:22", "Saints du Très Haut", "Saints du Très-Haut"),

    # A letter read as a sign ("de, eaux": des eaux), a comma or a semicolon
    # where the sentence has none, a capital inside a sentence.
    ("CRA", "Isaiah 9:3", "Car le, joug", "Car le joug"),
    ("CRA", "Jeremiah 25:19", "à Pharaon\u00a0; roi d'Egypte", "à Pharaon, roi d’Egypte"),
    ("CRA", "Ezekiel 19:10", "au bord de, eaux", "au bord des eaux"),
    ("CRA", "Obadiah 1:6", "comme On a cherché", "comme on a cherché"),

    # A letter lost, added or read for another in a name the Crampon writes
    # otherwise everywhere ("Chanaan" over a hundred times, "Absalom" 119,
    # "Basan" 59; Psalms 60:9 has "et Juda mon sceptre" where Psalms 108:9
    # has "Judas").
    ("CRA", "Psalms 3:1", "devant Absalon,", "devant Absalom,"),
    ("CRA", "Psalms 108:9", "et Judas mon sceptre", "et Juda mon sceptre"),
    ("CRA", "Isaiah 19:18", "la langue de Chanan,", "la langue de Chanaan,"),
    ("CRA", "Ezekiel 27:6", "De chênes de Basant", "De chênes de Basan"),

    # ---- The Crampon's deuterocanonical books and additions, and its New Testament.

    # "il" for "ils" and "ils" for "il" before a verb whose number the
    # sentence gives (the subject is plural or singular a few words before;
    # the Martin and the Darby have the same number where they have the
    # verse).
    ("CRA", "Tobit 11:12", "il s'assirent", "ils s’assirent"),
    ("CRA", "I Maccabees 8:19", "il prirent la parole", "ils prirent la parole"),
    ("CRA", "I Maccabees 9:60", "mais il n'y réussirent", "mais ils n’y réussirent"),
    ("CRA", "Wisdom 19:13", "Il souffrirent", "Ils souffrirent"),
    ("CRA", "Mark 1:32", "il lui amenèrent", "ils lui amenèrent"),
    ("CRA", "Mark 4:7", "et il ne donnèrent", "et ils ne donnèrent"),
    ("CRA", "Mark 6:3", "Et il se scandalisaient", "Et ils se scandalisaient"),
    ("CRA", "John 8:33", "Il lui répondirent", "Ils lui répondirent"),
    ("CRA", "Acts 2:7", "il disaient", "ils disaient"),
    ("CRA", "Acts 5:27", "il les firent", "ils les firent"),
    ("CRA", "Acts 27:28", "il la jetèrent", "ils la jetèrent"),
    ("CRA", "Mark 9:34", "Alors ils s'assit", "Alors il s’assit"),
    ("CRA", "Mark 12:12", "sachant qu'ils les avait", "sachant qu’il les avait"),
    ("CRA", "Mark 12:17", "Et ils les frappa", "Et il les frappa"),

    # A verb at the wrong person for its subject: "tu nous a", "moi qui
    # doit", "j'en ait", "est-tu", "vous avons", "bien que j'ai", and
    # "l'a remplit", "en on entendu" (one letter lost or added).
    ("CRA", "Judith 13:20", "mais tu nous a sauvés", "mais tu nous as sauvés"),
    ("CRA", "Matthew 3:14", "qui doit être baptisé", "qui dois être baptisé"),
    ("CRA", "Matthew 15:5", "j'en ait fait offrande", "j’en ai fait offrande"),
    ("CRA", "Matthew 26:50", "pourquoi est-tu ici", "pourquoi es-tu ici"),
    ("CRA", "Romans 16:4", "moi seul qui leur rend grâces", "moi seul qui leur rends grâces"),
    ("CRA", "Luke 14:27", "et ne me suis pas", "et ne me suit pas"),
    ("CRA", "II Corinthians 8:22", "dont vous avons souvent", "dont nous avons souvent"),
    ("CRA", "Philemon 1:8", "bien que j'ai dans le Christ", "bien que j’aie dans le Christ"),
    ("CRA", "Sirach 16:5", "mes oreilles en on entendu", "mes oreilles en ont entendu"),
    ("CRA", "Sirach 16:27", "et il l'a remplit", "et il la remplit"),

    # The negative imperative of the second person singular with the "s"
    # of the indicative, which the Crampon writes without it some 170 times
    # ("ne t'imagine pas" twice elsewhere, "ne t'éloigne pas", "ne te hâte
    # pas").
    ("CRA", "II Maccabees 7:19", "ne t'imagines pas", "ne t’imagine pas"),

    # A noun, adjective or participle that lost or took the mark of its
    # number or gender, against its determiner or the noun it goes with
    # ("les partisan", "leur filles", "la premiers alliance", "elles seront
    # divisés"), or read as the infinitive ("Qu'êtes-vous donc aller voir",
    # where the verse itself and the next say "allés voir"); the other
    # editions have the same number where they have the verse.
    ("CRA", "Tobit 6:15", "que le même chose", "que la même chose"),
    ("CRA", "II Maccabees 4:41", "les partisan de Lysimaque", "les partisans de Lysimaque"),
    ("CRA", "II Maccabees 10:16", "fortes occupes par", "fortes occupées par"),
    ("CRA", "Wisdom 16:24", "la créature, soumis à vous", "la créature, soumise à vous"),
    ("CRA", "Baruch 1:20", "se sont attaches à nous", "se sont attachés à nous"),
    ("CRA", "Matthew 24:38", "mariaient leur filles", "mariaient leurs filles"),
    ("CRA", "Luke 17:27", "mariaient leur filles", "mariaient leurs filles"),
    ("CRA", "Luke 4:27", "au jours du prophète", "aux jours du prophète"),
    ("CRA", "Matthew 11:8", "Qu'êtes-vous donc aller voir", "Qu’êtes-vous donc allés voir"),
    ("CRA", "Luke 7:11", "Quelques temps après", "Quelque temps après"),
    ("CRA", "Luke 10:27", "de toute tes forces", "de toutes tes forces"),
    ("CRA", "Luke 11:6", "un de mes ami qui", "un de mes amis qui"),
    ("CRA", "Luke 11:42", "nul soucis de", "nul souci de"),
    ("CRA", "Luke 11:45", "un docteurs de la Loi", "un docteur de la Loi"),
    ("CRA", "Luke 12:52", "elles seront divisés", "elles seront divisées"),
    ("CRA", "Luke 21:12", "les main sur vous", "les mains sur vous"),
    ("CRA", "Acts 13:10", "les voies droite du", "les voies droites du"),
    ("CRA", "Acts 13:27", "les ont accompli par", "les ont accomplis par"),
    ("CRA", "Acts 15:30", "et leurs remirent", "et leur remirent"),
    ("CRA", "Acts 15:33", "des souhait de paix", "des souhaits de paix"),
    ("CRA", "Acts 27:38", "eurent mangés suffisamment", "eurent mangé suffisamment"),
    ("CRA", "Ephesians 3:15", "sur le terre", "sur la terre"),
    ("CRA", "Ephesians 5:21", "dans le crainte", "dans la crainte"),
    ("CRA", "Philippians 1:5", "le premier jours", "le premier jour"),
    ("CRA", "II Thessalonians 3:14", "l'ordre donnée", "l’ordre donné"),
    ("CRA", "I Timothy 6:5", "les discussion sans fin", "les discussions sans fin"),
    ("CRA", "Hebrews 9:15", "la premiers alliance", "la première alliance"),
    ("CRA", "Revelation of John 9:2", "furent obscurcie par", "furent obscurcis par"),

    # A word lost ("qui nous aimés", "il y aussi", "que le seriez", the
    # "ne" of a negation that keeps its "point" or its "aucun"), or cut in
    # two ("le quel", "la quelle"), or a letter lost at its head ("voir"
    # for "avoir"): the sentence has no sense without it, and the other
    # editions have it.
    ("CRA", "Ephesians 5:2", "qui nous aimés", "qui nous a aimés"),
    ("CRA", "I Corinthians 15:44", "il y aussi un corps", "il y a aussi un corps"),
    ("CRA", "II Corinthians 1:19", "il n'y eu que oui", "il n’y a eu que oui"),
    ("CRA", "II Corinthians 9:3", "affirmé que le seriez", "affirmé que vous le seriez"),
    ("CRA", "II Corinthians 12:7", "afin que je m'enorgueillisse point", "afin que je ne m’enorgueillisse point"),
    ("CRA", "Hebrews 4:1", "qu'aucun de vous en vienne", "qu’aucun de vous n’en vienne"),
    ("CRA", "Judith 8:13", "dans le quel il", "dans lequel il"),
    ("CRA", "Romans 3:21", "à la quelle", "à laquelle"),
    ("CRA", "I Peter 2:20", "après voir fait le bien", "après avoir fait le bien"),

    # A sign where the print has another: a dash for the hyphen of
    # "est-il", a hyphen joining "là" to a verb, where the Crampon writes
    # "ce que tu fais là", "ce que vous faites là".
    ("CRA", "Luke 6:9", "est–il permis", "est-il permis"),
    ("CRA", "Daniel 13:47", "que tu dis-là", "que tu dis là"),
    ("CRA", "Luke 21:6", "que vous regardez-là", "que vous regardez là"),

    # A letter read, lost or added, giving another word: "on" for "un",
    # "lèvre" for "lève", "foi" for "fois", "cormes" for "cornes", "sons"
    # for "son", "plus" for "plu", "combatte" for "combattre", "a" for
    # "à", "ou" for "où", "Et bien" for "Eh bien"; and "Jean" written
    # small, as the edition writes the name nowhere else.
    ("CRA", "Acts 10:13", "Lèvre-toi", "Lève-toi"),
    ("CRA", "Hebrews 10:2", "une foi purifiés", "une fois purifiés"),
    ("CRA", "Revelation of John 9:13", "quatre cormes", "quatre cornes"),
    ("CRA", "Sirach 25:16", "elle rend sons visage", "elle rend son visage"),
    ("CRA", "Luke 12:32", "car il a plus à votre Père", "car il a plu à votre Père"),
    ("CRA", "I Maccabees 14:1", "afin de combatte", "afin de combattre"),
    ("CRA", "Matthew 14:19", "donna a ses disciples", "donna à ses disciples"),
    ("CRA", "John 8:14", "ni ou je vais", "ni où je vais"),
    ("CRA", "Romans 3:9", "Et bien donc", "Eh bien donc"),
    ("CRA", "I Maccabees 16:9", "frère de jean,", "frère de Jean,"),
    ("CRA", "I Maccabees 9:38", "leur frère jean,", "leur frère Jean,"),
    ("CRA", "I Maccabees 12:8", "la lettre ou il était", "la lettre où il était"),

    # An accent lost or added that makes another word: the imperfect
    # subjunctive the Crampon writes everywhere after "afin que", "pour
    # que", "avant que", "jusqu'à ce que", "bien que", an order or a wish
    # ("fît", "mît", "vînt", "rendît"; often beside another subjunctive in
    # the same sentence), "fût" for the past "fut" where the same verse or
    # its neighbours have "fut", and "murs", "rode", "prés" (for "près",
    # written so some 330 times), "tâche" (for "sans tache").
    ("CRA", "I Maccabees 10:6", "qu'on lui remit les otages", "qu’on lui remît les otages"),
    ("CRA", "I Maccabees 9:70", "qu'on leur rendit les prisonniers", "qu’on leur rendît les prisonniers"),
    ("CRA", "Judith 13:16", "commanda qu'on fit silence", "commanda qu’on fît silence"),
    ("CRA", "Wisdom 10:14", "qu'elle lui eut procuré", "qu’elle lui eût procuré"),
    ("CRA", "Sirach 47:13", "afin qu'il bâtit un temple", "afin qu’il bâtît un temple"),
    ("CRA", "Luke 17:2", "qu'on lui mit au cou", "qu’on lui mît au cou"),
    ("CRA", "John 2:25", "qu'on lui rendit témoignage", "qu’on lui rendît témoignage"),
    ("CRA", "John 9:18", "cet homme eut été aveugle", "cet homme eût été aveugle"),
    ("CRA", "Acts 7:2", "avant qu'il vint demeurer", "avant qu’il vînt demeurer"),
    ("CRA", "Philemon 1:13", "qu'il me servit à ta place", "qu’il me servît à ta place"),
    ("CRA", "Revelation of John 8:3", "pour qu'il fit une offrande", "pour qu’il fît une offrande"),
    ("CRA", "Revelation of John 20:3", "qu'il ne séduisit plus", "qu’il ne séduisît plus"),
    ("CRA", "Matthew 27:35", "afin que s'accomplit la parole", "afin que s’accomplît la parole"),
    ("CRA", "John 19:36", "afin que l'Écriture fut accomplie", "afin que l’Écriture fût accomplie"),
    ("CRA", "Sirach 47:25", "la vengeance vint fondre", "la vengeance vînt fondre"),
    ("CRA", "Acts 7:18", "jusqu'à ce que parut dans", "jusqu’à ce que parût dans"),
    ("CRA", "Revelation of John 9:3", "il leur fût donné un pouvoir", "il leur fut donné un pouvoir"),
    ("CRA", "Revelation of John 9:5", "Il leur fût donné", "Il leur fut donné"),
    ("CRA", "Revelation of John 12:9", "Et il fût précipité", "Et il fut précipité"),
    ("CRA", "Revelation of John 12:9", "terre, il fût précipité", "terre, il fut précipité"),
    ("CRA", "Revelation of John 13:7", "et il lui fût donné autorité", "et il lui fut donné autorité"),
    ("CRA", "Revelation of John 13:5", "et il lui fût donné pouvoir", "et il lui fut donné pouvoir"),
    ("CRA", "Revelation of John 8:7", "de la terre fût brûlé", "de la terre fut brûlé"),
    ("CRA", "Revelation of John 8:7", "des arbres fût brûlé", "des arbres fut brûlé"),
    ("CRA", "Revelation of John 8:8", "tout en feu fût jetée", "tout en feu fut jetée"),
    ("CRA", "Revelation of John 8:11", "des eaux fût changé", "des eaux fut changé"),
    ("CRA", "Revelation of John 9:18", "des hommes fût tuée", "des hommes fut tuée"),
    ("CRA", "Revelation of John 12:5", "son enfant fût enlevé", "son enfant fut enlevé"),
    ("CRA", "Revelation of John 12:17", "le dragon fût rempli", "le dragon fut rempli"),
    ("CRA", "Revelation of John 13:3", "sa plaie mortelle fût guérie", "sa plaie mortelle fut guérie"),
    ("CRA", "Revelation of John 14:18", "en sont murs", "en sont mûrs"),
    ("CRA", "I Peter 5:8", "rugissant, rode autour", "rugissant, rôde autour"),
    ("CRA", "I Maccabees 11:67", "campèrent prés des", "campèrent près des"),
    ("CRA", "I Maccabees 5:13", "tué là prés de", "tué là près de"),
    ("CRA", "I Maccabees 5:34", "prés de huit mille", "près de huit mille"),
    ("CRA", "Hebrews 11:22", "Joseph, prés de sa fin", "Joseph, près de sa fin"),
    ("CRA", "Colossians 1:22", "sans tâche et", "sans tache et"),

    # ---- The Martin.

    # A letter read for another, giving another word: "tait" for "fait",
    # "lu" for "tu", "ta" for "la" (the greeting is Mary's, not the
    # hearer's), "ce" for "de", "côtes" for "côtés", "imagé" for "image",
    # "Hasan" for "Basan" (Og is king of Basan everywhere else in the
    # edition), "rassemblée" for "l’assemblée", "entra" for "entre", "qui"
    # for "que", "au" for "du" in "le sicle du Sanctuaire" (so the
    # twenty-four others), "Mammon" for "Hammon" (the Ammonites, "les
    # enfants de Hammon" eighty-eight times), "et" for "est" in the oath
    # "l’Eternel est vivant", "tous" for "tout", "ces" for "ses" (the
    # king's own sons); told by the sentence and by the other two Bibles at
    # the same place.
    ("MAR", "II Samuel 7:9", "je t’ai tait un grand nom", "je t’ai fait un grand nom"),
    ("MAR", "Luke 1:41", "entendu ta salutation", "entendu la salutation"),
    ("MAR", "Psalms 94:13", "Afin que lu le mettes", "Afin que tu le mettes"),
    ("MAR", "Haggai 2:9", "La gloire ce cette", "La gloire de cette"),
    ("MAR", "I Samuel 14:47", "de tous côtes", "de tous côtés"),
    ("MAR", "Numbers 35:5", "et du côte d’Occident", "et du côté d’Occident"),
    ("MAR", "Judges 18:17", "l’imagé taillée", "l’image taillée"),
    ("MAR", "Psalms 135:11", "Hog le roi de Hasan", "Hog le roi de Basan"),
    ("MAR", "Exodus 12:19", "retranchée de rassemblée d’Israël", "retranchée de l’assemblée d’Israël"),
    ("MAR", "Judges 8:3", "a livré entra vos mains", "a livré entre vos mains"),
    ("MAR", "I Timothy 3:1", "certaine, qui si quelqu’un", "certaine, que si quelqu’un"),
    ("MAR", "Numbers 7:67", "selon le sicle au Sanctuaire", "selon le sicle du Sanctuaire"),
    ("MAR", "Zephaniah 2:9", "les enfants de Mammon", "les enfants de Hammon"),
    ("MAR", "I Samuel 19:6", "L’Eternel et vivant,", "L’Eternel est vivant,"),
    ("MAR", "Numbers 13:33", "et tous le peuple", "et tout le peuple"),
    ("MAR", "II Chronicles 32:21", "sortis de ces entrailles", "sortis de ses entrailles"),

    # An apostrophe or a letter lost, or one added, leaving another word:
    # "ta" for "t’a", "ma" for "m’a", "on" for "ont" and for "ton", "crut"
    # for "cru", "parent’" for "parenté", "Citée" for "Cité".
    ("MAR", "Deuteronomy 8:14", "qui ta retiré", "qui t’a retiré"),
    ("MAR", "Genesis 20:13", "Dieu ma conduit", "Dieu m’a conduit"),
    ("MAR", "Psalms 78:3", "nos pères nous on racontées", "nos pères nous ont racontées"),
    ("MAR", "John 3:18", "n’a point crut", "n’a point cru"),
    ("MAR", "Acts 7:3", "d’avec ta parent’,", "d’avec ta parenté,"),
    ("MAR", "Deuteronomy 15:9", "dans on coeur", "dans ton coeur"),
    ("MAR", "Matthew 27:53", "la sainte Citée,", "la sainte Cité,"),

    # A verb in a person or mood its subject refuses: "il m’as", "il n’y en
    # as", the subjunctive "ayons"/"ayez" in a plain statement, "Ecoutes"
    # said to the isles ("soyez attentifs"), "la veuve qui mets". Ezekiel
    # 44:7's "Vous ayez fait entrer" stays: it goes on 44:6's "Qu’il vous
    # suffise qu’entre toutes vos abominations," (the Darby: "que vous ayez
    # amené").
    ("MAR", "Psalms 143:3", "il m’as mis", "il m’a mis"),
    ("MAR", "Isaiah 47:8", "il n’y en as point", "il n’y en a point"),
    ("MAR", "Genesis 42:31", "nous lui ayons répondu", "nous lui avons répondu"),
    ("MAR", "Genesis 42:36", "Vous m’ayez privé", "Vous m’avez privé"),
    ("MAR", "Joshua 2:10", "ce que vous ayez fait", "ce que vous avez fait"),
    ("MAR", "Isaiah 49:1", "Ecoutes-moi, Iles, et soyez", "Ecoutez-moi, Iles, et soyez"),
    ("MAR", "Mark 12:0", "la veuve qui mets", "la veuve qui met"),

    # An accent lost or set where it makes another word, as the edition
    # writes it everywhere else: "a" for "à" before a name, a noun or an
    # infinitive; "ou" for "où" after "les lieux", "où" for "ou" between
    # two places; "là" for "la" and "dès" for "des" before a noun; "N’eut
    # été" for "N’eût été" (so the next verse); the subjunctive "fît",
    # "prît", "rendît" for the past "fit", "prit", "rendit" in the tale;
    # a participle that lost its accent ("assembles", "demeure", "frappe",
    # "marche", "pousse").
    ("MAR", "Mark 12:36", "jusqu’a ce que", "jusqu’à ce que"),
    ("MAR", "Acts 27:35", "commença a manger", "commença à manger"),
    ("MAR", "Isaiah 28:7", "fourvoyés a cause", "fourvoyés à cause"),
    ("MAR", "Isaiah 46:5", "et a qui me feriez", "et à qui me feriez"),
    ("MAR", "Genesis 37:9", "récita a ses frères", "récita à ses frères"),
    ("MAR", "Numbers 6:1", "parla aussi a Moïse", "parla aussi à Moïse"),
    ("MAR", "Nehemiah 11:1", "s’habituèrent a Jérusalem", "s’habituèrent à Jérusalem"),
    ("MAR", "Deuteronomy 3:2", "comme tu as fait a Sihon", "comme tu as fait à Sihon"),
    ("MAR", "Deuteronomy 9:27", "ni a sa méchanceté", "ni à sa méchanceté"),
    ("MAR", "Joshua 11:3", "et a l’Hévien", "et à l’Hévien"),
    ("MAR", "II Kings 23:14", "les lieux ou ils étaient", "les lieux où ils étaient"),
    ("MAR", "Nehemiah 11:1", "à Jérusalem, où au Pays.", "à Jérusalem, ou au Pays."),
    ("MAR", "I Kings 22:38", "selon là parole", "selon la parole"),
    ("MAR", "II Kings 5:27", "pourquoi là lèpre", "pourquoi la lèpre"),
    ("MAR", "II Kings 24:10", "et là ville fut assiégée", "et la ville fut assiégée"),
    ("MAR", "Luke 21:26", "l’attente dès choses", "l’attente des choses"),
    ("MAR", "Psalms 124:1", "N’eut été l’Eternel", "N’eût été l’Eternel"),
    ("MAR", "Genesis 48:13", "et les fît approcher", "et les fit approcher"),
    ("MAR", "Exodus 36:19", "Puis on fît", "Puis on fit"),
    ("MAR", "Esther 1:5", "le Roi fît un festin", "le Roi fit un festin"),
    ("MAR", "I Samuel 15:8", "mais il fît passer", "mais il fit passer"),
    ("MAR", "II Kings 23:34", "et il prît Jéhoachaz", "et il prit Jéhoachaz"),
    ("MAR", "Judges 1:28", "il rendît les Cananéens", "il rendit les Cananéens"),
    ("MAR", "Psalms 47:10", "se sont assembles", "se sont assemblés"),
    ("MAR", "Leviticus 26:43", "ayant demeure désolée", "ayant demeuré désolée"),
    ("MAR", "Numbers 35:11", "qui aura frappe à mort", "qui aura frappé à mort"),
    ("MAR", "II Samuel 6:13", "eurent marche six pas", "eurent marché six pas"),
    ("MAR", "Joel 2:22", "ont pousse leur fruit", "ont poussé leur fruit"),

    # A number or a gender that the word beside it refuses: a plural
    # article before a singular noun, "ce lieux-ci", an adjective of the
    # other gender; and a name that lost its capital ("pierre").
    ("MAR", "I Kings 16:27", "écrits aux Livre des", "écrits au Livre des"),
    ("MAR", "John 2:1", "change aux noce de", "change aux noces de"),
    ("MAR", "I Kings 7:15", "l’une des colonne était", "l’une des colonnes était"),
    ("MAR", "Amos 4:1", "Continuation des même sujets", "Continuation des mêmes sujets"),
    ("MAR", "Micah 3:1", "Malversations des Magistrat,", "Malversations des Magistrats,"),
    ("MAR", "Zechariah 8:5", "Et les place de la ville", "Et les places de la ville"),
    ("MAR", "Jeremiah 3:1", "pour leurs infidélité contre", "pour leurs infidélités contre"),
    ("MAR", "Haggai 2:9", "en ce lieux-ci", "en ce lieu-ci"),
    ("MAR", "Matthew 12:1", "contre la Saint-Esprit", "contre le Saint-Esprit"),
    ("MAR", "Proverbs 8:1", "La Sapience éternel.", "La Sapience éternelle."),
    ("MAR", "Isaiah 44:9", "leurs choses les plus précieux", "leurs choses les plus précieuses"),
    ("MAR", "John 13:1", "et pierre le renierait", "et Pierre le renierait"),

    # A word lost, added, or two run together into a third: the auxiliary
    # of "a été cause" (the sentence has no verb without it), "parle sort"
    # for "par le sort", a stray "le" before "les appelle", "yeux" cut in
    # two ("aux y eux").
    ("MAR", "II Corinthians 2:5", "Que si quelqu’un été cause", "Que si quelqu’un a été cause"),
    ("MAR", "Acts 13:19", "le pays parle sort", "le pays par le sort"),
    ("MAR", "Isaiah 48:13", "quand je le les appelle", "quand je les appelle"),
    ("MAR", "II Chronicles 28:1", "aux y eux de", "aux yeux de"),

    # The titles of the songs of degrees, which read "Cantique de Mahaloth"
    # (with ", de David." where David's) in the thirteen others: a word
    # lost in one, words from elsewhere set in another.
    ("MAR", "Psalms 130:1", "Cantique Mahaloth.", "Cantique de Mahaloth."),
    ("MAR", "Psalms 133:0", "Cantique de serviteur, rends-moi Mahaloth, de David.", "Cantique de Mahaloth, de David."),

    # A capital read for a letter inside a word, "DIeu", which no other
    # place of the Martin writes.
    ("MAR", "Acts 10:34", "que DIeu n’a point", "que Dieu n’a point"),

    # ---- The Darby.

    # A letter added that makes a wrong form of a real word, which the
    # sentence and the edition itself tell: "ont péris" after "avoir", where
    # the Darby writes "ont péri" in its eight other places (Psalms 9:4 and
    # 10:16, Jeremiah 48:36, I Corinthians 10:9, 10:10 and 15:18, Jude 1:11,
    # Revelation of John 18:14); a participle after "avoir" does not agree
    # with the subject that follows it.
    ("DBY", "II Samuel 1:27", 'ont <w lemma="strong:H0006">péris</w>', 'ont <w lemma="strong:H0006">péri</w>'),
]


# The last garbles of classes that the rows above correct, each class looked
# for over every verse, heading and note of the three Bibles and each place
# read in its verse; what an edition writes both ways many times ("au
# dessus" 62 times in the Martin beside 71 "au-dessus", "très grande"),
# what the sentence means so ("le plus petit fils", the youngest; "de
# cinquante un", one of fifty; "jusque là que") and the names, however
# hyphenated ("Simon Pierre", "Jean Baptiste", "Ramoth en Galaad", the
# Martin's "Saint esprit" whose second word it marks as added), stay.
CLASS_FAULTS = [
    # A word read for another a few letters away, where the edition writes
    # the word meant: the Martin's "contemptible" (Jeremiah 49:15, Psalms
    # 53:6; the table "méprisable" five verses on), its "soufre" (14
    # times), its "çà et là" (50 times).
    ("MAR", "Malachi 1:7", "La table de l’Eternel est contemplative.", "La table de l’Eternel est contemptible."),
    ("MAR", "Psalms 11:1", "feu et souffre du ciel", "feu et soufre du ciel"),
    ("MAR", "Psalms 11:6", "du feu, et du souffre", "du feu, et du soufre"),
    ("MAR", "Judges 7:21", "courait ça et là", "courait çà et là"),
    ("MAR", "Jeremiah 4:1", "errant ça et là", "errant çà et là"),
    ("MAR", "Jeremiah 13:24", "emporté ça et là", "emporté çà et là"),
    ("MAR", "Lamentations 4:14", "erré ça et là", "erré çà et là"),
    ("MAR", "Lamentations 4:15", "transportés ça et là", "transportés çà et là"),

    # A comma between a subject and its verb, and a stray period inside a
    # king's title, that the print does not set (Genesis 27:20: the Martin
    # and the Darby, "Et il dit").
    ("CRA", "Genesis 27:20", "Jacob, répondit", "Jacob répondit"),
    ("CRA", "Daniel 13:31", "Or Suzanne, avait", "Or Suzanne avait"),
    ("MAR", "II Kings 15:29", "Tiglath-piléser Roi des. Assyriens", "Tiglath-piléser Roi des Assyriens"),

    # An infinitive where the sentence's subject wants its verb (the Darby:
    # "car aussi ton langage te fait reconnaître").
    ("CRA", "Matthew 26:73", "ton langage même te faire reconnaître", "ton langage même te fait reconnaître"),

    # A hyphen between an imperative and "donc", which the Crampon writes
    # apart everywhere else ("Ecoutez donc", "Revenez donc": 113 such
    # imperatives).
    ("CRA", "Jeremiah 25:5", "Revenez-donc", "Revenez donc"),
    ("CRA", "Numbers 20:10", "Ecoutez-donc", "Ecoutez donc"),
    ("CRA", "Psalms 94:8", "Comprenez-donc", "Comprenez donc"),

    # A compound numeral's hyphens lost, or a blank after one (which the
    # rule would close up to "quatre-vingt quinze"): the Martin joins tens
    # and units with them some 400 times ("quatre-vingt-dix-neuf" six
    # times, "quatre-vingt-cinq"), the Crampon 575 times.
    ("MAR", "Genesis 4:24", "soixante-dix sept fois", "soixante-dix-sept fois"),
    ("MAR", "Genesis 5:17", "quatre- vingt quinze", "quatre-vingt-quinze"),
    ("MAR", "Genesis 5:25", "quatre-vingt sept ans", "quatre-vingt-sept ans"),
    ("MAR", "Genesis 5:28", "quatre-vingt deux ans", "quatre-vingt-deux ans"),
    ("MAR", "Genesis 5:30", "quatre- vingt quinze", "quatre-vingt-quinze"),
    ("MAR", "Genesis 5:31", "soixante dix- sept", "soixante-dix-sept"),
    ("MAR", "Genesis 16:16", "quatre-vingt six ans", "quatre-vingt-six ans"),
    ("MAR", "Genesis 17:1", "quatre-vingt dix- neuf", "quatre-vingt-dix-neuf"),
    ("MAR", "Genesis 17:24", "quatre-vingt dix-neuf", "quatre-vingt-dix-neuf"),
    ("MAR", "Judges 8:14", "soixante dix-sept", "soixante-dix-sept"),
    ("MAR", "I Samuel 4:15", "quatre vingt dix-huit", "quatre-vingt-dix-huit"),
    ("MAR", "I Samuel 22:18", "quatre vingt cinq hommes", "quatre-vingt-cinq hommes"),
    ("MAR", "I Kings 12:21", "cent quatre vingt mille", "cent quatre-vingt mille"),
    ("MAR", "Nehemiah 7:43", "soixante quatorze", "soixante-quatorze"),
    ("CRA", "Nehemiah 7:69", "quatre cent trente cinq chameaux", "quatre cent trente-cinq chameaux"),
    ("CRA", "I Maccabees 7:41", "cent quatre vingt-cinq mille", "cent quatre-vingt-cinq mille"),
    ("CRA", "II Maccabees 15:22", "cent quatre-vingt cinq mille", "cent quatre-vingt-cinq mille"),

    # A compound that lost its hyphen, where the edition sets it everywhere
    # else: "vis-à-vis" (114 times in the Martin), "lui-même", "soi-même"
    # (72), "celui-ci" (117), "temps-là" (128), "bien-aimé", "premiers-nés",
    # "demi-Tribu" (26); the Crampon's "au-dessus" (174 times beside these
    # 7), "au-devant" (66), "par-dessus" (30), "arrière-garde", "ceux-là",
    # "vous-même". "Au devant du parvis" (Ezekiel 40:19, its front) stays.
    ("MAR", "Deuteronomy 1:1", "qui est vis à vis de", "qui est vis-à-vis de"),
    ("MAR", "Deuteronomy 2:19", "Tu approcheras vis à vis", "Tu approcheras vis-à-vis"),
    ("MAR", "Deuteronomy 29:8", "la demi Tribu", "la demi-Tribu"),
    ("MAR", "Isaiah 38:15", "et lui même l’a fait", "et lui-même l’a fait"),
    ("MAR", "Hosea 8:14", "les villes de celui ci,", "les villes de celui-ci,"),
    ("MAR", "Habakkuk 1:7", "viendra d’elle même.", "viendra d’elle-même."),
    ("MAR", "Haggai 2:23", "En ce temps là,", "En ce temps-là,"),
    ("MAR", "Zechariah 9:9", "par soi même,", "par soi-même,"),
    ("MAR", "Mark 2:8", "en eux mêmes,", "en eux-mêmes,"),
    ("MAR", "Mark 8:34", "à soi même,", "à soi-même,"),
    ("MAR", "Luke 20:13", "le bien aimé", "le bien-aimé"),
    ("MAR", "John 5:26", "la vie en soi même,", "la vie en soi-même,"),
    ("MAR", "John 11:38", "en soi même,", "en soi-même,"),
    ("MAR", "John 11:49", "cette année là,", "cette année-là,"),
    ("MAR", "Acts 8:13", "hors de lui même.", "hors de lui-même."),
    ("MAR", "Romans 16:9", "mon bien aimé.", "mon bien-aimé."),
    ("MAR", "Hebrews 12:23", "des premiers nés", "des premiers-nés"),
    ("CRA", "Exodus 36:19", "marins, par dessus.", "marins, par-dessus."),
    ("CRA", "Numbers 3:13", "tous les premiers nés", "tous les premiers-nés"),
    ("CRA", "Joshua 23:11", "à vous mêmes,", "à vous-mêmes,"),
    ("CRA", "I Samuel 4:1", "sortit au devant des Philistins", "sortit au-devant des Philistins"),
    ("CRA", "II Samuel 13:21", "son premier né.", "son premier-né."),
    ("CRA", "II Samuel 17:19", "étendit au dessus de", "étendit au-dessus de"),
    ("CRA", "I Kings 21:18", "descends au devant", "descends au-devant"),
    ("CRA", "II Kings 6:30", "avait par dessous un sac", "avait par-dessous un sac"),
    ("CRA", "I Chronicles 7:11", "tous ceux là fils", "tous ceux-là fils"),
    ("CRA", "Nehemiah 12:39", "au dessus de la porte", "au-dessus de la porte"),
    ("CRA", "Nehemiah 13:15", "En ce temps là,", "En ce temps-là,"),
    ("CRA", "Judith 15:10", "aller au devant de lui", "aller au-devant de lui"),
    ("CRA", "I Maccabees 5:53", "arrière garde,", "arrière-garde,"),
    ("CRA", "I Maccabees 11:60", "vinrent au devant de lui", "vinrent au-devant de lui"),
    ("CRA", "Psalms 96:4", "redoutable par dessus", "redoutable par-dessus"),
    ("CRA", "Psalms 97:9", "élevé au dessus de tous les dieux", "élevé au-dessus de tous les dieux"),
    ("CRA", "Psalms 99:2", "élevé au dessus de tous les peuples", "élevé au-dessus de tous les peuples"),
    ("CRA", "Isaiah 37:31", "du fruit par dessus.", "du fruit par-dessus."),
    ("CRA", "Isaiah 40:22", "Il trône par dessus", "Il trône par-dessus"),
    ("CRA", "Isaiah 52:12", "votre arrière garde", "votre arrière-garde"),
    ("CRA", "Isaiah 58:8", "ton arrière garde.", "ton arrière-garde."),
    ("CRA", "Ezekiel 37:27", "sera au dessus d", "sera au-dessus d"),
    ("CRA", "Ezekiel 41:17", "au dessus de la porte", "au-dessus de la porte"),
    ("CRA", "John 4:10", "boire, vous même lui", "boire, vous-même lui"),
    ("CRA", "Hebrews 7:1", "vint au devant d", "vint au-devant d"),
    ("CRA", "Hebrews 9:5", "Au dessus étaient", "Au-dessus étaient"),
    ("CRA", "Hebrews 12:23", "des premiers nés", "des premiers-nés"),
    # "c’est-à-dire", which the Martin writes so 82 times, the Crampon 27,
    # before the gloss of a word of the original as here ("Ephphéta, »
    # c’est-à-dire, ouvre-toi").
    ("MAR", "Philippians 3:9", "c’est à dire", "c’est-à-dire"),
    ("CRA", "Matthew 1:23", "c'est à dire", "c’est-à-dire"),
    ("CRA", "Mark 5:41", "c'est à dire", "c’est-à-dire"),
    ("CRA", "John 20:16", "c'est à dire", "c’est-à-dire"),

    # Angle brackets around a heading, which the print does not set, and
    # which a page and the titles window would show as they are.
    ("CRA", "Sirach 50:29", "&lt;DEUX APPENDICES &gt;", "DEUX APPENDICES"),

    # A negation lost: "il y a de bornes" (the sentence says the plunder
    # is boundless; the Martin writes "il n’y a point de" 66 times), "qui
    # m'ont pas de berger" for the "n'ont" of the Crampon's 1 Kings 22.17,
    # the same words.
    ("MAR", "Nahum 2:9", "il y a de bornes", "il n’y a point de bornes"),
    ("CRA", "II Chronicles 18:16", "qui m'ont pas de berger", "qui n’ont pas de berger"),

    # An agreement lost: "toutes les grands boucliers", the only "toutes"
    # before a masculine adjective in the three Bibles.
    ("MAR", "Song of Solomon 4:4", "toutes les grands boucliers", "tous les grands boucliers"),

    # "ç’a été", as the Martin writes it eleven times elsewhere (Acts 4.10,
    # Galatians 1.15…).
    ("MAR", "II Corinthians 12:7", "ça été, dis-je", "ç’a été, dis-je"),

    # A verb and its pronoun apart where the same Bible hyphenates them ten
    # times as often or more: the Martin's imperatives ("réveille toi" beside
    # its 22 "réveille-toi", "lève toi" beside 107 "lève-toi", "fais moi"
    # beside 32), its "ferons nous", "êtes vous" and "dis je" (14, 24 and
    # 275 times hyphenated). "Maudis moi", written once each way, stays.
    ("MAR", "Judges 11:7", "pourquoi êtes vous venus", "pourquoi êtes-vous venus"),
    ("MAR", "Psalms 7:9", "fais moi droit", "fais-moi droit"),
    ("MAR", "Song of Solomon 8:8", "que ferons nous", "que ferons-nous"),
    ("MAR", "Isaiah 42:13", "il jettera, dis je,", "il jettera, dis-je,"),
    ("MAR", "Isaiah 51:17", "lève toi, Jérusalem", "lève-toi, Jérusalem"),
    ("MAR", "Isaiah 52:1", "réveille toi, Sion", "réveille-toi, Sion"),
    ("MAR", "Isaiah 65:5", "retire toi, n’approche", "retire-toi, n’approche"),
    ("MAR", "Haggai 2:4", "Sacrificateur, fortifie toi", "Sacrificateur, fortifie-toi"),
    ("MAR", "Mark 12:38", "donnez vous garde des Scribes", "donnez-vous garde des Scribes"),
    ("MAR", "Luke 8:54", "Fille, lève toi.", "Fille, lève-toi."),
    ("MAR", "I Peter 4:13", "Christ, réjouissez vous", "Christ, réjouissez-vous"),
    ("MAR", "Jude 1:17", "souvenez vous des paroles", "souvenez-vous des paroles"),
    ("MAR", "Revelation of John 19:17", "assemblez vous au banquet", "assemblez-vous au banquet"),

    # A word cut in two real words: "je t'en verrai" for the "je
    # t'enverrai" of God's sending (the Crampon writes "enverrai" 49
    # times).
    ("CRA", "Jeremiah 25:15", "je t’en verrai", "je t’enverrai"),

    # The point of a stanza's letter, which the Martin's other 227 letters
    # have.
    ("MAR", "Psalms 111:1", '<transChange type="added">Aleph</transChange> Je célébrerai',
     '<transChange type="added">Aleph.</transChange> Je célébrerai'),
    ("MAR", "Lamentations 2:13", '<transChange type="added">Mem</transChange> Qui prendrai-je',
     '<transChange type="added">Mem.</transChange> Qui prendrai-je'),
]

FAULTS += GRAMMAR_FAULTS
FAULTS += CLASS_FAULTS
