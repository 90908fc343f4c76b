// critdisp.cpp - design criteria of a job against the defaults of its code (critdisp.h).
#include "critdisp.h"

#include "bucledlg.h"
#include "compasig.h"

#include <cstdio>

#include "dgarjac.h"
#include "dgarmon.h"
#include "dgtabaco.h"
#include "dgtablo.h"
#include "dgtarpi.h"
#include "dgtcomun.h"
#include "dgtpanta.h"
#include "dgtpiel.h"
#include "dgtreti.h"
#include "dgtuni.h"
#include "dgtvest.h"
#include "dgtviga.h"
#include "tabpant.h"
#include "dgcrit.h"
#include "dgcritdi.h"
#include "dgerrvig.h"
#include "dopmonta.h"
#include "dgordlos.h"
#include "opclosas.h"
#include "dgnumlos.h"
#include "dgnumpor.h"
#include "dgnumvig.h"
#include "dlgpre.h"
#include "dgraypil.h"
#include "dgrecub.h"
#include "coefpil.h"
#include "ep2menu.h"
#include "dlglmin.h"
#include "dgsime.h"
#include "dlginfo.h"
#include "dlgpat.h"
#include "errvig.h"
#include "veassert.h"
#include "convers.h"
#include "obra.h"
#include "tabarmlo.h"
#include "recurgen.h"
#include "velkconf.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "velkstr.h"

// Runs the option pages where the user edits the design criteria of columns, beams and slabs, and
// carries accepted values into a second record, d, that holds the reference values. A page loops
// on an options box; a row opens its own box, an accepted value is stored in the job's record
// first, and a critdisp_compara_ function or a casig_ call then takes it from there to d with a
// change flag. Leaving the page returns that flag. The table pages at the end work differently:
// they check that a table exists and open its editor on the job's data, with no reference record.
#define MODULO_FUENTE "critdisp.cpp (ENTPIL2)"

/* ---------------------------------------------------------------- column criteria */

void critdisp_compara_refuerzo_estribos(const opcPil_t *o, opcPil_t *d, BOOL *cambios)
{
    // The lengths and spacings go over whatever the switches say, so d also follows them for a
    // head or foot whose reinforcement is turned off.
    casig_short(o->estribos_en_forjado, &d->estribos_en_forjado, cambios);
    casig_short(o->refuerzo_estribos_cabeza, &d->refuerzo_estribos_cabeza, cambios);
    casig_double(o->longitud_refuerzo_cabeza, &d->longitud_refuerzo_cabeza, cambios);
    casig_double(o->separacion_refuerzo_cabeza, &d->separacion_refuerzo_cabeza, cambios);
    casig_short(o->refuerzo_estribos_pie, &d->refuerzo_estribos_pie, cambios);
    casig_double(o->longitud_refuerzo_pie, &d->longitud_refuerzo_pie, cambios);
    casig_double(o->separacion_refuerzo_pie, &d->separacion_refuerzo_pie, cambios);
}

void critdisp_compara_union_tramos(const opcPil_t *o, opcPil_t *d, BOOL *cambios)
{
    casig_short(o->dividir_armado_plantas, &d->dividir_armado_plantas, cambios);
    casig_double(o->longitud_maxima_unir, &d->longitud_maxima_unir, cambios);
    casig_double(o->longitud_unir_con_conexion, &d->longitud_unir_con_conexion, cambios);
}

void critdisp_compara_anclajes(const opcPil_t *o, opcPil_t *d, BOOL *cambios)
{
    casig_short(o->reducir_anclaje_ultima_planta, &d->reducir_anclaje_ultima_planta, cambios);
    casig_short(o->reducir_anclaje_resto_plantas, &d->reducir_anclaje_resto_plantas, cambios);
}

void critdisp_compara_continuidad(const opcPil_t *o, opcPil_t *d, BOOL *cambios)
{
    casig_long(o->continuidad_area, &d->continuidad_area, cambios);
    casig_long(o->continuidad_diametro_esquinas, &d->continuidad_diametro_esquinas, cambios);
    casig_long(o->continuidad_numero_caras, &d->continuidad_numero_caras, cambios);
    casig_long(o->continuidad_diametro_caras, &d->continuidad_diametro_caras, cambios);
}

void critdisp_compara_perfiles(const opcPil_t *o, opcPil_t *d, BOOL *cambios)
{
    casig_short(o->dimensionar_desde_primer_perfil, &d->dimensionar_desde_primer_perfil, cambios);
    casig_short(o->perfil_necesario_como_calculo, &d->perfil_necesario_como_calculo, cambios);
}

void critdisp_compara_rayado(const opcPil_t *o, opcPil_t *d, BOOL *cambios)
{
    casig_ushort(o->rayado_nace, &d->rayado_nace, cambios);
    casig_ushort(o->rayado_continua, &d->rayado_continua, cambios);
    casig_ushort(o->rayado_muere, &d->rayado_muere, cambios);
}

/* ---------------------------------------------------------------- beam criteria */

void critdisp_compara_recubrimientos(const double recub[3], double recubDef[3], BOOL *cambios)
{
    // recubDef is written in place. critdisp_vigas passes either the normal or the foundation
    // covers, and both arguments must come from the same one of the two.
    for (int i = 0; i < 3; i++)
        casig_double(recub[i], &recubDef[i], cambios);
}

void critdisp_compara_longitudes_refuerzo(const opcVigas_t *o, opcVigas_t *d, BOOL *cambios)
{
    casig_double(o->long_refuerzo_estribos_despreciar, &d->long_refuerzo_estribos_despreciar, cambios);
    casig_double(o->long_min_refuerzo_estribos, &d->long_min_refuerzo_estribos, cambios);
}

void critdisp_compara_opciones_celosias(const opcVigas_t *o, opcVigas_t *d, BOOL *cambios)
{
    casig_double(o->capacidad_traccion_celosia, &d->capacidad_traccion_celosia, cambios);
    casig_double(o->resistencia_cortante_celosia, &d->resistencia_cortante_celosia, cambios);
    casig_short(o->celosia_refuerzo_con_estribos, &d->celosia_refuerzo_con_estribos, cambios);
    casig_double(o->long_macizado_despreciar, &d->long_macizado_despreciar, cambios);
    casig_double(o->long_min_macizado, &d->long_min_macizado, cambios);
    casig_double(o->altura_bovedilla_rebajada, &d->altura_bovedilla_rebajada, cambios);
    casig_double(o->ancho_bovedilla_rebajada, &d->ancho_bovedilla_rebajada, cambios);
    // The list of widths goes last and through its own function, because its length can differ
    // between the two records and may need a new block.
    critdisp_compara_celosias(o, d, cambios);
}

