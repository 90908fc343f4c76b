// maildir.cpp - the mail directory of the job sender.
//
// The file is read and written with the text data file functions, so its
// numbers are tab-ended values followed by "; " and a comment, and its
// strings whole lines.  A count read from the file only says how many
// receivers to read: each is read line by line, and a file that ends before
// them stops the program with the read error that names it.  Writing goes
// to MAILDIR.TM$ in the same folder, which is flushed to disk and then
// renamed over MAILDIR.CFG, so that a complete file always stands there.
#define MODULO_FUENTE "maildir (BASICOS)"
#include "maildir.h"

#include "plat_fichero.h"
#include "veassert.h"
#include "velkdir.h"
#include "velkio.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "velkstr.h"
#include "velktxt.h"

#define MLDIR_TEMPORAL "\\usr\\VELK\\MODEM\\MAILDIR.TM$"
#define MLDIR_VERSION 0
#define TEXTO_RECEPTOR_DEFECTO 1871
#define TEXTO_DIRECCION_DEFECTO 1872

// ---------------------------------------------------------------- receivers

static mldir_entrada_t *crea_entrada(const char *receptor, const char *direccion)
{
    mldir_entrada_t *e = static_cast<mldir_entrada_t *>(mem_calloc(1, sizeof(mldir_entrada_t)));
    if (e == NULL) return NULL;
    e->receptor = cad_duplica(receptor != NULL ? receptor : "");
    e->direccion = cad_duplica(direccion != NULL ? direccion : "");
    return e;
}

static void libera_entrada(void *puntero)
{
    mldir_entrada_t *e = static_cast<mldir_entrada_t *>(puntero);
    if (e == NULL) return;
    if (e->receptor != NULL) cad_libera(e->receptor);
    if (e->direccion != NULL) cad_libera(e->direccion);
    mem_free(e);
}

// Receiver i, or NULL (after a failed check) when there is none.
static mldir_entrada_t *entrada(const mldir_t *mldir, uint32_t i)
{
    ASERTO_PUNTERO(mldir);
    if (mldir == NULL) return NULL;
    uint32_t numElementos = mldir_GetNumElementos(mldir);
    ASERTO(i < numElementos);
    if (i >= numElementos) return NULL;
    return static_cast<mldir_entrada_t *>(arr_GetPuntero(mldir->array, i));
}

static void anyade_entrada(mldir_t *mldir, mldir_entrada_t *e)
{
    if (e == NULL) return;
    if (mldir->array == NULL) mldir->array = arr_Crear(0, elem_PUNTERO, 0);
    if (mldir->array == NULL) {
        libera_entrada(e);
        return;
    }
    arr_AnyadirPuntero(mldir->array, e);
}

static void libera_receptores(mldir_t *mldir)
{
    if (mldir->array == NULL) return;
    uint32_t n = arr_GetNumElementos(mldir->array);
    for (uint32_t i = 0; i < n; i++) {
        libera_entrada(arr_GetPuntero(mldir->array, i));
        arr_SetPuntero(mldir->array, i, NULL);
    }
    arr_Reducir(mldir->array, 0);
    mldir->seleccion = 0;
}

static void pon_cadena(char **campo, const char *valor)
{
    char *copia = cad_duplica(valor != NULL ? valor : "");
    if (*campo != NULL) cad_libera(*campo);
    *campo = copia;
}

// ---------------------------------------------------------------- the record and its file

mldir_t *mldir_crea(void)
{
    mldir_t *mldir = static_cast<mldir_t *>(mem_calloc(1, sizeof(mldir_t)));
    if (mldir == NULL) return NULL;
    mldir->array = arr_Crear(0, elem_PUNTERO, 0);
    mldir_lee(mldir);
    return mldir;
}

