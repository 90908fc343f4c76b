// bibperf.cpp - series libraries: records, files, the current library and
// the series a job receives.
#define MODULO_FUENTE "bibperf (PERFIL2)"

#include "antperf.h"
#include "bibperf.h"

#include <cstring>
#include <strings.h>
#include <string>
#include <vector>

#include "datmater.h"
#include "defperf.h"
#include "plat_proceso.h"
#include "progreso.h"
#include "serperf.h"
#include "veassert.h"
#include "velkbin.h"
#include "velkconf.h"
#include "velkdir.h"
#include "velkdir_lista.h"
#include "velkio.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "velkstr.h"

// Keeps libraries of profile series as files and decides which series a job receives. Writers fill
// a temporary file and rename it over the target; readers check the whole byte image first, so a
// damaged file gives a notice and NULL rather than half a library. The current library is the base
// name held in biblio.def or, while that file does not exist, a default chosen by steel code and
// language. bibperf_series_obra joins these parts: it copies the current library's series into the
// job, or converts the installed old tables and stores the result as the new current library.
#define BIBPERF_VERSION_BIBLIO_DEF 0
#define TEXTO_CARGANDO_SERIES 218
#define FILAS_PROGRESO 4        // the progress window while a job's series load
#define COLUMNAS_PROGRESO 30

static bibperf_conversion_t s_conversion = antperf_conversion_biblioteca;   // the installed old tables
static BOOL s_avisado_sin_biblioteca = FALSO;
static BOOL s_avisado_actual_ausente = FALSO;   // biblio.def names a missing file: said once

/* ---------------------------------------------------------------- records */

static array_t *copia_series(const array_t *series)
{
    // A NULL source gives an empty array, not NULL, so a library has an array that the reader can
    // append to and the writer can count. The series are copied one by one, and the caller keeps
    // its own.
    array_t *r = arr_Crear(0, elem_PUNTERO, 0);
    const uint32_t n = series != NULL ? arr_GetNumElementos(series) : 0;
    for (uint32_t i = 0; i < n; i++) arr_AnyadirPuntero(r, serperf_copia((const serie_t *)arr_GetPuntero(series, i)));
    return r;
}

biblioteca_t *bibperf_crea_con_acceso(const char *nombre, const char *descripcion, const array_t *series,
                                      BOOL solo_lectura)
{
    ASERTO_PUNTERO(nombre);
    ASERTO_PUNTERO(descripcion);
    biblioteca_t *b = (biblioteca_t *)mem_calloc(1, sizeof(biblioteca_t));
    b->solo_lectura = solo_lectura ? CIERTO : FALSO;
    b->nombre = cad_duplica(nombre != NULL ? nombre : "");
    b->descripcion = cad_duplica(descripcion != NULL ? descripcion : "");
    b->series = copia_series(series);
    return b;
}

biblioteca_t *bibperf_crea(const char *nombre, const char *descripcion, const array_t *series)
{
    return bibperf_crea_con_acceso(nombre, descripcion, series, FALSO);
}

biblioteca_t *bibperf_crea_vacia_con_acceso(const char *nombre, const char *descripcion, BOOL solo_lectura)
{
    return bibperf_crea_con_acceso(nombre, descripcion, NULL, solo_lectura);
}

biblioteca_t *bibperf_crea_vacia(const char *nombre, const char *descripcion)
{
    return bibperf_crea_con_acceso(nombre, descripcion, NULL, FALSO);
}

void bibperf_libera(biblioteca_t *biblioteca)
{
    if (biblioteca == NULL) return;
    cad_libera(biblioteca->nombre);
    cad_libera(biblioteca->descripcion);
    serperf_libera_series(&biblioteca->series);
    mem_free(biblioteca);
}

/* ---------------------------------------------------------------- files */

char *bibperf_ruta(const char *nombre_base)
{
    char base[VELK_MAX_PATH];
    snprintf(base, sizeof base, "%s", nombre_base != NULL ? nombre_base : "");
    ASERTO(nombre_base != NULL && vdir_nombre_base_valido(base));
    return cad_formato("%s%s.prf", BIBPERF_DIRECTORIO, base);
}

