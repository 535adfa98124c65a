#pragma once

#include "machine/ChoiceTables.h"
#include "machine/Field.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace fendrel {

// What the model and the settings files know of a list field. A skin keeps the control of each in
// a table of its own, in the same order.
struct ListField {
    Field field;
    ChoiceTables::Table table;
    std::string_view initialText; // before any settings are read
};

// In the order of the machine profile's selection code.
inline constexpr std::array<ListField, 5> ListFields{{
    {Field::VideoCard, ChoiceTables::VideoCards, "VGA std"},
    {Field::VideoMemory, ChoiceTables::VideoMemorySizes, "16"},
    {Field::SoundCard, ChoiceTables::SoundCards, "sb16"},
    {Field::SystemMemory, ChoiceTables::SystemMemorySizes, "16"},
    {Field::CpuModel, ChoiceTables::CpuModels, "486"},
}};

// A list field's place in ListFields, and in every table kept in its order.
constexpr std::size_t ListPosition(Field listField) { return static_cast<std::size_t>(listField); }

constexpr const ListField& ListFieldOf(Field listField) { return ListFields[ListPosition(listField)]; }

static_assert(
    [] {
        for (std::size_t position = 0; position < ListFields.size(); ++position)
            if (ListPosition(ListFields[position].field) != position)
                return false;
        return true;
    }(),
    "the list fields lead Field in the order of ListFields");

} // namespace fendrel
