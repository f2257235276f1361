#include "app/initialisevariables.h"
#include "data/recordsettings.h"
#include "data/setdefaultrecordsettings.h"
#include "data/variables.h"
#include "pile/pileplotranges.h"
#include "plotdata/liquefactionranges.h"
#include "plotdata/mainplotranges.h"
#include "plots/shownnumbers.h"

namespace {

// Static storage is zero when the program starts, and the first call comes before anything
// writes it; clearing it then would only make some 40 MB of untouched pages resident.
bool fresh = true;

// Every value the defaults below do not name starts at zero or blank.
void ClearAll() {
    CPTFILENUM = 0;
    CPTLINEALL.fill(0);
    CPTFILENAME.fill(Name());
    CPTDEPTHALL.fill(0);
    CPTQCALL.fill(0);
    CPTFSALL.fill(0);
    CPTFUALL.fill(0);
    SURFACELEVELALL.fill(0);
    WATERDEPTHALL.fill(0);
    GAMMAWATERALL.fill(0);
    GAMMASOILALL.fill(0);
    ARFALL.fill(0);
    PAPRESSUREALL.fill(0);
    NKTALL.fill(0);
    DRILLOUTDEPTHALL.fill(0);
    AVERAGEOPTIONALL.fill(0);
    PLOTINLEVELALL.fill(0);
    CPTLINE = 0;
    SURFACELEVEL = 0;
    WATERDEPTH = 0;
    GAMMAWATER = 0;
    GAMMASOIL = 0;
    ARF = 0;
    PAPRESSURE = 0;
    NKT = 0;
    DRILLOUTDEPTH = 0;
    AVERAGEOPTION = 0;
    PLOTINLEVEL = 0;
    CPTDEPTH.fill(0);
    CPTQC.fill(0);
    CPTFS.fill(0);
    CPTFU.fill(0);
    CPTQCIN.fill(0);
    CPTFSIN.fill(0);
    CPTFUIN.fill(0);
    CPTQT.fill(0);
    CPTRF.fill(0);
    CPTGM.fill(0);
    CPTSV.fill(0);
    CPTSV0.fill(0);
    CPTWU0.fill(0);
    CPTSVE.fill(0);
    CPTSVE0.fill(0);
    CPTQQT.fill(0);
    CPTFR.fill(0);
    CPTIC.fill(0);
    CPTQTN.fill(0);
    CPTNN.fill(0);
    CPTSBTN.fill(0);
    CPTVS.fill(0);
    CPTGAMMA.fill(0);
    CPTG0.fill(0);
    CPTKS.fill(0);
    CPTBQ.fill(0);
    CPTN60.fill(0);
    CPTPHI.fill(0);
    CPTOCR.fill(0);
    CPTK0.fill(0);
    CPTDR.fill(0);
    CPTSU.fill(0);
    CPTST.fill(0);
    CPTFC.fill(0);
    CPTES.fill(0);
    CPTMS.fill(0);
    CPTPILEKC.fill(0);
    CPTPILEALPHA.fill(0);
    CPTKSSPRING.fill(0);
    CPTPC.fill(0);
    CPTCOHESION.fill(0);
    CPTCV.fill(0);
    CPTRD.fill(0);
    CPTCSR.fill(0);
    CPTCN.fill(0);
    CPTCM.fill(0);
    CPTQC1N.fill(0);
    CPTDQC1N.fill(0);
    CPTQC1NCS.fill(0);
    CPTMSF.fill(0);
    CPTKSIGMA.fill(0);
    CPTCRRE.fill(0);
    CPTCRR.fill(0);
    CPTFOS.fill(0);
    CPTPL.fill(0);
    CPTPLROB.fill(0);
    CPTPLI.fill(0);
    CPTPLIROB.fill(0);
    CPTKC.fill(0);
    CPTQTNCS.fill(0);
    CPTRDROB.fill(0);
    CPTCSRROB.fill(0);
    CPTCRRROB.fill(0);
    CPTFOSROB.fill(0);
    CPTPSI.fill(0);
    CPTPEAKSURATIO.fill(0);
    CPTLIQUEFSURATIO.fill(0);
    CPTLIQUEFSU.fill(0);
    PLOTTYPE.fill(0);
    XDATAMIN.fill(0);
    XDATAMAX.fill(0);
    FIGID = 0;
    USERYC.fill(0);
    NUSERY = 0;
    SINGLEPLOTTYPE = 0;
    SINGLEPLOTCOLOR = 0;
    SINGLEPLOTLINETHK = 0;
    SINGLEPLOTXMIN = 0;
    SINGLEPLOTXMAX = 0;
    SINGLEPLOTBLANKED = 0;
    LIQUEANALYSISMETHOD = 0;
    MAGNITUDE = 0;
    AMAX = 0;
    DEFAULTIC = 0;
    LIQUEANALYSISOPTION = 0;
    FILLHEIGHT = 0;
    FILLGAMMA = 0;
    LIQUECUTDEPTH = 0;
    LIQUEFACTIONPLOTTYPE.fill(0);
    STATICLIQUEFACTIONPLOTTYPE.fill(0);
    XDATALIQUEFACTIONMIN.fill(0);
    XDATALIQUEFACTIONMAX.fill(0);
    XDATASTATICLIQUEFACTIONMIN.fill(0);
    XDATASTATICLIQUEFACTIONMAX.fill(0);
    PILESECTIONTYPE = 0;
    PILESECTIONDATA.fill(0);
    PILECATEGORY = 0;
    PILEKCGROUP = 0;
    DESIGNAPPROACH = 0;
    FACTORSHAFT = 0;
    FACTORBASE = 0;
    FACTORTOTAL = 0;
    PHISHAFT = 0;
    PHIBASE = 0;
    UNSUPPORTEDLENGTH = 0;
    PILEHEADDEPTH = 0;
    PILEMS = 0;
    PILEKE = 0;
    PILEEB = 0;
    PILELENGTH = 0;
    PILEE = 0;
    PILEPLOTTYPE.fill(0);
    XDATAPILEMIN.fill(0);
    XDATAPILEMAX.fill(0);
    CPTQCA.fill(0);
    CPTPILEFS.fill(0);
    CPTPILEFB.fill(0);
    CPTPILETOTALFS.fill(0);
    CPTPILETOTALFB.fill(0);
    CPTPILEFSULS.fill(0);
    CPTPILEFBULS.fill(0);
    CPTPILEULS.fill(0);
    CPTPILEFACTORED.fill(0);
    CPTPILEPARTIAL.fill(0);
    CPTPILEOVERALL.fill(0);
    CPTPILEQA.fill(0);
    CPTPILEQSFACTORED.fill(0);
    CPTPILEQBFACTORED.fill(0);
    PILEVTOP.fill(0);
    PILEVDISP.fill(0);
    PILERUNDIAMETER = 0;
    NCUSTOM = 0;
    CUSTOMDISPLAY = 0;
    CUSTOMTOP.fill(0);
    CUSTOMBOT.fill(0);
    CUSTOMVAL.fill(0);
    CPTCOLOR.fill(0);
    MULTIPLOTLINETHK.fill(0);
    CPTLINETYPE.fill(0);
    CPTPLOTSELECT.fill(0);
    MULTIPLOTID = 0;
    for (int i = 1; i <= LINETYPECAPTION.size(); ++i)
        LINETYPECAPTION(i).clear();
    RECENTFILES.fill(PathName());
    WICKDRAINNUM = 0;
    CONSOLTIMEDATA.fill(0);
    WICKDRAINDATA.fill(0);
    NOWICKDRAINDATA.fill(0);
    QUITFLAG = 0;
    PSCURVETABLESHOWN = 0;
    PROJECTPATH.clear();
    SAVEDPROJECTDIGEST = 0;
    for (int i = 1; i <= CPTLINETXT.size(); ++i)
        CPTLINETXT(i).clear();
    CPTDATAALL.fill(0);
    IMPORTFILEKIND = 0;
    IMPORTFILEPATH.clear();
    IMPORTCOLUMN.fill(0);
    IMPORTQCUNIT = 0;
    IMPORTFSUNIT = 0;
    IMPORTU2UNIT = 0;
    IMPORTSTARTLINE = 0;
    IMPORTERROR = 0;
    IMPORTERRORLINE = 0;
    IMPORTERRORTEXT.clear();
}

// Every settings slot, 101 to 10000 included, and the working copies.
void SetRecordSettingDefaults() {
    for (int k = 1; k <= SURFACELEVELALL.size(); ++k)
        SETDEFAULTRECORDSETTINGS(k);
    for (const RecordSetting &s : RECORDSETTINGS)
        s.setCurrent(s.defaultValue);
}

} // namespace

