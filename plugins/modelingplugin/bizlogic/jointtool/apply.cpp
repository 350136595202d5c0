// Apply: the panel's record and the three pick lists become the joint's parameter bundle, sent to
// "CreateJointCmd" or, for the joint being edited, "EditJointCmd"; then the tool starts over. Also
// the filling of the panel's record as the tool enters its first stage, and the change of the
// execution mode.

#include "host/api/base/databunch.h"
#include "host/api/base/pluginhelper.h"
#include "host/api/commands/cmdinvoker.h"
#include "host/api/keys/joints.h"
#include "host/api/messages/localstr.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/tools/entconvert.h"
#include "host/api/units/unitcodes.h"
#include "host/api/utilities/modelmarshalling.h"
#include "plugins/modelingplugin/api/objectorientationqueries.h"
#include "plugins/modelingplugin/bizlogic/jointtool/jointbizlogicss.h"
#include "plugins/modelingplugin/bizlogic/jointtool/jointstages.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"
#include "plugins/modelingplugin/bizlogic/toolkit/jointorientation.h"
#include "plugins/modelingplugin/bizlogic/toolkit/widetext.h"

namespace drovek::vorla::plugin::modeling {

namespace {

using namespace joint;
namespace key = host::parameterkey::joint;
using ModelingServiceModule::JointAngle;
using ModelingServiceModule::JointPanelData;

// `none` wins over `choice`: with both flags set the mode is None, and with neither set it is
// Plain.
std::int32_t distributionOf(bool none, bool choice) {
    if (none) {
        return distribution::None;
    }
    return choice ? distribution::Choice : distribution::Plain;
}

// The reverse of `distributionOf`. At most one flag comes out set, and a mode that is neither None
// nor Plain reads as a choice, so applying the panel again would send Choice for it.
void writeDistribution(std::int32_t mode, bool& none, bool& choice) {
    none = mode == distribution::None;
    choice = mode != distribution::None && mode != distribution::Plain;
}

// An unset angle is sent as 0.0 with its flag down, so a number left in the panel does not reach
// the command. The flag is what tells an unset angle from one set to zero.
SettedFloatValueWraper angleOf(const JointAngle& angle) {
    return {angle.isSet, angle.isSet ? angle.value : 0.0, host::UnitCode::Angle};
}

// `argument` is a text key too, not finished text: it is looked up first and its translation is
// then put into the text of `key`.
void showWithToolName(const char* key, const char* argument, host::Severity severity) {
    host::LocalStr text(key);
    text.format(host::LocalStr(argument).getUStr());
    host::MessageHandler::showMessage(text, severity);
}

}  // namespace

// Expects the record to hold the new mode already, since the message is chosen from it.
void JointBizLogicSS::onAutoAppliedModeChanged(JointPanelData& data) {
    showWithToolName(data.autoAppliedMode ? host::textkey::joint::ModeAuto : host::textkey::joint::ModeManual,
                     host::textkey::joint::ToolName, host::Severity::Info);
    restartStages();
    updateAtMouseInstruction();
}

// The bundle keeps the reference lists it names alive for as long as the command runs.
DataBunch JointBizLogicSS::jointBundle(const JointPanelData& data, ReferenceLists& lists) const {
    DataBunch bundle;
    // Each call adds an entry to the caller's `lists` and wraps that entry. The storage comes from
    // outside because a list local to this function would end before the command runs.
    const auto list = [&lists](const References& references) {
        lists.push_back(ReferenceList(host::EntConvert::toEntRefList(references)));
        return Zyn::ZynAny_22_3(lists.back());
    };
    bundle.setValue(key::Name, fromWide(data.name));
    bundle.setValue(key::Description, fromWide(data.description));
    bundle.setValue(key::Kind, data.kind);
    bundle.setValue(key::Distribution1, distributionOf(data.side1None, data.side1Choice));
    bundle.setValue(key::Distribution2, distributionOf(data.side2None, data.side2Choice));
    bundle.setValue(key::Alpha, angleOf(data.alpha));
    bundle.setValue(key::Beta, angleOf(data.beta));
    bundle.setValue(key::Gamma, angleOf(data.gamma));
    bundle.setAny(key::Region1, list(region1Picks_));
    bundle.setAny(key::Region2, list(region2Picks_));
    bundle.setValue(key::AxisPoint,
                    Zyn::ZynDouble3DPoint{data.axisLocation[0], data.axisLocation[1], data.axisLocation[2]});
    bundle.setAny(key::AxisReferences, list(axisPicks_));
    bundle.setValue(key::AutoAxis, data.autoAxis);
    // The orientation setting is asked for under a different client name when a joint is being
    // edited than when a new one is made.
    const char* client = editedJoint_ ? orientationclient::ObjectProperty : orientationclient::Joints;
    bundle.setValue(key::UseStandardCoordSys, orientation::isIntegCoordSysOff(client));
    lists.push_back(orientation::getSelectedReferenceConstraint());
    bundle.setAny(key::StandardCoordSys, Zyn::ZynAny_22_3(lists.back()));
    return bundle;
}

void JointBizLogicSS::onApplyCommand(JointPanelData& data) {
    // Both sides need at least one pick, whereas the axis picks may be empty. Leaving here skips
    // the restart, so the picks stay and the user can add what is lacking.
    if (region1Picks_.empty() || region2Picks_.empty()) {
        showWithToolName(host::textkey::joint::CreationFailed, host::textkey::joint::NotReady,
                         host::Severity::Error);
        return;
    }
    // Declared ahead of the bundles, so it is destroyed after them and the lists outlast the
    // command's run.
    ReferenceLists lists;
    const DataBunch joint = jointBundle(data, lists);
    DataBunch outer;
    // The joint's values travel as one nested value, which keeps the reference of the edited joint
    // beside them and out of the joint's own parameters.
    outer.setValue(host::commandkey::joint::Parameters, joint.toCmdParams());
    if (editedJoint_) {
        outer.setValue(host::commandkey::joint::EditedJoint,
                       softCast<appfw::IEntityInterface>(editedJoint_)->getEntityReference());
        (void)host::CmdInvoker(host::commandname::joint::Edit, host::plugins::ModelingPlugin).invoke(outer);
    } else {
        (void)host::CmdInvoker(host::commandname::joint::Create, host::plugins::ModelingPlugin).invoke(outer);
    }
    restartStages();
}

// An edited joint replaces the whole record and all three pick lists. A new joint only has its
// picks, angle flags, side flags and axis state cleared; description, kind and the automatic axis
// setting stay as the record has them, and the name is filled in only when it is empty.
void JointBizLogicSS::initJointPanelData() {
    const auto service = lockDataService();
    if (!service) {
        return;
    }
    JointPanelData& data = service->getPanelData();
    orientation::recoverOrientationData(orientationclient::Joints, !editedJoint_.isNull(),
                                        softCast<appfw::IEntityInterface>(editedJoint_));
    const auto rep = softCast<Zyn::EOM::IEOMJointRepInterface>(editedJoint_);
    if (rep) {
        loadEditedJoint(data, *rep);
    } else {
        if (data.name.empty()) {
            data.name = wideText(host::LocalStr(host::textkey::joint::DefaultName).getUStr());
        }
        data.applyEnabled = false;
        data.axisLocationSet = false;
        data.side1None = false;
        data.side2None = false;
        region1Picks_ = {};
        region2Picks_ = {};
        axisPicks_ = {};
        data.alpha.isSet = data.beta.isSet = data.gamma.isSet = false;
        data.alphaChanged = data.betaChanged = data.gammaChanged = false;
    }
    // The preview and the highlights read the picks, so they follow both branches; the notice to
    // the panel goes last, when the record is complete.
    refreshJointPreview();
    // The edited joint's picks light at once; a new joint's have gone.
    const bool clearOnly = !rep;
    highlightRegion1Picks(clearOnly);
    highlightRegion2Picks(clearOnly);
    highlightAxisPicks(clearOnly);
    notifyDataPropertyChanged({});
}

// Needs `editedJoint_` to be set, with `rep` as the same joint seen through its other interface;
// `initJointPanelData` ensures both by casting one from the other.
void JointBizLogicSS::loadEditedJoint(JointPanelData& data, Zyn::EOM::IEOMJointRepInterface& rep) {
    using Zyn::EOM::JointSide;
    const bool autoApplied = false;
    // Starting from a default record keeps values of a previously shown joint from surviving in
    // fields that are not written below. Editing begins with automatic applying off, whatever the
    // panel had before.
    data = JointPanelData();
    data.autoAppliedMode = autoApplied;
    data.name = wideText(rep.getName());
    data.description = wideText(rep.getDescription());
    data.kind = rep.getKind();
    data.autoAxis = true;
    // A side without a defined mode counts as Plain, which leaves both of its flags false.
    const auto modeOf = [&rep](JointSide side) {
        return rep.isDistributionModeDefined(side) ? rep.getDistributionMode(side) : distribution::Plain;
    };
    writeDistribution(modeOf(JointSide::First), data.side1None, data.side1Choice);
    writeDistribution(modeOf(JointSide::Second), data.side2None, data.side2Choice);
    Zyn::ZynDouble3DPoint axis;
    References axisReferences;
    editedJoint_->getAxis(axis, axisReferences);
    axisPicks_ = {};
    // Only the first axis reference becomes a pick; any further ones are left out.
    if (!axisReferences.empty()) {
        axisPicks_.push_back(axisReferences[0]);
    }
    // The axis as the user left it: the frame of the sides, turned as the user turned it.
    const auto angles = turnedAxisAngles(rep);
    data.alpha = {true, angles[0]};
    data.beta = {true, angles[1]};
    data.gamma = {true, angles[2]};
    region1Picks_ = host::PluginHelper::toInstanceEntRefs(editedJoint_->getSideReferences(JointSide::First));
    region2Picks_ = host::PluginHelper::toInstanceEntRefs(editedJoint_->getSideReferences(JointSide::Second));
    // The axis counts as automatic until the joint says that its location was given; an undefined
    // flag therefore means automatic. In that case the axis pick taken above is dropped again and
    // the location fields are disabled, although they still receive the joint's coordinates below.
    if (rep.isAxisLocationGivenDefined() && rep.getAxisLocationGiven()) {
        data.autoAxis = false;
    }
    if (data.autoAxis) {
        axisPicks_ = {};
    }
    data.axisLocationEnabled = !data.autoAxis;
    // Runs after the automatic case has emptied the list, so it converts either the one kept pick
    // or nothing.
    axisPicks_ = host::PluginHelper::toInstanceEntRefs(axisPicks_);
    data.axisLocation[0] = axis.x;
    data.axisLocation[1] = axis.y;
    data.axisLocation[2] = axis.z;
    data.axisLocationSet = true;
}

}  // namespace drovek::vorla::plugin::modeling
