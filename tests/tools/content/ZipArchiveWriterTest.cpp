// The zip writer's two methods and two kinds of entry, and the host's two archive readers reading
// what it writes: stored entries (the built-in archive's bundles) and deflated ones (files inside
// a bundle, and every archive written before bundles were stored).

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "assets/ZipWrapper.h"
#include "engine/assets/ZipArchiveReader.h"
#include "support/lang/ByteView.h"
#include "support/lang/Exceptions.h"
#include "tests/fixtures/CapturedLog.h"
#include "tests/fixtures/TempFolder.h"
#include "tools/content/writers/ZipArchiveWriter.h"

namespace {

using engine::ZipArchiveWriter;
using Method = engine::ZipArchiveWriter::Method;
using vostre::test::TempFolder;

// A compressible text and bytes that do not compress.
const std::string kText = std::string(4000, 'a') + "end";
// Each byte is the top eight bits of a 32-bit linear congruential state that wraps modulo 2^32.
// From the seed 7 the first state is 7 * 1664525 + 1013904223 = 1025555898, whose top byte is 61.
// The seed is fixed, so repeated calls give equal bytes, and the reader test below relies on that
// when it calls this twice.
std::string Noise() {
  std::string bytes(3000, '\0');
  uint32_t state = 7;
  for (char& c : bytes) {
    state = state * 1664525u + 1013904223u;
    c = static_cast<char>(state >> 24);
  }
  return bytes;
}

// Reads the little-endian method field of the first local file header, after the signature (4
// bytes), version (2) and flags (2). Bytes 08 00 give 8. An archive shorter than ten bytes makes
// at() throw.
uint16_t MethodOfFirstEntry(const std::string& archive) {
  return static_cast<uint16_t>(static_cast<uint8_t>(archive.at(8)) | static_cast<uint8_t>(archive.at(9)) << 8);
}

TEST(ZipArchiveWriter, StoresOrDeflatesEachEntryAsAsked) {
  struct Case {
    Method method;
    uint16_t zipMethod;
    bool holdsTheBytesVerbatim;
  };
  // In the zip format method 8 is deflate and 0 is stored.
  for (const Case& c : {Case{Method::Deflate, 8, false}, Case{Method::Store, 0, true}}) {
    ZipArchiveWriter writer;
    writer.Add("a.txt", kText, c.method);
    const std::string archive = writer.Write();
    EXPECT_EQ(MethodOfFirstEntry(archive), c.zipMethod);
    // Stored data lies in the archive as one unbroken run, so the whole text can be found there;
    // deflate replaces the 4000 repeated letters with something much shorter.
    EXPECT_EQ(archive.find(kText) != std::string::npos, c.holdsTheBytesVerbatim);
  }
}

TEST(ZipArchiveWriter, FileEntriesAndFileOutputGiveTheSameBytesAsMemory) {
  TempFolder folder;
  const std::string noise = Noise();
  ZipArchiveWriter inMemory;
  // Both writers get the entries in the same order, b before a, because the archives are compared
  // byte for byte, headers included. Anything taken from the file on disk, such as its time, would
  // break the equality.
  inMemory.Add("b/noise.bin", noise, Method::Store);
  inMemory.Add("a.txt", kText);
  ZipArchiveWriter fromFiles;
  fromFiles.AddFile("b/noise.bin", folder.Write("noise.bin", noise), Method::Store);
  fromFiles.AddFile("a.txt", folder.Write("a.txt", kText));
  const std::string expected = inMemory.Write();
  EXPECT_EQ(fromFiles.Write(), expected);
  // The same writer is used again after Write(), so writing must not use up its entries.
  fromFiles.WriteTo(folder.File("out.zip"));
  EXPECT_EQ(folder.Read("out.zip"), expected);

  ZipArchiveWriter empty;
  empty.WriteTo(folder.File("empty.zip"));
  EXPECT_EQ(folder.Read("empty.zip"), empty.Write());
  // 22 bytes is the end-of-central-directory record without a comment, the smallest valid zip.
  EXPECT_EQ(empty.Write().size(), 22u);
}

TEST(ZipArchiveWriter, AMissingFileOrBadNameIsRefused) {
  TempFolder folder;
  ZipArchiveWriter writer;
  // Adding a path that does not exist succeeds; the file is missed when the archive is written, by
  // either output method.
  writer.AddFile("gone", folder.File("gone"), Method::Store);
  EXPECT_THROW(writer.Write(), support::lang::InvalidOperationError);
  EXPECT_THROW(writer.WriteTo(folder.File("out.zip")), support::lang::InvalidOperationError);
  // The failed WriteTo must leave neither out.zip nor a partial file behind.
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{});
  // The name is already taken by the first entry, and a different source path does not make it
  // acceptable.
  EXPECT_THROW(writer.AddFile("gone", folder.File("other")), support::lang::ArgumentError);
  EXPECT_THROW(writer.Add("../x", "x", Method::Store), support::lang::ArgumentError);
}

TEST(ZipArchiveReaders, ReadStoredAndDeflatedEntries) {
  TempFolder folder;
  const std::map<std::string, std::string> entries = {{"StreamingAssets/deflated", kText},
                                                      {"StreamingAssets/stored", Noise()}};
  ZipArchiveWriter writer;
  writer.Add("StreamingAssets/deflated", kText, Method::Deflate);
  writer.Add("StreamingAssets/stored", Noise(), Method::Store);
  const std::string archive = writer.Write();

  std::string error;
  auto contents = engine::ZipArchiveReader::ReadAll(archive, error);
  ASSERT_TRUE(contents) << error;
  // Collected into a map so that the comparison does not depend on the order in which the reader
  // returns the entries.
  std::map<std::string, std::string> read;
  for (const auto& entry : contents->entries) read[entry.name] = entry.bytes;
  EXPECT_EQ(read, entries);

  // Capturing starts just before the extraction, so the empty log at the end speaks for UnzipFile
  // and the checks after it.
  vostre::test::CapturedLog log;
  TempFolder out;
  ASSERT_TRUE(ZipWrapper::UnzipFile(support::lang::AsBytes(archive), out.Path()));
  for (const auto& [name, bytes] : entries) EXPECT_EQ(out.Read(name), bytes) << name;
  EXPECT_TRUE(log->Entries().empty());
}

}  // namespace

// The first archives a process writes may be written on several threads at once (the content
// build packs bundles on workers); libzip's own first-open set-up must not make one of them fail.
TEST(ZipArchiveWriter, FirstWritesOnManyThreadsAtOnceAllSucceed) {
  constexpr int kThreads = 32;
  // A countdown gate: each thread prepares its writer, takes one off and yields until the count is
  // zero, so that the Write() calls start as close together as possible.
  std::atomic<int> waiting{kThreads};
  std::atomic<int> failures{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&] {
      ZipArchiveWriter writer;
      writer.Add("entry.txt", kText);
      waiting.fetch_sub(1);
      while (waiting.load() > 0) std::this_thread::yield();
      // An exception that leaves a thread's function ends the whole process, so it is counted here
      // and checked on the main thread.
      try {
        if (writer.Write().empty()) failures.fetch_add(1);
      } catch (const std::exception&) {
        failures.fetch_add(1);
      }
    });
  }
  // Joining comes before the check, so every failure is counted, and before the locals captured by
  // reference go out of scope.
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(failures.load(), 0);
}
