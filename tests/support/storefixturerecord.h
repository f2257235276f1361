#pragma once
// Stores the clay-over-sand sounding of the fixtures folder as record k with the default
// record settings; returns its point count.
int StoreFixtureRecord(int k);
