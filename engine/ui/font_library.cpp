/*
 * Finds and opens fonts, breaks text into lines and renders it to cached textures through a sink.
 * Font picks one font for a whole string, falling back to the CJK font when a glyph is missing;
 * Layout measures with that font and Render draws the lines Layout made. Render returns an empty
 * result until SetSink has supplied a sink. Open fonts are kept until the library is destroyed,
 * while rendered texts age by generation and are dropped by CollectUnused.
 */
#include "engine/ui/font_library.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/core/log.h"
#include "engine/core/shown_value.h"
#include "engine/ui/ui_texture_sink.h"

namespace engine {

namespace {

// Decodes one UTF-8 code point at `i`, advancing it; malformed bytes read as U+FFFD.
uint32_t NextCodepoint(std::string_view s, size_t& i) {
    auto c = static_cast<unsigned char>(s[i]);
    // n is the number of bytes after the lead byte, or -1 for a byte that cannot lead. For C3 A9,
    // C3 >> 5 is 6, so n is 1 and the result is (3 << 6) | 0x29 = 0xE9.
    int n = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    if (n == 0) {
        ++i;
        return c;
    }
    // A bad lead byte or a sequence cut off by the end uses up one byte, so loops over the text
    // always advance.
    if (n < 0 || i + static_cast<size_t>(n) >= s.size()) {
        ++i;
        return 0xFFFD;
    }
    uint32_t cp = n == 1 ? (c & 0x1F) : n == 2 ? (c & 0x0F) : (c & 0x07);
    for (int k = 1; k <= n; ++k)
        cp = (cp << 6) | (static_cast<unsigned char>(s[i + static_cast<size_t>(k)]) & 0x3F);
    i += static_cast<size_t>(n) + 1;
    return cp;
}

// Characters that allow a line break on either side. Besides ideographs the ranges take in kana,
// Hangul syllables and fullwidth forms.
bool IsCjk(uint32_t cp) {
    return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) ||
           (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFF00 && cp <= 0xFFEF) ||
           (cp >= 0x20000 && cp <= 0x2FA1F);
}

// Returns the first exact file name match, or an empty string. Errors go to ec, so a failing walk
// ends the search of that directory instead of throwing.
std::string FindSystemFont(const std::string& fileName) {
    for (const char* dir : {"/usr/share/fonts", "/usr/local/share/fonts"}) {
        std::error_code ec;
        if (!std::filesystem::is_directory(dir, ec)) continue;
        for (auto it = std::filesystem::recursive_directory_iterator(dir, ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
            if (it->path().filename() == fileName) return it->path().string();
    }
    return {};
}

int TextWidth(TTF_Font* font, const std::string& s) {
    int w = 0, h = 0;
    if (s.empty() || TTF_SizeUTF8(font, s.c_str(), &w, &h) != 0) return 0;
    return w;
}

}  // namespace

FontLibrary& FontLibrary::Instance() {
    static FontLibrary lib;
    return lib;
}

FontLibrary::FontLibrary() {
    if (TTF_Init() != 0) {
        Log::Error("FontLibrary: SDL_ttf failed to start: ", TTF_GetError());
        return;
    }
    ttfReady_ = true;
    std::string sans = FindSystemFont("DejaVuSans.ttf");
    std::string cjk = FindSystemFont("wqy-microhei.ttc");
    if (sans.empty()) Log::Error("FontLibrary: the default font (DejaVuSans.ttf) is not installed");
    if (cjk.empty()) Log::Error("FontLibrary: the CJK font (wqy-microhei.ttc) is not installed");
    // Font looks these two names up as its fallbacks, so registering a font under either name
    // replaces that fallback.
    if (!sans.empty()) files_["Default"] = sans;
    if (!cjk.empty()) files_["CJK"] = cjk;
}

FontLibrary::~FontLibrary() {
    // Fonts must be closed before TTF_Quit. Entries can be null, since Open also stores failures.
    for (auto& [key, f] : open_)
        if (f) TTF_CloseFont(f);
    if (ttfReady_) TTF_Quit();
}

bool FontLibrary::RegisterFont(const std::string& asset, const std::string& file) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) {
        Log::Error("FontLibrary: font file '", file, "' for asset '", asset, "' not found");
        return false;
    }
    files_[asset] = file;
    return true;
}

bool FontLibrary::HasFont(std::string_view asset) const {
    return files_.find(asset) != files_.end();
}

