/*
 * Writes a text document as RTF in two passes. All paragraphs go into body_ first, because that
 * pass fills fonts_ and colors_ as it meets formats. The header, with both tables and the page, is
 * assembled only afterwards. Each block opens with \pard and its paragraph format. Each fragment
 * restates its full character format after \plain. Runs of fragments with the same link target and
 * mark are wrapped in one HYPERLINK field.
 */
#include "platform/richtext/RtfWriter.h"

#include "platform/gdi/FontSubstitution.h"

#include "platform/richtext/CodePage.h"
#include "platform/richtext/LayoutUnits.h"
#include "platform/richtext/LinkFields.h"

#include <QColor>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <cmath>

namespace richtext {
namespace {

class Writer {
public:
  explicit Writer(const QTextDocument& document) : doc_(document) {
    // Font 0 is the document's default family, which matches the \deff0 in the header.
    fonts_.append(document.defaultFont().family());
  }

  // The body must be built before the header, since only that pass discovers the fonts and colours
  // the tables list.
  QByteArray write(const PageGeometry& page) {
    for (QTextBlock block = doc_.begin(); block.isValid(); block = block.next()) paragraph(block);

    // The code page named here is the same 1252 that escape() encodes with.
    QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033\n{\\fonttbl";
    for (int i = 0; i < fonts_.size(); ++i) {
      out += "{\\f" + QByteArray::number(i) + "\\fnil\\fcharset0 ";
      escape(out, fonts_[i]);
      out += ";}";
    }
    out += "}\n";
    // With no colours, the table is left out and no \cf is ever written.
    if (!colors_.isEmpty()) {
      out += "{\\colortbl ;";
      for (const QColor& c : colors_)
        out += "\\red" + QByteArray::number(c.red()) + "\\green" + QByteArray::number(c.green()) + "\\blue" +
               QByteArray::number(c.blue()) + ';';
      out += "}\n";
    }
    out += "\\paperw" + QByteArray::number(page.width) + "\\paperh" + QByteArray::number(page.height) +
           "\\margl" + QByteArray::number(page.left) + "\\margr" + QByteArray::number(page.right) + "\\margt" +
           QByteArray::number(page.top) + "\\margb" + QByteArray::number(page.bottom) + "\\viewkind4\\uc1\n";
    out += body_;
    out += "}\n";
    return out;
  }

private:
  void paragraph(const QTextBlock& block) {
    body_ += "\\pard";
    paragraphFormat(block.blockFormat());
    QString fieldTarget;
    int fieldMark = 0;
    bool inField = false;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      const QTextCharFormat format = fragment.charFormat();
      const bool link = format.isAnchor() && !format.anchorHref().isEmpty();
      const int mark = format.intProperty(kLinkFieldProperty);
      // A field ends when a fragment is not a link, points elsewhere or carries a different
      // kLinkFieldProperty mark, so two adjacent links to one address but with different marks
      // stay two fields. "}}" closes both \fldrslt and \field.
      if (inField && (!link || format.anchorHref() != fieldTarget || mark != fieldMark)) {
        body_ += "}}";
        inField = false;
      }
      if (link && !inField) {
        fieldTarget = format.anchorHref();
        fieldMark = mark;
        inField = true;
        fieldStart(fieldTarget);
      }
      characterFormat(format);
      // The blank ends the last control word; the tokenizer consumes exactly one such space.
      body_ += ' ';
      escape(body_, fragment.text(), isSymbolFace(format));
    }
    if (inField) body_ += "}}";
    // The block's own character format is stated before \par, so the paragraph mark, and an empty
    // paragraph, carry its font and size.
    characterFormat(block.charFormat());
    body_ += "\\par\n";
  }

  // A link field as word processors write it and other readers keep: the
  // instruction as plain text of its destination, the shown text as the
  // result. A place in the document is named by the \\l switch; a blank in
  // a web address is written %20, since readers split the instruction at
  // blanks.
  void fieldStart(const QString& href) {
    const bool place = href.startsWith(QLatin1Char('#'));
    QString target = place ? href.mid(1) : href;
    if (!place && target.contains(QLatin1String("://"))) target.replace(QLatin1Char(' '), QLatin1String("%20"));
    // Backslashes are doubled for the instruction's quoted string and quotes become %22, before
    // escape() doubles the backslashes again for RTF: href a\b ends up as a\\\\b in the output.
    target.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('"'), QLatin1String("%22"));
    body_ += place ? "{\\field{\\*\\fldinst HYPERLINK \\\\l \"" : "{\\field{\\*\\fldinst HYPERLINK \"";
    escape(body_, target);
    body_ += "\"}{\\fldrslt";
  }

  static QByteArray twips(double units) { return QByteArray::number(layoutToTwips(units)); }

