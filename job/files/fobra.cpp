// fobra.cpp - the main job file: obra_lee and obra_graba.
//
// The file is read and written item by item in one order (fobra.h draws
// it); the nested records have modules of their own (fseries, fviento,
// fopcion, fgeom, fpilar) and the records of other subsystems are read and
// written by their own operations, handed the open file and its version.
//
// Mended: a job file before the series that was refused after its old
// tables were read (a read error, a record this version cannot read) left
// the tables' conversion allocated; it is freed on the way out.
#define MODULO_FUENTE "fobra (ENTPIL2)"

#include "fobra.h"

#include <cstring>
#include <initializer_list>

#include "acerolam.h"
#include "acciones.h"
#include "cotas.h"
#include "datmater.h"
#include "empujter.h"
#include "entpil.h"
#include "fgeom.h"
#include "fmuros.h"
#include "fopcion.h"
#include "fpilar.h"
#include "fseries.h"
#include "fviento.h"
#include "fobrain.h"
#include "muros.h"
#include "obcmb.h"
#include "obramat.h"
#include "obramsg.h"
#include "obrapil.h"
#include "obrafich.h"
#include "piezas.h"
#include "serperf.h"
#include "placas.h"
#include "veassert.h"
#include "velkbin.h"
#include "velkconf.h"
#include "velkdir.h"
#include "velkio.h"
#include "velkmsg.h"
#include "velkrest.h"
#include "velkspy.h"
#include "velkstr.h"

// The job file being read or written; reading and writing never nest.
static FILE *s_fichero = NULL;

// Smallest stored records of the lists (their fixed parts).
#define BYTES_MIN_GRUPO 29u
// These minimums go to fobr_lista, which multiplies them by the count read. They have to stay at
// or below the shortest record of any readable version, or a valid old file would be refused.
#define BYTES_MIN_PLANTA 75u
#define BYTES_MIN_PILAR 48u
// lee_contornos and lee_lineas add numGrupos to their minimum, since each group adds one
// visibility flag to the record.
#define BYTES_MIN_CONTORNO 9u
#define BYTES_MIN_LINEA 4u
// The fixed part in graba_conductos: point 2, three doubles 24, fijacion 2, and four 16-bit
// numbers 8, which makes 36.
#define BYTES_MIN_CONDUCTO 36u
// The shortest floor is a circular one without values: kind 2, one dimension 8, and two zero type
// codes of 2 each, which makes 14.
#define BYTES_MIN_PLANTA_COND 14u

// ---------------------------------------------------------------- shared helpers

void fobr_rechaza(FILE *fichero) { vio_error_lectura(fichero); }

void fobr_exige(FILE *fichero, uint64_t n) { rest_exige(fichero, n); }

// Gives a zeroed array for n records, or NULL when n is 0. The file must still hold n x bytes_min
// bytes, so 1000 ducts at 36 need 36000; the check comes before the allocation, which a false
// count would otherwise inflate. Because the array is zeroed, entries not yet read hold null
// pointers if reading stops halfway.
void *fobr_lista(FILE *fichero, uint32_t n, size_t size, uint32_t bytes_min)
{
    if (n == 0) return NULL;
    rest_exige(fichero, (uint64_t)n * bytes_min);
    return mem_calloc(n, size);
}

// Codes are 32-bit in memory and 16-bit in the file, so the value has to fit: 70000 would be
// stored as 4464.
void fobr_graba_codigo(int32_t valor, FILE *fichero)
{
    ASERTO(valor >= 0 && valor <= 0xFFFF);
    bin_graba_ushort((uint16_t)valor, fichero);
}

int32_t fobr_lee_codigo(FILE *fichero) { return (int32_t)bin_lee_ushort(fichero); }

// The kind of material is not stored, so the reader has to know it from the position in the file.
// The series field is written for every kind, with OBRA_NINGUNO where it has no meaning, to keep
// the record's layout the same.
void fobr_graba_material(const material_t *m, FILE *f)
{
    bin_graba_ushort(m->indice, f);
    bin_graba_cadena(m->nombre != NULL ? m->nombre : "", f);
    BOOL con_serie = m->tipo == MAT_ACERO || m->tipo == MAT_ACERO_PERNOS;
    bin_graba_ushort(con_serie ? m->serie : OBRA_NINGUNO, f);
}

// Materials of a kind in the codes now loaded, and series of its kind.
static uint32_t num_materiales(int32_t tipo)
{
    // An unlisted kind gives 0, which makes every index invalid in fobr_lee_material and leads to
    // the default material.
    switch (tipo) {
    case MAT_HORMIGON: return DatMater.numHorms;
    case MAT_ACERO: return DatMater.numAceros;
    case MAT_ACERO_PERFIL_CONF: return DatMater.numAcerosPerfilConf;
    case MAT_ACERO_PERFIL_LAM: return acerolam_num_aceros();
    case MAT_ACERO_PERNOS: return acerolam_num_aceros_pernos();
    default: return 0;
    }
}

// Just bar steel and anchor bolt steel have series. A missing bolt series list counts as 0, so any
// stored series number is then out of range.
static uint32_t num_series(int32_t tipo)
{
    if (tipo == MAT_ACERO) return DatMater.numSeries;
    if (tipo == MAT_ACERO_PERNOS && DatMater.series_diametros_pernos_anclaje != NULL)
        return arr_GetNumElementos(DatMater.series_diametros_pernos_anclaje);
    return 0;
}

// Shows the message of a token; when no text is found the token itself is shown. Null arguments
// become empty strings.
static void aviso(const char *token, const char *a, const char *b)
{
    char *t = obramsg_texto(token);
    aviso_interno(t != NULL ? t : token, FALSO, a != NULL ? a : "", b != NULL ? b : "");
    if (t != NULL) msg_libera(t);
}

