#pragma once
// How the loads a model representation offers are shared out among the steps of a sequential
// scenario: static loads go to its linear-statics step, dynamic ones to its modes and
// frequency-response steps, split by whether they are applied as transfer functions
// ("loadingApproach"). Each map holds, per load event (or application of a load to the model), the
// load its step takes for it, in the order the events were made.

#include <map>

#include "host/api/model/baseentity.h"
#include "host/api/model/entity.h"
#include "host/api/utilities/modelcompare.h"

namespace drovek::vorla::plugin::modeling {

using BaseEntityPointer = Zyn::ZynSmartPointer<IBaseEntityInterface>;
using SequenceLoadMap = std::map<BaseEntityPointer, BaseEntityPointer, ModelingEntityCompare>;

struct SequenceLoadMaps {
    SequenceLoadMap staticLoads;
    // Dynamic loads applied as they stand, and those applied as transfer functions.
    SequenceLoadMap dynamicLoads;
    SequenceLoadMap approachLoads;
};

// Sorts the scenario's load items in their order; items of other kinds, and load events without
// definitions or without a main load, are passed over. Of the applications of a load to the model
// only the last one is kept.
SequenceLoadMaps sortSequenceLoads(const appfw::IEntities& loadItems);

}  // namespace drovek::vorla::plugin::modeling
