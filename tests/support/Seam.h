#pragma once
// Sets one of the program's seams for tests for as long as this object lives,
// and always takes it away again, also when a check fails on the way.
#include <utility>

namespace zarvel::testing {

template <class Hook>
class Seam {
public:
    Seam(Hook& hook, Hook value) : hook_(hook) { hook_ = std::move(value); }
    ~Seam() { hook_ = nullptr; }
    Seam(const Seam&) = delete;
    Seam& operator=(const Seam&) = delete;

private:
    Hook& hook_;
};

} // namespace zarvel::testing
