/*
 * Builds the list of type codes that the component hands to the scripting layer, from a
 * compile-time table of runs that pair a repeat count with a function yielding one type code.
 * Those functions come from three small templates, for described types, interfaces and plain
 * values, or straight from the framework. The fill walks the table in order, calls the function of
 * each run once and writes the code as often as the count says, so the order of the table is the
 * order of the list. The counts must add up to the published total, which a compile-time check
 * enforces because the fill writes by index into a sequence resized to exactly that number.
 */
#include "plugins/modelingplugin/bizlogic/generated/typeprovider.h"

#include <array>
#include <cstdint>

#include "framework/bindings/cmdparameters.h"
#include "framework/bindings/settedfloatvalue.h"
#include "framework/bindings/typecodecacheslot.h"
#include "framework/bindings/variantmarshalling.h"
#include "framework/bindings/zynpoint3d.h"
#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zynserviceinterfaces.h"
#include "host/api/assembly/part.h"
#include "host/api/base/urbase.h"
#include "host/api/commands/icmdcommandinterface.h"
#include "host/api/composites/layeredpanel.h"
#include "host/api/entity/entityreferencelist.h"
#include "host/api/import/zyniimportbulkpreviewinterface.h"
#include "host/api/manipulator/zynitransformobserverinterface.h"
#include "host/api/model/baseentity.h"
#include "host/api/model/entity.h"
#include "host/api/scenarios/scenario.h"
#include "host/api/solver/zyninalvuserqueryinterface.h"
#include "host/api/utilities/modelmarshalling.h"
#include "plugins/modelingplugin/api/iconnectiondatainterface.h"
#include "plugins/modelingplugin/api/idisplacementconstraintdatainterface.h"
#include "plugins/modelingplugin/api/ienforcedmotiondatainterface.h"
#include "plugins/modelingplugin/api/iforcemomentparaminterface.h"
#include "plugins/modelingplugin/api/iinterfacepointparaminterface.h"
#include "plugins/modelingplugin/api/ipointmassdatainterface.h"
#include "plugins/modelingplugin/api/ipointsensordatainterface.h"
#include "plugins/modelingplugin/api/isimulationsettingsinterface.h"
#include "plugins/modelingplugin/api/isysdampingdatainterface.h"
#include "plugins/modelingplugin/api/iw2coordinputpaneldsinterface.h"
#include "plugins/modelingplugin/api/iw2onestagebuttoninterface.h"
#include "plugins/modelingplugin/api/iw2propertychangehandlerinterface.h"
#include "plugins/modelingplugin/api/iw2propertychangeholderinterface.h"
#include "plugins/modelingplugin/api/iw2stagebuttoninterface.h"
#include "plugins/modelingplugin/api/iw2twostagebuttoninterface.h"
#include "plugins/modelingplugin/api/ixsensordatainterface.h"
#include "plugins/modelingplugin/api/setteddynamicvalue.h"
#include "plugins/modelingplugin/api/zynibeambizlogicinterface.h"
#include "plugins/modelingplugin/api/zynibizlogicinterface.h"
#include "plugins/modelingplugin/api/zynibucklingscenariobizlogicinterface.h"
#include "plugins/modelingplugin/api/zynicompositebizlogicinterface.h"
#include "plugins/modelingplugin/api/zyniconnectionbizlogicinterface.h"
#include "plugins/modelingplugin/api/zynicoordinatesystembizlogicinterface.h"
#include "plugins/modelingplugin/api/zynicoresamplebizlogicinterface.h"
#include "plugins/modelingplugin/api/zynidiscretetiebizlogicinterface.h"
#include "plugins/modelingplugin/api/zynidisplacementconstraintbizlogicinterface.h"
#include "plugins/modelingplugin/api/zynienforcedmotionbizlogicinterface.h"
#include "plugins/modelingplugin/api/zyniexportscenariosettingsbizlogicinterface.h"
#include "plugins/modelingplugin/api/zyniforcemomentbizlogicinterface.h"
#include "plugins/modelingplugin/api/zynifreqrespsimsettingbizlogicinterface.h"
#include "plugins/modelingplugin/api/zynihdfimportbizlogicinterface.h"
#include "plugins/modelingplugin/api/zyniimportbdfbizlogicinterface.h"
#include "plugins/modelingplugin/api/zyniinterfacepointbizlogicinterface.h"
#include "plugins/modelingplugin/api/zynijointbizlogicinterface.h"
#include "plugins/modelingplugin/api/zyniloadconstraintsequencebizlogicinterface.h"
#include "plugins/modelingplugin/api/zynimodeanalysisbizlogicinterface.h"
#include "plugins/modelingplugin/api/zyniobjectorientationbizlogicinterface.h"
#include "plugins/modelingplugin/api/zyniorientationclientinterface.h"
#include "plugins/modelingplugin/api/zynipointmassbizlogicinterface.h"
#include "plugins/modelingplugin/api/zynipointsensorbizlogicinterface.h"
#include "plugins/modelingplugin/api/zynispanbizlogicinterface.h"
#include "plugins/modelingplugin/api/zynistagebuttonbizlogicinterface.h"
#include "plugins/modelingplugin/api/zynisysdampingbizlogicinterface.h"
#include "plugins/modelingplugin/api/zynivariablepressureloadbizlogicinterface.h"
#include "plugins/modelingplugin/api/zynixsensorbizlogicinterface.h"

