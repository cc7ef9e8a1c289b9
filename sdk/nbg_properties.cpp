/*
 * Turns key=value text into a table that holds each key once. Load passes a file's text to Parse,
 * which cuts it into lines, trims both sides of the first "=" and collects the results in a hash
 * map with the number of the line each came from. A sort by that number then gives the table its
 * order, since the map has none. Nothing is kept between calls.
 */
#include "sdk/nbg_properties.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

#include "engine/storage/text_file.h"
#include "sdk/nbg_debugger.h"
#include "sdk/sdk_types.h"

namespace sdk {

namespace {

// UTF-8 forms of the white space beyond ASCII that a text editor may leave around a key or value
// (next line, no-break, ogham, the en quad to hair spaces, line and paragraph separators, narrow
// no-break, medium mathematical and ideographic spaces).
constexpr std::string_view kWideSpaces[] = {
    "\xC2\x85",     "\xC2\xA0",     "\xE1\x9A\x80", "\xE2\x80\x80", "\xE2\x80\x81",
    "\xE2\x80\x82", "\xE2\x80\x83", "\xE2\x80\x84", "\xE2\x80\x85", "\xE2\x80\x86",
    "\xE2\x80\x87", "\xE2\x80\x88", "\xE2\x80\x89", "\xE2\x80\x8A", "\xE2\x80\xA8",
    "\xE2\x80\xA9", "\xE2\x80\xAF", "\xE2\x81\x9F", "\xE3\x80\x80",
};

// The range from tab to carriage return also covers line feed, vertical tab and form feed. Unlike
// isspace, the test does not depend on the locale and takes negative char values.
bool AsciiSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// Returns a view into the caller's text, so that text must outlive the result. Each pass removes
// one space and starts again, so mixed runs of ASCII and wide spaces go too.
std::string_view Trim(std::string_view s) {
    for (bool moved = true; moved && !s.empty();) {
        moved = false;
        if (AsciiSpace(s.front())) {
            s.remove_prefix(1);
            moved = true;
            continue;
        }
        for (std::string_view w : kWideSpaces)
            if (s.starts_with(w)) {
                s.remove_prefix(w.size());
                moved = true;
                break;
            }
    }
    for (bool moved = true; moved && !s.empty();) {
        moved = false;
        if (AsciiSpace(s.back())) {
            s.remove_suffix(1);
            moved = true;
            continue;
        }
        // Wide spaces are matched as whole sequences: a text ending in "à" (C3 A0) keeps its last
        // byte, because the no-break space needs C2 A0.
        for (std::string_view w : kWideSpaces)
            if (s.ends_with(w)) {
                s.remove_suffix(w.size());
                moved = true;
                break;
            }
    }
    return s;
}

}  // namespace

NBGProperties::Table NBGProperties::Parse(std::string_view text) {
    struct Slot {
        size_t line;
        std::string value;
    };
    std::unordered_map<std::string, Slot> slots;
    slots.reserve(16);
    size_t line = 0;
    // The line number grows for blank lines too. With "<=" a text ending in a line feed gives one
    // last empty piece, which is skipped, and an empty text gives an empty table.
    for (size_t start = 0; start <= text.size(); ++line) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view piece = text.substr(start, end - start);
        start = end + 1;
        if (Trim(piece).empty()) continue;
        // Without "=", eq is npos and the key is the whole line. "a=b=c" gives key "a" and value
        // "b=c".
        const size_t eq = piece.find('=');
        std::string key(Trim(piece.substr(0, eq)));
        std::string value(eq == std::string_view::npos ? std::string_view(kBlankText)
                                                       : Trim(piece.substr(eq + 1)));
        // A repeated key replaces both value and line number: "a=1", "b=2", "a=3" end as b=2, a=3.
        slots.insert_or_assign(std::move(key), Slot{line, std::move(value)});
    }
    std::vector<std::pair<size_t, Table::value_type>> ordered;
    ordered.reserve(slots.size());
    for (auto& [key, slot] : slots) ordered.push_back({slot.line, {key, std::move(slot.value)}});
    // Line numbers are unique here, so the order is fully determined although std::sort is not
    // stable.
    std::sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    Table table;
    table.reserve(ordered.size());
    for (auto& entry : ordered) table.push_back(std::move(entry.second));
    return table;
}

// An unreadable file is logged and gives nullopt, while a readable file without entries gives an
// empty table, so callers can tell the two apart.
std::optional<NBGProperties::Table> NBGProperties::Load(const std::string& file) {
    engine::Result<std::string> text = engine::TextFile::Read(file);
    if (!text) {
        NBGDebugger::LogDebug(text.message());
        return std::nullopt;
    }
    return Parse(*text);
}

}  // namespace sdk
