// fncplano.cpp - the plans callback table: constructors, the rules of the
// program kinds, freeing, and the plot-file name of a plan.
#define MODULO_FUENTE "fncplano (PLANOS)"
#include "fncplano.h"

#include <cstring>

#include "veassert.h"
#include "velkspy.h"
#include "velkstr.h"
#include "vplan.h"

/* ---------------------------------------------------------------- the kinds */

// Bits of the sub-tables, in the table's order.
enum {
    // Each bit stands for one sub-table pointer of fncPlanos and is paired with its member in
    // fncplano_verifica. fncMediciones has no bit, because its rule concerns which slots are
    // filled and not just whether the pointer is set. A new sub-table needs a bit here, a SUB
    // entry in the check and a release in fncplano_libera.
    B_PUNZO = 1 << 0,
    B_STELMOX = 1 << 1,
    B_AIRE = 1 << 2,
    B_PLANTAS = 1 << 3,
    B_PILARES = 1 << 4,
    B_PLACAS = 1 << 5,
    B_MUROS = 1 << 6,
    B_ESCALERAS = 1 << 7,
    B_INSTALACIONES = 1 << 8,
    B_MENSULAS = 1 << 9,
    B_PLORIX = 1 << 10,
    B_ETIQUETAS = 1 << 11,
    B_ENVOLVENTES = 1 << 12,
    B_CAMBIA_ESCALA = 1 << 13,
    B_SIN_REGLA = 1 << 14,   // kind 2: nothing imposed
};

// What fncMediciones must look like.
enum { MED_NULA, MED_OBRA, MED_SIN_OBRA };

// One row of the rules table: what a table of that kind must carry, and the fixed answers the kind
// gives to the suffix and title-block queries.
typedef struct {
    unsigned requeridas;   // B_* bits: set; every other sub-table NULL
    int mediciones;        // MED_*
    const char *sufijo;    // NULL: by the job flags or the installations table
    int campos;            // reserved title-block fields
} regla_tipo_t;

// Indexed directly by tipo, so row 0 is a filler and the rows must stay in the order of the PRG_
// values. Example: row 3 requires bits 2, 3, 4 and 13, that is 4 + 8 + 16 + 8192 = 8220, and any
// other sub-table found set breaks its rule.
static const regla_tipo_t s_reglas[PRG_ULTIMO + 1] = {
    {0, MED_NULA, NULL, 0},
    {B_PLORIX, MED_NULA, "LP3", 3},                                       // 1 PRG_PLORIX
    {B_SIN_REGLA, MED_SIN_OBRA, "LPC", 3},                                // 2 PRG_GRUNDEL
    {B_AIRE | B_PLANTAS | B_PILARES | B_CAMBIA_ESCALA, MED_OBRA, NULL, 5},  // 3 PRG_TRABEX
    {B_PLACAS, MED_SIN_OBRA, "LPP", 1},                                   // 4 PRG_BOLTRA
    {B_MUROS, MED_SIN_OBRA, "LPM", 1},                                    // 5 PRG_KRAVEN
    {B_INSTALACIONES, MED_NULA, NULL, 3},                                 // 6 PRG_MELDRA
    {B_MENSULAS, MED_SIN_OBRA, "LPE", 1},                                 // 7 PRG_FARSEL
    {B_STELMOX, MED_SIN_OBRA, "LPV", 1},                                  // 8 PRG_STELMOX
    {B_ESCALERAS, MED_SIN_OBRA, "LPS", 1},                                // 9 PRG_TORVIK
    {0, MED_NULA, "LPX", 3},                                              // 10 PRG_TESTS
    {B_PUNZO, MED_SIN_OBRA, "LPU", 1},                                    // 11 PRG_DELVIN
    {B_ENVOLVENTES, MED_NULA, "LPN", 1},                                  // 12 PRG_TRABEX_ENVOLVENTES
    {B_ETIQUETAS, MED_NULA, "LPQ", 1},                                    // 13 PRG_TRABEX_ETIQUETAS
    {B_AIRE | B_PLANTAS | B_PILARES | B_CAMBIA_ESCALA, MED_OBRA, NULL, 5},  // 14 PRG_TRABEX_PLANTAS
};

