#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

namespace kv::test {

/// Under the address sanitizer every fork copies the shadow memory of a large project, so a run
/// there keeps to a few kills: it looks for memory faults, the release run for the kills' outcomes.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kSanitized = true;
#else
inline constexpr bool kSanitized = false;
#endif

/// How a save in a child process ended.
enum class SaveEnd {
    Killed,   ///< the kill reached it while it was saving
    Finished, ///< it had saved before the kill
    Failed    ///< the save threw
};

/// A copy of this process that runs `save` and ends with `_exit`, so nothing of the test runs twice:
/// exit code 0 when it saved, 2 when the save threw. `began` once the copy has taken its first step.
struct SavingCopy
{
    pid_t pid = -1;
    bool began = false;
};

inline SavingCopy startSavingCopy(const std::function<void()>& save)
{
    int started[2];
    if (pipe(started) != 0)
        return {};
    const pid_t child = fork();
    if (child == 0) {
        close(started[0]);
        const char byte = 1;
        const bool told = write(started[1], &byte, 1) == 1;
        try {
            save();
        } catch (...) {
            _exit(2);
        }
        _exit(told ? 0 : 2);
    }
    close(started[1]);
    char byte = 0;
    const bool began = child > 0 && read(started[0], &byte, 1) == 1;
    close(started[0]);
    return {child, began};
}

/// Runs `save` in a copy of this process and kills that copy with SIGKILL `delay` after the save
/// began. The copy already holds the project, so the delay counts from the first step of the save
/// and not from a program start.
inline SaveEnd killDuringSave(const std::function<void()>& save, std::chrono::microseconds delay)
{
    const SavingCopy copy = startSavingCopy(save);
    if (copy.pid < 0)
        return SaveEnd::Failed;
    if (copy.began)
        std::this_thread::sleep_for(delay);
    kill(copy.pid, SIGKILL);
    int status = 0;
    waitpid(copy.pid, &status, 0);
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        return SaveEnd::Killed;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? SaveEnd::Finished : SaveEnd::Failed;
}

/// The median time of three runs of `save` in a copy of this process, each after `prepare` here,
/// from the copy's first step to its end: the span to spread the kills over. A copy touches for the
/// first time the memory it shares with this process, so its save is slower than the same save
/// here, and more so on a loaded machine.
inline std::chrono::microseconds saveDuration(const std::function<void()>& prepare,
                                              const std::function<void()>& save)
{
    std::chrono::microseconds runs[3];
    for (auto& run : runs) {
        prepare();
        const SavingCopy copy = startSavingCopy(save);
        const auto start = std::chrono::steady_clock::now();
        int status = 0;
        if (copy.pid > 0)
            waitpid(copy.pid, &status, 0);
        run = copy.began ? std::chrono::duration_cast<std::chrono::microseconds>(
                               std::chrono::steady_clock::now() - start)
                         : std::chrono::microseconds{};
    }
    std::sort(std::begin(runs), std::end(runs));
    return runs[1];
}

/// The number of kills and their seed: `KV_KILLS` and `KV_KILL_SEED` for a long run.
inline int killCount(int fallback)
{
    const char* text = std::getenv("KV_KILLS");
    return text ? std::atoi(text) : fallback;
}

inline unsigned killSeed(unsigned fallback)
{
    const char* text = std::getenv("KV_KILL_SEED");
    return text ? unsigned(std::strtoul(text, nullptr, 10)) : fallback;
}

/// Puts the bytes in place without the program's writer, so that each kill starts from a known file.
inline void placeBytes(const QString& path, const std::string& bytes)
{
    std::ofstream out(QFile::encodeName(path).toStdString(), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
}

/// The files of `folder` other than `kept`; a killed save leaves its unfinished new file behind.
inline QStringList filesBesides(const QString& folder, const QStringList& kept)
{
    QStringList others;
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
        if (!kept.contains(name))
            others << name;
    return others;
}

} // namespace kv::test
