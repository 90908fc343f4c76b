// dgsiscir.cpp - the CIRSOC seismic dialog (see dgsiscir.h).
//
// Mended fault: only the province index was checked against the locality
// set; a term index beyond its province takes the province's first term
// with one warning, at entry and in the selection dialog.
#define MODULO_FUENTE "dgsiscir (SISMO)"
#include "dgsiscir.h"

#include <cmath>
#include <cstdio>

#include "dlginfo.h"
#include "herram.h"
#include "sismocal.h"
#include "veassert.h"

// Connects the CIRSOC code to the shared dialog engine through s_marco, with its own items, layout
// rows and callbacks. The zone comes with the dialog data, but the spectrum callback receives only
// the seismic record, so localidad copies the zone into s_zona before asking for a redraw. The
// live-load coefficient can be typed or picked from five radios, and ajusta_sobrecarga keeps both
// views in step.
enum {
    IT_TERMINO = 3, IT_NUM_ZONA = 4, IT_ZONA = 5, IT_GRUPO = 9, IT_TERRENO = 12, IT_ETIQUETA_SC = 14,
    IT_SOBRECARGA = 15, IT_RADIO_SC = 17, IT_AMORT = 26, IT_DUCTILIDAD = 33
};

// The order must match the radios 17 to 21, since cambia uses the radio's offset as the index
// here.
static const double s_presets[5] = {0.0, 0.25, 0.5, 0.75, 1.0};
static const dgsismo_info_t s_info[] = {{10, 38}, {13, 40}, {28, 39}, {34, 43}};

// The radios 17 to 21 have a row of their own with the same tag, 1, as the live-load row above it.
static const dgsismo_fila_t s_filas[] = {
    {{6, 4, -1}, {0, 4}, 0},
    {{7, 5, -1}, {0, 4}, 0},
    {{8, 9, 10, -1}, {0, 1, 1}, 0},
    {{11, 12, 13, -1}, {0, 1, 1}, 0},
    {{14, 15, 16, -1}, {0, 1, 1}, 1},
    {{17, 18, 19, 20, 21, -1}, {0, 1, 1, 1, 1}, 1},
    {{22, 23, 24, -1}, {0, 1, 1}, 2},
    {{25, 26, 27, 28, -1}, {0, 1, 1, 1}, 0},
    {{29, 30, 31, -1}, {0, 1, 1}, 0},
    {{32, 33, 34, -1}, {0, 1, 1}, 0},
    {{35, 36, 37, -1}, {0, 1, 1}, 3},
};

static int32_t *nivel(datsismo_t *s) { return &s->sismo_CIRSOC.nivel_ductilidad; }
static uint16_t *modos(datsismo_t *s) { return &s->sismo_CIRSOC.numModos; }
// This and termino are passed at the end of s_marco beside SIS_CIRSOC, giving the engine access to
// the stored locality indices.
static uint16_t *provincia(datsismo_t *s) { return &s->sismo_CIRSOC.provincia; }
static uint16_t *termino(datsismo_t *s) { return &s->sismo_CIRSOC.termino; }

// The spectrum needs the zone of the chosen term, which the dialog data
// keep: the graph's provider reaches it through the running dialog.
static uint16_t s_zona = 0;
static array_t *espectro(const datsismo_t *s)
{
    return sismocal_espectro_cirsoc(s_zona, s->sismo_CIRSOC.terreno, (double)s->sismo_CIRSOC.amortiguamiento);
}

static void pon_texto(qdlog dlg, int16_t id, const char *t)
{
    qitem it = dlg_GetItem(dlg, id);
    // The item is hidden while its text changes and shown afterwards, so it ends up visible even
    // if it was hidden before the call.
    dlg_OcultaItem(dlg, it);
    dlg_SetTextoItem(dlg, it, t);
    dlg_MuestraItem(dlg, it);
}