// Written beside the old file and renamed over it once complete.
BOOL bibperf_graba_fichero(const biblioteca_t *biblioteca, const char *ruta)
{
    ASERTO_PUNTERO(biblioteca);
    // Checked before the temporary file is opened, so series that fail leave the existing library
    // untouched. The reader applies the same check and would refuse such a file.
    if (biblioteca == NULL || !serperf_comprueba_series(biblioteca->series)) return FALSO;
    char *temporal = vdir_cambia_extension(ruta, "TM$");
    vdir_crea_directorios_de_fichero(ruta);
    FILE *f = lc_fopen(temporal, "wb", MODULO_FUENTE, __LINE__);
    if (f == NULL) {
        cad_libera(temporal);
        return FALSO;
    }
    // The order from here on (version, form byte, read-only byte, name, description, count,
    // series) is the one forma_valida checks and bibperf_lee_fichero reads; the three must change
    // together.
    bin_graba_ushort(BIBPERF_VERSION_DATOS_BIBLIOTECA, f);
    bin_graba_byte(1, f);   // the texts are in the file
    bin_graba_byte(biblioteca->solo_lectura ? 1 : 0, f);
    bin_graba_cadena(biblioteca->nombre, f);
    bin_graba_cadena(biblioteca->descripcion, f);
    const uint32_t n = arr_GetNumElementos(biblioteca->series);
    bin_graba_ulong(n, f);
    for (uint32_t i = 0; i < n; i++) serperf_graba((const serie_t *)arr_GetPuntero(biblioteca->series, i), f);
    fflush(f);
    lc_fclose(f);
    const BOOL hecho = vdir_rename(temporal, ruta) == 0 ? CIERTO : FALSO;
    ASERTO(hecho);
    if (!hecho) vdir_remove(temporal);
    cad_libera(temporal);
    return hecho;
}

BOOL bibperf_graba(const biblioteca_t *biblioteca, const char *nombre_base)
{
    char *ruta = bibperf_ruta(nombre_base);
    const BOOL hecho = bibperf_graba_fichero(biblioteca, ruta);
    cad_libera(ruta);
    return hecho;
}

namespace {

// The whole file in memory; FALSO when it cannot be read.
BOOL lee_bytes(const char *ruta, std::vector<uint8_t> *bytes)
{
    if (!vdir_existe_fichero(ruta)) return FALSO;
    FILE *f = lc_fopen_si_existe(ruta, "rb");
    if (f == NULL) return FALSO;
    bytes->clear();
    uint8_t buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0) bytes->insert(bytes->end(), buf, buf + n);
    // fread returns 0 both at the end and on an error, and ferror tells them apart. An empty file
    // succeeds with no bytes, which the callers refuse by size.
    const BOOL bien = ferror(f) == 0 ? CIERTO : FALSO;
    lc_fclose(f);
    return bien;
}

// The parts of a library file found by the check.
struct forma_t {
    int cabecera = 1;
    size_t fin_cabecera = 0;
};

// Little-endian value of k bytes, k at most 4: the bytes 2C 01 give 0x2C + 0x01 * 256 = 300. There
// is no bounds check, so callers must know that i + k bytes exist.
uint32_t entero(const std::vector<uint8_t> &b, size_t i, size_t k)
{
    uint32_t v = 0;
    for (size_t j = 0; j < k; j++) v |= (uint32_t)b[i + j] << (8 * j);
    return v;
}

