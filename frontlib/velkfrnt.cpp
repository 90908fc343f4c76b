// velkfrnt.cpp - the solver's parameter files and result readers (see
// velkfrnt.h).
#define MODULO_FUENTE "velkfrnt (FRONTLIB)"
// Reads solver result values by computed position, and reads, checks and writes the binary general
// record and the fixed-length substructure records. The value readers turn hypothesis, point or
// variable numbers into a byte offset and share one bounded block read, which leaves zeros when
// the block is not in the file. The general record has no index: reader, path check and writer
// each go through the same field order, so a change of layout has to be made in the three of them.
// Substructure records go through a single static file handle, which has to be opened before a
// record is read or written and closed afterwards.
#define VELK_MAX_PATH_FR 1024   // longest path line the path check accepts

#include "velkfrnt.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "array.h"
#include "desrelac.h"
#include "frestric.h"
#include "velkbin.h"
#include "velkdir.h"
#include "veassert.h"
#include "velkio.h"
#include "velkstr.h"
#include "velktxt.h"

// Length of an open file in bytes; the position is kept.
static int64_t tamanyo_fichero(FILE *fichero)
{
    // The position is put back because fr_lee_front asks for the size halfway through a record and
    // goes on reading from the same place.
    const int32_t actual = lc_ftell(fichero);
    lc_fseek(fichero, 0, SEEK_END);
    const int32_t tam = lc_ftell(fichero);
    lc_fseek(fichero, actual, SEEK_SET);
    return tam;
}

// Reads num doubles from byte `byte` when they all lie inside the file;
// otherwise warns with the file's name and leaves zeros.
static BOOL lee_bloque(FILE *fichero, int64_t byte, size_t num, double *valores)
{
    // Zeroed before any test, so a refused block leaves defined values in the caller's array.
    memset(valores, 0, num * sizeof(double));
    const int64_t tam = tamanyo_fichero(fichero);
    // The end is exclusive: 12 doubles from byte 288 end at 384, which a file of 384 bytes still
    // holds and one of 376 does not.
    const int64_t fin = byte + (int64_t)num * 8;
    // The sums are made in 64 bits so that an enormous position arrives here as it is instead of
    // wrapping into the file. The INT32_MAX limit is there because the seek below takes a 32-bit
    // offset.
    if (byte < 0 || fin > tam || byte > INT32_MAX) {
        aviso_interno("El fichero de resultados %s no contiene los valores pedidos (bytes %lld a %lld de %lld)",
                      FALSO, vio_nombre_fichero(fichero, NULL), (long long)byte, (long long)fin,
                      (long long)tam);
        return FALSO;
    }
    lc_fseek(fichero, (int32_t)byte, SEEK_SET);
    lc_fread_doubles(num, valores, fichero);
    return CIERTO;
}

// The file is laid out by point, then hypothesis, then value, so everything before the point is
// multiplied by numhiptotal. a, b and c add a further displacement b + c * a, in values of one
// hypothesis like pos.
BOOL fr_lee_valores_hip_punto(uint16_t hip, uint16_t numhiptotal, uint16_t punto, uint16_t n,
                              uint16_t num_puntos, int32_t pos, double *valores, FILE *fichero,
                              int32_t a, int32_t b, uint16_t c)
{
    ASERTO_PUNTERO(valores);
    ASERTO_PUNTERO(fichero);
    if (valores == NULL || fichero == NULL) return FALSO;
    ASERTO(hip < numhiptotal);
    ASERTO(punto < num_puntos);
    // The ranges are tested again after the assertions so that a refusal also clears the n values.
    // Without it, a hip equal to numhiptotal would read the first hypothesis of the next point.
    if (hip >= numhiptotal || punto >= num_puntos) {
        memset(valores, 0, (size_t)n * sizeof(double));
        return FALSO;
    }
    // With 2 hypotheses, n 6, pos 12, punto 1, hip 1 and a, b, c zero: 2 * (12 + 6) + 6 = 42, so
    // the read starts at byte 336.
    const int64_t doble = (int64_t)numhiptotal * ((int64_t)b + (int64_t)c * a + pos + (int64_t)n * punto) +
                          (int64_t)hip * n;
    return lee_bloque(fichero, 8 * doble, n, valores);
}

