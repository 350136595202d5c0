// The entities of layered panels, plies and zones over their model objects.

#include "host/api/composites/compositeentities.h"

#include <algorithm>
#include <optional>

#include "framework/bindings/settedfloatvalue.h"
#include "host/api/entity/entityreferencelist.h"
#include "host/api/geometry/eomgeombody.h"
#include "host/api/geometry/geomtopo.h"
#include "host/api/keys/coordinates.h"
#include "host/api/model/propertykeys.h"
#include "host/api/properties/properties.h"
#include "host/api/tools/entconvert.h"
#include "host/api/units/unitcodes.h"

#include "host/browser/browsertree.h"
#include "host/composites/compositeobjects.h"
#include "host/entity/entitykinds.h"
#include "host/model/entityimpl.h"
#include "host/model/modelstore.h"
#include "host/model/propertytable.h"

namespace host {
namespace {

namespace modeling = drovek::vorla::plugin::modeling;
using EntityHandle = Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>;

using Wrapped = modeling::SettedFloatValueWraper;
using Setted = modeling::SettedFloatValueWraperSequence;

// Below this length an axis laid into a face stands along its normal.
constexpr double Degenerate = 1e-9;
constexpr std::size_t OrientationAngles = 3;

// A value the model may leave unset, as the composite panel's table carries it.
Wrapped wrapped(bool set, const Zyn::EOM::SectionValue& value) {
    return {set, value.value, value.unitCode};
}

Zyn::EOM::SectionValue sectionOf(const Wrapped& value) {
    return {value.value.value, value.value.unitCode};
}

// A name of nothing, or of blanks alone, names nothing: the property takes only a text that is not
// blank, and the entity keeps its name otherwise.
template <class Object>
Property<Object> namedOnly(Property<Object> name) {
    name.accepts = [converts = name.accepts](Object& object, const Zyn::ZynAny_22_3& value) {
        icu::UnicodeString text;
        if (!converts(object, value) || !(value >>= text)) {
            return false;
        }
        return !text.trim().isEmpty();
    };
    return name;
}

// Writes a wrapped value through the model's setter, or unsets it.
template <class Object, class Set, class Unset>
void writeWrapped(Object* object, const Wrapped& value, Set set, Unset unset) {
    if (object == nullptr) {
        return;
    }
    if (value.isSet) {
        (object->*set)(sectionOf(value));
    } else {
        (object->*unset)();
    }
}

// The entity of a live model object, or empty.
EntityHandle entityPointerOf(ModelObject* object) {
    return object == nullptr ? EntityHandle()
                             : pointerTo<drovek::vorla::appfw::IEntityInterface>(entityOf(*object));
}

class CompositePanelEntity final : public EntityImpl<modeling::ICompositePanelEntityInterface> {
  public:
    explicit CompositePanelEntity(icu::UnicodeString typeKey) : EntityImpl(std::move(typeKey)) {}

    EntityHandle getPlyByName(const std::wstring& name) override {
        return panel() == nullptr ? EntityHandle() : findNamed(panel()->getPlies(), name);
    }
    EntityHandle getZoneByName(const std::wstring& name) override {
        return panel() == nullptr ? EntityHandle() : findNamed(panel()->getZones(), name);
    }
    Matrix4 getMaterialFrame() override {
        if (panel() == nullptr || !panel()->hasOrientation()) {
            return UTMPosition().getMatrix4();
        }
        const auto angles = panel()->getOrientationAngles();
        return UTMPosition(angles[0], angles[1], angles[2]).getMatrix4();
    }
    Matrix4 getOffsetFrame() override;
    double getOffsetForFrame(const Zyn::ZynSequence<double>& frame) override;
    std::uint32_t getPanelType() override {
        return panel() == nullptr ? paneltype::Layered : panel()->panelType();
    }

  protected:
    const EntityProperties& properties() const override;

