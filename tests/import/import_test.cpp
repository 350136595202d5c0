// Importing bulk-data decks through the loaded library, as the import panel does: one undo step,
// the id-conflict question, and refused files that leave the model as it was.

#include "tests/import/importfixture.h"

namespace importtest {

TEST_F(Import, TwoFilesMakeTwoMeshedPartsInOneUndoStep) {
    const auto plate = write("plate.bdf", Plate);
    const auto bracket = write("bracket.bdf", Bracket);
    const auto before = bench_.fingerprint();
    const auto steps = host::UndoStack::instance().undoCount();

    EXPECT_EQ(import(plate + ";" + bracket).status(), 0);
    const auto made = parts();
    ASSERT_EQ(made.size(), 2U);
    EXPECT_EQ(utf8(made[0]->name()), "plate");
    EXPECT_EQ(utf8(made[1]->name()), "bracket");
    EXPECT_EQ(meshOf(made[0]).elementCount(), 2U);
    EXPECT_EQ(meshOf(made[1]).nodeCount(), 8U);
    EXPECT_EQ(meshOf(made[1]).shape(0), host::ElementShape::Hex8);
    EXPECT_EQ(host::UndoStack::instance().undoCount(), steps + 1);
    const auto after = bench_.fingerprint();

    ASSERT_TRUE(bench_.undo());
    EXPECT_EQ(bench_.fingerprint(), before);
    // Redo brings the import back as it was, even with its files gone.
    std::filesystem::remove_all(folder_);
    ASSERT_TRUE(bench_.redo());
    EXPECT_EQ(bench_.fingerprint(), after);
}

// The summary lists each file by its path's order, with what it made; it is sent once, when the
// caller asks for it, and clears the caller's flag.
TEST_F(Import, TheSummaryListsTheFilesInTheOrderOfTheirPaths) {
    const auto plate = write("plate.bdf", Plate);
    const auto bracket = write("bracket.bdf", Bracket);
    ASSERT_EQ(import(plate + ";" + bracket).status(), 0);
    EXPECT_FALSE(reported_);
    const auto sent = summary();
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->importOption, PartPerFile);
    ASSERT_EQ(sent->files.size(), 2U);
    EXPECT_EQ(utf8(sent->files[0].filePath), bracket);
    EXPECT_EQ(utf8(sent->files[1].filePath), plate);
    ASSERT_EQ(sent->files[1].shortDetails.size(), 1U);
    EXPECT_EQ(sent->files[1].shortDetails[0].elements, 2);
    EXPECT_GE(sent->elapsedSeconds, 0.0);
    EXPECT_LT(sent->elapsedSeconds, 60.0) << "seconds, not clock ticks";
    EXPECT_GT(sent->startTime, 0);

    // A caller that does not ask gets no summary.
    host::IPMAccessManager::instance()
        .getPresentationModel(host::importkey::SummaryModel)
        ->setValue(host::importkey::SummaryData, {});
    reported_ = false;
    ASSERT_EQ(import(write("other.bdf", Bracket)).status(), 0);
    EXPECT_FALSE(summary());
}