// The hypotheses of a point are contiguous, so one read brings them all: valores needs room for
// numhip * n doubles, and value k of hypothesis h ends up at h * n + k.
BOOL fr_lee_valores_punto(uint16_t numhip, uint16_t punto, uint16_t n, uint16_t num_puntos, int32_t pos,
                          double *valores, FILE *fichero)
{
    ASERTO_PUNTERO(valores);
    ASERTO_PUNTERO(fichero);
    if (valores == NULL || fichero == NULL) return FALSO;
    ASERTO(punto < num_puntos);
    if (punto >= num_puntos) {
        memset(valores, 0, (size_t)numhip * n * sizeof(double));
        return FALSO;
    }
    // With numhip 2, pos 12, n 6 and punto 1 this gives 2 * (12 + 6) = 36, that is byte 288.
    const int64_t doble = (int64_t)numhip * ((int64_t)pos + (int64_t)n * punto);
    return lee_bloque(fichero, 8 * doble, (size_t)numhip * n, valores);
}

// ---- displacements
double fr_lee_desplazamiento(uint16_t hip, uint16_t numhip, uint32_t numvar, int32_t locel, FILE *fichero,
                             int32_t offset, uint16_t uso, uint16_t numUsos, BOOL *leido)
{
    // Cleared first so that every early return leaves it FALSO; this is how a caller tells a
    // stored 0.0 from a value that was not read.
    if (leido != NULL) *leido = FALSO;
    ASERTO_PUNTERO(fichero);
    if (fichero == NULL) return 0.0;
    // locel counts from 1 and its sign is ignored: 5 and -5 both give position 4. It is widened
    // before the change of sign because -INT32_MIN does not fit in 32 bits. A locel of 0 gives -1,
    // which passes the assertion below and is turned away by the test after it.
    const int64_t pos = (locel < 0 ? -(int64_t)locel : (int64_t)locel) - 1;
    ASERTO(uso < numUsos);
    ASERTO(pos < numvar);
    if (uso >= numUsos || pos < 0 || pos >= (int64_t)numvar) return 0.0;
    // Each use holds numhip blocks of numvar doubles. With numvar 100, numhip 2, hip 1, uso 1,
    // locel 5 and offset 0: 100 * (1 + 2 * 1) + 4 = 304, byte 2432.
    const int64_t byte = (int64_t)offset + 8 * ((int64_t)numvar * ((int64_t)hip + (int64_t)numhip * uso) + pos);
    double valor = 0.0;
    const BOOL bien = lee_bloque(fichero, byte, 1, &valor);
    if (leido != NULL) *leido = bien;
    return valor;
}

// A failed value does not stop the loop: its place gets 0.0, the rest are still read and the
// result is FALSO. A locel of 0 counts as a failure, and an empty list returns CIERTO.
BOOL fr_lee_desplazamientos(double *valores, uint16_t hip, uint16_t numhip, uint32_t numvar, uint16_t cuantos,
                            const int32_t *locels, FILE *fichero, int32_t offset, uint16_t uso, uint16_t numUsos)
{
    ASERTO_PUNTERO(valores);
    ASERTO_PUNTERO(locels);
    if (valores == NULL || locels == NULL) return FALSO;
    BOOL todos = CIERTO;
    for (uint16_t i = 0; i < cuantos; i++) {
        BOOL leido = FALSO;
        valores[i] = fr_lee_desplazamiento(hip, numhip, numvar, locels[i], fichero, offset, uso, numUsos, &leido);
        todos = todos && leido;
    }
    return todos;
}

// ---- reading the general record
// One optional path of the file `nombre`.  A line holding a NUL byte names
// no file the system can open, and read as a C string it would be cut
// short there: it is refused as the path check refuses it (the check's
// report, then no path).
static char *lee_path(FILE *f, const char *nombre)
{
    // The flag byte separates a missing path (0, returned as NULL) from an empty one (1 and an
    // empty line). The returned text belongs to the caller, who frees it with cad_libera.
    const BYTE hay_path = bin_lee_byte(f);
    if (hay_path == 1) {
        const int32_t antes = lc_ftell(f);
        char *linea = txt_lee_linea_copia(f);
        const size_t n = strlen(linea);
        const int32_t tras = lc_ftell(f);
        // strlen stops at the first NUL while the file position goes past the whole line. For the
        // bytes A B NUL C '\n', n is 2 and 5 bytes were consumed; the byte at offset 2 is not
        // '\n', so the path is refused. A last line without '\n' consumes just n bytes and skips
        // this test.
        if (antes >= 0 && tras - antes > (int32_t)n) {   // past the text: its '\n', or a NUL
            lc_fseek(f, antes + (int32_t)n, SEEK_SET);
            const int c = fgetc(f);
            lc_fseek(f, tras, SEEK_SET);
            if (c != '\n') {
                const std::string texto = std::string("ruta sin bytes nulos en ") + nombre;
                FR_ASERTO_TEXTO(FALSO, texto.c_str());
                cad_libera(linea);
                return NULL;
            }
        }
        // The '\r' is removed only now because the test above uses n as the offset of the byte
        // that ended the text.
        if (n > 0 && linea[n - 1] == '\r') linea[n - 1] = '\0';
        return linea;
    }
    FR_ASERTO(hay_path == 0);
    return NULL;
}

