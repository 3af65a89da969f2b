#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// A fresh, empty folder of the running test's own in the system's temporary
// folder, removed with everything in it when the object goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return Path_; }
    // A name within the folder (it may name subfolders).
    std::string PathOf(const std::string& name) const;
    // Writes bytes to name, making its folders first.
    void Write(const std::string& name, std::string_view bytes) const;
    // What name holds; empty when it cannot be read.
    std::string Read(const std::string& name) const;

private:
    std::filesystem::path Path_;
};
