#include "ui_push_button.h"

#include "qt_convert.h"

#include <QFont>
#include <QPushButton>
#include <QString>

UI_PushButton::UI_PushButton(UI_VisualObject* parent, const UI_Rectangle& shape, std::int32_t id,
                             bool tabStop)
    : UI_VisualObject(parent, shape, id),
      button(new QPushButton(parent != nullptr ? parent->Widget() : nullptr))
{
    button->setGeometry(ToQRect(shape));
    button->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
    // Made before the owner's font is set, the button keeps the font it
    // was made with.
    QFont kept = button->font();
    kept.setResolveMask(QFont::AllPropertiesResolved);
    button->setFont(kept);
    QObject::connect(button, &QPushButton::clicked, button, [this] {
        UI_Event event(UI_Command, this);
        RaiseEvent(event);
    });
    if (parent != nullptr) {
        button->show();
    }
}

UI_PushButton::~UI_PushButton()
{
    DestroyChildren();
    delete button;
}

QWidget* UI_PushButton::Widget() const
{
    return button;
}

void UI_PushButton::TitleChanged()
{
    button->setText(QString::fromUtf8(Title().AsPtr()));
}
