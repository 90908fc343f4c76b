// dgsis94.cpp - the NCSE-94 seismic dialog (see dgsis94.h).
//
// Mended fault: the damping enters the spectrum but its edit did not redraw
// the graph; the graph is redrawn as soon as the damping changes.
//
// Mended fault: only the province index was checked against the locality
// set; a term index beyond its province takes the province's first term
// with one warning, at entry and in the selection dialog.
#define MODULO_FUENTE "dgsis94 (SISMO)"
#include "dgsis94.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "dlginfo.h"
#include "herram.h"
#include "herram2.h"
#include "sismocal.h"
#include "veassert.h"
#include "velkstr.h"

// Each IT_RADIO_ name is the first item of a run of consecutive ids. cambia turns an id into a
// table index by subtraction, so a run must stay unbroken and in the order of its value table.
enum {
    IT_POR_LOCALIDAD = 4, IT_AB = 6, IT_K = 8, IT_TERMINO = 9, IT_VIDA = 13, IT_RADIO_VIDA = 15, IT_RIESGO = 18,
    IT_AMORT = 21, IT_COEF_AMORT = 23, IT_C = 26, IT_RADIO_C = 27, IT_ETIQUETA_SC = 31, IT_SOBRECARGA = 32,
    IT_RADIO_SC = 33, IT_INFO_SC = 36, IT_DUCTILIDAD = 45, IT_RADIO_DUCT = 46
};

// Preset values in radio order: entry i belongs to the radio at first id + i. The same tables
// serve both ways, from a pressed radio to its value and from a typed value to its radio.
static const double s_c[3] = {1.0, 1.4, 1.8};
static const double s_sc[3] = {0.3, 0.6, 1.0};
static const double s_duct[4] = {1, 2, 3, 4};
// Item 36 is absent because cambia answers it itself.
static const dgsismo_info_t s_info[] = {{3, 123}, {19, 164}, {24, 165}, {30, 166}, {50, 168}};

// A row holds up to six item ids; a shorter one is closed by -1, a full one has no terminator.
static const dgsismo_fila_t s_filas[] = {
    {{3, 4, 5, 6, 7, 8}, {0, 1, 3, 1, 3, 1}, 0},
    {{10, -1}, {0}, 0},
    {{11, -1}, {0}, 0},
    {{12, 13, 14, 15, 17, 18}, {0, 1, 1, 1, 1, 1}, 0},
    {{20, 21, 22, 23, 24, -1}, {0, 1, 1, 1, 1}, 0},
    {{25, 26, 27, 30, -1}, {0, 1, 1, 1}, 0},
    {{31, 32, 33, 36, -1}, {0, 1, 1, 1}, 1},
    {{37, 38, 39, -1}, {0, 1, 1}, 2},
    {{40, 41, 42, -1}, {0, 1, 1}, 0},
};

// These accessors return addresses inside the record, not copies, so whatever is written through
// them changes the NCSE fields directly.
static int32_t *nivel(datsismo_t *s) { return &s->sismo_NCSE.nivel_ductilidad; }
static uint16_t *modos(datsismo_t *s) { return &s->sismo_NCSE.numModos; }
static uint16_t *provincia(datsismo_t *s) { return &s->sismo_NCSE.provincia_ncse; }
static uint16_t *termino(datsismo_t *s) { return &s->sismo_NCSE.termino; }
// ab is not an argument of the curve, which is why editing it in cambia does not redraw the graph
// while editing K does.
static array_t *espectro(const datsismo_t *s)
{
    const sismo_NCSE_t *n = &s->sismo_NCSE;
    return sismocal_espectro_ncse(n->C, n->K, n->amortiguamiento, n->ductilidad, CIERTO);
}

static qitem item(qdlog dlg, int16_t id) { return dlg_GetItem(dlg, id); }

static void marca(qdlog dlg, int16_t grupo, int16_t primero, const double *valores, int16_t n, double v)
{
    dgsismo_marca_preset(dlg, grupo, primero, valores, n, v, 0.0001);
}

static void pon_real(qdlog dlg, int16_t id, double v)
{
    char t[32];
    snprintf(t, sizeof t, "%.2lf", v);
    dlg_SetTextoItem(dlg, item(dlg, id), t);
}

