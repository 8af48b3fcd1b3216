"""Where the verses of the King James Version's numbering stand in the
program's, which is the French Bibles' (the Martin's, the Darby's, the
Crampon's): the numbering the shipped English and Spanish Bibles follow
(King James Version, World English Bible, Reina-Valera 1909) and the works
keyed in the King James Version's (Scofield notes, Treasury of David,
Nave's Topical Bible). SWORD's mapping tables cover no French system, so
each row says what is known: the psalms whose titles the French Bibles
count as verses, the chapter boundaries they draw where the Hebrew text
does, the verses they divide or join otherwise.

One row: (versions, kind, source, target, words, reason).
- versions: the abbreviations the row holds for, blank-separated; "KJV"
  also stands for the works keyed in its numbering.
- kind "move": the verses `source` ("GEN 32:1-32", within one chapter)
  become the model's verses from `target` ("GEN 32:2") on, in order.
- kind "title": the psalms `source` ("PSA 3 4 5") have a title that the
  source sets ahead of its verse 1 and the French Bibles number as their
  first `target` verses (1 or 2); every verse of the psalm moves on by as
  many. `words` begin the title's second verse where it has two.
- kind "divide": the verse `source` is two or more of the model's: its
  words up to the first of `words` are the model's verse `target`, the
  words from each of `words` ("REF words") on are the verse REF.
- kind "join": the verse `source` is part of the model's verse `target`
  and follows its text.
- kind "absent": the model's verses `target` ("DAN 3:34-100") that the
  versions do not hold, or hold in no other place.
A verse that no row names keeps its number; one past the model's last
verse of its chapter (the empty verses that a source numbers as the King
James Version where its text is elsewhere) joins that verse.
"""

# The psalms whose title the French Bibles count as verse 1, and those
# where it is verses 1 and 2.
TITLED_PSALMS = ("PSA 3 4 5 6 7 8 9 12 13 18 19 20 21 22 30 31 34 36 38 39 40 41 42 44 45 46 47 48 49 53 55 56 "
                 "57 58 59 61 62 63 64 65 67 68 69 70 75 76 77 80 81 83 84 85 88 89 92 102 108 140 142")
TWICE_TITLED_PSALMS = "PSA 51 52 54 60"

