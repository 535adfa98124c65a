/*
 * Finds a program's version in the note segments of its ELF file. ReadVersionNote checks the file
 * header, loads the program headers and hands each PT_NOTE segment of acceptable size to
 * FindInNotes, which walks the notes until owner, type and size all match. A short read or a
 * foreign format gives no version.
 */
#include "platform/posix/ElfVersionNote.h"

#include <array>
#include <cstring>
#include <elf.h>
#include <fstream>
#include <link.h>
#include <vector>

namespace fendrel::platform {
namespace {

constexpr std::string_view NoteOwner{"Fendrel", sizeof "Fendrel"}; // with its terminating zero
constexpr std::uint32_t VersionNoteType = 1;
constexpr std::size_t MaxNoteSegment = 1 << 16; // ours is 36 bytes; anything huge is not a note

#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
constexpr unsigned char OwnByteOrder = ELFDATA2LSB;
#else
constexpr unsigned char OwnByteOrder = ELFDATA2MSB;
#endif
// Headers are read straight into this build's own structs, so a file of another class or byte
// order is turned down.
constexpr unsigned char OwnClass = sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32;

template <typename T>
bool ReadAt(std::ifstream& file, std::uint64_t offset, T* into, std::size_t count = 1)
{
    file.seekg(static_cast<std::streamoff>(offset));
    file.read(reinterpret_cast<char*>(into), static_cast<std::streamsize>(sizeof(T) * count));
    // A read cut short by the file's end sets the fail bit, so a partly filled value counts as
    // failure.
    return static_cast<bool>(file);
}

std::uint64_t AlignUp(std::uint64_t value, std::uint64_t alignment)
{
    // With alignment 4, 5 becomes (5 + 3) / 4 * 4 = 8, and 8 stays 8.
    return (value + alignment - 1) / alignment * alignment;
}

std::optional<ProgramVersion> FindInNotes(const std::vector<unsigned char>& notes, std::uint64_t alignment)
{
    std::uint64_t at = 0;
    while (at + sizeof(ElfW(Nhdr)) <= notes.size()) {
        ElfW(Nhdr) header;
        std::memcpy(&header, notes.data() + at, sizeof header);
        const std::uint64_t name = at + sizeof header;
        // Name and numbers are each padded: a 12-byte header and 8-byte name put desc at 20, and
        // 16 bytes of numbers put next at 36.
        const std::uint64_t desc = AlignUp(name + header.n_namesz, alignment);
        const std::uint64_t next = AlignUp(desc + header.n_descsz, alignment);
        // Both the name and the numbers end at or before next, so this one check covers the reads
        // below.
        if (next > notes.size())
            return std::nullopt;
        const std::string_view owner(reinterpret_cast<const char*>(notes.data() + name), header.n_namesz);
        if (owner == NoteOwner && header.n_type == VersionNoteType && header.n_descsz == 4 * sizeof(std::uint32_t)) {
            std::array<std::uint32_t, 4> numbers;
            std::memcpy(numbers.data(), notes.data() + desc, sizeof numbers);
            return ProgramVersion{numbers[0], numbers[1], numbers[2], numbers[3]};
        }
        at = next;
    }
    return std::nullopt;
}

} // namespace

std::optional<ProgramVersion> ReadVersionNote(const std::string& programPath)
{
    std::ifstream file(programPath, std::ios::binary);
    ElfW(Ehdr) elf;
    if (!ReadAt(file, 0, &elf) || std::memcmp(elf.e_ident, ELFMAG, SELFMAG) != 0 || elf.e_ident[EI_CLASS] != OwnClass ||
        elf.e_ident[EI_DATA] != OwnByteOrder || elf.e_phentsize != sizeof(ElfW(Phdr)))
        return std::nullopt;

    std::vector<ElfW(Phdr)> segments(elf.e_phnum);
    if (!ReadAt(file, elf.e_phoff, segments.data(), segments.size()))
        return std::nullopt;
    for (const ElfW(Phdr) & segment : segments) {
        if (segment.p_type != PT_NOTE || segment.p_filesz > MaxNoteSegment)
            continue;
        std::vector<unsigned char> notes(segment.p_filesz);
        if (!ReadAt(file, segment.p_offset, notes.data(), notes.size()))
            return std::nullopt;
        // Only an alignment of 8 pads notes to 8 bytes; any other value is taken as 4.
        if (auto version = FindInNotes(notes, segment.p_align == 8 ? 8 : 4))
            return version;
    }
    return std::nullopt;
}

} // namespace fendrel::platform
