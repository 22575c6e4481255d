#pragma once
// For calls that must not wait on what the disk holds: a call that has not
// returned in time fails the test, and is then let go, so that the test ends
// instead of hanging.
#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <functional>
#include <future>
#include <string>
#include <unistd.h>

namespace zarvel::testing {

// Runs fn on a thread of its own; when it has not returned within the limit,
// the test fails and release is called until it does.
inline void finishesWithin(std::chrono::milliseconds limit, const std::function<void()>& fn,
                           const std::function<void()>& release) {
    auto done = std::async(std::launch::async, fn);
    if (done.wait_for(limit) == std::future_status::ready) return;
    ADD_FAILURE() << "still waiting after " << limit.count() << " ms";
    while (done.wait_for(std::chrono::milliseconds(100)) != std::future_status::ready) release();
}

// Lets a reader stuck on the pipe at path go on: a writer comes and goes.
inline void releasePipe(const std::string& path) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);
    if (fd >= 0) ::close(fd);
}

} // namespace zarvel::testing
