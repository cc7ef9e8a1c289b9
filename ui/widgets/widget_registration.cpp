/*
 * Ties the widget classes to the string names under which templates and animation events reach
 * them, and hooks the curve animations into the engine's frame. RegisterWidgetComponents passes
 * one registry through a helper for each group of widgets, and each helper describes its types
 * with chained calls that pair a name with a member pointer. The names are a contract with stored
 * data, while the pointers are checked by the compiler: renaming a C++ member breaks the build
 * here, but changing a string only shows when something looks the old name up.
 * InstallWidgetAnimation is separate, as it needs a running engine and not a registry.
 */
#include "ui/widgets/widget_registration.h"

#include "engine/scene/component_registry.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "ui/hud/auto_fly_item.h"
#include "ui/hud/auto_fly_to.h"
#include "ui/hud/diamond_bar.h"
#include "ui/hud/proccess_bar.h"
#include "ui/hud/res_shower.h"
#include "ui/widgets/auto_hide.h"
#include "ui/widgets/auto_scroll.h"
#include "ui/widgets/auto_shape_anim.h"
#include "ui/widgets/base_anim.h"
#include "ui/widgets/circle_choose.h"
#include "ui/widgets/circle_scroll.h"
#include "ui/widgets/circle_scroll2.h"
#include "ui/widgets/color_anim.h"
#include "ui/widgets/content_size_adjuster.h"
#include "ui/widgets/content_size_adjuster_from.h"
#include "ui/widgets/euler_anim.h"
#include "ui/widgets/fil_amount_from_to.h"
#include "ui/widgets/file_amount_anim.h"
#include "ui/widgets/float_arrow.h"
#include "ui/widgets/frame.h"
#include "ui/widgets/frame_anim.h"
#include "ui/widgets/hide_show_anim.h"
#include "ui/widgets/horizontal_grid_list.h"
#include "ui/widgets/horizontal_list.h"
#include "ui/widgets/horizontal_size_adjust.h"
#include "ui/widgets/image_anim.h"
#include "ui/widgets/image_ext.h"
#include "ui/widgets/lerp_pos_to.h"
#include "ui/widgets/lerp_scale_to.h"
#include "ui/widgets/mat_anim.h"
#include "ui/widgets/mat_color_anim.h"
#include "ui/widgets/multi_img.h"
#include "ui/widgets/multi_mat_texture.h"
#include "ui/widgets/multi_text.h"
#include "ui/widgets/new_behaviour_script.h"
#include "ui/widgets/our_content_size_filter.h"
#include "ui/widgets/percent_text_anim.h"
#include "ui/widgets/position_anim.h"
#include "ui/widgets/resize_text_content.h"
#include "ui/widgets/rotate_lock.h"
#include "ui/widgets/rotater.h"
#include "ui/widgets/scale_adjuster.h"
#include "ui/widgets/scale_anim0.h"
#include "ui/widgets/shape_anim.h"
#include "ui/widgets/text_scroll.h"
#include "ui/widgets/vertical_grid_list.h"
#include "ui/widgets/vertical_grid_list_with_desc.h"
#include "ui/widgets/vertical_list.h"

namespace engine {
// Gives the State field of AutoFlyItem readable names. The specialization has to stand before the
// code that registers CurState, because C++ does not allow a template to be specialized after a
// use has already instantiated it.
template <>
struct EnumNames<ui::AutoFlyItem::State> {
    // The numbers are written out and not taken from the enum, so a reordered or extended State
    // needs the same change here; "Fly" stands for 2 whatever the enum says. The table is built on
    // the first call and lives until the program ends, which keeps the returned reference valid.
    static const std::vector<std::pair<const char*, int>>& Table() {
        static const std::vector<std::pair<const char*, int>> t = {{"None", 0}, {"Jump", 1}, {"Fly", 2}};
        return t;
    }
};
}  // namespace engine

