// losals.cpp - the job slab files LS.<ext> of the slab calculation (see losals.h).
#include "losals.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <stdio_ext.h>
#include <sys/types.h>
#include <unistd.h>
#include <vector>

#include "convers.h"
#include "losarcom.h"
#include "velkspy.h"
#include "obrapath.h"
#include "veassert.h"
#include "velkdir.h"
#include "velkmath.h"
#include "velkio.h"
#include "velkstr.h"
#include "lsbytes.h"

using namespace lsbytes;

#define MODULO_FUENTE "losals (LOSALIB2)"

// Entry 0 must stay at 2 or more: lc_comprueba_version_ls takes a first word of 0 or 1 for the
// one-word form and would not read the other seven. Entry 0 itself is never compared, as 0 ends
// each list of entries there.
const uint16_t lc_version_ls_actual[8] = {2, 4, 1, 1, 1, 7, 2, 1};

/* ---------------------------------------------------------------- raw access */

void lc_fichero_danyado(const lc_fichero_ls_t *fichero, const char *detalle, uint32_t pos)
{
    aviso_interno("Fichero de losas %s defectuoso: %s (posicion %u)", FALSO,
                  fichero != NULL && fichero->ruta != NULL ? fichero->ruta : "?", detalle, (unsigned)pos);
}

// The end test uses the length held in the handle, not the stream, and is formed in 64 bits: pos
// 4294967290 with n 10 would wrap to 4 in 32 bits and pass.
BOOL lc_lee_en(const lc_fichero_ls_t *fichero, uint32_t pos, void *buffer, uint32_t n)
{
    if (fichero == NULL || fichero->f == NULL) return FALSO;
    if ((uint64_t)pos + n > fichero->longitud) {
        lc_fichero_danyado(fichero, "lectura tras el final", pos);
        return FALSO;
    }
    // Zero bytes succeed anywhere up to the end of the file, so an empty table or block is not an
    // error; a pos past the end has already failed above.
    if (n == 0) return CIERTO;
    // A stream already at pos after a read (the node records read in
    // order) is not sought again: a seek costs a system call a record.
    FILE *f = fichero->f;
    // Each condition guards a case where the seek cannot be left out. After a write on an update
    // stream C requires a repositioning before a read, and __freading is then false; a stream at
    // end of file or in error also goes through fseek, which clears the end-of-file mark.
    const BOOL alli = __freading(f) && !feof(f) && !ferror(f) && ftello(f) == (off_t)pos ? CIERTO : FALSO;
    if ((!alli && fseek(fichero->f, (long)pos, SEEK_SET) != 0) || fread(buffer, 1, n, fichero->f) != n) {
        lc_fichero_danyado(fichero, "lectura fallida", pos);
        return FALSO;
    }
    return CIERTO;
}

// n values of `ancho` bytes (4: floats, 8: doubles) at pos widened into doubles.
static BOOL lee_reales(const lc_fichero_ls_t *fichero, uint32_t pos, double *valores, uint32_t n, uint32_t ancho)
{
    // lc_lee_en takes a 32-bit count, so the product must fit one: 2^30 floats would make 2^32
    // bytes, which wraps to 0 and would pass as an empty read.
    if ((uint64_t)n * ancho > UINT32_MAX) return FALSO;
    uint8_t *b = (uint8_t *)mem_malloc((size_t)n * ancho + 1);
    const BOOL ok = lc_lee_en(fichero, pos, b, n * ancho);
    // valores is written only after the whole read has succeeded, so a failed read leaves the
    // caller's values as they were.
    if (ok)
        for (uint32_t i = 0; i < n; i++) valores[i] = ancho == 4 ? (double)f32(b + 4 * i) : f64(b + 8 * i);
    mem_free(b);
    return ok;
}

BOOL lc_lee_floats(const lc_fichero_ls_t *fichero, uint32_t pos, double *valores, uint32_t n)
{
    return lee_reales(fichero, pos, valores, n, 4);
}

BOOL lc_lee_doubles(const lc_fichero_ls_t *fichero, uint32_t pos, double *valores, uint32_t n)
{
    return lee_reales(fichero, pos, valores, n, 8);
}


/* ---------------------------------------------------------------- files */

// "LS.<extension>" into nombre.
static void nombre_ls(const char *extension, char nombre[8])
{
    ASERTO_TEXTO(extension != NULL && strlen(extension) <= 3, "strlen(extension) <= 3");
    // "LS." plus three letters and the terminator take 7 of the 8 bytes. The precision in the
    // format cuts a longer extension, so the name still fits if the run goes on after the
    // assertion.
    snprintf(nombre, 8, "LS.%.3s", extension != NULL ? extension : "");
}

char *lc_nombre_fichero_ls(const char *obra, const char *extension)
{
    char nombre[8];
    nombre_ls(extension, nombre);
    return opath_fichero_tmp(obra, nombre);
}

// Asked without making the temporary folder.
BOOL lc_existe_fichero_ls(const char *obra, const char *extension)
{
    char nombre[8];
    nombre_ls(extension, nombre);
    return opath_existe_fichero_tmp(obra, nombre);
}