// The plate's FORCE and SPC1 become a load event at the force's node and a constraint event on the
// held nodes, under the load and constraint groups; a colliding deck's load follows its renumbered
// node; a deselected FORCE makes no load.
TEST_F(Import, LoadsAndConstraintsComeFromTheirCards) {
    const auto plate = write("plate.bdf", Plate);
    const auto before = bench_.fingerprint();
    ASSERT_EQ(import(plate).status(), 0);

    const auto loads =
        entitiesOf<Zyn::EOM::IEOMModelLoadEventInterface>(host::entitytype::ModelLoadEventForceMoment);
    ASSERT_EQ(loads.size(), 1U);
    EXPECT_EQ(utf8(loads[0]->getName()), "plate load 1");
    const auto definitions = loads[0]->getLoadDefinitionSet()->getDefinitions();
    ASSERT_EQ(definitions.size(), 1U);
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMForceMomentLoadInterface> force;
    force.narrowFrom(definitions[0].target(), false);
    ASSERT_TRUE(force);
    const auto component = [&](host::LoadComponent c) { return force->getComponent(c).value; };
    EXPECT_EQ(component(host::LoadComponent::ForceZ).value, -10.0);
    EXPECT_EQ(component(host::LoadComponent::ForceZ).unitCode, host::UnitCode::Force);
    EXPECT_EQ(component(host::LoadComponent::ForceX).value, 0.0);
    const auto appliedAt = [](const Zyn::EOM::IEOMLoadEventSequence& applications) {
        Zyn::ZynSmartPointer<Zyn::EOM::IEOMApplyAppRegLoadInterface> apply;
        apply.narrowFrom(applications[0].target(), false);
        return nodesOfRegions(apply->getRegions());
    };
    EXPECT_EQ(appliedAt(loads[0]->getApplications()), (std::vector<std::int32_t>{6}));

    const auto constraints =
        entitiesOf<Zyn::EOM::IEOMModelConstraintEventInterface>(host::entitytype::ModelConstraintEvent);
    ASSERT_EQ(constraints.size(), 1U);
    EXPECT_EQ(utf8(constraints[0]->getName()), "plate constraint 1");
    EXPECT_EQ(constraints[0]->getFixedConstraint()->getDofCode(), 123456);
    const auto applied = constraints[0]->getAppliedConstraints();
    ASSERT_EQ(applied.size(), 1U);
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMApplyAppRegConstraintInterface> held;
    held.narrowFrom(applied[0].target(), false);
    EXPECT_EQ(nodesOfRegions(held->getApplicationRegions()), (std::vector<std::int32_t>{1, 4}));

    const auto browser = bench_.describeBrowser();
    for (const auto* name : {"plate load 1", "plate constraint 1"}) {
        EXPECT_NE(browser.find(name), std::string::npos) << browser;
    }

    // Renumbering moves grid 6 to 12, and the second plate's load with it.
    host::GuiExecutive::instance().scriptAnswer(host::importkey::SyncDialog, Zyn::ZynAny_22_3(1));
    ASSERT_EQ(import(plate).status(), 0);
    const auto both =
        entitiesOf<Zyn::EOM::IEOMModelLoadEventInterface>(host::entitytype::ModelLoadEventForceMoment);
    ASSERT_EQ(both.size(), 2U);
    EXPECT_EQ(appliedAt(both[1]->getApplications()), (std::vector<std::int32_t>{12}));

    ASSERT_TRUE(bench_.undo());
    ASSERT_TRUE(bench_.undo());
    EXPECT_EQ(bench_.fingerprint(), before);

    EXPECT_TRUE(importLeavingOut(plate, u"FORCE").isOk());
    EXPECT_TRUE(entitiesOf<Zyn::EOM::IEOMModelLoadEventInterface>(host::entitytype::ModelLoadEventForceMoment)
                    .empty());
    EXPECT_EQ(entitiesOf<Zyn::EOM::IEOMModelConstraintEventInterface>(host::entitytype::ModelConstraintEvent)
                  .size(),
              1U);
}

