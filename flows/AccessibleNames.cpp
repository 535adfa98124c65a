/*
 * Builds the two names that follow the resize unit: "MB" makes the amount field read "Resize by
 * (MB)".
 */
#include "flows/AccessibleNames.h"

#include "flows/ResizeAmount.h"

namespace fendrel::AccessibleNames::Form1 {

std::string SpinSize(std::string_view unit) { return "Resize by (" + std::string(unit) + ")"; }

std::string BtnSize(std::string_view unit)
{
    return "Unit: " + std::string(unit) + ", press for " + std::string(OtherResizeUnit(unit));
}

} // namespace fendrel::AccessibleNames::Form1
