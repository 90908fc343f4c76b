// acerolam.cpp - rolled and anchor-bolt steels.
#include "acerolam.h"

#include <cmath>
#include <cstdio>

#include "array.h"
#include "convers.h"
#include "datmater.h"
#include "veassert.h"
#include "velkconf.h"
#include "velkio.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "velkstr.h"
#include "velktxt.h"

#define MODULO_FUENTE "acerolam.c (DATMATER)"

// Reports the failed condition and leaves the calling function with FALSO, so it fits only
// functions that return BOOL. Whatever has been allocated by then must already hang from DatMater,
// or nobody could free it.
#define EXIGE(c, texto) do { if (!(c)) { error_aserto((texto), MODULO_FUENTE, __LINE__); return FALSO; } } while (0)

#define PI_ACEROLAM 3.14159265358979323846

/* ---------------------------------------------------------------- freeing */

static void s_libera_acero(void *p)
{
    acero_laminado_t *a = (acero_laminado_t *)p;
    if (a == NULL) return;
    // Either name may still be null when the reading stopped inside this record, because the
    // record joins its list before it is filled.
    if (a->nombre) cad_libera(a->nombre);
    if (a->nombre_abreviado) cad_libera(a->nombre_abreviado);
    mem_free(a);
}

static void s_libera_perno(void *p)
{
    acero_perno_t *a = (acero_perno_t *)p;
    if (a == NULL) return;
    if (a->nombre) cad_libera(a->nombre);
    mem_free(a);
}

static void s_libera_serie_espesores(void *p)
{
    // The thicknesses are stored in the array by value, so there are no elements to free one by
    // one.
    if (p != NULL) arr_Destruir((array_t *)p);
}

static void s_libera_diametro(void *p)
{
    if (p != NULL) mem_free(p);
}

static void s_libera_serie_diametros(void *p)
{
    // Two levels are freed here: each diameter record through s_libera_diametro, and the array
    // that holds them.
    if (p != NULL) arr_DestruirPunteros((array_t *)p, s_libera_diametro);
}

static void s_libera(BOOL comprobar)
{
    datmater_t &d = DatMater;
    // The defaults are checked only for tables read whole. After a failed reading they may point
    // past the end: with default 3 of 5 and a stop in the second steel, the index is 2 and the
    // list has 2 elements.
    if (comprobar) {
        ASERTO(d.aceros_laminados == NULL || d.acero_laminado_defecto < arr_GetNumElementos(d.aceros_laminados));
        ASERTO(d.aceros_pernos_anclaje == NULL ||
               d.acero_pernos_anclaje_defecto < arr_GetNumElementos(d.aceros_pernos_anclaje));
    }
    if (d.aceros_laminados) arr_DestruirPunteros(d.aceros_laminados, s_libera_acero);
    if (d.series_espesores) arr_DestruirPunteros(d.series_espesores, s_libera_serie_espesores);
    if (d.aceros_pernos_anclaje) arr_DestruirPunteros(d.aceros_pernos_anclaje, s_libera_perno);
    if (d.series_diametros_pernos_anclaje)
        arr_DestruirPunteros(d.series_diametros_pernos_anclaje, s_libera_serie_diametros);
    // With the pointers null the counting functions answer 0 and a second call finds nothing to
    // free. The code number 0 is the mark for "nothing loaded" that acerolam_libera and
    // acerolam_lee_fichero test.
    d.aceros_laminados = d.series_espesores = d.aceros_pernos_anclaje = d.series_diametros_pernos_anclaje = NULL;
    d.acero_laminado_defecto = d.acero_pernos_anclaje_defecto = 0;
    d.normaAceroLam = 0;
}

void acerolam_libera(void)
{
    if (DatMater.normaAceroLam == 0) return;
    s_libera(CIERTO);
}

/* ---------------------------------------------------------------- reading */

