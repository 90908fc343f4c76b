// prueba_obraver.cpp - main job files of any version for the tests.
//
// Each item is written by a small function of its own, in the order of the
// file, with its version gate in front of it (V() below).  The gates are the
// versions at which the items appeared; obsolete items are written only by
// the versions that held them.  Values the job record keeps as 32-bit
// codes go out as u16, BOOLs as bool bytes.
#define MODULO_FUENTE "prueba_obraver (PRUEBAS)"

#include "prueba_obraver.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "arrayfich.h"
#include "datmater.h"
#include "empmu.h"
#include "empujter.h"
#include "cotpant.h"
#include "entpil.h"
#include "errvig.h"
#include "fopcion.h"
#include "murobra.h"
#include "obcarpil.h"
#include "obra.h"
#include "obracond.h"
#include "opccalc.h"
#include "opcpanyo.h"
#include "pilares.h"
#include "prueba_calcver.h"
#include "prueba_sismover.h"
#include "piezas.h"
#include "placas.h"
#include "tablas.h"
#include "veassert.h"
#include "velkbin.h"
#include "velkdir.h"
#include "velkio.h"
#include "velkstr.h"

#define FIRMA_OBRA "BRALDEN Espacial"

// The file being written and its version: one file at a time.
static FILE *s_f = NULL;
// Version of the file in progress. pov_graba_obra sets it before any record goes out, and V() as
// well as the caps of the seismic and calculation records read it, so a writer called outside
// pov_graba_obra would work with the version of the previous file.
static uint16_t s_version = 0;
static BOOL s_debug = FALSO;
// Callbacks that turn a piece into a profile and into its old series and index. The pointer is
// kept, not the structure, so what it points to must outlive the writing. Steel pieces need it
// below version 44, and the plate blocks need it at 41.
static const pov_perfiles_t *s_perfiles = NULL;
// Old series index of the storey being written (files before 40).
static uint16_t s_serie_antigua = 0;

// The gate is inclusive: V(40) holds at 40 and above, so !V(40) means 39 and below. A span of
// versions takes two gates: V(39) && !V(43) covers 39 to 42.
static bool V(uint16_t desde) { return s_version >= desde; }

// These short names write to s_f in the file's types and narrow without a check: u16 keeps the low
// 16 bits, so 65536 would go out as 0. The width chosen here is part of the layout; changing it
// shifts all that follows in the file.
static void u16(uint32_t v) { bin_graba_ushort((uint16_t)v, s_f); }
static void i16(int32_t v) { bin_graba_short((int16_t)v, s_f); }
static void u32(uint32_t v) { bin_graba_ulong(v, s_f); }
static void i32(int32_t v) { bin_graba_long(v, s_f); }
static void f64(double v) { bin_graba_double(v, s_f); }
static void byte(unsigned v) { bin_graba_byte((BYTE)v, s_f); }
static void chr(char v) { bin_graba_char(v, s_f); }
// Normalises the value first, so a flag held as any nonzero number goes out as CIERTO.
static void bol(BOOL v) { bin_graba_bool(v ? CIERTO : FALSO, s_f); }
// A NULL string goes out as an empty one here, while cad_opc below hands the NULL on to the
// optional-string writer. The two are separate forms in the file and can't be swapped.
static void cad(const char *s) { bin_graba_cadena(s != NULL ? s : "", s_f); }
static void cad_opc(const char *s) { bin_graba_cadena_opcional(s, s_f); }
static void s_n(char c) { bin_graba_s_n(c, s_f); }
// Writes no count. The number of values is fixed by the layout or was written earlier, so n must
// agree with what the reader expects at that place.
static void f64s(const double *v, int n)
{
    for (int i = 0; i < n; i++) f64(v[i]);
}

// ---------------------------------------------------------------------------
// Records of other subsystems
// ---------------------------------------------------------------------------

// The records of the seismic and calculation data, laid out by the
// versioned writers of the tests of their readers (prueba_sismover.h,
// prueba_calcver.h) through this file's typed output, so that a debug file
// carries its type letters.
struct FlujoObra {
    // Each method returns the object, so that calls can be chained. The bodies call the bin_
    // writers directly because inside this struct the names u16 and cad mean the members: a plain
    // u16(v) here would call itself without end.
    FlujoObra &u16(uint32_t v)
    {
        bin_graba_ushort((uint16_t)v, s_f);
        return *this;
    }
    FlujoObra &b(BOOL v)
    {
        bin_graba_bool(v ? CIERTO : FALSO, s_f);
        return *this;
    }
    FlujoObra &d(double v)
    {
        bin_graba_double(v, s_f);
        return *this;
    }
    FlujoObra &cad(const char *t)
    {
        // Unlike the file-level cad(), this passes the pointer on as it is, with no empty string
        // put in place of NULL.
        bin_graba_cadena(t, s_f);
        return *this;
    }
    FlujoObra &puntos(array_t *a)
    {
        arr_GrabarPunto2D(a, s_f);
        return *this;
    }
};

// Seismic records: their own version from 46 (the record's at most 53).
static void sismo(const datsismo_t *d)
{
    FlujoObra f;
    // The job version is capped at the record's own last version: a job of version 40 asks for a
    // record of version 40, one of version 60 for Version_actual_sismo. The group and floor
    // records below get the job version without a cap.
    prueba_sismover::graba_en(f, d, s_version < Version_actual_sismo ? s_version : Version_actual_sismo);
}
static void sismo_grupo(const datsismo_grupo_t *d)
{
    FlujoObra f;
    prueba_sismover::graba_grupo_en(f, d, s_version);
}
static void sismo_planta(const datsismo_planta_t *d)
{
    FlujoObra f;
    prueba_sismover::graba_planta_en(f, d, s_version);
}

// The calculation data as the versioned writer takes them.
static prueba_calcver::Calc calc_de(const datosCalc_t *d)
{
    // Builds a plain copy of the calculation data for the versioned writer. The vectors take their
    // lengths from the counts in d, so each array in d must hold at least as many elements as its
    // count says.
    prueba_calcver::Calc c;
    c.F = d->numHipotesisFrontEstaticas;
    c.modos = d->numModos;
    c.S = d->numHipotesisRealEstaticas;
    c.dirs = d->numDireccionesDinamicas;
    c.porDir = d->numHipotesisDinamDireccion;
    for (int k = 0; k < 5; k++) c.tipos[k] = d->numTipos[k];
    c.indice.assign(d->indiceH, d->indiceH + c.S);
    c.coef.assign(d->coefH, d->coefH + c.S);
    // The flag decides, not the pointer: when coefParticipacion_calculados is off, the
    // coefficients are left out even if a table is still attached.
    const coefParticipacion_t *p = d->coefParticipacion_calculados ? d->coefParticipacion : NULL;
    c.participacion = p != NULL;
    if (p != NULL) {
        // The dynamic hypotheses are numbered through directions and hypotheses per direction
        // together: 2 directions with 3 hypotheses give D = 6 rows, each with one entry per mode.
        const unsigned D = (unsigned)c.dirs * c.porDir;
        c.hip.resize(D);
        for (unsigned i = 0; i < D; i++)
            for (uint16_t m = 0; m < c.modos; m++) {
                const coefpart_modo_t &x = p->hip[i].modo[m];
                // The writer's row has five places and the job keeps four values, so coefModo
                // fills the last two.
                c.hip[i].push_back({x.redDuct, x.redDesplaz, x.aceleracionModo, x.coefModo, x.coefModo});
            }
        for (uint16_t m = 0; m < c.modos; m++) {
            const coefpart_datos_modo_t &x = p->datos_modo[m];
            prueba_calcver::Modo q;
            q.periodo = x.periodo;
            q.Lx = x.Lx;
            q.Ly = x.Ly;
            q.Lgz = x.Lgz;
            q.Mx = x.Mx;
            q.My = x.My;
            // The correlation is a lower triangle with its diagonal: mode m carries m + 1
            // coefficients, against modes 0 to m. With 3 modes the rows have 1, 2 and 3 entries, 6
            // in all.
            q.corr.assign(x.coef_simultaneidad_modo, x.coef_simultaneidad_modo + m + 1);
            c.modo.push_back(q);
        }
    }
    // The position in this list is the position in the file, so the order of the five combination
    // groups must stay as it is.
    const uint16_t g[5] = {d->grupoCmbDesplazam, d->grupoCmbHormigon, d->grupoCmbAceroCon, d->grupoCmbAceroLam,
                           d->grupoCmbCimentacT};
    for (int k = 0; k < 5; k++) c.grupos[k] = g[k];
    c.sismo = d->conHipotesisSismo ? 1 : 0;
    const estab_global_t *e = d->estab_global;
    // Before 4 the wind had no displacement factor, and so no place in the
    // global stability.
    if (e != NULL && s_version < 4 && e->numHipotesisViento > 0) {
        // Keeps the gravity hypotheses, the amplified modes and the dynamic factors. The wind
        // lists and the results stay empty, since the result rows are sized by the wind hypotheses
        // that this form can't name.
        prueba_calcver::Estab &x = c.estab;
        x.grav.assign(e->hipGravitatoria, e->hipGravitatoria + e->numHipotesisGravitatoria);
        x.modos.assign(e->modo, e->modo + e->numModosAmplificar);
        x.factor_din.assign(e->factorDesplazamientosDinamicas,
                            e->factorDesplazamientosDinamicas + e->numHipotesisDinamicas);
    } else if (e != NULL) {
        prueba_calcver::Estab &x = c.estab;
        x.grav.assign(e->hipGravitatoria, e->hipGravitatoria + e->numHipotesisGravitatoria);
        x.modos.assign(e->modo, e->modo + e->numModosAmplificar);
        x.viento.assign(e->hipViento, e->hipViento + e->numHipotesisViento);
        x.factor_viento.assign(e->factorDesplazamientosViento,
                               e->factorDesplazamientosViento + e->numHipotesisViento);
        x.factor_din.assign(e->factorDesplazamientosDinamicas,
                            e->factorDesplazamientosDinamicas + e->numHipotesisDinamicas);
        // Results count as present when the flag is set and the table of moment ratios exists; the
        // flag alone would lead the loop below through a NULL table.
        x.resultados = e->hay_resultados && e->relacionMomentos.gravitatoria != NULL;
        if (x.resultados) {
            x.mom_viento.assign(e->momentos.viento, e->momentos.viento + e->numHipotesisViento);
            x.mom_modo.assign(e->momentos.modoAmpl, e->momentos.modoAmpl + e->numModosAmplificar);
            for (uint16_t k = 0; k < e->numHipotesisGravitatoria; k++) {
                const estab_relacion_t &r = e->relacionMomentos.gravitatoria[k];
                // One row per gravity hypothesis, with a column per wind hypothesis here and per
                // amplified mode in the next line: 2 gravity and 4 wind hypotheses give two rows
                // of 4. The moments above have a single row each.
                x.rel_viento.emplace_back(r.viento, r.viento + e->numHipotesisViento);
                x.rel_modo.emplace_back(r.modoAmpl, r.modoAmpl + e->numModosAmplificar);
            }
        }
    }
    return c;
}

