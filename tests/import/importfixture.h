#pragma once
// What the import tests share: the plate and bracket decks, and a fixture that imports decks
// written to a scratch folder as the import panel does and reads back what the model holds.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/bindings/variantmarshalling.h"
#include "host/api/base/databunch.h"
#include "host/api/base/pluginenv.h"
#include "host/api/base/pluginhelper.h"
#include "host/api/base/servicehelper.h"
#include "host/api/browser/displaynodemanager.h"
#include "host/api/commands/cmdinvoker.h"
#include "host/api/connections/pointmasses.h"
#include "host/api/display/viewportmanager.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/gesture/guiexecutive.h"
#include "host/api/import/importkeys.h"
#include "host/api/keys/assignment.h"
#include "host/api/keys/constraints.h"
#include "host/api/keys/forcemoment.h"
#include "host/api/keys/loads.h"
#include "host/api/keys/parts.h"
#include "host/api/keys/pointmass.h"
#include "host/api/keys/scenarios.h"
#include "host/api/loads/constraints.h"
#include "host/api/loads/gravityload.h"
#include "host/api/loads/loaddefinitions.h"
#include "host/api/loads/loadevents.h"
#include "host/api/logging/loghelper.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/model/propertykeys.h"
#include "host/api/options/defaultoptions.h"
#include "host/api/options/iframeworkaccessinterface.h"
#include "host/api/options/zynioptionmanagerinterface.h"
#include "host/api/panels/pmaccessmanager.h"
#include "host/api/properties/association.h"
#include "host/api/properties/properties.h"
#include "host/api/scenarios/scenario.h"
#include "host/api/solver/importsummary.h"
#include "host/api/units/unitcodes.h"
#include "host/mesh/meshbodyobject.h"
#include "host/mesh/meshentities.h"
#include "host/model/frameworkobject.h"
#include "host/model/modelstore.h"
#include "host/undo/undostack.h"
#include "host/workbench/workbench.h"
#include "plugins/modelingplugin/api/zynibizlogicinterface.h"
#include "plugins/modelingplugin/api/zyniimportbdfbizlogicinterface.h"
#include "tests/support/scratchfolder.h"
#include "tests/support/texts.h"

namespace importtest {

namespace modeling = drovek::vorla::plugin::modeling;
using host::Workbench;
using testsupport::as;
using testsupport::utf8;
using EntityPointer = Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>;

constexpr std::uint32_t PartPerFile = 0;
constexpr std::uint32_t BaseUnits = 1;
constexpr int Cancelled = 30061;
constexpr int RefusedCard = 30098;

// A 100 x 50 plate of two by one quadrilaterals with its section, material, a force and a held edge.
const std::string Plate =
    "$ plate\nSOL 101\nCEND\nSUBCASE 1\n  LOAD = 1\n  SPC = 1\nBEGIN BULK\n"
    "GRID,1,,0.,0.,0.\nGRID,2,,50.,0.,0.\nGRID,3,,100.,0.,0.\n"
    "GRID,4,,0.,50.,0.\nGRID,5,,50.,50.,0.\nGRID,6,,100.,50.,0.\n"
    "CQUAD4,1,1,1,2,5,4\nCQUAD4,2,1,2,3,6,5\nPSHELL,1,1,2.\nMAT1,1,2.1+5,,.3,7.85-9\n"
    "FORCE,1,6,,10.,0.,0.,-1.\nSPC1,1,123456,1,4\nENDDATA\n";

// A block of one hexahedron, its ids apart from the plate's.
const std::string Bracket =
    "GRID,101,,0.,0.,0.\nGRID,102,,10.,0.,0.\nGRID,103,,10.,10.,0.\nGRID,104,,0.,10.,0.\n"
    "GRID,105,,0.,0.,10.\nGRID,106,,10.,0.,10.\nGRID,107,,10.,10.,10.\nGRID,108,,0.,10.,10.\n"
    "CHEXA,101,2,101,102,103,104,105,106,+\n+,107,108\nPSOLID,2,1\nMAT1,1,2.1+5,,.3,7.85-9\n";

class Import : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = testsupport::scratchFolder("import");
        std::filesystem::create_directories(folder_ / "dir");
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::string write(const std::string& name, const std::string& text) {
        const auto path = folder_ / "dir" / name;
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }

    Zyn::ZynSmartPointer<modeling::ZynIImportBDFBizLogicInterface> service() {
        return as<modeling::ZynIBizLogicInterface>(bench_.registry())->getImportBDFBizLogic();
    }

    // The import as the panel runs it: one user action.
    Zyn::ZynResult_22_3 import(const std::string& paths, std::uint32_t option = PartPerFile,
                               std::uint32_t units = BaseUnits) {
        Zyn::ZynResult_22_3 result;
        bench_.act([&] {
            result = service()->importBDFModel(icu::UnicodeString::fromUTF8(paths), option, units, reported_);
        });
        return result;
    }

