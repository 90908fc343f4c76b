// dsv.cpp - the beam kinds of the beam type dialog and the rules of a beam
// section against them (dsv.h).
#define MODULO_FUENTE "dsv (UNIDIR)"

#include "dsv.h"

#include <cmath>

#include "convers.h"
#include "defmath.h"
#include "herram.h"
#include "obramat.h"
#include "pretobra.h"
#include "progvar.h"
#include "velkspy.h"
#include "veassert.h"
#include "vdefobra.h"

// Uses one constant table as the source of rules for a beam section. A group and position select a
// row, and the row's flags say which dimensions, flanges, drop and family numbers a record may
// carry. A record can be mapped back to its group and position, rewritten to fit a row, or
// compared with it by assertions. The close check works on a pointer and selection stored
// beforehand by dsv_pon_seccion_en_edicion, so these must be current when the dialog closes. Block
// widths and prestressed families come from the global job vdefObra, not from the record.
#define ED_COTA 20   // the drop field of the beam type dialog

// The sizes add up to 30, which must stay equal to MAX_TIPO_VIGAS. Entry numbers are running sums
// of them, so changing one size shifts the rows of the groups after it.
const int16_t m_numBmpDeSubMenu[NUM_SUB_MENUS] = {4, 7, 5, 4, 3, 2, 5};

namespace {

const BOOL S = CIERTO, N = FALSO;

// Columns: kind, left and right flange, flanges at the top; then width,
// depth, left and right flange width, flange depth, flange check boxes,
// drop, configuration, family; then scheme, width above, depth on the
// right, left and right flange widths above, flange depth on the right,
// flange depth from the top.
const dsv_entrada_t m_TransformaTipo[MAX_TIPO_VIGAS] = {
    /* 0 */ {VPLANA, N, N, N, {S, N, N, N, N, N, N, N, N, S, N, N, N, N, N, N}},
    /* 1 */ {VPLANA_BOVEDILLA, S, N, S, {S, N, N, N, N, N, N, S, N, S, N, N, N, N, N, N}},
    /* 2 */ {VPLANA_BOVEDILLA, N, S, S, {S, N, N, N, N, N, N, S, N, S, N, N, N, N, N, N}},
    /* 3 */ {VPLANA_BOVEDILLA, S, S, S, {S, N, N, N, N, N, N, S, N, S, N, N, N, N, N, N}},
    /* 4 */ {VT_CANTOF, N, N, S, {S, S, N, N, N, N, S, N, N, S, N, S, N, N, N, N}},
    /* 5 */ {VT_INV_CANTOF, N, N, N, {S, S, N, N, N, N, N, N, N, S, S, S, N, N, N, N}},
    /* 6 */ {VT_CANTOF, S, S, S, {S, S, S, S, S, S, S, N, N, S, N, N, S, S, S, S}},
    /* 7 */ {VT_INV_CANTOF, S, S, N, {S, S, S, S, S, S, S, N, N, S, S, N, N, N, S, N}},
    /* 8 */ {VT_CANTOF, S, S, S, {S, S, S, S, N, S, N, N, N, S, N, S, S, S, N, N}},
    /* 9 */ {VT_INV_CANTOF, S, S, N, {S, S, S, S, N, S, N, N, N, S, S, S, N, N, N, N}},
    /* 10 */ {VCAB_COLABORANTE, S, S, S, {S, S, S, S, N, S, N, N, N, S, N, S, S, S, N, N}},
    /* 11 */ {VCELOSIA, N, N, N, {S, N, N, N, N, N, N, S, N, S, N, N, N, N, N, N}},
    /* 12 */ {VCELOSIA, S, N, S, {S, N, N, N, N, N, N, S, N, S, N, N, N, N, N, N}},
    /* 13 */ {VCELOSIA, N, S, S, {S, N, N, N, N, N, N, S, N, S, N, N, N, N, N, N}},
    /* 14 */ {VCELOSIA, S, S, S, {S, N, N, N, N, N, N, S, N, S, N, N, N, N, N, N}},
    /* 15 */ {VCELOSIA, N, N, N, {S, S, N, N, N, N, S, S, N, S, N, S, N, N, N, N}},
    /* 16 */ {VPRETENSADA, N, N, N, {N, N, N, N, N, N, N, S, S, S, N, N, N, N, N, N}},
    /* 17 */ {VPRETENSADA, S, N, S, {N, N, N, N, N, N, N, S, S, S, N, N, N, N, N, N}},
    /* 18 */ {VPRETENSADA, N, S, S, {N, N, N, N, N, N, N, S, S, S, N, N, N, N, N, N}},
    /* 19 */ {VPRETENSADA, S, S, S, {N, N, N, N, N, N, N, S, S, S, N, N, N, N, N, N}},
    /* 20 */ {VTIPO_7, N, N, N, {S, N, N, N, N, N, N, N, N, S, S, N, N, N, N, N}},
    /* 21 */ {VTIPO_26, N, N, N, {S, N, N, N, N, N, N, N, N, S, S, N, N, N, N, N}},
    /* 22 */ {VTIPO_27, N, N, N, {S, N, N, N, N, N, N, N, N, S, S, N, N, N, N, N}},
    /* 23 */ {VTIPO_6, N, N, N, {S, N, N, N, N, N, N, N, N, S, S, N, N, N, N, N}},
    /* 24 */ {VTIPO_6, N, N, N, {N, N, N, N, N, N, N, N, N, N, N, N, N, N, N, N}},
    /* 25 */ {VCIMENTACION, N, N, N, {S, S, N, N, N, N, S, N, N, S, N, N, N, N, N, N}},
    /* 26 */ {VCIMENTACION, S, N, N, {S, S, S, N, S, N, S, N, N, S, S, S, S, N, N, N}},
    /* 27 */ {VCIMENTACION, N, S, N, {S, S, N, S, S, N, S, N, N, S, S, N, N, S, S, N}},
    /* 28 */ {VCIMENTACION, S, S, N, {S, S, S, S, S, N, S, N, N, S, S, S, S, S, N, N}},
    /* 29 */ {VCIMENTACION, N, N, N, {S, N, N, N, N, N, N, N, N, S, N, N, N, N, N, N}},
};

// The record under edit in the beam type dialog, and its entry.
const datosSeccionViga *s_seccion = NULL;
int16_t s_grupo = 0, s_posicion = 0;

BOOL es_cero(double v) { return SON_IGUALES(v, 0.0); }

// Position by flanges: both 3, left 1, right 2, none 0.
int16_t posicion_alas(const datosSeccionViga *sec)
{
    // The test for both flanges comes first, or a section with two would be taken as left only.
    // The numbers follow the row order none, left, right, both, as in rows 16 to 19.
    if (sec->hayAlaIzq && sec->hayAlaDer) return 3;
    if (sec->hayAlaIzq) return 1;
    if (sec->hayAlaDer) return 2;
    return 0;
}

BOOL con_alas(const datosSeccionViga *sec) { return sec->hayAlaIzq || sec->hayAlaDer; }

}  // namespace

