#pragma once
// The keys of the connectors: their entity types and element classes, the values a connector
// holds and its creation command's parameters, the connection panel's values and the commands.

#include "host/api/keys/constraints.h"
#include "host/api/keys/coordinates.h"
#include "host/api/keys/tools.h"

namespace host::entitytype {
inline constexpr const char16_t* Connection = u"Simulation.Modeling.Connection";

// The six kinds of connector, as picks and observers name them.
inline constexpr const char16_t* ConnectionRigidLink = u"Simulation.Modeling.Connection.RigidLink";
inline constexpr const char16_t* ConnectionSpring = u"Simulation.Modeling.Connection.Spring";
inline constexpr const char16_t* ConnectionSpringDamper = u"Simulation.Modeling.Connection.SpringDamper";
inline constexpr const char16_t* ConnectionDamping = u"Simulation.Modeling.Connection.Damping";
inline constexpr const char16_t* ConnectionBushing = u"Simulation.Modeling.Connection.Bushing";
inline constexpr const char16_t* ConnectionFlexibleLink = u"Simulation.Modeling.Connection.FlexibleLink";
inline constexpr const char16_t* ConnectorsGroup = u"Simulation.Modeling.ConnectorsGroup";
}  // namespace host::entitytype

// Class names of model objects.
namespace host::objectclass {
inline constexpr const char16_t* Connection = u"Connections::Connection";

// The element a connector of each kind holds.
inline constexpr const char16_t* SpringElement = u"Connections::Spring";
inline constexpr const char16_t* RigidLinkElement = u"Connections::RigidLink";
inline constexpr const char16_t* SpringDamperElement = u"Connections::SpringDamper";
inline constexpr const char16_t* DamperElement = u"Connections::Damper";
inline constexpr const char16_t* BushingElement = u"Connections::Bushing";
inline constexpr const char16_t* FlexibleLinkElement = u"Connections::FlexibleLink";
}  // namespace host::objectclass

namespace host::commandname {
// The connection tool (filed under the creation command's first name, its Apply runs the second).
inline constexpr const char* InitConnectionCmd = "InitConnectionCmd";
inline constexpr const char* ConnectionGestureCmd = "ConnectionGestureCmd";
inline constexpr const char* CreateConnectionCmd = "CreateConnectionCmd";
inline constexpr const char* CreateConnectionCmd2 = "CreateConnectionCmd2";
inline constexpr const char* InitEditConnectionCmd = "InitEditConnectionCmd";
inline constexpr const char* EditConnGestureCmd = "EditConnGestureCmd";
}  // namespace host::commandname

// Properties of entities (`getProperty`, `setProperty`, `applyParameters`) and the browser
// attributes they fill.
namespace host::propertykey {
// A connector's ends, name, description and orientation as the connection tool's edit writes them,
// and the values of its kind.
inline constexpr const char* ConnectorEdit = "connDataEx";
inline constexpr const char* ConnectorKindValues = "specialData";
}  // namespace host::propertykey

// The records of "CreateConnectionCmd2": the connector's kind as the connection panel names it, the
// panel's values, each end's region and location, and what the orientation panel chose.
namespace host::connectionkey {
inline constexpr const char* Type = "type";
inline constexpr const char* Values = "connParam";
inline constexpr const char* Region1 = "region1Param";
inline constexpr const char* Remote1 = "remote1Param";
inline constexpr const char* Region2 = "region2Param";
inline constexpr const char* Remote2 = "remote2Param";
inline constexpr const char* Extended = "extendedParams";

// A connector's edit ("connDataEx") names its extended parameters first and its data second, in
// that order, then what else it changes.
inline constexpr const char* Data = "connData";
}  // namespace host::connectionkey

// The connection panel (named after the connection tool's command): the keys under which its data
// service keeps and announces each value, the properties of its two rows of stage buttons, and the
// properties the connection tool's gestures take from it.
namespace host::panelkey::connection {
inline constexpr const char* Panel = commandname::ConnectionGestureCmd;

// The connector kinds the panel offers under `Type`, by their number: spring, rigid link, spring
// damper, damping, bushing, flexible link.
inline constexpr const char* Kinds[] = {"spring",  "rigid link", "spring damper",
                                        "damping", "bushing",    "flexible link"};
inline constexpr const char* AutoApplied = coordinatesystem::AutoApplied;
inline constexpr const char* Type = "ActiveConnectionViewModel";

// The text key of the material choice that chooses none.
inline constexpr const char* NoMaterial = "Reference_Material_None";
inline constexpr const char* Name = coordinatesystem::Name;
inline constexpr const char* Description = coordinatesystem::Description;
inline constexpr const char* End1Approach = "End1Approach";
inline constexpr const char* End2Approach = "End2Approach";
inline constexpr const char* End1Rigid = "IsEnd1RigidDistribution";
inline constexpr const char* End2Rigid = "IsEnd2RigidDistribution";
inline constexpr const char* SpringStiffness = "SpringStiffness";
inline constexpr const char* SpringDamperStiffness = "SpringDamperStiffness";
inline constexpr const char* SpringDamperDamping = "SpringDamperDamping";
inline constexpr const char* DampingDamping = "DampingDamping";
inline constexpr const char* OrientationEnabled = "IsOrientationEnabled";
inline constexpr const char* Diameter = "Diameter";
inline constexpr const char* MatReferences = "MatReferences";
inline constexpr const char* SelectedMaterial = "SelectedMatReference";
inline constexpr const char* Alpha = coordinatesystem::Alpha;
inline constexpr const char* Beta = coordinatesystem::Beta;
inline constexpr const char* Gamma = coordinatesystem::Gamma;
inline constexpr const char* CoordValue = constraint::CoordValue;

// Announces that every value changed at once (an edited connector was loaded).
inline constexpr const char* ChangeAll = "ChangeAll";

// A bushing's stiffness along and about X, Y, Z, then its damping along and about them.
inline constexpr const char* Bushing[] = {"StiffnessDirectionX", "StiffnessDirectionY", "StiffnessDirectionZ",
                                          "StiffnessRotationX",  "StiffnessRotationY",  "StiffnessRotationZ",
                                          "DampingDirectionX",   "DampingDirectionY",   "DampingDirectionZ",
                                          "DampingRotationX",    "DampingRotationY",    "DampingRotationZ"};

// The properties of a row of stage buttons, announced with the row's name as the sender.
inline constexpr const char* Stages = stagebutton::Stages;
inline constexpr const char* IsEnabled = stagebutton::IsEnabled;
inline constexpr const char* IsActive = stagebutton::IsActive;
inline constexpr const char* IsPopulated = stagebutton::IsPopulated;
inline constexpr const char* TipColor = stagebutton::TipColor;
inline constexpr const char* FirstEndStages = "stage1";
inline constexpr const char* SecondEndStages = "stage2";

// What the panel hands the tool's gestures: the apply mode and each end's selection mode
// ("Conn_2stEndValue" is spelled so), and the container of the typed location.
inline constexpr const char* LightingBolt = "lightingbolt";
inline constexpr const char* FirstEndValue = "Conn_1stEndValue";
inline constexpr const char* SecondEndValue = "Conn_2stEndValue";
inline constexpr const char* CoordContainer = "Connection.CoordContainer";
}  // namespace host::panelkey::connection
