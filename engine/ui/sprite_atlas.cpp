/*
 * Draws the UI's built-in sprites from distance functions into one RGBA image and finds them by
 * name. Definitions pairs each name with a size, a border and a shader that maps a point to a
 * colour. Build packs the sizes into shelves, runs each shader over its pixels and records the
 * sprite's place and texture coordinates. Upload builds first if needed and hands the image to a
 * sink; until a build has run, Find has nothing to return.
 */
#include "engine/ui/sprite_atlas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <span>

#include "engine/ui/ui_texture_sink.h"

namespace engine {

namespace {

// Signed distances in pixels (negative inside); shapes are centred on the origin, y up.
float Circle(vec2 p, float r) {
    return glm::length(p) - r;
}

// `half` includes the rounding. With half 47 and r 28, the point (47, 0) gives q = (28, -19),
// length 28, minus 28 = 0: on the edge. The min term supplies the negative depth inside.
float RoundBox(vec2 p, vec2 half, float r) {
    vec2 q = glm::abs(p) - half + vec2(r);
    return glm::length(glm::max(q, vec2(0))) + std::min(std::max(q.x, q.y), 0.0f) - r;
}

// A line with round ends: `h` is the nearest point's place along a to b, held to 0..1. The lower
// bound on the divisor covers a and b being equal.
float Segment(vec2 p, vec2 a, vec2 b, float r) {
    vec2 pa = p - a, ba = b - a;
    float h = std::clamp(glm::dot(pa, ba) / std::max(glm::dot(ba, ba), 1e-6f), 0.0f, 1.0f);
    return glm::length(pa - ba * h) - r;
}

// Outlines and arcs are fixed per shape and built once: the shapes run for every pixel of the atlas.
float Polygon(vec2 p, std::span<const vec2> v) {
    // Kept squared until the return, so the loop takes no root per edge.
    float d = glm::dot(p - v[0], p - v[0]);
    float s = 1;
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
        vec2 e = v[j] - v[i], w = p - v[i];
        // Divides by the edge's squared length, so neighbouring outline points must differ, the
        // last and first included.
        vec2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
        d = std::min(d, glm::dot(b, b));
        bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
        // Flips for each edge crossed by a horizontal line from the point to one side; an odd
        // count means inside. Outlines may run either way round, and the half-open height test
        // keeps a shared corner from counting twice.
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    return s * std::sqrt(d);
}

// An arc of a circle from angle a0 to a1 (degrees, counter-clockwise) as 24 segments.
class ArcPath {
  public:
    // Fills 25 points for the 24 segments. An `a1` below `a0` runs clockwise, as the hook of the
    // question mark does from 180 over the top to -60.
    ArcPath(float radius, float a0, float a1) {
        points_[0] = radius * vec2(std::cos(a0 * kDeg2Rad), std::sin(a0 * kDeg2Rad));
        for (int i = 1; i <= kSegments; ++i) {
            float a = (a0 + (a1 - a0) * static_cast<float>(i) / kSegments) * kDeg2Rad;
            points_[static_cast<size_t>(i)] = radius * vec2(std::cos(a), std::sin(a));
        }
    }
    // The distance to a stroke of the given half width along the arc.
    float Stroke(vec2 p, float width) const {
        float d = 1e9f;
        for (size_t i = 1; i < points_.size(); ++i)
            d = std::min(d, Segment(p, points_[i - 1], points_[i], width));
        return d;
    }

