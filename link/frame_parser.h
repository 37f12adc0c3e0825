#pragma once

#include "link/command.h"

#include <optional>
#include <string>

namespace link {

/// Finds the frames in a byte stream, however it was cut up. Bytes between frames and malformed
/// headers are passed over.
class FrameParser
{
public:
    /// Takes bytes from the front of `input` until a message is complete or none are left.
    std::optional<CCommand> Parse(platform::ByteView& input);

    /// A header announced more than `MaxPayloadLength`. All further input is thrown away.
    bool IsOverrun() const { return state_ == State::Overrun; }

private:
    enum class State
    {
        Hunting,
        Header,
        Payload,
        Overrun
    };

    void TakeHeaderCharacter(char character);
    void BeginPayload(const FrameHeader& header);
    void TakePayload(platform::ByteView& input);

    State state_ = State::Hunting;
    std::string header_;
    CCommand command_;
    size_t missing_ = 0;
};

} // namespace link
