#pragma once
// Reads a bundle table's object stream straight into its records, in one pass and without a value
// graph: a root class holding a generic list of entry classes, whose members are texts, numbers
// and (in the catalogue) lists of texts. It takes only the shapes the platform's formatter and our
// writer give such a table (breadth first, each object referred to forward and once, the empty
// item array shared, each layout declared once) and leaves every other stream, damaged or merely
// unusual, to the generic reader, which then gives the same records or the same error: what this
// reader accepts, the generic reader reads to the same records.
//
// Its cost is linear in the stream: a slot per object id, each entry written once where it belongs
// (entries and their lists are announced by reference before they arrive), a shared text copied
// from the stream's bytes where it is referred to. The generic reader's limits cannot be reached
// by what it accepts: nesting is the table's fixed depth, and as every object but the shared empty
// array has one referrer, the values counted with sharing are fewer than the stream's bytes.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/nrbf/ClassLayout.h"
#include "support/nrbf/RecordReader.h"
#include "assets/tables/ABBase.h"

namespace assets::tables {

class TableStreamReader {
 public:
  // What one table adds to the common shape: its root and entry classes and their members.
  class Shape {
   public:
    virtual ~Shape() = default;
    // Whether a layout is the table's root or entry class as the formatter declares it.
    virtual bool IsRoot(const support::nrbf::ClassLayout& layout) const = 0;
    virtual bool IsEntry(const support::nrbf::ClassLayout& layout) const = 0;
    // Read the members of the root and of the next entry through the reader's member reads.
    virtual void ReadRoot(TableStreamReader& in, const support::nrbf::ClassLayout& layout) = 0;
    virtual void ReadEntry(TableStreamReader& in) = 0;
    // The list holds `count` entries, read in their order after this call. The entries stay
    // where they are put until the reading ends (the reader keeps pointers to their lists).
    virtual void MakeEntries(std::size_t count) = 0;
  };

  // A member a layout must declare: its exact name and kind, and the primitive type of a
  // primitive member (any class name is taken for a class member).
  struct Member {
    std::string_view name;
    support::nrbf::BinaryType kind;
    support::nrbf::PrimitiveType primitive = support::nrbf::PrimitiveType::None;
  };
  static bool Declares(const support::nrbf::ClassLayout& layout, std::string_view className,
                       std::initializer_list<Member> members);

  explicit TableStreamReader(std::span<const uint8_t> stream);

  // The records of a stream of the usual shape (TableShape: a Shape with a default constructor
  // and its records in `table`); none for any other stream.
  template <class TableShape>
  static std::optional<decltype(TableShape::table)> ReadStraight(std::span<const uint8_t> stream) {
    TableShape shape;
    if (!TableStreamReader(stream).Read(shape)) return std::nullopt;
    return std::move(shape.table);
  }

  // True when the whole stream was read into the shape's records; false for a stream of any
  // other shape, which the caller reads with the generic reader instead.
  bool Read(Shape& shape);

  // Member reads for the shape, in the layout's order.
  void Text(std::optional<std::string>& into);
  template <typename T>
  T Fixed() {
    return in_.Fixed<T>();
  }
  // The root's list of entries; false when it is null.
  bool EntryList();
  // A list of texts, filled in when the list arrives; stays none when it is null.
  void Texts(std::optional<TextList>& into);

 private:
  // What an object id stands for: a string read, or an object referred to and to be read as the
  // part of the table that the reference announced.
  enum class Role : uint8_t { Free, String, Done, Root, EntryList, EntryArray, Entry, TextList, TextArray };
  enum class Fit : uint8_t { None, Root, Entry, List };

  struct Slot {
    Role role = Role::Free;
    bool shared = false;  // an item array referred to by several lists: the empty one
    uint32_t index = 0;   // the entry, the text list's target, or the string's offset
    uint32_t count = 0;   // an item array's list count
  };

  struct Unusual {};  // a stream this reader leaves to the generic one

  Slot& SlotOf(int32_t id);
  [[gnu::noinline]] Slot& Grow(int32_t id);
  void Claim(int32_t id, Role role, uint32_t index);
  Slot Take(int32_t id);
  void ReadClass(uint8_t code, int32_t id, Shape& shape);
  void ReadList(Role items, uint32_t index);
  void ReadArray(uint8_t code, int32_t id, std::size_t start, Shape& shape);
  // The leading byte of the next value record, past the library records before it; `start` is
  // where it is.
  uint8_t NextValueRecord(std::size_t& start);
  // One value record where a text goes, kept in `into` (when given); in an array with `room`
  // elements left it may be a run of nulls. Answers how many elements it stood for.
  std::size_t ReadText(std::optional<std::string>* into, std::size_t room);
  // One value record where a reference goes: the id, or 0 for a null or a run of `nulls` nulls.
  int32_t ReadReference(std::size_t room, std::size_t& nulls);
  Fit FitOf(const support::nrbf::ClassLayout& layout, const Shape& shape) const;

  support::nrbf::RecordReader records_;
  support::nrbf::ByteReader& in_;
  std::size_t idLimit_;  // ids the formatter can give in a stream of this size
  std::vector<Slot> slots_;
  std::size_t pending_ = 0;  // objects referred to and not yet read
  std::size_t entriesRead_ = 0;
  struct KnownLayout {
    int32_t id = 0;  // the declaring object
    Fit fit = Fit::None;
    const support::nrbf::ClassLayout* layout = nullptr;  // held by records_
  };
  std::vector<KnownLayout> layouts_;
  std::vector<std::optional<TextList>*> textLists_;
};

}  // namespace assets::tables
