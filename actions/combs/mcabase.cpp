// mcabase.cpp - the combination group files (see mcabase.h).
#define MODULO_FUENTE "mcabase (COMBS)"
#include "mcabase.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>
#include <vector>

#include "veassert.h"
#include "velkdir.h"
#include "velkfile.h"
#include "velkio.h"
#include "velkspy.h"

// Keeps a combination group file open for update, with the group headers in memory and the
// combination records on disk. mca_CreaFichero or mca_LeeFichero fills a fichGrups; edits then
// change headers and shift records with mca_MueveBloque, which can leave stale bytes at the end.
// mca_Reset sets the length computed from the headers and closes the file, so the counts in memory
// must be right by then. mca_LeeFichero hands its FILE to the record after the checks have passed,
// which keeps mca_Reset from cutting a refused file.
#define TROZO 65536   // bytes moved a read and a write (at least the 100 of the layout's moves)

// With 7 code slots a group record takes 42 + 14 = 56 bytes.
uint32_t mca_TamGrupo(int32_t numNormas) { return 42u + 2u * (uint32_t)numNormas; }
// With 3 hypotheses a combination takes 30 + 12 = 42 bytes.
uint32_t mca_TamComb(int32_t nHip) { return 30u + 4u * (uint32_t)nHip; }

int32_t mca_NumHipotesis(const signed char clave[MCA_TAMTIPOSHP])
{
    int32_t n = 0;
    for (int t = 0; t < MCA_TAMTIPOSHP; t++) n += clave[t];
    return n;
}

/* ---------------------------------------------------------------- names */

static BOOL nombre(const signed char clave[MCA_TAMTIPOSHP], const char *extension, char *ruta, size_t longitud)
{
    char stem[MCA_TAMTIPOSHP + 1];
    for (int t = 0; t < MCA_TAMTIPOSHP; t++) {
        const int n = clave[t];
        if (n < 0 || n > MCA_MAX_CUENTA) {
            if (longitud > 0) ruta[0] = '\0';
            return FALSO;
        }
        // 55 is 'A' - 10, so 10 gives 'A', 12 gives 'C' and 35 gives 'Z'; mca_ClaveDeNombre
        // reverses this.
        stem[t] = (char)(n < 10 ? '0' + n : n + 55);
    }
    stem[MCA_TAMTIPOSHP] = '\0';
    snprintf(ruta, longitud, "%s\\%s%s", MCA_CARPETA, stem, extension);
    return CIERTO;
}

BOOL mca_NombreFichero(const signed char clave[MCA_TAMTIPOSHP], char *ruta, size_t longitud)
{
    return nombre(clave, ".CMB", ruta, longitud);
}

BOOL mca_NombreTemporal(const signed char clave[MCA_TAMTIPOSHP], char *ruta, size_t longitud)
{
    return nombre(clave, ".TMP", ruta, longitud);
}

BOOL mca_ClaveDeNombre(const char *n, signed char clave[MCA_TAMTIPOSHP])
{
    ASERTO_PUNTERO(n);
    memset(clave, 0, MCA_TAMTIPOSHP);
    if (n == NULL) return FALSO;
    for (int t = 0; t < MCA_TAMTIPOSHP; t++) {
        // A name shorter than 8 characters stops at its NUL, which is refused like any other
        // foreign character, so nothing past the end is read. What follows the eighth character is
        // ignored, so a name with its extension works too.
        const char c = n[t];
        if (c >= '0' && c <= '9') clave[t] = (signed char)(c - '0');
        else if (c >= 'A' && c <= 'Z') clave[t] = (signed char)(c - 55);
        else {
            // The counts decoded so far are wiped, so a refused name leaves an all-zero key rather
            // than half of one.
            memset(clave, 0, MCA_TAMTIPOSHP);
            return FALSO;
        }
    }
    return CIERTO;
}

/* ---------------------------------------------------------------- raw access */

static int64_t longitud_fichero(FILE *f)
{
    const long antes = ftell(f);
    fseek(f, 0, SEEK_END);
    const int64_t n = ftell(f);
    fseek(f, antes, SEEK_SET);
    return n;
}

