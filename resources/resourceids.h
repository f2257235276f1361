/*
 * Names the integer ids that the templates and the code share, so that a dialog, field, menu,
 * toolbar, image or command is referred to by the same name on both sides. Field ids are not
 * unique across the program: several values recur in different dialogs, and each case is noted
 * where it occurs. IDC_VIEWSINGLE ties each single-parameter view command to a plot code. The same
 * code, added to IDT_TREEROOT, gives that plot's results tree item.
 */
#pragma once
// Resource ids of the program's templates: dialogs, fields, menus, toolbars, bitmaps and
// commands.
// Fields of the record settings panel, one for each per-record setting.
constexpr int IDF_SURFACELEVEL = 1042;
constexpr int IDF_WATERDEPTH = 1044;
constexpr int IDF_GAMMAWATER = 1046;
constexpr int IDF_GAMMASOIL = 1049;
constexpr int IDF_ARF = 1051;
constexpr int IDF_PAPRESSURE = 1053;
constexpr int IDF_NKT = 1156;
constexpr int IDF_DRILLOUTDEPTH = 1194;
// 1119 is also IDF_PILELENGTH of pile options dialog 123, so the same number names different
// fields in the two dialogs.
constexpr int IDF_AVERAGEOPTION = 1119;
constexpr int IDF_PLOTINLEVEL = 1160;

// Dialogs.
constexpr int IDD_LOADCPTFILE = 104;
constexpr int IDD_CPTEDIT = 112;
constexpr int IDD_FILETYPE = 126;
constexpr int IDD_PROJECTPANEL = 132;
constexpr int IDD_RECORDLIST = 137;
constexpr int IDD_RESULTSTREE = 138;
constexpr int IDD_MAINPLOT = 139;
constexpr int IDD_GENERALRESULTS = 141;
constexpr int IDD_RECORDSETTINGS = 142;
constexpr int IDD_ABOUT = 146;
constexpr int IDD_QUICKSTART = 150;
constexpr int IDD_COPYING = 162;

// Fields.
constexpr int IDF_CLOSE = 2;
// Same value as IDF_PILEDIM4 on pile tool page 124.
constexpr int IDF_PROJECTTABS = 1067;
constexpr int IDF_RECORDLIST = 1007;
// The four record buttons take consecutive values, 2001 to 2004.
constexpr int IDF_DISPLAYCPT = 2001;
constexpr int IDF_ADDCPT = 2002;
constexpr int IDF_REMOVECPT = 2003;
constexpr int IDF_EDITCPT = 2004;
constexpr int IDF_RESULTSTREE = 1151;
constexpr int IDF_PLOTSINGLE = 1152;
constexpr int IDF_MAINPLOT = 1030;
constexpr int IDF_GENERALGRID = 1004;
// Plot layout dialog 109.
constexpr int IDD_PLOTLAYOUT = 109;
constexpr int IDF_LAYOUTLIST = 1031;
// IDF_LAYOUTMIN and IDF_LAYOUTMAX, 1032 and 1033, are also IDF_PILELAYOUTMIN and IDF_PILELAYOUTMAX
// of pile layout dialog 122; the list, reset, apply and OK ids differ between the two dialogs.
constexpr int IDF_LAYOUTMIN = 1032;
constexpr int IDF_LAYOUTMAX = 1033;
constexpr int IDF_LAYOUTOK = 1034;
constexpr int IDF_LAYOUTRESET = 1035;
constexpr int IDF_LAYOUTAPPLY = 1037;
constexpr int IDF_QUICKLOGO = 1195;
constexpr int IDF_QUICKIMPORT = 1196;
constexpr int IDF_QUICKOPEN = 1197;
constexpr int IDF_ABOUTLOGO = 2009;
constexpr int IDF_ABOUTVERSION = 1234;
constexpr int IDF_ABOUTTEXT = 1235;
constexpr int IDF_ABOUTOK = 1242;
constexpr int IDF_COPYINGTEXT = 1243;
// Import: file type dialog 126 and preview dialog 104.
constexpr int IDF_FILETYPEGROUP = 1012;
// The five file-type fields run 1135 to 1139 in the order of these lines, and the next and cancel
// buttons follow at 1140 and 1141.
constexpr int IDF_FILETYPETXT = 1135;
constexpr int IDF_FILETYPEDAT = 1136;
constexpr int IDF_FILETYPEGEF = 1137;
constexpr int IDF_FILETYPECSV = 1138;
constexpr int IDF_FILETYPECOR = 1139;
constexpr int IDF_FILETYPENEXT = 1140;
constexpr int IDF_FILETYPECANCEL = 1141;
constexpr int IDF_PREVIEWGRID = 1002;
// Depth, qc, fs and u2 each have a column field and a unit field one apart: 1013/1014, 1017/1018,
// 1020/1021 and 1023/1024.
constexpr int IDF_DEPTHCOLUMN = 1013;
constexpr int IDF_DEPTHUNIT = 1014;
constexpr int IDF_QCCOLUMN = 1017;
constexpr int IDF_QCUNIT = 1018;
constexpr int IDF_FSCOLUMN = 1020;
constexpr int IDF_FSUNIT = 1021;
constexpr int IDF_U2COLUMN = 1023;
constexpr int IDF_U2UNIT = 1024;
constexpr int IDF_STARTLINE = 1027;
constexpr int IDF_LINECOUNT = 1029;
// 1010 and 1011 also appear in IDF_SBTNLEGENDTEXT, as the zone 3 and zone 4 texts of the SBTn
// chart legend.
constexpr int IDF_IMPORT = 1010;
constexpr int IDF_IMPORTCANCEL = 1011;
// Record settings panel 142; the setting fields are named beside the settings table.
constexpr int IDF_APPLYSETTINGS = 1060;
// Point editor 112.
constexpr int IDF_EDITGRID = 1038;
constexpr int IDF_EDITNAMELABEL = 1039;
constexpr int IDF_EDITNAME = 1153;