// Reads a material and checks it against the tables of the codes loaded at that moment, which is
// why obra_lee sets the three codes before any material. The test is by number, not by name: with
// 12 concretes, indices 0 to 11 pass and 12 is replaced by the default with a warning. m may
// already hold a material, whose name is freed first.
void fobr_lee_material(material_t *m, int32_t tipo, FILE *f)
{
    if (m->nombre != NULL) cad_libera(m->nombre);
    m->tipo = tipo;
    m->indice = bin_lee_ushort(f);
    m->nombre = bin_lee_cadena(f);
    m->serie = bin_lee_ushort(f);
    BOOL con_serie = tipo == MAT_ACERO || tipo == MAT_ACERO_PERNOS;
    // The field is in the file for every kind, so it is read first and dropped here where it does
    // not apply.
    if (!con_serie) m->serie = OBRA_NINGUNO;
    BOOL valido = m->indice < num_materiales(tipo) && (!con_serie || m->serie < num_series(tipo));
    if (valido) return;
    // The warning shows the stored name, so it has to come before the name is freed.
    aviso("#1694#", m->nombre, NULL);
    cad_libera(m->nombre);
    // Cleared so that obra_material_defecto does not find a pointer to freed memory.
    m->nombre = NULL;
    obra_material_defecto(m, tipo);
}

// ---------------------------------------------------------------- the seventeen slots

static material_t *ranura(obra_t *o, int i)
{
    // The order of this table is the order of the materials in the file, and tipo_ranura depends
    // on the same positions. Moving an entry breaks both the reading of existing files and the
    // kind given to each slot.
    material_t *r[OBRA_NUM_MATERIALES] = {
        &o->horm_forjados, &o->horm_forjados_cimentacion, &o->horm_pilares_y_pantallas, &o->horm_adicional,
        &o->acero_barras_pilares, &o->acero_estr_pilares, &o->acero_inf_losas, &o->acero_sup_losas,
        &o->acero_punzonamiento, &o->acero_inf_losas_cimentacion, &o->acero_sup_losas_cimentacion,
        &o->acero_punzonamiento_cimentacion, &o->acero_inf_forjados, &o->acero_sup_forjados,
        &o->acero_perfiles_conf_pilares, &o->acero_perfiles_lam_pilares, &o->acero_pernos_anclaje};
    return r[i];
}

static int32_t tipo_ranura(int i)
{
    // The positions follow the table in ranura: 0 to 3 concretes, 4 to 13 bar steels, 14
    // cold-formed, 15 rolled, 16 anchor bolts.
    if (i < 4) return MAT_HORMIGON;
    if (i < 14) return MAT_ACERO;
    if (i == 14) return MAT_ACERO_PERFIL_CONF;
    if (i == 15) return MAT_ACERO_PERFIL_LAM;
    return MAT_ACERO_PERNOS;
}

static void copia_material(material_t *d, const material_t *o)
{
    // The old name goes before the structure is overwritten, or its only pointer would be lost. d
    // and o have to be different materials, since o's name is still needed below.
    if (d->nombre != NULL) cad_libera(d->nombre);
    *d = *o;
    // The structure copy left both materials pointing to one string; each needs its own because
    // each frees its own.
    d->nombre = o->nombre != NULL ? cad_duplica(o->nombre) : NULL;
}

static void lee_materiales(FILE *f, uint16_t v, obra_t *o)
{
    // The slot numbers in the note below count from 1, while i counts from 0. A version 33 file
    // therefore holds 12 of the 17 materials, one from version 34 to 49 holds 16, and later ones
    // hold all.
    for (int i = 0; i < OBRA_NUM_MATERIALES; i++) {
        // Slots 2, 10, 11, 12 from version 34 and slot 4 from 50; before,
        // copies of slots 1, 7, 8, 9 and 3.
        if (v < 34 && (i == 1 || i == 9 || i == 10 || i == 11)) continue;
        if (v < 50 && i == 3) continue;
        fobr_lee_material(ranura(o, i), tipo_ranura(i), f);
    }
    // The copies wait until the loop is over, because their source slots have to be read first.
    if (v < 34) {
        copia_material(&o->horm_forjados_cimentacion, &o->horm_forjados);
        copia_material(&o->acero_inf_losas_cimentacion, &o->acero_inf_losas);
        copia_material(&o->acero_sup_losas_cimentacion, &o->acero_sup_losas);
        copia_material(&o->acero_punzonamiento_cimentacion, &o->acero_punzonamiento);
    }
    if (v < 50) copia_material(&o->horm_adicional, &o->horm_pilares_y_pantallas);
}

// ---------------------------------------------------------------- small records

static void graba_calc_grupo(FILE *f, const calc_grupo_t *c)
{
    // lee_calc_grupo reads these back in the same order; the element count comes from the array in
    // calc_grupo_t, so resizing it changes the file layout.
    for (uint32_t x : c->valor) bin_graba_ulong(x, f);
    bin_graba_ushort(c->valor16, f);
}

static calc_grupo_t *lee_calc_grupo(FILE *f)
{
    calc_grupo_t *c = (calc_grupo_t *)mem_calloc(1, sizeof(calc_grupo_t));
    for (uint32_t &x : c->valor) x = bin_lee_ulong(f);
    c->valor16 = bin_lee_ushort(f);
    return c;
}

// This count is handed to both the writing and the reading of the label offsets. When reading,
// block B14 has to come before the blocks that use it. A job without structure data gives 0.
static uint16_t num_planos_replanteo(const obra_t *o)
{
    return o->datosPlanosEstr != NULL ? o->datosPlanosEstr->numPlanosReplanteo : 0;
}

// Writes numGrupos + 1 flags, for indices 0 to numGrupos, so 3 groups take 4 flags. A missing
// array is written as all false, and lee_visibles then builds a real one.
static void graba_visibles(FILE *f, const BOOL *v, uint16_t numGrupos)
{
    for (uint16_t g = 0; g <= numGrupos; g++) bin_graba_bool(v != NULL && v[g] ? CIERTO : FALSO, f);
}

static BOOL *lee_visibles(FILE *f, uint16_t numGrupos)
{
    rest_exige(f, numGrupos + 1u);
    BOOL *v = (BOOL *)mem_calloc(numGrupos + 1u, sizeof(BOOL));
    for (uint16_t g = 0; g <= numGrupos; g++) v[g] = bin_lee_bool(f);
    return v;
}

// Reads a point index and refuses one outside the job's points: with 10 points, 0 to 9 pass. The
// points of B32 therefore have to be loaded before contours, lines and ducts.
static uint16_t lee_punto(FILE *f, const obra_t *o)
{
    uint16_t p = bin_lee_ushort(f);
    if (p >= o->puntos->PunBase.numero) fobr_rechaza(f);
    return p;
}

