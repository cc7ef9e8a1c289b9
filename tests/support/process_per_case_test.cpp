// Both cases claim the process they run in, as a JVM or a first SDK initialisation does: in one
// process, whichever runs second fails. A whole-binary run passes only if each gets its own.
#include <gtest/gtest.h>

namespace {

bool& Claimed() {
    static bool claimed = false;
    return claimed;
}

void Claim() {
    EXPECT_FALSE(Claimed()) << "another case already ran in this process";
    Claimed() = true;
}

TEST(ProcessPerCase, FirstCaseHasTheProcessToItself) {
    Claim();
}
TEST(ProcessPerCase, SecondCaseHasTheProcessToItself) {
    Claim();
}

}  // namespace
