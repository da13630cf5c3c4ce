/*
 * Replaces output files only once all their contents are complete. The calls go reserve, write,
 * commit: reserve opens a temporary file next to each target, write fills it, and commit renames
 * them over the targets. Devices and pipes have no temporary file and are written at once. Each
 * step returns an empty string on success or a German message, and whatever is not committed is
 * removed by discard, at the latest in the destructor.
 */
#include "report/output_files.h"

#include "report/shown_text.h"
#include "report/system_error_text.h"
#include "report/temporary_files.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string cannotWrite(const std::string& path, int error) {
    return "kann " + quotedText(path) + " nicht schreiben: " + systemErrorText(error);
}

// "out/a.txt" gives "out", "a.txt" gives "." and "/a.txt" gives "/", where cutting at the slash
// would leave nothing.
std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// An existing path through a symbolic link: the file it leads to.
std::string followed(const std::string& path) {
    char* real = realpath(path.c_str(), nullptr);
    if (real == nullptr) {
        return path;
    }
    std::string target(real);
    std::free(real);
    return target;
}

// write may take only part of the bytes or be interrupted by a signal, so the loop goes on from
// where it stopped. A result of 0 sets no errno, so EIO is put there for the caller's message.
bool writeAll(int fd, const std::string& bytes) {
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, left);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            if (n == 0) {
                errno = EIO;
            }
            return false;
        }
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// The mode a new file would get, or that of the file it replaces.
mode_t modeFor(const std::string& target) {
    struct stat status {};
    if (stat(target.c_str(), &status) == 0) {
        return status.st_mode & 07777;
    }
    // The mask can be read only by setting it, so it is put back at once. A mask of 022 gives
    // 0644. The mode must be set explicitly because mkostemp creates files with 0600.
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

} // namespace

OutputFiles::~OutputFiles() {
    discard();
}

// Compares the path as it was given to reserve, not the target it leads to.
OutputFiles::File* OutputFiles::find(const std::string& path) {
    for (File& file : files_) {
        if (file.path == path) {
            return &file;
        }
    }
    return nullptr;
}

std::string OutputFiles::reserve(const std::string& path) {
    File file{path, path, {}, -1, false};
    struct stat status {};
    if (stat(path.c_str(), &status) == 0) {
        if (S_ISDIR(status.st_mode)) {
            return quotedText(path) + " ist ein Verzeichnis";
        }
        if (!S_ISREG(status.st_mode)) {
            if (access(path.c_str(), W_OK) != 0) {
                return cannotWrite(path, errno);
            }
            files_.push_back(file); // a device or a pipe: written directly
            return {};
        }
        // Renaming over a symbolic link would replace the link itself, so the file behind it
        // becomes the target.
        file.target = followed(path);
    }
    // Compares targets, so two paths that lead to one existing file through a link are caught as
    // well.
    for (const File& other : files_) {
        if (other.target == file.target) {
            return quotedText(path) + " wird zweimal geschrieben (als Tabelle und als Bild)";
        }
    }
    // The temporary file lies in the target's folder because rename cannot move a file between
    // file systems. mkostemp replaces the six X in place, so name then holds the real path.
    std::string name = folderOf(file.target) + "/." + nameOf(file.target) + ".tavi-XXXXXX";
    const EndingSignalsHeld held; // the file is noted before a signal can end the program
    const int fd = mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) {
        return cannotWrite(path, errno);
    }
    // A file that cannot be noted is removed again, and the reservation fails.
    if (!noteTemporaryFile(name)) {
        unlink(name.c_str());
        close(fd);
        return cannotWrite(path, ENAMETOOLONG);
    }
    file.temporary = name;
    file.fd = fd;
    files_.push_back(file);
    return {};
}

std::string OutputFiles::write(const std::string& path, const std::string& bytes) {
    File* file = find(path);
    if (file == nullptr) {
        return cannotWrite(path, ENOENT);
    }
    // No temporary file means a device or pipe: it is opened for this call and closed below.
    // Otherwise the descriptor from reserve stays open, and further calls append to it.
    if (file->temporary.empty()) {
        file->fd = open(file->target.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
        if (file->fd < 0) {
            return cannotWrite(path, errno);
        }
    }
    if (!writeAll(file->fd, bytes)) {
        return cannotWrite(path, errno);
    }
    if (file->temporary.empty()) {
        const int closed = close(file->fd);
        file->fd = -1;
        if (closed != 0 && errno != EINTR) {
            return cannotWrite(path, errno);
        }
    }
    file->written = true;
    return {};
}

// Works in two passes. The first sets modes and brings all contents to disk without touching a
// target, so a full disk leaves every earlier file as it was. The second only renames.
std::string OutputFiles::commit() {
    for (File& file : files_) {
        if (file.temporary.empty()) {
            continue;
        }
        if (!file.written) {
            close(file.fd); // reserved, but nothing came: the earlier file stays
            file.fd = -1;
            unlink(file.temporary.c_str());
            forgetTemporaryFile(file.temporary);
            file.temporary.clear();
            continue;
        }
        if (fchmod(file.fd, modeFor(file.target)) != 0 || fsync(file.fd) != 0 ||
            close(file.fd) != 0) {
            // Saved first, since the calls in discard can change errno.
            const int error = errno;
            file.fd = -1;
            discard();
            return cannotWrite(file.path, error);
        }
        file.fd = -1;
    }
    // Ending signals wait until all renames are through, so that they cannot stop between two
    // files.
    const EndingSignalsHeld held;
    for (File& file : files_) {
        if (file.temporary.empty()) {
            continue;
        }
        if (rename(file.temporary.c_str(), file.target.c_str()) != 0) {
            const int error = errno;
            // Targets renamed before this one keep their new contents; discard removes only the
            // temporary files that remain.
            discard();
            return "kann " + quotedText(file.path) + " nicht ersetzen: " + systemErrorText(error);
        }
        forgetTemporaryFile(file.temporary);
        file.temporary.clear();
    }
    files_.clear();
    return {};
}

// Can be called repeatedly: closed descriptors are -1, renamed files have no temporary name, and
// the list ends empty. After a successful commit it finds nothing to do.
void OutputFiles::discard() {
    for (File& file : files_) {
        if (file.fd >= 0) {
            close(file.fd);
            file.fd = -1;
        }
        if (!file.temporary.empty()) {
            unlink(file.temporary.c_str());
            forgetTemporaryFile(file.temporary);
            file.temporary.clear();
        }
    }
    files_.clear();
}
