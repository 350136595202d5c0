#pragma once
// The one undo command of the auto-thickness tool. An operation of the tool records in it the
// sections it created and edited and the assignment commands it ran; undo runs those backwards and
// takes the created sections' entities away, redo makes them again and runs the assignments
// forwards, and both keep the thickness colouring in step with the display-change record. The
// refresh of the section views stays off while either runs.

#include <memory>
#include <vector>

#include "framework/bindings/zynsequence.h"
#include "framework/bindings/zynsmartpointer.h"
#include "host/api/base/urbase.h"
#include "host/api/geometry/geometrykernel.h"
#include "host/api/model/baseentity.h"
#include "plugins/modelingplugin/bizlogic/toolkit/suspendedrefresh.h"

namespace drovek::vorla::plugin::modeling {

using SectionEntities = Zyn::ZynSequence<Zyn::ZynSmartPointer<IBaseEntityInterface>>;
using URCommands = std::vector<Zyn::ZynSmartPointer<appfw::IURCommandInterface>>;

// Holds the section views' refresh and the colour range's refresh off while it lives, as every
// operation that rewrites sections wholesale runs.
class QuietThicknessDisplay {
  public:
    QuietThicknessDisplay();
    QuietThicknessDisplay(const QuietThicknessDisplay&) = delete;
    QuietThicknessDisplay& operator=(const QuietThicknessDisplay&) = delete;
    ~QuietThicknessDisplay();

  private:
    SuspendedRefresh refresh_;
};

// What an operation changed of the faces the thickness colouring shows.
struct ThicknessPacking {
    // The undo label the tool's operations give unless one says otherwise.
    static constexpr std::uint32_t DefaultDescription = 110013;

    bool facesChanged = false;
    bool resetDisplay = false;
    std::uint32_t descriptionId = DefaultDescription;
    host::GeometryObjectSequence faces;
};

class URAutoThickness final : public URBase {
  public:
    URAutoThickness(SectionEntities created, SectionEntities edited,
                    std::shared_ptr<ThicknessPacking> packing, URCommands commands);

    Zyn::ZynResult_22_3 execute() override;
    Zyn::ZynResult_22_3 undo() override;

    const SectionEntities& createdSections() const { return createdSections_; }
    const URCommands& assignCommands() const { return assignCommands_; }

  private:
    ~URAutoThickness() override;
    void notifyEditedSections() const;
    void bringDisplayInStep(bool redo) const;

    SectionEntities createdSections_;
    SectionEntities editedSections_;
    std::shared_ptr<ThicknessPacking> thicknessPacking_;
    URCommands assignCommands_;
};

}  // namespace drovek::vorla::plugin::modeling
