/*
 * Exercises the file helpers against real files in a temporary folder: digests, pattern search,
 * copying and moving, two record formats, a rotating log and a background saver. The record tests
 * write through a recorder and read the file back, checking byte layout, positions and rejected
 * ranges. The background saver reports through a callback, so its test keeps stepping until the
 * callback has run before it looks at the disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/files/AsyncFileSaver.h"
#include "core/files/ByteFileRecorder.h"
#include "core/files/IntegerFileRecorder.h"
#include "core/files/LogWriter.h"
#include "core/files/MyFileUtils.h"
#include "tests/fixtures/LogCapture.h"
#include "tests/fixtures/NetFixture.h"

namespace bubble {
namespace {

using Bytes = ByteFileRecorder::Bytes;

class FileServicesTest : public test::NetFixture {
 protected:
  std::string Path(const std::string& relative) const { return (folder / relative).string(); }
};

TEST_F(FileServicesTest, FileDigestIsLowerCaseHex) {
  WriteFile(folder / "abc.txt", "abc");
  EXPECT_EQ(MyFileUtils::GetFileMD5(Path("abc.txt")), "900150983cd24fb0d6963f7d28e17f72");
  WriteFile(folder / "empty.txt", "");
  // An empty file is valid input and has a digest of its own; only a missing file raises.
  EXPECT_EQ(MyFileUtils::GetFileMD5(Path("empty.txt")), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_THROW(MyFileUtils::GetFileMD5(Path("absent.txt")), std::runtime_error);
}

TEST_F(FileServicesTest, PatternsAndSearch) {
  EXPECT_EQ(MyFileUtils::RegexOfFileType("png"), MyFileUtils::RegexOfFileType(".png"));
  EXPECT_TRUE(MyFileUtils::IsMatch("a/b.png", MyFileUtils::RegexPng, std::nullopt));
  EXPECT_FALSE(MyFileUtils::IsMatch("a/b.jpg", MyFileUtils::RegexPng, std::nullopt));
  // The last argument is an exclusion pattern, and it wins over a match of the first pattern.
  EXPECT_FALSE(MyFileUtils::IsMatch("a/b.png", MyFileUtils::RegexAny, MyFileUtils::RegexJpgPng));
  // An empty path is accepted even though it does not end in .png.
  EXPECT_TRUE(MyFileUtils::IsMatch("", MyFileUtils::RegexPng, MyFileUtils::RegexNone));

  WriteFile(folder / "tree" / "b.png", "");
  WriteFile(folder / "tree" / "a.jpg", "");
  WriteFile(folder / "tree" / "deep" / "c.png", "");
  const std::string tree = Path("tree");
  // The last argument limits depth: 1 reaches the direct children, -1 has no limit, and 0 looks at
  // the starting path alone. Results are in name order, so a.jpg comes first although it was
  // created after b.png.
  EXPECT_EQ(MyFileUtils::FindFiles(tree, false, nullptr, MyFileUtils::RegexPng, std::nullopt, 1),
            (std::vector<std::string>{Path("tree/b.png")}));
  EXPECT_EQ(MyFileUtils::FindFiles(tree, false, nullptr, MyFileUtils::RegexJpgPng, std::nullopt, -1),
            (std::vector<std::string>{Path("tree/a.jpg"), Path("tree/b.png"), Path("tree/deep/c.png")}));
  EXPECT_EQ(MyFileUtils::FindFiles(tree, false, nullptr, MyFileUtils::RegexAny, std::nullopt, 0),
            (std::vector<std::string>{tree}));
  // With the second argument true, the matching folder is the whole result; nothing below it is
  // listed, even at unlimited depth.
  EXPECT_EQ(MyFileUtils::FindFiles(tree, true, nullptr, MyFileUtils::RegexAny, std::nullopt, -1),
            (std::vector<std::string>{tree}));
  // Results are added to a list passed in, and its earlier entries stay. The start may also be a
  // plain file.
  std::vector<std::string> found{"earlier"};
  MyFileUtils::FindFiles(Path("tree/a.jpg"), false, &found, MyFileUtils::RegexAny, std::nullopt, 0);
  EXPECT_EQ(found, (std::vector<std::string>{"earlier", Path("tree/a.jpg")}));
}

TEST_F(FileServicesTest, FoldersCopiesAndMoves) {
  EXPECT_TRUE(MyFileUtils::MakePath(Path("x/y/z")));
  EXPECT_TRUE(std::filesystem::is_directory(folder / "x/y/z"));
  WriteFile(folder / "src.txt", "one");
  WriteFile(folder / "dst.txt", "two");
  // Without the overwrite flag an existing target is refused and its content stays as it was.
  EXPECT_FALSE(MyFileUtils::CopyFileChecked(Path("src.txt"), Path("dst.txt"), false));
  EXPECT_EQ(ReadFile(folder / "dst.txt"), "two");
  EXPECT_TRUE(MyFileUtils::CopyFileChecked(Path("src.txt"), Path("dst.txt"), true));
  EXPECT_EQ(ReadFile(folder / "dst.txt"), "one");
  // The target is an existing folder, so the file is placed inside it under its own name.
  EXPECT_TRUE(MyFileUtils::CopyFileChecked(Path("src.txt"), Path("x"), false));
  EXPECT_EQ(ReadFile(folder / "x/src.txt"), "one");
  EXPECT_FALSE(MyFileUtils::CopyFileChecked(Path("src.txt"), Path("src.txt"), true));
  EXPECT_FALSE(MyFileUtils::CopyFileChecked(Path("absent.txt"), Path("dst.txt"), true));

  WriteFile(folder / "moved.txt", "three");
  // Unlike a copy without the flag, a move replaces an existing target. The second attempt below
  // fails because the source is gone.
  EXPECT_TRUE(MyFileUtils::MoveFileChecked(Path("moved.txt"), Path("dst.txt")));
  EXPECT_EQ(ReadFile(folder / "dst.txt"), "three");
  EXPECT_FALSE(std::filesystem::exists(folder / "moved.txt"));
  EXPECT_FALSE(MyFileUtils::MoveFileChecked(Path("moved.txt"), Path("dst.txt")));
}

TEST_F(FileServicesTest, ByteFieldCodecs) {
  // Filled with 0xff so that the zero bytes checked below must have been written by the codecs.
  Bytes buffer(12, 0xff);
  int index = 0;
  ByteFileRecorder::PutInt(buffer, index, 258);
  EXPECT_EQ(index, 4);
  // Integers are stored lowest byte first: 258 is 1 * 256 + 2, hence 2, 1, 0, 0.
  EXPECT_EQ(Bytes(buffer.begin(), buffer.begin() + 4), (Bytes{2, 1, 0, 0}));
  // Two characters in a field of four: the rest is padded with zeros, which reading strips again,
  // and the index moves by the full field width.
  ByteFileRecorder::PutString(buffer, index, "hi", 4);
  EXPECT_EQ(index, 8);
  EXPECT_EQ(Bytes(buffer.begin() + 4, buffer.begin() + 8), (Bytes{'h', 'i', 0, 0}));
  ByteFileRecorder::PutInt(buffer, index, -2);

  index = 0;
  EXPECT_EQ(ByteFileRecorder::GetInt(buffer, index), 258);
  EXPECT_EQ(ByteFileRecorder::GetString(buffer, index, 4), "hi");
  EXPECT_EQ(index, 8);
  EXPECT_EQ(ByteFileRecorder::GetInt(buffer, index), -2);

  index = 0;
  try {
    ByteFileRecorder::PutString(buffer, index, "héllo", 4);  // 5 characters, 6 bytes
    FAIL() << "a text longer than its field must raise";
  } catch (const std::length_error& e) {
    EXPECT_EQ(std::string(e.what()), "string is too long, str=héllo str.Length=5 convertBytes.Length=6 constLength=4");
  }
  // Only two of the twelve bytes remain from here, too few for a four-byte integer or a three-byte
  // field.
  index = 10;
  EXPECT_THROW(ByteFileRecorder::GetInt(buffer, index), std::out_of_range);
  EXPECT_THROW(ByteFileRecorder::PutString(buffer, index, "abc", 3), std::out_of_range);
}

TEST_F(FileServicesTest, ByteRecordFile) {
  ByteFileRecorder recorder(Path("records"), "bytes.dat");
  EXPECT_EQ(recorder.Read(), ByteFileRecorder::ZERO_INTEGERS);
  const Bytes hundred(100, 7);
  std::int64_t at = 0;
  recorder.Write(hundred, 0, 100, at);
  // A position of -1 means append, and the variable receives the place actually used. The two
  // numbers before it are a start and an exclusive end, so 1 and 3 pick the bytes 2 and 3, which
  // land at 100 and 101.
  at = -1;
  recorder.Write(Bytes{1, 2, 3}, 1, 3, at);
  EXPECT_EQ(at, 100);
  // A position inside the file overwrites in place, so the size stays 102.
  at = 2;
  recorder.Write(Bytes{9}, 0, 1, at);
  recorder.CloseFileStream();
  const Bytes read = recorder.Read();
  ASSERT_EQ(read.size(), 102u);
  EXPECT_EQ(read[2], 9);
  EXPECT_EQ(read[100], 2);
  EXPECT_EQ(read[101], 3);

  test::LogCapture log;
  recorder.Write(hundred, 50, 200, at);  // outside the data: logged, nothing written
  EXPECT_EQ(recorder.Read().size(), 102u);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
}

TEST_F(FileServicesTest, IntegerRecordFile) {
  EXPECT_THROW(IntegerFileRecorder(Path("ints"), 3), std::invalid_argument);
  IntegerFileRecorder recorder(Path("ints"), 2);
  recorder.SetFileName("values.dat");
  EXPECT_EQ(recorder.Read(), IntegerFileRecorder::ZERO_INTEGERS);
  recorder.Append({70000, 5});
  std::vector<int> many(40000);
  for (int i = 0; i < 40000; ++i) many[static_cast<std::size_t>(i)] = i;
  // Takes indexes 1 to 39999, which with the two values above makes 40001.
  recorder.Append(many, 1, 40000);  // more than one work buffer
  const auto read = recorder.Read();
  ASSERT_EQ(read.size(), 40001u);
  // Two-byte records keep the low 16 bits: 70000 - 65536 = 4464. They are read back unsigned,
  // since 39999 would otherwise come out negative.
  EXPECT_EQ(read[0], 4464);
  EXPECT_EQ(read[1], 5);
  EXPECT_EQ(read[2], 1);
  EXPECT_EQ(read.back(), 39999);

  IntegerFileRecorder wide(Path("ints"), 4);
  wide.SetFileName("signed.dat");
  // Four-byte records keep the sign, unlike the two-byte ones.
  wide.Append({-7});
  EXPECT_EQ(wide.Read(), std::vector<int>{-7});
  wide.ClearRecord();
  EXPECT_FALSE(std::filesystem::exists(folder / "ints/signed.dat"));
}

TEST_F(FileServicesTest, LogWriterKeepsTheNewestFiles) {
  const std::string logs = Path("RunLog");
  // Created in the order of their numbers, so file 1 is the oldest both by name and by time.
  for (int i = 1; i <= 6; ++i) WriteFile(folder / "RunLog" / ("Log_00000000000" + std::to_string(i) + ".txt"), "");
  {
    LogWriter writer(logs);
    writer.Write("first line");
    writer.Write("second line");
    // Read while the writer is still open: each line must already have reached the file.
    EXPECT_EQ(ReadFile(writer.logFileFullName()), "first line\nsecond line\n");
    writer.Destroy();
  }
  // Two clean-ups took the two oldest; the new file joined the four left.
  EXPECT_FALSE(std::filesystem::exists(folder / "RunLog/Log_000000000001.txt"));
  EXPECT_FALSE(std::filesystem::exists(folder / "RunLog/Log_000000000002.txt"));
  EXPECT_TRUE(std::filesystem::exists(folder / "RunLog/Log_000000000003.txt"));
  // Six old files less two removed, plus the new one.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(logs), std::filesystem::directory_iterator()), 5);

  LogWriter fresh(Path("NewLogs"));
  EXPECT_TRUE(std::filesystem::is_directory(folder / "NewLogs"));
  EXPECT_FALSE(fresh.logFileFullName().empty());
}

TEST_F(FileServicesTest, AsyncFileSaverWritesInTheBackground) {
  std::vector<std::string> saved;
  AsyncFileSaver::SaveFile(Path("out/new/file.bin"), {1, 2, 3}, [&](const std::string& p) { saved.push_back(p); });
  // The callback holds a reference to the local list, so the wait must end before the test
  // returns. The missing parent folders are created by the save.
  ASSERT_TRUE(StepUntil([&] { return !saved.empty(); }));
  EXPECT_EQ(saved[0], Path("out/new/file.bin"));
  EXPECT_EQ(ReadFile(folder / "out/new/file.bin"), std::string("\x01\x02\x03", 3));

  // A target that cannot be written: the failure is logged and reported by an empty path.
  test::LogCapture log;
  // A folder already sits at the target path, so no file can be written there; the failed save
  // must leave it in place.
  std::filesystem::create_directories(folder / "blocked");
  AsyncFileSaver::SaveFile(Path("blocked"), {4}, [&](const std::string& p) { saved.push_back(p); });
  ASSERT_TRUE(StepUntil([&] { return saved.size() == 2; }));
  EXPECT_EQ(saved[1], "");
  EXPECT_TRUE(std::filesystem::is_directory(folder / "blocked"));
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

}  // namespace
}  // namespace bubble