static int64_t tamanyo(FILE *f) { return tamanyo_fichero(f); }

// The structure is overwritten without freeing what it held, so one already in use has to go
// through fr_libera_front first. Afterwards it owns its paths, the seismic record and the
// relations.
void fr_lee_front(front_t *front, BOOL de_prv, fr_lee_sismo_t funcptr_datsismo_lee_sismo)
{
    ASERTO_PUNTERO(front);
    if (front == NULL) return;
    memset(front, 0, sizeof *front);
    const char *nombre = de_prv ? FR_FICH_PARAMETR_PRV : FR_FICH_PARAMETR_FRT;
    FILE *f = lc_fopen(nombre, "rb", MODULO_FUENTE, __LINE__);
    front->primer_campo = bin_lee_ushort(f);
    front->NumVar = bin_lee_ulong(f);
    const BYTE version_leida = bin_lee_byte(f);
    FR_ASERTO(version_leida <= VERSION_PARAMETR);
    front->version = version_leida;
    front->NumElem = bin_lee_ulong(f);
    front->NumHip = bin_lee_ushort(f);
    front->NumGdlFijos = bin_lee_ushort(f);
    front->MaxNevab = bin_lee_ushort(f);
    front->campo_byte_1 = bin_lee_byte(f);
    // The stored byte is read only to advance past it; the value in memory, and so the one written
    // back later, is 8.
    front->campo_byte_1 = 8;
    front->campo_long = bin_lee_ulong(f);
    front->NumVarDinam = bin_lee_ushort(f);
    front->campo_byte_2 = bin_lee_byte(f);
    front->NumSubEstructuras = bin_lee_ushort(f);
    front->NumEsfuerzos = bin_lee_ulong(f);
    front->MaxEsfuerzos = bin_lee_ushort(f);
    front->campo_short = bin_lee_ushort(f);
    front->pathEsfuerzos = lee_path(f, nombre);
    front->NumEsfGlobales = bin_lee_ulong(f);
    front->pathEsfGlobales = lee_path(f, nombre);
    if (front->pathEsfGlobales == NULL) FR_ASERTO(front->NumEsfGlobales == 0);
    const BOOL con_sismo = bin_lee_bool(f);
    if (con_sismo) {
        FR_ASERTO_PUNTERO(funcptr_datsismo_lee_sismo);
        // The seismic record has no length field here, so its reader must leave the file exactly
        // at NumVarLigadas; otherwise every later field is read out of place.
        if (funcptr_datsismo_lee_sismo != NULL) front->sismo = funcptr_datsismo_lee_sismo(NULL, f);
    }
    front->NumVarLigadas = bin_lee_ushort(f);
    front->NumMaxVarDinam = bin_lee_ushort(f);
    front->TipoFront = bin_lee_byte(f);
    // A modal-spectral model without its seismic record cannot be solved,
    // and freeing or writing the record would end the step after its
    // results: refused here, before anything uses it.  (A record flagged
    // without a reader to take it was reported above.)
    if (front->TipoFront == FR_ESTRUCTURA_MODAL_ESPECTRAL && front->sismo == NULL &&
        (!con_sismo || funcptr_datsismo_lee_sismo != NULL)) {
        const std::string texto = std::string("TipoFront 1 (modal espectral) con su registro sismico en ") + nombre;
        FR_ASERTO_TEXTO(FALSO, texto.c_str());
    }
    front->campo_final[0] = bin_lee_ushort(f);
    front->campo_final[1] = bin_lee_ushort(f);
    // The third value may be absent only in a version 0 record that ends here; in that case it
    // becomes 0.
    if (tamanyo(f) - lc_ftell(f) >= 2) {
        front->campo_final[2] = bin_lee_ushort(f);
    } else {
        FR_ASERTO(front->version == 0);
        front->campo_final[2] = 0;
    }
    // Fields that older versions do not store get the fixed file names. They are duplicated so
    // that fr_libera_front can free every path alike, whether it was read or supplied here.
    if (front->version < 102) front->pathMuros = cad_duplica(FR_FICH_MUROFRNT);
    else front->pathMuros = lee_path(f, nombre);
    if (front->version < 100) {
        front->pathDesplazamientos = cad_duplica(FR_FICH_DESPLAZ_RES);
        front->pathDesplazamientosSST = cad_duplica(FR_FICH_DESPLAZ_SST);
    } else {
        front->pathDesplazamientos = lee_path(f, nombre);
        front->pathDesplazamientosSST = lee_path(f, nombre);
    }
    // The record holds only a flag for the relations; desrelac_lee gets them once this file is
    // closed.
    const BOOL hay_relaciones = front->version >= 104 ? bin_lee_bool(f) : FALSO;
    lc_fclose(f);
    front->relaciones = hay_relaciones ? desrelac_lee() : NULL;
    // A stored maximum of 0 means no separate maximum: with NumVarDinam 12 it becomes 12. This has
    // to come before the assertion, which then compares the final value.
    if (front->NumMaxVarDinam == 0) front->NumMaxVarDinam = front->NumVarDinam;
    FR_ASERTO(front->NumMaxVarDinam <= front->NumVarDinam);
    front->es_SST = 0;
}