// Whether the bytes make a whole library; only then is it read.
BOOL forma_valida(const std::vector<uint8_t> &b, forma_t *forma)
{
    const size_t n = b.size();
    size_t i = 0;
    // Written as a subtraction so that a huge k cannot overflow a sum. It needs i <= n, which is
    // why i moves forward only after a successful check.
    auto quedan = [&](size_t k) { return n - i >= k; };
    auto cadena = [&](std::string *t) {
        if (!quedan(2)) return FALSO;
        const uint32_t l = entero(b, i, 2);
        i += 2;
        if (!quedan(l)) return FALSO;
        if (t != NULL) t->assign((const char *)b.data() + i, l);
        i += l;
        return CIERTO;
    };
    if (!quedan(3) || entero(b, 0, 2) != BIBPERF_VERSION_DATOS_BIBLIOTECA) return FALSO;
    forma->cabecera = b[2];
    i = 3;
    if (forma->cabecera == 1) {
        if (!quedan(1) || b[i] > 1) return FALSO;
        i++;
        if (!cadena(NULL) || !cadena(NULL)) return FALSO;
    } else if (forma->cabecera == 0) {
        // Form 0 holds two u16 text numbers, name and description, in place of the strings; the
        // reader looks them up in BIBLIO_CATALOGO.
        if (!quedan(4)) return FALSO;
        i += 4;
    } else {
        return FALSO;
    }
    forma->fin_cabecera = i;
    if (!quedan(4)) return FALSO;
    const uint32_t num = entero(b, i, 4);
    i += 4;
    // A cheap bound on a damaged count: each series starts with a two-byte version, so there
    // cannot be more series than bytes left.
    if (!quedan(num)) return FALSO;
    std::vector<std::string> nombres;
    for (uint32_t k = 0; k < num; k++) {
        const size_t inicio = i;
        // Moves i past the series. It must succeed before the unchecked reads at inicio below.
        if (!serperf_forma_valida(b.data(), n, &i)) return FALSO;
        // the name is the first string of a version-1 name block; every series has profiles
        std::string nombre;
        // With inicio = 20, the version is at 20-21, the name's length at 22-23 and its characters
        // start at 24.
        size_t j = inicio + 2;
        if (entero(b, inicio, 2) == 1) {
            const uint32_t l = entero(b, j, 2);
            nombre.assign((const char *)b.data() + j + 2, l);
            // Two series with the same name make the file invalid. The comparison is exact, so
            // names differing only in case are both accepted.
            for (const std::string &otro : nombres)
                if (otro == nombre) return FALSO;
            nombres.push_back(nombre);
        }
    }
    // Form 0 ends with the count repeated and one u16 text number per series: for 3 series, 4 + 6
    // = 10 bytes.
    if (forma->cabecera == 0) {
        if (!quedan(4) || entero(b, i, 4) != num) return FALSO;
        i += 4;
        if (!quedan(2 * (size_t)num)) return FALSO;
        i += 2 * (size_t)num;
    }
    return i == n ? CIERTO : FALSO;   // nothing may follow
}

void avisa_ilegible(const char *ruta)
{
    aviso_interno(msg_texto(PERFIL2_CATALOGO, 221), FALSO, ruta);
}

}  // namespace

biblioteca_t *bibperf_lee_fichero(const char *ruta)
{
    std::vector<uint8_t> bytes;
    forma_t forma;
    if (!lee_bytes(ruta, &bytes) || !forma_valida(bytes, &forma)) {
        avisa_ilegible(ruta);
        return NULL;
    }
    // Opened again for the real read, which has no length checks of its own here and relies on
    // forma_valida having accepted these bytes.
    FILE *f = lc_fopen(ruta, "rb", MODULO_FUENTE, __LINE__);
    if (f == NULL) return NULL;
    (void)bin_lee_ushort(f);
    const BYTE cabecera = bin_lee_byte(f);
    biblioteca_t *b = NULL;
    if (cabecera == 1) {
        const BOOL solo_lectura = bin_lee_byte(f) == 1 ? CIERTO : FALSO;
        // Separate declarators are evaluated left to right, so the name is read before the
        // description. As arguments of one call their order would be unspecified. The same holds
        // for tn and td below.
        char *nombre = bin_lee_cadena(f), *descripcion = bin_lee_cadena(f);
        b = bibperf_crea_vacia_con_acceso(nombre, descripcion, solo_lectura);
        cad_libera(nombre);
        cad_libera(descripcion);
    } else {
        const uint16_t tn = bin_lee_ushort(f), td = bin_lee_ushort(f);
        // A form 0 file has no read-only byte; its library is always read-only.
        b = bibperf_crea_vacia_con_acceso(msg_texto(BIBLIO_CATALOGO, tn), msg_texto(BIBLIO_CATALOGO, td), CIERTO);
    }
    const uint32_t num = bin_lee_ulong(f);
    for (uint32_t i = 0; i < num; i++) arr_AnyadirPuntero(b->series, serperf_lee(f));
    BOOL bien = CIERTO;
    if (cabecera == 0) {
        // each series' description is a BIBLIO text; the stored one is blank
        (void)bin_lee_ulong(f);
        for (uint32_t i = 0; i < num; i++) {
            serie_t *s = (serie_t *)arr_GetPuntero(b->series, i);
            const uint16_t t = bin_lee_ushort(f);
            // A description that is not blank condemns the whole file, but the loop goes on and
            // the library is refused and freed after the file is closed.
            if (!cad_es_cadena_en_blanco(s->descripcion)) bien = FALSO;
            cad_libera(s->descripcion);
            s->descripcion = cad_duplica(msg_texto(BIBLIO_CATALOGO, t));
        }
    }
    lc_fclose(f);
    if (!bien || !serperf_comprueba_series(b->series)) {
        bibperf_libera(b);
        avisa_ilegible(ruta);
        return NULL;
    }
    return b;
}