// Guards the index into s_reglas: code that reads a row calls this first, since tipo comes
// unchecked from the caller of fncplano_crea.
static BOOL tipo_valido(int32_t tipo) { return tipo >= PRG_PRIMERO && tipo <= PRG_ULTIMO; }

// One failed rule: the report names the expression; 1 for the count.
static int falla(const char *expresion)
{
    // __LINE__ expands here, so reports made through falla share one line number and the
    // expression text is what tells the rules apart.
    error_aserto(expresion, MODULO_FUENTE, __LINE__);
    return 1;
}

/* ---------------------------------------------------------------- checking */

int fncplano_verifica(const fncPlanos *fncPlano)
{
    // Without a table there is nothing more to read, so a NULL counts as a single failure.
    if (fncPlano == NULL)
        return falla("fncPlano != NULL");
    int fallos = 0;
    // The flags are tested before the kind's range because this rule needs no row of s_reglas. A
    // table of unknown kind with both flags set therefore gives 3 failures: two flags and the
    // kind.
    if (fncPlano->tipo != PRG_TRABEX) {
        if (fncPlano->conEstructura)
            fallos += falla("fncPlano->conEstructura == FALSO");
        if (fncPlano->conConductos)
            fallos += falla("fncPlano->conConductos == FALSO");
    }
    // An unknown kind has no row, so checking ends here with the failures counted so far.
    if (!tipo_valido(fncPlano->tipo))
        return fallos + falla("fncPlano->tipo >= PRG_PLORIX && fncPlano->tipo <= PRG_TRABEX_PLANTAS");

    const unsigned req = s_reglas[fncPlano->tipo].requeridas;
    // PRG_GRUNDEL carries B_SIN_REGLA and skips the sub-table comparison, but its fncMediciones is
    // still checked below.
    if (!(req & B_SIN_REGLA)) {
        // SUB builds an entry from a bit and a member name, and the stringized name gives both
        // report texts. nulo states that the member must be NULL, dado that it must be set; the
        // one reported is the rule that was broken.
        struct {
            unsigned bit;
            const void *p;
            const char *nulo, *dado;
        } subs[] = {
#define SUB(b, m) {b, fncPlano->m, "fncPlano->" #m " == NULL", "fncPlano->" #m " != NULL"}
            SUB(B_PUNZO, fncPunzo),           SUB(B_STELMOX, fncSTELMOX),     SUB(B_AIRE, fncAireAcondicionado),
            SUB(B_PLANTAS, fncPlantas),       SUB(B_PILARES, fncPilares),     SUB(B_PLACAS, fncPlacas),
            SUB(B_MUROS, fncMuros),           SUB(B_ESCALERAS, fncEscaleras), SUB(B_INSTALACIONES, fncInstalaciones),
            SUB(B_MENSULAS, fncMensulas),     SUB(B_PLORIX, fncPLORIX),       SUB(B_ETIQUETAS, fncEtiquetas),
            SUB(B_ENVOLVENTES, fncEnvolventes), SUB(B_CAMBIA_ESCALA, fncCambiaEscala),
#undef SUB
        };
        // Required and present must agree in both directions. Example: a PRG_BOLTRA table with
        // fncPlacas NULL and fncMuros set gives 2 failures, one for the missing sub-table and one
        // for the surplus one.
        for (const auto &s : subs) {
            if ((req & s.bit) && s.p == NULL)
                fallos += falla(s.dado);
            else if (!(req & s.bit) && s.p != NULL)
                fallos += falla(s.nulo);
        }
    }
    return fallos + fncplano_verifica_mediciones(fncPlano);
}

