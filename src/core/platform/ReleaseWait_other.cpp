// macOS and Windows: no close of another holder is seen; the pause is waited out.

#include "ReleaseWait.h"

#include <thread>

ReleaseWait::~ReleaseWait() = default;

void ReleaseWait::watch(int) {}

void ReleaseWait::wait(std::chrono::microseconds pause)
{
    std::this_thread::sleep_for(pause);
}
