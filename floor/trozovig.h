// trozovig.h - beam pieces: the stretch of a beam between two consecutive
// supports, with the slab panel on each side.
//
//   trozo_viga_t
//     apOrg, apExt --> supports (apoyo.h), not owned
//     panyo1, panyo2 -> panels beside the piece (may be one panel twice)
//     lados[2] -------> side of panyo1, of panyo2 (LADO_TRV_*)
//     viga -----------> owning beam
//     copia ----------> the piece's copy while a floor group is copied
//
// Rules that hold: a piece lies in its beam's piece array and in the piece
// list of the support at each end (of the base of a displaced one), except
// at column supports, which have none; two different panels have different
// side codes; replacing a panel clears its side code.
//
// The registry of deleted pieces lets an editor free pieces while it still
// holds pointers to them: while it is open, trv_libera keeps a freed piece
// (its links cleared) and closing the registry frees them all.  One
// registry per program, never nested.
//
// Module state: the support array that trv_indexa_apoyos indexed for a floor
// copy and the caller's map; the caller drops it before the array changes.
//
// Departures, each a fault mended:
//   - trv_libera of a piece already kept by an open registry reports the
//     failed check and does not keep it a second time (closing would free
//     it twice);
//   - closing the registry while the caller's array still holds pieces
//     reports the failed check, then frees every kept piece once and leaves
//     the pieces never freed to the caller, so nothing is freed twice nor
//     lost; the registry is closed either way.
#pragma once

#include <cstdint>

#include "listas.h"
#include "plat_base.h"
#include "punto.h"

struct apoyo_t;
struct array_t;
struct planta_uni_t;
struct viga_t;
typedef struct panyo_t panyo_t;

#define LADO_TRV_NO_ASIGNADO 0
#define LADO_TRV_IZQ 1
#define LADO_TRV_DER 2

typedef struct trozo_viga_t {
    struct apoyo_t *apOrg;
    struct apoyo_t *apExt;
    panyo_t *panyo1;
    panyo_t *panyo2;
    int32_t lados[2];
    struct viga_t *viga;
    struct trozo_viga_t *copia;
} trozo_viga_t;

/* ---------------------------------------------------------------- creation, copy, release */

trozo_viga_t *trv_crea(struct apoyo_t *apOrg, struct apoyo_t *apExt, panyo_t *panyo1, int32_t lado1, panyo_t *panyo2,
                       int32_t lado2, struct viga_t *viga);
// Supports from apoyosCopia at the 1-based places of trv's in apoyos.
trozo_viga_t *trv_copia(const trozo_viga_t *trv, struct viga_t *vigaCopia, struct array_t *apoyosCopia,
                        struct array_t *apoyos);
// While an array is indexed, trv_copia finds the places in it through the
// caller's map of the first 1-based place of each support (kept unchanged
// by the caller meanwhile) instead of a scan; NULL, NULL drops it.
void trv_indexa_apoyos(struct array_t *apoyos, const class indice_punteros *posiciones);
void trv_asigna_copia(trozo_viga_t *copia, trozo_viga_t *trv);
trozo_viga_t *trv_copia_asignada(const trozo_viga_t *trv);
void trv_libera(trozo_viga_t *trv);

/* ---------------------------------------------------------------- registry of deleted pieces */

void trv_registro_borrados(BOOL empezar, struct array_t *registro);
BOOL trv_trozo_esta_registrado_como_borrado(const trozo_viga_t *trv);
BOOL trv_en_registro_a_borrar(const trozo_viga_t *trv);
BOOL trv_registro_abierto(void);

/* ---------------------------------------------------------------- accessors */

struct apoyo_t *trv_origen(const trozo_viga_t *trv);
struct apoyo_t *trv_extremo(const trozo_viga_t *trv);
punto_t *trv_punto_origen(const trozo_viga_t *trv);
punto_t *trv_punto_extremo(const trozo_viga_t *trv);
struct viga_t *trv_viga(const trozo_viga_t *trv);
int32_t *trv_lados(trozo_viga_t *trv);
int trv_panyos(panyo_t **pa1, panyo_t **pa2, const trozo_viga_t *trv);
int32_t trv_lado_de_panyo(const trozo_viga_t *trv, const panyo_t *pa, BOOL comprobar);
void trv_panyos_izq_der(panyo_t **paIzq, panyo_t **paDer, trozo_viga_t *trv, BOOL forzar);
BOOL trv_contiene_punto(const trozo_viga_t *trv, const punto_t *p);

/* ---------------------------------------------------------------- changes */

struct apoyo_t *trv_asigna_origen(struct apoyo_t *ap, trozo_viga_t *trv);
struct apoyo_t *trv_asigna_extremo(struct apoyo_t *ap, trozo_viga_t *trv);
BOOL trv_sustituye_apoyo(const struct apoyo_t *apViejo, struct apoyo_t *apNuevo, trozo_viga_t *trv);
panyo_t *trv_asigna_panyo1(panyo_t *pa, trozo_viga_t *trv);
panyo_t *trv_asigna_panyo2(panyo_t *pa, trozo_viga_t *trv);
BOOL trv_sustituye_panyo(const panyo_t *paViejo, panyo_t *paNuevo, trozo_viga_t *trv);
void trv_asigna_lado_panyo(uint16_t npanyo, const panyo_t *pa, int32_t lado, trozo_viga_t *trv);

/* ---------------------------------------------------------------- searches */

trozo_viga_t *trv_mas_cercano(const punto_t *p, const lista_t *trvs);
trozo_viga_t *trv_mas_cercano_array(const punto_t *p, trozo_viga_t **trvs, uint16_t n, uint8_t *i);

/* ---------------------------------------------------------------- support tidying */

// Takes trv (may be NULL) out of *ap and tidies that support; *ap may
// become NULL or another support.  The joined beam when two beams were
// joined there (the join freed the support: *ap becomes NULL), else NULL.
struct viga_t *trv_quita_de_apoyo(trozo_viga_t *trv, struct apoyo_t **ap, lista_t *unir, lista_t *vigas2,
                                  lista_t *vigas3, BOOL borrarSuelto, struct planta_uni_t *pl);
