#include "platform/richtext/RtfReader.h"

#include "platform/gdi/FontSubstitution.h"
#include "platform/gdi/SymbolEncodings.h"

#include "platform/richtext/CodePage.h"
#include "platform/richtext/LayoutUnits.h"
#include "platform/richtext/LinkFields.h"
#include "platform/richtext/RtfTokenizer.h"
#include "platform/richtext/TextDecoder.h"

#include <QColor>
#include <QHash>
#include <QSet>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <optional>
#include <cstring>
#include <utility>
#include <vector>

namespace richtext {
namespace {

// Deeper groups than this are read as skipped text; real documents nest a
// few dozen levels at most.
constexpr std::size_t kMaxDepth = 1000;
constexpr int kMaxTabStops = 64;
constexpr int kMaxIndent = kMaxPageTwips;
// Smaller sizes leave nothing of a sub- or superscript (2 points).
constexpr int kMinHalfPoints = 4;

struct CharState {
  int font = -1; // font table number; -1 is the document's default font
  int halfPoints = 24;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strike = false;
  bool caps = false;
  bool smallCaps = false;
  bool hidden = false;
  QTextCharFormat::VerticalAlignment vertical = QTextCharFormat::AlignNormal;
  int raise = 0; // \up (positive) and \dn (negative), half points
  int color = 0; // colour table index; 0 is automatic
  bool operator==(const CharState&) const = default;
};

size_t qHash(const CharState& c, size_t seed = 0) {
  return qHashMulti(seed, c.font, c.halfPoints, c.bold, c.italic, c.underline, c.strike, c.caps, c.smallCaps,
                    c.hidden, int(c.vertical), c.raise, c.color);
}

struct ParaState {
  Qt::Alignment align = Qt::AlignLeft;
  int left = 0, right = 0, first = 0, before = 0, after = 0;
  int lineSpacing = 0;
  bool lineMultiple = false;
  bool inTable = false;
  bool breakBefore = false;
  QList<QTextOption::Tab> tabs;
  QTextOption::TabType nextTabType = QTextOption::LeftTab;
  bool operator==(const ParaState&) const = default;
};

enum class Destination { Text, Skip, FontTable, ColorTable, FieldInstruction };

struct Group {
  CharState chr;
  ParaState para;
  Destination dest = Destination::Text;
  int uc = 1;       // fallback characters after \uN
  int field = -1;   // the \field this group belongs to
  int link = 0;     // link field number of the text; 0 for none
  bool star = false; // {\* seen: an unknown destination word is skipped
};

struct Field {
  QString instruction;
  int link = -1; // -1 not yet decided, 0 not a hyperlink
};

struct FontEntry {
  QString name;
  int codePage = 0;
  // Symbol and Wingdings draw a picture for each byte: their bytes are read
  // as the Unicode characters of those pictures.
  gdi::FaceEncoding encoding = gdi::FaceEncoding::Ansi;
};

// Destination words whose content is not shown.
// Whether control word w is the given one: a word is compared with some
// sixty names, most of another length.
template <std::size_t N>
bool is(const QByteArray& w, const char (&name)[N]) {
  return w.size() == qsizetype(N - 1) && std::memcmp(w.constData(), name, N - 1) == 0;
}

const QSet<QByteArray>& skippedDestinations() {
  static const QSet<QByteArray> words = {
      "info", "stylesheet", "pict", "header", "headerl", "headerr", "headerf", "footer", "footerl",
      "footerr", "footerf", "footnote", "annotation", "object", "objdata", "nonshppict", "shp", "shpinst",
      "do", "listtable", "listoverridetable", "revtbl", "filetbl", "pn", "xe", "tc", "txe", "template",
      "ftnsep", "ftnsepc", "ftncn", "aftnsep", "aftnsepc", "aftncn", "pgdsctbl", "themedata",
      "colorschememapping", "latentstyles", "datastore", "rsidtbl", "xmlnstbl", "mmathPr", "generator",
      "bkmkstart", "bkmkend", "atnid", "atnauthor", "atndate", "atnref", "userprops", "docvar",
      "nesttableprops", "listpicture", "falt", "panose", "fontemb", "fontfile", "comment", "title",
      "author", "subject", "keywords", "operator", "company", "doccomm", "manager", "category",
      "hlinkbase", "buptim", "creatim", "printim", "revtim", "sp", "sn", "sv", "shprslt", "background"};
  return words;
}

// The target of a HYPERLINK field instruction; empty for any other field.
// Quoted arguments keep their blanks; "\\" in them is one backslash; the
// \l switch names a place inside the document.
QString hyperlinkTarget(const QString& instruction) {
  const QString text = instruction.trimmed();
  if (!text.startsWith(QLatin1String("HYPERLINK"), Qt::CaseInsensitive)) return {};
  QString url, place;
  QChar pendingSwitch;
  qsizetype i = 9;
  while (i < text.size()) {
    if (text[i].isSpace()) {
      ++i;
      continue;
    }
    if (text[i] == QLatin1Char('\\') && i + 1 < text.size() && text[i + 1].isLetter()) {
      pendingSwitch = text[i + 1].toLower();
      i += 2;
      continue;
    }
    QString argument;
    if (text[i] == QLatin1Char('"')) {
      const qsizetype close = text.indexOf(QLatin1Char('"'), i + 1);
      const qsizetype end = close < 0 ? text.size() : close;
      argument = text.mid(i + 1, end - i - 1).replace(QLatin1String("\\\\"), QLatin1String("\\"));
      i = end + 1;
    } else {
      const qsizetype start = i;
      while (i < text.size() && !text[i].isSpace()) ++i;
      argument = text.mid(start, i - start);
    }
    if (pendingSwitch == QLatin1Char('l')) place = argument;
    else if (pendingSwitch.isNull() && url.isEmpty()) url = argument;
    pendingSwitch = QChar();
  }
  if (place.isEmpty()) return url;
  return url + QLatin1Char('#') + place;
}

// Characters that must not reach the document as they are: block and frame
// markers of QTextDocument, newlines, other control characters and
// unpaired surrogates.
void sanitize(QString& text) {
  qsizetype out = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    char16_t c = text[i].unicode();
    if (QChar::isHighSurrogate(c) && i + 1 < text.size() && QChar::isLowSurrogate(text[i + 1].unicode())) {
      text[out++] = text[i++];
      text[out++] = text[i];
      continue;
    }
    if (QChar::isSurrogate(c) || c == 0xFDD0 || c == 0xFDD1 || c == 0xFFFC || c == 0xFFFE || c == 0xFFFF)
      c = QChar::ReplacementCharacter;
    else if (c == 0x2029 || c == u'\n' || c == u'\r') c = QChar::LineSeparator;
    else if (c < 0x20 && c != u'\t') continue;
    text[out++] = QChar(c);
  }
  text.truncate(out);
}

class Reader {
public:
  explicit Reader(QTextDocument& document)
      : cursor_(&document), blockFormat_(cursor_.blockFormat()), blockCharFormat_(cursor_.blockCharFormat()) {
    stack_.push_back(Group{});
  }

