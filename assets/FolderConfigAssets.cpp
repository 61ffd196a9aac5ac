/*
 * Builds the template folder paths on each call from one process-wide settings object. Installing
 * new settings therefore changes the next path asked for, while strings already returned keep
 * their old value. Until something is installed, the struct's defaults apply.
 */
#include "assets/FolderConfigAssets.h"

using BrimelFrame::ABFrame::ContentFolderSettings;

namespace {

// A local static is built on first use, so static initialisers in other sources can ask for
// folders too.
ContentFolderSettings& Installed() {
  static ContentFolderSettings settings;
  return settings;
}

// Plain joining with no separator added, so both parts must bring their own slash:
// "Assets/Prefabs/" and "Effect/" give "Assets/Prefabs/Effect/".
std::string Template(std::string_view rest) { return Installed().TemplateRoot + std::string(rest); }
std::string UITemplate(std::string_view rest) { return Installed().UITemplateFolder + std::string(rest); }

}  // namespace

// Copies the settings, so the caller's object may go away afterwards.
void FolderConfigAssets::UseSettings(const ContentFolderSettings& settings) { Installed() = settings; }
const ContentFolderSettings& FolderConfigAssets::Settings() { return Installed(); }

std::string FolderConfigAssets::GodEquipSkillPrototypeFloder() { return Template(Installed().GodEquipSkillTemplates); }
std::string FolderConfigAssets::EffectPrototypeFloder() { return Template("Effect/"); }
std::string FolderConfigAssets::BeZierPrototypeFloder() { return Template("BeZierLine/"); }
std::string FolderConfigAssets::EnemyPrototypeFloder() { return Template("Enemy/"); }
std::string FolderConfigAssets::EnemyBossPrototypeFloder() { return Template("EnemyBoss/"); }
std::string FolderConfigAssets::MapPrototypeFloder() { return Template("Map/"); }
std::string FolderConfigAssets::PlayerPrototypeFloder() { return Template(Installed().PlayerTemplates); }
std::string FolderConfigAssets::AIPlayerPrototypeFloder() { return Template(Installed().AIPlayerTemplates); }
std::string FolderConfigAssets::SonGuidePrototypeFloder() { return Template("SonGuide/"); }
std::string FolderConfigAssets::MagicLandPrototypeFloder() { return Template("MagicLand/"); }
std::string FolderConfigAssets::AlienMazePrototypeFloder() { return Template("AlienMaze/"); }
std::string FolderConfigAssets::RewardItemFloder() { return UITemplate("RewardItem/"); }
std::string FolderConfigAssets::HeroGrowUpShowHeroModel() { return UITemplate("HeroGrowUpShowHeroModel/"); }
std::string FolderConfigAssets::HeroGrowUpPrototypeFloder() { return UITemplate("HeroGrowUp/"); }