/* ---------------------------------------------------------------- the catalogue */

int16_t dsv_entrada_de_menu(int16_t grupo, int16_t posicion)
{
    // The group is tested before it indexes the size table; the order of these conditions matters.
    if (grupo < 0 || grupo >= NUM_SUB_MENUS || posicion < 0 || posicion >= m_numBmpDeSubMenu[grupo]) {
        ERROR_INTERNO();
        return 0;
    }
    int16_t entrada = posicion;
    // Group 3, position 2 gives 2 + 4 + 7 + 5 = 18, the prestressed row with a right flange.
    for (int16_t g = 0; g < grupo; g++) entrada = (int16_t)(entrada + m_numBmpDeSubMenu[g]);
    // Cannot happen while the sizes add up to the table's length (the last is 25 + 4 = 29); it
    // guards the table if one of the two is changed alone.
    if (entrada >= MAX_TIPO_VIGAS) {
        ERROR_INTERNO();
        return 0;
    }
    return entrada;
}

const dsv_entrada_t *dsv_entrada(int16_t entrada)
{
    if (entrada < 0 || entrada >= MAX_TIPO_VIGAS) {
        ERROR_INTERNO();
        entrada = 0;
    }
    // The result points into the constant table and is not NULL, so callers dereference it without
    // a test.
    return &m_TransformaTipo[entrada];
}

BOOL dsv_tipo_en_catalogo(int tipo)
{
    for (const dsv_entrada_t &e : m_TransformaTipo)
        if ((int)e.tipo == tipo) return CIERTO;
    return FALSO;
}

/* ---------------------------------------------------------------- a record against the catalogue */

