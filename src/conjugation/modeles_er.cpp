#include "conjugation/modeles_er.h"

namespace {

// One row per model, in slot order: infinitive, present participle, the four
// past participles, then seven tenses of six persons and the imperative.
// The stem models (4 to 36) carry the stem vowel and consonant group in
// their endings, so one radical serves every form.
const char* const TerminaisonsEr[39][NombreFormesVerbe] = {
    // Model 1: regular verbs (aimer)
    {
        "er", "ant",
        "é", "ée", "és", "ées",
        "e", "es", "e", "ons", "ez", "ent",                                     // indicatif présent
        "ais", "ais", "ait", "ions", "iez", "aient",                            // imparfait
        "ai", "as", "a", "âmes", "âtes", "èrent",                               // passé simple
        "erai", "eras", "era", "erons", "erez", "eront",                        // futur
        "e", "es", "e", "ions", "iez", "ent",                                   // subjonctif présent
        "asse", "asses", "ât", "assions", "assiez", "assent",                   // subjonctif imparfait
        "erais", "erais", "erait", "erions", "eriez", "eraient",                // conditionnel présent
        "e", "ons", "ez"                                                        // impératif 2s 1p 2p
    },
    // Model 2: -cer (placer)
    {
        "cer", "çant",
        "cé", "cée", "cés", "cées",
        "ce", "ces", "ce", "çons", "cez", "cent",                               // indicatif présent
        "çais", "çais", "çait", "cions", "ciez", "çaient",                      // imparfait
        "çai", "ças", "ça", "çâmes", "çâtes", "cèrent",                         // passé simple
        "cerai", "ceras", "cera", "cerons", "cerez", "ceront",                  // futur
        "ce", "ces", "ce", "cions", "ciez", "cent",                             // subjonctif présent
        "çasse", "çasses", "çât", "çassions", "çassiez", "çassent",             // subjonctif imparfait
        "cerais", "cerais", "cerait", "cerions", "ceriez", "ceraient",          // conditionnel présent
        "ce", "çons", "cez"                                                     // impératif 2s 1p 2p
    },
    // Model 3: -ger (manger)
    {
        "er", "eant",
        "é", "ée", "és", "ées",
        "e", "es", "e", "eons", "ez", "ent",                                    // indicatif présent
        "eais", "eais", "eait", "ions", "iez", "eaient",                        // imparfait
        "eai", "eas", "ea", "eâmes", "eâtes", "èrent",                          // passé simple
        "erai", "eras", "era", "erons", "erez", "eront",                        // futur
        "e", "es", "e", "ions", "iez", "ent",                                   // subjonctif présent
        "easse", "easses", "eât", "eassions", "eassiez", "eassent",             // subjonctif imparfait
        "erais", "erais", "erait", "erions", "eriez", "eraient",                // conditionnel présent
        "e", "eons", "ez"                                                       // impératif 2s 1p 2p
    },
    // Model 4: -ecer, e becomes è before a mute e
    {
        "ecer", "eçant",
        "ecé", "ecée", "ecés", "ecées",
        "èce", "èces", "èce", "eçons", "ecez", "ècent",                         // indicatif présent
        "eçais", "eçais", "eçait", "ecions", "eciez", "eçaient",                // imparfait
        "eçai", "eças", "eça", "eçâmes", "eçâtes", "ecèrent",                   // passé simple
        "ècerai", "èceras", "ècera", "ècerons", "ècerez", "èceront",            // futur
        "èce", "èces", "èce", "ecions", "eciez", "ècent",                       // subjonctif présent
        "eçasse", "eçasses", "eçât", "eçassions", "eçassiez", "eçassent",       // subjonctif imparfait
        "ècerais", "ècerais", "ècerait", "ècerions", "èceriez", "èceraient",    // conditionnel présent
        "èce", "eçons", "ecez"                                                  // impératif 2s 1p 2p
    },
    // Model 5: -emer, e becomes è before a mute e
    {
        "emer", "emant",
        "emé", "emée", "emés", "emées",
        "ème", "èmes", "ème", "emons", "emez", "èment",                         // indicatif présent
        "emais", "emais", "emait", "emions", "emiez", "emaient",                // imparfait
        "emai", "emas", "ema", "emâmes", "emâtes", "emèrent",                   // passé simple
        "èmerai", "èmeras", "èmera", "èmerons", "èmerez", "èmeront",            // futur
        "ème", "èmes", "ème", "emions", "emiez", "èment",                       // subjonctif présent
        "emasse", "emasses", "emât", "emassions", "emassiez", "emassent",       // subjonctif imparfait
        "èmerais", "èmerais", "èmerait", "èmerions", "èmeriez", "èmeraient",    // conditionnel présent
        "ème", "emons", "emez"                                                  // impératif 2s 1p 2p
    },
    // Model 6: -ener, e becomes è before a mute e
    {
        "ener", "enant",
        "ené", "enée", "enés", "enées",
        "ène", "ènes", "ène", "enons", "enez", "ènent",                         // indicatif présent
        "enais", "enais", "enait", "enions", "eniez", "enaient",                // imparfait
        "enai", "enas", "ena", "enâmes", "enâtes", "enèrent",                   // passé simple
        "ènerai", "èneras", "ènera", "ènerons", "ènerez", "èneront",            // futur
        "ène", "ènes", "ène", "enions", "eniez", "ènent",                       // subjonctif présent
        "enasse", "enasses", "enât", "enassions", "enassiez", "enassent",       // subjonctif imparfait
        "ènerais", "ènerais", "ènerait", "ènerions", "èneriez", "èneraient",    // conditionnel présent
        "ène", "enons", "enez"                                                  // impératif 2s 1p 2p
    },
    // Model 7: -eper, e becomes è before a mute e
    {
        "eper", "epant",
        "epé", "epée", "epés", "epées",
        "èpe", "èpes", "èpe", "epons", "epez", "èpent",                         // indicatif présent
        "epais", "epais", "epait", "epions", "epiez", "epaient",                // imparfait
        "epai", "epas", "epa", "epâmes", "epâtes", "epèrent",                   // passé simple
        "èperai", "èperas", "èpera", "èperons", "èperez", "èperont",            // futur
        "èpe", "èpes", "èpe", "epions", "epiez", "èpent",                       // subjonctif présent
        "epasse", "epasses", "epât", "epassions", "epassiez", "epassent",       // subjonctif imparfait
        "èperais", "èperais", "èperait", "èperions", "èperiez", "èperaient",    // conditionnel présent
        "èpe", "epons", "epez"                                                  // impératif 2s 1p 2p
    },
    // Model 8: -erer, e becomes è before a mute e
    {
        "erer", "erant",
        "eré", "erée", "erés", "erées",
        "ère", "ères", "ère", "erons", "erez", "èrent",                         // indicatif présent
        "erais", "erais", "erait", "erions", "eriez", "eraient",                // imparfait
        "erai", "eras", "era", "erâmes", "erâtes", "erèrent",                   // passé simple
        "èrerai", "èreras", "èrera", "èrerons", "èrerez", "èreront",            // futur
        "ère", "ères", "ère", "erions", "eriez", "èrent",                       // subjonctif présent
        "erasse", "erasses", "erât", "erassions", "erassiez", "erassent",       // subjonctif imparfait
        "èrerais", "èrerais", "èrerait", "èrerions", "èreriez", "èreraient",    // conditionnel présent
        "ère", "erons", "erez"                                                  // impératif 2s 1p 2p
    },
    // Model 9: -eser, e becomes è before a mute e
    {
        "eser", "esant",
        "esé", "esée", "esés", "esées",
        "èse", "èses", "èse", "esons", "esez", "èsent",                         // indicatif présent
        "esais", "esais", "esait", "esions", "esiez", "esaient",                // imparfait
        "esai", "esas", "esa", "esâmes", "esâtes", "esèrent",                   // passé simple
        "èserai", "èseras", "èsera", "èserons", "èserez", "èseront",            // futur
        "èse", "èses", "èse", "esions", "esiez", "èsent",                       // subjonctif présent
        "esasse", "esasses", "esât", "esassions", "esassiez", "esassent",       // subjonctif imparfait
        "èserais", "èserais", "èserait", "èserions", "èseriez", "èseraient",    // conditionnel présent
        "èse", "esons", "esez"                                                  // impératif 2s 1p 2p
    },
    // Model 10: -ever, e becomes è before a mute e
    {
        "ever", "evant",
        "evé", "evée", "evés", "evées",
        "ève", "èves", "ève", "evons", "evez", "èvent",                         // indicatif présent
        "evais", "evais", "evait", "evions", "eviez", "evaient",                // imparfait
        "evai", "evas", "eva", "evâmes", "evâtes", "evèrent",                   // passé simple
        "èverai", "èveras", "èvera", "èverons", "èverez", "èveront",            // futur
        "ève", "èves", "ève", "evions", "eviez", "èvent",                       // subjonctif présent
        "evasse", "evasses", "evât", "evassions", "evassiez", "evassent",       // subjonctif imparfait
        "èverais", "èverais", "èverait", "èverions", "èveriez", "èveraient",    // conditionnel présent
        "ève", "evons", "evez"                                                  // impératif 2s 1p 2p
    },
    // Model 11: -evrer, e becomes è before a mute e
    {
        "evrer", "evrant",
        "evré", "evrée", "evrés", "evrées",
        "èvre", "èvres", "èvre", "evrons", "evrez", "èvrent",                   // indicatif présent
        "evrais", "evrais", "evrait", "evrions", "evriez", "evraient",          // imparfait
        "evrai", "evras", "evra", "evrâmes", "evrâtes", "evrèrent",             // passé simple
        "èvrerai", "èvreras", "èvrera", "èvrerons", "èvrerez", "èvreront",      // futur
        "èvre", "èvres", "èvre", "evrions", "evriez", "èvrent",                 // subjonctif présent
        "evrasse", "evrasses", "evrât", "evrassions", "evrassiez", "evrassent", // subjonctif imparfait
        "èvrerais", "èvrerais", "èvrerait", "èvrerions", "èvreriez", "èvreraient", // conditionnel présent
        "èvre", "evrons", "evrez"                                               // impératif 2s 1p 2p
    },
    // Model 12: -ébrer, é becomes è before a mute e except in futur and conditionnel
    {
        "ébrer", "ébrant",
        "ébré", "ébrée", "ébrés", "ébrées",
        "èbre", "èbres", "èbre", "ébrons", "ébrez", "èbrent",                   // indicatif présent
        "ébrais", "ébrais", "ébrait", "ébrions", "ébriez", "ébraient",          // imparfait
        "ébrai", "ébras", "ébra", "ébrâmes", "ébrâtes", "ébrèrent",             // passé simple
        "ébrerai", "ébreras", "ébrera", "ébrerons", "ébrerez", "ébreront",      // futur
        "èbre", "èbres", "èbre", "ébrions", "ébriez", "èbrent",                 // subjonctif présent
        "ébrasse", "ébrasses", "ébrât", "ébrassions", "ébrassiez", "ébrassent", // subjonctif imparfait
        "ébrerais", "ébrerais", "ébrerait", "ébrerions", "ébreriez", "ébreraient", // conditionnel présent
        "èbre", "ébrons", "ébrez"                                               // impératif 2s 1p 2p
    },
    // Model 13: -écer, é becomes è before a mute e except in futur and conditionnel
    {
        "écer", "éçant",
        "écé", "écée", "écés", "écées",
        "èce", "èces", "èce", "éçons", "écez", "ècent",                         // indicatif présent
        "éçais", "éçais", "éçait", "écions", "éciez", "éçaient",                // imparfait
        "éçai", "éças", "éça", "éçâmes", "éçâtes", "écèrent",                   // passé simple
        "écerai", "éceras", "écera", "écerons", "écerez", "éceront",            // futur
        "èce", "èces", "èce", "écions", "éciez", "ècent",                       // subjonctif présent
        "éçasse", "éçasses", "éçât", "éçassions", "éçassiez", "éçassent",       // subjonctif imparfait
        "écerais", "écerais", "écerait", "écerions", "éceriez", "éceraient",    // conditionnel présent
        "èce", "éçons", "écez"                                                  // impératif 2s 1p 2p
    },
    // Model 14: -écher, é becomes è before a mute e except in futur and conditionnel
    {
        "écher", "échant",
        "éché", "échée", "échés", "échées",
        "èche", "èches", "èche", "échons", "échez", "èchent",                   // indicatif présent
        "échais", "échais", "échait", "échions", "échiez", "échaient",          // imparfait
        "échai", "échas", "écha", "échâmes", "échâtes", "échèrent",             // passé simple
        "écherai", "écheras", "échera", "écherons", "écherez", "écheront",      // futur
        "èche", "èches", "èche", "échions", "échiez", "èchent",                 // subjonctif présent
        "échasse", "échasses", "échât", "échassions", "échassiez", "échassent", // subjonctif imparfait
        "écherais", "écherais", "écherait", "écherions", "écheriez", "écheraient", // conditionnel présent
        "èche", "échons", "échez"                                               // impératif 2s 1p 2p
    },
    // Model 15: -écrer, é becomes è before a mute e except in futur and conditionnel
    {
        "écrer", "écrant",
        "écré", "écrée", "écrés", "écrées",
        "ècre", "ècres", "ècre", "écrons", "écrez", "ècrent",                   // indicatif présent
        "écrais", "écrais", "écrait", "écrions", "écriez", "écraient",          // imparfait
        "écrai", "écras", "écra", "écrâmes", "écrâtes", "écrèrent",             // passé simple
        "écrerai", "écreras", "écrera", "écrerons", "écrerez", "écreront",      // futur
        "ècre", "ècres", "ècre", "écrions", "écriez", "ècrent",                 // subjonctif présent
        "écrasse", "écrasses", "écrât", "écrassions", "écrassiez", "écrassent", // subjonctif imparfait
        "écrerais", "écrerais", "écrerait", "écrerions", "écreriez", "écreraient", // conditionnel présent
        "ècre", "écrons", "écrez"                                               // impératif 2s 1p 2p
    },
    // Model 16: -éder, é becomes è before a mute e except in futur and conditionnel
    {
        "éder", "édant",
        "édé", "édée", "édés", "édées",
        "ède", "èdes", "ède", "édons", "édez", "èdent",                         // indicatif présent
        "édais", "édais", "édait", "édions", "édiez", "édaient",                // imparfait
        "édai", "édas", "éda", "édâmes", "édâtes", "édèrent",                   // passé simple
        "éderai", "éderas", "édera", "éderons", "éderez", "éderont",            // futur
        "ède", "èdes", "ède", "édions", "édiez", "èdent",                       // subjonctif présent
        "édasse", "édasses", "édât", "édassions", "édassiez", "édassent",       // subjonctif imparfait
        "éderais", "éderais", "éderait", "éderions", "éderiez", "éderaient",    // conditionnel présent
        "ède", "édons", "édez"                                                  // impératif 2s 1p 2p
    },
    // Model 17: -égler, é becomes è before a mute e except in futur and conditionnel
    {
        "égler", "églant",
        "églé", "églée", "églés", "églées",
        "ègle", "ègles", "ègle", "églons", "églez", "èglent",                   // indicatif présent
        "églais", "églais", "églait", "églions", "égliez", "églaient",          // imparfait
        "églai", "églas", "égla", "églâmes", "églâtes", "églèrent",             // passé simple
        "églerai", "égleras", "églera", "églerons", "églerez", "égleront",      // futur
        "ègle", "ègles", "ègle", "églions", "égliez", "èglent",                 // subjonctif présent
        "églasse", "églasses", "églât", "églassions", "églassiez", "églassent", // subjonctif imparfait
        "églerais", "églerais", "églerait", "églerions", "égleriez", "égleraient", // conditionnel présent
        "ègle", "églons", "églez"                                               // impératif 2s 1p 2p
    },
    // Model 18: -égner, é becomes è before a mute e except in futur and conditionnel
    {
        "égner", "égnant",
        "égné", "égnée", "égnés", "égnées",
        "ègne", "ègnes", "ègne", "égnons", "égnez", "ègnent",                   // indicatif présent
        "égnais", "égnais", "égnait", "égnions", "égniez", "égnaient",          // imparfait
        "égnai", "égnas", "égna", "égnâmes", "égnâtes", "égnèrent",             // passé simple
        "égnerai", "égneras", "égnera", "égnerons", "égnerez", "égneront",      // futur
        "ègne", "ègnes", "ègne", "égnions", "égniez", "ègnent",                 // subjonctif présent
        "égnasse", "égnasses", "égnât", "égnassions", "égnassiez", "égnassent", // subjonctif imparfait
        "égnerais", "égnerais", "égnerait", "égnerions", "égneriez", "égneraient", // conditionnel présent
        "ègne", "égnons", "égnez"                                               // impératif 2s 1p 2p
    },
    // Model 19: -égrer, é becomes è before a mute e except in futur and conditionnel
    {
        "égrer", "égrant",
        "égré", "égrée", "égrés", "égrées",
        "ègre", "ègres", "ègre", "égrons", "égrez", "ègrent",                   // indicatif présent
        "égrais", "égrais", "égrait", "égrions", "égriez", "égraient",          // imparfait
        "égrai", "égras", "égra", "égrâmes", "égrâtes", "égrèrent",             // passé simple
        "égrerai", "égreras", "égrera", "égrerons", "égrerez", "égreront",      // futur
        "ègre", "ègres", "ègre", "égrions", "égriez", "ègrent",                 // subjonctif présent
        "égrasse", "égrasses", "égrât", "égrassions", "égrassiez", "égrassent", // subjonctif imparfait
        "égrerais", "égrerais", "égrerait", "égrerions", "égreriez", "égreraient", // conditionnel présent
        "ègre", "égrons", "égrez"                                               // impératif 2s 1p 2p
    },
    // Model 20: -éguer, é becomes è before a mute e except in futur and conditionnel
    {
        "éguer", "éguant",
        "égué", "éguée", "égués", "éguées",
        "ègue", "ègues", "ègue", "éguons", "éguez", "èguent",                   // indicatif présent
        "éguais", "éguais", "éguait", "éguions", "éguiez", "éguaient",          // imparfait
        "éguai", "éguas", "égua", "éguâmes", "éguâtes", "éguèrent",             // passé simple
        "éguerai", "égueras", "éguera", "éguerons", "éguerez", "égueront",      // futur
        "ègue", "ègues", "ègue", "éguions", "éguiez", "èguent",                 // subjonctif présent
        "éguasse", "éguasses", "éguât", "éguassions", "éguassiez", "éguassent", // subjonctif imparfait
        "éguerais", "éguerais", "éguerait", "éguerions", "égueriez", "égueraient", // conditionnel présent
        "ègue", "éguons", "éguez"                                               // impératif 2s 1p 2p
    },
    // Model 21: -éler, é becomes è before a mute e except in futur and conditionnel
    {
        "éler", "élant",
        "élé", "élée", "élés", "élées",
        "èle", "èles", "èle", "élons", "élez", "èlent",                         // indicatif présent
        "élais", "élais", "élait", "élions", "éliez", "élaient",                // imparfait
        "élai", "élas", "éla", "élâmes", "élâtes", "élèrent",                   // passé simple
        "élerai", "éleras", "élera", "élerons", "élerez", "éleront",            // futur
        "èle", "èles", "èle", "élions", "éliez", "èlent",                       // subjonctif présent
        "élasse", "élasses", "élât", "élassions", "élassiez", "élassent",       // subjonctif imparfait
        "élerais", "élerais", "élerait", "élerions", "éleriez", "éleraient",    // conditionnel présent
        "èle", "élons", "élez"                                                  // impératif 2s 1p 2p
    },
    // Model 22: -émer, é becomes è before a mute e except in futur and conditionnel
    {
        "émer", "émant",
        "émé", "émée", "émés", "émées",
        "ème", "èmes", "ème", "émons", "émez", "èment",                         // indicatif présent
        "émais", "émais", "émait", "émions", "émiez", "émaient",                // imparfait
        "émai", "émas", "éma", "émâmes", "émâtes", "émèrent",                   // passé simple
        "émerai", "émeras", "émera", "émerons", "émerez", "émeront",            // futur
        "ème", "èmes", "ème", "émions", "émiez", "èment",                       // subjonctif présent
        "émasse", "émasses", "émât", "émassions", "émassiez", "émassent",       // subjonctif imparfait
        "émerais", "émerais", "émerait", "émerions", "émeriez", "émeraient",    // conditionnel présent
        "ème", "émons", "émez"                                                  // impératif 2s 1p 2p
    },
    // Model 23: -éner, é becomes è before a mute e except in futur and conditionnel
    {
        "éner", "énant",
        "éné", "énée", "énés", "énées",
        "ène", "ènes", "ène", "énons", "énez", "ènent",                         // indicatif présent
        "énais", "énais", "énait", "énions", "éniez", "énaient",                // imparfait
        "énai", "énas", "éna", "énâmes", "énâtes", "énèrent",                   // passé simple
        "énerai", "éneras", "énera", "énerons", "énerez", "éneront",            // futur
        "ène", "ènes", "ène", "énions", "éniez", "ènent",                       // subjonctif présent
        "énasse", "énasses", "énât", "énassions", "énassiez", "énassent",       // subjonctif imparfait
        "énerais", "énerais", "énerait", "énerions", "éneriez", "éneraient",    // conditionnel présent
        "ène", "énons", "énez"                                                  // impératif 2s 1p 2p
    },
    // Model 24: -éper, é becomes è before a mute e except in futur and conditionnel
    {
        "éper", "épant",
        "épé", "épée", "épés", "épées",
        "èpe", "èpes", "èpe", "épons", "épez", "èpent",                         // indicatif présent
        "épais", "épais", "épait", "épions", "épiez", "épaient",                // imparfait
        "épai", "épas", "épa", "épâmes", "épâtes", "épèrent",                   // passé simple
        "éperai", "éperas", "épera", "éperons", "éperez", "éperont",            // futur
        "èpe", "èpes", "èpe", "épions", "épiez", "èpent",                       // subjonctif présent
        "épasse", "épasses", "épât", "épassions", "épassiez", "épassent",       // subjonctif imparfait
        "éperais", "éperais", "éperait", "éperions", "éperiez", "éperaient",    // conditionnel présent
        "èpe", "épons", "épez"                                                  // impératif 2s 1p 2p
    },
    // Model 25: -équer, é becomes è before a mute e except in futur and conditionnel
    {
        "équer", "équant",
        "équé", "équée", "équés", "équées",
        "èque", "èques", "èque", "équons", "équez", "èquent",                   // indicatif présent
        "équais", "équais", "équait", "équions", "équiez", "équaient",          // imparfait
        "équai", "équas", "équa", "équâmes", "équâtes", "équèrent",             // passé simple
        "équerai", "équeras", "équera", "équerons", "équerez", "équeront",      // futur
        "èque", "èques", "èque", "équions", "équiez", "èquent",                 // subjonctif présent
        "équasse", "équasses", "équât", "équassions", "équassiez", "équassent", // subjonctif imparfait
        "équerais", "équerais", "équerait", "équerions", "équeriez", "équeraient", // conditionnel présent
        "èque", "équons", "équez"                                               // impératif 2s 1p 2p
    },
    // Model 26: -érer, é becomes è before a mute e except in futur and conditionnel
    {
        "érer", "érant",
        "éré", "érée", "érés", "érées",
        "ère", "ères", "ère", "érons", "érez", "èrent",                         // indicatif présent
        "érais", "érais", "érait", "érions", "ériez", "éraient",                // imparfait
        "érai", "éras", "éra", "érâmes", "érâtes", "érèrent",                   // passé simple
        "érerai", "éreras", "érera", "érerons", "érerez", "éreront",            // futur
        "ère", "ères", "ère", "érions", "ériez", "èrent",                       // subjonctif présent
        "érasse", "érasses", "érât", "érassions", "érassiez", "érassent",       // subjonctif imparfait
        "érerais", "érerais", "érerait", "érerions", "éreriez", "éreraient",    // conditionnel présent
        "ère", "érons", "érez"                                                  // impératif 2s 1p 2p
    },
    // Model 27: -éser, é becomes è before a mute e except in futur and conditionnel
    {
        "éser", "ésant",
        "ésé", "ésée", "ésés", "ésées",
        "èse", "èses", "èse", "ésons", "ésez", "èsent",                         // indicatif présent
        "ésais", "ésais", "ésait", "ésions", "ésiez", "ésaient",                // imparfait
        "ésai", "ésas", "ésa", "ésâmes", "ésâtes", "ésèrent",                   // passé simple
        "éserai", "éseras", "ésera", "éserons", "éserez", "éseront",            // futur
        "èse", "èses", "èse", "ésions", "ésiez", "èsent",                       // subjonctif présent
        "ésasse", "ésasses", "ésât", "ésassions", "ésassiez", "ésassent",       // subjonctif imparfait
        "éserais", "éserais", "éserait", "éserions", "éseriez", "éseraient",    // conditionnel présent
        "èse", "ésons", "ésez"                                                  // impératif 2s 1p 2p
    },
    // Model 28: -éter, é becomes è before a mute e except in futur and conditionnel
    {
        "éter", "étant",
        "été", "étée", "étés", "étées",
        "ète", "ètes", "ète", "étons", "étez", "ètent",                         // indicatif présent
        "étais", "étais", "était", "étions", "étiez", "étaient",                // imparfait
        "étai", "étas", "éta", "étâmes", "étâtes", "étèrent",                   // passé simple
        "éterai", "éteras", "étera", "éterons", "éterez", "éteront",            // futur
        "ète", "ètes", "ète", "étions", "étiez", "ètent",                       // subjonctif présent
        "étasse", "étasses", "étât", "étassions", "étassiez", "étassent",       // subjonctif imparfait
        "éterais", "éterais", "éterait", "éterions", "éteriez", "éteraient",    // conditionnel présent
        "ète", "étons", "étez"                                                  // impératif 2s 1p 2p
    },
    // Model 29: -étrer, é becomes è before a mute e except in futur and conditionnel
    {
        "étrer", "étrant",
        "étré", "étrée", "étrés", "étrées",
        "ètre", "ètres", "ètre", "étrons", "étrez", "ètrent",                   // indicatif présent
        "étrais", "étrais", "étrait", "étrions", "étriez", "étraient",          // imparfait
        "étrai", "étras", "étra", "étrâmes", "étrâtes", "étrèrent",             // passé simple
        "étrerai", "étreras", "étrera", "étrerons", "étrerez", "étreront",      // futur
        "ètre", "ètres", "ètre", "étrions", "étriez", "ètrent",                 // subjonctif présent
        "étrasse", "étrasses", "étrât", "étrassions", "étrassiez", "étrassent", // subjonctif imparfait
        "étrerais", "étrerais", "étrerait", "étrerions", "étreriez", "étreraient", // conditionnel présent
        "ètre", "étrons", "étrez"                                               // impératif 2s 1p 2p
    },
    // Model 30: -évrer, é becomes è before a mute e except in futur and conditionnel
    {
        "évrer", "évrant",
        "évré", "évrée", "évrés", "évrées",
        "èvre", "èvres", "èvre", "évrons", "évrez", "èvrent",                   // indicatif présent
        "évrais", "évrais", "évrait", "évrions", "évriez", "évraient",          // imparfait
        "évrai", "évras", "évra", "évrâmes", "évrâtes", "évrèrent",             // passé simple
        "évrerai", "évreras", "évrera", "évrerons", "évrerez", "évreront",      // futur
        "èvre", "èvres", "èvre", "évrions", "évriez", "èvrent",                 // subjonctif présent
        "évrasse", "évrasses", "évrât", "évrassions", "évrassiez", "évrassent", // subjonctif imparfait
        "évrerais", "évrerais", "évrerait", "évrerions", "évreriez", "évreraient", // conditionnel présent
        "èvre", "évrons", "évrez"                                               // impératif 2s 1p 2p
    },
    // Model 31: -éyer, é becomes è before a mute e except in futur and conditionnel
    {
        "éyer", "éyant",
        "éyé", "éyée", "éyés", "éyées",
        "èye", "èyes", "èye", "éyons", "éyez", "èyent",                         // indicatif présent
        "éyais", "éyais", "éyait", "éyions", "éyiez", "éyaient",                // imparfait
        "éyai", "éyas", "éya", "éyâmes", "éyâtes", "éyèrent",                   // passé simple
        "éyerai", "éyeras", "éyera", "éyerons", "éyerez", "éyeront",            // futur
        "èye", "èyes", "èye", "éyions", "éyiez", "èyent",                       // subjonctif présent
        "éyasse", "éyasses", "éyât", "éyassions", "éyassiez", "éyassent",       // subjonctif imparfait
        "éyerais", "éyerais", "éyerait", "éyerions", "éyeriez", "éyeraient",    // conditionnel présent
        "èye", "éyons", "éyez"                                                  // impératif 2s 1p 2p
    },
    // Model 32: -eler, l doubled before a mute e
    {
        "eler", "elant",
        "elé", "elée", "elés", "elées",
        "elle", "elles", "elle", "elons", "elez", "ellent",                     // indicatif présent
        "elais", "elais", "elait", "elions", "eliez", "elaient",                // imparfait
        "elai", "elas", "ela", "elâmes", "elâtes", "elèrent",                   // passé simple
        "ellerai", "elleras", "ellera", "ellerons", "ellerez", "elleront",      // futur
        "elle", "elles", "elle", "elions", "eliez", "ellent",                   // subjonctif présent
        "elasse", "elasses", "elât", "elassions", "elassiez", "elassent",       // subjonctif imparfait
        "ellerais", "ellerais", "ellerait", "ellerions", "elleriez", "elleraient", // conditionnel présent
        "elle", "elons", "elez"                                                 // impératif 2s 1p 2p
    },
    // Model 33: -eler, e becomes è before a mute e
    {
        "eler", "elant",
        "elé", "elée", "elés", "elées",
        "èle", "èles", "èle", "elons", "elez", "èlent",                         // indicatif présent
        "elais", "elais", "elait", "elions", "eliez", "elaient",                // imparfait
        "elai", "elas", "ela", "elâmes", "elâtes", "elèrent",                   // passé simple
        "èlerai", "èleras", "èlera", "èlerons", "èlerez", "èleront",            // futur
        "èle", "èles", "èle", "elions", "eliez", "èlent",                       // subjonctif présent
        "elasse", "elasses", "elât", "elassions", "elassiez", "elassent",       // subjonctif imparfait
        "èlerais", "èlerais", "èlerait", "èlerions", "èleriez", "èleraient",    // conditionnel présent
        "èle", "elons", "elez"                                                  // impératif 2s 1p 2p
    },
    // Model 34: -eter, t doubled before a mute e
    {
        "eter", "etant",
        "eté", "etée", "etés", "etées",
        "ette", "ettes", "ette", "etons", "etez", "ettent",                     // indicatif présent
        "etais", "etais", "etait", "etions", "etiez", "etaient",                // imparfait
        "etai", "etas", "eta", "etâmes", "etâtes", "etèrent",                   // passé simple
        "etterai", "etteras", "ettera", "etterons", "etterez", "etteront",      // futur
        "ette", "ettes", "ette", "etions", "etiez", "ettent",                   // subjonctif présent
        "etasse", "etasses", "etât", "etassions", "etassiez", "etassent",       // subjonctif imparfait
        "etterais", "etterais", "etterait", "etterions", "etteriez", "etteraient", // conditionnel présent
        "ette", "etons", "etez"                                                 // impératif 2s 1p 2p
    },
    // Model 35: -eter, e becomes è before a mute e
    {
        "eter", "etant",
        "eté", "etée", "etés", "etées",
        "ète", "ètes", "ète", "etons", "etez", "ètent",                         // indicatif présent
        "etais", "etais", "etait", "etions", "etiez", "etaient",                // imparfait
        "etai", "etas", "eta", "etâmes", "etâtes", "etèrent",                   // passé simple
        "èterai", "èteras", "ètera", "èterons", "èterez", "èteront",            // futur
        "ète", "ètes", "ète", "etions", "etiez", "ètent",                       // subjonctif présent
        "etasse", "etasses", "etât", "etassions", "etassiez", "etassent",       // subjonctif imparfait
        "èterais", "èterais", "èterait", "èterions", "èteriez", "èteraient",    // conditionnel présent
        "ète", "etons", "etez"                                                  // impératif 2s 1p 2p
    },
    // Model 36: -éger, é becomes è before a mute e except in futur and conditionnel
    {
        "éger", "égeant",
        "égé", "égée", "égés", "égées",
        "ège", "èges", "ège", "égeons", "égez", "ègent",                        // indicatif présent
        "égeais", "égeais", "égeait", "égions", "égiez", "égeaient",            // imparfait
        "égeai", "égeas", "égea", "égeâmes", "égeâtes", "égèrent",              // passé simple
        "égerai", "égeras", "égera", "égerons", "égerez", "égeront",            // futur
        "ège", "èges", "ège", "égions", "égiez", "ègent",                       // subjonctif présent
        "égeasse", "égeasses", "égeât", "égeassions", "égeassiez", "égeassent", // subjonctif imparfait
        "égerais", "égerais", "égerait", "égerions", "égeriez", "égeraient",    // conditionnel présent
        "ège", "égeons", "égez"                                                 // impératif 2s 1p 2p
    },
    // Model 37: -yer (payer)
    {
        "yer", "yant",
        "yé", "yée", "yés", "yées",
        "ie", "ies", "ie", "yons", "yez", "ient",                               // indicatif présent
        "yais", "yais", "yait", "yions", "yiez", "yaient",                      // imparfait
        "yai", "yas", "ya", "yâmes", "yâtes", "yèrent",                         // passé simple
        "ierai", "ieras", "iera", "ierons", "ierez", "ieront",                  // futur
        "ie", "ies", "ie", "yions", "yiez", "ient",                             // subjonctif présent
        "yasse", "yasses", "yât", "yassions", "yassiez", "yassent",             // subjonctif imparfait
        "ierais", "ierais", "ierait", "ierions", "ieriez", "ieraient",          // conditionnel présent
        "ie", "yons", "yez"                                                     // impératif 2s 1p 2p
    },
    // Model 38: -envoyer (envoyer)
    {
        "oyer", "oyant",
        "oyé", "oyée", "oyés", "oyées",
        "oie", "oies", "oie", "oyons", "oyez", "oient",                         // indicatif présent
        "oyais", "oyais", "oyait", "oyions", "oyiez", "oyaient",                // imparfait
        "oyai", "oyas", "oya", "oyâmes", "oyâtes", "oyèrent",                   // passé simple
        "errai", "erras", "erra", "errons", "errez", "erront",                  // futur
        "oie", "oies", "oie", "oyions", "oyiez", "oient",                       // subjonctif présent
        "oyasse", "oyasses", "oyât", "oyassions", "oyassiez", "oyassent",       // subjonctif imparfait
        "errais", "errais", "errait", "errions", "erriez", "erraient",          // conditionnel présent
        "oie", "oyons", "oyez"                                                  // impératif 2s 1p 2p
    },
    // Model 39: aller
    {
        "aller", "allant",
        "allé", "allée", "allés", "allées",
        "vais", "vas", "va", "allons", "allez", "vont",                         // indicatif présent
        "allais", "allais", "allait", "allions", "alliez", "allaient",          // imparfait
        "allai", "allas", "alla", "allâmes", "allâtes", "allèrent",             // passé simple
        "irai", "iras", "ira", "irons", "irez", "iront",                        // futur
        "aille", "ailles", "aille", "allions", "alliez", "aillent",             // subjonctif présent
        "allasse", "allasses", "allât", "allassions", "allassiez", "allassent", // subjonctif imparfait
        "irais", "irais", "irait", "irions", "iriez", "iraient",                // conditionnel présent
        "va", "allons", "allez"                                                 // impératif 2s 1p 2p
    },
};

void Remplir(int modele, FormesVerbe& formes)
{
    const char* const* ligne = TerminaisonsEr[modele - 1];
    for (int i = 0; i < NombreFormesVerbe; ++i)
        formes[i] = QString::fromUtf8(ligne[i]);
}

} // namespace

