// dgsisita.cpp - the Italian seismic dialog (see dgsisita.h).
#define MODULO_FUENTE "dgsisita (SISMO)"
#include "dgsisita.h"

#include <cmath>
#include <cstdio>

#include "bucledlg.h"
#include "dgsiscef.h"
#include "dlginfo.h"
#include "herram.h"
#include "popupitm.h"
#include "recurgen.h"
#include "rssismo.h"
#include "veassert.h"
#include "velkmsg.h"

// Runs the Italian dialog modally on the job's own record: dgsisita_dialogo takes a snapshot,
// brings stored values into range, fills the items and puts the snapshot back when the run returns
// 0. While it runs, s_datos is how the item handler and the close check reach the record; outside
// a run it is NULL and both return at once. A new dimension or height flows through
// dgsisita_periodo into dgsisita_coeficiente, and the results go to the items and, for the
// coefficients, into the record. Option and direction changes go through habilita, which decides
// what can be edited.
enum {
    IT_X = 2, IT_Y = 3, IT_MARCO = 4, IT_A = 8, IT_SOBRECARGA = 14, IT_C = 27, IT_B = 28, IT_OPCION0 = 33,
    IT_OPCION1 = 34, IT_OPCION2 = 35, IT_DIM_X = 37, IT_PERIODO_X = 39, IT_COEF_X = 42, IT_DIM_Y = 44,
    IT_PERIODO_Y = 46, IT_COEF_Y = 49, IT_ETIQUETA_ALTURA = 50, IT_ALTURA = 51, IT_CATEGORIA = 52, IT_EFECTOS = 53
};

// texto_grupo takes a position in this table, not a catalog number, so the order is fixed by its
// callers: 0 to 3 are the information texts, 4 the title and 5 to 7 the errors of the close check.
static const uint16_t s_textos[] = {359, 360, 361, 362, 363, 348, 349, 342, 840, 841};

// A preset radio group: its items, their values, its entry, the decimals.
typedef struct {
    // The radios of a group have consecutive item numbers starting at primero, in the order of
    // valores; n tells how many of the three values count.
    int16_t grupo, primero, n;
    double valores[3];
    int16_t entrada;
    uint16_t decimales;
} radios_t;

// A two-radio group carries a third value of 0.0 that is only filler: n is 2, so neither the item
// handler nor marca_radio gets to it.
static const radios_t s_radios[] = {
    {0, 9, 3, {1.4, 1.2, 1.0}, IT_A, 1},
    {1, 15, 3, {1.0, 0.5, 0.33}, IT_SOBRECARGA, 2},
    {2, 22, 2, {1.3, 1.0, 0.0}, IT_B, 1},
    {3, 29, 2, {1.2, 1.0, 0.0}, IT_C, 1},
};

// Lives on the stack of dgsisita_dialogo; sismo and italia point into the job's record, so a write
// through them changes the job at once.
typedef struct {
    const struct obraGen *obraGen;
    datosCalc_t *datosCalc;
    const char *path_listado_a_fichero;
    datsismo_t *sismo;
    sismo_italia_t *italia;
    // Copied before negative dimensions are set to 0, and put back when the dialog is accepted
    // with option 2, which does not use them.
    double dim_x, dim_y;   // as they were at entry
} datosSismoItalia_t;

static datosSismoItalia_t *s_datos = NULL;

static const char *texto_grupo(int32_t i) { return msg_texto_grupo(i, MODULO_FUENTE, __LINE__); }
static qitem item(qdlog dlg, int16_t id) { return dlg_GetItem(dlg, id); }

