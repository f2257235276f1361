/*
 * Defines each state struct instance and the STATESTRUCTS table. Each row gives an instance's
 * name, address and size, plus a function that resets it in place and one that builds a fresh
 * default copy in given memory. Entry builds every row, and its static_assert rejects a
 * non-trivially-copyable type at compile time.
 */
#include "app/statestructs.h"
#include "data/variables.h"
#include "liquefaction/liquefactionstate.h"
#include "multiplot/multiplotdrawn.h"
#include "multiplot/multiplotshownrange.h"
#include "pile/pilestate.h"
#include "plotdata/plotdatastate.h"
#include "plots/shownnumbers.h"
#include "wickdrain/wickdrainresults.h"

#include <memory>
#include <new>
#include <type_traits>

// Constant initialisation: the program starts with every default in place, and the all-zero
// structs stay in untouched zero pages.
constinit RecordStore RECORDSTORE{};
constinit RecordSettingState RECORDSETTINGSTATE{};
constinit WorkingSet WORKINGSET{};
constinit EngineResults ENGINERESULTS{};
constinit PlotSelections PLOTSELECTIONS{};
constinit LiquefactionSettings LIQUEFACTIONSETTINGS{};
constinit PileInputs PILEINPUTS{};
constinit PileResults PILERESULTS{};
constinit MultiPlotStyles MULTIPLOTSTYLES{};
constinit WickDrainResults WICKDRAINRESULTS{};
constinit FrameState FRAMESTATE{};
constinit ImportBuffers IMPORTBUFFERS{};
constinit ImportChoices IMPORTCHOICES{};
constinit PlotDataState PLOTDATASTATE{};
constinit PileState PILESTATE{};
constinit LiquefactionState LIQUEFACTIONSTATE{};
constinit MultiPlotShownRange MULTIPLOTSHOWNRANGE{};
constinit MultiPlotDrawn MULTIPLOTDRAWN{};
constinit ShownNumbers SHOWNNUMBERS{};

namespace {

// In place, never through a temporary: the record store alone is 32 MB.
template <auto &S> void Reset() {
    // For a trivially copyable type, destroy_at does nothing, and construct_at value-initialises
    // the object, so the reset reapplies the default member initialisers.
    std::destroy_at(&S);
    std::construct_at(&S);
}

// Builds a separate default object at where and leaves S itself untouched.
template <auto &S> void Construct(void *where) {
    ::new (where) std::remove_reference_t<decltype(S)>();
}

// Tests compare their bytes, so every member must be plain data.
template <auto &S> constexpr StateStruct Entry(const char *name) {
    static_assert(std::is_trivially_copyable_v<std::remove_reference_t<decltype(S)>>);
    // Each struct gets its own Reset and Construct instantiation, so a row's pointers act only on
    // that row's instance.
    return {name, &S, sizeof S, Reset<S>, Construct<S>};
}

// A struct defined above without a row here is skipped by anything that walks STATESTRUCTS.
constexpr StateStruct structs[] = {
    Entry<RECORDSTORE>("RECORDSTORE"),
    Entry<RECORDSETTINGSTATE>("RECORDSETTINGSTATE"),
    Entry<WORKINGSET>("WORKINGSET"),
    Entry<ENGINERESULTS>("ENGINERESULTS"),
    Entry<PLOTSELECTIONS>("PLOTSELECTIONS"),
    Entry<LIQUEFACTIONSETTINGS>("LIQUEFACTIONSETTINGS"),
    Entry<PILEINPUTS>("PILEINPUTS"),
    Entry<PILERESULTS>("PILERESULTS"),
    Entry<MULTIPLOTSTYLES>("MULTIPLOTSTYLES"),
    Entry<WICKDRAINRESULTS>("WICKDRAINRESULTS"),
    Entry<FRAMESTATE>("FRAMESTATE"),
    Entry<IMPORTBUFFERS>("IMPORTBUFFERS"),
    Entry<IMPORTCHOICES>("IMPORTCHOICES"),
    Entry<PLOTDATASTATE>("PLOTDATASTATE"),
    Entry<PILESTATE>("PILESTATE"),
    Entry<LIQUEFACTIONSTATE>("LIQUEFACTIONSTATE"),
    Entry<MULTIPLOTSHOWNRANGE>("MULTIPLOTSHOWNRANGE"),
    Entry<MULTIPLOTDRAWN>("MULTIPLOTDRAWN"),
    Entry<SHOWNNUMBERS>("SHOWNNUMBERS"),
};

} // namespace

// The span views a static array, and constinit fixes it before any dynamic initialiser runs, so it
// is usable from startup on.
constinit const std::span<const StateStruct> STATESTRUCTS = structs;
