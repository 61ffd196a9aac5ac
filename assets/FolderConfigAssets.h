/*
 * Gives callers one place to get asset folders, to which they append a file name directly. Folders
 * that the content can move are assembled on request from the installed settings, and the rest are
 * compile-time constants that no setting affects. Settings should be installed before the first
 * template path is asked for, since callers may keep the strings they got.
 */
#pragma once
// The asset folders of the content, each ending in "/". Template folders follow the installed
// ContentFolderSettings, so they are functions; the others are fixed texts.

#include <string>
#include <string_view>

#include "assets/ContentFolderSettings.h"

class FolderConfigAssets {
 public:
  FolderConfigAssets() = delete;

  // Replaces all the settings at once; a member left at its default in the argument also
  // overwrites an earlier custom value.
  static void UseSettings(const BrimelFrame::ABFrame::ContentFolderSettings& settings);
  // Refers to the installed object itself, so a later UseSettings shows through a kept reference.
  // Copy it to hold on to a snapshot.
  static const BrimelFrame::ABFrame::ContentFolderSettings& Settings();

  // Below the template folder.
  static std::string GodEquipSkillPrototypeFloder();
  // Here only the root can change, the sub-folder name is fixed; the skill, player and AI player
  // folders take both parts from the settings.
  static std::string EffectPrototypeFloder();
  static std::string BeZierPrototypeFloder();
  static std::string EnemyPrototypeFloder();
  static std::string EnemyBossPrototypeFloder();
  static std::string MapPrototypeFloder();
  static std::string PlayerPrototypeFloder();
  static std::string AIPlayerPrototypeFloder();
  static std::string SonGuidePrototypeFloder();
  static std::string MagicLandPrototypeFloder();
  static std::string AlienMazePrototypeFloder();
  // Below the UI template folder.
  static std::string RewardItemFloder();
  // The UI folder is a setting of its own and is not derived from the template root, so moving the
  // root alone leaves these three paths where they were.
  static std::string HeroGrowUpShowHeroModel();
  static std::string HeroGrowUpPrototypeFloder();

  // Views of string literals, valid for the whole run; convert one to std::string before appending
  // a file name.
  static constexpr std::string_view MagicLandUIFloder = "Assets/Texture/UILoadSprites/MagicLand/";
  static constexpr std::string_view AlienMazeUIFloder = "Assets/UI/Homeland_Dreamland/";
  static constexpr std::string_view AlienLeagueUIFloder = "Assets/UI/Union_activity/";
  static constexpr std::string_view MagicLandBossSkinFloder = "Assets/Texture/BossSkin/";
  static constexpr std::string_view GameConfigsFloder = "Assets/Configs/GameConfig/";
  static constexpr std::string_view GameLevelConfigsFloder = "Assets/Configs/GameLevelConfig/";
  static constexpr std::string_view HangUpConfigFloder = "Assets/Configs/HangUpLevelConfig/";
  static constexpr std::string_view Equipfloder = "Assets/Configs/Equip/";
  static constexpr std::string_view HomelandFloder = "Assets/Configs/Homeland/";
  static constexpr std::string_view AnimEvtFloder = "Assets/Configs/AnimEvtConfig/";
  static constexpr std::string_view MagicLandFloder = "Assets/Configs/MagicLandConfig/";
  static constexpr std::string_view AlienMazeBattleConfigFloder = "Assets/Configs/AlienMazeBattleConfig/";
  static constexpr std::string_view PlayerAssetsConfigFloder = "Assets/Configs/PlayerAssetsConfig/";
  static constexpr std::string_view EnemyAssetsConfigFloder = "Assets/Configs/EnemyAssetsConfig/";
  static constexpr std::string_view MissionConstractFloder = "Assets/Configs/MissionContractConfig/";
  static constexpr std::string_view DrawCardConfigFloder = "Assets/Configs/DrawCardConfig/";
  static constexpr std::string_view DayRwardFolder = "Assets/Configs/DayingRankingReward/";
  static constexpr std::string_view EnemyAmCtrlFloder = "Assets/Animator/Enemy/";
};
