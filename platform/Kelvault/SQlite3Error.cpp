#include "SQlite3Error.h"