    // The import after a preview whose card count of `cardName` the user deselected.
    Zyn::ZynResult_22_3 importLeavingOut(const std::string& path, const char16_t* cardName) {
        Zyn::Nalv::ImportBulk::CardCountRecord leftOut;
        leftOut.name = icu::UnicodeString(cardName);
        leftOut.selected = 0;
        Zyn::Nalv::ImportBulk::CardCountRecords selection;
        selection.push_back(leftOut);
        Zyn::ZynResult_22_3 result;
        bench_.act([&] {
            result = service()->importBDFModelWithPreviewData(icu::UnicodeString::fromUTF8(path), selection,
                                                              PartPerFile, BaseUnits, reported_);
        });
        return result;
    }

    // The summary the last import that sent one left in the summary panel; none when none did.
    std::optional<Zyn::Nalv::ImportBulk::ImportSummary> summary() const {
        const auto* model =
            host::IPMAccessManager::instance().findPresentationModel(host::importkey::SummaryModel);
        Zyn::Nalv::ImportBulk::ImportSummary summary;
        if (model == nullptr || !(model->getValue(host::importkey::SummaryData) >>= summary)) {
            return std::nullopt;
        }
        return summary;
    }

    // Imports a deck that a malformed card must refuse: the import answers so and the model stays as
    // it was. Answers the first message the summary holds of that one file (empty when it holds none).
    std::string refusedMessage(const std::string& name, const std::string& deck) {
        const auto before = bench_.fingerprint();
        EXPECT_EQ(import(write(name, deck)).status(), RefusedCard);
        EXPECT_EQ(bench_.fingerprint(), before);
        const auto record = summary();
        if (!record || record->files.size() != 1 || record->files[0].messages.empty()) {
            ADD_FAILURE() << "the summary holds no message of the refused file";
            return {};
        }
        return utf8(record->files[0].messages[0]);
    }

    template <typename Entity>
    std::vector<Zyn::ZynSmartPointer<Entity>> entitiesOf(const char16_t* typeKey) const {
        std::vector<Zyn::ZynSmartPointer<Entity>> found;
        for (const auto& entity :
             host::ServiceHelper::getEntityFactory()->getEntitiesOfType(icu::UnicodeString(typeKey))) {
            Zyn::ZynSmartPointer<Entity> typed;
            typed.narrowFrom(entity.target(), false);
            if (typed) {
                found.push_back(typed);
            }
        }
        return found;
    }

    // A study made as the study panel makes one.
    EntityPointer makeStudy() {
        modeling::DataBunch bundle;
        bundle.setValue(host::propertykey::Name, icu::UnicodeString(u"Study 1"));
        bundle.setValue(host::propertykey::Description, icu::UnicodeString());
        bench_.act([&] {
            ASSERT_TRUE(host::CmdInvoker(host::commandname::CreateStudy, host::plugins::ModelingPlugin)
                            .invoke(bundle)
                            .isOk());
        });
        const auto studies =
            host::ServiceHelper::getEntityFactory()->getEntitiesOfType(host::entitytype::Study);
        return studies.empty() ? EntityPointer() : studies[studies.size() - 1];
    }

    // The scenarios of an entity type that the plate made: its steps and events share the type.
    std::vector<EntityPointer> scenariosOf(const char16_t* typeKey) const {
        auto found = entitiesOf<drovek::vorla::appfw::IEntityInterface>(typeKey);
        std::erase_if(found, [](const EntityPointer& entity) { return utf8(entity->getName()) != "plate"; });
        return found;
    }

    std::vector<host::ModelObject*> parts() const {
        return host::ModelStore::requireLive().ofType(icu::UnicodeString(host::objectclass::Part));
    }

    const host::Mesh& meshOf(host::ModelObject* part) const {
        for (auto* child : host::ModelStore::requireLive().children(part->id())) {
            if (auto* body = dynamic_cast<host::MeshBodyObject*>(child)) {
                return *body->mesh();
            }
        }
        throw std::logic_error("the part has no mesh");
    }

    Workbench bench_;
    std::filesystem::path folder_;
    bool reported_ = true;  // the caller's messages-reported flag, as the import leaves it
};

// The node ids the regions of load or constraint applications stand for, in their order.
inline std::vector<std::int32_t> nodesOfRegions(const Zyn::EOM::IEOMRegionSequence& regions) {
    std::vector<std::int32_t> nodes;
    for (const auto& reference : host::PluginHelper::getReferencedObjectFromAttachmentRegion(regions)) {
        if (const auto item = host::meshItemOf(reference)) {
            nodes.push_back(item->id);
        }
    }
    return nodes;
}

}  // namespace importtest
