#pragma once
#include "fretboard/EntryModes.h"
