// A fresh folder for one test, removed with everything in it afterwards.
#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace kinhall::testing {

// Owns the folder on disk: a copy would remove it a second time, so copying is deleted.
class TempFolder {
public:
    TempFolder()
    {
        std::random_device random;
        // create_directory returns false for a folder that already exists, so the loop draws
        // another number until the folder is its own.
        do
            m_path = std::filesystem::temp_directory_path() / ("kinhall-test-" + std::to_string(random()));
        while (!std::filesystem::create_directory(m_path));
    }
    ~TempFolder() { std::filesystem::remove_all(m_path); }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string Path(const char* fileName) const { return (m_path / fileName).string(); }
    const std::filesystem::path& Path() const { return m_path; }

    void Write(const char* fileName, const std::string& contents) const
    {
        // Binary mode keeps line ends as given, and the temporary stream closes at the end of the
        // statement.
        std::ofstream(m_path / fileName, std::ios::binary) << contents;
    }

    std::string Read(const char* fileName) const
    {
        // A file that cannot be opened reads as an empty string.
        std::ifstream file(m_path / fileName, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

private:
    std::filesystem::path m_path;
};

}  // namespace kinhall::testing
