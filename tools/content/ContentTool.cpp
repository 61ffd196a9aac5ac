/*
 * Runs the vostre-content command line: picks the command from the first argument, parses its
 * options, does the work and turns the outcome into an exit code. The command functions write
 * their results to out and report trouble by throwing, UsageError for a wrong call and a standard
 * exception for a failed one; Run catches both and prints them to err. Signing commands are passed
 * on to SigningCommands with their arguments unparsed.
 */
#include "tools/content/ContentTool.h"

#include <exception>
#include <optional>
#include <stdexcept>

#include "assets/AES.h"
#include "assets/CryptographicError.h"
#include "tools/content/CommandArguments.h"
#include "tools/content/ContentBuild.h"
#include "tools/content/ContentDescription.h"
#include "tools/content/DecryptionFailure.h"
#include "tools/content/FolderServer.h"
#include "tools/content/Inspector.h"
#include "tools/content/OutputFolder.h"
#include "tools/content/SigningCommands.h"
#include "tools/content/StopSignals.h"

namespace vostre::content {
namespace {

using BrimelFrame::ABFrame::AssetCryptoSettings;

const std::vector<std::string> kCryptoOptions = {"password", "salt", "iv"};

// Options not given keep the defaults of AssetCryptoSettings, so a call may override the password
// alone.
AssetCryptoSettings CryptoSettings(const CommandArguments& args) {
  AssetCryptoSettings settings;
  if (auto password = args.Option("password")) settings.CommonKey = *password;
  if (auto salt = args.Option("salt")) settings.Salt = *salt;
  if (auto iv = args.Option("iv")) settings.IV = *iv;
  return settings;
}

int Build(const CommandArguments& args, std::ostream& out) {
  if (args.positional.size() != 1) throw UsageError{"build: needs exactly one DESCRIPTION"};
  auto folder = args.Option("out");
  if (!folder || folder->empty()) throw UsageError{"build: needs --out DIR"};
  // A bad description is refused before OutputFolder is created. Text files are read as their
  // bundles are made, so they must stay in place until Write returns.
  const ContentDescription description = ContentDescription::Load(args.positional.front(), SourceFiles::ReadAtBuild);
  OutputFolder output(*folder);
  const size_t files = ContentBuild::Write(description, output, ContentBuild::DefaultWorkers());
  // Reached when Write returned without throwing; a failed build leaves by the exception and is
  // not committed.
  output.Commit();
  out << "built " << description.bundles.size() << " bundles, " << files << " files into " << *folder << "\n";
  return ContentTool::kOk;
}

int Inspect(const CommandArguments& args, std::ostream& out) {
  out << Inspector::InspectFile(args.OnlyFile(), CryptoSettings(args)).dump(2) << "\n";
  return ContentTool::kOk;
}

int Crypt(const CommandArguments& args, bool encrypt, std::ostream& out) {
  const std::string& file = args.OnlyFile();
  const AssetCryptoSettings settings = CryptoSettings(args);
  // Salt and IV reach the AES calls below through this one, as those take just the file and the
  // password, so it has to come first.
  AES::UseSettings(settings);
  if (encrypt) {
    AES::AESFileEncrypt(file, settings.CommonKey);
  } else {
    try {
      AES::AESFileDecrypt(file, settings.CommonKey);
    } catch (const BrimelFrame::ABFrame::CryptographicError&) {
      // The cipher's own error is replaced by a message about the file; exceptions of other types
      // pass through to Run unchanged.
      throw std::runtime_error(DecryptionFailure(file));
    }
  }
  out << (encrypt ? "encrypted " : "decrypted ") << file << "\n";
  return ContentTool::kOk;
}

int PortNumber(const std::string& text) {
  // The tests run left to right and guard std::stoi: one to five digits and nothing else keep the
  // number at or below 99999, which fits an int. "70000" gets as far as the last test and fails
  // there, "-1" fails on its sign.
  if (text.empty() || text.size() > 5 || text.find_first_not_of("0123456789") != std::string::npos || std::stoi(text) > 65535)
    throw UsageError{"serve: --port needs a number from 0 to 65535"};
  return std::stoi(text);
}

int Serve(const CommandArguments& args, std::ostream& out, std::ostream& err) {
  if (args.positional.size() != 1) throw UsageError{"serve: needs exactly one DIR"};
  ServeOptions options;
  options.folder = args.positional.front();
  if (auto port = args.Option("port")) options.port = PortNumber(*port);
  auto certificate = args.Option("cert");
  auto key = args.Option("key");
  if (certificate.has_value() != key.has_value()) throw UsageError{"serve: --cert and --key go together"};
  if (certificate) {
    options.certificateFile = *certificate;
    options.keyFile = *key;
  }
  const StopSignals signals;  // before the server starts its threads, so that they inherit the mask
  FolderServer server(options, err);
  // The URL is asked of the server, since port 0 lets it pick a free one. std::endl flushes, so a
  // program reading this line through a pipe has it before Wait blocks.
  out << "serving " << options.folder << " on " << server.Url() << std::endl;
  signals.Wait();
  server.Stop();
  return ContentTool::kOk;
}

}  // namespace

// Keep in step with the commands in Run and their option lists. Run prints it on out for --help
// and on err after a usage error.
const char* ContentTool::UsageText() {
  return "usage:\n"
         "  vostre-content build DESCRIPTION.json --out DIR\n"
         "      builds bundles, the catalogue, the MD5 table, the built-in archive, the built-in\n"
         "      resources and the content-network folder into DIR, replacing DIR whole\n"
         "  vostre-content inspect FILE [--password P --salt S --iv V]\n"
         "      prints, as JSON, what a catalogue, MD5 table, bundle, encrypted bundle, archive,\n"
         "      update information or settings file holds\n"
         "  vostre-content encrypt FILE [--password P --salt S --iv V]\n"
         "  vostre-content decrypt FILE [--password P --salt S --iv V]\n"
         "      encrypts or decrypts a bundle file in place; an encrypted file stays as it is when\n"
         "      encrypted again, a plain one when decrypted\n"
         "  vostre-content keygen OUT_PRIVATE OUT_PUBLIC [--trust OUT_TRUST_ASSET]\n"
         "      makes an Ed25519 key pair (PEM; the private file readable by its owner only) and\n"
         "      optionally the built-in HotUpdateTrust settings asset that trusts it\n"
         "  vostre-content sign --key PRIVATE_KEY_FILE --kind assembly|aot-image --name NAME IN OUT\n"
         "                     [--version N] [--host-abi ID]\n"
         "      wraps IN in a signed envelope for the hot-update runtime\n"
         "  vostre-content serve DIR [--port P] [--cert C --key K]\n"
         "      serves DIR (a build's cdn/ folder) on 127.0.0.1 (HTTPS with --cert and --key; port 0\n"
         "      or none picks a free one), logs each request on stderr, stops on SIGINT or SIGTERM\n"
         "  vostre-content --help\n"
         "Salt and IV are Base64; the defaults are those the app is built with.\n"
         "Exit codes: 0 done, 1 failure, 2 usage error.\n";
}

int ContentTool::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  try {
    // Has to come before front(), which is undefined on an empty list.
    if (args.empty()) throw UsageError{"no command given"};
    const std::string& command = args.front();
    if (command == "--help" || command == "-h" || command == "help") {
      out << UsageText();
      return kOk;
    }
    // Asked before the commands below and still inside the try, so exceptions from the signing
    // commands get the same messages and exit codes as the others.
    if (SigningCommands::Handles(command)) return SigningCommands::Run(args, out, err);
    if (command == "build") return Build(CommandArguments::Parse(args, {"out"}), out);
    if (command == "inspect") return Inspect(CommandArguments::Parse(args, kCryptoOptions), out);
    if (command == "encrypt") return Crypt(CommandArguments::Parse(args, kCryptoOptions), true, out);
    if (command == "decrypt") return Crypt(CommandArguments::Parse(args, kCryptoOptions), false, out);
    if (command == "serve") return Serve(CommandArguments::Parse(args, {"port", "cert", "key"}), out, err);
    throw UsageError{"unknown command " + command};
  } catch (const UsageError& usage) {
    err << "vostre-content: " << usage.message << "\n" << UsageText();
    return kUsage;
  } catch (const std::exception& e) {
    err << "vostre-content: " << e.what() << "\n";
    return kFailure;
  }
}

}  // namespace vostre::content
