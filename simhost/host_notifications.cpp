// The records in which the host tells its plug-in things.

#include "simhost/host.h"

namespace simhost {
namespace {

using namespace platform;
namespace notification = link::notification;

Bytes AudioBlock(size_t samples, int32_t rate, int32_t channels, ByteView body)
{
    // The count covers all channels, so 1024 samples in 2 channels make 512 in the head.
    // `channels` must not be 0.
    const link::THostAudioBlock head{rate, 16, channels, static_cast<int32_t>(samples) / channels};
    return ByteWriter().Write(head).Block(body).Zeros(link::RecordSlack).Take();
}

link::TServerAddress ServerAddress(std::string_view address, uint16_t port)
{
    link::TServerAddress record{.Port = port};
    SetFieldText(record.Address, address);
    return record;
}

} // namespace

void Host::NotifyRaw(int32_t code, int32_t value, int32_t size, void* data)
{
    // The listener is copied under the lock and called without it, so it may call the host again.
    // With none set, the notification is dropped.
    if (const Listener listener = Get(listener_))
        listener(code, value, size, data);
}

Bytes Host::Notify(int32_t code, int32_t value, ByteView block)
{
    // The plug-in writes into this copy, not into the caller's block. An empty block goes out as a
    // null pointer with size 0.
    Bytes copy(block.begin(), block.end());
    NotifyRaw(code, value, static_cast<int32_t>(copy.size()), copy.empty() ? nullptr : copy.data());
    return copy;
}

void Host::DeliverAudio(std::span<const int16_t> samples, int32_t rate, int32_t channels)
{
    Notify(notification::AudioBlock, link::AudioPoint,
           AudioBlock(samples.size(), rate, channels, std::as_bytes(samples)));
}

void Host::DeliverDrmAudio(std::span<const int16_t> samples, int32_t rate, int32_t channels)
{
    // The block carries the address of the samples in place of the samples, while its head still
    // counts them. They stay the caller's and need to last only until the notification returns, so
    // the plug-in must not keep the pointer.
    const auto pointer = reinterpret_cast<uintptr_t>(samples.data());
    Notify(notification::AudioBlock, link::AudioPoint,
           AudioBlock(samples.size(), rate, channels, BytesOf(pointer)));
}

void Host::DeliverSpectrum(std::span<const uint32_t> bins, int32_t value)
{
    Notify(notification::Spectrum, value, std::as_bytes(bins));
}

void Host::DeliverDrmStatus(const link::DrmStatus& status)
{
    DeliverDrmMessage(link::demod_message::Status, BytesOf(status));
}

void Host::DeliverDrmMessage(int32_t type, ByteView payload)
{
    // With no DRM demodulator running, the message still goes out, under the first of their names.
    const std::string_view sender = RunningDrmDemodulator().value_or(DrmDemodulator);
    Notify(notification::DemodMessage, 0, link::BuildDemodMessage({sender, type, payload}));
}

void Host::ConnectTo(std::string_view address, uint16_t port)
{
    Notify(notification::ConnectTo, 0, BytesOf(ServerAddress(address, port)));
}

void Host::ListenOn(std::string_view address, uint16_t port)
{
    Notify(notification::ListenOn, 0, BytesOf(ServerAddress(address, port)));
}

} // namespace simhost