// Each GRAV card becomes a gravity load given as an acceleration in the model's units, its direction
// turned into the basic system, listed in the gravity group and applied to the whole model; one
// without a direction makes none, nor does a deselected count. Undo takes them away.
TEST_F(Import, GravityComesFromItsCardsInTheModelsUnits) {
    constexpr std::uint32_t MetresKilogramsSeconds = 2;
    constexpr std::int32_t MinusZ = 5;
    constexpr std::int32_t FreeVector = 6;
    constexpr std::int32_t GivenAsAcceleration = 1;
    // The second card's system is the basic one turned a quarter about z: its x is the basic y.
    auto deck = Plate;
    deck.insert(deck.find("ENDDATA"),
                "GRAV,2,,9.81,0.,0.,-1.\nCORD2R,5,,0.,0.,0.,0.,0.,1.,+\n+,0.,1.,0.\n"
                "GRAV,3,5,2.,3.,0.,4.\nGRAV,4,,9.81,0.,0.,0.\n");
    const auto path = write("plate.bdf", deck);
    const auto before = bench_.fingerprint();
    ASSERT_EQ(import(path, PartPerFile, MetresKilogramsSeconds).status(), 0);

    const auto loads = entitiesOf<modeling::IGravityEntityInterface>(host::entitytype::GravityLoad);
    ASSERT_EQ(loads.size(), 2U);
    EXPECT_EQ(utf8(loads[0]->getName()), "plate gravity 2");
    EXPECT_NEAR(loads[0]->getMagnitude().value, 9810.0, 1e-9);
    EXPECT_EQ(loads[0]->getMagnitude().unitCode, host::UnitCode::Acceleration);
    EXPECT_EQ(loads[0]->getUnitMode(), GivenAsAcceleration);
    EXPECT_EQ(loads[0]->getDirectionIndex(), MinusZ);
    EXPECT_EQ(utf8(loads[1]->getName()), "plate gravity 3");
    EXPECT_NEAR(loads[1]->getMagnitude().value, 10'000.0, 1e-9);
    EXPECT_EQ(loads[1]->getDirectionIndex(), FreeVector);
    const auto direction = loads[1]->getDirection();
    EXPECT_NEAR(direction.x, 0.0, 1e-12);
    EXPECT_NEAR(direction.y, 0.6, 1e-12);
    EXPECT_NEAR(direction.z, 0.8, 1e-12);

    const auto group = host::DisplayNodeManager::instance().queryGravityLoadGroup();
    ASSERT_TRUE(group);
    std::vector<std::string> applied;
    for (const auto& load : loads) {
        ASSERT_TRUE(load->getGroup());
        EXPECT_EQ(load->getGroup()->getEntityReference(), group->getEntityReference());
        EXPECT_NE(bench_.describeBrowser().find(utf8(load->getName())), std::string::npos);
    }
    for (const auto& apply :
         entitiesOf<modeling::IApplyModelLoadEntityInterface>(host::entitytype::ApplyModelLoad)) {
        applied.push_back(utf8(apply->getLoad()->getName()));
    }
    EXPECT_EQ(applied, (std::vector<std::string>{"plate gravity 2", "plate gravity 3"}));

    ASSERT_TRUE(bench_.undo());
    EXPECT_EQ(bench_.fingerprint(), before);

    EXPECT_TRUE(importLeavingOut(path, u"GRAV").isOk());
    EXPECT_TRUE(entitiesOf<modeling::IGravityEntityInterface>(host::entitytype::GravityLoad).empty());
}

// A CONM2 becomes a point mass on its grid's node, with the card's mass and inertia, in the
// point-mass container of the plate's instance, visible in the view, drawn shaded and half
// see-through; undo takes both away.
TEST_F(Import, APointMassComesFromItsCard) {
    auto deck = Plate;
    deck.insert(deck.find("ENDDATA"), "CONM2,7,5,,2.5-3,,,,,+\n+,1.,,2.,,,3.\n");
    const auto before = bench_.fingerprint();
    ASSERT_EQ(import(write("plate.bdf", deck)).status(), 0);

    const auto masses = entitiesOf<modeling::IPointMassEntityInterface>(host::entitytype::PointMass);
    ASSERT_EQ(masses.size(), 1U);
    const auto values = masses[0]->getCommonData();
    EXPECT_EQ(utf8(values.name), "plate mass 7");
    EXPECT_EQ(values.inertia.mass.value.value, 2.5e-3);
    EXPECT_EQ(values.inertia.mass.value.unitCode, host::UnitCode::Mass);
    EXPECT_EQ(values.inertia.lxx.value.value, 1.0);
    EXPECT_EQ(values.inertia.lyy.value.value, 2.0);
    EXPECT_EQ(values.inertia.lzz.value.value, 3.0);
    EXPECT_EQ(values.inertia.lxy.value.value, 0.0);
    std::vector<std::int32_t> standsOn;
    for (const auto& reference :
         host::PluginHelper::getReferencedObjectFromAttachmentRegion(masses[0]->getEndPointRegion())) {
        standsOn.push_back(host::meshItemOf(reference)->id);
    }
    EXPECT_EQ(standsOn, (std::vector<std::int32_t>{5}));
    ASSERT_TRUE(masses[0]->getOwner());
    EXPECT_EQ(utf8(masses[0]->getOwner()->getName()), "plate");
    EXPECT_EQ(
        entitiesOf<modeling::IPointMassContainerEntityInterface>(host::entitytype::PointMassContainer).size(),
        1U);
    const auto viewport = as<host::IGetManagersInterface>(host::ServiceHelper::getShellEntities())
                              ->getViewportManager()
                              ->getViewport(host::viewport::Test);
    Zyn::ZynAny_22_3 shown;
    Zyn::ZynAny_22_3 mode;
    Zyn::ZynAny_22_3 seeThrough;
    const auto mass = masses[0]->getEntityReference();
    ASSERT_TRUE(viewport->getAttribute(host::viewport::Visibility, mass, shown).isOk());
    ASSERT_TRUE(viewport->getAttribute(host::viewport::RenderMode, mass, mode).isOk());
    ASSERT_TRUE(viewport->getAttribute(host::viewport::Transparency, mass, seeThrough).isOk());
    bool visible = false;
    std::int32_t renderMode = 0;
    double transparency = 0.0;
    EXPECT_TRUE((shown >>= visible) && visible);
    EXPECT_TRUE((mode >>= renderMode) && renderMode == 5);
    EXPECT_TRUE((seeThrough >>= transparency) && transparency == 0.5);
    EXPECT_NE(bench_.describeBrowser().find("plate mass 7"), std::string::npos) << bench_.describeBrowser();

    ASSERT_TRUE(bench_.undo());
    EXPECT_EQ(bench_.fingerprint(), before);
    EXPECT_TRUE(entitiesOf<modeling::IPointMassEntityInterface>(host::entitytype::PointMass).empty());
}

// The plate's solution statement makes a linear-static scenario under the study, its verbatim lines
// the scenario's direct text input, which the summary lists section by section; its event switches
// on the load, gravity and constraint sets the case control selects. Undo takes the scenario away
// with the rest.
TEST_F(Import, TheSolutionStatementMakesItsScenarioUnderTheStudy) {
    const auto study = makeStudy();
    auto deck = Plate;
    deck.insert(0, "FERLISK BUFFSIZE=8193\n");
    // Gravity in the selected load set, and a second load set, which the case control does not select.
    deck.insert(deck.find("ENDDATA"),
                "PARAM,POST,-1\nPARAM,G,.02\nFORCE,2,5,,1.,1.,0.,0.\n"
                "GRAV,1,,9810.,0.,0.,-1.\nGRAV,2,,9810.,0.,-1.,0.\n");
    const auto plate = write("plate.bdf", deck);
    const auto before = bench_.fingerprint();

    ASSERT_EQ(import(plate).status(), 0);
    const auto scenarios = scenariosOf(host::entitytype::StaticScenario);
    ASSERT_EQ(scenarios.size(), 1U);
    ASSERT_TRUE(scenarios[0]->getParent());
    EXPECT_EQ(scenarios[0]->getParent()->getEntityReference(), study->getEntityReference());
    const auto browser = bench_.describeBrowser();
    EXPECT_LT(browser.find("Study 1"), browser.find("plate", browser.find("Study 1"))) << browser;
    // Its event switches on the load and the constraint of the sets the case control selects.
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMScenarioInterface> scenario;
    scenario.narrowFrom(scenarios[0].target(), false);
    ASSERT_TRUE(scenario);
    const auto events = scenario->getSteps()[0]->getEvents();
    ASSERT_EQ(events.size(), 1U);
    Zyn::EOM::IEOMObjectSequence loadEvents;
    Zyn::EOM::IEOMObjectSequence loads;
    events[0]->getLoadActivations(loadEvents, loads);
    ASSERT_EQ(loadEvents.size(), 2U);
    EXPECT_EQ(utf8(loadEvents[0]->getName()), "plate load 1");
    EXPECT_EQ(utf8(loadEvents[1]->getName()), "plate gravity 1");
    const auto held = events[0]->getBoundaryEvents();
    ASSERT_EQ(held.size(), 1U);
    EXPECT_EQ(utf8(held[0]->getName()), "plate constraint 1");
    const auto sent = summary();
    ASSERT_TRUE(sent);
    std::vector<std::string> texts;
    for (const auto& text : sent->directTextInput) {
        texts.push_back(utf8(text));
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"FERLISK BUFFSIZE=8193", "", "SOL 101",
                                               "SUBCASE 1\r\n  LOAD = 1\r\n  SPC = 1", "PARAM,POST,-1"}));

    const auto after = bench_.fingerprint();

    ASSERT_TRUE(bench_.undo());
    EXPECT_EQ(bench_.fingerprint(), before);
    EXPECT_TRUE(scenariosOf(host::entitytype::StaticScenario).empty());
    std::filesystem::remove_all(folder_);
    ASSERT_TRUE(bench_.redo());
    EXPECT_EQ(bench_.fingerprint(), after);
    EXPECT_EQ(scenariosOf(host::entitytype::StaticScenario).size(), 1U);
}

