// The generator lives in CRand.h; this unit keeps the header compiled on its own.
#include "platform/CRand.h"
