#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct AudioClip {
    std::string name;  // the key
    float length = 1;  // seconds
    std::string file;  // the sound file under assets/Sounds, "" when none ships
};
using AudioClipRef = std::shared_ptr<const AudioClip>;

// Clips by key. A clip's length is the registered one, else read from a WAV file of that
// name, else kDefaultLength; its file is assets/Sounds/<key>.wav, .ogg or .mp3 (found in
// sub-folders too) when one is there. The same key gives the same clip until Clear.
class AudioClips {
public:
    static constexpr float kDefaultLength = 1.f;

    static AudioClipRef Get(const std::string& key);  // never null
    // Registered, or a sound file of that name ships.
    static bool Has(const std::string& key);
    static void Register(const std::string& key, float lengthSeconds, const std::string& file = "");
    static void Unregister(const std::string& key);
    // Registered keys and the names of the shipped sound files, sorted, each once.
    static std::vector<std::string> Keys();
    // Forgets registrations and cached clips (and the file index, e.g. after the assets
    // directory changed).
    static void Clear();
};

}  // namespace engine