// Calculation data: their own version from 56 (the block's at most 57).
static void datos_calc(const datosCalc_t *d)
{
    FlujoObra f;
    // The same cap as for the seismic record: a job version at or above VERSION_ACTUAL_DATOS_CALC
    // writes the block in that last form, a lower one in its own.
    prueba_calcver::bloque_en(f, calc_de(d), s_version < VERSION_ACTUAL_DATOS_CALC ? s_version : VERSION_ACTUAL_DATOS_CALC);
}

// The old profile tables that files before 40 hold at the place of the
// profile series: a u16 count of series, then per series its family, kind,
// name and profile count, per profile its name and values (family 0: Xso
// Yso Xse Yse Xno Yno Xne Yne and values 8 to 14).  By default one rolled
// I series (an IPE 200) stands for them when the job has steel pieces
// (their profiles name it), none otherwise; a test may write its own.
static void (*s_tablas_antiguas)(FILE *fichero) = NULL;
// The function installed here stays in force for later files until it is replaced; NULL brings
// back the default tables. It receives the open stream in the middle of the job and must write the
// whole block, the count of series included.
void pov_pon_tablas_antiguas(void (*graba)(FILE *fichero)) { s_tablas_antiguas = graba; }
// Looks at the pieces of the column storeys and stops at the first steel one. Profiles named just
// in the results are not looked at, so they don't bring in the default series.
static bool hay_acero(const obra_t *o)
{
    for (uint16_t i = 0; i < o->numPilares; i++)
        for (uint16_t k = 0; k < o->pilar[i].numPlantas; k++)
            if (descpiez_tipo(o->pilar[i].planta[k].pieza) == DESCPIEZ_METALICA) return true;
    return false;
}

static void tablas_perfiles_antiguas(const obra_t *o)
{
    // A test's own tables come first, even for a job without steel; the check for steel pieces
    // applies to the default alone.
    if (s_tablas_antiguas != NULL) {
        s_tablas_antiguas(s_f);
        return;
    }
    if (!hay_acero(o)) {
        // A count of zero is the complete block: no series follows it.
        u16(0);
        return;
    }
    pov_tablas_antiguas_por_defecto(s_f);
}

// Writes through its argument and has the form of the callback, so it can also be given to
// pov_pon_tablas_antiguas, which makes the default series appear in a job without steel.
void pov_tablas_antiguas_por_defecto(FILE *f)
{
    bin_graba_ushort(1, f);
    bin_graba_ushort(0, f);   // rolled
    bin_graba_ushort(1, f);   // I
    bin_graba_cadena("IPE", f);
    bin_graba_ushort(1, f);
    bin_graba_cadena("200", f);
    // The corners are stored as distances, so fabs drops the signs of the list: -0.1 goes out as
    // 0.1. These eight values and the seven of the next loop make the 15 of a rolled profile.
    for (double v : {0.05, -0.1, 0.05, -0.1, 0.05, 0.1, 0.05, 0.1}) bin_graba_double(std::fabs(v), f);   // corners
    for (double v : {142e-8, 1940e-8, 6.98e-8, 28.5e-4, 0.0085, 0.0056, 0.0})   // Izz Iyy It A Ala Alma #14
        bin_graba_double(v, f);
}

// Values of a rolled profile: Xso Yso Xse Yse Xno Yno Xne Yne and values 8
// to 14; of the other families then values 15 17 16 18 19 20 21.  The
// channel series is kind 3 (its pairs named "2UPN..." in the old tables),
// the tube family 1, kind 0.
void pov_tablas_antiguas_de_prueba(FILE *f)
{
    // Two series follow, a rolled one with two profiles and a tube one with a single profile. Each
    // count must match the number of records written after it, since nothing else marks where a
    // series or a profile ends.
    bin_graba_ushort(2, f);
    bin_graba_ushort(0, f);
    bin_graba_ushort(3, f);
    bin_graba_cadena("UPN", f);
    bin_graba_ushort(2, f);
    // The height picks the name and the corner distances: 0.1 gives 2UPN100 with h / 2 = 0.05, and
    // 0.12 gives 2UPN120 with 0.06. The seven section values below are the same for both profiles.
    for (double h : {0.1, 0.12}) {
        bin_graba_cadena(h < 0.11 ? "2UPN100" : "2UPN120", f);
        for (double v : {0.05, h / 2, 0.05, h / 2, 0.05, h / 2, 0.05, h / 2}) bin_graba_double(v, f);
        for (double v : {29.3e-8, 206e-8, 2.81e-8, 13.5e-4, 0.0085, 0.006, 0.0}) bin_graba_double(v, f);
    }
    bin_graba_ushort(1, f);
    bin_graba_ushort(0, f);
    bin_graba_cadena("", f);
    bin_graba_ushort(1, f);
    bin_graba_cadena("60.3x3", f);
    // Values 0 to 14 are zero except number 13, the wall of 0.003. With the diameter and the six
    // zeros after it the profile has 15 + 1 + 6 = 22 values, as a family other than the rolled one
    // needs.
    for (int k = 0; k < 15; k++) bin_graba_double(k == 13 ? 0.003 : 0.0, f);   // web (value 13): the wall
    bin_graba_double(0.0603, f);   // value 15: the diameter
    for (int k = 0; k < 6; k++) bin_graba_double(0.0, f);
}

// ---------------------------------------------------------------------------
// Header
// ---------------------------------------------------------------------------

// The stream takes its debug mode from the byte it starts with, as a stream
// being read does; the header is then written with the typed writers.
static FILE *abre(const char *path, uint16_t version, const char *titulo, BOOL debug)
{
    // The job is written under the final name with the extension TM$, and the real path is handed
    // over at closing. Two jobs that differ in nothing but their extension would therefore share
    // this working name.
    char *temporal = vdir_cambia_extension(path, "TM$");
    FILE *f = lc_fopen(temporal, "w+b", MODULO_FUENTE, __LINE__);
    cad_libera(temporal);
    s_debug = debug;
    BYTE b = debug ? 1 : 0;
    // The mode byte is written raw, since the typed writers depend on the mode that this byte
    // sets.
    lc_fwrite(&b, 1, 1, f, MODULO_FUENTE, __LINE__);
    // The stream is open for both reading and writing, and C requires a flush or a seek between a
    // write and a read. The fseek below does the same for the way back and leaves the position
    // just after the mode byte.
    fflush(f);
    rewind(f);
    bin_lee_modo_debug(f);
    fseek(f, 0, SEEK_END);
    // The version follows the mode byte, then come the signature and the first title. The title is
    // thus part of the header, and the body written by pov_graba_obra starts with the second one.
    bin_graba_ushort(version, f);
    bin_graba_cadena(FIRMA_OBRA, f);
    bin_graba_cadena(titulo != NULL ? titulo : "", f);
    return f;
}

// ---------------------------------------------------------------------------
// Material records, bar series, beam series
// ---------------------------------------------------------------------------

static void material(const material_t *m)
{
    u16(m->indice);
    cad(m->nombre);
    // The bar series has a meaning for steels and bolts alone; any other material stores 65535 in
    // its place, whatever the job holds in serie.
    u16(m->tipo == MAT_ACERO || m->tipo == MAT_ACERO_PERNOS ? m->serie : 65535u);
}

static void materiales(const obra_t *o)
{
    // The records carry no tag of their own, so their place tells the reader which material each
    // one is. There are 12 before version 34, 16 from 34 with the foundation's, and 17 from 50
    // with the additional concrete.
    material(&o->horm_forjados);
    if (V(34)) material(&o->horm_forjados_cimentacion);
    material(&o->horm_pilares_y_pantallas);
    if (V(50)) material(&o->horm_adicional);
    material(&o->acero_barras_pilares);
    material(&o->acero_estr_pilares);
    material(&o->acero_inf_losas);
    material(&o->acero_sup_losas);
    material(&o->acero_punzonamiento);
    if (V(34)) {
        material(&o->acero_inf_losas_cimentacion);
        material(&o->acero_sup_losas_cimentacion);
        material(&o->acero_punzonamiento_cimentacion);
    }
    material(&o->acero_inf_forjados);
    material(&o->acero_sup_forjados);
    material(&o->acero_perfiles_conf_pilares);
    material(&o->acero_perfiles_lam_pilares);
    material(&o->acero_pernos_anclaje);
}