// Storeys of an element from group gpi to gpf, against the groups read.
static void comprueba_rango(FILE *f, const obra_t *o, uint16_t gpi, uint16_t gpf, uint16_t primera, uint16_t num)
{
    // This test comes first because the loops below index the groups up to gpf - 1.
    if (!(gpi < gpf && gpf <= o->numGrupos)) fobr_rechaza(f);
    // The first floor is the sum of the floors of groups 1 to gpi, and the count that of groups
    // gpi + 1 to gpf. With groups of 2, 3 and 1 floors, gpi 1 and gpf 3 give first floor 2 and 3 +
    // 1 = 4 floors. The sums are wider than 16 bits so that they do not wrap.
    unsigned pr = 0, n = 0;
    for (uint16_t g = 1; g <= gpi; g++) pr += o->grupo[g - 1].numPlantas;
    for (uint16_t g = gpi + 1; g <= gpf; g++) n += o->grupo[g - 1].numPlantas;
    if (pr != primera || n != num) fobr_rechaza(f);
}

// ---------------------------------------------------------------- writing

static void graba_grupos(FILE *f, const obra_t *o)
{
    bin_graba_ushort(o->numGrupos, f);
    for (uint16_t i = 0; i < o->numGrupos; i++) {
        const grupo_t *g = &o->grupo[i];
        bin_graba_cadena_opcional(g->nombreGrupo, f);
        bin_graba_ushort(g->numPlantas, f);
        bin_graba_double(g->valor_1, f);
        bin_graba_double(g->cargasMuertas, f);
        bin_graba_double(g->sobrecargaUso, f);
        // A group has calculation data exactly when the job is calculated. lee_grupos relies on
        // that: it decides from the job's flag alone whether to read the block.
        ASERTO((g->calc != NULL) == (o->calculada != 0));
        if (o->calculada && g->calc != NULL) graba_calc_grupo(f, g->calc);
        datsismo_graba_grupo(g->sismo, f);
        fvnt_graba_desrot(f, g->desplRotulos, num_planos_replanteo(o));
    }
}

static void graba_plantas(FILE *f, const obra_t *o)
{
    bin_graba_ushort(o->numPlantas, f);
    for (uint16_t i = 0; i < o->numPlantas; i++) {
        const planta_t *p = &o->planta[i];
        bin_graba_cadena_opcional(p->nombrePlanta, f);
        bin_graba_double(p->altura, f);
        fobr_graba_material(&p->horm_pilares_y_pantallas, f);
        fobr_graba_material(&p->horm_adicional, f);
        for (double d : p->coefPilaresHorm) bin_graba_double(d, f);
        for (double d : p->coefPilaresAcero) bin_graba_double(d, f);
        bin_graba_double(p->anchoVientoX, f);
        bin_graba_double(p->anchoVientoY, f);
        datsismo_graba_planta(p->sismo, f);
    }
}

static void graba_conductos(FILE *f, const obra_t *o)
{
    bin_graba_ushort(o->numConductosVert, f);
    for (uint16_t i = 0; i < o->numConductosVert; i++) {
        const conductoVert_t *c = &o->conductoVert[i];
        bin_graba_ushort(c->punto, f);
        bin_graba_double(c->giro, f);
        bin_graba_double(c->desplazamiento_x, f);
        bin_graba_double(c->desplazamiento_y, f);
        fobr_graba_codigo(c->fijacion, f);
        bin_graba_ushort(c->gpi, f);
        bin_graba_ushort(c->gpf, f);
        bin_graba_ushort(c->primeraPlanta, f);
        bin_graba_ushort(c->numPlantas, f);
        for (uint16_t k = 0; k < c->numPlantas; k++) {
            const planta_conducto_t *p = &c->planta[k];
            fobr_graba_codigo(p->tipo, f);
            // The kind decides how many dimensions follow, one for circular and two for
            // rectangular. lee_conductos makes the same choice, so a new kind has to be added in
            // both.
            if (p->tipo == COND_CIRCULAR) {
                bin_graba_double(p->dim[0], f);
            } else if (p->tipo == COND_RECTANGULAR) {
                bin_graba_double(p->dim[0], f);
                bin_graba_double(p->dim[1], f);
            } else {
                ERROR_INTERNO();
            }
            for (int v = 0; v < 2; v++) {
                // Type 0 means no value, and nothing follows the code. Otherwise the record of
                // fopc_graba_valor follows, and lee_conductos checks the type that record gives
                // against this code.
                fobr_graba_codigo(p->valor[v].tipo, f);
                if (p->valor[v].tipo != 0) fopc_graba_valor(f, p->valor[v].tipo, (const valor_tipado_t *)p->valor[v].valor);
            }
        }
    }
}

