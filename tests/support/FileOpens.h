// How often the files of one folder are opened, as the system tells it (inotify): a check that some work reads a
// file no more often than it needs. Each open is watched with its close, so that two opens in a row, with no
// other event between them, are not merged into one; opens that overlap (a second open while the first is held)
// still merge, so it counts opens that follow one another only.
#pragma once

#include <sys/inotify.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace vdtest {

class FileOpens {
public:
    explicit FileOpens(const std::filesystem::path& folder) : watch_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        if (watch_ >= 0 && inotify_add_watch(watch_, folder.c_str(), IN_OPEN | IN_CLOSE_NOWRITE) < 0) {
            ::close(watch_);
            watch_ = -1;
        }
    }
    ~FileOpens()
    {
        if (watch_ >= 0)
            ::close(watch_);
    }
    FileOpens(const FileOpens&) = delete;
    FileOpens& operator=(const FileOpens&) = delete;

    // The folder is watched.
    bool ok() const { return watch_ >= 0; }
    // How often the file of that name was opened since the last call (or the watch began); 0 without a watch.
    int Since(const std::string& name)
    {
        int opened = 0;
        alignas(inotify_event) char buffer[4096];
        for (ssize_t n; watch_ >= 0 && (n = ::read(watch_, buffer, sizeof buffer)) > 0;)
            for (char* p = buffer; p < buffer + n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(p);
                if ((event->mask & IN_OPEN) && event->len > 0 && name == event->name)
                    ++opened;
                p += sizeof(inotify_event) + event->len;
            }
        return opened;
    }

private:
    int watch_;
};

} // namespace vdtest
