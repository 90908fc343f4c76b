// datsismo.cpp - the seismic record: defaults, copies, envelopes, the
// height shift, the check before calculation and the stored form (the
// layout is drawn in datsismo.h).
//
// Mended fault: the readers took the version, the code, the table indices,
// the mode counts and the spectrum's point count unchecked (an assertion on
// the version only, that read on), so a damaged job file went on to index
// the code tables out of range.  Here a version above the current one, a
// code above SIS_NSR, an index outside the range its tables accept (grade,
// options, zones, soils, groups, categories, damping, detailing level), a
// mode count outside 1..NUM_MAX_MODOS, a point count beyond the bytes left
// or a boolean other than 0 or 1 stops the reader with the read error that
// names the file, before anything else is read.  So does what the
// calculation then stops on: a code in force with neither direction set,
// and an NCSE-94 soil coefficient C outside 1.0..1.8, a stored K outside
// 1.0..1.5 or a damping of 0, which the spectrum's parameters assert, and
// a displacement factor applied and not above 0, which the stability
// record asserts.
//
// Archive import: the old Italian category holds the category itself (6, 9
// or 12), which becomes 0, 1 or 2 (anything else 0), where taking it minus
// 6 would have stored an index beyond the category table.  A group or floor
// whose field offset would pass the sector's 255 bytes stops that loop with
// one warning; the records left keep the new job's defaults.
#define MODULO_FUENTE "datsismo (SISMO)"
#include "datsismo.h"

#include <cstring>

#include "arrayfich.h"
#include "obragen.h"
#include "velkb2c.h"
#include "sislocal.h"
#include "veassert.h"
#include "velkbin.h"
#include "velkio.h"
#include "velkmsg.h"
#include "velkrest.h"
#include "velkspy.h"
#include "velkstr.h"

/* ---------------------------------------------------------------- defaults */

void sismot_inic_nte(sismo_NTE_t *s)
{
    // The stored value is an index, not the degree itself: the archive import subtracts 6, so 1
    // stands for degree 7. opcion_a and opcion_b are indices of the same kind, each within the
    // 0..4 that sismot_lee_nte accepts.
    s->grado = 1;
    s->opcion_a = 2;
    s->opcion_b = 4;
    // A height that is not positive counts as not given, and desplaza leaves it alone, so the -1.0
    // survives any height shift.
    s->dim_x = s->dim_y = s->altura = -1.0;
    s->grupo_defecto = 1;
}

void sismot_inic_rsa(sismo_RSA_t *s)
{
    s->zona = 0;
    s->terreno = 1;
    s->amortiguamiento = 1;
    s->coef_comportamiento = 2.5;
    s->nivel_ductilidad = 0;
    s->numModos = 6;
}

void sismot_inic_coef(sismo_coef_t *s)
{
    s->dos_hipotesis_x = s->dos_hipotesis_y = FALSO;
    // New floors take these values through datsismo_crea_planta, so a floor starts with -1.0 in
    // both directions until the job or the floor is given a coefficient.
    s->coef_x = s->coef_y = -1.0;
    s->excent1_x = s->excent2_x = s->excent1_y = s->excent2_y = 0.0;
}

void sismot_inic_italia(sismo_italia_t *s)
{
    s->categoria = 1;
    s->coef_a = s->coef_b = s->coef_c = 1.0;
    s->opcion = 0;
    s->dim_x = s->dim_y = s->altura = -1.0;
    s->coef_dir_x = s->coef_dir_y = 1.0;
}

// Meant for a record that owns no spectrum: the two pointers are set to NULL without being freed,
// so a record already holding a spectrum must go through libera_espectro first.
void sismot_inic_dinamico(sismo_dinamico_t *s)
{
    s->aceleracion = 0.1;
    s->reduccion = 2.5;
    s->nivel_ductilidad = 0;
    s->numModos = 6;
    s->nombre_espectro = NULL;
    s->puntos_espectro = NULL;
}

void sismot_inic_ncse(sismo_NCSE_t *s)
{
    s->datos_por_localidad = CIERTO;
    s->provincia_ncse = s->termino = 0;
    // The acceleration and K are taken from the tables for the first province and first place, so
    // they agree with the zero indices set just before and with datos_por_localidad.
    sislocal_ab_K(0, 0, &s->ab, &s->K);
    s->vida_util = 50;
    s->amortiguamiento = 5;
    s->C = 1.4;
    s->ductilidad = 2.0;
    s->nivel_ductilidad = 0;
    s->numModos = 6;
}

void sismot_inic_cirsoc(sismo_CIRSOC_t *s)
{
    s->provincia = s->termino = 0;
    s->grupo = 1;
    s->terreno = 1;
    s->amortiguamiento = 5;
    s->ductilidad = 3.5;
    s->nivel_ductilidad = 0;
    s->numModos = 6;
}

void sismot_inic_nch(sismo_NCH_t *s)
{
    s->region = s->comuna = 0;
    s->terreno = 2;
    s->categoria_nch = 1;
    s->R0 = 11.0;
    s->nivel_ductilidad = 0;
    s->numModos = 6;
}

void sismot_inic_cfe(sismo_CFE_t *s)
{
    s->grupo = 1;
    s->zona = 1;
    s->terreno = 1;
    s->factor_comportamiento_sismico = 1.0;
    s->nivel_ductilidad = 0;
    s->numModos = 6;
}

void sismot_inic_nsr(sismo_NSR_t *s)
{
    s->grupo = 1;
    s->zona_sismica = 5;
    s->terreno = 2;
    s->tramo_inicial = FALSO;
    s->coef_disipacion_energia = 5.0;
    s->nivel_ductilidad = 0;
    s->numModos = 6;
}

// Every code's record gets its defaults here, not just that of the code in force. The reader
// depends on it: fields and whole records that an old file lacks simply keep what is set here.
datsismo_t *datsismo_crea(void)
{
    datsismo_t *s = (datsismo_t *)mem_calloc(1, sizeof(datsismo_t));
    s->sismo = SIS_NINGUNO;
    s->coef_permanencia_sobrecarga = 0.5;
    s->coef_permanencia_nieve = 0.5;
    // Both directions start set because datsismo_lee refuses a code in force with neither of them,
    // so choosing a code on a new record gives one that can be stored and read back.
    s->sismo_x = s->sismo_y = CIERTO;
    s->con_factor_desplazamientos = FALSO;
    s->factor_desplazamientos = 1.0;
    sismot_inic_nte(&s->sismo_NTE);
    sismot_inic_rsa(&s->sismo_RSA);
    sismot_inic_coef(&s->sismo_coef);
    sismot_inic_italia(&s->sismo_italia);
    sismot_inic_dinamico(&s->sismo_dinamico);
    sismot_inic_ncse(&s->sismo_NCSE);
    sismot_inic_cirsoc(&s->sismo_CIRSOC);
    sismot_inic_nch(&s->sismo_NCH);
    sismot_inic_cfe(&s->sismo_CFE);
    sismot_inic_nsr(&s->sismo_NSR);
    return s;
}

