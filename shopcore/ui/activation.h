#pragma once

#include <functional>

class QWidget;

// Calls `activated` each time the window comes to the front again: in the program's workspace
// when its frame becomes the active one, on its own when it becomes the active window. Windows
// that show what other windows change (totals, lists) read it again then.
void FollowActivation(QWidget* window, std::function<void()> activated);
