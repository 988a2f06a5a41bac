// A fresh folder for one test's files, removed with everything in it at the end.
#pragma once

#include <map>
#include <string>

/// Every regular file below the folder, by its path relative to it, with its
/// bytes; none when there is no such folder.
std::map<std::string, std::string> filesBelow(const std::string& folder);

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    std::string pathOf(const std::string& name) const { return path_ + "/" + name; }
    void write(const std::string& name, const std::string& bytes) const;
    bool exists(const std::string& name) const;
    /// The file's bytes; empty when it does not exist.
    std::string read(const std::string& name) const;
    /// Every regular file below the folder, by its path relative to it, with its bytes.
    std::map<std::string, std::string> allFiles() const;

private:
    std::string path_;
};
