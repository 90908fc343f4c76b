// prueba_acciones.cpp - the stand-ins of the job's tests for the seismic
// record, the combination data and library, the additional load cases, the
// base-plate configuration, the masonry-wall options and the earth-pressure
// laws (prueba_obra.h says what each does).  An object of its own, so that
// the programs and the tools that write their jobs link the real services
// and never these.
#include "prueba_obra.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "arrayfich.h"
#include "empter.h"
#include "velkbin.h"
#include "velkio.h"
#include "velkrest.h"
#include "velkspy.h"
#include "velkstr.h"

void prueba_obra_nace(void);
void prueba_obra_muere(void);

// Allocates a T through mem_calloc after announcing it with prueba_obra_nace. No constructor runs,
// so T must be a plain struct; foto_hipotesis_t, which holds a std::vector, uses new instead.
template <typename T> static T *nuevo(void)
{
    prueba_obra_nace();
    return (T *)mem_calloc(1, sizeof(T));
}

// Counterpart of nuevo: prueba_obra_muere matches the earlier prueba_obra_nace, so a block from
// nuevo must end here and not in a bare mem_free. NULL returns before the announcement and leaves
// the pairing untouched.
template <typename T> static void libera(T *p)
{
    if (p == NULL) return;
    prueba_obra_muere();
    mem_free(p);
}

// --- seismic ---
datsismo_t *datsismo_crea(void)
{
    datsismo_t *s = nuevo<datsismo_t>();
    // -1.0 is the same mark that datsismo_desplaza_alturas leaves for a height that is no longer
    // above zero; a later shift skips it.
    s->alturas[0] = s->alturas[1] = -1.0;
    return s;
}
void datsismo_libera(datsismo_t **sismo)
{
    libera(*sismo);
    *sismo = NULL;
}
datsismo_grupo_t *prueba_sismo_grupo(int valor)
{
    datsismo_grupo_t *g = nuevo<datsismo_grupo_t>();
    g->valor = valor;
    return g;
}
datsismo_planta_t *prueba_sismo_planta(int valor)
{
    datsismo_planta_t *p = nuevo<datsismo_planta_t>();
    p->valor = valor;
    return p;
}
datsismo_grupo_t *datsismo_crea_grupo(const datsismo_t *) { return prueba_sismo_grupo(0); }
datsismo_planta_t *datsismo_crea_planta(const datsismo_t *) { return prueba_sismo_planta(0); }
// A NULL source still gives a new record, with value 0, so the caller gets an object of its own to
// release either way.
datsismo_grupo_t *datsismo_duplica_grupo(const datsismo_grupo_t *r) { return prueba_sismo_grupo(r != NULL ? r->valor : 0); }
datsismo_planta_t *datsismo_duplica_planta(const datsismo_planta_t *r) { return prueba_sismo_planta(r != NULL ? r->valor : 0); }
void datsismo_libera_grupo(datsismo_grupo_t **r)
{
    libera(*r);
    *r = NULL;
}
void datsismo_libera_planta(datsismo_planta_t **r)
{
    libera(*r);
    *r = NULL;
}
// Shifts just the heights above zero. With delta -3.5 a height of 3.0 becomes -0.5 and is stored
// as -1.0; a later delta of 5.0 then leaves it at -1.0 instead of bringing it back.
void datsismo_desplaza_alturas(datsismo_t *s, double delta)
{
    for (double &h : s->alturas)
        if (h > 0.0) {
            h += delta;
            if (h <= 0.0) h = -1.0;
        }
}

