#pragma once

#include <string>

namespace fendrel::DialogFilters {

// File-dialog filters as "description|pattern" pairs.
inline constexpr const char* Images =
    "qcow|*.qcow|qcow2|*.qcow2|qed|*.qed|vdi|*.vdi|vmdk|*.vmdk|vhd|*.vhd|vhdx|*.vhdx|luks|*.luks";
inline constexpr const char* CdImages = "iso|*.iso";
// Every file; its description is the pattern itself.
inline constexpr const char* AllFiles = "*.*|*.*";

// The filter with every file as its last choice, for files whose names do not follow the filter.
inline std::string WithAllFiles(const char* filter) { return std::string(filter) + '|' + AllFiles; }

} // namespace fendrel::DialogFilters
