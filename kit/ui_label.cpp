// A label over a QLabel.
#include "ui_label.h"

#include "control_widget.h"

#include <QLabel>
#include <QString>

namespace {

// Both flags are needed: the horizontal one follows the setting, while the vertical one keeps the
// text in the middle of the label's height.
Qt::Alignment ToQtAlignment(int alignment)
{
    switch (alignment) {
    case UI_AlignLeft:
        return Qt::AlignLeft | Qt::AlignVCenter;
    case UI_AlignRight:
        return Qt::AlignRight | Qt::AlignVCenter;
    default:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    }
}

} // namespace

UI_Label::UI_Label(UI_VisualObject* parent, const UI_Rectangle& shape, std::int32_t id)
    : UI_VisualObject(parent, shape, id), label(MakeControlWidget(*this, [this](QWidget* in) {
          auto* made = new QLabel(in);
          // Titles are shown as they are, never as markup.
          made->setTextFormat(Qt::PlainText);
          // The member alignment is declared before label, so it already holds its default of 2
          // here.
          made->setAlignment(ToQtAlignment(alignment));
          return made;
      }))
{
}

bool UI_Label::Alignment(int value)
{
    // Checked before anything is stored, so a refused value leaves both the member and the widget
    // unchanged.
    if (value != UI_AlignLeft && value != UI_AlignRight && value != UI_AlignCenter) {
        return false;
    }
    alignment = value;
    label->setAlignment(ToQtAlignment(alignment));
    return true;
}

QWidget* UI_Label::Widget() const
{
    return label;
}

void UI_Label::TitleChanged()
{
    // Title() has stored the new text by the time this runs.
    label->setText(QString::fromUtf8(Title().AsPtr()));
}
