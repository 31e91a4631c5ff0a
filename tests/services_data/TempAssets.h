/*
 * Makes a uniquely named directory under the system temp path, points the engine's file layer at
 * it, and undoes both on destruction. The assets directory is set through a static call, so
 * instances must not overlap: a second one would redirect the reads of the first, and its
 * destructor would clear the setting for both.
 */
#pragma once
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/storage/Files.h"

namespace services_test {

// A fresh assets directory for one test, used by the asset reads while it lives.
class TempAssets {
public:
    TempAssets() {
        std::string pattern = (std::filesystem::temp_directory_path() / "mf-services-XXXXXX").string();
        // mkdtemp fills in the X's in place, so the pattern has to be a writable string and is
        // copied to path_ only afterwards.
        if (mkdtemp(pattern.data()) == nullptr) std::abort();
        path_ = pattern;
        engine::Files::SetAssetsDirectory(path_);
    }
    ~TempAssets() {
        engine::Files::SetAssetsDirectory("");
        std::error_code ec;
        // The error_code overload keeps the destructor from throwing on a failed delete.
        std::filesystem::remove_all(path_, ec);
    }
    TempAssets(const TempAssets&) = delete;
    TempAssets& operator=(const TempAssets&) = delete;

    void Write(const std::string& relative, const std::string& text) const {
        auto file = std::filesystem::path(path_) / relative;
        // A nested name such as "Data/Localization.json" needs its folder before the stream can
        // create the file.
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    void Remove(const std::string& relative) const {
        std::error_code ec;
        std::filesystem::remove(std::filesystem::path(path_) / relative, ec);
    }
    void MakeDir(const std::string& relative) const {
        std::filesystem::create_directories(std::filesystem::path(path_) / relative);
    }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace services_test
