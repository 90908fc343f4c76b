// inrearfo.cpp - INREFARM.TMP, the slab error index and two operation
// helpers.
#define MODULO_FUENTE "inrearfo (LOSAS)"

#include "inrearfo.h"

#include <cstdio>
#include <cstring>

#include "calc2.h"
#include "entorno.h"
#include "idxdatos.h"
#include "menutext.h"
#include "obrapath.h"
#include "punto.h"
#include "veassert.h"
#include "velkfile.h"
#include "velkio.h"
#include "velkidx.h"
#include "velkspy.h"
#include "velkstr.h"

// The one open INREFARM.TMP, or NULL. inrearfo_abre sets it only once the header is accepted,
// inrearfo_lee moves through it record by record, and inrearfo_cierra must run before another can
// be opened.
static FILE *irafFich = NULL;
// The open error index, or NULL. It is set after the version check, so while it is not NULL both
// the file and its reading level are open, and errlosa_cierra has to undo both.
static idx_fichero_t *Fich = NULL;

// 6 + 32 + 3 = 41 bytes, with no padding between fields. A struct read in one go would not fit,
// since alignment can widen it, so inrearfo_lee picks the fields at fixed offsets.
#define INREARFO_BYTES_REGISTRO (3 * 2 + 4 * 8 + 3)

// Low byte first whatever the machine: the bytes 2C 01 give 44 + 1 x 256 = 300.
static uint16_t u16(const unsigned char *p) { return (uint16_t)(p[0] | (p[1] << 8)); }
static double dbl(const unsigned char *p)
{
    uint64_t v = 0;
    // Runs from the last byte to the first, so that p[7] ends as the highest byte of v. memcpy
    // then carries the bits over unchanged, where a cast would convert the number.
    for (int i = 7; i >= 0; i--) v = (v << 8) | p[i];
    double d;
    memcpy(&d, &v, sizeof d);
    return d;
}

char *inrearfo_nombre(const char *obra) { return opath_fichero_tmp(obra, INREARFO_FICHERO); }

int32_t inrearfo_abre(const char *obra)
{
    ASERTO_TEXTO(irafFich == NULL, "!irafFich");
    // A second open is refused and the first file stays open at its place.
    if (irafFich != NULL) return -1;
    char *nombre = inrearfo_nombre(obra);
    FILE *f = nombre != NULL ? lc_fopen_si_existe(nombre, "rb") : NULL;
    unsigned char cabecera[4];
    // The order of the tests matters: the version is looked at only after all 4 header bytes have
    // been read.
    if (f == NULL || fread(cabecera, 1, sizeof cabecera, f) != sizeof cabecera || u16(cabecera) != 0) {
        if (f != NULL) lc_fclose(f);
        if (nombre != NULL) cad_libera(nombre);
        return -1;
    }
    cad_libera(nombre);
    irafFich = f;
    return u16(cabecera + 2);
}

BOOL inrearfo_lee(uint16_t *nGrupo, uint16_t *nRefuerzo, uint16_t *nBarra, double *x1, double *y1, double *x2,
                  double *y2, uint8_t *pataIzq, uint8_t *pataDer, uint8_t *indDiam)
{
    ASERTO_TEXTO(irafFich && nGrupo && nRefuerzo && nBarra && x1 && y1 && x2 && y2 && pataIzq && pataDer && indDiam,
                 "irafFich && x1 && y1 && x2 && y2 && pataIzq && pataDer && indDiam");
    if (irafFich == NULL || !(nGrupo && nRefuerzo && nBarra && x1 && y1 && x2 && y2 && pataIzq && pataDer && indDiam))
        return FALSO;
    unsigned char r[INREARFO_BYTES_REGISTRO];
    // The whole record is in r before any output is written, so a partial one leaves the caller's
    // variables alone.
    if (fread(r, 1, sizeof r, irafFich) != sizeof r) return FALSO;
    *nGrupo = u16(r), *nRefuerzo = u16(r + 2), *nBarra = u16(r + 4);
    *x1 = dbl(r + 6), *y1 = dbl(r + 14), *x2 = dbl(r + 22), *y2 = dbl(r + 30);
    *pataIzq = r[38], *pataDer = r[39], *indDiam = r[40];
    return CIERTO;
}

void inrearfo_cierra(void)
{
    if (irafFich != NULL) lc_fclose(irafFich);
    irafFich = NULL;
}

/* ---------------------------------------------------------------- slab error index */

static char *nombre_indice(const char *obra) { return opath_fichero_res(obra, ERRLOSA_FICHERO); }

BOOL errlosa_existe(const char *obra)
{
    char *n = nombre_indice(obra);
    const BOOL e = n != NULL && idx_existe_fichero(n);
    if (n != NULL) cad_libera(n);
    return e;
}

