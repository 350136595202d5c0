#pragma once
// The degrees of freedom of the ties panel in the forms the tie's records and bundles take: the
// panel's six flags as the records' bit mask and back, as the six flags of a bundle's
// `DegreeFreedom` (rotations first), and a panel's sets of flags with their values as a list of
// transform-point records.

#include <unicode/unistr.h>

#include <cstdint>
#include <string>
#include <vector>

#include "host/api/connections/tierecords.h"
#include "host/api/panels/discretetiedataservice.h"

namespace drovek::vorla::plugin::modeling {

host::BitDegreeFreedom bitsOf(const ModelingServiceModule::DofFlags& flags);
ModelingServiceModule::DofFlags flagsOf(std::uint64_t mask);
host::DegreeFreedom degreeFreedomOf(const ModelingServiceModule::DofFlags& flags);
// The record of one attachment point, or of all, from the sets and values a bundle gives it.
AttachmentDof attachmentDofOf(const TransformPointDofs& sets, std::uint64_t nodeId);
// One record per set with the value of the same place; empty unless there are as many values as
// sets.
TransformPointDofs transformPointDofs(const std::vector<ModelingServiceModule::DofFlags>& sets,
                                      const std::vector<ModelingServiceModule::DofValueEntry>& values);
// The components a degree-of-freedom text holds ("123456": all six); 0 for a text that is no
// such number.
std::uint32_t dofCodeOf(const std::string& text);
// A node id as the panel's per-point rows write it; false for a text that is no id.
bool nodeIdOf(const std::wstring& text, std::uint64_t& id);

}  // namespace drovek::vorla::plugin::modeling
