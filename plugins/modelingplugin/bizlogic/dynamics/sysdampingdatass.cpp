/*
 * Holds the entity in view and turns six calls without arguments into property-change notices.
 * Each call hands its own constant to publish, which sends it under one shared key, so handlers
 * tell the events apart by the value alone. A notice does not carry the entity; a handler that
 * needs it asks getCurrentEntity.
 */
#include "plugins/modelingplugin/bizlogic/dynamics/sysdampingdatass.h"

namespace drovek::vorla::plugin::modeling {
namespace {

// The key every damping panel event is told under.
constexpr const char* EventKey = "bizLogic";

// Handlers receive these strings as they stand, so a new spelling here must be matched wherever
// they are compared.
constexpr const char* TableRestored = "System.Damping.DampingTable.Restored";
constexpr const char* TableDeleted = "System.Damping.DampingTable.Deleted";
constexpr const char* TableChanged = "System.Damping.DampingTable.Changed";
constexpr const char* GlobalRestored = "System.Damping.GlobalStructuralDamping.Restored";
constexpr const char* GlobalDeleted = "System.Damping.GlobalStructuralDamping.Deleted";
constexpr const char* GlobalChanged = "System.Damping.GlobalStructuralDamping.Changed";

}  // namespace

SysDampingDataSS::SysDampingDataSS(Zyn::Framework::ZynIFactoryAccess* access)
    : PropertyChangeHolderOf(access) {}

void SysDampingDataSS::setCurrentEntity(const EntityPointer& entity) {
    // Compares the objects pointed to, so setting the same one again changes nothing. No event is
    // raised either way.
    if (entity.target() != currentEntity_.target()) {
        currentEntity_ = entity;
    }
}

void SysDampingDataSS::publish(const char* event) {
    (void)notifyPropertyChanged(EventKey, event);
}

void SysDampingDataSS::dampingTableRestored() {
    publish(TableRestored);
}
void SysDampingDataSS::dampingTableDeleted() {
    publish(TableDeleted);
}
void SysDampingDataSS::dampingTableChanged() {
    publish(TableChanged);
}
void SysDampingDataSS::globalStructuralDampingRestored() {
    publish(GlobalRestored);
}
void SysDampingDataSS::globalStructuralDampingDeleted() {
    publish(GlobalDeleted);
}
void SysDampingDataSS::globalStructuralDampingChanged() {
    publish(GlobalChanged);
}

}  // namespace drovek::vorla::plugin::modeling