static BOOL s_lee(FILE *f)
{
    // Reads the tables in the fixed order of the file: units and version, rolled steels, thickness
    // series, bolt steels, diameter series. On FALSO the lists are left half filled and the caller
    // has to free them.
    datmater_t &d = DatMater;
    int sistema = txt_lee_int(f);
    int version_fichero = txt_lee_int_ln(f);
    EXIGE(sistema == 1 || sistema == 2, "sistema_unidades == 2");
    EXIGE(version_fichero == ACEROLAM_VERSION_ACTUAL_DATMATER, "version_fichero == ACEROLAM_VERSION_ACTUAL_DATMATER");
    // The file's unit system is made current before the values are converted. acerolam_lee_fichero
    // puts the user's own back afterwards, whether the reading succeeded or not.
    Internacional.sistema_unidades = sistema;

    // The four lists exist before any record is read. A failure in the two checks above leaves
    // them null, which s_libera accepts.
    d.aceros_laminados = arr_Crear(0, elem_PUNTERO, 0);
    d.series_espesores = arr_Crear(0, elem_PUNTERO, 0);
    d.aceros_pernos_anclaje = arr_Crear(0, elem_PUNTERO, 0);
    d.series_diametros_pernos_anclaje = arr_Crear(0, elem_PUNTERO, 0);

    uint16_t num_aceros_perfil = txt_lee_ushort(f);
    uint16_t defecto = txt_lee_ushort_ln(f);
    EXIGE(num_aceros_perfil > 0, "num_aceros_perfil > 0");
    EXIGE(defecto > 0 && defecto <= num_aceros_perfil,
          "DatMater.acero_laminado_defecto > 0 && DatMater.acero_laminado_defecto <= num_aceros_perfil");
    // The file counts from 1 and memory from 0, so a default of 1 becomes index 0. The check above
    // has already refused 0, which would wrap round to 65535 here.
    d.acero_laminado_defecto = (uint16_t)(defecto - 1);
    for (uint16_t i = 0; i < num_aceros_perfil; i++) {
        acero_laminado_t *a = (acero_laminado_t *)mem_calloc(1, sizeof(acero_laminado_t));
        // Attached before it is filled, so that a failed EXIGE further down still leaves the
        // record where s_libera finds it.
        arr_AnyadirPuntero(d.aceros_laminados, a);
        a->nombre = txt_lee_cadena(f);
        a->nombre_abreviado = txt_lee_cadena(f);
        a->limite_elastico = conv_convierte(0, 25, txt_lee_double(f));
        uint16_t serie_espesores = txt_lee_ushort_ln(f);
        EXIGE(serie_espesores > 0, "serie_espesores > 0");
        // The stored limit is ten times the value in kp/cm2, as acerolam_limite_elastico_kp_cm2
        // shows: 26000 here is 2600 there. Both bounds are exclusive, and s_acero checks the same
        // two again at each access.
        EXIGE(a->limite_elastico > 10000., "limite_elastico > 10000.");
        EXIGE(a->limite_elastico < 100000., "limite_elastico < 100000.");
        a->serie_espesores = (uint16_t)(serie_espesores - 1);
        // Only a rough bound, since the series come later in the file and their number is not
        // known yet. The exact check is made once they have been read.
        EXIGE(a->serie_espesores < 100, "serie_espesores < 100");
    }

    uint16_t num_series_espesores = txt_lee_ushort_ln(f);
    EXIGE(num_series_espesores > 0, "num_series_espesores > 0");
    for (uint16_t s = 0; s < num_series_espesores; s++) {
        array_t *serie = arr_Crear(0, elem_DOUBLE, 0);
        arr_AnyadirPuntero(d.series_espesores, serie);
        uint16_t num_espesores = txt_lee_ushort_ln(f);
        EXIGE(num_espesores > 0, "num_espesores > 0");
        double espesor_anterior = 0.;
        for (uint16_t k = 0; k < num_espesores; k++) {
            // The last value of a series is read with the call that also ends the line. With three
            // thicknesses, k = 0 and 1 use txt_lee_double and k = 2 uses txt_lee_double_ln.
            double espesor = conv_convierte(0, 19, k + 1 < num_espesores ? txt_lee_double(f) : txt_lee_double_ln(f));
            // Starting from 0, this makes each series strictly increasing: a zero, negative or
            // repeated thickness makes the whole reading fail.
            EXIGE(espesor > espesor_anterior, "espesor > espesor_anterior");
            arr_AnyadirDouble(serie, espesor);
            espesor_anterior = espesor;
        }
    }
    // Now that the number of series is known, each steel's index is checked against it.
    // acerolam_serie_espesores relies on this and does not check the index again.
    for (uint32_t i = 0; i < arr_GetNumElementos(d.aceros_laminados); i++) {
        const acero_laminado_t *acero_pernos = (const acero_laminado_t *)arr_GetPuntero(d.aceros_laminados, i);
        EXIGE((unsigned long)acero_pernos->serie_espesores < arr_GetNumElementos(d.series_espesores),
              "(unsigned long)acero_pernos->serie_espesores < arr_GetNumElementos(DatMater.series_espesores)");
    }

    uint16_t num_series = txt_lee_ushort(f);   // number of bolt steels
    defecto = txt_lee_ushort_ln(f);
    EXIGE(num_series > 0, "num_series > 0");
    EXIGE(defecto > 0 && defecto <= num_series,
          "DatMater.acero_pernos_anclaje_defecto > 0 && DatMater.acero_pernos_anclaje_defecto <= num_series");
    d.acero_pernos_anclaje_defecto = (uint16_t)(defecto - 1);
    for (uint16_t i = 0; i < num_series; i++) {
        acero_perno_t *a = (acero_perno_t *)mem_calloc(1, sizeof(acero_perno_t));
        arr_AnyadirPuntero(d.aceros_pernos_anclaje, a);
        a->nombre = txt_lee_cadena(f);
        char *tipo = txt_lee_cadena(f);
        // The type is compared with the file's fixed words, not with the translated texts shown to
        // the user. An unknown word is reported and taken as a plain bar; unlike the EXIGE checks,
        // it does not make the reading fail.
        if (cad_cadenas_iguales(tipo, "barra lisa")) a->tipo = ACEROLAM_BARRA_LISA;
        else if (cad_cadenas_iguales(tipo, "barra corrugada")) a->tipo = ACEROLAM_BARRA_CORRUGADA;
        else {
            ERROR_INTERNO();
            a->tipo = ACEROLAM_BARRA_LISA;
        }
        // The word is needed only for the comparison and belongs to no record, so it is freed
        // before the checks below can leave the function.
        cad_libera(tipo);
        a->limite_elastico = conv_convierte(0, 25, txt_lee_double(f));
        a->minoracion_resistencia = txt_lee_double(f);
        uint16_t serie_diametros = txt_lee_ushort_ln(f);
        EXIGE(serie_diametros > 0, "serie_diametros > 0");
        EXIGE(a->limite_elastico > 10000., "limite_elastico > 10000.");
        EXIGE(a->limite_elastico < 200000., "limite_elastico < 200000.");
        // A factor of 1 is the least accepted, with a small margin for rounding. s_perno uses a
        // slightly looser bound, so a value that passes here passes there too.
        EXIGE(a->minoracion_resistencia > .999999, "minoracion_resistencia > .999999");
        a->serie_diametros = (uint16_t)(serie_diametros - 1);
        EXIGE(a->serie_diametros < 100, "serie_diametros < 100");
    }

    uint16_t q = txt_lee_ushort_ln(f);
    EXIGE(q > 0, "num_series > 0");
    for (uint16_t s = 0; s < q; s++) {
        array_t *serie = arr_Crear(0, elem_PUNTERO, 0);
        arr_AnyadirPuntero(d.series_diametros_pernos_anclaje, serie);
        uint16_t num_diametros = txt_lee_ushort_ln(f);
        EXIGE(num_diametros > 0, "num_diametros > 0");
        double diametro_anterior = 0., area_anterior = 0.;
        for (uint16_t k = 0; k < num_diametros; k++) {
            diametro_perno_t *dp = (diametro_perno_t *)mem_calloc(1, sizeof(diametro_perno_t));
            arr_AnyadirPuntero(serie, dp);
            // Kept in metres, with the area in square metres; the functions that return mm and cm2
            // multiply by 1000 and 10000. The bounds below therefore admit diameters between 0.5
            // mm and 200 mm.
            double diametro_nominal = conv_convierte(0, 19, txt_lee_double(f));
            double area_resistente = conv_convierte(0, 9, txt_lee_double_ln(f));
            // Diameter and area must both rise strictly from one line to the next, so a repeated
            // or misplaced line stops the reading.
            EXIGE(diametro_nominal > diametro_anterior, "diametro_nominal > diametro_anterior");
            EXIGE(area_resistente > area_anterior, "area_resistente > area_anterior");
            EXIGE(diametro_nominal > .0005, "diametro_nominal > .0005");
            EXIGE(diametro_nominal < .2, "diametro_nominal < .2");
            // Used only to judge the area read, not stored. For 20 mm it is about 0.000314 m2, so
            // a resistant area of 0.000628 m2 or more is refused.
            double area_nominal = PI_ACEROLAM * diametro_nominal * diametro_nominal / 4.;
            EXIGE(area_resistente > 0., "area_resistente > 0.");
            EXIGE(area_resistente < 2. * area_nominal, "area_resistente < 2. * area_nominal");
            dp->diametro_nominal = diametro_nominal;
            dp->area_resistente = area_resistente;
            diametro_anterior = diametro_nominal;
            area_anterior = area_resistente;
        }
    }
    // The same late check as for the thickness series: acerolam_serie_diametros_perno_anclaje uses
    // the index without testing it again.
    for (uint32_t i = 0; i < arr_GetNumElementos(d.aceros_pernos_anclaje); i++) {
        const acero_perno_t *acero_pernos = (const acero_perno_t *)arr_GetPuntero(d.aceros_pernos_anclaje, i);
        EXIGE((unsigned long)acero_pernos->serie_diametros < arr_GetNumElementos(d.series_diametros_pernos_anclaje),
              "(unsigned long)acero_pernos->serie_diametros < arr_GetNumElementos(DatMater.series_diametros_pernos_anclaje)");
    }
    return CIERTO;
}

