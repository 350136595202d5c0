/*
 * Helpers for plugins that work on references and model objects: finding the part behind an
 * instance, picking out what can be highlighted as a piece, and generating objects in bulk.
 */
#include "host/api/tools/pluginhelper.h"

#include "host/api/entity/entityfactory.h"
#include "host/api/geometry/geomentities.h"
#include "host/api/mesh/meshentities.h"
#include "host/api/model/part.h"
#include "host/api/selection/selectfilter.h"
#include "host/api/session/servicehelper.h"
#include "host/model/entityimpl.h"
#include "host/model/frameworkobject.h"

namespace host {

// Falls back to the reference it was given whenever a step fails: not a part instance, no such
// entity, or no part behind it. The result may therefore still name an instance.
EntityReference PluginHelper::getPartbyPartInstance(const EntityReference& instance) {
    if (!SelectFilter::isPartInstance(instance)) {
        return instance;
    }
    Zyn::ZynSmartPointer<drovek::vorla::appfw::IInstanceInterface> entity;
    entity.narrowFrom(ServiceHelper::getRootManager()->getEntity(instance).target(), false);
    const auto part = entity.isNull() ? Zyn::ZynSmartPointer<drovek::vorla::appfw::IPartInterface>()
                                      : entity->getPartEntity();
    return part.isNull() ? instance : part->getEntityReference();
}

HighlightEntitySeq PluginHelper::getHighlightEntitySeq(const EntityReferenceSequence& references) {
    HighlightEntitySeq out;
    for (const EntityReference& reference : references) {
        const auto key = topoKeyOf(reference);
        const auto item = meshItemOf(reference);
        // Keeps topology below the body level and mesh items other than nodes. A body, a node or a
        // reference of neither kind is dropped, so the output can be shorter than the input.
        const bool piece = (key && !key->id.isBody()) || (item && item->kind != MeshItemKind::Node);
        if (piece) {
            out.push_back({reference.objectId(), reference.typeId(), reference.subId()});
        }
    }
    return out;
}

Zyn::ZynResult_22_3 PluginHelper::bulkGenerateObjects(const Zyn::EOM::IEOMObjectSequence& objects) {
    Zyn::ZynResult_22_3 result;
    for (const auto& object : objects) {
        ModelObject* model = modelObjectOf(object);
        if (model == nullptr || !model->live()) {
            // One failure marks the whole result but doesn't stop the loop: if the second of three
            // objects isn't live, the first and third are still generated and failure is returned.
            result = Zyn::ZynResult_22_3::failure();
            continue;
        }
        // Live objects that have nothing to generate are passed over and don't count as failures.
        if (auto* generated = dynamic_cast<GeneratedObject*>(model)) {
            generated->generate();
        }
    }
    return result;
}

}  // namespace host