// Releases the name and the points of the spectrum and sets both to NULL, so a second call does
// nothing. The two go together: either both are set or both are NULL, and the copies, the reader
// and the writer keep to the same rule.
static void libera_espectro(sismo_dinamico_t *d)
{
    ASERTO((d->puntos_espectro == NULL) == (d->nombre_espectro == NULL));
    if (d->nombre_espectro != NULL) cad_libera(d->nombre_espectro);
    if (d->puntos_espectro != NULL) arr_Destruir(d->puntos_espectro);
    d->nombre_espectro = NULL;
    d->puntos_espectro = NULL;
}

// Takes the address of the caller's pointer so that it can be set to NULL after the release. The
// spectrum goes first, since its pointers live inside the record being freed.
void datsismo_libera(datsismo_t **sismo)
{
    ASERTO_PUNTERO(sismo);
    if (sismo == NULL) return;
    ASERTO(*sismo != NULL);
    if (*sismo == NULL) return;
    libera_espectro(&(*sismo)->sismo_dinamico);
    mem_free(*sismo);
    *sismo = NULL;
}

// Deep copy. dest must already be initialised or zeroed, because the spectrum it holds is released
// before being overwritten; raw memory here would free stray pointers.
void datsismo_copia(datsismo_t *dest, const datsismo_t *org)
{
    ASERTO_PUNTERO(dest);
    ASERTO_PUNTERO(org);
    // Copying a record onto itself has to stop here: the next step would release the very spectrum
    // that is about to be duplicated.
    if (dest == NULL || org == NULL || dest == org) return;
    libera_espectro(&dest->sismo_dinamico);
    *dest = *org;
    // After the plain structure copy dest points at org's name and points. The two lines that
    // follow replace those pointers with duplicates, so each record owns its own spectrum and both
    // can be freed.
    const sismo_dinamico_t *d = &org->sismo_dinamico;
    dest->sismo_dinamico.nombre_espectro = d->nombre_espectro != NULL ? cad_duplica(d->nombre_espectro) : NULL;
    dest->sismo_dinamico.puntos_espectro = d->puntos_espectro != NULL ? arr_Copiar(d->puntos_espectro) : NULL;
}

// The zeroed memory matters: datsismo_copia first releases the target's spectrum, and with both
// pointers NULL there is nothing to release.
datsismo_t *datsismo_duplica(const datsismo_t *org)
{
    datsismo_t *s = (datsismo_t *)mem_calloc(1, sizeof(datsismo_t));
    datsismo_copia(s, org);
    return s;
}


/* ---------------------------------------------------------------- sub-record copies */

void sismot_copia_nte(const sismo_NTE_t *org, sismo_NTE_t *dest)
{
    // The sub-record copies take the source first and the target second, the reverse of
    // datsismo_copia, datsismo_copia_grupo and datsismo_copia_planta. The types match either way
    // round, so for non-const arguments the compiler does not catch a swap.
    ASERTO_PUNTERO(org);
    ASERTO_PUNTERO(dest);
    if (org != NULL && dest != NULL) *dest = *org;
}

void sismot_copia_rsa(const sismo_RSA_t *org, sismo_RSA_t *dest)
{
    ASERTO_PUNTERO(org);
    ASERTO_PUNTERO(dest);
    if (org != NULL && dest != NULL) *dest = *org;
}

void sismot_copia_coef(const sismo_coef_t *org, sismo_coef_t *dest)
{
    ASERTO_PUNTERO(org);
    ASERTO_PUNTERO(dest);
    if (org != NULL && dest != NULL) *dest = *org;
}

void sismot_copia_italia(const sismo_italia_t *org, sismo_italia_t *dest)
{
    ASERTO_PUNTERO(org);
    ASERTO_PUNTERO(dest);
    if (org != NULL && dest != NULL) *dest = *org;
}

// The one sub-record that owns memory, so a plain assignment is not enough. The target must be
// initialised, since its old spectrum is released, and a copy onto itself returns early before
// that release can destroy the source.
void sismot_copia_dinamico(const sismo_dinamico_t *org, sismo_dinamico_t *dest)
{
    ASERTO_PUNTERO(org);
    ASERTO_PUNTERO(dest);
    if (org == NULL || dest == NULL || org == dest) return;
    libera_espectro(dest);
    *dest = *org;
    // Until this point dest shares org's pointers; duplicating both here keeps the two records
    // from freeing the same memory. A new owning field in sismo_dinamico_t needs the same
    // treatment here and in datsismo_copia.
    dest->nombre_espectro = org->nombre_espectro != NULL ? cad_duplica(org->nombre_espectro) : NULL;
    dest->puntos_espectro = org->puntos_espectro != NULL ? arr_Copiar(org->puntos_espectro) : NULL;
}

void sismot_copia_ncse(const sismo_NCSE_t *org, sismo_NCSE_t *dest)
{
    ASERTO_PUNTERO(org);
    ASERTO_PUNTERO(dest);
    if (org != NULL && dest != NULL) *dest = *org;
}

void sismot_copia_cirsoc(const sismo_CIRSOC_t *org, sismo_CIRSOC_t *dest)
{
    ASERTO_PUNTERO(org);
    ASERTO_PUNTERO(dest);
    if (org != NULL && dest != NULL) *dest = *org;
}

void sismot_copia_nch(const sismo_NCH_t *org, sismo_NCH_t *dest)
{
    ASERTO_PUNTERO(org);
    ASERTO_PUNTERO(dest);
    if (org != NULL && dest != NULL) *dest = *org;
}

void sismot_copia_cfe(const sismo_CFE_t *org, sismo_CFE_t *dest)
{
    ASERTO_PUNTERO(org);
    ASERTO_PUNTERO(dest);
    if (org != NULL && dest != NULL) *dest = *org;
}

void sismot_copia_nsr(const sismo_NSR_t *org, sismo_NSR_t *dest)
{
    ASERTO_PUNTERO(org);
    ASERTO_PUNTERO(dest);
    if (org != NULL && dest != NULL) *dest = *org;
}

/* ---------------------------------------------------------------- groups and floors */

