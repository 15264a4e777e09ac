#pragma once
// The records of a diagram text, in their order, from either of its two
// forms: the database text (one record a line, fields cut at commas, numbers
// by their numeric prefix) or a ".PD" file (items read one by one).

#include "diagram/model/DiagramSet.h"
#include "platform/vb/SequentialFile.h"

#include <QList>
#include <QString>
#include <QStringView>

namespace diagram {

class RecordSource {
public:
  // The longest label a diagram text may hold: more characters than any
  // target can show (the printed page, the largest, has room for some tens
  // of thousands of the smallest label font's), few enough to measure and
  // draw without the window's waiting.
  static constexpr qsizetype kMostLabelCharacters = 65536;

  virtual ~RecordSource() = default;
  // Why the text was refused while it was read (a label longer than any
  // target can show, raised as overflow 6); empty when it was not.
  const QString& refusal() const { return refusal_; }

  virtual QString header() = 0;
  virtual void frame(float (&numbers)[6]) = 0;
  virtual void counts(int16_t& curves, int16_t& maxPoints) = 0;
  virtual void curve(int16_t& points, int16_t& lineType, int16_t& lineAttr) = 0;
  virtual void point(float& x, float& y, float& codeA, float& codeB) = 0;
  // The label-count and box-count lines.
  virtual int16_t count() = 0;
  virtual void label(float& x1, float& y1, float& x2, float& y2, QString& text) = 0;
  virtual void axis(const AxisLine& axis) = 0;
  virtual void box(float& x1, float& y1, float& x2, float& y2) = 0;

protected:
  // The next label's text, read as `read`: kept, or refused when it is
  // longer than any target can show.
  void keepLabel(const QString& read, QString& text);

private:
  int labels_ = 0;
  QString refusal_;
};

class DiagramTextSource : public RecordSource {
public:
  // Cuts the text into lines at CR LF; the header line is line 0.
  explicit DiagramTextSource(const QString& text);
  // The header line itself, before any trimming.
  QString rawHeader() const;

  QString header() override;
  void frame(float (&numbers)[6]) override;
  void counts(int16_t& curves, int16_t& maxPoints) override;
  void curve(int16_t& points, int16_t& lineType, int16_t& lineAttr) override;
  void point(float& x, float& y, float& codeA, float& codeB) override;
  int16_t count() override;
  void label(float& x1, float& y1, float& x2, float& y2, QString& text) override;
  void axis(const AxisLine& axis) override;
  void box(float& x1, float& y1, float& x2, float& y2) override;

private:
  QStringView nextLine();
  // Cuts the next line into fields; raises 9 when it has fewer than `least`.
  void nextFields(int least);
  float single(int field) const;
  int16_t integer(int field) const;
  // The text behind the first `fields` fields and their commas.
  QString restAfter(int fields) const;

  QString text_;
  QList<QStringView> lines_;
  qsizetype next_ = 0; // a 32-bit counter: large diagrams have more than 32767 lines
  QStringView line_;
  QList<QStringView> fields_;
};

class PdFileSource : public RecordSource {
public:
  explicit PdFileSource(vb::SequentialFile& file) : file_(file) {}

  QString header() override;
  void frame(float (&numbers)[6]) override;
  void counts(int16_t& curves, int16_t& maxPoints) override;
  void curve(int16_t& points, int16_t& lineType, int16_t& lineAttr) override;
  void point(float& x, float& y, float& codeA, float& codeB) override;
  int16_t count() override;
  void label(float& x1, float& y1, float& x2, float& y2, QString& text) override;
  void axis(const AxisLine& axis) override;
  void box(float& x1, float& y1, float& x2, float& y2) override;

private:
  vb::SequentialFile& file_;
};

// Reads the records from the count line to the last box into a copy. The
// point tables are sized by the count line but store only the points read,
// so a count the text does not fill costs nothing and fails only where the
// text runs out.
void readCurvesLabelsAxesBoxes(RecordSource& source, const DiagramSet& set);

} // namespace diagram
