#pragma once

#include <windows.h>

#include <compare>
#include <map>

namespace fendrel::win32 {

// The faces the windows were designed with, or the nearest TrueType face every Windows has.
enum class Face {
    Standard,  // every other text
    BoldSerif, // the labels
    Condensed, // the check boxes' captions and "Append QEMU Options:"
    BoldSans,  // "Tahoma" and "Arial" texts
    BoldMono,  // "Lucida Console" texts
};

// A face at a line height in design pixels (96 dots per inch).
struct FontDesign {
    Face face = Face::Standard;
    int lineHeight = 14;
    auto operator<=>(const FontDesign&) const = default;
};

// One window's fonts at its DPI: made on first use, all dropped when the DPI changes.
class FontCache {
public:
    FontCache() = default;
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    HFONT Get(FontDesign design, UINT dpi);

private:
    void Clear();

    std::map<FontDesign, HFONT> fonts_;
    UINT dpi_ = 0;
};

} // namespace fendrel::win32
