#pragma once

// The contract between a plug-in and the receiver host: entry points, codes and records.

#include "platform/bytes.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace link {

/// The host's description of its receiver: this head, followed by the data that its pointer fields point to.
/// Those fields hold the low 32 bits of an address in every build.
struct TUlxRadioInfo
{
    uint32_t Size; ///< Of the whole record.
    std::byte Opaque1[72];
    char SerialNumber[16]; ///< Or one of the two receiverless modes.
    std::byte Opaque2[184];
    int32_t MaxVolume;
    int32_t VolumeStep;
    std::byte Opaque3[104];
};
static_assert(sizeof(TUlxRadioInfo) == 388 && offsetof(TUlxRadioInfo, SerialNumber) == 76);
static_assert(offsetof(TUlxRadioInfo, MaxVolume) == 276 && offsetof(TUlxRadioInfo, VolumeStep) == 280);

constexpr size_t RadioInfoPointerOffsets[] = {172, 184, 188, 196, 224, 236, 264,
                                              308, 316, 324, 336, 360, 384};

constexpr std::string_view DemoModeText = "**DEMO**";
constexpr std::string_view RemoteClientText = "Remote Client";

/// `instance` is what `ulxPluginStart` returned. The host may notify the plug-in before the call returns.
using TUlxHostCallback = int32_t(__stdcall*)(intptr_t instance, int32_t code, int32_t value, int32_t size,
                                             void* data);

// The four exports of a plug-in.
using PluginInit = int32_t __stdcall(int32_t value, const char* hostText, char* name, int32_t length);
using PluginStart = intptr_t __stdcall(int32_t id, const TUlxRadioInfo*, TUlxHostCallback, int32_t* out);
using PluginNotify = void __stdcall(int32_t id, int32_t code, int32_t value, int32_t size, void* data);
using PluginDone = void __stdcall();

/// What `ulxPluginStart` returns when no instance was made.
constexpr intptr_t NoInstance = -1;

/// The answer for an item that the host lacks, a call that failed and a reply that never came.
constexpr int32_t NotAvailable = INT32_MIN;

/// Names the host's plug-in folder.
constexpr const char* PluginPathVariable = "ULX_PLUGIN_PATH";

/// What the host reports. A receiver item is read under the same code, with `command::ReadItem`.
/// The plug-ins only carry the items that are named by number; their meaning is the host's.
namespace notification {
constexpr int32_t Power = 256;
constexpr int32_t PluginStarted = 768; ///< Data: its name.
constexpr int32_t PluginStopped = 769; ///< Data: its name.
constexpr int32_t Frequency = 2048;
constexpr int32_t Mode = 2304;
constexpr int32_t SignalLevel = 2816; ///< In dB above -140 dBm.
constexpr int32_t SquelchSettings = 2817;
constexpr int32_t Squelched = 2818;
constexpr int32_t Item2821 = 2821;
constexpr int32_t Item3073 = 3073; ///< Stored as the flag of a signal-strength log item.
constexpr int32_t Item3074 = 3074;
constexpr int32_t IFBandwidth = 3328;
constexpr int32_t Item3329 = 3329;
constexpr int32_t Item3330 = 3330;
constexpr int32_t IFShift = 3331;
constexpr int32_t Item3332 = 3332; ///< The server forwards the frequency only while this is set.
constexpr int32_t Spectrum = 3333; ///< Data: 32-bit bins. Without data the value is the resolution bandwidth.
constexpr int32_t Item3334 = 3334;
constexpr int32_t SpectrumDescription = 3335;
constexpr int32_t Item3336 = 3336;
constexpr int32_t Volume = 3584;
constexpr int32_t Mute = 3585;
constexpr int32_t Item3590 = 3590;
constexpr int32_t AudioBlock = 3591;     ///< Data: `THostAudioBlock`.
constexpr int32_t RecordRequest = 3592;  ///< Data: `TRecordRequest`; a negative value stops.
constexpr int32_t DemodMessage = 3603;   ///< Data: `TDemodMessage`.
constexpr int32_t SingleSpectrum = 3840; ///< From the host's scanner; travels on as a request.
constexpr int32_t CloseInstance = 16384;
constexpr int32_t HostWindowHidden = 16386;
constexpr int32_t RadioInfo = 16389; ///< Data: `TUlxRadioInfo`.
constexpr int32_t ConnectTo = 16394; ///< Data: `TServerAddress`.
constexpr int32_t ListenOn = 16395;  ///< Data: `TServerAddress`.
} // namespace notification

