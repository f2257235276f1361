#pragma once
// Stores the clay-over-sand sounding of the fixtures folder as record k; its settings stay as
// they are (the start-up defaults in the tests). Returns its point count.
int StoreFixtureRecord(int k);