// Each solution makes the scenario of its kind; a deck that names none makes no scenario and leaves
// the summary without direct text input. Without a study the scenario is made under nothing.
TEST_F(Import, EachSolutionMakesTheScenarioOfItsKind) {
    struct Case {
        std::string solution;
        const char16_t* entityType;  // none for no scenario
        bool withStudy;
    };
    const std::vector<Case> cases = {
        {"SOL 103", host::entitytype::ModesScenario, true},
        {"SOL SEBUCKL", host::entitytype::BucklingScenarios, true},
        {"SOL 111", host::entitytype::SeqDynamicScenario, true},
        {"SOL 101", host::entitytype::StaticScenario, false},
        {"SOL 999", nullptr, true},
    };
    for (const auto& [solution, entityType, withStudy] : cases) {
        const auto study = withStudy ? makeStudy() : EntityPointer();
        auto deck = Plate;
        deck.replace(deck.find("SOL 101"), std::string("SOL 101").size(), solution);
        reported_ = true;
        ASSERT_EQ(import(write("plate.bdf", deck)).status(), 0) << solution;
        for (const auto* type : {host::entitytype::ModesScenario, host::entitytype::BucklingScenarios,
                                 host::entitytype::SeqDynamicScenario, host::entitytype::StaticScenario}) {
            const auto made = scenariosOf(type);
            ASSERT_EQ(made.size(), type == entityType ? 1U : 0U) << solution;
            if (!made.empty()) {
                EXPECT_EQ(bool(made[0]->getParent()), withStudy) << solution;
            }
        }
        const auto sent = summary();
        ASSERT_TRUE(sent);
        EXPECT_EQ(sent->directTextInput.size(), entityType == nullptr ? 0U : 5U) << solution;
        ASSERT_TRUE(bench_.undo());
        if (study) {
            ASSERT_TRUE(bench_.undo());
        }
    }
}

