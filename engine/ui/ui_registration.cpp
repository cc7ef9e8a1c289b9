/*
 * Binds JSON field names to members and setters of the UI components in a ComponentRegistry. Most
 * fields are given as member pointers; those wrapped in Setter are parsed first and then passed to
 * the component's own method. Two helper templates hold the field lists shared by graphics and by
 * the line layout groups, so their names stay equal across components.
 */
#include "engine/ui/ui_registration.h"

#include "engine/core/shown_value.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/click_call.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/mask.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite_atlas.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "engine/ui/vertical_layout_group.h"

namespace engine {

namespace {

// T and V are both deduced from the member function pointer. V may be a const reference, so Plain
// strips it to get a type that can be held in a local: for a setter taking const vec2&, Plain is
// vec2.
template <class T, class V>
auto Setter(void (T::*set)(V)) {
    using Plain = std::remove_cvref_t<V>;
    return [set](T& c, const nlohmann::json& j, FieldContext& ctx) -> Status {
        // The value is parsed into a local, and the setter runs only when parsing succeeded. A bad
        // value therefore leaves the component as it was and the error goes back to the caller.
        Plain v{};
        Status s = FieldTraits<Plain>::Parse(j, v, ctx);
        if (s) (c.*set)(v);
        return s;
    };
}

// The value types are spelled out because &Graphic::color_ is a pointer into Graphic, not into T,
// although T inherits the member. The word template after the dot is needed because the type of b
// depends on T.
template <class T>
void GraphicFields(ComponentRegistry::Builder<T>& b) {
    b.template Field<Color>("color", &Graphic::color_)
        .template Field<bool>("raycastTarget", &Graphic::raycastTarget_);
}

// Takes the builder by value, so the result of Register can be passed in directly. GraphicFields
// takes a reference instead, which is why its callers keep the builder in a named variable.
template <class T>
void LineGroupFields(ComponentRegistry::Builder<T> b) {
    b.template Field<RectOffset>("padding", &LayoutGroup::padding_)
        .template Field<TextAnchor>("childAlignment", &LayoutGroup::childAlignment_)
        .template Field<float>("spacing", &HorizontalOrVerticalLayoutGroup::spacing_)
        .template Field<bool>("childControlWidth", &HorizontalOrVerticalLayoutGroup::childControlWidth)
        .template Field<bool>("childControlHeight", &HorizontalOrVerticalLayoutGroup::childControlHeight)
        .template Field<bool>("childForceExpandWidth",
                              &HorizontalOrVerticalLayoutGroup::childForceExpandWidth)
        .template Field<bool>("childForceExpandHeight",
                              &HorizontalOrVerticalLayoutGroup::childForceExpandHeight);
}

}  // namespace

void RegisterUiComponents(ComponentRegistry& registry) {
    // These five go through setters, so a value from a template takes the same path as a call from
    // code.
    registry.Register<RectTransform>("RectTransform")
        .Custom("anchorMin", Setter(&RectTransform::SetAnchorMin))
        .Custom("anchorMax", Setter(&RectTransform::SetAnchorMax))
        .Custom("pivot", Setter(&RectTransform::SetPivot))
        .Custom("anchoredPosition", Setter(&RectTransform::SetAnchoredPosition))
        .Custom("sizeDelta", Setter(&RectTransform::SetSizeDelta));
    registry.Register<Canvas>("Canvas")
        .Field("overrideSorting", &Canvas::overrideSorting_)
        .Field("sortingOrder", &Canvas::sortingOrder_);
    registry.Register<CanvasGroup>("CanvasGroup")
        .Field("alpha", &CanvasGroup::alpha_)
        .Field("interactable", &CanvasGroup::interactable_)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts_);

