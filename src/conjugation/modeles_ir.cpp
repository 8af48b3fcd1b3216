// Endings of the models of the verbs in -ir and -ïr (42 to 47, 49 to 60)
// and -oir (61 to 81).
#include "conjugation/modeles.h"

// Each row pairs a model number with 51 strings in a fixed order: the infinitive ending, the
// present participle, four past-participle forms (masculine, feminine, masculine plural, feminine
// plural), seven six-person blocks (present, imperfect, simple past, future, present subjunctive,
// imperfect subjunctive, conditional) and three imperative forms, giving 2 + 4 + 7×6 + 3 = 51. For
// model 42 the present block reads is, is, it, issons, issez, issent. Slots a model lacks hold
// manque. Models 70 and 71 fill only the third-person-singular slot of each block.
constexpr LigneModele ModelesIr[39] = {
    // 42: finir
    {42, {
        "ir", "issant",
        "i", "ie", "is", "ies",
        "is", "is", "it", "issons", "issez", "issent",
        "issais", "issais", "issait", "issions", "issiez", "issaient",
        "is", "is", "it", "îmes", "îtes", "irent",
        "irai", "iras", "ira", "irons", "irez", "iront",
        "isse", "isses", "isse", "issions", "issiez", "issent",
        "isse", "isses", "ît", "issions", "issiez", "issent",
        "irais", "irais", "irait", "irions", "iriez", "iraient",
        "is", "issons", "issez"
    }},
    // 43: tenir, venir
    {43, {
        "enir", "enant",
        "enu", "enue", "enus", "enues",
        "iens", "iens", "ient", "enons", "enez", "iennent",
        "enais", "enais", "enait", "enions", "eniez", "enaient",
        "ins", "ins", "int", "înmes", "întes", "inrent",
        "iendrai", "iendras", "iendra", "iendrons", "iendrez", "iendront",
        "ienne", "iennes", "ienne", "enions", "eniez", "iennent",
        "insse", "insses", "înt", "inssions", "inssiez", "inssent",
        "iendrais", "iendrais", "iendrait", "iendrions", "iendriez", "iendraient",
        "iens", "enons", "enez"
    }},
    // 44: acquérir
    {44, {
        "érir", "érant",
        "is", "ise", "is", "ises",
        "iers", "iers", "iert", "érons", "érez", "ièrent",
        "érais", "érais", "érait", "érions", "ériez", "éraient",
        "is", "is", "it", "îmes", "îtes", "irent",
        "errai", "erras", "erra", "errons", "errez", "erront",
        "ière", "ières", "ière", "érions", "ériez", "ièrent",
        "isse", "isses", "ît", "issions", "issiez", "issent",
        "errais", "errais", "errait", "errions", "erriez", "erraient",
        "iers", "érons", "érez"
    }},
    // 45: sentir
    {45, {
        "tir", "tant",
        "ti", "tie", "tis", "ties",
        "s", "s", "t", "tons", "tez", "tent",
        "tais", "tais", "tait", "tions", "tiez", "taient",
        "tis", "tis", "tit", "tîmes", "tîtes", "tirent",
        "tirai", "tiras", "tira", "tirons", "tirez", "tiront",
        "te", "tes", "te", "tions", "tiez", "tent",
        "tisse", "tisses", "tît", "tissions", "tissiez", "tissent",
        "tirais", "tirais", "tirait", "tirions", "tiriez", "tiraient",
        "s", "tons", "tez"
    }},
    // 46: vêtir
    {46, {
        "êtir", "êtant",
        "êtu", "êtue", "êtus", "êtues",
        "êts", "êts", "êt", "êtons", "êtez", "êtent",
        "êtais", "êtais", "êtait", "êtions", "êtiez", "êtaient",
        "êtis", "êtis", "êtit", "êtîmes", "êtîtes", "êtirent",
        "êtirai", "êtiras", "êtira", "êtirons", "êtirez", "êtiront",
        "ête", "êtes", "ête", "êtions", "êtiez", "êtent",
        "êtisse", "êtisses", "êtît", "êtissions", "êtissiez", "êtissent",
        "êtirais", "êtirais", "êtirait", "êtirions", "êtiriez", "êtiraient",
        "êts", "êtons", "êtez"
    }},
    // 47: ouvrir, offrir
    {47, {
        "rir", "rant",
        "ert", "erte", "erts", "ertes",
        "re", "res", "re", "rons", "rez", "rent",
        "rais", "rais", "rait", "rions", "riez", "raient",
        "ris", "ris", "rit", "rîmes", "rîtes", "rirent",
        "rirai", "riras", "rira", "rirons", "rirez", "riront",
        "re", "res", "re", "rions", "riez", "rent",
        "risse", "risses", "rît", "rissions", "rissiez", "rissent",
        "rirais", "rirais", "rirait", "ririons", "ririez", "riraient",
        "re", "rons", "rez"
    }},
    // 49: cueillir
    {49, {
        "ir", "ant",
        "i", "ie", "is", "ies",
        "e", "es", "e", "ons", "ez", "ent",
        "ais", "ais", "ait", "ions", "iez", "aient",
        "is", "is", "it", "îmes", "îtes", "irent",
        "erai", "eras", "era", "erons", "erez", "eront",
        "e", "es", "e", "ions", "iez", "ent",
        "isse", "isses", "ît", "issions", "issiez", "issent",
        "erais", "erais", "erait", "erions", "eriez", "eraient",
        "e", "ons", "ez"
    }},
    // 50: assaillir
    {50, {
        "ir", "ant",
        "i", "ie", "is", "ies",
        "e", "es", "e", "ons", "ez", "ent",
        "ais", "ais", "ait", "ions", "iez", "aient",
        "is", "is", "it", "îmes", "îtes", "irent",
        "irai", "iras", "ira", "irons", "irez", "iront",
        "e", "es", "e", "ions", "iez", "ent",
        "isse", "isses", "ît", "issions", "issiez", "issent",
        "irais", "irais", "irait", "irions", "iriez", "iraient",
        "e", "ons", "ez"
    }},
    // 51: faillir
    {51, {
        "illir", "illant",
        "illi", manque, manque, manque,
        "ux", "ux", "ut", "illons", "illez", "illent",
        "illais", "illais", "illait", "illions", "illiez", "illaient",
        "illis", "illis", "illit", "illîmes", "illîtes", "illirent",
        "illirai", "illiras", "illira", "illirons", "illirez", "illiront",
        "ille", "illes", "ille", "illions", "illiez", "illent",
        "illisse", "illisses", "illît", "illissions", "illissiez", "illissent",
        "illirais", "illirais", "illirait", "illirions", "illiriez", "illiraient",
        manque, manque, manque
    }},
    // 52: bouillir
    {52, {
        "illir", "illant",
        "illi", "illie", "illis", "illies",
        "s", "s", "t", "illons", "illez", "illent",
        "illais", "illais", "illait", "illions", "illiez", "illaient",
        "illis", "illis", "illit", "illîmes", "illîtes", "illirent",
        "illirai", "illiras", "illira", "illirons", "illirez", "illiront",
        "ille", "illes", "ille", "illions", "illiez", "illent",
        "illisse", "illisses", "illît", "illissions", "illissiez", "illissent",
        "illirais", "illirais", "illirait", "illirions", "illiriez", "illiraient",
        "s", "illons", "illez"
    }},
    // 53: dormir
    {53, {
        "mir", "mant",
        "mi", manque, manque, manque,
        "s", "s", "t", "mons", "mez", "ment",
        "mais", "mais", "mait", "mions", "miez", "maient",
        "mis", "mis", "mit", "mîmes", "mîtes", "mirent",
        "mirai", "miras", "mira", "mirons", "mirez", "miront",
        "me", "mes", "me", "mions", "miez", "ment",
        "misse", "misses", "mît", "missions", "missiez", "missent",
        "mirais", "mirais", "mirait", "mirions", "miriez", "miraient",
        "s", "mons", "mez"
    }},
    // 54: courir
    {54, {
        "ir", "ant",
        "u", "ue", "us", "ues",
        "s", "s", "t", "ons", "ez", "ent",
        "ais", "ais", "ait", "ions", "iez", "aient",
        "us", "us", "ut", "ûmes", "ûtes", "urent",
        "rai", "ras", "ra", "rons", "rez", "ront",
        "e", "es", "e", "ions", "iez", "ent",
        "usse", "usses", "ût", "ussions", "ussiez", "ussent",
        "rais", "rais", "rait", "rions", "riez", "raient",
        "s", "ons", "ez"
    }},
    // 55: mourir
    {55, {
        "ourir", "ourant",
        "ort", "orte", "orts", "ortes",
        "eurs", "eurs", "eurt", "ourons", "ourez", "eurent",
        "ourais", "ourais", "ourait", "ourions", "ouriez", "ouraient",
        "ourus", "ourus", "ourut", "ourûmes", "ourûtes", "oururent",
        "ourrai", "ourras", "ourra", "ourrons", "ourrez", "ourront",
        "eure", "eures", "eure", "ourions", "ouriez", "eurent",
        "ourusse", "ourusses", "ourût", "ourussions", "ourussiez", "ourussent",
        "ourrais", "ourrais", "ourrait", "ourrions", "ourriez", "ourraient",
        "eurs", "ourons", "ourez"
    }},
    // 56: servir
    {56, {
        "vir", "vant",
        "vi", "vie", "vis", "vies",
        "s", "s", "t", "vons", "vez", "vent",
        "vais", "vais", "vait", "vions", "viez", "vaient",
        "vis", "vis", "vit", "vîmes", "vîtes", "virent",
        "virai", "viras", "vira", "virons", "virez", "viront",
        "ve", "ves", "ve", "vions", "viez", "vent",
        "visse", "visses", "vît", "vissions", "vissiez", "vissent",
        "virais", "virais", "virait", "virions", "viriez", "viraient",
        "s", "vons", "vez"
    }},
    // 57: fuir
    {57, {
        "ir", "yant",
        "i", "ie", "is", "ies",
        "is", "is", "it", "yons", "yez", "ient",
        "yais", "yais", "yait", "yions", "yiez", "yaient",
        "is", "is", "it", "îmes", "îtes", "irent",
        "irai", "iras", "ira", "irons", "irez", "iront",
        "ie", "ies", "ie", "yions", "yiez", "ient",
        "isse", "isses", "ît", "issions", "issiez", "issent",
        "irais", "irais", "irait", "irions", "iriez", "iraient",
        "is", "yons", "yez"
    }},
    // 58: gésir
    {58, {
        "ésir", "isant",
        manque, manque, manque, manque,
        "is", "is", "ît", "isons", "isez", "isent",
        "isais", "isais", "isait", "isions", "isiez", "isaient",
        manque, manque, manque, manque, manque, manque,
        manque, manque, manque, manque, manque, manque,
        manque, manque, manque, manque, manque, manque,
        manque, manque, manque, manque, manque, manque,
        manque, manque, manque, manque, manque, manque,
        manque, manque, manque
    }},
    // 59: haïr
    {59, {
        "ïr", "ïssant",
        "ï", "ïe", "ïs", "ïes",
        "is", "is", "it", "ïssons", "ïssez", "ïssent",
        "ïssais", "ïssais", "ïssait", "ïssions", "ïssiez", "ïssaient",
        "ïs", "ïs", "ït", "ïmes", "ïtes", "ïrent",
        "ïrai", "ïras", "ïra", "ïrons", "ïrez", "ïront",
        "ïsse", "ïsses", "ïsse", "ïssions", "ïssiez", "ïssent",
        "ïsse", "ïsses", "ït", "ïssions", "ïssiez", "ïssent",
        "ïrais", "ïrais", "ïrait", "ïrions", "ïriez", "ïraient",
        "is", "ïssons", "ïssez"
    }},
    // 60: ouïr
    {60, {
        "uïr", "yant",
        "uï", "uïe", "uïs", "uïes",
        "is", "is", "it", "yons", "yez", "ient",
        "yais", "yais", "yait", "yions", "yiez", "yaient",
        "uïs", "uïs", "uït", "uïmes", "uïtes", "uïrent",
        "uïrai", "uïras", "uïra", "uïrons", "uïrez", "uïront",
        "ie", "ies", "ie", "yions", "yiez", "ient",
        "uïsse", "uïsses", "uït", "uïssions", "uïssiez", "uïssent",
        "uïrais", "uïrais", "uïrait", "uïrions", "uïriez", "uïraient",
        "is", "yons", "yez"
    }},
    // 61: recevoir
    {61, {
        "cevoir", "cevant",
        "çu", "çue", "çus", "çues",
        "çois", "çois", "çoit", "cevons", "cevez", "çoivent",
        "cevais", "cevais", "cevait", "cevions", "ceviez", "cevaient",
        "çus", "çus", "çut", "çûmes", "çûtes", "çurent",
        "cevrai", "cevras", "cevra", "cevrons", "cevrez", "cevront",
        "çoive", "çoives", "çoive", "cevions", "ceviez", "çoivent",
        "çusse", "çusses", "çût", "çussions", "çussiez", "çussent",
        "cevrais", "cevrais", "cevrait", "cevrions", "cevriez", "cevraient",
        "çois", "cevons", "cevez"
    }},
    // 62: voir
    {62, {
        "oir", "oyant",
        "u", "ue", "us", "ues",
        "ois", "ois", "oit", "oyons", "oyez", "oient",
        "oyais", "oyais", "oyait", "oyions", "oyiez", "oyaient",
        "is", "is", "it", "îmes", "îtes", "irent",
        "errai", "erras", "erra", "errons", "errez", "erront",
        "oie", "oies", "oie", "oyions", "oyiez", "oient",
        "isse", "isses", "ît", "issions", "issiez", "issent",
        "errais", "errais", "errait", "errions", "erriez", "erraient",
        "ois", "oyons", "oyez"
    }},
    // 63: prévoir
    {63, {
        "oir", "oyant",
        "u", "ue", "us", "ues",
        "ois", "ois", "oit", "oyons", "oyez", "oient",
        "oyais", "oyais", "oyait", "oyions", "oyiez", "oyaient",
        "is", "is", "it", "îmes", "îtes", "irent",
        "oirai", "oiras", "oira", "oirons", "oirez", "oiront",
        "oie", "oies", "oie", "oyions", "oyiez", "oient",
        "isse", "isses", "ît", "issions", "issiez", "issent",
        "oirais", "oirais", "oirait", "oirions", "oiriez", "oiraient",
        "ois", "oyons", "oyez"
    }},
    // 64: pourvoir
    {64, {
        "oir", "oyant",
        "u", "ue", "us", "ues",
        "ois", "ois", "oit", "oyons", "oyez", "oient",
        "oyais", "oyais", "oyait", "oyions", "oyiez", "oyaient",
        "us", "us", "ut", "ûmes", "ûtes", "urent",
        "oirai", "oiras", "oira", "oirons", "oirez", "oiront",
        "oie", "oies", "oie", "oyions", "oyiez", "oient",
        "usse", "usses", "ût", "ussions", "ussiez", "ussent",
        "oirais", "oirais", "oirait", "oirions", "oiriez", "oiraient",
        "ois", "oyons", "oyez"
    }},
    // 65: savoir
    {65, {
        "avoir", "achant",
        "u", "ue", "us", "ues",
        "ais", "ais", "ait", "avons", "avez", "avent",
        "avais", "avais", "avait", "avions", "aviez", "avaient",
        "us", "us", "ut", "ûmes", "ûtes", "urent",
        "aurai", "auras", "aura", "aurons", "aurez", "auront",
        "ache", "aches", "ache", "achions", "achiez", "achent",
        "usse", "usses", "ût", "ussions", "ussiez", "ussent",
        "aurais", "aurais", "aurait", "aurions", "auriez", "auraient",
        "ache", "achons", "achez"
    }},
    // 66: devoir
    {66, {
        "evoir", "evant",
        "û", "ue", "us", "ues",
        "ois", "ois", "oit", "evons", "evez", "oivent",
        "evais", "evais", "evait", "evions", "eviez", "evaient",
        "us", "us", "ut", "ûmes", "ûtes", "urent",
        "evrai", "evras", "evra", "evrons", "evrez", "evront",
        "oive", "oives", "oive", "evions", "eviez", "oivent",
        "usse", "usses", "ût", "ussions", "ussiez", "ussent",
        "evrais", "evrais", "evrait", "evrions", "evriez", "evraient",
        "ois", "evons", "evez"
    }},
    // 67: pouvoir
    {67, {
        "ouvoir", "ouvant",
        "u", manque, manque, manque,
        "eux", "eux", "eut", "ouvons", "ouvez", "euvent",
        "ouvais", "ouvais", "ouvait", "ouvions", "ouviez", "ouvaient",
        "us", "us", "ut", "ûmes", "ûtes", "urent",
        "ourrai", "ourras", "ourra", "ourrons", "ourrez", "ourront",
        "uisse", "uisses", "uisse", "uissions", "uissiez", "uissent",
        "usse", "usses", "ût", "ussions", "ussiez", "ussent",
        "ourrais", "ourrais", "ourrait", "ourrions", "ourriez", "ourraient",
        manque, manque, manque
    }},
    // 68: mouvoir
    {68, {
        "ouvoir", "ouvant",
        "û", "ue", "ûs", "ues",
        "eus", "eus", "eut", "ouvons", "ouvez", "euvent",
        "ouvais", "ouvais", "ouvait", "ouvions", "ouviez", "ouvaient",
        "us", "us", "ut", "ûmes", "ûtes", "urent",
        "ouvrai", "ouvras", "ouvra", "ouvrons", "ouvrez", "ouvront",
        "euve", "euves", "euve", "ouvions", "ouviez", "euvent",
        "usse", "usses", "ût", "ussions", "ussiez", "ussent",
        "ouvrais", "ouvrais", "ouvrait", "ouvrions", "ouvriez", "ouvraient",
        "eus", "ouvons", "ouvez"
    }},
    // 69: émouvoir
    {69, {
        "ouvoir", "ouvant",
        "u", "ue", "us", "ues",
        "eus", "eus", "eut", "ouvons", "ouvez", "euvent",
        "ouvais", "ouvais", "ouvait", "ouvions", "ouviez", "ouvaient",
        "us", "us", "ut", "ûmes", "ûtes", "urent",
        "ouvrai", "ouvras", "ouvra", "ouvrons", "ouvrez", "ouvront",
        "euve", "euves", "euve", "ouvions", "ouviez", "euvent",
        "usse", "usses", "ût", "ussions", "ussiez", "ussent",
        "ouvrais", "ouvrais", "ouvrait", "ouvrions", "ouvriez", "ouvraient",
        "eus", "ouvons", "ouvez"
    }},
    // 70: pleuvoir
    {70, {
        "euvoir", "euvant",
        "u", manque, manque, manque,
        manque, manque, "eut", manque, manque, manque,
        manque, manque, "euvait", manque, manque, manque,
        manque, manque, "ut", manque, manque, manque,
        manque, manque, "euvra", manque, manque, manque,
        manque, manque, "euve", manque, manque, manque,
        manque, manque, "ût", manque, manque, manque,
        manque, manque, "euvrait", manque, manque, manque,
        manque, manque, manque
    }},
    // 71: falloir
    {71, {
        "lloir", manque,
        "llu", manque, manque, manque,
        manque, manque, "ut", manque, manque, manque,
        manque, manque, "llait", manque, manque, manque,
        manque, manque, "llut", manque, manque, manque,
        manque, manque, "udra", manque, manque, manque,
        manque, manque, "ille", manque, manque, manque,
        manque, manque, "llût", manque, manque, manque,
        manque, manque, "udrait", manque, manque, manque,
        manque, manque, manque
    }},
    // 72: valoir
    {72, {
        "loir", "lant",
        "lu", "lue", "lus", "lues",
        "ux", "ux", "ut", "lons", "lez", "lent",
        "lais", "lais", "lait", "lions", "liez", "laient",
        "lus", "lus", "lut", "lûmes", "lûtes", "lurent",
        "udrai", "udras", "udra", "udrons", "udrez", "udront",
        "ille", "illes", "ille", "lions", "liez", "illent",
        "lusse", "lusses", "lût", "lussions", "lussiez", "lussent",
        "udrais", "udrais", "udrait", "udrions", "udriez", "udraient",
        "ux", "lons", "lez"
    }},
    // 73: prévaloir
    {73, {
        "loir", "lant",
        "lu", "lue", "lus", "lues",
        "ux", "ux", "ut", "lons", "lez", "lent",
        "lais", "lais", "lait", "lions", "liez", "laient",
        "lus", "lus", "lut", "lûmes", "lûtes", "lurent",
        "udrai", "udras", "udra", "udrons", "udrez", "udront",
        "le", "les", "le", "lions", "liez", "lent",
        "lusse", "lusses", "lût", "lussions", "lussiez", "lussent",
        "udrais", "udrais", "udrait", "udrions", "udriez", "udraient",
        "ux", "lons", "lez"
    }},
    // 74: vouloir
    {74, {
        "ouloir", "oulant",
        "oulu", "oulue", "oulus", "oulues",
        "eux", "eux", "eut", "oulons", "oulez", "eulent",
        "oulais", "oulais", "oulait", "oulions", "ouliez", "oulaient",
        "oulus", "oulus", "oulut", "oulûmes", "oulûtes", "oulurent",
        "oudrai", "oudras", "oudra", "oudrons", "oudrez", "oudront",
        "euille", "euilles", "euille", "oulions", "ouliez", "euillent",
        "oulusse", "oulusses", "oulût", "oulussions", "oulussiez", "oulussent",
        "oudrais", "oudrais", "oudrait", "oudrions", "oudriez", "oudraient",
        "euille", "oulons", "euillez"
    }},
    // 75: asseoir
    {75, {
        "eoir", "eyant",
        "is", "ise", "is", "ises",
        "ieds", "ieds", "ied", "eyons", "eyez", "eyent",
        "eyais", "eyais", "eyait", "eyions", "eyiez", "eyaient",
        "is", "is", "it", "îmes", "îtes", "irent",
        "iérai", "iéras", "iéra", "iérons", "iérez", "iéront",
        "eye", "eyes", "eye", "eyions", "eyiez", "eyent",
        "isse", "isses", "ît", "issions", "issiez", "issent",
        "iérais", "iérais", "iérait", "iérions", "iériez", "iéraient",
        "ieds", "eyons", "eyez"
    }},
    // 76: seoir
    {76, {
        "eoir", "éant",
        manque, manque, manque, manque,
        manque, manque, "ied", manque, manque, "iéent",
        manque, manque, "eyait", manque, manque, "eyaient",
        manque, manque, manque, manque, manque, manque,
        manque, manque, "iéra", manque, manque, "iéront",
        manque, manque, "iée", manque, manque, "iéent",
        manque, manque, manque, manque, manque, manque,
        manque, manque, "iérait", manque, manque, "iéraient",
        manque, manque, manque
    }},
    // 77: surseoir
    {77, {
        "eoir", "oyant",
        "is", "ise", "is", "ises",
        "ois", "ois", "oit", "oyons", "oyez", "oient",
        "oyais", "oyais", "oyait", "oyions", "oyiez", "oyaient",
        "is", "is", "it", "îmes", "îtes", "irent",
        "eoirai", "eoiras", "eoira", "eoirons", "eoirez", "eoiront",
        "oie", "oies", "oie", "oyions", "oyiez", "oient",
        "isse", "isses", "ît", "issions", "issiez", "issent",
        "eoirais", "eoirais", "eoirait", "eoirions", "eoiriez", "eoiraient",
        "ois", "oyons", "oyez"
    }},
    // 78: choir
    {78, {
        "oir", manque,
        "u", "ue", "us", "ues",
        "ois", "ois", "oit", manque, manque, "oient",
        manque, manque, manque, manque, manque, manque,
        "us", "us", "ut", "ûmes", "ûtes", "urent",
        "oirai", "oiras", "oira", "oirons", "oirez", "oiront",
        manque, manque, manque, manque, manque, manque,
        manque, manque, "ût", manque, manque, manque,
        "oirais", "oirais", "oirait", "oirions", "oiriez", "oiraient",
        manque, manque, manque
    }},
    // 79: déchoir
    {79, {
        "oir", manque,
        "u", "ue", "us", "ues",
        "ois", "ois", "oit", "oyons", "oyez", "oient",
        manque, manque, manque, manque, manque, manque,
        "us", "us", "ut", "ûmes", "ûtes", "urent",
        "oirai", "oiras", "oira", "oirons", "oirez", "oiront",
        "oie", "oies", "oie", "oyions", "oyiez", "oient",
        "usse", "usses", "ût", "ussions", "ussiez", "ussent",
        "oirais", "oirais", "oirait", "oirions", "oiriez", "oiraient",
        manque, manque, manque
    }},
    // 80: échoir
    {80, {
        "oir", "éant",
        "u", "ue", "us", "ues",
        manque, manque, "oit", manque, manque, "oient",
        manque, manque, manque, manque, manque, manque,
        manque, manque, "ut", manque, manque, "urent",
        manque, manque, "oira", manque, manque, "oiront",
        manque, manque, "oie", manque, manque, "oient",
        manque, manque, "ût", manque, manque, "ussent",
        manque, manque, "oirait", manque, manque, "oiraient",
        manque, manque, manque
    }},
    // 81: avoir
    {81, {
        "avoir", "ayant",
        "eu", "eue", "eus", "eues",
        "ai", "as", "a", "avons", "avez", "ont",
        "avais", "avais", "avait", "avions", "aviez", "avaient",
        "eus", "eus", "eut", "eûmes", "eûtes", "eurent",
        "aurai", "auras", "aura", "aurons", "aurez", "auront",
        "aie", "aies", "ait", "ayons", "ayez", "aient",
        "eusse", "eusses", "eût", "eussions", "eussiez", "eussent",
        "aurais", "aurais", "aurait", "aurions", "auriez", "auraient",
        "aie", "ayons", "ayez"
    }},
};
// ModelesIr is constexpr, so this check runs at compile time and a false result stops the build.
// The bound of 39 equals the row count: 6 models from 42, 12 from 49 and 21 from 61. A fortieth
// row would be rejected as an excess initializer. Dropping a row would instead leave a
// value-initialized row with no endings at the end of the array.
static_assert(LignesCompletes(ModelesIr), "every row has 51 endings and an infinitive ending");
