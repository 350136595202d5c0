#pragma once
// The bounded memory of where recently handed-out texts came from.

#include "host/api/messages/localstr.h"

namespace host {

void rememberTextOrigin(const icu::UnicodeString& text, TextOrigin origin);
const TextOrigin* lookUpTextOrigin(const icu::UnicodeString& text);
void forgetTextOrigins();

}  // namespace host