ROWS = [
    # ------------------------------------------------------------ Psalms
    ("KJV WEB RVA", "title", TITLED_PSALMS, 1, None,
     "the Hebrew text numbers the title as verse 1, and so do the French Bibles"),
    ("KJV WEB", "title", TWICE_TITLED_PSALMS, 2, "when",
     "the Hebrew text numbers the title as verses 1 and 2, the second from the occasion on (\"when Nathan the "
     "prophet came unto him\"), and so do the French Bibles"),
    ("RVA", "title", TWICE_TITLED_PSALMS, 2, "cuando",
     "the Hebrew text numbers the title as verses 1 and 2, the second from the occasion on (\"cuando vino "
     "Doeg\"), and so do the French Bibles"),
    ("KJV WEB RVA", "join", "PSA 13:6", "PSA 13:6", None,
     "the Hebrew text and the French Bibles number the trust in God's mercy and the song as one verse, the "
     "psalm's last, after its title"),

    # ------------------------------------------------------------ the Law
    ("KJV WEB RVA", "move", "GEN 31:55", "GEN 32:1", None,
     "Laban's leave-taking opens chapter 32 in the Hebrew text and the French Bibles"),
    ("KJV WEB RVA", "move", "GEN 32:1-32", "GEN 32:2", None, "follows Genesis 31.55"),
    ("KJV WEB RVA", "move", "EXO 8:1-4", "EXO 7:26", None,
     "the plague of frogs announced to Pharaoh ends chapter 7 in the Hebrew text and the French Bibles"),
    ("KJV WEB RVA", "move", "EXO 8:5-32", "EXO 8:1", None, "follows Exodus 8.1-4"),
    ("KJV WEB RVA", "move", "EXO 22:1", "EXO 21:37", None,
     "the law of the stolen ox ends chapter 21 in the Hebrew text and the French Bibles"),
    ("KJV WEB RVA", "move", "EXO 22:2-31", "EXO 22:1", None, "follows Exodus 22.1"),
    ("KJV WEB RVA", "move", "LEV 6:1-7", "LEV 5:20", None,
     "the trespass offering for a wrong done to a neighbour ends chapter 5 in the Hebrew text and the "
     "French Bibles"),
    ("KJV WEB RVA", "move", "LEV 6:8-30", "LEV 6:1", None, "follows Leviticus 6.1-7"),
    ("KJV WEB RVA", "move", "NUM 16:36-50", "NUM 17:1", None,
     "the censers of Korah's company and the plague open chapter 17 in the Hebrew text and the French "
     "Bibles"),
    ("KJV WEB RVA", "move", "NUM 17:1-13", "NUM 17:16", None, "follows Numbers 16.36-50"),
    ("RVA", "move", "NUM 13:1", "NUM 12:16", None,
     "the Reina-Valera's source opens chapter 13 with the people's leaving Hazeroth, which ends chapter 12 "
     "in the Hebrew text and the French Bibles"),
    ("RVA", "move", "NUM 13:2-32", "NUM 13:1", None, "follows Numbers 13.1"),
    ("RVA", "divide", "NUM 13:33", "NUM 13:32", ["NUM 13:33 También vimos allí"],
     "the Reina-Valera's source runs the evil report and the giants into one verse"),
    ("KJV WEB", "move", "NUM 29:40", "NUM 30:1", None,
     "Moses's telling the offerings to Israel opens chapter 30 in the Hebrew text and the French Bibles"),
    ("KJV WEB", "move", "NUM 30:1-16", "NUM 30:2", None, "follows Numbers 29.40"),
    ("RVA", "divide", "NUM 30:16", "NUM 30:16", ["NUM 30:17 Estas son las ordenanzas"],
     "the Reina-Valera's source numbers chapter 30 as the Hebrew text but runs its last two verses into one"),
    ("KJV WEB RVA", "move", "DEU 12:32", "DEU 13:1", None,
     "\"ye shall not add thereto\" opens chapter 13 in the Hebrew text and the French Bibles"),
    ("KJV WEB RVA", "move", "DEU 13:1-18", "DEU 13:2", None, "follows Deuteronomy 12.32"),
    ("KJV WEB RVA", "move", "DEU 22:30", "DEU 23:1", None,
     "the law of a father's wife opens chapter 23 in the Hebrew text and the French Bibles"),
    ("KJV WEB RVA", "move", "DEU 23:1-25", "DEU 23:2", None, "follows Deuteronomy 22.30"),
    ("KJV WEB RVA", "move", "DEU 29:1", "DEU 28:69", None,
     "the words of the covenant in Moab close chapter 28 in the Hebrew text and the French Bibles"),
    ("KJV WEB RVA", "move", "DEU 29:2-29", "DEU 29:1", None, "follows Deuteronomy 29.1"),

    # ------------------------------------------------------------ the histories
    ("RVA", "join", "JDG 14:19", "JDG 14:18", None,
     "the Reina-Valera's source makes two verses of the men's answer and Samson's, one in the Hebrew text "
     "and the French Bibles"),
    ("RVA", "divide", "JDG 14:20", "JDG 14:19", ["JDG 14:20 Y la mujer de Samsón"],
     "follows Judges 14.18-19: the source's last verse holds the model's last two"),
    ("KJV", "divide", "1SA 20:42", "1SA 20:42", ["1SA 21:1 And he arose"],
     "David's leaving Jonathan opens chapter 21 in the Hebrew text and the French Bibles"),
    ("WEB", "divide", "1SA 20:42", "1SA 20:42", ["1SA 21:1 He arose"],
     "David's leaving Jonathan opens chapter 21 in the Hebrew text and the French Bibles"),
    ("RVA", "divide", "1SA 20:42", "1SA 20:42", ["1SA 21:1 Y él se levantó"],
     "David's leaving Jonathan opens chapter 21 in the Hebrew text and the French Bibles"),
    ("KJV WEB RVA", "move", "1SA 21:1-15", "1SA 21:2", None, "follows 1 Samuel 20.42"),
    ("KJV WEB", "move", "1SA 23:29", "1SA 24:1", None,
     "David's going up to En-gedi opens chapter 24 in the Hebrew text and the French Bibles"),
    ("KJV WEB", "move", "1SA 24:1-22", "1SA 24:2", None, "follows 1 Samuel 23.29"),
    ("RVA", "divide", "1SA 24:22", "1SA 24:22", ["1SA 24:23 Entonces David juró"],
     "the Reina-Valera's source numbers chapter 24 as the Hebrew text but runs its last two verses into one"),
    ("KJV WEB RVA", "move", "2SA 18:33", "2SA 19:1", None,
     "David's weeping for Absalom opens chapter 19 in the Hebrew text and the French Bibles"),
    ("KJV WEB RVA", "move", "2SA 19:1-43", "2SA 19:2", None, "follows 2 Samuel 18.33"),
    ("RVA", "divide", "2SA 20:25", "2SA 20:25", ["2SA 20:26 é Ira Jaireo"],
     "the Reina-Valera's source runs Ira the Jairite into the verse of the scribe and the priests"),
    ("KJV WEB RVA", "move", "1KI 4:21-34", "1KI 5:1", None,
     "Solomon's dominion and wisdom open chapter 5 in the Hebrew text and the French Bibles"),
    ("KJV WEB RVA", "move", "1KI 5:1-18", "1KI 5:15", None, "follows 1 Kings 4.21-34"),
    ("KJV", "divide", "1KI 22:43", "1KI 22:43", ["1KI 22:44 nevertheless the high places"],
     "the Hebrew text and the French Bibles number the high places left standing as a verse of their own"),
    ("WEB", "divide", "1KI 22:43", "1KI 22:43", ["1KI 22:44 However, the high places"],
     "the Hebrew text and the French Bibles number the high places left standing as a verse of their own"),
    ("KJV WEB", "move", "1KI 22:44-53", "1KI 22:45", None, "follows 1 Kings 22.43"),
    ("RVA", "divide", "1KI 22:53", "1KI 22:53", ["1KI 22:54 Porque sirvió á Baal"],
     "the Reina-Valera's source numbers chapter 22 as the Hebrew text but runs its last two verses into one"),
    ("KJV WEB RVA", "move", "2KI 11:21", "2KI 12:1", None,
     "Jehoash's age opens chapter 12 in the Hebrew text and the French Bibles"),
    ("KJV WEB RVA", "move", "2KI 12:1-21", "2KI 12:2", None, "follows 2 Kings 11.21"),
    ("RVA", "divide", "1CH 1:30", "1CH 1:30", ["1CH 1:31 Jetur"],
     "the Reina-Valera's source runs the last sons of Ishmael into the verse before"),
    ("RVA", "join", "1CH 1:31", "1CH 1:32", None,
     "follows 1 Chronicles 1.30: the source makes two verses of Keturah's sons, one in the Hebrew text and "
     "the French Bibles"),
    ("KJV WEB RVA", "move", "1CH 6:1-15", "1CH 5:27", None,
     "the line of the high priests ends chapter 5 in the Hebrew text and the French Bibles"),
    ("KJV WEB RVA", "move", "1CH 6:16-81", "1CH 6:1", None, "follows 1 Chronicles 6.1-15"),
    ("KJV", "divide", "1CH 12:4", "1CH 12:4", ["1CH 12:5 and Jeremiah"],
     "the Hebrew text and the French Bibles number Jeremiah and the others after Ismaiah as a verse of "
     "their own"),
    ("WEB", "divide", "1CH 12:4", "1CH 12:4", ["1CH 12:5 Jeremiah;"],
     "the Hebrew text and the French Bibles number Jeremiah and the others after Ishmaiah as a verse of "
     "their own"),
    ("RVA", "divide", "1CH 12:4", "1CH 12:4", ["1CH 12:5 y Jeremías"],
     "the Hebrew text and the French Bibles number Jeremiah and the others after Ismaiah as a verse of "
     "their own"),
    ("KJV WEB RVA", "move", "1CH 12:5-40", "1CH 12:6", None, "follows 1 Chronicles 12.4"),
    ("RVA", "join", "1CH 21:16", "1CH 21:15", None,
     "the Reina-Valera's source makes two verses of the angel sent to Jerusalem, one in the Hebrew text and "
     "the French Bibles"),
    ("RVA", "move", "1CH 21:17-29", "1CH 21:16", None, "follows 1 Chronicles 21.15-16"),
    ("RVA", "divide", "1CH 21:30", "1CH 21:29", ["1CH 21:30 Mas David no pudo"],
     "follows 1 Chronicles 21.15-16: the source's last verse holds the model's last two"),
    ("KJV WEB RVA", "move", "2CH 2:1", "2CH 1:18", None,
     "Solomon's resolve to build the house ends chapter 1 in the Hebrew text and the French Bibles"),
    ("KJV WEB RVA", "move", "2CH 2:2-18", "2CH 2:1", None, "follows 2 Chronicles 2.1"),
    ("KJV WEB RVA", "move", "2CH 14:1", "2CH 13:23", None,
     "Abijah's death ends chapter 13 in the Hebrew text and the French Bibles"),
    ("KJV WEB RVA", "move", "2CH 14:2-15", "2CH 14:1", None, "follows 2 Chronicles 14.1"),
    ("RVA", "divide", "2CH 33:10", "2CH 33:10", ["2CH 33:11 por lo cual Jehová trajo"],
     "the Reina-Valera's source runs the Lord's speaking to Manasseh and the captains of Assyria into one "
     "verse"),
    ("RVA", "move", "2CH 33:11-24", "2CH 33:12", None, "follows 2 Chronicles 33.10"),
    ("KJV WEB RVA", "move", "NEH 4:1-6", "NEH 3:33", None,
     "Sanballat's mockery ends chapter 3 in the Hebrew text and the French Bibles"),
    ("KJV WEB RVA", "move", "NEH 4:7-23", "NEH 4:1", None, "follows Nehemiah 4.1-6"),
    ("KJV WEB RVA", "join", "NEH 7:69", "NEH 7:68", None,
     "the Hebrew text and the French Bibles number the horses, mules, camels and asses as one verse"),
    ("KJV WEB RVA", "move", "NEH 7:70-73", "NEH 7:69", None, "follows Nehemiah 7.68-69"),
    ("KJV WEB RVA", "move", "NEH 9:38", "NEH 10:1", None,
     "the sealed covenant opens chapter 10 in the Hebrew text and the French Bibles"),
    ("KJV WEB RVA", "move", "NEH 10:1-39", "NEH 10:2", None, "follows Nehemiah 9.38"),

    # ------------------------------------------------------------ the poets
    ("RVA", "divide", "JOB 35:15", "JOB 35:15", ["JOB 35:16 por eso Job"],
     "the Reina-Valera's source runs Job's opening his mouth in vain into the verse before"),
    ("RVA", "move", "JOB 39:1-3", "JOB 38:39", None,
     "the Reina-Valera's source opens chapter 39 with the lion and the raven, which end chapter 38 in the "
     "Hebrew text and the French Bibles"),
    ("RVA", "move", "JOB 39:4-29", "JOB 39:1", None, "follows Job 39.1-3"),
    ("RVA", "divide", "JOB 39:30", "JOB 39:27",
     ["JOB 39:28 Ella habita", "JOB 39:29 Desde allí acecha", "JOB 39:30 Sus pollos chupan",
      "JOB 40:1 A más de eso respondió", "JOB 40:2 ¿Es sabiduría", "JOB 40:3 Y respondió Job",
      "JOB 40:4 He aquí que yo soy vil", "JOB 40:5 Una vez hablé"],
     "follows Job 39.1-3: the source's last verse of chapter 39 holds the eagle and the Lord's first "
     "question to Job, the model's 39.27-30 and 40.1-5"),
    ("RVA", "move", "JOB 40:1-19", "JOB 40:6", None,
     "follows Job 39.30: the source's chapter 40 begins with the Lord's answer out of the whirlwind"),
    ("KJV WEB RVA", "move", "JOB 41:1-8", "JOB 40:25", None,
     "the first words on leviathan end chapter 40 in the Hebrew text and the French Bibles"),
    ("KJV WEB RVA", "move", "JOB 41:9-34", "JOB 41:1", None, "follows Job 41.1-8"),
    ("KJV WEB RVA", "move", "ECC 5:1", "ECC 4:17", None,
     "\"Keep thy foot when thou goest to the house of God\" ends chapter 4 in the Hebrew text and the French "
     "Bibles"),
    ("KJV WEB RVA", "move", "ECC 5:2-20", "ECC 5:1", None, "follows Ecclesiastes 5.1"),
    ("KJV WEB RVA", "move", "SNG 6:13", "SNG 7:1", None,
     "\"Return, return, O Shulamite\" opens chapter 7 in the Hebrew text and the French Bibles"),
    ("KJV WEB RVA", "move", "SNG 7:1-13", "SNG 7:2", None, "follows Song of Songs 6.13"),

    # ------------------------------------------------------------ the prophets
    ("KJV WEB RVA", "move", "ISA 9:1", "ISA 8:23", None,
     "\"Nevertheless the dimness shall not be such\" ends chapter 8 in the Hebrew text and the French Bibles"),
    ("KJV WEB RVA", "move", "ISA 9:2-21", "ISA 9:1", None, "follows Isaiah 9.1"),
    ("KJV WEB RVA", "join", "ISA 64:1", "ISA 63:19", None,
     "\"Oh that thou wouldest rend the heavens\" ends chapter 63's last verse in the Hebrew text and the "
     "French Bibles"),
    ("KJV WEB RVA", "move", "ISA 64:2-12", "ISA 64:1", None, "follows Isaiah 64.1"),
    ("KJV WEB RVA", "move", "JER 9:1", "JER 8:23", None,
     "\"Oh that my head were waters\" ends chapter 8 in the Hebrew text and the French Bibles"),
    ("KJV WEB RVA", "move", "JER 9:2-26", "JER 9:1", None, "follows Jeremiah 9.1"),
    ("KJV WEB RVA", "move", "EZK 20:45-49", "EZK 21:1", None,
     "the word against the forest of the south opens chapter 21 in the Hebrew text and the French Bibles"),
    ("KJV WEB RVA", "move", "EZK 21:1-32", "EZK 21:6", None, "follows Ezekiel 20.45-49"),
    ("KJV WEB RVA", "move", "DAN 4:1-3", "DAN 3:31", None,
     "Nebuchadnezzar's decree ends chapter 3 in the Hebrew text and the Martin and the Darby"),
    ("KJV WEB RVA", "move", "DAN 4:4-37", "DAN 4:1", None, "follows Daniel 4.1-3"),
    ("KJV WEB RVA", "move", "DAN 5:31", "DAN 6:1", None,
     "Darius's taking the kingdom opens chapter 6 in the Hebrew text and the French Bibles"),
    ("KJV WEB RVA", "move", "DAN 6:1-28", "DAN 6:2", None, "follows Daniel 5.31"),
    ("KJV WEB RVA", "absent", None, "DAN 3:34-100", None,
     "the model numbers Daniel 3 as the Crampon, with the Greek additions (3.24-90); these versions hold "
     "the Hebrew text's 33 verses, numbered as the Martin and the Darby number them"),
    ("KJV WEB RVA", "move", "HOS 1:10-11", "HOS 2:1", None,
     "\"Yet the number of the children of Israel\" opens chapter 2 in the Hebrew text and the French Bibles"),
    ("KJV WEB RVA", "move", "HOS 2:1-23", "HOS 2:3", None, "follows Hosea 1.10-11"),
    ("KJV WEB", "move", "HOS 11:12", "HOS 12:1", None,
     "\"Ephraim compasseth me about with lies\" opens chapter 12 in the Hebrew text and the French Bibles"),
    ("KJV WEB", "move", "HOS 12:1-14", "HOS 12:2", None, "follows Hosea 11.12"),
    ("RVA", "divide", "HOS 12:14", "HOS 12:14", ["HOS 12:15 Enojado ha Ephraim"],
     "the Reina-Valera's source numbers chapter 12 as the Hebrew text but runs its last two verses into one"),
    ("KJV WEB RVA", "move", "HOS 13:16", "HOS 14:1", None,
     "Samaria's desolation opens chapter 14 in the Hebrew text and the French Bibles"),
    ("KJV WEB RVA", "move", "HOS 14:1-9", "HOS 14:2", None, "follows Hosea 13.16"),
    ("KJV WEB RVA", "move", "JOL 2:28-32", "JOL 3:1", None,
     "the outpouring of the Spirit is chapter 3 in the Hebrew text and the French Bibles"),
    ("KJV WEB RVA", "move", "JOL 3:1-21", "JOL 4:1", None, "follows Joel 2.28-32"),
    ("KJV WEB", "move", "JON 1:17", "JON 2:1", None,
     "the great fish opens chapter 2 in the Hebrew text and the French Bibles"),
    ("KJV WEB", "move", "JON 2:1-10", "JON 2:2", None, "follows Jonah 1.17"),
    ("RVA", "divide", "JON 2:10", "JON 2:10", ["JON 2:11 Y mandó Jehová al pez"],
     "the Reina-Valera's source numbers chapter 2 as the Hebrew text but runs its last two verses into one"),
    ("KJV WEB RVA", "move", "MIC 5:1", "MIC 4:14", None,
     "\"Now gather thyself in troops\" ends chapter 4 in the Hebrew text and the French Bibles"),
    ("KJV WEB RVA", "move", "MIC 5:2-15", "MIC 5:1", None, "follows Micah 5.1"),
    ("KJV WEB RVA", "move", "NAM 1:15", "NAM 2:1", None,
     "\"Behold upon the mountains the feet of him that bringeth good tidings\" opens chapter 2 in the "
     "Hebrew text and the French Bibles"),
    ("KJV WEB RVA", "move", "NAM 2:1-13", "NAM 2:2", None, "follows Nahum 1.15"),
    ("KJV WEB RVA", "move", "ZEC 1:18-21", "ZEC 2:1", None,
     "the four horns and the four carpenters open chapter 2 in the Hebrew text and the French Bibles"),
    ("KJV WEB RVA", "move", "ZEC 2:1-13", "ZEC 2:5", None, "follows Zechariah 1.18-21"),
    ("KJV WEB RVA", "move", "MAL 4:1-6", "MAL 3:19", None,
     "the day that shall burn as an oven ends chapter 3 in the Hebrew text and the French Bibles"),

    # ------------------------------------------------------------ the New Testament
    ("KJV WEB", "join", "ACT 19:41", "ACT 19:40", None,
     "the French Bibles number the dismissing of the assembly with the town clerk's last words"),
    ("WEB", "divide", "ROM 14:23", "ROM 14:23",
     ["ROM 16:25 Now to him who is able", "ROM 16:26 but now is revealed", "ROM 16:27 to the only wise God"],
     "the World English Bible sets the doxology after 14.23, where the French Bibles have it at the end "
     "of the letter, 16.25-27"),
    ("KJV WEB", "join", "2CO 13:13", "2CO 13:12", None,
     "the French Bibles number the saints' greeting with the holy kiss"),
    ("KJV WEB", "move", "2CO 13:14", "2CO 13:13", None, "follows 2 Corinthians 13.13"),
    ("KJV", "divide", "3JN 1:14", "3JN 1:14", ["3JN 1:15 Peace be to thee"],
     "the French Bibles number the closing greetings as a verse of their own"),
    ("WEB", "divide", "3JN 1:14", "3JN 1:14", ["3JN 1:15 Peace be to you"],
     "the French Bibles number the closing greetings as a verse of their own"),
    ("RVA", "divide", "3JN 1:14", "3JN 1:14", ["3JN 1:15 Paz sea contigo"],
     "the French Bibles number the closing greetings as a verse of their own"),
    ("KJV", "divide", "REV 13:1", "REV 12:18", ["REV 13:1 and saw a beast"],
     "the French Bibles end chapter 12 with the standing on the sand of the sea"),
    ("WEB", "divide", "REV 13:1", "REV 12:18", ["REV 13:1 I saw a beast"],
     "the French Bibles end chapter 12 with the standing on the sand of the sea"),
    ("RVA", "divide", "REV 13:1", "REV 12:18", ["REV 13:1 y vi una bestia"],
     "the French Bibles end chapter 12 with the standing on the sand of the sea"),
]
