/*
 * Turns PNG resources into bitmaps of an exact pixel size and draws them with their transparency.
 * Fitted and Natural work out the target size from the 100 percent rendering, and both end in
 * Render, which picks a source resource, decodes and scales it through WIC and keeps the result
 * under name, width and height. The cache owns the bitmaps: a Picture handed out is a plain copy
 * of the handle, so callers must not delete it or use it after the Pictures object is gone.
 */
#include "win32/common/Pictures.h"

#include <wincodec.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <span>
#include <utility>

namespace fendrel::win32 {

namespace {

// Must stay in ascending order with 100 first: DesignSize takes the front one as the design size,
// and Render stops at the first that is large enough.
constexpr std::array Scales{100, 150, 200};

// Owns one COM reference and releases it when it goes out of scope, so the chains of calls below
// can stop at any failure without cleaning up by hand.
template <typename Interface>
class ComPtr {
public:
    ComPtr() = default;
    ~ComPtr()
    {
        if (p_)
            p_->Release();
    }
    ComPtr(const ComPtr&) = delete;
    ComPtr& operator=(const ComPtr&) = delete;
    ComPtr& operator=(ComPtr&& other) noexcept
    {
        // The old pointer moves into the other object and is released when that one is destroyed.
        std::swap(p_, other.p_);
        return *this;
    }
    // Gives the address for a creating call to fill in. Nothing held before is released, so use it
    // on an empty pointer.
    Interface** Out() { return &p_; }
    Interface* operator->() const { return p_; }
    Interface* Get() const { return p_; }
    explicit operator bool() const { return p_ != nullptr; }

private:
    Interface* p_ = nullptr;
};

// Joins name and scale in capitals: "logo" at 150 becomes "LOGO_150".
std::string ResourceName(const std::string& name, int scale)
{
    std::string resource = name + "_" + std::to_string(scale);
    std::transform(resource.begin(), resource.end(), resource.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return resource;
}

// One rendering's PNG file, empty when the program carries no such resource.
std::span<BYTE> Rendering(const std::string& resource)
{
    HRSRC found = FindResourceA(nullptr, resource.c_str(), MAKEINTRESOURCEA(10)); // RT_RCDATA
    if (!found)
        return {};
    auto* bytes = static_cast<BYTE*>(LockResource(LoadResource(nullptr, found)));
    return bytes ? std::span<BYTE>(bytes, SizeofResource(nullptr, found)) : std::span<BYTE>();
}

// A PNG file's size, read from its header chunk, which follows the signature: deciding which
// rendering to draw costs no decoding.
SIZE PngSize(std::span<const BYTE> png)
{
    constexpr BYTE Signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // The 24 bytes are 8 of signature, 4 of chunk length, 4 of chunk type, 4 of width and 4 of
    // height. Anything shorter or different gives a size of 0 by 0, which callers take as no
    // picture.
    if (png.size() < 24 || std::memcmp(png.data(), Signature, sizeof Signature) != 0 ||
        std::memcmp(png.data() + 12, "IHDR", 4) != 0)
        return {};
    // PNG stores numbers with the high byte first: 00 00 01 2C is 1 * 256 + 44 = 300. A value with
    // the top bit set comes out negative and is refused by the same tests as zero.
    const auto bigEndian = [&](std::size_t at) {
        return static_cast<LONG>(static_cast<DWORD>(png[at]) << 24 | static_cast<DWORD>(png[at + 1]) << 16 |
                                 static_cast<DWORD>(png[at + 2]) << 8 | png[at + 3]);
    };
    return {bigEndian(16), bigEndian(20)};
}

// The stream reads the PNG where it lies, without a copy, which works because resource memory
// stays mapped as long as the program's module. The chain stops at the first failure, leaving the
// frame empty.
bool Decode(IWICImagingFactory* factory, std::span<BYTE> png, ComPtr<IWICBitmapFrameDecode>& frame)
{
    ComPtr<IWICStream> stream;
    ComPtr<IWICBitmapDecoder> decoder;
    return SUCCEEDED(factory->CreateStream(stream.Out())) &&
           SUCCEEDED(stream->InitializeFromMemory(png.data(), static_cast<DWORD>(png.size()))) &&
           SUCCEEDED(factory->CreateDecoderFromStream(stream.Get(), nullptr, WICDecodeMetadataCacheOnDemand,
                                                      decoder.Out())) &&
           SUCCEEDED(decoder->GetFrame(0, frame.Out()));
}

} // namespace

Pictures::Pictures()
{
    // COM must already be initialised on this thread. If the call fails, the factory stays null
    // and Render gives empty pictures.
    CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                     reinterpret_cast<void**>(&factory_));
}

Pictures::~Pictures()
{
    for (const auto& [key, picture] : rendered_)
        DeleteObject(picture.bitmap);
    if (factory_)
        factory_->Release();
}

// The size of the 100 percent rendering, which is the SVG's own size.
SIZE Pictures::DesignSize(const std::string& name)
{
    // A missing picture is remembered too, as 0 by 0, so its resource is looked up once.
    if (const auto known = designSizes_.find(name); known != designSizes_.end())
        return known->second;
    const SIZE size = PngSize(Rendering(ResourceName(name, Scales.front())));
    designSizes_.emplace(name, size);
    return size;
}

Picture Pictures::Fitted(const std::string& name, SIZE box)
{
    const SIZE design = DesignSize(name);
    if (design.cx <= 0 || design.cy <= 0 || box.cx <= 0 || box.cy <= 0)
        return {};
    // The tighter side decides: a 200x100 design in a 100x100 box gives min(0.5, 1.0) = 0.5, so
    // 100x50. The floor of one pixel keeps thin pictures alive: 200x2 in a 20x20 box scales to
    // 20x0.2, which rounds to 0 and is raised to 1.
    const double scale = std::min(static_cast<double>(box.cx) / design.cx, static_cast<double>(box.cy) / design.cy);
    return Render(name, {std::max(1L, std::lround(design.cx * scale)), std::max(1L, std::lround(design.cy * scale))});
}

Picture Pictures::Natural(const std::string& name, UINT dpi)
{
    const SIZE design = DesignSize(name);
    if (design.cx <= 0 || design.cy <= 0)
        return {};
    // 96 DPI is 100 percent, so a 40 pixel side becomes 60 at 144 DPI.
    return Render(name, {MulDiv(design.cx, static_cast<int>(dpi), 96), MulDiv(design.cy, static_cast<int>(dpi), 96)});
}

Picture Pictures::Render(const std::string& name, SIZE size)
{
    if (!factory_)
        return {};
    const auto key = std::make_tuple(name, size.cx, size.cy);
    if (const auto done = rendered_.find(key); done != rendered_.end())
        return done->second;

    // The smallest rendering at least as large as asked, else the largest there is.
    std::span<BYTE> chosen;
    // For a 40x40 design the renderings are 40, 60 and 80 wide. Asked for 50, the loop passes 40
    // and stops at 60; asked for 100, it runs out and keeps 80, which is then enlarged. A missing
    // rendering is skipped without losing the one chosen before.
    for (const int scale : Scales) {
        const std::span<BYTE> png = Rendering(ResourceName(name, scale));
        const SIZE rendered = PngSize(png);
        if (rendered.cx <= 0 || rendered.cy <= 0)
            continue;
        chosen = png;
        if (rendered.cx >= size.cx && rendered.cy >= size.cy)
            break;
    }
    Picture picture;
    ComPtr<IWICBitmapFrameDecode> frame;
    ComPtr<IWICFormatConverter> converter;
    ComPtr<IWICBitmapScaler> scaler;
    if (!chosen.empty() && Decode(factory_, chosen, frame) &&
        SUCCEEDED(factory_->CreateFormatConverter(converter.Out())) &&
        SUCCEEDED(converter->Initialize(frame.Get(), GUID_WICPixelFormat32bppPBGRA, WICBitmapDitherTypeNone, nullptr, 0,
                                        WICBitmapPaletteTypeCustom)) &&
        SUCCEEDED(factory_->CreateBitmapScaler(scaler.Out())) &&
        SUCCEEDED(scaler->Initialize(converter.Get(), static_cast<UINT>(size.cx), static_cast<UINT>(size.cy),
                                     WICBitmapInterpolationModeFant))) {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = size.cx;
        info.bmiHeader.biHeight = -size.cy; // top-down, as WIC writes its rows
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        void* pixels = nullptr;
        HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &pixels, nullptr, 0);
        // Rows of 4-byte pixels need no padding, so a width of 50 gives exactly 200 bytes a row.
        const UINT stride = static_cast<UINT>(size.cx) * 4;
        if (bitmap && SUCCEEDED(scaler->CopyPixels(nullptr, stride, stride * static_cast<UINT>(size.cy),
                                                   static_cast<BYTE*>(pixels))))
            picture = {bitmap, size};
        else if (bitmap)
            DeleteObject(bitmap);
    }
    // Failures are kept as empty pictures as well, so a broken resource is not decoded again at
    // each paint.
    rendered_.emplace(key, picture);
    return picture;
}

void Pictures::Draw(HDC target, const Picture& picture, int x, int y)
{
    if (!picture.bitmap)
        return;
    HDC source = CreateCompatibleDC(target);
    HGDIOBJ old = SelectObject(source, picture.bitmap);
    // The constant alpha of 255 leaves the transparency to the pixels' own alpha.
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    // gdi32's own: msimg32, whose AlphaBlend calls it, would be one more library to load at start.
    GdiAlphaBlend(target, x, y, picture.size.cx, picture.size.cy, source, 0, 0, picture.size.cx, picture.size.cy, blend);
    // The bitmap has to leave this device context before it is deleted, since a bitmap can be
    // selected into one context at a time and the cache will hand it out again.
    SelectObject(source, old);
    DeleteDC(source);
}

} // namespace fendrel::win32
