#pragma once

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <QString>

#include <functional>
#include <optional>
#include <string>

namespace kv::test {

/// Runs `work` in a child process in which `folder` is a file system of its own of `megabytes`
/// (a tmpfs in a private mount namespace, so no other process sees it), where a write that does
/// not fit fails with ENOSPC as on a real full disk. `work` answers what went wrong, empty when
/// nothing did; the answer reaches the caller. Nullopt when the file system cannot be mounted,
/// as for a user other than root.
inline std::optional<std::string> onSmallDisk(const QString& folder, int megabytes,
                                              const std::function<std::string()>& work)
{
    int answer[2];
    if (pipe(answer) != 0)
        return std::nullopt;
    const pid_t child = fork();
    if (child == 0) {
        close(answer[0]);
        const std::string size = "size=" + std::to_string(megabytes) + "m";
        const bool mounted =
            unshare(CLONE_NEWNS) == 0 && mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
            mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, size.c_str()) == 0;
        std::string text = "\1";
        if (mounted) {
            try {
                text = work();
            } catch (...) {
                text = "the work threw";
            }
        }
        const bool written = write(answer[1], text.data(), text.size()) == ssize_t(text.size());
        _exit(written ? 0 : 1);
    }
    close(answer[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t n; child > 0 && (n = read(answer[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, std::size_t(n));
    close(answer[0]);
    int status = 0;
    if (child > 0)
        waitpid(child, &status, 0);
    if (child < 0 || text == "\1")
        return std::nullopt;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return "the child ended without its answer";
    return text;
}

/// Fills the file system that holds `path` with the file at `path`, then frees `room` bytes of it,
/// so that the next writes find that much space and no more.
inline bool fillLeaving(const QString& path, off_t room)
{
    const int file = open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (file < 0)
        return false;
    static const std::string chunk(1 << 16, 'f');
    off_t size = 0;
    for (ssize_t n; (n = write(file, chunk.data(), chunk.size())) > 0;)
        size += n;
    // What a partly written chunk left is written in smaller pieces, up to the last byte.
    for (ssize_t n; (n = write(file, chunk.data(), 512)) > 0;)
        size += n;
    const bool freed = ftruncate(file, size > room ? size - room : 0) == 0;
    close(file);
    return freed;
}

} // namespace kv::test
