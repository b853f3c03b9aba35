/*
 * Tests how level packages are packed, unpacked and refused, along with the digests, version lists
 * and frame queue that updates use. The header tests join hand-built records into bytes for
 * FileCombineHeader, so a change to one shared piece reaches several tests. The LevelPackage
 * fixture works on real files: a test writes a package and starts the work, and Wait runs the
 * world until the callback has stored an error text and a header. SerialisedPackage takes the same
 * path with stored packages, one for each serialiser style.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "platform/io/Files.h"
#include "shell/level/update/Dispatcher.h"
#include "shell/level/update/FileCombine.h"
#include "shell/level/update/LevelManifest.h"
#include "shell/level/update/Utility.h"
#include "tests/shell/level/PackageBytes.h"
#include "tests/support/TestWorld.h"
#include "tools/fuzz/Mutator.h"

using namespace MatchGame;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Little-endian, so the byte given comes first: Int(3) is 03 00 00 00. Numbers above 255 cannot be
// written this way.
std::string Int(char low) { return {low, 0, 0, 0}; }
std::string Long(char low) { return Int(low) + Int(0); }
// The length goes in front as one byte, which holds for texts of up to 127 bytes; the format
// spreads longer lengths over several bytes.
std::string Str(const std::string& text) { return char(text.size()) + text; }

// The s suffix matters wherever a literal holds a zero byte: without it the text would end there,
// and this header would lose its first byte.
const std::string kStreamHeader = "\x00"s + Int(1) + "\xff\xff\xff\xff" + Int(1) + Int(0);
const std::string kLibrary =
    "\x0c" + Int(2) + Str("Tumblesweet, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null");
// After the member names comes one type byte for each, then what those types need: the array's
// class with its library for files, and the number's own type for length. The hash is a string and
// needs nothing more.
const std::string kRootClass = "\x05" + Int(1) + Str("MatchGame.FileCombineHeader") + Int(3) + Str("files") +
                               Str("length") + Str("hash") + "\x04\x00\x01"s + Str("MatchGame.FileInfo[]") + Int(2) +
                               "\x09" + Int(2);
const std::string kArrayOfTwo =
    "\x07" + Int(3) + "\x00"s + Int(1) + Int(2) + "\x04" + Str("MatchGame.FileInfo") + Int(2);
const std::string kFileClass = "\x05" + Int(4) + Str("MatchGame.FileInfo") + Int(3) + Str("name") + Str("hash") +
                               Str("length") + "\x01\x01\x00\x09"s + Int(2);

// The root points ahead to array 3, which points to files 4 and 5. File 4 carries the class
// description, and file 5 only names object 4 as its model. The second file's empty hash is
// written as the null record 0a.
const std::string kByReference = kStreamHeader + kLibrary + kRootClass + "\x09" + Int(3) + Long(0) + "\x0a" +      //
                                 kArrayOfTwo + "\x09" + Int(4) + "\x09" + Int(5) +                                 //
                                 kFileClass + "\x06" + Int(6) + Str("a") + "\x06" + Int(7) + Str("h") + Long(3) +  //
                                 "\x01" + Int(5) + Int(4) + "\x06" + Int(8) + Str("b") + "\x0a" + Long(5) + "\x0b";

TEST(PackageHeader, IsWrittenAndReadInThePublishedRecordFormat) {
  const FileCombineHeader header{.files = {{"a", "h", 3}, {"b", "", 5}}};
  EXPECT_EQ(header.Serialize(), kByReference);
  EXPECT_EQ(FileCombineHeader::Deserialize(kByReference).files, header.files);

  // Str cannot write a name of 300 characters, so this one is checked by a round trip; the length
  // does not fit in 32 bits either.
  const FileCombineHeader longName{.files = {{std::string(300, 'n'), "h", int64_t(1) << 40}}};
  EXPECT_EQ(FileCombineHeader::Deserialize(longName.Serialize()).files, longName.files);
}

TEST(PackageHeader, TakesInlineMembersStringReferencesAndRunsOfNulls) {
  // The array and files stand where the references stood, so the root's own length and hash come
  // last. String 6 is both name and hash of the first file, the run of two nulls covers both texts
  // of the second, and the root's hash refers ahead to string 7.
  const std::string bytes = kStreamHeader + kLibrary + kRootClass + kArrayOfTwo +                  //
                            kFileClass + "\x06" + Int(6) + Str("a") + "\x09" + Int(6) + Long(3) +  //
                            "\x01" + Int(5) + Int(4) + "\x0d\x02" + Long(5) +                      //
                            Long(9) + "\x09" + Int(7) + "\x06" + Int(7) + Str("later") + "\x0b";
  const FileCombineHeader header = FileCombineHeader::Deserialize(bytes);
  EXPECT_THAT(header.files, ElementsAre(FileInfo{"a", "a", 3}, FileInfo{"", "", 5}));
  EXPECT_EQ(header.length, 9);
  EXPECT_EQ(header.hash, "later");
}

// Written by a serialiser that leaves out the member types and declares the lengths as objects, so that every value,
// numbers included, is a record of its own; and by one that describes the classes as system classes, which name no
// library.
TEST(PackageHeader, TakesClassRecordsWithoutMemberTypesAndSystemClassRecords) {
  const std::string typedLong = "\x08\x09"s, filesByReference = "\x09" + Int(3), unset = "\x0a";
  const std::string elements = "\x09" + Int(4) + "\x09" + Int(5);
  const auto classInfo = [](char record, char id, const std::string& name, const std::string& members) {
    return record + Int(id) + Str(name) + Int(3) + members;
  };
  const std::string rootMembers = Str("files") + Str("length") + Str("hash");
  const std::string fileMembers = Str("name") + Str("hash") + Str("length");
  // The files' values, after a description of the first one's class.
  const auto fileValues = [&](const std::string& firstFileClass) {
    return firstFileClass + "\x06" + Int(6) + Str("a") + "\x06" + Int(7) + Str("h") + typedLong + Long(3) +  //
           "\x01" + Int(5) + Int(4) + "\x06" + Int(8) + Str("b") + unset + typedLong + Long(5);
  };

  const std::string untypedRoot = classInfo('\x03', 1, "MatchGame.FileCombineHeader", rootMembers) + Int(2);
  const std::string untypedFile = classInfo('\x03', 4, "MatchGame.FileInfo", fileMembers) + Int(2);
  const std::string systemRoot = classInfo('\x04', 1, "MatchGame.FileCombineHeader", rootMembers) + "\x04\x00\x01"s +
                                 Str("MatchGame.FileInfo[]") + Int(2) + "\x09";
  const std::string systemFile = classInfo('\x02', 4, "MatchGame.FileInfo", fileMembers);
  const std::string arrangements[] = {
      kStreamHeader + kLibrary + untypedRoot + filesByReference + typedLong + Long(0) + unset +  //
          kArrayOfTwo + elements + fileValues(untypedFile) + "\x0b",
      kStreamHeader + kLibrary + untypedRoot + kArrayOfTwo + elements + typedLong + Long(0) + unset +  //
          fileValues(untypedFile) + "\x0b",
      kStreamHeader + kLibrary + systemRoot + filesByReference + Long(0) + unset +  //
          kArrayOfTwo + elements + fileValues(systemFile) + "\x0b",
  };
  for (const std::string& bytes : arrangements) {
    EXPECT_THAT(FileCombineHeader::Deserialize(bytes).files, ElementsAre(FileInfo{"a", "h", 3}, FileInfo{"b", "", 5}));
  }

  // The root's length bare, as a writer that declares it a number gives it, and the files' as records.
  EXPECT_THAT(FileCombineHeader::Deserialize(kStreamHeader + kLibrary + untypedRoot + filesByReference + Long(0) +
                                             unset + kArrayOfTwo + elements + fileValues(untypedFile) + "\x0b")
                  .files,
              ElementsAre(FileInfo{"a", "h", 3}, FileInfo{"b", "", 5}));
  // Every length bare, the first one's bytes beginning as a typed record would.
  const std::string bare = kStreamHeader + kLibrary + untypedRoot + filesByReference + Long(0) + unset +          //
                           kArrayOfTwo + elements + untypedFile + "\x06" + Int(6) + Str("a") + "\x06" + Int(7) +  //
                           Str("h") + std::string("\x08\x09\0\0\0\0\0\0", 8) + "\x01" + Int(5) + Int(4) +         //
                           "\x06" + Int(8) + Str("b") + unset + Long(5) + "\x0b";
  // Taken for a typed record, 08 09 would be a prefix and the number would start two bytes later,
  // running into the next file. Read bare, it is 8 + 9 * 256 = 2312, or 0x0908.
  EXPECT_THAT(FileCombineHeader::Deserialize(bare).files,
              ElementsAre(FileInfo{"a", "h", 0x0908}, FileInfo{"b", "", 5}));

  std::string withoutAFile = arrangements[0];
  // A reference takes five bytes, so this puts a null in place of the second one. An array with an
  // unset file is refused, not shortened.
  withoutAFile.replace(withoutAFile.find(elements) + 5, 5, unset);
  EXPECT_THROW(FileCombineHeader::Deserialize(withoutAFile), std::runtime_error);
}

// A serialiser that writes every string under one id and never refers back to them.
TEST(PackageHeader, TakesRepeatedIdsThatNothingRefersTo) {
  const std::string one = "\xff\xff\xff\xff";
  const auto strings = [&](const std::string& secondName) {
    return kStreamHeader + kLibrary + kRootClass + "\x09" + Int(3) + Long(0) + "\x0a" +  //
           kArrayOfTwo + "\x09" + Int(4) + "\x09" + Int(5) +                             //
           kFileClass + "\x06" + one + Str("a") + "\x06" + one + Str("h") + Long(3) +    //
           "\x01" + Int(5) + Int(4) + secondName + "\x0a" + Long(5) + "\x0b";
  };
  EXPECT_THAT(FileCombineHeader::Deserialize(strings("\x06" + one + Str("b"))).files,
              ElementsAre(FileInfo{"a", "h", 3}, FileInfo{"b", "", 5}));

  const auto refusal = [](const std::string& bytes) {
    try {
      FileCombineHeader::Deserialize(bytes);
    } catch (const std::runtime_error& error) {
      return std::string(error.what());
    }
    return "read"s;
  };
  // Two strings already bear this id, so the reference has no single target. The repetition
  // becomes an error only when something refers to it; an id that no object has gives the other
  // message.
  EXPECT_EQ(refusal(strings("\x09" + one)), "The package header is damaged: an id is used twice");
  EXPECT_EQ(refusal(strings("\x09" + Int(99))),
            "The package header is damaged: a value is missing or of the wrong kind");
}

TEST(PackageHeader, RefusesOtherClassesAndSurvivesMutation) {
  std::string foreign = kByReference;
  // Changes the name in the file's class record, the last place it occurs. Both words have eight
  // letters, so the length byte before the name still holds.
  foreign.replace(foreign.rfind("FileInfo"), 8, "Launcher");
  EXPECT_THROW(FileCombineHeader::Deserialize(foreign), std::runtime_error);

  for (size_t length = 0; length < kByReference.size(); ++length) {
    EXPECT_THROW(FileCombineHeader::Deserialize(kByReference.substr(0, length)), std::runtime_error) << length;
  }
  const Mutator mutator({kByReference}, {}, 1);
  for (int round = 0; round < 5000; ++round) {
    // A mutated header may still be readable. If not, it must end in a runtime_error with this
    // text; an exception of another type leaves the try and fails the test.
    try {
      FileCombineHeader::Deserialize(mutator.Make(round).bytes);
    } catch (const std::runtime_error& error) {
      EXPECT_THAT(error.what(), HasSubstr("The package header is damaged"));
    }
  }
}

TEST(Digests, MatchTheirCheckValues) {
  std::istringstream stream("123456789");
  EXPECT_EQ(Utility::GetCRC32Hash(stream), "cbf43926");
  EXPECT_EQ(Utility::GetCRC32Hash(""), "00000000");
  EXPECT_EQ(CRC32::Compute(0x82F63B78, CRC32::kDefaultSeed, "123456789"), 0xE3069283);
  EXPECT_EQ(Utility::GetMD5Hash("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(LevelVersions, AreOrderedByNumberAndOnlyHarmlessHeadersPass) {
  // Puts the higher version first, the reverse of CompareTo below: 1.10 goes before 1.9, and 1.0.0
  // before the shorter 1.0.
  EXPECT_EQ(LevelUpdateUtils::SortVersion("1.10", "1.9"), -1);
  EXPECT_EQ(LevelUpdateUtils::SortVersion("1.0", "1.0.0"), 1);
  EXPECT_EQ(LevelUpdateUtils::SortVersion("1.0.0", "1.0.0"), 0);
  for (const auto& [version, app] : {std::pair{"1.2.0.7", "1.2.0"}, {"7", "7"}, {"", ""}})
    EXPECT_EQ(LevelUpdateUtils::SubVersionLastNum(version), app) << version;
  // Oldest first by the first part that differs; running out of parts, or a part that is no number, ties.
  const auto compare = [](const char* a, const char* b) {
    return LevelUpdateHeader{a}.CompareTo(LevelUpdateHeader{b});
  };
  EXPECT_LT(compare("1.2", "1.10"), 0);
  EXPECT_GT(compare("2.0", "1.9"), 0);
  // SortVersion tells such a pair apart, so a tie here does not mean that the versions are equal.
  EXPECT_EQ(compare("1.0", "1.0.5"), 0);
  EXPECT_EQ(compare("1.a.1", "1.b.2"), 0);
  // Entries are parted by $, and their version, hash and length by #. The list arrives newest
  // first and comes back oldest first; capital hex digits and a length of 0 pass.
  const auto list = LevelUpdateUtils::ParseHeaderList("1.0.10#0000000A#5$1.0.9#0000000b#0");
  ASSERT_TRUE(list);
  EXPECT_EQ(list->front().version, "1.0.9");
  // The version becomes part of a download path and the hash names a file in the cache folder, so
  // neither may hold a slash. An empty version or part and a negative or missing length are
  // refused too.
  for (const char* bad :
       {"1.0#../../ab#5", "1/..#0000000a#5", "1..2#0000000a#5", "1#0000000a#-1", "1#0000000a", "#0000000a#1"}) {
    EXPECT_FALSE(LevelUpdateHeader::TryParseString(bad)) << bad;
  }
}

TEST(Dispatcher, RunsInOrderOnceAFrameAndOutlivesAThrowingAction) {
  TestWorld world;
  std::string ran;
  Dispatcher::Initialize();
  world.Step(2);
  Dispatcher::Run([&] { Dispatcher::Run([&] { ran += "later"; }); });
  Dispatcher::Run([] { throw std::runtime_error("expected by the test"); });
  Dispatcher::Run([&] { ran += "first "; });
  // Runs the three actions queued above. The first queues another, which has to wait for the next
  // frame, and the second throws without keeping the third from running.
  world.Step();
  EXPECT_EQ(ran, "first ");
  world.Step();
  EXPECT_EQ(ran, "first later");
  EXPECT_EQ(world.TakeFaults(), 1);
}

// The main thread never waits for a poster: it tries the lock once, and what waits runs at the next drain, in order.
TEST(Dispatcher, LeavesTheWorkForTheNextDrainWhileAPosterHoldsTheLock) {
  TestWorld world;
  Threading::Dispatcher queue;
  std::string ran;
  queue.Run([&] { ran += "a"; });
  // Declared outside the block because its Run cannot return while the lock is held; joining it
  // inside could wait forever.
  std::thread poster;
  {
    const Threading::Dispatcher::Hold hold(queue);
    poster = std::thread([&] { queue.Run([&] { ran += "b"; }); });
    queue.Drain();
    EXPECT_EQ(ran, "");
  }
  // After the join b is surely queued, so c comes behind it. The empty action posted in between is
  // skipped.
  poster.join();
  queue.Run({});
  queue.Run([&] { ran += "c"; });
  queue.Drain();
  EXPECT_EQ(ran, "abc");
}

// The address space the process has mapped, in kilobytes.
long MappedKilobytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmSize:")) return std::stol(line.substr(7));
  }
  return 0;
}

// Found by unpacking tens of thousands of packages in one process: each finished worker kept its stack.
TEST(Dispatcher, LetsGoOfTheWorkersThatHaveFinished) {
  // The bound comes to 100 * 3 * 1024 = 307200 kilobytes, while 100 kept stacks of eight megabytes
  // would take 819200.
  constexpr int kWorkers = 100;
  TestWorld world;
  Dispatcher::Initialize();
  const long before = MappedKilobytes();
  for (int i = 0; i < kWorkers; ++i) {
    std::atomic<bool> isDone = false;
    Dispatcher::StartWorker([&isDone] { isDone = true; });
    while (!isDone) std::this_thread::yield();
  }
  // A thread's stack alone is eight megabytes; the rest is the memory allocator's, which new threads may add to.
  EXPECT_LT(MappedKilobytes() - before, kWorkers * 3 * 1024);
}

class LevelPackage : public testing::Test {
 protected:
  // Clears error before the work starts, so that an unset error means it is still under way and an
  // empty text means success.
  FileCombine::OnCompleted Completion() {
    error.reset();
    return [this](const std::string& text, const auto& read) {
      error = text;
      header = read;
    };
  }
  std::string Wait() {
    return world.WaitUntil([&] { return error.has_value(); }) ? *error : "never completed";
  }
  // Reports add up in progress across calls, so a test that compares them all should unpack once.
  std::string Unpack() {
    FileCombine::DeCombineFileAsync(
        package, out, [this](float share) { progress.push_back(share); }, Completion(), 3);
    return Wait();
  }

  TemporaryFolder folder;
  TestWorld world;
  // Built from folder, which must therefore be declared first. Neither deep nor out exists at the
  // start, so a refused package can be shown to have created nothing.
  const std::filesystem::path package = folder / "p.levels", out = folder / "deep/out";
  std::optional<std::string> error;
  std::optional<FileCombineHeader> header;
  std::vector<float> progress;
};

TEST_F(LevelPackage, AFolderComesBackAsItWasPacked) {
  ReplaceFile(folder / "in/main/1.txt", "level one");
  ReplaceFile(folder / "in/empty.txt", "");
  ReplaceFile(folder / "in/notes.md", "left out");
  FileCombine::CombineFilesAsync(folder / "in", package, {}, Completion(), 4,
                                 [](const auto& file) { return file.extension() == ".txt"; });
  ASSERT_EQ(Wait(), "");
  // Hash and length describe the finished file, so the header inside it does not hold them: the
  // length read back after unpacking is 0.
  EXPECT_EQ(header->hash, Utility::GetCRC32Hash(*ReadFile(package)));
  EXPECT_EQ(header->length, std::ssize(*ReadFile(package)));
  std::vector<std::string> names;
  for (const FileInfo& file : header->files) names.push_back(file.name);
  EXPECT_THAT(names, ElementsAre("/empty.txt", "/main/1.txt"));

  // Longer than the packed text, so a leftover tail would show if the old file were not replaced
  // whole.
  ReplaceFile(out / "main/1.txt", "an older and longer text");
  ASSERT_EQ(Unpack(), "");
  EXPECT_EQ(ReadFile(out / "main/1.txt"), "level one");
  EXPECT_EQ(ReadFile(out / "empty.txt"), "");
  // One report at the start and one after each file: 0, 1/2 and 2/2.
  EXPECT_THAT(progress, ElementsAre(0, .5f, 1));
  EXPECT_EQ(header->length, 0);
}

TEST_F(LevelPackage, LeadingSlashesAreDropped) {
  // Both names lead to a.txt, and the later entry wins.
  ReplaceFile(package, PackageBytes({{"a.txt", "first"}, {"//a.txt", "second"}}));
  ASSERT_EQ(Unpack(), "");
  EXPECT_EQ(ReadFile(out / "a.txt"), "second");
}

TEST_F(LevelPackage, ADamagedOrEscapingPackageWritesNothing) {
  EXPECT_EQ(Unpack(), "文件" + package.string() + "不存在。");

  const std::string good = PackageBytes({{"a.txt", "aaa"}, {"b.txt", "bbb"}});
  const std::string negative = FileCombineHeader{.files = {{"a.txt", "", -1}}}.Serialize();
  // The first eight bytes give the header's length, little-endian. Seven ff and a 7f make the
  // largest signed number, to which nothing can be added without overflow, and eight ff make -1.
  std::vector<std::string> packages = {"", good.substr(0, good.size() - 1),
                                       std::string(7, '\xff') + '\x7f' + good.substr(8),
                                       std::string(8, '\xff') + good.substr(8)};
  AppendLittleEndian(packages.emplace_back(), std::ssize(negative), 8);
  packages.back() += negative;
  // Each name follows a good a.txt, so all names have to be checked before the first file is
  // written. They climb out of the folder by either slash, start at a drive, or name no file.
  for (const char* name : {"../x", "main/../../x", "..\\x", "C:/x", "", "main/"})
    packages.push_back(PackageBytes({{"a.txt", "aaa"}, {name, "x"}}));

  for (const std::string& bytes : packages) {
    ReplaceFile(package, bytes);
    EXPECT_THAT(Unpack(), HasSubstr("The package"));
    EXPECT_FALSE(std::filesystem::exists(folder / "deep"));
  }
}

}  // namespace

namespace {

// The files in every package that the runtime's serialiser wrote, each in one of its styles. Byte k of a file with
// seed s is (s * 7 + k) % 251. The hashes are as that writer gave them: the second file's is the first one's object,
// so that it is written once and referred to; a null stays unset, and the fifth is set to an empty text.
struct Packed {
  std::string name;
  int seed;
  int length;
  std::string hash;
};
const Packed kPacked[] = {
    {"main/1.txt", 1, 40, "2c5528db"},
    {"main/copy of 1.txt", 1, 40, "2c5528db"},
    {"/main/2.txt", 2, 300, "51eda9b8"},
    {"main/关卡3.txt", 3, 17, ""},
    {"empty.txt", 4, 0, ""},
    {"big/70000.bin", 5, 70000, "1e511bc7"},
    {"ünïcødé/ファイル.txt", 6, 200, "b740afca"},
    {"a/b/c/deep.json", 8, 129, ""},
    {"LevelManifest.json", 9, 5, "22855a2d"},
};

std::string Contents(int seed, int length) {
  std::string bytes(length, '\0');
  for (int k = 0; k < length; ++k) bytes[k] = char((seed * 7 + k) % 251);
  return bytes;
}

class SerialisedPackage : public LevelPackage, public testing::WithParamInterface<const char*> {
 protected:
  std::string Fixture() const {
    return ReadFile(std::filesystem::path(PACKAGE_FIXTURES) / (std::string(GetParam()) + ".levels")).value_or("");
  }
};

TEST_P(SerialisedPackage, UnpacksEveryFileAsItWasWritten) {
  ReplaceFile(package, Fixture());
  ASSERT_EQ(Unpack(), "");
  ASSERT_TRUE(header);
  EXPECT_EQ(header->length, 0);
  EXPECT_EQ(header->hash, "");
  ASSERT_EQ(header->files.size(), std::size(kPacked));
  for (size_t i = 0; i < std::size(kPacked); ++i) {
    const Packed& file = kPacked[i];
    EXPECT_EQ(header->files[i], (FileInfo{file.name, file.hash, file.length})) << i;
    const std::string contents = Contents(file.seed, file.length);
    // relative_path takes off a leading slash, as unpacking does: /main/2.txt lands in
    // out/main/2.txt. Joined as it stands, an absolute path would replace out altogether.
    EXPECT_EQ(ReadFile(out / std::filesystem::path(file.name).relative_path()), contents) << file.name;
    if (!file.hash.empty()) {
      EXPECT_EQ(Utility::GetCRC32Hash(contents), file.hash) << file.name;
    }
  }
  EXPECT_EQ(progress.size(), std::size(kPacked) + 1);
}

TEST_P(SerialisedPackage, CutAnywhereIsRefusedAndWritesNothing) {
  const std::string bytes = Fixture();
  const auto headerEnd = 8 + ReadLittleEndian(std::string_view(bytes).substr(0, 8));
  // The cuts leave nothing, part of the eight-byte length, half of the header, all but its last
  // byte, and all but the last byte of the package.
  for (const size_t length : {size_t(0), size_t(5), size_t(headerEnd / 2), size_t(headerEnd - 1), bytes.size() - 1}) {
    ReplaceFile(package, bytes.substr(0, length));
    EXPECT_THAT(Unpack(), HasSubstr("The package")) << length;
    EXPECT_FALSE(std::filesystem::exists(folder / "deep")) << length;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryStyle, SerialisedPackage,
                         testing::Values("types-always-simple", "types-always-full", "types-when-needed-simple",
                                         "types-when-needed-full", "xsd-string-simple", "xsd-string-full",
                                         "types-always-xsd-string-simple", "types-always-xsd-string-full",
                                         "boxed-lengths-types-always", "boxed-lengths-types-when-needed"),
                         [](const auto& info) {
                           // GoogleTest takes no hyphens in test names, so types-always-full
                           // becomes typesalwaysfull; the styles must still differ without them.
                           std::string name = info.param;
                           std::erase(name, '-');
                           return name;
                         });

}  // namespace