biblioteca_t *bibperf_lee(const char *nombre_base)
{
    char *ruta = bibperf_ruta(nombre_base);
    biblioteca_t *b = bibperf_lee_fichero(ruta);
    cad_libera(ruta);
    return b;
}

BOOL bibperf_lee_datos(const char *nombre_base, BOOL *solo_lectura, char **nombre, char **descripcion)
{
    // Reads the whole library even for its header, so the file passes every check. On failure the
    // outputs are left as they were; on success the texts are copies for the caller to free.
    biblioteca_t *b = bibperf_lee(nombre_base);
    if (b == NULL) return FALSO;
    if (solo_lectura != NULL) *solo_lectura = b->solo_lectura;
    if (nombre != NULL) *nombre = cad_duplica(b->nombre);
    if (descripcion != NULL) *descripcion = cad_duplica(b->descripcion);
    bibperf_libera(b);
    return CIERTO;
}

array_t *bibperf_nombres_bibliotecas(void)
{
    vdir_lista_ficheros_t ficheros{};
    vdir_lista_ficheros(BIBPERF_DIRECTORIO, "prf", "*", &ficheros, NULL);   // sorted ignoring case
    array_t *r = arr_Crear(0, elem_CADENA, 0);
    for (int32_t i = 0; i < ficheros.numero; i++) {
        char *base = vdir_nombre_base(ficheros.lista[i]);
        arr_AnyadirCADENA(r, base);
        cad_libera(base);
    }
    vdir_libera_lista(&ficheros);
    return r;
}

// Whether nombre_base is the current library (base names ignoring case).
static BOOL es_actual(const char *nombre_base)
{
    char *actual = bibperf_biblioteca_actual();
    const BOOL es = actual != NULL && strcasecmp(actual, nombre_base) == 0 ? CIERTO : FALSO;
    if (actual != NULL) cad_libera(actual);
    return es;
}

void bibperf_borra(const char *nombre_base)
{
    // Asked before the file goes: bibperf_biblioteca_actual gives NULL once the file is missing,
    // and the answer would then be FALSO. bibperf_renombra asks first for the same reason.
    const BOOL actual = es_actual(nombre_base);
    char *ruta = bibperf_ruta(nombre_base);
    vdir_borra_fichero_avisa(ruta);
    cad_libera(ruta);
    // biblio.def never names a file that is gone
    if (actual) bibperf_graba_biblioteca_actual(NULL);
}

BOOL bibperf_renombra(const char *viejo, const char *nuevo)
{
    const BOOL actual = es_actual(viejo);
    char *rv = bibperf_ruta(viejo), *rn = bibperf_ruta(nuevo);
    const BOOL hecho = vdir_rename(rv, rn) == 0 ? CIERTO : FALSO;
    cad_libera(rv);
    cad_libera(rn);
    // Only after the rename, because bibperf_graba_biblioteca_actual asserts that the named file
    // exists.
    if (hecho && actual) bibperf_graba_biblioteca_actual(nuevo);
    return hecho;
}

/* ---------------------------------------------------------------- the current library */

