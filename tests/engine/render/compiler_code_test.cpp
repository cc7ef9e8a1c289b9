#include "engine/render/compiler_code.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace engine {
namespace {

long ResidentKib() {
    std::ifstream in("/proc/self/status");
    for (std::string line; std::getline(in, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

// Releasing the C and C++ libraries' code, which this test runs through at once, must leave their
// writable data (globals, relocated tables, the heap's state) exactly as it was: only code is dropped.
TEST(CompilerCode, ReleasesOnlyCodeThatFaultsBackAsLoaded) {
    std::ostringstream before;
    before << "value " << 42 << ' ' << 2.5;
    const std::string* kept = new std::string(before.str());
    for (const char* library : {"libc.so", "libstdc++"}) {
        SCOPED_TRACE(library);
        EXPECT_GT(CompilerCode::Release(library), 0u);
        std::ostringstream after;
        after << "value " << 42 << ' ' << 2.5;
        EXPECT_EQ(after.str(), *kept);
        EXPECT_EQ(std::to_string(1234567), "1234567");
    }
    delete kept;
}

TEST(CompilerCode, ReleasesNothingForAbsentOrEmptyNames) {
    EXPECT_EQ(CompilerCode::Release("libnot-mapped-anywhere"), 0u);
    EXPECT_EQ(CompilerCode::Release(""), 0u);
}

// The resident set shrinks by the released code: this test binary's own code is mapped from a file
// whose name holds the test's name.
TEST(CompilerCode, DropsResidentPages) {
    const long before = ResidentKib();
    ASSERT_GT(CompilerCode::Release("render_unit_test"), 0u);
    const long after = ResidentKib();
    ASSERT_GT(before, 0);
    EXPECT_LT(after, before);
}

}  // namespace
}  // namespace engine