// Also callable alone to check just the quantities record. In that case 0 does not prove the table
// valid, as a NULL table or an unknown kind gives 0 too.
int fncplano_verifica_mediciones(const fncPlanos *fncPlano)
{
    if (fncPlano == NULL || !tipo_valido(fncPlano->tipo))
        return 0;   // reported by fncplano_verifica
    // Slots 0 to 2 work with a job record and slot 3 without one; a kind that uses the quantities
    // must have one set or the other, not a mixture.
    const fncMediciones_t *m = fncPlano->fncMediciones;
    int fallos = 0;
    switch (s_reglas[fncPlano->tipo].mediciones) {
    case MED_NULA:
        if (m != NULL)
            fallos += falla("fncPlano->fncMediciones == NULL");
        break;
    case MED_OBRA:
        // Returns at once because the slot tests below read through m. A missing record thus
        // counts 1, while a record with all four slots empty counts 3.
        if (m == NULL)
            return falla("fncPlano->fncMediciones != NULL");
        if (m->medv_lee_medicion_vigas == NULL)
            fallos += falla("fncMediciones->medv_lee_medicion_vigas != NULL");
        if (m->medv_diametro == NULL)
            fallos += falla("fncMediciones->medv_diametro != NULL");
        if (m->medv_existen_aceros_obra == NULL)
            fallos += falla("fncMediciones->medv_existen_aceros_obra != NULL");
        if (m->medv_existen_aceros_sin_obra != NULL)
            fallos += falla("fncMediciones->medv_existen_aceros_sin_obra == NULL");
        break;
    case MED_SIN_OBRA:
        // Mirror of the case above. Example: a filled record from fncplano_crea_fnc_mediciones
        // given to such a kind counts 4, three slots that should be NULL and slot 3 missing.
        if (m == NULL)
            return falla("fncPlano->fncMediciones != NULL");
        if (m->medv_lee_medicion_vigas != NULL)
            fallos += falla("fncMediciones->medv_lee_medicion_vigas == NULL");
        if (m->medv_diametro != NULL)
            fallos += falla("fncMediciones->medv_diametro == NULL");
        if (m->medv_existen_aceros_obra != NULL)
            fallos += falla("fncMediciones->medv_existen_aceros_obra == NULL");
        if (m->medv_existen_aceros_sin_obra == NULL)
            fallos += falla("fncMediciones->medv_existen_aceros_sin_obra != NULL");
        break;
    }
    return fallos;
}

/* ---------------------------------------------------------------- what a kind offers */

const char *fncplano_sufijo_lista(const fncPlanos *fncPlano)
{
    // The result can be NULL, here and for PRG_MELDRA below, so callers must test it before using
    // it as text.
    if (fncPlano == NULL || !tipo_valido(fncPlano->tipo))
        return NULL;
    // A fixed suffix wins. The rows holding NULL, kinds 3, 6 and 14, go on to the choices below.
    if (s_reglas[fncPlano->tipo].sufijo != NULL)
        return s_reglas[fncPlano->tipo].sufijo;
    if (fncPlano->tipo == PRG_MELDRA) {
        // The macro tests the sub-table first and then the slot, reporting whichever is missing,
        // so the call on the next line is reached with both pointers set.
        if (FNCPLANO_SLOT(fncPlano, fncInstalaciones, inab_ext_lpl_meldra)) {
            const char *s = fncPlano->fncInstalaciones->inab_ext_lpl_meldra();
            if (s != NULL)
                return s;
        }
        return NULL;
    }
    // Both flags must be tested before either one alone, or a job with structure and ducts would
    // get LPL in place of LPA. With ducts alone the result is LPO.
    if (fncPlano->conEstructura && fncPlano->conConductos)
        return "LPA";
    if (fncPlano->conEstructura)
        return "LPL";
    if (!fncPlano->conConductos)
        falla("con_conductos");
    return "LPO";
}

int fncplano_campos_reservados(int32_t tipo) { return tipo_valido(tipo) ? s_reglas[tipo].campos : 0; }