TEST_F(Import, CollidingIdsAskOnceAndACancelMakesNothing) {
    const auto plate = write("plate.bdf", Plate);
    ASSERT_EQ(import(plate).status(), 0);
    const auto before = bench_.fingerprint();
    const auto steps = host::UndoStack::instance().undoCount();

    host::GuiExecutive::instance().scriptAnswer(host::importkey::SyncDialog, Zyn::ZynAny_22_3(0));
    EXPECT_EQ(import(plate).status(), Cancelled);
    EXPECT_EQ(bench_.fingerprint(), before);
    EXPECT_EQ(host::UndoStack::instance().undoCount(), steps);
    EXPECT_EQ(service()->getIDConflictOption(), 2U);

    // Renumbering gives the colliding ids new numbers above both the model's and the deck's.
    host::GuiExecutive::instance().scriptAnswer(host::importkey::SyncDialog, Zyn::ZynAny_22_3(1));
    ASSERT_EQ(import(plate).status(), 0);
    EXPECT_EQ(service()->getIDConflictOption(), 1U);
    const auto made = parts();
    ASSERT_EQ(made.size(), 2U);
    EXPECT_EQ(meshOf(made[1]).nodeId(0), 7);
    EXPECT_EQ(meshOf(made[1]).elementId(0), 3);
}

// A headless host shows no dialog: the import takes the choice the service holds.
TEST_F(Import, AHeadlessHostAsksNothingAndTakesTheHeldChoice) {
    const auto plate = write("plate.bdf", Plate);
    ASSERT_EQ(import(plate).status(), 0);
    host::PluginEnv::setHeadlessMode(true);
    EXPECT_EQ(service()->setIDConflictOption(1), 1U);
    const auto asked = host::GuiExecutive::instance().notificationsNamed(host::importkey::SyncDialog).size();
    // Grid 6 collides with the plate's and takes the next id above both; grid 100 keeps its own.
    const auto rod = write("rod.bdf", "GRID,6,,0.,0.,0.\nGRID,100,,1.,0.,0.\nCROD,50,1,6,100\nPROD,1,1\n");
    ASSERT_EQ(import(rod).status(), 0);
    EXPECT_EQ(host::GuiExecutive::instance().notificationsNamed(host::importkey::SyncDialog).size(), asked);
    const auto made = parts();
    ASSERT_EQ(made.size(), 2U);
    EXPECT_EQ(meshOf(made[1]).nodeId(0), 101);
    EXPECT_EQ(meshOf(made[1]).nodeId(1), 100);
    EXPECT_EQ(meshOf(made[1]).elementId(0), 50);
}

TEST_F(Import, APreviewTellsWhatAFileHoldsAndMakesNothing) {
    const auto plate = write("plate.bdf", Plate);
    const auto before = bench_.fingerprint();
    Zyn::ZynAny_22_3 preview;
    bench_.act([&] {
        EXPECT_TRUE(service()->previewBDFModel(icu::UnicodeString::fromUTF8(plate), preview).isOk());
    });
    EXPECT_EQ(bench_.fingerprint(), before);
    const modeling::DataBunch bundle(preview);
    for (const auto* key : {host::importkey::FilePath, host::importkey::CardCount, host::importkey::CardError,
                            host::importkey::OtherError, host::importkey::SplitInfo, host::importkey::Extents,
                            host::importkey::Properties, host::importkey::Loads}) {
        EXPECT_TRUE(bundle.hasData(key)) << key;
    }
    Zyn::ZynSequence<double> extents;
    ASSERT_TRUE(bundle.getValue(host::importkey::Extents, extents));
    EXPECT_EQ(std::vector<double>(extents.begin(), extents.end()),
              (std::vector<double>{0, 0, 0, 100, 50, 0}));
    Zyn::ZynSequence<double> loads;
    ASSERT_TRUE(bundle.getValue(host::importkey::Loads, loads));
    // 10 N down at (100, 50, 0): its moment about the origin is (-500, 1000, 0).
    EXPECT_EQ(std::vector<double>(loads.begin(), loads.end()),
              (std::vector<double>{0, 0, -10, -500, 1000, 0}));
    Zyn::Nalv::ImportBulk::CardCountRecords counts;
    ASSERT_TRUE(bundle.getValue(host::importkey::CardCount, counts));
    EXPECT_EQ(counts.size(), 6U) << "GRID, CQUAD4, PSHELL, MAT1, FORCE and SPC1";
}

TEST_F(Import, APartPerPropertySplitsTheFile) {
    auto deck = Plate;
    deck.replace(deck.find("CQUAD4,2,1,"), std::string("CQUAD4,2,1,").size(), "CQUAD4,2,2,");
    deck.insert(deck.find("ENDDATA"), "PSHELL,2,1,3.\n");
    constexpr std::uint32_t PartPerProperty = 4;
    ASSERT_EQ(import(write("plate.bdf", deck), PartPerProperty).status(), 0);
    const auto made = parts();
    ASSERT_EQ(made.size(), 2U);
    EXPECT_EQ(utf8(made[0]->name()), "plate property 1");
    EXPECT_EQ(utf8(made[1]->name()), "plate property 2");
    EXPECT_EQ(meshOf(made[0]).elementId(0), 1);
    EXPECT_EQ(meshOf(made[1]).elementId(0), 2);
    // Each part takes the grids its elements use.
    EXPECT_EQ(meshOf(made[1]).nodeCount(), 4U);
}