static void ajusta_sobrecarga(qdlog dlg, datsismo_t *s)
{
    for (int16_t k = 0; k < 5; k++)
        if (std::fabs(s->coef_permanencia_sobrecarga - s_presets[k]) < 0.001) {
            // Snaps a nearly equal value to the exact preset: 0.2495 is 0.0005 away from 0.25 and
            // becomes 0.25, while 0.33 matches none and stays. The presets lie 0.25 apart, so no
            // more than one can match.
            s->coef_permanencia_sobrecarga = s_presets[k];
            break;
        }
    dgsismo_marca_preset(dlg, 0, IT_RADIO_SC, s_presets, 5, s->coef_permanencia_sobrecarga, 0.0);
    h_SetValorItem(dlg, dlg_GetItem(dlg, IT_SOBRECARGA), s->coef_permanencia_sobrecarga, 2);
}

static void localidad(qdlog dlg, dgsismo_datos_t *d)
{
    const sismo_CIRSOC_t *c = &d->sismo->sismo_CIRSOC;
    ASERTO(c->provincia < d->pais->numProvincias);
    const sislocal_termino_t *t = sislocal_busca(d->pais, c->provincia, c->termino);
    char texto[100];
    snprintf(texto, sizeof texto, "%s (%s)", t != NULL ? t->nombre : "",
             c->provincia < d->pais->numProvincias ? d->pais->provincia[c->provincia].nombre : "");
    qitem boton = dlg_GetItem(dlg, IT_TERMINO);
    // The button is cut to a width of 1 before the new text is set, because the engine grows an
    // item to its text but never shrinks it; a short name would otherwise keep the width of a
    // longer one.
    boton->ritem.right = (int16_t)(boton->ritem.left + 1);
    pon_texto(dlg, IT_TERMINO, texto);
    // Must come before the redraw, since espectro reads s_zona and would draw the curve of the
    // previous term.
    s_zona = d->zona;
    dgsismo_redibuja_grafico(dlg);
    snprintf(texto, sizeof texto, "%s: %d", dgsismo_texto(32), (int)d->zona);
    pon_texto(dlg, IT_NUM_ZONA, texto);
    // Zones 0 to 4 map to texts 2 to 6, so zone 3 shows text 5.
    if (d->zona <= 4) pon_texto(dlg, IT_ZONA, dgsismo_texto((uint16_t)(2 + d->zona)));
    else ERROR_INTERNO();
}

static void inicia(qdlog dlg, dgsismo_datos_t *d)
{
    sismo_CIRSOC_t *c = &d->sismo->sismo_CIRSOC;
    c->grupo = dgsismo_en_rango(c->grupo, 0, 2, "grupo in [0, 2]");
    c->terreno = dgsismo_en_rango(c->terreno, 0, 2, "terreno in [0, 2]");
    c->amortiguamiento = (uint16_t)dgsismo_en_rango(c->amortiguamiento, 1, 5, "amortiguamiento in [1, 5]");
    c->ductilidad = dgsismo_en_rango_real(c->ductilidad, 1.0, 6.0, "ductilidad in [1, 6]");
    dgsismo_llena_popup(dlg, IT_GRUPO, 7, 3, (int16_t)c->grupo);
    dgsismo_llena_popup(dlg, IT_TERRENO, 10, 3, (int16_t)c->terreno);
    h_SetValorItem(dlg, dlg_GetItem(dlg, IT_AMORT), c->amortiguamiento, 0);
    h_SetValorItem(dlg, dlg_GetItem(dlg, IT_DUCTILIDAD), c->ductilidad, 2);
    // The visibility of the live-load label tells whether that coefficient is on offer; when it is
    // not, the five radios are hidden too.
    if (dlg_ItemVisible(dlg_GetItem(dlg, IT_ETIQUETA_SC))) ajusta_sobrecarga(dlg, d->sismo);
    else dlg_MuestraItems(dlg, IT_RADIO_SC, IT_RADIO_SC + 4, FALSO);
    qitem zona = dlg_GetItem(dlg, IT_ZONA);
    // Passes through all five zone texts so that the item grows to the widest; localidad then sets
    // the one that applies.
    for (uint16_t z = 2; z <= 6; z++) dlg_SetTextoItem(dlg, zona, dgsismo_texto(z));
    s_zona = d->zona;
    // Without a locality set there is no term or province to name, so the texts are left alone and
    // only s_zona is set.
    if (d->pais != NULL) localidad(dlg, d);
}