lc_fichero_ls_t *lc_abre_fichero_ls(const char *obra, const char *extension, const char *modo)
{
    // The existence test comes first so that a missing file gives NULL without a report, and so
    // that a creating mode such as "wb" never makes a new file here.
    if (!lc_existe_fichero_ls(obra, extension)) return NULL;
    char *ruta = lc_nombre_fichero_ls(obra, extension);
    FILE *f = lc_fopen_sin_control(ruta, modo);
    long largo = -1;
    // The length is measured once, here, and later reads are checked against it. The stream is
    // left at the end, so the first read at another position seeks. A failed seek leaves largo at
    // -1 and the file is refused below.
    if (f != NULL && fseek(f, 0, SEEK_END) == 0) largo = ftell(f);
    if (f == NULL || largo < 0 || largo > (long)INT32_MAX) {
        aviso_interno("No se puede abrir el fichero de losas %s", FALSO, ruta);
        if (f != NULL) fclose(f);
        cad_libera(ruta);
        return NULL;
    }
    lc_fichero_ls_t *r = (lc_fichero_ls_t *)mem_calloc(1, sizeof *r);
    // The handle takes over both the stream and the path; lc_cierra_fichero_ls releases them, so
    // neither is freed here.
    r->f = f, r->ruta = ruta, r->longitud = (uint32_t)largo;
    return r;
}

void lc_cierra_fichero_ls(lc_fichero_ls_t *fichero)
{
    if (fichero == NULL) return;
    if (fichero->f != NULL) fclose(fichero->f);
    cad_libera(fichero->ruta);
    mem_free(fichero);
}

/* ---------------------------------------------------------------- version record */

BOOL lc_comprueba_version_ls(const char *obra, int tipo)
{
    // Row tipo lists the entries that must equal the current ones, ended by 0. Kind 3, for
    // example, is {1, 5}: the record passes when its entry 1 is 4 and its entry 5 is 7, whatever
    // the others hold.
    static const uint8_t entradas[11][8] = {
        {1, 2, 3, 4, 5, 6, 7, 0}, {1, 2, 3, 4, 0}, {1, 0}, {1, 5, 0}, {2, 0}, {3, 0},
        {4, 0},                   {5, 0},          {6, 0}, {7, 0},    {1, 4, 5, 6, 7, 0}};
    if (tipo < 0 || tipo > 10) {
        ERROR_INTERNO();
        return FALSO;
    }
    if (!lc_existe_fichero_ls(obra, "ver")) return FALSO;
    char *ruta = lc_nombre_fichero_ls(obra, "ver");
    FILE *f = lc_fopen_sin_control(ruta, "rb");
    cad_libera(ruta);
    if (f == NULL) return FALSO;
    uint8_t b[16];
    uint16_t v[8];
    // Only the first word is read at this point, because the old form of the file has no more than
    // these two bytes and a 16-byte read would fail on it.
    BOOL ok = fread(b, 1, 2, f) == 2;
    if (ok) {
        v[0] = u16(b);
        if (v[0] == 0 || v[0] == 1) {
            // The single word of the old form stands for every entry. A 1 therefore passes kind 4,
            // which compares only entry 2 (current value 1), but fails kind 0, where entry 1 is
            // now 4. A 0 passes no kind.
            for (int i = 1; i < 8; i++) v[i] = v[0];
        } else {
            ok = fread(b + 2, 1, 14, f) == 14;
            for (int i = 1; ok && i < 8; i++) v[i] = u16(b + 2 * i);
        }
    }
    fclose(f);
    if (!ok) return FALSO;
    for (const uint8_t *e = entradas[tipo]; *e != 0; e++)
        if (v[*e] != lc_version_ls_actual[*e]) return FALSO;
    return CIERTO;
}

// The record is written whole under LS.ve$ and renamed into place, so
// that a short write leaves no LS.ver rather than a short one.
BOOL lc_graba_version_ls(const char *obra)
{
    uint8_t b[16];
    // The low byte goes first, written by hand, so the file matches what u16 reads back whatever
    // the byte order of the machine.
    for (int i = 0; i < 8; i++) b[2 * i] = (uint8_t)(lc_version_ls_actual[i] & 0xFF), b[2 * i + 1] = (uint8_t)(lc_version_ls_actual[i] >> 8);
    char *temporal = opath_fichero_tmp(obra, "LS.ve$");
    char *ruta = lc_nombre_fichero_ls(obra, "ver");
    FILE *f = temporal != NULL ? lc_fopen_sin_control(temporal, "wb") : NULL;
    BOOL bien = f != NULL;
    if (f != NULL) {
        // The data is forced to disk before the rename; otherwise a power cut could leave the
        // final name on a file whose contents never arrived. fclose is checked as well, since it
        // too can report a failed write.
        if (fwrite(b, 1, sizeof b, f) != sizeof b || fflush(f) != 0 || fsync(fileno(f)) != 0) bien = FALSO;
        if (fclose(f) != 0) bien = FALSO;
    }
    if (bien && vdir_rename(temporal, ruta) != 0) bien = FALSO;
    if (!bien) {
        // A failed attempt removes its own temporary file, so no partial LS.ve$ stays in the
        // folder.
        if (temporal != NULL && vdir_existe_fichero(temporal)) vdir_remove(temporal);
        aviso_interno("No se puede grabar el fichero de versiones de losas %s", FALSO, ruta != NULL ? ruta : "?");
    }
    cad_libera(temporal);
    cad_libera(ruta);
    return bien;
}