namespace drovek::vorla::plugin::modeling::generated {

namespace {

using Zyn::ZynTypeCode_22_3;
using TypeCodeSource = ZynTypeCode_22_3 (*)();

// A type that travels in the component's values but has no class of its own here: only its name
// and id are known, and the list registers it under them unless the framework knows the id already.
struct DescribedType {
    // Points at a string literal in the descriptions below, so nothing is owned or freed here.
    // Where a name ends in sixteen hex digits, they repeat the first word of the id, so the two
    // have to be changed together.
    const char* name;
    Zyn::ZynUUID id;
    Zyn::ZynTypeKind kind;
};

// The description is a template argument taken by reference, so each DescribedType object gets a
// function of its own and with it a cache slot of its own. This needs objects with static storage,
// which the namespace-scope constants below have. The function takes no arguments and therefore
// fits TypeCodeSource.
template <const DescribedType& Type>
ZynTypeCode_22_3 describedType() {
    // There is one slot for each description, and it lives as long as the library. With constinit
    // the build fails if the slot cannot be set up at compile time, so it is ready before any
    // dynamic initialisation runs and needs no guard on the first call. It receives only the
    // description; the code itself is asked for when the function is called.
    static constinit Zyn::TypeCodeCacheSlot slot(Type.name, Type.id, Type.kind);
    return slot.typeCode();
}

// An interface is listed under the type code of the smart pointer to it, not of the bare class. A
// new interface therefore belongs here and not in valueType, which would ask for a different type.
template <class Interface>
ZynTypeCode_22_3 interfaceType() {
    return Zyn::typeCodeOf<Zyn::ZynSmartPointer<Interface>>();
}

// Asks for the code of the type as it stands, with no smart pointer around it, as for
// host::EntityReference or Zyn::CmdParameters. It needs the C++ type; one known only by name and
// id goes through describedType.
template <class Value>
ZynTypeCode_22_3 valueType() {
    return Zyn::typeCodeOf<Value>();
}

// Short names for the two kinds that the descriptions use. Only CardCountSequenceType and
// LoadRecordSequence are sequences; the other descriptions are records.
constexpr auto Record = Zyn::ZynTypeKind::Record;
constexpr auto Sequence = Zyn::ZynTypeKind::Sequence;

// Import preview and card selection.
constexpr DescribedType ImportRecordA{
    "drovek.vorla.plugin.modeling.Type.be8f18c403223124", {0xbe8f18c403223124, 0xa3740a3e793a993c}, Record};
// This name holds no part of the id, and the same is true of CardCountSequence, ConstraintParam,
// LoadRecordSequence and FlagDoubleValue. For these five the name and id cannot be checked against
// each other by eye.
constexpr DescribedType ImportLoadsType{
    "drovek.vorla.plugin.modeling.ImportLoads", {0x0e88272833cd3a6b, 0xb8244959c938675e}, Record};
constexpr DescribedType ImportRecordC{
    "drovek.vorla.plugin.modeling.Type.2439309983d43de7", {0x2439309983d43de7, 0xb45b449745d81004}, Record};
// Has a run of three and fills entries 52 to 54: the 49 interfaces take 0 to 48, then
// ImportRecordA, ImportLoadsType and ImportRecordC take 49 to 51.
constexpr DescribedType ListedRecordA{
    "drovek.vorla.plugin.modeling.Type.4b824fbd2fa23cce", {0x4b824fbd2fa23cce, 0x9f5b05b82114fa10}, Record};
constexpr DescribedType ImportRecordD{
    "drovek.vorla.plugin.modeling.Type.45019d9985943ea1", {0x45019d9985943ea1, 0xbaac0c1c6a239d7c}, Record};
// Described as a sequence, yet without an element type: the slot is given the name, the id and the
// kind, and nothing more.
constexpr DescribedType CardCountSequenceType{
    "drovek.vorla.plugin.modeling.CardCountSequence", {0x1d694283c7b4359f, 0x8cfeef9f19216d07}, Sequence};
constexpr DescribedType ImportRecordE{
    "drovek.vorla.plugin.modeling.Type.7e899934c41d3dde", {0x7e899934c41d3dde, 0x8a20d9beb8ab5cc5}, Record};
// The descriptions stand in the order of their runs in TypeCodeRuns, which makes the two easy to
// compare. Moving one here does not move it in the list, as positions come from the table alone.
constexpr DescribedType ListedRecordB{
    "drovek.vorla.plugin.modeling.Type.225ed93131213b6d", {0x225ed93131213b6d, 0xa766367e02533bfe}, Record};
constexpr DescribedType ListedRecordC{
    "drovek.vorla.plugin.modeling.Type.a5c053381889373e", {0xa5c053381889373e, 0x90e530338a009584}, Record};
constexpr DescribedType ListedRecordD{
    "drovek.vorla.plugin.modeling.Type.f74dfadb89ef3885", {0xf74dfadb89ef3885, 0x82f78fee76777158}, Record};
constexpr DescribedType ListedRecordE{
    "drovek.vorla.plugin.modeling.Type.a766bebff8a43c0d", {0xa766bebff8a43c0d, 0xa669e785fd0017b3}, Record};
// The leading zero belongs to the name: 0938f0deb3de38e2 has all sixteen digits, matching the
// first id word 0x0938f0deb3de38e2.
constexpr DescribedType ListedRecordF{
    "drovek.vorla.plugin.modeling.Type.0938f0deb3de38e2", {0x0938f0deb3de38e2, 0xa70c073bca1d0eeb}, Record};
// Discrete ties.
constexpr DescribedType TieRecord{
    "drovek.vorla.plugin.modeling.Type.69ff855014093779", {0x69ff855014093779, 0x845aaad8ae145fc9}, Record};
// Connections.
constexpr DescribedType ConnectionRecordA{
    "drovek.vorla.plugin.modeling.Type.e7fffa8de9e3352c", {0xe7fffa8de9e3352c, 0xac8e2e61384ac4be}, Record};
// A run of four, at entries 395 to 398. ConnectionRecordA takes the three before it, 392 to 394,
// and ConnectionRecordC the four after it, 399 to 402.
constexpr DescribedType ConnectionRecordB{
    "drovek.vorla.plugin.modeling.Type.afb53e3bd480386f", {0xafb53e3bd480386f, 0xbd01845e3b90d9f5}, Record};
constexpr DescribedType ConnectionRecordC{
    "drovek.vorla.plugin.modeling.Type.922d476d87853be6", {0x922d476d87853be6, 0x846325f518b0e1fb}, Record};
constexpr DescribedType ListedRecordG{
    "drovek.vorla.plugin.modeling.Type.efc542efb99c3540", {0xefc542efb99c3540, 0xb7cbb004e6d9f32e}, Record};
// Constraints and enforced motion.
constexpr DescribedType ConstraintParamType{
    "drovek.vorla.plugin.modeling.ConstraintParam", {0x60624e377df43def, 0x9cc029fb0d460df1}, Record};
constexpr DescribedType ConstraintRecordB{
    "drovek.vorla.plugin.modeling.Type.b8ec3c16e8383b68", {0xb8ec3c16e8383b68, 0x9a6fb69dd8467650}, Record};
constexpr DescribedType ConstraintRecordC{
    "drovek.vorla.plugin.modeling.Type.96ffcb698baa3db1", {0x96ffcb698baa3db1, 0xbc93e8264eb0968e}, Record};
// Frequency response and damping.
constexpr DescribedType DampingRecordA{
    "drovek.vorla.plugin.modeling.Type.1be9029710853a57", {0x1be9029710853a57, 0xb2f71c1fba3982d4}, Record};
// A description reaches the list only through a row in TypeCodeRuns. That row takes the address of
// describedType for it, which is also what creates its function and slot.
constexpr DescribedType ListedRecordH{
    "drovek.vorla.plugin.modeling.Type.1e27b9210f3c3b11", {0x1e27b9210f3c3b11, 0x81b444171eb0fa79}, Record};
constexpr DescribedType DampingRecordB{
    "drovek.vorla.plugin.modeling.Type.6b0fae5d123f33af", {0x6b0fae5d123f33af, 0xa36ebdfcd08e0733}, Record};
constexpr DescribedType ListedRecordI{
    "drovek.vorla.plugin.modeling.Type.f95998feefaa38ee", {0xf95998feefaa38ee, 0x8bd72be9eb05e82d}, Record};
constexpr DescribedType ListedRecordJ{
    "drovek.vorla.plugin.modeling.Type.6e891353e8a53134", {0x6e891353e8a53134, 0xb6fa87ae68dc36ed}, Record};
constexpr DescribedType DampingRecordC{
    "drovek.vorla.plugin.modeling.Type.995f8c2cee8633c0", {0x995f8c2cee8633c0, 0xac5e7cb22f465b20}, Record};
constexpr DescribedType ListedRecordK{
    "drovek.vorla.plugin.modeling.Type.e8adc1440ac732d6", {0xe8adc1440ac732d6, 0xa827114b0448e826}, Record};
// Counts differ between neighbours, so they cannot be copied from the row above: DampingRecordD, E
// and F are listed three times each, DampingRecordA, B and C twice, and the ListedRecord types
// between them once.
constexpr DescribedType DampingRecordD{
    "drovek.vorla.plugin.modeling.Type.d7c0d083d8b9306a", {0xd7c0d083d8b9306a, 0xabf13e1fb56214c6}, Record};
constexpr DescribedType ListedRecordL{
    "drovek.vorla.plugin.modeling.Type.2971d53e11f63ef7", {0x2971d53e11f63ef7, 0xa21dfa64f1c93a2f}, Record};
constexpr DescribedType DampingRecordE{
    "drovek.vorla.plugin.modeling.Type.3354bf2e2c24312f", {0x3354bf2e2c24312f, 0x8e58520198f6f0f4}, Record};
constexpr DescribedType ListedRecordM{
    "drovek.vorla.plugin.modeling.Type.cdfdb09d9c1535ac", {0xcdfdb09d9c1535ac, 0x94c98294847f4d79}, Record};
constexpr DescribedType DampingRecordF{
    "drovek.vorla.plugin.modeling.Type.1c1db02b33c631d1", {0x1c1db02b33c631d1, 0x9add813d5fa4af4e}, Record};
constexpr DescribedType ListedRecordN{
    "drovek.vorla.plugin.modeling.Type.9bb18152b0213c69", {0x9bb18152b0213c69, 0xac8cffd799aecec2}, Record};
// In the table this type and the next two alternate with runs of entity interfaces:
// IBaseEntityInterface fills 433 to 439, this type 440, and IBucklingScenarioEntityInterface 441
// to 444.
constexpr DescribedType ListedRecordO{
    "drovek.vorla.plugin.modeling.Type.78574e65e15d3529", {0x78574e65e15d3529, 0xb98e7f694a19b2d7}, Record};
constexpr DescribedType ListedRecordP{
    "drovek.vorla.plugin.modeling.Type.2cbb655faa8f3c32", {0x2cbb655faa8f3c32, 0xb14224ecc084296f}, Record};
constexpr DescribedType ListedRecordQ{
    "drovek.vorla.plugin.modeling.Type.14555ad17f153e54", {0x14555ad17f153e54, 0x8b31838507145de8}, Record};
// Loads.
constexpr DescribedType LoadRecordSequence{
    "drovek.vorla.plugin.modeling.LoadRecordSequence", {0x75b5cc57c94c3fcd, 0x9ce04f9dfa1d6305}, Sequence};
// Listed ten times, at entries 453 to 462. Among the described types only FlagDoubleValueType,
// with thirteen, has a longer run.
constexpr DescribedType ListedRecordR{
    "drovek.vorla.plugin.modeling.Type.9d71efd6245e321f", {0x9d71efd6245e321f, 0x961b5e3b1d7dfa49}, Record};
// Point masses.
constexpr DescribedType PointMassRecordA{
    "drovek.vorla.plugin.modeling.Type.3bfa31fa3af63419", {0x3bfa31fa3af63419, 0x950cd06faf0cc7e9}, Record};
// In the table PointMassParamData comes between PointMassRecordA and this type, at entry 465. It
// has no description here because its class is available and valueType can ask for it directly.
constexpr DescribedType PointMassRecordC{
    "drovek.vorla.plugin.modeling.Type.c3b2f6f55b2d3449", {0xc3b2f6f55b2d3449, 0x9e241a02dedcb607}, Record};
// Sensors.
constexpr DescribedType SensorRecordA{
    "drovek.vorla.plugin.modeling.Type.47e971bbfd543d4f", {0x47e971bbfd543d4f, 0xbbdb4f903fbc1144}, Record};
constexpr DescribedType SensorRecordB{
    "drovek.vorla.plugin.modeling.Type.c8c8c899c2153023", {0xc8c8c899c2153023, 0x90565b150b9895eb}, Record};
constexpr DescribedType ListedRecordS{
    "drovek.vorla.plugin.modeling.Type.1da8c5b725eb3c82", {0x1da8c5b725eb3c82, 0x85c8b05ac58ea0bf}, Record};
// Panel values with a set flag (ties, frequency response).
constexpr DescribedType FlagDoubleValueType{
    "drovek.vorla.plugin.modeling.FlagDoubleValue", {0x745b3518afa537f0, 0x96edf7daaaa4fc6f}, Record};
// The last run of the table, with six entries at 684 to 689, so it also supplies the final entry
// of the list.
constexpr DescribedType DampingRecordG{
    "drovek.vorla.plugin.modeling.Type.fe462fe825a33679", {0xfe462fe825a33679, 0x939efceccebaab3c}, Record};

// One step of the list: a number of neighbouring entries that all receive the same code. The 172
// entries of SettedFloatValueWraper thus take one row and one call.
struct TypeCodeRun {
    // Sixteen bits allow counts up to 65535, while the largest here is 172. A count of zero would
    // add no entry, although the source would still be called.
    std::uint16_t count;
    // Holds a function and not a code, because the table is constexpr and codes are obtained only
    // at run time. The address of a function is a compile-time constant, so the table itself needs
    // no initialisation code.
    TypeCodeSource source;
};

// clang-format off
constexpr std::array TypeCodeRuns{
    // The interfaces that the services answer, each once.
    TypeCodeRun{1, &interfaceType<Zyn::Nalv::ImportBulk::ZynIImportBulkPreviewInterface>},
    TypeCodeRun{1, &interfaceType<Zyn::Nalv::ZynINalvUserQueryInterface>},
    TypeCodeRun{1, &interfaceType<Zyn::Framework::Scripting::ZynITypeProviderInterface>},
    TypeCodeRun{1, &Zyn::getTC_Zyn_ZynIService_22_3},
    TypeCodeRun{1, &interfaceType<drovek::vorla::appfw::ZynITransformObserverInterface>},
    TypeCodeRun{1, &interfaceType<IConnectionDataInterface>},
    TypeCodeRun{1, &interfaceType<IDisplacementConstraintDataInterface>},
    TypeCodeRun{1, &interfaceType<IEnforcedMotionDataInterface>},
    TypeCodeRun{1, &interfaceType<IForceMomentParamInterface>},
    TypeCodeRun{1, &interfaceType<IInterfacePointParamInterface>},
    TypeCodeRun{1, &interfaceType<IPointMassDataInterface>},
    TypeCodeRun{1, &interfaceType<IPointSensorDataInterface>},
    TypeCodeRun{1, &interfaceType<ISimulationSettingsInterface>},
    TypeCodeRun{1, &interfaceType<ISysDampingDataInterface>},
    TypeCodeRun{1, &interfaceType<IW2CoordInputPanelDSInterface>},
    TypeCodeRun{1, &interfaceType<IW2OneStageButtonInterface>},
    TypeCodeRun{1, &interfaceType<IW2PropertyChangeHandlerInterface>},
    TypeCodeRun{1, &interfaceType<IW2PropertyChangeHolderInterface>},
    TypeCodeRun{1, &interfaceType<IW2StageButtonInterface>},
    TypeCodeRun{1, &interfaceType<IW2TwoStageButtonInterface>},
    TypeCodeRun{1, &interfaceType<IXSensorDataInterface>},
    TypeCodeRun{1, &interfaceType<ZynIBeamBizLogicInterface>},
    TypeCodeRun{1, &interfaceType<ZynIBizLogicInterface>},
    TypeCodeRun{1, &interfaceType<ZynIBucklingScenarioBizLogicInterface>},
    TypeCodeRun{1, &interfaceType<ZynICompositeBizLogicInterface>},
    TypeCodeRun{1, &interfaceType<ZynIConnectionBizLogicInterface>},
    TypeCodeRun{1, &interfaceType<ZynICoordinateSystemBizLogicInterface>},
    TypeCodeRun{1, &interfaceType<ZynICoreSampleBizLogicInterface>},
    TypeCodeRun{1, &interfaceType<ZynIDiscreteTieBizLogicInterface>},
    TypeCodeRun{1, &interfaceType<ZynIDisplacementConstraintBizLogicInterface>},
    TypeCodeRun{1, &interfaceType<ZynIEnforcedMotionBizLogicInterface>},
    TypeCodeRun{1, &interfaceType<ZynIExportScenarioSettingsBizLogicInterface>},
    TypeCodeRun{1, &interfaceType<ZynIForceMomentBizLogicInterface>},
    TypeCodeRun{1, &interfaceType<ZynIFreqRespSimSettingBizLogicInterface>},
    TypeCodeRun{1, &interfaceType<ZynIHDFImportBizLogicInterface>},
    TypeCodeRun{1, &interfaceType<ZynIImportBDFBizLogicInterface>},
    TypeCodeRun{1, &interfaceType<ZynIInterfacePointBizLogicInterface>},
    TypeCodeRun{1, &interfaceType<ZynIJointBizLogicInterface>},
    TypeCodeRun{1, &interfaceType<ZynILoadConstraintSequenceBizLogicInterface>},
    TypeCodeRun{1, &interfaceType<ZynIModeAnalysisBizLogicInterface>},
    TypeCodeRun{1, &interfaceType<ZynIObjectOrientationBizLogicInterface>},
    TypeCodeRun{1, &interfaceType<ZynIOrientationClientInterface>},
    TypeCodeRun{1, &interfaceType<ZynIPointMassBizLogicInterface>},
    TypeCodeRun{1, &interfaceType<ZynIPointSensorBizLogicInterface>},
    TypeCodeRun{1, &interfaceType<ZynISpanBizLogicInterface>},
    TypeCodeRun{1, &interfaceType<ZynIStageButtonBizLogicInterface>},
    TypeCodeRun{1, &interfaceType<ZynISysDampingBizLogicInterface>},
    TypeCodeRun{1, &interfaceType<ZynIVariablePressureLoadBizLogicInterface>},
    TypeCodeRun{1, &interfaceType<ZynIXSensorBizLogicInterface>},
    // The types that the interfaces and values use.
    TypeCodeRun{1, &describedType<ImportRecordA>},
    TypeCodeRun{1, &describedType<ImportLoadsType>},
    TypeCodeRun{1, &describedType<ImportRecordC>},
    TypeCodeRun{3, &describedType<ListedRecordA>},
    TypeCodeRun{1, &describedType<ImportRecordD>},
    TypeCodeRun{2, &describedType<CardCountSequenceType>},
    TypeCodeRun{1, &describedType<ImportRecordE>},
    TypeCodeRun{1, &describedType<ListedRecordB>},
    TypeCodeRun{1, &describedType<ListedRecordC>},
    TypeCodeRun{2, &interfaceType<Zyn::EOM::IEOMBucklingScenarioInterface>},
    TypeCodeRun{3, &describedType<ListedRecordD>},
    TypeCodeRun{1, &interfaceType<Zyn::EOM::IEOMInstanceInterface>},
    TypeCodeRun{1, &describedType<ListedRecordE>},
    TypeCodeRun{1, &interfaceType<Zyn::EOM::IEOMLayeredPanelInterface>},
    TypeCodeRun{2, &describedType<ListedRecordF>},
    TypeCodeRun{3, &interfaceType<Zyn::EOM::IEOMScenarioInterface>},
    TypeCodeRun{23, &valueType<host::EntityReference>},
    TypeCodeRun{1, &describedType<TieRecord>},
    TypeCodeRun{5, &interfaceType<host::IEntityReferenceConstListInterface>},
    TypeCodeRun{1, &interfaceType<host::IEntityReferenceListInterface>},
    TypeCodeRun{1, &Zyn::getTC_Zyn_ZynBoolSequence_22_3},
    TypeCodeRun{12, &valueType<Zyn::ZynDouble3DPoint>},
    TypeCodeRun{10, &Zyn::getTC_Zyn_ZynIService_22_3},
    TypeCodeRun{1, &Zyn::getTC_Zyn_ZynInt32Sequence_22_3},
    TypeCodeRun{10, &Zyn::getTC_Zyn_ZynReal64Sequence_22_3},
    TypeCodeRun{24, &Zyn::getTC_Zyn_ZynStringSequence_22_3},
    TypeCodeRun{10, &Zyn::getTC_Zyn_ZynUInt32Sequence_22_3},
    TypeCodeRun{32, &Zyn::getTC_Zyn_ZynUInt64Sequence_22_3},
    TypeCodeRun{26, &Zyn::getTC_Zyn_ZynUStringSequence_22_3},
    TypeCodeRun{2, &valueType<Zyn::CmdParameter>},
    TypeCodeRun{33, &valueType<Zyn::CmdParameters>},
    TypeCodeRun{2, &interfaceType<drovek::vorla::appfw::ICmdCommandInterface>},
    TypeCodeRun{23, &valueType<Zyn::EOM::IEOMObjectSequence>},
    TypeCodeRun{42, &interfaceType<drovek::vorla::appfw::IEntityInterface>},
    TypeCodeRun{60, &interfaceType<drovek::vorla::appfw::IURCommandInterface>},
    TypeCodeRun{3, &describedType<ConnectionRecordA>},
    TypeCodeRun{4, &describedType<ConnectionRecordB>},
    TypeCodeRun{4, &describedType<ConnectionRecordC>},
    TypeCodeRun{1, &describedType<ListedRecordG>},
    TypeCodeRun{3, &describedType<ConstraintParamType>},
    TypeCodeRun{2, &describedType<ConstraintRecordB>},
    TypeCodeRun{2, &describedType<ConstraintRecordC>},
    TypeCodeRun{2, &describedType<DampingRecordA>},
    TypeCodeRun{1, &describedType<ListedRecordH>},
    TypeCodeRun{2, &describedType<DampingRecordB>},
    TypeCodeRun{1, &describedType<ListedRecordI>},
    TypeCodeRun{1, &describedType<ListedRecordJ>},
    TypeCodeRun{2, &describedType<DampingRecordC>},
    TypeCodeRun{1, &describedType<ListedRecordK>},
    TypeCodeRun{3, &describedType<DampingRecordD>},
    TypeCodeRun{1, &describedType<ListedRecordL>},
    TypeCodeRun{3, &describedType<DampingRecordE>},
    TypeCodeRun{1, &describedType<ListedRecordM>},
    TypeCodeRun{3, &describedType<DampingRecordF>},
    TypeCodeRun{1, &describedType<ListedRecordN>},
    TypeCodeRun{7, &interfaceType<IBaseEntityInterface>},
    TypeCodeRun{1, &describedType<ListedRecordO>},
    TypeCodeRun{4, &interfaceType<IBucklingScenarioEntityInterface>},
    TypeCodeRun{1, &describedType<ListedRecordP>},
    TypeCodeRun{4, &interfaceType<ILinearStaticScenarioEntityInterface>},
    TypeCodeRun{1, &describedType<ListedRecordQ>},
    TypeCodeRun{2, &describedType<LoadRecordSequence>},
    TypeCodeRun{10, &describedType<ListedRecordR>},
    TypeCodeRun{2, &describedType<PointMassRecordA>},
    TypeCodeRun{1, &valueType<PointMassParamData>},
    TypeCodeRun{1, &describedType<PointMassRecordC>},
    TypeCodeRun{3, &describedType<SensorRecordA>},
    TypeCodeRun{2, &describedType<SensorRecordB>},
    TypeCodeRun{1, &interfaceType<ZynIImportBDFBizLogicInterface>},
    TypeCodeRun{1, &interfaceType<ZynIModeAnalysisBizLogicInterface>},
    TypeCodeRun{1, &describedType<ListedRecordS>},
    TypeCodeRun{13, &describedType<FlagDoubleValueType>},
    TypeCodeRun{24, &valueType<DynamicComponentTable>},
    TypeCodeRun{172, &valueType<SettedFloatValueWraper>},
    TypeCodeRun{6, &describedType<DampingRecordG>},
};
// clang-format on

constexpr std::size_t totalCount() {
    // Adds up in size_t, the type of ProvidedTypeCodeCount, so the sum is not bound to the sixteen
    // bits of a single count.
    std::size_t total = 0;
    for (const TypeCodeRun& run : TypeCodeRuns) {
        total += run.count;
    }
    return total;
}
// The first part gives 49 entries and the second 641, together 690. Adding a row or raising a
// count without changing ProvidedTypeCodeCount in the header stops the build: with 173 in place of
// 172 the sum would be 691, and the fill would write one entry past the end.
static_assert(totalCount() == ProvidedTypeCodeCount);

}  // namespace

// Writes every index from 0 to 689, so nothing of the earlier content remains, even if the
// sequence already had the right length. The caller's sequence is changed in place and nothing is
// returned.
void fillProvidedTypeCodes(Zyn::ZynSequence<Zyn::ZynTypeCode_22_3>& types) {
    // Has to come before the resize and the writes, since both change the content that another
    // holder may share.
    types.detach();
    // Sets the full length once, so the loop below can assign by index and does not have to
    // append.
    types.resize(ProvidedTypeCodeCount);
    // Runs on across the runs and is never reset, so each run starts where the one before it
    // ended.
    std::size_t index = 0;
    for (const TypeCodeRun& run : TypeCodeRuns) {
        // Called once for each run, not once for each entry, so all entries of a run hold the same
        // answer. If the code comes back empty, the whole run is empty for this call.
        const ZynTypeCode_22_3 code = run.source();
        // The inner counter ends the run while the index moves on through the list. For the first
        // row of ListedRecordA, i goes from 0 to 2 while index goes from 52 to 54.
        for (std::uint16_t i = 0; i < run.count; ++i, ++index) {
            types[index] = code;
        }
    }
}

}  // namespace drovek::vorla::plugin::modeling::generated
