// fopcion.cpp - option records and typed values of the main job file.
#define MODULO_FUENTE "fopcion (ENTPIL2)"

#include "fopcion.h"

#include <initializer_list>

#include "errvig.h"
#include "fobrain.h"
#include "mominpa.h"
#include "veassert.h"
#include "velkbin.h"
#include "velkspy.h"
#include "velkstr.h"

// Turns any nonzero flag into CIERTO before writing, so a BOOL holding 4, say, still gives the
// byte 1 and the file's bools stay 0 or 1.
static void graba_b(BOOL v, FILE *f) { bin_graba_bool(v ? CIERTO : FALSO, f); }

// ---------------------------------------------------------------- column options

void fopc_graba_opcpil(FILE *f, const opcPil_t *o)
{
    // There are no version tests on the writing side: each field goes out once, in the order
    // fopc_lee_opcpil takes them at its newest version. The file carries no field names, so a
    // field added, moved or resized here needs the same change there, behind a new version test.
    bin_graba_double(o->coef_empotramiento_ultima_planta, f);
    bin_graba_double(o->coef_rigidez_axil, f);
    bin_graba_double(o->coef_rigidez_torsion, f);
    graba_b(o->con_deformacion_cortante, f);
    graba_b(o->estribos_en_forjado, f);
    graba_b(o->refuerzo_estribos_cabeza, f);
    bin_graba_double(o->longitud_refuerzo_cabeza, f);
    bin_graba_double(o->separacion_refuerzo_cabeza, f);
    graba_b(o->refuerzo_estribos_pie, f);
    bin_graba_double(o->longitud_refuerzo_pie, f);
    bin_graba_double(o->separacion_refuerzo_pie, f);
    graba_b(o->dividir_armado_plantas, f);
    bin_graba_double(o->longitud_maxima_unir, f);
    bin_graba_double(o->longitud_unir_con_conexion, f);
    bin_graba_double(o->recubrimiento_geometrico_estribos, f);
    // These four are 32-bit codes in memory and u16 in the file, hence the code helpers; the
    // rayado fields further down go through the plain u16 calls on both sides.
    fobr_graba_codigo(o->continuidad_area, f);
    fobr_graba_codigo(o->continuidad_diametro_esquinas, f);
    fobr_graba_codigo(o->continuidad_numero_caras, f);
    fobr_graba_codigo(o->continuidad_diametro_caras, f);
    bin_graba_double(o->porcentaje_armado_no_simetrico, f);
    bin_graba_double(o->porcentaje_area_armado2d, f);
    graba_b(o->dimensionar_desde_primer_perfil, f);
    graba_b(o->perfil_necesario_como_calculo, f);
    graba_b(o->cortar_esperas_ultimo_tramo, f);
    graba_b(o->reducir_anclaje_ultima_planta, f);
    graba_b(o->reducir_anclaje_resto_plantas, f);
    bin_graba_ushort(o->rayado_nace, f);
    bin_graba_ushort(o->rayado_continua, f);
    bin_graba_ushort(o->rayado_muere, f);
    bin_graba_double(o->rel_max_delta_h_transicion, f);
    bin_graba_double(o->redondeo_longitud_barras, f);
}

