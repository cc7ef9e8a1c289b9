#pragma once
#include <string>
#include <unordered_map>

namespace game {

// The level table: fixed records written into the program, built once per process on first use.
// The integer columns are parsed from decimal texts, as the records are written as texts.
class Level {
  public:
    struct LevelData {
        std::string Id;
        int Guards = 0;
        int Reward = 0;
        std::string Kind;
        std::string Template;
        std::string Title;
    };
    using Map = std::unordered_map<std::string, LevelData>;

    static void Load();
    // Loads the table, then the record with that key, or null.
    static const LevelData* Get(const std::string& id);
    // The current record map, or null before the first Load.
    static const Map* GetAll();

  private:
    static Map* sData;
    static bool sLoaded;
};

}  // namespace game
