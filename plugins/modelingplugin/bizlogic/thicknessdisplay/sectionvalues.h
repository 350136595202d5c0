#pragma once
// The thickness and offset that the model's sections give one face or the elements of one mesh,
// shared by the display's builders and the face query of the beam code.

#include <cstdint>

#include "host/api/base/servicehelper.h"
#include "host/api/composites/layeredpanel.h"
#include "host/api/model/eommodel.h"
#include "plugins/modelingplugin/bizlogic/thicknessdisplay/thicknessdisplay.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {

// Shell thicknesses and offsets, and differences between them, below this count as none.
inline constexpr double NoValue = 6e-7;

// A composite zone's offset: half its thickness, moved by its layered panel's offset when it has one.
SectionValue compositeZoneOffset(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMCompositeZoneInterface>& zone);

// What a face's section says: a section of a kind the display reads (shell or composite zone), no
// usable section (the record is kept without thickness), or a section of another kind (dropped).
enum class FaceSection : std::uint8_t { Read, NoSection, OtherKind };
FaceSection readFaceSection(GeometryAttributions& attributions, const GeomBodyPointer& body,
                            const host::TopoId& face, AutoThickData& record);

// How a mesh's element values widen the range: as the display widens it (zero thicknesses left
// out, offsets only when they are shown), or starting from the first element, as the face query does.
enum class RangeRule : std::uint8_t { Display, FromFirstElement };

struct ElementValueRequest {
    const Zyn::ZynSequence<std::uint64_t>& ids;
    bool withOffsets;
    bool offsetsWidenRange;
    RangeRule rule;
};
// Fills the record's thickness (and offset) values for the ids from the mesh body's sections.
void readElementValues(AutoThickData& record, MeshBodyRecord& sections, const MeshBodyPointer& meshBody,
                       const ElementValueRequest& request, ValueRange& range);

// The model object of a persistent object (a mesh body, a face's geometry).
template <class T>
Zyn::ZynSmartPointer<T> eomObjectOf(const Zyn::ZynIService& persistent) {
    const auto object = softCast<Zyn::EOM::IPersistentObjectInterface>(persistent);
    const auto factory = host::ServiceHelper::getEOMObjectFactory();
    if (object.isNull() || factory.isNull()) {
        return softCast<T>(persistent);
    }
    const auto opened = factory->openObjectById(object->getPersistentId());
    return opened.isNull() ? softCast<T>(persistent) : softCast<T>(opened);
}

// A value's place in the range, from 0 to 1; 0 when the range is not valid.
float normalisedValue(double value, double max, double min, bool rangeValid);

}  // namespace drovek::vorla::plugin::modeling
