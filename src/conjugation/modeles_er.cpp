// Endings of the 39 models of the verbs in -er. The stem models (4 to 36)
// carry the stem vowel and consonant group in their endings, so that one
// radical serves every form.
#include "conjugation/modeles.h"

// Each row has its number and 51 endings in FormesVerbe slot order. The infinitive ending's length
// decides how much of the verb is cut off. For model 3, "manger" minus "er" leaves "mang", and
// "mang" + "eons" gives "mangeons". For model 38, "envoyer" minus "oyer" leaves "env", and "env" +
// "errai" gives "enverrai". For model 14, "sécher" minus "écher" leaves "s", and "s" + "èche"
// gives "sèche". For model 39, the ending is the whole of "aller", so "aller" has an empty radical
// and "vais" stands alone. Models 32 and 33, and 34 and 35, share an infinitive ending, so the
// ending alone cannot choose between them.
constexpr LigneModele ModelesEr[39] = {
    // 1: regular verbs (aimer)
    {1, {
        "er", "ant",
        "é", "ée", "és", "ées",
        "e", "es", "e", "ons", "ez", "ent",
        "ais", "ais", "ait", "ions", "iez", "aient",
        "ai", "as", "a", "âmes", "âtes", "èrent",
        "erai", "eras", "era", "erons", "erez", "eront",
        "e", "es", "e", "ions", "iez", "ent",
        "asse", "asses", "ât", "assions", "assiez", "assent",
        "erais", "erais", "erait", "erions", "eriez", "eraient",
        "e", "ons", "ez"
    }},
    // 2: -cer (placer)
    {2, {
        "cer", "çant",
        "cé", "cée", "cés", "cées",
        "ce", "ces", "ce", "çons", "cez", "cent",
        "çais", "çais", "çait", "cions", "ciez", "çaient",
        "çai", "ças", "ça", "çâmes", "çâtes", "cèrent",
        "cerai", "ceras", "cera", "cerons", "cerez", "ceront",
        "ce", "ces", "ce", "cions", "ciez", "cent",
        "çasse", "çasses", "çât", "çassions", "çassiez", "çassent",
        "cerais", "cerais", "cerait", "cerions", "ceriez", "ceraient",
        "ce", "çons", "cez"
    }},
    // 3: -ger (manger)
    {3, {
        "er", "eant",
        "é", "ée", "és", "ées",
        "e", "es", "e", "eons", "ez", "ent",
        "eais", "eais", "eait", "ions", "iez", "eaient",
        "eai", "eas", "ea", "eâmes", "eâtes", "èrent",
        "erai", "eras", "era", "erons", "erez", "eront",
        "e", "es", "e", "ions", "iez", "ent",
        "easse", "easses", "eât", "eassions", "eassiez", "eassent",
        "erais", "erais", "erait", "erions", "eriez", "eraient",
        "e", "eons", "ez"
    }},
    // 4: -ecer, e becomes è before a mute e
    {4, {
        "ecer", "eçant",
        "ecé", "ecée", "ecés", "ecées",
        "èce", "èces", "èce", "eçons", "ecez", "ècent",
        "eçais", "eçais", "eçait", "ecions", "eciez", "eçaient",
        "eçai", "eças", "eça", "eçâmes", "eçâtes", "ecèrent",
        "ècerai", "èceras", "ècera", "ècerons", "ècerez", "èceront",
        "èce", "èces", "èce", "ecions", "eciez", "ècent",
        "eçasse", "eçasses", "eçât", "eçassions", "eçassiez", "eçassent",
        "ècerais", "ècerais", "ècerait", "ècerions", "èceriez", "èceraient",
        "èce", "eçons", "ecez"
    }},
    // 5: -emer, e becomes è before a mute e
    {5, {
        "emer", "emant",
        "emé", "emée", "emés", "emées",
        "ème", "èmes", "ème", "emons", "emez", "èment",
        "emais", "emais", "emait", "emions", "emiez", "emaient",
        "emai", "emas", "ema", "emâmes", "emâtes", "emèrent",
        "èmerai", "èmeras", "èmera", "èmerons", "èmerez", "èmeront",
        "ème", "èmes", "ème", "emions", "emiez", "èment",
        "emasse", "emasses", "emât", "emassions", "emassiez", "emassent",
        "èmerais", "èmerais", "èmerait", "èmerions", "èmeriez", "èmeraient",
        "ème", "emons", "emez"
    }},
    // 6: -ener, e becomes è before a mute e
    {6, {
        "ener", "enant",
        "ené", "enée", "enés", "enées",
        "ène", "ènes", "ène", "enons", "enez", "ènent",
        "enais", "enais", "enait", "enions", "eniez", "enaient",
        "enai", "enas", "ena", "enâmes", "enâtes", "enèrent",
        "ènerai", "èneras", "ènera", "ènerons", "ènerez", "èneront",
        "ène", "ènes", "ène", "enions", "eniez", "ènent",
        "enasse", "enasses", "enât", "enassions", "enassiez", "enassent",
        "ènerais", "ènerais", "ènerait", "ènerions", "èneriez", "èneraient",
        "ène", "enons", "enez"
    }},
    // 7: -eper, e becomes è before a mute e
    {7, {
        "eper", "epant",
        "epé", "epée", "epés", "epées",
        "èpe", "èpes", "èpe", "epons", "epez", "èpent",
        "epais", "epais", "epait", "epions", "epiez", "epaient",
        "epai", "epas", "epa", "epâmes", "epâtes", "epèrent",
        "èperai", "èperas", "èpera", "èperons", "èperez", "èperont",
        "èpe", "èpes", "èpe", "epions", "epiez", "èpent",
        "epasse", "epasses", "epât", "epassions", "epassiez", "epassent",
        "èperais", "èperais", "èperait", "èperions", "èperiez", "èperaient",
        "èpe", "epons", "epez"
    }},
    // 8: -erer, e becomes è before a mute e
    {8, {
        "erer", "erant",
        "eré", "erée", "erés", "erées",
        "ère", "ères", "ère", "erons", "erez", "èrent",
        "erais", "erais", "erait", "erions", "eriez", "eraient",
        "erai", "eras", "era", "erâmes", "erâtes", "erèrent",
        "èrerai", "èreras", "èrera", "èrerons", "èrerez", "èreront",
        "ère", "ères", "ère", "erions", "eriez", "èrent",
        "erasse", "erasses", "erât", "erassions", "erassiez", "erassent",
        "èrerais", "èrerais", "èrerait", "èrerions", "èreriez", "èreraient",
        "ère", "erons", "erez"
    }},
    // 9: -eser, e becomes è before a mute e
    {9, {
        "eser", "esant",
        "esé", "esée", "esés", "esées",
        "èse", "èses", "èse", "esons", "esez", "èsent",
        "esais", "esais", "esait", "esions", "esiez", "esaient",
        "esai", "esas", "esa", "esâmes", "esâtes", "esèrent",
        "èserai", "èseras", "èsera", "èserons", "èserez", "èseront",
        "èse", "èses", "èse", "esions", "esiez", "èsent",
        "esasse", "esasses", "esât", "esassions", "esassiez", "esassent",
        "èserais", "èserais", "èserait", "èserions", "èseriez", "èseraient",
        "èse", "esons", "esez"
    }},
    // 10: -ever, e becomes è before a mute e
    {10, {
        "ever", "evant",
        "evé", "evée", "evés", "evées",
        "ève", "èves", "ève", "evons", "evez", "èvent",
        "evais", "evais", "evait", "evions", "eviez", "evaient",
        "evai", "evas", "eva", "evâmes", "evâtes", "evèrent",
        "èverai", "èveras", "èvera", "èverons", "èverez", "èveront",
        "ève", "èves", "ève", "evions", "eviez", "èvent",
        "evasse", "evasses", "evât", "evassions", "evassiez", "evassent",
        "èverais", "èverais", "èverait", "èverions", "èveriez", "èveraient",
        "ève", "evons", "evez"
    }},
    // 11: -evrer, e becomes è before a mute e
    {11, {
        "evrer", "evrant",
        "evré", "evrée", "evrés", "evrées",
        "èvre", "èvres", "èvre", "evrons", "evrez", "èvrent",
        "evrais", "evrais", "evrait", "evrions", "evriez", "evraient",
        "evrai", "evras", "evra", "evrâmes", "evrâtes", "evrèrent",
        "èvrerai", "èvreras", "èvrera", "èvrerons", "èvrerez", "èvreront",
        "èvre", "èvres", "èvre", "evrions", "evriez", "èvrent",
        "evrasse", "evrasses", "evrât", "evrassions", "evrassiez", "evrassent",
        "èvrerais", "èvrerais", "èvrerait", "èvrerions", "èvreriez", "èvreraient",
        "èvre", "evrons", "evrez"
    }},
    // 12: -ébrer, é becomes è before a mute e except in futur and conditionnel
    {12, {
        "ébrer", "ébrant",
        "ébré", "ébrée", "ébrés", "ébrées",
        "èbre", "èbres", "èbre", "ébrons", "ébrez", "èbrent",
        "ébrais", "ébrais", "ébrait", "ébrions", "ébriez", "ébraient",
        "ébrai", "ébras", "ébra", "ébrâmes", "ébrâtes", "ébrèrent",
        "ébrerai", "ébreras", "ébrera", "ébrerons", "ébrerez", "ébreront",
        "èbre", "èbres", "èbre", "ébrions", "ébriez", "èbrent",
        "ébrasse", "ébrasses", "ébrât", "ébrassions", "ébrassiez", "ébrassent",
        "ébrerais", "ébrerais", "ébrerait", "ébrerions", "ébreriez", "ébreraient",
        "èbre", "ébrons", "ébrez"
    }},
    // 13: -écer, é becomes è before a mute e except in futur and conditionnel
    {13, {
        "écer", "éçant",
        "écé", "écée", "écés", "écées",
        "èce", "èces", "èce", "éçons", "écez", "ècent",
        "éçais", "éçais", "éçait", "écions", "éciez", "éçaient",
        "éçai", "éças", "éça", "éçâmes", "éçâtes", "écèrent",
        "écerai", "éceras", "écera", "écerons", "écerez", "éceront",
        "èce", "èces", "èce", "écions", "éciez", "ècent",
        "éçasse", "éçasses", "éçât", "éçassions", "éçassiez", "éçassent",
        "écerais", "écerais", "écerait", "écerions", "éceriez", "éceraient",
        "èce", "éçons", "écez"
    }},
    // 14: -écher, é becomes è before a mute e except in futur and conditionnel
    {14, {
        "écher", "échant",
        "éché", "échée", "échés", "échées",
        "èche", "èches", "èche", "échons", "échez", "èchent",
        "échais", "échais", "échait", "échions", "échiez", "échaient",
        "échai", "échas", "écha", "échâmes", "échâtes", "échèrent",
        "écherai", "écheras", "échera", "écherons", "écherez", "écheront",
        "èche", "èches", "èche", "échions", "échiez", "èchent",
        "échasse", "échasses", "échât", "échassions", "échassiez", "échassent",
        "écherais", "écherais", "écherait", "écherions", "écheriez", "écheraient",
        "èche", "échons", "échez"
    }},
    // 15: -écrer, é becomes è before a mute e except in futur and conditionnel
    {15, {
        "écrer", "écrant",
        "écré", "écrée", "écrés", "écrées",
        "ècre", "ècres", "ècre", "écrons", "écrez", "ècrent",
        "écrais", "écrais", "écrait", "écrions", "écriez", "écraient",
        "écrai", "écras", "écra", "écrâmes", "écrâtes", "écrèrent",
        "écrerai", "écreras", "écrera", "écrerons", "écrerez", "écreront",
        "ècre", "ècres", "ècre", "écrions", "écriez", "ècrent",
        "écrasse", "écrasses", "écrât", "écrassions", "écrassiez", "écrassent",
        "écrerais", "écrerais", "écrerait", "écrerions", "écreriez", "écreraient",
        "ècre", "écrons", "écrez"
    }},
    // 16: -éder, é becomes è before a mute e except in futur and conditionnel
    {16, {
        "éder", "édant",
        "édé", "édée", "édés", "édées",
        "ède", "èdes", "ède", "édons", "édez", "èdent",
        "édais", "édais", "édait", "édions", "édiez", "édaient",
        "édai", "édas", "éda", "édâmes", "édâtes", "édèrent",
        "éderai", "éderas", "édera", "éderons", "éderez", "éderont",
        "ède", "èdes", "ède", "édions", "édiez", "èdent",
        "édasse", "édasses", "édât", "édassions", "édassiez", "édassent",
        "éderais", "éderais", "éderait", "éderions", "éderiez", "éderaient",
        "ède", "édons", "édez"
    }},
    // 17: -égler, é becomes è before a mute e except in futur and conditionnel
    {17, {
        "égler", "églant",
        "églé", "églée", "églés", "églées",
        "ègle", "ègles", "ègle", "églons", "églez", "èglent",
        "églais", "églais", "églait", "églions", "égliez", "églaient",
        "églai", "églas", "égla", "églâmes", "églâtes", "églèrent",
        "églerai", "égleras", "églera", "églerons", "églerez", "égleront",
        "ègle", "ègles", "ègle", "églions", "égliez", "èglent",
        "églasse", "églasses", "églât", "églassions", "églassiez", "églassent",
        "églerais", "églerais", "églerait", "églerions", "égleriez", "égleraient",
        "ègle", "églons", "églez"
    }},
    // 18: -égner, é becomes è before a mute e except in futur and conditionnel
    {18, {
        "égner", "égnant",
        "égné", "égnée", "égnés", "égnées",
        "ègne", "ègnes", "ègne", "égnons", "égnez", "ègnent",
        "égnais", "égnais", "égnait", "égnions", "égniez", "égnaient",
        "égnai", "égnas", "égna", "égnâmes", "égnâtes", "égnèrent",
        "égnerai", "égneras", "égnera", "égnerons", "égnerez", "égneront",
        "ègne", "ègnes", "ègne", "égnions", "égniez", "ègnent",
        "égnasse", "égnasses", "égnât", "égnassions", "égnassiez", "égnassent",
        "égnerais", "égnerais", "égnerait", "égnerions", "égneriez", "égneraient",
        "ègne", "égnons", "égnez"
    }},
    // 19: -égrer, é becomes è before a mute e except in futur and conditionnel
    {19, {
        "égrer", "égrant",
        "égré", "égrée", "égrés", "égrées",
        "ègre", "ègres", "ègre", "égrons", "égrez", "ègrent",
        "égrais", "égrais", "égrait", "égrions", "égriez", "égraient",
        "égrai", "égras", "égra", "égrâmes", "égrâtes", "égrèrent",
        "égrerai", "égreras", "égrera", "égrerons", "égrerez", "égreront",
        "ègre", "ègres", "ègre", "égrions", "égriez", "ègrent",
        "égrasse", "égrasses", "égrât", "égrassions", "égrassiez", "égrassent",
        "égrerais", "égrerais", "égrerait", "égrerions", "égreriez", "égreraient",
        "ègre", "égrons", "égrez"
    }},
    // 20: -éguer, é becomes è before a mute e except in futur and conditionnel
    {20, {
        "éguer", "éguant",
        "égué", "éguée", "égués", "éguées",
        "ègue", "ègues", "ègue", "éguons", "éguez", "èguent",
        "éguais", "éguais", "éguait", "éguions", "éguiez", "éguaient",
        "éguai", "éguas", "égua", "éguâmes", "éguâtes", "éguèrent",
        "éguerai", "égueras", "éguera", "éguerons", "éguerez", "égueront",
        "ègue", "ègues", "ègue", "éguions", "éguiez", "èguent",
        "éguasse", "éguasses", "éguât", "éguassions", "éguassiez", "éguassent",
        "éguerais", "éguerais", "éguerait", "éguerions", "égueriez", "égueraient",
        "ègue", "éguons", "éguez"
    }},
    // 21: -éler, é becomes è before a mute e except in futur and conditionnel
    {21, {
        "éler", "élant",
        "élé", "élée", "élés", "élées",
        "èle", "èles", "èle", "élons", "élez", "èlent",
        "élais", "élais", "élait", "élions", "éliez", "élaient",
        "élai", "élas", "éla", "élâmes", "élâtes", "élèrent",
        "élerai", "éleras", "élera", "élerons", "élerez", "éleront",
        "èle", "èles", "èle", "élions", "éliez", "èlent",
        "élasse", "élasses", "élât", "élassions", "élassiez", "élassent",
        "élerais", "élerais", "élerait", "élerions", "éleriez", "éleraient",
        "èle", "élons", "élez"
    }},
    // 22: -émer, é becomes è before a mute e except in futur and conditionnel
    {22, {
        "émer", "émant",
        "émé", "émée", "émés", "émées",
        "ème", "èmes", "ème", "émons", "émez", "èment",
        "émais", "émais", "émait", "émions", "émiez", "émaient",
        "émai", "émas", "éma", "émâmes", "émâtes", "émèrent",
        "émerai", "émeras", "émera", "émerons", "émerez", "émeront",
        "ème", "èmes", "ème", "émions", "émiez", "èment",
        "émasse", "émasses", "émât", "émassions", "émassiez", "émassent",
        "émerais", "émerais", "émerait", "émerions", "émeriez", "émeraient",
        "ème", "émons", "émez"
    }},
    // 23: -éner, é becomes è before a mute e except in futur and conditionnel
    {23, {
        "éner", "énant",
        "éné", "énée", "énés", "énées",
        "ène", "ènes", "ène", "énons", "énez", "ènent",
        "énais", "énais", "énait", "énions", "éniez", "énaient",
        "énai", "énas", "éna", "énâmes", "énâtes", "énèrent",
        "énerai", "éneras", "énera", "énerons", "énerez", "éneront",
        "ène", "ènes", "ène", "énions", "éniez", "ènent",
        "énasse", "énasses", "énât", "énassions", "énassiez", "énassent",
        "énerais", "énerais", "énerait", "énerions", "éneriez", "éneraient",
        "ène", "énons", "énez"
    }},
    // 24: -éper, é becomes è before a mute e except in futur and conditionnel
    {24, {
        "éper", "épant",
        "épé", "épée", "épés", "épées",
        "èpe", "èpes", "èpe", "épons", "épez", "èpent",
        "épais", "épais", "épait", "épions", "épiez", "épaient",
        "épai", "épas", "épa", "épâmes", "épâtes", "épèrent",
        "éperai", "éperas", "épera", "éperons", "éperez", "éperont",
        "èpe", "èpes", "èpe", "épions", "épiez", "èpent",
        "épasse", "épasses", "épât", "épassions", "épassiez", "épassent",
        "éperais", "éperais", "éperait", "éperions", "éperiez", "éperaient",
        "èpe", "épons", "épez"
    }},
    // 25: -équer, é becomes è before a mute e except in futur and conditionnel
    {25, {
        "équer", "équant",
        "équé", "équée", "équés", "équées",
        "èque", "èques", "èque", "équons", "équez", "èquent",
        "équais", "équais", "équait", "équions", "équiez", "équaient",
        "équai", "équas", "équa", "équâmes", "équâtes", "équèrent",
        "équerai", "équeras", "équera", "équerons", "équerez", "équeront",
        "èque", "èques", "èque", "équions", "équiez", "èquent",
        "équasse", "équasses", "équât", "équassions", "équassiez", "équassent",
        "équerais", "équerais", "équerait", "équerions", "équeriez", "équeraient",
        "èque", "équons", "équez"
    }},
    // 26: -érer, é becomes è before a mute e except in futur and conditionnel
    {26, {
        "érer", "érant",
        "éré", "érée", "érés", "érées",
        "ère", "ères", "ère", "érons", "érez", "èrent",
        "érais", "érais", "érait", "érions", "ériez", "éraient",
        "érai", "éras", "éra", "érâmes", "érâtes", "érèrent",
        "érerai", "éreras", "érera", "érerons", "érerez", "éreront",
        "ère", "ères", "ère", "érions", "ériez", "èrent",
        "érasse", "érasses", "érât", "érassions", "érassiez", "érassent",
        "érerais", "érerais", "érerait", "érerions", "éreriez", "éreraient",
        "ère", "érons", "érez"
    }},
    // 27: -éser, é becomes è before a mute e except in futur and conditionnel
    {27, {
        "éser", "ésant",
        "ésé", "ésée", "ésés", "ésées",
        "èse", "èses", "èse", "ésons", "ésez", "èsent",
        "ésais", "ésais", "ésait", "ésions", "ésiez", "ésaient",
        "ésai", "ésas", "ésa", "ésâmes", "ésâtes", "ésèrent",
        "éserai", "éseras", "ésera", "éserons", "éserez", "éseront",
        "èse", "èses", "èse", "ésions", "ésiez", "èsent",
        "ésasse", "ésasses", "ésât", "ésassions", "ésassiez", "ésassent",
        "éserais", "éserais", "éserait", "éserions", "éseriez", "éseraient",
        "èse", "ésons", "ésez"
    }},
    // 28: -éter, é becomes è before a mute e except in futur and conditionnel
    {28, {
        "éter", "étant",
        "été", "étée", "étés", "étées",
        "ète", "ètes", "ète", "étons", "étez", "ètent",
        "étais", "étais", "était", "étions", "étiez", "étaient",
        "étai", "étas", "éta", "étâmes", "étâtes", "étèrent",
        "éterai", "éteras", "étera", "éterons", "éterez", "éteront",
        "ète", "ètes", "ète", "étions", "étiez", "ètent",
        "étasse", "étasses", "étât", "étassions", "étassiez", "étassent",
        "éterais", "éterais", "éterait", "éterions", "éteriez", "éteraient",
        "ète", "étons", "étez"
    }},
    // 29: -étrer, é becomes è before a mute e except in futur and conditionnel
    {29, {
        "étrer", "étrant",
        "étré", "étrée", "étrés", "étrées",
        "ètre", "ètres", "ètre", "étrons", "étrez", "ètrent",
        "étrais", "étrais", "étrait", "étrions", "étriez", "étraient",
        "étrai", "étras", "étra", "étrâmes", "étrâtes", "étrèrent",
        "étrerai", "étreras", "étrera", "étrerons", "étrerez", "étreront",
        "ètre", "ètres", "ètre", "étrions", "étriez", "ètrent",
        "étrasse", "étrasses", "étrât", "étrassions", "étrassiez", "étrassent",
        "étrerais", "étrerais", "étrerait", "étrerions", "étreriez", "étreraient",
        "ètre", "étrons", "étrez"
    }},
    // 30: -évrer, é becomes è before a mute e except in futur and conditionnel
    {30, {
        "évrer", "évrant",
        "évré", "évrée", "évrés", "évrées",
        "èvre", "èvres", "èvre", "évrons", "évrez", "èvrent",
        "évrais", "évrais", "évrait", "évrions", "évriez", "évraient",
        "évrai", "évras", "évra", "évrâmes", "évrâtes", "évrèrent",
        "évrerai", "évreras", "évrera", "évrerons", "évrerez", "évreront",
        "èvre", "èvres", "èvre", "évrions", "évriez", "èvrent",
        "évrasse", "évrasses", "évrât", "évrassions", "évrassiez", "évrassent",
        "évrerais", "évrerais", "évrerait", "évrerions", "évreriez", "évreraient",
        "èvre", "évrons", "évrez"
    }},
    // 31: -éyer, é becomes è before a mute e except in futur and conditionnel
    {31, {
        "éyer", "éyant",
        "éyé", "éyée", "éyés", "éyées",
        "èye", "èyes", "èye", "éyons", "éyez", "èyent",
        "éyais", "éyais", "éyait", "éyions", "éyiez", "éyaient",
        "éyai", "éyas", "éya", "éyâmes", "éyâtes", "éyèrent",
        "éyerai", "éyeras", "éyera", "éyerons", "éyerez", "éyeront",
        "èye", "èyes", "èye", "éyions", "éyiez", "èyent",
        "éyasse", "éyasses", "éyât", "éyassions", "éyassiez", "éyassent",
        "éyerais", "éyerais", "éyerait", "éyerions", "éyeriez", "éyeraient",
        "èye", "éyons", "éyez"
    }},
    // 32: -eler, l doubled before a mute e
    {32, {
        "eler", "elant",
        "elé", "elée", "elés", "elées",
        "elle", "elles", "elle", "elons", "elez", "ellent",
        "elais", "elais", "elait", "elions", "eliez", "elaient",
        "elai", "elas", "ela", "elâmes", "elâtes", "elèrent",
        "ellerai", "elleras", "ellera", "ellerons", "ellerez", "elleront",
        "elle", "elles", "elle", "elions", "eliez", "ellent",
        "elasse", "elasses", "elât", "elassions", "elassiez", "elassent",
        "ellerais", "ellerais", "ellerait", "ellerions", "elleriez", "elleraient",
        "elle", "elons", "elez"
    }},
    // 33: -eler, e becomes è before a mute e
    {33, {
        "eler", "elant",
        "elé", "elée", "elés", "elées",
        "èle", "èles", "èle", "elons", "elez", "èlent",
        "elais", "elais", "elait", "elions", "eliez", "elaient",
        "elai", "elas", "ela", "elâmes", "elâtes", "elèrent",
        "èlerai", "èleras", "èlera", "èlerons", "èlerez", "èleront",
        "èle", "èles", "èle", "elions", "eliez", "èlent",
        "elasse", "elasses", "elât", "elassions", "elassiez", "elassent",
        "èlerais", "èlerais", "èlerait", "èlerions", "èleriez", "èleraient",
        "èle", "elons", "elez"
    }},
    // 34: -eter, t doubled before a mute e
    {34, {
        "eter", "etant",
        "eté", "etée", "etés", "etées",
        "ette", "ettes", "ette", "etons", "etez", "ettent",
        "etais", "etais", "etait", "etions", "etiez", "etaient",
        "etai", "etas", "eta", "etâmes", "etâtes", "etèrent",
        "etterai", "etteras", "ettera", "etterons", "etterez", "etteront",
        "ette", "ettes", "ette", "etions", "etiez", "ettent",
        "etasse", "etasses", "etât", "etassions", "etassiez", "etassent",
        "etterais", "etterais", "etterait", "etterions", "etteriez", "etteraient",
        "ette", "etons", "etez"
    }},
    // 35: -eter, e becomes è before a mute e
    {35, {
        "eter", "etant",
        "eté", "etée", "etés", "etées",
        "ète", "ètes", "ète", "etons", "etez", "ètent",
        "etais", "etais", "etait", "etions", "etiez", "etaient",
        "etai", "etas", "eta", "etâmes", "etâtes", "etèrent",
        "èterai", "èteras", "ètera", "èterons", "èterez", "èteront",
        "ète", "ètes", "ète", "etions", "etiez", "ètent",
        "etasse", "etasses", "etât", "etassions", "etassiez", "etassent",
        "èterais", "èterais", "èterait", "èterions", "èteriez", "èteraient",
        "ète", "etons", "etez"
    }},
    // 36: -éger, é becomes è before a mute e except in futur and conditionnel
    {36, {
        "éger", "égeant",
        "égé", "égée", "égés", "égées",
        "ège", "èges", "ège", "égeons", "égez", "ègent",
        "égeais", "égeais", "égeait", "égions", "égiez", "égeaient",
        "égeai", "égeas", "égea", "égeâmes", "égeâtes", "égèrent",
        "égerai", "égeras", "égera", "égerons", "égerez", "égeront",
        "ège", "èges", "ège", "égions", "égiez", "ègent",
        "égeasse", "égeasses", "égeât", "égeassions", "égeassiez", "égeassent",
        "égerais", "égerais", "égerait", "égerions", "égeriez", "égeraient",
        "ège", "égeons", "égez"
    }},
    // 37: -yer (payer)
    {37, {
        "yer", "yant",
        "yé", "yée", "yés", "yées",
        "ie", "ies", "ie", "yons", "yez", "ient",
        "yais", "yais", "yait", "yions", "yiez", "yaient",
        "yai", "yas", "ya", "yâmes", "yâtes", "yèrent",
        "ierai", "ieras", "iera", "ierons", "ierez", "ieront",
        "ie", "ies", "ie", "yions", "yiez", "ient",
        "yasse", "yasses", "yât", "yassions", "yassiez", "yassent",
        "ierais", "ierais", "ierait", "ierions", "ieriez", "ieraient",
        "ie", "yons", "yez"
    }},
    // 38: -envoyer (envoyer)
    {38, {
        "oyer", "oyant",
        "oyé", "oyée", "oyés", "oyées",
        "oie", "oies", "oie", "oyons", "oyez", "oient",
        "oyais", "oyais", "oyait", "oyions", "oyiez", "oyaient",
        "oyai", "oyas", "oya", "oyâmes", "oyâtes", "oyèrent",
        "errai", "erras", "erra", "errons", "errez", "erront",
        "oie", "oies", "oie", "oyions", "oyiez", "oient",
        "oyasse", "oyasses", "oyât", "oyassions", "oyassiez", "oyassent",
        "errais", "errais", "errait", "errions", "erriez", "erraient",
        "oie", "oyons", "oyez"
    }},
    // 39: aller
    {39, {
        "aller", "allant",
        "allé", "allée", "allés", "allées",
        "vais", "vas", "va", "allons", "allez", "vont",
        "allais", "allais", "allait", "allions", "alliez", "allaient",
        "allai", "allas", "alla", "allâmes", "allâtes", "allèrent",
        "irai", "iras", "ira", "irons", "irez", "iront",
        "aille", "ailles", "aille", "allions", "alliez", "aillent",
        "allasse", "allasses", "allât", "allassions", "allassiez", "allassent",
        "irais", "irais", "irait", "irions", "iriez", "iraient",
        "va", "allons", "allez"
    }},
};
// The check runs at compile time. A row given 50 strings leaves its last slot as a null pointer,
// which LignesCompletes rejects. A repeated or decreasing number is rejected as well, and so is an
// empty slot 0. Empty endings are allowed in the other slots.
static_assert(LignesCompletes(ModelesEr), "every row has 51 endings and an infinitive ending");
