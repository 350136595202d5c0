#pragma once
// A command's parameters: a shared sequence of named values, the form in which named commands,
// panels and gesture events hand their arguments over. Travels in a ZynAny_22_3 as the entry count
// followed by each entry's name and value.

#include <string>

#include "framework/bindings/variantmarshalling.h"
#include "framework/bindings/zynsequence.h"
#include "framework/kernel/zynany.h"

namespace Zyn {

struct CmdParameter {
    std::string name;
    ZynAny_22_3 value;
};

using CmdParameters = ZynSequence<CmdParameter>;

template <>
struct ZynValueMarshalling<CmdParameter> {
    static const ZynTypeCode_22_3& typeCode();
    static void write(ZynMarshaller_22_3& stream, const CmdParameter& entry);
    static bool read(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor, CmdParameter& out);
};

template <>
struct ZynValueMarshalling<CmdParameters> {
    static const ZynTypeCode_22_3& typeCode();
    static void write(ZynMarshaller_22_3& stream, const CmdParameters& parameters);
    static bool read(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor,
                     CmdParameters& out);
};

// A list of parameter lists (one per load definition or representation of a load event): the list
// count, then each list as above.
using CmdParametersSequence = ZynSequence<CmdParameters>;

template <>
struct ZynValueMarshalling<CmdParametersSequence> {
    static const ZynTypeCode_22_3& typeCode();
    static void write(ZynMarshaller_22_3& stream, const CmdParametersSequence& lists);
    static bool read(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor,
                     CmdParametersSequence& out);
};

// Writes the entry count, then each entry's name and value.
void marshalCmdParameters(const CmdParameters& parameters, ZynMarshaller_22_3& stream);
// Reads a list written by marshalCmdParameters into `parameters`. A stream that ends early or holds
// something else answers false and leaves the list and the cursor as they were.
bool unmarshalCmdParameters(CmdParameters& parameters, const ZynMarshaller_22_3& stream,
                            ZynMarshaller_22_3::Cursor& cursor);

}  // namespace Zyn