// Starts from the default options of norma and overwrites only what version v holds, so a field
// younger than the file keeps its default. A version 7 file, for instance, gives
// longitud_unir_con_conexion but leaves cortar_esperas_ultimo_tramo, which came with 8, as the
// default has it. The record returned belongs to the caller.
opcPil_t *fopc_lee_opcpil(FILE *f, uint16_t v, int32_t norma)
{
    opcPil_t *o = opccalc_opcpil_defecto(norma);
    o->coef_empotramiento_ultima_planta = bin_lee_double(f);
    o->coef_rigidez_axil = bin_lee_double(f);
    o->coef_rigidez_torsion = bin_lee_double(f);
    o->con_deformacion_cortante = bin_lee_bool(f);
    o->estribos_en_forjado = bin_lee_bool(f);
    o->refuerzo_estribos_cabeza = bin_lee_bool(f);
    o->longitud_refuerzo_cabeza = bin_lee_double(f);
    o->separacion_refuerzo_cabeza = bin_lee_double(f);
    o->refuerzo_estribos_pie = bin_lee_bool(f);
    o->longitud_refuerzo_pie = bin_lee_double(f);
    o->separacion_refuerzo_pie = bin_lee_double(f);
    o->dividir_armado_plantas = bin_lee_bool(f);
    o->longitud_maxima_unir = bin_lee_double(f);
    // Later fields were put in the middle of the record, so each test has to stay at its field's
    // place. Reading this one from a version 6 file would take the eight bytes of
    // recubrimiento_geometrico_estribos and shift everything after it.
    if (v >= 7) o->longitud_unir_con_conexion = bin_lee_double(f);
    o->recubrimiento_geometrico_estribos = bin_lee_double(f);
    // Only version 0 lacks this group; it then keeps the default continuity codes and percentage.
    if (v >= 1) {
        o->continuidad_area = fobr_lee_codigo(f);
        o->continuidad_diametro_esquinas = fobr_lee_codigo(f);
        o->continuidad_numero_caras = fobr_lee_codigo(f);
        o->continuidad_diametro_caras = fobr_lee_codigo(f);
        o->porcentaje_armado_no_simetrico = bin_lee_double(f);
    }
    // The youngest field of the record, yet it sits before fields that every version holds: a
    // version 57 file goes straight from the group above to dimensionar_desde_primer_perfil.
    if (v >= 58) o->porcentaje_area_armado2d = bin_lee_double(f);
    o->dimensionar_desde_primer_perfil = bin_lee_bool(f);
    o->perfil_necesario_como_calculo = bin_lee_bool(f);
    if (v >= 8) o->cortar_esperas_ultimo_tramo = bin_lee_bool(f);
    if (v >= 21) {
        o->reducir_anclaje_ultima_planta = bin_lee_bool(f);
        o->reducir_anclaje_resto_plantas = bin_lee_bool(f);
    }
    if (v >= 27) {
        o->rayado_nace = bin_lee_ushort(f);
        o->rayado_continua = bin_lee_ushort(f);
        o->rayado_muere = bin_lee_ushort(f);
    }
    if (v >= 28) {
        o->rel_max_delta_h_transicion = bin_lee_double(f);
        o->redondeo_longitud_barras = bin_lee_double(f);
    }
    return o;
}

// ---------------------------------------------------------------- beam options

static void graba_cadena(const char *c, FILE *f) { bin_graba_cadena(c != NULL ? c : "", f); }

// Replaces a string the record already owns, usually one from the defaults; the old one is freed
// first or it would leak. A NULL field is accepted and simply filled.
static void lee_cadena(char **c, FILE *f)
{
    if (*c != NULL) cad_libera(*c);
    *c = bin_lee_cadena(f);
}

