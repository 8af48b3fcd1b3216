// The 867 Bible promises in their 45 themes: each theme is a run of
// consecutive promise numbers under its title; each promise one verse, a
// run of verses or a list of verses of one chapter. The verses are numbered
// as the book model and the shipped versions number them.
//
// The table was drawn up in the King James Version's numbering, which does
// not count a psalm's title as a verse: in the model's, the verse a promise
// was chosen for stands one verse on in a psalm with a title (two on in
// Psalm 51), so "Je me coucherai et je dormirai aussi en paix" is
// Psalm 4.9, not 4.8. Its references are therefore placed as the shipped
// King James Version is, through the rows of data/kjv_numbering.py; only
// the titled psalms' verses moved (49 references). Joel 3.1 and
// Malachi 3.20 already named the model's verses (the outpouring of the
// Spirit, the sun of righteousness) and stand as they were.

#include "library/promesses_table.h"

namespace data {
namespace tables {

const ThemePromesses themesPromesses[NombreThemesPromesses] = {
    /*  1 */ {1, 20, "Le sang de Jésus nous purifie du péché"},
    /*  2 */ {21, 43, "Jésus-Christ est mort pour vous donner la vie éternelle"},
    /*  3 */ {44, 57, "Vous pouvez vous attendre à Sa présence dans vos vies"},
    /*  4 */ {58, 82, "Vous pouvez vous attendre à des réponses à vos prières"},
    /*  5 */ {83, 107, "Dieu vous gardera"},
    /*  6 */ {108, 124, "Dieu vous donnera Sa force pour le servir"},
    /*  7 */ {125, 143, "Dieu vous enseignera la Vérité"},
    /*  8 */ {144, 152, "Dieu va faire des miracles dans votre vie"},
    /*  9 */ {153, 169, "Dieu remplira votre vie d'Amour"},
    /* 10 */ {170, 179, "Vous pouvez grandir spirituellement"},
    /* 11 */ {180, 200, "Le Seigneur vous baptisera dans le Saint-Esprit"},
    /* 12 */ {201, 208, "Dieu vous donnera une nouvelle liberté"},
    /* 13 */ {209, 240, "Dieu insuffle la foi en vous"},
    /* 14 */ {241, 253, "Jésus-Christ pardonne quotidiennement vos péchés"},
    /* 15 */ {254, 268, "Le Seigneur nous donne l'espérance"},
    /* 16 */ {269, 288, "La parole de Dieu est vivante"},
    /* 17 */ {289, 314, "Dieu honore l'obéissance"},
    /* 18 */ {315, 328, "Dieu vous laisse le choix de vous humilier"},
    /* 19 */ {329, 353, "Dieu honore la sainteté"},
    /* 20 */ {354, 374, "Dieu bénit les conversations saines"},
    /* 21 */ {375, 385, "Dieu bénit votre famille"},
    /* 22 */ {386, 399, "Dieu fera prospérer celui qui pratique la miséricorde"},
    /* 23 */ {400, 411, "Dieu veut que nous vivions dans la paix et l'unité"},
    /* 24 */ {412, 432, "Dieu nous appelle à être ses témoins"},
    /* 25 */ {433, 459, "Avez-vous des doutes et des craintes ?"},
    /* 26 */ {460, 476, "Est-ce difficile de garder votre vie pure ?"},
    /* 27 */ {477, 495, "Avez-vous besoin de sa paix ?"},
    /* 28 */ {496, 516, "Êtes-vous souvent tenté ?"},
    /* 29 */ {517, 547, "Êtes-vous sous le joug de la condamnation ?"},
    /* 30 */ {548, 566, "Votre vie manque-t-elle de direction ?"},
    /* 31 */ {567, 590, "Vos finances représentent-elles un souci ?"},
    /* 32 */ {591, 610, "Êtes-vous malheureux ?"},
    /* 33 */ {611, 631, "Avez-vous besoin d'être protégé ?"},
    /* 34 */ {632, 648, "La maladie est-elle un problème ?"},
    /* 35 */ {649, 659, "Et à propos de vos amis ?"},
    /* 36 */ {660, 670, "Une bonne réputation&nbsp;: est-ce important ?"},
    /* 37 */ {671, 685, "Ressentez-vous souvent un sentiment d'insécurité ?"},
    /* 38 */ {686, 705, "Avez-vous besoin de sagesse ?"},
    /* 39 */ {706, 721, "Vous sentez vous seul ?"},
    /* 40 */ {722, 743, "Êtes-vous impatient de voir les choses se réaliser ?"},
    /* 41 */ {744, 769, "Et si les autres vous persécutent ?"},
    /* 42 */ {770, 803, "Êtes-vous dans l'affliction ?"},
    /* 43 */ {804, 825, "Que nous tient le futur en réserve ? Le retour de Jésus-Christ !"},
    /* 44 */ {826, 839, "Il y aura une grande résurrection des morts en Christ"},
    /* 45 */ {840, 867, "Vous recevrez une récompense éternelle"},
};

const char* const promesses[NombrePromesses] = {
    // 1. Le sang de Jésus nous purifie du péché
    /*   1 */ "1JN1.7", "COL1.14", "EPH1.7", "HEB9.14", "REV1.5", "1JN1.9",
    /*   7 */ "HEB9.22", "ROM3.25", "ISA1.18", "HEB10.19", "REV7.14", "MAT26.28",
    /*  13 */ "ROM5.9", "HEB13.12", "REV12.11", "1PE1.18-19", "EPH2.13", "COL1.20",
    /*  19 */ "ACT20.28", "ROM5.8",
    // 2. Jésus-Christ est mort pour vous donner la vie éternelle
    /*  21 */ "JHN3.16", "JHN10.10", "ROM6.23", "1JN5.11", "JHN5.24", "JHN10.28",
    /*  27 */ "1PE3.18", "2CO5.21", "GAL1.4", "1TH5.9", "JHN6.47", "JHN11.25-26",
    /*  33 */ "ROM5.6", "1CO15.3", "ISA53.5", "JHN3.36", "TIT3.7", "1JN2.2",
    /*  39 */ "ROM6.23", "JHN17.3", "HEB2.9", "1TI1.15", "JHN6.40",
    // 3. Vous pouvez vous attendre à Sa présence dans vos vies
    /*  44 */ "MAT28.20", "HEB13.5", "JHN14.23", "ISA41.10", "PSA46.2", "MAT18.20",
    /*  50 */ "REV3.20", "DEU31.6", "JOS1.9", "PSA139.7-10", "ISA43.2", "PSA16.11",
    /*  56 */ "JAS4.8", "EXO33.14",
    // 4. Vous pouvez vous attendre à des réponses à vos prières
    /*  58 */ "JHN14.14", "MAT7.7", "JER33.3", "MRK11.24", "1JN5.14", "JHN15.7",
    /*  64 */ "MAT21.22", "JHN16.24", "PSA91.15", "ISA65.24", "JAS5.16", "PSA145.18",
    /*  70 */ "1JN3.22", "MAT18.19", "JER29.13", "JHN14.13", "PSA50.15", "JAS1.5",
    /*  76 */ "PHP4.6", "ISA58.9", "PSA34.18", "LUK11.9", "PSA37.4", "JHN16.23",
    /*  82 */ "2CH7.14",
    // 5. Dieu vous gardera
    /*  83 */ "PSA121.7-8", "2TH3.3", "PSA91.11", "PRO18.10", "1PE1.5", "PSA121.3",
    /*  89 */ "ISA26.3", "PSA34.8", "PSA32.7", "PHP4.7", "JUD1.24", "JHN10.29",
    /*  95 */ "PSA37.28", "PSA97.10", "PSA121.5", "2TI4.18", "PSA91.4", "DEU33.27",
    /* 101 */ "PSA4.9", "PSA41.3", "PRO2.8", "ISA46.4", "PSA138.7", "JHN17.15",
    /* 107 */ "PSA23.4",
    // 6. Dieu vous donnera Sa force pour le servir
    /* 108 */ "PHP4.13", "ISA40.31", "ISA40.29", "2CO12.9", "ACT1.8", "EPH3.16",
    /* 114 */ "COL1.11", "PSA27.1", "NEH8.10", "ZEC4.6", "2TI1.7", "PSA18.33",
    /* 120 */ "HAB3.19", "EPH6.10", "1PE4.11", "2CO3.5", "PSA28.7",
    // 7. Dieu vous enseignera la Vérité
    /* 125 */ "JHN16.13", "JHN14.26", "PSA32.8", "JHN8.32", "1JN2.27", "PSA25.9",
    /* 131 */ "ISA54.13", "JHN17.17", "PSA119.105", "PRO2.6", "1CO2.12", "JER31.34",
    /* 137 */ "PSA25.5", "2TI3.16-17", "JHN14.6", "ISA48.17", "PSA143.10", "HEB8.10",
    /* 143 */ "1CO2.10",
    // 8. Dieu va faire des miracles dans votre vie
    /* 144 */ "MRK16.17", "JHN14.12", "MRK9.23", "JER32.27", "LUK1.37", "MAT17.20",
    /* 150 */ "MRK16.20", "EPH3.20", "JHN14.14",
    // 9. Dieu remplira votre vie d'Amour
    /* 153 */ "ROM5.5", "1JN4.16", "EPH3.17-19", "1JN4.19", "JHN15.9", "1JN3.1",
    /* 159 */ "ROM8.38-39", "GAL5.22", "JER31.3", "1JN4.7", "JHN13.34", "1TH3.12",
    /* 165 */ "1JN4.12", "JHN17.26", "ZEP3.17", "2TH3.5", "1CO13.4-7",
    // 10. Vous pouvez grandir spirituellement
    /* 170 */ "2PE3.18", "PHP1.6", "1PE2.2", "2CO3.18", "EPH4.15", "COL2.7",
    /* 176 */ "PSA92.13", "2PE1.5-8", "HEB6.1", "PRO4.18",
    // 11. Le Seigneur vous baptisera dans le Saint-Esprit
    /* 180 */ "ACT1.5", "ACT2.38", "MAT3.11", "LUK11.13", "JOL3.1", "ACT2.4",
    /* 186 */ "JHN7.38", "ACT2.39", "JHN14.16-17", "ACT19.6", "ACT10.44", "ACT8.17",
    /* 192 */ "ACT1.8", "JHN20.22", "MRK1.8", "ACT11.16", "EZK36.27", "ISA44.3",
    /* 198 */ "LUK24.49", "ACT4.31", "JHN1.33",
    // 12. Dieu vous donnera une nouvelle liberté
    /* 201 */ "JHN8.36", "GAL5.1", "ROM8.2", "2CO3.17", "LUK4.18", "ROM6.18",
    /* 207 */ "ISA61.1", "ROM6.14",
    // 13. Dieu insuffle la foi en vous
    /* 209 */ "ROM10.17", "EPH2.8", "HEB11.6", "HEB12.2", "MRK11.23", "MAT21.21",
    /* 215 */ "1JN5.4", "HEB11.1", "GAL2.20", "ROM1.17", "JAS1.6", "MRK9.23",
    /* 221 */ "1PE1.7", "ROM12.3", "MAT17.20", "LUK17.6", "ROM4.21", "EPH6.16",
    /* 227 */ "JHN20.29", "2CO5.7", "1TI6.12", "GAL3.26", "ROM5.1", "JHN11.40",
    /* 233 */ "HEB10.23", "MRK5.36", "LUK22.32", "1CO2.5", "JUD1.20", "ACT16.31",
    /* 239 */ "1PE1.21", "2TH1.3",
    // 14. Jésus-Christ pardonne quotidiennement vos péchés
    /* 241 */ "1JN1.9", "1JN2.1", "PSA32.5", "ISA43.25", "MIC7.18-19", "PSA103.12",
    /* 247 */ "HEB8.12", "ACT3.19", "PRO28.13", "EPH4.32", "PSA86.5", "ISA55.7",
    /* 253 */ "PSA103.10-11",
    // 15. Le Seigneur nous donne l'espérance
    /* 254 */ "JER29.11", "ROM15.13", "HEB6.19", "LAM3.21-23", "1PE1.3", "PSA42.12",
    /* 260 */ "ROM8.24-25", "TIT2.13", "COL1.27", "PSA71.5", "PRO23.18", "ROM15.4",
    /* 266 */ "1TH4.13", "PSA130.5", "HEB10.23",
    // 16. La parole de Dieu est vivante
    /* 269 */ "HEB4.12", "ISA55.11", "1PE1.23", "2TI3.16-17", "MAT24.35", "PSA119.105",
    /* 275 */ "JHN6.63", "ISA40.8", "PSA119.89", "JER23.29", "ROM10.17", "JHN1.1",
    /* 281 */ "PSA119.11", "JOS1.8", "MAT4.4", "PSA19.8", "JER15.16", "1TH2.13",
    /* 287 */ "PSA107.20", "JHN15.3",
    // 17. Dieu honore l'obéissance
    /* 289 */ "JHN14.21", "DEU28.2", "ISA1.19", "JOS1.8", "JHN14.23", "1SA15.22",
    /* 295 */ "DEU5.29", "JAS1.25", "JHN15.10", "PSA1.1-3", "EXO19.5", "LUK11.28",
    /* 301 */ "JER7.23", "DEU11.27", "JHN13.17", "MAT7.24", "1JN2.17", "DEU6.3",
    /* 307 */ "EXO15.26", "1JN3.22", "REV22.14", "DEU4.40", "DEU30.16", "PRO3.1-2",
    /* 313 */ "ACT5.32", "ISA48.18",
    // 18. Dieu vous laisse le choix de vous humilier
    /* 315 */ "JAS4.10", "1PE5.6", "2CH7.14", "MAT23.12", "PRO29.23", "LUK14.11",
    /* 321 */ "ISA57.15", "MIC6.8", "PSA138.6", "PRO22.4", "JAS4.6", "MAT18.4",
    /* 327 */ "PSA149.4", "PRO3.34",
    // 19. Dieu honore la sainteté
    /* 329 */ "HEB12.14", "1PE1.15-16", "MAT5.8", "PSA24.3-4", "1TH4.7", "2CO7.1",
    /* 335 */ "ROM6.22", "1TH5.23", "2TI2.21", "PSA84.12", "1JN3.3", "LEV20.7",
    /* 341 */ "EPH1.4", "PSA15.1-2", "ISA35.8", "ROM12.1", "1TH3.13", "2PE3.11",
    /* 347 */ "TIT2.11-12", "PRO11.20", "1TH4.3", "PSA4.4", "HEB12.10", "COL3.12",
    /* 353 */ "REV22.11",
    // 20. Dieu bénit les conversations saines
    /* 354 */ "EPH4.29", "COL4.6", "PRO15.1", "PSA19.15", "PRO18.21", "1PE3.10",
    /* 360 */ "PRO12.18", "MAT12.37", "PRO16.24", "JAS3.2", "PRO21.23", "PSA141.3",
    /* 366 */ "PRO10.19", "PSA34.14", "PRO15.4", "MAL3.16", "JAS1.26", "PRO25.11",
    /* 372 */ "PSA37.30", "PRO10.11", "EPH5.4",
    // 21. Dieu bénit votre famille
    /* 375 */ "ACT16.31", "PSA128.3", "PRO22.6", "JOS24.15", "PSA127.3", "ISA54.13",
    /* 381 */ "PSA103.17", "DEU7.9", "PRO20.7", "PSA112.1-2", "EPH6.1-3",
    // 22. Dieu fera prospérer celui qui pratique la miséricorde
    /* 386 */ "MAT5.7", "PRO11.25", "LUK6.38", "PSA41.2", "PRO19.17", "PRO3.3-4",
    /* 392 */ "PSA37.26", "PRO14.21", "ISA58.10", "PRO22.9", "HEB6.10", "2CO9.6",
    /* 398 */ "PSA112.9", "PRO21.21",
    // 23. Dieu veut que nous vivions dans la paix et l'unité
    /* 400 */ "PSA133.1", "EPH4.3", "ROM12.18", "MAT5.9", "JHN17.21", "COL3.15",
    /* 406 */ "1PE3.8", "ROM14.19", "HEB12.14", "PHP2.2", "1CO1.10", "2CO13.11",
    // 24. Dieu nous appelle à être ses témoins
    /* 412 */ "ACT1.8", "MAT28.19-20", "MRK16.15", "MAT5.16", "1PE3.15", "ISA43.10",
    /* 418 */ "ACT22.15", "ROM1.16", "2CO5.20", "MAT10.32", "ROM10.15", "DAN12.3",
    /* 424 */ "PRO11.30", "MAT4.19", "2TI4.2", "JHN15.16", "ACT4.20", "LUK12.8",
    /* 430 */ "MAT5.14", "ACT5.42", "1PE2.9",
    // 25. Avez-vous des doutes et des craintes ?
    /* 433 */ "ISA41.10", "2TI1.7", "JOS1.9", "PSA27.1", "ISA41.13", "PSA56.4",
    /* 439 */ "JHN14.27", "1JN4.18", "MRK9.24", "PSA118.6", "HEB13.6", "ISA43.1",
    /* 445 */ "PSA34.5", "MAT14.31", "DEU31.8", "LUK12.32", "PSA23.4", "ROM8.15",
    /* 451 */ "JAS1.6", "ISA35.4", "PSA112.7", "MRK4.40", "JHN20.27", "PRO3.25-26",
    /* 457 */ "PSA91.5", "MAT10.31", "ISA12.2",
    // 26. Est-ce difficile de garder votre vie pure ?
    /* 460 */ "PSA119.9", "1CO10.13", "1JN1.9", "PSA51.12", "PHP4.8", "2TI2.22",
    /* 466 */ "MAT5.8", "GAL5.16", "1JN1.7", "PSA119.11", "JAS4.7", "ROM13.14",
    /* 472 */ "1JN3.3", "2CO10.5", "TIT2.11-12", "ROM12.2", "PRO4.23",
    // 27. Avez-vous besoin de sa paix ?
    /* 477 */ "JHN14.27", "PHP4.7", "ISA26.3", "JHN16.33", "ROM5.1", "COL3.15",
    /* 483 */ "PSA29.11", "NUM6.24-26", "2TH3.16", "PSA4.9", "ISA32.17", "ROM8.6",
    /* 489 */ "PSA119.165", "ISA54.10", "PSA85.9", "ROM15.13", "ISA57.19", "GAL5.22",
    /* 495 */ "MAT11.28-29",
    // 28. Êtes-vous souvent tenté ?
    /* 496 */ "1CO10.13", "HEB2.18", "JAS1.12", "HEB4.16", "2PE2.9", "JAS4.7",
    /* 502 */ "MAT26.41", "EPH6.11", "1PE5.8-9", "REV3.10", "LUK22.40", "GAL5.16",
    /* 508 */ "MAT6.13", "1JN4.4", "ROM6.14", "JAS1.13-14", "PSA119.11", "2CO10.4",
    /* 514 */ "EPH6.13", "ROM8.37", "1JN5.18",
    // 29. Êtes-vous sous le joug de la condamnation ?
    /* 517 */ "ROM8.1", "JHN3.17", "ROM8.33", "ISA1.18", "PSA103.12", "JHN5.24",
    /* 523 */ "COL2.13", "HEB10.17", "2CO5.17", "ISA43.25", "MIC7.19", "1JN3.20",
    /* 529 */ "ROM5.1", "EPH1.7", "JER31.34", "ROM3.24", "PSA34.23", "HEB9.14",
    /* 535 */ "ISA44.22", "ROM4.7-8", "JHN8.11", "HEB8.12", "ISA54.17", "COL1.13",
    /* 541 */ "1JN1.7", "ROM5.9", "PSA130.3-4", "ACT13.39", "ROM8.2", "TIT3.5",
    /* 547 */ "REV12.10",
    // 30. Votre vie manque-t-elle de direction ?
    /* 548 */ "PRO3.5-6", "PSA32.8", "ISA30.21", "PSA37.23", "PRO16.9", "PSA48.15",
    /* 554 */ "ISA58.11", "JHN10.27", "PSA73.24", "PRO16.3", "JAS1.5", "PSA25.9",
    /* 560 */ "JER10.23", "PSA119.133", "ISA42.16", "JHN8.12", "PSA143.8", "ROM8.14",
    /* 566 */ "PRO4.11",
    // 31. Vos finances représentent-elles un souci ?
    /* 567 */ "PHP4.19", "MAT6.33", "MAL3.10", "LUK6.38", "PSA37.25", "DEU8.18",
    /* 573 */ "PRO3.9-10", "2CO9.8", "PSA34.11", "MAT6.31-32", "PSA23.1", "3JN1.2",
    /* 579 */ "PRO10.22", "HEB13.5", "DEU28.12", "PRO11.25", "PSA84.12", "2CO9.10",
    /* 585 */ "PSA112.3", "PRO13.22", "PSA1.3", "JHN14.14", "DEU15.10", "PRO28.27",
    // 32. Êtes-vous malheureux ?
    /* 591 */ "PSA30.6", "MAT5.4", "JHN16.22", "PSA34.19", "ISA61.3", "PSA147.3",
    /* 597 */ "REV21.4", "2CO1.3-4", "PSA126.5", "JHN16.20", "ISA35.10", "PSA16.11",
    /* 603 */ "NEH8.10", "PSA42.12", "ISA51.11", "MAT11.28", "PSA94.19", "JER31.13",
    /* 609 */ "ROM8.28", "1PE5.7",
    // 33. Avez-vous besoin d'être protégé ?
    /* 611 */ "PSA91.1-2", "PSA91.11", "PSA34.8", "PRO18.10", "2TH3.3", "PSA121.7-8",
    /* 617 */ "ISA54.17", "PSA46.2", "DEU33.27", "PSA27.5", "PSA32.7", "PSA5.12",
    /* 623 */ "ISA43.2", "PSA125.2", "PSA91.9-10", "PSA61.4", "PSA18.3", "NAM1.7",
    /* 629 */ "PSA3.4", "PSA59.17", "PRO1.33",
    // 34. La maladie est-elle un problème ?
    /* 632 */ "EXO15.26", "JAS5.15", "ISA53.5", "1PE2.24", "PSA103.2-3", "JER30.17",
    /* 638 */ "MAT8.17", "PSA107.20", "MRK16.18", "EXO23.25", "JER17.14", "MAL3.20",
    /* 644 */ "PSA41.4", "3JN1.2", "PRO4.20-22", "JHN14.14", "PSA30.3",
    // 35. Et à propos de vos amis ?
    /* 649 */ "PRO18.24", "PRO17.17", "1JN1.7", "JHN15.13-15", "PRO27.17", "ECC4.9-10",
    /* 655 */ "PRO13.20", "PRO27.6", "PRO12.26", "PRO27.9", "1CO15.33",
    // 36. Une bonne réputation : est-ce important ?
    /* 660 */ "PRO22.1", "ECC7.1", "PRO3.3-4", "1TI3.7", "PRO10.7", "ACT6.3",
    /* 666 */ "1PE2.12", "PHP4.8", "3JN1.12", "2CO8.21", "ROM12.17",
    // 37. Ressentez-vous souvent un sentiment d'insécurité ?
    /* 671 */ "PSA62.7", "PSA16.8", "PSA46.11", "ROM8.31", "HEB13.6", "PSA18.3",
    /* 677 */ "PSA112.7", "2TI1.12", "PSA55.23", "ROM8.38-39", "JHN10.28", "PSA125.1",
    /* 683 */ "PSA62.3", "DEU31.6", "PRO14.26",
    // 38. Avez-vous besoin de sagesse ?
    /* 686 */ "JAS1.5", "PRO2.6", "PRO9.10", "PSA111.10", "COL3.16", "PRO3.13",
    /* 692 */ "JAS3.17", "EPH1.17", "PRO4.7", "1CO1.30", "DAN2.21", "PRO1.7",
    /* 698 */ "PSA90.12", "COL1.9", "PRO16.16", "ECC2.26", "PRO8.11", "PRO19.20",
    /* 704 */ "PSA51.8", "PRO24.14",
    // 39. Vous sentez vous seul ?
    /* 706 */ "HEB13.5", "MAT28.20", "PSA27.10", "JHN14.18", "ISA49.15", "JHN14.16",
    /* 712 */ "PSA68.7", "PSA23.4", "JHN16.32", "PSA139.7-10", "ISA41.17", "2TI4.16-17",
    /* 718 */ "PSA25.16", "GEN28.15", "JOS1.5", "MAT18.20",
    // 40. Êtes-vous impatient de voir les choses se réaliser ?
    /* 722 */ "ISA40.31", "HAB2.3", "PSA27.14", "GAL6.9", "HEB10.36", "ECC3.1",
    /* 728 */ "PSA37.7", "JAS5.7", "ROM8.25", "LAM3.25-26", "HEB6.12", "PSA40.2",
    /* 734 */ "ISA30.18", "ROM12.12", "2PE3.9", "PSA37.34", "ECC3.11", "JAS1.3-4",
    /* 740 */ "MIC7.7", "PHP1.6", "PSA130.5", "HEB10.23",
    // 41. Et si les autres vous persécutent ?
    /* 744 */ "MAT5.10-12", "ROM12.14", "2TI3.12", "1PE4.14", "MAT5.44", "ISA54.17",
    /* 750 */ "LUK6.22-23", "ROM12.19", "JHN15.20", "1PE3.14", "2CO4.8-9", "PSA27.1",
    /* 756 */ "HEB13.6", "PSA37.1", "ROM8.31", "MAT10.22", "1PE4.12-13", "JAS1.12",
    /* 762 */ "2TH1.6", "PRO16.7", "PSA23.5", "ISA51.7", "ROM12.21", "LUK21.19",
    /* 768 */ "DEU20.4", "PSA118.6",
    // 42. Êtes-vous dans l'affliction ?
    /* 770 */ "PSA34.20", "2CO4.17", "ROM8.28", "PSA46.2", "JHN16.33", "PSA50.15",
    /* 776 */ "2CO1.3-4", "PSA119.71", "NAM1.7", "PSA9.10", "1PE5.10", "ROM8.18",
    /* 782 */ "PSA147.3", "ISA63.9", "PSA138.7", "JAS1.2-3", "PSA91.15", "2CO12.9",
    /* 788 */ "PSA55.23", "1PE5.7", "PSA37.39", "ROM5.3-4", "PSA119.50", "HEB12.11",
    /* 794 */ "PSA71.20", "ISA40.1", "LAM3.31-33", "MAT11.28", "PSA18.7", "REV21.4",
    /* 800 */ "2CO4.16", "PSA27.5", "PSA31.8", "HOS6.1",
    // 43. Que nous tient le futur en réserve ? Le retour de Jésus-Christ !
    /* 804 */ "JHN14.3", "ACT1.11", "1TH4.16-17", "TIT2.13", "MAT24.30", "REV22.12",
    /* 810 */ "1JN3.2", "HEB9.28", "PHP3.20", "MAT24.44", "REV1.7", "2PE3.10",
    /* 816 */ "1CO15.51-52", "MAT25.31", "LUK21.27-28", "JAS5.8", "2TH1.7", "MAT16.27",
    /* 822 */ "2PE2.3,4,10", "1TH5.2", "REV22.7", "COL3.4",
    // 44. Il y aura une grande résurrection des morts en Christ
    /* 826 */ "1TH4.16", "1CO15.22", "JHN5.28-29", "JHN11.25", "1CO15.20", "ROM8.11",
    /* 832 */ "DAN12.2", "1CO15.42-44", "PHP3.21", "JHN6.40", "2CO4.14", "REV20.6",
    /* 838 */ "ISA26.19", "1CO6.14",
    // 45. Vous recevrez une récompense éternelle
    /* 840 */ "JHN14.2-3", "REV21.4", "2TI4.8", "JAS1.12", "REV2.10", "1PE5.4",
    /* 846 */ "1CO2.9", "MAT25.34", "REV22.12", "2CO5.1", "MAT5.12", "1CO9.25",
    /* 852 */ "REV3.21", "REV21.7", "HEB11.6", "ROM8.18", "MAT19.29", "1PE1.4",
    /* 858 */ "COL3.4", "COL3.24", "DAN12.3", "MAT16.27", "GAL6.9", "REV7.16-17",
    /* 864 */ "1CO15.58", "HEB10.35", "PSA16.11", "REV22.20",
};

} // namespace tables
} // namespace data
