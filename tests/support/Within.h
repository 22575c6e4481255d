#pragma once
// For calls that must not wait on what the disk holds: a call that has not
// returned in time is let go, so that the test ends and fails instead of
// hanging. Without gtest, so that the Qt tests use it too.
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <unistd.h>

namespace zarvel::testing {

// Runs fn on this thread (a Qt test's events stay on theirs) and tells
// whether it returned within the limit; once the limit has passed, release
// is called every 100 ms until it does.
inline bool returnsWithin(std::chrono::milliseconds limit, const std::function<void()>& fn,
                          const std::function<void()>& release) {
    std::mutex m;
    std::condition_variable cv;
    bool returned = false;
    bool late = false;
    std::thread watch([&] {
        std::unique_lock lock(m);
        if (cv.wait_for(lock, limit, [&] { return returned; })) return;
        late = true;
        while (!cv.wait_for(lock, std::chrono::milliseconds(100), [&] { return returned; })) {
            lock.unlock();
            release();
            lock.lock();
        }
    });
    fn();
    {
        const std::lock_guard lock(m);
        returned = true;
    }
    cv.notify_one();
    watch.join();
    return !late;
}

// Lets a reader stuck on the pipe at path go on: a writer comes and goes.
inline void releasePipe(const std::string& path) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);
    if (fd >= 0) ::close(fd);
}

} // namespace zarvel::testing
