/*
 * Reads a whole file into a string, and replaces one by writing a temporary file beside it,
 * syncing that and renaming it over the target. Failures travel as error codes, made from errno
 * straight after the call that failed, before another call can change it. Writing, syncing,
 * closing and renaming must keep that order, or the final name could point at text that the disk
 * does not have yet.
 */
#include "engine/storage/Files.h"

#include <cerrno>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kestrine::files {

namespace fs = std::filesystem;

namespace {

std::error_code LastError() { return {errno, std::generic_category()}; }

std::error_code WriteAndSync(int descriptor, std::string_view text) {
  while (!text.empty()) {
    // A write may take only part of the text or be interrupted by a signal, so the loop goes on
    // with whatever is left.
    const ssize_t written = write(descriptor, text.data(), text.size());
    if (written < 0 && errno != EINTR) return LastError();
    if (written > 0) text.remove_prefix(size_t(written));
  }
  return fsync(descriptor) == 0 ? std::error_code() : LastError();
}

std::error_code WriteNew(const fs::path& path, std::string_view text, Access access) {
  const mode_t mode = access == Access::OwnerOnly ? 0600 : 0666;
  unlink(path.c_str());  // the remains of a crash would keep their old permissions
  const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
  if (descriptor < 0) return LastError();
  const std::error_code error = WriteAndSync(descriptor, text);
  // The descriptor is closed either way, and an error from writing wins over one from closing.
  return close(descriptor) != 0 && !error ? LastError() : error;
}

/// Makes a rename survive a power cut, where the file system can.
void SyncFolder(const fs::path& folder) {
  const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return;
  fsync(descriptor);
  close(descriptor);
}

}  // namespace

std::optional<std::string> Read(const fs::path& path) {
  const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return std::nullopt;
  std::string text;
  char block[16384];
  ssize_t count = 0;
  do {
    count = read(descriptor, block, sizeof block);
    if (count > 0) text.append(block, size_t(count));
  } while (count > 0 || (count < 0 && errno == EINTR));
  close(descriptor);
  // The count ends at 0 only at the end of the file, so a read that fails halfway gives nothing
  // rather than part of the text.
  return count == 0 ? std::optional(std::move(text)) : std::nullopt;
}

std::error_code Replace(const fs::path& path, std::string_view text, Access access) {
  const fs::path folder = path.has_parent_path() ? path.parent_path() : ".";
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) return error;

  // Named after the thread, so that two writers never share one.
  const fs::path temporary = fmt::format("{}.{}.tmp", path.string(), gettid());
  error = WriteNew(temporary, text, access);
  if (!error) fs::rename(temporary, path, error);
  if (error) {
    unlink(temporary.c_str());
  } else {
    SyncFolder(folder);
  }
  return error;
}

void SetAside(const fs::path& path) {
  std::error_code ignored;
  if (!fs::exists(path, ignored)) return;
  const std::string aside = path.string() + ".bad";
  // An empty NAME.bad has nothing worth keeping, so the last rename may replace it. Otherwise it
  // takes the first free number: with NAME.bad.1 there, it becomes NAME.bad.2, and NAME.bad is the
  // newest.
  if (fs::exists(aside, ignored) && !fs::is_empty(aside, ignored)) {
    int number = 1;
    while (fs::exists(fmt::format("{}.{}", aside, number), ignored)) ++number;
    fs::rename(aside, fmt::format("{}.{}", aside, number), ignored);
  }
  fs::rename(path, aside, ignored);
}

}  // namespace kestrine::files
