// A file of ui/ that includes the tests' front end, compiled with what ui/ links and nothing
// more: the machine's header is found, the headless front end's is not.
#include "platform/headless/headless_front_end.h"
#include "platform/machine.h"