static bool lee_en(FILE *f, int64_t donde, void *buf, size_t n)
{
    return fseek(f, (long)donde, SEEK_SET) == 0 && fread(buf, 1, n, f) == n;
}

// Built byte by byte, so the result does not depend on the byte order of the machine.
static int16_t i16(const unsigned char *p) { return (int16_t)(p[0] | (p[1] << 8)); }

static void escribe_i16(FILE *f, int16_t v)
{
    const unsigned char b[2] = {(unsigned char)(v & 0xFF), (unsigned char)((v >> 8) & 0xFF)};
    lc_fwrite(b, 1, 2, f, MODULO_FUENTE, __LINE__);
}

/* ---------------------------------------------------------------- the record */

fichGrups *mca_Crea(void) { return (fichGrups *)mem_calloc(1, sizeof(fichGrups)); }

// Walks numGrupos entries, so it must run before mca_Reset sets that count to zero.
static void libera_grupos(fichGrups *f)
{
    if (f->grupos != NULL) {
        for (int16_t g = 0; g < f->numGrupos; g++)
            if (f->grupos[g].usos != NULL) mem_free(f->grupos[g].usos);
        mem_free(f->grupos);
    }
    f->grupos = NULL;
}

BOOL mca_Reset(fichGrups *f)
{
    ASERTO_PUNTERO(f);
    if (f == NULL) return FALSO;
    BOOL bien = CIERTO;
    if (f->fichero != NULL) {
        int64_t combs = 0;
        for (int16_t g = 0; g < f->numGrupos; g++) combs += f->grupos[g].numCombs;
        // Two groups with 5 combinations in all, 7 code slots and 3 hypotheses give 6 + 2 x 56 + 5
        // x 42 = 328 bytes. Deletions move records back without shortening the file, so without
        // this cut the old tail would stay and mca_LeeFichero would refuse the length.
        const int64_t L = MCA_TAM_CABECERA + (int64_t)mca_TamGrupo(f->numNormas) * f->numGrupos +
                          (int64_t)mca_TamComb(mca_NumHipotesis(f->clave)) * combs;
        // ftruncate works on the descriptor, below the stdio buffer; pending writes must go out
        // first or they could lengthen the file again afterwards.
        fflush(f->fichero);
        if (ftruncate(fileno(f->fichero), (off_t)L) != 0) {
            fprintf(stderr, "mca_Reset: %s\n", strerror(errno));
            bien = FALSO;
        }
        lc_fclose(f->fichero);
        f->fichero = NULL;
    }
    libera_grupos(f);
    memset(f->clave, 0, sizeof f->clave);
    f->numVersion = f->numNormas = f->numGrupos = 0;
    return bien;
}

void mca_Libera(fichGrups *f)
{
    if (f == NULL) return;
    mca_Reset(f);
    mem_free(f);
}

BOOL mca_CreaFichero(fichGrups *f, const signed char clave[MCA_TAMTIPOSHP])
{
    ASERTO_PUNTERO(f);
    if (f == NULL) return FALSO;
    // Closes and empties whatever the record held, even when the new key is then refused.
    mca_Reset(f);
    char ruta[VELK_MAX_PATH];
    if (!mca_NombreFichero(clave, ruta, sizeof ruta)) return FALSO;
    vdir_crea_ruta(ruta, FALSO);
    // "w+b" empties a file that already exists; the three counts written below make the 6-byte
    // header of a file without groups.
    f->fichero = lc_fopen(ruta, "w+b", MODULO_FUENTE, __LINE__);
    memcpy(f->clave, clave, MCA_TAMTIPOSHP);
    f->numVersion = MCA_NUMVERSION;
    f->numNormas = MCA_NUMNORMAS;
    f->numGrupos = 0;
    escribe_i16(f->fichero, f->numVersion);
    escribe_i16(f->fichero, f->numNormas);
    escribe_i16(f->fichero, f->numGrupos);
    return CIERTO;
}