  // Reads the tokens that begin before byte `until` (the whole text when
  // that lies past its end); returns whether text remains. Each part is one
  // edit: outside an edit block every insertion would lay out its
  // paragraph again to place the cursor.
  bool readOn(RtfTokenizer& tokens, qsizetype until) {
    cursor_.beginEditBlock();
    for (;;) {
      if (tokens.position() >= until) {
        flushPart();
        cursor_.endEditBlock();
        return true;
      }
      const RtfToken t = tokens.next();
      if (t.kind == RtfToken::End) break;
      if (t.kind == RtfToken::ControlWord && is(t.word, "bin")) {
        tokens.binary(t.hasParam ? t.param : 0); // data belongs to no destination we show
        consumeSkipped();
        continue;
      }
      switch (t.kind) {
      case RtfToken::GroupStart: openGroup(); break;
      case RtfToken::GroupEnd: closeGroup(); break;
      default:
        if (overflow_ == 0) handle(t);
        break;
      }
    }
    finish();
    cursor_.endEditBlock();
    return false;
  }

  const PageGeometry& page() const { return page_; }

private:
  Group& group() { return stack_.back(); }

  void openGroup() {
    skip_ = 0;
    if (stack_.size() >= kMaxDepth || overflow_ > 0) {
      ++overflow_;
      return;
    }
    Group inner = group();
    inner.star = false;
    stack_.push_back(std::move(inner));
  }

