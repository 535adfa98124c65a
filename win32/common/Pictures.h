#pragma once

#include <windows.h>

#include <map>
#include <string>
#include <tuple>

struct IWICImagingFactory;

namespace fendrel::win32 {

// A picture ready to draw: premultiplied 32-bit pixels of the size it is drawn at.
struct Picture {
    HBITMAP bitmap = nullptr;
    SIZE size{};
};

// The pictures built into the program (PNG resources rendered from our SVGs at 100, 150 and
// 200 percent). Each is scaled from the nearest larger rendering to the exact size asked for, so
// it stays sharp at any DPI, and kept until the program ends.
class Pictures {
public:
    Pictures();
    ~Pictures();
    Pictures(const Pictures&) = delete;
    Pictures& operator=(const Pictures&) = delete;

    // The picture fitted into the box with its proportions kept; an empty Picture when it is missing.
    Picture Fitted(const std::string& name, SIZE box);
    // The picture at its own size at the given DPI.
    Picture Natural(const std::string& name, UINT dpi);

    // Draws it with its transparency over what is already there.
    static void Draw(HDC target, const Picture& picture, int x, int y);

private:
    SIZE DesignSize(const std::string& name);
    Picture Render(const std::string& name, SIZE size);

    IWICImagingFactory* factory_ = nullptr;
    std::map<std::tuple<std::string, LONG, LONG>, Picture> rendered_;
    std::map<std::string, SIZE> designSizes_;
};

} // namespace fendrel::win32