// Brings d's list of widths level with o's. Lists of different length are replaced whole; lists of
// equal length are compared entry by entry. With 3 entries in o and 2 in d, d's block is freed, 3
// entries are copied, the count becomes 3 and the change flag is raised. d owns its list and never
// shares o's block.
void critdisp_compara_celosias(const opcVigas_t *o, opcVigas_t *d, BOOL *cambios)
{
    const uint16_t n = o->num_anchos_vigas_celosia;
    if (n != d->num_anchos_vigas_celosia) {
        // another length: the whole list goes over
        *cambios = 1;
        if (d->viga_celosia != NULL) mem_free(d->viga_celosia);
        // Cleared at once because an empty list in o allocates nothing below: d must then end with
        // a null pointer and a count of 0, not with the address of the freed block.
        d->viga_celosia = NULL;
        if (n > 0) {
            d->viga_celosia = (viga_celosia_t *)mem_malloc(n * sizeof(viga_celosia_t));
            for (uint16_t i = 0; i < n; i++) d->viga_celosia[i] = o->viga_celosia[i];
        }
        // The count is set together with the list it describes; later loops index the block by
        // this number.
        d->num_anchos_vigas_celosia = n;
        return;
    }
    // Here both lists have n entries, so d's block is kept and only its values can change. With n
    // at 0 nothing is read through either pointer.
    for (uint16_t i = 0; i < n; i++) {
        casig_double(o->viga_celosia[i].ancho, &d->viga_celosia[i].ancho, cambios);
        casig_ushort(o->viga_celosia[i].num_min, &d->viga_celosia[i].num_min, cambios);
        casig_ushort(o->viga_celosia[i].num_max, &d->viga_celosia[i].num_max, cambios);
    }
}

void critdisp_compara_errores(const errvigas_t *e, errvigas_t *d, BOOL *cambios)
{
    ASERTO_PUNTERO(e);
    ASERTO_PUNTERO(d);
    if (e == NULL || d == NULL) return;
    // by kind, never by position: the reference may come from an older file
    const uint16_t n = errvig_numero_errores(e);
    // Walks the entries of e by position, but looks each one up in d by its own index. An entry
    // that only d has is not visited and keeps its kind.
    for (uint16_t i = 0; i < n; i++) {
        const int ind = errvig_indError_pos(i, e);
        const int32_t tipo = errvig_tipoError_pos(i, e);
        if (errvig_tipo_error(ind, d) != tipo) {
            errvig_asigna(ind, tipo, d);
            *cambios = 1;
        }
    }
}

// Only the values in force are carried over. With armadura_montaje on, these are the interior and
// end criteria; with it off, the lap and the minimum length. The other pair in d keeps what it
// had, so a difference there raises no change.
void critdisp_compara_montaje(const opcVigas_t *o, opcVigas_t *d, BOOL *cambios)
{
    casig_short(o->armadura_montaje, &d->armadura_montaje, cambios);
    if (o->armadura_montaje) {
        ASERTO(o->crit_montaje_extremo != ARMMON_ANCLADA_EN_PROLONGACION);
        casig_ushort(o->crit_montaje_interior, &d->crit_montaje_interior, cambios);
        casig_ushort(o->crit_montaje_extremo, &d->crit_montaje_extremo, cambios);
    } else {
        casig_double(o->solape_portaestribos, &d->solape_portaestribos, cambios);
        casig_double(o->long_min_portaestribos, &d->long_min_portaestribos, cambios);
    }
}

// positivos picks which criterion and length are compared; the other pair is left alone in both
// records. The assertion puts the ceiling of the length at 2.01, so 2.00 passes and 2.02 does not.
void critdisp_compara_patillas(const opcVigas_t *o, opcVigas_t *d, BOOL positivos, BOOL *cambios)
{
    if (positivos) {
        ASERTO(o->pata_maxima_positivos_metros <= 2.01);
        casig_ushort(o->crit_pata_positivos, &d->crit_pata_positivos, cambios);
        casig_double(o->pata_maxima_positivos_metros, &d->pata_maxima_positivos_metros, cambios);
    } else {
        ASERTO(o->pata_maxima_negativos_metros <= 2.01);
        casig_ushort(o->crit_pata_negativos, &d->crit_pata_negativos, cambios);
        casig_double(o->pata_maxima_negativos_metros, &d->pata_maxima_negativos_metros, cambios);
    }
}

void critdisp_compara_numeracion_porticos(const opcVigas_t *o, opcVigas_t *d, BOOL *cambios)
{
    casig_short(o->numerar_primero_horizontales, &d->numerar_primero_horizontales, cambios);
    casig_short(o->horizontales_abajo_arriba, &d->horizontales_abajo_arriba, cambios);
    casig_short(o->verticales_izq_der, &d->verticales_izq_der, cambios);
    casig_short(o->dibujar_verticales_abajo_arriba, &d->dibujar_verticales_abajo_arriba, cambios);
}

void critdisp_compara_numeracion_vigas(const opcVigas_t *o, opcVigas_t *d, BOOL *cambios)
{
    casig_ushort(o->crit_numeracion_vigas, &d->crit_numeracion_vigas, cambios);
    // The criterion has already gone over; of the texts, only the one it uses follows. Criteria 1
    // and 2 share a text, 3 has its own, and no numbering needs none. A text that is not in use
    // can therefore differ between the records without counting as a change.
    switch (o->crit_numeracion_vigas) {
    case 1:
    case 2:
        casig_cadena(o->texto_numeracion_vigas, &d->texto_numeracion_vigas, cambios);
        break;
    case 3:
        casig_cadena(o->texto_numeracion_3, &d->texto_numeracion_3, cambios);
        break;
    default:
        ASERTO_TEXTO(o->crit_numeracion_vigas == CRITNUM_NO_NUMERAR,
                     "opcVigas->crit_numeracion_vigas == CRITNUM_NO_NUMERAR");
        break;
    }
}

/* ---------------------------------------------------------------- slab criteria */