static void series_barras(const obra_t *o)
{
    const datosRes_t *d = &o->datosRes;
    u16(d->numSeries);
    for (uint16_t s = 0; s < d->numSeries; s++) {
        const serie_diametros_t *sd = &d->serie[s];
        u16(sd->numDiams);
        for (uint16_t k = 0; k < sd->numDiams; k++) {
            const diametro_t *di = &sd->diam[k];
            cad(di->nombre);
            f64(di->diametro_mm);
            f64(di->area_m2);
            bol(di->utilizable_en_pilares);
            if (V(15)) bol(di->utilizable_en_pantallas);
            // Before 15 the column data only stand for a diameter of columns;
            // one of walls alone takes the installed data.
            bool con_datos = V(15) ? (di->utilizable_en_pilares || di->utilizable_en_pantallas)
                                   : di->utilizable_en_pilares != 0;
            // Nothing marks that the column data are left out: the reader has to conclude it from
            // the flags just written. The test must therefore rest on values that are already in
            // the file for that version.
            if (!con_datos) continue;
            ASERTO_PUNTERO(di->datosPil);
            f64(di->datosPil->sep_max_cm);
            f64(di->datosPil->factor_sep_lado_min);
            f64(di->datosPil->factor_sep_nucleo_min);
            // One minimum stirrup index per bar series, with no count in front because numSeries
            // opened the block: with 3 series each diameter ends in 3 numbers.
            for (uint16_t j = 0; j < d->numSeries; j++) u16(di->datosPil->indDiamEstrMin[j]);
        }
    }
}

// Obsolete anchor bolts of files up to 36: one entry of two bolts, which the
// reader throws away.
static void pernos_obsoletos(void)
{
    // One entry, two bolts, then a name and five doubles for each bolt: 0.5 to 4.5 for the first
    // and 1.0 to 5.0 for the second, in steps of 1.
    u16(1);
    u16(2);
    for (int k = 0; k < 2; k++) {
        cad(k == 0 ? "M16" : "M20");
        for (int j = 0; j < 5; j++) f64(0.5 * (k + 1) + j);
    }
}


// ---------------------------------------------------------------------------
// Reinforcement tables: each form transcribed from the job file's layout
// (a slot without a table is the u16 0xFFFE alone)
// ---------------------------------------------------------------------------

static uint16_t milesimas_limitadas(double m)
{
    // Rounds metres to thousandths and holds the result between 0 and 9999: 0.25 gives 250, 12.0
    // gives 12000 and is stored as 9999, and a negative depth gives 0. An upper limit of 10 m or
    // more thus reads back as 9.999.
    const double r = std::floor(m * 1000.0 + 0.5);
    return r >= 10000.0 ? 9999 : (uint16_t)(r < 0 ? 0 : r);
}
// No limits here, unlike the function above: 0.15 gives 150, and the length must lie between 0 and
// 65.535 m to fit in 16 bits. For centesimas below, the top is 655.35 m.
static uint16_t milesimas(double m) { return (uint16_t)std::floor(m * 1000.0 + 0.5); }
static uint16_t centesimas(double m) { return (uint16_t)std::floor(m * 100.0 + 0.5); }
static void barras(tab_barras_t g)
{
    byte(g.numBarras);
    byte(g.indDiam);
}
static bool cabecera_tabla(const tabla_armado_t *t)
{
    // A missing table takes the mark 0xFFFE where its number would stand, and the false result
    // tells the caller to write nothing more. A real table must not use that number.
    if (t == NULL) {
        u16(0xFFFE);
        return false;
    }
    u16(t->numTabla);
    cad(t->nombre);
    return true;
}
static void diametros_lista(const tab_diametros_t *d)
{
    u16(d->serie);
    u16(d->numDiams);
    for (uint16_t i = 0; i < d->numDiams; i++) u16(d->indDiam[i]);
}
static void diametros_pil(const tab_diametros_pil_t *d)
{
    // The stirrup diameters come first with their own count, then the bar diameters, each with its
    // least stirrup diameter and its largest stirrup spacing in whole centimetres: 0.15 m is
    // stored as 15.
    u16(d->numDiamsEstr);
    for (uint16_t i = 0; i < d->numDiamsEstr; i++) u16(d->indDiamEstr[i]);
    u16(d->numDiams);
    for (uint16_t i = 0; i < d->numDiams; i++) {
        u16(d->diam[i].indDiam);
        u16(d->diam[i].indDiamMinEstr);
        u16(centesimas(d->diam[i].sepMaxEstr));
    }
}
static void cercos(const disp_cercos_t *d)
{
    // Everything is a byte: the number of ties, then for each tie the number of bars it holds and
    // the bars' numbers. An arrangement without ties is a single 0.
    byte(d->numCercos);
    for (uint8_t c = 0; c < d->numCercos; c++) {
        byte(d->cerco[c].numBarras);
        for (uint8_t b = 0; b < d->cerco[c].numBarras; b++) byte(d->cerco[c].barra[b]);
    }
}
// Flat slabs, walls and stairs.
static void tabla_cadas(const tabla_armado_t *t)
{
    if (!cabecera_tabla(t)) return;
    diametros_lista(&t->diametros);
    u16(t->numEntradas);
    for (uint16_t i = 0; i < t->numEntradas; i++) {
        const tab_ent_losas_t &e = t->lista.losas[i];
        // The comma operator evaluates from left to right, so the file order is the order in the
        // line: spacing and diameter of the base, then of the reinforcement. Here a bar is given
        // by its spacing, in the tables of ribbed slabs and beams by a number of bars.
        u16(e.base.cada), byte(e.base.indDiam), u16(e.ref.cada), byte(e.ref.indDiam);
        u16(milesimas_limitadas(e.cantoMin)), u16(milesimas_limitadas(e.cantoMax));
    }
}
static void tabla_reti(const tabla_armado_t *t)
{
    if (!cabecera_tabla(t)) return;
    diametros_lista(&t->diametros);
    u16(t->numEntradas);
    for (uint16_t i = 0; i < t->numEntradas; i++) {
        const tab_ent_reti_t &e = t->lista.reti[i];
        barras(e.base), barras(e.ref1), barras(e.ref2);
        u16(milesimas_limitadas(e.cantoMin)), u16(milesimas_limitadas(e.cantoMax));
    }
}
static void tabla_abacos(const tabla_armado_t *t)
{
    if (!cabecera_tabla(t)) return;
    diametros_lista(&t->diametros);
    u16(t->numEntradas);
    for (uint16_t i = 0; i < t->numEntradas; i++) {
        const tab_ent_abacos_t &e = t->lista.abacos[i];
        barras(e.base);
        u16(milesimas_limitadas(e.cantoMin)), u16(milesimas_limitadas(e.cantoMax));
    }
}
static void tabla_diam(const tabla_armado_t *t)
{
    // This table is its header and its diameters; no count of entries follows.
    if (cabecera_tabla(t)) diametros_lista(&t->diametros);
}
static void tabla_vigas(const tabla_armado_t *t)
{
    if (!cabecera_tabla(t)) return;
    diametros_lista(&t->diametros);
    u16(t->numEntradas);
    for (uint16_t i = 0; i < t->numEntradas; i++) {
        const tab_ent_vigas_t &e = t->lista.vigas[i];
        barras(e.base), barras(e.ref1), barras(e.ref2);
        // Beam limits go out as full doubles in metres, while the slab tables above use limited
        // thousandths.
        f64(e.anchoMin), f64(e.anchoMax), f64(e.cantoMin), f64(e.cantoMax);
    }
}
static void tabla_estribos(const tabla_armado_t *t)
{
    if (!cabecera_tabla(t)) return;
    diametros_lista(&t->diametros);
    u16(t->numEntradas);
    for (uint16_t i = 0; i < t->numEntradas; i++) {
        const tab_ent_estr_t &e = t->lista.estr[i];
        byte(e.cercos.veces), byte(e.cercos.numero), byte(e.ramas.veces), byte(e.ramas.numero);
        u16(e.indDiam);
        // Five lengths in thousandths without the limit of 9999, the spacing first: a spacing of
        // 0.2 and widths from 0.25 to 0.4 start the row as 200, 250, 400.
        for (double v : {e.separacion, e.anchoMin, e.anchoMax, e.cantoMin, e.cantoMax}) u16(milesimas(v));
    }
}
static void tabla_montaje(const tabla_armado_t *t)
{
    if (!cabecera_tabla(t)) return;
    diametros_pil(&t->diamPil);
    u16(t->numEntradas);
    for (uint16_t i = 0; i < t->numEntradas; i++) {
        const tab_ent_mon_t &e = t->lista.mon[i];
        barras(e.barras);
        f64(e.anchoMin), f64(e.anchoMax);
    }
}
static void tabla_pilares(const tabla_armado_t *t)
{
    if (!cabecera_tabla(t)) return;
    diametros_pil(&t->diamPil);
    const auto &p = t->pil;
    // Four lists follow one another, each with its own count: bars and ties of rectangular
    // columns, then bars and ties of circular ones. An empty list still writes its 0, as the next
    // count would otherwise be taken for it.
    u16(p.numEntradasR);
    for (uint16_t i = 0; i < p.numEntradasR; i++) {
        const tab_ent_pil_r_t &e = p.listaR[i];
        barras(e.esq), barras(e.caraX), barras(e.caraY);
        for (double v : {e.dimXMin, e.dimXMax, e.dimYMin, e.dimYMax}) u16(centesimas(v));
    }
    u16(p.numEntradasEstrR);
    for (uint16_t i = 0; i < p.numEntradasEstrR; i++) {
        const tab_estr_pil_r_t &e = p.listaEstrR[i];
        byte(e.numBarrasEsq), byte(e.numBarrasX), byte(e.numBarrasY);
        for (double v : {e.dimXMin, e.dimXMax, e.dimYMin, e.dimYMax}) u16(centesimas(v));
        cercos(&e.disp_cercos);
    }
    u16(p.numEntradasC);
    for (uint16_t i = 0; i < p.numEntradasC; i++) {
        const tab_ent_pil_c_t &e = p.listaC[i];
        barras(e.barras);
        u16(centesimas(e.diametroMin)), u16(centesimas(e.diametroMax));
    }
    u16(p.numEntradasEstrC);
    for (uint16_t i = 0; i < p.numEntradasEstrC; i++) {
        const tab_estr_pil_c_t &e = p.listaEstrC[i];
        byte(e.numBarras);
        u16(centesimas(e.diametroMin)), u16(centesimas(e.diametroMax));
        // In a circular tie entry this byte stands between the diameter limits and the tie
        // arrangement; the rectangular entry has no such byte.
        byte(e.numCercosTodaSeccion);
        cercos(&e.disp_cercos);
    }
}

