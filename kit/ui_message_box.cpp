// The message box over a QMessageBox.
#include "ui_message_box.h"

#include "ui_visual_object.h"

#include <QMessageBox>
#include <QPushButton>
#include <QString>
#include <QWidget>

namespace {

// Values 1 and 2 have no name in UI_MessageIcon but are accepted; anything else unknown falls back
// to the information icon.
QMessageBox::Icon ToQIcon(int icon)
{
    switch (icon) {
    case UI_IconQuery:
        return QMessageBox::Question;
    case 1:
        return QMessageBox::Warning;
    case 2:
        return QMessageBox::Critical;
    default:
        return QMessageBox::Information;
    }
}

} // namespace

int UI_MessageBox(const CL_String& text, const CL_String& caption, UI_VisualObject* owner,
                  int buttons, int icon)
{
    // The owner may be a control deep inside a window, so the box is attached to the top-level
    // window around it.
    QWidget* parent =
        owner != nullptr && owner->Widget() != nullptr ? owner->Widget()->window() : nullptr;
    // Starts without buttons, so that the pointers returned by addButton below cover all of them.
    QMessageBox box(ToQIcon(icon), QString::fromUtf8(caption.AsPtr()),
                    QString::fromUtf8(text.AsPtr()), QMessageBox::NoButton, parent);
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    QPushButton* ok = box.addButton(QMessageBox::Ok);
    QPushButton* cancel = nullptr;
    if (buttons == UI_ButtonsOkCancel) {
        cancel = box.addButton(QMessageBox::Cancel);
    }
    box.setDefaultButton(ok);
    box.setEscapeButton(cancel != nullptr ? cancel : ok);
    box.exec();
    // Esc or closing the frame counts as a click on the escape button set above, so this one
    // comparison also covers a box that was dismissed.
    return box.clickedButton() == ok ? UI_AnswerOk : UI_AnswerCancel;
}
