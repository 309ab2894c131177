#pragma once
// UI_MessageBox, the kit's modal message box.

#include "cl_string.h"

class UI_VisualObject;

enum UI_MessageButtons { UI_ButtonsOk = 0, UI_ButtonsOkCancel = 1 };
enum UI_MessageIcon { UI_IconInformation = 0, UI_IconQuery = 3 };
enum UI_MessageAnswer { UI_AnswerOk = 1, UI_AnswerCancel = 2 };

// A modal, movable message box owned by owner; answers the button pressed
// (closing it from its frame or with Esc answers Cancel, or OK when it has
// OK alone).
int UI_MessageBox(const CL_String& text, const CL_String& caption, UI_VisualObject* owner,
                  int buttons, int icon);
