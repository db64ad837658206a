/*
 * Tests the record file format and the atomic writer beneath it. writeRecordFile writes number,
 * quoted text and empty fields as comma-separated lines ending in CR LF, in Shift_JIS unless a
 * character will not fit, then in UTF-8 behind a byte-order mark. readRecordFile accepts either
 * encoding with CR LF, LF or CR alone, and tells a missing file apart from one it could not read.
 * writeFileAtomically replaces a file through a temporary name, follows links, keeps permissions
 * and refuses files the caller could not write; removeStaleTemporaryFiles clears temporaries of
 * dead processes.
 */
#include "common/atomic_file.h"
#include "common/record_file.h"
#include "common/text_encoding.h"
#include "support/as_nobody.h"
#include "support/temp_folder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vizadivu {
namespace {

std::string bytesOf(const std::filesystem::path& path) {
    // The optional is dereferenced without a check, so this helper is only for files the test
    // knows are readable.
    return *readWholeFile(path).bytes;
}

TEST(RecordFile, WritesNumbersTextsAndEmptyFieldsWithCrLf) {
    TempFolder folder;
    const auto path = folder.path() / "DIZOD.DAT";
    ASSERT_TRUE(
        writeRecordFile(path, {{Field::number(120), Field::number(120), Field::number(0),
                                Field::empty(), Field::empty(), Field::empty(), Field::empty()}}));
    // A number is written in its short plain form, an empty field leaves nothing between commas,
    // and CR LF ends every record.
    EXPECT_EQ(bytesOf(path), "120,120,0,,,,\r\n");

    ASSERT_TRUE(writeRecordFile(path, {{Field::text("A: 1+1")},
                                       {Field::number(0.5), Field::number(-1230.25)},
                                       {Field::number(1e-7), Field::number(123456789012.5)}}));
    // Writing the path again replaces the whole file. Very small values take exponent form
    // (1e-07), while 123456789012.5 keeps all its digits.
    EXPECT_EQ(bytesOf(path), "\"A: 1+1\"\r\n0.5,-1230.25\r\n1e-07,123456789012.5\r\n");
}

TEST(RecordFile, ReadsFieldsBackAsWritten) {
    TempFolder folder;
    const auto path = folder.path() / "x.DAT";
    {
        std::ofstream out(path, std::ios::binary);
        // The bytes mix blanks around numbers, a quoted comma, two trailing empty fields, a quote
        // left open until the line ends, a bare LF and a line of one comma.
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
    // asNumber returns an empty optional for a quoted field.
    EXPECT_FALSE(first[3].asNumber());
    EXPECT_TRUE(first[4].isEmpty());
    EXPECT_TRUE(first[5].isEmpty());
    EXPECT_EQ(contents.records[1][0].text(), "unterminated");
    EXPECT_EQ(contents.records[2][0].asNumber(), 7);
    // One comma separates two empty fields, so the line gives a record of size 2.
    EXPECT_EQ(contents.records[3].size(), 2u);
}

TEST(RecordFile, NumbersAreStrict) {
    // asNumber wants the whole field numeric, unlike readLeadingNumber, yet accepts an exponent, a
    // plus sign and a bare point.
    EXPECT_FALSE(Field::raw("12abc").asNumber());
    EXPECT_FALSE(Field::raw("").asNumber());
    EXPECT_FALSE(Field::empty().asNumber());
    EXPECT_EQ(Field::raw("-2.5e3").asNumber(), -2500);
    EXPECT_EQ(Field::raw("+3").asNumber(), 3);
    EXPECT_EQ(Field::raw(".5").asNumber(), 0.5);
}

TEST(RecordFile, ASettingFileHoldsOneNumberAndNothingElse) {
    // onlyNumber gives a value only for exactly one record holding exactly one unquoted numeric
    // field; a quoted "8" is text and is refused.
    EXPECT_EQ(onlyNumber({{Field::raw("8")}}), 8);
    EXPECT_FALSE(onlyNumber({}));
    EXPECT_FALSE(onlyNumber({{Field::raw("8"), Field::raw("1")}}));
    EXPECT_FALSE(onlyNumber({{Field::raw("8")}, {Field::raw("1")}}));
    EXPECT_FALSE(onlyNumber({{Field::text("8")}}));
}

TEST(RecordFile, MissingIsToldApartFromFailure) {
    TempFolder folder;
    EXPECT_EQ(readRecordFile(folder.path() / "none.DAT").status, ReadStatus::Missing);
    // A folder where the file should be is Failed, not Missing, so callers do not treat it as
    // absent and write over it.
    EXPECT_EQ(readRecordFile(folder.path()).status, ReadStatus::Failed);
    // A FIFO in a file's place would block an open that waits for a writer.
    const auto fifo = folder.path() / "DATT.DAT";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(readRecordFile(fifo).status, ReadStatus::Failed);
    // A device with no end of data is refused as Failed, and the test returning shows the read did
    // stop.
    EXPECT_EQ(readRecordFile("/dev/zero").status, ReadStatus::Failed);
}

TEST(RecordFile, JapaneseTextIsShiftJisOnDiskAndReadsBackUnchanged) {
    TempFolder folder;
    const auto path = folder.path() / "ONGENDATA.DAT";
    const std::string name = "時間ですよ";
    const std::string file = "/tmp/ﾍﾞﾙ.WAV";
    ASSERT_TRUE(writeRecordFile(path, {{Field::number(3), Field::text(name), Field::text(file)}}));
    const std::string bytes = bytesOf(path);
    // Text fields are always quoted. The half-width kana in the path fit Shift_JIS as well, so the
    // file carries no UTF-8 mark.
    EXPECT_EQ(bytes, "3,\"" + utf8ToShiftJis(name) + "\",\"" + utf8ToShiftJis(file) + "\"\r\n");
    // `3,"` takes three bytes, so bytes 3 and 4 are the first encoded character of the name.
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
    // A UTF-8 file without a mark is recognised as well.
    EXPECT_EQ(readRecordFile(path).records[0][0].text(), "鐘");
}

// What other editors leave: the same two records in every encoding and line end the
// reader accepts.
struct EditorForm {
    // Becomes the test's parameter name, so it must be letters, digits and underscores only, as
    // googletest requires.
    const char* name;
    std::string bytes;
};

class RecordFileForms : public testing::TestWithParam<EditorForm> {};

TEST_P(RecordFileForms, ReadAsTheSameRecords) {
    TempFolder folder;
    const auto path = folder.path() / "ONGENDATA.DAT";
    // Binary mode keeps every CR exactly as the form gives it.
    std::ofstream(path, std::ios::binary) << GetParam().bytes;
    const RecordFileContents contents = readRecordFile(path);
    ASSERT_EQ(contents.status, ReadStatus::Ok);
    ASSERT_EQ(contents.records.size(), 2u);
    // Whatever the encoding on disk, the text comes back as the same UTF-8.
    EXPECT_EQ(contents.records[0][1].text(), "鐘");
    EXPECT_EQ(contents.records[1][0].asNumber(), 2);
    EXPECT_EQ(contents.records[1][2].text(), "b.WAV");
}

INSTANTIATE_TEST_SUITE_P(
    Editors, RecordFileForms,
    testing::Values(EditorForm{"ShiftJisCrLf", "1,\"\x8f\xe0\",\"\"\r\n2,\"x\",\"b.WAV\"\r\n"},
                    EditorForm{"Utf8Lf", "1,\"鐘\",\"\"\n2,\"x\",\"b.WAV\"\n"},
                    EditorForm{"Utf8WithMarkCrLf", "\xEF\xBB\xBF"
                                                   "1,\"鐘\",\"\"\r\n2,\"x\",\"b.WAV\"\r\n"},
                    EditorForm{"Utf8WithMarkCrOnly", "\xEF\xBB\xBF"
                                                     "1,\"鐘\",\"\"\r2,\"x\",\"b.WAV\"\r"},
                    EditorForm{"ShiftJisCrOnlyNoLastEnd",
                               "1,\"\x8f\xe0\",\"\"\r2,\"x\",\"b.WAV\""}),
    [](const testing::TestParamInfo<EditorForm>& info) { return info.param.name; });

TEST(RecordFile, BytesThatAreNoTextFailToRead) {
    TempFolder folder;
    const auto path = folder.path() / "ONGENDATA.DAT";
    // Each input holds one flaw: an undecodable byte, an embedded NUL, an escape control, bytes
    // after a UTF-8 mark that the reader rejects, a tab inside quotes, and a tab between numbers
    // in an unquoted field.
    for (const std::string& bytes :
         {std::string("1,\"a\xff\",\"\"\r\n"), std::string("1,\"a\0b\",\"\"\r\n", 12),
          std::string("1,\"a\x1b\",\"\"\r\n"),
          std::string("\xEF\xBB\xBF"
                      "1,\"\x8f\xe2\"\r\n"),
          std::string("1,\"a\tb\"\r\n"), std::string("1, 2\t3 ,\"\"\r\n")}) {
        // Each opening truncates the file, so only the current flawed bytes are read.
        std::ofstream(path, std::ios::binary) << bytes;
        EXPECT_EQ(readRecordFile(path).status, ReadStatus::Failed) << testing::PrintToString(bytes);
    }
}

TEST(RecordFile, TabsAroundFieldsAreBlanks) {
    TempFolder folder;
    const auto path = folder.path() / "TONESPAN.DAT";
    // Tabs outside a field are trimmed like spaces, while a tab inside a field, in the test above,
    // fails the read.
    std::ofstream(path, std::ios::binary) << "\t60\t,\t\"a\"\t,30\r\n";
    const RecordFileContents contents = readRecordFile(path);
    ASSERT_EQ(contents.status, ReadStatus::Ok);
    EXPECT_EQ(contents.records[0][0].asNumber(), 60);
    EXPECT_EQ(contents.records[0][1].text(), "a");
}

TEST(RecordFile, WriterRefusesFieldsThatWouldNotReadBack) {
    TempFolder folder;
    const auto path = folder.path() / "DATT.DAT";
    // The first good write is what the refused writes below must leave in place.
    ASSERT_TRUE(writeRecordFile(path, {{Field::text("A: 1+1")}}));
    for (const Field& field :
         {Field::text("5+5\n9"), Field::text("AB\rCD"), Field::text("a\"b"),
          Field::text("tab\there"), Field::text(std::string("nul\0", 4)),
          Field::text("bad \xa0 byte"), Field::raw("1,2"), Field::raw("\"x")}) {
        // Each bad field follows a good record, so the whole write has to be refused before
        // anything reaches the file.
        EXPECT_FALSE(writeRecordFile(path, {{Field::number(1)}, {field}}))
            << testing::PrintToString(field.written());
    }
    EXPECT_EQ(bytesOf(path), "\"A: 1+1\"\r\n");
}

TEST(RecordFile, TextShiftJisCannotHoldIsWrittenAsUtf8WithAMark) {
    TempFolder folder;
    const auto path = folder.path() / "ONGENDATA.DAT";
    // One character Shift_JIS cannot hold, the accented letter, moves the whole file to UTF-8,
    // including the kanji it could have held.
    ASSERT_TRUE(writeRecordFile(
        path, {{Field::number(1), Field::text("鐘"), Field::text("/home/José/鐘.WAV")}}));
    EXPECT_EQ(bytesOf(path), "\xEF\xBB\xBF"
                             "1,\"鐘\",\"/home/José/鐘.WAV\"\r\n");
    EXPECT_EQ(readRecordFile(path).records[0][2].text(), "/home/José/鐘.WAV");
}

TEST(AtomicFile, FailedWriteLeavesTheOldFileWhole) {
    TempFolder folder;
    const auto path = folder.path() / "DATT.DAT";
    // The old contents must survive the failed write below.
    ASSERT_TRUE(writeFileAtomically(path, "old contents\r\n"));

    // A write that hits the file size limit half way must not touch the target.
    const pid_t child = fork();
    if (child == 0) {
        // Exceeding RLIMIT_FSIZE raises SIGXFSZ, which by default ends the process; with it
        // ignored the write fails and can report failure.
        ignoreFileSizeLimitSignal();
        // Soft and hard limits of 8 bytes make the 1000-byte write fail part way.
        rlimit limit{8, 8};
        setrlimit(RLIMIT_FSIZE, &limit);
        // The child exits 0 when the write reports failure, so the parent checks for 0.
        _exit(writeFileAtomically(path, std::string(1000, 'x')) ? 1 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the limited write should report failure";
    EXPECT_EQ(bytesOf(path), "old contents\r\n");
    // One entry, the target itself, means the temporary was removed after the failure.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()),
                            std::filesystem::directory_iterator()),
              1)
        << "no temporary file is left behind";
}

TEST(AtomicFile, ASymbolicLinkStaysALinkAndItsTargetIsReplaced) {
    TempFolder folder;
    std::filesystem::create_directory(folder.path() / "real");
    const auto target = folder.path() / "real" / "DATT.DAT";
    ASSERT_TRUE(writeFileAtomically(target, "old"));
    const auto link = folder.path() / "DATT.DAT";
    // A relative link target resolves from the link's folder, so it points into "real".
    std::filesystem::create_symlink("real/DATT.DAT", link);

    ASSERT_TRUE(writeFileAtomically(link, "new"));
    // The link itself survives; the count of one shows no temporary is left next to the target.
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(bytesOf(target), "new");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path() / "real"),
                            std::filesystem::directory_iterator()),
              1);

    // A link to a file not yet made creates it where the link points.
    std::filesystem::create_symlink("real/TAPE.DAT", folder.path() / "TAPE.DAT");
    ASSERT_TRUE(writeFileAtomically(folder.path() / "TAPE.DAT", "tape"));
    EXPECT_EQ(bytesOf(folder.path() / "real" / "TAPE.DAT"), "tape");
}

