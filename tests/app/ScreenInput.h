#pragma once
// Input made as a user makes it, through the X server (XTest, by the
// xdotool program): the server sends it to the window under the pointer or
// with the focus, and the program reads it from its queue with the rest of
// what the window system sends, whatever loop then runs.

#include <QPoint>
#include <QProcess>
#include <QStringList>
#include <memory>
#include <vector>

class QWidget;

namespace apptest {

// Whether input can be made so: the program is on an X display and xdotool
// is installed.
bool canMakeScreenInput();

// Starts xdotool with a chain of its commands ("mousemove", "click",
// "key", "sleep" ...) and returns at once, while the program goes on
// reading its events; the process ends once all the input is made.
std::unique_ptr<QProcess> makeScreenInput(const QStringList& commands);

// The same, returning once all of the input is made and the program has
// read it, the program taking its events meanwhile.
void makeScreenInputAndReadIt(const QStringList& commands);

// Input in parts, started as makeScreenInput starts it: each part after the
// first is made once a window titled `title` shows on the screen, as the X
// server tells it, whatever the program is doing meanwhile.
std::unique_ptr<QProcess> makeScreenInputInParts(const std::vector<QStringList>& parts, const QString& title);

// The arguments of a chain that moves the pointer to a point of the screen.
QStringList moveTo(QPoint global);
// The same, then a click of the button (1 the left, 3 the right).
QStringList clickAt(QPoint global, int button = 1);

// The middle of a widget on the screen.
QPoint middleOf(const QWidget& widget);

} // namespace apptest
