// A push button over a QPushButton.
#include "ui_push_button.h"

#include "control_widget.h"

#include <QFont>
#include <QPushButton>
#include <QString>

UI_PushButton::UI_PushButton(UI_VisualObject* parent, const UI_Rectangle& shape, std::int32_t id,
                             bool tabStop)
    : UI_VisualObject(parent, shape, id), button(MakeControlWidget(*this, [&](QWidget* in) {
          auto* made = new QPushButton(in);
          made->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
          // Made before the owner's font is set, the button keeps the font it
          // was made with.
          QFont kept = made->font();
          kept.setResolveMask(QFont::AllPropertiesResolved);
          made->setFont(kept);
          QObject::connect(made, &QPushButton::clicked, made, [this] {
              UI_Event event(UI_Command, this);
              RaiseEvent(event);
          });
          return made;
      }))
{
}

QWidget* UI_PushButton::Widget() const
{
    return button;
}

void UI_PushButton::TitleChanged()
{
    button->setText(QString::fromUtf8(Title().AsPtr()));
}