  void closeGroup() {
    skip_ = 0;
    if (overflow_ > 0) {
      --overflow_;
      return;
    }
    if (group().dest == Destination::FontTable) commitFont();
    // Extra closing braces after the outermost group are ignored.
    if (stack_.size() > 1) stack_.pop_back();
  }

  // Control words, symbols and hex characters each count as one of the
  // fallback characters that follow \uN.
  bool consumeSkipped() {
    if (skip_ == 0) return false;
    --skip_;
    return true;
  }

  void handle(const RtfToken& t) {
    switch (t.kind) {
    case RtfToken::Text: text(t.text); break;
    case RtfToken::HexChar:
      if (!consumeSkipped()) addByte(t.byte);
      break;
    case RtfToken::ControlSymbol:
      if (!consumeSkipped()) symbol(t.symbol);
      break;
    case RtfToken::ControlWord:
      if (decoder_.waiting()) {
        QString broken;
        decoder_.dropLead(broken);
        addText(broken);
      }
      if (!consumeSkipped()) word(t);
      break;
    default: break;
    }
  }

  const FontEntry* currentFont() {
    auto it = fonts_.constFind(group().chr.font);
    if (it == fonts_.constEnd()) it = fonts_.constFind(defaultFont_);
    return it == fonts_.constEnd() ? nullptr : &*it;
  }

  // A byte of text in the current font: its code page, or the picture of a symbol face.
  void decodeByte(const FontEntry* font, unsigned char b, QString& out) {
    if (font && font->encoding != gdi::FaceEncoding::Ansi && b >= 0x20) {
      const char32_t u = gdi::symbolToUnicode(font->encoding, b);
      if (u <= 0xFFFF) {
        decoder_.dropLead(out);
        out += QChar(char16_t(u));
        return;
      }
    }
    decoder_.decode(font && font->codePage != 0 ? font->codePage : docCodePage_, b, out);
  }

  void addByte(unsigned char b) {
    QString decoded;
    decodeByte(currentFont(), b, decoded);
    addText(decoded);
  }

  void text(QByteArrayView bytes) {
    const FontEntry* font = currentFont();
    QString decoded;
    decoded.reserve(bytes.size());
    for (const char byte : bytes) {
      if (skip_ > 0) {
        --skip_;
        continue;
      }
      const auto b = static_cast<unsigned char>(byte);
      if (b == '\t') decoded += QLatin1Char('\t');
      else if (b >= 0x20) decodeByte(font, b, decoded);
    }
    addText(decoded);
  }

  void symbol(char c) {
    switch (c) {
    case '\\': case '{': case '}':
      // The trail byte of a two-byte character may be one of these.
      if (decoder_.waiting()) addByte(static_cast<unsigned char>(c));
      else addChar(QLatin1Char(c));
      break;
    case '~': addChar(QChar(0x00A0)); break;
    case '-': addChar(QChar(0x00AD)); break;
    case '_': addChar(QChar(0x2011)); break;
    case '\n': paragraph(); break;
    case '*': group().star = true; break;
    default: break; // \: index entries, \| formulas
    }
  }

  void addChar(QChar c) { addText(QString(c)); }

  void addText(QString s) {
    if (s.isEmpty()) return;
    Group& g = group();
    switch (g.dest) {
    case Destination::FontTable: fontName(s); return;
    case Destination::ColorTable:
      for (int i = int(s.count(QLatin1Char(';'))); i > 0; --i) colorEntry();
      return;
    case Destination::FieldInstruction:
      if (g.field >= 0) fields_[g.field].instruction += s;
      return;
    case Destination::Text:
      if (g.chr.hidden) return;
      break;
    default: return;
    }
    ensureBlock();
    if (pendingCells_ > 0) {
      s.prepend(QString(pendingCells_, QLatin1Char('\t')));
      pendingCells_ = 0;
    }
    if (!(bufferChr_ == g.chr) || bufferLink_ != g.link) {
      flush();
      bufferChr_ = g.chr;
      bufferLink_ = g.link;
    }
    buffer_ += s;
  }

  void flush() {
    sanitize(buffer_);
    if (buffer_.isEmpty()) return;
    cursor_.insertText(buffer_, charFormat(bufferChr_, bufferLink_));
    buffer_.clear();
  }

