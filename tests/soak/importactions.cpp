// Import in the soak: the user imports a small deck (a meshed plate, with loads, a constraint and a
// point mass or without them, with coordinate systems or without, with a static or
// frequency-response scenario, damped by a table or not, or without a scenario; as one part or as
// a part per property under a group), a malformed deck, and a file that is not there, in either
// display pattern. An import that goes through is one undo step; one that is refused leaves the
// model as it was.

#include <string>

#include "tests/soak/deckfile.h"
#include "tests/soak/soak.h"

namespace {

using soak::Context;

constexpr double LargestOffset = 100.0;
constexpr double ScenarioChance = 0.5;
constexpr double AggregateChance = 0.5;
constexpr double LoadsChance = 0.5;
constexpr double ConnectorsChance = 0.5;
constexpr double ResponseChance = 0.5;
constexpr const char* PlateDeckName = "plate.bdf";
constexpr double DampingChance = 0.5;
constexpr double SystemsChance = 0.5;

// A frequency response of the plate: its case, and an enforced motion of grid 6 over frequency,
// delayed and turned by DELAY and DPHASE cards, computed at the frequencies of two FREQ cards; at
// random the case damps it with a damping table of its own.
const std::string ResponseCase =
    "SOL 111\nCEND\nSUBCASE 1\n  SPC = 1\n  DLOAD = 1\n  FREQ = 1\n  METHOD = 1\n";
const std::string DampingCase = "  SDAMPING = 3\n";
const std::string ResponseCards =
    "EIGRL,1,,,10\nTABLED1,5\n,0.,1.,100.,2.,ENDT\nDAREA,2,6,3,1.\nDELAY,7,6,3,.002\nDPHASE,8,6,3,30.\n"
    "RLOAD1,1,2,7,8,5,,DISP\nFREQ,1,10.,20.\nFREQ4,1,,,.2,5\n";
const std::string DampingCards = "TABDMP1,3,CRIT\n,0.,.02,100.,.04,ENDT\n";
// A rectangular system turned about z, a cylindrical one given in it and a spherical one.
const std::string SystemCards =
    "CORD2R,1,,10.,0.,0.,10.,0.,1.,+\n+,11.,1.,0.\nCORD2C,2,1,0.,0.,5.,0.,0.,6.,+\n+,1.,0.,5.\n"
    "CORD2S,3,,0.,0.,2.,1.,0.,2.,+\n+,0.,1.,2.\n";

// A plate of two quadrilaterals at a random place, with its section and material, and at random a
// force, a moment, a held edge, a point mass and gravity, at random connectors of each kind, and at
// random coordinate systems; its scenario a linear-static one or, at random, a frequency response,
// damped at random by a table.
std::string plateDeck(Context& context, bool withScenario) {
    const auto at = [&] { return std::to_string(context.number(-LargestOffset, LargestOffset)); };
    const std::string x = at();
    const std::string y = at();
    const bool response = withScenario && context.chance(ResponseChance);
    const bool damped = response && context.chance(DampingChance);
    std::string deck = !withScenario ? ""
                       : response    ? ResponseCase + (damped ? DampingCase : "") + "BEGIN BULK\n" +
                                        ResponseCards + (damped ? DampingCards : "")
                                  : "SOL 101\nCEND\nSUBCASE 1\n  LOAD = 1\n  SPC = 1\nBEGIN BULK\n";
    deck += "GRID,1,," + x + "," + y +
            ",0.\nGRID,2,,50.,0.,0.\nGRID,3,,100.,0.,0.\n"
            "GRID,4,,0.,50.,0.\nGRID,5,,50.,50.,0.\nGRID,6,,100.,50.,0.\n"
            "CQUAD4,1,1,1,2,5,4\nCQUAD4,2,1,2,3,6,5\nPSHELL,1,1,2.\nMAT1,1,2.1+5,,.3,7.85-9\n";
    if (context.chance(LoadsChance)) {
        deck +=
            "FORCE,1,6,,10.,0.,0.,-1.\nMOMENT,1,3,,2.,1.,0.,0.\nSPC1,1,123456,1,4\nCONM2,7,5,,2.5-3\n"
            "GRAV,1,,9810.,0.,-1.,0.\n";
    }
    if (context.chance(ConnectorsChance)) {
        deck +=
            "GRID,7,,50.,25.,20.\nRBE2,10,7,123456,1,2,3\nRBE3,11,,7,123,1.0,123,4,5,6\n"
            "CELAS2,13,2000.,3,1,7,1\nCBUSH,14,6,6,7\nPBUSH,6,K,10.,20.,30.\n";
    }
    if (context.chance(SystemsChance)) {
        deck += SystemCards;
    }
    return deck + (withScenario ? "ENDDATA\n" : "");
}

soak::Outcome importAPlate(Context& context) {
    return soak::importDeck(
        context, soak::deckFile().write(PlateDeckName, plateDeck(context, context.chance(ScenarioChance))),
        soak::Verdict::Taken);
}

// The plate with a section of its own for its second quadrilateral, imported as a part per
// property: the import gathers its two parts under a group named after the file.
soak::Outcome importAPlateByProperty(Context& context) {
    std::string deck = plateDeck(context, context.chance(ScenarioChance));
    const std::string second = "CQUAD4,2,1,";
    deck.replace(deck.find(second), second.size(), "CQUAD4,2,2,");
    const auto end = deck.find("ENDDATA");
    deck.insert(end == std::string::npos ? deck.size() : end, "PSHELL,2,1,3.\n");
    return soak::importDeck(context, soak::deckFile().write(PlateDeckName, deck), soak::Verdict::Taken,
                            soak::PartPerProperty);
}

// A quadrilateral that names a grid no card defines.
soak::Outcome importAMalformedDeck(Context& context) {
    return soak::importDeck(
        context, soak::deckFile().write(PlateDeckName, plateDeck(context, false) + "CQUAD4,3,1,1,2,5,99\n"),
        soak::Verdict::Refused);
}

soak::Outcome importWhatIsNotThere(Context& context) {
    return soak::importDeck(context, soak::deckFile().missing(), soak::Verdict::Refused);
}

// The user checks the display menu's aggregate pattern or the plain one, which decides how the
// next import shows its materials and sections; the model stays as it is.
soak::Outcome checkADisplayPattern(Context& context) {
    context.bench().checkAggregateDisplayPattern(context.chance(AggregateChance));
    return {false, soak::Verdict::Unchanged};
}

const bool Registered = soak::registerTool({
    .name = "import",
    .command = {},
    .panel = {},
    .actions =
        {
            {"import a plate", false, importAPlate, 2},
            {"import a plate as a part per property", false, importAPlateByProperty},
            {"import a malformed deck", false, importAMalformedDeck},
            {"import what is not there", false, importWhatIsNotThere},
            {"check a display pattern", false, checkADisplayPattern},
        },
    .makes = {"Import bulk data"},
});

}  // namespace
