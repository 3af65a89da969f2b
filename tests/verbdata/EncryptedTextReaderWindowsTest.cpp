// The reader against what only Windows does to a file: a file that another
// program holds open without sharing cannot be opened.
#include <gtest/gtest.h>

#include <windows.h>

#include "EncryptedTextReaderFixture.h"

namespace {

TEST_F(EncryptedTextReaderTest, AFileHeldWithoutSharingCannotBeLoaded)
{
    WriteBytes("locked.dat", Encrypted("x"));
    const HANDLE held =
        CreateFileW(L"Verben\\locked.dat", GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    const LoadResult result = LoadEncryptedText(".\\Verben\\locked.dat");
    CloseHandle(held);
    ASSERT_TRUE(result.Failure);
    EXPECT_EQ(result.Failure->Kind, FatalErrorKind::FileNotLoadable);
    EXPECT_EQ(result.Failure->Path, ".\\Verben\\locked.dat");

    EXPECT_FALSE(LoadEncryptedText(".\\Verben\\locked.dat").Failure);
}

}  // namespace
