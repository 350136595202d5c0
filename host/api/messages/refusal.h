#pragma once
// A refusal told to the user: model objects answer a value they cannot hold with a failure whose
// message data names the text of the reason, and the editor that wrote the value shows it.

#include "framework/kernel/zynresult.h"

namespace host {

// Whether the value was taken; a refusal that carries the key of its reason shows that text as an
// error. A refusal without a reason shows nothing.
bool takenOrShown(const Zyn::ZynResult_22_3& result);

}  // namespace host
