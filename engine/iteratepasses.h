#pragma once
// The frame of the engine's damped iterations, a pass at a time over all points, so that no
// point waits on the one before: live holds the caller's indices of its points, and
// pass(index) works one pass of that point and tells whether it is still moving. A point
// leaves when it settles; none runs more than 19 passes.
template <typename Pass> void ITERATEPASSES(int *live, int count, Pass pass) {
    for (int k = 1; k < 20 && count > 0; ++k) {
        int kept = 0;
        for (int j = 0; j < count; ++j)
            if (pass(live[j])) live[kept++] = live[j];
        count = kept;
    }
}
