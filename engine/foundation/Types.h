#ifndef TYPES_H
#define TYPES_H

#include <SDL.h>
#include <string>

// Short names the whole engine uses for common parameter and value types.
typedef const std::string& CRstring;
typedef Uint8 uint8;
typedef unsigned int uint;

#endif
