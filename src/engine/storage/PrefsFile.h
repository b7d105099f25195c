#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/storage/Prefs.h"

struct sqlite3;

namespace vallum {

/// The SQLite file behind `Prefs`. While it lives, it holds the lock on its folder.
class PrefsFile {
public:
    /// A key with its value; none stands for a deleted key.
    using Row = std::pair<std::string, std::optional<Prefs::Value>>;

    explicit PrefsFile(std::filesystem::path folder);

    /// Opens and reads the file, setting a damaged one aside, and renews the copy that stands in for it next time.
    std::vector<Row> Load(std::optional<Prefs::Recovery>& recovery);
    /// One transaction. Throws when it fails.
    void Write(const std::vector<Row>& rows);

private:
    class FolderLock {
    public:
        explicit FolderLock(const std::filesystem::path& folder);
        FolderLock(const FolderLock&) = delete;
        ~FolderLock();

    private:
        int descriptor_;
    };

    std::optional<std::vector<Row>> ReadUnlessDamaged();
    std::filesystem::path SetAside();
    void RenewCopy();

    std::filesystem::path folder_;
    std::filesystem::path file_;
    std::filesystem::path copy_;
    FolderLock lock_;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
};

}  // namespace vallum