// The plate's MAT1 and PSHELL become a material and a shell section of the model, in the model's
// units, each under its group in the browser; undo takes them away with the part.
TEST_F(Import, MaterialsAndSectionsComeFromTheirCardsInTheModelsUnits) {
    using modeling::MaterialFamily;
    constexpr std::uint32_t MetresKilogramsSeconds = 2;
    struct Case {
        std::uint32_t units;
        std::string material;  // the MAT1 card in those units
        double thickness;      // the PSHELL thickness in those units
    };
    // Steel of 2 mm in both: 210 GPa, 7850 kg/m3.
    const std::vector<Case> cases = {
        {BaseUnits, "MAT1,1,2.1+5,,.3,7.85-9,,,.02\n", 2.0},
        {MetresKilogramsSeconds, "MAT1,1,2.1+11,,.3,7850.,,,.02\n", 0.002},
        // A blank modulus comes from the shear modulus: E = 2 G (1 + nu).
        {BaseUnits, "MAT1,1,,80769.2307692,.3,7.85-9,,,.02\n", 2.0},
    };
    for (const auto& [units, material, thickness] : cases) {
        auto deck = Plate;
        deck.replace(deck.find("PSHELL"), deck.find("FORCE") - deck.find("PSHELL"),
                     "PSHELL,1,1," + std::to_string(thickness) + "\n" + material);
        const auto browserBefore = bench_.describeBrowser();
        ASSERT_EQ(import(write("plate.bdf", deck), PartPerFile, units).status(), 0) << material;

        const auto materials =
            entitiesOf<modeling::ILineIsoMaterialEntityInterface>(host::entitytype::LineIsoMaterial);
        ASSERT_EQ(materials.size(), 1U) << material;
        EXPECT_EQ(utf8(materials[0]->getDisplayName()), "plate material 1");
        const auto value = [&](MaterialFamily family) { return materials[0]->getValue(family, 0, 0); };
        EXPECT_NEAR(value(MaterialFamily::Elasticity).value, 2.1e5, 1e-3) << material;
        EXPECT_EQ(value(MaterialFamily::Elasticity).unitCode, host::UnitCode::Stress);
        EXPECT_NEAR(value(MaterialFamily::Poisson).value, 0.3, 1e-9);
        EXPECT_NEAR(value(MaterialFamily::Density).value, 7.85e-9, 1e-15) << material;
        EXPECT_EQ(value(MaterialFamily::Density).unitCode, host::UnitCode::Density);
        EXPECT_NEAR(value(MaterialFamily::Damping).value, 0.02, 1e-12);

        const auto sections = entitiesOf<modeling::IShellSectionPropertyEntityInterface>(
            host::entitytype::ShellSectionProperty);
        ASSERT_EQ(sections.size(), 1U);
        EXPECT_EQ(utf8(sections[0]->getDisplayName()), "plate section 1");
        EXPECT_NEAR(sections[0]->getThickness().value, 2.0, 1e-9) << material;
        EXPECT_FALSE(sections[0]->isAssignBlocked());

        // Each under its group.
        const auto browser = bench_.describeBrowser();
        for (const auto& [group, name] :
             {std::pair{"Materials", "plate material 1"}, std::pair{"Shell Sections", "plate section 1"}}) {
            const auto at = browser.find(name);
            ASSERT_NE(at, std::string::npos) << browser;
            EXPECT_LT(browser.find(group), at) << browser;
        }

        ASSERT_TRUE(bench_.undo());
        EXPECT_TRUE(
            entitiesOf<modeling::ILineIsoMaterialEntityInterface>(host::entitytype::LineIsoMaterial).empty());
        EXPECT_EQ(bench_.describeBrowser(), browserBefore);
    }
}

// Each imported material takes the next colour of the materials' palette, as its colour and its
// original one; undo and redo keep them.
TEST_F(Import, ImportedMaterialsTakeTheNextColoursOfTheirPalette) {
    auto deck = Plate;
    deck.insert(deck.find("ENDDATA"), "MAT1,2,7.+4,,.33,2.7-9\n");
    ASSERT_EQ(import(write("plate.bdf", deck)).status(), 0);
    const auto colorsOf = [&] {
        std::vector<std::pair<std::uint32_t, std::uint32_t>> colors;
        for (const auto& material :
             entitiesOf<drovek::vorla::appfw::IEntityInterface>(host::entitytype::LineIsoMaterial)) {
            Zyn::ZynAny_22_3 color;
            Zyn::ZynAny_22_3 original;
            std::pair<std::uint32_t, std::uint32_t> pair;
            EXPECT_TRUE(material->getProperty(host::propertykey::Color, color).isOk());
            EXPECT_TRUE(material->getProperty(host::propertykey::OriginalColor, original).isOk());
            EXPECT_TRUE((color >>= pair.first) && (original >>= pair.second));
            colors.push_back(pair);
        }
        return colors;
    };
    const auto colors = colorsOf();
    ASSERT_EQ(colors.size(), 2U);
    EXPECT_NE(colors[0].first, 0U);
    EXPECT_EQ(colors[0].first, colors[0].second);
    EXPECT_EQ(colors[1].first, colors[1].second);
    EXPECT_NE(colors[0].first, colors[1].first);

    ASSERT_TRUE(bench_.undo());
    ASSERT_TRUE(bench_.redo());
    EXPECT_EQ(colorsOf(), colors);
}