void dsv_menu_de_seccion(const datosSeccionViga *sec, int16_t *grupo, int16_t *posicion)
{
    ASERTO_PUNTERO(sec);
    ASERTO_PUNTERO(grupo);
    ASERTO_PUNTERO(posicion);
    // The assertions only report; this test keeps the function from using a null pointer when
    // execution goes on after them.
    if (sec == NULL || grupo == NULL || posicion == NULL) return;
    int16_t g = 0, p = 0;
    switch (sec->tipoViga) {
    case VPLANA:
    case VPLANA_BOVEDILLA:
        g = 0, p = posicion_alas(sec);
        break;
    case VCELOSIA:
        g = 2, p = posicion_alas(sec);
        // A lattice beam without flanges but with a depth is the fifth of its group, row 11 + 4 =
        // 15. With flanges the depth does not count here.
        if (p == 0 && sec->canto > 0.0) p = 4;
        break;
    case VPRETENSADA:
        g = 3, p = posicion_alas(sec);
        break;
    case VCIMENTACION:
        g = 6, p = posicion_alas(sec);
        // A foundation without flanges or depth is row 29, which takes a width only; with a depth
        // it stays on row 25.
        if (p == 0 && es_cero(sec->canto)) p = 4;
        break;
    case VTIPO_6:
        g = 5;
        if (sec->ancho < 0.0) ERROR_INTERNO();
        // Both rows share one kind code, so the width tells them apart: row 23 has one, row 24 has
        // none. A negative width is reported and then counts as none.
        p = sec->ancho > 0.0 ? 0 : 1;
        break;
    case VTIPO_7:
        g = 4, p = 0;
        break;
    case VTIPO_26:
        g = 4, p = 1;
        break;
    case VTIPO_27:
        g = 4, p = 2;
        break;
    case VT_CANTOF:
    case VT_INV_CANTOF: {
        const int16_t inv = sec->tipoViga == VT_INV_CANTOF ? 1 : 0;
        g = 1;
        // Even positions are VT_CANTOF and odd ones VT_INV_CANTOF. The flange depth is tested
        // before the flanges, so a record that has it stays on position 2 or 3 even with both
        // flanges off. An inverted one with 0.20 of flange depth gives 2 + 1 = 3, row 7.
        if (!es_cero(sec->cantoAla)) p = (int16_t)(2 + inv);
        else if (!con_alas(sec)) p = inv;
        else p = (int16_t)(4 + inv);
        break;
    }
    case VCAB_COLABORANTE:
        g = 1, p = 6;
        break;
    default:
        // No kind of the catalogue: counted as a flat beam.
        ERROR_INTERNO();
        g = 0, p = posicion_alas(sec);
        break;
    }
    *grupo = g;
    *posicion = p;
}

void dsv_normaliza_seccion(qdlog dlg, datosSeccionViga *sec, int16_t grupo, int16_t posicion)
{
    ASERTO_PUNTERO(sec);
    if (sec == NULL) return;
    const dsv_entrada_t *e = dsv_entrada(dsv_entrada_de_menu(grupo, posicion));
    const cotas_dibujo_t &c = e->cotas;
    sec->tipoViga = e->tipo;
    // The same pattern serves the dimensions below: cleared if the row does not take it, given a
    // default if it is zero, otherwise kept. A value is therefore lost by passing through a row
    // that does not use it. Width and depth must be settled first, because the flange defaults are
    // derived from them.
    if (!c.cotaAncho) sec->ancho = 0.0;
    else if (es_cero(sec->ancho)) sec->ancho = 0.3;
    if (!c.cotaCanto) sec->canto = 0.0;
    else if (es_cero(sec->canto)) sec->canto = 0.3;
    // The flags are overwritten from the row, so a flange that the user had switched off comes
    // back when a row is chosen.
    sec->hayAlaIzq = e->alaIzq;
    if (!c.cotaAlaIzq) sec->alaIzq = 0.0;
    else if (es_cero(sec->alaIzq)) sec->alaIzq = prec_redondea(sec->ancho / 2.0, 0.05);
    sec->hayAlaDer = e->alaDer;
    if (!c.cotaAlaDer) sec->alaDer = 0.0;
    else if (es_cero(sec->alaDer)) sec->alaDer = prec_redondea(sec->ancho / 2.0, 0.05);
    // Half the depth already fixed above: a depth of 0.30 gives 0.15.
    if (!c.cotaCantoAla) sec->cantoAla = 0.0;
    else if (es_cero(sec->cantoAla)) sec->cantoAla = prec_redondea(sec->canto / 2.0, 0.05);
    if (!c.visDesnivel) {
        sec->desnivel = 0.0;
        if (dlg != NULL) h_SetValorItem(dlg, dlg_GetItem(dlg, ED_COTA), 0.0, 2);
    }
    if (c.visPopUp) {
        // Family and type numbers count from 1, and USHRT_MAX in both means none. Numbers already
        // present are kept when moving between prestressed rows.
        if (sec->indiceVigaPretensada == USHRT_MAX) sec->indiceVigaPretensada = sec->tipoVigaPretensada = 1;
    } else {
        sec->indiceVigaPretensada = sec->tipoVigaPretensada = USHRT_MAX;
    }
}

