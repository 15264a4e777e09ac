#pragma once
// A rich-text control in the page view, shown as the commentary window
// shows its text (with the status bar, when asked), and the document it
// shows as it stands (its document() would first read the rest of a text
// it reads).

#include "platform/richtext/TXStatusBar.h"
#include "platform/richtext/TXTextControl.h"
#include "support/ShownText.h"

#include <QCoreApplication>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

struct ShownControl {
  explicit ShownControl(bool statusBar = false) : shown(testsupport::shownDocument(control)) {
    control.resize(800, 600);
    control.setViewMode(richtext::ViewCenteredPage);
    if (statusBar) control.setStatusBar(&bar);
    control.show();
    QCoreApplication::processEvents();
  }
  // Whether the last paragraph is laid out and shown (the view shows a
  // text in order).
  bool lastParagraphShown() const {
    const QTextBlock last = shown.lastBlock();
    return last.isVisible() && last.layout()->lineCount() > 0;
  }
  richtext::TXStatusBar bar;
  richtext::TXTextControl control;
  const QTextDocument& shown;
};
