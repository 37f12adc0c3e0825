#pragma once

#include "link/drm_records.h"
#include "simhost/call_record.h"
#include "simhost/callback_slot.h"
#include "simhost/items.h"
#include "simhost/plugin.h"
#include "simhost/radio_record.h"

namespace simhost {

constexpr std::string_view DefaultSerial = "SIM0001";
constexpr std::string_view StandardDemodulator = link::Q5RXDemodulatorName;
constexpr std::string_view DrmDemodulator = link::DrmDemodulatorNames[0];

constexpr int32_t StandardSampleRate = 16'000;
constexpr int32_t DrmSampleRate = 48'000;

/// A receiver host without windows or threads, for one plug-in instance at a time.
///
///     simhost::Plugin plugin(path);
///     simhost::Host host(link::DemoModeText);
///     host.Start(plugin);
///     host.Change(link::notification::Frequency, 7'325'000);
///     host.Calls().Count(link::command::SetVolume, 15);
///
/// Any thread may call. Every notification is made on the caller's thread before the call returns, with no
/// lock held. A command that sets an item is always reported back, also when the value stays the same.
class Host
{
public:
    using Listener = std::function<void(int32_t code, int32_t value, int32_t size, void* data)>;

    /// Answers a call in the host's place, or returns nothing to let the host go on as usual. What it throws
    /// reaches the plug-in.
    using Script = std::function<std::optional<int32_t>(int32_t value, platform::ByteSpan data)>;

    /// With `DefaultItems`, and both demodulators listed but stopped.
    explicit Host(std::string_view serial = DefaultSerial);

    /// Closes the instance.
    ~Host();

    // The plug-in instance

    /// Calls `ulxPluginStart` and returns its result. No two hosts have the same id unless it is given here.
    intptr_t Start(const Plugin& plugin, std::optional<int32_t> id = std::nullopt);

    /// Sends `notification::CloseInstance`, after which nothing more reaches the plug-in.
    void Close();

    int32_t Id() const;
    intptr_t Instance() const;

    /// What the plug-in wrote to the last argument of `ulxPluginStart`; -1 when it wrote nothing.
    int32_t StartValue() const;

    /// For a part of a plug-in that is tested alone: the way into this host, and the way out.
    link::TUlxHostCallback Callback() const { return slot_.Get(); }
    link::Host Link(intptr_t instance = 1) const { return {Callback(), instance}; }
    void Listen(Listener listener);

    // Calls from the plug-in

    CallRecord& Calls() { return calls_; }

    /// Replaces the script for a code; a null one removes it. A scripted call is recorded like any other.
    void Answer(int32_t code, Script script);
    void AlwaysAnswer(int32_t code, int32_t result);

    /// The client or server that the plug-in last named; empty when it has none.
    std::optional<link::TServerAddress> Peer() const;

    /// True while the plug-in wants the demodulated audio.
    bool AudioSelected() const;

    // Items, by their notification codes

    /// `link::NotAvailable` when the host lacks it. Fills `block` as far as the item's own reaches.
    int32_t Item(int32_t item, platform::ByteSpan block = {}) const;

    /// Without telling the plug-in. An empty block leaves the item's block as it is.
    void SetItem(int32_t item, int32_t value, platform::ByteView block = {});
    void RemoveItem(int32_t item);

    /// Sets an item and tells the plug-in, as the front panel does.
    void Change(int32_t item, int32_t value, platform::ByteView block = {});

    // The radio record. One that the plug-in hands over is reported back when it describes another receiver.

    RadioRecord Radio() const;
    void SetRadio(const RadioRecord& radio);
    void ChangeRadio(const RadioRecord& radio);

    // The host's own plug-ins

    /// Replaces the list; none of them runs.
    void ListPlugins(const std::vector<std::string_view>& names);
    bool IsRunning(std::string_view name) const;

    /// Each is false, and reports nothing, when the name is not listed or already in that state.
    bool StartPlugin(std::string_view name);
    bool StopPlugin(std::string_view name);

    /// Stops the others and starts this one, as `command::StartPlugin` does. False when it is not listed.
    bool SwitchTo(std::string_view name);

    // The DRM demodulator, which takes orders only while it runs

    void SetDrmLogPath(std::string path);
    std::string DrmLogPath() const;
    bool DrmLogRunning() const;

    /// 1 to 4.
    int DrmService() const;

    // Notifications by hand. They go out whatever the state of the receiver and its demodulators.

    /// The plug-in gets a copy of exactly the block's size, which is returned as the plug-in left it.
    platform::Bytes Notify(int32_t code, int32_t value = 0, platform::ByteView block = {});

    /// For a size or a pointer that is wrong on purpose.
    void NotifyRaw(int32_t code, int32_t value, int32_t size, void* data);

    void DeliverAudio(std::span<const int16_t> samples, int32_t rate = StandardSampleRate,
                      int32_t channels = 1);
    void DeliverDrmAudio(std::span<const int16_t> samples, int32_t rate = DrmSampleRate,
                         int32_t channels = 1);
    void DeliverSpectrum(std::span<const uint32_t> bins, int32_t value = 0);
    void DeliverDrmStatus(const link::DrmStatus& status);
    void DeliverDrmMessage(int32_t type, platform::ByteView payload);
    void ConnectTo(std::string_view address, uint16_t port);
    void ListenOn(std::string_view address, uint16_t port);

private:
    struct OwnPlugin
    {
        std::string name;
        bool running = false;
    };

    int32_t Receive(intptr_t instance, int32_t code, int32_t value, int32_t size, void* data);
    int32_t Execute(int32_t code, int32_t value, platform::ByteSpan data);
    int32_t ChangeItem(int32_t code, int32_t value, platform::ByteView data);
    int32_t TakeSquelchState(int32_t conditionsMet);
    int32_t TakeRadio(platform::ByteView block);
    int32_t TakeDemodMessage(platform::ByteView block);
    void TakeDrmLogOrder(link::DrmLogOrder order);
    int32_t NextPlugin(platform::ByteSpan name) const;
    std::vector<OwnPlugin> Plugins() const;
    bool SetRunning(std::string_view name, bool running);

    /// The name under which the DRM demodulator runs.
    std::optional<std::string_view> RunningDrmDemodulator() const;

    template <class T>
    T Get(const T& member) const
    {
        const platform::Lock lock(lock_);
        return member;
    }

    template <class T>
    void Set(T& member, std::type_identity_t<T> value)
    {
        const platform::Lock lock(lock_);
        member = std::move(value);
    }

    mutable platform::CriticalSection lock_; ///< Guards everything down to `calls_`.
    Listener listener_;
    int32_t id_;
    intptr_t instance_ = link::NoInstance;
    int32_t startValue_ = -1;
    RadioRecord radio_;
    std::map<int32_t, ItemState> items_ = DefaultItems();
    std::map<int32_t, Script> scripts_;
    std::vector<OwnPlugin> plugins_;
    std::optional<link::TServerAddress> peer_;
    bool audioSelected_ = false;
    std::string drmLogPath_;
    bool drmLogRunning_ = false;
    int drmService_ = 1;

    CallRecord calls_;
    CallbackSlot slot_;
};

} // namespace simhost