// Writes the job in the current version, without version branches; those live in obra_lee. The
// body is a bare sequence of blocks, so each one has to be written in the place and under the
// condition in which obra_lee expects it. The main file is closed before the walls file is
// written, and the settings are updated last.
void obra_graba(obra_t *o)
{
    // 1, 2. a named job; a job without calculation keeps no calculation files
    ASERTO_PUNTERO(o->nombre);
    if (o->nombre == NULL) return;
    if (!o->calculada) obra_borra_ficheros_calculo(o->nombre);
    const BOOL est = o->con_estructura ? CIERTO : FALSO;
    // The structure blocks exist exactly when the job has a structure, and calcCim exactly when it
    // is calculated. The conditions in the body rest on these pairs.
    ASERTO((o->datosPlanosEstr != NULL) == (est != 0));
    ASERTO((o->datosCalc != NULL) == (est != 0));
    ASERTO((o->desplRotulosCim != NULL) == (est != 0));
    ASERTO((o->calcCim != NULL) == (o->calculada != 0));
    ASERTO(o->datosRes.numSeries > 0);
    for (uint16_t i = 0; i < o->numContornos; i++) ASERTO_PUNTERO(o->contorno[i].nombre);
    for (uint16_t i = 0; i < o->numLineasRepl; i++) ASERTO_PUNTERO(o->lineaRepl[i].nombre);

    // 3. the file under its temporary name
    const char *ultimo = obra_nombre_fich_ultima_obra(o->con_estructura, o->con_conductos);
    // Still set here means that another read or write is in progress or that one was left halfway
    // without obra_olvida_fichero.
    ASERTO(s_fichero == NULL);
    FILE *f = bin_abre_escritura(o->nombre, OBRA_VERSION_FICHERO, OBRA_FIRMA_FICHERO,
                                 o->titulo_1 != NULL ? o->titulo_1 : "", ultimo);
    s_fichero = f;

    // 4. the body
    bin_graba_cadena_opcional(o->titulo_2, f);                          // B1
    bin_graba_cadena_opcional(o->nombreCim, f);                         // B2
    bin_graba_double(o->cotaCim, f);                                    // B3
    fobr_graba_codigo(o->normaHorm, f);                                 // B4
    fobr_graba_codigo(o->normaAceroConf, f);                            // B5
    fobr_graba_codigo(o->normaAceroLam, f);                             // B6
    for (int i = 0; i < OBRA_NUM_MATERIALES; i++) fobr_graba_material(ranura(o, i), f);   // B7
    fvnt_graba_viento(f, &o->viento);                                   // B8
    datsismo_graba(o->sismo, f);                                        // B9
    for (double d : o->coefPilaresHorm) bin_graba_double(d, f);         // B10
    for (double d : o->coefPilaresAcero) bin_graba_double(d, f);
    fobr_graba_codigo(o->opc_conductos.tipo, f);                        // B11
    for (double d : o->opc_conductos.valor) bin_graba_double(d, f);
    // These two flags are stored as 16-bit numbers, not as the BOOL used elsewhere in the file.
    bin_graba_ushort(o->calculada ? 1 : 0, f);                          // B12
    bin_graba_ushort(o->con_resultados ? 1 : 0, f);                     // B13
    // obra_lee takes the structure flag from the job it is given, not from the body. A file
    // written with these blocks therefore has to be read into a job with the same con_estructura.
    if (est && o->datosPlanosEstr != NULL) {                            // B14
        bin_graba_ushort(o->datosPlanosEstr->numPlanosCargasCim, f);
        bin_graba_ushort(o->datosPlanosEstr->numPlanosReplanteo, f);
    }
    if (o->calculada && o->calcCim != NULL) graba_calc_grupo(f, o->calcCim);   // B15
    if (est) fvnt_graba_desrot(f, o->desplRotulosCim, num_planos_replanteo(o));  // B16
    if (est && o->datosCalc != NULL) datcalc_graba(o->datosCalc, f);  // B17
    fser_graba_series(f, o);                                            // B18
    fser_graba_series_vigas(f, o, FALSO);                               // B20
    fser_graba_series_vigas(f, o, CIERTO);                              // B21
    asigcce_graba(o->asigCCE, f);                                // B22
    fser_graba_tablas(f, o);                                            // B23
    fopc_graba_opcpil(f, o->datosRes.opcPil);                           // B24
    fopc_graba_opcpanyos(f, o->datosRes.opcPanyos);                     // B25
    fopc_graba_opcvigas(f, o->datosRes.opcVigas);                       // B26
    opmurfab_graba(o->datosRes.opcMurFab, f);                       // B27
    serperf_graba_series(o->datosRes.series_perfiles, f);                      // B28
    configpl_graba(o->configPlacas, f);                                 // B29
    // Groups, floors and points precede everything that refers to them, because the reader checks
    // floor ranges and point indices against what it has already loaded.
    graba_grupos(f, o);                                                 // B30
    graba_plantas(f, o);                                                // B31
    cota_graba_geo(o->puntos, f);                                    // B32
    // With no wall geometry just the zero count is written, and obra_lee then skips fgeo_lee.
    if (o->pantallas->numGeoTipo == 0) {                                // B33
        ASERTO(o->pantallas->numGeoUsadas == 0);
        bin_graba_ushort(0, f);
    } else {
        bin_graba_ushort(o->pantallas->numGeoTipo, f);
        fgeo_graba(f, o);
    }
    bin_graba_ushort(o->numPilares, f);                                 // B34
    for (uint16_t i = 0; i < o->numPilares; i++) fpil_graba_pilar(f, o, i);
    bin_graba_ushort(o->numContornos, f);                               // B35
    for (uint16_t i = 0; i < o->numContornos; i++) {
        const contorno_t *c = &o->contorno[i];
        bin_graba_cadena(c->nombre != NULL ? c->nombre : "", f);
        bin_graba_bool(c->cerrado ? CIERTO : FALSO, f);
        bin_graba_bool(c->visible ? CIERTO : FALSO, f);
        bin_graba_short(c->pluma, f);
        graba_visibles(f, c->visible_en_grupos, o->numGrupos);
        bin_graba_ushort(c->numVertices, f);
        for (uint16_t v = 0; v < c->numVertices; v++) bin_graba_ushort(c->punto[v], f);
    }
    bin_graba_ushort(o->numLineasRepl, f);                              // B36
    for (uint16_t i = 0; i < o->numLineasRepl; i++) {
        const lineaRepl_t *l = &o->lineaRepl[i];
        bin_graba_cadena(l->nombre != NULL ? l->nombre : "", f);
        bin_graba_bool(l->visible ? CIERTO : FALSO, f);
        graba_visibles(f, l->visible_en_grupos, o->numGrupos);
        bin_graba_ushort(l->punto, f);
    }
    graba_conductos(f, o);                                              // B37
    // Block B38, the inline walls of versions 39 to 42, is no longer written; the walls go to
    // MUROS.DAT below.
    empter_graba_lista(o->empujes_terreno, f);                               // B39

    // 5. the file under its name, the previous one as backup
    bin_cierra_escritura(f, o->nombre, ultimo);
    s_fichero = NULL;

    // 6. the walls file
    mur_lee_graba_fichero(o, CIERTO);

    // 7. the settings follow the job's codes
    internacional_t conf;
    conf_lee_internacional(&conf);
    // The settings are rewritten just when one of the three codes differs. They were read whole
    // first, so their other fields are kept.
    if (conf.norma != o->normaHorm || conf.normaAceroConf != o->normaAceroConf ||
        conf.normaAceroLam != o->normaAceroLam) {
        conf.norma = o->normaHorm;
        conf.normaAceroConf = o->normaAceroConf;
        conf.normaAceroLam = o->normaAceroLam;
        conf_graba_internacional(&conf);
    }
}