void mca_MueveBloque(FILE *f, int32_t desde, int32_t hasta, int32_t distancia, BOOL adelante)
{
    ASERTO(desde >= 0 && desde <= hasta);
    if (!adelante) ASERTO(distancia >= 0 && distancia <= desde);
    if (desde >= hasta || distancia <= 0 || (!adelante && distancia > desde)) return;
    // Source and target can overlap, so the order of the chunks matters. Moving 150000 bytes
    // forward from 0 copies the chunks at 84464 and 18928 and then the first 18928 bytes; moving
    // them backward copies from 0 and 65536 and then the last 18928. The other order would
    // overwrite bytes not yet read.
    const int32_t n = hasta - desde, resto = n % TROZO;
    std::vector<unsigned char> trozo((size_t)(n < TROZO ? n : TROZO));
    unsigned char *buf = trozo.data();
    auto copia = [&](int32_t p, int32_t tam) {
        lc_fseek(f, p, SEEK_SET);
        lc_fread(buf, 1, (size_t)tam, f, MODULO_FUENTE, __LINE__);
        // The seek also separates the read from the write, which C requires on a stream open for
        // update.
        lc_fseek(f, adelante ? p + distancia : p - distancia, SEEK_SET);
        lc_fwrite(buf, 1, (size_t)tam, f, MODULO_FUENTE, __LINE__);
    };
    if (adelante) {
        for (int32_t p = hasta - TROZO; p >= desde + resto; p -= TROZO) copia(p, TROZO);
        if (resto > 0) copia(desde, resto);
    } else {
        int32_t p = desde;
        for (; p + TROZO <= hasta; p += TROZO) copia(p, TROZO);
        if (resto > 0) copia(p, resto);
    }
}

// Refuses the file (closing it untouched) with a message naming it.
static fichGrups *rechaza(fichGrups *f, FILE *fp, const char *ruta, const char *por)
{
    fprintf(stderr, "%s: fichero de combinaciones rechazado (%s)\n", ruta, por);
    lc_fclose(fp);
    return NULL;
    (void)f;
}