  // At the end of a part of the reading the text so far goes in: a
  // paragraph of one format would else go in whole at its end, megabytes
  // at once. The first half of a character waits for its second.
  void flushPart() {
    const bool halfAtEnd = !buffer_.isEmpty() && buffer_.back().isHighSurrogate();
    const QChar half = halfAtEnd ? buffer_.back() : QChar();
    if (halfAtEnd) buffer_.chop(1);
    flush();
    if (halfAtEnd) buffer_ = half;
  }

  // Runs of a few formats alternate by the thousand: each format is made once.
  const QTextCharFormat& charFormat(const CharState& c, int link) {
    const auto key = std::make_pair(c, link);
    auto it = formats_.constFind(key);
    if (it == formats_.constEnd()) it = formats_.insert(key, makeCharFormat(c, link));
    return *it;
  }

  QTextCharFormat makeCharFormat(const CharState& c, int link) const {
    QTextCharFormat f;
    auto font = fonts_.constFind(c.font);
    if (font == fonts_.constEnd()) font = fonts_.constFind(defaultFont_);
    // The bytes of a picture face are read as the Unicode characters they
    // draw; behind the face's own name come the installed fonts that draw
    // those characters (a font named "Symbol" here is symbol-encoded and
    // shows nothing for them).
    if (font != fonts_.constEnd() && !font->name.isEmpty())
      f.setFontFamilies(font->encoding == gdi::FaceEncoding::Ansi
                            ? QStringList{font->name}
                            : QStringList{font->name} + gdi::substituteFace(font->name).families);
    f.setFontPointSize(c.halfPoints / 2.0);
    f.setFontWeight(c.bold ? QFont::Bold : QFont::Normal);
    f.setFontItalic(c.italic);
    f.setFontUnderline(c.underline);
    f.setFontStrikeOut(c.strike);
    if (c.caps) f.setFontCapitalization(QFont::AllUppercase);
    else if (c.smallCaps) f.setFontCapitalization(QFont::SmallCaps);
    f.setVerticalAlignment(c.vertical);
    if (c.raise != 0) f.setBaselineOffset(100.0 * c.raise / c.halfPoints);
    if (c.color > 0 && c.color < colors_.size() && colors_[c.color].isValid()) f.setForeground(colors_[c.color]);
    if (link > 0) {
      f.setAnchor(true);
      f.setAnchorHref(links_.value(link));
      f.setProperty(kLinkFieldProperty, link);
    }
    return f;
  }

  QTextBlockFormat blockFormat(const ParaState& p, bool breakBefore) const {
    QTextBlockFormat f;
    f.setAlignment(p.align);
    f.setLeftMargin(twipsToLayout(p.left));
    f.setRightMargin(twipsToLayout(p.right));
    f.setTextIndent(twipsToLayout(p.first));
    f.setTopMargin(twipsToLayout(p.before));
    f.setBottomMargin(twipsToLayout(p.after));
    if (p.lineSpacing > 0 && p.lineMultiple)
      f.setLineHeight(p.lineSpacing * 100.0 / 240.0, QTextBlockFormat::ProportionalHeight);
    else if (p.lineSpacing > 0)
      f.setLineHeight(twipsToLayout(p.lineSpacing), QTextBlockFormat::MinimumHeight);
    else if (p.lineSpacing < 0)
      f.setLineHeight(twipsToLayout(-p.lineSpacing), QTextBlockFormat::FixedHeight);
    if (!p.tabs.isEmpty()) f.setTabPositions(p.tabs);
    if (breakBefore || p.breakBefore) f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    return f;
  }

  // The block that the next text goes to exists only once something is put
  // into it, so the paragraph mark that ends a document adds no empty line.
  void ensureBlock() {
    if (!blockPending_) return;
    cursor_.insertBlock(blockFormat_, blockCharFormat_);
    blockPending_ = false;
    breakBeforeBlock_ = breakBeforeNext_;
    breakBeforeNext_ = false;
  }

  // A paragraph takes its formats at its end; a new one starts with those
  // of the paragraph before, which most keep: they are made again only
  // when the state they are made of changes.
  void endBlock() {
    flush();
    const ParaState& para = group().para;
    if (!blockState_ || !(blockState_->first == para) || blockState_->second != breakBeforeBlock_) {
      blockState_.emplace(para, breakBeforeBlock_);
      const QTextBlockFormat format = blockFormat(para, breakBeforeBlock_);
      if (format != blockFormat_) cursor_.setBlockFormat(blockFormat_ = format);
    }
    const QTextCharFormat& charFormat = this->charFormat(group().chr, 0);
    if (charFormat != blockCharFormat_) cursor_.setBlockCharFormat(blockCharFormat_ = charFormat);
    breakBeforeBlock_ = false;
  }

