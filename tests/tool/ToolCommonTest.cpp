// The files and line numbers both tools stand on.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/support/TemporaryFolder.h"
#include "tools/common/TextLines.h"
#include "tools/common/ToolFiles.h"

namespace fs = std::filesystem;

namespace {

TEST(TextLinesTest, EveryKindOfLineEndEndsOneLine)
{
    // line 1: "a" CR LF, line 2: "b" CR, line 3: "c" LF, line 4: empty LF,
    // line 5: "d" CR CR LF (a lone CR, then CR LF), line 7: "e"
    const std::string_view text = "a\r\nb\rc\n\nd\r\r\ne";
    const std::pair<std::size_t, int> cases[] = {
        {0, 1}, {1, 1}, {3, 2}, {4, 2}, {5, 3}, {7, 4}, {8, 5}, {9, 5}, {10, 6}, {12, 7}, {13, 7}, {99, 7},
    };
    for (const auto& [offset, line] : cases)
        EXPECT_EQ(LineOfOffset(text, offset), line) << "offset " << offset;
    EXPECT_EQ(LineOfOffset("x\r", 2), 2);  // a CR at the very end ends its line
}

TEST(TextLinesTest, ManyOffsetsInAnyOrderGetTheirOwnLines)
{
    std::string text;
    for (int line = 1; line <= 50; ++line)
        text += "line " + std::to_string(line) + (line % 3 == 0 ? "\r\n" : line % 3 == 1 ? "\n" : "\r");
    std::vector<std::size_t> offsets;
    for (const char* at :
         {"line 40", "line 3\r\n", "line 7\n", "line 7\n", "line 1\n", "line 50", "line 12", "line 2\r"})
        offsets.push_back(text.find(at));
    const std::vector<int> lines = LinesOfOffsets(text, offsets);
    ASSERT_EQ(lines.size(), offsets.size());
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        SCOPED_TRACE(offsets[i]);
        const std::string_view from = std::string_view(text).substr(offsets[i]);
        EXPECT_EQ("line " + std::to_string(lines[i]), from.substr(0, from.find_first_of("\r\n")));
    }
    EXPECT_TRUE(LinesOfOffsets(text, {}).empty());
}

class ToolFilesTest : public testing::Test {
protected:
    std::string PathOf(const std::string& name) const { return Temporary.PathOf(name); }
    std::string Contents(const std::string& name) const { return Temporary.Read(name); }

    TemporaryFolder Temporary;
    const fs::path Folder = Temporary.Path();
};

TEST_F(ToolFilesTest, ReadsEveryByteAsItIs)
{
    std::string bytes(200000, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(i * 7 % 256);  // NULs, CRs and LFs among them
    std::ofstream(Folder / "in.bin", std::ios::binary).write(bytes.data(), bytes.size());
    std::string contents = "left over";
    EXPECT_EQ(ReadWholeFile(PathOf("in.bin"), contents), "");
    EXPECT_EQ(contents, bytes);

    std::ofstream(Folder / "empty.txt").close();
    EXPECT_EQ(ReadWholeFile(PathOf("empty.txt"), contents), "");
    EXPECT_EQ(contents, "");
}

// A folder or a failing device opens like a file but gives no bytes: that
// must be an error, not an empty text.
TEST_F(ToolFilesTest, AFileThatCannotBeReadIsAnError)
{
    struct Case {
        std::string Path;
        std::string Error;
    };
    std::vector<Case> cases = {
        {PathOf("missing.txt"), "cannot be opened: No such file or directory"},
        {Folder.string(), "cannot be read: Is a directory"},
    };
    // Reading a process's own memory at offset 0 fails with EIO.
    if (std::ifstream("/proc/self/mem"))
        cases.push_back({"/proc/self/mem", "cannot be read: Input/output error"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Path);
        std::string contents = "untouched";
        EXPECT_EQ(ReadWholeFile(c.Path, contents), c.Error);
        EXPECT_EQ(contents, "untouched");
    }
}

TEST_F(ToolFilesTest, WritesAndReplacesWithoutLeavingATemporaryFile)
{
    EXPECT_EQ(WriteFileAtomically(PathOf("out.dat"), std::string("one\0two", 7)), "");
    EXPECT_EQ(Contents("out.dat"), std::string("one\0two", 7));
    EXPECT_EQ(WriteFileAtomically(PathOf("out.dat"), "three"), "");
    EXPECT_EQ(Contents("out.dat"), "three");
    EXPECT_FALSE(fs::exists(Folder / "out.dat.tmp"));
}

TEST_F(ToolFilesTest, AFailedWriteLeavesTheOldFileAndNoTemporary)
{
    // No folder to create the file in.
    EXPECT_EQ(WriteFileAtomically(PathOf("no/such/out.dat"), "x"), "cannot create file: No such file or directory");

    // A folder with contents in the file's place: the temporary file is
    // written, but cannot replace it, and is removed again.
    fs::create_directories(Folder / "taken" / "inside");
    const std::string error = WriteFileAtomically(PathOf("taken"), "x");
    EXPECT_TRUE(error.starts_with("cannot replace file: ")) << error;
    EXPECT_TRUE(fs::is_directory(Folder / "taken" / "inside"));
    EXPECT_FALSE(fs::exists(Folder / "taken.tmp"));
}

}  // namespace
