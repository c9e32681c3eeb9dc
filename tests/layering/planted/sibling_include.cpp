// Compiled as a file of core/receipt, which does not depend on core/barcode: the compiler must
// not find the header.
#include "core/barcode/Barcode.h"
