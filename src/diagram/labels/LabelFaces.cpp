/*
 * Looks up label face names and size classes against fixed lists that the label code shares.
 */
#include "diagram/labels/LabelFaces.h"

#include <array>

namespace diagram::labels {

int faceColumn(const QString& face) {
  const std::array<const QString*, 6> faces = {&kArialNarrow, &kSymbol,     &kFreestyleScript,
                                               &kWingdings,   &kWingdings2, &kWingdings3};
  for (int i = 0; i < int(faces.size()); ++i)
    if (face == *faces[i]) return i;
  return -1;
}

bool isWingdingsFace(const QString& face) { return face == kWingdings || face == kWingdings2 || face == kWingdings3; }

// The comparison is exact float equality, so 4 is a class and 4.5 and 8 are not.
bool isSizeClass(float sizeClass) {
  for (float s : {1.f, 2.f, 3.f, 4.f, 5.f, 6.f, 7.f, 10.f, 12.f, 17.f, 20.f, 25.f, 30.f})
    if (sizeClass == s) return true;
  return false;
}

} // namespace diagram::labels
