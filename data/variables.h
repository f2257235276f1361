#pragma once
// The global data module: every value of the program lives here for the whole run.
#include "data/fixedarray.h"

#include <cstdint>

constexpr int MAXPOINTS = 10000;
constexpr int MAXRECORDS = 100;

using RealPoints = Array1<double, MAXPOINTS>;
using IntPoints = Array1<int, MAXPOINTS>;
using RealRecords = Array2<double, MAXPOINTS, MAXRECORDS>;
using Name = Text<256>;
// A file-system path: as long as Linux allows one to be.
using PathName = Text<4096>;

// Record store.
extern int CPTFILENUM;
extern Array1<int, MAXRECORDS> CPTLINEALL;
extern Array1<Name, MAXRECORDS> CPTFILENAME;
extern RealRecords CPTDEPTHALL, CPTQCALL, CPTFSALL, CPTFUALL;

// Record settings, one value per record (declared 10000 long, 1..100 used).
extern RealPoints SURFACELEVELALL, WATERDEPTHALL, GAMMAWATERALL, GAMMASOILALL, ARFALL,
    PAPRESSUREALL, NKTALL, DRILLOUTDEPTHALL;
extern IntPoints AVERAGEOPTIONALL, PLOTINLEVELALL;

// Current-record working set.
extern int CPTLINE;
extern double SURFACELEVEL, WATERDEPTH, GAMMAWATER, GAMMASOIL, ARF, PAPRESSURE, NKT, DRILLOUTDEPTH;
extern int AVERAGEOPTION, PLOTINLEVEL;
extern RealPoints CPTDEPTH, CPTQC, CPTFS, CPTFU, CPTQCIN, CPTFSIN, CPTFUIN;

// Engine results: stresses and normalisation.
extern RealPoints CPTQT, CPTRF, CPTGM, CPTSV, CPTSV0, CPTWU0, CPTSVE, CPTSVE0, CPTQQT, CPTFR, CPTIC,
    CPTQTN, CPTNN;
extern IntPoints CPTSBTN;
// Correlations.
extern RealPoints CPTVS, CPTGAMMA, CPTG0, CPTKS, CPTBQ;
extern IntPoints CPTN60;
extern RealPoints CPTPHI, CPTOCR, CPTK0, CPTDR, CPTSU, CPTST, CPTFC, CPTES, CPTMS;
extern RealPoints CPTPILEKC, CPTPILEALPHA, CPTKSSPRING, CPTPC, CPTCOHESION, CPTCV;
// Cyclic liquefaction, first method.
extern RealPoints CPTRD, CPTCSR, CPTCN, CPTCM, CPTQC1N, CPTDQC1N, CPTQC1NCS, CPTMSF, CPTKSIGMA,
    CPTCRRE, CPTCRR, CPTFOS;
// Probability and index.
extern RealPoints CPTPL, CPTPLROB, CPTPLI, CPTPLIROB;
// Cyclic liquefaction, second method.
extern RealPoints CPTKC, CPTQTNCS, CPTRDROB, CPTCSRROB, CPTCRRROB, CPTFOSROB;
// State parameter and flow liquefaction.
extern RealPoints CPTPSI, CPTPEAKSURATIO, CPTLIQUEFSURATIO, CPTLIQUEFSU;

// Main plot state.
extern Array1<int, 5> PLOTTYPE;
extern Array1<double, 5> XDATAMIN, XDATAMAX;
extern int FIGID;
extern RealPoints USERYC;
extern int NUSERY;
extern int SINGLEPLOTTYPE, SINGLEPLOTCOLOR, SINGLEPLOTLINETHK;
extern double SINGLEPLOTXMIN, SINGLEPLOTXMAX;
// 1 while the single plot shows its points down to the drill-out depth blanked (after an
// opening, not after Apply), so that a repaint draws it as it stands.
extern int SINGLEPLOTBLANKED;

// Project liquefaction settings.
extern int LIQUEANALYSISMETHOD;
extern double MAGNITUDE, AMAX, DEFAULTIC;
extern int LIQUEANALYSISOPTION;
extern double FILLHEIGHT, FILLGAMMA, LIQUECUTDEPTH;
extern Array1<int, 5> LIQUEFACTIONPLOTTYPE, STATICLIQUEFACTIONPLOTTYPE;
extern Array1<double, 5> XDATALIQUEFACTIONMIN, XDATALIQUEFACTIONMAX, XDATASTATICLIQUEFACTIONMIN,
    XDATASTATICLIQUEFACTIONMAX;

// Pile tool data.
extern int PILESECTIONTYPE;
extern Array1<double, 6> PILESECTIONDATA;
extern int PILECATEGORY, PILEKCGROUP, DESIGNAPPROACH;
extern double FACTORSHAFT, FACTORBASE, FACTORTOTAL, PHISHAFT, PHIBASE;
extern double UNSUPPORTEDLENGTH, PILEHEADDEPTH, PILEMS, PILEKE, PILEEB, PILELENGTH, PILEE;
extern Array1<int, 5> PILEPLOTTYPE;
extern Array1<double, 5> XDATAPILEMIN, XDATAPILEMAX;
extern RealPoints CPTQCA, CPTPILEFS, CPTPILEFB, CPTPILETOTALFS, CPTPILETOTALFB, CPTPILEFSULS,
    CPTPILEFBULS, CPTPILEULS, CPTPILEFACTORED, CPTPILEPARTIAL, CPTPILEOVERALL, CPTPILEQA,
    CPTPILEQSFACTORED, CPTPILEQBFACTORED;
extern Array1<double, 50> PILEVTOP, PILEVDISP;
// First section dimension (m) of the last capacity run, the diameter of its settlement curve.
extern double PILERUNDIAMETER;

// User comparison segments.
extern int NCUSTOM, CUSTOMDISPLAY;
extern Array1<double, 50> CUSTOMTOP, CUSTOMBOT, CUSTOMVAL;

// Multiple-plot styles, per record position.
extern IntPoints CPTCOLOR, MULTIPLOTLINETHK, CPTLINETYPE, CPTPLOTSELECT;
extern int MULTIPLOTID;
extern Array1<Text<128>, 2> LINETYPECAPTION;

// Recent files.
extern Array1<PathName, 4> RECENTFILES;

// Wick drain results.
extern int WICKDRAINNUM;
extern RealPoints CONSOLTIMEDATA, WICKDRAINDATA, NOWICKDRAINDATA;

// Frame state.
extern int QUITFLAG;
extern int PSCURVETABLESHOWN;
extern PathName PROJECTPATH;
// Digest of the project file as Save would have written it at the last Open or Save.
extern std::uint64_t SAVEDPROJECTDIGEST;

#include "data/inputpara.h"

// Name shared by the save pickers of the result grids and the PLAXIS export.
extern Name EXPORTFILENAME;