// --- load combinations ---
estab_global_t *estab_crea(void)
{
    estab_global_t *e = nuevo<estab_global_t>();
    e->numHipotesisGravitatoria = 1;
    // The inner list comes straight from mem_calloc, without prueba_obra_nace, so estab_libera
    // must return it with mem_free and pass only the struct to libera.
    e->hipGravitatoria = (uint16_t *)mem_calloc(1, sizeof(uint16_t));
    return e;
}
void estab_libera(estab_global_t *e)
{
    if (e == NULL) return;
    if (e->hipGravitatoria != NULL) mem_free(e->hipGravitatoria);
    libera(e);
}
// Starts with one front hypothesis and one real one of nature 0, index 0 and coefficient 1.0. This
// sets up the rule inserta_hip relies on: the sum of numTipos equals numHipotesisRealEstaticas,
// which is also the length of indiceH and coefH.
datosCalc_t *datcalc_crea(void)
{
    datosCalc_t *d = nuevo<datosCalc_t>();
    d->numHipotesisRealEstaticas = d->numHipotesisFrontEstaticas = 1;
    d->numTipos[0] = 1;
    d->indiceH = (uint16_t *)mem_calloc(1, sizeof(uint16_t));
    d->coefH = (double *)mem_calloc(1, sizeof(double));
    d->coefH[0] = 1.0;
    d->estab_global = estab_crea();
    return d;
}
void datcalc_libera(datosCalc_t *d)
{
    if (d == NULL) return;
    // Both arrays may be NULL here: datcalc_guarda_estado leaves them so, and datcalc_lee does for
    // a count of 0.
    if (d->indiceH != NULL) mem_free(d->indiceH);
    if (d->coefH != NULL) mem_free(d->coefH);
    estab_libera(d->estab_global);
    libera(d);
}
asigCCE_t *asigcce_crea_defecto(void) { return nuevo<asigCCE_t>(); }
void asigcce_libera(asigCCE_t *a) { libera(a); }
// The kind of case i as stored, and a kind's name as its number.
int asigcce_tipo(const asigCCE_t *a, int i) { return a != NULL && i >= 0 && i < MAX_CCE ? a->tipoCCE[i] : -1; }
const char *asigcce_nombre_tipo(int tipo)
{
    // One buffer shared by all calls: the text lasts until the next call, and the caller must not
    // free it.
    static char s[16];
    snprintf(s, sizeof s, "%d", tipo);
    return s;
}


configPlacas_t *configpl_crea(void) { return nuevo<configPlacas_t>(); }
void configpl_libera(configPlacas_t *c) { libera(c); }

// "H" + the hypothesis number.
char *obcmb_nombre_hipotesis(const datosCalc_t *, uint16_t n)
{
    char buf[16];
    snprintf(buf, sizeof buf, "H%u", (unsigned)n);
    // buf dies with this call, so the caller is given a duplicate of it.
    return cad_duplica(buf);
}


opcMurFab_t *opmurfab_lee(int32_t norma)
{
    opcMurFab_t *o = nuevo<opcMurFab_t>();
    o->norma = norma;
    return o;
}
void opmurfab_libera(opcMurFab_t *o) { libera(o); }