BOOL lc_borra_version_ls(const char *obra)
{
    if (!lc_existe_fichero_ls(obra, "ver")) return CIERTO;
    char *ruta = lc_nombre_fichero_ls(obra, "ver");
    const BOOL bien = vdir_remove(ruta) == 0 ? CIERTO : FALSO;
    if (!bien) aviso_interno("No se puede borrar el fichero de versiones de losas %s", FALSO, ruta);
    cad_libera(ruta);
    return bien;
}

/* ---------------------------------------------------------------- per-node result records */

static BOOL nudo_rechazado(const lc_fichero_ls_t *f, uint32_t malla, uint32_t nlosa, uint32_t nnudo, const char *que)
{
    aviso_interno("Fichero de losas %s: el nudo %u de la losa %u de la malla %u %s", FALSO,
                  f != NULL && f->ruta != NULL ? f->ruta : "?", (unsigned)nnudo, (unsigned)nlosa, (unsigned)malla,
                  que);
    // Returning FALSO from here lets each caller report and refuse in a single return statement.
    return FALSO;
}

// Byte offset of the record of ancho bytes of a node; FALSO, reported,
// for a group, mesh, slab or node outside the header or a record past the
// file's end.
static BOOL posicion_nudo(const lc_fichero_ls_t *f, const lc_datos_losas_t *d, uint16_t grupo, uint16_t malla,
                          uint16_t nlosa, uint32_t nnudo, uint32_t ancho, uint32_t *pos, BOOL escribe = FALSO)
{
    if (f == NULL || f->f == NULL || d == NULL || d->numMallasGrupo == NULL) return FALSO;
    // malla counts within the group. The table has one entry more than there are groups, so grupo
    // + 1 is valid for the last group, and it never decreases, so the unsigned difference cannot
    // wrap.
    if (grupo >= d->numDeGrupos || malla >= (uint32_t)d->numMallasGrupo[grupo + 1] - d->numMallasGrupo[grupo])
        return nudo_rechazado(f, malla, nlosa, nnudo, "no es de una malla del modelo");
    const uint32_t m = (uint32_t)d->numMallasGrupo[grupo] + malla;
    // Each mesh takes its slabs plus one entry in numNudosContMalla, hence the added m. With
    // meshes of 2 and 3 slabs numLosasMalla is {0, 2, 5}: mesh 0 starts at entry 0 and mesh 1 at 2
    // + 1 = 3, which is also the end mark of mesh 0.
    const uint32_t b = (uint32_t)d->numLosasMalla[m] + m;
    const uint32_t losas = (uint32_t)d->numLosasMalla[m + 1] - d->numLosasMalla[m];
    // Only the leading calculated slabs have records in these files, so C, not the slab count of
    // the mesh, bounds both nlosa and nnudo below.
    const int C = lc_num_losas_de_calculo(d->numLosasMalla[m], losas, d->seCalculaLosa);
    if (C <= 0) return nudo_rechazado(f, m, nlosa, nnudo, "esta en una malla sin losas de calculo");
    const uint32_t *n = d->numNudosContMalla;
    // A slab other than 0 limits nnudo to its own nodes. With slab 0 the limit is the end of the
    // last calculated slab, so a caller can walk all the calculated nodes of the mesh with one
    // counter.
    if (nlosa != 0) {
        if (nlosa >= (uint32_t)C) return nudo_rechazado(f, m, nlosa, nnudo, "no es de una losa de calculo");
        if (nnudo >= n[b + nlosa + 2] - n[b + nlosa + 1]) return nudo_rechazado(f, m, nlosa, nnudo, "no es de la losa");
    } else if (nnudo >= n[b + C + 1] - n[b + 1]) {
        return nudo_rechazado(f, m, nlosa, nnudo, "no es de las losas de calculo");
    }
    // Example: first record 100, first node of slab 0 at 40, first node of nlosa at 55 and nnudo 3
    // give record 100 + 15 + 3 = 118, at byte 2832 with 24-byte records or 1888 with 16-byte ones.
    // The sum and the product are formed in 64 bits so that the limit test below sees the true
    // position.
    const uint64_t registro = (uint64_t)d->primerRegistroMalla[m] + (n[b + nlosa + 1] - n[b + 1]) + nnudo;
    const uint64_t p = registro * ancho;
    // a record written may lie past the end (the post-processing step leaves
    // LS.cua empty for the reinforcement step to fill); one read may not
    if ((!escribe && p + ancho > f->longitud) || p + ancho > INT32_MAX)
        return nudo_rechazado(f, m, nlosa, nnudo, "queda tras el final del fichero");
    *pos = (uint32_t)p;
    return CIERTO;
}

uint64_t lc_bloque_nudo_ls(const lc_datos_losas_t *d, uint16_t grupo, uint16_t malla, uint16_t planta, uint32_t r)
{
    // Here malla is the absolute mesh, unlike in the node readers, and the tables are indexed
    // without a check, so the caller must pass indices that the header holds. With first block
    // 500, 3 floors, r 10 and planta 2 the result is 500 + 30 + 2 = 532.
    const uint64_t plantas = (uint64_t)d->numPlantasGrupo[grupo + 1] - d->numPlantasGrupo[grupo];
    return (uint64_t)d->primerRegistroPlantasMalla[malla] + plantas * r + planta;
}

