// A horizontal scroll bar: Qt's positions as the kit's intervals.
#include "ui_scrollbar.h"

#include "control_widget.h"
#include "scroll_bar_widget.h"

#include <QSignalBlocker>

#include <algorithm>
#include <climits>

namespace {

// Qt holds positions as int.
int ToInt(long value)
{
    return static_cast<int>(std::clamp<long>(value, INT_MIN, INT_MAX));
}

} // namespace

UI_HScrollBar::UI_HScrollBar(UI_VisualObject* parent, const UI_Rectangle& shape, std::int32_t id,
                             int)
    : UI_VisualObject(parent, shape, id), bar(MakeControlWidget(*this, [this](QWidget* in) {
          auto* made = new ScrollBarWidget(in, [this] { listeners.NotifyAll(); });
          made->setRange(0, 100);
          made->setValue(0);
          made->setSingleStep(1);
          made->setPageStep(10);
          return made;
      }))
{
}

void UI_HScrollBar::Range(const CL_Interval& range)
{
    // The program moved it, not the player: nobody hears of it.
    const QSignalBlocker quiet(bar);
    bar->setRange(ToInt(range.Low()), ToInt(range.High()));
}

CL_Interval UI_HScrollBar::Range() const
{
    return CL_Interval(bar->minimum(), bar->maximum());
}

void UI_HScrollBar::Model(const CL_Interval& model)
{
    const QSignalBlocker quiet(bar);
    bar->setValue(ToInt(model.Low()));
}

CL_Interval UI_HScrollBar::Model() const
{
    return CL_Interval(bar->value(), bar->value());
}

QWidget* UI_HScrollBar::Widget() const
{
    return bar;
}
