#pragma once

#include "machine/Field.h"
#include "machine/HostConventions.h"
#include "machine/ListChoice.h"
#include "machine/ListFields.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace fendrel {

// The virtual PC about to be launched. Setters keep the invariants and report real changes only:
// first SettingsChanged (every field is kept by Save Config or Exit, so every change asks the user
// to save), then FieldChanged, so the window reacts in that order.
class MachineSettings {
public:
    explicit MachineSettings(const HostConventions& host = HostConventions::Native());

    const ListChoice& CpuModel() const { return Choice(Field::CpuModel); }
    const ListChoice& SystemMemory() const { return Choice(Field::SystemMemory); }
    const ListChoice& VideoCard() const { return Choice(Field::VideoCard); }
    const ListChoice& VideoMemory() const { return Choice(Field::VideoMemory); }
    const ListChoice& SoundCard() const { return Choice(Field::SoundCard); }
    const ListChoice& Choice(Field listField) const { return lists_[ListPosition(listField)]; }
    bool Use64Bit() const { return use64Bit_; }
    bool UsbMouse() const { return usbMouse_; }
    bool FullScreen() const { return fullScreen_; }
    const std::string& HardDiskImage() const { return hardDiskImage_; }
    const std::string& CdImage() const { return cdImage_; }
    BootDevice Boot() const { return boot_; }
    const std::string& ExtraOptions() const { return extraOptions_; }
    const std::string& EmulatorFolder() const { return emulatorFolder_; }
    bool Accelerate() const { return accelerate_; }

    // List fields: pick by index (-1 empties the text, out of range changes nothing),
    // or type a free text. A typed text equal to a table entry takes that entry's index.
    void Pick(Field listField, std::int32_t index);
    void Type(Field listField, const std::string& text);

    void SetUse64Bit(bool on);
    void SetUsbMouse(bool on);
    void SetFullScreen(bool on);
    void SetHardDiskImage(const std::string& path);
    void SetCdImage(const std::string& path);
    void SetBoot(BootDevice device);
    void SetExtraOptions(const std::string& text);
    void SetEmulatorFolder(const std::string& folder);
    void SetAccelerate(bool on);

    std::function<void()> SettingsChanged;
    std::function<void(Field)> FieldChanged;

private:
    void Assign(Field listField, const ListChoice& value);
    template <typename T>
    void Update(Field field, T& member, const T& value);
    void Notify(Field field);

    std::array<ListChoice, ListFields.size()> lists_; // in the order of ListFields
    bool use64Bit_ = true;
    bool usbMouse_ = false;
    bool fullScreen_ = false;
    std::string hardDiskImage_;
    std::string cdImage_;
    BootDevice boot_ = BootDevice::HardDisk;
    std::string extraOptions_;
    std::string emulatorFolder_;
    bool accelerate_ = false;
};

// The video memory choice only counts for the "VGA" card.
bool IsVideoMemoryEnabled(const MachineSettings& settings);

// "32/64 bit CPU" or "32 bit CPU", following the 64-bit switch.
std::string CpuLabelText(const MachineSettings& settings);

} // namespace fendrel
