/*
 * Reads, replaces, moves and deletes files through POSIX calls and std::filesystem, and picks the
 * data and asset directories. The two directory overrides sit in one process-wide State, where an
 * empty string means the default is worked out again at the call. Reads share one template that
 * loads a whole file into a string or a byte vector. Writes go to a temporary file that is synced
 * and then renamed over the target, and Move falls back on that same read and write when its paths
 * lie on different file systems.
 */
#include "engine/storage/Files.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"

#ifndef MF_ASSETS_DIR
#define MF_ASSETS_DIR "assets"
#endif

namespace engine {
namespace {

namespace fs = std::filesystem;

struct State {
    std::string dataDir;    // empty: the default
    std::string assetsDir;  // empty: the default
};

State& S() {
    static State state;
    return state;
}

std::string ErrnoText(int err) { return std::strerror(err); }

std::string DefaultDataDirectory() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // The base directory rules ignore a relative XDG_DATA_HOME.
    if (xdg != nullptr && xdg[0] == '/') return Files::Join(xdg, "marrowfield");
    const char* home = std::getenv("HOME");
    // An unset or empty HOME falls back to the user's passwd entry, then to the current directory.
    if (home == nullptr || home[0] == '\0') {
        const passwd* pw = getpwuid(getuid());
        home = pw != nullptr && pw->pw_dir != nullptr && pw->pw_dir[0] != '\0' ? pw->pw_dir : ".";
    }
    return Files::Join(home, ".local/share/marrowfield");
}

// Reads a whole file; ENOENT is an ordinary answer and is not logged.
template <class Buffer>
std::optional<Buffer> ReadFile(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        int err = errno;
        if (err != ENOENT) Log::Error("Files: cannot open '" + path + "': " + ErrnoText(err));
        return std::nullopt;
    }
    Buffer out;
    struct stat st {};
    // The size is only a hint for reserving: the loop reads until end of file, so a file that
    // reports size 0 or grows meanwhile is still read to its end.
    if (::fstat(fd, &st) == 0 && st.st_size > 0) out.reserve(static_cast<size_t>(st.st_size));
    char chunk[64 * 1024];
    for (;;) {
        ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n > 0) {
            out.insert(out.end(), chunk, chunk + n);
        } else if (n == 0) {
            break;
        } else if (errno != EINTR) {
            // Saved first, because close may overwrite errno.
            int err = errno;
            ::close(fd);
            Log::Error("Files: cannot read '" + path + "': " + ErrnoText(err));
            return std::nullopt;
        }
    }
    ::close(fd);
    return out;
}

// write may take fewer bytes than asked: with 10 bytes and a return of 4, p moves on 4 and the
// loop goes round for the other 6. On false, errno still holds the cause for the caller.
bool WriteAll(int fd, std::string_view bytes) {
    const char* p = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

// Makes a rename or a new entry in dir durable.
bool SyncDirectory(const std::string& dir) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

std::string DirectoryOf(const std::string& path) {
    std::string dir = fs::path(path).parent_path().string();
    // A bare "a.json" has no parent part, and open needs a real directory name, hence ".".
    return dir.empty() ? "." : dir;
}

// Splits at both slash kinds and compares whole parts, so "a/../b" is refused while "a..b" passes.
// An embedded NUL is refused because c_str() users would see the name end there.
bool IsSafeAssetName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find('\0') != std::string_view::npos) return false;
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find_first_of("/\\", start);
        if (end == std::string_view::npos) end = name.size();
        if (name.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

}  // namespace

void Files::SetDataDirectory(const std::string& path) { S().dataDir = path; }

std::string Files::DataDirectory() {
    std::string dir = S().dataDir.empty() ? DefaultDataDirectory() : S().dataDir;
    // A failure here is logged by CreateDirectory, and the path is still returned.
    CreateDirectory(dir);
    return dir;
}

