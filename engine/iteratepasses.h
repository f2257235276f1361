#pragma once
// The frame of the engine's damped iterations, a pass at a time over all points, so that no
// point waits on the one before: live holds the caller's indices of its points. prepare(live,
// count) works out at once, as arrays, what the pass needs of every live point (the vector
// maths); settle(j, index) then finishes the pass of the j-th live point and tells whether it
// is still moving. A point leaves when it settles; none runs more than 19 passes.
template <typename Prepare, typename Settle>
void ITERATEPASSES(int *live, int count, Prepare prepare, Settle settle) {
    for (int k = 1; k < 20 && count > 0; ++k) {
        prepare(live, count);
        int kept = 0;
        for (int j = 0; j < count; ++j)
            if (settle(j, live[j])) live[kept++] = live[j];
        count = kept;
    }
}