void acerolam_lee_fichero(int32_t norma, const char *ruta)
{
    // A code out of range is reported and the tables already loaded stay as they are.
    if (norma < 1 || norma > 6) {
        ERROR_INTERNO();
        return;
    }
    // Only the code is compared, not the path. To read another file for the code already loaded,
    // acerolam_libera has to be called first.
    if (norma == DatMater.normaAceroLam) return;
    // The old tables go before the new file is opened, so if it cannot be opened none are left and
    // the code number is 0. Names and series obtained earlier from the access functions are no
    // longer valid after this.
    acerolam_libera();
    char defecto[64];
    // The code number is written with two digits: code 3 reads ACEROLAM.N03.
    snprintf(defecto, sizeof defecto, "/usr/VELK/CONFIG/ACEROLAM.N%02d", (int)norma);
    FILE *f = lc_fopen(ruta != NULL ? ruta : defecto, "rt", MODULO_FUENTE, __LINE__);
    if (f == NULL) return;
    DatMater.normaAceroLam = norma;
    // Saved because s_lee changes this global setting, and restored below before the result is
    // examined.
    int32_t sistema_usuario = Internacional.sistema_unidades;
    BOOL bien = s_lee(f);
    lc_fclose(f);
    Internacional.sistema_unidades = sistema_usuario;
    // Frees whatever was read and sets the code number back to 0, so a later call with the same
    // code tries the file again instead of returning early.
    if (!bien) s_libera(FALSO);
}

