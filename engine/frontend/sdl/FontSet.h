#pragma once
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

struct _TTF_Font;

namespace engine::frontend {

// The window's one font family (Noto CJK, for Korean and Japanese) at the pixel sizes asked
// for, regular and bold, plain and outlined.
class FontSet {
public:
    static constexpr const char* kPackage = "fonts-noto-cjk";

    FontSet() = default;
    ~FontSet();
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;

    // The regular font file: env MF_FONT, else Debian's Noto CJK, else what fontconfig
    // offers for Korean. Empty with error set (naming the package) when there is none.
    static std::string FindFontFile(std::string& error);
    // Reads the font files (TTF_Init must have run). False with error set.
    bool Open(std::string& error);
    bool isOpen() const { return !regular_.empty(); }
    const std::string& file() const { return file_; }

    // Null only when the font cannot be opened at that size. Italics are slanted by the
    // renderer (the family has no italic face).
    _TTF_Font* Get(int pixels, bool bold, int outline = 0, bool italic = false);
    static int PixelSize(float size);

    // Layout metrics in the caller's units for a font of `size` (linear in size).
    float Width(std::string_view utf8, float size, bool bold);
    float LineHeight(float size);

    void Close();

private:
    static constexpr int kMeasureSize = 64;
    std::string file_;
    std::vector<char> regular_, bold_;  // font file bytes; fonts read from them
    long regularFace_ = 0, boldFace_ = 0;
    bool syntheticBold_ = false;
    std::map<std::tuple<int, bool, int, bool>, _TTF_Font*> fonts_;
    std::unordered_map<std::string, float> widths_[2];  // at kMeasureSize
};

}  // namespace engine::frontend