static void h2_SetValor(qdlog dlg, int16_t id, uint16_t v) { h2_SetUshortItem(dlg, item(dlg, id), v); }

// Must follow every change of vida_util, since the risk coefficient and the radios are derived
// from it. Only 50 and 100 have a radio; a life of 75, say, leaves group 0 with none marked.
static void vida(qdlog dlg, const sismo_NCSE_t *n)
{
    pon_real(dlg, IT_RIESGO, sismocal_coef_riesgo(n->vida_util));
    if (n->vida_util == 50) dlg_MarcaRadio(dlg, item(dlg, IT_RADIO_VIDA));
    else if (n->vida_util == 100) dlg_MarcaRadio(dlg, item(dlg, IT_RADIO_VIDA + 1));
    else dlg_DesmarcaGrupoRadio(dlg, 0);
}

// The coefficient is (5 / damping)^0.4: damping 5 gives 1.00, 2 gives 1.44 and 15 gives 0.64. The
// damping must not be zero; inicia and the edit limits keep it from 2 to 15.
static void amortiguamiento(qdlog dlg, const sismo_NCSE_t *n)
{
    pon_real(dlg, IT_COEF_AMORT, std::pow(5.0 / n->amortiguamiento, 0.4));
}

// Brings ab, K and their controls in line with datos_por_localidad. In typed mode the two values
// stay as they are and become editable; in locality mode they are overwritten from the term and
// locked, so anything typed before is lost.
static void localidad(qdlog dlg, dgsismo_datos_t *d)
{
    sismo_NCSE_t *n = &d->sismo->sismo_NCSE;
    qitem boton = item(dlg, IT_TERMINO);
    if (!n->datos_por_localidad) {
        dlg_OcultaItem(dlg, boton);
        dlg_HabilitaItem(item(dlg, IT_AB), CIERTO);
        dlg_HabilitaItem(item(dlg, IT_K), CIERTO);
        return;
    }
    // Without a locality set, or when the search finds nothing, t is NULL: the term name is left
    // blank and both ab and K become 0.
    const sislocal_termino_t *t = d->pais != NULL ? sislocal_busca(d->pais, n->provincia_ncse, n->termino) : NULL;
    std::string prov = d->pais != NULL && n->provincia_ncse < d->pais->numProvincias
                           ? d->pais->provincia[n->provincia_ncse].nombre
                           : "";
    // Strips leading blanks from the province name. A name of blanks only makes find_first_not_of
    // return npos, so the full size is erased instead.
    prov.erase(0, prov.find_first_not_of(' ') == std::string::npos ? prov.size() : prov.find_first_not_of(' '));
    std::string c = std::string(dgsismo_texto(36)) + ": " + (t != NULL ? t->nombre : "") + " (" + prov + ")";
    if (c.size() > 99) c.resize(99);
    n->ab = t != NULL ? t->ab : 0.0;
    n->K = t != NULL ? t->K : 0.0;
    // The width left by the previous caption is dropped, and the button stays hidden until the new
    // text is in place.
    boton->ritem.right = (int16_t)(boton->ritem.left + 1);
    dlg_OcultaItem(dlg, boton);
    dlg_SetTextoItem(dlg, boton, c.c_str());
    dlg_MuestraItem(dlg, boton);
    dlg_HabilitaItem(item(dlg, IT_AB), FALSO);
    dlg_HabilitaItem(item(dlg, IT_K), FALSO);
    h_SetValorItem(dlg, item(dlg, IT_K), n->K, 2);
    h_SetValorItem(dlg, item(dlg, IT_AB), n->ab, 2);
    // K may have changed with the term, and the curve depends on it.
    dgsismo_redibuja_grafico(dlg);
}

