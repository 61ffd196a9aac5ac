#pragma once
// Where the content keeps the battle widgets' templates. The content chooses these; the values here
// are the sample content's. Folders end in "/"; a template path is folder + template name + the
// content's template extension (ContentFolders).

#include <string>

namespace Vostrelin {

struct BattleUiFolderSettings {
  std::string DamageNumbers = "Assets/Prefabs/UI/Battle/Damage/";
  std::string EnemyHint = "Assets/Prefabs/UI/Battle/Tips/";  // the off-screen arrow
  std::string AttackTips = "Assets/Prefabs/UI/Battle/Tips/";
  std::string GameHints = "Assets/Prefabs/UI/Battle/Hint/";

  bool operator==(const BattleUiFolderSettings&) const = default;
};

class BattleUiFolders {
 public:
  static const BattleUiFolderSettings& Current();
  static void Set(BattleUiFolderSettings settings);
  // folder + name + the content's template extension.
  static std::string TemplatePath(const std::string& folder, const std::string& name);

  BattleUiFolders() = delete;
};

}  // namespace Vostrelin