// --- seismic action and hypotheses ---
BOOL sismocal_hay_sismo_automatico(const datsismo_t *s) { return s->automatico ? CIERTO : FALSO; }
BOOL sismocal_hay_sismo_dinamico(const datsismo_t *s) { return s->dinamico ? CIERTO : FALSO; }
int prueba_grupos_cmb_de(int tipo);
// Set by grupocmb_inicia and cleared by cmb_Cierra; the group functions work without looking at
// it, and it is there for prueba_libreria_cmb_abierta to report.
static bool s_libreria_abierta = false;
bool prueba_libreria_cmb_abierta(void) { return s_libreria_abierta; }
int grupocmb_num_grupos(int tipo)
{
    if (!(tipo == CMB_HORMIGON || tipo == CMB_DESPLAZAM || tipo == CMB_ACERO_CON || tipo == CMB_ACERO_LAM ||
          tipo == CMB_CIMENTACT))
        return 0;
    return prueba_grupos_cmb_de(tipo);
}
// The chosen groups in the order of the five use flags.
static uint16_t *grupo_k(datosCalc_t *d, int k)
{
    uint16_t *const g[5] = {&d->grupoCmbDesplazam, &d->grupoCmbHormigon, &d->grupoCmbAceroCon, &d->grupoCmbAceroLam,
                            &d->grupoCmbCimentacT};
    return g[k];
}
// Entry k must be the combination type of the group that grupo_k returns for k and of the use flag
// at the same place in grupocmb_actualiza.
static const int s_tipo_uso[5] = {CMB_DESPLAZAM, CMB_HORMIGON, CMB_ACERO_CON, CMB_ACERO_LAM, CMB_CIMENTACT};
// Groups are numbered from 1, and 0 means none chosen. A single group is chosen at once, while
// with none or several the selection goes back to 0.
void grupocmb_ajusta_grupo(int tipo, uint16_t *sel) { *sel = grupocmb_num_grupos(tipo) == 1 ? 1 : 0; }
// Brings the chosen group of each flagged use into line with the groups available and returns
// CIERTO if one changed. With 1 group a selection of 0 becomes 1; with 2 groups a 3 becomes 0 and
// a 2 stays; with no groups a 1 becomes 0. A use whose flag is off keeps its group.
BOOL grupocmb_actualiza(datosCalc_t *d, BOOL u1, BOOL u2, BOOL u3, BOOL u4, BOOL u5)
{
    const BOOL u[5] = {u1, u2, u3, u4, u5};
    BOOL cambio = FALSO;
    for (int k = 0; k < 5; k++) {
        if (!u[k]) continue;
        int n = grupocmb_num_grupos(s_tipo_uso[k]);
        uint16_t *g = grupo_k(d, k);
        uint16_t antes = *g;
        if (n == 1) *g = 1;
        if (*g > n) *g = 0;
        if (*g != antes) cambio = CIERTO;
    }
    return cambio;
}
void grupocmb_inicia(datosCalc_t *d, int32_t, int32_t, int32_t, BOOL u1, BOOL u2, BOOL u3, BOOL u4, BOOL u5)
{
    s_libreria_abierta = true;
    grupocmb_actualiza(d, u1, u2, u3, u4, u5);
}
void cmb_Cierra(void) { s_libreria_abierta = false; }
// One real hypothesis of nature nat + 1 on front hypothesis F, after those
// of its nature and the ones before.
static void inserta_hip(datosCalc_t *d, int nat, double coef, uint16_t F)
{
    unsigned pos = 0;
    for (int k = 0; k <= nat; k++) pos += d->numTipos[k];
    uint16_t n = d->numHipotesisRealEstaticas;
    // A hypothesis added after datcalc_guarda_estado comes here with n 0 and both arrays NULL.
    d->coefH = (double *)mem_realloc(d->coefH, (n + 1) * sizeof(double));
    d->indiceH = (uint16_t *)mem_realloc(d->indiceH, (n + 1) * sizeof(uint16_t));
    memmove(&d->coefH[pos + 1], &d->coefH[pos], (n - pos) * sizeof(double));
    memmove(&d->indiceH[pos + 1], &d->indiceH[pos], (n - pos) * sizeof(uint16_t));
    d->coefH[pos] = coef;
    d->indiceH[pos] = F;
    // Both counts rise only now, since pos and the lengths moved above depend on their old values.
    d->numTipos[nat]++;
    d->numHipotesisRealEstaticas++;
}
// Takes the next front number, which is the count before it grows, and hangs one or two real
// hypotheses on it. With c1 1.0 and c2 -1.0 both share F and c1 comes first, because the second
// insertion already sees the raised numTipos[nat]. A c2 of 0 means there is no second one.
static void anyade_front(datosCalc_t *d, int nat, double c1, double c2)
{
    const uint16_t F = d->numHipotesisFrontEstaticas++;
    inserta_hip(d, nat, c1, F);
    if (c2 != 0.0) inserta_hip(d, nat, c2, F);
}
void datcalc_anyade_hipotesis(datosCalc_t *d, int nat, double c1, double c2, BOOL estab, double factor)
{
    // Recorded before the checks below, so prueba_hipotesis also holds the calls that add nothing
    // to d.
    prueba_hipotesis.push_back({nat, c1, c2, estab != 0, factor});
    if (nat < 0 || nat > 4 || c1 == 0.0) return;
    if (nat == 2 || nat == 3) {
        // For natures 2 and 3 the factor matters only together with estab, and must then be above
        // 0. The other natures are taken only without estab and with factor 0.
        if (estab && !(factor > 0)) return;
    } else if (estab || factor != 0.0) {
        return;
    }
    anyade_front(d, nat, c1, c2);
}
// Adds s->hipotesis front hypotheses of nature 3, each with one real hypothesis of coefficient
// 1.0; they bypass prueba_hipotesis. The flag looks at the whole nature 3 count, so ones added
// earlier through datcalc_anyade_hipotesis set it too. Without automatic seismic action d is left
// as it was, flag included.
void datcalc_anyade_sismo(const datsismo_t *s, datosCalc_t *d)
{
    if (!s->automatico) return;
    for (int i = 0; i < s->hipotesis; i++) anyade_front(d, 3, 1.0, 0.0);
    d->conHipotesisSismo = d->numTipos[3] > 0 ? CIERTO : FALSO;
}
struct foto_hipotesis_t {
    uint16_t numTipos[5];
    std::vector<double> coef;
    BOOL dinamica;
};
// Moves the hypotheses out of d, leaving it empty to be filled again; datcalc_compara_estado then
// checks the new set against the returned snapshot. The chosen groups and conHipotesisSismo stay
// in d.
foto_hipotesis_t *datcalc_guarda_estado(datosCalc_t *d)
{
    foto_hipotesis_t *f = new foto_hipotesis_t();
    memcpy(f->numTipos, d->numTipos, sizeof f->numTipos);
    // Must come before the count is reset and coefH freed, as it copies from both.
    f->coef.assign(d->coefH, d->coefH + d->numHipotesisRealEstaticas);
    f->dinamica = d->conHipotesisSismo;
    memset(d->numTipos, 0, sizeof d->numTipos);
    d->numHipotesisRealEstaticas = d->numHipotesisFrontEstaticas = 0;
    if (d->coefH != NULL) mem_free(d->coefH);
    if (d->indiceH != NULL) mem_free(d->indiceH);
    d->coefH = NULL;
    d->indiceH = NULL;
    return f;
}
// Compares natures, seismic flag and coefficients, exactly and in order; front numbers take no
// part. A difference clears the five chosen groups. The snapshot is deleted in both cases, so f
// must not be used afterwards.
BOOL datcalc_compara_estado(datosCalc_t *d, foto_hipotesis_t *f)
{
    bool igual = memcmp(f->numTipos, d->numTipos, sizeof f->numTipos) == 0 && f->dinamica == d->conHipotesisSismo &&
                 f->coef == std::vector<double>(d->coefH, d->coefH + d->numHipotesisRealEstaticas);
    if (!igual)
        for (int k = 0; k < 5; k++) *grupo_k(d, k) = 0;
    delete f;
    return igual ? CIERTO : FALSO;
}