void critdisp_compara_orden_losas(const opcVigas_t *o, opcVigas_t *d, BOOL *cambios)
{
    casig_short(o->losas_en_horizontal, &d->losas_en_horizontal, cambios);
    casig_short(o->losas_abajo_arriba, &d->losas_abajo_arriba, cambios);
    casig_short(o->losas_izq_der, &d->losas_izq_der, cambios);
}

void critdisp_compara_numeracion_losas(const opcVigas_t *o, opcVigas_t *d, BOOL *cambios)
{
    ASERTO(o->crit_numeracion_losas == CRITNUML_NO_INCLUIR_GRUPO ||
           o->crit_numeracion_losas == CRITNUML_INCLUIR_GRUPO);
    casig_ushort(o->crit_numeracion_losas, &d->crit_numeracion_losas, cambios);
    casig_cadena(o->prefijo_numeracion_losas, &d->prefijo_numeracion_losas, cambios);
    // The separator matters only when the group is part of the slab's number. Otherwise d keeps
    // its old separator, even if the box changed the one in o.
    if (o->crit_numeracion_losas == CRITNUML_INCLUIR_GRUPO)
        casig_cadena(o->separador_numeracion_losas, &d->separador_numeracion_losas, cambios);
}

/* ---------------------------------------------------------------- pages */

static dlg_func_t s_observador = NULL;
// One function is kept for the whole module. critdisp_longitudes_minimas_losas attaches it to its
// dialog just before running it; null, the initial value, attaches nothing.
void critdisp_pon_observador(dlg_func_t func) { s_observador = func; }
dlg_func_t critdisp_observador(void) { return s_observador; }

// A check box on a 16-bit switch: CIERTO when accepted (the switch then 0 or 1).
static BOOL caja_chequeo(const char *texto, const char *etiqueta, BOOL *valor)
{
    // The box works on an int, wider than the switch, so it gets a local copy: given the address
    // of the switch itself it would write beyond it. A switch holding 5 opens as checked and is
    // stored as 1 if accepted; on cancelling it stays 5.
    int marcada = *valor != 0 ? 1 : 0;
    if (!di_DlogCajaChequeo(texto, etiqueta, &marcada)) return FALSO;
    ASERTO(marcada == 0 || marcada == 1);
    *valor = marcada ? 1 : 0;
    return CIERTO;
}

// The options box of a page: the row chosen, 0 when the page is left; a
// result outside the rows is reported and the box shown again.
static int16_t fila_elegida(const char *titulo, int16_t n, const char *filas[])
{
    for (;;) {
        const int16_t r = di_DlogOpciones(titulo, n, filas);
        // Rows count from 1, so n itself is valid. With n = 3 the results 0 to 3 are returned,
        // while -1 or 4 goes on to the error. Callers rely on this range when they index an array
        // with the row minus 1.
        if (r >= 0 && r <= n) return r;
        ERROR_INTERNO();
    }
}

static void patillas(opcVigas_t *v, opcVigas_t *d, BOOL positivos, BOOL *cambios)
{
    // The box edits copies, so cancelling leaves both fields of v as they were. Only after
    // acceptance are they stored and compared with d, on the same side, positive or negative, that
    // was read here.
    uint16_t crit = positivos ? v->crit_pata_positivos : v->crit_pata_negativos;
    double largo = positivos ? v->pata_maxima_positivos_metros : v->pata_maxima_negativos_metros;
    if (!dlgpat_patillas(&crit, &largo)) return;
    if (positivos) {
        v->crit_pata_positivos = crit;
        v->pata_maxima_positivos_metros = largo;
    } else {
        v->crit_pata_negativos = crit;
        v->pata_maxima_negativos_metros = largo;
    }
    critdisp_compara_patillas(v, d, positivos, cambios);
}

BOOL critdisp_negativos_vigas(opcVigas_t *v, opcVigas_t *d)
{
    // One flag serves the whole stay on the page. Each row passes its address on, and choosing row
    // 0 returns it, so the caller learns of a change made in an earlier row as well.
    BOOL cambios = 0;
    const char *filas[3] = {"#1102#", "#1103#", "#1514#"};
    for (;;) {
        switch (fila_elegida("#1101#", 3, filas)) {
        case 0: return cambios;
        case 1:
            if (caja_chequeo("#1104#", "#1102#", &v->negativos_simetricos_un_tramo))
                casig_short(v->negativos_simetricos_un_tramo, &d->negativos_simetricos_un_tramo, &cambios);
            break;
        case 2: {
            // A copy is edited so that neither v nor d changes on cancelling. The box is given the
            // bounds 0 and 100, so the value is a percentage and not a fraction.
            double p = v->porcentaje_negativos_simetricos;
            if (di_DlogEditValor("#1105#", "#1106#", &p, 0., 100., 1., NULL)) {
                v->porcentaje_negativos_simetricos = p;
                casig_double(p, &d->porcentaje_negativos_simetricos, &cambios);
            }
            break;
        }
        case 3: patillas(v, d, FALSO, &cambios); break;
        }
    }
}

BOOL critdisp_positivos_vigas(opcVigas_t *v, opcVigas_t *d)
{
    BOOL cambios = 0;
    const char *filas[2] = {"#1515#", "#1514#"};
    for (;;) {
        switch (fila_elegida("#1513#", 2, filas)) {
        case 0: return cambios;
        case 1:
            if (caja_chequeo("#1516#", "#1517#", &v->pata_positivos_siempre))
                casig_short(v->pata_positivos_siempre, &d->pata_positivos_siempre, &cambios);
            break;
        case 2: patillas(v, d, CIERTO, &cambios); break;
        }
    }
}

