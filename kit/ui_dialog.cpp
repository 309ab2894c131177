// A dialog over a QDialog: the table's buttons, the closers and the modal run.
#include "ui_dialog.h"

#include "qt_convert.h"
#include "ui_push_button.h"

#include <QDialog>
#include <QKeyEvent>
#include <QString>

namespace {

// Esc closes a plain dialog as if from its frame, which keeps what the
// dialog changed; a player pressing it to back out would lose the game in
// progress instead. So Esc does nothing here: the dialog's own buttons, or
// its frame, close it.
class DialogWindow : public QDialog {
public:
    using QDialog::QDialog;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
            event->accept();
            return;
        }
        QDialog::keyPressEvent(event);
    }
};

QWidget* OwnerWindow(UI_VisualObject* parent)
{
    return parent != nullptr && parent->Widget() != nullptr ? parent->Widget()->window() : nullptr;
}

} // namespace

UI_Dialog::UI_Dialog(UI_VisualObject* parent, const UI_ViewDescriptor* children,
                     const UI_Rectangle& shape, const UI_CloserDescriptor* closers, std::int32_t id)
    : UI_VisualObject(parent, shape, id),
      window(Own(new DialogWindow(OwnerWindow(parent),
                                  Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                      Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)))
{
    window->setWindowModality(Qt::ApplicationModal);
    window->setSizeGripEnabled(false);
    window->setGeometry(ToQRect(shape));
    window->setFixedSize(shape.Width(), shape.Height());
    for (const UI_ViewDescriptor* row = children; row != nullptr && row->kind != UI_EndOfTable;
         ++row) {
        if (row->kind == UI_PushButtonView) {
            auto* button =
                new UI_PushButton(this, UI_Rectangle(row->left, row->top, row->width, row->height),
                                  row->id, row->tabStop != 0);
            button->Title(row->label);
            tableChildren.push_back(button);
        }
    }
    for (const UI_CloserDescriptor* row = closers; row != nullptr && row->childId != -1; ++row) {
        if (UI_VisualObject* child = Child(row->childId)) {
            child->AddBinding(row->eventType,
                              UI_EventBinding2<UI_Dialog>(this, &UI_Dialog::Close, row->childId));
        }
    }
}

int UI_Dialog::ExecuteModal()
{
    closingCode = -1;
    window->exec();
    return closingCode;
}

UI_VisualObject* UI_Dialog::Child(std::int32_t id) const
{
    for (UI_VisualObject* child : tableChildren) {
        if (child->ViewId() == id) {
            return child;
        }
    }
    return nullptr;
}

QWidget* UI_Dialog::Widget() const
{
    return window;
}

void UI_Dialog::TitleChanged()
{
    window->setWindowTitle(QString::fromUtf8(Title().AsPtr()));
}

void UI_Dialog::FontChanged()
{
    window->setFont(ToQFont(Font().Description()));
}

bool UI_Dialog::Close(UI_Event&, std::int32_t code)
{
    closingCode = code;
    window->done(code);
    return true;
}