uint16_t prueba_version_sismo = 0, prueba_version_datos_calc = 0;

// Gives the version of a block. Without a job version, or from job version desde on, the block
// starts with its own u16, which is read here. Before that nothing is read and the job's version
// is returned: with desde 46, a job of version 45 gives 45 and one of version 46 reads the number.
static uint16_t version_propia(const uint16_t *version_obra, uint16_t desde, uint16_t actual, FILE *f)
{
    if (version_obra == NULL || *version_obra >= desde) {
        uint16_t v = bin_lee_ushort(f);
        if (v > actual) vio_error_lectura(f);
        return v;
    }
    return *version_obra;
}


// Reads the fields in the order datsismo_graba writes them; the two must change together. The
// test's hook, if set, runs before the first byte is read.
datsismo_t *datsismo_lee(const uint16_t *version_obra, FILE *f)
{
    if (prueba_durante_fichero != NULL) prueba_durante_fichero();
    prueba_version_sismo = version_propia(version_obra, 46, 53, f);
    datsismo_t *s = nuevo<datsismo_t>();
    s->alturas[0] = bin_lee_double(f);
    s->alturas[1] = bin_lee_double(f);
    s->automatico = bin_lee_bool(f) != 0;
    s->hipotesis = bin_lee_ushort(f);
    return s;
}
void datsismo_graba(const datsismo_t *s, FILE *f)
{
    if (prueba_durante_fichero != NULL) prueba_durante_fichero();
    bin_graba_ushort(53, f);
    bin_graba_double(s->alturas[0], f);
    bin_graba_double(s->alturas[1], f);
    bin_graba_bool(s->automatico ? CIERTO : FALSO, f);
    bin_graba_ushort((uint16_t)s->hipotesis, f);
}
datsismo_grupo_t *datsismo_lee_grupo(const uint16_t *version_obra, FILE *f)
{
    // The result is not needed, but the call must stay: it takes the version number out of the
    // stream ahead of the value.
    version_propia(version_obra, 46, 53, f);
    return prueba_sismo_grupo(bin_lee_long(f));
}
void datsismo_graba_grupo(const datsismo_grupo_t *r, FILE *f)
{
    bin_graba_ushort(53, f);
    // A NULL record is saved as 0 and so comes back as a record with value 0, not as NULL.
    bin_graba_long(r != NULL ? r->valor : 0, f);
}
datsismo_planta_t *datsismo_lee_planta(const uint16_t *version_obra, FILE *f)
{
    version_propia(version_obra, 46, 53, f);
    return prueba_sismo_planta(bin_lee_long(f));
}
void datsismo_graba_planta(const datsismo_planta_t *r, FILE *f)
{
    bin_graba_ushort(53, f);
    bin_graba_long(r != NULL ? r->valor : 0, f);
}

