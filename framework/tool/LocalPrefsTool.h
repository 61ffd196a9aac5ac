#pragma once
// Typed access to the engine's stored preferences. A getter that finds no key writes its default
// back, so the key exists afterwards even when the default is 0, 0.0 or "". Records go in as
// indented JSON (nlohmann-json, the record's field names as keys). Never forces a save: when the
// store reaches the disk is the engine's business. Main thread only.

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "framework/MyDebuger.h"

namespace BrimelFrame::Tool {

class LocalPrefsTool {
 public:
  static bool ExistData(const std::string& dataKey);

  static int32_t GetInt(const std::string& valueName, int32_t defaultvalue = 0);
  static void SetInt(const std::string& valueName, int32_t value);
  static float GetFloat(const std::string& valueName, float defaultvalue = 0.0f);
  static void SetFloat(const std::string& valueName, float value);
  static std::string GetStr(const std::string& valueName, const std::string& defaultvalue = "");
  static void SetStr(const std::string& valueName, const std::string& valuestr);

  // Texts (also literals and views) are stored as they are; anything else as indented JSON. A failure is logged and stores
  // nothing.
  template <class T>
  static void SetData(const std::string& valueName, const T& valuedata) {
    try {
      if constexpr (std::is_same_v<T, std::string>) {
        SetStr(valueName, valuedata);
      } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        SetStr(valueName, TextOf(valuedata));
      } else {
        const nlohmann::json json = valuedata;
        SetStr(valueName, json.dump(2));
      }
    } catch (const std::exception& e) {
      MyDebuger::LogError(e.what());
    }
  }

  // Always reads JSON, the text type too. A stored text the mapper cannot read raises its error to
  // the caller; a missing or empty one stores the default and returns it.
  template <class T>
  static T GetData(const std::string& valueName, const T& defaultvalue) {
    const std::string text = GetStr(valueName, "");
    if (!text.empty()) return nlohmann::json::parse(text).template get<T>();
    SetData(valueName, defaultvalue);
    return defaultvalue;
  }

  static void DeleteKey(const std::string& key);
  static void DeleteAll();

 private:
  // Literals and views are texts too; a null C string stores the empty text.
  template <class T>
  static std::string TextOf(const T& text) {
    if constexpr (std::is_pointer_v<T>) {
      if (text == nullptr) return {};
    }
    return std::string(std::string_view(text));
  }
};

}  // namespace BrimelFrame::Tool
