/*
 * Scales axis values to pixels and paints the whole chart from stored axes and series whenever the
 * panel needs repainting. The setters only replace that state and ask for a repaint; nothing drawn
 * is cached. Grid, labels and series all go through ToClient(), which rests on PlotArea(), so they
 * stay aligned at any panel size. Painting runs from back to front: grid and frame, labels, then
 * each series clipped to the plot.
 */
#include "line_chart.h"

#include <wx/dcbuffer.h>

#include <algorithm>
#include <cmath>

#include "locale_info.h"
#include "pascal_text.h"
#include "wx_text.h"

namespace ostrevik {

namespace {

constexpr int kSideMargin = 46;  // room for the value labels on either side
constexpr int kTopMargin = 8;
constexpr int kBottomMargin = 18;

// The ticks of an axis: from its minimum in whole steps up to its maximum.
std::vector<double> Ticks(const ChartAxis& a) {
    std::vector<double> ticks;
    // The negated comparisons also reject NaN, so a bad step or reversed bounds give no ticks.
    if (!(a.step > 0) || !(a.max >= a.min)) return ticks;
    // The small addition keeps the last tick when division falls just short: 0.3 / 0.1 gives
    // 2.9999999999999996, which would otherwise floor to 2 instead of 3.
    const int count = static_cast<int>(std::floor((a.max - a.min) / a.step + 1e-9));
    // Each tick is computed from the minimum, so rounding errors don't add up; at most 201 ticks
    // are made.
    for (int k = 0; k <= std::min(count, 200); ++k) ticks.push_back(a.min + k * a.step);
    return ticks;
}

// A tick label with as many decimals as the step needs, in the user's form.
wxString Label(double value, double step) {
    int decimals = 0;
    // Adds decimals until the scaled step is whole: 0.25 gives 2.5, then 25, hence two decimals.
    // Six is the limit.
    while (decimals < 6 && std::abs(step * std::pow(10.0, decimals) - std::round(step * std::pow(10.0, decimals))) > 1e-6)
        ++decimals;
    // Rounding can leave a tiny residue where zero is meant; making it exactly zero keeps a minus
    // sign off the label.
    if (std::abs(value) < step * 1e-9) value = 0;
    return FromAnsi(FormatFixed(value, decimals, UserDecimalSeparator()));
}

// Not clamped: a value beyond the axis gives a fraction outside 0 to 1. An axis without extent
// puts everything in the middle and avoids dividing by zero.
double Fraction(double v, const ChartAxis& a) { return a.max > a.min ? (v - a.min) / (a.max - a.min) : 0.5; }

}  // namespace

LineChart::LineChart(wxWindow* parent, const wxPoint& pos, const wxSize& size)
    : wxPanel(parent, wxID_ANY, pos, size, wxFULL_REPAINT_ON_RESIZE) {
    // wxAutoBufferedPaintDC needs this style, as OnPaint() paints the background itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &LineChart::OnPaint, this);
}

void LineChart::SetAxes(const ChartAxis& bottom, const ChartAxis& left, const ChartAxis& right) {
    bottom_ = bottom;
    left_ = left;
    right_ = right;
    Refresh();
}

void LineChart::SetSeries(std::vector<ChartSeries> series) {
    series_ = std::move(series);
    Refresh();
}

void LineChart::ClearSeries() {
    series_.clear();
    Refresh();
}

wxRect LineChart::PlotArea() const {
    const wxSize s = GetClientSize();
    // At least one pixel each way, so ToClient() never scales by a negative extent in a tiny
    // panel.
    return wxRect(kSideMargin, kTopMargin, std::max(1, s.x - 2 * kSideMargin),
                  std::max(1, s.y - kTopMargin - kBottomMargin));
}

wxPoint LineChart::ToClient(double x, double y, bool rightAxis) const {
    const wxRect area = PlotArea();
    const ChartAxis& value = rightAxis ? right_ : left_;
    const double fx = Fraction(x, bottom_), fy = Fraction(y, value);
    // Scaling by width - 1 puts the maximum on the last pixel inside the area. In a client width
    // of 193 the area is 101 wide, so the middle of the axis lands at 46 + 50 = 96. The vertical
    // term is subtracted because client y grows downwards.
    return wxPoint(area.x + static_cast<int>(std::lround(fx * (area.width - 1))),
                   area.GetBottom() - static_cast<int>(std::lround(fy * (area.height - 1))));
}

void LineChart::DrawGrid(wxDC& dc, const wxRect& area) {
    dc.SetPen(wxPen(bottom_.grid, 1, bottom_.gridStyle));
    for (double t : Ticks(bottom_)) {
        const int x = ToClient(t, left_.min, false).x;
        dc.DrawLine(x, area.y, x, area.GetBottom());
    }
    for (const bool right : {false, true}) {
        const ChartAxis& a = right ? right_ : left_;
        // The right grid appears only when a series uses that axis; the left grid is drawn even
        // without series.
        if (right && std::none_of(series_.begin(), series_.end(), [](const ChartSeries& s) { return s.rightAxis; }))
            continue;
        dc.SetPen(wxPen(a.grid, 1, a.gridStyle));
        for (double t : Ticks(a)) {
            const int y = ToClient(bottom_.min, t, right).y;
            dc.DrawLine(area.x, y, area.GetRight(), y);
        }
    }
    // The frame comes last so that grid lines at the bounds don't cover it.
    dc.SetPen(wxPen(*wxBLACK, 1));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(area);
}

void LineChart::DrawLabels(wxDC& dc, const wxRect& area) {
    dc.SetFont(GetFont());
    if (bottom_.showLabels) {
        dc.SetTextForeground(bottom_.labels);
        for (double t : Ticks(bottom_)) {
            const wxString s = Label(t, bottom_.step);
            const wxSize ext = dc.GetTextExtent(s);
            dc.DrawText(s, ToClient(t, left_.min, false).x - ext.x / 2, area.GetBottom() + 2);
        }
    }
    for (const bool right : {false, true}) {
        const ChartAxis& a = right ? right_ : left_;
        if (!a.showLabels) continue;
        // Unlike the grid, the labels of either value axis need a series on that side.
        if (std::none_of(series_.begin(), series_.end(), [&](const ChartSeries& s) { return s.rightAxis == right; }))
            continue;
        dc.SetTextForeground(a.labels);
        for (double t : Ticks(a)) {
            const wxString s = Label(t, a.step);
            const wxSize ext = dc.GetTextExtent(s);
            const int y = ToClient(bottom_.min, t, right).y - ext.y / 2;
            dc.DrawText(s, right ? area.GetRight() + 4 : area.x - 4 - ext.x, y);
        }
    }
}

void LineChart::OnPaint(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(wxBrush(GetBackgroundColour()));
    dc.Clear();
    const wxRect area = PlotArea();
    DrawGrid(dc, area);
    DrawLabels(dc, area);
    // Set after the labels, which lie outside this region. The three extra pixels leave room for
    // default-sized markers on the plot's edge.
    dc.SetClippingRegion(wxRect(area).Inflate(3));
    for (const ChartSeries& s : series_) {
        std::vector<wxPoint> points;
        // Points are paired up to the shorter of the two vectors; surplus values are ignored.
        for (size_t k = 0; k < s.x.size() && k < s.y.size(); ++k) points.push_back(ToClient(s.x[k], s.y[k], s.rightAxis));
        dc.SetPen(wxPen(s.colour, 1));
        // A single point gets no line but still shows its marker.
        if (points.size() > 1) dc.DrawLines(static_cast<int>(points.size()), points.data());
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(wxBrush(s.colour));
        for (const wxPoint& p : points)
            dc.DrawEllipse(p.x - s.markerSize, p.y - s.markerSize, 2 * s.markerSize + 1, 2 * s.markerSize + 1);
    }
    dc.DestroyClippingRegion();
}

}  // namespace ostrevik
