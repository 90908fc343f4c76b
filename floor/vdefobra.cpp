// vdefobra.cpp - the floor program's job data (see vdefobra.h).
//
// Mended: a job that cannot be read is warned about through the progress
// channel's warning outside the floor-entry mode, and that warning asserts
// on a missing channel, which the reading allows; here the same warning is
// given without a channel, so the run reports the job it could not read
// instead of the assertion (the exit code stays 4).
#define MODULO_FUENTE "vdefobra (ceGEN)"

#include "vdefobra.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "acciones.h"
#include "datosobr.h"
#include "defectos.h"
#include "dlginfo.h"
#include "fichplan.h"
#include "fobra.h"
#include "lps.h"
#include "mominpa.h"
#include "planta.h"
#include "plantesp.h"
#include "progreso.h"
#include "progvar.h"
#include "textuni.h"
#include "velkconf.h"
#include "velkmsg.h"
#include "datmater.h"
#include "geoobra.h"
#include "obragrup.h"
#include "obramat.h"
#include "obranom.h"
#include "pretobra.h"
#include "tabarmlo.h"
#include "veassert.h"
#include "velkdir.h"
#include "velkstr.h"
#include "viga.h"
#include "piezas.h"
#include "velkspy.h"

// vdef_lee_obra checks that this still holds 0xFFFF just before and just after the job is read.
uint16_t comprobar_vdefObra = 0xFFFF;
// In metres; vdef_calcula_recubrimientos multiplies it by 1000 to work in mm.
// vdef_asigna_sep_min_barras sets it from the concrete code.
double sepMinBarras = 0.02;
// Follows the depth in cm of the group last given to vdef_datos_grupo, and changes with each call
// of it.
int16_t cantoPlb2 = 0;

// The group and floor counts are a snapshot taken by vdef_anota_obra_abierta. They do not follow
// later changes of vdefObra, which is how vdef_numplantas_grupo tells a group beyond those of the
// opening.
static uint16_t s_numGrupos = 0;
static uint16_t s_numPlantas = 0;
static uint16_t s_numPantallas = 0;
// 1-based place of the active floor inside its group, whichever group is asked about; 0 stands for
// the group's last floor.
static uint8_t s_posicionActiva = 0;
static vdef_datos_grupo_t s_datosGrupo;

// Covers and minimum dimensions: [0] normal, [1] foundation.
static double s_b2RecMecanicoSup_cm[2], s_b2RecMecanicoInf_cm[2];
// These arrays stay at zero until vdef_calcula_recubrimientos runs, and their readers assert on
// values above zero, so a read made too early is reported.
static double s_b2CantoMinViga_cm[2], s_b2AnchoMinViga_cm[2], s_b2CantoMinLosa_cm[2];
static double s_cantoVigaPretMin_cm = 0.0;
static double s_primerValorLosas = 0.0;

/* ---------------------------------------------------------------- opening */

void vdef_anota_obra_abierta(void)
{
    s_numGrupos = vdefObra.numGrupos;
    s_numPlantas = vdefObra.numPlantas;
}
uint16_t vdef_num_grupos_apertura(void) { return s_numGrupos; }
uint16_t vdef_num_plantas_apertura(void) { return s_numPlantas; }
// The wall count is cached: vdef_num_pantallas returns the value of the last call of this
// function, so call it again after the job's walls change.
void vdef_actualiza_num_pantallas(void) { s_numPantallas = obra_num_pantallas(&vdefObra); }
uint16_t vdef_num_pantallas(void) { return s_numPantallas; }

/* ---------------------------------------------------------------- groups and floors */

// A group of the job (1..numGrupos), or 0 after the report.
static uint16_t grupo_valido(uint16_t ngr, BOOL conCero)
{
    // With conCero, group 0 passes without a range report, yet the result is 0 both for the
    // foundation and for a failed check. Callers therefore handle 0 once, as the foundation. The
    // group table must exist even when 0 is asked for.
    const BOOL bien = (conCero || ngr > 0) && ngr <= vdefObra.numGrupos && vdefObra.grupo != NULL;
    if (!bien) {
        if (conCero) ASERTO_TEXTO(bien, "ngr >= 0 && ngr <= vdefObra.numGrupos");
        else ASERTO_TEXTO(bien, "ngr > 0 && ngr <= vdefObra.numGrupos");
        return 0;
    }
    return ngr;
}

