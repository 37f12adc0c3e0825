// The file holds a header, a record for each line, and then for each line a block of capacity + 1 floats.

#include "controls/spectrum_graph/spectrum_graph.h"
#include "platform/file.h"

using namespace platform;

namespace controls {
namespace {

constexpr std::string_view Magic = "Q5 Spectrum scope";
constexpr size_t MagicSize = 19;
// The 79 bytes are 19 of magic, 4 of line count and three 8-byte range values, which leaves 32 for
// the caller's block.
constexpr size_t HeaderSize = 79;
// A record is 8 bytes of colour, flag and padding, 12 of integers, two texts of TextSize, and 8
// around the visible flag. ReadLine takes the fields in the order WriteRecord puts them, so the
// two must change together.
constexpr size_t RecordSize = 92;
constexpr size_t TextSize = TmyGraphLine::LongestText + 1;
constexpr int MostLinesToLoad = 10;

uint64_t RecordOffset(size_t line)
{
    return HeaderSize + RecordSize * line;
}

uint64_t BlockSize(const TmyGraphLine& line)
{
    // Widened before the addition, because INT32_MAX + 1 would overflow an int. A capacity of 100
    // gives 101 * 4 = 404 bytes.
    return (static_cast<uint64_t>(line.capacity) + 1) * sizeof(float);
}

void WriteRecord(ByteWriter& out, const TmyGraphLine& line)
{
    out.Write(line.color).Byte(line.alternative).Zeros(3);
    out.Int32(line.capacity).Int32(line.Count()).Int32(line.position);
    out.Field(line.name, TextSize).Field(line.unit, TextSize);
    out.Zeros(4).Byte(line.visible).Zeros(3);
}

/// What is skipped of a block reads as zeros.
bool WriteSamples(File& file, std::span<const TmyGraphLine> lines)
{
    uint64_t offset = RecordOffset(lines.size());
    for (const TmyGraphLine& line : lines)
    {
        if (!file.Write(offset, std::as_bytes(std::span(line.samples))))
            return false;
        offset += BlockSize(line);
    }
    return file.Resize(offset);
}

/// A hidden line with its samples. Empty when the record is damaged or the file ends inside the block.
std::optional<TmyGraphLine> ReadLine(const File& file, uint64_t recordOffset, uint64_t blockOffset)
{
    std::array<std::byte, RecordSize> record;
    if (!file.Read(recordOffset, record))
        return std::nullopt;

    ByteReader in(record);
    TmyGraphLine line{.visible = false};
    line.color = in.Read<forms::TColor>();
    line.alternative = in.Byte() != 0;
    in.Skip(3);
    line.capacity = in.Int32();
    const int32_t count = in.Int32();
    line.position = in.Int32();
    line.name = in.Field(TextSize);
    line.unit = in.Field(TextSize);

    // A count may exceed the capacity by one. It is tested as count - 1 so that capacity + 1 is
    // never reckoned in an int. A text that fills its whole field is refused, since LongestText
    // leaves one byte over.
    const bool sound = line.capacity >= 1 && count >= 0 && count - 1 <= line.capacity &&
                       line.name.size() < TextSize && line.unit.size() < TextSize;
    // Tested before the resize, so that a damaged count cannot ask for more memory than the file
    // could fill. A size that cannot be had counts as 0 and fails.
    if (!sound || blockOffset + BlockSize(line) > file.Size().value_or(0))
        return std::nullopt;

    line.samples.resize(count);
    if (!file.Read(blockOffset, std::as_writable_bytes(std::span(line.samples))))
        return std::nullopt;
    return line;
}

std::optional<std::vector<TmyGraphLine>> ReadLines(const File& file, size_t count)
{
    std::vector<TmyGraphLine> lines;
    // Blocks differ in size, so each offset builds on the line just read; the increment runs only
    // after a push, so lines.back() exists. A count of 0 gives an empty vector, not a failure.
    for (uint64_t blockOffset = RecordOffset(count); lines.size() < count;
         blockOffset += BlockSize(lines.back()))
    {
        std::optional<TmyGraphLine> line = ReadLine(file, RecordOffset(lines.size()), blockOffset);
        if (!line)
            return std::nullopt;
        lines.push_back(std::move(*line));
    }
    return lines;
}

} // namespace

bool TmyFreqGraph::SaveToFile(const std::string& path,
                              std::span<const std::byte, CallerBlockSize> callerBlock) const
{
    ByteWriter out;
    out.Field(Magic, MagicSize).Int32(GetLinesCount());
    out.Write(GetStart()).Write(GetEnd()).Write(step_).Block(callerBlock);
    for (const TmyGraphLine& line : lines_)
        WriteRecord(out, line);

    File file = File::Open(path, GENERIC_WRITE, FILE_SHARE_READ, CREATE_ALWAYS);
    if (!file)
        return false;
    if (file.Write(0, out.View()) && WriteSamples(file, lines_))
        return true;

    // The file was opened without delete sharing, so it must be closed before DeleteFileA can
    // remove the incomplete result.
    file.Close();
    DeleteFileA(path.c_str());
    return false;
}

bool TmyFreqGraph::LoadFromFile(const std::string& path, std::span<std::byte, CallerBlockSize> callerBlock)
{
    const File file = File::OpenToRead(path);
    std::array<std::byte, HeaderSize> header;
    if (!file || !file.Read(0, header))
        return false;

    ByteReader in(header);
    const std::string_view magic = in.Field(MagicSize);
    const int32_t count = in.Int32();
    if (magic != Magic || count < 0 || count > MostLinesToLoad)
        return false;

    const auto start = in.Read<int64_t>();
    const auto stop = in.Read<int64_t>();
    const auto step = in.Read<int64_t>();
    std::ranges::copy(in.Block(CallerBlockSize), callerBlock.begin());

    auto lines = ReadLines(file, count);
    // Nothing is added to lines_ until every line has been read and the range accepted. The lines
    // already in the graph stay, and the loaded ones follow them, hidden until SetShowLine. The
    // caller's block has been filled by now, even if false is returned.
    if (!lines || !SetRange(start, stop, step))
        return false;

    std::ranges::move(*lines, std::back_inserter(lines_));
    SetZoom(1);
    return true;
}

} // namespace controls