  private:
    using SystemList = Zyn::ZynSmartPointer<IEntityReferenceConstListInterface>;
    static Property<ModelObject> coordSystemRow();
    // The panel's name is its model object's, which the entity shows.
    icu::UnicodeString panelName() const { return panel() == nullptr ? name() : panel()->getName(); }
    // The browser shows the new name in the same step.
    void renamePanel(const icu::UnicodeString& next) {
        if (panel() != nullptr) {
            (void)panel()->setName(next);
        }
        rename(next);
        if (store() != nullptr) {
            BrowserTree(*store()).renameNode(id(), getDisplayName());
        }
    }
    icu::UnicodeString description() const { return panel() == nullptr ? u"" : panel()->getDescription(); }
    void setDescription(const icu::UnicodeString& text) {
        if (panel() != nullptr) {
            panel()->setDescription(text);
        }
    }
    // The three angles, or none for a panel without an orientation of its own.
    Setted orientation() const;
    void setOrientation(const Setted& angles);
    Wrapped offset() const {
        return panel() == nullptr ? Wrapped() : wrapped(panel()->hasOffset(), panel()->getOffset());
    }
    void setOffsetValue(const Wrapped& value) {
        writeWrapped(panel(), value, &LayeredPanelObject::setOffset, &LayeredPanelObject::unsetOffset);
    }
    Wrapped stress() const {
        return panel() == nullptr ? Wrapped()
                                  : wrapped(panel()->hasAllowableInterLaminarBondStress(),
                                            panel()->getAllowableInterLaminarBondStress());
    }
    void setStress(const Wrapped& value) {
        writeWrapped(panel(), value, &LayeredPanelObject::setAllowableInterLaminarBondStress,
                     &LayeredPanelObject::unsetAllowableInterLaminarBondStress);
    }
    Wrapped damping() const {
        return panel() == nullptr ? Wrapped()
                                  : wrapped(panel()->hasStructuralDampingCoefficient(),
                                            panel()->getStructuralDampingCoefficient());
    }
    void setDamping(const Wrapped& value) {
        writeWrapped(panel(), value, &LayeredPanelObject::setStructuralDampingCoefficient,
                     &LayeredPanelObject::unsetStructuralDampingCoefficient);
    }

    // The middle of the body's first face and its unit normal there.
    struct OffsetBase {
        Zyn::ZynDouble3DPoint point;
        Zyn::ZynDouble3DPoint normal;
    };
    std::optional<OffsetBase> offsetBase() const;
    double ownOffset() const {
        return panel() == nullptr || !panel()->hasOffset() ? 0.0 : panel()->getOffset().value;
    }

    LayeredPanelObject* panel() const { return dynamic_cast<LayeredPanelObject*>(modelObject()); }

