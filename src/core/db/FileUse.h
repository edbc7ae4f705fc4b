#pragma once
#include <QString>

namespace kt::db {

// A mark that a program has a database file open. Every connection holds one, and so
// does the main window for the database it shows, so that creating a database never
// replaces a file that is in use. It is an open-file-description lock on one byte far
// beyond the ranges SQLite locks, so it never disturbs SQLite's own locking.
//
// SQLite's locks are process-wide POSIX locks that go as soon as any descriptor of the
// file in this process closes. So all marks on one file share one descriptor, opened by
// the first mark and closed with the last: while a connection of ours has the file open,
// no descriptor of it is ever closed outside SQLite.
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

    // Reads up to size bytes from the start of the file through the shared descriptor.
    int readHead(char* buffer, int size) const;

private:
    int fd_ = -1;
};

// True when some connection or program holds a use mark on the file.
bool IsFileInUse(const QString& path);

// True when both paths name the same existing file (same device and inode).
bool IsSameFile(const QString& a, const QString& b);

} // namespace kt::db
