/*
 * Runs one print job at a time on a device context that lasts from BeginDoc to EndDoc. The first
 * failure is kept in failed_, makes later steps do nothing and is reported by EndDoc.
 */
#include "forms/printer.h"

#include <winspool.h>

namespace forms {
namespace {

DeviceContext OpenDefaultPrinter()
{
    DWORD size = 0;
    // This first call only finds the length, which includes the terminating null.
    GetDefaultPrinterA(nullptr, &size);
    std::string name(size, '\0');
    if (size == 0 || !GetDefaultPrinterA(name.data(), &size))
        return nullptr;
    return CreatedDc(CreateDCA(nullptr, name.c_str(), nullptr, nullptr));
}

} // namespace

// The canvas asks through a callback, because dc_ is replaced with each job.
TDefaultPrinter::TDefaultPrinter() : canvas_([this] { return BorrowedDc(dc_.get()); }) {}

TDefaultPrinter::~TDefaultPrinter()
{
    Abort();
}

bool TDefaultPrinter::BeginDoc(const std::string& title)
{
    Abort();
    dc_ = OpenDefaultPrinter();
    const DOCINFOA job{sizeof job, title.c_str()};
    // Each step runs only if the one before it succeeded.
    failed_ = !dc_ || StartDocA(dc_.get(), &job) <= 0 || StartPage(dc_.get()) <= 0;
    if (failed_)
        Abort();
    return !failed_;
}

void TDefaultPrinter::NewPage()
{
    failed_ = failed_ || EndPage(dc_.get()) <= 0 || StartPage(dc_.get()) <= 0;
}

bool TDefaultPrinter::EndDoc()
{
    failed_ = failed_ || EndPage(dc_.get()) <= 0 || ::EndDoc(dc_.get()) <= 0;
    if (failed_)
        Abort();
    dc_.reset();
    return !failed_;
}

void TDefaultPrinter::Abort()
{
    if (dc_)
        AbortDoc(dc_.get());
    dc_.reset();
}

int TDefaultPrinter::GetPageWidth() const
{
    return GetDeviceCaps(dc_.get(), HORZRES);
}

int TDefaultPrinter::GetPageHeight() const
{
    return GetDeviceCaps(dc_.get(), VERTRES);
}

} // namespace forms
