/*
 * Sets default dimensions for section types 1 to 6, writing only values 2 to 5 of PILESECTIONDATA;
 * value 1 and any other type are left unchanged.
 */
#include "pile/pilesectiondefaults.h"
#include "data/variables.h"

void PILESECTIONDEFAULTS(int TYPE) {
    switch (TYPE) {
    case 1:
        PILESECTIONDATA(2) = 0.9;
        return;
    case 2:
        PILESECTIONDATA(2) = 0.4;
        PILESECTIONDATA(3) = 0.4;
        return;
    case 3:
        PILESECTIONDATA(2) = 0.4;
        return;
    case 4:
        PILESECTIONDATA(2) = 0.4;
        PILESECTIONDATA(3) = 0.4;
        PILESECTIONDATA(4) = 0.04;
        PILESECTIONDATA(5) = 0.04;
        return;
    case 5:
        PILESECTIONDATA(2) = 0.9;
        PILESECTIONDATA(3) = 0.04;
        return;
    case 6:
        PILESECTIONDATA(2) = 0.9;
        PILESECTIONDATA(3) = 0.9;
        return;
    default:
        return;
    }
}
