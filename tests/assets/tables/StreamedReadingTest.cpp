/*
 * Checks that the one-pass table readers agree with the generic reader on whole, cut, damaged and
 * oddly shaped streams. ReadsAsTheGenericReader is the core: it takes the generic reader's records
 * or error as the reference, and the straight reader may step aside with no result but may not
 * differ. The streams come from golden files, from the table writers, from edits to a value tree
 * that Writer turns into bytes, and from byte patches. Some tests also pin which streams go
 * straight, since agreement alone would hold even if each one were left to the generic reader.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "support/nrbf/GenericList.h"
#include "support/nrbf/Reader.h"
#include "support/nrbf/Value.h"
#include "support/nrbf/Writer.h"
#include "assets/tables/ABMD5.h"
#include "assets/tables/AssetBundleConfig.h"
#include "assets/tables/TableNames.h"
#include "tests/assets/tables/ValueEdits.h"
#include "tests/support/nrbf/GoldenFiles.h"

namespace {

using namespace support::nrbf;
using namespace assets::tables;
using vostre::test::ReadNrbfFixture;
using vostre::test::WithElement;
using vostre::test::WithListItem;
using vostre::test::WithMember;

// What reading a stream gives: the table (none: the root is another object) or the error.
template <class Table>
struct Outcome {
  std::optional<Table> table;
  std::optional<std::string> error;
  // Set together with error, from the same exception.
  std::optional<std::size_t> offset;

  // Compares all three fields, so two failures are equal only when both the message and the offset
  // match.
  bool operator==(const Outcome&) const = default;
};

// Prints the error's text but neither its offset nor a table's fields, so outcomes that differ
// only there look alike in a failure message.
template <class Table>
void PrintTo(const Outcome<Table>& outcome, std::ostream* out) {
  if (outcome.error) {
    *out << "error \"" << *outcome.error << "\"";
  } else if (!outcome.table) {
    *out << "no table";
  } else {
    *out << "a table";
  }
}

// Only NrbfError becomes an outcome; another exception escapes and fails the test. Callers must
// name Table themselves, because it cannot be deduced from a lambda through std::function.
template <class Table>
Outcome<Table> Capture(const std::function<std::optional<Table>()>& read) {
  try {
    return {read(), std::nullopt, std::nullopt};
  } catch (const NrbfError& error) {
    return {std::nullopt, error.what(), error.Offset()};
  }
}

// The two readings of each table: straight into the records, and the generic reader's values
// mapped to records.
struct Catalogue {
  using Table = AssetBundleConfig;
  // An empty result means the stream was not read straight, which covers both a foreign root and a
  // shape or damage left to the generic reader.
  static std::optional<Table> Streamed(std::span<const uint8_t> s) { return ReadStreamedAssetBundleConfig(s); }
  static std::optional<Table> Read(std::span<const uint8_t> s) { return ReadAssetBundleConfig(s); }
  static std::optional<Table> Map(const Value& root) { return ToAssetBundleConfig(root); }
};

// Uses the same member names as Catalogue, so the comparison template can take either as its Kind.
struct Md5Table {
  using Table = ABMD5;
  static std::optional<Table> Streamed(std::span<const uint8_t> s) { return ReadStreamedABMD5(s); }
  static std::optional<Table> Read(std::span<const uint8_t> s) { return ReadABMD5(s); }
  static std::optional<Table> Map(const Value& root) { return ToABMD5(root); }
};

// The straight reading gives the generic reading's records or leaves the stream to it, and the
// table reader gives the generic reading's records or its error. Answers whether it went straight.
template <class Kind>
bool ReadsAsTheGenericReader(const std::vector<uint8_t>& bytes, const std::string& what) {
  using Table = typename Kind::Table;
  // Reading and mapping both happen inside the lambda, so an error from either becomes part of the
  // reference.
  const Outcome<Table> generic = Capture<Table>([&] { return Kind::Map(*Reader::Read(bytes)); });
  EXPECT_EQ(Capture<Table>([&] { return Kind::Read(bytes); }), generic) << what;
  // Called outside Capture: the straight reader has to answer a damaged stream with no result,
  // because an exception from it would end the test.
  const std::optional<Table> streamed = Kind::Streamed(bytes);
  if (!streamed) return false;
  // If the generic reading failed, a table from the straight reader fails here too, so it may not
  // accept what the generic reader refuses.
  EXPECT_EQ((Outcome<Table>{streamed, std::nullopt, std::nullopt}), generic) << what << " (read straight)";
  return true;
}

// Reads each stream as both tables, so the reader of the wrong table is held to the same
// agreement. The answers are dropped because a damaged stream may go either way.
void ReadsAsTheGenericReaderWithBothTables(const std::vector<uint8_t>& bytes, const std::string& what) {
  ReadsAsTheGenericReader<Catalogue>(bytes, what);
  ReadsAsTheGenericReader<Md5Table>(bytes, what);
}

struct Golden {
  std::string name;
  // Says which of the two readers has to take the undamaged file straight; the other has to leave
  // it.
  bool catalogue = true;
  std::size_t stride = 1;  // every byte, or every n-th of a large file
};

void PrintTo(const Golden& golden, std::ostream* out) { *out << golden.name; }

class StreamedGolden : public testing::TestWithParam<Golden> {
 protected:
  std::vector<uint8_t> Bytes() const { return ReadNrbfFixture(GetParam().name + ".bytes"); }
};

// Exactly one reader goes straight. For catalogue-basic the catalogue reader answers true and the
// MD5 reader false; for md5-basic it is the other way round.
TEST_P(StreamedGolden, IsReadStraightToTheGenericReadersRecords) {
  const std::vector<uint8_t> golden = Bytes();
  EXPECT_EQ(ReadsAsTheGenericReader<Catalogue>(golden, "golden"), GetParam().catalogue);
  EXPECT_EQ(ReadsAsTheGenericReader<Md5Table>(golden, "golden"), !GetParam().catalogue);
}

TEST_P(StreamedGolden, EveryTruncationFailsAsInTheGenericReader) {
  const std::vector<uint8_t> golden = Bytes();
  // Starts with an empty stream and stops short of the full length, which the test above covers.
  for (std::size_t length = 0; length < golden.size(); length += GetParam().stride) {
    std::vector<uint8_t> cut(golden.begin(), golden.begin() + static_cast<std::ptrdiff_t>(length));
    ReadsAsTheGenericReaderWithBothTables(cut, "cut to " + std::to_string(length) + " bytes");
  }
}

TEST_P(StreamedGolden, EveryFlippedByteReadsOrFailsAsInTheGenericReader) {
  const std::vector<uint8_t> golden = Bytes();
  for (std::size_t i = 0; i < golden.size(); i += GetParam().stride) {
    // The masks invert all bits, the lowest, the highest and one in the middle. A byte 0x09
    // becomes 0xF6, 0x08, 0x89 and 0x19 in turn.
    for (uint8_t mask : {uint8_t{0xFF}, uint8_t{0x01}, uint8_t{0x80}, uint8_t{0x10}}) {
      // A fresh copy for each mask keeps the damage to a single byte.
      std::vector<uint8_t> damaged = golden;
      damaged[i] ^= mask;
      ReadsAsTheGenericReaderWithBothTables(damaged, "byte " + std::to_string(i) + " ^ " + std::to_string(mask));
    }
  }
}

// The large file is sampled: with a stride of 997, the cuts and flips fall at 0, 997, 1994 and so
// on.
INSTANTIATE_TEST_SUITE_P(Goldens, StreamedGolden,
                         testing::Values(Golden{"catalogue-basic"}, Golden{"catalogue-empty"},
                                         Golden{"catalogue-nolist"}, Golden{"md5-basic", false},
                                         Golden{"md5-empty", false}, Golden{"catalogue-large", true, 997}),
                         [](const auto& info) {
                           std::string name = info.param.name;
                           // Test names may not contain a hyphen, so catalogue-basic runs as
                           // catalogue_basic.
                           for (char& c : name) {
                             if (c == '-') c = '_';
                           }
                           return name;
                         });

// Records our writer gives read straight back: null and empty texts and lists, shared texts, the
// shared empty item array, texts outside ASCII.
TEST(StreamedReading, ReadsTheWritersTablesStraightBack) {
  // The text common is a bundle name in two entries and a dependency in a third, so repeated texts
  // cross both kinds of place. The second entry's Crc is the largest a uint32_t holds.
  AssetBundleConfig config;
  config.ABList = std::vector<ABBase>{
      {"Assets/a", 1, "common", "a", TextList{}},
      {"", 0xFFFFFFFF, std::nullopt, "", TextList{"", std::nullopt, "common"}},
      {std::nullopt, 2, "\xE4\xB8\xAD\xE6\x96\x87", std::nullopt, std::nullopt},
      {"Assets/d", 3, "common", "d", TextList{}},
      {"Assets/e", 4, "e", "e", TextList{std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt}}};
  // A catalogue without a list and one with an empty list are separate cases, and reading must
  // keep them apart.
  for (const AssetBundleConfig& table : {config, AssetBundleConfig{}, AssetBundleConfig{std::vector<ABBase>{}}}) {
    const std::vector<uint8_t> bytes = WriteAssetBundleConfig(table);
    // Compared with the table that was written, not just with the other reader, so a mistake
    // shared by both readers would show.
    EXPECT_EQ(ReadStreamedAssetBundleConfig(bytes), table);
    EXPECT_TRUE(ReadsAsTheGenericReader<Catalogue>(bytes, "written catalogue"));
  }
  // The first and last rows have the same name and hash and differ only in size, so the last row's
  // texts are repeats.
  ABMD5 md5{"1.0", std::vector<ABMD5Base>{{"a", "0cc175b9c0f1b6a831c399e269772661", 1.5f},
                                          {"", std::nullopt, -0.0f},
                                          {std::nullopt, "", 3},
                                          {"a", "0cc175b9c0f1b6a831c399e269772661", 1e30f}}};
  for (const ABMD5& table : {md5, ABMD5{}, ABMD5{"", std::vector<ABMD5Base>{}}}) {
    const std::vector<uint8_t> bytes = WriteABMD5(table);
    EXPECT_EQ(ReadStreamedABMD5(bytes), table);
    EXPECT_TRUE(ReadsAsTheGenericReader<Md5Table>(bytes, "written MD5 table"));
  }
}

// The catalogue of three entries the cases below change, read as values.
ValuePtr CatalogueValue() {
  // The cases below rely on this content: entry 0 has two dependencies, entry 1 has an empty list,
  // and entry 2 has one dependency that repeats entry 0's bundle name.
  AssetBundleConfig config;
  config.ABList = std::vector<ABBase>{{"Assets/a", 1, "common", "a", TextList{"x", "y"}},
                                      {"Assets/b", 2, "bundle_b", "b", TextList{}},
                                      {"Assets/c", 3, "c", "c", TextList{"common"}}};
  return Reader::Read(WriteAssetBundleConfig(config));
}

// Positions of members within a written entry. The two not named here, 2 and 3, are the ones
// MembersInAnotherOrder swaps.
constexpr std::size_t kPath = 0;
constexpr std::size_t kCrc = 1;
constexpr std::size_t kDependences = 4;

// The reference points into the root's tree, so the root has to outlive its use. The same holds
// for Entry.
const ValuePtr& ListOf(const ValuePtr& root) { return root->AsClass().MemberPtr(0); }
// Goes from the root to the list, to its item array, to the element. The index counts array slots,
// not list items, and at() throws when it is past the array.
const ValuePtr& Entry(const ValuePtr& root, std::size_t index) {
  return ListOf(root)->AsClass().MemberPtr(0)->AsArray().Elements().at(index);
}
// Works from the inside out: the entry goes into a list, and that list becomes member 0 of the
// root that is returned.
ValuePtr WithEntry(const ValuePtr& root, std::size_t index, ValuePtr entry) {
  return WithMember(root, 0, WithListItem(ListOf(root), index, std::move(entry)));
}
// Gives one object a layout of its own with other names and types. The member values keep their
// positions, so names and types must have as many elements as the object has members.
ValuePtr WithLayout(const ValuePtr& object, std::vector<std::string> names, std::vector<MemberType> types) {
  const ClassValue& instance = object->AsClass();
  auto layout = std::make_shared<const ClassLayout>(
      ClassLayout{instance.ClassName(), instance.LibraryName(), std::move(names), std::move(types)});
  std::vector<ValuePtr> members;
  for (std::size_t i = 0; i < instance.MemberCount(); ++i) members.push_back(instance.MemberPtr(i));
  return Value::Class(ClassValue(layout, std::move(members)));
}

// The name serves as the test's name and as a key in the last test's map, so it must be unique and
// hold only letters, digits or underscores.
struct Unusual {
  std::string name;
  // Gets the root from CatalogueValue and returns the changed root.
  std::function<ValuePtr(const ValuePtr& root)> change;
};

void PrintTo(const Unusual& unusual, std::ostream* out) { *out << unusual.name; }

// Streams of other shapes than the usual one, readable or not: each reads as the generic reader
// reads it, whether it goes straight or is left to the generic reader.
std::vector<Unusual> UnusualCatalogues() {
  // Copied by value because the tree it comes from is a temporary that is gone after this
  // statement.
  const ClassLayout entryLayout = Entry(CatalogueValue(), 0)->AsClass().Layout();
  return {
      {"TwoEntriesShareTheirDependencyList",
       [](const ValuePtr& root) {
         // The same pointer now stands in entries 0 and 2, so both entries refer to one list
         // object.
         return WithEntry(root, 2,
                          WithMember(Entry(root, 2), kDependences, Entry(root, 0)->AsClass().MemberPtr(kDependences)));
       }},
      {"TwoListsShareAnItemArrayOfOtherCounts",
       [](const ValuePtr& root) {
         // Entry 2's list keeps its own count of 1 but takes over the array of entry 0's list,
         // whose count is 2. One array then has to be read as x, y for one list and as x alone for
         // the other.
         const ValuePtr& own = Entry(root, 0)->AsClass().MemberPtr(kDependences);
         const ValuePtr& other = Entry(root, 2)->AsClass().MemberPtr(kDependences);
         return WithEntry(root, 2,
                          WithMember(Entry(root, 2), kDependences, WithMember(other, 0, own->AsClass().MemberPtr(0))));
       }},
      {"AnEntryTwiceInTheList", [](const ValuePtr& root) { return WithEntry(root, 1, Entry(root, 0)); }},
      {"AnEntryPastTheListsCount", [](const ValuePtr& root) { return WithEntry(root, 3, Entry(root, 0)); }},
      {"ATextPastTheListsCountReferredToLater",
       [](const ValuePtr& root) {
         // Entry 1's empty list holds a spare text that entry 2's list, written after it, refers to.
         ValuePtr spare = Value::String("spare");
         // The array has four slots with the text in the first, while the list's count stays 0. A
         // reader may not give the text out as an item, yet has to remember it for the later
         // reference.
         ValuePtr items =
             Value::Array(ArrayValue(MemberType::String(), {spare, Value::Null(), Value::Null(), Value::Null()}));
         const ValuePtr& empty = Entry(root, 1)->AsClass().MemberPtr(kDependences);
         ValuePtr changed = WithEntry(root, 1, WithMember(Entry(root, 1), kDependences, WithMember(empty, 0, items)));
         const ValuePtr& later = Entry(changed, 2)->AsClass().MemberPtr(kDependences);
         return WithEntry(changed, 2, WithMember(Entry(changed, 2), kDependences, WithListItem(later, 0, spare)));
       }},
      {"ANullEntry", [](const ValuePtr& root) { return WithEntry(root, 1, Value::Null()); }},
      {"ANullItemArray",
       [](const ValuePtr& root) { return WithMember(root, 0, WithMember(ListOf(root), 0, Value::Null())); }},
      {"AListCountPastItsItems",
       [](const ValuePtr& root) { return WithMember(root, 0, WithMember(ListOf(root), 1, Value::Of(int32_t{9}))); }},
      {"ANegativeListCount",
       [](const ValuePtr& root) { return WithMember(root, 0, WithMember(ListOf(root), 1, Value::Of(int32_t{-1}))); }},
      {"AnEntryOfAnotherClass",
       [](const ValuePtr& root) {
         // Uses the entry class of the MD5 table, without members, where a catalogue entry is
         // expected.
         auto layout = std::make_shared<const ClassLayout>(ClassLayout{std::string(kABMD5BaseClass), "L", {}, {}});
         return WithEntry(root, 1, Value::Class(ClassValue(layout, {})));
       }},
      {"ATextHoldingANumber",
       [](const ValuePtr& root) {
         const ClassLayout& layout = Entry(root, 1)->AsClass().Layout();
         std::vector<MemberType> types = layout.memberTypes;
         // Typed as an object, the path can carry a number in the stream; a member typed as a
         // string could not.
         types[kPath] = MemberType::Object();
         return WithEntry(
             root, 1, WithMember(WithLayout(Entry(root, 1), layout.memberNames, types), kPath, Value::Of(int32_t{7})));
       }},
      {"ACrcTypedAsAnObject",
       [](const ValuePtr& root) {
         const ClassLayout& layout = Entry(root, 0)->AsClass().Layout();
         std::vector<MemberType> types = layout.memberTypes;
         types[kCrc] = MemberType::Object();
         ValuePtr entry = WithLayout(Entry(root, 0), layout.memberNames, types);
         // Every entry shares the first one's layout, as the formatter writes it.
         ValuePtr changed = root;
         // The entries are rebuilt around one shared layout pointer. Changing entry 0 alone would
         // leave the others with the old layout.
         for (std::size_t i = 0; i < 3; ++i) {
           // This reference points into the current tree, which is replaced at the end of the
           // round, so it is fetched anew each time.
           const ClassValue& old = Entry(changed, i)->AsClass();
           std::vector<ValuePtr> members;
           for (std::size_t m = 0; m < old.MemberCount(); ++m) members.push_back(old.MemberPtr(m));
           changed = WithEntry(changed, i, Value::Class(ClassValue(entry->AsClass().SharedLayout(), members)));
         }
         return changed;
       }},
      {"MembersInAnotherOrder",
       [entryLayout](const ValuePtr& root) {
         std::vector<std::string> names = entryLayout.memberNames;
         std::vector<MemberType> types = entryLayout.memberTypes;
         // Only the names trade places; the values stay where they are. In entry 1 the value
         // bundle_b therefore stands under the name that b had, and b under the other.
         std::swap(names[2], names[3]);
         return WithEntry(root, 1, WithLayout(Entry(root, 1), names, types));
       }},
      {"AnExtraRootMember",
       [](const ValuePtr& root) {
         // Keeps the list as the first member with its written type and adds a text after it that
         // the table has no field for.
         auto layout = std::make_shared<const ClassLayout>(
             ClassLayout{std::string(kAssetBundleConfigClass),
                         std::string(kHostLibrary),
                         {"ABList", "Extra"},
                         {root->AsClass().Layout().memberTypes[0], MemberType::String()}});
         return Value::Class(ClassValue(layout, {ListOf(root), Value::String("more")}));
       }},
      {"TheEntriesInAnObjectArray",
       [](const ValuePtr& root) {
         const ValuePtr& items = ListOf(root)->AsClass().MemberPtr(0);
         // The elements are unchanged; only the array's declared element type becomes the general
         // object type.
         ValuePtr objects = Value::Array(ArrayValue(MemberType::Object(), items->AsArray().Elements()));
         return WithMember(root, 0, WithMember(ListOf(root), 0, objects));
       }},
      {"AnotherListClass",
       [](const ValuePtr& root) {
         // Members and layout stay as written; only the class name changes, to a list of some
         // other element class.
         const ClassValue& list = ListOf(root)->AsClass();
         auto layout =
             std::make_shared<const ClassLayout>(ClassLayout{GenericList::ClassName("Other, Lib"), list.LibraryName(),
                                                             list.Layout().memberNames, list.Layout().memberTypes});
         return WithMember(root, 0,
                           Value::Class(ClassValue(layout, {list.MemberPtr(0), list.MemberPtr(1), list.MemberPtr(2)})));
       }},
      {"NoListClass",
       [](const ValuePtr& root) {
         // Has the three members of a list, but a class name that is not a generic list's.
         const ClassValue& list = ListOf(root)->AsClass();
         auto layout = std::make_shared<const ClassLayout>(
             ClassLayout{"Bag", list.LibraryName(), list.Layout().memberNames, list.Layout().memberTypes});
         return WithMember(root, 0,
                           Value::Class(ClassValue(layout, {list.MemberPtr(0), list.MemberPtr(1), list.MemberPtr(2)})));
       }},
  };
}

class StreamedUnusual : public testing::TestWithParam<Unusual> {};

TEST_P(StreamedUnusual, ReadsAsTheGenericReader) {
  // The edited tree goes through the generic writer, because the table writer takes only records
  // and could not express these shapes.
  const std::vector<uint8_t> bytes = Writer::Write(*GetParam().change(CatalogueValue()));
  ReadsAsTheGenericReader<Catalogue>(bytes, "as written");
  // Cut anywhere, it fails as the generic reader fails.
  for (std::size_t length = 0; length < bytes.size(); ++length) {
    ReadsAsTheGenericReader<Catalogue>({bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length)},
                                       "cut to " + std::to_string(length));
  }
}

INSTANTIATE_TEST_SUITE_P(Catalogues, StreamedUnusual, testing::ValuesIn(UnusualCatalogues()),
                         [](const auto& info) { return info.param.name; });

// Streams no writer makes, patched byte by byte from a written one.
std::vector<uint8_t> Patched(std::vector<uint8_t> bytes, const std::string& from, const std::string& to) {
  // Copied into a string for its substring search. The pattern must occur exactly once, so that
  // the patch cannot land on the wrong bytes; the replacement may have another length.
  const std::string text(bytes.begin(), bytes.end());
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << "nothing to patch";
  EXPECT_EQ(text.find(from, at + 1), std::string::npos) << "more than one place to patch";
  bytes.erase(bytes.begin() + static_cast<std::ptrdiff_t>(at),
              bytes.begin() + static_cast<std::ptrdiff_t>(at + from.size()));
  bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(at), to.begin(), to.end());
  return bytes;
}

TEST(StreamedReading, ADanglingReferenceFailsAsInTheGenericReader) {
  // The asset name zz makes the pattern unique: length byte 2, two letters, then 0x0A for null.
  // The patch puts 0x09 and the four-byte id 0x32, which is 50, in place of the null. The explicit
  // lengths 4 and 8 matter because the replacement contains zero bytes, at which a plain C string
  // would end.
  AssetBundleConfig config{std::vector<ABBase>{{"p", 1, "b", "zz", std::nullopt}}};
  // The entry's null dependency list made a reference to object 50, which the stream lacks.
  const std::vector<uint8_t> bytes = Patched(WriteAssetBundleConfig(config), std::string("\x02zz\x0A", 4),
                                             std::string("\x02zz\x09\x32\x00\x00\x00", 8));
  ReadsAsTheGenericReader<Catalogue>(bytes, "dangling");
  // Agreement alone would also hold if both readers accepted the stream, so the failure itself is
  // checked as well.
  EXPECT_THROW(Reader::Read(bytes), NrbfError);
}

TEST(StreamedReading, EntriesOutOfTheirListsOrderReadAsInTheGenericReader) {
  AssetBundleConfig config{std::vector<ABBase>{{"p", 1, "b", "a", TextList{}}, {"q", 2, "c", "d", TextList{}}}};
  std::vector<uint8_t> bytes = WriteAssetBundleConfig(config);
  // The item array names its element class (kind 4, a name of 26 bytes, a library id) right before
  // its elements: two references, swapped here.
  const std::string text(bytes.begin(), bytes.end());
  const std::string elementType = "\x04\x1A" + std::string(kABBaseClass);
  ASSERT_NE(text.find(elementType), std::string::npos);
  // The 4 skips the library id, an int32 that follows the class name.
  const std::size_t elements = text.find(elementType) + elementType.size() + 4;
  // Each reference takes five bytes, a 0x09 and a four-byte id, so the second one starts at
  // elements + 5. These checks stop the test if the layout is not the one assumed.
  ASSERT_EQ(bytes.at(elements), 0x09);
  ASSERT_EQ(bytes.at(elements + 5), 0x09);
  // Swaps only the ids, bytes 1 to 4 with bytes 6 to 9, and leaves both 0x09 markers in place.
  std::swap_ranges(bytes.begin() + static_cast<std::ptrdiff_t>(elements + 1),
                   bytes.begin() + static_cast<std::ptrdiff_t>(elements + 5),
                   bytes.begin() + static_cast<std::ptrdiff_t>(elements + 6));
  ReadsAsTheGenericReader<Catalogue>(bytes, "swapped");
  // The list's order follows the references, not the order in which the entries are written, so q
  // now comes first.
  EXPECT_EQ(ReadAssetBundleConfig(bytes)->ABList->at(0).Path, "q");
}

// Shapes the writer gives (a string past a text list's count, items in an object array) read
// straight; those that need more than one pass are left to the generic reader.
TEST(StreamedReading, ReadsStraightOnlyWhatItReadsInOnePass) {
  // Looked up with at() below, so a name that matches no case throws instead of passing as false.
  // Cases without a check here are left open: they may go straight or not, as long as they agree.
  std::map<std::string, bool> straight;
  for (const Unusual& unusual : UnusualCatalogues()) {
    straight[unusual.name] =
        ReadStreamedAssetBundleConfig(Writer::Write(*unusual.change(CatalogueValue()))).has_value();
  }
  EXPECT_TRUE(straight.at("ATextPastTheListsCountReferredToLater"));
  EXPECT_TRUE(straight.at("TheEntriesInAnObjectArray"));
  EXPECT_TRUE(straight.at("AnotherListClass"));
  EXPECT_FALSE(straight.at("TwoEntriesShareTheirDependencyList"));
  EXPECT_FALSE(straight.at("TwoListsShareAnItemArrayOfOtherCounts"));
  EXPECT_FALSE(straight.at("MembersInAnotherOrder"));
  EXPECT_FALSE(straight.at("ACrcTypedAsAnObject"));
}

}  // namespace