// Takes the address of the pointer so that it can be nulled, which makes a second release do
// nothing.
static void libera_path(char **pathPtr)
{
    FR_ASERTO_PUNTERO(pathPtr);
    if (pathPtr == NULL) return;
    if (*pathPtr != NULL) cad_libera(*pathPtr);
    *pathPtr = NULL;
}

// Only the owned pointers are released and cleared; counters and TipoFront keep their values. The
// destroyer must be the partner of the reader that created the seismic record.
void fr_libera_front(front_t *front, fr_destruye_sismo_t funcptr_datsismo_destruir_sismo)
{
    if (front == NULL) return;
    libera_path(&front->pathEsfuerzos);
    libera_path(&front->pathEsfGlobales);
    libera_path(&front->pathMuros);
    libera_path(&front->pathDesplazamientos);
    libera_path(&front->pathDesplazamientosSST);
    if (front->sismo != NULL) {
        FR_ASERTO_PUNTERO(funcptr_datsismo_destruir_sismo);
        if (funcptr_datsismo_destruir_sismo != NULL) funcptr_datsismo_destruir_sismo(&front->sismo);
        front->sismo = NULL;
    } else {
        FR_ASERTO(front->TipoFront != FR_ESTRUCTURA_MODAL_ESPECTRAL);
    }
    if (front->relaciones != NULL) desrelac_libera_todas(front->relaciones);
    front->relaciones = NULL;
}

// ---- the path check
// A quiet walk of the record held in memory: every read is bounded, and a
// fault makes the walk unsound instead of reporting.
namespace {
// It keeps a reference to the bytes, so the vector must outlive it. p never passes d.size(), and
// once bien is false the reads return 0 or an empty text without advancing; a caller can therefore
// chain reads and look at bien at the end.
struct lectura_t {
    const std::vector<unsigned char> &d;
    size_t p = 0;
    bool bien = true;
    uint64_t lee(int n)
    {
        // Subtracting instead of adding p + n cannot overflow, but it relies on p <= d.size();
        // whoever sets p from outside has to keep that.
        if (!bien || d.size() - p < (size_t)n) {
            bien = false;
            return 0;
        }
        uint64_t v = 0;
        // Least significant byte first: the bytes 2C 01 give 0x012C, 300. n must be at most 8 to
        // fit the result.
        for (int i = 0; i < n; i++) v |= (uint64_t)d[p + i] << (8 * i);
        p += (size_t)n;
        return v;
    }
    bool lee_bool()
    {
        const uint64_t b = lee(1);
        if (b > 1) bien = false;
        return b == 1;
    }
    // An optional path; *hay tells whether it was there.
    std::string lee_path(bool *hay = nullptr)
    {
        const uint64_t b = lee(1);
        if (hay != nullptr) *hay = b == 1;
        if (!bien || b == 0) return "";
        if (b != 1) {
            bien = false;
            return "";
        }
        size_t fin = p;
        while (fin < d.size() && d[fin] != '\n' && d[fin] != '\0') fin++;
        // The line needs its '\n' inside the data and fewer than VELK_MAX_PATH_FR bytes before it,
        // a '\r' included: 1023 pass, 1024 do not.
        if (fin >= d.size() || d[fin] != '\n' || fin - p >= VELK_MAX_PATH_FR) {
            bien = false;
            return "";
        }
        std::string s((const char *)d.data() + p, fin - p);
        if (!s.empty() && s.back() == '\r') s.pop_back();
        p = fin + 1;
        return s;
    }
};

// Carries no data; its type alone lets the catch in fr_path_esfuerzos_prv recognise the refusal.
struct lectura_rehusada_t {};
}  // namespace

