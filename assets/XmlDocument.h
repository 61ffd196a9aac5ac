#pragma once
// A parsed XML document over libxml2, read with the network and entity substitution off, so a
// document can neither fetch nor expand anything. Move-only; frees the tree at the end.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <libxml/tree.h>

namespace BrimelFrame::ABFrame {

class XmlDocument {
 public:
  // Raises support::lang::FormatError with the parser's message and line for text that is not
  // well-formed XML.
  static XmlDocument Parse(std::string_view text);

  xmlNode* Root() const { return xmlDocGetRootElement(document_.get()); }

  // The element's attribute; none when it has no such attribute.
  static std::optional<std::string> Attribute(const xmlNode* element, const char* name);
  // The element's text content.
  static std::string Text(const xmlNode* element);
  static bool IsElement(const xmlNode* node, const char* name);

 private:
  struct Free {
    void operator()(xmlDoc* document) const { xmlFreeDoc(document); }
  };
  explicit XmlDocument(xmlDoc* document) : document_(document) {}

  std::unique_ptr<xmlDoc, Free> document_;
};

// Starts libxml2 once per process (the library asks for that before threads use it).
void InitXmlLibrary();

}  // namespace BrimelFrame::ABFrame
