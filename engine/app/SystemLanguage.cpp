/*
 * Turns a language value into its name by using the value as an index into a fixed table, so the
 * table's order must stay in step with the enum's numbers.
 */
#include "engine/app/SystemLanguage.h"

#include <array>
#include <string_view>

namespace engine {
namespace {

// Indexed by the language's number.
constexpr std::array<std::string_view, 43> kNames{
    "Afrikaans",  "Arabic",     "Basque",     "Belarusian", "Bulgarian",     "Catalan",
    "Chinese",    "Czech",      "Danish",     "Dutch",      "English",       "Estonian",
    "Faroese",    "Finnish",    "French",     "German",     "Greek",         "Hebrew",
    "Hungarian",  "Icelandic",  "Indonesian", "Italian",    "Japanese",      "Korean",
    "Latvian",    "Lithuanian", "Norwegian",  "Polish",     "Portuguese",    "Romanian",
    "Russian",    "SerboCroatian", "Slovak",  "Slovenian",  "Spanish",       "Swedish",
    "Thai",       "Turkish",    "Ukrainian",  "Vietnamese", "ChineseSimplified", "ChineseTraditional",
    "Unknown",
};

}  // namespace

std::string SystemLanguageName(SystemLanguage language) {
  const auto number = static_cast<int32_t>(language);
  // The sign is tested before the cast, since a negative number would turn into a huge index.
  // Number 10 gives "English" and 42 gives "Unknown", while 43 or -1 comes back as its own digits.
  if (number >= 0 && static_cast<std::size_t>(number) < kNames.size()) return std::string(kNames[static_cast<std::size_t>(number)]);
  return std::to_string(number);
}

}  // namespace engine
