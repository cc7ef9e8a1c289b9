#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/ui_draw_list.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

class UiTextureSink;

// A text laid out in lines: sizes in logical pixels.
struct TextLayout {
    std::vector<std::string> lines;
    std::vector<int> lineWidths;
    int width = 0;       // widest line
    int height = 0;      // all lines
    int lineHeight = 0;  // distance between baselines
};

// Text font assets and rendered texts. Assets are named ("Default", "CJK") and map to font files
// found on the system; a text with characters its font lacks is set in the CJK font. Rendered texts
// are white (the vertex colour tints them) and cached per font, size, text, wrap width and alignment.
class FontLibrary {
  public:
    static FontLibrary& Instance();
    ~FontLibrary();

    // Registers an asset name for a font file; false (logged) when the file is missing.
    bool RegisterFont(const std::string& asset, const std::string& file);
    bool HasFont(std::string_view asset) const;

    // Lines of `text` at `size` pixels, wrapped at `wrapWidth` (<= 0: no wrapping; '\n' always breaks).
    TextLayout Layout(std::string_view asset, int size, std::string_view text, float wrapWidth);

    struct Rendered {
        TextureId texture = 0;
        int width = 0, height = 0;
    };
    // The texture of a laid-out text, made on first use; lines are aligned by `alignX` (0, 0.5, 1).
    Rendered Render(std::string_view asset, int size, std::string_view text, float wrapWidth, float alignX);

    void SetSink(UiTextureSink* sink);
    // Drops textures unused for `maxAge` calls of this (one call per rebuilt frame).
    void CollectUnused(int maxAge = 120);
    size_t cachedTextures() const { return cache_.size(); }

  private:
    FontLibrary();
    TTF_Font* Font(std::string_view asset, int size, std::string_view text);
    TTF_Font* Open(const std::string& file, int size);
    bool Provides(TTF_Font* font, std::string_view text);

    bool ttfReady_ = false;
    std::map<std::string, std::string, std::less<>> files_;
    std::map<std::pair<std::string, int>, TTF_Font*> open_;
    struct Entry {
        Rendered rendered;
        int lastUse = 0;
    };
    std::map<std::string, Entry, std::less<>> cache_;
    UiTextureSink* sink_ = nullptr;
    int generation_ = 0;
};

}  // namespace engine
