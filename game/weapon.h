#pragma once
#include <string>
#include <unordered_map>

namespace game {

// The weapon table: fixed records written into the program, built once per process on first use.
// The integer columns are parsed from decimal texts, as the records are written as texts.
class Weapon {
  public:
    struct WeaponData {
        std::string Id;
        int Attack = 0;
        std::string Name;
        std::string Model;
        int Ammo = 0;
        std::string Icon;
        std::string HandModel;
        std::string ShotSound;
        std::string HitEffect;
        std::string Description;
    };
    using Map = std::unordered_map<std::string, WeaponData>;

    static void Load();
    // Loads the table, then the record with that key, or null.
    static const WeaponData* Get(const std::string& id);
    // The current record map, or null before the first Load.
    static const Map* GetAll();

  private:
    static Map* sData;
    static bool sLoaded;
};

}  // namespace game
