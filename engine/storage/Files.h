#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Files in the data directory and the read-only assets. Paths are used as given; build them
// with Join(DataDirectory(), name). Failures are logged and reported by the return value.
class Files {
  public:
    // An empty path goes back to the default: $XDG_DATA_HOME/marrowfield, or
    // ~/.local/share/marrowfield. The directory is created when DataDirectory() is asked for.
    static void SetDataDirectory(const std::string& path);
    static std::string DataDirectory();

    static bool Exists(const std::string& path);
    // nullopt when the file is missing (not logged) or cannot be read (logged).
    static std::optional<std::string> ReadText(const std::string& path);
    static std::optional<std::vector<uint8_t>> ReadBytes(const std::string& path);
    // Writes a temporary file beside path, flushes it and renames it over path, so a reader
    // sees the old or the new content, never a part. The directory must exist.
    static bool WriteAtomic(const std::string& path, std::string_view bytes);
    // True when nothing is left at path (a missing file counts); false on error.
    static bool Delete(const std::string& path);
    static bool Move(const std::string& from, const std::string& to);
    // Renames a damaged file to the first free "<path>.damaged-<n>" and logs why, so what
    // replaces it destroys nothing. The new name; nullopt (logged) when it could not move.
    static std::optional<std::string> MoveAside(const std::string& path, std::string_view why);
    // Creates the directory and its missing parents; true when it exists afterwards.
    static bool CreateDirectory(const std::string& path);
    // a + "/" + b with exactly one separator; b is always taken as relative to a.
    static std::string Join(std::string_view a, std::string_view b);

    // An empty path goes back to the default: env MF_ASSETS_DIR, else the build's assets.
    static void SetAssetsDirectory(const std::string& path);
    static std::string AssetsDirectory();
    // Reads assets/<name>, trying the name as given, then with ".json" and ".txt".
    // Absolute names and names with ".." parts are refused (logged).
    static std::optional<std::string> ReadAsset(const std::string& relativeName);
};

}  // namespace engine