// With a height of 12 m, foundation level 0 and a dimension of 16 m, T = 0.1 * 12 / 4 = 0.30. The
// level counts as 0 when the job gives no function for it.
double dgsisita_periodo(const obraGen *obraGen, const sismo_italia_t *italia, int16_t direccion)
{
    ASERTO_PUNTERO(italia);
    if (italia == NULL) return 0.0;
    double d;
    if (direccion == 0) d = italia->dim_x;
    else if (direccion == 1) d = italia->dim_y;
    else {
        ERROR_INTERNO();
        return 0.0;
    }
    // Stops before the square root: a zero, tiny or negative dimension gives no period instead of
    // a division by zero or a NaN.
    if (std::fabs(d) < 0.00001 || d < 0.0) return 0.0;
    const double z = obraGen != NULL && obraGen->cota_cimentacion != NULL ? obraGen->cota_cimentacion(obraGen) : 0.0;
    return 0.1 * (italia->altura - z) / std::sqrt(d);
}

double dgsisita_coeficiente(double T)
{
    if (std::fabs(T) <= 0.00005) return 0.0;
    if (T <= 0.8) return 1.0;
    return 0.862 / std::pow(T, 2.0 / 3.0);
}

/* ---------------------------------------------------------------- refreshes */

static void marca_radio(qdlog dlg, const radios_t *r, double v)
{
    dgsismo_marca_preset(dlg, r->grupo, r->primero, r->valores, r->n, v, 0.0001);
}

// Returns the address of the record's field, so the same table row serves both to read the value
// at the start and to store a preset. IT_C falls in the default case; a new row in s_radios needs
// its own case here.
static double *valor_radios(const radios_t *r)
{
    switch (r->entrada) {
    case IT_A: return &s_datos->italia->coef_a;
    case IT_SOBRECARGA: return &s_datos->sismo->coef_permanencia_sobrecarga;
    case IT_B: return &s_datos->italia->coef_b;
    default: return &s_datos->italia->coef_c;
    }
}

static void periodos(qdlog dlg)
{
    char t[48];
    snprintf(t, sizeof t, "To = %.2f", dgsisita_periodo(s_datos->obraGen, s_datos->italia, 0));
    dlg_SetTextoItem(dlg, item(dlg, IT_PERIODO_X), t);
    snprintf(t, sizeof t, "To = %.2f", dgsisita_periodo(s_datos->obraGen, s_datos->italia, 1));
    dlg_SetTextoItem(dlg, item(dlg, IT_PERIODO_Y), t);
}

// Writes the record as well as the items, so it replaces coefficients typed under option 1. At the
// start it is therefore called only for option 0.
static void coeficientes(qdlog dlg)
{
    sismo_italia_t *i = s_datos->italia;
    i->coef_dir_x = dgsisita_coeficiente(dgsisita_periodo(s_datos->obraGen, i, 0));
    i->coef_dir_y = dgsisita_coeficiente(dgsisita_periodo(s_datos->obraGen, i, 1));
    h_SetValorItem(dlg, item(dlg, IT_COEF_X), i->coef_dir_x, 2);
    h_SetValorItem(dlg, item(dlg, IT_COEF_Y), i->coef_dir_y, 2);
}

static double altura_edificio(void) { return dgsismo_cota_ultima_planta(s_datos->obraGen); }

// Items 36 to 42 belong to X and 43 to 49 to Y, each block following its direction. The height
// serves both, so one marked direction is enough. The option 0 test must come last, because the
// loops have just enabled the coefficients that it closes to typing.
static void habilita(qdlog dlg)
{
    const datsismo_t *s = s_datos->sismo;
    const BOOL usa = s_datos->italia->opcion != 2;
    for (int16_t id = 36; id <= 42; id++) dlg_HabilitaItem(item(dlg, id), s->sismo_x && usa);
    for (int16_t id = 43; id <= 49; id++) dlg_HabilitaItem(item(dlg, id), s->sismo_y && usa);
    const BOOL altura = (s->sismo_x || s->sismo_y) && usa;
    dlg_HabilitaItem(item(dlg, IT_ETIQUETA_ALTURA), altura);
    dlg_HabilitaItem(item(dlg, IT_ALTURA), altura);
    if (s_datos->italia->opcion == 0) {
        dlg_HabilitaItem(item(dlg, IT_COEF_X), FALSO);
        dlg_HabilitaItem(item(dlg, IT_COEF_Y), FALSO);
    }
}

