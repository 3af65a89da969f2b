#include "tests/support/TemporaryFolder.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder()
{
    std::string name = "lexamo";
    if (const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info())
        name += std::string("-") + test->test_suite_name() + "-" + test->name();
    for (char& c : name) {
        if (c == '/')
            c = '-';  // a parameterised test's name
    }
    std::string pattern = (fs::temp_directory_path() / (name + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data())) {
        ADD_FAILURE() << "cannot make a temporary folder " << pattern;
        return;
    }
    Path_ = pattern;
}

TemporaryFolder::~TemporaryFolder()
{
    if (Path_.empty())
        return;
    std::error_code ignored;
    fs::remove_all(Path_, ignored);
}

std::string TemporaryFolder::PathOf(const std::string& name) const
{
    return (Path_ / name).string();
}

void TemporaryFolder::Write(const std::string& name, std::string_view bytes) const
{
    const fs::path file = Path_ / name;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string TemporaryFolder::Read(const std::string& name) const
{
    std::ifstream in(Path_ / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}