BOOL critdisp_estribos_vigas(opcVigas_t *v, opcVigas_t *d)
{
    BOOL cambios = 0;
    const char *filas[4] = {"#1087#", "#1088#", "#1089#", "#1624#"};
    for (;;) {
        switch (fila_elegida("#1090#", 4, filas)) {
        case 0: return cambios;
        case 1: {
            // The two lengths are edited as a pair and stored as a pair: accepting the box writes
            // both to v before they are compared with d.
            double des = v->long_refuerzo_estribos_despreciar, min = v->long_min_refuerzo_estribos;
            if (dgarjac_longitudes_refuerzo(&des, &min)) {
                v->long_refuerzo_estribos_despreciar = des;
                v->long_min_refuerzo_estribos = min;
                critdisp_compara_longitudes_refuerzo(v, d, &cambios);
            }
            break;
        }
        case 2:
            if (caja_chequeo("#1086#", "#1085#", &v->simetria_estribos))
                casig_short(v->simetria_estribos, &d->simetria_estribos, &cambios);
            break;
        case 3:
            if (caja_chequeo("#1092#", "#1091#", &v->estribos_distinto_diametro))
                casig_short(v->estribos_distinto_diametro, &d->estribos_distinto_diametro, &cambios);
            break;
        case 4: {
            const char *opciones[2] = {"#1626#", "#1627#"};
            // The buttons run opposite to the switch: button 0 stands for 1 and button 1 for 0. A
            // switch at 1 opens on button 0 and, accepted unchanged, is stored as 1 again. Any
            // other value opens on button 1 and is stored as 0.
            int marcada = v->macizar_antes_de_celosias == 1 ? 0 : 1;
            if (di_DlogRadioBotones(NULL, "#1625#", 2, opciones, &marcada)) {
                v->macizar_antes_de_celosias = marcada == 0 ? 1 : 0;
                casig_short(v->macizar_antes_de_celosias, &d->macizar_antes_de_celosias, &cambios);
            }
            break;
        }
        }
    }
}

// A text of the floor catalog, expanded with that catalog current for the
// moment; a new string (msg_libera).
static char *texto_unidir(const char *texto)
{
    // The name of the current catalog is kept so that it can be selected again once the text is
    // expanded. It is freed only after that second selection has used it. Without the restoring
    // step, the texts expanded later would be looked up in the floor catalog.
    char *actual = msg_nombre_catalogo_actual();
    msg_selecciona_catalogo(ERRVIG_CATALOGO, (int16_t)Internacional.idioma);
    char *t = msg_expande(texto);
    msg_selecciona_catalogo(actual, (int16_t)Internacional.idioma);
    if (actual != NULL) cad_libera(actual);
    return t;
}

BOOL critdisp_pilares(obra_t *obra, opcPil_t *d)
{
    ASERTO(obra != NULL && obra->datosRes.opcPil != NULL && d != NULL);
    if (obra == NULL || obra->datosRes.opcPil == NULL || d == NULL) return 0;
    // The page takes the whole job and not just the column options, because the box of row 1 is
    // given the job too.
    opcPil_t *o = obra->datosRes.opcPil;
    BOOL cambios = 0;
    // This row's text comes from the floor catalog, unlike the other six, so it is expanded
    // beforehand. It must live as long as the loop that shows it, and is freed once after it.
    char *fila7 = texto_unidir("#507#");
    const char *filas[7] = {"#807#", "#1451#", "#955#", "#808#", "#809#", "#1551#", fila7};
    for (;;) {
        const int16_t fila = fila_elegida("#810#", 7, filas);
        // Leaves the loop instead of returning, so that the text of row 7 is freed on the way out.
        if (fila == 0) break;
        switch (fila) {
        case 1: {
            // The three values are edited as copies and stored together on acceptance; a cancelled
            // box leaves the options of the job untouched.
            BOOL dividir = o->dividir_armado_plantas;
            double maxima = o->longitud_maxima_unir, conexion = o->longitud_unir_con_conexion;
            if (dgcritdi_union_tramos(obra, &dividir, &maxima, &conexion)) {
                o->dividir_armado_plantas = dividir;
                o->longitud_maxima_unir = maxima;
                o->longitud_unir_con_conexion = conexion;
                critdisp_compara_union_tramos(o, d, &cambios);
            }
            break;
        }
        case 2: {
            const int16_t idioma = res_GetIdiomaDefecto();
            const char *botones[2] = {di_TextoAceptar(idioma), di_TextoCancelar(idioma)};
            const char *opciones[2] = {"#1449#", "#1450#"};
            int estados[2] = {o->reducir_anclaje_ultima_planta != 0, o->reducir_anclaje_resto_plantas != 0};
            // The result is the position of the button pressed, and accept is at position 0. Any
            // other result skips the block and leaves both switches as they were.
            if (di_DlogGeneral("#1451#", 2, "#1452#", 2, botones, 2, _CajaChequeo, opciones, estados, FALSO) == 0) {
                ASERTO((estados[0] == 0 || estados[0] == 1) && (estados[1] == 0 || estados[1] == 1));
                o->reducir_anclaje_ultima_planta = estados[0] ? 1 : 0;
                o->reducir_anclaje_resto_plantas = estados[1] ? 1 : 0;
                critdisp_compara_anclajes(o, d, &cambios);
            }
            break;
        }
        case 3:
            if (caja_chequeo("#956#", "#955#", &o->cortar_esperas_ultimo_tramo))
                casig_short(o->cortar_esperas_ultimo_tramo, &d->cortar_esperas_ultimo_tramo, &cambios);
            break;
        case 4: {
            double p = o->porcentaje_armado_no_simetrico;
            if (dgsime_porcentaje(&p)) {
                o->porcentaje_armado_no_simetrico = p;
                casig_double(p, &d->porcentaje_armado_no_simetrico, &cambios);
            }
            break;
        }
        case 5:
            // This box receives the options record itself, so there are no values to store here.
            // The comparison runs only when it reports acceptance.
            if (dgcrit_continuidad(o)) critdisp_compara_continuidad(o, d, &cambios);
            break;
        case 6: {
            // The ratio is edited between 0.05 and 1.0, as a fraction. It reaches o and d only if
            // the box is accepted.
            double r = o->rel_max_delta_h_transicion;
            if (di_DlogEditValor("#1551#", "#1552#", &r, 0.05, 1.0, 0.01, NULL)) {
                o->rel_max_delta_h_transicion = r;
                casig_double(r, &d->rel_max_delta_h_transicion, &cambios);
            }
            break;
        }
        case 7: {
            // Both texts are new strings from the floor catalog, made for this one box. They are
            // freed below whether it is accepted or cancelled.
            char *titulo = texto_unidir("#507#");
            char *texto = texto_unidir("#508#");
            // The field is stored in hundredths of what the box shows: 0.05 appears as 5 and goes
            // back as 5 / 100. The bounds 1 and 50 are in the unit of the box and so limit the
            // field to 0.01 to 0.50.
            double cm = o->redondeo_longitud_barras * 100.;
            if (di_DlogEditValor(titulo, texto, &cm, 1., 50., 1., NULL)) {
                o->redondeo_longitud_barras = cm / 100.;
                casig_double(o->redondeo_longitud_barras, &d->redondeo_longitud_barras, &cambios);
            }
            msg_libera(titulo);
            msg_libera(texto);
            break;
        }
        }
    }
    msg_libera(fila7);
    return cambios;
}

