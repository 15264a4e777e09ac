#include "platform/richtext/EditHistory.h"

#include "platform/richtext/ParagraphParts.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace richtext {
namespace {

// The text of a document between two positions, the parts of its
// paragraphs joined, and its length in characters of the text. (A cursor
// moved in a document that has no layout measures nothing.)
std::pair<QTextDocumentFragment, int> joinedFragment(QTextDocument& document, int from, int to) {
  if (to <= from) return {};
  QTextCursor range(&document);
  range.setPosition(from);
  range.setPosition(to, QTextCursor::KeepAnchor);
  const std::unique_ptr<QTextDocument> copy = joinedCopy(range.selection(), document.defaultFont());
  return {QTextDocumentFragment(copy.get()), copy->characterCount() - 1};
}

} // namespace

EditHistory::EditHistory(QTextDocument& document) : QObject(&document), document_(document) {
  connect(&document, &QTextDocument::contentsChange, this, &EditHistory::record);
}

EditHistory::~EditHistory() = default;

EditHistory::Input::~Input() { history_->end(); }

EditHistory::Input EditHistory::input(int from, int to, bool typing) {
  begin(std::min(from, to), std::max(from, to), typing);
  return Input(this);
}

EditHistory::Input EditHistory::inputAnywhere() {
  begin(0, -1, false);
  return Input(this);
}

void EditHistory::begin(int from, int to, bool typing) {
  if (inputs_++ > 0) return;
  from_ = from;
  to_ = to;
  typing_ = typing;
  stepStarted_ = false;
  copyBefore();
}

void EditHistory::end() {
  if (--inputs_ == 0) before_.reset();
}

void EditHistory::clear() {
  done_.clear();
  undone_.clear();
}

// The paragraphs an edit of the running input may change, from the one
// before its first to the one after its last, as they are before it. A key
// typed puts its character in the place of the selection and changes
// nothing else: the selection alone (copying the paragraph it was typed in
// took a time that grew with all typed in it).
void EditHistory::copyBefore() {
  int from = 0, to = document_.characterCount() - 1;
  if (typing_) {
    from = from_;
    to = to_;
  } else if (to_ >= 0) {
    QTextBlock first = document_.findBlock(from_), last = document_.findBlock(to_);
    if (first.previous().isValid()) first = first.previous();
    if (last.next().isValid()) last = last.next();
    from = first.position();
    to = last.position() + last.length() - 1;
  }
  QTextCursor range(&document_);
  range.setPosition(from);
  range.setPosition(to, QTextCursor::KeepAnchor);
  before_ = std::make_unique<QTextDocument>();
  before_->setUndoRedoEnabled(false);
  QTextCursor(before_.get()).insertFragment(QTextDocumentFragment(range));
  beforeAt_ = from;
  // A copy whose positions are not those of the document (a table's
  // frames) cannot tell what an edit removed.
  if (before_->characterCount() - 1 != to - from) before_.reset();
}

// An edit outside an input, or beyond the paragraphs its input copied,
// cannot be undone; what was recorded before it can then not be either.
void EditHistory::record(int position, int removed, int added) {
  if (inputs_ == 0 || applying_) return;
  if (!before_ || position < beforeAt_ || position + removed > beforeAt_ + before_->characterCount() - 1) {
    clear();
    return;
  }
  Change change;
  change.at = textPosition(document_, position);
  std::tie(change.removed, change.removedLength) =
      joinedFragment(*before_, position - beforeAt_, position - beforeAt_ + removed);
  const auto [inserted, insertedLength] = joinedFragment(document_, position, position + added);
  change.insertedLength = insertedLength;
  if (insertedLength > 0) change.inserted.push_back(inserted);
  undone_.clear();
  Step* last = done_.empty() ? nullptr : &done_.back();
  if (!stepStarted_ && typing_ && change.removedLength == 0 && last && last->typed && last->changes.size() == 1 &&
      last->changes[0].removedLength == 0 &&
      last->changes[0].at + last->changes[0].insertedLength == change.at) {
    // Typed on: one insertion of all that was typed, each key's piece kept
    // as typed (copying all typed so far at each key took the square of
    // its length).
    Change& typed = last->changes[0];
    typed.inserted.insert(typed.inserted.end(), change.inserted.begin(), change.inserted.end());
    typed.insertedLength += change.insertedLength;
  } else if (!stepStarted_) {
    done_.push_back({{change}, typing_});
  } else {
    last->changes.push_back(change);
  }
  stepStarted_ = true;
  changeCopy(position, removed, added);
}

// A further edit of the same input is told by the copy, changed as the
// document was (copying the paragraphs anew took as long as the first copy
// at every edit, a part of some pages of a long paragraph each time).
void EditHistory::changeCopy(int position, int removed, int added) {
  QTextCursor range(before_.get());
  range.setPosition(position - beforeAt_);
  range.setPosition(position - beforeAt_ + removed, QTextCursor::KeepAnchor);
  if (added > 0) {
    QTextCursor inserted(&document_);
    inserted.setPosition(position);
    inserted.setPosition(position + added, QTextCursor::KeepAnchor);
    range.insertFragment(QTextDocumentFragment(inserted));
  } else {
    range.removeSelectedText();
  }
}

std::optional<int> EditHistory::undo() {
  if (done_.empty()) return std::nullopt;
  Step step = std::move(done_.back());
  done_.pop_back();
  const std::optional<int> caret = apply(step, true);
  undone_.push_back(std::move(step));
  return caret;
}

std::optional<int> EditHistory::redo() {
  if (undone_.empty()) return std::nullopt;
  Step step = std::move(undone_.back());
  undone_.pop_back();
  step.typed = false; // typing on after a redo is a step of its own
  const std::optional<int> caret = apply(step, false);
  done_.push_back(std::move(step));
  return caret;
}

// Each change of the step taken back (in the reverse order) or made again,
// in one edit block.
std::optional<int> EditHistory::apply(const Step& step, bool undo) {
  applying_ = true;
  QTextCursor cursor(&document_);
  cursor.beginEditBlock();
  int caret = 0;
  for (std::size_t n = 0; n < step.changes.size(); ++n) {
    const Change& change = step.changes[undo ? step.changes.size() - 1 - n : n];
    const int outLength = undo ? change.insertedLength : change.removedLength;
    const int inLength = undo ? change.removedLength : change.insertedLength;
    cursor.setPosition(documentPosition(document_, change.at));
    cursor.setPosition(documentPosition(document_, change.at + outLength), QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    if (undo && change.removedLength > 0) cursor.insertFragment(change.removed);
    if (!undo)
      for (const QTextDocumentFragment& piece : change.inserted) cursor.insertFragment(piece);
    caret = change.at + inLength;
  }
  cursor.endEditBlock();
  applying_ = false;
  return documentPosition(document_, caret);
}

} // namespace richtext
