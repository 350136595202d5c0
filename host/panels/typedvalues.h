#pragma once
// What the host's panels take of a value the user typed: a text (wide or narrow), a panel number,
// three numbers of a point. Each answers false, and leaves its target as it was, for a value of
// another kind. Whether the numbers are finite the panel has checked before (`typeValue`).

#include <unicode/unistr.h>

#include "framework/bindings/settedfloatvalue.h"
#include "framework/bindings/zynpoint3d.h"
#include "framework/kernel/zynany.h"
#include "host/api/panels/typedtext.h"

namespace host::typedvalue {

bool takeNumber(const Zyn::ZynAny_22_3& value,
                drovek::vorla::plugin::modeling::SettedFloatValueWraper& number);
bool takePoint(const Zyn::ZynAny_22_3& value, Zyn::ZynDouble3DPoint& point);

// Tells the user, with the panel's own message, that the typed key takes another kind of value.
void refuse(const char* messageKey, const std::string& typedKey, const char* takes);

}  // namespace host::typedvalue