  void paragraph() {
    if (group().dest != Destination::Text) return;
    if (group().para.inTable) {
      addChar(QChar(QChar::LineSeparator)); // keeps a table row on one line
      return;
    }
    ensureBlock();
    pendingCells_ = 0;
    endBlock();
    blockPending_ = true;
  }

  void pageBreak() {
    if (group().dest != Destination::Text) return;
    paragraph();
    breakBeforeNext_ = true;
  }

  void finish() {
    if (overflow_ == 0 && group().dest == Destination::FontTable) commitFont();
    if (blockPending_) flush();
    else endBlock();
  }

  void fontName(const QString& s) {
    for (const QChar c : s) {
      if (c == QLatin1Char(';')) commitFont();
      else fontName_ += c;
    }
  }

  void commitFont() {
    const QString name = fontName_.trimmed();
    fontName_.clear();
    if (name.isEmpty() || fontNumber_ == kNoFont) return;
    fonts_[fontNumber_] = FontEntry{name, fontCodePage_, gdi::substituteFace(name).encoding};
    formats_.clear();
    fontNumber_ = kNoFont;
    fontCodePage_ = 0;
  }

  void color(const RtfToken& t) {
    const int value = std::clamp(t.param, 0, 255);
    if (is(t.word, "red")) colorParts_.setRed(value);
    else if (is(t.word, "green")) colorParts_.setGreen(value);
    else colorParts_.setBlue(value);
    colorSet_ = true;
  }

  void colorEntry() {
    colors_.append(colorSet_ ? colorParts_ : QColor());
    formats_.clear();
    colorParts_ = QColor(0, 0, 0);
    colorSet_ = false;
  }

  void field() {
    group().field = int(fields_.size());
    fields_.push_back(Field{});
  }

  void fieldResult() {
    Group& g = group();
    g.dest = Destination::Text;
    if (g.field < 0) return;
    Field& f = fields_[g.field];
    if (f.link < 0) {
      const QString target = hyperlinkTarget(f.instruction);
      f.link = 0;
      if (!target.isEmpty()) {
        f.link = int(links_.size()) + 1;
        links_.insert(f.link, target);
      }
    }
    if (f.link > 0) g.link = f.link;
  }

  void setPage(int& value, int param, int low) {
    if (param >= low && param <= kMaxPageTwips) value = param;
  }

