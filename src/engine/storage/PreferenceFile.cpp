#include "engine/storage/PreferenceFile.h"

#include <sqlite3.h>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace kestrine {

namespace fs = std::filesystem;

namespace {

using Error = PreferenceFile::Error;

constexpr std::uintmax_t kSmallestPage = 512;

/// Ways to read the file without changing it. The second is for a folder in which no write-ahead log can be made.
constexpr std::string_view kReadingOptions[] = {"mode=ro", "mode=ro&immutable=1"};

int Check(int code) {
  if (code != SQLITE_OK && code != SQLITE_ROW && code != SQLITE_DONE) throw Error(code, sqlite3_errstr(code));
  return code;
}

bool MeansDamage(const Error& error) {
  return error.code == SQLITE_CORRUPT || error.code == SQLITE_NOTADB || error.code == SQLITE_ERROR;  // a missing table
}

void Execute(sqlite3* database, const char* sql) { Check(sqlite3_exec(database, sql, nullptr, nullptr, nullptr)); }

class Statement {
 public:
  Statement(sqlite3* database, const char* sql) { Check(sqlite3_prepare_v2(database, sql, -1, &statement_, nullptr)); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  ~Statement() { sqlite3_finalize(statement_); }

  void Bind(int index, std::int64_t number) { Check(sqlite3_bind_int64(statement_, index, number)); }
  void Bind(int index, double number) { Check(sqlite3_bind_double(statement_, index, number)); }
  void Bind(int index, const std::string& text) {
    Check(sqlite3_bind_text64(statement_, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
  }

  bool NextRow() { return Check(sqlite3_step(statement_)) == SQLITE_ROW; }
  void Run() {
    NextRow();
    sqlite3_reset(statement_);
  }

  std::string Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    return text ? std::string(text, size_t(sqlite3_column_bytes(statement_, column))) : std::string();
  }

  std::optional<Preferences::Value> Value(int column) const {
    switch (sqlite3_column_type(statement_, column)) {
      case SQLITE_INTEGER:
        return std::int64_t(sqlite3_column_int64(statement_, column));
      case SQLITE_FLOAT:
        return sqlite3_column_double(statement_, column);
      case SQLITE_TEXT:
        return Text(column);
      default:
        return std::nullopt;
    }
  }

 private:
  sqlite3_stmt* statement_ = nullptr;
};

std::string FileUri(const fs::path& path) {
  std::string uri = path.is_absolute() ? "file://" : "file:";
  for (const char c : path.string()) {
    uri += c == '%' || c == '?' || c == '#' ? fmt::format("%{:02X}", int(c)) : std::string(1, c);
  }
  return uri;
}

}  // namespace

void PreferenceFile::Closer::operator()(sqlite3* database) const { sqlite3_close(database); }

Preferences::Values PreferenceFile::Load() {
  std::error_code ignored;
  if (fs::status(path_, ignored).type() == fs::file_type::not_found) return {};
  for (const std::string_view options : kReadingOptions) {
    try {
      return Read(options);
    } catch (const Error& error) {
      if (MeansDamage(error)) {
        SetAside();
        return {};
      }
    }
  }
  unreadable_ = true;
  return {};
}

Preferences::Values PreferenceFile::Read(std::string_view uriOptions) const {
  // SQLite would take an emptied file for a new one, and fill a page that was cut short with zeros. Only an
  // interrupted checkpoint leaves part of a page, and then the log still has the whole of it.
  std::error_code noSize, ignored;
  const std::uintmax_t size = fs::file_size(path_, noSize);
  const bool cutShort = size < kSmallestPage || (size % kSmallestPage != 0 && !fs::exists(LogPath(), ignored));
  if (!noSize && cutShort) Check(SQLITE_CORRUPT);

  const Connection reader = Open(uriOptions);
  Statement soundness(reader.get(), "PRAGMA quick_check(1)");
  if (!soundness.NextRow() || soundness.Text(0) != "ok") Check(SQLITE_CORRUPT);

  Preferences::Values values;
  for (Statement rows(reader.get(), "SELECT key, value FROM preferences"); rows.NextRow();) {
    if (auto value = rows.Value(1)) values.emplace(rows.Text(0), std::move(*value));
  }
  return values;
}

void PreferenceFile::SetAside() {
  Log::Error("{} is damaged; it is kept as {}.bad", path_.string(), path_.filename().string());
  files::SetAside(path_);
  std::error_code ignored;
  unreadable_ = fs::exists(path_, ignored);
  if (!unreadable_) files::SetAside(LogPath());
}

// A FolderLock keeps other processes out. Telling SQLite so spares it the shared-memory file, which could not be
// made on a full disk or in a read-only folder.
PreferenceFile::Connection PreferenceFile::Open(std::string_view uriOptions) const {
  sqlite3* database = nullptr;
  const std::string uri = fmt::format("{}?{}", FileUri(path_), uriOptions);
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI;
  const int code = sqlite3_open_v2(uri.c_str(), &database, flags, "unix-none");
  Connection connection(database);
  Check(code);
  Execute(database, "PRAGMA locking_mode = EXCLUSIVE");
  return connection;
}

// With a write-ahead log a commit survives the death of the process, and does not wait for the disk.
PreferenceFile::Connection PreferenceFile::OpenForWriting() const {
  std::error_code ignored;
  fs::create_directories(path_.parent_path(), ignored);
  Connection connection = Open("mode=rwc");
  Execute(connection.get(),
          "PRAGMA synchronous = NORMAL;"
          "PRAGMA journal_mode = WAL;"
          "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
  return connection;
}

void PreferenceFile::Write(const Preferences::Values& values, const std::set<std::string>& keys) {
  if (unreadable_) throw Error(SQLITE_CANTOPEN, "the file could not be read, and is left as it is");
  // A failure closes the connection, which rolls back; the next attempt starts afresh.
  Connection connection = writer_ ? std::move(writer_) : OpenForWriting();
  Execute(connection.get(), "BEGIN");
  Statement store(connection.get(), "REPLACE INTO preferences (key, value) VALUES (?, ?)");
  for (const std::string& key : keys) {
    store.Bind(1, key);
    std::visit([&](const auto& value) { store.Bind(2, value); }, values.at(key));
    store.Run();
  }
  Execute(connection.get(), "COMMIT");
  writer_ = std::move(connection);
}

}  // namespace kestrine