  void paragraphFormat(const QTextBlockFormat& f) {
    const Qt::Alignment align = f.alignment() & Qt::AlignHorizontal_Mask;
    // The horizontal mask drops vertical bits. Justify is tested first; anything that is not
    // justify, centre or right is written as \ql.
    if (align & Qt::AlignJustify) body_ += "\\qj";
    else if (align & Qt::AlignHCenter) body_ += "\\qc";
    else if (align & Qt::AlignRight) body_ += "\\qr";
    else body_ += "\\ql";
    // Zero values are omitted because \pard has already reset them.
    if (f.leftMargin() != 0) body_ += "\\li" + twips(f.leftMargin());
    if (f.rightMargin() != 0) body_ += "\\ri" + twips(f.rightMargin());
    if (f.textIndent() != 0) body_ += "\\fi" + twips(f.textIndent());
    if (f.topMargin() != 0) body_ += "\\sb" + twips(f.topMargin());
    if (f.bottomMargin() != 0) body_ += "\\sa" + twips(f.bottomMargin());
    switch (f.lineHeightType()) {
    case QTextBlockFormat::ProportionalHeight:
      // With \slmult1, \sl counts 240ths of single spacing: a proportional height of 150 percent
      // gives 150 × 240 / 100 = 360.
      body_ += "\\sl" + QByteArray::number(std::lround(f.lineHeight() * 240.0 / 100.0)) + "\\slmult1";
      break;
    case QTextBlockFormat::MinimumHeight: body_ += "\\sl" + twips(f.lineHeight()) + "\\slmult0"; break;
    // A negative \sl marks an exact line height, unlike the minimum height above.
    case QTextBlockFormat::FixedHeight: body_ += "\\sl-" + twips(f.lineHeight()) + "\\slmult0"; break;
    default: break;
    }
    for (const QTextOption::Tab& tab : f.tabPositions()) {
      // A tab's kind must precede its \tx. Left tabs need no kind word.
      if (tab.type == QTextOption::RightTab) body_ += "\\tqr";
      else if (tab.type == QTextOption::CenterTab) body_ += "\\tqc";
      else if (tab.type == QTextOption::DelimiterTab) body_ += "\\tqdec";
      body_ += "\\tx" + twips(tab.position);
    }
    if (f.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) body_ += "\\pagebb";
  }

  void characterFormat(const QTextCharFormat& f) {
    const QStringList families = f.fontFamilies().toStringList();
    const QString family = families.isEmpty() ? doc_.defaultFont().family() : families.first();
    // Families are numbered in order of first appearance, and that index becomes the \fN.
    qsizetype font = fonts_.indexOf(family);
    if (font < 0) {
      font = fonts_.size();
      fonts_.append(family);
    }
    double points = f.fontPointSize();
    if (points <= 0) points = doc_.defaultFont().pointSizeF();
    if (points <= 0) points = 12;
    // The size falls back to the default font's size, then to 12, and is doubled to half-points
    // with a floor of 1: 10.5 pt gives \fs21.
    const long halfPoints = std::max(1L, std::lround(points * 2));
    body_ += "\\plain\\f" + QByteArray::number(font) + "\\fs" + QByteArray::number(halfPoints);
    // Weights from DemiBold upward count as bold.
    if (f.fontWeight() >= QFont::DemiBold) body_ += "\\b";
    if (f.fontItalic()) body_ += "\\i";
    if (f.fontUnderline()) body_ += "\\ul";
    if (f.fontStrikeOut()) body_ += "\\strike";
    if (f.fontCapitalization() == QFont::AllUppercase) body_ += "\\caps";
    else if (f.fontCapitalization() == QFont::SmallCaps) body_ += "\\scaps";
    if (f.verticalAlignment() == QTextCharFormat::AlignSuperScript) body_ += "\\super";
    else if (f.verticalAlignment() == QTextCharFormat::AlignSubScript) body_ += "\\sub";
    const long raise = std::lround(f.baselineOffset() * halfPoints / 100.0);
    if (raise > 0) body_ += "\\up" + QByteArray::number(raise);
    else if (raise < 0) body_ += "\\dn" + QByteArray::number(-raise);
    // NoBrush means no colour was set. Equal colours share one entry. The index is shifted by one
    // because the table opens with an empty automatic entry.
    if (f.foreground().style() != Qt::NoBrush) {
      const QColor color = f.foreground().color();
      qsizetype index = colors_.indexOf(color);
      if (index < 0) {
        index = colors_.size();
        colors_.append(color);
      }
      body_ += "\\cf" + QByteArray::number(index + 1);
    }
  }

  // A symbol face reads its bytes as pictures; what the document holds there
  // are already the pictures' characters, so they are written as \uN.
  static bool isSymbolFace(const QTextCharFormat& format) {
    const QStringList families = format.fontFamilies().toStringList();
    return !families.isEmpty() && gdi::substituteFace(families.first()).encoding != gdi::FaceEncoding::Ansi;
  }

  static void escape(QByteArray& out, const QString& text, bool symbolFace = false) {
    // Code page 1252 matches \ansicpg1252 in the header.
    const CodePage& page = CodePage::get(1252);
    for (const QChar c : text) {
      const char16_t u = c.unicode();
      switch (u) {
      case u'\\': out += "\\\\"; continue;
      case u'{': out += "\\{"; continue;
      case u'}': out += "\\}"; continue;
      case u'\t': out += "\\tab "; continue;
      case QChar::LineSeparator: out += "\\line "; continue;
      case QChar::Nbsp: out += "\\~"; continue;
      case QChar::SoftHyphen: out += "\\-"; continue;
      // U+2011, the non-breaking hyphen, becomes RTF's \_.
      case 0x2011: out += "\\_"; continue;
      default: break;
      }
      // Other control characters are dropped; tab was already handled above.
      if (u < 0x20) continue;
      if (u < 0x80 && !symbolFace) {
        out += char(u);
        continue;
      }
      // A negative result means the page has no byte for the character. For example, U+00E9
      // encodes as \'e9.
      const int byte = symbolFace ? -1 : page.encode(c);
      if (byte >= 0) {
        out += "\\'" + QByteArray::number(byte, 16).rightJustified(2, '0');
      } else {
        out += "\\u" + QByteArray::number(int(static_cast<short>(u))) + '?';
      }
    }
  }

  const QTextDocument& doc_;
  QStringList fonts_;
  QList<QColor> colors_;
  QByteArray body_;
};

} // namespace

QByteArray writeRtf(const QTextDocument& document, const PageGeometry& page) {
  return Writer(document).write(page);
}

} // namespace richtext
