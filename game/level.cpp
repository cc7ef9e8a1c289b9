/*
 * Turns the text rows below into a map of level records keyed by id. Get triggers the build
 * through Load, while GetAll just hands out the pointer and so gives null until something has
 * loaded the table. The map is hashed, so walking it does not follow the row order. Several ids
 * share a template: 1, 9 and 17 all use levels/Level1.
 */
#include "game/level.h"

#include "engine/storage/decimal.h"

namespace game {

Level::Map* Level::sData = nullptr;
bool Level::sLoaded = false;

namespace {

// Columns are read by position in Load, so a new column needs a change in both places.
struct Row {
    const char* cols[6];
};

// Key, guards, coin reward, kind, template, title.
constexpr Row kRows[] = {
    {{"1", "1", "100", "Normal", "levels/Level1", "First Steps"}},
    {{"2", "3", "120", "Kill", "levels/Level2", "Clean Sweep"}},
    {{"3", "3", "140", "Normal", "levels/Level3", "True Colours"}},
    {{"4", "4", "160", "Hostage", "levels/Level4", "Follow Me"}},
    {{"5", "4", "180", "Key", "levels/Level5", "Locked In"}},
    {{"6", "4", "200", "Kill", "levels/Level6", "Eyes Everywhere"}},
    {{"7", "5", "220", "Hostage", "levels/Level7", "Side Rooms"}},
    {{"8", "7", "250", "Key", "levels/Level8", "The Vault"}},
    {{"9", "1", "260", "Normal", "levels/Level1", "First Steps Again"}},
    {{"10", "3", "270", "Kill", "levels/Level2", "Second Sweep"}},
    {{"11", "3", "280", "Normal", "levels/Level3", "Shades"}},
    {{"12", "4", "290", "Hostage", "levels/Level4", "Stay Close"}},
    {{"13", "4", "300", "Key", "levels/Level5", "Key Holder"}},
    {{"14", "4", "310", "Kill", "levels/Level6", "Blind Spots"}},
    {{"15", "5", "320", "Hostage", "levels/Level7", "Roof Run"}},
    {{"16", "7", "330", "Key", "levels/Level8", "Vault Return"}},
    {{"17", "1", "340", "Normal", "levels/Level1", "Long Walk"}},
    {{"18", "3", "350", "Kill", "levels/Level2", "Last Sweep"}},
    {{"19", "3", "360", "Normal", "levels/Level3", "Chameleon"}},
    {{"20", "4", "380", "Hostage", "levels/Level4", "Homeward"}},
};

}  // namespace

void Level::Load() {
    if (sLoaded) return;
    // The static map lives until the program ends and is not changed after the first build, so
    // record pointers from Get stay valid.
    static Map data;
    data.clear();
    for (const Row& r : kRows) {
        LevelData d;
        d.Id = r.cols[0];
        d.Guards = engine::ParseInt(r.cols[1]);
        d.Reward = engine::ParseInt(r.cols[2]);
        d.Kind = r.cols[3];
        d.Template = r.cols[4];
        d.Title = r.cols[5];
        // The key is copied from d.Id before the record is moved, because a map pair builds its
        // key first. A repeated id would keep the earlier row.
        data.emplace(d.Id, std::move(d));
    }
    sData = &data;
    sLoaded = true;
}

const Level::LevelData* Level::Get(const std::string& id) {
    Load();
    auto it = sData->find(id);
    return it == sData->end() ? nullptr : &it->second;
}

const Level::Map* Level::GetAll() {
    return sData;
}

}  // namespace game
