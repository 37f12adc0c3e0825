#include "client/window/top_band.h"

#include "client/address_list.h"

namespace client {

using namespace controls;
using namespace forms;

namespace {

constexpr int FieldLeft = 44;

TextTicker& AddTicker(TstPanel& panel)
{
    AddLabel(panel, {8, 2, 72, 20}, "Text message");
    TstPanel& well = Anchored(akAll, AddWell(panel, {82, 3, panel.GetWidth() - 86, 18}));
    auto& ticker = well.AddAligned<TextTicker>(alClient);
    ticker.SetColor(clBlack);
    ticker.SetFontColor(ValueColor);
    return ticker;
}

} // namespace

TopBand::TopBand(TWinControl& form)
    : band(form.AddAligned<TWinControl>(alTop, Height)), pnlTextMessage(AddPanel(band, alBottom, 24)),
      PaintBoxTextMessage(AddTicker(pnlTextMessage)), column(band.AddAligned<TWinControl>(alRight, 200)),
      pnlAddress(AddPanel(column, alTop, 78)),
      edtIP(Hinted("URL or IP Address of Server", AddEdit(pnlAddress, {FieldLeft, 5, 134, RowHeight}))),
      udIP(AddUpDown(edtIP)),
      edtIPDescription(Hinted("Address Description", AddEdit(pnlAddress, {FieldLeft, 28, 150, RowHeight}))),
      edtPort(Hinted("Servers Listening TCP/IP Port", AddNumber(pnlAddress, {FieldLeft, 51, 56, RowHeight},
                                                                {0, UINT16_MAX, CAddressItem::DefaultPort}))),
      udPort(AddUpDown(edtPort)), btnConnect(AddToggle(pnlAddress, {122, 51, 72, RowHeight}, "Connect")),
      pnlIF(AddPanel(column, alClient)), aeRBW(AddDisplay(pnlIF, {FieldLeft, 4, 56, RowHeight}, "62.5 Hz")),
      udRBW(AddUpDown(aeRBW)), pnlSpectrum(AddPanel(band, alClient, 0, bsGradientInner)),
      btnVideoFilter(Hidden(AddToggle(pnlSpectrum, {6, 6, 72, RowHeight}, "Video Filter"))),
      ieVBW(Hidden(AddNumber(pnlSpectrum, {82, 6, 56, RowHeight}, {1, 32'000, 32'000}))),
      udVBW(Hidden(AddUpDown(ieVBW))), lbldwParam(Hidden(AddLabel(pnlSpectrum, {6, 30, 72, RowHeight}, ""))),
      lblcbData(Hidden(AddLabel(pnlSpectrum, {82, 30, 72, RowHeight}, "")))
{
    AddLabel(pnlAddress, {8, 5, 36, RowHeight}, "Server");
    AddLabel(pnlAddress, {8, 28, 36, RowHeight}, "Name");
    AddLabel(pnlAddress, {8, 51, 36, RowHeight}, "Port");
    AddLabel(pnlIF, {8, 4, 36, RowHeight}, "RBW");

    edtIPDescription.SetMaxLength(20);
    udIP.Tag = -1;
    udVBW.SetStep(10);
    pnlSpectrum.SetParentShadow(true);
    pnlSpectrum.SetColor(clBlack);
}

} // namespace client
