/*
 * Writes each pair into both layers' rows, so that a lookup from either side agrees: Set(2, 5,
 * false) clears bit 5 of row 2 and bit 2 of row 5.
 */
#include "engine/physics/collision_matrix.h"

#include "engine/core/log.h"

namespace engine {

void CollisionMatrix::Set(int a, int b, bool collide) {
    if (a < 0 || a > 31 || b < 0 || b > 31) {
        Log::Error("CollisionMatrix::Set: layer pair ", a, ", ", b, " out of range");
        return;
    }
    auto set = [collide](uint32_t& row, int bit) {
        if (collide)
            row |= 1u << bit;
        else
            row &= ~(1u << bit);
    };
    set(rows_[static_cast<size_t>(a)], b);
    set(rows_[static_cast<size_t>(b)], a);
}

}  // namespace engine
