/*
 * Makes a folder of the running test's own under the system temporary folder and removes it, with
 * all it holds, in the destructor. Its name joins the suite and test names with a random number.
 * If 100 tries fail, the test gets a failure, Path_ stays empty, and the destructor leaves
 * everything alone.
 */
#include "tests/support/TemporaryFolder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <random>
#include <system_error>

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder()
{
    std::string name = "lexamo";
    // Outside a test, current_test_info is null and the name stays "lexamo"; suite Foo with test
    // Bar gives "lexamo-Foo-Bar".
    if (const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info())
        name += std::string("-") + test->test_suite_name() + "-" + test->name();
    for (char& c : name) {
        if (c == '/')
            c = '-';  // a parameterised test's name
    }
    // A name nobody has taken: create_directory makes the folder only if it
    // is not there yet, on every system.
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const fs::path candidate = fs::temp_directory_path() / (name + "-" + std::to_string(random()));
        std::error_code error;
        // create_directory returns false for a name already taken, so the loop tries another
        // number. With error given, it throws nothing.
        if (fs::create_directory(candidate, error)) {
            Path_ = candidate;
            return;
        }
    }
    ADD_FAILURE() << "cannot make a temporary folder for " << name;
}

TemporaryFolder::~TemporaryFolder()
{
    if (Path_.empty())
        return;
    std::error_code ignored;
    // The error_code overload keeps the destructor from throwing.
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
