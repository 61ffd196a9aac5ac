/*
 * Recognises content by its first bytes and turns it into a JSON summary whose "kind" member says
 * what was found. InspectFile loads the bytes and hands them to Inspect, which tests in turn for
 * the cipher's marker, a zip signature, a leading NUL, and then "<" or "{" as the first visible
 * character. Each outcome has its own reader above Inspect, and the two table printers serve both
 * the object-stream and the XML form. Encrypted content is decrypted and passed through Inspect
 * once more, its summary nested under "content". The functions share no state.
 */
#include "tools/content/Inspector.h"

#include <exception>

#include "assets/BundleCipher.h"
#include "assets/CDNABUpdateInfo.h"
#include "assets/CryptographicError.h"
#include "assets/ReadOnlyFile.h"
#include "assets/TableXml.h"
#include "engine/assets/AssetKind.h"
#include "engine/assets/BundleDescription.h"
#include "engine/assets/ZipArchiveReader.h"
#include "support/lang/ByteView.h"
#include "support/nrbf/NrbfError.h"
#include "support/nrbf/Reader.h"
#include "assets/tables/ABMD5.h"
#include "assets/tables/AssetBundleConfig.h"
#include "tools/content/DecryptionFailure.h"
#include "tools/content/InspectError.h"

namespace vostre::content {
namespace {

using Json = nlohmann::ordered_json;
using assets::tables::ABMD5;
using assets::tables::AssetBundleConfig;

// A null text of a table prints as JSON null, apart from the empty text.
Json TextJson(const std::optional<std::string>& text) { return text ? Json(*text) : Json(nullptr); }

// Keeps a missing list (null) apart from an empty one ([]), as TextJson does for single texts.
Json TextsJson(const std::optional<std::vector<std::optional<std::string>>>& texts) {
  if (!texts) return nullptr;
  Json list = Json::array();
  for (const auto& text : *texts) list.push_back(TextJson(text));
  return list;
}

// Also used by Xml, which then overwrites "kind"; the ordered JSON type keeps that member in first
// place.
Json CatalogueJson(const AssetBundleConfig& config) {
  Json json = Json::object();
  json["kind"] = "catalogue";
  if (!config.ABList) {
    json["ABList"] = nullptr;
    return json;
  }
  Json list = Json::array();
  for (const auto& entry : *config.ABList) {
    Json item;
    item["Path"] = TextJson(entry.Path);
    item["Crc"] = entry.Crc;
    item["ABName"] = TextJson(entry.ABName);
    item["AssetName"] = TextJson(entry.AssetName);
    item["ABDependences"] = TextsJson(entry.ABDependences);
    list.push_back(std::move(item));
  }
  json["ABList"] = std::move(list);
  return json;
}

Json Md5Json(const ABMD5& table) {
  Json json = Json::object();
  json["kind"] = "md5-table";
  json["Version"] = TextJson(table.Version);
  if (!table.ABMD5List) {
    json["ABMD5List"] = nullptr;
    return json;
  }
  Json list = Json::array();
  for (const auto& entry : *table.ABMD5List) {
    // A braced list of pairs that each start with a string becomes a JSON object, not an array.
    list.push_back(Json{{"Name", TextJson(entry.Name)}, {"Md5", TextJson(entry.Md5)}, {"Size", entry.Size}});
  }
  json["ABMD5List"] = std::move(list);
  return json;
}

Json ObjectStream(std::string_view bytes) {
  const std::span<const uint8_t> stream = support::lang::AsBytes(bytes);
  try {
    support::nrbf::ValuePtr root = support::nrbf::Reader::Read(stream);
    // Each conversion gives an empty result when the root is not its table, so the two are tried
    // in turn. The InspectError below is not an NrbfError and passes the handler unchanged.
    if (auto config = assets::tables::ToAssetBundleConfig(*root)) return CatalogueJson(*config);
    if (auto table = assets::tables::ToABMD5(*root)) return Md5Json(*table);
    throw InspectError("the object stream holds " + root->Describe() + ", neither a catalogue nor an MD5 table");
  } catch (const support::nrbf::NrbfError& e) {
    throw InspectError(std::string("damaged object stream: ") + e.what());
  }
}

Json Xml(std::string_view text) {
  try {
    // The catalogue is told by its opening tag anywhere in the text, since a declaration or
    // comment may come before it. Other XML is read as an MD5 table.
    if (text.find("<AssetBundleConfig") != std::string_view::npos) {
      Json json = CatalogueJson(BrimelFrame::ABFrame::TableXml::ReadAssetBundleConfig(text));
      json["kind"] = "catalogue-xml";
      return json;
    }
    Json json = Md5Json(BrimelFrame::ABFrame::TableXml::ReadABMD5(text));
    json["kind"] = "md5-table-xml";
    return json;
  } catch (const std::exception& e) {
    throw InspectError(std::string("damaged XML table: ") + e.what());
  }
}

Json Zip(std::string_view bytes) {
  std::string error;
  auto contents = engine::ZipArchiveReader::ReadAll(bytes, error);
  if (!contents) throw InspectError("damaged zip archive: " + error);
  const engine::ZipEntry* descriptionEntry = nullptr;
  for (const auto& entry : contents->entries) {
    // The pointer refers into contents, which must stay alive until the function returns; if the
    // name occurs twice, the last entry is used.
    if (entry.name == engine::BundleDescription::kFileName) descriptionEntry = &entry;
  }
  Json json = Json::object();
  // Without a description the zip is a plain archive: its entries are listed, and names the reader
  // rejected appear only when there are some.
  if (!descriptionEntry) {
    json["kind"] = "archive";
    Json entries = Json::array();
    for (const auto& entry : contents->entries) entries.push_back(Json{{"name", entry.name}, {"size", entry.bytes.size()}});
    json["entries"] = std::move(entries);
    if (!contents->rejectedNames.empty()) json["unsafeEntries"] = contents->rejectedNames;
    return json;
  }
  auto description = engine::BundleDescription::Parse(descriptionEntry->bytes, error);
  if (!description) throw InspectError("damaged bundle description: " + error);
  json["kind"] = "bundle";
  json["name"] = description->name;
  json["dependencies"] = description->dependencies;
  Json assets = Json::array();
  for (const auto& asset : description->assets) {
    const engine::ZipEntry* file = nullptr;
    for (const auto& entry : contents->entries) {
      if (entry.name == asset.file) file = &entry;
    }
    // An asset that names a file absent from the archive makes the whole bundle damaged, so no
    // partial listing is returned.
    if (!file) throw InspectError("damaged bundle: the asset " + asset.name + " has no file " + asset.file);
    assets.push_back(Json{{"name", asset.name},
                          {"type", std::string(engine::AssetKindName(asset.kind))},
                          {"file", asset.file},
                          {"size", file->bytes.size()}});
  }
  json["assets"] = std::move(assets);
  return json;
}

// Copying and printing JSON recurse, so a file may nest no deeper than the object-stream and XML
// readers allow; the parser itself keeps its stack on the heap.
constexpr int kMaxJsonDepth = 256;

nlohmann::json ParseBounded(std::string_view text) {
  bool tooDeep = false;
  const auto keepShallow = [&tooDeep](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
    // The outermost value has depth 0, so a 257th nested bracket arrives with depth 256 and sets
    // the flag.
    if (depth >= kMaxJsonDepth) tooDeep = true;
    return !tooDeep;  // once too deep, nothing more is kept
  };
  // With exceptions switched off, malformed text gives a discarded value, which the caller has to
  // test for.
  nlohmann::json parsed = nlohmann::json::parse(text, keepShallow, false);
  // Tested before the result is used, because dropping the deep parts can leave a value that looks
  // merely incomplete or invalid.
  if (tooDeep) throw InspectError("the JSON nests deeper than " + std::to_string(kMaxJsonDepth) + " levels");
  return parsed;
}

Json JsonFile(std::string_view text) {
  const nlohmann::json parsed = ParseBounded(text);
  if (parsed.is_discarded() || !parsed.is_object()) throw InspectError("not a file this tool knows");
  // Having both members marks a settings file; any other object is read as update information. The
  // test also protects the lookups below, as operator[] on a const object needs an existing key.
  if (parsed.contains("type") && parsed.contains("value")) {
    Json json = Json::object();
    json["kind"] = "settings";
    json["type"] = parsed["type"];
    // Printing and parsing again carries the value over to the ordered JSON type. Its members come
    // out sorted by name, because the type it was parsed into sorts them.
    json["value"] = Json::parse(parsed["value"].dump());
    return json;
  }
  // Reads the original text again, but only after ParseBounded has limited its depth.
  auto info = BrimelFrame::ABFrame::CDNABUpdateInfo::FromJson(text);
  Json json = Json::object();
  json["kind"] = "update-info";
  // update() adds the members after "kind" and would replace "kind" if the text had a member of
  // that name.
  json.update(Json::parse(info->ToJson()));
  return json;
}

// substr stops at the end of the bytes, so input shorter than the prefix simply compares unequal.
bool StartsWith(std::string_view bytes, std::string_view prefix) { return bytes.substr(0, prefix.size()) == prefix; }

}  // namespace

Json Inspector::Inspect(std::string_view bytes, const BrimelFrame::ABFrame::AssetCryptoSettings& crypto,
                        const std::string& name) {
  if (bytes.empty()) throw InspectError("the file is empty");
  const BrimelFrame::ABFrame::BundleCipher cipher(crypto);
  const std::span<const uint8_t> raw = support::lang::AsBytes(bytes);
  // Comes before the other tests because what follows the marker is ciphertext and says nothing
  // about the kind.
  if (cipher.StartsWithMarker(raw)) {
    std::vector<uint8_t> plain;
    try {
      // The marker is not part of the ciphertext and is cut off first.
      plain = cipher.Decrypt(raw.subspan(cipher.Marker().size()), crypto.CommonKey);
    } catch (const BrimelFrame::ABFrame::CryptographicError&) {
      throw InspectError(DecryptionFailure(name));
    } catch (const std::exception& e) {
      throw InspectError(name + " does not decrypt: " + e.what());
    }
    // Limits the recursion to one level: the inner call can never take this branch again. Empty
    // plain text is reported there as an empty file.
    if (cipher.StartsWithMarker(plain)) throw InspectError("the file is encrypted twice");
    Json inner = Inspect(support::lang::AsText(plain), crypto, name);
    Json json = Json::object();
    json["kind"] = "encrypted";
    json["content"] = std::move(inner);
    return json;
  }
  // The second signature is the end record, with which a zip that has no entries begins.
  if (StartsWith(bytes, "PK\x03\x04") || StartsWith(bytes, "PK\x05\x06")) return Zip(bytes);
  // The header record of an object stream has type 0, a byte with which neither XML nor JSON text
  // starts.
  if (bytes[0] == '\0') return ObjectStream(bytes);
  std::string_view text = bytes;
  // Drops a UTF-8 byte order mark, which would otherwise hide the first character. Leading white
  // space is only skipped for the test and stays in the text the readers get.
  if (StartsWith(text, "\xEF\xBB\xBF")) text.remove_prefix(3);
  const size_t first = text.find_first_not_of(" \t\r\n");
  if (first != std::string_view::npos && text[first] == '<') return Xml(text);
  if (first != std::string_view::npos && text[first] == '{') return JsonFile(text);
  throw InspectError("not a file this tool knows");
}

Json Inspector::InspectFile(const std::string& path, const BrimelFrame::ABFrame::AssetCryptoSettings& crypto) {
  std::vector<uint8_t> bytes;
  try {
    bytes = BrimelFrame::ABFrame::ReadOnlyFile::ReadAll(path);
  } catch (const std::exception& e) {
    throw InspectError(e.what());
  }
  // The summary owns its data, so the byte buffer may go when this returns; the path serves as the
  // file's name in errors.
  return Inspect(support::lang::AsText(bytes), crypto, path);
}

}  // namespace vostre::content
