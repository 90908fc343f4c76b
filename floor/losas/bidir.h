// bidir.h - the base reinforcement of two-way panels (solid slabs, slabs
// on ground, waffles, drop panels) and the search of waffles and drop
// panels that touch across drop-panel edges.
//
// arm_base_t holds the uniform mesh of the panel: spacing (or bars a rib)
// and diameter index of the top and bottom layers in both directions.  All
// eight values -1 mean "left to the reinforcement tables".
#pragma once

#include <cstdint>
#include <cstdio>

#include "listas.h"
#include "plat_base.h"

struct panyo_t;

typedef struct arm_base_t {
    int16_t cada[4];   // top x, top y, bottom x, bottom y
    int16_t fi[4];
} arm_base_t;

arm_base_t *pa_crea_arm_base(void);
void armbasbi_inicia(arm_base_t *arm_base);
void armbasbi_copia(arm_base_t *arm_base_destino, const arm_base_t *arm_base_origen);
BOOL armbasbi_iguales(const arm_base_t *arm_base1, const arm_base_t *arm_base2);
BOOL armbasbi_definida(const arm_base_t *arm_base);
void armbasbi_asigna(arm_base_t *arm_base, const int16_t fi[4], const int16_t cada[4]);
void armbasbi_lee_graba(arm_base_t *arm_base, FILE *fichero, BOOL grabar);

// The default record of a two-way panel from the job's reinforcement
// tables for its depth: every value 0, then for a solid slab, slab on
// ground or drop panel both bottom layers from the bottom mesh of least
// steel the tables offer, and for a slab on ground or drop panel both top
// layers likewise (an ordinary solid slab takes no top default, and none
// at all under design code 5; a waffle keeps all 0).
void armbasbi_por_defecto(const struct panyo_t *pa, arm_base_t *arm_base);
// The panel's own record when it is defined (CIERTO), else its default.
BOOL armbasbi_efectiva(const struct panyo_t *pa, arm_base_t *arm_base);
// Whether the four layers of arm_base are meshes the tables of family ind
// (0 solid slab, or slab on ground with ablCimentacion; 1 waffle; 2 drop
// panel) offer for a depth of canto_cm: the top layers among the top
// candidates, the bottom layers among the bottom ones, spacing or bars and
// diameter index both equal.  The list of each family is kept for the
// depth (and ground flag) it was built for until armbasbi_libera_listas.
BOOL armbasbi_indice_y_num_barras_armadura_validos(double canto_cm, int ind, const arm_base_t *arm_base,
                                                   BOOL ablCimentacion);
void armbasbi_libera_listas(void);

// The meshes the job's tables offer a depth of canto cm, as a new pointer
// array of candidates the caller frees with loarbas_libera_lista: a solid
// slab's (the foundation slab tables with sobre_terreno, each entry then
// holding the face's minimum ratio), a waffle's and a drop panel's, from
// the least steel to the most (area / spacing for solid slabs, bars x area
// for the others; equal amounts in the order met, the top table first).  A
// candidate offered by both tables with the same spacing and diameter name
// holds both indices.
typedef struct loarbas_candidato_t {
    int16_t cada;         // spacing (mm) or bars a rib; 0 no bars
    int16_t indPos;       // index in the bottom series, -1 no bottom use
    int16_t indNeg;       // index in the top series, -1 no top use
    const char *texto;    // the diameter's name, not owned (cada 0: the floor mode's "no bars" text)
} loarbas_candidato_t;
struct array_t *loarbas_lista_losa(double canto, BOOL sobre_terreno);
struct array_t *loarbas_lista_reticular(double canto);
struct array_t *loarbas_lista_abaco(double canto);
// Frees the candidates and the array; *lista becomes NULL.
void loarbas_libera_lista(struct array_t **lista);

// Old carriers of a two-way panel's base reinforcement: a joist record of
// its joist list whose four coordinates hold a x 1000 + b each (end x, y
// for layers 0 and 1, origin x, y for 2 and 3).  Kind ':' holds a diameter
// index a and spacing or bars b; kind '7', older, a diameter in mm a, taken
// to its index in the layer's series (none found, or a 0: no bars).  Each
// conversion takes the carrier out of the list and frees it.
#define VT_PORTADOR_INDICES ':'
#define VT_PORTADOR_DIAMETROS '7'
// The ':' carrier of the panel into fi and cada; FALSO when it has none.
BOOL loarbas_convierte_indices(struct panyo_t *pa, int16_t fi[4], int16_t cada[4]);
// The '7' carrier at nodo of the panel's joist list into fi and cada.
void loarbas_convierte_diametros(struct nodo_lista_t *nodo, struct panyo_t *pa, int16_t fi[4], int16_t cada[4]);
// The panel's carriers into its base-reinforcement record (a panel with
// carriers of both kinds is reported and takes the ':' one; both go).
void loarbas_convierte_portadores(struct panyo_t *pa);

// Per-kind records of the panel (the panel must be of the kind named).
void pabi_libera_losa(struct panyo_t *pa);
arm_base_t *pabi_datos_losa(const struct panyo_t *pa);
arm_base_t *pabi_copia_losa(const struct panyo_t *pa);
void pabi_lee_graba_losa(struct panyo_t *pa, FILE *fichero, BOOL grabar);
void pabi_libera_reticular(struct panyo_t *pa);
arm_base_t *pabi_datos_reticular(const struct panyo_t *pa);
arm_base_t *pabi_copia_reticular(const struct panyo_t *pa);
void pabi_lee_graba_reticular(struct panyo_t *pa, FILE *fichero, BOOL grabar);
void pabi_libera_abaco(struct panyo_t *pa);
arm_base_t *pabi_datos_abaco(const struct panyo_t *pa);
arm_base_t *pabi_copia_abaco(const struct panyo_t *pa);
void pabi_lee_graba_abaco(struct panyo_t *pa, FILE *fichero, BOOL grabar);

arm_base_t *pabi_arm_base(const struct panyo_t *pa);
void pabi_asigna_arm_base_fi_cada(struct panyo_t *pa, const int16_t fi[4], const int16_t cada[4]);
arm_base_t *pabi_copia_arm_base(const struct panyo_t *pa);
void pabi_asigna_arm_base(struct panyo_t *pa, const arm_base_t *arm_base);

// Contiguity across drop-panel edges (new lists, no panel twice).
// The waffles other than pa across its edges; with pendientes, only those
// found in it, which are taken out of it.
lista_t *paretis_reticulares_contiguos(struct panyo_t *pa, lista_t *pendientes);
// The drop panels on either side of pa's edges (filtro, when given, limits).
lista_t *paretis_abacos_contiguos(struct panyo_t *pa, const lista_t *filtro);
// pa and every waffle joined to it through drop panels, in order found.
lista_t *paretis_reticular_completo(struct panyo_t *pa);
lista_t *paretis_abacos_de_reticular(struct panyo_t *pa, const lista_t *filtro);
