/*
 * Holds two parallel tables of 18 pile names, one for the friction-coefficient categories and one
 * for the end-bearing kc groups, with each position naming the same kind of pile in both.
 */
#pragma once
// Names of the pile categories (friction coefficient) and of the kc groups (end bearing),
// in list order; the two lists differ in positions 5, 8, 12 and 15.
constexpr int PILENAMECOUNT = 18;

// Index 0 holds list position 1, so the fifth position is index 4.
inline constexpr const char *PILECATEGORYNAMES[PILENAMECOUNT] = {
    "Plain Bored Piles",
    "Mud Bored Piles",
    "Hollow Auger Bored Piles",
    "Micropiles (grouted under low pressure)",
    "Cast Screwed Piles",
    "Piers",
    "Barrettes",
    "Cased Bored Piles",
    "Driven Cast Piles",
    "Driven Precast Piles",
    "Prestressed Tubular Piles",
    "Jacked Concrete Piles",
    "Driven Metal Piles",
    "Jacked Metal Piles",
    "Driven Grouted Piles",
    "Driven Rammed Piles",
    "High Pressure Grouted Piles",
    "Micropile (grouted under high pressure)",
};

// Both tables are sized by PILENAMECOUNT, so an index that is valid in one is valid in the other.
inline constexpr const char *PILEKCGROUPNAMES[PILENAMECOUNT] = {
    "Plain Bored Piles",
    "Mud Bored Piles",
    "Hollow Auger Bored Piles",
    "Micropiles (grouted under low pressure)",
    "Cast Bored Piles",
    "Piers",
    "Barrettes",
    "Cased Screwed Piles",
    "Driven Cast Piles",
    "Driven Precast Piles",
    "Prestressed Tubular Piles",
    "Jacket Concrete Piles",
    "Driven Metal Piles",
    "Jacked Metal Piles",
    "Driven Grouted Piles (low pressure)",
    "Driven Rammed Piles",
    "High Pressure Grouted Piles",
    "Micropile (grouted under high pressure)",
};
