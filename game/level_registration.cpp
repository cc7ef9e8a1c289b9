/*
 * Pairs each level component type with a string name, and selected members with strings of their
 * own, in the registry it is given. The compiler checks the member pointers but not the strings,
 * so a string must keep its spelling even when the C++ member is renamed, or lookups by the old
 * text no longer match.
 */
#include "game/level_registration.h"

#include "engine/anim/animator.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/image.h"
#include "game/blin_out_area.h"
#include "game/breake_obj.h"
#include "game/cage.h"
#include "game/door_switch_group.h"
#include "game/door_trigger.h"
#include "game/hostage.h"
#include "game/key_obj.h"
#include "game/lock_obj.h"
#include "game/player_controller.h"
#include "game/roof_group.h"
#include "game/scene_cash_item.h"
#include "game/scene_money_drop_item.h"
#include "game/scene_prop_go.h"
#include "game/scene_prop_item.h"
#include "game/weapon_item.h"
#include "game/win_obj.h"

namespace game {

void RegisterLevelComponents(engine::ComponentRegistry& r) {
    r.Register<DoorSwitchGroup>("DoorSwitchGroup")
        .Field("Door", &DoorSwitchGroup::Door)
        .Field("OpenTex", &DoorSwitchGroup::OpenTex);
    // A type registered without fields offers none by name through this call; a new public member
    // stays unknown to the registry until a Field entry is added for it.
    r.Register<DoorTrigger>("DoorTrigger");
    r.Register<KeyObj>("KeyObj");
    r.Register<LockObj>("LockObj").Field("lockName", &LockObj::lockName);
    r.Register<Cage>("Cage");
    r.Register<BreakeObj>("BreakeObj").Field("ObjWhenBreak", &BreakeObj::ObjWhenBreak);
    r.Register<RoofGroup>("RoofGroup").Field("Roof", &RoofGroup::Roof);
    r.Register<WinObj>("WinObj").Field("Center", &WinObj::Center);
    r.Register<BlinOutArea>("BlinOutArea")
        .Field("Img", &BlinOutArea::Img)
        .Field("Speed", &BlinOutArea::Speed);

    r.Register<ScenePropItem>("ScenePropItem")
        .Field("IsFirst", &ScenePropItem::IsFirst)
        .Field("Type", &ScenePropItem::Type);
    r.Register<ScenePropGO>("ScenePropGO");
    // Besides its fields this type registers a method, so that play can be reached by its string
    // as well as from C++.
    r.Register<SceneMoneyDropItem>("SceneMoneyDropItem")
        .Field("Num", &SceneMoneyDropItem::Num)
        .Field("Distance", &SceneMoneyDropItem::Distance)
        .Field("FlySpeed", &SceneMoneyDropItem::FlySpeed)
        .Method("play", &SceneMoneyDropItem::play);
    r.Register<SceneCashItem>("SceneCashItem")
        .Field("Num", &SceneCashItem::Num)
        .Field("Duration", &SceneCashItem::Duration)
        .Field("TargetScale", &SceneCashItem::TargetScale);

    r.Register<Hostage>("Hostage")
        .Field("player", &Hostage::player)
        .Field("speed", &Hostage::speed)
        .Field("hostageCode", &Hostage::hostageCode);

    // The string "Id" is tied to this type's own member, so other types may use the same field
    // name, as the two Num fields above do.
    r.Register<WeaponItem>("WeaponItem").Field("Id", &WeaponItem::Id);
}

}  // namespace game
