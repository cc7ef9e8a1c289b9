/*
 * Resolves a sprite name through the atlas and builds the image's mesh as one quad, a nine-part
 * grid or a partial fill. Populate picks the form; the sliced and filled builders rely on it
 * having checked the RectTransform. Sprite, texture and preferred sizes all go through the same
 * cached lookup, which is repeated only when the name changes. Most setters just store a value and
 * ask for a redraw, while a new sprite also asks for layout because the preferred size may differ.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/shown_value.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

const Sprite* Image::sprite() const {
    if (spriteName_.empty()) return nullptr;
    // The name is remembered even when nothing was found, so a missing sprite is not searched for
    // again on each call.
    if (cachedName_ != spriteName_) {
        SpriteAtlas::Instance().Build();
        cached_ = SpriteAtlas::Instance().Find(spriteName_);
        cachedName_ = spriteName_;
    }
    return cached_;
}

void Image::Awake() {
    if (!spriteName_.empty() && !sprite())
        Log::Error(gameObject().name(), ": no sprite named '", ShownValue::Of(spriteName_), "'");
}

bool Image::SetSprite(const std::string& name) {
    // The name is kept even if the lookup fails. An empty name is a valid way to clear the sprite
    // and returns true.
    spriteName_ = name;
    bool ok = name.empty() || sprite();
    if (!ok) Log::Error(gameObject().name(), ": no sprite named '", ShownValue::Of(name), "'");
    SetVerticesDirty();
    SetLayoutDirty();
    return ok;
}

void Image::SetType(Type t) {
    type_ = t;
    SetVerticesDirty();
}
void Image::SetFillMethod(FillMethod m) {
    fillMethod_ = m;
    SetVerticesDirty();
}
void Image::SetFillOrigin(int o) {
    fillOrigin_ = o;
    SetVerticesDirty();
}
void Image::SetFillAmount(float v) {
    v = std::clamp(v, 0.0f, 1.0f);
    if (v == fillAmount_) return;
    fillAmount_ = v;
    SetVerticesDirty();
}
void Image::SetFillClockwise(bool v) {
    fillClockwise_ = v;
    SetVerticesDirty();
}

void Image::SetNativeSize() {
    const Sprite* s = sprite();
    RectTransform* r = rectTransform();
    if (!s || !r) return;
    // Closing the anchors first makes the size delta equal the full size; with anchors apart, the
    // parent's size would be added.
    r->SetAnchorMax(r->anchorMin());
    r->SetSizeDelta(s->size());
}

TextureId Image::texture() const {
    return sprite() ? SpriteAtlas::Instance().texture() : 0;
}

float Image::preferredWidth() const {
    const Sprite* s = sprite();
    if (!s) return 0;
    // A sliced image can stretch its middle, so it asks only for its two borders: 12 and 8 give
    // 20, however wide the sprite is.
    return type_ == Type::Sliced ? s->border.x + s->border.z : s->size().x;
}

float Image::preferredHeight() const {
    const Sprite* s = sprite();
    if (!s) return 0;
    return type_ == Type::Sliced ? s->border.y + s->border.w : s->size().y;
}

void Image::Populate(UiMesh& mesh) const {
    RectTransform* r = rectTransform();
    if (!r) return;
    const Sprite* s = sprite();
    vec4 uv = s ? s->uv : vec4(0, 0, 1, 1);
    // Slicing without a border would leave only the centre part, so such a sprite takes the plain
    // quad instead.
    if (type_ == Type::Sliced && s && s->border != vec4(0)) {
        PopulateSliced(mesh, *s);
    } else if (type_ == Type::Filled) {
        PopulateFilled(mesh, uv);
    } else {
        UiRect rc = r->rect();
        mesh.Quad(rc.min(), rc.max(), {uv.x, uv.y}, {uv.z, uv.w}, color_);
    }
}

void Image::PopulateSliced(UiMesh& mesh, const Sprite& s) const {
    UiRect rc = rectTransform()->rect();
    // Borders shrink together when the rectangle is smaller than they are.
    vec2 border0(s.border.x, s.border.y), border1(s.border.z, s.border.w);
    for (int a = 0; a < 2; ++a) {
        float total = border0[a] + border1[a];
        float avail = rc.size()[a];
        if (total > avail && total > 0) {
            // One factor for both sides keeps their proportion: borders of 30 and 10 in a width of
            // 20 are scaled by 0.5 to 15 and 5, and the inner lines meet without crossing.
            float k = avail / total;
            border0[a] *= k;
            border1[a] *= k;
        }
    }
    float fw = static_cast<float>(SpriteAtlas::Instance().width());
    float fh = static_cast<float>(SpriteAtlas::Instance().height());
    float xs[4] = {rc.x, rc.x + border0.x, rc.x + rc.width - border1.x, rc.x + rc.width};
    float ys[4] = {rc.y, rc.y + border0.y, rc.y + rc.height - border1.y, rc.y + rc.height};
    // Texture cuts use the unscaled borders, divided by the atlas size to turn pixels into texture
    // coordinates. Shrunken borders therefore still show their whole artwork, only squeezed.
    float us[4] = {s.uv.x, s.uv.x + s.border.x / fw, s.uv.z - s.border.z / fw, s.uv.z};
    // v grows downwards in the texture: the bottom of the sprite is v1.
    float vs[4] = {s.uv.w, s.uv.w - s.border.y / fh, s.uv.y + s.border.w / fh, s.uv.y};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) {
            if (x == 1 && y == 1 && !fillCenter_) continue;
            // Skips parts with no area, such as the side of a zero border or the middle when the
            // borders use up the space.
            if (xs[x + 1] <= xs[x] || ys[y + 1] <= ys[y]) continue;
            uint32_t a = mesh.Add({xs[x], ys[y]}, {us[x], vs[y]}, color_);
            uint32_t b = mesh.Add({xs[x], ys[y + 1]}, {us[x], vs[y + 1]}, color_);
            uint32_t c = mesh.Add({xs[x + 1], ys[y + 1]}, {us[x + 1], vs[y + 1]}, color_);
            uint32_t d = mesh.Add({xs[x + 1], ys[y]}, {us[x + 1], vs[y]}, color_);
            mesh.Triangle(a, b, c);
            mesh.Triangle(a, c, d);
        }
}

void Image::PopulateFilled(UiMesh& mesh, vec4 uv) const {
    UiRect rc = rectTransform()->rect();
    if (fillAmount_ <= 0) return;
    // Maps a point of the rectangle to the sprite's part of the texture, so a partial fill cuts
    // the picture instead of squeezing it. The lower limit on the size avoids dividing by zero,
    // and v runs from uv.w at the bottom to uv.y at the top.
    auto uvAt = [&](vec2 p) {
        vec2 f = (p - rc.min()) / glm::max(rc.size(), vec2(1e-6f));
        return vec2(uv.x + (uv.z - uv.x) * f.x, uv.w + (uv.y - uv.w) * f.y);
    };
    if (fillMethod_ == FillMethod::Horizontal || fillMethod_ == FillMethod::Vertical) {
        int axis = fillMethod_ == FillMethod::Horizontal ? 0 : 1;
        vec2 mn = rc.min(), mx = rc.max();
        float len = rc.size()[axis] * fillAmount_;
        // Origin 1 keeps the right or top edge fixed; other values keep the left or bottom edge.
        if (fillOrigin_ == 1)
            mn[axis] = mx[axis] - len;
        else
            mx[axis] = mn[axis] + len;
        uint32_t a = mesh.Add(mn, uvAt(mn), color_);
        uint32_t b = mesh.Add({mn.x, mx.y}, uvAt({mn.x, mx.y}), color_);
        uint32_t c = mesh.Add(mx, uvAt(mx), color_);
        uint32_t d = mesh.Add({mx.x, mn.y}, uvAt({mx.x, mn.y}), color_);
        mesh.Triangle(a, b, c);
        mesh.Triangle(a, c, d);
        return;
    }
    // Radial: a fan from the centre (a corner, an edge's middle or the middle) over the swept angle,
    // cut where each ray leaves the rectangle; corners inside the sweep keep the cut exact.
    int o = ((fillOrigin_ % 4) + 4) % 4;
    vec2 mn = rc.min(), mx = rc.max(), mid = rc.center();
    vec2 centre;
    float start, sweep;
    if (fillMethod_ == FillMethod::Radial90) {
        const vec2 corners[4] = {mn, {mn.x, mx.y}, mx, {mx.x, mn.y}};
        centre = corners[o];
        // Angles are in degrees, counterclockwise from the right. From the bottom left corner the
        // clockwise sweep runs from 90, straight up, to 0; each next origin turns it by another
        // 90.
        start = 90.0f - 90.0f * static_cast<float>(o);
        sweep = 90;
    } else if (fillMethod_ == FillMethod::Radial180) {
        const vec2 edges[4] = {{mid.x, mn.y}, {mn.x, mid.y}, {mid.x, mx.y}, {mx.x, mid.y}};
        centre = edges[o];
        start = 180.0f - 90.0f * static_cast<float>(o);
        sweep = 180;
    } else {
        centre = mid;
        start = -90.0f + 90.0f * static_cast<float>(o);
        sweep = 360;
    }
    // Counterclockwise filling begins at the opposite end of the same sector: 90 becomes 0 and the
    // angle then grows, so a full fill covers the same area.
    if (!fillClockwise_) start -= sweep;
    float amount = sweep * fillAmount_;
    float dir = fillClockwise_ ? -1.0f : 1.0f;
    // Angles along the sweep, as offsets from `start` in the sweep's direction.
    std::vector<float> steps = {0, amount};
    const vec2 boxCorners[4] = {mn, {mn.x, mx.y}, mx, {mx.x, mn.y}};
    for (const vec2& c : boxCorners) {
        vec2 d = c - centre;
        // The centre may itself be a corner, which then has no direction and needs no step.
        if (glm::length(d) < 1e-4f) continue;
        float a = std::atan2(d.y, d.x) * kRad2Deg;
        // The added 720 keeps the value positive before fmod. For a square filled clockwise from
        // the bottom, the lower left corner lies at -135 and the start at -90, giving an offset of
        // 45.
        float off = std::fmod((a - start) * dir + 720.0f, 360.0f);
        if (off > 0 && off < amount) steps.push_back(off);
    }
    // Neighbouring steps become the two sides of a triangle, so they must be in order. A quarter
    // of that square has the steps 0, 45 and 90, hence two triangles.
    std::sort(steps.begin(), steps.end());
    auto hit = [&](float off) {
        float a = (start + dir * off) * kDeg2Rad;
        vec2 d(std::cos(a), std::sin(a));
        float t = 1e9f;
        for (int k = 0; k < 2; ++k) {
            if (std::abs(d[k]) < 1e-6f) continue;
            float t1 = (mn[k] - centre[k]) / d[k], t2 = (mx[k] - centre[k]) / d[k];
            // On each axis the larger crossing is where the ray leaves that pair of edges; the
            // smaller of the two exits is the point on the rectangle's outline. An axis the ray
            // hardly moves along is skipped to avoid dividing by almost zero.
            float exitT = std::max(t1, t2);
            t = std::min(t, exitT);
        }
        if (t > 1e8f || t < 0) t = 0;
        return centre + d * t;
    };
    uint32_t c0 = mesh.Add(centre, uvAt(centre), color_);
    for (size_t i = 0; i + 1 < steps.size(); ++i) {
        // Steps that nearly coincide would only add a triangle without visible area.
        if (steps[i + 1] - steps[i] < 1e-4f) continue;
        vec2 p0 = hit(steps[i]), p1 = hit(steps[i + 1]);
        uint32_t a = mesh.Add(p0, uvAt(p0), color_);
        uint32_t b = mesh.Add(p1, uvAt(p1), color_);
        mesh.Triangle(c0, a, b);
    }
}

}  // namespace engine