  void word(const RtfToken& t) {
    Group& g = group();
    const QByteArray& w = t.word;
    const int p = t.param;
    const bool on = !t.hasParam || p != 0;

    if (g.dest == Destination::Skip) return;
    if (g.star) {
      g.star = false;
      if (is(w, "fldinst")) g.dest = g.field >= 0 ? Destination::FieldInstruction : Destination::Skip;
      else g.dest = Destination::Skip;
      return;
    }

    // Destinations.
    if (is(w, "fonttbl")) { g.dest = Destination::FontTable; return; }
    if (is(w, "colortbl")) { g.dest = Destination::ColorTable; return; }
    if (is(w, "field")) { field(); return; }
    if (is(w, "fldinst")) { g.dest = g.field >= 0 ? Destination::FieldInstruction : Destination::Skip; return; }
    if (is(w, "fldrslt")) { fieldResult(); return; }
    if (skippedDestinations().contains(w)) { g.dest = Destination::Skip; return; }

    if (g.dest == Destination::FontTable) {
      if (is(w, "f")) {
        commitFont();
        fontNumber_ = p;
      } else if (is(w, "fcharset")) {
        fontCodePage_ = codePageOfCharset(p);
      } else if (is(w, "u")) {
        unicode(t);
      }
      return;
    }
    if (g.dest == Destination::ColorTable) {
      if (is(w, "red") || is(w, "green") || is(w, "blue")) color(t);
      return;
    }

    // Document.
    if (is(w, "ansicpg")) { docCodePage_ = p; return; }
    if (is(w, "deff")) {
      defaultFont_ = p;
      formats_.clear();
      return;
    }
    if (is(w, "uc")) { g.uc = std::max(0, p); return; }
    if (is(w, "u")) { unicode(t); return; }
    if (is(w, "paperw") || is(w, "pgwsxn")) { setPage(page_.width, p, 720); return; }
    if (is(w, "paperh") || is(w, "pghsxn")) { setPage(page_.height, p, 720); return; }
    if (is(w, "margl") || is(w, "marglsxn")) { setPage(page_.left, p, 0); return; }
    if (is(w, "margr") || is(w, "margrsxn")) { setPage(page_.right, p, 0); return; }
    if (is(w, "margt") || is(w, "margtsxn")) { setPage(page_.top, p, 0); return; }
    if (is(w, "margb") || is(w, "margbsxn")) { setPage(page_.bottom, p, 0); return; }

    // Special characters.
    if (is(w, "par") || is(w, "sect")) { paragraph(); return; }
    if (is(w, "line")) { addChar(QChar(QChar::LineSeparator)); return; }
    if (is(w, "tab")) { addChar(QLatin1Char('\t')); return; }
    if (is(w, "page")) { pageBreak(); return; }
    if (is(w, "cell") || is(w, "nestcell")) { ++pendingCells_; return; }
    if (is(w, "row") || is(w, "nestrow")) {
      const bool inTable = std::exchange(g.para.inTable, false);
      paragraph();
      g.para.inTable = inTable;
      return;
    }
    static const QHash<QByteArray, char16_t> characters = {
        {"emdash", 0x2014}, {"endash", 0x2013}, {"emspace", 0x2003}, {"enspace", 0x2002},
        {"qmspace", 0x2005}, {"bullet", 0x2022}, {"lquote", 0x2018}, {"rquote", 0x2019},
        {"ldblquote", 0x201C}, {"rdblquote", 0x201D}, {"zwj", 0x200D}, {"zwnj", 0x200C},
        {"ltrmark", 0x200E}, {"rtlmark", 0x200F}};
    if (const auto it = characters.constFind(w); it != characters.constEnd()) {
      addChar(QChar(*it));
      return;
    }

    // Character formatting.
    CharState& c = g.chr;
    if (is(w, "plain")) { c = CharState{}; return; }
    if (is(w, "f")) { c.font = p; return; }
    if (is(w, "fs")) { c.halfPoints = t.hasParam && p > 0 ? std::clamp(p, kMinHalfPoints, 3276) : 24; return; }
    if (is(w, "b")) { c.bold = on; return; }
    if (is(w, "i")) { c.italic = on; return; }
    if (is(w, "ul") || (w.startsWith("ul") && w != "ulnone" && w != "ulc")) { c.underline = on; return; }
    if (is(w, "ulnone")) { c.underline = false; return; }
    if (is(w, "strike") || is(w, "striked")) { c.strike = on; return; }
    if (is(w, "caps")) { c.caps = on; return; }
    if (is(w, "scaps")) { c.smallCaps = on; return; }
    if (is(w, "v")) { c.hidden = on; return; }
    if (is(w, "super")) { c.vertical = QTextCharFormat::AlignSuperScript; return; }
    if (is(w, "sub")) { c.vertical = QTextCharFormat::AlignSubScript; return; }
    if (is(w, "nosupersub")) { c.vertical = QTextCharFormat::AlignNormal; return; }
    if (is(w, "up")) { c.raise = std::clamp(t.hasParam ? p : 6, 0, 3276); return; }
    if (is(w, "dn")) { c.raise = -std::clamp(t.hasParam ? p : 6, 0, 3276); return; }
    if (is(w, "cf")) { c.color = std::max(0, p); return; }

    // Paragraph formatting.
    ParaState& para = g.para;
    const int indent = std::clamp(p, -kMaxIndent, kMaxIndent);
    if (is(w, "pard")) { para = ParaState{}; return; }
    if (is(w, "ql")) { para.align = Qt::AlignLeft; return; }
    if (is(w, "qc")) { para.align = Qt::AlignHCenter; return; }
    if (is(w, "qr")) { para.align = Qt::AlignRight; return; }
    if (is(w, "qj") || is(w, "qd")) { para.align = Qt::AlignJustify; return; }
    if (is(w, "li") || is(w, "lin")) { para.left = indent; return; }
    if (is(w, "ri") || is(w, "rin")) { para.right = indent; return; }
    if (is(w, "fi")) { para.first = indent; return; }
    if (is(w, "sb")) { para.before = std::max(0, indent); return; }
    if (is(w, "sa")) { para.after = std::max(0, indent); return; }
    if (is(w, "sl")) { para.lineSpacing = indent; return; }
    if (is(w, "slmult")) { para.lineMultiple = on; return; }
    if (is(w, "intbl")) { para.inTable = true; return; }
    if (is(w, "pagebb")) { para.breakBefore = on; return; }
    if (is(w, "tqr")) { para.nextTabType = QTextOption::RightTab; return; }
    if (is(w, "tqc")) { para.nextTabType = QTextOption::CenterTab; return; }
    if (is(w, "tqdec")) { para.nextTabType = QTextOption::DelimiterTab; return; }
    if (is(w, "tx")) {
      if (para.tabs.size() < kMaxTabStops && p >= 0)
        para.tabs.append(QTextOption::Tab(twipsToLayout(indent), para.nextTabType,
                                          para.nextTabType == QTextOption::DelimiterTab ? QChar('.') : QChar()));
      para.nextTabType = QTextOption::LeftTab;
      return;
    }
  }

