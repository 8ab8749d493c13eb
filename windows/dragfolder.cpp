// SPDX-License-Identifier: MIT
#include "dragfolder.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr char RunPrefix[] = "run-";
constexpr char LockName[] = ".lock";

// Whether the folder is one that only the user may enter, and no link to
// another: anything else, such as one another user made first in /tmp, is
// not used, nor anything in it looked at.
bool isOwnFolder(const QByteArray &path)
{
    struct stat folder = {};
    return ::lstat(path.constData(), &folder) == 0 && S_ISDIR(folder.st_mode)
            && folder.st_uid == ::geteuid() && (folder.st_mode & 077) == 0;
}

// Makes the folder, or finds it, as isOwnFolder() has it.
bool ownFolder(const QByteArray &path)
{
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    return isOwnFolder(path);
}

} // namespace

QString DragFolder::base()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir::isAbsolutePath(runtime) && QDir(runtime).exists())
        return runtime + QStringLiteral("/vellumor");
    return QDir::tempPath() + QStringLiteral("/vellumor-") + QString::number(::geteuid());
}

void DragFolder::sweep()
{
    const QDir folder(base());
    if (!isOwnFolder(QFile::encodeName(folder.path())))
        return;
    const QStringList runs = folder.entryList({ QString(RunPrefix) + '*' },
                                              QDir::Dirs | QDir::Hidden | QDir::NoSymLinks);
    for (const QString &run : runs) {
        const QString path = folder.filePath(run);
        const int lock = ::open(QFile::encodeName(path + '/' + LockName).constData(),
                                O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (lock < 0)
            continue;
        // Held while its run lives: free, the run is gone.
        if (::flock(lock, LOCK_EX | LOCK_NB) == 0)
            QDir(path).removeRecursively();
        ::close(lock);
    }
}

QString DragFolder::filePath(const QString &name)
{
    if (m_path.isEmpty()) {
        sweep();
        const QByteArray base = QFile::encodeName(DragFolder::base());
        if (!ownFolder(base))
            return {};
        // Made under another name, locked, then given its run's name, so that
        // no folder of a run that lives is ever without its lock.
        QByteArray making = base + "/.new-XXXXXX";
        if (!::mkdtemp(making.data()))
            return {};
        const int lock = ::open((making + '/' + LockName).constData(),
                                O_RDONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        const QByteArray run = base + '/' + RunPrefix + making.mid(base.size() + 6);
        if (lock < 0 || ::flock(lock, LOCK_EX) != 0
            || ::rename(making.constData(), run.constData()) != 0) {
            if (lock >= 0)
                ::close(lock);
            QDir(QFile::decodeName(making)).removeRecursively();
            return {};
        }
        m_lock = lock;
        m_path = QFile::decodeName(run);
    }
    return m_path + '/' + name;
}

DragFolder::~DragFolder()
{
    if (m_path.isEmpty())
        return;
    QDir(m_path).removeRecursively();
    ::close(m_lock);
}
