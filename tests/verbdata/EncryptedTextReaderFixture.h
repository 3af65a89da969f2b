/*
 * A shared fixture for the reader tests. Each test gets a temporary folder holding an empty Verben
 * folder, and runs with that folder as its current directory, so relative paths such as
 * "Verben/x.dat" reach the files WriteBytes writes. TearDown restores the previous directory
 * before it removes the folder. RecordingObserver logs each OnDecrypt call's chunk size and final
 * flag, in order.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>
#include <utility>
#include <vector>

#include "verbdata/EncryptedTextReader.h"
#include "verbdata/VerbCipher.h"

namespace fs = std::filesystem;

class RecordingObserver : public ChunkObserver {
public:
    void OnDecrypt(std::size_t chunkSize, bool final) override { Calls.emplace_back(chunkSize, final); }
    std::vector<std::pair<std::size_t, bool>> Calls;
};

// Runs each test in a fresh current directory with a Verben folder, as the
// program sees its data.
class EncryptedTextReaderTest : public testing::Test {
protected:
    void SetUp() override
    {
        Previous = fs::current_path();
        Folder = fs::temp_directory_path() /
            ("lexamo-reader-" + std::to_string(::getpid()) + "-" +
             testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(Folder);
        fs::create_directories(Folder / "Verben");
        fs::current_path(Folder);
    }
    void TearDown() override
    {
        // The directory is restored first, so the process is not left inside a folder that is
        // being removed.
        fs::current_path(Previous);
        fs::remove_all(Folder);
    }

    static void WriteBytes(const std::string& name, std::string_view bytes)
    {
        std::ofstream(fs::path("Verben") / name, std::ios::binary).write(bytes.data(), bytes.size());
    }
    static std::string Encrypted(std::string_view plaintext) { return VerbCipher::Encrypt(plaintext); }

    fs::path Previous;
    fs::path Folder;
};
