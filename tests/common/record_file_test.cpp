#include "common/atomic_file.h"
#include "common/record_file.h"
#include "common/text_encoding.h"
#include "support/temp_folder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vizadivu {
namespace {

std::string bytesOf(const std::filesystem::path& path) {
    return *readWholeFile(path).bytes;
}

TEST(RecordFile, WritesNumbersTextsAndEmptyFieldsWithCrLf) {
    TempFolder folder;
    const auto path = folder.path() / "DIZOD.DAT";
    ASSERT_TRUE(
        writeRecordFile(path, {{Field::number(120), Field::number(120), Field::number(0),
                                Field::empty(), Field::empty(), Field::empty(), Field::empty()}}));
    EXPECT_EQ(bytesOf(path), "120,120,0,,,,\r\n");

    ASSERT_TRUE(writeRecordFile(path, {{Field::text("A: 1+1")},
                                       {Field::number(0.5), Field::number(-1230.25)},
                                       {Field::number(1e-7), Field::number(123456789012.5)}}));
    EXPECT_EQ(bytesOf(path), "\"A: 1+1\"\r\n0.5,-1230.25\r\n1e-07,123456789012.5\r\n");
}

TEST(RecordFile, ReadsFieldsBackAsWritten) {
    TempFolder folder;
    const auto path = folder.path() / "x.DAT";
    {
        std::ofstream out(path, std::ios::binary);
        out << " 120 , 340,1,\"a, b\",,\r\n\"unterminated\r\n7\n,\r\n";
    }
    const RecordFileContents contents = readRecordFile(path);
    ASSERT_EQ(contents.status, ReadStatus::Ok);
    ASSERT_EQ(contents.records.size(), 4u);
    const Record& first = contents.records[0];
    ASSERT_EQ(first.size(), 6u);
    EXPECT_EQ(first[0].asNumber(), 120);
    EXPECT_EQ(first[1].asNumber(), 340);
    EXPECT_EQ(first[2].asNumber(), 1);
    EXPECT_TRUE(first[3].isQuoted());
    EXPECT_EQ(first[3].text(), "a, b");
    EXPECT_FALSE(first[3].asNumber());
    EXPECT_TRUE(first[4].isEmpty());
    EXPECT_TRUE(first[5].isEmpty());
    EXPECT_EQ(contents.records[1][0].text(), "unterminated");
    EXPECT_EQ(contents.records[2][0].asNumber(), 7);
    EXPECT_EQ(contents.records[3].size(), 2u);
}

TEST(RecordFile, NumbersAreStrict) {
    EXPECT_FALSE(Field::raw("12abc").asNumber());
    EXPECT_FALSE(Field::raw("").asNumber());
    EXPECT_FALSE(Field::empty().asNumber());
    EXPECT_EQ(Field::raw("-2.5e3").asNumber(), -2500);
    EXPECT_EQ(Field::raw("+3").asNumber(), 3);
    EXPECT_EQ(Field::raw(".5").asNumber(), 0.5);
}

TEST(RecordFile, MissingIsToldApartFromFailure) {
    TempFolder folder;
    EXPECT_EQ(readRecordFile(folder.path() / "none.DAT").status, ReadStatus::Missing);
    EXPECT_EQ(readRecordFile(folder.path()).status, ReadStatus::Failed);
}

TEST(RecordFile, JapaneseTextIsShiftJisOnDiskAndReadsBackUnchanged) {
    TempFolder folder;
    const auto path = folder.path() / "ONGENDATA.DAT";
    const std::string name = "時間ですよ";
    const std::string file = "/tmp/ﾍﾞﾙ.WAV";
    ASSERT_TRUE(writeRecordFile(path, {{Field::number(3), Field::text(name), Field::text(file)}}));
    const std::string bytes = bytesOf(path);
    EXPECT_EQ(bytes, "3,\"" + utf8ToShiftJis(name) + "\",\"" + utf8ToShiftJis(file) + "\"\r\n");
    EXPECT_EQ(bytes.substr(3, 2), "\x8e\x9e"); // 時 in Shift_JIS
    const RecordFileContents contents = readRecordFile(path);
    ASSERT_EQ(contents.status, ReadStatus::Ok);
    EXPECT_EQ(contents.records[0][1].text(), name);
    EXPECT_EQ(contents.records[0][2].text(), file);
}

TEST(RecordFile, Utf8FilesAreReadToo) {
    TempFolder folder;
    const auto path = folder.path() / "u.DAT";
    std::ofstream(path, std::ios::binary) << "\"鐘\",1\r\n";
    EXPECT_EQ(readRecordFile(path).records[0][0].text(), "鐘");
}

TEST(AtomicFile, FailedWriteLeavesTheOldFileWhole) {
    TempFolder folder;
    const auto path = folder.path() / "DATT.DAT";
    ASSERT_TRUE(writeFileAtomically(path, "old contents\r\n"));

    // A write that hits the file size limit half way must not touch the target.
    const pid_t child = fork();
    if (child == 0) {
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit{8, 8};
        setrlimit(RLIMIT_FSIZE, &limit);
        _exit(writeFileAtomically(path, std::string(1000, 'x')) ? 1 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the limited write should report failure";
    EXPECT_EQ(bytesOf(path), "old contents\r\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()),
                            std::filesystem::directory_iterator()),
              1)
        << "no temporary file is left behind";
}

TEST(AtomicFile, UnwritableFolderFails) {
    EXPECT_FALSE(writeFileAtomically("/nonexistent-folder/x.DAT", "x"));
}

} // namespace
} // namespace vizadivu
