#include "core/db/FileUse.h"

#include <QFile>
#include <QHash>
#include <QPair>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kt::db {

namespace {
constexpr off_t kMarkOffset = 0x7FFF0000;

bool lockMark(int fd, short type, bool wait)
{
    struct flock fl {};
    fl.l_type = type;
    fl.l_whence = SEEK_SET;
    fl.l_start = kMarkOffset;
    fl.l_len = 1;
    fl.l_pid = 0;
    return fcntl(fd, wait ? F_OFD_SETLKW : F_OFD_SETLK, &fl) == 0;
}

using Identity = QPair<quint64, quint64>;   // device and inode

struct Shared {
    int fd = -1;
    int users = 0;
};

// The one descriptor per file that this process's marks share, by file identity.
QHash<Identity, Shared>& sharedMarks()
{
    static QHash<Identity, Shared> marks;
    return marks;
}

bool identityOf(int fd, Identity& out)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return false;
    out = {quint64(st.st_dev), quint64(st.st_ino)};
    return true;
}

bool identityOf(const QString& path, Identity& out)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return false;
    out = {quint64(st.st_dev), quint64(st.st_ino)};
    return true;
}

// The shared descriptor of a file this process marks, or -1.
int sharedDescriptor(const QString& path)
{
    Identity id;
    if (!identityOf(path, id))
        return -1;
    const auto it = sharedMarks().constFind(id);
    return it == sharedMarks().constEnd() ? -1 : it->fd;
}
} // namespace

bool FileUseMark::acquire(const QString& path)
{
    release();
    auto& marks = sharedMarks();
    Identity id;
    if (identityOf(path, id)) {
        auto it = marks.find(id);
        if (it != marks.end()) {
            ++it->users;
            fd_ = it->fd;
            return true;
        }
    }
    // No mark of ours on this file, so no connection of ours has it open: a new
    // descriptor can be opened (and closed again on failure) without harm.
    const QByteArray native = QFile::encodeName(path);
    int fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    if (!identityOf(fd, id)) {
        ::close(fd);
        return false;
    }
    auto it = marks.find(id);
    if (it != marks.end()) {
        // The path named another file a moment ago; join the mark of the file it names now.
        ::close(fd);
        ++it->users;
        fd_ = it->fd;
        return true;
    }
    // A failed lock means someone is replacing the file this very moment; the mark is only
    // advisory, and the descriptor is kept all the same, so it is closed with the last user.
    lockMark(fd, F_RDLCK, false);
    marks.insert(id, Shared{fd, 1});
    fd_ = fd;
    return true;
}

void FileUseMark::release()
{
    if (fd_ < 0)
        return;
    auto& marks = sharedMarks();
    for (auto it = marks.begin(); it != marks.end(); ++it) {
        if (it->fd != fd_)
            continue;
        if (--it->users == 0) {
            ::close(it->fd);   // closing the description drops its lock
            marks.erase(it);
        }
        break;
    }
    fd_ = -1;
}

int FileUseMark::readHead(char* buffer, int size) const
{
    if (fd_ < 0)
        return -1;
    return int(::pread(fd_, buffer, size_t(size), 0));
}

bool IsFileInUse(const QString& path)
{
    // A file this process marks is in use; its shared descriptor must not be closed here.
    if (sharedDescriptor(path) >= 0)
        return true;
    const QByteArray native = QFile::encodeName(path);
    int fd = ::open(native.constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct flock fl {};
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    fl.l_start = kMarkOffset;
    fl.l_len = 1;
    const bool inUse = fcntl(fd, F_OFD_GETLK, &fl) == 0 && fl.l_type != F_UNLCK;
    ::close(fd);
    return inUse;
}

bool IsSameFile(const QString& a, const QString& b)
{
    if (a.isEmpty() || b.isEmpty())
        return false;
    struct stat sa {}, sb {};
    if (::stat(QFile::encodeName(a).constData(), &sa) != 0 || ::stat(QFile::encodeName(b).constData(), &sb) != 0)
        return false;
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

} // namespace kt::db
