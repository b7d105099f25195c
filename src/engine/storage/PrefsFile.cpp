/*
 * Stores the values in one SQLite table and keeps a copy of the database from the last good start.
 * The constructor locks the folder; Load must come before Write, since it opens the database. A
 * damaged file is set aside under a new name, and the copy or else an empty database takes its
 * place. DatabaseError separates damage, which leads to this recovery, from other failures, which
 * are thrown on as Error.
 */
#include "engine/storage/PrefsFile.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"

namespace vallum {
namespace {

namespace fs = std::filesystem;

constexpr int kBusyMilliseconds = 250;

// SQLITE_ERROR counts as damage as well: it is what a table without the expected columns gives.
struct DatabaseError : Error {
    explicit DatabaseError(sqlite3* database) : Error(sqlite3_errmsg(database)), code(sqlite3_errcode(database)) {}

    /// As opposed to a sound file that cannot be reached just now.
    bool MeansDamage() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR; }

    int code;
};

// Must be gone before the database is closed: sqlite3_close refuses while a statement is not
// finalized.
class Statement {
public:
    Statement(sqlite3* database, const char* sql) : database_(database) {
        if (sqlite3_prepare_v2(database, sql, -1, &statement_, nullptr) != SQLITE_OK) throw DatabaseError(database);
    }
    Statement(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(statement_); }

    void Bind(int place, int value) { sqlite3_bind_int(statement_, place, value); }
    void Bind(int place, float value) { sqlite3_bind_double(statement_, place, value); }
    void Bind(int place, const std::string& value) {
        sqlite3_bind_text64(statement_, place, value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    }

    /// True while there is a row; after the last one the statement can run again.
    bool Step() {
        const int result = sqlite3_step(statement_);
        if (result == SQLITE_ROW) return true;
        if (result != SQLITE_DONE) throw DatabaseError(database_);
        sqlite3_reset(statement_);
        return false;
    }

    std::string Text(int column) {
        // The text is asked for before its length, since asking may convert it. Taking the length
        // from SQLite keeps zero bytes inside the text.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
        return text ? std::string(text, sqlite3_column_bytes(statement_, column)) : std::string();
    }

    Prefs::Value Value(int column) {
        switch (sqlite3_column_type(statement_, column)) {
            case SQLITE_INTEGER: return ToInt(sqlite3_column_double(statement_, column));
            case SQLITE_FLOAT:
                return static_cast<float>(sqlite3_column_double(statement_, column));
                // A blob or a null is a damaged value, which must not pass for a missing key.
            default: return Text(column);
        }
    }

private:
    sqlite3* database_;
    sqlite3_stmt* statement_ = nullptr;
};

void Run(sqlite3* database, const char* sql) {
    Statement(database, sql).Step();
}

fs::path WithSuffix(fs::path path, const char* suffix) {
    return path += suffix;
}

}  // namespace

PrefsFile::FolderLock::FolderLock(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error || access(folder.c_str(), R_OK | W_OK | X_OK) != 0) {
        throw Error("Cannot write to the data folder {}: {}", folder.string(),
                    error ? error.message() : std::strerror(errno));
    }
    descriptor_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Does not wait for the lock, which belongs to the open descriptor and ends with it, even when
    // the process dies.
    if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // The destructor does not run when the constructor throws.
        close(descriptor_);
        throw Error("Another game is already running on the data folder {}", folder.string());
    }
}

PrefsFile::FolderLock::~FolderLock() {
    close(descriptor_);
}

PrefsFile::PrefsFile(fs::path folder)
    : folder_(std::move(folder)),
      file_(folder_ / "progress.db"),
      copy_(folder_ / "progress.last-good.db"),
      lock_(folder_),
      database_(nullptr, sqlite3_close) {}

