// caseton.cpp - waffle dome types and their dome files.
#define MODULO_FUENTE "caseton (LOSAS)"

#include "caseton.h"

#include <cctype>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "losfich.h"
#include "obra.h"
#include "obrapath.h"
#include "plat_caja.h"
#include "progvar.h"
#include "textuni.h"
#include "veassert.h"
#include "velkdir.h"
#include "velkfile.h"
#include "velkspy.h"
#include "velkmsg.h"
#include "velkprof.h"
#include "velkstr.h"

// Slack for the volume check in cas_volumen. It is as large as what the reader's rounding up may
// leave off, 0.05 of a thousandth of a m3/m2.
#define EPS 0.00005
#define PESO_HORMIGON 2.5     // t/m3
#define MAX_CANTO 2.0
#define MAX_ENTREEJE 2.0
#define MAX_VOLUMEN 9.999
#define TAM_VALOR 81          // values read: at most 80 characters

// Reader and writer share this text, so a change here must suit dome files already on disk. The n
// after each \xA2 also ends the hex escape; a letter from a to f there would be taken into the
// number.
static const char *const SECCION = "Definici\xA2n de Caset\xA2n (V92)";
static const char *const VALIDOS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789$&#~%'()-_@^{}!";

/* ---------------------------------------------------------------- the record */

static int indice(char dir)
{
    // The cast keeps toupper defined for characters above 0x7F where char is signed. Past the
    // assertion, a direction other than Y falls to slot 0, so the index stays within datos[2].
    const char d = (char)toupper((unsigned char)dir);
    ASERTO(d == 'X' || d == 'Y');
    return d == 'Y' ? 1 : 0;
}

// The setters come through here with the direction as given, while the queries first pass it
// through cas_direccion_datos. A 'Y' value set while igual_xy is on is therefore stored in the Y
// slot but not answered by the queries until the flag is cleared.
static cas_direccion_t *datos(char dir, caseton_t *cas) { return &cas->datos[indice(dir)]; }
static const cas_direccion_t *datos_c(char dir, const caseton_t *cas) { return &cas->datos[indice(dir)]; }

caseton_t *cas_crea(void) { return (caseton_t *)mem_calloc(1, sizeof(caseton_t)); }

caseton_t *cas_copia(const caseton_t *cas)
{
    ASERTO_PUNTERO(cas);
    caseton_t *c = cas_crea();
    if (cas != NULL) memcpy(c, cas, sizeof *c);
    return c;
}

void cas_libera(caseton_t *cas) { mem_free(cas); }

// The pointer leads into the record itself: it ends with cas_libera, and its text changes with the
// next cas_asigna_nombre.
const char *cas_nombre(const caseton_t *cas) { return cas->nombre; }
const char *cas_descripcion(const caseton_t *cas) { return cas->descripcion; }
char cas_tipo(const caseton_t *cas) { return cas->tipo; }
int8_t cas_igual_xy(const caseton_t *cas) { return cas->igual_xy; }
int8_t cas_num_piezas(const caseton_t *cas) { return cas->num_piezas; }
double cas_peso_propio(const caseton_t *cas) { return cas->peso_propio; }
double cas_capa_compresion(const caseton_t *cas) { return cas->capa_compresion; }
double cas_canto(const caseton_t *cas) { return cas->canto; }
double cas_entreeje(char dir, const caseton_t *cas) { return datos_c(cas_direccion_datos(dir, cas), cas)->entreeje; }
double cas_ancho_nervio(char dir, const caseton_t *cas)
{
    return datos_c(cas_direccion_datos(dir, cas), cas)->ancho_nervio;
}

static int ok_indice(int i, int n)
{
    ASERTO(i >= 1 && i <= n);
    // Turns the 1-based index into an array index and clamps it as well as asserting. With n = 4,
    // index 1 gives 0, while 0 gives 0 and 5 gives 3, so the array is not overrun.
    return i < 1 ? 0 : i > n ? n - 1 : i - 1;
}

double cas_recup_v(int i, char dir, const caseton_t *cas)
{
    return datos_c(cas_direccion_datos(dir, cas), cas)->recup_v[ok_indice(i, 3)];
}
double cas_recup_h(int i, char dir, const caseton_t *cas)
{
    return datos_c(cas_direccion_datos(dir, cas), cas)->recup_h[ok_indice(i, 4)];
}

