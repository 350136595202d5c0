/*
 * Sorts picked entities by what displays them and sends them to the display data manager in at
 * most three calls. The picks are walked once: whole entities go straight to their list, while the
 * other picks pass through two indexes that write directly into the result's group lists. A pick
 * that has no display entity to stand under is dropped without a message. The calls then share one
 * running mode, so a later kind of group does not wipe out an earlier one.
 */
#include "plugins/modelingplugin/bizlogic/joints/jointhighlights.h"

#include <optional>
#include <unordered_map>

#include "host/api/base/pluginhelper.h"
#include "host/api/base/servicehelper.h"
#include "host/api/display/highlightmanager.h"
#include "host/api/display/zynidisplay3ddatamanagerinterface.h"
#include "host/api/geometry/geomtopo.h"
#include "host/api/keys/mesh.h"
#include "host/api/mesh/eommeshbody.h"
#include "host/api/selection/selectfilter.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {

namespace {

using host::SelectFilter;

// The groups of one kind, by their display entity and type, in the order each was first met.
class GroupIndex {
  public:
    explicit GroupIndex(host::PickGroups& groups) : groups_(groups) {}

    void add(const host::EntityReference& display, std::uint64_t typeId, const host::EntityReference& pick) {
        const Key key{display, typeId};
        // The size is read before the push, so a new key stores the position its group is about to
        // take: with two groups present, a third key stores 2 and its group lands at index 2. A
        // position, unlike a pointer, holds good however the list grows.
        const auto [at, added] = index_.try_emplace(key, groups_.size());
        if (added) {
            groups_.push_back({display, typeId, {}});
        }
        groups_[at->second].ids.emplace_back(pick.objectId(), pick.subId());
    }

  private:
    struct Key {
        host::EntityReference display;
        std::uint64_t typeId;
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const noexcept {
            return host::EntityReferenceHash()(key.display) ^ static_cast<std::size_t>(key.typeId);
        }
    };

    // The list belongs to the caller and must outlive this object. Removing or reordering its
    // groups meanwhile would make the stored positions wrong.
    host::PickGroups& groups_;
    std::unordered_map<Key, std::size_t, KeyHash> index_;
};

// The mesh that shows a node or an element.
std::optional<host::EntityReference> meshOf(const host::EntityReference& pick) {
    const auto mesh = host::PluginHelper::getMeshBody(pick);
    if (!mesh) {
        return std::nullopt;
    }
    const host::EntityReference shown =
        host::PluginHelper::getDisplayReference(softCast<Zyn::EOM::IEOMObjectInterface>(mesh));
    return shown.isNull() ? std::nullopt : std::optional(shown);
}

bool isWhole(const host::EntityReference& pick) {
    const std::uint32_t type = host::filterTypeId(pick);
    return SelectFilter::isBody(type) || SelectFilter::isPart(type) || SelectFilter::isPartInstance(type) ||
           SelectFilter::isAssemblyInstance(type);
}

bool isElement(const host::EntityReference& pick) {
    return SelectFilter::is1DElement(pick) || SelectFilter::is2DElement(pick) ||
           SelectFilter::is3DElement(pick);
}

}  // namespace

DisplayGroups groupPicksForDisplay(const host::EntityReferenceSequence& picks) {
    static const std::uint32_t ElementFace =
        host::filterTypeId(icu::UnicodeString(host::entitytype::FEMElementFace));
    static const std::uint64_t SolidElement = host::EntityTypeID(host::entitytype::FEM3DElement).typeID();
    DisplayGroups groups;
    GroupIndex pieces(groups.subEntities);
    GroupIndex faces(groups.elementFaces);
    for (const auto& pick : picks) {
        if (isWhole(pick)) {
            groups.wholeEntities.push_back(pick);
        } else if (SelectFilter::isFace(pick) || SelectFilter::isEdge(pick) || SelectFilter::isVertex(pick)) {
            // The pick's own type is part of the key, so two faces and an edge of one body give
            // two groups, one with two ids and one with a single id.
            pieces.add(host::GeomTopo(pick).getParentBody().reference(), pick.typeId(), pick);
        } else if (host::filterTypeId(pick) == ElementFace) {
            if (const auto mesh = meshOf(pick)) {
                // Filed under the solid element type instead of the pick's own, so the element
                // faces of one mesh share a single group.
                faces.add(*mesh, SolidElement, pick);
            }
        } else if (SelectFilter::isNode(pick) || isElement(pick)) {
            if (const auto mesh = meshOf(pick)) {
                pieces.add(*mesh, pick.typeId(), pick);
            }
        }
    }
    return groups;
}

void highlightPicks(std::uint32_t index, std::int32_t mode, const host::EntityReferenceSequence& picks) {
    const auto manager =
        softCast<host::ZynIDisplay3DDataManagerInterface>(host::ServiceHelper::getDisplayDataManager());
    // Returning here also means that an empty pick list in Replace mode does not clear what the
    // index lit before.
    if (picks.empty() || !manager) {
        return;
    }
    const DisplayGroups groups = groupPicksForDisplay(picks);
    // The first group that lights anything replaces what the index lit; the others join it.
    std::int32_t next = mode;
    // Hands out the mode for one call and prepares the next. With Replace, whole entities and then
    // sub-entities receive Replace and Add; if there are no whole entities, the sub-entities
    // receive Replace. Other modes pass through unchanged, so it must be called only where a
    // highlight call really follows.
    const auto then = [&next] {
        const std::int32_t now = next;
        if (now == static_cast<std::int32_t>(host::HighlightMode::Replace) ||
            now == static_cast<std::int32_t>(host::HighlightMode::Exclusive)) {
            next = static_cast<std::int32_t>(host::HighlightMode::Add);
        }
        return now;
    };
    if (!groups.wholeEntities.empty()) {
        manager->highlightWholeEntities(index, then(), groups.wholeEntities);
    }
    if (!groups.subEntities.empty()) {
        manager->highlightSubEntityGroups(index, then(), groups.subEntities);
    }
    if (!groups.elementFaces.empty()) {
        manager->highlightElementFaceGroups(index, then(), groups.elementFaces);
    }
}

}  // namespace drovek::vorla::plugin::modeling