// Group 0, the foundation, starts at floor 0; only a group past the job's is
// reported.
uint16_t vdef_primera_planta_grupo(uint16_t ngr)
{
    if (ngr == 0) return 0;
    ngr = grupo_valido(ngr, FALSO);
    if (ngr == 0) return 0;
    // Floors are numbered from 1 through the groups in order. With groups of 2, 3 and 1 floors,
    // group 1 starts at 1, group 2 at 1 + 2 = 3 and group 3 at 3 + 3 = 6.
    uint16_t n = 1;
    for (uint16_t g = 1; g < ngr; g++) n = (uint16_t)(n + vdefObra.grupo[g - 1].numPlantas);
    return n;
}

// The foundation counts as one floor. One group past the job's last is accepted by the check, so a
// caller can ask about a group that has no record yet.
uint16_t vdef_numplantas_grupo(uint16_t ngr)
{
    if (ngr == 0) return 1;
    ASERTO(ngr > 0 && ngr <= vdefObra.numGrupos + 1);
    // A group beyond those noted at the opening gets 2 without its record being read. This test
    // has to come before the table access: with 3 groups at the opening and 3 in the job, asking
    // for group 4 returns here.
    if (ngr > s_numGrupos) return 2;
    // Reached when the job now has fewer groups than at the opening, or has no group table.
    if (ngr > vdefObra.numGrupos || vdefObra.grupo == NULL) return 1;
    return vdefObra.grupo[ngr - 1].numPlantas;
}

uint16_t vdef_ultima_planta_grupo(uint16_t ngr)
{
    ngr = grupo_valido(ngr, CIERTO);
    if (ngr == 0) return 0;
    // Inclusive. With groups of 2 and 3 floors, group 2 starts at 3 and ends at 3 + 3 - 1 = 5.
    return (uint16_t)(vdef_primera_planta_grupo(ngr) + vdefObra.grupo[ngr - 1].numPlantas - 1);
}

uint16_t vdef_planta_activa_grupo(uint16_t ngr)
{
    ngr = grupo_valido(ngr, CIERTO);
    if (ngr == 0) return 0;
    const uint16_t desde = vdef_primera_planta_grupo(ngr), hasta = vdef_ultima_planta_grupo(ngr);
    // For a group covering floors 3 to 5, position 2 gives 3 + 2 - 1 = 4 and position 0 gives 5.
    // The position is kept apart from the group, so it must suit the group asked about; the check
    // below reports one that runs past its last floor.
    const uint16_t nplanta = s_posicionActiva != 0 ? (uint16_t)(desde + s_posicionActiva - 1) : hasta;
    ASERTO(nplanta >= desde && nplanta <= hasta);
    return nplanta;
}

void vdef_asigna_posicion_planta_activa(uint8_t posicion) { s_posicionActiva = posicion; }
uint8_t vdef_posicion_planta_activa(void) { return s_posicionActiva; }

// Fills the one shared record that vdef_datos_grupo_actual hands out, so the pointer from that
// function shows the new group after each call. A group that fails the check leaves the
// foundation's data.
void vdef_datos_grupo(uint16_t ngr)
{
    ngr = grupo_valido(ngr, CIERTO);
    memset(&s_datosGrupo, 0, sizeof s_datosGrupo);
    if (ngr == 0) {
        s_datosGrupo.numPlantas = 1;
        s_datosGrupo.canto_cm = 0;
    } else {
        const grupo_t *g = &vdefObra.grupo[ngr - 1];
        s_datosGrupo.numPlantas = g->numPlantas;
        // Metres to whole centimetres. Rounding matters: 0.29 * 100.0 is slightly under 29 in
        // binary and a plain cast would give 28.
        s_datosGrupo.canto_cm = (int16_t)lround(g->valor_1 * 100.0);
    }
    char *nombre = obra_nombre_grupo_o_cimentacion(&vdefObra, ngr);
    // A name longer than the field is cut to fit. The string returned by the call is released
    // right after the copy.
    if (nombre != NULL) snprintf(s_datosGrupo.nombre, sizeof s_datosGrupo.nombre, "%s", nombre);
    cad_libera(nombre);
    cantoPlb2 = s_datosGrupo.canto_cm;
}

const vdef_datos_grupo_t *vdef_datos_grupo_actual(void) { return &s_datosGrupo; }

// Group 0 is accepted, and the floor passed on for it is 0. For the others the floor depends on
// the active position set beforehand.
void vdef_pilares_grupo(uint16_t ngr, lista_t *lista)
{
    ASERTO_TEXTO(ngr <= vdefObra.numGrupos, "ngr >= 0 && ngr <= vdefObra.numGrupos");
    if (ngr > vdefObra.numGrupos) return;
    lps_pilares_de_grupo(ngr, vdef_planta_activa_grupo(ngr), lista);
}