// Answers for one plan kind at a time and depends on the program kind; the job flags matter just
// for PRG_TRABEX, and one installations callback for PRG_MELDRA.
BOOL fncplano_ofrece_tipo_plano(const fncPlanos *fncPlano, int32_t t)
{
    if (fncPlano == NULL || !tipo_valido(fncPlano->tipo))
        return FALSO;
    switch (fncPlano->tipo) {
    case PRG_PLORIX: return t == PLANO_PORTICOS_3D;
    case PRG_GRUNDEL: return t == PL_CIMENTACION;
    case PRG_TRABEX:
        // The two flags add up: a structure gives eight plan kinds and ducts two more, so a job
        // with both is offered ten. When the structure test fails, the duct test still decides.
        if (fncPlano->conEstructura &&
            (t == DESPIECE_PILARES || t == PLANO_PLANTA || t == PLANO_VIGAS || t == PLANO_REPLANTEO ||
             t == CUADRO_PILARES || t == CARGAS_CIMENTACION || t == PLANO_ALZADO_MUROS || t == PLANO_CARGAS))
            return CIERTO;
        return fncPlano->conConductos && (t == CONDUCTOS_3D || t == CONDUCTOS_PLANTA);
    case PRG_BOLTRA: return t == PL_LOSAS_APOYADAS;
    case PRG_KRAVEN: return t == PL_MUROS_SOTANO;
    case PRG_MELDRA:
        if (t == PLANO_MELDRA)
            return CIERTO;
        // The comparison of t comes first, so a missing slot is reported, and the callback run,
        // only when the longitudinal plan is the one asked about.
        return t == PLANO_MELDRA_LONGIT && FNCPLANO_SLOT(fncPlano, fncInstalaciones, inab_hay_longitudinales) &&
               fncPlano->fncInstalaciones->inab_hay_longitudinales();
    case PRG_FARSEL: return t == PLANO_MENSULAS;
    case PRG_STELMOX: return t == PLANO_STELMOX;
    case PRG_TORVIK: return t == PLANO_ESCALERAS;
    case PRG_TESTS: return t == PLANO_TESTS;
    case PRG_DELVIN: return t == PLANO_PUNZO;
    case PRG_TRABEX_PLANTAS: return t == PLANO_PLANTA || t == PLANO_CARGAS;
    default: return FALSO;   // 12 and 13: their one plan, never offered
    }
}

// Normally reached through FNCPLANO_SLOT, which passes NULL with the sub-table's own name when the
// whole sub-table is missing. The report then tells a missing sub-table from an empty slot.
BOOL fncplano_slot(const void *slot, const char *expresion)
{
    if (slot != NULL)
        return CIERTO;
    error_aserto(expresion, MODULO_FUENTE, __LINE__);
    return FALSO;
}

/* ---------------------------------------------------------------- building */

fncPlanos *fncplano_crea(int32_t tipo, int16_t conEstructura, int16_t conConductos, fncPunzo_t *fncPunzo,
                         fncSTELMOX_t *fncSTELMOX, fncAireAcondicionado_t *fncAireAcondicionado,
                         fncPlantas_t *fncPlantas, fncPilares_t *fncPilares, fncPlacas_t *fncPlacas,
                         fncMuros_t *fncMuros, fncEscaleras_t *fncEscaleras, fncInstalaciones_t *fncInstalaciones,
                         fncMensulas_t *fncMensulas, fncPLORIX_t *fncPLORIX, fncEtiquetas_t *fncEtiquetas,
                         fncEnvolventes_t *fncEnvolventes, fncMediciones_t *fncMediciones,
                         fncCambiaEscala_t *fncCambiaEscala)
{
    // The sub-table pointers are stored as given, without copying. fncplano_libera passes those of
    // the kind to mem_free, so they must come from the mem_ allocator, must not be released by the
    // caller and must not be placed in two tables.
    fncPlanos *t = static_cast<fncPlanos *>(mem_calloc(1, sizeof(fncPlanos)));
    t->tipo = tipo;
    t->conEstructura = conEstructura;
    t->conConductos = conConductos;
    t->fncPunzo = fncPunzo;
    t->fncSTELMOX = fncSTELMOX;
    t->fncAireAcondicionado = fncAireAcondicionado;
    t->fncPlantas = fncPlantas;
    t->fncPilares = fncPilares;
    t->fncPlacas = fncPlacas;
    t->fncMuros = fncMuros;
    t->fncEscaleras = fncEscaleras;
    t->fncInstalaciones = fncInstalaciones;
    t->fncMensulas = fncMensulas;
    t->fncPLORIX = fncPLORIX;
    t->fncEtiquetas = fncEtiquetas;
    t->fncEnvolventes = fncEnvolventes;
    t->fncMediciones = fncMediciones;
    t->fncCambiaEscala = fncCambiaEscala;
    // The count is dropped on purpose of the contract: broken rules are reported, and the table is
    // returned all the same.
    fncplano_verifica(t);
    return t;
}