void acerolam_lee(int32_t norma)
{
    acerolam_lee_fichero(norma, NULL);
}

uint32_t acerolam_num_aceros(void)
{
    // Answers 0 while nothing is loaded, which makes s_acero refuse every index instead of using a
    // null list.
    return DatMater.aceros_laminados ? arr_GetNumElementos(DatMater.aceros_laminados) : 0;
}

uint32_t acerolam_num_aceros_pernos(void)
{
    return DatMater.aceros_pernos_anclaje ? arr_GetNumElementos(DatMater.aceros_pernos_anclaje) : 0;
}

/* ---------------------------------------------------------------- per-code constants */

static int s_norma(void)
{
    int n = DatMater.normaAceroLam;
    // Without a loaded table the number is 0, so the constants that depend on the code need
    // acerolam_lee first. After the report the values of code 1 are used.
    if (n < 1 || n > 6) {
        ERROR_INTERNO();
        return 1;
    }
    return n;
}

int acerolam_tipo_norma_laminados(void)
{
    int n = s_norma();
    return (n == 3 || n == 6) ? 1 : 0;
}

double acerolam_modulo_elasticidad(void) { return 2.1e7; }
// The modulus above is in the same unit as the stored elastic limits, so the same factor of ten
// applies: 2.1e7 becomes 2.1e6 kp/cm2.
double acerolam_modulo_elasticidad_kp_cm2(void) { return acerolam_modulo_elasticidad() / 10.; }
double acerolam_coef_poisson(void) { return 0.3; }
double acerolam_modulo_cortante_kp_cm2(void)
{
    // The elastic relation G = E / (2 (1 + v)): 2100000 / 2.6 is about 807692 kp/cm2.
    return acerolam_modulo_elasticidad_kp_cm2() / ((acerolam_coef_poisson() + 1.) * 2.);
}
double acerolam_valor_norma(void) { return s_norma() == 5 ? 180. : 200.; }
double acerolam_peso_especifico(void) { return 7.85; }

