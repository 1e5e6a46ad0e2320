#ifndef FACING_H
#define FACING_H

// Which way the hero looks; also the way a monster it hits is knocked.
enum Facing
{
    FACING_LEFT = 0,
    FACING_RIGHT = 1
};

#endif