datsismo_grupo_t *datsismo_crea_grupo(const datsismo_t *sismo)
{
    ASERTO_PUNTERO(sismo);
    datsismo_grupo_t *g = (datsismo_grupo_t *)mem_calloc(1, sizeof(datsismo_grupo_t));
    if (sismo != NULL) {
        // A new group starts from the job's values as they stand now. It holds its own copy, so
        // later changes to the job's defaults do not reach groups already created.
        g->flag_nte = sismo->sismo_NTE.grupo_defecto;
        g->coef_comportamiento = sismo->sismo_RSA.coef_comportamiento;
    }
    return g;
}

void datsismo_copia_grupo(datsismo_grupo_t *dest, const datsismo_grupo_t *org)
{
    ASERTO_PUNTERO(dest);
    ASERTO_PUNTERO(org);
    if (dest != NULL && org != NULL) *dest = *org;
}

// A NULL source still returns a record, with all fields zero, and the caller frees it in either
// case.
datsismo_grupo_t *datsismo_duplica_grupo(const datsismo_grupo_t *registro)
{
    ASERTO_PUNTERO(registro);
    datsismo_grupo_t *g = (datsismo_grupo_t *)mem_calloc(1, sizeof(datsismo_grupo_t));
    if (registro != NULL) *g = *registro;
    return g;
}

void datsismo_libera_grupo(datsismo_grupo_t **registro)
{
    ASERTO_PUNTERO(registro);
    if (registro == NULL) return;
    ASERTO(*registro != NULL);
    if (*registro != NULL) mem_free(*registro);
    *registro = NULL;
}

// Receives the record itself and not the address of a pointer to it, so only the local copy
// becomes NULL and the caller's pointer must not be used afterwards.
void datsismo_destructor_grupo(void *registro)
{
    datsismo_grupo_t *g = (datsismo_grupo_t *)registro;
    datsismo_libera_grupo(&g);
}

// Returns a new record that the caller frees. If either input is NULL the result is all zeros and
// not the other record's values.
datsismo_grupo_t *datsismo_envolvente_grupo(const datsismo_grupo_t *a, const datsismo_grupo_t *b)
{
    ASERTO_PUNTERO(a);
    ASERTO_PUNTERO(b);
    datsismo_grupo_t *g = (datsismo_grupo_t *)mem_calloc(1, sizeof(datsismo_grupo_t));
    if (a == NULL || b == NULL) return g;
    // The flag is kept only when both groups have it, and the lower behaviour coefficient wins.
    // Groups with 1 and 2.5 against 0 and 2.0 give 0 and 2.0. Any non-zero flag comes out as 1,
    // the highest value the stored form accepts.
    g->flag_nte = a->flag_nte != 0 && b->flag_nte != 0 ? 1 : 0;
    g->coef_comportamiento = a->coef_comportamiento < b->coef_comportamiento ? a->coef_comportamiento
                                                                             : b->coef_comportamiento;
    return g;
}

datsismo_planta_t *datsismo_crea_planta(const datsismo_t *sismo)
{
    ASERTO_PUNTERO(sismo);
    datsismo_planta_t *p = (datsismo_planta_t *)mem_calloc(1, sizeof(datsismo_planta_t));
    if (sismo != NULL) {
        // The floor takes the coefficients and eccentricities of the job. The dos_hipotesis flags
        // have no counterpart here and stay in the job's record.
        const sismo_coef_t *c = &sismo->sismo_coef;
        p->coef_x = c->coef_x;
        p->excent1_x = c->excent1_x;
        p->excent2_x = c->excent2_x;
        p->coef_y = c->coef_y;
        p->excent1_y = c->excent1_y;
        p->excent2_y = c->excent2_y;
    }
    return p;
}

void datsismo_copia_planta(datsismo_planta_t *dest, const datsismo_planta_t *org)
{
    ASERTO_PUNTERO(dest);
    ASERTO_PUNTERO(org);
    if (dest != NULL && org != NULL) *dest = *org;
}

datsismo_planta_t *datsismo_duplica_planta(const datsismo_planta_t *registro)
{
    ASERTO_PUNTERO(registro);
    datsismo_planta_t *p = (datsismo_planta_t *)mem_calloc(1, sizeof(datsismo_planta_t));
    if (registro != NULL) *p = *registro;
    return p;
}

void datsismo_libera_planta(datsismo_planta_t **registro)
{
    ASERTO_PUNTERO(registro);
    if (registro == NULL) return;
    ASERTO(*registro != NULL);
    if (*registro != NULL) mem_free(*registro);
    *registro = NULL;
}

void datsismo_destructor_planta(void *registro)
{
    datsismo_planta_t *p = (datsismo_planta_t *)registro;
    datsismo_libera_planta(&p);
}

// Ties keep the second record's value.
static double mayor(double a, double b) { return a > b ? a : b; }
static double menor(double a, double b) { return a < b ? a : b; }

// Joins two floors into a new record that the caller frees; a NULL input gives zeros. Each field
// is taken separately, so the result may mix values of both floors.
datsismo_planta_t *datsismo_envolvente_planta(const datsismo_planta_t *a, const datsismo_planta_t *b)
{
    ASERTO_PUNTERO(a);
    ASERTO_PUNTERO(b);
    datsismo_planta_t *p = (datsismo_planta_t *)mem_calloc(1, sizeof(datsismo_planta_t));
    if (a == NULL || b == NULL) return p;
    // With the larger value winning, a coefficient not given (-1.0) yields to any greater one:
    // -1.0 against 0.08 gives 0.08.
    p->coef_x = mayor(a->coef_x, b->coef_x);
    p->excent1_x = mayor(a->excent1_x, b->excent1_x);
    // The first eccentricity takes the maximum and the second the minimum, which widens the
    // interval between them. The pairs 0.05, -0.05 and 0.10, -0.02 give 0.10, -0.05.
    p->excent2_x = menor(a->excent2_x, b->excent2_x);
    p->coef_y = mayor(a->coef_y, b->coef_y);
    p->excent1_y = mayor(a->excent1_y, b->excent1_y);
    p->excent2_y = menor(a->excent2_y, b->excent2_y);
    return p;
}

/* ---------------------------------------------------------------- heights, reset, check */

static void desplaza(double *altura, double delta)
{
    // Heights not given stay so, whatever the shift. A shift that uses up the height turns it into
    // not given instead of leaving zero or a negative height: 9.0 moved by -3.0 gives 6.0, but 3.0
    // moved by -3.0 gives -1.0.
    if (*altura > 0.0) {
        *altura += delta;
        if (*altura <= 0.0) *altura = -1.0;
    }
}

// Of the records kept here only the NTE and Italian ones hold a height. Both are shifted whatever
// code is in force, so changing the code later still finds an up-to-date height.
void datsismo_desplaza_alturas(datsismo_t *sismo, double delta)
{
    ASERTO_PUNTERO(sismo);
    if (sismo == NULL) return;
    desplaza(&sismo->sismo_NTE.altura, delta);
    desplaza(&sismo->sismo_italia.altura, delta);
}

