/*
 * Resolves an atlas and name to a Sprite with its size, file and slice borders. Get looks for the
 * @2x picture, then the plain one, and falls back to a registered or default size when neither
 * reads as a PNG. Results of the disk look-ups, misses included, are cached in one shared state
 * until ClearCache or Reset. The state registers Reset with ProcessState when it is first used.
 */
#include "engine/sprites/Sprite.h"

#include <fstream>
#include <map>
#include <optional>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/platform/Json.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

struct State {
    // From RegisterSize; consulted only when no picture was found, and kept by ClearCache.
    std::map<std::pair<std::string, std::string>, Vec2> sizes;
    std::map<std::string, std::optional<Vec2>> files;  // path -> PNG size, nullopt: none
    std::map<std::string, std::array<float, 4>> borders;  // stem -> slice borders
    // Names already logged as refused, so that each is logged once.
    std::set<std::string> refused;
    std::set<std::pair<std::string, std::string>> requested;
};

State& S() {
    // Never freed: components may still ask while statics are torn down at exit.
    static State* s = [] {
        auto* st = new State;
        ProcessState::Register("engine.Sprites", [] { Sprites::Reset(); });
        return st;
    }();
    return *s;
}

// Reads only the first 24 bytes: the 8-byte signature, the length and type of the IHDR chunk, then
// width at 16 and height at 20. Anything shorter or different counts as no picture.
std::optional<Vec2> ReadPngSize(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    unsigned char h[24];
    if (!in.read(reinterpret_cast<char*>(h), sizeof h)) return std::nullopt;
    static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    for (int i = 0; i < 8; ++i)
        if (h[i] != sig[i]) return std::nullopt;
    if (h[12] != 'I' || h[13] != 'H' || h[14] != 'D' || h[15] != 'R') return std::nullopt;
    auto be32 = [&](int at) {
        // Big-endian: the bytes 00 00 01 2C give 300.
        return (uint32_t(h[at]) << 24) | (uint32_t(h[at + 1]) << 16) | (uint32_t(h[at + 2]) << 8) | h[at + 3];
    };
    uint32_t w = be32(16), hgt = be32(20);
    if (w == 0 || hgt == 0) return std::nullopt;
    return Vec2{static_cast<float>(w), static_cast<float>(hgt)};
}

// Borders that do not read as four finite, non-negative numbers are none: a damaged side file
// draws the picture stretched whole rather than torn.
std::array<float, 4> ReadBorder(const std::string& stem) {
    std::array<float, 4> b{0, 0, 0, 0};
    auto text = Files::ReadText(stem + ".slice.json");
    if (!text) return b;
    auto json = ParseJson(*text);
    if (!json || !json->is_object() || !json->contains("border")) return b;
    const Json& v = (*json)["border"];
    if (!v.is_array() || v.size() != 4) return b;
    std::array<float, 4> read{};
    for (size_t i = 0; i < 4; ++i) {
        if (!v[i].is_number()) return b;
        double d = v[i].get<double>();
        // Written as a negated range so that NaN, which fails every comparison, is rejected too.
        if (!(d >= 0 && d < 1e6)) return b;
        read[i] = static_cast<float>(d);
    }
    return read;
}

// Names come from game data: keep them inside the assets directory.
bool SafeRelative(const std::string& part) {
    // An empty part is fine: a sprite may have no atlas.
    if (part.empty()) return true;
    if (part[0] == '/' || part.find('\\') != std::string::npos || part.find('\0') != std::string::npos)
        return false;
    size_t start = 0;
    while (start <= part.size()) {
        size_t slash = part.find('/', start);
        if (slash == std::string::npos) slash = part.size();
        // Only a whole path component equal to ".." is refused: "a/../b" fails, "a..b" passes.
        if (part.compare(start, slash - start, "..") == 0 && slash - start == 2) return false;
        start = slash + 1;
    }
    return true;
}

}  // namespace

std::string Sprites::AssetsDir() { return Files::AssetsDirectory(); }

Sprite Sprites::Get(const std::string& atlas, const std::string& name) {
    Sprite s;
    // Returns the invalid sprite and leaves no trace in the requested names.
    if (name.empty()) return s;
    State& st = S();
    s.atlas = atlas;
    s.name = name;
    // Noted before any check, so refused and missing pictures are listed as well.
    st.requested.emplace(atlas, name);
    if (SafeRelative(atlas) && SafeRelative(name)) {
        const std::string stem = AssetsDir() + "/" + (atlas.empty() ? "" : atlas + "/") + name;
        // The sharper picture is tried first and wins when both exist.
        for (int scale : {2, 1}) {
            std::string path = stem + (scale == 2 ? "@2x.png" : ".png");
            auto it = st.files.find(path);
            if (it == st.files.end()) {
                it = st.files.emplace(path, ReadPngSize(path)).first;
                // Logged on the plain path, the last one tried, and only if the @2x look-up failed
                // too. That entry exists by now because the loop handled scale 2 first. A cached
                // miss skips this block, so the message is not repeated.
                if (!it->second && scale == 1 && !st.files.at(stem + "@2x.png"))
                    Log::Warning("Sprite '" + atlas + "/" + name + "' has no picture; drawing a named box");
            }
            if (it->second) {
                // Back to design pixels: a 200 x 100 @2x picture gets size 100 x 50.
                s.size = *it->second / static_cast<float>(scale);
                s.file = path;
                // Cached by stem, since both scales share one side file; the borders are in design
                // pixels already and are not halved.
                auto b = st.borders.find(stem);
                if (b == st.borders.end()) b = st.borders.emplace(stem, ReadBorder(stem)).first;
                s.border = b->second;
                return s;
            }
        }
    } else if (st.refused.insert(atlas + "/" + name).second) {
        Log::Warning("Sprite '" + atlas + "/" + name + "' refused: the name leaves the assets directory");
    }
    auto sz = st.sizes.find({atlas, name});
    s.size = sz != st.sizes.end() ? sz->second : Vec2{100, 100};
    return s;
}

void Sprites::RegisterSize(const std::string& atlas, const std::string& name, Vec2 size) {
    S().sizes[{atlas, name}] = size;
}

// Registered sizes, refused names and requested names stay; only what was read from disk is
// forgotten.
void Sprites::ClearCache() {
    S().files.clear();
    S().borders.clear();
}

void Sprites::Reset() {
    State& st = S();
    st.sizes.clear();
    st.files.clear();
    st.borders.clear();
    st.refused.clear();
    st.requested.clear();
}

std::vector<std::pair<std::string, std::string>> Sprites::Requested() {
    const auto& r = S().requested;
    return {r.begin(), r.end()};
}

}  // namespace engine
