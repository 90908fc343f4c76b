// velkperi.cpp - the installation's sheet formats (velkperi.h).
#define MODULO_FUENTE "velkperi (PLANOS)"
#include "velkperi.h"

#include <cstring>

#include "tipopl.h"
#include "tpltxt.h"
#include "veassert.h"
#include "velkdir.h"
#include "velkfile.h"
#include "velkio.h"
#include "velkspy.h"
#include "velkstr.h"

/* ---------------------------------------------------------------- the defaults */

static const struct {
    const char *nombre, *plano;
    int8_t margen;
    int16_t dimx, dimy;
} DEFECTO[] = {
    {"DIN A0", "A0", 30, 1188, 840}, {"DIN A1", "A1", 30, 840, 594}, {"DIN A2", "A2", 30, 594, 420},
    {"DIN A3", "A3", 30, 420, 297},  {"DIN A4", "A4", 20, 297, 210},
};

void perif_crea_formatos_defecto(lista_formatos_t *lista)
{
    const int32_t n = (int32_t)(sizeof DEFECTO / sizeof DEFECTO[0]);
    lista->numFormatos = n;
    lista->formato = static_cast<formato_t *>(mem_calloc((size_t)n, sizeof(formato_t)));
    for (int32_t i = 0; i < n; i++) {
        formato_t *f = &lista->formato[i];
        snprintf(f->nombre, sizeof f->nombre, "%s", DEFECTO[i].nombre);
        f->margenIzq = f->margenDer = f->margenSup = f->margenInf = DEFECTO[i].margen;
        f->numPlanos = 1;
        f->numDefecto = 0;
        f->dimPlano = static_cast<dim_plano_t *>(mem_calloc(1, sizeof(dim_plano_t)));
        snprintf(f->dimPlano[0].nombre, sizeof f->dimPlano[0].nombre, "%s", DEFECTO[i].plano);
        f->dimPlano[0].dimx = DEFECTO[i].dimx;
        f->dimPlano[0].dimy = DEFECTO[i].dimy;
    }
}

BOOL perif_formatos_defecto(void)
{
    lista_formatos_t lista = {};
    perif_crea_formatos_defecto(&lista);
    const BOOL ok = perif_graba_formatos(&lista);
    perif_libera_formatos(&lista);
    return ok;
}

void perif_libera_formatos(lista_formatos_t *lista)
{
    if (lista->formato != NULL) {
        for (int32_t i = 0; i < lista->numFormatos; i++)
            if (lista->formato[i].dimPlano != NULL) mem_free(lista->formato[i].dimPlano);
        mem_free(lista->formato);
    }
    lista->formato = NULL;
    lista->numFormatos = 0;
}

/* ---------------------------------------------------------------- reading */

// A whole line of at most max characters into campo (max + 1 bytes).
static BOOL lee_nombre(tpl_lector_t *l, char *campo, size_t max, const char *que)
{
    char buf[TAM_LINEA_TPL];
    if (!tlec_linea(l, buf, sizeof buf, que)) return FALSO;
    if (strlen(buf) > max) return tlec_falla_en(l, l->linea - 1, "%s de m\xA0s de %d caracteres", que, (int)max);
    memcpy(campo, buf, strlen(buf) + 1);
    return CIERTO;
}

// Version and count; the count checked against the lines left (a format
// takes at least four).
static BOOL lee_cabecera(tpl_lector_t *l, int32_t *version, int32_t *numFormatos)
{
    int64_t v = 0, n = 0;
    if (!tlec_entero_ln(l, PERIF_VERSION_FORMATOS, PERIF_VERSION_FORMATOS, &v, "la versi\xA2n")) return FALSO;
    if (!tlec_entero_ln(l, 0, PERIF_MAX_FORMATOS, &n, "el n\xA3mero de formatos")) return FALSO;
    if (n * 4 > tlec_lineas_restantes(l))
        return tlec_falla_en(l, l->linea - 1, "%d formatos no caben en el resto del fichero", (int)n);
    *version = (int32_t)v;
    *numFormatos = (int32_t)n;
    return CIERTO;
}

