#pragma once

#include "tests/support/raw_peer.h"

#include <random>

namespace test {

/// Makes hostile talk out of one side of a real conversation. The same frames and seed give the same talk.
class Mutator
{
public:
    Mutator(std::vector<Frame> conversation, uint32_t seed);

    /// Frames out of their order, most of them damaged. Their headers are true, so each reaches the
    /// dispatcher.
    std::string Talk(int frames);

    /// A few frames that are cut off or whose headers lie. The other end may never find its way back.
    std::string BreakOff();

    /// One to three faults in the payload, or another kind's id.
    Frame Damage(Frame frame);

private:
    size_t Below(size_t limit) { return limit ? random_() % limit : 0; }

    const auto& Any(const auto& choices) { return choices[Below(std::size(choices))]; }

    void DamageBytes(std::string& bytes);
    void DamageBlock(std::string& payload, size_t sizeOffset);

    const std::vector<Frame> conversation_;
    std::mt19937 random_;
    size_t next_ = 0;
};

} // namespace test
