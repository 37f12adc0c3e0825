#pragma once

#include "forms/canvas.h"

#include <string>

namespace forms {

/// Pages to draw on, in device pixels. Canvas and page size are valid from `BeginDoc` to `EndDoc`.
class TPrinter
{
public:
    virtual ~TPrinter() = default;

    /// Starts a job and its first page. False when there is no printer or it refuses.
    virtual bool BeginDoc(const std::string& title) = 0;
    virtual void NewPage() = 0;
    /// False when any part of the job has failed.
    virtual bool EndDoc() = 0;

    virtual TCanvas& GetCanvas() = 0;
    virtual int GetPageWidth() const = 0;
    virtual int GetPageHeight() const = 0;
};

/// The system's default printer. A job that was not ended is cancelled.
class TDefaultPrinter final : public TPrinter
{
public:
    TDefaultPrinter();
    ~TDefaultPrinter() override;

    bool BeginDoc(const std::string& title) override;
    void NewPage() override;
    bool EndDoc() override;

    TCanvas& GetCanvas() override { return canvas_; }
    int GetPageWidth() const override;
    int GetPageHeight() const override;

private:
    void Abort();

    DeviceContext dc_;
    TCanvas canvas_;
    bool failed_ = false;
};

} // namespace forms
