/*
 * Walks the stream's records once and drives a Shape that stores the results. A reference claims
 * an object id for a role, the object's arrival takes that claim and is read according to the
 * role, and the reading succeeds only if no claim is left open at the end record. Member reads
 * called by the shape make new claims in turn, which leads from the root to the list, its item
 * array, the entries and their text lists. Whatever does not fit is thrown as Unusual and becomes
 * a plain false.
 */
#include "assets/tables/TableStreamReader.h"

#include <algorithm>
#include <limits>

#include "support/nrbf/GenericList.h"
#include "support/nrbf/NrbfError.h"

namespace assets::tables {

using support::nrbf::BinaryType;
using support::nrbf::ClassLayout;
using support::nrbf::GenericList;
using support::nrbf::NrbfError;
using support::nrbf::PrimitiveType;
using support::nrbf::RecordReader;
using support::nrbf::RecordType;

namespace {

// Streams declare a handful of layouts; one for every object is another writer's shape.
constexpr std::size_t kMaxLayouts = 16;

}  // namespace

bool TableStreamReader::Declares(const ClassLayout& layout, std::string_view className,
                                 std::initializer_list<Member> members) {
  // The counts are compared first, so the loop can index the layout by the position in `members`;
  // an empty `members` matches only a class without members.
  if (layout.className != className || layout.memberNames.size() != members.size()) return false;
  std::size_t i = 0;
  for (const Member& member : members) {
    const support::nrbf::MemberType& type = layout.memberTypes[i];
    if (layout.memberNames[i] != member.name || type.kind != member.kind) return false;
    if (type.kind == BinaryType::Primitive && type.primitive != member.primitive) return false;
    ++i;
  }
  return true;
}

// An object with an id takes at least 5 bytes, one for the record type and four for the id. A
// stream of 100 bytes thus gets a limit of 22 and ids up to 21, which keeps a forged or damaged id
// from forcing a huge slot table.
TableStreamReader::TableStreamReader(std::span<const uint8_t> stream)
    : records_(stream), in_(records_.In()), idLimit_(stream.size() / 5 + 2) {
  // The formatter's tables spend some 20 bytes an object id; growing past this stays rare.
  slots_.reserve(stream.size() / 16 + 2);
}

bool TableStreamReader::Read(Shape& shape) {
  // Offsets and counts are kept in 32 bits.
  if (in_.Size() > std::numeric_limits<uint32_t>::max()) return false;
  try {
    // The header's root id is claimed like a reference, so the root passes through Take as other
    // objects do and a stream that lacks it ends with a claim open.
    Claim(records_.ReadHeader(), Role::Root, 0);
    for (;;) {
      const std::size_t start = in_.Offset();
      // Running out of bytes before the end record means a cut stream; the shape may be partly
      // filled by then and must be discarded.
      if (in_.AtEnd()) return false;
      const uint8_t code = in_.Byte();
      switch (static_cast<RecordType>(code)) {
        case RecordType::MessageEnd:
          return pending_ == 0;
        case RecordType::BinaryLibrary:
          records_.ReadLibrary(start);
          break;
        case RecordType::ClassWithId:
        case RecordType::SystemClassWithMembersAndTypes:
        case RecordType::ClassWithMembersAndTypes:
          ReadClass(code, in_.Int32(), shape);
          break;
        case RecordType::BinaryArray:
        case RecordType::ArraySingleObject:
        case RecordType::ArraySingleString:
          ReadArray(code, in_.Int32(), start, shape);
          break;
        // Strings, references and nulls are read as members or elements, so one at this level does
        // not belong to the usual shape.
        default:
          return false;
      }
    }
  } catch (const Unusual&) {
    return false;
  } catch (const NrbfError&) {
    // The error is dropped here because the generic reader will meet the same stream and report
    // it.
    return false;
  }
}

// The reference holds only until the next call that may grow the slots, so it must not be kept
// across another SlotOf, Claim or Take.
TableStreamReader::Slot& TableStreamReader::SlotOf(int32_t id) {
  const auto at = static_cast<std::size_t>(id);
  if (id > 0 && at < slots_.size()) return slots_[at];
  return Grow(id);
}

TableStreamReader::Slot& TableStreamReader::Grow(int32_t id) {
  if (id <= 0 || static_cast<std::size_t>(id) >= idLimit_) throw Unusual{};
  const auto at = static_cast<std::size_t>(id);
  // Doubling keeps the growth linear overall: with 8 slots, id 9 asks for 10 and gets 16, unless
  // the limit is lower. The limit is above the id, so the slot exists after the resize.
  slots_.resize(std::min(idLimit_, std::max(at + 1, slots_.size() * 2)));
  return slots_[at];
}

void TableStreamReader::Claim(int32_t id, Role role, uint32_t index) {
  Slot& slot = SlotOf(id);
  if (slot.role == Role::Free) {
    slot = Slot{role, false, index, 0};
    // Counted once per object, not per reference: a further claim of a shared array adds nothing,
    // since the array arrives only once.
    ++pending_;
  } else if (slot.role == Role::TextArray && role == Role::TextArray) {
    slot.shared = true;  // the empty item array the runtime shares; its lists check that they are empty
  } else {
    throw Unusual{};
  }
}

// Returns a copy, which stays valid while reading the object's members grows the slots. Marking
// the id Done makes a second object with it, or a later reference to it, unusual.
TableStreamReader::Slot TableStreamReader::Take(int32_t id) {
  Slot& slot = SlotOf(id);
  if (slot.role == Role::Free || slot.role == Role::String || slot.role == Role::Done) throw Unusual{};
  Slot taken = slot;
  slot.role = Role::Done;
  --pending_;
  return taken;
}

TableStreamReader::Fit TableStreamReader::FitOf(const ClassLayout& layout, const Shape& shape) const {
  if (shape.IsRoot(layout)) return Fit::Root;
  if (shape.IsEntry(layout)) return Fit::Entry;
  // The size test guards the look at the first member type. That type's own kind is passed back
  // in, so `_items` may be any non-primitive kind, as it differs between lists of texts and lists
  // of entries.
  const bool list = layout.className.starts_with(GenericList::kClassPrefix) && layout.memberTypes.size() == 3 &&
                    layout.memberTypes[0].kind != BinaryType::Primitive &&
                    Declares(layout, layout.className,
                             {{"_items", layout.memberTypes[0].kind},
                              {"_size", BinaryType::Primitive, PrimitiveType::Int32},
                              {"_version", BinaryType::Primitive, PrimitiveType::Int32}});
  return list ? Fit::List : Fit::None;
}

void TableStreamReader::ReadClass(uint8_t code, int32_t id, Shape& shape) {
  // Taken before anything else is read, so an object that no reference announced is refused at
  // once.
  const Slot slot = Take(id);
  KnownLayout known;
  if (static_cast<RecordType>(code) == RecordType::ClassWithId) {
    const int32_t metadataId = in_.Int32();
    // The record names the object that first declared the layout. A linear search is enough for at
    // most 16 layouts.
    auto found =
        std::find_if(layouts_.begin(), layouts_.end(), [&](const KnownLayout& l) { return l.id == metadataId; });
    if (found == layouts_.end()) throw Unusual{};
    known = *found;
  } else {
    if (layouts_.size() == kMaxLayouts) throw Unusual{};
    const bool system = static_cast<RecordType>(code) == RecordType::SystemClassWithMembersAndTypes;
    known.id = id;
    known.layout = records_.ReadClassWithTypes(id, system).get();
    known.fit = FitOf(*known.layout, shape);
    layouts_.push_back(known);
  }
  const Fit fit = known.fit;
  switch (slot.role) {
    case Role::Root:
      if (fit != Fit::Root) throw Unusual{};
      shape.ReadRoot(*this, *known.layout);
      return;
    case Role::Entry:
      // Entries come in the list's order, each appended where it belongs.
      if (fit != Fit::Entry || slot.index != entriesRead_) throw Unusual{};
      // The index was fixed by the item array. If the entry at position 2 came when only one had
      // been read, appending it would put it in the wrong place, so it was refused above.
      ++entriesRead_;
      shape.ReadEntry(*this);
      return;
    case Role::EntryList:
      if (fit != Fit::List) throw Unusual{};
      ReadList(Role::EntryArray, 0);
      return;
    case Role::TextList:
      if (fit != Fit::List) throw Unusual{};
      // Engaged before the items come: an empty list is then empty rather than none, and ReadArray
      // can dereference it.
      textLists_[slot.index]->emplace();
      ReadList(Role::TextArray, slot.index);
      return;
    default:
      throw Unusual{};
  }
}

// The members of a list: its item array (to come), its count and its change counter.
void TableStreamReader::ReadList(Role items, uint32_t index) {
  std::size_t nulls = 0;
  const int32_t id = ReadReference(0, nulls);
  if (id == 0) throw Unusual{};
  Claim(id, items, index);
  const int32_t count = in_.Int32();
  // The change counter has no place in the records, but its four bytes must be passed over.
  in_.Int32();
  Slot& array = SlotOf(id);
  // Both counts are tested because sharing shows only at the second list: if the first had 3 items
  // and the second claims the same array with 0, array.count is still 3 and the stream is refused.
  if (count < 0 || (array.shared && (count != 0 || array.count != 0))) throw Unusual{};
  array.count = static_cast<uint32_t>(count);
}

void TableStreamReader::ReadArray(uint8_t code, int32_t id, std::size_t start, Shape& shape) {
  const Slot slot = Take(id);
  std::size_t length = 0;
  if (static_cast<RecordType>(code) == RecordType::BinaryArray) {
    auto layout = records_.ReadBinaryArrayLayout();
    if (layout->shape != support::nrbf::ArrayShape::Single || layout->elementType.kind == BinaryType::Primitive) {
      throw Unusual{};
    }
    length = static_cast<std::size_t>(layout->lengths[0]);
  } else {
    length = static_cast<std::size_t>(records_.ReadArrayLength());
  }
  records_.CountElements(length, start);
  const std::size_t count = slot.count;
  // The array's length is the list's capacity, so 3 items in an array of 4 are fine, but a count
  // beyond the length is not.
  if (count > length || (slot.shared && length != 0)) throw Unusual{};
  std::size_t filled = 0;
  if (slot.role == Role::EntryArray) {
    // Entries are classes, referred to and read after; past the count only nulls (spare capacity).
    while (filled < length) {
      std::size_t nulls = 0;
      const int32_t entry = ReadReference(length - filled, nulls);
      // Holds for a reference within the count and a null after it. With a count of 3 and a length
      // of 4, a null at position 1 or a reference at position 3 is refused.
      if ((entry != 0) != (filled < count)) throw Unusual{};
      if (entry != 0) {
        Claim(entry, Role::Entry, static_cast<uint32_t>(filled));
        ++filled;
      } else {
        filled += nulls;
      }
    }
    // Called once all references are in, so `count` is backed by records actually read; the
    // entries themselves follow as later records.
    shape.MakeEntries(count);
  } else if (slot.role == Role::TextArray) {
    TextList& texts = **textLists_[slot.index];
    // An element takes a byte at least, unless a run of nulls stands for it.
    texts.reserve(std::min(count, in_.Remaining()));
    while (filled < length) {
      const bool counted = filled < count;
      if (counted) texts.emplace_back();
      // Elements past the count are still read, and their string ids noted, but the text is not
      // kept.
      const std::size_t elements = ReadText(counted ? &texts.back() : nullptr, length - filled);
      // A run of nulls fills several places. With a count of 5, a length of 8 and 2 filled, a run
      // of 4 resizes to min(5, 6) = 5, and `filled` moves on to 6.
      if (counted && elements > 1) texts.resize(std::min(count, filled + elements));
      filled += elements;
    }
  } else {
    throw Unusual{};
  }
}

uint8_t TableStreamReader::NextValueRecord(std::size_t& start) {
  for (;;) {
    start = in_.Offset();
    const uint8_t code = in_.Byte();
    if (static_cast<RecordType>(code) != RecordType::BinaryLibrary) return code;
    records_.ReadLibrary(start);
  }
}

std::size_t TableStreamReader::ReadText(std::optional<std::string>* into, std::size_t room) {
  std::size_t start = 0;
  const uint8_t code = NextValueRecord(start);
  switch (static_cast<RecordType>(code)) {
    case RecordType::BinaryObjectString: {
      Slot& slot = SlotOf(in_.Int32());
      if (slot.role != Role::Free) throw Unusual{};
      // The offset is taken after the id and before the text, where StringAt can read the same
      // string again for later references.
      const std::size_t at = in_.Offset();
      std::string text = in_.String();
      slot = Slot{Role::String, false, static_cast<uint32_t>(at), 0};
      if (into) *into = std::move(text);
      return 1;
    }
    case RecordType::MemberReference: {
      const Slot& slot = SlotOf(in_.Int32());
      // Only a string already read can be referred to; a forward reference to a text is refused.
      if (slot.role != Role::String) throw Unusual{};
      if (into) *into = in_.StringAt(slot.index);
      return 1;
    }
    case RecordType::ObjectNull:
      // `into` is left untouched, so it must be none beforehand, as it is in a fresh record.
      return 1;
    case RecordType::ObjectNullMultiple256:
    case RecordType::ObjectNullMultiple:
      return records_.ReadNullRun(code, room, start);
    default:
      throw Unusual{};
  }
}

int32_t TableStreamReader::ReadReference(std::size_t room, std::size_t& nulls) {
  std::size_t start = 0;
  const uint8_t code = NextValueRecord(start);
  switch (static_cast<RecordType>(code)) {
    case RecordType::MemberReference: {
      const int32_t id = in_.Int32();
      // Zero is this method's answer for null, so a reference to id 0 must not pass as one.
      if (id == 0) throw Unusual{};
      return id;
    }
    case RecordType::ObjectNull:
      nulls = 1;
      return 0;
    case RecordType::ObjectNullMultiple256:
    case RecordType::ObjectNullMultiple:
      nulls = records_.ReadNullRun(code, room, start);
      return 0;
    default:
      throw Unusual{};
  }
}

// A room of 0 says that this is a single member, not an array element.
void TableStreamReader::Text(std::optional<std::string>& into) { ReadText(&into, 0); }

bool TableStreamReader::EntryList() {
  std::size_t nulls = 0;
  const int32_t id = ReadReference(0, nulls);
  if (id == 0) return false;
  Claim(id, Role::EntryList, 0);
  return true;
}

void TableStreamReader::Texts(std::optional<TextList>& into) {
  std::size_t nulls = 0;
  const int32_t id = ReadReference(0, nulls);
  if (id == 0) return;
  if (textLists_.size() == std::numeric_limits<uint32_t>::max()) throw Unusual{};
  // The index is the place the target takes in the push below, so the two lines belong together.
  // `into` must stay at its address until its item array has been read.
  Claim(id, Role::TextList, static_cast<uint32_t>(textLists_.size()));
  textLists_.push_back(&into);
}

}  // namespace assets::tables