// Dialogs and fields of the tool and plot windows that the frame routes to.
constexpr int IDD_SBTNCHART = 115;
constexpr int IDD_SINGLEPLOT = 116;
constexpr int IDD_PILETOOL = 124;
constexpr int IDD_CYCLICTOOL = 125;
constexpr int IDD_FLOWTOOL = 143;
constexpr int IDD_PSCURVE = 144;
constexpr int IDD_WICKDRAIN = 148;
constexpr int IDD_MULTIPLOT = 152;
// Graphics field of chart window 115, which LOADSBTNPLOT selects with IGrSelect before
// PLOTCPTSBTNDATA draws into it.
constexpr int IDF_SBTNCHART = 1069;
constexpr int IDF_SINGLEPLOT = 1085;
constexpr int IDF_SINGLECOPY = 1149;
// Single-parameter plot window 116.
constexpr int IDF_SINGLEGRID = 1086;
// Same value, 1012, as IDF_FILETYPEGROUP of file type dialog 126.
constexpr int IDF_SINGLEGROUP = 1012;
constexpr int IDF_SINGLECOLOUR = 1065;
constexpr int IDF_SINGLECOLOURPICK = 1089;
constexpr int IDF_SINGLETHICKNESS = 1066;
constexpr int IDF_SINGLEMIN = 1087;
constexpr int IDF_SINGLEMAX = 1088;
constexpr int IDF_SINGLEAPPLY = 1084;
constexpr int IDF_SINGLEOK = 1090;
// 1091 is also IDF_MULTICUSTOMERDATA of multiple-record window 152, so either name yields the same
// number.
constexpr int IDF_CUSTOMERDATA = 1091;
constexpr int IDF_SINGLEEXPORT = 1150;
// User comparison segments dialog 117.
constexpr int IDD_CUSTOMDATA = 117;
constexpr int IDF_CUSTOMGRID = 1092;
constexpr int IDF_CUSTOMCOUNT = 1093;
constexpr int IDF_CUSTOMDISPLAY = 1094;
constexpr int IDF_CUSTOMAPPLY = 1147;
constexpr int IDF_CUSTOMOK = 1148;
constexpr int IDF_PILEPLOT = 1068;
// 1120 is also IDF_PILEMODULUS of pile options dialog 123.
constexpr int IDF_CYCLICPLOT = 1120;
constexpr int IDF_FLOWPLOT = 1154;
constexpr int IDF_PSCURVEPLOT = 1181;
constexpr int IDF_PSCOPY = 1182;
constexpr int IDF_PSPRINT = 1183;
constexpr int IDF_WICKDRAINPLOT = 1155;
constexpr int IDF_MULTIPLOT = 1175;
// Multiple-record plot window 152.
constexpr int IDF_MULTIPARAMETER = 1177;
constexpr int IDF_MULTIGRID = 1176;
constexpr int IDF_MULTIRECORD = 1185;
constexpr int IDF_MULTISWATCH = 1187;
constexpr int IDF_MULTICOLOUR = 1190;
constexpr int IDF_MULTITHICKNESS = 1189;
constexpr int IDF_MULTILINETYPE = 1191;
constexpr int IDF_MULTIMIN = 1180;
constexpr int IDF_MULTIMAX = 1184;
constexpr int IDF_MULTICUSTOMERDATA = 1091;
constexpr int IDF_MULTISELECTALL = 1192;
constexpr int IDF_MULTISELECTNONE = 1193;
constexpr int IDF_MULTIAPPLY = 1178;
constexpr int IDF_MULTIOK = 1179;
// Wick drain tool page 148 and its results table 149.
constexpr int IDD_WICKDRAINTABLE = 149;
// The wick drain fields run 1162 to 1174 without gaps, with the table grid at 1173 among them.
constexpr int IDF_WICKWIDTH = 1162;
constexpr int IDF_WICKTHICKNESS = 1163;
constexpr int IDF_WICKSPACING = 1164;
constexpr int IDF_LAYERTHICKNESS = 1165;
constexpr int IDF_WICKCV = 1166;
constexpr int IDF_WICKCH = 1167;
constexpr int IDF_WICKDW = 1168;
constexpr int IDF_WICKDE = 1169;
constexpr int IDF_WICKPATTERN = 1170;
constexpr int IDF_WICKDRAINAGE = 1171;
constexpr int IDF_WICKCALCULATE = 1172;
constexpr int IDF_WICKTABLEGRID = 1173;
constexpr int IDF_WICKMAXTIME = 1174;
// Legend of the SBTn chart, zones 1 to 9: texts and colour swatches.
constexpr int IDF_SBTNLEGEND = 1016;
// Entry k is the text of zone k + 1, matching the k = 0 to 8 zone loops of PLOTCPTSBTNDATA; zone
// 5, for example, is [4] = 1015. The values are not consecutive.
constexpr int IDF_SBTNLEGENDTEXT[9] = {1008, 1009, 1010, 1011, 1015, 1019, 1022, 1025, 1026};
// Indexed the same way, but zone 2 is 1083 while zones 3 to 9 run 1076 to 1082, so a swatch id
// cannot be computed from its zone number.
constexpr int IDF_SBTNLEGENDSWATCH[9] = {1074, 1083, 1076, 1077, 1078, 1079, 1080, 1081, 1082};
// Pile tool page 124: section group, category and kc-group lists, buttons.
constexpr int IDF_PILESECTIONTYPE = 1308;
constexpr int IDF_PILESKETCH = 1453;
// Each dimension field has a label field of its own, IDF_PILEDIMLABEL1 to IDF_PILEDIMLABEL4 in the
// same order.
constexpr int IDF_PILEDIM1 = 1061;
constexpr int IDF_PILEDIM2 = 1063;
constexpr int IDF_PILEDIM3 = 1064;
constexpr int IDF_PILEDIM4 = 1067;
constexpr int IDF_PILEDIMLABEL1 = 1355;
constexpr int IDF_PILEDIMLABEL2 = 1363;
constexpr int IDF_PILEDIMLABEL3 = 1383;
constexpr int IDF_PILEDIMLABEL4 = 1386;
constexpr int IDF_PILECATEGORY = 1071;
constexpr int IDF_PILEKCGROUP = 1073;
constexpr int IDF_PILECALCULATE = 1075;
constexpr int IDF_PILETABLE = 1105;
// Pile plot layout dialog 122.
constexpr int IDD_PILELAYOUT = 122;
constexpr int IDF_PILELAYOUTLIST = 1109;
constexpr int IDF_PILELAYOUTMIN = 1032;
constexpr int IDF_PILELAYOUTMAX = 1033;
constexpr int IDF_PILELAYOUTRESET = 1110;
constexpr int IDF_PILELAYOUTAPPLY = 1107;
constexpr int IDF_PILELAYOUTOK = 1108;
// Pile results table 120.
constexpr int IDD_PILERESULTS = 120;
constexpr int IDF_PILERESULTSGRID = 1104;
// Pile options dialog 123.
constexpr int IDD_PILEOPTION = 123;
constexpr int IDF_DESIGNAPPROACH = 1118;
constexpr int IDF_FACTORSHAFT = 1111;
constexpr int IDF_FACTORBASE = 1112;
constexpr int IDF_FACTORTOTAL = 1113;
constexpr int IDF_FACTORTOTALLABEL = 1142;
constexpr int IDF_UNSUPPORTEDLENGTH = 1114;
constexpr int IDF_PILEHEADDEPTH = 1161;
constexpr int IDF_PILEMS = 1115;
constexpr int IDF_PILEKE = 1116;
constexpr int IDF_PILEEB = 1117;
constexpr int IDF_PILELENGTH = 1119;
constexpr int IDF_PILEMODULUS = 1120;
constexpr int IDF_PILEOPTIONAPPLY = 1134;
constexpr int IDF_PILEOPTIONOK = 1133;
// Load-settlement dialog 144: results toggle and table beside the chart.
constexpr int IDF_PSTOGGLE = 1186;
constexpr int IDF_PSGRID = 1369;

