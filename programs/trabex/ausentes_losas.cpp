// ausentes_losas.cpp - what TRABEX answers for the services of the slab
// model (panels, drop panels, joists and their alignments, floor types)
// that the floor files reach and that this version does not have yet: each
// says which one is not available and ends the program with exit code 4.
// Every floor file holds the drop panels' and the hollow-core alignments'
// sections, and every save records the floor types a group uses: a floor
// with none of them is stored and read in those sections' empty forms and
// has nothing to record, so that a floor without slab panels opens and
// saves; any other content stops as above.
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
#include "bordes.h"
#include "cadena.h"
#include "alivigas.h"
#include "panyo.h"
#include "vigueta.h"
#include "vtipoant.h"
#include "rpa.h"
#include "obra.h"
#include "obrapath.h"
#include "planta.h"
#include "velkbin.h"
#include "veassert.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

[[noreturn]] static void no_disponible(const char *servicio)
{
    aviso_interno_y_salir(4, "%s: no disponible en esta versi\xA2n", FALSO, servicio);
}

__attribute__((weak)) void grb_asigna_alineacion(alineacion_alveoplaca_t *alineacion, grupo_barras_alveoplaca_t *grupo)
{
    no_disponible("grb_asigna_alineacion");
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

// The concrete volume of a hollow-core type belongs
// to its panel data: the floor quantities cannot be made without it.
__attribute__((weak)) double alvplapa_volumen_hormigon(const struct alv_panyo_t *alv)
{
    no_disponible("alvplapa_volumen_hormigon");
}
