#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

namespace engine {

// Which pairs of layers (0..31) meet in contacts. Symmetric; every pair meets by default.
class CollisionMatrix {
  public:
    CollisionMatrix() { rows_.fill(0xffffffffu); }
    void Set(int a, int b, bool collide);
    bool Collides(int a, int b) const {
        if (a < 0 || a > 31 || b < 0 || b > 31) return false;
        return (rows_[static_cast<size_t>(a)] >> b) & 1u;
    }
    // Mask of the layers that meet `layer`.
    uint32_t Row(int layer) const { return layer < 0 || layer > 31 ? 0 : rows_[static_cast<size_t>(layer)]; }

  private:
    std::array<uint32_t, 32> rows_;
};

}  // namespace engine