// Cyclic liquefaction tool page 125 and its results table 111.
constexpr int IDD_CYCLICRESULTS = 111;
constexpr int IDF_CYCLICGRID = 1036;
constexpr int IDF_LIQMETHOD = 1121;
constexpr int IDF_LIQCALCULATE = 1122;
constexpr int IDF_LIQTABLE = 1123;
constexpr int IDF_LIQMAGNITUDE = 1124;
constexpr int IDF_LIQAMAX = 1057;
constexpr int IDF_LIQDEFAULTIC = 1125;
// The three site options take consecutive values, 1128 to 1130.
constexpr int IDF_LIQFLATGROUND = 1128;
constexpr int IDF_LIQEMBANKMENT = 1129;
constexpr int IDF_LIQEXCAVATION = 1130;
// Each site input has a label field: fill height 1143 with 1146, fill gamma 1144 with 1131, and
// cut depth 1145 with 1132; only the labels run in a row.
constexpr int IDF_LIQFILLHEIGHTLABEL = 1143;
constexpr int IDF_LIQFILLHEIGHT = 1146;
constexpr int IDF_LIQFILLGAMMALABEL = 1144;
constexpr int IDF_LIQFILLGAMMA = 1131;
constexpr int IDF_LIQCUTDEPTHLABEL = 1145;
constexpr int IDF_LIQCUTDEPTH = 1132;
// Flow liquefaction tool page 143 and its results table 147.
constexpr int IDD_FLOWRESULTS = 147;
constexpr int IDF_FLOWGRID = 1159;
constexpr int IDF_FLOWPLOTRESULTS = 1157;
constexpr int IDF_FLOWTABLEBUTTON = 1158;

