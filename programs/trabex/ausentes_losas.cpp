// ausentes_losas.cpp - what TRABEX answers for the services of the slab
// model (panels, drop panels, joists and their alignments, floor types)
// that the floor files reach and that this version does not have yet: each
// says which one is not available and ends the program with exit code 4.
//
// A service of the slab model that the floor library defines is never
// answered here (in a link of static libraries an answer of the program's
// own would keep the library's object out): each one goes from this file
// as it is built.  The answers are weak so that a clash is never silent
// the other way.
#include <cstdint>
#include <cstdio>

#include "abacos.h"
#include "alvplapa.h"
#include "cadena.h"
#include "caseton.h"
#include "alivigas.h"
#include "panyo.h"
#include "tipoforj.h"
#include "vigueta.h"
#include "vtipoant.h"
#include "rpa.h"
#include "veassert.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

[[noreturn]] static void no_disponible(const char *servicio)
{
    aviso_interno_y_salir(4, "%s: no disponible en esta versi\xA2n", FALSO, servicio);
}

__attribute__((weak)) void ab_graba_abacos(int16_t formato, FILE *fichero, struct planta_uni_t *pl)
{
    no_disponible("ab_graba_abacos");
}

__attribute__((weak)) BOOL ab_lee_abacos(int16_t formato, FILE *fichero, const void *tablaPilares, lista_t *pilares, array_t *ids, lista_t *panyos, struct planta_uni_t *pl)
{
    no_disponible("ab_lee_abacos");
    return {};
}

__attribute__((weak)) BOOL alialvpl_binario_array(array_t *array, const lista_t *panyos, FILE *fichero, BOOL grabar)
{
    no_disponible("alialvpl_binario_array");
    return {};
}

__attribute__((weak)) void alvi_asigna_posicion_viga(uint16_t posicion, uint16_t i, aliviga_t *aliviga)
{
    no_disponible("alvi_asigna_posicion_viga");
}

__attribute__((weak)) void alvi_graba(const aliviga_t *aliviga, FILE *fichero, int16_t formato)
{
    no_disponible("alvi_graba");
}

__attribute__((weak)) aliviga_t * alvi_lee(FILE *fichero, int16_t formato)
{
    no_disponible("alvi_lee");
    return {};
}

__attribute__((weak)) uint16_t alvi_num_vigas(const aliviga_t *aliviga)
{
    no_disponible("alvi_num_vigas");
    return {};
}

__attribute__((weak)) uint16_t alvi_posicion_viga(const aliviga_t *aliviga, uint16_t i)
{
    no_disponible("alvi_posicion_viga");
    return {};
}

__attribute__((weak)) void ltf_actualiza(uint16_t nG, const lista_t *tipos_unidir, const lista_t *tipos_caseton)
{
    no_disponible("ltf_actualiza");
}

// The copies of a floor's slab records (the copy of a floor group).
__attribute__((weak)) array_t *ab_copia_abacos(const array_t *abacos, const lista_t *base, const lista_t *correspondencia)
{
    no_disponible("ab_copia_abacos");
}

__attribute__((weak)) alineacion_alveoplaca_t *alialvpl_copia(const alineacion_alveoplaca_t *alineacion)
{
    no_disponible("alialvpl_copia");
}

__attribute__((weak)) array_t *alialvpl_grupos_barras(const alineacion_alveoplaca_t *alineacion)
{
    no_disponible("alialvpl_grupos_barras");
}

__attribute__((weak)) void alialvpl_asigna_grupos_barras(array_t *grupos, alineacion_alveoplaca_t *alineacion)
{
    no_disponible("alialvpl_asigna_grupos_barras");
}

__attribute__((weak)) void grb_asigna_alineacion(alineacion_alveoplaca_t *alineacion, grupo_barras_alveoplaca_t *grupo)
{
    no_disponible("grb_asigna_alineacion");
}

__attribute__((weak)) aliviga_t *alvi_copia(const aliviga_t *aliviga)
{
    no_disponible("alvi_copia");
}

__attribute__((weak)) void alvi_copia_punteros_vigas(const lista_t *vigas_copia, array_t *alivigas_copia,
                                                     const lista_t *vigas, const array_t *alivigas)
{
    no_disponible("alvi_copia_punteros_vigas");
}

__attribute__((weak)) struct grupo_barras_alveoplaca_t *pa_grupo_barras_alveoplaca(int32_t num_panyo, int32_t pos,
                                                                                   const lista_t *panyos)
{
    no_disponible("pa_grupo_barras_alveoplaca");
}

__attribute__((weak)) panyo_t *pa_busca_grupo_barras(const lista_t *panyos, const struct grupo_barras_alveoplaca_t *grupo,
                                                     int32_t *num_panyo, int32_t *pos)
{
    no_disponible("pa_busca_grupo_barras");
}

