/*
 * Gives a test a temporary folder of its own, with helpers to write and read text files in it.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

/// An empty folder that is gone after the test.
struct ScratchFolder {
    ScratchFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "tumbleroot-XXXXXX";
        // mkdtemp writes the unique name over the six X's, so it needs a changeable string.
        path = mkdtemp(pattern.data());
    }
    ~ScratchFolder() { std::filesystem::remove_all(path); }

    std::filesystem::path write(const std::string& name, const std::string& text) const {
        std::filesystem::create_directories((path / name).parent_path());
        std::ofstream(path / name) << text;
        return path / name;
    }
    // A file that cannot be opened reads as empty text.
    std::string read(const std::string& name) const {
        std::ostringstream text;
        text << std::ifstream(path / name).rdbuf();
        return text.str();
    }

    std::filesystem::path path;
};
