#pragma once
#include <string>

#include "engine/ui/font_library.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_interfaces.h"
#include "engine/ui/text_anchor.h"

namespace engine {

// A text in a font asset at a pixel size, tinted by the colour and placed in its rectangle by the
// alignment. With wrapping on, lines break at the rectangle's width. The preferred width is the
// unwrapped width; the preferred height is the height when wrapped at the current width.
class Text : public Graphic, public ILayoutElement {
  public:
    enum class HorizontalWrap { Wrap, Overflow };
    enum class VerticalWrap { Truncate, Overflow };

    const std::string& text() const { return text_; }
    void SetText(const std::string& t);
    const std::string& font() const { return font_; }
    void SetFont(const std::string& asset);
    int fontSize() const { return fontSize_; }
    void SetFontSize(int size);
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor a);
    HorizontalWrap horizontalOverflow() const { return horizontalOverflow_; }
    void SetHorizontalOverflow(HorizontalWrap w);

    float preferredWidth() const override;
    float preferredHeight() const override;
    void Populate(UiMesh& mesh) const override;
    TextureId texture() const override { return rendered_.texture; }

    std::string text_;
    std::string font_ = "Default";
    int fontSize_ = 32;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    HorizontalWrap horizontalOverflow_ = HorizontalWrap::Wrap;
    VerticalWrap verticalOverflow_ = VerticalWrap::Overflow;

  private:
    const TextLayout& LayoutAt(float wrapWidth) const;
    float wrapWidth() const;
    void Changed();
    mutable TextLayout layout_;
    mutable std::string layoutKey_;
    mutable FontLibrary::Rendered rendered_;
};

template <>
struct EnumNames<Text::HorizontalWrap> {
    static const std::vector<std::pair<const char*, int>>& Table() {
        static const std::vector<std::pair<const char*, int>> t = {{"Wrap", 0}, {"Overflow", 1}};
        return t;
    }
};
template <>
struct EnumNames<Text::VerticalWrap> {
    static const std::vector<std::pair<const char*, int>>& Table() {
        static const std::vector<std::pair<const char*, int>> t = {{"Truncate", 0}, {"Overflow", 1}};
        return t;
    }
};

}  // namespace engine
