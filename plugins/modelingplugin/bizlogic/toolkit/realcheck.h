#pragma once
// The one check of a real number that reaches a tool by a path other than its panel (a command's
// bundle, an edit record, the dimension box) and of a value a tool makes of several (a product, a
// norm, a unit conversion), where it is made. A number that is not finite, or a direction without
// length, would make a model no solver can read: the check refuses it with an error that names the
// field and the value, and the caller then changes nothing. What a user types into a panel the
// host's panel checks itself, before any tool hears it.

#include <cstdint>

#include "framework/bindings/settedfloatvalue.h"
#include "framework/bindings/zynpoint3d.h"

namespace drovek::vorla::plugin::modeling::realcheck {

// True when `value` is finite; otherwise the user is told that `field` refused it.
bool isTaken(const char* field, double value);
bool isTaken(const char* field, const SettedFloatValue& value);
// A number left unset holds nothing to refuse.
bool isTaken(const char* field, const SettedFloatValueWraper& value);
bool isTaken(const char* field, bool set, double value);
// True when each coordinate of a point is finite; otherwise the user is told that `field` refused
// the first that is not.
bool isPoint(const char* field, double x, double y, double z);
// True when each component is finite and the direction is longer than `shortest`; otherwise the
// user is told that `field` refused it.
bool isDirection(const char* field, const Zyn::ZynDouble3DPoint& direction, double shortest);

// True when a number of modes to extract is none or more; otherwise the user is told it was not
// taken, since no analysis extracts fewer than none.
bool isModeCount(std::int32_t modes);

}  // namespace drovek::vorla::plugin::modeling::realcheck