BOOL bibperf_existe_biblio_def(void) { return vdir_existe_fichero(BIBPERF_BIBLIO_DEF); }

// NULL can mean that the file could not be read, that it is malformed (the user is told) or that
// it records no library. The name is the caller's to free.
char *bibperf_lee_biblio_def(void)
{
    std::vector<uint8_t> b;
    if (!lee_bytes(BIBPERF_BIBLIO_DEF, &b)) return NULL;
    BOOL bien = b.size() >= 3 && entero(b, 0, 2) == BIBPERF_VERSION_BIBLIO_DEF && b[2] <= 1;
    char *nombre = NULL;
    if (bien && b[2] == 1) {
        // The size must match exactly: "_ant_" takes 2 + 1 + 2 + 5 = 10 bytes, and a file
        // recording no library takes 3.
        bien = b.size() >= 5 && b.size() == 5 + entero(b, 3, 2);
        if (bien) nombre = cad_duplica(std::string((const char *)b.data() + 5, entero(b, 3, 2)).c_str());
    } else if (bien) {
        bien = b.size() == 3;
    }
    if (!bien) avisa_ilegible(BIBPERF_BIBLIO_DEF);
    return nombre;
}

// NULL records that there is no current library. That differs from having no biblio.def: once the
// file exists, neither the default library nor the conversion of the old tables is used to replace
// the missing choice.
void bibperf_graba_biblioteca_actual(const char *nombre_base)
{
    if (nombre_base != NULL) {
        char *ruta = bibperf_ruta(nombre_base);
        ASERTO(vdir_existe_fichero(ruta));
        cad_libera(ruta);
    }
    char *temporal = vdir_cambia_extension(BIBPERF_BIBLIO_DEF, "TM$");
    vdir_crea_directorios_de_fichero(BIBPERF_BIBLIO_DEF);
    FILE *f = lc_fopen(temporal, "wb", MODULO_FUENTE, __LINE__);
    if (f == NULL) {
        cad_libera(temporal);
        return;
    }
    bin_graba_ushort(BIBPERF_VERSION_BIBLIO_DEF, f);
    bin_graba_bool(nombre_base != NULL ? CIERTO : FALSO, f);
    if (nombre_base != NULL) bin_graba_cadena(nombre_base, f);
    fflush(f);
    lc_fclose(f);
    const int r = vdir_rename(temporal, BIBPERF_BIBLIO_DEF);
    ASERTO(r == 0);
    cad_libera(temporal);
}

// The default library of the rolled-steel code and the language.
static const char *biblioteca_por_defecto(void)
{
    // Codes 2 and 3 share their libraries and let the language decide: 7 gives ias_96, 8 gives
    // ahmsa, any other lrfd1mks. The results are literals, so the caller duplicates them before
    // handing them on.
    switch (DatMater.normaAceroLam) {
    case 1: return "nbe_ea95";
    case 2:
    case 3: return Internacional.idioma == 7 ? "ias_96" : Internacional.idioma == 8 ? "ahmsa" : "lrfd1mks";
    case 4: return "brasil";
    case 5: return "tabelas";
    case 6: return "cintac";
    default: ERROR_INTERNO(); return NULL;
    }
}

char *bibperf_biblioteca_actual(void)
{
    char *nombre = NULL;
    if (bibperf_existe_biblio_def()) {
        nombre = bibperf_lee_biblio_def();
    } else {
        const char *d = biblioteca_por_defecto();
        nombre = d != NULL ? cad_duplica(d) : NULL;
    }
    if (nombre == NULL) return NULL;
    char *ruta = bibperf_ruta(nombre);
    const BOOL existe = vdir_existe_fichero(ruta);
    cad_libera(ruta);
    // A default library that is missing gives NULL without a notice here; bibperf_series_obra has
    // its own for that case.
    if (!existe) {
        // biblio.def naming a library that is gone: none, said once
        if (bibperf_existe_biblio_def() && !s_avisado_actual_ausente) {
            s_avisado_actual_ausente = CIERTO;
            aviso_interno(msg_texto(PERFIL2_CATALOGO, 222), FALSO, nombre);
        }
        cad_libera(nombre);
        return NULL;
    }
    return nombre;
}

