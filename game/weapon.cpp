/*
 * Turns a fixed array of text rows into a map from id to record. Load does this once, Get calls it
 * on demand, and GetAll only hands out the pointer that Load has set.
 */
#include "game/weapon.h"

#include "engine/storage/decimal.h"

namespace game {

Weapon::Map* Weapon::sData = nullptr;
bool Weapon::sLoaded = false;

namespace {

// The column positions are the contract with Load, which reads them by index; a column that moves
// must move in both places.
struct Row {
    const char* cols[10];
};

// Key, attack, name, model, ammunition, icon, hand model, shot sound, hit effect, description.
constexpr Row kRows[] = {
    {{"1", "1", "Knife", "Knife", "1", "icon_knife", "Weapons/Hand_Knife", "", "", "A quiet blade"}},
    {{"2", "1", "Gun", "Gun", "3", "icon_gun", "Weapons/Hand_Gun", "gun_shot", "Effects/MuzzleFlash",
      "Three shots, heard by guards"}},
    {{"3", "1", "Rifle", "Rifle", "5", "icon_rifle", "Weapons/Hand_Rifle", "rifle_shot",
      "Effects/MuzzleFlash", "Five shots at long range"}},
    {{"4", "2", "Dagger", "Knife", "1", "icon_dagger", "Weapons/Hand_Knife", "", "", "A heavier blade"}},
    {{"5", "2", "Pistol", "Gun", "4", "icon_pistol", "Weapons/Hand_Gun", "gun_shot", "Effects/MuzzleFlash",
      "A steadier sidearm"}},
    {{"6", "2", "Carbine", "Rifle", "6", "icon_carbine", "Weapons/Hand_Rifle", "rifle_shot",
      "Effects/MuzzleFlash", "A lighter long gun"}},
    {{"7", "3", "Machete", "Knife", "1", "icon_machete", "Weapons/Hand_Knife", "", "", "A long blade"}},
    {{"8", "3", "Revolver", "Gun", "6", "icon_revolver", "Weapons/Hand_Gun", "gun_shot",
      "Effects/MuzzleFlash", "Six heavy rounds"}},
    {{"9", "3", "Marksman", "Rifle", "8", "icon_marksman", "Weapons/Hand_Rifle", "rifle_shot",
      "Effects/MuzzleFlash", "The longest reach"}},
};

}  // namespace

void Weapon::Load() {
    if (sLoaded) return;
    // Static, so the map outlives the call that fills it. As later calls return early, record
    // pointers handed out by Get stay valid.
    static Map data;
    data.clear();
    for (const Row& r : kRows) {
        WeaponData d;
        d.Id = r.cols[0];
        d.Attack = engine::ParseInt(r.cols[1]);
        d.Name = r.cols[2];
        d.Model = r.cols[3];
        d.Ammo = engine::ParseInt(r.cols[4]);
        d.Icon = r.cols[5];
        d.HandModel = r.cols[6];
        d.ShotSound = r.cols[7];
        d.HitEffect = r.cols[8];
        d.Description = r.cols[9];
        // The pair copies the key before it moves the record, because its first member is
        // initialised first. A repeated id would keep the earlier row, as emplace does not
        // replace.
        data.emplace(d.Id, std::move(d));
    }
    sData = &data;
    sLoaded = true;
}

const Weapon::WeaponData* Weapon::Get(const std::string& id) {
    Load();
    auto it = sData->find(id);
    // An unknown id gives null, so callers must check the result.
    return it == sData->end() ? nullptr : &it->second;
}

const Weapon::Map* Weapon::GetAll() {
    // Does not load: a caller that needs the map must have called Load or Get before.
    return sData;
}

}  // namespace game
