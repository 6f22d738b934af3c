/*
 * Reads whole files into memory and replaces files by way of a draft beside the target.
 * `WriteFile` fills and closes the draft first and gives it the target's name only after every
 * step has succeeded. System calls report through `errno`, which is turned into an `error_code`
 * before another call can change it.
 */
#include "engine/platform/files.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <system_error>

#include <unistd.h>

#include "engine/core/log.h"

namespace ludo {

namespace fs = std::filesystem;

namespace {

std::error_code LastError() {
    return {errno, std::generic_category()};
}

// `write` may take only part of the bytes, so the view shrinks by what was taken until it is
// empty. A call interrupted by a signal is repeated.
std::error_code WriteAndClose(int descriptor, std::string_view bytes) {
    std::error_code error;
    while (!bytes.empty() && !error) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written >= 0) {
            bytes.remove_prefix(written);
        } else if (errno != EINTR) {
            error = LastError();
        }
    }
    // The data has to reach the disk before the rename, or a crash could leave the final name on a
    // file without its contents.
    if (!error && fdatasync(descriptor) != 0) error = LastError();
    // The descriptor is closed after a failure too, and the first error is the one reported.
    if (close(descriptor) != 0 && !error) error = LastError();
    return error;
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& file, std::size_t maxSize) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    if (error == std::errc::no_such_file_or_directory) return std::nullopt;
    if (error || size > maxSize) {
        Log::Warn("Cannot read {}: {}", file.string(), error ? error.message() : "it is too large");
        return std::nullopt;
    }
    std::string bytes(size, '\0');
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
        Log::Warn("Cannot read {}", file.string());
        return std::nullopt;
    }
    return bytes;
}

bool WriteFile(const fs::path& file, std::string_view bytes) {
    std::error_code ignored;
    fs::create_directories(file.parent_path(), ignored);

    // The draft lies in the target's own folder because a rename replaces a file in one step only
    // within one file system.
    std::string draft = file.string() + ".XXXXXX";
    const int descriptor = mkstemp(draft.data());
    std::error_code error = descriptor < 0 ? LastError() : WriteAndClose(descriptor, bytes);
    if (!error) fs::rename(draft, file, error);
    if (!error) return true;

    if (descriptor >= 0) fs::remove(draft, ignored);
    Log::Warn("Cannot write {}: {}", file.string(), error.message());
    return false;
}

TemporaryFolder::TemporaryFolder() {
    std::string name = fs::temp_directory_path() / "ludo-XXXXXX";
    if (!mkdtemp(name.data())) throw std::system_error(LastError(), "Cannot make a temporary folder");
    path = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

}  // namespace ludo
