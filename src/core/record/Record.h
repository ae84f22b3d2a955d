#pragma once

// Everything a file that declares or uses records needs.
#include "core/record/Box.h"
#include "core/record/EnumTable.h"
#include "core/record/KeyLookup.h"
#include "core/record/Kind.h"
#include "core/record/RecordEngine.h"
#include "core/record/RecordError.h"
#include "core/record/RecordInfo.h"
