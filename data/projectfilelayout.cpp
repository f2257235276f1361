/*
 * Lists the project-wide settings that the project file holds: a label, a number, a pointer to the
 * global the setting fills, and two further numbers. Each row points to either a double or an int,
 * never both.
 */
#include "data/projectfilelayout.h"

// The second field grows by 4 after each int row and by 8 after each double row, as in 320, 324,
// 332 and 364, 372, 376, so a new row has to continue that sequence. The int rows carry 1 and 3 in
// the last two fields, where the double rows carry 0 and 0.
const ProjectSetting PROJECTSETTINGS[PROJECTSETTINGCOUNT] = {
    {"ground condition", 320, nullptr, &LIQUEANALYSISOPTION, 1, 3},
    {"earthquake magnitude", 324, &MAGNITUDE, nullptr, 0, 0},
    {"peak ground acceleration", 332, &AMAX, nullptr, 0, 0},
    {"Ic cut-off", 340, &DEFAULTIC, nullptr, 0, 0},
    {"fill height", 348, &FILLHEIGHT, nullptr, 0, 0},
    {"fill unit weight", 356, &FILLGAMMA, nullptr, 0, 0},
    {"excavation depth", 364, &LIQUECUTDEPTH, nullptr, 0, 0},
    {"pile design approach", 372, nullptr, &DESIGNAPPROACH, 1, 3},
    {"factor on shaft resistance", 376, &FACTORSHAFT, nullptr, 0, 0},
    {"factor on base resistance", 384, &FACTORBASE, nullptr, 0, 0},
    {"factor on total resistance", 392, &FACTORTOTAL, nullptr, 0, 0},
    {"limit-state factor on shaft resistance", 400, &PHISHAFT, nullptr, 0, 0},
    {"limit-state factor on base resistance", 408, &PHIBASE, nullptr, 0, 0},
    {"unsupported pile length", 416, &UNSUPPORTEDLENGTH, nullptr, 0, 0},
    {"flexibility factor Ms", 424, &PILEMS, nullptr, 0, 0},
    {"effective length coefficient Ke", 432, &PILEKE, nullptr, 0, 0},
    {"soil stiffness at the pile base", 440, &PILEEB, nullptr, 0, 0},
    {"pile length", 448, &PILELENGTH, nullptr, 0, 0},
    {"pile elastic modulus", 456, &PILEE, nullptr, 0, 0},
    {"pile head depth", 464, &PILEHEADDEPTH, nullptr, 0, 0},
};
