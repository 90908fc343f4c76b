// tplcaj.cpp - title blocks: folder, size files, catalogue, creation and
// deletion.
#define MODULO_FUENTE "tplcaj (PLANOS)"
#include "tplcaj.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "veassert.h"
#include "velkconf.h"
#include "velkdir.h"
#include "velkdir_lista.h"
#include "velkfile.h"
#include "velkio.h"
#include "velkspy.h"
#include "velkstr.h"

/* ---------------------------------------------------------------- paths and sizes */

void tpl_carpeta_cajetines(char *ruta)
{
    snprintf(ruta, VELK_MAX_PATH, "/usr/VELK/PLANOS/CAJET%03d", (int)Internacional.idioma);
}

BOOL tpl_nombre_cajetin_valido(const char *nombre)
{
    if (nombre == NULL)
        return FALSO;
    // Counting stops at 9, so an unterminated or very long text is read no further than 9 bytes. A
    // 9-character name gives 9 and is refused below, as is an empty one.
    size_t n = strnlen(nombre, CAJ_LONG_NOMBRE + 1);
    if (n < 1 || n > CAJ_LONG_NOMBRE)
        return FALSO;
    char copia[CAJ_LONG_NOMBRE + 1];
    // n is at most 8 here, so n + 1 bytes take the terminator along and just fill copia.
    memcpy(copia, nombre, n + 1);
    // A name with trailing blanks would be cut by the check: take it as given.
    return vdir_nombre_base_valido(copia) && strcmp(copia, nombre) == 0;
}

BOOL tpl_ruta_cajetin(const char *nombre, const char *ext, char *ruta)
{
    // Emptied before any check, so a refused name leaves an empty string in ruta rather than an
    // old path.
    ruta[0] = '\0';
    if (!tpl_nombre_cajetin_valido(nombre))
        return FALSO;
    char carpeta[VELK_MAX_PATH];
    tpl_carpeta_cajetines(carpeta);
    int n = snprintf(ruta, VELK_MAX_PATH, "%s/%s.%s", carpeta, nombre, ext);
    // snprintf answers the length it needed, so a value of VELK_MAX_PATH or more means the path
    // was cut, and a cut path is refused.
    return n > 0 && n < VELK_MAX_PATH;
}

static int32_t lee_i32(const unsigned char *b)
{
    // Joining the bytes as unsigned keeps the shift of b[3] out of the sign bit and makes the
    // result independent of the machine's byte order. Bytes 10 27 00 00 (hex) give 10000, a size
    // of 1 metre.
    return (int32_t)((uint32_t)b[0] | (uint32_t)b[1] << 8 | (uint32_t)b[2] << 16 | (uint32_t)b[3] << 24);
}

static void pon_i32(unsigned char *b, int32_t v)
{
    uint32_t u = (uint32_t)v;
    for (int i = 0; i < 4; i++)
        b[i] = (unsigned char)(u >> (8 * i));
}

BOOL tpl_dimensiones_cajetin(const char *nombre, double *ancho, double *alto)
{
    *ancho = *alto = 0.;
    char ruta[VELK_MAX_PATH];
    if (!tpl_ruta_cajetin(nombre, "CAJ", ruta))
        return FALSO;
    FILE *f = lc_fopen_si_existe(ruta, "rb");
    if (f == NULL)
        return FALSO;
    // Only the first 8 bytes matter: a shorter file is refused, while anything after them is
    // ignored.
    unsigned char b[8];
    size_t leidos = fread(b, 1, sizeof b, f);
    lc_fclose(f);
    if (leidos != sizeof b)
        return FALSO;
    int32_t w = lee_i32(b), h = lee_i32(b + 4);
    // Refused before the outputs are set, so a caller that gets FALSO finds both sizes at 0.
    if (w <= 0 || h <= 0)
        return FALSO;
    *ancho = w / 10000.;
    *alto = h / 10000.;
    return CIERTO;
}

// Metres to the file's integers, truncated toward zero; FALSO when it does
// not fit.  A size read from the file (n / 10000) often gives n - 1e-12 when
// multiplied back: the truncation allows for that rounding, so that a size
// read and written again keeps its integer.
static BOOL a_entero(double m, int32_t *v)
{
    double x = std::trunc(m * 10000. + 1e-6);
    // isfinite has to be there for NaN, which both comparisons would let through. A size under one
    // unit, such as 0.00005 m, truncates to 0 and is refused. The largest accepted value is
    // 214748.3647 m, INT32_MAX units.
    if (!std::isfinite(x) || x <= 0. || x > INT32_MAX)
        return FALSO;
    *v = (int32_t)x;
    return CIERTO;
}