TEST(AtomicFile, ReplacedFilesKeepTheirPermissionsAndNewOnesFollowTheUmask) {
    TempFolder folder;
    const auto path = folder.path() / "DATT.DAT";
    // A umask of 027 turns the usual 0666 of a new file into 0640.
    const mode_t previous = umask(027);
    ASSERT_TRUE(writeFileAtomically(path, "new"));
    const auto permissions = [&] {
        return std::filesystem::status(path).permissions() & std::filesystem::perms::all;
    };
    EXPECT_EQ(permissions(), std::filesystem::perms(0640));
    std::filesystem::permissions(path, std::filesystem::perms(0600));
    // A replaced file keeps its own 0600 instead of taking the umask again.
    ASSERT_TRUE(writeFileAtomically(path, "again"));
    EXPECT_EQ(permissions(), std::filesystem::perms(0600));
    umask(previous);
}

TEST(AtomicFile, StartUpRemovesOnlyLeftoversOfKilledSaves) {
    TempFolder folder;
    // The child is reaped before its pid is used, so it names a process that has ended.
    const pid_t gone = fork();
    if (gone == 0) {
        _exit(0);
    }
    waitpid(gone, nullptr, 0);
    const std::string alive = std::to_string(getpid());
    // Kept: the live test process's pid, another suffix form, a non-numeric owner and a name with
    // nothing before the marker. Only the leftover with the ended child's pid must go.
    const std::vector<std::string> kept = {"DATT.DAT", "DATT.DAT.vizadivu-tmp-" + alive + "-7",
                                           "DATT.DAT.tmp123", "notes.vizadivu-tmp-x-1",
                                           ".vizadivu-tmp-1-1"};
    const std::string leftover = "DATT.DAT.vizadivu-tmp-" + std::to_string(gone) + "-42";
    for (const std::string& name : kept) {
        ASSERT_TRUE(writeFileAtomically(folder.path() / name, "x"));
    }
    ASSERT_TRUE(writeFileAtomically(folder.path() / leftover, "half"));

    removeStaleTemporaryFiles(folder.path());
    EXPECT_FALSE(std::filesystem::exists(folder.path() / leftover));
    for (const std::string& name : kept) {
        EXPECT_TRUE(std::filesystem::exists(folder.path() / name)) << name;
    }
}

