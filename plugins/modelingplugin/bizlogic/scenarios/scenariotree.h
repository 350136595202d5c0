#pragma once
// What the scenario services share when they build and change scenario trees: linking a child
// entity under its parent, the localised names, the containers of a tree, the entity of a model
// object and the announcement of a new scenario or step.

#include <unicode/unistr.h>

#include <string>

#include "framework/bindings/zynsmartpointer.h"
#include "host/api/scenarios/scenario.h"

namespace drovek::vorla::plugin::modeling::scenariotree {

// The failure status of the scenario services' answers.
Zyn::ZynResult_22_3 failed();

icu::UnicodeString text(const std::string& key);
icu::UnicodeString text(int id);

// The study new scenarios go to, or empty when the model has none.
EntityPointer currentStudy();
// The default name of a scenario made for a model representation: the prefix, a space and the
// representation's name.
icu::UnicodeString nameFor(const icu::UnicodeString& prefix, const EntityPointer& representation);
// Gives the entity a new name, as the browser shows it.
void rename(const EntityPointer& entity, const icu::UnicodeString& name);
// The parent takes the child, and the child names the parent.
void linkUnder(const EntityPointer& parent, const EntityPointer& child);
// A new container of the type key, without name or parent; empty when none could be made.
EntityPointer newContainer(const icu::UnicodeString& typeKey);
// The entity of a model object, made when it has none.
EntityPointer entityOfObject(const Zyn::ZynIService& object);
// The child of the entity whose type is the key, or empty.
EntityPointer childOfType(const EntityPointer& parent, const icu::UnicodeString& typeKey);
// Event 80001: a scenario or step entity joined the model.
void announceAdded(const EntityPointer& entity);
// The loads-and-constraints container of a new event, named and linked under it.
EntityPointer addLoadsAndConstraints(const EntityPointer& event);
// The validation container of a step entity, prepared and linked under it; empty without one.
void attachValidationContainer(const EntityPointer& step);
// After a run: the step's validation container, prepared, named after its scenario, marked and
// shown under the step in the simulation browser; nothing when the step keeps none.
void showValidationContainer(const EntityPointer& step, const icu::UnicodeString& scenarioName);

}  // namespace drovek::vorla::plugin::modeling::scenariotree
