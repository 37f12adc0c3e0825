#include "client/recording/recording_reader.h"

#include "client/recording/file_names.h"

namespace client {
namespace {

using std::chrono::milliseconds;
using Days = std::chrono::duration<platform::TDateTime, std::chrono::days::period>;

} // namespace

bool RecordingReader::Open(const std::string& path)
{
    Close();
    const std::optional<FileKind> kind = KindOf(path);
    return kind && (kind == FileKind::Wave ? wave_.Open(path) : kqr_.Open(path));
}

void RecordingReader::Close()
{
    wave_.Close();
    kqr_.Close();
    pastEnd_ = false;
}

milliseconds RecordingReader::Length() const
{
    return wave_.IsOpen() ? std::chrono::round<milliseconds>(Days(wave_.GetLength()))
                          : milliseconds(kqr_.GetTotalLength());
}

std::chrono::seconds RecordingReader::WholeSeconds() const
{
    // From the bytes, since a length in days comes back from seconds as a little too few now and then.
    if (wave_.IsOpen())
        return std::chrono::seconds(wave_.GetDataSize() / (*wave_.GetFormat())->nAvgBytesPerSec);
    return std::chrono::floor<std::chrono::seconds>(milliseconds(kqr_.GetTotalLength()));
}

size_t RecordingReader::Read(platform::ByteSpan target)
{
    if (wave_.IsOpen())
        return wave_.Read(target);
    return pastEnd_ ? 0 : kqr_.Read(target);
}

milliseconds RecordingReader::Seek(milliseconds position)
{
    if (wave_.IsOpen())
        return std::chrono::round<milliseconds>(Days(wave_.SetPosition(Days(position).count())));

    // Asked for its very end, this reader would go back to the start of the block that it is in.
    pastEnd_ = position >= Length();
    kqr_.Seek(position.count());
    return position;
}

std::optional<uint64_t> SizeOfFile(const std::string& path)
{
    return platform::File::OpenToRead(path).Size();
}

} // namespace client
