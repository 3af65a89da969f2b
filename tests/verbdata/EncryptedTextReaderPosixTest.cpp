// The reader against what only a POSIX system offers: sockets and files in
// /proc.
#include <gtest/gtest.h>

#include <cstdio>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "EncryptedTextReaderFixture.h"

namespace {

// Permissions do not stop root, and the tests may run as root; a socket in
// the file's place cannot be opened by anyone.
TEST_F(EncryptedTextReaderTest, UnreadableFileCannotBeLoaded)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketPath = (Folder / "Verben" / "socket.dat").string();
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    socketPath.copy(address.sun_path, socketPath.size());
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);

    WriteBytes("locked.dat", Encrypted("x"));
    fs::permissions("Verben/locked.dat", fs::perms::none);
    std::vector<std::string> paths = {".\\Verben\\socket.dat"};
    if (::geteuid() != 0)
        paths.push_back(".\\Verben\\locked.dat");
    for (const std::string& path : paths) {
        const LoadResult result = LoadEncryptedText(path);
        ASSERT_TRUE(result.Failure) << path;
        EXPECT_EQ(result.Failure->Kind, FatalErrorKind::FileNotLoadable);
        EXPECT_EQ(result.Failure->Path, path);
    }
    ::close(fd);
}

// A file that opens but fails when it is read. A process's own memory, read
// from offset 0 (never mapped), gives EIO on Linux; the reader must not take
// the failed read for the end of an empty file.
TEST_F(EncryptedTextReaderTest, AReadErrorIsAnUnexpectedError)
{
    const std::string path = "/proc/self/mem";
    std::FILE* probe = std::fopen(path.c_str(), "rb");
    if (!probe)
        GTEST_SKIP() << path << " cannot be opened here";
    char byte;
    const bool readFails = std::fread(&byte, 1, 1, probe) == 0 && std::ferror(probe);
    std::fclose(probe);
    if (!readFails)
        GTEST_SKIP() << "reading " << path << " does not fail here";

    RecordingObserver observer;
    const LoadResult result = LoadEncryptedText(path, &observer);
    ASSERT_TRUE(result.Failure);
    EXPECT_EQ(result.Failure->Kind, FatalErrorKind::UnexpectedError);
    EXPECT_EQ(result.Failure->Path, "");
    EXPECT_TRUE(observer.Calls.empty());
}

}  // namespace