// Ranges come first because the displays below are derived from the corrected values, and the
// corrections are stored in the record itself.
static void inicia(qdlog dlg, dgsismo_datos_t *d)
{
    sismo_NCSE_t *n = &d->sismo->sismo_NCSE;
    n->vida_util = (uint16_t)dgsismo_en_rango(n->vida_util, 1, 200, "vida_util in [1, 200]");
    n->amortiguamiento = (uint16_t)dgsismo_en_rango(n->amortiguamiento, 2, 15, "amortiguamiento in [2, 15]");
    n->C = dgsismo_en_rango_real(n->C, 1.0, 1.8, "C in [1, 1.8]");
    n->ductilidad = dgsismo_en_rango_real(n->ductilidad, 1.0, 10.0, "ductilidad in [1, 10]");
    // Only typed values are checked here; in locality mode localidad replaces both at the end of
    // this function.
    if (!n->datos_por_localidad) {
        n->ab = dgsismo_en_rango_real(n->ab, 0.01, 0.59, "ab in [0.01, 0.59]");
        n->K = dgsismo_en_rango_real(n->K, 1.0, 1.5, "K in [1, 1.5]");
    }
    dlg_MarcaItem(item(dlg, IT_POR_LOCALIDAD), n->datos_por_localidad);
    h_SetValorItem(dlg, item(dlg, IT_AB), n->ab, 2);
    h_SetValorItem(dlg, item(dlg, IT_K), n->K, 2);
    h2_SetValor(dlg, IT_VIDA, n->vida_util);
    h2_SetValor(dlg, IT_AMORT, n->amortiguamiento);
    vida(dlg, n);
    amortiguamiento(dlg, n);
    h_SetValorItem(dlg, item(dlg, IT_C), n->C, 2);
    marca(dlg, 1, IT_RADIO_C, s_c, 3, n->C);
    h_SetValorItem(dlg, item(dlg, IT_DUCTILIDAD), n->ductilidad, 1);
    marca(dlg, 3, IT_RADIO_DUCT, s_duct, 4, n->ductilidad);
    // The live load radios are marked only if their label is visible; otherwise items 33 to 36 are
    // hidden with it.
    if (dlg_ItemVisible(item(dlg, IT_ETIQUETA_SC))) marca(dlg, 2, IT_RADIO_SC, s_sc, 3, d->sismo->coef_permanencia_sobrecarga);
    else dlg_MuestraItems(dlg, IT_RADIO_SC, IT_INFO_SC, FALSO);
    localidad(dlg, d);
}

// Valid only in locality mode; in typed mode localidad hides the button that leads here.
int16_t dgsis94_elige_termino(qdlog dlg, dgsismo_datos_t *d)
{
    ASERTO(d->sismo->sismo_NCSE.datos_por_localidad);
    const int16_t r = dgsismo_elige_localidad(DGSIS94_DIALOGO_TERMINOS, d);
    localidad(dlg, d);
    return r;
}

