// dgsisnsr.cpp - the NSR seismic dialog (see dgsisnsr.h).
#define MODULO_FUENTE "dgsisnsr (SISMO)"
#include "dgsisnsr.h"

#include <cstdio>

#include "herram.h"
#include "sismocal.h"
#include "veassert.h"

// Supplies the NSR dialog to the shared frame as tables and callbacks, with the record's NSR part
// as the single place where choices are kept. inicia corrects the stored values and fills the
// items, and cambia writes each change back. Acceleration, importance and soil coefficient are
// worked out again from zone, group and soil by pon_derivados after either step. Only soil and
// short-period branch shape the spectrum, so only they redraw the graph.
enum {
    IT_ZONA = 6, IT_ACELERACION = 9, IT_GRUPO = 11, IT_IMPORTANCIA = 13, IT_TERRENO = 16, IT_SUELO = 18,
    IT_TRAMO = 20, IT_DISIPACION = 23
};

static const dgsismo_info_t s_info[] = {{7, 186}, {14, 187}, {19, 188}, {21, 191}, {24, 189}};

// Items stand in screen order, not in number order: button 14 comes between 11 and 12. Five items
// and the closing -1 fill DGSISMO_MAX_FILA, so the longest rows can take no more.
static const dgsismo_fila_t s_filas[] = {
    {{3, 5, 6, 7, -1}, {0, 4, 1, 1}, 0},
    {{4, 8, 9, -1}, {0, 4, 1}, 0},
    {{10, 11, 14, 12, 13, -1}, {0, 1, 1, 1, 1}, 0},
    {{15, 16, 19, 17, 18, -1}, {0, 1, 1, 1, 1}, 0},
    {{20, 21, -1}, {0, 1}, 0},
    {{22, 23, 24, -1}, {0, 1, 1}, 0},
    {{25, 26, 27, -1}, {0, 1, 1}, 1},
    {{28, 29, 30, -1}, {0, 1, 1}, 2},
    {{31, 32, 33, -1}, {0, 1, 1}, 3},
    {{34, 35, 36, -1}, {0, 1, 1}, 0},
};

static int32_t *nivel(datsismo_t *s) { return &s->sismo_NSR.nivel_ductilidad; }
static uint16_t *modos(datsismo_t *s) { return &s->sismo_NSR.numModos; }
static array_t *espectro(const datsismo_t *s)
{
    return sismocal_espectro_nsr(s->sismo_NSR.terreno, s->sismo_NSR.tramo_inicial);
}

// These three values are shown but not stored here, so this must run whenever zone, group or soil
// changes.
static void pon_derivados(qdlog dlg, const sismo_NSR_t *n)
{
    h_SetValorItem(dlg, dlg_GetItem(dlg, IT_ACELERACION), sismocal_aa_nsr(n->zona_sismica), 3);
    h_SetValorItem(dlg, dlg_GetItem(dlg, IT_IMPORTANCIA), sismocal_i_nsr(n->grupo), 1);
    h_SetValorItem(dlg, dlg_GetItem(dlg, IT_SUELO), sismocal_s_nsr(n->terreno), 1);
}

static void inicia(qdlog dlg, dgsismo_datos_t *d)
{
    sismo_NSR_t *n = &d->sismo->sismo_NSR;
    // The ranges come first because popup rows and derived values are both taken from these
    // fields.
    n->zona_sismica = (uint16_t)dgsismo_en_rango(n->zona_sismica, 1, 10, "zona_sismica in [1, 10]");
    n->grupo = dgsismo_en_rango(n->grupo, 0, 3, "grupo in [0, 3]");
    n->terreno = dgsismo_en_rango(n->terreno, 0, 3, "terreno in [0, 3]");
    n->coef_disipacion_energia = dgsismo_en_rango_real(n->coef_disipacion_energia, 1.0, 20.0,
                                                       "coef_disipacion_energia in [1, 20]");
    char zonas[10][4];
    const char *textos[10];
    for (int i = 0; i < 10; i++) {
        snprintf(zonas[i], sizeof zonas[i], "%d", i + 1);
        textos[i] = zonas[i];
    }
    // Zones count from 1 and popup rows from 0: zone 7 selects row 6, and cambia adds the 1 back.
    dgsismo_llena_popup_textos(dlg, IT_ZONA, textos, 10, (int16_t)(n->zona_sismica - 1));
    dgsismo_llena_popup(dlg, IT_GRUPO, 175, 4, (int16_t)n->grupo);
    dgsismo_llena_popup(dlg, IT_TERRENO, 171, 4, (int16_t)n->terreno);
    dlg_MarcaItem(dlg_GetItem(dlg, IT_TRAMO), n->tramo_inicial);
    h_SetValorItem(dlg, dlg_GetItem(dlg, IT_DISIPACION), n->coef_disipacion_energia, 2);
    pon_derivados(dlg, n);
}

static BOOL cambia(qdlog dlg, qitem it, dgsismo_datos_t *d)
{
    sismo_NSR_t *n = &d->sismo->sismo_NSR;
    int16_t k;
    switch (dlg_GetIdItem(it)) {
    case IT_ZONA:
        if ((k = dgsismo_seleccion(dlg, IT_ZONA, 10)) >= 0) n->zona_sismica = (uint16_t)(k + 1);
        break;
    case IT_GRUPO:
        if ((k = dgsismo_seleccion(dlg, IT_GRUPO, 4)) >= 0) n->grupo = k;
        break;
    case IT_TERRENO:
        if ((k = dgsismo_seleccion(dlg, IT_TERRENO, 4)) >= 0 && k != n->terreno) {
            n->terreno = k;
            dgsismo_redibuja_grafico(dlg);
        }
        break;
    case IT_TRAMO:
        n->tramo_inicial = dlg_ItemMarcado(it);
        dgsismo_redibuja_grafico(dlg);
        break;
    case IT_DISIPACION: dgsismo_lee_valor(dlg, it, 1.0, 20.0, &n->coef_disipacion_energia, 1, 139); break;
    default: return FALSO;
    }
    // Reached for this code's own items only, since the default case has already returned. It runs
    // even when the value stayed the same.
    pon_derivados(dlg, n);
    return CIERTO;
}

// The values follow the field order of dgsismo_marco_t. Code 0 with two null accessors means there
// is no locality set, and the modes edit is 35, so its button is 36.
static const dgsismo_marco_t s_marco = {
    DGSISNSR_DIALOGO, 3, 4, 25, 28, 31, 35, 38, 37, DGSISNSR_IMAGEN, 56, 2, 3,
    s_info, (uint16_t)(sizeof s_info / sizeof s_info[0]), s_filas, (uint16_t)(sizeof s_filas / sizeof s_filas[0]),
    nivel, modos, espectro, inicia, cambia, FALSO, NULL, 0, NULL, NULL,
};

int16_t dgsisnsr_dialogo(const obraGen *obraGen, datosCalc_t *datosCalc, const char *path_listado_a_fichero,
                         BOOL con_sobrecarga, BOOL con_nieve, BOOL con_ductilidad)
{
    return dgsismo_corre_dialogo(&s_marco, obraGen, datosCalc, path_listado_a_fichero, con_sobrecarga, con_nieve,
                                 con_ductilidad);
}
