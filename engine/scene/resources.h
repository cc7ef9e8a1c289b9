#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/status.h"

namespace engine {

class Template;

// Content by resource path under the content roots (searched in order): templates are
// "<root>/<path>.json"; text assets are "<root>/<path>" with or without ".json"/".txt".
// Loaded templates and texts are cached for the life of the process.
class Resources {
  public:
    static void SetRoots(std::vector<std::filesystem::path> roots);
    static const std::vector<std::filesystem::path>& Roots();
    // The template, or null with the content error logged (file and JSON path).
    static const Template* Load(const std::string& path);
    static Result<const Template*> TryLoad(const std::string& path);
    static std::optional<std::string> LoadText(const std::string& path);
    // A file under the roots with one of the extensions ("" for none), or empty.
    static std::filesystem::path FindFile(const std::string& path,
                                          const std::vector<std::string>& extensions);
    static bool Exists(const std::string& path);
    static void ClearCache();

  private:
    friend class Template;
    static std::vector<std::string>& LoadingStack();
};

}  // namespace engine