/* ---------------------------------------------------------------- a job's series */

void bibperf_reinicia_avisos(void)
{
    s_avisado_sin_biblioteca = FALSO;
    s_avisado_actual_ausente = FALSO;
}

// NULL turns the conversion off, and jobs without a biblio.def then go straight to the default
// library.
void bibperf_registra_conversion(bibperf_conversion_t conversion) { s_conversion = conversion; }

// The copies of a library's series, or NULL when it gives none.
static array_t *series_de(const char *nombre_base)
{
    biblioteca_t *b = bibperf_lee(nombre_base);
    if (b == NULL) return NULL;
    // A library without series gives NULL, not an empty array, because bibperf_series_obra asserts
    // that a job's existing array has elements. The copy is needed since bibperf_libera frees the
    // library's own series.
    array_t *series = arr_GetNumElementos(b->series) > 0 ? copia_series(b->series) : NULL;
    bibperf_libera(b);
    return series;
}

void bibperf_series_obra(array_t **series_perfiles_obra, void *ventana, void *instancia,
                         void (*func_di_DlogEditScrollFich)(void))
{
    ASERTO_PUNTERO(series_perfiles_obra);
    if (series_perfiles_obra == NULL) return;
    // A job that already has series keeps them, whatever the current library is.
    if (*series_perfiles_obra != NULL) {
        ASERTO(arr_GetNumElementos(*series_perfiles_obra) > 0);
        return;
    }
    const BOOL sesiones = plat_entorno_definido("SESIONES") ? CIERTO : FALSO;
    char *nombre = bibperf_biblioteca_actual();
    // the user sees what the job waits for while the series load
    const char *cargando = msg_texto(PERFIL2_CATALOGO, TEXTO_CARGANDO_SERIES);
    progreso_t *progreso = prg_crea_sin_fichero((plat_hwnd_t)ventana, instancia, cargando, FILAS_PROGRESO,
                                                COLUMNAS_PROGRESO, FALSO, FALSO, FALSO);
    if (progreso != NULL) {
        if (nombre != NULL) prg_incidencia(progreso, FALSO, FALSO, 0, "%s (%s)...", cargando, nombre);
        else prg_incidencia(progreso, FALSO, FALSO, 0, "%s...", cargando);
    }
    // With biblio.def present the library it names is the only source, and if that gives nothing
    // the job stays without series. With SESIONES defined the other branch runs, but skips the
    // conversion and uses the current library.
    if (bibperf_existe_biblio_def() && !sesiones) {
        if (nombre != NULL) *series_perfiles_obra = series_de(nombre);
    } else {
        array_t *convertidas = NULL;
        // The conversion comes before the default library, even when that one exists.
        if (!sesiones && s_conversion != NULL) convertidas = s_conversion(func_di_DlogEditScrollFich);
        if (convertidas != NULL && arr_GetNumElementos(convertidas) > 0) {
            *series_perfiles_obra = convertidas;
            // bibperf_crea copies the series, so b can be freed while the job keeps convertidas.
            // biblio.def is written only if the file was saved; later jobs then read "_ant_"
            // instead of converting again. If saving fails, this job still has its series.
            biblioteca_t *b = bibperf_crea(msg_texto(PERFIL2_CATALOGO, 87), msg_texto(PERFIL2_CATALOGO, 85), convertidas);
            if (bibperf_graba(b, "_ant_")) bibperf_graba_biblioteca_actual("_ant_");
            bibperf_libera(b);
        } else {
            // An empty result counts as no conversion, but its array must still be freed.
            if (convertidas != NULL) serperf_libera_series(&convertidas);
            if (nombre != NULL) *series_perfiles_obra = series_de(nombre);
            else if (!s_avisado_sin_biblioteca) {
                // no library for the current steel code: said once
                s_avisado_sin_biblioteca = CIERTO;
                aviso_interno(msg_texto(PERFIL2_CATALOGO, 220), FALSO);
            }
        }
    }
    if (progreso != NULL) prg_fin(progreso);
    if (nombre != NULL) cad_libera(nombre);
}
