/*
 * Checks the console's record-file helpers: writeRecordFile stores a byte buffer under a path and
 * readRecordFile fills a caller buffer of fixed size from it, and both report an errno value
 * through an int out-parameter. The fixture gives each test a fresh temporary directory and
 * removes it afterwards, so paths never collide between tests. The write tests expect the target
 * to be replaced through a sibling file with a .tmp suffix, and that file must be gone afterwards
 * whether the write succeeded or failed.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "console/console.h"

namespace fs = std::filesystem;

namespace {

class RecordFile : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "zt_record_XXXXXX").string();
        // mkdtemp rewrites the XXXXXX in place, so the directory name is read back from pattern
        // only after it succeeds; a null result stops the test before dir is used.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string path(const char* name) const { return (dir / name).string(); }
    static std::string contents(const std::string& p) {
        std::ifstream in(p, std::ios::binary);
        // Reads the whole file in binary mode; a missing file gives an empty string.
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static void put(const std::string& p, const std::string& bytes) {
        // The temporary stream is flushed and closed at the end of the statement, so the bytes are
        // on disk before the next line reads them.
        std::ofstream(p, std::ios::binary) << bytes;
    }

    fs::path dir;
};

std::vector<unsigned char> pattern(std::size_t n, unsigned char seed) {
    std::vector<unsigned char> v(n);
    // Seed plus k times 7, wrapped to a byte: seed 1 gives 1, 8, 15, ... and seed 2 gives 2, 9,
    // 16, ..., so the two buffers differ at every position and an overwrite can be seen.
    for (std::size_t k = 0; k < n; ++k) v[k] = static_cast<unsigned char>(seed + k * 7);
    return v;
}

}  // namespace

TEST_F(RecordFile, RoundTripAndOverwrite) {
    auto first = pattern(100000, 1), second = pattern(100000, 2);
    int error = -1;
    ASSERT_TRUE(writeRecordFile(path("save1"), first.data(), first.size(), error));
    EXPECT_EQ(error, 0);
    ASSERT_TRUE(writeRecordFile(path("save1"), second.data(), second.size(), error));
    std::vector<unsigned char> back(second.size());
    ASSERT_TRUE(readRecordFile(path("save1"), back.data(), back.size(), error));
    EXPECT_EQ(error, 0);
    EXPECT_EQ(back, second);
    EXPECT_FALSE(fs::exists(path("save1.tmp")));
}

TEST_F(RecordFile, AFailedWriteLeavesTheOldFileAndNoTemporaryFile) {
    put(path("save2"), "old record");
    auto record = pattern(64, 3);
    int error = 0;

    // The temporary file cannot be created.
    fs::create_directory(path("save2.tmp"));
    // A directory already sitting at the .tmp path makes creating the temporary file fail with
    // EISDIR, and the old target must keep its contents.
    EXPECT_FALSE(writeRecordFile(path("save2"), record.data(), record.size(), error));
    EXPECT_EQ(error, EISDIR);
    EXPECT_EQ(contents(path("save2")), "old record");
    fs::remove(path("save2.tmp"));

    // The temporary file is complete but cannot replace the target (a directory).
    fs::create_directory(path("slot"));
    put(path("slot") + "/keep", "x");
    error = 0;
    // Here the temporary file can be written, but it cannot replace a non-empty directory; only a
    // nonzero error is checked, and the leftover .tmp must still be removed.
    EXPECT_FALSE(writeRecordFile(path("slot"), record.data(), record.size(), error));
    EXPECT_NE(error, 0);
    EXPECT_TRUE(fs::is_directory(path("slot")));
    EXPECT_FALSE(fs::exists(path("slot.tmp")));

    // A directory that does not exist.
    error = 0;
    EXPECT_FALSE(writeRecordFile(path("missing/save"), record.data(), record.size(), error));
    EXPECT_EQ(error, ENOENT);
}

TEST_F(RecordFile, OnlyAFileOfExactlyTheRecordSizeIsRead) {
    std::vector<unsigned char> record(16, 0xAA);
    int error = -1;

    put(path("short"), std::string(15, 'x'));
    // A size mismatch fails with error 0, which separates a file that exists but is no record from
    // a missing one, reported as ENOENT.
    EXPECT_FALSE(readRecordFile(path("short"), record.data(), record.size(), error));
    EXPECT_EQ(error, 0);

    put(path("long"), std::string(17, 'x'));
    EXPECT_FALSE(readRecordFile(path("long"), record.data(), record.size(), error));
    EXPECT_EQ(error, 0);

    EXPECT_FALSE(readRecordFile(path("absent"), record.data(), record.size(), error));
    EXPECT_EQ(error, ENOENT);

    fs::create_directory(path("dir"));
    error = -1;
    // For a directory only the failure is checked, not the error code.
    EXPECT_FALSE(readRecordFile(path("dir"), record.data(), record.size(), error));

    EXPECT_EQ(record, std::vector<unsigned char>(16, 0xAA));  // untouched by every failure

    put(path("exact"), std::string(16, 'y'));
    EXPECT_TRUE(readRecordFile(path("exact"), record.data(), record.size(), error));
    EXPECT_EQ(record, std::vector<unsigned char>(16, 'y'));
}
