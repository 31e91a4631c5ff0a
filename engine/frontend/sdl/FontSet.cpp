/*
 * Finds a font file, holds its bytes in memory and opens SDL_ttf fonts from them on demand. Open
 * must succeed before Get returns a font; Get then keeps one font per size, weight, outline and
 * slant. Width and LineHeight measure at a single size and scale the result, so layout does not
 * depend on pixel rounding. Close drops fonts, cached widths and bytes together, and Open begins
 * with it.
 */
#include "engine/frontend/sdl/FontSet.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"

namespace engine::frontend {
namespace {

constexpr const char* kDebianRegular = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";

bool Readable(const std::string& path) {
    // With the error code overload a path that cannot be examined counts as unreadable instead of
    // throwing.
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

// Asks fontconfig's command line (fixed arguments, no shell input of ours).
std::string FontconfigMatch() {
    FILE* p = popen("fc-match -f '%{file}' 'Noto Sans CJK KR:style=Regular' 2>/dev/null", "r");
    if (!p) return {};
    std::string out;
    std::array<char, 512> buf;
    while (size_t n = std::fread(buf.data(), 1, buf.size(), p)) out.append(buf.data(), n);
    pclose(p);
    // fc-match always answers with something; only a CJK face covers Hangul and kana.
    if (out.find("CJK") == std::string::npos) return {};
    return out;
}

bool ReadAll(const std::string& path, std::vector<char>& out) {
    // Opened at the end, so tellg gives the size; the read then starts again from 0.
    std::ifstream f(path, std::ios::binary | std::ios::ate);
    if (!f) return false;
    std::streamoff size = f.tellg();
    if (size <= 0) return false;
    out.resize(static_cast<size_t>(size));
    f.seekg(0);
    return static_cast<bool>(f.read(out.data(), size));
}

// The font reads from these bytes for as long as it is open, so the vector must neither change nor
// be freed before TTF_CloseFont. The argument 1 hands the RWops to SDL_ttf, which closes it, on
// failure as well.
_TTF_Font* OpenFace(const std::vector<char>& bytes, int px, long face) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return nullptr;
    return TTF_OpenFontIndexRW(rw, 1, px, face);
}

// A collection holds one face per region; prefer the Korean one, the game's own language.
long PickFace(const std::vector<char>& bytes) {
    // An index past the last face fails to open and ends the loop. A file without a fitting face
    // gives 0, its first one.
    for (long i = 0; i < 16; ++i) {
        TTF_Font* f = OpenFace(bytes, 12, i);
        if (!f) break;
        const char* family = TTF_FontFaceFamilyName(f);
        bool korean = family && std::strstr(family, " KR") && !std::strstr(family, "Mono");
        // The family name belongs to the font, so it is examined before the font is closed.
        TTF_CloseFont(f);
        if (korean) return i;
    }
    return 0;
}

}  // namespace

FontSet::~FontSet() { Close(); }

std::string FontSet::FindFontFile(std::string& error) {
    if (const char* env = std::getenv("MF_FONT"); env && *env) {
        // A file named by the variable but missing is an error, with no fall back to another font,
        // so a wrong setting shows at once.
        if (Readable(env)) return env;
        error = std::string("MF_FONT names a font file that is not there: ") + env;
        return {};
    }
    if (Readable(kDebianRegular)) return kDebianRegular;
    std::string fc = FontconfigMatch();
    if (Readable(fc)) return fc;
    error = std::string("no font for Korean and Japanese text was found; install Debian's package ") +
            kPackage + " (apt-get install " + kPackage + ") or set MF_FONT to a font file";
    return {};
}

bool FontSet::Open(std::string& error) {
    Close();
    std::string file = FindFontFile(error);
    if (file.empty()) return false;
    if (!ReadAll(file, regular_)) {
        error = "cannot read the font file " + file;
        regular_.clear();
        return false;
    }
    // PickFace gives 0 even when no face opens at all; the probe below tells that case from a
    // usable first face.
    regularFace_ = PickFace(regular_);
    if (TTF_Font* probe = OpenFace(regular_, 12, regularFace_)) {
        TTF_CloseFont(probe);
    } else {
        error = "the font file " + file + " cannot be opened: " + TTF_GetError();
        regular_.clear();
        return false;
    }
    file_ = file;
    // The bold weight sits beside the regular one in Debian's package.
    std::string boldFile = file;
    if (auto at = boldFile.rfind("Regular"); at != std::string::npos) boldFile.replace(at, 7, "Bold");
    if (boldFile != file && Readable(boldFile) && ReadAll(boldFile, bold_)) {
        boldFace_ = PickFace(bold_);
        syntheticBold_ = false;
    } else {
        // A failed read may leave bytes behind. Without a bold file Get takes the regular face and
        // lets SDL_ttf thicken it.
        bold_.clear();
        syntheticBold_ = true;
    }
    return true;
}

// Sizes round to whole pixels within 1..300: 12.5 gives 13 and 0.4 gives 1.
int FontSet::PixelSize(float size) { return std::clamp(static_cast<int>(std::lround(size)), 1, 300); }

_TTF_Font* FontSet::Get(int px, bool bold, int outline, bool italic) {
    if (!isOpen()) return nullptr;
    px = std::clamp(px, 1, 300);
    outline = std::clamp(outline, 0, 16);
    // Made after the clamping, so sizes 300 and 400 share one font.
    auto key = std::make_tuple(px, bold, outline, italic);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    bool own = bold && !syntheticBold_;
    TTF_Font* f = OpenFace(own ? bold_ : regular_, px, own ? boldFace_ : regularFace_);
    if (f) {
        int style = (bold && syntheticBold_ ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0);
        if (style) TTF_SetFontStyle(f, style);
        if (outline > 0) TTF_SetFontOutline(f, outline);
        TTF_SetFontKerning(f, 1);
    } else {
        Log::Error(std::string("font: cannot open size ") + std::to_string(px) + ": " + TTF_GetError());
    }
    // A failure is stored as null, so it is logged once for each key and not tried again until
    // Close.
    fonts_[key] = f;
    return f;
}

float FontSet::Width(std::string_view utf8, float size, bool bold) {
    if (utf8.empty() || size <= 0) return 0;
    auto& cache = widths_[bold ? 1 : 0];
    std::string key(utf8);
    auto it = cache.find(key);
    if (it == cache.end()) {
        int w = 0, h = 0;
        TTF_Font* f = Get(kMeasureSize, bold);
        if (!f || TTF_SizeUTF8(f, key.c_str(), &w, &h) != 0) w = 0;
        // Glyph by glyph layout asks for the same few strings again and again.
        if (cache.size() > 20000) cache.clear();
        // A string that cannot be measured is kept with width 0. The iterator is set anew here, as
        // the clear above may have emptied the map.
        it = cache.emplace(std::move(key), static_cast<float>(w)).first;
    }
    // A string 128 wide at size 64 is 32 wide at size 16.
    return it->second * size / kMeasureSize;
}

float FontSet::LineHeight(float size) {
    TTF_Font* f = Get(kMeasureSize, false);
    float skip = f ? static_cast<float>(TTF_FontLineSkip(f)) : kMeasureSize * 1.2f;
    return skip * size / kMeasureSize;
}

void FontSet::Close() {
    // Fonts go first, since they still read from the byte vectors freed below.
    for (auto& [key, f] : fonts_)
        if (f) TTF_CloseFont(f);
    fonts_.clear();
    widths_[0].clear();
    widths_[1].clear();
    regular_.clear();
    bold_.clear();
    file_.clear();
}

}  // namespace engine::frontend
