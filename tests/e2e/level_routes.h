#pragma once
#include <ostream>

#include "tests/e2e/e2e_game.h"

namespace e2e {

// Level 1: past the knife to the west door, wait there (still, so unheard) while the guard walks
// its lane away east, then cross behind it and go up the west side into the exit.
inline const char* const kLevelOneRoute = ">-3,6.5 >-7,10.5 L1.5 >-7,20 >-5,28.5";

// Winning routes by level: each starts at the first touch of the level's main screen and wins with
// its seed and character level, which fix the weapons the weapon points draw.
struct LevelRoute {
    int level;
    uint64_t seed;
    int agentLevel;
    const char* route;
};

inline void PrintTo(const LevelRoute& r, std::ostream* os) {
    *os << "level " << r.level;
}

// Each route waits where it is safe (still, hidden or out of earshot) for the gap the guards leave.
inline const LevelRoute kLevelRoutes[] = {
    {1, 1, 1, kLevelOneRoute},
    // Into the crate by the west door while both guards are far; knife the first guard as it turns
    // east there and hide again; cross to the crate by the second guard's turn while it is east and
    // knife it likewise; then the crate inside the north door, the third guard from behind, the exit.
    {2, 1, 1,
     ">-4,5 >-5,5.5 L0.9 >-6.5,11.4 L6.4 >-4,13 L0.3 >-6.5,11.3 L5.1 >-7,16.7 L5.4 >-3.5,17.5 L0.5 "
     ">5,18.5 >6.3,21.7 L3.2 >4,24.5 L0.5 >-5.5,26 >-5.5,28.5"},
    // Along the camouflage wall past the watcher, wait on its far end until the patroller walks east.
    {3, 1, 1, ">-3,4 >-6.5,6 >-6.6,10.2 @340:1.0 L1.2 >-5,28.5"},
    // Knife the first guard from the crate at its lane's west end; wait behind the wall west of the
    // north door, beyond the second guard's hearing, until it walks the loop's far side, then hide in
    // the crate by its corner and knife it as it walks west; free the three hostages and lead them out.
    {4, 1, 1,
     ">3.5,4.5 >0,9 L3.3 >-1,10.5 >-7,14.5 L5.9 >-4.5,15 L0.5 >3,18 L0.8 >5,22.5 >3,27 L5.5 >-1,25.5 "
     "L0.5 >7.1,29.8 L0.1 >6,23 >7.1,20 L0.1 >1,12 >0,9 >-7.1,8 L0.1 >0,9 >1,12 >5.5,21 >4,24 >-5.5,27 "
     ">-5.5,30.5"},
    // Up the east wall past the back-to-back sentries' fans for the key, back through the first room,
    // up the west wall and along the lock room's south wall, out of the third sentry's fan, to the lock.
    {5, 1, 1,
     ">5,4.5 >7.3,9 >7.3,11 >8.4,12 >8.4,21 L0.1 >8.4,12 >7.3,11 >7.3,9 >5,4.5 >-5,4.5 >-7.8,9 >-7.8,11 "
     ">-8.4,12 >-8.4,21 >-7.4,22.6 >-6,22.6 >4.5,22.6 >5,27.6 >5,30.5"},
    // Crawl under the camera and knife the first guard from the corridor's mouth as it walks east; knife
    // the second from the crate south of its lane as it walks west; wait out a lap in the crate south of
    // the loop, knife its guard turning north, then hide by the last lane's east end until it turns west.
    {6, 1, 1,
     ">5,3 >0,3.5 >0,14.3 L3.3 >1.6,15.4 L0.3 >-3.5,16.5 L5.5 >-3.8,18 L1 >0.5,15 >5,20.5 L15.7 >6.5,23.5 "
     "L2.6 >4.4,29.9 L3.3 >-1,28.8 L1.5 >-5.5,27 >-5.5,30.5"},
    // Knife the hall guard from behind as it walks north; wait behind the wall south of the north-east
    // door until the room's guard has turned its back, step into the doorway and knife it; then free
    // the four hostages (north-east, north-west, south-west, south-east) past the door switch and out.
    {7, 1, 1,
     ">0.5,7 >0.2,9 L1 >2.5,14 >3.3,22 >3.45,24.85 L4.65 N0.08 L1 >3,26 >5,26 >8.3,22.3 L0.1 >5,26 >3,26 "
     ">-3,24 >-5,24 >-7.8,25 L0.1 >-5,24 >-2,22 >-2,13 >-5,12 >-7.8,12.5 L0.1 >-5,12 >-2,11 >-2,5.5 L0.1 "
     ">0,8 >3,10.5 >5,10.5 >7.8,13.3 L0.1 >5,10.5 >3,10.5 >0,14 >0,30 >0,32.5"},
    // Weaponless: along the south wall while the first patroller walks east, up the camouflage walls, still
    // on them until the second patroller walks east; into the key room, out to the crawl while it walks the
    // east end again; crawl under the camera, then east, out of the last sentry's fan, to the lock.
    {8, 1, 1,
     ".2.2 >-1,1.8 >-6.5,2.5 >-9.4,7.5 >-10,12.5 >-10,18.4 L5 >-5.1,20 >-3.6,22.8 >-3.4,25 >-6,25.3 "
     ">-9,28 L5.7 >-3.4,25.3 >0,25.3 >0,30.6 >3,32 >6,35.8 >6,38.5"},
};

// The winning route of a level, or null.
inline const LevelRoute* LevelRouteOf(int level) {
    for (const LevelRoute& r : kLevelRoutes)
        if (r.level == level) return &r;
    return nullptr;
}

}  // namespace e2e
