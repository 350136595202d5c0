// The type-code list walked entry by entry through the built library: every entry is the type its row
// names, by the id of that type, and the entries of one row are one and the same type code.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/bindings/cmdparameters.h"
#include "framework/bindings/settedfloatvalue.h"
#include "framework/bindings/variantmarshalling.h"
#include "framework/bindings/zynpoint3d.h"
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
#include "tests/registry/loadedcomponent.h"

namespace registry_test {
namespace {

namespace modeling = drovek::vorla::plugin::modeling;
namespace appfw = drovek::vorla::appfw;
using Zyn::ZynUUID;

// The id a row's entries must carry: an interface's own, a value type's as the framework registers
// it, a basic type's from the framework's getter, or an id the component gives a type with no name.
using ExpectedId = ZynUUID (*)();

// Turns an interface type into a plain function of the shape ExpectedId, which is what lets a
// table row hold it. No object is needed, since the id belongs to the type. One interface may
// serve several rows: ZynIServiceInterface stands at entry 3 and again at entries 117 to 126.
template <class Interface>
ZynUUID interfaceId() {
    // Read when the walk calls the function, not when the tables are built; the tables hold only
    // the function's address.
    return Interface::identity.id;
}

// For types without an identity member of their own. The id is taken from the type code that the
// framework gives for the C++ type, so the test does not repeat the number.
template <class Value>
ZynUUID valueId() {
    // Asking for the type code here puts it off until the test runs. An id stored straight in the
    // namespace-scope table would be fetched during static initialisation, whose order across
    // source files is not fixed.
    return Zyn::typeCodeOf<Value>().id();
}

// The getter is a template argument because a row stores a bare function pointer, which has no
// room for data of its own. Each getter therefore gets its own instantiation, with the same
// signature as the other id functions.
template <Zyn::ZynTypeCode_22_3 (*Getter)()>
ZynUUID basicId() {
    // Only the id is kept; the type code that the getter returns is dropped at the end of the
    // statement.
    return Getter().id();
}

// Carries the two halves of an id as template arguments, for types that have no C++ name to ask.
// High is the first word and Low the second; swapping them gives a different id and fails the row.
// The labels of such rows repeat High in hexadecimal, as in row 49, where both begin with
// be8f18c4.
template <std::uint64_t High, std::uint64_t Low>
ZynUUID givenId() {
    return {High, Low};
}

// Entries `first` to `last` of the list are the type `named`.
struct Entries {
    // Index of the row's first entry, counted from zero. It has to be one more than the last of
    // the row before, also across the two tables: the first ends at 48 and the second begins at
    // 49.
    std::size_t first;
    // Inclusive, so {52, 54} covers three entries and a row for a single entry repeats its number.
    // Lengthening a row shifts all the rows after it: if {52, 54} became {52, 55}, the next row
    // would have to begin at 56, and so on down to the end of the table.
    std::size_t last;
    // Called once for each row by the walk, so it must not be null. Keeping a function here lets
    // named types, basic types and bare ids stand side by side in one table.
    ExpectedId expected;
    // Used only in failure messages and never compared, so a wrong label misleads the reader but
    // does not change the result. It need not equal the C++ name: entry 3 is labelled ZynIService,
    // while its type is ZynIServiceInterface.
    const char* named;
};

// The interfaces that the services answer, each once.
const std::vector<Entries> InterfaceEntries{
    {0, 0, &interfaceId<Zyn::Nalv::ImportBulk::ZynIImportBulkPreviewInterface>,
     "ZynIImportBulkPreviewInterface"},
    {1, 1, &interfaceId<Zyn::Nalv::ZynINalvUserQueryInterface>, "ZynINalvUserQueryInterface"},
    {2, 2, &interfaceId<Zyn::Framework::Scripting::ZynITypeProviderInterface>, "ZynITypeProviderInterface"},
    {3, 3, &interfaceId<Zyn::ZynIServiceInterface>, "ZynIService"},
    {4, 4, &interfaceId<appfw::ZynITransformObserverInterface>, "ZynITransformObserverInterface"},
    {5, 5, &interfaceId<modeling::IConnectionDataInterface>, "IConnectionDataInterface"},
    {6, 6, &interfaceId<modeling::IDisplacementConstraintDataInterface>,
     "IDisplacementConstraintDataInterface"},
    {7, 7, &interfaceId<modeling::IEnforcedMotionDataInterface>, "IEnforcedMotionDataInterface"},
    {8, 8, &interfaceId<modeling::IForceMomentParamInterface>, "IForceMomentParamInterface"},
    {9, 9, &interfaceId<modeling::IInterfacePointParamInterface>, "IInterfacePointParamInterface"},
    {10, 10, &interfaceId<modeling::IPointMassDataInterface>, "IPointMassDataInterface"},
    {11, 11, &interfaceId<modeling::IPointSensorDataInterface>, "IPointSensorDataInterface"},
    {12, 12, &interfaceId<modeling::ISimulationSettingsInterface>, "ISimulationSettingsInterface"},
    {13, 13, &interfaceId<modeling::ISysDampingDataInterface>, "ISysDampingDataInterface"},
    {14, 14, &interfaceId<modeling::IW2CoordInputPanelDSInterface>, "IW2CoordInputPanelDSInterface"},
    {15, 15, &interfaceId<modeling::IW2OneStageButtonInterface>, "IW2OneStageButtonInterface"},
    {16, 16, &interfaceId<modeling::IW2PropertyChangeHandlerInterface>, "IW2PropertyChangeHandlerInterface"},
    {17, 17, &interfaceId<modeling::IW2PropertyChangeHolderInterface>, "IW2PropertyChangeHolderInterface"},
    {18, 18, &interfaceId<modeling::IW2StageButtonInterface>, "IW2StageButtonInterface"},
    {19, 19, &interfaceId<modeling::IW2TwoStageButtonInterface>, "IW2TwoStageButtonInterface"},
    {20, 20, &interfaceId<modeling::IXSensorDataInterface>, "IXSensorDataInterface"},
    {21, 21, &interfaceId<modeling::ZynIBeamBizLogicInterface>, "ZynIBeamBizLogicInterface"},
    {22, 22, &interfaceId<modeling::ZynIBizLogicInterface>, "ZynIBizLogicInterface"},
    {23, 23, &interfaceId<modeling::ZynIBucklingScenarioBizLogicInterface>,
     "ZynIBucklingScenarioBizLogicInterface"},
    {24, 24, &interfaceId<modeling::ZynICompositeBizLogicInterface>, "ZynICompositeBizLogicInterface"},
    {25, 25, &interfaceId<modeling::ZynIConnectionBizLogicInterface>, "ZynIConnectionBizLogicInterface"},
    {26, 26, &interfaceId<modeling::ZynICoordinateSystemBizLogicInterface>,
     "ZynICoordinateSystemBizLogicInterface"},
    {27, 27, &interfaceId<modeling::ZynICoreSampleBizLogicInterface>, "ZynICoreSampleBizLogicInterface"},
    {28, 28, &interfaceId<modeling::ZynIDiscreteTieBizLogicInterface>, "ZynIDiscreteTieBizLogicInterface"},
    {29, 29, &interfaceId<modeling::ZynIDisplacementConstraintBizLogicInterface>,
     "ZynIDisplacementConstraintBizLogicInterface"},
    {30, 30, &interfaceId<modeling::ZynIEnforcedMotionBizLogicInterface>,
     "ZynIEnforcedMotionBizLogicInterface"},
    {31, 31, &interfaceId<modeling::ZynIExportScenarioSettingsBizLogicInterface>,
     "ZynIExportScenarioSettingsBizLogicInterface"},
    {32, 32, &interfaceId<modeling::ZynIForceMomentBizLogicInterface>, "ZynIForceMomentBizLogicInterface"},
    {33, 33, &interfaceId<modeling::ZynIFreqRespSimSettingBizLogicInterface>,
     "ZynIFreqRespSimSettingBizLogicInterface"},
    {34, 34, &interfaceId<modeling::ZynIHDFImportBizLogicInterface>, "ZynIHDFImportBizLogicInterface"},
    {35, 35, &interfaceId<modeling::ZynIImportBDFBizLogicInterface>, "ZynIImportBDFBizLogicInterface"},
    {36, 36, &interfaceId<modeling::ZynIInterfacePointBizLogicInterface>,
     "ZynIInterfacePointBizLogicInterface"},
    {37, 37, &interfaceId<modeling::ZynIJointBizLogicInterface>, "ZynIJointBizLogicInterface"},
    {38, 38, &interfaceId<modeling::ZynILoadConstraintSequenceBizLogicInterface>,
     "ZynILoadConstraintSequenceBizLogicInterface"},
    {39, 39, &interfaceId<modeling::ZynIModeAnalysisBizLogicInterface>, "ZynIModeAnalysisBizLogicInterface"},
    {40, 40, &interfaceId<modeling::ZynIObjectOrientationBizLogicInterface>,
     "ZynIObjectOrientationBizLogicInterface"},
    {41, 41, &interfaceId<modeling::ZynIOrientationClientInterface>, "ZynIOrientationClientInterface"},
    {42, 42, &interfaceId<modeling::ZynIPointMassBizLogicInterface>, "ZynIPointMassBizLogicInterface"},
    {43, 43, &interfaceId<modeling::ZynIPointSensorBizLogicInterface>, "ZynIPointSensorBizLogicInterface"},
    {44, 44, &interfaceId<modeling::ZynISpanBizLogicInterface>, "ZynISpanBizLogicInterface"},
    {45, 45, &interfaceId<modeling::ZynIStageButtonBizLogicInterface>, "ZynIStageButtonBizLogicInterface"},
    {46, 46, &interfaceId<modeling::ZynISysDampingBizLogicInterface>, "ZynISysDampingBizLogicInterface"},
    {47, 47, &interfaceId<modeling::ZynIVariablePressureLoadBizLogicInterface>,
     "ZynIVariablePressureLoadBizLogicInterface"},
    {48, 48, &interfaceId<modeling::ZynIXSensorBizLogicInterface>, "ZynIXSensorBizLogicInterface"},
};

// The types that the interfaces and values use; a type may stand in several rows.
const std::vector<Entries> UsedTypeEntries{
    {49, 49, &givenId<0xbe8f18c403223124, 0xa3740a3e793a993c>, "be8f18c403223124"},
    {50, 50, &givenId<0x0e88272833cd3a6b, 0xb8244959c938675e>, "0e88272833cd3a6b"},
    {51, 51, &givenId<0x2439309983d43de7, 0xb45b449745d81004>, "2439309983d43de7"},
    {52, 54, &givenId<0x4b824fbd2fa23cce, 0x9f5b05b82114fa10>, "4b824fbd2fa23cce"},
    {55, 55, &givenId<0x45019d9985943ea1, 0xbaac0c1c6a239d7c>, "45019d9985943ea1"},
    {56, 57, &givenId<0x1d694283c7b4359f, 0x8cfeef9f19216d07>, "1d694283c7b4359f"},
    {58, 58, &givenId<0x7e899934c41d3dde, 0x8a20d9beb8ab5cc5>, "7e899934c41d3dde"},
    {59, 59, &givenId<0x225ed93131213b6d, 0xa766367e02533bfe>, "225ed93131213b6d"},
    {60, 60, &givenId<0xa5c053381889373e, 0x90e530338a009584>, "a5c053381889373e"},
    {61, 62, &interfaceId<Zyn::EOM::IEOMBucklingScenarioInterface>, "IEOMBucklingScenarioInterface"},
    {63, 65, &givenId<0xf74dfadb89ef3885, 0x82f78fee76777158>, "f74dfadb89ef3885"},
    {66, 66, &interfaceId<Zyn::EOM::IEOMInstanceInterface>, "IEOMInstanceInterface"},
    {67, 67, &givenId<0xa766bebff8a43c0d, 0xa669e785fd0017b3>, "a766bebff8a43c0d"},
    {68, 68, &interfaceId<Zyn::EOM::IEOMLayeredPanelInterface>, "IEOMLayeredPanelInterface"},
    {69, 70, &givenId<0x0938f0deb3de38e2, 0xa70c073bca1d0eeb>, "0938f0deb3de38e2"},
    {71, 73, &interfaceId<Zyn::EOM::IEOMScenarioInterface>, "IEOMScenarioInterface"},
    {74, 96, &valueId<host::EntityReference>, "EntityReference"},
    {97, 97, &givenId<0x69ff855014093779, 0x845aaad8ae145fc9>, "69ff855014093779"},
    {98, 102, &interfaceId<host::IEntityReferenceConstListInterface>, "IEntityReferenceConstListInterface"},
    {103, 103, &interfaceId<host::IEntityReferenceListInterface>, "IEntityReferenceListInterface"},
    {104, 104, &basicId<&Zyn::getTC_Zyn_ZynBoolSequence_22_3>, "ZynBoolSequence"},
    {105, 116, &valueId<Zyn::ZynDouble3DPoint>, "ZynDouble3DPoint"},
    {117, 126, &interfaceId<Zyn::ZynIServiceInterface>, "ZynIService"},
    {127, 127, &basicId<&Zyn::getTC_Zyn_ZynInt32Sequence_22_3>, "ZynInt32Sequence"},
    {128, 137, &basicId<&Zyn::getTC_Zyn_ZynReal64Sequence_22_3>, "ZynReal64Sequence"},
    {138, 161, &basicId<&Zyn::getTC_Zyn_ZynStringSequence_22_3>, "ZynStringSequence"},
    {162, 171, &basicId<&Zyn::getTC_Zyn_ZynUInt32Sequence_22_3>, "ZynUInt32Sequence"},
    {172, 203, &basicId<&Zyn::getTC_Zyn_ZynUInt64Sequence_22_3>, "ZynUInt64Sequence"},
    {204, 229, &basicId<&Zyn::getTC_Zyn_ZynUStringSequence_22_3>, "ZynUStringSequence"},
    {230, 231, &valueId<Zyn::CmdParameter>, "CmdParameter"},
    {232, 264, &valueId<Zyn::CmdParameters>, "CmdParameters"},
    {265, 266, &interfaceId<appfw::ICmdCommandInterface>, "ICmdCommandInterface"},
    {267, 289, &valueId<Zyn::EOM::IEOMObjectSequence>, "IEOMObjectSequence"},
    {290, 331, &interfaceId<appfw::IEntityInterface>, "IEntityInterface"},
    {332, 391, &interfaceId<appfw::IURCommandInterface>, "IURCommandInterface"},
    {392, 394, &givenId<0xe7fffa8de9e3352c, 0xac8e2e61384ac4be>, "e7fffa8de9e3352c"},
    {395, 398, &givenId<0xafb53e3bd480386f, 0xbd01845e3b90d9f5>, "afb53e3bd480386f"},
    {399, 402, &givenId<0x922d476d87853be6, 0x846325f518b0e1fb>, "922d476d87853be6"},
    {403, 403, &givenId<0xefc542efb99c3540, 0xb7cbb004e6d9f32e>, "efc542efb99c3540"},
    {404, 406, &givenId<0x60624e377df43def, 0x9cc029fb0d460df1>, "60624e377df43def"},
    {407, 408, &givenId<0xb8ec3c16e8383b68, 0x9a6fb69dd8467650>, "b8ec3c16e8383b68"},
    {409, 410, &givenId<0x96ffcb698baa3db1, 0xbc93e8264eb0968e>, "96ffcb698baa3db1"},
    {411, 412, &givenId<0x1be9029710853a57, 0xb2f71c1fba3982d4>, "1be9029710853a57"},
    {413, 413, &givenId<0x1e27b9210f3c3b11, 0x81b444171eb0fa79>, "1e27b9210f3c3b11"},
    {414, 415, &givenId<0x6b0fae5d123f33af, 0xa36ebdfcd08e0733>, "6b0fae5d123f33af"},
    {416, 416, &givenId<0xf95998feefaa38ee, 0x8bd72be9eb05e82d>, "f95998feefaa38ee"},
    {417, 417, &givenId<0x6e891353e8a53134, 0xb6fa87ae68dc36ed>, "6e891353e8a53134"},
    {418, 419, &givenId<0x995f8c2cee8633c0, 0xac5e7cb22f465b20>, "995f8c2cee8633c0"},
    {420, 420, &givenId<0xe8adc1440ac732d6, 0xa827114b0448e826>, "e8adc1440ac732d6"},
    {421, 423, &givenId<0xd7c0d083d8b9306a, 0xabf13e1fb56214c6>, "d7c0d083d8b9306a"},
    {424, 424, &givenId<0x2971d53e11f63ef7, 0xa21dfa64f1c93a2f>, "2971d53e11f63ef7"},
    {425, 427, &givenId<0x3354bf2e2c24312f, 0x8e58520198f6f0f4>, "3354bf2e2c24312f"},
    {428, 428, &givenId<0xcdfdb09d9c1535ac, 0x94c98294847f4d79>, "cdfdb09d9c1535ac"},
    {429, 431, &givenId<0x1c1db02b33c631d1, 0x9add813d5fa4af4e>, "1c1db02b33c631d1"},
    {432, 432, &givenId<0x9bb18152b0213c69, 0xac8cffd799aecec2>, "9bb18152b0213c69"},
    {433, 439, &interfaceId<modeling::IBaseEntityInterface>, "IBaseEntityInterface"},
    {440, 440, &givenId<0x78574e65e15d3529, 0xb98e7f694a19b2d7>, "78574e65e15d3529"},
    {441, 444, &interfaceId<modeling::IBucklingScenarioEntityInterface>, "IBucklingScenarioEntityInterface"},
    {445, 445, &givenId<0x2cbb655faa8f3c32, 0xb14224ecc084296f>, "2cbb655faa8f3c32"},
    {446, 449, &interfaceId<modeling::ILinearStaticScenarioEntityInterface>,
     "ILinearStaticScenarioEntityInterface"},
    {450, 450, &givenId<0x14555ad17f153e54, 0x8b31838507145de8>, "14555ad17f153e54"},
    {451, 452, &givenId<0x75b5cc57c94c3fcd, 0x9ce04f9dfa1d6305>, "75b5cc57c94c3fcd"},
    {453, 462, &givenId<0x9d71efd6245e321f, 0x961b5e3b1d7dfa49>, "9d71efd6245e321f"},
    {463, 464, &givenId<0x3bfa31fa3af63419, 0x950cd06faf0cc7e9>, "3bfa31fa3af63419"},
    {465, 465, &givenId<0x7955eed00d743f27, 0xbd98d0360045ebd4>, "7955eed00d743f27"},
    {466, 466, &givenId<0xc3b2f6f55b2d3449, 0x9e241a02dedcb607>, "c3b2f6f55b2d3449"},
    {467, 469, &givenId<0x47e971bbfd543d4f, 0xbbdb4f903fbc1144>, "47e971bbfd543d4f"},
    {470, 471, &givenId<0xc8c8c899c2153023, 0x90565b150b9895eb>, "c8c8c899c2153023"},
    {472, 472, &interfaceId<modeling::ZynIImportBDFBizLogicInterface>, "ZynIImportBDFBizLogicInterface"},
    {473, 473, &interfaceId<modeling::ZynIModeAnalysisBizLogicInterface>,
     "ZynIModeAnalysisBizLogicInterface"},
    {474, 474, &givenId<0x1da8c5b725eb3c82, 0x85c8b05ac58ea0bf>, "1da8c5b725eb3c82"},
    {475, 487, &givenId<0x745b3518afa537f0, 0x96edf7daaaa4fc6f>, "745b3518afa537f0"},
    {488, 511, &givenId<0x1c33c5f8e9c8356b, 0x83f5c1a22f72e89f>, "1c33c5f8e9c8356b"},
    {512, 683, &valueId<modeling::SettedFloatValueWraper>, "SettedFloatValueWraper"},
    {684, 689, &givenId<0xfe462fe825a33679, 0x939efceccebaab3c>, "fe462fe825a33679"},
};

// Writes an id as text so that a failed comparison shows both ids in readable form. Each word is
// padded with zeros to 16 digits, so two texts are equal exactly when the ids are. A first word of
// 0x0938f0deb3de38e2 keeps its leading zero and can be searched for in the tables above.
std::string hex(const ZynUUID& id) {
    // Two words of 16 digits, one space and the terminating zero need 34 characters, so 40 are
    // enough. A longer format would need a larger buffer, because snprintf cuts off what does not
    // fit.
    char text[40];
    (void)std::snprintf(text, sizeof text, "%016llx %016llx", static_cast<unsigned long long>(id.first),
                        static_cast<unsigned long long>(id.second));
    // Builds the returned string from the buffer, which ends with this call.
    return text;
}

using TypeCodes = Zyn::ZynSequence<Zyn::ZynTypeCode_22_3>;

// Adds the walk to the RegistryService fixture, from which the service comes. The list is fetched
// by one member and checked by another, so the same check runs over both tables.
class TypeCodeWalk : public RegistryService {
  protected:
    // Asks the component's service for its type provider and returns the list by value, so the
    // codes remain usable after the provider handle is gone.
    TypeCodes provided() {
        // The interface requested here is itself part of the list, as entry 2.
        const Zyn::ZynSmartPointer<Zyn::Framework::Scripting::ZynITypeProviderInterface> provider(service);
        TypeCodes codes;
        provider->getTypeCodes(codes);
        return codes;
    }

