// The content checker run as CI runs it, on a copy of the content with one fault put in.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Runs check-content on `root`; its exit status, with its error output in `errors`.
int Check(const fs::path& root, const fs::path& errorsFile, std::string& errors) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, errorsFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    std::string binary = SS_CHECK_CONTENT, arg = root.string();
    char* argv[] = {binary.data(), arg.data(), nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, binary.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    errors = ReadAll(errorsFile);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A counter of the win screen without its change text would log an error at every win; the checker
// refuses it, so CI fails on it.
TEST(CheckContentTest, AWinScreenCounterWithoutItsChangeTextFailsTheCheck) {
    test::TempFolder dir;
    const fs::path root = dir / "content";
    fs::copy(fs::path(SHADOWSTEP_SOURCE_DIR) / "content", root, fs::copy_options::recursive);
    std::string errors;
    ASSERT_EQ(Check(root, dir / "errors.txt", errors), 0) << errors;

    const fs::path finish = root / "ui" / "FinishUI.json";
    std::string text = ReadAll(finish);
    const std::string field = "\"mTxtCurrencyChange\": \"Coins/Change\"";
    const size_t at = text.find(field);
    ASSERT_NE(at, std::string::npos) << "the win screen's coin counter names its change text";
    text.replace(at, field.size(), "\"mTxtCurrencyChange\": null");
    std::ofstream(finish, std::ios::trunc) << text;
    EXPECT_EQ(Check(root, dir / "errors.txt", errors), 1);
    EXPECT_NE(errors.find("FinishUI.json"), std::string::npos) << errors;
    EXPECT_NE(errors.find("'ResShower' needs its field 'mTxtCurrencyChange'"), std::string::npos) << errors;
}

// One fault put into one shipped asset: the first `from` in `file` becomes `to`.
struct Mutant {
    const char* file;
    const char* from;
    const char* to;
    const char* error;
};

// Each mutant on its own copy of the content must fail the check, naming the asset and the error.
void ExpectEachRefused(const std::vector<Mutant>& mutants) {
    test::TempFolder dir;
    const fs::path shipped = fs::path(SHADOWSTEP_SOURCE_DIR) / "content";
    for (const Mutant& m : mutants) {
        SCOPED_TRACE(std::string(m.file) + ": " + m.to);
        const fs::path root = dir / "content";
        fs::remove_all(root);
        fs::copy(shipped, root, fs::copy_options::recursive);
        const fs::path file = root / m.file;
        std::string text = ReadAll(file);
        const size_t at = text.find(m.from);
        ASSERT_NE(at, std::string::npos) << "the shipped asset holds " << m.from;
        text.replace(at, std::string(m.from).size(), m.to);
        std::ofstream(file, std::ios::trunc) << text;
        std::string errors;
        EXPECT_EQ(Check(root, dir / "errors.txt", errors), 1) << errors;
        EXPECT_NE(errors.find(m.file), std::string::npos) << errors;
        EXPECT_NE(errors.find(m.error), std::string::npos) << errors;
    }
}

// The config assets the game reads with readers of its own: each mutant is one the game's reader
// reports broken when it loads it, so the checker must refuse it too.
TEST(CheckContentTest, AConfigAssetTheGamesReaderReportsBrokenFailsTheCheck) {
    ExpectEachRefused({
        {"config/AgentConfig.json", "\"MaxLevel\": 8", "\"MaxLevel\": \"eight\"",
         "MaxLevel is missing or not a whole number"},
        {"config/AgentConfig.json", "\"level\": 2,", "\"level\": 1.5,", "has no whole-number level"},
        {"config/SkinList.json", "\"name\": \"Ninja\"", "\"name\": 7", "a skin needs a text \"name\""},
        {"config/SkinList.json", "\"name\": \"Ninja\"", "\"name\": \"DefaultSkin\"", "listed twice"},
        {"config/SkinList.json", "\"body\": \"#3A3F4B\"", "\"body\": \"#3A3F4G\"",
         "has a body colour that is not \"#RRGGBB\""},
        {"LanguageConfig.json", "\"DebugLang\": \"English\"", "\"DebugLang\": \"Klingon\"", "is no language"},
        {"LanguageConfig.json", "\"Key\": \"TapToPlay\"", "\"Key\": 3", "has no text Key"},
    });
}

// Numbers no level can use and meshes no renderer can draw: the template load refuses them.
TEST(CheckContentTest, AnUnusableNumberOrMeshInATemplateFailsTheCheck) {
    ExpectEachRefused({
        {"levels/Level7.json", "    -0.25,", "    1e9,",
         "position: expected [x, y, z] within 1000000 of zero"},
        {"levels/Level7.json", "    -0.25,", "    1e39,",
         "position: expected [x, y, z] within 1000000 of zero"},
        {"levels/Level7.json", "    20.0,", "    -2e7,", "scale: expected [x, y, z] within 1000000 of zero"},
        {"levels/Level7.json", "\"mesh\": \"Box\"", "\"mesh\": 1.5", "mesh: expected a primitive's name"},
        {"levels/Level7.json", "\"mesh\": \"Box\"", "\"mesh\": \"Boxx\"", "mesh: 'Boxx' is no primitive"},
        {"levels/Level7.json", "\"size\": [\n      1,", "\"size\": [\n      -1,",
         "size: expected a size of zero or more"},
        {"levels/Level7.json", "\"cellSize\": 0.2", "\"cellSize\": 1e39",
         "cellSize: expected a number within"},
    });
}

// An animation event is called on its animator's own object; one that names no method of a
// component there would do nothing in play.
TEST(CheckContentTest, AnAnimationEventWithNoReceiverFailsTheCheck) {
    ExpectEachRefused({
        {"players/SkinsB/Player_Ninja.json", "\"call\": \"Step\"", "\"call\": \"Stepp\"",
         "animation event 'Stepp' of state 'Walk' has no receiver"},
        {"levels/Level7.json", "\"call\": \"Play\"", "\"call\": \"Pley\"",
         "animation event 'Pley' of state 'Open' has no receiver"},
    });
}

// A level whose nav mesh builds nothing would leave its guards standing still.
TEST(CheckContentTest, ALevelWhoseNavMeshCannotBeBuiltFailsTheCheck) {
    ExpectEachRefused({
        {"levels/Level7.json", "\"cellSize\": 0.2", "\"cellSize\": 500",
         "its nav mesh: NavMesh: level bounds give an unusable grid"},
        {"levels/Level7.json", "\"cellSize\": 0.2", "\"cellSize\": 0",
         "its nav mesh: NavMesh: cell sizes and agent height must be positive"},
    });
}

// What the game looks up once a level has come to life: the scene's follow-camera rig and following
// camera, each patroller's route as its level's overrides place it, the canvas every screen opens
// under, the player's spawn point, the exit's centre, the gate an objective opens, a lock's door
// leaves and its key. Each is logged as an error in play, so the checker must refuse it.
TEST(CheckContentTest, AnObjectTheGameLooksUpThatIsMissingFailsTheCheck) {
    ExpectEachRefused({
        {"scenes/Main.json", "\"name\": \"FollowRig\"", "\"name\": \"Rig\"",
         "no follow-camera rig 'FollowRig/VirtualCamera' with a virtual camera"},
        {"scenes/Main.json", "\"type\": \"VirtualCamera\"", "\"type\": \"DontDestroy\"",
         "no follow-camera rig 'FollowRig/VirtualCamera' with a virtual camera"},
        {"scenes/Main.json", "\"type\": \"CameraFollow\",\n          \"Following\": false",
         "\"type\": \"DontDestroy\"", "no camera with a CameraFollow"},
        {"levels/Level7.json", "\"Routes/Patroller1/P0\",\n      \"Routes/Patroller1/P1\"", "",
         "Level7/Patroller1: PatrollEnemy: no patrol point"},
        {"levels/Level7.json", "\"Routes/Patroller1/P1\"", "null",
         "Level7/Patroller1: PatrollEnemy: patrol point [1] is not set"},
        {"levels/Level7.json",
         ",\n   \"override\": [\n    {\n     \"type\": \"PatrollEnemy\",\n     \"PatrollPoint\": [\n"
         "      \"Routes/Patroller2/P0\",\n      \"Routes/Patroller2/P1\"\n     ]\n    }\n   ]",
         "", "Level7/Patroller2: PatrollEnemy: no patrol point"},
        {"ui/UIRoot.json", "\"type\": \"Canvas\"", "\"type\": \"DontDestroy\"",
         "the screens' root template has no canvas"},
        {"levels/Level7.json", "\"SkinPoint\": \"SkinPoint\"", "\"SkinPoint\": null",
         "Level7: LevelController: SkinPoint is not set; no player is spawned"},
        {"levels/Level7.json", "\"name\": \"ObjectiveGate\"", "\"name\": \"Gate\"",
         "Level7: LevelController: no switched-on 'ObjectiveGate' for the objective to open"},
        {"levels/Level7.json", "\"Center\": \"Exit/Center\"", "\"Center\": null",
         "WinObj: Center is not set; the player is not pulled in"},
        {"levels/Level5.json", "\"name\": \"LeafLeft\"", "\"name\": \"Leaf\"",
         "LockObj: the door leaves 'LeafLeft' and 'LeafRight' are not both beside the lock"},
        {"levels/Level5.json", "\"lockName\": \"KeyRed\"", "\"lockName\": \"KeyBlue\"",
         "LockObj: no key named 'KeyBlue' in the level; this lock never opens"},
    });
}

}  // namespace
