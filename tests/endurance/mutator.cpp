#include "tests/endurance/mutator.h"

namespace test {
namespace {

constexpr int32_t ExtremeNumbers[] = {
    0,
    1,
    2,
    3,
    -1,
    -2,
    0x7F,
    0x80,
    0xFF,
    256,
    0x7FFF,
    0x8000,
    0xFFFF,
    0x10000,
    0x40000000,
    INT32_MAX,
    INT32_MAX - 1,
    INT32_MIN,
    INT32_MIN + 1,
    0x7FF00000,
    0x7FF80000,
    0x7FEFFFFF, // Also the upper halves of infinity, no number and the largest.
};

constexpr const char* Tags[] = {"1",  "2",  "16", "17", "18",    "32",  "48", "49", "50", "51", "52",
                                "53", "64", "0",  "-1", "65535", "Y51", "Y0", "I1", "A1", "A-1"};

constexpr const char* FalseLengths[] = {
    "0",       "-1",         "",           "x",           "4194304",
    "4194305", "2147483647", "2147483648", "-2147483648", "99999999999999999999"};

} // namespace

Mutator::Mutator(std::vector<Frame> conversation, uint32_t seed)
    : conversation_(std::move(conversation)), random_(seed)
{}

std::string Mutator::Talk(int frames)
{
    std::string wire;
    for (int count = 0; count < frames; ++count)
    {
        // Short runs keep their order, since some frames mean something only after others.
        next_ = Below(4) == 0 ? Below(conversation_.size()) : (next_ + 1) % conversation_.size();
        wire += (Below(4) == 0 ? conversation_[next_] : Damage(conversation_[next_])).Wire();
    }
    return wire;
}

std::string Mutator::BreakOff()
{
    std::string wire;
    for (int count = 0; count < 4; ++count)
    {
        const Frame& frame = Any(conversation_);
        switch (Below(3))
        {
        case 0:
            wire += frame.Wire().substr(0, Below(frame.Wire().size()));
            break;
        case 1:
            wire += "[" + frame.tag + "](" + Any(FalseLengths) + ")" + frame.payload;
            break;
        default:
            wire += "[" + std::string(Below(200), '9') + "](0)";
        }
    }
    return wire;
}

Frame Mutator::Damage(Frame frame)
{
    const bool isCall = frame.tag == "16" || frame.tag == "17" || frame.tag == "18" || frame.tag == "64";
    for (size_t faults = 1 + Below(3); faults > 0; --faults)
    {
        const size_t kind = Below(32);
        if (kind == 0)
            frame.tag = Any(Tags);
        else if (kind < 3)
            frame.payload.replace(0, 4, Any(conversation_).payload, 0, 4);
        else if (kind < 20 && (isCall || frame.tag == "32" || frame.tag == "49"))
            DamageBlock(frame.payload, isCall ? 8 : frame.tag == "49" ? 0 : Below(2) ? 4 : 32);
        else
            DamageBytes(frame.payload);
    }
    return frame;
}

void Mutator::DamageBytes(std::string& bytes)
{
    // What steers the reading stands mostly at the front.
    const size_t at = Below(Below(2) ? bytes.size() : std::min<size_t>(bytes.size(), 24));
    switch (Below(8))
    {
    case 0:
        return bytes.resize(at);
    case 1:
    {
        const size_t growth = Below(Below(50) ? 300 : 70'000);
        return bytes.resize(bytes.size() + growth, static_cast<char>(random_()));
    }
    case 2:
        return std::replace(bytes.begin() + at, bytes.end(), '\0', '\xFF');
    case 3:
        bytes.replace(at, 1, 1, static_cast<char>(random_()));
        return;
    case 4:
        bytes.replace(at / 2 * 2, 2, Int(Any(ExtremeNumbers)), 0, 2);
        return;
    default:
        bytes.replace(at / 4 * 4, 4, Int(Any(ExtremeNumbers)));
    }
}

/// Keeps the block's size true, so that the damage gets past the layout to whatever reads the block.
void Mutator::DamageBlock(std::string& payload, size_t sizeOffset)
{
    platform::ByteReader in(platform::TextBytes(payload));
    in.Skip(sizeOffset);
    std::string block = Raw(in.SizedBlock());
    if (!in.Ok())
        return;

    const size_t length = sizeof(int32_t) + block.size();
    DamageBytes(block);
    payload.replace(sizeOffset, length, Block(block));
}

} // namespace test
