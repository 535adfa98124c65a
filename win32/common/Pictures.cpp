#include "win32/common/Pictures.h"

#include <wincodec.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace fendrel::win32 {

namespace {

constexpr std::array Scales{100, 150, 200};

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
        std::swap(p_, other.p_);
        return *this;
    }
    Interface** Out() { return &p_; }
    Interface* operator->() const { return p_; }
    Interface* Get() const { return p_; }
    explicit operator bool() const { return p_ != nullptr; }

private:
    Interface* p_ = nullptr;
};

std::string ResourceName(const std::string& name, int scale)
{
    std::string resource = name + "_" + std::to_string(scale);
    std::transform(resource.begin(), resource.end(), resource.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return resource;
}

// The first frame of one rendering, or nothing when the program carries no such resource.
bool Decode(IWICImagingFactory* factory, const std::string& resource, ComPtr<IWICBitmapFrameDecode>& frame)
{
    HRSRC found = FindResourceA(nullptr, resource.c_str(), MAKEINTRESOURCEA(10)); // RT_RCDATA
    if (!found)
        return false;
    HGLOBAL loaded = LoadResource(nullptr, found);
    auto* bytes = static_cast<BYTE*>(LockResource(loaded));
    ComPtr<IWICStream> stream;
    ComPtr<IWICBitmapDecoder> decoder;
    return bytes && SUCCEEDED(factory->CreateStream(stream.Out())) &&
           SUCCEEDED(stream->InitializeFromMemory(bytes, SizeofResource(nullptr, found))) &&
           SUCCEEDED(factory->CreateDecoderFromStream(stream.Get(), nullptr, WICDecodeMetadataCacheOnDemand,
                                                      decoder.Out())) &&
           SUCCEEDED(decoder->GetFrame(0, frame.Out()));
}

SIZE FrameSize(IWICBitmapFrameDecode* frame)
{
    UINT width = 0;
    UINT height = 0;
    frame->GetSize(&width, &height);
    return {static_cast<LONG>(width), static_cast<LONG>(height)};
}

} // namespace

Pictures::Pictures()
{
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
    if (const auto known = designSizes_.find(name); known != designSizes_.end())
        return known->second;
    SIZE size{};
    ComPtr<IWICBitmapFrameDecode> frame;
    if (factory_ && Decode(factory_, ResourceName(name, Scales.front()), frame))
        size = FrameSize(frame.Get());
    designSizes_.emplace(name, size);
    return size;
}

Picture Pictures::Fitted(const std::string& name, SIZE box)
{
    const SIZE design = DesignSize(name);
    if (design.cx <= 0 || design.cy <= 0 || box.cx <= 0 || box.cy <= 0)
        return {};
    const double scale = std::min(static_cast<double>(box.cx) / design.cx, static_cast<double>(box.cy) / design.cy);
    return Render(name, {std::max(1L, std::lround(design.cx * scale)), std::max(1L, std::lround(design.cy * scale))});
}

Picture Pictures::Natural(const std::string& name, UINT dpi)
{
    const SIZE design = DesignSize(name);
    if (design.cx <= 0 || design.cy <= 0)
        return {};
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
    ComPtr<IWICBitmapFrameDecode> frame;
    for (const int scale : Scales) {
        ComPtr<IWICBitmapFrameDecode> candidate;
        if (!Decode(factory_, ResourceName(name, scale), candidate))
            continue;
        const SIZE rendered = FrameSize(candidate.Get());
        frame = std::move(candidate);
        if (rendered.cx >= size.cx && rendered.cy >= size.cy)
            break;
    }
    Picture picture;
    ComPtr<IWICFormatConverter> converter;
    ComPtr<IWICBitmapScaler> scaler;
    if (frame && SUCCEEDED(factory_->CreateFormatConverter(converter.Out())) &&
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
        const UINT stride = static_cast<UINT>(size.cx) * 4;
        if (bitmap && SUCCEEDED(scaler->CopyPixels(nullptr, stride, stride * static_cast<UINT>(size.cy),
                                                   static_cast<BYTE*>(pixels))))
            picture = {bitmap, size};
        else if (bitmap)
            DeleteObject(bitmap);
    }
    rendered_.emplace(key, picture);
    return picture;
}

void Pictures::Draw(HDC target, const Picture& picture, int x, int y)
{
    if (!picture.bitmap)
        return;
    HDC source = CreateCompatibleDC(target);
    HGDIOBJ old = SelectObject(source, picture.bitmap);
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    AlphaBlend(target, x, y, picture.size.cx, picture.size.cy, source, 0, 0, picture.size.cx, picture.size.cy, blend);
    SelectObject(source, old);
    DeleteDC(source);
}

} // namespace fendrel::win32
