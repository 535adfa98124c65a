#include "win32/common/Fonts.h"

#include <array>
#include <map>

namespace fendrel::win32 {

namespace {

struct FaceLook {
    std::array<const char*, 4> names; // the first one installed is taken; unused places are null
    BYTE pitchAndFamily;
    bool bold;
};

// "MS Serif" is a bitmap face that blurs when scaled: its TrueType kin keep the labels sharp.
FaceLook LookOf(Face face)
{
    switch (face) {
    case Face::Standard:
        return {{"Segoe UI", "Tahoma", "DejaVu Sans Condensed", "Arial"}, VARIABLE_PITCH | FF_SWISS, false};
    case Face::BoldSerif:
        return {{"Times New Roman", "DejaVu Serif Condensed", "Liberation Serif"}, VARIABLE_PITCH | FF_ROMAN, true};
    case Face::Condensed: return {{"Impact", "DejaVu Sans Condensed", "Arial Narrow"}, VARIABLE_PITCH | FF_SWISS, true};
    case Face::BoldSans: return {{"Tahoma", "Arial", "DejaVu Sans Condensed"}, VARIABLE_PITCH | FF_SWISS, true};
    case Face::BoldMono:
        return {
            {"Lucida Console", "DejaVu Sans Mono", "Liberation Mono", "Courier New"}, FIXED_PITCH | FF_MODERN, true};
    }
    return LookOf(Face::Standard);
}

int CALLBACK NoteFound(const LOGFONTA*, const TEXTMETRICA*, DWORD, LPARAM found)
{
    *reinterpret_cast<bool*>(found) = true;
    return 0; // one of the family's fonts is enough
}

// Asked of the system for the one family: listing every installed family takes longer than all
// the faces' own questions together.
bool IsInstalled(const char* name)
{
    LOGFONTA family{};
    family.lfCharSet = DEFAULT_CHARSET;
    lstrcpynA(family.lfFaceName, name, LF_FACESIZE);
    bool found = false;
    HDC screen = GetDC(nullptr);
    EnumFontFamiliesExA(screen, &family, NoteFound, reinterpret_cast<LPARAM>(&found), 0);
    ReleaseDC(nullptr, screen);
    return found;
}

// Asked once per face for the whole run.
const char* InstalledName(Face face)
{
    static std::map<Face, const char*> chosen;
    if (const auto known = chosen.find(face); known != chosen.end())
        return known->second;
    const FaceLook look = LookOf(face);
    const char* name = *look.names.begin();
    for (const char* candidate : look.names)
        if (candidate && IsInstalled(candidate)) {
            name = candidate;
            break;
        }
    chosen.emplace(face, name);
    return name;
}

} // namespace

FontCache::~FontCache() { Clear(); }

HFONT FontCache::Get(FontDesign design, UINT dpi)
{
    if (dpi != dpi_) {
        Clear();
        dpi_ = dpi;
    }
    if (const auto found = fonts_.find(design); found != fonts_.end())
        return found->second;
    const FaceLook look = LookOf(design.face);
    // A face's character height is about 0.84 of the line height it was designed for.
    const int height = -MulDiv(design.lineHeight * 84, static_cast<int>(dpi), 96 * 100);
    HFONT font = CreateFontA(height, 0, 0, 0, look.bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                             OUT_TT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY, look.pitchAndFamily,
                             InstalledName(design.face));
    fonts_.emplace(design, font);
    return font;
}

void FontCache::Clear()
{
    for (const auto& [design, font] : fonts_)
        DeleteObject(font);
    fonts_.clear();
}

} // namespace fendrel::win32