char cas_direccion_datos(char dir, const caseton_t *cas)
{
    // With igual_xy set the direction is not looked at, so whatever the caller passes ends in the
    // X slot.
    return cas->igual_xy ? 'X' : (char)toupper((unsigned char)dir);
}

// Copies at most tam - 1 characters and always terminates.
static void copia_texto(char *destino, size_t tam, const char *origen)
{
    // Stops one short of tam to leave room for the terminator: with the 9 bytes of nombre,
    // "ABCDEFGHIJ" is kept as "ABCDEFGH". A NULL origin leaves n at 0 and so gives an empty text.
    size_t n = 0;
    if (origen != NULL)
        while (n + 1 < tam && origen[n] != '\0') n++;
    if (n > 0) memcpy(destino, origen, n);
    // Clears the whole tail and not just one byte, so nothing of a longer earlier text stays in
    // the record.
    memset(destino + n, 0, tam - n);
}

void cas_asigna_nombre(const char *nombre, caseton_t *cas) { copia_texto(cas->nombre, sizeof cas->nombre, nombre); }
void cas_asigna_descripcion(const char *texto, caseton_t *cas)
{
    copia_texto(cas->descripcion, sizeof cas->descripcion, texto);
}

template <typename T> static T cambia(T *campo, T v)
{
    // Giving back the old value lets a caller change a field for a while and restore it with a
    // second call.
    T viejo = *campo;
    *campo = v;
    return viejo;
}

char cas_asigna_tipo(char tipo, caseton_t *cas) { return cambia(&cas->tipo, tipo); }
int8_t cas_asigna_igual_xy(int8_t igual, caseton_t *cas) { return cambia(&cas->igual_xy, igual); }
int8_t cas_asigna_num_piezas(int8_t num, caseton_t *cas) { return cambia(&cas->num_piezas, num); }
double cas_asigna_peso_propio(double v, caseton_t *cas) { return cambia(&cas->peso_propio, v); }
double cas_asigna_capa_compresion(double v, caseton_t *cas) { return cambia(&cas->capa_compresion, v); }
double cas_asigna_canto(double v, caseton_t *cas) { return cambia(&cas->canto, v); }
double cas_asigna_entreeje(double v, char dir, caseton_t *cas) { return cambia(&datos(dir, cas)->entreeje, v); }
double cas_asigna_ancho_nervio(double v, char dir, caseton_t *cas) { return cambia(&datos(dir, cas)->ancho_nervio, v); }
double cas_asigna_recup_v(double v, int i, char dir, caseton_t *cas)
{
    return cambia(&datos(dir, cas)->recup_v[ok_indice(i, 3)], v);
}
double cas_asigna_recup_h(double v, int i, char dir, caseton_t *cas)
{
    return cambia(&datos(dir, cas)->recup_h[ok_indice(i, 4)], v);
}

/* ---------------------------------------------------------------- weights and volume */

void cas_pesos(const caseton_t *cas, double *peso_macizo, double *peso_minimo)
{
    const double ex = cas_entreeje('X', cas), ey = cas_entreeje('Y', cas);
    const double nx = cas_ancho_nervio('X', cas), ny = cas_ancho_nervio('Y', cas);
    const double h = cas->canto, t = cas->capa_compresion;
    // Rounded to the nearest thousandth, whereas the ribbed weight below is cut off. A depth of
    // 0.27 gives 0.27 * 2.5 = 0.675.
    if (peso_macizo != NULL) *peso_macizo = std::trunc(h * PESO_HORMIGON * 1000.0 + 0.5) / 1000.0;
    if (peso_minimo != NULL) {
        // A record fresh from cas_crea has no spacing yet; without this test the division below
        // would be by zero.
        if (ex * ey == 0.0) *peso_minimo = 0.0;
        else {
            // Concrete of one grid module, the full block less the hollow between ribs below the
            // topping, spread over the module's area. With spacing 0.80, ribs 0.10, depth 0.27 and
            // topping 0.03: (0.1728 - 0.49 * 0.24) / 0.64 = 0.08625 m3/m2, times 2.5 = 0.215625,
            // cut to 0.215.
            const double p = (ex * ey * h - (ex - nx) * (ey - ny) * (h - t)) / (ex * ey) * PESO_HORMIGON;
            *peso_minimo = std::trunc(p * 1000.0) / 1000.0;
        }
    }
}