// The caller's array needs one entry for the foundation plus one for each floor counted at the
// opening. The loop stops at the smaller of that count and the present one, so floors added since
// never write past the array, and entries for floors removed since are left as they were.
void vdef_nombres_plantas(char **nombres)
{
    ASERTO_PUNTERO(nombres);
    if (nombres == NULL) return;
    nombres[0] = obra_nombre_cimentacion(&vdefObra);
    for (uint16_t i = 1; i <= s_numPlantas && i <= vdefObra.numPlantas; i++)
        nombres[i] = obra_nombre_planta(&vdefObra, i);
}

// True as soon as one beam has a type other than the six excluded below. A NULL or empty list
// gives FALSO, as does a list made up only of those six types.
BOOL vi_lista_con_vigas(const lista_t *vigas)
{
    for (nodo_lista_t *n = vigas != NULL ? l_primero(vigas) : NULL; n != NULL; n = l_siguiente(n, vigas)) {
        const int t = vi_tipo((const viga_t *)l_dato(n));
        if (t != VTIPO_6 && t != VTIPO_7 && t != VTIPO_26 && t != VTIPO_27 && t != VPIL_PANTALLA && t != VMURO_OBRA)
            return CIERTO;
    }
    return FALSO;
}

// Floors are numbered from 1 and the table from 0. The foundation, a floor past the last and a job
// without a table all give 0.0 with no report.
double vdef_altura_planta(uint16_t n)
{
    if (n == 0 || n > vdefObra.numPlantas || vdefObra.planta == NULL) return 0.0;
    return vdefObra.planta[n - 1].altura;
}

// For the top floor, n + 1 is past the table and the height is 0.0; for n = 0 it is the height of
// floor 1.
double vdef_altura_planta_superior(uint16_t n) { return vdef_altura_planta((uint16_t)(n + 1)); }

/* ---------------------------------------------------------------- materials, tables */

const void *vdef_material(const material_t *material)
{
    // The result points into the DatMater tables and is not a copy. Its real type depends on
    // material->tipo, so the caller must cast according to that same field.
    ASERTO_PUNTERO(material);
    if (material == NULL) return NULL;
    switch (material->tipo) {
    case MAT_HORMIGON:
        ASERTO(material->indice < DatMater.numHorms);
        return material->indice < DatMater.numHorms ? (const void *)&DatMater.hormigon[material->indice] : NULL;
    case MAT_ACERO:
        ASERTO(material->indice < DatMater.numAceros);
        return material->indice < DatMater.numAceros ? (const void *)&DatMater.acero[material->indice] : NULL;
    case MAT_ACERO_PERFIL_CONF:
        ASERTO(material->indice < DatMater.numAcerosPerfilConf);
        return material->indice < DatMater.numAcerosPerfilConf
                   ? (const void *)&DatMater.aceroPerfilConf[material->indice]
                   : NULL;
    case MAT_ACERO_PERFIL_LAM:
        // This condition cannot hold in this case, so the check always reports: laminated section
        // steel has no record to return here.
        ASERTO(material->tipo != MAT_ACERO_PERFIL_LAM);
        return NULL;
    default:
        ERROR_INTERNO();
        return NULL;
    }
}

// The job's seventeen material records in their order.
static const material_t *material_obra(int i)
{
    // The order is relied on by vdef_indice_acero_losas, which picks entries 6 to 13 by
    // arithmetic. Moving or inserting an entry means changing the base numbers there too.
    const material_t *m[OBRA_NUM_MATERIALES] = {
        &vdefObra.horm_forjados, &vdefObra.horm_forjados_cimentacion, &vdefObra.horm_pilares_y_pantallas,
        &vdefObra.horm_adicional, &vdefObra.acero_barras_pilares, &vdefObra.acero_estr_pilares,
        &vdefObra.acero_inf_losas, &vdefObra.acero_sup_losas, &vdefObra.acero_punzonamiento,
        &vdefObra.acero_inf_losas_cimentacion, &vdefObra.acero_sup_losas_cimentacion,
        &vdefObra.acero_punzonamiento_cimentacion, &vdefObra.acero_inf_forjados, &vdefObra.acero_sup_forjados,
        &vdefObra.acero_perfiles_conf_pilares, &vdefObra.acero_perfiles_lam_pilares,
        &vdefObra.acero_pernos_anclaje};
    return m[i];
}