    // Checks every entry of the rows against the list, and answers the entry after the last row.
    static std::size_t walk(const TypeCodes& codes, const std::vector<Entries>& rows, std::size_t from) {
        // Goes through the rows in the order they are written; that order matters, because each
        // row is checked against the end of the one before.
        for (const Entries& row : rows) {
            // Compares the row's start with the first entry not yet covered. After {52, 54} that
            // is 55, so the next row has to begin there: 56 would leave entry 55 unchecked, and 54
            // would claim an entry twice. The check does not stop the walk, so one run reports
            // every misplaced row.
            EXPECT_EQ(row.first, from) << row.named << ": the rows leave a gap or overlap";
            // Continues from the row's own end, not from where it should have ended. One wrong
            // start is therefore reported once and does not make the rows after it fail too.
            from = row.last + 1;
            // Fetched once for each row, since every entry of a row must carry the same id.
            const ZynUUID expected = row.expected();
            // The second condition keeps the index inside the list when a row reaches beyond it.
            // Such entries are passed over without a message here; the caller notices them through
            // its check of the list's size.
            for (std::size_t entry = row.first; entry <= row.last && entry < codes.size(); ++entry) {
                const Zyn::ZynTypeCode_22_3& code = codes[entry];
                // An empty code has no type to compare, so it is recorded as a failure of its own
                // and the two comparisons below are skipped.
                if (code.isNull()) {
                    ADD_FAILURE() << "entry " << entry << " (" << row.named << ") is empty";
                    // Goes on to the next entry, so one empty code does not hide the state of the
                    // rest.
                    continue;
                }
                // Compares the ids as text, which lets the message show the expected and the
                // actual id along with the entry number and the label.
                EXPECT_EQ(hex(code.id()), hex(expected)) << "entry " << entry << " should be " << row.named;
                // Demands the very same type code object, not just an equal id. For {52, 54},
                // entry 52 is compared with itself and passes, while 53 and 54 must share its
                // object. The index row.first is in range, because the loop runs only while entry,
                // which is never smaller, is below the size. Rows are not compared with each
                // other, so a type that stands in two rows is held to the same id in both but not
                // to the same object.
                EXPECT_EQ(code.object(), codes[row.first].object())
                    << "entry " << entry << " is not the type code of entry " << row.first;
            }
        }
        // One past the last entry covered, ready to be passed on as the start of the next table.
        // With no rows it is the value that came in.
        return from;
    }
};

TEST_F(TypeCodeWalk, EveryEntryIsTheTypeItsRowNames) {
    // Fetched once and used for both tables, so the objects compared within a row come from the
    // same answer.
    const TypeCodes codes = provided();
    // Ends the test at once when the length differs, since the row numbers mean nothing for
    // another list. The last row ends at entry 689, which makes 690 entries counted from zero.
    ASSERT_EQ(codes.size(), 690U);
    // Starts at 0, so the first interface row must begin with the very first entry of the list.
    const std::size_t interfacesEnd = walk(codes, InterfaceEntries, 0);
    // The interface rows cover entries 0 to 48, so 49 is the first entry of the used types. A row
    // added to the first table without renumbering the second fails here and again at the start of
    // the second walk.
    EXPECT_EQ(interfacesEnd, 49U);
    // Takes over where the first table ended, which joins the two into one unbroken run. The
    // comparison with the size is needed because the walk looks only at entries that a row names:
    // without it, entries after the last row would go unnoticed.
    EXPECT_EQ(walk(codes, UsedTypeEntries, interfacesEnd), codes.size());
}

}  // namespace
}  // namespace registry_test
