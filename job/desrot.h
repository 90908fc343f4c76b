// desrot.h - label displacements of the frames of a group or of the
// foundation on the setting-out plans.
//
// Record desrot_t (owned by the job; desrot_libera frees it whole):
//   numPorticos   u16; portico NULL exactly when 0
//   portico[p]    numTramos (at least 1) and tramo[numTramos]
//   tramo[t]      planoRepl: the job's numPlanosReplanteo entries of two
//                 doubles, NULL when that count is 0
#pragma once

#include <cstdint>
#include "plat_base.h"

typedef struct {
    double (*planoRepl)[2];
} desrot_tramo_t;

typedef struct {
    uint16_t numTramos;
    desrot_tramo_t *tramo;
} desrot_portico_t;

typedef struct desrot_t {
    uint16_t numPorticos;
    desrot_portico_t *portico;
} desrot_t;

// Label key of a displacement: group, line, span, plan (0-based but the group).
#define DESROT_FORMATO_NOMBRE "NOMVIG_G%02huP%03huT%02huR%02hu"
#define DESROT_PLANO_REPLANTEO 4
#define DESROT_PLANO_NUEVO 0xFFFF

// A plan of the structure drawings: its kind and, for a setting-out plan,
// its index among the job's (DESROT_PLANO_NUEVO for one the job lacks).
typedef struct {
    int32_t tipo;
    uint16_t indice;
} desrot_plano_t;

struct obra_t;

desrot_t *desrot_crea(void);   // no frames
// Deep copy; numPlanosReplanteo entries per span.
desrot_t *desrot_copia(const desrot_t *origen, uint16_t numPlanosReplanteo);
void desrot_libera(desrot_t *desrot);

// --- the records of a job (group g: 0 the foundation) ---
desrot_t *desrot_de_grupo(struct obra_t *obra, uint16_t g);
BOOL desrot_comprueba(const desrot_t *d, uint16_t numPlanosReplanteo);
uint16_t desrot_num_porticos(struct obra_t *obra, uint16_t g);
uint16_t desrot_num_tramos_total(struct obra_t *obra, uint16_t g);
void desrot_inserta_portico(struct obra_t *obra, uint16_t g, uint16_t p, uint16_t numTramos);
void desrot_borra_portico(struct obra_t *obra, uint16_t g, uint16_t p);
void desrot_intercambia_porticos(struct obra_t *obra, uint16_t g, uint16_t p1, uint16_t p2);
// A new span count resets every displacement of the line.
void desrot_asigna_num_tramos(struct obra_t *obra, uint16_t g, uint16_t p, uint16_t numTramos);
void desrot_anula_portico(struct obra_t *obra, uint16_t g, uint16_t p);
void desrot_vacia_grupo(struct obra_t *obra, uint16_t g);
desrot_t *desrot_copia_de_grupo(struct obra_t *obra, uint16_t g);
void desrot_asigna_grupo(struct obra_t *obra, uint16_t g, desrot_t *d);
void desrot_copia_grupo(struct obra_t *obra, uint16_t origen, uint16_t destino);
// The displacement of span t of line p on plan r, and its key (new text).
void desrot_desplazamiento(struct obra_t *obra, uint16_t g, uint16_t p, uint16_t t, uint16_t r, char **nombre,
                           double *dx, double *dy);
char *desrot_nombre(uint16_t g, uint16_t p, uint16_t t, uint16_t r);
// Stores a displacement by its key; FALSO (nothing written) when the key
// does not parse or names a group, line, span or plan the job lacks.
BOOL desrot_asigna_por_nombre(struct obra_t *obra, const char *nombre, double dx, double dy);
void desrot_cambia_num_planos(struct obra_t *obra, uint16_t n);
// Brings the records in line with the plans of the structure drawings.
void desrot_sincroniza_planos(struct obra_t *obra, desrot_plano_t *lista, uint16_t numPlanos);
