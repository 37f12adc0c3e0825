#pragma once

#include "client/audio/acm_catalogue.h"
#include "client/audio/pcm_interpolation.h"

#include <optional>

namespace client {

/// A conversion by the audio compression manager whose driver and formats are chosen from a catalogue of what
/// is installed. Indexes count from 0. A choice that fails leaves the earlier one, and a new choice takes
/// effect at the next `Open`. One thread at a time.
class TAcmStream
{
public:
    /// For a rate, channel count, sample width or tag that may have any value.
    static constexpr int Any = -1;

    /// Which fields of a request a suggestion must keep.
    enum Constraint
    {
        KeepTag = 1,
        KeepRate = 2,
        KeepChannels = 4,
        KeepBits = 8,
    };

    /// Raise the rate of PCM by interpolation here, not by the driver.
    bool HQ_PCM = false;

    /// Closed, with the PCM driver chosen.
    TAcmStream() { SetPCMdriver(); }
    TAcmStream(const TAcmStream&) = delete;
    TAcmStream& operator=(const TAcmStream&) = delete;
    ~TAcmStream() { Close(); }

    const ACMdrivers& getdrivers() const { return catalogue_->Drivers(); }
    const std::vector<const ACMtag*>& gettags() const { return catalogue_->Tags(); }

    /// Chooses a driver, and its first format for both sides.
    bool SetDriver(int index) { return SetEnvironment(index, 0, 0, 0, 0); }

    /// Chooses the `n`-th driver that converts between two tags, and returns how many do.
    int SetDriver(int tagIn, int tagOut, int n);

    bool SetPCMdriver();

    /// Chooses by indexes: of the driver, among its tags, and among their formats.
    bool SetEnvironment(int driver, int tagIn, int tagOut, int formatIn, int formatOut);

    /// Closes, and chooses a format of an entry of `gettags` together with the PCM that it is made from.
    bool SetFormatOut(int tagIndex, int formatIndex);

    /// Choose the `n`-th matching format of the side's tag. The number that match, or -1 without an `n`-th.
    int SetInputFormat(int rate, int channels, int bits, int n)
    {
        return Narrow(in_, rate, channels, bits, n);
    }
    int SetOutputFormat(int rate, int channels, int bits, int n)
    {
        return Narrow(out_, rate, channels, bits, n);
    }

    void SwapInOut() { std::swap(in_, out_); }

    /// Choose the `n`-th driver that suggests a conversion of the source, and return how many do. -1 without
    /// an `n`-th, or when it does not list both formats. `SuggestOutput` starts from the input format.
    int SuggestStream(const link::WaveFormat& source, const link::WaveFormat& request, int constraints,
                      int n);
    int SuggestOutput(int tag, int rate, int channels, int bits, int n);

    /// The first equal format among `gettags`; null without one.
    const ACMformat* GetFormat(const link::WaveFormat& format) const;

    /// The index of an equal format within its tag, and that tag's within the driver; -1 without one.
    int FindFormat(const link::WaveFormat& format, int driverIndex, int& tagIndex) const;

    // What is chosen: null, empty texts and zeros while nothing is.
    const ACMformat* GetInput() const { return in_; }
    const ACMformat* GetOutput() const { return out_; }
    std::string GetDriverName() const { return in_ ? in_->Tag->Driver->Name : ""; }
    std::string GetTagStrIn() const { return in_ ? in_->Tag->Name : ""; }
    std::string GetTagStrOut() const { return out_ ? out_->Tag->Name : ""; }
    std::string GetFormatIn() const { return in_ ? in_->Name : ""; }
    std::string GetFormatOut() const { return out_ ? out_->Name : ""; }
    int GetTagIn() const { return FieldsOf(in_).wFormatTag; }
    int GetTagOut() const { return FieldsOf(out_).wFormatTag; }
    int GetFreqIn() const { return static_cast<int>(FieldsOf(in_).nSamplesPerSec); }
    int GetFreqOut() const { return static_cast<int>(FieldsOf(out_).nSamplesPerSec); }
    int GetChannelsIn() const { return FieldsOf(in_).nChannels; }
    int GetChannelsOut() const { return FieldsOf(out_).nChannels; }
    int GetBitsIn() const { return FieldsOf(in_).wBitsPerSample; }
    int GetBitsOut() const { return FieldsOf(out_).wBitsPerSample; }
    int GetBpsIn() const { return static_cast<int>(FieldsOf(in_).nAvgBytesPerSec); }
    int GetBpsOut() const { return static_cast<int>(FieldsOf(out_).nAvgBytesPerSec); }

