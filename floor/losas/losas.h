// losas.h - the services the slab model asks of the programs above it,
// registered by the floor program at start and dropped at its end.  Every
// slot may be empty; the slab model checks it before each use and takes
// the stated default.
#pragma once

typedef struct funciones_losas_t {
    // Text height of the floor-plan drawing (m): the drawing's scale times
    // the height of one of its texts.
    double (*fptr_dib_altura_texto)(void);
} funciones_losas_t;

void losas_registra_funciones(const funciones_losas_t *funciones);
void losas_libera_funciones(void);
// The registered text height, 0.2 while no drawing gives one.
double dib_altura_texto(void);