// The end hook while the seismic record is read for the path check: its
// file error comes back as a refusal.
static void rehusa_lectura(int codigo)
{
    // The throw leaves the seismic reader from inside the hook, so the hook may be registered only
    // while the matching try block is active. Other codes return normally.
    if (codigo == 4) throw lectura_rehusada_t{};
}

static std::vector<unsigned char> lee_todo(const char *nombre)
{
    std::vector<unsigned char> d;
    FILE *f = lc_fopen_si_existe(nombre, "rb");
    if (f == NULL) return d;
    const int64_t tam = tamanyo_fichero(f);
    // An empty file, or one of 16 MiB (1 << 24 bytes) or more, gives an empty vector just like a
    // missing one, and the caller refuses it for being shorter than 7 bytes.
    if (tam > 0 && tam < (1 << 24)) {
        d.resize((size_t)tam);
        lc_fread(d.data(), 1, d.size(), f, MODULO_FUENTE, __LINE__);
    }
    lc_fclose(f);
    return d;
}

// Returns a copy the caller must free, or NULL. NULL covers a missing file, an unsound record and
// a sound record without that path, so it does not tell them apart. The whole record is walked,
// even past the path, because a fault near its end also refuses it.
char *fr_path_esfuerzos_prv(fr_lee_sismo_t funcptr_datsismo_lee_sismo,
                            fr_destruye_sismo_t funcptr_datsismo_destruir_sismo)
{
    if (!vdir_existe_fichero(FR_FICH_PARAMETR_PRV)) return NULL;
    const std::vector<unsigned char> d = lee_todo(FR_FICH_PARAMETR_PRV);
    // The version is the byte at offset 6, after a 2-byte and a 4-byte field, so 7 bytes are the
    // least that can be judged.
    if (d.size() < 7) return NULL;
    const unsigned version = d[6];
    // Version 0 and those from 100 to VERSION_PARAMETR go on; 1 to 99 are refused.
    if ((version != 0 && version < 100) || version > VERSION_PARAMETR) return NULL;
    lectura_t r{d};
    // The fixed fields up to the first path take 35 bytes, in the order of fr_lee_front. Only
    // NumVarDinam, at offset 22, is kept, for the comparison at the end.
    r.lee(2);
    r.lee(4);
    r.lee(1);
    r.lee(4);
    r.lee(2 * 3);
    r.lee(1);
    r.lee(4);
    const uint64_t numVarDinam = r.lee(2);
    r.lee(1);
    r.lee(2);
    r.lee(4);
    r.lee(2 * 2);
    bool hay = false;
    const std::string path = r.lee_path(&hay);
    const uint64_t numEsfGlobales = r.lee(4);
    bool hay_globales = false;
    r.lee_path(&hay_globales);
    if (!hay_globales && numEsfGlobales != 0) r.bien = false;
    const bool con_sismo = r.lee_bool();
    // Checked before the file is opened again, because r.p is about to be used as a seek position
    // and means nothing after a fault.
    if (!r.bien) return NULL;
    bool sismo_leido = false;
    if (con_sismo) {
        // the record's own format belongs to the caller's reader: read it from
        // the file, with its file errors turned into a refusal
        if (funcptr_datsismo_lee_sismo == NULL || funcptr_datsismo_destruir_sismo == NULL) return NULL;
        FILE *f = lc_fopen(FR_FICH_PARAMETR_PRV, "rb", MODULO_FUENTE, __LINE__);
        lc_fseek(f, (int32_t)r.p, SEEK_SET);
        const error_gancho_salida_t previo = error_gancho_salida();
        // The previous hook is put back right after the catch, on both outcomes, so that later
        // file errors are not turned into an exception nobody catches.
        error_registra_gancho_salida(rehusa_lectura);
        void *sismo = NULL;
        bool leido = true;
        try {
            sismo = funcptr_datsismo_lee_sismo(NULL, f);
        } catch (const lectura_rehusada_t &) {
            leido = false;
        }
        error_registra_gancho_salida(previo);
        const int32_t tras = leido ? lc_ftell(f) : -1;
        lc_fclose(f);
        sismo_leido = sismo != NULL;
        // The record was wanted only for the position its reader stopped at, so it is destroyed at
        // once; sismo_leido remembers that it existed for the TipoFront test below.
        if (sismo != NULL) funcptr_datsismo_destruir_sismo(&sismo);
        if (!leido || tras < 0 || (size_t)tras > d.size()) return NULL;
        // The walk resumes where the seismic reader stopped. The test above keeps p inside the
        // data, as lectura_t requires.
        r.p = (size_t)tras;
    }
    r.lee(2);
    const uint64_t numMaxVarDinam = r.lee(2);
    const uint64_t tipoFront = r.lee(1);
    if (tipoFront == FR_ESTRUCTURA_MODAL_ESPECTRAL && !sismo_leido) r.bien = false;   // as the reader refuses it
    r.lee(2 * 2);
    // Same rule as fr_lee_front: only version 0 may lack the third final value. After a fault the
    // else branch is harmless, since the read does nothing.
    if (r.bien && d.size() - r.p < 2) {
        if (version != 0) return NULL;
    } else {
        r.lee(2);
    }
    if (version >= 102) r.lee_path();
    if (version >= 100) {
        r.lee_path();
        r.lee_path();
    }
    if (version >= 104) r.lee_bool();
    // A maximum of 0 passes, which agrees with the reader replacing it by NumVarDinam.
    if (!r.bien || numMaxVarDinam > numVarDinam) return NULL;
    if (!hay) return NULL;
    return cad_duplica(path.c_str());
}

