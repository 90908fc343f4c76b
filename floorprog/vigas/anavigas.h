// anavigas.h - the new beams between two supports: what the line from the
// origin to the end support meets on its way (columns it crosses, beams it
// crosses or whose free end reaches it), the supports ordered along the
// line, the spans that would duplicate existing structure dropped, and one
// beam per remaining span with a copy of the current beam.
//
// The support list of a line: origin, end, then every crossing support in
// the order found (a crossed column gives two equal column supports, so a
// beam stops at the column and the next starts from it).  The list of
// changed supports, the caller's, receives every existing support whose
// kind changed and every new support placed on an existing beam.
//
// The nearness distance of supports is ep_distancia_proxima (AP_PROXIMO).
//
// The new beams are not in the floor's beam list; their pieces are linked
// to their supports (ptv_inserta_vigas takes them into the floor).
#pragma once

#include <cstdint>

#include "listas.h"
#include "plat_base.h"
#include "punto.h"

struct apoyo_t;
struct bigpilar_t;
struct planta_uni_t;
struct trozo_viga_t;
struct viga_t;

// New list of new beams; empty: refused with a message shown (overlap,
// column too close); NULL: refused without one (the caller shows "#838#").
lista_t *av_crea_vigas_entre_apoyos(struct apoyo_t *apOrg, struct apoyo_t *apExt, double semiIzq, double semiDer,
                                    uint16_t g1, uint16_t g2, struct planta_uni_t *planta, lista_t *cambiados,
                                    int32_t *ampliacion, BOOL recortar);
// What the line apOrg-apExt crosses joins apoyos (columns, then beams,
// with the panels they cut given their contours again): 1 done, 0 a column
// refused it (message shown), -1 a beam refused it (no message); on a
// refusal the new supports of apoyos are freed.
int av_cruces_de_linea(struct apoyo_t *apOrg, struct apoyo_t *apExt, double semiIzq, double semiDer, uint16_t g1,
                       uint16_t g2, lista_t *apoyos, lista_t *cambiados, struct viga_t *vigaOrg, struct viga_t *vigaExt,
                       int32_t *ampliacion, struct planta_uni_t *planta);
// A new beam of one piece ini-fin (linked to both supports) with a copy of
// the current beam, its sides swapped when invertir.
struct viga_t *av_crea_viga_de_tramo(struct apoyo_t *ini, struct apoyo_t *fin, BOOL invertir);
// A new piece of vi from a to b (linked to both), after its last piece
// (alFinal) or before its first; the piece.
struct trozo_viga_t *av_alarga_viga(struct viga_t *vi, struct apoyo_t *a, struct apoyo_t *b, BOOL alFinal);
// Divides vi at ap (ap gets both pieces); FALSO when vi has no pieces.
BOOL av_divide_viga(struct apoyo_t *ap, struct viga_t *vi, struct planta_uni_t *planta);
// The undoing of av_divide_viga: the two pieces of vi at ap become one again,
// ap leaves them (it is not freed).  FALSO when vi has no two pieces there.
BOOL av_une_viga_dividida(struct apoyo_t *ap, struct viga_t *vi, struct planta_uni_t *planta);

BOOL av_cruces_pilares(const punto_t *pOrg, const punto_t *pExt, lista_t *pilares, lista_t *vigas, lista_t *apoyos,
                       double semiIzq, double semiDer, lista_t *pilaresOrg, lista_t *pilaresExt,
                       struct apoyo_t *apOrg, struct apoyo_t *apExt, int32_t *ampliacion,
                       struct planta_uni_t *planta);
BOOL av_cruces_vigas(const punto_t *pOrg, const punto_t *pExt, uint16_t g1, uint16_t g2, lista_t *vigas,
                     lista_t *apoyos, double semiIzq, double semiDer, lista_t *cambiados, struct viga_t *vigaOrg,
                     struct viga_t *vigaExt, lista_t *panyosCambiados, struct planta_uni_t *planta);
lista_t *av_ordena_apoyos(lista_t *apoyos, struct apoyo_t *apOrg, struct apoyo_t *apExt);
BOOL av_depura_apoyos(lista_t *apoyos, struct apoyo_t *fijo, struct apoyo_t *apOrg, struct apoyo_t *apExt,
                      BOOL pantalla, BOOL recortar, struct planta_uni_t *planta);
void av_pilares_de_apoyo(struct apoyo_t *ap, lista_t *pilares);
BOOL av_cerca_de_apoyo(const punto_t *p, struct apoyo_t *ap, BOOL activo);
BOOL av_tramo_en_pantalla(struct apoyo_t *a, struct apoyo_t *b, struct planta_uni_t *planta);
BOOL av_apoyo_proximo(struct apoyo_t *ap, const punto_t *p);
// Whether a new beam p-q of half-widths izq, der leaving column bp at p may
// share it with vi2.
BOOL av_dos_vigas_en_pilar(const punto_t *p, const punto_t *q, double izq, double der, struct viga_t *vi2,
                           struct bigpilar_t *bp);