// Writes the beam options as one run of values in which some parts depend on earlier ones: flags
// and criteria decide which fields follow, and counts go before their lists. fopc_lee_opcvigas
// takes the same decisions from the values it has just read, so each deciding value must be
// written before what hangs on it.
void fopc_graba_opcvigas(FILE *f, const opcVigas_t *o)
{
    bin_graba_double(o->long_refuerzo_estribos_despreciar, f);
    bin_graba_double(o->long_min_refuerzo_estribos, f);
    bin_graba_double(o->capacidad_traccion_celosia, f);
    bin_graba_double(o->resistencia_cortante_celosia, f);
    graba_b(o->celosia_refuerzo_con_estribos, f);
    bin_graba_double(o->long_macizado_despreciar, f);
    bin_graba_double(o->long_min_macizado, f);
    bin_graba_double(o->altura_bovedilla_rebajada, f);
    bin_graba_double(o->ancho_bovedilla_rebajada, f);
    graba_b(o->simetria_estribos, f);
    graba_b(o->estribos_distinto_diametro, f);
    graba_b(o->negativos_simetricos_un_tramo, f);
    bin_graba_double(o->porcentaje_negativos_simetricos, f);
    for (double d : o->recubrimiento) bin_graba_double(d, f);
    for (double d : o->recubrimiento_cimentacion) bin_graba_double(d, f);
    graba_b(o->armadura_montaje, f);
    // Only the pair that the flag selects is stored, two u16 or two doubles. The other pair is
    // lost on saving and comes back as the default of the norma when the job is read.
    if (o->armadura_montaje) {
        bin_graba_ushort(o->crit_montaje_interior, f);
        bin_graba_ushort(o->crit_montaje_extremo, f);
    } else {
        bin_graba_double(o->solape_portaestribos, f);
        bin_graba_double(o->long_min_portaestribos, f);
    }
    graba_b(o->pata_positivos_siempre, f);
    bin_graba_ushort(o->crit_pata_positivos, f);
    bin_graba_double(o->pata_maxima_positivos_metros, f);
    bin_graba_ushort(o->crit_pata_negativos, f);
    bin_graba_double(o->pata_maxima_negativos_metros, f);
    // Count and pointer must agree, both empty or both set. The count written comes from the
    // pointer, so a NULL list goes out as 0 and the loop never touches it.
    ASERTO((o->num_anchos_vigas_celosia == 0) == (o->viga_celosia == NULL));
    uint16_t na = o->viga_celosia != NULL ? o->num_anchos_vigas_celosia : 0;
    bin_graba_ushort(na, f);
    for (uint16_t i = 0; i < na; i++) {
        bin_graba_double(o->viga_celosia[i].ancho, f);
        bin_graba_ushort(o->viga_celosia[i].num_min, f);
        bin_graba_ushort(o->viga_celosia[i].num_max, f);
    }
    // Stored as pairs of error index and type, taken by position in the list, so the reader can
    // assign each by its index whatever the order.
    uint16_t ne = errvig_numero_errores(o->errores);
    bin_graba_ushort(ne, f);
    for (uint16_t i = 0; i < ne; i++) {
        bin_graba_ushort((uint16_t)errvig_indError_pos(i, o->errores), f);
        bin_graba_ushort((uint16_t)errvig_tipoError_pos(i, o->errores), f);
    }
    graba_b(o->numerar_primero_horizontales, f);
    graba_b(o->horizontales_abajo_arriba, f);
    graba_b(o->verticales_izq_der, f);
    graba_b(o->dibujar_verticales_abajo_arriba, f);
    // Criteria 0 to 3 are written as they are; the one value allowed above 3 is
    // CRITNUM_NO_NUMERAR.
    uint16_t crit = o->crit_numeracion_vigas;
    if (crit > 3) {
        ASERTO(crit == CRITNUM_NO_NUMERAR);
        crit = CRITNUM_NO_NUMERAR;
    }
    bin_graba_ushort(crit, f);
    // Criteria 1 and 2 share one text and 3 has its own; with any other criterion no string is
    // written, not even an empty one, and the reader expects none.
    if (crit == 1 || crit == 2) graba_cadena(o->texto_numeracion_vigas, f);
    if (crit == 3) graba_cadena(o->texto_numeracion_3, f);
    bin_graba_ushort(o->crit_numeracion_losas, f);
    graba_b(o->losas_en_horizontal, f);
    graba_b(o->losas_abajo_arriba, f);
    graba_b(o->losas_izq_der, f);
    graba_cadena(o->prefijo_numeracion_losas, f);
    // The prefix is there for every slab criterion, the separator only for criterion 1.
    if (o->crit_numeracion_losas == 1) graba_cadena(o->separador_numeracion_losas, f);
    const pretensadas_t *p = &o->pretensadas;
    bin_graba_double(p->tension_rotura, f);
    bin_graba_double(p->limite_elastico, f);
    bin_graba_double(p->coef_seguridad, f);
    bin_graba_ushort(p->indAceroEstr, f);
    bin_graba_ushort(p->indDiamMinEstr, f);
    bin_graba_double(p->sep_max_estribos, f);
    // Families nest two levels: a count, then each family with its own count of types followed by
    // those types. The rule for the beam widths holds at both levels: a NULL list is written as
    // count 0.
    ASERTO((p->num_familias == 0) == (p->familia == NULL));
    uint16_t nf = p->familia != NULL ? p->num_familias : 0;
    bin_graba_ushort(nf, f);
    for (uint16_t i = 0; i < nf; i++) {
        const familia_pretensada_t *fa = &p->familia[i];
        graba_cadena(fa->nombre, f);
        bin_graba_double(fa->alma, f);
        bin_graba_double(fa->canto_tacon, f);
        bin_graba_double(fa->descuelgue, f);
        bin_graba_double(fa->sep_bovedillas, f);
        bin_graba_ushort(fa->indHorm, f);
        ASERTO((fa->num_tipos == 0) == (fa->tipo == NULL));
        uint16_t nt = fa->tipo != NULL ? fa->num_tipos : 0;
        bin_graba_ushort(nt, f);
        for (uint16_t j = 0; j < nt; j++) {
            graba_cadena(fa->tipo[j].nombre, f);
            bin_graba_double(fa->tipo[j].area_activa_mm2, f);
            bin_graba_double(fa->tipo[j].fck_destesar, f);
            bin_graba_ushort(fa->tipo[j].num_min_bovedillas, f);
        }
    }
    graba_b(o->macizar_antes_de_celosias, f);
    // From here to the end is the part that files older than 54 lack. Versions 54 to 59 kept some
    // panel data just before it; now that goes in the panel record instead, so nothing is written
    // in its place.
    for (uint16_t v : o->porc_long_min_negativos) bin_graba_ushort(v, f);
    for (uint16_t v : o->porc_long_min_positivos) bin_graba_ushort(v, f);
    bin_graba_ushort(o->porc_long_max_negativos, f);
    bin_graba_double(o->coefs_armado_de_jacenas.coef_ParaMultiplicarEsfuerzos_de_Negativos, f);
    bin_graba_double(o->coefs_armado_de_jacenas.coef_ParaMultiplicarEsfuerzos_de_Positivos, f);
    graba_b(o->multiplica_duplicando, f);
    bin_graba_ushort(o->crit_montaje_separacion, f);
    bin_graba_double(o->coef_canto_pilar_cuantias, f);
    graba_b(o->anclar_en_apoyo, f);
    bin_graba_double(o->long_anclaje_recta_italia, f);
    bin_graba_double(o->long_anclaje_reduccion_italia, f);
    bin_graba_double(o->coefs_redistribucion_de_negativos.coef_RedistribucionNegativosVigas, f);
    bin_graba_double(o->coefs_redistribucion_de_negativos.coef_RedistribucionNegativosForjado, f);
    // The order of this list is the order in the file; the list of pointers in fopc_lee_opcvigas
    // must name the same six fields in the same order.
    for (double d : {o->torsion_largas, o->torsion_cortas, o->torsion_losas, o->torsion_retis, o->torsion_viguetas,
                     o->torsion_inclinadas})
        bin_graba_double(d, f);
    // Three doubles that no field backs: the reader skips as many, so dropping them would make
    // longitudBarraTorsion be read 24 bytes off.
    for (int i = 0; i < 3; i++) bin_graba_double(0.0, f);
    bin_graba_double(o->longitudBarraTorsion, f);
    bin_graba_double(o->consideracion_torsion, f);
}