// Results tree items: the root, then root + single-plot code.
constexpr int IDT_TREEROOT = 10001;
// Equals the highest plot code in IDC_VIEWSINGLE, 33 for IDC_SINGLECV, so tree items reach
// IDT_TREEROOT + 33 = 10034; IDC_SINGLESBTN's code 14, for example, gives item 10015.
constexpr int TREEITEMCOUNT = 33;

// Menus and pop-up menus.
constexpr int IDM_WORKING = 30001;
constexpr int IDM_POPUPMAINPLOT = 30002;
constexpr int IDM_START = 30003;
constexpr int IDM_PILETOOL = 30004;
constexpr int IDM_CYCLICTOOL = 30005;
constexpr int IDM_POPUPPILE = 30006;
constexpr int IDM_POPUPSINGLE = 30007;
constexpr int IDM_POPUPCYCLIC = 30009;
// IDM_POPUPFLOW to IDM_POPUPSBTN, 30010 to 30014, are built by resources/menu30010.cpp to
// menu30014.cpp, whose file names carry the ids.
constexpr int IDM_POPUPFLOW = 30010;
constexpr int IDM_FLOWTOOL = 30011;
constexpr int IDM_POPUPWICKDRAIN = 30012;
constexpr int IDM_POPUPMULTIPLE = 30013;
constexpr int IDM_POPUPSBTN = 30014;

// Toolbars.
constexpr int IDTB_PROJECT = 30101;
// IDTB_PROJECT, IDTB_PILETOOL and IDTB_CYCLICTOOL are built by resources/toolbar30101.cpp,
// toolbar30103.cpp and toolbar30104.cpp.
constexpr int IDTB_PILETOOL = 30103;
constexpr int IDTB_CYCLICTOOL = 30104;