BOOL errlosa_abierto(void) { return Fich != NULL; }

BOOL errlosa_abre(const char *obra)
{
    ASERTO_TEXTO(Fich == NULL, "Fich == NULL");
    if (Fich != NULL) return FALSO;
    char *n = nombre_indice(obra);
    idx_fichero_t *f = n != NULL ? idx_abre(n, IDX_FICH_LECTURA, FALSO) : NULL;
    // When the reading level fails only the file is closed, as there is no level to undo; the
    // version refusal below closes the level first and then the file.
    if (f == NULL || !idx_abre_nivel_lectura(f)) {
        if (f != NULL) idx_cierra_abierto(f);
        if (n != NULL) cad_libera(n);
        return FALSO;
    }
    char *clave = idx_clave_rellena(f, "VERSIO");
    // Stays 0 when the key is missing or holds fewer than 2 bytes, so those cases are refused by
    // the same test as a wrong version.
    uint16_t version = 0;
    if (idx_existe_clave(f, clave)) {
        idx_datos_t *d = idx_lee_datos(f, clave);
        if (d != NULL && d->ocupado >= 2) version = idx_lee_ushort(d);
        if (d != NULL) idx_libera_datos(d);
    }
    cad_libera(clave);
    if (version != 1) {
        aviso_interno("%s: versi\xA2n %u del \xA1ndice de errores de losas no v\xA0lida", FALSO, n, (unsigned)version);
        idx_cierra_nivel_lectura(f);
        idx_cierra_abierto(f);
        cad_libera(n);
        return FALSO;
    }
    cad_libera(n);
    Fich = f;
    return CIERTO;
}

void errlosa_cierra(void)
{
    ASERTO_TEXTO(Fich != NULL, "Fich != NULL");
    if (Fich == NULL) return;
    idx_cierra_nivel_lectura(Fich);
    idx_cierra_abierto(Fich);
    Fich = NULL;
}

erl_t *errlosa_lee(uint16_t idLosa)
{
    ASERTO_TEXTO(Fich != NULL, "Fich != NULL");
    if (Fich == NULL) return NULL;
    char texto[16];
    snprintf(texto, sizeof texto, "L%05hu", (unsigned short)idLosa);
    char *clave = idx_clave_rellena(Fich, texto);
    if (!idx_existe_clave(Fich, clave)) {
        cad_libera(clave);
        return NULL;
    }
    idx_datos_t *d = idx_lee_datos(Fich, clave);
    cad_libera(clave);
    if (d == NULL) return NULL;
    const uint16_t num = d->ocupado >= 2 ? idx_lee_ushort(d) : 0;
    // Bytes left from the reading position on. A count of 3 needs 3 x 12 = 36 of them; the product
    // is taken in 32 bits, where even 65535 x 12 = 786420 fits.
    const uint32_t resto = d->ocupado - (uint32_t)d->offset;
    if (num == 0 || (uint32_t)num * ERRLOSA_TAM_ERROR > resto) {
        // The literal is split after \xA4 because the letters that follow, a and d, are
        // hexadecimal digits and would be taken into the escape.
        aviso_interno("Errores de la losa %u da\xA4" "ados en el \xA1ndice de errores de losas", FALSO, (unsigned)idLosa);
        idx_libera_datos(d);
        return NULL;
    }
    erl_t *erl = (erl_t *)mem_calloc(1, sizeof(erl_t));
    erl->num = num;
    erl->errores = (uint8_t *)mem_malloc((size_t)num * ERRLOSA_TAM_ERROR);
    idx_lee_bytes(erl->errores, ERRLOSA_TAM_ERROR, num, d);
    idx_libera_datos(d);
    return erl;
}

void errlosa_libera(erl_t *erl)
{
    if (erl == NULL) return;
    if (erl->errores != NULL) mem_free(erl->errores);
    mem_free(erl);
}

/* ---------------------------------------------------------------- operation helpers */

int lee_evento_operacion(punto_t **punto, char *tecla)
{
    ASERTO_PUNTERO(punto);
    if (punto == NULL) return 0;
    *punto = NULL;
    if (c2_punto_tecleado(punto) == 1 && *punto != NULL) {
        const ent_pasada_t *p = ent_ultima_pasada();
        // tecla is optional; when there is no last pass the key is given as '1'.
        if (tecla != NULL) *tecla = p != NULL ? p->tecla : '1';
        return 8;
    }
    return menu_zona_pulsacion();
}

int tolerancia_pixels(int tamanyo_pantalla) { return tamanyo_pantalla == 2 ? 16 : 8; }
