/*
 * Installs a SQLite VFS as the process default that passes every call through to the previous
 * default, except writes to main database files while failures are pending. Such writes return
 * SQLITE_FULL, or SQLITE_IOERR_WRITE with a chosen errno that is later reported through the
 * last-errno file control and xGetLastError. The state lives in file-scope globals, so one
 * FailingDisk at a time controls every connection opened while it exists. The destructor makes the
 * previous VFS the default again.
 */
#include "FailingDisk.h"

#include <cerrno>
#include <sqlite3.h>

namespace kt::test {

namespace {

// These globals hold the real VFS, the wrapper built from a copy of it, the number of writes still
// to fail, and the errno to report for them.
sqlite3_vfs* g_real = nullptr;
sqlite3_vfs g_wrapper;
int g_failures = 0;
int g_errno = 0;   // refused rather than full: the system error the failed writes leave

// The wrapper's file: which file it is, then the real file system's own.
struct WrappedFile {
    // base must be the first member so that the sqlite3_file pointer SQLite passes in can be cast
    // to a WrappedFile.
    sqlite3_file base;
    bool database;
    int lastErrno;   // the system error of this file's last refused write, as the real one keeps it
    // The real VFS's file object lies directly after this struct in the same allocation, which
    // szOsFile is enlarged to hold.
    sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

WrappedFile* wrapped(sqlite3_file* f) { return reinterpret_cast<WrappedFile*>(f); }
sqlite3_file* real(sqlite3_file* f) { return wrapped(f)->real(); }

int fileClose(sqlite3_file* f) { return real(f)->pMethods->xClose(real(f)); }
int fileRead(sqlite3_file* f, void* out, int n, sqlite3_int64 at) { return real(f)->pMethods->xRead(real(f), out, n, at); }
int fileWrite(sqlite3_file* f, const void* data, int n, sqlite3_int64 at)
{
    // Only main database files fail, so journal writes still succeed. Each refused write uses up
    // one failure.
    if (wrapped(f)->database && g_failures > 0) {
        --g_failures;
        if (g_errno != 0) {
            errno = g_errno;
            wrapped(f)->lastErrno = g_errno;
            return SQLITE_IOERR_WRITE;
        }
        // With no errno set, the write reports a full disk instead.
        return SQLITE_FULL;
    }
    return real(f)->pMethods->xWrite(real(f), data, n, at);
}
int fileTruncate(sqlite3_file* f, sqlite3_int64 size) { return real(f)->pMethods->xTruncate(real(f), size); }
int fileSync(sqlite3_file* f, int flags) { return real(f)->pMethods->xSync(real(f), flags); }
int fileSize(sqlite3_file* f, sqlite3_int64* size) { return real(f)->pMethods->xFileSize(real(f), size); }
int fileLock(sqlite3_file* f, int lock) { return real(f)->pMethods->xLock(real(f), lock); }
int fileUnlock(sqlite3_file* f, int lock) { return real(f)->pMethods->xUnlock(real(f), lock); }
int fileReserved(sqlite3_file* f, int* out) { return real(f)->pMethods->xCheckReservedLock(real(f), out); }
int fileControl(sqlite3_file* f, int op, void* arg)
{
    // Reports the refused write's errno. Without one stored, the request goes to the real file.
    if (op == SQLITE_FCNTL_LAST_ERRNO && wrapped(f)->lastErrno != 0) {
        *static_cast<int*>(arg) = wrapped(f)->lastErrno;
        return SQLITE_OK;
    }
    return real(f)->pMethods->xFileControl(real(f), op, arg);
}
int fileSector(sqlite3_file* f) { return real(f)->pMethods->xSectorSize(real(f)); }
int fileTraits(sqlite3_file* f) { return real(f)->pMethods->xDeviceCharacteristics(real(f)); }

// Version 1 methods only, so SQLite never asks for the shared-memory or mmap methods.
const sqlite3_io_methods g_methods = {1,         fileClose, fileRead,     fileWrite,   fileTruncate, fileSync,  fileSize,
                                      fileLock,  fileUnlock, fileReserved, fileControl, fileSector,   fileTraits};

int wrapperOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags)
{
    WrappedFile* w = wrapped(f);
    const int rc = g_real->xOpen(g_real, name, w->real(), flags, outFlags);
    // This is set even when the open fails, since pMethods decides whether the file is used.
    w->database = (flags & SQLITE_OPEN_MAIN_DB) != 0;
    w->lastErrno = 0;
    // If the real open left pMethods null, the wrapper's stays null too, which tells SQLite not to
    // call xClose on the file.
    w->base.pMethods = w->real()->pMethods ? &g_methods : nullptr;
    return rc;
}

int wrapperLastError(sqlite3_vfs*, int n, char* out)
{
    // While a refusal errno is set, it is what SQLite reads as the last system error.
    return g_errno != 0 ? g_errno : g_real->xGetLastError(g_real, n, out);
}

} // namespace

FailingDisk::FailingDisk()
{
    g_real = sqlite3_vfs_find(nullptr);
    // Copying the real VFS keeps all of its other entry points, so only open and last-error are
    // replaced.
    g_wrapper = *g_real;
    g_wrapper.szOsFile = int(sizeof(WrappedFile)) + g_real->szOsFile;
    g_wrapper.zName = "kt-failing-disk";
    g_wrapper.pNext = nullptr;
    g_wrapper.xOpen = wrapperOpen;
    g_wrapper.xGetLastError = wrapperLastError;
    g_failures = 0;
    g_errno = 0;
    // The second argument makes the wrapper the default VFS for connections opened from now on.
    sqlite3_vfs_register(&g_wrapper, 1);
}

FailingDisk::~FailingDisk()
{
    g_failures = 0;
    g_errno = 0;
    // The real VFS is made the default again before the wrapper is removed, so there is always a
    // default.
    sqlite3_vfs_register(g_real, 1);
    sqlite3_vfs_unregister(&g_wrapper);
}

void FailingDisk::failWrites(int count)
{
    // Failures are disk-full failures: any errno left from refuseWrites is cleared.
    g_failures = count;
    g_errno = 0;
}

void FailingDisk::refuseWrites(int count, int systemErrno)
{
    g_failures = count;
    g_errno = systemErrno;
}
// This lets a test check how many of the requested failures were actually used up.
int FailingDisk::failuresLeft() const { return g_failures; }

} // namespace kt::test