BOOL tpl_graba_dimensiones_cajetin(const char *nombre, double ancho, double alto)
{
    char ruta[VELK_MAX_PATH];
    int32_t w, h;
    // The name and both sizes are checked before the disk is touched, so a refusal creates neither
    // folder nor temporary file. A width of 0.18005 m becomes 1800 units and reads back as 0.18 m.
    if (!tpl_ruta_cajetin(nombre, "CAJ", ruta) || !a_entero(ancho, &w) || !a_entero(alto, &h))
        return FALSO;
    unsigned char b[8];
    pon_i32(b, w);
    pon_i32(b + 4, h);
    vdir_crea_directorios_de_fichero(ruta);
    char *temporal = NULL;
    FILE *f = fich_abre_temporal(ruta, "wb", &temporal);
    // On a short write only the temporary file is dropped; the .CAJ already in the folder keeps
    // its contents.
    if (fwrite(b, 1, sizeof b, f) != sizeof b) {
        lc_fclose(f);
        vdir_remove(temporal);
        cad_libera(temporal);
        return FALSO;
    }
    fich_cierra_sustituyendo(f, temporal, ruta);
    cad_libera(temporal);
    return CIERTO;
}

/* ---------------------------------------------------------------- the catalogue */

static void anyade(lista_cajetines_t *c, const char *nombre, double ancho, double alto)
{
    // The array grows by one and may move, so a pointer to an entry obtained before this call must
    // not be used after it.
    c->cajetin = static_cast<cajetin_t *>(mem_realloc(c->cajetin, (size_t)(c->numero + 1) * sizeof(cajetin_t)));
    cajetin_t *e = &c->cajetin[c->numero++];
    memset(e, 0, sizeof *e);
    snprintf(e->nombre, sizeof e->nombre, "%s", nombre);
    e->ancho = ancho;
    e->alto = alto;
}

void tpl_lee_catalogo_cajetines(const cajetin_plano_t *asignaciones, int32_t n, lista_cajetines_t *catalogo)
{
    catalogo->numero = 0;
    catalogo->cajetin = NULL;
    double w = 0., h = 0.;
    // The first empty-frame assignment decides the size shown for entry 1; later ones are not
    // looked at, and with none the size stays 0 by 0.
    for (int32_t i = 0; asignaciones != NULL && i < n; i++)
        if (asignaciones[i].tipoCaj == CAJ_VACIO) {
            w = asignaciones[i].ancho;
            h = asignaciones[i].alto;
            break;
        }
    // These two must go in first and in this order: the search, the replacement and the deletion
    // all take index 2 as the first real title block.
    anyade(catalogo, "<#67,8#>", 0., 0.);
    anyade(catalogo, "<#68,8#>", w, h);

    char carpeta[VELK_MAX_PATH];
    tpl_carpeta_cajetines(carpeta);
    vdir_lista_ficheros_t fich = {};
    vdir_lista_ficheros(carpeta, "CAJ", "*", &fich, NULL);
    for (int32_t i = 0; i < fich.numero; i++) {
        char base[VELK_MAX_PATH];
        snprintf(base, sizeof base, "%s", fich.lista[i]);
        // The cut is made at the last point, so a name with a point inside keeps it: "A.B.CAJ"
        // gives "A.B".
        char *punto = strrchr(base, '.');
        if (punto != NULL)
            *punto = '\0';
        char fpl[VELK_MAX_PATH];
        if (!tpl_ruta_cajetin(base, "FPL", fpl) || !vdir_existe_fichero(fpl))
            continue;   // not a title block, or a name no path may be built from
        double ancho, alto;
        // A damaged size file costs only its own entry; the loop goes on with the rest of the
        // folder.
        if (!tpl_dimensiones_cajetin(base, &ancho, &alto)) {
            aviso_interno("%s/%s: fichero de tama\xA4o de cajet\xA1n da\xA4" "ado; el cajet\xA1n no se ofrece", FALSO,
                          carpeta, fich.lista[i]);
            continue;
        }
        anyade(catalogo, base, ancho, alto);
    }
    vdir_libera_lista(&fich);
}

void tpl_libera_catalogo_cajetines(lista_cajetines_t *catalogo)
{
    if (catalogo->cajetin != NULL)
        mem_free(catalogo->cajetin);
    // Leaving the record empty makes a second call harmless.
    catalogo->cajetin = NULL;
    catalogo->numero = 0;
}

