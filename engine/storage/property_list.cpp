/*
 * Feeds XML to expat in one call and builds the entry list from its callbacks. Start finds the
 * dictionary and checks the order of keys and values, Text gathers an element's characters, and
 * End turns them into a key or a stored value. These steps share the current depth, the pending
 * key and the text so far. Finish comes last and chooses between the reader's own error, expat's
 * error and the entries.
 */
#include "engine/storage/property_list.h"

#include <charconv>
#include <climits>
#include <memory>
#include <optional>
#include <unordered_map>

#include <expat.h>

#include "engine/core/log.h"
#include "engine/core/shown_value.h"

namespace engine {

namespace {

// Strips only XML's four white space characters; text made of nothing else gives an empty view.
std::string_view Trimmed(std::string_view s) {
    constexpr std::string_view kSpace = " \t\r\n";
    const size_t b = s.find_first_not_of(kSpace);
    if (b == std::string_view::npos) return {};
    return s.substr(b, s.find_last_not_of(kSpace) - b + 1);
}

// The whole trimmed text must be one number in range, or the result is empty: " +5 " gives 5, but
// "12px" stops before its end and gives nothing. The plus sign is removed by hand because
// from_chars does not accept one.
template <class T>
std::optional<T> Number(std::string_view text) {
    text = Trimmed(text);
    if (text.starts_with('+')) text.remove_prefix(1);
    T v{};
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, v);
    if (ec != std::errc() || p != end || text.empty()) return std::nullopt;
    return v;
}

// Element depths: the document root is 1. The dictionary sits at `dictDepth`; its keys and values
// one deeper.
using Entry = PropertyList::Entry;

// Keeps only views and a raw parser handle, so the parser and the source name must outlive it.
class Reader {
  public:
    Reader(XML_Parser parser, std::string_view source) : parser_(parser), source_(source) {}

    void Start(std::string_view name) {
        // Counted before any early return, so that Start and End stay paired inside skipped or
        // ignored elements too.
        ++depth_;
        if (failed_ || skipUntil_ || closed_) return;
        if (dictDepth_ == 0) {
            // A bare <dict> root sets dictDepth_ to 1, and <plist><dict> sets it to 2. A <dict> in
            // any other root element is refused.
            if (name == "dict" && (depth_ == 1 || (depth_ == 2 && rootIsPlist_))) {
                dictDepth_ = depth_;
            } else if (depth_ == 1 && name == "plist") {
                rootIsPlist_ = true;
            } else {
                Fail("the root holds no dictionary");
            }
            return;
        }
        // Elements inside a value are passed over without clearing text_, so
        // <string>a<b>x</b>c</string> is stored as "ac".
        if (depth_ != dictDepth_ + 1) return;
        text_.clear();
        element_ = name;
        if (name == "key") {
            // Two keys in a row: the first is still waiting for its value when the second begins.
            if (haveKey_) Fail("key '" + ShownValue::Of(key_) + "' has no value");
            return;
        }
        if (!haveKey_) {
            Fail("a <" + ShownValue::Of(name) + "> value has no key");
            return;
        }
        if (name != "string" && name != "integer" && name != "real" && name != "true" && name != "false") {
            Log::Warning(source_, ": '", ShownValue::Of(key_), "' holds a <", ShownValue::Of(name),
                         ">, which is skipped");
            // Everything up to the matching end tag is ignored. The key counts as used, so the
            // next <key> is not taken for a missing value.
            skipUntil_ = depth_;
            haveKey_ = false;
        }
    }

    void End() {
        // `depth` is the level of the element now closing, while depth_ already stands at its
        // parent.
        const int depth = depth_--;
        if (failed_ || closed_) return;
        if (skipUntil_) {
            if (depth == skipUntil_) skipUntil_ = 0;
            return;
        }
        // A key still pending here is left set, so that Finish can report it.
        if (dictDepth_ && depth == dictDepth_) closed_ = true;
        if (dictDepth_ == 0 || depth != dictDepth_ + 1) return;
        if (element_ == "key") {
            // Keys and strings keep their white space as written; only numbers are trimmed.
            key_ = text_;
            haveKey_ = true;
            return;
        }
        // Cleared before the value is converted, so a number that is skipped still uses up its
        // key.
        haveKey_ = false;
        if (element_ == "string") {
            Store(text_);
        } else if (element_ == "true" || element_ == "false") {
            // The element's name alone gives the value; text inside it is not looked at.
            Store(element_ == "true");
        } else if (element_ == "integer") {
            // Out of range counts as unreadable: 9223372036854775808 is one above the int64_t
            // maximum and is skipped.
            if (auto v = Number<int64_t>(text_))
                Store(*v);
            else
                Log::Warning(source_, ": '", ShownValue::Of(key_), "' holds the integer '",
                             ShownValue::Of(text_), "', which is skipped");
        } else if (auto v = Number<double>(text_)) {
            Store(*v);
        } else {
            Log::Warning(source_, ": '", ShownValue::Of(key_), "' holds the real '", ShownValue::Of(text_),
                         "', which is skipped");
        }
    }