    /// Starts afresh. A `query` tries the two formats on the driver and leaves the stream closed.
    bool Open(bool query = false);

    /// Drops the carried input.
    void Close();
    bool IsOpen() const { return stream_ != nullptr; }

    /// Sizes the buffers for that much input. False, with nothing changed, when the driver names no size.
    bool SetInBuffSize(size_t size);

    /// The converted bytes, valid until the next call. Input that the driver cannot use yet is carried over,
    /// so there may be none. Empty when the stream is closed or the conversion failed.
    std::optional<platform::ByteView> Convert(platform::ByteView input);

    /// Replaces the input that is carried over to the next conversion.
    void Zvysok(platform::ByteView rest) { carry_.assign(rest.begin(), rest.end()); }

    /// Interpolates PCM when that makes more frames, and otherwise leaves the prepared header to the driver.
    MMRESULT ConvertHQPCM(ACMSTREAMHEADER& header);

    MMRESULT GetLastResult() const { return lastResult_; }

    // The interpolations by name: `m` is mono, `s` stereo, and the number the bits of a sample.
    static constexpr PcmConverter m8tom8{Mono8, Mono8};
    static constexpr PcmConverter m8tom16{Mono8, Mono16};
    static constexpr PcmConverter m8tos8{Mono8, Stereo8};
    static constexpr PcmConverter m8tos16{Mono8, Stereo16};
    static constexpr PcmConverter m16tom8{Mono16, Mono8};
    static constexpr PcmConverter m16tom16{Mono16, Mono16};
    static constexpr PcmConverter m16tos8{Mono16, Stereo8};
    static constexpr PcmConverter m16tos16{Mono16, Stereo16};
    static constexpr PcmConverter s8tom8{Stereo8, Mono8};
    static constexpr PcmConverter s8tom16{Stereo8, Mono16};
    static constexpr PcmConverter s8tos8{Stereo8, Stereo8};
    static constexpr PcmConverter s8tos16{Stereo8, Stereo16};
    static constexpr PcmConverter s16tom8{Stereo16, Mono8};
    static constexpr PcmConverter s16tom16{Stereo16, Mono16};
    static constexpr PcmConverter s16tos8{Stereo16, Stereo8};
    static constexpr PcmConverter s16tos16{Stereo16, Stereo16};

private:
    static WAVEFORMATEX FieldsOf(const ACMformat* entry)
    {
        return entry ? *entry->Format.Get() : WAVEFORMATEX();
    }
    static int Narrow(const ACMformat*& side, int rate, int channels, int bits, int n);

    bool Choose(const ACMformat* in, const ACMformat* out);
    std::optional<link::WaveFormat> Suggest(const ACMdriver& driver, const link::WaveFormat& source,
                                            const link::WaveFormat& request, int constraints);
    void ReleaseBuffers();
    bool Succeeded(MMRESULT result);

    std::shared_ptr<const AcmCatalogue> catalogue_ = AcmCatalogue::Acquire();
    const ACMformat* in_ = nullptr; ///< Both of one driver, or both null.
    const ACMformat* out_ = nullptr;

    AcmDriverHandle driver_;
    HACMSTREAM stream_ = nullptr;
    MMRESULT lastResult_ = MMSYSERR_NOERROR;
    ACMSTREAMHEADER header_{};
    platform::Bytes source_;
    platform::Bytes destination_;
    platform::Bytes carry_;
};

} // namespace client