// Replaces the whole prestressed block, the default families included, with what the file holds.
// Nothing of the defaults is merged in: a file with no families leaves an empty list.
static void lee_familias(FILE *f, pretensadas_t *p)
{
    // The default families go first.
    for (uint16_t i = 0; p->familia != NULL && i < p->num_familias; i++) {
        // Frees from the inside out: the type names, the type array and the family name are
        // reachable only through the family, so the family array has to go last.
        familia_pretensada_t *fa = &p->familia[i];
        for (uint16_t j = 0; fa->tipo != NULL && j < fa->num_tipos; j++)
            if (fa->tipo[j].nombre != NULL) cad_libera(fa->tipo[j].nombre);
        if (fa->tipo != NULL) mem_free(fa->tipo);
        if (fa->nombre != NULL) cad_libera(fa->nombre);
    }
    if (p->familia != NULL) mem_free(p->familia);
    // Cleared before the first read, because a read can stop on a short file and the record must
    // not be left pointing at freed families.
    p->familia = NULL;
    p->num_familias = 0;
    p->tension_rotura = bin_lee_double(f);
    p->limite_elastico = bin_lee_double(f);
    p->coef_seguridad = bin_lee_double(f);
    p->indAceroEstr = bin_lee_ushort(f);
    p->indDiamMinEstr = bin_lee_ushort(f);
    p->sep_max_estribos = bin_lee_double(f);
    uint16_t nf = bin_lee_ushort(f);
    // 38 is the least a family can take: 2 for the length of an empty name, 4 x 8 for the doubles,
    // 2 for indHorm and 2 for the type count. A count of 10 thus needs 380 bytes left in the file.
    // For nf 0 the list is NULL, which agrees with the count as the writer requires.
    p->familia = (familia_pretensada_t *)fobr_lista(f, nf, sizeof(familia_pretensada_t), 38);
    p->num_familias = nf;
    for (uint16_t i = 0; i < nf; i++) {
        familia_pretensada_t *fa = &p->familia[i];
        fa->nombre = bin_lee_cadena(f);
        fa->alma = bin_lee_double(f);
        fa->canto_tacon = bin_lee_double(f);
        fa->descuelgue = bin_lee_double(f);
        fa->sep_bovedillas = bin_lee_double(f);
        fa->indHorm = bin_lee_ushort(f);
        uint16_t nt = bin_lee_ushort(f);
        // A type takes at least 20 bytes: 2 for the name's length, two doubles and a u16.
        fa->tipo = (tipo_pretensada_t *)fobr_lista(f, nt, sizeof(tipo_pretensada_t), 20);
        fa->num_tipos = nt;
        for (uint16_t j = 0; j < nt; j++) {
            fa->tipo[j].nombre = bin_lee_cadena(f);
            fa->tipo[j].area_activa_mm2 = bin_lee_double(f);
            fa->tipo[j].fck_destesar = bin_lee_double(f);
            fa->tipo[j].num_min_bovedillas = bin_lee_ushort(f);
        }
    }
}

