#pragma once

#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace fendrel::test {

// What the real qemu-img reports of an image.
struct ImageInfo {
    std::string format;
    std::int64_t virtualSize = 0;
};

// Nothing while qemu-img cannot read the file (missing, or still being written).
std::optional<ImageInfo> QemuImgInfo(const std::string& path);

// Both images hold the same guest contents.
bool QemuImgSameContents(const std::string& first, const std::string& second);

// Runs one of the QEMU tools in /usr/bin and gives its exit code (-1 when it did not run to the end).
int RunQemuTool(const QString& program, const QStringList& arguments);

// The tools start qemu-img without waiting for it, so tests poll for its result, within a bound;
// the event loop runs meanwhile, so the windows hear how each job ended.
bool Eventually(const std::function<bool()>& done);

} // namespace fendrel::test
