/*
 * Checks how JSON text and files are read, and how single values are turned back into text.
 * Failures arrive as a status whose message carries the source name given by the caller, or the
 * path when a file is read. Nested builds the deep inputs that probe the depth limit.
 */
#include "engine/storage/json.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/core/json_parse.h"

#include "tests/support/temp_folder.h"

namespace {

TEST(JsonTest, BadTextIsAnErrorNamingItsSource) {
    for (const char* text : {"{", "", "{\"a\":}", "[1,2", "nul"}) {
        auto parsed = engine::ParseJson(text, "content/table.json");
        ASSERT_FALSE(parsed.ok()) << text;
        EXPECT_NE(parsed.message().find("content/table.json"), std::string::npos);
    }
}

// Wraps inner in depth levels. An object level needs a key to be valid, so '{' opens as {"a":
// while other brackets stand alone: Nested(2, '{', '}') gives {"a":{"a":1}}.
std::string Nested(int depth, char open, char close, const char* inner = "1") {
    std::string text;
    for (int i = 0; i < depth; ++i) text += open == '{' ? std::string("{\"a\":") : std::string(1, open);
    text += inner;
    for (int i = 0; i < depth; ++i) text += close;
    return text;
}

// Text nested past the limit is refused at parse time, however deep, without exhausting the stack
// (a crash on the deepest cases before); nesting up to the limit reads.
TEST(JsonTest, NestingPastTheLimitIsRefusedAtParse) {
    struct Case {
        std::string text;
        bool ok;
    } cases[] = {
        {Nested(engine::kMaxJsonDepth, '[', ']'), true},
        {Nested(engine::kMaxJsonDepth - 1, '{', '}'), true},
        {Nested(engine::kMaxJsonDepth + 1, '[', ']'), false},
        {Nested(500, '{', '}'), false},
        {Nested(100000, '[', ']'), false},
        {Nested(100000, '{', '}'), false},
        // Unclosed and deep: still an error, not a crash.
        {std::string(200000, '['), false},
    };
    // The label is the text's size because the text itself is too long to print: 100000 object
    // levels take 5 bytes to open and 1 to close, plus the inner 1, which makes 600001 bytes.
    for (const Case& c : cases) {
        auto parsed = engine::ParseJson(c.text, "record MMOUserData");
        EXPECT_EQ(parsed.ok(), c.ok) << c.text.size() << " bytes";
        if (!parsed.ok()) {
            EXPECT_NE(parsed.message().find("record MMOUserData"), std::string::npos);
        }
    }
    // The brackets here are balanced, so depth is the only thing to complain about. This relies on
    // the limit being below 300.
    auto deep = engine::ParseJson(Nested(300, '[', ']'), "t");
    EXPECT_NE(deep.message().find("nested deeper than"), std::string::npos) << deep.message();
}

// The keys are deliberately out of alphabetical order: a container that sorts its keys would dump
// alpha first.
TEST(JsonTest, FieldsKeepTheirOrder) {
    auto parsed = engine::ParseJson(R"({"zeta":1,"alpha":2,"mid":[3,1,2]})", "test");
    ASSERT_TRUE(parsed.ok());
    EXPECT_EQ(parsed->dump(), R"({"zeta":1,"alpha":2,"mid":[3,1,2]})");
}

TEST(JsonTest, FilesAreReadWithErrorsNamingThem) {
    test::TempFolder dir;
    const auto good = dir / "good.json";
    const auto bad = dir / "bad.json";
    // The three leading bytes are a UTF-8 byte order mark, which the file reader has to skip. Each
    // stream is a temporary, closed and flushed at the end of its statement, so the reads below
    // see whole files.
    std::ofstream(good) << "\xEF\xBB\xBF{\"a\": 1}";
    std::ofstream(bad) << "{\"a\": ";
    auto read = engine::ReadJsonFile(good);
    ASSERT_TRUE(read.ok()) << read.message();
    EXPECT_EQ((*read)["a"], 1);

    auto broken = engine::ReadJsonFile(bad);
    ASSERT_FALSE(broken.ok());
    EXPECT_NE(broken.message().find(bad.string()), std::string::npos);
    auto missing = engine::ReadJsonFile(dir / "missing.json");
    ASSERT_FALSE(missing.ok());
    EXPECT_NE(missing.message().find("missing.json"), std::string::npos);
}

TEST(JsonTest, NumbersAndStringsReadAlike) {
    auto parsed = engine::ParseJson(R"([3, "3", -12, "-12", 2.5, "2.5", true, null, [], {}, " x "])", "test");
    ASSERT_TRUE(parsed.ok());
    // A number and a string with the same characters read alike. Strings keep their spaces, while
    // null, arrays and objects all give empty text.
    const char* expected[] = {"3", "3", "-12", "-12", "2.5", "2.5", "true", "", "", "", " x "};
    for (size_t i = 0; i < std::size(expected); ++i)
        EXPECT_EQ(engine::JsonText((*parsed)[i]), expected[i]) << i;
}

}  // namespace