fichGrups *mca_LeeFichero(fichGrups *f, const signed char clave[MCA_TAMTIPOSHP])
{
    ASERTO_PUNTERO(f);
    if (f == NULL) return NULL;
    char ruta[VELK_MAX_PATH];
    if (!mca_NombreFichero(clave, ruta, sizeof ruta)) return NULL;
    // The copy is made before the file is opened and possibly widened, so the backup holds the
    // contents from before this session's changes, unless an earlier backup is already there.
    mca_CopiaSeguridad(clave);
    mca_Reset(f);
    FILE *fp = lc_fopen_si_existe(ruta, "r+b");
    if (fp == NULL) return NULL;
    const int64_t longitud = longitud_fichero(fp);
    unsigned char cab[MCA_TAM_CABECERA];
    if (!lee_en(fp, 0, cab, sizeof cab)) return rechaza(f, fp, ruta, "cabecera");
    const int16_t version = i16(cab), normas = i16(cab + 2), grupos = i16(cab + 4);
    if (version < 1 || version > MCA_NUMVERSION) return rechaza(f, fp, ruta, "version");
    if (normas < 0 || normas > MCA_NUMNORMAS) return rechaza(f, fp, ruta, "normas");
    if (grupos < 0) return rechaza(f, fp, ruta, "grupos");
    const uint32_t Go = mca_TamGrupo(normas), Gn = mca_TamGrupo(MCA_NUMNORMAS);
    // Checked before the table is allocated, so a wrong group count cannot ask for more memory
    // than the file has bytes.
    if (longitud < MCA_TAM_CABECERA + (int64_t)Go * grupos) return rechaza(f, fp, ruta, "grupos");
    std::vector<unsigned char> tabla((size_t)Go * grupos);
    if (!tabla.empty() && !lee_en(fp, MCA_TAM_CABECERA, tabla.data(), tabla.size()))
        return rechaza(f, fp, ruta, "grupos");
    int64_t combs = 0;
    for (int16_t g = 0; g < grupos; g++) {
        const int16_t n = i16(&tabla[(size_t)g * Go + 40]);
        if (n < 0) return rechaza(f, fp, ruta, "combinaciones");
        combs += n;
    }
    const int64_t L = MCA_TAM_CABECERA + (int64_t)Go * grupos + (int64_t)mca_TamComb(mca_NumHipotesis(clave)) * combs;
    // The length must match exactly: a file one byte longer is refused just like a shorter one.
    if (L != longitud) return rechaza(f, fp, ruta, "longitud");

    // From here on mca_Reset will set the length of this file, so the assignment has to follow the
    // last check.
    f->fichero = fp;
    memcpy(f->clave, clave, MCA_TAMTIPOSHP);
    f->numVersion = MCA_NUMVERSION;
    f->numGrupos = grupos;
    if (normas < MCA_NUMNORMAS && grupos > 0) {
        // Wider group records: the combinations move up, the new code
        // slots serve no use.
        const int32_t fin_tabla = MCA_TAM_CABECERA + (int32_t)(Go * grupos);
        // This must come before the table is written, since the wider records run into the old
        // place of the combinations. With 6 slots and 3 groups, records grow from 54 to 56 bytes
        // and the combinations move from 168 to 174.
        mca_MueveBloque(fp, fin_tabla, (int32_t)longitud, (int32_t)((Gn - Go) * grupos), CIERTO);
        std::vector<unsigned char> reg(Gn);
        for (int32_t g = grupos - 1; g >= 0; g--) {
            std::fill(reg.begin(), reg.end(), 0);
            // The old record is a prefix of the new one; the bytes after it stay zero, which are
            // the masks of the added slots.
            memcpy(reg.data(), &tabla[(size_t)g * Go], Go);
            lc_fseek(fp, (int32_t)(MCA_TAM_CABECERA + Gn * g), SEEK_SET);
            lc_fwrite(reg.data(), 1, Gn, fp, MODULO_FUENTE, __LINE__);
        }
    }
    if (normas < MCA_NUMNORMAS) {
        // Byte 2 holds numNormas; the file must state the new width or its next opening would
        // compute another length.
        lc_fseek(fp, 2, SEEK_SET);
        escribe_i16(fp, MCA_NUMNORMAS);
    }
    f->numNormas = MCA_NUMNORMAS;
    f->grupos = grupos > 0 ? (mca_grupo_t *)mem_calloc((size_t)grupos, sizeof(mca_grupo_t)) : NULL;
    for (int16_t g = 0; g < grupos; g++) {
        const unsigned char *r = &tabla[(size_t)g * Go];
        mca_grupo_t *x = &f->grupos[g];
        memcpy(x->nombre, r, MCA_TAM_NOMBRE_GRUPO - 1);
        x->nombre[MCA_TAM_NOMBRE_GRUPO - 1] = '\0';
        for (int k = MCA_TAM_NOMBRE_GRUPO - 2; k >= 0 && (x->nombre[k] == ' ' || x->nombre[k] == '\0'); k--)
            x->nombre[k] = '\0';
        x->numCombs = i16(r + 40);
        x->usos = (uint16_t *)mem_calloc(MCA_NUMNORMAS, sizeof(uint16_t));
        // Slots from normas up keep the zero set by mem_calloc.
        for (int k = 0; k < normas; k++) x->usos[k] = (uint16_t)i16(r + 42 + 2 * k);
    }
    return f;
}

BOOL mca_CopiaSeguridad(const signed char clave[MCA_TAMTIPOSHP])
{
    char cmb[VELK_MAX_PATH], tmp[VELK_MAX_PATH];
    if (!mca_NombreFichero(clave, cmb, sizeof cmb) || !mca_NombreTemporal(clave, tmp, sizeof tmp)) return FALSO;
    // An existing backup is kept, so it holds the oldest state rather than the latest. With no
    // file to copy the answer is also CIERTO.
    if (vdir_existe_fichero(tmp) || !vdir_existe_fichero(cmb)) return CIERTO;
    fich_copia(cmb, tmp);
    return CIERTO;
}

BOOL mca_BorraFichero(const signed char clave[MCA_TAMTIPOSHP])
{
    char ruta[VELK_MAX_PATH], sistema[VELK_MAX_PATH];
    if (!mca_NombreFichero(clave, ruta, sizeof ruta)) return FALSO;
    mca_CopiaSeguridad(clave);
    // remove is called directly from the C library, so it is given the system form of the path.
    vdir_ruta_sistema(ruta, sistema, sizeof sistema);
    if (remove(sistema) != 0) {
        fprintf(stderr, "mca_BorraFichero: %s\n", strerror(errno));
        return FALSO;
    }
    return CIERTO;
}
