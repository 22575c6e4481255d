#pragma once
// One writer at a time for a file that copies of the program share.
#include <chrono>
#include <string>

#include "files/Fd.h"

namespace zarvel {

class FileLock {
public:
    enum class State {
        None, // not taken: none was asked for, or the disk has none to give
        Held, // this holder alone may write the file
        Busy, // another held it all the time it was asked for
    };

    FileLock() = default;
    // An exclusive lock for the file at path (links followed), held until
    // this object goes. It is taken on "NAME.lock" beside the file, which
    // stays when the file itself is replaced; where no such file can be made
    // (a folder the player may not write, where the file is then written in
    // place) on the file itself. Asking never blocks: it is asked again
    // until wait has passed, and then it is Busy.
    FileLock(const std::string& path, std::chrono::milliseconds wait);

    State state() const { return state_; }

private:
    Fd fd_;
    State state_ = State::None;
};

} // namespace zarvel