    // Expat may deliver one run of text in several pieces, so they are appended. White space
    // between entries arrives at dictDepth_ and is dropped by the depth test.
    void Text(std::string_view s) {
        if (!failed_ && !skipUntil_ && !closed_ && dictDepth_ && depth_ == dictDepth_ + 1) text_ += s;
    }

    // The reader's own error is tested first, because stopping the parser also makes XML_Parse
    // fail, and expat's message would then hide the real reason. The entries are moved out, so
    // this can be called once.
    Result<std::vector<Entry>> Finish(bool parsed) {
        if (failed_) return Status::Error(error_);
        if (!parsed)
            return Status::Error(std::string(source_) + ":" +
                                 std::to_string(XML_GetCurrentLineNumber(parser_)) + ": " +
                                 XML_ErrorString(XML_GetErrorCode(parser_)));
        if (dictDepth_ == 0) return Status::Error(std::string(source_) + ": the root holds no dictionary");
        if (haveKey_)
            return Status::Error(std::string(source_) + ": key '" + ShownValue::Of(key_) + "' has no value");
        return std::move(entries_);
    }

  private:
    // index_ gives a key's place in entries_. For the keys a, b, a, the third call finds place 0
    // and replaces that value, leaving a, b.
    void Store(PropertyList::Value v) {
        auto [it, fresh] = index_.try_emplace(key_, entries_.size());
        if (fresh)
            entries_.push_back({key_, std::move(v)});
        else
            entries_[it->second].value = std::move(v);
    }

    // Expat can still make a callback after being stopped, such as the end of an empty element;
    // failed_ makes the handlers ignore it, so the first message stays.
    void Fail(const std::string& why) {
        failed_ = true;
        error_ = std::string(source_) + ":" + std::to_string(XML_GetCurrentLineNumber(parser_)) + ": " + why;
        XML_StopParser(parser_, XML_FALSE);
    }

    XML_Parser parser_;
    std::string_view source_;
    int depth_ = 0;
    // Zero until the dictionary is found; real depths start at 1.
    int dictDepth_ = 0;
    // Depth of the element being skipped, or zero when none is.
    int skipUntil_ = 0;
    bool rootIsPlist_ = false;
    bool haveKey_ = false;
    bool failed_ = false;
    bool closed_ = false;  // the dictionary has ended: anything after it is not read
    std::string element_;
    std::string key_;
    std::string text_;
    std::string error_;
    std::vector<Entry> entries_;
    std::unordered_map<std::string, size_t> index_;
};

}  // namespace

Result<std::vector<Entry>> PropertyList::ParseXml(std::string_view text, std::string_view source) {
    // XML_Parse takes its length as an int, so a longer text could not be passed in one call.
    if (text.size() > static_cast<size_t>(INT_MAX))
        return Status::Error(std::string(source) + ": too large to parse");
    // The encoding given here overrides the one in the document's XML declaration.
    std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser(XML_ParserCreate("UTF-8"),
                                                                        &XML_ParserFree);
    if (!parser) return Status::Error(std::string(source) + ": no XML parser could be made");
    Reader reader(parser.get(), source);
    // The handlers are plain C function pointers and capture nothing, so they reach the reader
    // through the user data.
    XML_SetUserData(parser.get(), &reader);
    XML_SetElementHandler(
        parser.get(),
        [](void* r, const XML_Char* name, const XML_Char**) { static_cast<Reader*>(r)->Start(name); },
        [](void* r, const XML_Char*) { static_cast<Reader*>(r)->End(); });
    XML_SetCharacterDataHandler(parser.get(), [](void* r, const XML_Char* s, int len) {
        static_cast<Reader*>(r)->Text(std::string_view(s, static_cast<size_t>(len)));
    });
    // XML_TRUE marks this as the last piece of input, so a document cut off halfway is an error.
    const bool parsed =
        XML_Parse(parser.get(), text.data(), static_cast<int>(text.size()), XML_TRUE) == XML_STATUS_OK;
    return reader.Finish(parsed);
}

}  // namespace engine