// Turns off three of the codes and leaves any other in force. Only the selector changes: the data
// of the code stay in their record. A selector out of range is reported and left as it was.
void datsismo_anula_nte_rsa_italia(datsismo_t *sismo)
{
    ASERTO_PUNTERO(sismo);
    if (sismo == NULL) return;
    if (sismo->sismo < SIS_NINGUNO || sismo->sismo > SIS_MAXIMO) {
        ERROR_INTERNO();
        return;
    }
    if (sismo->sismo == SIS_NTE || sismo->sismo == SIS_ESTAT_RSA || sismo->sismo == SIS_ITALIA)
        sismo->sismo = SIS_NINGUNO;
}

static void aviso_sismo(uint16_t n)
{
    char token[16];
    // The catalogue token is the number between hash signs, as in #197#. The longest possible,
    // #65535#, needs 8 bytes with its terminator, so 16 are enough.
    snprintf(token, sizeof token, "#%u#", (unsigned)n);
    char *texto = msg_expande_catalogo(SISMO_CATALOGO, token);
    // The text goes in as an argument and not as the format, so a percent sign in the catalogue is
    // shown as it is.
    aviso_interno("%s", FALSO, texto != NULL ? texto : "");
    if (texto != NULL) cad_libera(texto);
}

// Returns CIERTO when the calculation may go ahead. A refusal shows warning 196, and the Italian
// code shows 197 before it, so that case gives two messages.
BOOL datsismo_comprueba(const datsismo_t *sismo)
{
    ASERTO_PUNTERO(sismo);
    if (sismo == NULL) return FALSO;
    BOOL correcto = CIERTO;
    switch (sismo->sismo) {
    case SIS_ITALIA:
        aviso_sismo(197);
        correcto = FALSO;
        break;
    case SIS_NCSE94:
        // A typed acceleration has to lie between 0.0001 and 0.5999, which keeps it within the
        // open range 0 to 0.6 that sismot_aceleracion_basica asserts. With datos_por_localidad the
        // stored value is not tested, because the table's replaces it.
        if (!sismo->sismo_NCSE.datos_por_localidad &&
            (sismo->sismo_NCSE.ab < 0.0001 || sismo->sismo_NCSE.ab > 0.5999))
            correcto = FALSO;
        break;
    default:
        // The remaining codes have nothing to check and pass; only a selector outside the known
        // range is an internal error, and it returns without warning 196.
        if (sismo->sismo < SIS_NINGUNO || sismo->sismo > SIS_MAXIMO) {
            ERROR_INTERNO();
            return FALSO;
        }
        break;
    }
    if (!correcto) aviso_sismo(196);
    return correcto;
}

// The locality has priority over the stored acceleration. The record is not updated: the table's
// value goes to a local variable, so ncse->ab may differ from what is returned here. K is not
// asked for, hence the NULL.
double sismot_aceleracion_basica(const sismo_NCSE_t *ncse)
{
    double ab = ncse->ab;
    if (ncse->datos_por_localidad) sislocal_ab_K(ncse->provincia_ncse, ncse->termino, &ab, NULL);
    ASERTO(0. < ab && ab < .6);
    return ab;
}

/* ---------------------------------------------------------------- stored form */

static int32_t lee_u16(FILE *f) { return (int32_t)bin_lee_ushort(f); }

// An index of a table that accepts minimo..maximo; anything else is a
// damaged record.
static int32_t lee_indice(FILE *f, int32_t minimo, int32_t maximo)
{
    // The word is read as unsigned and then widened, so a negative index that graba_u16 stored,
    // such as -1, comes back as 65535 and is refused by the upper limit.
    int32_t v = lee_u16(f);
    if (v < minimo || v > maximo) vio_error_lectura(f);
    return v;
}
// Short form for the usual table that starts at 0. Mind the argument count: with three arguments
// the second is the minimum, with two it is the maximum.
static int32_t lee_indice(FILE *f, int32_t maximo) { return lee_indice(f, 0, maximo); }
static uint16_t lee_modos(FILE *f) { return (uint16_t)lee_indice(f, 1, NUM_MAX_MODOS); }
static int32_t lee_nivel(FILE *f) { return lee_indice(f, 2); }
static void graba_u16(int32_t v, FILE *f) { bin_graba_ushort((uint16_t)v, f); }
// Any non-zero value is stored as CIERTO, since the reader refuses a boolean other than 0 or 1.
static void graba_bool(BOOL v, FILE *f) { bin_graba_bool(v ? CIERTO : FALSO, f); }

// The record's version: the job file's below 46, else its own word.  A
// version above actual stops the reader naming the file.
static uint16_t lee_version(const uint16_t *version_obra, uint16_t actual, FILE *f)
{
    // The early return consumes nothing from the file, so the next read is the record's first
    // field. With version 30 no word is read; from 46 on, or with a NULL pointer, the word is
    // there and has to be taken even when the caller has no use for its value.
    if (version_obra != NULL && *version_obra < VERSION_SISMO_PROPIA) return *version_obra;
    uint16_t v = bin_lee_ushort(f);
    if (v > actual) vio_error_lectura(f);
    return v;
}

void sismot_lee_nte(FILE *f, const uint16_t *version, sismo_NTE_t *s)
{
    (void)version;
    // Fields come in the order sismot_graba_nte writes them, and each record's reader and writer
    // must change together. The layout of this one is the same for every version accepted.
    s->grado = lee_indice(f, 4);
    s->opcion_a = lee_indice(f, 4);
    s->opcion_b = lee_indice(f, 4);
    s->dim_x = bin_lee_double(f);
    s->dim_y = bin_lee_double(f);
    s->altura = bin_lee_double(f);
    s->grupo_defecto = lee_indice(f, 1);
}
void sismot_graba_nte(FILE *f, const sismo_NTE_t *s)
{
    graba_u16(s->grado, f);
    graba_u16(s->opcion_a, f);
    graba_u16(s->opcion_b, f);
    bin_graba_double(s->dim_x, f);
    bin_graba_double(s->dim_y, f);
    bin_graba_double(s->altura, f);
    graba_u16(s->grupo_defecto, f);
}

