#include "client/window/drm_page.h"

#include <tuple>

namespace client {

using namespace controls;
using namespace forms;

namespace {

constexpr TColor LedOn = 0x0DF297;
constexpr TColor LedOff = 0x404080;
constexpr TColor UnavailableTitleColor = clTeal;
constexpr TColor UnavailableValueColor = Rgb(128, 128, 0);

constexpr const char* Titles[DrmPage::ServiceView::Rows] = {
    "Name:", "Country:", "Language:", "Type:", "Encoding:"};

TstPanel& AddLed(TstPanel& panel, int top, std::string_view caption)
{
    AddLabel(panel, {44, top, 46, 16}, caption);
    TstPanel& led = AddWell(panel, {12, top, 26, 16});
    led.SetParentShadow(true);
    return led;
}

DrmPage::ServiceView AddServiceView(TpdPageControl& pages)
{
    DrmPage::ServiceView view{&pages.AddPage("N/A")};
    view.tab->SetDoubleBuffered(true);
    for (size_t row = 0; row < view.Rows; ++row)
    {
        const int top = 8 + static_cast<int>(row) * 22;
        view.titles[row] = &AddLabel(*view.tab, {4, top, 60, 18}, Titles[row], TitleColor, taRightJustify);
        view.values[row] = &Anchored(akLeft | akTop | akRight,
                                     AddLabel(*view.tab, {72, top, view.tab->GetWidth() - 76, 18}, ""));
    }
    return view;
}

bool SameService(const ServiceInfo& a, const ServiceInfo& b)
{
    return std::tie(a.present, a.name, a.country, a.language, a.type, a.encoding) ==
           std::tie(b.present, b.name, b.country, b.language, b.type, b.encoding);
}

void ShowService(const ServiceInfo& service, size_t index, const DrmPage::ServiceView& view)
{
    const std::string_view texts[] = {service.name, service.country, service.language, service.type,
                                      service.encoding};
    for (size_t row = 0; row < view.Rows; ++row)
    {
        view.titles[row]->SetFontColor(service.present ? TitleColor : UnavailableTitleColor);
        view.values[row]->SetFontColor(service.present ? ValueColor : UnavailableValueColor);
        view.values[row]->SetCaption(texts[row]);
    }
    view.tab->SetCaption(service.present ? "Service " + std::to_string(index + 1) : "N/A");
    view.tab->SetEnabled(service.present);
}

} // namespace

DrmPage::DrmPage(TTabSheet& page)
    : pnlSignal(AddPanel(page, alLeft, 100)), DRMSyncLed(AddLed(pnlSignal, 32, "Sync")),
      DRMDataLed(AddLed(pnlSignal, 54, "Data")), DRMAudioLed(AddLed(pnlSignal, 76, "Audio")),
      LabelSNR(AddLabel(pnlSignal, {12, 104, 80, 18}, "", ValueColor)),
      pdPageControlDRMStatus(AddPages(AddPanel(page, alClient)))
{
    AddHeading(pnlSignal, "Signal");
    pdPageControlDRMStatus.SetMultiLine(true);
    for (size_t index = 0; index < views.size(); ++index)
    {
        views[index] = AddServiceView(pdPageControlDRMStatus);
        status_.services[index].name = "( Service unavailable )";
    }
    Show();

    // The first and third tabs start enabled. A tab changes when the server describes its service, and a
    // reset disables all four.
    views[0].tab->SetEnabled(true);
    views[2].tab->SetEnabled(true);
}

std::optional<std::string> DrmPage::Update(platform::ByteView packet)
{
    const BroadcastStatus shown = status_;
    std::optional<std::string> message = ParseDRMStatus(packet, status_);
    Show(&shown);
    return message;
}

void DrmPage::Reset()
{
    status_ = {};
    Show();
    for (const ServiceView& view : views)
        view.tab->SetFontColor(clGreen);
    pdPageControlDRMStatus.SetActivePageIndex(0);
}

void DrmPage::Show(const BroadcastStatus* shown)
{
    DRMSyncLed.SetColor(status_.sync ? LedOn : LedOff);
    DRMDataLed.SetColor(status_.data ? LedOn : LedOff);
    DRMAudioLed.SetColor(status_.audio ? LedOn : LedOff);
    LabelSNR.SetCaption(status_.SnrText());
    for (size_t index = 0; index < views.size(); ++index)
        if (!shown || !SameService(shown->services[index], status_.services[index]))
            ShowService(status_.services[index], index, views[index]);
}

} // namespace client