namespace ui {

namespace {

// Registers BaseAnim ahead of the types that name it as their base. Curve, PlayOnAwake, IsPlaying,
// Play and Stop are described once there, and the derived entries add only what is their own.
// DelayTime is not part of the base entry, so the direct children each list it.
void RegisterCurveAnims(engine::ComponentRegistry& r) {
    r.Register<BaseAnim>("BaseAnim")
        .Field("Curve", &BaseAnim::Curve)
        .Field("PlayOnAwake", &BaseAnim::PlayOnAwake)
        .Field("IsPlaying", &BaseAnim::IsPlaying)
        .Method("Play", &BaseAnim::Play)
        .Method("Stop", &BaseAnim::Stop);
    r.Register<EulerAnim>("EulerAnim")
        .Base("BaseAnim")
        .Field("EulerScale", &EulerAnim::EulerScale)
        .Field("DelayTime", &EulerAnim::DelayTime)
        .Field("DoX", &EulerAnim::DoX)
        .Field("DoY", &EulerAnim::DoY)
        .Field("DoZ", &EulerAnim::DoZ);
    r.Register<ScaleAnim0>("ScaleAnim0")
        .Base("BaseAnim")
        .Field("ScaleScale", &ScaleAnim0::ScaleScale)
        .Field("DelayTime", &ScaleAnim0::DelayTime)
        .Field("DoX", &ScaleAnim0::DoX)
        .Field("DoY", &ScaleAnim0::DoY)
        .Field("DoZ", &ScaleAnim0::DoZ);
    r.Register<PositionAnim>("PositionAnim")
        .Base("BaseAnim")
        .Field("PosScale", &PositionAnim::PosScale)
        .Field("UI", &PositionAnim::UI)
        .Field("DelayTime", &PositionAnim::DelayTime)
        .Field("DoX", &PositionAnim::DoX)
        .Field("DoY", &PositionAnim::DoY)
        .Field("DoZ", &PositionAnim::DoZ)
        .Field("Offset", &PositionAnim::Offset);
    r.Register<ColorAnim>("ColorAnim")
        .Base("BaseAnim")
        .Field("DelayTime", &ColorAnim::DelayTime)
        .Field("DoR", &ColorAnim::DoR)
        .Field("DoG", &ColorAnim::DoG)
        .Field("DoB", &ColorAnim::DoB)
        .Field("DoA", &ColorAnim::DoA);
    // Two steps from the root: its base is ColorAnim, whose base is BaseAnim. DelayTime and the
    // DoR to DoA switches are therefore listed under ColorAnim and not repeated here, and
    // ColorAnim is registered first.
    r.Register<MatColorAnim>("MatColorAnim")
        .Base("ColorAnim")
        .Field("MultiMat", &MatColorAnim::MultiMat)
        .Field("MatParam", &MatColorAnim::MatParam)
        .Field("SubIndex", &MatColorAnim::SubIndex);
    r.Register<FileAmountAnim>("FileAmountAnim")
        .Base("BaseAnim")
        .Field("DelayTime", &FileAmountAnim::DelayTime);
}

// None of these entries names a base, so each one lists its complete set of fields and methods,
// even where a name such as Curve or Play also occurs in BaseAnim's entry. A field added to
// BaseAnim does not appear on them.
void RegisterTimedAnims(engine::ComponentRegistry& r) {
    r.Register<HideShowAnim>("HideShowAnim")
        .Field("ShowCurve", &HideShowAnim::ShowCurve)
        .Field("HideCurve", &HideShowAnim::HideCurve)
        .Field("ShowDuration", &HideShowAnim::ShowDuration)
        .Field("HideDuration", &HideShowAnim::HideDuration)
        .Field("ScaleFactor", &HideShowAnim::ScaleFactor)
        .Method("Hide", &HideShowAnim::Hide)
        .Method("Show", &HideShowAnim::Show);
    r.Register<MatAnim>("MatAnim")
        .Field("Curve", &MatAnim::Curve)
        .Field("Param", &MatAnim::Param)
        .Field("Duration", &MatAnim::Duration)
        .Method("Play", &MatAnim::Play);
    r.Register<ShapeAnim>("ShapeAnim")
        .Field("Index", &ShapeAnim::Index)
        .Field("Speed", &ShapeAnim::Speed)
        .Method("Play", &ShapeAnim::Play)
        .Method("PlayReflect", &ShapeAnim::PlayReflect);
    // The method is registered as "play" in lower case, unlike "Play" on its neighbours; an event
    // that calls it by name has to use this spelling.
    r.Register<AutoShapeAnim>("AutoShapeAnim")
        .Field("DelayTimeLow", &AutoShapeAnim::DelayTimeLow)
        .Field("DelayTimeHigh", &AutoShapeAnim::DelayTimeHigh)
        .Field("Curve", &AutoShapeAnim::Curve)
        .Field("Duration", &AutoShapeAnim::Duration)
        .Method("play", &AutoShapeAnim::play);
    r.Register<ImageAnim>("ImageAnim")
        .Field("Speed", &ImageAnim::Speed)
        .Field("DelayTime", &ImageAnim::DelayTime);
    // This type and the three after it have only a type name. They can be found by that name, but
    // this registration gives a template no field to fill and an event no method to call, so their
    // values have to come from code.
    r.Register<FilAmountFromTo>("FilAmountFromTo");
    r.Register<PercentTextAnim>("PercentTextAnim");
    r.Register<LerpPosTo>("LerpPosTo");
    r.Register<LerpScaleTo>("LerpScaleTo");
    r.Register<FrameAnim>("FrameAnim")
        .Field("Sprites", &FrameAnim::Sprites)
        .Field("TimePerFrame", &FrameAnim::TimePerFrame)
        .Field("NeedNativeSize", &FrameAnim::NeedNativeSize)
        .Method("Play", &FrameAnim::Play)
        .Method("Stop", &FrameAnim::Stop);
    r.Register<Frame>("Frame")
        .Field("Frames", &Frame::Frames)
        .Field("FramePerSecond", &Frame::FramePerSecond)
        .Field("Loop", &Frame::Loop);
    r.Register<Rotater>("Rotater")
        .Field("Around", &Rotater::Around)
        .Field("Speed", &Rotater::Speed)
        .Method("Play", &Rotater::Play)
        .Method("Stop", &Rotater::Stop);
}

// The field names here repeat the C++ members exactly, prefix included, and are what templates
// have to spell.
void RegisterCounters(engine::ComponentRegistry& r) {
    // Required repeats the name given to Field just before it, so the two strings must be changed
    // together. It is the one field in these helpers marked this way; the other references of this
    // type carry no such mark.
    r.Register<ResShower>("ResShower")
        .Field("mTplCurrency", &ResShower::mTplCurrency)
        .Field("mRctBg", &ResShower::mRctBg)
        .Field("mRctCurrencyIcon", &ResShower::mRctCurrencyIcon)
        .Field("mTxtCurrency", &ResShower::mTxtCurrency)
        .Field("mTxtCurrencyChange", &ResShower::mTxtCurrencyChange)
        .Required("mTxtCurrencyChange")
        .Field("mAddColor", &ResShower::mAddColor)
        .Field("mReduceColor", &ResShower::mReduceColor)
        .Field("mFixLength", &ResShower::mFixLength)
        .Field("mUseShort", &ResShower::mUseShort);
    r.Register<DiamondBar>("DiamondBar")
        .Field("mDiamondShower", &DiamondBar::mDiamondShower)
        .Field("mFlyDelta", &DiamondBar::mFlyDelta)
        .Field("mFlyMin", &DiamondBar::mFlyMin)
        .Field("mFlyMax", &DiamondBar::mFlyMax);
    // CurState is an enum field, and its names come from the EnumNames table above. StartJump is
    // the only method that can be reached by name.
    r.Register<AutoFlyItem>("AutoFlyItem")
        .Field("CurState", &AutoFlyItem::CurState)
        .Field("Target", &AutoFlyItem::Target)
        .Field("Speed", &AutoFlyItem::Speed)
        .Field("XJumpCurve", &AutoFlyItem::XJumpCurve)
        .Field("YJumpCurve", &AutoFlyItem::YJumpCurve)
        .Field("XJumpScale", &AutoFlyItem::XJumpScale)
        .Field("YJumpScale", &AutoFlyItem::YJumpScale)
        .Field("Duration", &AutoFlyItem::Duration)
        .Method("StartJump", &AutoFlyItem::StartJump);
    r.Register<AutoFlyTo>("AutoFlyTo").Field("Item", &AutoFlyTo::Item).Field("Target", &AutoFlyTo::Target);
    // The spelling of the type name is part of the contract too: a template that names this
    // component has to write it with the double c, so correcting it here alone would cut existing
    // templates off.
    r.Register<ProccessBar>("ProccessBar")
        .Field("Value", &ProccessBar::Value)
        .Field("ChangeTime", &ProccessBar::ChangeTime)
        .Method("RevertToZero", &ProccessBar::RevertToZero);
}

// The lists expose Content alone, because their items arrive at run time through the add methods.
// Content is a vertical layout group in VerticalList and a grid group in the two vertical grids,
// so each type is registered with its own member pointer and does not share a base entry.
void RegisterListsAndGrids(engine::ComponentRegistry& r) {
    r.Register<VerticalList>("VerticalList").Field("Content", &VerticalList::Content);
    r.Register<HorizontalList>("HorizontalList").Field("Content", &HorizontalList::Content);
    r.Register<VerticalGridList>("VerticalGridList").Field("Content", &VerticalGridList::Content);
    r.Register<HorizontalGridList>("HorizontalGridList").Field("Content", &HorizontalGridList::Content);
    // The description panel is not a template field: it is held privately and has to be handed
    // over with SetDescNode before an index is opened.
    r.Register<VerticalGridListWithDesc>("VerticalGridListWithDesc")
        .Field("Content", &VerticalGridListWithDesc::Content);
    r.Register<NewBehaviourScript>("NewBehaviourScript")
        .Field("List", &NewBehaviourScript::List)
        .Field("Item", &NewBehaviourScript::Item)
        .Field("Desc", &NewBehaviourScript::Desc);
}

// Mixes types with settings and types known by name alone, such as ContentSizeAdjuster, RotateLock
// and FloatArrow, for which a template can set nothing through this registration.
void RegisterLayoutHelpers(engine::ComponentRegistry& r) {
    r.Register<ContentSizeAdjuster>("ContentSizeAdjuster");
    r.Register<ContentSizeAdjusterFrom>("ContentSizeAdjusterFrom")
        .Field("From", &ContentSizeAdjusterFrom::From)
        .Field("XOffset", &ContentSizeAdjusterFrom::XOffset)
        .Field("YOffset", &ContentSizeAdjusterFrom::YOffset);
    // The base is given as a string, so the compiler does not check it against the C++ class.
    // "ContentSizeFitter", like "Image" for ImageExt further down, is a name that none of these
    // helpers registers.
    r.Register<OurContentSizeFilter>("OurContentSizeFilter")
        .Base("ContentSizeFitter")
        .Method("Dirty", &OurContentSizeFilter::Dirty);
    r.Register<ResizeTextContent>("ResizeTextContent")
        .Field("TxtFont", &ResizeTextContent::TxtFont)
        .Field("TxtStr", &ResizeTextContent::TxtStr)
        .Method("Resize", &ResizeTextContent::Resize);
    r.Register<ScaleAdjuster>("ScaleAdjuster").Field("WorldScale", &ScaleAdjuster::WorldScale);
    r.Register<HorizontalSizeAdjust>("HorizontalSizeAdjust")
        .Field("Target", &HorizontalSizeAdjust::Target)
        .Field("Offset", &HorizontalSizeAdjust::Offset);
    r.Register<RotateLock>("RotateLock");
    r.Register<MultiImg>("MultiImg").Field("CHNSp", &MultiImg::CHNSp).Field("ENSp", &MultiImg::ENSp);
    r.Register<MultiMatTexture>("MultiMatTexture")
        .Field("Param", &MultiMatTexture::Param)
        .Field("CHNTex", &MultiMatTexture::CHNTex)
        .Field("ENTex", &MultiMatTexture::ENTex);
    r.Register<MultiText>("MultiText")
        .Field("CHNTxt", &MultiText::CHNTxt)
        .Field("CHNFontSize", &MultiText::CHNFontSize)
        .Field("ENTxt", &MultiText::ENTxt)
        .Field("ENFontSize", &MultiText::ENFontSize)
        .Method("CloseTip", &MultiText::CloseTip);
    r.Register<AutoHide>("AutoHide")
        .Field("HideTime", &AutoHide::HideTime)
        .Field("NeedDestroy", &AutoHide::NeedDestroy);
    r.Register<ImageExt>("ImageExt").Base("Image");
    r.Register<FloatArrow>("FloatArrow");
}

// Spelling differs between neighbours and has to be kept: CircleScroll has "Speed" while
// CircleScroll2 has "speed", and TextScroll's methods start in lower case. A template copied from
// one scroller to another needs its field names adapted.
void RegisterScrollers(engine::ComponentRegistry& r) {
    r.Register<AutoScroll>("AutoScroll")
        .Field("Content", &AutoScroll::Content)
        .Field("StayTimePerUnit", &AutoScroll::StayTimePerUnit)
        .Field("TransTime", &AutoScroll::TransTime)
        .Field("ScaleFactor", &AutoScroll::ScaleFactor)
        .Method("Play", &AutoScroll::Play)
        .Method("ResizeContent", &AutoScroll::ResizeContent)
        .Method("ClearChilds", &AutoScroll::ClearChilds);
    r.Register<CircleScroll>("CircleScroll")
        .Field("Content", &CircleScroll::Content)
        .Field("Speed", &CircleScroll::Speed);
    r.Register<CircleScroll2>("CircleScroll2")
        .Field("offset", &CircleScroll2::offset)
        .Field("speed", &CircleScroll2::speed);
    r.Register<TextScroll>("TextScroll")
        .Field("ParentMask", &TextScroll::ParentMask)
        .Field("Speed", &TextScroll::Speed)
        .Method("resetPos", &TextScroll::resetPos)
        .Method("rescroll", &TextScroll::rescroll)
        .Method("startScroll", &TextScroll::startScroll)
        .Method("init", &TextScroll::init);
    r.Register<CircleChoose>("CircleChoose")
        .Field("CenterPos", &CircleChoose::CenterPos)
        .Field("Content", &CircleChoose::Content);
}

}  // namespace

// The one way in to the helpers above, which are private to this source. It has to run before a
// template or event refers to one of these types by name. A new widget needs a Register call in
// one of the helpers, or its name stays unknown to the registry.
void RegisterWidgetComponents(engine::ComponentRegistry& registry) {
    RegisterCurveAnims(registry);
    RegisterTimedAnims(registry);
    RegisterCounters(registry);
    RegisterListsAndGrids(registry);
    RegisterLayoutHelpers(registry);
    RegisterScrollers(registry);
}

// Call it once for an engine, since each call adds a further stage callback.
void InstallWidgetAnimation(engine::Engine& engine) {
    engine::Engine* e = &engine;
    // The callback keeps a plain pointer, so the engine must outlive its use. The scene is asked
    // for on each run and not captured, so the callback works on whatever scene() gives at that
    // moment. The stage's float argument is left unnamed because AdvanceAll takes only the scene.
    engine.AddStage(engine::Engine::Stage::Animate, [e](float) { BaseAnim::AdvanceAll(e->scene()); });
}

}  // namespace ui
