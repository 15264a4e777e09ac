// Fuzzes the reader of the diagram text stored in the database: any text is
// read into the model or refused, without a crash, a hang, or a point table
// larger than the text justifies. Every input is read into a fresh object
// and, as an overlay, into one that already holds it.

#include "ModelFuzzing.h"

#include <QString>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzing::silenceMessageBoxes();
  const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
  using Target = fuzzing::FuzzedModel::TextTarget;
  fuzzing::FuzzedModel model;
  for (Target target : {Target::ReadCopy, Target::Overlay, Target::Preview}) {
    try {
      model.readDatabaseText(text, target);
    } catch (...) {
      // A refused text ends in the reader's error trap; nothing more to see here.
    }
  }
  return 0;
}
