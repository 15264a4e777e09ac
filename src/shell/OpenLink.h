#pragma once
// Following a link of a document the program shows (the disclaimer, the
// help pages): the desktop opens it, and the user is told when it could not.

#include <QString>

namespace shell {

// Opens a web or mail link, or a document of the application folder, with
// the desktop's program (never starts a program, never opens a path out of
// that folder). When nothing opened it, a message box with the exclamation
// icon says what could not be opened and why. False then.
bool openLink(const QString& target);

} // namespace shell
