#pragma once

namespace fendrel::DialogFilters {

// File-dialog filters as "description|pattern" pairs.
inline constexpr const char* Images =
    "qcow|*.qcow|qcow2|*.qcow2|qed|*.qed|vdi|*.vdi|vmdk|*.vmdk|vhd|*.vhd|vhdx|*.vhdx|luks|*.luks";
inline constexpr const char* ImagesAndAllFiles =
    "qcow|*.qcow|qcow2|*.qcow2|qed|*.qed|vdi|*.vdi|vmdk|*.vmdk|vhd|*.vhd|vhdx|*.vhdx|luks|*.luks|*.*|*.*";
inline constexpr const char* AllFiles = "*.*|*.*";
inline constexpr const char* CdImages = "iso|*.iso";

} // namespace fendrel::DialogFilters
