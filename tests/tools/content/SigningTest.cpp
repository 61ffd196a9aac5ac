#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/assets/Resources.h"
#include "runtime/hotrt/Base64Text.h"
#include "runtime/hotrt/BuiltInTrust.h"
#include "runtime/hotrt/EnvelopeVerifier.h"
#include "runtime/hotrt/HostAbi.h"
#include "tests/fixtures/TempFolder.h"
#include "tests/tools/content/ContentToolRun.h"

namespace {

using runtime::hotrt::Ed25519PublicKey;
using vostre::test::RunContentTool;
using vostre::test::TempFolder;

class SigningTest : public ::testing::Test {
 protected:
  TempFolder folder_;
  std::string private_ = folder_.File("dev.key");
  std::string public_ = folder_.File("dev.pub");

  void SetUp() override { ASSERT_EQ(RunContentTool({"keygen", private_, public_}).code, 0); }
  Ed25519PublicKey PublicKey() const { return Ed25519PublicKey::FromPem(folder_.Read("dev.pub")); }
};

TEST_F(SigningTest, KeygenWritesAnOwnerOnlyPrivateKeyAndNamesThePublicOne) {
  struct stat info {};
  ASSERT_EQ(::stat(private_.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  const auto again = RunContentTool({"keygen", folder_.File("b.key"), folder_.File("b.pub")});
  ASSERT_EQ(again.code, 0);
  const auto key = Ed25519PublicKey::FromPem(folder_.Read("b.pub"));
  EXPECT_EQ(again.out, "key id " + key.KeyId() + "\npublic key " + runtime::hotrt::Base64Text::Encode(key.Raw()) + "\n");
  EXPECT_EQ(folder_.Read("b.key").rfind("-----BEGIN PRIVATE KEY-----", 0), 0u);

  const std::string before = folder_.Read("b.key");
  const auto replace = RunContentTool({"keygen", folder_.File("b.key"), folder_.File("b2.pub")});
  EXPECT_EQ(replace.code, 1);
  EXPECT_EQ(replace.err, "vostre-content: \"" + folder_.File("b.key") + "\" exists; remove it first to make a new key\n");
  EXPECT_EQ(folder_.Read("b.key"), before);
}

TEST_F(SigningTest, KeygenCanWriteTheTrustAssetForTheBuiltInResources) {
  TempFolder resources;
  ASSERT_EQ(RunContentTool({"keygen", folder_.File("c.key"), folder_.File("c.pub"), "--trust",
                            resources.File("HotUpdateTrust.asset")})
                .code,
            0);
  engine::Resources::SetRoot(resources.Path());
  const auto trust = runtime::hotrt::BuiltInTrust::Load();
  const auto key = Ed25519PublicKey::FromPem(folder_.Read("c.pub"));
  ASSERT_EQ(trust.trustedKeys.size(), 1u);
  EXPECT_EQ(trust.trustedKeys.at(key.KeyId()).Raw(), key.Raw());
  EXPECT_EQ(trust.minimumVersion, 0);
}

TEST_F(SigningTest, SignMakesAnEnvelopeTheRuntimeAccepts) {
  const std::string in = folder_.Write("module.so", "module bytes");
  const std::string out = folder_.File("HotFix_Vostre.dll.bytes");
  const auto run = RunContentTool({"sign", "--key", private_, "--kind", "assembly", "--name", "HotFix_Vostre", "--version",
                                   "12", in, out});
  ASSERT_EQ(run.code, 0) << run.err;
  const auto key = PublicKey();
  EXPECT_EQ(run.out, "signed assembly \"HotFix_Vostre\" version 12 with key " + key.KeyId() + " into " + out + "\n");
  runtime::hotrt::TrustSettings trust;
  trust.trustedKeys.emplace(key.KeyId(), key);
  const auto bytes = TempFolder::ReadBytes(out);
  const auto envelope = runtime::hotrt::EnvelopeVerifier(trust, std::string(runtime::hotrt::HostAbi::Id()))
                            .Verify(bytes, {"assembly", {"HotFix_Vostre"}, 12});
  EXPECT_EQ(std::string(envelope.payload.begin(), envelope.payload.end()), "module bytes");
}

TEST_F(SigningTest, WrongCommandLinesAndKeysAreRefused) {
  const std::string in = folder_.Write("image.json", "{}");
  const std::string out = folder_.File("out");
  const std::vector<std::vector<std::string>> usage = {
      {"keygen", private_},
      {"sign", "--key", private_, "--kind", "assembly", in, out},
      {"sign", "--key", private_, "--kind", "module", "--name", "x", in, out},
      {"sign", "--key", private_, "--kind", "assembly", "--name", "x", "--version", "-1", in, out},
      {"sign", "--key", private_, "--kind", "assembly", "--name", "x", "--version", "1x", in, out},
      {"sign", "--key", private_, "--kind", "assembly", "--name", "x", "--colour", "red", in, out},
      {"sign", "--key", private_, "--kind", "assembly", "--name", "x", in},
  };
  for (const auto& args : usage) {
    const auto run = RunContentTool(args);
    EXPECT_EQ(run.code, 2) << run.err;
    EXPECT_NE(run.err.find("usage:"), std::string::npos);
  }
  const auto publicAsPrivate = RunContentTool({"sign", "--key", public_, "--kind", "aot-image", "--name", "libc", in, out});
  EXPECT_EQ(publicAsPrivate.code, 1);
  EXPECT_EQ(publicAsPrivate.err, "vostre-content: \"" + public_ + "\" is not an Ed25519 private key\n");
  EXPECT_FALSE(std::filesystem::exists(out));
}

}  // namespace