/* ---------------------------------------------------------------- items */

static BOOL lee(qdlog dlg, qitem it, double min, double max, double *v, uint16_t dec, uint16_t texto)
{
    return dgsismo_lee_valor(dlg, it, min, max, v, dec, texto);
}

static int16_t item_italia(qdlog dlg, qitem it, qevt)
{
    if (s_datos == NULL || it == NULL) return 0;
    datsismo_t *s = s_datos->sismo;
    sismo_italia_t *i = s_datos->italia;
    const int16_t id = dlg_GetIdItem(it);
    // Presets are handled before the switch: item 10 lies in the row starting at 9, so index 1 of
    // {1.4, 1.2, 1.0} puts 1.2 in coef_a and in its entry.
    for (const radios_t &r : s_radios) {
        if (id >= r.primero && id < r.primero + r.n) {
            double *v = valor_radios(&r);
            *v = r.valores[id - r.primero];
            h_SetValorItem(dlg, item(dlg, r.entrada), *v, r.decimales);
            return 0;
        }
    }
    switch (id) {
    case IT_X: case IT_Y:
        (id == IT_X ? s->sismo_x : s->sismo_y) = dlg_ItemMarcado(it);
        habilita(dlg);
        break;
    case IT_A:
        // A typed value works back on the radios: 1.2 marks the second one, while 1.3 matches no
        // preset and leaves the group unmarked.
        if (lee(dlg, it, 1.0, 1.4, &i->coef_a, 1, 29)) marca_radio(dlg, &s_radios[0], i->coef_a);
        break;
    case IT_SOBRECARGA:
        if (lee(dlg, it, 0.2, 1.0, &s->coef_permanencia_sobrecarga, 2, 20))
            marca_radio(dlg, &s_radios[1], s->coef_permanencia_sobrecarga);
        break;
    case IT_B:
        if (lee(dlg, it, 1.0, 1.3, &i->coef_b, 1, 45)) marca_radio(dlg, &s_radios[2], i->coef_b);
        break;
    case IT_C:
        if (lee(dlg, it, 1.0, 1.2, &i->coef_c, 1, 125)) marca_radio(dlg, &s_radios[3], i->coef_c);
        break;
    case IT_OPCION0:
        i->opcion = 0;
        habilita(dlg);
        // Going back to computed values discards a typed height. The height must be stored before
        // periodos and coeficientes, since both read it from the record.
        i->altura = altura_edificio();
        h_SetValorItem(dlg, item(dlg, IT_ALTURA), i->altura, 1);
        periodos(dlg);
        coeficientes(dlg);
        break;
    case IT_OPCION1:
        i->opcion = 1;
        habilita(dlg);
        dlg_HabilitaItem(item(dlg, IT_COEF_X), s->sismo_x);
        dlg_HabilitaItem(item(dlg, IT_COEF_Y), s->sismo_y);
        break;
    case IT_OPCION2:
        i->opcion = 2;
        // Only the items are closed, the label and entry of the height included; the values stay
        // in the record and reappear if another option is chosen.
        for (int16_t k = 36; k <= IT_ALTURA; k++) dlg_HabilitaItem(item(dlg, k), FALSO);
        break;
    case IT_DIM_X: case IT_DIM_Y:
        if (lee(dlg, it, 0.05, 99.95, id == IT_DIM_X ? &i->dim_x : &i->dim_y, 2, id == IT_DIM_X ? 126 : 127)) {
            // Under option 0 a new dimension also takes the height from the building again,
            // replacing one typed meanwhile; under option 1 the typed height is kept.
            if (i->opcion == 0) {
                i->altura = altura_edificio();
                h_SetValorItem(dlg, item(dlg, IT_ALTURA), i->altura, 1);
            }
            periodos(dlg);
            coeficientes(dlg);
        }
        break;
    case IT_COEF_X: case IT_COEF_Y:
        // Under option 0 the coefficients are results, so nothing is read from their entries.
        if (i->opcion == 1)
            lee(dlg, it, 0.6, 1.0, id == IT_COEF_X ? &i->coef_dir_x : &i->coef_dir_y, 2, id == IT_COEF_X ? 145 : 146);
        break;
    case IT_ALTURA:
        if (lee(dlg, it, 0.05, 99.95, &i->altura, 1, 124)) {
            periodos(dlg);
            coeficientes(dlg);
        }
        break;
    case IT_CATEGORIA: {
        const int16_t k = dgsismo_seleccion(dlg, IT_CATEGORIA, 3);
        if (k >= 0) i->categoria = k;
        break;
    }
    case IT_EFECTOS:
        rssismo_efectos_segundo_orden(dlg, it, s_datos->obraGen, s_datos->datosCalc, s_datos->path_listado_a_fichero,
                                      s);
        break;
    case 7: di_DlogInfo("%s", texto_grupo(0)); break;
    case 13: di_DlogInfo("%s", texto_grupo(1)); break;
    case 21: di_DlogInfo("%s", texto_grupo(2)); break;
    case 26: di_DlogInfo("%s", texto_grupo(3)); break;
    default: break;
    }
    return 0;
}