void critdisp_numeracion_losas(opcVigas_t *v, opcVigas_t *d, BOOL *cambios)
{
    // The box gets the addresses of v's own criterion and strings, so v already holds the new
    // values when the comparison starts. Changes are added to the caller's flag, not returned.
    if (dgnumlos_numeracion_losas(&v->crit_numeracion_losas, &v->prefijo_numeracion_losas,
                                  &v->separador_numeracion_losas))
        critdisp_compara_numeracion_losas(v, d, cambios);
}

/* ---------------------------------------------------------------- minimum lengths of slab bars */

static int16_t falla(uint16_t mensaje)
{
    char num[16];
    // Builds the key of the message, 160 giving "#160#". If the catalog yields no text the key
    // itself is shown, so the user still sees which rule failed. The text is passed as an argument
    // to "%s", so a percent sign in it is not read as a format.
    snprintf(num, sizeof num, "#%u#", (unsigned)mensaje);
    char *t = msg_expande_catalogo(ERRVIG_CATALOGO, num);
    di_DlogInfo("%s", t != NULL ? t : num);
    if (t != NULL) msg_libera(t);
    return 0;
}

int16_t critdisp_comprueba_longitudes_minimas(qdlog, int16_t resultado)
{
    // A result of zero or less is let through without any check, so the box can be left with
    // values that break the rules. critdisp_longitudes_minimas_losas copies the values back only
    // for a result of 1.
    if (resultado <= 0) return 1;
    // The positions are those of the campos table in critdisp_longitudes_minimas_losas: 0 and 3
    // are the end values, 2 and 4 the centre ones, 5 and 6 the positive ones, and 1 the free span.
    // Changing the order there means changing these tests too.
    const double *D = dlglmin_valores();
    // The first three tests require the first value of each pair to be no smaller than the second:
    // positive, centre, then end. The first rule broken ends the check, so a single message
    // appears at a time.
    if (prec_es_menor_cero(D[5] - D[6])) return falla(160);
    if (prec_es_menor_cero(D[2] - D[4])) return falla(159);
    if (prec_es_menor_cero(D[0] - D[3])) return falla(158);
    // The end, free and centre fractions together may not exceed the whole span. 0.25 + 0.50 +
    // 0.25 gives 1.00 and passes; 0.30 + 0.50 + 0.25 gives 1.05 and shows message 161.
    if (prec_es_mayor_cero(D[0] + D[1] + D[2] - 1.0)) return falla(161);
    // The same limit with the centre value at both sides and no end value. A free span of 0.50
    // with a centre of 0.25 gives 1.00 and passes; a centre of 0.30 gives 1.10 and fails.
    if (prec_es_mayor_cero(D[1] + 2. * D[2] - 1.0)) return falla(162);
    return 1;
}

BOOL critdisp_longitudes_minimas_losas(tablaArm_t *t)
{
    ASERTO_PUNTERO(t);
    if (t == NULL) return FALSO;
    // This array belongs to the dialog's module and is shared: it is filled here, and
    // critdisp_comprueba_longitudes_minimas fetches it again by the same call. Two edits of this
    // kind cannot overlap.
    double *D = dlglmin_valores();
    // Ties each position of the shared array to a field of the table. The same list serves for
    // loading and for storing, so the two directions cannot get out of step.
    double *campos[DLGLMIN_NUM_VALORES] = {&t->neg_min_extremo[0], &t->luz_libre_neg_min, &t->neg_min_centro[0],
                                           &t->neg_min_extremo[1], &t->neg_min_centro[1], &t->pos_min[0],
                                           &t->pos_min[1]};
    for (int i = 0; i < DLGLMIN_NUM_VALORES; i++) D[i] = *campos[i];
    qdlog d = dlglmin_crea_dialogo();
    if (d == NULL) return FALSO;
    // The observer has to be attached before the dialog runs, since the next call returns only
    // when the dialog has ended.
    if (s_observador != NULL) dlg_SetFuncDlog(d, s_observador);
    const int16_t r = dlg_EjecutaDlogFunc(d, critdisp_comprueba_longitudes_minimas);
    dlg_LiberaDlog(d);
    // Any result but 1 leaves the table as it was. The edited values exist only in the shared
    // array until this point, and they are read from it after the dialog has been freed.
    if (r != 1) return FALSO;
    for (int i = 0; i < DLGLMIN_NUM_VALORES; i++) *campos[i] = D[i];
    // Here true means that the box was accepted, not that a value changed: nothing is compared
    // with a reference, unlike in the pages that return cambios.
    return CIERTO;
}

/* ---------------------------------------------------------------- calculation criteria of columns */

// The steel column profiles box: CIERTO when accepted (both switches 0 or 1).
static BOOL critdisp_perfiles_pilares(opcPil_t *o)
{
    const int16_t idioma = res_GetIdiomaDefecto();
    const char *botones[2] = {di_TextoAceptar(idioma), di_TextoCancelar(idioma)};
    const char *opciones[2] = {"#833#", "#834#"};
    int estados[2] = {o->dimensionar_desde_primer_perfil != 0, o->perfil_necesario_como_calculo != 0};
    // Only the first button, accept, gives 0. With any other result the function returns before
    // touching o, and the caller then skips its comparison with d.
    if (di_DlogGeneral("#326#", 2, "#832#", 2, botones, 2, _CajaChequeo, opciones, estados, FALSO) != 0) return FALSO;
    ASERTO((estados[0] == 0 || estados[0] == 1) && (estados[1] == 0 || estados[1] == 1));
    o->dimensionar_desde_primer_perfil = estados[0] ? 1 : 0;
    o->perfil_necesario_como_calculo = estados[1] ? 1 : 0;
    return CIERTO;
}

