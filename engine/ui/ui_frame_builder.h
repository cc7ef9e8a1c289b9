#pragma once
#include <cstdint>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/core/ref.h"
#include "engine/render/ui_draw_list.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_mesh.h"

namespace engine {

class GameObject;

// Walks the enabled canvases into one ordered list of graphics (sorting canvases by sorting order,
// then tree order inside each), with their world placement, inherited group alpha and blocking,
// scissor clip and stencil depth. The list is rebuilt only when the UI version moved; the draw list
// and the pointer raycasts both read it, so drawing order and hit order agree.
class UiFrameBuilder {
  public:
    enum class Kind : uint8_t { Draw, MaskWrite, MaskClear };
    struct Item {
        Ref<Graphic> graphic;
        glm::mat4 world{1};
        vec2 quad[4];  // world corners: bottom-left, top-left, top-right, bottom-right
        float alpha = 1;
        UiRect clipRect;
        bool clip = false;
        bool raycastable = false;
        bool showGraphic = true;
        Kind kind = Kind::Draw;
        uint8_t stencil = 0;
    };

    // Rebuilds the item list and the draw list when anything changed; true when it did.
    bool Update();
    const UiDrawList& drawList() const { return drawList_; }
    void Invalidate() { builtVersion_ = 0; }
    const std::vector<Item>& items() const { return items_; }
    // Objects of the raycast targets under `p`, front to back.
    void Raycast(vec2 p, std::vector<GameObject*>& hits, bool firstOnly = false) const;

  private:
    struct State {
        glm::mat4 parentWorld{1};
        float alpha = 1;
        bool blocks = true;
        bool clip = false;
        UiRect clipRect;
        uint8_t stencil = 0;
    };
    struct Batch {
        int order;
        int sequence;
        Transform* root;
        State state;
        std::vector<Item> items;
    };
    void Walk(Transform& t, State st, bool batchRoot, Batch& batch);
    void BuildDrawList(UiDrawList& out);
    void Emit(UiDrawList& out, const Item& item, UiStencil mode, uint8_t ref, bool colorWrite);

    std::vector<Item> items_;
    std::vector<Batch> batches_;
    UiMesh scratch_;
    UiDrawList drawList_;
    uint64_t builtVersion_ = 0;
};

}  // namespace engine