// Reads over the default beam options of norma, as the column reader does, and returns a record
// the caller owns. It may also change opcPanyos: versions 54 to 59 kept part of the panel options
// inside this record, and they go there. A NULL opcPanyos is allowed and drops those values.
opcVigas_t *fopc_lee_opcvigas(FILE *f, uint16_t v, int32_t norma, opcPanyos_t *opcPanyos)
{
    opcVigas_t *o = opccalc_opcvigas_defecto(norma);
    o->long_refuerzo_estribos_despreciar = bin_lee_double(f);
    o->long_min_refuerzo_estribos = bin_lee_double(f);
    o->capacidad_traccion_celosia = bin_lee_double(f);
    o->resistencia_cortante_celosia = bin_lee_double(f);
    o->celosia_refuerzo_con_estribos = bin_lee_bool(f);
    o->long_macizado_despreciar = bin_lee_double(f);
    o->long_min_macizado = bin_lee_double(f);
    o->altura_bovedilla_rebajada = bin_lee_double(f);
    o->ancho_bovedilla_rebajada = bin_lee_double(f);
    if (v >= 9) {
        o->simetria_estribos = bin_lee_bool(f);
        o->estribos_distinto_diametro = bin_lee_bool(f);
    }
    if (v >= 10) {
        o->negativos_simetricos_un_tramo = bin_lee_bool(f);
        o->porcentaje_negativos_simetricos = bin_lee_double(f);
        for (double &d : o->recubrimiento) d = bin_lee_double(f);
    }
    // The foundation covers came long after the ordinary ones but are stored right behind them, so
    // versions 10 to 33 have the first array without the second.
    if (v >= 34)
        for (double &d : o->recubrimiento_cimentacion) d = bin_lee_double(f);
    // Before version 20 the flag and both pairs stay at their defaults. From 20 on the flag just
    // read, not the default one, tells which pair follows; taking the wrong branch would read 16
    // bytes where 4 were written, or the reverse.
    if (v >= 20) {
        o->armadura_montaje = bin_lee_bool(f);
        if (o->armadura_montaje) {
            o->crit_montaje_interior = bin_lee_ushort(f);
            o->crit_montaje_extremo = bin_lee_ushort(f);
        } else {
            o->solape_portaestribos = bin_lee_double(f);
            o->long_min_portaestribos = bin_lee_double(f);
        }
    }
    if (v >= 24) {
        o->pata_positivos_siempre = bin_lee_bool(f);
        o->crit_pata_positivos = bin_lee_ushort(f);
        o->pata_maxima_positivos_metros = bin_lee_double(f);
        o->crit_pata_negativos = bin_lee_ushort(f);
        o->pata_maxima_negativos_metros = bin_lee_double(f);
    }
    // Every version holds this list, so the default one is dropped without a version test; a count
    // of 0 in the file means no widths, not the default widths.
    if (o->viga_celosia != NULL) mem_free(o->viga_celosia);
    o->viga_celosia = NULL;
    o->num_anchos_vigas_celosia = 0;
    uint16_t na = bin_lee_ushort(f);
    // Each width takes 12 bytes, a double and two u16, so 3 entries need 36 bytes still in the
    // file.
    o->viga_celosia = (viga_celosia_t *)fobr_lista(f, na, sizeof(viga_celosia_t), 12);
    o->num_anchos_vigas_celosia = na;
    for (uint16_t i = 0; i < na; i++) {
        o->viga_celosia[i].ancho = bin_lee_double(f);
        o->viga_celosia[i].num_min = bin_lee_ushort(f);
        o->viga_celosia[i].num_max = bin_lee_ushort(f);
    }
    if (v >= 26) {
        uint16_t ne = bin_lee_ushort(f);
        // The pairs go straight into o->errores with no array to allocate, so the size is checked
        // on its own: 4 bytes a pair, at most 4 x 65535 = 262140, which fits the unsigned product.
        fobr_exige(f, 4u * ne);
        for (uint16_t i = 0; i < ne; i++) {
            uint16_t ind = bin_lee_ushort(f), tipo = bin_lee_ushort(f);
            // An index must lie in 0 to 127 and the type must be one of the three known; the test
            // stands before the assignment so that a damaged pair never reaches the error list.
            if (ind > 127 || (tipo != ERRVIGA_NO && tipo != ERRVIGA_LEVE && tipo != ERRVIGA_GRAVE)) fobr_rechaza(f);
            errvig_asigna((int)ind, (int32_t)tipo, o->errores);
        }
    }
    if (v >= 27) {
        o->numerar_primero_horizontales = bin_lee_bool(f);
        o->horizontales_abajo_arriba = bin_lee_bool(f);
        o->verticales_izq_der = bin_lee_bool(f);
        o->dibujar_verticales_abajo_arriba = bin_lee_bool(f);
    }
    if (v >= 30) {
        o->crit_numeracion_vigas = bin_lee_ushort(f);
        // The tests match those of the writer: a string is read only for criteria 1, 2 and 3.
        // Otherwise the default texts stay, and reading one anyway would take the slab criterion
        // as a string length.
        if (o->crit_numeracion_vigas == 1 || o->crit_numeracion_vigas == 2) lee_cadena(&o->texto_numeracion_vigas, f);
        if (o->crit_numeracion_vigas == 3) lee_cadena(&o->texto_numeracion_3, f);
    }
    if (v >= 32) {
        o->crit_numeracion_losas = bin_lee_ushort(f);
        o->losas_en_horizontal = bin_lee_bool(f);
        o->losas_abajo_arriba = bin_lee_bool(f);
        o->losas_izq_der = bin_lee_bool(f);
        lee_cadena(&o->prefijo_numeracion_losas, f);
        if (o->crit_numeracion_losas == 1) lee_cadena(&o->separador_numeracion_losas, f);
    }
    if (v >= 35) lee_familias(f, &o->pretensadas);
    if (v >= 36) o->macizar_antes_de_celosias = bin_lee_bool(f);
    // These bytes stand in the middle of the record, so they must be read even when the caller
    // wants no panel options; a scratch record then takes them and is freed at once. From version
    // 60 they are part of the panel record, and this step must not run.
    if (v >= 54 && v < 60) {
        opcPanyos_t *p = opcPanyos != NULL ? opcPanyos : opcpanyo_defecto(norma);
        opcpanyo_serializa_cuantias(p, f, FALSO, CIERTO);
        opcpanyo_serializa_forjados_usuales(&p->coefs_armados_en_forjados_usuales[0], f, FALSO, CIERTO);
        if (opcPanyos == NULL) opcpanyo_libera(p);
    }
    // Files before 54 end the beam record here. For version 53 all the fields below keep their
    // defaults, and the next byte already belongs to the following block.
    if (v < 54) return o;
    for (uint16_t &x : o->porc_long_min_negativos) x = bin_lee_ushort(f);
    for (uint16_t &x : o->porc_long_min_positivos) x = bin_lee_ushort(f);
    o->porc_long_max_negativos = bin_lee_ushort(f);
    o->coefs_armado_de_jacenas.coef_ParaMultiplicarEsfuerzos_de_Negativos = bin_lee_double(f);
    o->coefs_armado_de_jacenas.coef_ParaMultiplicarEsfuerzos_de_Positivos = bin_lee_double(f);
    o->multiplica_duplicando = bin_lee_bool(f);
    o->crit_montaje_separacion = bin_lee_ushort(f);
    o->coef_canto_pilar_cuantias = bin_lee_double(f);
    o->anclar_en_apoyo = bin_lee_bool(f);
    o->long_anclaje_recta_italia = bin_lee_double(f);
    o->long_anclaje_reduccion_italia = bin_lee_double(f);
    o->coefs_redistribucion_de_negativos.coef_RedistribucionNegativosVigas = bin_lee_double(f);
    o->coefs_redistribucion_de_negativos.coef_RedistribucionNegativosForjado = bin_lee_double(f);
    // Pointers, so that the loop fills the fields themselves and not copies of them.
    for (double *d : {&o->torsion_largas, &o->torsion_cortas, &o->torsion_losas, &o->torsion_retis,
                      &o->torsion_viguetas, &o->torsion_inclinadas})
        *d = bin_lee_double(f);
    // Read and thrown away, to step over the three zeros that the writer puts here.
    for (int i = 0; i < 3; i++) (void)bin_lee_double(f);
    o->longitudBarraTorsion = bin_lee_double(f);
    o->consideracion_torsion = bin_lee_double(f);
    return o;
}

