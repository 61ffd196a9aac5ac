/*
 * Passes typed reads and writes on to PlayerPrefs. Each getter reads first and asks HasKey only
 * when the value equals what a missing key would read as, so a stored zero or empty text is told
 * apart from no entry. Only a missing key goes on to the matching setter, which makes a read a
 * possible write.
 */
#include "framework/tool/LocalPrefsTool.h"

#include "engine/app/PlayerPrefs.h"

namespace BrimelFrame::Tool {

using engine::PlayerPrefs;

bool LocalPrefsTool::ExistData(const std::string& dataKey) { return PlayerPrefs::HasKey(dataKey); }

int32_t LocalPrefsTool::GetInt(const std::string& valueName, int32_t defaultvalue) {
  const int32_t value = PlayerPrefs::GetInt(valueName);
  // With a default of 5, a stored 0 returns 0, while a missing key stores 5 and returns it.
  if (value != 0 || PlayerPrefs::HasKey(valueName)) return value;
  SetInt(valueName, defaultvalue);
  return defaultvalue;
}

void LocalPrefsTool::SetInt(const std::string& valueName, int32_t value) { PlayerPrefs::SetInt(valueName, value); }

float LocalPrefsTool::GetFloat(const std::string& valueName, float defaultvalue) {
  const float value = PlayerPrefs::GetFloat(valueName);
  if (value != 0.0f || PlayerPrefs::HasKey(valueName)) return value;
  SetFloat(valueName, defaultvalue);
  return defaultvalue;
}

void LocalPrefsTool::SetFloat(const std::string& valueName, float value) { PlayerPrefs::SetFloat(valueName, value); }

std::string LocalPrefsTool::GetStr(const std::string& valueName, const std::string& defaultvalue) {
  std::string value = PlayerPrefs::GetString(valueName);
  if (!value.empty() || PlayerPrefs::HasKey(valueName)) return value;
  SetStr(valueName, defaultvalue);
  return defaultvalue;
}

void LocalPrefsTool::SetStr(const std::string& valueName, const std::string& valuestr) {
  PlayerPrefs::SetString(valueName, valuestr);
}

void LocalPrefsTool::DeleteKey(const std::string& key) { PlayerPrefs::DeleteKey(key); }

void LocalPrefsTool::DeleteAll() { PlayerPrefs::DeleteAll(); }

}  // namespace BrimelFrame::Tool
