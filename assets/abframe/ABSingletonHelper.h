#pragma once
// Load mode 1: everything from the built-in archive. The archive is unpacked into persistent
// storage once per bundle code, the tables come from the built-in resources, and bundles are read
// only from the unpacked files; nothing touches the network.

#include <memory>
#include <string>

#include "assets/ABUnZipHandler.h"
#include "assets/abframe/BaseABHelper.h"

namespace BrimelFrame::ABFrame {

class ABSingletonHelper : public BaseABHelper {
 public:
  // Returns at once; unpacks, reads both built-in tables, then calls back with the catalogue.
  void LoadABConfig(ConfigCallback cb) override;
  // Waits until the unpacking has finished (or was not needed); the local file or none.
  // Raises NullReferenceError before LoadABConfig made the unpacker.
  engine::tasks::Task<engine::Ref<engine::AssetBundle>> LoadAssetBundle(std::string name) override;
  // The default update information, made on the first request.
  engine::tasks::Task<std::optional<CDNABUpdateInfo>> GetUseCDNConfig() override;

  const ABUnZipHandler* UnZipHandler() const { return _unZipHandler.get(); }

 private:
  engine::tasks::Task<void> LoadTables(ConfigCallback cb);

  std::unique_ptr<ABUnZipHandler> _unZipHandler;
  std::string _localAssetBundleFloder;
};

}  // namespace BrimelFrame::ABFrame