BOOL lc_lee_envolventes_nudo(const lc_fichero_ls_t *env, const lc_datos_losas_t *datos, uint16_t grupo,
                             uint16_t malla, uint16_t nlosa, uint32_t nnudo, double valores[6])
{
    uint32_t pos = 0;
    if (!posicion_nudo(env, datos, grupo, malla, nlosa, nnudo, 24, &pos)) return FALSO;
    return lc_lee_floats(env, pos, valores, 6);
}

BOOL lc_lee_cuantias_nudo(const lc_fichero_ls_t *cua, const lc_datos_losas_t *datos, uint16_t grupo,
                          uint16_t malla, uint16_t nlosa, uint32_t nnudo, double valores[4])
{
    uint32_t pos = 0;
    if (!posicion_nudo(cua, datos, grupo, malla, nlosa, nnudo, 16, &pos)) return FALSO;
    return lc_lee_floats(cua, pos, valores, 4);
}

BOOL lc_graba_cuantias_nudo(const lc_fichero_ls_t *cua, const lc_datos_losas_t *datos, uint16_t grupo,
                            uint16_t malla, uint16_t nlosa, uint32_t nnudo, const double valores[4])
{
    uint32_t pos = 0;
    // CIERTO lifts only the test against the present file length; the mesh, slab and node checks
    // and the INT32_MAX limit still apply.
    if (!posicion_nudo(cua, datos, grupo, malla, nlosa, nnudo, 16, &pos, CIERTO)) return FALSO;
    // The seek is made even if the stream is already at pos, because C requires a repositioning
    // when an update stream passes from reading to writing.
    if (fseek(cua->f, (long)pos, SEEK_SET) != 0) return nudo_rechazado(cua, malla, nlosa, nnudo, "no se puede situar");
    // A refused or failed write returns before the length is touched, so the handle never claims a
    // record that was not written.
    if (!lc_fwrite_floats(4, valores, cua->f)) return FALSO;
    // the file grows by the records written past its end (the bytes between
    // read as zeros); the handle's length follows, so that they read back
    if (pos + 16u > cua->longitud) const_cast<lc_fichero_ls_t *>(cua)->longitud = pos + 16u;
    return CIERTO;
}

BOOL lc_lee_bloque_ls(const lc_fichero_ls_t *f, const lc_datos_losas_t *d, uint16_t grupo, uint16_t malla,
                      uint32_t ancho, lc_bloque_ls_t *b)
{
    *b = lc_bloque_ls_t{};
    // The width decides how positions are scaled for the whole life of the block, so only the two
    // record sizes in use are let through.
    if (f == NULL || f->f == NULL || d == NULL || d->numMallasGrupo == NULL || (ancho != 24 && ancho != 16))
        return FALSO;
    if (grupo >= d->numDeGrupos || malla >= (uint32_t)d->numMallasGrupo[grupo + 1] - d->numMallasGrupo[grupo])
        return nudo_rechazado(f, malla, 0, 0, "no es de una malla del modelo");
    const uint32_t m = (uint32_t)d->numMallasGrupo[grupo] + malla;
    // the mesh's records, as far as the file holds them
    uint64_t desde = (uint64_t)d->primerRegistroMalla[m] * ancho, hasta = (uint64_t)d->primerRegistroMalla[m + 1] * ancho;
    // The range is cut to what the file holds. With length 1000 and records 40 to 59 of 24 bytes,
    // it runs from 960 to 1000 and not to 1440: one whole record and part of the next. For an
    // empty LS.cua both ends become 0, and the block is valid with no bytes.
    hasta = std::min<uint64_t>(hasta, std::min<uint64_t>(f->longitud, INT32_MAX));
    if (desde > hasta) desde = hasta;
    // The block keeps the caller's handle for later reads, so the file must stay open for as long
    // as the block is in use.
    b->fichero = f, b->grupo = grupo, b->malla = malla, b->ancho = ancho;
    b->primero = (uint32_t)desde, b->bytes = (uint32_t)(hasta - desde);
    // The extra byte keeps the request above zero for an empty range; lee_del_bloque takes null
    // datos to mean a block that was not read.
    b->datos = (uint8_t *)mem_malloc((size_t)b->bytes + 1);
    if (!lc_lee_en(f, b->primero, b->datos, b->bytes)) {
        lc_libera_bloque_ls(b);
        return FALSO;
    }
    return CIERTO;
}

void lc_libera_bloque_ls(lc_bloque_ls_t *b)
{
    if (b == NULL) return;
    mem_free(b->datos);
    *b = lc_bloque_ls_t{};
}

// n floats of the record of a node, from the block or, past it, the file.
static BOOL lee_del_bloque(const lc_bloque_ls_t *b, const lc_datos_losas_t *d, uint16_t nlosa, uint32_t nnudo,
                           double *valores, uint32_t n)
{
    if (b == NULL || b->datos == NULL) return FALSO;
    uint32_t pos = 0;
    // The node is checked on every read against the handle's current length, so a record written
    // since the block was loaded is accepted and then fetched from the file.
    if (!posicion_nudo(b->fichero, d, b->grupo, b->malla, nlosa, nnudo, b->ancho, &pos)) return FALSO;
    // A record that lies only partly in the block, as when the file ended in the middle of it, is
    // read whole from the file.
    if (pos < b->primero || (uint64_t)pos + 4 * n > (uint64_t)b->primero + b->bytes)
        return lc_lee_floats(b->fichero, pos, valores, n);
    const uint8_t *r = b->datos + (pos - b->primero);
    for (uint32_t i = 0; i < n; i++) valores[i] = (double)f32(r + 4 * i);
    return CIERTO;
}

