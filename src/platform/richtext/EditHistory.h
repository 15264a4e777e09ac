#pragma once
// The user's edits of the text control's document, to undo and redo. The
// control cuts a long paragraph into parts and joins them again as the
// view changes (ParagraphCutter.h); those edits are its own, not the
// user's, and a break between two parts may stand for no character of the
// text (ParagraphParts.h). The document's own undo stack, which records
// every edit at its position in the document, is therefore off: an edit
// of the user's is kept here in positions of the text, which the control's
// own edits do not move, with what it removed and what it put in.
//
// An edit is recorded while an input that may make it runs (a key, an
// input method, a drop, a paste with the middle button, a command of the
// control): the input first copies the paragraphs it may change, which
// give what the edit removed. Edits made outside an input are the
// control's own and are not recorded.

#include <QObject>
#include <QTextDocumentFragment>
#include <memory>
#include <optional>
#include <vector>

class QTextDocument;

namespace richtext {

class EditHistory : public QObject {
public:
  explicit EditHistory(QTextDocument& document);
  ~EditHistory() override;

  // While the object lives, an edit of the paragraphs from the one before
  // position `from` to the one after position `to` (positions of the
  // document) is recorded as one step; without positions, an edit
  // anywhere. `typing` (a character typed in the place of the text from
  // `from` to `to`) lets an insertion join the insertion typed before it,
  // as one step. Inputs within an input are the outer one's.
  class Input {
  public:
    ~Input();
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

  private:
    friend class EditHistory;
    explicit Input(EditHistory* history) : history_(history) {}
    EditHistory* history_;
  };
  Input input(int from, int to, bool typing = false);
  Input inputAnywhere();

  // Undoes the last step, or redoes the last step undone: the document
  // position after the text it put back, or nothing when there is no step.
  std::optional<int> undo();
  std::optional<int> redo();
  void clear();

private:
  // One change of a step: at a position of the text, what it removed and
  // what it put in (an insertion typed on, piece after piece), with their
  // lengths in characters of the text.
  struct Change {
    int at;
    QTextDocumentFragment removed;
    std::vector<QTextDocumentFragment> inserted;
    int removedLength, insertedLength;
  };
  struct Step {
    std::vector<Change> changes;
    bool typed = false;
  };

  void begin(int from, int to, bool typing);
  void end();
  void copyBefore();
  void record(int position, int removed, int added);
  void changeCopy(int position, int removed, int added);
  std::optional<int> apply(const Step& step, bool undo);

  QTextDocument& document_;
  std::vector<Step> done_, undone_;
  int inputs_ = 0;          // nested inputs running
  bool applying_ = false;   // an undo or redo running
  bool typing_ = false;
  bool stepStarted_ = false; // of the running input
  int from_ = 0, to_ = 0;    // the running input's paragraphs (document positions); to_ -1 for all
  // The copy of those paragraphs before the edit (changed as each edit of
  // the input changes them), and where it begins.
  std::unique_ptr<QTextDocument> before_;
  int beforeAt_ = 0;
};

} // namespace richtext
