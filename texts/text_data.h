#pragma once
// The texts of texts/tables/*.txt as compiled in by the build (see
// texts/gen/text_table_gen.cpp). Only DilleriOLustur reads them.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "texts/languages.h"

namespace game::text_data {

struct Entry {
  std::uint16_t id;
  std::string_view text;
};

// One row per LanguageIndex, ids strictly ascending; empty where a language
// has no file yet.
extern const std::array<std::span<const Entry>, kLanguageCount> kRows;

}  // namespace game::text_data
