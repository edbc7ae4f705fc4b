#pragma once
#include <QString>

namespace kt::db {

// A mark that a program has a database file open. Every connection holds one, and so
// does the main window for the database it shows, so that creating a database never
// replaces a file that is in use. It is an open-file-description lock on one byte far
// beyond the ranges SQLite locks, so it never disturbs SQLite's own locking.
class FileUseMark {
public:
    FileUseMark() = default;
    explicit FileUseMark(const QString& path) { acquire(path); }
    ~FileUseMark() { release(); }
    FileUseMark(const FileUseMark&) = delete;
    FileUseMark& operator=(const FileUseMark&) = delete;

    bool acquire(const QString& path);   // false when the file cannot be opened
    void release();
    bool held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

// True when some connection or program holds a use mark on the file.
bool IsFileInUse(const QString& path);

// True when both paths name the same existing file (same device and inode).
bool IsSameFile(const QString& a, const QString& b);

} // namespace kt::db