    // The named builder is first given the shared graphic fields and then the image's own, all for
    // the same component type.
    auto image = registry.Register<Image>("Image");
    GraphicFields(image);
    image
        .Custom("sprite",
                [](Image& img, const nlohmann::json& j, FieldContext& ctx) -> Status {
                    std::string name;
                    if (Status s = FieldTraits<std::string>::Parse(j, name, ctx); !s) return s;
                    // Build is called for each sprite field parsed, so the lookup below does not
                    // depend on a UiSystem having been installed before the template is loaded.
                    SpriteAtlas::Instance().Build();
                    // An empty name skips the lookup and is stored as it is. An unknown name is
                    // reported as an error before the assignment, so spriteName_ keeps its former
                    // value.
                    if (!name.empty() && !SpriteAtlas::Instance().Find(name))
                        return Status::Error("no sprite named '" + ShownValue::Of(name) + "'");
                    img.spriteName_ = name;
                    return Status::Ok();
                })
        .Field("imageType", &Image::type_)  // "type" names the component in templates
        .Field("fillMethod", &Image::fillMethod_)
        .Field("fillOrigin", &Image::fillOrigin_)
        .Custom("fillAmount", Setter(&Image::SetFillAmount))
        .Field("fillClockwise", &Image::fillClockwise_)
        .Field("fillCenter", &Image::fillCenter_);
    auto raw = registry.Register<RawImage>("RawImage");
    GraphicFields(raw);
    raw.Field("uvRect", &RawImage::uvRect_);
    auto text = registry.Register<Text>("Text");
    GraphicFields(text);
    text.Field("text", &Text::text_)
        .Field("font", &Text::font_)
        .Field("fontSize", &Text::fontSize_)
        .Field("alignment", &Text::alignment_)
        .Field("horizontalOverflow", &Text::horizontalOverflow_)
        .Field("verticalOverflow", &Text::verticalOverflow_);
    registry.Register<Mask>("Mask").Field("showMaskGraphic", &Mask::showMaskGraphic_);
    registry.Register<RectMask2D>("RectMask2D");

    // interactable_ is declared in Selectable, so the value type is named here for the same reason
    // as in GraphicFields. Toggle, Slider and InputField repeat the pattern.
    registry.Register<Button>("Button").Field<bool>("interactable", &Selectable::interactable_);
    registry.Register<ClickCall>("ClickCall")
        .Field("target", &ClickCall::target)
        .Field("method", &ClickCall::method);
    // isOn and group are bound as members rather than through Setter, so no Toggle method is named
    // for loading them.
    registry.Register<Toggle>("Toggle")
        .Field<bool>("interactable", &Selectable::interactable_)
        .Field("isOn", &Toggle::isOn_)
        .Field("graphic", &Toggle::graphic)
        .Field("group", &Toggle::group_);
    registry.Register<ToggleGroup>("ToggleGroup").Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
    registry.Register<Slider>("Slider")
        .Field<bool>("interactable", &Selectable::interactable_)
        .Field("minValue", &Slider::minValue_)
        .Field("maxValue", &Slider::maxValue_)
        .Field("value", &Slider::value_)
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .Field("fillRect", &Slider::fillRect)
        .Field("handleRect", &Slider::handleRect);
    registry.Register<InputField>("InputField")
        .Field<bool>("interactable", &Selectable::interactable_)
        .Field("text", &InputField::text_)
        .Field("characterLimit", &InputField::characterLimit)
        .Field("textComponent", &InputField::textComponent)
        .Field("placeholder", &InputField::placeholder);
    registry.Register<ScrollRect>("ScrollRect")
        .Field("content", &ScrollRect::content)
        .Field("viewport", &ScrollRect::viewport)
        .Field("horizontal", &ScrollRect::horizontal)
        .Field("vertical", &ScrollRect::vertical)
        .Field("movementType", &ScrollRect::movementType)
        .Field("elasticity", &ScrollRect::elasticity)
        .Field("inertia", &ScrollRect::inertia)
        .Field("decelerationRate", &ScrollRect::decelerationRate);

    // Both directions get the same field names, so a template can change from vertical to
    // horizontal by changing the component name alone.
    LineGroupFields(registry.Register<VerticalLayoutGroup>("VerticalLayoutGroup"));
    LineGroupFields(registry.Register<HorizontalLayoutGroup>("HorizontalLayoutGroup"));
    // Shares padding and childAlignment with the line groups through LayoutGroup, but has a
    // spacing member of its own. LineGroupFields binds the members of
    // HorizontalOrVerticalLayoutGroup and so cannot be used here.
    registry.Register<GridLayoutGroup>("GridLayoutGroup")
        .Field<RectOffset>("padding", &LayoutGroup::padding_)
        .Field<TextAnchor>("childAlignment", &LayoutGroup::childAlignment_)
        .Field("cellSize", &GridLayoutGroup::cellSize)
        .Field("spacing", &GridLayoutGroup::spacing)
        .Field("startCorner", &GridLayoutGroup::startCorner)
        .Field("startAxis", &GridLayoutGroup::startAxis)
        .Field("constraint", &GridLayoutGroup::constraint)
        .Field("constraintCount", &GridLayoutGroup::constraintCount);
    registry.Register<ContentSizeFitter>("ContentSizeFitter")
        .Field("horizontalFit", &ContentSizeFitter::horizontalFit)
        .Field("verticalFit", &ContentSizeFitter::verticalFit);
}

}  // namespace engine