// At worst this sets two files aside, the damaged one and then the copy if that proves bad too;
// the last read then starts a new database. The notice names the first of them.
std::vector<PrefsFile::Row> PrefsFile::Load(std::optional<Prefs::Recovery>& recovery) {
    auto rows = ReadUnlessDamaged();
    if (!rows) {
        recovery = Prefs::Recovery{SetAside()};
        if (fs::exists(copy_)) {
            fs::copy_file(copy_, file_);
            rows = ReadUnlessDamaged();
            recovery->restoredFromCopy = rows.has_value();
            if (!rows) SetAside();
        }
        if (!rows) rows = ReadUnlessDamaged();
        Log::Warning("{} was damaged and is kept as {}; {}", file_.string(), recovery->damagedFile.filename().string(),
                     recovery->restoredFromCopy ? "the last good copy takes its place" : "a new game begins");
    }
    // Comes only after a successful read, so that a damaged file does not replace the good copy.
    RenewCopy();
    return std::move(rows).value();
}

std::optional<std::vector<PrefsFile::Row>> PrefsFile::ReadUnlessDamaged() {
    // SQLite takes an empty file for a new database; where a game was played before, it is one that was cut off.
    if (fs::is_regular_file(file_) && fs::is_empty(file_) && fs::exists(copy_)) return std::nullopt;
    try {
        sqlite3* database = nullptr;
        const int opened = sqlite3_open(file_.c_str(), &database);
        // Taken over before the check, as SQLite usually gives a handle that must be closed even
        // when opening fails.
        database_.reset(database);
        if (opened != SQLITE_OK) throw DatabaseError(database);
        // A plain Error, so that the handler below does not take a read-only file for a damaged
        // one.
        if (sqlite3_db_readonly(database, "main") == 1) throw Error("Cannot write to {}", file_.string());
        sqlite3_busy_timeout(database, kBusyMilliseconds);

        if (Statement check(database, "PRAGMA integrity_check"); !check.Step() || check.Text(0) != "ok") {
            return std::nullopt;
        }
        // The value column has no declared type, so SQLite keeps what was bound: int 1 and float
        // 1.0 come back as different types.
        Run(database, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
        std::vector<Row> rows;
        for (Statement select(database, "SELECT key, value FROM prefs"); select.Step();) {
            rows.emplace_back(select.Text(0), select.Value(1));
        }
        return rows;
    } catch (const DatabaseError& error) {
        if (error.MeansDamage()) return std::nullopt;
        throw Error("Cannot open {}: {}", file_.string(), error.what());
    }
}

fs::path PrefsFile::SetAside() {
    database_.reset();
    fs::path aside;
    // With progress.damaged-1.db present the name becomes progress.damaged-2.db, so earlier ones
    // are kept.
    for (int number = 1; aside.empty() || fs::exists(aside); ++number) {
        aside = folder_ / fmt::format("progress.damaged-{}.db", number);
    }
    fs::rename(file_, aside);
    std::error_code noJournal;
    // A journal left behind could be applied to the next database of this name. Often there is
    // none, so the error is ignored.
    fs::rename(WithSuffix(file_, "-journal"), WithSuffix(aside, "-journal"), noJournal);
    return aside;
}

// Copies to a draft first, so that a failure halfway leaves the old copy whole.
void PrefsFile::RenewCopy() {
    const fs::path draft = WithSuffix(copy_, ".new");
    std::error_code error;
    fs::copy_file(file_, draft, fs::copy_options::overwrite_existing, error);
    if (!error) fs::rename(draft, copy_, error);
    if (error) Log::Warning("Cannot renew {}: {}", copy_.string(), error.message());
}

void PrefsFile::Write(const std::vector<Row>& rows) {
    sqlite3* database = database_.get();
    try {
        // Takes the write lock at once, so a busy database shows before any row is written.
        Run(database, "BEGIN IMMEDIATE");
        Statement put(database, "INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)");
        Statement remove(database, "DELETE FROM prefs WHERE key = ?");
        for (const auto& [key, value] : rows) {
            Statement& statement = value ? put : remove;
            statement.Bind(1, key);
            if (value) std::visit([&](const auto& typed) { statement.Bind(2, typed); }, *value);
            statement.Step();
        }
        Run(database, "COMMIT");
    } catch (const DatabaseError& error) {
        // The statements are finalized by now. If BEGIN itself failed there is nothing to roll
        // back, so the result is ignored.
        sqlite3_exec(database, "ROLLBACK", nullptr, nullptr, nullptr);
        throw Error("Cannot save to {}: {}", file_.string(), error.what());
    }
}

}  // namespace vallum
