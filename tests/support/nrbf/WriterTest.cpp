/*
 * Checks the bytes Writer produces, both against streams spelled out with StreamBuilder and by
 * reading them back with Reader. The first tests pin down object numbering and null runs byte for
 * byte. EveryFeature then builds one large value that must survive a round trip and write the same
 * bytes again. The last tests cover lone surrogates and values that the writer refuses because
 * they do not fit their declared types.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/nrbf/Reader.h"
#include "support/nrbf/Value.h"
#include "support/nrbf/Writer.h"
#include "tests/support/nrbf/StreamBuilder.h"

namespace {

using namespace support::nrbf;
using vostre::test::StreamBuilder;

std::shared_ptr<const ClassLayout> Layout(std::string name, std::string library, std::vector<std::string> members,
                                          std::vector<MemberType> types) {
  return std::make_shared<const ClassLayout>(
      ClassLayout{std::move(name), std::move(library), std::move(members), std::move(types)});
}

// Wraps each number in a value of its own, since an array holds its elements as values even when
// they are primitives.
ValuePtr Ints(std::vector<int32_t> values) {
  std::vector<ValuePtr> elements;
  for (int32_t v : values) elements.push_back(Value::Of(v));
  return Value::Array(ArrayValue(MemberType::PrimitiveOf(PrimitiveType::Int32), std::move(elements)));
}

// The formatter's numbering: one count per object looked up, a repeat of the object looked up just
// before costs none, value types in place take the negated count, a later instance of a class
// refers to the first one's record.
TEST(Writer, NumbersAndPlacesObjectsAsTheFormatterDoes) {
  ValuePtr x = Value::String("x");
  ValuePtr y = Value::String("y");
  // Holds x again, after other objects have been looked up, and ends in two nulls that must be
  // written as one run.
  ValuePtr texts = Value::Array(ArrayValue(MemberType::String(), {x, y, Value::Null(), Value::Null()}));
  auto point = Layout("P", "L", {"v"}, {MemberType::PrimitiveOf(PrimitiveType::Int32)});
  auto root = Layout("R", "L", {"a", "b", "c", "d", "e", "f"},
                     {MemberType::String(), MemberType::String(), MemberType::Object(), MemberType::Object(),
                      MemberType::Class("P", "L"), MemberType::Class("P", "L")});
  // The true marks the two points as value types, which are written inside the root instead of
  // behind it under a reference.
  ValuePtr value = Value::Class(ClassValue(
      root, {x, x, texts, Value::Of(int32_t{7}), Value::Class(ClassValue(point, {Value::Of(int32_t{5})}, true)),
             Value::Class(ClassValue(point, {Value::Of(int32_t{6})}, true))}));

  StreamBuilder expected;
  expected.Header(1).Library(2, "L");
  expected.Byte(5).Int32(1).Text("R").Int32(6);
  for (const char* name : {"a", "b", "c", "d", "e", "f"}) expected.Text(name);
  // The six type codes come first, then the details of those that need any: name and library for
  // each of the two class members. The last Int32 is the library of R itself.
  expected.Byte(1).Byte(1).Byte(2).Byte(2).Byte(4).Byte(4).Text("P").Int32(2).Text("P").Int32(2).Int32(2);
  // x takes id 3, its immediate repeat costs no number, and the array gets id 4 but only a
  // reference here, as its record follows after the root.
  expected.String(3, "x").Reference(3).Reference(4);
  // A primitive in a member typed object carries its own type: record 8, then type code 8 for
  // Int32, then the value.
  expected.Byte(8).Byte(8).Int32(7);
  expected.Byte(5).Int32(-5).Text("P").Int32(1).Text("v").Byte(0).Byte(8).Int32(2).Int32(5);
  // The second point names the first one's record, -5, in place of repeating the layout, so only
  // its value 6 follows.
  expected.Byte(1).Int32(-6).Int32(-5).Int32(6);
  // The points used up 5 and 6. Looking up x again costs 7 even though only a reference to 3 is
  // written, because the object before it was a different one; y therefore gets 8.
  expected.Byte(17).Int32(4).Int32(4).Reference(3).String(8, "y").Byte(13).Byte(2);
  expected.End();
  EXPECT_EQ(Writer::Write(*value), expected.Bytes());
}

TEST(Writer, WritesNullRunsInTheirShortestRecord) {
  struct Case {
    std::size_t nulls;
    std::vector<uint8_t> record;
  };
  // One null has a record without a count, 2 to 255 use a one-byte count, and from 256 on the
  // count is an Int32 with its low byte first: 0, 1, 0, 0.
  for (const Case& c : {Case{1, {10}}, Case{2, {13, 2}}, Case{255, {13, 255}}, Case{256, {14, 0, 1, 0, 0}}}) {
    std::vector<ValuePtr> elements(c.nulls, Value::Null());
    std::vector<uint8_t> bytes = Writer::Write(*Value::Array(ArrayValue(MemberType::Object(), elements)));
    // The header takes 17 bytes and the array record 9, which gives 26; the last byte is the
    // message end.
    std::vector<uint8_t> tail(bytes.begin() + 26, bytes.end() - 1);  // after header and array record
    EXPECT_EQ(tail, c.record) << c.nulls << " nulls";
  }
}

// A value model using what the tables do not: every primitive type, value types in place, boxed
// primitives, arrays of every shape and element kind, text that needs surrogate pairs.
ValuePtr EveryFeature() {
  std::vector<MemberType> types;
  std::vector<ValuePtr> values;
  std::vector<std::string> names;
  // Keeps the three lists in step, since a class value matches names, types and values by index.
  auto add = [&](std::string name, MemberType type, ValuePtr value) {
    names.push_back(std::move(name));
    types.push_back(std::move(type));
    values.push_back(std::move(value));
  };
  auto primitive = [&](std::string name, Primitive p) {
    // The type has to be taken before p is moved from on the next line.
    PrimitiveType type = TypeOf(p);
    add(std::move(name), MemberType::PrimitiveOf(type), Value::Of(std::move(p)));
  };
  primitive("bool", true);
  primitive("byte", uint8_t{200});
  primitive("char", char16_t{0x4E2D});
  primitive("decimal", Decimal{"-12.50"});
  primitive("double", -0.1);
  primitive("int16", int16_t{-2});
  // The integers from here on are mostly picked to need the full width of their type: -70000 does
  // not fit 16 bits, -1 << 40 does not fit 32, and the uint32 and uint64 values exceed the signed
  // maximum of the same size.
  primitive("int32", int32_t{-70000});
  primitive("int64", int64_t{-1} << 40);
  primitive("sbyte", int8_t{-100});
  primitive("single", 1024.5f);
  primitive("timespan", TimeSpan{36000000000});
  primitive("datetime", DateTime{0x48D8B5C2A7A2C000ull});
  primitive("uint16", uint16_t{65535});
  primitive("uint32", uint32_t{4000000000u});
  primitive("uint64", uint64_t{18000000000000000000ull});

  auto point = Layout("Point", "Geometry, Version=1.0.0.0", {"x", "y"},
                      {MemberType::PrimitiveOf(PrimitiveType::Single), MemberType::PrimitiveOf(PrimitiveType::Single)});
  auto pointAt = [&](float x, float y) { return Value::Class(ClassValue(point, {Value::Of(x), Value::Of(y)}, true)); };
  add("point", MemberType::Class("Point", "Geometry, Version=1.0.0.0"), pointAt(1, 2));
  // The null between the points checks that an array of value types written in place can still
  // hold a gap.
  add("points", MemberType::Class("Point[]", "Geometry, Version=1.0.0.0"),
      Value::Array(ArrayValue(MemberType::Class("Point", "Geometry, Version=1.0.0.0"),
                              {pointAt(3, 4), Value::Null(), pointAt(5, 6)})));

  std::vector<ValuePtr> chars;
  // Walks UTF-16 units, not characters: the emoji outside the 16-bit range gives two, so the array
  // has four elements.
  for (char16_t unit : std::u16string(u"a\U0001F600\u4E2D")) chars.push_back(Value::Of(unit));
  add("chars", MemberType::PrimitiveArrayOf(PrimitiveType::Char),
      Value::Array(ArrayValue(MemberType::PrimitiveOf(PrimitiveType::Char), chars)));
  add("ints", MemberType::PrimitiveArrayOf(PrimitiveType::Int32), Ints({1, -2, 3}));
  // The elements of a rectangular array are one flat list, so lengths 2 and 3 need exactly 6
  // values.
  add("grid", MemberType::Object(),
      Value::Array(ArrayValue(std::make_shared<const ArrayLayout>(ArrayLayout{
                                  ArrayShape::Rectangular, {2, 3}, {}, MemberType::PrimitiveOf(PrimitiveType::Int32)}),
                              Ints({1, 2, 3, 4, 5, 6})->AsArray().Elements())));
  // Two elements whose first index is 5 rather than 0; the lower bound is part of the layout and
  // has to survive the round trip.
  add("offset", MemberType::Object(),
      Value::Array(ArrayValue(
          std::make_shared<const ArrayLayout>(ArrayLayout{ArrayShape::SingleOffset, {2}, {5}, MemberType::String()}),
          {Value::String("five"), Value::Null()})));
  add("jagged", MemberType::Object(),
      Value::Array(ArrayValue(std::make_shared<const ArrayLayout>(ArrayLayout{
                                  ArrayShape::Jagged, {2}, {}, MemberType::PrimitiveArrayOf(PrimitiveType::Int32)}),
                              {Ints({1}), Ints({2, 3})})));
  std::vector<ValuePtr> mixed = {Value::Of(2.5), Value::String("text"), Value::Of(uint8_t{1})};
  // 300 nulls exceed the 255 a one-byte count can hold, so this run needs the record with the
  // Int32 count.
  mixed.insert(mixed.end(), 300, Value::Null());
  // An array may not be longer than the bytes after it: this one is followed by enough of them.
  mixed.push_back(Ints(std::vector<int32_t>(100, 9)));
  add("mixed", MemberType::ObjectArray(), Value::Array(ArrayValue(MemberType::Object(), mixed)));
  add("text", MemberType::String(), Value::String("\xE4\xB8\xAD\xE6\x96\x87 \xF0\x9F\x98\x80"));
  add("nothing", MemberType::SystemClass("System.Version"), Value::Null());
  return Value::Class(ClassValue(Layout("Everything", "Tests", std::move(names), std::move(types)), std::move(values)));
}

TEST(Writer, EveryFeatureReadsBackEqualAndWritesStable) {
  ValuePtr model = EveryFeature();
  std::vector<uint8_t> bytes = Writer::Write(*model);
  ValuePtr read = Reader::Read(bytes);
  EXPECT_TRUE(SameContent(*read, *model));
  // Equal content alone would not show changed numbering or sharing, so the value read back must
  // also write the same bytes.
  EXPECT_EQ(Writer::Write(*read), bytes);
  EXPECT_EQ(read->AsClass().Field("chars").AsArray().Size(), 4u);  // the surrogate pair is two chars
  EXPECT_TRUE(read->AsClass().Field("point").AsClass().Inlined());
}

// The platform's UTF-8 encoder writes U+FFFD for a surrogate half that has no partner.
TEST(Writer, WritesLoneSurrogatesAsReplacementCharacters) {
  std::vector<ValuePtr> units;
  // The low half comes before the high half, so the two are neighbours but form no pair and each
  // is replaced on its own.
  for (char16_t unit : {char16_t{'a'}, char16_t{0xDC00}, char16_t{0xD800}, char16_t{'b'}}) units.push_back(Value::Of(unit));
  auto layout = Layout("R", "L", {"c", "cs"},
                       {MemberType::PrimitiveOf(PrimitiveType::Char), MemberType::PrimitiveArrayOf(PrimitiveType::Char)});
  ValuePtr value = Value::Class(ClassValue(
      layout, {Value::Of(char16_t{0xD800}),
               Value::Array(ArrayValue(MemberType::PrimitiveOf(PrimitiveType::Char), std::move(units)))}));
  ValuePtr read = Reader::Read(Writer::Write(*value));
  EXPECT_EQ(std::get<char16_t>(read->AsClass().Field("c").AsPrimitive()), char16_t{0xFFFD});
  std::u16string chars;
  for (const ValuePtr& unit : read->AsClass().Field("cs").AsArray().Elements()) chars += std::get<char16_t>(unit->AsPrimitive());
  EXPECT_EQ(chars, (std::u16string{u'a', 0xFFFD, 0xFFFD, u'b'}));
}

TEST(Writer, RefusesValuesThatDoNotFitTheirTypes) {
  auto layout = Layout("R", "", {"n"}, {MemberType::PrimitiveOf(PrimitiveType::Int32)});
  struct Case {
    ValuePtr root;
    std::string message;
  };
  // The first two cases fail on the root itself, which is neither a class nor an array. The other
  // two fail inside it, and the message names the member or the element type.
  for (const Case& c : {Case{Value::Null(), "a null root cannot be written"},
                        Case{Value::Of(int32_t{1}), "a Int32 root cannot be written"},
                        Case{Value::Class(ClassValue(layout, {Value::String("1")})),
                             "member n of R is declared Int32 but holds string"},
                        Case{Value::Array(ArrayValue(MemberType::PrimitiveOf(PrimitiveType::Int32), {Value::Null()})),
                             "array of Int32 holds null"}}) {
    try {
      Writer::Write(*c.root);
      ADD_FAILURE() << "written: " << c.message;
    } catch (const NrbfError& error) {
      EXPECT_EQ(std::string(error.what()), c.message);
    }
  }
}

}  // namespace
