/*
 * Feeds byte chunks to Package and checks which messages come out, when, and in what order. Input
 * cuts a stream of frames, each a two-byte little-endian length and a body, and hands finished
 * bodies to the Output subscribers; Create builds frames with a four-byte length instead. Feed
 * records the messages released by each Input call, and the table and split tests compare those
 * records. MAX_SIZE is static, so tests that change it put the old value back for the tests that
 * follow.
 */
#include "platform/Package.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "tests/fixtures/CapturedLog.h"

namespace platform {
namespace {

using Bytes = Package::Bytes;

Bytes B(std::string_view text) { return Bytes(text.begin(), text.end()); }

// Each chunk's outputs, as texts, so that a table row shows which call released which message.
std::vector<std::vector<std::string>> Feed(const std::vector<Bytes>& chunks) {
  // A new package for each call, so no half-read frame carries over from one table row to the
  // next.
  Package package;
  std::vector<std::vector<std::string>> outputs;
  std::vector<std::string>* current = nullptr;
  package.Output([&](const void* sender, const Bytes& message) {
    // Messages cut from input arrive with a null sender.
    EXPECT_EQ(sender, nullptr);
    current->emplace_back(message.begin(), message.end());
  });
  for (const auto& chunk : chunks) {
    outputs.emplace_back();
    // Set again for each chunk because emplace_back may move the lists and leave the old pointer
    // dangling. A chunk that completes no message keeps its empty list.
    current = &outputs.back();
    package.Input(chunk);
  }
  return outputs;
}

struct InputCase {
  const char* name;
  int32_t maxSize;
  std::vector<Bytes> chunks;
  std::vector<std::vector<std::string>> outputs;
};

Bytes Oversized() {
  // A body that would read as lengths if it were not skipped. Built at its full size first: growing
  // a two-byte vector trips g++ 12's bounds warning at -O3.
  Bytes chunk(2 + 200 + 3, 0x01);
  // 0xC8 0x00 is the length 200, so the body fills indexes 2 to 201 and the next frame, one byte
  // long, starts at 202. Reading the body as frames would give the length 0x0101, or 257, and lose
  // the "y".
  chunk[0] = 0xC8;
  chunk[1] = 0x00;
  chunk[202] = 0x01;
  chunk[203] = 0x00;
  chunk[204] = 'y';
  return chunk;
}

TEST(PackageTest, CutsInputIntoMessages) {
  const std::vector<InputCase> cases = {
      {"two whole frames and half a third", 0x20000,
       {{0x02, 0x00, 'a', 'b', 0x01, 0x00, 'c', 0x03, 0x00, 'd'}, B("ef")}, {{"ab", "c"}, {"def"}}},
      {"split after the first length byte", 0x20000, {{0x05}, {0x00, 'h', 'e', 'l', 'l', 'o'}}, {{}, {"hello"}}},
      {"split inside the body", 0x20000, {{0x03, 0x00, 'a'}, B("b"), B("c")}, {{}, {}, {"abc"}}},
      {"a zero-length frame does not stop the cutting", 0x20000, {{0x00, 0x00, 0x01, 0x00, 'x'}}, {{"x"}}},
      {"an oversized frame is skipped whole", 100, {Oversized()}, {{"y"}}},
      {"an oversized frame is skipped across chunks", 100,
       {{0xC8, 0x00}, Bytes(150, 0x01), Bytes(50, 0x01), {0x01, 0x00, 'z'}}, {{}, {}, {}, {"z"}}},
      {"a frame of exactly MAX_SIZE is delivered", 3, {{0x03, 0x00, 'a', 'b', 'c'}}, {{"abc"}}},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    const int32_t saved = Package::MAX_SIZE;
    // Set before Feed because the limit is read while input is cut. EXPECT_EQ does not leave the
    // loop on a mismatch, so the restoring line still runs.
    Package::MAX_SIZE = row.maxSize;
    EXPECT_EQ(Feed(row.chunks), row.outputs);
    Package::MAX_SIZE = saved;
  }
}

// However a stream is cut into chunks, the same messages come out: the state between chunks (a
// half length, a half body, the rest of a skipped frame) is never lost.
TEST(PackageTest, EverySplitOfAStreamGivesTheSameMessages) {
  const int32_t saved = Package::MAX_SIZE;
  Package::MAX_SIZE = 100;
  // A two-byte frame, an empty one and a three-byte one make 11 bytes. With the 205 bytes of the
  // oversized part and the last 3, the stream is 219 bytes long.
  Bytes stream = {0x02, 0x00, 'a', 'b', 0x00, 0x00, 0x03, 0x00, 'c', 'd', 'e'};
  const Bytes big = Oversized();
  stream.insert(stream.end(), big.begin(), big.end());
  stream.insert(stream.end(), {0x01, 0x00, 'z'});
  // Neither the empty frame nor the oversized one yields a message.
  const std::vector<std::string> expected = {"ab", "cde", "y", "z"};
  // Drops the chunk borders, since the split decides which call releases a message but must not
  // change the messages.
  auto flatten = [](const std::vector<std::vector<std::string>>& outputs) {
    std::vector<std::string> all;
    for (const auto& chunk : outputs) all.insert(all.end(), chunk.begin(), chunk.end());
    return all;
  };
  EXPECT_EQ(flatten(Feed({stream})), expected);
  std::vector<Bytes> single;
  // One byte per call puts a border inside each length and each longer body at the same time.
  for (const uint8_t byte : stream) single.push_back({byte});
  EXPECT_EQ(flatten(Feed(single)), expected);
  // Starts at 1 and stops before the end so that both parts hold at least one byte; this makes 218
  // cuts.
  for (std::size_t cut = 1; cut < stream.size(); ++cut) {
    SCOPED_TRACE("cut at " + std::to_string(cut));
    EXPECT_EQ(flatten(Feed({Bytes(stream.begin(), stream.begin() + static_cast<std::ptrdiff_t>(cut)),
                            Bytes(stream.begin() + static_cast<std::ptrdiff_t>(cut), stream.end())})),
              expected);
  }
  Package::MAX_SIZE = saved;
}

TEST(PackageTest, WarnsOnceForAnOversizedFrame) {
  vostre::test::CapturedLog log;
  const int32_t saved = Package::MAX_SIZE;
  Package::MAX_SIZE = 100;
  Feed({Oversized()});
  Package::MAX_SIZE = saved;
  // The warning names the body length, 200, without the two length bytes, and appears once
  // although 200 bytes are skipped.
  EXPECT_EQ(log->Texts(engine::LogChannel::Warning),
            std::vector<std::string>{"Package: skipping a frame of 200 bytes, above MAX_SIZE 100"});
}

TEST(PackageTest, CreatePrefixesAFourByteLength) {
  EXPECT_EQ(Package::Create({}), (Bytes{0x00, 0x00, 0x00, 0x00}));
  EXPECT_EQ(Package::Create({1, 2, 3}), (Bytes{0x03, 0x00, 0x00, 0x00, 1, 2, 3}));
  // 0x10203 is 66051 bytes, too many for a two-byte length. Its three differing low bytes also
  // show the order: 03 02 01 00, lowest first.
  const Bytes big(0x10203, 0xAB);
  const Bytes frame = Package::Create(big);
  EXPECT_EQ(Bytes(frame.begin(), frame.begin() + 4), (Bytes{0x03, 0x02, 0x01, 0x00}));
  EXPECT_EQ(frame.size(), big.size() + 4);
}

TEST(PackageTest, EverySubscriberGetsEveryMessageInOrder) {
  Package package;
  std::vector<std::string> calls;
  package.Output([&](const void*, const Bytes& m) { calls.push_back("1:" + std::string(m.begin(), m.end())); });
  package.Output([&](const void*, const Bytes& m) { calls.push_back("2:" + std::string(m.begin(), m.end())); });
  package.Input({0x01, 0x00, 'a', 0x01, 0x00, 'b'});
  // Delivery goes message by message: both subscribers see "a" before either sees "b".
  EXPECT_EQ(calls, (std::vector<std::string>{"1:a", "2:a", "1:b", "2:b"}));
}

}  // namespace
}  // namespace platform