static BOOL lee_formato(tpl_lector_t *l, formato_t *f, const char *fichero, BOOL avisa)
{
    if (!lee_nombre(l, f->nombre, PERIF_TAM_NOMBRE_FORMATO - 1, "el nombre del formato")) return FALSO;
    int64_t m[4] = {};
    for (int k = 0; k < 4; k++)
        if (!(k < 3 ? tlec_entero(l, 0, PERIF_MAX_MARGEN, &m[k], "un margen")
                    : tlec_entero_ln(l, 0, PERIF_MAX_MARGEN, &m[k], "un margen")))
            return FALSO;
    f->margenIzq = (int8_t)m[0];
    f->margenDer = (int8_t)m[1];
    f->margenSup = (int8_t)m[2];
    f->margenInf = (int8_t)m[3];
    int64_t np = 0, nd = 0;
    if (!tlec_entero(l, 1, PERIF_MAX_PLANOS, &np, "el n\xA3mero de tama\xA4os")) return FALSO;
    if (!tlec_entero_ln(l, 0, np - 1, &nd, "el tama\xA4o por defecto")) return FALSO;
    if (np > tlec_lineas_restantes(l))
        return tlec_falla_en(l, l->linea - 1, "%d tama\xA4os no caben en el resto del fichero", (int)np);
    f->numPlanos = (int16_t)np;
    f->numDefecto = (int16_t)nd;
    f->dimPlano = static_cast<dim_plano_t *>(mem_calloc((size_t)np, sizeof(dim_plano_t)));
    for (int32_t j = 0; j < f->numPlanos; j++) {
        dim_plano_t *d = &f->dimPlano[j];
        int64_t x = 0, y = 0;
        if (!tlec_entero(l, 0, INT16_MAX, &x, "el ancho del plano") ||
            !tlec_entero(l, 0, INT16_MAX, &y, "el alto del plano"))
            return FALSO;
        while (l->pos < l->n && (l->p[l->pos] == ' ' || l->p[l->pos] == '\t' || l->p[l->pos] == ','))
            l->pos++;
        if (!lee_nombre(l, d->nombre, PERIF_TAM_NOMBRE_PLANO - 1, "el nombre del plano")) return FALSO;
        d->dimx = (int16_t)x;
        d->dimy = (int16_t)y;
        if (avisa && (f->margenIzq + f->margenDer >= d->dimx || f->margenSup + f->margenInf >= d->dimy))   // kept, said
            aviso_interno("%s, l\xA1nea %d: los m\xA0rgenes del formato %s no caben en el plano %s", FALSO, fichero,
                          (int)l->linea - 1, f->nombre, d->nombre);
    }
    return CIERTO;
}

static BOOL lee_texto(const char *texto, size_t tam, const char *nombre, lista_formatos_t *lista, tpl_error_t *e,
                      BOOL avisa)
{
    lista->numFormatos = 0;
    lista->formato = NULL;
    tpl_lector_t l;
    tlec_inicia(&l, texto, tam, nombre, e);
    int32_t version = 0, n = 0;
    if (!lee_cabecera(&l, &version, &n)) return FALSO;
    if (n == 0) return CIERTO;
    lista->formato = static_cast<formato_t *>(mem_calloc((size_t)n, sizeof(formato_t)));
    lista->numFormatos = n;
    for (int32_t i = 0; i < n; i++)
        if (!lee_formato(&l, &lista->formato[i], nombre, avisa)) {
            perif_libera_formatos(lista);
            return FALSO;
        }
    return CIERTO;
}

static void informa(const tpl_error_t *e)
{
    aviso_interno("%s, l\xA1nea %d: %s; se usan los formatos por defecto", FALSO, e->fichero, (int)e->linea,
                  e->motivo);
}

BOOL perif_lee_formatos_texto(const char *texto, size_t tam, const char *nombre, lista_formatos_t *lista,
                              tpl_error_t *error)
{
    tpl_error_t e = {};
    if (lee_texto(texto, tam, nombre, lista, error != NULL ? error : &e, error == NULL)) return CIERTO;
    if (error == NULL) informa(&e);
    return FALSO;
}

// The file's bytes (mem_ buffer) or NULL when it does not open.
static char *lee_bytes(const char *ruta, size_t *tam)
{
    *tam = 0;
    FILE *f = lc_fopen_sin_control(ruta, "rb");
    if (f == NULL) return NULL;
    char *texto = NULL;
    size_t n = 0, cap = 0, k;
    char bloque[4096];
    while ((k = fread(bloque, 1, sizeof bloque, f)) > 0) {
        if (n + k > cap) {
            cap = (n + k) * 2;
            texto = static_cast<char *>(mem_realloc(texto, cap));
        }
        memcpy(texto + n, bloque, k);
        n += k;
    }
    const bool roto = ferror(f) != 0;
    lc_fclose(f);
    if (roto) {
        if (texto != NULL) mem_free(texto);
        return NULL;
    }
    if (texto == NULL) texto = static_cast<char *>(mem_calloc(1, 1));
    *tam = n;
    return texto;
}