void mldir_lee(mldir_t *mldir)
{
    ASERTO_PUNTERO(mldir);
    if (mldir == NULL) return;
    if (!vdir_existe_fichero(MLDIR_FICHERO)) {
        mldir_anyade_defecto(mldir);
        mldir->seleccion = 0;
        mldir->comprimir_o_enviar = 0;
        pon_cadena(&mldir->nombre, MLDIR_OBRA_DEFECTO);
        return;
    }

    FILE *f = lc_fopen(MLDIR_FICHERO, "r", MODULO_FUENTE, __LINE__);
    int16_t version = txt_lee_short_ln(f);
    ASERTO(version == 0);
    char *nombre = txt_lee_linea_copia(f);
    if (mldir->nombre != NULL) cad_libera(mldir->nombre);
    mldir->nombre = nombre;
    txt_salta_linea(f);                      // the comment line under the path
    int16_t comprimir_o_enviar = txt_lee_short_ln(f);
    if (comprimir_o_enviar != 0 && comprimir_o_enviar != 1) {
        ERROR_INTERNO();
        comprimir_o_enviar = 0;
    }
    mldir->comprimir_o_enviar = comprimir_o_enviar;
    uint32_t numElementos = txt_lee_ulong_ln(f);
    if (numElementos == 0) {
        mldir_anyade_defecto(mldir);
    } else {
        mldir->seleccion = txt_lee_ulong_ln(f);
        ASERTO(mldir->seleccion < numElementos);
        if (mldir->seleccion >= numElementos) mldir->seleccion = 0;
        for (uint32_t i = 0; i < numElementos; i++) {
            char *receptor = txt_lee_linea_copia(f);
            char *direccion = txt_lee_linea_copia(f);
            anyade_entrada(mldir, crea_entrada(receptor, direccion));
            cad_libera(receptor);
            cad_libera(direccion);
        }
    }
    lc_fclose(f);
}

void mldir_relee(mldir_t *mldir)
{
    ASERTO_PUNTERO(mldir);
    if (mldir == NULL) return;
    if (mldir->nombre != NULL) cad_libera(mldir->nombre);
    mldir->nombre = NULL;
    libera_receptores(mldir);
    mldir_lee(mldir);
}

void mldir_graba(mldir_t *mldir)
{
    ASERTO_PUNTERO(mldir);
    if (mldir == NULL) return;
    uint32_t numElementos = mldir_GetNumElementos(mldir);
    if (numElementos == 0) {
        vdir_borra_fichero(MLDIR_FICHERO);
        return;
    }
    ASERTO(mldir->seleccion < numElementos);
    uint32_t seleccion = mldir->seleccion < numElementos ? mldir->seleccion : 0;

    vdir_crea_directorios_de_fichero(MLDIR_FICHERO);
    FILE *f = lc_fopen(MLDIR_TEMPORAL, "w", MODULO_FUENTE, __LINE__);
    txt_graba_short(MLDIR_VERSION, f);
    txt_graba_comentario("version", f);
    txt_graba_linea(mldir->nombre != NULL ? mldir->nombre : "", f);
    txt_graba_comentario("path completo de la obra a enviar", f);
    txt_graba_short(mldir->comprimir_o_enviar, f);
    txt_graba_comentario("comprimir solo o enviar por correo", f);
    txt_graba_ulong(numElementos, f);
    txt_graba_comentario("numero de entradas de correo", f);
    txt_graba_ulong(seleccion, f);
    txt_graba_comentario("entrada seleccionada", f);
    for (uint32_t i = 0; i < numElementos; i++) {
        const mldir_entrada_t *e = static_cast<const mldir_entrada_t *>(arr_GetPuntero(mldir->array, i));
        txt_graba_linea(e != NULL && e->receptor != NULL ? e->receptor : "", f);
        txt_graba_linea(e != NULL && e->direccion != NULL ? e->direccion : "", f);
    }
    if (plat_sincroniza(f) != 0) vio_error_escritura(f);
    lc_fclose(f);
    vdir_renombra(MLDIR_TEMPORAL, MLDIR_FICHERO);
}

void mldir_libera(mldir_t *mldir)
{
    ASERTO_PUNTERO(mldir);
    if (mldir == NULL) return;
    if (mldir->nombre != NULL) cad_libera(mldir->nombre);
    if (mldir->array != NULL) {
        libera_receptores(mldir);
        arr_Destruir(mldir->array);
    }
    mem_free(mldir);
}

// ---------------------------------------------------------------- fields

uint32_t mldir_GetNumElementos(const mldir_t *mldir)
{
    ASERTO_PUNTERO(mldir);
    if (mldir == NULL || mldir->array == NULL) return 0;
    return arr_GetNumElementos(mldir->array);
}

