#include "rewardtasks/mmo_utils.h"

#include "engine/core/log.h"
#include "engine/ui/sprite_atlas.h"
#include "rewardtasks/mmo_task_type.h"

namespace rewardtasks {

const engine::Sprite* MMOUtils::LoadTaskIcon(int pType) {
    return LoadTaskIcon(TaskTypeFromInt(pType));
}

const engine::Sprite* MMOUtils::LoadTaskIcon(MMOTaskType pType) {
    const char* name = nullptr;
    switch (pType) {
        case MMOTaskType::GetDiamond:
            name = kIconDiamond;
            break;
        case MMOTaskType::PassLevel:
        case MMOTaskType::DailyLevel:
            name = kIconLevel;
            break;
        case MMOTaskType::WatchAds:
        case MMOTaskType::DailyAds:
            name = kIconAds;
            break;
        case MMOTaskType::RiseRank:
            name = kIconRank;
            break;
        default:
            return nullptr;
    }
    engine::SpriteAtlas& atlas = engine::SpriteAtlas::Instance();
    atlas.Build();
    const engine::Sprite* sprite = atlas.Find(name);
    if (!sprite) engine::Log::Error("MMOUtils.LoadTaskIcon: no sprite '", name, "' for ", ToString(pType));
    return sprite;
}

}  // namespace rewardtasks
