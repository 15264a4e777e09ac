#pragma once
// The writer's refusal as the tests read it.

#include "platform/vb/VbError.h"

#include <QString>
#include <gtest/gtest.h>

namespace vbtest {

// The description of the error a call raises (which must be error 75),
// empty when it raises none.
template <class Call>
QString failureOf(Call&& call) {
  try {
    call();
  } catch (const vb::VbError& e) {
    EXPECT_EQ(e.number(), 75);
    return e.description();
  }
  return QString();
}

} // namespace vbtest