void sismot_lee_rsa(FILE *f, const uint16_t *version, sismo_RSA_t *s)
{
    // A NULL version means the current layout, as in the other record readers that depend on it.
    const uint16_t v = version != NULL ? *version : Version_actual_sismo;
    s->zona = lee_indice(f, 3);
    s->terreno = lee_indice(f, 2);
    s->amortiguamiento = lee_indice(f, 2);
    s->coef_comportamiento = bin_lee_double(f);
    // Files before version 25 have no mode count and those before 51 no detailing level. The
    // fields are then left untouched, so the record must hold its defaults before this call, as
    // datsismo_crea leaves it.
    if (v >= 25) s->numModos = lee_modos(f);
    if (v >= 51) s->nivel_ductilidad = lee_nivel(f);
}
void sismot_graba_rsa(FILE *f, const sismo_RSA_t *s)
{
    graba_u16(s->zona, f);
    graba_u16(s->terreno, f);
    graba_u16(s->amortiguamiento, f);
    bin_graba_double(s->coef_comportamiento, f);
    bin_graba_ushort(s->numModos, f);
    graba_u16(s->nivel_ductilidad, f);
}

void sismot_lee_coef(FILE *f, const uint16_t *version, sismo_coef_t *s)
{
    const uint16_t v = version != NULL ? *version : Version_actual_sismo;
    // Before version 6 there were just the two coefficients, with no flags or eccentricities, so
    // those keep their defaults of FALSO and 0.0.
    if (v < 6) {
        s->coef_x = bin_lee_double(f);
        s->coef_y = bin_lee_double(f);
        return;
    }
    s->dos_hipotesis_x = bin_lee_bool(f);
    s->dos_hipotesis_y = bin_lee_bool(f);
    s->coef_x = bin_lee_double(f);
    s->excent1_x = bin_lee_double(f);
    s->excent2_x = bin_lee_double(f);
    s->coef_y = bin_lee_double(f);
    s->excent1_y = bin_lee_double(f);
    s->excent2_y = bin_lee_double(f);
}
void sismot_graba_coef(FILE *f, const sismo_coef_t *s)
{
    graba_bool(s->dos_hipotesis_x, f);
    graba_bool(s->dos_hipotesis_y, f);
    // The order of this list is the stored layout that sismot_lee_coef reads field by field; the
    // initialiser must not be rearranged.
    const double d[6] = {s->coef_x, s->excent1_x, s->excent2_x, s->coef_y, s->excent1_y, s->excent2_y};
    for (double x : d) bin_graba_double(x, f);
}

void sismot_lee_italia(FILE *f, const uint16_t *version, sismo_italia_t *s)
{
    (void)version;
    s->categoria = lee_indice(f, 2);
    s->coef_a = bin_lee_double(f);
    s->coef_b = bin_lee_double(f);
    s->coef_c = bin_lee_double(f);
    s->opcion = lee_indice(f, 2);
    s->dim_x = bin_lee_double(f);
    s->dim_y = bin_lee_double(f);
    s->altura = bin_lee_double(f);
    s->coef_dir_x = bin_lee_double(f);
    s->coef_dir_y = bin_lee_double(f);
}
void sismot_graba_italia(FILE *f, const sismo_italia_t *s)
{
    graba_u16(s->categoria, f);
    bin_graba_double(s->coef_a, f);
    bin_graba_double(s->coef_b, f);
    bin_graba_double(s->coef_c, f);
    graba_u16(s->opcion, f);
    const double d[5] = {s->dim_x, s->dim_y, s->altura, s->coef_dir_x, s->coef_dir_y};
    for (double x : d) bin_graba_double(x, f);
}

// The record must not own a spectrum when it arrives here: the pointers are overwritten without a
// release. They must be NULL already, since they stay as they are when the file has no spectrum.
void sismot_lee_dinamico(FILE *f, const uint16_t *version, sismo_dinamico_t *s)
{
    const uint16_t v = version != NULL ? *version : Version_actual_sismo;
    s->aceleracion = bin_lee_double(f);
    s->reduccion = bin_lee_double(f);
    // Here the detailing level comes before the mode count, whereas the other records store it
    // last, and it starts at version 52 instead of 51.
    if (v >= 52) s->nivel_ductilidad = lee_nivel(f);
    s->numModos = lee_modos(f);
    if (v < 48) {
        uint16_t n = bin_lee_ushort(f);
        // Each point takes two doubles, 16 bytes. The count is checked against what is left of the
        // file before any memory is taken: 100 points need 1600 bytes.
        rest_exige(f, 16u * n);
        // With no points both pointers stay NULL, which keeps the name and the points set or unset
        // together.
        if (n == 0) return;
        // The older layout stores no name for the spectrum, so a fixed one is supplied; leaving it
        // NULL would break the pairing that libera_espectro and the writer assert.
        s->nombre_espectro = cad_duplica("---");
        s->puntos_espectro = arr_Crear(0, elem_PUNTO2D, 0);
        for (uint16_t i = 0; i < n; i++) {
            double t = bin_lee_double(f);
            double a = bin_lee_double(f);
            arr_AnyadirPunto2D(s->puntos_espectro, t, a);
        }
        return;
    }
    // From version 48 a boolean tells whether a spectrum follows, and its name comes before the
    // points.
    if (!bin_lee_bool(f)) return;
    s->nombre_espectro = bin_lee_cadena(f);
    s->puntos_espectro = arr_Crear(0, elem_PUNTO2D, 0);
    arr_LeerPunto2D(s->puntos_espectro, f);
}
void sismot_graba_dinamico(FILE *f, const sismo_dinamico_t *s)
{
    bin_graba_double(s->aceleracion, f);
    bin_graba_double(s->reduccion, f);
    graba_u16(s->nivel_ductilidad, f);
    bin_graba_ushort(s->numModos, f);
    ASERTO((s->puntos_espectro == NULL) == (s->nombre_espectro == NULL));
    // Should only one of the two be present, the spectrum is stored as absent, so the boolean
    // always agrees with what follows it in the file.
    BOOL con = s->nombre_espectro != NULL && s->puntos_espectro != NULL ? CIERTO : FALSO;
    bin_graba_bool(con, f);
    if (!con) return;
    bin_graba_cadena(s->nombre_espectro, f);
    arr_GrabarPunto2D(s->puntos_espectro, f);
}

