/*
 * Decodes RTF text byte by byte in the code page each byte comes in. A multi-byte page's lead byte
 * waits in lead_ for its trail byte, and a lead left without one becomes a replacement character.
 * Pages it cannot decode are read as 1252 and logged once each.
 */
#include "platform/richtext/TextDecoder.h"

#include "platform/richtext/CodePage.h"
#include "platform/vb/Trap.h"

namespace richtext {
namespace {

// In 932 a byte such as 0xA5 stands alone; other pages lead with 0x81 to 0xFE.
bool isLeadByte(int page, unsigned char b) {
  if (page == 932) return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
  return b >= 0x81 && b <= 0xFE;
}

} // namespace

void TextDecoder::cannotDecode(int page) {
  if (logged_.contains(page)) return;
  logged_.insert(page);
  vb::writeErrorLog(QStringLiteral("RTF text in code page %1, which this program cannot decode: read as code page 1252")
                        .arg(page));
}

// Invalid decoders stay cached too, so an unknown page is tried only once.
QStringDecoder* TextDecoder::multiByte(int page) {
  auto known = decoders_.find(page);
  if (known == decoders_.end()) {
    const QByteArray name = "windows-" + QByteArray::number(page);
    known = decoders_.emplace(page, QStringDecoder(name.constData(), QStringDecoder::Flag::Stateless)).first;
  }
  if (known->second.isValid()) return &known->second;
  cannotDecode(page);
  return nullptr;
}

void TextDecoder::dropLead(QString& out) {
  if (lead_ < 0) return;
  out += QChar(QChar::ReplacementCharacter);
  lead_ = -1;
}

void TextDecoder::decode(int page, unsigned char b, QString& out) {
  if (lead_ >= 0) {
    // A trail byte must be in the lead's page and at least 0x40; otherwise the lead is dropped.
    if (page == leadPage_ && b >= 0x40) {
      const char pair[2] = {char(lead_), char(b)};
      lead_ = -1;
      out += multiByte(page)->decode(QByteArrayView(pair, 2));
      return;
    }
    dropLead(out);
  }
  if (isMultiBytePage(page)) {
    if (QStringDecoder* decoder = multiByte(page)) {
      if (isLeadByte(page, b)) {
        lead_ = b, leadPage_ = page;
        return;
      }
      const char single = char(b);
      out += decoder->decode(QByteArrayView(&single, 1));
      return;
    }
    page = 1252;
  }
  // Only the last page's table is kept.
  if (!table_ || page != tablePage_) {
    tablePage_ = page;
    table_ = CodePage::find(page);
    if (!table_) {
      cannotDecode(page);
      table_ = &CodePage::get(1252);
    }
  }
  out += table_->decode(b);
}

} // namespace richtext
