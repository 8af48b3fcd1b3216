// Endings of the models of the verbs in -re, 82 to 125, "être" among them.
#include "conjugation/modeles.h"

// Holds the endings of models 82 to 125, one row per model in rising order, so the row at index i
// has the number 82 + i, which fills all 44 rows. Each row lists its 51 slots in a fixed order:
// the infinitive, the present participle, four past participles (masculine and feminine, singular
// then plural), then six persons each of the present, imperfect, simple past, future, present
// subjunctive, imperfect subjunctive and conditional, and finally three imperatives. The first
// slot is the ending shared by the verbs of the model, and each other slot goes after what comes
// before it. For example, rendre is "ren" + "dre", so its forms are "ren" + "ds" = rends and "ren"
// + "dirent" = rendirent. Row 82 spells each form of être in full. Where the verbs of a model lack
// a form, the slot holds manque instead of an ending, as in the simple past of traire or most of
// bruire.
constexpr LigneModele ModelesRe[44] = {
    // 82: être
    {82, {
        "être", "étant",
        "été", manque, manque, manque,
        "suis", "es", "est", "sommes", "êtes", "sont",
        "étais", "étais", "était", "étions", "étiez", "étaient",
        "fus", "fus", "fut", "fûmes", "fûtes", "furent",
        "serai", "seras", "sera", "serons", "serez", "seront",
        "sois", "sois", "soit", "soyons", "soyez", "soient",
        "fusse", "fusses", "fût", "fussions", "fussiez", "fussent",
        "serais", "serais", "serait", "serions", "seriez", "seraient",
        "sois", "soyons", "soyez"
    }},
    // 83: rendre
    {83, {
        "dre", "dant",
        "du", "due", "dus", "dues",
        "ds", "ds", "d", "dons", "dez", "dent",
        "dais", "dais", "dait", "dions", "diez", "daient",
        "dis", "dis", "dit", "dîmes", "dîtes", "dirent",
        "drai", "dras", "dra", "drons", "drez", "dront",
        "de", "des", "de", "dions", "diez", "dent",
        "disse", "disses", "dît", "dissions", "dissiez", "dissent",
        "drais", "drais", "drait", "drions", "driez", "draient",
        "ds", "dons", "dez"
    }},
    // 84: rompre
    {84, {
        "re", "ant",
        "u", "ue", "us", "ues",
        "s", "s", "t", "ons", "ez", "ent",
        "ais", "ais", "ait", "ions", "iez", "aient",
        "is", "is", "it", "îmes", "îtes", "irent",
        "rai", "ras", "ra", "rons", "rez", "ront",
        "e", "es", "e", "ions", "iez", "ent",
        "isse", "isses", "ît", "issions", "issiez", "issent",
        "rais", "rais", "rait", "rions", "riez", "raient",
        "s", "ons", "ez"
    }},
    // 85: prendre
    {85, {
        "endre", "enant",
        "is", "ise", "is", "ises",
        "ends", "ends", "end", "enons", "enez", "ennent",
        "enais", "enais", "enait", "enions", "eniez", "enaient",
        "is", "is", "it", "îmes", "îtes", "irent",
        "endrai", "endras", "endra", "endrons", "endrez", "endront",
        "enne", "ennes", "enne", "enions", "eniez", "ennent",
        "isse", "isses", "ît", "issions", "issiez", "issent",
        "endrais", "endrais", "endrait", "endrions", "endriez", "endraient",
        "ends", "enons", "enez"
    }},
    // 86: battre
    {86, {
        "ttre", "ttant",
        "ttu", "ttue", "ttus", "ttues",
        "ts", "ts", "t", "ttons", "ttez", "ttent",
        "ttais", "ttais", "ttait", "ttions", "ttiez", "ttaient",
        "ttis", "ttis", "ttit", "ttîmes", "ttîtes", "ttirent",
        "ttrai", "ttras", "ttra", "ttrons", "ttrez", "ttront",
        "tte", "ttes", "tte", "ttions", "ttiez", "ttent",
        "ttisse", "ttisses", "ttît", "ttissions", "ttissiez", "ttissent",
        "ttrais", "ttrais", "ttrait", "ttrions", "ttriez", "ttraient",
        "ts", "ttons", "ttez"
    }},
    // 87: mettre
    {87, {
        "ettre", "ettant",
        "is", "ise", "is", "ises",
        "ets", "ets", "et", "ettons", "ettez", "ettent",
        "ettais", "ettais", "ettait", "ettions", "ettiez", "ettaient",
        "is", "is", "it", "îmes", "îtes", "irent",
        "ettrai", "ettras", "ettra", "ettrons", "ettrez", "ettront",
        "ette", "ettes", "ette", "ettions", "ettiez", "ettent",
        "isse", "isses", "ît", "issions", "issiez", "issent",
        "ettrais", "ettrais", "ettrait", "ettrions", "ettriez", "ettraient",
        "ets", "ettons", "ettez"
    }},
    // 88: peindre
    {88, {
        "indre", "ignant",
        "int", "inte", "ints", "intes",
        "ins", "ins", "int", "ignons", "ignez", "ignent",
        "ignais", "ignais", "ignait", "ignions", "igniez", "ignaient",
        "ignis", "ignis", "ignit", "ignîmes", "ignîtes", "ignirent",
        "indrai", "indras", "indra", "indrons", "indrez", "indront",
        "igne", "ignes", "igne", "ignions", "igniez", "ignent",
        "ignisse", "ignisses", "ignît", "ignissions", "ignissiez", "ignissent",
        "indrais", "indrais", "indrait", "indrions", "indriez", "indraient",
        "ins", "ignons", "ignez"
    }},
    // 89: vaincre
    {89, {
        "cre", "quant",
        "cu", "cue", "cus", "cues",
        "cs", "cs", "c", "quons", "quez", "quent",
        "quais", "quais", "quait", "quions", "quiez", "quaient",
        "quis", "quis", "quit", "quîmes", "quîtes", "quirent",
        "crai", "cras", "cra", "crons", "crez", "cront",
        "que", "ques", "que", "quions", "quiez", "quent",
        "quisse", "quisses", "quît", "quissions", "quissiez", "quissent",
        "crais", "crais", "crait", "crions", "criez", "craient",
        "cs", "quons", "quez"
    }},
    // 90: traire
    {90, {
        "ire", "yant",
        "it", "ite", "its", "ites",
        "is", "is", "it", "yons", "yez", "ient",
        "yais", "yais", "yait", "yions", "yiez", "yaient",
        manque, manque, manque, manque, manque, manque,
        "irai", "iras", "ira", "irons", "irez", "iront",
        "ie", "ies", "ie", "yions", "yiez", "ient",
        manque, manque, manque, manque, manque, manque,
        "irais", "irais", "irait", "irions", "iriez", "iraient",
        manque, "yons", "yez"
    }},
    // 91: faire
    {91, {
        "aire", "aisant",
        "ait", "aite", "aits", "aites",
        "ais", "ais", "ait", "aisons", "aites", "ont",
        "aisais", "aisais", "aisait", "aisions", "aisiez", "aisaient",
        "is", "is", "it", "îmes", "îtes", "irent",
        "erai", "eras", "era", "erons", "erez", "eront",
        "asse", "asses", "asse", "assions", "assiez", "assent",
        "isse", "isses", "ît", "issions", "issiez", "issent",
        "erais", "erais", "erait", "erions", "eriez", "eraient",
        "ais", "aisons", "aites"
    }},
    // 92: plaire
    {92, {
        "aire", "aisant",
        "u", manque, manque, manque,
        "ais", "ais", "aît", "aisons", "aisez", "aisent",
        "aisais", "aisais", "aisait", "aisions", "aisiez", "aisaient",
        "us", "us", "ut", "ûmes", "ûtes", "urent",
        "airai", "airas", "aira", "airons", "airez", "airont",
        "aise", "aises", "aise", "aisions", "aisiez", "aisent",
        "usse", "usses", "ût", "ussions", "ussiez", "ussent",
        "airais", "airais", "airait", "airions", "airiez", "airaient",
        "ais", "aisons", "aisez"
    }},
    // 93: taire
    {93, {
        "aire", "aisant",
        "u", "ue", "us", "ues",
        "ais", "ais", "ait", "aisons", "aisez", "aisent",
        "aisais", "aisais", "aisait", "aisions", "aisiez", "aisaient",
        "us", "us", "ut", "ûmes", "ûtes", "urent",
        "airai", "airas", "aira", "airons", "airez", "airont",
        "aise", "aises", "aise", "aisions", "aisiez", "aisent",
        "usse", "usses", "ût", "ussions", "ussiez", "ussent",
        "airais", "airais", "airait", "airions", "airiez", "airaient",
        "ais", "aisons", "aisez"
    }},
    // 94: connaître
    {94, {
        "aître", "aissant",
        "u", "ue", "us", "ues",
        "ais", "ais", "aît", "aissons", "aissez", "aissent",
        "aissais", "aissais", "aissait", "aissions", "aissiez", "aissaient",
        "us", "us", "ut", "ûmes", "ûtes", "urent",
        "aîtrai", "aîtras", "aîtra", "aîtrons", "aîtrez", "aîtront",
        "aisse", "aisses", "aisse", "aissions", "aissiez", "aissent",
        "usse", "usses", "ût", "ussions", "ussiez", "ussent",
        "aîtrais", "aîtrais", "aîtrait", "aîtrions", "aîtriez", "aîtraient",
        "ais", "aissons", "aissez"
    }},
    // 95: naître
    {95, {
        "aître", "aissant",
        "é", "ée", "és", "ées",
        "ais", "ais", "aît", "aissons", "aissez", "aissent",
        "aissais", "aissais", "aissait", "aissions", "aissiez", "aissaient",
        "aquis", "aquis", "aquit", "aquîmes", "aquîtes", "aquirent",
        "aîtrai", "aîtras", "aîtra", "aîtrons", "aîtrez", "aîtront",
        "aisse", "aisses", "aisse", "aissions", "aissiez", "aissent",
        "aquisse", "aquisses", "aquît", "aquissions", "aquissiez", "aquissent",
        "aîtrais", "aîtrais", "aîtrait", "aîtrions", "aîtriez", "aîtraient",
        "ais", "aissons", "aissez"
    }},
    // 96: paître
    {96, {
        "aître", "aissant",
        manque, manque, manque, manque,
        "ais", "ais", "aît", "aissons", "aissez", "aissent",
        "aissais", "aissais", "aissait", "aissions", "aissiez", "aissaient",
        manque, manque, manque, manque, manque, manque,
        "aîtrai", "aîtras", "aîtra", "aîtrons", "aîtrez", "aîtront",
        "aisse", "aisses", "aisse", "aissions", "aissiez", "aissent",
        manque, manque, manque, manque, manque, manque,
        "aîtrais", "aîtrais", "aîtrait", "aîtrions", "aîtriez", "aîtraient",
        "ais", "aissons", "aissez"
    }},
    // 97: accroître
    {97, {
        "oître", "oissant",
        "u", "ue", manque, manque,
        "ois", "ois", "oît", "oissons", "oissez", "oissent",
        "oissais", "oissais", "oissait", "oissions", "oissiez", "oissaient",
        "us", "us", "ût", "ûmes", "ûtes", "urent",
        "oîtrai", "oîtras", "oîtra", "oîtrons", "oîtrez", "oîtront",
        "oisse", "oisses", "oisse", "oissions", "oissiez", "oissent",
        "usse", "usses", "ût", "ussions", "ussiez", "ussent",
        "oîtrais", "oîtrais", "oîtrait", "oîtrions", "oîtriez", "oîtraient",
        "ois", "oissons", "oissez"
    }},
    // 98: croître
    {98, {
        "oître", "oissant",
        "û", "ue", manque, manque,
        "oîs", "oîs", "oît", "oissons", "oissez", "oissent",
        "oissais", "oissais", "oissait", "oissions", "oissiez", "oissaient",
        "ûs", "ûs", "ût", "ûmes", "ûtes", "ûrent",
        "oîtrai", "oîtras", "oîtra", "oîtrons", "oîtrez", "oîtront",
        "oisse", "oisses", "oisse", "oissions", "oissiez", "oissent",
        "ûsse", "ûsses", "ût", "ûssions", "ûssiez", "ûssent",
        "oîtrais", "oîtrais", "oîtrait", "oîtrions", "oîtriez", "oîtraient",
        "oîs", "oissons", "oissez"
    }},
    // 99: recroître
    {99, {
        "oître", "oissant",
        "û", "ue", manque, manque,
        "ois", "ois", "oît", "oissons", "oissez", "oissent",
        "oissais", "oissais", "oissait", "oissions", "oissiez", "oissaient",
        "us", "us", "ût", "ûmes", "ûtes", "urent",
        "oîtrai", "oîtras", "oîtra", "oîtrons", "oîtrez", "oîtront",
        "oisse", "oisses", "oisse", "oissions", "oissiez", "oissent",
        "usse", "usses", "ût", "ussions", "ussiez", "ussent",
        "oîtrais", "oîtrais", "oîtrait", "oîtrions", "oîtriez", "oîtraient",
        "ois", "oissons", "oissez"
    }},
    // 100: croire
    {100, {
        "oire", "oyant",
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
    // 101: boire
    {101, {
        "oire", "uvant",
        "u", "ue", "us", "ues",
        "ois", "ois", "oit", "uvons", "uvez", "oivent",
        "uvais", "uvais", "uvait", "uvions", "uviez", "uvaient",
        "us", "us", "ut", "ûmes", "ûtes", "urent",
        "oirai", "oiras", "oira", "oirons", "oirez", "oiront",
        "oive", "oives", "oive", "uvions", "uviez", "oivent",
        "usse", "usses", "ût", "ussions", "ussiez", "ussent",
        "oirais", "oirais", "oirait", "oirions", "oiriez", "oiraient",
        "ois", "uvons", "uvez"
    }},
    // 102: clore
    {102, {
        "ore", "osant",
        "os", "ose", "os", "oses",
        "os", "os", "ôt", manque, manque, "osent",
        manque, manque, manque, manque, manque, manque,
        manque, manque, manque, manque, manque, manque,
        "orai", "oras", "ora", "orons", "orez", "oront",
        "ose", "oses", "ose", "osions", "osiez", "osent",
        manque, manque, manque, manque, manque, manque,
        "orais", "orais", "orait", "orions", "oriez", "oraient",
        "os", manque, manque
    }},
    // 103: éclore
    {103, {
        "ore", "osant",
        "os", "ose", "os", "oses",
        "os", "os", "ot", "osons", "osez", "osent",
        manque, manque, manque, manque, manque, manque,
        manque, manque, manque, manque, manque, manque,
        "orai", "oras", "ora", "orons", "orez", "oront",
        "ose", "oses", "ose", "osions", "osiez", "osent",
        manque, manque, manque, manque, manque, manque,
        "orais", "orais", "orait", "orions", "oriez", "oraient",
        "os", "osons", "osez"
    }},
    // 104: conclure
    {104, {
        "ure", "uant",
        "u", "ue", "us", "ues",
        "us", "us", "ut", "uons", "uez", "uent",
        "uais", "uais", "uait", "uions", "uiez", "uaient",
        "us", "us", "ut", "ûmes", "ûtes", "urent",
        "urai", "uras", "ura", "urons", "urez", "uront",
        "ue", "ues", "ue", "uions", "uiez", "uent",
        "usse", "usses", "ût", "ussions", "ussiez", "ussent",
        "urais", "urais", "urait", "urions", "uriez", "uraient",
        "us", "uons", "uez"
    }},
    // 105: inclure
    {105, {
        "ure", "uant",
        "us", "use", "us", "uses",
        "us", "us", "ut", "uons", "uez", "uent",
        "uais", "uais", "uait", "uions", "uiez", "uaient",
        "us", "us", "ut", "ûmes", "ûtes", "urent",
        "urai", "uras", "ura", "urons", "urez", "uront",
        "ue", "ues", "ue", "uions", "uiez", "uent",
        "usse", "usses", "ût", "ussions", "ussiez", "ussent",
        "urais", "urais", "urait", "urions", "uriez", "uraient",
        "us", "uons", "uez"
    }},
    // 106: absoudre
    {106, {
        "udre", "lvant",
        "us", "ute", "us", "utes",
        "us", "us", "ut", "lvons", "lvez", "lvent",
        "lvais", "lvais", "lvait", "lvions", "lviez", "lvaient",
        manque, manque, manque, manque, manque, manque,
        "udrai", "udras", "udra", "udrons", "udrez", "udront",
        "lve", "lves", "lve", "lvions", "lviez", "lvent",
        manque, manque, manque, manque, manque, manque,
        "udrais", "udrais", "udrait", "udrions", "udriez", "udraient",
        "us", "lvons", "lvez"
    }},
    // 107: résoudre
    {107, {
        "udre", "lvant",
        "lu", "lue", "lus", "lues",
        "us", "us", "ut", "lvons", "lvez", "lvent",
        "lvais", "lvais", "lvait", "lvions", "lviez", "lvaient",
        "lus", "lus", "lut", "lûmes", "lûtes", "lurent",
        "udrai", "udras", "udra", "udrons", "udrez", "udront",
        "lve", "lves", "lve", "lvions", "lviez", "lvent",
        "lusse", "lusses", "lût", "lussions", "lussiez", "lussent",
        "udrais", "udrais", "udrait", "udrions", "udriez", "udraient",
        "us", "lvons", "lvez"
    }},
    // 108: coudre
    {108, {
        "dre", "sant",
        "su", "sue", "sus", "sues",
        "ds", "ds", "d", "sons", "sez", "sent",
        "sais", "sais", "sait", "sions", "siez", "saient",
        "sis", "sis", "sit", "sîmes", "sîtes", "sirent",
        "drai", "dras", "dra", "drons", "drez", "dront",
        "se", "ses", "se", "sions", "siez", "sent",
        "sisse", "sisses", "sît", "sissions", "sissiez", "sissent",
        "drais", "drais", "drait", "drions", "driez", "draient",
        "ds", "sons", "sez"
    }},
    // 109: moudre
    {109, {
        "dre", "lant",
        "lu", "lue", "lus", "lues",
        "ds", "ds", "d", "lons", "lez", "lent",
        "lais", "lais", "lait", "lions", "liez", "laient",
        "lus", "lus", "lut", "lûmes", "lûtes", "lurent",
        "drai", "dras", "dra", "drons", "drez", "dront",
        "le", "les", "le", "lions", "liez", "lent",
        "lusse", "lusses", "lût", "lussions", "lussiez", "lussent",
        "drais", "drais", "drait", "drions", "driez", "draient",
        "ds", "lons", "lez"
    }},
    // 110: suivre
    {110, {
        "vre", "vant",
        "vi", "vie", "vis", "vies",
        "s", "s", "t", "vons", "vez", "vent",
        "vais", "vais", "vait", "vions", "viez", "vaient",
        "vis", "vis", "vit", "vîmes", "vîtes", "virent",
        "vrai", "vras", "vra", "vrons", "vrez", "vront",
        "ve", "ves", "ve", "vions", "viez", "vent",
        "visse", "visses", "vît", "vissions", "vissiez", "vissent",
        "vrais", "vrais", "vrait", "vrions", "vriez", "vraient",
        "s", "vons", "vez"
    }},
    // 111: vivre
    {111, {
        "ivre", "ivant",
        "écu", "écue", "écus", "écues",
        "is", "is", "it", "ivons", "ivez", "ivent",
        "ivais", "ivais", "ivait", "ivions", "iviez", "ivaient",
        "écus", "écus", "écut", "écûmes", "écûtes", "écurent",
        "ivrai", "ivras", "ivra", "ivrons", "ivrez", "ivront",
        "ive", "ives", "ive", "ivions", "iviez", "ivent",
        "écusse", "écusses", "écût", "écussions", "écussiez", "écussent",
        "ivrais", "ivrais", "ivrait", "ivrions", "ivriez", "ivraient",
        "is", "ivons", "ivez"
    }},
    // 112: lire
    {112, {
        "ire", "isant",
        "u", "ue", "us", "ues",
        "is", "is", "it", "isons", "isez", "isent",
        "isais", "isais", "isait", "isions", "isiez", "isaient",
        "us", "us", "ut", "ûmes", "ûtes", "urent",
        "irai", "iras", "ira", "irons", "irez", "iront",
        "ise", "ises", "ise", "isions", "isiez", "isent",
        "usse", "usses", "ût", "ussions", "ussiez", "ussent",
        "irais", "irais", "irait", "irions", "iriez", "iraient",
        "is", "isons", "isez"
    }},
    // 113: dire
    {113, {
        "ire", "isant",
        "it", "ite", "its", "ites",
        "is", "is", "it", "isons", "ites", "isent",
        "isais", "isais", "isait", "isions", "isiez", "isaient",
        "is", "is", "it", "îmes", "îtes", "irent",
        "irai", "iras", "ira", "irons", "irez", "iront",
        "ise", "ises", "ise", "isions", "isiez", "isent",
        "isse", "isses", "ît", "issions", "issiez", "issent",
        "irais", "irais", "irait", "irions", "iriez", "iraient",
        "is", "isons", "ites"
    }},
    // 114: contredire
    {114, {
        "ire", "isant",
        "it", "ite", "its", "ites",
        "is", "is", "it", "isons", "isez", "isent",
        "isais", "isais", "isait", "isions", "isiez", "isaient",
        "is", "is", "it", "îmes", "îtes", "irent",
        "irai", "iras", "ira", "irons", "irez", "iront",
        "ise", "ises", "ise", "isions", "isiez", "isent",
        "isse", "isses", "ît", "issions", "issiez", "issent",
        "irais", "irais", "irait", "irions", "iriez", "iraient",
        "is", "isons", "isez"
    }},
    // 115: maudire
    {115, {
        "ire", "issant",
        "it", "ite", "its", "ites",
        "is", "is", "it", "issons", "issez", "issent",
        "issais", "issais", "issait", "issions", "issiez", "issaient",
        "is", "is", "it", "îmes", "îtes", "irent",
        "irai", "iras", "ira", "irons", "irez", "iront",
        "isse", "isses", "isse", "issions", "issiez", "issent",
        "isse", "isses", "ît", "issions", "issiez", "issent",
        "irais", "irais", "irait", "irions", "iriez", "iraient",
        "is", "issons", "issez"
    }},
    // 116: rire
    {116, {
        "ire", "iant",
        "i", manque, manque, manque,
        "is", "is", "it", "ions", "iez", "ient",
        "iais", "iais", "iait", "iions", "iiez", "iaient",
        "is", "is", "it", "îmes", "îtes", "irent",
        "irai", "iras", "ira", "irons", "irez", "iront",
        "ie", "ies", "ie", "iions", "iiez", "ient",
        "isse", "isses", "ît", "issions", "issiez", "issent",
        "irais", "irais", "irait", "irions", "iriez", "iraient",
        "is", "ions", "iez"
    }},
    // 117: écrire
    {117, {
        "crire", "crivant",
        "crit", "crite", "crits", "crites",
        "cris", "cris", "crit", "crivons", "crivez", "crivent",
        "crivais", "crivais", "crivait", "crivions", "criviez", "crivaient",
        "crivis", "crivis", "crivit", "crivîmes", "crivîtes", "crivirent",
        "crirai", "criras", "crira", "crirons", "crirez", "criront",
        "crive", "crives", "crive", "crivions", "criviez", "crivent",
        "crivisse", "crivisses", "crivît", "crivissions", "crivissiez", "crivissent",
        "crirais", "crirais", "crirait", "cririons", "cririez", "criraient",
        "cris", "crivons", "crivez"
    }},
    // 118: circoncire
    {118, {
        "ire", "isant",
        "is", "ise", "is", "ises",
        "is", "is", "it", "isons", "isez", "isent",
        "isais", "isais", "isait", "isions", "isiez", "isaient",
        "is", "is", "it", "îmes", "îtes", "irent",
        "irai", "iras", "ira", "irons", "irez", "iront",
        "ise", "ises", "ise", "isions", "isiez", "isent",
        "isse", "isses", "ît", "issions", "issiez", "issent",
        "irais", "irais", "irait", "irions", "iriez", "iraient",
        "is", "isons", "isez"
    }},
    // 119: suffire
    {119, {
        "ire", "isant",
        "i", manque, manque, manque,
        "is", "is", "it", "isons", "isez", "isent",
        "isais", "isais", "isait", "isions", "isiez", "isaient",
        "is", "is", "it", "îmes", "îtes", "irent",
        "irai", "iras", "ira", "irons", "irez", "iront",
        "ise", "ises", "ise", "isions", "isiez", "isent",
        "isse", "isses", "ît", "issions", "issiez", "issent",
        "irais", "irais", "irait", "irions", "iriez", "iraient",
        "is", "isons", "isez"
    }},
    // 120: frire
    {120, {
        "ire", manque,
        "it", "ite", "its", "ites",
        "is", "is", "it", manque, manque, manque,
        manque, manque, manque, manque, manque, manque,
        manque, manque, manque, manque, manque, manque,
        "irai", "iras", "ira", "irons", "irez", "iront",
        manque, manque, manque, manque, manque, manque,
        manque, manque, manque, manque, manque, manque,
        "irais", "irais", "irait", "irions", "iriez", "iraient",
        "is", manque, manque
    }},
    // 121: cuire
    {121, {
        "uire", "uisant",
        "uit", "uite", "uits", "uites",
        "uis", "uis", "uit", "uisons", "uisez", "uisent",
        "uisais", "uisais", "uisait", "uisions", "uisiez", "uisaient",
        "uisis", "uisis", "uisit", "uisîmes", "uisîtes", "uisirent",
        "uirai", "uiras", "uira", "uirons", "uirez", "uiront",
        "uise", "uises", "uise", "uisions", "uisiez", "uisent",
        "uisisse", "uisisses", "uisît", "uisissions", "uisissiez", "uisissent",
        "uirais", "uirais", "uirait", "uirions", "uiriez", "uiraient",
        "uis", "uisons", "uisez"
    }},
    // 122: luire
    {122, {
        "uire", "uisant",
        "ui", manque, manque, manque,
        "uis", "uis", "uit", "uisons", "uisez", "uisent",
        "uisais", "uisais", "uisait", "uisions", "uisiez", "uisaient",
        "uis", "uis", "uit", "uîmes", "uîtes", "uirent",
        "uirai", "uiras", "uira", "uirons", "uirez", "uiront",
        "uise", "uises", "uise", "uisions", "uisiez", "uisent",
        "uisisse", "uisisses", "uisît", "uisissions", "uisissiez", "uisissent",
        "uirais", "uirais", "uirait", "uirions", "uiriez", "uiraient",
        "uis", "uisons", "uisez"
    }},
    // 123: nuire
    {123, {
        "uire", "uisant",
        "ui", manque, manque, manque,
        "uis", "uis", "uit", "uisons", "uisez", "uisent",
        "uisais", "uisais", "uisait", "uisions", "uisiez", "uisaient",
        "uisis", "uisis", "uisit", "uisîmes", "uisîtes", "uisirent",
        "uirai", "uiras", "uira", "uirons", "uirez", "uiront",
        "uise", "uises", "uise", "uisions", "uisiez", "uisent",
        "uisisse", "uisisses", "uisît", "uisissions", "uisissiez", "uisissent",
        "uirais", "uirais", "uirait", "uirions", "uiriez", "uiraient",
        "uis", "uisons", "uisez"
    }},
    // 124: bruire
    {124, {
        "uire", "uissant",
        manque, manque, manque, manque,
        manque, manque, "uit", manque, manque, "uissent",
        manque, manque, "uissait", manque, manque, "uissaient",
        manque, manque, manque, manque, manque, manque,
        manque, manque, manque, manque, manque, manque,
        manque, manque, manque, manque, manque, manque,
        manque, manque, manque, manque, manque, manque,
        manque, manque, manque, manque, manque, manque,
        manque, manque, manque
    }},
    // 125: sourdre
    {125, {
        "dre", manque,
        manque, manque, manque, manque,
        manque, manque, "d", manque, manque, "dent",
        manque, manque, manque, manque, manque, manque,
        manque, manque, manque, manque, manque, manque,
        manque, manque, manque, manque, manque, manque,
        manque, manque, manque, manque, manque, manque,
        manque, manque, manque, manque, manque, manque,
        manque, manque, manque, manque, manque, manque,
        manque, manque, manque
    }},
};
// Because the table is constexpr, this check runs when the file is compiled: a row that breaks the
// LignesCompletes test stops the build, and nothing fails later at run time. The array bound of 44
// matches models 82 to 125, but the compiler would still accept a shorter initializer list,
// because the missing trailing rows are value-initialized. So when a model is added or removed,
// the bound, the numbers in the rows and their order must all be changed together, which keeps row
// i holding model 82 + i.
static_assert(LignesCompletes(ModelesRe), "every row has 51 endings and an infinitive ending");