// Bitmaps.
constexpr int IDB_LOGO = 2007;
// Title-bar icon of the pile plot layout dialog.
constexpr int IDI_PILELAYOUT = 2006;

// Commands.
constexpr int IDC_FIRST = 40002;
// IDC_FIRST has the value of IDC_OPEN, and IDC_LAST has that of IDC_TBHELP.
constexpr int IDC_LAST = 40121;
constexpr int IDC_OPEN = 40002;
constexpr int IDC_SAVE = 40003;
constexpr int IDC_SAVEAS = 40004;
constexpr int IDC_EXIT = 40006;
constexpr int IDC_STARTEXIT = 40008;
constexpr int IDC_NEW = 40010;
// A command, not field IDF_EDITCPT (2004); the project toolbar's Edit CPT button sends
// IDC_TBEDITCPT, which is a separate value.
constexpr int IDC_EDITCPT = 40011;
constexpr int IDC_IMPORT = 40012;
constexpr int IDC_ADDCPT = 40013;
constexpr int IDC_COPYCYCLIC = 40014;
constexpr int IDC_VIEWSBTN = 40015;
// View commands of the single-parameter plot, one per parameter.
constexpr int IDC_SINGLEQC = 40028;
constexpr int IDC_SINGLEFS = 40033;
constexpr int IDC_SINGLEU2 = 40034;
constexpr int IDC_SINGLEQT = 40035;
constexpr int IDC_SINGLERF = 40036;
constexpr int IDC_SINGLEFR = 40041;
constexpr int IDC_SINGLEBQ = 40085;
constexpr int IDC_SINGLEQT1 = 40037;
constexpr int IDC_SINGLEQTN = 40038;
constexpr int IDC_SINGLEN = 40039;
constexpr int IDC_SINGLEIC = 40040;
constexpr int IDC_SINGLESBTN = 40056;
constexpr int IDC_SINGLECOHESION = 40084;
constexpr int IDC_SINGLESU = 40029;
constexpr int IDC_SINGLEPHI = 40042;
constexpr int IDC_SINGLEN60 = 40043;
constexpr int IDC_SINGLEDR = 40045;
constexpr int IDC_SINGLEES = 40030;
constexpr int IDC_SINGLEM = 40047;
constexpr int IDC_SINGLEG0 = 40049;
constexpr int IDC_SINGLEKS = 40089;
constexpr int IDC_SINGLEK0 = 40050;
constexpr int IDC_SINGLEFINES = 40051;
constexpr int IDC_SINGLEPERMEABILITY = 40052;
constexpr int IDC_SINGLEOCR = 40053;
constexpr int IDC_SINGLEVS = 40054;
constexpr int IDC_SINGLEUNITWEIGHT = 40055;
constexpr int IDC_SINGLEPC = 40086;
constexpr int IDC_SINGLECV = 40087;
// Each with the single-plot code it opens.
struct ViewCommand {
    // An IDC_SINGLE* view command.
    int command;
    // The plot code it opens, between 1 and 33 in IDC_VIEWSINGLE; IDT_TREEROOT + code is the
    // results tree item of that plot.
    int code;
};
// 29 entries, one per IDC_SINGLE* command; no code is used twice, and none of the entries uses 6,
// 7, 8 or 25. The table follows neither command nor code order, so an entry is found by searching
// rather than by indexing: IDC_SINGLEBQ, 40085, opens code 30.
constexpr ViewCommand IDC_VIEWSINGLE[] = {
    {IDC_SINGLEQC, 1},        {IDC_SINGLEFS, 2},     {IDC_SINGLEU2, 3},
    {IDC_SINGLEQT, 4},        {IDC_SINGLERF, 5},     {IDC_SINGLEFR, 10},
    {IDC_SINGLEBQ, 30},       {IDC_SINGLEQT1, 9},    {IDC_SINGLEQTN, 12},
    {IDC_SINGLEN, 13},        {IDC_SINGLEIC, 11},    {IDC_SINGLESBTN, 14},
    {IDC_SINGLECOHESION, 32}, {IDC_SINGLESU, 24},    {IDC_SINGLEPHI, 20},
    {IDC_SINGLEN60, 16},      {IDC_SINGLEDR, 23},    {IDC_SINGLEES, 27},
    {IDC_SINGLEM, 28},        {IDC_SINGLEG0, 18},    {IDC_SINGLEKS, 29},
    {IDC_SINGLEK0, 22},       {IDC_SINGLEFINES, 26}, {IDC_SINGLEPERMEABILITY, 19},
    {IDC_SINGLEOCR, 21},      {IDC_SINGLEVS, 15},    {IDC_SINGLEUNITWEIGHT, 17},
    {IDC_SINGLEPC, 31},       {IDC_SINGLECV, 33}};