int16_t dgsiscir_elige_termino(dgsismo_datos_t *datos)
{
    return dgsismo_elige_localidad(DGSISCIR_DIALOGO_TERMINOS, datos);
}

static BOOL cambia(qdlog dlg, qitem it, dgsismo_datos_t *d)
{
    sismo_CIRSOC_t *c = &d->sismo->sismo_CIRSOC;
    const int16_t id = dlg_GetIdItem(it);
    int16_t k;
    // The radios are handled as a range before the switch: id 20 is offset 3 and stores 0.75.
    if (id >= IT_RADIO_SC && id < IT_RADIO_SC + 5) {
        d->sismo->coef_permanencia_sobrecarga = s_presets[id - IT_RADIO_SC];
        ajusta_sobrecarga(dlg, d->sismo);
        return CIERTO;
    }
    switch (id) {
    case IT_TERMINO:
        // The texts and the graph are refreshed only when the selection dialog returns nonzero.
        if (dgsiscir_elige_termino(d)) localidad(dlg, d);
        break;
    case IT_GRUPO:
        if ((k = dgsismo_seleccion(dlg, IT_GRUPO, 3)) >= 0) c->grupo = k;
        break;
    case IT_TERRENO:
        if ((k = dgsismo_seleccion(dlg, IT_TERRENO, 3)) >= 0 && k != c->terreno) {
            c->terreno = k;
            dgsismo_redibuja_grafico(dlg);
        }
        break;
    case IT_SOBRECARGA:
        // A typed value also goes through the snap, so entering 0.5 marks its radio.
        if (dgsismo_lee_valor(dlg, it, 0.0, 1.0, &d->sismo->coef_permanencia_sobrecarga, 2, 20))
            ajusta_sobrecarga(dlg, d->sismo);
        break;
    case IT_AMORT: {
        // The reader works on a double while the field is an unsigned integer, so the value passes
        // through v. Rounding, not truncation, turns 2.9999 into 3, and the field is written only
        // when the read succeeds.
        double v = c->amortiguamiento;
        if (dgsismo_lee_valor(dlg, it, 1.0, 5.0, &v, 0, 18)) {
            c->amortiguamiento = (uint16_t)std::lround(v);
            dgsismo_redibuja_grafico(dlg);
        }
        break;
    }
    case IT_SOBRECARGA + 1: di_DlogInfo("%s", dgsismo_texto(41)); break;
    // No redraw here or for the group, because the spectrum is built from zone, soil and damping
    // alone.
    case IT_DUCTILIDAD: dgsismo_lee_valor(dlg, it, 1.0, 6.0, &c->ductilidad, 2, 27); break;
    default: return FALSO;
    }
    return CIERTO;
}

// Positional like the fields of dgsismo_marco_t: after the dialog come the two directions, the
// first items of live load, snow and detailing, the modes and the graph. The -1 and NULL that
// follow mean this dialog has no picture.
static const dgsismo_marco_t s_marco = {
    DGSISCIR_DIALOGO, 6, 7, 14, 22, 35, 30, 38, -1, NULL, 34, 1, 3,
    s_info, (uint16_t)(sizeof s_info / sizeof s_info[0]), s_filas, (uint16_t)(sizeof s_filas / sizeof s_filas[0]),
    nivel, modos, espectro, inicia, cambia, FALSO, NULL, SIS_CIRSOC, provincia, termino,
};

int16_t dgsiscir_dialogo(const obraGen *obraGen, datosCalc_t *datosCalc, const char *path_listado_a_fichero,
                         BOOL con_sobrecarga, BOOL con_nieve, BOOL con_ductilidad)
{
    return dgsismo_corre_dialogo(&s_marco, obraGen, datosCalc, path_listado_a_fichero, con_sobrecarga, con_nieve,
                                 con_ductilidad);
}