double cas_volumen(const caseton_t *cas)
{
    double mini = 0.0;
    cas_pesos(cas, NULL, &mini);
    // The volume may not lie below that of the ribbed floor. It is stored and not derived, so
    // after raising the depth, topping or rib width it has to be set again before this query or
    // cas_graba_fichero, which calls it.
    ASERTO_TEXTO(cas->volumenHormigon - mini / PESO_HORMIGON > -EPS, "cas->volumenHormigon - mini / 2.5 > -EPS");
    return cas->volumenHormigon;
}

void cas_asigna_volumen(double v, caseton_t *cas) { cas->volumenHormigon = v; }

/* ---------------------------------------------------------------- the dome file */

static BOOL hay_obra(void) { return vdefObra.nombre != NULL && vdefObra.nombre[0] != '\0'; }

char *cas_nombre_fichero(const char *nombre)
{
    char base[CAS_TAM_NOMBRE];
    size_t n = 0;
    for (; nombre != NULL && nombre[n] != '\0' && n < CAS_TAM_NOMBRE - 1; n++) {
        const char c = nombre[n];
        // The loop stops at the terminator, so strchr cannot match the one that ends VALIDOS.
        // "A.B" becomes 'A', 0xAE, 'B'. Since the loop also ends after 8 characters, type names
        // that agree in those share one file.
        base[n] = strchr(VALIDOS, c) != NULL ? c : (char)((unsigned char)c | 0x80);
    }
    base[n] = '\0';
    return cad_formato("%s.CAS", base);
}

char *cas_ruta_fichero(const char *nombre, BOOL de_biblioteca)
{
    char *fichero = cas_nombre_fichero(nombre);
    char *ruta = NULL;
    if (hay_obra() && !de_biblioteca) ruta = opath_fichero_dat(vdefObra.nombre, fichero);
    // Serves three cases: the library was asked for, no job is open, or no job path was obtained.
    // The caller frees the result with cad_libera.
    if (ruta == NULL) ruta = cad_formato("%s%s", CAS_BIBLIOTECA, fichero);
    cad_libera(fichero);
    return ruta;
}

// The dome type is in neither the job nor the library: its message, then
// the end of the program.
[[noreturn]] static void falta_caseton(const char *nombre, struct progreso_t *progreso)
{
    char *expandido = msg_expande_catalogo(TU_CATALOGO_UNIDIR, "#192#");
    char mensaje[512];
    snprintf(mensaje, sizeof mensaje, expandido != NULL ? expandido : "%s", nombre);
    if (expandido != NULL) msg_libera(expandido);
    if (progEje == PUNIDIR) {
        cad_oem_a_ansi(mensaje, 1);
        plat_caja_mensaje(mensaje, "", PLAT_MB_OK, PLAT_MB_ERROR);
        error_salir(4);
    }
    (void)progreso;   // the warning needs no progress window here
    const char *titulo = msg_texto(TU_CATALOGO_UNIDIR, 983);
    aviso_interno_y_salir(4, "%s: %s", FALSO, titulo != NULL ? titulo : "", mensaje);
    error_salir(4);
}

static double valor(const char *clave, const char *defecto)
{
    char b[TAM_VALOR];
    prof_lee_cadena(SECCION, clave, defecto, b, sizeof b, NULL);
    // Text that does not begin with a number reads as 0, not as the default.
    return strtod(b, NULL);
}

static char letra(const char *clave, const char *defecto)
{
    char b[TAM_VALOR];
    prof_lee_cadena(SECCION, clave, defecto, b, sizeof b, NULL);
    // The first letter decides, so the full words written by cas_graba_fichero, such as "Perdido"
    // or "No", read back as 'P' and 'N'.
    return (char)toupper((unsigned char)b[0]);
}