void dsv_comprueba_seccion(datosSeccionViga *sec, int16_t grupo, int16_t posicion)
{
    ASERTO_PUNTERO(sec);
    if (sec == NULL) return;
    const dsv_entrada_t *e = dsv_entrada(dsv_entrada_de_menu(grupo, posicion));
    const cotas_dibujo_t &c = e->cotas;
    // For a kind outside the catalogue this replaces the code with that of the row found for it.
    // The assertions that follow report but correct nothing.
    sec->tipoViga = e->tipo;
    // Checked in both directions: a dimension the row takes must be non-zero, and one it does not
    // take must be zero.
    ASERTO_TEXTO(!es_cero(sec->ancho) == (c.cotaAncho != FALSO), "ancho y cotaAncho");
    ASERTO_TEXTO(!es_cero(sec->canto) == (c.cotaCanto != FALSO), "canto y cotaCanto");
    ASERTO_TEXTO(!es_cero(sec->cantoAla) == (c.cotaCantoAla != FALSO), "cantoAla y cotaCantoAla");
    // In these kinds a flange can be off although the row has it, so only a flange the row lacks
    // is a contradiction. For the other kinds the flags must match exactly.
    const BOOL apagables = e->tipo == VT_CANTOF || e->tipo == VT_INV_CANTOF || e->tipo == VCAB_COLABORANTE;
    if (apagables) {
        ASERTO(!sec->hayAlaIzq || e->alaIzq);
        ASERTO(!sec->hayAlaDer || e->alaDer);
    } else {
        ASERTO((sec->hayAlaIzq != FALSO) == (e->alaIzq != FALSO));
        ASERTO((sec->hayAlaDer != FALSO) == (e->alaDer != FALSO));
    }
    // One direction only, since a flange that is switched off has zero width even where the row
    // asks for one.
    ASERTO(c.cotaAlaIzq || es_cero(sec->alaIzq));
    ASERTO(c.cotaAlaDer || es_cero(sec->alaDer));
    ASERTO(c.visDesnivel || es_cero(sec->desnivel));
    if (e->tipo == VPRETENSADA) {
        ASERTO(sec->indiceVigaPretensada >= 1 && sec->indiceVigaPretensada < USHRT_MAX);
        ASERTO(sec->tipoVigaPretensada >= 1 && sec->tipoVigaPretensada < USHRT_MAX);
    } else {
        ASERTO(sec->indiceVigaPretensada == USHRT_MAX && sec->tipoVigaPretensada == USHRT_MAX);
    }
    // Missing soil values are filled in for every kind, not just foundations, because the user may
    // change to a foundation inside the dialog.
    if (es_cero(sec->moduloBalasto)) {
        aviso_interno("#1394#", FALSO);
        sec->moduloBalasto = conv_convierte(1, 37, 1.0);
    }
    if (es_cero(sec->tensionAdmisible)) {
        aviso_interno("#1395#", FALSO);
        sec->tensionAdmisible = conv_convierte(1, 12, 1.0);
    }
}

/* ---------------------------------------------------------------- acceptance */

void dsv_pon_seccion_en_edicion(const datosSeccionViga *sec, int16_t grupo, int16_t posicion)
{
    // Keeps the pointer but copies the selection. Later edits of the record are seen by the close
    // check, while a new selection needs another call; the record must outlive its stay here.
    s_seccion = sec;
    s_grupo = grupo;
    s_posicion = posicion;
}

