/*
 * Connects the UI to an engine's Draw stage and to the pointer router. Each Draw stage runs Flush,
 * which settles layout before refreshing the draw list, and then hands the list to the submit
 * callback. The stage and consumer callbacks capture this, so the destructor has to remove both.
 */
#include "engine/ui/ui_system.h"

#include "engine/input/pointer_router.h"
#include "engine/scene/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/font_library.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/sprite_atlas.h"
#include "engine/ui/ui_texture_sink.h"
#include "engine/ui/ui_version.h"

namespace engine {

namespace {
UiSystem* gCurrent = nullptr;
}

std::unique_ptr<UiSystem> UiSystem::Install(Engine& engine, Options options) {
    // The constructor is private, so std::make_unique could not reach it.
    return std::unique_ptr<UiSystem>(new UiSystem(engine, std::move(options)));
}

UiSystem::UiSystem(Engine& engine, Options options)
    : engine_(engine), options_(std::move(options)), events_(builder_) {
    // Remembers the system installed before this one, so that the destructor can make it current
    // again.
    previous_ = gCurrent;
    gCurrent = this;
    SetLogicalSize(options_.logicalSize);
    SpriteAtlas::Instance().Build();
    if (options_.textures) SpriteAtlas::Instance().Upload(*options_.textures);
    FontLibrary::Instance().SetSink(options_.textures);
    drawStage_ = engine_.AddStage(Engine::Stage::Draw, [this](float) {
        const UiDrawList& list = Flush();
        if (options_.submit) options_.submit(list);
    });
    // Without a router pointerConsumer_ stays 0, and the destructor then has nothing to remove.
    if (PointerRouter* router = PointerRouter::Current())
        pointerConsumer_ = router->AddConsumer(PointerRouter::kUiPriority, [this](const PointerEvent& e) {
            EventSystem::PointerInput in;
            in.kind = e.type == PointerEvent::Type::Down   ? EventSystem::PointerInput::Kind::Down
                      : e.type == PointerEvent::Type::Drag ? EventSystem::PointerInput::Kind::Move
                                                           : EventSystem::PointerInput::Kind::Up;
            in.pointerId = e.pointerId;
            in.position = e.position;
            return events_.Process(in);
        });
}

UiSystem::~UiSystem() {
    engine_.RemoveStage(drawStage_);
    if (PointerRouter* router = PointerRouter::Current(); router && pointerConsumer_)
        router->RemoveConsumer(pointerConsumer_);
    FontLibrary::Instance().SetSink(nullptr);
    if (gCurrent == this) gCurrent = previous_;
}

UiSystem* UiSystem::Current() {
    return gCurrent;
}

void UiSystem::SetLogicalSize(vec2 size) {
    // An unchanged size costs nothing: installing with 1080 x 1920 while that is the current size
    // refits no canvas.
    if (size == logicalSize_) return;
    logicalSize_ = size;
    for (Canvas* c : Canvas::Enabled()) c->FitToScreen();
    UiVersion::Bump();
}

const UiDrawList& UiSystem::Flush() {
    // Layout goes first because it can move the rectangles the builder reads.
    LayoutRebuilder::RebuildPending();
    builder_.Update();
    return builder_.drawList();
}

}  // namespace engine
