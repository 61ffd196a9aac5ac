/*
 * Converts the MD5 table between its stream and its records. Reading first lets the stream reader
 * drive Md5Shape from record to record; when that yields nothing, the same bytes go through the
 * generic reader and Md5Types maps the resulting values. Writing builds a value graph from the
 * records and hands it to the writer. The member names recur in the shape, the map and the written
 * layouts, so a renamed member has to change in all three.
 */
#include "assets/tables/ABMD5.h"

#include <memory>

#include "support/nrbf/Reader.h"
#include "support/nrbf/TypeMap.h"
#include "support/nrbf/Writer.h"
#include "assets/tables/TableNames.h"
#include "assets/tables/TableStreamReader.h"
#include "assets/tables/TableValues.h"

namespace assets::tables {

using support::nrbf::BackingFieldName;
using support::nrbf::BinaryType;
using support::nrbf::Value;
using support::nrbf::ValuePtr;
using support::nrbf::MemberType;
using support::nrbf::ClassValue;
using support::nrbf::ClassLayout;
using support::nrbf::PrimitiveType;
using support::nrbf::Reader;
using support::nrbf::Writer;
using support::nrbf::StringPool;
using support::nrbf::TypeMap;

namespace {

// Built once, on the first call, and constant after; a second thread arriving meanwhile waits for
// the initialisation to end.
const TypeMap& Md5Types() {
  static const TypeMap map = [] {
    TypeMap types;
    types.Accept<ABMD5Base>(std::string(kABMD5BaseClass), [](const ClassValue& instance, const TypeMap&) {
      ABMD5Base entry;
      entry.Name = TextOf(instance.Property("Name"));
      entry.Md5 = TextOf(instance.Property("Md5"));
      entry.Size = instance.Property("Size").As<float>();
      return entry;
    });
    types.Accept<ABMD5>(std::string(kABMD5Class), [](const ClassValue& instance, const TypeMap& self) {
      ABMD5 table;
      table.Version = TextOf(instance.Field("Version"));
      // The entries are built through the map handed in, so they use the ABMD5Base mapping
      // registered above.
      table.ABMD5List = self.BuildList<ABMD5Base>(instance.Property("ABMD5List"));
      return table;
    });
    return types;
  }();
  return map;
}

// The MD5 table as the formatter writes it: a version field and a list of entries of three
// auto-properties.
class Md5Shape : public TableStreamReader::Shape {
 public:
  // Order matters as much as the names: ReadRoot takes the members in this order without looking
  // at their names again.
  bool IsRoot(const ClassLayout& layout) const override {
    static const std::string list = BackingFieldName("ABMD5List");
    return TableStreamReader::Declares(layout, kABMD5Class,
                                       {{"Version", BinaryType::String}, {list, BinaryType::SystemClass}});
  }
  bool IsEntry(const ClassLayout& layout) const override {
    static const std::string name = BackingFieldName("Name"), md5 = BackingFieldName("Md5"),
                             size = BackingFieldName("Size");
    return TableStreamReader::Declares(
        layout, kABMD5BaseClass,
        {{name, BinaryType::String}, {md5, BinaryType::String}, {size, BinaryType::Primitive, PrimitiveType::Single}});
  }
  void ReadRoot(TableStreamReader& in, const ClassLayout&) override {
    in.Text(table.Version);
    // A null list needs no handling: MakeEntries is then not called and ABMD5List stays none.
    in.EntryList();
  }
  void ReadEntry(TableStreamReader& in) override {
    // The list exists by now, because entries are announced by the item array, and MakeEntries
    // runs before that array is finished with.
    ABMD5Base& entry = table.ABMD5List->emplace_back();
    in.Text(entry.Name);
    in.Text(entry.Md5);
    entry.Size = in.Fixed<float>();
  }
  // Engages the list even for a count of 0, which keeps an empty list apart from a null one.
  void MakeEntries(std::size_t count) override { table.ABMD5List.emplace().reserve(count); }

  ABMD5 table;
};

}  // namespace

std::optional<ABMD5> ReadABMD5(std::span<const uint8_t> stream) {
  if (std::optional<ABMD5> streamed = ReadStreamedABMD5(stream)) return streamed;
  return ToABMD5(*Reader::Read(stream));
}

std::optional<ABMD5> ReadStreamedABMD5(std::span<const uint8_t> stream) {
  return TableStreamReader::ReadStraight<Md5Shape>(stream);
}

std::optional<ABMD5> ToABMD5(const Value& root) {
  // The kind is tested first, so that AsClass is asked only of a class value.
  if (root.GetKind() != Value::Kind::Class || root.AsClass().ClassName() != kABMD5Class) return std::nullopt;
  return Md5Types().Build<ABMD5>(root);
}

std::vector<uint8_t> WriteABMD5(const ABMD5& table) {
  StringPool texts;
  ListWriter entryLists(kABMD5BaseClass);
  // All entries share this layout. Its names, order and types must agree with IsEntry, or the
  // straight reading turns down what is written here.
  auto entryLayout = std::make_shared<const ClassLayout>(
      ClassLayout{std::string(kABMD5BaseClass),
                  std::string(kHostLibrary),
                  {BackingFieldName("Name"), BackingFieldName("Md5"), BackingFieldName("Size")},
                  {MemberType::String(), MemberType::String(), MemberType::PrimitiveOf(PrimitiveType::Single)}});
  auto rootLayout = std::make_shared<const ClassLayout>(
      ClassLayout{std::string(kABMD5Class),
                  std::string(kHostLibrary),
                  {"Version", BackingFieldName("ABMD5List")},
                  {MemberType::String(), MemberType::SystemClass(entryLists.ClassName())}});
  ValuePtr version = TextValue(table.Version, texts);
  // Stays null when the table has no list; an empty list still goes through entryLists below.
  ValuePtr list = Value::Null();
  if (table.ABMD5List) {
    std::vector<ValuePtr> entries;
    entries.reserve(table.ABMD5List->size());
    for (const ABMD5Base& entry : *table.ABMD5List) {
      entries.push_back(Value::Class(
          ClassValue(entryLayout, {TextValue(entry.Name, texts), TextValue(entry.Md5, texts), Value::Of(entry.Size)})));
    }
    list = entryLists.Make(std::move(entries));
  }
  return Writer::Write(*Value::Class(ClassValue(rootLayout, {version, list})));
}

}  // namespace assets::tables
