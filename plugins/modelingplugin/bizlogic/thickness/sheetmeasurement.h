#pragma once
// The measurement of one meshed mid-surface sheet against its solid: the thickness and offset of
// each element, from the solid's boundary along element normals on both sides (a sheet inside its
// solid), from the positions of the solid's faces along node normals (a sheet between faces), or
// one pair of positions per sheet for many sheets at once. The record's elements receive the
// values; a sheet whose values had to be held to the largest thickness counts in `warnings`.

#include <cstdint>
#include <vector>

#include "host/api/properties/thicknessrecords.h"
#include "plugins/modelingplugin/bizlogic/thicknessdisplay/thicknessdisplay.h"

namespace drovek::vorla::plugin::modeling::thickness {

// Binds the record's mesh and its inverse relation; with `say`, tells the user when there is none.
bool bindMesh(AutoThickData& record, bool say);

bool measureElementSheet(AutoThickData& record, const AutoAssignData& options, std::int32_t& warnings);
bool measureNodeSheet(AutoThickData& record, const AutoAssignData& options, std::int32_t& warnings);
// Measures every record at once, takes out those that gave no usable value and answers how many.
std::int32_t measureSheetBatch(std::vector<AutoThickData>& records, const AutoAssignData& options,
                               std::int32_t& warnings);

// The message a face-pair measurement leaves when no node found either face, or one side only.
inline constexpr std::int32_t NoFaceFound = 10702;
inline constexpr std::int32_t FirstFaceNotFound = 10703;
inline constexpr std::int32_t SecondFaceNotFound = 10704;

// One mid face between the request's top and bottom faces, along its node normals; `outcome`
// receives why it failed or was measured from one side.
bool measureFacePair(AutoThickData& record, const SemiAutoAssignData& request, std::int32_t& warnings,
                     Zyn::ZynResult_22_3& outcome);

// Writes one pair to every element, in the two conventions: distances on the two sides, or signed
// positions along the normal.
void writeTwoSided(AutoThickData& record, double a, double b);
void writeSigned(AutoThickData& record, double a, double b);
void writeTwoSidedElement(ElementRecord& element, double a, double b);
void writeSignedElement(ElementRecord& element, double a, double b);

}  // namespace drovek::vorla::plugin::modeling::thickness