TTF_Font* FontLibrary::Open(const std::string& file, int size) {
    auto key = std::make_pair(file, size);
    auto it = open_.find(key);
    if (it != open_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(file.c_str(), size);
    if (!f) Log::Error("FontLibrary: cannot open '", file, "' at size ", size, ": ", TTF_GetError());
    // A failed open is stored as null too, so each file and size is tried and logged only once.
    open_[key] = f;
    return f;
}

bool FontLibrary::Provides(TTF_Font* font, std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        uint32_t cp = NextCodepoint(text, i);
        // ASCII is taken as present without asking the font.
        if (cp < 0x80) continue;
        if (!TTF_GlyphIsProvided32(font, cp)) return false;
    }
    return true;
}

// The choice depends only on the arguments and the registered files, so Layout and Render, passing
// the same ones, measure and draw with the same font. Returns null if SDL_ttf did not start or no
// usable font opens.
TTF_Font* FontLibrary::Font(std::string_view asset, int size, std::string_view text) {
    if (!ttfReady_) return nullptr;
    size = std::clamp(size, 1, 512);
    auto it = files_.find(asset);
    if (it == files_.end()) {
        Log::Error("FontLibrary: unknown font asset '", ShownValue::Of(asset), "'; using the default font");
        it = files_.find("Default");
        if (it == files_.end()) return nullptr;
    }
    TTF_Font* f = Open(it->second, size);
    if (f && !Provides(f, text)) {
        auto cjk = files_.find("CJK");
        // If the CJK font is missing, is the same file or does not open, the first font is used
        // even though it lacks some glyphs.
        if (cjk != files_.end() && cjk->second != it->second)
            if (TTF_Font* c = Open(cjk->second, size)) return c;
    }
    return f;
}

// Characters gather in `word` until a break opportunity, then placeWord moves them to `line` or
// wraps. If "aa " fits but "aa bb" does not, "aa" is flushed without its space and "bb" starts the
// next line.
TextLayout FontLibrary::Layout(std::string_view asset, int size, std::string_view text, float wrapWidth) {
    TextLayout out;
    TTF_Font* font = Font(asset, size, text);
    if (!font) return out;
    out.lineHeight = TTF_FontLineSkip(font);
    int fontHeight = TTF_FontHeight(font);
    // Break opportunities: spaces (dropped at a break) and around CJK characters.
    std::string line, word;
    auto fits = [&](const std::string& s) {
        // A wrap width of zero or less turns wrapping off.
        return wrapWidth <= 0 || static_cast<float>(TextWidth(font, s)) <= wrapWidth;
    };
    auto flushLine = [&]() {
        while (!line.empty() && line.back() == ' ') line.pop_back();
        out.lines.push_back(line);
        line.clear();
    };
    auto placeWord = [&]() {
        if (word.empty()) return;
        if (fits(line + word)) {
            line += word;
        } else {
            if (!line.empty()) flushLine();
            // A word wider than the line breaks between characters.
            std::string part;
            for (size_t i = 0; i < word.size();) {
                size_t start = i;
                NextCodepoint(word, i);
                std::string ch = word.substr(start, i - start);
                // The check for an empty part lets a single character wider than the line stand
                // alone, where otherwise an empty line would be pushed before it.
                if (!part.empty() && !fits(part + ch)) {
                    out.lines.push_back(part);
                    part.clear();
                }
                part += ch;
            }
            // The last piece stays open, so the following text can continue on its line.
            line = part;
        }
        word.clear();
    };
    for (size_t i = 0; i < text.size();) {
        size_t start = i;
        uint32_t cp = NextCodepoint(text, i);
        std::string ch(text.substr(start, i - start));
        if (cp == '\n') {
            placeWord();
            flushLine();
        } else if (cp == ' ') {
            placeWord();
            // Spaces at the start of a line are dropped, also after an explicit newline; repeated
            // spaces inside a line are kept while they fit.
            if (!line.empty()) {
                if (fits(line + " "))
                    line += ' ';
                else
                    flushLine();
            }
        } else if (IsCjk(cp)) {
            // The pending word is placed first, then the character as a word of its own, which
            // allows a break before and after it.
            placeWord();
            word = ch;
            placeWord();
        } else {
            word += ch;
        }
    }
    placeWord();
    // A final newline opens one more, empty line: "a\n" gives "a" and "". Text of spaces alone
    // gives one empty line.
    if (!line.empty() || out.lines.empty() || (!text.empty() && text.back() == '\n')) flushLine();
    if (text.empty()) out.lines.clear();
    for (const std::string& l : out.lines) {
        int w = TextWidth(font, l);
        out.lineWidths.push_back(w);
        out.width = std::max(out.width, w);
    }
    int n = static_cast<int>(out.lines.size());
    // The last line takes the font height instead of a full line step: three lines with a step of
    // 20 and a height of 18 make 2 * 20 + 18 = 58.
    out.height = n == 0 ? 0 : (n - 1) * out.lineHeight + fontHeight;
    return out;
}

