// The world-wide sums that a nation's year reads for every region it walks (the forest of the
// world, the bonuses of each nation's settled regions) are added up once when the walk begins
// and then kept. Within the walk only the region in hand changes: the others' share stays as it
// was, and the region in hand is read afresh at every call. Outside a walk, or once the world
// has grown within one, BONUSYCIV and PLUCASWIATA add up the whole world as before.
#pragma once
#include "console/types.h"

class WalkSums {
public:
    WalkSums();   // adds up the sums over the world as it stands
    ~WalkSums();  // the sums are dropped: later calls add up the world again
    WalkSums(const WalkSums&) = delete;
    WalkSums& operator=(const WalkSums&) = delete;

    void enter(WORD c);  // region c is in hand from now on: its share is read live
    void leave();        // ... and no longer: its share as it now stands joins the others

private:
    bool owner_;  // a walk inside a walk keeps nothing, and the outer one drops its sums
};
