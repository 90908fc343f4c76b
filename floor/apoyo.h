// apoyo.h - supports: the points of a floor group at which beam pieces
// begin or end.
//
// A support (apoyo_t) is a column, a point on a beam, a free end or the
// displaced end of one piece.  Every beam piece (trozovig.h) points to the
// support at each of its ends.
//
//   kind          pilar_o_trozos               referencia
//   APO_PILAR     bigpilar_t * (not owned)     NULL
//   APO_VIGA      lista_t of pieces (owned)    ref_brochal_t (owned)
//   APO_NADA      lista_t of pieces (owned)    ref_brochal_t (owned)
//   APO_VIGA_D1   lista_t of pieces (owned)    ref_brochal_t (owned)
//   APO_VIGA_D2   base apoyo_t * (not owned)   NULL
//
// Rules that hold:
//   - a beam support (APO_VIGA, APO_NADA, APO_VIGA_D1) is one record shared
//     by all the pieces that meet at its point, each once in its list;
//   - a column support and a displaced support belong to one piece end;
//     two column supports of one column are equal (ap_igual_apoyo);
//   - a displaced support has no list: its piece is in its base's list; its
//     base is an APO_VIGA_D1 or a column support, never a displaced one;
//     a beam support is APO_VIGA_D1 exactly while some displaced support
//     refers to it.
// Resolving a displaced support replaces it by its base, once: operations
// on the support as a place (pieces, beams, reference, kind) resolve;
// those on the record (its point, its stored kind, freeing) do not.
//
// Every operation checks its support; after a failed check it goes on as
// far as the data allow.
//
// Departure: ap_asigna_tipo may switch a support among the kinds that hold
// a piece list and leaves undone (besides the checked column case) a switch
// into or out of APO_VIGA_D2, whose element is a base support and not a
// list: the design does not exclude it, and it would read a list as a support.
#pragma once

#include <cstdint>

#include "listas.h"
#include "plat_base.h"
#include "punto.h"

struct bigpilar_t;
struct planta_uni_t;
struct trozo_viga_t;
struct viga_t;
struct pantalla_uni_t;

#define APO_PILAR 1
#define APO_VIGA 2
#define APO_NADA 3
#define APO_VIGA_D1 4
#define APO_VIGA_D2 5

typedef struct ref_brochal_t {
    char texto[4];      // at most 3 characters; empty: no reference
    punto_t punto;      // label position
    int8_t marca;       // 1 placed automatically, 0 by the user
} ref_brochal_t;

typedef struct apoyo_t {
    int8_t tipo;
    punto_t punto;
    void *pilar_o_trozos;
    ref_brochal_t *referencia;
} apoyo_t;

/* ---------------------------------------------------------------- creation, copy, release */

// Takes punto over (NULL: a key support whose point is not to be read).
apoyo_t *ap_crea(int8_t tipo, punto_t *punto, void *elemento);
apoyo_t *ap_crea_copia(int8_t tipo, punto_t punto, const ref_brochal_t *ref);
void ap_libera(apoyo_t *ap);
void ap_libera_desplazado(apoyo_t *apDesplazado);

/* ---------------------------------------------------------------- kinds */

int8_t ap_super_tipo(const apoyo_t *ap);   // stored kind
int8_t ap_tipo(const apoyo_t *ap);         // resolved kind
apoyo_t *ap_apoyo(const apoyo_t *ap);      // base of a displaced support
int8_t ap_asigna_tipo(int8_t tipo, apoyo_t *ap);   // returns the old stored kind
void *ap_asigna_elemento(void *elemento, apoyo_t *ap);

/* ---------------------------------------------------------------- point */

punto_t *ap_punto(apoyo_t *ap);
void ap_asigna_punto(const punto_t *punto, apoyo_t *ap);
BOOL ap_condicion_punto(void *ap, void *p);
BOOL ap_punto_mayor(const apoyo_t *ap1, const apoyo_t *ap2);
// Whether beams from a to b run against the floor's order: a above b by
// more than 0.00005, or level with it within 0.00005 and to its right.
BOOL ap_orden_invertido(const apoyo_t *a, const apoyo_t *b);

/* ---------------------------------------------------------------- pieces and beams */

lista_t *ap_trozos(const apoyo_t *ap);
int32_t ap_num_trozos(const apoyo_t *ap);
void ap_anade_trozo(struct trozo_viga_t *trv, apoyo_t *ap);
lista_t *ap_vigas_tipo(const apoyo_t *ap, int tipo);   // new list; 255: every type
lista_t *ap_vigas(const apoyo_t *ap);
int32_t ap_num_vigas(const apoyo_t *ap, const struct trozo_viga_t *trv);
struct viga_t *ap_viga_de_tipo(const apoyo_t *ap, int tipo);
struct viga_t *ap_viga_pantalla(const apoyo_t *ap);
BOOL ap_hay_viga_con_alas(const apoyo_t *ap);
void *ap_elemento(const apoyo_t *ap);
struct viga_t *ap_viga_principal(const apoyo_t *ap, BOOL compPasante, int tipo, BOOL *hayVigaPrincipal,
                                 BOOL *esPasante);
BOOL ap_es_pilar(const apoyo_t *ap, const struct bigpilar_t *bp);
struct pantalla_uni_t *ap_pantalla(const apoyo_t *ap, struct planta_uni_t *pl);
apoyo_t *vi_apoyo_comun(const struct viga_t *vi1, const struct viga_t *vi2, BOOL *esOrg1, BOOL *esOrg2);
// Priority of a beam type in the main-beam search.
int16_t ap_prioridad_tipo_viga(int tipo);

/* ---------------------------------------------------------------- equality */

BOOL ap_mismo_apoyo(const apoyo_t *ap1, const apoyo_t *ap2);
BOOL ap_igual_apoyo(const apoyo_t *ap1, const apoyo_t *ap2);

/* ---------------------------------------------------------------- trimmer reference */

ref_brochal_t *ap_referencia(const apoyo_t *ap);
int8_t ap_marca_referencia(const apoyo_t *ap);
punto_t *ap_punto_referencia(const apoyo_t *ap);
void ap_asigna_punto_referencia(const punto_t *punto, apoyo_t *ap, int8_t marca);
BOOL ap_lleva_referencia(const apoyo_t *ap);
BOOL ap_con_referencia(const apoyo_t *ap);   // the same test
BOOL ap_asigna_referencia(const char *texto, apoyo_t *ap);
