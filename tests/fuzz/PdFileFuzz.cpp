// Fuzzes the reader of ".PD" diagram files: any bytes are read item by item
// into the model or refused, without a crash, a hang, or a point table
// larger than the file justifies.

#include "ModelFuzzing.h"
#include "platform/vb/SequentialFile.h"

#include <QByteArray>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzing::silenceMessageBoxes();
  const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  for (bool preview : {false, true}) {
    fuzzing::FuzzedModel model;
    vb::SequentialFile file = vb::SequentialFile::fromBytes(bytes);
    try {
      model.readPdFile(file, preview);
    } catch (...) {
      // A refused file ends in the reader's error trap.
    }
  }
  return 0;
}
