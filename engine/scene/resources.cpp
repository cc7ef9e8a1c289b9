/*
 * Finds content files under the roots and caches what it reads, templates and texts apart. TryLoad
 * answers from the cache, or else checks the stack of paths being parsed, finds and reads the
 * file, and has Template::Parse build the result. Load wraps it and turns an error into a log line
 * and null. Failures are not cached, so a later call looks at the files again.
 */
#include "engine/scene/resources.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/shown_value.h"
#include "engine/scene/template.h"

namespace engine {
namespace fs = std::filesystem;

namespace {
struct Cache {
    std::vector<fs::path> roots;
    std::map<std::string, std::unique_ptr<Template>, std::less<>> templates;
    std::map<std::string, std::string, std::less<>> texts;
};
Cache& C() {
    static Cache c;
    return c;
}

// An empty file gives empty text; nullopt means it could not be opened. A leading UTF-8 byte order
// mark is dropped so that it does not reach the parser.
std::optional<std::string> ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream s;
    s << in.rdbuf();
    std::string text = s.str();
    if (text.size() >= 3 && static_cast<unsigned char>(text[0]) == 0xEF &&
        static_cast<unsigned char>(text[1]) == 0xBB && static_cast<unsigned char>(text[2]) == 0xBF)
        text.erase(0, 3);
    return text;
}
}  // namespace

void Resources::SetRoots(std::vector<fs::path> roots) {
    C().roots = std::move(roots);
}
const std::vector<fs::path>& Resources::Roots() {
    return C().roots;
}

std::vector<std::string>& Resources::LoadingStack() {
    static std::vector<std::string> stack;
    return stack;
}

fs::path Resources::FindFile(const std::string& path, const std::vector<std::string>& extensions) {
    if (path.empty() || path.find("..") != std::string::npos || path.front() == '/') return {};
    // Root order outweighs extension order: with "" and ".json" allowed, x.json in the first root
    // beats x in the second.
    for (const fs::path& root : C().roots)
        for (const std::string& ext : extensions) {
            fs::path p = root / (path + ext);
            std::error_code ec;
            if (fs::is_regular_file(p, ec)) return p;
        }
    return {};
}

bool Resources::Exists(const std::string& path) {
    if (C().templates.count(path)) return true;
    return !FindFile(path, {".json", "", ".txt"}).empty();
}

Result<const Template*> Resources::TryLoad(const std::string& path) {
    Cache& c = C();
    if (auto it = c.templates.find(path); it != c.templates.end())
        return static_cast<const Template*>(it->second.get());
    auto& stack = LoadingStack();
    // A path still on the stack is being parsed further up: if a loads b and b loads a, the error
    // shows a -> b -> a.
    if (std::find(stack.begin(), stack.end(), path) != stack.end()) {
        std::string chain;
        for (const auto& s : stack) chain += ShownValue::Of(s) + " -> ";
        return Status::Error("template cycle: " + chain + ShownValue::Of(path));
    }
    fs::path file = FindFile(path, {".json"});
    if (file.empty()) {
        const std::string shown = ShownValue::Of(path);
        return Status::Error("missing template '" + shown + "' (no " + shown +
                             ".json under the content roots)");
    }
    std::optional<std::string> text = ReadFile(file);
    if (!text) return Status::Error(file.string() + ": cannot be read");
    stack.push_back(path);
    auto parsed = Template::Parse(path, file.string(), *text);
    // Popped before the result is checked, or a failed parse would leave the path behind and the
    // next load would report a cycle.
    stack.pop_back();
    if (!parsed) return parsed.status();
    // Moving the unique_ptr into the map leaves the Template itself in place, so t stays valid.
    const Template* t = parsed->get();
    c.templates.emplace(path, std::move(*parsed));
    return t;
}

const Template* Resources::Load(const std::string& path) {
    Result<const Template*> r = TryLoad(path);
    if (!r) {
        Log::Error(r.message());
        return nullptr;
    }
    return *r;
}

std::optional<std::string> Resources::LoadText(const std::string& path) {
    Cache& c = C();
    if (auto it = c.texts.find(path); it != c.texts.end()) return it->second;
    fs::path file = FindFile(path, {"", ".json", ".txt"});
    if (file.empty()) return std::nullopt;
    std::optional<std::string> text = ReadFile(file);
    if (!text) {
        Log::Error(file.string(), ": cannot be read");
        return std::nullopt;
    }
    c.texts.emplace(path, *text);
    return text;
}

// Destroys the cached templates, so pointers from Load or TryLoad must not be used afterwards.
void Resources::ClearCache() {
    C().templates.clear();
    C().texts.clear();
}

}  // namespace engine
