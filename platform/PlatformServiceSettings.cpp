/*
 * Builds one shared settings object on first use; callers change it in place.
 */
#include "platform/PlatformServiceSettings.h"

namespace BrimelFrame::Platform {

PlatformServiceSettings& PlatformServiceSettings::Current() {
  static PlatformServiceSettings settings;
  return settings;
}

}  // namespace BrimelFrame::Platform
