/*
 * Converts the bundle catalogue and the MD5 table to XML text and back. Writing goes through
 * Builder, which grows a libxml2 tree and prints it; reading parses the text, checks the root's
 * name and walks its child elements in document order. Both directions use the same element names,
 * so a table survives the round trip except for the difference between null and empty lists and
 * for null dependencies, which are dropped.
 */
#include "assets/TableXml.h"

#include <libxml/tree.h>

#include <charconv>
#include <memory>
#include <optional>

#include "assets/XmlDocument.h"
#include "support/lang/ByteView.h"
#include "support/lang/Exceptions.h"
#include "support/lang/NumberParse.h"
#include "support/lang/ToText.h"
#include "support/lang/Utf8.h"

namespace BrimelFrame::ABFrame {
namespace {

using support::lang::FormatError;
using assets::tables::ABBase;
using assets::tables::ABMD5;
using assets::tables::ABMD5Base;
using assets::tables::AssetBundleConfig;

// These names are the file format, shared by the writer and the reader. Changing one, even its
// spelling, makes files already written unreadable or silently drops their entries.
constexpr const char* kCatalogueRoot = "AssetBundleConfig";
constexpr const char* kEntryElement = "ABList";
constexpr const char* kDependencyElement = "ABDependences";
constexpr const char* kMd5Root = "ABMD5";
constexpr const char* kMd5EntryElement = "ABMD5List";

const xmlChar* X(const char* text) { return support::lang::BytePointer(text); }

// XML 1.0 holds neither control characters nor invalid UTF-8; refuse them rather than write a
// file that no reader takes back.
const std::string& Checked(const std::string& text, const char* what) {
  // Advances by whole code points while position counts bytes: in "ab" followed by the byte 0x01
  // the error names byte 2. Tab, line feed and carriage return are the only control characters
  // below 0x20 that XML 1.0 allows.
  for (size_t position = 0; position < text.size();) {
    auto decoded = support::lang::DecodeUtf8(text, position);
    const char32_t c = decoded.codePoint;
    const bool control = c < 0x20 && c != '\t' && c != '\n' && c != '\r';
    if (!decoded.valid || control || c == 0xFFFE || c == 0xFFFF) {
      throw FormatError(std::string(what) + " holds a character XML cannot carry, at byte " + std::to_string(position));
    }
    position += decoded.length;
  }
  return text;
}

struct FreeDoc {
  void operator()(xmlDoc* document) const { xmlFreeDoc(document); }
};

// Owns the document being built. The node pointers it hands out belong to that tree and must not
// be freed or used after the Builder is gone.
class Builder {
 public:
  explicit Builder(const char* rootName) : document_(xmlNewDoc(X("1.0"))) {
    InitXmlLibrary();
    if (!document_) throw std::bad_alloc();
    root_ = xmlNewDocNode(document_.get(), nullptr, X(rootName), nullptr);
    if (!root_) throw std::bad_alloc();
    xmlDocSetRootElement(document_.get(), root_);
  }

  xmlNode* Root() const { return root_; }

  // Text goes through xmlNewTextChild because it escapes characters such as "&"; xmlNewChild would
  // take them as the start of an entity reference. Without text the element starts empty.
  xmlNode* Child(xmlNode* parent, const char* name, const std::string* text = nullptr) {
    xmlNode* node = text ? xmlNewTextChild(parent, nullptr, X(name), X(Checked(*text, name).c_str()))
                         : xmlNewChild(parent, nullptr, X(name), nullptr);
    if (!node) throw std::bad_alloc();
    return node;
  }

  // The value is passed unescaped, since libxml2 escapes attribute values when the document is
  // printed. The attribute name doubles as the label in the error from Checked.
  void Attribute(xmlNode* element, const char* name, const std::string& value) {
    if (!xmlNewProp(element, X(name), X(Checked(value, name).c_str()))) throw std::bad_alloc();
  }

  // XML has no null text: a null one is left out, as a missing one is.
  void Attribute(xmlNode* element, const char* name, const std::optional<std::string>& value) {
    if (value) Attribute(element, name, *value);
  }

  std::string Text() const {
    xmlChar* buffer = nullptr;
    int size = 0;
    // libxml2 allocates the buffer, so it is copied into the string and released with xmlFree.
    xmlDocDumpFormatMemoryEnc(document_.get(), &buffer, &size, "utf-8", 1);
    if (!buffer) throw std::bad_alloc();
    std::string text(support::lang::CharPointer(buffer), static_cast<size_t>(size));
    xmlFree(buffer);
    return text;
  }

