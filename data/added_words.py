"""Where the words that the Reina-Valera's translators added join the word
before them, and where they stand apart: the rows that the rule of
sword_modules.added_words_set_apart does not read right.

The Reina-Valera's source sets its added words (italics in the print)
without a blank against the words beside them ("sabio</w><transChange
type="added">toma</transChange><w …>el"). The rule sets a blank on either
side, but none between a verb and the weak pronoun that Spanish writes on
it when the pronoun alone is the added word ("preguntándo" + "le",
"haz" + "la", "púse" + "lo": "preguntándole", "hazla", "púselo"). The rule
cannot tell a verb from another word: where the word before is none, the
pronoun goes with the verb after it and stands apart; where a pronoun
opens added words of its own, it is the verb's all the same.

Each place was read in its verse; a Spanish spell-checker (hunspell-es)
knows none of the joined forms of these rows ("nolo", "Josuélos"), but it
knows no more the old forms of the verbs that the edition writes with their
pronoun ("plantóla", "púsoles"), so it was a witness, not the judge.

One row: (version, SWORD key, the word before, the added words, "apart" or
"joined", reason). The word before and the added words must meet without a
blank once in their entry, and the row must say otherwise than the rule, or
the build stops.
"""

ROWS = [
    # A pronoun after a word that is no verb: it goes with the verb after it.
    ("RVA", "Joshua 5:4", "Josué", "los", "apart", "a name: «Josué los circuncidó»"),
    ("RVA", "I Samuel 14:1", "no", "lo", "apart", "a negation: «no lo hizo saber á su padre»"),
    ("RVA", "Psalms 35:5", "Jehová", "los", "apart", "a name: «el ángel de Jehová los acose»"),
    ("RVA", "Psalms 48:8", "Como", "lo", "apart", "a conjunction: «Como lo oímos, así hemos visto»"),
    ("RVA", "Matthew 14:13", "gentes", "lo", "apart", "a noun: «cuando las gentes lo oyeron»"),
    ("RVA", "John 10:10", "que", "la", "apart", "a conjunction: «para que la tengan en abundancia»"),
    ("RVA", "John 14:2", "os", "lo", "apart", "a pronoun before another: «os lo hubiera dicho»"),
    ("RVA", "I Corinthians 10:9", "ellos", "le", "apart", "a pronoun of its own: «algunos de ellos le tentaron»"),
    ("RVA", "II Corinthians 8:5", "como", "lo", "apart", "a conjunction: «Y no como lo esperábamos»"),
    ("RVA", "II Timothy 1:18", "cuánto", "nos", "apart", "an adverb: «Y cuánto nos ayudó en Efeso»"),
    ("RVA", "Hebrews 6:3", "Dios", "lo", "apart", "a name: «si Dios lo permitiere»"),
    ("RVA", "Revelation of John 1:1", "y", "la", "apart", "a conjunction: «y la declaró, enviándola por su ángel»"),
    # A pronoun that opens added words of its own and is the verb's.
    ("RVA", "John 17:26", "manifestaré", "lo aún", "joined",
     "the object of the verb, written on it as the edition writes its future: «y manifestarélo aún»"),
]