double acerolam_factor_cortante_admisible(void)
{
    int n = s_norma();
    if (n == 1 || n == 5) return 2.0;
    if (n == 2 || n == 4) return 2.25;
    // Codes 3 and 6 arrive here, as s_norma returns only 1 to 6.
    return 1.5;
}

double acerolam_factor_area_resistente(void)
{
    int n = s_norma();
    // Codes 1 and 5 are treated alike here and in the next two factors; the other four codes share
    // the second value.
    return (n == 1 || n == 5) ? 0.8 : 1.0;
}

double acerolam_factor_separacion_pernos(void)
{
    int n = s_norma();
    return (n == 1 || n == 5) ? 3.5 : 3.0;
}

double acerolam_factor_distancia_rigidizador(void)
{
    int n = s_norma();
    return (n == 1 || n == 5) ? 2.0 : 1.5;
}

double acerolam_factor_distancia_borde(void) { return 2.0; }
double acerolam_modulo_elasticidad_perno_kp_cm2(void) { return 2.1e6; }
double acerolam_peso_especifico_perno(void) { return 7.85; }
double acerolam_long_perno_fija(void) { return 0.04; }

/* ---------------------------------------------------------------- rolled steels */

static const acero_laminado_t *s_acero(uint16_t i)
{
    ASERTO((unsigned long)i < acerolam_num_aceros());
    // The assertion above only reports. This test is what keeps a bad index away from the list,
    // and the callers turn the NULL into 0, an empty text or a null series.
    if (i >= acerolam_num_aceros()) return NULL;
    const acero_laminado_t *acero = (const acero_laminado_t *)arr_GetPuntero(DatMater.aceros_laminados, i);
    ASERTO(acero->limite_elastico > 10000.);
    ASERTO(acero->limite_elastico < 100000.);
    return acero;
}