BOOL lc_lee_envolventes_bloque(const lc_bloque_ls_t *env, const lc_datos_losas_t *datos, uint16_t nlosa,
                               uint32_t nnudo, double valores[6])
{
    // The record width comes from the block and the number of values from here, so env must have
    // been loaded with ancho 24; the reinforcement reader below needs 16 in the same way.
    return lee_del_bloque(env, datos, nlosa, nnudo, valores, 6);
}

BOOL lc_lee_cuantias_bloque(const lc_bloque_ls_t *cua, const lc_datos_losas_t *datos, uint16_t nlosa, uint32_t nnudo,
                            double valores[4])
{
    return lee_del_bloque(cua, datos, nlosa, nnudo, valores, 4);
}

/* ---------------------------------------------------------------- job slab header */

int lc_num_losas_de_calculo(uint32_t primera, uint32_t num, const char *flags)
{
    // The flags must be a run of 'S' followed only by 'N': "SSN" gives 2, while "SNS" and "NN"
    // give -1. Callers rely on this order to treat the calculated slabs as indices 0 to C - 1.
    uint32_t i = 0;
    while (i < num && flags[primera + i] == 'S') i++;
    if (i == 0) return -1;
    for (uint32_t j = i; j < num; j++)
        if (flags[primera + j] != 'N') return -1;
    return (int)i;
}

// n cumulative 16-bit or 32-bit values (T), non-decreasing.
template <typename T> static T *lee_tabla(cursor_t *c, uint32_t n, const char *que)
{
    // The size is tested before the allocation because n comes from counts in the file, and a
    // damaged count could ask for a huge table.
    if (!cur_cabe(c, n, sizeof(T), que)) return NULL;
    T *t = (T *)mem_calloc(n + 1, sizeof *t);
    for (uint32_t i = 0; i < n; i++) t[i] = (T)(sizeof(T) == 2 ? cur_u16(c) : cur_u32(c));
    // Elsewhere neighbouring entries are subtracted as unsigned numbers to get counts. A table
    // such as {0, 3, 2} would turn 2 - 3 into about four thousand million, so it is refused here.
    for (uint32_t i = 1; c->ok && i < n; i++)
        if (t[i] < t[i - 1]) cur_danyado(c, que);
    return t;
}
static uint16_t *lee_tabla16(cursor_t *c, uint32_t n, const char *que) { return lee_tabla<uint16_t>(c, n, que); }
static uint32_t *lee_tabla32(cursor_t *c, uint32_t n, const char *que) { return lee_tabla<uint32_t>(c, n, que); }

void lc_libera_datos_losas(lc_datos_losas_t *d)
{
    if (d == NULL) return;
    mem_free(d->indiceH), mem_free(d->coefH), mem_free(d->numPlantasGrupo), mem_free(d->numMallasGrupo);
    mem_free(d->primerRegistroPlantasMalla), mem_free(d->primerRegistroMalla), mem_free(d->numLosasMalla);
    mem_free(d->numNudosContMalla), mem_free(d->seCalculaLosa);
    mem_free(d->nudosPorPlantaGrupo), mem_free(d->nudosAnyadidosMalla), mem_free(d->numSueltasMalla);
    // Clearing the record leaves no pointer to freed memory and lets the same record be read into
    // again.
    memset(d, 0, sizeof *d);
}

