// losas.h - the services the slab model asks of the programs above it,
// registered by the floor program at start and dropped at its end.  Every
// slot may be empty; the slab model checks it before each use and takes
// the stated default.
#pragma once

#include <cstdint>

#include "plat_base.h"

typedef struct funciones_losas_t {
    // Text height of the floor-plan drawing (m): the drawing's scale times
    // the height of one of its texts.
    double (*fptr_dib_altura_texto)(void);
    // The frame file of beam frame detailing: a frame record read under
    // (group, number) or NULL, its number of spans, span ind (0-based) of
    // a frame, the replacement of a span's name, the frame written back
    // (CIERTO when written) and freed.
    void *(*fptr_vig_lee_portico)(uint16_t grupo, uint16_t numero);
    uint16_t (*fptr_vig_num_tramos_portico)(const void *portico);
    void *(*fptr_vig_tramo_portico)(void *portico, uint16_t ind);
    void (*fptr_vig_asigna_nombre_tramo)(void *tramo, const char *nombre);
    BOOL (*fptr_vig_graba_portico)(void *portico, uint16_t grupo, uint16_t numero);
    void (*fptr_vig_libera_portico)(void *portico);
    // The span name in the older beam reinforcement file (switch SI_BASIC).
    void (*fptr_farmvig_graba_nombre_tramo)(const char *nombre, uint16_t grupo, uint16_t portico, uint16_t tramo);
} funciones_losas_t;

void losas_registra_funciones(const funciones_losas_t *funciones);
void losas_libera_funciones(void);
// The registered text height, 0.2 while no drawing gives one.
double dib_altura_texto(void);
// The registered table (every slot may be NULL).
const funciones_losas_t *losas_funciones(void);