// IoS chooses the bottom ('I') or top ('S') steel, or with 0 the punching steel. The result is the
// steel's index in the material tables; 0 is also what comes back after a reported mismatch.
uint16_t vdef_indice_acero_losas(uint8_t tipo, char IoS)
{
    if (IoS != 'I' && IoS != 'S' && IoS != 0) {
        ASERTO(IoS == 'I' || IoS == 'S' || IoS == 0);
        return 0;
    }
    // The column is added to the first entry of a trio in material_obra. For example, tipo 1 with
    // 'S' gives 9 + 1 = 10, the top steel of foundation slabs.
    const int col = IoS == 'I' ? 0 : IoS == 'S' ? 1 : 2;
    int registro = -1;
    switch (tipo) {
    case 0:
    case 4: registro = 6 + col; break;
    case 1:
    case 5: registro = 9 + col; break;
    case 2:
        // This pair has no punching steel: column 2 would land on entry 14, a steel of another
        // use, so it is refused.
        if (col == 2) ASERTO(IoS == 'I' || IoS == 'S');
        else registro = 12 + col;
        break;
    case 3:
        // Only the top steel is accepted for this type, and it is the same entry 13 that tipo 2
        // gives with 'S'.
        if (col != 1) ASERTO(IoS == 'S');
        else registro = 13;
        break;
    default: ERROR_INTERNO(); break;
    }
    return registro >= 0 ? material_obra(registro)->indice : 0;
}

tabla_armado_t *vdef_tabla_armado_base(int cara, BOOL cimentacion)
{
    const datosRes_t *r = &vdefObra.datosRes;
    if (cimentacion) return cara == 0 ? r->tablaLosasCimInf : r->tablaLosasCimSup;
    return cara == 0 ? r->tablaLosasInf : r->tablaLosasSup;
}

BOOL vdef_hay_sismo_dinamico(void)
{
    return vdefObra.sismo != NULL && sismocal_hay_sismo_dinamico(vdefObra.sismo);
}

/* ---------------------------------------------------------------- covers and minimum dimensions */

double vdef_recubrimiento(int tipo, BOOL cimentacion, const obra_t *obra)
{
    // Cover in cm as set in the beam options: 2 is the top, 1 the bottom and 0 the sides. The
    // codes run opposite to the array, where the top comes first. Missing options give 0.0 without
    // a report.
    ASERTO_PUNTERO(obra);
    if (obra == NULL || obra->datosRes.opcVigas == NULL) return 0.0;
    const double *r = cimentacion ? obra->datosRes.opcVigas->recubrimiento_cimentacion
                                  : obra->datosRes.opcVigas->recubrimiento;
    switch (tipo) {
    case 2: return r[0];
    case 1: return r[1];
    case 0: return r[2];
    default: ERROR_INTERNO(); return 0.0;
    }
}

// Cover measured to the centre of the bars, in cm, with the same codes as vdef_recubrimiento but
// no value for the sides. vdef_calcula_recubrimientos must have run for the open job.
double vdef_recubrimiento_mecanico(int tipo, BOOL cimentacion)
{
    const int k = cimentacion ? 1 : 0;
    ASERTO(s_b2RecMecanicoSup_cm[k] > 0. && s_b2RecMecanicoInf_cm[k] > 0.);
    switch (tipo) {
    case 2: return s_b2RecMecanicoSup_cm[k];
    case 1: return s_b2RecMecanicoInf_cm[k];
    default: ERROR_INTERNO(); return 0.0;
    }
}

// Each output may be NULL when the caller does not need it. All three values are checked together,
// even if just one is asked for.
void vdef_dimensiones_minimas(BOOL cimentacion, double *canto_viga, double *ancho_viga, double *canto_losa)
{
    const int k = cimentacion ? 1 : 0;
    ASERTO(s_b2CantoMinViga_cm[k] > 0. && s_b2AnchoMinViga_cm[k] > 0. && s_b2CantoMinLosa_cm[k] > 0.);
    if (canto_viga != NULL) *canto_viga = s_b2CantoMinViga_cm[k];
    if (ancho_viga != NULL) *ancho_viga = s_b2AnchoMinViga_cm[k];
    if (canto_losa != NULL) *canto_losa = s_b2CantoMinLosa_cm[k];
}

double vdef_canto_viga_pretensada_min(void) { return s_cantoVigaPretMin_cm; }
double vdef_primer_valor_losas(void) { return s_primerValorLosas; }