// The header up to the calculated-slab flags, the cursor left after them;
// with norma (1..7) a header of another code is refused once its code is
// read, before any table after it.
static BOOL lee_datos(const lc_fichero_ls_t *ali, const lc_fichero_ls_t *idx, lc_datos_losas_t *d, int32_t norma,
                      cursor_t *fin)
{
    // The record is cleared before anything can fail, so every exit may release it. Tables already
    // held by d are not freed here, so a record in use must be released before it is read again.
    memset(d, 0, sizeof *d);
    uint8_t b[4];
    if (!lc_lee_en(idx, 0, b, 4)) return FALSO;
    cursor_t c = {ali, u32(b), CIERTO};
    d->numHipotesisFrontEstaticas = cur_u16(&c), d->numModos = cur_u16(&c);
    d->numHipotesisRealEstaticas = cur_u16(&c), d->numDireccionesDinamicas = cur_u16(&c);
    d->numHipotesisDinamDireccion = cur_u16(&c);
    d->dato2 = cur_u16(&c), d->norma = cur_u16(&c);
    // A norma of 0 accepts any code. No table has been allocated yet, so clearing the record is
    // enough on refusal.
    if (c.ok && norma != 0 && d->norma != norma) {
        aviso_interno("La cabecera de las losas de la obra (%s) se calcul\xA2 con la norma %d y la obra usa la norma %d",
                      FALSO, ali->ruta != NULL ? ali->ruta : "?", (int)d->norma, (int)norma);
        memset(d, 0, sizeof *d);
        return FALSO;
    }
    d->conSismo = cur_u16(&c);
    const uint32_t D = (uint32_t)d->numDireccionesDinamicas * d->numHipotesisDinamDireccion;
    // Modes and dynamic hypotheses must be present together, and so must directions and hypotheses
    // per direction. 3 modes with 2 x 1 pass; 0 modes with 2 x 1 fail, and so do 2 directions with
    // 0 hypotheses each.
    if (c.ok && (d->numHipotesisFrontEstaticas == 0 || (d->numModos > 0) != (D > 0) ||
                 (d->numDireccionesDinamicas > 0) != (d->numHipotesisDinamDireccion > 0)))
        cur_danyado(&c, "cuentas de hipotesis");
    const uint32_t S = d->numHipotesisRealEstaticas;
    // Ten bytes an entry cover both arrays, a 2-byte index and an 8-byte coefficient. All the
    // indices are stored before the first coefficient, hence two loops and not one.
    if (cur_cabe(&c, S, 10, "hipotesis reales")) {
        d->indiceH = (uint16_t *)mem_calloc(S + 1, sizeof *d->indiceH);
        d->coefH = (double *)mem_calloc(S + 1, sizeof *d->coefH);
        for (uint32_t i = 0; i < S; i++) d->indiceH[i] = cur_u16(&c);
        for (uint32_t i = 0; i < S; i++) d->coefH[i] = cur_f64(&c);
        for (uint32_t i = 0; c.ok && i < S; i++)
            if (d->indiceH[i] >= d->numHipotesisFrontEstaticas) cur_danyado(&c, "indice de hipotesis");
    }
    for (int i = 0; i < 5; i++) d->numTipos[i] = cur_u16(&c);
    d->tamRegistroNudo = cur_u16(&c);
    d->numDeGrupos = cur_u16(&c);
    const uint32_t G = d->numDeGrupos;
    if (c.ok && G == 0) cur_danyado(&c, "sin grupos");
    if (c.ok) d->numPlantasGrupo = lee_tabla16(&c, G + 1, "plantas de los grupos");
    if (c.ok) d->numMallasGrupo = lee_tabla16(&c, G + 1, "mallas de los grupos");
    // The last entry of a cumulative table is the total, and it sizes the tables that follow: G
    // gives M, and M gives L. The order of reading therefore cannot change, and c.ok is tested
    // before each total is taken.
    const uint32_t M = c.ok ? d->numMallasGrupo[G] : 0;
    // A nonzero start would leave meshes that belong to no group and shift every absolute index;
    // the slab table gets the same test below.
    if (c.ok && d->numMallasGrupo[0] != 0) cur_danyado(&c, "mallas de los grupos");
    if (c.ok) d->primerRegistroPlantasMalla = lee_tabla32(&c, M + 1, "registros de las mallas");
    if (c.ok) d->primerRegistroMalla = lee_tabla32(&c, M + 1, "registros de las mallas");
    if (c.ok) d->numLosasMalla = lee_tabla16(&c, M + 1, "losas de las mallas");
    if (c.ok && d->numLosasMalla[0] != 0) cur_danyado(&c, "losas de las mallas");
    const uint32_t L = c.ok ? d->numLosasMalla[M] : 0;
    if (c.ok) d->numNudosContMalla = lee_tabla32(&c, M + L + 1, "nudos de las mallas");
    if (cur_cabe(&c, L, 1, "losas calculadas")) {
        d->seCalculaLosa = (char *)mem_calloc(L + 1, 1);
        cur_bytes(&c, d->seCalculaLosa, L);
    }
    // A mesh with no slabs, or with none calculated, makes the whole header invalid, so users of a
    // header that was read can count on at least one calculated slab in every mesh.
    for (uint32_t m = 0; c.ok && m < M; m++) {
        const uint32_t n = (uint32_t)d->numLosasMalla[m + 1] - d->numLosasMalla[m];
        if (n == 0 || lc_num_losas_de_calculo(d->numLosasMalla[m], n, d->seCalculaLosa) < 0)
            cur_danyado(&c, "losas calculadas de una malla");
    }
    if (!c.ok) {
        lc_libera_datos_losas(d);
        return FALSO;
    }
    // Both totals come from 16-bit tables, so the casts lose nothing. They are stored only once
    // every check has passed.
    d->numMallas = (uint16_t)M, d->numLosas = (uint16_t)L;
    *fin = c;
    return CIERTO;
}

BOOL lc_lee_datos_losas(const lc_fichero_ls_t *ali, const lc_fichero_ls_t *idx, lc_datos_losas_t *d)
{
    cursor_t c;
    // With norma 0 any design code is accepted. The cursor is dropped, so the pointers of the tail
    // stay null from the initial clearing.
    return lee_datos(ali, idx, d, 0, &c);
}