    template <class Sequence>
    static EntityHandle findNamed(const Sequence& objects, const std::wstring& name) {
        for (const auto& object : objects) {
            auto entity = entityPointerOf(modelObjectOf(object));
            if (entity && entity->getWideName() == name) {
                return entity;
            }
        }
        return {};
    }
};

std::optional<CompositePanelEntity::OffsetBase> CompositePanelEntity::offsetBase() const {
    if (panel() == nullptr) {
        return std::nullopt;
    }
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMGeomBodyInterface> body;
    body.narrowFrom(panel()->getGeomBody().target(), false);
    const auto faces = GeomTopo(body).getChildFaces();
    const auto middle = faces.empty() ? std::nullopt : faces.front().getMidPoint();
    const auto normal = middle ? faces.front().getNormal(*middle) : std::nullopt;
    if (!normal || normal->length() <= 0.0) {
        return std::nullopt;
    }
    return OffsetBase{*middle, normal->normalized()};
}

Matrix4 CompositePanelEntity::getOffsetFrame() {
    const auto base = offsetBase();
    if (!base) {
        return UTMPosition().getMatrix4();
    }
    UTMPosition material;
    material.setMatrix4(getMaterialFrame());
    const Zyn::ZynDouble3DPoint& z = base->normal;
    // The material x axis laid into the face; its y axis where x stands along the normal.
    Zyn::ZynDouble3DPoint x = material.getAxialX() - z * material.getAxialX().dot(z);
    if (x.length() < Degenerate) {
        x = material.getAxialY() - z * material.getAxialY().dot(z);
    }
    x = x.normalized();
    const Zyn::ZynDouble3DPoint y = z.cross(x);
    const Zyn::ZynDouble3DPoint origin = base->point + z * ownOffset();
    UTMPosition frame;
    frame.setMatrix3(Matrix3{x.x, y.x, z.x, x.y, y.y, z.y, x.z, y.z, z.z});
    frame.setLocation(origin);
    return frame.getMatrix4();
}

double CompositePanelEntity::getOffsetForFrame(const Zyn::ZynSequence<double>& frame) {
    const auto base = offsetBase();
    if (!base || frame.size() != Matrix4().size()) {
        return ownOffset();
    }
    Matrix4 values{};
    std::copy(frame.begin(), frame.end(), values.begin());
    UTMPosition position;
    position.setMatrix4(values);
    return (position.getLocation() - base->point).dot(base->normal);
}

Setted CompositePanelEntity::orientation() const {
    if (panel() == nullptr || !panel()->hasOrientation()) {
        return {};
    }
    Setted angles;
    for (const double angle : panel()->getOrientationAngles()) {
        angles.push_back(Wrapped(true, angle, UnitCode::Angle));
    }
    return angles;
}

void CompositePanelEntity::setOrientation(const Setted& angles) {
    if (panel() == nullptr) {
        return;
    }
    if (angles.size() != OrientationAngles) {
        panel()->unsetOrientation();
        return;
    }
    panel()->setOrientationAngles({angles[0].value.value, angles[1].value.value, angles[2].value.value});
}

// The panel's reference system, as a list of coordinate-system entities: the first becomes the
// panel's system, an empty list takes it away; a list whose first entry is no coordinate system
// is refused.
Property<ModelObject> CompositePanelEntity::coordSystemRow() {
    // The model object of the list's first system, or null for an empty list.
    const auto systemOf = [](const Zyn::ZynAny_22_3& value, bool& valid) -> ModelObject* {
        SystemList list;
        valid = static_cast<bool>(value >>= list);
        if (!valid || !list || list->count() == 0) {
            return nullptr;
        }
        const ModelStore* store = ModelStore::live();
        ModelObject* object =
            store == nullptr ? nullptr : underlyingObject(store->find(list->at(0).objectId()));
        valid = object != nullptr && object->typeKey() == icu::UnicodeString(objectclass::CoordinateSystem);
        return object;
    };
    Property<ModelObject> row;
    row.key = compositekey::SelectedStandardCoordSys;
    row.read = [](ModelObject& object, Zyn::ZynAny_22_3& value) {
        auto* panel = static_cast<CompositePanelEntity&>(object).panel();
        EntityReferenceSequence references;
        if (const auto entity =
                entityPointerOf(panel == nullptr ? nullptr : modelObjectOf(panel->getCoordSystem()))) {
            references.push_back(entity->getEntityReference());
        }
        value <<= SystemList(EntConvert::toEntRefList(references));
        return true;
    };
    row.accepts = [systemOf](ModelObject& /*object*/, const Zyn::ZynAny_22_3& value) {
        bool valid = false;
        (void)systemOf(value, valid);
        return valid;
    };
    row.write = [systemOf](ModelObject& object, const Zyn::ZynAny_22_3& value) {
        auto* panel = static_cast<CompositePanelEntity&>(object).panel();
        bool valid = false;
        ModelObject* system = systemOf(value, valid);
        if (panel == nullptr || !valid || modelObjectOf(panel->getCoordSystem()) == system) {
            return false;
        }
        panel->setCoordSystem(pointerTo<Zyn::EOM::IEOMObjectInterface>(system));
        return true;
    };
    return row;
}

const EntityProperties& CompositePanelEntity::properties() const {
    static const EntityProperties Table{{
        namedOnly(readWrite<CompositePanelEntity>(propertykey::Name, &CompositePanelEntity::panelName,
                                                  &CompositePanelEntity::renamePanel, u"Rename")),
        readWrite<CompositePanelEntity>(propertykey::Description, &CompositePanelEntity::description,
                                        &CompositePanelEntity::setDescription),
        readWrite<CompositePanelEntity>(compositekey::PanelOrientation, &CompositePanelEntity::orientation,
                                        &CompositePanelEntity::setOrientation),
        readWrite<CompositePanelEntity>(compositekey::PanelOffsetValue, &CompositePanelEntity::offset,
                                        &CompositePanelEntity::setOffsetValue),
        readWrite<CompositePanelEntity>(compositekey::AllowableStress, &CompositePanelEntity::stress,
                                        &CompositePanelEntity::setStress),
        readWrite<CompositePanelEntity>(compositekey::StructuralDamping, &CompositePanelEntity::damping,
                                        &CompositePanelEntity::setDamping),
        coordSystemRow(),
    }};
    return Table;
}

// A ply's values as the composite panel's ply table edits them: its angle and colour on the ply,
// its thickness and material on the sheet stock it is cut from.
class CompositePlyEntity final : public EntityImpl<modeling::ICompositePlyEntityInterface> {
  public:
    explicit CompositePlyEntity(icu::UnicodeString typeKey) : EntityImpl(std::move(typeKey)) {}

  protected:
    const EntityProperties& properties() const override;

  private:
    using MaterialList = Zyn::ZynSmartPointer<IEntityReferenceConstListInterface>;

