/*
 * Wraps a joint's command in a labelled undo sequence and, where the factory supplies a regrouping
 * object, runs that on the given systems and adds a second record holding the same systems and
 * handler.
 */
#include "plugins/modelingplugin/bizlogic/jointtool/jointrecords.h"

#include "host/api/panels/pmaccessmanager.h"
#include "host/api/undo/urfactory.h"
#include "host/api/undo/urmodelingimpl1.h"
#include "host/api/undo/ursequence.h"
#include "plugins/modelingplugin/api/ibizlogicfactory.h"
#include "plugins/modelingplugin/bizlogic/coordinates/coordisysreparentingbizlogic.h"

namespace drovek::vorla::plugin::modeling {

namespace {

constexpr const char16_t* CoordinatesLabel = u"UR Coords";

}  // namespace

URCommandPtr withCoordinateRegrouping(const icu::UnicodeString& label, const URCommandPtr& command,
                                      const Zyn::EOM::IEOMObjectSequence& systems) {
    auto* sequence = new URSequence(label);
    URCommandPtr whole(sequence);
    // The joint's command goes in first and without condition; when no factory or regrouping is
    // found, the sequence is returned with this command alone.
    sequence->pushStack(command);
    IBizlogicFactory* factory = host::InterfaceStub::getIBizlogicFactory();
    CoordiSysReparentingBizlogic* regrouping =
        factory == nullptr ? nullptr : factory->createCoordiSysReparentingBizlogic();
    if (regrouping != nullptr) {
        regrouping->runExtraLogic(systems);
        auto record = URFactory::getURFull(icu::UnicodeString(CoordinatesLabel));
        record->addExtraURData(systems);
        record->addExtraURLogicHandler(regrouping);
        sequence->pushStack(record);
    }
    return whole;
}

}  // namespace drovek::vorla::plugin::modeling
