#pragma once
// Import staging buffers.
#include "data/importbuffers.h"
#include "data/importchoices.h"
