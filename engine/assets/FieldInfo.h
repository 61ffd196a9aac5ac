#pragma once
// One registered field of a record type. Value fields go through their FieldCodec; reference fields
// (Ref<T> or a list of them) point at engine objects, so they are read by a ReferenceReader that
// knows where the names in the content lead, and copied through a remap so that an instantiated
// tree points at its own copies.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/FieldCodec.h"
#include "engine/core/Object.h"

namespace engine {

enum class FieldKind { Value, Reference, ReferenceList };

// Maps an object of an original tree to its copy; any other object to itself.
using ObjectRemap = std::function<std::shared_ptr<Object>(const std::shared_ptr<Object>&)>;

struct FieldInfo {
  std::string name;
  FieldKind kind = FieldKind::Value;
  // Texts such as "int32", "list<BrimelFrame.VersionPlatformInfo>", "ref<Sprite>"; worked out when
  // asked, because a nested record may register after the record that uses it.
  std::function<std::string()> typeName;
  // Value fields: read one member (false, value unchanged, when it does not read).
  std::function<bool(const Json& j, void* record, const std::string& path, FieldIssues& issues)> read;
  // Every field. A reference is written as {"asset": name} for a live asset, else null.
  std::function<OrderedJson(const void* record)> write;
  // Every field; references pass through remap, values are assigned.
  std::function<void(const void* from, void* to, const ObjectRemap& remap)> copy;
  // Reference fields: whether an object fits the field's type, and the field's targets (one for a
  // single reference, empty meaning none).
  std::function<bool(const Object& object)> accepts;
  std::function<std::vector<std::shared_ptr<Object>>(const void* record)> targets;
  std::function<void(void* record, const std::vector<std::shared_ptr<Object>>& targets)> setTargets;
};

// Reads the JSON of reference fields: {"asset": "<name>"}, {"object": <id>} or null, or a list of
// them for a list field.
class ReferenceReader {
 public:
  virtual ~ReferenceReader() = default;
  virtual void Read(const FieldInfo& field, const Json& value, void* record, const std::string& path,
                    FieldIssues& issues) = 0;
  // The reader of reference fields inside nested records (list elements, record members), which
  // are plain values: they are resolved at once, so they may point at assets only. Null: not read.
  virtual ReferenceReader* Nested() { return nullptr; }
};

}  // namespace engine
