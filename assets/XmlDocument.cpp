/*
 * Parses XML text with libxml2 into an owned tree and offers small helpers for reading its nodes.
 * Parse either returns a document that has a root element or throws FormatError. The helpers copy
 * the library's strings into std::string and release the originals.
 */
#include "assets/XmlDocument.h"

#include <libxml/parser.h>
#include <libxml/xmlerror.h>

#include <limits>
#include <mutex>

#include "support/lang/ByteView.h"
#include "support/lang/Exceptions.h"

namespace BrimelFrame::ABFrame {

void InitXmlLibrary() {
  static std::once_flag once;
  std::call_once(once, [] { xmlInitParser(); });
}

XmlDocument XmlDocument::Parse(std::string_view text) {
  InitXmlLibrary();
  // xmlReadMemory takes the length as an int, so a longer text would be cut or turn negative in
  // the cast.
  if (text.size() > static_cast<size_t>(std::numeric_limits<int>::max())) {
    throw support::lang::FormatError("the XML text is too long");
  }
  // No XML_PARSE_NOENT (entities stay unexpanded), no DTD loading, no network.
  const int options = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
  // Clears the error of an earlier parse, so the message below cannot report a stale one.
  xmlResetLastError();
  xmlDoc* document = xmlReadMemory(text.data(), static_cast<int>(text.size()), nullptr, "UTF-8", options);
  if (!document) {
    const xmlError* error = xmlGetLastError();
    std::string message = "the text is not well-formed XML";
    if (error && error->message) {
      std::string detail = error->message;
      while (!detail.empty() && (detail.back() == '\n' || detail.back() == ' ')) detail.pop_back();
      message += " (line " + std::to_string(error->line) + ": " + detail + ")";
    }
    throw support::lang::FormatError(message);
  }
  // Takes ownership before the root check, so the throw on the next line still frees the tree.
  XmlDocument parsed(document);
  if (!parsed.Root()) throw support::lang::FormatError("the XML text has no root element");
  return parsed;
}

std::optional<std::string> XmlDocument::Attribute(const xmlNode* element, const char* name) {
  // Returns a copy that must go back through xmlFree. An attribute that is present but empty gives
  // "", not nullopt.
  xmlChar* value = xmlGetNoNsProp(element, support::lang::BytePointer(name));
  if (!value) return std::nullopt;
  std::string text(support::lang::CharPointer(value));
  xmlFree(value);
  return text;
}

std::string XmlDocument::Text(const xmlNode* element) {
  // Includes the text of nested elements: for <a>x<b>y</b></a> the result is "xy".
  xmlChar* value = xmlNodeGetContent(element);
  if (!value) return {};
  std::string text(support::lang::CharPointer(value));
  xmlFree(value);
  return text;
}

bool XmlDocument::IsElement(const xmlNode* node, const char* name) {
  // A null node gives false, so callers may pass the end of a sibling chain.
  return node && node->type == XML_ELEMENT_NODE && xmlStrcmp(node->name, support::lang::BytePointer(name)) == 0;
}

}  // namespace BrimelFrame::ABFrame
