#pragma once
// The host's own kinds in the model store. The type keys of entities and the class names of model
// objects lie in the key headers of their features in host/api/keys/.

// The host's own kinds in the model store.
namespace host::hostkind {
inline constexpr const char16_t* BrowserNode = u"Host.Browser.Node";

// A link of the model's dependency graph, from the object upstream to the one downstream.
inline constexpr const char16_t* DependencyLink = u"Host.DependencyLink";
inline constexpr const char16_t* IdReservations = u"Host.IdReservations";
inline constexpr const char16_t* TrashEntry = u"Host.TrashEntry";

// What a scenario's runs are asked to write and what they wrote, under the scenario.
inline constexpr const char16_t* ScenarioResultData = u"Host.ScenarioResultData";

// The handles of the transform plug-in's manipulator, as a pointer grabs them.
inline constexpr const char16_t* TransformHandle = u"TransformNormalManipulatorType";

// The point the transform manipulator moves for a tool that places a point of its own.
inline constexpr const char16_t* GeneralizedPoint = u"Host.GeneralizedPoint";
}  // namespace host::hostkind