BOOL perif_lee_formatos(lista_formatos_t *lista)
{
    lista->numFormatos = 0;
    lista->formato = NULL;
    if (!vdir_existe_fichero(PERIF_FICHERO_FORMATOS)) perif_formatos_defecto();
    if (!vdir_existe_fichero(PERIF_FICHERO_FORMATOS)) return FALSO;
    size_t tam = 0;
    char *texto = lee_bytes(PERIF_FICHERO_FORMATOS, &tam);
    tpl_error_t e = {};
    BOOL ok = FALSO;
    if (texto == NULL) {
        snprintf(e.fichero, sizeof e.fichero, "%s", PERIF_FICHERO_FORMATOS);
        snprintf(e.motivo, sizeof e.motivo, "%s", "no se puede leer");
    } else {
        ok = lee_texto(texto, tam, PERIF_FICHERO_FORMATOS, lista, &e, CIERTO);
        mem_free(texto);
    }
    if (ok) return CIERTO;
    informa(&e);
    perif_crea_formatos_defecto(lista);   // for this run only: the file stays as it is
    return FALSO;
}

FILE *perif_abre_formatos(int32_t *version, int32_t *numFormatos)
{
    *version = -1;
    *numFormatos = 0;
    if (!vdir_existe_fichero(PERIF_FICHERO_FORMATOS)) perif_formatos_defecto();
    size_t tam = 0;
    char *texto = lee_bytes(PERIF_FICHERO_FORMATOS, &tam);
    if (texto == NULL) return NULL;
    tpl_error_t e = {};
    tpl_lector_t l;
    tlec_inicia(&l, texto, tam, PERIF_FICHERO_FORMATOS, &e);
    int32_t v = 0, n = 0;
    const BOOL ok = lee_cabecera(&l, &v, &n);
    const size_t pos = l.pos;
    mem_free(texto);
    if (!ok) {
        informa(&e);
        return NULL;
    }
    FILE *f = lc_fopen_sin_control(PERIF_FICHERO_FORMATOS, "rb");
    if (f == NULL) return NULL;
    if (fseek(f, (long)pos, SEEK_SET) != 0) {
        lc_fclose(f);
        return NULL;
    }
    *version = v;
    *numFormatos = n;
    return f;
}

/* ---------------------------------------------------------------- writing */

char *perif_texto_formatos(const lista_formatos_t *lista)
{
    tpl_texto_t t = {};
    const int32_t n = lista->formato != NULL ? lista->numFormatos : 0;
    ttex_printf(&t, "%d\n", PERIF_VERSION_FORMATOS);
    ttex_printf(&t, "%d\n", (int)n);
    for (int32_t i = 0; i < n; i++) {
        const formato_t *f = &lista->formato[i];
        ttex_printf(&t, "%s\n", f->nombre);
        ttex_printf(&t, "%d, %d, %d, %d\n", f->margenIzq, f->margenDer, f->margenSup, f->margenInf);
        ttex_printf(&t, "%hd, %hd\n", f->numPlanos, f->numDefecto);
        for (int32_t j = 0; j < f->numPlanos; j++)
            ttex_printf(&t, "%hd, %hd, %s\n", f->dimPlano[j].dimx, f->dimPlano[j].dimy, f->dimPlano[j].nombre);
    }
    if (t.s == NULL) ttex_printf(&t, "%s", "");
    return t.s;
}

// The reader's rules over the list; the first breach reported.
static BOOL comprueba(const lista_formatos_t *lista)
{
    if (lista->numFormatos < 0 || lista->numFormatos > PERIF_MAX_FORMATOS ||
        (lista->numFormatos > 0 && lista->formato == NULL)) {
        ASERTO_TEXTO(FALSO, "0 <= lista->numFormatos <= PERIF_MAX_FORMATOS");
        return FALSO;
    }
    for (int32_t i = 0; i < lista->numFormatos; i++) {
        const formato_t *f = &lista->formato[i];
        if (f->numPlanos <= 0 || f->numPlanos > PERIF_MAX_PLANOS || f->dimPlano == NULL) {
            ASERTO_TEXTO(FALSO, "lista->formato[i].numPlanos > 0");
            return FALSO;
        }
        if (f->numDefecto < 0 || f->numDefecto >= f->numPlanos) {
            ASERTO_TEXTO(FALSO, "lista->formato[i].numDefecto < lista->formato[i].numPlanos");
            return FALSO;
        }
        if (memchr(f->nombre, '\0', sizeof f->nombre) == NULL || strchr(f->nombre, '\n') != NULL ||
            f->margenIzq < 0 || f->margenDer < 0 || f->margenSup < 0 || f->margenInf < 0) {
            ASERTO_TEXTO(FALSO, "formato legible");
            return FALSO;
        }
        for (int32_t j = 0; j < f->numPlanos; j++) {
            const dim_plano_t *d = &f->dimPlano[j];
            if (memchr(d->nombre, '\0', sizeof d->nombre) == NULL || strchr(d->nombre, '\n') != NULL ||
                d->dimx < 0 || d->dimy < 0) {
                ASERTO_TEXTO(FALSO, "plano legible");
                return FALSO;
            }
            // margins that do not fit are said, and written: the reader keeps them too
            ASERTO_TEXTO(f->margenIzq + f->margenDer < d->dimx,
                         "lista->formato[i].margenIzq + lista->formato[i].margenDer < lista->formato[i].dimPlano[j].dimx");
            ASERTO_TEXTO(f->margenInf + f->margenSup < d->dimy,
                         "lista->formato[i].margenInf + lista->formato[i].margenSup < lista->formato[i].dimPlano[j].dimy");
        }
    }
    return CIERTO;
}