double acerolam_limite_elastico(uint16_t i)
{
    const acero_laminado_t *a = s_acero(i);
    return a ? a->limite_elastico : 0.;
}

double acerolam_limite_elastico_kp_cm2(uint16_t i) { return acerolam_limite_elastico(i) * 0.1; }

const char *acerolam_nombre(uint16_t i)
{
    const acero_laminado_t *a = s_acero(i);
    // The text belongs to the steel's record: callers must not free it, nor keep it after the
    // tables are freed or another code is read.
    return a ? a->nombre : "";
}

const char *acerolam_nombre_abreviado(uint16_t i)
{
    const acero_laminado_t *a = s_acero(i);
    return a ? a->nombre_abreviado : "";
}

const array_t *acerolam_serie_espesores(uint16_t i)
{
    const acero_laminado_t *a = s_acero(i);
    // Several steels may share one series. It stays the property of DatMater, and its thicknesses
    // are in increasing order, as the reading demands.
    return a ? (const array_t *)arr_GetPuntero(DatMater.series_espesores, a->serie_espesores) : NULL;
}

/* ---------------------------------------------------------------- anchor-bolt steels */

static const acero_perno_t *s_perno(uint16_t i)
{
    ASERTO((unsigned long)i < acerolam_num_aceros_pernos());
    // The same guard as in s_acero: past the report, a bad index yields NULL and each caller
    // supplies its own substitute value.
    if (i >= acerolam_num_aceros_pernos()) return NULL;
    const acero_perno_t *serie = (const acero_perno_t *)arr_GetPuntero(DatMater.aceros_pernos_anclaje, i);
    ASERTO(serie->limite_elastico > 10000.);
    ASERTO(serie->limite_elastico < 200000.);
    ASERTO(serie->minoracion_resistencia > .9999);
    return serie;
}

const char *acerolam_nombre_perno_anclaje(uint16_t i)
{
    const acero_perno_t *p = s_perno(i);
    return p ? p->nombre : "";
}

int32_t acerolam_tipo_perno_anclaje(uint16_t i)
{
    const acero_perno_t *p = s_perno(i);
    // A bad index counts as a plain bar, the same choice the reading makes for an unknown word.
    return p ? p->tipo : ACEROLAM_BARRA_LISA;
}

static const char *s_texto_tipo(uint16_t i)
{
    const char *textoTipoPerno =
        msg_texto(DATMATER_CATALOGO, acerolam_tipo_perno_anclaje(i) == ACEROLAM_BARRA_CORRUGADA ? 6 : 5);
    ASERTO_PUNTERO(textoTipoPerno);
    // The result goes to a %s of cad_formato, so a missing message becomes an empty text and not a
    // null pointer.
    return textoTipoPerno ? textoTipoPerno : "";
}

char *acerolam_texto_perno_anclaje(uint16_t i)
{
    return cad_formato("%s (%s)", acerolam_nombre_perno_anclaje(i), s_texto_tipo(i));
}

const array_t *acerolam_serie_diametros_perno_anclaje(uint16_t i)
{
    const acero_perno_t *p = s_perno(i);
    return p ? (const array_t *)arr_GetPuntero(DatMater.series_diametros_pernos_anclaje, p->serie_diametros) : NULL;
}

double acerolam_limite_elastico_perno_anclaje_kp_cm2(uint16_t i)
{
    const acero_perno_t *p = s_perno(i);
    return p ? p->limite_elastico * 0.1 : 0.;
}

double acerolam_minoracion_resistencia_perno_anclaje(uint16_t i)
{
    const acero_perno_t *p = s_perno(i);
    // The substitute is 1 and not 0, so that a caller dividing by the factor neither divides by
    // zero nor changes its value.
    return p ? p->minoracion_resistencia : 1.;
}