BOOL critdisp_pilares_calculo(opcPil_t *o, opcPil_t *d)
{
    ASERTO(o != NULL && d != NULL);
    if (o == NULL || d == NULL) return 0;
    BOOL cambios = 0;
    const char *filas[7] = {"#779#", "#670#", "#666#", "#667#", "#835#", "#1538#", "#553#"};
    for (;;) {
        // Working copy shared by the rows whose box does not write to the record itself; each of
        // them loads it before use.
        double v;
        switch (fila_elegida("#778#", 7, filas)) {
        case 0: return cambios;
        case 1:
            v = o->recubrimiento_geometrico_estribos;
            // Of the covers this box can edit, only the stirrup one is given an address; the null
            // arguments leave the others out.
            if (dgrecub_recubrimientos(NULL, &v, NULL, NULL, NULL, FALSO)) {
                o->recubrimiento_geometrico_estribos = v;
                casig_double(v, &d->recubrimiento_geometrico_estribos, &cambios);
            }
            break;
        case 2:
            // The three coefficient boxes write to the field of o themselves. They also report
            // acceptance when the text is not a number in range, in which case the field keeps its
            // value and the comparison works on that.
            if (edita_coef_empotramiento(&o->coef_empotramiento_ultima_planta))
                casig_double(o->coef_empotramiento_ultima_planta, &d->coef_empotramiento_ultima_planta, &cambios);
            break;
        case 3:
            if (edita_coef_rigidez_axil(&o->coef_rigidez_axil))
                casig_double(o->coef_rigidez_axil, &d->coef_rigidez_axil, &cambios);
            break;
        case 4:
            if (edita_coef_rigidez_torsion(&o->coef_rigidez_torsion))
                casig_double(o->coef_rigidez_torsion, &d->coef_rigidez_torsion, &cambios);
            break;
        case 5:
            if (critdisp_perfiles_pilares(o)) critdisp_compara_perfiles(o, d, &cambios);
            break;
        case 6:
            if (dgraypil_rayado(&o->rayado_nace, &o->rayado_continua, &o->rayado_muere))
                critdisp_compara_rayado(o, d, &cambios);
            break;
        case 7:
            // This editor is a service that may not be installed. The user is then told so and the
            // page stays open; the pointer has to be tested on each visit before it is called.
            if (ep_servicios()->edita_fraccion_area == NULL) {
                ep_no_disponible();
                break;
            }
            v = o->porcentaje_area_armado2d;
            if (BOOL editado = FALSO; ep_servicios()->edita_fraccion_area(&v, &editado)) {
                o->porcentaje_area_armado2d = v;
                casig_double(v, &d->porcentaje_area_armado2d, &cambios);
            }
            break;
        }
    }
}

BOOL critdisp_estribos_pilares(opcPil_t *o, opcPil_t *d)
{
    ASERTO(o != NULL && d != NULL);
    if (o == NULL || d == NULL) return 0;
    BOOL cambios = 0;
    // A single box and no page loop: it receives the addresses of the seven fields of o, and the
    // comparison runs once if it is accepted.
    if (dgcritdi_refuerzo_estribos(&o->estribos_en_forjado, &o->refuerzo_estribos_cabeza, &o->longitud_refuerzo_cabeza,
                                   &o->separacion_refuerzo_cabeza, &o->refuerzo_estribos_pie, &o->longitud_refuerzo_pie,
                                   &o->separacion_refuerzo_pie))
        critdisp_compara_refuerzo_estribos(o, d, &cambios);
    return cambios;
}

/* ---------------------------------------------------------------- beams */

#define RECUB_MINIMO_CIMENTACION 3.0

BOOL critdisp_vigas(opcVigas_t *v, opcVigas_t *d)
{
    ASERTO(v != NULL && d != NULL);
    if (v == NULL || d == NULL) return 0;
    BOOL cambios = 0;
    const char *filas[6] = {"#1099#", "#1612#", "#646#", "#1535#", "#1539#", "#1571#"};
    for (;;) {
        const int16_t fila = fila_elegida("#765#", 6, filas);
        switch (fila) {
        case 0: return cambios;
        case 1:
        case 2: {
            // Rows 1 and 2 share this code. cim selects the foundation covers for the title, the
            // values read, the values stored and the reference they are compared with, so all four
            // stay on the same side.
            const BOOL cim = fila == 2;
            double *r = cim ? v->recubrimiento_cimentacion : v->recubrimiento;
            // The three covers are edited as copies and written back together, so cancelling
            // cannot leave some of them changed.
            double t[3] = {r[0], r[1], r[2]};
            if (dgrecub_recubrimientos(cim ? "#1612#" : "#1099#", NULL, &t[0], &t[1], &t[2], cim)) {
                for (int i = 0; i < 3; i++) r[i] = t[i];
                critdisp_compara_recubrimientos(r, cim ? d->recubrimiento_cimentacion : d->recubrimiento, &cambios);
                // A notice, not a limit: the covers have already been stored and compared. For
                // foundations, a single cover of 2.5 is enough to show it, while exactly 3.0 in
                // all three shows nothing.
                if (cim && (t[0] < RECUB_MINIMO_CIMENTACION || t[1] < RECUB_MINIMO_CIMENTACION ||
                            t[2] < RECUB_MINIMO_CIMENTACION))
                    di_DlogInfo("#1758#");
            }
            break;
        }
        case 3:
            // This box edits v itself, and only a positive result counts as accepted. The
            // comparison then covers the options and also the list of widths, whose length may
            // have changed.
            if (dlgpre_celosias(v) > 0) critdisp_compara_opciones_celosias(v, d, &cambios);
            break;
        case 4:
            if (dgerrvig_errores_vigas(v->errores)) critdisp_compara_errores(v->errores, d->errores, &cambios);
            break;
        case 5:
            if (dgnumpor_numeracion_porticos(&v->numerar_primero_horizontales, &v->horizontales_abajo_arriba,
                                             &v->verticales_izq_der, &v->dibujar_verticales_abajo_arriba))
                critdisp_compara_numeracion_porticos(v, d, &cambios);
            break;
        case 6:
            // The criterion and both texts are edited in v, but the comparison carries over only
            // the text that the chosen criterion uses.
            if (dgnumvig_numeracion_vigas(&v->crit_numeracion_vigas, &v->texto_numeracion_vigas, &v->texto_numeracion_3))
                critdisp_compara_numeracion_vigas(v, d, &cambios);
            break;
        }
    }
}

/* ---------------------------------------------------------------- slabs */

