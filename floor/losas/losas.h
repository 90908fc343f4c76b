// losas.h - the services the slab model asks of the programs above it,
// registered by the floor program at start and dropped at its end.  Every
// slot may be empty; the slab model checks it before each use and takes
// the stated default.
#pragma once

#include <cstdint>

#include "plat_base.h"

struct portico;
struct tramo;

typedef struct funciones_losas_t {
    // Text height of the floor-plan drawing (m): the drawing's scale times
    // the height of one of its texts.
    double (*fptr_dib_altura_texto)(void);
    // The frame file of beam frame detailing (frames/armado/vigfich.h,
    // vigtramo.h): a frame record read under (group, number) or NULL, its
    // number of spans, span ind (0-based) of a frame (NULL past them), the
    // replacement of a span's name, the frame written back (CIERTO when
    // written) and freed.
    struct portico *(*vig_lee_portico)(uint16_t grupo, uint16_t numero);
    uint16_t (*vig_num_tramos_portico)(const struct portico *portico);
    struct tramo *(*vig_tramo_portico)(const struct portico *portico, uint16_t ind);
    void (*vig_pon_nombre_tramo)(struct tramo *tramo, const char *nombre);
    BOOL (*vig_graba_portico)(const struct portico *portico, uint16_t grupo, uint16_t numero);
    void (*vig_libera_portico)(struct portico *portico);
    // The span name in the older beam reinforcement file (switch SI_BASIC).
    void (*fptr_farmvig_graba_nombre_tramo)(const char *nombre, uint16_t grupo, uint16_t portico, uint16_t tramo);
} funciones_losas_t;

void losas_registra_funciones(const funciones_losas_t *funciones);
void losas_libera_funciones(void);
// The registered text height, 0.2 while no drawing gives one.
double dib_altura_texto(void);
// The registered table (every slot may be NULL).
const funciones_losas_t *losas_funciones(void);
