// The parameters of "CreateGlueEx": what the tool sends, and what it reads back when the host's
// command hands them to it.

#include "host/api/keys/glue.h"
#include "host/api/tools/entconvert.h"
#include "plugins/modelingplugin/bizlogic/glue/gluegesturehandler.h"

namespace drovek::vorla::plugin::modeling {

namespace {

// The patch tolerance that stands for the panel's minimum-tolerance option.
constexpr double LeastPatchToleranceMarker = -0.1;

// The four entries of the command, read in order; empty at the first that is missing or of
// another kind.
struct GlueParameters {
    Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface> selection;
    SettedFloatValue pairTolerance;
    SettedFloatValue patchTolerance;
    bool updateExisting = false;
};

std::optional<GlueParameters> readParameters(const Zyn::CmdParameters& parameters) {
    const DataBunch bundle(parameters);
    GlueParameters read;
    // The tests run left to right and stop at the first that fails. The list gets a null test of
    // its own because an entry can be found and still hold no list, and createFromParams uses the
    // list without testing it again.
    if (!bundle.getValue(gluekey::SelectedList, read.selection) || !read.selection ||
        !bundle.getValue(gluekey::AbsoluteTolerance, read.pairTolerance) ||
        !bundle.getValue(gluekey::PatchToleranceEntry, read.patchTolerance) ||
        !bundle.getValue(gluekey::UpdateExisting, read.updateExisting)) {
        return std::nullopt;
    }
    return read;
}

}  // namespace

Zyn::CmdParameters GlueGestureHandler::getCmdParams() {
    commandSelection_ =
        host::EntConvert::toEntList(Entities(selectedEntities_.begin(), selectedEntities_.end()))
            ->getEntityReferenceList();
    SettedFloatValue patchTolerance = cachedTolerance(gluekey::PatchTolerance);
    bool useLeast = false;
    // The option counts only if the cached value can be read as a bool and is true; otherwise the
    // cached patch tolerance is sent. Only the value is overwritten: a cached 2.5 goes out as -0.1
    // with the option on, and the rest of the setting stays as cached.
    if ((getCachedPropertyValue(gluekey::UseMinimumPatchTolerance) >>= useLeast) && useLeast) {
        patchTolerance.value = LeastPatchToleranceMarker;
    }
    Zyn::CmdParameters inner;
    inner.push_back({gluekey::SelectedList, Zyn::ZynAny_22_3(commandSelection_)});
    inner.push_back({gluekey::AbsoluteTolerance, anyOf(cachedTolerance(gluekey::PairTolerance))});
    inner.push_back({gluekey::PatchToleranceEntry, anyOf(patchTolerance)});
    inner.push_back({gluekey::UpdateExisting, anyOf(updateExistedGluePatch_)});
    // The four entries travel as one nested value: the outer list has a single entry, under
    // gluekey::Parameters.
    Zyn::CmdParameters outer;
    outer.push_back({gluekey::Parameters, anyOf(inner)});
    return outer;
}

Zyn::ZynResult_22_3 GlueGestureHandler::createFromParams(Zyn::ZynResult_22_3& result,
                                                         const Zyn::CmdParameters& parameters,
                                                         appfw::IEntities& created, Command& outCommand) {
    const auto read = readParameters(parameters);
    // Unreadable parameters end the call before anything is filtered or made, with created and
    // outCommand untouched.
    if (!read) {
        result = Zyn::ZynResult_22_3::failure();
        return result;
    }
    // The candidates are worked out anew from the command's own list, so the gluing follows the
    // parameters and not the current selection. updateGlueCandidates leaves its outcome in
    // glueCandidates_, which is why that member is read only after the call.
    Entities kept;
    applyPickFilter(host::EntConvert::toEntRefSeq(read->selection), kept);
    updateGlueCandidates(kept);
    const auto candidates =
        host::EntConvert::toEntList(Entities(glueCandidates_.begin(), glueCandidates_.end()))
            ->getEntityReferenceList();
    appfw::IEntities made;
    (void)create(result, EntityList(candidates), read->pairTolerance, read->patchTolerance, made,
                 read->updateExisting, outCommand);
    // Only the patches are handed on. A pair glued in a new group, for example, gives three
    // entities in buildGluePatch, the group, the glue and the patch, and just the last has the
    // type GlueContact.
    for (const auto& entity : made) {
        if (entity->getTypeName() == host::entitytype::GlueContact) {
            created.push_back(entity);
        }
    }
    return result;
}

}  // namespace drovek::vorla::plugin::modeling
