// Compiled with the display layer's include roots: the shell above it must not be found.
#include "shell/stack_geometry.h"
