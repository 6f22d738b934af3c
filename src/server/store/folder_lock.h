#pragma once

#include <filesystem>
#include <stdexcept>

namespace ludo::server {

/// Another server has the folder.
class FolderTaken : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Keeps a second server out of a data folder, where it would call off the first one's matches. The system lets go
/// of it when the process dies.
class FolderLock {
public:
    /// Makes the folder when it is missing. Throws `FolderTaken` when it is taken, `std::system_error` when it cannot
    /// be opened.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int descriptor = -1;
};

}  // namespace ludo::server