// ---- writing the general record
void fr_graba_path(const char *path, FILE *fichero)
{
    // "AB" is stored as 1, 'A', 'B', '\n'; NULL as the single byte 0; an empty path as 1, '\n'.
    // The path must not contain '\n', which would end it early on reading and displace the fields
    // after it.
    bin_graba_byte(path != NULL ? 1 : 0, fichero);
    if (path == NULL) return;
    lc_fwrite(path, 1, strlen(path), fichero, MODULO_FUENTE, __LINE__);
    lc_fwrite("\n", 1, 1, fichero, MODULO_FUENTE, __LINE__);
}

// Index 0 serves the general structure and 1 the substructures. The values last as long as the
// program: reading them does not clear them, and before the first fr_pon_contadores_esf they are
// 0.
static uint32_t s_esf_total[2];
static uint16_t s_esf_maximo[2];

void fr_pon_contadores_esf(uint16_t es_SST, uint32_t total, uint16_t maximo)
{
    s_esf_total[es_SST ? 1 : 0] = total;
    s_esf_maximo[es_SST ? 1 : 0] = maximo;
}

void fr_toma_contadores_esf(uint16_t es_SST, uint32_t *total, uint16_t *maximo)
{
    if (total != NULL) *total = s_esf_total[es_SST ? 1 : 0];
    if (maximo != NULL) *maximo = s_esf_maximo[es_SST ? 1 : 0];
}

// The record on an open file; relaciones the flag of its last byte.
static void graba_registro(const front_t *front, FILE *f, BOOL relaciones,
                           fr_graba_sismo_t funcptr_datsismo_graba_sismo)
{
    bin_graba_ushort(front->primer_campo, f);
    bin_graba_ulong(front->NumVar, f);
    // The current version is written whatever front->version says, so every optional field must
    // follow, including the paths an older file lacked and fr_lee_front filled in.
    bin_graba_byte(VERSION_PARAMETR, f);
    bin_graba_ulong(front->NumElem, f);
    bin_graba_ushort(front->NumHip, f);
    bin_graba_ushort(front->NumGdlFijos, f);
    bin_graba_ushort(front->MaxNevab, f);
    bin_graba_byte(front->campo_byte_1, f);
    bin_graba_ulong(front->campo_long, f);
    bin_graba_ushort(front->NumVarDinam, f);
    bin_graba_byte(front->campo_byte_2, f);
    bin_graba_ushort(front->NumSubEstructuras, f);
    bin_graba_ulong(front->NumEsfuerzos, f);
    bin_graba_ushort(front->MaxEsfuerzos, f);
    bin_graba_ushort(front->campo_short, f);
    fr_graba_path(front->pathEsfuerzos, f);
    bin_graba_ulong(front->NumEsfGlobales, f);
    fr_graba_path(front->pathEsfGlobales, f);
    // The flag is set only if the record can really be written; a flag without its bytes would
    // make the reader take the next fields for seismic data.
    const BOOL con_sismo = front->sismo != NULL && funcptr_datsismo_graba_sismo != NULL;
    bin_graba_bool(con_sismo, f);
    if (con_sismo) funcptr_datsismo_graba_sismo(front->sismo, f);
    bin_graba_ushort(front->NumVarLigadas, f);
    bin_graba_ushort(front->NumMaxVarDinam, f);
    bin_graba_byte((BYTE)(front->TipoFront & 0xFF), f);
    for (int i = 0; i < 3; i++) bin_graba_ushort(front->campo_final[i], f);
    fr_graba_path(front->pathMuros, f);
    fr_graba_path(front->pathDesplazamientos, f);
    fr_graba_path(front->pathDesplazamientosSST, f);
    bin_graba_bool(relaciones, f);
}