fncPlanos *fncplano_crea_principal(int16_t conEstructura, int16_t conConductos, fncPlantas_t *fncPlantas,
                                   fncPilares_t *fncPilares, fncAireAcondicionado_t *fncAireAcondicionado,
                                   fncCambiaEscala_t *fncCambiaEscala, fncMediciones_t *fncMediciones)
{
    // The parameter order here differs from fncplano_crea, which takes ducts, floors, pillars and
    // then, at the end, quantities before scale change. The NULLs hold the places of the ten
    // sub-tables this kind must not have.
    return fncplano_crea(PRG_TRABEX, conEstructura, conConductos, NULL, NULL, fncAireAcondicionado, fncPlantas,
                         fncPilares, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, fncMediciones, fncCambiaEscala);
}

fncPlanos *fncplano_crea_envolventes(pln_plano_envol_vigas_t pln_plano_envol_vigas, fncplano_slot_t llamada)
{
    // The wrapper record is created here and belongs to the table, which releases it with the
    // kind's other memory. llamada is just kept for pln_plano_envol_vigas, which receives it as
    // its last argument.
    fncEnvolventes_t *e = static_cast<fncEnvolventes_t *>(mem_calloc(1, sizeof(fncEnvolventes_t)));
    e->pln_plano_envol_vigas = pln_plano_envol_vigas;
    e->llamada = llamada;
    // The twelve NULLs before e cover fncPunzo to fncEtiquetas; one more or fewer would move e to
    // another parameter.
    return fncplano_crea(PRG_TRABEX_ENVOLVENTES, FALSO, FALSO, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
                         NULL, NULL, NULL, e, NULL, NULL);
}

fncPlanos *fncplano_crea_etiquetas(pln_plano_etiq_vigas_t pln_plano_etiq_vigas,
                                   fncDibujaEtiquetas_t *fncDibujaEtiquetas)
{
    // The rules in fncplano_verifica look at fncEtiquetas but not inside it, so a missing drawing
    // table is reported here.
    ASERTO_PUNTERO(fncDibujaEtiquetas);
    // Ownership has two levels: the table owns this record and the record owns fncDibujaEtiquetas,
    // so the caller gives up the drawing table as well.
    fncEtiquetas_t *e = static_cast<fncEtiquetas_t *>(mem_calloc(1, sizeof(fncEtiquetas_t)));
    e->fncDibujaEtiquetas = fncDibujaEtiquetas;
    e->pln_plano_etiq_vigas = pln_plano_etiq_vigas;
    return fncplano_crea(PRG_TRABEX_ETIQUETAS, FALSO, FALSO, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
                         NULL, NULL, e, NULL, NULL, NULL);
}

fncPlantas_t *fncplano_crea_fnc_plantas(
    pln_sin_argumentos_t inicio, pln_sin_argumentos_t fin, pln_plano_planta_t plano_planta,
    pln_plano_vigas_t plano_vigas, pln_imprime_planos_de_vigas_t imprime_planos_de_vigas,
    pln_vuelve_de_planos_de_vigas_t vuelve_de_planos_de_vigas, pln_plano_replanteo_t plano_replanteo,
    pln_plano_alzado_muros_t plano_alzado_muros, pln_sin_argumentos_t lanzar_dialogo_opciones_de_vigas,
    pln_norma_horm_t norma_horm, pln_cambio_en_desplazamientos_de_nombre_viga_t cambio_en_desplazamientos,
    pln_borra_planos_obra_t borra_planos_obra, pln_aceros_de_armaduras_predeterminadas_t aceros_predeterminadas,
    pln_fin_destruir_y_salir_t fin_destruir_y_salir, pln_plano_de_planta_t plano_de_planta)
{
    // The braces below fill the slots by position. inicio, fin and
    // lanzar_dialogo_opciones_de_vigas share one type, so swapping them would compile without
    // complaint and call the wrong function; keep the order of fncPlantas_t.
    fncPlantas_t *p = static_cast<fncPlantas_t *>(mem_calloc(1, sizeof(fncPlantas_t)));
    *p = {inicio,          fin,
          plano_planta,    plano_vigas,
          imprime_planos_de_vigas, vuelve_de_planos_de_vigas,
          plano_replanteo, plano_alzado_muros,
          lanzar_dialogo_opciones_de_vigas, norma_horm,
          cambio_en_desplazamientos, borra_planos_obra,
          aceros_predeterminadas, fin_destruir_y_salir,
          plano_de_planta};
    return p;
}

