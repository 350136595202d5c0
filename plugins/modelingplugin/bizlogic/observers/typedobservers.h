#pragma once
// The observers whose reaction is a small variation of the base's: studies and scenarios, tie
// containers, gravity loads, validation containers, simulation status, materials and shell
// sections, and the two kinds of display groups. Each answers false for every change.

#include <unicode/unistr.h>

#include "plugins/modelingplugin/bizlogic/observers/typeobserversbaseimpl.h"

namespace drovek::vorla::plugin::modeling {

// Ignores updates; everything else as the base.
class StudyObserver final : public TypeObserversBaseImpl {
  public:
    bool entityChanged(std::int32_t kind, const EntityPointer& entity) override;
};

// Follows only removals and status or state changes.
class ScenarioObserver final : public TypeObserversBaseImpl {
  public:
    bool entityChanged(std::int32_t kind, const EntityPointer& entity) override;
};

class SequentialScenariosObserver final : public TypeObserversBaseImpl {};
class BucklingScenariosObserver final : public TypeObserversBaseImpl {};
class DiscreteTieContainerObserver final : public TypeObserversBaseImpl {};

// The base's reaction, delivered with the change's data, which it does not need.
class GravityLoadObserver final : public TypeObserversBaseImpl {
  public:
    bool entityChanged(std::int32_t kind, const EntityPointer& entity, const DataBunch& data) override;
};

// Status and state changes refresh only the icon.
class ValidationContainerObserver final : public TypeObserversBaseImpl {
  public:
    bool entityChanged(std::int32_t kind, const EntityPointer& entity) override;
};

// Shows the status's icon and its parent's description.
class SimStatusObserver final : public TypeObserversBaseImpl {
  public:
    bool entityChanged(std::int32_t kind, const EntityPointer& entity, const DataBunch& data) override;
};

// A new attribute (a material or a shell section) gets its node in the browser; other changes
// as the base.
class AttributeNodeObserver : public TypeObserversBaseImpl {
  public:
    bool entityChanged(std::int32_t kind, const EntityPointer& entity) override;
};

class MaterialObserver final : public AttributeNodeObserver {};
class ShellSectionObserver final : public AttributeNodeObserver {};

// A load, constraint, material, section, span or gravity group: shown when made, removed with
// its last child, its status attribute refreshed on changes.
class GroupObserver1 final : public TypeObserversBaseImpl {
  public:
    explicit GroupObserver1(const icu::UnicodeString& type) : type_(type) {}
    bool entityChanged(std::int32_t kind, const EntityPointer& entity) override;
    const icu::UnicodeString& observedType() const { return type_; }

  private:
    icu::UnicodeString type_;
};

// A group of a scenario or the point-sensor group: follows only status and state changes.
class GroupObserver2 final : public TypeObserversBaseImpl {
  public:
    explicit GroupObserver2(const icu::UnicodeString& type) : type_(type) {}
    bool entityChanged(std::int32_t kind, const EntityPointer& entity) override;
    const icu::UnicodeString& observedType() const { return type_; }

  private:
    icu::UnicodeString type_;
};

}  // namespace drovek::vorla::plugin::modeling