// FALSO is returned only for a null front; the other conditions rest on the assertions alone.
static BOOL comprueba_grabable(const front_t *front, fr_graba_sismo_t funcptr_datsismo_graba_sismo)
{
    ASERTO_PUNTERO(front);
    if (front == NULL) return FALSO;
    FR_ASERTO(front->es_SST == 0);
    if (front->sismo == NULL) FR_ASERTO(front->TipoFront != FR_ESTRUCTURA_MODAL_ESPECTRAL);
    else FR_ASERTO_PUNTERO(funcptr_datsismo_graba_sismo);
    if (front->pathEsfGlobales == NULL) FR_ASERTO(front->NumEsfGlobales == 0);
    return CIERTO;
}

void fr_graba_param(front_t *front, BOOL es_PRV, fr_graba_sismo_t funcptr_datsismo_graba_sismo)
{
    if (!comprueba_grabable(front, funcptr_datsismo_graba_sismo)) return;
    // The relations are saved first because their result decides the flag that closes the record.
    const BOOL relaciones = fr_graba_relaciones(front->relaciones) == 1;
    const char *nombre = es_PRV ? FR_FICH_PARAMETR_PRV : FR_FICH_PARAMETR_FRT;
    // written under a temporary name and renamed over the old file
    std::string temporal(nombre);
    // Replaces the last three characters, so the name must end in a three-letter extension: A.FRT
    // would become A.TM$.
    temporal.replace(temporal.size() - 3, 3, "TM$");
    FILE *f = lc_fopen(temporal.c_str(), "wb", MODULO_FUENTE, __LINE__);
    graba_registro(front, f, relaciones, funcptr_datsismo_graba_sismo);
    fflush(f);
    lc_fclose(f);
    // The old file is deleted only when the new one is written and closed, so a write that ends
    // the program halfway leaves the previous record in place.
    vdir_borra_fichero(nombre);
    vdir_renombra(temporal.c_str(), nombre);
}

void fr_graba_param_en(const front_t *front, const char *ruta, fr_graba_sismo_t funcptr_datsismo_graba_sismo)
{
    ASERTO_PUNTERO(ruta);
    if (ruta == NULL || !comprueba_grabable(front, funcptr_datsismo_graba_sismo)) return;
    FILE *f = lc_fopen(ruta, "wb", MODULO_FUENTE, __LINE__);
    // The relations themselves are not saved here: the flag only tells whether front has at least
    // one, and storing them is left to the caller.
    graba_registro(front, f, front->relaciones != NULL && arr_GetNumElementos(front->relaciones) > 0,
                   funcptr_datsismo_graba_sismo);
    fflush(f);
    lc_fclose(f);
}

// ---- substructure records
static FILE *s_fileParamSST = NULL;

// Only the presence of the variable counts, whatever its value. It is consulted on each call, not
// remembered.
static BOOL sin_var_ligadas(void) { return getenv("SINVARLIGADAS") != NULL; }

void fr_abre_param_sst(BOOL existente) { fr_abre_param_sst_en(FR_FICH_PARAMETR_SST, existente); }

void fr_abre_param_sst_en(const char *ruta, BOOL existente)
{
    // One file at a time: a second open is refused and the first stays in use.
    FR_ASERTO(s_fileParamSST == NULL);
    if (s_fileParamSST != NULL) return;
    // "r+b" needs an existing file and keeps its records; "w+b" creates it or empties it. Both
    // allow reading and writing through the same handle.
    s_fileParamSST = lc_fopen(ruta, existente ? "r+b" : "w+b", MODULO_FUENTE, __LINE__);
}

BOOL fr_param_sst_abierto(void) { return s_fileParamSST != NULL ? CIERTO : FALSO; }

void fr_cierra_param_sst(void)
{
    FR_ASERTO(s_fileParamSST != NULL);
    if (s_fileParamSST == NULL) return;
    lc_fclose(s_fileParamSST);
    s_fileParamSST = NULL;
}