// Returns CIERTO for every item it handles, even when a typed value is not accepted, and FALSO for
// an unknown id. Radios are resolved first by id range, the rest by the switch.
static BOOL cambia(qdlog dlg, qitem it, dgsismo_datos_t *d)
{
    sismo_NCSE_t *n = &d->sismo->sismo_NCSE;
    const int16_t id = dlg_GetIdItem(it);
    if (id >= IT_RADIO_VIDA && id <= IT_RADIO_VIDA + 1) {
        n->vida_util = id == IT_RADIO_VIDA ? 50 : 100;
        h2_SetValor(dlg, IT_VIDA, n->vida_util);
        vida(dlg, n);
        return CIERTO;
    }
    // Item 28, for example, gives index 28 - 27 = 1 and so C = 1.4.
    if (id >= IT_RADIO_C && id < IT_RADIO_C + 3) {
        n->C = s_c[id - IT_RADIO_C];
        h_SetValorItem(dlg, item(dlg, IT_C), n->C, 2);
        dgsismo_redibuja_grafico(dlg);
        return CIERTO;
    }
    // This coefficient belongs to the common record, not to the NCSE sub-record, so the other
    // codes see the change too.
    if (id >= IT_RADIO_SC && id < IT_RADIO_SC + 3) {
        d->sismo->coef_permanencia_sobrecarga = s_sc[id - IT_RADIO_SC];
        h_SetValorItem(dlg, item(dlg, IT_SOBRECARGA), d->sismo->coef_permanencia_sobrecarga, 2);
        return CIERTO;
    }
    if (id >= IT_RADIO_DUCT && id < IT_RADIO_DUCT + 4) {
        n->ductilidad = s_duct[id - IT_RADIO_DUCT];
        h_SetValorItem(dlg, item(dlg, IT_DUCTILIDAD), n->ductilidad, 1);
        return CIERTO;
    }
    double v;
    switch (id) {
    case IT_POR_LOCALIDAD:
        n->datos_por_localidad = dlg_ItemMarcado(it);
        localidad(dlg, d);
        break;
    case IT_AB: dgsismo_lee_valor(dlg, it, 0.01, 0.59, &n->ab, 2, 121); break;
    case IT_K:
        if (dgsismo_lee_valor(dlg, it, 1.0, 1.5, &n->K, 2, 122)) dgsismo_redibuja_grafico(dlg);
        break;
    case IT_TERMINO: dgsis94_elige_termino(dlg, d); break;
    case IT_VIDA:
        // The reader works on a double, so the integer field goes through v and is stored,
        // rounded, only on success.
        v = n->vida_util;
        if (dgsismo_lee_valor(dlg, it, 1.0, 200.0, &v, 0, 98)) {
            n->vida_util = (uint16_t)std::lround(v);
            vida(dlg, n);
        }
        break;
    case IT_AMORT:
        v = n->amortiguamiento;
        if (dgsismo_lee_valor(dlg, it, 2.0, 15.0, &v, 0, 18)) {
            n->amortiguamiento = (uint16_t)std::lround(v);
            amortiguamiento(dlg, n);
            dgsismo_redibuja_grafico(dlg);
        }
        break;
    case IT_C:
        if (dgsismo_lee_valor(dlg, it, 1.0, 1.8, &n->C, 2, 102)) {
            marca(dlg, 1, IT_RADIO_C, s_c, 3, n->C);
            dgsismo_redibuja_grafico(dlg);
        }
        break;
    case IT_SOBRECARGA:
        if (dgsismo_lee_valor(dlg, it, 0.0, 1.0, &d->sismo->coef_permanencia_sobrecarga, 2, 20))
            marca(dlg, 2, IT_RADIO_SC, s_sc, 3, d->sismo->coef_permanencia_sobrecarga);
        break;
    case IT_INFO_SC: di_DlogInfo("%s", dgsismo_texto(167)); break;
    case IT_DUCTILIDAD:
        if (dgsismo_lee_valor(dlg, it, 1.0, 10.0, &n->ductilidad, 1, 111))
            marca(dlg, 3, IT_RADIO_DUCT, s_duct, 4, n->ductilidad);
        break;
    default: return FALSO;
    }
    return CIERTO;
}

// The initialiser is positional and repeats item ids as bare numbers, such as 10 and 11 for the
// directions, so renumbering the dialog's items means changing them here as well as in the enum.
static const dgsismo_marco_t s_marco = {
    DGSIS94_DIALOGO, 10, 11, 31, 37, 51, 41, 43, -1, NULL, 56, 1, 4,
    s_info, (uint16_t)(sizeof s_info / sizeof s_info[0]), s_filas, (uint16_t)(sizeof s_filas / sizeof s_filas[0]),
    nivel, modos, espectro, inicia, cambia, FALSO, NULL, SIS_NCSE94, provincia, termino,
};

// Needs a job whose seismic record has at least one direction active, and checks the same
// condition again once the dialog has closed.
int16_t dgsis94_dialogo(const obraGen *obraGen, datosCalc_t *datosCalc, const char *path_listado_a_fichero,
                        BOOL con_sobrecarga, BOOL con_nieve, BOOL con_ductilidad)
{
    datsismo_t *s = obraGen != NULL ? obraGen_sismo(obraGen) : NULL;
    ASERTO_TEXTO(s != NULL && (s->sismo_x || s->sismo_y), "sismo->sismo_x || sismo->sismo_y");
    const int16_t r = dgsismo_corre_dialogo(&s_marco, obraGen, datosCalc, path_listado_a_fichero, con_sobrecarga,
                                            con_nieve, con_ductilidad);
    ASERTO_TEXTO(s == NULL || s->sismo_x || s->sismo_y, "sismo->sismo_x || sismo->sismo_y");
    return r;
}
