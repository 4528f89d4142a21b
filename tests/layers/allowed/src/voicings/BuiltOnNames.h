#pragma once
#include "../naming/Spelling.h"
#include <core/Notes.h>
#include "naming/Shape.h"