// Must run before vdef_calcula_recubrimientos, which takes the separation from sepMinBarras. A
// code outside 1 to 7 is reported and leaves the previous separation in place.
void vdef_asigna_sep_min_barras(int32_t norma)
{
    if (norma < 1 || norma > 7) {
        ERROR_INTERNO();
        return;
    }
    sepMinBarras = (norma == 6 || norma == 7) ? 0.025 : 0.02;
}

// Smallest and largest diameter of a list, mm; asserts the list holds one.
static void extremos_lista(const serie_diametros_t *lista, double *dmin, double *dmax)
{
    *dmin = *dmax = 0.0;
    // An empty or absent list leaves both results at 0, which the fmax calls in calcula_tipo then
    // ignore.
    const BOOL hay = lista != NULL && lista->numDiams > 0;
    ASERTO_TEXTO(hay, "tdiams->numDiams > 0");
    if (!hay) return;
    *dmin = DBL_MAX;
    for (uint16_t i = 0; i < lista->numDiams; i++) {
        const double d = obra_diam_mm_diametro(lista, i);
        if (d < *dmin) *dmin = d;
        if (d > *dmax) *dmax = d;
    }
}

// Works out one column of the cover and minimum arrays. Covers are in cm, while diameters and sep
// are in mm; hence the divisions by 10, and by 20 where a bar's radius is meant.
static void calcula_tipo(BOOL cimentacion, double sep)
{
    const int k = cimentacion ? 1 : 0;
    tablaArm_t tabla;
    memset(&tabla, 0, sizeof tabla);
    tabarmlo_inicializa(&tabla, vdefObra.normaHorm);
    // The two slab covers are copied out before the temporary table is released; the rest of the
    // table is not used.
    const double a = cimentacion ? tabla.recub_losas_cim[0] : tabla.recub_losas[0];
    const double b = cimentacion ? tabla.recub_losas_cim[1] : tabla.recub_losas[1];
    tabarmlo_libera_tablas(&tabla);
    if (!cimentacion) s_primerValorLosas = a;

    const double recSup = vdef_recubrimiento(2, cimentacion, &vdefObra);
    const double recInf = vdef_recubrimiento(1, cimentacion, &vdefObra);
    const double recLat = vdef_recubrimiento(0, cimentacion, &vdefObra);

    const lista_series_vigas_t *series =
        cimentacion ? &vdefObra.datosRes.VigasCimentacion : &vdefObra.datosRes.VigasNormales;
    // Foundation beams take only the first series, even when the job holds more; normal beams take
    // all of theirs.
    const uint16_t nseries = cimentacion ? (series->numSeries > 0 ? 1 : 0) : series->numSeries;
    double dInfMin = 0, dInfMax = 0, dSupMin = 0, dSupMax = 0, dE = 0;
    for (uint16_t s = 0; s < nseries; s++) {
        const diametros_serie_vigas_t d = obra_diametros_serie_vigas(&vdefObra, s, cimentacion);
        double mn, mx;
        extremos_lista(d.inferior, &mn, &mx);
        // The largest of the series' smallest diameters is kept, so the minimum sizes derived from
        // it are enough for every series. With smallest bars of 10 and 12 mm in two series, 12 is
        // used.
        dInfMin = fmax(dInfMin, mn);
        dInfMax = fmax(dInfMax, mx);
        // Both top lists count as top steel, and each is required to hold a diameter: an empty
        // second list is reported too.
        for (const serie_diametros_t *sup : {d.superior, d.superior_2}) {
            extremos_lista(sup, &mn, &mx);
            dSupMin = fmax(dSupMin, mn);
            dSupMax = fmax(dSupMax, mx);
        }
        extremos_lista(d.estribos, &mn, &mx);
        dE = fmax(dE, mn);
    }
    ASERTO_TEXTO(dSupMax > 0 && dInfMax > 0 && dE > 0, "diamSupMax_mm > 0 && diamInfMax_mm > 0 && diamE > 0");

    // Cover, plus the stirrup, plus half the thickest bar. With a cover of 3 cm, 8 mm stirrups and
    // 16 mm bars: 3 + 0.8 + 0.8 = 4.6 cm. The thickest bar is used because it puts the centre
    // deepest.
    s_b2RecMecanicoSup_cm[k] = recSup + dE / 10.0 + dSupMax / 20.0;
    s_b2RecMecanicoInf_cm[k] = recInf + dE / 10.0 + dInfMax / 20.0;
    // The clear gap between the bottom and top bars is never less than the bar diameters
    // themselves.
    const double s2 = fmax(sep, fmax(dSupMin, dInfMin));
    // Both covers, two stirrup thicknesses, one bar at each face and the gap. With covers of 3 cm,
    // 8 mm stirrups, 12 mm bars and sep 20: 3 + 3 + 1.6 + (12 + 20 + 12) / 10 = 12 cm.
    s_b2CantoMinViga_cm[k] = recSup + recInf + 2.0 * dE / 10.0 + (dSupMin + s2 + dInfMin) / 10.0;
    // The width has room for a single bar between the stirrup legs: with side covers of 3 cm and
    // the same steel, 6 + 1.6 + 1.2 = 8.8 cm.
    s_b2AnchoMinViga_cm[k] = 2.0 * recLat + 2.0 * dE / 10.0 + fmax(dSupMin, dInfMin) / 10.0;
    // Both slab covers plus the smaller of the two again: covers of 3 and 2 cm give 3 + 2 + 2 = 7
    // cm.
    s_b2CantoMinLosa_cm[k] = a + b + fmin(a, b);

    if (!cimentacion) {
        // Reset first, so a job without prestressed families does not keep the value of the job
        // read before it.
        s_cantoVigaPretMin_cm = 0.0;
        if (pretobra_num_familias(&vdefObra) > 0) {
            double fyd = 0, sepMax = 0;
            uint16_t ind = 0;
            pretobra_datos_estribos(&fyd, &ind, &sepMax, &vdefObra);
            const diametros_serie_vigas_t d = obra_diametros_serie_vigas(&vdefObra, 0, FALSO);
            // The stirrup index refers to the first normal series. An index past that list, or no
            // list, counts as a diameter of 0 and the depth is made up of the other terms.
            const double dpre = d.estribos != NULL && ind < d.estribos->numDiams
                                    ? obra_diam_mm_diametro(d.estribos, ind)
                                    : 0.0;
            s_cantoVigaPretMin_cm = dpre / 10.0 + recSup + dSupMin / 10.0 + 2.0;
        }
    }
}

