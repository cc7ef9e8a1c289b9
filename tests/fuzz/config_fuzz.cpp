// The game's config assets, each through the reader the game runs, the stored skin unlock text and
// the reward-task module's table assets. The first byte picks the reader (by its value modulo six);
// the rest is the asset's or the stored value's text.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/scene/resources.h"
#include "engine/storage/json.h"
#include "engine/storage/player_prefs.h"
#include "engine/storage/storage.h"
#include "game/agent_manager.h"
#include "game/language_config.h"
#include "game/prefs_keys.h"
#include "game/resource_paths.h"
#include "game/skin_manager.h"
#include "rewardtasks/mmo_table_asset.h"
#include "rewardtasks/mmo_table_level_diamond.h"
#include "rewardtasks/mmo_table_task.h"

namespace {

// A content root of its own, holding the one asset under test, removed at exit.
struct ContentRoot {
    std::filesystem::path path;
    ContentRoot()
        : path(std::filesystem::temp_directory_path() /
               ("shadowstep-fuzz-config-" + std::to_string(getpid()))) {
        // A file stream does not create missing folders, so without these two Write would fail
        // without a sign.
        std::filesystem::create_directories(path / "config");
        std::filesystem::create_directories(path / rewardtasks::kTableFolder);
        engine::Resources::SetRoots({path});
        // The readers log every fault they find; a fuzz run wants only the crashes.
        engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
        static_cast<void>(engine::Storage::Settings());
    }
    ~ContentRoot() {
        // The error code keeps a failed removal from throwing, which in a destructor would end the
        // process.
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

const std::filesystem::path& Root() {
    // Built on the first call and kept for the whole run, so all inputs share one folder, removed
    // at normal exit.
    static const ContentRoot root;
    return root.path;
}

void Write(const std::string& asset, std::string_view text) {
    // Truncating stops the tail of a longer earlier input from surviving behind a shorter one, and
    // the stream closes on return, so a reader finds the whole text.
    std::ofstream out(Root() / (asset + ".json"), std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

// A fixed, well-formed catalogue for the unlock case, so that only the stored text varies there.
constexpr std::string_view kSkinList = R"([{"name": "DefaultSkin"}, {"name": "Ninja"}, {"name": "Agent"}])";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // An empty input has no byte to pick a reader with, and size - 1 would wrap round to a huge
    // length.
    if (size == 0) return 0;
    static_cast<void>(Root());
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    // Inputs reuse the same few asset names, so a cached asset could hide the text just written.
    engine::Resources::ClearCache();
    switch (data[0] % 6) {
        case 0:
            Write(game::paths::kAgentConfig, text);
            game::AgentManager::Instance().Load();
            break;
        case 1:
            Write(game::paths::kSkinList, text);
            // Drops unlock text that an earlier input may have stored, so this load starts from
            // the catalogue alone.
            static_cast<void>(engine::PlayerPrefs::DeleteKey(game::prefs::kSkinUnlock));
            game::SkinManager::Instance().Load();
            break;
        case 2: {
            // Parsed straight from memory, with no file written; text that fails to parse, or does
            // not make a config, ends the case early.
            auto json = engine::ParseJson(text, game::LanguageConfig::kTypeName);
            if (!json) break;
            auto cfg = game::LanguageConfig::FromJson(*json, game::LanguageConfig::kTypeName);
            if (!cfg) break;
            static_cast<void>(cfg->TMPFont());
            for (const auto& item : cfg->Items) static_cast<void>(cfg->GetLang(item.Key));
            break;
        }
        case 3:
            Write(game::paths::kSkinList, kSkinList);
            static_cast<void>(engine::PlayerPrefs::SetString(game::prefs::kSkinUnlock, text));
            game::SkinManager::Instance().Load();
            for (const std::string& skin : game::SkinManager::Instance().GetSkinList())
                static_cast<void>(game::SkinManager::Instance().IsSkinUnlocked(skin));
            static_cast<void>(game::SkinManager::Instance().GetRandomUnlockedSkin());
            break;
        case 4:
            Write(rewardtasks::TableResourcePath(rewardtasks::MMOTableTask::kClassName), text);
            // Unloading first lets Instance() read the new file instead of returning an earlier
            // input's table; the result may still be null, hence the check.
            rewardtasks::MMOTableTask::Unload();
            if (const auto* table = rewardtasks::MMOTableTask::Instance())
                for (const auto& row : table->mDataList)
                    static_cast<void>(table->GetData(rewardtasks::MMOTableTask::RowId(row)));
            break;
        case 5:
            Write(rewardtasks::TableResourcePath(rewardtasks::MMOTableLevelDiamond::kClassName), text);
            rewardtasks::MMOTableLevelDiamond::Unload();
            // Each row is looked up by its own id, so duplicate or odd ids from the input reach
            // the lookup too.
            if (const auto* table = rewardtasks::MMOTableLevelDiamond::Instance())
                for (const auto& row : table->mDataList)
                    static_cast<void>(table->GetData(rewardtasks::MMOTableLevelDiamond::RowId(row)));
            break;
    }
    return 0;
}
