// A file of params/ that includes the toolkit, compiled with what params/ links and nothing
// more: its own header is found, the toolkit's is not.
#include "params/param_set.h"
#include "ui/ui.h"
