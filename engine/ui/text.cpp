/*
 * Lays out a string through FontLibrary and emits it as one textured quad. The setters mark what a
 * change invalidates, and the preferred sizes come from a layout cached by key. Populate() has to
 * run before texture() is read, since it fills rendered_.
 */
#include "engine/ui/text.h"

#include <cmath>

#include "engine/ui/rect_transform.h"

namespace engine {

void Text::Changed() {
    SetVerticesDirty();
    SetLayoutDirty();
}

void Text::SetText(const std::string& t) {
    if (t == text_) return;
    text_ = t;
    Changed();
}

void Text::SetFont(const std::string& asset) {
    if (asset == font_) return;
    font_ = asset;
    Changed();
}

void Text::SetFontSize(int size) {
    if (size == fontSize_) return;
    fontSize_ = size;
    Changed();
}

// Alignment moves the text within its rectangle but enters no measurement, so the layout stays
// valid.
void Text::SetAlignment(TextAnchor a) {
    alignment_ = a;
    SetVerticesDirty();
}

void Text::SetHorizontalOverflow(HorizontalWrap w) {
    horizontalOverflow_ = w;
    Changed();
}

float Text::wrapWidth() const {
    RectTransform* r = rectTransform();
    if (horizontalOverflow_ == HorizontalWrap::Overflow || !r) return 0;
    // A rectangle narrower than a pixel cannot hold text; measuring unwrapped avoids one line per letter.
    return r->size().x >= 1 ? r->size().x : 0;
}

const TextLayout& Text::LayoutAt(float wrap) const {
    // The separators keep neighbouring fields apart: font A1 at size 2 and font A at size 12 get
    // different keys. Wrap widths 200.3 and 200.8 both floor to 200 and share one layout.
    std::string key = font_ + '\x1f' + std::to_string(fontSize_) + '\x1f' +
                      std::to_string(static_cast<int>(std::floor(wrap))) + '\x1f' + text_;
    if (key != layoutKey_) {
        layout_ = FontLibrary::Instance().Layout(font_, fontSize_, text_, wrap);
        layoutKey_ = std::move(key);
    }
    return layout_;
}

float Text::preferredWidth() const {
    return static_cast<float>(LayoutAt(0).width);
}

float Text::preferredHeight() const {
    return static_cast<float>(LayoutAt(wrapWidth()).height);
}

void Text::Populate(UiMesh& mesh) const {
    RectTransform* r = rectTransform();
    // Reset first, so that an early return does not leave texture() with the picture of earlier
    // text.
    rendered_ = {};
    if (!r || text_.empty()) return;
    float wrap = wrapWidth();
    float ax = AnchorFractionX(alignment_);
    rendered_ = FontLibrary::Instance().Render(font_, fontSize_, text_, wrap, ax);
    if (!rendered_.texture) return;
    UiRect rc = r->rect();
    float w = static_cast<float>(rendered_.width), h = static_cast<float>(rendered_.height);
    float fromTop = AnchorFractionFromTop(alignment_);
    // Whole pixels keep glyphs crisp at 1:1.
    float x = std::round(rc.x + (rc.width - w) * ax);
    float top = std::round(rc.y + rc.height - (rc.height - h) * fromTop);
    float visibleH = h;
    // Truncating drops rows from the bottom: text 80 high in a rectangle 60 high shows 60 rows,
    // and v1 becomes 0.75.
    if (verticalOverflow_ == VerticalWrap::Truncate && h > rc.height) visibleH = std::max(0.0f, rc.height);
    float v1 = h > 0 ? visibleH / h : 0;
    mesh.Quad({x, top - visibleH}, {x + w, top}, {0, 0}, {1, v1}, color_);
}

}  // namespace engine
