/*
 * Feeds hand-built byte streams to Reader::Read and checks what it accepts, what it refuses and
 * how it words the refusal. Each BadStream pairs a builder with the exact message and offset
 * expected, and one parameterized test runs the whole table. The tests after it cover nesting
 * depth, shared objects that multiply, and odd streams that must still read. Expected offsets are
 * byte positions counted from the records before them, so changing a builder call in a case can
 * move them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "support/nrbf/Reader.h"
#include "support/nrbf/Value.h"
#include "tests/support/nrbf/StreamBuilder.h"

namespace {

using support::nrbf::NrbfError;
using support::nrbf::Reader;
using vostre::test::StreamBuilder;

// One record byte and four Int32 fields: 1 + 4 * 4 = 17, where the record after the header starts.
constexpr std::size_t kAfterHeader = 17;

// A library and a root class "R" with one object member; the member's record follows.
StreamBuilder RootWithMember() {
  StreamBuilder s;
  // The header takes 17 bytes, the library 7 and the class 18, so the member's record starts at
  // offset 42, which the cases built on this expect.
  s.Header().Library(2, "L").ObjectClass(1, "R", {"m"}, 2);
  return s;
}

struct BadStream {
  std::string name;
  // Returns the builder by value: the chained calls in the cases end in a reference to a
  // temporary, so it has to be copied out before the temporary is gone.
  std::function<StreamBuilder()> build;
  std::string message;
  std::optional<std::size_t> offset;  // none: wherever the case puts it, given in the message
};

// GoogleTest picks this up by its name and prints the case name in place of the raw bytes of the
// struct.
void PrintTo(const BadStream& bad, std::ostream* out) { *out << bad.name; }

std::vector<BadStream> BadStreams() {
  std::vector<BadStream> cases;
  cases.push_back({"Empty", [] { return StreamBuilder(); }, "stream truncated: 1 bytes needed, 0 left at offset 0", 0});
  cases.push_back({"NoHeader", [] { return StreamBuilder().Byte(6).Int32(1).Text("x").End(); },
                   "stream does not start with a header at offset 0", 0});
  // The version sits behind the record byte, the root id and one more Int32: 1 + 4 + 4 = 9.
  cases.push_back({"OtherVersion", [] { return StreamBuilder().Header(1, 2, 0).String(1, "x").End(); },
                   "unsupported format version 2.0 at offset 9", 9});
  cases.push_back({"NoMessageEnd", [] { return StreamBuilder().Header().String(1, "x"); },
                   "stream ends before its message end at offset 24", 24});
  cases.push_back({"UnknownRecord", [] { return StreamBuilder().Header().Byte(0x20).End(); },
                   "unknown record 32 at offset 17", kAfterHeader});
  cases.push_back({"RecordTwo", [] { return StreamBuilder().Header().Byte(2).Int32(1).Text("R").Int32(0).End(); },
                   "record 2 (class without member types) not supported at offset 17", kAfterHeader});
  cases.push_back(
      {"RecordThree",
       [] { return StreamBuilder().Header().Library(2, "L").Byte(3).Int32(1).Text("R").Int32(0).Int32(2).End(); },
       "record 3 (class without member types) not supported at offset 24", 24});
  cases.push_back({"StrayNullAtTopLevel", [] { return StreamBuilder().Header().Null().End(); },
                   "unexpected record 10 at offset 17", kAfterHeader});
  cases.push_back(
      {"MessageEndInAMember", [] { return RootWithMember().End(); }, "unexpected record 11 at offset 42", 42});
  // The same record is valid among array elements, as ANullRunMayBeLongerThanTheBytesLeft shows,
  // but a class member may not hold it.
  cases.push_back({"NullRunInAMember", [] { return RootWithMember().Byte(13).Byte(2).End(); },
                   "unexpected record 13 at offset 42", 42});
  cases.push_back({"DanglingReference", [] { return RootWithMember().Reference(9).End(); },
                   "dangling reference to object 9 at offset 42", 42});
  cases.push_back({"SelfReference", [] { return RootWithMember().Reference(1).End(); },
                   "cyclic reference to object 1 at offset 42", 42});
  // Object 3 reuses the class of object 1, so its single member is again a record, and that one
  // points back to the root. The first reference ends at 47 and the instance record takes 9 bytes,
  // which puts the closing reference at 56.
  cases.push_back({"Cycle", [] { return RootWithMember().Reference(3).Byte(1).Int32(3).Int32(1).Reference(1).End(); },
                   "cyclic reference to object 1 at offset 56", 56});
  cases.push_back({"DuplicateId", [] { return StreamBuilder().Header().String(1, "x").String(1, "y").End(); },
                   "object 1 defined twice at offset 24", 24});
  cases.push_back({"ObjectIdZero", [] { return StreamBuilder().Header().String(0, "x").End(); },
                   "object id 0 at offset 17", kAfterHeader});
  // No record is at fault here, so the error points at the root id in the header, just behind the
  // record byte.
  cases.push_back({"MissingRoot", [] { return StreamBuilder().Header(5).String(1, "x").End(); },
                   "root object 5 not in the stream at offset 1", 1});
  // The length byte at 22 asks for 100 bytes, but from 23 on only the 'x' and the message end are
  // left.
  cases.push_back({"TextLongerThanTheStream",
                   [] { return StreamBuilder().Header().Byte(6).Int32(1).Byte(100).Byte('x').End(); },
                   "stream truncated: 100 bytes needed, 2 left at offset 23", 23});
  cases.push_back(
      {"TextLengthPastFiveBytes",
       [] {
         // Each of the first four bytes gives 7 bits and says another follows; the fifth adds the
         // top 4 bits. That makes 32 one bits, which is -1 as a signed length.
         return StreamBuilder().Header().Byte(6).Int32(1).Byte(0xFF).Byte(0xFF).Byte(0xFF).Byte(0xFF).Byte(0x0F).End();
       },
       "bad text length at offset 22", 22});
  // The limit is the size of the whole stream, not what is left of it: 17 for the header, 9 for
  // the array record, one null and the message end make 28.
  cases.push_back({"ArrayLongerThanTheStream",
                   [] { return StreamBuilder().Header().ObjectArray(1, 1000000).Null().End(); },
                   "array length 1000000 exceeds the 28 elements a stream of 28 bytes can hold at offset 17", kAfterHeader});
  cases.push_back({"NegativeArrayLength", [] { return StreamBuilder().Header().ObjectArray(1, -1).End(); },
                   "negative array length at offset 22", 22});
  // Primitive elements cannot be shortened to null runs, so the check is against the bytes left: 4
  // for the one Int32 and 1 for the message end, where 1000 elements need 4000.
  cases.push_back({"PrimitiveArrayLongerThanTheStream",
                   [] { return StreamBuilder().Header().Byte(15).Int32(1).Int32(1000).Byte(8).Int32(7).End(); },
                   "array of 1000 Int32 exceeds the 5 bytes left at offset 17", kAfterHeader});
  // A run must cover at least one element and no more than are left, so 3 fails for two elements
  // here and 0 fails in the next case.
  cases.push_back({"NullRunPastTheArray",
                   [] { return StreamBuilder().Header().ObjectArray(1, 2).Byte(13).Byte(3).End(); },
                   "null run does not fit the 2 elements left at offset 26", 26});
  cases.push_back({"EmptyNullRun", [] { return StreamBuilder().Header().ObjectArray(1, 2).Byte(13).Byte(0).End(); },
                   "null run does not fit the 2 elements left at offset 26", 26});
  // The error points at the count itself, at 17 + 1 + 4 + 2 = 24; behind its four bytes only the
  // message end remains.
  cases.push_back({"MemberCountPastTheStream",
                   [] { return StreamBuilder().Header().Byte(4).Int32(1).Text("R").Int32(0x7FFFFFFF).End(); },
                   "member count 2147483647 exceeds the 1 bytes left at offset 24", 24});
  cases.push_back({"UnknownLibrary", [] { return StreamBuilder().Header().ObjectClass(1, "R", {}, 7).End(); },
                   "unknown library 7 at offset 28", 28});
  cases.push_back({"UnknownClassMetadata", [] { return StreamBuilder().Header().Byte(1).Int32(1).Int32(4).End(); },
                   "class metadata of unknown object 4 at offset 17", kAfterHeader});
  cases.push_back({"UnknownMemberType",
                   [] { return StreamBuilder().Header().Byte(4).Int32(1).Text("R").Int32(1).Text("m").Byte(8).End(); },
                   "unknown member type 8 at offset 30", 30});
  // The member type at 30 is accepted as primitive, so the error moves on to the primitive code
  // behind it at 31.
  cases.push_back(
      {"BadPrimitiveType",
       [] { return StreamBuilder().Header().Byte(4).Int32(1).Text("R").Int32(1).Text("m").Byte(0).Byte(4).End(); },
       "bad primitive type 4 at offset 31", 31});
  cases.push_back(
      {"BadArrayRank",
       [] { return StreamBuilder().Header().Byte(7).Int32(1).Byte(0).Int32(2).Int32(1).Int32(1).Byte(2).End(); },
       "bad array rank 2 at offset 23", 23});
  // The byte 0xFF occurs in no UTF-8 sequence. A bad char is an error, while bad bytes in a text
  // read as replacement characters (see InvalidUtf8InTextsReadsAsReplacementCharacters).
  cases.push_back({"InvalidChar",
                   [] { return StreamBuilder().Header().Byte(15).Int32(1).Int32(1).Byte(3).Byte(0xFF).End(); },
                   "invalid UTF-8 in a char at offset 27", 27});
  return cases;
}

class ReaderRejects : public testing::TestWithParam<BadStream> {};

// Message and offset are compared exactly, so rewording an error in the reader means updating its
// case here.
TEST_P(ReaderRejects, SayingWhatAndWhere) {
  const BadStream& bad = GetParam();
  std::vector<uint8_t> bytes = bad.build().Bytes();
  try {
    Reader::Read(bytes);
    FAIL() << "read without error";
  } catch (const NrbfError& error) {
    EXPECT_EQ(std::string(error.what()), bad.message);
    EXPECT_EQ(error.Offset(), bad.offset);
  }
}

// The case names become test names, so they must be unique and use only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Streams, ReaderRejects, testing::ValuesIn(BadStreams()),
                         [](const auto& info) { return info.param.name; });

// A chain of objects each holding the next, by reference or in place.
std::vector<uint8_t> Chain(int length, bool inPlace) {
  StreamBuilder s;
  s.Header();
  for (int id = 1; id <= length; ++id) {
    // Each array has one slot. In place, the next record fills it directly, so the records nest as
    // deep as the chain is long; otherwise it holds a reference to the array with the next id.
    s.ObjectArray(inPlace ? -id : id, 1);
    if (!inPlace) s.Reference(id + 1);
  }
  // By reference the string takes the id after the last array: a length of 3 gives arrays 1 to 3
  // and string 4.
  s.String(inPlace ? 1 : length + 1, "end");
  if (inPlace) {
    // Inline objects carry negative ids; the root is the string at the bottom.
    std::vector<uint8_t> bytes = s.End().Bytes();
    bytes[1] = 1;
    return bytes;
  }
  return s.End().Bytes();
}

TEST(ReaderLimits, ChainsOfObjectsUpToTheNestingLimitRead) {
  auto root = Reader::Read(Chain(200, false));
  const support::nrbf::Value* value = root.get();
  int depth = 0;
  while (value->GetKind() == support::nrbf::Value::Kind::Array) {
    value = &value->AsArray().At(0);
    ++depth;
  }
  EXPECT_EQ(depth, 200);
  EXPECT_EQ(value->AsString(), "end");
}

TEST(ReaderLimits, DeeperChainsAreRejectedWithoutExhaustingTheStack) {
  for (bool inPlace : {false, true}) {
    try {
      // Both forms are needed because one nests in the bytes themselves and the other only once
      // references are followed; either must end in an NrbfError, not a stack overflow.
      Reader::Read(Chain(100000, inPlace));
      FAIL() << "read without error";
    } catch (const NrbfError& error) {
      EXPECT_NE(std::string(error.what()).find("objects nested deeper than 256"), std::string::npos) << error.what();
    }
  }
}

// Arrays of references to one array of references to one array...: few bytes, a vast tree.
TEST(ReaderLimits, SharedObjectsThatExpandPastTheStreamAreRejected) {
  StreamBuilder s;
  s.Header();
  // With 40 references on each of 6 levels the leaf is reached 40^6 = 4,096,000,000 times, from a
  // stream of only 1282 bytes.
  constexpr int kLevels = 6;
  constexpr int kFanOut = 40;
  for (int level = 1; level <= kLevels; ++level) {
    s.ObjectArray(level, kFanOut);
    for (int i = 0; i < kFanOut; ++i) s.Reference(level + 1);
  }
  s.String(kLevels + 1, "leaf").End();
  try {
    Reader::Read(s.Bytes());
    FAIL() << "read without error";
  } catch (const NrbfError& error) {
    EXPECT_EQ(std::string(error.what()), "shared objects expand to more values than the stream has bytes at offset 17");
  }
}

// A list's spare capacity is a null run: at the end of a stream its array is longer than the bytes left.
TEST(ReaderEdges, ANullRunMayBeLongerThanTheBytesLeft) {
  // Behind the array record only 3 bytes are left, the run and the message end. Both lengths
  // exceed that, yet stay below the 29 bytes of the whole stream.
  for (int32_t length : {4, 28}) {
    StreamBuilder s;
    s.Header().ObjectArray(1, length).Byte(13).Byte(static_cast<uint8_t>(length)).End();
    auto root = Reader::Read(s.Bytes());
    ASSERT_EQ(root->AsArray().Size(), static_cast<std::size_t>(length));
    EXPECT_TRUE(root->AsArray().At(static_cast<std::size_t>(length) - 1).IsNull());
  }
}

TEST(ReaderEdges, ForwardReferencesResolveToTheSharedObject) {
  StreamBuilder s;
  s.Header().Library(2, "L").ObjectClass(1, "R", {"a", "b"}, 2).Reference(5).Reference(5).String(5, "later").End();
  auto root = Reader::Read(s.Bytes());
  const auto& instance = root->AsClass();
  EXPECT_EQ(instance.Field("a").AsString(), "later");
  // Equal pointers show that both members share one object rather than holding equal copies.
  EXPECT_EQ(instance.MemberPtr(0), instance.MemberPtr(1));
}

TEST(ReaderEdges, InvalidUtf8InTextsReadsAsReplacementCharacters) {
  StreamBuilder s;
  // The literals are split because a hex escape takes in every hex digit after it, and b and c are
  // hex digits. The lone 0xFF and the cut-off sequence E4 B8 each become a single U+FFFD.
  s.Header()
      .String(1, std::string("a\xFF"
                             "b\xE4\xB8"
                             "c"))
      .End();
  EXPECT_EQ(Reader::Read(s.Bytes())->AsString(),
            "a\xEF\xBF\xBD"
            "b\xEF\xBF\xBD"
            "c");
}

TEST(ReaderEdges, BytesAfterTheMessageEndAreIgnored) {
  StreamBuilder s;
  s.Header().String(1, "x").End().Byte(0xFF).Byte(0x00);
  EXPECT_EQ(Reader::Read(s.Bytes())->AsString(), "x");
}

}  // namespace
