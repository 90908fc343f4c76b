// dgsisnch.cpp - the NCh433 seismic dialog (see dgsisnch.h).
//
// Mended fault: only the region index was checked against the locality
// set; a commune index beyond its region (the installed table changed since
// the job was saved) takes the region's first commune with one warning, at
// entry and in the selection dialog.
#define MODULO_FUENTE "dgsisnch (SISMO)"
#include "dgsisnch.h"

#include <cstdio>
#include <string>

#include "herram.h"
#include "sismocal.h"
#include "veassert.h"

// Describes the NCh433 dialog to the shared frame through static tables and callbacks, and leaves
// the frame to build it, run it and undo it on cancel. dgsisnch_dialogo passes s_marco; inicia
// fills this code's own items and cambia handles their changes, both writing straight into the
// job's record. Zone and acceleration are not typed: they follow from the commune, and localidad
// shows them. The curve on the graph depends on the soil alone.
enum { IT_COMUNA = 3, IT_ZONA = 4, IT_ACELERACION = 5, IT_TERRENO = 9, IT_CATEGORIA = 12, IT_R0 = 24 };

static const dgsismo_info_t s_info[] = {{10, 64}, {13, 70}, {25, 76}};

// Row 20 belongs to no optional group but still moves: with live load and snow hidden, it goes
// under item 11, the first item of the last row shown above it.
static const dgsismo_fila_t s_filas[] = {
    {{6, 4, -1}, {0, 5}, 0},
    {{7, 5, -1}, {0, 5}, 0},
    {{8, 9, 10, -1}, {0, 1, 1}, 0},
    {{11, 12, 13, -1}, {0, 1, 1}, 0},
    {{14, 15, 16, -1}, {0, 1, 1}, 1},
    {{17, 18, 19, -1}, {0, 1, 1}, 2},
    {{20, 21, 22, -1}, {0, 1, 1}, 0},
    {{23, 24, 25, -1}, {0, 1, 1}, 0},
    {{26, 27, 28, -1}, {0, 1, 1}, 3},
};

static int32_t *nivel(datsismo_t *s) { return &s->sismo_NCH.nivel_ductilidad; }
static uint16_t *modos(datsismo_t *s) { return &s->sismo_NCH.numModos; }
static uint16_t *region(datsismo_t *s) { return &s->sismo_NCH.region; }
static uint16_t *comuna(datsismo_t *s) { return &s->sismo_NCH.comuna; }
static array_t *espectro(const datsismo_t *s) { return sismocal_espectro_nch(s->sismo_NCH.terreno); }

// The item is hidden while its text changes and shown afterwards, so it ends up visible even if it
// was hidden before.
static void pon_texto(qdlog dlg, int16_t id, const char *t)
{
    qitem it = dlg_GetItem(dlg, id);
    dlg_OcultaItem(dlg, it);
    dlg_SetTextoItem(dlg, it, t);
    dlg_MuestraItem(dlg, it);
}

// Text 82 is used as the format string, so it must hold one conversion matching the type that
// sismocal_a0_nch returns.
static std::string aceleracion(uint16_t zona)
{
    char t[64];
    snprintf(t, sizeof t, dgsismo_texto(82), sismocal_a0_nch(zona));
    return t;
}

static void localidad(qdlog dlg, dgsismo_datos_t *d)
{
    const sismo_NCH_t *n = &d->sismo->sismo_NCH;
    ASERTO(n->region < d->pais->numProvincias);
    // A commune that is not found gives a null entry, and the button then shows an empty name
    // before the region.
    const sislocal_termino_t *t = sislocal_busca(d->pais, n->region, n->comuna);
    char c[100];
    snprintf(c, sizeof c, "%s (%s %s)", t != NULL ? t->nombre : "", dgsismo_texto(60),
             n->region < d->pais->numProvincias ? d->pais->provincia[n->region].nombre : "");
    qitem boton = dlg_GetItem(dlg, IT_COMUNA);
    boton->ritem.right = (int16_t)(boton->ritem.left + 1);
    pon_texto(dlg, IT_COMUNA, c);
    dgsismo_redibuja_grafico(dlg);
    // Zones count from 1 and their names start at text 85, so zone 2 shows text 86. Another value
    // leaves both items as they were and reports an internal error.
    if (d->zona >= 1 && d->zona <= 3) {
        pon_texto(dlg, IT_ZONA, dgsismo_texto((uint16_t)(84 + d->zona)));
        pon_texto(dlg, IT_ACELERACION, aceleracion(d->zona).c_str());
    } else {
        ERROR_INTERNO();
    }
}