// A rename needs only the folder's permission; the file's own mode and owner decide too.
TEST(AtomicFile, AReadOnlyFileOrAnotherUsersFileIsNotReplaced) {
    TempFolder folder;
    const auto path = folder.path() / "TONESPAN.DAT";
    ASSERT_TRUE(writeFileAtomically(path, "60,30,0,0\r\n"));
    // Read-only file in a writable folder: the rename would succeed, so the writer has to check
    // the file's mode itself.
    std::filesystem::permissions(path, std::filesystem::perms(0444));
    EXPECT_FALSE(writeFileAtomically(path, "10,30,0,0\r\n"));
    const auto link = folder.path() / "link.DAT";
    std::filesystem::create_symlink(path, link);
    // The same refusal applies through a link to the read-only file.
    EXPECT_FALSE(writeFileAtomically(link, "10,30,0,0\r\n"));
    EXPECT_EQ(bytesOf(path), "60,30,0,0\r\n");

    std::filesystem::permissions(path, std::filesystem::perms(0644));
    ASSERT_TRUE(writeFileAtomically(path, "10,30,0,0\r\n"));
    // Acting as another user only works from root, so this part runs only when the test is root.
    if (geteuid() == 0) {
        // Root's file, writable by all, in a folder all may write: nobody may not replace it.
        std::filesystem::permissions(path, std::filesystem::perms(0666));
        std::filesystem::permissions(folder.path(), std::filesystem::perms(0777));
        EXPECT_TRUE(holdsAsNobody([&] { return !writeFileAtomically(path, "x"); }));
        EXPECT_EQ(bytesOf(path), "10,30,0,0\r\n");
        // Two entries, the file and the link, so the refused attempt left no temporary behind.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()),
                                std::filesystem::directory_iterator()),
                  2)
            << "no temporary file is left behind";
    }
}

TEST(AtomicFile, UnwritableFolderFails) {
    // A folder that does not exist makes the write fail.
    EXPECT_FALSE(writeFileAtomically("/nonexistent-folder/x.DAT", "x"));
}

} // namespace
} // namespace vizadivu