// ---------------------------------------------------------------- panel options

void fopc_graba_opcpanyos(FILE *f, opcPanyos_t *o) { opcpanyo_serializa(o, f, CIERTO, CIERTO); }

// Before version 60 there is no panel record, so no byte is read and the defaults are returned.
// For versions 54 to 59 the caller can hand this record to fopc_lee_opcvigas, which fills in the
// part those files hold; it must therefore exist before the beam options are read.
opcPanyos_t *fopc_lee_opcpanyos(FILE *f, uint16_t v, int32_t norma)
{
    opcPanyos_t *o = opcpanyo_defecto(norma);
    if (v >= 60) opcpanyo_serializa(o, f, FALSO, CIERTO);
    return o;
}

// ---------------------------------------------------------------- typed values

void fopc_graba_valor(FILE *f, int32_t tipo, const valor_tipado_t *v)
{
    // A NULL value is written as zeros at the full length of its kind, since the reader takes that
    // length from the kind alone.
    static const valor_tipado_t cero = {};
    if (v == NULL) v = &cero;
    fobr_graba_codigo(tipo, f);
    // The kind fixes what follows: 1 an integer and a real, 2 a real and the whole integer array,
    // 3 one real, 4 two reals. Kind 0 has no case and ends in the internal error, so a caller with
    // no value must not call this.
    switch (tipo) {
    case 1:
        bin_graba_ushort(v->entero[0], f);
        bin_graba_double(v->real[0], f);
        break;
    case 2:
        bin_graba_double(v->real[0], f);
        for (uint16_t e : v->entero) bin_graba_ushort(e, f);
        break;
    case 3: bin_graba_double(v->real[0], f); break;
    case 4:
        bin_graba_double(v->real[0], f);
        bin_graba_double(v->real[1], f);
        break;
    default: ERROR_INTERNO(); break;
    }
}

