#pragma once
// A long RTF text is read into the text control's document a part at a
// time while the program waits for input (RtfReader.h), so that the view
// shows its first pages at once. Each paragraph is held back from the view
// (hidden) as it is read; the view's cutter (ParagraphCutter.h) shows them
// a step at a time, the paragraph still being read last once its end,
// which brings its formats, is read.
//
// Whatever needs the whole text (the document, the caret, pages, saving,
// finding) asks the reading for it: the rest is read at once and held back
// too, and the view goes on showing it a step at a time, so that no command
// lays out megabytes while the user waits.
//
// While a text is read it cannot be edited (EditLock).

#include "platform/richtext/PageGeometry.h"

#include <QByteArray>
#include <QTextCursor>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

class QGraphicsTextItem;
class QTextDocument;

namespace richtext {

class RtfReading;

// Keeps a text item from being edited while it lives: the text can only be
// selected with the mouse, and no caret blinks in it (Qt measures the
// caret's paragraph whole at each blink). The item gets `restored`, as it
// stands when the lock goes, however the lock goes.
class EditLock {
public:
  EditLock(QGraphicsTextItem& item, const Qt::TextInteractionFlags& restored);
  ~EditLock();
  EditLock(const EditLock&) = delete;
  EditLock& operator=(const EditLock&) = delete;

private:
  QGraphicsTextItem& item_;
  const Qt::TextInteractionFlags& restored_;
};

class TextReading {
public:
  // What the control that shows the text does as the reading goes on: once
  // the first paragraph is read whole (lay the text out from its start),
  // after each later part (show what it added) and once the whole text is
  // read. All three come from the reading's own steps and from whole().
  struct Listener {
    std::function<void()> firstParagraphRead;
    std::function<void()> partRead;
    std::function<void()> wholeRead;
  };

  TextReading(QGraphicsTextItem& item, Listener listener);
  ~TextReading();
  TextReading(const TextReading&) = delete;
  TextReading& operator=(const TextReading&) = delete;

  // Reads `rtf` in the place of the item's text, the first part at once.
  void start(const QByteArray& rtf);
  // Drops the rest of a text being read: another text takes its place.
  void stop();
  bool reading() const { return rtf_ != nullptr; }
  // Whether the listener heard of the first paragraph read whole.
  bool hasParagraph() const { return told_; }
  // The page the text gives, once it is read.
  const PageGeometry& page() const { return page_; }

  // The document with the whole text in it: the rest of a text being read
  // is read at once.
  QTextDocument& whole();

  // How the text may be used whenever it is not being read (edit mode).
  void setInteraction(Qt::TextInteractionFlags interaction);

private:
  bool readOn(qsizetype bytes);
  void holdBack();
  void tell(bool more);

  QGraphicsTextItem& item_;
  QTextDocument& document_;
  Listener listener_;
  Qt::TextInteractionFlags interaction_;
  std::unique_ptr<RtfReading> rtf_;
  std::optional<EditLock> lock_; // while rtf_ is read
  QTimer timer_;
  QTextCursor lastParagraph_; // the start of the paragraph being read
  bool paragraphRead_ = false, told_ = false;
  PageGeometry page_;
};

} // namespace richtext