void sismot_lee_ncse(FILE *f, const uint16_t *version, sismo_NCSE_t *s)
{
    const uint16_t v = version != NULL ? *version : Version_actual_sismo;
    // Version 50 brought typed values for the acceleration and K. An older record holds just the
    // locality, so the flag is set and both values are looked up, which leaves the record as
    // complete as a new one.
    if (v >= 50) s->datos_por_localidad = bin_lee_bool(f);
    s->provincia_ncse = bin_lee_ushort(f);
    s->termino = bin_lee_ushort(f);
    if (v >= 50) {
        s->ab = bin_lee_double(f);
        s->K = bin_lee_double(f);
    } else {
        s->datos_por_localidad = CIERTO;
        sislocal_ab_K(s->provincia_ncse, s->termino, &s->ab, &s->K);
    }
    s->vida_util = bin_lee_ushort(f);
    s->amortiguamiento = bin_lee_ushort(f);
    s->C = bin_lee_double(f);
    // the ranges the spectrum's parameters take (sismocal_parametros_ncse)
    if (!(0.999 < s->C && s->C < 1.80001) || s->amortiguamiento == 0) vio_error_lectura(f);
    // Only a K that came from the file is tested, even when the locality is in force. Written as a
    // negated range, the test also refuses a value that is not a number, for which every
    // comparison is false.
    if (v >= 50 && !(0.999 < s->K && s->K < 1.50001)) vio_error_lectura(f);
    s->numModos = lee_modos(f);
    // A version 15 record ends at the mode count and keeps the default ductility. Here the
    // detailing level arrives together with the ductility, long before version 51.
    if (v >= 16) {
        s->ductilidad = bin_lee_double(f);
        s->nivel_ductilidad = lee_nivel(f);
    }
}
void sismot_graba_ncse(FILE *f, const sismo_NCSE_t *s)
{
    graba_bool(s->datos_por_localidad, f);
    bin_graba_ushort(s->provincia_ncse, f);
    bin_graba_ushort(s->termino, f);
    bin_graba_double(s->ab, f);
    bin_graba_double(s->K, f);
    bin_graba_ushort(s->vida_util, f);
    bin_graba_ushort(s->amortiguamiento, f);
    bin_graba_double(s->C, f);
    bin_graba_ushort(s->numModos, f);
    bin_graba_double(s->ductilidad, f);
    graba_u16(s->nivel_ductilidad, f);
}

void sismot_lee_cirsoc(FILE *f, const uint16_t *version, sismo_CIRSOC_t *s)
{
    const uint16_t v = version != NULL ? *version : Version_actual_sismo;
    s->provincia = bin_lee_ushort(f);
    s->termino = bin_lee_ushort(f);
    s->grupo = lee_indice(f, 2);
    s->terreno = lee_indice(f, 2);
    s->amortiguamiento = bin_lee_ushort(f);
    s->ductilidad = bin_lee_double(f);
    s->numModos = lee_modos(f);
    // The record exists from version 47 but its detailing level from 51, so files between the two
    // keep level 0.
    if (v >= 51) s->nivel_ductilidad = lee_nivel(f);
}
void sismot_graba_cirsoc(FILE *f, const sismo_CIRSOC_t *s)
{
    bin_graba_ushort(s->provincia, f);
    bin_graba_ushort(s->termino, f);
    graba_u16(s->grupo, f);
    graba_u16(s->terreno, f);
    bin_graba_ushort(s->amortiguamiento, f);
    bin_graba_double(s->ductilidad, f);
    bin_graba_ushort(s->numModos, f);
    graba_u16(s->nivel_ductilidad, f);
}

void sismot_lee_nch(FILE *f, const uint16_t *version, sismo_NCH_t *s)
{
    const uint16_t v = version != NULL ? *version : Version_actual_sismo;
    s->region = bin_lee_ushort(f);
    s->comuna = bin_lee_ushort(f);
    s->terreno = lee_indice(f, 3);
    s->categoria_nch = lee_indice(f, 3);
    s->R0 = bin_lee_double(f);
    s->numModos = lee_modos(f);
    if (v >= 51) s->nivel_ductilidad = lee_nivel(f);
}
void sismot_graba_nch(FILE *f, const sismo_NCH_t *s)
{
    bin_graba_ushort(s->region, f);
    bin_graba_ushort(s->comuna, f);
    graba_u16(s->terreno, f);
    graba_u16(s->categoria_nch, f);
    bin_graba_double(s->R0, f);
    bin_graba_ushort(s->numModos, f);
    graba_u16(s->nivel_ductilidad, f);
}

void sismot_lee_cfe(FILE *f, const uint16_t *version, sismo_CFE_t *s)
{
    const uint16_t v = version != NULL ? *version : Version_actual_sismo;
    // Each upper limit is the last index its table accepts, so a table that grows needs its limit
    // raised here as well, or files using the new entry will be refused.
    s->grupo = lee_indice(f, 1);
    s->zona = lee_indice(f, 3);
    s->terreno = lee_indice(f, 2);
    s->factor_comportamiento_sismico = bin_lee_double(f);
    s->numModos = lee_modos(f);
    if (v >= 51) s->nivel_ductilidad = lee_nivel(f);
}
void sismot_graba_cfe(FILE *f, const sismo_CFE_t *s)
{
    graba_u16(s->grupo, f);
    graba_u16(s->zona, f);
    graba_u16(s->terreno, f);
    bin_graba_double(s->factor_comportamiento_sismico, f);
    bin_graba_ushort(s->numModos, f);
    graba_u16(s->nivel_ductilidad, f);
}

void sismot_lee_nsr(FILE *f, const uint16_t *version, sismo_NSR_t *s)
{
    (void)version;
    s->grupo = lee_indice(f, 3);
    // The zone is numbered from 1 to 10, unlike the neighbouring indices that start at 0, so a
    // stored 0 is an error here.
    s->zona_sismica = (uint16_t)lee_indice(f, 1, 10);
    s->terreno = lee_indice(f, 3);
    s->tramo_inicial = bin_lee_bool(f);
    s->coef_disipacion_energia = bin_lee_double(f);
    s->numModos = lee_modos(f);
    s->nivel_ductilidad = lee_nivel(f);
}
void sismot_graba_nsr(FILE *f, const sismo_NSR_t *s)
{
    graba_u16(s->grupo, f);
    bin_graba_ushort(s->zona_sismica, f);
    graba_u16(s->terreno, f);
    graba_bool(s->tramo_inicial, f);
    bin_graba_double(s->coef_disipacion_energia, f);
    bin_graba_ushort(s->numModos, f);
    graba_u16(s->nivel_ductilidad, f);
}

