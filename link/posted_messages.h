#pragma once

#include <windows.h>

/// What a connection posts to its owner's window.
namespace link::posted {

/// A notification was refused as locked. WPARAM is the `CQ5SocketLite*`, which may have been freed
/// meanwhile and must be looked up before use; LPARAM is the notification's code.
constexpr UINT CommandLocked = WM_APP + 2;

/// Audio was lost. WPARAM is `AudioDropped` or `AudioConversionFailed`.
constexpr UINT AudioError = WM_APP + 3;
constexpr WPARAM AudioDropped = 1;
constexpr WPARAM AudioConversionFailed = 2;

/// The send queue refused a spectrum. The window logs `SpectrumDroppedText` as information.
constexpr UINT SpectrumDropped = WM_APP + 4;
constexpr char SpectrumDroppedText[] = "IF Spectrum packet dropped, possible connection problems.";

} // namespace link::posted