#define MODELE_ER(n) \
    void ConjugaisonModele##n(FormesVerbe& formes) { Remplir(n, formes); }
MODELE_ER(1)  MODELE_ER(2)  MODELE_ER(3)  MODELE_ER(4)  MODELE_ER(5)
MODELE_ER(6)  MODELE_ER(7)  MODELE_ER(8)  MODELE_ER(9)  MODELE_ER(10)
MODELE_ER(11) MODELE_ER(12) MODELE_ER(13) MODELE_ER(14) MODELE_ER(15)
MODELE_ER(16) MODELE_ER(17) MODELE_ER(18) MODELE_ER(19) MODELE_ER(20)
MODELE_ER(21) MODELE_ER(22) MODELE_ER(23) MODELE_ER(24) MODELE_ER(25)
MODELE_ER(26) MODELE_ER(27) MODELE_ER(28) MODELE_ER(29) MODELE_ER(30)
MODELE_ER(31) MODELE_ER(32) MODELE_ER(33) MODELE_ER(34) MODELE_ER(35)
MODELE_ER(36) MODELE_ER(37) MODELE_ER(38) MODELE_ER(39)
#undef MODELE_ER

bool ConjugaisonModeleEr(int modele, FormesVerbe& formes)
{
    using Fonction = void (*)(FormesVerbe&);
    static const Fonction modeles[39] = {
        ConjugaisonModele1,  ConjugaisonModele2,  ConjugaisonModele3,  ConjugaisonModele4,
        ConjugaisonModele5,  ConjugaisonModele6,  ConjugaisonModele7,  ConjugaisonModele8,
        ConjugaisonModele9,  ConjugaisonModele10, ConjugaisonModele11, ConjugaisonModele12,
        ConjugaisonModele13, ConjugaisonModele14, ConjugaisonModele15, ConjugaisonModele16,
        ConjugaisonModele17, ConjugaisonModele18, ConjugaisonModele19, ConjugaisonModele20,
        ConjugaisonModele21, ConjugaisonModele22, ConjugaisonModele23, ConjugaisonModele24,
        ConjugaisonModele25, ConjugaisonModele26, ConjugaisonModele27, ConjugaisonModele28,
        ConjugaisonModele29, ConjugaisonModele30, ConjugaisonModele31, ConjugaisonModele32,
        ConjugaisonModele33, ConjugaisonModele34, ConjugaisonModele35, ConjugaisonModele36,
        ConjugaisonModele37, ConjugaisonModele38, ConjugaisonModele39,
    };
    if (modele < 1 || modele > 39)
        return false;
    modeles[modele - 1](formes);
    return true;
}
