// dgsiscfe.cpp - the CFE seismic dialog (see dgsiscfe.h).
#define MODULO_FUENTE "dgsiscfe (SISMO)"
#include "dgsiscfe.h"

#include "herram.h"
#include "sismocal.h"
#include "veassert.h"

// Supplies the shared engine dgsismo_corre_dialogo with the parts particular to the CFE code.
// Through s_marco it hands over item numbers, layout rows and callbacks: inicia brings the stored
// fields into range and fills the controls, cambia writes the user's choices into the record, and
// espectro builds the curve. That curve depends on zone and soil, so a change of either asks for a
// redraw, while group and factor do not.
enum { IT_ZONA = 6, IT_TEXTO_ZONA = 8, IT_GRUPO = 10, IT_TERRENO = 13, IT_FACTOR = 16 };

static const dgsismo_info_t s_info[] = {{7, 140}, {11, 141}, {14, 142}, {17, 143}};

// Each row lists its items up to a closing -1, then one value per item, then a tag: 1 on the
// live-load row, 2 on snow, 3 on detailing and 0 elsewhere.
static const dgsismo_fila_t s_filas[] = {
    {{3, 5, 6, 7, -1}, {0, 4, 1, 1}, 0},
    {{4, 8, -1}, {0, 4}, 0},
    {{9, 10, 11, -1}, {0, 1, 1}, 0},
    {{12, 13, 14, -1}, {0, 1, 1}, 0},
    {{15, 16, 17, -1}, {0, 1, 1}, 0},
    {{18, 19, 20, -1}, {0, 1, 1}, 1},
    {{21, 22, 23, -1}, {0, 1, 1}, 2},
    {{24, 25, 26, -1}, {0, 1, 1}, 3},
    {{27, 28, 29, -1}, {0, 1, 1}, 0},
};

// Returns the address of the field, not its value, so that the engine can work on this code's own
// member of the record.
static int32_t *nivel(datsismo_t *s) { return &s->sismo_CFE.nivel_ductilidad; }
static uint16_t *modos(datsismo_t *s) { return &s->sismo_CFE.numModos; }
static array_t *espectro(const datsismo_t *s) { return sismocal_espectro_cfe(s->sismo_CFE.zona, s->sismo_CFE.terreno); }

static void inicia(qdlog dlg, dgsismo_datos_t *d)
{
    sismo_CFE_t *c = &d->sismo->sismo_CFE;
    // The range check must come first, because zona is used below to choose the entry and to
    // compute a text number.
    c->zona = dgsismo_en_rango(c->zona, 0, 3, "zona in [0, 3]");
    c->grupo = dgsismo_en_rango(c->grupo, 0, 1, "grupo in [0, 1]");
    c->terreno = dgsismo_en_rango(c->terreno, 0, 2, "terreno in [0, 2]");
    c->factor_comportamiento_sismico =
        dgsismo_en_rango_real(c->factor_comportamiento_sismico, 1.0, 4.0, "factor_comportamiento_sismico in [1, 4]");
    static const char *const zonas[4] = {"A", "B", "C", "D"};
    dgsismo_llena_popup_textos(dlg, IT_ZONA, zonas, 4, (int16_t)c->zona);
    dgsismo_llena_popup(dlg, IT_GRUPO, 134, 2, (int16_t)c->grupo);
    dgsismo_llena_popup(dlg, IT_TERRENO, 136, 3, (int16_t)c->terreno);
    // the description grows to its widest text first: the engine never
    // shrinks an item
    qitem texto = dlg_GetItem(dlg, IT_TEXTO_ZONA);
    for (uint16_t t = 129; t <= 132; t++) dlg_SetTextoItem(dlg, texto, dgsismo_texto(t));
    // Sets the real description after the loop, which ends on text 132; zone 2 ("C") gives text
    // 131.
    dlg_SetTextoItem(dlg, texto, dgsismo_texto((uint16_t)(129 + c->zona)));
    h_SetValorItem(dlg, dlg_GetItem(dlg, IT_FACTOR), c->factor_comportamiento_sismico, 2);
}

static BOOL cambia(qdlog dlg, qitem it, dgsismo_datos_t *d)
{
    sismo_CFE_t *c = &d->sismo->sismo_CFE;
    int16_t k;
    switch (dlg_GetIdItem(it)) {
    case IT_ZONA:
        // A negative selection leaves the record alone, and choosing the same zone again skips the
        // redraw.
        if ((k = dgsismo_seleccion(dlg, IT_ZONA, 4)) >= 0 && k != c->zona) {
            c->zona = k;
            dlg_SetTextoItem(dlg, dlg_GetItem(dlg, IT_TEXTO_ZONA), dgsismo_texto((uint16_t)(129 + k)));
            dgsismo_redibuja_grafico(dlg);
        }
        break;
    case IT_GRUPO:
        if ((k = dgsismo_seleccion(dlg, IT_GRUPO, 2)) >= 0) c->grupo = k;
        break;
    case IT_TERRENO:
        if ((k = dgsismo_seleccion(dlg, IT_TERRENO, 3)) >= 0 && k != c->terreno) {
            c->terreno = k;
            dgsismo_redibuja_grafico(dlg);
        }
        break;
    case IT_FACTOR: dgsismo_lee_valor(dlg, it, 1.0, 4.0, &c->factor_comportamiento_sismico, 2, 139); break;
    default: return FALSO;
    }
    return CIERTO;
}

// The values are positional and must follow the field order of dgsismo_marco_t. The row counts
// come from the arrays, so a new row needs no count changed.
static const dgsismo_marco_t s_marco = {
    DGSISCFE_DIALOGO, 3, 4, 18, 21, 24, 28, 31, 30, DGSISCFE_IMAGEN, 34, 1, 3,
    s_info, (uint16_t)(sizeof s_info / sizeof s_info[0]), s_filas, (uint16_t)(sizeof s_filas / sizeof s_filas[0]),
    nivel, modos, espectro, inicia, cambia, FALSO, NULL, 0, NULL, NULL,
};

int16_t dgsiscfe_dialogo(const obraGen *obraGen, datosCalc_t *datosCalc, const char *path_listado_a_fichero,
                         BOOL con_sobrecarga, BOOL con_nieve, BOOL con_ductilidad)
{
    return dgsismo_corre_dialogo(&s_marco, obraGen, datosCalc, path_listado_a_fichero, con_sobrecarga, con_nieve,
                                 con_ductilidad);
}
