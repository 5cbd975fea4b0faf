#include "geology/section/section_builders.h"

#include "geology/section/case_builders.h"
#include "geology/section/cut_builders.h"
#include "geology/section/split_builders.h"
#include "geology/section/wedge_builders.h"

namespace kv {

LayerCaseDispatcher makeSectionDispatcher()
{
    LayerCaseDispatcher dispatcher;
    // One call for each file of case builders; a case whose builder is missing throws
    // std::logic_error when a pair needs it.
    registerFirstCaseBuilders(dispatcher);
    registerSplitCaseBuilders(dispatcher);
    registerCutCaseBuilders(dispatcher);
    registerWedgeCaseBuilders(dispatcher);
    return dispatcher;
}

} // namespace kv
