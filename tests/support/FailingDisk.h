#pragma once
// A disk that fills up on command, for tests of what a write that meets a full disk
// leaves behind. While a FailingDisk lives, SQLite's default file system is a thin
// wrapper of the real one, for every connection opened from then on.
namespace kt::test {

class FailingDisk {
public:
    FailingDisk();
    ~FailingDisk();
    FailingDisk(const FailingDisk&) = delete;
    FailingDisk& operator=(const FailingDisk&) = delete;

    // The next count writes into a database file (its journal still writes) fail as on
    // a full disk; then space is back.
    void failWrites(int count);
    // The next count writes into a database file fail as the system refuses them (an
    // I/O error whose system error is systemErrno: EPERM for a file marked immutable,
    // EROFS for a read-only mount); then writes go through again.
    void refuseWrites(int count, int systemErrno);
    int failuresLeft() const;
};

} // namespace kt::test
