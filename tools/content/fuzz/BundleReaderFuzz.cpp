// Bundles arrive from the content network and from storage: whatever the bytes, loading gives a
// bundle or null with an error line, and every asset of a loaded bundle loads or fails cleanly.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/assets/AssetBundle.h"
#include "engine/core/Log.h"
#include "support/lang/ByteView.h"

namespace {

class QuietSink final : public engine::LogSink {
 public:
  void Write(const engine::LogEntry&) override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = [] {
    engine::Log::SetSink(std::make_shared<QuietSink>());
    return true;
  }();
  (void)quiet;
  engine::Ref<engine::AssetBundle> bundle =
      engine::AssetBundle::LoadFromMemory(support::lang::AsText({data, size}));
  if (!bundle) return 0;
  for (const std::string& name : bundle->GetAllAssetNames()) (void)bundle->LoadAsset(name);
  bundle->Unload(true);
  return 0;
}