// A result of 0 or less closes without checks, so an incomplete record never blocks a cancel.
// Otherwise the first failing condition shows its error and keeps the dialog open.
int16_t dgsisita_comprueba_fin(qdlog, int16_t resultado)
{
    if (resultado <= 0 || s_datos == NULL) return 1;
    const datsismo_t *s = s_datos->sismo;
    const sismo_italia_t *i = s_datos->italia;
    const BOOL usa = i->opcion != 2;
    // Only a marked direction needs its dimension, and only when the option uses it. The negated
    // comparison also refuses a NaN.
    if ((s->sismo_x && usa && !(i->dim_x > 0.0)) || (s->sismo_y && usa && !(i->dim_y > 0.0))) {
        di_DlogError("%s", 0, texto_grupo(5));
        return 0;
    }
    // A job without floors is let through, because its height from altura_edificio is 0 and would
    // block every acceptance.
    if (!(i->altura > 0.0) && obraGen_num_plantas(s_datos->obraGen) > 0 && usa) {
        di_DlogError("%s", 0, texto_grupo(6));
        return 0;
    }
    if (!s->sismo_x && !s->sismo_y) {
        di_DlogError("%s", 0, texto_grupo(7));
        return 0;
    }
    return 1;
}

/* ---------------------------------------------------------------- the run */

