/*
 * Hands every caller the same changeable settings object, made on first use.
 */
#include "startup/SamsungStoreSettings.h"

namespace Vostrelin {

SamsungStoreSettings& SamsungStoreSettings::Current() {
  static SamsungStoreSettings settings;
  return settings;
}

}  // namespace Vostrelin
