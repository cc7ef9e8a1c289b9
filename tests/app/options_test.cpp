/*
 * Checks the command-line parser from two sides. Most tests call app::ParseOptions in this process
 * through Parse(), which hands back the return code, the error text and the filled options in one
 * Parsed. The last test spawns the built program instead and looks at its exit status, its stderr
 * and the disk. On both sides a refusal means status 2 and one line that starts with "shadowstep:
 * ", while an accepted command line leaves the code empty.
 */
#include "app/options.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"

namespace {

struct Parsed {
    // Empty when the command line was accepted, so callers test for a value first and not for
    // zero.
    std::optional<int> code;
    std::string errors;
    app::Options options;
};

// Takes the arguments without the program name and by value, because it inserts argv[0] and needs
// writable strings.
Parsed Parse(std::vector<std::string> args) {
    args.insert(args.begin(), "shadowstep");
    std::vector<char*> argv;
    // The pointers lead into the strings held by args, so args must not change from here until
    // ParseOptions has returned.
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    Parsed p;
    char* buffer = nullptr;
    size_t size = 0;
    // The stream writes to a malloc'd buffer. buffer and size are sure to be up to date only after
    // a flush or close, so fclose comes before the copy, and the buffer is freed here by hand.
    std::FILE* errors = open_memstream(&buffer, &size);
    p.code = app::ParseOptions(static_cast<int>(args.size()), argv.data(), p.options, errors);
    std::fclose(errors);
    p.errors.assign(buffer, size);
    std::free(buffer);
    return p;
}

// The values sit just outside a range or break the number format. 18446744073709551616 is 2^64,
// one more than a 64-bit seed can hold, so a conversion that wraps to 0 would be caught here.
TEST(OptionsTest, BadValuesAreRefusedWithOneLineSayingWhatIsWanted) {
    struct Case {
        std::vector<std::string> args;
        std::string line;
    } cases[] = {
        {{"--level", "abc"}, "--level must be a whole number from 1 to 8 (got 'abc')"},
        {{"--level", "0"}, "--level must be a whole number from 1 to 8 (got '0')"},
        {{"--level", "999"}, "--level must be a whole number from 1 to 8 (got '999')"},
        {{"--level", "2147483647"}, "--level must be a whole number from 1 to 8 (got '2147483647')"},
        {{"--level", "3.5"}, "--level must be a whole number from 1 to 8 (got '3.5')"},
        {{"--level", "+3"}, "--level must be a whole number from 1 to 8 (got '+3')"},
        {{"--frames", "-5"}, "--frames must be a whole number from 0 to 1000000000 (got '-5')"},
        {{"--frames", "99999999999999999999"},
         "--frames must be a whole number from 0 to 1000000000 (got '99999999999999999999')"},
        {{"--seed", "-1"}, "--seed must be a whole number from 0 to 18446744073709551615 (got '-1')"},
        {{"--seed", "18446744073709551616"},
         "--seed must be a whole number from 0 to 18446744073709551615 (got '18446744073709551616')"},
        {{"--resolution", "1080x1920junk"},
         "--resolution must be WxH, each a whole number from 16 to 8192, for example 1080x1920 (got "
         "'1080x1920junk')"},
        {{"--resolution", "8x1920"},
         "--resolution must be WxH, each a whole number from 16 to 8192, for example 1080x1920 (got "
         "'8x1920')"},
        {{"--resolution", " 1080x1920"},
         "--resolution must be WxH, each a whole number from 16 to 8192, for example 1080x1920 (got "
         "' 1080x1920')"},
        {{"--data-dir", ""}, "--data-dir must name a folder (got '')"},
        {{"--screenshot", ""}, "--screenshot must name a PNG file (got '')"},
        {{"--scene", ""}, "--scene must name a scene (got '')"},
        // A long or unprintable value is cut and escaped, so the message stays one short line.
        {{"--level", std::string(100, '7')},
         "--level must be a whole number from 1 to 8 (got '" + std::string(80, '7') + "\u2026')"},
        {{"--level", "1\n\xff"}, "--level must be a whole number from 1 to 8 (got '1\\x0a\\xff')"},
        {{"--bogus"}, "The following argument was not expected: --bogus (see --help)"},
    };
    for (const Case& c : cases) {
        // --bogus stands alone, so the trace looks for a second argument before using it.
        SCOPED_TRACE(c.args.front() + " " + (c.args.size() > 1 ? c.args[1] : ""));
        const Parsed p = Parse(c.args);
        EXPECT_EQ(p.code, 2);
        EXPECT_EQ(p.errors, "shadowstep: " + c.line + "\n");
    }
}

// Takes both ends of the level range, the largest and smallest seed, and the smallest width with
// the largest height. The capital X in 16X8192 shows that either case separates the two numbers.
TEST(OptionsTest, GoodValuesAtTheEndsOfTheirRangesAreTaken) {
    const Parsed p = Parse({"--level", "8", "--frames", "0", "--seed", "18446744073709551615", "--resolution",
                            "16X8192", "--data-dir", "save"});
    // This tests whether the optional holds a value, so even a code of 0 would fail here.
    ASSERT_FALSE(p.code) << p.errors;
    EXPECT_EQ(p.options.level, 8);
    EXPECT_EQ(p.options.frames, 0);
    EXPECT_EQ(p.options.seed, 18446744073709551615ull);
    EXPECT_EQ(p.options.width, 16);
    EXPECT_EQ(p.options.height, 8192);
    EXPECT_EQ(p.options.dataDir, "save");
    // No --scene was passed in this command line, so this is the default.
    EXPECT_EQ(p.options.scene, "Main");
    EXPECT_EQ(Parse({"--scene", "NemboSDKDemo"}).options.scene, "NemboSDKDemo");
    EXPECT_EQ(Parse({"--level", "1"}).options.level, 1);
    EXPECT_EQ(Parse({"--seed", "0"}).options.seed, 0u);
}

// The program itself: a bad command line ends it before anything is opened.
TEST(OptionsTest, TheProgramStopsWithStatusTwoAndTouchesNoSaveFolder) {
    test::TempFolder dir;
    // Only the path is made here, not the folder, so finding it later would mean that the program
    // created it.
    const std::filesystem::path save = dir / "save";
    const std::filesystem::path err = dir / "stderr.txt";
    for (const char* level : {"abc", "0", "999"}) {
        SCOPED_TRACE(level);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // Descriptor 2 of the child goes to the file. O_TRUNC empties it on each pass, so the text
        // read back belongs to the current level alone.
        posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // argv needs writable char pointers, so each argument gets a named string that lives until
        // the spawn call is over.
        std::string binary = SHADOWSTEP_BINARY, a1 = "--headless", a2 = "--data-dir", a3 = save.string(),
                    a4 = "--level", a5 = level;
        char* argv[] = {binary.data(), a1.data(), a2.data(), a3.data(), a4.data(), a5.data(), nullptr};
        pid_t pid = 0;
        ASSERT_EQ(posix_spawn(&pid, binary.c_str(), &actions, nullptr, argv, environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        int status = 0;
        // Waiting for the child also makes sure that its error text is complete before the file is
        // read.
        waitpid(pid, &status, 0);
        // The exit status has a meaning only after a normal exit, so a child killed by a signal
        // stops the test here.
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 2);
        std::ifstream in(err);
        std::stringstream text;
        text << in.rdbuf();
        EXPECT_EQ(text.str(), std::string("shadowstep: --level must be a whole number from 1 to 8 (got '") +
                                  level + "')\n");
        EXPECT_FALSE(std::filesystem::exists(save));
    }
}

}  // namespace
