#pragma once
// What the scenario tests share: the soft interface cast and texts in UTF-8.

#include "tests/support/texts.h"

namespace scenariotest {

using testsupport::as;
using testsupport::utf8;

}  // namespace scenariotest
