#pragma once
// One model check of the analysis-readiness report, and the findings it hands back. A check knows
// the offense codes it reports, examines its subject on the model object it is given, or on the
// whole readiness context for an empty object, and counts its runs per object so that what a
// refresh ran can be asked for. Its findings name the check, the code, the object at fault and the
// key of the English text that says what is wrong (`OffenseReport`).

#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>

#include "framework/bindings/zynsequence.h"
#include "framework/bindings/zynsmartpointer.h"
#include "host/api/model/eomobject.h"

namespace host {

class CheckScope;

using ReadinessObject = Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>;

struct ReadinessRecord {
    std::string check;
    std::int32_t code = 0;
    ReadinessObject object;
    std::string textKey;
};
using ReadinessRecords = Zyn::ZynSequence<ReadinessRecord>;

class ReadinessCheck {
  public:
    ReadinessCheck(const ReadinessCheck&) = delete;
    ReadinessCheck& operator=(const ReadinessCheck&) = delete;
    virtual ~ReadinessCheck();

    // Examines the subject on `object` (the whole context of `contextId` when it is empty) and
    // answers the findings; `kind` is the report's, handed through.
    virtual ReadinessRecords run(std::int64_t contextId, std::int32_t kind, const ReadinessObject& object);

    // The codes the check reports; the first is the one it is registered under.
    const Zyn::ZynSequence<std::int32_t>& codes() const { return codes_; }
    const std::string& name() const { return name_; }
    // How often it ran on the object (on the whole context for an empty one), and in all.
    std::size_t runsOn(const ReadinessObject& object) const;
    std::size_t runs() const { return runs_; }

  protected:
    ReadinessCheck(std::string name, std::initializer_list<std::int32_t> codes);

  private:
    virtual void examine(CheckScope& scope) = 0;

    std::string name_;
    Zyn::ZynSequence<std::int32_t> codes_;
    std::map<Zyn::EOM::PersistentId, std::size_t> runsByObject_;
    std::size_t runs_ = 0;
};

}  // namespace host