// Combination data: u16 version (1), front and real counts, five natures,
// per real hypothesis its index and coefficient, five groups, the dynamic
// flag, then the global-stability list (a count and the hypotheses).
datosCalc_t *datcalc_lee(FILE *f, const uint16_t *version_obra, const datsismo_t *)
{
    prueba_version_datos_calc = version_propia(version_obra, 56, 1, f);
    datosCalc_t *d = nuevo<datosCalc_t>();
    d->numHipotesisFrontEstaticas = bin_lee_ushort(f);
    d->numHipotesisRealEstaticas = bin_lee_ushort(f);
    for (uint16_t &n : d->numTipos) n = bin_lee_ushort(f);
    uint16_t n = d->numHipotesisRealEstaticas;
    // Each hypothesis takes 10 bytes, 2 for the index and 8 for the coefficient, so 3 of them ask
    // for 30. The demand comes before the count is used to allocate.
    rest_exige(f, 10u * n);
    d->indiceH = n > 0 ? (uint16_t *)mem_calloc(n, sizeof(uint16_t)) : NULL;
    d->coefH = n > 0 ? (double *)mem_calloc(n, sizeof(double)) : NULL;
    for (uint16_t i = 0; i < n; i++) {
        d->indiceH[i] = bin_lee_ushort(f);
        d->coefH[i] = bin_lee_double(f);
    }
    for (int k = 0; k < 5; k++) *grupo_k(d, k) = bin_lee_ushort(f);
    d->conHipotesisSismo = bin_lee_bool(f);
    // Job files up to version 2 hold no global-stability list: it starts empty.
    const bool con_estab = version_obra == NULL || *version_obra >= 3;
    uint16_t ne = con_estab ? bin_lee_ushort(f) : 0;
    rest_exige(f, 2u * ne);
    // Created even when the file holds no list, so that data just read has an estab_global, with
    // count 0 and a NULL list.
    estab_global_t *e = nuevo<estab_global_t>();
    e->numHipotesisGravitatoria = ne;
    e->hipGravitatoria = ne > 0 ? (uint16_t *)mem_calloc(ne, sizeof(uint16_t)) : NULL;
    for (uint16_t i = 0; i < ne; i++) e->hipGravitatoria[i] = bin_lee_ushort(f);
    d->estab_global = e;
    return d;
}
void datcalc_graba(const datosCalc_t *d, FILE *f)
{
    bin_graba_ushort(1, f);
    bin_graba_ushort(d->numHipotesisFrontEstaticas, f);
    bin_graba_ushort(d->numHipotesisRealEstaticas, f);
    for (uint16_t n : d->numTipos) bin_graba_ushort(n, f);
    for (uint16_t i = 0; i < d->numHipotesisRealEstaticas; i++) {
        bin_graba_ushort(d->indiceH[i], f);
        bin_graba_double(d->coefH[i], f);
    }
    // grupo_k wants a non-const pointer; the cast only serves to read the groups.
    for (int k = 0; k < 5; k++) bin_graba_ushort(*grupo_k(const_cast<datosCalc_t *>(d), k), f);
    bin_graba_bool(d->conHipotesisSismo ? CIERTO : FALSO, f);
    const estab_global_t *e = d->estab_global;
    uint16_t ne = e != NULL ? e->numHipotesisGravitatoria : 0;
    bin_graba_ushort(ne, f);
    for (uint16_t i = 0; i < ne; i++) bin_graba_ushort(e->hipGravitatoria[i], f);
}