// Run again whenever the concrete code, the covers or the beam series change, as the results are
// stored and not recomputed on reading.
void vdef_calcula_recubrimientos(void)
{
    const double sep = sepMinBarras * 1000.0;
    ASERTO_TEXTO(sep > 0.0, "sepMinBarras_mm > 0.0");
    calcula_tipo(FALSO, sep);
    calcula_tipo(CIERTO, sep);
}

/* ---------------------------------------------------------------- opening the job */

// Job file names are at most 11 characters.
#define VDEF_MAX_NOMBRE_OBRA 12

// A separate copy of the path, owned here, so the messages of vdef_lee_obra do not depend on
// vdefObra.nombre once the reading has been given the job record.
static char *s_rutaObra = NULL;        // the path the job was last read under
static uint8_t s_indiceNorma = 0;
static double s_cotaCimNegada = 0.0;

uint8_t vdef_indice_norma(void) { return s_indiceNorma; }
double vdef_cota_cimentacion_negada(void) { return s_cotaCimNegada; }

char *vdef_nombre_fichero_obra(const char *nombre)
{
    char buf[256];
    // The path the job was chosen under, when it is this job's; any other
    // name is looked for in the default folder.
    const char *inicio = def_ruta_inicio();
    char *base = inicio != NULL ? vdir_nombre_base(inicio) : NULL;
    // The comparison ignores case. If the start path's base name is OBRA1, asking for obra1
    // returns that whole path; asking for OBRA2 builds the path in the default folder with the
    // .Q8E ending.
    const BOOL suya = base != NULL && nombre != NULL && cad_cadenas_iguales_may_o_min(base, nombre);
    if (base != NULL) cad_libera(base);
    if (suya) snprintf(buf, sizeof buf, "%s", inicio);
    else snprintf(buf, sizeof buf, "\\USR\\VELK\\Q8W\\DATOS\\%s.Q8E", nombre != NULL ? nombre : "");
    ASERTO_TEXTO(strlen(buf) < 250, "strlen(buf) < 250");
    // The caller owns the returned string; vdef_lee_obra hands it over to vdefObra.nombre.
    return cad_duplica(buf);
}

// The job cannot be read: the message naming it, then the end of the program.
// Outside the floor-entry mode the warning goes through the progress channel's
// warning; a caller that opens the job without a channel (which the reading
// allows) gets the same warning text, never the channel's assertion in its
// place.
[[noreturn]] static void obra_ilegible(progreso_t *progreso, const char *ruta)
{
    if (progEje == PUNIDIR) {
        di_DlogError(tu_clave_mensaje(238), 4, ruta);
    } else if (progreso != NULL) {
        tu_aviso(progreso, "#238#", ruta);
    } else {
        char *texto = tu_mensaje_printf("#238#", 100, ruta);
        aviso_interno("%s: %s", FALSO, msg_texto(TU_CATALOGO_UNIDIR, 983), texto != NULL ? texto : "");
        msg_libera(texto);
    }
    // Callers rely on this not returning: vdef_lee_obra goes on to use the job data, and
    // vdef_abre_obra to copy the name into a short buffer.
    error_salir(4);
}