__attribute__((weak)) void trv_cruza(const struct trozo_viga_t *trv, struct apoyo_t **ap, int8_t *tipo)
{
    no_disponible("trv_cruza");
}

// Hollow-core panel data, domes and floor types come with the floor-type
// and hollow-core libraries.
__attribute__((weak)) alv_panyo_t *alvplapa_crea(const char *nombre_alveoplaca, const char *carpeta, uint16_t normaHorm)
{
    no_disponible("alvplapa_crea");
    return {};
}

__attribute__((weak)) BOOL alvplapa_binario(alv_panyo_t *alv, FILE *fichero, BOOL grabar)
{
    no_disponible("alvplapa_binario");
    return {};
}

__attribute__((weak)) alv_panyo_t *alvplapa_copia(const alv_panyo_t *alv)
{
    no_disponible("alvplapa_copia");
}

__attribute__((weak)) void alvplapa_libera(alv_panyo_t *alv)
{
    no_disponible("alvplapa_libera");
}

__attribute__((weak)) void alvplapa_vacia_elementos(alv_panyo_t *alv)
{
    no_disponible("alvplapa_vacia_elementos");
}

__attribute__((weak)) uint16_t alvplapa_canto_total_cm(const alv_panyo_t *alv)
{
    no_disponible("alvplapa_canto_total_cm");
}

__attribute__((weak)) uint16_t alvplapa_capa_compresion_cm(const alv_panyo_t *alv)
{
    no_disponible("alvplapa_capa_compresion_cm");
}

__attribute__((weak)) uint16_t alvplapa_ancho_placa_mm(const alv_panyo_t *alv)
{
    no_disponible("alvplapa_ancho_placa_mm");
}

__attribute__((weak)) momentos_minimos_t *alvplapa_momentos_minimos(alv_panyo_t *alv)
{
    no_disponible("alvplapa_momentos_minimos");
}

__attribute__((weak)) BOOL alvplapa_comprobar_panyo(const alv_panyo_t *alv)
{
    no_disponible("alvplapa_comprobar_panyo");
}

__attribute__((weak)) double cas_canto_caseton(void *ctx, const char *nombre, double *capa)
{
    no_disponible("cas_canto_caseton");
}

__attribute__((weak)) BOOL tfo_lee_forjado(const char *nombre, double *entre, double *ancho)
{
    no_disponible("tfo_lee_forjado");
}

__attribute__((weak)) void pa_comprueba_lectura(panyo_t *pa, struct planta_uni_t *pl, lista_t *rehacer)
{
    no_disponible("pa_comprueba_lectura");
}

__attribute__((weak)) BOOL tfo_capa_compresion(const char *nombre, double *capa)
{
    no_disponible("tfo_capa_compresion");
}

// The clockwise walk of the pieces around a support belongs to the outline
// recognition of the slab model.  The beam encounter at a column asks it for
// the order of the beams there; without it the answer is "no piece found",
// and the encounter takes the pieces in the order it collected them.
__attribute__((weak)) nodo_lista_t *pa_siguiente_trozo(struct apoyo_t *ap, lista_t *restantes,
                                                      struct trozo_viga_t *anterior, struct trozo_viga_t *inicial,
                                                      BOOL con_interiores)
{
    return NULL;
}

// The slab model's checks that the floor check runs before a floor is
// saved: the floor is written after the check, so these say once that they
// are not available and let the rest of the check and the save go on
// (ending the program here would lose the floor).
#include "mensajes.h"

static bool s_comprobacionesLosasDichas = false;
static void comprobacion_no_disponible(void)
{
    if (s_comprobacionesLosasDichas) return;
    s_comprobacionesLosasDichas = true;
    mens_pon_textos("Comprobaci\xA2n de forjados no disponible en esta versi\xA2n", NULL, 7, 11);
}

__attribute__((weak)) BOOL armbasbi_comprueba_panyo(panyo_t *pa, BOOL *estaDefinida)
{
    comprobacion_no_disponible();
    if (estaDefinida != NULL) *estaDefinida = CIERTO;
    return CIERTO;
}

__attribute__((weak)) void armbasbi_libera_tablas(void) {}

__attribute__((weak)) BOOL igenvpor_comprueba_porticos_iguales(struct planta_uni_t *planta, BOOL avisar, BOOL igualar, void *progreso)
{
    comprobacion_no_disponible();
    return CIERTO;
}

// The regions of a closed chain of pieces: without them no closed outline
// is found, and a beam piece where there is no panel stays without one.
__attribute__((weak)) lista_t *pa_poligono_de_cadena(const lista_t *cadena)
{
    return NULL;
}
__attribute__((weak)) lista_t *pa_recinto_de_trozos(const lista_t *cadena, BOOL recExterior, panyo_t *pa,
                                                    struct planta_uni_t *planta)
{
    return NULL;
}