// Additional load cases: byte numCCE (0 to 8), its natures, its hypotheses.
asigCCE_t *asigcce_lee(FILE *f)
{
    asigCCE_t *a = nuevo<asigCCE_t>();
    a->numCCE = (signed char)bin_lee_byte(f);
    // numCCE is signed, so a byte of 200 arrives as -56 and is caught by the first test. The check
    // has to precede the loops, which use the count to index arrays inside the struct.
    if (a->numCCE < 0 || a->numCCE > MAX_CCE) vio_error_lectura(f);
    for (int i = 0; i < a->numCCE; i++) a->tipoCCE[i] = (signed char)bin_lee_byte(f);
    // A second loop because the file holds the natures together and then the hypotheses, as
    // asigcce_graba writes them.
    for (int i = 0; i < a->numCCE; i++) a->hipFront[i] = bin_lee_ushort(f);
    return a;
}
void asigcce_graba(const asigCCE_t *a, FILE *f)
{
    bin_graba_byte((BYTE)a->numCCE, f);
    for (int i = 0; i < a->numCCE; i++) bin_graba_byte((BYTE)a->tipoCCE[i], f);
    for (int i = 0; i < a->numCCE; i++) bin_graba_ushort(a->hipFront[i], f);
}


// Base-plate configuration and masonry-wall options: one 32-bit value.
configPlacas_t *configpl_lee(FILE *f)
{
    configPlacas_t *c = nuevo<configPlacas_t>();
    c->valor = bin_lee_long(f);
    return c;
}
void configpl_graba(const configPlacas_t *c, FILE *f) { bin_graba_long(c != NULL ? c->valor : 0, f); }
opcMurFab_t *opmurfab_lee_bin(FILE *f, int32_t)
{
    opcMurFab_t *o = nuevo<opcMurFab_t>();
    o->norma = bin_lee_long(f);
    return o;
}
void opmurfab_graba_bin(const opcMurFab_t *o, FILE *f) { bin_graba_long(o != NULL ? o->norma : 0, f); }

// Earth pressures: u16 version (1), u32 count, one 32-bit value a law.
array_t *empujes_lee(FILE *f, uint16_t)
{
    if (bin_lee_ushort(f) > 1) vio_error_lectura(f);
    uint32_t n = bin_lee_ulong(f);
    // The product is 64 bits wide: a count of 1073741824 asks for 4294967296 bytes, which would
    // wrap to 0 in 32 bits.
    rest_exige(f, 4ull * n);
    array_t *a = arr_Crear(0, elem_PUNTERO, 0);
    for (uint32_t i = 0; i < n; i++) {
        // Each law is a block of its own from nuevo, which is why empujes_libera hands the list
        // libera_empuje to release them one by one.
        int32_t *v = nuevo<int32_t>();
        *v = bin_lee_long(f);
        arr_AnyadirPuntero(a, v);
    }
    return a;
}
void empujes_graba(const array_t *lista, FILE *f)
{
    bin_graba_ushort(1, f);
    // A NULL list is written as a count of 0 and is read back as an empty array.
    uint32_t n = lista != NULL ? arr_GetNumElementos(lista) : 0;
    bin_graba_ulong(n, f);
    for (uint32_t i = 0; i < n; i++) bin_graba_long(*(const int32_t *)arr_GetPuntero(lista, i), f);
}
static void libera_empuje(void *e) { libera((int32_t *)e); }
void empujes_libera(array_t *lista)
{
    if (lista != NULL) arr_DestruirPunteros(lista, libera_empuje);
}