void INITIALISEVARIABLES() {
    if (!fresh) ClearAll();
    fresh = false;
    PLOTTYPE = {1, 2, 3, 4, 5};
    PILEPLOTTYPE = {1, 44, 45, 46, 51};
    LIQUEFACTIONPLOTTYPE = {1, 42, 43, 56, 55};
    STATICLIQUEFACTIONPLOTTYPE = {30, 29, 11, 58, 59};
    FIGID = 1;
    MAINPLOTTICKS = {};
    PILEPLOTTICKS = {};
    LIQUEFACTIONTICKS = {};
    STATICLIQUEFACTIONTICKS = {};
    SHOWNNUMBERS.clear();
    SINGLEPLOTTYPE = 1;
    IMPORTCOLUMN = {1, 2, 3, 4};
    LINETYPECAPTION(1).set("-----------  Solid Line");
    LINETYPECAPTION(2).set("- - - - - -  Dash Line");
    AMAX = 0.09;
    MAGNITUDE = 7.5;
    DEFAULTIC = 2.6;
    CPTFILENUM = 0;
    SetRecordSettingDefaults();
    PILESECTIONTYPE = 1;
    PILESECTIONDATA = {3.48e7, 0.9, 0.0, 0.0, 0.0, 0.0};
    PILECATEGORY = 1;
    PILEKCGROUP = 1;
    PHISHAFT = 0.5;
    PHIBASE = 0.5;
    FACTORSHAFT = 1.5;
    FACTORBASE = 3.0;
    FACTORTOTAL = 2.0;
    NCUSTOM = 1;
    CUSTOMDISPLAY = 0;
    CUSTOMTOP(1) = 0.0;
    CUSTOMBOT(1) = 1.0;
    SINGLEPLOTCOLOR = 255 * 65536;
    SINGLEPLOTLINETHK = 1;
    DESIGNAPPROACH = 1;
    UNSUPPORTEDLENGTH = 0.0;
    PILEHEADDEPTH = 0.0;
    PILEMS = 0.005;
    PILEKE = 0.5;
    PILEEB = 20000.0;
    PILELENGTH = 10.0;
    PILEE = 3.28e7;
    PSCURVETABLESHOWN = 0;
    LIQUEANALYSISOPTION = 1;
    FILLHEIGHT = 0.0;
    FILLGAMMA = 0.0;
    LIQUECUTDEPTH = 0.0;
    CPTPLOTSELECT.fill(1);
    LIQUEANALYSISMETHOD = 1;
}