fncPilares_t *fncplano_crea_fnc_pilares(
    pil_clave_obra_t clave_obra, pil_existe_CPU_t existe_CPU, pil_no_hay_pilares_en_las_plantas_t no_hay_pilares,
    pil_obra_t existe_fichero_esfuerzos, pil_obra_t hay_pilares_a_cimentacion,
    pil_hay_datos_para_alzado_de_muros_t hay_datos_alzado_muros, pil_crea_directorio_fpl_t crea_directorio_fpl,
    pil_nombre_fichero_fpl_t nombre_fichero_fpl, pil_despiece_de_pilares_t despiece_de_pilares,
    pil_cuadro_de_pilares_t cuadro_de_pilares, pil_cargcim_ajusta_num_planos_t ajusta_num_planos,
    pil_cargcim_ajusta_nuevos_planos_t ajusta_nuevos_planos, pil_cargcim_edita_despl_rotulos_t edita_despl_rotulos,
    pil_cargcim_cargas_a_cimentacion_t cargas_a_cimentacion, pil_lee_lineas_de_cota_t lee_lineas_de_cota,
    pil_lee_porticos_reales_t lee_porticos_reales, pil_obra_t existe_Ds)
{
    // Filled by position too, seventeen slots. existe_fichero_esfuerzos, hay_pilares_a_cimentacion
    // and existe_Ds share the type pil_obra_t, so the compiler would not notice if they changed
    // places.
    fncPilares_t *p = static_cast<fncPilares_t *>(mem_calloc(1, sizeof(fncPilares_t)));
    *p = {clave_obra,          existe_CPU,           no_hay_pilares,       existe_fichero_esfuerzos,
          hay_pilares_a_cimentacion, hay_datos_alzado_muros, crea_directorio_fpl, nombre_fichero_fpl,
          despiece_de_pilares, cuadro_de_pilares,    ajusta_num_planos,    ajusta_nuevos_planos,
          edita_despl_rotulos, cargas_a_cimentacion, lee_lineas_de_cota,   lee_porticos_reales,
          existe_Ds};
    return p;
}

// Arguments are not checked here: fncplano_verifica looks at the sub-table pointer alone, and an
// empty slot shows up when FNCPLANO_SLOT tests it before a call.
fncAireAcondicionado_t *fncplano_crea_fnc_aire_acondicionado(cc_PlanoCond3D_t cond3D, cc_PlanoCondPlanta_t condPlanta)
{
    fncAireAcondicionado_t *a = static_cast<fncAireAcondicionado_t *>(mem_calloc(1, sizeof(fncAireAcondicionado_t)));
    a->cc_PlanoCond3D = cond3D;
    a->cc_PlanoCondPlanta = condPlanta;
    return a;
}

// Gives the MED_OBRA form, which PRG_TRABEX and PRG_TRABEX_PLANTAS require; the check passes when
// all three arguments are set.
fncMediciones_t *fncplano_crea_fnc_mediciones(medv_lee_medicion_vigas_t lee_medicion_vigas, medv_diametro_t diametro,
                                              medv_existen_aceros_obra_t existen_aceros)
{
    fncMediciones_t *m = static_cast<fncMediciones_t *>(mem_calloc(1, sizeof(fncMediciones_t)));
    m->medv_lee_medicion_vigas = lee_medicion_vigas;
    m->medv_diametro = diametro;
    m->medv_existen_aceros_obra = existen_aceros;
    // mem_calloc has already cleared the slot; the line spells out the MED_OBRA rule that slot 3
    // stays NULL.
    m->medv_existen_aceros_sin_obra = NULL;
    return m;
}

// The slots have the generic type void (*)(void), so the compiler cannot check what goes in them.
// A function stored here must be cast back to its real type, such as
// fnc_crea_datos_cambio_escala_t for slot 0 of a scale-change table, before it is called.
fncTabla4_t *fncplano_crea_tabla4(fncplano_slot_t s0, fncplano_slot_t s1, fncplano_slot_t s2, fncplano_slot_t s3)
{
    fncTabla4_t *t = static_cast<fncTabla4_t *>(mem_calloc(1, sizeof(fncTabla4_t)));
    t->slot[0] = s0;
    t->slot[1] = s1;
    t->slot[2] = s2;
    t->slot[3] = s3;
    return t;
}