const char *mldir_nombre(const mldir_t *mldir)
{
    ASERTO_PUNTERO(mldir);
    return mldir != NULL ? mldir->nombre : NULL;
}

void mldir_pon_nombre(mldir_t *mldir, const char *nombre)
{
    ASERTO_PUNTERO(mldir);
    if (mldir == NULL) return;
    pon_cadena(&mldir->nombre, nombre);
}

int16_t mldir_comprimir_o_enviar(const mldir_t *mldir)
{
    ASERTO_PUNTERO(mldir);
    return mldir != NULL ? mldir->comprimir_o_enviar : 0;
}

void mldir_pon_comprimir_o_enviar(mldir_t *mldir, int16_t comprimir_o_enviar)
{
    ASERTO_PUNTERO(mldir);
    if (mldir == NULL) return;
    mldir->comprimir_o_enviar = comprimir_o_enviar;
}

uint32_t mldir_seleccion(const mldir_t *mldir)
{
    ASERTO_PUNTERO(mldir);
    return mldir != NULL ? mldir->seleccion : 0;
}

void mldir_pon_seleccion(mldir_t *mldir, uint32_t seleccion)
{
    ASERTO_PUNTERO(mldir);
    if (mldir == NULL) return;
    ASERTO(seleccion < mldir_GetNumElementos(mldir));
    if (seleccion < mldir_GetNumElementos(mldir)) mldir->seleccion = seleccion;
}

const char *mldir_receptor(const mldir_t *mldir, uint32_t i)
{
    const mldir_entrada_t *e = entrada(mldir, i);
    return e != NULL ? e->receptor : NULL;
}

void mldir_pon_receptor(mldir_t *mldir, uint32_t i, const char *receptor)
{
    mldir_entrada_t *e = entrada(mldir, i);
    if (e != NULL) pon_cadena(&e->receptor, receptor);
}

const char *mldir_direccion(const mldir_t *mldir, uint32_t i)
{
    const mldir_entrada_t *e = entrada(mldir, i);
    return e != NULL ? e->direccion : NULL;
}

void mldir_pon_direccion(mldir_t *mldir, uint32_t i, const char *direccion)
{
    mldir_entrada_t *e = entrada(mldir, i);
    if (e != NULL) pon_cadena(&e->direccion, direccion);
}

// ---------------------------------------------------------------- receivers

void mldir_anyade_defecto(mldir_t *mldir)
{
    ASERTO_PUNTERO(mldir);
    if (mldir == NULL) return;
    // Each text is copied before the next is asked: a text may live in a
    // buffer that the next one overwrites.
    char *receptor = cad_duplica(msg_texto(MSG_CATALOGO_ENTORNO, TEXTO_RECEPTOR_DEFECTO));
    char *direccion = cad_duplica(msg_texto(MSG_CATALOGO_ENTORNO, TEXTO_DIRECCION_DEFECTO));
    anyade_entrada(mldir, crea_entrada(receptor, direccion));
    if (receptor != NULL) cad_libera(receptor);
    if (direccion != NULL) cad_libera(direccion);
    uint32_t n = mldir_GetNumElementos(mldir);
    if (n > 0) mldir->seleccion = n - 1;
}

void mldir_duplica_seleccion(mldir_t *mldir)
{
    ASERTO_PUNTERO(mldir);
    if (mldir == NULL) return;
    const mldir_entrada_t *e = entrada(mldir, mldir->seleccion);
    if (e == NULL) return;
    anyade_entrada(mldir, crea_entrada(e->receptor, e->direccion));
    mldir->seleccion = mldir_GetNumElementos(mldir) - 1;
}

void mldir_borra_seleccion(mldir_t *mldir)
{
    ASERTO_PUNTERO(mldir);
    if (mldir == NULL) return;
    mldir_entrada_t *e = entrada(mldir, mldir->seleccion);
    if (e == NULL) return;
    libera_entrada(e);
    arr_SetPuntero(mldir->array, mldir->seleccion, NULL);
    arr_BorrarPuntero(mldir->array, mldir->seleccion);
    if (mldir->seleccion == mldir_GetNumElementos(mldir) && mldir->seleccion > 0) mldir->seleccion--;
}