caseton_t *cas_lee_fichero(const char *nombre, struct progreso_t *progreso, BOOL de_biblioteca)
{
    caseton_t *cas = cas_crea();
    cas_asigna_nombre(nombre, cas);
    char *ruta = cas_ruta_fichero(nombre, de_biblioteca);
    if (!vdir_existe_fichero(ruta)) {
        char *biblio = cas_ruta_fichero(nombre, CIERTO);
        // The two paths are equal when the library was asked for or no job is open; the comparison
        // then keeps the file from being copied onto itself.
        if (strcmp(biblio, ruta) != 0 && vdir_existe_fichero(biblio)) fich_copia(biblio, ruta);
        cad_libera(biblio);
        if (!vdir_existe_fichero(ruta)) {
            cad_libera(ruta);
            cas_libera(cas);
            // Must not return: ruta and cas are already freed, and the code below uses both.
            falta_caseton(nombre != NULL ? nombre : "", progreso);
        }
    }
    // The prof_lee_cadena calls name no file; they depend on this opening, so every read has to
    // come before prof_cierra.
    prof_abre(ruta, "rb");
    char b[TAM_VALOR];
    prof_lee_cadena(SECCION, "Descripci\xA2n", "", b, sizeof b, NULL);
    cas_asigna_descripcion(b, cas);
    const char t = letra("Tipo Forjado", "R");
    cas->tipo = t == 'P' ? 'P' : 'R';
    // Just an 'N' separates the directions; another letter or an empty value leaves them equal.
    cas->igual_xy = letra("Igual en x e y", "S") == 'N' ? 0 : 1;
    prof_lee_cadena(SECCION, "Num. Piezas", "6", b, sizeof b, NULL);
    cas->num_piezas = (int8_t)strtol(b, NULL, 10);
    cas->peso_propio = valor("Peso Propio", "0.25");
    cas->capa_compresion = valor("Capa Compresi\xA2n", "0.03");
    cas->canto = std::min(valor("Canto Forjado", "0.27"), MAX_CANTO);
    for (int d = 0; d < 2; d++) {
        const char c = d == 0 ? 'x' : 'y';
        cas_direccion_t *dd = &cas->datos[d];
        char clave[32];
        snprintf(clave, sizeof clave, "Ancho Nervio %c", c);
        const double nervio = valor(clave, "0.10");
        snprintf(clave, sizeof clave, "Entreeje %c", c);
        dd->entreeje = std::min(valor(clave, "0.80"), MAX_ENTREEJE);
        // Limited after the spacing has had its own cap: spacing 2.5 and rib 2.2 both end as 2.0.
        // This keeps the hollow's width in cas_pesos from going negative.
        dd->ancho_nervio = std::min(nervio, dd->entreeje);
        for (int i = 1; i <= 4; i++) {
            snprintf(clave, sizeof clave, "Recup. H%d %c", i, c);
            dd->recup_h[i - 1] = valor(clave, "0.10");
            // There are four H values but three V values, so the last round ends before recup_v
            // would be overrun.
            if (i == 4) break;
            snprintf(clave, sizeof clave, "Recup. V%d %c", i, c);
            dd->recup_v[i - 1] = valor(clave, "0");
        }
    }
    double v = std::min(valor("Volumen", "0."), MAX_VOLUMEN);
    double mini = 0.0;
    // Needs the depth, topping, spacings, ribs and igual_xy already in the record, hence the
    // volume comes last.
    cas_pesos(cas, NULL, &mini);
    if (mini / PESO_HORMIGON > v) v = mini / PESO_HORMIGON;
    // Rounds up to a thousandth, letting an excess of up to 0.05 of a step pass: 0.0862 gives
    // 0.087, but 0.08604 stays 0.086. A file without a volume and with the default measures gets
    // 0.215 / 2.5 = 0.086.
    cas->volumenHormigon = std::ceil(v * 1000.0 - 0.05) / 1000.0;
    prof_cierra();
    cad_libera(ruta);
    return cas;
}

static void linea_texto(FILE *f, const char *clave, const char *v) { fprintf(f, "%s=%s\r\n", clave, v); }
// %g keeps six significant digits, so 0.1234567 is written as 0.123457.
static void linea_numero(FILE *f, const char *clave, double v) { fprintf(f, "%s=%g\r\n", clave, v); }