int16_t dgsisita_dialogo(const obraGen *obraGen, datosCalc_t *datosCalc, const char *path_listado_a_fichero)
{
    ASERTO_PUNTERO(obraGen);
    ASERTO_PUNTERO(datosCalc);
    ASERTO_PUNTERO(path_listado_a_fichero);
    datsismo_t *sismo = obraGen != NULL ? obraGen_sismo(obraGen) : NULL;
    ASERTO_PUNTERO(sismo);
    if (sismo == NULL) return 0;
    ASERTO_TEXTO(sismo->sismo == SIS_ITALIA, "datosSismoItalia.sismo->sismo == SIS_ITALIA");
    // Taken before any correction below, so a cancel also brings back the stored values that were
    // out of range.
    datsismo_t *antSismo = datsismo_duplica(sismo);
    msg_inic_textos(ENTPIL2_CATALOGO, (uint16_t)(sizeof s_textos / sizeof s_textos[0]), s_textos);
    sismo_italia_t *i = &sismo->sismo_italia;
    datosSismoItalia_t datos = {obraGen, datosCalc, path_listado_a_fichero, sismo, i, i->dim_x, i->dim_y};
    if (i->dim_x < 0.0) i->dim_x = 0.0;
    if (i->dim_y < 0.0) i->dim_y = 0.0;
    int16_t r = 0;
    qdlog dlg = res_LeeDialogo(ENTPIL2_RECURSOS, DGSISITA_DIALOGO, -2);
    ASERTO_TEXTO(dlg != NULL, "dlg != NULL");
    if (dlg != NULL) {
        s_datos = &datos;
        dlg_SetDatosExtraDlog(dlg, &datos);
        dlg_SetTitulo(dlg, texto_grupo(4));
        // Items that already have a function keep it; only the rest are sent to item_italia.
        for (qitem it = dlg->primerItem; it != NULL; it = it->siguiente)
            if (it->func == NULL) dlg_SetFuncItem(it, item_italia);
        dlg_MarcaItem(item(dlg, IT_X), sismo->sismo_x);
        dlg_MarcaItem(item(dlg, IT_Y), sismo->sismo_y);
        h_MarcoUserItem(item(dlg, IT_MARCO), 1, 2);
        // Written as a negated range so that a NaN also takes the default. This value and coef_b
        // are corrected silently; the ones that follow go through the helpers that report it.
        if (!(sismo->coef_permanencia_sobrecarga >= 0.2 && sismo->coef_permanencia_sobrecarga <= 1.0))
            sismo->coef_permanencia_sobrecarga = 1.0;
        if (!(i->coef_b >= 1.0 && i->coef_b <= 1.3)) i->coef_b = 1.0;
        i->coef_a = dgsismo_en_rango_real(i->coef_a, 1.0, 1.4, "coef_a in [1, 1.4]");
        i->coef_c = dgsismo_en_rango_real(i->coef_c, 1.0, 1.2, "coef_c in [1, 1.2]");
        i->opcion = dgsismo_en_rango(i->opcion, 0, 2, "opcion in [0, 2]");
        i->categoria = dgsismo_en_rango(i->categoria, 0, 2, "categoria in [0, 2]");
        for (const radios_t &rr : s_radios) {
            const double v = *valor_radios(&rr);
            h_SetValorItem(dlg, item(dlg, rr.entrada), v, rr.decimales);
            marca_radio(dlg, &rr, v);
        }
        dlg_MarcaRadio(dlg, item(dlg, (int16_t)(IT_OPCION0 + i->opcion)));
        h_SetValorItem(dlg, item(dlg, IT_DIM_X), i->dim_x, 2);
        h_SetValorItem(dlg, item(dlg, IT_DIM_Y), i->dim_y, 2);
        h_SetValorItem(dlg, item(dlg, IT_COEF_X), i->coef_dir_x, 2);
        h_SetValorItem(dlg, item(dlg, IT_COEF_Y), i->coef_dir_y, 2);
        // A height outside the limits of its own entry, such as the 0 of a new record, is replaced
        // by the level of the last floor.
        if (!(i->altura >= 0.05 && i->altura <= 99.95)) i->altura = altura_edificio();
        h_SetValorItem(dlg, item(dlg, IT_ALTURA), i->altura, 1);
        habilita(dlg);
        if (i->opcion == 2)
            for (int16_t k = 36; k <= 49; k++) dlg_HabilitaItem(item(dlg, k), FALSO);
        pop_SetSeleccion(dlg, IT_CATEGORIA, (int16_t)i->categoria);
        rssismo_texto_efectos(dlg, item(dlg, IT_EFECTOS), sismo);
        periodos(dlg);
        // Under option 1 the stored coefficients may have been typed, so they are shown as they
        // are and not computed.
        if (i->opcion == 0) coeficientes(dlg);
        r = dlg_EjecutaDlogFunc(dlg, dgsisita_comprueba_fin);
        dlg_SetDatosExtraDlog(dlg, NULL);
        dlg_LiberaDlog(dlg);
        s_datos = NULL;
    }
    // On cancel the whole snapshot returns. On acceptance with option 2 only the two dimensions go
    // back to their entry values, negative ones included, since the dialog had set those to 0 just
    // for showing.
    if (r == 0) rssismo_restaura(obraGen, antSismo, NULL);
    else if (i->opcion == 2) {
        i->dim_x = datos.dim_x;
        i->dim_y = datos.dim_y;
    }
    datsismo_libera(&antSismo);
    msg_fin_textos();
    return r;
}