// ---------------------------------------------------------------- reading

static void lee_grupos(FILE *f, uint16_t v, obra_t *o)
{
    ASERTO(o->numGrupos == 0 && o->grupo == NULL);
    uint16_t n = bin_lee_ushort(f);
    o->grupo = (grupo_t *)fobr_lista(f, n, sizeof(grupo_t), BYTES_MIN_GRUPO);
    // The count is set as soon as the array exists and before it is filled. If reading stops
    // halfway, the job holds n entries, the unread ones all zero.
    o->numGrupos = n;
    for (uint16_t i = 0; i < n; i++) {
        grupo_t *g = &o->grupo[i];
        g->nombreGrupo = bin_lee_cadena_opcional(f);
        g->numPlantas = bin_lee_ushort(f);
        // A group without floors is refused, so each group adds at least one floor to the sums in
        // comprueba_rango.
        if (g->numPlantas == 0) fobr_rechaza(f);
        g->valor_1 = bin_lee_double(f);
        g->cargasMuertas = bin_lee_double(f);
        g->sobrecargaUso = bin_lee_double(f);
        // Depends on the flag read in B12, so that block has to come earlier.
        if (o->calculada) g->calc = lee_calc_grupo(f);
        g->sismo = datsismo_lee_grupo(&v, f);
        // Before version 29 the file has no label offsets here, and the group gets newly created
        // ones.
        g->desplRotulos = v >= 29 ? fvnt_lee_desrot(f, num_planos_replanteo(o)) : desrot_crea();
    }
}

static void lee_plantas(FILE *f, uint16_t v, obra_t *o)
{
    ASERTO(o->numPlantas == 0 && o->planta == NULL);
    uint16_t n = bin_lee_ushort(f);
    o->planta = (planta_t *)fobr_lista(f, n, sizeof(planta_t), BYTES_MIN_PLANTA);
    o->numPlantas = n;
    for (uint16_t i = 0; i < n; i++) {
        planta_t *p = &o->planta[i];
        p->nombrePlanta = bin_lee_cadena_opcional(f);
        p->altura = bin_lee_double(f);
        fobr_lee_material(&p->horm_pilares_y_pantallas, MAT_HORMIGON, f);
        // Before version 50 a floor stores one concrete; the second becomes a copy with its own
        // name string.
        if (v >= 50)
            fobr_lee_material(&p->horm_adicional, MAT_HORMIGON, f);
        else
            copia_material(&p->horm_adicional, &p->horm_pilares_y_pantallas);
        for (double &d : p->coefPilaresHorm) d = bin_lee_double(f);
        for (double &d : p->coefPilaresAcero) d = bin_lee_double(f);
        p->anchoVientoX = bin_lee_double(f);
        p->anchoVientoY = bin_lee_double(f);
        p->sismo = datsismo_lee_planta(&v, f);
    }
    // The groups' floors must add up to the floors.
    unsigned suma = 0;
    // Groups of 2, 3 and 1 floors require exactly 6 floor records. The groups have to be loaded
    // already, and code that turns group numbers into floor indices depends on this match.
    for (uint16_t g = 0; g < o->numGrupos; g++) suma += o->grupo[g].numPlantas;
    if (suma != n) fobr_rechaza(f);
}

static void lee_contornos(FILE *f, obra_t *o)
{
    ASERTO(o->numContornos == 0 && o->contorno == NULL);
    uint16_t n = bin_lee_ushort(f);
    // With 3 groups each contour takes at least 9 + 3 = 12 bytes, so 100 contours need 1200 bytes
    // left in the file.
    o->contorno = (contorno_t *)fobr_lista(f, n, sizeof(contorno_t), BYTES_MIN_CONTORNO + o->numGrupos);
    o->numContornos = n;
    for (uint16_t i = 0; i < n; i++) {
        contorno_t *c = &o->contorno[i];
        c->nombre = bin_lee_cadena(f);
        c->cerrado = bin_lee_bool(f);
        c->visible = bin_lee_bool(f);
        c->pluma = bin_lee_short(f);
        c->visible_en_grupos = lee_visibles(f, o->numGrupos);
        // The number stays in a local until the array exists, so numVertices does not announce
        // vertices without storage.
        uint16_t nv = bin_lee_ushort(f);
        c->punto = (uint16_t *)fobr_lista(f, nv, sizeof(uint16_t), 2);
        c->numVertices = nv;
        for (uint16_t k = 0; k < nv; k++) c->punto[k] = lee_punto(f, o);
    }
}

static void lee_lineas(FILE *f, uint16_t v, obra_t *o)
{
    ASERTO(o->numLineasRepl == 0 && o->lineaRepl == NULL);
    uint16_t n = bin_lee_ushort(f);
    o->lineaRepl = (lineaRepl_t *)fobr_lista(f, n, sizeof(lineaRepl_t), BYTES_MIN_LINEA + o->numGrupos);
    o->numLineasRepl = n;
    for (uint16_t i = 0; i < n; i++) {
        lineaRepl_t *l = &o->lineaRepl[i];
        l->nombre = bin_lee_cadena(f);
        // Lines had no visibility flag before version 14 and count as visible.
        l->visible = v >= 14 ? bin_lee_bool(f) : CIERTO;
        l->visible_en_grupos = lee_visibles(f, o->numGrupos);
        l->punto = lee_punto(f, o);
    }
}