 private:
  std::unique_ptr<xmlDoc, FreeDoc> document_;
  xmlNode* root_ = nullptr;
};

// The returned node belongs to the document, which must stay alive as long as the node is used.
const xmlNode* RootNamed(const XmlDocument& document, const char* name) {
  const xmlNode* root = document.Root();
  if (!XmlDocument::IsElement(root, name)) {
    throw FormatError("the XML root is <" + std::string(support::lang::CharPointer(root->name)) + ">, not <" + name +
                      ">");
  }
  return root;
}

uint32_t CrcAttribute(const xmlNode* element) {
  auto text = XmlDocument::Attribute(element, "Crc");
  if (!text) return 0;
  uint32_t value = 0;
  auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
  // The whole text must be one number: "12x" stops before the end, "-1" has a sign that an
  // unsigned parse rejects, and 4294967296 is out of range by one. Only a missing attribute counts
  // as 0; an empty one is an error.
  if (error != std::errc() || end != text->data() + text->size() || text->empty()) {
    throw FormatError("Crc \"" + *text + "\" is not an unsigned 32-bit number");
  }
  return value;
}

float SizeAttribute(const xmlNode* element) {
  auto text = XmlDocument::Attribute(element, "Size");
  if (!text) return 0;
  auto value = support::lang::TryParseFloat(*text);
  // A malformed size raises instead of falling back to 0, which is kept for a missing attribute.
  if (!value) throw FormatError("Size \"" + *text + "\" is not a number");
  return *value;
}

}  // namespace

std::string TableXml::Write(const AssetBundleConfig& config) {
  Builder xml(kCatalogueRoot);
  if (config.ABList) {
    for (const ABBase& entry : *config.ABList) {
      xmlNode* element = xml.Child(xml.Root(), kEntryElement);
      xml.Attribute(element, "Path", entry.Path);
      xml.Attribute(element, "Crc", std::to_string(entry.Crc));
      xml.Attribute(element, "ABName", entry.ABName);
      xml.Attribute(element, "AssetName", entry.AssetName);
      if (entry.ABDependences) {
        for (const auto& dependency : *entry.ABDependences) {
          // Null dependencies are passed over, so a list of "fonts", null and "ui" is written as
          // two elements and reads back with two entries.
          if (dependency) xml.Child(element, kDependencyElement, &*dependency);
        }
      }
    }
  }
  return xml.Text();
}

std::string TableXml::Write(const ABMD5& table) {
  Builder xml(kMd5Root);
  // The version sits on the root itself, so it is written even when the table has no list.
  xml.Attribute(xml.Root(), "Version", table.Version);
  if (table.ABMD5List) {
    for (const ABMD5Base& entry : *table.ABMD5List) {
      xmlNode* element = xml.Child(xml.Root(), kMd5EntryElement);
      xml.Attribute(element, "Name", entry.Name);
      xml.Attribute(element, "Md5", entry.Md5);
      // The round-trip form, so the build tools read back the size they wrote.
      xml.Attribute(element, "Size", support::lang::ToText(entry.Size, "R"));
    }
  }
  return xml.Text();
}

AssetBundleConfig TableXml::ReadAssetBundleConfig(std::string_view text) {
  XmlDocument document = XmlDocument::Parse(text);
  const xmlNode* root = RootNamed(document, kCatalogueRoot);
  AssetBundleConfig config;
  // Created before the loop, so a catalogue without entries reads as an empty list rather than a
  // null one; the dependency list of each entry is treated the same way.
  config.ABList.emplace();
  for (const xmlNode* node = root->children; node; node = node->next) {
    // Indentation shows up as text nodes between the elements, so anything but an entry element is
    // skipped, unknown elements included.
    if (!XmlDocument::IsElement(node, kEntryElement)) continue;
    ABBase entry;
    entry.Path = XmlDocument::Attribute(node, "Path");
    entry.Crc = CrcAttribute(node);
    entry.ABName = XmlDocument::Attribute(node, "ABName");
    entry.AssetName = XmlDocument::Attribute(node, "AssetName");
    entry.ABDependences.emplace();
    for (const xmlNode* child = node->children; child; child = child->next) {
      if (XmlDocument::IsElement(child, kDependencyElement)) entry.ABDependences->push_back(XmlDocument::Text(child));
    }
    config.ABList->push_back(std::move(entry));
  }
  return config;
}

ABMD5 TableXml::ReadABMD5(std::string_view text) {
  XmlDocument document = XmlDocument::Parse(text);
  const xmlNode* root = RootNamed(document, kMd5Root);
  ABMD5 table;
  table.Version = XmlDocument::Attribute(root, "Version");
  table.ABMD5List.emplace();
  for (const xmlNode* node = root->children; node; node = node->next) {
    if (!XmlDocument::IsElement(node, kMd5EntryElement)) continue;
    // The values follow the member order of ABMD5Base: name, digest, size. One malformed size
    // raises and abandons the whole table, not just its entry.
    table.ABMD5List->push_back(
        ABMD5Base{XmlDocument::Attribute(node, "Name"), XmlDocument::Attribute(node, "Md5"), SizeAttribute(node)});
  }
  return table;
}

}  // namespace BrimelFrame::ABFrame
