/*
 * Resolves sound keys to shared clip objects that hold a length and a file path. Get combines
 * registrations, an index of the Sounds directory and the header of a WAV file, and caches the
 * result, even the default clip for a key that matches nothing. FileIndex rescans when the assets
 * directory has changed, and a change to a registration drops that key's cached clip.
 */
#include "engine/audio/AudioClip.h"

#include <cctype>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

struct Registered {
    float length;
    std::string file;
};

struct State {
    std::map<std::string, Registered> registered;
    std::map<std::string, AudioClipRef> cache;
    std::string indexedDir;  // the assets directory the index was built from
    bool indexed = false;
    std::map<std::string, std::string> files;  // file stem -> path
};

State& S() {
    static State s;
    return s;
}

// The lower rank wins when several files share a stem; -1 marks a file that is not taken as a
// sound.
int ExtensionRank(const fs::path& p) {
    auto ext = p.extension().string();
    // tolower is undefined for negative values other than EOF, hence the cast to unsigned char.
    for (auto& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (ext == ".wav") return 0;
    if (ext == ".ogg") return 1;
    if (ext == ".mp3") return 2;
    return -1;
}

const std::map<std::string, std::string>& FileIndex() {
    State& s = S();
    std::string dir = Files::Join(Files::AssetsDirectory(), "Sounds");
    if (s.indexed && s.indexedDir == dir) return s.files;
    s.files.clear();
    // Cached clips hold paths found in the old directory, so they go together with the index.
    s.cache.clear();
    // Set before the directory test, so a missing directory leaves an empty index that is kept
    // until the path changes or Clear runs.
    s.indexed = true;
    s.indexedDir = dir;
    std::map<std::string, int> rank;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return s.files;
    for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        int r = ExtensionRank(it->path());
        if (r < 0) continue;
        std::string stem = it->path().stem().string();
        auto found = rank.find(stem);
        // Files are keyed by stem alone, whatever their sub-folder. A click.ogg (rank 1) gives way
        // to a click.wav (rank 0) found later; at equal rank the first one found stays.
        if (found != rank.end() && found->second <= r) continue;
        rank[stem] = r;
        s.files[stem] = it->path().string();
    }
    return s.files;
}

uint32_t Le32(const uint8_t* p) {
    // Little-endian on every machine. The top byte is widened to unsigned first, because as an int
    // a value of 128 or more would shift into the sign bit.
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

// Seconds of sound in a RIFF/WAVE file, from its byte rate and data size.
std::optional<float> WavLength(const std::string& path) {
    auto bytes = Files::ReadBytes(path);
    if (!bytes || bytes->size() < 12) return std::nullopt;
    const uint8_t* d = bytes->data();
    if (std::memcmp(d, "RIFF", 4) != 0 || std::memcmp(d + 8, "WAVE", 4) != 0) return std::nullopt;
    uint32_t byteRate = 0;
    size_t pos = 12;
    while (pos + 8 <= bytes->size()) {
        uint32_t size = Le32(d + pos + 4);
        // The byte rate starts 8 bytes into the chunk's body, after the 8-byte chunk header, so at
        // pos + 16. Its own 4 bytes make 12 the least body needed.
        if (std::memcmp(d + pos, "fmt ", 4) == 0 && pos + 8 + 12 <= bytes->size())
            byteRate = Le32(d + pos + 16);
        if (std::memcmp(d + pos, "data", 4) == 0) {
            // The rate must have been read from a chunk before this one; it also must not be 0, as
            // it is the divisor below.
            if (byteRate == 0) return std::nullopt;
            size_t avail = bytes->size() - (pos + 8);
            // A declared size beyond the end of the file is cut to the bytes present. For example,
            // 88200 bytes at 176400 bytes per second last 0.5 s.
            return static_cast<float>(std::min<size_t>(size, avail)) / byteRate;
        }
        pos += 8 + size + (size & 1);
    }
    return std::nullopt;
}

std::string FileFor(const std::string& key) {
    auto& index = FileIndex();
    auto it = index.find(key);
    if (it != index.end()) return it->second;
    return {};
}
}  // namespace

AudioClipRef AudioClips::Get(const std::string& key) {
    FileIndex();  // drops the cache when the assets directory moved
    State& s = S();
    if (auto it = s.cache.find(key); it != s.cache.end()) return it->second;
    auto clip = std::make_shared<AudioClip>();
    clip->name = key;
    clip->length = kDefaultLength;
    auto reg = s.registered.find(key);
    // A registration may give a length without a file; the index is then still searched for one.
    clip->file = reg != s.registered.end() && !reg->second.file.empty() ? reg->second.file : FileFor(key);
    // A registered length wins over the file's own. The header is read only for an unregistered
    // .wav; anything else unregistered keeps the default length.
    if (reg != s.registered.end()) {
        clip->length = reg->second.length;
    } else if (!clip->file.empty() && ExtensionRank(clip->file) == 0) {
        if (auto len = WavLength(clip->file)) clip->length = *len;
    }
    s.cache[key] = clip;
    return clip;
}

bool AudioClips::Has(const std::string& key) {
    return S().registered.count(key) > 0 || !FileFor(key).empty();
}

void AudioClips::Register(const std::string& key, float lengthSeconds, const std::string& file) {
    // Written as a negated test so that NaN is refused along with 0 and negative lengths.
    if (!(lengthSeconds > 0)) {
        Log::Warning("AudioClips: clip '" + key + "' registered with length " +
                     std::to_string(lengthSeconds) + "; 1 s is used");
        lengthSeconds = kDefaultLength;
    }
    S().registered[key] = {lengthSeconds, file};
    // The next Get builds a new clip; holders of the old one keep it unchanged through their
    // shared pointer.
    S().cache.erase(key);
}

void AudioClips::Unregister(const std::string& key) {
    S().registered.erase(key);
    S().cache.erase(key);
}

std::vector<std::string> AudioClips::Keys() {
    std::set<std::string> keys;
    for (auto& [k, v] : S().registered) keys.insert(k);
    for (auto& [k, v] : FileIndex()) keys.insert(k);
    return {keys.begin(), keys.end()};
}

void AudioClips::Clear() {
    State& s = S();
    s.registered.clear();
    s.cache.clear();
    s.files.clear();
    // Forces a new scan on the next lookup even if the directory path is the same.
    s.indexed = false;
}

}  // namespace engine
