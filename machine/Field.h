#pragma once

namespace fendrel {

// The fields of the virtual PC. The list fields come first, in the order of ListFields.
enum class Field {
    VideoCard,
    VideoMemory,
    SoundCard,
    SystemMemory,
    CpuModel,
    Use64Bit,
    UsbMouse,
    FullScreen,
    HardDiskImage,
    CdImage,
    Boot,
    ExtraOptions,
    EmulatorFolder,
    Accelerate,
};

} // namespace fendrel