static void series_vigas(const obra_t *o, const lista_series_vigas_t *l, BOOL cim)
{
    u16(l->numSeries);
    for (uint16_t s = 0; s < l->numSeries; s++) {
        const serie_vigas_t *sv = &l->serie[s];
        cad_opc(sv->descripcion);
        u16(sv->valor);
        material(&sv->acero_neg_vigas);
        material(&sv->acero_pos_vigas);
        material(&sv->acero_montaje_vigas);
        material(&sv->acero_alma_vigas);
        material(&sv->acero_estr_vigas);
        // The tables go out by their role, not by their index in the array. A slot that exists in
        // this version but has no table writes the mark of cabecera_tabla; a slot newer than the
        // version writes nothing at all.
        tabla_montaje(sv->tabla[SV_TABLA_MONTAJE]);
        tabla_montaje(sv->tabla[SV_TABLA_PORTAESTRIBOS]);
        tabla_vigas(sv->tabla[SV_TABLA_INF]);
        tabla_vigas(sv->tabla[SV_TABLA_SUP_MONT_RECTA]);
        tabla_vigas(sv->tabla[SV_TABLA_SUP_SIN_MONT_RECTA]);
        tabla_vigas(sv->tabla[SV_TABLA_SUP_MONT_PATILLA]);
        tabla_vigas(sv->tabla[SV_TABLA_SUP_SIN_MONT_PATILLA]);
        if (V(2)) tabla_estribos(sv->tabla[SV_TABLA_ESTRIBOS]);
        if (V(10)) tabla_diam(sv->tabla[SV_TABLA_PIEL]);
    }
    (void)o, (void)cim;
}

static void tablas(const obra_t *o)
{
    const datosRes_t *d = &o->datosRes;
    tabla_pilares(d->tablaPil);
    if (V(5)) {
        tabla_cadas(d->tablaPantV);
        tabla_cadas(d->tablaPantH);
    }
    tabla_cadas(d->tablaLosasInf);
    tabla_cadas(d->tablaLosasSup);
    if (V(34)) {
        tabla_cadas(d->tablaLosasCimInf);
        tabla_cadas(d->tablaLosasCimSup);
    }
    tabla_reti(d->tablaRetiInf);
    tabla_reti(d->tablaRetiSup);
    tabla_abacos(d->tablaAbacosInf);
    tabla_abacos(d->tablaAbacosSup);
    tabla_reti(d->tablaUniSup);
    if (V(10)) tabla_diam(d->tablaPunz);
    if (V(34)) tabla_diam(d->tablaPunzCim);
}

// ---------------------------------------------------------------------------
// Wind record and frame label displacements
// ---------------------------------------------------------------------------

static void bloque_codigo(const viento_codigo_t *c)
{
    f64(c->velocidad_basica);
    u16((uint32_t)c->categoria);
    u16((uint32_t)c->clase);
    f64(c->factor_estadistico);
    f64(c->factor_topografico_mas_x);
    f64(c->factor_topografico_menos_x);
    f64(c->factor_topografico_mas_y);
    f64(c->factor_topografico_menos_y);
}

static void viento(const viento_t *v)
{
    // The data of all the codes are written whichever one the job has chosen in W1, so the length
    // of the record depends on the version and on the optional pressure curve of W16, not on the
    // choice.
    u16((uint32_t)v->viento);                                   // W1
    bol(v->viento_x);                                           // W2
    f64(v->coef_mas_x);                                         // W3
    f64(v->coef_menos_x);
    bol(v->viento_y);                                           // W4
    f64(v->coef_mas_y);                                         // W5
    f64(v->coef_menos_y);
    f64(v->ancho_x);                                            // W6
    f64(v->ancho_y);
    if (V(4)) {                                                 // W7
        bol(v->con_factor_desplazamientos);
        f64(v->factor_desplazamientos);
    }
    u16((uint32_t)v->viento_NTE.zona);                          // W8
    u16((uint32_t)v->viento_NTE.situacion);
    u16((uint32_t)v->viento_RSA.zona);
    u16((uint32_t)v->viento_RSA.rugosidad);
    f64(v->viento_CIRSOC.velocidad);                            // W9
    f64(v->viento_CIRSOC.coef_velocidad);
    f64(v->viento_CIRSOC.rugosidad);
    u16((uint32_t)v->viento_ITALIA.zona);                       // W10
    bloque_codigo(&v->viento_BRASIL);                           // W11
    f64(v->viento_URUGUAY.velocidad);                           // W12
    f64(v->viento_URUGUAY.factor_velocidad_1);
    u16((uint32_t)v->viento_URUGUAY.categoria);                 // W13
    f64(v->viento_URUGUAY.factor_velocidad_2);                  // W14
    f64(v->viento_URUGUAY.cota_base);
    bloque_codigo(&v->viento_PARAGUAY);                         // W15
    if (V(48)) {                                                // W16
        const viento_general_t *g = &v->viento_GENERAL;
        // The name decides whether there is a curve: without one a false flag is all that is
        // written, and with one the points must exist as well.
        bol(g->nombre_curva_presiones != NULL);
        if (g->nombre_curva_presiones != NULL) {
            cad(g->nombre_curva_presiones);
            ASERTO_PUNTERO(g->puntos_curva_presiones);
            arr_GrabarPunto2D(g->puntos_curva_presiones, s_f);
        }
        if (V(49)) {
            f64(g->coef_x);
            f64(g->coef_y);
            f64(g->factor_x);
            f64(g->factor_y);
        } else {   // one double for the coefficients, one for the factors
            // Reached at version 48 alone, since 49 takes the branch above. The x values stand for
            // both directions, so a job whose y values differ doesn't come back the same from this
            // version.
            f64(g->coef_x);
            f64(g->factor_x);
        }
    }
    if (V(51)) {                                                // W17
        f64(v->viento_MEXICO.presion);
        u16((uint32_t)v->viento_MEXICO.tipo_terreno);
        f64(v->viento_MEXICO.coef_presion);
    }
}

static void despl_rotulos(const obra_t *o, const desrot_t *d)
{
    ASERTO_PUNTERO(d);
    // The number of layout plans is not repeated in this record; the reader has it from B14.
    // Without plan data it is 0 and a span writes nothing, which leaves the counts of frames and
    // spans. With 2 plans and 3 spans, 6 pairs go out.
    uint16_t repl = o->datosPlanosEstr != NULL && V(29) ? o->datosPlanosEstr->numPlanosReplanteo : 0;
    u16(d->numPorticos);
    for (uint16_t p = 0; p < d->numPorticos; p++) {
        const desrot_portico_t *pr = &d->portico[p];
        u16(pr->numTramos);
        for (uint16_t t = 0; t < pr->numTramos; t++)
            for (uint16_t r = 0; r < repl; r++) f64s(pr->tramo[t].planoRepl[r], 2);
    }
}

// ---------------------------------------------------------------------------
// Option records
// ---------------------------------------------------------------------------

static void opciones_pilares(const opcPil_t *p)
{
    f64(p->coef_empotramiento_ultima_planta);   // P1
    f64(p->coef_rigidez_axil);                  // P2
    f64(p->coef_rigidez_torsion);               // P3
    bol(p->con_deformacion_cortante);           // P4
    bol(p->estribos_en_forjado);                // P5
    bol(p->refuerzo_estribos_cabeza);           // P6
    f64(p->longitud_refuerzo_cabeza);           // P7
    f64(p->separacion_refuerzo_cabeza);
    bol(p->refuerzo_estribos_pie);              // P8
    f64(p->longitud_refuerzo_pie);              // P9
    f64(p->separacion_refuerzo_pie);
    bol(p->dividir_armado_plantas);             // P10
    f64(p->longitud_maxima_unir);               // P11
    // An item of a later version sits in the middle of the record, at its own place, not at the
    // end: this one comes before P13 though it is newer than P14. Moving a gated line shifts every
    // value after it for the versions that have it.
    if (V(7)) f64(p->longitud_unir_con_conexion);   // P12
    f64(p->recubrimiento_geometrico_estribos);  // P13
    if (V(1)) {
        u16((uint32_t)p->continuidad_area);     // P14
        u16((uint32_t)p->continuidad_diametro_esquinas);
        u16((uint32_t)p->continuidad_numero_caras);
        u16((uint32_t)p->continuidad_diametro_caras);
        f64(p->porcentaje_armado_no_simetrico); // P15
    }
    if (V(58)) f64(p->porcentaje_area_armado2d);   // P16
    bol(p->dimensionar_desde_primer_perfil);    // P17
    bol(p->perfil_necesario_como_calculo);      // P18
    if (V(8)) bol(p->cortar_esperas_ultimo_tramo);   // P19
    if (V(21)) {                                // P20
        bol(p->reducir_anclaje_ultima_planta);
        bol(p->reducir_anclaje_resto_plantas);
    }
    if (V(27)) {                                // P21
        u16(p->rayado_nace);
        u16(p->rayado_continua);
        u16(p->rayado_muere);
    }
    if (V(28)) {                                // P22
        f64(p->rel_max_delta_h_transicion);
        f64(p->redondeo_longitud_barras);
    }
}

