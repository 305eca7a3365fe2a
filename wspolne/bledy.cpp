#include "wspolne/bledy.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include "wspolne/jezyk.h"

namespace lotnisko {

namespace {

// The causes a user meets, in words: a number tells nobody what to fix.
constexpr std::pair<int, const char*> OPISY[] = {
    {ENOENT, N_("no such file or directory")},
    {EACCES, N_("permission denied")},
    {EPERM, N_("permission denied")},
    {ENOTDIR, N_("not a directory")},
    {EISDIR, N_("is a directory")},
    {EROFS, N_("read-only file system")},
    {ENOSPC, N_("no space left on the disk")},
    {EDQUOT, N_("disk quota exceeded")},
    {EFBIG, N_("the file would exceed the size allowed (ulimit -f)")},
    {ENAMETOOLONG, N_("name too long")},
    {EAGAIN, N_("system resources temporarily unavailable")},
    {ENOMEM, N_("out of memory")},
    {ELOOP, N_("too many levels of symbolic links")},
    {EMFILE, N_("too many open files (the process's limit, ulimit -n)")},
    {ENFILE, N_("too many open files in the whole system")},
    {EINTR, N_("interrupted by a signal")},
    {EPIPE, N_("the reader closed the pipe")},
    {EIO, N_("input/output error of the device")},
    {ENXIO, N_("no such device or reader")},
    {ENODEV, N_("no such device")},
    {EBUSY, N_("resource busy")},
    {ETXTBSY, N_("the file is in use")},
    {EEXIST, N_("the file already exists")},
    {EXDEV, N_("another file system")},
    {ENOTEMPTY, N_("the directory is not empty")},
    {EMLINK, N_("too many links to the file")},
    {EBADF, N_("bad file descriptor")},
    {EINVAL, N_("invalid argument to a system call")},
    {ENOEXEC, N_("not a program that can be run")},
    {E2BIG, N_("argument list too long")},
    {EOVERFLOW, N_("value too large for the data type")},
    {ENOSYS, N_("operation not supported")},
    {EOPNOTSUPP, N_("operation not supported")},
    {ESTALE, N_("stale network file handle")},
    {ETIMEDOUT, N_("timed out")},
    {ENOLCK, N_("no file locks left")},
};

}  // namespace

std::string opisBledu(int numer) {
  for (const auto& [n, opis] : OPISY)
    if (n == numer) return tr(opis);
  // A rare cause still gets words, the system's own.
  const char* systemu = strerrordesc_np(numer);
  return systemu != nullptr ? wypelnij(tr("system error: {0}"), {systemu})
                            : std::string(tr("unknown system error"));
}

}  // namespace lotnisko