// The elements that name a PSHELL get its section and the material it names; a PSOLID's elements
// get its material; a material nothing names stays unassigned.
TEST_F(Import, ElementsGetTheSectionAndMaterialTheirPropertyCardsName) {
    auto bracket = Bracket;
    bracket.replace(bracket.find("PSOLID,2,1"), std::string("PSOLID,2,1").size(), "PSOLID,2,2");
    bracket += "MAT1,2,7.+4,,.33,2.7-9\n";
    ASSERT_EQ(import(write("plate.bdf", Plate) + ";" + write("bracket.bdf", bracket)).status(), 0);

    std::map<std::string, std::size_t> targets;  // property name -> elements it is assigned to
    for (auto* object :
         host::ModelStore::requireLive().ofType(icu::UnicodeString(host::objectclass::Association))) {
        const auto association = host::pointerTo<Zyn::EOM::IEOMAssociationInterface>(object);
        const auto property = association->getProperty();
        ASSERT_TRUE(property);
        const auto entity = host::ServiceHelper::getEntityFactory()->getEntityForObject(property);
        targets[utf8(entity->getName())] += association->getTargets().size();
    }
    EXPECT_EQ(targets, (std::map<std::string, std::size_t>{
                           {"plate section 1", 2}, {"plate material 1", 2}, {"bracket material 2", 1}}));
    for (const auto& material :
         entitiesOf<modeling::IAssignableInterface>(host::entitytype::LineIsoMaterial)) {
        Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface> entity;
        entity.narrowFrom(material.target(), false);
        EXPECT_EQ(material->isAssigned(), utf8(entity->getName()) != "bracket material 1");
    }
}

// A card count the preview deselected leaves its materials or sections out.
TEST_F(Import, ADeselectedMaterialCountMakesNoMaterial) {
    const auto plate = write("plate.bdf", Plate);
    ASSERT_EQ(importLeavingOut(plate, u"MAT1").status(), 0);
    EXPECT_TRUE(
        entitiesOf<modeling::ILineIsoMaterialEntityInterface>(host::entitytype::LineIsoMaterial).empty());
    EXPECT_EQ(
        entitiesOf<modeling::IShellSectionPropertyEntityInterface>(host::entitytype::ShellSectionProperty)
            .size(),
        1U);
}

// An import that makes as many objects as the threshold asks whether to keep them; a cancel puts
// the model back and fails without a message id. An unread threshold bounds nothing.
TEST_F(Import, ManyObjectsAskBeforeTheyAreKept) {
    auto deck = Plate;
    deck.replace(deck.find("CQUAD4,2,1,"), std::string("CQUAD4,2,1,").size(), "CQUAD4,2,2,");
    deck.insert(deck.find("ENDDATA"), "PSHELL,2,1,3.\n");
    const auto plate = write("plate.bdf", deck);
    constexpr std::uint32_t PartPerProperty = 4;
    Zyn::ZynSmartPointer<drovek::vorla::appfw::IFrameworkAccessInterface> access;
    access.narrowFrom(host::ServiceHelper::getFrameworkAccess().target(), false);
    const auto options = access->getOptionManager();
    const auto popUps = [] {
        return host::MessageArea::instance()->messagesOf(host::MessageKind::PopUp).size();
    };

    options->setInt64Value(host::options::ImportThresholdNumber, 2);
    const auto before = bench_.fingerprint();
    const auto result = import(plate, PartPerProperty);
    EXPECT_EQ(result.status(), 0x7FFFFFFF);
    EXPECT_FALSE(result.hasData());
    EXPECT_EQ(popUps(), 1U);
    EXPECT_EQ(bench_.fingerprint(), before);

    host::MessageArea::instance()->scriptAnswer(host::DialogAnswer::First);
    ASSERT_EQ(import(plate, PartPerProperty).status(), 0);
    EXPECT_EQ(parts().size(), 2U);

    options->setInt64Value(host::options::ImportThresholdNumber, 3);
    ASSERT_EQ(import(plate, PartPerProperty).status(), 0);
    options->removeOption(host::options::ImportThresholdNumber);
    ASSERT_EQ(import(plate, PartPerProperty).status(), 0);
    EXPECT_EQ(popUps(), 2U);
}

TEST_F(Import, KeepsTheConflictOptionInItsRange) {
    EXPECT_EQ(service()->setIDConflictOption(3), 2U);
    EXPECT_EQ(service()->setIDConflictOption(0), 0U);
    EXPECT_EQ(service()->getIDConflictOption(), 0U);
}