constexpr int IDC_REMOVECPT = 40016;
constexpr int IDC_EXPORTGRID = 40017;
constexpr int IDC_FLOWTOOL = 40018;
constexpr int IDC_CYCLICTOOL = 40020;
constexpr int IDC_PILETOOL = 40021;
constexpr int IDC_MANUAL = 40023;
constexpr int IDC_ABOUT = 40024;
// The four recent-file commands are unevenly spaced, 40032, 40044, 40048 and 40058, so each must
// be named rather than computed from IDC_RECENT1.
constexpr int IDC_RECENT1 = 40032;
constexpr int IDC_RECENT2 = 40044;
constexpr int IDC_RECENT3 = 40048;
constexpr int IDC_RECENT4 = 40058;
constexpr int IDC_PLAXIS = 40046;
constexpr int IDC_COPYMAINPLOT = 40057;
constexpr int IDC_POPUPSINGLE = 40059;
constexpr int IDC_STARTOPEN = 40061;
constexpr int IDC_STARTIMPORT = 40062;
// Sent by the Copy item of pop-up menu IDM_POPUPFLOW.
constexpr int IDC_COPYFLOW = 40063;
constexpr int IDC_POPUPADDCPT = 40064;
constexpr int IDC_EXPORTDXF = 40065;
constexpr int IDC_PILEOPTION = 40067;
constexpr int IDC_PILETABLE = 40069;
constexpr int IDC_CYCLICTABLE = 40071;
constexpr int IDC_CYCLICOPTION = 40073;
constexpr int IDC_COPYPILE = 40074;
constexpr int IDC_COPYSINGLE = 40075;
constexpr int IDC_CYCLICCSV = 40076;
constexpr int IDC_PILECSV = 40077;
// IDC_FLOWTABLE and IDC_FLOWCSV are the two items of menu IDM_FLOWTOOL.
constexpr int IDC_FLOWTABLE = 40082;
constexpr int IDC_FLOWCSV = 40083;
constexpr int IDC_WICKDRAINTOOL = 40088;
// IDC_COPYWICKDRAIN and IDC_WICKDRAINTABLE are the items of pop-up menu IDM_POPUPWICKDRAIN.
constexpr int IDC_COPYWICKDRAIN = 40090;
constexpr int IDC_WICKDRAINTABLE = 40091;
constexpr int IDC_MULTIPLEPLOT = 40092;
// Copy item of IDM_POPUPMULTIPLE; IDC_COPYSBTN below is the Copy item of IDM_POPUPSBTN.
constexpr int IDC_COPYMULTIPLE = 40093;
constexpr int IDC_COPYSBTN = 40094;
constexpr int IDC_STARTABOUT = 40096;
// Each IDC_TB* command here is a button of one of the three toolbars: the cyclic toolbar uses
// IDC_TBCYCLIC3, IDC_TBCYCLICTABLE and IDC_TBCYCLIC1, and the pile toolbar uses IDC_TBPILEOPTION,
// IDC_TBPILETABLE, IDC_TBSETTLEMENT and IDC_TBRUNPILE.
constexpr int IDC_TBCYCLICTABLE = 40102;
constexpr int IDC_TBPILETABLE = 40104;
constexpr int IDC_TBDELETECPT = 40105;
constexpr int IDC_TBRUNPILE = 40107;
constexpr int IDC_TBADDCPT = 40110;
constexpr int IDC_TBOPEN = 40113;
constexpr int IDC_TBEDITCPT = 40114;
constexpr int IDC_TBCYCLIC1 = 40115;
constexpr int IDC_TBPILEOPTION = 40116;
constexpr int IDC_TBSETTLEMENT = 40117;
constexpr int IDC_TBNEW = 40118;
constexpr int IDC_TBSAVE = 40119;
constexpr int IDC_TBSAVEAS = 40120;
constexpr int IDC_TBHELP = 40121;
constexpr int IDC_TBCYCLIC3 = 40123;