static void inicia(qdlog dlg, dgsismo_datos_t *d)
{
    sismo_NCH_t *n = &d->sismo->sismo_NCH;
    // The values are brought into range before the popups are filled because they serve as row
    // numbers: soil 2 selects the third row, text 67.
    n->terreno = dgsismo_en_rango(n->terreno, 0, 3, "terreno in [0, 3]");
    n->categoria_nch = dgsismo_en_rango(n->categoria_nch, 0, 3, "categoria_nch in [0, 3]");
    n->R0 = dgsismo_en_rango_real(n->R0, 1.0, 11.0, "R0 in [1, 11]");
    dgsismo_llena_popup(dlg, IT_TERRENO, 65, 4, (int16_t)n->terreno);
    dgsismo_llena_popup(dlg, IT_CATEGORIA, 71, 4, (int16_t)n->categoria_nch);
    h_SetValorItem(dlg, dlg_GetItem(dlg, IT_R0), n->R0, 1);
    qitem zona = dlg_GetItem(dlg, IT_ZONA), acel = dlg_GetItem(dlg, IT_ACELERACION);
    for (uint16_t z = 1; z <= 3; z++) {
        dlg_SetTextoItem(dlg, zona, dgsismo_texto((uint16_t)(84 + z)));
        dlg_SetTextoItem(dlg, acel, aceleracion(z).c_str());
    }
    if (d->pais != NULL) localidad(dlg, d);
}

int16_t dgsisnch_elige_comuna(dgsismo_datos_t *datos) { return dgsismo_elige_localidad(DGSISNCH_DIALOGO_COMUNAS, datos); }

static BOOL cambia(qdlog dlg, qitem it, dgsismo_datos_t *d)
{
    sismo_NCH_t *n = &d->sismo->sismo_NCH;
    int16_t k;
    switch (dlg_GetIdItem(it)) {
    case IT_COMUNA:
        // A cancelled selection has already put back indexes and zone, so the items are refreshed
        // only on acceptance.
        if (dgsisnch_elige_comuna(d)) localidad(dlg, d);
        break;
    case IT_TERRENO:
        // An invalid selection gives -1 and leaves the record alone; choosing the same soil again
        // does not redraw the graph.
        if ((k = dgsismo_seleccion(dlg, IT_TERRENO, 4)) >= 0 && k != n->terreno) {
            n->terreno = k;
            dgsismo_redibuja_grafico(dlg);
        }
        break;
    case IT_CATEGORIA:
        if ((k = dgsismo_seleccion(dlg, IT_CATEGORIA, 4)) >= 0) n->categoria_nch = k;
        break;
    case IT_R0: dgsismo_lee_valor(dlg, it, 1.0, 11.0, &n->R0, 1, 75); break;
    default: return FALSO;
    }
    return CIERTO;
}

// The values follow the field order of dgsismo_marco_t. The -1 with NULL means no picture, and
// region and comuna serve as the province and locality indexes.
static const dgsismo_marco_t s_marco = {
    DGSISNCH_DIALOGO, 6, 7, 14, 17, 26, 21, 29, -1, NULL, 56, 1, 3,
    s_info, (uint16_t)(sizeof s_info / sizeof s_info[0]), s_filas, (uint16_t)(sizeof s_filas / sizeof s_filas[0]),
    nivel, modos, espectro, inicia, cambia, FALSO, NULL, SIS_NCH433, region, comuna,
};

int16_t dgsisnch_dialogo(const obraGen *obraGen, datosCalc_t *datosCalc, const char *path_listado_a_fichero,
                         BOOL con_sobrecarga, BOOL con_nieve, BOOL con_ductilidad)
{
    return dgsismo_corre_dialogo(&s_marco, obraGen, datosCalc, path_listado_a_fichero, con_sobrecarga, con_nieve,
                                 con_ductilidad);
}