/* ---------------------------------------------------------------- freeing */

static void libera(void *p)
{
    // Sub-tables can be NULL even where the kind requires them, since a failed check does not stop
    // the table from being built.
    if (p != NULL)
        mem_free(p);
}

// Accepts NULL and does nothing. After the call the table and the sub-tables released with it must
// not be used.
void fncplano_libera(fncPlanos *t)
{
    if (t == NULL)
        return;
    // Must run before the releases, because the check reads the slots inside fncMediciones.
    fncplano_verifica(t);
    // tipo alone decides what is released, so it must not change after fncplano_crea: turning a
    // PRG_BOLTRA table into PRG_KRAVEN would release fncMuros and leave fncPlacas allocated.
    switch (t->tipo) {
    case PRG_PLORIX: libera(t->fncPLORIX); break;
    case PRG_GRUNDEL: libera(t->fncMediciones); break;
    case PRG_TRABEX:
    case PRG_TRABEX_PLANTAS:
        libera(t->fncAireAcondicionado);
        libera(t->fncPlantas);
        libera(t->fncPilares);
        libera(t->fncCambiaEscala);
        libera(t->fncMediciones);
        break;
    case PRG_BOLTRA: libera(t->fncPlacas); libera(t->fncMediciones); break;
    case PRG_KRAVEN: libera(t->fncMuros); libera(t->fncMediciones); break;
    case PRG_FARSEL: libera(t->fncMensulas); libera(t->fncMediciones); break;
    case PRG_STELMOX: libera(t->fncSTELMOX); libera(t->fncMediciones); break;
    case PRG_TORVIK: libera(t->fncEscaleras); libera(t->fncMediciones); break;
    case PRG_DELVIN: libera(t->fncPunzo); libera(t->fncMediciones); break;
    case PRG_MELDRA: libera(t->fncInstalaciones); break;
    // This kind requires no sub-table and no quantities, so the table itself is all there is to
    // free.
    case PRG_TESTS: break;
    case PRG_TRABEX_ENVOLVENTES: libera(t->fncEnvolventes); break;
    case PRG_TRABEX_ETIQUETAS:
        // The drawing table is released first, since its pointer is read out of the record freed
        // next. The NULL test is needed because this line reads through fncEtiquetas, which
        // libera's own test does not cover.
        if (t->fncEtiquetas != NULL)
            libera(t->fncEtiquetas->fncDibujaEtiquetas);
        libera(t->fncEtiquetas);
        break;
    default: break;   // reported by the check: only the table
    }
    // The table goes last, as the switch still reads its members.
    mem_free(t);
}

/* ---------------------------------------------------------------- plot-file names */

void fncplano_nombre_fichero_fpl(const fncPilares_t *fncPilares, const char *dirBase, const char *nombreObra,
                                 const char *nombreBase, struct obra_t *obra, char *ruta)
{
    // Tested directly and not with FNCPLANO_SLOT, because a missing callback is a normal case here
    // with its own fallback and deserves no report. When the callback exists it receives the
    // arguments unchecked and writes ruta itself.
    if (fncPilares != NULL && fncPilares->pil_nombre_fichero_fpl != NULL) {
        fncPilares->pil_nombre_fichero_fpl(dirBase, nombreObra, nombreBase, obra, ruta);
        return;
    }
    // The fallback builds the path from the three texts alone and has no use for a job record; a
    // job given without a callback to interpret it is therefore reported.
    ASERTO(obra == NULL);
    ASERTO_PUNTERO(nombreObra);
    ASERTO_PUNTERO(dirBase);
    ASERTO_PUNTERO(nombreBase);
    // The assertions above do the reporting; this test keeps a NULL text from reaching
    // vplan_nombre_fichero_plano and leaves an empty path, which the caller can recognise by its
    // first character. ruta must be a valid buffer in either case.
    if (nombreObra == NULL || dirBase == NULL || nombreBase == NULL) {
        ruta[0] = '\0';
        return;
    }
    vplan_nombre_fichero_plano(dirBase, nombreObra, nombreBase, ruta);
}
