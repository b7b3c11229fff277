#pragma once
// A small line chart: up to two series, one on a left and one on a right
// value axis, over a shared bottom axis, drawn with wxDC.
//
// How to use: the caller decides the scales (bounds and step of each axis)
// and gives the points; the chart only draws them: the background, the grid
// of each axis in its own colour and pen style, the tick labels, each series
// as a line with round markers. Tests read back what was set.
#include <wx/colour.h>
#include <wx/panel.h>
#include <wx/pen.h>

#include <vector>

namespace ostrevik {

struct ChartAxis {
    double min = 0, max = 1, step = 1;
    wxColour labels = *wxBLACK;
    wxColour grid = *wxLIGHT_GREY;
    wxPenStyle gridStyle = wxPENSTYLE_SOLID;
    bool showLabels = true;
};

struct ChartSeries {
    std::vector<double> x, y;
    wxColour colour = *wxBLUE;
    bool rightAxis = false;
    int markerSize = 3;  // the round markers' half width
};

class LineChart : public wxPanel {
public:
    LineChart(wxWindow* parent, const wxPoint& pos, const wxSize& size);

    void SetAxes(const ChartAxis& bottom, const ChartAxis& left, const ChartAxis& right);
    void SetSeries(std::vector<ChartSeries> series);
    void ClearSeries();

    const std::vector<ChartSeries>& Series() const { return series_; }
    const ChartAxis& Bottom() const { return bottom_; }
    const ChartAxis& Left() const { return left_; }
    const ChartAxis& Right() const { return right_; }
    // Where the values are drawn, in client coordinates.
    wxRect PlotArea() const;
    // A point of a series in client coordinates.
    wxPoint ToClient(double x, double y, bool rightAxis) const;

private:
    void OnPaint(wxPaintEvent&);
    void DrawGrid(wxDC& dc, const wxRect& area);
    void DrawLabels(wxDC& dc, const wxRect& area);

    ChartAxis bottom_, left_, right_;
    std::vector<ChartSeries> series_;
};

}  // namespace ostrevik
