/*
 * Run picks the command, and both commands raise instead of printing errors, so exit codes and
 * messages are decided in Run alone. Keygen makes a key pair and stores the private half, the
 * public half and, on request, a settings asset that trusts it. Sign checks its options first,
 * then loads the key and the payload and writes one signed envelope. Output files are written
 * after all checks, and the summary goes to out only once they are in place.
 */
#include "tools/content/SigningCommands.h"

#include <charconv>
#include <exception>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/assets/FileBytes.h"
#include "engine/core/AtomicFile.h"
#include "runtime/hotrt/Base64Text.h"
#include "tools/content/writers/Ed25519PrivateKey.h"
#include "runtime/hotrt/EnvelopeFormat.h"
#include "tools/content/writers/EnvelopeWriter.h"
#include "runtime/hotrt/HostAbi.h"
#include "runtime/hotrt/HotUpdateTrustAsset.h"
#include "support/lang/ByteView.h"
#include "support/lang/Exceptions.h"
#include "tools/content/CommandArguments.h"
#include "tools/content/ContentTool.h"
#include "tools/content/PrivateKeyFile.h"

namespace vostre::content {
namespace {

using runtime::hotrt::EnvelopeFormat;

// Carries a message that is ready to print. Run reports it without the usage text, unlike a
// UsageError.
struct Failure {
  std::string message;
};

std::string ReadFile(const std::string& path, uint64_t limit) {
  std::string error;
  auto bytes = engine::ReadFileBytes(path, limit, error);
  if (!bytes) throw Failure{error};
  return *bytes;
}

// The built-in settings asset that trusts exactly this key.
std::string TrustAsset(const runtime::hotrt::Ed25519PublicKey& key) {
  // The ordered variant keeps members in insertion order, so "type" stays ahead of "value" in the
  // text.
  nlohmann::ordered_json asset;
  asset["type"] = runtime::hotrt::HotUpdateTrustAsset::kTypeName;
  asset["value"]["TrustedKeys"][key.KeyId()] = runtime::hotrt::Base64Text::Encode(key.Raw());
  asset["value"]["MinimumVersion"] = 0;
  return asset.dump(2) + "\n";
}

int Keygen(const std::vector<std::string>& args, std::ostream& out) {
  CommandArguments parsed = CommandArguments::Parse(args, {"trust"});
  if (parsed.positional.size() != 2) throw UsageError{"keygen: needs OUT_PRIVATE and OUT_PUBLIC"};
  // A signing key is not replaced by accident: modules signed with it would stop loading.
  std::error_code ignored;
  if (std::filesystem::exists(parsed.positional[0], ignored)) {
    throw Failure{"\"" + parsed.positional[0] + "\" exists; remove it first to make a new key"};
  }
  const auto key = runtime::hotrt::Ed25519PrivateKey::Generate();
  const auto publicKey = key.PublicKey();
  // The private key goes first: the public half and the trust asset are written only for a key
  // that is already stored.
  PrivateKeyFile::Write(parsed.positional[0], key.ToPem());
  engine::AtomicFile::Write(parsed.positional[1], publicKey.ToPem());
  if (parsed.options.count("trust")) engine::AtomicFile::Write(parsed.options["trust"], TrustAsset(publicKey));
  out << "key id " << publicKey.KeyId() << "\n"
      << "public key " << runtime::hotrt::Base64Text::Encode(publicKey.Raw()) << "\n";
  return ContentTool::kOk;
}

int Sign(const std::vector<std::string>& args, std::ostream& out) {
  CommandArguments parsed = CommandArguments::Parse(args, {"key", "kind", "name", "version", "host-abi"});
  if (parsed.positional.size() != 2) throw UsageError{"sign: needs IN and OUT"};
  // Only presence is checked here; the values of kind and name are checked below, and the key when
  // it is loaded.
  for (const char* required : {"key", "kind", "name"}) {
    if (!parsed.options.count(required)) throw UsageError{std::string("sign: needs --") + required};
  }
  const std::string& kind = parsed.options["kind"];
  if (kind != EnvelopeFormat::kKindAssembly && kind != EnvelopeFormat::kKindAotImage) {
    throw UsageError{"sign: --kind is assembly or aot-image, not " + kind};
  }
  runtime::hotrt::EnvelopeHeader header;
  header.kind = kind;
  header.name = parsed.options["name"];
  if (header.name.empty()) throw UsageError{"sign: --name is empty"};
  // Without --host-abi the envelope is bound to the id this tool was built with.
  header.host_abi = parsed.options.count("host-abi") ? parsed.options["host-abi"] : std::string(runtime::hotrt::HostAbi::Id());
  header.version = 1;
  if (auto version = parsed.options.find("version"); version != parsed.options.end()) {
    const std::string& text = version->second;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), header.version);
    // The whole text must be the number: "12x" parses as 12 but stops at the x, "-1" parses but is
    // negative, and an empty or overflowing text sets error. All of them are refused.
    if (error != std::errc() || end != text.data() + text.size() || header.version < 0) {
      throw UsageError{"sign: --version is a non-negative integer, not " + text};
    }
  }
  // Optional because the key is assigned inside the try block and used after it.
  std::optional<runtime::hotrt::Ed25519PrivateKey> key;
  try {
    key = runtime::hotrt::Ed25519PrivateKey::FromPem(ReadFile(parsed.options["key"], 1u << 20));
  } catch (const support::lang::ArgumentError&) {
    throw Failure{"\"" + parsed.options["key"] + "\" is not an Ed25519 private key"};
  }
  // Taken from the signing key itself, so the id in the header cannot disagree with the signature.
  header.key_id = key->PublicKey().KeyId();
  const std::string payload = ReadFile(parsed.positional[0], EnvelopeFormat::kMaxPayloadSize);
  const auto envelope = runtime::hotrt::EnvelopeWriter::Write(
      header, support::lang::AsBytes(payload), *key);
  engine::AtomicFile::Write(parsed.positional[1], envelope);
  out << "signed " << header.kind << " \"" << header.name << "\" version " << header.version << " with key "
      << header.key_id << " into " << parsed.positional[1] << "\n";
  return ContentTool::kOk;
}

}  // namespace

// Ask this before Run, which treats every command other than "keygen" as "sign".
bool SigningCommands::Handles(const std::string& command) { return command == "keygen" || command == "sign"; }

// args must not be empty, since its first element selects the command. Wrong usage gives kUsage
// and the usage text; any other standard exception, or a Failure, gives kFailure and its message
// only.
int SigningCommands::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  try {
    return args.front() == "keygen" ? Keygen(args, out) : Sign(args, out);
  } catch (const UsageError& usage) {
    err << "vostre-content: " << usage.message << "\n" << ContentTool::UsageText();
    return ContentTool::kUsage;
  } catch (const Failure& failure) {
    err << "vostre-content: " << failure.message << "\n";
    return ContentTool::kFailure;
  } catch (const std::exception& e) {
    err << "vostre-content: " << e.what() << "\n";
    return ContentTool::kFailure;
  }
}

}  // namespace vostre::content