/// What a plug-in asks of the host, through the callback.
namespace command {
constexpr int32_t SetPower = 0;
constexpr int32_t SetFrequency = 2049;
constexpr int32_t SetMode = 2304;
constexpr int32_t SetIFBandwidth = 2306;
constexpr int32_t SetSquelchSettings = 2816;
constexpr int32_t SetSquelched = 2818;
constexpr int32_t SetItem2821 = 2819;
constexpr int32_t SetItem3074 = 3328;
constexpr int32_t SetItem3073 = 3329;
constexpr int32_t SetItem3329 = 3584;
constexpr int32_t SetItem3330 = 3585;
constexpr int32_t SetItem3334 = 3586;
constexpr int32_t SetSpectrumDescription = 3587;
constexpr int32_t SetItem3336 = 3588;
constexpr int32_t SetIFShift = 3840;
constexpr int32_t SetItem3332 = 4096;
constexpr int32_t SetVolume = 4352;
constexpr int32_t SetMute = 4353;
constexpr int32_t SetItem3590 = 4358;
constexpr int32_t SetSpectrum = 4363;  ///< Data: bins. Without data the value is the resolution bandwidth.
constexpr int32_t SetRecording = 4364; ///< `AudioPoint` with a `TRecordRequest`, or `NoAudioPoint`.
constexpr int32_t SendDemodMessage = 4365;
constexpr int32_t SelectAudioPoint = 5385; ///< `AudioPoint` or `NoAudioPoint`.
constexpr int32_t InstanceEnded = 16384;   ///< Data: the plug-in's name and its NUL.
constexpr int32_t ReadItem = 16386;
constexpr int32_t ShowHostWindow = 16389;
constexpr int32_t SetRadioInfo = 16390;
constexpr int32_t ClientAddress = 16400; ///< Data: `TServerAddress`, or none when the client has left.
constexpr int32_t ServerAddress = 16401; ///< Data: `TServerAddress`, or none when disconnected.
constexpr int32_t NextPlugin = 16896;    ///< Data: the previous name on the way in, the next on the way out.
constexpr int32_t StartPlugin = 16897;   ///< Data: the name. 0 and 1 mean started.
constexpr int32_t WindowClosed = 16898;  ///< Data: the plug-in's name and its NUL.
} // namespace command

/// The value that marks demodulated audio, in `notification::AudioBlock` and in the commands about audio.
constexpr int32_t AudioPoint = 3;
constexpr int32_t NoAudioPoint = -1;

constexpr size_t SquelchSettingsSize = 28;

// `command::NextPlugin`
constexpr size_t PluginNameSize = 64;
constexpr int32_t PluginRunningBit = 0x10000;

constexpr std::string_view Q5RXDemodulatorName = "Q5RX Demodulator";
constexpr std::string_view Q5VXDemodulatorName = "Q5VX Demodulator";
constexpr std::string_view DrmDemodulatorNames[] = {"Q5RX/Q5VX DRM Demodulator/Decoder",
                                                    "Q5RX DRM Demodulator/Decoder"};

struct TServerAddress
{
    char Address[128];
    uint16_t Port;
};
static_assert(sizeof(TServerAddress) == 130 && offsetof(TServerAddress, Port) == 128);

/// The head of a block of demodulated audio. The standard demodulator puts the samples after it, the DRM
/// demodulator a native pointer to them.
struct THostAudioBlock
{
    int32_t SampleRate;
    int32_t BitsPerSample;
    int32_t Channels;
    int32_t Frames;
};
static_assert(sizeof(THostAudioBlock) == 16);

/// The head of a message between the plug-ins of one host. `Length` bytes of payload follow it.
struct TDemodMessage
{
    char Sender[128];
    int32_t Type;
    int32_t Length;
};
static_assert(sizeof(TDemodMessage) == 136 && offsetof(TDemodMessage, Type) == 128);

/// The host counts three bytes more than head and payload in the size of the two records above.
constexpr size_t RecordSlack = 3;

struct TRecordRequest
{
    static constexpr int32_t AskBeforeOverwriting = -1;
    static constexpr int32_t Append = 1;
    static constexpr int32_t NumberTheName = 2;

    char FileName[1024];
    int32_t Mode; ///< One of the above; any other value overwrites.
    int32_t PauseWhenSquelched;
    uint32_t MaxSize; ///< In bytes; 0 for no limit.
    int32_t Reserved;
};
static_assert(sizeof(TRecordRequest) == 1040 && offsetof(TRecordRequest, Mode) == 1024);

/// The host as one plug-in instance calls it. Any thread; without a callback every answer is `NotAvailable`.
struct Host
{
    TUlxHostCallback callback = nullptr;
    intptr_t instance = 0;

    /// The host may write to `data`. An empty block reaches it as size 0 and a null pointer.
    int32_t Call(int32_t code, int32_t value = 0, platform::ByteSpan data = {}) const
    {
        if (!callback)
            return NotAvailable;
        return callback(instance, code, value, static_cast<int32_t>(data.size()),
                        data.empty() ? nullptr : data.data());
    }

    int32_t ReadItem(int32_t item, platform::ByteSpan block = {}) const
    {
        return Call(command::ReadItem, item, block);
    }

    /// True when the host has the item and it is not 0.
    bool IsSet(int32_t item) const
    {
        const int32_t value = ReadItem(item);
        return value != 0 && value != NotAvailable;
    }
};

} // namespace link