int16_t dsv_validar_al_cerrar(qdlog dlg, int16_t resultado)
{
    (void)dlg;
    // A result of zero or less is not an acceptance, so the dialog closes without checks.
    if (resultado <= 0) return 1;
    ASERTO_PUNTERO(s_seccion);
    if (s_seccion == NULL) return 1;
    const datosSeccionViga *sec = s_seccion;
    const cotas_dibujo_t &c = dsv_entrada(dsv_entrada_de_menu(s_grupo, s_posicion))->cotas;
    if (c.cotaAncho && es_cero(sec->ancho)) {
        aviso_interno("#526#", FALSO);
        return 0;
    }
    if (c.cotaCanto && es_cero(sec->canto)) {
        aviso_interno("#527#", FALSO);
        return 0;
    }
    if (c.cotaCantoAla && es_cero(sec->cantoAla)) {
        aviso_interno("#528#", FALSO);
        return 0;
    }
    // Reported only: this does not keep the dialog open.
    if (sec->tipoViga == VCIMENTACION && (es_cero(sec->tensionAdmisible) || es_cero(sec->moduloBalasto)))
        ERROR_INTERNO();
    if (sec->tipoViga == VPRETENSADA && pretobra_num_familias(&vdefObra) == 0) {
        aviso_interno("#1059#", FALSO);
        return 0;
    }
    const double limite = sec->tipoViga == VCIMENTACION ? 2.5 : 2.0;
    // The limit applies to the whole width: 1.60 with two flanges of 0.25 makes 2.10, refused for
    // a downstand beam but accepted for a foundation.
    if (dsv_ancho_total(sec) > limite + 0.00005) {
        aviso_interno("#1233#", FALSO, limite);
        return 0;
    }
    if (sec->tipoViga == VCIMENTACION) {
        // A flange wider than twice its depth brings a warning and still closes. With 0.30 of
        // depth, 0.60 passes silently and 0.65 warns.
        const BOOL ancha = (sec->hayAlaIzq && sec->alaIzq > 2.0 * sec->cantoAla + 0.00005) ||
                           (sec->hayAlaDer && sec->alaDer > 2.0 * sec->cantoAla + 0.00005);
        if (ancha) aviso_interno("#1234#", FALSO);
    }
    return 1;
}

double dsv_ancho_total(const datosSeccionViga *sec)
{
    ASERTO_PUNTERO(sec);
    if (sec == NULL) return 0.0;
    // Adds the stored flange widths without looking at the flags, so a flange that is off must
    // have its width at zero.
    double total = sec->ancho + sec->alaDer + sec->alaIzq;
    if (!con_alas(sec)) return total;
    if (!es_cero(sec->cantoAla)) return total;
    const int alas = (sec->hayAlaIzq ? 1 : 0) + (sec->hayAlaDer ? 1 : 0);
    switch (sec->tipoViga) {
    case VPLANA_BOVEDILLA:
    case VCELOSIA:
        ASERTO(es_cero(sec->alaIzq) && es_cero(sec->alaDer));
        // These kinds store no flange width; each flange counts as one lowered block of the job.
        // With blocks of 0.20, a 0.40 beam with both flanges is 0.80 wide.
        total += alas * obra_ancho_bovedilla_rebajada(&vdefObra);
        break;
    case VPRETENSADA: {
        const uint16_t n = sec->indiceVigaPretensada;
        const BOOL existe = n >= 1 && n <= pretobra_num_familias(&vdefObra);
        ASERTO(existe);
        // The number is checked before the lookup; with a family that does not exist the spacing
        // counts as 0 after the report.
        const familia_pretensada_t *f = existe ? pretobra_familia(n, &vdefObra) : NULL;
        total += alas * (obra_ancho_bovedilla_rebajada(&vdefObra) + (f != NULL ? f->sep_bovedillas : 0.0));
        break;
    }
    case VT_CANTOF:
    case VT_INV_CANTOF:
    case VCAB_COLABORANTE:
        ASERTO(total > sec->ancho);
        break;
    default:
        ERROR_INTERNO();
        break;
    }
    return total;
}

/* ---------------------------------------------------------------- the current beam */

datosSeccionViga *va_crea_viga_actual(void)
{
    datosSeccionViga *sec = (datosSeccionViga *)mem_calloc(1, sizeof(datosSeccionViga));
    vsec_inicia(sec);
    sec->tipoViga = VPLANA;
    sec->ancho = 0.25;
    // Non-zero soil values keep dsv_comprueba_seccion from warning about a new record. The caller
    // owns the record and releases it with va_libera_viga_actual.
    sec->tensionAdmisible = 20.0;
    sec->moduloBalasto = 1000.0;
    return sec;
}

void va_libera_viga_actual(datosSeccionViga *sec)
{
    if (sec == NULL) return;
    // The data hanging from the record goes first, while the record can still be read.
    vsec_libera_datos(sec);
    mem_free(sec);
}