static void lee_conductos(FILE *f, uint16_t v, obra_t *o)
{
    ASERTO(o->numConductosVert == 0 && o->conductoVert == NULL);
    uint16_t n = bin_lee_ushort(f);
    o->conductoVert = (conductoVert_t *)fobr_lista(f, n, sizeof(conductoVert_t), BYTES_MIN_CONDUCTO);
    o->numConductosVert = n;
    for (uint16_t i = 0; i < n; i++) {
        conductoVert_t *c = &o->conductoVert[i];
        c->punto = lee_punto(f, o);
        c->giro = bin_lee_double(f);
        c->desplazamiento_x = bin_lee_double(f);
        c->desplazamiento_y = bin_lee_double(f);
        c->fijacion = fobr_lee_codigo(f);
        c->gpi = bin_lee_ushort(f);
        c->gpf = bin_lee_ushort(f);
        c->primeraPlanta = bin_lee_ushort(f);
        uint16_t np = bin_lee_ushort(f);
        // The floor count is checked against the groups before it sizes the array.
        comprueba_rango(f, o, c->gpi, c->gpf, c->primeraPlanta, np);
        c->planta = (planta_conducto_t *)fobr_lista(f, np, sizeof(planta_conducto_t), BYTES_MIN_PLANTA_COND);
        c->numPlantas = np;
        for (uint16_t k = 0; k < np; k++) {
            planta_conducto_t *p = &c->planta[k];
            p->tipo = fobr_lee_codigo(f);
            if (p->tipo == COND_CIRCULAR) {
                p->dim[0] = bin_lee_double(f);
            } else if (p->tipo == COND_RECTANGULAR) {
                p->dim[0] = bin_lee_double(f);
                p->dim[1] = bin_lee_double(f);
            } else {
                fobr_rechaza(f);   // a section kind this program does not know
            }
            for (int x = 0; x < 2; x++) {
                int32_t tipo = fobr_lee_codigo(f);
                if (tipo == 0) continue;
                valor_tipado_t *val = NULL;
                int32_t tipo_2 = 0;
                fopc_lee_valor(f, v, &tipo_2, &val);
                // The value goes into the duct before the two types are compared, so if they
                // differ and the file is refused, the job already owns it. The type kept is the
                // one that came with the value.
                p->valor[x].tipo = tipo_2;
                p->valor[x].valor = val;
                if (tipo_2 != tipo) fobr_rechaza(f);
            }
        }
    }
}

// The obsolete anchor-bolt block of files up to version 36.
static void salta_pernos_antiguos(FILE *f)
{
    uint16_t n = bin_lee_ushort(f);
    // Each inner list takes at least its own 16-bit count.
    rest_exige(f, 2u * n);
    for (uint16_t i = 0; i < n; i++) {
        uint16_t m = bin_lee_ushort(f);
        // Five doubles take 40 of the 42 bytes, the other 2 being for the string. Strings vary in
        // length, so the block is read through record by record and not skipped by a fixed
        // distance.
        rest_exige(f, 42u * m);
        for (uint16_t k = 0; k < m; k++) {
            cad_libera(bin_lee_cadena(f));
            for (int d = 0; d < 5; d++) (void)bin_lee_double(f);
        }
    }
}

// Whether a leg reinforcement names a column bar diameter that walls may
// not use.
static BOOL armado_no_utilizable(const obra_t *o, const armado2d_t *a)
{
    // Without a diameter table there is nothing to compare with, and the reinforcement passes.
    const serie_diametros_t *d = obra_diametros_material(o, &o->acero_barras_pilares);
    if (a == NULL || d == NULL) return FALSO;
    for (uint16_t ind : {a->caraIzq.indDiamH, a->caraIzq.indDiamV, a->caraDer.indDiamH, a->caraDer.indDiamV}) {
        // An index beyond the table is passed over and does not count as unusable; this also keeps
        // the lookup inside the table.
        if (ind >= d->numDiams) continue;
        if (!d->diam[ind].utilizable_en_pantallas) return CIERTO;
    }
    return FALSO;
}

// Step 6: results that no longer fit the job are dropped with a warning.
static void comprueba_resultados(uint16_t v, obra_t *o)
{
    geoObra_t *go = o->pantallas;
    if (!o->con_resultados || go->numGeoUsadas == 0) return;
    const char *texto = NULL;
    // Results from before version 6 are dropped without looking at them. For later versions one
    // unusable diameter is enough, and setting texto ends all three loops.
    if (v < 6) {
        texto = "#880#\n#1036#";
    } else {
        for (uint16_t i = 0; i < go->numGeoUsadas && texto == NULL; i++) {
            const result_pantalla_t *r = go->geoUsada[i].pantUsada.result;
            const pantalla_t *pt = geo_pantalla_usada(go, i);
            for (uint16_t k = 0; r != NULL && pt != NULL && k < pt->numPlantas && texto == NULL; k++) {
                array_t *a = r->planta[k];
                for (uint32_t s = 0; a != NULL && s < arr_GetNumElementos(a); s++)
                    if (armado_no_utilizable(o, (const armado2d_t *)arr_GetPuntero(a, s))) {
                        texto = "#1035#\n#1036#";
                        break;
                    }
            }
        }
    }
    if (texto == NULL) return;
    char *t = obramsg_texto(texto);
    aviso_interno(t != NULL ? t : texto, FALSO);
    if (t != NULL) msg_libera(t);
    // The calculation goes together with the results, so the job has to be calculated again.
    obra_libera_resultados(o);
    if (o->calculada) obra_libera_calculo(o);
}

// Fix-ups of old files: points take the groups of what stands on them.
static void asocia_puntos_antiguos(uint16_t v, obra_t *o)
{
    // A version 0 file needs this for columns, walls and ducts, versions 1 to 3 for walls and
    // ducts, and later ones for none. It runs after all three have been read.
    if (v == 0)
        for (uint16_t i = 0; i < o->numPilares; i++)
            cota_asocia_rango(o->pilar[i].punto, o->pilar[i].gpi, o->pilar[i].gpf, o->puntos);
    if (v > 3) return;
    geoObra_t *go = o->pantallas;
    for (uint16_t i = 0; i < go->numGeoUsadas; i++) {
        const pantalla_t *pt = geo_pantalla_usada(go, i);
        // USHRT_MAX is not a usable point index, so such an entry has nothing to associate.
        if (pt != NULL && go->geoUsada[i].pantUsada.punto != USHRT_MAX)
            cota_asocia_rango(go->geoUsada[i].pantUsada.punto, pt->gpi, pt->gpf, o->puntos);
    }
    for (uint16_t i = 0; i < o->numConductosVert; i++)
        cota_asocia_rango(o->conductoVert[i].punto, o->conductoVert[i].gpi, o->conductoVert[i].gpf, o->puntos);
}

