#include "platform/richtext/TextReading.h"

#include "platform/richtext/RtfReader.h"
#include "platform/ui/MousePointer.h"

#include <QGraphicsTextItem>
#include <QTextBlock>
#include <QTextDocument>
#include <limits>

namespace richtext {
namespace {

// What a long RTF text is read by between answers to the user: some tens
// of milliseconds of reading. Shorter texts are read at once.
constexpr qsizetype kReadPart = 512 * 1024;
// The first part of it: some pages of text, shown while the rest is read.
constexpr qsizetype kFirstReadPart = 64 * 1024;

} // namespace

EditLock::EditLock(QGraphicsTextItem& item, const Qt::TextInteractionFlags& restored)
    : item_(item), restored_(restored) {
  item_.setTextInteractionFlags(Qt::TextSelectableByMouse);
}

EditLock::~EditLock() { item_.setTextInteractionFlags(restored_); }

TextReading::TextReading(QGraphicsTextItem& item, Listener listener)
    : item_(item), document_(*item.document()), listener_(std::move(listener)),
      interaction_(item.textInteractionFlags()), lastParagraph_(&document_) {
  timer_.setSingleShot(true);
  QObject::connect(&timer_, &QTimer::timeout, [this] { tell(readOn(kReadPart)); });
}

TextReading::~TextReading() = default;

void TextReading::start(const QByteArray& rtf) {
  stop();
  rtf_ = std::make_unique<RtfReading>(rtf, document_);
  lock_.emplace(item_, interaction_);
  // Text goes in at the start of the paragraph being read while it is empty.
  lastParagraph_ = QTextCursor(&document_);
  lastParagraph_.setKeepPositionOnInsert(true);
  paragraphRead_ = told_ = false;
  tell(readOn(kFirstReadPart));
}

void TextReading::stop() {
  timer_.stop();
  rtf_.reset();
  lock_.reset();
}

QTextDocument& TextReading::whole() {
  if (rtf_) {
    const ui::BusyPointer busy; // megabytes may be left to read
    tell(readOn(std::numeric_limits<qsizetype>::max()));
  }
  return document_;
}

void TextReading::setInteraction(Qt::TextInteractionFlags interaction) {
  interaction_ = interaction;
  if (!lock_) item_.setTextInteractionFlags(interaction);
}

// A part is one edit of the document, in which what it adds is held back.
bool TextReading::readOn(qsizetype bytes) {
  QTextCursor edit(&document_);
  edit.beginEditBlock();
  const bool more = rtf_->readOn(bytes);
  holdBack();
  edit.endEditBlock();
  return more;
}

// The paragraphs added, and the one still being read, are hidden.
void TextReading::holdBack() {
  QTextBlock block = document_.findBlock(lastParagraph_.position());
  for (; block.isValid(); block = block.next()) block.setVisible(false);
  const QTextBlock last = document_.lastBlock();
  paragraphRead_ = paragraphRead_ || last.previous().isValid();
  lastParagraph_.setPosition(last.position());
}

// The listener hears of the first paragraph read whole, of each later
// part and of the end, the reading done by then.
void TextReading::tell(bool more) {
  if (more) {
    timer_.start();
  } else {
    timer_.stop();
    page_ = rtf_->page();
    rtf_.reset();
    lock_.reset();
  }
  const bool first = !told_ && (paragraphRead_ || !more);
  told_ = told_ || first;
  if (first) listener_.firstParagraphRead();
  else if (more && told_) listener_.partRead();
  if (!more) listener_.wholeRead();
}

} // namespace richtext