BOOL lc_lee_cabecera_losas(const lc_fichero_ls_t *ali, const lc_fichero_ls_t *idx, lc_datos_losa_rect_t **datos_losa_rect,
                           lc_datos_losas_t *d, int32_t norma)
{
    // The output is cleared first, so the caller holds a null pointer, not an old one, on each
    // failing return.
    if (datos_losa_rect != NULL) *datos_losa_rect = NULL;
    cursor_t c;
    if (!lee_datos(ali, idx, d, norma, &c)) return FALSO;
    const uint32_t G = d->numDeGrupos, M = d->numMallas, L = d->numLosas;
    if (cur_cabe(&c, G, 4, "nudos por planta de los grupos")) {
        d->nudosPorPlantaGrupo = (uint32_t *)mem_calloc(G + 1, sizeof(uint32_t));
        for (uint32_t i = 0; i < G; i++) d->nudosPorPlantaGrupo[i] = cur_u32(&c);
    }
    if (cur_cabe(&c, M, 4, "nudos anyadidos de las mallas")) {
        d->nudosAnyadidosMalla = (uint32_t *)mem_calloc(M + 1, sizeof(uint32_t));
        for (uint32_t i = 0; i < M; i++) d->nudosAnyadidosMalla[i] = cur_u32(&c);
    }
    d->numNudosGenerales = cur_u32(&c);
    if (c.ok) d->numSueltasMalla = lee_tabla16(&c, M + 1, "barras sueltas de las mallas");
    // The position is kept even when the table is not asked for, so the marks can be found later
    // without parsing the header again.
    d->posLosasRect = c.pos;
    if (c.ok && datos_losa_rect != NULL && cur_cabe(&c, L, 10, "losas rectangulares")) {
        lc_datos_losa_rect_t *r = (lc_datos_losa_rect_t *)mem_calloc(L + 1, sizeof *r);
        // The marks are read field by field because the 10 stored bytes have no padding, while the
        // structure in memory normally has some between the two fields.
        for (uint32_t i = 0; i < L; i++) r[i].losa_rectangular = cur_u16(&c), r[i].luz_menor = cur_f64(&c);
        if (c.ok) *datos_losa_rect = r;
        else mem_free(r);
    }
    if (!c.ok) {
        lc_libera_cabecera_losas(d);
        return FALSO;
    }
    return CIERTO;
}

void lc_libera_cabecera_losas(lc_datos_losas_t *d) { lc_libera_datos_losas(d); }

uint32_t lc_numHipRealDinamicas(const lc_datos_losas_t *d)
{
    // Without the cast both 16-bit counts would be promoted to int, and a product such as 50000 x
    // 50000 would overflow it.
    return (uint32_t)d->numDireccionesDinamicas * d->numHipotesisDinamDireccion;
}

/* ---------------------------------------------------------------- mesh geometry */

BOOL lc_decodifica_geometria(const uint8_t bloque[LC_TAM_GEOMETRIA], lc_geometria_t *g)
{
    // The stored block is kept whole because only part of it is decoded: byte 1 and bytes 34 to
    // 143 are available nowhere else.
    memcpy(g->bloque, bloque, LC_TAM_GEOMETRIA);
    g->Reti_o_Losa = (char)bloque[0];
    g->BaseX = f64(bloque + 2), g->BaseY = f64(bloque + 10);
    g->deltaX = f64(bloque + 18), g->deltaY = f64(bloque + 26);
    g->OrgX = f64(bloque + 144), g->OrgY = f64(bloque + 152);
    g->cos_alfa = f64(bloque + 160), g->cos_beta = f64(bloque + 168);
    g->sen_alfa = f64(bloque + 176), g->sen_beta = f64(bloque + 184);
    g->Det = f64(bloque + 192);
    const double v[] = {g->BaseX, g->BaseY, g->deltaX, g->deltaY, g->OrgX, g->OrgY,
                        g->cos_alfa, g->cos_beta, g->sen_alfa, g->sen_beta, g->Det};
    // NaN or infinity in any field makes the block unusable. The spacings and Det are then tested
    // because lc_global_a_malla divides by them. The fields are already filled when FALSO is
    // returned, so the result must be checked before g is used.
    for (double x : v)
        if (!std::isfinite(x)) return FALSO;
    return (g->Reti_o_Losa == 'R' || g->Reti_o_Losa == 'L') && g->deltaX > 0 && g->deltaY > 0 &&
           fabs(g->Det) > 1e-9;
}

void lc_global_a_malla(double *x, double *y, const lc_geometria_t *g)
{
    // Both differences are taken before *x and *y are overwritten, since each result needs both
    // inputs.
    const double dx = *x - g->BaseX, dy = *y - g->BaseY;
    // This inverts the 2 x 2 system of lc_malla_a_global, whose axes need not be perpendicular.
    // With base (1, 2), spacings 0.5, axes along x and y, Det 1 and origin 0, the point (3, 3)
    // gives u = 2 / 0.5 = 4 and v = 1 / 0.5 = 2.
    const double u = (dx * g->sen_beta - dy * g->cos_beta) / g->Det / g->deltaX;
    const double v = (dy * g->cos_alfa - dx * g->sen_alfa) / g->Det / g->deltaY;
    *x = prec_redondea_1e6(u - g->OrgX);
    *y = prec_redondea_1e6(v - g->OrgY);
}

void lc_malla_a_global(double *x, double *y, const lc_geometria_t *g)
{
    // The origin is in grid units and so is added before scaling. Only the offset from the base is
    // rounded, which keeps the base coordinates exactly as stored.
    const double u = (*x + g->OrgX) * g->deltaX, v = (*y + g->OrgY) * g->deltaY;
    *x = prec_redondea_1e8(u * g->cos_alfa + v * g->cos_beta) + g->BaseX;
    *y = prec_redondea_1e8(u * g->sen_alfa + v * g->sen_beta) + g->BaseY;
}

/* ---------------------------------------------------------------- alignments */

