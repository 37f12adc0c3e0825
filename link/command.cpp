#include "link/command.h"

#include "link/messages.h"
#include "platform/text.h"

namespace link {
namespace {

using platform::ByteReader;

FrameKind KindOf(std::string_view id)
{
    if (id.starts_with('Y'))
        return FrameKind::Y;
    if (id.starts_with('I'))
        return FrameKind::I;
    return id.starts_with('A') ? FrameKind::Audio : FrameKind::Plain;
}

platform::Bytes CopyBlock(ByteReader& in)
{
    const platform::ByteView block = in.SizedBlock();
    return {block.begin(), block.end()};
}

template <class T>
std::optional<T> IfWhole(const ByteReader& in, T value)
{
    return in.Ok() ? std::optional(std::move(value)) : std::nullopt;
}

} // namespace

std::optional<FrameHeader> CCommand::ParseHeader(std::string_view text)
{
    const size_t separator = text.find("](");
    if (!text.starts_with('[') || !text.ends_with(')') || separator == text.npos)
        return std::nullopt;

    const std::string_view id = text.substr(1, separator - 1);
    const FrameKind kind = KindOf(id);
    const auto number = platform::ParseInt(id.substr(kind == FrameKind::Plain ? 0 : 1));
    const auto length = platform::ParseInt(text.substr(0, text.size() - 1).substr(separator + 2));
    if (!number || !length || *length < 0)
        return std::nullopt;
    return FrameHeader{kind, *number, *length};
}

bool CCommand::IsLinkCheck() const
{
    return Kind == FrameKind::Y && FunctionID == message::LinkCheck - message::YBase;
}

std::optional<int32_t> CCommand::ReadReplyId() const
{
    ByteReader in(payload);
    return IfWhole(in, in.Int32());
}

std::optional<Reply> CCommand::ReadShortReply() const
{
    ByteReader in(payload);
    return IfWhole(in, Reply{in.Int32(), in.Int32(), in.Int32(), {}});
}

std::optional<Reply> CCommand::ReadLongReply() const
{
    ByteReader in(payload);
    return IfWhole(in, Reply{in.Int32(), in.Int32(), in.Int32(), CopyBlock(in)});
}

std::optional<TextAndInt> CCommand::ReadTextAndInt() const
{
    ByteReader in(payload);
    return IfWhole(in, TextAndInt{std::string(in.Text()), in.Int32()});
}

std::optional<bool> CCommand::ReadFlag() const
{
    ByteReader in(payload);
    return IfWhole(in, in.Byte() != 0);
}

std::optional<Call> CCommand::ReadCallPayload() const
{
    ByteReader in(payload);
    return IfWhole(in, Call{in.Int32(), in.Int32(), CopyBlock(in), in.Int32()});
}

std::optional<Spectrum> CCommand::ReadSpectrumPayload() const
{
    ByteReader in(payload);
    return IfWhole(in, Spectrum{in.Int32(), CopyBlock(in), in.Int32(), CopyBlock(in)});
}

std::optional<platform::Bytes> CCommand::ReadFormatPayload() const
{
    ByteReader in(payload);
    return IfWhole(in, CopyBlock(in));
}

} // namespace link