  void unicode(const RtfToken& t) {
    if (t.hasParam && t.param >= -32768 && t.param <= 65535) {
      const char16_t unit = char16_t(t.param < 0 ? t.param + 65536 : t.param);
      if (unit != 0) addChar(QChar(unit));
    }
    skip_ = group().uc;
  }

  QTextCursor cursor_;
  std::vector<Group> stack_;
  std::size_t overflow_ = 0;
  int skip_ = 0;

  PageGeometry page_ = kRtfDefaultPage;
  int docCodePage_ = 1252;
  TextDecoder decoder_;
  int defaultFont_ = 0;
  QHash<int, FontEntry> fonts_;
  static constexpr int kNoFont = -2147483647 - 1;
  int fontNumber_ = kNoFont;
  int fontCodePage_ = 0;
  QString fontName_;
  QList<QColor> colors_;
  QColor colorParts_{0, 0, 0};
  bool colorSet_ = false;
  std::vector<Field> fields_;
  QHash<int, QString> links_;

  QHash<std::pair<CharState, int>, QTextCharFormat> formats_; // by state and link
  QTextBlockFormat blockFormat_;    // of the paragraph being read
  std::optional<std::pair<ParaState, bool>> blockState_; // what blockFormat_ was made of, and the page break
  QTextCharFormat blockCharFormat_;

  QString buffer_;
  CharState bufferChr_;
  int bufferLink_ = 0;
  bool blockPending_ = false;
  bool breakBeforeNext_ = false;
  bool breakBeforeBlock_ = false;
  int pendingCells_ = 0;
};

} // namespace

// The document is emptied before the reader takes its first formats. The
// text is a copy of its own, read on after the call that gave it returns:
// the caller's may be bytes it lent (QByteArray::fromRawData).
struct RtfReading::State {
  State(const QByteArray& text, QTextDocument& into)
      : rtf(text.constData(), text.size()), tokens(rtf), document(into), undo(into.isUndoRedoEnabled()) {
    document.setUndoRedoEnabled(false);
    document.clear();
    reader.emplace(document);
  }
  ~State() { document.setUndoRedoEnabled(undo); }

  const QByteArray rtf;
  RtfTokenizer tokens;
  QTextDocument& document;
  const bool undo;
  std::optional<Reader> reader;
  bool done = false;
};

RtfReading::RtfReading(const QByteArray& rtf, QTextDocument& document)
    : state_(std::make_unique<State>(rtf, document)) {}

RtfReading::~RtfReading() = default;

bool RtfReading::readOn(qsizetype bytes) {
  if (state_->done) return false;
  const qsizetype at = state_->tokens.position();
  const qsizetype until = bytes < state_->rtf.size() - at ? at + bytes : state_->rtf.size() + 1;
  state_->done = !state_->reader->readOn(state_->tokens, until);
  return !state_->done;
}

PageGeometry RtfReading::page() const { return state_->reader->page(); }

PageGeometry readRtf(QByteArrayView rtf, QTextDocument& document) {
  RtfReading reading(QByteArray::fromRawData(rtf.data(), rtf.size()), document);
  reading.readOn(rtf.size());
  return reading.page();
}

} // namespace richtext
