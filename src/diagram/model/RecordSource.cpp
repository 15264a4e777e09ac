/*
 * Reads a diagram's records in one fixed order, from either the database text or a ".PD" file,
 * through one interface whose methods each take the next record. The text form cuts its own copy
 * of the text into lines and each line into comma fields, raising 9 when lines or fields run
 * short; the file form reads the same items one by one. Both pass label texts through the shared
 * length check, which records why the text was refused before raising. The header and frame are
 * taken by their own calls; readCurvesLabelsAxesBoxes reads everything from the count line on.
 */
#include "diagram/model/RecordSource.h"

#include "data/TextHelpers.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/VbError.h"

namespace diagram {

void RecordSource::keepLabel(const QString& read, QString& text) {
  // Counts every label over the whole read, so the message names the label by its place: the third
  // label gives 3.
  ++labels_;
  if (read.size() > kMostLabelCharacters) {
    // The reason is kept before the raise so the caller can show it after catching the error;
    // `text` stays as it was.
    refusal_ = QStringLiteral("Label %1 of the diagram file holds %2 characters, more than any target can show (%3 at "
                              "most). The file is not read.")
                   .arg(labels_)
                   .arg(read.size())
                   .arg(kMostLabelCharacters);
    vb::Raise(vb::err::Overflow, refusal_);
  }
  text = read;
}

// --- database text -----------------------------------------------------------

DiagramTextSource::DiagramTextSource(const QString& text) : text_(text) {
  // The views point into text_, this object's own copy, not into the caller's string.
  lines_ = QStringView(text_).split(u"\r\n");
}

QString DiagramTextSource::rawHeader() const { return lines_.isEmpty() ? QString() : lines_[0].toString(); }

QStringView DiagramTextSource::nextLine() {
  if (next_ >= lines_.size()) vb::Raise(vb::err::SubscriptOutOfRange);
  // line_ is kept for restAfter, which cuts the label or caption from the whole line.
  line_ = lines_[next_++];
  return line_;
}

void DiagramTextSource::nextFields(int least) {
  fields_ = nextLine().split(u',');
  if (fields_.size() < least) vb::Raise(vb::err::SubscriptOutOfRange);
}

float DiagramTextSource::single(int field) const { return vb::CSng(vb::Val(fields_[field])); }

int16_t DiagramTextSource::integer(int field) const { return vb::CInt(vb::Val(fields_[field])); }

QString DiagramTextSource::restAfter(int fields) const {
  qsizetype used = fields; // the commas
  for (int i = 0; i < fields; ++i) used += fields_[i].size();
  return line_.mid(used).toString();
}

QString DiagramTextSource::header() { return Module_Main_CD::TrimQuotations(nextLine().toString()); }

void DiagramTextSource::frame(float (&numbers)[6]) {
  nextFields(6);
  for (int i = 0; i < 6; ++i) numbers[i] = single(i);
}

void DiagramTextSource::counts(int16_t& curves, int16_t& maxPoints) {
  nextFields(2);
  curves = integer(0);
  maxPoints = integer(1);
}

void DiagramTextSource::curve(int16_t& points, int16_t& lineType, int16_t& lineAttr) {
  nextFields(3);
  points = integer(0);
  lineType = integer(1);
  lineAttr = integer(2);
}

void DiagramTextSource::point(float& x, float& y, float& codeA, float& codeB) {
  nextFields(4);
  x = single(0);
  y = single(1);
  codeA = single(2);
  codeB = single(3);
}

// The count line is converted whole, not cut at commas.
int16_t DiagramTextSource::count() { return vb::CInt(nextLine().toString()); }

void DiagramTextSource::label(float& x1, float& y1, float& x2, float& y2, QString& text) {
  nextFields(5);
  x1 = single(0);
  y1 = single(1);
  x2 = single(2);
  y2 = single(3);
  keepLabel(Module_Main_CD::TrimQuotations(restAfter(4)), text);
}

void DiagramTextSource::axis(const AxisLine& a) {
  nextFields(8);
  a.axisAt = single(0);
  a.start = single(1);
  a.end = single(2);
  a.tickSpacing = single(3);
  a.ticksPerLabel = single(4);
  a.decimals = single(5);
  a.captionAt = single(6);
  a.caption = Module_Main_CD::TrimQuotations(restAfter(7));
}

void DiagramTextSource::box(float& x1, float& y1, float& x2, float& y2) {
  nextFields(4);
  x1 = single(0);
  y1 = single(1);
  x2 = single(2);
  y2 = single(3);
}

// --- ".PD" file ----------------------------------------------------------------

QString PdFileSource::header() { return file_.readString(); }

void PdFileSource::frame(float (&numbers)[6]) {
  for (float& n : numbers) n = file_.readSingle();
}

void PdFileSource::counts(int16_t& curves, int16_t& maxPoints) {
  curves = file_.readInteger();
  maxPoints = file_.readInteger();
}

void PdFileSource::curve(int16_t& points, int16_t& lineType, int16_t& lineAttr) {
  points = file_.readInteger();
  lineType = file_.readInteger();
  lineAttr = file_.readInteger();
}

void PdFileSource::point(float& x, float& y, float& codeA, float& codeB) {
  x = file_.readSingle();
  y = file_.readSingle();
  codeA = file_.readSingle();
  codeB = file_.readSingle();
}

int16_t PdFileSource::count() { return file_.readInteger(); }

void PdFileSource::label(float& x1, float& y1, float& x2, float& y2, QString& text) {
  x1 = file_.readSingle();
  y1 = file_.readSingle();
  x2 = file_.readSingle();
  y2 = file_.readSingle();
  // Labels from the file pass the same length check as those from the text.
  keepLabel(file_.readString(), text);
}

void PdFileSource::axis(const AxisLine& a) {
  for (float* n : {&a.axisAt, &a.start, &a.end, &a.tickSpacing, &a.ticksPerLabel, &a.decimals, &a.captionAt})
    *n = file_.readSingle();
  a.caption = file_.readString();
}

void PdFileSource::box(float& x1, float& y1, float& x2, float& y2) {
  x1 = file_.readSingle();
  y1 = file_.readSingle();
  x2 = file_.readSingle();
  y2 = file_.readSingle();
}

// --- the records after the frame line -------------------------------------------

void readCurvesLabelsAxesBoxes(RecordSource& source, const DiagramSet& s) {
  // The reads follow the text's record order: counts, each curve with its points, the label count
  // and labels, the X then Y axis, and the box count and boxes.
  source.counts(s.numCurves, s.maxNumPoints);
  // With no curves or no points, the count line is still consumed, no curve records are read and
  // the tables are not resized.
  if (s.numCurves >= 1 && s.maxNumPoints >= 1) {
    for (auto* a : {&s.numPoints, &s.lineType, &s.lineAttr}) a->ReDim(1, s.numCurves);
    for (auto* a : {&s.pointX, &s.pointY, &s.pointAttrA, &s.pointAttrB}) a->ReDim(1, s.numCurves, 1, s.maxNumPoints);
    for (int c = 1; c <= s.numCurves; ++c) {
      source.curve(s.numPoints(c), s.lineType(c), s.lineAttr(c));
      for (int p = 1; p <= s.numPoints(c); ++p)
        source.point(s.pointX(c, p), s.pointY(c, p), s.pointAttrA(c, p), s.pointAttrB(c, p));
    }
  }
  s.numMess = source.count();
  if (s.numMess >= 1) {
    for (auto* a : {&s.messX1, &s.messY1, &s.messX2, &s.messY2}) a->ReDim(1, s.numMess);
    s.strMess.ReDim(1, s.numMess);
    for (int i = 1; i <= s.numMess; ++i) source.label(s.messX1(i), s.messY1(i), s.messX2(i), s.messY2(i), s.strMess(i));
  }
  source.axis(s.xAxis);
  source.axis(s.yAxis);
  s.numBox = source.count();
  if (s.numBox >= 1) {
    for (auto* a : {&s.boxX1, &s.boxY1, &s.boxX2, &s.boxY2}) a->ReDim(1, s.numBox);
    for (int k = 1; k <= s.numBox; ++k) source.box(s.boxX1(k), s.boxY1(k), s.boxX2(k), s.boxY2(k));
  }
}

} // namespace diagram
