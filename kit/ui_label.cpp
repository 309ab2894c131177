#include "ui_label.h"

#include "qt_convert.h"

#include <QLabel>
#include <QString>

namespace {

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
    : UI_VisualObject(parent, shape, id),
      label(new QLabel(parent != nullptr ? parent->Widget() : nullptr))
{
    // Titles are shown as they are, never as markup.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(ToQtAlignment(alignment));
    label->setGeometry(ToQRect(shape));
    if (parent != nullptr) {
        label->show();
    }
}

UI_Label::~UI_Label()
{
    DestroyChildren();
    delete label;
}

bool UI_Label::Alignment(int value)
{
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
    label->setText(QString::fromUtf8(Title().AsPtr()));
}
