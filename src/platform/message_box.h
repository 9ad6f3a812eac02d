#pragma once

#include <functional>
#include <string>

enum MessageIcon { MB_ICONERROR, MB_ICONEXCLAMATION };

/// Tells the user something and returns once it is acknowledged. The text is UTF-8, because most
/// boxes name a file.
void AfxMessageBox(const std::string& text, MessageIcon icon);

/// How many boxes there have been. Some operations of a plug-in fail in no other visible way.
int MessageBoxCount();

using MessageBoxHandler = std::function<void(const std::string& text, MessageIcon icon)>;

/// Puts a handler in the place of the real box, or with an empty one the box back. Answers the
/// handler that was in place.
MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler);