BOOL lc_salta_alineacion(const lc_fichero_ls_t *ali, uint32_t pos, uint16_t *numElems, uint16_t *numCoords,
                         uint32_t *fin)
{
    cursor_t c = {ali, pos, CIERTO};
    const uint16_t ne = cur_u16(&c);
    // The second count lies after the elements, so they must be stepped over before it can be
    // read. An alignment of 3 elements and 2 coordinates takes 2 + 24 + 2 + 16 = 44 bytes.
    if (cur_cabe(&c, ne, LC_TAM_ELEMENTO, "elementos de una alineacion")) c.pos += (uint32_t)ne * LC_TAM_ELEMENTO;
    const uint16_t nc = cur_u16(&c);
    if (cur_cabe(&c, nc, 8, "coordenadas de una alineacion")) c.pos += (uint32_t)nc * 8;
    if (!c.ok) return FALSO;
    // The outputs are set only when both counts fit the file; on FALSO the caller's variables keep
    // their old values.
    if (numElems != NULL) *numElems = ne;
    if (numCoords != NULL) *numCoords = nc;
    if (fin != NULL) *fin = c.pos;
    return CIERTO;
}

void lc_libera_alineacion(lc_alineacion_t *a)
{
    if (a == NULL) return;
    mem_free(a->pElemAlin), mem_free(a->coord);
    memset(a, 0, sizeof *a);
}

BOOL lc_lee_alineacion(const lc_fichero_ls_t *ali, uint32_t pos, lc_alineacion_t *a, uint32_t *fin)
{
    memset(a, 0, sizeof *a);
    cursor_t c = {ali, pos, CIERTO};
    a->numElems = cur_u16(&c);
    if (a->numElems > 0 && cur_cabe(&c, a->numElems, LC_TAM_ELEMENTO, "elementos de una alineacion")) {
        // The elements are fetched in one read and then decoded from memory, which avoids separate
        // small reads for the four fields of each one.
        uint8_t *b = (uint8_t *)mem_malloc((size_t)a->numElems * LC_TAM_ELEMENTO);
        cur_bytes(&c, b, (uint32_t)a->numElems * LC_TAM_ELEMENTO);
        a->pElemAlin = (lc_elemento_t *)mem_calloc(a->numElems, sizeof *a->pElemAlin);
        for (uint16_t i = 0; i < a->numElems; i++) {
            const uint8_t *e = b + (size_t)i * LC_TAM_ELEMENTO;
            a->pElemAlin[i].indNudo = (int32_t)u32(e);
            a->pElemAlin[i].IniContFin = e[4], a->pElemAlin[i].Coord_o_Ptr = e[5];
            a->pElemAlin[i].CoordLoc = u16(e + 6);
        }
        mem_free(b);
    }
    a->numCoords = cur_u16(&c);
    if (a->numCoords > 0 && cur_cabe(&c, a->numCoords, 8, "coordenadas de una alineacion")) {
        a->coord = (double *)mem_calloc(a->numCoords, sizeof *a->coord);
        for (uint16_t i = 0; i < a->numCoords; i++) a->coord[i] = cur_f64(&c);
    }
    // The check waits until numCoords is known, as the coordinates come after the elements. A
    // CoordLoc of 1027 means index 1027 % 512 = 3 and needs at least 4 coordinates; an element
    // with a direct grid index has nothing to look up.
    for (uint16_t i = 0; c.ok && i < a->numElems; i++)
        if (a->pElemAlin[i].Coord_o_Ptr != LC_COP_COORD && (a->pElemAlin[i].CoordLoc % 512) >= a->numCoords)
            cur_danyado(&c, "coordenada de un elemento");
    if (!c.ok) {
        lc_libera_alineacion(a);
        return FALSO;
    }
    if (fin != NULL) *fin = c.pos;
    return CIERTO;
}

double lc_coordenada_elemento(const lc_alineacion_t *a, uint16_t i)
{
    ASERTO(a != NULL && i < a->numElems);
    // The condition is tested again so that a run that goes on after the assertion gets 0.0 and
    // does not read outside the array.
    if (a == NULL || i >= a->numElems) return 0.0;
    const lc_elemento_t *e = &a->pElemAlin[i];
    // The grid index is itself the position in grid units, so a 7 gives 7.0 with no lookup.
    if (e->Coord_o_Ptr == LC_COP_COORD) return (double)e->CoordLoc;
    const uint16_t k = (uint16_t)(e->CoordLoc % 512);
    ASERTO_TEXTO(k < a->numCoords, "cl % 512 < palin->numCoords");
    return k < a->numCoords ? a->coord[k] : 0.0;
}

void lc_corta_segmentos(segmento_t *a, segmento_t *b) { mt_corta_segmentos_sin_extremos(a, b); }

void lc_punto_elem_alin_de(char HoV, const lc_alineacion_t *a, uint16_t nAlin, uint16_t i, double *x,
                                  double *y)
{
    // Alignments are numbered from 0 but lie on grid lines from 1, hence nAlin + 1. For nAlin 4
    // and position 2.5, 'H' gives (2.5, 5) and 'V' gives (5, 2.5).
    const double s = lc_coordenada_elemento(a, i);
    if (HoV == 'H') {
        *x = s, *y = nAlin + 1.0;
    } else {
        // Any letter other than 'H' is handled as 'V' if the run continues after the assertion, so
        // x and y are set in every case.
        ASERTO(HoV == 'V');
        *x = nAlin + 1.0, *y = s;
    }
}
