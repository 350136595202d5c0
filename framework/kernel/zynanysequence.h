#pragma once
// Sequences of the framework's basic types in a ZynAny_22_3: the element count (unsigned 32-bit)
// and then the elements in index order, tagged with the sequence's basic type code. A read that
// meets a count larger than the stream could hold, or a short element, answers false and leaves
// the output unchanged.

#include <cstdint>
#include <string>

#include <unicode/unistr.h>

#include "framework/bindings/zynsequence.h"
#include "framework/kernel/zynany.h"

namespace Zyn {

// Writes the count and the elements into a record's stream / reads them back.
void ZynMarshaller_insert(const ZynSequence<unsigned int>& values, ZynMarshaller_22_3& stream);
bool ZynMarshaller_extract(ZynSequence<unsigned int>& out, const ZynMarshaller_22_3& stream,
                           ZynMarshaller_22_3::Cursor& cursor);

ZynAny_22_3& operator<<=(ZynAny_22_3& any, const ZynSequence<bool>& values);
ZynAny_22_3& operator<<=(ZynAny_22_3& any, const ZynSequence<int>& values);
ZynAny_22_3& operator<<=(ZynAny_22_3& any, const ZynSequence<unsigned int>& values);
ZynAny_22_3& operator<<=(ZynAny_22_3& any, const ZynSequence<long>& values);
ZynAny_22_3& operator<<=(ZynAny_22_3& any, const ZynSequence<unsigned long>& values);
ZynAny_22_3& operator<<=(ZynAny_22_3& any, const ZynSequence<float>& values);
ZynAny_22_3& operator<<=(ZynAny_22_3& any, const ZynSequence<double>& values);
ZynAny_22_3& operator<<=(ZynAny_22_3& any, const ZynSequence<std::string>& values);
ZynAny_22_3& operator<<=(ZynAny_22_3& any, const ZynSequence<icu::UnicodeString>& values);
ZynAny_22_3& operator<<=(ZynAny_22_3& any, const ZynSequence<ZynAny_22_3>& values);

bool operator>>=(const ZynAny_22_3& any, ZynSequence<bool>& out);
bool operator>>=(const ZynAny_22_3& any, ZynSequence<int>& out);
bool operator>>=(const ZynAny_22_3& any, ZynSequence<unsigned int>& out);
bool operator>>=(const ZynAny_22_3& any, ZynSequence<long>& out);
bool operator>>=(const ZynAny_22_3& any, ZynSequence<unsigned long>& out);
bool operator>>=(const ZynAny_22_3& any, ZynSequence<float>& out);
bool operator>>=(const ZynAny_22_3& any, ZynSequence<double>& out);
bool operator>>=(const ZynAny_22_3& any, ZynSequence<std::string>& out);
bool operator>>=(const ZynAny_22_3& any, ZynSequence<icu::UnicodeString>& out);
bool operator>>=(const ZynAny_22_3& any, ZynSequence<ZynAny_22_3>& out);

}  // namespace Zyn