int32_t tpl_busca_cajetin_catalogo(const lista_cajetines_t *catalogo, const char *nombre)
{
    // Starts at 2 so that the texts of the fixed entries can never match a title-block name.
    for (int32_t i = 2; i < catalogo->numero; i++)
        if (cad_cadenas_compara(catalogo->cajetin[i].nombre, nombre) == 0)
            return i;
    return -1;
}

/* ---------------------------------------------------------------- creating and deleting */

BOOL tpl_crea_cajetin(lista_cajetines_t *catalogo, const char *nombre, const char *rutaDxf, double ancho,
                      double alto, tpl_convierte_dxf_t convierte)
{
    char fpl[VELK_MAX_PATH], tmp[VELK_MAX_PATH];
    // Both paths are built before anything is changed, so a bad name or a missing converter leaves
    // the folder as it was.
    if (convierte == NULL || !tpl_ruta_cajetin(nombre, "FPL", fpl) || !tpl_ruta_cajetin(nombre, "TMP", tmp))
        return FALSO;
    char carpeta[VELK_MAX_PATH];
    tpl_carpeta_cajetines(carpeta);
    vdir_crea_directorio_si_no_existe(carpeta);

    int32_t indice = tpl_busca_cajetin_catalogo(catalogo, nombre);
    BOOL apartado = FALSO;
    // apartado records that an old drawing waits in .TMP. It drives both the restoring after a
    // failure and the clean-up after success.
    if (indice >= 2 && vdir_existe_fichero(fpl)) {
        if (vdir_rename(fpl, tmp) != 0) {
            aviso_interno("%s: no se puede apartar el dibujo del cajet\xA1n; no se crea", FALSO, fpl);
            return FALSO;
        }
        apartado = CIERTO;
    }
    // Copies, because the converter stores the fitted size back through the pointers. That fitted
    // size, not the requested one, goes to the .CAJ.
    double w = ancho, h = alto;
    BOOL ok = convierte(rutaDxf, fpl, &w, &h) && vdir_existe_fichero(fpl);
    // The size file comes last and only after a good conversion, so a failed conversion leaves the
    // old .CAJ in place to match the drawing that is put back.
    ok = ok && tpl_graba_dimensiones_cajetin(nombre, w, h);
    if (!ok) {
        // Whatever the converter left under the final name is removed first, to free that name for
        // the old drawing.
        vdir_remove(fpl);
        if (apartado && vdir_rename(tmp, fpl) != 0)
            aviso_interno("%s: no se puede restituir el dibujo del cajet\xA1n (queda en %s)", FALSO, fpl, tmp);
        return FALSO;
    }
    if (apartado)
        vdir_remove(tmp);
    // The catalogue keeps what the file holds: the size truncated to 0.0001 m.
    double lw, lh;
    tpl_dimensiones_cajetin(nombre, &lw, &lh);
    if (indice >= 2) {
        catalogo->cajetin[indice].ancho = lw;
        catalogo->cajetin[indice].alto = lh;
    } else {
        anyade(catalogo, nombre, lw, lh);
    }
    return CIERTO;
}

BOOL tpl_borra_cajetin(lista_cajetines_t *catalogo, int32_t indice, cajetin_plano_t *asignaciones, int32_t n)
{
    if (indice < 2 || indice >= catalogo->numero)
        return FALSO;   // the fixed entries cannot be deleted
    char nombre[10];
    snprintf(nombre, sizeof nombre, "%s", catalogo->cajetin[indice].nombre);
    char ruta[VELK_MAX_PATH];
    if (tpl_ruta_cajetin(nombre, "CAJ", ruta))
        vdir_remove(ruta);
    if (tpl_ruta_cajetin(nombre, "FPL", ruta))
        vdir_remove(ruta);
    // Only the kind changes; the name stays in fichero but no longer counts. Without this step a
    // device would still point to the deleted files.
    for (int32_t i = 0; asignaciones != NULL && i < n; i++)
        if (asignaciones[i].tipoCaj == CAJ_FICHERO && cad_cadenas_compara(asignaciones[i].fichero, nombre) == 0)
            asignaciones[i].tipoCaj = CAJ_NINGUNO;
    // Closes the gap and keeps the order. With 5 entries and indice 2, the 5 - 2 - 1 = 2 entries
    // behind it move down; for the last entry nothing moves. Indices above indice that a caller
    // holds are one too high afterwards.
    memmove(&catalogo->cajetin[indice], &catalogo->cajetin[indice + 1],
            (size_t)(catalogo->numero - indice - 1) * sizeof(cajetin_t));
    catalogo->numero--;
    return CIERTO;
}
