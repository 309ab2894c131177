#pragma once
// The application's list of views to destroy after the current event.

class UI_VisualObject;

// Views handed to the application for destruction after the current event.
// A view deleted by another road before then is taken off the list.
void ForgetPendingDestroy(UI_VisualObject* view);
