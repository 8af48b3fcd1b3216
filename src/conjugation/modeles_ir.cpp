// Endings of the conjugation models of the verbs in -ir, -ïr and -oir.
#include "conjugation/modeles_ir.h"

#include <QStringList>

#include <iterator>
#include <map>

namespace {

// One row per model, written the way a grammar table reads: eleven groups
// separated by " · " in slot order (infinitive · present participle · past
// participle ms/fs/mp/fp · indicatif présent · imparfait · passé simple ·
// futur · subjonctif présent · subjonctif imparfait · conditionnel présent,
// each 1s/2s/3s/1p/2p/3p · impératif 2s/1p/2p). An em dash is a form that the
// verbs of the model lack. Endings follow the radical directly, so they carry
// the changing part of the stem.
struct LigneModele {
    int numero;
    const char* terminaisons;
};

const LigneModele lignes[] = {
    // -ir and -ïr
    {42, "ir · issant · i/ie/is/ies · is/is/it/issons/issez/issent · issais/issais/issait/issions/issiez/issaient · is/is/it/îmes/îtes/irent · irai/iras/ira/irons/irez/iront · isse/isses/isse/issions/issiez/issent · isse/isses/ît/issions/issiez/issent · irais/irais/irait/irions/iriez/iraient · is/issons/issez"},
    {43, "enir · enant · enu/enue/enus/enues · iens/iens/ient/enons/enez/iennent · enais/enais/enait/enions/eniez/enaient · ins/ins/int/înmes/întes/inrent · iendrai/iendras/iendra/iendrons/iendrez/iendront · ienne/iennes/ienne/enions/eniez/iennent · insse/insses/înt/inssions/inssiez/inssent · iendrais/iendrais/iendrait/iendrions/iendriez/iendraient · iens/enons/enez"},
    {44, "érir · érant · is/ise/is/ises · iers/iers/iert/érons/érez/ièrent · érais/érais/érait/érions/ériez/éraient · is/is/it/îmes/îtes/irent · errai/erras/erra/errons/errez/erront · ière/ières/ière/érions/ériez/ièrent · isse/isses/ît/issions/issiez/issent · errais/errais/errait/errions/erriez/erraient · iers/érons/érez"},
    {45, "tir · tant · ti/tie/tis/ties · s/s/t/tons/tez/tent · tais/tais/tait/tions/tiez/taient · tis/tis/tit/tîmes/tîtes/tirent · tirai/tiras/tira/tirons/tirez/tiront · te/tes/te/tions/tiez/tent · tisse/tisses/tît/tissions/tissiez/tissent · tirais/tirais/tirait/tirions/tiriez/tiraient · s/tons/tez"},
    {46, "êtir · êtant · êtu/êtue/êtus/êtues · êts/êts/êt/êtons/êtez/êtent · êtais/êtais/êtait/êtions/êtiez/êtaient · êtis/êtis/êtit/êtîmes/êtîtes/êtirent · êtirai/êtiras/êtira/êtirons/êtirez/êtiront · ête/êtes/ête/êtions/êtiez/êtent · êtisse/êtisses/êtît/êtissions/êtissiez/êtissent · êtirais/êtirais/êtirait/êtirions/êtiriez/êtiraient · êts/êtons/êtez"},
    {47, "rir · rant · ert/erte/erts/ertes · re/res/re/rons/rez/rent · rais/rais/rait/rions/riez/raient · ris/ris/rit/rîmes/rîtes/rirent · rirai/riras/rira/rirons/rirez/riront · re/res/re/rions/riez/rent · risse/risses/rît/rissions/rissiez/rissent · rirais/rirais/rirait/ririons/ririez/riraient · re/rons/rez"},
    {49, "ir · ant · i/ie/is/ies · e/es/e/ons/ez/ent · ais/ais/ait/ions/iez/aient · is/is/it/îmes/îtes/irent · erai/eras/era/erons/erez/eront · e/es/e/ions/iez/ent · isse/isses/ît/issions/issiez/issent · erais/erais/erait/erions/eriez/eraient · e/ons/ez"},
    {50, "ir · ant · i/ie/is/ies · e/es/e/ons/ez/ent · ais/ais/ait/ions/iez/aient · is/is/it/îmes/îtes/irent · irai/iras/ira/irons/irez/iront · e/es/e/ions/iez/ent · isse/isses/ît/issions/issiez/issent · irais/irais/irait/irions/iriez/iraient · e/ons/ez"},
    {51, "illir · illant · illi/—/—/— · ux/ux/ut/illons/illez/illent · illais/illais/illait/illions/illiez/illaient · illis/illis/illit/illîmes/illîtes/illirent · illirai/illiras/illira/illirons/illirez/illiront · ille/illes/ille/illions/illiez/illent · illisse/illisses/illît/illissions/illissiez/illissent · illirais/illirais/illirait/illirions/illiriez/illiraient · —/—/—"},
    {52, "illir · illant · illi/illie/illis/illies · s/s/t/illons/illez/illent · illais/illais/illait/illions/illiez/illaient · illis/illis/illit/illîmes/illîtes/illirent · illirai/illiras/illira/illirons/illirez/illiront · ille/illes/ille/illions/illiez/illent · illisse/illisses/illît/illissions/illissiez/illissent · illirais/illirais/illirait/illirions/illiriez/illiraient · s/illons/illez"},
    {53, "mir · mant · mi/—/—/— · s/s/t/mons/mez/ment · mais/mais/mait/mions/miez/maient · mis/mis/mit/mîmes/mîtes/mirent · mirai/miras/mira/mirons/mirez/miront · me/mes/me/mions/miez/ment · misse/misses/mît/missions/missiez/missent · mirais/mirais/mirait/mirions/miriez/miraient · s/mons/mez"},
    {54, "ir · ant · u/ue/us/ues · s/s/t/ons/ez/ent · ais/ais/ait/ions/iez/aient · us/us/ut/ûmes/ûtes/urent · rai/ras/ra/rons/rez/ront · e/es/e/ions/iez/ent · usse/usses/ût/ussions/ussiez/ussent · rais/rais/rait/rions/riez/raient · s/ons/ez"},
    {55, "ourir · ourant · ort/orte/orts/ortes · eurs/eurs/eurt/ourons/ourez/eurent · ourais/ourais/ourait/ourions/ouriez/ouraient · ourus/ourus/ourut/ourûmes/ourûtes/oururent · ourrai/ourras/ourra/ourrons/ourrez/ourront · eure/eures/eure/ourions/ouriez/eurent · ourusse/ourusses/ourût/ourussions/ourussiez/ourussent · ourrais/ourrais/ourrait/ourrions/ourriez/ourraient · eurs/ourons/ourez"},
    {56, "vir · vant · vi/vie/vis/vies · s/s/t/vons/vez/vent · vais/vais/vait/vions/viez/vaient · vis/vis/vit/vîmes/vîtes/virent · virai/viras/vira/virons/virez/viront · ve/ves/ve/vions/viez/vent · visse/visses/vît/vissions/vissiez/vissent · virais/virais/virait/virions/viriez/viraient · s/vons/vez"},
    {57, "ir · yant · i/ie/is/ies · is/is/it/yons/yez/ient · yais/yais/yait/yions/yiez/yaient · is/is/it/îmes/îtes/irent · irai/iras/ira/irons/irez/iront · ie/ies/ie/yions/yiez/ient · isse/isses/ît/issions/issiez/issent · irais/irais/irait/irions/iriez/iraient · is/yons/yez"},
    {58, "ésir · isant · —/—/—/— · is/is/ît/isons/isez/isent · isais/isais/isait/isions/isiez/isaient · —/—/—/—/—/— · —/—/—/—/—/— · —/—/—/—/—/— · —/—/—/—/—/— · —/—/—/—/—/— · —/—/—"},
    {59, "ïr · ïssant · ï/ïe/ïs/ïes · is/is/it/ïssons/ïssez/ïssent · ïssais/ïssais/ïssait/ïssions/ïssiez/ïssaient · ïs/ïs/ït/ïmes/ïtes/ïrent · ïrai/ïras/ïra/ïrons/ïrez/ïront · ïsse/ïsses/ïsse/ïssions/ïssiez/ïssent · ïsse/ïsses/ït/ïssions/ïssiez/ïssent · ïrais/ïrais/ïrait/ïrions/ïriez/ïraient · is/ïssons/ïssez"},
    {60, "uïr · yant · uï/uïe/uïs/uïes · is/is/it/yons/yez/ient · yais/yais/yait/yions/yiez/yaient · uïs/uïs/uït/uïmes/uïtes/uïrent · uïrai/uïras/uïra/uïrons/uïrez/uïront · ie/ies/ie/yions/yiez/ient · uïsse/uïsses/uït/uïssions/uïssiez/uïssent · uïrais/uïrais/uïrait/uïrions/uïriez/uïraient · is/yons/yez"},
    // -oir
    {61, "cevoir · cevant · çu/çue/çus/çues · çois/çois/çoit/cevons/cevez/çoivent · cevais/cevais/cevait/cevions/ceviez/cevaient · çus/çus/çut/çûmes/çûtes/çurent · cevrai/cevras/cevra/cevrons/cevrez/cevront · çoive/çoives/çoive/cevions/ceviez/çoivent · çusse/çusses/çût/çussions/çussiez/çussent · cevrais/cevrais/cevrait/cevrions/cevriez/cevraient · çois/cevons/cevez"},
    {62, "oir · oyant · u/ue/us/ues · ois/ois/oit/oyons/oyez/oient · oyais/oyais/oyait/oyions/oyiez/oyaient · is/is/it/îmes/îtes/irent · errai/erras/erra/errons/errez/erront · oie/oies/oie/oyions/oyiez/oient · isse/isses/ît/issions/issiez/issent · errais/errais/errait/errions/erriez/erraient · ois/oyons/oyez"},
    {63, "oir · oyant · u/ue/us/ues · ois/ois/oit/oyons/oyez/oient · oyais/oyais/oyait/oyions/oyiez/oyaient · is/is/it/îmes/îtes/irent · oirai/oiras/oira/oirons/oirez/oiront · oie/oies/oie/oyions/oyiez/oient · isse/isses/ît/issions/issiez/issent · oirais/oirais/oirait/oirions/oiriez/oiraient · ois/oyons/oyez"},
    {64, "oir · oyant · u/ue/us/ues · ois/ois/oit/oyons/oyez/oient · oyais/oyais/oyait/oyions/oyiez/oyaient · us/us/ut/ûmes/ûtes/urent · oirai/oiras/oira/oirons/oirez/oiront · oie/oies/oie/oyions/oyiez/oient · usse/usses/ût/ussions/ussiez/ussent · oirais/oirais/oirait/oirions/oiriez/oiraient · ois/oyons/oyez"},
    {65, "avoir · achant · u/ue/us/ues · ais/ais/ait/avons/avez/avent · avais/avais/avait/avions/aviez/avaient · us/us/ut/ûmes/ûtes/urent · aurai/auras/aura/aurons/aurez/auront · ache/aches/ache/achions/achiez/achent · usse/usses/ût/ussions/ussiez/ussent · aurais/aurais/aurait/aurions/auriez/auraient · ache/achons/achez"},
    {66, "evoir · evant · û/ue/us/ues · ois/ois/oit/evons/evez/oivent · evais/evais/evait/evions/eviez/evaient · us/us/ut/ûmes/ûtes/urent · evrai/evras/evra/evrons/evrez/evront · oive/oives/oive/evions/eviez/oivent · usse/usses/ût/ussions/ussiez/ussent · evrais/evrais/evrait/evrions/evriez/evraient · ois/evons/evez"},
    {67, "ouvoir · ouvant · u/—/—/— · eux/eux/eut/ouvons/ouvez/euvent · ouvais/ouvais/ouvait/ouvions/ouviez/ouvaient · us/us/ut/ûmes/ûtes/urent · ourrai/ourras/ourra/ourrons/ourrez/ourront · uisse/uisses/uisse/uissions/uissiez/uissent · usse/usses/ût/ussions/ussiez/ussent · ourrais/ourrais/ourrait/ourrions/ourriez/ourraient · —/—/—"},
    {68, "ouvoir · ouvant · û/ue/ûs/ues · eus/eus/eut/ouvons/ouvez/euvent · ouvais/ouvais/ouvait/ouvions/ouviez/ouvaient · us/us/ut/ûmes/ûtes/urent · ouvrai/ouvras/ouvra/ouvrons/ouvrez/ouvront · euve/euves/euve/ouvions/ouviez/euvent · usse/usses/ût/ussions/ussiez/ussent · ouvrais/ouvrais/ouvrait/ouvrions/ouvriez/ouvraient · eus/ouvons/ouvez"},
    {69, "ouvoir · ouvant · u/ue/us/ues · eus/eus/eut/ouvons/ouvez/euvent · ouvais/ouvais/ouvait/ouvions/ouviez/ouvaient · us/us/ut/ûmes/ûtes/urent · ouvrai/ouvras/ouvra/ouvrons/ouvrez/ouvront · euve/euves/euve/ouvions/ouviez/euvent · usse/usses/ût/ussions/ussiez/ussent · ouvrais/ouvrais/ouvrait/ouvrions/ouvriez/ouvraient · eus/ouvons/ouvez"},
    {70, "euvoir · euvant · u/—/—/— · —/—/eut/—/—/— · —/—/euvait/—/—/— · —/—/ut/—/—/— · —/—/euvra/—/—/— · —/—/euve/—/—/— · —/—/ût/—/—/— · —/—/euvrait/—/—/— · —/—/—"},
    {71, "lloir · — · llu/—/—/— · —/—/ut/—/—/— · —/—/llait/—/—/— · —/—/llut/—/—/— · —/—/udra/—/—/— · —/—/ille/—/—/— · —/—/llût/—/—/— · —/—/udrait/—/—/— · —/—/—"},
    {72, "loir · lant · lu/lue/lus/lues · ux/ux/ut/lons/lez/lent · lais/lais/lait/lions/liez/laient · lus/lus/lut/lûmes/lûtes/lurent · udrai/udras/udra/udrons/udrez/udront · ille/illes/ille/lions/liez/illent · lusse/lusses/lût/lussions/lussiez/lussent · udrais/udrais/udrait/udrions/udriez/udraient · ux/lons/lez"},
    {73, "loir · lant · lu/lue/lus/lues · ux/ux/ut/lons/lez/lent · lais/lais/lait/lions/liez/laient · lus/lus/lut/lûmes/lûtes/lurent · udrai/udras/udra/udrons/udrez/udront · le/les/le/lions/liez/lent · lusse/lusses/lût/lussions/lussiez/lussent · udrais/udrais/udrait/udrions/udriez/udraient · ux/lons/lez"},
    {74, "ouloir · oulant · oulu/oulue/oulus/oulues · eux/eux/eut/oulons/oulez/eulent · oulais/oulais/oulait/oulions/ouliez/oulaient · oulus/oulus/oulut/oulûmes/oulûtes/oulurent · oudrai/oudras/oudra/oudrons/oudrez/oudront · euille/euilles/euille/oulions/ouliez/euillent · oulusse/oulusses/oulût/oulussions/oulussiez/oulussent · oudrais/oudrais/oudrait/oudrions/oudriez/oudraient · euille/oulons/euillez"},
    {75, "eoir · eyant · is/ise/is/ises · ieds/ieds/ied/eyons/eyez/eyent · eyais/eyais/eyait/eyions/eyiez/eyaient · is/is/it/îmes/îtes/irent · iérai/iéras/iéra/iérons/iérez/iéront · eye/eyes/eye/eyions/eyiez/eyent · isse/isses/ît/issions/issiez/issent · iérais/iérais/iérait/iérions/iériez/iéraient · ieds/eyons/eyez"},
    {76, "eoir · éant · —/—/—/— · —/—/ied/—/—/iéent · —/—/eyait/—/—/eyaient · —/—/—/—/—/— · —/—/iéra/—/—/iéront · —/—/iée/—/—/iéent · —/—/—/—/—/— · —/—/iérait/—/—/iéraient · —/—/—"},
    {77, "eoir · oyant · is/ise/is/ises · ois/ois/oit/oyons/oyez/oient · oyais/oyais/oyait/oyions/oyiez/oyaient · is/is/it/îmes/îtes/irent · eoirai/eoiras/eoira/eoirons/eoirez/eoiront · oie/oies/oie/oyions/oyiez/oient · isse/isses/ît/issions/issiez/issent · eoirais/eoirais/eoirait/eoirions/eoiriez/eoiraient · ois/oyons/oyez"},
    {78, "oir · — · u/ue/us/ues · ois/ois/oit/—/—/oient · —/—/—/—/—/— · us/us/ut/ûmes/ûtes/urent · oirai/oiras/oira/oirons/oirez/oiront · —/—/—/—/—/— · —/—/ût/—/—/— · oirais/oirais/oirait/oirions/oiriez/oiraient · —/—/—"},
    {79, "oir · — · u/ue/us/ues · ois/ois/oit/oyons/oyez/oient · —/—/—/—/—/— · us/us/ut/ûmes/ûtes/urent · oirai/oiras/oira/oirons/oirez/oiront · oie/oies/oie/oyions/oyiez/oient · usse/usses/ût/ussions/ussiez/ussent · oirais/oirais/oirait/oirions/oiriez/oiraient · —/—/—"},
    {80, "oir · éant · u/ue/us/ues · —/—/oit/—/—/oient · —/—/—/—/—/— · —/—/ut/—/—/urent · —/—/oira/—/—/oiront · —/—/oie/—/—/oient · —/—/ût/—/—/ussent · —/—/oirait/—/—/oiraient · —/—/—"},
    {81, "avoir · ayant · eu/eue/eus/eues · ai/as/a/avons/avez/ont · avais/avais/avait/avions/aviez/avaient · eus/eus/eut/eûmes/eûtes/eurent · aurai/auras/aura/aurons/aurez/auront · aie/aies/ait/ayons/ayez/aient · eusse/eusses/eût/eussions/eussiez/eussent · aurais/aurais/aurait/aurions/auriez/auraient · aie/ayons/ayez"},
};

const int taillesGroupes[] = {1, 1, 4, 6, 6, 6, 6, 6, 6, 6, 3};

// A row that does not have the shape above gives no ending at all, not even
// the infinitive, so that it cannot pass for a defective verb.
FormesVerbe LireLigne(const char* texte)
{
    const QStringList groupes = QString::fromUtf8(texte).split(QChar(0x00B7));
    if (groupes.size() != int(std::size(taillesGroupes)))
        return {};
    FormesVerbe formes;
    int slot = 0;
    for (int g = 0; g < groupes.size(); ++g) {
        const QStringList terminaisons = groupes[g].trimmed().split('/');
        if (terminaisons.size() != taillesGroupes[g])
            return {};
        for (const QString& terminaison : terminaisons) {
            if (terminaison != QChar(0x2014))  // em dash: no such form
                formes[slot] = terminaison;
            ++slot;
        }
    }
    return formes;
}

const std::map<int, FormesVerbe>& Modeles()
{
    static const std::map<int, FormesVerbe> modeles = [] {
        std::map<int, FormesVerbe> table;
        for (const LigneModele& ligne : lignes)
            table[ligne.numero] = LireLigne(ligne.terminaisons);
        return table;
    }();
    return modeles;
}

} // namespace

