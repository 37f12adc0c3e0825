/*
 * Reads a recording about a second at a time and decodes it to PCM. The position is derived from
 * what the output reports as played, not from what has been read, so blocks still waiting to be
 * heard do not count.
 */
#include "client/recording/player.h"

namespace client {

bool Player::Open(const std::string& path)
{
    Close();
    if (!file_.Open(path))
        return false;

    const link::WaveFormat& format = *file_.Format();
    // Rounded up to whole codec blocks: 4055 bytes per second in blocks of 256 give 16 blocks, or
    // 4096 bytes. A smaller file needs no more than its own size.
    const uint64_t blocks =
        (uint64_t{format->nAvgBytesPerSec} + format->nBlockAlign - 1) / format->nBlockAlign;
    block_.resize(static_cast<size_t>(std::min(blocks * format->nBlockAlign, file_.FileSize())));
    decoder_.SetSourceFormat(format);
    return true;
}

bool Player::ChoosePcmFormat()
{
    const std::optional<link::WaveFormat> pcm = link::SuggestPcmFormat(*decoder_.GetSourceFormat());
    if (pcm)
        decoder_.SetDestinationFormat(*pcm);
    return pcm.has_value();
}

void Player::Close()
{
    decoder_.Close();
    file_.Close();
    block_ = platform::Bytes();
    start_ = {};
    bytesPlayed_ = 0;
}

platform::Bytes Player::NextBlock()
{
    const size_t size = file_.Read(block_);
    if (size == 0)
        return {};
    const platform::ByteView pcm = decoder_.Convert(std::span(block_).first(size));
    return {pcm.begin(), pcm.end()};
}

void Player::Seek(std::chrono::seconds position)
{
    decoder_.Open();
    // The position reached, which may differ from the one asked for, so that `Position` goes on
    // from there.
    start_ = file_.Seek(position);
    bytesPlayed_ = 0;
}

std::chrono::milliseconds Player::Position() const
{
    return start_ + std::chrono::milliseconds(bytesPlayed_ * 1000 / PcmFormat()->nAvgBytesPerSec);
}

void Silence(platform::ByteSpan block, const link::WaveFormat& pcm)
{
    // 8-bit samples have no sign and rest in the middle of their range.
    std::ranges::fill(block, pcm->wBitsPerSample == 8 ? std::byte{128} : std::byte{0});
}

} // namespace client