// Needs vdefObra already read, since the counts and title come from it. The title is cut to 128
// characters, and a job without CCE data passes a count of 0. It also takes the snapshot of the
// opening counts.
obra_uni_t *vdef_crea_obra_uni(void)
{
    char nombre[129];
    snprintf(nombre, sizeof nombre, "%.128s", vdefObra.titulo_1 != NULL ? vdefObra.titulo_1 : "");
    const uint16_t numCCE = vdefObra.asigCCE != NULL && vdefObra.asigCCE->numCCE > 0 ? (uint16_t)vdefObra.asigCCE->numCCE : 0;
    obra_uni_t *ob = obu_crea(NULL, vdefObra.numPlantas, NULL, nombre, vdefObra.numGrupos, numCCE);
    vdef_anota_obra_abierta();
    // Kept with its sign turned: a foundation level of -1.5 is stored as 1.5.
    s_cotaCimNegada = -vdefObra.cotaCim;
    return ob;
}

obra_uni_t *vdef_lee_obra(const char *ruta, progreso_t *progreso, obra_mostrar_fichero_t mensaje,
                          vdef_recarga_tablas_t recarga_tablas)
{
    if (progreso != NULL) prg_mensaje_temporal(progreso, "%s", msg_texto(TU_CATALOGO_UNIDIR, 1437));
    // The new path is built before the old name is released, so a caller may pass vdefObra.nombre
    // itself.
    char *path = vdef_nombre_fichero_obra(ruta);
    if (vdefObra.nombre != NULL && vdefObra.nombre != path) cad_libera(vdefObra.nombre);
    vdefObra.nombre = path;
    if (s_rutaObra != NULL) cad_libera(s_rutaObra);
    s_rutaObra = cad_duplica(path);

    ASERTO_TEXTO(comprobar_vdefObra == 0xFFFF, "comprobar_vdefObra==0xFFFF");
    const int lectura = selobra_lee_obra(&vdefObra, mensaje, NULL);
    const BOOL leida = lectura == SELOBRA_LEIDA;
    // Unlike an unreadable job, a refused one does not end the program: the user is told and the
    // caller gets NULL. vdefObra already carries the new name by then, and the opening counts are
    // still the earlier ones.
    if (lectura == SELOBRA_REHUSADA) {
        // the job holds a record this program cannot read: refused whole
        if (progEje == PUNIDIR) di_DlogError(tu_clave_mensaje(238), 0, s_rutaObra);
        else aviso_interno("%s: %s", FALSO, msg_texto(TU_CATALOGO_UNIDIR, 983), s_rutaObra);
        return NULL;
    }
    ASERTO_TEXTO(comprobar_vdefObra == 0xFFFF, "comprobar_vdefObra == 0xFFFF");
    if (!leida) obra_ilegible(progreso, s_rutaObra);

    // The table reload callback has to be given in the floor-entry mode and only there. It runs
    // after a successful reading, before any value is derived from the job.
    if (recarga_tablas != NULL) ASERTO(progEje == PUNIDIR);
    else ASERTO(progEje != PUNIDIR);
    if (recarga_tablas != NULL) recarga_tablas(&vdefObra);

    if (vdefObra.normaHorm >= 1 && vdefObra.normaHorm <= 7) {
        // Zero-based: code 4 gives index 3. A code outside 1 to 7 is only warned about, and both
        // the index and Internacional.norma keep their earlier values.
        s_indiceNorma = (uint8_t)(vdefObra.normaHorm - 1);
        Internacional.norma = vdefObra.normaHorm;
    } else {
        aviso_interno("normaHorm %d", 0, (int)vdefObra.normaHorm);
    }
    // The floor mode reinforces foundation beams with the job's first
    // foundation series; the series list of the column-entry mode lets the
    // user add more, which are kept and left unused here.
    ASERTO_TEXTO(vdefObra.datosRes.VigasCimentacion.numSeries >= 1,
                 "vdefObra.datosRes.VigasCimentacion.numSeries >= 1");

    // Has to come before the divisors are taken below. The result also says whether the data was
    // already there, which decides whether it is written at the end.
    const int existia = fvi_lee_datos_obra(vdefObra.nombre);
    obra_uni_t *ob = vdef_crea_obra_uni();
    // The job's minimum moments follow the divisors DATOS.OBR carries.
    opcPanyos_t *opc = vdefObra.datosRes.opcPanyos;
    // Only jobs set to take their minimum moments from the job are touched; other settings stay as
    // read. The old contents are released before the record is refilled.
    if (opc != NULL && opc->momentos_minimos_obra.comprobacion == MMIN_COMPROBAR_CON_OBRA) {
        momentos_minimos_t *m = &opc->momentos_minimos_obra;
        mominpa_libera(m);
        mominpa_de_valores(m, fvi_divisor_min(0), fvi_divisor_min(1));
    }
    if (!existia) fvi_graba_datos_obra(vdefObra.nombre, ob);
    return ob;
}