bool Files::Exists(const std::string& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

std::optional<std::string> Files::ReadText(const std::string& path) { return ReadFile<std::string>(path); }

std::optional<std::vector<uint8_t>> Files::ReadBytes(const std::string& path) {
    return ReadFile<std::vector<uint8_t>>(path);
}

bool Files::WriteAtomic(const std::string& path, std::string_view bytes) {
    // Shared by all threads; together with the process id it gives each attempt its own temporary
    // name.
    static std::atomic<unsigned> counter{0};
    const std::string name = fs::path(path).filename().string();
    if (name.empty() || name == "." || name == "..") {
        Log::Error("Files: cannot write '" + path + "': not a file name");
        return false;
    }
    // The temporary file goes beside the target because rename cannot cross file systems.
    const std::string dir = DirectoryOf(path);
    std::string tmp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        tmp = Join(dir, "." + name + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        // O_EXCL never opens an existing file, so a leftover with the same name only costs another
        // attempt; other errors end the loop at once.
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        Log::Error("Files: cannot write '" + path + "': " + ErrnoText(errno));
        return false;
    }
    // Takes errno by value at the call, before unlink and logging can change it.
    auto fail = [&](const char* what, int err) {
        ::unlink(tmp.c_str());
        Log::Error("Files: cannot write '" + path + "' (" + what + "): " + ErrnoText(err));
        return false;
    };
    if (!WriteAll(fd, bytes)) {
        int err = errno;
        ::close(fd);
        return fail("write", err);
    }
    // Must come before the rename, or a power cut could leave the new name on incomplete data.
    if (::fsync(fd) != 0) {
        int err = errno;
        ::close(fd);
        return fail("fsync", err);
    }
    if (::close(fd) != 0) return fail("close", errno);
    if (::rename(tmp.c_str(), path.c_str()) != 0) return fail("rename", errno);
    // The new content is already in place by now, so a failed directory sync is a warning and not
    // a failed write.
    if (!SyncDirectory(dir)) Log::Warning("Files: cannot sync directory '" + dir + "': " + ErrnoText(errno));
    return true;
}

bool Files::Delete(const std::string& path) {
    std::error_code ec;
    fs::remove(path, ec);
    // remove also returns false for a missing file, so only ec tells a real error.
    if (ec) {
        Log::Error("Files: cannot delete '" + path + "': " + ec.message());
        return false;
    }
    return true;
}

std::optional<std::string> Files::MoveAside(const std::string& path, std::string_view why) {
    std::string to;
    for (int n = 1;; ++n) {
        to = path + ".damaged-" + std::to_string(n);
        struct stat st;
        // lstat does not follow links, so a dangling symlink counts as taken. With "x.damaged-1"
        // present, "x" goes to "x.damaged-2".
        if (::lstat(to.c_str(), &st) != 0 && errno == ENOENT) break;
    }
    if (!Move(path, to)) return std::nullopt;
    Log::Error("Files: '" + path + "' " + std::string(why) + "; kept as '" + to + "'");
    return to;
}

bool Files::Move(const std::string& from, const std::string& to) {
    if (::rename(from.c_str(), to.c_str()) != 0) {
        int err = errno;
        if (err != EXDEV) {
            Log::Error("Files: cannot move '" + from + "' to '" + to + "': " + ErrnoText(err));
            return false;
        }
        // Another file system: copy, then remove the original.
        auto bytes = ReadText(from);
        if (!bytes || !WriteAtomic(to, *bytes)) {
            Log::Error("Files: cannot move '" + from + "' to '" + to + "'");
            return false;
        }
        // Reached only once the copy is written; if the delete fails, both files exist and the
        // result is false.
        return Delete(from);
    }
    SyncDirectory(DirectoryOf(to));
    // A rename changes two directories when the parents differ, so the source's is synced as well.
    if (DirectoryOf(from) != DirectoryOf(to)) SyncDirectory(DirectoryOf(from));
    return true;
}

bool Files::CreateDirectory(const std::string& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    // create_directories returns false for a directory that already exists, so the outcome is
    // judged by what is there now.
    if (fs::is_directory(path)) return true;
    Log::Error("Files: cannot create directory '" + path +
               "': " + (ec ? ec.message() : std::string("a file is in the way")));
    return false;
}

std::string Files::Join(std::string_view a, std::string_view b) {
    while (a.size() > 1 && a.back() == '/') a.remove_suffix(1);
    while (!b.empty() && b.front() == '/') b.remove_prefix(1);
    if (a.empty()) return std::string(b);
    if (b.empty()) return std::string(a);
    std::string out(a);
    // Only a root "/" still ends in a slash here: Join("/", "a") gives "/a", and Join("x//", "/y")
    // gives "x/y".
    if (out.back() != '/') out += '/';
    out += b;
    return out;
}

void Files::SetAssetsDirectory(const std::string& path) { S().assetsDir = path; }

std::string Files::AssetsDirectory() {
    if (!S().assetsDir.empty()) return S().assetsDir;
    const char* env = std::getenv("MF_ASSETS_DIR");
    // An empty variable counts as unset, and the build's path is used.
    if (env != nullptr && env[0] != '\0') return env;
    return MF_ASSETS_DIR;
}

std::optional<std::string> Files::ReadAsset(const std::string& relativeName) {
    if (!IsSafeAssetName(relativeName)) {
        Log::Error("Files: refused asset name '" + relativeName + "'");
        return std::nullopt;
    }
    const std::string base = Join(AssetsDirectory(), relativeName);
    for (const char* ext : {"", ".json", ".txt"}) {
        std::string candidate = base + ext;
        std::error_code ec;
        // Directories are passed over: with a folder "items" and a file "items.json", the name
        // "items" reads the file. The first regular file decides, even if reading it fails.
        if (fs::is_regular_file(candidate, ec)) return ReadText(candidate);
    }
    Log::Warning("Files: no asset '" + relativeName + "'");
    return std::nullopt;
}

}  // namespace engine