    PlyObject* ply() const { return dynamic_cast<PlyObject*>(modelObject()); }
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMSheetStockInterface> stock() const {
        return ply() == nullptr ? Zyn::ZynSmartPointer<Zyn::EOM::IEOMSheetStockInterface>()
                                : ply()->getSheetStock();
    }
    Wrapped angle() const {
        return ply() == nullptr ? Wrapped() : wrapped(ply()->hasAngle(), ply()->getAngle());
    }
    void setAngle(const Wrapped& value) {
        writeWrapped(ply(), value, &PlyObject::setAngle, &PlyObject::unsetAngle);
    }
    Wrapped thickness() const {
        const auto held = stock();
        return held ? wrapped(held->hasThickness(), held->getThickness()) : Wrapped();
    }
    void setThickness(const Wrapped& value) {
        if (const auto held = stock()) {
            writeWrapped(held.get(), value, &Zyn::EOM::IEOMSheetStockInterface::setThickness,
                         &Zyn::EOM::IEOMSheetStockInterface::unsetThickness);
        }
    }
    std::int32_t color() const;
    void setColor(const std::int32_t& rgb);
    static Property<ModelObject> materialRow();
};

std::int32_t CompositePlyEntity::color() const {
    Zyn::ZynAny_22_3 value;
    std::int32_t rgb = 0;
    if (ply() != nullptr && ply()->getAttribute(compositekey::Color, value).isOk()) {
        (void)(value >>= rgb);
    }
    return rgb;
}

void CompositePlyEntity::setColor(const std::int32_t& rgb) {
    if (ply() != nullptr) {
        (void)ply()->setAttribute(compositekey::Color, Zyn::ZynAny_22_3(rgb));
    }
}

// The material of the ply's stock, written as a list of material entities: the first becomes
// the stock's material, an empty list takes it away; a list whose first entry is no material is
// refused.
Property<ModelObject> CompositePlyEntity::materialRow() {
    const auto materialOf = [](const Zyn::ZynAny_22_3& value, bool& valid) {
        MaterialList list;
        Zyn::ZynSmartPointer<Zyn::EOM::IEOMMaterialInterface> material;
        valid = static_cast<bool>(value >>= list) && list;
        if (!valid || list->count() == 0) {
            return material;
        }
        const ModelStore* store = ModelStore::live();
        ModelObject* object = store == nullptr ? nullptr : store->find(list->at(0).objectId());
        if (object != nullptr) {
            material.narrowFrom(object->service(), false);
        }
        valid = static_cast<bool>(material);
        return material;
    };
    Property<ModelObject> row;
    row.key = compositekey::Material;
    row.read = [](ModelObject& object, Zyn::ZynAny_22_3& value) {
        const auto held = static_cast<CompositePlyEntity&>(object).stock();
        const auto material =
            held ? held->getMaterial() : Zyn::ZynSmartPointer<Zyn::EOM::IEOMMaterialInterface>();
        EntityReferenceSequence references;
        ModelObject* materialObject = material ? modelObjectOf(material) : nullptr;
        if (const auto entity = entityPointerOf(materialObject)) {
            references.push_back(entity->getEntityReference());
        }
        value <<= MaterialList(EntConvert::toEntRefList(references));
        return true;
    };
    row.accepts = [materialOf](ModelObject& /*object*/, const Zyn::ZynAny_22_3& value) {
        bool valid = false;
        (void)materialOf(value, valid);
        return valid;
    };
    row.write = [materialOf](ModelObject& object, const Zyn::ZynAny_22_3& value) {
        const auto held = static_cast<CompositePlyEntity&>(object).stock();
        bool valid = false;
        const auto material = materialOf(value, valid);
        if (!held || !valid || held->getMaterial().target() == material.target()) {
            return false;
        }
        held->setMaterial(material);
        return true;
    };
    return row;
}

const EntityProperties& CompositePlyEntity::properties() const {
    static const EntityProperties Table{{
        readWrite<CompositePlyEntity>(compositekey::Angle, &CompositePlyEntity::angle,
                                      &CompositePlyEntity::setAngle),
        readWrite<CompositePlyEntity>(compositekey::Thickness, &CompositePlyEntity::thickness,
                                      &CompositePlyEntity::setThickness),
        readWrite<CompositePlyEntity>(compositekey::Color, &CompositePlyEntity::color,
                                      &CompositePlyEntity::setColor),
        materialRow(),
    }};
    return Table;
}

class CompositeZoneEntity final : public EntityImpl<modeling::ICompositeZoneEntityInterface> {
  public:
    explicit CompositeZoneEntity(icu::UnicodeString typeKey) : EntityImpl(std::move(typeKey)) {}
    std::wstring getZoneName() override { return getWideName(); }
};

const bool Registered = [] {
    EntityKinds::add(entitytype::CompositePanel, EntityKinds::makerOf<CompositePanelEntity>());
    EntityKinds::addEntityTypeOfClass(objectclass::LayeredPanel, entitytype::CompositePanel);
    EntityKinds::add(entitytype::CompositePly, EntityKinds::makerOf<CompositePlyEntity>());
    EntityKinds::addEntityTypeOfClass(objectclass::Ply, entitytype::CompositePly);
    EntityKinds::add(entitytype::CompositeZone, EntityKinds::makerOf<CompositeZoneEntity>());
    EntityKinds::addEntityTypeOfClass(objectclass::CompositeZone, entitytype::CompositeZone);
    return true;
}();

}  // namespace
}  // namespace host
