#pragma once
#include <cstdint>
#include <vector>

namespace engine {

// GPU texture known to the renderer; 0 is none (the renderer draws a white texel).
using TextureId = uint32_t;

// One UI vertex in logical pixels, origin at the bottom-left of the logical screen, y up.
struct UiVertex {
    float x, y;
    float u, v;
    uint8_t r, g, b, a;
};

// Stencil use of one draw command (masks). Write: draws into the stencil at `stencilRef` (the mask
// graphic); Test: draws only where the stencil equals `stencilRef`; Clear: resets the area to ref - 1;
// TestNotEqual: draws only where the stencil differs from `stencilRef` (an overlay with a hole).
enum class UiStencil : uint8_t { None, Write, Test, Clear, TestNotEqual };

struct UiDrawCmd {
    TextureId texture = 0;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    bool clip = false;  // scissor rectangle in logical pixels
    float clipX = 0, clipY = 0, clipW = 0, clipH = 0;
    UiStencil stencil = UiStencil::None;
    uint8_t stencilRef = 0;
    bool colorWrite = true;  // false for masks that hide their own graphic
};

// What the UI toolkit hands the renderer each frame, in draw order (back to front).
struct UiDrawList {
    std::vector<UiVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<UiDrawCmd> commands;
    void Clear() {
        vertices.clear();
        indices.clear();
        commands.clear();
    }
};

}  // namespace engine
