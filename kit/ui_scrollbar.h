#pragma once
// UI_HScrollBar, a horizontal scroll bar that tells its listeners of each move.

#include "cl_binding.h"
#include "cl_interval.h"
#include "ui_visual_object.h"

class ScrollBarWidget;

// A horizontal scroll bar. Line steps move by 1, page steps by 10, within
// the range. After every step and every other move by the player (a drag,
// the wheel, Qt's context menu), the release of the slider and the end of
// a scroll action (the release of the press that began it), the model is
// (position, position) and the listeners are called; setting the range or
// the model calls none. The style is not used.
class UI_HScrollBar : public UI_VisualObject {
public:
    UI_HScrollBar(UI_VisualObject* parent, const UI_Rectangle& shape, std::int32_t id,
                  int style = 0);

    void Range(const CL_Interval& range); // starts as (0, 100)
    CL_Interval Range() const;
    void Model(const CL_Interval& model); // the position is model.Low()
    CL_Interval Model() const;
    CL_ClientSet& ClientSet() { return listeners; }

    QWidget* Widget() const override;

private:
    CL_ClientSet listeners;
    ScrollBarWidget* bar;
};