// Needed after a read or write was left through an exception: s_fichero would stay set and the
// next obra_lee or obra_graba would stop at its assertion. It forgets the pointer and does not
// close the file.
void obra_olvida_fichero(void)
{
    s_fichero = NULL;
}

// The old tables' conversion of a job file before the series, while the
// rest of the file is read: a refusal (the read error, a record this
// version cannot read) leaves obra_lee through an exception, and the
// conversion's state goes with it, nothing reported.
namespace {
struct conversion_en_curso_t {
    // Points to obra_lee's variable and not to the conversion, because the guard is built before
    // the conversion starts and has to see later changes, including the NULL that disarms it.
    antperf_datos_t **datos;
    ~conversion_en_curso_t()
    {
        // NULL means that no conversion was begun or that obra_lee has already finished it.
        if (*datos == NULL) return;
        array_t *ninguna = NULL;
        antperf_convierte_perfiles_antiguos(*datos, &ninguna, NULL);
    }
};
}  // namespace

// Returns FALSO when the job has no file and CIERTO when it was read; a refused file leaves
// through an exception. The job has to arrive with no groups, floors, columns, contours, lines or
// ducts, as the assertions along the way require. The blocks are read in the order of obra_graba,
// with the version deciding which ones older files lack.
BOOL obra_lee(obra_t *o, obra_mostrar_fichero_t mostrar_fichero)
{
    ASERTO_PUNTERO(o->nombre);
    const char *ultimo = obra_nombre_fich_ultima_obra(o->con_estructura, o->con_conductos);
    // Done before the existence test, so that a file it puts back is found.
    obra_recupera_grabacion_cortada(o->nombre);   // a replacement stopped between its renames
    // 1. no file: the "no job" title and no last job
    if (o->nombre == NULL || !vdir_existe_fichero(o->nombre)) {
        char *t = msg_expande_entorno("#905#");
        if (o->titulo_1 != NULL) cad_libera(o->titulo_1);
        o->titulo_1 = cad_duplica(t != NULL ? t : "");
        if (t != NULL) msg_libera(t);
        obra_graba_ultima_obra(NULL, o->con_estructura, o->con_conductos);
        return FALSO;
    }

    // 2. the header
    ASERTO(s_fichero == NULL);
    uint16_t v = 0;
    char *titulo = NULL;
    FILE *f = bin_abre_lectura(o->nombre, OBRA_VERSION_FICHERO, OBRA_FIRMA_FICHERO, ultimo, &v, &titulo);
    s_fichero = f;
    if (o->titulo_1 != NULL) cad_libera(o->titulo_1);
    o->titulo_1 = titulo;
    // Cleared now because calcCim is read just for a calculated job; otherwise the previous one
    // would remain.
    if (o->calcCim != NULL) mem_free(o->calcCim);
    o->calcCim = NULL;
    const BOOL est = o->con_estructura ? CIERTO : FALSO;

    // 3. the body
    if (o->titulo_2 != NULL) cad_libera(o->titulo_2);
    o->titulo_2 = bin_lee_cadena_opcional(f);                           // B1
    if (o->nombreCim != NULL) cad_libera(o->nombreCim);
    o->nombreCim = bin_lee_cadena_opcional(f);                          // B2
    o->cotaCim = bin_lee_double(f);                                     // B3
    int32_t norma = fobr_lee_codigo(f);                                 // B4 to B6
    // Each code is checked for range before it is used, and changed just when it differs from the
    // job's. The three come before the materials, whose indices refer to the tables of those
    // codes.
    if (norma < 1 || norma > 7) fobr_rechaza(f);
    if (norma != o->normaHorm) obra_cambia_norma_hormigon(o, norma);
    norma = fobr_lee_codigo(f);
    if (norma < 1 || norma > 4) fobr_rechaza(f);
    if (norma != o->normaAceroConf) obra_cambia_norma_acero_conf(o, norma);
    norma = fobr_lee_codigo(f);
    if (norma < 1 || norma > 6) fobr_rechaza(f);
    if (norma != o->normaAceroLam) obra_cambia_norma_acero_lam(o, norma);
    lee_materiales(f, v, o);                                            // B7
    fvnt_lee_viento(f, v, &o->viento);                                  // B8
    datsismo_libera(&o->sismo);                                         // B9
    o->sismo = datsismo_lee(&v, f);
    for (double &d : o->coefPilaresHorm) d = bin_lee_double(f);         // B10
    for (double &d : o->coefPilaresAcero) d = bin_lee_double(f);
    o->opc_conductos.tipo = fobr_lee_codigo(f);                         // B11
    for (double &d : o->opc_conductos.valor) d = bin_lee_double(f);
    o->calculada = bin_lee_ushort(f) != 0 ? CIERTO : FALSO;             // B12
    o->con_resultados = bin_lee_ushort(f) != 0 ? CIERTO : FALSO;        // B13
    if (est) {                                                          // B14
        // datosPlanosEstr is not created here: a job with structure has to arrive with it.
        o->datosPlanosEstr->numPlanosCargasCim = bin_lee_ushort(f);
        o->datosPlanosEstr->numPlanosReplanteo = v >= 29 ? bin_lee_ushort(f) : 0;
    }
    if (o->calculada) o->calcCim = lee_calc_grupo(f);                   // B15
    // Before version 31 the job keeps the foundation label offsets it came with.
    if (est && v >= 31) {                                               // B16
        desrot_libera(o->desplRotulosCim);
        o->desplRotulosCim = fvnt_lee_desrot(f, num_planos_replanteo(o));
    }
    if (est) {                                                          // B17
        datcalc_libera(o->datosCalc);
        o->datosCalc = datcalc_lee(f, &v, o->sismo);
        if (v <= 2 && o->datosCalc->estab_global == NULL) o->datosCalc->estab_global = estab_crea();
    }
    // The former results data goes first, because the lists and options read below are assigned
    // without freeing what was there.
    obra_libera_datos_res(o);                                           // B18
    fser_lee_series(f, v, o);
    if (v <= 36) salta_pernos_antiguos(f);                              // B19
    fser_lee_series_vigas(f, v, o, FALSO);                              // B20
    fser_lee_series_vigas(f, v, o, CIERTO);                             // B21
    asigcce_libera(o->asigCCE);                                  // B22
    o->asigCCE = asigcce_lee(f);
    fser_lee_tablas(f, v, o);                                           // B23
    datosRes_t *d = &o->datosRes;
    d->opcPil = fopc_lee_opcpil(f, v, o->normaHorm);                    // B24
    d->opcPanyos = fopc_lee_opcpanyos(f, v, o->normaHorm);              // B25
    // The beam options are read with the slab options at hand, so B25 has to precede B26.
    d->opcVigas = fopc_lee_opcvigas(f, v, o->normaHorm, d->opcPanyos);  // B26
    // For these versions, what the slab options hold as minimum moments is released and the
    // comparison mode is set here.
    if (v < 60) {
        mominpa_libera(&d->opcPanyos->momentos_minimos_obra);
        d->opcPanyos->momentos_minimos_obra.comprobacion = MMIN_COMPROBAR_CON_OBRA;
    }
    d->opcMurFab = v >= 57 ? opmurfab_lee(f, o->normaHorm) : opmurfab_lee_defecto(o->normaHorm);   // B27
    serperf_libera_series(&d->series_perfiles);                        // B28
    d->series_perfiles = NULL;
    // Stays NULL from version 40 on. For older files it holds the conversion of the old profile
    // tables, which the columns still need in fpil_lee_pilar, so it is finished after the whole
    // job has been read.
    antperf_datos_t *antiguas = NULL;
    conversion_en_curso_t conversion{&antiguas};   // freed if the job is refused on the way
    if (v >= 40)
        d->series_perfiles = serperf_lee_series(f);
    else
        antiguas = antperf_inicia_conversion_obra(f, FALSO, &d->series_perfiles);
    // An older file leaves the job's own plate configuration in place.
    if (v >= 41) {                                                      // B29
        configpl_libera(o->configPlacas);
        o->configPlacas = configpl_lee(f);
    }
    lee_grupos(f, v, o);                                                // B30
    lee_plantas(f, v, o);                                               // B31
    cota_libera_geo(o->puntos, o->puntos->captura, o->puntos->datos_app);   // B32
    // This service is optional, and when present it has to prepare the points before they are
    // read.
    if (entpil_servicios()->cotacond_prepara_puntos != NULL) entpil_servicios()->cotacond_prepara_puntos(o->puntos, v);
    cota_lee_geo(o->puntos, f, v);
    // The points keep one association more than there are groups and one level more than there are
    // floors: 3 groups and 6 floors require 4 and 7. Groups and floors are therefore read first.
    if (o->puntos->numAsoc != o->numGrupos + 1 || o->puntos->numNiveles != o->numPlantas + 1) fobr_rechaza(f);
    uint16_t numGeo = bin_lee_ushort(f);                                // B33
    if (numGeo > 0) fgeo_lee(f, v, o, numGeo);
    ASERTO(o->numPilares == 0 && o->pilar == NULL);                     // B34
    uint16_t np = bin_lee_ushort(f);
    o->pilar = (pilar_t *)fobr_lista(f, np, sizeof(pilar_t), BYTES_MIN_PILAR);
    o->numPilares = np;
    for (uint16_t i = 0; i < np; i++) fpil_lee_pilar(f, v, o, i, antiguas);
    lee_contornos(f, o);                                                // B35
    lee_lineas(f, v, o);                                                // B36
    lee_conductos(f, v, o);                                             // B37
    // Versions 39 to 42 carry the walls here, in the same body as MUROS.DAT. From version 43 they
    // are in that file, read after this one is closed, and before 39 there are none.
    if (v >= 39 && v < 43) mur_lee_graba_muros(o->muros, o, f, FALSO);  // B38
    if (v >= 53) {                                                      // B39
        empter_libera_lista(o->empujes_terreno);
        // The count comes from B22, read earlier, and is 0 when that block gave nothing.
        o->empujes_terreno = empter_lee_lista(f, (uint16_t)(o->asigCCE != NULL ? o->asigCCE->numCCE : 0));
    }
    asocia_puntos_antiguos(v, o);

    // 4. closed (the last-job file back), then the walls file
    bin_cierra_lectura(f, o->nombre, ultimo);
    // Cleared before the walls file is opened, so a refusal there does not leave this pointer
    // behind.
    s_fichero = NULL;
    if (v >= 43) mur_lee_graba_fichero(o, FALSO);

    // 5. what the file does not hold
    if (entpil_servicios()->dobr_guarda_altura_total != NULL) entpil_servicios()->dobr_guarda_altura_total(o);
    obra_recalcula_niveles(o);
    for (uint16_t t = 0; t < o->pantallas->numGeoTipo; t++) cota_reenlaza_geo(&o->pantallas->geoTipo[t]);
    if (est) {
        obcmb_abre_grupos(o, CIERTO, CIERTO, CIERTO, CIERTO, CIERTO);
        obcmb_rehace_hipotesis(o);
    }

    // 6 to 8. results check, old profile tables, old span kinds
    comprueba_resultados(v, o);
    if (antiguas != NULL) antperf_convierte_perfiles_antiguos(antiguas, &d->series_perfiles, mostrar_fichero);
    // The conversion has been consumed, and NULL keeps the guard's destructor from running it a
    // second time.
    antiguas = NULL;
    if (v < 45) obra_asigna_tipos_tramo_pilares(o);
    return CIERTO;
}

// ---------------------------------------------------------------- compatibility

BOOL obra_acero_compatible(int horm, int acero)
{
    ASERTO(acero >= 0 && acero < DatMater.numAceros);
    ASERTO(horm >= 0 && horm < DatMater.numHorms);
    // The same limits as the assertions, tested again so that the table is not indexed out of
    // range if execution continues past them. This case returns FALSO without a warning.
    if (acero < 0 || acero >= DatMater.numAceros || horm < 0 || horm >= DatMater.numHorms || DatMater.mat_acero == NULL)
        return FALSO;
    // The table is indexed by steel first and then by concrete, both as positions in the codes now
    // loaded. An incompatible pair gives a warning that names both materials.
    if (DatMater.mat_acero[acero].hormigon[horm].compatibilidad) return CIERTO;
    aviso("#1528#", DatMater.acero[acero].nombre, DatMater.hormigon[horm].nombre);
    return FALSO;
}
