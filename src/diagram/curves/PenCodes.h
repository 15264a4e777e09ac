#pragma once
// The special codes of a curve's code plane: the pen-up codes 16384 and 2048
// and the ternary marker codes that a curve's marker passes draw at its
// points whatever the line-type word says.

namespace diagram {

inline bool isPenCode(float code) {
  if (code == 0) return false; // most points carry no code
  for (float v : {16384.f, -32766.f, -32764.f, -32736.f, -32752.f, -32767.f, 2048.f, 4096.f, 8192.f})
    if (code == v) return true;
  return false;
}

} // namespace diagram
