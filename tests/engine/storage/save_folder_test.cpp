/*
 * Checks which folder is picked for saves and that it exists afterwards. The choice depends on
 * process-wide environment variables, so the tests set them through a scoped guard that puts the
 * old values back.
 */
#include "engine/storage/save_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// Sets an environment variable for one scope.
class ScopedEnv {
  public:
    // A null value removes the variable. The old value is copied first because setenv may
    // invalidate the pointer that getenv returned.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    // A variable that was unset before is removed again, not left as an empty string.
    ~ScopedEnv() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

  private:
    // Only the pointer is kept, so the name must outlive the guard; the string literals used here
    // do.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(SaveFolderTest, ChoosesTheGivenFolderThenXdgThenHome) {
    test::TempFolder dir;
    // HOME points into the temporary folder so that the fallback cases create nothing in the real
    // home.
    ScopedEnv home("HOME", (dir / "home").c_str());
    struct Case {
        const char* label;
        std::optional<fs::path> given;
        std::optional<std::string> xdg;
        fs::path expected;
    };
    // A given folder is used as it stands, while the XDG and HOME choices get shadowstep appended.
    const Case cases[] = {
        {"given", dir / "given/deep", (dir / "xdg").string(), dir / "given/deep"},
        {"xdg", std::nullopt, (dir / "xdg").string(), dir / "xdg/shadowstep"},
        {"relative xdg is ignored", std::nullopt, "relative/data", dir / "home/.local/share/shadowstep"},
        {"no xdg", std::nullopt, std::nullopt, dir / "home/.local/share/shadowstep"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg ? c.xdg->c_str() : nullptr);
        auto folder = engine::SaveFolder::Resolve(c.given);
        ASSERT_TRUE(folder.ok()) << folder.message();
        EXPECT_EQ(*folder, c.expected);
        // None of these folders existed beforehand, so resolving must create the missing parents
        // too, as for given/deep.
        EXPECT_TRUE(fs::is_directory(*folder));
    }
}

TEST(SaveFolderTest, AFileInTheWayIsAnErrorNamingIt) {
    test::TempFolder dir;
    std::ofstream(dir / "taken") << "x";
    auto folder = engine::SaveFolder::Resolve(dir / "taken");
    ASSERT_FALSE(folder.ok());
    EXPECT_NE(folder.message().find("taken"), std::string::npos);
}

}  // namespace