static void opciones_vigas(const opcVigas_t *v, opcPanyos_t *panyos)
{
    f64(v->long_refuerzo_estribos_despreciar);   // V1
    f64(v->long_min_refuerzo_estribos);
    f64(v->capacidad_traccion_celosia);
    f64(v->resistencia_cortante_celosia);
    bol(v->celosia_refuerzo_con_estribos);       // V2
    f64(v->long_macizado_despreciar);            // V3
    f64(v->long_min_macizado);
    f64(v->altura_bovedilla_rebajada);
    f64(v->ancho_bovedilla_rebajada);
    if (V(9)) {                                  // V4
        bol(v->simetria_estribos);
        bol(v->estribos_distinto_diametro);
    }
    if (V(10)) {
        bol(v->negativos_simetricos_un_tramo);   // V5
        f64(v->porcentaje_negativos_simetricos); // V6
        f64s(v->recubrimiento, 3);               // V7
    }
    if (V(34)) f64s(v->recubrimiento_cimentacion, 3);   // V8
    if (V(20)) {
        bol(v->armadura_montaje);                // V9
        // The flag just written picks between two forms of different size, two 16-bit criteria or
        // two doubles, so the reader can't pass over this part without reading the flag.
        if (v->armadura_montaje) {               // V10
            u16(v->crit_montaje_interior);
            u16(v->crit_montaje_extremo);
        } else {
            f64(v->solape_portaestribos);
            f64(v->long_min_portaestribos);
        }
    }
    if (V(24)) {
        bol(v->pata_positivos_siempre);          // V11
        u16(v->crit_pata_positivos);             // V12
        f64(v->pata_maxima_positivos_metros);
        u16(v->crit_pata_negativos);             // V13
        f64(v->pata_maxima_negativos_metros);
    }
    u16(v->num_anchos_vigas_celosia);            // V14
    for (uint16_t i = 0; i < v->num_anchos_vigas_celosia; i++) {
        f64(v->viga_celosia[i].ancho);
        u16(v->viga_celosia[i].num_min);
        u16(v->viga_celosia[i].num_max);
    }
    if (V(26)) {                                 // V15
        // The errors are a count and then pairs of error and kind, taken by position. The count is
        // asked for once and rules both the number written and the loop.
        uint16_t n = errvig_numero_errores(v->errores);
        u16(n);
        for (uint16_t i = 0; i < n; i++) {
            u16((uint32_t)errvig_indError_pos(i, v->errores));
            u16((uint32_t)errvig_tipoError_pos(i, v->errores));
        }
    }
    if (V(27)) {                                 // V16
        bol(v->numerar_primero_horizontales);
        bol(v->horizontales_abajo_arriba);
        bol(v->verticales_izq_der);
        bol(v->dibujar_verticales_abajo_arriba);
    }
    if (V(30)) {                                 // V17
        uint16_t c = v->crit_numeracion_vigas;
        // A criterion above 3 is replaced before it is written, because the code decides which
        // text follows: 1 and 2 bring the common text, 3 its own, and other values none.
        if (c > 3) c = CRITNUM_NO_NUMERAR;
        u16(c);
        if (c == 1 || c == 2) cad(v->texto_numeracion_vigas);
        else if (c == 3) cad(v->texto_numeracion_3);
    }
    if (V(32)) {                                 // V18
        u16(v->crit_numeracion_losas);
        bol(v->losas_en_horizontal);
        bol(v->losas_abajo_arriba);
        bol(v->losas_izq_der);
        cad(v->prefijo_numeracion_losas);
        if (v->crit_numeracion_losas == 1) cad(v->separador_numeracion_losas);
    }
    if (V(35)) {                                 // V19
        const pretensadas_t *p = &v->pretensadas;
        f64(p->tension_rotura);
        f64(p->limite_elastico);
        f64(p->coef_seguridad);
        u16(p->indAceroEstr);
        u16(p->indDiamMinEstr);
        f64(p->sep_max_estribos);
        // Three levels of lists: the families, the types of each family, and the values of each
        // type, with the count in front of its own level. A family without types ends at its 0.
        u16(p->num_familias);
        for (uint16_t k = 0; k < p->num_familias; k++) {
            const familia_pretensada_t *fa = &p->familia[k];
            cad(fa->nombre);
            f64(fa->alma);
            f64(fa->canto_tacon);
            f64(fa->descuelgue);
            f64(fa->sep_bovedillas);
            u16(fa->indHorm);
            u16(fa->num_tipos);
            for (uint16_t t = 0; t < fa->num_tipos; t++) {
                cad(fa->tipo[t].nombre);
                f64(fa->tipo[t].area_activa_mm2);
                f64(fa->tipo[t].fck_destesar);
                u16(fa->tipo[t].num_min_bovedillas);
            }
        }
    }
    if (V(36)) bol(v->macizar_antes_de_celosias);   // V20
    // Versions 54 to 59 keep these two parts of the panel options inside the beam options. From 60
    // the complete panel record goes out ahead of this one, so writing them here too would put
    // unexpected data in the block. This is the one place that needs panyos.
    if (V(54) && !V(60)) {                       // V21
        ASERTO_PUNTERO(panyos);
        opcpanyo_serializa_cuantias(panyos, s_f, CIERTO, CIERTO);
        opcpanyo_serializa_forjados_usuales(&panyos->coefs_armados_en_forjados_usuales[0], s_f, CIERTO, CIERTO);
    }
    if (V(54)) {
        for (int i = 0; i < 3; i++) u16(v->porc_long_min_negativos[i]);   // V22
        for (int i = 0; i < 2; i++) u16(v->porc_long_min_positivos[i]);
        u16(v->porc_long_max_negativos);
        f64(v->coefs_armado_de_jacenas.coef_ParaMultiplicarEsfuerzos_de_Negativos);   // V23
        f64(v->coefs_armado_de_jacenas.coef_ParaMultiplicarEsfuerzos_de_Positivos);
        bol(v->multiplica_duplicando);           // V24
        u16(v->crit_montaje_separacion);         // V25
        f64(v->coef_canto_pilar_cuantias);       // V26
        bol(v->anclar_en_apoyo);                 // V27
        f64(v->long_anclaje_recta_italia);       // V28
        f64(v->long_anclaje_reduccion_italia);
        f64(v->coefs_redistribucion_de_negativos.coef_RedistribucionNegativosVigas);   // V29
        f64(v->coefs_redistribucion_de_negativos.coef_RedistribucionNegativosForjado);
        f64(v->torsion_largas);                  // V30
        f64(v->torsion_cortas);
        f64(v->torsion_losas);
        f64(v->torsion_retis);
        f64(v->torsion_viguetas);
        f64(v->torsion_inclinadas);
        // Three places of the layout that take nothing from the job: they go out as 0.0 so that
        // the values after them keep their position.
        for (int i = 0; i < 3; i++) f64(0.0);    // V31
        f64(v->longitudBarraTorsion);            // V32
        f64(v->consideracion_torsion);
    }
}