// Builds a complete record that the caller releases with datsismo_libera. The order of reads is
// the file layout, and v, once settled, governs this record and all its sub-records.
datsismo_t *datsismo_lee(const uint16_t *version_obra, FILE *fichero)
{
    datsismo_t *s = datsismo_crea();
    uint16_t v = lee_version(version_obra, Version_actual_sismo, fichero);
    s->sismo = lee_indice(fichero, SIS_MAXIMO);
    s->coef_permanencia_sobrecarga = bin_lee_double(fichero);
    // Older files lack the snow coefficient, which keeps the 0.5 given by datsismo_crea.
    if (v >= 48) s->coef_permanencia_nieve = bin_lee_double(fichero);
    s->sismo_x = bin_lee_bool(fichero);
    s->sismo_y = bin_lee_bool(fichero);
    if (s->sismo != SIS_NINGUNO && !s->sismo_x && !s->sismo_y) vio_error_lectura(fichero);   // a code needs a direction
    if (v >= 4) {
        s->con_factor_desplazamientos = bin_lee_bool(fichero);
        s->factor_desplazamientos = bin_lee_double(fichero);
        // the stability record takes the factor of an amplified hypothesis above 0
        if (s->con_factor_desplazamientos && !(s->factor_desplazamientos > 0)) vio_error_lectura(fichero);
    }
    sismot_lee_nte(fichero, &v, &s->sismo_NTE);
    sismot_lee_rsa(fichero, &v, &s->sismo_RSA);
    sismot_lee_coef(fichero, &v, &s->sismo_coef);
    sismot_lee_italia(fichero, &v, &s->sismo_italia);
    // Each code's record is read only from the version that introduced it. With v = 30 the dynamic
    // record (points inline) and the NCSE one (values looked up) are read after the first four,
    // while CIRSOC, NCh, CFE and NSR keep their defaults. Testing a wrong version would shift
    // every read that follows.
    if (v >= 13) sismot_lee_dinamico(fichero, &v, &s->sismo_dinamico);
    if (v >= 15) sismot_lee_ncse(fichero, &v, &s->sismo_NCSE);
    if (v >= 47) {
        sismot_lee_cirsoc(fichero, &v, &s->sismo_CIRSOC);
        sismot_lee_nch(fichero, &v, &s->sismo_NCH);
    }
    if (v >= 49) sismot_lee_cfe(fichero, &v, &s->sismo_CFE);
    if (v >= 53) sismot_lee_nsr(fichero, &v, &s->sismo_NSR);
    return s;
}

// Writes the current layout with its own version word, so it can only be read back with a job
// version of 46 or more, or with none. All the codes' records are stored whichever is in force,
// and the data entered for the others are kept.
void datsismo_graba(const datsismo_t *s, FILE *fichero)
{
    ASERTO_PUNTERO(s);
    if (s == NULL) return;
    bin_graba_ushort(Version_actual_sismo, fichero);
    graba_u16(s->sismo, fichero);
    bin_graba_double(s->coef_permanencia_sobrecarga, fichero);
    bin_graba_double(s->coef_permanencia_nieve, fichero);
    graba_bool(s->sismo_x, fichero);
    graba_bool(s->sismo_y, fichero);
    graba_bool(s->con_factor_desplazamientos, fichero);
    bin_graba_double(s->factor_desplazamientos, fichero);
    sismot_graba_nte(fichero, &s->sismo_NTE);
    sismot_graba_rsa(fichero, &s->sismo_RSA);
    sismot_graba_coef(fichero, &s->sismo_coef);
    sismot_graba_italia(fichero, &s->sismo_italia);
    sismot_graba_dinamico(fichero, &s->sismo_dinamico);
    sismot_graba_ncse(fichero, &s->sismo_NCSE);
    sismot_graba_cirsoc(fichero, &s->sismo_CIRSOC);
    sismot_graba_nch(fichero, &s->sismo_NCH);
    sismot_graba_cfe(fichero, &s->sismo_CFE);
    sismot_graba_nsr(fichero, &s->sismo_NSR);
}

datsismo_grupo_t *datsismo_lee_grupo(const uint16_t *version_obra, FILE *fichero)
{
    // The version is not needed for the layout, which is the same in all of them, but the call is:
    // it steps over the version word and refuses one that is too new.
    lee_version(version_obra, Version_actual_sismo_grupo, fichero);
    datsismo_grupo_t *g = (datsismo_grupo_t *)mem_calloc(1, sizeof(datsismo_grupo_t));
    g->flag_nte = lee_indice(fichero, 1);
    g->coef_comportamiento = bin_lee_double(fichero);
    return g;
}

void datsismo_graba_grupo(const datsismo_grupo_t *registro, FILE *fichero)
{
    ASERTO_PUNTERO(registro);
    if (registro == NULL) return;
    bin_graba_ushort(Version_actual_sismo_grupo, fichero);
    graba_u16(registro->flag_nte, fichero);
    bin_graba_double(registro->coef_comportamiento, fichero);
}

datsismo_planta_t *datsismo_lee_planta(const uint16_t *version_obra, FILE *fichero)
{
    uint16_t v = lee_version(version_obra, Version_actual_sismo_planta, fichero);
    datsismo_planta_t *p = (datsismo_planta_t *)mem_calloc(1, sizeof(datsismo_planta_t));
    // The older floor has just two coefficients; the eccentricities stay at the zero of the fresh
    // memory. Unlike sismo_coef_t, neither layout stores the dos_hipotesis flags.
    if (v < 6) {
        p->coef_x = bin_lee_double(fichero);
        p->coef_y = bin_lee_double(fichero);
        return p;
    }
    p->coef_x = bin_lee_double(fichero);
    p->excent1_x = bin_lee_double(fichero);
    p->excent2_x = bin_lee_double(fichero);
    p->coef_y = bin_lee_double(fichero);
    p->excent1_y = bin_lee_double(fichero);
    p->excent2_y = bin_lee_double(fichero);
    return p;
}

void datsismo_graba_planta(const datsismo_planta_t *r, FILE *fichero)
{
    ASERTO_PUNTERO(r);
    if (r == NULL) return;
    bin_graba_ushort(Version_actual_sismo_planta, fichero);
    // Same order as the six reads in datsismo_lee_planta; the two must change together.
    const double d[6] = {r->coef_x, r->excent1_x, r->excent2_x, r->coef_y, r->excent1_y, r->excent2_y};
    for (double x : d) bin_graba_double(x, fichero);
}

/* ---------------------------------------------------------------- archive import */

static char archivo_caracter(uint16_t offset)
{
    char c = 0;
    b2c_lee_dato(&c, 0, offset, 1, B2C_BYTES);
    return c;
}

static int16_t archivo_entero(uint16_t offset)
{
    int16_t n = 0;
    b2c_lee_dato(&n, 0, offset, 1, B2C_SHORT);
    return n;
}

static double archivo_centesimas(uint16_t offset, uint32_t bytes)
{
    // The width belongs to the field and not to the type: the import reads fields of one and of
    // two bytes through here.
    double d = 0.0;
    b2c_lee_dato(&d, 0, offset, bytes, B2C_CENTESIMAS);
    return d;
}

// Whether the field of element i at base + paso * i (of ancho bytes) lies
// in the sector; the first that does not is warned about once.
static BOOL archivo_cabe(uint32_t base, uint32_t paso, uint32_t i, uint32_t ancho)
{
    // Tests the last byte of the field. Groups, one byte each from 219, fit up to index 36 (219 +
    // 36 = 255); floors, four bytes each from 120, fit up to index 33 (120 + 132 + 3 = 255).
    if (base + paso * i + ancho - 1 <= 255) return CIERTO;
    char *formato = msg_expande_catalogo(SISMO_CATALOGO, "#241#");
    // Here the catalogue text is itself the format and receives the index of the first element
    // left out; without a text the bare index is shown.
    aviso_interno(formato != NULL ? formato : "%u", FALSO, (unsigned)i);
    if (formato != NULL) cad_libera(formato);
    return FALSO;
}