bool ConjugaisonModeleIr(int modele, FormesVerbe& formes)
{
    const auto trouve = Modeles().find(modele);
    if (trouve == Modeles().end())
        return false;
    formes = trouve->second;
    return true;
}

void ConjugaisonModele42(FormesVerbe& formes) { ConjugaisonModeleIr(42, formes); }
void ConjugaisonModele43(FormesVerbe& formes) { ConjugaisonModeleIr(43, formes); }
void ConjugaisonModele44(FormesVerbe& formes) { ConjugaisonModeleIr(44, formes); }
void ConjugaisonModele45(FormesVerbe& formes) { ConjugaisonModeleIr(45, formes); }
void ConjugaisonModele46(FormesVerbe& formes) { ConjugaisonModeleIr(46, formes); }
void ConjugaisonModele47(FormesVerbe& formes) { ConjugaisonModeleIr(47, formes); }
void ConjugaisonModele49(FormesVerbe& formes) { ConjugaisonModeleIr(49, formes); }
void ConjugaisonModele50(FormesVerbe& formes) { ConjugaisonModeleIr(50, formes); }
void ConjugaisonModele51(FormesVerbe& formes) { ConjugaisonModeleIr(51, formes); }
void ConjugaisonModele52(FormesVerbe& formes) { ConjugaisonModeleIr(52, formes); }
void ConjugaisonModele53(FormesVerbe& formes) { ConjugaisonModeleIr(53, formes); }
void ConjugaisonModele54(FormesVerbe& formes) { ConjugaisonModeleIr(54, formes); }
void ConjugaisonModele55(FormesVerbe& formes) { ConjugaisonModeleIr(55, formes); }
void ConjugaisonModele56(FormesVerbe& formes) { ConjugaisonModeleIr(56, formes); }
void ConjugaisonModele57(FormesVerbe& formes) { ConjugaisonModeleIr(57, formes); }
void ConjugaisonModele58(FormesVerbe& formes) { ConjugaisonModeleIr(58, formes); }
void ConjugaisonModele59(FormesVerbe& formes) { ConjugaisonModeleIr(59, formes); }
void ConjugaisonModele60(FormesVerbe& formes) { ConjugaisonModeleIr(60, formes); }
void ConjugaisonModele61(FormesVerbe& formes) { ConjugaisonModeleIr(61, formes); }
void ConjugaisonModele62(FormesVerbe& formes) { ConjugaisonModeleIr(62, formes); }
void ConjugaisonModele63(FormesVerbe& formes) { ConjugaisonModeleIr(63, formes); }
void ConjugaisonModele64(FormesVerbe& formes) { ConjugaisonModeleIr(64, formes); }
void ConjugaisonModele65(FormesVerbe& formes) { ConjugaisonModeleIr(65, formes); }
void ConjugaisonModele66(FormesVerbe& formes) { ConjugaisonModeleIr(66, formes); }
void ConjugaisonModele67(FormesVerbe& formes) { ConjugaisonModeleIr(67, formes); }
void ConjugaisonModele68(FormesVerbe& formes) { ConjugaisonModeleIr(68, formes); }
void ConjugaisonModele69(FormesVerbe& formes) { ConjugaisonModeleIr(69, formes); }
void ConjugaisonModele70(FormesVerbe& formes) { ConjugaisonModeleIr(70, formes); }
void ConjugaisonModele71(FormesVerbe& formes) { ConjugaisonModeleIr(71, formes); }
void ConjugaisonModele72(FormesVerbe& formes) { ConjugaisonModeleIr(72, formes); }
void ConjugaisonModele73(FormesVerbe& formes) { ConjugaisonModeleIr(73, formes); }
void ConjugaisonModele74(FormesVerbe& formes) { ConjugaisonModeleIr(74, formes); }
void ConjugaisonModele75(FormesVerbe& formes) { ConjugaisonModeleIr(75, formes); }
void ConjugaisonModele76(FormesVerbe& formes) { ConjugaisonModeleIr(76, formes); }
void ConjugaisonModele77(FormesVerbe& formes) { ConjugaisonModeleIr(77, formes); }
void ConjugaisonModele78(FormesVerbe& formes) { ConjugaisonModeleIr(78, formes); }
void ConjugaisonModele79(FormesVerbe& formes) { ConjugaisonModeleIr(79, formes); }
void ConjugaisonModele80(FormesVerbe& formes) { ConjugaisonModeleIr(80, formes); }
void ConjugaisonModele81(FormesVerbe& formes) { ConjugaisonModeleIr(81, formes); }
