#pragma once
// Where the content keeps its object templates. The content chooses these folders; the values
// here are the sample content's. Every folder is a project path ending in "/".

#include <string>

namespace BrimelFrame::ABFrame {

struct ContentFolderSettings {
  std::string TemplateRoot = "Assets/Prefabs/";         // the object templates
  std::string UITemplateFolder = "Assets/Prefabs/UI/";  // the UI object templates, inside TemplateRoot
  std::string TemplateExtension = ".prefab";
  // Sub-folders of TemplateRoot that only the content names.
  std::string GodEquipSkillTemplates = "GodEquipSkill/";
  std::string PlayerTemplates = "Player/";
  std::string AIPlayerTemplates = "AIPlayer/";

  bool operator==(const ContentFolderSettings&) const = default;
};

}  // namespace BrimelFrame::ABFrame
