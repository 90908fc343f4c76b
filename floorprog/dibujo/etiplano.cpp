// etiplano.cpp - the label sheets of the chosen beam lines.  See etiplano.h.
#include "etiplano.h"

// Counts the labels of the chosen beam lines and draws them one beam per call. Counting walks a
// group's selection, resolves each position to an alignment and adds up its beams. Drawing
// resolves the position in the same way, then hands numbers and settings to the label drawing
// code. The frame file stays open from the call with primero to the call with ultimo.
#define MODULO_FUENTE "etiplano.cpp"

#include <cstdlib>

#include "aliviga.h"
#include "alivigas.h"
#include "array.h"
#include "dibelpla.h"
#include "dibetivi.h"
#include "etiqvig.h"
#include "obra.h"
#include "obragrup.h"
#include "servplan.h"
#include "vdefobra.h"
#include "veassert.h"
#include "velkspy.h"
#include "vplan.h"

// Only the presence of the variable counts, not its value. It is read afresh at opening and at
// closing, so it must not change during a run or the two would use different services.
static BOOL basico(void) { return getenv("SI_BASIC") != NULL; }

int16_t etiplano_numero_vigas_portico_grupo(const seleccion_grupo_t *s, int16_t indPortico, int16_t grupo)
{
    ASERTO_PUNTERO(s);
    if (s == NULL) return 0;
    ASERTO_TEXTO(s->tipo_seleccion != SEL_GRUPO_TODOS || s->nElementos > 0, "seleccion_en_grupo->nElementos > 0");
    const uint16_t numero = selport_numero_alineacion(s, indPortico);
    if (numero == 0) return 0;
    planta_uni_t *planta = NULL;
    aliviga_t *alvi = selport_alineacion(grupo, numero, &planta);
    // planta was filled in by the lookup above and is needed here to recognise a strip footing.
    if (alvi == NULL || alvi_de_zapata_corrida(alvi, planta)) return 0;
    return (int16_t)alvi_num_vigas(alvi);
}

int32_t etiplano_numero_vigas_grupo(const pl_etiq_vigas_t *plano, int16_t grupo, int16_t porPlanta)
{
    ASERTO_PUNTERO(plano);
    if (plano == NULL || plano->grupos.seleccion_en_grupo == NULL) return 0;
    ASERTO_TEXTO(grupo >= 0 && grupo < plano->grupos.numGruposSel, "grupo <= datos->obra->numGrupos");
    if (grupo < 0 || grupo >= plano->grupos.numGruposSel) return 0;
    const seleccion_grupo_t *s = &plano->grupos.seleccion_en_grupo[grupo];
    if (s->tipo_seleccion == SEL_GRUPO_NINGUNO) {
        ASERTO_TEXTO(s->nElementos == 0, "seleccion_en_grupo->nElementos == 0");
        return 0;
    }
    int32_t n = 0;
    for (int16_t i = 0; i < (int16_t)s->nElementos; i++) n += etiplano_numero_vigas_portico_grupo(s, i, grupo);
    // Group 0 is never multiplied by floors. Three beam lines of 4 beams in a group of 5 floors
    // give 12 labels, or 60 with porPlanta.
    if (porPlanta && grupo > 0) n *= obra_numplantas_grupo(&vdefObra, (uint16_t)grupo);
    return n;
}

// Gives an inclusive range: floor numbers with porPlanta, otherwise the group number at both ends.
// A group of 3 floors whose first is 4 gives 4 to 6 per floor; group 0 per floor gives 0 to 0.
void etiplano_desde_hasta_pl(int16_t *desde, int16_t *hasta, int16_t grupo, int16_t porPlanta)
{
    ASERTO_PUNTERO(desde);
    ASERTO_PUNTERO(hasta);
    if (desde == NULL || hasta == NULL) return;
    if (porPlanta && grupo > 0) {
        *desde = (int16_t)obra_primera_planta_grupo(&vdefObra, (uint16_t)grupo);
        *hasta = (int16_t)(*desde + obra_numplantas_grupo(&vdefObra, (uint16_t)grupo) - 1);
    } else {
        *desde = *hasta = porPlanta ? 0 : grupo;
    }
}

// The frame file of the run (or the older reinforcement file); FALSO when
// its service is not there.
static BOOL abre_fichero(void)
{
    const etiq_servicios_t *e = etiq_servicios();
    // A job without a name is passed on as an empty text, so the services need not handle NULL
    // here.
    const char *obra = vdefObra.nombre != NULL ? vdefObra.nombre : "";
    if (basico()) {
        if (e->farmvigl_abre == NULL) return FALSO;
        return e->farmvigl_abre(obra);
    }
    if (e->vig_abre_fichero_porticos == NULL) return FALSO;
    return e->vig_abre_fichero_porticos(obra);
}

static void cierra_fichero(void)
{
    const etiq_servicios_t *e = etiq_servicios();
    if (basico()) {
        if (e->farmvigl_cierra != NULL) e->farmvigl_cierra();
    } else if (e->vig_cierra_fichero_porticos != NULL) {
        e->vig_cierra_fichero_porticos();
    }
}

static void ajustes_de(const defplano_etiquetas_t *o, detv_ajustes_t *a)
{
    // The defaults go in first, so that without an options record every setting still has a value.
    detv_ajustes_defecto(a);
    if (o != NULL) a->cota_total = o->acotarLuzACarasExteriores ? CIERTO : FALSO;   // the overall length
}

void etiplano_dibuja_etiquetas_viga_portico(pl_etiq_vigas_t *plano, const defplano_etiquetas_t *opciones,
                                            int16_t grupo, int16_t planta, int16_t desde, int16_t hasta,
                                            int16_t indPortico, int16_t viga, BOOL primero, BOOL ultimo)
{
    ASERTO_PUNTERO(plano);
    if (plano == NULL || plano->grupos.seleccion_en_grupo == NULL) return;
    ASERTO_TEXTO(grupo >= 0 && grupo < plano->grupos.numGruposSel, "grupo <= datos->obra->numGrupos");
    if (grupo < 0 || grupo >= plano->grupos.numGruposSel) return;
    if (primero && !abre_fichero()) selport_no_disponible();
    const sp_servicios_t *sp = sp_servicios();
    vplan_salida_t *salida = vplan_salida_actual();
    capas_t *capas = sp->lee_capas_usuario != NULL ? sp->lee_capas_usuario(PLANO_ETIQ_VIGAS) : NULL;
    array_t *elementos = dibelpla_crea_elementos(salida, PLANO_ETIQ_VIGAS, capas, plano->divEscala);

    const uint16_t numero = selport_numero_alineacion(&plano->grupos.seleccion_en_grupo[grupo], indPortico);
    // The lookup is only a test that the alignment exists, hence the NULL floor; the drawing call
    // below takes the number, not the pointer.
    if (numero > 0 && selport_alineacion(grupo, numero, NULL) != NULL) {
        detv_ajustes_t a;
        ajustes_de(opciones, &a);
        detv_dibuja_etiqueta_viga(salida, viga, (int16_t)numero, grupo, planta, desde, hasta, plano->por_plantas, &a,
                                  elementos, plano->cabeceraEtiqueta, plano->divEscala);
    }

    if (elementos != NULL) arr_DestruirPunteros(elementos, mem_free);
    if (capas != NULL && sp->libera_capas != NULL) sp->libera_capas(capas);
    if (ultimo) cierra_fichero();
}