void critdisp_orden_numeracion_losas(opcVigas_t *v, opcVigas_t *d, BOOL *cambios)
{
    if (dgordlos_orden_numeracion(&v->losas_en_horizontal, &v->losas_abajo_arriba, &v->losas_izq_der))
        critdisp_compara_orden_losas(v, d, cambios);
}

// Opens the floor catalog's resources in the default language. Each call needs a matching
// critdisp_cierra_recursos once the boxes that use those texts are done.
void critdisp_abre_recursos_unidir(void) { res_AbreRecursos(ERRVIG_CATALOGO, RES_IDIOMA_DEFECTO); }
void critdisp_cierra_recursos(void) { res_CierraRecursos(); }

BOOL critdisp_opciones_losas(obra_t *obra, opcVigas_t *d)
{
    critdisp_abre_recursos_unidir();
    // The result is held in a local so that the resources are closed before returning, whatever
    // the slab options page reports.
    const BOOL cambios = opclosas_opciones_losas(obra, d);
    critdisp_cierra_recursos();
    return cambios;
}

BOOL critdisp_montaje_vigas(opcVigas_t *v, opcVigas_t *d)
{
    ASERTO(v != NULL && d != NULL);
    if (v == NULL || d == NULL) return 0;
    BOOL cambios = 0;
    // The box edits all five values of v, yet d receives only the pair that goes with the
    // resulting state of armadura_montaje.
    if (dopmonta_opciones(&v->armadura_montaje, &v->crit_montaje_interior, &v->crit_montaje_extremo,
                          &v->solape_portaestribos, &v->long_min_portaestribos))
        critdisp_compara_montaje(v, d, &cambios);
    return cambios;
}

// Unlike the criteria pages, this one has no reference record and returns nothing: the boxes it
// opens keep their own results.
void critdisp_longitud_barras_mermas(int norma)
{
    const char *filas[2] = {"#1419#", "#1420#"};
    for (;;) {
        switch (fila_elegida("#1421#", 2, filas)) {
        case 0: return;
        case 1:
            // The floor resources are open only while the length is asked for, and are closed
            // again before the page's own options box is shown.
            critdisp_abre_recursos_unidir();
            opccalc_pide_longitud_losas(norma);
            critdisp_cierra_recursos();
            break;
        case 2:
            if (ep_servicios()->edita_mermas != NULL) ep_servicios()->edita_mermas();
            else ep_no_disponible();
            break;
        }
    }
}

/* ---------------------------------------------------------------- table pages */

static BOOL hay_tabla(obra_t *obra, int16_t tipo, uint16_t indSerie)
{
    // The lookup gives the address of the pointer to the table. It can be null itself, and so can
    // the table it leads to, so both are tested. For the tables that do not belong to a beam
    // series, callers pass USHRT_MAX as the index.
    tabla_armado_t **t = dgtcomun_tabla_tipo(&obra->datosRes, tipo, indSerie);
    return t != NULL && *t != NULL;
}

// The kind of a normal/foundation pair.
static int16_t tipo_de(int16_t normal, BOOL esCimentacion) { return (int16_t)(esCimentacion ? normal + 1 : normal); }

static BOOL serie_valida(obra_t *obra, uint16_t indSerie, BOOL esCimentacion)
{
    ASERTO_PUNTERO(obra);
    if (obra == NULL) return FALSO;
    // Beams and foundation beams have separate lists of series, so an index is valid only together
    // with its esCimentacion. With 3 series, 0 to 2 pass and 3 is refused. A list that has a count
    // but no array is refused too.
    const lista_series_vigas_t &l = esCimentacion ? obra->datosRes.VigasCimentacion : obra->datosRes.VigasNormales;
    ASERTO(indSerie < l.numSeries);
    return indSerie < l.numSeries && l.serie != NULL ? CIERTO : FALSO;
}

void critdisp_tablas_pilares(obra_t *obra)
{
    ASERTO_PUNTERO(obra);
    if (obra == NULL) return;
    datosRes_t *d = &obra->datosRes;
    const char *filas[3] = {"#898#", "#899#", "#900#"};
    for (;;) {
        switch (fila_elegida("#793#", 3, filas)) {
        case 0: return;
        case 1:
            // A job without this table gets no editor: the row does nothing and the page is shown
            // again. The same holds for the two wall tables below, which share one editor and
            // differ only in the pointer they pass.
            if (d->tablaPil != NULL) (void)dgtarpi_edita(d, obra->normaHorm);
            break;
        case 2:
            if (d->tablaPantH != NULL) (void)dgtpanta_edita(&d->tablaPantH, obra->normaHorm, TABPANT_PANTALLAS);
            break;
        case 3:
            if (d->tablaPantV != NULL) (void)dgtpanta_edita(&d->tablaPantV, obra->normaHorm, TABPANT_PANTALLAS);
            break;
        }
    }
}

static void edita_forjado(obra_t *obra, int16_t tipo)
{
    // The kind is checked before choosing an editor, so the editors below are reached only with a
    // table present. A missing one just returns to the page.
    if (!hay_tabla(obra, tipo, USHRT_MAX)) return;
    datosRes_t *d = &obra->datosRes;
    // Upper and lower tables of the same sort share an editor, and tipo tells it which of the two
    // to open. A kind without a case here is reported as an internal error, so a new row in the
    // pages needs its case.
    switch (tipo) {
    case TABLA_ARM_RETI_INF:
    case TABLA_ARM_RETI_SUP: (void)dgtreti_edita(d, obra->normaHorm, tipo); break;
    case TABLA_ARM_ABACOS_INF:
    case TABLA_ARM_ABACOS_SUP: (void)dgtabaco_edita(d, obra->normaHorm, tipo); break;
    case TABLA_UNIDIRECCIONAL_SUP: (void)dgtuni_edita(d, obra->normaHorm, tipo); break;
    default: ERROR_INTERNO();
    }
}

void critdisp_tablas_superiores_forjados(obra_t *obra)
{
    ASERTO_PUNTERO(obra);
    if (obra == NULL) return;
    const char *filas[3] = {"#756#", "#757#", "#758#"};
    // Runs parallel to filas: row f uses entry f - 1, because row 0 is kept for leaving the page.
    // Both arrays and the row count given to the options box must change together.
    const int16_t tipos[3] = {TABLA_ARM_RETI_SUP, TABLA_ARM_ABACOS_SUP, TABLA_UNIDIRECCIONAL_SUP};
    for (;;) {
        const int16_t f = fila_elegida("#755#", 3, filas);
        if (f == 0) return;
        edita_forjado(obra, tipos[f - 1]);
    }
}

