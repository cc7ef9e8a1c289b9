/*
 * Turns the enabled canvases into one flat, back-to-front item list, and that list into a draw
 * list. Update() does this when the UI version has moved: it walks each canvas tree into a batch,
 * sorts the batches, joins their items and emits vertices and commands. Raycast() reads the same
 * items from the end, so picking follows the drawing order of the last Update().
 */
#include "engine/ui/ui_frame_builder.h"

#include <algorithm>

#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/font_library.h"
#include "engine/ui/mask.h"
#include "engine/ui/raycast_filter.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/ui_version.h"

namespace engine {

namespace {

// Builds translation * rotation * scale. Scaling the columns applies the scale before the
// rotation, and the identity rotation, w = 1, skips the quaternion conversion.
glm::mat4 LocalMatrix(const Transform& t) {
    vec3 p = t.localPosition(), s = t.localScale();
    quat q = t.localRotation();
    glm::mat4 m(1);
    if (q == quat(1, 0, 0, 0)) {
        m[0][0] = s.x;
        m[1][1] = s.y;
        m[2][2] = s.z;
    } else {
        m = glm::mat4_cast(q);
        m[0] *= s.x;
        m[1] *= s.y;
        m[2] *= s.z;
    }
    m[3] = vec4(p, 1);
    return m;
}

// Finds the first component of type T whose own flag is on; whether the object is active in the
// hierarchy is left to the caller.
template <class T>
T* Enabled(const GameObject& go) {
    for (Component* c : go.components())
        if (auto* t = dynamic_cast<T*>(c); t && c->enabled()) return t;
    return nullptr;
}

bool InQuad(const vec2 (&q)[4], vec2 p) {
    // Inside when on the same side of all four edges (either winding).
    float sign = 0;
    for (int i = 0; i < 4; ++i) {
        vec2 a = q[i], b = q[(i + 1) % 4];
        // The cross product's sign tells the side of the edge. In the unit square from (0,0),
        // point (2,0.5) gives 0.5 for the bottom edge and -1 for the right one, so it is outside.
        // A zero, on the edge's line, decides nothing.
        float c = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        if (c == 0) continue;
        if (sign == 0)
            sign = c;
        else if ((c > 0) != (sign > 0))
            return false;
    }
    return true;
}

UiRect Intersect(const UiRect& a, const UiRect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    // Rectangles that do not meet give size 0, not a negative one: spans 0 to 10 and 20 to 30
    // yield x0 = 20, x1 = 10 and width 0.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace

bool UiFrameBuilder::Update() {
    uint64_t v = UiVersion::Current();
    if (v == builtVersion_) return false;
    batches_.clear();
    int sequence = 0;
    for (Canvas* c : Canvas::Enabled()) {
        if (!c->isRootCanvas()) continue;
        State st;
        if (Transform* p = c->transform().parent()) st.parentWorld = p->localToWorld();
        batches_.push_back({c->sortingOrder(), sequence++, &c->transform(), st, {}});
    }
    // Walking a batch can discover nested canvases that sort on their own: they join the list.
    for (size_t i = 0; i < batches_.size(); ++i) {
        // Moved out for the walk, because Walk() may append to batches_ and reallocate it, which
        // would leave a reference to the element dangling.
        Batch b = std::move(batches_[i]);
        Walk(*b.root, b.state, true, b);
        batches_[i] = std::move(b);
    }
    // A batch's sequence equals its index at insertion, so at equal order the root canvases keep
    // their order and nested ones follow them: with two roots, the first nested canvas gets 2.
    std::stable_sort(batches_.begin(), batches_.end(), [](const Batch& a, const Batch& b) {
        return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
    });
    items_.clear();
    for (Batch& b : batches_) items_.insert(items_.end(), b.items.begin(), b.items.end());
    BuildDrawList(drawList_);
    // Comes after the draw list, since building that calls Populate(), where texts request their
    // renders from FontLibrary.
    FontLibrary::Instance().CollectUnused();
    // Read again, so version changes made during the build do not cause another rebuild.
    builtVersion_ = UiVersion::Current();
    return true;
}

// Adds the items of t and its descendants in drawing order. The state is passed by value, so what
// one branch changes in alpha, clip or stencil does not reach its siblings.
void UiFrameBuilder::Walk(Transform& t, State st, bool batchRoot, Batch& batch) {
    GameObject& go = t.gameObject();
    if (!go.activeInHierarchy()) return;
    if (!batchRoot) {
        if (Canvas* c = Enabled<Canvas>(go); c && c->overrideSorting()) {
            // st is queued before this object's transform and groups are applied, as the later
            // walk from here applies them. That walk has batchRoot set and so does not queue the
            // canvas again.
            batches_.push_back({c->sortingOrder(), static_cast<int>(batches_.size()), &t, st, {}});
            return;
        }
    }
    glm::mat4 world = st.parentWorld * LocalMatrix(t);
    for (Component* c : go.components())
        if (auto* g = dynamic_cast<CanvasGroup*>(c); g && g->enabled()) {
            // Nested groups multiply: 0.5 inside 0.5 draws at 0.25. Once a group stops raycasts,
            // no group further down can allow them again.
            st.alpha *= g->alpha();
            if (!g->blocksRaycasts()) st.blocks = false;
        }
    auto* rt = dynamic_cast<RectTransform*>(&t);
    Graphic* graphic = rt ? Enabled<Graphic>(go) : nullptr;
    Mask* mask = graphic ? Enabled<Mask>(go) : nullptr;
    Item item;
    if (graphic) {
        item.graphic = graphic;
        item.world = world;
        auto corners = rt->GetLocalCorners();
        for (int i = 0; i < 4; ++i) {
            vec4 w = world * vec4(corners[static_cast<size_t>(i)], 1);
            item.quad[i] = {w.x, w.y};
        }
        item.alpha = st.alpha;
        item.clip = st.clip;
        item.clipRect = st.clipRect;
        item.raycastable = graphic->raycastTarget() && st.blocks;
        item.kind = mask ? Kind::MaskWrite : Kind::Draw;
        // Holds the mask depth. An outermost mask writes 1 and its children carry 1; a mask among
        // them writes 2.
        item.stencil = static_cast<uint8_t>(mask ? st.stencil + 1 : st.stencil);
        item.showGraphic = !mask || mask->showMaskGraphic();
        batch.items.push_back(item);
    }
    // Handled after the object's own item is stored, so this clip limits the children and not the
    // graphic beside it. A rotated rectangle clips by its axis-aligned bounds.
    if (rt && Enabled<RectMask2D>(go)) {
        auto corners = rt->GetLocalCorners();
        vec2 mn(1e30f), mx(-1e30f);
        for (auto& c : corners) {
            vec4 w = world * vec4(c, 1);
            mn = glm::min(mn, vec2(w));
            mx = glm::max(mx, vec2(w));
        }
        UiRect r{mn.x, mn.y, mx.x - mn.x, mx.y - mn.y};
        st.clipRect = st.clip ? Intersect(st.clipRect, r) : r;
        st.clip = true;
    }
    st.parentWorld = world;
    if (mask) st.stencil = item.stencil;
    for (Transform* child : t.children()) Walk(*child, st, false, batch);
    // The mask's shape is repeated after its children to clear the stencil, so they are drawn
    // between write and clear. It takes no raycasts, as the first item already does.
    if (mask) {
        Item clear = item;
        clear.kind = Kind::MaskClear;
        clear.raycastable = false;
        batch.items.push_back(clear);
    }
}

void UiFrameBuilder::Emit(UiDrawList& out, const Item& item, UiStencil mode, uint8_t ref, bool colorWrite) {
    Graphic* g = item.graphic.get();
    if (!g) return;
    scratch_.Clear();
    g->Populate(scratch_);
    if (scratch_.indices.empty()) return;
    // Read after Populate(), because a Text only knows its texture once it has rendered.
    TextureId tex = g->texture();
    const auto base = static_cast<uint32_t>(out.vertices.size());
    const glm::mat4& m = item.world;
    bool seen = false;
    for (UiVertex v : scratch_.vertices) {
        float x = v.x, y = v.y;
        v.x = m[0][0] * x + m[1][0] * y + m[3][0];
        v.y = m[0][1] * x + m[1][1] * y + m[3][1];
        // Adding 0.5 rounds to nearest: 255 at alpha 0.5 becomes 128.
        v.a = static_cast<uint8_t>(static_cast<float>(v.a) * item.alpha + 0.5f);
        seen = seen || v.a != 0;
        out.vertices.push_back(v);
    }
    // The UI blends by source alpha and keeps the target's alpha, so a graphic with no visible vertex
    // changes no pixel: it is not drawn unless it writes the stencil (a mask's shape).
    const bool readsStencil =
        mode == UiStencil::None || mode == UiStencil::Test || mode == UiStencil::TestNotEqual;
    if (!seen && readsStencil && colorWrite) {
        // Takes back the vertices just added; no index refers to them yet.
        out.vertices.resize(base);
        return;
    }
    auto first = static_cast<uint32_t>(out.indices.size());
    // The graphic's indices count from 0, so they are shifted to its place in the shared list:
    // with 4 vertices already there, index 2 becomes 6.
    for (uint32_t i : scratch_.indices) out.indices.push_back(base + i);
    auto count = static_cast<uint32_t>(scratch_.indices.size());
    if (!out.commands.empty()) {
        UiDrawCmd& last = out.commands.back();
        bool mergeable =
            mode == UiStencil::None || mode == UiStencil::Test || mode == UiStencil::TestNotEqual;
        // Only the latest command can be extended, which keeps the drawing order. Two quads with
        // equal state, at indices 0 to 5 and 6 to 11, become one command of 12; mask writes and
        // clears keep their own.
        if (mergeable && last.texture == tex && last.stencil == mode && last.stencilRef == ref &&
            last.colorWrite == colorWrite && last.clip == item.clip &&
            (!item.clip || (last.clipX == item.clipRect.x && last.clipY == item.clipRect.y &&
                            last.clipW == item.clipRect.width && last.clipH == item.clipRect.height)) &&
            last.firstIndex + last.indexCount == first) {
            last.indexCount += count;
            return;
        }
    }
    UiDrawCmd cmd;
    cmd.texture = tex;
    cmd.firstIndex = first;
    cmd.indexCount = count;
    cmd.clip = item.clip;
    if (item.clip) {
        cmd.clipX = item.clipRect.x;
        cmd.clipY = item.clipRect.y;
        cmd.clipW = item.clipRect.width;
        cmd.clipH = item.clipRect.height;
    }
    cmd.stencil = mode;
    cmd.stencilRef = ref;
    cmd.colorWrite = colorWrite;
    out.commands.push_back(cmd);
}

void UiFrameBuilder::BuildDrawList(UiDrawList& out) {
    out.Clear();
    for (const Item& item : items_) {
        Graphic* g = item.graphic.get();
        if (!g) continue;
        switch (item.kind) {
            case Kind::Draw: {
                UiStencil mode = UiStencil::None;
                uint8_t ref = 0;
                // Depth 0 lies outside any mask and draws without a stencil test; deeper, the
                // graphic picks the mode and reference.
                if (item.stencil > 0) g->StencilFor(item.stencil, mode, ref);
                Emit(out, item, mode, ref, true);
                break;
            }
            case Kind::MaskWrite:
                // A mask with a hidden graphic still writes its shape, only with colour writes
                // off.
                Emit(out, item, UiStencil::Write, item.stencil, item.showGraphic);
                break;
            case Kind::MaskClear:
                Emit(out, item, UiStencil::Clear, item.stencil, false);
                break;
        }
    }
}

// Collects the objects under p, topmost first, or just the first with firstOnly.
void UiFrameBuilder::Raycast(vec2 p, std::vector<GameObject*>& hits, bool firstOnly) const {
    hits.clear();
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        const Item& item = *it;
        if (!item.raycastable) continue;
        if (item.clip && !item.clipRect.Contains(p)) continue;
        if (!InQuad(item.quad, p)) continue;
        Graphic* g = item.graphic.get();
        // The graphic may have been destroyed or disabled since the items were built.
        if (!g || !g->isActiveAndEnabled()) continue;
        bool valid = true;
        // Filters on the object and its ancestors can each reject the point. The climb ends at a
        // canvas with its own sorting, after the remaining components of that object have been
        // asked.
        for (Transform* t = &g->transform(); t && valid; t = t->parent()) {
            GameObject& go = t->gameObject();
            bool stop = false;
            for (Component* c : go.components()) {
                if (!c->isActiveAndEnabled()) continue;
                if (auto* f = dynamic_cast<IRaycastFilter*>(c); f && !f->IsRaycastLocationValid(p)) {
                    valid = false;
                    break;
                }
                if (auto* cv = dynamic_cast<Canvas*>(c); cv && cv->overrideSorting()) stop = true;
            }
            if (stop) break;
        }
        if (!valid) continue;
        hits.push_back(&g->gameObject());
        if (firstOnly) return;
    }
}

}  // namespace engine
