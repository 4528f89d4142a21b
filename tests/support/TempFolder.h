/*
 * Gives each test its own scratch folder under the system temp directory, named from the process
 * id, the running test's suite and name, and an optional suffix. The constructor empties and
 * recreates it, and the destructor removes it.
 */
#pragma once
// A fresh folder for one test, removed afterwards.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace fretscape::test {

class TempFolder
{
public:
    // suffix: tells apart two folders of one test.
    explicit TempFolder(const std::string &suffix = {})
    {
        // Needs a running gtest test: outside one, current_test_info() gives null.
        const auto *info = ::testing::UnitTest::GetInstance()->current_test_info();
        path_ = std::filesystem::temp_directory_path()
            / ("fretscape-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-"
               + info->name() + suffix);
        // A leftover folder of the same name is cleared first, so every test starts empty.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempFolder()
    {
        std::error_code ec;
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder &) = delete;
    TempFolder &operator=(const TempFolder &) = delete;

    std::string path() const { return path_.string(); }
    std::string file(const std::string &name) const { return (path_ / name).string(); }

    std::string write(const std::string &name, const std::string &bytes) const
    {
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before its path is returned.
        std::ofstream(file(name), std::ios::binary) << bytes;
        return file(name);
    }
    static std::string read(const std::string &path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

private:
    std::filesystem::path path_;
};

} // namespace fretscape::test
