// condarb.h - the duct installation of a job: rooted trees of straight duct
// branches, built for one operation and freed at its end.
//
// Air flows from the root of a tree, where its fan is, towards its leaves,
// where its diffusers are.  A node of the network is a point of the job's
// dimension geometry at a level (cond_nudo_t); a branch runs from its inic
// (upstream) to its final (downstream) and carries its section with the
// element at each end.
//
//   cond_instalacion_t: numArboles | arbol[] --> cond_arbol_t (root)
//   cond_arbol_t: rama | numArboles | arbol[] (children) | padre
//
// Ownership: the installation owns its trees, a node its children, its
// children array and its two surface sets.  cond_libera_instalacion frees
// everything depth-first and leaves the installation empty.
//
// Invariants kept by every operation here:
//   1. a child's rama.inic is the same node as its parent's rama.final;
//   2. no cycle, and after a successful insertion no node in two trees;
//   3. a fan is only the elem_origen of a root, at most one per tree;
//   4. a diffuser is the elem_extremo of a leaf, or the elem_origen of the
//      root of a tree without fan;
//   5. a count is 0 exactly when its array is NULL.
// Reversing a branch swaps inic with final and elem_origen with elem_extremo.
//
// An insertion that would leave a fan inside the network is refused: a
// branch attached at a tree's fan node, or two trees joined at the fan node
// of either (the fan would end at a junction and no re-rooting could bring
// it back to the origin of a root).
//
// Each installation keeps an index from node to the first tree holding it
// (array order), so that an insertion does not search every tree; the
// index gives the same answers as the search in array order.
#pragma once

#include <climits>
#include <cstdint>

#include "plat_base.h"

#define ELEM_NINGUNO 0
#define ELEM_VENTILADOR 1
#define ELEM_DIFUSOR 2
#define ELEM_CODO 3
#define ELEM_DERIVACION 4

typedef struct {
    uint16_t nudo;    // point index
    uint16_t nivel;   // level index
    int16_t base;     // CIERTO: base point set; FALSO: the set of the level's group
} cond_nudo_t;

typedef struct {
    int16_t modo;     // the fan dialog's two-state option, carried as it is
    double caudal;    // m3/h
} cond_dat_ventilador_t;

typedef struct {
    double caudal;          // m3/h
    uint16_t entero[5];     // the diffuser dialog's values
} cond_dat_difusor_t;

typedef struct {
    double radio;           // bend radius (m)
    double valor2;          // branch fitting's second value
} cond_dat_codo_t;

typedef struct {
    uint32_t tipo;          // ELEM_*
    union {
        cond_dat_ventilador_t ventilador;
        cond_dat_difusor_t difusor;
        cond_dat_codo_t codo;   // elbows and branch fittings
    } datos;
} cond_elemento_t;

typedef struct {
    uint32_t tipoConductoVert;   // COND_CIRCULAR or COND_RECTANGULAR
    double ancho;                // diameter or width
    double alto;                 // height (rectangular)
    cond_elemento_t elem_origen;
    cond_elemento_t elem_extremo;
} cond_seccion_t;

typedef struct {
    double despl_horiz, despl_vert;
    uint32_t tipo_ajuste;        // 0..8
} cond_posicion_t;

typedef struct {
    double caudal, velocidad, perdida_rozamiento, perdida_singular, recuperacion;
    double longitud, ang_horiz_origen, ang_vert_origen;
} cond_datos_tramo_t;

typedef struct {
    double x, y, z;
} cond_punto3d_t;

typedef struct {
    uint16_t numPuntos;
    cond_punto3d_t *punto;
} cond_contorno_t;

typedef struct {
    uint16_t numContornos;
    cond_contorno_t *contorno;
} cond_superficie_t;

typedef struct {
    uint16_t numero;
    cond_superficie_t *lista;
} cond_superficies_t;

typedef struct {
    cond_nudo_t inic, final;
    double angulo;
    cond_seccion_t seccion;
    cond_posicion_t posicion;
    cond_datos_tramo_t datos_tramo;
    cond_superficies_t supTramo;
    cond_superficies_t supElemExtremo;
} cond_rama_t;

typedef struct cond_arbol_t {
    cond_rama_t rama;
    uint16_t numArboles;
    struct cond_arbol_t **arbol;
    struct cond_arbol_t *padre;
} cond_arbol_t;

struct cond_indice_t;
typedef struct {
    uint16_t numArboles;
    cond_arbol_t **arbol;
    struct cond_indice_t *indice;   // node -> first tree holding it; NULL when empty
} cond_instalacion_t;

// ---- nodes and searches
BOOL cond_mismo_nudo(cond_nudo_t a, cond_nudo_t b);
cond_nudo_t cond_nudo(uint16_t nudo, uint16_t nivel, BOOL base);
cond_arbol_t *cond_busca_rama_nudo(cond_nudo_t nudo, cond_arbol_t *arbol);
BOOL cond_se_usa_nudo_en_arbol(cond_nudo_t nudo, cond_arbol_t *arbol);
// The node of the first tree holding nudo; its index in *indice (may be
// NULL), USHRT_MAX with NULL when none.
cond_arbol_t *cond_busca_arbol_nudo(cond_nudo_t nudo, cond_instalacion_t *inst, uint16_t *indice);

// ---- building and freeing
void cond_inicia_instalacion(cond_instalacion_t *inst);
BOOL cond_anyade_rama(cond_instalacion_t *inst, const cond_rama_t *rama);
void cond_libera_instalacion(cond_instalacion_t *inst);
void cond_libera_superficies(cond_superficies_t *sup);
void cond_invierte_rama(cond_rama_t *rama);
// Re-roots the tree at nudo (the root's inic, or the final of a leaf);
// returns the new root.
cond_arbol_t *cond_pon_raiz(cond_arbol_t *raiz, cond_nudo_t nudo);
cond_arbol_t *cond_raiz(cond_arbol_t *arbol);

// ---- fans and diffusers (arbol_uso found by cond_busca_arbol_nudo)
void cond_pon_ventilador(cond_nudo_t nudo, cond_arbol_t **arbol_uso, const cond_dat_ventilador_t *datos);
void cond_quita_ventilador(cond_nudo_t nudo, cond_arbol_t *arbol_uso);
void cond_pon_difusor(cond_nudo_t nudo, cond_arbol_t *arbol_uso, const cond_dat_difusor_t *datos, int16_t *en_origen);
void cond_quita_difusor(cond_nudo_t nudo, cond_arbol_t *arbol_uso, int16_t *en_origen);

// ---- checks
BOOL cond_hay_ventilador(const cond_instalacion_t *inst);
BOOL cond_hay_arbol_sin_ventilador(const cond_instalacion_t *inst);
BOOL cond_todos_con_ventilador(const cond_instalacion_t *inst);
BOOL cond_arbol_admite_difusor(const cond_arbol_t *arbol);
BOOL cond_instalacion_admite_difusor(const cond_instalacion_t *inst);
BOOL cond_hay_difusores(const cond_instalacion_t *inst);
BOOL cond_hojas_con_difusor(const cond_arbol_t *arbol);
BOOL cond_hay_codos_o_derivaciones(const cond_instalacion_t *inst);