void FontLibrary::SetSink(UiTextureSink* sink) {
    if (sink == sink_) return;
    // The textures belong to the old sink, so they are destroyed through it before the cache is
    // emptied and the new sink takes over.
    if (sink_)
        for (auto& [k, e] : cache_) sink_->DestroyTexture(e.rendered.texture);
    cache_.clear();
    sink_ = sink;
}

FontLibrary::Rendered FontLibrary::Render(std::string_view asset, int size, std::string_view text,
                                          float wrapWidth, float alignX) {
    if (text.empty() || !sink_) return {};
    // The separator keeps neighbouring fields from running together. Negative wrap widths share
    // the key of zero, as neither wraps, and alignments 0, 0.5 and 1 become 0, 1 and 2.
    std::string key = std::string(asset) + '\x1f' + std::to_string(size) + '\x1f' +
                      std::to_string(static_cast<int>(std::floor(std::max(wrapWidth, 0.0f)))) + '\x1f' +
                      std::to_string(static_cast<int>(alignX * 2)) + '\x1f' + std::string(text);
    auto it = cache_.find(key);
    if (it != cache_.end()) {
        it->second.lastUse = generation_;
        return it->second.rendered;
    }
    TextLayout layout = Layout(asset, size, text, wrapWidth);
    TTF_Font* font = Font(asset, size, text);
    Rendered r;
    if (!font || layout.width <= 0 || layout.height <= 0) {
        // Empty results are cached too, so text that yields no pixels is not laid out again on
        // every call.
        cache_[key] = {r, generation_};
        return r;
    }
    r.width = layout.width;
    r.height = layout.height;
    std::vector<uint8_t> rgba(static_cast<size_t>(r.width) * static_cast<size_t>(r.height) * 4, 0);
    // Every pixel is white with zero alpha and only alpha is written later, so filtering at glyph
    // edges mixes in no dark color.
    for (size_t i = 0; i < rgba.size(); i += 4) rgba[i] = rgba[i + 1] = rgba[i + 2] = 255;
    SDL_Color white{255, 255, 255, 255};
    for (size_t li = 0; li < layout.lines.size(); ++li) {
        if (layout.lines[li].empty()) continue;
        SDL_Surface* s = TTF_RenderUTF8_Blended(font, layout.lines[li].c_str(), white);
        if (!s) {
            Log::Error("FontLibrary: cannot render text: ", TTF_GetError());
            continue;
        }
        SDL_Surface* conv = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(s);
        if (!conv) continue;
        // The spare width is shared out by alignX: a line of 60 in a text of 100 starts at 0, 20
        // or 40 for 0, 0.5 or 1.
        int x0 = static_cast<int>(std::round(static_cast<float>(r.width - layout.lineWidths[li]) * alignX));
        int y0 = static_cast<int>(li) * layout.lineHeight;
        SDL_LockSurface(conv);
        for (int y = 0; y < conv->h; ++y) {
            int ty = y0 + y;
            if (ty < 0 || ty >= r.height) continue;
            // Rows are stepped by pitch, which may be larger than the width times four.
            const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(conv->pixels) +
                                                                y * conv->pitch);
            for (int x = 0; x < conv->w; ++x) {
                int tx = x0 + x;
                if (tx < 0 || tx >= r.width) continue;
                // In ARGB8888 the alpha is the top byte of the 32-bit value, whatever the byte
                // order of the machine.
                auto a = static_cast<uint8_t>(row[x] >> 24);
                size_t o =
                    (static_cast<size_t>(ty) * static_cast<size_t>(r.width) + static_cast<size_t>(tx)) * 4 +
                    3;
                // Lines can overlap when the font height exceeds the line step; taking the larger
                // alpha keeps a lower line's empty pixels from erasing the one above.
                rgba[o] = std::max(rgba[o], a);
            }
        }
        SDL_UnlockSurface(conv);
        SDL_FreeSurface(conv);
    }
    r.texture = sink_->CreateTexture(r.width, r.height, rgba.data());
    cache_[key] = {r, generation_};
    return r;
}

// Age is counted in calls of this method, not in time. With maxAge 2, an entry last used in
// generation 5 survives 6 and 7 and goes in 8, so a texture in use must be asked for through
// Render often enough to stay.
void FontLibrary::CollectUnused(int maxAge) {
    ++generation_;
    for (auto it = cache_.begin(); it != cache_.end();) {
        if (generation_ - it->second.lastUse > maxAge) {
            if (sink_ && it->second.rendered.texture) sink_->DestroyTexture(it->second.rendered.texture);
            it = cache_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
