#include "client/window/spectrum_analyzer.h"

#include "platform/path.h"

namespace client {
namespace {

// What the library posts to its window, with the new value in LParam.
constexpr UINT IFShiftMessage = WM_APP;
constexpr UINT IFBandwidthMessage = WM_APP + 1;

} // namespace

CISpectrumAnalyzer::CISpectrumAnalyzer(const std::string& folder)
{
    // An empty folder would name a file in the drive's root, where anyone may have left one.
    if (!folder.empty())
        LoadVisLibrary(folder);
}

CISpectrumAnalyzer::~CISpectrumAnalyzer()
{
    setWndHandle_(nullptr);
}

void CISpectrumAnalyzer::LoadVisLibrary(const std::string& folder)
{
    library_.Reset(LoadLibraryA(platform::JoinPath(folder, "rfscope.dll").c_str()));
    const HMODULE library = library_.Get();
    if (!library)
        return;

    setWndHandle_.Bind(library, "SetWndHandle");
    setVisRange_.Bind(library, "SetVisRange");
    setVisVideoFilter_.Bind(library, "SetVisVideoFilter");
    setVisEnable_.Bind(library, "SetVisEnable");
    setVisSource_.Bind(library, "SetVisSource");
    display_.Bind(library, "Display");
    updateVisWindow_.Bind(library, "UpdateVisWindow");
    setMaxIFShift_.Bind(library, "SetMaxIFShift");
    setMaxIFBandwidth_.Bind(library, "SetMaxIFBandwidth");
    setIFShiftMode_.Bind(library, "SetIFShiftMode");
    setVisSquelched_.Bind(library, "SetVisSquelched");
}

void CISpectrumAnalyzer::CreateHandle()
{
    TWinControl::CreateHandle();
    if (HandleAllocated())
        setWndHandle_(GetHandle());
}

void CISpectrumAnalyzer::Resize()
{
    TWinControl::Resize();
    if (HandleAllocated())
        updateVisWindow_();
}

void CISpectrumAnalyzer::WndProc(forms::TMessage& message)
{
    if (message.Msg == IFShiftMessage)
        Fire(OnIFShift, static_cast<int32_t>(message.LParam));
    else if (message.Msg == IFBandwidthMessage)
        Fire(OnIFBandwidth, static_cast<int32_t>(message.LParam));
    else
        TWinControl::WndProc(message);
}

} // namespace client
