#include "settings/SettingsText.h"

#include <cstddef>

namespace fendrel {

namespace {

struct LeadByte {
    unsigned char from, to;             // the lead bytes of this kind
    std::size_t continuations;          // how many bytes follow it
    unsigned char secondFrom, secondTo; // the range of the first that follows
};

// The well-formed sequences of Unicode's own table: the second byte's range excludes overlong
// forms, surrogates and code points beyond U+10FFFF.
constexpr LeadByte LeadBytes[] = {
    {0xC2, 0xDF, 1, 0x80, 0xBF}, {0xE0, 0xE0, 2, 0xA0, 0xBF}, {0xE1, 0xEC, 2, 0x80, 0xBF}, {0xED, 0xED, 2, 0x80, 0x9F},
    {0xEE, 0xEF, 2, 0x80, 0xBF}, {0xF0, 0xF0, 3, 0x90, 0xBF}, {0xF1, 0xF3, 3, 0x80, 0xBF}, {0xF4, 0xF4, 3, 0x80, 0x8F},
};

bool Within(unsigned char byte, unsigned char from, unsigned char to) { return byte >= from && byte <= to; }

} // namespace

bool IsUtf8(std::string_view bytes)
{
    for (std::size_t at = 0; at < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[at]);
        if (lead < 0x80) {
            ++at;
            continue;
        }
        const LeadByte* kind = nullptr;
        for (const LeadByte& candidate : LeadBytes)
            if (Within(lead, candidate.from, candidate.to))
                kind = &candidate;
        if (!kind || bytes.size() - at <= kind->continuations)
            return false;
        if (!Within(static_cast<unsigned char>(bytes[at + 1]), kind->secondFrom, kind->secondTo))
            return false;
        for (std::size_t next = 2; next <= kind->continuations; ++next)
            if (!Within(static_cast<unsigned char>(bytes[at + next]), 0x80, 0xBF))
                return false;
        at += kind->continuations + 1;
    }
    return true;
}

std::string SettingsLineText(std::string_view line, std::string_view wholeFile, LegacyDecoder fromLegacy)
{
    return IsUtf8(wholeFile) ? std::string(line) : fromLegacy(line);
}

} // namespace fendrel
