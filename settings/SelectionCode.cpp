/*
 * Packs the list indexes and the 64-bit flag into one string without separators, and reads the
 * indexes back. Both directions follow the order of ListFields. CodeReader keeps its place between
 * calls, so each index starts where the last one ended, and the first unreadable one makes the
 * whole code count as unreadable.
 */
#include "settings/SelectionCode.h"

#include "machine/MachineSettings.h"

namespace fendrel {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

class CodeReader {
public:
    explicit CodeReader(const std::string& code) : code_(code) {}

    // "-1", or one digit; the last index takes two digits when a third (the 64-bit flag) follows them.
    std::optional<std::int32_t> Index(bool mayTakeTwoDigits)
    {
        if (code_.compare(pos_, 2, "-1") == 0) {
            pos_ += 2;
            return -1;
        }
        if (!DigitAt(pos_))
            return std::nullopt;
        // At the end of the code "120" is index 12 and flag 0, while "10" is index 1 and flag 0.
        const bool twoDigits = mayTakeTwoDigits && DigitAt(pos_ + 1) && DigitAt(pos_ + 2);
        std::int32_t value = code_[pos_] - '0';
        if (twoDigits)
            value = value * 10 + (code_[pos_ + 1] - '0');
        pos_ += twoDigits ? 2 : 1;
        return value;
    }

private:
    bool DigitAt(std::size_t i) const { return i < code_.size() && IsDigit(code_[i]); }

    // Held by reference, so the code must outlive the reader.
    const std::string& code_;
    std::size_t pos_ = 0;
};

} // namespace

std::string BuildSelectionCode(const MachineSettings& settings)
{
    std::string code;
    for (const ListField& list : ListFields)
        code += std::to_string(settings.Choice(list.field).index);
    return code + (settings.Use64Bit() ? "1" : "0");
}

std::optional<SelectionIndexes> ParseSelectionCode(const std::string& code)
{
    CodeReader reader(code);
    SelectionIndexes indexes{};
    for (std::size_t position = 0; position < indexes.size(); ++position) {
        const auto value = reader.Index(position + 1 == indexes.size());
        if (!value)
            return std::nullopt;
        indexes[position] = *value;
    }
    return indexes;
}

} // namespace fendrel