  private:
    static constexpr int kSegments = 24;
    std::array<vec2, kSegments + 1> points_;
};

// An edge one pixel wide: distance -0.5 is opaque, 0 is half covered, 0.5 is clear. This needs
// distances in true pixels, so a scaled shape would get a harder or softer edge.
float Coverage(float d) {
    return std::clamp(0.5f - d, 0.0f, 1.0f);
}

// Turns the point counter-clockwise, so a shape sampled through it appears turned clockwise.
vec2 Rotate(vec2 p, float degrees) {
    float c = std::cos(degrees * kDeg2Rad), s = std::sin(degrees * kDeg2Rad);
    return {c * p.x - s * p.y, s * p.x + c * p.y};
}

using Shader = std::function<vec4(vec2)>;

// The colour stays white where alpha is 0 too, so a shape can be coloured by multiplying, as the
// pill faces do.
Shader White(std::function<float(vec2)> sdf) {
    return [sdf](vec2 p) { return vec4(1, 1, 1, Coverage(sdf(p))); };
}

float ArrowUp(vec2 p) {
    static constexpr vec2 kOutline[] = {{0, 52}, {-44, 6}, {-16, 6}, {-16, -50}, {16, -50}, {16, 6}, {44, 6}};
    float head = Polygon(p, kOutline);
    // Taking 2 off the distance grows the outline by 2 pixels and rounds its outer corners; the
    // tip at 52 ends at 54.
    return head - 2;
}

// Tips at radius 58 and notches at 24 alternate every 36 degrees, starting with a tip straight up
// at 90.
std::array<vec2, 10> StarOutline() {
    std::array<vec2, 10> v;
    for (int i = 0; i < 10; ++i) {
        float a = (90.0f + 36.0f * static_cast<float>(i)) * kDeg2Rad;
        float r = i % 2 == 0 ? 58.0f : 24.0f;
        v[static_cast<size_t>(i)] = {r * std::cos(a), r * std::sin(a)};
    }
    return v;
}

float Star(vec2 p) {
    // Computed on the first call and reused for every later pixel.
    static const std::array<vec2, 10> kOutline = StarOutline();
    return Polygon(p, kOutline);
}

float Question(vec2 p) {
    static const ArcPath kHook(24, 180, -60);
    float hook = kHook.Stroke(p, 9);
    float stem = Segment(p, {12, 2}, {0, -14}, 9);
    float dot = Circle(p - vec2(0, -44), 11);
    return std::min({hook + 0, stem, dot}) - 0;
}

float Exclamation(vec2 p) {
    static constexpr vec2 kBar[] = {{-13, 56}, {13, 56}, {7, -22}, {-7, -22}};
    float bar = Polygon(p, kBar) - 2;
    float dot = Circle(p - vec2(0, -46), 11);
    return std::min(bar, dot);
}

float Padlock(vec2 p) {
    float body = RoundBox(p - vec2(0, -18), {44, 34}, 8);
    static const ArcPath kShackle(28, 0, 180);
    // The max keeps what lies above y = 10, trimming the arc's round ends; the straight legs carry
    // on down into the body.
    float shackle = std::max(kShackle.Stroke(p - vec2(0, 16), 8), -(p.y - 10));
    float legs = std::min(Segment(p, {-28, 16}, {-28, 0}, 8), Segment(p, {28, 16}, {28, 0}, 8));
    float hole = std::min(Circle(p - vec2(0, -10), 9), Segment(p, {0, -10}, {0, -34}, 4));
    // In these shapes min joins parts and max with a negated distance cuts one out, here the
    // keyhole. The cut comes last so that it goes through everything joined before.
    return std::max(std::min({body, shackle, legs}), -hole);
}

// A speaker cone facing right with two sound waves in front of it.
float Speaker(vec2 p) {
    static constexpr vec2 kCone[] = {{-52, 18}, {-30, 18}, {-2, 44}, {-2, -44}, {-30, -18}, {-52, -18}};
    float cone = Polygon(p, kCone) - 3;
    static const ArcPath kNear(22, -50, 50);
    static const ArcPath kFar(42, -50, 50);
    // The strokes are 12 wide and cross the axis at x = 22 to 34 and 42 to 54, which leaves a gap
    // of 8 between the waves.
    float waves = std::min(kNear.Stroke(p - vec2(6, 0), 6), kFar.Stroke(p - vec2(6, 0), 6));
    return std::min(cone, waves);
}

// A phone upright with its screen cut out and a shake mark either side.
float Vibrate(vec2 p) {
    float body = RoundBox(p, {24, 46}, 9);
    float screen = RoundBox(p - vec2(0, 3), {15, 32}, 3);
    float phone = std::max(body, -screen);
    float shake = 1e9f;
    for (float side : {-1.0f, 1.0f}) {
        // Mirrors the point rather than the shape, so one zigzag serves both sides.
        vec2 q{p.x * side, p.y};
        shake = std::min({shake, Segment(q, {36, 20}, {44, 8}, 4), Segment(q, {44, 8}, {36, -6}, 4),
                          Segment(q, {36, -6}, {44, -18}, 4)});
    }
    return std::min(phone, shake);
}

float LockPlate(vec2 p) {
    float plate = RoundBox(p, {40, 56}, 16);
    static constexpr vec2 kSlot[] = {{-7, 8}, {7, 8}, {12, -30}, {-12, -30}};
    float hole = std::min(Circle(p - vec2(0, 12), 14), Polygon(p, kSlot));
    return std::max(plate, -hole);
}

float Knife(vec2 p) {
    static constexpr vec2 kBlade[] = {{-10, -4}, {60, -4}, {40, 14}, {-10, 14}};
    float blade = Polygon(p, kBlade);
    float guard = RoundBox(p - vec2(-14, 5), {4, 18}, 2);
    // Reaches x = -64, the left edge of the 128 wide sprite.
    float handle = RoundBox(p - vec2(-40, 5), {24, 9}, 5);
    return std::min({blade, guard, handle});
}

float Gun(vec2 p) {
    float slide = RoundBox(p - vec2(4, 22), {52, 12}, 3);
    static constexpr vec2 kGrip[] = {{-44, 12}, {-16, 12}, {-24, -44}, {-52, -44}};
    static const ArcPath kGuard(12, 180, 360);
    float grip = Polygon(p, kGrip);
    // Keeps the part of the arc below y = 6, where it meets the slide and grip.
    float guard = std::max(kGuard.Stroke(p - vec2(-6, 6), 3), p.y - 6);
    return std::min({slide, grip, guard});
}

float Rifle(vec2 p) {
    // Ends at x = 122 and the stock at -112, inside the 128 either side that the 256 wide sprite
    // offers.
    float barrel = RoundBox(p - vec2(70, 10), {52, 5}, 2);
    float body = RoundBox(p - vec2(-4, 6), {34, 13}, 3);
    static constexpr vec2 kStock[] = {{-38, 18}, {-38, -4}, {-112, -22}, {-112, 14}};
    static constexpr vec2 kMag[] = {{2, -6}, {18, -6}, {24, -36}, {8, -36}};
    static constexpr vec2 kGrip[] = {{-22, -6}, {-10, -6}, {-16, -30}, {-28, -30}};
    float stock = Polygon(p, kStock);
    float mag = Polygon(p, kMag);
    float grip = Polygon(p, kGrip);
    float scope = RoundBox(p - vec2(-2, 26), {20, 5}, 4);
    return std::min({barrel, body, stock, mag, grip, scope});
}

vec4 CoinShader(vec2 p) {
    float d = Circle(p, 58);
    float a = Coverage(d);
    vec3 rim(0.85f, 0.58f, 0.08f), face(1.0f, 0.80f, 0.20f), mark(0.93f, 0.66f, 0.12f);
    // The rim is the outer 7 pixels, radius 51 to 58; the marks below are painted over rim and
    // face in turn.
    vec3 c = d > -7 ? rim : face;
    if (std::abs(Circle(p, 38)) < 3.0f) c = mark;
    // Scaling the point up shrinks the star to a radius of 58 / 2.4, about 24. Its distance is
    // then no longer in pixels, so just the sign is used.
    if (Star(p * 2.4f) < 0) c = mark;
    return vec4(c, a);
}

vec4 GemShader(vec2 p) {
    static constexpr vec2 kOutline[] = {{-36, 36}, {36, 36}, {58, 12}, {0, -56}, {-58, 12}};
    float d = Polygon(p, kOutline);
    vec3 base(0.62f, 0.26f, 0.92f), light(0.80f, 0.55f, 1.0f), dark(0.45f, 0.16f, 0.72f);
    // Light above the girdle at y = 12, two darker facets split at x = 0 below; the next line
    // carries the light 2 pixels further down.
    vec3 c = p.y > 12 ? light : (p.x < 0 ? base : dark);
    if (std::abs(p.y - 12) < 2.0f) c = light;
    return vec4(c, Coverage(d));
}

vec4 ShadowShader(vec2 p) {
    float d = RoundBox(p, {24, 24}, 20);
    // Full strength up to 2 pixels inside the box, fading to nothing 20 outside. At d = 9 the ramp
    // is 0.5, so alpha is 0.25 * 0.55, about 0.14. The fade ends at 44 of the 48 pixels from
    // centre to side, so the sprite's border does not cut it.
    float a = std::clamp(1.0f - (d + 2.0f) / 22.0f, 0.0f, 1.0f);
    return vec4(0, 0, 0, a * a * 0.55f);
}

// One sprite to draw: its size and border in pixels, and a shader called with points relative to
// the sprite's centre.
struct Def {
    const char* name;
    int w, h;
    vec4 border;
    Shader shader;
};

std::vector<Def> Definitions() {
    std::vector<Def> d;
    d.push_back({"white", 8, 8, vec4(0), [](vec2) { return vec4(1); }});
    // Half of 47 in a 96 wide sprite leaves one pixel free on each side for the soft edge. The
    // border of 32 takes in the 28 pixel corner and that margin.
    d.push_back({"panel", 96, 96, vec4(32), White([](vec2 p) { return RoundBox(p, {47, 47}, 28); })});
    // A border of 44 leaves the middle 8 pixels, exactly the straight part of a box of half 24
    // with corners of 20.
    d.push_back({"panel_shadow", 96, 96, vec4(44), ShadowShader});
    d.push_back({"pill", 128, 64, vec4(32, 0, 32, 0), White([](vec2 p) {
                     return RoundBox(p, {63, 31}, 31);
                 })});
    // Button faces that carry their colour, for buttons whose face is swapped by sprite alone.
    const std::pair<const char*, vec4> faces[] = {{"pill_orange", vec4(1.0f, 0.604f, 0.180f, 1.0f)},
                                                  {"pill_green", vec4(0.235f, 0.769f, 0.420f, 1.0f)},
                                                  {"pill_grey", vec4(0.541f, 0.576f, 0.659f, 1.0f)}};
    for (const auto& [name, colour] : faces)
        d.push_back({name, 128, 64, vec4(32, 0, 32, 0),
                     [shape = White([](vec2 p) {
                          return RoundBox(p, {63, 31}, 31);
                      }),
                      c = colour](vec2 p) { return shape(p) * c; }});
    d.push_back({"bar", 48, 24, vec4(12, 0, 12, 0), White([](vec2 p) { return RoundBox(p, {23, 11}, 11); })});
    d.push_back({"circle", 128, 128, vec4(0), White([](vec2 p) { return Circle(p, 63); })});
    // The absolute value turns the circle's edge into a band 7 to either side, radius 49 to 63.
    d.push_back({"ring", 128, 128, vec4(0), White([](vec2 p) { return std::abs(Circle(p, 56)) - 7; })});
    const char* arrows[4] = {"arrow_up", "arrow_right", "arrow_down", "arrow_left"};
    for (int i = 0; i < 4; ++i) {
        // At 90 the point (52, 0) is turned to (0, 52), the tip of the upward arrow, so the tip
        // shows on the right, matching the order of the names.
        float angle = 90.0f * static_cast<float>(i);
        d.push_back(
            {arrows[i], 128, 128, vec4(0), White([angle](vec2 p) { return ArrowUp(Rotate(p, angle)); })});
    }
    d.push_back({"coin", 128, 128, vec4(0), CoinShader});
    d.push_back({"gem", 128, 128, vec4(0), GemShader});
    d.push_back({"lock", 128, 128, vec4(0), White(LockPlate)});
    d.push_back({"padlock", 128, 128, vec4(0), White(Padlock)});
    d.push_back({"star", 128, 128, vec4(0), White(Star)});
    d.push_back({"knife", 128, 64, vec4(0), White(Knife)});
    d.push_back({"gun", 128, 128, vec4(0), White(Gun)});
    d.push_back({"rifle", 256, 96, vec4(0), White(Rifle)});
    d.push_back({"question", 128, 128, vec4(0), White(Question)});
    d.push_back({"exclamation", 128, 128, vec4(0), White(Exclamation)});
    d.push_back({"speaker", 128, 128, vec4(0), White(Speaker)});
    d.push_back({"vibrate", 128, 128, vec4(0), White(Vibrate)});
    d.push_back(
        {"check", 128, 128, vec4(0), White([](vec2 p) {
             return std::min(Segment(p, {-40, 2}, {-12, -28}, 11), Segment(p, {-12, -28}, {44, 36}, 11));
         })});
    d.push_back(
        {"cross", 128, 128, vec4(0), White([](vec2 p) {
             return std::min(Segment(p, {-36, -36}, {36, 36}, 11), Segment(p, {-36, 36}, {36, -36}, 11));
         })});
    d.push_back({"play", 128, 128, vec4(0), White([](vec2 p) {
                     static constexpr vec2 kTriangle[] = {{-30, 44}, {46, 0}, {-30, -44}};
                     return Polygon(p, kTriangle) - 6;
                 })});
    d.push_back({"heart", 128, 128, vec4(0), White([](vec2 p) {
                     float lobes = std::min(Circle(p - vec2(-25, 16), 31), Circle(p - vec2(25, 16), 31));
                     // Fills in below the two overlapping lobes and draws them down to a point.
                     static constexpr vec2 kPoint[] = {{-54, 8}, {54, 8}, {0, -54}};
                     return std::min(lobes, Polygon(p, kPoint));
                 })});
    d.push_back({"gear", 128, 128, vec4(0), White([](vec2 p) {
                     float a = std::atan2(p.y, p.x);
                     // cos(8a) peaks eight times a turn: eight teeth reach radius 56 and the gaps
                     // between fall back to 44. The 18 - r term below opens the hub.
                     float outer = std::cos(8 * a) > 0.2f ? 56.0f : 44.0f;
                     float r = glm::length(p);
                     return std::max(r - outer, 18 - r);
                 })});
    d.push_back({"avatar", 128, 128, vec4(0), White([](vec2 p) {
                     float head = Circle(p - vec2(0, 24), 26);
                     // The box would reach down to -70; the max cuts it flat at -58.
                     float shoulders = std::max(RoundBox(p - vec2(0, -40), {48, 30}, 28), -(p.y + 58));
                     return std::min(head, shoulders);
                 })});
    return d;
}

}  // namespace

SpriteAtlas& SpriteAtlas::Instance() {
    static SpriteAtlas atlas;
    return atlas;
}

void SpriteAtlas::Build() {
    // Makes repeated calls cheap and keeps sprite addresses already given out by Find valid.
    if (!sprites_.empty()) return;
    std::vector<Def> defs = Definitions();
    // Neither side is a power of two, as with nearly every text's texture: a software rasteriser builds
    // separate drawing code for textures whose sides are powers of two, so the UI's sprites and texts
    // then draw through one pipeline.
    width_ = 1022;
    // Shelf packing, tallest first, 2 pixels apart so filtering never bleeds between sprites.
    std::vector<size_t> order(defs.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Sorts indices, so `at` stays in definition order; the stable sort keeps equal heights in
    // that order too, which makes the layout repeatable.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return defs[a].h > defs[b].h; });
    std::vector<std::pair<int, int>> at(defs.size());
    int x = 2, y = 2, shelf = 0;
    for (size_t i : order) {
        // A 128 wide sprite takes 130, so seven fit from x = 2 and the eighth, at 912, would need
        // 1042 and starts a new shelf. A definition may be at most 1018 wide, or it would not fit
        // even an empty row.
        if (x + defs[i].w + 2 > width_) {
            x = 2;
            y += shelf + 2;
            shelf = 0;
        }
        at[i] = {x, y};
        x += defs[i].w + 2;
        shelf = std::max(shelf, defs[i].h);
    }
    height_ = y + shelf + 2;
    // A power of two has a single bit set, so 512 & 511 is 0 and 512 becomes 513.
    if ((height_ & (height_ - 1)) == 0) ++height_;
    // Zeros leave the gaps between sprites transparent.
    pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0);
    for (size_t i = 0; i < defs.size(); ++i) {
        const Def& def = defs[i];
        auto [sx, sy] = at[i];
        for (int row = 0; row < def.h; ++row)
            for (int col = 0; col < def.w; ++col) {
                // Pixel centre, origin at the sprite's centre, y up.
                vec2 p(static_cast<float>(col) + 0.5f - static_cast<float>(def.w) * 0.5f,
                       static_cast<float>(def.h) * 0.5f - static_cast<float>(row) - 0.5f);
                // Rows are stored top first while y points up: in a 128 square the first pixel is
                // (-63.5, 63.5). The clamp keeps the byte conversion below in range, and its added
                // 0.5 rounds to nearest.
                vec4 c = glm::clamp(def.shader(p), vec4(0), vec4(1));
                size_t o = (static_cast<size_t>(sy + row) * static_cast<size_t>(width_) +
                            static_cast<size_t>(sx + col)) *
                           4;
                for (int k = 0; k < 4; ++k)
                    pixels_[o + static_cast<size_t>(k)] = static_cast<uint8_t>(c[k] * 255.0f + 0.5f);
            }
        Sprite s;
        s.name = def.name;
        s.x = sx;
        s.y = sy;
        s.width = def.w;
        s.height = def.h;
        s.border = def.border;
        float fw = static_cast<float>(width_), fh = static_cast<float>(height_);
        // Left, top, right, bottom as fractions of the atlas; the second and fourth grow downwards
        // with the rows.
        s.uv = {static_cast<float>(sx) / fw, static_cast<float>(sy) / fh, static_cast<float>(sx + def.w) / fw,
                static_cast<float>(sy + def.h) / fh};
        sprites_.push_back(std::move(s));
    }
}

void SpriteAtlas::Upload(UiTextureSink& sink) {
    Build();
    // The pixels are kept afterwards, so a later call can send the same image without drawing it
    // again.
    texture_ = sink.CreateTexture(width_, height_, pixels_.data());
}

// Exact match, null for an unknown name. The pointer refers into the atlas's own list, so the
// caller does not own it.
const Sprite* SpriteAtlas::Find(std::string_view name) const {
    for (const Sprite& s : sprites_)
        if (s.name == name) return &s;
    return nullptr;
}

}  // namespace engine
