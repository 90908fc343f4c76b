// formalin.cpp - chaining the beams of a floor into beam alignments.
#define MODULO_FUENTE "formalin (ceGEN)"

#include "formalin.h"

#include <cmath>

#include "alivigas.h"
#include "apoyo.h"
#include "punto.h"
#include "veassert.h"
#include "viga.h"
#include "vigageo.h"

// The 1-based position of vi in vigasPlanta (0 when it is not there).
static uint16_t oav_posicion(const viga_t *vi, const lista_t *vigasPlanta)
{
    int32_t i = 0;
    for (nodo_lista_t *n = l_primero(vigasPlanta); n != NULL; n = l_siguiente(n, vigasPlanta)) {
        i++;
        if (l_dato(n) == vi) return (uint16_t)i;
    }
    return 0;
}

// Ties vi to the alignment at its front or its end.
static void oav_anyade(viga_t *vi, aliviga_t *alvi, BOOL al_final, const lista_t *vigasPlanta, oav_aviso_t aviso,
                       planta_uni_t *pl)
{
    if (aviso != NULL) aviso(vi, 2, pl);
    alvi_anyade_posicion(oav_posicion(vi, vigasPlanta), alvi, al_final);
    vi_asigna_aliviga(alvi, vi);
}

// Extends the alignment from support ap in direction angulo, each beam
// found at its front (al_final FALSO) or its end.
static void oav_prolonga(viga_t *vi, apoyo_t *ap, double angulo, BOOL al_final, aliviga_t *alvi, lista_t *libres,
                         const lista_t *vigasPlanta, oav_aviso_t aviso, BOOL todas, planta_uni_t *pl)
{
    BOOL enOrg = FALSO;
    viga_t *anterior = vi;
    for (viga_t *sig;
         ap != NULL && (sig = alvi_siguiente_viga(ap, libres, anterior, angulo, &enOrg, todas, pl)) != NULL;) {
        // A beam of no width, or one already in an alignment, ends the chain.
        if (!(vi_ancho(sig) > 0.0) || vi_aliviga(sig) != NULL) break;
        oav_anyade(sig, alvi, al_final, vigasPlanta, aviso, pl);
        if (enOrg) {
            ap = vi_apoyo_extremo(sig);
            angulo = vi_angulo(sig);
        } else {
            ap = vi_apoyo_origen(sig);
            angulo = p_normaliza_angulo(vi_angulo(sig) - M_PI);
        }
        anterior = sig;
    }
}

// The new alignments of the beams of vigas, in the order they were formed.
static array_t *forma(const lista_t *vigasPlanta, const lista_t *vigas, oav_aviso_t aviso, BOOL todas,
                      planta_uni_t *pl)
{
    array_t *nuevas = arr_Crear(0, elem_PUNTERO, 0);
    lista_t *libres = vigas != NULL ? l_copiar(vigas) : l_crear();
    while (l_longitud(libres) > 0) {
        viga_t *vi = (viga_t *)l_extraer_cabeza(libres);
        if (vi == NULL || vi_aliviga(vi) != NULL || !(vi_ancho(vi) > 0.0) || (!todas && !vi_es_armable(vi))) continue;
        aliviga_t *alvi = alvi_crea(CIERTO);
        oav_anyade(vi, alvi, CIERTO, vigasPlanta, aviso, pl);
        arr_AnyadirPuntero(nuevas, alvi);
        oav_prolonga(vi, vi_apoyo_origen(vi), p_normaliza_angulo(vi_angulo(vi) - M_PI), FALSO, alvi, libres,
                     vigasPlanta, aviso, todas, pl);
        oav_prolonga(vi, vi_apoyo_extremo(vi), vi_angulo(vi), CIERTO, alvi, libres, vigasPlanta, aviso, todas, pl);
    }
    l_destruir(libres);
    return nuevas;
}

void oav_forma_alineaciones(const lista_t *vigasPlanta, const lista_t *vigas, array_t *destino, oav_aviso_t aviso,
                            BOOL todas, planta_uni_t *pl)
{
    alvi_inserta_ordenadas(forma(vigasPlanta, vigas, aviso, todas, pl), destino, pl);
}

array_t *oav_alineaciones_sueltas(const lista_t *vigasPlanta, const lista_t *vigas, planta_uni_t *pl)
{
    return forma(vigasPlanta, vigas, NULL, CIERTO, pl);
}