// Typed value of a duct storey: the kind, then (when not 0) the record,
// which repeats the kind.  The payload is the job's valor_tipado_t.
static void valor_tipado(int32_t tipo, const void *valor)
{
    // Kind 0 is a single u16. Any other kind goes out twice, first for the value and then as the
    // start of its record: kind 3 with 2.5 writes 3, 3, 2.5.
    u16((uint32_t)tipo);
    if (tipo == 0) return;
    u16((uint32_t)tipo);
    static const valor_tipado_t cero = {};
    // A kind with no payload is written with zeros from a static record, so the length of the item
    // still depends on its kind and the version alone.
    const valor_tipado_t *v = valor != NULL ? (const valor_tipado_t *)valor : &cero;
    switch (tipo) {
    case 1:
        u16(v->entero[0]);
        f64(v->real[0]);
        break;
    case 2:
        f64(v->real[0]);
        // From 23 the kind 2 has five more numbers after its real value; before, the real value
        // ends it.
        if (V(23))
            for (int i = 0; i < 5; i++) u16(v->entero[i]);
        break;
    case 3:
        f64(v->real[0]);
        break;
    case 4:
        f64s(v->real, 2);
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------------------
// Groups, floors, contours, lines, ducts
// ---------------------------------------------------------------------------

// A horizontal duct's section, the data of a segment of the job's points:
// kind, width (and height), the placement from version 23, the two end
// elements as typed values (a diffuser's five values from version 23).
static int32_t graba_conducto_horizontal(const void *datos, FILE *)
{
    // Has the form of the hook that writes a segment's data. The stream argument goes unused
    // because the short writers send to s_f, which is the stream puntos_obra gives to
    // cota_graba_geo.
    const cond_seccion_horz_t *c = (const cond_seccion_horz_t *)datos;
    u16((uint32_t)c->tipo);
    f64(c->dim[0]);
    if (c->tipo == COND_RECTANGULAR) f64(c->dim[1]);
    if (V(23)) {
        f64(c->dobles[0]);
        f64(c->dobles[1]);
        u16((uint32_t)c->entero_1);
    }
    for (int k = 0; k < 2; k++) valor_tipado(c->valor[k].tipo, c->valor[k].valor);
    return 1;
}

// The job's points; a duct job's segments carry horizontal duct sections,
// written here in the form of the file's version.
static void puntos_obra(const obra_t *o)
{
    geo_t *g = o->puntos;
    if (!o->con_conductos || g == NULL) {
        cota_graba_geo(g, s_f);
        return;
    }
    std::vector<const cota_ganchos_t *> antes;
    // Sized at once for the base set and all the associated ones, and never grown: the sets are
    // made to point at these elements, and a reallocation would leave them pointing at freed
    // memory.
    std::vector<cota_ganchos_t> propios(g->numAsoc + 1u);
    std::vector<cota_segs_t *> sets{&g->SegBase};
    for (uint16_t a = 0; a < g->numAsoc; a++) sets.push_back(&g->SegAsoc[a]);
    for (size_t i = 0; i < sets.size(); i++) {
        // Saved before the check for NULL, so that antes keeps the same index as sets. With 2
        // associated sets, index 0 is the base and 1 and 2 are the associated ones, with or
        // without hooks.
        antes.push_back(sets[i]->pfunc);
        if (sets[i]->pfunc == NULL) continue;
        // The hooks are copied and one entry is changed in the copy; the original table is const
        // and may not be written through this pointer.
        propios[i] = *sets[i]->pfunc;
        propios[i].graba_datos = graba_conducto_horizontal;
        sets[i]->pfunc = &propios[i];
    }
    cota_graba_geo(g, s_f);
    // The old pointers must be back before returning: propios dies with this function, and the
    // job's sets would keep pointing into it.
    for (size_t i = 0; i < sets.size(); i++) sets[i]->pfunc = antes[i];
}

static void calc_grupo(const calc_grupo_t *c)
{
    ASERTO_PUNTERO(c);
    for (int i = 0; i < 4; i++) u32(c->valor[i]);
    u16(c->valor16);
}

static void grupos(const obra_t *o)
{
    u16(o->numGrupos);
    for (uint16_t g = 0; g < o->numGrupos; g++) {
        const grupo_t *gr = &o->grupo[g];
        cad_opc(gr->nombreGrupo);
        u16(gr->numPlantas);
        f64(gr->valor_1);
        f64(gr->cargasMuertas);
        f64(gr->sobrecargaUso);
        // Present when the job is calculated, a state the reader knows from B12. A calculated job
        // must then have this block in every group, which calc_grupo asserts.
        if (o->calculada) calc_grupo(gr->calc);
        sismo_grupo(gr->sismo);
        if (V(29)) despl_rotulos(o, gr->desplRotulos);
    }
}

static void plantas(const obra_t *o)
{
    u16(o->numPlantas);
    for (uint16_t p = 0; p < o->numPlantas; p++) {
        const planta_t *pl = &o->planta[p];
        cad_opc(pl->nombrePlanta);
        f64(pl->altura);
        material(&pl->horm_pilares_y_pantallas);
        if (V(50)) material(&pl->horm_adicional);
        f64s(pl->coefPilaresHorm, 2);
        f64s(pl->coefPilaresAcero, 2);
        f64(pl->anchoVientoX);
        f64(pl->anchoVientoY);
        sismo_planta(pl->sismo);
    }
}

static void contornos(const obra_t *o)
{
    u16(o->numContornos);
    for (uint16_t i = 0; i < o->numContornos; i++) {
        const contorno_t *c = &o->contorno[i];
        cad(c->nombre);
        bol(c->cerrado);
        bol(c->visible);
        i16(c->pluma);
        // One flag more than there are groups, since the loop includes numGrupos: 3 groups give 4
        // flags. The array must have that length; the lines below follow the same rule.
        for (uint16_t g = 0; g <= o->numGrupos; g++) bol(c->visible_en_grupos[g]);
        u16(c->numVertices);
        for (uint16_t v = 0; v < c->numVertices; v++) u16(c->punto[v]);
    }
}

static void lineas(const obra_t *o)
{
    u16(o->numLineasRepl);
    for (uint16_t i = 0; i < o->numLineasRepl; i++) {
        const lineaRepl_t *l = &o->lineaRepl[i];
        cad(l->nombre);
        if (V(14)) bol(l->visible);
        for (uint16_t g = 0; g <= o->numGrupos; g++) bol(l->visible_en_grupos[g]);
        u16(l->punto);
    }
}

static void conductos(const obra_t *o)
{
    u16(o->numConductosVert);
    for (uint16_t i = 0; i < o->numConductosVert; i++) {
        const conductoVert_t *c = &o->conductoVert[i];
        u16(c->punto);
        f64(c->giro);
        f64(c->desplazamiento_x);
        f64(c->desplazamiento_y);
        u16((uint32_t)c->fijacion);
        u16(c->gpi);
        u16(c->gpf);
        u16(c->primeraPlanta);
        u16(c->numPlantas);
        for (uint16_t k = 0; k < c->numPlantas; k++) {
            const planta_conducto_t *pc = &c->planta[k];
            u16((uint32_t)pc->tipo);
            // A circular duct has one dimension and a rectangular one two; any other kind has none
            // and goes straight to its two typed values.
            if (pc->tipo == COND_CIRCULAR) f64(pc->dim[0]);
            else if (pc->tipo == COND_RECTANGULAR) f64s(pc->dim, 2);
            for (int j = 0; j < 2; j++) valor_tipado(pc->valor[j].tipo, pc->valor[j].valor);
        }
    }
}

// ---------------------------------------------------------------------------
// Job geometries (shear-wall types and used walls)
// ---------------------------------------------------------------------------

static void calc_pantalla(const calc_pantalla_t *c, uint16_t n)
{
    ASERTO_PUNTERO(c);
    u16(c->valor);
    u16(c->numVertices);
    for (uint16_t v = 0; v < c->numVertices; v++) {
        const vertice_pant_t *vp = &c->verticePant[v];
        f64(vp->x);
        f64(vp->y);
        u32(vp->valor);
        s_n(vp->comun);
        s_n(vp->marca);
    }
    u16(c->numSegmentos);
    for (uint16_t s = 0; s < c->numSegmentos; s++) {
        const segmento_pant_t *sp = &c->segmentoPant[s];
        u16(sp->valor_1);
        u16(sp->valor_2);
        u16(sp->numNudoInter);
        for (uint16_t k = 0; k < sp->numNudoInter; k++) u32(sp->nudoInter[k]);
    }
    // Runs to n inclusive, so a wall of 4 storeys writes 5 pairs, one more than the storey loop
    // below. No count is written: the reader has to take n from the wall's type.
    for (uint16_t p = 0; p <= n; p++) {
        u32(c->parteDePlanta[p]);
        u32(c->primerNudoDePlanta[p]);
    }
    for (uint16_t p = 0; p < n; p++) {
        const aristas_planta_t *a = &c->aristasDePlanta[p];
        u16(a->valor);
        for (uint16_t v = 0; v < c->numVertices; v++) {
            u16(a->arista[v].num);
            // The number of a vertex is written in all cases, but its nodes and parts follow only
            // when the vertex is marked 'S'. The reader decides by the same mark, which went out
            // with the vertices above.
            if (c->verticePant[v].comun != 'S') continue;
            for (uint16_t k = 0; k < a->arista[v].num; k++) {
                u32(a->arista[v].nudoInter[k]);
                u32(a->arista[v].parteInter[k]);
            }
        }
    }
}

// The wall reinforcement of a leg: the newer form (with its version) from
// 59, the form without version, criteria errors and factor before.
static void armado(const armado2d_t *a)
{
    ASERTO_PUNTERO(a);
    // The newer form is left to the library. The fields below are the older form written by hand:
    // bars of the left face, bars of the right face, the transverse ones, and the error.
    if (V(59)) {
        armado2d_Graba(s_f, a);
        return;
    }
    u16(a->caraIzq.indDiamH);
    f64(a->caraIzq.separacionH);
    u16(a->caraIzq.indDiamV);
    f64(a->caraIzq.separacionV);
    u16(a->caraDer.indDiamH);
    f64(a->caraDer.separacionH);
    u16(a->caraDer.indDiamV);
    f64(a->caraDer.separacionV);
    u16(a->indDiamTrans);
    f64(a->sepHTrans);
    f64(a->sepVTrans);
    u16(a->numRamas);
    u16(a->error);
}

static void geometrias(const obra_t *o)
{
    const geoObra_t *go = o->pantallas;
    // Without types the block is this single 0, and there can be no used walls, as they refer to a
    // type. Otherwise the number goes out a second time below: 2 types start the block as 2, 2.
    u16(go->numGeoTipo);
    if (go->numGeoTipo == 0) {
        ASERTO(go->numGeoUsadas == 0);
        return;
    }
    u16(go->numGeoTipo);
    for (uint16_t t = 0; t < go->numGeoTipo; t++) cotpant_graba_cotas(&go->geoTipo[t], s_f);
    u16(go->numGeoUsadas);
    for (uint16_t i = 0; i < go->numGeoUsadas; i++) {
        const geoUsada_t *gu = &go->geoUsada[i];
        const pantUsada_t *u = &gu->pantUsada;
        // A used wall finds its type by index, and the type gives the storeys and the segments.
        // Neither number is repeated with the wall, so its calculation and result parts can't be
        // read without the type.
        const geo_t *tipo = &go->geoTipo[gu->geoTipo];
        const pantalla_t *pt = (const pantalla_t *)tipo->pdatos;
        uint16_t n = pt != NULL ? pt->numPlantas : 0;
        u16(gu->geoTipo);
        cad(u->ref);
        u16(u->punto);
        chr(u->cimentacion_o_apeo);
        chr(u->caracter_2);
        f64(u->giro);
        f64(u->desplazamiento_x);
        f64(u->desplazamiento_y);
        if (o->calculada) calc_pantalla(u->calc, n);
        if (o->con_resultados && V(6)) {
            ASERTO_PUNTERO(u->result);
            // The reinforcements go out storey by storey and, inside each, segment by segment,
            // with no counts: 3 storeys and 2 segments give 6 records. The result must hold an
            // entry for each of those pairs.
            for (uint16_t p = 0; p < n; p++)
                for (uint16_t s = 0; s < tipo->SegBase.numero; s++)
                    armado((const armado2d_t *)arr_GetPuntero(u->result->planta[p], s));
        }
        u16(u->numDesplRotulos);
        for (uint16_t k = 0; k < u->numDesplRotulos; k++) f64s(u->desplRotulos[k], 6);
    }
}

// ---------------------------------------------------------------------------
// Walls inline (versions 39 to 42), in the walls file's format 10
// ---------------------------------------------------------------------------

static void muros_en_linea(const obra_t *o)
{
    uint32_t n = o->muros != NULL ? arr_GetNumElementos(o->muros) : 0;
    u16(10);
    u32(n);
    for (uint32_t i = 0; i < n; i++) {
        const muro_t *m = (const muro_t *)arr_GetPuntero(o->muros, i);
        u16((uint32_t)m->tipo);
        u16((uint32_t)m->tipo_cimentacion);
        // The test goes by the order of the enumeration: kinds up to and including this one carry
        // a foundation record, later ones none. A new kind put before it would start to need one.
        if (m->tipo_cimentacion <= MURO_SIN_VINCULACION_EXTERIOR) {
            const cimentacion_muro_t *c = m->cimentacion;
            ASERTO_PUNTERO(c);
            f64(c->vueloIzquierda);
            f64(c->vueloDerecha);
            f64(c->canto);
            f64(c->tensionAdmisible);
            f64(c->moduloBalasto);
            u16((uint32_t)c->estado_calculo);
            bol(c->arm_zapata_corrida != NULL);
            if (c->arm_zapata_corrida != NULL) {
                const arm_zapata_corrida_t *z = c->arm_zapata_corrida;
                u16(z->aceroTrans);
                u16(z->diamTrans);
                f64(z->sepTransversal);
                f64(z->patillaIzquierda);
                f64(z->patillaDerecha);
                u16(z->aceroLong);
                u16(z->diamLong);
                u16(z->nBarrasLong);
            }
        }
        u16(m->gpi);
        u16(m->gpf);
        u16(m->primeraPlanta);
        u16(m->numPlantas);
        // The number of storeys appears three times around the storey data, as u16 and u32 before
        // the list and as u16 after it, and once more as u32 if there are reinforcements. All of
        // them are part of the layout.
        u32(m->numPlantas);
        for (uint16_t k = 0; k < m->numPlantas; k++) {
            const datos_planta_muro_t *d = &m->datosPlantas[k];
            f64(d->anchoIzq);
            f64(d->anchoDer);
            u16((uint32_t)d->tipoApoyoEnMuro);
            f64(d->anchoViga);
            bol(d->marcaPlanta);
        }
        u16(m->numPlantas);
        cad(m->referencia);
        u16(m->id);
        f64(m->org.x);
        f64(m->org.y);
        f64(m->ext.x);
        f64(m->ext.y);
        f64s(m->desnivel_ult_grupo, 2);
        u16((uint32_t)m->rehacerDibujo);
        // Two levels of presence: one flag for the whole list, then one for each storey. A wall
        // with reinforcement in the second of its 2 storeys writes true, 2, false, true and the
        // record.
        bol(m->armados != NULL);
        if (m->armados != NULL) {
            u32(m->numPlantas);
            for (uint16_t k = 0; k < m->numPlantas; k++) {
                bol(m->armados[k] != NULL);
                // Calls the library form directly. Going through armado() would write the older
                // one, as the job version here is below 59.
                if (m->armados[k] != NULL) armado2d_Graba(s_f, m->armados[k]);
            }
        }
        empmu_graba(m->empujes, s_f);
    }
}

// ---------------------------------------------------------------------------
// Columns
// ---------------------------------------------------------------------------

static void tramos(const tramos_pilar_t *t)
{
    u16(t->numTramos);
    for (uint16_t k = 0; k < t->numTramos; k++) {
        f64(t->tramo[k].cota_inferior);
        f64(t->tramo[k].cota_superior);
        if (V(45)) u16((uint32_t)t->tramo[k].tipo_tramo);
    }
}

static void cargas(const pilar_t *c)
{
    if (V(11)) {
        u16(c->numCargasHorz);
        const carga_horz_pilar_t *h = (const carga_horz_pilar_t *)c->cargaHorz;
        for (uint16_t k = 0; k < c->numCargasHorz; k++) {
            u16((uint32_t)h[k].direccion);
            u16((uint32_t)h[k].forma);
            u16(h[k].cce);
            // The form decides the length: form 1 has a value and one level, form 2 a value and
            // two levels, and any other form ends after its three codes.
            if (h[k].forma == 1) {
                f64(h[k].valor);
                f64(h[k].cota1);
            } else if (h[k].forma == 2) {
                f64(h[k].valor);
                f64(h[k].cota1);
                f64(h[k].cota2);
            }
        }
    }
    if (V(47)) {
        u16(c->numCargasVert);
        const carga_vert_pilar_t *v = (const carga_vert_pilar_t *)c->cargaVert;
        for (uint16_t k = 0; k < c->numCargasVert; k++) {
            u16((uint32_t)v[k].tipo);
            u16(v[k].cce);
            f64(v[k].valor);
        }
    }
}

// The piece of a storey: the piece library's form from 44; before, the old
// form: kind 1 circle (diameter), 2 rectangle (two sides), 3 steel (the
// profile reference from 40, then the transposed flag).
static void pieza(const obra_t *o, const descpiez_t *p)
{
    if (V(44)) {
        descpiez_graba(p, o->datosRes.series_perfiles, NULL, s_f);
        return;
    }
    double L = 0, R = 0, B = 0, T = 0;
    // Gives the distances from the piece's axis to its edges, and the old form wants whole sides:
    // 0.15 and 0.15 give a diameter or side of 0.30. Opposite distances are added, so an
    // off-centre axis doesn't change the result.
    descpiez_distancias_bordes(p, o->datosRes.series_perfiles, &R, &L, &T, &B);
    switch (descpiez_tipo(p)) {
    case DESCPIEZ_HORMIGON_CIRCULAR:
        u16(1);
        f64(L + R);
        break;
    case DESCPIEZ_HORMIGON_RECTANGULAR:
        u16(2);
        f64(L + R);
        f64(B + T);
        break;
    default: {
        ASERTO_TEXTO(s_perfiles != NULL, "pov_pon_perfiles");
        if (s_perfiles == NULL) break;
        u16(3);
        // The callback's profile belongs to this function, which frees it after writing.
        descr_perfil_t *pf = s_perfiles->perfil(p);
        if (V(40)) {
            descperf_graba(pf, s_f, o->datosRes.series_perfiles);
        } else {
            uint16_t serie = 0, indice = 0;
            s_perfiles->antiguo(pf, &serie, &indice);
            u16(serie);
            u16(indice);
            // Left for tramo_result: below 40 the results of this storey store a profile index
            // alone, which has a meaning only within this series.
            s_serie_antigua = serie;
        }
        descperf_libera(&pf);
        u16(descpiez_traspuesta(p) ? 1 : 0);
        break;
    }
    }
}

static void grupo_barras(const grupo_barras_t *g)
{
    byte(g->numBarras);
    // A group without bars is the 0 byte alone. grupo_estribos below has no such shortcut and
    // writes its three values in all cases.
    if (g->numBarras == 0) return;
    byte(g->indDiam);
    f64(g->solape);
}

static void grupo_estribos(const grupo_estribos_t *g)
{
    byte(g->numEstribos);
    byte(g->indDiam);
    f64(g->separacion);
}

// One span result; before 44 the kinds were stored 1 circle, 2 rectangle,
// 3 steel.
static void tramo_result(const obra_t *o, const tramo_result_t *r)
{
    int32_t t = r->tipoPil;
    if (V(44)) u16((uint32_t)t);
    else u16(t == DESCPIEZ_HORMIGON_CIRCULAR ? 1u : t == DESCPIEZ_HORMIGON_RECTANGULAR ? 2u : 3u);
    bol(r->insuficiente);
    // An insufficient span ends here, after its kind and this flag; there is no reinforcement to
    // store.
    if (r->insuficiente) return;
    bol(r->continua);
    if (t == DESCPIEZ_HORMIGON_RECTANGULAR) {
        const armado_rect_t *a = &r->rr;
        grupo_barras(&a->esq);
        grupo_barras(&a->caraX);
        grupo_barras(&a->caraY);
        if (V(28)) {
            bol(a->armadura_transicion);
            if (a->armadura_transicion)
                for (const transicion_cara_t *c : {&a->transCaraXSup, &a->transCaraXInf, &a->transCaraYIzq,
                                                   &a->transCaraYDer}) {
                    byte(c->numBarrasPasan);
                    byte(c->numBarrasAdic);
                }
        }
        grupo_estribos(&a->estrR);
        // The tie arrangement is written for the total number of bars, corners plus both faces: 4
        // + 2 + 2 = 8. The reader has the three counts from the groups above, so the total is not
        // in the file.
        tabla_graba_disp_cercos(s_f, (uint16_t)(a->esq.numBarras + a->caraX.numBarras + a->caraY.numBarras),
                                a->disp_cercos);
    } else if (t == DESCPIEZ_HORMIGON_CIRCULAR) {
        const armado_circ_t *a = &r->rc;
        grupo_barras(&a->barras);
        grupo_estribos(&a->estrC);
        byte(a->numCercosTodaSeccion);
        tabla_graba_disp_cercos(s_f, a->barras.numBarras, a->disp_cercos);
    } else if (V(40)) {
        descperf_graba(r->rm.perfil, s_f, o->datosRes.series_perfiles);
    } else {   // the profile index in the storey's old series
        ASERTO_PUNTERO(s_perfiles);
        uint16_t serie = 0, indice = 0;
        if (s_perfiles != NULL) s_perfiles->antiguo(r->rm.perfil, &serie, &indice);
        // A result profile must belong to the series of the storey's piece, since just its index
        // is written: index 3 of another series would be read as profile 3 of this one.
        ASERTO(serie == s_serie_antigua);
        u16(indice);
    }
}

static void calc_tramo(const calc_tramo_t *c)
{
    u32(c->nudo);
    u32(c->parte);
    u16(c->numPuntosEsf);
    i32(c->posEsfuerzos);
    i32(c->posEnvolventes);
}

static void pilar(const obra_t *o, const pilar_t *c)
{
    cad(c->ref);                                   // C1
    u16(c->punto);                                 // C2
    chr(c->cimentacion_o_apeo);                    // C3
    f64(c->giro);                                  // C4
    f64(c->desplazamiento_x);
    f64(c->desplazamiento_y);
    u16((uint32_t)c->fijacion);                    // C5
    u16(c->gpi);                                   // C6
    u16(c->gpf);
    u16(c->primeraPlanta);                         // C7
    u16(c->numPlantas);
    f64(c->cota_inf_apoyo_gpi);                    // C8
    f64(c->cota_sup_apoyo_gpi);
    if (V(45)) u16((uint32_t)c->tipo_tramo_apoyo_gpi);   // C9
    tramos(&c->tramos_gpi);                        // C10
    uint16_t serie_antigua_primera = 0;
    for (uint16_t k = 0; k < c->numPlantas; k++) { // C11
        const planta_pilar_t *pp = &c->planta[k];
        f64s(pp->coef, 4);
        pieza(o, pp->pieza);
        // Taken after the first piece is written, as each later storey overwrites s_serie_antigua.
        // The results of the start group need it again after the whole loop.
        if (k == 0) serie_antigua_primera = s_serie_antigua;
        tramos(&pp->tramos);
        if (o->calculada) {
            ASERTO_PUNTERO(pp->calc);
            for (uint16_t t = 0; t < pp->tramos.numTramos; t++) calc_tramo(&pp->calc->tramo[t]);
        }
        if (o->con_resultados) {
            ASERTO_PUNTERO(pp->result);
            for (uint16_t t = 0; t < pp->tramos.numTramos; t++) tramo_result(o, &pp->result->tramo[t]);
        }
    }
    // The first storey decides whether the column counts as steel for the plate and the start
    // results, whatever the storeys above are. A column without storeys counts as concrete.
    int primera = c->numPlantas > 0 ? descpiez_tipo(c->planta[0].pieza) : DESCPIEZ_HORMIGON_RECTANGULAR;
    bool metalica = primera == DESCPIEZ_METALICA;
    if (s_version == 41) {                         // C12: the obsolete plate block
        // At 41 all columns write this flag and the steel ones the block after it. From 42 there
        // is no flag: the reader has to tell from the first piece whether a plate follows.
        bol(metalica);
        if (metalica) {
            ASERTO_TEXTO(s_perfiles != NULL, "pov_pon_perfiles");
            if (s_perfiles != NULL) s_perfiles->placa_antigua(s_f);
        }
    }
    if (metalica && V(42)) datancl_graba(c->dat_placa_anclaje, s_f);   // C13
    if (o->calculada) {                            // C14
        const calc_pilar_t *k = c->calc;
        ASERTO_PUNTERO(k);
        u32(k->entero_1);
        u32(k->entero_2);
        i32(k->posArranques);
        if (V(33)) f64(k->modulo_balasto_base);
        for (uint16_t t = 0; t < c->tramos_gpi.numTramos; t++) calc_tramo(&k->tramo[t]);
    }
    if (o->con_resultados) {                       // C15
        const result_pilar_t *r = c->result;
        ASERTO_PUNTERO(r);
        if (!metalica) {
            tramo_result(o, &r->arranque);
        } else if (!V(40)) {   // an old start result, which the reader drops
            // The same sequence tramo_result gives a sufficient steel span below 40: kind 3, not
            // insufficient, not continuous, profile index 0. From 40 a steel column writes no
            // start result.
            u16(3);
            bol(FALSO);
            bol(FALSO);
            u16(0);
        }
        f64(r->valor_resultado);
        // The span results of the start group name profiles of the first
        // storey's old series.
        if (!V(40) && metalica) s_serie_antigua = serie_antigua_primera;
        for (uint16_t t = 0; t < c->tramos_gpi.numTramos; t++) tramo_result(o, &r->tramo[t]);
        if (metalica && s_version == 41) {   // the obsolete plate result
            u16(0);
            ASERTO_TEXTO(s_perfiles != NULL, "pov_pon_perfiles");
            if (s_perfiles != NULL) s_perfiles->res_placa_antigua(s_f);
        }
        if (metalica && V(42)) resancl_graba(c->dat_placa_anclaje, r->res_placa_anclaje, s_f);
    }
    // The number of foundation plans comes from B14, and here each plan adds six values with no
    // count. Its source must stay the same in both places.
    uint16_t n = o->datosPlanosEstr != NULL ? o->datosPlanosEstr->numPlanosCargasCim : 0;
    for (uint16_t k = 0; k < n; k++) f64s(c->desplRotulos[k], 6);     // C16
    cargas(c);                                     // C17, C18
}

// ---------------------------------------------------------------------------
// The file
// ---------------------------------------------------------------------------

void pov_pon_perfiles(const pov_perfiles_t *perfiles) { s_perfiles = perfiles; }

// Writes the job from the first item to the last in one pass. The flags written early on
// (calculated, with results) and the counts of plans rule the later records, so the job must not
// change meanwhile. With con_estructura set, the plan and calculation data must exist.
void pov_graba_obra(const char *path, const obra_t *o, uint16_t version, BOOL debug)
{
    ASERTO_PUNTERO(path);
    ASERTO_PUNTERO(o);
    ASERTO(version <= POV_VERSION_ACTUAL);
    // The state is shared by the whole module, so a second file can't be started while one is
    // open, nor from a callback called during the writing.
    ASERTO(s_f == NULL);
    // Set before abre and before the first gate, as all the V() tests depend on it.
    s_version = version;
    s_f = abre(path, version, o->titulo_1, debug);
    const bool est = o->con_estructura != 0;

    cad_opc(o->titulo_2);                                   // B1
    cad_opc(o->nombreCim);                                  // B2
    f64(o->cotaCim);                                        // B3
    u16((uint32_t)o->normaHorm);                            // B4
    u16((uint32_t)o->normaAceroConf);                       // B5
    u16((uint32_t)o->normaAceroLam);                        // B6
    materiales(o);                                          // B7
    viento(&o->viento);                                     // B8
    sismo(o->sismo);                    // B9
    f64s(o->coefPilaresHorm, 2);                            // B10
    f64s(o->coefPilaresAcero, 2);
    u16((uint32_t)o->opc_conductos.tipo);                   // B11
    f64s(o->opc_conductos.valor, 8);
    u16(o->calculada ? 1 : 0);                              // B12
    u16(o->con_resultados ? 1 : 0);                         // B13
    if (est) {                                              // B14
        // These two counts are not repeated further on: the label displacements of columns and
        // frames rely on them for their length.
        u16(o->datosPlanosEstr->numPlanosCargasCim);
        if (V(29)) u16(o->datosPlanosEstr->numPlanosReplanteo);
    }
    if (o->calculada) calc_grupo(o->calcCim);               // B15
    if (est && V(31)) despl_rotulos(o, o->desplRotulosCim); // B16
    if (est) datos_calc(o->datosCalc);  // B17
    series_barras(o);                                       // B18
    if (!V(37)) pernos_obsoletos();                         // B19
    series_vigas(o, &o->datosRes.VigasNormales, FALSO);     // B20
    if (V(34)) series_vigas(o, &o->datosRes.VigasCimentacion, CIERTO);   // B21
    asigcce_graba(o->asigCCE, s_f);                  // B22
    tablas(o);                                              // B23
    opciones_pilares(o->datosRes.opcPil);                   // B24
    // From 60 the panel options are a record of their own, placed ahead of the beam options. From
    // 54 to 59 two of their parts go inside the next call instead, and before 54 none are written.
    if (V(60)) opcpanyo_serializa(o->datosRes.opcPanyos, s_f, CIERTO, CIERTO);   // B25
    opciones_vigas(o->datosRes.opcVigas, o->datosRes.opcPanyos);                // B26
    if (V(57)) opmurfab_graba(o->datosRes.opcMurFab, s_f);                 // B27
    if (V(40)) serperf_graba_series(o->datosRes.series_perfiles, s_f);                // B28
    else tablas_perfiles_antiguas(o);
    if (V(41)) configpl_graba(o->configPlacas, s_f);        // B29
    grupos(o);                                              // B30
    plantas(o);                                             // B31
    puntos_obra(o);                                         // B32
    geometrias(o);                                          // B33
    u16(o->numPilares);                                     // B34
    for (uint16_t i = 0; i < o->numPilares; i++) pilar(o, &o->pilar[i]);
    contornos(o);                                           // B35
    lineas(o);                                              // B36
    conductos(o);                                           // B37
    // The walls are in the job file from 39 to 42 and in their own format; before and after those
    // versions this block is absent, without even a count.
    if (V(39) && !V(43)) muros_en_linea(o);                 // B38
    if (V(53)) empter_graba_lista(o->empujes_terreno, s_f);        // B39

    // Gets the final path because the stream was opened under the TM$ name. s_f is cleared
    // afterwards so that the next call passes its check that no file is open.
    bin_cierra_escritura(s_f, path, NULL);
    s_f = NULL;
}
