/*
 * Splits a byte stream into commands with a state machine that keeps its place between calls.
 * `Parse` gathers a header character by character, then copies payload until `missing_` is 0. It
 * returns after one command, so the caller must call again for the rest of the input.
 */
#include "link/frame_parser.h"

#include "link/protocol_limits.h"

#include <algorithm>
#include <utility>

namespace link {

std::optional<CCommand> FrameParser::Parse(platform::ByteView& input)
{
    while (!input.empty())
    {
        if (state_ == State::Overrun)
        {
            input = {};
        }
        else if (state_ == State::Payload)
        {
            TakePayload(input);
        }
        else
        {
            TakeHeaderCharacter(static_cast<char>(input.front()));
            input = input.subspan(1);
        }

        // Tested after a header too, so that a payload of length 0 completes at once.
        if (state_ == State::Payload && missing_ == 0)
        {
            state_ = State::Hunting;
            return std::exchange(command_, {});
        }
    }
    return std::nullopt;
}

void FrameParser::TakeHeaderCharacter(char character)
{
    if (state_ == State::Hunting && character != '[')
        return;

    state_ = State::Header;
    header_ += character;
    if (character != ')' && header_.size() < MaxHeaderLength)
        return;

    // Set first, because `BeginPayload` may replace it; a malformed header leaves the parser
    // hunting.
    state_ = State::Hunting;
    if (const std::optional<FrameHeader> header = CCommand::ParseHeader(header_))
        BeginPayload(*header);
    header_.clear();
}

void FrameParser::BeginPayload(const FrameHeader& header)
{
    if (header.length > MaxPayloadLength)
    {
        state_ = State::Overrun;
        return;
    }
    missing_ = static_cast<size_t>(header.length);
    command_ = {header.kind, header.number, platform::Bytes(missing_)};
    state_ = State::Payload;
}

void FrameParser::TakePayload(platform::ByteView& input)
{
    const size_t count = std::min(missing_, input.size());
    // The missing bytes are the tail: with 4 of 10 missing, copying starts at offset 6.
    std::ranges::copy(input.first(count), std::span(command_.payload).last(missing_).begin());
    input = input.subspan(count);
    missing_ -= count;
}

} // namespace link