BOOL perif_graba_formatos(const lista_formatos_t *lista)
{
    if (!comprueba(lista)) return FALSO;
    char *texto = perif_texto_formatos(lista);
    const size_t n = strlen(texto);
    vdir_crea_directorios_de_fichero(PERIF_FICHERO_FORMATOS);
    char *temporal = NULL;
    FILE *f = fich_abre_temporal(PERIF_FICHERO_FORMATOS, "wb", &temporal);
    const BOOL ok = fwrite(texto, 1, n, f) == n;
    mem_free(texto);
    if (!ok) {
        lc_fclose(f);
        vdir_remove(temporal);
        cad_libera(temporal);
        return FALSO;
    }
    fich_cierra_sustituyendo(f, temporal, PERIF_FICHERO_FORMATOS);
    cad_libera(temporal);
    return CIERTO;
}

/* ---------------------------------------------------------------- printer settings files */

BOOL perif_nombre_fichero_dm(uint16_t indice, char *buffer, size_t tamMax)
{
    const size_t n = strlen(PERIF_PATRON_DM);
    if (tamMax > 0) buffer[0] = '\0';
    if (indice >= PERIF_MAX_DM || tamMax <= n) {
        ASERTO_TEXTO(FALSO, "indice < 10 && strlen(patron) < tamMax");
        return FALSO;
    }
    memcpy(buffer, PERIF_PATRON_DM, n + 1);
    buffer[n - 1] = (char)('0' + indice);
    return CIERTO;
}

// The temporary name of the file moving to index i: same folder, a name no
// settings file has.
static void nombre_temporal_dm(uint16_t i, char *buffer, size_t tam)
{
    snprintf(buffer, tam, "/usr/VELK/PLANOS/perifwin.tm%c", (char)('0' + i));
}

BOOL perif_renumera_ficheros_dm(uint16_t *indices, int32_t n)
{
    if (n < 0 || n > PERIF_MAX_DM) {
        ASERTO_TEXTO(FALSO, "n <= 10");
        return FALSO;
    }
    BOOL usado[PERIF_MAX_DM] = {};
    for (int32_t i = 0; i < n; i++) {
        if (indices[i] == PERIF_SIN_FICHERO_DM) continue;
        if (indices[i] >= PERIF_MAX_DM || usado[indices[i]]) {
            ASERTO_TEXTO(FALSO, "indice_peri < 10, one owner each");
            return FALSO;
        }
        usado[indices[i]] = CIERTO;
    }
    char viejo[VELK_MAX_PATH], nuevo[VELK_MAX_PATH], temporal[VELK_MAX_PATH];
    BOOL mueve[PERIF_MAX_DM] = {};
    // first every moving file to its temporary name: none is on an index yet
    for (int32_t i = 0; i < n; i++) {
        if (indices[i] == PERIF_SIN_FICHERO_DM || indices[i] == (uint16_t)i) continue;
        perif_nombre_fichero_dm(indices[i], viejo, sizeof viejo);
        if (vdir_existe_fichero(viejo)) {
            nombre_temporal_dm((uint16_t)i, temporal, sizeof temporal);
            vdir_renombra(viejo, temporal);
            mueve[i] = CIERTO;
        }
        indices[i] = (uint16_t)i;
    }
    // then to its new index, over a file nobody owns any longer
    for (int32_t i = 0; i < n; i++) {
        if (!mueve[i]) continue;
        nombre_temporal_dm((uint16_t)i, temporal, sizeof temporal);
        perif_nombre_fichero_dm((uint16_t)i, nuevo, sizeof nuevo);
        vdir_renombra(temporal, nuevo);
    }
    return CIERTO;
}