// Sets the values that are not zero by default, numUsos among them. Pointers are overwritten
// without being freed, so the structure must not own anything yet.
void fr_inic_param_sst(front_t *registro, uint16_t version, uint16_t es_SST)
{
    ASERTO_PUNTERO(registro);
    if (registro == NULL) return;
    memset(registro, 0, sizeof *registro);
    registro->version = version;
    registro->es_SST = es_SST;
    registro->campo_byte_1 = 8;
    registro->campo_byte_2 = 1;
    registro->numUsos = 1;
    registro->campo_final[0] = 1;
}

void fr_lee_front_sst(uint16_t sst, front_t *front_sst)
{
    ASERTO_PUNTERO(front_sst);
    if (front_sst == NULL) return;
    FR_ASERTO(s_fileParamSST != NULL);
    memset(front_sst, 0, sizeof *front_sst);
    if (s_fileParamSST == NULL) return;
    const BOOL sin_ligadas = sin_var_ligadas();
    // Records have no index: number sst starts at sst * tam, so the length has to be that of the
    // layout the file was written with.
    const int32_t tam = sin_ligadas ? FR_TAM_REGISTRO_SST_SIN_LIGADAS : FR_TAM_REGISTRO_SST;
    // a record past the file's end would end the program in the file layer:
    // it is refused here, naming the file, and the record stays zero
    const int64_t byte = (int64_t)sst * tam;
    // The whole record must fit: with 2 records in the file, sst 1 ends exactly at its size and is
    // read, while sst 2 would need 3 * tam bytes and is refused.
    if (byte + tam > tamanyo_fichero(s_fileParamSST)) {
        FR_ASERTO_TEXTO(FALSO, "sst < registros de PARAMETR.SST");
        fr_inic_param_sst(front_sst, 0, 1);
        return;
    }
    FILE *f = s_fileParamSST;
    lc_fseek(f, (int32_t)byte, SEEK_SET);
    front_sst->primer_campo = bin_lee_ushort(f);
    front_sst->NumVar = bin_lee_ulong(f);
    front_sst->NumElem = bin_lee_ulong(f);
    front_sst->NumHip = bin_lee_ushort(f);
    front_sst->NumGdlFijos = bin_lee_ushort(f);
    front_sst->MaxNevab = bin_lee_ushort(f);
    front_sst->NumVarExternas = bin_lee_ushort(f);
    front_sst->numUsos = bin_lee_ushort(f);
    front_sst->NumEsfuerzos = bin_lee_ulong(f);
    front_sst->MaxEsfuerzos = bin_lee_ushort(f);
    // This is the last field of the record, so leaving it out in the shorter layout does not move
    // the others.
    front_sst->NumVarLigadas = sin_ligadas ? 0 : bin_lee_ushort(f);
    // Not stored in the file; without it fr_graba_param_sst would refuse to write this record
    // back.
    front_sst->es_SST = 1;
    front_sst->TipoFront = 0;
    front_sst->campo_final[0] = 1;
}

void fr_graba_param_sst(uint16_t indice, const front_t *registro)
{
    ASERTO_PUNTERO(registro);
    if (registro == NULL) return;
    FR_ASERTO(!getenv("SINVARLIGADAS"));
    FR_ASERTO_TEXTO(registro->es_SST == 1, "frontSST->es_SST == 1");
    FR_ASERTO(s_fileParamSST != NULL);
    // Only the layout with NumVarLigadas is written, so nothing is written while SINVARLIGADAS is
    // set: readers would then step through the file with the shorter length.
    if (s_fileParamSST == NULL || registro->es_SST != 1 || sin_var_ligadas()) return;
    FILE *f = s_fileParamSST;
    lc_fseek(f, (int32_t)indice * FR_TAM_REGISTRO_SST, SEEK_SET);
    // The order and widths must match fr_lee_front_sst: eleven fields, 28 bytes in all.
    bin_graba_ushort(registro->primer_campo, f);
    bin_graba_ulong(registro->NumVar, f);
    bin_graba_ulong(registro->NumElem, f);
    bin_graba_ushort(registro->NumHip, f);
    bin_graba_ushort(registro->NumGdlFijos, f);
    bin_graba_ushort(registro->MaxNevab, f);
    bin_graba_ushort(registro->NumVarExternas, f);
    bin_graba_ushort(registro->numUsos, f);
    bin_graba_ulong(registro->NumEsfuerzos, f);
    bin_graba_ushort(registro->MaxEsfuerzos, f);
    bin_graba_ushort(registro->NumVarLigadas, f);
    // The handle stays open for reading too, and C requires a flush or a seek between writing to a
    // stream and reading from it.
    fflush(f);
}
