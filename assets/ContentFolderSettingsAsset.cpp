/*
 * Binds the names of the template folder fields to their members, so that the engine's type
 * registry can fill this settings asset. The registration is a namespace-scope constant, so it
 * takes effect during static initialisation, without a call.
 */
#include "assets/ContentFolderSettingsAsset.h"

#include "engine/assets/TypeRegistry.h"

namespace BrimelFrame::ABFrame {
namespace {

// The member pointers name the plain base struct, which holds the data; a member added there also
// needs its own Field line here.
const engine::RecordRegistration<ContentFolderSettingsAsset> registration(
    ContentFolderSettingsAsset::kTypeName, [](auto& r) {
      r.Field("TemplateRoot", &ContentFolderSettings::TemplateRoot)
          .Field("UITemplateFolder", &ContentFolderSettings::UITemplateFolder)
          .Field("TemplateExtension", &ContentFolderSettings::TemplateExtension)
          .Field("GodEquipSkillTemplates", &ContentFolderSettings::GodEquipSkillTemplates)
          .Field("PlayerTemplates", &ContentFolderSettings::PlayerTemplates)
          .Field("AIPlayerTemplates", &ContentFolderSettings::AIPlayerTemplates);
    });

}  // namespace
}  // namespace BrimelFrame::ABFrame