// Fills the record that the job already owns, and the groups and floors reached through it. Fields
// the archive does not supply keep the values the job had.
void datsismo_importa_archivo(const obraGen *obra)
{
    datsismo_t *sismo = obraGen_sismo(obra);
    ASERTO_PUNTERO(sismo);
    if (sismo == NULL) return;
    sismo->sismo = SIS_NINGUNO;
    // The tests are not exclusive and the last match wins: with both 5 and 91 marked the result is
    // SIS_ITALIA. Changing their order would change which code such an archive gets.
    if (archivo_caracter(5) == 'S') sismo->sismo = SIS_NTE;
    if (archivo_caracter(14) == 'S') sismo->sismo = SIS_ESTAT_RSA;
    if (archivo_caracter(253) == 'S') sismo->sismo = SIS_COEF_PL;
    if (archivo_caracter(91) == 'S') sismo->sismo = SIS_ITALIA;

    const double x = archivo_centesimas(247, 2), y = archivo_centesimas(249, 2);
    // A direction counts as set when its dimension is not zero, and both do when neither has one.
    // Thus 10 and 0 set only x, while 0 and 0 set both. At least one direction always results, as
    // datsismo_lee requires of a code in force.
    sismo->sismo_x = x != 0.0 || y == 0.0 ? CIERTO : FALSO;
    sismo->sismo_y = y != 0.0 || x == 0.0 ? CIERTO : FALSO;
    sismo->coef_permanencia_sobrecarga = archivo_centesimas(88, 1);

    const uint32_t num_grupos = obraGen_num_grupos(obra), num_plantas = obraGen_num_plantas(obra);
    switch (sismo->sismo) {
    case SIS_NINGUNO: break;
    case SIS_NTE: {
        sismo_NTE_t *n = &sismo->sismo_NTE;
        const int16_t grado = archivo_entero(85);
        // Degrees 6 to 10 become indices 0 to 4, so 8 gives 2; anything else falls back to 0.
        n->grado = grado >= 6 && grado <= 10 ? grado - 6 : 0;
        const char a = archivo_caracter(86);
        // The characters '2' to '5' become 1 to 4 and any other gives 0, so '3' gives 2. opcion_b
        // works the other way round: '1' to '4' become 0 to 3 and any other gives 4.
        n->opcion_a = a >= '2' && a <= '5' ? a - '1' : 0;
        const char b = archivo_caracter(87);
        n->opcion_b = b >= '1' && b <= '4' ? b - '1' : 4;
        n->dim_x = x;
        n->dim_y = y;
        n->altura = archivo_centesimas(251, 2);
        // The count is tested before the sector, so a job whose groups all fit gives no warning,
        // and the first group beyond the sector ends the loop after a single one.
        for (uint32_t i = 0; i < num_grupos && archivo_cabe(219, 1, i, 1); i++) {
            datsismo_grupo_t *g = obraGen_sismo_grupo(obra, i);
            ASERTO_PUNTERO(g);
            if (g != NULL) g->flag_nte = archivo_caracter((uint16_t)(219 + i)) == '2' ? 1 : 0;
        }
        break;
    }
    case SIS_ESTAT_RSA: {
        sismo_RSA_t *r = &sismo->sismo_RSA;
        const int16_t zona = archivo_entero(85);
        r->zona = zona >= 6 && zona <= 9 ? zona - 6 : 0;
        const char t = archivo_caracter(86);
        r->terreno = t == '2' ? 1 : t == '3' ? 2 : 0;
        const char m = archivo_caracter(87);
        r->amortiguamiento = m == '2' ? 1 : m == '3' ? 2 : 0;
        for (uint32_t i = 0; i < num_grupos && archivo_cabe(219, 1, i, 1); i++) {
            datsismo_grupo_t *g = obraGen_sismo_grupo(obra, i);
            ASERTO_PUNTERO(g);
            // The archive keeps the coefficient less 1.0: a value read as 1.5 becomes 2.5.
            if (g != NULL) g->coef_comportamiento = archivo_centesimas((uint16_t)(219 + i), 1) + 1.0;
        }
        break;
    }
    case SIS_COEF_PL:
        // From here on the offsets refer to another sector. The code marks, dimensions and
        // directions had to be read before this, and the permanence coefficient taken from offset
        // 88 is replaced by the one in this sector.
        b2c_fija_sector_base(7);
        sismo->coef_permanencia_sobrecarga = archivo_centesimas(232, 2);
        for (uint32_t i = 0; i < num_plantas && archivo_cabe(120, 4, i, 4); i++) {
            datsismo_planta_t *p = obraGen_sismo_planta(obra, i);
            ASERTO_PUNTERO(p);
            if (p == NULL) continue;
            // Each floor takes four bytes, x in the first two and y in the next two, and the value
            // read is ten times the coefficient: 0.85 becomes 0.085.
            p->coef_x = archivo_centesimas((uint16_t)(120 + 4 * i), 2) / 10.0;
            p->coef_y = archivo_centesimas((uint16_t)(122 + 4 * i), 2) / 10.0;
            p->excent1_x = p->excent2_x = p->excent1_y = p->excent2_y = 0.0;
        }
        break;
    case SIS_ITALIA: {
        sismo_italia_t *it = &sismo->sismo_italia;
        const int16_t categoria = archivo_entero(85);
        it->categoria = categoria == 9 ? 1 : categoria == 12 ? 2 : 0;
        it->dim_x = x;
        it->dim_y = y;
        it->altura = archivo_centesimas(251, 2);
        // The import yields only 2 or 1, never 0, the default of a new job.
        it->opcion = archivo_entero(254) == 1 ? 2 : 1;
        if (it->opcion == 1) {
            // The height and the option come from the first sector, so the base is moved only
            // after reading them. With option 2 this sector is not read, and the five coefficients
            // keep the job's values.
            b2c_fija_sector_base(7);
            it->coef_a = archivo_centesimas(120, 2);
            it->coef_b = archivo_centesimas(122, 2);
            it->coef_c = archivo_centesimas(124, 2);
            it->coef_dir_x = archivo_centesimas(126, 2);
            it->coef_dir_y = archivo_centesimas(128, 2);
        }
        break;
    }
    // Every code set above has its own case, so this is reached only if a new mark is added
    // without one.
    default: ERROR_INTERNO(); break;
    }
}