uint32_t acerolam_num_diametros_perno_anclaje(uint16_t i)
{
    const array_t *diametros = acerolam_serie_diametros_perno_anclaje(i);
    // A bad steel index gives 0 here, which the assertion below reports a second time after
    // s_perno.
    uint32_t num_diametros = diametros ? arr_GetNumElementos(diametros) : 0;
    ASERTO(num_diametros > 0);
    ASERTO(num_diametros < 1000);
    return num_diametros;
}

static const diametro_perno_t *s_diametro(uint16_t i, uint32_t indice_perno)
{
    const array_t *diametros = acerolam_serie_diametros_perno_anclaje(i);
    // i chooses the steel, and through it the series; indice_perno is the position inside that
    // series, counted from 0. A bad i was already reported by s_perno, so here it is just passed
    // on as NULL.
    if (diametros == NULL) return NULL;
    ASERTO((unsigned long)indice_perno < arr_GetNumElementos(diametros));
    if (indice_perno >= arr_GetNumElementos(diametros)) return NULL;
    return (const diametro_perno_t *)arr_GetPuntero(diametros, indice_perno);
}

double acerolam_diametro_nominal_perno_anclaje_mm(uint16_t i, uint32_t j)
{
    const diametro_perno_t *d = s_diametro(i, j);
    // 0.02 m gives 20 mm. The 0 returned for a bad index carries on into the nominal area and the
    // bolt lengths, which then come out as 0.
    return d ? d->diametro_nominal * 1000. : 0.;
}

double acerolam_area_resistente_perno_anclaje_cm2(uint16_t i, uint32_t j)
{
    const diametro_perno_t *d = s_diametro(i, j);
    // From square metres to cm2: 0.000245 becomes 2.45.
    return d ? d->area_resistente * 10000. : 0.;
}

double acerolam_area_nominal_perno_anclaje(uint16_t i, uint32_t j)
{
    // Back to metres, so the result is in square metres, unlike the resistant area above, which is
    // in cm2. A 20 mm bolt gives about 0.000314.
    double d = acerolam_diametro_nominal_perno_anclaje_mm(i, j) * 0.001;
    return PI_ACEROLAM * d * d / 4.;
}

double acerolam_long_perno_2_5d(uint16_t i, uint32_t j)
{
    // The length is in metres: 2.5 times 20 mm is 0.05.
    return 2.5 * acerolam_diametro_nominal_perno_anclaje_mm(i, j) * 0.001;
}

double acerolam_long_perno_corrugado_2d(uint16_t indice_acero_perno, uint32_t j)
{
    // This function and the next use the same formula and differ only in the bar type they demand.
    // The type is asserted but does not enter the calculation: 20 mm gives 0.04 m in both.
    ASERTO(acerolam_tipo_perno_anclaje(indice_acero_perno) == ACEROLAM_BARRA_CORRUGADA);
    return 2. * acerolam_diametro_nominal_perno_anclaje_mm(indice_acero_perno, j) * 0.001;
}

double acerolam_long_perno_liso_2d(uint16_t indice_acero_perno, uint32_t j)
{
    ASERTO(acerolam_tipo_perno_anclaje(indice_acero_perno) == ACEROLAM_BARRA_LISA);
    return 2. * acerolam_diametro_nominal_perno_anclaje_mm(indice_acero_perno, j) * 0.001;
}

char *acerolam_texto_diametro_perno(uint16_t i, uint32_t j)
{
    // %g writes the diameter without trailing zeros: 20 appears as "20" and 12.5 as "12.5".
    return cad_formato("%c%g %s", 237, acerolam_diametro_nominal_perno_anclaje_mm(i, j), conv_texto_unidad(19));
}

char *acerolam_texto_diametro_perno_largo(uint16_t i, uint32_t j)
{
    // The short text followed by the steel's name and bar type, to tell apart equal diameters of
    // different steels.
    return cad_formato("%c%g %s (%s - %s)", 237, acerolam_diametro_nominal_perno_anclaje_mm(i, j),
                       conv_texto_unidad(19), acerolam_nombre_perno_anclaje(i), s_texto_tipo(i));
}