TEST_F(Import, RefusesMalformedFilesAfterAGoodOneAndPutsTheModelBack) {
    const auto good = write("good.bdf", Bracket);
    std::string program(4096, '\0');
    for (std::size_t i = 0; i < program.size(); ++i) {
        program[i] = static_cast<char>(i * 7 % 256);
    }
    const std::string grids = "GRID,1,,0.,0.,0.\nGRID,2,,1.,0.,0.\nGRID,3,,1.,1.,0.\nGRID,4,,0.,1.,0.\n";
    const std::vector<std::pair<std::string, std::string>> decks = {
        {"junk.bdf", program},
        {"short.bdf", grids + "CQUAD4  7       1       1       2       3                               +C\n"},
        {"number.bdf", grids + "GRID,5,,1.0.0,0.,0.\n"},
        {"missing.bdf", grids + "CQUAD4,7,1,1,2,3,99\n"},
    };
    for (const auto& [name, deck] : decks) {
        const auto bad = write(name, deck);
        const auto before = bench_.fingerprint();
        const auto steps = host::UndoStack::instance().undoCount();
        host::LogHelper::instance().clear();
        auto paths = good;
        paths.append(";").append(bad);
        const auto result = import(paths);
        EXPECT_FALSE(result.isOk()) << name;
        if (name != "junk.bdf") {
            EXPECT_EQ(result.status(), RefusedCard) << name;
        }
        EXPECT_EQ(bench_.fingerprint(), before) << name;
        EXPECT_EQ(host::UndoStack::instance().undoCount(), steps) << name;
        const auto logged = host::LogHelper::instance().entriesAt(static_cast<int>(host::LogLevel::Error));
        ASSERT_FALSE(logged.empty()) << name;
        EXPECT_NE(logged.back().text.find(paths), std::string::npos) << logged.back().text;
        // The summary holds the refused file's messages, each with its file and line, under the
        // file's path and its failed outcome.
        const auto sent = summary();
        ASSERT_TRUE(sent) << name;
        const auto refused = std::find_if(sent->files.begin(), sent->files.end(), [&](const auto& file) {
            return !file.messages.empty() &&
                   utf8(file.messages[0]).find(name + ", line ") != std::string::npos;
        });
        ASSERT_NE(refused, sent->files.end()) << name;
        EXPECT_EQ(utf8(refused->filePath), bad) << name;
        EXPECT_FALSE(refused->outcome.isOk()) << name;
        EXPECT_FALSE(reported_);
        reported_ = true;
    }
}

TEST_F(Import, SkipsCardsItDoesNotKnowAndSaysSo) {
    auto deck = Plate;
    deck.insert(deck.find("ENDDATA"), "CQUAD9,1,2\nCQUAD9,2,2\nCQUAD9,3,2\n");
    const auto plate = write("plate.bdf", deck);
    ASSERT_EQ(import(plate).status(), 0);
    EXPECT_EQ(parts().size(), 1U);
    const auto& shown = bench_.messages();
    const auto skipped = std::find_if(shown.begin(), shown.end(), [](const host::ShownMessage& message) {
        return utf8(message.text) == "plate.bdf: 3 CQUAD9 cards skipped";
    });
    ASSERT_NE(skipped, shown.end()) << bench_.describeMessages();
    EXPECT_EQ(skipped->severity, host::Severity::Warning);
}

// A 100 x 100 plate of 30 x 30 quadrilaterals as the mesher writes it in each field format.
TEST_F(Import, ReadsThePlateTheMesherWritesInEachFormat) {
    const auto geometry =
        write("plate.geo",
              "Point(1)={0,0,0}; Point(2)={100,0,0}; Point(3)={100,100,0}; Point(4)={0,100,0};\n"
              "Line(1)={1,2}; Line(2)={2,3}; Line(3)={3,4}; Line(4)={4,1};\n"
              "Curve Loop(1)={1,2,3,4}; Plane Surface(1)={1};\n"
              "Transfinite Curve{1,2,3,4}=31; Transfinite Surface{1}; Recombine Surface{1};\n"
              "Physical Surface(1)={1};\n");
    for (const int format : {0, 1, 2}) {
        const auto deck = (folder_ / "dir" / ("plate" + std::to_string(format) + ".bdf")).string();
        auto command = "gmsh -2 -v 0 -string \"Mesh.BdfFieldFormat=" + std::to_string(format) + ";\" ";
        command.append(geometry).append(" -o ").append(deck);
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        host::GuiExecutive::instance().scriptAnswer(host::importkey::SyncDialog, Zyn::ZynAny_22_3(2));
        ASSERT_EQ(import(deck).status(), 0) << format;
        const auto& mesh = meshOf(parts().back());
        EXPECT_EQ(mesh.nodeCount(), 961U) << format;
        EXPECT_EQ(mesh.elementCount(), 900U) << format;
    }
}

}  // namespace importtest