// Reads what fopc_graba_valor wrote and hands the new value to the caller, who owns it.
void fopc_lee_valor(FILE *f, uint16_t version, int32_t *tipo, valor_tipado_t **valor)
{
    *tipo = fobr_lee_codigo(f);
    *valor = NULL;
    // Any kind outside 1 to 4 comes back as it was read, with a NULL value and nothing more taken
    // from the file; the caller has to look at the kind or the pointer before using the value.
    if (*tipo < 1 || *tipo > 4) return;
    // Zero-filled, so the parts that a kind does not use are 0.
    valor_tipado_t *v = (valor_tipado_t *)mem_calloc(1, sizeof(valor_tipado_t));
    *valor = v;
    switch (*tipo) {
    case 1:
        v->entero[0] = bin_lee_ushort(f);
        v->real[0] = bin_lee_double(f);
        break;
    case 2:
        v->real[0] = bin_lee_double(f);
        // Kind 2 had only its real before version 23; from an older file the integers stay 0.
        if (version >= 23)
            for (uint16_t &e : v->entero) e = bin_lee_ushort(f);
        break;
    case 3: v->real[0] = bin_lee_double(f); break;
    case 4:
        v->real[0] = bin_lee_double(f);
        v->real[1] = bin_lee_double(f);
        break;
    default: break;
    }
}
