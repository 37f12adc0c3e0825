#pragma once

#include "forms/win_control.h"
#include "platform/bytes.h"
#include "platform/handle.h"

namespace client {

/// The window in which the host's `rfscope` library draws the spectrum. Without the library it stays empty,
/// and a call for which the library has no export does nothing.
class CISpectrumAnalyzer : public forms::TWinControl
{
public:
    /// Loads the library from `folder`; from nowhere when that is empty.
    explicit CISpectrumAnalyzer(const std::string& folder);
    ~CISpectrumAnalyzer() override;

    /// The user has dragged the passband in the picture.
    forms::TEvent<int32_t> OnIFShift;
    forms::TEvent<int32_t> OnIFBandwidth;

    void SetVisSource(int32_t source) { setVisSource_(source); }
    void SetVisRange(int32_t range) { setVisRange_(range); }
    void SetMaxIFShift(int32_t shift) { setMaxIFShift_(shift); }
    void SetMaxIFBandwidth(int32_t bandwidth) { setMaxIFBandwidth_(bandwidth); }
    void SetIFShiftMode(int32_t mode) { setIFShiftMode_(mode); }
    void SetVisEnable(bool enable) { setVisEnable_(enable); }
    void SetVisSquelched(bool squelched) { setVisSquelched_(squelched); }
    void SetVisVideoFilter(bool on, int32_t bandwidth) { setVisVideoFilter_(on, bandwidth); }
    void Display(platform::ByteView bins) { display_(bins.data(), static_cast<int32_t>(bins.size())); }

protected:
    void CreateHandle() override;
    void Resize() override;
    void WndProc(forms::TMessage& message) override;

private:
    /// A standard-call function removes its own arguments from the stack, so no one stand-in would fit all.
    template <class... Arguments>
    class Export
    {
    public:
        void Bind(HMODULE library, const char* name)
        {
            if (const auto found = platform::FindExport<Function>(library, name))
                function_ = found;
        }

        void operator()(Arguments... arguments) const { function_(arguments...); }

    private:
        using Function = void __stdcall(Arguments...);
        static void __stdcall VisNoOp(Arguments...) {}

        Function* function_ = VisNoOp;
    };

    void LoadVisLibrary(const std::string& folder);

    platform::Library library_;
    Export<HWND> setWndHandle_;
    Export<int32_t> setVisRange_;
    Export<BOOL, int32_t> setVisVideoFilter_;
    Export<BOOL> setVisEnable_;
    Export<int32_t> setVisSource_;
    Export<const void*, int32_t> display_;
    Export<> updateVisWindow_;
    Export<int32_t> setMaxIFShift_;
    Export<int32_t> setMaxIFBandwidth_;
    Export<int32_t> setIFShiftMode_;
    Export<BOOL> setVisSquelched_;
};

} // namespace client