BOOL cas_graba_fichero(const caseton_t *cas, const char *nombre, BOOL en_biblioteca)
{
    ASERTO_PUNTERO(cas);
    if (cas == NULL) return FALSO;
    char *ruta = cas_ruta_fichero(nombre != NULL ? nombre : cas->nombre, en_biblioteca);
    char *temporal = NULL;
    // The text goes to the file opened here; losfich_cierra gets the temporary and the final path
    // and decides the result.
    FILE *f = losfich_abre(ruta, &temporal);
    if (f == NULL) {
        cad_libera(ruta);
        return FALSO;
    }
    fprintf(f, "[%s]\r\n", SECCION);
    linea_texto(f, "Descripci\xA2n", cas->descripcion);
    linea_texto(f, "Tipo Forjado", toupper((unsigned char)cas->tipo) == 'P' ? "Perdido" : "Recuperable");
    linea_texto(f, "Igual en x e y", cas->igual_xy ? "Si" : "No");
    linea_numero(f, "Num. Piezas", cas->num_piezas);
    linea_numero(f, "Peso Propio", cas->peso_propio);
    linea_numero(f, "Capa Compresi\xA2n", cas->capa_compresion);
    linea_numero(f, "Canto Forjado", cas->canto);
    linea_numero(f, "Volumen", cas_volumen(cas));
    for (int d = 0; d < 2; d++) {
        const char c = d == 0 ? 'x' : 'y';
        // Both slots are written as stored, even with igual_xy set, so differing Y data survives a
        // save.
        const cas_direccion_t *dd = &cas->datos[d];
        char clave[32];
        snprintf(clave, sizeof clave, "Ancho Nervio %c", c);
        linea_numero(f, clave, dd->ancho_nervio);
        snprintf(clave, sizeof clave, "Entreeje %c", c);
        linea_numero(f, clave, dd->entreeje);
        for (int i = 1; i <= 4; i++) {
            snprintf(clave, sizeof clave, "Recup. H%d %c", i, c);
            linea_numero(f, clave, dd->recup_h[i - 1]);
            if (i == 4) break;
            snprintf(clave, sizeof clave, "Recup. V%d %c", i, c);
            linea_numero(f, clave, dd->recup_v[i - 1]);
        }
    }
    const BOOL bien = losfich_cierra(f, &temporal, ruta);
    cad_libera(ruta);
    return bien;
}

double cas_canto_caseton(void *ctx, const char *nombre, double *capa)
{
    if (nombre == NULL || nombre[0] == '\0') return 0.0;
    char *ruta = cas_ruta_fichero(nombre, FALSO);
    char *biblio = cas_ruta_fichero(nombre, CIERTO);
    // Looked up beforehand because cas_lee_fichero ends the program for a type found in neither
    // place. The library counts too, as the reader falls back on it.
    const BOOL existe = vdir_existe_fichero(ruta) || vdir_existe_fichero(biblio);
    cad_libera(ruta);
    cad_libera(biblio);
    if (!existe) return 0.0;
    // Asking for the depth can thus create a file: with a job open, a type found just in the
    // library is copied to the job.
    caseton_t *cas = cas_lee_fichero(nombre, (struct progreso_t *)ctx, FALSO);
    const double canto = cas->canto;
    if (capa != NULL) *capa = cas->capa_compresion;
    cas_libera(cas);
    return canto;
}

double cas_volumen_caseton(void *ctx, const char *nombre)
{
    if (nombre == NULL || nombre[0] == '\0') return 0.0;
    char *ruta = cas_ruta_fichero(nombre, FALSO);
    char *biblio = cas_ruta_fichero(nombre, CIERTO);
    const BOOL existe = vdir_existe_fichero(ruta) || vdir_existe_fichero(biblio);
    cad_libera(ruta);
    cad_libera(biblio);
    if (!existe) return 0.0;
    caseton_t *cas = cas_lee_fichero(nombre, (struct progreso_t *)ctx, FALSO);
    // Passes the check in cas_volumen, since the reader has already raised the volume to the
    // ribbed floor's minimum.
    const double v = cas_volumen(cas);
    cas_libera(cas);
    return v;
}