void critdisp_tablas_inferiores_forjados(obra_t *obra)
{
    ASERTO_PUNTERO(obra);
    if (obra == NULL) return;
    const char *filas[2] = {"#756#", "#757#"};
    // Only two kinds here: one-way floors appear on the upper page alone. The order has to match
    // that of filas.
    const int16_t tipos[2] = {TABLA_ARM_RETI_INF, TABLA_ARM_ABACOS_INF};
    for (;;) {
        const int16_t f = fila_elegida("#759#", 2, filas);
        if (f == 0) return;
        edita_forjado(obra, tipos[f - 1]);
    }
}

static void edita_viga(obra_t *obra, int16_t tipo, uint16_t indSerie)
{
    if (hay_tabla(obra, tipo, indSerie)) (void)dgtviga_edita(&obra->datosRes, obra->normaHorm, tipo, indSerie);
}

void critdisp_tablas_vigas(obra_t *obra, uint16_t indSerie, BOOL esCimentacion)
{
    // Checked once, before the page opens, so an invalid series shows no page at all and the loop
    // can use indSerie freely.
    if (!serie_valida(obra, indSerie, esCimentacion)) return;
    const char *filas[4] = {"#761#", "#762#", "#763#", "#764#"};
    // These are the normal kinds only; the foundation ones are derived when a row is chosen.
    const int16_t tipos[4] = {TABLA_ARM_VIGAS_SUP_CM_RECTA_NORMALES, TABLA_ARM_VIGAS_SUP_SM_RECTA_NORMALES,
                              TABLA_ARM_VIGAS_SUP_CM_PATILLA_NORMALES, TABLA_ARM_VIGAS_SUP_SM_PATILLA_NORMALES};
    for (;;) {
        const int16_t f = fila_elegida(esCimentacion ? "#1647#" : "#760#", 4, filas);
        if (f == 0) return;
        // tipo_de adds 1 for foundations, so in the numbering of the kinds each foundation table
        // must come right after its normal one. Inserting a kind between the two would open the
        // wrong table.
        edita_viga(obra, tipo_de(tipos[f - 1], esCimentacion), indSerie);
    }
}

void critdisp_tablas_montaje(obra_t *obra, uint16_t indSerie, BOOL esCimentacion)
{
    if (!serie_valida(obra, indSerie, esCimentacion)) return;
    const char *filas[2] = {"#753#", "#754#"};
    for (;;) {
        const int16_t f = fila_elegida(esCimentacion ? "#1649#" : "#752#", 2, filas);
        if (f == 0) return;
        // Row 2 is the stirrup-holder table and row 1 the mounting one. The existence check needs
        // this as a kind, while the editor takes the two flags as they are.
        const BOOL porta = f == 2;
        if (hay_tabla(obra, tipo_de(porta ? TABLA_ARM_PORTAESTRIBOS_NORMALES : TABLA_ARM_MONTAJE_NORMALES,
                                    esCimentacion),
                      indSerie))
            (void)dgarmon_tabla(&obra->datosRes, indSerie, porta, obra->normaHorm, esCimentacion);
    }
}

void critdisp_tablas_inferiores_vigas(obra_t *obra, uint16_t indSerie, BOOL esCimentacion)
{
    // There is a single lower table per series, so no page is shown and the editor opens directly,
    // or nothing happens if the series or the table is absent.
    if (serie_valida(obra, indSerie, esCimentacion))
        edita_viga(obra, tipo_de(TABLA_ARM_VIGAS_INF_NORMALES, esCimentacion), indSerie);
}

void critdisp_tablas_estribos(obra_t *obra, uint16_t indSerie, BOOL esCimentacion)
{
    if (!serie_valida(obra, indSerie, esCimentacion)) return;
    const int16_t tipo = tipo_de(TABLA_ESTR_VIGAS_NORMALES, esCimentacion);
    // The kind is worked out once and used both for the check and for the editor, so the table
    // tested is the one edited.
    if (hay_tabla(obra, tipo, indSerie)) (void)dgtvest_edita(&obra->datosRes, obra->normaHorm, tipo, indSerie);
}

void critdisp_tablas_piel(obra_t *obra, uint16_t indSerie, BOOL esCimentacion)
{
    if (!serie_valida(obra, indSerie, esCimentacion)) return;
    const int16_t tipo = tipo_de(TABLA_ARM_PIEL_NORMALES, esCimentacion);
    // Same editor as for the punching tables, here with a real series index, since each series has
    // its own skin reinforcement.
    if (hay_tabla(obra, tipo, indSerie)) (void)dgtpiel_edita(&obra->datosRes, obra->normaHorm, tipo, indSerie);
}

void critdisp_tablas_punzonamiento(obra_t *obra, BOOL esCimentacion)
{
    ASERTO_PUNTERO(obra);
    if (obra == NULL) return;
    const int16_t tipo = tipo_de(TABLA_ARM_PUNZONAMIENTO_NORMALES, esCimentacion);
    // The punching table belongs to no series, so USHRT_MAX takes the place of the index in the
    // check and in the editor, and only the job pointer needs testing beforehand.
    if (hay_tabla(obra, tipo, USHRT_MAX)) (void)dgtpiel_edita(&obra->datosRes, obra->normaHorm, tipo, USHRT_MAX);
}

static void edita_losas(obra_t *obra, int16_t tipo)
{
    ASERTO_PUNTERO(obra);
    // Common end of the upper and lower slab pages. Slab tables belong to no series either, and
    // the editor is told only the kind.
    if (obra != NULL && hay_tabla(obra, tipo, USHRT_MAX)) (void)dgtablo_edita(&obra->datosRes, obra->normaHorm, tipo);
}

void critdisp_tablas_losas_superiores(obra_t *obra, BOOL esCimentacion)
{
    // The upper and lower pages differ only in the normal kind they start from; esCimentacion then
    // moves it to its foundation counterpart.
    edita_losas(obra, tipo_de(TABLA_ARM_LOSAS_SUP_NORMALES, esCimentacion));
}

void critdisp_tablas_losas_inferiores(obra_t *obra, BOOL esCimentacion)
{
    edita_losas(obra, tipo_de(TABLA_ARM_LOSAS_INF_NORMALES, esCimentacion));
}