// Makes an empty floor file for each group that has none, the foundation included, and leaves
// existing files alone. A failure does not stop the loop: the remaining groups are still tried and
// FALSO is returned at the end.
BOOL vdef_crea_ficheros_grupos(void)
{
    BOOL bien = CIERTO;
    for (uint16_t g = 0; g <= vdefObra.numGrupos; g++) {
        if (fpl_existe_fichero_planta(g)) continue;
        planta_uni_t *pl = pl_crea_vacia(g, NULL, &vdefObra);
        if (pl == NULL) {
            bien = FALSO;
            continue;
        }
        if (!fpl_graba_planta(g, pl)) bien = FALSO;
        pl_borra(pl);
    }
    return bien;
}

// The order of the steps matters: reading fills vdefObra, the group files need its groups, and the
// bar separation must be set before the covers and minimum sizes are worked out from it.
obra_uni_t *vdef_abre_obra(char *nombre, progreso_t *progreso, obra_mostrar_fichero_t mensaje,
                           vdef_recarga_tablas_t recarga_tablas)
{
    ASERTO_PUNTERO(nombre);
    const char *n = nombre != NULL ? nombre : "";
    const size_t largo = strlen(n);
    // A name that does not fit is a job that cannot be read, never a shorter one.
    if (largo >= VDEF_MAX_NOMBRE_OBRA) {
        char *ruta = vdef_nombre_fichero_obra(n);
        obra_ilegible(progreso, ruta);
    }
    char buffer[VDEF_MAX_NOMBRE_OBRA];
    snprintf(buffer, sizeof buffer, "%s", n);
    // The job is read under the full name held in buffer; only the caller's own string is
    // shortened, so it must be writable. For example, ABCDEFSD becomes ABCDEF. The length test
    // also ensures that nombre is not NULL here.
    if (largo >= 8 && nombre[6] == 'S' && nombre[7] == 'D') nombre[largo - 2] = '\0';
    obra_uni_t *ob = vdef_lee_obra(buffer, progreso, mensaje, recarga_tablas);
    if (ob == NULL) return NULL;   // refused: nothing more to derive
    vdef_actualiza_num_pantallas();
    vdef_crea_ficheros_grupos();
    vdef_asigna_sep_min_barras(vdefObra.normaHorm);
    vdef_calcula_recubrimientos();
    return ob;
}

// Whether any group, the foundation included, has beams in the sense of vi_lista_con_vigas. Groups
// whose floor is not available are passed over.
BOOL vdef_grupos_con_vigas(const obra_t *obra, char **texto)
{
    ASERTO_PUNTERO(obra);
    if (texto != NULL) *texto = NULL;
    if (obra == NULL) return FALSO;
    lista_t *nombres = texto != NULL ? l_crear() : NULL;
    BOOL hay = FALSO;
    for (uint16_t g = 0; g <= obra->numGrupos; g++) {
        planta_uni_t *pl = ple_grupo_numero_bas(g);
        if (pl == NULL || !vi_lista_con_vigas(pl->vigas)) continue;
        hay = CIERTO;
        // Without a text to build, the first group found settles the answer; with one, the loop
        // goes on to collect every name.
        if (nombres == NULL) break;
        l_insertar_cola(obra_nombre_grupo_o_cimentacion(obra, g), nombres);
    }
    if (nombres != NULL) {
        *texto = ple_texto_grupos(nombres);
        // The list holds the name strings without freeing them itself, so each is released here,
        // after the text has been made from them. The text is produced even when no group was
        // found.
        for (nodo_lista_t *n = l_primero(nombres); n != NULL; n = l_siguiente(n, nombres)) cad_libera((char *)l_dato(n));
        l_destruir(nombres);
    }
    return hay;
}
